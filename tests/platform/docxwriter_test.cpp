// Word-processing documents: what is typed reads back through python-docx (an independent
// reader) and through pugixml from the container; big tables stay whole; bad input is
// refused; a failing save leaves the old file.
#include "platform/docxwriter.h"

#include <gtest/gtest.h>
#include <zip.h>
#include <zlib.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/envfile.h"
#include "platform/errors.h"
#include "testmappen.h"
#include "testpaths.h"
#include "platform/testpng.h"

namespace wexa {
namespace docxwriter_test {
namespace {

namespace fs = std::filesystem;

// Gives the running test a folder of its own for the documents it writes.
fs::path Folder() {
  return test::MapVanDezeTest("docx");
}

// Runs the Python script on the file and parses the JSON it prints. Error output is merged in, so
// a script that fails shows its message in the failed expectation; text that is not JSON then
// makes parse throw, which also fails the test.
nlohmann::json ReadBack(const fs::path& file) {
  const std::string python = fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  const std::string script = (fs::path(testpaths::SourceDir()) / "tests" / "platform" / "leesdocument.py").string();
  std::string output;
  FILE* p = popen((python + " " + script + " '" + file.string() + "' 2>&1").c_str(), "r");
  char buffer[4096];
  while (p != nullptr && std::fgets(buffer, sizeof buffer, p) != nullptr) output += buffer;
  EXPECT_EQ(p != nullptr ? pclose(p) : -1, 0) << output;
  return nlohmann::json::parse(output);
}

// Takes one member out of the zip container that a docx is. The size from zip_stat is the unpacked
// one, so the buffer holds the whole part.
std::string Part(const fs::path& file, const char* name) {
  int error = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &error);
  EXPECT_NE(z, nullptr);
  zip_stat_t st;
  zip_stat(z, name, 0, &st);
  std::string bytes(st.size, '\0');
  zip_file_t* f = zip_fopen(z, name, 0);
  zip_fread(f, bytes.data(), bytes.size());
  zip_fclose(f);
  zip_close(z);
  return bytes;
}


TEST(DocxWriter, TextTablesPicturesAndOrientationReadBack) {
  const fs::path dir = Folder();
  TDocxDocument doc;
  doc.SetTitle("Wexa");
  doc.SetPageOrientation(TDocxOrientation::Landscape);
  // TypeLine ends its text with a line break, not with a new paragraph. The two lines therefore
  // read back as one paragraph with two breaks.
  doc.TypeLine("Rapport: test");
  doc.TypeLine("Netwerk: a & <b>");
  doc.StartParagraph();
  doc.TypeText("Knooppunten");
  doc.StartParagraph();
  doc.AddTable(3, 2);
  doc.ShowTableBorders();
  doc.SetTableHeadingRows(2);
  // Rows and columns count from 1. Cell (2, 1) is never filled, so the second row reads back as
  // not italic, then italic.
  doc.SetCellText(1, 1, "Naam", DocxBold);
  doc.SetCellText(1, 2, "Unom", DocxBold);
  doc.SetCellText(2, 2, "kV", DocxItalic);
  doc.SetCellText(3, 1, "K1");
  doc.SetCellText(3, 2, "0,4");
  doc.AutoFitTable();
  doc.InsertPng(testpng::Png(200, 100));
  doc.TypeText("vet schuin", DocxBold | DocxItalic);
  doc.TypeText(" gewoon");
  const fs::path file = dir / "rapport.docx";
  doc.Save(file);

  const auto r = ReadBack(file);
  EXPECT_EQ(r.at("title"), "Wexa");
  EXPECT_EQ(r.at("orientation"), 1);  // landscape
  // A landscape page needs its width and height exchanged as well as the orientation mark, so both
  // are checked.
  EXPECT_GT(r.at("width").get<int64_t>(), r.at("height").get<int64_t>());
  EXPECT_EQ(r.at("pictures"), 1);
  const auto& p = r.at("paragraphs");
  EXPECT_EQ(p.at(0).at("text"), "Rapport: test\nNetwerk: a & <b>\n");
  EXPECT_EQ(p.at(0).at("breaks"), 2);
  ASSERT_EQ(r.at("tables").size(), 1u);
  const auto& t = r.at("tables").at(0);
  EXPECT_EQ(t.at("rows"), 3);
  EXPECT_EQ(t.at("columns"), 2);
  EXPECT_EQ(t.at("heading_rows"), 2);
  EXPECT_TRUE(t.at("borders"));
  EXPECT_EQ(t.at("first_row"), (nlohmann::json{"Naam", "Unom"}));
  EXPECT_EQ(t.at("first_row_bold"), (nlohmann::json{true, true}));
  EXPECT_EQ(t.at("second_row_italic"), (nlohmann::json{false, true}));
  EXPECT_EQ(t.at("last_row"), (nlohmann::json{"K1", "0,4"}));
  const auto& last = p.back().at("runs");
  ASSERT_EQ(last.size(), 2u);
  EXPECT_TRUE(last.at(0).at("b"));
  EXPECT_TRUE(last.at(0).at("i"));
  // A style holds for its own TypeText call only: the text typed after the bold italic run is
  // plain again.
  EXPECT_FALSE(last.at(1).at("b"));

  // The same through pugixml on the container's main part.
  pugi::xml_document xml;
  ASSERT_TRUE(xml.load_string(Part(file, "word/document.xml").c_str()));
  EXPECT_EQ(xml.select_nodes("//w:tbl").size(), 1u);
  // Each heading row carries its own mark, so SetTableHeadingRows(2) must leave two marked rows.
  EXPECT_EQ(xml.select_nodes("//w:tr[w:trPr/w:tblHeader]").size(), 2u);
  EXPECT_EQ(std::string(xml.select_node("//w:pgSz").node().attribute("w:orient").value()), "landscape");
  EXPECT_EQ(xml.select_nodes("//w:drawing").size(), 1u);
}

TEST(DocxWriter, LargeTablesStayWhole) {
  const fs::path dir = Folder();
  TDocxDocument doc;
  doc.AddTable(1502, 3);
  doc.SetTableHeadingRows(1);
  // Each cell names its row and column, so the last row read back shows that nothing was cut off
  // or shifted among the 4506 cells.
  for (int32_t r = 1; r <= 1502; ++r)
    for (int32_t c = 1; c <= 3; ++c) doc.SetCellText(r, c, std::to_string(r) + "." + std::to_string(c));
  doc.Save(dir / "groot.docx");
  const auto t = ReadBack(dir / "groot.docx").at("tables").at(0);
  EXPECT_EQ(t.at("rows"), 1502);
  EXPECT_EQ(t.at("last_row"), (nlohmann::json{"1502.1", "1502.2", "1502.3"}));
}

// The refused calls must leave the document usable, because the same object is saved at the end.
TEST(DocxWriter, BadInputIsRefusedAndAFailingSaveKeepsTheOldFile) {
  const fs::path dir = Folder();
  TDocxDocument doc;
  EXPECT_THROW(doc.SetCellText(1, 1, "x"), EWexaError);  // no table yet
  EXPECT_THROW(doc.AddTable(0, 2), EWexaError);
  doc.AddTable(1, 1);
  EXPECT_THROW(doc.SetCellText(2, 1, "x"), EWexaError);
  EXPECT_THROW(doc.InsertPng("no picture"), EWexaError);
  // XML 1.0 does not allow these two characters. Each becomes a space, so "bel" is followed by two
  // spaces, the replacement and the one already there.
  doc.TypeText(std::string("bel\x07 en\x01nul"));  // control characters the file cannot hold
  const fs::path file = dir / "oud.docx";
  std::ofstream(file) << "oud";
  // Without write permission on the folder no new file can be made in it, though the old file
  // itself could still be overwritten in place. A Save that did that would not throw here, and
  // "oud" would be lost.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(dir.c_str(), W_OK) != 0) {  // not when the tests run with every right
    EXPECT_THROW(doc.Save(file), EWexaError);
    EXPECT_EQ(ReadFileBytes(file), "oud");
  }
  // Restored before the second Save, which must succeed on the same document after the failed one
  // and replace the old file.
  fs::permissions(dir, fs::perms::owner_all);
  doc.Save(file);
  EXPECT_EQ(ReadBack(file).at("paragraphs").back().at("text"), "bel  en nul");
}

}  // namespace
}  // namespace docxwriter_test
}  // namespace wexa
