#include "tool/json_document.h"

#include <cmath>

#include "tool/tool_command.h"

namespace json_document {
namespace {

constexpr int kIndent = 2;
constexpr double kDecimalScale = 10000.0;  // four decimals

}  // namespace

nlohmann::ordered_json versioned(const nlohmann::ordered_json& body) {
    nlohmann::ordered_json document = {{kVersionKey, kFormatVersion}};
    for (const auto& [key, value] : body.items()) {
        if (key != kVersionKey) {
            document[key] = value;
        }
    }
    return document;
}

std::string text(const nlohmann::ordered_json& body) {
    return versioned(body).dump(kIndent) + '\n';
}

void checkVersion(const nlohmann::ordered_json& document) {
    if (!document.is_object()) {
        return;  // the record's own reader says what is wrong
    }
    auto it = document.find(kVersionKey);
    if (it == document.end()) {
        return;
    }
    if (!it->is_number_integer() || *it != kFormatVersion) {
        throw ToolError(std::string("invalid JSON: ") + kVersionKey + " must be " +
                        std::to_string(kFormatVersion) + ", the only format this tool reads");
    }
}

double rounded(double value) {
    return std::round(value * kDecimalScale) / kDecimalScale;
}

}  // namespace json_document
