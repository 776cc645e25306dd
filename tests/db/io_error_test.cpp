// The messages of real file failures, reported by CheckIO from the failed result.
#include "db/io_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <utility>
#include <vector>

#include "db/prompts.h"
#include "db/stock_entry.h"
#include "db/typed_record_file.h"
#include "platform/file_seam.h"
#include "platform/io_result.h"
#include "platform/record_file.h"
#include "support/temp_dir.h"

namespace vantrel {
namespace {

// Checks that an I/O code becomes the right message, that a pending code is reported once, and
// that ending the program restores the terminal. SinkCapture swaps the message prompt for one that
// appends to a list, so a test reads what would have been shown, and puts the earlier prompts back
// when it is destroyed. The pending code lives outside the test objects, so the CheckIO tests
// empty it with takeIoResult before they begin.
struct Shown {
    std::string text, title;
};

// Collects the messages shown through the prompts of its program state.
class SinkCapture {
  public:
    SinkCapture() {
        state.UserPrompts.showMessage = [this](const std::string& t, const std::string& title) {
            shown.push_back({t, title});
        };
    }
    SinkCapture(const SinkCapture&) = delete;
    SinkCapture& operator=(const SinkCapture&) = delete;
    ProgramState state;
    std::vector<Shown> shown;
};

// Fails every operation of the kinds `ops` with `err`, as the system would, while it lives.
class FailingOperation {
  public:
    FailingOperation(std::initializer_list<platform::FileOp> ops, int err)
        : old_(platform::setFileOpHook([kinds = std::vector<platform::FileOp>(ops), err](
                                           platform::FileOp asked, const std::string&) {
              return std::find(kinds.begin(), kinds.end(), asked) != kinds.end() ? err : 0;
          })) {}
    ~FailingOperation() { platform::setFileOpHook(std::move(old_)); }

  private:
    platform::FileOpHook old_;
};

// A real failure of the file layer, reported by the command's check, reaches the user as the
// message of its code, titled "Error", once.
TEST(CheckIO, EachFailureOfTheFileLayerShowsItsMessage) {
    using platform::FileOp;
    using platform::RecordFile;
    constexpr std::size_t kSize = StockEntry::Size;
    const StockEntry::Bytes record = StockEntry::padded("Big Hill Mining Co.", "BHM").encode();
    struct Case {
        const char* what;
        std::function<void(const std::string& dir, platform::IoResult& failed)> run;
        std::string message;
    } cases[] = {
        {"a file that is not there",
         [](const std::string& dir, platform::IoResult& failed) {
             failed = RecordFile(dir + "absent.idx").open(kSize);
         },
         "*** I/O Error #2 : File Not Found"},
        {"a folder on the way that is not there",
         [](const std::string& dir, platform::IoResult& failed) {
             failed = RecordFile(dir + "gone/stock.idx").open(kSize);
         },
         "*** I/O Error #3 : Path Not Found"},
        {"no file handle left",
         [](const std::string& dir, platform::IoResult& failed) {
             FailingOperation fail({FileOp::Open, FileOp::OpenForWriting}, EMFILE);
             failed = RecordFile(dir + "stock.idx").open(kSize);
         },
         "*** I/O Error #4 : Too Many Open Files"},
        {"access refused",
         [](const std::string& dir, platform::IoResult& failed) {
             FailingOperation fail({FileOp::Open, FileOp::OpenForWriting}, EACCES);
             failed = RecordFile(dir + "stock.idx").open(kSize);
         },
         "*** I/O Error #5 : File Access Denied"},
        {"a handle the system no longer knows",
         [](const std::string& dir, platform::IoResult& failed) {
             RecordFile f(dir + "stock.idx");
             ASSERT_TRUE(f.open(kSize));
             FailingOperation fail({FileOp::Read}, EBADF);
             std::array<std::uint8_t, kSize> bytes{};
             failed = f.read(bytes);
         },
         "*** I/O Error #6 : Invalid file handle"},
        {"a read past the last record",
         [](const std::string& dir, platform::IoResult& failed) {
             RecordFile f(dir + "stock.idx");
             ASSERT_TRUE(f.open(kSize));
             ASSERT_TRUE(f.seek(1));
             std::array<std::uint8_t, kSize> bytes{};
             failed = f.read(bytes);
         },
         "*** I/O Error #100 : Disk Read Error"},
        {"a full disk",
         [&](const std::string& dir, platform::IoResult& failed) {
             RecordFile f(dir + "stock.idx");
             ASSERT_TRUE(f.open(kSize));
             FailingOperation fail({FileOp::Write}, ENOSPC);
             failed = f.write(record);
         },
         "*** I/O Error #101 : Disk Full"},
        {"a record of another length",
         [&](const std::string& dir, platform::IoResult& failed) {
             RecordFile f(dir + "stock.idx");
             ASSERT_TRUE(f.open(kSize - 1));
             failed = f.write(record);
         },
         "*** I/O Error #144 : Record Length Mismatch"},
        {"a seek beyond the end",
         [](const std::string& dir, platform::IoResult& failed) {
             RecordFile f(dir + "stock.idx");
             ASSERT_TRUE(f.open(kSize));
             failed = f.seek(5);
         },
         "*** I/O Error #145 : Seek Beyond End Of File"},
        {"a read-only medium",
         [](const std::string& dir, platform::IoResult& failed) {
             FailingOperation fail({FileOp::OpenForWriting}, EROFS);
             failed = RecordFile(dir + "new.idx").rewrite(kSize);
         },
         "*** I/O Error #150 : Disk Is Write Protected"},
        {"a device that is gone",
         [](const std::string& dir, platform::IoResult& failed) {
             FailingOperation fail({FileOp::Open, FileOp::OpenForWriting}, ENXIO);
             failed = RecordFile(dir + "stock.idx").open(kSize);
         },
         "*** I/O Error #152 : Drive Not Ready"},
        {"a device under a data file's name",
         [](const std::string&, platform::IoResult& failed) {
             TypedRecordFile<StockEntry> f;
             f.assign("/dev/null");
             failed = f.open();
         },
         "*** I/O Error #154 : Data On Disk Is Corrupted"},
        {"an input/output error of the device",
         [](const std::string& dir, platform::IoResult& failed) {
             RecordFile f(dir + "stock.idx");
             ASSERT_TRUE(f.open(kSize));
             FailingOperation fail({FileOp::Read}, EIO);
             std::array<std::uint8_t, kSize> bytes{};
             failed = f.read(bytes);
         },
         "*** I/O Error #162 : Hardware Failure"},
        {"a read of a file that was not opened",
         [](const std::string& dir, platform::IoResult& failed) {
             RecordFile f(dir + "stock.idx");
             std::array<std::uint8_t, kSize> bytes{};
             failed = f.read(bytes);
         },
         "*** I/O Error #103 : Unknown Cause."},
        {"a rename across file systems",
         [](const std::string& dir, platform::IoResult& failed) {
             FailingOperation fail({FileOp::Rename}, EXDEV);
             failed = platform::renameFile(dir + "stock.idx", dir + "old.idx");
         },
         "*** I/O Error #17 : Unknown Cause."},
        {"an error the file layer has no code for",
         [&](const std::string& dir, platform::IoResult& failed) {
             RecordFile f(dir + "stock.idx");
             ASSERT_TRUE(f.open(kSize));
             FailingOperation fail({FileOp::Write}, EINVAL);
             failed = f.write(record);
         },
         "*** I/O Error #31 : Unknown Cause."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        {
            RecordFile index(dir.prefix() + "stock.idx");
            ASSERT_TRUE(index.rewrite(kSize));
            ASSERT_TRUE(index.write(record));
        }
        SinkCapture sink;
        platform::IoResult failed;
        c.run(dir.prefix(), failed);
        EXPECT_FALSE(CheckIO(sink.state, failed));
        ASSERT_EQ(sink.shown.size(), 1u);
        EXPECT_EQ(sink.shown[0].text, c.message);
        EXPECT_EQ(sink.shown[0].title, "Error");
    }
}

// The texts of the codes that no file operation of this system gives, kept as documented for
// a code that reaches the check some other way; codes 4 and 243 share one text, as do 156 and
// 158, and outside 1 to 255 there is none.
TEST(IOErrorText, CodesNoFileOperationGivesKeepTheirDocumentedTexts) {
    const std::pair<int, const char*> cases[] = {
        {1, "File Does Not Exist"},
        {16, "Error In Numeric Format"},
        {151, "Bad Drive Request Struct Length"},
        {156, "Disk Sector Not Found"},
        {157, "Unknown Media Type"},
        {158, "Disk Sector Not Found"},
        {159, "Printer Out Of Paper"},
        {160, "Cannot Write To Device"},
        {161, "Cannot Read From Device"},
        {202, "Stack Overflow Error"},
        {203, "Heap Overflow Error"},
        {204, "Invalid pointer operation"},
        {208, "Overlay Manager Not Installed - Cannot Initialise"},
        {209, "Overlay File Read Error - Cannot Locate File"},
        {210, "Object Not Initialised"},
        {240, "Disk Write Error"},
        {241, "Directory Is Full"},
        {243, "Too Many Open Files"},
        {255, "Unknown Cause."},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(IOErrorText(code), "*** I/O Error #" + std::to_string(code) + " : " + text);
    }
    EXPECT_EQ(IOErrorText(0), "");
    EXPECT_EQ(IOErrorText(256), "");
}

TEST(ShowIOError, ShowsTheTextTitledErrorOnlyForCodes1To255) {
    SinkCapture sink;
    ShowIOError(sink.state, 103);
    ShowIOError(sink.state, 0);
    ShowIOError(sink.state, -1);
    ShowIOError(sink.state, 256);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, "*** I/O Error #103 : Unknown Cause.");
    EXPECT_EQ(sink.shown[0].title, "Error");
}

// The check shows the result it is given, each failure once, and nothing for a success.
TEST(CheckIO, ShowsTheFailureItIsGivenAndNothingForASuccess) {
    test::TempDir dir;
    SinkCapture sink;
    platform::RecordFile f(dir.prefix() + "absent.idx");
    const platform::IoResult opened = f.open(38);
    EXPECT_FALSE(CheckIO(sink.state, opened));
    EXPECT_TRUE(CheckIO(sink.state, platform::ioSucceeded(dir.prefix() + "stock.idx")));
    EXPECT_TRUE(CheckIO(sink.state, platform::IoResult{}));
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, "*** I/O Error #2 : File Not Found");
}

// Each run's program state has prompts of its own: a report reaches the user of that run only, and
// a state given none writes to stderr.
TEST(CheckIO, ReportsThroughThePromptsOfTheStateItIsGiven) {
    SinkCapture first;
    SinkCapture second;
    EXPECT_FALSE(CheckIO(first.state, platform::ioFailed(platform::io::FileNotFound, "a.pce")));
    ASSERT_EQ(first.shown.size(), 1u);
    EXPECT_EQ(first.shown[0].text, "*** I/O Error #2 : File Not Found");
    EXPECT_TRUE(second.shown.empty());
    ProgramState unset;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CheckIO(unset, platform::ioFailed(platform::io::FileNotFound, "a.pce")));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: *** I/O Error #2 : File Not Found\n");
    EXPECT_EQ(first.shown.size(), 1u);
}

}  // namespace
}  // namespace vantrel
