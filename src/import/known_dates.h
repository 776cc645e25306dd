// KnownDates: the DateSerial values a price file holds, for telling which imported dates are
// new. The dates on file are kept in one sorted array (8 bytes a date; a tree of every date of
// a full database took some 160 MB and most of the time before the first line was handled);
// dates added after the newest are appended to it, and only those added out of order go into
// a small tree of their own.
#pragma once

#include <set>
#include <vector>

namespace vantrel {

class KnownDates {
  public:
    // Takes the dates on file, in any order, with repeats.
    void assign(std::vector<double> dates);
    bool contains(double date) const;
    void insert(double date);
    bool empty() const { return sorted_.empty() && outOfOrder_.empty(); }

  private:
    std::vector<double> sorted_;   // ascending, no repeats
    std::set<double> outOfOrder_;  // added below sorted_.back(), not in sorted_
};

}  // namespace vantrel
