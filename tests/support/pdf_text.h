#pragma once

#include <string>

#include "support/run_process.h"

// PDF files read back with poppler's tools. (Commands are built by appending: GCC 12 at -O3
// warns, wrongly, about a text literal added to a std::string.)

// The text of one page (all pages when page is 0), laid out as on the page.
inline std::string pdfText(const std::string& path, int page = 0) {
    std::string command = "pdftotext -layout";
    if (page > 0) {
        const std::string number = std::to_string(page);
        command += " -f ";
        command += number;
        command += " -l ";
        command += number;
    }
    command += ' ';
    command += shellQuote(path);
    command += " -";
    return runProcess(command).output;
}

// A field of pdfinfo's report, such as "Pages" or "Page size"; empty when missing.
inline std::string pdfInfo(const std::string& path, const std::string& field) {
    std::string command = "pdfinfo ";
    command += shellQuote(path);
    std::string info = "\n";
    info += runProcess(command).output;
    std::string key = "\n";
    key += field;
    key += ':';
    const std::size_t at = info.find(key);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t start = info.find_first_not_of(' ', at + key.size());
    return info.substr(start, info.find('\n', start) - start);
}

// The text with each line's words one space apart and no spaces at either end of a line, so
// that what stands side by side on the page can be looked for as plain text.
inline std::string squeezed(const std::string& text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            space = true;
            continue;
        }
        if (space && c != '\n' && !out.empty() && out.back() != '\n') {
            out += ' ';
        }
        space = false;
        out += c;
    }
    return out;
}

inline int pdfPageCount(const std::string& path) {
    const std::string pages = pdfInfo(path, "Pages");
    return pages.empty() ? -1 : std::stoi(pages);
}
