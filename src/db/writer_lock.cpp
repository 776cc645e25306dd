// The writers' lock: flock on the data folder itself, so that no lock file is left among the
// data files and a program that dies lets go at once.
#include "db/writer_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "db/database.h"
#include "db/prompts.h"
#include "platform/file_seam.h"
#include "platform/seconds_setting.h"

namespace vantrel {
namespace {

constexpr std::chrono::milliseconds kDefaultWait{5000};
constexpr std::chrono::milliseconds kPollStep{50};
constexpr double kMostWaitSeconds = 600;

}  // namespace

std::chrono::milliseconds WriterLockWait() {
    return platform::SecondsSetting("VANTREL_LOCK_WAIT", kDefaultWait, kMostWaitSeconds,
                                    platform::ZeroSeconds::Allowed);
}

WriterLock::~WriterLock() {
    release();
}

WriterLock::Outcome WriterLock::acquire(const std::string& folder, std::chrono::milliseconds wait) {
    if (held_) return Outcome::Held;
    WriterHold& hold = *hold_;
    if (hold.depth > 0) {
        ++hold.depth;
        held_ = true;
        return Outcome::Held;
    }
    const std::string name = folder.empty() ? std::string(".") : folder;
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Outcome::NoFolder;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const bool locked = platform::fileOpFault(platform::FileOp::Lock, name) == 0 &&
                            ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (locked) break;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // A file system without locks: going ahead could mix two writers' changes, so only
            // a user who said so does.
            if (WritersMayGoUnlocked()) break;
            ::close(fd);
            return Outcome::Unavailable;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return Outcome::Busy;
        }
        std::this_thread::sleep_for(kPollStep);
    }
    hold.fd = fd;
    hold.depth = 1;
    held_ = true;
    return Outcome::Held;
}

bool WritersMayGoUnlocked() {
    const char* text = std::getenv("VANTREL_LOCK");
    return text != nullptr && std::string_view(text) == "none";
}

const char* LockRefusalMessage(WriterLock::Outcome outcome) {
    switch (outcome) {
        case WriterLock::Outcome::Busy:
            return DatabaseBusyMessage;
        case WriterLock::Outcome::Unavailable:
            return LockUnavailableMessage;
        default:
            return nullptr;
    }
}

bool LockForChange(ProgramState& state, WriterLock& lock) {
    const WriterLock::Outcome outcome = lock.acquire(DataPath(state), WriterLockWait());
    const char* refusal = LockRefusalMessage(outcome);
    if (refusal == nullptr) return true;
    prompt::ShowMessage(state.UserPrompts, refusal,
                        outcome == WriterLock::Outcome::Busy ? "Busy" : "No Lock");
    return false;
}

void WriterLock::release() {
    if (!held_) return;
    held_ = false;
    WriterHold& hold = *hold_;
    if (--hold.depth > 0) return;
    ::flock(hold.fd, LOCK_UN);
    ::close(hold.fd);
    hold.fd = -1;
    hold.depth = 0;
}

}  // namespace vantrel
