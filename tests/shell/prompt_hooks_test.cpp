// The database layer's messages, questions and I/O errors shown in the program's boxes while
// the program runs, and answered safely when no application runs.
#include "shell/prompt_hooks.h"

#include <gtest/gtest.h>

#include "db/io_error.h"
#include "db/prompts.h"
#include "shell/main_app.h"
#include "shell_fixture.h"
#include "ui_headless/headless_backend.h"

namespace vantrel {
namespace {

bool gAnswer = true;
void ReportAnError(Session& session) {
    ShowIOError(session.State, 2);
    gAnswer = prompt::AskYesNo(session.State.UserPrompts, "Go on?", "Question");
}

TEST(PromptHooks, IoErrorAndQuestionShownInTheBoxesWhileTheProgramRuns) {
    Session session;
    ConnectPrompts(session);
    MenuTable menus = NewMenuTable();
    AddSubmenu(menus, "~T~est");
    AddMenuItem(menus, "~E~rror", "F5", ui::key::F5, ReportAnError);
    menus.Idle = nullptr;
    ui::HeadlessBackend term(80, 25);
    bool errorShown = false, questionShown = false;
    term.keys("F5")
        .expect([&](ui::HeadlessBackend& t) {
            errorShown = t.contains("*** I/O Error #2 : File Not Found");
            EXPECT_TRUE(errorShown) << t.dump();
            EXPECT_TRUE(t.contains("\xCD Error \xCD")) << t.dump();
        })
        .keys("Enter")
        .expect([&](ui::HeadlessBackend& t) {
            questionShown = t.contains("Go on?");
            EXPECT_TRUE(questionShown) << t.dump();
        })
        .keys("y Alt+X");
    gAnswer = false;
    {
        MainApp app(term, session, menus);
        app.run();
    }
    EXPECT_TRUE(errorShown);
    EXPECT_TRUE(questionShown);
    EXPECT_TRUE(gAnswer);
}

TEST(PromptHooks, WithoutARunningProgramMessagesGoToStderrAndQuestionsAreNo) {
    Session session;
    ConnectPrompts(session);
    ASSERT_EQ(session.App, nullptr);
    testing::internal::CaptureStderr();
    ShowIOError(session.State, 5);
    const Prompts& prompts = session.State.UserPrompts;
    prompt::OpenWaitBox(prompts, "Working", "Wait");
    prompt::CloseWaitBox(prompts);
    EXPECT_FALSE(prompt::AskYesNo(prompts, "Sure?", "Question"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Error: *** I/O Error #5 : File Access Denied"), std::string::npos) << err;
}

}  // namespace
}  // namespace vantrel
