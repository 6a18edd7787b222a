// The settings file reader: any text is read line by line into the records; writing them
// and reading that back gives the same records, and the file gives what its text gives.

#include <string_view>

#include "core/records/settings_file.h"
#include "fuzz/fuzz_support.h"
#include "support/held_settings.h"

using fuzz_support::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    HeldSettings parsed;
    parseSettings(text, parsed.refs());

    HeldSettings reread;
    parseSettings(formatSettings(parsed.window, parsed.rules, parsed.app), reread.refs());
    check(reread == parsed, "written settings read back as they were");

    fuzz_support::scratch().write(kSettingsFileName, data, size);
    HeldSettings fromFile;
    ReadSettings(fuzz_support::scratch().file(""), fromFile.refs());
    check(fromFile == parsed, "the file reads as its text");
    return 0;
}
