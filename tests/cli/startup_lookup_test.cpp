// Finding the database from any folder: startup.dat in the current folder, else in
// $VANTREL_HOME, else in $XDG_CONFIG_HOME/vantrel (~/.config/vantrel); a relative data path is
// taken from the folder that holds startup.dat; `vantrel paths` tells which files are in use.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

class StartupLookup : public ::testing::Test {
  protected:
    // A database in `folder` whose one stock is named after it, with the relative data path
    // DATA/ as a first run there writes when DATA is typed.
    void databaseIn(const std::string& folder) const {
        fs::create_directories(folder + "/DATA");
        StartupSettings s;
        s.Country = 27;
        s.DataPath = "DATA/";
        s.SortOrder = 'N';
        const auto bytes = s.encode();
        writeFileBytes(folder + "/startup.dat", std::string(bytes.begin(), bytes.end()));
        writeFileBytes(
            folder + "/DATA/stock.idx",
            DataFolder::bytesOf({StockEntry::padded("FTSE 100", "######"),
                                 StockEntry::padded(fs::path(folder).filename().string(), "S")}));
    }
    CliRun runIn(const std::string& folder, const std::vector<std::string>& arguments,
                 std::map<std::string, std::optional<std::string>> env) const {
        env["HOME"] = home;
        return RunVantrel(arguments, {.workingDir = folder, .environment = env});
    }

    TempDir root;
    const std::string here = root.prefix() + "here";
    const std::string vantrelHome = root.prefix() + "vhome";
    const std::string xdg = root.prefix() + "xdg";
    const std::string home = root.prefix() + "home";
};

TEST_F(StartupLookup, TheFirstPlaceThatHoldsStartupDatIsUsed) {
    struct Case {
        std::string name;
        std::vector<std::string> databases;  // folders holding one
        bool vantrelHomeSet, xdgSet;
        std::string used;  // the stock's name, the folder's; "" : none found
    };
    const std::string inXdg = xdg + "/vantrel", inHome = home + "/.config/vantrel";
    const Case cases[] = {
        {"all three", {here, vantrelHome, inXdg}, true, true, "here"},
        {"VANTREL_HOME before the config folder", {vantrelHome, inXdg}, true, true, "vhome"},
        {"XDG_CONFIG_HOME", {inXdg, inHome}, true, true, "vantrel"},
        {"~/.config without XDG_CONFIG_HOME", {inXdg, inHome}, false, false, "vantrel"},
        {"VANTREL_HOME set but empty of it", {inHome}, true, false, "vantrel"},
        {"none", {}, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root.path());
        fs::create_directories(here);
        for (const std::string& folder : c.databases) databaseIn(folder);
        std::map<std::string, std::optional<std::string>> env;
        if (c.vantrelHomeSet) env["VANTREL_HOME"] = vantrelHome;
        if (c.xdgSet) env["XDG_CONFIG_HOME"] = xdg;
        const CliRun r = runIn(here, {"stocks", "--format", "csv"}, env);
        if (c.used.empty()) {
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.err, "vantrel: no database here: " + here +
                                 " holds no startup.dat, nor does $VANTREL_HOME (" + vantrelHome +
                                 "), nor $XDG_CONFIG_HOME/vantrel (" + inXdg +
                                 ") (start vantrel there once to set one up, or name the folder "
                                 "with -C DIR)\n");
            continue;
        }
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "ticker,name,prices,first,last\nS," + c.used + ",0,,\n");
        // The data folder is the one beside the startup.dat found, not one in the current folder.
        const std::string found = c.used == "here"    ? here
                                  : c.used == "vhome" ? vantrelHome
                                  : c.xdgSet          ? inXdg
                                                      : inHome;
        const CliRun paths = runIn(here, {"paths", "--format", "json"}, env);
        EXPECT_EQ(paths.exitCode, 0) << paths.err;
        EXPECT_NE(paths.out.find("\"startup\":\"" + found + "/startup.dat\""), std::string::npos)
            << paths.out;
        const std::string data = c.used == "here" ? "DATA/" : found + "/DATA/";
        EXPECT_NE(paths.out.find("\"data_folder\":\"" + data + "\""), std::string::npos)
            << paths.out;
    }
}

TEST_F(StartupLookup, AWriterChangesTheDatabaseFoundElsewhere) {
    fs::create_directories(here);
    databaseIn(vantrelHome);
    const CliRun r =
        runIn(here, {"add-price", "S", "1993-06-01", "20"}, {{"VANTREL_HOME", vantrelHome}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(fs::file_size(vantrelHome + "/DATA/S.pce"), PriceRecord::Size);
    EXPECT_FALSE(fs::exists(here + "/DATA"));
    // A relative VANTREL_HOME is taken from the current folder.
    const CliRun relative = runIn(here, {"stocks", "--csv"}, {{"VANTREL_HOME", "../vhome"}});
    EXPECT_EQ(relative.exitCode, 0) << relative.err;
    EXPECT_EQ(relative.out, "ticker,name,prices,first,last\nS,vhome,1,1993-06-01,1993-06-01\n");
}

TEST_F(StartupLookup, AFolderNamedWithDashCMustHoldItsOwn) {
    fs::create_directories(here);
    databaseIn(vantrelHome);
    const CliRun r =
        runIn(root.path().string(), {"-C", here, "stocks"}, {{"VANTREL_HOME", vantrelHome}});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vantrel: the folder " + here +
                         " holds no startup.dat (-C names the folder of a database)\n");
}

TEST_F(StartupLookup, PathsTellsTheFilesInUse) {
    databaseIn(here);
    writeFileBytes(here + "/DATA/user.def", std::string(1, '\0'));
    CliRun r = runIn(here, {"paths"}, {});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string help = r.out.substr(r.out.find("help file     "));
    EXPECT_EQ(r.out, "startup.dat   " + here + "/startup.dat (the current folder)\n" +
                         "data folder   DATA/\n" + help.substr(0, help.find('\n') + 1) +
                         "user.def      DATA/user.def\n");
    EXPECT_NE(help.find("stock.hlp"), std::string::npos) << "the build's own help file";

    fs::remove_all(here);
    fs::create_directories(here);
    r = runIn(here, {"paths"}, {{"VANTREL_HOME", vantrelHome}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find("help file")),
              "startup.dat   none; looked in the current folder (" + here + "), $VANTREL_HOME (" +
                  vantrelHome + "), ~/.config/vantrel (" + home + "/.config/vantrel)\n" +
                  "data folder   none\n");
    r = runIn(here, {"paths", "--format", "json"}, {});
    EXPECT_EQ(r.out.substr(0, r.out.find(",\"help_file\"")),
              "{\"startup\":null,\"found_in\":null,\"data_folder\":null");
}

}  // namespace
}  // namespace vantrel::test
