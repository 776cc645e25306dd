// The state the program shares between its commands: the one in-memory record of each kind,
// the shared file handles, the start and data directories, and the dialog data kept for the
// whole run. A Session (db/session.h) owns one; a command is given the session.
#pragma once

#include <string>

#include "db/price_entry_texts.h"
#include "db/price_record.h"
#include "db/prompts.h"
#include "db/startup_settings.h"
#include "db/stock_dialog_data.h"
#include "db/stock_entry.h"
#include "db/typed_record_file.h"
#include "db/user_layout.h"

namespace vantrel {

using StockIndexFile = TypedRecordFile<StockEntry>;
using StockPriceFile = TypedRecordFile<PriceRecord>;
using SettingsFile = TypedRecordFile<StartupSettings>;

struct ProgramState {
    // The shared buffers: reads fill them and writes take them.
    StartupSettings Settings;  // Settings.DataPath is the data directory (DataPath)
    StockEntry CurrentStock;
    // The record price entry inserts.
    PriceRecord NewPriceRecord;

    // The shared handles.
    StockIndexFile IndexFile;
    StockPriceFile PriceFile;
    SettingsFile StartupFile;

    // The directory current at program start, without a separator at the end.
    std::string StartDir;
    // The folder of the startup.dat in use, without a separator at the end: StartDir, or where
    // the search found it (startup_location.h). Empty: StartDir.
    std::string SettingsDir;

    // "Add new stock": the dialog's data, and whether a rejected entry is about to be offered
    // again (the next start clears it and keeps NewStockData).
    StockDialogData NewStockData;
    bool RetryPending = false;
    // "Add New Stock Prices": the dialog's texts.
    PriceEntryTexts PriceEntryData;

    // "User Defined": the layout last confirmed (the dialog's values when user.def cannot be
    // read).
    UserLayout UserDefinedLayout;

    // True once the chart mode has been entered successfully; stays true for the rest of the run.
    bool GraphicsReady = false;
    // How the database work of this run shows its messages and asks its questions: set by the
    // run function (the menus' boxes, the command line's error stream); the defaults otherwise.
    // reset() keeps them: they belong to the run, not to what the commands share.
    Prompts UserPrompts;

    // Everything back as at program start: the handles closed and unnamed, every buffer empty.
    void reset();
};

}  // namespace vantrel
