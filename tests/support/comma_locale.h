#pragma once

#include <stdlib.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "support/run_process.h"
#include "support/temp_dir.h"

// Puts the C library's numbers (LC_NUMERIC) into a locale with a decimal comma while it
// lives, as a Qt program does when the user's locale is German, and puts them back after.
// It takes an installed comma locale (scripts/install-deps generates de_DE.UTF-8) or, on a
// machine without one, compiles de_DE into a folder of its own with localedef.
class CommaLocale {
public:
    CommaLocale() {
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        previous_ = current ? current : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
            if (use(name)) {
                return;
            }
        }
        compile();
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // True when the C library now prints 0.5 as "0,500000".
    bool active() const { return active_; }
    const std::string& why() const { return why_; }

    static std::string printed(double value) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%f", value);
        return buffer;
    }

private:
    bool use(const char* name) {
        if (!std::setlocale(LC_NUMERIC, name)) {
            return false;
        }
        active_ = printed(0.5) == "0,500000";
        if (!active_) {
            std::setlocale(LC_NUMERIC, previous_.c_str());
        }
        return active_;
    }

    void compile() {
        const std::string name = "de_DE.UTF-8";
        ProcessResult made =
            runProcess("localedef -i de_DE -f UTF-8 " + shellQuote(dir_.file(name)) + " 2>&1");
        ::setenv("LOCPATH", dir_.path().c_str(), 1);
        if (!use(name.c_str())) {
            why_ = "no locale with a decimal comma: run scripts/install-deps (localedef said: " +
                   made.output + ")";
        }
        ::unsetenv("LOCPATH");
    }

    TempDir dir_;
    std::string previous_;
    bool active_ = false;
    std::string why_;
};
