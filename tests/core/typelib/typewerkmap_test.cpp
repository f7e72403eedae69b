/*
 * Checks how type workbooks are read into a type library, and which Dutch messages the reading
 * leaves behind. Most tests describe sheets as rows of cells, write them to a temporary .xlsx file
 * and read that file back through LeesTypeWerkmap. They then compare the complete message list and
 * the fields of the types read. The last three tests skip the library and call the cell readers
 * directly on an opened worksheet. Prices depend on the global ProgramOptions, so the fixture
 * creates these before each test and frees them afterwards.
 */
#include "core/typelib/typewerkmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/model/typelists.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/workbook.h"
#include "typelib_testhulp.h"

namespace wexa::typelib_test {
namespace {

// A plain vector lets one EXPECT_EQ check the number, the order and the wording of the messages
// together, so an unexpected extra message fails the test too.
std::vector<std::string> Lines(const TStringList& list) { return list.Lines(); }

// googletest builds a new fixture object per test, so the folder, the library and the messages
// start fresh each time.
class TypeWorkbookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateProgramOptions();
    // Guilders make the conversion visible: a price of 10 in a sheet marked EUR must come out as
    // 10 x 2.20371 = 22.04, rounded to 22.
    ProgramOptions->Valuta = "NLG";
  }
  void TearDown() override { FreeProgramOptions(); }

  // Writes the sheets and reads them into library_ with the messages.
  bool Read(const std::vector<Sheet>& sheets) {
    // The name is fixed, so a second call within one test would write to the same path, while
    // library_ and messages_ would still hold the first result.
    const auto file = folder_.Path() / "Types.xlsx";
    WriteWorkbook(file, sheets);
    return LeesTypeWerkmap(file.string(), library_, library_.Loaded.Items1, &messages_);
  }

  TempFolder folder_;
  TTypeLibrary library_;
  TStringList messages_;
};

// A name the code page of the network files cannot hold is read as they keep it, and said once
// per name; two names that differ only there make a duplicate whose message gives its row and
// its name as the workbook holds it. What the code page holds beyond Latin-1 stays as it is.
TEST_F(TypeWorkbookTest, ANameTheCodePageCannotHoldIsSaidAndItsDuplicateNamedAsTheWorkbookHoldsIt) {
  // Rows in messages count from 1 with the header as row 1, so the Ψ cable is row 4. Once read,
  // its name equals that of the Ω cable, but its R is 1.83 against 3.08, which makes it a
  // differing duplicate.
  const std::vector<Sheet> sheets = {
      {"Cable",
       {
           {"NAME", "UNOM", "R"},
           {"4x6 Cu XLPE Ω", 0.4, 3.08},
           {"4x6 Cu XLPE Ω", 0.4, 3.08},  // the same row again: said once
           {"4x6 Cu XLPE Ψ", 0.4, 1.83},
           {"4x10 Cu Š€Œ", 0.4, 1.83},
       }},
  };
  ASSERT_TRUE(Read(sheets));
  // The equal row 3 adds nothing here: neither a second notice about its name nor a duplicate
  // message. For row 4 the notice about the name comes before the one about the duplicate.
  EXPECT_EQ(Lines(messages_), (std::vector<std::string>{
                                  "Kabeltype \"4x6 Cu XLPE Ω\" gelezen als \"4x6 Cu XLPE ?\".",
                                  "Kabeltype \"4x6 Cu XLPE Ψ\" gelezen als \"4x6 Cu XLPE ?\".",
                                  "Dubbel kabeltype 4x6 Cu XLPE Ψ (rij 4 van blad Cable) niet ingelezen.",
                              }));
  // Rows 2 and 5 remain. The size is asserted, not just expected, because the lines below index
  // the list.
  ASSERT_EQ(library_.CableTypes.size(), 2u);
  EXPECT_EQ(library_.CableTypes[0]->Naam, "4x6 Cu XLPE ?");
  EXPECT_EQ(library_.CableTypes[1]->Naam, "4x10 Cu Š€Œ");
}

TEST_F(TypeWorkbookTest, BadCellsAndDuplicatesGiveMessagesAndTheRestIsRead) {
  const Cell none;
  // Each sheet mixes good and bad input, so that one bad cell is seen not to stop its row, its
  // sheet or the sheets after it. The second row of Cable holds units, and its "EUR/m" gives the
  // currency of the prices.
  const std::vector<Sheet> sheets = {
      {"Cable",
       {
           {"NAME", "UNOM", "PRICE", "R", "X", "TR", "Shortname"},
           {none, "kV", "EUR/m", "Ohm/km"},
           {"K1", 0.4, 10, 0.206, 0.08, none, "k1"},
           {"K2", 0.4, 12.75, "abc", 0.1, "hoog"},
           {"K1", 0.42, 10, 0.3},                     // a duplicate (0.42 lies within 0.9 to 1.1 x 0.4) that differs
           {"K1", 0.4, 10, 0.206, 0.08, none, "k1"},  // an equal duplicate
           {"   ", 0.4},                              // no name: skipped
           {},
           // A second block with other column positions and no prices.
           {"Name", "R", "UNOM"},
           {"K1", 0.5, 10},  // another voltage class: no duplicate
           {" K3", "1,5", 10},
       }},
      {"Trafo",
       {
           {"NAME", "UNOM1", "UNOM2", "CLOCK", "S1", "TAPMIN", "S2"},
           {"T1", 10, 0.4, 300, "yn", 40000, " D"},
           {"T2", 10, 0.4, 5, "d", -2, "Yn"},
       }},
      {"Fuse",
       {
           {"NAME", "UNOM", "I10S", "I5S", "ONEPHASE", "I1"},
           {"F1", 0.4, 63, none, "ja", none},
           {"F2", 0.4, 63, 90, Cell::Bool(true), 70},  // I1 further right wins over I10S
       }},
      {"Current",
       {
           {"NAME", "SETTING", "ID", "DROPOUT", "K", "M", "RESETMETHOD"},
           {"R1", "x", none, 0.95, 1, 2, 128},
           {"R2", 3, 25},
       }},
      {"Onbekend", {{"NAME"}, {"X"}}},
      {"cable alias",
       {
           {"x"},  // before any header row: skipped
           {"Alias", "Name"},
           {"oud", "K1"},
           {"oud", "K1"},
           {"oud", "K3"},
       }},
  };
  ASSERT_TRUE(Read(sheets));
  // Cell names are the column letter plus the row counted from 1: "abc" stands fourth in the
  // fourth row of Cable, hence D4. The equal cable in row 6, the sheet Onbekend and the repeated
  // alias pass without a message.
  EXPECT_EQ(Lines(messages_), (std::vector<std::string>{
                                  "Geen getal in cel D4 van blad Cable",
                                  "Geen getal in cel F4 van blad Cable",
                                  "Dubbel kabeltype K1 (rij 5 van blad Cable) niet ingelezen.",
                                  "Waarde buiten bereik in cel D2 van blad Trafo: 300 (-128 .. 127)",
                                  "Waarde buiten bereik in cel F2 van blad Trafo: 40000 (-32768 .. 32767)",
                                  "Geen waarheidswaarde in cel E2 van blad Fuse",
                                  "Geen geheel getal in cel B2 van blad Current",
                                  "Waarde buiten bereik in cel G2 van blad Current: 128 (-128 .. 127)",
                              }));

  const auto& cables = library_.CableTypes;
  // The four are K1 at 0.4, K2, K1 at 10 and " K3".
  ASSERT_EQ(cables.size(), 4u);
  EXPECT_EQ(cables[0]->Naam, "K1");
  EXPECT_EQ(cables[0]->ShortNaam, "k1");
  EXPECT_EQ(cables[0]->Prijs, 22);  // 10 EUR in NLG, rounded
  EXPECT_EQ(cables[0]->TR, 20);     // an empty cell keeps the start value
  EXPECT_EQ(cables[0]->Frequentie, 50);
  // No column is named after r_g or x_g; they come out equal to the cells under R and X.
  EXPECT_EQ(cables[0]->r_g, 0.206);
  EXPECT_EQ(cables[0]->x_g, 0.08);
  EXPECT_EQ(cables[1]->Naam, "K2");
  // A cell that cannot be read leaves the field at its start value, which is 0 for R and 20 for
  // TR.
  EXPECT_EQ(cables[1]->R, 0);
  EXPECT_EQ(cables[1]->TR, 20);
  // 12.75 x 2.20371 = 28.10, rounded to 28.
  EXPECT_EQ(cables[1]->Prijs, 28);
  // The second header row moves UNOM to the third column and R to the second. With the old
  // positions this row would have given a voltage of 0.5.
  EXPECT_EQ(cables[2]->Unom, 10);
  EXPECT_EQ(cables[2]->R, 0.5);
  // The leading space is part of the name and is kept, whereas a name of spaces alone made its row
  // be skipped.
  EXPECT_EQ(cables[3]->Naam, " K3");
  EXPECT_EQ(cables[3]->R, 1.5);
  EXPECT_EQ(library_.Loaded.KabeltypeValutaProbleem, "");

  const auto& trafos = library_.TransformerTypes;
  ASSERT_EQ(trafos.size(), 2u);
  // 300 does not fit the range -128 to 127; the value is dropped, not clipped to 127.
  EXPECT_EQ(trafos[0]->Klok, 0);
  EXPECT_EQ(trafos[0]->Tapmin, 0);
  // Case does not matter for a winding connection: "yn" here and "Yn" in the second row both give
  // sYN.
  EXPECT_EQ(trafos[0]->Schak1, sYN);
  EXPECT_EQ(trafos[0]->Schak2, sGeen);  // not trimmed
  EXPECT_EQ(trafos[1]->Klok, 5);
  EXPECT_EQ(trafos[1]->Tapmin, -2);
  EXPECT_EQ(trafos[1]->Schak2, sYN);

  const auto& fuses = library_.FuseTypes;
  ASSERT_EQ(fuses.size(), 2u);
  // Driefasig is the opposite of the ONEPHASE column. The text "ja" is no truth value and counts
  // as false, so the fuse stays three-phase.
  EXPECT_TRUE(fuses[0]->Driefasig);
  EXPECT_EQ(fuses[0]->I[1], 0);  // the empty "I1" cell further right wins over "I10S"
  // "I10S" brings the time 10 into slot 1. "I1" replaces only the current there, so the time
  // stays.
  EXPECT_EQ(fuses[0]->t[1], 10);
  EXPECT_EQ(fuses[0]->I[2], 0);
  EXPECT_EQ(fuses[0]->t[2], 5);  // the time comes with the column, also for an empty cell
  EXPECT_FALSE(fuses[1]->Driefasig);
  EXPECT_EQ(fuses[1]->I[1], 70);
  EXPECT_EQ(fuses[1]->I[2], 90);
  EXPECT_EQ(fuses[1]->t[1], 10);

  const auto& relays = library_.CurrentProtectionTypes;
  ASSERT_EQ(relays.size(), 2u);
  // A setting that cannot be read gives -1 here, not 0.
  EXPECT_EQ(relays[0]->InstellingSoort, -1);
  EXPECT_EQ(relays[0]->Id, 20);
  EXPECT_EQ(relays[0]->Afval, 0.95);
  EXPECT_EQ(relays[0]->m, 2);
  EXPECT_EQ(relays[0]->Resetmethode, 0);
  EXPECT_EQ(relays[1]->InstellingSoort, 3);
  EXPECT_EQ(relays[1]->Id, 25);
  // The row of R2 ends before the DROPOUT column, and the field keeps its start value 1.
  EXPECT_EQ(relays[1]->Afval, 1);

  // An alias may occur more than once as long as the names differ: "oud" for K1 is taken once,
  // "oud" for K3 as well.
  ASSERT_EQ(library_.CableTypeAliases.size(), 2u);
  EXPECT_EQ(library_.CableTypeAliases[1]->Naam, "K3");
  // Everything taken is also in the items of the file.
  EXPECT_EQ(library_.Loaded.Items1.size(), 4u + 2u + 2u + 2u + 2u);
}

TEST_F(TypeWorkbookTest, SheetSpecificRules) {
  const Cell none;
  // The digits after the F choose the index, with leading zeros allowed and at most four
  // characters used: "F0004" is 4 and "F12345" is 1234. The 9 under "F0" and "F3457" marks values
  // that must not turn up in the indexes checked below.
  std::vector<Row> profile = {{"NAME", "SORT", "F1", "F2", "F3", "F3457", "F0", "f12", "F0004", "F12345"}};
  profile.push_back({"P1", none, 0.5, none, 0.7, 9, 9, 0.2, 0.4, 0.3});
  std::vector<Row> harmonic = {{"NAME", "I5", "I05", "ANGLE5", "I100", "INOM", "I1", "ANGLE100", "I1000"}};
  harmonic.push_back({"H", 10, 20, 180, 1, 99, 99, 90, 4});
  const std::vector<Sheet> sheets = {
      {"COIL",
       {
           {"NAME", "SNOM", "UNOM", "UK", "PK"},
           {"C1", 0.4, 10, 4, 1},
           {"C2", 0, 10, 4, 1},
           {"NAME", "SNOM", "UNOM", "UK", "R"},
           {"C3", 0.4, 10, 4, 0.5},
       }},
      {"Profile", profile},
      {"T_PROFILE", {{"NAME", "F1"}, {"P2", 3}}},  // no "SORT" column: 250
      {"Harmonic", harmonic},
      {"Harmonic norm", {{"NAME", "UMAXLV51", "UMAXHV2", "THDMAXMV"}, {"N", 1, 2, 8}}},
      {"Efficiency", {{"NAME", "INPUT1", "OUTPUT3"}, {"E", 0.1, 0.9}}},
      {"Load", {{"NAME", "COS", "ALFA*1000", "NOGROWTH1", "COS1"}, {"L", 0.9, 1.35, "nooit", 0.95}}},
      {"Voltage", {{"NAME", "U<"}, {"V", 0.8}, {"V", 0.7}}},
      {"ZIGZAG", {{"NAME", "R0", "X0"}, {"Z", 1, 2}, {"Z", 1, 2}, {"Z", 1, 3}}},
      {"T_SWITCH", {{"NAME"}, {"S"}}},
      {"SG", {{"NAME", "XD2", "XD\"", "XD", "EXCITATION"}, {"G", 0.1, 0.2, 1.5, 1000}}},
      {"ASM", {{"NAME", "EFFNOM", "POLES", "EFFICIENCY", "ONEPHASE"}, {"M", 90, 200, 95, "WAAR"}}},
  };
  ASSERT_TRUE(Read(sheets));
  // The second Z equals the first and is dropped silently; the third differs in X0 and is
  // reported. The text "nooit" under NOGROWTH1 gives no message.
  EXPECT_EQ(Lines(messages_), (std::vector<std::string>{
                                  "Dubbel nulpuntstransformatortype Z (rij 4 van blad ZIGZAG) niet ingelezen.",
                                  "Waarde buiten bereik in cel C2 van blad ASM: 200 (-128 .. 127)",
                              }));

  const auto& coils = library_.ChokeCoilTypes;
  ASSERT_EQ(coils.size(), 3u);
  // R = 1 kW x 10² / 0.4² / 1000 = 0.625. The impedance is 4% x 10² / 0.4 = 10, so X = √(10² -
  // 0.625²) = 9.9804 after rounding.
  EXPECT_EQ(coils[0]->R, 0.625);
  EXPECT_EQ(coils[0]->X, 9.9804);
  // 400 / (√3 x 10) = 23.09, rounded to whole amperes.
  EXPECT_EQ(coils[0]->Inom, 23);
  EXPECT_EQ(coils[1]->R, 0);  // Snom 0: nothing derived
  EXPECT_EQ(coils[1]->Inom, 0);
  EXPECT_EQ(coils[2]->R, 0.5);
  EXPECT_EQ(coils[2]->X, 0);  // no "PK" column: not derived

  const auto& profiles = library_.ProfileTypes;
  ASSERT_EQ(profiles.size(), 2u);
  EXPECT_EQ(profiles[0]->Soort, 0);  // an empty cell
  EXPECT_EQ(profiles[0]->f[1], 0.5);
  // Both an empty cell, as here, and an index without a column, such as 3456 below, give the
  // factor 1.
  EXPECT_EQ(profiles[0]->f[2], 1.0);
  EXPECT_EQ(profiles[0]->f[3], 0.7);
  EXPECT_EQ(profiles[0]->f[4], 0.4);
  EXPECT_EQ(profiles[0]->f[12], 0.2);
  EXPECT_EQ(profiles[0]->f[1234], 0.3);
  EXPECT_EQ(profiles[0]->f[3456], 1.0);
  EXPECT_EQ(profiles[1]->Soort, 250);

  ASSERT_EQ(library_.HarmonicsTypes.size(), 1u);
  const THarmonischenType& h = *library_.HarmonicsTypes[0];
  // "I5" and "I05" name the same harmonic, and the column further right replaces 10 by 20.
  EXPECT_EQ(h.Percentages[5], 20);
  EXPECT_EQ(h.Hoeken[5], 180);
  EXPECT_EQ(h.Percentages[100], 1);
  EXPECT_EQ(h.Hoeken[100], 90);
  EXPECT_EQ(h.Percentages[10], 4);  // only the two characters after the I count

  ASSERT_EQ(library_.HarmonicsNormTypes.size(), 1u);
  // The first index is the voltage level: HV is 3 here, and MV is 2 in the THD limit below. The
  // second index is the harmonic.
  EXPECT_EQ(library_.HarmonicsNormTypes[0]->Umax[3][2], 2);
  EXPECT_EQ(library_.HarmonicsNormTypes[0]->THDmax[2], 8);
  EXPECT_EQ(library_.EfficiencyTypes[0]->Output[3], 0.9);
  EXPECT_EQ(library_.EfficiencyTypes[0]->Input[4], 0);
  // "COS" holds 0.9, but "COS1" further right decides slot 1.
  EXPECT_EQ(library_.LoadTypes[0]->Cosinus[1], 0.95);
  EXPECT_EQ(library_.LoadTypes[0]->Alfa[1], 1.35);
  // Without a "UNOM" column every voltage protection has -1, and none is a duplicate.
  ASSERT_EQ(library_.VoltageProtectionTypes.size(), 2u);
  EXPECT_EQ(library_.VoltageProtectionTypes[0]->Unom, -1);
  EXPECT_EQ(library_.EarthingTransformerTypes.size(), 1u);
  EXPECT_TRUE(library_.LoadSwitchTypes.empty());
  ASSERT_EQ(library_.SynchronousGeneratorTypes.size(), 1u);
  // "XD2" and "XD\"" fill the same field, and the later column wins. "XD" remains a field of its
  // own.
  EXPECT_EQ(library_.SynchronousGeneratorTypes[0]->Xd2sat, 0.2);
  EXPECT_EQ(library_.SynchronousGeneratorTypes[0]->Xd, 1.5);
  EXPECT_EQ(library_.SynchronousGeneratorTypes[0]->Bekrachtiging, 1000);
  ASSERT_EQ(library_.AsynchronousMotorTypes.size(), 1u);
  // "EFFNOM" and "EFFICIENCY" likewise share one field, so 95 replaces 90.
  EXPECT_EQ(library_.AsynchronousMotorTypes[0]->Rendement, 95);
  EXPECT_EQ(library_.AsynchronousMotorTypes[0]->Polen, 0);
  EXPECT_TRUE(library_.AsynchronousMotorTypes[0]->Eenfasig);
}

TEST_F(TypeWorkbookTest, PricesInACurrencyThatCannotBeConverted) {
  // The currency is the part before the slash in the row below the header. It cannot be converted,
  // so 12.5 stays as it is, unrounded, and the problem is kept in the library instead of the
  // messages. The price 0 of the last row does not clear it.
  ASSERT_TRUE(Read({{"CABLE", {{"NAME", "PRICE"}, {"", "XYZ/m"}, {"K", 12.5}, {"L", 0}}}}));
  EXPECT_TRUE(messages_.Empty());
  EXPECT_EQ(library_.CableTypes[0]->Prijs, 12.5);
  EXPECT_EQ(library_.Loaded.KabeltypeValutaProbleem, "XYZ");
}

TEST_F(TypeWorkbookTest, AFileThatCannotBeReadIsNamedInTheMessages) {
  const std::string missing = (folder_.Path() / "Ontbreekt.xlsx").string();
  EXPECT_FALSE(LeesTypeWerkmap(missing, library_, library_.Loaded.Items1, &messages_));
  const auto garbage = folder_.Path() / "Kapot.xlsx";
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // file is read.
  std::ofstream(garbage) << "geen werkmap";
  EXPECT_FALSE(LeesTypeWerkmap(garbage.string(), library_, library_.Loaded.Items1, &messages_));
  ASSERT_EQ(messages_.Count(), 2);
  EXPECT_EQ(messages_[0], "Typebestand niet gevonden: " + missing);
  EXPECT_TRUE(messages_[1].starts_with("Typebestand niet gelezen: ")) << messages_[1];
  EXPECT_NE(messages_[1].find("Kapot.xlsx"), std::string::npos) << messages_[1];
  // A failed read leaves no types behind.
  EXPECT_EQ(library_.CountEntries(), 0);
}

TEST_F(TypeWorkbookTest, CellReaders) {
  const auto file = folder_.Path() / "Cellen.xlsx";
  // The readers take the column before the row, both from 0, so column 3 of row 0 is D1 in the
  // messages.
  WriteWorkbook(file, {{"S", {{"1,5", "1.5", " 2 ", "abc", "E5", "12345678901", "Waar", "ja", Cell(), "-7"}}}});
  const TWorkbook workbook = TWorkbook::Open(file);
  const TWorksheet& s = workbook.Sheet(0);
  TStringList m;
  // Reading text as a number depends on the locale in force. Fixing it here keeps the outcome
  // independent of the machine.
  const TScopedLocaleSettings locale(DefaultLocaleSettings());
  EXPECT_EQ(ReadCellReal(s, 0, 0, &m), 1.5);
  EXPECT_EQ(ReadCellReal(s, 1, 0, &m), 1.5);
  EXPECT_EQ(ReadCellReal(s, 2, 0, &m), 2);
  EXPECT_EQ(ReadCellReal(s, 3, 0, &m, 7), 7);
  EXPECT_EQ(ReadCellReal(s, 4, 0, &m, 7), 7);
  // An empty cell gives the fallback without a message, unlike the two unreadable texts above.
  EXPECT_EQ(ReadCellReal(s, 8, 0, &m, 7), 7);
  EXPECT_EQ(ReadCellInteger(s, 2, 0, &m), 2);
  EXPECT_EQ(ReadCellInteger(s, 1, 0, &m, 3), 3);
  // 12345678901 lies beyond 32 bits. It is reported as out of range, not as a text that is no
  // integer.
  EXPECT_EQ(ReadCellInteger(s, 5, 0, &m, 3), 3);
  // The message list is optional: a null pointer is accepted.
  EXPECT_EQ(ReadCellInteger(s, 9, 0, nullptr), -7);
  EXPECT_TRUE(ReadCellBoolean(s, 6, 0, &m));
  EXPECT_FALSE(ReadCellBoolean(s, 7, 0, &m));
  EXPECT_FALSE(ReadCellBoolean(s, 8, 0, &m));
  EXPECT_EQ(Lines(m), (std::vector<std::string>{
                          "Geen getal in cel D1 van blad S",
                          "Geen getal in cel E1 van blad S",
                          "Geen geheel getal in cel B1 van blad S",
                          "Waarde buiten bereik in cel F1 van blad S: 12345678901",
                          "Geen waarheidswaarde in cel H1 van blad S",
                      }));
}

// A number or date cell reads as the number its text reads back to, bit for bit and without a
// message, whatever its size and sign and whichever decimal separator is in force.
TEST_F(TypeWorkbookTest, NumberCellsReadAsTheirText) {
  // Chosen at the edges: both zeros, the smallest normal and subnormal doubles, and values on
  // either side of 1e-5 and 1e15.
  const double values[] = {1.5,      -0.0,     0.0,    0.1,     1.0 / 3.0, -123.456, 1e-5,    9.99999e-6,
                           1e15,     999999999999999.9, 1.234e20, -7e-300, 2.2250738585072014e-308,
                           4.9e-324, 1e300, 12345678.9, -2.5e-12, 45291.5, 1e-10};
  const auto file = folder_.Path() / "Getallen.xlsx";
  // Row 1 plain numbers, row 2 the same as dates.
  lxw_workbook* book = workbook_new(file.c_str());
  ASSERT_NE(book, nullptr);
  lxw_worksheet* ws = workbook_add_worksheet(book, "S");
  lxw_format* date = workbook_add_format(book);
  // A workbook stores a date as a plain number; only this format makes the cell a date.
  format_set_num_format(date, "d-m-yyyy hh:mm");
  for (lxw_col_t c = 0; c < std::size(values); ++c) {
    worksheet_write_number(ws, 0, c, values[c], nullptr);
    worksheet_write_number(ws, 1, c, values[c], date);
  }
  // Closing writes the file and frees the book with its sheet and format, so it must come before
  // the file is opened for reading.
  ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
  const TWorkbook workbook = TWorkbook::Open(file);
  const TWorksheet& s = workbook.Sheet(0);
  // Without these two checks both rows could be of one kind, and the loop would test the same path
  // twice.
  ASSERT_EQ(s.Cell(0, 0).Kind, TCellKind::Number);
  ASSERT_EQ(s.Cell(0, 1).Kind, TCellKind::Date);
  for (const char separator : {',', '.'}) {
    const TScopedLocaleSettings locale(WithDecimalSeparator(DefaultLocaleSettings(), separator));
    TStringList m;
    for (int32_t row = 0; row <= 1; ++row)
      for (int32_t c = 0; c < static_cast<int32_t>(std::size(values)); ++c) {
        double byText = 0;
        ASSERT_TRUE(TryParseFloatText(s.CellText(c, row), byText)) << s.CellText(c, row);
        // The fallback 7 is none of the values, so a cell that fails to read cannot pass
        // unnoticed.
        const double read = ReadCellReal(s, c, row, &m, 7);
        // Comparing bytes is needed because == takes -0.0 and 0.0 as equal.
        EXPECT_EQ(std::memcmp(&read, &byText, sizeof read), 0)
            << separator << " " << s.CellText(c, row) << ": " << read;
      }
    EXPECT_TRUE(m.Empty()) << m.Text();
  }
}

// A number cell is a number whatever the decimal separator: one that is also a sign or the
// exponent's letter does not make its text unreadable.
TEST_F(TypeWorkbookTest, NumberCellsReadWhateverTheDecimalSeparator) {
  const auto file = folder_.Path() / "Scheiding.xlsx";
  WriteWorkbook(file, {{"S", {{-1.5, 1.234e20, 2.5e-7}}}});
  const TWorkbook workbook = TWorkbook::Open(file);
  const TWorksheet& s = workbook.Sheet(0);
  // With '-' as separator -1.5 would be spelled -1-5, and with 'e' the exponent's letter would
  // occur twice. The readers must still give the number.
  for (const char separator : {'-', '+', 'e', 'E'}) {
    const TScopedLocaleSettings locale(WithDecimalSeparator(DefaultLocaleSettings(), separator));
    TStringList m;
    EXPECT_EQ(ReadCellReal(s, 0, 0, &m, 7), -1.5) << separator;
    EXPECT_EQ(ReadCellReal(s, 1, 0, &m, 7), 1.234e20) << separator;
    EXPECT_EQ(ReadCellReal(s, 2, 0, &m, 7), 2.5e-7) << separator;
    EXPECT_TRUE(m.Empty()) << separator << ": " << m.Text();
  }
}

}  // namespace
}  // namespace wexa::typelib_test
