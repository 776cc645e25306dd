// Start-up order and the end of the run.
#include "shell/run_program.h"

#include "db/database.h"
#include "shell/main_app.h"
#include "shell/menu_framework.h"
#include "shell/menu_table.h"
#include "shell/prompt_hooks.h"
#include "shell/startup_palette.h"
#include "shell/startup_read.h"

namespace vantrel {

void RunApplication(ui::Backend& backend) {
    {
        MainApp app(backend);
        ApplyStartupScreen(app);
        app.run();
    }
    ClearMenuFramework();
}

int RunVantrel(ui::Backend& backend) {
    ResetMenuFramework();
    Framework().FirstIdlePending = true;
    State().StartDir = CurrentDirectoryForStart();
    ReadStartupSettings();
    BuildMenus(State().Settings.Country);
    BuildStatusLine();
    SetHelpFile("stock.hlp");
    ConnectPrompts();
    RunApplication(backend);
    DisconnectPrompts();
    return 0;
}

}  // namespace vantrel
