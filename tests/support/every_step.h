// A writing command run once per file step with that step failing (through the seam of the
// file layer), and once per step in a child process killed at that step. After each run and
// the next start, the files are compared with the old ones and the new ones: a failure keeps
// the old files (or finishes the new ones) and says so, a kill leaves the old files or the new
// ones once the next start has repaired what it left. Header only: each test folder supplies
// the database, the start and the messages through the virtual members.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/file_seam.h"
#include "support/file_bytes.h"

namespace vantrel::test {

class EveryStepHarness {
  public:
    // Every file under the root by name: a plain file's bytes, a link's target ("-> target").
    using Files = std::map<std::string, std::string>;

    struct Operation {
        const char* name;
        std::function<void()> run;  // the command's file work and its messages
        // A state between the old and the new files that the command may leave as well (for
        // example records appended whole but not yet sorted); none when empty.
        std::function<bool(const Files& now, const Files& old, const Files& done)> between = {};
        // Takes out of the files what differs from run to run (a clock-seeded sample).
        std::function<void(Files&)> normalise = {};
        // What readers may meet right after a kill, before any start repairs it (for example
        // every price file in date order); anything when empty.
        std::function<bool(const Files& now)> readableAfterKill = {};
    };
    // What one command's runs found.
    struct Tally {
        int steps = 0;
        int failedOldOrNew = 0;
        int killedOldOrNew = 0;
    };

    virtual ~EveryStepHarness() = default;

  protected:
    // The directory whose files are compared (the data folder, startup.dat, anything outside).
    virtual std::string root() const = 0;
    // Writes the old files afresh and clears the messages.
    virtual void writeDatabase() = 0;
    // The next start, as the program makes it; true when it goes on to the menus.
    virtual bool nextStartWorks() = 0;
    // True when a message named a file failure since writeDatabase().
    virtual bool failureReported() const = 0;

    Files files() const {
        namespace fs = std::filesystem;
        Files out;
        for (auto it = fs::recursive_directory_iterator(root());
             it != fs::recursive_directory_iterator(); ++it) {
            const fs::path& p = it->path();
            if (it->is_symlink()) {
                out[p.string()] = "-> " + fs::read_symlink(p).string();
            } else if (it->is_regular_file()) {
                out[p.string()] = readFileBytes(p.string());
            } else if (!it->is_directory()) {
                out[p.string()] = "(special)";
            }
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

    // True when a message with `text` was shown since writeDatabase(); by default any report
    // of a file failure counts.
    virtual bool messageShown(const std::string& /*text*/) const { return failureReported(); }

    // A data file under its own name is a device (writeDatabase() put it there): the command
    // refuses it as damaged before anything is written (no file created, written, cut,
    // renamed or removed), so every file and the link to the device stay as they were. The
    // next start leaves them so too; it goes on to the menus (`startGoesOn`) or, for a device
    // in the index's place, names the damage and ends, since no command can work then.
    void checkRefusedAsDamaged(const Operation& op, bool startGoesOn = true) {
        SCOPED_TRACE(op.name);
        writeDatabase();
        const Files before = files();
        std::string writes;
        platform::setFileOpHook([&writes](platform::FileOp what, const std::string& path) {
            using platform::FileOp;
            const bool creates = what == FileOp::OpenForWriting &&
                                 !std::filesystem::exists(std::filesystem::symlink_status(path));
            if (creates || what == FileOp::Write || what == FileOp::Truncate ||
                what == FileOp::Rename || what == FileOp::Unlink || what == FileOp::MakeDirectory) {
                writes += std::string(" ") + platform::fileOpName(what) + " of " + path;
            }
            return 0;
        });
        op.run();
        platform::setFileOpHook({});
        EXPECT_TRUE(messageShown("*** I/O Error #154 : Data On Disk Is Corrupted"))
            << "not refused as damaged";
        EXPECT_EQ(writes, "") << "written before the refusal";
        const Files after = files();
        EXPECT_EQ(after, before) << dump(after, before);
        EXPECT_EQ(nextStartWorks(), startGoesOn);
        if (!startGoesOn) {
            EXPECT_TRUE(messageShown("*** I/O Error #154 : Data On Disk Is Corrupted"));
        }
        // The start clears stale temporary files, and only those.
        const auto withoutTemporaries = [](Files f) {
            std::erase_if(f, [](const auto& e) { return e.first.ends_with(".$$$"); });
            return f;
        };
        const Files started = withoutTemporaries(files());
        EXPECT_EQ(started, withoutTemporaries(before))
            << "after the next start:" << dump(started, before);
    }

    // The old files and the new ones, each as the next start leaves them, and the number of
    // file steps of a clean run.
    Tally checkEveryStep(const Operation& op) {
        const auto files = [this, &op] {
            Files f = this->files();
            if (op.normalise) op.normalise(f);
            return f;
        };
        writeDatabase();
        EXPECT_TRUE(nextStartWorks()) << op.name << ": the old files do not start";
        const Files before = files();
        writeDatabase();
        int steps = 0;
        // The writers' lock is no file step: its failures are checked on their own.
        platform::setFileOpHook([&steps](platform::FileOp what, const std::string&) {
            if (what != platform::FileOp::Lock) ++steps;
            return 0;
        });
        op.run();
        platform::setFileOpHook({});
        EXPECT_TRUE(nextStartWorks()) << op.name << ": the new files do not start";
        const Files after = files();
        EXPECT_NE(before, after) << op.name << " changes nothing";

        auto oldOrNew = [&](const Files& now) {
            return now == before || now == after || (op.between && op.between(now, before, after));
        };
        Tally tally;
        tally.steps = steps;
        for (int n = 1; n <= steps; ++n) {
            SCOPED_TRACE(std::string(op.name) + ", step " + std::to_string(n));
            // A failure at step n.
            writeDatabase();
            int seen = 0;
            platform::FileOp failedOp{};
            std::string failedPath;
            platform::setFileOpHook([&, n](platform::FileOp what, const std::string& path) {
                if (what == platform::FileOp::Lock || ++seen != n) return 0;
                failedOp = what;
                failedPath = path;
                return EIO;
            });
            op.run();
            platform::setFileOpHook({});
            const bool shown = failureReported();
            EXPECT_TRUE(nextStartWorks());
            const Files failed = files();
            const std::string at =
                std::string(platform::fileOpName(failedOp)) + " of " + failedPath;
            EXPECT_TRUE(oldOrNew(failed)) << at << ": against the old:" << dump(failed, before)
                                          << "; against the new:" << dump(failed, after);
            if (failed != after) {
                EXPECT_TRUE(shown) << at << ": the failure was not reported";
            }
            if (oldOrNew(failed)) ++tally.failedOldOrNew;

            // A kill at step n.
            writeDatabase();
            std::fflush(nullptr);
            const pid_t child = ::fork();
            if (child < 0) {
                ADD_FAILURE() << "fork";
                break;
            }
            if (child == 0) {
                int reached = 0;
                platform::setFileOpHook([&reached, n](platform::FileOp what, const std::string&) {
                    if (what != platform::FileOp::Lock && ++reached == n) ::raise(SIGKILL);
                    return 0;
                });
                op.run();
                ::_exit(0);
            }
            int status = 0;
            EXPECT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status));
            if (op.readableAfterKill) {
                EXPECT_TRUE(op.readableAfterKill(files())) << "as readers find it after the kill";
            }
            EXPECT_TRUE(nextStartWorks());
            const Files killed = files();
            EXPECT_TRUE(oldOrNew(killed)) << "against the old:" << dump(killed, before)
                                          << "; against the new:" << dump(killed, after);
            if (oldOrNew(killed)) ++tally.killedOldOrNew;
        }
        std::printf(
            "[ steps    ] %s: %d steps; failed: %d of %d old-or-new; killed: %d of %d "
            "old-or-new\n",
            op.name, steps, tally.failedOldOrNew, steps, tally.killedOldOrNew, steps);
        return tally;
    }
};

}  // namespace vantrel::test
