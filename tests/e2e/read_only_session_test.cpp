// A database on a medium that can be read but not written, through the whole program: every
// opening for writing, write, truncation, rename, removal and new folder is refused with
// EROFS on the file layer's seam, as a read-only file system refuses them (the tests run as
// root, whom file modes do not stop). What only reads works; every change reports the write
// protection, and not a byte of any file changes.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>

#include "db/price_record.h"
#include "gfx/headless_presenter.h"
#include "platform/clock.h"
#include "platform/file_seam.h"
#include "session_fixture.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;
using platform::FileOp;
using ui::HeadlessBackend;

class ReadOnlySession : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        writeDatabase(28);
        std::vector<PriceRecord> prices;
        for (int day = 1; day <= 30; ++day) {
            PriceRecord p;
            p.DateText = "06-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "-1993";
            p.DateSerial = 4900 + day;
            p.Close = 10 + day % 4;
            p.High = p.Close + 0.5;
            p.Low = p.Close - 0.5;
            p.Volume = 1000 * day;
            prices.push_back(p);
        }
        dir.write("DATA/BHM.pce", encodeRecords(prices));
        platform::setFileOpHook([this](FileOp op, const std::string&) {
            switch (op) {
                case FileOp::Open:
                case FileOp::Read:
                case FileOp::Sync:
                case FileOp::Lock:  // a read-only medium still locks
                    return 0;
                default:
                    ++refused;
                    return EROFS;
            }
        });
    }
    void TearDown() override { platform::setFileOpHook({}); }
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
            if (e.is_regular_file())
                out[e.path().string()] = readFileBytes(e.path().string());
            else if (!e.is_directory())
                out[e.path().string()] = "(special)";
        }
        return out;
    }
    HeadlessBackend& see(const std::string& text) {
        return term.expect([text](HeadlessBackend& t) {
            EXPECT_TRUE(t.contains(text)) << "expected \"" << text << "\"\n" << t.dump();
        });
    }

    gfx::HeadlessPresenter presenter;
    int refused = 0;
};

TEST_F(ReadOnlySession, TheReadingCommandsWorkAndEveryChangeReportsTheWriteProtection) {
    const auto before = files();
    // The history on the screen.
    term.keys("F7 Down Enter");
    see("Dates to Display");
    term.keys("Enter");
    see("Print Stock History to:");
    term.keys("Enter");
    see("06-15-1993     13.500     12.500     13.000        15000");
    term.keys("Esc");
    // The analysis.
    term.keys("F8");
    see("Big Hill Mining Co.                BHM");
    term.keys("Esc");
    see("Output to printer?");
    term.keys("n");
    // A line chart, drawn to its end.
    term.keys("Alt+L Down Enter");
    see("Dates to Display");
    term.keys("Enter").pause(10000).keys("Esc");
    term.expect([this](HeadlessBackend&) {
        EXPECT_GT(presenter.frames().size(), 10u);
        EXPECT_FALSE(presenter.showing());
    });
    // The dates of Delete Stock Prices, up to the question, answered No.
    term.keys("F6 Down Enter");
    see("Enter date of prices to");
    see("06-07-1993");
    term.keys("End");
    see("06-30-1993");
    term.keys("Enter");
    see("Delete the prices on 06-30-1993.  Are you sure?");
    term.keys("n");
    // New prices, then a new stock: each refused with the cause.
    term.keys("F5 Enter");
    see("Please enter trading date");
    term.keys("'07-01-1994' Enter Tab Tab '12.5' Enter");
    see("*** I/O Error #150 : Disk Is Write Protected");
    term.keys("Enter");
    term.expect(
        [](HeadlessBackend& t) { EXPECT_FALSE(t.contains("have been added")) << t.dump(); });
    term.keys("Esc Alt+A 'Acme' Tab 'ACM' Enter");
    see("*** I/O Error #150 : Disk Is Write Protected");
    term.keys("Enter");
    term.expect([](HeadlessBackend& t) { EXPECT_FALSE(t.contains("has been added")) << t.dump(); });
    term.keys("Esc Esc Alt+X");
    EXPECT_EQ(runOn(platform::Clock::FixedAt(1994, 7, 5), &presenter), 0);
    EXPECT_TRUE(term.scriptDone()) << term.stepsLeft() << " steps left";
    EXPECT_GT(refused, 0);
    platform::setFileOpHook({});
    EXPECT_EQ(files(), before);
}

}  // namespace
}  // namespace vantrel::test
