#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "desktop/platform/platform.h"

// A platform for tests: every answer comes from a queue filled in advance, and every
// message and request is recorded. A dialog handler receives the prepared dialog, may click
// its controls (which may open nested dialogs, answered by the next handlers) and returns
// the dialog's result; a handler that closes the dialog with done() may return -1 to
// report the result the dialog chose.
class ScriptedPlatform : public Platform {
public:
    struct Message {
        QString text;
        QString caption;
        MessageButtons buttons;
        MessageIcon icon;
        QString detail;
        QPointer<QWidget> owner;
    };
    using DialogHandler = std::function<int(QDialog&)>;

    // Queues: each call takes the front; an empty queue answers OK / cancel / Cancel.
    std::deque<int> messageAnswers;
    std::deque<QString> fileAnswers;
    std::deque<DialogHandler> dialogHandlers;
    std::deque<bool> printerSetupAnswers;
    // As on the desktop, a file chooser that closes hands the focus to its owner's window.
    bool choosersActivateOwner = false;

    // What the program asked for.
    std::vector<Message> messages;
    QStringList fileRequests;   // the titles of the file choosers shown
    QStringList proposedFiles;  // the files the save choosers proposed (empty: none)
    QStringList dialogsRun;     // the object names of the dialogs run
    QStringList helpRequests;
    QStringList helpPages;  // the page of each request; empty for the contents
    int printerSetupsRun = 0;
    // Printing: whether the machine has a printer, and the error print() then meets (none
    // when empty).
    bool printerPresent = true;
    QString printError;
    QStringList printedTitles;
    // Where print() renders its pages, as a PDF; empty: pages are rendered to an image only.
    QString printToPdf;
    int printedPages = 0;

    DialogResult messageBox(QWidget* owner, const QString& text, const QString& caption,
                            MessageButtons buttons, MessageIcon icon) override;
    DialogResult detailedMessageBox(QWidget* owner, const QString& text, const QString& detail,
                                    const QString& caption, MessageButtons buttons,
                                    MessageIcon icon) override;
    QString openFileName(QWidget* owner, const QString& title, const QString& filter,
                         const QString& defaultExtension) override;
    QString saveFileName(QWidget* owner, const QString& title, const QString& filter,
                         const QString& defaultExtension,
                         const QString& proposed = QString()) override;
    DialogResult execDialog(QDialog& dialog) override;
    void showHelp(QWidget* owner, const QString& helpFile, const QString& page) override;
    bool printerSetup(QWidget* owner, QPrinter& printer) override;
    bool hasPrinter(const QPrinter& printer) override;
    bool print(QPrinter& printer, Printout& printout, QString& error) override;

    // The texts of all messages shown so far.
    QStringList messageTexts() const;
};
