// `vantrel backup`: the data folder and startup.dat copied into one tar file, read under the
// writers' lock so that the copy holds no half-made change.
#include <sys/stat.h>

#include <filesystem>

#include "cli/commands.h"
#include "cli/tar_archive.h"
#include "cli/user_file.h"
#include "cli/writer_steps.h"
#include "db/database.h"
#include "db/io_error.h"
#include "db/safe_replace.h"
#include "platform/directory.h"
#include "platform/file_replace.h"
#include "platform/io_result.h"

namespace vantrel::cli {
namespace {

std::int64_t modifiedTime(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_mtime) : 0;
}

// The data folder's name inside the archive: its path from the folder of startup.dat when it
// lies inside it (so that unpacking there restores it where startup.dat looks), else its own
// name.
std::string folderInArchive(const std::string& start, const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path data = fs::weakly_canonical(fs::path(dataDir), ec);
    const fs::path from = fs::weakly_canonical(fs::path(start), ec);
    fs::path relative = data.lexically_relative(from);
    std::string name = relative.generic_string();
    if (name.empty() || name == "." || name.rfind("..", 0) == 0) {
        name = data.filename().generic_string();
        if (name.empty()) name = data.parent_path().filename().generic_string();
    }
    while (!name.empty() && name.back() == '/') name.pop_back();
    return name.empty() ? "DATA" : name;
}

int runBackup(Session& session, const Invocation& inv, CommandIo& io) {
    const std::string target = inv.operands[0];
    DatabaseOpening opening = OpenDatabase(session);
    if (!opening.database) return io.failed(opening.error);
    const Database& db = *opening.database;
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path folder = fs::weakly_canonical(fs::absolute(target).parent_path(), ec);
        if (folder == fs::weakly_canonical(fs::path(db.dataDir), ec)) {
            return io.usage("the backup may not go into the data folder it copies");
        }
    }
    // The folder of the startup.dat in use: unpacked there, the copy is found where it was.
    const std::string start = platform::folderOf(db.settingsFile).empty()
                                  ? platform::currentDirectory()
                                  : platform::folderOf(db.settingsFile);
    const std::string folder = folderInArchive(start, db.dataDir);
    TarArchive archive;
    std::size_t files = 0;
    {
        WriterLock lock;
        if (const int refused = LockDatabase(lock, db, io); refused != kExitOk) return refused;
        std::vector<std::uint8_t> bytes;
        const auto add = [&](const std::string& path, const std::string& name) {
            if (platform::IoResult read = readWholeFile(path, 1, bytes); !read) {
                return io.failed(path + " cannot be read (" + IOErrorText(read.code) +
                                 "): no backup written");
            }
            const std::string_view content(reinterpret_cast<const char*>(bytes.data()),
                                           bytes.size());
            if (!archive.addFile(name, content, modifiedTime(path))) {
                return io.failed(name + " is too long a name for the archive: no backup written");
            }
            ++files;
            return kExitOk;
        };
        if (int code = add(db.settingsFile, std::string(StartupFileName))) {
            return code;
        }
        if (!archive.addFolder(folder, modifiedTime(db.dataDir))) {
            return io.failed(folder + " is too long a name for the archive: no backup written");
        }
        const auto listed = platform::listFiles(db.dataDir, "*");
        if (!listed) {
            return io.failed("the data folder " + db.dataDir + " cannot be listed (" +
                             IOErrorText(listed.result().code) + "): no backup written");
        }
        for (const platform::DirEntry& entry : *listed) {
            // A working copy left by a crash holds nothing the files lack.
            if (isWorkingCopyName(entry.name)) continue;
            const std::string path = db.dataDir + entry.name;
            if (platform::fileKind(path) != platform::FileKind::Regular) continue;
            if (int code = add(path, folder + "/" + entry.name)) return code;
        }
    }
    if (std::string why = WriteUserFile(target, archive.finish()); !why.empty()) {
        return io.failed(why);
    }
    io.out << "Backed up startup.dat and " << files - 1 << " file(s) of " << folder << "/ to "
           << target << ".\n";
    return kExitOk;
}

}  // namespace

CommandInfo BackupCommandInfo() {
    return CommandInfo{
        .name = "backup",
        .synopsis = "FILE.tar",
        .summary = "copy the database into a tar file",
        .details = {"startup.dat and every file of the data folder, read while no other program",
                    "changes them, go into FILE.tar; the data folder under its path from the",
                    "folder of startup.dat (or its own name when it lies elsewhere). To restore,",
                    "unpack it in the folder of startup.dat: tar xf FILE.tar."},
        .options = {},
        .leastOperands = 1,
        .mostOperands = 1,
        .run = runBackup,
    };
}

}  // namespace vantrel::cli
