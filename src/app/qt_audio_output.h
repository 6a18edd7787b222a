#pragma once

#include "app/audio_output.h"

// Plays on the desktop's default audio output through Qt Multimedia. Playback blocks the
// caller in a local event loop that leaves user input queued, as a cue holds up the program
// for its length; a device that stops making progress is given up after a grace period.
class QtAudioOutput : public AudioOutput {
public:
    bool open(const PcmFormat& format) override;
    bool play(const PcmClip& clip) override;
};
