#pragma once

#include <nlohmann/json.hpp>
#include <string>

// What every JSON document of the tool shares: the format version at its top, and numbers
// with a fraction given to a fixed number of decimals.
namespace json_document {

inline constexpr const char* kVersionKey = "formatVersion";
inline constexpr int kFormatVersion = 1;

// The document: "formatVersion" first, then the body's keys in their order.
nlohmann::ordered_json versioned(const nlohmann::ordered_json& body);
// The versioned document as the tool prints it: indented, with a line end.
std::string text(const nlohmann::ordered_json& body);
// Refuses a document of a format this tool does not know; one without a version is read as
// the first format, which is what the tool wrote before it said so.
void checkVersion(const nlohmann::ordered_json& document);
// A rate or percentage to four decimals (44.4444), so that JSON shows no binary artefacts.
double rounded(double value);

}  // namespace json_document
