#include "tool/print_output.h"

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/records/file_io.h"
#include "desktop/platform/printing.h"
#include "tool/tool_command.h"

namespace {

// Qt's notes about the desktop session (no runtime folder and the like) are not the
// tool's to report; its errors are one line each.
void dropQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "hoopsy-tool: %s\n", qPrintable(message));
    }
}

constexpr char kProgramName[] = "hoopsy-tool";

}  // namespace

GuiSession::GuiSession() : name_(kProgramName) {
    // An existing application is used as it is, and app_ stays empty.
    if (QGuiApplication::instance()) {
        return;
    }
    // Installed before the application is made, so that notes from its start are filtered too.
    qInstallMessageHandler(dropQtNotes);
    // Qt reads this variable while the application is constructed, so it has to be set before
    // that; a platform the user chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt keeps using argc and argv while the application lives, so they are members. app_ is
    // declared after them and is therefore destroyed first.
    argv_ = {name_.data(), nullptr};
    app_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
}

// Defined here because deleting app_ needs the complete QGuiApplication type.
GuiSession::~GuiSession() = default;

CLI::App& printCommand(CLI::App& app) {
    const std::string name = "print";
    // The empty filter lists the registered subcommands rather than the parsed ones. Whichever
    // printout comes first creates "print" and the later ones find it, so their order doesn't
    // matter.
    for (CLI::App* existing : app.get_subcommands({})) {
        if (existing->get_name() == name) {
            return *existing;
        }
    }
    CLI::App* print =
        app.add_subcommand(name, "Print a box score, statistics or a shot chart as PDF");
    print->require_subcommand(1);
    return *print;
}

void addPrintOptions(CLI::App& command, PrintOptions& o) {
    command.add_option("--pdf", o.pdf, "the PDF file to write")->required();
    command.add_option("--paper", o.paper, "the paper: letter (default) or a4")
        ->check(CLI::IsMember({"letter", "a4"}));
    command.add_flag("--overwrite", o.overwrite, "replace the PDF file when it exists");
}

void checkPdfTarget(const PrintOptions& o) {
    std::error_code ec;
    if (std::filesystem::exists(o.pdf, ec) && !o.overwrite) {
        throw ToolError(o.pdf + " already exists; give --overwrite");
    }
}

void writePdf(Printout& printout, const PrintOptions& o) {
    using printing::Paper;
    const QByteArray pdf = printing::pdfDocument(
        printout, printing::paperLayout(o.paper == "a4" ? Paper::A4 : Paper::Letter));
    const std::vector<std::uint8_t> bytes(pdf.begin(), pdf.end());
    std::string error;
    if (!file_io::writeFileAtomically(o.pdf, bytes, error)) {
        throw ToolError(error);
    }
}
