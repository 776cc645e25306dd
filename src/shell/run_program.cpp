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

void RunApplication(ui::Backend& backend, gfx::Presenter* chartPresenter) {
    {
        MainApp app(backend);
        InstallGraphicsSession(ToolkitGraphicsSession(
            app, chartPresenter, [](std::string_view text, std::string_view title) {
                ShowMessage(std::string(text), std::string(title));
            }));
        ApplyStartupScreen(app);
        app.run();
        InstallGraphicsSession({});
    }
    ClearMenuFramework();
}

int RunVantrel(ui::Backend& backend, gfx::Presenter* chartPresenter) {
    // Each run starts from a fresh program state: nothing a run before it left (an open handle,
    // the current stock, a dialog's last texts) reaches it.
    State().reset();
    ResetMenuFramework();
    Framework().FirstIdlePending = true;
    State().StartDir = CurrentDirectoryForStart();
    State().SettingsDir = SettingsDirectoryForStart(State().StartDir);
    ReadStartupSettings(State().SettingsDir);
    BuildMenus(State().Settings.Country);
    BuildStatusLine();
    SetHelpFile("stock.hlp");
    ConnectPrompts();
    RunApplication(backend, chartPresenter);
    DisconnectPrompts();
    return 0;
}

}  // namespace vantrel
