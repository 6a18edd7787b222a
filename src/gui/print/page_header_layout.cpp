#include "gui/print/page_header_layout.h"

namespace page_header {
namespace {
constexpr double kDateWidths = 1.2;
constexpr int kIndentCharacters = 4;
}  // namespace

std::string dateText(const PrintDate& date) {
    return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
           std::to_string(date.year);
}

std::string pageText(int page) {
    return "Page " + std::to_string(page);
}

int dateX(int pageRight, int dateWidth) {
    return pageRight - static_cast<int>(kDateWidths * dateWidth);
}

int indentX(int textWidth, int textLength) {
    return textLength > 0 ? kIndentCharacters * (textWidth / textLength) : 0;
}

}  // namespace page_header
