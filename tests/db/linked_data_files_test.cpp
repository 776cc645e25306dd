// Data files that are symbolic links (a database spread over folders by the user): a safe
// rewrite replaces the file the link names, in that file's own folder, and the link stays, so
// the linked copy goes on changing. Links absolute and relative, and a link to a link.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "db/record_deletion.h"
#include "db/reindex.h"
#include "db/session.h"
#include "db_fixture.h"
#include "platform/io_result.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

class LinkedDataFiles : public DbTest {
  protected:
    // The index unsorted, ZED's prices of three days; nothing else in the directory.
    void writeDatabase() const {
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
        fs::create_directory(data());
        fs::create_directory(dir.path() / "elsewhere");
        writeIndex({StockEntry::padded("FTSE 100", "######"), StockEntry::padded("Zed", "ZED"),
                    StockEntry::padded("Alpha", "ALP")});
        writePrices("ZED", {price("01-06-1994", 5266), price("02-06-1994", 5267),
                            price("03-06-1994", 5268)});
    }
    // Moves the data file `name` to elsewhere/ and puts a link of the `kind` in its place;
    // answers the path of the file the link leads to.
    std::string linkAway(const std::string& name, const std::string& kind) {
        const fs::path moved = dir.path() / "elsewhere" / name;
        fs::rename(data() + name, moved);
        if (kind == "absolute") {
            fs::create_symlink(moved, data() + name);
        } else if (kind == "relative") {
            fs::create_symlink(fs::path("..") / "elsewhere" / name, data() + name);
        } else {  // a link to a link in the data folder's parent
            fs::create_symlink(moved, dir.path() / ("via-" + name));
            fs::create_symlink(dir.path() / ("via-" + name), data() + name);
        }
        return moved.string();
    }
};

TEST_F(LinkedDataFiles, ASafeRewriteChangesTheLinkedFileAndKeepsTheLink) {
    struct Case {
        const char* what;
        const char* name;
        std::function<void(LinkedDataFiles&)> rewrite;
        std::function<void(LinkedDataFiles&, const std::string& bytes)> check;
    };
    const Case cases[] = {
        {"re-index", "stock.idx",
         [this](LinkedDataFiles&) { EXPECT_TRUE(ReindexStocks(session.State)); },
         [](LinkedDataFiles&, const std::string& bytes) {
             const auto entries = decodeRecords<StockEntry>(bytes);
             ASSERT_EQ(entries.size(), 3u);
             EXPECT_EQ(entries[1].Ticker.substr(0, 3), "ALP");
             EXPECT_EQ(entries[2].Ticker.substr(0, 3), "ZED");
         }},
        {"deleting the prices of a day", "ZED.pce",
         [](LinkedDataFiles& t) {
             EXPECT_TRUE(DeletePricesOfDate(t.priceFile("ZED"), "02-06-1994"));
         },
         [](LinkedDataFiles&, const std::string& bytes) {
             const auto prices = decodeRecords<PriceRecord>(bytes);
             ASSERT_EQ(prices.size(), 2u);
             EXPECT_EQ(prices[0].DateText, "01-06-1994");
             EXPECT_EQ(prices[1].DateText, "03-06-1994");
         }},
    };
    for (const Case& c : cases) {
        for (const char* kind : {"absolute", "relative", "chained"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + kind + " link");
            writeDatabase();
            const std::string target = linkAway(c.name, kind);
            const fs::path link = data() + c.name;
            const fs::path linkText = fs::read_symlink(link);
            c.rewrite(*this);
            ASSERT_TRUE(fs::is_symlink(link)) << "the link was replaced by a plain file";
            EXPECT_EQ(fs::read_symlink(link), linkText);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
            c.check(*this, readFileBytes(target));
            EXPECT_EQ(readFileBytes(link.string()), readFileBytes(target));
            for (const fs::path& folder : {fs::path(data()), dir.path() / "elsewhere"}) {
                EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "temp.$$$"))) << folder;
            }
        }
    }
}

}  // namespace
}  // namespace vantrel::test
