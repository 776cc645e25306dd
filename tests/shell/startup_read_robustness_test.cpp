// The read of startup.dat at start against whatever may lie under that name: noise of any
// length, and things that are not plain files (a pipe, links that go nowhere or round in a
// circle, a device, a huge sparse file). It never hangs, never faults, leaves no error
// pending, never writes the file, and gives the first record or the defaults.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "db/database.h"
#include "db/session.h"
#include "platform/io_result.h"
#include "shell/startup_read.h"
#include "support/temp_dir.h"

namespace vantrel {
namespace {

StartupSettings decoded(const std::string& bytes) {
    StartupSettings::Bytes b{};
    std::copy_n(bytes.begin(), b.size(), b.begin());
    return StartupSettings::decode(b);
}

// Something the read must replace whatever it finds.
StartupSettings unlikely() {
    StartupSettings s;
    s.Country = 4242;
    s.DataPath = "/nowhere/";
    s.ColourChoice = 77;
    s.SortOrder = 'Q';
    s.DateFormat = 9;
    return s;
}

void expectCleanRead(const StartupSettings& expected) {
    Session session;
    session.State.Settings = unlikely();
    ReadStartupSettings(session.State);
    EXPECT_EQ(session.State.Settings, expected);
    EXPECT_LE(session.State.Settings.DataPath.size(), StartupSettings::DataPathCapacity);
    EXPECT_FALSE(session.State.StartupFile.isOpen());
}

TEST(StartupReadRobustness, NoiseOfAnyLengthGivesItsFirstRecordOrTheDefaults) {
    test::TempDir dir;
    test::ScopedCwd in(dir.path());
    std::mt19937 gen(98);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> length(0, 3 * StartupSettings::Size);
    for (int round = 0; round < 400; ++round) {
        std::string bytes(length(gen), '\0');
        for (char& c : bytes) c = static_cast<char>(byte(gen));
        // Every length around one record comes up, not only what the generator likes.
        if (round < 8) bytes.resize(StartupSettings::Size - 4 + round, 'x');
        SCOPED_TRACE(bytes.size());
        dir.write("startup.dat", bytes);
        expectCleanRead(bytes.size() >= StartupSettings::Size ? decoded(bytes) : StartupSettings{});
        EXPECT_EQ(dir.read("startup.dat"), bytes);
    }
}

TEST(StartupReadRobustness, WhatIsNotAPlainFileGivesTheDefaultsWithoutWaiting) {
    test::TempDir dir;
    test::ScopedCwd in(dir.path());
    const std::string name = "startup.dat";
    struct Case {
        const char* what;
        void (*make)(const std::string&);
        StartupSettings expected;
    };
    StartupSettings zeros = decoded(std::string(StartupSettings::Size, '\0'));
    const Case cases[] = {
        // A pipe with no writer: a read of it would wait for ever.
        {"named pipe", [](const std::string& n) { ASSERT_EQ(::mkfifo(n.c_str(), 0600), 0); },
         StartupSettings{}},
        {"link to itself", [](const std::string& n) { std::filesystem::create_symlink(n, n); },
         StartupSettings{}},
        {"link to nothing",
         [](const std::string& n) { std::filesystem::create_symlink("missing.dat", n); },
         StartupSettings{}},
        {"link to a directory",
         [](const std::string& n) { std::filesystem::create_directory_symlink("/", n); },
         StartupSettings{}},
        {"link to the empty device",
         [](const std::string& n) { std::filesystem::create_symlink("/dev/null", n); },
         StartupSettings{}},
        // A device is no settings file, though it reads as 98 bytes of zeros.
        {"link to the device of zeros",
         [](const std::string& n) { std::filesystem::create_symlink("/dev/zero", n); },
         StartupSettings{}},
        {"huge sparse file",
         [](const std::string& n) {
             int fd = ::open(n.c_str(), O_CREAT | O_WRONLY, 0600);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(::ftruncate(fd, off_t{1} << 36), 0);
             ::close(fd);
         },
         zeros},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.path() / name);
        c.make(name);
        expectCleanRead(c.expected);
        std::filesystem::remove(dir.path() / name);
    }
}

}  // namespace
}  // namespace vantrel
