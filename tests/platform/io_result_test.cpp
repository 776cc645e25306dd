// The errno table and the results of failed operations.
#include "platform/io_result.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/temp_dir.h"

namespace vantrel::platform {
namespace {

// Checks how errno values turn into DOS codes and how one pending code is kept until it is taken.
// Many errors share a code: no space, a full quota and a file that is too big all become 101.
TEST(IoCodeForErrno, MapsTheOperatingSystemErrorsOntoDosCodes) {
    struct Case {
        int err;
        int code;
    } cases[] = {
        {ENOENT, 2},  {ENOTDIR, 3}, {EMFILE, 4},   {ENFILE, 4}, {EACCES, 5},   {EPERM, 5},
        {EISDIR, 5},  {EEXIST, 5},  {EBADF, 6},    {EXDEV, 17}, {ENOSPC, 101}, {EDQUOT, 101},
        {EFBIG, 101}, {EROFS, 150}, {ENODEV, 152}, {EIO, 162},  {EPROTO, 31},
    };
    for (const auto& c : cases) EXPECT_EQ(ioCodeForErrno(c.err), c.code) << "errno " << c.err;
}

TEST(IoCodeForErrno, MissingNameInMissingDirectoryIsPathNotFound) {
    test::TempDir dir;
    EXPECT_EQ(ioCodeForErrno(ENOENT, dir.prefix() + "absent.dat"), 2);
    // ENOENT alone cannot tell a missing file from a missing folder, so the folder part of the
    // name decides: 3 when it does not exist, otherwise 2. A bare name has no such part and gives
    // 2.
    EXPECT_EQ(ioCodeForErrno(ENOENT, dir.prefix() + "nodir/absent.dat"), 3);
    EXPECT_EQ(ioCodeForErrno(ENOENT, "bare-name.dat"), 2);
}

TEST(IoFailed, AFailureNeverReadsAsSuccessAndKeepsItsName) {
    test::TempDir dir;
    const IoResult coded = ioFailed(5, "a.dat");
    EXPECT_EQ(coded.code, 5);
    EXPECT_EQ(coded.name, "a.dat");
    EXPECT_FALSE(coded);
    EXPECT_EQ(ioFailed(0, "b.dat").code, io::GeneralFailure);
    EXPECT_NE(ioFailedFromErrno(0, "c.dat").code, 0);
    EXPECT_NE(failureCodeForErrno(0), 0);
    const IoResult missing = ioFailedFromErrno(ENOENT, dir.prefix() + "nodir/absent.dat");
    EXPECT_EQ(missing.code, io::PathNotFound);
    EXPECT_EQ(missing.name, dir.prefix() + "nodir/absent.dat");
    EXPECT_TRUE(ioSucceeded("d.dat"));
}

}  // namespace
}  // namespace vantrel::platform
