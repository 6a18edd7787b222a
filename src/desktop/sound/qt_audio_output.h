#pragma once

#include <QAudioSink>
#include <QPointer>
#include <chrono>
#include <optional>

#include "desktop/sound/audio_output.h"

// Plays on the desktop's default audio output through Qt Multimedia. Playback blocks the
// caller in a local event loop that leaves user input queued, as a cue holds up the program
// for its length, and returns as soon as the device reports the cue's end; a device that
// stops making progress is given up after a grace period.
class QtAudioOutput : public AudioOutput {
public:
    QtAudioOutput();
    // Gives the sound server a moment to finish with a cue that has only just ended: the
    // audio library's own teardown at exit can crash while it is still talking to the server.
    ~QtAudioOutput() override;
    QtAudioOutput(const QtAudioOutput&) = delete;
    QtAudioOutput& operator=(const QtAudioOutput&) = delete;

    bool open(const PcmFormat& format) override;
    bool play(const PcmClip& clip) override;

private:
    // The device held open for the whole run, as the wave device stays open: a paused stream
    // at the cues' latency, so that the sound server keeps its output at that latency between
    // cues. Without it a server may fall back to long blocks while nothing plays and start
    // every cue only when its current block ends (up to 2 s on a PulseAudio null sink).
    // The application owns it, so it is released before the application's audio connection,
    // which goes long before this process-wide output is destroyed.
    QPointer<QAudioSink> keeper_;
    // The last cue's stream, stopped but not yet destroyed: the audio library's own thread
    // may still call into a stream just stopped, and a stream destroyed at once crashed the
    // program now and then in the middle of a run of cues. It goes when the next cue has
    // played, or with the application.
    QPointer<QAudioSink> retired_;
    void retire(QAudioSink* sink);
    std::optional<std::chrono::steady_clock::time_point> lastPlayed_;
};
