// The About box.
#pragma once

namespace vantrel {

// "~A~bout": the program's name, version and the credit of the chart fonts.
void AboutCommand();

}  // namespace vantrel
