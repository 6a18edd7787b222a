#pragma once

#include <QFont>
#include <string>
#include <vector>

#include "gui/print/page_header_layout.h"
#include "gui/print/stat_page_layout.h"

class QPainter;
class QRect;
class Stat;

// One page of the printed statistics: the page header on every page, the title and the
// column headers on the first row of pages, the records and the list of game files.
namespace stat_page {

struct Fonts {
    QFont header;
    QFont table;
    QFont title;
};

// How the table falls onto pages of this size on the painter's device.
struct Plan {
    Fonts fonts;
    Measures measures;
    std::vector<std::string> fileLines;
    int columnPages = 1;
    int rowPages = 1;

    int pageCount() const { return columnPages * rowPages; }
};
Plan planFor(QPainter& painter, const QRect& pageRect, const Stat& stat);

struct PageView {
    const Stat& stat;
    int pageNumber = 1;
    PrintDate date;
};

// Draws page pageNumber of the plan into pageRect, the printable area, in device units.
void render(QPainter& painter, const QRect& pageRect, const Plan& plan, const PageView& view);

}  // namespace stat_page
