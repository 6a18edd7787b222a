#include "app/platform/platform.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <cassert>

namespace {
Platform* installed = nullptr;
}

Platform& platform() {
    assert(installed && "no platform installed");
    return *installed;
}

void setPlatform(Platform* p) {
    installed = p;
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

QPageLayout paperLayout(Paper paper) {
    constexpr double kMarginInches = 0.25;
    const QMarginsF margins(kMarginInches, kMarginInches, kMarginInches, kMarginInches);
    return QPageLayout(QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter),
                       QPageLayout::Portrait, margins, QPageLayout::Inch);
}

QByteArray pdfDocument(Printout& printout, const QPageLayout& layout) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kPrintResolution);
        pdf.setPageLayout(layout);
        pdf.setTitle(printout.title());
        pdf.setCreator(QString::fromLatin1(kApplicationName));
        QPainter painter(&pdf);
        printPages(painter, pdf, printout);
    }
    return buffer.data();
}
