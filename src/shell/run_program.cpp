// Start-up order and the end of the run.
#include "shell/run_program.h"

#include "charts/chart_screen.h"
#include "charts/toolkit_graphics_session.h"
#include "db/database.h"
#include "dialogs/message_box.h"
#include "shell/main_app.h"
#include "shell/menu_framework.h"
#include "shell/menu_table.h"
#include "shell/prompt_hooks.h"
#include "shell/startup_palette.h"
#include "shell/startup_read.h"

namespace vantrel {

void RunApplication(ui::Backend& backend, Session& session, MenuTable& menus,
                    gfx::Presenter* chartPresenter) {
    {
        MainApp app(backend, session, menus);
        ChartScreen& screen = ChartScreenOf(session);
        screen.install(ToolkitGraphicsSession(
            app, screen, chartPresenter, [&app](std::string_view text, std::string_view title) {
                ShowMessage(&app, std::string(text), std::string(title));
            }));
        ApplyStartupScreen(app);
        app.run();
        screen.install({});
    }
    ClearMenuTable(menus);
}

int RunVantrel(ui::Backend& backend, gfx::Presenter* chartPresenter) {
    // Each run starts from a fresh session: nothing a run before it left (an open handle, the
    // current stock, a dialog's last texts) reaches it.
    Session session;
    return RunVantrel(backend, session, chartPresenter);
}

int RunVantrel(ui::Backend& backend, Session& session, gfx::Presenter* chartPresenter) {
    ProgramState& state = session.State;
    MenuTable menus = NewMenuTable();
    menus.FirstIdlePending = true;
    state.StartDir = CurrentDirectoryForStart();
    state.SettingsDir = SettingsDirectoryForStart(state.StartDir);
    ReadStartupSettings(state, state.SettingsDir);
    BuildMenus(menus, state.Settings.Country);
    BuildStatusLine(menus);
    BuildAddedMenuItems(menus);
    SetHelpFile(menus, "stock.hlp");
    ConnectPrompts(session);
    RunApplication(backend, session, menus, chartPresenter);
    return 0;
}

}  // namespace vantrel
