// The report and view definition editors on definition files of their own: edited, confirmed,
// written and read back; a read-only file untouched, Cancel changing nothing.
#include <gtest/gtest.h>

#include "core/attributes/attributen_catalogus.h"
#include "core/attributes/rapportdefinities.h"
#include "core/drawing/weergave.h"
#include "core/model/aanmaken.h"
#include "core/windows/main/rapportbestand.h"
#include "core/windows/main/rapporteditor.h"
#include "core/windows/main/vieweditor.h"
#include "core/windows/main/weergavebestand.h"
#include "instellingentest.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

// Gives each test three report definitions in the global list UserReports: A and Z from a writable
// file, then R from a read-only one. The tests change that list through an editor's working copy
// and free it themselves before reading a file back.
class DefinitieEditors : public instellingen_test::SettingsFolderTest {
 protected:
  void SetUp() override {
    // The base class goes first, because Folder, Path and Write below come from it.
    SettingsFolderTest::SetUp();
    InitializeModelGlobals();
    StartFolder = Folder();
    eigen_ = Path("WexaReports.ini");
    alleenLezen_ = Path("bedrijf/Reports.ini");
    // Number 9999 stands for no attribute in the catalogue; it is there to show that an editor
    // hides such a number without losing it.
    Write(eigen_, "[Reports]\nA=ND:101,9999 CA:101 \nZ=ND:102 \n");
    Write(alleenLezen_, "[Reports]\nR=ND:101 \n");
    // The rights are taken away after the writing, which they would block, and before the reading,
    // which is where the report gets its ReadOnly mark.
    fs::permissions(alleenLezen_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ReadReportsFile(eigen_);
    ReadReportsFile(alleenLezen_);
    // The size is asserted before element 2 is touched. A fatal failure here also keeps the test
    // body from running.
    ASSERT_EQ(UserReports.size(), 3u);
    ASSERT_TRUE(UserReports[2]->ReadOnly);
    BuildAttributeCatalogue(catalogus_);
  }
  // A deleted report can still be in the list with its Deleted mark, so those are passed over. The
  // pointer belongs to UserReports and is of no use after FreeUserReports.
  TReport* Zoek(const std::string& naam) {
    for (TReport* r : UserReports)
      if (r->Naam == naam && !r->Deleted) return r;
    return nullptr;
  }
  // Searches the editor's working copy, not UserReports, and gives -1 when the name is absent,
  // which is how the removal of Z is checked.
  int32_t Index(const TReportEditor& e, const std::string& naam) {
    for (size_t i = 0; i < e.Definities().size(); ++i)
      if (e.Naam(static_cast<int32_t>(i)) == naam) return static_cast<int32_t>(i);
    return -1;
  }

  std::string eigen_, alleenLezen_;
  TAttribuutCatalogus catalogus_;
};

TEST_F(DefinitieEditors, ReportsAreEditedWrittenAndReadBack) {
  const std::string vooraf = Read(alleenLezen_);
  TReportEditor e(catalogus_);
  e.FormShow();
  ASSERT_EQ(e.Definities().size(), 3u);
  e.KiesDefinitie(Index(e, "A"));
  e.KiesSoort(1);
  ASSERT_EQ(e.Lijst().size(), 1u) << "9999 is not in the catalogue: not shown";
  // A group adds its attributes; the definition keeps the number it cannot show.
  const TAttribuutKnoop* naam = FindTreeNodeByCode(*e.Boom(), 102);
  ASSERT_NE(naam, nullptr);
  e.VoegToe({naam});
  EXPECT_TRUE(e.AttribuutGemarkeerd(&naam->Beschrijving));
  // The shown list is 101, 102; moving position 1 up gives 102, 101 and returns the new position
  // 0. Together with the hidden number the file must later hold 102, 101, 9999.
  EXPECT_EQ(e.Omhoog({1}), (std::vector<int32_t>{0}));
  e.KiesSoort(12);
  // Kind 12 is the chosen one by now, so the mark on kind 1 does not depend on the current choice.
  EXPECT_TRUE(e.SoortGemarkeerd(1));
  EXPECT_FALSE(e.SoortGemarkeerd(61));

  // Names that cannot key a definition are refused; a valid one is taken.
  std::string melding;
  const int32_t a = Index(e, "A");
  // Empty and blank names, characters with a meaning in the ini file, blanks or a tab at either
  // end, a Greek letter and names already taken. "z" clashes with Z, so case does not count, and
  // "R" clashes although it lives in another file.
  for (const char* fout : {"", "  ", "x=y", "[x", ";b", "regel\nbreuk", " B", "B ", "\tB", "\xce\xa9", "z", "R"})
    EXPECT_FALSE(e.Hernoem(a, fout, melding)) << fout;
  EXPECT_FALSE(melding.empty());
  EXPECT_TRUE(e.Hernoem(a, "B", melding));
  EXPECT_FALSE(e.Hernoem(Index(e, "R"), "S", melding)) << "read-only";

  e.Nieuw();
  EXPECT_EQ(e.Naam(e.Gekozen()), "Nieuw rapport");
  e.Nieuw();
  EXPECT_EQ(e.Naam(e.Gekozen()), "Nieuw rapport 2") << "a free name, or the file would hold one key for two";
  e.KiesDefinitie(Index(e, "R"));
  EXPECT_FALSE(e.Bewerkbaar());
  e.Kopieer();
  EXPECT_EQ(e.Naam(e.Gekozen()), "Kopie van R");
  EXPECT_TRUE(e.Bewerkbaar()) << "a copy of a read-only definition is the user's own";
  e.KiesDefinitie(Index(e, "Z"));
  e.VerwijderDefinitie();
  EXPECT_EQ(Index(e, "Z"), -1);
  // Only after OK do the changes reach UserReports; FormHide alone would drop them, as the Cancel
  // test shows.
  e.OK();
  e.FormHide();

  TStringList fouten;

  TStringList onbewaard;
  ASSERT_TRUE(WriteReportsFiles(fouten, onbewaard)) << fouten.Text();
  EXPECT_EQ(Read(alleenLezen_), vooraf) << "a read-only file stays byte for byte";
  // Reading adds to the list, as SetUp does with its two files, so the old reports have to go
  // first or the checks would find those instead of the file's contents.
  FreeUserReports();
  ReadReportsFile(eigen_);
  TReport* b = Zoek("B");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Lijst(aoKnooppunt), (std::vector<int32_t>{102, 101, 9999}));
  EXPECT_EQ(Zoek("A"), nullptr) << "the old key is gone";
  EXPECT_EQ(Zoek("Z"), nullptr);
  // Just the user's own file was read back, so finding the copy here proves that it was not sent
  // to the file of its read-only source.
  ASSERT_NE(Zoek("Kopie van R"), nullptr);
  EXPECT_EQ(Zoek("Kopie van R")->Lijst(aoKnooppunt), (std::vector<int32_t>{101}));
  EXPECT_NE(Zoek("Nieuw rapport 2"), nullptr);
}

TEST_F(DefinitieEditors, CancelForgetsEverything) {
  TReportEditor e(catalogus_);
  e.FormShow();
  e.Nieuw();
  e.KiesDefinitie(Index(e, "A"));
  std::string melding;
  // Renamed and then deleted, so that FormHide has a new, a changed and a removed definition to
  // forget at once.
  e.Hernoem(Index(e, "A"), "Anders", melding);
  e.VerwijderDefinitie();
  e.FormHide();  // without OK
  EXPECT_EQ(UserReports.size(), 3u);
  ASSERT_NE(Zoek("A"), nullptr);
  EXPECT_FALSE(Zoek("A")->Deleted);
  // Showing the editor again builds the working copy anew from UserReports, which still holds the
  // old name.
  e.FormShow();
  EXPECT_EQ(e.Naam(Index(e, "A")), "A") << "the working copy is refreshed";
  e.FormHide();
}

TEST_F(DefinitieEditors, ViewsKeepTheirHiddenSwitchesAndTheirRules) {
  const std::string bestand = Path("WexaViews.ini");
  {
    TView* v = CreateDisplayView();
    v->Naam = "V";
    v->EditKnooppuntKlant = true;  // a switch no control shows
    // Two settings that exclude each other are both switched on, a state the boxes themselves
    // would not allow.
    v->EditSecundairInstelling = v->EditSecundairInstellingLang = true;
    // The line is made by the program's own formatter, so the test does not depend on how a view
    // is written.
    Write(bestand, "[Views]\nV=" + FormatViewLine(*v) + "\n");
    FreeDisplayView(v);
  }
  ReadViewsFile(bestand);
  ASSERT_EQ(UserViews.size(), 1u);
  // Each box names its field as text; a misspelt name would compile and show up here as a null
  // field.
  for (const TViewVak& vak : ViewVakken()) EXPECT_NE(FindViewField(vak.Veld), nullptr) << vak.Veld;

  TViewEditor e;
  // No view is passed in, so the editor starts on the first one.
  e.PreSet(nullptr);
  e.FormShow();
  ASSERT_EQ(e.Gekozen(), 0);
  EXPECT_EQ(e.Waarde("EditSecundairInstelling"), 0) << "of two setting boxes only the last stays";
  EXPECT_EQ(e.Waarde("EditSecundairInstellingLang"), 1);
  // Switching one setting box on clears the others of the group; switching it off again does not
  // bring the earlier one back.
  e.Zet("EditSecundairInstellingKort", 1);
  EXPECT_EQ(e.Waarde("EditSecundairInstellingLang"), 0);
  e.Zet("EditSecundairInstellingKort", 0);
  EXPECT_EQ(e.Waarde("EditSecundairInstellingLang"), 0) << "clearing changes nothing else";
  // This box can be used only while the "Achter" switch of the same element is on.
  EXPECT_FALSE(e.Enabled("WEXAResultElementAansluitingIf"));
  e.Zet("WEXAResultElementAansluitingAchter", 1);
  EXPECT_TRUE(e.Enabled("WEXAResultElementAansluitingIf"));
  // A choice with more than two values, so 2 must survive the file and not be reduced to on or
  // off.
  e.Zet("LSResultTakWelke", 2);
  std::string melding;
  EXPECT_TRUE(e.Hernoem(0, "W", melding));
  e.Nieuw();
  EXPECT_EQ(e.Waarde("EditKnooppuntNaam"), 0) << "a new view starts with every switch off";
  e.OK();
  e.FormHide();
  TStringList fouten;
  TStringList onbewaard;
  ASSERT_TRUE(WriteViewsFiles(fouten, onbewaard));
  FreeUserViews();
  ReadViewsFile(bestand);
  ASSERT_EQ(UserViews.size(), 2u);
  EXPECT_EQ(UserViews[0]->Naam, "W") << "the old key V is gone";
  // No control shows this switch, yet it must come through editing, renaming and writing
  // unchanged.
  EXPECT_TRUE(UserViews[0]->EditKnooppuntKlant);
  EXPECT_EQ(UserViews[0]->LSResultTakWelke, 2);
  EXPECT_EQ(UserViews[1]->Naam, "Nieuwe view");
}

}  // namespace
}  // namespace wexa
