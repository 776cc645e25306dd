// The seam through which tests make a file operation fail, or stop the program, at a chosen
// step: every operation of the file layer that reaches the disk asks it first.
#pragma once

#include <functional>
#include <string>

namespace vantrel::platform {

// The kinds of operation that pass the seam. An opening that may write or create the file is
// told apart from one for reading only, so that a test can play a medium that is read-only.
enum class FileOp {
    Open,
    OpenForWriting,
    Read,
    Write,
    Sync,
    Rename,
    Unlink,
    Truncate,
    MakeDirectory,
    Lock  // the writers' lock on a data folder (flock)
};

// "open", "open for writing", "read", ... for messages of tests.
const char* fileOpName(FileOp op);

// Answers 0 to let the operation go ahead, or an errno value that the operation then fails
// with, exactly as if the system had answered it. The program installs none.
using FileOpHook = std::function<int(FileOp op, const std::string& path)>;
// Installs the hook (an empty one removes it) and answers the previous one.
FileOpHook setFileOpHook(FileOpHook hook);

// For the file layer: 0 to go ahead, or the errno to fail with (errno is set to it as well).
int fileOpFault(FileOp op, const std::string& path);

}  // namespace vantrel::platform
