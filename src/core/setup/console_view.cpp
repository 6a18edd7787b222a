#include "core/setup/console_view.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "core/setup/disk_writer.h"
#include "core/setup/installer.h"
#include "core/setup/progress_display.h"
#include "core/setup/setup_start.h"

bool ConsoleView::askYesNo(const std::string& text, const std::string& caption) {
    err_ << caption << ": " << text << (answerYes_ ? " yes" : " no (--yes answers yes)") << "\n";
    return answerYes_;
}

void ConsoleView::tell(const std::string& text, const std::string& caption, MessageIcon icon) {
    (icon == MessageIcon::kInformation ? out_ : err_) << caption << ": " << text << "\n";
}

void ConsoleView::showProgress(std::uint64_t copied, std::uint64_t total, const std::string& name) {
    out_ << (name.empty() ? std::string("-") : name) << "  " << byteCountText(copied, total) << "  "
         << percentText(copied, total) << "\n";
    out_.flush();
}

int consoleInstall(const std::string& source, const std::string& target, bool answerYes,
                   std::ostream& out, std::ostream& err) {
    const char* home = std::getenv("HOME");
    std::error_code ec;
    const std::string here = std::filesystem::current_path(ec).string();
    DiskWriter disk;
    ConsoleView view(out, err, answerYes);
    InstallPlan plan = planInstall(
        disk, source, resolvePath(target, here, home), readSetupIni(disk, source),
        menuLocations(std::getenv("XDG_DATA_HOME"), std::getenv("XDG_CONFIG_HOME"), home));
    return runInstall(plan, disk, view) == InstallOutcome::kFinished ? EXIT_SUCCESS : EXIT_FAILURE;
}
