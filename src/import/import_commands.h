// The two price imports of the Auto-Entry menu.
#pragma once

#include "db/session.h"

namespace vantrel {

// "~C~ompuServe" (Alt-3): a CompuServe quote file picked in the file dialog, each quote added
// to its ticker's price file.
void CompuServeImportCommand(Session& session);
// "~U~ser Defined" (Alt-4): the layout described in the "User Defined" dialog (kept in
// user.def), then the file picked in the file dialog, each line added to its stock's file.
void UserDefinedImportCommand(Session& session);
// "C~S~V File" (Alt-5): CSV files recognised by their header, several marked in the file
// dialog, each shown in a preview before it is written.
void CsvFileImportCommand(Session& session);
// "~F~etch Prices" (Alt-6): every stock's prices from its command in the sources file.
void FetchPricesCommand(Session& session);

}  // namespace vantrel
