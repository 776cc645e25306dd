// Installing: `cmake --install` into a DESTDIR puts the programs, the help file, the manual
// pages and the completion where they belong, and the installed program runs and finds its
// help file. The manual pages format without a warning.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "cli_fixture.h"
#include "shell/menu_framework.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

// Drives the built and installed programs as a user's shell would and judges them by exit code,
// stdout and stderr. runShell runs a command line and returns the three in a ShellRun, and quoted
// guards the paths put into it. The manual page sources are formatted first. The install test then
// fills a temporary DESTDIR and checks the files, the program and the pages there. The Completion
// fixture sources the bash script against a small database and returns the words it offers.
struct ShellRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a command line in sh, with its output and its messages kept apart.
ShellRun runShell(const std::string& commandLine) {
    TempDir capture;
    const std::string out = capture.prefix() + "out", err = capture.prefix() + "err";
    // The parentheses make the redirections cover the whole line: in "cd x && bash -c y" they
    // would otherwise apply to bash alone. Reading from /dev/null gives a program that asks for
    // input an end of file instead of a wait.
    const std::string line = "( " + commandLine + " ) >'" + out + "' 2>'" + err + "' </dev/null";
    const int status = std::system(line.c_str());
    ShellRun r;
    // std::system returns a wait status, not an exit code. If the shell did not end normally the
    // result is -1, which no expected code matches.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readFileBytes(out);
    r.err = readFileBytes(err);
    return r;
}

// Keeps blanks, $ and double quotes from the shell. The text must hold no single quote, since that
// would end the quoting.
std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

TEST(ManualPages, FormatWithoutWarnings) {
    for (const char* page : {"vantrel.1", "vantshow.1", "vantrel.5"}) {
        SCOPED_TRACE(page);
        const std::string path = std::string(VANTREL_SOURCE_DIR) + "/man/" + page;
        ShellRun groff = runShell("groff -t -ww -z -man " + quoted(path));
        EXPECT_EQ(groff.exitCode, 0);
        EXPECT_EQ(groff.err, "");
        ShellRun man = runShell("MANWIDTH=80 man --warnings -E UTF-8 -l " + quoted(path));
        EXPECT_EQ(man.exitCode, 0);
        EXPECT_EQ(man.err, "");
        EXPECT_NE(man.out.find("NAME"), std::string::npos);
    }
}

TEST(Install, IntoADestdirGivesARunningProgramThatFindsItsHelpFile) {
    TempDir dest;
    const std::string prefix = "/usr/local";
    ShellRun install = runShell("DESTDIR=" + quoted(dest.path().string()) + " cmake --install " +
                                quoted(VANTREL_BUILD_DIR) + " --prefix " + prefix);
    ASSERT_EQ(install.exitCode, 0) << install.err;

    const fs::path root = dest.path().string() + prefix;
    for (const char* file :
         {"bin/vantrel", "bin/vantshow", "share/vantrel/stock.hlp", "share/man/man1/vantrel.1.gz",
          "share/man/man1/vantshow.1.gz", "share/man/man5/vantrel.5.gz",
          "share/bash-completion/completions/vantrel", "share/zsh/site-functions/_vantrel",
          "share/fish/vendor_completions.d/vantrel.fish", "share/doc/vantrel/copyright",
          "share/doc/vantrel/changelog.gz"}) {
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
    }
    EXPECT_EQ(readFileBytes((root / "share/vantrel/stock.hlp").string()),
              readFileBytes(std::string(VANTREL_BUILD_DIR) + "/stock.hlp"));
    EXPECT_FALSE(fs::exists(root / "bin/stock.hlp"));

    ShellRun version = runShell(quoted((root / "bin/vantrel").string()) + " --version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "vantrel 2.00\n");
    EXPECT_EQ(version.err, "");

    // The installed program's own search, from a folder that holds no help file.
    TempDir elsewhere;
    ScopedCwd in(elsewhere.path());
    MenuTable menus;
    SetHelpFile(menus, "stock.hlp", (root / "bin").string());
    EXPECT_EQ(fs::path(menus.HelpFilePath), fs::canonical(root / "share/vantrel/stock.hlp"));

    for (const char* page : {"man1/vantrel.1.gz", "man1/vantshow.1.gz", "man5/vantrel.5.gz"}) {
        ShellRun man = runShell("MANWIDTH=80 man --warnings -E UTF-8 -l " +
                                quoted((root / "share/man" / page).string()));
        EXPECT_EQ(man.exitCode, 0) << page;
        EXPECT_EQ(man.err, "") << page;
    }
}

class Completion : public CliDatabase {
  protected:
    // The words bash would offer for the command line `words`, the last being completed.
    std::string complete(const std::string& words) const {
        // COMP_CWORD is the index of the last word: "chart pf f" with the program makes four
        // words, so 3. The unquoted echo joins the offers with single blanks.
        const std::string script = std::string(VANTREL_SOURCE_DIR) + "/completion/vantrel";
        ShellRun r = runShell("cd " + quoted(start()) + " && bash -c " +
                              quoted(". " + script + "; COMP_WORDS=(" + VantrelProgram() + " " +
                                     words + "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); " +
                                     "_vantrel; echo ${COMPREPLY[@]}"));
        EXPECT_EQ(r.err, "");
        return r.out;
    }
};

// The shells' own checks of the zsh and fish scripts: zsh loads it after compinit and binds it
// to vantrel, fish reads it without a syntax error.
TEST(CompletionScripts, LoadInZshAndFish) {
    const std::string folder = std::string(VANTREL_SOURCE_DIR) + "/completion/";
    TempDir home;
    ShellRun zsh = runShell("HOME=" + quoted(home.path().string()) +
                            " zsh -f -c 'autoload -U compinit; compinit -u; source " + folder +
                            "_vantrel; print -r -- $_comps[vantrel]'");
    EXPECT_EQ(zsh.exitCode, 0) << zsh.err;
    EXPECT_EQ(zsh.err, "");
    EXPECT_EQ(zsh.out, "_vantrel\n");
    ShellRun fish = runShell("HOME=" + quoted(home.path().string()) + " fish -n " +
                             quoted(folder + "vantrel.fish"));
    EXPECT_EQ(fish.exitCode, 0) << fish.err;
    EXPECT_EQ(fish.err, "");
}

class FishCompletion : public Completion {
  protected:
    // The words fish offers for the command line `line`, one a line, with vantrel on PATH.
    std::string complete(const std::string& line) const {
        const std::string script = std::string(VANTREL_SOURCE_DIR) + "/completion/vantrel.fish";
        ShellRun r = runShell("cd " + quoted(start()) + " && HOME=" + quoted(start()) +
                              " PATH=" + quoted(std::string(VANTREL_BUILD_DIR)) +
                              ":$PATH fish --no-config -c " +
                              quoted("source " + script + "; complete -C\"" + line + "\""));
        EXPECT_EQ(r.err, "");
        return r.out;
    }
};

class ZshCompletion : public Completion {
  protected:
    // The words the zsh function offers for `words` (its last one being completed), seen
    // through stand-ins for zsh's compadd and _files that print what they are given.
    std::string complete(const std::string& words) const {
        const std::string script = std::string(VANTREL_SOURCE_DIR) + "/completion/_vantrel";
        const std::string stubs =
            "compdef() { :; }; "
            "compadd() { while [[ $# -gt 0 && $1 != -- ]]; do shift; done; shift; "
            "print -r -- \"$*\"; }; "
            "_files() { print -r -- files \"$@\"; }; ";
        ShellRun r = runShell("cd " + quoted(start()) + " && HOME=" + quoted(start()) + " PATH=" +
                              quoted(std::string(VANTREL_BUILD_DIR)) + ":$PATH zsh -f -c " +
                              quoted(stubs + "source " + script + "; words=(vantrel " + words +
                                     "); CURRENT=${#words}; _vantrel"));
        EXPECT_EQ(r.err, "");
        return r.out;
    }
};

TEST_F(ZshCompletion, OffersTheSameWordsAsBash) {
    EXPECT_EQ(complete("add-price \"\""), "BHM FCO\n");
    EXPECT_EQ(complete("history B"), "BHM FCO\nindex\n");  // zsh itself matches the prefix
    EXPECT_EQ(complete("chart \"\""), "line bar pf\n");
    EXPECT_EQ(complete("stocks --format \"\""), "text csv tsv json\n");
    EXPECT_EQ(complete("advice --c"), "--changed --format --csv --help\n");
    EXPECT_EQ(complete("import layout q.csv \"\""), "files\n");
    EXPECT_EQ(complete("-C " + start() + " add-price F"), "BHM FCO\n");
    EXPECT_EQ(complete("chart line BHM --png \"\""), "files\n");
    EXPECT_EQ(complete("fetch BHM \"\""), "BHM FCO\n");
}

TEST_F(FishCompletion, OffersTheSameWordsAsBash) {
    EXPECT_EQ(complete("vantrel ad"), "add-price\nadd-stock\nadvice\n");
    EXPECT_EQ(complete("vantrel add-price "), "BHM\nFCO\n");
    EXPECT_EQ(complete("vantrel history i"), "index\n");
    EXPECT_EQ(complete("vantrel chart "), "bar\nline\npf\n");
    EXPECT_EQ(complete("vantrel stocks --format "), "csv\njson\ntext\ntsv\n");
    EXPECT_EQ(complete("vantrel import layout q.csv --stock F"), "FCO\n");
    EXPECT_EQ(complete("vantrel -C " + start() + " history B"), "BHM\n");
    EXPECT_EQ(complete("vantrel advice --ch"), "--changed\n");
    EXPECT_EQ(complete("vantrel fetch BHM F"), "FCO\n");
}

TEST(CompletionTable, DescribesEachCommandFromItsSynopsisAndOptions) {
    const CliRun r = RunVantrel({"--completion-table"}, {});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), "-\t-\t-C=dir --help --version\n");
    // The start of each line: other options may follow.
    for (const char* line : {"\nchart\tline,bar,pf ticker+index\t--from=- --to=- --png=file ",
                             "\nadd-price\tticker - -\t--high=- --low=- --volume=- ",
                             "\nadvice\t-\t--changed --format=form --csv "}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    }
}

TEST_F(Completion, OffersCommandsOptionsAndTheTickersOfTheDatabase) {
    EXPECT_EQ(complete("\"\""),
              "stocks history advice add-price import fetch chart paths set-price delete-price "
              "set-index add-stock delete-stock sort-order split check export backup\n");
    EXPECT_EQ(complete("import \"\""), "csv compuserve layout\n");
    EXPECT_EQ(complete("import csv --stock f"), "FCO\n");
    EXPECT_EQ(complete("import layout q.csv --stock f"), "FCO\n");
    EXPECT_EQ(complete("ad"), "advice add-price add-stock\n");
    EXPECT_EQ(complete("chart \"\""), "line bar pf\n");
    EXPECT_EQ(complete("chart pf f"), "FCO\n");
    EXPECT_EQ(complete("history i"), "index\n");
    EXPECT_EQ(complete("--v"), "--version\n");
    EXPECT_EQ(complete("add-price \"\""), "BHM FCO\n");
    EXPECT_EQ(complete("add-price b"), "BHM\n");
    EXPECT_EQ(complete("add-price BHM 1993-06-03 20 --h"), "--high --help\n");
    EXPECT_EQ(complete("-C " + start() + " add-price F"), "FCO\n");
    EXPECT_EQ(complete("history BHM --format \"\""), "text csv tsv json\n");
    EXPECT_EQ(complete("advice --c"), "--changed --csv\n");
    EXPECT_EQ(complete("stocks --format = j"), "json\n");  // --format=j as bash splits it
    EXPECT_EQ(complete("fetch BHM F"), "FCO\n");           // [TICKER...]: one or more
    EXPECT_EQ(complete("chart line BHM --from 1993-06-01 \"\""), "\n");
}

}  // namespace
}  // namespace vantrel::test
