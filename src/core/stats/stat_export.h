#pragma once

#include <string>

class Stat;

// The comma-separated export of a Stat: a header line, then one line per record in the
// current order, the totals line last. Lines end in CR LF; the last line has no line end.
namespace stat_export {

// What to do with the export file; the caller decides, asking the user when it exists.
enum class Mode {
    Create,     // a new file; refused when the file exists
    Append,     // after the old content and a line end; a missing file is created
    Overwrite,  // replaces the file
};

// The path the user chose, with ".txt" added when its file name has no "." at all.
std::string withTextExtension(const std::string& path);

// The file's text, in Windows-1252 like the program's other files.
std::string text(const Stat& stat);

// Writes the export; the old file is replaced only once the new content is complete, so a
// failed write leaves it as it was. On failure error says why.
bool write(const Stat& stat, const std::string& path, Mode mode, std::string& error);

// What the user is told when write fails: that nothing was exported, and why.
std::string failureText(const std::string& error);

}  // namespace stat_export
