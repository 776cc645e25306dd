// The "Add New Stock Prices" dialog and its data, kept for the whole run so that it offers
// the high, low and close last entered or rejected.
#pragma once

#include <memory>
#include <string>

#include "db/price_entry_texts.h"
#include "ui/dialog.h"

namespace vantrel {

// The dialog loaded with `data`, not yet run.
std::unique_ptr<ui::Dialog> MakePriceEntryDialog(const PriceEntryTexts& data);
// Runs the dialog on `data`: true for "~O~k" (the fields copied back), false otherwise (data
// unchanged).
bool PriceEntryDialog(ui::Application* app, PriceEntryTexts& data);

}  // namespace vantrel
