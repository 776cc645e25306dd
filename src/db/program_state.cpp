// The program state of a session.
#include "db/program_state.h"

namespace vantrel {

void ProgramState::reset() {
    // Naming a handle closes it (a failure of that close changes nothing here).
    IndexFile.assign("");
    PriceFile.assign("");
    StartupFile.assign("");
    Settings = StartupSettings{};
    CurrentStock = StockEntry{};
    NewPriceRecord = PriceRecord{};
    StartDir.clear();
    SettingsDir.clear();
    NewStockData = StockDialogData{};
    RetryPending = false;
    PriceEntryData = PriceEntryTexts{};
    UserDefinedLayout = UserLayout{};
    GraphicsReady = false;
}

}  // namespace vantrel
