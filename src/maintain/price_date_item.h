// The line of a price record in the dates pick list: its date text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/long_list.h"

namespace vantrel {

// Reads the next record of the open PriceFile and answers its DateText; the empty text once
// `line` is beyond the file's records, at the end of the file, or when the record cannot be
// read. The caller places the file at record 0, so line L is record L - 1.
std::string PriceDateItem(std::int16_t line);

// The same lines for the long pick list, read from the open PriceFile (placed at record 0) as
// they come into view: a file that imports made longer than a string collection holds offers
// its newest dates too, and line L is still record L - 1.
class PriceDateSource : public LineSource {
  public:
    std::size_t known() const override { return dates_.size(); }
    bool complete() const override { return complete_; }
    void findTo(std::size_t count) override;
    std::string line(std::size_t index) override { return dates_.at(index); }

  private:
    std::vector<std::string> dates_;
    bool complete_ = false;
};

}  // namespace vantrel
