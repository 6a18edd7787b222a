#include "core/setup/menu_entries.h"

#include <filesystem>

#include "core/setup/desktop_entry.h"
#include "core/setup/install_table.h"
#include "core/setup/install_writer.h"

namespace {

constexpr const char* kFolderName = "Corvane Software";
constexpr const char* kProgramItem = "Basketball Hoopsheet";
constexpr const char* kHelpItem = "Basketball Help";
constexpr const char* kProgramEntry = "corvane-basketball-hoopsheet.desktop";
constexpr const char* kHelpEntry = "corvane-basketball-help.desktop";
constexpr const char* kDirectoryEntry = "corvane-software.directory";
constexpr const char* kMergedMenu = "corvane-software.menu";
constexpr const char* kHelpOpener = "xdg-open";

std::string joinPath(const std::string& dir, const std::string& name) {
    return (std::filesystem::path(dir) / name).string();
}

std::string absoluteOr(const char* value, const std::string& fallback) {
    if (value != nullptr && std::filesystem::path(value).is_absolute()) {
        return value;
    }
    return fallback;
}

// GLib looks for the program of an Exec line before it turns %% into %, so a program whose
// path holds a % is started through env, which it finds.
std::vector<std::string> programCommand(const std::string& program) {
    if (program.find('%') != std::string::npos) {
        return {"env", program};
    }
    return {program};
}

std::string mergedMenuText() {
    return std::string(
               "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
               "<Menu>\n"
               "  <Name>Applications</Name>\n"
               "  <Menu>\n"
               "    <Name>") +
           kFolderName +
           "</Name>\n"
           "    <Directory>" +
           kDirectoryEntry +
           "</Directory>\n"
           "    <Include>\n"
           "      <Filename>" +
           kProgramEntry +
           "</Filename>\n"
           "      <Filename>" +
           kHelpEntry +
           "</Filename>\n"
           "    </Include>\n"
           "  </Menu>\n"
           "</Menu>\n";
}

}  // namespace

MenuLocations menuLocations(const char* dataHome, const char* configHome, const char* home) {
    const std::string homeDir = home != nullptr ? home : "";
    return {absoluteOr(dataHome, joinPath(homeDir, ".local/share")),
            absoluteOr(configHome, joinPath(homeDir, ".config"))};
}

std::vector<MenuFile> menuFiles(const MenuLocations& where, const std::string& destination,
                                const std::string& icon) {
    const std::string applications = joinPath(where.dataHome, "applications");
    DesktopEntry program{kProgramItem, "Score basketball games and keep team statistics",
                         programCommand(joinPath(destination, kProgramName)), destination, icon};
    DesktopEntry help{kHelpItem,
                      "The Basketball Hoopsheet help",
                      {kHelpOpener, joinPath(destination, kHelpContentsName)},
                      "",
                      "help-browser"};
    return {
        {joinPath(applications, kProgramEntry), program.text()},
        {joinPath(applications, kHelpEntry), help.text()},
        {joinPath(joinPath(where.dataHome, "desktop-directories"), kDirectoryEntry),
         directoryEntryText(kFolderName, icon.empty() ? "folder" : icon)},
        {joinPath(joinPath(where.configHome, "menus/applications-merged"), kMergedMenu),
         mergedMenuText()},
    };
}

bool writeMenuEntries(InstallWriter& writer, const std::vector<MenuFile>& files) {
    bool ok = true;
    for (const MenuFile& file : files) {
        std::string error;
        const std::string dir = std::filesystem::path(file.path).parent_path().string();
        ok = writer.makeDirectories(dir) &&
             writer.writeFile(file.path, {file.text.begin(), file.text.end()}, false, error) ==
                 WriteResult::kWritten &&
             ok;
    }
    return ok;
}
