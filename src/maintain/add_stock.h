// Adding a stock: the "Add new stock" dialog, its data kept for a retry, and the command.
#pragma once

#include <memory>
#include <string>

#include "db/session.h"
#include "db/stock_addition.h"
#include "db/stock_dialog_data.h"
#include "ui/dialog.h"

namespace vantrel {

// The dialog "Add new stock" loaded with `data`, not yet run.
std::unique_ptr<ui::Dialog> MakeAddStockDialog(const StockDialogData& data);
// Runs the dialog on `data`: true for "~O~k" (the fields copied back), false otherwise (data
// unchanged).
bool AddStockDialog(ui::Application* app, StockDialogData& data);

// The ticker as stored: every blank removed, filled with blanks to 6, a to z upper-cased.
// `wasEmpty` tells whether nothing was left after removing the blanks.
std::string NormaliseTicker(const std::string& typed, bool& wasEmpty);

// "~A~dd Stock": asks for a name and a ticker, checks them and appends the stock to
// stock.idx, which is then re-indexed.
void AddStockCommand(Session& session);

}  // namespace vantrel
