// The help file: round trip through a real file, the help source, and damaged files.
#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "ui/help_file.h"

namespace vantrel::ui {
namespace {

// The numbers are out of order on purpose, so a passing round trip shows that the file sorts them.
// The set also covers the lowest and highest 16-bit numbers, a topic with no lines, a byte above
// 127, and blank lines at both ends of a text.
std::vector<HelpTopic> sampleTopics() {
    return {
        {25, {"Bar chart", "", "Shows high, low and close of every day.", "\xB3 box \xB3"}},
        {0, {"No help is available for this item."}},
        {65535, {}},
        {2, {"", "trailing blank lines are kept by the file", ""}},
    };
}

TEST(HelpFile, RoundTripThroughAFileKeepsEveryTopic) {
    test::TempDir dir;
    const std::string path = dir.prefix() + "stock.hlp";
    ASSERT_EQ(writeHelpFile(path, sampleTopics()), HelpStatus::Ok);

    HelpFile file;
    ASSERT_EQ(file.open(path), HelpStatus::Ok);
    // The topics went in as 25, 0, 65535, 2 and come back in ascending order.
    EXPECT_EQ(file.topicNumbers(), (std::vector<std::uint16_t>{0, 2, 25, 65535}));
    for (const HelpTopic& want : sampleTopics()) {
        HelpTopic got;
        ASSERT_EQ(file.loadTopic(want.number, got), HelpStatus::Ok) << want.number;
        EXPECT_EQ(got, want);
    }
    // 24 lies between the stored 2 and 25, so a lookup that settled for the nearest entry would
    // show up here.
    HelpTopic none;
    EXPECT_EQ(file.loadTopic(24, none), HelpStatus::NoSuchTopic);
    EXPECT_FALSE(file.hasTopic(24));
}

TEST(HelpFile, DuplicateTopicsAreRefusedByTheWriter) {
    std::string bytes;
    EXPECT_EQ(encodeHelpFile({{3, {"a"}}, {3, {"b"}}}, bytes), HelpStatus::DuplicateTopic);
    // A refused encode must leave the output empty, so no caller can write out half a file.
    EXPECT_TRUE(bytes.empty());
}

TEST(HelpFile, MissingFileCannotBeOpened) {
    test::TempDir dir;
    HelpFile file;
    EXPECT_EQ(file.open(dir.prefix() + "absent.hlp"), HelpStatus::CannotOpen);
    EXPECT_FALSE(file.isOpen());
    HelpTopic t;
    // Without an open file the answer is CannotOpen, not NoSuchTopic, even for a number that
    // sample files do contain.
    EXPECT_EQ(file.loadTopic(0, t), HelpStatus::CannotOpen);
}

// Every kind of damage must fail the open, never crash and never give a half-read topic.
TEST(HelpFile, DamagedOrForeignFilesCannotBeOpened) {
    std::string good;
    ASSERT_EQ(encodeHelpFile(sampleTopics(), good), HelpStatus::Ok);

    // The XOR turns over one bit, so the byte differs from the original whatever its value was;
    // storing a fixed value could leave it unchanged.
    auto flip = [&](std::size_t at) {
        std::string s = good;
        s[at] = static_cast<char>(s[at] ^ 0x40);
        return s;
    };
    // The offsets follow the 20-byte header: magic from 0, version at 6, topic count at 8, body
    // size at 12, checksum at 16 to 19. The index starts at 20.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"foreign text", "This is not a help file at all, just some text.\r\n"},
        {"header only", good.substr(0, 20)},
        {"truncated body", good.substr(0, good.size() - 1)},
        {"extra byte", good + "x"},
        {"magic", flip(0)},
        {"version", flip(6)},
        {"topic count", flip(8)},
        {"body size", flip(12)},
        {"checksum", flip(17)},
        {"index entry", flip(20 + 4)},
        {"text byte", flip(good.size() - 3)},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps the result of one open from hiding the next.
        HelpFile file;
        EXPECT_EQ(file.openBytes(c.bytes), HelpStatus::CannotOpen) << c.what;
        EXPECT_FALSE(file.isOpen()) << c.what;
    }

    // Every truncation, and every single flipped byte, must be caught too.
    for (std::size_t n = 0; n < good.size(); ++n) {
        HelpFile file;
        ASSERT_EQ(file.openBytes(good.substr(0, n)), HelpStatus::CannotOpen) << n;
        ASSERT_EQ(file.openBytes(flip(n)), HelpStatus::CannotOpen) << n;
    }
}

// A damaged index whose checksum was recomputed (a buggy writer) is still refused.
TEST(HelpFile, InconsistentIndexWithValidChecksumIsRefused) {
    std::string good;
    ASSERT_EQ(encodeHelpFile({{1, {"one"}}, {2, {"two"}}}, good), HelpStatus::Ok);
    // The checksum covers everything after the header and is stored low byte first at 16. It has
    // to be recomputed after the damage; otherwise the open would fail on the checksum and the
    // index checks would go untested.
    auto reseal = [](std::string s) {
        std::uint32_t crc = helpCrc32(std::string_view(s).substr(20));
        for (int i = 0; i < 4; ++i) s[16 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
        return s;
    };
    std::string outOfOrder = good;
    // Index entries are 12 bytes long, so the second one starts at byte 32 with the low byte of
    // its topic number, changed here from 2 to 1.
    outOfOrder[20 + 12] = 1;  // second topic number now equals the first
    std::string pastEnd = good;
    pastEnd[20 + 12 + 8] = 100;  // second text's length runs past the body
    for (const std::string& bytes : {outOfOrder, pastEnd}) {
        HelpFile file;
        EXPECT_EQ(file.openBytes(reseal(bytes)), HelpStatus::CannotOpen);
    }
}

// Text before the first topic and lines starting with a semicolon are dropped, both line endings
// are accepted, and blanks around the number do not matter. A blank line inside a topic stays,
// while those at its end go.
TEST(HelpFile, SourceParsesTopicsAndReportsBadLines) {
    std::vector<HelpTopic> topics;
    int line = 0;
    ASSERT_EQ(parseHelpSource("comment before any topic\n"
                              ".topic 2\r\n"
                              "About\r\n"
                              "; a comment\n"
                              "\n"
                              "Shows the version.\n"
                              "\n"
                              "\n"
                              ".topic  25 \n"
                              "Bar chart\n",
                              topics, line),
              HelpStatus::Ok);
    EXPECT_EQ(topics, (std::vector<HelpTopic>{{2, {"About", "", "Shows the version."}},
                                              {25, {"Bar chart"}}}));

    // In turn: no number, not a number, one more than 16 bits hold, and something left over after
    // the number.
    for (const char* bad : {".topic\n", ".topic x\n", ".topic 65536\n", ".topic 3 4\n"}) {
        std::string src = std::string(".topic 1\ntext\n") + bad;
        EXPECT_EQ(parseHelpSource(src, topics, line), HelpStatus::BadSource) << bad;
        EXPECT_EQ(line, 3) << bad;
    }
    EXPECT_EQ(parseHelpSource(".topic 1\n.topic 1\n", topics, line), HelpStatus::DuplicateTopic);
    // The repeated heading is the line reported, not the first use of the number.
    EXPECT_EQ(line, 2);
}

}  // namespace
}  // namespace vantrel::ui
