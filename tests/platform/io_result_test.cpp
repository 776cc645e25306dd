// The errno table and the pending-code rule.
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

TEST(PendingIoResult, FailureReplacesSuccessLeavesTakeClears) {
    takeIoResult();
    EXPECT_EQ(pendingIoResult(), 0);
    failIo(2);
    failIo(0);  // a success: leaves the code
    EXPECT_EQ(pendingIoResult(), 2);
    failIo(5);  // a later failure replaces it
    EXPECT_EQ(takeIoResult(), 5);
    EXPECT_EQ(takeIoResult(), 0);
}

TEST(PendingIoResult, ErrnoFailureNeverReadsAsSuccess) {
    takeIoResult();
    // An errno of 0 still has to give a failure code, or the failed call would look like a
    // success.
    EXPECT_NE(failIoFromErrno(0), 0);
    EXPECT_NE(takeIoResult(), 0);
}

}  // namespace
}  // namespace vantrel::platform
