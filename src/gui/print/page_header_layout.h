#pragma once

#include <string>

// What the header line of every printed page shares: the print date at the right, the page
// number at the left.
struct PrintDate {
    int year = 0;  // four digits
    int month = 1;
    int day = 1;
};

namespace page_header {

// "%d/%d/%d": month, day, four-digit year.
std::string dateText(const PrintDate& date);
// "Page %d".
std::string pageText(int page);
// The date's left edge: 1.2 of its own width in from the page's right edge.
int dateX(int pageRight, int dateWidth);
// A left edge four average characters in: the text's width over its length, times four.
int indentX(int textWidth, int textLength);

}  // namespace page_header
