#include "dialogs/wait_box.h"

namespace vantrel {

void OpenWaitBox(const std::string&, const std::string&) {}
void CloseWaitBox() {}
bool WaitBoxOpen() { return false; }

}  // namespace vantrel
