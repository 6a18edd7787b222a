#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// The small files of "Label : number" lines the program keeps beside its settings file (the
// clock's lengths, the scoring screen's place): one line a figure, CR LF.
namespace labelled_lines {

struct Figure {
    std::string_view label;  // as written, padding included; read with blanks trimmed
    int low;
    int high;
};

// Calls take(index, value) for every line whose trimmed label is that of figures[index] and
// whose value is a whole number from low to high; any other line is passed over.
void parse(std::string_view text, std::span<const Figure> figures,
           const std::function<void(std::size_t, int)>& take);
// The lines of the figures, each label, separator and valueOf(its index).
std::string format(std::span<const Figure> figures, std::string_view separator,
                   const std::function<int(std::size_t)>& valueOf);

// The text of the file at path, or false when it is missing, unreadable or over maxBytes.
bool read(const std::string& path, std::size_t maxBytes, const char* kind, std::string& text);
// Writes text to path atomically; false with a reason when it cannot.
bool write(const std::string& path, const std::string& text, std::string& error);

}  // namespace labelled_lines
