// KnownDates: the DateSerial values a price file holds, for telling which imported dates are
// new. The dates on file are kept in one sorted array (8 bytes a date; a tree of every date of
// a full database took some 160 MB and most of the time before the first line was handled);
// dates added after the newest are appended to it, and those added out of order go into a
// short sorted array of their own, merged into the first whenever it grows past a few hundred
// or the square root of its length (no allocation per date; a lookup is two binary searches).
#pragma once

#include <vector>

namespace vantrel {

class KnownDates {
  public:
    // Takes the dates on file, in any order, with repeats.
    void assign(std::vector<double> dates);
    bool contains(double date) const;
    void insert(double date);
    bool empty() const { return sorted_.empty() && recent_.empty(); }

  private:
    void mergeRecent();

    std::vector<double> sorted_;  // ascending, no repeats
    std::vector<double> recent_;  // ascending, added below sorted_.back(), not in sorted_
};

}  // namespace vantrel
