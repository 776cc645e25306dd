// The menu's writers let go of the writers' lock once their change is made: while their
// closing boxes wait for the user, an import from cron can change the database.
#include <filesystem>

#include "db/price_record.h"
#include "db/program_state.h"
#include "db/session.h"
#include "session_fixture.h"
#include "support/file_bytes.h"
#include "support/writer_lock_probe.h"

namespace vantrel::test {
namespace {

using ui::HeadlessBackend;

class WriterLockSession : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        writeDatabase(27);
        PriceRecord p;
        p.DateText = "01-06-1993";
        p.DateSerial = 4900;
        p.High = 2.5;
        p.Low = 2.4;
        p.Close = 2.45;
        p.Volume = 1200;
        dir.write("DATA/BHM.pce", encodeRecords(std::vector<PriceRecord>{p}));
    }
    // The box with `text` is shown, and the lock on the data folder is free meanwhile.
    void seeFree(const std::string& text) {
        const std::string data = dir.prefix() + "DATA";
        term.expect([text, data](HeadlessBackend& t) {
            ASSERT_TRUE(t.contains(text)) << "expected \"" << text << "\" on\n" << t.dump();
            EXPECT_TRUE(lockIsFree(data)) << "the lock is held while \"" << text << "\" shows";
        });
    }
};

TEST_F(WriterLockSession, TheSuccessBoxesOfTheMenuWritersLeaveTheDatabaseFree) {
    term.keys("Alt+A 'Gold Fields' Tab 'GLD' Enter");
    seeFree("The new stock has been added.");
    term.keys("Enter F5 Enter '02-06-1993' Enter Tab Tab '2.5' Enter");
    seeFree("The new stock prices have been added.");
    term.keys("Enter Alt+U '4100' Enter");
    seeFree("Market index has been updated.");
    term.keys("Enter F6 Enter Enter y");
    seeFree("The stock price has been deleted.");
    term.keys("Enter Alt+D Down Enter y");
    seeFree("The stock has been deleted.");
    term.keys("Enter Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);
    EXPECT_TRUE(term.scriptDone()) << term.stepsLeft() << " steps left";
    EXPECT_FALSE(dir.exists("DATA/GLD.pce"));
}

}  // namespace
}  // namespace vantrel::test
