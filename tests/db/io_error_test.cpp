// The error texts, CheckIO's taking of the pending code, and Terminate.
#include "db/io_error.h"

#include <gtest/gtest.h>

#include <vector>

#include "db/prompts.h"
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

// Collects the messages shown while it lives.
class SinkCapture {
  public:
    SinkCapture() {
        Prompts p;
        // The lambda holds this object's address, so a SinkCapture must stay where it was built
        // for as long as its prompts are installed.
        p.showMessage = [this](const std::string& t, const std::string& title) {
            shown.push_back({t, title});
        };
        // setPrompts hands back the prompts it replaces; keeping them here is what lets the
        // destructor undo the swap.
        old_ = setPrompts(std::move(p));
    }
    ~SinkCapture() { setPrompts(std::move(old_)); }
    std::vector<Shown> shown;

  private:
    Prompts old_;
};

// Two pairs of codes share a text: 4 with 243, and 156 with 158. The last three rows have no text
// of their own and fall back to "Unknown Cause.", with the number still shown.
TEST(IOErrorText, EveryCodeOfTheTableHasItsText) {
    struct Case {
        int code;
        const char* text;
    } cases[] = {
        {1, "File Does Not Exist"},
        {2, "File Not Found"},
        {3, "Path Not Found"},
        {4, "Too Many Open Files"},
        {5, "File Access Denied"},
        {6, "Invalid file handle"},
        {16, "Error In Numeric Format"},
        {100, "Disk Read Error"},
        {101, "Disk Full"},
        {144, "Record Length Mismatch"},
        {145, "Seek Beyond End Of File"},
        {150, "Disk Is Write Protected"},
        {151, "Bad Drive Request Struct Length"},
        {152, "Drive Not Ready"},
        {154, "Data On Disk Is Corrupted"},
        {156, "Disk Sector Not Found"},
        {157, "Unknown Media Type"},
        {158, "Disk Sector Not Found"},
        {159, "Printer Out Of Paper"},
        {160, "Cannot Write To Device"},
        {161, "Cannot Read From Device"},
        {162, "Hardware Failure"},
        {202, "Stack Overflow Error"},
        {203, "Heap Overflow Error"},
        {204, "Invalid pointer operation"},
        {208, "Overlay Manager Not Installed - Cannot Initialise"},
        {209, "Overlay File Read Error - Cannot Locate File"},
        {210, "Object Not Initialised"},
        {240, "Disk Write Error"},
        {241, "Directory Is Full"},
        {243, "Too Many Open Files"},
        {103, "Unknown Cause."},
        {7, "Unknown Cause."},
        {255, "Unknown Cause."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IOErrorText(c.code), "*** I/O Error #" + std::to_string(c.code) + " : " + c.text);
    }
    EXPECT_EQ(IOErrorText(2), "*** I/O Error #2 : File Not Found");
    // 0 and 256 lie just outside the range 1 to 255 and give an empty text, not the unknown-cause
    // one.
    EXPECT_EQ(IOErrorText(0), "");
    EXPECT_EQ(IOErrorText(256), "");
}

TEST(ShowIOError, ShowsTheTextTitledErrorOnlyForCodes1To255) {
    SinkCapture sink;
    ShowIOError(103);
    ShowIOError(0);
    ShowIOError(-1);
    ShowIOError(256);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, "*** I/O Error #103 : Unknown Cause.");
    EXPECT_EQ(sink.shown[0].title, "Error");
}

TEST(CheckIO, OnlyTheFirstOfTwoChecksAfterOneFailureReports) {
    platform::takeIoResult();
    test::TempDir dir;
    SinkCapture sink;
    // Nothing creates this file, so the open fails and leaves code 2 pending.
    platform::RecordFile f(dir.prefix() + "absent.idx");
    EXPECT_FALSE(f.open(38));
    // The first check shows the message and takes the code; the second finds none pending and
    // answers true.
    EXPECT_FALSE(CheckIO());
    EXPECT_TRUE(CheckIO());
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, "*** I/O Error #2 : File Not Found");
}

TEST(CheckIO, NoCodeNoBox) {
    platform::takeIoResult();
    SinkCapture sink;
    EXPECT_TRUE(CheckIO());
    EXPECT_TRUE(sink.shown.empty());
}

TEST(TerminateDeathTest, RestoresTheTerminalAndEndsWithExitCode0) {
    // EXPECT_EXIT runs the block in a child process, so neither the exit nor the installed hook
    // touches the other tests. The last argument is matched against what the child wrote to
    // stderr.
    EXPECT_EXIT(
        {
            setTerminalRestore([] { std::fputs("terminal restored", stderr); });
            Terminate();
        },
        ::testing::ExitedWithCode(0), "terminal restored");
}

}  // namespace
}  // namespace vantrel
