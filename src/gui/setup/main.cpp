// setup: installs Basketball Hoopsheet from the folder it lies in. With --target it installs
// without the dialog, for scripted installations.
#include <CLI/CLI.hpp>
#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "core/setup/console_view.h"
#include "core/setup/disk_writer.h"
#include "core/setup/installer_texts.h"
#include "core/setup/setup_start.h"
#include "desktop/platform/display_guard.h"
#include "gui/setup/setup_dialog.h"
#include "gui/setup/setup_messages.h"

namespace {

constexpr const char* kWithoutDisplay = "setup --target DIR installs without one";

int runDialog(int argc, char** argv, const std::string& source) {
    DisplayGuard guard("setup", kWithoutDisplay);
    QApplication app(argc, argv);
    guard.done();
    QApplication::setApplicationName(installer_text::kApplicationName);
    const char* home = std::getenv("HOME");
    DiskWriter disk;
    QtSetupMessages messages;
    SetupDialogStart start{
        source, defaultDestination(home), home != nullptr ? home : "/", readSetupIni(disk, source),
        menuLocations(std::getenv("XDG_DATA_HOME"), std::getenv("XDG_CONFIG_HOME"), home)};
    SetupDialog dialog(disk, messages, std::move(start));
    return dialog.exec() == QDialog::Accepted ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Installs Basketball Hoopsheet from the distribution folder that holds setup."};
    std::string target;
    bool yes = false;
    auto* targetOption =
        cli.add_option("--target", target, "Install into DIR without the dialog")->type_name("DIR");
    cli.add_flag("--yes", yes, "Continue when the destination exists already")->needs(targetOption);
    cli.set_version_flag("--version", std::string("setup ") + HOOPSY_VERSION);
    CLI11_PARSE(cli, argc, argv);
    const std::string source = programFolder();
    if (!target.empty()) {
        return consoleInstall(source, target, yes, std::cout, std::cerr);
    }
    return runDialog(argc, argv, source);
}
