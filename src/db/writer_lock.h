// The advisory lock that every writer of a data folder holds while it changes files there, so
// that two programs on one database (the menu program and an import from cron) never mix their
// changes. Readers take no lock: files are replaced whole or appended by whole records.
#pragma once

#include <chrono>
#include <string>

#include "db/program_state.h"

namespace vantrel {

// How long a writer waits for the lock before it gives up: the VANTREL_LOCK_WAIT setting
// (seconds, 0 to 600; a whole or decimal number), else 5 seconds.
std::chrono::milliseconds WriterLockWait();

// The text shown when another program holds the lock for longer than the wait (carriage
// returns break its lines in a message box).
inline constexpr const char* DatabaseBusyMessage =
    "The database is busy: another program\ris changing it.  Nothing was changed;\r"
    "please try again in a moment.";

// The text shown when the folder cannot be locked at all (a network file system without a
// lock service): writing then could mix two programs' changes, so nothing is written unless
// the user accepts that risk with VANTREL_LOCK=none.
inline constexpr const char* LockUnavailableMessage =
    "The database cannot be locked: its file\rsystem keeps no locks.  Nothing was changed.\r"
    "To write without the lock (two programs\rcould then mix their changes), set\r"
    "VANTREL_LOCK=none.";

// True when VANTREL_LOCK=none: writers go ahead when the folder cannot be locked.
bool WritersMayGoUnlocked();

// Holds the lock on one data folder for its lifetime. Within one run the lock nests: a writer
// inside another writer's change (a re-index after a stock was added) holds it at once, through
// the run's WriterHold (ProgramState::Writers).
class WriterLock {
  public:
    enum class Outcome {
        Held,         // this object holds the lock (or its run already held it)
        Busy,         // another process held it for the whole wait
        Unavailable,  // the folder cannot be locked (ENOLCK and the like) and the user has not
                      // accepted writing without the lock
        NoFolder,     // the folder cannot be opened; the writer's own file work reports why
    };

    explicit WriterLock(WriterHold& hold) : hold_(&hold) {}
    ~WriterLock();
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    // Takes the lock on `folder`, waiting up to `wait` for another holder to let go.
    Outcome acquire(const std::string& folder, std::chrono::milliseconds wait);
    // Takes the lock only when no other program holds it: the repairs at start, which are left
    // to the next start rather than keep the user waiting.
    Outcome tryAcquire(const std::string& folder) {
        return acquire(folder, std::chrono::milliseconds(0));
    }
    // Lets go early (the destructor does it otherwise).
    void release();
    bool held() const { return held_; }

  private:
    WriterHold* hold_;
    bool held_ = false;
};

// Takes the lock on the data folder (DataPath) for the time of a change; false after telling the
// user that another program is changing the database, or that it cannot be locked (nothing is
// to be written then).
bool LockForChange(ProgramState& state, WriterLock& lock);

// The message for an outcome that forbids writing (Busy, Unavailable); nullptr for the others.
const char* LockRefusalMessage(WriterLock::Outcome outcome);

}  // namespace vantrel
