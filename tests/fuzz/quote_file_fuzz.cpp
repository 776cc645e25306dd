// A whole quote file imported into an empty data folder, as the import command runs it.
// Input: a flags byte (bit 0 a user-described layout, bit 1 the DateFormat), for a layout its
// 51-byte user.def record, then the file. Must hold: the counts add up, a dry run answers
// what the real run does, and afterwards the folder holds just the price files, each whole
// records in strict date order, together holding every record added.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "db/price_record.h"
#include "db/user_layout.h"
#include "fuzz_support.h"
#include "import/quote_import.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void checkCounts(const vantrel::ImportResult& r) {
    FUZZ_CHECK(r.opened);
    FUZZ_CHECK(r.ioError == 0);
    FUZZ_CHECK(r.added >= 0 && r.added + r.skippedTotal() <= r.linesRead);
    FUZZ_CHECK(r.skippedLines.size() ==
               std::min<std::size_t>(static_cast<std::size_t>(r.skippedTotal()),
                                     vantrel::ImportResult::MaxSkippedLines));
    std::int64_t previous = 0;
    for (const vantrel::SkippedLine& s : r.skippedLines) {
        FUZZ_CHECK(s.lineNumber > previous && s.lineNumber <= r.linesRead);
        FUZZ_CHECK(s.text.size() <= 255);
        previous = s.lineNumber;
    }
    FUZZ_CHECK(std::is_sorted(r.tickersAdded.begin(), r.tickersAdded.end()));
    FUZZ_CHECK((r.added > 0) == !r.tickersAdded.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrel::fuzz::FuzzInput in(data, size);
    const std::uint8_t flags = in.byte();
    vantrel::ImportOptions options;
    if (flags & 1) {
        vantrel::UserLayout::Bytes record{};
        const std::string_view recordBytes = in.bytes(record.size());
        std::copy(recordBytes.begin(), recordBytes.end(), record.begin());
        options.format = vantrel::ImportFormat::UserLayout;
        options.layout = vantrel::UserLayout::decode(record);
        options.oneStockTicker = "ONE";
    }
    options.dateOrder = vantrel::DateOrderOf((flags >> 1) & 1);
    options.today = {1993, 7, 15, 4};

    vantrel::fuzz::ClearScratchFolder();
    const std::string quotes = vantrel::fuzz::WriteScratchFile("quotes.txt", in.rest());
    const fs::path dataFolder = vantrel::fuzz::ScratchFolder() + "data";
    fs::create_directory(dataFolder);
    options.dataPath = dataFolder.string() + "/";

    options.dryRun = true;
    const vantrel::ImportResult dry = vantrel::importQuoteFile(quotes, options);
    checkCounts(dry);
    FUZZ_CHECK(fs::is_empty(dataFolder));

    options.dryRun = false;
    const vantrel::ImportResult real = vantrel::importQuoteFile(quotes, options);
    checkCounts(real);
    FUZZ_CHECK(real.added == dry.added && real.skipped == dry.skipped &&
               real.linesRead == dry.linesRead && real.tickersAdded == dry.tickersAdded);

    std::int64_t onFile = 0;
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dataFolder)) {
        FUZZ_CHECK(entry.path().extension() == ".pce");  // no mark or temporary file is left
        ++files;
        const std::vector<std::uint8_t> bytes = fileBytes(entry.path());
        FUZZ_CHECK(!bytes.empty() && bytes.size() % vantrel::PriceRecord::Size == 0);
        const std::size_t records = bytes.size() / vantrel::PriceRecord::Size;
        for (std::size_t i = 1; i < records; ++i)
            FUZZ_CHECK(vantrel::PriceRecord::dateSerialAt(bytes, i - 1) <
                       vantrel::PriceRecord::dateSerialAt(bytes, i));
        onFile += static_cast<std::int64_t>(records);
    }
    FUZZ_CHECK(onFile == real.added);
    FUZZ_CHECK(files == real.tickersAdded.size());
    return 0;
}
