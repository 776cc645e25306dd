// A database in a temporary directory for one test: StartDir and DataPath inside it, the prompt
// hooks answering from a script and recording what they were shown, and helpers that write and
// read the data files directly.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/io_error.h"
#include "db/price_record.h"
#include "db/prompts.h"
#include "db/session.h"
#include "db/stock_entry.h"
#include "support/data_folder.h"

namespace vantrel::test {

struct Shown {
    std::string kind;  // "message", "question", "wait", "settings"
    std::string text;
    std::string title;
    bool operator==(const Shown&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << s.kind << " [" << s.title << "] " << s.text;
}

// The hooks of prompts.h, answering from a script (a test's session is given hooks()).
class ScriptedPrompts {
  public:
    ScriptedPrompts();
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // Hooks that record into and answer from this object.
    const Prompts& hooks() const { return hooks_; }

    std::deque<bool> answers;  // yes/no answers in turn; No once they run out
    std::deque<std::optional<StartupDetails>> details;  // settings dialog answers; cancelled after
    std::vector<Shown> shown;
    std::vector<StartupDetails> detailDefaults;  // what the settings dialog was opened with
    int waitBoxOpen = 0;

    std::vector<Shown> messages() const;  // only the message boxes (I/O errors included)
    bool sawMessage(const std::string& text, const std::string& title) const;

  private:
    Prompts hooks_;
};

class DbTest : public ::testing::Test, public DataFolder {
  protected:
    void SetUp() override;

    ScriptedPrompts prompts;
    Session session;  // fresh for each test, asking through `prompts`
};

}  // namespace vantrel::test
