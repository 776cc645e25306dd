#include "db/startup_rewrite.h"

#include <algorithm>
#include <span>
#include <vector>

#include "db/database.h"
#include "db/safe_replace.h"
#include "db/writer_lock.h"
#include "platform/io_result.h"

namespace vantrel {

platform::Lookup<StartupSettings> rewriteStartupSettings(
    ProgramState& state, const std::function<void(StartupSettings&)>& change) {
    using Rewrite = platform::Lookup<StartupSettings>;
    // Under the writers' lock, as every change of the database's files: another program's
    // change of a setting made meanwhile is read, not written over.
    WriterLock lock(state.Writers);
    if (!LockForChange(state, lock)) return Rewrite::none();
    const std::string path = StartupFilePath(state);
    std::vector<std::uint8_t> bytes;
    if (platform::IoResult read = readWholeFile(path, StartupSettings::Size, bytes); !read) {
        return Rewrite::failed(std::move(read));
    }
    if (bytes.size() < StartupSettings::Size) {
        return Rewrite::failed(platform::ioFailed(platform::io::ReadPastEnd, path));
    }
    StartupSettings record = StartupSettings::decode(
        std::span<const std::uint8_t, StartupSettings::Size>(bytes.data(), StartupSettings::Size));
    change(record);
    const StartupSettings::Bytes encoded = record.encode();
    std::copy(encoded.begin(), encoded.end(), bytes.begin());
    if (platform::IoResult replaced = replaceFileContents(path, bytes); !replaced) {
        return Rewrite::failed(std::move(replaced));
    }
    return record;
}

}  // namespace vantrel
