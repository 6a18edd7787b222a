#pragma once

#include <istream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// The JSON text the tool reads records from.
namespace json_input {

// All of a stream, read in large blocks rather than a character at a time.
std::string readAll(std::istream& in);

// Parses JSON text; false when it is not valid JSON. A whole number too large for 64 bits
// is kept as the digits it was written with, in a binary value (which JSON text itself can
// never produce), so that its range error can show it exactly.
bool parse(std::string_view text, nlohmann::ordered_json& out);

}  // namespace json_input
