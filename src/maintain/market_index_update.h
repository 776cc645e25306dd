// Recording today's value of the market index.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "db/dates.h"
#include "db/price_record.h"
#include "db/session.h"
#include "ui/dialog.h"

namespace vantrel {

// The dialog "Update Market Index" loaded with `text`, not yet run.
std::unique_ptr<ui::Dialog> MakeMarketIndexDialog(const std::string& text);
// Runs the dialog on `text`: true for "~O~k" (the field copied back), false otherwise.
bool MarketIndexDialog(ui::Application* app, std::string& text);

// The typed value cut to what is stored: with a ".", at most three characters after the
// first one (cut, not rounded); without, ".00" appended and the first 12 characters kept.
std::string TrimIndexValue(std::string text);

// The record the market index keeps for the typed value on the day y-m-d: the value cut by
// TrimIndexValue and converted, as high, low and close, volume 0, its date text in `order`.
// Nothing when it is no number.
std::optional<PriceRecord> MarketIndexRecord(DateOrder order, const std::string& typed,
                                             std::uint16_t y, std::uint16_t m, std::uint16_t d);

// "~U~pdate Market Index": appends today's value to the market-index file.
void UpdateMarketIndexCommand(Session& session);

}  // namespace vantrel
