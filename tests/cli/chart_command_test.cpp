// `vantrel chart`: a picture file out; every refusal writes none.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_fixture.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

class ChartCommand : public CliDatabase {};

// Width and height from a PNG's header; 0 when the bytes are not a PNG.
std::pair<int, int> pngSize(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto word = [&](std::size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) |
               static_cast<unsigned char>(bytes[at + 3]);
    };
    return {static_cast<int>(word(16)), static_cast<int>(word(20))};
}

TEST_F(ChartCommand, EachChartBecomesAFourByThreePicture) {
    for (const char* kind : {"line", "bar", "pf"}) {
        SCOPED_TRACE(kind);
        const std::string png = dir.prefix() + kind + ".png";
        const CliRun r = run({"chart", kind, "BHM", "--png", png});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(pngSize(readFileBytes(png)), (std::pair<int, int>{640, 480}));
    }
    const CliRun ranged = run({"chart", "line", "BHM", "--from", "1993-06-02", "--png", "r.png"});
    EXPECT_EQ(ranged.exitCode, 0) << ranged.err;
    EXPECT_NE(readFileBytes(dir.prefix() + "r.png"), readFileBytes(dir.prefix() + "line.png"));
}

TEST_F(ChartCommand, RefusalsWriteNoPicture) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string errHas;
    };
    const Case cases[] = {
        {{"chart", "pie", "BHM", "--png", "c.png"}, 2, "unknown chart pie"},
        {{"chart", "line", "BHM"}, 2, "name the picture file with --png FILE"},
        {{"chart", "pf", "BHM", "--from", "1993-06-02", "--png", "c.png"},
         2,
         "covers the whole history"},
        {{"chart", "line", "BHM", "--png", "nowhere/c.png"},
         1,
         "the folder nowhere for the picture is not there"},
        {{"chart", "bar", "FCO", "--png", "c.png"}, 1, "There are no prices on file!"},
        {{"chart", "line", "BHM", "--from", "1993-06-04", "--png", "c.png"},
         1,
         "At least two prices are required for a graph..."},
        {{"chart", "line", "NOPE", "--png", "c.png"}, 1, "no stock with the ticker NOPE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errHas);
        const CliRun r = run(c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir.prefix() + "c.png"));
        EXPECT_FALSE(fs::exists(dir.prefix() + "c.png.part"));
    }
}

TEST_F(ChartCommand, APictureThatCannotTakeItsNameIsAFailure) {
    // A folder stands where the picture would go: the bytes are written, the name is not.
    fs::create_directory(dir.prefix() + "pics");
    for (const std::string& png : {dir.prefix() + "pics", dir.prefix() + "pics/"}) {
        SCOPED_TRACE(png);
        const CliRun r = run({"chart", "line", "BHM", "--png", png});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("could not be written"), std::string::npos) << r.err;
        EXPECT_TRUE(fs::is_directory(dir.prefix() + "pics"));
        EXPECT_FALSE(fs::exists(png + ".part"));
    }
}

}  // namespace
}  // namespace vantrel::test
