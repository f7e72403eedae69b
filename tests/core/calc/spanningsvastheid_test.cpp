// Voltage stiffness: the loop impedance a test load sees against the hand loop, the dips it
// causes, the single object's spread, the sub-result and the colours of the limits.
#include <gtest/gtest.h>

#include <vector>

#include "core/calc/spanningsvastheid.h"
#include "core/model/calccontrol.h"
#include "core/model/netwerkkopie.h"
#include "core/model/resultaten_overig.h"
#include "kortsluittestnet.h"
#include "platform/stringlist.h"

namespace wexa {
namespace spanningsvastheid_test {
namespace {

using kortsluit_test::Bundled;
using kortsluit_test::TScNet;
using kortsluit_test::Z;

struct TFeeder : TScNet {
  TKnooppunt* end = t.Node(0.4);
  TAansluiting* house;
  explicit TFeeder(double length) : TScNet(10.0, 300.0) {
    Cable(lv, end, length, Bundled().Cable95);
    house = HouseConnection(end, 20, Bundled().Cable35);
  }
};

TCalculationOptions Options(double Pasym, double Psym) {
  TCalculationOptions o = kortsluit_test::Options();
  o.SV_Faseasym[1] = 1;
  o.SV_Pasym[1] = Pasym;
  o.SV_Qasym[1] = 0;
  o.SV_Psym[1] = Psym;
  o.SV_Qsym[1] = 0;
  o.SV_MaxDipasym[1] = o.SV_MaxDipsym[1] = 0;
  o.SV_MaxImpedantieasym[1] = o.SV_MaxImpedantiesym[1] = 0;
  return o;
}

TSVControl Control(TSubBerekening soort, TKardonObject* single = nullptr) {
  TSVControl c;
  c.Soort = soort;
  c.Setje = 1;
  c.SingleNodeKardonObject = single;
  return c;
}

// |Zcircuit| is the phase-to-neutral loop: the transformer's ZT (its zero sequence equals
// it), two thirds of the source (no zero sequence behind a delta) and the cable's loop.
TEST(VoltageStiffness, LoopImpedanceIsTheHandPhasePlusNeutralLoop) {
  const double length = 250.0;
  TFeeder f(length);
  TStringList errors, warnings;
  ASSERT_TRUE(RunVoltageStiffness(*f.t.net, nullptr, Control(sbSVas), Options(3.5, 11.0), &errors, &warnings, nullptr))
      << errors.Text();
  const Z ZQ = kortsluit_test::SourceImpedanceLV(1000.0, 0.4);  // the study's stiff source
  const Z ZT = kortsluit_test::TransformerImpedanceLV(Bundled().Trafo400);
  const Z loop = kortsluit_test::CablePhaseNeutralLoopPerKm(Bundled().Cable95) * (length / 1000.0);
  const TSpanningsVastheidKnoopResult& r = *f.end->SpanningsVastheidResult;
  EXPECT_NEAR(GetComplexModulus(r.Zcircuit) / std::abs(2.0 * ZQ / 3.0 + ZT + loop), 1.0, 0.01);
  // A dip of the loaded phase, about I |Z| with I = P / U.
  const double I = 3500.0 / 231.0;
  EXPECT_LT(r.dUL1N, 0.0);
  EXPECT_NEAR(-r.dUL1N / (I * GetComplexModulus(r.Zcircuit)), 1.0, 0.25);
  EXPECT_EQ(r.dUL1N, r.dUL1Nmax);
  EXPECT_GT(GetComplexModulus(r.ZL1L2), 0.0);
  EXPECT_NEAR(GetComplexModulus(r.ZL1), GetComplexModulus(r.ZL1L2) / 2.0, 0.1 * GetComplexModulus(r.ZL1L2));
  EXPECT_NE(f.house->SpanningsVastheidResult, nullptr);
  EXPECT_EQ(f.t.net->SVSubResultaat, sbSVas);
  EXPECT_EQ(f.mv->SpanningsVastheidResult, nullptr);  // not low-voltage
}

TEST(VoltageStiffness, WhatRanDecidesTheSubResult) {
  const struct {
    TSubBerekening soort;
    double Pasym, Psym;
    TSubBerekening stored;
  } cases[] = {{sbSVas, 3.5, 0, sbSVa}, {sbSVas, 0, 11, sbSVs}, {sbSVas, 0, 0, sbGeen},
               {sbSVa, 0, 11, sbGeen},  {sbSVs, 3.5, 11, sbSVs}};
  for (const auto& k : cases) {
    TFeeder f(100);
    TStringList errors, warnings;
    ASSERT_TRUE(RunVoltageStiffness(*f.t.net, nullptr, Control(k.soort), Options(k.Pasym, k.Psym), &errors, &warnings,
                                    nullptr));
    EXPECT_EQ(f.t.net->SVSubResultaat, k.stored);
    if (k.Psym == 0 || k.soort == sbSVa) {
      EXPECT_EQ(f.end->SpanningsVastheidResult->ZL1L2.re, 0.0);
    }
  }
}

TEST(VoltageStiffness, TheSingleObjectsTestSpreadsOverTheNodes) {
  TFeeder f(200);
  TStringList errors, warnings;
  ASSERT_TRUE(RunVoltageStiffness(*f.t.net, nullptr, Control(sbSVa, f.house), Options(3.5, 0), &errors, &warnings,
                                  nullptr));
  const TSpanningsVastheidKnoopResult& own = *f.house->SpanningsVastheidResult;
  EXPECT_EQ(own.dUL1N, own.dUL1Nmax);
  ASSERT_NE(f.end->SpanningsVastheidResult, nullptr);
  ASSERT_NE(f.lv->SpanningsVastheidResult, nullptr);
  // The dip falls off towards the source.
  EXPECT_LT(own.dUL1N, f.end->SpanningsVastheidResult->dUL1N);
  EXPECT_LT(f.end->SpanningsVastheidResult->dUL1N, f.lv->SpanningsVastheidResult->dUL1N);
  EXPECT_EQ(f.end->SpanningsVastheidResult->dUL1Nmax, 0.0);  // no test of its own
  EXPECT_EQ(f.house->Storingen[bSV], 1);
  EXPECT_EQ(f.end->Storingen[bSV], 0);
}

TEST(VoltageStiffness, LimitsColourAndCount) {
  TFeeder f(400);
  TCalculationOptions o = Options(3.5, 0);
  o.SV_MaxImpedantieasym[1] = 0.01;  // every place is over it: coloured, not counted
  TStringList errors, warnings;
  ASSERT_TRUE(RunVoltageStiffness(*f.t.net, nullptr, Control(sbSVa), o, &errors, &warnings, nullptr));
  EXPECT_TRUE(warnings.Empty());
  o.SV_MaxDipasym[1] = 0.001;  // and over this dip: counted
  TStringList e2, w2;
  ASSERT_TRUE(RunVoltageStiffness(*f.t.net, nullptr, Control(sbSVa), o, &e2, &w2, nullptr));
  ASSERT_EQ(w2.Count(), 2);
  EXPECT_EQ(w2[0], "2 knooppunten hebben een probleem.");
  EXPECT_EQ(w2[1], "1 aansluiting heeft een probleem.");
  // An unknown set is refused.
  TSVControl bad = Control(sbSVa);
  bad.Setje = 4;
  TStringList e3, w3;
  EXPECT_FALSE(RunVoltageStiffness(*f.t.net, nullptr, bad, o, &e3, &w3, nullptr));
  EXPECT_EQ(e3.Count(), 1);
}

// The test loads come on top of the no-load state: what the load-flow dialog last held (load,
// generation and PV at 0, 50 or 100 %, lighting, motors, year, source voltage) changes no bit
// of the dips, also on the untested phases, nor of the loop impedances.
TEST(VoltageStiffness, StartsFromNoLoadWhateverTheLoadFlowDialogHolds) {
  kortsluit_test::ExpectTheSameWhateverTheLoadFlowDialogHolds([] {
    kortsluit_test::TBundledExample x;
    TStringList errors, warnings;
    EXPECT_TRUE(RunVoltageStiffness(*x.net, nullptr, Control(sbSVas), Options(3.5, 11.0), &errors, &warnings, nullptr))
        << errors.Text();
    std::vector<double> values;
    const auto add = [&](const TSpanningsVastheidKnoopResult* r) {
      if (r == nullptr) return;
      values.insert(values.end(), {r->dUL1Nmax, r->dUL2Nmax, r->dUL3Nmax, r->UNmax, r->dUL1L2max, r->dUL1L3max,
                                   r->dUL2L3max, r->Zcircuit.re, r->Zcircuit.im, r->ZL1.re, r->ZL1.im, r->ZL2.re,
                                   r->ZL2.im, r->ZL3.re, r->ZL3.im});
    };
    for (const TKnooppunt* n : x.net->KnoopLijst) {
      add(n->SpanningsVastheidResult);
      for (const TElement* e : n->ElementLijst)
        if (GetElementKindCode(e) == ekAansluiting) add(static_cast<const TAansluiting*>(e)->SpanningsVastheidResult);
    }
    return values;
  });
}

}  // namespace
}  // namespace spanningsvastheid_test
}  // namespace wexa
