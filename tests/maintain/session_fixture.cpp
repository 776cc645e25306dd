// The headless maintenance session.
#include "session_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "db/program_state.h"
#include "dialogs/message_box.h"
#include "dialogs/wait_box.h"
#include "maintain/add_stock.h"
#include "platform/clock.h"
#include "platform/io_result.h"

namespace vantrel::test {

MaintainSession::MaintainSession() {
    session.Clock = platform::Clock::FixedAt(1994, 7, 5);
    std::filesystem::create_directory(dir.path() / "data");
    ProgramState& state = session.State;
    state.StartDir = dir.path().string();
    state.Settings.Country = 27;
    state.Settings.DataPath = dataDir;
    state.Settings.SortOrder = 'N';
    state.Settings.DateFormat = 0;

    // The commands show their boxes in this test's application.
    session.App = &app;
    Prompts p;
    p.showMessage = [this](const std::string& text, const std::string& title) {
        ShowMessage(&app, text, title);
    };
    p.askYesNo = [this](const std::string& text, const std::string& title) {
        return AskYesNo(&app, text, title);
    };
    p.openWaitBox = [this](const std::string& text, const std::string& title) {
        OpenWaitBox(&app, text, title);
    };
    p.closeWaitBox = [this] { CloseWaitBox(&app); };
    session.State.UserPrompts = std::move(p);
}

MaintainSession::~MaintainSession() {
    CloseWaitBox(&app);
    session.endCommand();
}

ui::HeadlessBackend& MaintainSession::see(const std::string& text) {
    // The text is captured by value because the step runs after this function has returned.
    return term.expect([text](ui::HeadlessBackend& t) {
        EXPECT_TRUE(t.contains(text)) << "expected \"" << text << "\" on\n" << t.dump();
    });
}

ui::HeadlessBackend& MaintainSession::notSee(const std::string& text) {
    return term.expect([text](ui::HeadlessBackend& t) {
        EXPECT_FALSE(t.contains(text)) << "did not expect \"" << text << "\" on\n" << t.dump();
    });
}

ui::HeadlessBackend& MaintainSession::seeInBox(const std::string& text, const std::string& title) {
    return term.expect([text, title](ui::HeadlessBackend& t) {
        auto at = t.find(text);
        ASSERT_TRUE(at.has_value()) << "expected \"" << text << "\" on\n" << t.dump();
        // The nearest frame top above the text, left of it, is the box's.
        for (int y = at->y - 1; y >= 0; --y) {
            std::string row = t.row(y);
            // \xC9 is the upper left corner of a double frame in code page 437. The search runs
            // leftwards from the text's column, and a row without such a corner there is passed
            // over.
            std::size_t corner = row.rfind('\xC9', static_cast<std::size_t>(at->x));
            if (corner == std::string::npos) continue;
            EXPECT_NE(row.find(" " + title + " ", corner), std::string::npos)
                << "expected the title \"" << title << "\" above \"" << text << "\" on\n"
                << t.dump();
            // Stops at the nearest frame, so the title of a box further up cannot satisfy the
            // check.
            return;
        }
        ADD_FAILURE() << "no box around \"" << text << "\" on\n" << t.dump();
    });
}

ui::HeadlessBackend& MaintainSession::seeAndClose(const std::string& text,
                                                  const std::string& title) {
    return (title.empty() ? see(text) : seeInBox(text, title)).keys("Enter");
}

void MaintainSession::writeSampleIndex() const {
    writeIndex({StockEntry::padded("FTSE 100", "######"),
                StockEntry::padded("Big Hill Mining Co.", "BHM"),
                StockEntry::padded("Flounder Corporation", "FCO")});
}

}  // namespace vantrel::test
