// The real vantshow program: every row of its failure table, the picture-name rule and the
// picture it shows, captured through VANTSHOW_CAPTURE instead of a terminal.
#include <gtest/gtest.h>

#include <filesystem>

#include "pcx_samples.h"
#include "run_program.h"
#include "splash/launch_token.h"
#include "support/temp_dir.h"

namespace vantrel {
namespace {

using test::ProgramOptions;
using test::ProgramRun;

const std::string kProgram = std::string(VANTREL_BUILD_DIR) + "/vantshow";
const std::string kToken = kDefaultLaunchToken;

// A picture of one colour: the header's colour 0 over all-zero planes.
std::string solidPicture(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // The 48 bytes are 16 RGB entries, of which just entry 0 is set. No encoded data follows, so
    // the picture is solid only if the viewer leaves rows it has no data for at index 0;
    // PictureNameRule checks this at the first and last pixel.
    std::vector<std::uint8_t> palette(48, 0);
    palette[0] = r;
    palette[1] = g;
    palette[2] = b;
    return test::PcxFile(80, palette, {});
}

class Vantshow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(kProgram)) GTEST_SKIP() << kProgram << " is not built";
        options.workingDir = dir.path().string();
        // The token and heap settings are removed, not merely left unset, so values in the
        // tester's own shell cannot change a result. A test alters this map before calling run().
        options.environment = {
            {"VANTSHOW_CAPTURE", capturePath()},
            {"VANTSHOW_TOKEN", std::nullopt},
            {"VANTSHOW_HEAP_BYTES", std::nullopt},
        };
    }

    std::string capturePath() const { return dir.prefix() + "shown.ppm"; }

    ProgramRun run(const std::vector<std::string>& arguments) {
        // A run past the time limit is reported here, so the tests themselves check just the exit
        // code and the output.
        ProgramRun r = test::RunProgram(kProgram, arguments, options);
        EXPECT_FALSE(r.timedOut);
        return r;
    }

    // The frames the run showed, in order.
    std::vector<test::RgbPicture> shownFrames() const {
        // The capture is a string of PPM frames one after another. DecodePpm says how many bytes
        // the first one took, those are cut off the front, and the loop goes on until nothing is
        // left.
        std::vector<test::RgbPicture> frames;
        std::string bytes = dir.read("shown.ppm");
        while (!bytes.empty()) {
            std::size_t used = 0;
            auto frame = test::DecodePpm(bytes, &used);
            if (!frame) {
                ADD_FAILURE() << "the capture holds something that is not a frame";
                // Without a decoded frame there is no length to cut off, so going on would read
                // the same bytes forever.
                break;
            }
            frames.push_back(*frame);
            bytes.erase(0, used);
        }
        return frames;
    }

    test::TempDir dir;
    ProgramOptions options;
};

// A wrong or missing token ends at once; with the right token, a terminal that cannot show a
// picture makes the graphics start fail. Both end with 0 and write nothing (the output here is
// a pipe, so not even the hint for people at a terminal).
TEST_F(Vantshow, WithoutAGraphicsTerminalItEndsWith0AndWritesNothing) {
    // With no capture file named, the program has to try the terminal, which is what this test is
    // about.
    options.environment["VANTSHOW_CAPTURE"] = std::nullopt;
    dir.write("TITLE.PCX", solidPicture(255, 0, 0));
    struct Case {
        const char* what;
        std::optional<std::string> term;
        std::vector<std::string> arguments;
    };
    // The test runs the program without a controlling terminal; TERM=dumb says the same.
    const std::vector<Case> cases = {
        {"TERM=dumb", "dumb", {"TITLE", kToken}},
        {"no terminal", "xterm", {"TITLE", kToken}},
        {"picture missing too", "xterm", {"NONE", kToken}},
        {"wrong token", "dumb", {"TITLE", "wrong"}},
        {"no arguments at all", std::nullopt, {}},
    };
    // The row for NONE expects no output, although RefusalsAndFailures gets a "not found" message
    // for that name with the capture on. The graphics start therefore has to fail before the
    // picture is looked for.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        options.environment["TERM"] = c.term;
        ProgramRun r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.output, "");
    }
}

TEST_F(Vantshow, RefusalsAndFailures) {
    dir.write("TITLE.PCX", solidPicture(255, 0, 0));
    // One byte short of the 128-byte PCX header, the longest file that must still count as too
    // short.
    dir.write("SHORT.PCX", std::string(127, '\x0A'));
    std::filesystem::create_directory(dir.path() / "sub");
    std::filesystem::create_directory(dir.path() / "FOLDER.PCX");
    const std::string d = dir.prefix();
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::map<std::string, std::optional<std::string>> environment;
        int exitCode;
        std::string output;
        bool captureCreated;  // graphics were started
    };
    // Rows with the right token and working graphics get as far as the picture, so their capture
    // file exists though it holds no frame. The cut name shows the order of steps: 77 letters and
    // ".PCX" make 81 characters, the cut to 79 leaves ".P", and the folder is put in front
    // afterwards without counting towards the 79. A missing picture ends with 0 despite its
    // message; a short file and a lack of memory have codes of their own.
    const std::vector<Case> cases = {
        {"wrong token", {"TITLE", "Vantrel-Splash-7q4mZ2x"}, {}, 0, "", false},
        {"token missing", {"TITLE"}, {}, 0, "", false},
        {"no arguments", {}, {}, 0, "", false},
        {"built-in token replaced by the setting",
         {"TITLE", kToken},
         {{"VANTSHOW_TOKEN", "shared-secret"}},
         0,
         "",
         false},
        {"graphics cannot start",
         {"TITLE", kToken},
         {{"VANTSHOW_CAPTURE", d + "missing/shown.ppm"}},
         0,
         "",
         false},
        {"picture missing", {"NONE", kToken}, {}, 0, "File " + d + "NONE.PCX not found.\n", true},
        {"full path resolved, case kept",
         {"./sub/../sub/./../none", kToken},
         {},
         0,
         "File " + d + "none.PCX not found.\n",
         true},
        {"name cut to 79 characters",
         {std::string(77, 'N'), kToken},
         {},
         0,
         "File " + d + std::string(77, 'N') + ".P not found.\n",
         true},
        {"file shorter than its header",
         {"SHORT", kToken},
         {},
         100,
         "Disk read error in " + d + "SHORT.PCX.\n",
         true},
        {"a folder where the picture should be",
         {"FOLDER", kToken},
         {},
         0,
         "File " + d + "FOLDER.PCX not found.\n",
         true},
        {"no memory for the read buffer",
         {"TITLE", kToken},
         {{"VANTSHOW_HEAP_BYTES", "65520"}},
         203,
         "Not enough memory to load " + d + "TITLE.PCX.\n",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A capture left by the row before would make the check for captureCreated pass or fail
        // for the wrong run.
        std::filesystem::remove(capturePath());
        // The row's settings are laid over the fixture's and taken back after the run, so that the
        // small heap or a replaced token does not reach later rows.
        ProgramOptions saved = options;
        for (const auto& [k, v] : c.environment) options.environment[k] = v;
        ProgramRun r = run(c.arguments);
        options = saved;
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.output, c.output);
        // This looks at the fixture's usual capture path. The row that sends its capture to a
        // folder that does not exist leaves nothing there, hence its false.
        EXPECT_EQ(dir.exists("shown.ppm"), c.captureCreated);
        EXPECT_TRUE(shownFrames().empty()) << "nothing may be shown";
    }
}

TEST_F(Vantshow, PictureNameRule) {
    struct Case {
        std::string argument;
        std::string opens;
        std::string decoy;
    };
    // A three-letter extension is kept, while a name without one, or with the two letters of
    // "TITLE.GF", gets ".PCX" added. The decoy is the file a wrong reading of the rule would open.
    const std::vector<Case> cases = {
        {"TITLE", "TITLE.PCX", "TITLE"},
        {"TITLE.PIC", "TITLE.PIC", "TITLE.PIC.PCX"},
        {"TITLE.GF", "TITLE.GF.PCX", "TITLE.GF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        // Each row has a folder of its own, so one row's decoy can't serve as another's picture;
        // "TITLE.PCX" and "TITLE" would otherwise still lie there for the rows after.
        test::TempDir files;
        files.write(c.opens, solidPicture(0, 170, 255));
        // The two files differ in colour, so the pixels below tell which was opened. The
        // components are all among 0, 85, 170 and 255, which the six-bit DAC gives back unchanged.
        files.write(c.decoy, solidPicture(255, 85, 0));
        options.workingDir = files.path().string();
        ProgramRun r = run({c.argument, kToken});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.output, "");
        const auto frames = shownFrames();
        // The capture lies in the fixture's folder and is not removed between rows, so finding one
        // frame each time also means that a run replaces an earlier capture and does not add to
        // it.
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].at(0, 0), (gfx::Rgb{0, 170, 255}));
        EXPECT_EQ(frames[0].at(639, 479), (gfx::Rgb{0, 170, 255}));
    }
}

TEST_F(Vantshow, ShowsANetpbmPictureOnceExactly) {
    if (!test::HaveNetpbm()) GTEST_SKIP() << "netpbm (ppmtopcx, pcxtoppm) is not installed";
    const test::RgbPicture picture = test::SamplePicture(640, 480, 3);
    const std::string pcx = test::MakePcxWithNetpbm(dir, "SPLASH.PCX", picture);
    ASSERT_FALSE(pcx.empty());
    // The expected pixels come from netpbm's reading of the same PCX file, not from the picture it
    // was made from, so a change made by the conversion itself is not blamed on the viewer.
    const auto netpbm = test::DecodeWithNetpbm(pcx);
    ASSERT_TRUE(netpbm.has_value());

    ProgramRun r = run({"SPLASH", kToken});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, "");
    const auto frames = shownFrames();
    ASSERT_EQ(frames.size(), 1u);  // one show, after the whole picture and its colours are in
    EXPECT_EQ(frames[0].width, 640);
    EXPECT_EQ(frames[0].height, 480);
    EXPECT_TRUE(frames[0].pixels == netpbm->pixels);
}

}  // namespace
}  // namespace vantrel
