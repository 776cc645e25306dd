// The whole program under seeded random keys: menus, shortcuts, dialogs, typing at every
// prompt. Whatever is pressed, the run ends with exit code 0 and leaves the data files whole:
// startup.dat one record, stock.idx whole records with the market index first, every stock's
// price file whole records in date order, no working copy left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/price_record.h"
#include "db/stock_entry.h"
#include "shell/run_program.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "ui_headless/headless_backend.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

std::string bytes(const auto& record) {
    auto b = record.encode();
    return std::string(b.begin(), b.end());
}

void writeDatabase(const test::TempDir& dir) {
    StartupSettings s;
    s.Country = 28;
    s.DataPath = dir.prefix() + "DATA/";
    s.SortOrder = 'N';
    s.DateFormat = 1;
    dir.write("startup.dat", bytes(s));
    fs::create_directory(dir.path() / "DATA");
    dir.write("DATA/stock.idx", bytes(StockEntry::padded("Dow Jones Index", "######")) +
                                    bytes(StockEntry::padded("Big Hill Mining Co.", "BHM")) +
                                    bytes(StockEntry::padded("Flounder Corporation", "FCO")));
    for (const char* ticker : {"BHM", "FCO", "######"}) {
        std::string prices;
        for (int day = 1; day <= 20; ++day) {
            PriceRecord p;
            p.DateText = "06-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "-1993";
            p.DateSerial = 4900 + day;
            p.High = 11 + day % 3;
            p.Low = 9;
            p.Close = 10;
            p.Volume = 1000 * day;
            prices += bytes(p);
        }
        dir.write(std::string("DATA/") + ticker + ".pce", prices);
    }
}

// Keys a user presses, weighted towards what opens and fills the dialogs; Alt+X is rare so
// that most runs go on for long.
std::string randomScript(std::mt19937& gen, int keys) {
    static const std::vector<std::string> kKeys = {
        "Enter",        "Enter",     "Esc",         "Esc",
        "Tab",          "Tab",       "Shift+Tab",   "Up",
        "Down",         "Down",      "Left",        "Right",
        "Home",         "End",       "PgUp",        "PgDn",
        "Back",         "Del",       "Ins",         "Space",
        "F1",           "F2",        "F3",          "F5",
        "F5",           "F6",        "F6",          "F7",
        "F8",           "F10",       "F10",         "Alt+S",
        "Alt+R",        "Alt+C",     "Alt+A",       "Alt+A",
        "Alt+D",        "Alt+U",     "Alt+O",       "Alt+Y",
        "Alt+R",        "Alt+1",     "Alt+2",       "Alt+F3",
        "Alt+Space",    "Ctrl+Left", "Ctrl+End",    "'y'",
        "'n'",          "'a'",       "'d'",         "'p'",
        "'u'",          "'x'",       "'T'",         "'N'",
        "'1'",          "'12'",      "'0'",         "'-'",
        "'.'",          "'/'",       "'1-6-93'",    "'06-01-1993'",
        "'31-12-2099'", "'1e39'",    "'-5'",        "'99999999999'",
        "'  '",         "'ACME'",    "'Acme Corp'", "'../x'",
        "'+;[]'",       "'\xff\x01'"};
    // Whole commands now and then, with values of any sort, so that prices get added and
    // deleted, stocks added and deleted, the index updated and the order changed.
    auto number = [&] {
        static const char* kNumbers[] = {"10", "9.5", "11", "0", "-1", "1e3", "12.25", "x"};
        return std::string(kNumbers[gen() % std::size(kNumbers)]);
    };
    auto date = [&] {
        static const char* kDates[] = {"6-3-93",     "06-10-1993", "6-25-93", "06-01-1993",
                                       "06-20-1993", "1-1-80",     "13-1-93", "6-31-1993"};
        return std::string(kDates[gen() % std::size(kDates)]);
    };
    auto down = [&] { return std::string(gen() % 2 ? "Down " : ""); };
    auto command = [&]() -> std::string {
        switch (gen() % 6) {
            case 0:
                return "F5 " + down() + "Enter '" + date() + "' Enter '" + number() + "' Tab '" +
                       number() + "' Tab '" + number() + "' Tab '" + number() + "' Enter Enter";
            case 1:
                return "F6 " + down() + "Enter " + down() + down() + "Enter 'y' Enter";
            case 2:
                return "Alt+D " + down() + "Enter 'y' Enter";
            case 3:
                return "Alt+U '" + number() + "' Enter Enter";
            case 4:
                return "Alt+A 'Stock " + number() + "' Tab 'S" + number() + "' Enter Enter";
            default:
                return "Alt+R " + down() + "Enter";
        }
    };
    std::uniform_int_distribution<std::size_t> pick(0, kKeys.size() - 1);
    std::string script;
    for (int i = 0; i < keys; ++i) {
        if (!script.empty()) script += ' ';
        const unsigned roll = gen() % 400;
        script += roll == 0 ? "Alt+X" : roll < 40 ? command() : kKeys[pick(gen)];
    }
    return script;
}

void expectDatabaseWhole(const test::TempDir& dir) {
    EXPECT_EQ(fs::file_size(dir.path() / "startup.dat"), StartupSettings::Size);
    const fs::path data = dir.path() / "DATA";
    const std::string index = dir.read("DATA/stock.idx");
    ASSERT_GE(index.size(), StockEntry::Size);
    EXPECT_EQ(index.size() % StockEntry::Size, 0u);
    EXPECT_EQ(index.substr(31, 7), std::string("\x06######", 7));
    EXPECT_EQ(test::workingCopiesIn(data.string()), "");
    EXPECT_FALSE(fs::exists(data / "OLD.IDX"));
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".pce")) continue;
        SCOPED_TRACE(name);
        const std::string prices = dir.read("DATA/" + name);
        ASSERT_EQ(prices.size() % PriceRecord::Size, 0u);
        // The market index is appended to as days come; a stock's prices are kept in order.
        if (name == "######.pce") continue;
        double last = -1e300;
        for (std::size_t at = 0; at < prices.size(); at += PriceRecord::Size) {
            PriceRecord::Bytes b{};
            std::copy_n(prices.begin() + static_cast<std::ptrdiff_t>(at), b.size(), b.begin());
            double serial = PriceRecord::decode(b).DateSerial;
            EXPECT_LE(last, serial) << "record " << at / PriceRecord::Size;
            last = serial;
        }
    }
}

TEST(ProgramKeysRobustness, RandomKeysNeverEndTheRunBadlyOrDamageTheData) {
    std::mt19937 gen(1993);
    for (int round = 0; round < 16; ++round) {
        const std::string script = randomScript(gen, 250);
        SCOPED_TRACE("round " + std::to_string(round) + ": " + script);
        test::TempDir dir;
        writeDatabase(dir);
        // In a child process: an orderly end of the program (its exit code 0) ends only it,
        // and a shell started from the menu is one that returns at once.
        EXPECT_EXIT(
            {
                ::setenv("COMSPEC", "/bin/true", 1);
                ::setenv("SHELL", "/bin/true", 1);
                test::ScopedCwd in(dir.path());
                ui::HeadlessBackend term(80, 25);
                term.keys(script);
                std::exit(RunVantrel(term));
            },
            ::testing::ExitedWithCode(0), "");
        expectDatabaseWhole(dir);
    }
}

// The same over a damaged database: an index cut inside a record, or one whose entries name
// files outside the data folder or hold a NUL, a price file cut short and one of noise. The
// run still ends in order, a cut record is taken back, and nothing outside the data folder
// is touched.
TEST(ProgramKeysRobustness, RandomKeysOverADamagedDatabaseTouchNothingTheyShouldNot) {
    std::mt19937 gen(404);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 10; ++round) {
        const std::string script = randomScript(gen, 200);
        SCOPED_TRACE("round " + std::to_string(round) + ": " + script);
        test::TempDir dir;
        writeDatabase(dir);
        const bool cutIndex = round % 2 == 0;
        std::string index = dir.read("DATA/stock.idx");
        if (cutIndex) {
            index += "\x05noise";
        } else {
            index += bytes(StockEntry::padded("Outside", "../EVL")) +
                     bytes(StockEntry{"\x01\x1b[2J\xff", std::string("A\0B", 3)}) +
                     bytes(StockEntry::padded("Dots", ".."));
        }
        dir.write("DATA/stock.idx", index);
        const std::string cutPrices = dir.read("DATA/BHM.pce") + "cut";
        dir.write("DATA/BHM.pce", cutPrices);
        std::string noise(PriceRecord::Size * 12, '\0');
        for (char& c : noise) c = static_cast<char>(byte(gen));
        dir.write("DATA/FCO.pce", noise);
        dir.write("EVL.pce", "not a price file");
        EXPECT_EXIT(
            {
                ::setenv("COMSPEC", "/bin/true", 1);
                ::setenv("SHELL", "/bin/true", 1);
                test::ScopedCwd in(dir.path());
                ui::HeadlessBackend term(80, 25);
                term.keys(script);
                std::exit(RunVantrel(term));
            },
            ::testing::ExitedWithCode(0), "");
        // The start takes back a record cut short at the end of the index or a price file.
        EXPECT_EQ(fs::file_size(dir.path() / "DATA" / "stock.idx") % StockEntry::Size, 0u);
        if (fs::exists(dir.path() / "DATA" / "BHM.pce")) {
            EXPECT_EQ(fs::file_size(dir.path() / "DATA" / "BHM.pce") % PriceRecord::Size, 0u);
        }
        if (fs::exists(dir.path() / "DATA" / "FCO.pce")) {
            EXPECT_EQ(fs::file_size(dir.path() / "DATA" / "FCO.pce") % PriceRecord::Size, 0u);
        }
        EXPECT_EQ(dir.read("EVL.pce"), "not a price file");
        std::vector<std::string> top;
        for (const auto& e : fs::directory_iterator(dir.path()))
            top.push_back(e.path().filename().string());
        std::sort(top.begin(), top.end());
        EXPECT_EQ(top, (std::vector<std::string>{"DATA", "EVL.pce", "startup.dat"}));
        EXPECT_EQ(test::workingCopiesIn((dir.path() / "DATA").string()), "");
    }
}

}  // namespace
}  // namespace vantrel
