/*
 * Reads a whole stream into text and parses it into an ordered JSON tree. parse feeds the text to
 * RecordSax, which builds the tree as the library does but steps in where a number arrives as
 * floating point.
 */
#include "tool/json_input.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace json_input {
namespace {

using json = nlohmann::ordered_json;

constexpr std::size_t kReadBlock = 64 * 1024;

bool isWholeNumberLiteral(const std::string& literal) {
    std::string_view digits = literal;
    if (!digits.empty() && digits.front() == '-') {
        digits.remove_prefix(1);
    }
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// The library's own tree builder, except for whole numbers beyond 64 bits: the library makes
// them floating point, which loses the digits.
class RecordSax : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    // false turns off the builder's exceptions, so parse learns of errors from return values.
    explicit RecordSax(json& tree) : json_sax_dom_parser(tree, false) {}

    bool number_float(number_float_t value, const string_t& literal) {
        // The literal is the number as written: 18446744073709551616, one above the unsigned
        // 64-bit maximum, is all digits and becomes binary, while 1.5 and 1e3 stay floating point.
        if (isWholeNumberLiteral(literal)) {
            binary_t digits(std::vector<std::uint8_t>(literal.begin(), literal.end()));
            return binary(digits);
        }
        return json_sax_dom_parser::number_float(value, literal);
    }
};

}  // namespace

std::string readAll(std::istream& in) {
    std::string text;
    std::array<char, kReadBlock> block{};
    std::streamsize n = 0;
    while ((n = in.rdbuf()->sgetn(block.data(), block.size())) > 0) {
        text.append(block.data(), static_cast<std::size_t>(n));
    }
    return text;
}

bool parse(std::string_view text, json& out) {
    json root;
    RecordSax sax(root);
    if (!json::sax_parse(text, &sax) || sax.is_errored()) {
        return false;
    }
    // Assigned after the error check, so a failed parse leaves the caller's value as it was.
    out = std::move(root);
    return true;
}

}  // namespace json_input
