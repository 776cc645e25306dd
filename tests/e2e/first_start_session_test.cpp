// The program from its first start to its end, twice: the first run's questions, the sample
// database, the menu line, help from the help file, the spelling of the colour entry by the
// country, and Alt+X ending the run with exit code 0.
#include <filesystem>

#include "db/session.h"
#include "session_fixture.h"
#include "shell/menu_framework.h"

namespace vantrel::test {
namespace {

using ui::HeadlessBackend;

bool shows(HeadlessBackend& t, const char* text) {
    bool found = t.contains(text);
    EXPECT_TRUE(found) << "expected \"" << text << "\"\n" << t.dump();
    return found;
}

TEST_F(SessionTest, FirstStartThenSecondStartInTheSameDirectory) {
    int checks = 0;
    term.expect([&](HeadlessBackend& t) { checks += shows(t, "create it?"); })
        .keys("y")
        .expect([&](HeadlessBackend& t) { checks += shows(t, "DESTROY"); })
        .keys("y")
        .expect([&](HeadlessBackend& t) { checks += shows(t, "Set Start-up Details"); })
        .keys("Esc")  // the defaults: DATA in the start directory, the first country
        .expect([&](HeadlessBackend& t) {
            checks += shows(t, "The settings are kept in startup.dat in");
            checks += shows(t, "To use this database from any folder,");
        })
        .keys("Enter")
        .expect([&](HeadlessBackend& t) {
            checks += shows(t, "  \xF0  Stocks  Reports  Charts  Auto-Entry");
            checks += shows(t, "Alt-X Exit");
        })
        .keys("F1")
        .expect([&](HeadlessBackend& t) { checks += shows(t, "Your stock-market records"); })
        .keys("Esc Alt+C Down F1")
        .expect([&](HeadlessBackend& t) { checks += shows(t, "Bar chart (Alt-B)"); })
        .keys("Esc Esc Esc F10 Down")
        .expect(
            [&](HeadlessBackend& t) { checks += shows(t, "Colors"); })  // no startup.dat at start
        .keys("Esc Esc Alt+X")
        .keys("F1 F1 F1");  // never reached: Alt+X ends the run at once
    EXPECT_EQ(RunVantrel(term), 0);
    EXPECT_EQ(checks, 10);
    EXPECT_EQ(term.stepsLeft(), 3u);
    for (const char* file : {"startup.dat", "DATA/stock.idx", "DATA/BHM.pce", "DATA/FCO.pce"})
        EXPECT_TRUE(dir.exists(file)) << file;

    // Started again: the settings of the first run (Argentina) spell the entry "Colours".
    HeadlessBackend again(80, 25);
    bool colours = false;
    again.keys("F10 Down").expect([&](HeadlessBackend& t) {
        colours = t.contains("Colours");
        EXPECT_TRUE(colours) << t.dump();
        EXPECT_FALSE(t.contains("create it?")) << t.dump();
    });
    again.keys("Esc Esc Alt+X");
    EXPECT_EQ(RunVantrel(again), 0);
    EXPECT_TRUE(colours);
}

TEST_F(SessionTest, AStartThatCannotGoOnEndsTheRunAtOnce) {
    // No database and the offer to create one declined: the program cannot go on. The run
    // ends after the answer, as after Alt+X, and no screen is drawn behind the question.
    int presentsAtTheEnd = 0;
    term.expect([&](HeadlessBackend& t) { shows(t, "create it?"); })
        .keys("n")
        .expect([&](HeadlessBackend& t) {
            shows(t, "Terminating");
            presentsAtTheEnd = t.presents();
        })
        .keys("Enter")
        .keys("F1 F1 F1");  // never reached
    EXPECT_EQ(RunVantrel(term), 0);
    EXPECT_EQ(term.stepsLeft(), 3u);
    EXPECT_LE(term.presents(), presentsAtTheEnd + 1);  // the box taken down, nothing after
    EXPECT_FALSE(dir.exists("startup.dat"));
    EXPECT_FALSE(dir.exists("DATA/stock.idx"));
}

TEST_F(SessionTest, HelpFileInTheStartDirectoryThatIsDamagedShowsCannotOpen) {
    writeDatabase(28);
    dir.write("stock.hlp", "VTHELP but not really a help file");
    int shown = 0;
    term.keys("F1")
        .expect([&](HeadlessBackend& t) { shown += t.contains("Cannot open Help File!"); })
        .keys("Enter Alt+S F1")
        // The open Stocks menu covers the box's first words.
        .expect([&](HeadlessBackend& t) { shown += t.contains("open Help File!"); })
        .keys("Enter Esc Esc Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);
    EXPECT_EQ(shown, 2);
}

TEST_F(SessionTest, OddKeysAndButtonsInEveryStateAreHandledOrIgnored) {
    writeDatabase(5);
    // In each state: keys nothing binds, presses of the right and middle buttons, the wheel,
    // and a click outside every view; the state is still there afterwards.
    auto oddities = [](HeadlessBackend& t) {
        t.keys("F11 F12 Ctrl+Q Shift+F1 Alt+F1 Ctrl+F1 Alt+Z Alt+0")
            .click(40, 12, ui::button::Right)
            .click(5, 0, ui::button::Middle)
            .click(79, 24, ui::button::Right | ui::button::Middle)
            .wheel(40, 12, 1)
            .wheel(40, 12, -1)
            .pause(500);
    };
    int states = 0;
    oddities(term);
    term.expect([&](HeadlessBackend& t) { states += shows(t, "Alt-X Exit"); });
    term.keys("Alt+S");  // a pull-down open
    oddities(term);
    term.expect([&](HeadlessBackend& t) { states += shows(t, "Add Stock"); });
    term.keys("F1");  // the help window open over it
    oddities(term);
    term.expect([&](HeadlessBackend& t) { states += shows(t, "Add Stock (Alt-A)"); });
    term.resize(100, 30).expect(
        [&](HeadlessBackend& t) { states += shows(t, "Add Stock (Alt-A)"); });
    term.keys("Esc Esc Esc F10 Enter Enter");  // the About box
    oddities(term);
    term.expect([&](HeadlessBackend& t) { states += shows(t, "VANTREL  :  Version 2.00"); });
    term.keys("Enter Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);
    EXPECT_EQ(states, 5);
}

// startup.dat is there but its data path is unusable: the record is cut short, all zero, its
// path empty, its length byte beyond the field (the path padded with zero bytes) or its path
// without the final separator. The data folder of a first start, DATA in the start folder,
// stands in for a path that cannot be right, so a database kept there opens as usual.
// (The record cut short is reported first.)
TEST_F(SessionTest, DamagedDataPathFallsBackToTheDefaultDataFolder) {
    const std::string dataDir = dir.prefix() + "DATA/";
    auto record = [](const std::string& path, int lengthByte) {
        StartupSettings s;
        s.Country = 5;
        s.DataPath = path;
        s.SortOrder = 'N';
        StartupSettings::Bytes b = s.encode();
        if (lengthByte >= 0) b[2] = static_cast<std::uint8_t>(lengthByte);
        return std::string(b.begin(), b.end());
    };
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"short", record(dataDir, -1).substr(0, 10)},
        {"all zero", std::string(98, '\0')},
        {"empty path", record("", -1)},
        {"path length byte beyond the field", record(dataDir, 255)},
        {"path without its final separator", record(dataDir.substr(0, dataDir.size() - 1), -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeDatabase(5);
        dir.write("startup.dat", c.bytes);
        HeadlessBackend t(80, 25);
        bool listed = false;
        if (c.bytes.size() < StartupSettings::Size) {
            // A record cut short is named before the program goes on.
            t.expect([&](HeadlessBackend& s) { EXPECT_TRUE(s.contains("Disk Read Error")); });
            t.keys("Enter");
        }
        t.keys("F5").expect([&](HeadlessBackend& s) {
            listed = s.contains("Big Hill Mining Co.");
            EXPECT_TRUE(listed) << s.dump();
            EXPECT_FALSE(s.contains("Fatal")) << s.dump();
            EXPECT_FALSE(s.contains("I/O Error")) << s.dump();
        });
        t.keys("Esc Esc Esc Alt+X");
        Session session;
        EXPECT_EQ(RunVantrel(t, session), 0);
        EXPECT_TRUE(listed);
        EXPECT_EQ(session.State.Settings.DataPath, dataDir);
    }
}

TEST_F(SessionTest, DamagedStartupFileNeverCrashesAndEndsWithExitCodeZero) {
    std::string sound;
    {
        StartupSettings s;
        s.Country = 28;
        s.DataPath = dir.prefix() + "DATA/";
        StartupSettings::Bytes b = s.encode();
        sound.assign(b.begin(), b.end());
    }
    std::string longPath = sound;
    longPath[2] = '\xFF';
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"short", sound.substr(0, 10)},
        {"garbage", std::string(98, '\xFF')},
        {"path length beyond capacity", longPath},
        {"longer than a record", sound + std::string(500, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir d;
        ScopedCwd here(d.path());
        std::filesystem::create_directory(d.path() / "DATA");
        d.write("DATA/stock.idx", entryBytes("Market Index", "######"));
        d.write("startup.dat", c.bytes);
        // Whatever the check makes of the file (going on, or the orderly end after its
        // message), the program ends with exit code 0.
        EXPECT_EXIT(
            {
                HeadlessBackend t(80, 25);
                t.keys("Enter Enter Enter Esc Esc Alt+X");
                std::exit(RunVantrel(t));
            },
            ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace
}  // namespace vantrel::test
