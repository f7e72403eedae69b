// Batch mode end to end through the real executable, in a scratch folder with the user's
// settings folders inside it, so that nothing of the machine's own settings takes part.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "core/attributes/rapportdefinities.h"
#include "core/calc/loadflow.h"
#include "core/editing/werkwaarden.h"
#include "core/model/calccontrol.h"
#include "core/exchange/rapporttestnet.h"
#include "core/fileformat/gegevensverlies.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/aanmaken.h"
#include "core/model/netwerkkopie.h"
#include "core/model/vrijgeven.h"
#include "core/model/options.h"
#include "core/windows/main/batch.h"
#include "core/windows/main/batchresultaat.h"
#include "core/windows/main/batchrapport.h"
#include "core/model/omschrijving.h"
#include "core/typelib/meldingen.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "eigenmap.h"
#include "proces.h"
#include "toegang.h"
#include "testpaths.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;

class BatchModeTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static void Write(const std::string& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
  }
  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // A transformer station feeding one low-voltage cable with a load.
  void SaveNetwork(const std::string& file) {
    lf_test::TLFNet n;
    TKabel* cable = rapport_test::BuildStationNetwork(n, "Kast 1", "Kabel 1", 150);
    n.Load(cable->SecKnoop, TBelastingGedragSoort{}, 0.01, 0.002, 0.01, 0.002, 0.01, 0.002);
    TStringList messages;
    ASSERT_TRUE(SaveNetworkFile(*n.net, file, 0, false, &messages)) << messages.Text();
  }

  // Runs the program in the scratch folder; the exit status, standard error in err. before, when
  // given, is a shell command that sets up the program's surroundings.
  int Run(const std::string& argument, std::string& err, const std::string& before = "true") {
    const std::string program = std::string(testpaths::BinaryDir()) + "/src/app/wexa";
    const std::string d = dir_.string();
    const std::string command = "cd '" + d + "' && " + before + " && env HOME='" + d + "' XDG_CONFIG_HOME='" + d +
                                "/config' XDG_DATA_HOME='" + d + "/data' '" + program + "' '" + argument + "' >'" + d +
                                "/out.txt' 2>'" + d + "/err.txt'";
    const int status = std::system(command.c_str());
    err = Read(Path("err.txt"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // What an earlier run wrote, as every build writes it: the messages of a network that was not
  // there (a result is written only over a result of the program's own).
  static std::string EarlierResult() { return "Fout bij openen oud.wnf.\r\nHet netwerk bestaat niet.\r\n"; }

  // A run that took the user's document doc.txt under the result's name for none of its own:
  // status 1 with the reason, and the document as it was.
  void ExpectDocumentKept(int status, const std::string& err, const std::string& content) const {
    EXPECT_EQ(status, BatchStopped) << err;
    EXPECT_NE(err.find("Result file doc.txt is there and is no result of this program; nothing written."),
              std::string::npos)
        << err;
    EXPECT_TRUE(Read(Path("doc.txt")) == content) << "replaced";
  }

  const test::TEigenMap map_{"batch"};
  const fs::path dir_ = map_.Path();
};

TEST_F(BatchModeTest, AGoodControlFileWritesTheReportOfTheLoadFlow) {
  SaveNetwork(Path("net.wnf"));
  Write(Path("run.ctl"), "[FILES]\r\nnetwork=net.wnf\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=lf and more\r\n");
  std::string err;
  ASSERT_EQ(Run("run.ctl", err), BatchReportWritten) << err;
  const std::string report = Read(Path("uit.txt"));
  EXPECT_NE(report.find("Rapport     : Wexa\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("Netwerk     : net.wnf\r\n"), std::string::npos);
  EXPECT_NE(report.find("Berekening  : loadflow\r\n"), std::string::npos);
  for (const char* table : {"KNOOPPUNTEN\r\n", "KABELS\r\n", "TRANSFORMATOREN\r\n", "NETVOEDINGEN\r\n", "BELASTINGEN\r\n"})
    EXPECT_NE(report.find(table), std::string::npos) << table;
  EXPECT_NE(report.find("LS-rail"), std::string::npos);
  EXPECT_TRUE(fs::exists(Path("config"))) << "the user's settings live in the folders the environment names";
}

TEST_F(BatchModeTest, AReportNameThatMatchesNoDefinitionGivesTheDefaultReport) {
  SaveNetwork(Path("net.wnf"));
  // No "result": the network file's name with ".txt".
  Write(Path("run.CTL"), "[files]\r\nNetwork=net.wnf\r\n[options]\r\nCalculation=LF\r\nReport=wexa\r\n");
  std::string err;
  ASSERT_EQ(Run("run.CTL", err), BatchReportWritten) << err;
  EXPECT_NE(Read(Path("net.txt")).find("Rapport     : Wexa\r\n"), std::string::npos);
}

TEST_F(BatchModeTest, AReportNamedInTheControlFileComesFromTheBundledDefinitions) {
  SaveNetwork(Path("net.wnf"));
  Write(Path("run.ctl"),
        "[FILES]\r\nnetwork=net.wnf\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\nreport=Spanningen en stromen\r\n");
  std::string err;
  ASSERT_EQ(Run("run.ctl", err), BatchReportWritten) << err;
  const std::string report = Read(Path("uit.txt"));
  EXPECT_NE(report.find("Rapport     : Spanningen en stromen\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("KNOOPPUNTEN\r\n"), std::string::npos);
  EXPECT_NE(report.find("Kast 1"), std::string::npos);
  EXPECT_EQ(report.find("NETVOEDINGEN"), std::string::npos);  // the definition lists no sources
}

struct StopCase {
  const char* Name;
  const char* Control;  // nullptr: no control file at all
  bool NetworkThere;
  const char* Message;
};

TEST_F(BatchModeTest, EveryStopBeforeTheNetworkIsOpenedTellsWhyAndWritesNothing) {
  const StopCase cases[] = {
      {"no control file", nullptr, true, "Control file doesn't exist."},
      {"no network named", "[FILES]\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n", true,
       "Network file not entered."},
      {"missing network", "[FILES]\r\nnetwork=weg.wnf\r\nresult=uit.txt\r\n", false, "Network file weg.wnf doesn't exist."},
      {"unwritable result", "[FILES]\r\nnetwork=net.wnf\r\nresult=geen/map/uit.txt\r\n", true,
       "Result file geen/map/uit.txt not openable: No such file or directory."},
      {"result is the options file", "[FILES]\r\nnetwork=net.wnf\r\nresult=config/wexa/Wexa.ini\r\n", true,
       "is the options file"},
      {"result is a definitions file", "[FILES]\r\nnetwork=net.wnf\r\nresult=config/wexa/WexaReports.ini\r\n", true,
       "is not a text result file"},
      {"result is the password key", "[FILES]\r\nnetwork=net.wnf\r\nresult=config/wexa/wexa-password.key\r\n", true,
       "is not a text result file"},
      {"result may not be written", "[FILES]\r\nnetwork=net.wnf\r\nresult=alleen-lezen.txt\r\n", true,
       "Result file alleen-lezen.txt not openable: protected against overwriting."},
      {"result is the network", "[FILES]\r\nnetwork=net.wnf\r\nresult=./net.wnf\r\n", true, "is the network file"},
      {"result is a network file", "[FILES]\r\nnetwork=net.wnf\r\nresult=other.dat\r\n", true,
       "is not a text result file"},
      {"result is a net-location file", "[FILES]\r\nnetwork=net.wnf\r\nresult=stations.nlf\r\n", true,
       "is not a text result file"},
      {"result is the control file", "[FILES]\r\nnetwork=net.wnf\r\nresult=run.ctl\r\n", true, "is the control file"},
  };
  SaveNetwork(Path("net.wnf"));
  fs::copy_file(Path("net.wnf"), Path("other.dat"));
  const std::string network = Read(Path("net.wnf"));
  // The options file the program reads at start, and a report the user keeps read-only.
  fs::create_directories(Path("config/wexa"));
  const std::string options = "[Editor]\r\nNFprotection=1\r\n";
  Write(Path("config/wexa/Wexa.ini"), options);
  Write(Path("config/wexa/wexa-password.key"), "key");
  Write(Path("alleen-lezen.txt"), EarlierResult());
  fs::permissions(Path("alleen-lezen.txt"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  for (const StopCase& c : cases) {
    fs::remove(Path("run.ctl"));
    fs::remove(Path("uit.txt"));
    if (c.Control != nullptr) Write(Path("run.ctl"), c.Control);
    std::string err;
    EXPECT_EQ(Run("run.ctl", err), BatchStopped) << c.Name;
    EXPECT_NE(err.find(c.Message), std::string::npos) << c.Name << ": " << err;
    EXPECT_FALSE(fs::exists(Path("uit.txt"))) << c.Name;
    EXPECT_EQ(Read(Path("net.wnf")), network) << c.Name;
    EXPECT_EQ(Read(Path("other.dat")), network) << c.Name;
    EXPECT_EQ(Read(Path("config/wexa/Wexa.ini")), options) << c.Name;
    EXPECT_EQ(Read(Path("config/wexa/wexa-password.key")), "key") << c.Name;
    EXPECT_EQ(Read(Path("alleen-lezen.txt")), EarlierResult()) << c.Name;
    EXPECT_FALSE(fs::exists(Path("config/wexa/WexaReports.ini"))) << c.Name;
  }
}

// A received control file that names files of the user's own as its result: a settings file
// through a link, the shell's start file, a file in a hidden folder, directly or through a link.
// Each is refused with status 1 and the reason on standard error; every file stays as it was.
TEST_F(BatchModeTest, AResultThatIsASettingsFileThroughALinkOrAHiddenFileIsRefused) {
  SaveNetwork(Path("net.wnf"));
  fs::create_directories(Path("config/wexa"));
  fs::create_directories(Path(".verborgen"));
  Write(Path("config/wexa/WexaReports.ini"), "[Rapporten]\r\n");
  Write(Path(".bashrc"), "mijn bashrc\n");
  fs::create_symlink("config/wexa/WexaReports.ini", Path("out-link.txt"));
  fs::create_symlink(".bashrc", Path("bash-link.txt"));
  fs::create_symlink(".verborgen", Path("map-link"));
  const std::pair<std::string, const char*> cases[] = {
      {"out-link.txt", "is not a text result file"},
      {Path(".bashrc"), "is a hidden file or lies in a hidden folder (.bashrc)"},
      {"~/.bashrc", "is a hidden file or lies in a hidden folder (.bashrc)"},
      {".verborgen/x.txt", "is a hidden file or lies in a hidden folder (.verborgen)"},
      {"bash-link.txt", "is a hidden file or lies in a hidden folder (.bashrc)"},
      {"map-link/x.txt", "is a hidden file or lies in a hidden folder (.verborgen)"},
  };
  for (const auto& [result, why] : cases) {
    Write(Path("run.ctl"), "[FILES]\r\nnetwork=net.wnf\r\nresult=" + result + "\r\n[OPTIONS]\r\ncalculation=LF\r\n");
    std::string err;
    EXPECT_EQ(Run("run.ctl", err), BatchStopped) << result << ": " << err;
    EXPECT_NE(err.find("Result file " + result + " " + why + "; nothing written."), std::string::npos) << err;
    EXPECT_EQ(Read(Path("config/wexa/WexaReports.ini")), "[Rapporten]\r\n") << result;
    EXPECT_EQ(Read(Path(".bashrc")), "mijn bashrc\n") << result;
    EXPECT_TRUE(fs::is_empty(Path(".verborgen"))) << result;
    EXPECT_FALSE(fs::exists(Path("~"))) << result;
  }
}

// A report that the disk cannot take (here a bound on the size of a file, as a full disk would)
// is not written: status 5, the cause named, and the result file left empty as the run began it.
TEST_F(BatchModeTest, AReportTheDiskCannotTakeNamesTheCause) {
  SaveNetwork(Path("net.wnf"));
  Write(Path("run.ctl"), "[FILES]\r\nnetwork=net.wnf\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
  std::string err;
  // Files of at most 1 kB, and a write past that fails instead of ending the program.
  EXPECT_EQ(Run("run.ctl", err, "trap '' XFSZ && ulimit -f 2"), BatchReportNotWritten) << err;
  EXPECT_NE(err.find("Result file uit.txt not writable: File too large."),
            std::string::npos)
      << err;
  EXPECT_EQ(Read(Path("uit.txt")), "");
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().filename().string().rfind(".uit.txt", 0), std::string::npos) << e.path();
}

// Editors of this desktop write UTF-8: a control file that is valid UTF-8 names its network in
// UTF-8; one in the code page of the settings files still does.
TEST_F(BatchModeTest, AControlFileInUtf8OrInTheCodePageNamesItsNetwork) {
  SaveNetwork(Path("caf\xC3\xA9.wnf"));
  for (const std::string network : {"caf\xC3\xA9.wnf", "caf\xE9.wnf"}) {
    Write(Path("run.ctl"), "[FILES]\r\nnetwork=" + network + "\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
    std::string err;
    EXPECT_EQ(Run("run.ctl", err), BatchReportWritten) << err;
    EXPECT_NE(Read(Path("uit.txt")).find("Rapport     : Wexa\r\n"), std::string::npos);
  }
}

// Result paths that cannot be resolved: refused with status 5 before anything is written,
// every link left as it was. The first is the control file of the damaged-file fixtures.
TEST_F(BatchModeTest, AResultPathThatCannotBeResolvedIsRefusedBeforeAnythingIsWritten) {
  SaveNetwork(Path("net.wnf"));
  const std::string network = Read(Path("net.wnf"));
  fs::create_symlink("loop2", Path("loop1"));
  fs::create_symlink("loop1", Path("loop2"));
  fs::create_symlink("weg.txt", Path("dangling.txt"));
  fs::create_symlink("geen-map", Path("danglingdir"));
  const std::string fixture = Read(std::string(testpaths::FixturesDir()) + "/hostile/batch-1.ctl");
  ASSERT_NE(fixture.find("result=loop1"), std::string::npos);
  const std::pair<const char*, std::string> cases[] = {
      {"a link loop", fixture},
      {"a link to nothing", "[FILES]\r\nnetwork=net.wnf\r\nresult=dangling.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n"},
      {"a path through a file", "[FILES]\r\nnetwork=net.wnf\r\nresult=net.wnf/uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n"},
      {"a folder link to nothing",
       "[FILES]\r\nnetwork=net.wnf\r\nresult=danglingdir/uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n"},
      {"a folder loop", "[FILES]\r\nnetwork=net.wnf\r\nresult=loop1/uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n"},
  };
  for (const auto& [what, control] : cases) {
    Write(Path("run.ctl"), control);
    std::string err;
    EXPECT_EQ(Run("run.ctl", err), BatchReportNotWritten) << what << ": " << err;
    EXPECT_NE(err.find("cannot be resolved"), std::string::npos) << what << ": " << err;
    EXPECT_NE(err.find("nothing written"), std::string::npos) << what << ": " << err;
    for (const char* link : {"loop1", "loop2", "dangling.txt", "danglingdir"})
      EXPECT_TRUE(fs::is_symlink(Path(link))) << what << ": " << link;
    EXPECT_FALSE(fs::exists(Path("weg.txt"))) << what;
    EXPECT_EQ(Read(Path("net.wnf")), network) << what;
  }
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"config", "dangling.txt", "danglingdir", "data", "err.txt", "loop1", "loop2",
                                             "net.wnf", "out.txt", "run.ctl"}));
}

TEST_F(BatchModeTest, ALargeNetworkFileIsNeverTakenForAResultFile) {
  SaveNetwork(Path("net.wnf"));
  // Only its first line shows what it is, however large the file.
  Write(Path("groot.dat"), "W7.15\r\nNETWORK\r\n");
  fs::resize_file(Path("groot.dat"), std::uintmax_t(100) << 20);
  Write(Path("run.ctl"), "[FILES]\r\nnetwork=net.wnf\r\nresult=groot.dat\r\n[OPTIONS]\r\ncalculation=LF\r\n");
  std::string err;
  EXPECT_EQ(Run("run.ctl", err), BatchStopped) << err;
  EXPECT_NE(err.find("is not a text result file"), std::string::npos) << err;
  EXPECT_EQ(fs::file_size(Path("groot.dat")), std::uintmax_t(100) << 20);
}

TEST_F(BatchModeTest, AResultPathThatIsALinkWritesTheFileItLeadsTo) {
  SaveNetwork(Path("net.wnf"));
  Write(Path("echt.txt"), EarlierResult());
  fs::create_symlink("echt.txt", Path("uit.txt"));
  Write(Path("run.ctl"), "[FILES]\r\nnetwork=net.wnf\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
  std::string err;
  ASSERT_EQ(Run("run.ctl", err), BatchReportWritten) << err;
  EXPECT_TRUE(fs::is_symlink(Path("uit.txt")));
  EXPECT_NE(Read(Path("echt.txt")).find("Rapport     : Wexa\r\n"), std::string::npos);
}

TEST_F(BatchModeTest, ReaderMessagesAreWrittenAndNothingIsCalculated) {
  SaveNetwork(Path("net.wnf"));
  Write(Path("kapot.wnf"), "W7.15\r\nNETWORK\r\n[NODES]\r\nthis is not a node line\r\n");
  Write(Path("run.ctl"), "[FILES]\r\nnetwork=kapot.wnf\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
  std::string err;
  EXPECT_EQ(Run("run.ctl", err), BatchNetworkNotLoaded) << err;
  const std::string result = Read(Path("uit.txt"));
  EXPECT_FALSE(result.empty());
  EXPECT_EQ(result.find("Rapport"), std::string::npos);
}

// A clean read that read a text otherwise than the file holds it (an apostrophe in an unquoted
// name, which a save gives back as "_") calculates, and says it on standard error, as the window
// says it when it opens the network.
TEST_F(BatchModeTest, WhatACleanReadReadOtherwiseIsSaid) {
  SaveNetwork(Path("net.wnf"));
  std::string text = Read(Path("net.wnf"));
  const std::size_t at = text.find("'Kast 1'");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 8, "Kast'1");
  Write(Path("net.wnf"), text);
  Write(Path("run.ctl"), "[FILES]\r\nnetwork=net.wnf\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
  std::string err;
  EXPECT_EQ(Run("run.ctl", err), BatchReportWritten) << err;
  EXPECT_NE(err.find("Network file warning: "), std::string::npos) << err;
  EXPECT_NE(err.find("\"Kast'1\" bevat quote(s); gelezen als \"Kast_1\"."), std::string::npos) << err;
  EXPECT_NE(Read(Path("uit.txt")).find("Kast_1"), std::string::npos);
}

// The network's file name reaches the report's heading by no dialog of the network's: a
// character of it the code page lacks is written as "?" and said with its line.
TEST_F(BatchModeTest, ANetworkFileNameTheReportCannotHoldIsSaid) {
  SaveNetwork(Path("\xC5\x81\xC3\xB3" "d\xC5\xBA-net.wnf"));  // Łódź-net.wnf
  Write(Path("run.ctl"), "\xEF\xBB\xBF[FILES]\r\nnetwork=\xC5\x81\xC3\xB3" "d\xC5\xBA-net.wnf\r\nresult=uit.txt\r\n"
                         "[OPTIONS]\r\ncalculation=LF\r\n");
  std::string err;
  EXPECT_EQ(Run("run.ctl", err), BatchReportWritten) << err;
  EXPECT_NE(err.find("uit.txt kan deze tekens niet bewaren; het bevat ze als vraagteken: regel 4 \"\xC5\x81\" (U+0141), "
                     "\"\xC5\xBA\" (U+017A)."),
            std::string::npos)
      << err;
  EXPECT_NE(Read(Path("uit.txt")).find("?\xF3" "d?-net.wnf"), std::string::npos);
}

// A calculation leaves out what the drawing has no place for: a network holding such objects
// is not calculated as a smaller one, whatever the calculation asked.
TEST_F(BatchModeTest, UnplacedObjectsAreSaidAndNothingIsCalculated) {
  fs::copy_file(fs::path(testpaths::FixturesDir()) / "hostile" / "network-node-on-sheet-0.wnf", Path("net.wnf"));
  for (const char* calculation : {"LF", "NONE"}) {
    Write(Path("run.ctl"), std::string("[FILES]\r\nnetwork=net.wnf\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=") +
                               calculation + "\r\n");
    std::string err;
    EXPECT_EQ(Run("run.ctl", err), BatchNetworkNotLoaded) << calculation << err;
    const std::string result = Read(Path("uit.txt"));
    EXPECT_EQ(result.rfind("net.wnf bevat 8 ongeplaatste objecten.\r\n", 0), 0u) << result;
    EXPECT_EQ(result.find("Rapport"), std::string::npos) << calculation;
  }
}

TEST_F(BatchModeTest, ACalculationOtherThanLFLeavesAnEmptyResultFile) {
  SaveNetwork(Path("net.wnf"));
  for (const char* calculation : {"KRT", "LF9", ""}) {
    Write(Path("uit.txt"), EarlierResult());
    Write(Path("run.ctl"), std::string("[FILES]\r\nnetwork=net.wnf\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=") +
                               calculation + "\r\n");
    std::string err;
    EXPECT_EQ(Run("run.ctl", err), BatchNotCalculated) << calculation;
    EXPECT_TRUE(fs::exists(Path("uit.txt")));
    EXPECT_EQ(Read(Path("uit.txt")), "") << calculation;
  }
}

// The reader repairs every network data that would make the load flow fail, so the failure
// comes from a calculation that fails as the load flow does.
bool FailingLoadFlow(TNetwerk&, TStringList& errors, TStringList& warnings) {
  errors.Add("! Loadflow: Fout 1");
  errors.Add("second line");
  warnings.Add("a warning that is not written");
  return false;
}

TEST_F(BatchModeTest, AFailingLoadFlowWritesItsErrorsAndNoReport) {
  SaveNetwork(Path("net.wnf"));
  Write(Path("run.ctl"), "[FILES]\r\nnetwork=" + Path("net.wnf") + "\r\nresult=" + Path("uit.txt") +
                             "\r\n[OPTIONS]\r\ncalculation=LF\r\n");
  InitializeCalcRunSettings();
  CreateProgramOptions();
  TStringList messages;
  EXPECT_EQ(RunBatchWith(Path("run.ctl"), messages, &FailingLoadFlow), BatchLoadFlowFailed) << messages.Text();
  EXPECT_EQ(Read(Path("uit.txt")), "! Loadflow: Fout 1\r\nsecond line\r\n");
  FreeProgramOptions();
  ReleaseCalcRunSettings();
  ReleaseBatchTexts();
}

// What only a run that reads a network needs comes just before the network is read: never for
// a run that stops on its control file, once and before the calculation for one that goes on.
int PreparedRuns = 0;
bool PreparedBeforeCalculation = false;
void CountPreparation() { ++PreparedRuns; }
bool NoteWhetherPrepared(TNetwerk&, TStringList&, TStringList&) {
  PreparedBeforeCalculation = PreparedRuns == 1;
  return true;
}

TEST_F(BatchModeTest, TheTypeLibraryHookRunsOnlyForARunThatReadsItsNetwork) {
  SaveNetwork(Path("net.wnf"));
  InitializeCalcRunSettings();
  CreateProgramOptions();
  PreparedRuns = 0;
  TStringList messages;
  EXPECT_EQ(RunBatchWith(Path("missing.ctl"), messages, &NoteWhetherPrepared, &CountPreparation), BatchStopped);
  Write(Path("run.ctl"), "[FILES]\r\nresult=" + Path("uit.txt") + "\r\n");
  EXPECT_EQ(RunBatchWith(Path("run.ctl"), messages, &NoteWhetherPrepared, &CountPreparation), BatchStopped);
  EXPECT_EQ(PreparedRuns, 0) << messages.Text();
  Write(Path("run.ctl"), "[FILES]\r\nnetwork=" + Path("net.wnf") + "\r\nresult=" + Path("uit.txt") +
                             "\r\n[OPTIONS]\r\ncalculation=LF\r\n");
  RunBatchWith(Path("run.ctl"), messages, &NoteWhetherPrepared, &CountPreparation);
  EXPECT_EQ(PreparedRuns, 1);
  EXPECT_TRUE(PreparedBeforeCalculation);
  FreeProgramOptions();
  ReleaseCalcRunSettings();
  ReleaseBatchTexts();
}

// 70 kW on each phase at the end of 500 m of cable: a constant-power load the load flow cannot
// settle in five passes.
TEST_F(BatchModeTest, ALoadFlowThatDoesNotConvergeSaysSoInTheReportOnStandardErrorAndInTheStatus) {
  {
    lf_test::TLFNet n;
    TKabel* cable = rapport_test::BuildStationNetwork(n, "Kast 1", "Kabel 1", 500);
    n.Load(cable->SecKnoop, bgS, 0.07, 0.021, 0.07, 0.021, 0.07, 0.021);
    TStringList messages;
    ASSERT_TRUE(SaveNetworkFile(*n.net, Path("net.wnf"), 0, false, &messages)) << messages.Text();
  }
  Write(Path("run.ctl"), "[FILES]\r\nnetwork=net.wnf\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
  std::string err;
  ASSERT_EQ(Run("run.ctl", err), BatchReportWithWarnings) << err;
  EXPECT_NE(err.find("Load flow warning: ! Loadflow: niet geconvergeerd; laatste spanningswijziging (V):"),
            std::string::npos)
      << err;
  // The warning stands after the load flow's information, before the tables, which follow as ever.
  const std::string report = Read(Path("uit.txt"));
  const std::size_t info = report.find("Berekening  : loadflow\r\n");
  const std::size_t warning = report.find("\r\n\r\n! Loadflow: niet geconvergeerd; laatste spanningswijziging (V):");
  const std::size_t nodes = report.find("KNOOPPUNTEN\r\n");
  ASSERT_NE(info, std::string::npos) << report;
  ASSERT_NE(warning, std::string::npos) << report;
  ASSERT_NE(nodes, std::string::npos) << report;
  EXPECT_LT(info, warning);
  EXPECT_LT(warning, nodes);
  EXPECT_NE(report.find("Kast 1"), std::string::npos);
}

// The report without the lines that name the file and the moment of the run.
std::string ReportBody(const std::string& report) {
  std::string body;
  std::size_t start = 0;
  while (start < report.size()) {
    std::size_t end = report.find('\n', start);
    end = end == std::string::npos ? report.size() : end + 1;
    const std::string line = report.substr(start, end - start);
    if (line.rfind("Netwerk     :", 0) != 0 && line.rfind("Datum       :", 0) != 0 &&
        line.rfind("Tijd        :", 0) != 0)
      body += line;
    start = end;
  }
  return body;
}

TEST_F(BatchModeTest, TheExampleSavedInAnOlderVersionWritesTheSameReport) {
  InitializeModelGlobals();
  TNetwerk* net = CreateNetwork();
  TStringList messages;
  ASSERT_EQ(OpenNetworkFile(*net, std::string(testpaths::SourceDir()) + "/examples/lv-example.wnf", messages),
            OpenNetworkFileRead)
      << messages.Text();
  std::vector<std::string> reports;
  std::vector<std::string> losses;
  for (const int32_t code : {0, -1, -4}) {
    const std::string name = "net" + std::to_string(15 + code);
    // What the older files lose of the example (the cable types' own values, which the
    // library gives back, and the last digits of the source's power) shows in no figure of
    // the report.
    TStringList lost;
    ListDataLostInOldFormat(*net, code, lost);
    losses.push_back(lost.Text());
    ASSERT_TRUE(SaveNetworkFile(*net, Path(name + ".wnf"), code, true, &messages)) << messages.Text();
    Write(Path(name + ".ctl"), "[FILES]\r\nnetwork=" + name + ".wnf\r\nresult=" + name +
                                   ".txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
    std::string err;
    ASSERT_EQ(Run(name + ".ctl", err), BatchReportWritten) << name << err;
    reports.push_back(ReportBody(Read(Path(name + ".txt"))));
  }
  ClearNetwork(*net);
  FreeNetwork(net);
  EXPECT_NE(reports[0].find("KNOOPPUNTEN"), std::string::npos);
  EXPECT_EQ(reports[1], reports[0]) << "W7.14 loses:\n" << losses[1];
  EXPECT_EQ(reports[2], reports[0]) << "W7.11 loses:\n" << losses[2];
}

// A W7.0 file written by hand from that version's layouts, its coil given by rated power,
// short-circuit voltage and losses and its source by its short-circuit current, writes the
// report of its twin: the same network built here with the values those convert to
// (R 0.25, X 2.9896, Inom 115; Sk2nom = sqrt(3) 10 kV 10 kA), saved as W7.15.
TEST_F(BatchModeTest, AW7_0FileWritesTheReportOfItsW7_15Twin) {
  InitializeModelGlobals();
  const std::string node = " 1 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
  const std::string w70 =
      "W7.0\r\nNETWORK\r\n\r\n[SHEET]\r\n#1 1 'Blad 1' $00FFFFFF 0 0 0 0 0 0 0 0 0 0\r\n[]\r\n\r\n[NODE]\r\n"
      "#1 1 0 'MS-rail' '' '' 10" + node + "#9 1 20 0 2 $00000000 1 1 0 10 0 0 0 0 0 0\r\n"
      "#1 2 0 'MS-veld' '' '' 10" + node + "#9 1 40 0 2 $00000000 1 1 0 10 0 0 0 0 0 0\r\n"
      "#1 3 0 'LS-rail' '' '' 0,4" + node + "#9 1 60 0 2 $00000000 1 1 0 10 0 0 0 0 0 0\r\n[]\r\n\r\n"
      "[TRANSFORMER]\r\n#1 1 0 2 3 'T1' 1 1 1 1 1 1 1 1 1 1 'test 400 kVA Dyn5' 5 0 0 0 0 0\r\n"
      "#2 '' 0,4 10 0,4 4 4,6 0,61 0,2 0 0 20 D YN 5 1 0,25 1 5 9\r\n"
      "#9 1 $00000000 1 1 0 10 0 0 0 0 0 0 0 0 0 0 0 # 40 0 ## 60 0\r\n[]\r\n\r\n"
      "[COIL]\r\n#1 1 0 1 2 'L1' 1 1 1 1 1 1 1 1 1 1 ''\r\n#2 '' 2 10 6 10 0 0 0 0 0\r\n"
      "#9 1 $00000000 1 1 0 10 0 0 0 0 0 0 0 0 0 0 0 # 20 0 ## 40 0\r\n[]\r\n\r\n"
      "[SOURCE]\r\n#1 1 1 0 'Net' 1 1 1 1 10 10 10 10 0\r\n#9 1 20 0 $00000000 1 1 0 10 0 0 0 0\r\n[]\r\n\r\n"
      "[LOAD]\r\n#1 3 1 0 'Last' 1 1 1 1 0,01 0,002 0,01 0,002 0,01 0,002 0 0 0 0 0 0 0 0 0 '' 0\r\n"
      "#9 1 60 0 $00000000 1 1 0 10 0 0 0 0\r\n[]\r\n";
  Write(Path("net70.wnf"), w70);
  {
    lf_test::TLFNet n;
    TKnooppunt* mv = n.Node(10.0);
    TKnooppunt* field = n.Node(10.0);
    TKnooppunt* lv = n.Node(0.4);
    for (auto [node, name] : {std::pair{mv, "MS-rail"}, {field, "MS-veld"}, {lv, "LS-rail"}}) {
      node->Naam = name;
      node->Aardingsconfiguratie = "?";
    }
    TNetvoeding* source = n.Source(mv, 10.0);
    source->Naam = "Net";
    source->Sk2nom = std::sqrt(3.0) * 10 * 10;
    TSmoorSpoel* coil = n.Add(CreateChokeCoil(n.net, mv, field));
    coil->Naam = "L1";
    coil->SmoorSpoelType->Unom = 10;
    coil->SmoorSpoelType->Inom = 115;
    coil->SmoorSpoelType->R = 0.25;
    coil->SmoorSpoelType->X = 2.9896;
    TTrafo* transformer = n.Transformer(field, lv);
    transformer->Naam = "T1";
    transformer->TrafoType->Ik2s = 20;
    n.Load(lv, TBelastingGedragSoort{}, 0.01, 0.002, 0.01, 0.002, 0.01, 0.002)->Naam = "Last";
    TStringList messages;
    ASSERT_TRUE(SaveNetworkFile(*n.net, Path("net15.wnf"), 0, false, &messages)) << messages.Text();
  }
  std::vector<std::string> reports;
  for (const std::string name : {"net70", "net15"}) {
    Write(Path(name + ".ctl"),
          "[FILES]\r\nnetwork=" + name + ".wnf\r\nresult=" + name + ".txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
    std::string err;
    ASSERT_EQ(Run(name + ".ctl", err), BatchReportWritten) << name << err;
    reports.push_back(ReportBody(Read(Path(name + ".txt"))));
  }
  EXPECT_NE(reports[0].find("KNOOPPUNTEN"), std::string::npos);
  EXPECT_EQ(reports[0], reports[1]);
}

// A control file received in ~/Downloads, run there, names files of the user's own as its
// result: one beside the downloads, one by its full name, and a program in ~/bin. Each is
// refused with status 1 and the reason, and stays as it was; a result beside the control file
// is written, and so is the next run's over the result the program wrote.
TEST_F(BatchModeTest, AReceivedControlFileWritesOnlyANewResultOrOneOfTheProgramsOwn) {
  for (const char* folder : {"Downloads", "Documents", "bin"}) fs::create_directories(Path(folder));
  SaveNetwork(Path("Downloads/net.wnf"));
  Write(Path("Documents/data.csv"), "meting;1\r\n");
  Write(Path("Documents/thesis.odt"), "PK mijn scriptie");
  Write(Path("bin/tool"), "#!/bin/sh\n");
  const struct {
    std::string Result;
    const char* Why;  // nullptr: written
  } cases[] = {
      {"../Documents/data.csv", "is there and is no result of this program"},
      {Path("Documents/thesis.odt"), "is there and is no result of this program"},
      {"../bin/tool", "would lie in a folder programs are taken from"},
      {"../bin/nieuw.txt", "would lie in a folder programs are taken from"},
      {"uit.txt", nullptr},
      {"uit.txt", nullptr},  // again, over its own result
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Result);
    Write(Path("Downloads/run.ctl"), "[FILES]\r\nnetwork=net.wnf\r\nresult=" + c.Result + "\r\n[OPTIONS]\r\ncalculation=LF\r\n");
    std::string err;
    const int status = Run("run.ctl", err, "cd Downloads");
    if (c.Why == nullptr) {
      EXPECT_EQ(status, BatchReportWritten) << err;
      EXPECT_NE(Read(Path("Downloads/uit.txt")).find("Rapport     : Wexa\r\n"), std::string::npos);
      continue;
    }
    EXPECT_EQ(status, BatchStopped) << err;
    EXPECT_NE(err.find("Result file " + c.Result + " " + c.Why), std::string::npos) << err;
    EXPECT_NE(err.find("nothing written."), std::string::npos) << err;
    EXPECT_EQ(Read(Path("Documents/data.csv")), "meting;1\r\n");
    EXPECT_EQ(Read(Path("Documents/thesis.odt")), "PK mijn scriptie");
    EXPECT_EQ(Read(Path("bin/tool")), "#!/bin/sh\n");
    EXPECT_FALSE(fs::exists(Path("bin/nieuw.txt")));
  }
}

// A control file may name any file as its result: a file there is replaced only when it is,
// whole, a result a run of the program wrote, by any build. A report with notes below its
// heading or at its end, a report's heading over lines of the user's own, messages with a line
// added, a letter, one with the mark that earlier builds put on their results (which archives
// and copies carry along): each stays as it was, with status 1 and the reason. The report, the
// messages of a damaged network and of one that was not there, and an empty result are replaced.
TEST_F(BatchModeTest, AResultIsReplacedOnlyWhenItIsWholeOneTheProgramWrote) {
  SaveNetwork(Path("net.wnf"));
  std::string err;
  Write(Path("run.ctl"), "[FILES]\r\nnetwork=net.wnf\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
  ASSERT_EQ(Run("run.ctl", err), BatchReportWritten) << err;
  const std::string report = Read(Path("uit.txt"));
  // The example with a line that is no node and a node under a number that is taken: the
  // readers' messages of a line passed over and of numbered objects dropped.
  std::string damaged = Read((fs::path(testpaths::SourceDir()) / "examples" / "lv-example.wnf").string());
  damaged.insert(damaged.find("[NODE]\r\n") + 8, "dit is geen regel van een knooppunt\r\n#1 1 45306 'Dubbel' 'D' 'D' 10 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 \r\n");
  Write(Path("kapot.wnf"), damaged);
  Write(Path("run.ctl"), "[FILES]\r\nnetwork=kapot.wnf\r\nresult=berichten.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
  ASSERT_EQ(Run("run.ctl", err), BatchNetworkNotLoaded) << err;
  const std::string messages = Read(Path("berichten.txt"));
  ASSERT_NE(messages.find("overgeslagen: dit is geen regel van een knooppunt\r\n"), std::string::npos) << messages;
  ASSERT_NE(messages.find("[1]: dubbel nummer;\r\n"), std::string::npos) << messages;
  std::string annotated = report;
  annotated.insert(annotated.find("\r\n", annotated.find("Programma")) + 2, "Mijn aantekeningen bij dit net\r\n");
  std::string unixLines = report;
  for (std::size_t at; (at = unixLines.find("\r\n")) != std::string::npos;) unixLines.erase(at, 1);
  const std::string letter = "Beste Jan,\r\n\r\nHierbij de metingen van gisteren.\r\n";
  const struct {
    const char* What;
    std::string Content;
    bool Mark;
    bool Replaced;
  } cases[] = {
      {"the report", report, false, true},
      {"the messages of a damaged network", messages, false, true},
      {"an earlier build's messages", EarlierResult(), false, true},
      {"an empty result", "", false, true},
      {"notes below the heading", annotated, false, false},
      {"notes at the end", report + "Mijn aantekeningen\r\n", false, false},
      {"the heading over the user's lines", report.substr(0, report.find("Netwerk")) + "Mijn werk\r\n", false, false},
      {"messages with a line added", messages + "Mijn werk\r\n", false, false},
      {"the report with other line ends", unixLines, false, false},
      {"a letter", letter, false, false},
      {"a letter with the mark", letter, true, false},
  };
  // Whatever a run writes for the damaged networks of the fixtures is one it writes over.
  for (const auto& e : fs::directory_iterator(fs::path(testpaths::FixturesDir()) / "hostile")) {
    if (e.path().extension() != ".wnf") continue;
    SCOPED_TRACE(e.path().filename().string());
    Write(Path("run.ctl"), "[FILES]\r\nnetwork=" + e.path().string() + "\r\nresult=vast.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
    fs::remove(Path("vast.txt"));
    Run("run.ctl", err);
    const TFd f{::open(Path("vast.txt").c_str(), O_RDONLY | O_CLOEXEC)};
    ASSERT_GE(f.fd, 0) << err;
    EXPECT_TRUE(IsBatchResult(f.fd)) << Read(Path("vast.txt"));
  }
  Write(Path("run.ctl"), "[FILES]\r\nnetwork=net.wnf\r\nresult=doc.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Write(Path("doc.txt"), c.Content);
    if (c.Mark && ::setxattr(Path("doc.txt").c_str(), "user.wexa", "result", 6, 0) != 0) {
      RecordProperty("NotTried", std::string(c.What) + ": this file system keeps no extended attributes");
      std::cout << "Not tried here (no extended attributes): " << c.What << "\n";
      continue;
    }
    const int status = Run("run.ctl", err);
    if (c.Replaced) {
      EXPECT_EQ(status, BatchReportWritten) << err;
      EXPECT_EQ(Read(Path("doc.txt")).rfind("Rapport     : Wexa\r\n", 0), 0u);
    } else {
      ExpectDocumentKept(status, err, c.Content);
    }
  }
}

// The example with the fuse type of its house connections renamed to one the library lacks and
// its connections three times over (so that more objects than are named one by one are counted
// in a line of their own), cut off before its end line.
std::string FuseTypesUnknownAndCutShort() {
  std::string text = ReadFileBytes(fs::path(testpaths::SourceDir()) / "examples" / "lv-example.wnf");
  for (std::size_t at; (at = text.find("'gG 25 A'")) != std::string::npos;) text.replace(at, 9, "'gQ 25 A'");
  const std::size_t home = text.find("[HOME]\r\n") + 8, end = text.find("[]\r\n", home);
  const std::string blocks = text.substr(home, end - home);
  std::string more;
  for (const int shift : {10, 20}) {
    // Each connection again under another number at its node: "#1 <node> <number> ...".
    std::string copy = blocks;
    for (std::size_t at = 0; (at = copy.find("#1 ", at)) != std::string::npos; at += 3) {
      if (at > 0 && copy[at - 1] != '\n') continue;
      const std::size_t number = copy.find(' ', at + 3) + 1, after = copy.find(' ', number);
      copy.replace(number, after - number, std::to_string(std::stoi(copy.substr(number, after - number)) + shift));
    }
    more += copy;
  }
  text.insert(end, more);
  text.erase(text.rfind("*END\r\n"));
  return text;
}

// A control file run twice: the second run replaces what the first wrote, with the same status,
// and keeps the first's result beside it. A network whose fuse types the library lacks and that
// is cut short (its house connections named as elements are, "[3.1]", and the line that counts
// the rest), a run whose load flow warns, and a result written by an earlier build in the forms
// it had then.
TEST_F(BatchModeTest, ARerunReplacesTheResultItsOwnFirstRunWrote) {
  SaveNetwork(Path("net.wnf"));
  Write(Path("kort.wnf"), FuseTypesUnknownAndCutShort());
  {
    lf_test::TLFNet n;
    TKabel* cable = rapport_test::BuildStationNetwork(n, "Kast 1", "Kabel 1", 500);
    n.Load(cable->SecKnoop, bgS, 0.07, 0.021, 0.07, 0.021, 0.07, 0.021);
    TStringList messages;
    ASSERT_TRUE(SaveNetworkFile(*n.net, Path("zwaar.wnf"), 0, false, &messages)) << messages.Text();
  }
  const std::string earlier =
      "Het netwerkbestand houdt op na de knooppunten, zonder takken of elementen; het is mogelijk afgebroken.\r\n"
      "Aansluiting Akkerweg mof 1.Akkerweg 1 [3.1]: dubbel nummer;\r\n";
  const struct {
    const char* What;
    const char* Network;
    int Status;
    std::vector<std::string> FirstHolds;
    std::string Before;  // what stands under the result's name before the first run, if anything
  } cases[] = {
      {"fuse types the library lacks, cut short", "kort.wnf", BatchNetworkNotLoaded,
       {"Het netwerkbestand houdt op na sectie [FRAME], zonder zijn slotregel; het is mogelijk afgebroken.\r\n",
        "Aansluiting Akkerweg mof 1.Akkerweg 1 [3.1]: Smeltveiligheidtype \"gQ 25 A\" staat niet in de "
        "typebibliotheek; wat het bestand er niet van bewaart, heeft de waarde van een nieuw type: Driefasig.\r\n",
        "Nog 47 objecten met een type dat de typebibliotheek niet kent.\r\n"},
       ""},
      {"a load flow that warns", "zwaar.wnf", BatchReportWithWarnings,
       {"\r\n! Loadflow: niet geconvergeerd; laatste spanningswijziging (V):"}, ""},
      {"the report", "net.wnf", BatchReportWritten, {"KNOOPPUNTEN\r\n"}, ""},
      {"an earlier build's result", "kort.wnf", BatchNetworkNotLoaded, {"[3.1]: Smeltveiligheidtype"}, earlier},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    fs::remove(Path("uit.txt"));
    fs::remove(Path("uit.~txt"));
    if (!c.Before.empty()) Write(Path("uit.txt"), c.Before);
    Write(Path("run.ctl"), std::string("[FILES]\r\nnetwork=") + c.Network + "\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
    std::string err;
    ASSERT_EQ(Run("run.ctl", err), c.Status) << err;
    const std::string first = Read(Path("uit.txt"));
    for (const std::string& holds : c.FirstHolds) EXPECT_NE(first.find(holds), std::string::npos) << holds << first;
    EXPECT_EQ(Run("run.ctl", err), c.Status) << err;
    EXPECT_NE(err.find("Previous result kept as uit.~txt."), std::string::npos) << err;
    EXPECT_TRUE(Read(Path("uit.~txt")) == first) << "the first result is not the previous one";
    EXPECT_EQ(ReportBody(Read(Path("uit.txt"))), ReportBody(first));
    if (!c.Before.empty()) EXPECT_EQ(first.find(c.Before), std::string::npos) << first;
  }
}

// The name a replaced result is kept under is held to the result's own rule: where a file of the
// user's stands under it (a note, or the network a received control file names there), the rerun
// writes nothing, with status 1, and both files stay as they were.
TEST_F(BatchModeTest, ThePreviousResultIsNeverKeptOverAFileOfTheUsers) {
  SaveNetwork(Path("net.wnf"));
  SaveNetwork(Path("uit.~txt"));
  const struct {
    const char* What;
    const char* Network;
    bool Note;
  } cases[] = {{"the network under the name", "uit.~txt", false}, {"a note under the name", "net.wnf", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    fs::remove(Path("uit.txt"));
    if (c.Note) Write(Path("uit.~txt"), "Meting Jan: kast 3 nagemeten\r\n");
    const std::string kept = Read(Path("uit.~txt"));
    Write(Path("run.ctl"), std::string("[FILES]\r\nnetwork=") + c.Network + "\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
    std::string err;
    ASSERT_EQ(Run("run.ctl", err), BatchReportWritten) << err;
    const std::string first = Read(Path("uit.txt"));
    EXPECT_EQ(Run("run.ctl", err), BatchStopped) << err;
    EXPECT_NE(err.find("Result file uit.txt could not be kept as the previous result (uit.~txt is there and is no "
                       "result of this program); nothing written."),
              std::string::npos)
        << err;
    EXPECT_TRUE(Read(Path("uit.~txt")) == kept) << "replaced";
    EXPECT_TRUE(Read(Path("uit.txt")) == first) << "written";
  }
}

// A result written over another user's result open to all, in the group's folder, is the user's
// new file: it gets the permissions a new file of the user's gets, not that file's; over the
// user's own result it keeps that one's.
TEST_F(BatchModeTest, AResultWrittenOverAnotherUsersHasTheUsersOwnPermissions) {
  const test::TWriterIds ids = test::TWriterIds::Here();
  const test::TMapVoorIedereen map("batch_group");
  if (map.Path().empty()) GTEST_SKIP() << map.Waarom();
  const fs::path groep = map.Path() / "groep";
  const auto in = [&](const char* name) { return (groep / name).string(); };
  ASSERT_EQ(test::MaakMapVoor(groep, ids.Root ? ids.Writer : ::geteuid(), ids.Root ? ids.Folder : -1, 02775), 0);
  SaveNetwork(in("net.wnf"));
  Write(in("run.ctl"), "[FILES]\r\nnetwork=net.wnf\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
  InitializeCalcRunSettings();
  CreateProgramOptions();
  for (const auto& [others, before, after] : {std::tuple{false, 0600u, 0600u}, std::tuple{true, 0666u, 0644u}}) {
    SCOPED_TRACE(others ? "another user's result" : "the user's own");
    if (others && !ids.Root) GTEST_SKIP() << "another user's file needs a test run as root";
    fs::remove(in("uit.~txt"));
    fs::remove(in("uit.txt"));
    ASSERT_EQ(test::MaakBestandVoor(in("uit.txt"), EarlierResult(), others ? ids.Other : ids.Writer,
                                    ids.Folder == ids.None ? -1 : ids.Folder, before),
              0);
    const int r = ids.Run(false, [&] {
      TStringList messages;
      if (::chdir(groep.c_str()) != 0) return 9;
      const int status = RunBatchWith("run.ctl", messages, &FailingLoadFlow);
      if (status == BatchLoadFlowFailed) return 0;
      std::cerr << "status " << status << ": " << messages.Text();
      return 1;
    });
    ASSERT_EQ(r, 0);
    struct stat st {};
    ASSERT_EQ(::stat(in("uit.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, after);
    EXPECT_EQ(st.st_uid, ids.Writer);
  }
  FreeProgramOptions();
  ReleaseCalcRunSettings();
  ReleaseBatchTexts();
}

// A run that may not write its result keeps no copy of what stands there: another user's result
// that its group alone may read, named through a link beside the user's network, and another
// user's result in a folder whose sticky bit keeps it its owner's. Each run stops with the
// cause, and nothing is left beside the result.
TEST_F(BatchModeTest, ARunRefusedItsResultKeepsNoCopyOfWhatStandsThere) {
  const test::TWriterIds ids = test::TWriterIds::Here();
  if (!ids.Root) GTEST_SKIP() << "another user's result needs a test run as root";
  const test::TMapVoorIedereen map("batch_refused");
  if (map.Path().empty()) GTEST_SKIP() << map.Waarom();
  const fs::path mine = map.Path() / "mijn", theirs = map.Path() / "team";
  const struct {
    const char* What;
    mode_t Folder;  // the other user's folder
    mode_t Result;  // the other user's result there
    bool Link;      // named through a link in the user's folder; else in the other user's folder
    std::string Said;
  } cases[] = {
      {"a result for the group to read, through a link", 02775, 0640, true,
       "Result file res.txt not openable: protected against overwriting."},
      {"a result for all to change, in a folder with the sticky bit", 01777, 0666, false,
       "Result file res.txt not openable: another user's file in a folder whose sticky bit lets only its owner "
       "replace it."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    test::VerwijderAlles(mine);
    test::VerwijderAlles(theirs);
    ASSERT_EQ(test::MaakMapVoor(mine, ids.Writer, ids.Own, 0755), 0);
    ASSERT_EQ(test::MaakMapVoor(theirs, ids.Other, ids.Second, c.Folder), 0);
    const fs::path result = theirs / "res.txt";
    ASSERT_EQ(test::MaakBestandVoor(result, EarlierResult(), ids.Other, ids.Second, c.Result), 0);
    const fs::path where = c.Link ? mine : theirs;
    if (c.Link) fs::create_symlink(result, mine / "res.txt");
    SaveNetwork((where / "net.wnf").string());
    Write((where / "run.ctl").string(), "[FILES]\r\nnetwork=net.wnf\r\nresult=res.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
    const int r = ids.Run(false, [&] {
      if (::chdir(where.c_str()) != 0) return 9;
      TStringList messages;
      const int status = RunBatchWith("run.ctl", messages, &FailingLoadFlow);
      if (status == BatchStopped && messages.Count() == 1 && messages[0] == c.Said) return 0;
      std::cerr << "status " << status << ": " << messages.Text();
      return 1;
    });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(Read(result.string()), EarlierResult());
    for (const fs::path& folder : {mine, theirs})
      for (const auto& e : fs::directory_iterator(folder))
        EXPECT_EQ(e.path().filename().string().find(".~txt"), std::string::npos) << e.path();
  }
  ReleaseBatchTexts();
}

// In a folder all may write whose sticky bit keeps each file its owner's, another user's file
// may stand under the first name the previous result is kept under, where the user cannot
// replace it. Another user's result sends the previous result to a name of the user's own
// beside it, but only over a result of the program's there: the user's network under that name
// (a received control file may name it so) stops the run, as another user's file that is no
// result under the first name does. Each says why, and every file but the result stays as it
// was.
TEST_F(BatchModeTest, ThePreviousResultReplacesNoFileOfTheUsersUnderAnyNameItMayTake) {
  const uid_t ik = test::AndereGebruiker, ander = 4242;
  const test::TMapVoorIedereen map("batch_team");
  if (map.Path().empty()) GTEST_SKIP() << map.Waarom();
  const fs::path team = map.Path() / "team";
  fs::create_directories(team);
  ::chmod(team.c_str(), 01777);
  if (::chown(team.c_str(), ander, ander) != 0) GTEST_SKIP() << "another user needs a test run as root";
  // The user's own name for the previous result holds the user's login name.
  const std::string naam = test::Accountnaam(ik);
  if (naam.empty()) GTEST_SKIP() << "the user who runs the batch (uid " << ik << ") needs an account here";
  const std::string eigen = "uit (" + naam + ").~txt";
  InitializeCalcRunSettings();
  CreateProgramOptions();
  const std::string otherUsersFile =
      "uit.~txt could not be replaced: another user's file in a folder whose sticky bit lets only its owner replace it";
  const struct {
    const char* What;
    std::string First;  // another user's, under uit.~txt
    bool OwnNetwork;    // the user's network under the user's own name, and named by the control file
    int Status;
    std::string Said;
  } cases[] = {
      {"another user's result first, the user's network second", EarlierResult(), true, BatchStopped,
       "Result file uit.txt could not be kept as the previous result (" + eigen +
           " is there and is no result of this program; " + otherUsersFile + "); nothing written."},
      {"another user's note first", "Meting Jan: kast 3 nagemeten\r\n", false, BatchStopped,
       "Result file uit.txt could not be kept as the previous result (uit.~txt is another user's and is no result of "
       "this program); nothing written."},
      {"another user's result first, nothing second", EarlierResult(), false, BatchLoadFlowFailed,
       "Previous result kept as " + eigen + " (" + otherUsersFile + ")."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    for (const auto& e : fs::directory_iterator(team)) fs::remove(e.path());
    const auto own = [&](const std::string& name, uid_t uid) { ASSERT_EQ(::lchown((team / name).c_str(), uid, uid), 0); };
    ASSERT_EQ(test::MaakBestandVoor(team / "uit.txt", EarlierResult(), ik, ik, 0644), 0);
    ASSERT_EQ(test::MaakBestandVoor(team / "uit.~txt", c.First, ander, ander, 0644), 0);
    SaveNetwork((team / "net.wnf").string());
    if (c.OwnNetwork) {
      SaveNetwork((team / eigen).string());
      own(eigen, ik);
    }
    const std::string network = c.OwnNetwork ? eigen : "net.wnf";
    const std::string kept = c.OwnNetwork ? Read((team / eigen).string()) : std::string();
    ASSERT_EQ(test::MaakBestandVoor(team / "run.ctl",
                                    "[FILES]\r\nnetwork=" + network + "\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n",
                                    0, 0, 0644),
              0);
    const int r = test::AlsAndereGebruiker([&] {
      if (::chdir(team.c_str()) != 0) return 9;
      TStringList messages;
      const int status = RunBatchWith("run.ctl", messages, &FailingLoadFlow);
      if (status == c.Status && messages.Text().find(c.Said) != std::string::npos) return 0;
      std::cerr << "status " << status << ": " << messages.Text();
      return 1;
    });
    ASSERT_EQ(r, 0);
    EXPECT_TRUE(Read((team / "uit.~txt").string()) == c.First) << "another user's file changed";
    if (c.OwnNetwork) EXPECT_TRUE(Read((team / eigen).string()) == kept) << "the user's network replaced";
    if (c.Status == BatchStopped) EXPECT_EQ(Read((team / "uit.txt").string()), EarlierResult()) << "written";
    else EXPECT_EQ(Read((team / eigen).string()), EarlierResult()) << "the previous result not kept";
  }
  FreeProgramOptions();
  ReleaseCalcRunSettings();
  ReleaseBatchTexts();
}

// A rerun by another user of a result whose group its permissions shut out below all others:
// the new result lets that group in no more than all others, and the run says that fewer users
// may read it than before. A rerun of the user's own result says nothing of the kind.
TEST_F(BatchModeTest, ARerunOverAnotherUsersResultSaysWhenFewerMayReadIt) {
  const test::TMapVoorIedereen map("batch_narrowed", 0777);
  if (map.Path().empty()) GTEST_SKIP() << map.Waarom();
  if (::geteuid() != 0) GTEST_SKIP() << "another user needs a test run as root";
  InitializeCalcRunSettings();
  CreateProgramOptions();
  const fs::path folder = map.Path();
  const std::string narrowed = "Fewer users may read or write ";
  const struct {
    const char* What;
    uid_t Owner;
    gid_t Group;
    mode_t Mode;
    bool Said;
  } cases[] = {
      {"another user's result, its group shut out", 4242, 4303, 0606, true},
      {"the user's own result", test::AndereGebruiker, test::AndereGebruiker, 0644, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    for (const auto& e : fs::directory_iterator(folder)) fs::remove(e.path());
    SaveNetwork((folder / "net.wnf").string());
    ASSERT_EQ(test::MaakBestandVoor(folder / "run.ctl",
                                    "[FILES]\r\nnetwork=net.wnf\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n", 0, 0,
                                    0644),
              0);
    ASSERT_EQ(test::MaakBestandVoor(folder / "uit.txt", EarlierResult(), c.Owner, c.Group, c.Mode), 0);
    const int r = test::AlsAndereGebruiker([&] {
      if (::chdir(folder.c_str()) != 0) return 9;
      TStringList messages;
      RunBatchWith("run.ctl", messages, &FailingLoadFlow);
      const std::size_t at = messages.Text().find(narrowed);
      if ((at != std::string::npos) == c.Said &&
          (!c.Said || messages.Text().find("uit.txt than the original file: its owner, group or access list could "
                                           "not come along.", at) != std::string::npos))
        return 0;
      std::cerr << messages.Text();
      return 1;
    });
    ASSERT_EQ(r, 0);
    struct stat st {};
    ASSERT_EQ(::stat((folder / "uit.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, test::AndereGebruiker);
    if (c.Said) EXPECT_EQ(st.st_mode & 077, 0u) << "the group shut out reads it as all others do";
  }
  FreeProgramOptions();
  ReleaseCalcRunSettings();
  ReleaseBatchTexts();
}

// Every line the opener and the readers write of a damaged network, the data checks' among
// them, is one a rerun tells for the program's own: for each network the lines are written as a
// run writes them and judged as a rerun judges them.
TEST_F(BatchModeTest, EveryLineTheReadersWriteIsOneARerunTellsForItsOwn) {
  InitializeModelGlobals();
  const std::string example = ReadFileBytes(fs::path(testpaths::SourceDir()) / "examples" / "lv-example.wnf");
  const auto edited = [&](const std::string& find, const std::string& insert, std::size_t count = 1) {
    std::string text = example;
    std::string lines;
    for (std::size_t i = 0; i < count; ++i) lines += insert;
    text.insert(text.find(find) + find.size(), lines);
    return text;
  };
  // Every name of a street as a text with an apostrophe ('Akkerweg mof 1' as Akkerweg'mof 1),
  // which a read reads as a save gives it back: more of them than are said one by one.
  std::string apostrophes = example;
  for (const char* street : {" 'Akkerweg ", " 'Beukenlaan ", " 'Dorpsstraat ", " 'Eikenhof ", " 'Lindelaan "})
    for (std::size_t at = 0; (at = apostrophes.find(street, at)) != std::string::npos;)
      apostrophes.replace(at + 1, std::string_view(street).size() - 1,
                          std::string(street + 2, std::string_view(street).size() - 3) + "'");
  // A node's voltage below its range in a version whose read does not repair it: the data
  // check's own message.
  const std::string w70 =
      "W7.0\r\nNETWORK\r\n\r\n[SHEET]\r\n#1 1 'Blad 1' $00FFFFFF 0 0 0 0 0 0 0 0 0 0\r\n[]\r\n\r\n[NODE]\r\n"
      "#1 1 0 'MS-rail' '' '' -10 1 0 0 0 0 0 0 0 0 0 0 0 0\r\n#9 1 20 0 2 $00000000 1 1 0 10 0 0 0 0 0 0\r\n[]\r\n";
  std::string fuseTwice = example;
  {
    const std::size_t fuse = fuseTwice.find("[FUSE]\r\n") + 8, next = fuseTwice.find("\r\n#1 ", fuse) + 2;
    std::string copy = fuseTwice.substr(fuse, next - fuse);
    copy.replace(3, 1, "99");  // another fuse in the first one's field
    fuseTwice.insert(fuse, copy);
  }
  std::vector<std::pair<std::string, std::string>> networks = {
      {"lines passed over", edited("[NODE]\r\n", "dit is geen regel van een knooppunt\r\n", 103)},
      {"a number taken twice", edited("[NODE]\r\n", "#1 1 45306 'Dubbel' 'D' 'D' 10 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 \r\n")},
      {"an unknown section", edited("[FUSE]\r\n", "[]\r\n[ONBEKEND]\r\n")},
      {"cut inside a section", example.substr(0, example.find("\r\n", example.find("[CABLE]") + 200) + 2)},
      {"texts with an apostrophe", apostrophes},
      {"a field protected twice", fuseTwice},
      {"no network", "W7.15\r\nGEEN\r\n"},
      {"an unknown version", "W9.9\r\nNETWORK\r\n"},
      {"nothing after the heading", "W7.15\r\nNETWORK\r\n"},
      {"a check of an older version", w70},
  };
  const std::size_t crafted = networks.size();
  for (const auto& e : fs::directory_iterator(fs::path(testpaths::FixturesDir()) / "hostile"))
    if (e.path().extension() == ".wnf") networks.emplace_back(e.path().filename().string(), ReadFileBytes(e.path()));
  const TMessageForms forms(BatchMessageForms(), ObjectDescriptionForms(), CheckFaultForms());
  for (std::size_t n = 0; n < networks.size(); ++n) {
    const auto& [what, text] = networks[n];
    SCOPED_TRACE(what);
    Write(Path("net.wnf"), text);
    TNetwerk* net = CreateNetwork();
    TStringList lines;
    OpenNetworkFile(*net, Path("net.wnf"), lines);
    ClearNetwork(*net);
    FreeNetwork(net);
    if (n < crafted) EXPECT_FALSE(lines.Empty()) << "said nothing";
    ASSERT_TRUE(WriteResultLines(lines, Path("berichten.txt")).Written);
    const TFd f{::open(Path("berichten.txt").c_str(), O_RDONLY | O_CLOEXEC)};
    if (IsBatchResult(f.fd)) continue;
    ADD_FAILURE() << "not told for the program's own";
    for (int i = 0; i < lines.Count(); ++i) EXPECT_TRUE(forms.IsLine(lines[i])) << lines[i];
  }
}

// What the load flow says of a network it cannot settle, whose transformer also has a winding it
// does not calculate, is what a rerun tells for the program's own: its errors as a messages
// result holds them, its warnings as a report's heading does.
TEST_F(BatchModeTest, TheLoadFlowsLinesAreOnesARerunTellsForItsOwn) {
  InitializeModelGlobals();
  InitializeCalcRunSettings();
  CreateProgramOptions();
  const TMessageForms errors(BatchMessageForms(), ObjectDescriptionForms(), CheckFaultForms());
  const TMessageForms warnings(LoadFlowWarningForms(), ObjectDescriptionForms(), CheckFaultForms());
  int said = 0;
  for (const bool zigzag : {false, true}) {
    SCOPED_TRACE(zigzag);
    lf_test::TLFNet n;
    TKabel* cable = rapport_test::BuildStationNetwork(n, "Kast 1", "Kabel 1", 500);
    n.Load(cable->SecKnoop, bgS, 0.07, 0.021, 0.07, 0.021, 0.07, 0.021);
    if (zigzag)
      for (TTak* b : n.net->TakLijst)
        if (GetBranchKindCode(b) == tkTrafo && static_cast<TTrafo*>(b)->TrafoType != nullptr)
          static_cast<TTrafo*>(b)->TrafoType->Schak1 = sZ;
    TStringList e, w;
    BerekenLF9(*n.net, nullptr, LF9ControlDefaults, ProgramOptions->Calc, &e, &w);
    for (int i = 0; i < e.Count(); ++i) EXPECT_TRUE(errors.IsLine(e[i])) << e[i];
    for (int i = 0; i < w.Count(); ++i) EXPECT_TRUE(warnings.IsLine(w[i])) << w[i];
    said += e.Count() + w.Count();
  }
  EXPECT_GE(said, 2) << "the load flow said too little to judge";
  FreeProgramOptions();
  ReleaseCalcRunSettings();
}

// A document of the user's under the result's name that has the form of a result, or of part of
// one, stays as it is, with status 1: notes in the messages' form, a report with a note between
// its rows (wider than the table, or as wide with words in the columns of numbers), a file that
// looks empty, a line of faults longer than any the program writes. What no form tells from the
// program's own, a copy of a report with a row added that keeps to the columns or a number
// changed, is replaced and kept beside the new result.
TEST_F(BatchModeTest, ADocumentOfTheUsersInTheFormOfAResultIsNeverLost) {
  SaveNetwork(Path("net.wnf"));
  Write(Path("run.ctl"), "[FILES]\r\nnetwork=net.wnf\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
  std::string err;
  ASSERT_EQ(Run("run.ctl", err), BatchReportWritten) << err;
  const std::string report = Read(Path("uit.txt"));
  // The first row of the nodes, after the table's title, separator, captions, units and dashes.
  std::size_t row = report.find("KNOOPPUNTEN\r\n");
  ASSERT_NE(row, std::string::npos) << report;
  for (int i = 0; i < 5; ++i) row = report.find("\r\n", row) + 2;
  const std::string firstRow = report.substr(row, report.find("\r\n", row) - row);
  const std::string dashes = report.substr(report.rfind("\r\n", row - 3) + 2, row - 2 - (report.rfind("\r\n", row - 3) + 2));
  ASSERT_EQ(firstRow.size(), dashes.size()) << firstRow << "\n" << dashes;
  const auto withRow = [&](const std::string& added) { return report.substr(0, row) + added + "\r\n" + report.substr(row); };
  std::string noteAsWide = "Opmerking Jan: alles in orde, nagemeten op de twaalfde";
  noteAsWide.resize(dashes.size() - 1, ' ');
  noteAsWide += ' ';
  std::string added = firstRow;
  added.replace(0, 16, "Meting Jan 12-11");
  std::string edited = report;
  const std::size_t number = edited.find_first_of("123456789", row + 26);
  edited[number] = edited[number] == '9' ? '8' : static_cast<char>(edited[number] + 1);
  std::string manyFaults = "Knooppunt K1 [1]: ";
  for (int i = 0; i < 20000; ++i) manyFaults += "I> of t> is nul; ";
  manyFaults += "\r\n";
  const struct {
    const char* What;
    std::string Content;
    bool KeptBeside;
  } cases[] = {
      {"notes in the messages' form",
       "Fout bij openen van de vergadering om 10 uur met Piet, zijn voorstel:\r\n"
       "Knooppunt Thuis [1]: boodschappen halen, melk, brood\r\nKabel Tuin [2]: hek repareren voor zaterdag\r\n",
       false},
      {"notes about numbered objects", "Knooppunt 12 [3]: kast vervangen\r\nKabel K7 [9]: nameten in maart\r\n", false},
      {"an element's number with a note", "Aansluiting Akkerweg mof 1.Akkerweg 1 [3.1]: meter vervangen;\r\n", false},
      {"a note wider than the table", withRow("Opmerking Jan: deze waarden zijn op 12-11 nagemeten door de aannemer, "
                                              "de kast is in orde en de meter is vervangen "),
       false},
      {"a note as wide as the table", withRow(noteAsWide), false},
      {"blank lines", "\r\n\r\n\r\n", false},
      {"blanks", "      \r\n", false},
      {"zero bytes", std::string(4096, '\0'), false},
      {"one line of twenty thousand faults", manyFaults, false},
      {"a row added that keeps to the columns", withRow(added), true},
      {"a number changed", edited, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Write(Path("doc.txt"), c.Content);
    fs::remove(Path("doc.~txt"));
    Write(Path("run.ctl"), "[FILES]\r\nnetwork=net.wnf\r\nresult=doc.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
    const int status = Run("run.ctl", err);
    if (c.KeptBeside) {
      EXPECT_EQ(status, BatchReportWritten) << err;
      EXPECT_NE(err.find("Previous result kept as doc.~txt."), std::string::npos) << err;
      EXPECT_TRUE(Read(Path("doc.~txt")) == c.Content) << "not kept";
      EXPECT_EQ(Read(Path("doc.txt")).rfind("Rapport     : Wexa\r\n", 0), 0u);
    } else {
      ExpectDocumentKept(status, err, c.Content);
      EXPECT_FALSE(fs::exists(Path("doc.~txt")));
    }
  }
}

// The network named is no network file to read: a named pipe, a folder, a device, a file larger
// than a network may be, a file of the kernel whose size says less than it holds. The run says
// what it is, with status 1, and writes nothing.
TEST_F(BatchModeTest, ANetworkThatIsNoFileToReadIsNamedForWhatItIs) {
  ASSERT_EQ(::mkfifo(Path("pijp.wnf").c_str(), 0644), 0);
  fs::create_directories(Path("map.wnf"));
  fs::create_symlink("/dev/zero", Path("nul.wnf"));
  Write(Path("groot.wnf"), "W7.15\r\nNETWORK\r\n");
  fs::resize_file(Path("groot.wnf"), (std::uintmax_t(1) << 30) + 1);
  const std::pair<const char*, const char*> cases[] = {
      {"pijp.wnf", "is a named pipe, not a file."},
      {"map.wnf", "is a folder."},
      {"nul.wnf", "is a device, not a file."},
      {"groot.wnf", "is too large (1024 MB; a network file holds at most 1024 MB)."},
      {"/proc/self/environ", "holds more than its size (0 bytes) says: a file of the system, not a network file."},
  };
  for (const auto& [network, why] : cases) {
    Write(Path("run.ctl"), std::string("[FILES]\r\nnetwork=") + network + "\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
    std::string err;
    EXPECT_EQ(Run("run.ctl", err), BatchStopped) << network << ": " << err;
    EXPECT_NE(err.find(std::string("Network file ") + network + " " + why), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(Path("uit.txt"))) << network;
  }
  // Another user's network that this user may not read.
  const test::TMapVoorIedereen map("batch_unread");
  if (map.Path().empty()) GTEST_SKIP() << map.Waarom();
  const auto in = [&](const char* name) { return (map.Path() / name).string(); };
  SaveNetwork(in("ander.wnf"));
  ::chmod(in("ander.wnf").c_str(), 0600);
  ASSERT_EQ(test::MaakBestandVoor(in("run.ctl"),
                                  "[FILES]\r\nnetwork=" + in("ander.wnf") + "\r\nresult=" + in("uit.txt") + "\r\n",
                                  ::geteuid(), ::getegid(), 0644),
            0);
  const int r = test::AlsAndereGebruiker([&] {
    TStringList messages;
    const int status = RunBatchWith(in("run.ctl"), messages, &FailingLoadFlow);
    return status == BatchStopped && messages.Text().find("Network file " + in("ander.wnf") +
                                                          " cannot be read (Permission denied).") != std::string::npos
               ? 0
               : 1;
  });
  if (r < 0) GTEST_SKIP() << "another user needs a test run as root";
  EXPECT_EQ(r, 0);
}

// A network kept in a hidden folder gets its result beside it when the control file names none:
// the folder is the user's choice for the network. A result whose own name is hidden is still
// refused, and the message says how to name another.
TEST_F(BatchModeTest, ANetworkInAHiddenFolderGetsItsResultBesideIt) {
  fs::create_directories(Path(".netten"));
  SaveNetwork(Path(".netten/net.wnf"));
  Write(Path("run.ctl"), "[FILES]\r\nnetwork=.netten/net.wnf\r\n[OPTIONS]\r\ncalculation=LF\r\n");
  std::string err;
  ASSERT_EQ(Run("run.ctl", err), BatchReportWritten) << err;
  EXPECT_NE(Read(Path(".netten/net.txt")).find("Rapport     : Wexa\r\n"), std::string::npos);
  // Named by the control file, a result there is refused as before.
  Write(Path("run.ctl"), "[FILES]\r\nnetwork=.netten/net.wnf\r\nresult=.netten/ander.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n");
  EXPECT_EQ(Run("run.ctl", err), BatchStopped) << err;
  EXPECT_FALSE(fs::exists(Path(".netten/ander.txt")));
  SaveNetwork(Path(".verborgen.wnf"));
  Write(Path("run.ctl"), "[FILES]\r\nnetwork=.verborgen.wnf\r\n[OPTIONS]\r\ncalculation=LF\r\n");
  EXPECT_EQ(Run("run.ctl", err), BatchStopped) << err;
  EXPECT_NE(err.find("Result file .verborgen.txt is a hidden file or lies in a hidden folder (.verborgen.txt); nothing "
                     "written. Name another result with result= in [FILES]."),
            std::string::npos)
      << err;
  EXPECT_FALSE(fs::exists(Path(".verborgen.txt")));
}

// During the run the other user swaps the folder the result is to go to for a link to the
// user's private folder (here when the calculation runs, after the empty result was written,
// before the report is): the report is refused with its cause, and the private file and the
// place first named keep what they held. In a folder with the sticky bit that all may write and
// in a group's folder without it.
fs::path SwapTeam, SwapPrivate;
bool SwapThenCalculate(TNetwerk&, TStringList&, TStringList&) {
  fs::rename(SwapTeam / "sub", SwapTeam / "sub.oud");
  fs::create_directory_symlink(SwapPrivate, SwapTeam / "sub");
  return ::lchown((SwapTeam / "sub").c_str(), 4242, 4242) == 0;
}

TEST_F(BatchModeTest, AResultFolderSwappedDuringTheRunIsNeverWritten) {
  SwapTeam = dir_ / "team";
  SwapPrivate = dir_ / "prive";
  fs::create_directories(SwapPrivate);
  ::chmod(SwapPrivate.c_str(), 0700);
  Write(Path("prive/authorized_keys"), "ssh-ed25519 mijn sleutel\n");
  InitializeCalcRunSettings();
  CreateProgramOptions();
  InitializeReportDefinitions();
  for (const mode_t mode : {mode_t(01777), mode_t(02775)}) {
    SCOPED_TRACE(mode);
    fs::remove_all(SwapTeam);
    fs::create_directories(SwapTeam / "sub");
    ::chmod(SwapTeam.c_str(), mode);
    ::chmod((SwapTeam / "sub").c_str(), 0777);
    if (::chown((SwapTeam / "sub").c_str(), 4242, 4242) != 0) GTEST_SKIP() << "another user needs a test run as root";
    SaveNetwork(Path("team/net.wnf"));
    Write(Path("team/run.ctl"), "[FILES]\r\nnetwork=" + Path("team/net.wnf") + "\r\nresult=" +
                                    Path("team/sub/authorized_keys") + "\r\n[OPTIONS]\r\ncalculation=LF\r\n");
    TStringList messages;
    EXPECT_EQ(RunBatchWith(Path("team/run.ctl"), messages, &SwapThenCalculate), BatchReportNotWritten);
    EXPECT_NE(messages.Text().find("not writable: a link of another user in a folder that others may write."),
              std::string::npos)
        << messages.Text();
    EXPECT_EQ(Read(Path("prive/authorized_keys")), "ssh-ed25519 mijn sleutel\n");
    for (const auto& e : fs::directory_iterator(SwapPrivate)) EXPECT_EQ(e.path().filename(), "authorized_keys");
    EXPECT_EQ(Read(Path("team/sub.oud/authorized_keys")), "");
  }
  FreeReportDefinitions();
  FreeProgramOptions();
  ReleaseCalcRunSettings();
  ReleaseBatchTexts();
}

TEST(BatchArgumentTest, OnlyAControlFileExtensionStartsBatchMode) {
  EXPECT_TRUE(IsBatchArgument("run.ctl"));
  EXPECT_TRUE(IsBatchArgument("/a/b/RUN.Ctl"));
  EXPECT_FALSE(IsBatchArgument("run.CTL.bak"));
  EXPECT_FALSE(IsBatchArgument(""));
  EXPECT_FALSE(IsBatchArgument("net.wnf"));
}

}  // namespace
}  // namespace wexa
