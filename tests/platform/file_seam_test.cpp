// The file seam (a chosen operation fails with a chosen error, as the system would have failed
// it) and the steps of a whole-file replacement, on real files in a temporary directory.
#include "platform/file_seam.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "platform/directory.h"
#include "platform/file_replace.h"
#include "platform/io_result.h"
#include "platform/record_file.h"
#include "platform/text_file.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace vantrel::platform {
namespace {

namespace fs = std::filesystem;

class FileSeamTest : public ::testing::Test {
  protected:
    void TearDown() override { setFileOpHook({}); }
    // Fails every operation of kind `op` with `err`; counts what passed the seam.
    void failEvery(FileOp op, int err) {
        setFileOpHook([this, op, err](FileOp seen, const std::string&) {
            passed.push_back(seen);
            return seen == op ? err : 0;
        });
    }
    std::vector<FileOp> passed;
    test::TempDir dir;
};

// As long as the record size of 4 that the cases open the file with.
const std::array<std::uint8_t, 4> kRecord{1, 2, 3, 4};

TEST_F(FileSeamTest, EachKindOfOperationFailsWithTheCodeOfItsError) {
    const std::string name = dir.write("a.dat", "abcdefgh");
    struct Case {
        FileOp op;
        int err;
        int code;
        IoResult (*run)(RecordFile&);
    };
    const Case cases[] = {
        {FileOp::OpenForWriting, ENOSPC, 101, [](RecordFile& f) { return f.open(4); }},
        {FileOp::Read, EIO, 162,
         [](RecordFile& f) {
             std::array<std::uint8_t, 4> r{};
             (void)f.open(4);
             return f.read(r);
         }},
        {FileOp::Write, ENOSPC, 101,
         [](RecordFile& f) {
             (void)f.open(4);
             (void)f.seek(2);
             return f.write(kRecord);
         }},
        {FileOp::Sync, EIO, 162,
         [](RecordFile& f) {
             (void)f.open(4);
             return f.sync();
         }},
        {FileOp::Truncate, EROFS, 150,
         [](RecordFile& f) {
             (void)f.open(4);
             return f.truncateBytes(4);
         }},
        {FileOp::Unlink, EACCES, 5, [](RecordFile& f) { return f.erase(); }},
        {FileOp::Rename, EXDEV, 17, [](RecordFile& f) { return f.rename(f.name() + ".x"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fileOpName(c.op));
        failEvery(c.op, c.err);
        RecordFile f(name);
        IoResult r = c.run(f);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.name, name);
        (void)f.close();
        setFileOpHook({});
        EXPECT_EQ(dir.read("a.dat"), "abcdefgh");  // a refused step changed nothing
    }
}

TEST_F(FileSeamTest, TextFilesAndDirectoriesPassTheSeamToo) {
    failEvery(FileOp::Write, ENOSPC);
    TextFile out(dir.prefix() + "out.txt");
    ASSERT_TRUE(out.create());
    out.writeLine("lost");
    EXPECT_EQ(out.close().code, 101);

    failEvery(FileOp::MakeDirectory, EROFS);
    EXPECT_EQ(makeDirectory(dir.prefix() + "sub").code, 150);
    EXPECT_FALSE(fs::exists(dir.path() / "sub"));
}

TEST_F(FileSeamTest, ANewFileIsWrittenFlushedAndAStaleOneOrALinkUnderItsNameIsNotWrittenThrough) {
    const std::string outside = dir.write("outside.dat", "precious");
    const std::string temp = dir.prefix() + "temp.$$$";
    const std::vector<std::uint8_t> bytes{'n', 'e', 'w'};
    // Each case puts something different under the temporary name before the new file is written
    // there.
    struct Case {
        const char* what;
        void (*make)(const std::string& temp, const std::string& outside);
    };
    const Case cases[] = {
        {"nothing", [](const std::string&, const std::string&) {}},
        {"a stale copy",
         [](const std::string& t, const std::string&) { test::writeFileBytes(t, "old"); }},
        {"a link to another file",
         [](const std::string& t, const std::string& o) { fs::create_symlink(o, t); }},
        {"a link to nothing",
         [](const std::string& t, const std::string& o) { fs::create_symlink(o + ".gone", t); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing a link takes away the link and not its target, so outside.dat lives on for the
        // next case.
        fs::remove(temp);
        c.make(temp, outside);
        // With 0 as the error nothing fails; the hook is there just to record the operations.
        failEvery(FileOp::Rename, 0);
        ASSERT_TRUE(writeNewFile(temp, bytes));
        EXPECT_EQ(dir.read("temp.$$$"), "new");
        // The link must have given way to a real file. Writing through it would have overwritten
        // outside.dat.
        EXPECT_FALSE(fs::is_symlink(temp));
        EXPECT_EQ(dir.read("outside.dat"), "precious");
        // Opening the dangling link for writing would have created this file.
        EXPECT_FALSE(fs::exists(outside + ".gone"));
        EXPECT_NE(std::find(passed.begin(), passed.end(), FileOp::Sync), passed.end());
    }
}

TEST_F(FileSeamTest, ANewFileThatCannotBeWrittenWholeIsRemovedAgain) {
    const std::string temp = dir.prefix() + "temp.$$$";
    for (FileOp op : {FileOp::Write, FileOp::Sync}) {
        SCOPED_TRACE(fileOpName(op));
        failEvery(op, ENOSPC);
        IoResult r = writeNewFile(temp, std::vector<std::uint8_t>{'x'});
        EXPECT_EQ(r.code, 101);
        EXPECT_EQ(r.name, temp);
        EXPECT_FALSE(fs::exists(temp));
    }
}

TEST_F(FileSeamTest, LinksAreFollowedToTheFileTheyNameFromTheirOwnFolder) {
    fs::create_directory(dir.path() / "real");
    const std::string target = dir.write("real/stock.idx", "x");
    // The link text is relative and must be resolved from the folder that holds the link, not from
    // the current directory.
    fs::create_symlink("real/stock.idx", dir.path() / "relative");
    // Two steps are needed here, from chained to relative and from there to the real file.
    fs::create_symlink(dir.path() / "relative", dir.path() / "chained");
    fs::create_symlink(dir.path() / "loop", dir.path() / "loop");
    EXPECT_EQ(followLinks(dir.prefix() + "relative"), dir.prefix() + "real/stock.idx");
    EXPECT_EQ(followLinks(dir.prefix() + "chained"), dir.prefix() + "real/stock.idx");
    EXPECT_EQ(followLinks(target), target);
    // A link that names itself has no end, so the name comes back as it was given, and its kind
    // below is Missing.
    EXPECT_EQ(followLinks(dir.prefix() + "loop"), dir.prefix() + "loop");
    EXPECT_EQ(fileKind(dir.prefix() + "chained"), FileKind::Regular);
    EXPECT_EQ(fileKind(dir.prefix() + "loop"), FileKind::Missing);
    EXPECT_EQ(fileKind(dir.prefix() + "real"), FileKind::Directory);
    if (fs::exists("/dev/zero")) {
        fs::create_symlink("/dev/zero", dir.path() / "zeros");
        // A device is neither a regular file nor a directory, so it has a kind of its own.
        EXPECT_EQ(fileKind(dir.prefix() + "zeros"), FileKind::Other);
    }
}

TEST_F(FileSeamTest, AReplacementRenamesOverTheOldFileAndAFailedRenameLeavesIt) {
    const std::string target = dir.write("stock.idx", "old");
    dir.write("temp.$$$", "new");
    failEvery(FileOp::Rename, EIO);
    EXPECT_EQ(replaceFile(dir.prefix() + "temp.$$$", target).code, 162);
    EXPECT_EQ(dir.read("stock.idx"), "old");
    setFileOpHook({});
    ASSERT_TRUE(replaceFile(dir.prefix() + "temp.$$$", target));
    EXPECT_EQ(dir.read("stock.idx"), "new");
    EXPECT_FALSE(dir.exists("temp.$$$"));
}

}  // namespace
}  // namespace vantrel::platform
