#pragma once

#include <QImage>

// The 46 x 44 basketball shown in the corners of the dialogs, on the dialogs' grey.
QImage drawEmblem();
