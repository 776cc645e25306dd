// The output choice of the stock history: its place, controls and answers.
#include "reports/output_choice_dialog.h"

#include <gtest/gtest.h>

#include "dialogs/dialog_button.h"
#include "ui/application.h"
#include "ui/label.h"
#include "ui_headless/headless_backend.h"

namespace vantrel {
namespace {

TEST(OutputChoiceDialogTest, LayoutAndAnswers) {
    ui::HeadlessBackend term{80, 25};
    ui::Application app{term};
    ui::RadioButtons* buttons = nullptr;
    auto d = MakeOutputChoiceDialog(&buttons);
    EXPECT_EQ(d->bounds(), ui::Rect(21, 4, 57, 16));
    EXPECT_EQ(d->title(), "Stock History");
    const auto& kids = d->children();
    ASSERT_EQ(kids.size(), 4u);
    EXPECT_EQ(kids[0], buttons);
    EXPECT_EQ(buttons->bounds(), ui::Rect(5, 3, 25, 6));
    EXPECT_EQ(buttons->items(), (std::vector<std::string>{"Screen", "File", "Printer"}));
    EXPECT_EQ(buttons->value(), 0);
    auto* label = dynamic_cast<ui::Label*>(kids[1]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->bounds(), ui::Rect(5, 2, 33, 3));
    EXPECT_EQ(label->text(), "Print Stock History to:");
    EXPECT_EQ(label->link(), buttons);
    auto* ok = dynamic_cast<DialogButton*>(kids[2]);
    auto* cancel = dynamic_cast<DialogButton*>(kids[3]);
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->bounds(), ui::Rect(3, 7, 16, 10));
    EXPECT_TRUE(ok->flags().has(ui::ButtonFlag::Default));
    EXPECT_EQ(cancel->bounds(), ui::Rect(20, 7, 33, 10));
    EXPECT_EQ(cancel->title(), "Cancel");

    struct Case {
        std::string keys;
        std::optional<OutputChoice> answer;
    };
    const Case cases[] = {{"Enter", OutputChoice::Screen},
                          {"Down Enter", OutputChoice::File},
                          {"Down Down Enter", OutputChoice::Printer},
                          {"Down Esc", std::nullopt}};
    for (const Case& c : cases) {
        term.keys(c.keys);
        EXPECT_EQ(OutputChoiceDialog(&app), c.answer) << c.keys;
    }
}

}  // namespace
}  // namespace vantrel
