#pragma once

#include <CLI/CLI.hpp>
#include <string>

class Printout;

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
// document is written.
void writePdf(Printout& printout, const PrintOptions& options);
