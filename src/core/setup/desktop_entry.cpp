#include "core/setup/desktop_entry.h"

namespace {

constexpr std::string_view kReservedInExec = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

void addKey(std::string& text, std::string_view key, std::string_view value) {
    text.append(key).append("=").append(value).append("\n");
}

}  // namespace

std::string escapeDesktopString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case ' ':
                out += i == 0 ? "\\s" : " ";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string quoteExecArgument(std::string_view argument) {
    const bool quoted =
        argument.empty() || argument.find_first_of(kReservedInExec) != std::string_view::npos;
    std::string out = quoted ? "\"" : "";
    for (char c : argument) {
        if (quoted && kEscapedInQuotes.find(c) != std::string_view::npos) {
            out += '\\';
        }
        out += c;
        if (c == '%') {
            out += '%';
        }
    }
    return quoted ? out + "\"" : out;
}

std::string execValue(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) {
            line += ' ';
        }
        line += quoteExecArgument(argument);
    }
    return escapeDesktopString(line);
}

std::string DesktopEntry::text() const {
    std::string text = "[Desktop Entry]\n";
    addKey(text, "Type", "Application");
    addKey(text, "Version", "1.0");
    addKey(text, "Name", escapeDesktopString(name));
    if (!comment.empty()) {
        addKey(text, "Comment", escapeDesktopString(comment));
    }
    addKey(text, "Exec", execValue(command));
    if (!workingDirectory.empty()) {
        addKey(text, "Path", escapeDesktopString(workingDirectory));
    }
    if (!icon.empty()) {
        addKey(text, "Icon", escapeDesktopString(icon));
    }
    addKey(text, "Terminal", "false");
    return text;
}

std::string directoryEntryText(std::string_view name, std::string_view icon) {
    std::string text = "[Desktop Entry]\n";
    addKey(text, "Type", "Directory");
    addKey(text, "Version", "1.0");
    addKey(text, "Name", escapeDesktopString(name));
    if (!icon.empty()) {
        addKey(text, "Icon", escapeDesktopString(icon));
    }
    return text;
}
