// Blocks that cannot stand where they read as their own: a node's block walled in by a text the
// user put over it stands away from its node, at the nearest free place however far, untied and
// opening with its node's name, and the hit test finds it there; once its node moves clear it
// comes back beside it, and while no place beside it serves, a move of its node keeps it near
// where it stood. A block beside its own symbol reads as its own whatever line runs past it; one
// that cannot read as its own near its object is tied to it by a short leader, drawn told from
// the drawing's lines, at the place whose leader is shortest with what it crosses counted in.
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
#include "platform/recordingcanvas.h"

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

// K1's block goes out past the text to the nearest free place, on no other block, untied, and
// opens with K1's name (which its edit text does already, so it is written as it is); a click on
// the block finds K1's texts.
TEST_F(Ommuurd, ABlockWithNoRoomNearItsNodeStandsAwayAtTheNearestFreePlaceOpeningWithItsName) {
  const auto layout = TSheetTextLayout::For(*t.net, t.sheet, false);
  const TSheetTextLayout::TEntry* e = layout->Find(P1());
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->Laid & 1u, 0u);
  const TRect& r = e->Box[0];
  EXPECT_FALSE(Overlap(r, muurVak)) << "K1's block " << Tekst(r) << " stays on the text";
  for (const auto& [p, f] : layout->Entries)
    for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b)
      if (p != P1() && (f.WithBox & (1u << b)) != 0) EXPECT_FALSE(Overlap(r, f.Box[b])) << Tekst(r);
  EXPECT_NE(e->Away & 1u, 0u) << "K1's block " << Tekst(r) << " is not away";
  EXPECT_EQ(e->Tied & 1u, 0u) << "K1's block " << Tekst(r) << " is tied";
  EXPECT_EQ(layout->BlocksAway(), 1);
  TStringList named;
  const TStringList& lines = GetLaidOutLines(e, 0, k1->EditUpStrings, *k1, named);
  ASSERT_GT(lines.Count(), 0);
  EXPECT_EQ(lines[0], "K1");
  EXPECT_EQ(lines.Count(), k1->EditUpStrings.Count()) << "K1's name is written twice";
  // Nearest: the wall reaches 780 units left and 750 up of K1, and 780 right and 750 down of its
  // corner; the block stands just past its nearest edge.
  TRect symbool;
  GetNodeSymbolRect(*P1(), symbool);
  const double gat = std::max({0, muurVak.Left - r.Right, r.Left - muurVak.Right, muurVak.Top - r.Bottom,
                               r.Top - muurVak.Bottom});
  EXPECT_LE(gat, 3 * 8) << "K1's block " << Tekst(r) << " stands further from the wall than it need";
  const TPoint midden{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  const TSheetHit hit = FindObjectAtPoint(*t.net, t.sheet, midden.X, 1.0f, midden.Y, false);
  EXPECT_EQ(hit.Object, k1);
  EXPECT_EQ(hit.Part, 3);
}

// K1 dragged out from under the text, the layout after the edit taking what it kept of the one
// before: K1's block comes back beside K1, reading as its own, no longer away.
TEST_F(Ommuurd, ABlockAwayComesBackBesideItsNodeOnceTheNodeIsMovedClear) {
  const auto far = TSheetTextLayout::For(*t.net, t.sheet, false);
  ASSERT_NE(far->Find(P1())->Away & 1u, 0u);
  P1()->X = -1300;
  P1()->Y = 300;
  const auto near = TSheetTextLayout::For(*t.net, t.sheet, false);
  const TSheetTextLayout::TEntry* e = near->Find(P1());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Away & 1u, 0u) << "K1's block " << Tekst(e->Box[0]) << " is still away";
  EXPECT_EQ(e->Tied & 1u, 0u) << "K1's block " << Tekst(e->Box[0]) << " is tied";
  TRect symbool;
  GetNodeSymbolRect(*P1(), symbool);
  const double dx = std::max({0, symbool.Left - e->Box[0].Right, e->Box[0].Left - symbool.Right});
  const double dy = std::max({0, symbool.Top - e->Box[0].Bottom, e->Box[0].Top - symbool.Bottom});
  EXPECT_LE(std::hypot(dx, dy), 100) << "K1's block " << Tekst(e->Box[0]) << " stays away from K1";
}

// A second text the user put over the sheet above the first sends K1's block out below, where K4
// stands; that text moved away, and K1 a grid step, K1's block, away still, keeps to the nearest
// free place from where it stood, not to the one nearest K1 above, and every other block stays.
TEST_F(Ommuurd, ABlockAwayWhoseNodeMovedStaysNearWhereItStoodWhereNoPlaceNearItsNodeServes) {
  TTekstPresentatie* bp = Muur(1200, 250, -1560, -1500);
  t.NodeAt(0, 900)->Naam = "K4";
  const auto voor = TSheetTextLayout::For(*t.net, t.sheet, false);
  const TSheetTextLayout::TEntry* e = voor->Find(P1());
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->Away & 1u, 0u);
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
    EXPECT_NE(f.Away & 1u, 0u) << "K1's block " << Tekst(r) << " is not away";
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

// A leader is told from the drawing's lines at a glance: dashed, in its text's colour half way to
// the paper (a mid grey in black print), with a dot at its object's end; and a block away from
// its object is written opening with the object's name, once.
TEST(Leiders, ALeaderIsDrawnLightDashedWithADotWhereItMeetsItsObject) {
  CreateProgramOptions();
  TSheetTextLayout::TEntry e;
  e.Tied = 1;
  e.Leader[0] = {{0, 0}, {0, 0}, {100, 50}};
  const struct {
    uint8_t Mode;
    TColor Tekst, Blad, Leider;
  } gevallen[] = {{0, 0x000000, 0xFFFFFF, 0x808080},
                  {2, 0x0000FF, 0xFFFFFF, 0x8080FF},
                  {0, 0xFFFFFF, 0x000000, 0x808080},
                  {1, 0x0000FF, 0x00FF00, 0x808080}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(int(g.Mode));
    TRecordingCanvas canvas;
    TDrawContext dc{canvas, {-1000, -1000, 1000, 1000}, g.Mode, 1.0, 0, 0, g.Blad};
    DrawTextLeaders(dc, e, g.Tekst);
    double getekend = 0;
    int32_t stukken = 0;
    bool stip = false;
    for (const TCanvasCall& c : canvas.Calls) {
      if (c.Op == TCanvasOp::LineTo) {
        EXPECT_EQ(c.Pen.Color, g.Leider);
        EXPECT_EQ(c.Pen.Width, 1);
        getekend += std::hypot(double(c.Points.back().X - c.Points.front().X),
                               double(c.Points.back().Y - c.Points.front().Y));
        ++stukken;
      }
      if (c.Op == TCanvasOp::Ellipse) {
        const TPixelPoint& a = c.Points.front();
        const TPixelPoint& z = c.Points.back();
        stip = std::abs((a.X + z.X) / 2 - 100) <= 1 && std::abs((a.Y + z.Y) / 2 - 50) <= 1 &&
               c.Brush.Style == bsSolid && c.Brush.Color == g.Leider;
      }
    }
    EXPECT_GT(stukken, 3) << "the leader is not dashed";
    EXPECT_LT(getekend, 0.8 * std::hypot(100.0, 50.0)) << "the leader is not dashed";
    EXPECT_GT(getekend, 0.3 * std::hypot(100.0, 50.0));
    EXPECT_TRUE(stip) << "no dot at the object";
  }
  TekenNetwerk t;
  TKnooppunt* k = t.NodeAt(0, 0);
  k->Naam = "K1";
  k->StoringStrings.Add("Ik: 3 kA");
  TSheetTextLayout::TEntry weg;
  weg.Away = 0b10;
  TStringList named;
  const TStringList& regels = GetLaidOutLines(&weg, 1, k->StoringStrings, *k, named);
  ASSERT_EQ(regels.Count(), 2);
  EXPECT_EQ(regels[0], "K1");
  EXPECT_EQ(regels[1], "Ik: 3 kA");
  EXPECT_EQ(&GetLaidOutLines(&weg, 0, k->StoringStrings, *k, named), &k->StoringStrings);
  k->Naam.clear();
  EXPECT_EQ(GetLaidOutLines(&weg, 1, k->StoringStrings, *k, named)[0], GetAwayBlockName(*k));
  EXPECT_FALSE(GetAwayBlockName(*k).empty());
  FreeProgramOptions();
}

// A house connection's block beside its own symbol, with cables running past it so close that
// wherever it stands one runs through it or nearer than its symbol: it reads as its own (within
// ten text sizes of its own symbol and nearer it than any other object's symbol) and is not tied,
// nor sent away.
TEST(Leiders, ABlockBesideItsOwnSymbolWithACableRunningPastIsNotTied) {
  CreateProgramOptions();
  {
    TekenNetwerk t;
    TKnooppunt* k = t.NodeAt(0, 0);
    k->Naam = "K";
    TElement* huis = t.ElementAt(ekAansluiting, k, 150, 0);
    huis->Naam = "Huis";
    drawing_testnet::PlaceUnplacedTexts(*t.net);
    drawing_testnet::FillDrawingAttributes(*t.net, false);
    TRect symbool;
    GetElementSymbolRect(*huis, *TekenNetwerk::ElementPresentation(huis), symbool);
    // Cables 10 units apart across where the house's texts may stand, their nodes far off; and a
    // text the user put over its symbol and its line, a little larger, so that no block touches
    // either.
    std::vector<int32_t> kabels;
    for (int32_t y = -205; y <= 205; y += 10) {
      TTak* kabel = t.RoutedBranch(tkKabel, t.NodeAt(-1500, y), t.NodeAt(1500, y));
      TekenNetwerk::BranchPresentation(kabel)->GeenTekst = true;
      TekenNetwerk::NodePresentation(t.net->KnoopLijst.back())->GeenTekst = true;
      TekenNetwerk::NodePresentation(t.net->KnoopLijst.at(t.net->KnoopLijst.size() - 2))->GeenTekst = true;
      kabels.push_back(y);
    }
    TTekst* over = t.Text();
    over->Presentaties[0]->TekstGrootte = 2;
    const int32_t van = 20, breed = symbool.Right + 4 - van, hoog = symbool.Bottom - symbool.Top + 8;
    for (int32_t i = 0; i * 3 < hoog; ++i) {
      over->Tekst.Add(std::string(size_t(breed / 2), 'W'));
      over->Strings.Add(std::string(size_t(breed / 2), 'W'));
    }
    static_cast<TTekstPresentatie*>(over->Presentaties[0])->X = van;
    static_cast<TTekstPresentatie*>(over->Presentaties[0])->Y = symbool.Top - 4;
    drawing_testnet::FillDrawingAttributes(*t.net, false);
    const auto layout = TSheetTextLayout::For(*t.net, t.sheet, false);
    const TSheetTextLayout::TEntry* e = layout->Find(TekenNetwerk::ElementPresentation(huis));
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->WithBox & e->Laid & 2u, 0u);
    const TRect& r = e->Box[1];
    const double dx = std::max({0, symbool.Left - r.Right, r.Left - symbool.Right});
    const double dy = std::max({0, symbool.Top - r.Bottom, r.Top - symbool.Bottom});
    const double eigen = std::hypot(dx, dy);
    EXPECT_GT(eigen, 0) << Tekst(r) << " touches its symbol " << Tekst(symbool);
    EXPECT_LE(eigen, 10.0 * TekenNetwerk::ElementPresentation(huis)->TekstGrootte) << Tekst(r);
    EXPECT_TRUE(std::any_of(kabels.begin(), kabels.end(), [&](int32_t y) { return y > r.Top && y < r.Bottom; }))
        << "no cable runs through " << Tekst(r);
    EXPECT_EQ(e->Tied & 2u, 0u) << Tekst(r) << " is tied";
    EXPECT_EQ(e->Away & 2u, 0u) << Tekst(r) << " is away";
  }
  FreeProgramOptions();
}

// Node K walled in by texts the user put round it in a small type. Two ways lead out, up and to
// the right, too narrow for its block, each to a pocket a little larger than the block; just past
// each pocket stands a node drawn without texts, so that a block in the pocket reads as that
// node's. K's block reads as its own nowhere, the walls reach further than a leader does, and so
// it stands in a pocket, tied by a straight leader along the way. Which pocket is told by the
// leaders' lengths and what crosses each way: a line (l) or a block (b, a text over the way).
struct Gangen {
  struct TWeg {
    int32_t Lang;          // how far the pocket lies from K's node (its edge near K)
    const char* Dwars;     // what crosses the way, from K out
  };
  static constexpr int32_t Z = 180, C = 4;  // the walls' reach each way from K; half the ways' width
  TekenNetwerk t;
  TKnooppunt* k = t.NodeAt(0, 0);
  TRect boven{}, rechts{};  // the pockets
  Gangen(const TWeg& op, const TWeg& naar) {
    k->Naam = "K";
    const int32_t u = op.Lang, r = naar.Lang;
    boven = {-9, -u - 23, 9, -u};
    rechts = {r, -12, r + 19, 12};
    Vak(-Z, -Z, Z, boven.Top);
    Vak(-Z, boven.Top, boven.Left, -u);
    Vak(boven.Right, boven.Top, Z, -u);
    Vak(-Z, -u, -C, Z);
    Vak(C, -u, r, -C);
    Vak(r, -u, Z, rechts.Top);
    Vak(rechts.Right, rechts.Top, Z, rechts.Bottom);
    Vak(-C, C, r, Z);
    Vak(r, rechts.Bottom, Z, Z);
    Stil(0, boven.Top - 11);
    Stil(rechts.Right + 11, 0);
    for (const bool omhoog : {true, false}) {
      const char* dwars = omhoog ? op.Dwars : naar.Dwars;
      for (int32_t i = 0; dwars[i] != 0; ++i) {
        const int32_t d = 30 + 30 * i;
        if (dwars[i] == 'l') {
          TTak* kabel = omhoog ? t.RoutedBranch(tkKabel, Stil(-300, -d), Stil(500, -d))
                               : t.RoutedBranch(tkKabel, Stil(d, -300), Stil(d, 500));
          TekenNetwerk::BranchPresentation(kabel)->GeenTekst = true;
        } else if (omhoog) {
          Muur(-C - 1, -d, 3, 1);
        } else {
          Muur(d, -C - 1, 1, 3);
        }
      }
    }
    drawing_testnet::PlaceUnplacedTexts(*t.net);
    drawing_testnet::FillDrawingAttributes(*t.net, false);
  }
  // A node with no texts.
  TKnooppunt* Stil(int32_t x, int32_t y) {
    TKnooppunt* n = t.NodeAt(x, y);
    TekenNetwerk::NodePresentation(n)->GeenTekst = true;
    return n;
  }
  // A text of so many characters and lines in the small type at the point: its box is 3 units
  // a character across and one more, and 3 a line down.
  void Muur(int32_t x, int32_t y, int32_t tekens, int32_t regels) {
    TTekst* muur = t.Text();
    muur->Presentaties[0]->TekstGrootte = 2;
    for (int32_t i = 0; i < regels; ++i) {
      muur->Tekst.Add(std::string(size_t(tekens), 'W'));
      muur->Strings.Add(std::string(size_t(tekens), 'W'));
    }
    static_cast<TTekstPresentatie*>(muur->Presentaties[0])->X = x;
    static_cast<TTekstPresentatie*>(muur->Presentaties[0])->Y = y;
  }
  // Texts that fill the rectangle exactly, one from each corner.
  void Vak(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int32_t tekens = std::max(1, int32_t(std::ceil(((x2 - x1) / 2.0 - 1) / 3)));
    const int32_t regels = std::max(1, int32_t(std::ceil((y2 - y1) / 6.0)));
    for (const int32_t x : {x1, x2 - 3 * tekens - 1})
      for (const int32_t y : {y1, y2 - 3 * regels}) Muur(x, y, tekens, regels);
  }
};

// A tied place is worth its leader's length and, for what the leader crosses, so many text sizes
// more: 4 for a line, 8 for a block. A leader somewhat longer that crosses less serves better.
TEST(Leiders, ALeaderThatCrossesLessBeatsAShorterOneThatCrossesMore) {
  CreateProgramOptions();
  const struct {
    const char* Wat;
    Gangen::TWeg Op, Naar;
    bool Boven;  // K's block in the pocket up
  } gevallen[] = {
      {"nothing across either way: the shorter leader", {116, ""}, {126, ""}, true},
      {"a line across the shorter way: the longer leader, which crosses nothing", {116, "l"}, {126, ""}, false},
      {"two blocks across the shorter way: the longer leader, across a block and a line", {137, "bl"}, {126, "bb"},
       true},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.Wat);
    Gangen gangen(g.Op, g.Naar);
    const auto layout = TSheetTextLayout::For(*gangen.t.net, gangen.t.sheet, false);
    const TSheetTextLayout::TEntry* e = layout->Find(TekenNetwerk::NodePresentation(gangen.k));
    ASSERT_NE(e, nullptr);
    const TRect& r = e->Box[0];
    EXPECT_NE(e->Tied & 1u, 0u) << Tekst(r) << " is not tied";
    const TRect& zak = g.Boven ? gangen.boven : gangen.rechts;
    EXPECT_TRUE(r.Left >= zak.Left && r.Right <= zak.Right && r.Top >= zak.Top && r.Bottom <= zak.Bottom)
        << Tekst(r) << " stands outside the pocket " << Tekst(zak);
    const TSheetTextLayout::TEntry::TLeader& l = e->Leader[0];
    EXPECT_TRUE(l.From == l.Bend && (g.Boven ? l.To.X == l.From.X : l.To.Y == l.From.Y))
        << "the leader does not run straight along the way";
  }
  FreeProgramOptions();
}

}  // namespace
}  // namespace tekstleiders_test
}  // namespace wexa
