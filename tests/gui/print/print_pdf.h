#pragma once

#include <QFile>
#include <string>

#include "desktop/platform/printing.h"
#include "support/pdf_text.h"

// The page the printout tests print on: Letter with quarter-inch margins at 300 units an
// inch, which leaves 2400 x 3150 units to draw on.
inline constexpr int kPageWidth = 2400;
inline constexpr int kPageHeight = 3150;

// Prints every page of the printout into a PDF file.
inline void printToPdf(Printout& printout, const std::string& path,
                       printing::Paper paper = printing::Paper::Letter) {
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly);
    file.write(printing::pdfDocument(printout, printing::paperLayout(paper)));
}
