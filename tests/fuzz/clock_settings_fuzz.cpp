// The clock settings reader: any text gives valid lengths; writing them and reading that back
// gives the same settings, and the file gives what its text gives.

#include <string_view>

#include "core/records/clock_settings.h"
#include "fuzz/fuzz_support.h"

using fuzz_support::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ClockSettings parsed;
    parseClockSettings(text, parsed);
    check(isValidClockMinutes(parsed.quarterMinutes) && isValidClockMinutes(parsed.halfMinutes) &&
              isValidClockMinutes(parsed.overtimeMinutes),
          "every length is a valid one");

    ClockSettings reread;
    reread.quarterMinutes = 1;
    parseClockSettings(formatClockSettings(parsed), reread);
    check(reread == parsed, "written settings read back as they were");

    fuzz_support::scratch().write(kClockSettingsFileName, data, size);
    ClockSettings fromFile;
    readClockSettings(fuzz_support::scratch().file(""), fromFile);
    check(fromFile == parsed, "the file reads as its text");
    return 0;
}
