#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "desktop/platform/app_state.h"
#include "desktop/sound/audio_output.h"
#include "desktop/sound/sound_service.h"
#include "support/scripted_platform.h"
#include "test_wave.h"

namespace {

constexpr int kRate = 22050;
constexpr int kFrames = 2000;
const QString kWaveName = QStringLiteral("cues.wav");

// What the service asked of its output, and how the output answers.
struct OutputLog {
    bool openSucceeds = true;
    bool playSucceeds = true;
    std::vector<PcmFormat> opened;
    std::vector<PcmClip> played;
    std::function<void()> whilePlaying;
};

class FakeOutput : public AudioOutput {
public:
    explicit FakeOutput(OutputLog& log) : log_(log) {}
    bool open(const PcmFormat& format) override {
        log_.opened.push_back(format);
        return log_.openSucceeds;
    }
    bool play(const PcmClip& clip) override {
        log_.played.push_back(clip);
        if (log_.whilePlaying) {
            log_.whilePlaying();
        }
        return log_.playSucceeds;
    }

private:
    OutputLog& log_;
};

class SoundServiceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        savedStartup_ = startupDirectory().path();
        startupDirectory().set(QFile::encodeName(dir_.path()).toStdString());
        setPlatform(&platform_);
    }
    void TearDown() override {
        setPlatform(nullptr);
        startupDirectory().set(savedStartup_);
    }

    // A wave file in the start-up directory whose samples count up from 0.
    void writeWave(int frames, int channels = 1) {
        ASSERT_TRUE(writeTestWave(dir_.filePath(kWaveName), kRate, channels,
                                  countingSamples(frames * channels)));
    }
    QString wavePath() const { return dir_.filePath(kWaveName); }
    void removeWave() {
        QFile::remove(wavePath());
        QDir().rmdir(wavePath());
    }
    void writeFile(const QByteArray& bytes) {
        QFile file(dir_.filePath(kWaveName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    SoundService& service() {
        if (!service_) {
            service_ =
                std::make_unique<SoundService>(settings_, std::make_unique<FakeOutput>(log_));
        }
        return *service_;
    }
    void openWave() { service().open(kWaveName); }

    AppSettings settings_;
    OutputLog log_;
    ScriptedPlatform platform_;

private:
    QTemporaryDir dir_;
    std::string savedStartup_;
    std::unique_ptr<SoundService> service_;
};

std::vector<std::int16_t> counting(int first, int count) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < count; ++i) {
        samples.push_back(static_cast<std::int16_t>(first + i));
    }
    return samples;
}

TEST_F(SoundServiceTest, OpenClaimsTheOutputForTheFilesFormat) {
    writeWave(kFrames);
    openWave();
    EXPECT_TRUE(service().isOpen());
    ASSERT_EQ(log_.opened.size(), 1u);
    EXPECT_EQ(log_.opened[0], (PcmFormat{kRate, 1}));
    EXPECT_TRUE(log_.played.empty());
    EXPECT_EQ(settings_.soundEffects, 1);
}

TEST_F(SoundServiceTest, PlaysExactlyTheFramesOfTheCue) {
    struct Case {
        const char* name;
        SoundCue cue;
        int expectedFirst;
        int expectedCount;  // 0: nothing is sent to the output
    };
    const Case cases[] = {
        {"the click's range", ClickCue, 0, 51},
        {"a middle stretch", {700, 899}, 700, 200},
        {"a single frame", {1234, 1234}, 1234, 1},
        {"the last frame", {kFrames - 1, kFrames - 1}, kFrames - 1, 1},
        {"running past the end", {1990, 2100}, 1990, 10},
        {"starting past the end", {2500, 2600}, 0, 0},
        {"an empty range", {300, 299}, 0, 0},
    };
    writeWave(kFrames);
    openWave();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.played.clear();
        service().PlayCue(c.cue);
        if (c.expectedCount == 0) {
            EXPECT_TRUE(log_.played.empty());
        } else {
            ASSERT_EQ(log_.played.size(), 1u);
            EXPECT_EQ(log_.played[0].format, (PcmFormat{kRate, 1}));
            EXPECT_EQ(log_.played[0].samples, counting(c.expectedFirst, c.expectedCount));
        }
        EXPECT_EQ(settings_.soundEffects, 1);
    }
}

// The program asks whether a cue is under way before it ends on a signal; the answer holds
// exactly while the output plays, whether the playing succeeds or fails.
TEST_F(SoundServiceTest, PlayingIsTrueExactlyWhileTheOutputPlays) {
    writeWave(kFrames);
    openWave();
    std::vector<bool> during;
    log_.whilePlaying = [&] { during.push_back(service().isPlaying()); };
    EXPECT_FALSE(service().isPlaying());
    for (bool succeeds : {true, false}) {
        log_.playSucceeds = succeeds;
        service().PlayCue(ClickCue);
        EXPECT_FALSE(service().isPlaying()) << succeeds;
    }
    EXPECT_EQ(during, (std::vector<bool>{true, true}));
}

TEST_F(SoundServiceTest, StereoFramesAreCountedAsFrames) {
    writeWave(500, 2);
    openWave();
    service().PlayCue(10, 19);
    ASSERT_EQ(log_.played.size(), 1u);
    EXPECT_EQ(log_.played[0].format, (PcmFormat{kRate, 2}));
    EXPECT_EQ(log_.played[0].frameCount(), 10);
    EXPECT_EQ(log_.played[0].samples, counting(20, 20));
}

TEST_F(SoundServiceTest, WithSoundOffNothingTouchesTheOutput) {
    writeWave(kFrames);
    settings_.soundEffects = 0;
    openWave();
    service().PlayCue(ClickCue);
    EXPECT_FALSE(service().isOpen());
    EXPECT_TRUE(log_.opened.empty());
    EXPECT_TRUE(log_.played.empty());
    EXPECT_EQ(settings_.soundEffects, 0);
}

TEST_F(SoundServiceTest, SwitchedOffAfterOpeningPlaysNothing) {
    writeWave(kFrames);
    openWave();
    settings_.soundEffects = 0;
    service().PlayCue(ClickCue);
    EXPECT_TRUE(log_.played.empty());
    EXPECT_EQ(settings_.soundEffects, 0);
}

TEST_F(SoundServiceTest, AnyFailureSwitchesSoundOffWithoutAMessage) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool openFile;
    };
    const Case cases[] = {
        {"no sound file", [] {}, true},
        {"not a wave file", [this] { writeFile("Not a sound at all\n"); }, true},
        {"no output device",
         [this] {
             writeWave(kFrames);
             log_.openSucceeds = false;
         },
         true},
        {"playback fails",
         [this] {
             writeWave(kFrames);
             log_.playSucceeds = false;
         },
         true},
        {"a cue before anything was opened", [this] { writeWave(kFrames); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        removeWave();
        settings_ = AppSettings{};
        log_ = OutputLog{};
        c.prepare();
        SoundService local(settings_, std::make_unique<FakeOutput>(log_));
        if (c.openFile) {
            local.open(kWaveName);
        }
        local.PlayCue(ClickCue);
        EXPECT_EQ(settings_.soundEffects, 0);
        EXPECT_TRUE(platform_.messages.empty());
        // Once off, the next cue asks nothing more of the output.
        const auto playsBefore = log_.played.size();
        local.PlayCue(ClickCue);
        EXPECT_EQ(log_.played.size(), playsBefore);
    }
}

// Opens the writing end of a FIFO whenever a reader waits on it, so that a reader which should
// never have opened it is let go and noticed instead of holding the test up.
class FifoWatch {
public:
    explicit FifoWatch(const QString& path)
        : path_(QFile::encodeName(path).toStdString()), thread_([this] { watch(); }) {}
    ~FifoWatch() {
        stop_ = true;
        thread_.join();
    }
    bool readerWaited() const { return readerWaited_; }

private:
    void watch() {
        while (!stop_) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                readerWaited_ = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::string path_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> readerWaited_{false};
    std::thread thread_;  // last, so it starts once the rest is set
};

TEST_F(SoundServiceTest, SomethingOtherThanAFileInTheSoundFilesPlaceIsNeverOpened) {
    struct Case {
        const char* name;
        std::function<bool(const QByteArray&)> make;
    };
    const Case cases[] = {
        {"a folder", [](const QByteArray& path) { return ::mkdir(path.constData(), 0700) == 0; }},
        {"a FIFO", [](const QByteArray& path) { return ::mkfifo(path.constData(), 0600) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        removeWave();
        settings_ = AppSettings{};
        log_ = OutputLog{};
        ASSERT_TRUE(c.make(QFile::encodeName(wavePath())));
        FifoWatch watch(wavePath());
        SoundService local(settings_, std::make_unique<FakeOutput>(log_));
        local.open(kWaveName);
        EXPECT_FALSE(local.isOpen());
        EXPECT_FALSE(watch.readerWaited());
        EXPECT_EQ(settings_.soundEffects, 0);
        EXPECT_TRUE(log_.opened.empty());
        EXPECT_TRUE(platform_.messages.empty());
    }
    removeWave();
}

TEST_F(SoundServiceTest, SwitchedOnAgainWithoutAFileTheNextCueSwitchesItOff) {
    openWave();
    ASSERT_EQ(settings_.soundEffects, 0);
    settings_.soundEffects = 1;  // the user ticks Use Sound Effects
    service().PlayCue(ClickCue);
    EXPECT_EQ(settings_.soundEffects, 0);
    EXPECT_TRUE(log_.played.empty());
}

TEST_F(SoundServiceTest, SwitchedOnAgainAfterAFailedCueThePlaybackResumes) {
    writeWave(kFrames);
    openWave();
    log_.playSucceeds = false;
    service().PlayCue(ClickCue);
    ASSERT_EQ(settings_.soundEffects, 0);

    settings_.soundEffects = 1;
    log_.playSucceeds = true;
    service().PlayCue(100, 149);
    EXPECT_EQ(settings_.soundEffects, 1);
    ASSERT_EQ(log_.played.size(), 2u);
    EXPECT_EQ(log_.played[1].samples, counting(100, 50));
}

}  // namespace
