// The pieces of the load-flow results that stand on their own: the spread bounds, the supply
// limits, the vector groups the transformer model refuses, and the colouring and counting of
// results against the options' limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/calc/lfresultaten.h"
#include "core/calc/lfvelden.h"
#include "core/calc/loadflow.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "kortsluittestnet.h"
#include "lftestnet.h"
#include "netbelastingtestnet.h"
#include "platform/stringlist.h"
#include "rekenomgeving.h"
#include "testpaths.h"

namespace wexa {
namespace {

using lf_test::TLFNet;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TBoundCase {
  TComplex X, sum, upper, lower;
};
class SpreadBounds : public testing::TestWithParam<TBoundCase> {};

TEST_P(SpreadBounds, UpperIsTheFarEndAndLowerTheNearestPoint) {
  const TBoundCase& c = GetParam();
  TLF9Waarde q;
  q.Set(0, c.X);
  q.Set(2, c.sum);
  ApplySpreadBounds(q);
  EXPECT_NEAR(q[1].re, c.upper.re, 1e-12);
  EXPECT_NEAR(q[1].im, c.upper.im, 1e-12);
  EXPECT_NEAR(q[-1].re, c.lower.re, 1e-12);
  EXPECT_NEAR(q[-1].im, c.lower.im, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpreadBounds,
                         testing::Values(TBoundCase{{230, 0}, {0, 0}, {230, 0}, {230, 0}},
                                         TBoundCase{{230, 0}, {100, 0}, {240, 0}, {220, 0}},
                                         // an imaginary root: equal moduli, the segment passes 1 + j0
                                         TBoundCase{{1, 0}, {-4, 0}, {1, 2}, {1, 0}},
                                         // a segment through zero
                                         TBoundCase{{5, 0}, {64, 0}, {13, 0}, {0, 0}}));

// A phasor keeps room for bounds and spread sum only once one of them differs from what it
// reads without: both bounds the value, the sum zero.
TEST(CompactPhasor, ReadsTheSameEntriesWithAndWithoutRoomForSpread) {
  TLF9Waarde q;
  q.Set(0, {230, -1});
  q.Set(-1, {230, -1});
  q.Set(1, {230, -1});
  q.Set(2, {0, 0});
  EXPECT_FALSE(q.HasSpread());
  for (int k = -1; k <= 1; ++k) EXPECT_EQ(q[k].re, 230) << k;
  EXPECT_EQ(q[2].re, 0);
  q.Set(0, {231, 0});  // the bounds follow the value while there is no spread
  EXPECT_EQ(q[1].re, 231);
  EXPECT_THROW((void)q[3], std::out_of_range);
  EXPECT_THROW(q.Set(-2, {}), std::out_of_range);

  q.Set(1, {240, 0});
  ASSERT_TRUE(q.HasSpread());
  EXPECT_EQ(q[-1].re, 231);
  EXPECT_EQ(q[1].re, 240);
  q.AddSpreadSquare({4, 1});
  q.AddSpreadSquare({5, 0});
  EXPECT_EQ(q[2].re, 9);
  EXPECT_EQ(q[2].im, 1);

  // Copies hold their own room.
  TLF9Waarde copy = q;
  q.Set(1, {250, 0});
  EXPECT_EQ(copy[1].re, 240);
  TLF9Waarde moved = std::move(copy);
  EXPECT_EQ(moved[1].re, 240);
  copy = moved;
  EXPECT_EQ(copy[2].re, 9);
  copy = TLF9Waarde{};
  EXPECT_FALSE(copy.HasSpread());
  EXPECT_EQ(copy[1].re, 0);

  // A zero spread sum gives the room back when the bounds are made.
  TLF9Waarde flat;
  flat.Set(0, {230, 0});
  flat.Set(-1, {1, 0});
  ApplySpreadBounds(flat);
  EXPECT_FALSE(flat.HasSpread());
  EXPECT_EQ(flat[-1].re, 230);
}

TEST(SupplyLimits, PhaseAndLineVoltagesAgainstEightyAndHundredTwentyPercent) {
  struct Case {
    double modulus;
    bool phaseLow, phaseHigh, lineLow, lineHigh;
  } cases[] = {
      {184.7, true, false, true, false},   {184.8, false, false, true, false}, {277.1, false, false, true, false},
      {277.2, false, true, true, false},   {319.9, false, true, true, false},  {320.1, false, true, false, false},
      {480.1, false, true, false, true},   {kNaN, true, true, true, true},
  };
  for (const Case& c : cases) {
    const TComplex U{0.0, c.modulus};  // the modulus counts, not the angle
    EXPECT_EQ(IsPhaseVoltageLow(U, 0.4), c.phaseLow) << c.modulus;
    EXPECT_EQ(IsPhaseVoltageHigh(U, 0.4), c.phaseHigh) << c.modulus;
    EXPECT_EQ(IsLineVoltageLow(U, 0.4), c.lineLow) << c.modulus;
    EXPECT_EQ(IsLineVoltageHigh(U, 0.4), c.lineHigh) << c.modulus;
  }
}

TEST(VectorGroups, OnlyTheGroupsTheModelBuildsAreSupported) {
  TLFNet t;
  TTrafo* trafo = t.Transformer(t.Node(10), t.Node(0.4));
  struct Case {
    TSchakeling s1, s2;
    int8_t klok;
    bool unsupported;
  } cases[] = {
      {sD, sD, 0, true},    {sY, sZ, 1, true},     {sY, sD, 1, true},     {sY, sD, 11, false}, {sYN, sD, 5, false},
      {sYN, sYN, 0, false}, {sY, sY, 6, false},    {sY, sZ, 7, false},    {sD, sYN, 5, false}, {sD, sYN, 3, false},
      {sZ, sD, 0, true},    {sGeen, sD, 1, false}, {sY, sGeen, 3, false}, {sYN, sY, 5, true},
  };
  for (const Case& c : cases) {
    trafo->TrafoType->Schak1 = c.s1;
    trafo->TrafoType->Schak2 = c.s2;
    trafo->TrafoType->Klok = c.klok;
    EXPECT_EQ(IsUnsupportedVectorGroup(*trafo), c.unsupported) << int(c.s1) << " " << int(c.s2) << " " << int(c.klok);
  }
}

TEST(VectorGroups, TheWarningNamesEachGroupOnce) {
  TLFNet t;
  TKnooppunt* mv = t.Node(10);
  const auto add = [&](TSchakeling s1, TSchakeling s2, int8_t klok) {
    TTrafo* tr = t.Transformer(mv, t.Node(0.4));
    tr->TrafoType->Schak1 = s1;
    tr->TrafoType->Schak2 = s2;
    tr->TrafoType->Klok = klok;
  };
  std::string message = "old";
  add(sD, sYN, 5);
  EXPECT_FALSE(FindUnsupportedTransformerVectorGroups(*t.net, message));
  EXPECT_EQ(message, "");
  add(sY, sZ, 1);
  add(sY, sZ, 1);
  ASSERT_TRUE(FindUnsupportedTransformerVectorGroups(*t.net, message));
  EXPECT_EQ(message, "De transformatorschakeling Yz1 wordt niet ondersteund.");
  add(sD, sD, 0);
  ASSERT_TRUE(FindUnsupportedTransformerVectorGroups(*t.net, message));
  EXPECT_EQ(message, "De transformatorschakelingen Yz1, Dd0 worden niet ondersteund.");
}

// A node with a load and a cable carrying full results made by hand, coloured against the
// default limits (207 .. 253 V).
struct TColourCase : testing::Test {
  TLFNet t;
  TKnooppunt* node = t.Node(0.4);
  TKnooppunt* other = t.Node(0.4);
  TKabel* cable = t.Cable(node, other, 50);
  TBelasting* load = t.Load(node, bgY, 0.001, 0, 0, 0);
  TColourCase() {
    CreateProgramOptions();
    ProgramOptions->LaagKleur = 1;
    ProgramOptions->HoogKleur = 2;
    ProgramOptions->HogerKleur = 3;
    ProgramOptions->AlertKleur = 4;
    t.net->LF9Result = new TLF9NetwerkResult();
    t.net->LF9Result->CalculationOptions = lf_test::TestOptions();
    for (TKardonObject* o : std::initializer_list<TKardonObject*>{node, other, cable, load}) o->Resultaten.Include(b9LF);
    node->LF9Result = NodeAt(230);
    other->LF9Result = NodeAt(230);
    load->LF9Result = new TLF9ElementResult();
    load->LF9Result->U = NodeAt(230);
    cable->LF9Result = new TLF9TakResult();
    cable->LF9Result->U1 = NodeAt(230);
    cable->LF9Result->U2 = NodeAt(230);
  }
  ~TColourCase() override { FreeProgramOptions(); }
  static TLF9KnoopResult* NodeAt(double U) {
    auto* r = new TLF9KnoopResult();
    for (TLF9Waarde* q : {&r->Uan, &r->Ubn, &r->Ucn})
      for (int k = -1; k <= 1; ++k) q->Set(k, {U, 0});
    return r;
  }
  void Colour(int32_t Ushow) { ColourLF9Results(*t.net, Ushow); }
  const TLF9NetwerkResult& Counts() const { return *t.net->LF9Result; }
};

TEST_F(TColourCase, NodeVoltagesByTheShownEntry) {
  node->LF9Result->Ubn.Set(-1, {200, 0});
  node->LF9Result->Ucn.Set(1, {260, 0});
  Colour(0);
  EXPECT_EQ(node->ResultKleuren[b9LF], 0u);
  EXPECT_EQ(Counts().NOnderspanning, 0);
  Colour(-1);
  EXPECT_EQ(node->ResultKleuren[b9LF], 1u);
  EXPECT_EQ(Counts().NOnderspanning, 1);
  Colour(1);
  EXPECT_EQ(node->ResultKleuren[b9LF], 2u);
  EXPECT_EQ(Counts().NOverspanning, 1);
  EXPECT_EQ(Counts().NOnderspanning, 0);
}

TEST_F(TColourCase, VoltagesFarOutsideCountAsNoVoltageAtAll) {
  node->LF9Result->Uan.Set(0, {103.4, 0});  // half of 207 or less: a dead conductor, not an undervoltage
  other->LF9Result->Uan.Set(0, {506.0, 0});
  Colour(0);
  EXPECT_EQ(Counts().NOnderspanning, 0);
  EXPECT_EQ(Counts().NOverspanning, 0);
  other->LF9Result->Uan.Set(0, {kNaN, 0});
  Colour(0);
  EXPECT_EQ(Counts().NOnderspanning, 1);
  EXPECT_EQ(Counts().NOverspanning, 1);
}

TEST_F(TColourCase, LoadingAboveHundredAndAHalfPercentAndLaterRulesWin) {
  cable->LF9Result->Belastinggraad[1] = 100.5;
  load->LF9Result->Belastinggraad[1] = 100.6;
  load->LF9Result->InverterUit = true;
  Colour(0);
  EXPECT_EQ(cable->ResultKleuren[b9LF], 0u);
  EXPECT_EQ(load->ResultKleuren[b9LF], 2u);  // overloaded beats the inverter alert
  EXPECT_EQ(Counts().NOverbelastingObject, 1);
  cable->LF9Result->Belastinggraad[1] = kNaN;
  Colour(0);
  EXPECT_EQ(Counts().NOverbelastingObject, 2);
}

TEST_F(TColourCase, SupplyFlagsAreCountedAndColoured) {
  load->LF9Result->Ondervoed = true;
  cable->LF9Result->Overvoed = true;
  Colour(0);
  EXPECT_EQ(Counts().NOndervoed, 1);
  EXPECT_EQ(Counts().NOvervoed, 1);
  EXPECT_EQ(load->ResultKleuren[b9LF], 1u);
  EXPECT_EQ(cable->ResultKleuren[b9LF], 2u);
}

// A branch end whose conductors are its node's holds the node's record: it reads the same, and
// each holder may let go first without the other losing it.
struct TSharedEnds : testing::Test {
  lf_test::TOneCableNet f{10.0, 100};
  TBelasting* load = f.t.Load(f.end, bgS, 0.002, 0.0005, 0, 0);
  TSharedEnds() { CreateProgramOptions(); }
  ~TSharedEnds() override { FreeProgramOptions(); }
  void Run() {
    TStringList errors, warnings;
    ASSERT_TRUE(BerekenLF9(*f.t.net, nullptr, lf_test::TestControl(), lf_test::TestOptions(), &errors, &warnings))
        << errors.Text();
  }
};

TEST_F(TSharedEnds, AnEndOnItsNodesConductorsHoldsTheNodesRecordThroughFreeMoveAndCopy) {
  Run();
  Run();  // the second run lets go of the first run's records, shared or not
  const TLF9TakResult* r = f.cable->LF9Result;
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->U1, f.lv->LF9Result);
  EXPECT_TRUE(IsLF9NodeResultShared(r->U1));
  // The far node's earth current reads as a negative zero, which a branch end's record (no earth
  // current) does not hold: that end keeps a record of its own with the same voltages.
  ASSERT_NE(r->U2, f.end->LF9Result);
  EXPECT_TRUE(std::signbit(f.end->LF9Result->Ie.re) || std::signbit(f.end->LF9Result->Ie.im));
  EXPECT_FALSE(std::signbit(r->U2->Ie.re) || std::signbit(r->U2->Ie.im));
  for (const TLF9NodeQuantity& q : LF9NodeQuantities) EXPECT_EQ((r->U2->*q.Field)[0].re, (f.end->LF9Result->*q.Field)[0].re);
  const TComplex uan = r->U1->Uan[0];
  EXPECT_GT(GetComplexModulus(uan), 200);

  // The node lets go first: the branch end keeps reading its values.
  FreeNodeResults(f.lv, {b9LF});
  EXPECT_FALSE(IsLF9NodeResultShared(r->U1));
  EXPECT_EQ(r->U1->Uan[0].re, uan.re);
  FreeAllResults(*f.t.net, {b9LF});

  // Copying quick results: the copy of a shared end holds the node's copy; the quick records
  // stay as they were.
  auto* quick = new TLF9KnoopResult();
  quick->Uan.Set(0, uan);
  f.end->QuickLF9Result = quick;
  f.end->Resultaten.Include(bQ9LF);
  f.cable->QuickLF9Result = new TLF9TakResult();
  f.cable->QuickLF9Result->U2 = ShareLF9NodeResult(quick);
  f.cable->QuickLF9Result->U1 = new TLF9KnoopResult();
  f.cable->Resultaten.Include(bQ9LF);
  CopyQuickLF9Results(*f.t.net);
  EXPECT_EQ(f.cable->LF9Result->U2, f.end->LF9Result);
  EXPECT_NE(f.cable->LF9Result->U2, quick);
  EXPECT_NE(f.cable->LF9Result->U1, f.cable->QuickLF9Result->U1);
  EXPECT_EQ(f.cable->LF9Result->U2->Uan[0].re, uan.re);
  EXPECT_EQ(f.cable->QuickLF9Result->U2, quick);
  // Moving them: the branch's full end still holds the record the node's full result now is.
  MoveQuickLF9Results(*f.t.net);
  EXPECT_EQ(f.end->LF9Result, quick);
  EXPECT_EQ(f.cable->LF9Result->U2, quick);
  FreeBranchResults(f.cable, {b9LF});  // the branch lets go first this time
  EXPECT_FALSE(IsLF9NodeResultShared(f.end->LF9Result));
}

// ---- The quick results of a series for the network loading over time ----

bool SameBits(const TComplex& a, const TComplex& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What the output for the network loading makes, with the bits of a full run, and what it
// leaves unmade (nothing at any band position).
struct TNetloadCompare {
  std::string at;
  void Value(const TLF9Waarde& lean, const TLF9Waarde& full, const std::string& what) const {
    for (int k = -1; k <= 1; ++k) EXPECT_TRUE(SameBits(lean[k], full[k])) << at << what << " [" << k << "]";
  }
  template <class Band>
  void Band3(const Band& lean, const Band& full, const std::string& what) const {
    for (int k = -1; k <= 1; ++k) EXPECT_TRUE(SameBits(lean[k], full[k])) << at << what << " [" << k << "]";
  }
  void Node(const TLF9KnoopResult* lean, const TLF9KnoopResult* full, const std::string& what) const {
    ASSERT_EQ(lean == nullptr, full == nullptr) << at << what;
    if (lean == nullptr) return;
    const auto kept = LF9NodeQuantitiesOf(TLF9Uitvoer::Netbelasting);
    for (const TLF9NodeQuantity& q : LF9NodeQuantities) {
      const std::string name = what + " quantity " + std::to_string(&q - LF9NodeQuantities);
      if (std::any_of(kept.begin(), kept.end(), [&q](const TLF9NodeQuantity& k) { return k.Field == q.Field; })) {
        Value(lean->*q.Field, full->*q.Field, name);
      } else {
        for (int k = -1; k <= 2; ++k) EXPECT_TRUE(SameBits((lean->*q.Field)[k], TComplex{})) << at << name;
      }
    }
    EXPECT_TRUE(SameBits(lean->Ie, full->Ie)) << at << what;
  }
  void Element(const TElement& lean, const TElement& full) const {
    const TLF9ElementResult* a = lean.QuickLF9Result;
    const TLF9ElementResult* b = full.QuickLF9Result;
    ASSERT_EQ(a == nullptr, b == nullptr) << at << lean.Naam;
    if (a == nullptr) return;
    for (auto field : LF9ElementCurrents) Value(a->*field, b->*field, lean.Naam + " current");
    Node(a->U, b->U, lean.Naam + " U");
    Node(a->Uachter, b->Uachter, lean.Naam + " Uachter");
    EXPECT_EQ(a->Upv, nullptr) << at << lean.Naam;
    EXPECT_EQ(a->Uwind, nullptr) << at << lean.Naam;
    Band3(a->Belastinggraad, b->Belastinggraad, lean.Naam + " loading");
    Band3(a->Paccuinverterverlies, b->Paccuinverterverlies, lean.Naam + " inverter loss");
    if (GetElementKindCode(&lean) != ekAansluiting) Band3(a->S, b->S, lean.Naam + " S");
    EXPECT_TRUE(SameBits(a->Pkabelverlies, b->Pkabelverlies)) << at << lean.Naam;
    EXPECT_TRUE(SameBits(a->Details.AansluitingAccu.S, b->Details.AansluitingAccu.S)) << at << lean.Naam;
    EXPECT_EQ(a->Starting, b->Starting) << at << lean.Naam;
    EXPECT_EQ(a->InverterUit, b->InverterUit) << at << lean.Naam;
    EXPECT_EQ(a->Ondervoed, b->Ondervoed) << at << lean.Naam;
    EXPECT_EQ(a->Overvoed, b->Overvoed) << at << lean.Naam;
  }
  void Branch(const TTak& lean, const TTak& full) const {
    const TLF9TakResult* a = lean.QuickLF9Result;
    const TLF9TakResult* b = full.QuickLF9Result;
    ASSERT_EQ(a == nullptr, b == nullptr) << at << lean.Naam;
    if (a == nullptr) return;
    for (int c = 0; c < 9; ++c) {
      Value(a->*LF9BranchCurrents1[c], b->*LF9BranchCurrents1[c], lean.Naam + " end 1 current");
      Value(a->*LF9BranchCurrents2[c], b->*LF9BranchCurrents2[c], lean.Naam + " end 2 current");
    }
    Node(a->U1, b->U1, lean.Naam + " U1");
    Node(a->U2, b->U2, lean.Naam + " U2");
    Band3(a->S1, b->S1, lean.Naam + " S1");
    Band3(a->S2, b->S2, lean.Naam + " S2");
    Band3(a->S, b->S, lean.Naam + " S");
    Band3(a->Belastinggraad, b->Belastinggraad, lean.Naam + " loading");
    EXPECT_TRUE(SameBits(a->Pverlies, b->Pverlies)) << at << lean.Naam;
    EXPECT_EQ(a->Ondervoed, b->Ondervoed) << at << lean.Naam;
    EXPECT_EQ(a->Overvoed, b->Overvoed) << at << lean.Naam;
  }
};

// Two copies of one network: the one of a series that makes only what the network loading
// reads, and the one of single full quick runs.
struct TNetloadCase {
  std::string name;
  std::function<std::pair<std::shared_ptr<void>, TNetwerk*>()> make;
};

std::pair<std::shared_ptr<void>, TNetwerk*> Example(const std::string& name) {
  auto e = std::make_shared<kortsluit_test::TBundledExample>(
      name, std::filesystem::path(testpaths::FixturesDir()) / "vast");
  return {e, e->net};
}

class NetloadOutput : public calc_test::TRekenOmgeving, public testing::WithParamInterface<TNetloadCase> {};

TEST_P(NetloadOutput, EveryValueItMakesHasTheBitsOfAFullRunAndTheRestIsNotMade) {
  const auto [keepLean, lean] = GetParam().make();
  const auto [keepFull, full] = GetParam().make();
  const TCalculationOptions o = GetParam().name == "gegenereerd" ? lf_test::TestOptions() : ProgramOptions->Calc;
  TLF9Reeks reeks(*lean, TLF9Uitvoer::Netbelasting);
  int moment = 0;
  // Loads of the charging points spread only above a load factor of 0.295.
  for (const double load : {1.0, 0.2, 1.3, 0.8}) {
    TStringList e1, e2;
    ASSERT_TRUE(reeks.Bereken(nullptr, false, 0, 1.0, load, 1.0, 1.0, 1.0, 0, 0, 1, 1.0, 1, o, &e1)) << e1.Text();
    ASSERT_TRUE(BerekenQuickLF9(*full, nullptr, false, 0, 1.0, load, 1.0, 1.0, 1.0, 0, 0, 1, 1.0, 1, o, &e2))
        << e2.Text();
    const TNetloadCompare compare{GetParam().name + " moment " + std::to_string(moment++) + ": "};
    for (std::size_t n = 0; n < lean->KnoopLijst.size(); ++n) {
      const TKnooppunt& a = *lean->KnoopLijst[n];
      const TKnooppunt& b = *full->KnoopLijst[n];
      compare.Node(a.QuickLF9Result, b.QuickLF9Result, a.Naam);
      for (std::size_t e = 0; e < a.ElementLijst.size(); ++e) compare.Element(*a.ElementLijst[e], *b.ElementLijst[e]);
    }
    for (std::size_t t = 0; t < lean->TakLijst.size(); ++t) compare.Branch(*lean->TakLijst[t], *full->TakLijst[t]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Networks, NetloadOutput,
    testing::Values(TNetloadCase{"gegenereerd",
                                 [] {
                                   auto n = std::make_shared<ls_test::TLSNet>(8);
                                   ls_test::AddBattery(*n, 40.5);
                                   return std::pair<std::shared_ptr<void>, TNetwerk*>{n, n->t.net};
                                 }},
                    TNetloadCase{"laagspanning", [] { return Example("laagspanning"); }},
                    TNetloadCase{"middenspanning", [] { return Example("middenspanning"); }}),
    [](const testing::TestParamInfo<TNetloadCase>& i) { return i.param.name; });

}  // namespace
}  // namespace wexa
