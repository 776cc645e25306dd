// The journal of split adjustments, read as `split --list` reads it. Input: the file. Must hold:
// every entry read has a ticker without blanks or line ends, two real days, a ratio whose sides
// lie in 1..1000 and differ, and a count that is not negative; every line is either an entry or
// counted unreadable; and the entries written out again read back as the same entries, with no
// unreadable line.
#include <cstdint>
#include <string>
#include <string_view>

#include "db/dates.h"
#include "db/split_adjustment.h"
#include "db/splits_journal.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::string path = vantrel::fuzz::WriteScratchFile("splits.log", file);
    const vantrel::SplitJournalReading reading = vantrel::ReadSplitJournal(path);
    FUZZ_CHECK(reading.code == 0);
    std::size_t lines = 0;
    for (char c : file) lines += c == '\n' || c == '\r';
    FUZZ_CHECK(reading.entries.size() + static_cast<std::size_t>(reading.unreadable) <= lines + 1);

    std::string again;
    for (const vantrel::SplitJournalEntry& e : reading.entries) {
        FUZZ_CHECK(!e.ticker.empty());
        FUZZ_CHECK(e.ticker.find_first_of(" \t\r\n") == std::string::npos);
        FUZZ_CHECK(vantrel::DateOfSerial(e.doneSerial).has_value());
        FUZZ_CHECK(vantrel::DateOfSerial(e.splitSerial).has_value());
        for (const std::int32_t side : {e.ratio.newShares, e.ratio.oldShares})
            FUZZ_CHECK(side >= 1 && side <= vantrel::MaxSplitShares);
        FUZZ_CHECK(e.ratio.newShares != e.ratio.oldShares);
        FUZZ_CHECK(e.records >= 0);
        again += vantrel::SplitJournalLine(e);
    }
    const std::string rewritten = vantrel::fuzz::WriteScratchFile("splits.log", again);
    const vantrel::SplitJournalReading reread = vantrel::ReadSplitJournal(rewritten);
    FUZZ_CHECK(reread.code == 0 && reread.unreadable == 0);
    FUZZ_CHECK(reread.entries == reading.entries);
    return 0;
}
