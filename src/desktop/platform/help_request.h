#pragma once

class QWidget;

// The help every Help command and Help button asks for; the help viewer serves it with our
// HTML help, whose contents page is hshelp.html.
constexpr const char* kHelpFileName = "hshelp.hlp";

// Opens the help at its contents page.
void showHelpContents(QWidget* owner);
