#include "desktop/sound/qt_audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <functional>
#include <thread>

namespace {

// The sound server's buffer for a cue: short, so that a click holds the program up only briefly.
constexpr qint64 kBufferUs = 60'000;
// How often a wait looks at the sink: often enough that a cue returns within a few
// milliseconds of the device reporting its end.
constexpr int kPollIntervalMs = 2;
// A sink that never reports any progress is trusted this long after the clip's own length. One
// that does report is always believed: a device that stalls for a while must not be cut off.
constexpr qint64 kUnreportedProgressMs = 250;
// Beyond the clip's own length, how long a device may stall before playback counts as failed.
constexpr qint64 kStallGraceMs = 3'000;
// How long the sound server may go on talking about a stream after it was closed.
constexpr std::chrono::milliseconds kServerSettleTime{500};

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
    delete keeper_.data();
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
    delete keeper_.data();
    QCoreApplication* app = QCoreApplication::instance();
    keeper_ = new QAudioSink(device, qtFormat, app);
    keeper_->setBufferSize(qtFormat.bytesForDuration(kBufferUs));
    keeper_->start();
    keeper_->suspend();
    // Released while the application still runs its event loop where it has one, else with
    // the application itself.
    QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                     [keeper = keeper_] { delete keeper.data(); });
    return true;
}

bool QtAudioOutput::play(const PcmClip& clip) {
    const QAudioDevice device = defaultOutput();
    if (device.isNull() || clip.format.sampleRate <= 0) {
        return false;
    }
    const QAudioFormat format = toQtFormat(clip.format);
    // Owned by the application, as the keeper is, and the source by the sink: both outlive
    // this call until the next cue (see retired_).
    auto* sink = new QAudioSink(device, format, QCoreApplication::instance());
    auto* source = new QBuffer(sink);
    source->setData(
        QByteArray(reinterpret_cast<const char*>(clip.samples.data()),
                   static_cast<qsizetype>(clip.samples.size() * sizeof(clip.samples[0]))));
    source->open(QIODevice::ReadOnly);
    sink->setBufferSize(format.bytesForDuration(kBufferUs));
    const qint64 lengthUs = format.durationForFrames(static_cast<qint32>(clip.frameCount()));
    const qint64 lengthMs = lengthUs / 1000;

    QElapsedTimer clock;
    clock.start();
    sink->start(source);
    bool processed = false;
    if (!hasFailed(*sink) && sink->state() != QAudio::StoppedState) {
        // The cue has ended when the device's processed time reaches its end; nothing is
        // waited for beyond that.
        processed = runUntil(
            [&] {
                if (hasFailed(*sink)) {
                    return Progress::Failed;
                }
                const qint64 processedUs = sink->processedUSecs();
                const bool allProcessed =
                    processedUs >= lengthUs ||
                    (processedUs == 0 && clock.elapsed() >= lengthMs + kUnreportedProgressMs);
                return source->atEnd() && allProcessed ? Progress::Done : Progress::Waiting;
            },
            lengthMs + kStallGraceMs);
        sink->stop();
        lastPlayed_ = std::chrono::steady_clock::now();
    }
    retire(sink);
    return processed;
}

void QtAudioOutput::retire(QAudioSink* sink) {
    delete retired_.data();
    retired_ = sink;
}
