#pragma once

class QString;
class QWidget;

// The help every Help command and Help button asks for; the help viewer serves it with our
// HTML help, whose contents page is hshelp.html.
constexpr const char* kHelpFileName = "hshelp.hlp";

// Opens the help at its contents page.
void showHelpContents(QWidget* owner);

// Gives a window its help page (one of help_page), which F1 in it opens.
void setHelpPage(QWidget& window, const char* page);
// The help page of the widget's window, or of the window that owns that one; empty when none
// of them has one.
QString helpPageOf(const QWidget* widget);
// Opens the help at the page of the widget's window, or at the contents page.
void showHelpFor(QWidget* widget);
