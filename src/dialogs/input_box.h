// The input box: a prompt, one labelled input line and "~O~k" / "~C~ancel".
#pragma once

#include <memory>
#include <string>

#include "ui/application.h"
#include "ui/dialog.h"
#include "ui/input_line.h"

namespace vantrel {

// Asks for one line of text, offering defaultValue (wholly selected, so typing replaces it).
// The answer is the line's text when the box ended with "~O~k" or Enter, "" after Cancel or
// Esc (an emptied line also gives "": callers take "" as a cancel).
// It runs on app's desktop ("" without an application).
std::string InputBox(ui::Application* app, const std::string& text, const std::string& defaultValue,
                     const std::string& title, const std::string& label);

// The box as built, not yet run; *line is set to its input line when line is given.
std::unique_ptr<ui::Dialog> MakeInputBox(const std::string& text, const std::string& title,
                                         const std::string& label, ui::InputLine** line = nullptr);

}  // namespace vantrel
