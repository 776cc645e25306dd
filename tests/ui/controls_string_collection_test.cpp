// The string collection behind list boxes: its limit and its sorted form.
#include <gtest/gtest.h>

#include "ui/string_collection.h"

namespace vantrel::ui {
namespace {

TEST(StringCollection, RefusesAndReportsItemsBeyondTheLimit) {
    StringCollection c;
    for (std::size_t i = 0; i < StringCollection::MaxItems; ++i)
        ASSERT_EQ(c.insert("line " + std::to_string(i)), InsertResult::Added);
    EXPECT_TRUE(c.full());
    EXPECT_EQ(c.insert("one too many"), InsertResult::Full);
    EXPECT_EQ(c.size(), 32767u);
    EXPECT_EQ(c.at(32766), "line 32766");
    EXPECT_EQ(c.at(32767), "");  // outside: empty, not a crash
}

TEST(StringCollection, InsertionOrderKeepsDuplicatesAndOrder) {
    StringCollection c;
    for (const char* s : {"b", "a", "b"}) c.insert(s);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c.at(0), "b");
    EXPECT_EQ(c.at(1), "a");
    EXPECT_EQ(c.at(2), "b");
}

TEST(StringCollection, SortedOrderIsByteOrderWithoutDuplicates) {
    StringCollection c(CollectionOrder::Sorted);
    for (const char* s : {"[C:]", "DATA", "..", "\x82TE", "ARCHIVE"}) c.insert(s);
    EXPECT_EQ(c.insert("DATA"), InsertResult::Duplicate);
    std::vector<std::string> got(c.begin(), c.end());
    // "[" sorts after the letters and code page 437 letters above 127 after everything.
    EXPECT_EQ(got, (std::vector<std::string>{"..", "ARCHIVE", "DATA", "[C:]", "\x82TE"}));
}

}  // namespace
}  // namespace vantrel::ui
