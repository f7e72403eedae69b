// Network test: the changes made to the tested connections (size, phases, load or
// generation, note, undo), the margins that flag branches, voltages and fuses, the summary
// lines, and every way the test stops. The network loading is a fake that writes the
// first-entry values the test sets, before and after the change.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/calc/nettoets.h"
#include "core/editing/undo.h"
#include "core/model/calccontrol.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "kortsluittestnet.h"
#include "platform/stringlist.h"

namespace wexa {
namespace nettoets_test {
namespace {

using kortsluit_test::Bundled;

// The values one network-loading run writes (first entry of each array).
struct TLoading {
  // Loadings are in percent. The defaults of this struct lie inside every limit the tests use, so
  // a case sets just the values it wants to push over one.
  double cableLoading = 50, connectionLoading = 50;
  double endUmin = 225, endUmax = 235;     // the low-voltage node at the cable's end
  double houseUmin = 224, houseUmax = 236; // behind the connection
  double fuseImax = 50, fuseImin = 10;     // cable side 1
  // Makes the fake add an error and return false after it has dropped the old loading results.
  bool fails = false;
};

// A network with one cable, a fuse on its side 1 and a single-phase house connection at its end.
// The constructor installs a fake network loading and the destructor puts the earlier one back.
// The fake captures this object by pointer, so it must stay where it was built while the fake is
// installed.
struct TTestNet : kortsluit_test::TScNet {
  TKnooppunt* end = t.Node(0.4);
  TKabel* cable;
  TAansluiting* house;
  TSmeltVeiligheid* fuse;
  TLoading before, after;
  // Counts the loading runs: the first takes its values from before, later ones from after.
  int runs = 0;
  TNetworkTestLoadingRun previous;

  TTestNet() : TScNet(10.0, 300.0) {
    cable = Cable(lv, end, 200, Bundled().Cable95);
    fuse = Fuse(cable, 1, Bundled().Fuse100);
    house = HouseConnection(end, 15, Bundled().Cable35);
    house->Naam = "871687400000000001";
    house->Fasen = 1;
    house->Aansluitwaarde = "1 x 35 A";
    // Switched on here so that a test can see the change to a new load size switch them off again.
    house->SA.Aanwezig = house->Koken.Aanwezig = house->Laadpunt.Aanwezig = true;
    previous = SetNetworkTestLoadingRun([this](TNetwerk& n, const TLSControl& c, const TCalculationOptions&,
                                               TStringList& errors, TStringList&, TStringList&) {
      EXPECT_EQ(c.Soort, sbLS);
      EXPECT_EQ(c.Jaar, 0);
      const TLoading& l = runs++ == 0 ? before : after;
      // Comes before the failure check, so a failed run leaves no loading results of an earlier
      // one. The branch and house results below are assigned without a delete and rely on this
      // step.
      FreeAllResults(n, {bLS});
      if (l.fails) {
        errors.Add("netbelasting mislukt");
        return false;
      }
      const auto node = [](TKnooppunt* k, double umin, double umax) {
        delete k->LSResult;
        k->LSResult = new TLSKnoopResult();
        k->LSResult->Umin = {static_cast<float>(umin)};
        k->LSResult->Umax = {static_cast<float>(umax)};
        k->Resultaten.Include(bLS);
      };
      // Every node first gets a neutral 230 V, then the cable's end gets its own values. The order
      // matters, as the loop would otherwise overwrite them; the helper deletes the earlier
      // result, so writing a node twice is fine.
      for (TKnooppunt* k : n.KnoopLijst) node(k, 230, 230);
      node(end, l.endUmin, l.endUmax);
      // Branches get a harmless 10 %; below, the cable alone has its maximum replaced.
      for (TTak* b : n.TakLijst) {
        b->LSResult = new TLSTakResult();
        b->LSResult->BelastinggraadMax = b->LSResult->BelastinggraadMin = {10.f};
        b->Resultaten.Include(bLS);
      }
      cable->LSResult->BelastinggraadMax = {static_cast<float>(l.cableLoading)};
      cable->LSResult->I1max = {static_cast<float>(l.fuseImax)};
      cable->LSResult->I1min = {static_cast<float>(l.fuseImin)};
      house->LSResult = new TLSElementResult();
      house->LSResult->Imax = {20.f};
      house->LSResult->BelastinggraadMax = {static_cast<float>(l.connectionLoading)};
      // The voltages behind the connection are kept apart from those of its node, so a case can
      // make one bad without the other.
      house->LSResult->Uachter = new TLSKnoopResult();
      house->LSResult->Uachter->Umin = {static_cast<float>(l.houseUmin)};
      house->LSResult->Uachter->Umax = {static_cast<float>(l.houseUmax)};
      house->Resultaten.Include(bLS);
      n.LSResult = new TLSNetwerkResult();
      return true;
    });
  }
  // Nets that are alive together unwind in reverse order, so each restores the loading run it
  // found.
  ~TTestNet() { SetNetworkTestLoadingRun(previous); }

  // The undo session is opened first, since the test records the changed connection in it. Summary
  // lines arrive in results, errors in messages.
  bool Run(const std::string& name, const std::string& size, bool generation) {
    BeginUndoSession(undo, uaEditKardonObject, "Nettoets", *t.net, nullptr, nullptr);
    return RunNetworkTest(*t.net, name, size, results, messages, undo, Options(), generation);
  }
  static TCalculationOptions Options() {
    TCalculationOptions o = kortsluit_test::Options();
    // The limits are 230 V minus and plus 10 %: 207 V and 253 V.
    o.LS_Umin = 207;
    o.LS_Umax = 253;
    return o;
  }
  TStringList results, messages;
  // Declared in the derived part, so it is destroyed before the network in the base.
  TUndoList undo;
};

// Not one plain factor: 35, 25 and 100 A give four fifths (28, 20, 80), but 40 A gives 25 rather
// than 32 and 80 A gives 63 rather than 64.
TEST(NetworkTest, DesignCurrentByRating) {
  const struct {
    int32_t rating, id;
  } cases[] = {{40, 25}, {50, 40}, {63, 50}, {80, 63}, {35, 28}, {25, 20}, {100, 80}};
  for (const auto& c : cases) EXPECT_EQ(NetworkTestDesignCurrent(c.rating), c.id) << c.rating;
}

TEST(NetworkTest, ThreeByFiftyForLoadMakesASinglePhaseConnectionThreePhase) {
  TTestNet f;
  ASSERT_TRUE(f.Run(f.house->Naam, "3 x 50 A", false)) << f.messages.Text();
  const TAansluiting& h = *f.house;
  EXPECT_EQ(h.Fasen, 4);
  EXPECT_EQ(h.Aansluitwaarde, "3 x 50 A");
  // Power per phase in MW: 50 A has a design current of 40 A, and 40 A x 0.4 kV / sqrt(3) x 0.95
  // is about 8.78 kW, or 0.00878.
  const double P = 40 * 0.4 / 1000 / std::numbers::sqrt3 * 0.95;
  for (double p : {h.Belasting.Pa, h.Belasting.Pb, h.Belasting.Pc}) EXPECT_NEAR(p, P, 1e-12);
  // 0.328684 is the tangent belonging to a power factor of 0.95.
  EXPECT_NEAR(h.Belasting.Qa, P * 0.328684, 1e-12);
  EXPECT_TRUE(h.Belasting.Aanwezig);
  EXPECT_FALSE(h.SA.Aanwezig || h.Koken.Aanwezig || h.Laadpunt.Aanwezig);
  EXPECT_NE(h.Notitie.find("Nieuwe aansluitwaarde: 3 x 50 A"), std::string::npos);
  ASSERT_FALSE(f.undo.empty());
  EXPECT_NE(FindUndoObject(f.undo, 0, f.house), nullptr);
  // One loading before the change and one after it.
  EXPECT_EQ(f.runs, 2);
  ASSERT_NE(f.t.net->NettoetsResult, nullptr);
  EXPECT_EQ(f.t.net->NettoetsResult->NieuweAansluitwaarde, "3 x 50 A");
  EXPECT_FALSE(f.t.net->NettoetsResult->Opwekking);
  EXPECT_TRUE(f.t.net->Resultaten.Contains(bNT));
  EXPECT_EQ(f.t.net->LSResult, nullptr);  // the network-level loading result is dropped
  // Both runs wrote the same default values, so nothing got worse and no summary line appears.
  EXPECT_TRUE(f.results.Count() == 0) << f.results.Text();
}

TEST(NetworkTest, GenerationSizesThePanelsByTheRating) {
  TTestNet f;
  f.house->Fasen = 4;
  ASSERT_TRUE(f.Run(f.house->Naam, "3 x 40 A", true));
  EXPECT_TRUE(f.house->PV.Aanwezig);
  // 28 kW is close to the full rating, 40 A x 0.4 kV x sqrt(3) = 27.7 kVA; the 25 A design current
  // would give about 17.3 kVA.
  EXPECT_DOUBLE_EQ(f.house->PV.Paneel[1].Pnom, 0.028);
  EXPECT_DOUBLE_EQ(f.house->PV.Inverter.Pnom, 0.028);
  EXPECT_EQ(f.house->PV.Paneel[2].Pnom, 0.0);
  EXPECT_EQ(f.house->Fasen, 4);
  EXPECT_TRUE(f.t.net->NettoetsResult->Opwekking);

  TTestNet g;  // single-phase size on a three-phase connection: phase chosen automatically
  g.house->Fasen = 4;
  ASSERT_TRUE(g.Run(g.house->Naam, "1 x 35 A", false));
  EXPECT_EQ(g.house->Fasen, 0);
  // The 28 A design current of a 35 A connection gives about 6.14 kW, stored in P1 instead of the
  // per-phase fields.
  EXPECT_NEAR(g.house->Belasting.P1, 28 * 0.4 / 1000 / std::numbers::sqrt3 * 0.95, 1e-12);
}

// An unknown connection, an unlisted rating, a text that is no size, and a valid request whose
// first loading fails. Each must return false with the connection untouched.
TEST(NetworkTest, StopsBeforeChangingOnBadInput) {
  const struct {
    const char *name, *size;
    bool firstFails;
    const char* message;
  } cases[] = {{"onbekend", "3 x 50 A", false, "te toetsen."},
               {"871687400000000001", "3 x 51 A", false, "De nieuwe aansluitwaarde heeft een onbekend formaat."},
               {"871687400000000001", "groot", false, "De nieuwe aansluitwaarde heeft een onbekend formaat."},
               {"871687400000000001", "3 x 50 A", true, "netbelasting mislukt"}};
  for (const auto& c : cases) {
    TTestNet f;
    f.before.fails = c.firstFails;
    EXPECT_FALSE(f.Run(c.name, c.size, false)) << c.size;
    EXPECT_NE(f.messages.Text().find(c.message), std::string::npos) << f.messages.Text();
    EXPECT_EQ(f.house->Aansluitwaarde, "1 x 35 A");
    EXPECT_EQ(f.house->Fasen, 1);
    EXPECT_FALSE(f.t.net->Resultaten.Contains(bNT));
    EXPECT_EQ(f.t.net->LSResult, nullptr);
  }
}

// Run still returns true here: the new size stays and can be undone, while the summary says there
// is no verdict.
TEST(NetworkTest, AFailedSecondLoadingKeepsTheChangeButGivesNoVerdict) {
  TTestNet f;
  f.after.fails = true;
  EXPECT_TRUE(f.Run(f.house->Naam, "3 x 50 A", false));
  EXPECT_EQ(f.house->Fasen, 4);
  EXPECT_NE(FindUndoObject(f.undo, 0, f.house), nullptr);
  EXPECT_EQ(f.t.net->NettoetsResult, nullptr);
  EXPECT_FALSE(f.t.net->Resultaten.Contains(bNT));
  EXPECT_NE(f.results.Text().find("geen oordeel"), std::string::npos);
  EXPECT_NE(f.messages.Text().find("netbelasting mislukt"), std::string::npos);
}

TEST(NetworkTest, MarginsFlagWhatGotWorse) {
  const kortsluit_test::TProgramOptionsScope options;
  // Both colours must differ from zero, because a zero result colour counts as not flagged below.
  ProgramOptions->HoogKleur = 0x0000FF;
  ProgramOptions->LaagKleur = 0xFF0000;
  // A branch needs more than 100.4 % and a rise above 5 %: from 96 the bound is 100.8, so 101 is
  // flagged, but from 96.2 it is 101.01. A node is flagged when it newly leaves 207 to 253 V;
  // exactly half the lower limit (103.5) or twice the upper (506) is not flagged.
  const struct {
    const char* what;
    TLoading before, after;
    // The tested connection is flagged for low voltage even if it was as low before. For the 100 A
    // fuse, 110 A exceeds 90 x 1.05 = 94.5 but not 106 x 1.05 = 111.3.
    bool branch, node, connection, tested, fuse;
  } cases[] = {
      {"nothing worse", {}, {}, false, false, false, false, false},
      {"branch at 100.4 %", {.cableLoading = 50}, {.cableLoading = 100.4}, false, false, false, false, false},
      {"branch 101 % from 96", {.cableLoading = 96}, {.cableLoading = 101}, true, false, false, false, false},
      {"branch 101 % from 96.2", {.cableLoading = 96.2}, {.cableLoading = 101}, false, false, false, false, false},
      {"node falls into under-voltage", {}, {.endUmin = 200}, false, true, false, false, false},
      {"node was as low before", {.endUmin = 201}, {.endUmin = 200}, false, false, false, false, false},
      {"node at half the limit", {}, {.endUmin = 103.5}, false, false, false, false, false},
      {"node over-voltage", {}, {.endUmax = 260}, false, true, false, false, false},
      {"node at twice the limit", {}, {.endUmax = 506}, false, false, false, false, false},
      {"tested connection low, also as before", {.houseUmin = 205}, {.houseUmin = 205}, false, false, true, false,
       false},
      {"tested connection overloaded", {}, {.connectionLoading = 101}, false, false, false, true, false},
      {"fuse above 100 A and 5 %", {.fuseImax = 90}, {.fuseImax = 110}, false, false, false, false, true},
      {"fuse above 100 A, not 5 % more", {.fuseImax = 106}, {.fuseImax = 110}, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    // A fresh net for each case, as the run counter, the changed connection and the results would
    // carry over.
    TTestNet f;
    f.before = c.before;
    f.after = c.after;
    ASSERT_TRUE(f.Run(f.house->Naam, "3 x 50 A", false)) << c.what;
    const auto flagged = [](const TKardonObject& o) { return o.ResultKleuren[bNT] != 0; };
    EXPECT_EQ(flagged(*f.cable), c.branch) << c.what;
    EXPECT_EQ(f.cable->NettoetsResult->BelastinggraadProbleemMax, c.branch) << c.what;
    EXPECT_EQ(flagged(*f.end), c.node) << c.what;
    EXPECT_EQ(f.end->NettoetsResult->SpanningsProbleemMin || f.end->NettoetsResult->SpanningsProbleemMax, c.node)
        << c.what;
    const TNettoetsElementResult& h = *f.house->NettoetsResult;
    EXPECT_EQ(h.SpanningsProbleemMin || h.SpanningsProbleemMax, c.connection) << c.what;
    EXPECT_EQ(h.BelastinggraadProbleemMax, c.tested) << c.what;
    EXPECT_EQ(flagged(*f.house), c.connection || c.tested) << c.what;
    EXPECT_EQ(f.fuse->NettoetsResult->OverstroomProbleemMax, c.fuse) << c.what;
    EXPECT_EQ(flagged(*f.fuse), c.fuse) << c.what;
    // Each kind of problem adds one line, so the true flags add up to the number of lines.
    EXPECT_EQ(f.results.Count(), (c.branch + c.node + c.connection + c.tested + c.fuse)) << c.what;
  }
}

TEST(NetworkTest, ColoursAndSummaryLines) {
  const kortsluit_test::TProgramOptionsScope options;
  ProgramOptions->HoogKleur = 0x0000FF;
  ProgramOptions->LaagKleur = 0xFF0000;
  TTestNet f;
  f.before.cableLoading = 50;
  // One branch, one node and one fuse go wrong, which gives the singular sentences below, in that
  // order.
  f.after = {.cableLoading = 120, .endUmin = 200, .fuseImax = 130};
  ASSERT_TRUE(f.Run(f.house->Naam, "3 x 50 A", false));
  // Under-voltage takes the low colour, overload the high one.
  EXPECT_EQ(f.end->ResultKleuren[bNT], 0xFF0000u);
  EXPECT_EQ(f.cable->ResultKleuren[bNT], 0x0000FFu);
  ASSERT_EQ(f.results.Count(), 3);
  EXPECT_EQ(f.results[0], "1 tak is overbelast.");
  EXPECT_EQ(f.results[1], "1 knooppunt heeft over- of onderspanning.");
  EXPECT_EQ(f.results[2], "1 smeltveiligheid is overbelast.");
  // The current before is the default 50 A of the first run, the one after comes from the second.
  EXPECT_NEAR(f.fuse->NettoetsResult->Imax_voor, 50, 1e-6);
  EXPECT_NEAR(f.fuse->NettoetsResult->Imax_na, 130, 1e-6);
}

}  // namespace
}  // namespace nettoets_test
}  // namespace wexa
