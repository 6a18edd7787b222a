#include "desktop/platform/printing.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRect>
#include <vector>

#include "core/records/file_io.h"
#include "desktop/platform/record_text.h"

namespace printing {
namespace {

constexpr double kMarginInches = 0.25;
const QString kPdfSuffix = QStringLiteral(".pdf");

QPageLayout withMargins(const QPageSize& size, QPageLayout::Orientation orientation) {
    const QMarginsF margins(kMarginInches, kMarginInches, kMarginInches, kMarginInches);
    return QPageLayout(size, orientation, margins, QPageLayout::Inch);
}

void exclaim(QWidget* owner, const QString& text) {
    platform().messageBox(owner, text, QString(), MessageButtons::Ok, MessageIcon::Exclamation);
}

bool saveAsPdf(QWidget* owner, QPrinter& printer, Printout& printout) {
    const int answer = platform().messageBox(
        owner,
        QCoreApplication::translate("Printing",
                                    "There is no printer to print \"%1\" on.\n"
                                    "Save the pages as a PDF file instead?")
            .arg(shownTitle(printout)),
        QString(), MessageButtons::YesNo, MessageIcon::Question);
    if (answer != dialog_result::kYes) {
        return false;
    }
    const QString chosen =
        platform().saveFileName(owner, QCoreApplication::translate("Printing", "Save Pages As PDF"),
                                QCoreApplication::translate("Printing", "PDF Files (*.pdf)|*.pdf|"),
                                QStringLiteral("pdf"), proposedPdfName(printout));
    if (chosen.isEmpty()) {
        return false;
    }
    const QString path = withPdfSuffix(chosen);
    const QByteArray pdf = pdfDocument(printout, paperLayout(printer));
    std::string error;
    if (!file_io::writeFileAtomically(fromQt(path),
                                      std::vector<std::uint8_t>(pdf.begin(), pdf.end()), error)) {
        exclaim(owner, QCoreApplication::translate("Printing", "Cannot save the pages as %1.\n%2")
                           .arg(path, toQt(error)));
        return false;
    }
    return true;
}

}  // namespace

QPageLayout paperLayout(Paper paper) {
    return withMargins(QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter),
                       QPageLayout::Portrait);
}

QPageLayout paperLayout(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    return withMargins(layout.pageSize(), layout.orientation());
}

int printPages(QPainter& painter, QPagedPaintDevice& device, Printout& printout) {
    const QRect pageRect(QPoint(0, 0),
                         device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    int page = 1;
    for (; page == 1 || printout.hasPage(page); ++page) {
        if (page > 1) {
            device.newPage();
        }
        printout.printPage(painter, page, pageRect);
    }
    return page - 1;
}

QByteArray pdfDocument(Printout& printout, const QPageLayout& layout, int* pages) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kResolution);
        pdf.setPageLayout(layout);
        pdf.setTitle(shownTitle(printout));
        pdf.setCreator(QString::fromLatin1(kApplicationName));
        QPainter painter(&pdf);
        const int printed = printPages(painter, pdf, printout);
        if (pages) {
            *pages = printed;
        }
    }
    return buffer.data();
}

QString withPdfSuffix(const QString& path) {
    return path.endsWith(kPdfSuffix, Qt::CaseInsensitive) ? path : path + kPdfSuffix;
}

QString shownTitle(const Printout& printout) {
    return QFileInfo(printout.title()).fileName();
}

QString proposedPdfName(const Printout& printout) {
    const QString title = printout.title();
    const QFileInfo info(title);
    const QString name = info.completeBaseName() + kPdfSuffix;
    return title.contains(QLatin1Char('/')) ? QDir(info.path()).filePath(name) : name;
}

bool printNow(QWidget* owner, QPrinter& printer, Printout& printout) {
    if (!platform().hasPrinter(printer)) {
        return saveAsPdf(owner, printer, printout);
    }
    QString error;
    if (platform().print(printer, printout, error)) {
        return true;
    }
    exclaim(owner, QCoreApplication::translate("Printing", "\"%1\" could not be printed.\n%2")
                       .arg(shownTitle(printout), error));
    return false;
}

}  // namespace printing
