// The questions and notices that database work puts to the user (messages, yes/no questions,
// the wait box, the first-run settings dialog), as hooks so that this layer stays free of the
// windowing toolkit. They belong to a run's program state (ProgramState::UserPrompts): the menus
// connect them to the real boxes, the command line to its error stream; a run that sets none
// gets the safe defaults.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vantrel {

// What the first-run settings dialog asks for.
struct StartupDetails {
    std::string Path;           // the data directory as typed (at most 90 characters)
    std::uint16_t Country = 0;  // index into the country list
};

struct Prompts {
    // A message box with one button.
    std::function<void(const std::string& text, const std::string& title)> showMessage;
    // A yes/no question: true for Yes.
    std::function<bool(const std::string& text, const std::string& title)> askYesNo;
    // The please-wait box, shown until closeWaitBox.
    std::function<void(const std::string& text, const std::string& title)> openWaitBox;
    std::function<void()> closeWaitBox;
    // The "Set Start-up Details" dialog, opened with the defaults; nothing when it was
    // cancelled.
    std::function<std::optional<StartupDetails>(const StartupDetails& defaults)> setStartupDetails;
};

// Each asks through its hook of `prompts`. An empty member keeps its safe default: messages are
// written to stderr, questions are answered No, the wait box shows nothing, and the settings
// dialog answers as if cancelled.
namespace prompt {
void ShowMessage(const Prompts& prompts, const std::string& text, const std::string& title);
bool AskYesNo(const Prompts& prompts, const std::string& text, const std::string& title);
void OpenWaitBox(const Prompts& prompts, const std::string& text, const std::string& title);
void CloseWaitBox(const Prompts& prompts);
std::optional<StartupDetails> SetStartupDetails(const Prompts& prompts,
                                                const StartupDetails& defaults);
}  // namespace prompt

}  // namespace vantrel
