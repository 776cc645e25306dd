// The searches of a file under the writers' lock tell "not there" from "could not look": each
// answers the thing found, nothing with a successful read, or the failed read with its own code
// and file, so that a writer reports the cause instead of "the stock list has changed".
#include <cerrno>
#include <filesystem>
#include <functional>

#include "db/picked_again.h"
#include "db/price_day.h"
#include "db/program_state.h"
#include "db/stock_addition.h"
#include "db_fixture.h"
#include "platform/file_seam.h"
#include "platform/io_result.h"

namespace vantrel::test {
namespace {

class FileSearchTest : public DbTest {
  protected:
    // What a search answered: found, and the read's code and file.
    struct Answer {
        bool found = false;
        int code = 0;
        std::string file;
    };
    template <class T>
    static Answer answerOf(const platform::Lookup<T>& lookup) {
        return {lookup.has_value(), lookup.result().code, lookup.result().name};
    }
    template <class T>
    static Answer answerOfYesNo(const platform::Lookup<T>& lookup) {
        // A yes-or-no search: found means "yes".
        return {lookup.has_value() && *lookup, lookup.result().code, lookup.result().name};
    }
};

TEST_F(FileSearchTest, EachSearchTellsFoundAbsentAndUnreadableApart) {
    struct Case {
        const char* name;
        std::string file;  // the file the search reads
        std::function<Answer(const std::string& ticker, double serial)> search;
    };
    const std::vector<Case> cases = {
        {"FindStock", data() + "stock.idx",
         [this](const std::string& t, double) { return answerOf(FindStock(session.State, t)); }},
        {"FindStockRecord", data() + "stock.idx",
         [this](const std::string& t, double) {
             return answerOf(FindStockRecord(session.State, t));
         }},
        {"TickerOnFile", data() + "stock.idx",
         [this](const std::string& t, double) {
             return answerOfYesNo(TickerOnFile(session.State, t + std::string(6 - t.size(), ' ')));
         }},
        {"FindPriceDay", priceFile("ACME"),
         [this](const std::string&, double s) {
             return answerOf(FindPriceDay(priceFile("ACME"), s));
         }},
        {"PriceFileHoldsDate", priceFile("ACME"),
         [this](const std::string&, double s) {
             return answerOfYesNo(PriceFileHoldsDate(priceFile("ACME"), s == 10 ? "a10" : "none"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(c.file);
        writeIndex({StockEntry::padded("Index", "INDEX"), StockEntry::padded("Acme", "ACME")});
        writePrices("ACME", {price("a10", 10)});

        const Answer found = c.search("ACME", 10);
        EXPECT_TRUE(found.found);
        EXPECT_EQ(found.code, 0);

        const Answer absent = c.search("ZED", 20);
        EXPECT_FALSE(absent.found);
        EXPECT_EQ(absent.code, 0);

        // A folder where the file should be cannot be read as one.
        std::filesystem::remove(c.file);
        std::filesystem::create_directory(c.file);
        const Answer unreadable = c.search("ACME", 10);
        EXPECT_FALSE(unreadable.found);
        if (std::string(c.name) == "TickerOnFile") {
            EXPECT_EQ(unreadable.code, 0);  // an index that cannot be opened holds no ticker
        } else {
            EXPECT_EQ(unreadable.code, platform::io::AccessDenied);
            EXPECT_EQ(unreadable.file, c.file);
        }
        std::filesystem::remove_all(c.file);

        // A read of the device that fails answers its own code, the index's search too.
        writeIndex({StockEntry::padded("Index", "INDEX"), StockEntry::padded("Acme", "ACME")});
        writePrices("ACME", {price("a10", 10)});
        platform::setFileOpHook([file = c.file](platform::FileOp op, const std::string& path) {
            return op == platform::FileOp::Read && path == file ? EIO : 0;
        });
        const Answer failed = c.search("ACME", 10);
        platform::setFileOpHook({});
        EXPECT_FALSE(failed.found);
        EXPECT_EQ(failed.code, platform::io::HardwareFailure);
        EXPECT_EQ(failed.file, c.file);
    }
}

}  // namespace
}  // namespace vantrel::test
