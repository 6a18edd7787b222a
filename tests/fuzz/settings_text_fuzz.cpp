// The settings file reader: any text is read line by line into the records; writing them
// and reading that back gives the same records, and the file gives what its text gives.

#include <string_view>

#include "fuzz/fuzz_support.h"
#include "records/settings_file.h"

using fuzz_support::check;

namespace {

struct Records {
    WindowSettings window;
    LeagueRules rules;
    AppSettings app;
    SettingsRecords refs() { return {window, rules, app}; }
    bool operator==(const Records& o) const {
        return window == o.window && rules == o.rules && app == o.app;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Records parsed;
    parseSettings(text, parsed.refs());

    Records reread;
    parseSettings(formatSettings(parsed.window, parsed.rules, parsed.app), reread.refs());
    check(reread == parsed, "written settings read back as they were");

    fuzz_support::scratch().write(kSettingsFileName, data, size);
    Records fromFile;
    ReadSettings(fuzz_support::scratch().file(""), fromFile.refs());
    check(fromFile == parsed, "the file reads as its text");
    return 0;
}
