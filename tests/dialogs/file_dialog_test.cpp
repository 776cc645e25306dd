// The file selection dialog in a headless session over a real directory: the lists, patterns
// and directories typed in the name line, the lists' choices, the buttons, and the directory
// made current again at the end.
#include "dialogs/file_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "dialogs/labelled_input_line.h"
#include "dialogs/labelled_list_box.h"
#include "dialogs_fixture.h"
#include "platform/directory.h"
#include "support/temp_dir.h"

namespace vantrel::test {
namespace {

std::vector<std::string> itemsOf(const ui::StringCollection& c) {
    return {c.begin(), c.end()};
}

// A folder with a few files of both letter cases, a hidden file and two subfolders, the
// browsing starting there.
class FileDialogTest : public DialogsTest {
  protected:
    FileDialogTest() {
        std::filesystem::create_directories(dir.path() / "sub" / "deeper");
        for (const char* name : {"B.txt", "a.TXT", "C.dat", ".hidden", "sub/Q.TXT", "sub/R.prn"})
            dir.write(name, "x");
        std::filesystem::create_directory(dir.path() / ".cache");
    }
    std::string home() const { return dir.path().string(); }

    // Runs the dialog over the script given so far; answers what ChooseFile would.
    std::string run(FileDialog& d) { return d.answer(app.execDialog(d)); }

    TempDir dir;
    ScopedCwd cwd{dir.path()};
};

TEST_F(FileDialogTest, OpensOnTheMaskWithBothListsInByteOrder) {
    FileDialog d("*.*", "Select Stock Data File");
    EXPECT_EQ(d.nameLine().text(), "*.*");
    EXPECT_EQ(itemsOf(d.fileItems()),
              (std::vector<std::string>{".hidden", "B.txt", "C.dat", "a.TXT"}));
    EXPECT_EQ(itemsOf(d.dirItems()), (std::vector<std::string>{"..", ".cache", "sub"}));
    term.expect([&](ui::HeadlessBackend& t) {
        // Dialog at desktop (12, 4): the title on screen row 5, the name line on row 8.
        EXPECT_NE(t.row(5).find(" Select Stock Data File "), std::string::npos) << t.dump();
        EXPECT_EQ(t.text(18, 8, 3), "*.*") << t.dump();
        EXPECT_TRUE(t.contains("B.txt")) << t.dump();
    });
    term.keys("Esc");
    EXPECT_EQ(run(d), "");
}

TEST_F(FileDialogTest, PatternTypedRestrictsTheFilesAndShowsInTheNameLine) {
    FileDialog d("*.*", "T");
    term.keys("'*.TXT' Enter").expect([&](ui::HeadlessBackend&) {
        EXPECT_EQ(d.mask(), "*.TXT");
        EXPECT_EQ(itemsOf(d.fileItems()), (std::vector<std::string>{"B.txt", "a.TXT"}));
        EXPECT_EQ(d.nameLine().text(), "*.TXT");
    });
    term.keys("Esc");
    EXPECT_EQ(run(d), "");
}

TEST_F(FileDialogTest, DirectoryTypedWithAFinalSlashIsEnteredKeepingTheMaskAndDotDotGoesBack) {
    FileDialog d("*.TXT", "T");
    term.keys("'sub/' Enter").expect([&](ui::HeadlessBackend&) {
        EXPECT_EQ(platform::currentDirectory(), home() + "/sub");
        EXPECT_EQ(itemsOf(d.fileItems()), (std::vector<std::string>{"Q.TXT"}));
        EXPECT_EQ(itemsOf(d.dirItems()), (std::vector<std::string>{"..", "deeper"}));
        EXPECT_EQ(d.nameLine().text(), "*.TXT");
    });
    // The directory list is the third control; ".." is its first line.
    term.keys("Tab Tab Enter").expect([&](ui::HeadlessBackend&) {
        EXPECT_EQ(platform::currentDirectory(), home());
        EXPECT_EQ(itemsOf(d.fileItems()), (std::vector<std::string>{"B.txt", "a.TXT"}));
    });
    term.keys("Esc");
    EXPECT_EQ(run(d), "");
}

TEST_F(FileDialogTest, EveryWayOfChoosingAnswersTheFullPathAndRestoresTheDirectory) {
    struct Case {
        const char* keys;
        std::string answer;  // relative to the folder; "/" alone for the folder itself
    };
    const Case cases[] = {
        {"'C.dat' Enter", "/C.dat"},        // a typed name and Enter
        {"'C.dat' Alt+O", "/C.dat"},        // a typed name and OK
        {"Tab Down Enter", "/B.txt"},       // Enter on a line of the file list
        {"Tab Down Down Alt+O", "/C.dat"},  // OK on the file list's focused line
        {"'sub/' Enter 'R.prn' Enter", "/sub/R.prn"},
        {"'sub' Enter Tab Down Enter", "/sub/R.prn"},  // a directory named without its "/"
        {"Alt+O", "/"},                                // OK with nothing chosen: the directory
        {"'sub/' Enter Alt+O", "/sub/"},
        {"'C.dat' Esc", ""},
        {"Tab Down Alt+C", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        FileDialog d("*.*", "T");
        term.keys(c.keys);
        const std::string got = run(d);
        EXPECT_EQ(got, c.answer.empty() ? "" : home() + c.answer);
        EXPECT_TRUE(term.scriptDone());
    }
    EXPECT_EQ(platform::currentDirectory(), home());
}

TEST_F(FileDialogTest, TheListHeadersHotKeysFocusTheirLists) {
    FileDialog d("*.*", "T");
    term.keys("Alt+D").expect([&](ui::HeadlessBackend&) {
        EXPECT_TRUE(d.dirList().listBox().state(ui::State::Focused));
    });
    // The directory list's last line is "sub"; then the file list's first line there.
    term.keys("End Enter Alt+F").expect([&](ui::HeadlessBackend&) {
        EXPECT_EQ(platform::currentDirectory(), home() + "/sub");
        EXPECT_TRUE(d.fileList().listBox().state(ui::State::Focused));
    });
    term.keys("Enter");
    EXPECT_EQ(run(d), home() + "/sub/Q.TXT");
}

TEST_F(FileDialogTest, AFolderWithBracketsInItsNameIsEnteredFromTheDirectoryList) {
    std::filesystem::create_directory(dir.path() / "[2024]");
    dir.write("[2024]/prices.csv", "x");
    FileDialog d("*.*", "T");
    ASSERT_EQ(itemsOf(d.dirItems()), (std::vector<std::string>{"..", ".cache", "[2024]", "sub"}));
    term.keys("Alt+D Down Down Enter").expect([&](ui::HeadlessBackend&) {
        EXPECT_EQ(platform::currentDirectory(), home() + "/[2024]");
        EXPECT_EQ(itemsOf(d.fileItems()), (std::vector<std::string>{"prices.csv"}));
    });
    term.keys("Alt+F Enter");
    EXPECT_EQ(run(d), home() + "/[2024]/prices.csv");
}

TEST_F(FileDialogTest, NamesTooLongForTheListsStillTellApartByTheirEnds) {
    std::filesystem::create_directories(dir.path() / "daily" / "prices-by-exchange-2026");
    for (const char* day : {"15", "16"})
        dir.write(std::string("daily/quotes-2026-12-") + day + ".txt", "x");
    dir.write("daily/short.txt", "x");
    FileDialog d("daily/*.*", "T");
    ASSERT_EQ(d.fileItems().size(), 3u);
    term.expect([&](ui::HeadlessBackend& t) {
        // The lists' lines are 13 characters wide: the start, "~", and the end of a long name.
        const ui::View& files = d.fileList().listBox();
        EXPECT_EQ(rowOf(files, 0).substr(1, 13), "quot~2-15.txt") << t.dump();
        EXPECT_EQ(rowOf(files, 1).substr(1, 13), "quot~2-16.txt") << t.dump();
        EXPECT_EQ(rowOf(files, 2).substr(1, 13), "short.txt    ") << t.dump();
        EXPECT_EQ(rowOf(d.dirList().listBox(), 1).substr(1, 13), "pric~nge-2026") << t.dump();
    });
    // What is chosen is the whole name.
    term.keys("Alt+F Down Enter");
    EXPECT_EQ(run(d), home() + "/daily/quotes-2026-12-16.txt");
}

TEST_F(FileDialogTest, ChooseFileLeavesTheDirectoryAsItFoundIt) {
    term.keys("'sub/' Enter Tab Enter");
    EXPECT_EQ(ChooseFile(&app, "*.*", "Select Stock Data File"), home() + "/sub/Q.TXT");
    EXPECT_EQ(platform::currentDirectory(), home());
    // A pattern with a directory in front starts there.
    term.keys("Alt+O");
    EXPECT_EQ(ChooseFile(&app, home() + "/sub/*.prn", "T"), home() + "/sub/");
    EXPECT_EQ(platform::currentDirectory(), home());
}

TEST_F(FileDialogTest, BadNamesBeepAndMissingDirectoriesLeaveTheListsAsTheyWere) {
    for (const char* typed : {"A+B.TXT", "nowhere/*.TXT"}) {
        SCOPED_TRACE(typed);
        FileDialog d("*.*", "T");
        const std::size_t beeps = term.beeps().size();
        term.type(typed).keys("Enter").expect([&](ui::HeadlessBackend& t) {
            EXPECT_EQ(t.beeps().size(), beeps + 1);
            EXPECT_EQ(d.fileName(), "");
            EXPECT_EQ(platform::currentDirectory(), home());
            EXPECT_EQ(d.fileItems().size(), 4u);
        });
        term.keys("Esc");
        EXPECT_EQ(run(d), "");
    }
}

TEST_F(FileDialogTest, AFolderOfTenThousandFilesIsListedWhole) {
    std::filesystem::create_directory(dir.path() / "many");
    for (int i = 0; i < 10000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "many/Q%05d.TXT", i);
        dir.write(name, "");
    }
    FileDialog d("many/*.TXT", "T");
    ASSERT_EQ(d.fileItems().size(), 10000u);
    EXPECT_EQ(d.fileItems().at(9999), "Q09999.TXT");
    term.keys("Tab End Enter");
    EXPECT_EQ(run(d), home() + "/many/Q09999.TXT");
}

}  // namespace
}  // namespace vantrel::test
