// The scripted prompts and the temporary database of the database tests.
#include "db_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "db/program_state.h"
#include "db/session.h"
#include "db/text_field.h"
#include "platform/io_result.h"

namespace vantrel::test {

ScriptedPrompts::ScriptedPrompts() {
    Prompts p;
    p.showMessage = [this](const std::string& text, const std::string& title) {
        shown.push_back({"message", text, title});
    };
    p.askYesNo = [this](const std::string& text, const std::string& title) {
        shown.push_back({"question", text, title});
        if (answers.empty()) return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    };
    p.openWaitBox = [this](const std::string& text, const std::string& title) {
        shown.push_back({"wait", text, title});
        ++waitBoxOpen;
    };
    p.closeWaitBox = [this] { --waitBoxOpen; };
    p.setStartupDetails = [this](const StartupDetails& defaults) -> std::optional<StartupDetails> {
        shown.push_back({"settings", defaults.Path, "Set Start-up Details"});
        detailDefaults.push_back(defaults);
        if (details.empty()) return std::nullopt;
        auto d = details.front();
        details.pop_front();
        return d;
    };
    hooks_ = std::move(p);
}

std::vector<Shown> ScriptedPrompts::messages() const {
    std::vector<Shown> out;
    for (const auto& s : shown) {
        if (s.kind == "message") out.push_back(s);
    }
    return out;
}

bool ScriptedPrompts::sawMessage(const std::string& text, const std::string& title) const {
    for (const auto& s : shown) {
        if (s.kind == "message" && s.text == text && s.title == title) return true;
    }
    return false;
}

void DbTest::SetUp() {
    std::filesystem::create_directory(dir.path() / "data");
    session.State.UserPrompts = prompts.hooks();
    session.State.StartDir = dir.path().string();
    session.State.Settings.DataPath = data();
    session.State.Settings.SortOrder = 'N';
}

}  // namespace vantrel::test
