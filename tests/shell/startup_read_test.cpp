// The read of startup.dat at start: a sound file gives its settings, a missing or damaged one
// the defaults or clamped values, never a crash.
#include "shell/startup_read.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "db/database.h"
#include "db/session.h"
#include "platform/io_result.h"
#include "support/temp_dir.h"

namespace vantrel {
namespace {

// Builds file contents with the program's own encoder, so the cases below start from a valid
// record and damage it on purpose.
std::string bytesOf(const StartupSettings& s) {
    StartupSettings::Bytes b = s.encode();
    return std::string(b.begin(), b.end());
}

// Each field set here differs from its default, so a read that skipped one of them would fail the
// comparison.
StartupSettings sample() {
    StartupSettings s;
    s.Country = 5;
    s.DataPath = "/home/user/stocks/";
    s.ColourChoice = 3;
    s.SortOrder = 'T';
    s.DateFormat = 1;
    return s;
}

TEST(StartupRead, FilesAndWhatTheyGive) {
    Session session;
    const StartupSettings defaults{};  // all zero, country 28
    std::string sound = bytesOf(sample());
    std::string longPath = sound;
    longPath[2] = static_cast<char>(200);  // length byte beyond the 90 characters the field holds
    std::string garbage(StartupSettings::Size, '\xA5');

    struct Case {
        const char* what;
        bool present;
        std::string bytes;
        StartupSettings expected;
    };
    StartupSettings clamped = sample();
    clamped.DataPath = sample().DataPath + std::string(90 - sample().DataPath.size(), '\0');
    StartupSettings fromGarbage =
        StartupSettings::decode(std::span<const std::uint8_t, StartupSettings::Size>(
            reinterpret_cast<const std::uint8_t*>(garbage.data()), StartupSettings::Size));
    const Case cases[] = {
        {"missing", false, "", defaults},
        {"empty", true, "", defaults},
        {"short", true, sound.substr(0, 50), defaults},
        {"one byte short", true, sound.substr(0, 97), defaults},
        {"sound", true, sound, sample()},
        {"longer: first record", true, sound + "trailing bytes of another record", sample()},
        {"path length beyond capacity", true, longPath, clamped},
        {"garbage", true, garbage, fromGarbage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        test::ScopedCwd in(dir.path());
        if (c.present) dir.write("startup.dat", c.bytes);
        session.State.Settings = sample();
        session.State.Settings.Country = 99;
        ReadStartupSettings(session.State);
        EXPECT_EQ(session.State.Settings, c.expected);
        EXPECT_LE(session.State.Settings.DataPath.size(), StartupSettings::DataPathCapacity);
        EXPECT_FALSE(session.State.StartupFile.isOpen());
        // The file is only read.
        if (c.present) {
            EXPECT_EQ(dir.read("startup.dat"), c.bytes);
        }
    }
}

TEST(StartupRead, DirectoryInTheWayGivesDefaults) {
    Session session;
    test::TempDir dir;
    test::ScopedCwd in(dir.path());
    std::filesystem::create_directory(dir.path() / "startup.dat");
    session.State.Settings = sample();
    ReadStartupSettings(session.State);
    EXPECT_EQ(session.State.Settings, StartupSettings{});
}

TEST(StartupRead, StartDirectoryHasNoSeparatorAtItsEnd) {
    test::TempDir dir;
    test::ScopedCwd in(dir.path());
    // The canonical form is needed because the temporary directory may be reached through a
    // symbolic link, while the current directory is reported resolved.
    EXPECT_EQ(std::filesystem::path(CurrentDirectoryForStart()),
              std::filesystem::canonical(dir.path()));
    EXPECT_NE(CurrentDirectoryForStart().back(), '/');
}

}  // namespace
}  // namespace vantrel
