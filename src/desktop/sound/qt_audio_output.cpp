#include "desktop/sound/qt_audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <algorithm>
#include <functional>
#include <thread>

namespace {

// The latency asked of the sound server, its device and the stream's buffer together: short,
// so that a cue is heard soon after it is asked for and a click holds the program up only
// briefly.
constexpr qint64 kLatencyUs = 30'000;
// How often a wait looks at the stream: often enough that a cue returns within a millisecond
// of its end.
constexpr int kPollIntervalMs = 1;
// A stream that never reports any progress is trusted this long after the clip's own length.
// One that does report is always believed: a device that stalls for a while must not be cut
// off.
constexpr qint64 kUnreportedProgressMs = 250;
// Beyond the clip's own length, how long a device may stall before playback counts as failed.
constexpr qint64 kStallGraceMs = 3'000;
// How long the stream keeps running after a cue before it rests: far longer than any device
// takes to play out what it was handed, so that pausing never cuts a tail.
constexpr int kRestAfterMs = 1'000;
// Silence written after every cue: the server's resampler holds back the last few samples it
// was given until more follow, and without it a cue's last moment would sound only at the
// start of the next cue.
constexpr qint64 kTrailingSilenceUs = 5'000;
// How long the sound server may go on talking about a stream after it was closed.
constexpr std::chrono::milliseconds kServerSettleTime{500};
constexpr qint64 kNsPerUs = 1'000;
constexpr qint64 kUsPerMs = 1'000;

enum class Progress { Waiting, Done, Failed };

QAudioFormat toQtFormat(const PcmFormat& format) {
    QAudioFormat qtFormat;
    qtFormat.setSampleRate(format.sampleRate);
    qtFormat.setChannelCount(format.channels);
    qtFormat.setSampleFormat(QAudioFormat::Int16);
    return qtFormat;
}

// The default output, or a null device when there is none or no application to run it.
QAudioDevice defaultOutput() {
    if (QCoreApplication::instance() == nullptr) {
        return {};
    }
    return QMediaDevices::defaultAudioOutput();
}

bool hasFailed(const QAudioSink& sink) {
    return sink.state() == QAudio::StoppedState && sink.error() != QAudio::NoError;
}

// The server splits the latency asked for between its device and the stream's buffer, and the
// stream reports only its buffer's share; the rest is the device's. When the split cannot be
// seen, the whole latency asked for is taken, so that a cue is never cut short.
qint64 deviceShareUs(const QAudioFormat& format, qsizetype bufferBytes) {
    const qint64 bufferUs =
        bufferBytes > 0 ? format.durationForBytes(static_cast<qint32>(bufferBytes)) : 0;
    return bufferUs > 0 && bufferUs < kLatencyUs ? kLatencyUs - bufferUs : kLatencyUs;
}

// Runs a local event loop, which leaves user input queued as a cue holds the program up, until
// step says Done (true) or Failed, or timeoutMs have passed (false).
bool runUntil(const std::function<Progress()>& step, qint64 timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    Progress progress = Progress::Waiting;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        progress = step();
        if (progress != Progress::Waiting || clock.elapsed() > timeoutMs) {
            loop.quit();
        }
    });
    poll.start(kPollIntervalMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return progress == Progress::Done;
}

}  // namespace

QtAudioOutput::QtAudioOutput() = default;

QtAudioOutput::~QtAudioOutput() {
    delete retired_.data();
    delete stream_.data();
    if (lastPlayed_) {
        std::this_thread::sleep_until(*lastPlayed_ + kServerSettleTime);
    }
}

bool QtAudioOutput::open(const PcmFormat& format) {
    const QAudioDevice device = defaultOutput();
    const QAudioFormat qtFormat = toQtFormat(format);
    if (device.isNull() || !device.isFormatSupported(qtFormat)) {
        return false;
    }
    retire();
    QCoreApplication* app = QCoreApplication::instance();
    stream_ = new QAudioSink(device, qtFormat, app);
    stream_->setBufferSize(qtFormat.bytesForDuration(kLatencyUs));
    input_ = stream_->start();
    stream_->suspend();
    if (input_ == nullptr || hasFailed(*stream_)) {
        delete stream_.data();
        return false;
    }
    format_ = format;
    deviceLatencyUs_ = deviceShareUs(qtFormat, stream_->bufferSize());
    rest_ = new QTimer(stream_);
    rest_->setSingleShot(true);
    rest_->setInterval(kRestAfterMs);
    QObject::connect(rest_, &QTimer::timeout, stream_, &QAudioSink::suspend);
    // Released while the application still runs its event loop where it has one, else with
    // the application itself.
    QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                     [stream = stream_] { delete stream.data(); });
    return true;
}

bool QtAudioOutput::play(const PcmClip& clip) {
    if (clip.format.sampleRate <= 0 || defaultOutput().isNull()) {
        return false;
    }
    if ((stream_ == nullptr || !(clip.format == format_)) && !open(clip.format)) {
        return false;
    }
    const QAudioFormat format = stream_->format();
    const qint64 lengthUs = format.durationForFrames(static_cast<qint32>(clip.frameCount()));
    const qint64 lengthMs = lengthUs / kUsPerMs;
    // The stream's processed time runs on from cue to cue.
    const qint64 startUs = stream_->processedUSecs();
    QByteArray bytes(reinterpret_cast<const char*>(clip.samples.data()),
                     static_cast<qsizetype>(clip.samples.size() * sizeof(clip.samples[0])));
    bytes.append(format.bytesForDuration(kTrailingSilenceUs), '\0');
    if (!start(bytes)) {
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // Heard once the device has taken the whole clip and, counted from the moment the server
    // could start it, the clip's length and the device's latency have passed: the stream
    // reports a sample as processed when it hands it to the device, not when it is heard. A
    // clip that follows at once may also wait behind what is left of the last one's silence.
    const qint64 heardUs = lengthUs + std::max(deviceLatencyUs_, kTrailingSilenceUs);
    const bool played = runUntil(
        [&] {
            if (stream_ == nullptr || hasFailed(*stream_)) {
                return Progress::Failed;
            }
            const qint64 processedUs = stream_->processedUSecs() - startUs;
            const qint64 elapsedUs = clock.nsecsElapsed() / kNsPerUs;
            const bool allTaken =
                processedUs >= lengthUs ||
                (processedUs == 0 && clock.elapsed() >= lengthMs + kUnreportedProgressMs);
            return allTaken && elapsedUs >= heardUs ? Progress::Done : Progress::Waiting;
        },
        lengthMs + kStallGraceMs);
    lastPlayed_ = std::chrono::steady_clock::now();
    restLater();
    return played;
}

bool QtAudioOutput::start(const QByteArray& bytes) {
    if (rest_ != nullptr) {
        rest_->stop();
    }
    if (stream_->state() == QAudio::SuspendedState) {
        stream_->resume();
    }
    if (input_ == nullptr || hasFailed(*stream_) || input_->write(bytes) != bytes.size()) {
        return false;
    }
    // A clip shorter than the server's start threshold would wait for more data that never
    // comes; pausing and resuming has the server start it now, whatever its length.
    stream_->suspend();
    stream_->resume();
    return !hasFailed(*stream_);
}

void QtAudioOutput::retire() {
    delete retired_.data();
    retired_ = stream_;
    if (retired_ != nullptr) {
        retired_->suspend();
    }
}

void QtAudioOutput::restLater() {
    if (rest_ != nullptr) {
        rest_->start();
    }
}
