// The rule of every writer that adds records to a data file: the file is opened keeping its
// records, and created only when it is missing. One that is there but cannot be opened keeps its
// records, and the cause of the refusal is what is reported.
#pragma once

#include <functional>

#include "db/typed_record_file.h"
#include "platform/io_result.h"

namespace vantrel {

// Opens with `open`, and on a refusal for a missing file creates with `create`. The failure's
// result (the opening's, or the creation's) for the caller to report.
[[nodiscard]] platform::IoResult OpenOrCreate(const std::function<platform::IoResult()>& open,
                                              const std::function<platform::IoResult()>& create);

template <typename Record>
[[nodiscard]] platform::IoResult OpenOrCreate(TypedRecordFile<Record>& file) {
    return OpenOrCreate([&file] { return file.open(); }, [&file] { return file.rewrite(); });
}

}  // namespace vantrel
