// hoopsy told to end by SIGTERM or SIGHUP (logout, shutdown) while only its main window is
// open quits as Exit does: exit code 0, the settings file written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kStartTimeout = 10s;
constexpr auto kEndTimeout = 10s;

// The settings a user edited by hand, with bare LF line ends; any write by the program gives
// CR LF.
constexpr const char* kHandEdited =
    "Top, Left       : 10,20\n"
    "Bottom, Right   : 300,400\n"
    "Sound is        : 0\n"
    "Prompt for Shot : 1\n"
    "Wallpaper Orient: 1\n"
    "Wallpaper BMP   : \n"
    "Uses Halves     : 0\n"
    "3-Point Arc Type: 1\n"
    "Foul Out After  : 7\n"
    "Foul Trouble    : 3\n"
    "Bonus After     : 5\n"
    "Bonus Period Qtr: 1\n"
    "Time Outs/Period: 4\n"
    "TO Period Half  : 0\n";

std::string withCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return out;
}

// Starts hoopsy in dir, its home, configuration and state folders inside it.
pid_t startProgram(const TempDir& dir) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dir.path().c_str()) != 0) {
            ::_exit(127);
        }
        ::setenv("HOME", dir.path().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
        ::setenv("XDG_STATE_HOME", dir.file("state").c_str(), 1);
        ::execl(HOOPSY_PROGRAM, HOOPSY_PROGRAM, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// Whether the process catches the signal: its handler is installed.
bool catches(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0) {
            const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
            return (mask >> (signal - 1)) & 1U;
        }
    }
    return false;
}

template <typename Condition>
bool waitFor(Condition condition, std::chrono::seconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

}  // namespace

TEST(Termination, ToldToEndWithOnlyTheMainWindowOpenTheProgramQuitsAndKeepsItsSettings) {
    for (int signal : {SIGTERM, SIGHUP}) {
        TempDir dir;
        { std::ofstream(dir.file("hoopsy.ini"), std::ios::binary) << kHandEdited; }
        const pid_t pid = startProgram(dir);
        ASSERT_GT(pid, 0);
        const bool ready = waitFor([&] { return catches(pid, signal); }, kStartTimeout);
        if (!ready) {
            ::kill(pid, SIGKILL);
        }
        ASSERT_TRUE(ready) << signal;
        ASSERT_EQ(::kill(pid, signal), 0);
        int status = 0;
        const bool ended =
            waitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, kEndTimeout);
        if (!ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
        ASSERT_TRUE(ended) << signal;
        EXPECT_TRUE(WIFEXITED(status)) << signal;
        EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << signal;
        EXPECT_EQ(readText(dir.file("hoopsy.ini")), withCrLf(kHandEdited)) << signal;
    }
}
