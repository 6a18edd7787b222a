#include "core/setup/setup_start.h"

#include <filesystem>

#include "core/setup/install_writer.h"
#include "core/setup/szdd_expander.h"

namespace fs = std::filesystem;

namespace {

std::string withoutTrailingSlash(fs::path path) {
    path = path.lexically_normal();
    std::string text = path.string();
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::string programFolder() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec).string() : self.parent_path().string();
}

std::string defaultDestination(const char* home) {
    return (fs::path(home != nullptr ? home : "/") / kDefaultDestinationName).string();
}

std::string resolvePath(const std::string& text, const std::string& base, const char* home) {
    if (text.empty()) {
        return text;
    }
    fs::path path = text;
    if (home != nullptr && (text == "~" || text.rfind("~/", 0) == 0)) {
        path = fs::path(home) / text.substr(text.size() > 1 ? 2 : 1);
    } else if (path.is_relative()) {
        path = fs::path(base) / path;
    }
    return withoutTrailingSlash(path);
}

SetupIni readSetupIni(InstallWriter& writer, const std::string& folder) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!writer.readFile((fs::path(folder) / kSetupIniName).string(), bytes, error)) {
        return {};
    }
    return parseSetupIni(std::string(bytes.begin(), bytes.end()));
}

std::uint64_t distributionTotal(InstallWriter& writer, const std::string& folder,
                                const std::vector<InstallEntry>& table) {
    std::uint64_t total = 0;
    for (const InstallEntry& entry : table) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        if (!writer.readFile((fs::path(folder) / entry.sourceName()).string(), bytes, error)) {
            continue;
        }
        total += entry.compressed ? szddExpandedLength(bytes).value_or(0) : bytes.size();
    }
    return total;
}

InstallPlan planInstall(InstallWriter& writer, const std::string& source,
                        const std::string& destination, const SetupIni& ini,
                        const MenuLocations& menu) {
    InstallPlan plan;
    plan.source = source;
    plan.destination = destination;
    plan.table = installTable();
    plan.totalBytes =
        ini.totalBytes ? *ini.totalBytes : distributionTotal(writer, source, plan.table);
    plan.storedSizes = ini.storedSizes;
    plan.menu = menu;
    plan.iconName = kIconName;
    return plan;
}
