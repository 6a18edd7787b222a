#pragma once

#include <CLI/CLI.hpp>
#include <array>
#include <memory>
#include <string>

class Printout;
class QGuiApplication;

// A GUI application while it lives: drawing text needs its fonts (offscreen it needs no
// display). A print command makes one before its printout, so that the printout and its
// fonts are gone before the application is.
class GuiSession {
public:
    GuiSession();
    ~GuiSession();
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

private:
    int argc_ = 1;
    std::string name_;
    std::array<char*, 2> argv_{};
    std::unique_ptr<QGuiApplication> app_;
};

// What every print command of hoopsy-tool shares: the PDF it writes and the paper.
struct PrintOptions {
    std::string pdf;
    std::string paper = "letter";
    bool overwrite = false;
};

// The "print" command that the printouts join as subcommands.
CLI::App& printCommand(CLI::App& app);
// Adds --pdf, --paper and --overwrite to a print subcommand.
void addPrintOptions(CLI::App& command, PrintOptions& options);
// Refuses an existing PDF unless --overwrite was given; called before any game is read.
void checkPdfTarget(const PrintOptions& options);
// Prints every page of the printout into the PDF, replacing the file only once the whole
// document is written; "-" is standard output. A GuiSession must be alive.
void writePdf(Printout& printout, const PrintOptions& options);
