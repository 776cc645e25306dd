#include "db/startup_rewrite.h"

#include <algorithm>
#include <span>
#include <vector>

#include "db/database.h"
#include "db/safe_replace.h"
#include "db/writer_lock.h"
#include "platform/io_result.h"

namespace vantrel {

std::optional<StartupSettings> rewriteStartupSettings(
    ProgramState& state, const std::function<void(StartupSettings&)>& change) {
    // Under the writers' lock, as every change of the database's files: another program's
    // change of a setting made meanwhile is read, not written over.
    WriterLock lock;
    if (!LockForChange(state, lock)) return std::nullopt;
    const std::string path = StartupFilePath(state);
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(path, StartupSettings::Size, bytes)) return std::nullopt;
    if (bytes.size() < StartupSettings::Size) {
        platform::failIo(platform::io::ReadPastEnd);
        return std::nullopt;
    }
    StartupSettings record = StartupSettings::decode(
        std::span<const std::uint8_t, StartupSettings::Size>(bytes.data(), StartupSettings::Size));
    change(record);
    const StartupSettings::Bytes encoded = record.encode();
    std::copy(encoded.begin(), encoded.end(), bytes.begin());
    if (!replaceFileContents(path, bytes)) return std::nullopt;
    return record;
}

}  // namespace vantrel
