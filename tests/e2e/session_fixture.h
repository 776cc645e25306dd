// Whole sessions of vantrel on the headless screen: the program started as main starts it, in
// a temporary start directory that holds the help file compiled from the help source.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/session.h"
#include "platform/clock.h"
#include "shell/help_source.h"
#include "shell/run_program.h"
#include "support/temp_dir.h"
#include "ui_headless/headless_backend.h"

namespace vantrel::test {

// The help source of the program compiled into dir/stock.hlp.
inline void CompileHelpInto(const TempDir& dir) {
    std::ifstream in(std::string(VANTREL_SOURCE_DIR) + "/help/stock_help.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<ui::HelpTopic> topics;
    std::string error;
    ASSERT_TRUE(CompileHelpSource(text.str(), topics, error)) << error;
    ASSERT_EQ(ui::writeHelpFile(dir.prefix() + "stock.hlp", topics), ui::HelpStatus::Ok);
}

inline std::string entryBytes(const char* name, const char* ticker) {
    StockEntry::Bytes b = StockEntry::padded(name, ticker).encode();
    return std::string(b.begin(), b.end());
}

class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override { CompileHelpInto(dir); }

    // startup.dat for `country` with DATA/ beside it holding an index of the market index and
    // one stock.
    void writeDatabase(std::uint16_t country) {
        StartupSettings s;
        s.Country = country;
        s.DataPath = dir.prefix() + "DATA/";
        s.SortOrder = 'N';
        StartupSettings::Bytes b = s.encode();
        dir.write("startup.dat", std::string(b.begin(), b.end()));
        std::filesystem::create_directory(dir.path() / "DATA");
        dir.write("DATA/stock.idx",
                  entryBytes("Market Index", "######") + entryBytes("Big Hill Mining Co.", "BHM"));
    }

    // The whole program, as RunVantrel runs it, in a fresh session on `clock` (a fixed real
    // date).
    int runOn(const platform::Clock& clock, gfx::Presenter* chartPresenter = nullptr) {
        Session session;
        session.Clock = clock;
        return RunVantrel(term, session, chartPresenter);
    }

    TempDir dir;
    ScopedCwd in{dir.path()};
    ui::HeadlessBackend term{80, 25};
};

}  // namespace vantrel::test
