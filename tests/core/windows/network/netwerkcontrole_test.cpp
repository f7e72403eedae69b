// The check command of the network window against a table window that answers as a test
// tells it: chosen rows become the selection, a double-clicked row is found on its sheet.
#include <gtest/gtest.h>

#include <vector>

#include "core/exchange/rekenrapporten.h"
#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/windows/main/tabel.h"
#include "vensteropzet.h"

namespace wexa {
namespace {

class Controle : public vensteropzet::Venster {
 protected:
  void SetUp() override {
    Venster::SetUp();
    ShowCheckTable = [this](TTabel& table) {
      titels.push_back(table.Titel);
      return antwoord;
    };
  }
  void TearDown() override {
    ShowCheckTable = nullptr;
    Venster::TearDown();
  }
  std::vector<TKnooppunt*>& Knoop() { return v->Netwerk()->KnoopLijst; }
  // A second sheet that alone shows node k (its presentation on the first sheet deleted).
  TSheet* AlleenOpTweedeBlad(TKnooppunt* k) {
    TSheet* tweede = CreateSheet(v->Netwerk());
    tweede->Naam = "Blad 2";
    v->Netwerk()->SheetLijst.push_back(tweede);
    for (TKardonObjectPresentatie* p : k->Presentaties) p->Deleted = true;
    AddNodePresentation(k, tweede, 100, 100);
    v->RefreshSheetTabs();
    v->NetworkChanged(5);
    return tweede;
  }

  TCheckTableChoice antwoord;
  std::vector<std::string> titels;
};

TEST_F(Controle, ChosenRowsReplaceTheSelectionWithTheirVisibleObjects) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  ASSERT_GE(Knoop().size(), 4u);
  TKnooppunt *eerder = Knoop()[0], *a = Knoop()[1], *b = Knoop()[2], *verborgen = Knoop()[3];
  for (TKardonObjectPresentatie* p : verborgen->Presentaties) p->Deleted = true;
  v->NetworkChanged(5);
  eerder->Selected = true;
  const size_t historie = v->GeselecteerdHistorie.size();
  antwoord.Selected = {a, b, verborgen, nullptr};
  v->MControleerNetwerk();
  ASSERT_EQ(titels, std::vector<std::string>{"Netwerkcontrole"});
  EXPECT_FALSE(eerder->Selected);
  EXPECT_TRUE(a->Selected);
  EXPECT_TRUE(b->Selected);
  EXPECT_FALSE(verborgen->Selected) << "an object seen on no sheet cannot be selected";
  EXPECT_GT(v->GeselecteerdHistorie.size(), historie);
}

TEST_F(Controle, ADoubleClickedObjectIsSelectedOnItsOwnSheetOrTheOneThatShowsIt) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  TKnooppunt *eerder = Knoop()[0], *hier = Knoop()[1], *elders = Knoop()[2];
  TSheet* eerste = v->ActiveSheet;
  TSheet* tweede = AlleenOpTweedeBlad(elders);
  ASSERT_EQ(v->ActiveSheet, eerste);
  struct Geval {
    TKnooppunt* object;
    TSheet* blad;
  };
  for (const Geval& g : {Geval{hier, eerste}, Geval{elders, tweede}}) {
    SCOPED_TRACE(g.blad->Naam);
    eerder->Selected = true;
    antwoord.DoubleClicked = g.object;
    v->MControleerNetwerk();
    EXPECT_EQ(v->ActiveSheet, g.blad);
    EXPECT_EQ(v->Tabs().at(static_cast<size_t>(v->TabIndex())), g.blad);
    EXPECT_TRUE(g.object->Selected);
    EXPECT_FALSE(eerder->Selected);
    g.object->Selected = false;
  }
}

TEST_F(Controle, NoChoiceOrARowWithoutADrawnObjectChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  TKnooppunt* gekozen = Knoop()[0];
  TKnooppunt* nergens = Knoop()[1];
  for (TKardonObjectPresentatie* p : nergens->Presentaties) p->Deleted = true;
  v->NetworkChanged(5);
  gekozen->Selected = true;
  TSheet* blad = v->ActiveSheet;
  const size_t historie = v->GeselecteerdHistorie.size();
  for (TKardonObject* dubbel : {static_cast<TKardonObject*>(nullptr), static_cast<TKardonObject*>(nergens)}) {
    antwoord.DoubleClicked = dubbel;
    v->MControleerNetwerk();
    EXPECT_TRUE(gekozen->Selected);
    EXPECT_FALSE(nergens->Selected);
    EXPECT_EQ(v->ActiveSheet, blad);
    EXPECT_EQ(v->GeselecteerdHistorie.size(), historie);
  }
  // Without a table window the check shows nothing and changes nothing either.
  ShowCheckTable = nullptr;
  v->MControleerNetwerk();
  EXPECT_TRUE(gekozen->Selected);
  EXPECT_TRUE(Staat()["FileControleAction"].Enabled);
}

}  // namespace
}  // namespace wexa
