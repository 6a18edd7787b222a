// Measures input-to-paint latency at the X server, from outside the program: each step
// sends one input through XTEST and takes the time from it to the last drawing the DAMAGE
// extension reports before the screen stays still for a quiet gap. Not a test: run by hand
// (scripts/measure-paint) against a program on an X server such as Xvfb.
//
//   paint_latency [--quiet MS] [--trace] REPEATS STEP...
//
// A step is key:K (a key, e.g. key:1 or key:j), alt:K (the key with Alt held), or
// click:X,Y (a left click at root coordinates X,Y, timed from the release, where a click
// acts). The steps run in turn REPEATS times; for each step the median, the 95th percentile
// and the slowest time are printed, in milliseconds. --trace also prints every drawing a
// step causes (its time, window and rectangle) on standard error, to see what costs.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Drawing that follows within this long still belongs to the input: two frames, unless
// --quiet says otherwise (a longer gap also catches drawing that comes late, such as an
// animated click's).
auto quietGap = std::chrono::milliseconds(33);
bool trace = false;
// No step waits longer for the screen to settle.
constexpr auto kLongest = std::chrono::milliseconds(1000);
// Between steps, so that each starts from a still screen.
constexpr auto kSettle = std::chrono::milliseconds(60);

struct Step {
    std::string text;
    enum class Kind { Key, AltKey, Click } kind = Kind::Key;
    KeyCode key = 0;
    int x = 0;
    int y = 0;
    std::vector<double> millis;
};

class Connection {
public:
    Connection() : display_(XOpenDisplay(nullptr)) {}
    ~Connection() {
        if (display_) {
            XCloseDisplay(display_);
        }
    }
    ::Display* get() const { return display_; }

private:
    ::Display* display_;
};

bool parseStep(::Display* d, const std::string& text, Step& step) {
    step.text = text;
    const auto colon = text.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    const std::string kind = text.substr(0, colon);
    const std::string arg = text.substr(colon + 1);
    if (kind == "click") {
        step.kind = Step::Kind::Click;
        return std::sscanf(arg.c_str(), "%d,%d", &step.x, &step.y) == 2;
    }
    step.kind = kind == "alt" ? Step::Kind::AltKey : Step::Kind::Key;
    const KeySym sym = XStringToKeysym(arg.c_str());
    step.key = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
    return (kind == "alt" || kind == "key") && step.key != 0;
}

// Discards the damage reported so far.
void drain(::Display* d) {
    while (XPending(d) > 0) {
        XEvent event;
        XNextEvent(d, &event);
    }
}

// Waits until no damage has come for quietGap; returns the time of the last damage after
// start, or start when there was none.
Clock::time_point lastDamage(::Display* d, int damageEvent, Clock::time_point start,
                             bool measured = false) {
    Clock::time_point last = start;
    Clock::time_point quietFrom = start;
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (now - quietFrom >= quietGap || now - start >= kLongest) {
            return last;
        }
        if (XPending(d) == 0) {
            pollfd fd{ConnectionNumber(d), POLLIN, 0};
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(quietGap - (now - quietFrom));
            ::poll(&fd, 1, static_cast<int>(std::max<long>(1, left.count())));
            continue;
        }
        XEvent event;
        XNextEvent(d, &event);
        if (event.type == damageEvent + XDamageNotify) {
            last = quietFrom = Clock::now();
            if (trace && measured) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                std::fprintf(stderr, "  %6.2f ms  %dx%d+%d+%d\n",
                             std::chrono::duration<double, std::milli>(last - start).count(),
                             damage.area.width, damage.area.height, damage.area.x, damage.area.y);
            }
        }
    }
}

void send(::Display* d, const Step& step, Clock::time_point& start) {
    const KeyCode alt = XKeysymToKeycode(d, XK_Alt_L);
    switch (step.kind) {
        case Step::Kind::Key:
        case Step::Kind::AltKey:
            if (step.kind == Step::Kind::AltKey) {
                XTestFakeKeyEvent(d, alt, True, CurrentTime);
                XSync(d, False);
            }
            start = Clock::now();
            XTestFakeKeyEvent(d, step.key, True, CurrentTime);
            XTestFakeKeyEvent(d, step.key, False, CurrentTime);
            if (step.kind == Step::Kind::AltKey) {
                XTestFakeKeyEvent(d, alt, False, CurrentTime);
            }
            break;
        case Step::Kind::Click:
            XTestFakeMotionEvent(d, -1, step.x, step.y, CurrentTime);
            XTestFakeButtonEvent(d, 1, True, CurrentTime);
            XSync(d, False);
            start = Clock::now();
            XTestFakeButtonEvent(d, 1, False, CurrentTime);
            break;
    }
    XFlush(d);
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--quiet") {
        quietGap = std::chrono::milliseconds(std::atoi(argv[2]));
        argc -= 2;
        argv += 2;
    }
    if (argc >= 2 && std::string(argv[1]) == "--trace") {
        trace = true;
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: paint_latency [--quiet MS] [--trace] REPEATS STEP...\n");
        return 2;
    }
    const Connection display;
    ::Display* d = display.get();
    int damageEvent = 0;
    int damageError = 0;
    int xtest[4];
    if (!d || !XDamageQueryExtension(d, &damageEvent, &damageError) ||
        !XTestQueryExtension(d, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        std::fprintf(stderr, "paint_latency: needs an X display with DAMAGE and XTEST\n");
        return 2;
    }
    std::vector<Step> steps;
    for (int i = 2; i < argc; ++i) {
        Step step;
        if (!parseStep(d, argv[i], step)) {
            std::fprintf(stderr, "paint_latency: not a step: %s\n", argv[i]);
            return 2;
        }
        steps.push_back(step);
    }
    // Drawing anywhere on the screen, window contents included, as the server does it.
    XDamageCreate(d, DefaultRootWindow(d), XDamageReportRawRectangles);
    XSync(d, False);
    const int repeats = std::atoi(argv[1]);
    for (int r = 0; r < repeats; ++r) {
        for (Step& step : steps) {
            lastDamage(d, damageEvent, Clock::now());  // a still screen first
            drain(d);
            Clock::time_point start;
            send(d, step, start);
            if (trace) {
                std::fprintf(stderr, "%s\n", step.text.c_str());
            }
            const Clock::time_point last = lastDamage(d, damageEvent, start, true);
            step.millis.push_back(std::chrono::duration<double, std::milli>(last - start).count());
            const auto settleUntil = Clock::now() + kSettle;
            while (Clock::now() < settleUntil) {
                lastDamage(d, damageEvent, Clock::now());
            }
        }
    }
    for (const Step& step : steps) {
        std::printf("%-12s n=%zu p50=%.2f p95=%.2f max=%.2f ms\n", step.text.c_str(),
                    step.millis.size(), percentile(step.millis, 0.5), percentile(step.millis, 0.95),
                    *std::max_element(step.millis.begin(), step.millis.end()));
    }
    return 0;
}
