#include "support/scripted_platform.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include "desktop/platform/printing.h"

namespace {

// Each queued answer serves one call. The value is moved out before pop_front() destroys its
// element.
template <typename T>
T takeFront(std::deque<T>& queue, T fallback) {
    if (queue.empty()) {
        return fallback;
    }
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

DialogResult defaultAnswer(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return dialog_result::kOk;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoDefaultNo:
            return dialog_result::kNo;
        case MessageButtons::YesNoCancel:
        case MessageButtons::DiscardCancel:
            break;
    }
    return dialog_result::kCancel;
}

constexpr int kImageWidth = 850;
constexpr int kImageHeight = 1100;

}  // namespace

DialogResult ScriptedPlatform::messageBox(QWidget* owner, const QString& text,
                                          const QString& caption, MessageButtons buttons,
                                          MessageIcon icon) {
    return detailedMessageBox(owner, text, QString(), caption, buttons, icon);
}

DialogResult ScriptedPlatform::detailedMessageBox(QWidget* owner, const QString& text,
                                                  const QString& detail, const QString& caption,
                                                  MessageButtons buttons, MessageIcon icon) {
    messages.push_back({text, caption.isEmpty() ? QString(kApplicationName) : caption, buttons,
                        icon, detail, owner});
    return static_cast<DialogResult>(takeFront(messageAnswers, int{defaultAnswer(buttons)}));
}

QString ScriptedPlatform::openFileName(QWidget* owner, const QString& title, const QString&,
                                       const QString&) {
    fileRequests << title;
    // The focus moves before the name is returned, so the caller already meets the focus change
    // when it handles the answer.
    if (choosersActivateOwner && owner) {
        owner->window()->activateWindow();
    }
    return takeFront(fileAnswers, QString());
}

QString ScriptedPlatform::saveFileName(QWidget* owner, const QString& title, const QString&,
                                       const QString&, const QString& proposed) {
    fileRequests << title;
    // One entry per save chooser, even when empty. The titles also include open choosers, so the
    // two lists' indexes differ once a test uses both.
    proposedFiles << proposed;
    if (choosersActivateOwner && owner) {
        owner->window()->activateWindow();
    }
    return takeFront(fileAnswers, QString());
}

DialogResult ScriptedPlatform::execDialog(QDialog& dialog) {
    dialogsRun << dialog.objectName();
    DialogHandler handler = takeFront(dialogHandlers, DialogHandler());
    if (!handler) {
        return dialog_result::kCancel;
    }
    dialog.setResult(0);
    int result = handler(dialog);
    return static_cast<DialogResult>(result == -1 ? dialog.result() : result);
}

void ScriptedPlatform::showHelp(QWidget*, const QString& helpFile, const QString& page) {
    helpRequests << helpFile;
    helpPages << page;
}

bool ScriptedPlatform::printerSetup(QWidget*, QPrinter&) {
    ++printerSetupsRun;
    return takeFront(printerSetupAnswers, true);
}

bool ScriptedPlatform::hasPrinter(const QPrinter&) {
    return printerPresent;
}

bool ScriptedPlatform::print(QPrinter&, Printout& printout, QString& error) {
    printedTitles << printout.title();
    // A failing print still records its title but renders nothing and leaves the page count alone.
    if (!printError.isEmpty()) {
        error = printError;
        return false;
    }
    if (!printToPdf.isEmpty()) {
        QFile file(printToPdf);
        file.open(QIODevice::WriteOnly);
        int pages = 0;
        file.write(printing::pdfDocument(printout, printing::paperLayout(printing::Paper::Letter),
                                         &pages));
        printedPages += pages;
        return true;
    }
    QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Page 1 is printed without asking hasPage(). If that holds up to page 3, pages 1, 2 and 3 are
    // drawn over one another on the same image and the count grows by 3.
    for (int page = 1; page == 1 || printout.hasPage(page); ++page) {
        printout.printPage(painter, page, image.rect());
        ++printedPages;
    }
    return true;
}

QStringList ScriptedPlatform::messageTexts() const {
    QStringList texts;
    for (const Message& m : messages) {
        texts << m.text;
    }
    return texts;
}
