// StockListItem over an index handle.
#include "dialogs/stock_list_item.h"

#include "db/database.h"
#include "db/text_field.h"
#include "platform/io_result.h"

namespace vantrel {

std::string StockListItem(StockIndexFile& index, std::int16_t line, platform::IoResult* failure) {
    if (!index.isOpen() || line > index.size() || index.eof()) {
        return "";
    }
    StockEntry entry;
    if (platform::IoResult read = index.read(entry); !read) {
        // The list ends here; the picker reports the read once the list is closed, rather than
        // a shorter list passing for the whole one.
        if (failure != nullptr) *failure = std::move(read);
        return "";
    }
    return padBlanks(entry.Name, StockEntry::NameCapacity) + "     " +
           padBlanks(entry.Ticker, StockEntry::TickerCapacity);
}

}  // namespace vantrel
