// Every writing operation of the database, run once per file step with that step failing, and
// once per step in a child process killed at that step: the files afterwards (after the next
// start) are exactly the old ones or the new ones, and a failure that kept the old
// ones was reported.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>

#include "db/database.h"
#include "db/insert_price.h"
#include "db/io_error.h"
#include "db/record_deletion.h"
#include "db/reindex.h"
#include "db/startup_check.h"
#include "db/stock_deletion.h"
#include "db_fixture.h"
#include "platform/file_seam.h"
#include "platform/io_result.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

struct Operation {
    const char* name;
    std::function<void()> run;  // the command's file work and its check
};

class EveryStep : public DbTest {
  protected:
    void TearDown() override {
        platform::setFileOpHook({});
        DbTest::TearDown();
    }
    std::string start() const { return dir.path().string(); }

    // A database of the market index and two stocks, unsorted, with prices, and its settings.
    void writeDatabase() {
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
        fs::create_directory(data());
        writeIndex({StockEntry::padded("FTSE 100", "######"), StockEntry::padded("Zed", "ZED"),
                    StockEntry::padded("Alpha", "ALP")});
        writePrices("ZED", {price("01-06-1994", 5266), price("02-06-1994", 5267),
                            price("03-06-1994", 5268)});
        writePrices("ALP", {price("01-06-1994", 5266)});
        StartupSettings s;
        s.Country = 27;
        s.DataPath = data();
        s.SortOrder = 'N';
        auto b = s.encode();
        writeFileBytes(start() + "/startup.dat", std::string(b.begin(), b.end()));
        State().Settings = s;
        prompts.shown.clear();
        platform::takeIoResult();
    }
    Files files() const {
        Files out;
        for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
            if (!e.is_directory()) out[e.path().string()] = readFileBytes(e.path().string());
        }
        return out;
    }
    // The names whose content differs from `base`, for a failure's message.
    static std::string dump(const Files& now, const Files& base) {
        std::string out;
        for (const auto& [name, bytes] : now) {
            auto it = base.find(name);
            if (it == base.end() || it->second != bytes) out += " changed:" + name;
        }
        for (const auto& [name, bytes] : base) {
            if (!now.count(name)) out += " gone:" + name;
        }
        return out;
    }
    bool reported() const {
        for (const auto& m : prompts.messages()) {
            if (m.text.rfind("*** I/O Error #", 0) == 0) return true;
        }
        return false;
    }
    // The steps of one clean run.
    int countSteps(const Operation& op) {
        writeDatabase();
        int steps = 0;
        platform::setFileOpHook([&steps](platform::FileOp, const std::string&) {
            ++steps;
            return 0;
        });
        op.run();
        platform::setFileOpHook({});
        return steps;
    }
    // The next start, as the program makes it.
    bool nextStartWorks() {
        prompts.answers.clear();
        if (RunStartupCheck() != StartupOutcome::Ready) return false;
        platform::takeIoResult();
        return true;
    }

    void checkEveryStep(const Operation& op) {
        writeDatabase();
        const Files before = files();
        const int steps = countSteps(op);
        const Files after = files();
        ASSERT_NE(before, after) << op.name << " changes nothing";
        int failedOldOrNew = 0, killedOldOrNew = 0;
        for (int n = 1; n <= steps; ++n) {
            SCOPED_TRACE(std::string(op.name) + ", step " + std::to_string(n));
            // A failure at step n.
            writeDatabase();
            int seen = 0;
            platform::setFileOpHook([&seen, n](platform::FileOp, const std::string&) {
                return ++seen == n ? EIO : 0;
            });
            op.run();
            platform::setFileOpHook({});
            platform::takeIoResult();
            const bool shown = reported();
            // What a failure leaves, as the next start finds it (a price file set aside for a
            // deletion that could not be removed is removed then).
            EXPECT_TRUE(nextStartWorks());
            const Files failed = files();
            EXPECT_TRUE(failed == before || failed == after) << dump(failed, before);
            if (failed == before) {
                EXPECT_TRUE(shown) << "a failure kept the old files silently";
            }
            if (failed == before || failed == after) ++failedOldOrNew;

            // A kill at step n.
            writeDatabase();
            std::fflush(nullptr);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                int at = 0;
                platform::setFileOpHook([&at, n](platform::FileOp, const std::string&) {
                    if (++at == n) ::raise(SIGKILL);
                    return 0;
                });
                op.run();
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status));
            EXPECT_TRUE(nextStartWorks());
            const Files killed = files();
            EXPECT_TRUE(killed == before || killed == after) << dump(killed, before);
            if (killed == before || killed == after) ++killedOldOrNew;
        }
        std::printf("[ steps    ] %s: %d steps; failed: %d of %d old-or-new; killed: %d of %d "
                    "old-or-new\n",
                    op.name, steps, failedOldOrNew, steps, killedOldOrNew, steps);
    }
};

TEST_F(EveryStep, ReindexLeavesTheOldOrTheSortedIndex) {
    checkEveryStep({"re-index", [] { ReindexStocks(); }});
}

TEST_F(EveryStep, DeletingAStockRemovesItAndItsPricesOrNeither) {
    checkEveryStep({"delete stock", [] {
                        (void)DeleteStockRecord(1, "ZED   ");
                        CheckIO();
                    }});
}

TEST_F(EveryStep, DeletingPricesOfADateLeavesTheOldOrTheNewFile) {
    checkEveryStep({"delete prices", [this] {
                        (void)DeletePricesOfDate(priceFile("ZED"), "02-06-1994");
                        CheckIO();
                    }});
}

TEST_F(EveryStep, InsertingAPriceAtItsPlaceOrAtTheEndLeavesTheOldOrTheNewFile) {
    for (double serial : {5265.0, 5270.0}) {
        checkEveryStep({serial < 5266 ? "add prices (insert)" : "add prices (append)",
                        [serial] {
                            State().CurrentStock = StockEntry::padded("Zed", "ZED");
                            BindPriceFile();
                            if (!State().PriceFile.open()) {
                                CheckIO();
                                return;
                            }
                            State().NewPriceRecord = DataFolder::price("x", serial);
                            (void)InsertPriceRecord();
                            State().PriceFile.close();
                        }});
    }
}

}  // namespace
}  // namespace vantrel::test
