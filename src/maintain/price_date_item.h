// The line of a price record in the dates pick list: its date text.
#pragma once

#include <string>
#include <vector>

#include "db/program_state.h"
#include "dialogs/long_list.h"
#include "platform/io_result.h"

namespace vantrel {

// The dates pick list's lines: each record's DateText (a blank for an empty one, so that a
// damaged record does not end the list), read from the open price file `file` (placed at
// record 0) as they come into view. A file that imports made longer than a string collection holds
// offers its newest dates too, and line L is record L - 1.
class PriceDateSource : public LineSource {
  public:
    explicit PriceDateSource(StockPriceFile& file) : file_(file) {}
    std::size_t known() const override { return dates_.size(); }
    bool complete() const override { return complete_; }
    void findTo(std::size_t count) override;
    std::string line(std::size_t index) override { return dates_.at(index); }
    // The read that ended the list before the file's end (a success when none did): the list
    // was not the whole file then.
    const platform::IoResult& failure() const { return failure_; }

  private:
    StockPriceFile& file_;
    std::vector<std::string> dates_;
    bool complete_ = false;
    platform::IoResult failure_;
};

}  // namespace vantrel
