// Two programs writing one database at once: the writers' lock makes the second wait, or give
// up with "busy" and change nothing; no record is lost or mixed.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <sstream>
#include <thread>

#include "cli/command_line.h"
#include "cli_fixture.h"
#include "db/program_state.h"
#include "db/prompts.h"
#include "db/session.h"
#include "db/writer_lock.h"
#include "platform/file_seam.h"
#include "support/file_bytes.h"
#include "support/writer_lock_probe.h"

namespace vantrel::test {
namespace {

class TwoWriters : public CliDatabase {};

TEST_F(TwoWriters, TheSecondGivesUpAfterItsWaitAndChangesNothing) {
    const std::string before = readFileBytes(priceFile("BHM"));
    ForeignHolder holder(dataDir);
    const auto started = std::chrono::steady_clock::now();
    const CliRun r = run({"add-price", "BHM", "1993-06-03", "21"}, {{"VANTREL_LOCK_WAIT", "0.3"}});
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(r.exitCode, 75);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "vantrel: The database is busy: another program is changing it.  Nothing was "
              "changed; please try again in a moment.\n");
    EXPECT_EQ(readFileBytes(priceFile("BHM")), before);
    EXPECT_GE(waited, std::chrono::milliseconds(300)) << "it waited before giving up";
}

TEST_F(TwoWriters, TheSecondWaitsForTheFirstToFinish) {
    ForeignHolder holder(dataDir);
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder.release();
    });
    const CliRun r = run({"add-price", "BHM", "1993-06-03", "21"}, {{"VANTREL_LOCK_WAIT", "20"}});
    letGo.join();
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readPrices("BHM").size(), 4u);
}

TEST_F(TwoWriters, ManyWritersAtOnceLoseNoRecord) {
    // Each inserts a day before the last one on file, so each rewrites the whole file: without
    // the lock the later rename would drop the earlier writer's record.
    constexpr int kWriters = 8;
    std::vector<std::thread> writers;
    std::vector<CliRun> runs(kWriters);
    for (int i = 0; i < kWriters; ++i) {
        writers.emplace_back([&, i] {
            runs[i] = run({"add-price", "BHM", "1993-05-" + std::to_string(10 + i), "20"},
                          {{"VANTREL_LOCK_WAIT", "30"}});
        });
    }
    for (auto& w : writers) w.join();
    for (const CliRun& r : runs) EXPECT_EQ(r.exitCode, 0) << r.err;
    const auto prices = readPrices("BHM");
    ASSERT_EQ(prices.size(), bhmDays.size() + kWriters);
    EXPECT_EQ(readFileBytes(priceFile("BHM")).size() % PriceRecord::Size, 0u);
    for (std::size_t i = 1; i < prices.size(); ++i) {
        EXPECT_LT(prices[i - 1].DateSerial, prices[i].DateSerial) << "in date order at " << i;
    }
}

class InProcess : public InProcessCli {};

// A folder on a file system without a lock service: flock fails with ENOLCK (through the seam).
class NoLockService : public InProcess {
  protected:
    void SetUp() override {
        platform::setFileOpHook([](platform::FileOp op, const std::string&) {
            return op == platform::FileOp::Lock ? ENOLCK : 0;
        });
    }
};

// The steps of the file layer as they happen: an appended price is pushed to the disk (and a new
// file's folder too) before the command tells of its success.
TEST_F(InProcess, AnAppendedPriceIsFlushedBeforeItsSuccessIsTold) {
    struct Case {
        const char* ticker;
        const char* lastSteps;  // what follows the record's write
    };
    const Case cases[] = {
        {"BHM", "write BHM.pce; fsync BHM.pce"},
        {"FCO", "write FCO.pce; fsync FCO.pce; open data/; fsync data/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticker);
        std::string steps;
        const std::string price = priceFile(c.ticker);
        platform::setFileOpHook([&](platform::FileOp op, const std::string& path) {
            if (path == price && op == platform::FileOp::Write) steps.clear();
            if (path == price || path == dataDir) {
                const std::string name = path == price ? std::string(c.ticker) + ".pce" : "data/";
                steps += (steps.empty() ? "" : "; ") + std::string(platform::fileOpName(op)) + " " +
                         name;
            }
            return 0;
        });
        std::string err;
        EXPECT_EQ(runHere({"add-price", c.ticker, "1993-06-07", "21"}, err), 0) << err;
        platform::setFileOpHook({});
        // The steps after the record's write, up to the end of the command.
        EXPECT_EQ(steps.substr(0, std::string(c.lastSteps).size()), c.lastSteps) << steps;
    }
}

// An import holds the lock while it writes records, never while it reads its input (a slow
// disk, a long file): other writers wait only for the writing.
TEST_F(InProcess, AnImportHoldsTheLockOnlyWhileItWrites) {
    writeTickerDateLayout();
    const std::string quotes = dir.prefix() + "quotes.csv";
    writeFileBytes(quotes, "BHM,1993-06-07,22,21,21.5,100\nFCO,1993-06-07,5,4,4.5,200\n");
    int readsLocked = 0, reads = 0, writesFree = 0, writes = 0;
    platform::setFileOpHook([&](platform::FileOp op, const std::string& path) {
        if (op == platform::FileOp::Read && path == quotes) {
            ++reads;
            if (!lockIsFree(dataDir)) ++readsLocked;
        }
        if (op == platform::FileOp::Write && path.ends_with(".pce")) {
            ++writes;
            if (lockIsFree(dataDir)) ++writesFree;
        }
        return 0;
    });
    std::string err;
    EXPECT_EQ(runHere({"import", "layout", quotes}, err), 0) << err;
    platform::setFileOpHook({});
    EXPECT_GT(reads, 0);
    EXPECT_EQ(readsLocked, 0) << "the lock was held while the input was read";
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(writesFree, 0) << "a record was written without the lock";
    EXPECT_TRUE(lockIsFree(dataDir));
}

TEST_F(NoLockService, WritersRefuseWithExit75UnlessTheUserAcceptsTheRisk) {
    const std::string before = readFileBytes(priceFile("BHM"));
    std::string err;
    EXPECT_EQ(runHere({"add-price", "BHM", "1993-06-03", "21"}, err), 75);
    EXPECT_NE(err.find("The database cannot be locked"), std::string::npos) << err;
    EXPECT_NE(err.find("set VANTREL_LOCK=none"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(readFileBytes(priceFile("BHM")), before);
    // A reader needs no lock: it still works, its start repair left for a writer.
    EXPECT_EQ(runHere({"stocks"}, err), 0) << err;

    setenv("VANTREL_LOCK", "none", 1);
    EXPECT_EQ(runHere({"add-price", "BHM", "1993-06-03", "21"}, err), 0) << err;
    EXPECT_EQ(readPrices("BHM").size(), bhmDays.size() + 1);
}

TEST_F(NoLockService, TheLockTellsUnavailableFromBusy) {
    WriterLock lock(session.State.Writers);
    EXPECT_EQ(lock.acquire(dataDir, std::chrono::milliseconds(0)),
              WriterLock::Outcome::Unavailable);
    EXPECT_FALSE(lock.held());
    setenv("VANTREL_LOCK", "other", 1);
    EXPECT_EQ(lock.acquire(dataDir, std::chrono::milliseconds(0)),
              WriterLock::Outcome::Unavailable);
    // The menu's writers say so in a box, and write nothing.
    session.State.Settings.DataPath = dataDir;
    std::vector<std::string> shown;
    session.State.UserPrompts.showMessage = [&shown](const std::string& text,
                                                     const std::string& title) {
        shown.push_back(title + ": " + text);
    };
    EXPECT_FALSE(LockForChange(session.State, lock));
    EXPECT_EQ(shown, std::vector<std::string>{"No Lock: " + std::string(LockUnavailableMessage)});

    setenv("VANTREL_LOCK", "none", 1);
    EXPECT_EQ(lock.acquire(dataDir, std::chrono::milliseconds(0)), WriterLock::Outcome::Held);
    lock.release();
    // A lock held elsewhere is still "busy", whatever the setting.
    platform::setFileOpHook({});
    ForeignHolder holder(dataDir);
    EXPECT_EQ(lock.acquire(dataDir, std::chrono::milliseconds(0)), WriterLock::Outcome::Busy);
}

TEST(WriterLockWait, ComesFromTheSettingWithASafeDefault) {
    struct Case {
        const char* value;  // nullptr: not set
        long long ms;
    };
    const Case cases[] = {{nullptr, 5000}, {"", 5000},   {"2", 2000},   {"0.25", 250},
                          {"0", 0},        {"-1", 5000}, {"ten", 5000}, {"1e9", 5000}};
    for (const Case& c : cases) {
        if (c.value) {
            setenv("VANTREL_LOCK_WAIT", c.value, 1);
        } else {
            unsetenv("VANTREL_LOCK_WAIT");
        }
        EXPECT_EQ(WriterLockWait().count(), c.ms) << (c.value ? c.value : "unset");
    }
    unsetenv("VANTREL_LOCK_WAIT");
}

TEST(WriterLock, NestsWithinOneRunAndLetsGoWithTheLastHolder) {
    TempDir folder;
    WriterHold run, otherRun;
    {
        WriterLock outer(run);
        ASSERT_EQ(outer.acquire(folder.path().string(), std::chrono::milliseconds(0)),
                  WriterLock::Outcome::Held);
        WriterLock inner(run);
        EXPECT_EQ(inner.acquire(folder.path().string(), std::chrono::milliseconds(0)),
                  WriterLock::Outcome::Held);
        // Another run in the same process is another writer: it waits like another program.
        WriterLock other(otherRun);
        EXPECT_EQ(other.acquire(folder.path().string(), std::chrono::milliseconds(0)),
                  WriterLock::Outcome::Busy);
        inner.release();
        // Still held for others after the inner one let go.
        const int fd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
        EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        ::close(fd);
    }
    const int fd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);

    WriterLock none(run);
    EXPECT_EQ(none.acquire(folder.prefix() + "missing", std::chrono::milliseconds(0)),
              WriterLock::Outcome::NoFolder);
    EXPECT_FALSE(none.held());
}

}  // namespace
}  // namespace vantrel::test
