// The file-operation seam.
#include "platform/file_seam.h"

#include <cerrno>

namespace vantrel::platform {
namespace {

// Built on the first call, so the seam can be used even while other files' static objects are
// being set up. It starts empty, which lets operations through.
FileOpHook& hook() {
    static FileOpHook installed;
    return installed;
}

}  // namespace

const char* fileOpName(FileOp op) {
    switch (op) {
        case FileOp::Open:
            return "open";
        case FileOp::OpenForWriting:
            return "open for writing";
        case FileOp::Read:
            return "read";
        case FileOp::Write:
            return "write";
        case FileOp::Sync:
            return "fsync";
        case FileOp::Rename:
            return "rename";
        case FileOp::Unlink:
            return "unlink";
        case FileOp::Truncate:
            return "truncate";
        case FileOp::MakeDirectory:
            return "mkdir";
        case FileOp::Lock:
            return "lock";
    }
    return "?";
}

FileOpHook setFileOpHook(FileOpHook next) {
    // Taken out before the new hook goes in, so that a test can put it back afterwards.
    FileOpHook previous = std::move(hook());
    hook() = std::move(next);
    return previous;
}

int fileOpFault(FileOp op, const std::string& path) {
    if (!hook()) return 0;
    int err = hook()(op, path);
    // Set after the hook has run, as that may have changed errno itself; callers read it as after
    // a failed system call.
    if (err != 0) errno = err;
    return err;
}

}  // namespace vantrel::platform
