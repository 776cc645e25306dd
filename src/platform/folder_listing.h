// A folder read once for the names it holds, then asked about single entries by name: a check
// of many files of one folder (every price file at start) without a lookup of each path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/directory.h"

namespace vantrel::platform {

class FolderListing {
  public:
    // Reads the names of `folder` ("." and ".." left out). ok() is false when it cannot be read.
    explicit FolderListing(const std::string& folder);
    ~FolderListing();
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

    bool ok() const { return fd_ >= 0; }
    // Every name, sorted (bytes compared, letter case kept).
    const std::vector<std::string>& names() const { return names_; }
    bool holds(std::string_view name) const;
    // True when the folder's listing itself says that `name` is a plain file (not a link,
    // folder or device); false when it says otherwise, does not say, or the name is not there.
    bool listsAsPlainFile(std::string_view name) const;
    // The length of the entry `name` when it is a plain file (asked without following a link:
    // one status call, relative to the folder); nothing for a link, folder, device or a name
    // that is not there.
    std::optional<std::int64_t> plainFileSize(const std::string& name) const;

    // The entries whose names match `pattern` (matchesWildcard), as findFiles lists them: by
    // name, plain files only, links followed, a dangling link left out.
    std::vector<DirEntry> files(const std::string& pattern) const;

  private:
    int fd_ = -1;
    std::vector<std::string> names_;
    std::vector<bool> plain_;  // for each name: the listing said it is a plain file
};

}  // namespace vantrel::platform
