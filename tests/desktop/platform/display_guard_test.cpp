// Both programs started where no display can be opened, and the guard's handling of the
// messages Qt gives while an application is constructed.
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <vector>

#include "desktop/platform/display_guard.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

struct Seen {
    QtMsgType type;
    QString category;
    QString text;
};

std::vector<Seen>& seen() {
    static std::vector<Seen> s;
    return s;
}

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    seen().push_back({type, QString::fromLatin1(context.category), text});
}

Q_LOGGING_CATEGORY(guardTest, "hoopsy.guard.test")

}  // namespace

// Each program without a display, and with one named that is not there: one line that says
// so and what works without one, exit code 1, nothing written.
TEST(DisplayGuard, ProgramsWithoutADisplaySayTheyNeedOneAndExitWithOne) {
    struct Case {
        const char* program;
        const char* path;
        const char* hint;
    };
    const Case programs[] = {
        {"hoopsy", HOOPSY_PROGRAM, "hoopsy-tool works with team and game files without one"},
        {"setup", SETUP_PROGRAM, "setup --target DIR installs without one"},
    };
    const char* displays[] = {"-u DISPLAY", "DISPLAY=:65001"};
    for (const Case& c : programs) {
        for (const char* display : displays) {
            TempDir home;
            const std::string command = "cd " + shellQuote(home.path()) +
                                        " && env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY " + display +
                                        " HOME=" + shellQuote(home.path()) +
                                        " XDG_CONFIG_HOME=" + shellQuote(home.file("config")) +
                                        " XDG_STATE_HOME=" + shellQuote(home.file("state")) + " " +
                                        shellQuote(c.path) + " 2>&1";
            const ProcessResult result = runProcess(command);
            EXPECT_EQ(result.exitCode, 1) << c.program << " " << display;
            EXPECT_EQ(result.output, std::string(c.program) +
                                         " needs a display and could not open one; " + c.hint +
                                         "\n")
                << c.program << " " << display;
            EXPECT_FALSE(std::filesystem::exists(home.file("config"))) << c.program;
        }
    }
}

// Messages given while the guard stands reach the earlier handler once the application
// stands, in order and with their category; afterwards they go straight to it again.
TEST(DisplayGuard, MessagesOfTheConstructionArePassedOnWhenItSucceeds) {
    seen().clear();
    const QtMessageHandler before = qInstallMessageHandler(collect);
    {
        DisplayGuard guard("hoopsy", "");
        qWarning("first");
        qCInfo(guardTest, "second");
        EXPECT_TRUE(seen().empty());
        guard.done();
        ASSERT_EQ(seen().size(), 2u);
        EXPECT_EQ(seen()[0].type, QtWarningMsg);
        EXPECT_EQ(seen()[0].text, "first");
        EXPECT_EQ(seen()[1].type, QtInfoMsg);
        EXPECT_EQ(seen()[1].category, "hoopsy.guard.test");
        EXPECT_EQ(seen()[1].text, "second");
        qWarning("third");
        EXPECT_EQ(seen().size(), 3u);
    }
    // The destructor after done() passes nothing on twice.
    EXPECT_EQ(seen().size(), 3u);
    qInstallMessageHandler(before);
}

TEST(DisplayGuard, LineNamesTheProgramAndWhatWorksWithoutADisplay) {
    EXPECT_EQ(DisplayGuard::noDisplayLine("setup", "setup --target DIR installs without one"),
              "setup needs a display and could not open one; setup --target DIR installs "
              "without one");
    EXPECT_EQ(DisplayGuard::noDisplayLine("hoopsy", ""),
              "hoopsy needs a display and could not open one");
}
