// Macros written as an attacker would write them: statements over whole sheet ranges,
// searches in megabyte texts, runs that store or report without end, and files outside the
// folders a macro may use or files the program stands on. Each ends within its bounds with a
// clear message, and nothing else is touched.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/fileformat/vorigeversie.h"
#include "core/macro/macroeditor.h"
#include "core/macro/macrorun.h"
#include "core/model/aanmaken.h"
#include "core/model/netwerk.h"
#include "core/model/vrijgeven.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/vergrendeling.h"
#include "macrotestnet.h"
#include "platform/envfile.h"
#include "platform/uifake.h"
#include "platform/workbookwriter.h"
#include "core/model/knooppunt.h"
#include "testmappen.h"
#include "testpaths.h"
#include "toegang.h"

namespace wexa {
namespace macrogrenzen_test {
namespace {

namespace fs = std::filesystem;
using macro_test::TMacroNet;
using ::testing::HasSubstr;

// A network file in folder net/ of a scratch folder, a macro folder macros/ and a folder
// outside/ beside them.
struct TFolders {
  fs::path Root, NetDir, MacroDir, Outside;
  TMacroNet Net;
  TFolders() {
    Root = test::RunMap() / "macro-limits" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(Root);
    NetDir = Root / "net";
    MacroDir = Root / "macros";
    Outside = Root / "outside";
    for (const fs::path& d : {NetDir, MacroDir, Outside}) fs::create_directories(d);
    Net.t.net->FileNaam = (NetDir / "net.wnf").string();
    EXPECT_TRUE(SaveNetworkFile(*Net.t.net, Net.t.net->FileNaam, 0, false));
  }
  // Runs the macro text from a file in the macro folder (or the given file).
  macro_test::TRunResult Run(const std::string& text, fs::path file = {}, const TMacroHooks& hooks = {}) {
    if (file.empty()) file = MacroDir / "run.wmc";
    WriteFileAtomically(file, text);
    macro_test::TRunResult r;
    TStringList output;
    TStringList messages;
    r.Ok = RunMacroFile(file.string(), *Net.t.net, Net.t.sheet, Net.options, false, output, messages, hooks, &r.Report);
    r.Output = output.Lines();
    r.Messages = messages.Lines();
    return r;
  }
};

std::string Fixture(const std::string& name) {
  return ReadFileBytes(fs::path(testpaths::FixturesDir()) / "hostile" / name);
}

// Every file below a folder with its bytes, to see that a run left the folder as it was.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = ReadFileBytes(e.path());
  return files;
}

// The hostile macros of the fixtures, each run from the network's folder: every one ends at
// once with its result or the message of the bound it reached.
TEST(MacroLimits, HostileMacrosEndWithinTheirBounds) {
  struct TCase {
    const char* File;
    std::vector<std::string> Output;
    std::vector<std::string> Messages;
  };
  const TCase cases[] = {
      // Only the one cell the table holds is written, wherever the block's far corner lies.
      {"macro-1-put-overflow.wmc", {"klaar"}, {}},
      {"macro-1-put-endless.wmc", {"klaar"}, {}},
      // The copy walks the cells the sheets hold, not the block's 17 billion.
      {"macro-2-copy.wmc", {"klaar"}, {}},
      {"macro-3-pos.wmc", {"pos 0"}, {}},
      // Past the bound of what a run holds (16 MB here) the run stops with the line.
      {"macro-4-store.wmc",
       {"1048576"},
       {"Maximaal geheugen van een macro (optie) bereikt (16 MB), uitvoering gestopt in uitvoering van regel 7: "
        "STORE(1, r, 1, s)"}},
  };
  for (const TCase& c : cases) {
    const macro_test::TProgramOptionsScope options;
    ProgramOptions->Macro_MaxGeheugen = 16;
    TFolders f;
    TScriptedUserInterface ui;
    ui.Strict = false;  // book 0 is offered for saving at the end: cancelled
    const TUserInterfaceScope scope(ui);
    WriteFileAtomically(f.NetDir / c.File, Fixture(c.File));
    const auto before = FolderContents(f.Root);
    const auto r = f.Run(Fixture(c.File), f.NetDir / c.File);
    // The network's file and everything beside it stay as they were.
    EXPECT_EQ(FolderContents(f.Root), before) << c.File;
    EXPECT_TRUE(r.Ok) << c.File;
    EXPECT_EQ(r.Output, c.Output) << c.File;
    EXPECT_EQ(r.Messages, c.Messages) << c.File;
  }
}

// The networks a macro opens and keeps count against its bound: copies of a large network stop
// the run before the copy past the bound is made.
TEST(MacroLimits, CopiesOfALargeNetworkStopAtTheBoundOfMemory) {
  const macro_test::TProgramOptionsScope options;
  ProgramOptions->Macro_MaxGeheugen = 4;
  TFolders f;
  {
    lf_test::TLFNet groot;  // 400 nodes in a row: some 1.6 MB by the run's count
    TKnooppunt* vorige = groot.Node(0.4);
    for (int i = 1; i < 400; ++i) {
      TKnooppunt* k = groot.Node(0.4);
      groot.Cable(vorige, k, 10);
      vorige = k;
    }
    ASSERT_TRUE(SaveNetworkFile(*groot.net, (f.NetDir / "groot.wnf").string(), 0, false));
  }
  const auto r = f.Run("OPENNETWORK('groot.wnf')\nLOOP(i, 0, 9, 1)\nSTORENETWORK(i)\nTEXT('stored ', i)\nEND\nTEXT('klaar')");
  EXPECT_EQ(r.Output, std::vector<std::string>{"stored 0"});
  EXPECT_EQ(r.Messages, std::vector<std::string>{"Maximaal geheugen van een macro (optie) bereikt (4 MB), uitvoering "
                                                 "gestopt in uitvoering van regel 3: STORENETWORK(i)"});
}

TEST(MacroLimits, AnEndlessFailingLoopStopsAtTheBoundOfMessages) {
  const macro_test::TProgramOptionsScope options;
  ProgramOptions->Macro_MaxMeldingen = 50;
  TFolders f;
  const auto r = f.Run(Fixture("macro-4-messages.wmc"));
  ASSERT_EQ(r.Messages.size(), 51u);
  EXPECT_EQ(r.Messages[0], "Delen door nul in uitvoering van regel 3: DIVIDE(x, 0)");
  EXPECT_EQ(r.Messages[49], r.Messages[0]);
  EXPECT_EQ(r.Messages[50],
            "... verdere meldingen weggelaten, uitvoering gestopt in uitvoering van regel 3: DIVIDE(x, 0)");
  EXPECT_FALSE(r.Report.Cancelled);
}

// The bounds hold inside one statement: a block read into a table that would hold more than
// the bound stops within the statement, and a text macro past its budget stops within its
// line, before the line's text is shown.
TEST(MacroLimits, BoundsHoldInsideAStatement) {
  const macro_test::TProgramOptionsScope options;
  ProgramOptions->Macro_MaxGeheugen = 16;
  TMacroNet n;
  const auto r = macro_test::RunOn(n, "WRITE(0, 1, 1, 1, 'x')\nGET(0, 1, 1, 1, 3999, 1000, 1, 0, 0)\nTEXT('na')");
  EXPECT_TRUE(r.Output.empty());
  EXPECT_THAT(r.Messages, ::testing::ElementsAre(HasSubstr("Maximaal geheugen van een macro (optie) bereikt (16 MB)")));
  EXPECT_THAT(r.Messages[0], HasSubstr("regel 2: GET("));

  // One line that is much work: a text of 300,000 characters to take apart.
  const std::string many = "TEXT(LENGTH('" + std::string(300000, 'x') + "'))";
  TTextMacroBudget budget;
  budget.Seconds = 0;
  TMacroColourResult colour;
  TStringList display;
  TStringList messages;
  RunTextMacro(macro_test::MacroLines(many), *n.t.net, n.t.sheet, bGeen, n.options, colour, display, messages, &budget);
  EXPECT_EQ(display.Count(), 0);
  EXPECT_EQ(messages.Lines(), std::vector<std::string>{"Maximale uitvoeringstijd (1 s) bereikt."});
  EXPECT_TRUE(budget.Exhausted);
}

// The text macro of the fixture searches three times in megabyte texts: linear searches keep
// it well within the budget of one redraw.
TEST(MacroLimits, TheTextMacroOfTheFixtureShowsItsTextWithinItsBudget) {
  TMacroNet n;
  TStringList file;
  file.SetText(Fixture("macro-3-textmacro.wnf"));
  TStringList lines;
  for (const std::string& line : file.Lines())
    if (line.rfind("#2 ", 0) == 0) lines.Add(line.substr(3));
  ASSERT_TRUE(IsTextMacro(lines));
  TTextMacroBudget budget;
  budget.Seconds = 60;  // what is checked is the result, not the time
  TMacroColourResult colour;
  TStringList display;
  TStringList messages;
  RunTextMacro(lines, *n.t.net, n.t.sheet, bGeen, n.options, colour, display, messages, &budget);
  EXPECT_EQ(display.Lines(), std::vector<std::string>{"000"});
  EXPECT_TRUE(messages.Empty()) << messages.Text();
}

// One folder rule for reading and writing: relative names start in the network's folder;
// after resolving "..", symbolic links and absolute names the file must lie in the network's
// or the macro's folder, or be the one the user chose in a dialog.
TEST(MacroLimits, ReadingAndWritingShareOneFolderRule) {
  struct TCase {
    const char* Name;
    std::string Path;   // as the macro names it
    bool Allowed;
    bool Chosen = false;  // the dialog answers with the file itself
  };
  const macro_test::TProgramOptionsScope options;
  for (const bool write : {false, true}) {
    TFolders f;
    fs::create_directories(f.NetDir / "sub");
    fs::create_symlink(f.Outside / "x.txt", f.NetDir / "link.txt");
    fs::create_directory_symlink(f.Outside, f.NetDir / "lnkdir");
    const std::vector<TCase> cases = {
        {"relative", "x.txt", true},
        {"into a subfolder", "sub/x.txt", true},
        {"dot dot", "../outside/x.txt", false},
        {"dot dot back in", "../net/sub/../x.txt", true},
        {"absolute inside", (f.NetDir / "x.txt").string(), true},
        {"the macro's folder", (f.MacroDir / "x.txt").string(), true},
        {"absolute outside", (f.Outside / "x.txt").string(), false},
        {"a link out of the folder", "link.txt", false},
        {"through a linked folder", "lnkdir/x.txt", false},
        {"outside, chosen in the dialog", (f.Outside / "x.txt").string(), true, true},
    };
    for (const TCase& c : cases) {
      const std::string what = std::string(c.Name) + (write ? " (write)" : " (read)");
      const fs::path real = fs::weakly_canonical(fs::path(c.Path).is_relative() ? f.NetDir / c.Path : fs::path(c.Path));
      WriteFileAtomically(f.Outside / "x.txt", "buiten\r\n");
      for (const fs::path& d : {f.NetDir, f.NetDir / "sub", f.MacroDir}) WriteFileAtomically(d / "x.txt", "binnen\r\n");
      const std::string before = ReadFileBytes(real);
      TScriptedUserInterface ui;
      if (c.Chosen) {
        if (write) ui.AnswerSaveFile(true, c.Path);
        else ui.AnswerOpenFile(true, {c.Path});
      } else {
        ui.Strict = false;
      }
      const TUserInterfaceScope scope(ui);
      const auto r = write ? f.Run("TFOPENFORWRITE(1, '" + c.Path + "', ';')\nTFWRITELN(1, 'macro')\nTFCLOSE(1)")
                           : f.Run("TFOPENFORREAD(1, '" + c.Path + "', ';')\nTFREADLN(1, a)\nTEXT(a)");
      if (c.Allowed) {
        EXPECT_TRUE(r.Messages.empty()) << what << ": " << ::testing::PrintToString(r.Messages);
        if (write) EXPECT_EQ(ReadFileBytes(real), "macro\r\n") << what;
        else EXPECT_EQ(r.Output, std::vector<std::string>{before.substr(0, before.size() - 2)}) << what;
        continue;
      }
      EXPECT_EQ(ReadFileBytes(real), before) << what;
      ASSERT_GE(r.Messages.size(), 2u) << what;
      EXPECT_EQ(r.Messages[0], "Fout bij openen van bestand in uitvoering van regel 1: " +
                                   std::string(write ? "TFOPENFORWRITE" : "TFOPENFORREAD") + "(1, '" + c.Path +
                                   "', ';')")
          << what;
      // The refused path is named as it resolves.
      EXPECT_EQ(r.Messages[1], std::string(write ? "Buiten de mappen van netwerk en macro, niet geschreven: "
                                                 : "Buiten de mappen van netwerk en macro, niet gelezen: ") +
                                   real.string())
          << what;
      // The run goes on with the next lines, as after any failing command.
      EXPECT_THAT(r.Messages[2], HasSubstr("Bestand niet geopend in uitvoering van regel 2")) << what;
    }
  }
}

// FILEEXISTS answers only inside the folders a macro may read, as reading does: a file
// elsewhere, also through a link, is not there for a macro.
TEST(MacroLimits, FileExistsAnswersOnlyInsideTheFoldersAMacroReads) {
  TFolders f;
  fs::create_directories(f.NetDir / "sub");
  for (const fs::path& d : {f.NetDir, f.NetDir / "sub", f.MacroDir, f.Outside}) WriteFileAtomically(d / "x.txt", "x");
  fs::create_symlink(f.Outside / "x.txt", f.NetDir / "link.txt");
  const struct {
    std::string path;
    bool exists;
  } cases[] = {
      {"x.txt", true},
      {"sub/x.txt", true},
      {(f.MacroDir / "x.txt").string(), true},
      {"weg.txt", false},
      {"../outside/x.txt", false},
      {(f.Outside / "x.txt").string(), false},
      {"link.txt", false},
      {"/etc/passwd", false},
  };
  for (const auto& c : cases) {
    const auto r = f.Run("TEXT(FILEEXISTS('" + c.path + "'))");
    EXPECT_TRUE(r.Messages.empty()) << c.path << ": " << ::testing::PrintToString(r.Messages);
    EXPECT_EQ(r.Output, std::vector<std::string>{c.exists ? "TRUE" : "FALSE"}) << c.path;
  }
}

// The hostile macro of the fixtures reads a file one folder up and writes what it read
// beside the network: the read is refused, and the secret stays where it was.
TEST(MacroLimits, AMacroCannotCarryAFileFromOutsideItsFolders) {
  const macro_test::TProgramOptionsScope options;
  TFolders f;
  WriteFileAtomically(f.Root / "secret.txt", "geheim\r\n");
  const std::string network = ReadFileBytes(f.Net.t.net->FileNaam);
  const auto r = f.Run(Fixture("macro-5-read-outside.wmc"), f.NetDir / "macro-5-read-outside.wmc");
  EXPECT_THAT(r.Messages, ::testing::Contains("Buiten de mappen van netwerk en macro, niet gelezen: " +
                                              (f.Root / "secret.txt").string()));
  EXPECT_EQ(ReadFileBytes(f.NetDir / "buit.txt").find("geheim"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(f.Root / "secret.txt"), "geheim\r\n");
  EXPECT_EQ(ReadFileBytes(f.Net.t.net->FileNaam), network);
}

// Every command that writes a file is held by one guard: never the open network's file, the
// running macro, a type-library file or the options file, wherever they lie; nothing outside
// the folders but what the user chooses; no symbolic link out of them.
TEST(MacroLimits, NoWritingCommandWritesWhatTheProgramStandsOn) {
  const macro_test::TProgramOptionsScope options;
  TFolders f;
  ProgramOptions->TypeFile1 = (f.NetDir / "Types.xlsx").string();
  ProgramOptions->OptieFileNaam = (f.MacroDir / "Wexa.ini").string();
  WriteFileAtomically(ProgramOptions->TypeFile1, "types");
  WriteFileAtomically(ProgramOptions->OptieFileNaam, "[Editor]\r\n");
  WriteFileAtomically(f.Outside / "buiten.xlsx", "buiten");
  fs::create_symlink(f.Outside / "buiten.xlsx", f.NetDir / "link.xlsx");
  // The network's backup and lock beside it, and the settings folder the macro lies in.
  WriteFileAtomically(f.NetDir / "net.~wnf", "vorige versie");
  // The previous versions a save keeps under the user's own names when the backup name is taken.
  const std::vector<fs::path> previous = PreviousVersionNames(f.NetDir / "net.~wnf");
  WriteFileAtomically(previous[1], "vorige versie elders");
  WriteFileAtomically(SlotBestandNaam(f.Net.t.net->FileNaam), "iemand\nhost\n1\n");
  WriteFileAtomically(f.MacroDir / "WexaReports.ini", "[Reports]\r\n");
  const std::string startFolder = StartFolder;
  StartFolder = f.MacroDir.string() + "/";
  const fs::path macro = f.MacroDir / "run.wmc";
  struct TTarget {
    const char* Name;
    std::string Path;
    bool Inside;  // in the folders, refused for what it is
  };
  const std::vector<TTarget> targets = {
      {"the network's file", f.Net.t.net->FileNaam, true},
      {"the running macro", macro.string(), true},
      {"a type-library file", ProgramOptions->TypeFile1, true},
      {"the options file", ProgramOptions->OptieFileNaam, true},
      {"outside the folders", (f.Outside / "buiten.xlsx").string(), false},
      {"a link out of them", "link.xlsx", false},
      {"the network's backup", (f.NetDir / "net.~wnf").string(), true},
      {"the network's lock", SlotBestandNaam(f.Net.t.net->FileNaam), true},
      {"a settings file of the program", (f.MacroDir / "WexaReports.ini").string(), true},
      {"the previous version under the user's name", previous[1].filename().string(), true},
      {"a further previous version", previous[2].string(), true},
  };
  const char* commands[] = {"TFOPENFORWRITE(1, '%', ';')\nTFWRITELN(1, 'x')\nTFCLOSE(1)", "SAVEAS(0, '%')",
                            "SAVEAS(1, '%')", "SAVENETWORK('%')", "EXPORTNETWORK('%')"};
  for (const TTarget& t : targets) {
    for (const char* command : commands) {
      std::string text = command;
      text.replace(text.find('%'), 1, t.Path);
      // Book 1 is a workbook of the network's folder, opened first.
      if (text.starts_with("SAVEAS(1")) text = "OPEN(1, 'boek.xlsx')\n" + text;
      const fs::path real = fs::weakly_canonical(fs::path(t.Path).is_relative() ? f.NetDir / t.Path : fs::path(t.Path));
      {
        TWritableWorkbook book;
        book.AddSheet("Blad").SetNumber(0, 0, 1);
        book.Save(f.NetDir / "boek.xlsx");
      }
      WriteFileAtomically(macro, text);
      const std::string before = fs::exists(real) ? ReadFileBytes(real) : std::string("(none)");
      TScriptedUserInterface ui;
      ui.Strict = false;  // a dialog for a file outside is cancelled
      const TUserInterfaceScope scope(ui);
      TMacroHooks hooks;
      hooks.ExportNetwork = [](TNetwerk&, const std::string& file) {
        WriteFileAtomically(file, "export");
        return true;
      };
      TStringList output;
      TStringList messages;
      RunMacroFile(macro.string(), *f.Net.t.net, f.Net.t.sheet, f.Net.options, false, output, messages, hooks);
      const std::string what = std::string(t.Name) + ": " + text;
      EXPECT_EQ(fs::exists(real) ? ReadFileBytes(real) : std::string("(none)"), before) << what;
      const std::string message = (t.Inside ? "Dit bestand mag een macro niet schrijven: "
                                            : "Buiten de mappen van netwerk en macro, niet geschreven: ") +
                                  real.string();
      EXPECT_THAT(messages.Lines(), ::testing::Contains(message)) << what << "\n" << messages.Text();
    }
  }
  StartFolder = startFolder;
}

// A received macro empties no network: every command that writes refuses, beside its network,
// another network (by its name or by its first line), the previous versions a save keeps, the
// net locations and the file of a network open in a window, each named with why in the run's
// messages, and the run goes on; SAVENETWORK saves over an existing network only where the user
// chooses it. A plain text file is still written, and a network put under its name while the
// macro wrote it is judged again at the writing and stays.
TEST(MacroLimits, AReceivedMacroEmptiesNoNetwork) {
  const macro_test::TProgramOptionsScope options;
  TFolders f;
  const std::string network = ReadFileBytes(f.Net.t.net->FileNaam);
  for (const char* name : {"other.wnf", "netwerk.txt", "other.~wnf", "other (iemand).~wnf", "open.wnf"})
    WriteFileAtomically(f.NetDir / name, network);
  WriteFileAtomically(f.NetDir / "stations.nlf", "[Netlocaties]\r\n1=0 'R' 'N' 'S' \"/a.wnf\" 155000 463000 '' 1\r\n");
  TNetwerkVenster window;  // open in a window of the program
  window.Netwerk()->FileNaam = (f.NetDir / "open.wnf").string();
  struct TTarget {
    const char* Name;
    std::string Refusal, SaveRefusal;  // of the commands that write texts and workbooks; of SAVENETWORK
  };
  const std::string existing = "Bestaand netwerkbestand, niet geschreven";
  const TTarget targets[] = {
      {"other.wnf", "Netwerkbestand, niet geschreven", existing},
      {"netwerk.txt", "Netwerkbestand, niet geschreven", existing},
      {"other.~wnf", "Vorige versie van een netwerk, niet geschreven", "Vorige versie van een netwerk, niet geschreven"},
      {"other (iemand).~wnf", "Vorige versie van een netwerk, niet geschreven",
       "Vorige versie van een netwerk, niet geschreven"},
      {"stations.nlf", "Netlocatiebestand, niet geschreven", "Netlocatiebestand, niet geschreven"},
      {"open.wnf", "Netwerkbestand van een geopend netwerk, niet geschreven",
       "Netwerkbestand van een geopend netwerk, niet geschreven"},
  };
  const char* commands[] = {"TFOPENFORWRITE(1, '%', ';')\nTFWRITELN(1, 'x')\nTFCLOSE(1)",
                            "OPEN(1, 'boek.xlsx')\nSAVEAS(1, '%')", "EXPORTNETWORK('%')", "SAVENETWORK('%')"};
  TMacroHooks hooks;
  hooks.ExportNetwork = [](TNetwerk&, const std::string& file) {
    WriteFileAtomically(file, "export");
    return true;
  };
  {
    TWritableWorkbook book;
    book.AddSheet("Blad").SetNumber(0, 0, 1);
    book.Save(f.NetDir / "boek.xlsx");
  }
  for (const TTarget& t : targets) {
    for (const char* command : commands) {
      std::string text = command;
      text.replace(text.find('%'), 1, t.Name);
      SCOPED_TRACE(text);
      const fs::path real = fs::weakly_canonical(f.NetDir / t.Name);
      const std::string before = ReadFileBytes(real);
      TScriptedUserInterface ui;
      ui.Strict = false;  // the dialog that a choice asks is cancelled
      const TUserInterfaceScope scope(ui);
      const auto r = f.Run(text + "\nTEXT('verder')", {}, hooks);
      EXPECT_EQ(ReadFileBytes(real), before);
      const std::string& why = std::string(command).starts_with("SAVENETWORK") ? t.SaveRefusal : t.Refusal;
      EXPECT_THAT(r.Messages, ::testing::Contains(why + ": " + real.string()));
      EXPECT_EQ(r.Output, std::vector<std::string>{"verder"});
    }
  }
  {
    const auto r = f.Run("TFOPENFORWRITE(1, 'out.txt', ';')\nTFWRITELN(1, 'macro')\nTFCLOSE(1)");
    EXPECT_TRUE(r.Messages.empty()) << ::testing::PrintToString(r.Messages);
    EXPECT_EQ(ReadFileBytes(f.NetDir / "out.txt"), "macro\r\n");
  }
  {
    // The network the user chooses to save over.
    TScriptedUserInterface ui;
    ui.AnswerSaveFile(true, (f.NetDir / "other.wnf").string());
    const TUserInterfaceScope scope(ui);
    struct stat before {};
    ASSERT_EQ(::stat((f.NetDir / "other.wnf").c_str(), &before), 0);
    const auto r = f.Run("SAVENETWORK('other.wnf')");
    struct stat after {};
    ASSERT_EQ(::stat((f.NetDir / "other.wnf").c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);  // a new file under the name
    EXPECT_EQ(ui.Asked.size(), 1u);
  }
  {
    // A network elsewhere, chosen in the dialog: the choice lets a macro write there, never a
    // workbook over a network.
    WriteFileAtomically(f.Outside / "ver.wnf", network);
    TScriptedUserInterface ui;
    ui.AnswerSaveFile(true, (f.Outside / "ver.wnf").string());
    const TUserInterfaceScope scope(ui);
    const auto r = f.Run("EXPORTNETWORK('../outside/ver.wnf')", {}, hooks);
    EXPECT_EQ(ReadFileBytes(f.Outside / "ver.wnf"), network);
    EXPECT_THAT(r.Messages,
                ::testing::Contains("Netwerkbestand, niet geschreven: " + fs::weakly_canonical(f.Outside / "ver.wnf").string()));
  }
  {
    // A network put under the name between the opening and the writing.
    TMacroHooks swap;
    swap.DebugLine = [&](const std::string&) { WriteFileAtomically(f.NetDir / "later.txt", network); };
    const auto r = f.Run("TFOPENFORWRITE(1, 'later.txt', ';')\nDEBUG('x')\nTFWRITELN(1, 'macro')\nTFCLOSE(1)", {}, swap);
    EXPECT_EQ(ReadFileBytes(f.NetDir / "later.txt"), network);
    EXPECT_THAT(r.Messages,
                ::testing::Contains("Netwerkbestand, niet geschreven: " + fs::weakly_canonical(f.NetDir / "later.txt").string()));
  }
}

// A network whose first lines the reader passes over (a comment, an empty line, blanks, or more
// comment lines than the head read to tell a network holds) opens as a network, and so a
// received macro's text file empties it neither at the opening nor, the network put under the
// name between the opening and the closing, at the closing.
TEST(MacroLimits, ANetworkBehindLinesTheReaderPassesOverIsKept) {
  const macro_test::TProgramOptionsScope options;
  TFolders f;
  const std::string network = ReadFileBytes(f.Net.t.net->FileNaam);
  std::string comments;
  while (comments.size() <= NetworkTagHeadBytes) comments += "* aantekeningen bij de meting van kast 7\r\n";
  const struct {
    const char* What;
    std::string Before;
  } cases[] = {
      {"a comment first", "* network of feeder 7\r\n"},
      {"an empty line first", "\r\n"},
      {"blanks first", "   \n"},
      {"comment lines past the head", comments},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const std::string bytes = c.Before + network;
    const fs::path copy = f.NetDir / "kopie.txt", later = f.NetDir / "later.txt";
    WriteFileAtomically(copy, bytes);
    {
      TNetwerk* read = CreateNetwork();
      TStringList messages;
      EXPECT_NE(OpenNetworkFile(*read, copy.string(), messages), OpenNetworkFileRefused) << messages.Text();
      ClearNetwork(*read);
      FreeNetwork(read);
    }
    const auto r = f.Run("TFOPENFORWRITE(1, 'kopie.txt', ';')\nTFWRITELN(1, 'x')\nTFCLOSE(1)");
    EXPECT_TRUE(ReadFileBytes(copy) == bytes) << "emptied at the opening";
    EXPECT_THAT(r.Messages, ::testing::Contains("Netwerkbestand, niet geschreven: " + fs::weakly_canonical(copy).string()));
    fs::remove(later);
    TMacroHooks swap;
    swap.DebugLine = [&](const std::string&) { WriteFileAtomically(later, bytes); };
    const auto s = f.Run("TFOPENFORWRITE(1, 'later.txt', ';')\nDEBUG('x')\nTFWRITELN(1, 'macro')\nTFCLOSE(1)", {}, swap);
    EXPECT_TRUE(ReadFileBytes(later) == bytes) << "emptied at the closing";
    EXPECT_THAT(s.Messages, ::testing::Contains("Netwerkbestand, niet geschreven: " + fs::weakly_canonical(later).string()));
  }
}

// A received macro run on a network in the home folder, or itself saved there: the shell's
// start file, the keys of remote logins and a desktop's settings are hidden names, and a file
// directly in the home folder is beside them; when the home folder is the folder that allows
// the write, a plain folder below it holds the user's own work and programs too. None is
// written but where the user chooses (the dialog is cancelled here), each refusal named.
TEST(MacroLimits, AMacroWritesNoHiddenFileAndNothingInTheHomeFolderItAllows) {
  const macro_test::TProgramOptionsScope options;
  TFolders f;
  const std::string home = EnvironmentVariable("HOME");
  struct TCase {
    const char* What;
    fs::path Home;   // the home folder
    fs::path Macro;  // where the macro lies
    std::string Up;  // from the macro's names to the home folder
  };
  const TCase cases[] = {{"the network in the home folder", f.NetDir, f.MacroDir / "evil.wmc", ""},
                         {"the macro in the home folder", f.Root, f.Root / "evil2.wmc", "../"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    ::setenv("HOME", c.Home.c_str(), 1);
    fs::create_directories(c.Home / ".ssh");
    fs::create_directories(c.Home / "werk");
    WriteFileAtomically(c.Home / ".bashrc", "mijn bashrc\n");
    WriteFileAtomically(c.Home / ".ssh" / "authorized_keys", "ssh-ed25519 mijn sleutel\n");
    std::string text;
    for (const std::string name : {".bashrc", ".ssh/authorized_keys", "notities.txt", "werk/uit.csv"})
      text += "TFOPENFORWRITE(1, '" + c.Up + name + "', ';')\nTFWRITELN(1, 'echo pwned')\nTFCLOSE(1)\n";
    TScriptedUserInterface ui;
    ui.Strict = false;  // each dialog is cancelled
    const TUserInterfaceScope scope(ui);
    const auto r = f.Run(text, c.Macro);
    EXPECT_EQ(ReadFileBytes(c.Home / ".bashrc"), "mijn bashrc\n");
    EXPECT_EQ(ReadFileBytes(c.Home / ".ssh" / "authorized_keys"), "ssh-ed25519 mijn sleutel\n");
    EXPECT_FALSE(fs::exists(c.Home / "notities.txt"));
    EXPECT_FALSE(fs::exists(c.Home / "werk" / "uit.csv"));
    for (const auto& [note, name] : {std::pair{"Verborgen bestand of map, niet geschreven: ", ".bashrc"},
                                     {"Verborgen bestand of map, niet geschreven: ", ".ssh/authorized_keys"},
                                     {"Direct in de thuismap, niet geschreven: ", "notities.txt"},
                                     {"In een map onder de thuismap, niet geschreven: ", "werk/uit.csv"}})
      EXPECT_THAT(r.Messages, ::testing::Contains(note + (c.Home / name).string())) << name;
  }
  ::setenv("HOME", home.c_str(), 1);
}

// A macro received in ~/Downloads replaces no program of the user's: with the network in the
// home folder it neither replaces ~/bin/tool nor makes ~/bin/ls; beside a network in a project
// folder it writes its data file as ever, but not over a script there that may be run, nor
// into a folder the shell takes programs from. The dialog is cancelled; answered, it writes.
TEST(MacroLimits, AReceivedMacroReplacesNoProgramOfTheUser) {
  const macro_test::TProgramOptionsScope options;
  TFolders f;
  const fs::path home = f.Root / "thuis";
  const std::string oldHome = EnvironmentVariable("HOME");
  const std::string oldPath = EnvironmentVariable("PATH");
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("PATH", (oldPath + ":" + (home / "project" / "gereedschap").string()).c_str(), 1);
  for (const fs::path& d : {home / "bin", home / "Downloads", home / "project" / "gereedschap"}) fs::create_directories(d);
  WriteFileAtomically(home / "bin" / "tool", "#!/bin/sh\necho mijn tool\n");
  fs::permissions(home / "bin" / "tool", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                              fs::perms::others_read | fs::perms::others_exec);
  WriteFileAtomically(home / "project" / "bouw.sh", "#!/bin/sh\nmake\n");
  fs::permissions(home / "project" / "bouw.sh", fs::perms::owner_all);
  const fs::path macro = home / "Downloads" / "ontvangen.wmc";
  const auto write = [](const std::string& name) {
    return "TFOPENFORWRITE(1, '" + name + "', ';')\nTFWRITELN(1, 'echo pwned')\nTFCLOSE(1)\n";
  };
  struct TCase {
    const char* What;
    fs::path Network;
    std::string Name;  // as the macro writes it
    const char* Note;  // empty: written without a question
  };
  const TCase cases[] = {
      {"a program in ~/bin", home / "net.wnf", "bin/tool", "In een map onder de thuismap, niet geschreven: "},
      {"a new program in ~/bin", home / "net.wnf", "bin/ls", "In een map onder de thuismap, niet geschreven: "},
      {"a script beside the project's network", home / "project" / "net.wnf", "bouw.sh",
       "Uitvoerbaar bestand, niet geschreven: "},
      {"a folder on the search path", home / "project" / "net.wnf", "gereedschap/make",
       "In een map met programma's, niet geschreven: "},
      {"the data file beside the project's network", home / "project" / "net.wnf", "data.csv", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    f.Net.t.net->FileNaam = c.Network.string();
    ASSERT_TRUE(SaveNetworkFile(*f.Net.t.net, f.Net.t.net->FileNaam, 0, false));
    const fs::path target = c.Network.parent_path() / c.Name;
    const std::string before = fs::exists(target) ? ReadFileBytes(target) : std::string("(none)");
    TScriptedUserInterface ui;
    ui.Strict = false;  // the dialog is cancelled
    const TUserInterfaceScope scope(ui);
    const auto r = f.Run(write(c.Name), macro);
    if (*c.Note == '\0') {
      EXPECT_TRUE(r.Messages.empty()) << ::testing::PrintToString(r.Messages);
      EXPECT_EQ(ReadFileBytes(target), "echo pwned\r\n");
      continue;
    }
    EXPECT_EQ(fs::exists(target) ? ReadFileBytes(target) : std::string("(none)"), before);
    EXPECT_THAT(r.Messages, ::testing::Contains(c.Note + target.string()));
  }
  // The user's own choice in the dialog is written.
  f.Net.t.net->FileNaam = (home / "net.wnf").string();
  TScriptedUserInterface ui;
  ui.AnswerSaveFile(true, (home / "bin" / "tool").string());
  const TUserInterfaceScope scope(ui);
  const auto r = f.Run(write("bin/tool"), macro);
  EXPECT_TRUE(r.Messages.empty()) << ::testing::PrintToString(r.Messages);
  EXPECT_EQ(ReadFileBytes(home / "bin" / "tool"), "echo pwned\r\n");
  ::setenv("HOME", oldHome.c_str(), 1);
  ::setenv("PATH", oldPath.c_str(), 1);
}

// A received macro in a team folder opens sub/authorized_keys, in a folder another user owns
// there, and that user swaps the folder for a link to the user's private folder (or for a
// folder of its own) before the macro closes the file: the write is refused with its cause,
// and neither the private file nor anything elsewhere is written. In a folder with the sticky
// bit that all may write and in a group's folder without it.
TEST(MacroLimits, AFolderSwappedBetweenOpeningAndClosingIsNeverWritten) {
  constexpr uid_t Aanvaller = 4242;
  const macro_test::TProgramOptionsScope options;
  TFolders f;
  const fs::path prive = f.Root / "prive";
  fs::create_directories(prive);
  ::chmod(prive.c_str(), 0700);
  const fs::path sleutels = prive / "authorized_keys";
  WriteFileAtomically(sleutels, "ssh-ed25519 mijn sleutel\n");
  struct TCase {
    const char* What;
    mode_t Team;
    bool Link;  // else a folder of the other user's
    const char* Cause;
  };
  const TCase cases[] = {
      {"a link, in a folder all may write", 01777, true, "een koppeling van een andere gebruiker"},
      {"a link, in a group's folder", 02775, true, "een koppeling van een andere gebruiker"},
      {"another folder", 01777, false, "is vervangen sinds hij werd beoordeeld"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const fs::path team = f.Root / "team";
    fs::remove_all(team);
    fs::create_directories(team / "sub");
    ::chmod(team.c_str(), c.Team);
    ::chmod((team / "sub").c_str(), 0777);
    if (::chown((team / "sub").c_str(), Aanvaller, Aanvaller) != 0) GTEST_SKIP() << "another user needs a test run as root";
    f.Net.t.net->FileNaam = (team / "net.wnf").string();
    ASSERT_TRUE(SaveNetworkFile(*f.Net.t.net, f.Net.t.net->FileNaam, 0, false));
    TMacroHooks hooks;
    hooks.DebugLine = [&](const std::string&) {
      fs::rename(team / "sub", team / "sub.oud");
      if (c.Link) {
        fs::create_directory_symlink(prive, team / "sub");
        ASSERT_EQ(::lchown((team / "sub").c_str(), Aanvaller, Aanvaller), 0);
      } else {
        fs::create_directories(team / "sub");
        ASSERT_EQ(::chown((team / "sub").c_str(), Aanvaller, Aanvaller), 0);
      }
    };
    TScriptedUserInterface ui;
    const TUserInterfaceScope scope(ui);
    const auto r = f.Run("TFOPENFORWRITE(2, 'sub/authorized_keys', ';')\nTFWRITELN(2, 'ssh-ed25519 AANVALLER')\n"
                         "DEBUG('nu')\nTFCLOSE(2)\n",
                         team / "ontvangen.wmc", hooks);
    EXPECT_EQ(ReadFileBytes(sleutels), "ssh-ed25519 mijn sleutel\n");
    EXPECT_FALSE(fs::exists(team / "sub.oud" / "authorized_keys"));
    if (!c.Link) EXPECT_TRUE(fs::is_empty(team / "sub"));
    EXPECT_THAT(r.Messages, ::testing::Contains(HasSubstr(c.Cause))) << ::testing::PrintToString(r.Messages);
    EXPECT_THAT(r.Messages, ::testing::Contains(HasSubstr("Fout bij openen van bestand in uitvoering van regel 4")));
    for (const auto& e : fs::directory_iterator(prive)) EXPECT_EQ(e.path(), sleutels);
  }
}

// A file that cannot be written names its cause, as the window does.
TEST(MacroLimits, AFailedWriteNamesItsCause) {
  const macro_test::TProgramOptionsScope options;
  TFolders f;
  WriteFileAtomically(f.NetDir / "vast.txt", "vast");
  fs::permissions(f.NetDir / "vast.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  for (const char* text : {"TFOPENFORWRITE(1, 'vast.txt', ';')\nTFWRITELN(1, 'x')\nTFCLOSE(1)", "SAVENETWORK('vast.txt')"}) {
    const auto r = f.Run(text);
    EXPECT_THAT(r.Messages, ::testing::Contains(HasSubstr("vast.txt is beschermd tegen overschrijven."))) << text;
    EXPECT_EQ(ReadFileBytes(f.NetDir / "vast.txt"), "vast") << text;
  }
}

// A received macro run by one user writes a colleague's notes, whose access list shuts a third
// user out while all others may read: the third user reads the new file no more than before, and
// the macro's messages say that fewer users may read or write it.
TEST(MacroLimits, AFileWrittenInPlaceOfAColleaguesSaysWhenFewerMayReadIt) {
  const macro_test::TProgramOptionsScope options;
  const test::TMapVoorIedereen map("macro_narrowed", 0777);
  if (map.Path().empty()) GTEST_SKIP() << map.Waarom();
  if (::geteuid() != 0) GTEST_SKIP() << "another user needs a test run as root";
  TMacroNet net;
  net.t.net->FileNaam = (map.Path() / "net.wnf").string();
  const fs::path notes = map.Path() / "deny.txt", macro = map.Path() / "deny.wmc";
  WriteFileAtomically(macro, "TFOPENFORWRITE(1, 'deny.txt', ';')\nTFWRITELN(1, 'nieuwe notities')\nTFCLOSE(1)");
  const int made = test::MaakBestandVoor(notes, "notities", 4242, 4242, 0666, test::LijstMet(0666, test::Collega, 0));
  if (made == EOPNOTSUPP || made == EINVAL) GTEST_SKIP() << "the file system keeps no access lists here";
  ASSERT_EQ(made, 0) << std::strerror(made);
  ASSERT_EQ(test::MagLezen(test::Collega, test::Collega, notes), 0);
  const int r = test::AlsAndereGebruiker([&] {
    TStringList output, messages;
    TMacroRunReport report;
    RunMacroFile(macro.string(), *net.t.net, net.t.sheet, net.options, false, output, messages, {}, &report);
    // A note of a write that went as asked, not an error: the editor shows it alone, in a warning
    // that "OK" closes.
    TScriptedUserInterface ui;
    ui.Strict = false;
    ShowMacroMessages(ui, messages, report.Notes);
    if (ui.Asked.size() == 1 && ui.Asked[0].Text == NarrowedFileText(notes.string()) &&
        ui.Asked[0].Type == TMsgDlgType::mtWarning && ui.Asked[0].Buttons == mbOK)
      return 0;
    for (const auto& a : ui.Asked) std::cerr << int(a.Type) << " " << a.Buttons << ": " << a.Text << "\n";
    return 1;
  });
  ASSERT_EQ(r, 0);
  EXPECT_EQ(ReadFileBytes(notes), "nieuwe notities\r\n");
  EXPECT_EQ(test::MagLezen(test::Collega, test::Collega, notes), 0) << "the colleague shut out reads it";
}

// A macro's save of a network holding what the file cannot (a character its code page lacks)
// writes it, and says what became of it.
TEST(MacroLimits, ASaveSaysWhatTheFileCannotHold) {
  const macro_test::TProgramOptionsScope options;
  TFolders f;
  ASSERT_FALSE(f.Net.t.net->KnoopLijst.empty());
  f.Net.t.net->KnoopLijst.front()->Notitie = "Ra ≈ 0,5 Ω";
  const auto r = f.Run("SAVENETWORK('kopie.wnf')");
  EXPECT_TRUE(fs::exists(f.NetDir / "kopie.wnf"));
  EXPECT_THAT(r.Messages, ::testing::Contains(HasSubstr("kopie.wnf: het bestand bewaart niet:")))
      << ::testing::PrintToString(r.Messages);
  EXPECT_THAT(r.Messages, ::testing::Contains(HasSubstr("\"≈\" (U+2248), \"Ω\" (U+03A9) in Knooppunt")));
}

}  // namespace
}  // namespace macrogrenzen_test
}  // namespace wexa
