// The menu's writers while another program holds the writers' lock on the data folder: they
// say that the database is busy and write nothing.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include "db/program_state.h"
#include "db/reindex.h"
#include "db/session.h"
#include "maintain/add_prices.h"
#include "maintain/market_index_update.h"
#include "maintain/price_entry_dialog.h"
#include "session_fixture.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

class BusyDatabase : public MaintainSession {
  protected:
    BusyDatabase() {
        writeSampleIndex();
        session.State.PriceEntryData = PriceEntryTexts{};
        setenv("VANTREL_LOCK_WAIT", "0.1", 1);
        // Another program's hold: an open file description of its own.
        fd_ = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~BusyDatabase() override {
        ::close(fd_);
        unsetenv("VANTREL_LOCK_WAIT");
    }
    int fd_ = -1;
};

TEST_F(BusyDatabase, AddingPricesSaysBusyAndWritesNothing) {
    term.keys("Enter");
    see("Please enter trading date");
    term.keys("'1-6-94' Enter");
    see("Day's High");
    term.keys("Tab Tab '12.5' Enter");
    seeAndClose("The database is busy", "Busy");
    AddPricesCommand(session);
    EXPECT_FALSE(std::filesystem::exists(priceFile("BHM")));
}

TEST_F(BusyDatabase, UpdatingTheMarketIndexSaysBusyAndWritesNothing) {
    see("Today's Index Value");
    term.keys("'4100' Enter");
    seeAndClose("The database is busy", "Busy");
    UpdateMarketIndexCommand(session);
    EXPECT_FALSE(std::filesystem::exists(priceFile("######")));
}

TEST_F(BusyDatabase, ReindexingSaysBusyAndLeavesTheIndexAsItWas) {
    const std::string before = readFileBytes(dataDir + "stock.idx");
    seeAndClose("The database is busy", "Busy");
    session.State.Settings.SortOrder = 'T';
    ReindexStocks(session.State);
    EXPECT_EQ(readFileBytes(dataDir + "stock.idx"), before);
}

}  // namespace
}  // namespace vantrel::test
