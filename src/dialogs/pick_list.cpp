// The pick-list dialog and the read-only list viewer, both filled from a line function.
#include "dialogs/pick_list.h"

#include <algorithm>

#include "dialogs/box_text.h"
#include "dialogs/dialog_button.h"
#include "dialogs/labelled_list_box.h"
#include "ui/application.h"
#include "ui/static_text.h"

namespace vantrel {

namespace {
// A dialog width must fit in one byte: W = longest line + 21.
constexpr int kMaxLineWidth = 255 - 21;

// Lays out both list dialogs, which differ only in height and in the row where the list starts.
// The items are passed on as a bare pointer, so they must outlive the dialog.
std::unique_ptr<ui::Dialog> makeListDialog(const std::string& text, const std::string& title,
                                           const std::string& header,
                                           const ui::StringCollection* items, int maxLen, int h,
                                           int listTop) {
    // A longest line of 40 gives w = 61 and a list 43 columns wide; an empty list still gives 21.
    const int w = std::clamp(maxLen, 0, kMaxLineWidth) + 21;
    auto d = std::make_unique<ui::Dialog>(ui::Point{w, h}, title);
    d->add<ui::StaticText>(ui::Rect(1, 2, w - 1, h - 1), CentredText(text));
    // Choosing an item sends cm::OK as a command, just as the Ok button does; the final 0 means no
    // broadcast replaces the list.
    d->add<LabelledListBox>(ui::Rect(3, listTop, w - 15, h - 2), header, items, ui::cm::OK, 0);
    d->add<DialogButton>(ui::Rect(w - 13, 5, w - 3, 8), "~O~k", ui::cm::OK,
                         ui::ButtonFlag::Default);
    d->add<DialogButton>(ui::Rect(w - 13, 9, w - 3, 12), "~C~ancel", ui::cm::Cancel,
                         ui::ButtonFlag::Normal);
    return d;
}

// The pick list's dialog, or the taller one that shows a list to look through.
enum class ListDialog { Pick, View };

std::int16_t runListDialog(ui::Application* app, const std::string& text, const std::string& title,
                           const std::string& header, const ListItemFunc& itemFunc, ListDialog form,
                           int leastLineWidth = 0) {
    if (!app) return 0;
    int maxLen = 0;
    std::unique_ptr<ui::StringCollection> items = BuildItemList(itemFunc, &maxLen);
    maxLen = std::max(maxLen, leastLineWidth);
    auto d = form == ListDialog::View
                 ? MakeViewListDialog(text, title, header, items.get(), maxLen)
                 : MakePickListDialog(text, title, header, items.get(), maxLen);
    LabelledListBox* list = nullptr;
    for (ui::View* v : d->children())
        if (auto* l = dynamic_cast<LabelledListBox*>(v)) list = l;
    // The list is the first control that can take the focus: the arrow keys work at once.
    if (list) d->setCurrent(list);
    const std::uint16_t end = app->execDialog(*d);
    // Nothing can be chosen from an empty list.
    if (end == ui::cm::Cancel || !list || items->empty()) return 0;
    return static_cast<std::int16_t>(list->listBox().selectedIndex() + 1);
}
}  // namespace

std::unique_ptr<ui::StringCollection> BuildItemList(const ListItemFunc& itemFunc, int* maxLen) {
    // Insertion order keeps each item's index one below its line number, which the answer of
    // runListDialog relies on.
    auto items = std::make_unique<ui::StringCollection>(ui::CollectionOrder::Insertion, 20);
    int longest = 0;
    if (itemFunc) {
        // Asked in strict order, once per index: callers read the next record at each call.
        for (int index = 1; !items->full(); ++index) {
            std::string s = itemFunc(static_cast<std::int16_t>(index));
            // An empty line ends the list wherever it comes: "a", "", "b" yields one item, and "b"
            // is never asked for.
            if (s.empty()) break;
            // Measured before the move below, which may leave s empty.
            longest = std::max(longest, static_cast<int>(s.size()));
            items->insert(std::move(s));
        }
    }
    if (maxLen) *maxLen = longest;
    return items;
}

std::unique_ptr<ui::Dialog> MakePickListDialog(const std::string& text, const std::string& title,
                                               const std::string& header,
                                               const ui::StringCollection* items, int maxLen) {
    // The list control takes rows 4 to 11, a header and 7 lines.
    return makeListDialog(text, title, header, items, maxLen, 14, 4);
}

std::unique_ptr<ui::Dialog> MakeViewListDialog(const std::string& text, const std::string& title,
                                               const std::string& header,
                                               const ui::StringCollection* items, int maxLen) {
    // Here it takes rows 2 to 17, a header and 15 lines.
    return makeListDialog(text, title, header, items, maxLen, 20, 2);
}

std::int16_t PickFromList(ui::Application* app, const std::string& text, const std::string& title,
                          const std::string& header, const ListItemFunc& itemFunc) {
    return runListDialog(app, text, title, header, itemFunc, ListDialog::Pick);
}

std::int16_t ViewList(ui::Application* app, const std::string& text, const std::string& title,
                      const std::string& header, const ListItemFunc& itemFunc, int leastLineWidth) {
    return runListDialog(app, text, title, header, itemFunc, ListDialog::View, leastLineWidth);
}

}  // namespace vantrel
