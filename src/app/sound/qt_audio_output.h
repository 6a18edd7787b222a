#pragma once

#include <chrono>
#include <optional>

#include "app/sound/audio_output.h"

// Plays on the desktop's default audio output through Qt Multimedia. Playback blocks the
// caller in a local event loop that leaves user input queued, as a cue holds up the program
// for its length; a device that stops making progress is given up after a grace period.
class QtAudioOutput : public AudioOutput {
public:
    QtAudioOutput() = default;
    // Gives the sound server a moment to finish with a cue that has only just ended: the
    // audio library's own teardown at exit can crash while it is still talking to the server.
    ~QtAudioOutput() override;
    QtAudioOutput(const QtAudioOutput&) = delete;
    QtAudioOutput& operator=(const QtAudioOutput&) = delete;

    bool open(const PcmFormat& format) override;
    bool play(const PcmClip& clip) override;

private:
    std::optional<std::chrono::steady_clock::time_point> lastPlayed_;
};
