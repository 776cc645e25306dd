// A headless session over a database in a temporary directory: the real toolkit and boxes on
// an 80 by 25 screen, the database layer's messages and questions shown in those boxes, a
// fixed today, and helpers that write and read the data files directly.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/database.h"
#include "db/io_error.h"
#include "db/prompts.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "ui/application.h"
#include "ui/headless/headless_backend.h"

namespace vantrel::test {

class MaintainSession : public ::testing::Test {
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

    std::string data() const { return dataDir; }
    void writeIndex(const std::vector<StockEntry>& entries) const;
    std::vector<StockEntry> readIndex() const;
    void writePrices(const std::string& ticker, const std::vector<PriceRecord>& records) const;
    std::vector<PriceRecord> readPrices(const std::string& ticker) const;
    std::string priceFile(const std::string& ticker) const { return dataDir + ticker + ".pce"; }
    // The market index, "Big Hill Mining Co." (BHM) and "Flounder Corporation" (FCO).
    void writeSampleIndex() const;
    static PriceRecord price(const std::string& dateText, double serial, double close = 10.0);
    static std::string bytesOf(const std::vector<StockEntry>& entries);

    TempDir dir;
    std::string dataDir = dir.prefix() + "data/";
    ui::HeadlessBackend term{80, 25};
    ui::Application app{term};

  private:
    Prompts previousPrompts_;
    MessageSink previousSink_;
    std::string savedStartDir_;
};


}  // namespace vantrel::test
