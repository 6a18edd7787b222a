#pragma once
// TEMPORARY stand-in until the sound branch lands its sound_service.h; removed on merge.
#include <QString>
class SoundService {
public:
    bool open(const QString& fileName);
};
SoundService& soundService();
