// The paste dialog on the bundled example: filled, chosen from,
// and painted into pictures under the build folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <filesystem>
#include <set>

#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "gui/network/fnetwerkdialogen.h"
#include "gui/network/fsplitsen.h"
#include "gui/network/ftypeupdate.h"
#include <QtWidgets/QSlider>
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/stringlist.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "testpaths.h"

namespace wexa {
namespace fnetwerkdialogen_test {
namespace {

namespace fs = std::filesystem;

class NetwerkDialogenForm : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QApplication::instance()) {
      static int argc = 1;
      static char naam[] = "fnetwerkdialogen_test";
      static char* argv[] = {naam, nullptr};
      new QApplication(argc, argv);
    }
    voorbeeld_test::BeginVoorbeeldSuite();
  }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }
  void SetUp() override {
    dir_ = fs::path(testpaths::BinaryDir()) / ("fnetwerkdialogen_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    const fs::path kopie = dir_ / "lv-example.wnf";
    fs::copy_file(voorbeeld_test::VoorbeeldBestand("lv-example.wnf"), kopie, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(v.MOpenNetwerk(kopie.string(), 0));
    ASSERT_NE(v.ActiveSheet, nullptr);
  }
  void TearDown() override { fs::remove_all(dir_); }
  static fs::path Plaatje(const char* naam) {
    const fs::path p = fs::path(testpaths::BinaryDir()) / "screenshots";
    fs::create_directories(p);
    return p / naam;
  }

  // The example's first cable with a part.
  TKabel* EersteKabel() {
    for (TTak* t : v.Netwerk()->TakLijst)
      if (GetBranchKindCode(t) == tkKabel && !static_cast<TKabel*>(t)->Kabeldelen.empty())
        return static_cast<TKabel*>(t);
    return nullptr;
  }

  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  TNetwerkVenster v;
  fs::path dir_;
};

TEST_F(NetwerkDialogenForm, ThePasteDialogShowsItsTextAndGivesTheChoiceBack) {
  TPlakkenSpeciaalForm f;
  f.Setup("Plak element(en) aan geselecteerde knooppunten");
  EXPECT_EQ(f.Omschrijving->text().toStdString(), "Plak element(en) aan geselecteerde knooppunten");
  bool geen = true;
  f.GetOut(geen);
  EXPECT_FALSE(geen);
  f.PlakGeenSelecties->setChecked(true);
  f.GetOut(geen);
  EXPECT_TRUE(geen);
  f.show();
  QApplication::processEvents();
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString(Plaatje("plakdialoog.png").string())));
  // The window's hooks reach these dialogs once coupled.
  KoppelNetwerkDialogen(v, nullptr);
  EXPECT_TRUE(static_cast<bool>(v.NetwerkDialogen.PlakDialoog));
  EXPECT_TRUE(static_cast<bool>(v.NetwerkDialogen.BeveiligingenStandaardiseren));
  EXPECT_TRUE(static_cast<bool>(v.NetwerkDialogen.TypeUpdaten));
  EXPECT_TRUE(static_cast<bool>(v.BewerkDialogen.KabelSplitsen));
  EXPECT_TRUE(static_cast<bool>(v.BewerkDialogen.KnooppuntSplitsen));
}

// The example's first cable and its busiest node in the split dialogs.
TEST_F(NetwerkDialogenForm, TheSplitDialogsShowTheCableAndTheRail) {
  TKabel* kabel = EersteKabel();
  ASSERT_NE(kabel, nullptr);
  TKabelSplitForm k;
  k.Setup(kabel);
  k.show();
  QApplication::processEvents();
  const TKabelSplitBereik b = KabelSplitBereik(*kabel);
  EXPECT_EQ(k.AfstandTrackBar->maximum(), b.Max);
  EXPECT_EQ(k.AfstandTrackBar->value(), b.Positie);
  EXPECT_TRUE(k.AfstandLabel->text().startsWith(QString::number(b.Positie) + " m "));
  EXPECT_EQ(k.Knooppunt1Label->text().toStdString(), kabel->FirstKnoop->Naam);
  EXPECT_EQ(k.SnapButton->isVisible(), kabel->Kabeldelen.size() > 1);
  EXPECT_TRUE(k.grab().toImage().save(QString::fromStdString(Plaatje("splitsen_kabel.png").string())));
  int32_t afstand = -1;
  k.GetOut(afstand);
  EXPECT_EQ(afstand, b.Positie);

  TKnooppunt* knoop = nullptr;
  std::size_t meeste = 0;
  for (TKnooppunt* n : v.Netwerk()->KnoopLijst)
    if (const std::size_t t = n->FirstTakken.size() + n->SecTakken.size() + n->ElementLijst.size(); t > meeste) {
      meeste = t;
      knoop = n;
    }
  ASSERT_NE(knoop, nullptr);
  TKnooppuntSplitForm r;
  r.Setup(knoop, v.ActiveSheet);
  r.show();
  QApplication::processEvents();
  EXPECT_EQ(r.NaamLabel->text().toStdString(), knoop->Naam);
  EXPECT_EQ(r.AfstandTrackBar->value(), 50);
  EXPECT_TRUE(r.grab().toImage().save(QString::fromStdString(Plaatje("splitsen_knooppunt.png").string())));
}

// The example's cables with one type drifted from the library: counted, the details listed,
// and only the ticked row updated.
TEST_F(NetwerkDialogenForm, TheTypeUpdateDialogCountsListsAndUpdatesTheTickedRow) {
  TKabel* kabel = EersteKabel();
  ASSERT_NE(kabel, nullptr);
  TKabeltype& eigen = *kabel->Kabeldelen[0]->Kabeltype;
  const double r = eigen.R;
  eigen.R = 2 * r;
  kabel->Selected = true;

  TUndoList undo;
  TStringList fouten;
  fouten.Add("oud");
  TTypeUpdateForm f;
  std::vector<std::string> getoond;
  f.ToonTekst = [&](const std::string& caption, const TStringList& regels) {
    getoond.push_back(caption + ":" + std::to_string(regels.Count()));
  };
  f.Setup(v.Netwerk(), v.ActiveSheet, 0, &undo, &fouten);
  EXPECT_EQ(fouten.Count(), 0);
  f.show();
  QApplication::processEvents();
  EXPECT_GT(f.Aantallen[turKabels][0]->text().toInt(), 1);
  EXPECT_EQ(f.Aantallen[turKabels][3]->text(), "1");
  EXPECT_TRUE(f.Update[turKabels]->isEnabled());
  EXPECT_FALSE(f.Update[turKabels]->isChecked());
  EXPECT_FALSE(f.Update[turTrafos]->isEnabled());
  ASSERT_EQ(f.Verschillen().size(), 1u);
  EXPECT_NE(f.Verschillen()[0].find(": "), std::string::npos);
  // The labels stand clear of each other: the dialog is as wide as its header texts.
  for (const auto& rij : f.Aantallen)
    for (QLabel* l : rij) EXPECT_GE(l->width(), l->sizeHint().width());
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString(Plaatje("typeupdaten.png").string())));
  f.DetailButtonClick();
  EXPECT_EQ(getoond, std::vector<std::string>{"Verschillen:1"});
  f.Update[turKabels]->setChecked(true);
  f.accept();
  EXPECT_DOUBLE_EQ(eigen.R, r);
  EXPECT_TRUE(kabel->Selected);
  EXPECT_EQ(fouten.Count(), 0) << fouten.Text();
}

}  // namespace
}  // namespace fnetwerkdialogen_test
}  // namespace wexa
