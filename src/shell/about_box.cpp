// The About box.
#include "shell/about_box.h"

#include "dialogs/message_box.h"

namespace vantrel {

void AboutCommand(Session& session) {
    ShowMessage(session.App,
                "VANTREL  :  Version 2.00\r"
                "\r"
                "Stock records, reports and charts\r"
                "\r"
                "Chart lettering: the Hershey fonts\r"
                "by Dr. A. V. Hershey, U.S. National\r"
                "Bureau of Standards; their data format\r"
                "by James Hurt, Cognition, Inc.\r",
                "About");
}

}  // namespace vantrel
