#include "tool/output_target.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "core/records/file_io.h"
#include "tool/json_input.h"
#include "tool/tool_command.h"

namespace output_target {

bool isStandardStream(const std::string& path) {
    return path == kStandardStream;
}

void refuseExisting(const std::string& path, bool overwrite) {
    std::error_code ec;
    if (!overwrite && !isStandardStream(path) && std::filesystem::exists(path, ec)) {
        throw ToolError(path + " already exists; give --overwrite");
    }
}

void write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (isStandardStream(path)) {
        std::cout.write(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<std::streamsize>(bytes.size()));
        if (!std::cout.flush()) {
            throw ToolError("cannot write to standard output");
        }
        return;
    }
    std::string error;
    if (!file_io::writeFileAtomically(path, bytes, error)) {
        throw ToolError(error);
    }
}

std::string readStandardInput() {
    return json_input::readAll(std::cin);
}

}  // namespace output_target
