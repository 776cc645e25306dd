// The records of a date range and their reduction to 30.
#include "charts/chart_points.h"

namespace vantrel {

RecordNumberList RecordsInRange(std::span<const PriceRecord> records, double fromSerial,
                                double toSerial) {
    RecordNumberList list;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const double serial = records[i].DateSerial;
        if (serial >= fromSerial && serial <= toSerial)
            list.push_back(static_cast<std::uint32_t>(i));
    }
    return list;
}

void ThinRecordList(RecordNumberList& list) {
    // One removal at a time, every removal moving the rest of the list down, would take time in
    // the square of the list's length; a pass keeps the same numbers in one sweep. In a pass over
    // n numbers the removed ones are those at positions 1, 4, 7, ... (3j + 1 < n), until 30 remain.
    std::size_t n = list.size();
    while (n > MaxChartPoints) {
        std::size_t kept = 0;
        std::size_t removed = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const bool drop = i % 3 == 1 && n - removed > MaxChartPoints;
            if (drop)
                ++removed;
            else
                list[kept++] = list[i];
        }
        n = kept;
    }
    list.resize(n);
}

std::vector<PriceRecord> ChartPointsInRange(std::span<const PriceRecord> records, double fromSerial,
                                            double toSerial) {
    RecordNumberList list = RecordsInRange(records, fromSerial, toSerial);
    ThinRecordList(list);
    std::vector<PriceRecord> points;
    points.reserve(list.size());
    for (std::uint32_t number : list) points.push_back(records[number]);
    return points;
}

}  // namespace vantrel
