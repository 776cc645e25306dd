// The please-wait box: stays on the desktop, not modal, while long work runs.
#include "dialogs/wait_box.h"

#include "dialogs/box_text.h"
#include "ui/application.h"
#include "ui/dialog.h"
#include "ui/static_text.h"

namespace vantrel {

namespace {
constexpr int kMinWidth = 10;

// A dialog that cannot be closed by the user: the work it stands for decides.
class WaitBox : public ui::Dialog {
  public:
    using ui::Dialog::Dialog;

    void handleEvent(ui::Event& e) override {
        if (e.what == ui::EventKind::Command && e.message.command == ui::cm::Close) {
            e.clear();
            return;
        }
        ui::Dialog::handleEvent(e);
    }
    bool valid(std::uint16_t command) override {
        return command != ui::cm::Close && ui::Dialog::valid(command);
    }
};

// The wait box on the application's desktop (at most one is open), found there rather than
// remembered: one taken down with its desktop is gone with it.
WaitBox* openBox(ui::Application* app) {
    if (!app) return nullptr;
    for (ui::View* v : app->desktop().children()) {
        if (auto* box = dynamic_cast<WaitBox*>(v)) return box;
    }
    return nullptr;
}
}  // namespace

void OpenWaitBox(ui::Application* app, const std::string& text, const std::string& title) {
    if (!app || openBox(app)) return;
    const BoxText t = MeasureBoxText(text, kMinWidth);
    const int w = t.width + 4;
    const int h = t.lines + 5;
    auto box = std::make_unique<WaitBox>(ui::Point{w, h}, title);
    box->add<ui::StaticText>(ui::Rect(1, 2, w - 1, h - 1), t.display);
    if (!app->desktop().insert(std::move(box))) return;
    // No loop runs during the work, so the box is shown now.
    app->flush();
}

void SetWaitBoxText(ui::Application* app, const std::string& text) {
    WaitBox* box = openBox(app);
    if (!box) return;
    for (ui::View* v : box->children()) {
        if (auto* t = dynamic_cast<ui::StaticText*>(v))
            t->setText(MeasureBoxText(text, kMinWidth).display);
    }
    app->flush();
}

void CloseWaitBox(ui::Application* app) {
    WaitBox* box = openBox(app);
    if (!box) return;
    if (ui::Group* owner = box->owner()) {
        std::unique_ptr<ui::View> gone = owner->remove(*box);
        gone.reset();
    }
    app->flush();
}

bool WaitBoxOpen(ui::Application* app) {
    return openBox(app) != nullptr;
}

std::optional<ui::Point> WaitBoxPlaceAfter(ui::Application* app, std::string_view words) {
    WaitBox* box = openBox(app);
    if (!box) return std::nullopt;
    for (ui::View* v : box->children()) {
        auto* text = dynamic_cast<ui::StaticText*>(v);
        if (!text) continue;
        const auto lines = ui::layoutStaticText(text->text(), text->width(), text->height());
        for (std::size_t y = 0; y < lines.size(); ++y) {
            const std::size_t at = lines[y].text.find(words);
            if (at == std::string::npos) continue;
            const int x = lines[y].x + static_cast<int>(at + words.size()) + 1;
            return text->makeGlobal({x, static_cast<int>(y)});
        }
    }
    return std::nullopt;
}

}  // namespace vantrel
