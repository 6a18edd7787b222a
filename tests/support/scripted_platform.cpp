#include "support/scripted_platform.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

namespace {

template <typename T>
T takeFront(std::deque<T>& queue, T fallback) {
    if (queue.empty()) {
        return fallback;
    }
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

int defaultAnswer(MessageButtons buttons) {
    return buttons == MessageButtons::Ok      ? dialog_result::kOk
           : buttons == MessageButtons::YesNo ? dialog_result::kNo
                                              : dialog_result::kCancel;
}

constexpr int kImageWidth = 850;
constexpr int kImageHeight = 1100;

}  // namespace

int ScriptedPlatform::messageBox(QWidget*, const QString& text, const QString& caption,
                                 MessageButtons buttons, MessageIcon icon) {
    messages.push_back(
        {text, caption.isEmpty() ? QString(kApplicationName) : caption, buttons, icon});
    return takeFront(messageAnswers, defaultAnswer(buttons));
}

QString ScriptedPlatform::openFileName(QWidget*, const QString& title, const QString&,
                                       const QString&) {
    fileRequests << title;
    return takeFront(fileAnswers, QString());
}

QString ScriptedPlatform::saveFileName(QWidget*, const QString& title, const QString&,
                                       const QString&) {
    fileRequests << title;
    return takeFront(fileAnswers, QString());
}

int ScriptedPlatform::execDialog(QDialog& dialog) {
    dialogsRun << dialog.objectName();
    DialogHandler handler = takeFront(dialogHandlers, DialogHandler());
    if (!handler) {
        return dialog_result::kCancel;
    }
    dialog.setResult(0);
    int result = handler(dialog);
    return result == -1 ? dialog.result() : result;
}

void ScriptedPlatform::showHelp(QWidget*, const QString& helpFile) {
    helpRequests << helpFile;
}

bool ScriptedPlatform::printerSetup(QWidget*, QPrinter&) {
    return takeFront(printerSetupAnswers, true);
}

bool ScriptedPlatform::print(QWidget*, QPrinter&, Printout& printout) {
    printedTitles << printout.title();
    std::unique_ptr<QPdfWriter> pdf;
    QImage image;
    std::unique_ptr<QPainter> painter;
    if (!printToPdf.isEmpty()) {
        pdf = std::make_unique<QPdfWriter>(printToPdf);
        pdf->setPageSize(QPageSize(QPageSize::Letter));
        pdf->setResolution(300);
        painter = std::make_unique<QPainter>(pdf.get());
    } else {
        image = QImage(kImageWidth, kImageHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
    }
    QRect pageRect =
        pdf ? QRect(QPoint(0, 0), pdf->pageLayout().paintRectPixels(pdf->resolution()).size())
            : image.rect();
    for (int page = 1; page == 1 || printout.hasPage(page); ++page) {
        if (page > 1 && pdf) {
            pdf->newPage();
        }
        printout.printPage(*painter, page, pageRect);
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
