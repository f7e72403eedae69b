#include "core/calc/meetreeksen.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/model/gedeeld.h"
#include "eigenmap.h"
#include "platform/datetime.h"
#include "platform/stringlist.h"
#include "platform/workbookwriter.h"

namespace wexa {
namespace meetreeksen_test {
namespace {

std::filesystem::path Temp(const std::string& name) {
  static const test::TEigenMap map("meet");
  return map.Path() / name;
}

// Blad1: Datum and Tijd as texts in two columns, a value column "Vermogen (kW)" and one with a
// unit row. Blad2: the used range starts in column C, one Datum/tijd column with numbers.
// Blad3: only a Date header, dates in the American form.
std::filesystem::path WriteBook() {
  TWritableWorkbook book;
  TWritableSheet& a = book.AddSheet("Blad1");
  a.SetText(0, 0, "Datum");
  a.SetText(1, 0, "Tijd");
  a.SetText(2, 0, "Vermogen (kW)");
  a.SetText(3, 0, "I L1");
  a.SetText(3, 1, "A");
  a.SetText(0, 2, "1-3-2021");
  a.SetText(1, 2, "10:15");
  a.SetText(2, 2, "12,5");
  a.SetNumber(3, 2, 40);
  a.SetText(0, 3, "1-3-2021");
  a.SetText(1, 3, "kwart over");  // a time that does not read: the row goes
  a.SetNumber(2, 3, 13);
  a.SetText(0, 4, "2021-03-01");
  a.SetNumber(1, 4, 10.75 / 24);
  a.SetText(2, 4, "n.v.t.");
  a.SetNumber(3, 4, 41);
  TWritableSheet& b = book.AddSheet("Blad2");
  b.SetText(2, 0, "Datum/tijd");
  b.SetText(3, 0, "Vermogen (kW)");
  b.SetText(4, 0, "vermogen (kw)");
  b.SetDate(2, 1, EncodeDate(2021, 3, 2) + 0.5);
  b.SetNumber(3, 1, 7);
  b.SetNumber(4, 1, 8);
  TWritableSheet& c = book.AddSheet("Blad3");
  c.SetText(0, 0, "Date");
  c.SetText(1, 0, "P");
  c.SetText(0, 1, "3/4/2021 3:30 PM");
  c.SetNumber(1, 1, 2);
  c.SetText(0, 2, "15-3-2021 8:00");
  c.SetNumber(1, 2, 3);
  const std::filesystem::path file = Temp("metingen.xlsx");
  book.Save(file);
  return file;
}

struct TRead {
  std::vector<std::unique_ptr<TProfiel>> profiles;
  TStringList errors, notices;
};

TRead Read(const std::vector<std::string>& files, const std::vector<std::string>& columnLists) {
  TRead r;
  ReadMeasuringFieldSeries(files, columnLists, r.profiles, r.errors, r.notices);
  return r;
}

TEST(MeasuredSeries, ColumnsByLettersOrHeaderOnEverySheetOrOneNamedSheet) {
  const std::filesystem::path file = WriteBook();
  const TRead all = Read({file.string()}, {"d; vermogen (kw) ;Blad2!d;blad2!E;Blad2 ! B"});
  std::filesystem::remove(file);
  EXPECT_TRUE(all.errors.Empty()) << all.errors.Text();
  // d: every sheet, Blad3 too (letters name a column whatever the used range; no points
  // there); the header entry Blad1 and Blad2 by their first matching headers; the two
  // one-sheet entries Blad2 only; the last entry nothing.
  ASSERT_EQ(all.profiles.size(), 7u);
  const TProfiel& current = *all.profiles[0];
  EXPECT_EQ(current.Naam, "I L1");
  EXPECT_EQ(current.Eenheid, "A");
  EXPECT_EQ(current.Grootheid, "I");
  ASSERT_EQ(current.t.size(), 2u);  // the row with the unreadable time goes
  EXPECT_NEAR(current.t[0], EncodeDate(2021, 3, 1) + 10.25 / 24, 1e-9);
  EXPECT_NEAR(current.t[1], EncodeDate(2021, 3, 1) + 10.75 / 24, 1e-9);
  EXPECT_EQ(current.f, (std::vector<double>{40, 41}));
  // Blad2 starts in column C: letters stay absolute, the header takes its own column.
  const TProfiel& second = *all.profiles[1];
  EXPECT_EQ(second.f, (std::vector<double>{7}));
  ASSERT_EQ(second.t.size(), 1u);
  EXPECT_NEAR(second.t[0], EncodeDate(2021, 3, 2) + 0.5, 1e-9);
  EXPECT_TRUE(all.profiles[2]->t.empty());
  const TProfiel& power = *all.profiles[3];
  EXPECT_EQ(power.Naam, "Vermogen (kW)");
  EXPECT_EQ(power.Eenheid, "kW");
  EXPECT_EQ(power.Grootheid, "P");
  EXPECT_EQ(power.f, (std::vector<double>{12.5}));  // "n.v.t." skips its row
  EXPECT_EQ(all.profiles[4]->f, (std::vector<double>{7}));
  EXPECT_EQ(all.profiles[5]->f, (std::vector<double>{7}));
  EXPECT_EQ(all.profiles[6]->Naam, "vermogen (kw)");
  EXPECT_EQ(all.profiles[6]->f, (std::vector<double>{8}));
  EXPECT_EQ(all.profiles[6]->Eenheid, "");  // the unit inside a name is matched exactly
}

TEST(MeasuredSeries, DateTextsReadInTheUserSettingsThenAmericanThenYearFirst) {
  const std::filesystem::path file = WriteBook();
  const TRead r = Read({file.string()}, {"Blad3!B"});
  std::filesystem::remove(file);
  ASSERT_EQ(r.profiles.size(), 1u);
  const TProfiel& p = *r.profiles[0];
  ASSERT_EQ(p.t.size(), 2u);
  EXPECT_NEAR(p.t[0], EncodeDate(2021, 3, 4) + 15.5 / 24, 1e-9);
  EXPECT_NEAR(p.t[1], EncodeDate(2021, 3, 15) + 8.0 / 24, 1e-9);
  struct TCase {
    const char* text;
    bool ok;
    double moment;
  };
  const TCase cases[] = {{"12/31/2020 12:00 AM", true, EncodeDate(2020, 12, 31)},
                         {"12/31/2020 12:30 PM", true, EncodeDate(2020, 12, 31) + 12.5 / 24},
                         {"2/29/2021", false, 0},
                         {"1/2/2021 13:00 PM", false, 0},
                         {"1-2-2021", false, 0}};
  for (const TCase& c : cases) {
    double m = 0;
    EXPECT_EQ(TryUsDateTimeText(c.text, m), c.ok) << c.text;
    if (c.ok) EXPECT_NEAR(m, c.moment, 1e-9) << c.text;
  }
}

TEST(MeasuredSeries, MissingAndBrokenFilesAreReportedAndSkipped) {
  const std::filesystem::path good = WriteBook();
  const std::filesystem::path broken = Temp("kapot.xlsx");
  std::ofstream(broken, std::ios::binary) << "geen werkmap";
  const std::string missing = Temp("weg.xlsx").string();
  const TRead none = Read({missing, missing}, {"B", "B"});
  EXPECT_TRUE(none.notices.Empty());
  EXPECT_TRUE(none.errors.Empty());
  const TRead some = Read({missing, broken.string(), good.string()}, {"B", "B", "Blad3!B"});
  std::filesystem::remove(good);
  std::filesystem::remove(broken);
  ASSERT_EQ(some.notices.Count(), 1);
  EXPECT_EQ(some.notices[0], missing + " bestaat niet.");
  ASSERT_EQ(some.errors.Count(), 1);
  EXPECT_EQ(some.errors[0].rfind("Fout ", 0), 0u);
  EXPECT_NE(some.errors[0].find(" bij het openen van " + broken.string() + "."), std::string::npos);
  EXPECT_EQ(some.profiles.size(), 1u);
}

TEST(MeasuredSeries, ColumnLetters) {
  const std::pair<const char*, int32_t> cases[] = {{"A", 1},  {"z", 26},  {"AA", 27}, {"ZZ", 702}, {"aB", 28},
                                                   {"", 0},   {"AAA", 0}, {"A1", 0},  {" B", 0}};
  for (const auto& [text, n] : cases) EXPECT_EQ(KolomLetterNaarNummer(text), n) << text;
}

}  // namespace
}  // namespace meetreeksen_test
}  // namespace wexa
