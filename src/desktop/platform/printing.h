#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include "desktop/platform/platform.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

// Printing a printout: on the shared printer at once, or, on a machine without a printer,
// into a PDF file the user names.
namespace printing {

// Printouts are drawn in units of 1/300 inch on every printer and PDF, so their measures
// mean the same on each.
constexpr int kResolution = 300;

enum class Paper { Letter, A4 };
// The paper with quarter-inch margins, as a printer leaves them.
QPageLayout paperLayout(Paper paper);
// The printer's paper and orientation with quarter-inch margins.
QPageLayout paperLayout(const QPrinter& printer);

// Draws page 1 and then each page the printout says exists on a printer or PDF writer the
// painter is open on; the page rectangle is the device's printable area. Returns the pages.
int printPages(QPainter& painter, QPagedPaintDevice& device, Printout& printout);
// Every page of the printout as a PDF document laid out on the page; pages, when given,
// gets the number of pages.
QByteArray pdfDocument(Printout& printout, const QPageLayout& layout, int* pages = nullptr);

// The path with ".pdf" added unless it ends in it (in any letter case).
QString withPdfSuffix(const QString& path);

// The printout as the user knows it: a game by its file name, not its whole path. It names
// the print job and the PDF document, and the printout in messages.
QString shownTitle(const Printout& printout);
// The PDF file proposed for the pages: named after the printout, beside the game a box score
// comes from; a printout titled without a folder gets a bare name.
QString proposedPdfName(const Printout& printout);

// Prints the printout at once, without a print dialog. With no printer at all it says so
// and offers to save the pages as a PDF file instead; a failure is shown. True when the
// pages were printed or saved.
bool printNow(QWidget* owner, QPrinter& printer, Printout& printout);

}  // namespace printing
