// Directory services on POSIX.
#include "platform/directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/file_seam.h"
#include "platform/io_result.h"

namespace vantrel::platform {

// Wraps POSIX directory calls and works on path texts. Operations that change or list directories
// record a pending code through failIo, while the two existence tests only answer yes or no.
// expandPath and the wildcard matcher work on the text alone, apart from the current directory
// that expandPath puts before a relative name. expandPath does not treat "~" specially, so a path
// that may start with it has to pass through withHomeFolder first.
std::string currentDirectory() {
    std::string buf(PATH_MAX, '\0');
    while (::getcwd(buf.data(), buf.size()) == nullptr) {
        // ERANGE means the buffer is too short, so it is doubled and tried again; any other error
        // falls back to the root.
        if (errno != ERANGE) return "/";
        buf.resize(buf.size() * 2);
    }
    // getcwd fills only part of the buffer; the rest is cut off at the terminating zero so that
    // size() and back() are right.
    buf.resize(std::char_traits<char>::length(buf.c_str()));
    return buf;
}

IoResult changeDirectory(const std::string& path) {
    if (namesNoFile(path)) return ioFailed(io::PathNotFound, path);
    if (::chdir(path.c_str()) != 0) {
        int err = errno;
        return ioFailed(err == ENOENT ? io::PathNotFound : ioCodeForErrno(err, path), path);
    }
    return ioSucceeded(path);
}

IoResult makeDirectory(const std::string& path) {
    if (namesNoFile(path)) return ioFailed(io::PathNotFound, path);
    if (fileOpFault(FileOp::MakeDirectory, path) != 0 || ::mkdir(path.c_str(), 0755) != 0) {
        int err = errno;
        return ioFailed(err == ENOENT ? io::PathNotFound : ioCodeForErrno(err, path), path);
    }
    return ioSucceeded(path);
}

std::string withHomeFolder(const std::string& path) {
    // "~name" is left alone, because only "~" by itself or "~/" stands for the home folder here.
    if (path.empty() || path[0] != '~' || (path.size() > 1 && path[1] != '/')) return path;
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') return path;
    std::string out = home;
    // With HOME set to "/", "~/x" becomes "/x" and not "//x"; a lone "~" keeps the slash and gives
    // "/".
    if (path.size() > 1 && !out.empty() && out.back() == '/') out.pop_back();
    return out + path.substr(1);
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return !namesNoFile(path) && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::optional<std::string> whyUnreadable(const std::string& path) {
    if (const int fault = fileOpFault(FileOp::Open, path); fault != 0) return std::strerror(fault);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    return std::nullopt;
}

bool directoryExists(const std::string& path) {
    struct stat st {};
    return !namesNoFile(path) && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string expandPath(const std::string& path) {
    std::string full = path;
    if (full.empty() || full[0] != DirSeparator) {
        std::string cwd = currentDirectory();
        full = cwd + (cwd.back() == DirSeparator ? "" : "/") + full;
    }
    bool trailing = path.empty() || full.back() == DirSeparator;
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i <= full.size()) {
        std::size_t j = full.find(DirSeparator, i);
        if (j == std::string::npos) j = full.size();
        std::string part = full.substr(i, j - i);
        if (part == "..") {
            // ".." at the root has nothing to remove and is ignored. "/a/./b//../c" keeps a, drops
            // b again and ends as "/a/c". Symbolic links are not looked up, so ".." removes the
            // preceding name, not the parent of a link's target.
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = j + 1;
    }
    // A final "." or ".." names a directory.
    if (!trailing &&
        (path == "." || path == ".." || path.ends_with("/.") || path.ends_with("/.."))) {
        trailing = true;
    }
    std::string out;
    for (const auto& p : parts) out += DirSeparator + p;
    if (out.empty()) return "/";
    if (trailing) out += DirSeparator;
    return out;
}

namespace {

// Folds A to Z only; bytes outside that range must match exactly.
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool match(const char* n, const char* p) {
    // Iterative matcher with one backtrack point for the last "*".
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*n) {
        if (*p == '*') {
            star = p++;
            resume = n;
        } else if (*p == '?' || (*p && lower(*p) == lower(*n))) {
            ++p;
            ++n;
        } else if (star) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (*p == '*') ++p;
    return *p == '\0';
}

}  // namespace

bool matchesWildcard(const std::string& name, const std::string& pattern) {
    if (pattern == "*.*" || pattern == "*") return true;
    // "NAME.*" also matches "NAME" without an extension, as on DOS.
    if (pattern.size() >= 2 && pattern.ends_with(".*") && name.find('.') == std::string::npos) {
        // Dropping the last two characters lets "A*.*" match "abc" by way of "A*".
        return match(name.c_str(), pattern.substr(0, pattern.size() - 2).c_str());
    }
    return match(name.c_str(), pattern.c_str());
}

std::vector<DirEntry> findFiles(const std::string& directory, const std::string& pattern,
                                SearchKind kind) {
    auto listed = listFiles(directory, pattern, kind);
    if (!listed) return {};
    return std::move(*listed);
}

Lookup<std::vector<DirEntry>> listFiles(const std::string& directory, const std::string& pattern,
                                        SearchKind kind) {
    std::vector<DirEntry> out;
    std::string dir = directory.empty() ? "." : directory;
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) {
        int err = errno;
        return Lookup<std::vector<DirEntry>>::failed(
            ioFailed(err == ENOENT ? io::PathNotFound : ioCodeForErrno(err, dir), dir));
    }
    std::string prefix = dir.back() == DirSeparator ? dir : dir + DirSeparator;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if (!matchesWildcard(name, pattern)) continue;
        struct stat st {};
        if (::stat((prefix + name).c_str(), &st) != 0) continue;  // dangling link
        bool isDir = S_ISDIR(st.st_mode);
        if ((kind == SearchKind::Files && isDir) || (kind == SearchKind::Directories && !isDir)) {
            continue;
        }
        out.push_back({name, isDir, isDir ? 0 : static_cast<std::uint64_t>(st.st_size)});
    }
    ::closedir(d);
    std::sort(out.begin(), out.end(),
              [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return out;
}

}  // namespace vantrel::platform
