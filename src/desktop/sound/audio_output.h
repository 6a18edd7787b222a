#pragma once

#include "desktop/sound/pcm_clip.h"

// Where the sound service sends its audio: the desktop's default output device in the
// program, a recording fake in tests.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Claims the default output device for audio of this format; false when there is no
    // device or it cannot take the format.
    virtual bool open(const PcmFormat& format) = 0;

    // Plays the clip and returns once it has been heard; false when playback failed.
    virtual bool play(const PcmClip& clip) = 0;
};
