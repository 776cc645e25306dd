// Text files: line ends, the 255-character limit, and the first failure that stops a file.
#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/file_seam.h"
#include "platform/io_result.h"
#include "platform/record_file.h"
#include "support/temp_dir.h"

namespace vantrel::platform {
namespace {

class TextFileTest : public ::testing::Test {
  protected:
    std::vector<std::string> readAll(const std::string& name) {
        TextFile f(dir.prefix() + name);
        EXPECT_TRUE(f.openRead());
        std::vector<std::string> lines;
        while (!f.eof()) lines.push_back(f.readLine());
        f.close();
        return lines;
    }

    test::TempDir dir;
};

TEST_F(TextFileTest, ReadsLinesEndedByLfCrLfOrCrAndALastLineWithoutEnd) {
    dir.write("in.txt", "one\r\ntwo\nthree\r\n\nlast");
    EXPECT_EQ(readAll("in.txt"), (std::vector<std::string>{"one", "two", "three", "", "last"}));
    // A file of an older Mac program ends its lines with a CR alone.
    dir.write("mac.txt", "one\rtwo\r\rthree\r");
    EXPECT_EQ(readAll("mac.txt"), (std::vector<std::string>{"one", "two", "", "three"}));
    dir.write("empty.txt", "");
    EXPECT_TRUE(readAll("empty.txt").empty());
}

TEST_F(TextFileTest, LongLinesAreCutAt255AndTheRestSkipped) {
    std::string l255(255, 'a'), l256 = std::string(255, 'b') + "X", l300(300, 'c');
    std::string crAt256 = std::string(255, 'd') + "\r";  // CR LF right after 255 characters
    dir.write("in.txt", l255 + "\n" + l256 + "\r\n" + l300 + "\n" + crAt256 + "\nnext\n");
    auto lines = readAll("in.txt");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], l255);
    EXPECT_EQ(lines[1], std::string(255, 'b'));
    EXPECT_EQ(lines[2], std::string(255, 'c'));
    EXPECT_EQ(lines[3], std::string(255, 'd'));
    EXPECT_EQ(lines[4], "next");
}

// A line with no end in sight is given up in steps of the limit, each step one line (its first
// 255 characters), however the read buffer cuts it; the lines after it read as ever.
TEST_F(TextFileTest, ALineBeyondTheLimitIsGivenUpInStepsOfIt) {
    const std::string endless(40000, 'x');
    dir.write("in.txt", endless + "\r\nafter\n" + std::string(300, 'y') + "\n");
    TextFile f(dir.prefix() + "in.txt");
    ASSERT_TRUE(f.openRead());
    f.giveUpLinesLongerThan(16000);
    std::vector<std::pair<std::string, bool>> lines;
    while (!f.eof()) {
        std::string line = f.readLine();
        lines.emplace_back(std::move(line), f.lastLineGivenUp());
    }
    f.close();
    const std::vector<std::pair<std::string, bool>> expected = {{std::string(255, 'x'), true},
                                                                {std::string(255, 'x'), true},
                                                                {std::string(255, 'x'), false},
                                                                {"after", false},
                                                                {std::string(255, 'y'), false}};
    EXPECT_EQ(lines, expected);
}

TEST_F(TextFileTest, LinesAcrossTheReadBufferComeBackWhole) {
    std::string content;
    std::vector<std::string> expected;
    for (int i = 0; i < 3000; ++i) {
        std::string line(static_cast<std::size_t>((i * 37) % 400), static_cast<char>('a' + i % 26));
        content += line + (i % 3 == 0 ? "\n" : "\r\n");
        expected.push_back(line.substr(0, 255));
    }
    dir.write("big.txt", content);
    EXPECT_EQ(readAll("big.txt"), expected);

    // Written back through a text file, well past its write buffer.
    TextFile out(dir.prefix() + "copy.txt");
    ASSERT_TRUE(out.create());
    for (const auto& line : expected) out.writeLine(line);
    ASSERT_TRUE(out.close());
    EXPECT_EQ(readAll("copy.txt"), expected);
    EXPECT_EQ(dir.read("copy.txt").size(), [&] {
        std::size_t n = 0;
        for (const auto& line : expected) n += line.size() + 2;
        return n;
    }());
}

TEST_F(TextFileTest, WritesLinesEndedByCrLf) {
    TextFile f(dir.prefix() + "out.txt");
    ASSERT_TRUE(f.create());
    f.writeLine("first");
    f.write("a,");
    f.writeLine("b");
    ASSERT_TRUE(f.close());
    EXPECT_EQ(dir.read("out.txt"), "first\r\na,b\r\n");
}

// A failed line stops its file alone: the later lines of that file do nothing, and the close
// answers the first failure; another file goes on.
TEST_F(TextFileTest, AFailedLineStopsItsOwnFileUntilItIsOpenedAgain) {
    dir.write("in.txt", "one\ntwo\n");
    TextFile in(dir.prefix() + "in.txt");
    ASSERT_TRUE(in.openRead());
    TextFile out(dir.prefix() + "out.txt");
    ASSERT_TRUE(out.create());
    TextFile other(dir.prefix() + "other.txt");
    ASSERT_TRUE(other.create());

    setFileOpHook([](FileOp op, const std::string&) { return op == FileOp::Read ? EIO : 0; });
    EXPECT_EQ(in.readLine(), "");
    setFileOpHook({});
    // The file tells that it was not read to its end, and reads no further.
    EXPECT_EQ(in.failure().code, 162);
    EXPECT_EQ(in.failure().name, dir.prefix() + "in.txt");
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(in.readLine(), "");
    EXPECT_EQ(in.close().code, 162);
    EXPECT_EQ(in.failure().code, 162);

    out.writeLine("first");
    out.readLine();  // a read of a file open for writing: 104
    out.writeLine("lost");
    other.writeLine("kept");
    const IoResult closed = out.close();
    EXPECT_EQ(closed.code, 104);
    EXPECT_EQ(closed.name, dir.prefix() + "out.txt");
    EXPECT_EQ(dir.read("out.txt"), "first\r\n");  // what was taken before the failure
    EXPECT_TRUE(other.close());
    EXPECT_EQ(dir.read("other.txt"), "kept\r\n");

    // Opened again, the file starts afresh.
    ASSERT_TRUE(in.openRead());
    EXPECT_TRUE(in.failure());
    EXPECT_EQ(in.readLine(), "one");
    in.close();
}

// A full disk is met when the buffer is written out: the close tells it.
TEST_F(TextFileTest, AWriteThatFailsIsToldByTheClose) {
    TextFile full("/dev/full");
    ASSERT_TRUE(full.create());
    full.writeLine("lost");
    EXPECT_EQ(full.close().code, 101);
    EXPECT_EQ(full.failure().code, 101);
}

TEST_F(TextFileTest, ErrorsOfTextFilesUseTheDosCodes) {
    TextFile missing(dir.prefix() + "absent.txt");
    EXPECT_EQ(missing.openRead().code, 2);
    EXPECT_EQ(missing.failure().code, 2);
    TextFile noDir(dir.prefix() + "nodir/out.txt");
    EXPECT_EQ(noDir.create().code, 3);

    TextFile closed(dir.prefix() + "x.txt");
    closed.readLine();
    EXPECT_EQ(closed.failure().code, 103);
    EXPECT_EQ(closed.close().code, 103);

    TextFile out(dir.prefix() + "out.txt");
    ASSERT_TRUE(out.create());
    out.readLine();
    EXPECT_EQ(out.failure().code, 104);
}

// A pipe under a data file's name (a damaged folder, or a name typed for an import) is refused
// at once for reading and writing, record files too, instead of waiting for a writer. The
// opens run in a child process with an alarm, so a wait shows as a failure, not a hung test.
TEST_F(TextFileTest, APipeUnderTheNameIsRefusedWithoutWaiting) {
    const std::string pipe = dir.prefix() + "quotes.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EXIT(
        {
            ::alarm(5);
            TextFile in(pipe);
            bool ok = in.openRead().code == 5;
            TextFile out(pipe);
            ok = ok && !out.create();
            RecordFile records(pipe);
            ok = ok && records.open(39).code == 5;
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vantrel::platform
