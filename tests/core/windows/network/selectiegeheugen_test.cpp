// Stepping back through the selection history and the memorised selection, in the scope of
// the active sheet or the whole network.
#include <gtest/gtest.h>

#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "legevenster.h"

namespace wexa {
namespace selectiegeheugen_test {
namespace {

class Selectie : public testing_venster::TLegeVenster {
 protected:
  void SetUp() override {
    TLegeVenster::SetUp();
    a = Knoop("A", true, 100, 100);
    b = Knoop("B", true, 200, 100);
    c = Knoop("C", true, 300, 100);
    v->NetworkChanged(8);
  }
  // The selected nodes by name.
  std::string Gekozen() const {
    std::string r;
    for (const TKnooppunt* k : {a, b, c}) r += k->Selected ? k->Naam : "";
    return r;
  }
  std::string Onthouden() const {
    std::string r;
    for (const TKnooppunt* k : {a, b, c}) r += k->MemSelected ? k->Naam : "";
    return r;
  }
  TKnooppunt *a{}, *b{}, *c{};
};

TEST_F(Selectie, BackThroughTheHistoryLeavesOutWhatIsNoLongerDrawn) {
  a->Selected = true;
  v->SelectedChanged(true, false);
  // One entry: nothing to go back to.
  v->MSelecteerVorig();
  EXPECT_EQ(Gekozen(), "A");
  EXPECT_EQ(v->GeselecteerdHistorie.size(), 1u);

  b->Selected = true;
  v->SelectedChanged(true, false);
  c->Selected = true;
  v->SelectedChanged(true, false);
  // B is deleted in between: going back selects only what is still drawn.
  b->Presentaties.front()->Deleted = true;
  v->NetworkChanged(8);
  v->MSelecteerVorig();
  EXPECT_EQ(Gekozen(), "A");
  EXPECT_EQ(v->GeselecteerdHistorie.size(), 2u);
  v->MSelecteerVorig();
  EXPECT_EQ(Gekozen(), "A");
  EXPECT_EQ(v->GeselecteerdHistorie.size(), 1u);
}

// A selection recorded twice (a command that found nothing more) is one step back, not two;
// with only repeats of the newest behind it there is nothing to go back to.
TEST_F(Selectie, BackPassesOverRepeatsOfTheNewestSelection) {
  const auto terug = [this] {
    TActieStaatSet s = HideUnusedActions(OntwerpStaat());
    v->RibbonStaat(s);
    return s["SelecteerVorigAction"].Enabled;
  };
  a->Selected = true;
  v->SelectedChanged(true, false);
  v->SelectedChanged(true, false);
  EXPECT_FALSE(terug());
  a->Selected = false;
  b->Selected = true;
  v->SelectedChanged(true, false);
  v->SelectedChanged(true, false);
  EXPECT_TRUE(terug());
  v->MSelecteerVorig();
  EXPECT_EQ(Gekozen(), "A");
  EXPECT_FALSE(terug());
}

TEST_F(Selectie, TheMemorisedSelectionGrowsShrinksComesBackAndIsForgotten) {
  a->Selected = b->Selected = true;
  v->BAddToMemSelected();
  EXPECT_EQ(Onthouden(), "AB");
  a->Selected = b->Selected = false;
  b->Selected = true;
  v->BSubtractFromMemSelected();
  EXPECT_EQ(Onthouden(), "A");
  c->Selected = true;
  v->BRecallMemSelected();
  EXPECT_EQ(Gekozen(), "A");
  v->BClearMemSelected();
  EXPECT_EQ(Onthouden(), "");
  // An empty memorised selection recalled leaves nothing selected.
  v->BRecallMemSelected();
  EXPECT_EQ(Gekozen(), "");
}

}  // namespace
}  // namespace selectiegeheugen_test
}  // namespace wexa
