// CompuServeImportCommand and UserDefinedImportCommand: the dialogs around importQuoteFile.
#include "import/import_commands.h"

#include <string>

#include "db/database.h"
#include "db/io_error.h"
#include "db/program_state.h"
#include "db/prompts.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"
#include "db/user_layout.h"
#include "db/writer_lock.h"
#include "dialogs/file_dialog.h"
#include "dialogs/message_box.h"
#include "dialogs/pick_list.h"
#include "dialogs/stock_picker.h"
#include "dialogs/wait_box.h"
#include "import/import_summary.h"
#include "import/quote_import.h"
#include "import/user_defined_dialog.h"
#include "platform/clock.h"
#include "platform/io_result.h"

namespace vantrel {
namespace {

constexpr const char* kFileTitle = "Select Stock Data File";
constexpr const char* kWaitTitle = "Importing";

std::string waitText(int percent) {
    std::string p = std::to_string(percent);
    return "Importing prices - please wait...\r" + std::string(3 - p.size(), ' ') + p +
           "% of the file read\r";
}

// After the reading: the price files being put in order and flushed, which takes a while when
// an import reaches many of them.
std::string savingText(std::size_t saved, std::size_t files) {
    return "Importing prices - please wait...\r" + std::to_string(saved) + " of " +
           std::to_string(files) + " price files saved\r";
}

// The chosen file, or "" when the user cancelled or chose a directory.
std::string chooseQuoteFile(ui::Application* app) {
    std::string file = ChooseFile(app, "*.*", kFileTitle);
    if (file.empty() || file.back() == '/') return {};
    return file;
}

ImportOptions baseOptions(Session& session) {
    ImportOptions o;
    o.dataPath = DataPath(session.State);
    o.dateOrder = DateOrderOf(session.State.Settings.DateFormat);
    o.today = session.Clock.today();
    return o;
}

// Runs the import between the wait box and reports its outcome.
void importAndReport(Session& session, const std::string& file, const ImportOptions& options,
                     const std::string& stockName = {}) {
    // The lock is taken once the file is read, for the writing only.
    WriterLock lock;
    ImportOptions locking = options;
    locking.lockForWriting = [&session, &lock] { return LockForChange(session.State, lock); };
    OpenWaitBox(session.App, waitText(0), kWaitTitle);
    const ImportResult r = importQuoteFile(
        file, locking, [&session](int percent) { SetWaitBoxText(session.App, waitText(percent)); },
        [&session](std::size_t saved, std::size_t files) {
            SetWaitBoxText(session.App, savingText(saved, files));
        });
    CloseWaitBox(session.App);
    // The boxes below wait for the user: other writers (an import from cron) need not.
    lock.release();
    if (!r.locked) return;  // the user was told the database is busy; nothing was written
    if (!r.opened) {
        ShowMessage(session.App, UnableToOpenText, "Error");
        return;
    }
    if (r.ioError != 0) {
        ShowMessage(session.App, ImportFailureText(r), "Error");
        return;
    }
    const std::string text = ImportSummaryText(r, stockName);
    const bool skipped = r.skippedTotal() > 0;
    const bool moreTickers = !NamesEveryUnlistedTicker(r);
    if (!skipped && !moreTickers) {
        ShowMessage(session.App, text, "Information");
        return;
    }
    if (skipped && AskYesNo(session.App, text + "\rView the skipped lines?", "Information")) {
        ViewList(session.App, "Lines skipped", "Skipped Lines", SkippedListHeader,
                 [&r](std::int16_t i) {
                     return i < 1 ? std::string() : SkippedLineItem(r, static_cast<std::size_t>(i));
                 });
    }
    // The box names six of them: the list shows every one, with the lines it took.
    const std::string count = std::to_string(r.tickersNotInList.size());
    if (moreTickers &&
        AskYesNo(session.App,
                 (skipped ? count + " tickers are not in the stock list.\r" : text + "\r") +
                     "View all " + count + " of them?",
                 "Information")) {
        ViewList(session.App, "", "New Tickers", UnlistedTickersHeader, [&r](std::int16_t i) {
            return i < 1 ? std::string() : UnlistedTickerItem(r, static_cast<std::size_t>(i));
        });
    }
}

}  // namespace

void CompuServeImportCommand(Session& session) {
    const std::string file = chooseQuoteFile(session.App);
    if (!file.empty()) {
        ImportOptions o = baseOptions(session);
        o.format = ImportFormat::CompuServe;
        importAndReport(session, file, o);
    }
}

void UserDefinedImportCommand(Session& session) {
    const std::string path = DataPath(session.State) + UserLayoutFileName;
    const UserLayoutRead saved = ReadUserLayoutFile(path);
    if (saved.unreadable()) {
        // The dialog would offer an empty layout, and its Ok would write over the saved one.
        prompt::ShowMessage(session.State.UserPrompts, IOErrorText(saved.code) + "\r" + path,
                            "Error");
        return;
    }
    if (saved.layout) session.State.UserDefinedLayout = *saved.layout;
    UserLayout layout = session.State.UserDefinedLayout;
    if (!UserDefinedDialog(session.App, layout)) return;
    session.State.UserDefinedLayout = layout;
    {
        // user.def is a file of the database: another program's import may be rewriting a
        // price file beside it this moment.
        WriterLock lock;
        if (!LockForChange(session.State, lock)) return;
        if (platform::IoResult saved = WriteUserLayout(path, layout); !saved) {
            // The description still works for this import; only its keeping failed, which is
            // told here with the file's name.
            prompt::ShowMessage(session.State.UserPrompts, IOErrorText(saved.code) + "\r" + path,
                                "Error");
        }
    }
    const std::string file = chooseQuoteFile(session.App);
    if (!file.empty()) {
        ImportOptions o = baseOptions(session);
        o.format = ImportFormat::UserLayout;
        o.layout = layout;
        std::string stockName;
        if (RulesOf(layout).oneStock) {
            // No ticker in the file: every line goes to the stock picked here.
            auto picked = pickStock(session, MarketIndexChoice::Offered,
                                    "Enter stock to import prices for", "User Defined", "");
            if (!picked) {
                return;
            }
            o.oneStockTicker = TrimmedTicker(picked->Entry.Ticker);
            stockName = trimTrailingBlanks(picked->Entry.Name) + " (" + o.oneStockTicker + ")";
        }
        importAndReport(session, file, o, stockName);
    }
}

}  // namespace vantrel
