// Opening stock.idx for a pick list: a missing index is made anew (empty), but one that is
// there and fails to open keeps its stocks and the failure is left for the caller to report.
#include <gtest/gtest.h>

#include <cerrno>

#include "db/checked_open.h"
#include "db/session.h"
#include "db_fixture.h"
#include "platform/file_seam.h"
#include "platform/io_result.h"

namespace vantrel::test {
namespace {

class IndexOpening : public DbTest {};

TEST_F(IndexOpening, AnIndexThatFailsToOpenIsNeverEmptied) {
    writeIndex({StockEntry::padded("FTSE 100", "######"), StockEntry::padded("Zed", "ZED")});
    const std::string before = readFileBytes(data() + "stock.idx");
    // The check of its length opens it first and passes; the opening for the list fails.
    int opens = 0;
    platform::setFileOpHook([&opens](platform::FileOp op, const std::string& path) {
        const bool opening = op == platform::FileOp::Open || op == platform::FileOp::OpenForWriting;
        if (!opening || !path.ends_with("stock.idx")) return 0;
        return ++opens > 1 ? EIO : 0;
    });
    std::int64_t count = -1;
    const platform::IoResult opened = OpenIndexForList(session.State, 1, count);
    platform::setFileOpHook({});
    EXPECT_EQ(opened.code, platform::io::HardwareFailure);
    EXPECT_EQ(readFileBytes(data() + "stock.idx"), before);

    std::filesystem::remove(data() + "stock.idx");
    ASSERT_TRUE(OpenIndexForList(session.State, 1, count));
    session.State.IndexFile.close();
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(std::filesystem::exists(data() + "stock.idx"));
}

}  // namespace
}  // namespace vantrel::test
