// The workbook import: the cell helpers, the driver's failures, malformed sheets, the load
// sheet's power derivation and a whole import with its undo.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <variant>

#include "core/calc/lftestnet.h"
#include "core/editing/tekenhaken.h"
#include "core/editing/undo.h"
#include "core/exchange/excelimport.h"
#include "core/exchange/excelimportblad.h"
#include "core/calc/loadflow.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/resultaten.h"
#include "core/engineering/teksthulp.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/model/zoeken.h"
#include "core/model/invoergrenzen.h"
#include "core/typelib/controle.h"
#include "fuzz/importtekst.h"
#include "platform/workbookwriter.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace excelimport_test {
namespace {

namespace fs = std::filesystem;

using TCell = std::variant<std::monostate, double, std::string, bool>;
// One sheet to be written by WriteWorkbook. The cell at Rows[r][c] lands in column c and row r
// counted from 0, while the import's messages count from 1, so Rows[1][1] is reported as B2. Rows
// may differ in length; the cells past the end of a short row stay unwritten.
struct TSheetRows {
  std::string Name;
  std::vector<std::vector<TCell>> Rows;
};

fs::path TestFolder() {
  return test::MapVanDezeTest("imports");
}

// Builds the workbook in memory, saves it and hands the path back, so that a call can stand
// directly as an argument of TRun. A sheet without rows is still added, which is how the
// empty-sheet case gets its sheet.
fs::path WriteWorkbook(const fs::path& file, const std::vector<TSheetRows>& sheets) {
  TWritableWorkbook book;
  for (const auto& made : sheets) {
    TWritableSheet& sheet = book.AddSheet(made.Name);
    for (std::size_t r = 0; r < made.Rows.size(); ++r) {
      for (std::size_t c = 0; c < made.Rows[r].size(); ++c) {
        const auto col = static_cast<int32_t>(c);
        const auto row = static_cast<int32_t>(r);
        const TCell& cell = made.Rows[r][c];
        // The variant holds one alternative at a time, so at most one of these three tests
        // succeeds. A cell holding std::monostate passes none of them and is not written, and that
        // is how the tests put an empty cell between filled ones.
        if (const auto* d = std::get_if<double>(&cell)) sheet.SetNumber(col, row, *d);
        if (const auto* s = std::get_if<std::string>(&cell)) sheet.SetText(col, row, *s);
        if (const auto* b = std::get_if<bool>(&cell)) sheet.SetBoolean(col, row, *b);
      }
    }
  }
  book.Save(file);
  return file;
}

// Turns the network into the bytes of its saved file, so that "nothing changed" and "undo gave it
// back" can be checked with one comparison instead of field by field. Such a comparison sees what
// the save writes and nothing else. Take the first text before the import runs, since the import
// edits the same network in place.
std::string Saved(const TNetwerk& net, const fs::path& file) {
  // EXPECT and not ASSERT, because the ASSERT macros return without a value and so do not compile
  // in a function that returns a string. After a failed save the reading below still goes on.
  EXPECT_TRUE(SaveNetworkFile(net, file.string(), 0, false));
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Nodes K1..K3 at 0.4 kV, a cable K1-K2 and one drawn from K3 to K2, and a load L1 at K1.
struct TImportNet : lf_test::TLFNet {
  TKnooppunt* k1;
  TKnooppunt* k2;
  TKnooppunt* k3;
  TKabel* c12;
  TKabel* c32;
  TBelasting* l1;
  // Builds the small network the tests share. C12 is drawn from K1 to K2 but C32 from K3 to K2;
  // that second direction is what the tests of reversed rows depend on, so turning it round would
  // empty them of meaning.
  TImportNet() {
    k1 = Named(Node(0.4), "K1");
    k2 = Named(Node(0.4), "K2");
    k3 = Named(Node(0.4), "K3");
    c12 = Cable(k1, k2, 10);
    c12->Naam = "C12";
    c32 = Cable(k3, k2, 10);
    c32->Naam = "C32";
    l1 = Add(CreateLoad(k1), k1);
    l1->Naam = "L1";
    // These two powers are the "unchanged" values that the load tests expect after a refused row:
    // 0.01 and 0.002. Changing them here means changing those expectations too.
    l1->P = 0.01;
    l1->Q = 0.002;
    auto* type = new TKabeltype();
    lf_test::SetLowVoltageCableType(*type);
    type->Naam = "4x150Al";
    // The import finds cable types in this list without being handed it as an argument, so the
    // entry is state that reaches beyond this object. The destructor has to take it out again, or
    // a later test would find a type it did not put there.
    CableTypes.push_back(type);
  }
  // Empties the whole list, not just the entry of this object. Where two of these networks live
  // side by side, as in the frames test, the first one destroyed takes the library of both away,
  // so no import may follow it on the other.
  ~TImportNet() {
    ClearTypeList(CableTypes);
  }
  static TKnooppunt* Named(TKnooppunt* n, const std::string& name) {
    n->Naam = name;
    return n;
  }
};

// Runs one import as it is constructed and keeps what came out of it: the return value, the four
// message lists and the undo list. The network is edited in place, so a test that needs the old
// state must save it before making a TRun, and a second TRun on the same network continues from
// the first one's result.
struct TRun {
  TUndoList Undo;
  TStringList Errors, Warnings, Summary, Changes;
  bool Result = false;
  TRun(TImportNet& net, const fs::path& file) {
    // The session for edits is opened before the import starts, so it is Undo[0] even when the
    // file cannot be read, and the tests may look into its UndoObjects without checking the size
    // first. Sessions for added objects come after it, at index 1 and up.
    BeginUndoSession(Undo, uaEditKardonObject, "Importeren", *net.net, nullptr, nullptr);
    TTekenHaken hooks;  // placing is the drawing's; no hooks leave new symbols where made
    Result = ImporteerExcel(file.string(), *net.net, net.sheet, Undo, Errors, Warnings, Summary, Changes, hooks);
  }
};

// Copies the list into a vector so that one EXPECT_EQ checks the number, the order and the text of
// the lines together and prints both sides when they differ.
std::vector<std::string> Lines(const TStringList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
  return lines;
}

// Pins the small functions that turn a cell position into a reference and a house number into a
// phase, at the values where their arithmetic turns over.
TEST(ImportHelpers, CellReferencesAndPhases) {
  struct Ref {
    int32_t Row, Col;
    const char* Expected;
  };
  // Column letters count in base 26 without a zero digit. Column 28 is 1 x 26 + 2, so AB; 702 is
  // 26 x 26 + 26, so ZZ, the last with two letters; 703 is 676 + 26 + 1, so AAA. Note that the
  // arguments are row first, column second, the reverse of the written reference.
  for (const Ref& r : {Ref{5, 1, "A5"}, Ref{12, 28, "AB12"}, Ref{5, 702, "ZZ5"}, Ref{5, 703, "AAA5"}})
    EXPECT_EQ(CellReference(r.Row, r.Col), r.Expected) << r.Row << "," << r.Col;

  struct Phase {
    const char* Number;
    const char* Addition;
    int32_t Expected;
  };
  // The expected phases follow ((number + letter) mod 3) + 1 with a = 1, b = 2, c = 3: for 12 b
  // that is (14 mod 3) + 1 = 3, for 7 c it is (10 mod 3) + 1 = 2. A digit as addition counts for
  // nothing, so 5 with "7" gives (5 mod 3) + 1 = 3. A number that is zero, negative or unreadable
  // gives 0, for no phase.
  for (const Phase& p : {Phase{"12", "b", 3}, Phase{"7", "c", 2}, Phase{"12", "", 1}, Phase{"0", "A", 0},
                         Phase{"-4", "", 0}, Phase{"x", "a", 0}, Phase{"5", "7", 3}})
    EXPECT_EQ(PhaseFromHouseNumber(p.Number, p.Addition), p.Expected) << p.Number << p.Addition;
  // The addition has to be set apart by a blank: "12a" gives 0, while "12 b" gives the 3 that the
  // separate fields gave above. What follows the addition is ignored, as "7 c rest" shows.
  EXPECT_EQ(PhaseFromAddress("12a"), 0);
  EXPECT_EQ(PhaseFromAddress("12 b"), 3);
  EXPECT_EQ(PhaseFromAddress("7 c rest"), 2);
  // A lone dash stands for "make this empty" in a cell. The comparison is with the whole text, so
  // a double dash is kept as ordinary text.
  EXPECT_EQ(DashToEmpty("-"), "");
  EXPECT_EQ(DashToEmpty("--"), "--");
}

// Reads one row of mixed cells through the typed readers with a single TRowState, which gathers
// the row's outcome over the calls. The order of the calls matters to the checks: the counts in
// between and the order of the error lines both follow from it.
TEST(ImportHelpers, CellReadersOnTypedCells) {
  const fs::path file = WriteWorkbook(TestFolder() / "cellen.xlsx",
                                      {{"Blad", {{std::string("x")},
                                                 {0.25, std::string("0,5"), std::string("abc"), true,
                                                  std::string("misschien"), 45000.7, 3.5}}}});
  const TWorkbook book = TWorkbook::Open(file);
  const TSheetValues values(book.Sheet(0));
  TStringList errors;
  const TCellReader reader(values, &errors);
  // Shared by all the reads below. Filled counts the cells that gave a value and Error is raised
  // by one that did not: after 0.25 and "0,5" it stands at 2 without error, and after "abc" it is
  // still 2 but with the error set.
  TRowState state;
  std::string text;
  EXPECT_DOUBLE_EQ(reader.Real(2, 1, state, text), 0.25);
  EXPECT_DOUBLE_EQ(reader.Real(2, 2, state, text), 0.5);  // a text under the program's separator
  EXPECT_FALSE(state.Error);
  EXPECT_EQ(state.Filled, 2);
  // A refused cell returns 0, which is also a valid number, so the return value alone cannot tell
  // the two apart; the caller has to look at the state. The text handed back is empty as well.
  EXPECT_EQ(reader.Real(2, 3, state, text), 0.0);
  EXPECT_TRUE(state.Error);
  EXPECT_EQ(state.Filled, 2);
  EXPECT_TRUE(text.empty());
  EXPECT_TRUE(reader.Boolean(2, 4, state, text));
  EXPECT_FALSE(reader.Boolean(2, 5, state, text));
  // The cell is 45000.7, a day with a time of day. Only the whole day is compared, so the check
  // holds whether or not the reader keeps the fraction.
  EXPECT_DOUBLE_EQ(std::floor(reader.DateTime(2, 6, state, text)), 45000.0);
  EXPECT_EQ(reader.Integer(2, 7, state, text), 0);  // 3.5 is no whole number
  // One line for each refused cell, in the order of reading. The last cell was stored as the
  // number 3.5 and is still quoted as "3,5": the message shows a number with the program's decimal
  // comma, not with a point.
  EXPECT_EQ(Lines(errors), (std::vector<std::string>{"\"abc\" is geen geldig getal in C2 van blad Blad.",
                                                     "Geen boolean in E2 van blad Blad.",
                                                     "\"3,5\" is geen geldig geheel getal in G2 van blad Blad."}));
}

TEST(ImportDriver, FilesThatCannotBeReadChangeNothing) {
  const fs::path dir = TestFolder();
  const fs::path damaged = dir / "kapot.xlsx";
  // Starts with the signature of a zip archive, which is what an .xlsx is, so the first four bytes
  // look right and the failure comes from what follows. The temporary stream is closed at the end
  // of this statement, so the content is on disk before the import opens the file.
  std::ofstream(damaged) << "PK\x03\x04 geen werkmap";
  const fs::path binary = WriteWorkbook(dir / "binair.xlsb", {{"Knooppunten", {{std::string("$NAAM")}}}});
  struct Case {
    fs::path File;
    std::string Start;
  };
  // Start is the beginning of the error line and not the whole of it, because for the damaged file
  // and the fixture the rest is the reader's own description of what it ran into.
  const std::vector<Case> cases = {
      {dir / "weg.xlsx", (dir / "weg.xlsx").string() + " bestaat niet."},
      {binary, "Fout bij openen " + binary.string() + ": het binaire werkmapformaat (.xlsb) wordt niet ondersteund"},
      {damaged, "Fout bij openen " + damaged.string() + ": "},
      {fs::path(testpaths::FixturesDir()) / "hostile" / "workbook-4.xls", "Fout bij openen "},
  };
  for (const Case& c : cases) {
    TImportNet net;
    const std::string before = Saved(*net.net, dir / "voor.wnf");
    TRun run(net, c.File);
    EXPECT_FALSE(run.Result) << c.File;
    ASSERT_EQ(run.Errors.Count(), 1) << c.File;
    // Searching backwards from position 0 can match at position 0 alone, so the result is 0
    // exactly when the line begins with the expected text.
    EXPECT_EQ(run.Errors[0].rfind(c.Start, 0), 0u) << run.Errors[0];
    EXPECT_EQ(run.Summary.Count(), 0);
    EXPECT_TRUE(run.Undo[0]->UndoObjects.empty());
    EXPECT_EQ(Saved(*net.net, dir / "na.wnf"), before) << c.File;
  }
}

// A date cell far beyond the calendar (1e300) is refused with the line of its sheet and cell
// before any conversion of it, and the network stays as it was.
TEST(ImportDriver, ADateBeyondTheCalendarIsRefusedByItsCell) {
  const fs::path dir = TestFolder();
  TImportNet net;
  const std::string before = Saved(*net.net, dir / "voor.wnf");
  TRun run(net, fs::path(testpaths::FixturesDir()) / "hostile" / "import-1.xlsx");
  // A refused cell is not a failed import. The result stays true because the workbook could be
  // opened and gone through; what was refused stands in Errors alone, so a caller has to look at
  // both.
  EXPECT_TRUE(run.Result);
  EXPECT_EQ(Lines(run.Errors), std::vector<std::string>{"\"1e+300\" is geen geldige datum in F2 van blad scenario's."});
  EXPECT_EQ(Saved(*net.net, dir / "na.wnf"), before);
}

// Runs one-sheet workbooks that each have a single thing wrong and checks the line given, the
// factor of K1 and the number of undo snapshots. Some faults give no line at all: an unknown
// header or an unknown name is passed over in silence.
TEST(ImportDriver, MalformedSheetsGiveTheirLineAndLeaveTheRow) {
  const fs::path dir = TestFolder();
  const std::string naam = "$NAAM";
  struct Case {
    std::string Name;
    std::vector<TSheetRows> Sheets;
    std::vector<std::string> Errors;
    double G1;  // node K1's simultaneity factor afterwards (1 stands for unchanged)
  };
  // The last case is the control for the ones before it. It differs from "names compare with case"
  // in the letter K alone and does change the factor, so that case fails on the name and not on
  // the lower-case header. Headers are thus compared without regard to case, names with it.
  const std::vector<Case> cases = {
      {"text under a number",
       {{"Knooppunten", {{naam, std::string("GELIJKTIJDIGHEID")}, {std::string("K1"), std::string("abc")}}}},
       {"\"abc\" is geen geldig getal in B2 van blad Knooppunten."},
       1},
      {"no identifying column",
       {{"Knooppunten", {{std::string("NAAM"), std::string("GELIJKTIJDIGHEID")}, {std::string("K1"), 0.5}}}},
       {"Onjuiste header voor knooppunten.",
        "De identificerende kolom(men) in de header moeten beginnen met een $"},
       1},
      {"a header with a trailing blank is no keyword",
       {{"Knooppunten", {{naam, std::string("GELIJKTIJDIGHEID ")}, {std::string("K1"), 0.5}}}},
       {},
       1},
      {"names compare with case", {{"Knooppunten", {{naam, std::string("gelijktijdigheid")}, {std::string("k1"), 0.5}}}}, {}, 1},
      {"a bad number column skips the row unread",
       {{"Knooppunten", {{std::string("$NUMMER"), std::string("GELIJKTIJDIGHEID")}, {std::string("1.5"), 0.5}}}},
       {"\"1.5\" is geen geldig geheel getal in A2 van blad Knooppunten."},
       1},
      {"an empty sheet", {{"Knooppunten", {}}}, {}, 1},
      {"the lower-case header is the keyword",
       {{"Knooppunten", {{naam, std::string("gelijktijdigheid")}, {std::string("K1"), 0.5}}}},
       {},
       0.5},
  };
  for (const Case& c : cases) {
    TImportNet net;
    // Set to 1 by hand, because "unchanged" must be a value that none of the sheets writes; their
    // factor is 0.5.
    net.k1->G = 1;
    const fs::path file = WriteWorkbook(dir / "blad.xlsx", c.Sheets);
    TRun run(net, file);
    EXPECT_TRUE(run.Result) << c.Name;
    EXPECT_EQ(Lines(run.Errors), c.Errors) << c.Name;
    EXPECT_DOUBLE_EQ(net.k1->G, c.G1) << c.Name;
    // G1 doubles as the flag for "changed": 1 asks for no snapshot, another value for one. A row
    // that was refused must not leave a snapshot behind, or undo would hold an object that was not
    // touched. A case that imports the value 1 cannot be expressed this way.
    EXPECT_EQ(run.Undo[0]->UndoObjects.size(), c.G1 == 1 ? 0u : 1u) << c.Name;
  }

  // A cell that holds a spreadsheet error is reported by its error text. The row with it does not
  // count among the processed records, which is why the summary says 1 although an earlier row was
  // met.
  TImportNet net;
  net.k2->G = 1;
  TRun run(net, fs::path(testpaths::FixturesDir()) / "workbooks" / "import-error-cell.xlsx");
  EXPECT_EQ(Lines(run.Errors), (std::vector<std::string>{"Foutwaarde #N/A in A2 van blad Knooppunten."}));
  EXPECT_DOUBLE_EQ(net.k2->G, 0.7);  // the next row still counts
  EXPECT_EQ(Lines(run.Summary), (std::vector<std::string>{"1 records verwerkt.", "1 objecten geüpdatet."}));
}

// Values the property dialogs refuse are refused by the import as well, row by row: a node's
// X of 1e300 (the sheet of the import's damaged-file fixture), a cable length of 5,000,000 m
// and a point of a cable's course beyond the coordinates. Nothing of such a row is taken.
TEST(ImportDriver, ValuesTheDialogsRefuseAreRefusedWithTheirRow) {
  const fs::path dir = TestFolder();
  // Reads a fixture as bytes, from the stream's first character to the end iterator that the empty
  // braces make. A fixture that cannot be opened gives an empty text, and the case then fails on
  // its missing error lines.
  const auto fixture = [](const char* name) {
    std::ifstream in(fs::path(testpaths::FixturesDir()) / "hostile" / name, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), {}};
  };
  // Builds the expected line with the same formatting of the limits as the program's numbers have,
  // so a changed limit needs no change here. The value is given as the message shows it, which may
  // differ from the cell: the text -1e300 comes back as -1e+300.
  const auto outside = [](const std::string& value, double lo, double hi, const std::string& where) {
    return "\"" + value + "\" ligt buiten het bereik " + FormatFloatAuto(lo) + " tot " + FormatFloatAuto(hi) + " in " +
           where + ".";
  };
  // In the sheet text a line with @ starts a sheet, a line is a row and a tab parts the cells. A
  // header is checked before the rows, so in the case with foreign characters the line for D1
  // comes ahead of B2 and C2. The cable length is reported by row and not by cell.
  const struct {
    const char* name;
    std::string sheets;
    std::vector<std::string> errors;
  } cases[] = {
      {"node X", fixture("import-node-x.txt"),
       {outside("1e+300", -GeoCoordinaatGrens, GeoCoordinaatGrens, "B2 van blad Knooppunten")}},
      {"node simultaneity and failure frequency", "@Knooppunten\n$NAAM\tGELIJKTIJDIGHEID\tFAALFREQUENTIE\nK1\t11\t-1\n",
       {outside("11", 0, 10, "B2 van blad Knooppunten"), outside("-1", 0, 1000, "C2 van blad Knooppunten")}},
      {"node names", "@Knooppunten\n$NAAM\tNAAM\tKORTE NAAM\nK1\tOS 't Hof\t't Hof\n",
       {"\"OS 't Hof\" bevat quote(s) in B2 van blad Knooppunten.",
        "\"'t Hof\" bevat quote(s) in C2 van blad Knooppunten."}},
      {"cable name", "@Kabels\n$NAAM\tNAAM\nC12\tStreng 't Hof\n",
       {"\"Streng 't Hof\" bevat quote(s) in B2 van blad Kabels."}},
      // A character the file's code page lacks, which a save would write as "?", in a name,
      // a particular and the key of a named particular column (that column alone is left).
      {"characters the file cannot hold",
       "@Knooppunten\n$NAAM\tNAAM\tBIJZONDERHEID\t^Eigenaar Łódź\nK1\tMof Łódź\tRa ≈ 0,5 Ω\tX\n",
       {"\"^Eigenaar Łódź\" bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren in D1 van blad "
        "Knooppunten.",
        "\"Mof Łódź\" bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren in B2 van blad Knooppunten.",
        "\"Ra ≈ 0,5 Ω\" bevat het teken \"≈\" (U+2248), dat het bestand niet kan bewaren in C2 van blad "
        "Knooppunten."}},
      {"cable length", "@Kabels\n$NAAM\tTYPE\tLENGTE\nC12\t4x150Al\t5000000\n", {"Lengte te groot in rij 2."}},
      {"cable course", "@Kabels\n$NAAM\tGX\tGY\nC12\t155000\t-1e300\n",
       {outside("-1e+300", -GeoCoordinaatGrens, GeoCoordinaatGrens, "C2 van blad Kabels")}},
      {"cable reliability", fixture("import-failure-frequency.txt"),
       {outside("-5", 0, 1000, "B2 van blad Kabels"), outside("-5", 0, CheckNoLimit, "C2 van blad Kabels")}},
      {"cable maintenance and joints", "@Kabels\n$NAAM\tONDERHOUDSFREQUENTIE\tMOFFAALFREQUENTIE\nC12\t1001\t1e300\n",
       {outside("1001", 0, 1000, "B2 van blad Kabels"), outside("1e+300", 0, 1000, "C2 van blad Kabels")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TImportNet net;
    net.k1->Naam = "MS-veld Akkerweg";
    net.c32->Naam = "Streng 1 Akkerweg";
    const std::string before = Saved(*net.net, dir / "voor.wnf");
    TWritableWorkbook book;
    // The sheet is made from the same text form as the fixtures have, so a fixture and a case
    // written out here take the same way into a workbook.
    fuzzsupport::SheetsFromText(c.sheets, book);
    book.Save(dir / "blad.xlsx");
    TRun run(net, dir / "blad.xlsx");
    EXPECT_TRUE(run.Result);
    EXPECT_EQ(Lines(run.Errors), c.errors);
    EXPECT_EQ(Saved(*net.net, dir / "na.wnf"), before);
  }
}

// A connection row takes the values of its part as the checks of the connection and of the
// cable types take them: the reader would change a value outside them on the next opening.
TEST(ImportDriver, AConnectionRowTakesThePartValuesItsCheckTakes) {
  const fs::path dir = TestFolder();
  TImportNet net;
  TVerbinding* v = net.Add(CreateConnection(net.net, net.k1, net.k2));
  v->Naam = "V12";
  TVerbindingdeel* part = AddConnectionPart(v);
  // Start values that differ from those of both rows, so that a later check can tell a kept value
  // from an imported one.
  part->R = 0.1;
  part->X = 0.05;
  part->Inom1 = 200;
  // Imports one row under a fixed header and returns the error lines. The network is captured by
  // reference and not renewed, so what one call changes is the starting point of the next.
  const auto import = [&](const std::string& row) {
    TWritableWorkbook book;
    fuzzsupport::SheetsFromText("@Verbindingen\n$NAAM\tR\tX\tC0\tINOM1\tIK (1S)\n" + row + "\n", book);
    book.Save(dir / "verbinding.xlsx");
    TRun run(net, dir / "verbinding.xlsx");
    return Lines(run.Errors);
  };
  const std::string range = " ligt buiten het bereik ";
  // Three cells are refused and reported in column order. X in C2 and the last cell are
  // acceptable, but they share the row and are dropped with it.
  EXPECT_EQ(import("V12\t-0,2\t0,08\t-1\t0\t5"),
            (std::vector<std::string>{"\"-0,2\"" + range + "0 tot " + FormatFloatAuto(CheckNoLimit) + " in B2 van blad Verbindingen.",
                                      "\"-1\"" + range + "0 tot " + FormatFloatAuto(CheckNoLimit) + " in D2 van blad Verbindingen.",
                                      "\"0\"" + range + "1 tot " + FormatFloatAuto(CheckNoLimit) + " in E2 van blad Verbindingen."}));
  EXPECT_EQ(part->R, 0.1);
  EXPECT_EQ(part->Inom1, 200);
  // A negative reactance is accepted where a negative resistance was not, and 0 is allowed for C0
  // where INOM1 had to be 1 or more.
  EXPECT_TRUE(import("V12\t0,2\t-0,08\t0\t100\t5").empty());
  EXPECT_EQ(part->R, 0.2);
  EXPECT_EQ(part->X, -0.08);
  EXPECT_EQ(part->Inom1, 100);
  EXPECT_EQ(part->Ik1s, 5);
}

// A load row may give its power by two quantities, from which P and Q are derived. The cases cover
// pairs that work, pairs whose numbers have no solution and pairs that the header itself rules
// out.
TEST(ImportLoads, PowersFromAnyTwoQuantities) {
  const fs::path dir = TestFolder();
  struct Case {
    std::string A, B;
    double VA, VB;
    std::string Error;  // the first error line; empty when the row holds
    double P, Q;
  };
  const std::vector<Case> cases = {
      {"P", "S", 0.3, 0.5, "", 0.3, 0.4},
      {"P", "COS", 0.4, 0.8, "", 0.4, 0.3},
      {"I", "COS", 100, 1, "", std::sqrt(3.0) * 100 * 0.4 / 1000, 0},
      {"Q", "COS", 0.1, 1, "Ongeldige waarde(n) voor belasting in rij 2", 0.01, 0.002},
      {"P", "S", 0.6, 0.5, "Ongeldige waarde(n) voor belasting in rij 2", 0.01, 0.002},
      {"S", "I", 0.5, 100, "Onjuiste combinatie (S en I) in de header voor belastingen.", 0.01, 0.002},
  };
  for (const Case& c : cases) {
    TImportNet net;
    const fs::path file = WriteWorkbook(
        dir / "bel.xlsx", {{"Belastingen", {{std::string("$NAAM"), c.A, c.B}, {std::string("L1"), c.VA, c.VB}}}});
    TRun run(net, file);
    // A refused pair is judged by its first line only. For a row that holds, the empty text stands
    // for "no error at all".
    EXPECT_EQ(run.Errors.Count() > 0 ? run.Errors[0] : "", c.Error) << c.A << c.B;
    EXPECT_NEAR(net.l1->P, c.P, 1e-12) << c.A << c.B;
    EXPECT_NEAR(net.l1->Q, c.Q, 1e-12) << c.A << c.B;
  }
  // One quantity is not enough to derive a power. This is found in the header, so the line names
  // no row.
  TImportNet net;
  TRun run(net, WriteWorkbook(dir / "een.xlsx", {{"Belastingen", {{std::string("$NAAM"), std::string("COS")},
                                                                   {std::string("L1"), 0.9}}}}));
  EXPECT_EQ(Lines(run.Errors), (std::vector<std::string>{"Onvolledige header voor belastingen."}));
}

// The imported power is what the load flow takes and the network file keeps: read back from
// the saved file, the load holds it on its phases and draws it.
TEST(ImportLoads, PowersReachTheSavedFileAndTheLoadFlow) {
  const fs::path dir = TestFolder();
  TImportNet net;
  // The shared network has no source of its own, and the load flow needs one. It stands at K2, so
  // the load at K1 is fed through C12.
  net.Source(net.k2, 0.4);
  net.l1->Pa = 0.004;  // what the row replaces, single-phase before
  TRun run(net, WriteWorkbook(dir / "bel.xlsx", {{"Belastingen", {{std::string("$NAAM"), std::string("P"),
                                                                   std::string("Q")},
                                                                  {std::string("L1"), 0.03, 0.009}}}}));
  ASSERT_TRUE(run.Result);
  EXPECT_EQ(Lines(run.Summary), (std::vector<std::string>{"1 records verwerkt.", "1 objecten geüpdatet."}));
  Saved(*net.net, dir / "na.wnf");
  lf_test::TLFNet reopened;
  TStringList messages;
  ASSERT_EQ(OpenNetworkFile(*reopened.net, (dir / "na.wnf").string(), messages), OpenNetworkFileRead)
      << messages.Text();
  // Looks for the load by its kind, since the pointers into the first network say nothing about
  // the reopened one. The kind is tested before the cast because the list holds elements of
  // different classes.
  const TBelasting* load = nullptr;
  for (const TKnooppunt* n : reopened.net->KnoopLijst)
    for (const TElement* e : n->ElementLijst)
      if (GetElementKindCode(e) == ekBelasting) load = static_cast<const TBelasting*>(e);
  ASSERT_NE(load, nullptr);
  // 0.03 spread evenly over three phases is 0.01 each, and 0.009 is 0.003 each. The 0.004 set on
  // phase a beforehand would show here if the row had added to it instead of replacing it.
  for (const double v : {load->Pa, load->Pb, load->Pc}) EXPECT_NEAR(v, 0.01, 1e-12);
  for (const double v : {load->Qa, load->Qb, load->Qc}) EXPECT_NEAR(v, 0.003, 1e-12);
  EXPECT_EQ(load->Pab + load->Pac + load->Pbc, 0);
  TStringList errors, warnings;
  ASSERT_TRUE(BerekenLF9(*reopened.net, nullptr, lf_test::TestControl(), lf_test::TestOptions(), &errors, &warnings))
      << errors.Text();
  ASSERT_NE(load->LF9Result, nullptr);
  // The load draws the imported power at its voltage (constant power), in VA.
  EXPECT_NEAR(load->LF9Result->S[0].re, 30000, 30);
  EXPECT_NEAR(load->LF9Result->S[0].im, 9000, 10);
}

// One workbook with three known sheets and an unknown one, handled in order: what the nodes sheet
// renames is already in force when the cable and load sheets look for their nodes. Then everything
// is undone and the saved files are compared.
TEST(ImportWorkbook, NodesCablesAndLoadsThenOneUndo) {
  const fs::path dir = TestFolder();
  TImportNet net;
  const std::string before = Saved(*net.net, dir / "voor.wnf");
  const std::string s = "";
  // K1 becomes "A" in the first row, so the rest of the workbook must call it A. The sheets mix
  // rows that update, a load that has to be added, and rows that cannot be used: a blank name, an
  // unknown cable type, a length that is too small and a node K7 that does not exist.
  const fs::path file = WriteWorkbook(
      dir / "import.xlsx",
      {{"Knooppunten",
        {{std::string("$NAAM"), std::string("NAAM"), std::string("GELIJKTIJDIGHEID"), std::string("^Wijk")},
         {std::string("K1"), std::string("A"), 0.8, std::string("Noord")},
         {std::string("A"), std::monostate{}, std::monostate{}, std::string("Zuid")},  // found by its new name
         {std::string("   "), std::string("X")}}},
       {"Kabels",
        {{std::string("$KNOOPPUNTX"), std::string("$KNOOPPUNTY"), std::string("TYPE"), std::string("LENGTE")},
         {std::string("K2"), std::string("K3"), std::string("4x150Al"), 100.0},
         {std::string("K2"), std::string("K3"), std::string("4x150Al"), 50.0},
         {std::string("K2"), std::string("K3"), std::string("4x150Al"), 20.0},
         {std::string("A"), std::string("K2"), std::string("XYZ"), 5.0},
         {std::string("A"), std::string("K2"), std::string("4x150Al"), 0.5}}},
       {"Belastingen",
        {{std::string("$NAAM+"), std::string("$KNOOPPUNT"), std::string("P"), std::string("COS")},
         {std::string("L1"), std::string("A"), 0.04, 0.8},
         {std::string("L9"), std::string("K3"), 0.02, 1.0},
         {std::string("L9"), std::string("K7"), 0.02, 1.0}}},
       {"Onbekend", {{std::string("x")}}}});
  TRun run(net, file);
  ASSERT_TRUE(run.Result);
  EXPECT_EQ(Lines(run.Errors), (std::vector<std::string>{"Onbekend kabeltype \"XYZ\" in rij 5.",
                                                         "Lengte te klein in rij 6."}));
  // A row that asks for a load at a node that is not there is a warning with a count of 0, not an
  // error. The unknown sheet is reported by name and skipped.
  EXPECT_EQ(Lines(run.Warnings), (std::vector<std::string>{"0 belastingen toegevoegd volgens rij 4.",
                                                           "Onbekend blad in import.xlsx: Onbekend"}));
  // 2 node rows, 5 cable rows and 3 load rows make 10; the row with the blank name is not counted,
  // rows with an error are. Objects are counted once however many rows touch them: K1 from two
  // rows, C32 from three and L1 make 3.
  EXPECT_EQ(Lines(run.Summary), (std::vector<std::string>{"10 records verwerkt.", "3 objecten geüpdatet.",
                                                          "1 objecten toegevoegd."}));
  EXPECT_EQ(net.k1->Naam, "A");
  EXPECT_DOUBLE_EQ(net.k1->G, 0.8);
  // The second row overwrote the value of the first under the same key, so one line is left and
  // not two.
  EXPECT_EQ(net.k1->Bijzonderheden.Text(), "Wijk=Zuid\n");
  // The cable drawn from K3 to K2 gets the parts in front, so they run from its first node.
  ASSERT_EQ(net.c32->Kabeldelen.size(), 3u);
  EXPECT_EQ(net.c32->Kabeldelen[0]->Lengte, 20);
  EXPECT_EQ(net.c32->Kabeldelen[2]->Lengte, 100);
  EXPECT_EQ(net.c32->Kabeldelen[0]->Kabeltype->Naam, "4x150Al");
  // Both rows for this cable were refused, so it still has its one part of 10 m. The old parts may
  // not be removed before the new one is known to be good.
  ASSERT_EQ(net.c12->Kabeldelen.size(), 1u);
  EXPECT_EQ(net.c12->Kabeldelen[0]->Lengte, 10);
  // P 0.04 with cos 0.8 gives S 0.05 and so Q 0.03.
  EXPECT_NEAR(net.l1->Q, 0.03, 1e-12);
  ASSERT_EQ(net.k3->ElementLijst.size(), 1u);
  auto* added = static_cast<TBelasting*>(net.k3->ElementLijst[0]);
  EXPECT_EQ(added->Naam, "L9");
  EXPECT_DOUBLE_EQ(added->P, 0.02);
  EXPECT_EQ(added->Presentaties.size(), 1u);
  // What the import updated or added is selected, and what it passed over or refused is not. C12
  // was named by two refused rows and stays unselected.
  EXPECT_TRUE(net.k1->Selected && net.c32->Selected && net.l1->Selected && added->Selected);
  EXPECT_FALSE(net.k2->Selected || net.c12->Selected);

  // The new load has a session of its own above the edits; undoing both gives the network back.
  ASSERT_EQ(run.Undo.size(), 2u);
  TUndoList redo;
  // The second argument is the index of the topmost session. One call takes back the added load
  // and the edits below it, as the comparison further down shows.
  UndoLastSession(run.Undo, 1, *net.net, net.sheet, 0, redo);
  // The import selected objects, and the first file was saved with nothing selected. The flags are
  // cleared so that the comparison is about the network's data. The load is in neither of these
  // two lists and has its own line.
  for (TKnooppunt* n : net.net->KnoopLijst) n->Selected = false;
  for (TTak* t : net.net->TakLijst) t->Selected = false;
  net.l1->Selected = false;
  EXPECT_EQ(Saved(*net.net, dir / "na.wnf"), before);
  EXPECT_TRUE(net.k3->ElementLijst.empty());
}

// Two things about connections: values go to a part only where the connection has exactly one, and
// the two pairs of end columns differ. KNOOPPUNT1 and 2 ask for the drawn direction, KNOOPPUNTX
// and Y accept either.
TEST(ImportConnections, OnlyPartTakesTheValuesAndReversedRowsRouteBackwards) {
  const fs::path dir = TestFolder();
  TImportNet net;
  TVerbinding* one = net.Add(CreateConnection(net.net, net.k1, net.k2));
  AddConnectionPart(one)->R = 0.5;
  // A value for which the sheet has no column, so it shows whether an update rewrites the part as
  // a whole or touches the given columns alone.
  one->Verbindingdelen[0]->C = 7;
  TVerbinding* two = net.Add(CreateConnection(net.net, net.k3, net.k1));
  AddConnectionPart(two)->R = 0.5;
  AddConnectionPart(two)->R = 0.6;
  // A default-made cell holds std::monostate, the first alternative, and so stands for an empty
  // cell.
  const TCell none;
  // In the first sheet the row from K2 to K1 carries 0.9, which would show up in the part if the
  // reversed direction matched. In the second, repeated GX and GY columns give the points of one
  // course: (1, 2) and then (3, 4).
  const fs::path file = WriteWorkbook(
      dir / "verbindingen.xlsx",
      {{"Verbindingen",
        {{std::string("$KNOOPPUNT1"), std::string("$KNOOPPUNT2"), std::string("R"), std::string("X"),
          std::string("LENGTE"), std::string("TYPE")},
         {std::string("K1"), std::string("K2"), 0.2, 0.08},
         {std::string("K2"), std::string("K1"), 0.9, 0.9},  // drawn from K1 to K2 only
         {std::string("K3"), std::string("K1"), 0.2, none}}},
       {"verbinding",
        {{std::string("$KNOOPPUNTX"), std::string("$KNOOPPUNTY"), std::string("GX"), std::string("GY"),
          std::string("GX"), std::string("GY"), std::string("MOF.TYPE"), std::string("MOF.JAAR")},
         {std::string("K1"), std::string("K3"), 1.0, 2.0, 3.0, 4.0, std::string("-"), std::string("1990")}}}});
  TRun run(net, file);
  EXPECT_TRUE(run.Errors.Count() == 0) << run.Errors.Text();
  // 0.2 from the first row and not 0.9 from the second: the reversed row found nothing, and it
  // gives no warning either.
  EXPECT_DOUBLE_EQ(one->Verbindingdelen[0]->R, 0.2);
  EXPECT_DOUBLE_EQ(one->Verbindingdelen[0]->X, 0.08);
  EXPECT_DOUBLE_EQ(one->Verbindingdelen[0]->C, 7);  // not on the sheet, kept
  EXPECT_DOUBLE_EQ(two->Verbindingdelen[0]->R, 0.5);
  EXPECT_EQ(Lines(run.Warnings),
            (std::vector<std::string>{DescribeObject(two, 6) + " heeft meerdere verbindingsdelen: niet geüpdatet."}));
  // Drawn from K3 to K1, the row from K1 to K3 puts its points in front and reversed; a
  // connection has no joint year, so the joint is made from its type alone.
  ASSERT_EQ(two->GeoSeriesLijst.size(), 1u);
  ASSERT_EQ(two->GeoSeriesLijst[0].size(), 2u);
  // With the row's points reversed the course is (3, 4) and then (1, 2), so the first X is 3 and
  // the last Y is 2.
  EXPECT_DOUBLE_EQ(two->GeoSeriesLijst[0][0]->X, 3.0);
  EXPECT_DOUBLE_EQ(two->GeoSeriesLijst[0][1]->Y, 2.0);
  ASSERT_EQ(two->Moffen.size(), 1u);
  EXPECT_EQ(two->Moffen[0]->Type_, "-");
  EXPECT_TRUE(two->Moffen[0]->Jaar.empty());
}

// An empty cell of a value column gives 0, in a new pattern and in one updated; a value index
// the sheet has no column for keeps 1.0 in a new pattern and its own value in one updated.
TEST(ImportPatterns, EmptyCellsGiveZeroIndexesWithoutAColumnKeepTheirValueAndBadCellsChangeNothing) {
  const fs::path dir = TestFolder();
  TImportNet net;
  TPatroon* p1 = CreateLoadPattern(net.net);
  p1->Naam = "P1";
  // Half, so that a kept value differs from the 0 an empty cell writes and from the 1.0 a new
  // pattern starts with.
  p1->PatroonType->f.Fill(0.5);
  net.net->PatroonLijst.push_back(p1);
  const std::string before = Saved(*net.net, dir / "voor.wnf");
  const TCell none;
  // The header stands in the second row, below a row that is passed over, so the columns have to
  // be found by their names and not by position. References in the messages still count from the
  // top of the sheet, hence D2 and B4.
  const fs::path file = WriteWorkbook(
      dir / "profiel.xlsx",
      {{"profiel",
        {{std::string("vooraf"), 9.0},
         {std::string("NAAM"), std::string("F1"), std::string("F2"), std::string("F10000")},
         {std::string("P1"), 0.2, none, 0.9},
         {std::string("P2"), std::string("abc"), 0.3},
         {std::string("Nieuw"), 0.7, 0.6},
         {std::string("Nieuw"), 0.8},
         {std::string("Leeg"), none, 0.4}}}});
  TRun run(net, file);
  // A column index that is too high costs its own column alone: row P1 is still taken, without the
  // 0.9. A bad cell costs the whole row, so no pattern P2 comes into being.
  EXPECT_EQ(Lines(run.Errors),
            (std::vector<std::string>{"\"F10000\" is geen waardekolom (F1 tot F1000) in D2 van blad profiel.",
                                      "\"abc\" is geen geldig getal in B4 van blad profiel."}));
  // Five rows below the header. P1 and "Nieuw" are updated, "Nieuw" and "Leeg" are added; a
  // pattern that is added and then updated in the same run counts in both.
  EXPECT_EQ(Lines(run.Summary), (std::vector<std::string>{"5 records verwerkt.", "2 objecten geüpdatet.",
                                                          "2 objecten toegevoegd."}));
  EXPECT_DOUBLE_EQ(p1->PatroonType->f[1], 0.2);
  EXPECT_DOUBLE_EQ(p1->PatroonType->f[2], 0.0);
  EXPECT_DOUBLE_EQ(p1->PatroonType->f[3], 0.5);
  // The last valid index keeps its 0.5, so the value under F10000 was dropped and not moved to the
  // end of the range.
  EXPECT_DOUBLE_EQ(p1->PatroonType->f[1000], 0.5);
  ASSERT_EQ(net.net->PatroonLijst.size(), 3u);
  const TPatroon* updated = net.net->PatroonLijst[1];
  EXPECT_EQ(updated->Naam, "Nieuw");
  // The second row for this name replaces the first as a whole: 0.8 over 0.7, and its missing F2
  // cell gives 0 over 0.6. Index 3, without a column, still has the 1.0 of a new pattern.
  EXPECT_DOUBLE_EQ(updated->PatroonType->f[1], 0.8);
  EXPECT_DOUBLE_EQ(updated->PatroonType->f[2], 0.0);
  EXPECT_DOUBLE_EQ(updated->PatroonType->f[3], 1.0);
  const TPatroon* added = net.net->PatroonLijst[2];
  EXPECT_EQ(added->Naam, "Leeg");
  EXPECT_DOUBLE_EQ(added->PatroonType->f[1], 0.0);
  EXPECT_DOUBLE_EQ(added->PatroonType->f[2], 0.4);
  EXPECT_DOUBLE_EQ(added->PatroonType->f[3], 1.0);

  TUndoList redo;
  ASSERT_EQ(run.Undo.size(), 3u);  // the edits, the changed patterns, the new pattern
  UndoLastSession(run.Undo, 2, *net.net, net.sheet, 0, redo);
  EXPECT_EQ(Saved(*net.net, dir / "na.wnf"), before);
}

// Fuses on both ends of C12 and at the start of C32 (bays "V1" at K2 and at K3), one on node
// K1, and a load switch at the K2 end of C12.
struct TSecondaryNet : TImportNet {
  TSmeltVeiligheid* atK1;   // C12 side 1
  TSmeltVeiligheid* atK2;   // C12 side 2, bay V1
  TSmeltVeiligheid* atK3;   // C32 side 1, bay V1
  TSmeltVeiligheid* onNode; // on K1 itself
  TLastSchakelaar* ls;
  // C12 runs from K1 to K2 and C32 from K3 to K2, so the second bay of the one and the first bay
  // of the other lie at different nodes while having the same name. That makes V1 match two fuses.
  // F1 and F4 are both at K1, one on the cable and one on the node itself.
  TSecondaryNet() {
    c12->SecVeld = "V1";
    c32->FirstVeld = "V1";
    atK1 = static_cast<TSmeltVeiligheid*>(Secondary(skSmeltVeiligheid, c12, 1, "F1"));
    atK2 = static_cast<TSmeltVeiligheid*>(Secondary(skSmeltVeiligheid, c12, 2, "F2"));
    atK3 = static_cast<TSmeltVeiligheid*>(Secondary(skSmeltVeiligheid, c32, 1, "F3"));
    onNode = static_cast<TSmeltVeiligheid*>(Secondary(skSmeltVeiligheid, k1, 1, "F4"));
    ls = static_cast<TLastSchakelaar*>(Secondary(skLastSchakelaar, c12, 2, "LS"));
    // A known old note on every secondary object, so that a test can find the changed ones by
    // looking for another text. It has to come after the last object is made.
    for (TSecundair* s : net->SecundairLijst) s->Notitie = "oud";
    // Differs from the 100 of the library type, so it shows whether an unknown type name leaves
    // the rating alone.
    atK2->SmeltveiligheidType->Inom = 63;
    auto* fuse = new TSmeltveiligheidType();
    fuse->Naam = "gG 100";
    fuse->Unom = 0.4;
    fuse->Inom = 100;
    FuseTypes.push_back(fuse);
    auto* sw = new TLastSchakelaarType();
    sw->Naam = "LS 400";
    sw->Unom = 0.4;
    sw->Inom = 400;
    sw->Ikmaak = 20;
    LoadSwitchTypes.push_back(sw);
  }
  // The fuse and load-switch lists are shared in the same way as the cable types, so they are
  // emptied with the network; the base class does the cable types after this.
  ~TSecondaryNet() {
    ClearTypeList(FuseTypes);
    ClearTypeList(LoadSwitchTypes);
  }
  // Makes the object on one side of its carrier, puts it in the network's list and gives it a
  // symbol on the sheet. The list keeps the order of these calls, and expected lists such as F2,
  // F3 rely on that. The result is the base class; the caller casts it to the class that belongs
  // to the kind it asked for.
  TSecundair* Secondary(uint8_t kind, TKardonObject* carrier, int8_t side, const std::string& name) {
    TSecundair* s = CreateSecondary(net, kind, carrier, side);
    s->Naam = name;
    net->SecundairLijst.push_back(s);
    AddSecondaryPresentation(s, sheet);
    return s;
  }
};

// Looks at which fuses a row finds, by writing a note and collecting the names whose note changed.
// Identifying columns narrow each other down: an object has to satisfy all of those in the header.
TEST(ImportSecondaries, RowsFindTheirObjectsByCarrierNodeAndBay) {
  const fs::path dir = TestFolder();
  const std::string in = "$IN", near = "$NABIJ KNOOPPUNT", veld = "$VELD", note = "NOTITIE";
  struct Case {
    std::string Name;
    std::vector<std::vector<TCell>> Rows;
    std::vector<std::string> Noted;  // fuses whose note changed, by name
    std::vector<std::string> Warnings;
  };
  // C12 carries F1 at K1 and F2 at K2, so adding K2 leaves F2. V1 alone finds F2 and F3. F4 sits
  // on the node itself and has no bay, so V1 with K1 finds none. K1 as node finds F1 and F4. A row
  // that updates two objects is taken but gives a warning, since that may not have been meant.
  const std::vector<Case> cases = {
      {"carrier and the node at one end", {{in, near, note}, {std::string("C12"), std::string("K2"), std::string("n")}}, {"F2"}, {}},
      {"a bay on two carriers",
       {{veld, note}, {std::string("V1"), std::string("n")}},
       {"F2", "F3"},
       {"2 smeltveiligheden geüpdatet in  volgens rij 2 van blad.xlsx blad smeltveiligheden betreffende "
        "smeltveiligheden genaamd ."}},
      {"a node fuse sits in no bay", {{veld, in, note}, {std::string("V1"), std::string("K1"), std::string("n")}}, {}, {}},
      {"FP never matches an empty cell", {{std::string("$FP"), std::string("$NAAM"), note}, {TCell{}, std::string("F1"), std::string("n")}}, {}, {}},
      {"a node's fuse by its node", {{std::string("$KNOOPPUNT"), note}, {std::string("K1"), std::string("n")}}, {"F1", "F4"},
       {"2 smeltveiligheden geüpdatet in  volgens rij 2 van blad.xlsx blad smeltveiligheden betreffende "
        "smeltveiligheden genaamd ."}},
  };
  for (const Case& c : cases) {
    TSecondaryNet net;
    TRun run(net, WriteWorkbook(dir / "blad.xlsx", {{"smeltveiligheden", c.Rows}}));
    std::vector<std::string> noted;
    for (const TSecundair* s : net.net->SecundairLijst)
      if (s->Notitie != "oud") noted.push_back(s->Naam);
    EXPECT_EQ(noted, c.Noted) << c.Name;
    EXPECT_EQ(Lines(run.Warnings), c.Warnings) << c.Name;
    EXPECT_TRUE(run.Errors.Count() == 0) << c.Name << ": " << run.Errors.Text();
    // One snapshot for each fuse that changed, and none for a row that found nothing.
    EXPECT_EQ(run.Undo[0]->UndoObjects.size(), c.Noted.size()) << c.Name;
    EXPECT_EQ(net.ls->Notitie, "oud") << c.Name;  // the load switch is no fuse
  }
}

// Types are set by name: a name in the library brings its data along, an unknown one changes the
// name alone. Other columns of the same row come on top of that, and one undo has to take it all
// back, including the type data.
TEST(ImportSecondaries, TypesNamesAndBadCells) {
  const fs::path dir = TestFolder();
  TSecondaryNet net;
  const std::string before = Saved(*net.net, dir / "voor.wnf");
  // The name appears twice in the header, once with $ to find the fuse and once without to rename
  // it. The row for F3 leaves its type cells empty, which keeps the type. The second row for LS
  // has a bad last cell after a good first row, to show that the good row stands.
  const fs::path file = WriteWorkbook(
      dir / "types.xlsx",
      {{"smeltveiligheden",
        {{std::string("$NAAM"), std::string("TYPE"), std::string("KORTTYPE"), std::string("NOTITIE"), std::string("NAAM")},
         {std::string("F1"), std::string("gG 100"), std::string("gG"), std::string("-")},
         {std::string("F2"), std::string("onbekend")},
         {std::string("F3"), TCell{}, TCell{}, TCell{}, std::string("F3 nieuw")}}},
       {"Lastschakelaar",
        {{std::string("$NAAM"), std::string("TYPE"), std::string("INOM"), std::string("AFSTANDBEDIENING")},
         {std::string("LS"), std::string("LS 400"), 630.0, true},
         {std::string("LS"), TCell{}, TCell{}, std::string("misschien")}}}});
  TRun run(net, file);
  EXPECT_EQ(Lines(run.Errors), (std::vector<std::string>{"Geen boolean in D3 van blad Lastschakelaar."}));
  // Three fuse rows and two for the load switch, the refused one included; the switch itself
  // counts once, from its good row.
  EXPECT_EQ(Lines(run.Summary), (std::vector<std::string>{"5 records verwerkt.", "4 objecten geüpdatet."}));
  EXPECT_EQ(net.atK1->SmeltveiligheidType->Naam, "gG 100");
  EXPECT_DOUBLE_EQ(net.atK1->SmeltveiligheidType->Inom, 100);
  EXPECT_EQ(net.atK1->SmeltveiligheidType->ShortNaam, "gG");  // after the copy
  EXPECT_EQ(net.atK1->Notitie, "");                           // "-" clears
  EXPECT_EQ(net.atK2->SmeltveiligheidType->Naam, "onbekend");  // renamed, rating kept
  EXPECT_DOUBLE_EQ(net.atK2->SmeltveiligheidType->Inom, 63);
  EXPECT_EQ(net.atK3->Naam, "F3 nieuw");
  EXPECT_EQ(net.ls->LastSchakelaarType->Naam, "LS 400");
  EXPECT_DOUBLE_EQ(net.ls->LastSchakelaarType->Ikmaak, 20);
  EXPECT_DOUBLE_EQ(net.ls->LastSchakelaarType->Inom, 630);  // the row's value over the copy
  EXPECT_TRUE(net.ls->Afstandbediening);                    // the bad row changed nothing
  EXPECT_TRUE(net.ls->Selected);
  TUndoList redo;
  // Nothing was added, so there is one session, at index 0.
  UndoLastSession(run.Undo, 0, *net.net, net.sheet, 0, redo);
  ClearUndoList(redo);
  EXPECT_EQ(Saved(*net.net, dir / "na.wnf"), before);
}

// Values that the import works out from others, over several kinds of element: a reference power
// from a per-unit load, a short-circuit power from a current, and panel powers that look for a
// free place. A column that gives the result directly goes before the derived value.
TEST(ImportElements, MachinesSourcesAndPanels) {
  const fs::path dir = TestFolder();
  TImportNet net;
  TSyngen* gen = net.Add(CreateSynchronousGenerator(net.k1), net.k1);
  gen->Naam = "G1";
  gen->SyngenType->Snom = 2;
  gen->SyngenType->Cosnom = 0.8;
  TASynMot* motor = net.Add(CreateAsynchronousMotor(net.k2), net.k2);
  motor->Naam = "M1";
  motor->AsynMotType->Pmnom = 1;
  TKnooppunt* mv = TImportNet::Named(net.Node(10), "MV");
  TNetvoeding* source = net.Add(CreateSource(mv), mv);
  source->Naam = "S1";
  source->Uref = 10.5;
  TNetvoeding* second = net.Add(CreateSource(mv), mv);
  second->Naam = "S2";
  second->Uref = 10.5;
  std::vector<TPV*> pvs;
  // Three starting points for the column that adds panels: one place taken, all three taken and
  // none. The panels are numbered from 1 and the arrays from 0, hence the shift.
  for (const std::array<double, 3>& p : {std::array<double, 3>{4, 0, 0}, {4, 3, 2}, {0, 0, 0}}) {
    TPV* pv = net.Add(CreatePV(net.k3), net.k3);
    pv->Naam = "PV" + std::to_string(pvs.size() + 1);
    for (int g = 1; g <= 3; ++g) pv->Paneel[g].Pnom = p[static_cast<std::size_t>(g - 1)];
    pvs.push_back(pv);
  }
  const std::string naam = "$NAAM", plus = "PNOM+";
  const TCell none;
  const fs::path file = WriteWorkbook(
      dir / "elementen.xlsx",
      {{"Synchrone generatoren",
        {{naam, std::string("PPU"), std::string("PNOM")}, {std::string("G1"), 0.5}, {std::string("G1"), 0.9, std::string("abc")}}},
       {"asynchrone motoren", {{naam, std::string("PPU"), std::string("PREF")}, {std::string("M1"), 0.5, 0.3}}},
       {"asynchrone motorgroepen", {{std::string("NAAM"), std::string("BELASTINGGRAAD")}, {std::string("x"), 50.0}}},
       {"Netvoedingen",
        {{naam, std::string("IK\"NOM"), std::string("SK\"NOM")}, {std::string("S1"), 20.0}, {std::string("S2"), 20.0, 250.0}}},
       {"PV", {{naam, plus, std::string("PNOM2")}, {std::string("PV1"), 3.0}, {std::string("PV2"), 3.0}, {std::string("PV3"), 3.0, 1.0}}},
       {"pv's", {{std::string("$NAAM+"), std::string("$KNOOPPUNT"), plus}, {std::string("Nieuw"), std::string("K2"), 0.5}}}});
  TRun run(net, file);
  EXPECT_EQ(Lines(run.Errors),
            (std::vector<std::string>{"\"abc\" is geen geldig getal in C3 van blad Synchrone generatoren.",
                                      "Onjuiste header voor asynchrone motorgroepen.",
                                      "De identificerende kolom(men) in de header moeten beginnen met een $"}));
  EXPECT_DOUBLE_EQ(gen->Pref, 0.8);  // 0.5 x 2 x 0.8; the bad row changed nothing
  // Half load on a motor of 1 would give 0.5; the 0.3 in the sheet's own power column wins over
  // it.
  EXPECT_DOUBLE_EQ(motor->Pmech, 0.3);
  // sqrt(3) x 10 kV x 20 kA = 346.41 MVA. The node's nominal 10 kV is used and not the source's
  // 10.5, which would give about 363.7.
  EXPECT_NEAR(source->Sk2nom, 346.41, 0.01);
  EXPECT_DOUBLE_EQ(second->Sk2nom, 250);
  // An added 3 goes to the first panel place that is 0, or on top of the third when none is free:
  // 4, 0, 0 becomes 4, 3, 0 and 4, 3, 2 becomes 4, 3, 5. For PV3 it fills place 1, and the column
  // for place 2 adds its own 1. The fourth number is the inverter, which becomes the sum of the
  // panels.
  const std::vector<std::array<double, 4>> panels = {{4, 3, 0, 7}, {4, 3, 5, 12}, {3, 1, 0, 4}};
  for (std::size_t i = 0; i < panels.size(); ++i) {
    EXPECT_EQ((std::array<double, 4>{pvs[i]->Paneel[1].Pnom, pvs[i]->Paneel[2].Pnom, pvs[i]->Paneel[3].Pnom,
                                     pvs[i]->Inverter.Pnom}),
              panels[i])
        << pvs[i]->Naam;
  }
  // The motor made above is the first element at K2, so the added one is at index 1.
  ASSERT_EQ(net.k2->ElementLijst.size(), 2u);
  const auto* added = static_cast<const TPV*>(net.k2->ElementLijst[1]);
  EXPECT_EQ(added->Naam, "Nieuw");
  EXPECT_DOUBLE_EQ(added->Paneel[1].Pnom, 0.5);
  EXPECT_DOUBLE_EQ(added->Inverter.Pnom, 0.5);
  EXPECT_TRUE(run.Warnings.Count() == 0) << run.Warnings.Text();
  // Rows below a refused header are not counted: 2 + 1 + 2 + 3 + 1 make 9 without the motor-group
  // row. The seven updated are the generator, the motor, two sources and three PV systems.
  EXPECT_EQ(Lines(run.Summary), (std::vector<std::string>{"9 records verwerkt.", "7 objecten geüpdatet.",
                                                          "1 objecten toegevoegd."}));
}

// Two frames share a name, so each row reaches both. The first row gives an outline, the second
// nothing but the name, and the third a new name.
TEST(ImportFrames, OutlinesAreAddedAsOneSeries) {
  const fs::path dir = TestFolder();
  TImportNet net;
  std::vector<TKader*> frames;
  for (int i = 0; i < 2; ++i) {
    TKader* f = CreateFrame(net.net);
    // The same name on purpose: the rows then find two frames, and the test can see that both get
    // their own copy of the points.
    f->Naam = "F";
    net.net->KaderLijst.push_back(f);
    AddFramePresentation(f, net.sheet);
    frames.push_back(f);
  }
  const std::string gx = "GX", gy = "GY";
  // The renaming row stands last, because afterwards no frame called F is left for a row to find.
  // The repeated GX and GY columns give three points, the middle one with X 0.
  const fs::path file = WriteWorkbook(
      dir / "kaders.xlsx",
      {{"Kaders",
        {{std::string("$NAAM"), std::string("NAAM"), gx, gy, gx, gy, gx, gy},
         {std::string("F"), TCell{}, 5.0, 52.0, 0.0, 53.0, 6.0, 54.0},
         {std::string("F")},
         {std::string("F"), std::string("G")}}}});
  TRun run(net, file);
  EXPECT_EQ(run.Errors.Count(), 0) << run.Errors.Text();
  for (const TKader* f : frames) {
    EXPECT_EQ(f->Naam, "G");
    ASSERT_EQ(f->GeoSeriesLijst.size(), 1u);
    const TGeoSerie& s = f->GeoSeriesLijst[0];
    ASSERT_EQ(s.size(), 2u);  // the point with X 0 is left out
    EXPECT_EQ((std::array<double, 4>{s[0]->X, s[0]->Y, s[1]->X, s[1]->Y}), (std::array<double, 4>{5, 52, 6, 54}));
  }
  // The row without values found both frames but changed nothing, so it gives no warning although
  // it counts as a record.
  EXPECT_EQ(run.Warnings.Count(), 2);  // rows 2 and 4 each updated both frames
  EXPECT_EQ(Lines(run.Summary), (std::vector<std::string>{"3 records verwerkt.", "2 objecten geüpdatet."}));

  TImportNet bare;
  TRun header(bare, WriteWorkbook(dir / "zonder.xlsx", {{"kader", {{std::string("NAAM")}, {std::string("F")}}}}));
  EXPECT_EQ(Lines(header.Errors), (std::vector<std::string>{"Onjuiste header voor kaders.",
                                                            "De identificerende kolom in de header moeten beginnen met een $"}));
}

// Transformers found by their ends in either direction, by an empty name, and two at once, with
// the type copied from the library and then partly overwritten.
TEST(ImportTransformers, EndsEitherWayTypesAndRatings) {
  const fs::path dir = TestFolder();
  TImportNet net;
  TKnooppunt* mv = TImportNet::Named(net.Node(10), "MV");
  TTrafo* t1 = net.Transformer(mv, net.k1);
  t1->Naam = "T1";
  TTrafo* t2 = net.Transformer(net.k2, mv);  // unnamed, drawn from the low-voltage side
  // Put into the shared library by hand, since the network's constructor supplies cable types
  // alone. It has to be taken out again before the test ends.
  auto* type = new TTrafotype();
  type->Naam = "630 kVA";
  type->Unom1 = 10;
  type->Unom2 = 0.4;
  type->Snom = 0.63;
  type->Uk = 4;
  TransformerTypes.push_back(type);
  const std::string x = "$KNOOPPUNTX", y = "$KNOOPPUNTY";
  // T1 is drawn from MV to K1 and the row names K1 first. With MV in both columns a row asks for
  // MV twice and finds each transformer that has it at one end, so both. The text "niets" stands
  // in a column without a header and is not read. In the second sheet an empty name cell matches
  // the transformer without a name.
  const fs::path file = WriteWorkbook(
      dir / "trafos.xlsx",
      {{"Transformatoren",
        {{x, y, std::string("TYPE"), std::string("SNOM")},
         {std::string("K1"), std::string("MV"), std::string("630 kVA"), 0.8},
         {std::string("MV"), std::string("MV"), TCell{}, TCell{}, std::string("niets")},
         {std::string("MV"), std::string("MV"), std::string("onbekend")}}},
       {"transformator",
        {{std::string("$NAAM"), std::string("$KNOOPPUNT1"), std::string("NAAM")},
         {TCell{}, std::string("K2"), std::string("T2")}}},
       {"smoorspoelen", {{std::string("NAAM")}, {std::string("S")}}}});
  TRun run(net, file);
  // Emptied before the checks, which go on reading the type data of both transformers. That holds
  // because a transformer has its own copy of the type and does not point into the library.
  ClearTypeList(TransformerTypes);
  EXPECT_EQ(Lines(run.Errors), (std::vector<std::string>{"Onjuiste header voor smoorspoelen.",
                                                         "De identificerende kolom(men) in de header moeten "
                                                         "beginnen met een $"}));
  EXPECT_EQ(t1->TrafoType->Naam, "onbekend");  // row 4 renamed the copied type, kept its data
  EXPECT_DOUBLE_EQ(t1->TrafoType->Snom, 0.8);  // the row's rating over the library's
  EXPECT_DOUBLE_EQ(t1->TrafoType->Uk, 4);
  EXPECT_EQ(t2->TrafoType->Naam, "onbekend");
  EXPECT_EQ(t2->Naam, "T2");  // the unnamed one at K2
  EXPECT_EQ(Lines(run.Warnings),
            (std::vector<std::string>{"2 transformatoren geüpdatet in  volgens rij 4 van trafos.xlsx blad "
                                      "Transformatoren betreffende transformatoren genaamd ."}));
  EXPECT_EQ(Lines(run.Summary), (std::vector<std::string>{"4 records verwerkt.", "2 objecten geüpdatet."}));
}

// A measuring field is found through the breaker on the same side of the same cable. The test
// follows the ratings of its current transformer, the measured values by year and the list of
// changes.
TEST(ImportSecondaries, MeasuringFieldsBesideTheirBreaker) {
  const fs::path dir = TestFolder();
  TSecondaryNet net;
  auto* field = static_cast<TMeetveld*>(net.Secondary(skMeetveld, net.c12, 2, "M"));
  auto* alone = static_cast<TMeetveld*>(net.Secondary(skMeetveld, net.c32, 1, "M2"));
  // Stands on side 2 of C12, where the field M is. The field M2 on C32 has no breaker next to it
  // and must stay without values.
  net.Secondary(skVermogenSchakelaar, net.c12, 2, "VS1");
  auto* ct = new TStroomMeetTrafoType();
  ct->Naam = "CT 300/5";
  ct->Klasse = "0,5";
  ct->Inom = 300;
  CurrentTransformerTypes.push_back(ct);
  const std::string cb = "$CB.NAME", mb = "MB.NAAM";
  // Headers that hold a year become measurement names. A cell may hold several values parted by
  // semicolons. The second row names the same breaker again, to show what a later row replaces and
  // what it adds.
  const fs::path file = WriteWorkbook(
      dir / "meetvelden.xlsx",
      {{"Meetvelden 2020",
        {{cb, std::string("IT1.TYPE"), std::string("IT1.INOM"), std::string("Imax 2019"), std::string("2015"), mb,
          std::string("2030")},
         {std::string("VS1"), std::string("CT 300/5"), 400.0, 123.0, std::string("120;;130"), std::string("m.csv"),
          std::string("x")},
         {std::string("VS1"), TCell{}, TCell{}, std::string("hoog"), TCell{}, std::string("m.csv")}}}});
  TRun run(net, file);
  ClearTypeList(CurrentTransformerTypes);
  EXPECT_EQ(run.Errors.Count(), 0) << run.Errors.Text();
  const TStroomMeetTrafoType& type = *field->StroomMeetTrafo[1].StroomMeetTrafoType;
  EXPECT_TRUE(field->StroomMeetTrafo[1].Aanwezig);
  EXPECT_EQ(type.Klasse, "0,5");           // copied from the library
  EXPECT_DOUBLE_EQ(type.Inom, 400);        // then the row's rating
  // "120;;130" gives two lines and the empty piece between the semicolons none. The later "hoog"
  // takes the place of 123 under its own name, and the empty cell for 2015 leaves both values
  // there. The column 2030 adds nothing.
  EXPECT_EQ(Lines(field->Metingen), (std::vector<std::string>{"Imax 2019=hoog", "2015=120", "2015=130"}));
  EXPECT_EQ(field->Metingenbestanden.size(), 2u);  // every row appends its file
  EXPECT_EQ(alone->Metingen.Count(), 0);           // no breaker beside it
  // Tab-separated: kind, name, an empty field, the quantity, the old value and the new one. The
  // old value is the field's own 0 from before the row and not the 300 that the library type
  // brought in on the way.
  EXPECT_EQ(Lines(run.Changes),
            (std::vector<std::string>{"meetveld\tM\t\tEerste stroommeettransformator.Inom\t0\t400"}));
  EXPECT_EQ(Lines(run.Summary), (std::vector<std::string>{"2 records verwerkt.", "1 objecten geüpdatet."}));
}

// Scenario items come in two layouts: one item to a row with the scenario in the first column, or
// a column for each scenario. The same file is imported twice over the same network, to show that
// items are replaced and not doubled.
TEST(ImportScenarios, ItemsPerRowAndPerColumnWithUndo) {
  const fs::path dir = TestFolder();
  TImportNet net;
  TBelasting* twin = net.Add(CreateLoad(net.k2), net.k2);
  twin->Naam = "L1";  // a second load of that name
  std::vector<TScenario*> scenarios;
  for (const char* name : {"Winter", "Zomer"}) {
    TScenario* s = CreateScenario();
    s->Naam = name;
    net.net->ScenarioLijst.push_back(s);
    scenarios.push_back(s);
  }
  const std::string soort = "OBJECTSOORT", naam = "OBJECTNAAM", attr = "ATTRIBUUT";
  // The second row has no value and gives 0 items. Both loads are called L1, so the first row
  // gives two. In the second sheet the empty Winter cell gives no item, and "kabels" is not taken
  // as an object kind, so the 0.9 in that row must not turn up.
  const fs::path file = WriteWorkbook(
      dir / "scenario.xlsx",
      {{"Scenario",
        {{std::string("$NAAM"), soort, naam, attr, std::string("WAARDE"), std::string("DATUM")},
         {std::string("Winter"), std::string("belasting"), std::string("L1"), 5.0, 0.7, 45000.7},
         {std::string("Winter"), std::string("Belasting"), std::string("L1"), 5.0}}},
       {"scenario's",
        {{soort, naam, attr, std::string("^Winter"), std::string("^Zomer"), std::string("DATUM")},
         {std::string("Kabel"), std::string("C12"), 3.0, TCell{}, 0.4, 45001.0},
         {std::string("kabels"), std::string("C12"), 3.0, 0.9, 0.9, 45001.0}}}});
  // The network is not renewed between the rounds. The second round reports the same counts as the
  // first, yet the sizes stay at 2 and 1.
  for (int run = 0; run < 2; ++run) {
    TRun r(net, file);
    EXPECT_EQ(Lines(r.Warnings), (std::vector<std::string>{"2 scenario-items toegevoegd volgens rij 2.",
                                                           "0 scenario-items toegevoegd volgens rij 3."}));
    EXPECT_EQ(Lines(r.Summary),
              (std::vector<std::string>{"4 records verwerkt.", "0 objecten geüpdatet.", "3 objecten toegevoegd."}));
    // A second import replaces the values it set before.
    ASSERT_EQ(scenarios[0]->Items.size(), 2u);
    ASSERT_EQ(scenarios[1]->Items.size(), 1u);
    TUndoList redo;
    if (run == 1) {
      // The highest index, so that everything the second import did is taken back. The items must
      // then be those of the first import and not none.
      UndoLastSession(r.Undo, static_cast<int32_t>(r.Undo.size()) - 1, *net.net, net.sheet, 0, redo);
      EXPECT_EQ(scenarios[0]->Items.size(), 2u);  // as the first import left them
    }
    ClearUndoList(redo);
    ClearUndoList(r.Undo);
  }
  const TScenarioItem& item = *scenarios[0]->Items[0];
  // The sheet has 45000.7; the item keeps the day and drops the time.
  EXPECT_EQ(item.Datum, 45000);
  EXPECT_EQ(item.KardonObject, net.l1);
  EXPECT_EQ(item.Attribuut, 5);
  EXPECT_DOUBLE_EQ(item.Waarde, 0.7);
  EXPECT_EQ(scenarios[0]->Items[1]->KardonObject, twin);
  EXPECT_EQ(scenarios[1]->Items[0]->KardonObject, net.c12);
  EXPECT_DOUBLE_EQ(scenarios[1]->Items[0]->Waarde, 0.4);
}

// House connections found by postcode, number and addition together. Two of the three share one
// address, and the third differs from them in the missing addition alone.
TEST(ImportSolarPotential, ConnectionsByPostcodeNumberAndAddition) {
  const fs::path dir = TestFolder();
  TImportNet net;
  std::vector<TAansluiting*> houses;
  for (const char* address : {"Dorpsstraat 12A", "Dorpsstraat 12", "Dorpsstraat 12A"}) {
    TAansluiting* a = net.Add(CreateHouseConnection(net.k2), net.k2);
    a->Postcode = "1234AB";
    a->Adres = address;
    houses.push_back(a);
  }
  const std::string zip = "ZIPCODE", number = "NUMBER", addition = "ADDITION";
  // "1234 ab" has to find "1234AB", so blanks and case in the postcode do not count. An empty
  // addition matches the address without a letter and not the two with an A. The second sheet
  // lacks the addition column and is refused as a whole.
  const fs::path file = WriteWorkbook(
      dir / "zon.xlsx",
      {{"Solar Potential 2024",
        {{zip, number, addition, std::string("PV_KWP (kWp)"), std::string("aspect"), std::string("Tilt angle")},
         {std::string("1234 ab"), std::string("12"), std::string("A"), 4.5, 180.0, 30.0},
         {std::string("1234AB"), std::string("12"), TCell{}, TCell{}, 90.0},
         {std::string("1234AB"), std::string("012"), TCell{}, 3.0}}},
       {"solar potential", {{zip, number}, {std::string("1234AB"), std::string("12")}}}});
  TRun run(net, file);
  EXPECT_EQ(Lines(run.Errors),
            (std::vector<std::string>{"Onjuiste header voor Solar.",
                                      "De identificerende kolommen in de header moeten ZIPCODE, NUMBER en ADDITION zijn."}));
  EXPECT_EQ(Lines(run.Warnings),
            (std::vector<std::string>{"2 aansluitingen geüpdatet in  volgens rij 2 van zon.xlsx blad Solar Potential 2024."}));
  for (TAansluiting* a : {houses[0], houses[2]}) {
    EXPECT_TRUE(a->PVpotentieel.Aanwezig);
    // 4.5 kWp on the sheet is 0.0045 in MW, the unit of the model.
    EXPECT_DOUBLE_EQ(a->PVpotentieel.Paneel.Pnom, 0.0045);
    EXPECT_DOUBLE_EQ(a->PVpotentieel.Paneel.Orientatie, 180);
    EXPECT_DOUBLE_EQ(a->PVpotentieel.Paneel.Helling, 30);
  }
  EXPECT_TRUE(houses[1]->PVpotentieel.Aanwezig);  // only the orientation: the rest becomes 0
  EXPECT_DOUBLE_EQ(houses[1]->PVpotentieel.Paneel.Orientatie, 90);
  // Still 0 although the last row carries 3.0: the number "012" is not the same as 12, so that row
  // found no connection.
  EXPECT_DOUBLE_EQ(houses[1]->PVpotentieel.Paneel.Pnom, 0);
  EXPECT_EQ(Lines(run.Summary), (std::vector<std::string>{"3 records verwerkt.", "3 objecten geüpdatet."}));
}


// ---- House connections, circuit breakers and the register sheets ----

namespace houses {

// H1 three-phase at K2, H2 single-phase at K3; K1 holds the remark of the main grid.
struct THouseNet : TImportNet {
  TAansluiting* h1;
  TAansluiting* h2;
  THouseNet() {
    h1 = House(k2, "H1", 4);
    h2 = House(k3, "H2", 0);
    // This remark marks K1 as the place where a neighbourhood charge point goes when it can be
    // reached from the connection.
    k1->Bijzonderheden.Add("Subnettype=Hoofdnet");
  }
  TAansluiting* House(TKnooppunt* node, const std::string& name, int8_t fasen) {
    TAansluiting* a = Add(CreateHouseConnection(node), node);
    a->Naam = name;
    a->Fasen = fasen;
    a->Lengte = 10;
    return a;
  }
};

// Makes a text cell from a literal. Naming std::string settles which alternative is chosen, since
// a bare character pointer can also convert to bool. For the same reason whole numbers in the
// tables are written as 3.0 and not as 3: an int does not convert to double without narrowing.
TCell T(const char* text) { return std::string(text); }

// One sheet with many kinds of columns on a three-phase and a single-phase connection. The
// starting values make the additions visible: two panel places of H2 are taken, and its heat pump
// already has a kind that an unknown text must not change.
TEST(ImportHouseConnections, PowersChargePointsPanelsHeatPumpColourAndRemarks) {
  const fs::path dir = TestFolder();
  THouseNet net;
  net.h2->PV.Paneel[1].Pnom = 0.001;
  net.h2->PV.Paneel[2].Pnom = 0.002;
  net.h2->Warmtepomp.Soort = wpsLucht;
  net.h1->Belasting.Aanwezig = true;
  const fs::path file = WriteWorkbook(
      dir / "huis.xlsx",
      {{"Aansluitingen",
        {{T("$NAAM"), T("LOAD.P1"), T("LOAD.P2"), T("LOAD.P3"), T("LOAD.COS"), T("LAADPUNT.TYPE"), T("PV.PNOM+"),
          T("WP.SOORT"), T("KLEUR"), T("^Bron")},
         {T("H1"), 3.0, 2.0, 1.0, 1.0, T("Vrijstaande woning"), TCell{}, T("grond"), 17.0, T("blad")},
         {T("H2"), 3.0, TCell{}, TCell{}, TCell{}, T("appartement"), 3.0, T("een kW")},
         {T("H2"), TCell{}, TCell{}, TCell{}, TCell{}, T("3000 kWh")},
         {T("H9"), 1.0}}}});
  // H9 does not exist. Its row counts among the four records but gives neither an error nor a
  // warning.
  TRun run(net, file);
  EXPECT_TRUE(run.Errors.Count() == 0) << run.Errors.Text();
  EXPECT_EQ(Lines(run.Summary), (std::vector<std::string>{"4 records verwerkt.", "2 objecten geüpdatet."}));
  const TAansluiting& h1 = *net.h1;
  // The sheet is in kW and the model in MW, so 3, 2 and 1 become 0.003, 0.002 and 0.001. On the
  // three-phase H1 the powers go to phases a, b and c; on the single-phase H2 the first column
  // goes to P1. With cos 1 there is no reactive power.
  EXPECT_DOUBLE_EQ(h1.Belasting.Pa, 0.003);
  EXPECT_DOUBLE_EQ(h1.Belasting.Pb, 0.002);
  EXPECT_DOUBLE_EQ(h1.Belasting.Pc, 0.001);
  EXPECT_EQ(h1.Belasting.Qa + h1.Belasting.Qb + h1.Belasting.Qc, 0);
  EXPECT_TRUE(h1.Belasting.Aanwezig);
  // The dwelling type sets both the annual use and the power of the charge point, here 1260 and
  // 12.1 kW.
  EXPECT_EQ(h1.Laadpunt.V, 1260);
  EXPECT_DOUBLE_EQ(h1.Laadpunt.P, 12.1 / 1000);
  EXPECT_EQ(h1.Warmtepomp.Soort, wpsGrond);
  EXPECT_EQ(h1.Presentaties[0]->Kleur, 0xC0C0C0u);  // 17 mod 15: silver
  EXPECT_EQ(h1.Bijzonderheden.Text(), "Bron=blad\n");
  const TAansluiting& h2 = *net.h2;
  EXPECT_DOUBLE_EQ(h2.Belasting.P1, 0.003);
  EXPECT_TRUE(h2.Belasting.Aanwezig);
  // The later row's own annual use, from the number before " kWh".
  EXPECT_EQ(h2.Laadpunt.V, 3000);
  // The first two places hold 0.001 and 0.002, so the added 3 kW takes the third, and the inverter
  // becomes their sum of 0.006.
  EXPECT_DOUBLE_EQ(h2.PV.Paneel[3].Pnom, 0.003);
  EXPECT_DOUBLE_EQ(h2.PV.Inverter.Pnom, 0.006);
  EXPECT_EQ(h2.Warmtepomp.Soort, wpsLucht);  // "een kW" names no kind
  EXPECT_TRUE(h1.Selected && h2.Selected);
  // H2 was changed by two rows but has one snapshot, of its state before the first of them. A
  // second one would be of a half-changed object.
  EXPECT_EQ(run.Undo[0]->UndoObjects.size(), 2u);
}

// The charge point's values for each dwelling type, the effect of panels on the annual use, and
// what a row without powers does to an empty load.
TEST(ImportHouseConnections, ChargePointPowersAndAnnualUseOfPanels) {
  const fs::path dir = TestFolder();
  struct Case {
    const char* Type;
    int32_t V;
    double P;
  };
  const Case cases[] = {{"appartement", 280, 5.6}, {"Tussenwoning", 770, 9.4}, {"vrijstaande woning", 1260, 12.1},
                        {"woonwijk", 5000, 25.1}};
  for (const Case& c : cases) {
    THouseNet net;
    TRun run(net, WriteWorkbook(dir / "laad.xlsx", {{"aansluiting", {{T("$NAAM"), T("LAADPUNT.TYPE")}, {T("H1"), T(c.Type)}}}}));
    EXPECT_EQ(net.h1->Laadpunt.V, c.V) << c.Type;
    EXPECT_DOUBLE_EQ(net.h1->Laadpunt.P, c.P / 1000) << c.Type;
    EXPECT_TRUE(net.h1->Laadpunt.Aanwezig) << c.Type;
  }
  // 4 kW of panels over two consumers raise the annual use by 1800 and the number in the name.
  for (const char* name : {"Woning 3000", "W3000"}) {
    THouseNet net;
    net.h1->SA.Aanwezig = true;
    net.h1->SA.Aantal = 2;
    net.h1->SA.Belastingtype->Naam = name;
    net.h1->SA.Belastingtype->JaarVerbruik[1] = 3000;
    TRun run(net, WriteWorkbook(dir / "pv.xlsx", {{"aansluiting", {{T("$NAAM"), T("PV.PNOM1*")}, {T("H1"), 4.0}}}}));
    EXPECT_DOUBLE_EQ(net.h1->SA.Belastingtype->JaarVerbruik[1], 4800);
    EXPECT_EQ(net.h1->SA.Belastingtype->Naam, std::string(name) == "W3000" ? "W3000" : "Woning 4800");
    EXPECT_DOUBLE_EQ(net.h1->PV.Paneel[1].Pnom, 0.004);
  }
  // A rename alone clears a load whose powers are all 0.
  THouseNet net;
  net.h1->Belasting.Aanwezig = true;
  TRun run(net, WriteWorkbook(dir / "naam.xlsx", {{"aansluiting", {{T("$NAAM"), T("NAAM")}, {T("H1"), T("H1b")}}}}));
  EXPECT_EQ(net.h1->Naam, "H1b");
  EXPECT_FALSE(net.h1->Belasting.Aanwezig);
}

// One column at a time, each on a fresh network. Before sets the state the cell has to deal with,
// and After says whether the outcome is right.
TEST(ImportHouseConnections, SingleCells) {
  const fs::path dir = TestFolder();
  struct Case {
    const char* Column;
    TCell Value;
    std::function<void(TAansluiting&)> Before;
    std::function<bool(const TAansluiting&)> After;
  };
  const auto none = [](TAansluiting&) {};
  // Three added kW on panels that are all taken goes to the third: 0.001 + 0.003 = 0.004, with
  // 0.006 for the inverter. A heat pump power of 3 is kept as three of the 1 kW kind. A potential
  // of 0 removes the potential, while an empty colour cell leaves the colour.
  const std::vector<Case> cases = {
      {"WP.SOORT", T("1 kW"), [](TAansluiting& a) { a.Warmtepomp.Soort = wpsLucht; },
       [](const TAansluiting& a) { return a.Warmtepomp.Soort == wps1kW; }},
      {"WP.SOORT", T("Lucht"), none, [](const TAansluiting& a) { return a.Warmtepomp.Soort == wpsLucht; }},
      {"WP.WONINGTYPE", T("2-onder-1-kapwoning"), none,
       [](const TAansluiting& a) { return a.Warmtepomp.Woningtype == wtTweeOnderEenKapWoning; }},
      {"WP.PNOM", 3.0, none,
       [](const TAansluiting& a) { return a.Warmtepomp.Aanwezig && a.Warmtepomp.Aantal == 3 && a.Warmtepomp.Soort == wps1kW; }},
      {"PV.PNOM+", 3.0,
       [](TAansluiting& a) {
         for (int i = 1; i <= 3; ++i) a.PV.Paneel[i].Pnom = 0.001;
       },
       [](const TAansluiting& a) {
         // Compared with a margin, because sums of such decimal fractions are not exact in binary.
         return std::fabs(a.PV.Paneel[3].Pnom - 0.004) < 1e-15 && std::fabs(a.PV.Inverter.Pnom - 0.006) < 1e-15;
       }},
      {"PVPOTENTIEEL.PNOM", 0.0, [](TAansluiting& a) { a.PVpotentieel.Aanwezig = true; },
       [](const TAansluiting& a) { return !a.PVpotentieel.Aanwezig; }},
      {"GENERATION.P2", 2.0, none,
       [](const TAansluiting& a) { return a.Opwekking.Aanwezig && a.Opwekking.Pb == 0.002; }},
      {"KLEUR", TCell{}, [](TAansluiting& a) { a.Presentaties[0]->Kleur = 0x123456; },
       [](const TAansluiting& a) { return a.Presentaties[0]->Kleur == 0x123456u; }},
  };
  for (const Case& c : cases) {
    THouseNet net;
    c.Before(*net.h1);
    // The extra remark column gives each row something to store, so that the row is carried out
    // even when the cell under test is empty, as in the colour case.
    TRun run(net, WriteWorkbook(dir / "cel.xlsx",
                                {{"aansluiting", {{T("$NAAM"), T(c.Column), T("^Bron")}, {T("H1"), c.Value, T("x")}}}}));
    EXPECT_TRUE(run.Errors.Count() == 0) << c.Column << ": " << run.Errors.Text();
    EXPECT_TRUE(c.After(*net.h1)) << c.Column;
  }
}

// First rows with an unreadable cell, then a row whose cells can be read but whose result fails
// the check of the connection. In both, the good cells beside the bad one must have no effect.
TEST(ImportHouseConnections, BadCellsAndFailingRowsChangeNothing) {
  const fs::path dir = TestFolder();
  struct Case {
    std::string Name;
    std::vector<std::vector<TCell>> Rows;
    std::vector<std::string> Errors;
  };
  // Each bad cell has a new name X next to it, so a row that was taken in part would show in the
  // saved file. 200 does not fit a signed byte and has to be refused before it is stored, since
  // storing it would turn it into a negative number.
  const std::vector<Case> cases = {
      {"phases beyond a signed byte",
       {{T("$NAAM"), T("FASEN"), T("NAAM")}, {T("H1"), 200.0, T("X")}},
       {"\"200\" ligt buiten het bereik -128 tot 127 in B2 van blad aansluitingen."}},
      {"a negative colour",
       {{T("$NAAM"), T("NAAM"), T("KLEUR")}, {T("H1"), T("X"), -1.0}},
       {"\"-1\" ligt buiten het bereik 0 tot 2147483647 in C2 van blad aansluitingen."}},
      {"a charge-point type without a use",
       {{T("$NAAM"), T("NAAM"), T("LAADPUNT.TYPE")}, {T("H1"), T("X"), T("groot")}},
       {"\"groot\" is geen geldig laadpunttype in C2 van blad aansluitingen."}},
      {"a power that is no number",
       {{T("$NAAM"), T("NAAM"), T("KOKEN.P")}, {T("H1"), T("X"), T("abc")}},
       {"\"abc\" is geen geldig getal in C2 van blad aansluitingen."}},
      {"no identifying column",
       {{T("NAAM")}, {T("X")}},
       {"Onjuiste header voor aansluitingen.", "De identificerende kolom(men) in de header moeten beginnen met een $"}},
  };
  for (const Case& c : cases) {
    THouseNet net;
    const std::string before = Saved(*net.net, dir / "voor.wnf");
    TRun run(net, WriteWorkbook(dir / "fout.xlsx", {{"aansluitingen", c.Rows}}));
    EXPECT_EQ(Lines(run.Errors), c.Errors) << c.Name;
    EXPECT_TRUE(run.Undo[0]->UndoObjects.empty()) << c.Name;
    EXPECT_EQ(Saved(*net.net, dir / "na.wnf"), before) << c.Name;
  }
  // A row that makes the check fail leaves name, colour and remarks, keeps no snapshot and
  // adds no charge point; the other connection of the same row is judged by itself.
  THouseNet net;
  // Both connections now have the same name, so one row reaches two objects and each is checked
  // separately. That is why the failing row gives two lines for the same row number.
  net.h2->Naam = "H1";
  const std::string before = Saved(*net.net, dir / "voor.wnf");
  // The first row asks for a colour, a negative cooking power and a neighbourhood charge point;
  // the negative power is what makes the check fail. The second has the same colour and a remark
  // and is in order.
  TRun run(net, WriteWorkbook(dir / "check.xlsx",
                              {{"aansluitingen",
                                {{T("$NAAM"), T("KLEUR"), T("KOKEN.P"), T("LAADPUNT.TYPE"), T("BIJZONDERHEID")},
                                 {T("H1"), 4.0, -1.0, T("woonwijk+")},
                                 {T("H1"), 4.0, TCell{}, TCell{}, T("goed")}}}}));
  ASSERT_EQ(run.Errors.Count(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(run.Errors[i].ends_with("volgens rij 2.")) << run.Errors[i];
  EXPECT_EQ(Lines(run.Summary), (std::vector<std::string>{"2 records verwerkt.", "2 objecten geüpdatet."}));
  EXPECT_EQ(net.k1->ElementLijst.size(), 1u);  // the load L1 alone: no charge point
  EXPECT_EQ(net.h1->Bijzonderheden.Text(), "goed\n");
  // The low byte is red and the high byte blue in these colour numbers, so 0xFF0000 is blue.
  EXPECT_EQ(net.h1->Presentaties[0]->Kleur, 0xFF0000u);  // blue, from the second row only
  EXPECT_FALSE(net.h1->Koken.Aanwezig);
  TUndoList redo;
  UndoLastSession(run.Undo, 0, *net.net, net.sheet, 0, redo);
  ClearUndoList(redo);
  net.h1->Selected = net.h2->Selected = false;
  EXPECT_EQ(Saved(*net.net, dir / "na.wnf"), before);
}

// A type with a plus sign asks for a charge point for the neighbourhood as a separate object. It
// goes to the main-grid node when the cables lead there, and otherwise to the connection's own
// node; both ways are run and undone.
TEST(ImportHouseConnections, NeighbourhoodChargePointAtTheMainGridNodeThenOneUndo) {
  const fs::path dir = TestFolder();
  // The new symbol takes the presentation defaults of the options.
  CreateProgramOptions();
  // Frees the options in its destructor, so that this also happens when an ASSERT leaves the test
  // early. The options are shared by the whole program, and another test must not find them.
  struct TFree {
    ~TFree() { FreeProgramOptions(); }
  } freeOptions;
  for (bool open : {false, true}) {
    THouseNet net;
    // C12 has K1 as its first node, so opening its first end cuts H1 at K2 off from K1. The new
    // object then has to land at K2.
    if (open) net.c12->FirstClosed = false;  // the only cable path to K1 is open at K1
    const std::string before = Saved(*net.net, dir / "voor.wnf");
    TRun run(net, WriteWorkbook(dir / "wijk.xlsx",
                                {{"aansluitingen",
                                  {{T("$NAAM"), T("LAADPUNT.TYPE"), T("KLEUR"), T("NAAM")},
                                   {T("H1"), T("Woonwijk+"), 12.0, T("H1 nieuw")}}}}));
    EXPECT_TRUE(run.Errors.Count() == 0) << run.Errors.Text();
    EXPECT_EQ(Lines(run.Summary),
              (std::vector<std::string>{"1 records verwerkt.", "1 objecten geüpdatet.", "1 objecten toegevoegd."}));
    TKnooppunt* at = open ? net.k2 : net.k1;
    ASSERT_EQ(at->ElementLijst.size(), 2u);  // beside L1 at K1, beside H1 at K2
    const auto& added = static_cast<const TAansluiting&>(*at->ElementLijst.back());
    // The new object gets a complete set of values of its own: name, kind, phases, connection
    // value, cable and fuse. The row's colour goes to it and not to H1, while the new name does go
    // to H1, which itself gets no charge point.
    EXPECT_EQ(added.Naam, "Laadpaal Woonwijk");
    EXPECT_EQ(added.Soort, asLP);
    EXPECT_EQ(added.Fasen, 4);
    EXPECT_EQ(added.Aansluitwaarde, "3 x 40 A");
    EXPECT_EQ(added.Kabeltype->Naam, "Vulto 4x6 Cu");
    EXPECT_EQ(added.Stroomtype->Naam, "C-80 aut IEC 947");
    EXPECT_DOUBLE_EQ(added.Laadpunt.P, 25.1 / 1000);
    ASSERT_EQ(added.Presentaties.size(), 1u);
    EXPECT_EQ(added.Presentaties[0]->Kleur, 0x0000FFu);  // red goes to the charge point
    EXPECT_EQ(added.Presentaties[0]->Grootte, 2);
    EXPECT_NE(net.h1->Presentaties[0]->Kleur, 0x0000FFu);
    EXPECT_EQ(net.h1->Naam, "H1 nieuw");
    EXPECT_FALSE(net.h1->Laadpunt.Aanwezig);
    ASSERT_EQ(run.Undo.size(), 2u);
    TUndoList redo;
    UndoLastSession(run.Undo, 1, *net.net, net.sheet, 0, redo);
    ClearUndoList(redo);
    net.h1->Selected = false;
    EXPECT_EQ(Saved(*net.net, dir / "na.wnf"), before) << open;
  }
}

// Breakers B1 at K1 and B2 at K2 on cable C12; a breaker type and a relay in the library.
struct TBreakerNet : TImportNet {
  TVermogenSchakelaar* b1;
  TVermogenSchakelaar* b2;
  // The two breakers stand at opposite ends of C12, so a row has to name a node as well as the
  // cable to pick one. Their FP remarks share the beginning "VS-0", which the test of prefixes
  // makes use of.
  TBreakerNet() {
    b1 = Breaker(1, "B1");
    b2 = Breaker(2, "B2");
    b1->Bijzonderheden.Add("FP=VS-01");
    b2->Bijzonderheden.Add("FP=VS-02");
    auto* type = new TVermogenSchakelaarType();
    type->Naam = "VS 630";
    type->Unom = 0.4;
    type->Inom = 630;
    type->Ikbreek = 25;
    CircuitBreakerTypes.push_back(type);
    auto* relay = new TStroomType();
    relay->Naam = "Relais A";
    relay->Igroot = 100;
    relay->Tgroot = 2;
    relay->InstellingSoort = 1;
    CurrentProtectionTypes.push_back(relay);
  }
  ~TBreakerNet() {
    ClearTypeList(CircuitBreakerTypes);
    ClearTypeList(CurrentProtectionTypes);
  }
  TVermogenSchakelaar* Breaker(int8_t side, const std::string& name) {
    TSecundair* s = CreateSecondary(net, skVermogenSchakelaar, c12, side);
    s->Naam = name;
    net->SecundairLijst.push_back(s);
    AddSecondaryPresentation(s, sheet);
    return static_cast<TVermogenSchakelaar*>(s);
  }
};

// One row fills nearly every group of breaker columns for B1, a second gives B2 a few, and two
// more fail on a single cell. The checks go by group: type, current, earth, distance, differential
// and voltage protection, then the change lines and the undo.
TEST(ImportBreakers, RatingsProtectionsZonesAndChangeLinesThenOneUndo) {
  const fs::path dir = TestFolder();
  TBreakerNet net;
  const std::string before = Saved(*net.net, dir / "voor.wnf");
  // Noted before the import, since the test does not set this kind itself and wants to see it
  // kept.
  const int8_t kindBefore = net.b2->StroomType1->InstellingSoort;
  // T> comes before the setting kind in the header and would set a kind of its own, so the pair
  // shows which of them wins. The second row gives R1, X1 and Z1 together, two ways to describe
  // the same zone. The last two rows name B2 again and must leave no trace.
  const fs::path file = WriteWorkbook(
      dir / "vs.xlsx",
      {{"Vermogenschakelaars",
        {{T("$IN"), T("$NABIJ KNOOPPUNT"), T("TYPE"), T("INOM"), T("IP1.T>"), T("IP1.SETTING"), T("IP1.I>"),
          T("EP.I>"), T("DP.R1"), T("DP.X1"), T("DP.Z1"), T("DP.T4"), T("DIFP.TYPE"), T("UP.U<"), T("VERREMELDING"),
          T("BIJZONDERHEID"), T("^X"), T("IP2.TYPE")},
         {T("C12"), T("K1"), T("VS 630"), 800.0, 0.5, 11.0, 300.0, 40.0, 2.0, 3.0, TCell{}, 1.5, T("eigen"), 0.9, true,
          T("regel"), T("x"), T("Relais A")},
         {T("C12"), T("K2"), TCell{}, TCell{}, TCell{}, TCell{}, 200.0, TCell{}, 2.0, 3.0, 4.0},
         {T("C12"), T("K2"), TCell{}, TCell{}, TCell{}, 300.0},
         {T("C12"), T("K2"), TCell{}, TCell{}, TCell{}, TCell{}, TCell{}, TCell{}, TCell{}, TCell{}, TCell{}, TCell{},
          TCell{}, TCell{}, T("misschien")}}}});
  TRun run(net, file);
  EXPECT_EQ(Lines(run.Errors), (std::vector<std::string>{
                                   "\"300\" ligt buiten het bereik -128 tot 127 in F4 van blad Vermogenschakelaars.",
                                   "Geen boolean in O5 van blad Vermogenschakelaars."}));
  EXPECT_EQ(Lines(run.Summary), (std::vector<std::string>{"4 records verwerkt.", "2 objecten geüpdatet."}));
  const TVermogenSchakelaar& b1 = *net.b1;
  EXPECT_EQ(b1.VermogenSchakelaarType->Naam, "VS 630");
  EXPECT_DOUBLE_EQ(b1.VermogenSchakelaarType->Ikbreek, 25);  // copied from the library
  EXPECT_DOUBLE_EQ(b1.VermogenSchakelaarType->Inom, 800);    // the row's value over the copy
  // Writing a value of a protection also switches that protection on; the row has no separate
  // column for it.
  EXPECT_TRUE(b1.Stroom1);
  EXPECT_EQ(b1.StroomType1->InstellingSoort, 11);  // the written kind wins over T>'s fixed time
  EXPECT_DOUBLE_EQ(b1.StroomType1->Tgroot, 0.5);
  EXPECT_DOUBLE_EQ(b1.StroomType1->Igroot, 300);
  EXPECT_TRUE(b1.Stroom2);
  EXPECT_DOUBLE_EQ(b1.StroomType2->Igroot, 100);  // the relay from the library
  EXPECT_TRUE(b1.Aard1);
  EXPECT_EQ(b1.Aardtype1->InstellingSoort, 1);
  EXPECT_TRUE(b1.Distantie);
  // The columns numbered 1 belong to index 3 of the zones, and the times are shifted in the same
  // way: T4 is found at t[6], which is 4 + 2.
  const TDistantieZone& zone1 = b1.DistantieType->Zone[3];
  EXPECT_TRUE(zone1.Aanwezig);
  EXPECT_EQ(zone1.Karakteristiek, 'P');
  EXPECT_EQ(zone1.Instelling, (std::vector<TDistantiePunt>{{2, 0, 90}, {0, 3, 180}, {0, 0, -45}, {}, {}}));
  EXPECT_DOUBLE_EQ(b1.DistantieType->t[6], 1.5);
  EXPECT_FALSE(b1.DistantieType->Zone[1].Aanwezig || b1.DistantieType->Zone[2].Aanwezig);  // T4 has no zone
  EXPECT_TRUE(b1.Differentiaal.Aanwezig);
  EXPECT_EQ(b1.Differentiaal.Type_.Naam, "eigen");
  EXPECT_TRUE(b1.Spanning);
  EXPECT_DOUBLE_EQ(b1.SpanningType->Uklein, 0.9);
  EXPECT_TRUE(b1.VerreMelding);
  EXPECT_EQ(b1.Bijzonderheden.Text(), "FP=VS-01\nregel\n");  // "^X" is no column of this sheet
  const TVermogenSchakelaar& b2 = *net.b2;
  EXPECT_TRUE(b2.Stroom1);
  EXPECT_EQ(b2.StroomType1->InstellingSoort, kindBefore);  // I> alone keeps the kind
  // The points that R1 and X1 would give are gone: Z1 replaces them with a single point and sets
  // the characteristic to C.
  EXPECT_EQ(b2.DistantieType->Zone[3].Instelling, (std::vector<TDistantiePunt>{{0, 0, 4}}));  // the circle last
  EXPECT_EQ(b2.DistantieType->Zone[3].Karakteristiek, 'C');
  const std::vector<std::string> changes = Lines(run.Changes);
  // B2 keeps its kind, under which its new I> alone gives no settings text: no line.
  ASSERT_EQ(changes.size(), 2u) << run.Changes.Text();
  EXPECT_EQ(changes[0], "vermogenschakelaar\tB1\t\tInom\t0\t800");
  EXPECT_TRUE(changes[1].starts_with("vermogenschakelaar\tB1\t\tEerste stroombeveiliging\t\t")) << changes[1];
  // The old settings are empty and the new ones must not be. Their exact text is left open here.
  EXPECT_GT(changes[1].size(), std::string("vermogenschakelaar\tB1\t\tEerste stroombeveiliging\t\t").size());
  TUndoList redo;
  UndoLastSession(run.Undo, 0, *net.net, net.sheet, 0, redo);
  ClearUndoList(redo);
  net.b1->Selected = net.b2->Selected = false;
  EXPECT_EQ(Saved(*net.net, dir / "na.wnf"), before);
}

// How the FP column finds breakers, and what a sheet without an identifying column gives.
TEST(ImportBreakers, FpPrefixesAndHeaders) {
  const fs::path dir = TestFolder();
  struct Case {
    std::string Name;
    std::vector<std::vector<TCell>> Rows;
    std::vector<std::string> Noted, Warnings, Errors;
  };
  // "VS-0" is the beginning of both VS-01 and VS-02, so one row notes both and is warned about. An
  // empty FP would be the beginning of every text and therefore has to match none, even with a
  // name beside it that does fit.
  const std::vector<Case> cases = {
      {"a short FP matches both",
       {{T("$FP"), T("NOTITIE")}, {T("VS-0"), T("n")}},
       {"B1", "B2"},
       {"2 vermogenschakelaars geüpdatet in  volgens rij 2 van vs.xlsx blad vermogenschakelaar betreffende "
        "vermogenschakelaars genaamd ."},
       {}},
      {"an empty FP matches none", {{T("$FP"), T("$NAAM"), T("NOTITIE")}, {TCell{}, T("B1"), T("n")}}, {}, {}, {}},
      {"no identifying column",
       {{T("NOTITIE")}, {T("n")}},
       {},
       {},
       {"Onjuiste header voor vermogenschakelaars.",
        "De identificerende kolom(men) in de header moeten beginnen met een $"}},
  };
  for (const Case& c : cases) {
    TBreakerNet net;
    TRun run(net, WriteWorkbook(dir / "vs.xlsx", {{"vermogenschakelaar", c.Rows}}));
    std::vector<std::string> noted;
    for (const TVermogenSchakelaar* b : {net.b1, net.b2})
      if (b->Notitie == "n") noted.push_back(b->Naam);
    EXPECT_EQ(noted, c.Noted) << c.Name;
    EXPECT_EQ(Lines(run.Warnings), c.Warnings) << c.Name;
    EXPECT_EQ(Lines(run.Errors), c.Errors) << c.Name;
  }
}

// Kept as text because the 18 digits do not fit a double: near 8.7e17 neighbouring doubles lie 128
// apart, so the last digit, in which the two differ, would be lost.
const char* const Ean1 = "871234567890123456";
const char* const Ean2 = "871234567890123457";

// The register sets the standard load of a connection from its capacity code, its consumption and
// its profile. Further rows for the same connection show what empty cells do, and the load
// patterns that come along have to be undone too.
TEST(ImportRegisters, ConnectionRegisterSetsTheSmallConsumerLoadThenOneUndo) {
  const fs::path dir = TestFolder();
  THouseNet net;
  net.h1->Naam = Ean1;
  net.h2->Naam = Ean2;
  // An old remark that a row without consumption has to remove.
  net.h2->Bijzonderheden.Add("SJVlaag=100");
  const std::string before = Saved(*net.net, dir / "voor.wnf");
  // The row for Ean1 is complete. Those for Ean2 give first a code outside the table, then a
  // municipality with nothing else filled, and then two house numbers that are refused, one that
  // is no whole number and one that is negative.
  const fs::path file = WriteWorkbook(
      dir / "sjv.xlsx",
      {{"sjv",
        {{T("EAN"), T("EDSN_CAPACITEITSCODE"), T("STRAATNAAM"), T("HUISNUMMER"), T("HUISNR_TOEVOEGING"),
          T("SJV_NORMAAL_TARIEF"), T("SJV_LAAG_TARIEF"), T("PROFIELCATEGORIE"), T("GEMEENTE")},
         {T(Ean1), T("125"), T("Dorpsstraat"), 12.0, T("b"), 2000.0, 500.0, T("E1A"), T("Wijk")},
         {T(Ean2), T("3x25"), TCell{}, TCell{}, TCell{}, 2500.0},
         {T(Ean2), TCell{}, TCell{}, TCell{}, TCell{}, TCell{}, TCell{}, TCell{}, T("Stad")},
         {T(Ean2), T("125"), TCell{}, T("12a")},
         {T(Ean2), T("125"), TCell{}, -3.0}}}});
  TRun run(net, file);
  EXPECT_EQ(Lines(run.Errors), (std::vector<std::string>{
                                   "\"12a\" is geen geldig geheel getal in D5 van blad sjv.",
                                   "\"-3\" ligt buiten het bereik 0 tot 2147483647 in D6 van blad sjv."}));
  EXPECT_EQ(Lines(run.Summary), (std::vector<std::string>{"5 records verwerkt.", "2 objecten geüpdatet."}));
  const TAansluiting& h1 = *net.h1;
  // The phase follows from the house number: ((12 + 2) mod 3) + 1 = 3.
  EXPECT_EQ(h1.Fasen, 3);  // 12 b
  EXPECT_DOUBLE_EQ(h1.SA.Belastingtype->Alfa[1], 0.268);
  EXPECT_DOUBLE_EQ(h1.SA.Belastingtype->Beta[1], 0.0239);
  // The normal and the low tariff are added: 2000 + 500. The sum also gives the type its name,
  // while the remarks keep the two apart.
  EXPECT_DOUBLE_EQ(h1.SA.Belastingtype->JaarVerbruik[1], 2500);
  EXPECT_EQ(h1.SA.Belastingtype->Naam, "2500 kWh per jaar");
  EXPECT_DOUBLE_EQ(h1.SA.Belastingtype->Cosinus[1], 0.95);
  ASSERT_NE(h1.SA.Patroon[1], nullptr);
  EXPECT_EQ(h1.SA.Patroon[1]->Naam, "E1A");
  EXPECT_EQ(h1.Adres, "Dorpsstraat 12 b");
  EXPECT_EQ(h1.Aansluitwaarde, "125");
  EXPECT_EQ(h1.Bijzonderheden.Text(), "Gemeente=Wijk\nSJVnormaal=2000\nSJVlaag=500\n");
  const TAansluiting& h2 = *net.h2;
  EXPECT_EQ(h2.Fasen, 4);  // a code outside the table
  EXPECT_DOUBLE_EQ(h2.SA.Belastingtype->Alfa[1], 0.305);
  // From the earlier row: a later row with empty consumption cells removes the remarks but leaves
  // the load type as it was.
  EXPECT_EQ(h2.SA.Belastingtype->Naam, "2500 kWh per jaar");
  EXPECT_EQ(h2.Aansluitwaarde, "");                        // the empty capacity cell clears it
  EXPECT_EQ(h2.Bijzonderheden.Text(), "Gemeente=Stad\n");  // empty consumptions remove their lines
  // All ten are made although the sheet mentions E1A alone.
  for (const char* name : {"E1A", "E1B", "E1C", "E2A", "E2B", "E3A", "E3B", "E3C", "E3D", "E4A"})
    EXPECT_NE(FindLoadPatternByName(*net.net, name), nullptr) << name;
  const std::size_t patterns = net.net->PatroonLijst.size();

  // The new patterns have a session of their own above the edits; undoing both gives the
  // network back.
  ASSERT_EQ(run.Undo.size(), 2u);
  TUndoList redo;
  UndoLastSession(run.Undo, 1, *net.net, net.sheet, 0, redo);
  ClearUndoList(redo);
  net.h1->Selected = net.h2->Selected = false;
  EXPECT_EQ(Saved(*net.net, dir / "na.wnf"), before);

  // Without a capacity column the capacity stays; without an EAN column nothing is read; the
  // patterns are made once.
  THouseNet again;
  again.h1->Naam = Ean1;
  again.h1->Aansluitwaarde = "3x25";
  TRun first(again, WriteWorkbook(dir / "zonder.xlsx", {{"SJV", {{T("$EAN"), T("GEMEENTE")}, {T(Ean1), T("Dorp")}}}}));
  EXPECT_EQ(again.h1->Aansluitwaarde, "3x25");
  EXPECT_EQ(again.h1->Bijzonderheden.Text(), "Gemeente=Dorp\n");
  EXPECT_EQ(again.net->PatroonLijst.size(), patterns);
  TRun second(again, WriteWorkbook(dir / "kop.xlsx", {{"SJV", {{T("GEMEENTE")}, {T("Dorp")}}}}));
  EXPECT_EQ(Lines(second.Errors), (std::vector<std::string>{"Onjuiste header voor Pelmor.",
                                                            "De identificerende kolom in de header moet EAN of $EAN zijn"}));
  EXPECT_EQ(again.net->PatroonLijst.size(), patterns);
}

// The address, the place and the connection value are written between apostrophes, every
// apostrophe as "_": a cell with one is refused with its cell, as a name's is, and nothing of
// its row is taken; the municipality, a particulars line, keeps it.
TEST(ImportRegisters, AnAddressWithAnApostropheIsRefusedWithItsCell) {
  const fs::path dir = TestFolder();
  THouseNet net;
  net.h1->Naam = Ean1;
  net.h1->Woonplaats = "Rietveld";
  const fs::path file = WriteWorkbook(
      dir / "sjv.xlsx",
      {{"sjv",
        {{T("EAN"), T("PLAATS"), T("STRAATNAAM"), T("EDSN_CAPACITEITSCODE"), T("GEMEENTE")},
         {T(Ean1), T("'s-Hertogenbosch"), T("Hofje"), T("125")},
         {T(Ean1), TCell{}, T("'t Hofje"), T("125")},
         {T(Ean1), TCell{}, TCell{}, T("3'x25")},
         {T(Ean1), TCell{}, TCell{}, TCell{}, T("'s-Hertogenbosch")}}}});
  TRun run(net, file);
  EXPECT_EQ(Lines(run.Errors), (std::vector<std::string>{"\"'s-Hertogenbosch\" bevat quote(s) in B2 van blad sjv.",
                                                         "\"'t Hofje\" bevat quote(s) in C3 van blad sjv.",
                                                         "\"3'x25\" bevat quote(s) in D4 van blad sjv."}));
  EXPECT_EQ(net.h1->Woonplaats, "Rietveld");
  EXPECT_EQ(net.h1->Adres, "");
  EXPECT_EQ(net.h1->Aansluitwaarde, "");
  EXPECT_EQ(net.h1->Bijzonderheden.Text(), "Gemeente='s-Hertogenbosch\n");
}

// Each row adds an installation to the same connection, by product and kind, and its expected
// yield to the annual use. The rows build on one another, so the totals at the end depend on all
// of them.
TEST(ImportRegisters, ProductionRegisterAddsInstallationsAndTheirYieldThenOneUndo) {
  const fs::path dir = TestFolder();
  THouseNet net;
  net.h1->Naam = Ean1;
  net.h1->SA.Belastingtype->Naam = "3000 kWh per jaar";
  net.h1->SA.Belastingtype->JaarVerbruik[1] = 3000;
  // Both remarks are read by the import: the first is raised along with the annual use, and the
  // second gives the house number from which the phase is worked out.
  net.h1->Bijzonderheden.Add("SJVhoog=1200");
  net.h1->Bijzonderheden.Add("huisnummer=7 c");
  const std::string before = Saved(*net.net, dir / "voor.wnf");
  const std::vector<TCell> head = {T("AANSLUITING"), T("STATUS"), T("PRODUKT TYPE"), T("TYPE INSTALLATIE"),
                                   T("VERMOGEN"), T("VERMOGENSTYPE")};
  // Makes a register row for Ean1. The powers are texts, as in "2,5" with a decimal comma, so the
  // reading of a number from a text cell is covered as well.
  auto row = [](const char* status, const char* product, const char* kind, const char* power, const char* unit) {
    return std::vector<TCell>{T(Ean1), T(status), T(product), T(kind), T(power), T(unit)};
  };
  // Two solar rows fill two panel places. The gas row must add nothing although its kind is wind.
  // "Electriciteit" with a c is accepted as well as the spelling with a k.
  const fs::path file = WriteWorkbook(
      dir / "pir.xlsx",
      {{"PIR",
        {head, row("Aangemeld", "Elektriciteit", "Zonnepanelen", "2", "kWp"),
         row("Aangemeld", "Elektriciteit", "Zonnepanelen", "2,5", "kWp"), row("Aangemeld", "Gas", "Wind", "1", "kW"),
         row("Aangemeld", "Electriciteit", "Warmtekracht", "2", "kW"), row("Aangemeld", "Elektriciteit", "Wind", "1", "kW")}}});
  TRun run(net, file);
  EXPECT_TRUE(run.Errors.Count() == 0) << run.Errors.Text();
  EXPECT_EQ(Lines(run.Summary), (std::vector<std::string>{"5 records verwerkt.", "1 objecten geüpdatet."}));
  const TAansluiting& h = *net.h1;
  // The two solar rows are kept apart, 2 and 2.5 kW, and the inverter has their sum of 4.5.
  EXPECT_DOUBLE_EQ(h.PV.Paneel[1].Pnom, 0.002);
  EXPECT_DOUBLE_EQ(h.PV.Paneel[2].Pnom, 0.0025);
  EXPECT_DOUBLE_EQ(h.PV.Inverter.Pnom, 0.0045);
  EXPECT_EQ(h.PV.Inverter.Fasen, 4);  // over about 3 kW after the second row
  EXPECT_DOUBLE_EQ(h.Opwekking.Pb, 0.002);  // 7 c: ((7 + 3) mod 3) + 1 = 2
  EXPECT_EQ(h.Opwekking.Pa + h.Opwekking.Pc, 0);
  EXPECT_DOUBLE_EQ(h.Windmolen.Snom, 0.001);
  // 1 kW stays on a single phase, the same phase 2 that the house number gave for the generation
  // above.
  EXPECT_EQ(h.Windmolen.Inverter.Fasen, 2);
  // 1800 + 2250 + 2000 + 1900 on top of 3000.
  EXPECT_DOUBLE_EQ(h.SA.Belastingtype->JaarVerbruik[1], 10950);
  EXPECT_EQ(h.SA.Belastingtype->Naam, "10950 kWh per jaar");
  // The high-tariff remark rises by the same 7950 as the annual use: 1200 + 7950 = 9150.
  EXPECT_EQ(GetRemarkValuesByName(h.Bijzonderheden, "SJVhoog"), "9150");
  TUndoList redo;
  UndoLastSession(run.Undo, 0, *net.net, net.sheet, 0, redo);
  ClearUndoList(redo);
  net.h1->Selected = false;
  EXPECT_EQ(Saved(*net.net, dir / "na.wnf"), before);
}

}  // namespace houses

}  // namespace
}  // namespace excelimport_test
}  // namespace wexa
