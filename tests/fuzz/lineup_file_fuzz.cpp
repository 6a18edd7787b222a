// The lineup file reader: any text is a record or a refusal; a record written out reads back
// as the same record, and its text is stable.

#include <string_view>

#include "core/records/lineup_record.h"
#include "fuzz/fuzz_support.h"

using fuzz_support::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LineupRecord record;
    std::string error;
    if (!lineup_file::parse(text, record, error)) {
        check(!error.empty(), "a refusal says why");
        check(record == LineupRecord{}, "a refusal leaves the record");
        return 0;
    }
    const std::string written = lineup_file::format(record);
    LineupRecord reread;
    check(lineup_file::parse(written, reread, error), "a written record reads back");
    check(reread == record, "as the same record");
    check(lineup_file::format(reread) == written, "and writes the same text");
    return 0;
}
