// Two programs writing one database at once: the writers' lock makes the second wait, or give
// up with "busy" and change nothing; no record is lost or mixed.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "cli_fixture.h"
#include "db/writer_lock.h"
#include "support/file_bytes.h"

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

TEST(WriterLock, NestsWithinOneProcessAndLetsGoWithTheLastHolder) {
    TempDir folder;
    {
        WriterLock outer;
        ASSERT_EQ(outer.acquire(folder.path().string(), std::chrono::milliseconds(0)),
                  WriterLock::Outcome::Held);
        WriterLock inner;
        EXPECT_EQ(inner.acquire(folder.path().string(), std::chrono::milliseconds(0)),
                  WriterLock::Outcome::Held);
        inner.release();
        // Still held for others after the inner one let go.
        const int fd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
        EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        ::close(fd);
    }
    const int fd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);

    WriterLock none;
    EXPECT_EQ(none.acquire(folder.prefix() + "missing", std::chrono::milliseconds(0)),
              WriterLock::Outcome::NoFolder);
    EXPECT_FALSE(none.held());
}

}  // namespace
}  // namespace vantrel::test
