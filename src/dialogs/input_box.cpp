// The input box: a prompt, one labelled input line and "~O~k" / "~C~ancel".
#include "dialogs/input_box.h"

#include "dialogs/box_text.h"
#include "dialogs/dialog_button.h"
#include "ui/application.h"
#include "ui/label.h"
#include "ui/static_text.h"

namespace vantrel {

namespace {
// Builds and runs a modal question for one line of text, sized to its prompt. MakeInputBox places
// the label, the line and the buttons by counting up from the bottom edge, so a longer prompt
// pushes them down. InputBox then puts in the default, runs the box and copies the text out while
// the box still exists.
constexpr int kMinWidth = 26;
}  // namespace

std::unique_ptr<ui::Dialog> MakeInputBox(const std::string& text, const std::string& title,
                                         const std::string& label, ui::InputLine** line) {
    const BoxText t = MeasureBoxText(text, kMinWidth);
    const int w = t.width + 4;
    // A one-line prompt gives h = 12: prompt at row 2, label at 5, input line at 6, buttons on
    // rows 8 to 10.
    const int h = t.lines + 11;
    auto d = std::make_unique<ui::Dialog>(ui::Point{w, h}, title);
    d->add<ui::StaticText>(ui::Rect(1, 2, w - 1, h - 1), t.display);
    auto* input = d->add<ui::InputLine>(ui::Rect(2, h - 6, w - 2, h - 5), w);
    d->add<ui::Label>(ui::Rect(2, h - 7, w - 2, h - 6), label, input);
    // Two buttons of ten columns and a gap of two make 22; with w = 30 they start at columns 4 and
    // 16.
    const int x = (w - 22) / 2;
    d->add<DialogButton>(ui::Rect(x, h - 4, x + 10, h - 1), "~O~k", ui::cm::OK,
                         ui::ButtonFlag::Default);
    d->add<DialogButton>(ui::Rect(x + 12, h - 4, x + 22, h - 1), "~C~ancel", ui::cm::Cancel,
                         ui::ButtonFlag::Normal);
    if (line) *line = input;
    return d;
}

std::string InputBox(ui::Application* app, const std::string& text, const std::string& defaultValue,
                     const std::string& title, const std::string& label) {
    if (!app) return {};
    ui::InputLine* input = nullptr;
    auto d = MakeInputBox(text, title, label, &input);
    // The input line is the first control that can take the focus, so it has it already.
    input->setText(defaultValue);
    std::string result;
    if (app->execDialog(*d) != ui::cm::Cancel) result = input->text();
    return result;
}

}  // namespace vantrel
