// pickStock over the shared index handle.
#include "dialogs/stock_picker.h"

#include <string>

#include "db/checked_open.h"
#include "db/database.h"
#include "db/io_error.h"
#include "db/ticker_rules.h"
#include "dialogs/message_box.h"
#include "dialogs/pick_list.h"
#include "dialogs/stock_list_item.h"
#include "platform/io_result.h"

namespace vantrel {

std::optional<PickedStock> pickStock(Session& session, MarketIndexChoice marketIndex,
                                     std::string_view prompt, std::string_view title,
                                     std::string_view emptyMessage, UnsafeTicker unsafe) {
    const std::int64_t firstRecord = marketIndex == MarketIndexChoice::Offered ? 0 : 1;
    ProgramState& state = session.State;
    std::int64_t count = 0;
    if (platform::IoResult opened = OpenIndexForList(state, firstRecord, count); !opened) {
        CheckIO(session.State, opened);
        return std::nullopt;
    }
    StockIndexFile& index = state.IndexFile;
    if (count <= firstRecord) {
        index.close();
        if (!emptyMessage.empty()) ShowMessage(session.App, std::string(emptyMessage), "Error");
        return std::nullopt;
    }
    platform::IoResult filling;
    const std::int16_t answer = PickFromList(
        session.App, std::string(prompt), std::string(title), StockListHeader,
        [&index, &filling](std::int16_t line) { return StockListItem(index, line, &filling); });
    if (!filling) {
        CheckIO(session.State,
                filling);  // a read error while the list filled: the list was not the whole index
        index.close();
        return std::nullopt;
    }
    // The list's first line is `firstRecord`.
    const std::int64_t record = firstRecord + answer - 1;
    if (answer <= 0 || record >= count) {
        index.close();
        return std::nullopt;
    }
    PickedStock picked{record, StockEntry{}};
    platform::IoResult read = index.seek(record);
    if (read) read = index.read(picked.Entry);
    index.close();
    if (!CheckIO(session.State, read)) return std::nullopt;
    if (unsafe == UnsafeTicker::Refuse && !Ticker::OnFile(picked.Entry.Ticker)) {
        ShowUnsafeTicker(session.App);
        return std::nullopt;
    }
    return picked;
}

void ShowUnsafeTicker(ui::Application* app) {
    ShowMessage(app, std::string(UnsafeTickerMessage), "Error");
}

}  // namespace vantrel
