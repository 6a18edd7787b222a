#pragma once

#include <QString>
#include <memory>

#include "core/records/app_settings.h"
#include "desktop/sound/sound_cues.h"

class AudioOutput;
class WaveFile;

// Plays the cues of the program's wave file. It tries nothing while soundEffects is off and
// switches it off at the first failure, without telling anyone: a scorer at a table
// without speakers must never be held up by sound.
class SoundService {
public:
    SoundService(AppSettings& settings, std::unique_ptr<AudioOutput> output);
    ~SoundService();
    SoundService(const SoundService&) = delete;
    SoundService& operator=(const SoundService&) = delete;

    // Opens the wave file, looked up as a companion file of the program, and claims the
    // output device for it; does nothing unless soundEffects is on.
    void open(const QString& fileName);
    bool isOpen() const;

    // Plays the cue's frames and returns when they have been played. A range running past the
    // end of the file plays what exists.
    void PlayCue(const SoundCue& cue);
    void PlayCue(int firstSample, int lastSample);
    // True while a cue plays. Its wait runs a local event loop, and the action the cue opens
    // is still to come.
    bool isPlaying() const { return playing_; }

private:
    void switchOff();

    AppSettings& settings_;
    std::unique_ptr<AudioOutput> output_;
    std::unique_ptr<WaveFile> file_;
    bool playing_ = false;
};

// The program's sound service, playing on the desktop's default output device and governed
// by the program's AppSettings.
SoundService& soundService();
