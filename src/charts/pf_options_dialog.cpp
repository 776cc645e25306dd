// The "Point and Figure Options" dialog.
#include "charts/pf_options_dialog.h"

#include <cctype>

#include "dialogs/dialog_button.h"
#include "dialogs/message_box.h"
#include "ui/application.h"

namespace vantrel {

std::unique_ptr<ui::Dialog> MakePFOptionsDialog(const PFOptions& options, PFOptionsLines& lines) {
    auto d = std::make_unique<ui::Dialog>(ui::Point{40, 14}, "Point and Figure Options");
    lines.box = d->add<LabelledInputLine>(ui::Rect(2, 2, 24, 4), 10, "Box (5%, 2.5 or atr)");
    lines.reversal = d->add<LabelledInputLine>(ui::Rect(2, 5, 24, 7), 1, "Reversal (1 to 9)");
    lines.by = d->add<LabelledInputLine>(ui::Rect(2, 8, 24, 10), 5, "By close or hl");
    d->add<DialogButton>(ui::Rect(26, 3, 37, 6), "~O~k", ui::cm::OK, ui::ButtonFlag::Default);
    d->add<DialogButton>(ui::Rect(26, 7, 37, 10), "Cancel", ui::cm::Cancel, ui::ButtonFlag::Normal);
    lines.box->setText(PFBoxText(options));
    lines.reversal->setText(std::to_string(options.reversal));
    lines.by->setText(options.highLow ? "hl" : "close");
    d->setCurrent(lines.box);
    return d;
}

PFOptionsReading ReadPFOptions(const std::string& box, const std::string& reversal,
                               const std::string& by) {
    PFOptionsReading r;
    std::optional<PFOptions> options = ParsePFBox(box);
    if (!options) {
        r.error = "The box is a percentage such as 5%, an amount such as 2.5, or atr";
        return r;
    }
    std::string trimmed;
    for (char c : reversal)
        if (c != ' ') trimmed += c;
    std::optional<int> boxes = ParseReversal(trimmed);
    if (!boxes) {
        r.error = "The reversal is a number of boxes from 1 to 9";
        return r;
    }
    options->reversal = *boxes;
    std::string word;
    for (char c : by)
        if (c != ' ') word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word != "close" && word != "hl") {
        r.error = "Count by close, or by hl (the day's high and low)";
        return r;
    }
    options->highLow = word == "hl";
    r.options = options;
    return r;
}

std::optional<PFOptions> PFOptionsDialog(ui::Application* app, const PFOptions& options) {
    if (!app) return std::nullopt;
    PFOptionsLines lines;
    auto d = MakePFOptionsDialog(options, lines);
    if (app->execDialog(*d) == ui::cm::Cancel) return std::nullopt;
    PFOptionsReading r = ReadPFOptions(lines.box->text(), lines.reversal->text(), lines.by->text());
    if (!r.options) ShowMessage(app, r.error, "Point and Figure Options");
    return r.options;
}

}  // namespace vantrel
