#include "app/qt_audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

namespace {

// How often the wait for the end of a clip looks at the sink.
constexpr int kPollIntervalMs = 10;
// After the sink has taken the last frame, the device still has to play what it buffered;
// a sink that cannot say how far it has got is trusted once this much more time has passed.
constexpr qint64 kOutputLatencyUs = 250'000;
// Beyond the clip's own length, how long a device may stall before playback counts as failed.
constexpr qint64 kStallGraceMs = 3'000;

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

qint64 durationUs(const PcmClip& clip) {
    return clip.frameCount() * 1'000'000 / clip.format.sampleRate;
}

}  // namespace

bool QtAudioOutput::open(const PcmFormat& format) {
    const QAudioDevice device = defaultOutput();
    return !device.isNull() && device.isFormatSupported(toQtFormat(format));
}

bool QtAudioOutput::play(const PcmClip& clip) {
    const QAudioDevice device = defaultOutput();
    if (device.isNull() || clip.format.sampleRate <= 0) {
        return false;
    }
    QByteArray bytes(reinterpret_cast<const char*>(clip.samples.data()),
                     static_cast<qsizetype>(clip.samples.size() * sizeof(clip.samples[0])));
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);

    QAudioSink sink(device, toQtFormat(clip.format));
    const qint64 lengthUs = durationUs(clip);
    const qint64 deadlineMs = lengthUs / 1000 + kStallGraceMs;
    QElapsedTimer clock;
    clock.start();

    bool played = false;
    QEventLoop loop;
    QTimer poll;
    // Done once the sink has taken every frame and the device has had time to play them.
    auto check = [&] {
        const QAudio::State state = sink.state();
        const qint64 elapsedUs = clock.nsecsElapsed() / 1000;
        const bool drained =
            source.atEnd() && (state == QAudio::IdleState || state == QAudio::ActiveState);
        if (state == QAudio::StoppedState && sink.error() != QAudio::NoError) {
            loop.quit();
        } else if (drained && (sink.processedUSecs() >= lengthUs ||
                               elapsedUs >= lengthUs + kOutputLatencyUs)) {
            played = true;
            loop.quit();
        } else if (clock.elapsed() > deadlineMs) {
            loop.quit();
        }
    };
    QObject::connect(&poll, &QTimer::timeout, &loop, check);
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, check);

    sink.start(&source);
    if (sink.error() != QAudio::NoError || sink.state() == QAudio::StoppedState) {
        return false;
    }
    poll.start(kPollIntervalMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    poll.stop();
    sink.stop();
    return played;
}
