// The program's one state.
#include "db/program_state.h"

namespace vantrel {

void ProgramState::reset() {
    // Naming a handle closes it without touching the pending code.
    IndexFile.assign("");
    PriceFile.assign("");
    StartupFile.assign("");
    Settings = StartupSettings{};
    CurrentStock = StockEntry{};
    CurrentPrice = PriceRecord{};
    NewPriceRecord = PriceRecord{};
    StartDir.clear();
    SettingsDir.clear();
    NewStockData = StockDialogData{};
    RetryPending = false;
    PriceEntryData = PriceEntryTexts{};
    IndexValueText.clear();
    UserDefinedLayout = UserLayout{};
    DateRange = vantrel::DateRange{};
    RangeCancelled = false;
    GraphicsReady = false;
    AxisTop = 1.0;
}

ProgramState& State() {
    static ProgramState state;
    return state;
}

}  // namespace vantrel
