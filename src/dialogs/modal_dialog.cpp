// RunModalDialog.
#include "dialogs/modal_dialog.h"

#include "ui/application.h"

namespace vantrel {

std::uint16_t RunModalDialog(ui::Application* app, ui::Dialog& dialog) {
    if (app == nullptr) return ui::cm::Cancel;
    return app->execDialog(dialog);
}

}  // namespace vantrel
