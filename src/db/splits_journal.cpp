// The splits journal's lines, written and read back.
#include "db/splits_journal.h"

#include <charconv>
#include <sstream>

#include "db/database.h"
#include "db/dates.h"
#include "platform/file_append.h"
#include "platform/file_replace.h"
#include "platform/text_file.h"

namespace vantrel {
namespace {

// YYYY-MM-DD as a day number; nothing for any other text.
std::optional<double> isoDay(const std::string& text) {
    unsigned y = 0, m = 0, d = 0;
    char dash1 = 0, dash2 = 0;
    std::istringstream in(text);
    if (text.size() != 10 || !(in >> y >> dash1 >> m >> dash2 >> d) || dash1 != '-' ||
        dash2 != '-') {
        return {};
    }
    const double serial =
        MakeDateSerial(static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(m),
                       static_cast<std::uint16_t>(d));
    if (IsoDateOfSerial(serial) != text) return {};  // 31 April is no day
    return serial;
}

std::optional<SplitJournalEntry> parseLine(const std::string& line) {
    std::istringstream in(line);
    std::string done, ticker, split, ratio, records, more;
    if (!(in >> done >> ticker >> split >> ratio >> records) || (in >> more)) return {};
    SplitJournalEntry e;
    const auto doneDay = isoDay(done);
    const auto splitDay = isoDay(split);
    const auto parsedRatio = ParseSplitRatio(ratio);
    const auto [end, error] =
        std::from_chars(records.data(), records.data() + records.size(), e.records);
    if (!doneDay || !splitDay || !parsedRatio || error != std::errc{} ||
        end != records.data() + records.size() || e.records < 0) {
        return {};
    }
    e.doneSerial = *doneDay;
    e.ticker = ticker;
    e.splitSerial = *splitDay;
    e.ratio = *parsedRatio;
    return e;
}

}  // namespace

std::string SplitsJournalPath(ProgramState& state) {
    return DataPath(state) + std::string(SplitsJournalName);
}

std::string SplitJournalLine(const SplitJournalEntry& entry) {
    return IsoDateOfSerial(entry.doneSerial) + " " + entry.ticker + " " +
           IsoDateOfSerial(entry.splitSerial) + " " + SplitRatioText(entry.ratio) + " " +
           std::to_string(entry.records) + "\n";
}

platform::IoResult AppendSplitJournal(ProgramState& state, const SplitJournalEntry& entry) {
    return platform::appendToFile(SplitsJournalPath(state), SplitJournalLine(entry));
}

SplitJournalReading ReadSplitJournal(const std::string& path) {
    SplitJournalReading reading;
    if (platform::fileKind(path) == platform::FileKind::Missing) return reading;
    platform::TextFile file(path);
    if (platform::IoResult opened = file.openRead(); !opened) {
        reading.code = opened.code;
        return reading;
    }
    while (!file.eof()) {
        const std::string line = file.readLine();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        if (auto entry = parseLine(line)) {
            reading.entries.push_back(*entry);
        } else {
            ++reading.unreadable;
        }
    }
    const platform::IoResult closed = file.close();
    const platform::IoResult read = file.failure();
    reading.code = !read ? read.code : closed.code;  // a line that could not be read, or the close
    return reading;
}

}  // namespace vantrel
