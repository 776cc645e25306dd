// The message box with one "O~K" button and the yes/no query box.
#include "dialogs/message_box.h"

#include "dialogs/box_text.h"
#include "dialogs/dialog_button.h"
#include "ui/application.h"
#include "ui/static_text.h"

namespace vantrel {

namespace {
constexpr int kMessageMinWidth = 10;
constexpr int kQueryMinWidth = 26;

// A dialog of the measured text's size with the text in it; h is the rows beyond the lines.
std::unique_ptr<ui::Dialog> makeTextBox(const BoxText& t, int extraRows, const std::string& title) {
    const int w = t.width + 4;
    const int h = t.lines + extraRows;
    auto d = std::make_unique<ui::Dialog>(ui::Point{w, h}, title);
    d->add<ui::StaticText>(ui::Rect(1, 2, w - 1, h - 1), t.display);
    return d;
}
}  // namespace

std::unique_ptr<ui::Dialog> MakeMessageBox(const std::string& text, const std::string& title) {
    auto d = makeTextBox(MeasureBoxText(text, kMessageMinWidth), 8, title);
    const int w = d->width();
    const int h = d->height();
    const int x = (w - 10) / 2;
    d->add<DialogButton>(ui::Rect(x, h - 4, w - x, h - 1), "O~K", ui::cm::OK,
                         ui::ButtonFlag::Default);
    return d;
}

std::unique_ptr<ui::Dialog> MakeYesNoBox(const std::string& text, const std::string& title) {
    auto d = makeTextBox(MeasureBoxText(text, kQueryMinWidth), 8, title);
    const int w = d->width();
    const int h = d->height();
    const int x = (w - 22) / 2;
    d->add<DialogButton>(ui::Rect(x, h - 4, x + 10, h - 1), "~Y~es", ui::cm::OK,
                         ui::ButtonFlag::Normal);
    auto* no = d->add<DialogButton>(ui::Rect(x + 12, h - 4, x + 22, h - 1), "~N~o", ui::cm::Cancel,
                                    ui::ButtonFlag::Default);
    // The focus starts on "~N~o", so Enter answers No; a focused "~Y~es" would take the
    // default role from it.
    d->setCurrent(no);
    return d;
}

void ShowMessage(ui::Application* app, const std::string& text, const std::string& title) {
    if (!app) return;
    auto d = MakeMessageBox(text, title);
    app->execDialog(*d);
}

bool AskYesNo(ui::Application* app, const std::string& text, const std::string& title) {
    if (!app) return false;
    auto d = MakeYesNoBox(text, title);
    return app->execDialog(*d) != ui::cm::Cancel;
}

}  // namespace vantrel
