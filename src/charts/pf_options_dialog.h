// The "Point and Figure Options" dialog of the point and figure chart (key B): the box size,
// the reversal and whether the closes or the highs and lows count.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "charts/chart_view.h"
#include "dialogs/labelled_input_line.h"
#include "ui/dialog.h"

namespace vantrel {

struct PFOptionsLines {
    LabelledInputLine* box = nullptr;
    LabelledInputLine* reversal = nullptr;
    LabelledInputLine* by = nullptr;
};

std::unique_ptr<ui::Dialog> MakePFOptionsDialog(const PFOptions& options, PFOptionsLines& lines);

// The options the three lines give ("5%", "2.5" or "atr"; 1 to 9; "close" or "hl"), or the
// message that tells what a line should hold.
struct PFOptionsReading {
    std::optional<PFOptions> options;
    std::string error;
};
PFOptionsReading ReadPFOptions(const std::string& box, const std::string& reversal,
                               const std::string& by);

// Runs the dialog over the desktop: the new options, or nothing after Cancel or an entry that
// is not one of the forms (which is told in a message box).
std::optional<PFOptions> PFOptionsDialog(ui::Application* app, const PFOptions& options);

}  // namespace vantrel
