#pragma once

#include <string>

#include "support/run_process.h"

// PDF files read back with poppler's tools.

// The text of one page (all pages when page is 0), laid out as on the page.
inline std::string pdfText(const std::string& path, int page = 0) {
    std::string range =
        page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : std::string();
    return runProcess("pdftotext -layout" + range + " " + shellQuote(path) + " -").output;
}

// A field of pdfinfo's report, such as "Pages" or "Page size"; empty when missing.
inline std::string pdfInfo(const std::string& path, const std::string& field) {
    const std::string info = "\n" + runProcess("pdfinfo " + shellQuote(path)).output;
    const std::string key = "\n" + field + ":";
    const std::size_t at = info.find(key);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t start = info.find_first_not_of(' ', at + key.size());
    return info.substr(start, info.find('\n', start) - start);
}

inline int pdfPageCount(const std::string& path) {
    const std::string pages = pdfInfo(path, "Pages");
    return pages.empty() ? -1 : std::stoi(pages);
}
