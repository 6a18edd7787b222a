#pragma once

#include <string>

#include "core/setup/install_view.h"

class QWidget;

// The message boxes of the installer, the one way its dialog reaches the desktop; tests
// answer them from a script.
class SetupMessages {
public:
    virtual ~SetupMessages() = default;
    virtual bool askYesNo(QWidget* parent, const std::string& text, const std::string& caption) = 0;
    virtual void tell(QWidget* parent, const std::string& text, const std::string& caption,
                      MessageIcon icon) = 0;
};

// The desktop's message boxes.
class QtSetupMessages : public SetupMessages {
public:
    bool askYesNo(QWidget* parent, const std::string& text, const std::string& caption) override;
    void tell(QWidget* parent, const std::string& text, const std::string& caption,
              MessageIcon icon) override;
};
