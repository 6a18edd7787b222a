// setup.ini on arbitrary text: whatever it reads writes back to the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/setup/setup_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetupIni ini = parseSetupIni(std::string_view(reinterpret_cast<const char*>(data), size));
    if (ini.totalBytes && !(parseSetupIni(formatSetupIni(ini)) == ini)) {
        std::abort();
    }
    return 0;
}
