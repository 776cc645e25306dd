// The menu program started in a folder without startup.dat finds the one in $VANTREL_HOME,
// with its relative data path taken from that folder, and asks no first-run question.
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "session_fixture.h"

namespace vantrel::test {
namespace {

using ui::HeadlessBackend;

class VantrelHomeSetting {
  public:
    explicit VantrelHomeSetting(const std::string& folder) {
        if (const char* old = std::getenv("VANTREL_HOME")) kept_ = old;
        ::setenv("VANTREL_HOME", folder.c_str(), 1);
    }
    ~VantrelHomeSetting() {
        if (kept_) {
            ::setenv("VANTREL_HOME", kept_->c_str(), 1);
        } else {
            ::unsetenv("VANTREL_HOME");
        }
    }

  private:
    std::optional<std::string> kept_;
};

TEST_F(SessionTest, StartupDatInVantrelHomeIsUsedFromAnyFolder) {
    TempDir home;
    StartupSettings s;
    s.Country = 27;
    s.DataPath = "DATA/";
    s.SortOrder = 'N';
    const StartupSettings::Bytes b = s.encode();
    home.write("startup.dat", std::string(b.begin(), b.end()));
    std::filesystem::create_directory(home.path() / "DATA");
    home.write("DATA/stock.idx",
               entryBytes("FTSE 100", "######") + entryBytes("Flounder Corporation", "FCO"));
    VantrelHomeSetting setting(home.path().string());

    bool listed = false;
    term.expect([&](HeadlessBackend& t) { EXPECT_FALSE(t.contains("create it?")) << t.dump(); })
        .keys("F5")
        .expect([&](HeadlessBackend& t) {
            listed = t.contains("Flounder Corporation");
            EXPECT_TRUE(listed) << t.dump();
        })
        .keys("Esc Esc Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);
    EXPECT_TRUE(listed);
    EXPECT_FALSE(dir.exists("startup.dat"));
    EXPECT_FALSE(dir.exists("DATA"));
}

}  // namespace
}  // namespace vantrel::test
