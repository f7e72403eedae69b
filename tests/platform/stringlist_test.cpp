/*
 * Checks the list of text lines: splitting and joining text, access to name=value lines, sorting,
 * and saving and loading in UTF-8 or code page 1252. Lists are built with Of and compared whole,
 * while saved files are read back as raw bytes through Content, so that encoding and line breaks
 * are checked apart from the list's own reader. The tests share one folder, so a file name used
 * twice means the same file.
 */
#include "platform/stringlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "eigenmap.h"
#include "platform/errors.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;

// The files of these tests, in a folder of their own.
const fs::path& Map() {
  // Static, so the folder is made at the first call and stays until the process ends.
  static const test::TEigenMap map("stringlist");
  return map.Path();
}

std::string TempFile(const std::string& name) { return (Map() / name).string(); }

std::string Content(const std::string& p) {
  // Binary mode keeps every line break as it was written. A file that cannot be opened gives an
  // empty string, not a failure.
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TStringList Of(std::initializer_list<const char*> lines) {
  TStringList l;
  for (const char* s : lines) l.Add(s);
  return l;
}

TEST(StringList, KeepsItsBasicBehaviour) {
  TStringList l;
  // Each kind of line break ends one line, two in a row give an empty line, and the last one adds
  // no line after it.
  l.SetText("a\r\nb\rc\n\nd\n");
  EXPECT_EQ(l, Of({"a", "b", "c", "", "d"}));
  EXPECT_EQ(l.Text(), "a\nb\nc\n\nd\n");
  l.Insert(0, "z");
  // The list is now z, b, c, an empty line and d, which puts b at index 1 for the searches below.
  l.Delete(1);
  EXPECT_EQ(l[0], "z");
  EXPECT_EQ(l.IndexOf("B"), -1);
  EXPECT_EQ(l.IndexOfText("B"), 1);
  EXPECT_THROW(l.Delete(9), std::out_of_range);
  EXPECT_THROW(l.Exchange(0, 5), std::out_of_range);
  EXPECT_THROW((void)l[-1], std::out_of_range);
}

TEST(StringList, NameValueAccessIgnoresTheCaseOfNames) {
  TStringList l = Of({"ID=12", "vrije regel", "EAN = 87", "id=13", "Adres=a=b", "=leeg"});
  EXPECT_EQ(l.Names(0), "ID");
  EXPECT_EQ(l.Names(1), "");
  EXPECT_EQ(l.ValueFromIndex(1), "");
  EXPECT_EQ(l.Names(2), "EAN ");  // names and values are not trimmed here
  EXPECT_EQ(l.ValueFromIndex(2), " 87");
  EXPECT_EQ(l.ValueFromIndex(4), "a=b");
  EXPECT_EQ(l.IndexOfName("Id"), 0);
  EXPECT_EQ(l.IndexOfName("EAN"), -1);
  EXPECT_EQ(l.IndexOfName(""), 5);
  EXPECT_EQ(l.Values("adres"), "a=b");
  EXPECT_EQ(l.Values("onbekend"), "");

  l.SetValues("iD", "99");
  EXPECT_EQ(l[0], "iD=99");
  EXPECT_EQ(l[3], "id=13");  // only the first line of that name
  l.SetValues("nieuw", "1");
  EXPECT_EQ(l[l.Count() - 1], "nieuw=1");
  l.SetValues("ID", "");
  EXPECT_EQ(l.IndexOfName("id"), 2);
  l.SetValues("absent", "");
  EXPECT_EQ(l.Count(), 6);
}

TEST(StringList, SortsIgnoringCaseAndKeepsEqualLinesInOrder) {
  TStringList l = Of({"b", "B", "a", "\xC3\xA9", "C", "A"});
  // The two bytes of é sort behind the letters in both orders. With true as argument case counts,
  // and capitals come before small letters.
  l.Sort();
  EXPECT_EQ(l, Of({"a", "A", "b", "B", "C", "\xC3\xA9"}));
  l.Sort(true);
  EXPECT_EQ(l, Of({"A", "B", "C", "a", "b", "\xC3\xA9"}));
  l.Exchange(0, 5);
  EXPECT_EQ(l[0], "\xC3\xA9");
  TStringList twice = Of({"x"});
  // Adding a list to itself must add only the lines it held at the start, although it grows
  // meanwhile.
  twice.AddStrings(twice);
  EXPECT_EQ(twice, Of({"x", "x"}));
}

TEST(StringList, SavesAndLoadsUtf8AndCp1252) {
  const TStringList l = Of({"caf\xC3\xA9 \xE2\x82\xAC", "tweede"});
  const std::string utf8 = TempFile("list_utf8.txt");
  EXPECT_TRUE(l.SaveToFile(utf8).Written);
  EXPECT_EQ(Content(utf8), "caf\xC3\xA9 \xE2\x82\xAC\ntweede\n");
  const std::string ansi = TempFile("list_ansi.txt");
  EXPECT_TRUE(l.SaveToFile(ansi, TTextEncoding::Cp1252, TLineBreak::CrLf).Lacking.empty());
  EXPECT_EQ(Content(ansi), "caf\xE9 \x80\r\ntweede\r\n");

  // Auto has to reach the same lines from both files. In the ansi file the byte E9 stands before a
  // space, which cannot occur in valid UTF-8.
  for (const auto& [file, enc] : {std::pair{utf8, TTextEncoding::Utf8}, std::pair{ansi, TTextEncoding::Cp1252},
                                  std::pair{utf8, TTextEncoding::Auto}, std::pair{ansi, TTextEncoding::Auto}}) {
    TStringList back;
    back.LoadFromFile(file, enc);
    EXPECT_EQ(back, l) << file;
  }
  std::ofstream(TempFile("list_bom.txt"), std::ios::binary) << "\xEF\xBB\xBFx\n";
  TStringList bom;
  bom.LoadFromFile(TempFile("list_bom.txt"));
  EXPECT_EQ(bom, Of({"x"}));
}

// What the code page cannot hold is written as "?" and said: the line and its characters, a
// damaged byte as U+FFFD; past the lines kept the result says there were more.
TEST(StringList, SaysTheCharactersThatCp1252CannotHold) {
  const TStringList l = Of({"\xCF\x89=1", "caf\xC3\xA9 \xE2\x82\xAC", "\xF0\x9D\x84\x9E \xCF\x89 \xCF\x89", "x\xC3"});
  const std::string ansi = TempFile("list_lossy.txt");
  const TCodePageWrite geschreven = l.SaveToFile(ansi, TTextEncoding::Cp1252, TLineBreak::Lf);
  ASSERT_TRUE(geschreven.Written);
  ASSERT_EQ(geschreven.Lacking.size(), 3u);
  EXPECT_EQ(geschreven.Lacking[0].Line, 1);
  EXPECT_EQ(geschreven.Lacking[0].Characters, std::vector<std::string>{"\xCF\x89"});
  EXPECT_EQ(geschreven.Lacking[1].Line, 3);
  EXPECT_EQ(geschreven.Lacking[1].Characters, (std::vector<std::string>{"\xF0\x9D\x84\x9E", "\xCF\x89"}));
  EXPECT_EQ(geschreven.Lacking[2].Characters, std::vector<std::string>{"\xEF\xBF\xBD"});
  EXPECT_FALSE(geschreven.More);
  EXPECT_EQ(Content(ansi), "?=1\ncaf\xE9 \x80\n? ? ?\nx?\n");
  TStringList veel;
  // The loop includes its upper bound, so the list has one line more than the result keeps, just
  // enough to set More.
  for (int i = 0; i <= static_cast<int>(TCodePageWrite::LackingKept); ++i) veel.Add("\xCF\x89");
  const TCodePageWrite alle = veel.SaveToFile(ansi, TTextEncoding::Cp1252, TLineBreak::Lf);
  EXPECT_EQ(alle.Lacking.size(), TCodePageWrite::LackingKept);
  EXPECT_TRUE(alle.More);
  EXPECT_TRUE(veel.SaveToFile(ansi).Lacking.empty());  // UTF-8 holds them
  // A line is one line: a break inside it is written as "?" too, so the file reads back as
  // many lines as were given.
  const TCodePageWrite gebroken = Of({"a\r\nb", "c"}).SaveToFile(ansi, TTextEncoding::Cp1252, TLineBreak::CrLf);
  ASSERT_EQ(gebroken.Lacking.size(), 1u);
  EXPECT_EQ(gebroken.Lacking[0].Line, 1);
  EXPECT_EQ(gebroken.Lacking[0].Characters, (std::vector<std::string>{"\r", "\n"}));
  EXPECT_EQ(Content(ansi), "a??b\r\nc\r\n");
}

TEST(StringList, AFailedReadOrWriteChangesNothing) {
  TStringList l = Of({"blijft"});
  EXPECT_THROW(l.LoadFromFile(TempFile("no_such_list.txt")), EWexaError);
  EXPECT_EQ(l, Of({"blijft"}));
  const std::string file = TempFile("list_keep.txt");
  EXPECT_TRUE(l.SaveToFile(file).Written);
  // The first target lies in a folder that does not exist, the second is itself a folder. Both
  // must throw, and the file saved before keeps its content.
  EXPECT_THROW((void)Of({"nieuw"}).SaveToFile(TempFile("no_such_folder/x.txt")), EWexaError);
  EXPECT_THROW((void)Of({"nieuw"}).SaveToFile(Map().string()), EWexaError);
  EXPECT_EQ(Content(file), "blijft\n");
}

}  // namespace
}  // namespace wexa
