// Recording today's value of the market index.
#pragma once

#include <memory>
#include <string>

#include "ui/dialog.h"

namespace vantrel {

// The dialog "Update Market Index" loaded with `text`, not yet run.
std::unique_ptr<ui::Dialog> MakeMarketIndexDialog(const std::string& text);
// Runs the dialog on `text`: true for "~O~k" (the field copied back), false otherwise.
bool MarketIndexDialog(std::string& text);

// The typed value cut to what is stored: with a ".", at most three characters after the
// first one (cut, not rounded); without, ".00" appended and the first 12 characters kept.
std::string TrimIndexValue(std::string text);

// "~U~pdate Market Index": appends today's value to the market-index file.
void UpdateMarketIndexCommand();

}  // namespace vantrel
