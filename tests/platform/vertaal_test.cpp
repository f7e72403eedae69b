/*
 * Checks a translation lookup that falls back to the text itself when no entry matches. The
 * dictionary is shared by the whole process: one call replaces it, another empties it and a loader
 * fills it from a tab-separated file, after which Vertaal answers from it. The fixture empties it
 * after each test, so no entry leaks into the next one.
 */
#include "platform/vertaal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "eigenmap.h"

namespace wexa {
namespace {

// The dictionaries of these tests, in a folder of their own.
const std::filesystem::path& Map() {
  // Created on first use and kept until the program ends, so the tests here share one folder.
  static const test::TEigenMap map("vertaal");
  return map.Path();
}

std::filesystem::path WriteDictionary(const std::string& name, const std::string& content) {
  const auto path = Map() / name;
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // test loads it; binary mode keeps CR LF as written.
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

class VertaalTest : public ::testing::Test {
 protected:
  void TearDown() override { ClearTranslationDictionary(); }
};

TEST_F(VertaalTest, IsTheIdentityWithoutADictionary) {
  EXPECT_EQ(Vertaal("Ongeldige waarde."), "Ongeldige waarde.");
  EXPECT_EQ(Vertaal(""), "");
  SetTranslationDictionary({{"Bestand", "File"}});
  ClearTranslationDictionary();
  EXPECT_EQ(Vertaal("Bestand"), "Bestand");
}

TEST_F(VertaalTest, LoadsEntriesAndReportsBadLines) {
  const auto file = WriteDictionary("dict_ok.txt",
                                    "\xEF\xBB\xBF# comment\r\n"
                                    "Bestand\tFile\r\n"
                                    "\n"
                                    "Regel\\teen\\\\twee\tLine\\none\r\n"
                                    "zonder tab\n"
                                    "\tleeg\n"
                                    "Bestand\tAgain\n"
                                    "Fout\\q\tx\n"
                                    "Wonen\tLiving");
  std::vector<std::string> messages;
  ASSERT_TRUE(LoadTranslationDictionary(file, messages));
  EXPECT_EQ(Vertaal("Bestand"), "File");  // the first of two entries stays
  EXPECT_EQ(Vertaal("Regel\teen\\twee"), "Line\none");
  EXPECT_EQ(Vertaal("Wonen"), "Living");
  EXPECT_EQ(Vertaal("Onbekend"), "Onbekend");
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_NE(messages[0].find("regel 5"), std::string::npos);
  EXPECT_NE(messages[1].find("regel 6"), std::string::npos);
  EXPECT_NE(messages[2].find("regel 7"), std::string::npos);
  EXPECT_NE(messages[3].find("regel 8"), std::string::npos);
}

TEST_F(VertaalTest, AFileThatCannotBeReadKeepsTheDictionary) {
  SetTranslationDictionary({{"Bestand", "File"}});
  std::vector<std::string> messages;
  EXPECT_FALSE(LoadTranslationDictionary(Map() / "missing.txt", messages));
  EXPECT_FALSE(LoadTranslationDictionary(Map(), messages));  // a folder
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(Vertaal("Bestand"), "File");
}

TEST_F(VertaalTest, ReadersInOtherThreadsSeeOneDictionaryOrTheOther) {
  std::atomic<bool> stop{false};
  std::atomic<int> bad{0};
  std::vector<std::thread> readers;
  for (int k = 0; k < 3; ++k)
    readers.emplace_back([&] {
      while (!stop.load()) {
        const std::string s = Vertaal("Bestand");
        // Three answers are allowed, because the writer alternates two dictionaries and empties
        // the dictionary in each seventh round.
        if (s != "Bestand" && s != "File" && s != "Fichier") ++bad;
      }
    });
  for (int i = 0; i < 200; ++i) {
    SetTranslationDictionary({{"Bestand", i % 2 ? "File" : "Fichier"}});
    if (i % 7 == 0) ClearTranslationDictionary();
  }
  // Must come before the joins, since the readers loop until they see it.
  stop = true;
  for (auto& t : readers) t.join();
  EXPECT_EQ(bad.load(), 0);
}

}  // namespace
}  // namespace wexa
