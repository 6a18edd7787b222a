#include "core/records/state_directory.h"

namespace {

constexpr const char* kAppFolder = "/hoopsheet";
constexpr const char* kDefaultStateHome = "/.local/state";

bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

}  // namespace

std::string hoopsheetStateDirectory(const char* xdgStateHome, const char* home) {
    if (isAbsolute(xdgStateHome)) {
        return std::string(xdgStateHome) + kAppFolder;
    }
    if (isAbsolute(home)) {
        return std::string(home) + kDefaultStateHome + kAppFolder;
    }
    return {};
}
