/*
 * Checks how the user's views are kept in settings files, one line per view, with a digit for each
 * stored field. Reading a file appends its views to the global UserViews, and WriteViewsFiles
 * sends the views of that list back to the file each one names in ViewFileNaam. What could not be
 * read ends up in SettingsMessages, what could not be saved in the errors list of the call. The
 * first test ties the table of fields to the layout of the line; the others go through files in
 * the test's own folder.
 */
#include "core/windows/main/weergavebestand.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/drawing/weergave.h"
#include "core/windows/main/optiesbestand.h"
#include "core/windows/main/weergaveregel.h"
#include "instellingentest.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

using ViewsFileTest = instellingen_test::SettingsFolderTest;
namespace fs = std::filesystem;

// The fields a views file keeps: those with a place in the line.
std::set<std::string_view> StoredFields() {
  // The set refers to the names in the layout and holds no copies, so it must not outlive them.
  std::set<std::string_view> names;
  for (const TViewLinePosition& p : ViewLineLayout()) names.insert(p.Switch);
  return names;
}

// Puts the view in UserViews, the list the writer goes through, and returns it for further
// changes. The pointer must not be used after FreeUserViews.
TView* AddView(const std::string& naam, const std::string& file) {
  TView* v = CreateDisplayView();
  v->Naam = naam;
  v->ViewFileNaam = file;
  UserViews.push_back(v);
  return v;
}

TEST(ViewLineOfAViewTest, EveryPlaceOfTheLineHoldsAFieldAndEverySettableFieldHasAPlace) {
  const std::set<std::string_view> stored = StoredFields();
  for (std::string_view name : stored) {
    const TViewField* f = FindViewField(name);
    ASSERT_NE(f, nullptr) << name;
    if (f->Number != nullptr) {
      const auto& layout = ViewLineLayout();
      for (const TViewLinePosition& p : layout)
        if (p.Switch == name) {
          // A number can be higher than 1, so its place has to hold a digit and not just on or
          // off.
          EXPECT_TRUE(p.Digit) << name;
        }
    }
  }
  // What the line leaves out: EditTakItoe and the reserves no code reads, bar three kept ones.
  for (const TViewField& f : ViewFields()) {
    // A new field that gets no place in the line fails here, unless it is marked as a reserve;
    // otherwise its value would be lost unnoticed at each save.
    if (stored.count(f.Naam) != 0) continue;
    EXPECT_TRUE(f.Reserve || f.Naam == "EditTakItoe") << f.Naam;
  }
}

TEST_F(ViewsFileTest, AViewWrittenAndReadBackIntoAFreshViewHasTheSameValues) {
  const std::string file = Path("WexaViews.ini");
  TView* written = AddView(" Mijn view ", file);
  // Alternate the switches so that a shifted place shows; numbers at their highest.
  int i = 0;
  // Only switches advance i, which gives on, off, on, and again. A pattern of three differs from
  // itself when moved by one place, which all switches on would not show.
  for (const TViewField& f : ViewFields()) {
    if (f.Switch != nullptr) written->*f.Switch = (i++ % 3) != 1;
    else written->*f.Number = f.Max;
  }
  TStringList errors;
  TStringList onbewaard;
  ASSERT_TRUE(WriteViewsFiles(errors, onbewaard)) << errors.Text();
  // The values are copied before FreeUserViews, since the written view is gone after it.
  std::map<std::string_view, int> expected;
  for (const TViewField& f : ViewFields())
    expected[f.Naam] = f.Switch != nullptr ? int(written->*f.Switch) : int(written->*f.Number);
  FreeUserViews();

  ReadViewsFile(file);
  // A file that does not exist adds no view and no message, as the two counts below confirm.
  ReadViewsFile(Path("missing.ini"));
  ASSERT_EQ(UserViews.size(), 1u);
  const TView& back = *UserViews[0];
  EXPECT_EQ(back.Naam, "Mijn view");  // keys are trimmed when read
  EXPECT_EQ(back.ViewFileNaam, file);
  EXPECT_EQ(SettingsMessages.Count(), 0) << SettingsMessages.Text();
  const std::set<std::string_view> stored = StoredFields();
  for (const TViewField& f : ViewFields()) {
    // A field without a place in the line comes back as 0, whatever it was set to before the
    // writing.
    const int value = stored.count(f.Naam) != 0 ? expected.at(f.Naam) : 0;
    EXPECT_EQ(f.Switch != nullptr ? int(back.*f.Switch) : int(back.*f.Number), value) << f.Naam;
  }
  ASSERT_NE(back.EditView, nullptr);
}

TEST_F(ViewsFileTest, ADamagedFileGivesMessagesAndDefaultsForWhatCouldNotBeRead) {
  const std::string file = Path("WexaViews.ini");
  // Field 9 place 40 and field 11 place 31 say which load moments (0..2); field 13 place 1
  // the decimal reduction (0..3).
  const std::string field9 = std::string(39, '0') + "7" + std::string(20, '1');
  const std::string field11 = std::string(30, '0') + "2";
  // Blanks separate the fields: field 1 is "1", field 9 has 60 places and field 13 is "51", of
  // which the 5 is too high and the 1 still counts as a switch.
  const std::string line = "1 0 0 0 0 0 0 0 " + field9 + " 0 " + field11 + " 0 51";
  Write(file,
        "[Views]\r\n"
        "Stuk=" + line + "\r\n"
        "geen gelijkteken\r\n"
        "=111111111\r\n"
        "Dubbel=100000000\r\n"
        "Kort=01\r\n"
        "dubbel=010000000\r\n"
        "Rommel=\xff\xfe 1x1\r\n");
  ReadViewsFile(file);
  // Stuk, Dubbel, Kort and Rommel remain. The line without an equals sign and the one with an
  // empty key give no view, and no message either.
  ASSERT_EQ(UserViews.size(), 4u);
  const TView& broken = *UserViews[0];
  EXPECT_EQ(broken.Naam, "Stuk");
  EXPECT_TRUE(broken.EditKnooppuntID);
  EXPECT_EQ(broken.LSResultKnooppuntWelke, 0);  // 7 is no choice
  EXPECT_TRUE(broken.LSResultKnooppuntHulp);    // the rest of the field still counts
  EXPECT_EQ(broken.LSResultElementWelke, 2);
  EXPECT_EQ(broken.ResultDecimaalBeperking, 0);  // 5 is beyond the highest level
  EXPECT_TRUE(broken.ResultZonderVermogensEenheid);
  // A key twice in the file: one view, from the line the file lookup gives (the later one).
  EXPECT_EQ(UserViews[1]->Naam, "Dubbel");
  // The name keeps the spelling of the first line, while the values come from the later
  // "dubbel=010000000": place 1 off, place 2 on.
  EXPECT_FALSE(UserViews[1]->EditKnooppuntID);
  EXPECT_TRUE(UserViews[1]->EditKnooppuntUnom);
  EXPECT_EQ(UserViews[2]->Naam, "Kort");
  // A line may stop early: "01" sets the second place, and the places it lacks are off.
  EXPECT_TRUE(UserViews[2]->EditKnooppuntUnom);
  EXPECT_FALSE(UserViews[2]->EditKnooppuntRailtype);
  EXPECT_EQ(UserViews[3]->Naam, "Rommel");
  EXPECT_FALSE(UserViews[3]->EditKnooppuntID);

  ASSERT_EQ(SettingsMessages.Count(), 3) << SettingsMessages.Text();
  const std::string prefix = file + ": [Views] ";
  // rfind from position 0 only tests how the message begins, so the explanation after the prefix
  // can change freely.
  EXPECT_EQ(SettingsMessages[0].rfind(prefix + "Stuk: veld 9, positie 40 = 7: ", 0), 0u) << SettingsMessages[0];
  EXPECT_EQ(SettingsMessages[1].rfind(prefix + "Stuk: veld 13, positie 1 = 5: ", 0), 0u) << SettingsMessages[1];
  EXPECT_EQ(SettingsMessages[2].rfind(prefix + "dubbel: ", 0), 0u) << SettingsMessages[2];
}

TEST_F(ViewsFileTest, ViewsGoBackToTheirOwnFilesAndDeletedOnesLeave) {
  const std::string shared = Path("shared/WexaViews.ini");
  const std::string own = Path("own/WexaViews.ini");
  Write(shared, "[Views]\r\nZelfde=1\r\nWeg=1\r\n");
  Write(own, "[Views]\r\nZelfde=01\r\n");
  StartFolder = Folder() + "start/";
  fs::create_directories(StartFolder);
  ReadViewsFile(shared);
  ReadViewsFile(own);
  // Two views called Zelfde, one from each file: the same name in another file is another view.
  // The indexes below follow the order of reading: shared Zelfde, Weg, own Zelfde.
  ASSERT_EQ(UserViews.size(), 3u);
  // A key that another session added since is no view of this one: it stays.
  Write(shared, "[Views]\r\nZelfde=1\r\nWeg=1\r\nVreemd=keep\r\n");
  UserViews[0]->EditKnooppuntNaam = true;
  UserViews[1]->Deleted = true;
  UserViews[2]->EditTakNaam = true;
  TView* made = AddView("Nieuw", "");
  made->ResultDecimaalBeperking = 2;
  TView* readOnly = AddView("Alleen lezen", Path("other/WexaViews.ini"));
  readOnly->ReadOnly = true;
  TStringList errors;
  TStringList onbewaard;
  ASSERT_TRUE(WriteViewsFiles(errors, onbewaard)) << errors.Text();

  const std::string sharedText = Read(shared);
  // Place 1 was on in the file and EditKnooppuntNaam is place 6, hence 100001000. The short line
  // is written out to its full length.
  EXPECT_NE(sharedText.find("Zelfde=100001000 "), std::string::npos) << sharedText;
  EXPECT_EQ(sharedText.find("Weg="), std::string::npos);
  EXPECT_NE(sharedText.find("Vreemd=keep\r\n"), std::string::npos);
  // The 01 read from this file is kept in the first field, and EditTakNaam is the first place of
  // the second.
  EXPECT_NE(Read(own).find("Zelfde=010000000 1000000000000000 "), std::string::npos) << Read(own);
  // A view without a file goes to the one in StartFolder, and the writer records that name in the
  // view.
  EXPECT_EQ(made->ViewFileNaam, StartFolder + "WexaViews.ini");
  EXPECT_NE(Read(made->ViewFileNaam).find(" 0 20\r\n"), std::string::npos);
  // The view there is read-only, so nothing was written for it.
  EXPECT_FALSE(fs::exists(Path("other")));
  // StartFolder is global and would otherwise still point into this test's folder in the tests
  // after it.
  StartFolder.clear();
}

TEST_F(ViewsFileTest, AFileThatCannotBeSavedIsNamedAndTheOthersAreStillSaved) {
  AddView("A", Path("no/folder/WexaViews.ini"))->EditKnooppuntID = true;
  // Comes after the view whose folder does not exist, so it is only saved if the writer goes on
  // after a failure.
  AddView("B", Path("WexaViews.ini"))->EditKnooppuntID = true;
  TStringList errors;
  TStringList onbewaard;
  EXPECT_FALSE(WriteViewsFiles(errors, onbewaard));
  // Named once, with the cause the write gave.
  ASSERT_EQ(errors.Count(), 1) << errors.Text();
  EXPECT_EQ(errors[0].rfind(Path("no/folder/WexaViews.ini") + ": ", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("No such file or directory"), std::string::npos) << errors[0];
  EXPECT_FALSE(fs::exists(Path("no")));
  EXPECT_NE(Read(Path("WexaViews.ini")).find("B=100000000 "), std::string::npos);
}

TEST_F(ViewsFileTest, AReadOnlyFileGivesReadOnlyViews) {
  const std::string file = Path("WexaViews.ini");
  Write(file, "[Views]\r\nVast=1\r\n");
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ReadViewsFile(file);
  ASSERT_EQ(UserViews.size(), 1u);
  EXPECT_TRUE(UserViews[0]->ReadOnly);
  TStringList errors;
  TStringList onbewaard;
  // Leaving a read-only view unwritten is no failure. The line still reads "Vast=1" and not its
  // full length, which shows that the file was not rewritten.
  EXPECT_TRUE(WriteViewsFiles(errors, onbewaard));
  EXPECT_EQ(Read(file), "[Views]\r\nVast=1\r\n");
}

TEST_F(ViewsFileTest, ViewsOfAnOptionsFileAreReadOnlyAndTiedToIt) {
  Write(Path("Wexa.set"), "[Views]\r\nBedrijf=001\r\n");
  ReadOptionsFile(Path("Wexa.set"), 2);
  ASSERT_EQ(UserViews.size(), 1u);
  EXPECT_TRUE(UserViews[0]->ReadOnly);
  EXPECT_EQ(UserViews[0]->ViewFileNaam, Path("Wexa.set"));
  EXPECT_EQ(UserViews[0]->Naam, "Bedrijf");
  // Place 3 of "001". As in a views file, the missing rest of the line is allowed.
  EXPECT_TRUE(UserViews[0]->EditKnooppuntRailtype);
  TStringList errors;
  TStringList onbewaard;
  EXPECT_TRUE(WriteViewsFiles(errors, onbewaard));
  EXPECT_EQ(Read(Path("Wexa.set")), "[Views]\r\nBedrijf=001\r\n");
}

}  // namespace
}  // namespace wexa
