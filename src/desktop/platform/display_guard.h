#pragma once

#include <string>

// Stands guard while a program constructs its QApplication. Without a display Qt ends the
// process with an abort after four lines about platform plugins; under the guard it prints
// one line instead ("<program> needs a display and could not open one; <hint>") and exits
// with 1. Qt's other messages of the construction are held back and passed on when the
// construction has succeeded.
class DisplayGuard {
public:
    // hint tells what works without a display; it may be empty.
    DisplayGuard(std::string program, std::string hint);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // The application stands: gives back the earlier message handler and passes the held
    // messages on to it. The destructor does the same when it was not called.
    void done();

    // The line printed when no display could be opened.
    static std::string noDisplayLine(const std::string& program, const std::string& hint);
};
