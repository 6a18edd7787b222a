#pragma once

#include "desktop/platform/modal_dialog.h"

// Help > About: the program's name, version and where to find support.
class TMyAboutDialog : public ModalDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Hoopsheet 1.2a";
    static constexpr const char* kTitle =
        QT_TRANSLATE_NOOP("TMyAboutDialog", "Corvane Software's Basketball Hoopsheet");
    static constexpr const char* kVersion =
        QT_TRANSLATE_NOOP("TMyAboutDialog", "Version 1.2a,\nCopyright \u00a9 Corvane Software");
    static constexpr const char* kSupport = QT_TRANSLATE_NOOP(
        "TMyAboutDialog", "Additional information and customer support available via the WWW at:");
    static constexpr const char* kAddress = "http://www.corvane.example/hoopsheet";

    explicit TMyAboutDialog(QWidget* parent = nullptr);
};
