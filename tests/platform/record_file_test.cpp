// Fixed-record files on real files in a temporary directory.
#include "platform/record_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "platform/io_result.h"
#include "support/temp_dir.h"

namespace vantrel::platform {
namespace {

using Rec = std::array<std::uint8_t, 4>;

// Runs RecordFile against real files in a temporary directory and checks both the bytes left on
// disk and the code each failure leaves behind. Most tests build a file of four-byte records with
// makeFile and reopen it by name through another RecordFile, so what they read has been through
// the disk. A failing call returns false and sets one pending code shared by all file objects;
// takeIoResult hands it back and clears it, so it is taken after a failure before the next code is
// checked. The first byte of a record tells which it is: rec(1) is 01 02 AA 55.
Rec rec(std::uint8_t v) {
    return {v, static_cast<std::uint8_t>(v + 1), 0xAA, 0x55};
}

class RecordFileTest : public ::testing::Test {
  protected:
    // A file of `count` records 0, 1, 2, ...
    std::string makeFile(const std::string& name, int count) {
        RecordFile f(dir.prefix() + name);
        // EXPECT rather than ASSERT, since a failing ASSERT returns without a value and does not
        // compile in a function that returns a string.
        EXPECT_TRUE(f.rewrite(4));
        for (int i = 0; i < count; ++i) EXPECT_TRUE(f.write(rec(static_cast<std::uint8_t>(i))));
        EXPECT_TRUE(f.close());
        return dir.prefix() + name;
    }

    test::TempDir dir;
};

TEST_F(RecordFileTest, WritesWholeRecordsAndReadsThemBackInPlace) {
    std::string name = makeFile("a.dat", 3);
    EXPECT_EQ(dir.read("a.dat"),
              std::string("\x00\x01\xAA\x55\x01\x02\xAA\x55\x02\x03\xAA\x55", 12));

    RecordFile f(name);
    ASSERT_TRUE(f.open(4));  // keeps the content, at record 0
    EXPECT_EQ(f.size(), 3);
    EXPECT_EQ(f.position(), 0);
    Rec r{};
    ASSERT_TRUE(f.read(r));
    EXPECT_EQ(r, rec(0));
    EXPECT_EQ(f.position(), 1);
    ASSERT_TRUE(f.seek(2));
    ASSERT_TRUE(f.read(r));
    EXPECT_EQ(r, rec(2));
    EXPECT_TRUE(f.eof());
    // Overwrite record 1, append one at the end.
    ASSERT_TRUE(f.seek(1));
    ASSERT_TRUE(f.write(rec(9)));
    ASSERT_TRUE(f.seek(f.size()));
    ASSERT_TRUE(f.write(rec(7)));
    EXPECT_EQ(f.size(), 4);
    ASSERT_TRUE(f.close());
    EXPECT_EQ(dir.read("a.dat").substr(4, 4), std::string("\x09\x0A\xAA\x55", 4));
}

TEST_F(RecordFileTest, RewriteEmptiesAnExistingFile) {
    std::string name = makeFile("a.dat", 3);
    RecordFile f(name);
    ASSERT_TRUE(f.rewrite(4));
    EXPECT_EQ(f.size(), 0);
    f.close();
    EXPECT_EQ(dir.read("a.dat"), "");
}

TEST_F(RecordFileTest, ReadPastTheEndGives100AndLeavesTheRecord) {
    std::string name = makeFile("a.dat", 1);
    // Half a record more at the end: it does not count and does not read.
    {
        std::string bytes = dir.read("a.dat") + "xy";
        dir.write("a.dat", bytes);
    }
    RecordFile f(name);
    ASSERT_TRUE(f.open(4));
    EXPECT_EQ(f.size(), 1);
    Rec r{};
    ASSERT_TRUE(f.read(r));
    Rec before = {1, 2, 3, 4};
    r = before;
    EXPECT_EQ(f.read(r).code, 100);
    EXPECT_EQ(r, before);
}

TEST_F(RecordFileTest, OpeningFailsWithTheDosCodeOfTheCause) {
    RecordFile missing(dir.prefix() + "absent.dat");
    EXPECT_EQ(missing.open(4).code, 2);

    RecordFile noDir(dir.prefix() + "nodir/absent.dat");
    EXPECT_EQ(noDir.open(4).code, 3);
    EXPECT_EQ(noDir.rewrite(4).code, 3);

    ASSERT_EQ(::mkdir((dir.prefix() + "sub").c_str(), 0755), 0);
    RecordFile aDirectory(dir.prefix() + "sub");
    EXPECT_EQ(aDirectory.open(4).code, 5);
}

TEST_F(RecordFileTest, OperationsOnAClosedFileGive103) {
    RecordFile f(dir.prefix() + "a.dat");
    Rec r{};
    EXPECT_EQ(f.close().code, 103);
    EXPECT_EQ(f.read(r).code, 103);
    EXPECT_EQ(f.write(r).code, 103);
    EXPECT_EQ(f.size(), 0);
    EXPECT_EQ(f.byteLength(), -1);
}

TEST_F(RecordFileTest, AFailureDoesNotStopTheLaterOperations) {
    RecordFile f(dir.prefix() + "a.dat");
    ASSERT_TRUE(f.rewrite(4));
    EXPECT_EQ(f.seek(3).code, 145);
    ASSERT_TRUE(f.write(rec(5)));
    ASSERT_TRUE(f.seek(0));
    Rec r{};
    ASSERT_TRUE(f.read(r));
    EXPECT_EQ(r, rec(5));
    EXPECT_EQ(f.size(), 1);
    ASSERT_TRUE(f.close());
}

TEST_F(RecordFileTest, SeekFurtherThanTheEndGives145) {
    std::string name = makeFile("a.dat", 2);
    RecordFile f(name);
    ASSERT_TRUE(f.open(4));
    EXPECT_TRUE(f.seek(2));  // just after the last record: where an append goes
    EXPECT_EQ(f.seek(3).code, 145);
    EXPECT_EQ(f.position(), 2);
}

TEST_F(RecordFileTest, RenameKeepsTheNewNameAndNeverReplacesAFile) {
    std::string a = makeFile("a.dat", 1);
    std::string b = makeFile("b.dat", 2);
    RecordFile f(a);
    EXPECT_EQ(f.rename(b).code, 5);
    EXPECT_EQ(dir.read("b.dat").size(), 8u);

    ASSERT_TRUE(f.rename(dir.prefix() + "c.dat"));
    EXPECT_EQ(f.name(), dir.prefix() + "c.dat");
    EXPECT_FALSE(dir.exists("a.dat"));
    ASSERT_TRUE(f.open(4));
    EXPECT_EQ(f.size(), 1);
    f.close();

    RecordFile absent(dir.prefix() + "absent.dat");
    EXPECT_EQ(absent.rename(dir.prefix() + "d.dat").code, 2);
    EXPECT_EQ(f.rename(dir.prefix() + "nodir/c.dat").code, 3);
}

TEST_F(RecordFileTest, EraseRemovesTheFileAndReportsAMissingOne) {
    std::string a = makeFile("a.dat", 1);
    RecordFile f(a);
    ASSERT_TRUE(f.open(4));
    EXPECT_TRUE(f.erase());
    EXPECT_FALSE(dir.exists("a.dat"));
    EXPECT_FALSE(f.isOpen());
    EXPECT_EQ(f.erase().code, 2);
}

// A range of a file copied to another descriptor: file to file by the system, or through a
// buffer where the system cannot (a pipe); asking past the end, or a full disk, fails.
TEST_F(RecordFileTest, CopiesARangeToAFileOrAPipeAndTellsWhatCannotBeCopied) {
    RecordFile from(makeFile("from.dat", 1000));
    ASSERT_TRUE(from.open(4));
    const std::string all = dir.read("from.dat");
    {
        RecordFile to(dir.prefix() + "to.dat");
        ASSERT_TRUE(to.rewrite(4));
        (void)to.close();
        const int fd = ::open((dir.prefix() + "to.dat").c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        EXPECT_TRUE(from.copyBytesTo(fd, "to.dat", 8, 3000));
        EXPECT_TRUE(from.copyBytesTo(fd, "to.dat", 0, 4));
        ::close(fd);
        EXPECT_EQ(dir.read("to.dat"), all.substr(8, 3000) + all.substr(0, 4));
    }
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    EXPECT_TRUE(from.copyBytesTo(pipeEnds[1], "pipe", 100, 1000));
    ::close(pipeEnds[1]);
    std::string piped(2000, '\0');
    piped.resize(static_cast<std::size_t>(::read(pipeEnds[0], piped.data(), piped.size())));
    ::close(pipeEnds[0]);
    EXPECT_EQ(piped, all.substr(100, 1000));

    const int sink = ::open("/dev/null", O_WRONLY);
    const platform::IoResult past = from.copyBytesTo(sink, "/dev/null", 3990, 20);
    ::close(sink);
    EXPECT_EQ(past.code, io::ReadPastEnd);
    if (::access("/dev/full", W_OK) == 0) {
        const int full = ::open("/dev/full", O_WRONLY);
        EXPECT_EQ(from.copyBytesTo(full, "/dev/full", 0, 400).code, io::DiskFull);
        ::close(full);
    }
}

TEST_F(RecordFileTest, AFullDiskGives101) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    RecordFile f("/dev/full");
    ASSERT_TRUE(f.open(4));
    EXPECT_EQ(f.write(rec(1)).code, 101);
    (void)f.close();
}

// A file that may be read but not written opens for reading: its records can be read, and
// every change is refused by that cause (5), the file unchanged. Permissions do not bind root,
// so the case runs as an unprivileged user in a child.
TEST_F(RecordFileTest, AReadOnlyFileOpensForReadingAndRefusesEveryChangeWith5) {
    std::string name = makeFile("ro.dat", 2);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(name.c_str(), 0444), 0);
    auto check = [&name] {
        RecordFile f(name);
        Rec r{};
        bool ok = f.open(4) && f.readOnly() && f.read(r) && r == rec(0);
        IoResult write = f.write(rec(9));
        ok = ok && write.code == 5 && write.name == name;
        ok = ok && f.truncateBytes(0).code == 5 && f.size() == 2;
        IoResult rewrite = f.rewrite(4);
        ok = ok && rewrite.code == 5;
        return ok;
    };
    if (::geteuid() != 0) {
        EXPECT_TRUE(check());
        return;
    }
    EXPECT_EXIT(
        {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
            ::_exit(check() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(dir.read("ro.dat").size(), 8u);
}

}  // namespace
}  // namespace vantrel::platform
