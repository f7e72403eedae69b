/*
 * Runs the finding and loading of type workbooks, the defaults filled in for asynchronous machines
 * and the wording of the currency warning. Small workbooks are written to a temporary folder and
 * loaded with LeesTypeBestanden, after which the global lists, LoadedTypeFiles and the collected
 * messages are compared with what the sheets held. Those globals outlive a single test, so the
 * fixture empties them before and after each one. The last test loads the workbook in the examples
 * folder and compares it row by row with CSV files, using lookups by name and voltage.
 */
#include "core/typelib/typebestanden.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/model/typelists.h"
#include "core/typelib/typewerkmap.h"
#include "core/typelib/typezoeken.h"
#include "platform/errors.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "typelib_testhulp.h"
#include "testpaths.h"

namespace wexa::typelib_test {
namespace {

// Sets up the base fixture first and tears down in the reverse order, so the library is empty
// before the options are created and cleared again after they are freed. GoogleTest constructs a
// new fixture object for each test, which gives each its own folder_ and an empty messages_.
class TypeFilesTest : public TypeLibraryTest {
 protected:
  void SetUp() override {
    TypeLibraryTest::SetUp();
    CreateProgramOptions();
    ProgramOptions->Valuta = "EUR";
  }
  void TearDown() override {
    FreeProgramOptions();
    TypeLibraryTest::TearDown();
  }
  // Returns the path as a string so that it can be compared directly with FileNaam1 and FileNaam2.
  // A failed assertion inside WriteWorkbook returns from that helper alone, so this method still
  // hands back the path and the test goes on.
  std::string Write(const std::string& name, const std::vector<Sheet>& sheets) {
    const auto file = folder_.Path() / name;
    WriteWorkbook(file, sheets);
    return file.string();
  }
  TempFolder folder_;
  TStringList messages_;
};

TEST_F(TypeFilesTest, FindingTheTypeFiles) {
  const auto current = folder_.Path() / "huidig";
  const auto program = folder_.Path() / "programma";
  std::filesystem::create_directories(current);
  std::filesystem::create_directories(program);
  // One byte of text is enough here: the search goes by the file's presence and does not need a
  // readable workbook.
  std::ofstream(current / "Types.xls") << "x";
  std::ofstream(program / "Types.xlsx") << "x";
  std::string file1;
  std::string file2;
  ZoekTypeBestandenIn("  /data/Eigen.xlsx ", "", current, program, file1, file2);
  EXPECT_EQ(file1, "/data/Eigen.xlsx");  // not tested for existence, no folder searched
  EXPECT_EQ(file2, "");
  // A first name of blanks counts as not given, so the folders are searched, current before
  // program. At this point current holds only the .xls, and it still wins over the .xlsx in
  // program. The second name is trimmed but gets no folder put before it.
  ZoekTypeBestandenIn("   ", " extra.xlsx", current, program, file1, file2);
  EXPECT_EQ(file1, (current / "Types.xls").string());
  EXPECT_EQ(file2, "extra.xlsx");
  // With both extensions present in one folder, .xlsx goes before .xls.
  std::ofstream(current / "Types.xlsx") << "x";
  ZoekTypeBestandenIn("", "", current, program, file1, file2);
  EXPECT_EQ(file1, (current / "Types.xlsx").string());
  // The folder leeg is never created, so the search falls through to the program folder.
  ZoekTypeBestandenIn("", "", folder_.Path() / "leeg", program, file1, file2);
  EXPECT_EQ(file1, (program / "Types.xlsx").string());
  // file1 still holds the path found by the previous call, so this also shows that a search
  // without result empties it.
  ZoekTypeBestandenIn("", "", {}, {}, file1, file2);
  EXPECT_EQ(file1, "");
}

TEST_F(TypeFilesTest, TheTypeReadFirstStays) {
  const std::string file1 = Write("Types1.xlsx", {{"CABLE", {{"NAME", "UNOM", "R"}, {"K", 0.4, 0.2}, {"L", 0.4, 1}}},
                                                  {"VOLTAGE", {{"NAME"}, {"V"}}}});
  // K is in both files, with R 0.2 in the first and 0.3 in the second. The header is row 1, which
  // makes the second K row 2, the number in the expected message.
  const std::string file2 = Write("Types2.xlsx", {{"CABLE", {{"NAME", "UNOM", "R"}, {"K", 0.4, 0.3}, {"M", 0.4, 1}}}});
  LeesTypeBestanden(file1, file2, messages_);
  EXPECT_EQ(messages_.Lines(), std::vector<std::string>{"Dubbel kabeltype K (rij 2 van blad CABLE) niet ingelezen."});
  // K and L from the first file and M from the second make 3; the refused K adds nothing.
  ASSERT_EQ(CableTypes.size(), 3u);
  EXPECT_EQ(FindCableTypeByName("K")->R, 0.2);
  EXPECT_EQ(LoadedTypeFiles.FileNaam1, file1);
  EXPECT_EQ(LoadedTypeFiles.FileNaam2, file2);
  // Items1 runs over all lists, not just the cables: K, L and the voltage type V. Items2 has only
  // M, and its item is the same object as CableTypes[2], not a copy.
  EXPECT_EQ(LoadedTypeFiles.Items1.size(), 3u);
  ASSERT_EQ(LoadedTypeFiles.Items2.size(), 1u);
  EXPECT_EQ(LoadedTypeFiles.Items2[0], CableTypes[2]);

  // The same workbook twice: its second reading adds only what never is a duplicate.
  messages_.Clear();
  LeesTypeBestanden(file1, file1, messages_);
  EXPECT_TRUE(messages_.Empty());
  // A load replaces the library instead of adding to it: M is gone, and K and L are there once
  // although their workbook was read twice. Unlike the refused K of another file, these repeats
  // gave no message.
  EXPECT_EQ(CableTypes.size(), 2u);
  EXPECT_EQ(LoadedTypeFiles.FileNaam2, file1);
  ASSERT_EQ(LoadedTypeFiles.Items2.size(), 1u);
  // V is accepted a second time, as entry 1 of its list, so it is the one item credited to the
  // second reading.
  EXPECT_EQ(LoadedTypeFiles.Items2[0], VoltageProtectionTypes[1]);
}

TEST_F(TypeFilesTest, AFailedReloadKeepsTheLibraryInForce) {
  const std::string good = Write("Types.xlsx", {{"CABLE", {{"NAME", "UNOM"}, {"K", 0.4}}}});
  LeesTypeBestanden(good, "", messages_);
  ASSERT_TRUE(messages_.Empty());
  // Keeping the pointer lets the test tell the old object from a newly read one with the same
  // contents.
  const TKabeltype* before = FindCableTypeByName("K");
  ASSERT_NE(before, nullptr);

  const std::string missing = (folder_.Path() / "Weg.xlsx").string();
  // The first file can be read, yet one missing file is enough to turn down the whole reload,
  // including the names kept in LoadedTypeFiles.
  LeesTypeBestanden(good, missing, messages_);
  EXPECT_EQ(messages_.Lines(), (std::vector<std::string>{"Typebestand niet gevonden: " + missing,
                                                         "De eerder ingelezen objecttypen blijven in gebruik."}));
  EXPECT_EQ(FindCableTypeByName("K"), before);
  EXPECT_EQ(LoadedTypeFiles.FileNaam1, good);
  EXPECT_EQ(LoadedTypeFiles.FileNaam2, "");

  // With nothing in force, what could be read is taken.
  ClearTypeLibrary();
  messages_.Clear();
  LeesTypeBestanden(good, missing, messages_);
  // Only the message about the missing file is left; without earlier types there are none to
  // report as still in use.
  EXPECT_EQ(messages_.Count(), 1);
  EXPECT_NE(FindCableTypeByName("K"), nullptr);
  EXPECT_EQ(LoadedTypeFiles.FileNaam1, good);

  // No file at all gives an empty library, as the options ask.
  messages_.Clear();
  LeesTypeBestanden("", "", messages_);
  EXPECT_TRUE(messages_.Empty());
  EXPECT_EQ(CountTypeLibraryEntries(), 0);
  EXPECT_EQ(LoadedTypeFiles.FileNaam1, "");
}

TEST_F(TypeFilesTest, TheLibraryDoesNotChangeWhileCalculationsRun) {
  const std::string good = Write("Types.xlsx", {{"CABLE", {{"NAME"}, {"K"}}}});
  // The freeze lasts as long as this object. It ends with the test body, so it is over before
  // TearDown clears the library.
  const TTypeLibraryFreeze freeze;
  // A load during the freeze throws instead of leaving a message, and the K of this readable
  // workbook does not get in.
  EXPECT_THROW(LeesTypeBestanden(good, "", messages_), EWexaError);
  EXPECT_THROW(SetAsynchronousMachineTypeDefaults(), EWexaError);
  EXPECT_TRUE(CableTypes.empty());
}

TEST_F(TypeFilesTest, AsynchronousMachineDefaults) {
  AddEntry(AsynchronousMotorTypes, "m4").Polen = 4;
  AddEntry(AsynchronousGeneratorTypes, "g2").Polen = 2;
  AddEntry(AsynchronousGeneratorTypes, "g0").KippKoppel = 250;
  // The reference stays valid while the list grows and after the defaults are set, because the
  // list holds pointers to separately allocated entries.
  auto& given = AddEntry(AsynchronousMotorTypes, "m");
  given.Polen = 2;
  given.Toerental = 2900;
  SetAsynchronousMachineTypeDefaults();
  // The expected speeds match a 50 Hz machine with 2 percent slip, below synchronous speed for a
  // motor and above it for a generator. Four poles give 1500 x 0.98 = 1470, two poles give 3000 x
  // 1.02 = 3060.
  EXPECT_DOUBLE_EQ(AsynchronousMotorTypes[0]->Toerental, 1470);
  EXPECT_DOUBLE_EQ(AsynchronousGeneratorTypes[0]->Toerental, 3060);
  // Without a number of poles no speed is derived, so it stays 0. The 250 given for KippKoppel is
  // kept, while the first motor, which was given none, gets 300.
  EXPECT_EQ(AsynchronousGeneratorTypes[1]->Toerental, 0);
  EXPECT_EQ(AsynchronousGeneratorTypes[1]->KippKoppel, 250);
  EXPECT_EQ(AsynchronousMotorTypes[0]->KippKoppel, 300);
  // A speed that was filled in is left alone; the derived value would have been 3000 x 0.98 =
  // 2940.
  EXPECT_EQ(given.Toerental, 2900);
}

TEST_F(TypeFilesTest, TheWarningAboutUnconvertedPrices) {
  // Starting from a filled string shows that the function replaces its argument: with no problem
  // noted the text becomes empty.
  std::string text = "x";
  CurrencyProblemText(text);
  EXPECT_EQ(text, "");
  // The currency converted from is set by hand here; the target EUR comes from the options made in
  // SetUp.
  LoadedTypeFiles.KabeltypeValutaProbleem = "XYZ";
  CurrencyProblemText(text);
  EXPECT_EQ(text, "De prijzen in de kabeltypen konden niet automatisch geconverteerd worden van XYZ naar EUR.\r\n");
}

// ---- The bundled library ----

// The rows of a comma-separated data file with quoted fields, the header row first.
std::vector<std::vector<std::string>> ReadCsv(const std::filesystem::path& file) {
  TStringList lines;
  lines.LoadFromFile(file.string(), TTextEncoding::Utf8);
  std::vector<std::vector<std::string>> rows;
  // Each line is one row, so a quoted field cannot run on over a line break.
  for (const std::string& line : lines.Lines()) {
    // Starting with one empty field means that even an empty line gives a row with an element 0,
    // which the caller reads as the name without checking.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char ch = line[i];
      // Inside quotes a doubled quote stands for one quote character: "a ""b""" gives a "b". This
      // case has to come before the single quote, and the extra step over the second quote keeps
      // that one from ending the field.
      if (quoted && ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (ch == '"') {
        quoted = !quoted;
      } else if (ch == ',' && !quoted) {
        // Only a comma outside quotes starts a new field, so "1,5" in quotes stays whole. A comma
        // at the end of the line leaves an empty last field.
        fields.emplace_back();
      } else {
        fields.back() += ch;
      }
    }
    rows.push_back(fields);
  }
  return rows;
}

// Checks every data row of a data file against the library type that the lookup finds
// for it, field by field for the columns given.
template <class T>
void ExpectRowsInLibrary(const std::string& csv,
                         const std::function<T*(const std::map<std::string, double>&, const std::string&)>& lookup,
                         const std::map<std::string, std::function<double(const T&)>>& fields) {
  const auto rows = ReadCsv(std::filesystem::path(testpaths::SourceDir()) / "data/typelib" / csv);
  // Row 0 is the header and row 1 is passed over, so there is something to compare only from the
  // third row on.
  ASSERT_GT(rows.size(), 2u) << csv;
  const std::vector<std::string>& header = rows[0];
  int checked = 0;
  for (std::size_t r = 2; r < rows.size(); ++r) {
    std::map<std::string, double> values;
    // Column 0 holds the name and is not a value. The second bound allows for a row that is
    // shorter than the header.
    for (std::size_t c = 1; c < header.size() && c < rows[r].size(); ++c) {
      double v = 0;
      // A cell that is no number gets no entry instead of a 0, so the comparison below skips it.
      // The upper-case key has to match the column names in the field tables.
      if (TryParseFloatText(rows[r][c], v)) values[AsciiUpperCase(header[c])] = v;
    }
    const T* type = lookup(values, rows[r][0]);
    // A type that is not found ends only this helper: the remaining rows of this file are not
    // looked at, but the calling test goes on with its next data file.
    ASSERT_NE(type, nullptr) << csv << ": " << rows[r][0];
    for (const auto& [column, field] : fields) {
      const auto it = values.find(column);
      if (it == values.end()) continue;
      EXPECT_DOUBLE_EQ(field(*type), it->second) << csv << ": " << rows[r][0] << " " << column;
      ++checked;
    }
  }
  // Without this count the check would pass when no column name matched or no cell held a number.
  EXPECT_GT(checked, 0) << csv;
}

TEST_F(TypeFilesTest, TheBundledLibraryLoadsWithTheFiguresOfItsDataFiles) {
  const std::string bundled = (std::filesystem::path(testpaths::SourceDir()) / "examples/Types.xlsx").string();
  if (!std::filesystem::exists(bundled)) GTEST_SKIP() << "no bundled library";
  LeesTypeBestanden(bundled, "", messages_);
  EXPECT_TRUE(messages_.Empty()) << messages_.Text();
  EXPECT_EQ(LoadedTypeFiles.FileNaam1, bundled);
  EXPECT_EQ(LoadedTypeFiles.KabeltypeValutaProbleem, "");
  EXPECT_FALSE(CableTypes.empty());
  EXPECT_FALSE(TransformerTypes.empty());
  EXPECT_FALSE(FuseTypes.empty());
  EXPECT_FALSE(CableTypeAliases.empty());

  using K = TKabeltype;
  // The template argument must be written out, since it cannot be deduced from a lambda passed for
  // a std::function parameter.
  ExpectRowsInLibrary<K>("cable.csv",
                         [](const std::map<std::string, double>& v, const std::string& name) {
                           // If a row has no numeric UNOM, at throws std::out_of_range instead of
                           // searching with a voltage of 0.
                           return FindCableTypeByNameAndUnom(name, v.at("UNOM"));
                         },
                         {{"UNOM", [](const K& t) { return t.Unom; }},
                          {"R", [](const K& t) { return t.R; }},
                          {"X", [](const K& t) { return t.X; }},
                          {"C", [](const K& t) { return t.C; }},
                          {"TAN_DELTA", [](const K& t) { return t.TanDelta; }},
                          {"R0", [](const K& t) { return t.R0; }},
                          {"X0", [](const K& t) { return t.X0; }},
                          {"INOM1", [](const K& t) { return t.Inom1; }},
                          {"G2", [](const K& t) { return t.G2; }},
                          {"IK1S", [](const K& t) { return t.Ik1s; }},
                          {"TIK1S", [](const K& t) { return t.TIk1s; }},
                          {"FREQUENCY", [](const K& t) { return t.Frequentie; }},
                          {"R_C", [](const K& t) { return t.r_g; }},
                          {"X_CC_T", [](const K& t) { return t.x_gg_t; }},
                          {"R_C/R_N", [](const K& t) { return t.Nul; }}});
  using T = TTrafotype;
  ExpectRowsInLibrary<T>("trafo.csv",
                         [](const std::map<std::string, double>& v, const std::string& name) {
                           return FindTransformerTypeByNameAndUnoms(name, v.at("UNOM1"), v.at("UNOM2"));
                         },
                         {{"SNOM", [](const T& t) { return t.Snom; }},
                          {"UK", [](const T& t) { return t.Uk; }},
                          {"PK", [](const T& t) { return t.Pk; }},
                          {"PNUL", [](const T& t) { return t.Pnul; }},
                          {"INUL", [](const T& t) { return t.Inul; }},
                          {"Z0", [](const T& t) { return t.Z0; }},
                          {"IK2S", [](const T& t) { return t.Ik2s; }},
                          {"CLOCK", [](const T& t) { return t.Klok; }},
                          {"TAPSIZE", [](const T& t) { return t.Tapgrootte; }},
                          {"TAPMIN", [](const T& t) { return t.Tapmin; }},
                          {"TAPMAX", [](const T& t) { return t.Tapmax; }}});
  using F = TSmeltveiligheidType;
  ExpectRowsInLibrary<F>("fuse.csv",
                         [](const std::map<std::string, double>& v, const std::string& name) {
                           return FindFuseTypeByNameAndUnom(name, v.at("UNOM"));
                         },
                         {{"INOM", [](const F& t) { return t.Inom; }},
                          {"I1", [](const F& t) { return t.I[1]; }},
                          {"T1", [](const F& t) { return t.t[1]; }},
                          {"I16", [](const F& t) { return t.I[16]; }},
                          {"T16", [](const F& t) { return t.t[16]; }}});
}

}  // namespace
}  // namespace wexa::typelib_test
