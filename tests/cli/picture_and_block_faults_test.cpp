// A failing step of the file layer (through its seam) under the picture a chart writes and under
// the block reads of a price file: the command names the failure and exits 1; no picture, whole
// or in part, is left under the name asked for.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "cli/command.h"
#include "cli_fixture.h"
#include "platform/file_seam.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

class FileStepFaults : public InProcessCli {
  protected:
    // Fails `op` with `err` for any name that ends with `ending`.
    static void failOn(platform::FileOp op, std::string ending, int err) {
        platform::setFileOpHook([=](platform::FileOp at, const std::string& path) {
            const bool named =
                path.size() >= ending.size() &&
                path.compare(path.size() - ending.size(), ending.size(), ending) == 0;
            return at == op && named ? err : 0;
        });
    }
};

TEST_F(FileStepFaults, APictureThatCannotBeWrittenLeavesNothingUnderItsName) {
    struct Case {
        platform::FileOp op;
        const char* ending;  // the name the step is made on (a rename's: its target)
    };
    for (const Case& c :
         {Case{platform::FileOp::OpenForWriting, "pic.png.$$$"},
          Case{platform::FileOp::Write, "pic.png.$$$"}, Case{platform::FileOp::Sync, "pic.png.$$$"},
          Case{platform::FileOp::Rename, "pic.png"}}) {
        SCOPED_TRACE(platform::fileOpName(c.op));
        const std::string png = dir.prefix() + "pic.png";
        failOn(c.op, c.ending, EIO);
        std::string err;
        EXPECT_EQ(runHere({"chart", "line", "BHM", "--png", png}, err), cli::kExitFailed);
        platform::setFileOpHook({});
        EXPECT_NE(err.find("the picture " + png + " could not be written"), std::string::npos)
            << err;
        EXPECT_FALSE(fs::exists(png));
        EXPECT_FALSE(fs::exists(png + ".$$$"));
    }
}

TEST_F(FileStepFaults, AFailedPictureKeepsThePictureBeforeIt) {
    const std::string png = dir.prefix() + "pic.png";
    std::string err;
    ASSERT_EQ(runHere({"chart", "bar", "BHM", "--png", png}, err), cli::kExitOk) << err;
    const std::string before = readFileBytes(png);
    failOn(platform::FileOp::Write, "pic.png.$$$", ENOSPC);
    EXPECT_EQ(runHere({"chart", "line", "BHM", "--png", png}, err), cli::kExitFailed);
    EXPECT_EQ(readFileBytes(png), before);
    EXPECT_FALSE(fs::exists(png + ".$$$"));
}

TEST_F(FileStepFaults, ABlockReadThatFailsIsNamedByItsCause) {
    struct Case {
        platform::FileOp op;
        int err;
        const char* text;
    };
    for (const Case& c :
         {Case{platform::FileOp::Open, EACCES, "*** I/O Error #5 : File Access Denied"},
          Case{platform::FileOp::Read, EIO, "*** I/O Error #162 : Hardware Failure"}}) {
        SCOPED_TRACE(platform::fileOpName(c.op));
        failOn(c.op, "BHM.pce", c.err);
        std::string err;
        EXPECT_EQ(runHere({"history", "BHM"}, err), cli::kExitFailed);
        EXPECT_NE(err.find(c.text), std::string::npos) << err;
        EXPECT_EQ(readPrices("BHM").size(), bhmDays.size());
    }
}

}  // namespace
}  // namespace vantrel::test
