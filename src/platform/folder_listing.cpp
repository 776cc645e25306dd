// FolderListing on one descriptor of the folder.
#include "platform/folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace vantrel::platform {

FolderListing::FolderListing(const std::string& folder) {
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    // The listing reads through a descriptor of its own; fd_ stays for the status calls.
    const int listFd = ::dup(fd_);
    DIR* d = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (d == nullptr) {
        if (listFd >= 0) ::close(listFd);
        ::close(fd_);
        fd_ = -1;
        return;
    }
    std::vector<std::pair<std::string, bool>> entries;
    while (dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (name != "." && name != "..") entries.emplace_back(name, e->d_type == DT_REG);
    }
    ::closedir(d);
    std::sort(entries.begin(), entries.end());
    names_.reserve(entries.size());
    plain_.reserve(entries.size());
    for (auto& [name, plain] : entries) {
        names_.push_back(std::move(name));
        plain_.push_back(plain);
    }
}

FolderListing::~FolderListing() {
    if (fd_ >= 0) ::close(fd_);
}

bool FolderListing::holds(std::string_view name) const {
    return std::binary_search(names_.begin(), names_.end(), name,
                              [](std::string_view a, std::string_view b) { return a < b; });
}

bool FolderListing::listsAsPlainFile(std::string_view name) const {
    const auto at = std::lower_bound(names_.begin(), names_.end(), name,
                                     [](std::string_view a, std::string_view b) { return a < b; });
    return at != names_.end() && *at == name &&
           plain_[static_cast<std::size_t>(at - names_.begin())];
}

std::optional<std::int64_t> FolderListing::plainFileSize(const std::string& name) const {
    struct stat st {};
    if (fd_ < 0 || ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(st.st_size);
}

std::vector<DirEntry> FolderListing::files(const std::string& pattern) const {
    std::vector<DirEntry> out;
    for (const std::string& name : names_) {
        if (!matchesWildcard(name, pattern)) continue;
        struct stat st {};
        if (::fstatat(fd_, name.c_str(), &st, 0) != 0 || S_ISDIR(st.st_mode)) continue;
        out.push_back({name, false, static_cast<std::uint64_t>(st.st_size)});
    }
    return out;
}

}  // namespace vantrel::platform
