// Times the sound cues on the desktop's default audio output: how long constructing the main
// window takes (it opens the sound service and plays the start-up cue), and how long each
// cue's PlayCue blocks against the cue's own length. With --apart, it plays each cue REPEATS
// times with MS of quiet between and names every cue it plays, first to last sample, so that
// a recording of the output can be checked for whole cues. Not a test: scripts/measure-sound
// runs it against a private PulseAudio null sink, which plays in real time.
//
//   sound_timing [REPEATS] [--apart MS]     (run from the folder holding hoopsy.wav)

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "desktop/platform/app_state.h"
#include "desktop/platform/qt_platform.h"
#include "desktop/sound/sound_cues.h"
#include "shell/t_my_app.h"
#include "shell/t_my_window.h"

namespace {

constexpr int kDefaultRepeats = 10;
constexpr double kSampleRate = 22050.0;  // the program's wave file

struct NamedCue {
    const char* name;
    SoundCue cue;
};

constexpr NamedCue kCues[] = {
    {"ClickCue", ClickCue},           {"MissedShotCue", MissedShotCue},
    {"InfractionCue", InfractionCue}, {"StoppageCue", StoppageCue},
    {"GameStartCue", GameStartCue},   {"StartUpCue", StartUpCue},
};

double cueMs(const SoundCue& cue) {
    return (cue.lastSample - cue.firstSample + 1) * 1000.0 / kSampleRate;
}

void printPlayed(const char* name, const SoundCue& cue) {
    std::printf("played %s %d %d\n", name, cue.firstSample, cue.lastSample);
}

void idleFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void timeEveryCue(int repeats) {
    std::printf("%-14s %9s %9s %9s %9s\n", "cue", "length", "mean", "max", "over");
    for (const auto& [name, cue] : kCues) {
        double sum = 0;
        double worst = 0;
        for (int i = 0; i < repeats; ++i) {
            QElapsedTimer clock;
            clock.start();
            PlayCue(cue);
            const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            sum += ms;
            worst = std::max(worst, ms);
        }
        std::printf("%-14s %7.1fms %7.1fms %7.1fms %7.1fms\n", name, cueMs(cue), sum / repeats,
                    worst, worst - cueMs(cue));
    }
}

void playEveryCueApart(int repeats, int apartMs) {
    idleFor(apartMs);
    for (const auto& [name, cue] : kCues) {
        for (int i = 0; i < repeats; ++i) {
            PlayCue(cue);
            printPlayed(name, cue);
            idleFor(apartMs);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::atoi(argv[1]) : kDefaultRepeats;
    const int apartMs = argc > 3 && std::strcmp(argv[2], "--apart") == 0 ? std::atoi(argv[3]) : 0;
    QElapsedTimer total;
    total.start();
    TMyApp app(argc, argv);
    QtPlatform desktop;
    setPlatform(&desktop);
    const qint64 appMs = total.elapsed();
    QElapsedTimer clock;
    clock.start();
    {
        TMyWindow window;
        const qint64 windowMs = clock.elapsed();
        std::printf(
            "application %lld ms; main window %lld ms, of which the start-up cue %.1f ms;"
            " sound %s\n",
            static_cast<long long>(appMs), static_cast<long long>(windowMs), cueMs(StartUpCue),
            appSettings().soundEffects ? "on" : "OFF");
        if (apartMs > 0) {
            printPlayed("StartUpCue", StartUpCue);
            playEveryCueApart(repeats, apartMs);
        } else {
            timeEveryCue(repeats);
        }
        clock.restart();
    }
    std::printf("closing the main window %lld ms; sound %s\n",
                static_cast<long long>(clock.elapsed()), appSettings().soundEffects ? "on" : "OFF");
    setPlatform(nullptr);
    return 0;
}
