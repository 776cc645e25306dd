// A fresh temporary directory for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace vantrel::test {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The directory as text, ending with "/", ready to have a file name appended.
    std::string prefix() const { return path_.string() + "/"; }

    // Writes bytes to a file inside the directory and returns its full path.
    std::string write(const std::string& name, const std::string& bytes) const;
    // Reads a whole file inside the directory ("" when missing).
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

  private:
    std::filesystem::path path_;
};

// Changes the current directory for the lifetime of the object.
class ScopedCwd {
  public:
    explicit ScopedCwd(const std::filesystem::path& dir);
    ~ScopedCwd();

  private:
    std::filesystem::path old_;
};

}  // namespace vantrel::test
