#pragma once

#include <QPointer>
#include <QStringList>

#include "desktop/platform/platform.h"

class HelpViewer;

// "Team Files (*.tem)|*.tem|" to the name filters of a Qt file dialog, one per pair; a
// description that does not already name its patterns gets them appended in parentheses.
QStringList convertFileFilter(const QString& filter);

// The help file asked for ("hshelp.hlp") to the HTML contents page that serves it.
QString helpContentsFile(const QString& helpFile);

// The platform of the running program, on Qt Widgets.
class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    DialogResult messageBox(QWidget* owner, const QString& text, const QString& caption,
                            MessageButtons buttons, MessageIcon icon) override;
    DialogResult detailedMessageBox(QWidget* owner, const QString& text, const QString& detail,
                                    const QString& caption, MessageButtons buttons,
                                    MessageIcon icon) override;
    QString folderName(QWidget* owner, const QString& title) override;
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

private:
    QString chooseFile(QWidget* owner, const QString& title, const QString& filter,
                       const QString& defaultExtension, bool save,
                       const QString& proposed = QString());

    // One help window for the run, reused by every Help command and button.
    QPointer<HelpViewer> help_;
    // Where the next file chooser opens: the folder the last one was left in, at first the
    // start-up folder. Kept here rather than trusted to Qt, whose memory a desktop's native
    // dialog never updates.
    QString chooserFolder_;
};
