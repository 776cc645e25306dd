#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vantrel::test {
namespace {

// A test finds startup.dat only where it puts one: the user's own $VANTREL_HOME and
// ~/.config/vantrel are kept out of every test binary (each links this file).
const bool kOwnSettingsKeptOut = [] {
    ::unsetenv("VANTREL_HOME");
    ::setenv("XDG_CONFIG_HOME", "/nonexistent/vantrel-tests-config", 1);
    return true;
}();

}  // namespace

TempDir::TempDir() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string, and path_
    // is set only afterwards.
    std::string tmpl = (std::filesystem::temp_directory_path() / "vantrel-test-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
    auto full = path_ / name;
    std::ofstream out(full, std::ios::binary);
    out << bytes;
    return full.string();
}

std::string TempDir::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempDir::exists(const std::string& name) const {
    return std::filesystem::exists(path_ / name);
}

ScopedCwd::ScopedCwd(const std::filesystem::path& dir) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
}

ScopedCwd::~ScopedCwd() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
}

}  // namespace vantrel::test
