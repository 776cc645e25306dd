// The steps of replacing a file whole: a new file written and flushed under a working name,
// renamed over the old one, and the rename flushed; plus what a rewrite must know first (where
// a link leads, whether a name holds a plain file).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/io_result.h"
#include "platform/record_file.h"

namespace vantrel::platform {

// Creates `path` new with exactly `bytes` and pushes it to the disk. Never opened through an
// existing name: a stale file of that name is removed first, and the creation refuses a name
// that exists (or is a link) by then. On failure the half-made file is removed again.
[[nodiscard]] IoResult writeNewFile(const std::string& path, std::span<const std::uint8_t> bytes);

// writeNewFile, with the new file left open in `file` (which keeps its name), read-write at
// record 0, instead of closed: a rewrite goes on with the file it made without opening it again.
[[nodiscard]] IoResult writeNewFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                    RecordFile& file, std::size_t recordSize);

// A part of a new file's content: `bytes`, or (when `from` is given) `length` bytes of that open
// file from byte `offset`, which the system copies from file to file.
struct NewFilePart {
    std::span<const std::uint8_t> bytes;
    const RecordFile* from = nullptr;
    std::int64_t offset = 0;
    std::int64_t length = 0;
};

// writeNewFile of the parts one after the other, the new file left open in `file`: a rewrite
// that keeps most of a file copies it without reading it into memory.
[[nodiscard]] IoResult writeNewFile(const std::string& path, std::span<const NewFilePart> parts,
                                    RecordFile& file, std::size_t recordSize);

// Renames `from` over `to`, replacing it in one step, then pushes the directory's change to
// the disk (a directory that cannot be flushed is not an error: the rename is done).
[[nodiscard]] IoResult replaceFile(const std::string& from, const std::string& to);
// The rename alone: the caller flushes the folder (once for many renames, before it reports the
// work done).
[[nodiscard]] IoResult renameOver(const std::string& from, const std::string& to);

// Whether a link under an output file's name may be replaced: only when the user typed that very
// name (the link is then what they named); never written through either way.
enum class LinkAtTarget { Replace, Refuse };

// Makes `bytes` the content of an output file the user asked for (a picture, a history file, an
// export): written new beside it under its name followed by ".$$$" (O_EXCL|O_NOFOLLOW, so a link
// planted there is never written through), flushed, then renamed over `path`. A device, pipe,
// socket or folder at `path` is refused (access denied), as is a link unless `links` says
// Replace; nothing is written then. On failure `path` is as it was.
[[nodiscard]] IoResult replaceOutputFile(const std::string& path,
                                         std::span<const std::uint8_t> bytes, LinkAtTarget links);

// Pushes what was written to a file, or a folder's list of names (`folder` true), to the disk.
// A folder that cannot be flushed on its file system is not an error.
[[nodiscard]] IoResult syncToDisk(const std::string& path, bool folder = false);

// The file a name leads to through symbolic links (relative links read from the folder of
// the link); the name itself when it is no link. A loop of links gives the name back as it is.
std::string followLinks(const std::string& path);

// What a name holds, links followed.
enum class FileKind { Missing, Regular, Directory, Other };
FileKind fileKind(const std::string& path);

// The folder part of a name, with its final "/" ("" for a bare name).
std::string folderOf(const std::string& path);

}  // namespace vantrel::platform
