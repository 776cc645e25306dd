// AdjustForSplitCommand.
#include "maintain/adjust_for_split.h"

#include <cstdio>
#include <optional>

#include "db/database.h"
#include "db/dates.h"
#include "db/io_error.h"
#include "db/picked_again.h"
#include "db/split_adjustment.h"
#include "db/writer_lock.h"
#include "dialogs/input_box.h"
#include "dialogs/message_box.h"
#include "dialogs/stock_picker.h"
#include "dialogs/wait_box.h"
#include "platform/clock.h"
#include "platform/io_result.h"

namespace vantrel {
namespace {

constexpr const char* kTitle = "Adjust for Split";

std::string priceText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// The split day, asked until a valid one not after today is typed; nothing when the user gave
// none.
std::optional<double> askSplitDay(ui::Application* app, DateOrder order,
                                  const platform::Clock& clock, std::string& dayText) {
    for (;;) {
        const platform::CalendarDate today = clock.today();
        std::string answer =
            InputBox(app, "Please enter the first day of trading in the new shares",
                     FormatDate(order, today.year, today.month, today.day), kTitle,
                     "Format: " + std::string(DatePattern(order)));
        if (answer.empty()) return {};
        std::uint16_t y = 0, m = 0, d = 0;
        if (ParsePastDate(order, clock.today(), answer, y, m, d)) {
            dayText = FormatDate(order, y, m, d);
            return MakeDateSerial(y, m, d);
        }
    }
}

std::optional<SplitRatio> askRatio(ui::Application* app) {
    for (;;) {
        const std::string answer =
            InputBox(app, "Please enter the split ratio", "2:1", kTitle, "New:Old shares");
        if (answer.empty()) return {};
        if (auto ratio = ParseSplitRatio(answer)) return ratio;
        ShowMessage(app, "The ratio is the new shares for the old ones, such as 2:1, 3:2 or 1:10.",
                    "Error");
    }
}

void adjustOnce(Session& session) {
    const auto picked =
        pickStock(session, MarketIndexChoice::LeftOut, "Enter stock to adjust for a split", kTitle,
                  "There are no stocks on file!");
    if (!picked) return;
    const std::string ticker = picked->Entry.Ticker;
    std::string dayText;
    const auto day = askSplitDay(session.App, DateOrderOf(session.State.Settings.DateFormat),
                                 session.Clock, dayText);
    if (!day) return;
    const auto ratio = askRatio(session.App);
    if (!ratio) return;

    // What the adjustment would do, for the question; it is made again under the lock.
    SplitPlan plan;
    if (platform::IoResult planned = AdjustForSplit(session.State, session.Clock.today(), ticker,
                                                    *day, *ratio, WriteMode::DryRun, plan);
        !planned) {
        CheckIO(session.State, planned);
        return;
    }
    if (!plan.refusal.empty()) {
        ShowMessage(session.App, plan.refusal, "Error");
        return;
    }
    if (plan.changed == 0) {
        ShowMessage(session.App, "There are no prices before " + dayText + " - nothing to adjust.",
                    "Error");
        return;
    }
    const std::string question =
        std::to_string(plan.changed) + (plan.changed == 1 ? " record" : " records") + " before " +
        dayText + " will change.\rLast close: " + priceText(*plan.lastCloseBefore) + " now, " +
        priceText(*plan.lastCloseAfter) + " after.\rAdjust for the " + SplitRatioText(*ratio) +
        " split?";
    if (!AskYesNo(session.App, question, "Query")) return;

    WriterLock lock(session.State.Writers);
    if (!LockForChange(session.State, lock)) return;
    const auto found = FindStock(session.State, ticker);
    if (!found) {
        if (CheckIO(session.State, found.result()))
            ShowMessage(session.App, StockListChangedMessage, "Error");
        return;
    }
    OpenWaitBox(session.App, "Adjusting the prices - please wait...", "Adjusting...");
    const platform::IoResult done =
        AdjustForSplit(session.State, session.Clock.today(), found->Entry.Ticker, *day, *ratio,
                       WriteMode::Write, plan);
    CloseWaitBox(session.App);
    lock.release();  // the change is made: other writers need not wait for the box
    if (!CheckIO(session.State, done)) return;
    if (!plan.refusal.empty()) {
        ShowMessage(session.App, plan.refusal, "Error");
    } else {
        ShowMessage(session.App, "The prices have been adjusted for the split.", "Success");
    }
}

}  // namespace

void AdjustForSplitCommand(Session& session) {
    adjustOnce(session);
}

}  // namespace vantrel
