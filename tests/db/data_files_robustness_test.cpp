// The data files when their bytes are damaged: every length byte of every text field, Real6
// bytes of every exponent and the doubles that have no Real6 (NaN, infinities, denormals),
// index and price files cut or filled with noise, and a data path no directory can have. None
// may fault, and none may cost a file its data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <span>

#include "db/insert_price.h"
#include "db/program_state.h"
#include "db/real6.h"
#include "db/record_deletion.h"
#include "db/reindex.h"
#include "db/safe_replace.h"
#include "db/session.h"
#include "db/startup_check.h"
#include "db/startup_settings.h"
#include "db/text_field.h"
#include "db_fixture.h"
#include "platform/directory.h"
#include "platform/io_result.h"
#include "platform/record_file.h"

namespace vantrel::test {
namespace {

class DataFilesRobustness : public DbTest {};

std::string randomBytes(std::mt19937& gen, std::size_t n) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(byte(gen));
    return s;
}

template <typename Record>
typename Record::Bytes asBytes(const std::string& s) {
    typename Record::Bytes b{};
    std::copy_n(s.begin(), b.size(), b.begin());
    return b;
}

bool errorShown(const ScriptedPrompts& p) {
    for (const Shown& s : p.messages())
        if (s.title == "Error" && s.text.starts_with("*** I/O Error #")) return true;
    return false;
}

// Every length byte a text field can hold, over every field of every record: the text is that
// many characters (the capacity at most), exactly the bytes after the length, whatever the
// bytes behind them hold; stored again it reads back the same.
TEST(TextFieldRobustness, EveryLengthByteOfEveryFieldReadsWithinTheField) {
    struct Field {
        const char* what;
        std::size_t recordSize, offset, capacity;
        std::string (*text)(const std::string&);
    };
    const Field fields[] = {
        {"Name", StockEntry::Size, 0, 30,
         [](const std::string& b) { return StockEntry::decode(asBytes<StockEntry>(b)).Name; }},
        {"Ticker", StockEntry::Size, 31, 6,
         [](const std::string& b) { return StockEntry::decode(asBytes<StockEntry>(b)).Ticker; }},
        {"DateText", PriceRecord::Size, 0, 10,
         [](const std::string& b) {
             return PriceRecord::decode(asBytes<PriceRecord>(b)).DateText;
         }},
        {"DataPath", StartupSettings::Size, 2, 90, [](const std::string& b) {
             return StartupSettings::decode(asBytes<StartupSettings>(b)).DataPath;
         }}};
    std::mt19937 gen(38);
    for (const Field& f : fields) {
        for (int length = 0; length < 256; ++length) {
            SCOPED_TRACE(std::string(f.what) + " length " + std::to_string(length));
            std::string bytes = randomBytes(gen, f.recordSize);
            bytes[f.offset] = static_cast<char>(length);
            // A data path's final "\" reads as "/": the texts here hold neither.
            for (std::size_t i = 1; i <= f.capacity; ++i) {
                char& c = bytes[f.offset + i];
                if (c == '\\' || c == '/') c = 'x';
            }
            const std::size_t expected = std::min<std::size_t>(length, f.capacity);
            EXPECT_EQ(f.text(bytes), bytes.substr(f.offset + 1, expected));
        }
    }
    // Stored again, what was read reads the same. Read in place (StockEntry::view), an entry
    // gives the same texts, and says whether its bytes are the ones stored for them.
    for (int round = 0; round < 500; ++round) {
        const StockEntry::Bytes stored = asBytes<StockEntry>(randomBytes(gen, StockEntry::Size));
        StockEntry e = StockEntry::decode(stored);
        EXPECT_EQ(StockEntry::decode(e.encode()), e);
        const StockEntry::View inPlace = StockEntry::view(stored);
        EXPECT_EQ(inPlace.Name, e.Name);
        EXPECT_EQ(inPlace.Ticker, e.Ticker);
        EXPECT_EQ(inPlace.AsEncoded, e.encode() == stored);
        EXPECT_TRUE(StockEntry::view(e.encode()).AsEncoded);
        StartupSettings s = StartupSettings::decode(
            asBytes<StartupSettings>(randomBytes(gen, StartupSettings::Size)));
        StartupSettings back = StartupSettings::decode(s.encode());
        EXPECT_EQ(back.DataPath, s.DataPath);
        EXPECT_EQ(back.Country, s.Country);
    }
}

// Every exponent byte with the fractions and signs at their limits reads as a finite value
// within the Real6 range; the doubles that have no Real6 store as a well-formed one.
TEST(Real6Robustness, EveryExponentReadsFiniteAndNoDoubleStoresMalformed) {
    const std::uint8_t fractions[][5] = {{0, 0, 0, 0, 0},
                                         {0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
                                         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                         {0x01, 0, 0, 0, 0x80},
                                         {0x55, 0xAA, 0x55, 0xAA, 0x55}};
    for (int e = 0; e < 256; ++e) {
        for (const auto& f : fractions) {
            Real6Bytes b{static_cast<std::uint8_t>(e), f[0], f[1], f[2], f[3], f[4]};
            const double v = decodeReal6(b);
            ASSERT_TRUE(std::isfinite(v)) << e;
            if (e == 0) {
                EXPECT_EQ(v, 0.0);
                continue;
            }
            EXPECT_GE(std::fabs(v), Real6MinPositive);
            EXPECT_LE(std::fabs(v), Real6Max);
            EXPECT_EQ(std::signbit(v), (f[4] & 0x80) != 0);
            EXPECT_EQ(encodeReal6(v), b);
        }
    }

    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double value;
        double stored;
    };
    const Case cases[] = {
        {"quiet NaN", std::numeric_limits<double>::quiet_NaN(), 0.0},
        {"negative NaN", -std::numeric_limits<double>::quiet_NaN(), 0.0},
        {"signalling NaN", std::numeric_limits<double>::signaling_NaN(), 0.0},
        {"infinity", inf, Real6Max},
        {"minus infinity", -inf, -Real6Max},
        {"largest double", DBL_MAX, Real6Max},
        {"most negative double", -DBL_MAX, -Real6Max},
        {"smallest normal double", DBL_MIN, 0.0},
        {"smallest denormal", std::numeric_limits<double>::denorm_min(), 0.0},
        {"negative denormal", -std::numeric_limits<double>::denorm_min(), 0.0},
        {"minus zero", -0.0, 0.0},
        {"half the smallest Real6", Real6MinPositive / 2, 0.0},
        {"just over half the smallest", std::nextafter(Real6MinPositive / 2, 1.0),
         Real6MinPositive},
        {"just over the largest", std::nextafter(Real6Max, inf), Real6Max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Real6Bytes b = encodeReal6(c.value);
        if (b[0] == 0) {
            EXPECT_EQ(b, Real6Bytes{});
        }
        EXPECT_EQ(decodeReal6(b), c.stored);
        // The same through a price record: every field reads back finite.
        PriceRecord r;
        r.DateSerial = r.High = r.Low = r.Close = c.value;
        PriceRecord back = PriceRecord::decode(r.encode());
        for (double v : {back.DateSerial, back.High, back.Low, back.Close}) {
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_EQ(v, c.stored);
        }
    }
}

// stock.idx cut short or filled with noise: a record cut short at the end is taken back; the
// whole records are kept, every entry, the first still first.
TEST_F(DataFilesRobustness, ReindexingANoisyIndexLosesNoEntry) {
    std::mt19937 gen(1500);
    std::uniform_int_distribution<std::size_t> records(1, 40);
    const std::string index = data() + "stock.idx";
    for (int round = 0; round < 120; ++round) {
        const bool cut = round % 3 == 0;
        std::size_t length = records(gen) * StockEntry::Size;
        if (cut) length -= 1 + gen() % (StockEntry::Size - 1);
        const std::string written = randomBytes(gen, length);
        writeFileBytes(index, written);
        const std::string bytes = written.substr(0, length - length % StockEntry::Size);
        prompts.shown.clear();
        session.State.Settings.SortOrder = round % 2 ? 'T' : 'N';
        ReindexStocks(session.State);
        EXPECT_EQ(prompts.waitBoxOpen, 0);
        EXPECT_EQ(workingCopiesIn(data()), "");
        EXPECT_FALSE(errorShown(prompts)) << length;
        if (bytes.empty()) {
            EXPECT_EQ(readFileBytes(index), "");
            continue;
        }
        std::vector<StockEntry> before;
        for (std::size_t at = 0; at < bytes.size(); at += StockEntry::Size)
            before.push_back(StockEntry::decode(asBytes<StockEntry>(bytes.substr(at))));
        std::vector<StockEntry> after = readIndex();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(after.front(), before.front());
        auto key = [](const StockEntry& e) { return e.Name + '\x01' + e.Ticker; };
        std::vector<std::string> a, b;
        for (const auto& e : before) b.push_back(key(e));
        for (const auto& e : after) a.push_back(key(e));
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b);
    }
}

// An index or price file far larger than any the program writes (a damaged size, another file
// in its place) is refused as damaged and left as it is, not read whole into memory.
TEST_F(DataFilesRobustness, AFileBeyondAnyTheProgramWritesIsRefusedNotReadWhole) {
    const std::string index = data() + "stock.idx";
    writeFileBytes(index,
                   bytesOf({StockEntry::padded("Market Index", "######"),
                            StockEntry::padded("Zed", "ZZZ"), StockEntry::padded("Alpha", "AAA")}));
    // Sparse: 2^34 records' worth of zeros after the three real ones.
    std::filesystem::resize_file(index, StockEntry::Size * ((std::uintmax_t{1} << 34) + 3));
    const std::uintmax_t size = std::filesystem::file_size(index);
    ReindexStocks(session.State);
    EXPECT_TRUE(errorShown(prompts));
    EXPECT_EQ(DeleteIndexRecord(session.State, 1).code, DamagedFileCode);
    EXPECT_EQ(std::filesystem::file_size(index), size);
    // The same for a price file.
    const std::string prices = priceFile("BIG");
    writePrices("BIG", {price("01-06-1993", 4901)});
    std::filesystem::resize_file(prices, PriceRecord::Size * (std::uintmax_t{1} << 34));
    EXPECT_EQ(DeletePricesOfDate(prices, "01-06-1993").code, DamagedFileCode);
    EXPECT_EQ(std::filesystem::file_size(prices), PriceRecord::Size * (std::uintmax_t{1} << 34));
    EXPECT_EQ(workingCopiesIn(data()), "");
    std::filesystem::remove(index);
    std::filesystem::remove(prices);
}

// A price file of noise (dates of any value, out of order) takes a new record at a record
// boundary with every other byte kept; the part record at the end of a cut one is taken back
// first.
TEST_F(DataFilesRobustness, APriceOfNoiseIsInsertedWithoutTouchingTheOtherRecords) {
    std::mt19937 gen(32000);
    std::uniform_int_distribution<std::size_t> records(0, 30);
    std::uniform_real_distribution<double> serial(-200000.0, 200000.0);
    session.State.CurrentStock = StockEntry::padded("Noise", "NOISE");
    const std::string path = priceFile("NOISE");
    for (int round = 0; round < 150; ++round) {
        const bool cut = round % 4 == 0;
        std::size_t length = records(gen) * PriceRecord::Size;
        if (cut) length += 1 + gen() % (PriceRecord::Size - 1);
        const std::string written = randomBytes(gen, length);
        writeFileBytes(path, written);
        const std::string bytes = written.substr(0, length - length % PriceRecord::Size);
        session.State.NewPriceRecord = price("01-06-1993", std::round(serial(gen)));
        const std::string added = [this] {
            auto b = session.State.NewPriceRecord.encode();
            return std::string(b.begin(), b.end());
        }();
        prompts.shown.clear();
        BindPriceFile(session.State);
        ASSERT_TRUE(session.State.PriceFile.open());
        const bool ok =
            InsertPriceRecord(session.State, session.State.PriceFile, session.State.NewPriceRecord);
        session.State.PriceFile.close();
        const std::string now = readFileBytes(path);
        EXPECT_FALSE(errorShown(prompts));
        ASSERT_TRUE(ok);
        ASSERT_EQ(now.size(), bytes.size() + PriceRecord::Size);
        bool found = false;
        for (std::size_t at = 0; at <= bytes.size() && !found; at += PriceRecord::Size) {
            found = now.substr(at, PriceRecord::Size) == added &&
                    now.substr(0, at) == bytes.substr(0, at) &&
                    now.substr(at + PriceRecord::Size) == bytes.substr(at);
        }
        EXPECT_TRUE(found) << "round " << round;
    }
}

// A data path that holds a NUL (a damaged startup.dat): the names formed from it must not
// reach the file they would name if cut there, nor may a rewrite put anything in its place.
TEST_F(DataFilesRobustness, ADataPathHoldingANulNamesNoFile) {
    const std::string victim = dir.prefix() + "notes.txt";
    const std::string content = std::string(38 * 3, 'z') + std::string(38, 'a');
    const std::string nul(1, '\0');
    writeFileBytes(victim, content);
    for (const std::string& path :
         {victim + nul + "/", victim + nul, dir.prefix() + nul + "data/", data() + nul}) {
        SCOPED_TRACE(path.size());
        session.State.Settings.DataPath = path;
        writeFileBytes(dir.prefix() + "startup.dat", [this] {
            auto b = session.State.Settings.encode();
            return std::string(b.begin(), b.end());
        }());
        // The start either mends the path or ends for want of an index; either way it runs
        // the re-index only with a path that names the data folder.
        if (RunStartupCheck(session.State) == StartupOutcome::Ready) ReindexStocks(session.State);
        EXPECT_EQ(readFileBytes(victim), content);
        // Even past the check, nothing reaches the file the cut name would mean.
        session.State.Settings.DataPath = path;
        ReindexStocks(session.State);
        BindIndexFile(session.State);
        EXPECT_EQ(session.State.IndexFile.open().code, platform::io::PathNotFound);
        EXPECT_FALSE(
            replaceFileContents(IndexFilePath(session.State), std::vector<std::uint8_t>(38, 'q')));
        EXPECT_FALSE(platform::eraseFile(IndexFilePath(session.State)));
        EXPECT_FALSE(
            platform::renameFile(IndexFilePath(session.State), OldIndexFilePath(session.State)));
        EXPECT_FALSE(platform::fileExists(victim + nul));
        EXPECT_EQ(readFileBytes(victim), content);
    }
    EXPECT_EQ(workingCopiesIn(dir.prefix()), "");
}

}  // namespace
}  // namespace vantrel::test
