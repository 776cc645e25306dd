// A headless session over a database in a temporary directory: a fresh Session (the context the
// commands are given), the real toolkit and boxes on an 80 by 25 screen, the database layer's
// messages and questions shown in those boxes, a fixed today, and helpers that write and read the
// data files directly.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/database.h"
#include "db/io_error.h"
#include "db/prompts.h"
#include "db/session.h"
#include "support/data_folder.h"
#include "ui/application.h"
#include "ui_headless/headless_backend.h"

namespace vantrel::test {

class MaintainSession : public ::testing::Test, public DataFolder {
  protected:
    MaintainSession();
    ~MaintainSession() override;

    // Script steps: check that the screen shows `text` (in a box titled `title`, when one is
    // given), then press Enter (closing a box whose default button is "O~K").
    ui::HeadlessBackend& seeAndClose(const std::string& text, const std::string& title = "");
    // Check that the screen shows `text` in a box whose frame carries `title`.
    ui::HeadlessBackend& seeInBox(const std::string& text, const std::string& title);
    // Check that the screen shows `text`.
    ui::HeadlessBackend& see(const std::string& text);
    // Check that the screen does not show `text`.
    ui::HeadlessBackend& notSee(const std::string& text);

    // The market index, "Big Hill Mining Co." (BHM) and "Flounder Corporation" (FCO).
    void writeSampleIndex() const;

    Session session;
    ui::HeadlessBackend term{80, 25};
    ui::Application app{term};
};

}  // namespace vantrel::test
