// The tables of the detail window's "Details" button on results built here.
#include <gtest/gtest.h>

#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/testnetwerk.h"
#include "core/windows/detail/detailinfo.h"
#include "core/windows/detail/detailtabellen.h"
#include "platform/locale.h"

namespace wexa {
namespace {

using model_testnet::TestNetwerk;

// Fixture that pairs the test network with live program options. The base network and the members
// are constructed before CreateProgramOptions runs, and FreeProgramOptions runs before they are
// destroyed. A test first fills in the results on nodes and branches, then calls Tabellen to build
// the tables from them.
struct TabelNet : TestNetwerk {
  TabelNet() { CreateProgramOptions(); }
  ~TabelNet() { FreeProgramOptions(); }
  std::vector<TDetailTabel> Tabellen(TKnooppunt* k, TKardonObject* t, TElement* e, TBerekening soort) {
    // The same d is set up again on each call, so a test can change the network and ask for
    // another calculation kind.
    d.Setup(net, sheet, k, t, e, nullptr, soort, gvL, false);
    return DetailButtonTabellen(d);
  }
  TDetailInfo d;
  // Fixes the decimal separator, so that texts such as "23.0" and "0.1 Ohm" don't depend on the
  // machine's settings.
  TScopedLocaleSettings locale{WithDecimalSeparator(DefaultLocaleSettings(), '.')};
};

// Reads a cell without requiring it to exist: a column or row that was never filled gives "". A
// column outside Kolommen gives a marker text instead, so a -1 from KolomVan can't satisfy an
// expectation of "". The row must not be negative.
std::string Cel(const TTabel& t, int32_t kolom, int32_t rij) {
  if (kolom < 0 || kolom >= static_cast<int32_t>(t.Kolommen.size())) return "<geen kolom>";
  if (kolom >= static_cast<int32_t>(t.Cellen.size())) return "";
  const auto& c = t.Cellen[static_cast<size_t>(kolom)];
  return rij < static_cast<int32_t>(c.size()) ? c[static_cast<size_t>(rij)] : std::string();
}

int32_t KolomVan(const TTabel& t, const std::string& naam) {
  for (size_t i = 0; i < t.Kolommen.size(); ++i)
    if (t.Kolommen[i].Naam == naam) return static_cast<int32_t>(i);
  return -1;
}

TEST(DetailTabellen, ReliabilityAndShortCircuitRows) {
  TabelNet t;
  TKnooppunt* n = t.Node();
  n->Unom = 10;
  TTak* kabel = t.Branch(tkKabel, n, t.Node());
  n->Resultaten.Include(bB);
  n->BetrouwbaarheidResult = new TBetrouwbaarheidResult();
  n->BetrouwbaarheidResult->F = 0.5;
  n->BetrouwbaarheidResult->Pmj = 90;
  for (double f : {0.1, 0.0, 0.4}) {
    auto* item = new TBetrouwbaarheidsItem();
    item->fObject = kabel;
    item->F = f;
    item->Pmj = 30;
    n->BetrouwbaarheidResult->BItems.push_back(item);
  }
  std::vector<TDetailTabel> ts = t.Tabellen(n, nullptr, nullptr, bB);
  // Fatal on purpose, because the next line takes a reference into ts[0].
  ASSERT_EQ(ts.size(), 1u);
  const TTabel& b = ts[0].Tabel;
  // The duration is Pmj divided by F: 30 / 0.1 = 300. The second item has F = 0, so its cell stays
  // empty.
  EXPECT_EQ(Cel(b, 2, 0), "300");
  EXPECT_EQ(Cel(b, 2, 1), "") << "no duration without failures";
  EXPECT_EQ(Cel(b, 3, 2), "0:30");
  // The three items fill rows 0 to 2, row 3 is blank and row 4 holds the total.
  EXPECT_EQ(Cel(b, 0, 3), "");
  EXPECT_EQ(Cel(b, 0, 4), "Totaal");
  EXPECT_EQ(Cel(b, 3, 4), "1:30");
  EXPECT_EQ(Cel(b, 2, 4), "");

  // The node now carries two kinds of result, and the kind passed to Tabellen decides which one is
  // shown.
  n->Resultaten.Include(bKRT);
  n->KortsluitResult = new TKortsluitFaultsResult();
  auto* fout = new TKortsluitFaultResult();
  fout->SluitingIndex = 1;
  fout->BoogweerstandIndex = 2;
  auto* actie = new TKortsluitFaultSequentie();
  actie->Ifout = 1234;
  actie->BevObject = t.Secondary(skSmeltVeiligheid, kabel, 1);
  actie->BevUit = TWexaGeleiderSet{gL1, gL2, gL3};
  // The second step keeps its defaults, so it has no protection to name.
  fout->Sequenties = {actie, new TKortsluitFaultSequentie()};
  auto* zonder = new TKortsluitFaultResult();
  zonder->Afstand = 40;
  n->KortsluitResult->Results = {fout, zonder};
  // Assigning to ts replaces the tables that b refers to, so b must not be used from here on.
  ts = t.Tabellen(n, nullptr, nullptr, bKRT);
  ASSERT_EQ(ts.size(), 1u);
  const TTabel& k = ts[0].Tabel;
  EXPECT_EQ(Cel(k, 0, 0), "L1-N; 0.1 Ohm");
  EXPECT_EQ(Cel(k, 1, 0), "1234");
  EXPECT_EQ(Cel(k, 4, 0), "a,b,c") << "conductors named for the 10 kV node";
  EXPECT_EQ(Cel(k, 4, 1), "") << "a step without a protection";
  // The first fault's steps take rows 0 and 1 and row 2 is blank, so the next fault starts at row
  // 3 even though it has no steps.
  EXPECT_EQ(Cel(k, 0, 3), "40 m; L1/L2/L3-N; 0 Ohm") << "after the steps and one empty row";
}

TEST(DetailTabellen, NetworkLoadingRowsPerCalculatedStep) {
  TabelNet t;
  TKnooppunt* n = t.Node();
  n->Unom = 0.4;
  auto* trafo = static_cast<TTrafo*>(t.Branch(tkTrafo, n, t.Node()));
  t.net->LSResult = new TLSNetwerkResult();
  // Only steps 1, 3 and 6 are calculated, and they become rows 0, 1 and 2. Row 1 therefore reads
  // index 3 of each array: year 2023, Umin 230, Uhmin 2.
  t.net->LSResult->Berekend = {false, true, false, true, false, false, true, false};
  t.net->LSResult->Control.Jaren = {2020, 2021, 2022, 2023, 2024, 2025, 2026, 2027};
  t.net->LSSubResultaat = sbLS;
  n->Resultaten.Include(bLS);
  n->LSResult = new TLSKnoopResult();
  n->LSResult->Umin = {200, 210, 220, 230, 240, 250, 260, 270};
  n->LSResult->Uhmin = {0, 0.3, 0, 2, 0, 0, 1, 0};
  std::vector<TDetailTabel> ts = t.Tabellen(n, nullptr, nullptr, bLS);
  ASSERT_EQ(ts.size(), 1u);
  const TTabel& k = ts[0].Tabel;
  EXPECT_EQ(Cel(k, 0, 0), "2021");
  EXPECT_EQ(Cel(k, 0, 2), "2026");
  EXPECT_EQ(Cel(k, 0, 3), "");
  EXPECT_EQ(Cel(k, KolomVan(k, "U,avond"), 1), "230");
  EXPECT_EQ(Cel(k, KolomVan(k, "Uh,avond"), 0), "") << "0.3 V stays empty";
  EXPECT_EQ(Cel(k, KolomVan(k, "Uh,avond"), 1), "2");
  EXPECT_EQ(Cel(k, KolomVan(k, "U,middag"), 0), "") << "a step beyond a short array is no value";

  trafo->Resultaten.Include(bLS);
  trafo->LSResult = new TLSTakResult();
  trafo->LSResult->NieuweTrapstanden.resize(8);
  // Equal positions in slots 1 and 2 are shown once, as "3"; step 3 differs and gives "3 & 4" in
  // row 1.
  trafo->LSResult->NieuweTrapstanden[1][1] = trafo->LSResult->NieuweTrapstanden[1][2] = 3;
  trafo->LSResult->NieuweTrapstanden[3][1] = 3;
  trafo->LSResult->NieuweTrapstanden[3][2] = 4;
  ts = t.Tabellen(nullptr, trafo, nullptr, bLS);
  ASSERT_EQ(ts.size(), 1u) << "the yearly form has no phase-current table";
  const TTabel& tk = ts[0].Tabel;
  EXPECT_EQ(KolomVan(tk, "Pverlies,avond"), KolomVan(tk, "Belastinggraad,avond") + 1);
  EXPECT_EQ(Cel(tk, KolomVan(tk, "Trapstand"), 0), "3");
  EXPECT_EQ(Cel(tk, KolomVan(tk, "Trapstand"), 1), "3 & 4");
  t.net->LSSubResultaat = sbLSprofiel;
  EXPECT_EQ(t.Tabellen(nullptr, trafo, nullptr, bLS).size(), 2u) << "profiles: the phase currents too";
}

TEST(DetailTabellen, HarmonicsAndPerConductorVoltages) {
  TabelNet t;
  TKnooppunt* n = t.Node();
  n->Unom = 0.4;
  n->Resultaten.Include(b9H);
  n->H9Result = new TH9KnoopResult();
  TH9KnoopResult& h = *n->H9Result;
  h.Active[3] = h.Active[5] = true;
  // Only this fundamental is set, so 23 V against 230 V gives 10.0 percent, while the 5 V in Ubn
  // has nothing to be compared with.
  h.Uan_lf = {230, 0};
  h.Uan[3] = {23, 0};
  h.Ubn[3] = {5, 0};
  std::vector<TDetailTabel> ts = t.Tabellen(n, nullptr, nullptr, b9H);
  ASSERT_EQ(ts.size(), 1u);
  const TTabel& k = ts[0].Tabel;
  EXPECT_EQ(Cel(k, 0, 0), "3");
  EXPECT_EQ(Cel(k, 0, 1), "5");
  EXPECT_EQ(Cel(k, 0, 2), "") << "order 4 is not active";
  EXPECT_EQ(Cel(k, 1, 0), "23.0");
  EXPECT_EQ(Cel(k, 4, 0), "10.0");
  EXPECT_EQ(Cel(k, 2, 0), "5.0");
  EXPECT_EQ(Cel(k, 5, 0), "") << "no percentage against a zero fundamental";

  TKnooppunt* mv = t.Node();
  mv->Unom = 10;
  mv->Resultaten.Include(b9LF);
  mv->LF9Result = new TLF9KnoopResult();
  mv->LF9Result->Ua.Set(-1, {5700, 0});
  mv->LF9Result->Ua.Set(0, {5800, 0});
  t.net->LF9Result = new TLF9NetwerkResult();
  // Selects the voltage stored under -1, so the table shows 5700 and not the 5800 stored under 0.
  t.net->LF9Result->Control.Ushow = -1;
  ts = t.Tabellen(mv, nullptr, nullptr, b9LF);
  ASSERT_EQ(ts.size(), 1u);
  const TTabel& l = ts[0].Tabel;
  EXPECT_EQ(Cel(l, 0, 0), "a");
  EXPECT_EQ(Cel(l, 1, 0), "5700.00");
  EXPECT_EQ(Cel(l, 0, 16), "b-c");
  EXPECT_EQ(l.Cellen[0].size(), 17u) << "no auxiliary-conductor rows at 10 kV";
}

}  // namespace
}  // namespace wexa
