#pragma once

#include <QString>
#include <functional>

#include "desktop/platform/dialog_result.h"

class QDialog;
class QPainter;
class QPrinter;
class QRect;
class QWidget;

// YesNoDefaultNo: Yes and No with No the default, for a question whose Yes may lose data.
// DiscardCancel: Cancel is the default and Escape's answer, so only a deliberate Discard
// throws anything away.
enum class MessageButtons { Ok, YesNo, YesNoCancel, YesNoDefaultNo, DiscardCancel };
enum class MessageIcon { None, Exclamation, Stop, Question, Information };

constexpr const char* kApplicationName = "Corvane Basketball Hoopsheet";

// A printout drawn page by page into the printer's painter; page 1 always exists.
class Printout {
public:
    virtual ~Printout() = default;
    // The print job's name.
    virtual QString title() const = 0;
    virtual bool hasPage(int page) const = 0;
    virtual void printPage(QPainter& painter, int page, const QRect& pageRect) = 0;
};

// The one place the program talks to the desktop. Dialogs, commands and printouts reach
// message boxes, file choosers, the help viewer and the printer only through this, so a
// whole workflow, nested modal dialogs included, can run in a test without a display.
class Platform {
public:
    virtual ~Platform() = default;

    // An empty caption means the application name.
    virtual DialogResult messageBox(QWidget* owner, const QString& text, const QString& caption,
                                    MessageButtons buttons, MessageIcon icon) = 0;
    // The same with detail shown beneath the text in smaller type: the reason a file
    // operation failed, under a message whose wording is fixed.
    virtual DialogResult detailedMessageBox(QWidget* owner, const QString& text,
                                            const QString& detail, const QString& caption,
                                            MessageButtons buttons, MessageIcon icon) = 0;

    // filter is a list of "description|pattern|" pairs, e.g. "Team Files (*.tem)|*.tem|".
    // Open mode requires an existing file; save mode replaces one without asking. The
    // default extension is added when the user types a name without one. Empty: cancelled.
    // A save may propose a file: a bare name in the chooser's folder, or a whole path.
    virtual QString openFileName(QWidget* owner, const QString& title, const QString& filter,
                                 const QString& defaultExtension) = 0;
    virtual QString saveFileName(QWidget* owner, const QString& title, const QString& filter,
                                 const QString& defaultExtension,
                                 const QString& proposed = QString()) = 0;

    // An existing folder the user picks, or makes in the chooser; empty: cancelled. Platforms
    // without a chooser cancel.
    virtual QString folderName(QWidget* owner, const QString& title) {
        (void)owner;
        (void)title;
        return {};
    }

    // Runs a prepared dialog modally and returns its result.
    virtual DialogResult execDialog(QDialog& dialog) = 0;

    // Opens the help file at one of its pages ("hshelp_game.html#setup"), or at its contents
    // page when page is empty.
    virtual void showHelp(QWidget* owner, const QString& helpFile, const QString& page) = 0;

    // The printer set-up dialog; false when cancelled.
    virtual bool printerSetup(QWidget* owner, QPrinter& printer) = 0;
    // Whether the printer has somewhere to send pages: a printer of the system, or the
    // file the set-up dialog chose.
    virtual bool hasPrinter(const QPrinter& printer) = 0;
    // Sends every page of the printout to the printer, without a print dialog; on failure
    // error says why. Commands print through printing::printNow, which tells the user.
    virtual bool print(QPrinter& printer, Printout& printout, QString& error) = 0;
};

// The program's platform; tests install a scripted one.
Platform& platform();
void setPlatform(Platform* platform);
