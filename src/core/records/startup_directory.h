#pragma once

#include <string>

// The directory that was current when the program started, captured once before anything
// can change the current directory. The settings and sound files live there.
class StartupDirectory {
public:
    void capture();
    void set(std::string path) { path_ = std::move(path); }
    const std::string& path() const { return path_; }
    // path/name, or name alone when nothing was captured.
    std::string file(const std::string& name) const;

private:
    std::string path_;
};
