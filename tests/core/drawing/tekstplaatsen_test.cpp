// Where the drawing puts the texts of switches that share a node: a later switch's texts at
// their default place give way to those of the switches before it, the drawing and the hit
// test agree on that place, and a place the user chose stays.
#include "core/drawing/tekstplaatsen.h"

#include <gtest/gtest.h>

#include <string>

#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/tekennet.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstposities.h"
#include "core/editing/raaktest.h"
#include "core/model/options.h"

namespace wexa {
namespace tekstplaatsen_test {
namespace {

using drawing_testnet::TekenNetwerk;

void SetCorners(std::vector<THoekPunt*>& list, std::initializer_list<TPoint> points) {
  for (const TPoint& p : points) list.push_back(new THoekPunt{p.X, p.Y});
}

// A node at (0, 0) reached by a cable from above and left by one to the left, a switch at
// each end there (first the one of the cable from above): both switches' texts have their
// default place above and left of the node.
struct SwitchesAtOneNode : ::testing::Test {
  TekenNetwerk t;
  TSecundair *above{}, *left{};
  void SetUp() override {
    CreateProgramOptions();
    TKnooppunt* node = t.NodeAt(0, 0);
    TTak* down = t.Branch(tkKabel, t.NodeAt(0, -800), node);
    SetCorners(TekenNetwerk::BranchPresentation(down)->FirstHoeken, {{0, -800}});
    SetCorners(TekenNetwerk::BranchPresentation(down)->SecHoeken, {{0, 0}});
    TTak* away = t.Branch(tkKabel, node, t.NodeAt(-800, 0));
    SetCorners(TekenNetwerk::BranchPresentation(away)->FirstHoeken, {{0, 0}});
    SetCorners(TekenNetwerk::BranchPresentation(away)->SecHoeken, {{-800, 0}});
    above = Switch(down, 2, "SPP kabel 1");
    left = Switch(away, 1, "SPP kabel 2");
  }
  void TearDown() override { FreeProgramOptions(); }
  TSecundair* Switch(TTak* carrier, int8_t side, const std::string& name) {
    TSecundair* s = t.Secondary(skLastSchakelaar, carrier, side);
    s->ResultStrings.Add(name);
    s->ResultStrings.Add("I = 12 A");
    SetDefaultSecondaryTextOffsets(*s, *Presentation(s), true);
    return s;
  }
  static TSecundairPresentatie* Presentation(TSecundair* s) {
    return static_cast<TSecundairPresentatie*>(s->Presentaties[0]);
  }
  static TPoint Stored(TSecundair* s) { return {Presentation(s)->StringsX, Presentation(s)->StringsY}; }
  TPoint Place(TSecundair* s) const {
    TPoint place;
    EXPECT_TRUE(GetSecondaryTextPlace(*s, *Presentation(s), true, false, place,
                                      TSheetTextLayout::For(*t.net, t.sheet, true).get()));
    return place;
  }
  TRect BoxAt(TSecundair* s, const TPoint& place) const {
    TPoint pos;
    EXPECT_TRUE(GetSecondaryDrawPosition(*s, *Presentation(s), pos));
    TRect r{};
    EXPECT_TRUE(GetTextBlockBox(s->ResultStrings, Presentation(s)->TekstGrootte, false, pos.X, pos.Y, place.X,
                                place.Y, false, r));
    return r;
  }
  TRect Box(TSecundair* s) const { return BoxAt(s, Place(s)); }
};

bool Overlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TEST_F(SwitchesAtOneNode, TheLaterSwitchsTextsGiveWayAndAreFoundWhereDrawn) {
  // At their default places the two would overlap.
  ASSERT_TRUE(Overlap(BoxAt(above, Stored(above)), BoxAt(left, Stored(left))));
  EXPECT_EQ(Place(above), Stored(above));
  EXPECT_NE(Place(left), Stored(left));
  EXPECT_FALSE(Overlap(Box(above), Box(left)));
  // Drawn and found where they are placed.
  for (TSecundair* s : {above, left}) {
    TPoint pos;
    ASSERT_TRUE(GetSecondaryDrawPosition(*s, *Presentation(s), pos));
    const TRect box = Box(s);
    TPoint drawn;
    ASSERT_TRUE(t.DrawnAt(s->ResultStrings[0], true, drawn)) << s->ResultStrings[0];
    EXPECT_TRUE(drawn.X >= box.Left - 2 && drawn.X <= box.Right && drawn.Y >= box.Top - 2 && drawn.Y <= box.Bottom)
        << s->ResultStrings[0];
    const TPoint inside{(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2};
    const TSheetHit hit = FindObjectAtPoint(*t.net, t.sheet, inside.X, 1, inside.Y, true);
    EXPECT_EQ(hit.Object, s) << s->ResultStrings[0];
    EXPECT_EQ(hit.Part, 1) << s->ResultStrings[0];
  }
}

TEST_F(SwitchesAtOneNode, APlaceTheUserChoseStaysEvenOnAnotherText) {
  // The earlier switch's texts dragged onto the later one's default place: neither moves.
  TPoint pos;
  ASSERT_TRUE(GetSecondaryDrawPosition(*above, *Presentation(above), pos));
  TPoint leftPos;
  ASSERT_TRUE(GetSecondaryDrawPosition(*left, *Presentation(left), leftPos));
  const TPoint onIt{Stored(left).X + leftPos.X - pos.X, Stored(left).Y + leftPos.Y - pos.Y + 1};
  Presentation(above)->StringsX = onIt.X;
  Presentation(above)->StringsY = onIt.Y;
  EXPECT_EQ(Place(above), onIt);
  EXPECT_NE(Place(left), Stored(left));  // it still gives way to the texts now lying on its place
  // And the later one moved by hand keeps that place though it lies on the earlier one.
  Presentation(left)->StringsX = onIt.X + pos.X - leftPos.X;
  Presentation(left)->StringsY = onIt.Y + pos.Y - leftPos.Y;
  EXPECT_EQ(Place(left), Stored(left));
  EXPECT_TRUE(Overlap(Box(above), Box(left)));
}

}  // namespace
}  // namespace tekstplaatsen_test
}  // namespace wexa
