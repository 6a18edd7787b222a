#pragma once

#include <QAudioSink>
#include <QIODevice>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <optional>

#include "desktop/sound/audio_output.h"

// Plays on the desktop's default audio output through Qt Multimedia. Playback blocks the
// caller in a local event loop that leaves user input queued, as a cue holds up the program
// for its length, and returns as soon as the cue has been heard; a device that stops making
// progress or fails is given up.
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
    // Writes the whole clip into the stream and has the server start it at once.
    bool start(const QByteArray& bytes);
    // Rests the stream a while after a cue, once its tail has long been heard.
    void restLater();
    // Pauses the stream for good when another takes its place (see retired_).
    void retire();

    // The one stream every cue plays through, held open for the whole run as the wave device
    // stays open. A cue is written into it whole, so it reaches the server at once instead of
    // waiting for the audio library's next feeding tick. Between cues it rests paused at the
    // cues' latency, so that the sound server keeps its output at that latency: without it a
    // server may fall back to long blocks while nothing plays and start every cue only when
    // its current block ends (up to 2 s on a PulseAudio null sink).
    // Nothing is destroyed while a run of cues plays: the audio library's own thread may still
    // call into a stream just stopped, and a stream destroyed after its cue crashed the
    // program now and then in the middle of a run of cues. The application owns the stream,
    // so it is released before the application's audio connection, which goes long before this
    // process-wide output is destroyed.
    QPointer<QAudioSink> stream_;
    // A stream given up for one of another format, paused but not yet destroyed, for the same
    // reason: it goes when the next one is given up, or with the application.
    QPointer<QAudioSink> retired_;
    // Where the cues are written; the stream owns it.
    QPointer<QIODevice> input_;
    // Pauses the stream once the last cue's tail has surely been heard; owned by the stream.
    QPointer<QTimer> rest_;
    PcmFormat format_;
    // The part of the latency the server gave its device rather than the stream's buffer: how
    // long a sample the stream has handed on still takes to be heard.
    qint64 deviceLatencyUs_ = 0;
    std::optional<std::chrono::steady_clock::time_point> lastPlayed_;
};
