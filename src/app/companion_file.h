#pragma once
// TEMPORARY stand-in until the sound branch lands its companion_file.h; removed on merge.
#include <QString>
QString findCompanionFile(const QString& name);
