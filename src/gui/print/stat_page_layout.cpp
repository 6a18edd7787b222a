#include "gui/print/stat_page_layout.h"

#include <algorithm>
#include <cmath>

#include "core/records/text_codec.h"

namespace stat_page {
namespace {

constexpr int kHeaderHeight = 37;
constexpr int kTableWidthDivisor = 100;
constexpr double kTitleScale = 1.5;
constexpr double kColumnScale = 3.4;
constexpr int kTitleLines = 5;  // the room above the table: five "W" heights
constexpr int kPathsPerLine = 3;
const std::string kSeparator = ", ";
// The table font may come down to this share of its designed height to fit across.
constexpr double kFittingShare = 0.9;

// The longest start of text, at least one character, that fits room.
std::string fittingStart(const std::string& text, const TextWidth& width, int room) {
    int low = 1;
    int high = text_codec::characterCount(text);
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (width(text_codec::cutToCharacters(text, mid)) <= room) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return text_codec::cutToCharacters(text, low);
}

}  // namespace

Tools toolsFor(int pageWidth, int deviceTextHeight) {
    return {kHeaderHeight, pageWidth / kTableWidthDivisor,
            static_cast<int>(kTitleScale * deviceTextHeight)};
}

int fittingTableHeight(int pageWidth, int designed, const std::function<int(int)>& wWidth,
                       int extraColumns) {
    const auto fits = [&](int height) {
        return Geometry({pageWidth, 0, wWidth(height), 0, 0, extraColumns}).columnPages() == 1;
    };
    if (fits(designed)) {
        return designed;
    }
    const int lowest = static_cast<int>(std::ceil(kFittingShare * designed));
    for (int height = designed - 1; height >= lowest && height > 0; --height) {
        if (fits(height)) {
            return height;
        }
    }
    return designed;
}

const std::vector<Group>& groups() {
    static const std::vector<Group> all{
        {"GENERAL", 1, 4},   {"SHOOTING", 5, 12}, {"ASSISTS", 17, 2},    {"FOULS", 19, 4},
        {"REBOUNDS", 23, 3}, {"STEALS", 26, 2},   {"BLCK SHOTS", 28, 2}, {"TURNOVERS", 30, 2},
    };
    return all;
}

bool isGroupBoundary(int column) {
    return std::any_of(groups().begin(), groups().end(),
                       [column](const Group& g) { return g.last() == column; });
}

Geometry::Geometry(const Measures& measures) : m_(measures) {}

int Geometry::columnWidth() const {
    return static_cast<int>(kColumnScale * m_.cw);
}

int Geometry::column(int k) const {
    return (k - 1) * columnWidth() + nameRight() + Geometry::kColumnGap;
}

int Geometry::lineX(int boundary) const {
    return nameRight() + boundary * columnWidth();
}

int Geometry::shiftX(int pageColumn) const {
    return m_.cw - m_.pageWidth * (pageColumn - 1);
}

int Geometry::columnPages() const {
    if (m_.pageWidth <= 0) {
        return 1;
    }
    int pages = 1;
    while (m_.pageWidth < shiftX(pages) + tableRight()) {
        ++pages;
    }
    return pages;
}

int Geometry::top() const {
    return titleTop() + std::max(m_.ch, m_.titleHeight) + m_.ch / 3;
}

int Geometry::rowLine(int i) const {
    return 2 * m_.ch + top() + m_.ch / 3 + i * rowStep();
}

Band Geometry::filesHeading(int records) const {
    const int y = rowLine(records) + m_.ch;
    return {y, y + m_.ch};
}

Band Geometry::fileLine(int records, int line) const {
    const int y = filesHeading(records).top + (line + 1) * m_.ch;
    return {y, y + m_.ch};
}

int Geometry::rowShift() const {
    return std::max(1, m_.pageHeight - kTitleLines * m_.ch);
}

int Geometry::pageRowOf(const Band& band) const {
    const int below = band.bottom - m_.pageHeight;
    return below <= 0 ? 1 : 1 + (below + rowShift() - 1) / rowShift();
}

int Geometry::rowPages(int records, int lines) const {
    return pageRowOf(lines > 0 ? fileLine(records, lines - 1) : filesHeading(records));
}

PagePosition pagePosition(int page, int columnPages) {
    const int index = std::max(0, page - 1);
    const int across = std::max(1, columnPages);
    return {index % across + 1, index / across + 1};
}

std::vector<std::string> fileLines(const std::vector<std::string>& paths, const TextWidth& width,
                                   int firstRoom, int room) {
    std::vector<std::string> lines;
    std::string line;
    int onLine = 0;
    const auto endLine = [&] {
        lines.push_back(line);
        line.clear();
        onLine = 0;
    };
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::string piece = paths[i] + (i + 1 < paths.size() ? kSeparator : std::string());
        if (onLine == kPathsPerLine) {
            endLine();
        }
        const auto lineRoom = [&] { return lines.empty() ? firstRoom : room; };
        if (!line.empty() && width(line + piece) > lineRoom()) {
            endLine();
        }
        while (line.empty() && width(piece) > lineRoom() && text_codec::characterCount(piece) > 1) {
            const std::string start = fittingStart(piece, width, lineRoom());
            line = start;
            endLine();
            piece.erase(0, start.size());
        }
        line += piece;
        ++onLine;
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace stat_page
