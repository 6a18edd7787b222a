#include "core/records/startup_directory.h"

#include <filesystem>
#include <system_error>

void StartupDirectory::capture() {
    std::error_code ec;
    auto current = std::filesystem::current_path(ec);
    path_ = ec ? std::string() : current.string();
}

std::string StartupDirectory::file(const std::string& name) const {
    return path_.empty() ? name : (std::filesystem::path(path_) / name).string();
}
