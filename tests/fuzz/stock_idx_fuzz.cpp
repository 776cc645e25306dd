// stock.idx read as the command line opens it and re-indexed as the program does at every
// start. Input: the sort order ('N' by name when bit 0 is set, else by ticker), then the file.
// Must hold: whole records are read as entries within their widths and a file of anything
// else is refused; the re-index leaves whole records, the same entries, the market index
// first and the rest in the sort order; a ticker looked up is found as written.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "cli/database_access.h"
#include "db/database.h"
#include "db/program_state.h"
#include "db/prompts.h"
#include "db/reindex.h"
#include "db/startup_settings.h"
#include "db/stock_entry.h"
#include "fuzz_support.h"

namespace {

using vantrel::StockEntry;

const std::string& dataFolder() {
    static const std::string folder = [] {
        const std::string path = vantrel::fuzz::ScratchFolder() + "data/";
        std::filesystem::create_directory(path);
        if (::chdir(vantrel::fuzz::ScratchFolder().c_str()) != 0) std::abort();
        vantrel::StartupSettings settings;
        settings.DataPath = path;
        const auto bytes = settings.encode();
        vantrel::fuzz::WriteScratchFile(
            "startup.dat", {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        return path;
    }();
    return folder;
}

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<StockEntry> entriesOf(std::span<const std::uint8_t> bytes) {
    std::vector<StockEntry> out;
    for (std::size_t at = 0; at + StockEntry::Size <= bytes.size(); at += StockEntry::Size)
        out.push_back(StockEntry::decode(bytes.subspan(at).first<StockEntry::Size>()));
    return out;
}

std::string key(const std::string& text) {
    std::string k = text;
    for (char& c : k)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return k;
}

bool sameEntries(std::vector<StockEntry> a, std::vector<StockEntry> b) {
    auto less = [](const StockEntry& x, const StockEntry& y) {
        return std::tie(x.Name, x.Ticker) < std::tie(y.Name, y.Ticker);
    };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrel::fuzz::FuzzInput in(data, size);
    const char sortOrder = (in.byte() & 1) ? 'N' : 'T';
    const std::string_view file = in.rest();
    const std::string& folder = dataFolder();
    const std::string indexPath = folder + "stock.idx";
    vantrel::fuzz::WriteScratchFile("data/stock.idx", file);
    const std::vector<std::uint8_t> original(file.begin(), file.end());
    const std::vector<StockEntry> written = entriesOf(original);
    // A record cut short at the end is repaired (or read around): the whole ones open.
    const bool whole = file.size() >= StockEntry::Size;

    vantrel::Session session;
    // Messages of the database layer (a damaged index) are part of the run, not noise.
    session.State.UserPrompts.showMessage = [](const std::string&, const std::string&) {};
    const vantrel::cli::DatabaseOpening opening = vantrel::cli::OpenDatabase(session);
    FUZZ_CHECK(opening.database.has_value() == whole);
    if (opening.database) {
        FUZZ_CHECK(opening.database->entries == written);
        for (const StockEntry& e : written) {
            FUZZ_CHECK(e.Name.size() <= StockEntry::NameCapacity);
            FUZZ_CHECK(e.Ticker.size() <= StockEntry::TickerCapacity);
        }
        for (std::size_t i = 1; i < written.size() && i < 8; ++i) {
            const std::string ticker = vantrel::TrimmedTicker(written[i].Ticker);
            const vantrel::cli::TickerLookup found = vantrel::cli::FindTicker(
                *opening.database, ticker, vantrel::MarketIndexChoice::Offered);
            if (found.entry && !found.isMarketIndex)
                FUZZ_CHECK(key(vantrel::TrimmedTicker(found.entry->Ticker)) == key(ticker));
            FUZZ_CHECK(found.entry.has_value() || !found.error.empty());
        }
    } else {
        FUZZ_CHECK(!opening.error.empty());
    }

    vantrel::Session reindexSession;
    reindexSession.State.Settings.DataPath = folder;
    reindexSession.State.Settings.SortOrder = sortOrder;
    vantrel::ReindexStocks(reindexSession.State);
    const std::vector<std::uint8_t> after = fileBytes(indexPath);
    // A record cut short at the end is taken back; the whole ones stay.
    FUZZ_CHECK(after.size() == original.size() / StockEntry::Size * StockEntry::Size);
    const std::vector<StockEntry> sorted = entriesOf(after);
    FUZZ_CHECK(sameEntries(sorted, written));
    if (!sorted.empty()) FUZZ_CHECK(sorted.front() == written.front());
    for (std::size_t i = 2; i < sorted.size(); ++i) {
        const auto& a = sortOrder == 'N' ? sorted[i - 1].Name : sorted[i - 1].Ticker;
        const auto& b = sortOrder == 'N' ? sorted[i].Name : sorted[i].Ticker;
        FUZZ_CHECK(!(key(b) < key(a)));
    }
    FUZZ_CHECK(!std::filesystem::exists(folder + "temp.$$$"));
    return 0;
}
