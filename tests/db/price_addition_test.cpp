// Adding one day's prices: the file opened or created, the limit, and a file that cannot be
// opened left as it is.
#include "db/price_addition.h"

#include <filesystem>

#include "db/program_state.h"
#include "db/session.h"
#include "db_fixture.h"
#include "platform/io_result.h"

namespace vantrel::test {
namespace {

class PriceAdditionTest : public DbTest {
  protected:
    PriceAddition add(double serial) {
        session.State.CurrentStock = StockEntry::padded("Acme", "ACME");
        BindPriceFile(session.State);
        session.State.NewPriceRecord = price("NEW", serial);
        const PriceAdditionResult result = AddPriceRecord(session.State);
        failure = result.failure;
        return result.outcome;
    }
    platform::IoResult failure;  // the failed step of the last add
};

TEST_F(PriceAdditionTest, AMissingFileIsCreatedAndAFileOnFileTakesTheRecordAtItsPlace) {
    ASSERT_EQ(add(20), PriceAddition::Added);
    ASSERT_EQ(readPrices("ACME").size(), 1u);
    writePrices("ACME", {price("a", 10), price("c", 30)});
    ASSERT_EQ(add(20), PriceAddition::Added);
    const auto records = readPrices("ACME");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].DateText, "NEW");
    EXPECT_FALSE(session.State.PriceFile.isOpen());
}

TEST_F(PriceAdditionTest, AFullFileOrOneThatCannotBeOpenedIsLeftAsItIs) {
    writePrices("ACME", std::vector<PriceRecord>(MaxPriceRecords, price("a", 10)));
    const std::string full = readFileBytes(priceFile("ACME"));
    EXPECT_EQ(add(20), PriceAddition::Full);
    EXPECT_EQ(readFileBytes(priceFile("ACME")), full);
    std::filesystem::remove(priceFile("ACME"));
    std::filesystem::create_symlink("/dev/null", priceFile("ACME"));
    EXPECT_EQ(add(20), PriceAddition::Unreadable);
    EXPECT_NE(failure.code, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(priceFile("ACME")));
    EXPECT_TRUE(prompts.messages().empty());
}

}  // namespace
}  // namespace vantrel::test
