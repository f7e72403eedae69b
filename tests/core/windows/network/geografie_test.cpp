// The network window's geography commands: the map window's edits recorded for undo and
// confirmed with the right change code, a cable looped into a node at a map point with the
// parts from that point to the node, and the KML export's files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldvenster.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"

namespace wexa {
namespace geografie_test {
namespace {

namespace fs = std::filesystem;

// Works on the example network. The helpers pick a cable to edit and measure what is live, so the
// tests need no fixed names or counts from the example.
class Geografie : public voorbeeld_test::TVoorbeeldVensterTest {
 protected:
  // The longest live cable of the example, placed on the map from (155000, 463000) along x.
  TKabel* Kabel() {
    // Stays null when there is no live cable with a length above 0, so callers assert on it first.
    // On equal lengths the first in the list wins.
    TKabel* beste = nullptr;
    double lang = 0;
    for (TTak* t : v->Netwerk()->TakLijst) {
      // The kind must be checked before the cast below, as TakLijst holds other branches too.
      // Deleted ones remain in the list and are passed over.
      if (GetBranchKindCode(t) != tkKabel || IsBranchDeleted(t)) continue;
      auto* k = static_cast<TKabel*>(t);
      double l = 0;
      for (const TKabeldeel* d : k->Kabeldelen) l += d->Lengte;
      if (l > lang) beste = k, lang = l;
    }
    return beste;
  }
  static double Lengte(const TKabel& k) {
    double l = 0;
    for (const TKabeldeel* d : k.Kabeldelen) l += d->Lengte;
    return l;
  }
  // Counts by adding true as 1. The size of TakLijst would not do, because a deleted cable keeps
  // its place there.
  size_t LevendeKabels() const {
    size_t n = 0;
    for (const TTak* t : v->Netwerk()->TakLijst) n += GetBranchKindCode(t) == tkKabel && !IsBranchDeleted(t);
    return n;
  }

};

TEST_F(Geografie, MapEditsAreRecordedAndConfirmedWithTheirChangeCodes) {
  // A result has to be present first, or the test could not tell an edit that keeps the results
  // from one that drops them.
  v->MLF9Berekening(true);
  ASSERT_EQ(v->ActiveResultaat, b9LF);
  // Cleared so that a later true can come from the map edit alone.
  v->Modified = false;
  TKnooppunt* knoop = v->Netwerk()->KnoopLijst.front();
  // Announced without a change: the session stays, nothing is marked modified yet.
  ASSERT_TRUE(v->GeografieExternalToBeChanged(knoop));
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Geografisch bewerken");
  EXPECT_FALSE(v->UndoSessions.front()->UndoObjects.empty());
  EXPECT_FALSE(v->Modified);
  // The change comes between the two calls: the first records the old state for undo, the second
  // confirms it. Changing the node before the announcement would record the new position as the
  // old one.
  knoop->GX = 155000;
  v->GeografieExternalChanged();
  EXPECT_TRUE(v->Modified);
  EXPECT_EQ(v->ActiveResultaat, b9LF);  // positions alone keep the results
  // Undo puts the position back.
  v->MEditUndo(0);
  EXPECT_NE(knoop->GX, 155000);
  ASSERT_TRUE(v->ElektroExternalToBeChanged(knoop));
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Object bewerken");
  // The undo above left a step to redo; announcing a new edit discards it, because it would no
  // longer fit the changed network.
  EXPECT_TRUE(v->RedoSessions.empty());
  v->ElektroExternalChanged();
  // Unlike a change of position, an electrical change makes the results invalid, so they are
  // dropped and the window returns to edit mode.
  EXPECT_EQ(v->ActiveResultaat, bGeen);
  EXPECT_EQ(v->NetwerkMode, nmEdit);
  EXPECT_FALSE(v->GeografieExternalToBeChanged(nullptr));
}

// One case of looping in: where the node lies from the point on the cable, and what length the two
// added parts should then have.
struct TInlusRij {
  double KnoopDX, KnoopDY;  // the node's place from the loop-in point
  double Deel;              // the length of each added part
};

TEST_F(Geografie, LoopingInGivesEachHalfAPartFromThePointToTheNode) {
  // The second row is a 3-4-5 triangle: the root of 300² + 400² is 500. In the third the node is
  // 0.4 away, yet the expected length is 0, while the drawn line still runs to the node's real
  // place.
  const TInlusRij rijen[] = {{0, 0, 0}, {300, 400, 500}, {0.4, 0, 0}};
  for (const TInlusRij& r : rijen) {
    SCOPED_TRACE(r.Deel);
    TKabel* kabel = Kabel();
    ASSERT_NE(kabel, nullptr);
    const double lengte = Lengte(*kabel);
    // Above 2, half the length rounded down is at least 1 and less than the whole, so the cut
    // falls inside the cable: 2.5 gives 1.
    ASSERT_GT(lengte, 2);
    const size_t delen = kabel->Kabeldelen.size();
    TKabeltype* eerste = kabel->Kabeldelen.front()->Kabeltype;
    const size_t kabels = LevendeKabels();
    TKnooppunt* knoop = CreateNode(v->Netwerk());
    v->Netwerk()->KnoopLijst.push_back(knoop);
    // The new node takes the nominal voltage of the cable's own end, so that it fits the cable it
    // is looped into.
    knoop->Unom = kabel->FirstKnoop->Unom;
    knoop->GX = 155000 + r.KnoopDX;
    knoop->GY = 463000 + r.KnoopDY;
    const double afstand = std::floor(lengte / 2);
    ASSERT_TRUE(v->GeoGrafischInlussen(kabel, 155000, 463000, afstand, knoop));
    // The original is deleted and two halves take its place, so the number of live cables rises by
    // one.
    EXPECT_EQ(LevendeKabels(), kabels + 1);
    EXPECT_FALSE(kabel->Selected);
    EXPECT_TRUE(v->Modified);
    ASSERT_EQ(v->UndoSessions.front()->LaatsteActie, "Splitsen");
    // a is the half that ends at the node and b the one that starts there. Deleted branches are
    // skipped, so the original cable can't be taken for either.
    TKabel *a = nullptr, *b = nullptr;
    for (TTak* t : v->Netwerk()->TakLijst) {
      if (GetBranchKindCode(t) != tkKabel || IsBranchDeleted(t)) continue;
      if (t->SecKnoop == knoop) a = static_cast<TKabel*>(t);
      if (t->FirstKnoop == knoop) b = static_cast<TKabel*>(t);
    }
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->FirstKnoop, kabel->FirstKnoop);
    EXPECT_EQ(b->SecKnoop, kabel->SecKnoop);
    // The added parts are the ones that touch the node: the last of a and the first of b. Both
    // store their line from the loop-in point to the node, although b itself runs the other way.
    const TKabeldeel* na = a->Kabeldelen.back();
    const TKabeldeel* voor = b->Kabeldelen.front();
    for (const TKabeldeel* d : {na, voor}) {
      EXPECT_DOUBLE_EQ(d->Lengte, r.Deel);
      ASSERT_EQ(d->GeoSerie.size(), 2u);
      EXPECT_DOUBLE_EQ(d->GeoSerie[0]->X, 155000);
      EXPECT_DOUBLE_EQ(d->GeoSerie[0]->Y, 463000);
      EXPECT_DOUBLE_EQ(d->GeoSerie[1]->X, knoop->GX);
      EXPECT_DOUBLE_EQ(d->GeoSerie[1]->Y, knoop->GY);
      EXPECT_NE(d->Kabeltype, eerste);  // a copy of its own
    }
    // The added part copies its neighbour's type by value: same name and Rf, but a separate
    // object, so changing one leaves the other as it is.
    EXPECT_EQ(voor->Kabeltype->Naam, b->Kabeldelen[1]->Kabeltype->Naam);
    EXPECT_DOUBLE_EQ(voor->Rf, b->Kabeldelen[1]->Rf);
    // Two parts are added, and a cable of one part is also cut in two: 1 + 2 + 1 = 4. For a cable
    // of several parts no extra one is expected, so 3 parts give 5.
    EXPECT_EQ(a->Kabeldelen.size() + b->Kabeldelen.size(), delen + 2 + (delen > 1 ? 0 : 1));
    // One undo takes the loop-in back whole.
    v->MEditUndo(0);
    // Besides testing undo, this puts the cable back for the next row, which searches for the
    // longest one again.
    EXPECT_EQ(LevendeKabels(), kabels);
    EXPECT_DOUBLE_EQ(Lengte(*kabel), lengte);
  }
}

TEST_F(Geografie, ACableThatCannotBeSplitThereIsLeftAloneWithTheReason) {
  TKabel* kabel = Kabel();
  ASSERT_NE(kabel, nullptr);
  TKnooppunt* knoop = CreateNode(v->Netwerk());
  v->Netwerk()->KnoopLijst.push_back(knoop);
  // The node is made to fit the cable, which leaves the distance as the reason for refusal.
  knoop->Unom = kabel->FirstKnoop->Unom;
  const size_t kabels = LevendeKabels();
  // NaN needs its own case because every ordered comparison with it is false, so a plain test for
  // too small or too large lets it through.
  for (double afstand : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    ui.AnswerMessage(mrCancel);
    EXPECT_FALSE(v->GeoGrafischInlussen(kabel, 0, 0, afstand, knoop));
    ASSERT_FALSE(ui.Asked.empty());
    EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtError);
  }
  EXPECT_EQ(LevendeKabels(), kabels);
  EXPECT_TRUE(v->UndoSessions.empty());
  EXPECT_FALSE(v->Modified);
  // Two answers were queued, one per attempt, so none left over means that both attempts did show
  // a message.
  EXPECT_EQ(ui.Pending(), 0u);
}

TEST_F(Geografie, KmlExportRefusedOverwriteStillWritesTheHtmlPage) {
  ProgramOptions->Dir_Temp = dir_.string();
  v->SetCaption("Net1");
  const fs::path kml = dir_ / "Net1.kml", html = dir_ / "Net1.html";
  // While a run lasts, neither the export nor a map edit touches the network.
  bool geweigerd = false;
  // Stands in for the calculation and tries the commands from inside it, which is the moment when
  // the window counts as busy.
  v->Rekenen.LF9 = [&](TNetwerk& n, const TSheet*, const TLF9Control&, const TCalculationOptions&, TStringList*,
                       TStringList*) {
    v->MGeografieGoogleEarth();
    // The results are kept in a flag and checked after the run. Both calls must refuse; the second
    // is tried once the first has.
    geweigerd = !v->GeografieExternalToBeChanged(n.KnoopLijst.front()) &&
                !v->GeoGrafischInlussen(Kabel(), 0, 0, 1, n.KnoopLijst.front());
    return true;
  };
  v->MLF9Berekening(true);
  EXPECT_TRUE(geweigerd);
  // The HTML page is the trace an export leaves, so its absence shows that the call during the run
  // wrote nothing.
  EXPECT_FALSE(fs::exists(html));
  EXPECT_TRUE(v->UndoSessions.empty());
  // Three bytes, so a size of 3 later means the old file was left alone and a larger one that it
  // was replaced.
  std::ofstream(kml) << "oud";
  ui.AnswerMessage(mrNo);
  v->MGeografieGoogleEarth();
  // One question for two output files: it concerns the existing KML file, and saying no to it does
  // not hold back the page.
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_NE(ui.Asked[0].Text.find("bestaat al."), std::string::npos);
  EXPECT_EQ(fs::file_size(kml), 3u);
  EXPECT_TRUE(fs::exists(html));
  ui.AnswerMessage(mrYes);
  v->MGeografieGoogleEarth();
  EXPECT_GT(fs::file_size(kml), 3u);
  // The options outlive this command, so the temporary directory is taken out again before the
  // test ends.
  ProgramOptions->Dir_Temp.clear();
  EXPECT_EQ(ui.Pending(), 0u);
}

}  // namespace
}  // namespace geografie_test
}  // namespace wexa
