#pragma once

#include <cstdint>
#include <string>

enum class MessageIcon { kExclamation, kInformation };

// What the installer shows while it works: the dialog, the console of a scripted install, or
// a test's script.
class InstallView {
public:
    virtual ~InstallView() = default;
    // A question with Yes and No; true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& caption) = 0;
    virtual void tell(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
    // name is the file just installed, empty before the first.
    virtual void showProgress(std::uint64_t copied, std::uint64_t total,
                              const std::string& name) = 0;
};
