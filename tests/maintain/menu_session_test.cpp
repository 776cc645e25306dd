// The whole program with a database in place: each maintenance shortcut of the menu table
// opens its command's first dialog.
#include <filesystem>

#include "db/database.h"
#include "session_fixture.h"
#include "shell/run_program.h"
#include "support/temp_dir.h"
#include "ui_headless/headless_backend.h"

namespace vantrel::test {
namespace {

TEST(MaintainMenuSession, EveryShortcutReachesItsCommand) {
    const std::pair<const char*, const char*> cases[] = {
        {"Alt+A", "Add new stock"},
        {"Alt+D", "Please select stock to delete"},
        {"F5", "Enter stock to add prices for"},
        {"F6", "Enter stock to delete prices for"},
        {"Alt+U", "Today's Index Value"},
        {"Alt+R", "Sort stocks by:"},
    };
    for (const auto& [key, shows] : cases) {
        SCOPED_TRACE(key);
        TempDir dir;
        std::filesystem::create_directory(dir.path() / "data");
        StartupSettings s;
        s.Country = 27;
        s.DataPath = dir.prefix() + "data/";
        s.SortOrder = 'N';
        auto b = s.encode();
        writeFileBytes(dir.prefix() + "startup.dat", std::string(b.begin(), b.end()));
        std::string idx;
        for (const auto& e : {StockEntry::padded("FTSE 100", "######"),
                              StockEntry::padded("Big Hill Mining Co.", "BHM")}) {
            auto x = e.encode();
            idx.append(x.begin(), x.end());
        }
        writeFileBytes(dir.prefix() + "data/stock.idx", idx);

        ui::HeadlessBackend term(80, 25);
        bool seen = false;
        term.keys(key).expect([&seen, shows = std::string(shows)](ui::HeadlessBackend& t) {
            seen = t.contains(shows);
            EXPECT_TRUE(seen) << t.dump();
        });
        term.keys("Esc");
        {
            ScopedCwd cwd(dir.path());
            RunVantrel(term);
        }
        EXPECT_TRUE(seen);
    }
}

}  // namespace
}  // namespace vantrel::test
