// The database rows of the bottleneck analysis: identifiers as 64-bit integers (an EAN
// intact, a text with a letter or a dash 0, beyond the range 0 with an error line), texts kept
// as data, NULL where a value is missing, the station row by the first sheet's name, and the
// connection string of a data-link file in UTF-16LE or 8-bit text.
#include "core/calc/knelpuntrijen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/calc/knelpuntinvoer.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "eigenmap.h"
#include "lftestnet.h"
#include "platform/stringlist.h"

namespace wexa {
namespace knelpuntrijen_test {
namespace {

// The reference points into the row, so the row must outlive it. The fallback is static because it
// is returned by reference too; its text makes a misspelled column fail the comparison.
const TDbValue& Column(const TDbRow& row, const std::string& name) {
  for (const auto& [column, value] : row.Columns)
    if (column == name) return value;
  static const TDbValue missing{TDbValue::TKind::Text, 0, 0, "<no such column>"};
  return missing;
}

TDbValue Int(int64_t n) { return {TDbValue::TKind::Integer, n}; }

TEST(BottleneckRows, IdentifiersAsWholeNumbers) {
  // The 18 digits of the first case exceed 2^53, so a detour through a double would change the
  // number. The twenty nines exceed the 64-bit maximum, the only case here that counts as an
  // error: a letter, an inner dash or an empty text gives 0 silently.
  const struct {
    const char* text;
    int64_t value;
    int errors;
  } cases[] = {{"871687400000000001", 871687400000000001, 0},
               {"4711", 4711, 0},
               {"-5", -5, 0},
               {"12-3", 0, 0},
               {"A1", 0, 0},
               {"", 0, 0},
               {"99999999999999999999", 0, 1}};
  for (const auto& c : cases) {
    TStringList errors;
    EXPECT_EQ(DbIdentifier(c.text, &errors), Int(c.value)) << c.text;
    EXPECT_EQ(errors.Count(), c.errors) << c.text;
  }
  EXPECT_EQ(BottleneckTableName("REK_MSR"), "\"IT.Specifiek.Keten.DozOveroza_LS::REK_MSR\"");
}

TEST(BottleneckRows, TheStationRowByTheFirstSheetsName) {
  lf_test::TLFNet n;
  TKnooppunt* station = n.Node(10);
  station->Naam = "Station Noord";
  station->Bijzonderheden.Add("StationID=871687400000000001");
  TBuildMessages m;
  m.BuildWarnings = 3;
  m.CheckErrors = 2;
  m.Codes = "101; it's \"odd\"; DROP TABLE REK_MSR; ";
  TStringList errors;
  n.sheet->Naam = "Station Noord";
  const TDbRow named = BuildStationRow(*n.net, station, "77", m, true, &errors);
  EXPECT_EQ(named.Table, "REK_MSR");
  const char* order[] = {"STATION_ID",       "BEREKENINGSDATUM", "CS_ID",          "OPMERKING", "BUILDER_WARNINGS",
                         "BUILDER_ERRORS",   "CHECKER_WARNINGS", "CHECKER_ERRORS", "BEREKEND"};
  // Asserted, not expected: the loop below indexes Columns by the size of order and would read
  // past the end of a shorter row.
  ASSERT_EQ(named.Columns.size(), std::size(order));
  for (size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(named.Columns[i].first, order[i]);
  EXPECT_EQ(Column(named, "STATION_ID"), Int(871687400000000001));
  EXPECT_EQ(Column(named, "BEREKENINGSDATUM").Kind, TDbValue::TKind::Now);
  EXPECT_EQ(Column(named, "CS_ID"), Int(77));
  EXPECT_EQ(Column(named, "OPMERKING"), DbText(m.Codes));  // kept as data: the writer binds it
  EXPECT_EQ(Column(named, "BUILDER_WARNINGS"), Int(3));
  EXPECT_EQ(Column(named, "CHECKER_ERRORS"), Int(2));
  EXPECT_EQ(Column(named, "BEREKEND"), Int(1));

  n.sheet->Naam = "Blad 1";
  // Two inputs differ from the first call: the sheet's name no longer equals the station's, and
  // the boolean is false. m is unchanged, so the null remark and zero counts mean its messages
  // were left out.
  const TDbRow other = BuildStationRow(*n.net, station, "77", m, false, &errors);
  EXPECT_EQ(Column(other, "OPMERKING"), DbNull());
  EXPECT_EQ(Column(other, "BUILDER_WARNINGS"), Int(0));
  EXPECT_EQ(Column(other, "CHECKER_ERRORS"), Int(0));
  EXPECT_EQ(Column(other, "BEREKEND"), Int(0));
  EXPECT_EQ(errors.Count(), 0);
}

TEST(BottleneckRows, AMainCableRowWithNullWhereNothingWasCollected) {
  TMyHoofdkabel m;
  m.ID = "1234";
  m.VERBINDING_ID = "V-1";  // not an integer text
  m.Station_ID = "42";
  m.Opmerkingen = "Build=l'eau; ";
  TStringList errors;
  TDbRow row = BuildMainCableRow(m, &errors);
  EXPECT_EQ(row.Table, "REK_LS_KABEL");
  EXPECT_EQ(Column(row, "ID"), Int(1234));
  // An identifier that is not a number becomes 0, not NULL: LS_HLD_ID is filled from
  // VERBINDING_ID.
  EXPECT_EQ(Column(row, "LS_HLD_ID"), Int(0));
  EXPECT_EQ(Column(row, "STATION_ID"), Int(42));
  EXPECT_EQ(Column(row, "OPMERKING"), DbText("Build=l'eau; "));
  EXPECT_EQ(Column(row, "BELASTING"), DbNull());
  EXPECT_EQ(Column(row, "KORTSLUITTIJD"), DbNull());
  EXPECT_EQ(Column(row, "KORTSLUITVAST"), DbNull());

  m.HasLS = m.HasKRT = m.Storing = true;
  m.Belasting = 87.6;
  m.Tk = 0.12345;
  m.Kortsluitvast = false;
  row = BuildMainCableRow(m, &errors);
  // Rounded to the column's decimals: 87.6 with none gives 88, 0.12345 with three gives 0.123.
  EXPECT_EQ(Column(row, "BELASTING"), DbNumber(88, 0));
  EXPECT_DOUBLE_EQ(Column(row, "KORTSLUITTIJD").Number, 0.123);
  // With the flags set, a false is a result of its own, written as a word and distinct from the
  // NULL above.
  EXPECT_EQ(Column(row, "KORTSLUITVAST"), DbText("niet"));
}

// map must stay declared before path, which is initialised from it. Write replaces the whole file
// and closes it at the end of its statement, so a reader opened next sees all bytes.
struct TTempFolder {
  const test::TEigenMap map{"udl"};
  const std::filesystem::path path = map.Path();
  void Write(const std::string& bytes) const {
    std::ofstream(path / "connection.udl", std::ios::binary) << bytes;
  }
};

// The text as UTF-16LE bytes with a byte order mark (ASCII only).
std::string Utf16(const std::string& ascii) {
  std::string bytes = "\xFF\xFE";
  // The braces make a string of two characters, c and a zero byte; parentheses would give c zero
  // bytes instead.
  for (const char c : ascii) bytes += std::string{c, '\0'};
  return bytes;
}

TEST(BottleneckRows, TheConnectionOfADataLinkFile) {
  const std::string line = "Provider=MSDASQL.1;Persist Security Info=False;User ID=abcdefg;Data Source=net";
  // Only the leading "Provider=" is dropped; the rest stays as it stands in the file.
  const std::string expected = "MSDASQL.1;Persist Security Info=False;User ID=abcdefg;Data Source=net";
  for (const std::string& bytes : {Utf16("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n" +
                                         line + "\r\n"),
                                   "[oledb]\n" + line + "\n"}) {
    const TTempFolder folder;
    folder.Write(bytes);
    std::string connection, error;
    ASSERT_TRUE(ReadDataLinkConnection(folder.path.string(), connection, error)) << error;
    EXPECT_EQ(connection, expected);
  }
  const TTempFolder folder;
  std::string connection, error;
  // The new folder has no file yet, and the error must name the full path that was looked for.
  EXPECT_FALSE(ReadDataLinkConnection(folder.path.string(), connection, error));
  EXPECT_NE(error.find("UDL=" + (folder.path / "connection.udl").string()), std::string::npos) << error;
  folder.Write("[oledb]\nUser ID=abcdefg;Password=geheim12\n");
  // Without a Provider the line is refused, and the message must not repeat the password it
  // contains.
  EXPECT_FALSE(ReadDataLinkConnection(folder.path.string(), connection, error));
  EXPECT_EQ(error.find("geheim12"), std::string::npos);
  EXPECT_TRUE(connection.empty());
  // A file larger than any data-link file is refused before it is read, the key in front and all.
  folder.Write("[oledb]\nProvider=MSDASQL.1\n" + std::string(MaxDataLinkBytes, ' '));
  // The spaces alone fill MaxDataLinkBytes, so the two lines in front put the file over the limit.
  EXPECT_FALSE(ReadDataLinkConnection(folder.path.string(), connection, error));
  EXPECT_NE(error.find("UDL=" + (folder.path / "connection.udl").string()), std::string::npos) << error;
  EXPECT_TRUE(connection.empty());
}

}  // namespace
}  // namespace knelpuntrijen_test
}  // namespace wexa
