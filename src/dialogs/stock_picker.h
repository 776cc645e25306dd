// Choosing one stock of stock.idx from a pick list: the one picker of every command that works
// on a stock.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "db/program_state.h"
#include "db/session.h"
#include "db/stock_entry.h"
#include "ui/application.h"

namespace vantrel {

// The chosen index record and its entry.
struct PickedStock {
    std::int64_t Record;
    StockEntry Entry;
};

// Whether a ticker that would name a file outside the data directory is refused. Only the
// deletion of a stock, which then leaves its price file alone, lets one through.
enum class UnsafeTicker { Refuse, Allow };

// Opens stock.idx (creating an empty one when it cannot be opened) and shows its stocks under
// the header "Stock Name                         Ticker", with the market index first when
// `marketIndex` offers it. When that would be an empty list, `emptyMessage` is shown titled
// "Error" ("" shows nothing). The chosen record is read and the index closed. Nothing
// when the user cancelled, the index is damaged or cannot be read (reported), or the ticker is
// refused (reported). The list and the messages show in the session's application; the shared
// CurrentStock is not touched.
std::optional<PickedStock> pickStock(Session& session, MarketIndexChoice marketIndex,
                                     std::string_view prompt, std::string_view title,
                                     std::string_view emptyMessage,
                                     UnsafeTicker unsafe = UnsafeTicker::Refuse);

// Shows the refusal of a ticker that would name a file outside the data directory.
void ShowUnsafeTicker(ui::Application* app);

}  // namespace vantrel
