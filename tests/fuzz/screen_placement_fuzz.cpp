// The scoring screen's placement file: any text gives all four figures in range or nothing;
// what is written reads back the same, and the file gives what its text gives.

#include <string_view>

#include "core/records/screen_placement.h"
#include "fuzz/fuzz_support.h"

using fuzz_support::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ScreenPlacement parsed = parseScreenPlacement(text);
    check(parsed.isSet() || parsed == ScreenPlacement{}, "a placement is whole or none");
    check(
        parsed.width <= ScreenPlacement::kMaxExtent && parsed.height <= ScreenPlacement::kMaxExtent,
        "the size is in range");
    check(parseScreenPlacement(formatScreenPlacement(parsed)) == parsed,
          "a written placement reads back as it was");

    fuzz_support::scratch().write(kScreenPlacementFileName, data, size);
    const bool readable = size <= ScreenPlacement::kMaxFileBytes;
    check(readScreenPlacement(fuzz_support::scratch().file("")) ==
              (readable ? parsed : ScreenPlacement{}),
          "the file reads as its text");
    return 0;
}
