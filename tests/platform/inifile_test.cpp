// In-memory ini files: reading, lookups, typed values and writing back whole.
#include "platform/inifile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "eigenmap.h"
#include "testpaths.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;

// N counts the terminating zero of the literal, so N - 1 keeps exactly the written bytes, embedded
// zeros included: "a\0b" has N = 4 and gives three bytes. A plain const char* conversion would
// stop at the first zero.
template <std::size_t N>
std::string Bytes(const char (&s)[N]) {
  return std::string(s, N - 1);
}

// A text as UTF-16 bytes with their byte order mark.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  // Neither mark holds a zero byte, so the plain literals can be assigned whole. Text bytes can be
  // zero and are therefore appended one at a time below.
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t u : text) {
    // Code units are split without looking at surrogates, so a text may also end in half a pair.
    // U+20AC gives hi 0x20 and lo 0xAC, stored as AC 20 in little-endian order and 20 AC in
    // big-endian order.
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

// Gives each test its own folder path and raw byte access to files in it. GoogleTest builds a new
// fixture object per test, so the tests share no members.
class IniFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static void Write(const std::string& file, const std::string& bytes) {
    // Binary mode keeps \r\n and \n as given. Opening also truncates, so a test can reuse one file
    // name for several contents.
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }
  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> Lines(const TStringList& l) { return l.Lines(); }

  // Must stay declared before dir_: members are initialised in declaration order, and dir_ takes
  // its path from this object.
  const test::TEigenMap map_{"inifile"};
  const fs::path dir_ = map_.Path();
};

TEST_F(IniFileTest, ReadsTrimmedKeysAndValuesIgnoringCaseAndWritesThemBackBare) {
  const std::string file = Path("opties.ini");
  // Mixes a line before any header, a comment, padding around header, key and value, a line
  // without "=", and two sections whose names differ only in case.
  Write(file,
        "stray=lost\r\n; comment\r\n  [ Opties ]  \r\n   Breedte   =   12 3  \r\n\r\nplain line\r\n"
        "[Editor]\nKey=first\r[editor]\nkey=second\n");
  TMemIniFile ini(file);
  // Only the outer spaces go; the one inside "12 3" belongs to the value.
  EXPECT_EQ(ini.ReadString("OPTIES", "breedte", "x"), "12 3");
  EXPECT_EQ(ini.ReadString("Editor", "KEY", "x"), "second");  // the later section counts
  EXPECT_EQ(ini.ReadString("Editor", "stray", "x"), "x");
  EXPECT_EQ(ini.ReadString("Nowhere", "Key", "dflt"), "dflt");

  ini.WriteString("editor", "New", "v");
  EXPECT_TRUE(ini.Modified);
  ASSERT_TRUE(ini.UpdateFile().Written);
  EXPECT_FALSE(ini.Modified);
  // Written back, the stray line, the comment and the blank lines are gone, while the line without
  // "=" stays. The two editor sections are not merged: New lands in the later one, the same one
  // that lookups use. An empty line closes each section.
  EXPECT_EQ(Read(file),
            "[Opties]\r\nBreedte=12 3\r\nplain line\r\n\r\n"
            "[Editor]\r\nKey=first\r\n\r\n"
            "[editor]\r\nkey=second\r\nNew=v\r\n\r\n");
}

// The file is written in the code page: what it lacks becomes "?", and the writer says which
// characters, in which section and key; what the code page holds beyond Latin-1 is written as
// given.
TEST_F(IniFileTest, TheCharactersTheCodePageLacksAreWrittenAsQuestionMarksAndSaid) {
  const std::string file = Path("opties.ini");
  TMemIniFile ini(file);
  ini.WriteString("Node", "Name2", "Kast Łódź");
  ini.WriteString("Node", "Name3", "Mof Łęg café");
  ini.WriteString("Node", "Name4", "Š€Œ ž");
  ini.WriteString("Ω", "x", "1");
  TCodePageWrite geschreven = ini.UpdateFile();
  ASSERT_TRUE(geschreven.Written);
  ASSERT_EQ(geschreven.Lacking.size(), 3u);
  EXPECT_EQ(geschreven.Lacking[0].Section, "Node");
  EXPECT_EQ(geschreven.Lacking[0].Key, "Name2");
  // The characters come in the order of the value. The ó between them is not listed, because the
  // code page has it and it is written as F3.
  EXPECT_EQ(geschreven.Lacking[0].Characters, (std::vector<std::string>{"Ł", "ź"}));
  EXPECT_EQ(geschreven.Lacking[1].Key, "Name3");
  EXPECT_EQ(geschreven.Lacking[1].Characters, (std::vector<std::string>{"Ł", "ę"}));
  EXPECT_EQ(geschreven.Lacking[2].Section, "Ω");  // a section's own name
  EXPECT_EQ(geschreven.Lacking[2].Key, "");
  // The combined list names a character once, in order of first appearance: Ł is lacking in both
  // Name2 and Name3 but appears a single time.
  EXPECT_EQ(geschreven.Characters(), (std::vector<std::string>{"Ł", "ź", "ę", "Ω"}));
  // The literal is split after \xF3 because a hex escape takes in every hex digit that follows,
  // and "d" is one.
  EXPECT_EQ(Read(file), "[Node]\r\nName2=Kast ?\xF3" "d?\r\nName3=Mof ??g caf\xE9\r\nName4=\x8A\x80\x8C \x9E\r\n\r\n"
                        "[?]\r\nx=1\r\n\r\n");
  // Takes away everything the code page lacks, so the second result must come out empty: it
  // reports on its own write and carries nothing over from the first.
  ini.EraseSection("Ω");
  ini.WriteString("Node", "Name2", "Kast");
  ini.WriteString("Node", "Name3", "café");
  geschreven = ini.UpdateFile();
  ASSERT_TRUE(geschreven.Written);
  EXPECT_TRUE(geschreven.Lacking.empty());
}

// A value is one line: a line break in it would end the value early and make the rest a key of
// its own at the next reading. It is written as "?" and said with its key, and the file reads
// back whole; every other character of such a value stays as given.
TEST_F(IniFileTest, ALineBreakInAValueIsWrittenAsAQuestionMarkAndSaid) {
  const std::string file = Path("regels.ini");
  TMemIniFile ini(file);
  // Written as given, this value would come back as a = "voor" plus a separate key b = "na".
  ini.WriteString("S", "a", "voor\r\nb=na");
  ini.WriteString("S", "c", "'t \"x\" = [y];\tz");
  // Joins both reasons for a "?" in one value: two line break characters and Ł, given as its two
  // UTF-8 bytes. Ł counts as one character, so the value ends in two question marks, not three.
  ini.WriteString("S", "d", "een\rtwee\n\xC5\x81");
  const TCodePageWrite geschreven = ini.UpdateFile();
  ASSERT_TRUE(geschreven.Written);
  ASSERT_EQ(geschreven.Lacking.size(), 2u);
  EXPECT_EQ(geschreven.Lacking[0].Key, "a");
  EXPECT_EQ(geschreven.Lacking[0].Characters, (std::vector<std::string>{"\r", "\n"}));
  EXPECT_EQ(geschreven.Lacking[1].Key, "d");
  EXPECT_EQ(geschreven.Lacking[1].Characters, (std::vector<std::string>{"\r", "\n", "\xC5\x81"}));
  // A second object reads from disk; the first would answer from its own memory and prove nothing
  // about the written bytes.
  TMemIniFile terug(file);
  TStringList sleutels;
  terug.ReadSection("S", sleutels);
  EXPECT_EQ(Lines(sleutels), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(terug.ReadString("S", "a", ""), "voor??b=na");
  EXPECT_EQ(terug.ReadString("S", "c", ""), "'t \"x\" = [y];\tz");
  EXPECT_EQ(terug.ReadString("S", "d", ""), "een?twee??");
}

TEST_F(IniFileTest, SectionListsAndKeys) {
  TMemIniFile ini("");
  TStringList in;
  for (const char* l : {"[A]", "x=1", "flag", "=empty name", "[B]", "[A]", "y=2"}) in.Add(l);
  ini.SetStrings(in);
  TStringList out;
  ini.ReadSections(out);
  // Headers are listed in file order with duplicates kept, although a lookup of "A" reaches only
  // the later one.
  EXPECT_EQ(Lines(out), (std::vector<std::string>{"A", "B", "A"}));
  ini.ReadSection("A", out);
  EXPECT_EQ(Lines(out), (std::vector<std::string>{"y"}));
  ini.ReadSectionValues("B", out);
  EXPECT_TRUE(out.Empty());
  EXPECT_FALSE(ini.SectionExists("B"));  // a header without lines
  EXPECT_TRUE(ini.SectionExists("a"));
  EXPECT_TRUE(ini.ValueExists("A", "Y"));

  ini.EraseSection("A");  // removes the later one
  ini.ReadSection("A", out);
  // One entry per line of the section: "flag" has no "=" and "=empty name" has nothing before it,
  // so both give an empty key. With the later section erased, the earlier "A" is the one found.
  EXPECT_EQ(Lines(out), (std::vector<std::string>{"x", "", ""}));
  ini.ReadSectionValues("A", out);
  EXPECT_EQ(Lines(out), (std::vector<std::string>{"x=1", "flag", "=empty name"}));
  // An empty key matches the line that starts with "=", not the line "flag" that precedes it.
  EXPECT_EQ(ini.ReadString("A", "", "d"), "empty name");
  ini.DeleteKey("A", "X");
  EXPECT_EQ(ini.ReadString("A", "x", "gone"), "gone");
  EXPECT_FALSE(ini.Modified);  // erasing and deleting are no writes

  TStringList all;
  ini.GetStrings(all);
  EXPECT_EQ(Lines(all), (std::vector<std::string>{"[A]", "flag", "=empty name", "", "[B]", ""}));

  ini.SetCaseSensitive(true);
  ini.WriteString("A", "Key", "1");
  ini.WriteString("A", "KEY", "2");
  EXPECT_EQ(ini.ReadString("A", "Key", ""), "1");
  EXPECT_EQ(ini.ReadString("a", "Key", "none"), "none");
  EXPECT_TRUE(ini.ValueExists("A", "key"));  // always ignoring case
  ini.Clear();
  ini.ReadSections(out);
  EXPECT_TRUE(out.Empty());
}

// The options file of the damaged-file fixtures: the defaults and 20,000 extra keys in
// every section. Reading it and testing and reading every key once, then writing every
// key again and a new one per section, costs a small multiple of its lines.
TEST_F(IniFileTest, LookupsInALargeFileCostInProportionToItsSize) {
  const std::string file = std::string(testpaths::FixturesDir()) + "/hostile/ini-1.ini";
  TMemIniFile ini(file);
  TStringList sections, keys;
  ini.ReadSections(sections);
  ASSERT_EQ(sections.Count(), 13);
  std::int64_t lines = 0, missing = 0;
  for (const std::string& section : sections.Lines()) {
    ini.ReadSection(section, keys);
    lines += keys.Count();
    // The default "\x01" serves as a marker: getting it back means the lookup failed, even where a
    // key exists with an empty value.
    for (const std::string& key : keys.Lines())
      if (!ini.ValueExists(section, key) || ini.ReadString(section, key, "\x01") == "\x01") ++missing;
  }
  EXPECT_EQ(missing, 0);
  // 13 sections of 20,000 extra keys make 260,000; the default keys bring the total above that.
  EXPECT_GT(lines, 260000);
  // Guards against a scan per lookup. Walking 20,000 keys for each of 20,000 lookups would take
  // some 200 million steps per section, far beyond four times the line count.
  EXPECT_LE(ini.LookupWork(), 4 * lines);
  // The extra keys are numbered from 0, so 19999 is the last and 20000 must be absent.
  EXPECT_EQ(ini.ReadString("editor", "extra19999", ""), "1");
  EXPECT_FALSE(ini.ValueExists("Editor", "Extra20000"));
  for (const std::string& section : sections.Lines()) {
    // The keys are copied into the list before the writes start, so adding "Nieuw" afterwards does
    // not change what the loop walks over.
    ini.ReadSection(section, keys);
    for (const std::string& key : keys.Lines()) ini.WriteString(section, key, "2");
    ini.WriteString(section, "Nieuw", "3");
    EXPECT_EQ(ini.ReadString(section, "nieuw", ""), "3");
  }
  EXPECT_LE(ini.LookupWork(), 8 * lines);
}

TEST_F(IniFileTest, TypedValues) {
  TMemIniFile ini("");
  TStringList in;
  for (const char* l : {"[T]", "hex0x=0x1F", "hexX=0X1f", "dollar=$1F", "bare=1F", "empty=", "neg=-12",
                        "big=2147483648", "word=true", "two=2", "zero=0", "comma=0,5", "point=0.5", "bad=1.2.3"})
    in.Add(l);
  ini.SetStrings(in);
  // The default -7 marks a refused text. Hex needs a prefix: 0x1F is 16 + 15 = 31, but a bare 1F
  // is refused. 2147483648 is one more than int32_t can hold and gives the default instead of
  // wrapping round.
  const std::vector<std::pair<std::string, int32_t>> ints = {{"hex0x", 31}, {"hexX", 31},   {"dollar", 31},
                                                             {"bare", -7},  {"empty", -7},  {"neg", -12},
                                                             {"big", -7},   {"missing", -7}};
  for (const auto& [key, expected] : ints) EXPECT_EQ(ini.ReadInteger("T", key, -7), expected) << key;
  // The text "true" is not read as a boolean: the answer follows the default both times. Numbers
  // decide by being zero or not, so 2 counts as true.
  EXPECT_FALSE(ini.ReadBool("T", "word", false));
  EXPECT_TRUE(ini.ReadBool("T", "word", true));
  EXPECT_TRUE(ini.ReadBool("T", "two", false));
  EXPECT_FALSE(ini.ReadBool("T", "zero", true));
  EXPECT_EQ(ini.ReadFloat("T", "comma", 9), 0.5);
  EXPECT_EQ(ini.ReadFloat("T", "point", 9), 0.5);
  EXPECT_EQ(ini.ReadFloat("T", "bad", 9), 9);
  EXPECT_EQ(ini.ReadFloat("T", "empty", 9), 9);

  TLocaleSettings comma = DefaultLocaleSettings();
  comma.DecimalSeparator = ',';
  // Holds until the end of the test, so the floats below are written with a comma.
  TScopedLocaleSettings scope(comma);
  // Text carries at most 15 significant digits: 0.1 + 0.2 becomes "0,3", and 123456789012345 still
  // fits in full while 1E15 needs an exponent. On the small side 0.00001 is written out and 1.5e-6
  // is not.
  const std::vector<std::pair<double, std::string>> floats = {{0.5, "0,5"},
                                                              {-2.0, "-2"},
                                                              {0.00001, "0,00001"},
                                                              {-0.000015, "-0,000015"},
                                                              {1.5e-6, "1,5E-6"},
                                                              {1e15, "1E15"},
                                                              {123456789012345.0, "123456789012345"},
                                                              {0.1 + 0.2, "0,3"},
                                                              {0.0, "0"}};
  for (const auto& [value, text] : floats) {
    ini.WriteFloat("F", "v", value);
    EXPECT_EQ(ini.ReadString("F", "v", ""), text);
  }
  ini.WriteInteger("F", "i", -42);
  ini.WriteBool("F", "b", true);
  EXPECT_EQ(ini.ReadString("F", "i", ""), "-42");
  EXPECT_EQ(ini.ReadString("F", "b", ""), "1");

  const double day = EncodeDate(2024, 3, 15);
  // A date-time counts in days, so half a day is noon. The fraction 0.5 is exact in binary, which
  // allows the exact comparisons below.
  const double noon = day + 0.5;
  ini.WriteDate("D", "d", noon);
  ini.WriteDateTime("D", "dt", noon);
  ini.WriteDateTime("D", "midnight", day);
  ini.WriteTime("D", "t", noon);
  EXPECT_EQ(ini.ReadDate("D", "d", 0), day);
  EXPECT_EQ(ini.ReadDateTime("D", "dt", 0), noon);
  // At midnight no time is written, so the text equals that of a plain date.
  EXPECT_EQ(ini.ReadString("D", "midnight", ""), ini.ReadString("D", "d", "x"));
  EXPECT_EQ(ini.ReadTime("D", "t", 0), 0.5);
  EXPECT_EQ(ini.ReadDate("T", "word", -1), -1);
}

TEST_F(IniFileTest, BinaryValues) {
  TMemIniFile ini("");
  // The length 3 is needed because the data starts with a zero byte, which would otherwise end the
  // string at once.
  std::istringstream bytes(std::string("\x00\xAB\xFF", 3));
  ini.WriteBinaryStream("B", "data", bytes);
  EXPECT_EQ(ini.ReadString("B", "data", ""), "00ABFF");
  std::stringstream out;
  EXPECT_EQ(ini.ReadBinaryStream("B", "data", out), 3);
  EXPECT_EQ(out.str(), std::string("\x00\xAB\xFF", 3));
  EXPECT_EQ(ini.ReadBinaryStream("B", "missing", out), 0);
  ini.WriteString("B", "broken", "41zz42");
  std::stringstream partial;
  // Decoding stops at the first pair that is not hex: 41 gives "A", "zz" ends it, and the valid 42
  // behind it is not reached. The result counts the bytes delivered.
  EXPECT_EQ(ini.ReadBinaryStream("B", "broken", partial), 1);
  EXPECT_EQ(partial.str(), "A");
}

TEST_F(IniFileTest, EncodingsOfTheFile) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The same text in four encodings, with differing line ends and, in the last, no final line
  // break. In memory each must become the same UTF-8 value.
  const std::vector<Case> cases = {
      {"CP1252", "[S]\r\nnaam=caf\xE9 \x80\r\n"},
      {"UTF-8 with mark", "\xEF\xBB\xBF[S]\nnaam=caf\xC3\xA9 \xE2\x82\xAC\n"},
      {"UTF-16 little-endian", Utf16(u"[S]\nnaam=caf\u00E9 \u20AC\n", false)},
      {"UTF-16 big-endian", Utf16(u"[S]\r\nnaam=caf\u00E9 \u20AC", true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = Path("enc.ini");
    Write(file, c.bytes);
    TMemIniFile ini(file);
    EXPECT_EQ(ini.ReadString("S", "naam", ""), "caf\xC3\xA9 \xE2\x82\xAC");
    ini.WriteString("S", "extra", "1");
    ASSERT_TRUE(ini.UpdateFile().Written);
    EXPECT_EQ(Read(file), "[S]\r\nnaam=caf\xE9 \x80\r\nextra=1\r\n\r\n");  // CP1252, no mark
  }
}

TEST_F(IniFileTest, DamagedFilesAreReadWithoutCrashing) {
  const std::vector<std::string> damaged = {
      Bytes("[S]\r\nk=a\0b\r\n[\r\n]\r\n[]\r\nx=1"),
      Bytes("\xEF\xBB\xBF[S]\nk=\xC3\n\xFF\xFE"),     // broken UTF-8 after the mark
      Utf16(u"[S]\nk=", false) + Bytes("\x00\xD8v"),  // lone surrogate, odd length
      Bytes("\xFE\xFF"),
      Bytes(""),
  };
  // No expectation on the content here: an exception or a crash in the constructor or the lookups
  // is what fails the test.
  for (const auto& bytes : damaged) {
    const std::string file = Path("damaged.ini");
    Write(file, bytes);
    TMemIniFile ini(file);
    TStringList sections;
    ini.ReadSections(sections);
    ini.ReadString("S", "k", "");
  }
  Write(Path("damaged.ini"), damaged[0]);
  TMemIniFile ini(Path("damaged.ini"));
  // The zero byte inside the value survives reading, so values must not be handled as C strings.
  EXPECT_EQ(ini.ReadString("S", "k", ""), Bytes("a\0b"));
  // The header "[]" opens a section with an empty name, which can be looked up like another.
  EXPECT_EQ(ini.ReadString("", "x", ""), "1");
  Write(Path("damaged.ini"), damaged[2]);
  TMemIniFile surrogate(Path("damaged.ini"));
  // The lone surrogate D800 and the single byte left after it come out together as one replacement
  // character.
  EXPECT_EQ(surrogate.ReadString("S", "k", ""), "\xEF\xBF\xBD");  // U+FFFD
  EXPECT_THROW(TMemIniFile{dir_.string()}, EWexaError);           // a folder is not readable as a file
}

TEST_F(IniFileTest, WritingIsCompleteOrNotAtAll) {
  const std::string file = Path("desk.dsk");
  Write(file, "[Keep]\r\nk=v\r\n");
  {
    TMemIniFile ini(file);
    ini.EraseSection("Keep");  // no write: the file stays as it is
  }
  EXPECT_EQ(Read(file), "[Keep]\r\nk=v\r\n");
  {
    TMemIniFile ini(file);
    ini.WriteString("Keep", "k", "new");
    ASSERT_TRUE(ini.UpdateFile().Written);
  }
  EXPECT_EQ(Read(file), "[Keep]\r\nk=new\r\n\r\n");
  // Counts the entries of the folder: desk.dsk alone.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);  // no temporary file left

  const std::string lost = Path("missing/folder/opties.ini");
  TMemIniFile ini(lost);
  // A path that does not exist is accepted when the object is made, unlike a folder; the failure
  // shows only when writing.
  ini.WriteString("S", "k", "v");
  EXPECT_FALSE(ini.UpdateFile().Written);
  // Modified is cleared after a failed write too, so it cannot tell whether the content reached
  // the disk; Written does.
  EXPECT_FALSE(ini.Modified);
  EXPECT_EQ(ini.ReadString("S", "k", ""), "v");  // the content stays in memory
  EXPECT_FALSE(fs::exists(lost));

  TMemIniFile mem(file);
  // Renaming with true replaces the content by that of the new name. As other.ini does not exist,
  // the key is gone, and renaming back loads it from disk again.
  mem.Rename(Path("other.ini"), true);
  EXPECT_EQ(mem.FileName(), Path("other.ini"));
  EXPECT_EQ(mem.ReadString("Keep", "k", "empty"), "empty");
  mem.Rename(file, true);
  EXPECT_EQ(mem.ReadString("Keep", "k", ""), "new");
}

}  // namespace
}  // namespace wexa
