#include "core/editing/rechthoekselectie.h"

#include <gtest/gtest.h>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/tekennet.h"
#include "core/model/options.h"

namespace wexa {
namespace rechthoekselectie_test {
namespace {

using drawing_testnet::TekenNetwerk;

struct RectangleSelection : ::testing::Test {
  TekenNetwerk t;
  TKnooppunt *left{}, *right{};
  TTak* cable{};
  TElement* load{};
  TKader *rectangle{}, *ellipse{};
  TTekst* text{};
  void SetUp() override {
    CreateProgramOptions();
    left = t.NodeAt(0, 0);
    right = t.NodeAt(1000, 0);
    cable = t.Branch(tkKabel, left, right);
    auto* bp = TekenNetwerk::BranchPresentation(cable);
    bp->FirstHoeken.push_back(new THoekPunt{0, 0});
    bp->SecHoeken.push_back(new THoekPunt{1000, 0});
    load = t.ElementAt(ekBelasting, left, 0, 60);
    for (TKader** f : {&rectangle, &ellipse}) {
      *f = t.Frame();
      auto* fp = static_cast<TKaderPresentatie*>((*f)->Presentaties[0]);
      fp->Soort = f == &rectangle ? ksRechtHoek : ksEllips;
      SetFrameRectangle(*fp, 300, -300, 700, 300);  // around the middle of the cable
    }
    text = t.Text();  // no lines
  }
  void TearDown() override { FreeProgramOptions(); }
  void Deselect() {
    for (TKardonObject* o : std::initializer_list<TKardonObject*>{left, right, cable, load, rectangle, ellipse, text})
      o->Selected = false;
  }
};

TEST_F(RectangleSelection, DirectionChoosesInsideOrCrossing) {
  // Left to right over the middle of the cable: nothing lies wholly inside.
  EXPECT_FALSE(SelectInRectangle(*t.net, t.sheet, 400, -50, 600, 50));
  EXPECT_FALSE(cable->Selected);
  // Right to left over the same area: the cable crosses it; the ellipse's bounds overlap it,
  // the rectangle frame's sides do not.
  EXPECT_TRUE(SelectInRectangle(*t.net, t.sheet, 600, -50, 400, 50));
  EXPECT_TRUE(cable->Selected);
  EXPECT_TRUE(ellipse->Selected);
  EXPECT_FALSE(rectangle->Selected);
  EXPECT_FALSE(left->Selected);
  EXPECT_FALSE(text->Selected);
  // Once everything there is selected the answer is false.
  EXPECT_FALSE(SelectInRectangle(*t.net, t.sheet, 600, -50, 400, 50));
  Deselect();
  // Inside: the whole cable path, the frames and the left node with its load.
  EXPECT_TRUE(SelectInRectangle(*t.net, t.sheet, -100, -400, 1100, 400));
  for (TKardonObject* o : std::initializer_list<TKardonObject*>{left, right, cable, load, rectangle, ellipse})
    EXPECT_TRUE(o->Selected);
  EXPECT_FALSE(text->Selected);  // a text without lines never is
  Deselect();
  // A drag straight up or down crosses.
  EXPECT_TRUE(SelectInRectangle(*t.net, t.sheet, 500, -10, 500, 10));
  EXPECT_TRUE(cable->Selected);
}

TEST_F(RectangleSelection, ElementsOfASelectedNodeAreStillTested) {
  left->Selected = true;
  EXPECT_TRUE(SelectInRectangle(*t.net, t.sheet, 20, 50, -20, 70));  // crosses the load's line
  EXPECT_TRUE(load->Selected);
  EXPECT_TRUE(left->Selected);
}

TEST_F(RectangleSelection, ABranchWithoutSegmentsIsNeverInside) {
  auto* bp = TekenNetwerk::BranchPresentation(cable);
  FreeCornerPoints(bp->FirstHoeken);
  FreeCornerPoints(bp->SecHoeken);
  right->Presentaties[0]->Sheet = t.AddSheet();  // ends on different sheets: no middle segment
  EXPECT_TRUE(SelectInRectangle(*t.net, t.sheet, -100, -400, 1100, 400));
  EXPECT_FALSE(cable->Selected);
  EXPECT_FALSE(right->Selected);  // not visible on this sheet
  EXPECT_TRUE(left->Selected);
}

}  // namespace
}  // namespace rechthoekselectie_test
}  // namespace wexa
