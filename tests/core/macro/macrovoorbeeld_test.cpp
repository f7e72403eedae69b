// The bundled example macro on the bundled low-voltage example network, run from its file
// with write-back as the network window runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/macro/macrorun.h"
#include "core/model/aanmaken.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include <cmath>
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/vrijgeven.h"
#include "platform/envfile.h"
#include "platform/workbook.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace macrovoorbeeld_test {
namespace {

namespace fs = std::filesystem;

// Runs macros against a real network file instead of a hand-built one. A TExample copies the
// example network and macro to a working directory for the test and opens the network there, so
// relative file names in a macro land beside the copy. The tests then run a macro file or macro
// lines and compare output, messages and the bytes of written files with what the network itself
// holds. Program options must exist before the calculation options are copied from them, and they
// are freed after the network.
struct TExample {
  fs::path Dir;
  // Owned by this struct: created in the constructor, cleared and freed in the destructor.
  TNetwerk* Net = nullptr;
  TCalculationOptions Options;

  // Sets up in a fixed order: model globals, program options, the copied files, then the network
  // read from the copy.
  TExample() {
    InitializeModelGlobals();
    CreateProgramOptions();
    ProgramOptions->Macro_MaxTijd = 0;
    Options = ProgramOptions->Calc;
    // Named after the running test, so tests do not meet each other's files; it can therefore only
    // be built while a test is running.
    Dir = test::RunMap() / "macro-example" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Leftovers of an earlier run would let a check for a written file pass without the macro
    // having written it.
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    const fs::path examples = fs::path(testpaths::SourceDir()) / "examples";
    fs::copy_file(examples / "lv-example.wnf", Dir / "lv-example.wnf");
    fs::copy_file(examples / "lv-voltages.wmc", Dir / "lv-voltages.wmc");
    Net = CreateNetwork();
    TStringList messages;
    // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
    // constructor. A failed read is recorded, but the test body still starts.
    EXPECT_EQ(OpenNetworkFile(*Net, (Dir / "lv-example.wnf").string(), messages), OpenNetworkFileRead) << messages.Text();
  }
  ~TExample() {
    // The contents go first, then the network object, and the program options last.
    ClearNetwork(*Net);
    FreeNetwork(Net);
    FreeProgramOptions();
  }
  // Net is a plain owning pointer: a copy would free the same network twice.
  TExample(const TExample&) = delete;
  TExample& operator=(const TExample&) = delete;
};

// Follows one run through its results: workbook, output line, CSV file and results on the nodes.
// Saving the network before and after shows that nothing the file stores was altered.
TEST(MacroExample, RunsOnTheLowVoltageExampleAndWritesBesideIt) {
  TExample e;
  ASSERT_TRUE(SaveNetworkFile(*e.Net, (e.Dir / "before.wnf").string(), FormatVersionCurrent, false));
  TStringList output;
  TStringList messages;
  ASSERT_TRUE(RunMacroFile((e.Dir / "lv-voltages.wmc").string(), *e.Net, e.Net->SheetLijst.at(0), e.Options, true,
                           output, messages));
#if __has_include("platform/workbookwriter.h")
  EXPECT_EQ(messages.Text(), "");
  // The workbook beside the network reads back.
  const TWorkbook book = TWorkbook::Open(e.Dir / "lv-voltages.xlsx");
  // Stops here if there is no sheet, as the lines below address sheet 0.
  ASSERT_GE(book.SheetCount(), 1);
  EXPECT_EQ(book.Sheet(0).Name(), "Spanningen");
  EXPECT_EQ(book.Sheet(0).CellText(0, 0), "Knooppunt");
  // Cells are addressed by column and then row, both from 0: this is the first column of the
  // second row, just under the header.
  EXPECT_EQ(book.Sheet(0).CellText(0, 1), "LS-rek Akkerweg");
  EXPECT_EQ(book.Sheet(0).Cell(1, 1).Kind, TCellKind::Number);
#else
  // Without a workbook writer in the build the workbook lines say so, once.
  EXPECT_EQ(messages.Count(), 1);
  // Only the beginning is compared, and the count above shows that later workbook lines do not
  // repeat the message.
  EXPECT_TRUE(messages.Text().starts_with("Fout bij opstarten van Excel in uitvoering van regel 7:")) << messages.Text();
#endif
  ASSERT_EQ(output.Count(), 1);
  EXPECT_TRUE(output[0].starts_with("Knooppunten onder 220 V: ")) << output[0];

  // The CSV: a header and one line per low-voltage node, in CP1252 with CR LF.
  const std::string csv = ReadFileBytes(e.Dir / "lv-voltages.csv");
  int lines = 0;
  // Counting line feeds gives the number of lines, provided the last line is also ended by one.
  for (const char c : csv) lines += c == '\n';
  int lowVoltageNodes = 0;
  // Unom is in kV, so below 1 means low voltage. With N such nodes the file must have N + 1 lines,
  // the header included.
  for (const TKnooppunt* n : e.Net->KnoopLijst) lowVoltageNodes += n->Unom < 1;
  EXPECT_EQ(lines, lowVoltageNodes + 1);
  EXPECT_TRUE(csv.starts_with("Knooppunt;UL1 (V);UL2 (V);UL3 (V)\r\n"));
  // The line break in front ties the name to the start of a line, and the 2 after the separator
  // ties the first voltage to a value starting with that digit, as one of two hundred odd volts
  // does.
  EXPECT_NE(csv.find("\r\nLS-rek Akkerweg;2"), std::string::npos) << csv.substr(0, 200);

  // Macro results on the network itself, and nothing else of it changed.
  EXPECT_TRUE(e.Net->Resultaten.Contains(bMacro));
  int withResult = 0;
  for (const TKnooppunt* n : e.Net->KnoopLijst) {
    // Comes before the skip below, so it holds for the medium-voltage nodes too: the run may leave
    // no b9LF results on a node.
    EXPECT_FALSE(n->Resultaten.Contains(b9LF));
    if (n->Unom >= 1) continue;
    // Must hold before MacroResult is used on the next line.
    ASSERT_TRUE(n->Resultaten.Contains(bMacro)) << n->Naam;
    ASSERT_EQ(n->MacroResult->Strings.Count(), 1);
    EXPECT_TRUE(n->MacroResult->Strings[0].starts_with("Umin = "));
    const TColor c = n->ResultKleuren[bMacro];
    EXPECT_TRUE(c == 0x0000FFu || c == 0x008000u) << c;
    ++withResult;
  }
  EXPECT_EQ(withResult, lowVoltageNodes);
  ASSERT_TRUE(SaveNetworkFile(*e.Net, (e.Dir / "after.wnf").string(), FormatVersionCurrent, false));
  // Byte for byte, which also shows that the macro results on the nodes are not part of the saved
  // file.
  EXPECT_EQ(ReadFileBytes(e.Dir / "before.wnf"), ReadFileBytes(e.Dir / "after.wnf"));
}

// A macro may write in the network's own directory unasked; for a place elsewhere the user is
// asked, and the answer decides where the file goes.
TEST(MacroExample, WritesOnlyBesideTheNetworkOrWhereTheUserChose) {
  TExample e;
  // Dir lies directly under macro-example, so '../outside.csv' and this absolute path are the same
  // file. One check at the end covers both attempts.
  const fs::path outside = test::RunMap() / "macro-example" / "outside.csv";
  // It stands above Dir and is not removed by the constructor, so an old copy has to go here.
  fs::remove(outside);
  TScriptedUserInterface ui;
  // Answers are used in order: the first question is declined, the second is answered with another
  // file name.
  ui.AnswerSaveFile(false);
  ui.AnswerSaveFile(true, (e.Dir / "chosen.csv").string());
  // Declared after ui, so it ends first and the installed interface never outlives the object
  // behind it.
  const TUserInterfaceScope scope(ui);
  TStringList lines;
  lines.SetText("TFOPENFORWRITE(1, '../outside.csv', ';')\nTFOPENFORWRITE(2, '" + outside.string() +
                "', ';')\nTFWRITELN(2, 'x')\nTFCLOSE(2)\nTFOPENFORREAD(3, 'missing.txt', ';')\nSET(x, FILEEXISTS('lv-example.wnf'))\n"
                "TEXT(x)");
  TStringList output;
  TStringList messages;
  // The run counts as completed although some lines failed: those failures are found only in the
  // messages.
  ASSERT_TRUE(RunMacroLines(lines, *e.Net, nullptr, e.Options, false, output, messages));
  EXPECT_EQ(messages.Lines(), (std::vector<std::string>{
                                  "Fout bij openen van bestand in uitvoering van regel 1: TFOPENFORWRITE(1, '../outside.csv', ';')",
                                  "Buiten de mappen van netwerk en macro, niet geschreven: " +
                                      fs::weakly_canonical(outside).string(),
                                  "Fout bij openen van bestand in uitvoering van regel 5: TFOPENFORREAD(3, 'missing.txt', ';')"}));
  EXPECT_EQ(output.Lines(), std::vector<std::string>{"TRUE"});
  EXPECT_FALSE(fs::exists(outside));
  // The macro named the outside file in slot 2, but its line ended up in the file the user chose.
  EXPECT_EQ(ReadFileBytes(e.Dir / "chosen.csv"), "x\r\n");
  // Zero left means that both questions were really asked.
  EXPECT_EQ(ui.Pending(), 0u);
}

// Fields read from a file are data: NODE('x') comes back as that text and is not looked up as an
// object. The bytes in the files are CP1252, while the macro's own output is UTF-8, so é is E9 on
// disk and C3 A9 in the output.
TEST(MacroExample, TextFilesRoundTripWithFieldsAsLiterals) {
  TExample e;
  {
    // Opened as binary to keep the CR LF as written; the enclosing block closes the stream, so the
    // data is on disk before the macro reads it.
    std::ofstream f(e.Dir / "in.txt", std::ios::binary);
    f << "1,5;a;TRUE;Network;NODE('x')\r\n\xe9t\xe9;;\r\n";
  }
  TStringList lines;
  // TFREAD fills variables that already hold a value: t takes the text, and n, which held the
  // number 3, becomes 0 from an empty field. TFEOLN is then TRUE while TFEOF is still FALSE.
  lines.SetText("TFOPENFORREAD(1, 'in.txt', ';')\nTFREADLN(1, x, y, z, w, v)\nSET(t, 'text')\nSET(n, 3)\nTFREAD(1, t, n)\n"
                "TEXT(x, '|', y, '|', z, '|', w, '|', v, '|', t, '|', n, '|', TFEOLN(1), TFEOF(1))\nTFCLOSE(1)\n"
                "TFOPENFORWRITE(2, 'out.txt', '; ')\nTFWRITE(2, 1.5, 'a')\nTFWRITE(2, TRUE, nope, t, nope2)\nTFWRITELN(2)\n"
                "TFWRITE(3, 1)");
  TStringList output;
  TStringList messages;
  ASSERT_TRUE(RunMacroLines(lines, *e.Net, nullptr, e.Options, false, output, messages));
  EXPECT_EQ(output.Lines(), std::vector<std::string>{"1,5|a|TRUE|Network|NODE('x')|\xc3\xa9t\xc3\xa9|0|TRUEFALSE"});
  EXPECT_EQ(messages.Lines(), (std::vector<std::string>{
                                  "Onbekende variabele in uitvoering van regel 10: TFWRITE(2, TRUE, nope, t, nope2)",
                                  "Onbekende variabele in uitvoering van regel 10: TFWRITE(2, TRUE, nope, t, nope2)",
                                  "Bestand niet geopend in uitvoering van regel 12: TFWRITE(3, 1)"}));
  // The separator also stands between fields of successive TFWRITE statements, and an unknown
  // variable leaves an empty field, so the columns keep their places. TFWRITELN without fields
  // only ends the line.
  EXPECT_EQ(ReadFileBytes(e.Dir / "out.txt"), "1,5; a; TRUE; ; \xe9t\xe9; \r\n");
}

// Adds up the house connections directly from the model and lets a macro do the same, so an
// attribute that reads the wrong field shows as a different total.
TEST(MacroExample, HouseConnectionsAddUp) {
  TExample e;
  int homes = 0;
  int standardLoads = 0;
  double loads = 0;
  for (const TKnooppunt* n : e.Net->KnoopLijst)
    for (const TElement* x : n->ElementLijst)
      if (GetElementKindCode(x) == ekAansluiting && TestElementPredicateNoSheet(x, 2)) {
        const auto* h = static_cast<const TAansluiting*>(x);
        ++homes;
        if (h->SA.Aanwezig) standardLoads += h->SA.Aantal;
        const TAansluitingBelasting& l = h->Belasting;
        // The fields to add depend on the phase code: from 4 upward the three phase and three
        // phase-to-phase powers count, below it only P1.
        if (l.Aanwezig) loads += h->Fasen >= 4 ? l.Pa + l.Pb + l.Pc + l.Pab + l.Pac + l.Pbc : l.P1;
      }
  // Without enough homes the two totals could agree simply because both are nearly empty.
  ASSERT_GT(homes, 10);
  TStringList lines;
  // The variables n, sa and p are never set first: ADD on a new name starts it without a message.
  lines.SetText("SETPQS(_)\nFOR(HOME, h)\nADD(n, 1)\nADD(sa, h.SANUMBER)\nADD(p, h.PL)\nEND\nTEXT(n, ' ', sa, ' ', ROUND(p))");
  TStringList output;
  TStringList messages;
  ASSERT_TRUE(RunMacroLines(lines, *e.Net, nullptr, e.Options, false, output, messages));
  EXPECT_EQ(messages.Text(), "");
  // The model holds MW and the macro sums in the base unit, hence the factor 1e6: 0.0123456 would
  // be 12345.6. The conversion to an integer keeps to_string from adding decimals.
  EXPECT_EQ(output.Lines(), std::vector<std::string>{std::to_string(homes) + " " + std::to_string(standardLoads) + " " +
                                                     std::to_string(static_cast<long long>(std::nearbyint(loads * 1e6)))});
}

// Unlike a fault in a line, a macro file that cannot be opened makes the run itself return false,
// with one message giving the full path.
TEST(MacroExample, UnreadableMacroFileIsReported) {
  TExample e;
  TStringList output;
  TStringList messages;
  const std::string missing = (e.Dir / "missing.wmc").string();
  EXPECT_FALSE(RunMacroFile(missing, *e.Net, nullptr, e.Options, true, output, messages));
  EXPECT_EQ(messages.Lines(), std::vector<std::string>{"Macrobestand " + missing + " kan niet geopend worden."});
}

}  // namespace
}  // namespace macrovoorbeeld_test
}  // namespace wexa
