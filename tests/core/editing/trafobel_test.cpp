/*
 * Splits a load behind a transformer into a real transformer, a low-voltage node and separate
 * elements, and checks the derived data, the kind and place of the elements, refusal and undo.
 * Each test fills in the power of the one TTrafoBel in the fixture and calls Run, which opens an
 * undo session before the split records into it. The outcome is read from r, from the network and
 * from the Deleted flag of the original presentation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "core/editing/splitsen.h"
#include "core/model/options.h"
#include "core/model/testnetwerk.h"

namespace wexa {
namespace trafobel_test {
namespace {

struct LoadBehindTransformer : model_testnet::TestNetwerk {
  TKnooppunt* n = Node();
  TTrafoBel* t = nullptr;
  TUndoList undo, redo;
  TTekenHaken hooks;
  std::vector<std::string> messages;
  TSplitTransformerLoadResult r;
  LoadBehindTransformer() {
    CreateProgramOptions();
    n->Unom = 10;
    t = static_cast<TTrafoBel*>(Element(ekTrafoBel, n));
    t->Naam = "TB 12";
    TTrafotype& type = *t->TrafoType;
    // A name outside the library, so the zero-sequence data have to be calculated from the ratings
    // below.
    type.Naam = "nergens in de bibliotheek";
    type.Snom = 0.4;
    type.Unom1 = 10;
    type.Unom2 = 0.4;
    type.Pk = 4.6;
    type.Uk = 4;
  }
  ~LoadBehindTransformer() {
    // This body runs before the base class is destroyed, so the lists are emptied while the
    // network still exists.
    ClearUndoList(undo);
    ClearUndoList(redo);
    FreeProgramOptions();
  }
  bool Run() {
    BeginUndoSession(undo, uaSplitsTrafoBel, "Splitsen", *net, t, nullptr);
    return SplitTransformerLoad(*t, *net, r, undo, messages, hooks);
  }
};

TEST(SplitTransformerLoad, ZeroSequenceDataComeFromTheRatingWithoutALibraryType) {
  LoadBehindTransformer f;
  f.t->Belasting.P = 0.2;
  ASSERT_TRUE(f.Run());
  const TTrafotype& tt = *f.r.Transformer->TrafoType;
  // Worked out from the rating: R0 = 4.6 / 1000 × (0.4 / 0.4)² = 0.0046 and Z0 = 4 / 100 × 0.4² /
  // 0.4 = 0.016. Ik2s agrees with 0.4 / (√3 × 0.4) / 0.04 = 14.43, to one decimal.
  EXPECT_DOUBLE_EQ(tt.R0, 0.0046);
  EXPECT_DOUBLE_EQ(tt.Z0, 0.016);
  EXPECT_DOUBLE_EQ(tt.Ik2s, 14.4);
  EXPECT_EQ(tt.Inul, 0);
  EXPECT_EQ(f.r.Knooppunt->Unom, 0.4);
  EXPECT_EQ(f.r.Transformer->FirstKnoop, f.n);
  ASSERT_EQ(f.r.Elements.size(), 1u);
  EXPECT_EQ(GetElementKindCode(f.r.Elements[0]), ekBelasting);
  EXPECT_TRUE(f.t->Presentaties[0]->Deleted);
}

TEST(SplitTransformerLoad, GenerationBecomesTheElementItStandsFor) {
  struct Case {
    double p, q;
    uint8_t kind;
  };
  // Without active power the sign of Q decides: negative gives a coil, positive a capacitor. With
  // active power the sign of P decides, as the last two cases show with the same Q.
  for (const Case& c : {Case{0, -50, ekSpoel}, Case{0, 30, ekCondensator}, Case{0.1, -0.02, ekSyngen},
                        Case{-0.1, -0.02, ekBelasting}}) {
    SCOPED_TRACE(testing::Message() << c.p << " " << c.q);
    LoadBehindTransformer f;
    f.t->Opwekking.P = c.p;
    f.t->Opwekking.Q = c.q;
    ASSERT_TRUE(f.Run());
    ASSERT_EQ(f.r.Elements.size(), 1u);
    EXPECT_EQ(GetElementKindCode(f.r.Elements[0]), c.kind);
    // The coil holds the amount without its sign, so -50 becomes 50.
    if (c.kind == ekSpoel) EXPECT_EQ(static_cast<TSpoel*>(f.r.Elements[0])->Q, 50);
  }
}

TEST(SplitTransformerLoad, ElementsArePlacedBeyondTheTransformerAlongItsLine) {
  // (along, sideways) beyond the segment's length, in the frame of the segment (y down).
  struct Case {
    int32_t x2, y2, along, sideways, x, y;
  };
  const TTekenHaken hooks = DrawingHooks();
  ASSERT_TRUE(hooks.PlaceAlongSegment);
  for (const Case& c : {Case{100, 0, 40, 0, 140, 0}, Case{100, 0, 60, 20, 160, 20}, Case{100, 0, 60, -20, 160, -20},
                        Case{0, 100, 60, 20, -20, 160}}) {
    int32_t x = 0, y = 0;
    // The larger of the two differences is the length only because these segments run along an
    // axis.
    const int32_t l = std::max(std::abs(c.x2), std::abs(c.y2));
    // The segment's length is added to along: 100 + 60 gives 160. Positive sideways is down for a
    // segment to the right and left for one going down, hence -20, 160.
    hooks.PlaceAlongSegment(0, 0, c.x2, c.y2, c.along, c.sideways, l, x, y);
    EXPECT_EQ(x, c.x) << c.x2 << " " << c.y2 << " " << c.sideways;
    EXPECT_EQ(y, c.y) << c.x2 << " " << c.y2 << " " << c.sideways;
  }
  LoadBehindTransformer f;
  f.hooks = hooks;
  // Load, generation and PV are all non-zero, so each yields an element of its own.
  f.t->Belasting.P = 0.2;
  f.t->Opwekking.P = 0.1;
  f.t->PV.Pnom = 0.05;
  ASSERT_TRUE(f.Run());
  ASSERT_EQ(f.r.Elements.size(), 3u);
  // Three different places, none on the new node itself.
  auto* np = static_cast<TKnooppuntPresentatie*>(f.r.Knooppunt->Presentaties[0]);
  std::set<std::pair<int32_t, int32_t>> places;
  for (TElement* e : f.r.Elements) {
    auto* ep = static_cast<TElementPresentatie*>(e->Presentaties[0]);
    EXPECT_EQ(ep->KnooppuntPresentatie, np);
    places.insert({ep->X, ep->Y});
  }
  EXPECT_EQ(places.size(), 3u);
}

TEST(SplitTransformerLoad, ATypeWithoutRatingIsRefusedWithAMessage) {
  // Zero and negative ratings are refused before anything is changed: one message, no new node or
  // branch, and the original still shown.
  for (double snom : {0.0, -1.0}) {
    LoadBehindTransformer f;
    f.t->TrafoType->Snom = snom;
    EXPECT_FALSE(f.Run());
    EXPECT_EQ(f.messages.size(), 1u);
    EXPECT_EQ(f.net->KnoopLijst.size(), 1u);
    EXPECT_TRUE(f.net->TakLijst.empty());
    EXPECT_FALSE(f.t->Presentaties[0]->Deleted);
  }
}

TEST(SplitTransformerLoad, UndoTakesTheNewObjectsOutAgain) {
  LoadBehindTransformer f;
  f.t->Belasting.P = 0.2;
  f.t->PV.Pnom = 0.05;
  ASSERT_TRUE(f.Run());
  // The undone session moves to f.redo and keeps the new objects alive, so f.r.Knooppunt can still
  // be used after the redo.
  UndoLastSession(f.undo, 0, *f.net, f.sheet, 0, f.redo);
  EXPECT_EQ(f.net->KnoopLijst.size(), 1u);
  EXPECT_TRUE(f.net->TakLijst.empty());
  EXPECT_TRUE(f.n->FirstTakken.empty());
  EXPECT_FALSE(f.t->Presentaties[0]->Deleted);
  RedoLastSession(f.redo, 0, *f.net, f.sheet, 0, f.undo);
  EXPECT_EQ(f.net->KnoopLijst.size(), 2u);
  // One element for the load and one for PV, back on the same node.
  EXPECT_EQ(f.r.Knooppunt->ElementLijst.size(), 2u);
}

}  // namespace
}  // namespace trafobel_test
}  // namespace wexa
