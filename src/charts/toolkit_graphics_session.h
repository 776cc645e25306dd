// The graphics session of the running program: pictures through `presenter`, the text screen
// and the keyboard through the toolkit's application.
#pragma once

#include <functional>
#include <string_view>

#include "charts/graphics_session.h"
#include "ui/application.h"

namespace vantrel {

// `presenter` may be nullptr (no picture can be shown). `showMessage` is the dialog toolkit's
// message box. The application must outlive the session.
GraphicsSession ToolkitGraphicsSession(ui::Application& app, gfx::Presenter* presenter,
                                       std::function<void(std::string_view, std::string_view)> showMessage);

}  // namespace vantrel
