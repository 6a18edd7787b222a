#include "desktop/platform/display_guard.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr int kNoDisplayExitCode = 1;

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// Qt's message handler is a plain function, so the guard's state lives here; only one
// guard stands at a time.
struct GuardState {
    bool active = false;
    std::string line;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

GuardState& state() {
    static GuardState s;
    return s;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    GuardState& s = state();
    if (type != QtFatalMsg) {
        s.held.push_back({type, context.category ? context.category : "", text});
        return;
    }
    // The one fatal message of a QApplication's construction is that no platform could be
    // opened; the plugin messages held before it only repeat that.
    std::fputs(s.line.c_str(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::_Exit(kNoDisplayExitCode);
}

}  // namespace

DisplayGuard::DisplayGuard(std::string program, std::string hint) {
    GuardState& s = state();
    s.active = true;
    s.line = noDisplayLine(program, hint);
    s.held.clear();
    s.previous = qInstallMessageHandler(holdMessage);
}

DisplayGuard::~DisplayGuard() {
    done();
}

void DisplayGuard::done() {
    GuardState& s = state();
    if (!s.active) {
        return;
    }
    s.active = false;
    qInstallMessageHandler(s.previous);
    // Passed on, to the handler just given back, with their category; file, line and
    // function are gone by now.
    for (const HeldMessage& m : std::exchange(s.held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
}

std::string DisplayGuard::noDisplayLine(const std::string& program, const std::string& hint) {
    std::string line = program + " needs a display and could not open one";
    if (!hint.empty()) {
        line += "; " + hint;
    }
    return line;
}
