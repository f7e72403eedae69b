// Blocks that cannot stand where they read as their own: a node's block walled in by a text the
// user put over it goes out to the nearest free place, however far, and is tied to its node by a
// leader that the hit test finds as the block; once its node moves clear it comes back beside
// it, and while no place beside it serves, a move of its node keeps it near where it stood.
#include "core/drawing/tekstleiders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/drawing/eigenblok.h"
#include "core/drawing/goldenblad.h"
#include "core/drawing/tekennet.h"
#include "core/drawing/tekstindeling.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/editing/raaktest.h"
#include "core/model/annotaties.h"
#include "core/model/options.h"

namespace wexa {
namespace tekstleiders_test {
namespace {

using drawing_testnet::TekenNetwerk;

bool Overlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

std::string Tekst(const TRect& r) {
  return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + ")-(" + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom) + ")";
}

// Node K1 at (0, 0) under a text the user put there in a small type (not drawn at 100 %), 1,560
// units wide and 1,500 high: every place within 60 text sizes of K1 lies on it. Beyond it, above
// and to the right, nodes K2 and K3.
struct Ommuurd : ::testing::Test {
  TekenNetwerk t;
  TKnooppunt* k1{};
  TRect muurVak{};
  void SetUp() override {
    CreateProgramOptions();
    k1 = t.NodeAt(0, 0);
    k1->Naam = "K1";
    TKnooppunt* k2 = t.NodeAt(0, -900);
    k2->Naam = "K2";
    TKnooppunt* k3 = t.NodeAt(900, 0);
    k3->Naam = "K3";
    Muur(600, 500, -780, -750);
    drawing_testnet::PlaceUnplacedTexts(*t.net);
    drawing_testnet::FillDrawingAttributes(*t.net, false);
    const auto layout = TSheetTextLayout::Make(*t.net, t.sheet, false);
    for (const TRect& r : layout->Obstacles)
      if (r.Right - r.Left > 1000) muurVak = r;
    ASSERT_GT(muurVak.Right - muurVak.Left, 1500);
  }
  void TearDown() override { FreeProgramOptions(); }
  // A text the user put over the sheet in a small type, so many lines of so many characters,
  // at the point.
  TTekstPresentatie* Muur(size_t tekens, int32_t regels, int32_t x, int32_t y) {
    TTekst* muur = t.Text();
    muur->Presentaties[0]->TekstGrootte = 2;
    const std::string regel(tekens, 'W');
    for (int32_t i = 0; i < regels; ++i) {
      muur->Tekst.Add(regel);
      muur->Strings.Add(regel);
    }
    auto* p = static_cast<TTekstPresentatie*>(muur->Presentaties[0]);
    p->X = x;
    p->Y = y;
    return p;
  }
  TKnooppuntPresentatie* P1() const { return TekenNetwerk::NodePresentation(k1); }
};

// K1's block goes out past the text, on no other block, tied to K1 by a leader from its edge to
// K1's symbol; a click on the leader, or on the block, finds K1's texts.
TEST_F(Ommuurd, ABlockWithNoRoomNearItsNodeGoesToTheNearestFreePlaceAndIsTiedThere) {
  const auto layout = TSheetTextLayout::For(*t.net, t.sheet, false);
  const TSheetTextLayout::TEntry* e = layout->Find(P1());
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->Laid & 1u, 0u);
  const TRect& r = e->Box[0];
  EXPECT_FALSE(Overlap(r, muurVak)) << "K1's block " << Tekst(r) << " stays on the text";
  for (const auto& [p, f] : layout->Entries)
    for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b)
      if (p != P1() && (f.WithBox & (1u << b)) != 0) EXPECT_FALSE(Overlap(r, f.Box[b])) << Tekst(r);
  bool eigen = true;
  for (const eigenblok::TBlok& b : eigenblok::Lees(*t.net, t.sheet, *layout))
    if (b.P == P1()) eigen = b.Eigen;
  ASSERT_FALSE(eigen) << "K1's block " << Tekst(r) << " reads as its own";
  ASSERT_NE(e->Tied & 1u, 0u) << "K1's block " << Tekst(r) << " is not tied";
  const TSheetTextLayout::TEntry::TLeader& l = e->Leader[0];
  TRect symbool;
  GetNodeSymbolRect(*P1(), symbool);
  EXPECT_TRUE(l.To.X >= symbool.Left && l.To.X <= symbool.Right && l.To.Y >= symbool.Top && l.To.Y <= symbool.Bottom)
      << "the leader ends at " << l.To.X << "," << l.To.Y;
  EXPECT_TRUE(l.From.X >= r.Left && l.From.X <= r.Right && l.From.Y >= r.Top && l.From.Y <= r.Bottom);
  // Halfway along the leader's last piece, over the text K1 lies under, and on the block.
  const TPoint& a = l.Bend == l.From ? l.From : l.Bend;
  for (const TPoint& punt :
       {TPoint{(a.X + l.To.X) / 2, (a.Y + l.To.Y) / 2}, TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}}) {
    const TSheetHit hit = FindObjectAtPoint(*t.net, t.sheet, punt.X, 1.0f, punt.Y, false);
    EXPECT_EQ(hit.Object, k1) << "at " << punt.X << "," << punt.Y;
    EXPECT_EQ(hit.Part, 3) << "at " << punt.X << "," << punt.Y;
  }
}

// K1 dragged out from under the text, the layout after the edit taking what it kept of the one
// before: K1's block comes back beside K1, reading as its own, no longer tied.
TEST_F(Ommuurd, ATiedBlockComesBackBesideItsNodeOnceTheNodeIsMovedClear) {
  const auto far = TSheetTextLayout::For(*t.net, t.sheet, false);
  ASSERT_NE(far->Find(P1())->Tied & 1u, 0u);
  P1()->X = -1300;
  P1()->Y = 300;
  const auto near = TSheetTextLayout::For(*t.net, t.sheet, false);
  const TSheetTextLayout::TEntry* e = near->Find(P1());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Tied & 1u, 0u) << "K1's block " << Tekst(e->Box[0]) << " is still tied";
  TRect symbool;
  GetNodeSymbolRect(*P1(), symbool);
  const double dx = std::max({0, symbool.Left - e->Box[0].Right, e->Box[0].Left - symbool.Right});
  const double dy = std::max({0, symbool.Top - e->Box[0].Bottom, e->Box[0].Top - symbool.Bottom});
  EXPECT_LE(std::hypot(dx, dy), 100) << "K1's block " << Tekst(e->Box[0]) << " stays away from K1";
}

// A second text the user put over the sheet above the first sends K1's block out below, where K4
// stands; that text moved away, and K1 a grid step, K1's block, tied still, keeps to the nearest
// free place from where it stood, not to the one nearest K1 above, and every other block stays.
TEST_F(Ommuurd, ATiedBlockWhoseNodeMovedStaysNearWhereItStoodWhereNoPlaceNearItsNodeServes) {
  TTekstPresentatie* bp = Muur(1200, 250, -1560, -1500);
  t.NodeAt(0, 900)->Naam = "K4";
  const auto voor = TSheetTextLayout::For(*t.net, t.sheet, false);
  const TSheetTextLayout::TEntry* e = voor->Find(P1());
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->Tied & 1u, 0u);
  const TRect was = e->Box[0];
  bp->X = 20000;
  P1()->X += DrawingGridStep;
  const auto na = TSheetTextLayout::For(*t.net, t.sheet, false);
  for (const auto& [q, f] : na->Entries) {
    const TRect& r = f.Box[0];
    if (q != P1()) {
      if (const TSheetTextLayout::TEntry* v = voor->Find(q); v != nullptr && (v->WithBox & 1u) != 0)
        EXPECT_TRUE(r == v->Box[0]) << Tekst(v->Box[0]) << " to " << Tekst(r);
      continue;
    }
    EXPECT_NE(f.Tied & 1u, 0u) << "K1's block " << Tekst(r) << " is not tied";
    const int32_t d = std::max(std::abs(r.Left - was.Left), std::abs(r.Top - was.Top));
    EXPECT_LE(d, 2 * DrawingGridStep) << "K1's block " << Tekst(was) << " to " << Tekst(r);
  }
}

// A text the user puts over K2's block, where it stood: the layout after the edit moves that
// block to the nearest place beside K2 that lies on nothing, reading as K2's, and leaves every
// other block where it was.
TEST(EenNieuweTekst, MovesTheBlockItLandsOnToTheNearestFreePlaceAndNoOther) {
  CreateProgramOptions();
  {
    TekenNetwerk t;
    for (int32_t i = 0; i < 3; ++i) t.NodeAt(400 * i, 0)->Naam = "Knoop " + std::to_string(i + 1);
    drawing_testnet::PlaceUnplacedTexts(*t.net);
    drawing_testnet::FillDrawingAttributes(*t.net, false);
    TKnooppuntPresentatie* p = TekenNetwerk::NodePresentation(t.net->KnoopLijst.at(1));
    const auto voor = TSheetTextLayout::For(*t.net, t.sheet, false);
    const TRect was = voor->Find(p)->Box[0];
    TTekst* tekst = t.Text();
    tekst->Strings.Add("Nieuw");
    auto* tp = static_cast<TTekstPresentatie*>(tekst->Presentaties[0]);
    tp->X = was.Left;
    tp->Y = was.Top;
    const auto na = TSheetTextLayout::For(*t.net, t.sheet, false);
    TRect nieuw{};
    for (const TRect& r : na->Obstacles)
      if (r.Left == was.Left && r.Top == was.Top) nieuw = r;
    ASSERT_TRUE(Overlap(nieuw, was));
    for (const auto& [q, e] : na->Entries) {
      const TRect& r = e.Box[0];
      if (q != p) {
        EXPECT_TRUE(r == voor->Find(q)->Box[0]) << Tekst(r);
        continue;
      }
      EXPECT_FALSE(Overlap(r, nieuw)) << Tekst(r);
      EXPECT_EQ(e.Tied, 0);
      // No further than past the new text's nearer edge, and a pitch.
      const int32_t d = std::max(std::abs(r.Left - was.Left), std::abs(r.Top - was.Top));
      EXPECT_LE(d, std::min(nieuw.Bottom - was.Top, was.Bottom - nieuw.Top) + 15) << Tekst(was) << " to " << Tekst(r);
    }
  }
  FreeProgramOptions();
}

}  // namespace
}  // namespace tekstleiders_test
}  // namespace wexa
