// The "Dos Shell" command: which shell, the terminal handed over and taken back, the redraw.
#include "shell/command_shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "shell/main_app.h"
#include "shell_fixture.h"
#include "ui_headless/headless_backend.h"

namespace vantrel {
namespace {

// Sets or unsets an environment variable for the lifetime of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DosShell, ShellNamedByComspecElseShellElseBinSh) {
    struct Case {
        const char* comspec;
        const char* shell;
        const char* expected;
    } cases[] = {
        {"/opt/cmd", "/bin/bash", "/opt/cmd"},
        {nullptr, "/bin/bash", "/bin/bash"},
        {"", "/bin/zsh", "/bin/zsh"},
        {nullptr, nullptr, "/bin/sh"},
        {"", "", "/bin/sh"},
    };
    for (const Case& c : cases) {
        ScopedEnv comspec("COMSPEC", c.comspec);
        ScopedEnv shell("SHELL", c.shell);
        EXPECT_EQ(ShellProgram(), c.expected);
    }
}

std::string writeScript(const test::TempDir& dir, const std::string& body) {
    std::string path = dir.write("shell.sh", "#!/bin/sh\n" + body);
    chmod(path.c_str(), 0755);
    return path;
}

TEST(DosShell, RunsTheProgramWithoutArgumentsAndAnswersItsStatus) {
    test::TempDir dir;
    std::string script = writeScript(dir, "echo \"$#\" > '" + dir.prefix() + "args'\nexit 3\n");
    EXPECT_EQ(RunShellProgram(script), 3);
    EXPECT_EQ(dir.read("args"), "0\n");
    EXPECT_EQ(RunShellProgram(dir.prefix() + "no such shell"), -1);
    // A shell that exits with 127 itself was started all the same.
    EXPECT_EQ(RunShellProgram(writeScript(dir, "exit 127\n")), 127);
    EXPECT_EQ(RunShellProgram(writeScript(dir, "kill -TERM $$\n")), 128 + 15);
}

TEST(DosShell, ValueIsAProgramNameNotACommandLine) {
    test::TempDir dir;
    // A value with a shell command in it names no program: nothing runs.
    std::string value = "/bin/sh -c 'touch " + dir.prefix() + "made'";
    EXPECT_EQ(RunShellProgram(value), -1);
    EXPECT_FALSE(dir.exists("made"));
}

TEST(DosShell, TerminalHandedOverThenEverythingRedrawn) {
    Session session;
    test::BuiltMenus menus;
    test::TempDir dir;
    ScopedEnv comspec("COMSPEC", writeScript(dir, "touch '" + dir.prefix() + "ran'\n").c_str());
    ui::HeadlessBackend term(80, 25);
    int presentsBefore = 0;
    term.expect([&](ui::HeadlessBackend& t) { presentsBefore = t.presents(); })
        .keys("F10 Up Up Enter")  // "~D~os Shell"
        .expect([&](ui::HeadlessBackend& t) {
            EXPECT_EQ(t.suspends(), 1);
            EXPECT_TRUE(dir.exists("ran"));
            EXPECT_GT(t.presents(), presentsBefore);
            EXPECT_TRUE(t.contains("Auto-Entry")) << t.dump();
            EXPECT_FALSE(t.contains("Dos Shell")) << "the menu closed\n" << t.dump();
        });
    MainApp app(term, session, menus.table);
    app.run();
    EXPECT_EQ(term.suspends(), 1);
}

TEST(DosShell, ShellThatCannotBeStartedIsReportedAfterTheScreenIsBack) {
    Session session;
    test::BuiltMenus menus;
    test::TempDir dir;
    std::string missing = dir.prefix() + "no-shell";
    ScopedEnv comspec("COMSPEC", missing.c_str());
    ui::HeadlessBackend term(80, 25);
    bool shown = false;
    term.keys("F10 Up Up Enter").expect([&](ui::HeadlessBackend& t) {
        shown = t.contains("could not be started.");
        EXPECT_TRUE(shown) << t.dump();
        EXPECT_TRUE(t.contains("Auto-Entry")) << t.dump();
    });
    term.keys("Enter");
    MainApp app(term, session, menus.table);
    app.run();
    EXPECT_TRUE(shown);
    EXPECT_EQ(term.suspends(), 1);
}

TEST(AboutBox, ShowsVersionAndFontAcknowledgement) {
    Session session;
    test::BuiltMenus menus;
    ui::HeadlessBackend term(80, 25);
    bool shown = false;
    term.keys("F10 Enter Enter").expect([&](ui::HeadlessBackend& t) {
        shown = t.contains("VANTREL  :  Version 2.00");
        EXPECT_TRUE(shown) << t.dump();
        EXPECT_TRUE(t.contains(" About ")) << t.dump();
        EXPECT_TRUE(t.contains("Hershey")) << t.dump();
    });
    term.keys("Enter").expect(
        [](ui::HeadlessBackend& t) { EXPECT_FALSE(t.contains("Version 2.00")) << t.dump(); });
    MainApp app(term, session, menus.table);
    app.run();
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace vantrel
