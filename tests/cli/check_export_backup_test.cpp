// check, export and backup as a user types them: a sound database found sound and a damaged
// one named, --repair; each history written whole, never through a link; and a backup taken
// while another program keeps writing holds a database that check finds sound.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "cli_fixture.h"
#include "db/startup_settings.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

class CheckExportBackup : public CliDatabase {
  protected:
    // Unpacks a tar file with the system's tar into a fresh folder; its path.
    std::string unpack(const std::string& tar, const std::string& into) const {
        fs::create_directories(into);
        const std::string command = "tar -xf '" + tar + "' -C '" + into + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return into;
    }
};

TEST_F(CheckExportBackup, CheckFindsASoundDatabaseSoundAndNamesDamage) {
    CliRun r = run({"check"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Checked 3 file(s), 7 record(s): sound.\n");

    writeFileBytes(priceFile("BHM"), readFileBytes(priceFile("BHM")) + "cut");
    auto days = bhmDays;
    days[0].Low = days[0].High + 1;
    writePrices("FCO", {days[0]});
    r = run({"check"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out,
              "BHM.pce: ends in a record cut short (3 bytes) (check --repair mends it)\n"
              "FCO.pce record 1: the low is above the high\n"
              "Checked 4 file(s), 8 record(s): 2 finding(s), 1 that check --repair mends.\n");
    r = run({"check", "--format", "json"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out,
              "[\n"
              "{\"file\":\"BHM.pce\",\"record\":null,\"problem\":\"ends in a record cut short (3 "
              "bytes)\",\"repairable\":true},\n"
              "{\"file\":\"FCO.pce\",\"record\":1,\"problem\":\"the low is above the "
              "high\",\"repairable\":false}\n"
              "]\n");
    r = run({"check", "--repair"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out,
              "FCO.pce record 1: the low is above the high\n"
              "Mended 1 finding(s).\n"
              "Checked 4 file(s), 8 record(s): 1 finding(s).\n");
    EXPECT_EQ(readFileBytes(priceFile("BHM")).size(), 3 * PriceRecord::Size);
    // What it cannot mend stays as it was.
    EXPECT_EQ(readPrices("FCO")[0].Low, days[0].Low);
}

TEST_F(CheckExportBackup, ExportWritesEachHistoryWholeAndNeverThroughALink) {
    const std::string out = dir.prefix() + "out/";
    fs::create_directory(out);
    CliRun r = run({"export", "BHM", "--format", "csv", "--dir", out});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, out + "BHM.csv: 3 record(s)\n");
    EXPECT_EQ(readFileBytes(out + "BHM.csv"),
              "date,high,low,close,volume\n"
              "1993-06-01,21,19,20,100\n"
              "1993-06-02,22,20,21,100\n"
              "1993-06-04,23.5,21.5,22.5,100\n");
    r = run({"export", "--format", "json", "--dir", out});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, out + "MKTINDEX.json: 0 record(s)\n" + out + "BHM.json: 3 record(s)\n" + out +
                         "FCO.json: 0 record(s)\n");
    EXPECT_EQ(readFileBytes(out + "FCO.json"), "[]\n");
    EXPECT_NE(readFileBytes(out + "BHM.json").find("{\"date\":\"1993-06-04\",\"high\":23.5"),
              std::string::npos);

    writeFileBytes(dir.prefix() + "victim", "keep");
    fs::remove(out + "BHM.csv");
    fs::create_symlink(dir.prefix() + "victim", out + "BHM.csv");
    r = run({"export", "BHM", "--format", "csv", "--dir", out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("is not a plain file"), std::string::npos) << r.err;
    EXPECT_EQ(readFileBytes(dir.prefix() + "victim"), "keep");

    EXPECT_EQ(run({"export", "BHM"}).exitCode, 2);  // the form must be named
    EXPECT_EQ(run({"export", "XYZ", "--format", "csv", "--dir", out}).exitCode, 1);
}

TEST_F(CheckExportBackup, ABackupTakenWhileAnotherProgramWritesAlwaysChecksSound) {
    // A data folder named from the start folder, so that the unpacked copy is a database of
    // its own.
    StartupSettings s;
    s.Country = 27;
    s.DataPath = "data/";
    s.SortOrder = 'N';
    const auto b = s.encode();
    writeFileBytes(dir.prefix() + "startup.dat", std::string(b.begin(), b.end()));
    ASSERT_EQ(dataDir, dir.prefix() + "data/");

    std::atomic<bool> stop{false};
    std::atomic<int> writes{0};
    std::thread writer([&] {
        // Days before the last one on file: each write rewrites the whole price file.
        for (int i = 0; !stop; ++i) {
            const std::string date = "1993-05-" + std::string(i % 2 ? "10" : "11");
            const CliRun w = run({i % 4 < 2 ? "add-price" : "delete-price", "BHM", date, "20"},
                                 {{"VANTREL_LOCK_WAIT", "30"}});
            if (w.exitCode == 0) ++writes;
        }
    });
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE("backup " + std::to_string(n));
        const std::string tar = dir.prefix() + "backup" + std::to_string(n) + ".tar";
        const CliRun r = run({"backup", tar}, {{"VANTREL_LOCK_WAIT", "30"}});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find("Backed up startup.dat and "), std::string::npos) << r.out;
        const std::string copy = unpack(tar, dir.prefix() + "copy" + std::to_string(n));
        EXPECT_TRUE(fs::exists(copy + "/startup.dat"));
        const CliRun checked = RunVantrel({"-C", copy, "check"}, CliOptions{});
        EXPECT_EQ(checked.exitCode, 0) << checked.out << checked.err;
    }
    stop = true;
    writer.join();
    EXPECT_GT(writes.load(), 0);

    // A backup in the data folder it copies, or through a link, is refused.
    EXPECT_EQ(run({"backup", dataDir + "b.tar"}).exitCode, 2);
    writeFileBytes(dir.prefix() + "victim", "keep");
    fs::create_symlink(dir.prefix() + "victim", dir.prefix() + "link.tar");
    EXPECT_EQ(run({"backup", dir.prefix() + "link.tar"}).exitCode, 1);
    EXPECT_EQ(readFileBytes(dir.prefix() + "victim"), "keep");
}

TEST_F(CheckExportBackup, TheBackupHoldsEveryFileAsItIs) {
    writeFileBytes(dataDir + "splits.log", "2027-01-03 BHM 1993-06-02 2:1 1\n");
    const std::string tar = dir.prefix() + "b.tar";
    ASSERT_EQ(run({"backup", tar}).exitCode, 0);
    const std::string copy = unpack(tar, dir.prefix() + "copy");
    // The data folder lies in the start folder: it is unpacked under the same path.
    const std::string relative = fs::path(dataDir).lexically_relative(dir.path()).string();
    for (const char* name : {"stock.idx", "BHM.pce", "splits.log"}) {
        EXPECT_EQ(readFileBytes(copy + "/" + relative + name), readFileBytes(dataDir + name))
            << name;
    }
    EXPECT_EQ(readFileBytes(copy + "/startup.dat"), readFileBytes(dir.prefix() + "startup.dat"));
}

}  // namespace
}  // namespace vantrel::test
