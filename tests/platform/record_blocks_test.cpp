// Block reads of record files: whole records only, a reused buffer, and the codes of files
// that cannot be read, given as answers.
#include "platform/record_blocks.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/io_result.h"
#include "support/temp_dir.h"

namespace vantrel::platform {
namespace {

TEST(RecordBlockReader, ReadsWholeRecordsInBlocks) {
    test::TempDir dir;
    std::string bytes;
    for (int i = 0; i < 10; ++i) bytes += std::string(4, static_cast<char>('a' + i));
    dir.write("ten.dat", bytes + "xy");  // ten records of 4 bytes and a broken one
    RecordBlockReader file(dir.prefix() + "ten.dat", 4);
    ASSERT_EQ(file.code(), 0);
    EXPECT_EQ(file.records(), 10);
    EXPECT_TRUE(file.hasPartialRecord());
    std::vector<std::uint8_t> buffer;
    EXPECT_EQ(file.read(8, 5, buffer), 2u);  // only as far as the file holds
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 8), "iiiijjjj");
    EXPECT_EQ(file.read(0, 3, buffer), 3u);
    EXPECT_EQ(buffer.size(), 12u);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 12), "aaaabbbbcccc");
    EXPECT_EQ(file.read(10, 1, buffer), 0u);
    EXPECT_EQ(file.code(), 0);
}

TEST(RecordBlockReader, FilesThatCannotBeReadAnswerTheirCode) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder");
    struct Case {
        std::string path;
        int code;
    };
    const Case cases[] = {{dir.prefix() + "missing.dat", io::FileNotFound},
                          {dir.prefix() + "nodir/missing.dat", io::PathNotFound},
                          {dir.prefix() + "folder", io::AccessDenied},
                          {"", io::FileNotFound}};
    for (const Case& c : cases) {
        RecordBlockReader file(c.path, 39);
        EXPECT_EQ(file.code(), c.code) << c.path;
        EXPECT_EQ(file.records(), 0);
        std::vector<std::uint8_t> buffer;
        EXPECT_EQ(file.read(0, 1, buffer), 0u);
    }
}

}  // namespace
}  // namespace vantrel::platform
