// The help file reader against damaged and forged files: cut at every length, random bytes,
// counts, sizes and offsets far out of range behind a checksum that fits. A file is refused
// whole or read whole; what it gives the help window is shown without harm.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "ui/application.h"
#include "ui/help_file.h"
#include "ui/help_viewer.h"
#include "ui_headless/headless_backend.h"

namespace vantrel::ui {
namespace {

constexpr std::size_t kHeader = 20;
constexpr std::size_t kEntry = 12;

void put32(std::string& s, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& s, std::size_t at, std::uint16_t v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>(v >> 8);
}
// Makes the checksum fit again, so that the reader's other checks are what is tested.
void reseal(std::string& s) {
    if (s.size() >= kHeader) put32(s, 16, helpCrc32(std::string_view(s).substr(kHeader)));
}

std::vector<HelpTopic> sampleTopics() {
    return {{2, {"About", "", "Vantrel"}},
            {9, {"\x03Help", "A line\r", "\x01\x02\x1b\x7f\xff control bytes"}},
            {25, {std::string(300, 'x'), "two  blanks", ""}},
            {40000, {}},
            {65535, {"last"}}};
}

std::string sampleFile() {
    std::string bytes;
    EXPECT_EQ(encodeHelpFile(sampleTopics(), bytes), HelpStatus::Ok);
    return bytes;
}

// Whatever the reader said, it holds to it: refused means nothing to show; accepted means
// every topic it lists loads, and no other does.
void expectConsistent(const HelpFile& file, HelpStatus status, std::size_t bodyLimit) {
    HelpTopic t;
    if (status != HelpStatus::Ok) {
        EXPECT_EQ(status, HelpStatus::CannotOpen);
        EXPECT_FALSE(file.isOpen());
        EXPECT_TRUE(file.topicNumbers().empty());
        EXPECT_EQ(file.loadTopic(2, t), HelpStatus::CannotOpen);
        return;
    }
    EXPECT_TRUE(file.isOpen());
    std::vector<std::uint16_t> numbers = file.topicNumbers();
    std::size_t total = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(numbers[i - 1], numbers[i]);
        }
        ASSERT_EQ(file.loadTopic(numbers[i], t), HelpStatus::Ok);
        EXPECT_TRUE(file.hasTopic(numbers[i]));
        for (const std::string& line : t.lines) total += line.size();
    }
    // Texts may share bytes of the body, but none reaches outside it.
    EXPECT_LE(total, bodyLimit * std::max<std::size_t>(1, numbers.size()));
    if (numbers.empty() || numbers.front() > 0) {
        EXPECT_EQ(file.loadTopic(0, t), HelpStatus::NoSuchTopic);
        EXPECT_FALSE(file.hasTopic(0));
    }
}

TEST(HelpFileRobustness, EveryCutAndEveryExtraByteIsRefused) {
    const std::string sound = sampleFile();
    HelpFile file;
    ASSERT_EQ(file.openBytes(sound), HelpStatus::Ok);
    for (std::size_t length = 0; length < sound.size(); ++length) {
        EXPECT_EQ(file.openBytes(sound.substr(0, length)), HelpStatus::CannotOpen) << length;
        expectConsistent(file, HelpStatus::CannotOpen, 0);
        // A cut file resealed is still refused: its sizes no longer add up.
        std::string resealed = sound.substr(0, length);
        reseal(resealed);
        EXPECT_EQ(file.openBytes(resealed), HelpStatus::CannotOpen) << length;
    }
    for (char extra : {'\0', '\n', 'x'}) {
        std::string longer = sound + extra;
        reseal(longer);
        EXPECT_EQ(file.openBytes(longer), HelpStatus::CannotOpen);
    }
    // The same through real files, including one that is not a file and one over the limit.
    test::TempDir dir;
    const std::string path = dir.prefix() + "stock.hlp";
    for (std::size_t length : {std::size_t{0}, std::size_t{5}, kHeader, sound.size() - 1}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << sound.substr(0, length);
        EXPECT_EQ(file.open(path), HelpStatus::CannotOpen) << length;
        EXPECT_FALSE(file.isOpen());
    }
    EXPECT_EQ(file.open(dir.path().string()), HelpStatus::CannotOpen);
    {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f << sound;
        f << std::string(MaxHelpFileBytes, 'z');
    }
    EXPECT_EQ(file.open(path), HelpStatus::CannotOpen);
    // A failed open leaves no trace of the file that was open before it.
    ASSERT_EQ(file.openBytes(sound), HelpStatus::Ok);
    EXPECT_EQ(file.open(dir.prefix() + "missing.hlp"), HelpStatus::CannotOpen);
    expectConsistent(file, HelpStatus::CannotOpen, 0);
}

// Only a plain file can be a help file: a pipe (which would keep the open waiting for a
// writer for ever), a device or a directory under the name is refused at once. The opens run
// in a child process with an alarm, so a wait shows as a failure instead of a hung test.
TEST(HelpFileRobustness, WhatIsNotAPlainFileIsRefusedWithoutWaiting) {
    test::TempDir dir;
    const std::string pipe = dir.prefix() + "pipe.hlp";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string zeros = dir.prefix() + "zeros.hlp";
    std::filesystem::create_symlink("/dev/zero", zeros);
    const std::string loop = dir.prefix() + "loop.hlp";
    std::filesystem::create_symlink(loop, loop);
    const std::string sound = dir.prefix() + "stock.hlp";
    ASSERT_EQ(writeHelpFile(sound, sampleTopics()), HelpStatus::Ok);
    const std::string linked = dir.prefix() + "linked.hlp";
    std::filesystem::create_symlink(sound, linked);
    EXPECT_EXIT(
        {
            ::alarm(5);
            HelpFile file;
            bool refused = true;
            for (const std::string& p : {pipe, zeros, loop, dir.path().string()})
                refused = refused && file.open(p) == HelpStatus::CannotOpen && !file.isOpen();
            // A link to a sound file is that file.
            bool linkRead = file.open(linked) == HelpStatus::Ok;
            std::_Exit(refused && linkRead ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(HelpFileRobustness, CountsSizesAndOffsetsOutOfRangeAreRefusedEvenWithAFittingChecksum) {
    const std::string sound = sampleFile();
    const std::size_t topics = sampleTopics().size();
    const std::size_t body = sound.size() - kHeader - kEntry * topics;
    const std::size_t lastEntry = kHeader + kEntry * (topics - 1);
    struct Case {
        const char* what;
        std::size_t at;
        std::uint32_t value;
        bool word;
    };
    const Case cases[] = {
        {"no topics", 8, 0, false},
        {"one topic fewer", 8, static_cast<std::uint32_t>(topics - 1), false},
        {"one topic more", 8, static_cast<std::uint32_t>(topics + 1), false},
        {"the most topics", 8, 65536, false},
        {"one more than the most", 8, 65537, false},
        {"huge count", 8, 0xFFFFFFFFu, false},
        {"count that wraps 32 bits", 8, 0x15555556u, false},
        {"body one shorter", 12, static_cast<std::uint32_t>(body - 1), false},
        {"body one longer", 12, static_cast<std::uint32_t>(body + 1), false},
        {"huge body", 12, 0xFFFFFFFFu, false},
        {"offset at the end of the body", lastEntry + 4, static_cast<std::uint32_t>(body), false},
        {"offset past the body", lastEntry + 4, static_cast<std::uint32_t>(body + 1), false},
        {"huge offset", lastEntry + 4, 0xFFFFFFFFu, false},
        {"length past the body", lastEntry + 8, static_cast<std::uint32_t>(body), false},
        {"huge length", lastEntry + 8, 0xFFFFFFFFu, false},
        {"offset and length that wrap", kHeader + 4, 0xFFFFFFF0u, false},
        {"topics out of order", kHeader, 65535, true},
        {"two topics of one number", kHeader + kEntry, 2, true},
        {"reserved word set", kHeader + 2, 1, true},
        {"version 0", 6, 0, true},
        {"version 2", 6, 2, true},
    };
    for (const Case& c : cases) {
        std::string bytes = sound;
        if (c.word)
            put16(bytes, c.at, static_cast<std::uint16_t>(c.value));
        else
            put32(bytes, c.at, c.value);
        if (std::string_view(c.what) == "offset and length that wrap")
            put32(bytes, kHeader + 8, 0x20u);
        reseal(bytes);
        HelpFile file;
        HelpStatus s = file.openBytes(bytes);
        EXPECT_EQ(s, HelpStatus::CannotOpen) << c.what;
        expectConsistent(file, s, 0);
    }
    // An empty topic may sit at the very end of the body.
    std::string bytes = sound;
    put32(bytes, lastEntry + 4, static_cast<std::uint32_t>(body));
    put32(bytes, lastEntry + 8, 0);
    reseal(bytes);
    HelpFile file;
    ASSERT_EQ(file.openBytes(bytes), HelpStatus::Ok);
    HelpTopic t;
    ASSERT_EQ(file.loadTopic(65535, t), HelpStatus::Ok);
    EXPECT_TRUE(t.lines.empty());
}

// Random damage anywhere behind the magic, with the checksum made to fit again: the reader
// accepts only what stays consistent, and never reads outside the bytes it was given.
TEST(HelpFileRobustness, RandomDamageBehindAFittingChecksum) {
    const std::string sound = sampleFile();
    const std::size_t body = sound.size() - kHeader - kEntry * sampleTopics().size();
    std::mt19937 gen(1993);
    std::uniform_int_distribution<std::size_t> where(6, sound.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> howMany(1, 6);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = sound;
        for (int n = howMany(gen); n > 0; --n) bytes[where(gen)] = static_cast<char>(byte(gen));
        if (round % 2 == 0) reseal(bytes);
        HelpFile file;
        HelpStatus s = file.openBytes(bytes);
        if (round % 2 == 1 && bytes != sound) {
            EXPECT_EQ(s, HelpStatus::CannotOpen);
        }
        expectConsistent(file, s, body);
        if (s == HelpStatus::Ok) ++accepted;
    }
    // Damage to the texts alone keeps the file sound: some rounds must have been read.
    EXPECT_GT(accepted, 100);

    // Random bytes after a right magic and version are refused.
    for (int round = 0; round < 500; ++round) {
        std::string bytes = std::string("VTHELP\x01\x00", 8);
        std::uniform_int_distribution<std::size_t> length(0, 400);
        for (std::size_t n = length(gen); n > 0; --n) bytes.push_back(static_cast<char>(byte(gen)));
        HelpFile file;
        HelpStatus s = file.openBytes(bytes);
        expectConsistent(file, s, bytes.size());
    }
}

// Help source of any shape: it is refused with the line at fault, or its topics go through
// the help file and come back line for line.
TEST(HelpFileRobustness, RandomHelpSourceIsRefusedAtItsLineOrCompiledWhole) {
    static const std::string kLines[] = {".topic 1",
                                         ".topic 2",
                                         ".topic 65535",
                                         ".topic 65536",
                                         ".topic -1",
                                         ".topic 1x",
                                         ".topic",
                                         ".topic  7 ",
                                         ".topics 3",
                                         "; comment",
                                         "",
                                         "text",
                                         "\x03"
                                         "centred",
                                         "a\rb",
                                         "tab\there",
                                         "\xff\x01\x7f",
                                         "  ",
                                         ".topic 2 ",
                                         "trailing\r",
                                         ".TOPIC 4"};
    std::mt19937 gen(12);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kLines) - 1);
    int compiled = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string source;
        const int lines = static_cast<int>(gen() % 30);
        for (int n = 0; n < lines; ++n) {
            source += kLines[pick(gen)];
            source += gen() % 5 == 0 ? "\r\n" : "\n";
        }
        if (gen() % 2 && !source.empty()) source.pop_back();  // a last line without its end
        SCOPED_TRACE(source);
        std::vector<HelpTopic> topics;
        int errorLine = -1;
        HelpStatus s = parseHelpSource(source, topics, errorLine);
        if (s != HelpStatus::Ok) {
            EXPECT_TRUE(s == HelpStatus::BadSource || s == HelpStatus::DuplicateTopic);
            EXPECT_GE(errorLine, 1);
            EXPECT_LE(errorLine, lines);
            EXPECT_TRUE(topics.empty());
            continue;
        }
        ++compiled;
        std::string bytes;
        ASSERT_EQ(encodeHelpFile(topics, bytes), HelpStatus::Ok);
        HelpFile file;
        ASSERT_EQ(file.openBytes(bytes), HelpStatus::Ok);
        ASSERT_EQ(file.topicNumbers().size(), topics.size());
        for (const HelpTopic& t : topics) {
            HelpTopic back;
            ASSERT_EQ(file.loadTopic(t.number, back), HelpStatus::Ok);
            // As the format says, a carriage return before a line feed is dropped: a line
            // that ends with one ("trailing\r" in a CR LF source) comes back without it.
            HelpTopic expected = t;
            for (std::string& line : expected.lines)
                if (!line.empty() && line.back() == '\r') line.pop_back();
            EXPECT_EQ(back, expected);
        }
    }
    EXPECT_GT(compiled, 100);
}

TEST(HelpFileRobustness, TheLargestSoundFileOpensWithEveryTopic) {
    std::vector<HelpTopic> topics(65536);
    for (std::size_t i = 0; i < topics.size(); ++i) {
        topics[i].number = static_cast<std::uint16_t>(i);
        if (i % 4096 == 0) topics[i].lines = {"topic " + std::to_string(i)};
    }
    std::string bytes;
    ASSERT_EQ(encodeHelpFile(topics, bytes), HelpStatus::Ok);
    HelpFile file;
    ASSERT_EQ(file.openBytes(bytes), HelpStatus::Ok);
    EXPECT_EQ(file.topicNumbers().size(), 65536u);
    HelpTopic t;
    ASSERT_EQ(file.loadTopic(65535, t), HelpStatus::Ok);
    ASSERT_EQ(file.loadTopic(8192, t), HelpStatus::Ok);
    EXPECT_EQ(t.lines, std::vector<std::string>{"topic 8192"});
    // A file too big to be one is refused by the writer.
    std::vector<HelpTopic> huge = {{1, {std::string(MaxHelpFileBytes, 'a')}}};
    EXPECT_EQ(encodeHelpFile(huge, bytes), HelpStatus::CannotWrite);
    EXPECT_TRUE(bytes.empty());
}

// Texts no help source would hold, in a sound file: the help window shows them, scrolls to
// their end and back, and survives the terminal shrinking to almost nothing.
TEST(HelpFileRobustness, OddTextsAreShownAndScrolledWithoutHarm) {
    std::string everyByte;
    for (int c = 0; c < 256; ++c)
        if (c != '\n') everyByte.push_back(static_cast<char>(c));
    std::vector<std::string> many(5000, "line");
    const std::vector<HelpTopic> topics = {
        {1, {std::string(100000, 'w')}},
        {2, {std::string(100000, ' ')}},
        {3, {everyByte, everyByte + everyByte}},
        {4, {std::string(20000, '\r')}},
        {5, {std::string(5000, '\x03') + "centred"}},
        {6, many},
        {7, {std::string("\0\0\0", 3)}},
    };
    std::string bytes;
    ASSERT_EQ(encodeHelpFile(topics, bytes), HelpStatus::Ok);
    HelpFile file;
    ASSERT_EQ(file.openBytes(bytes), HelpStatus::Ok);
    for (const HelpTopic& topic : topics) {
        SCOPED_TRACE(topic.number);
        HeadlessBackend term(80, 25);
        Application app(term);
        HelpWindow w(file, topic.number);
        EXPECT_FALSE(w.view().lines().empty());
        term.keys("End PgUp Down Up Home PgDn Ctrl+End")
            .wheel(40, 10, 1)
            .resize(12, 4)
            .keys("End Home")
            .resize(1, 1)
            .keys("PgDn")
            .resize(200, 60)
            .keys("End Esc");
        EXPECT_EQ(app.desktop().execView(w), cm::Cancel);
        EXPECT_TRUE(term.scriptDone());
    }
}

}  // namespace
}  // namespace vantrel::ui
