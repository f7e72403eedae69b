#include <gtest/gtest.h>

#include "core/editing/splitsen.h"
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
    n->Unom = 10;
    t = static_cast<TTrafoBel*>(Element(ekTrafoBel, n));
    t->Naam = "TB 12";
    TTrafotype& type = *t->TrafoType;
    type.Naam = "nergens in de bibliotheek";
    type.Snom = 0.4;
    type.Unom1 = 10;
    type.Unom2 = 0.4;
    type.Pk = 4.6;
    type.Uk = 4;
  }
  ~LoadBehindTransformer() {
    ClearUndoList(undo);
    ClearUndoList(redo);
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
  for (const Case& c : {Case{0, -50, ekSpoel}, Case{0, 30, ekCondensator}, Case{0.1, -0.02, ekSyngen},
                        Case{-0.1, -0.02, ekBelasting}}) {
    SCOPED_TRACE(testing::Message() << c.p << " " << c.q);
    LoadBehindTransformer f;
    f.t->Opwekking.P = c.p;
    f.t->Opwekking.Q = c.q;
    ASSERT_TRUE(f.Run());
    ASSERT_EQ(f.r.Elements.size(), 1u);
    EXPECT_EQ(GetElementKindCode(f.r.Elements[0]), c.kind);
    if (c.kind == ekSpoel) EXPECT_EQ(static_cast<TSpoel*>(f.r.Elements[0])->Q, 50);
  }
}

TEST(SplitTransformerLoad, ATypeWithoutRatingIsRefusedWithAMessage) {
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
  UndoLastSession(f.undo, 0, *f.net, f.sheet, 0, f.redo);
  EXPECT_EQ(f.net->KnoopLijst.size(), 1u);
  EXPECT_TRUE(f.net->TakLijst.empty());
  EXPECT_TRUE(f.n->FirstTakken.empty());
  EXPECT_FALSE(f.t->Presentaties[0]->Deleted);
  RedoLastSession(f.redo, 0, *f.net, f.sheet, 0, f.undo);
  EXPECT_EQ(f.net->KnoopLijst.size(), 2u);
  EXPECT_EQ(f.r.Knooppunt->ElementLijst.size(), 2u);
}

}  // namespace
}  // namespace trafobel_test
}  // namespace wexa
