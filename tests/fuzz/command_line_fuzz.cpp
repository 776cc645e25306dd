// The command line of vantrel over any words. Input: the words, each ended by a NUL byte. The
// commands that only read the database (stocks, history, paths, and advice, whose memory is
// cleared after each run) run whole against a small database in the current folder; for those that
// write (add-price, import, chart) the words are read as they would read them, up to their dates,
// and nothing is run. "-C" is left out: the run stays in its folder. Must hold: the exit code is
// one of the command line's, a failure says why on stderr, dates read are days the date rules
// accept, and the database is left as it was.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/command_dates.h"
#include "cli/command_line.h"
#include "cli/date_range_options.h"
#include "db/dates.h"
#include "db/price_record.h"
#include "db/program_state.h"
#include "db/startup_settings.h"
#include "db/stock_entry.h"
#include "fuzz_support.h"
#include "platform/clock.h"

namespace {

namespace cli = vantrel::cli;

// startup.dat, and a data folder with the market index and one stock of 40 days' prices.
std::uintmax_t makeDatabase() {
    static const std::uintmax_t bytes = [] {
        const std::string& scratch = vantrel::fuzz::ScratchFolder();
        if (::chdir(scratch.c_str()) != 0) std::abort();
        std::filesystem::create_directory(scratch + "data");
        vantrel::StartupSettings settings;
        settings.DataPath = scratch + "data/";
        settings.DateFormat = 1;
        settings.SortOrder = 'T';
        const auto s = settings.encode();
        vantrel::fuzz::WriteScratchFile("startup.dat",
                                        {reinterpret_cast<const char*>(s.data()), s.size()});
        std::string index, prices;
        for (const auto& e : {vantrel::StockEntry::padded("Dow Jones Index", "######"),
                              vantrel::StockEntry::padded("Big Hill Mining Co.", "BHM")}) {
            const auto b = e.encode();
            index.append(b.begin(), b.end());
        }
        for (std::uint16_t day = 1; day <= 40; ++day) {
            vantrel::PriceRecord r;
            const std::uint16_t month = day <= 30 ? 6 : 7, d = day <= 30 ? day : day - 30;
            r.DateText = vantrel::FormatDate(vantrel::DateOrder::MonthFirst, 1993, month, d);
            r.DateSerial = vantrel::MakeDateSerial(1993, month, d);
            r.Close = 10 + (day * 7) % 5;
            r.High = r.Close + 1;
            r.Low = r.Close - 1;
            r.Volume = 1000 * day;
            const auto b = r.encode();
            prices.append(b.begin(), b.end());
        }
        vantrel::fuzz::WriteScratchFile("data/stock.idx", index);
        vantrel::fuzz::WriteScratchFile("data/BHM.pce", prices);
        vantrel::fuzz::WriteScratchFile("data/######.pce", prices);
        std::uintmax_t total = 0;
        for (const auto& f : std::filesystem::directory_iterator(scratch + "data"))
            total += f.file_size();
        return total;
    }();
    return bytes;
}

// The bytes of the database's own files. Anything else a run left in the data folder (the
// advice memory of `advice --changed`, the writers' lock) is removed, so that every run starts
// from the same database.
std::uintmax_t databaseBytes() {
    static const std::set<std::string> own = {"stock.idx", "BHM.pce", "######.pce"};
    std::uintmax_t total = 0;
    std::vector<std::filesystem::path> others;
    for (const auto& f :
         std::filesystem::directory_iterator(vantrel::fuzz::ScratchFolder() + "data")) {
        if (own.count(f.path().filename().string()) != 0)
            total += f.file_size();
        else
            others.push_back(f.path());
    }
    for (const auto& p : others) std::filesystem::remove_all(p);
    return total;
}

void checkDate(const cli::DateReading& reading) {
    if (!reading.date) {
        FUZZ_CHECK(!reading.error.empty());
        return;
    }
    // Typed dates follow the menu program's rule, which lets a day up to 31 stand in any
    // month (31 April is 1 May's day number), except past 29 in February.
    const cli::CommandDate& d = *reading.date;
    FUZZ_CHECK(d.year >= 1900);
    FUZZ_CHECK(d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31);
    FUZZ_CHECK(d.month != 2 || d.day <= 29);
}

// What a writing command reads of its words before it touches the database.
void readAsWriterWould(const cli::CommandInfo& command, std::span<const std::string> words) {
    const cli::ParsedWords parsed = cli::ParseWords(words, command.options);
    if (!parsed.error.empty()) return;
    const cli::Invocation& inv = parsed.invocation;
    FUZZ_CHECK(inv.operands.size() + inv.values.size() + inv.flags.size() <= words.size());
    for (const auto& [name, value] : inv.values) FUZZ_CHECK(inv.has(name));
    for (const std::string& flag : inv.flags) FUZZ_CHECK(inv.has(flag));
    const vantrel::platform::CalendarDate today = vantrel::platform::Clock{}.today();
    const cli::DateSpanReading span = cli::ReadDateSpan(inv, vantrel::DateOrder::MonthFirst, today);
    FUZZ_CHECK(span.span.has_value() == span.error.empty());
    if (span.span && span.span->from && span.span->to)
        FUZZ_CHECK(cli::SerialOf(*span.span->from) <= cli::SerialOf(*span.span->to));
    for (const std::string& operand : inv.operands) {
        checkDate(cli::ReadCommandDate(vantrel::DateOrder::MonthFirst, operand,
                                       vantrel::FutureDates::Refused, today));
        checkDate(cli::ReadCommandDate(vantrel::DateOrder::MonthFirst, operand,
                                       vantrel::FutureDates::Accepted, today));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uintmax_t before = makeDatabase();
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != 0) {
            word.push_back(static_cast<char>(data[i]));
            continue;
        }
        if (!word.starts_with("-C")) words.push_back(word);
        word.clear();
    }
    if (!word.empty() && !word.starts_with("-C")) words.push_back(word);
    if (words.empty()) return 0;

    // The command is the first word that is no option (as the program reads the line).
    const auto first = std::find_if(words.begin(), words.end(),
                                    [](const std::string& w) { return w.empty() || w[0] != '-'; });
    static const std::set<std::string> readers = {"stocks", "history", "advice", "paths"};
    if (first != words.end() && readers.count(*first) == 0) {
        for (const cli::CommandInfo& c : cli::Commands()) {
            if (c.name == *first) {
                readAsWriterWould(c, std::span(words).subspan(first - words.begin() + 1));
                return 0;
            }
        }
    }

    std::ostringstream out, err;
    const int code = cli::RunCommandLine(words, out, err);
    FUZZ_CHECK(code == cli::kExitOk || code == cli::kExitUsage || code == cli::kExitFailed ||
               code == cli::kExitChanged || code == cli::kExitBusy);
    if (code != cli::kExitOk) FUZZ_CHECK(err.str().starts_with("vantrel: "));
    FUZZ_CHECK(databaseBytes() == before);
    return 0;
}
