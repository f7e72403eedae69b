// Reliability: two fuse-protected feeders with an open tie between their ends, run end to end
// through the run window's fallback on the scripted user interface; every load point's
// frequency and minutes against the three restoration stages worked out by hand, the customer
// minutes of the house connections, and the switch states afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "core/calc/betrouwbaarheid.h"
#include "core/model/resultaten_overig.h"
#include "kortsluittestnet.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"

namespace wexa {
namespace betrouwbaarheid_test {
namespace {

using kortsluit_test::Bundled;
using kortsluit_test::TScNet;

// Busbar B feeds N1 through cable C1 (1000 m) and N2 through C2 (500 m), each behind a fuse at
// the busbar; the tie T joins N1 to N2 and is open at N2. H1 (100 m, 20 customers) hangs at N1,
// H2 (no length, 10 customers) at N2; C2 carries 5 small customers itself.
struct TTwoFeeders : TScNet {
  TKnooppunt* n1 = t.Node(0.4);
  TKnooppunt* n2 = t.Node(0.4);
  TKabel* c1;
  TKabel* c2;
  TKabel* tie;
  TAansluiting* h1;
  TAansluiting* h2;
  static constexpr double rate = 0.04;  // failures per km per year

  TTwoFeeders() : TScNet(10.0, 300.0) {
    c1 = Cable(lv, n1, 1000.0, Bundled().Cable150);
    c2 = Cable(lv, n2, 500.0, Bundled().Cable150);
    tie = Cable(n1, n2, 300.0, Bundled().Cable95);
    c1->Faalfrequentie = c2->Faalfrequentie = rate;
    tie->Faalfrequentie = 0;  // the tie itself never fails here
    tie->Sec_s_L1 = tie->Sec_s_L2 = tie->Sec_s_L3 = false;
    Fuse(c1, 1, Bundled().Fuse160);
    Fuse(c2, 1, Bundled().Fuse160);
    h1 = HouseConnection(n1, 100.0, Bundled().Cable35);
    h2 = HouseConnection(n2, 0.0, Bundled().Cable35);
    h1->SA.Aanwezig = h2->SA.Aanwezig = true;
    h1->SA.Aantal = 20;
    h2->SA.Aantal = 10;
    auto* sa = new TKabelSA();
    sa->Aantal = 5;
    c2->SAs.push_back(sa);
  }

  std::vector<bool> Switches() const {
    std::vector<bool> s;
    for (const TTak* b : t.net->TakLijst)
      s.insert(s.end(), {b->First_s_L1, b->First_s_L2, b->First_s_L3, b->Sec_s_L1, b->Sec_s_L2, b->Sec_s_L3});
    for (const TKnooppunt* n : t.net->KnoopLijst)
      for (const TElement* e : n->ElementLijst) s.insert(s.end(), {e->s_L1, e->s_L2, e->s_L3});
    return s;
  }
};

TEST(Reliability, LoadPointsGetTheStagesOfEveryFailureThatReachesThem) {
  TTwoFeeders f;
  const std::vector<bool> before = f.Switches();
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  TStringList warnings;
  ASSERT_TRUE(RunReliability(*f.t.net, &warnings));
  EXPECT_EQ(f.Switches(), before);
  EXPECT_EQ(warnings.Count(), 0) << warnings.Text();
  EXPECT_TRUE(f.t.net->Resultaten.Contains(bB));
  EXPECT_NE(f.t.net->BetrouwbaarheidResult, nullptr);

  const double F1 = 0.04, F2 = 0.02, Fh = 100.0 * 0.000025;  // C1, C2, H1
  const double iso = 105, over = 135, rep = 330;
  const struct {
    const char* name;
    TBetrouwbaarheidResult* r;
    double F, Pmj;
  } cases[] = {
      // C1 fails: N1's side switches over through the tie; C1 itself waits for repair. H1
      // fails: its fuse group comes back once it is isolated.
      {"N1", f.n1->BetrouwbaarheidResult, F1 + Fh, F1 * over + Fh * iso},
      {"H1", f.h1->BetrouwbaarheidResult, F1 + Fh, F1 * over + Fh * rep},
      {"C1", f.c1->BetrouwbaarheidResult, F1 + Fh, F1 * rep + Fh * iso},
      {"tie", f.tie->BetrouwbaarheidResult, F1 + Fh, F1 * over + Fh * iso},
      {"N2", f.n2->BetrouwbaarheidResult, F2, F2 * over},
      {"H2", f.h2->BetrouwbaarheidResult, F2, F2 * over},
      {"C2", f.c2->BetrouwbaarheidResult, F2, F2 * rep},
      {"busbar", f.lv->BetrouwbaarheidResult, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.r, nullptr);
    EXPECT_NEAR(c.r->F, c.F, 1e-12);
    EXPECT_NEAR(c.r->Pmj, c.Pmj, 1e-9);
    EXPECT_NEAR(c.r->P, c.Pmj / 525960.0 * 100.0, 1e-12);
    if (c.F > 0) EXPECT_NEAR(c.r->D, c.Pmj / c.F, 1e-9);
    else EXPECT_EQ(c.r->D, 0.0);
    for (size_t i = 1; i < c.r->BItems.size(); ++i) EXPECT_GE(c.r->BItems[i - 1]->F, c.r->BItems[i]->F);
  }
  // Items name the failing object and the stage.
  ASSERT_EQ(f.h1->BetrouwbaarheidResult->BItems.size(), 2u);
  EXPECT_EQ(f.h1->BetrouwbaarheidResult->BItems[0]->fObject, f.c1);
  EXPECT_EQ(f.h1->BetrouwbaarheidResult->BItems[0]->Tafhandelen, 135);
  EXPECT_EQ(f.h1->BetrouwbaarheidResult->BItems[1]->Tafhandelen, 330);
  EXPECT_TRUE(f.c1->Storingen[bB]);
  EXPECT_FALSE(f.c2->BetrouwbaarheidResult == nullptr);
  EXPECT_NEAR(f.c2->BetrouwbaarheidResult->KVm, 5 * F2 * rep, 1e-9);

  // The customer minutes of the house connections, per customer.
  double customers = 0, interruptions = 0, minutes = 0;
  for (TAansluiting* h : {f.h1, f.h2}) {
    customers += h->SA.Aantal;
    interruptions += h->BetrouwbaarheidResult->F * h->SA.Aantal;
    minutes += h->BetrouwbaarheidResult->KVm;
  }
  const double saifi = ((F1 + Fh) * 20 + F2 * 10) / 30.0;
  const double saidi = ((F1 * over + Fh * rep) * 20 + F2 * over * 10) / 30.0;
  EXPECT_NEAR(interruptions / customers, saifi, 1e-12);
  EXPECT_NEAR(minutes / customers, saidi, 1e-9);

}

TEST(Reliability, AGroupWithoutClosedBoundaryIsNotSwitchedOffAndSaysSo) {
  TTwoFeeders f;
  // Without the fuse of C2 its feeder joins the busbar's group: nothing can switch C2 off.
  for (TSecundair* s : f.t.net->SecundairLijst)
    if (s->KardonObject == f.c2) s->KardonObject = f.c1, s->Zijde = 2;
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  TStringList warnings;
  ASSERT_TRUE(RunReliability(*f.t.net, &warnings));
  EXPECT_NE(warnings.Text().find("is niet afgeschakeld!"), std::string::npos) << warnings.Text();
}

TEST(Reliability, CancelKeepsWhatRanRestoresSwitchesAndWarns) {
  TTwoFeeders f;
  const std::vector<bool> before = f.Switches();
  TScriptedUserInterface ui;
  ui.CancelProgressAfter(1);
  TUserInterfaceScope scope(ui);
  TStringList warnings;
  ASSERT_TRUE(RunReliability(*f.t.net, &warnings));
  EXPECT_EQ(f.Switches(), before);
  EXPECT_NE(warnings.Text().find("afgebroken"), std::string::npos);
  EXPECT_FALSE(f.t.net->Bezig);
  // Every object is still post-processed.
  EXPECT_NE(f.h2->BetrouwbaarheidResult, nullptr);
}

TEST(Reliability, FailureFrequencies) {
  TTwoFeeders f;
  const struct {
    TKardonObject* o;
    double F;
  } cases[] = {{f.c1, 0.04}, {f.c2, 0.02}, {f.h1, 0.0025}, {f.h2, 0.0}, {f.n1, 0.0}, {f.trafo, 0.0}};
  for (const auto& c : cases) EXPECT_NEAR(GetFailureFrequency(c.o), c.F, 1e-15);
  f.trafo->Faalfrequentie = 0.01;
  f.source->Faalfrequentie = 0.2;
  f.n1->Faalfrequentie = 0.3;
  EXPECT_EQ(GetFailureFrequency(f.trafo), 0.01);
  EXPECT_EQ(GetFailureFrequency(f.source), 0.2);
  EXPECT_EQ(GetFailureFrequency(f.n1), 0.3);
  EXPECT_EQ(GetFailureFrequency(nullptr), 0.0);
}

TEST(Reliability, LogGoesToTheWindowOnlyWhileVisible) {
  TTwoFeeders f;
  std::vector<std::string> log;
  bool visible = true;
  const TReliabilityLogHooks old = SetReliabilityLogHooks(
      {[&] { return visible; }, [&] { log.clear(); }, [&](const std::string& l) { log.push_back(l); }});
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  ASSERT_TRUE(RunReliability(*f.t.net, nullptr));
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front().rfind("Het netwerk bevat ", 0), 0u);
  EXPECT_NE(std::ranges::find(log, "isoleren van het object."), log.end());
  visible = false;
  log.clear();
  ASSERT_TRUE(RunReliability(*f.t.net, nullptr));
  EXPECT_TRUE(log.empty());
  SetReliabilityLogHooks(old);
}

TEST(Reliability, RunsOnTheBundledExample) {
  kortsluit_test::TBundledExample x;
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  TStringList warnings;
  ASSERT_TRUE(RunReliability(*x.net, &warnings));
  EXPECT_TRUE(x.net->Resultaten.Contains(bB));
  int withResult = 0;
  for (TKnooppunt* n : x.net->KnoopLijst) withResult += n->BetrouwbaarheidResult != nullptr;
  EXPECT_GT(withResult, 0);
}

}  // namespace
}  // namespace betrouwbaarheid_test
}  // namespace wexa
