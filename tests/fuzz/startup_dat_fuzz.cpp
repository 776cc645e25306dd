// startup.dat read as the program reads it at start, and as the command line opens the
// database it names. Input: the file. Must hold: a file of at least one record gives its first
// record and a shorter one the defaults, the data path stays within its 90 characters and
// keeps when written back, the country's texts stay within their width, and both readers
// agree on the settings.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "cli/database_access.h"
#include "db/countries.h"
#include "db/database.h"
#include "db/program_state.h"
#include "db/startup_settings.h"
#include "db/stock_entry.h"
#include "fuzz_support.h"
#include "shell/startup_read.h"

namespace {

// The program reads startup.dat in its current folder: the scratch folder, which also holds a
// data folder with a stock list of the market index and one stock.
void enterScratchFolder() {
    static const bool entered = [] {
        if (::chdir(vantrel::fuzz::ScratchFolder().c_str()) != 0) std::abort();
        std::string index;
        for (const auto& e : {vantrel::StockEntry::padded("Dow Jones Index", "######"),
                              vantrel::StockEntry::padded("Big Hill Mining Co.", "BHM")}) {
            const auto bytes = e.encode();
            index.append(bytes.begin(), bytes.end());
        }
        vantrel::fuzz::WriteScratchFile("stock.idx", index);
        return true;
    }();
    (void)entered;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using vantrel::StartupSettings;
    enterScratchFolder();
    vantrel::Session readSession;
    vantrel::fuzz::WriteScratchFile("startup.dat", {reinterpret_cast<const char*>(data), size});

    vantrel::ReadStartupSettings(readSession.State);
    const StartupSettings read = readSession.State.Settings;
    if (size >= StartupSettings::Size) {
        FUZZ_CHECK(read ==
                   StartupSettings::decode(std::span<const std::uint8_t, StartupSettings::Size>(
                       data, StartupSettings::Size)));
    } else {
        FUZZ_CHECK(read == StartupSettings{});
    }
    FUZZ_CHECK(read.DataPath.size() <= StartupSettings::DataPathCapacity);
    FUZZ_CHECK(read.DataPath.empty() || read.DataPath.back() != '\\');
    FUZZ_CHECK(StartupSettings::decode(read.encode()) == read);
    FUZZ_CHECK(vantrel::CountryLabel(read.Country).size() == 14);
    FUZZ_CHECK(!vantrel::MarketIndexName(read.Country).empty());
    FUZZ_CHECK(vantrel::DateFormatForCountry(read.Country) <= 1);

    vantrel::Session session;
    const vantrel::cli::DatabaseOpening opening = vantrel::cli::OpenDatabase(session);
    if (opening.database) {
        FUZZ_CHECK(size >= StartupSettings::Size);
        StartupSettings settings = opening.database->settings;
        FUZZ_CHECK(settings == read);
        FUZZ_CHECK(opening.database->dataDir == vantrel::withTrailingSeparator(read.DataPath));
        FUZZ_CHECK(!opening.database->entries.empty());
        for (const vantrel::StockEntry& e : opening.database->entries) {
            FUZZ_CHECK(e.Name.size() <= vantrel::StockEntry::NameCapacity);
            FUZZ_CHECK(e.Ticker.size() <= vantrel::StockEntry::TickerCapacity);
        }
    } else {
        FUZZ_CHECK(!opening.error.empty());
    }
    return 0;
}
