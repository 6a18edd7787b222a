// The SZDD expander on arbitrary bytes: it refuses or expands, never crashes, and what it
// expands has the length the header gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/setup/szdd_expander.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> packed(data, data + size);
    std::vector<std::uint8_t> expanded;
    std::string error;
    if (expandSzdd(packed, expanded, error) && szddExpandedLength(packed) &&
        expanded.size() != *szddExpandedLength(packed)) {
        std::abort();
    }
    return 0;
}
