#pragma once

#include <iosfwd>

#include "core/setup/install_view.h"

// The view of an installation run from the command line: a progress line per file on out,
// messages on err, and every question answered by the --yes flag.
class ConsoleView : public InstallView {
public:
    ConsoleView(std::ostream& out, std::ostream& err, bool answerYes)
        : out_(out), err_(err), answerYes_(answerYes) {}

    bool askYesNo(const std::string& text, const std::string& caption) override;
    void tell(const std::string& text, const std::string& caption, MessageIcon icon) override;
    void showProgress(std::uint64_t copied, std::uint64_t total, const std::string& name) override;

private:
    std::ostream& out_;
    std::ostream& err_;
    bool answerYes_;
};

// setup --target DIR [--yes]: installs from source into target; 0 only when every file was
// written.
int consoleInstall(const std::string& source, const std::string& target, bool answerYes,
                   std::ostream& out, std::ostream& err);
