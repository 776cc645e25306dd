// The byte layouts of the three records, written to a real file and read back at their offsets.
#include <gtest/gtest.h>

#include <random>

#include "db/database.h"
#include "db/real6.h"
#include "platform/io_result.h"
#include "support/temp_dir.h"

namespace vantrel {
namespace {

// Fixes the on-disk layout of the index entry, the price record and the start-up settings by
// writing each through TypedRecordFile and looking at the raw bytes, then reading them back. The
// small helpers cut out or build the six bytes of a real so that fields can be compared in place.
// Later tests skip the file and call encode and decode directly on damaged, overlong and random
// data. A changed offset or size here means that existing databases no longer read correctly.
std::string real6At(const std::string& file, std::size_t offset) {
    return file.substr(offset, 6);
}

// The expected bytes come from the encoder itself, so this shows where a real stands in the
// record, not that its encoding is right.
std::string real6Text(double v) {
    Real6Bytes b = encodeReal6(v);
    return std::string(b.begin(), b.end());
}

class RecordLayoutTest : public ::testing::Test {
  protected:
    // Closes the file before reading it back, so that the returned bytes are what reached the
    // disk. The checks are EXPECTs because a function that returns a value cannot use ASSERT.
    template <typename Record>
    std::string writeToFile(const Record& r) {
        TypedRecordFile<Record> f;
        f.assign(dir.prefix() + "rec.dat");
        EXPECT_TRUE(f.rewrite());
        EXPECT_TRUE(f.write(r));
        EXPECT_TRUE(f.close());
        return dir.read("rec.dat");
    }

    // Puts the given bytes on file first, so the caller can also pass bytes that no writer
    // produced.
    template <typename Record>
    Record readFromFile(const std::string& bytes) {
        dir.write("rec.dat", bytes);
        TypedRecordFile<Record> f;
        f.assign(dir.prefix() + "rec.dat");
        Record r;
        EXPECT_TRUE(f.open());
        EXPECT_TRUE(f.read(r));
        f.close();
        return r;
    }

    test::TempDir dir;
};

// Each text is a length byte and its characters: 1 + 30 + 1 + 6 = 38.
TEST_F(RecordLayoutTest, StockEntryIs38BytesNameAt0TickerAt31) {
    StockEntry e = StockEntry::padded("Big Hill Mining Co.", "BHM");
    EXPECT_EQ(e.Name, "Big Hill Mining Co.           ");
    EXPECT_EQ(e.Ticker, "BHM   ");
    std::string f = writeToFile(e);
    ASSERT_EQ(f.size(), 38u);
    // The length counts the padding blanks too: 30, not the 19 letters and blanks of the name
    // itself.
    EXPECT_EQ(f[0], 30);
    EXPECT_EQ(f.substr(1, 30), e.Name);
    EXPECT_EQ(f[31], 6);
    EXPECT_EQ(f.substr(32, 6), "BHM   ");
    EXPECT_EQ(readFromFile<StockEntry>(f), e);
}

// 1 + 10 for the date text, four reals of 6 bytes and a 4-byte volume make 39, which puts the
// reals at 11, 17, 23 and 29 and the volume at 35.
TEST_F(RecordLayoutTest, PriceRecordIs39BytesWithReal6PricesAndALongVolume) {
    PriceRecord p;
    p.DateText = "01-06-1993";
    p.DateSerial = 4901;
    p.High = 20.0;
    p.Low = 0.1;
    p.Close = -1.0;
    p.Volume = -2;  // little-endian, signed
    std::string f = writeToFile(p);
    ASSERT_EQ(f.size(), 39u);
    EXPECT_EQ(f[0], 10);
    EXPECT_EQ(f.substr(1, 10), "01-06-1993");
    EXPECT_EQ(real6At(f, 11), real6Text(4901));
    // The explicit length keeps the zero bytes; without it the string would stop at the first one.
    EXPECT_EQ(real6At(f, 17), std::string("\x85\0\0\0\0\x20", 6));
    EXPECT_EQ(real6At(f, 23), std::string("\x7D\xCD\xCC\xCC\xCC\x4C", 6));
    EXPECT_EQ(real6At(f, 29), std::string("\x81\0\0\0\0\x80", 6));
    EXPECT_EQ(f.substr(35, 4), std::string("\xFE\xFF\xFF\xFF", 4));
    PriceRecord back = readFromFile<PriceRecord>(f);
    EXPECT_EQ(back.DateText, p.DateText);
    EXPECT_EQ(back.DateSerial, 4901.0);
    // 0.1 comes back as its nearest six-byte value, which differs from the double 0.1.
    EXPECT_EQ(back.Low, roundToReal6(0.1));
    EXPECT_EQ(back.Volume, -2);
}

// 2 for the country, 1 + 90 for the path, 2 for the colour, 1 for the sort order and 2 for the
// date format make 98.
TEST_F(RecordLayoutTest, StartupSettingsIs98BytesAtTheirOffsets) {
    StartupSettings s;
    s.Country = 0x011C;  // both bytes of the word show
    s.DataPath = "/home/user/DATA/";
    s.ColourChoice = 3;
    s.SortOrder = 'T';
    s.DateFormat = 1;
    std::string f = writeToFile(s);
    ASSERT_EQ(f.size(), 98u);
    EXPECT_EQ(f.substr(0, 2), "\x1C\x01");
    EXPECT_EQ(f[2], 16);
    EXPECT_EQ(f.substr(3, 16), "/home/user/DATA/");
    EXPECT_EQ(f.substr(93, 2), std::string("\x03\x00", 2));
    EXPECT_EQ(f[95], 'T');
    EXPECT_EQ(f.substr(96, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(readFromFile<StartupSettings>(f), s);
}

TEST_F(RecordLayoutTest, ADosDataPathEndingInBackslashReadsWithSlash) {
    StartupSettings s;
    s.DataPath = "DATA\\";
    // The test sees the whole round trip, so it does not say whether storing or reading turns the
    // slash.
    StartupSettings back = readFromFile<StartupSettings>(writeToFile(s));
    EXPECT_EQ(back.DataPath, "DATA/");
}

TEST_F(RecordLayoutTest, TextFieldsReadOnlyTheirLengthAndNeverPastTheField) {
    StockEntry::Bytes b{};
    // Length 3 takes b[1] to b[3], 'a' + 1 to 'a' + 3, which is "bcd"; the 27 letters after them
    // are ignored.
    b[0] = 3;
    for (int i = 1; i <= 30; ++i) b[i] = 'a' + (i % 26);
    b[31] = 200;  // damaged: beyond the capacity of 6
    for (int i = 32; i < 38; ++i) b[i] = 'X';
    StockEntry e = StockEntry::decode(b);
    EXPECT_EQ(e.Name, "bcd");
    EXPECT_EQ(e.Ticker, "XXXXXX");

    PriceRecord::Bytes p{};
    p[0] = 255;
    for (int i = 1; i < 11; ++i) p[i] = '1';
    EXPECT_EQ(PriceRecord::decode(p).DateText, "1111111111");

    StartupSettings::Bytes s{};
    // 91 is one more than the path field holds, the smallest length that has to be cut.
    s[2] = 91;
    EXPECT_EQ(StartupSettings::decode(s).DataPath.size(), 90u);
}

TEST_F(RecordLayoutTest, TextsLongerThanTheFieldAreCutWhenStored) {
    StockEntry e{std::string(40, 'n'), "TOOLONGTICKER"};
    // The cut happens on encoding: the ticker's 13 letters shrink to the first 6, "TOOLON".
    StockEntry back = StockEntry::decode(e.encode());
    EXPECT_EQ(back.Name, std::string(30, 'n'));
    EXPECT_EQ(back.Ticker, "TOOLON");
}

// Any bytes at all decode without fault, and what they decode to can be stored again.
TEST(RecordDecoding, RandomBytesDecodeToStorableRecords) {
    std::mt19937 gen(2026);
    std::uniform_int_distribution<int> byte(0, 255);
    auto fill = [&](auto& b) {
        for (auto& x : b) x = static_cast<std::uint8_t>(byte(gen));
    };
    for (int i = 0; i < 3000; ++i) {
        StartupSettings::Bytes s;
        StockEntry::Bytes e;
        PriceRecord::Bytes p;
        Real6Bytes r;
        fill(s);
        fill(e);
        fill(p);
        fill(r);
        StartupSettings settings = StartupSettings::decode(s);
        EXPECT_LE(settings.DataPath.size(), 90u);
        StockEntry entry = StockEntry::decode(e);
        // Records are compared, not bytes: a length byte that was cut, or characters beyond the
        // length, do not survive the first decode. What that decode yields must then be stable.
        EXPECT_EQ(StockEntry::decode(entry.encode()), entry);
        PriceRecord price = PriceRecord::decode(p);
        EXPECT_EQ(PriceRecord::decode(price.encode()), price);
        // Reading the date number alone from the raw bytes must agree with the full decode, or
        // sorting by it would use another value than the record shows.
        EXPECT_EQ(PriceRecord::decodeDateSerial(p), price.DateSerial);  // the ordering key alone
        EXPECT_TRUE(std::isfinite(decodeReal6(r)));
    }
}

}  // namespace
}  // namespace vantrel
