// An input line with its caption on the row above, as one control; and the file-name line.
#include "dialogs/labelled_input_line.h"

#include "dialogs/dialog_commands.h"
#include "dialogs/file_name_check.h"
#include "ui/application.h"
#include "ui/hot_key.h"
#include "ui/keys.h"

namespace vantrel {

namespace {
constexpr int kBadNameHz = 1000;
constexpr int kBadNameMs = 100;

// True when the control gets a key as its dialog's current control, not in the passes that
// let every control look for its hot key.
bool isFocusedPass(const ui::View& v) {
    return !v.owner() || v.owner()->phase() == ui::Phase::Focused;
}
}  // namespace

LabelledInputLine::LabelledInputLine(const ui::Rect& bounds, int maxLen, std::string caption)
    : ui::Group(bounds) {
    setOption(ui::Option::Selectable);
    setOption(ui::Option::FirstClick);
    // The caption's hot key works wherever the focus is in the dialog.
    setOption(ui::Option::PreProcess);
    setOption(ui::Option::PostProcess);
    inputLine_ = add<ui::InputLine>(ui::Rect(0, 1, width(), height()), maxLen);
    captionLabel_ =
        add<ui::Label>(ui::Rect(0, 0, width(), height() - 1), std::move(caption), inputLine_);
}

void LabelledInputLine::handleEvent(ui::Event& e) {
    if (e.what == ui::EventKind::Key && !isFocusedPass(*this)) {
        // Another control has the focus: only the caption's hot key is ours.
        const bool plainToo = owner()->phase() == ui::Phase::PostProcess;
        if (ui::isHotKey(e, ui::hotKey(captionLabel_->text()), plainToo)) {
            if (inputLine_->canTakeFocus()) inputLine_->focus();
            e.clear();
        }
        return;
    }
    ui::Group::handleEvent(e);
}

FileNameInputLine::FileNameInputLine(const ui::Rect& bounds, int maxLen, std::string caption)
    : LabelledInputLine(bounds, maxLen, std::move(caption)) {}

void FileNameInputLine::handleEvent(ui::Event& e) {
    const bool enter = e.what == ui::EventKind::Key && e.key.code == ui::key::Enter &&
                       isFocusedPass(*this) && state(ui::State::Focused);
    const bool doubleClick = e.what == ui::EventKind::MouseDown && e.mouse.doubleClick &&
                             (e.mouse.buttons & ui::button::Left);
    if (!enter && !doubleClick) {
        LabelledInputLine::handleEvent(e);
        return;
    }
    if (doubleClick) ui::View::handleEvent(e);  // the click still selects the line
    const std::string& name = text();
    if (!IsValidFileName(name)) {
        if (ui::Application* app = application()) app->backend().beep(kBadNameHz, kBadNameMs);
    } else if (IsFilePattern(name)) {
        putEvent(ui::Event::broadcast(cmPatternEntered));
    } else {
        putEvent(ui::Event::broadcast(cmFileChosen, const_cast<std::string*>(&name)));
    }
    e.clear();
}

}  // namespace vantrel
