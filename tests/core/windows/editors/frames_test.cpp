// The frames every object dialog shares: the particulars grid (rows back as read, links asked
// and opened only when safe), the selections list, the load input frame's conversions, the
// popup charts and the binding table of the numeric edits.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/windows/editors/bedieningen.h"
#include "core/windows/editors/frbelasting.h"
#include "core/windows/editors/frbijzonderheden.h"
#include "core/windows/editors/frselectie.h"
#include "core/windows/editors/poorten.h"
#include "core/windows/editors/popupgrafiek.h"
#include "eigenmap.h"
#include "platform/uifake.h"

namespace wexa {
namespace frames_test {
namespace {

namespace fs = std::filesystem;

class Frames : public ::testing::Test {
 protected:
  void TearDown() override { EditorPoorten() = {}; }
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
};

// ---- Particulars ----

TEST_F(Frames, ParticularsGoBackAsReadUnlessEdited) {
  const std::string lang(300, 'x');
  TStringList regels({"a=1", "zonder is-teken", "", "lang=" + lang, "  b = 2 "});
  TBijzonderhedenFrameLogica f;
  f.Setup(regels, 0, nullptr, nullptr, "", nullptr);
  ASSERT_EQ(f.Aantal(), 6);  // the lines and one empty row
  EXPECT_EQ(f.Cel(1, 0), "");
  EXPECT_EQ(f.Cel(1, 1), "zonder is-teken");
  EXPECT_EQ(f.Cel(3, 1), lang);  // the whole value, not its first 255 characters
  TStringList uit;
  f.GetOut(uit);
  EXPECT_EQ(uit, regels);

  // An edited row is written as key "=" value, an "=" in the key made a blank, both trimmed;
  // a row made empty is left out; a typed empty row is kept.
  f.ZetCel(0, 0, " k=x ");
  f.ZetCel(4, 1, "");
  f.ZetCel(4, 0, "");
  f.ZetCel(5, 1, "nieuw");
  f.GetOut(uit);
  EXPECT_EQ(uit, TStringList({"k x=1", "zonder is-teken", "", "lang=" + lang, "=nieuw"}));
  EXPECT_FALSE(f.Revisie.Zichtbaar);
}

TEST_F(Frames, PastingAllSkipsHeaderRowsAndBlankLines) {
  TBijzonderhedenFrameLogica bron;
  bron.Setup(TStringList({"x=1", "y=2"}), 45000, nullptr, nullptr, "", nullptr);
  EXPECT_TRUE(bron.Revisie.Zichtbaar);
  TBijzonderhedenFrameLogica doel;
  doel.Setup(TStringList({"eigen=0"}), 0, nullptr, nullptr, "", nullptr);
  doel.PlakAlles(bron.KopieerAlles() + "\r\nCharacteristic\tValue\r\n   \t \r\nz\tdrie\tvierde veld\r\n");
  TStringList uit;
  doel.GetOut(uit);
  EXPECT_EQ(uit, TStringList({"eigen=0", "x=1", "y=2", "z=drie"}));
  // Cells: a block copied and pasted elsewhere.
  EXPECT_EQ(bron.KopieerCellen(0, 0, 1, 1), "x\t1\r\ny\t2");
  doel.PlakCellen(0, 1, "9\r\n8");
  EXPECT_EQ(doel.Cel(0, 1), "9");
  EXPECT_EQ(doel.Cel(1, 1), "8");
}

TEST_F(Frames, LinksFillTemplatesNetworkVariablesFirst) {
  TStringList programma({"MAP=/programma", "ALLEEN=p"});
  TStringList netwerk({"MAP=/net"});
  TTekstVeld naam;
  naam.Tekst = "K12";
  TTekstVeld id;
  id.Tekst = "ID7";
  TKeuze type;
  type.Voeg("NAYY 4x150");
  type.Kies(0);
  setenv("WEXA_FRAMES_TEST", "omgeving", 1);
  TBijzonderhedenFrameLogica f;
  f.Setup(TStringList({"doc=%map%/%NAAM%-%id%-%type%-%alleen%-%WEXA_FRAMES_TEST%.pdf"}), 0, &programma, &netwerk,
          "", &naam, &id, &type);
  EXPECT_EQ(f.Koppeling(0), "/net/K12-ID7-NAYY 4x150-p-omgeving.pdf");
}

TEST_F(Frames, OpeningALinkShowsTheTargetAndAsksFirst) {
  const test::TEigenMap eigen("frames");
  const fs::path& map = eigen.Path();
  std::ofstream(map / "K12.pdf") << "x";
  std::ofstream(map / "start.sh") << "#!/bin/sh\n";
  fs::permissions(map / "start.sh", fs::perms::owner_all);
  std::vector<std::string> geopend;
  EditorPoorten().OpenBestand = [&](const std::string& p) {
    geopend.push_back(p);
    return true;
  };
  EditorPoorten().OpenAdres = [&](const std::string& p) {
    geopend.push_back(p);
    return true;
  };
  TTekstVeld naam;
  naam.Tekst = "K12";
  TBijzonderhedenFrameLogica f;
  f.Setup(TStringList({"a=%naam%.pdf", "b=start.sh", "c=ontbreekt.pdf", "d=https://voorbeeld.test/x?q=1", "e=%naam%.pdf"}),
          0, nullptr, nullptr, (map / "net.wnf").string(), &naam);
  // A document beside the network, agreed to: opened by its full name.
  ui.AnswerMessage(mrYes);
  EXPECT_TRUE(f.MGo(0));
  EXPECT_NE(ui.Asked.back().Text.find((map / "K12.pdf").string()), std::string::npos);
  // A program is never started; a missing document is said to be missing.
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(f.MGo(1));
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(f.MGo(2));
  EXPECT_NE(ui.Asked.back().Text.find("ontbreekt.pdf"), std::string::npos);
  // A web address is shown and opened only when the user agrees.
  ui.AnswerMessage(mrNo);
  EXPECT_FALSE(f.MGo(3));
  ui.AnswerMessage(mrYes);
  EXPECT_TRUE(f.MGo(3));
  EXPECT_EQ(geopend, (std::vector<std::string>{(map / "K12.pdf").string(), "https://voorbeeld.test/x?q=1"}));
  EXPECT_EQ(ui.Pending(), 0u);

  // Browsing in the network's folder stores the name only; elsewhere the full path.
  ui.AnswerOpenFile(true, {(map / "K12.pdf").string()});
  f.MBrowse(4);
  EXPECT_EQ(f.Cel(4, 1), "K12.pdf");
  ui.AnswerOpenFile(true, {"/elders/K12.pdf"});
  f.MBrowse(4);
  EXPECT_EQ(f.Cel(4, 1), "/elders/K12.pdf");
}

// ---- Selections ----

TEST_F(Frames, SelectionsHoldingTheObjectComeFirstAndMarksApplyOnRequest) {
  TNetwerk* n = CreateNetwork();
  TKnooppunt* k = CreateNode(n);
  n->KnoopLijst.push_back(k);
  auto maak = [&](const char* naam, bool houdt, bool weg) {
    TSelectie* s = CreateStoredSelection();
    s->Naam = naam;
    s->Deleted = weg;
    if (houdt) s->KardonObjecten.push_back(k);
    n->SelectieLijst.push_back(s);
    return s;
  };
  TSelectie* a = maak("a", false, false);
  TSelectie* b = maak("b", true, false);
  TSelectie* weg = maak("weg", true, true);
  TSelectie* c = maak("c", true, false);
  TSelectieFrameLogica f;
  EXPECT_TRUE(f.Setup(k, *n));
  ASSERT_EQ(f.Regels.size(), 3u);
  EXPECT_EQ(f.Regels[0].Selectie, b);
  EXPECT_EQ(f.Regels[1].Selectie, c);
  EXPECT_EQ(f.Regels[2].Selectie, a);
  EXPECT_EQ(f.AantalTekst(), "in 2 selecties");
  f.Regels[0].Gemarkeerd = false;
  f.Regels[2].Gemarkeerd = true;
  EXPECT_EQ(f.AantalTekst(), "in 2 selecties");
  f.SetSelecties(*k);
  EXPECT_TRUE(b->KardonObjecten.empty());
  EXPECT_EQ(a->KardonObjecten, std::vector<TKardonObject*>{k});
  EXPECT_EQ(weg->KardonObjecten.size(), 1u);  // a deleted selection is never changed
  TKnooppunt* los = CreateNode(nullptr);
  EXPECT_FALSE(f.Setup(los, *n));
  EXPECT_EQ(f.AantalTekst(), "in 0 selecties");
  FreeNode(los);
  ClearNetwork(*n);
  FreeNetwork(n);
}

// ---- Load input frame ----

TEST_F(Frames, LoadFrameDerivesAndReadsBackOnlyWhatWasTyped) {
  TBelastingFrameLogica f;
  TBelastingWaarden w;
  w.Pa = 0.0123456;
  w.Qa = 0.003;
  w.Pb = -0.003;
  w.Qc = 0.005;
  w.Pab = 0.001;
  f.SetBelasting(3, w, 0.4, 0.95);
  EXPECT_EQ(f.FaseBelastingFormNr, 3);
  // Untouched, every row comes back as given, not rebuilt from its rounded display.
  TOkGang ok;
  TBelastingWaarden uit = f.GetBelasting(ok);
  EXPECT_DOUBLE_EQ(uit.Pa, w.Pa);
  EXPECT_DOUBLE_EQ(uit.Qa, w.Qa);
  EXPECT_DOUBLE_EQ(uit.Pc, 0.0);
  EXPECT_DOUBLE_EQ(uit.Qc, w.Qc);
  EXPECT_FALSE(f.Veranderd());
  // A zero row shows the default cos phi.
  EXPECT_EQ(f.Rijen[5].Edit2.Tekst, "0,95");

  // Form 3 on a 0.4 kV node: 10 A on L1-N is 10 x 0.4 / sqrt 3 = 2.309 kVA.
  f.Rijen[1].Edit1.Typ("10");
  f.Rijen[1].Edit2.Typ("1");
  uit = f.GetBelasting(ok);
  EXPECT_NEAR(uit.Pa * 1000, 2.309, 0.001);
  EXPECT_NEAR(uit.Qa, 0, 1e-12);
  // Form 2: -3 kW shows S -3 kVA and cos phi 1; cos phi 0.9 gives -2.7 kW and -1.308 kvar.
  // The purely reactive L3-N row moves the group on from P and cos phi to S and cos phi.
  f.FaseWeergaveClick();  // 3 -> 0
  f.FaseWeergaveClick();  // 0 -> 1, which becomes 2
  ASSERT_EQ(f.FaseBelastingFormNr, 2);
  EXPECT_EQ(f.Rijen[2].Edit1.Tekst, "-3");
  EXPECT_EQ(f.Rijen[2].Edit2.Tekst, "1");
  f.Rijen[2].Edit2.Typ("0,9");
  uit = f.GetBelasting(ok);
  EXPECT_NEAR(uit.Pb * 1000, -2.7, 1e-9);
  EXPECT_NEAR(uit.Qb * 1000, -1.308, 0.001);
  EXPECT_TRUE(ok.Ok());
  EXPECT_TRUE(f.Veranderd());

  // A purely reactive row cannot stay in the P and cos phi form.
  TBelastingFrameLogica r;
  r.FaseBelastingFormNr = 1;
  TBelastingWaarden reactief;
  reactief.Qa = 0.005;
  r.SetBelasting(3, reactief, 0.4, 1);
  r.FaseBelastingFormNr = 1;
  r.SetBelasting(3, reactief, 0.4, 1);
  EXPECT_EQ(r.FaseBelastingFormNr, 2);
  EXPECT_EQ(r.Rijen[1].Edit1.Tekst, "5");
  EXPECT_EQ(r.Rijen[1].Edit2.Tekst, "0");
}

TEST_F(Frames, LoadFrameSinglePhaseSpreadsAndZeroVoltShowsNoCurrent) {
  TBelastingFrameLogica f;
  TBelastingWaarden w;
  w.P1 = 0.003;
  w.Q1 = 0.0015;
  f.SetBelasting(1, w, 0.0, 1);  // a node at 0 kV: no current to show, nothing divided by zero
  EXPECT_EQ(f.Rijen[0].Edit1.Tekst, "0");
  EXPECT_TRUE(std::isfinite(f.Rijen[0].I));
  TOkGang ok;
  f.Rijen[0].Edit1.Typ("20");  // 20 A at 0 kV is no power
  TBelastingWaarden uit = f.GetBelasting(ok);
  EXPECT_TRUE(std::isfinite(uit.P1));
  EXPECT_DOUBLE_EQ(uit.P1, 0.0);

  // One phase to three: each line-to-neutral row a third, the line-to-line rows zero, both
  // "Symmetrisch" boxes ticked; back again the sum.
  f.SetBelasting(1, w, 0.4, 1);
  uit = f.GetBelasting(ok);
  f.SetBelasting(3, uit, 0.4, 1);
  EXPECT_TRUE(f.FaseSymmetrisch.Aan);
  EXPECT_TRUE(f.FaseFaseSymmetrisch.Aan);
  EXPECT_FALSE(f.Rijen[2].Edit1.Actief);
  uit = f.GetBelasting(ok);
  EXPECT_NEAR(uit.Pa, 0.001, 1e-15);
  EXPECT_NEAR(uit.P1, 0.003, 1e-15);
  EXPECT_DOUBLE_EQ(uit.Pab, 0.0);
  // Typing in L1-N carries over to L2-N and L3-N while "Symmetrisch" holds.
  f.FaseWeergaveClick();  // I -> P/Q
  f.Rijen[1].Edit1.Typ("2");
  f.EersteRijGewijzigd(false);
  EXPECT_EQ(f.Rijen[3].Edit1.Tekst, "2");
  uit = f.GetBelasting(ok);
  EXPECT_DOUBLE_EQ(uit.Pc, 0.002);
  // A bad entry is reported and stops the OK pass.
  f.Rijen[4].Edit1.Typ("abc");
  ui.AnswerMessage(mrCancel);
  f.GetBelasting(ok);
  EXPECT_FALSE(ok.Ok());
  EXPECT_EQ(ok.FoutVeld, &f.Rijen[4].Edit1);
}

// ---- Popup charts ----

TEST_F(Frames, PopupChartsOfPatternsGrowthAndProtections) {
  const TPopupGrafiek standaard = PatroonGrafiek(*DefaultLoadPattern());
  ASSERT_EQ(standaard.Series.size(), 1u);
  EXPECT_EQ(standaard.Series[0].Punten.size(), 250u);
  EXPECT_DOUBLE_EQ(standaard.Series[0].Punten.back().Y, 1.0);
  EXPECT_FALSE(standaard.Y.AutoMin);
  EXPECT_DOUBLE_EQ(standaard.Y.Min, 0.0);

  TPatroon p;
  TPatroonType t;
  p.PatroonType = &t;
  t.Soort = -180;
  for (int i = 1; i <= 180; ++i) t.f[i] = i;
  TPopupGrafiek week = PatroonGrafiek(p);
  ASSERT_EQ(week.Series.size(), 2u);
  EXPECT_EQ(week.Series[0].Punten.size(), 168u);
  ASSERT_EQ(week.Series[1].Punten.size(), 12u);
  EXPECT_DOUBLE_EQ(week.Series[1].Punten[0].Y, 169.0);
  t.Soort = -72;  // a week of workday, Saturday, Sunday: hour 121 is Saturday's first value
  week = PatroonGrafiek(p);
  ASSERT_EQ(week.Series[0].Punten.size(), 168u);
  EXPECT_DOUBLE_EQ(week.Series[0].Punten[120].Y, 25.0);
  EXPECT_DOUBLE_EQ(week.Series[0].Punten[24].Y, 1.0);
  t.Soort = -30;
  EXPECT_TRUE(PatroonGrafiek(p).Series[0].Punten.empty());
  p.PatroonType = nullptr;

  const TPopupGrafiek geen = GroeiGrafiek(*DefaultLoadGrowth());
  ASSERT_EQ(geen.Series[0].Punten.size(), 31u);
  EXPECT_DOUBLE_EQ(geen.Series[0].Punten[30].Y, 1.0);
  EXPECT_DOUBLE_EQ(geen.Y.Min, 0.0);
  EXPECT_TRUE(WindmolenGrafiek(7).Titel.empty());

  TSmeltveiligheidType zekering;
  zekering.Naam = "gG 16";
  const TPopupGrafiek leeg = SmeltveiligheidGrafiek(zekering);
  EXPECT_TRUE(leeg.Series[0].Punten.empty());
  EXPECT_DOUBLE_EQ(leeg.X.Min, 10.0);
  EXPECT_DOUBLE_EQ(leeg.X.Max, 10000.0);
  EXPECT_DOUBLE_EQ(leeg.Y.Min, 0.01);
  EXPECT_DOUBLE_EQ(leeg.Y.Max, 1000.0);
  zekering.I[1] = 16;
  zekering.t[1] = 1500;
  zekering.I[2] = 400;
  zekering.t[2] = 0.005;
  const TPopupGrafiek curve = SmeltveiligheidGrafiek(zekering);
  EXPECT_DOUBLE_EQ(curve.Y.Min, 0.001);
  EXPECT_DOUBLE_EQ(curve.Y.Max, 10000.0);
  EXPECT_DOUBLE_EQ(curve.X.Min, 10.0);
  EXPECT_DOUBLE_EQ(curve.X.Max, 1000.0);
  ASSERT_EQ(curve.Series[0].Punten.size(), 4u);
  EXPECT_DOUBLE_EQ(curve.Series[0].Punten.back().X, 1200.0);
  EXPECT_DOUBLE_EQ(curve.Series[0].Punten.front().Y, 12000.0);
}

// ---- Binding table ----

TEST_F(Frames, BindingTableWritesBackOnlyTypedValues) {
  double kv = 0.4, mw = 0.0123456789, gewoon = 3;
  TGetalInvoer volt, kilo, plat;
  TGetalTabel tabel;
  tabel.Getallen.push_back({&volt, "Uset", 0, 100000, TEenheid::Volt, [&] { return kv; },
                            [&](double v) { kv = v; }, [] { return 0.4; }});
  tabel.Getallen.push_back({&kilo, "P", -1e6, 1e6, TEenheid::Kilo, [&] { return mw; }, [&](double v) { mw = v; }});
  tabel.Getallen.push_back({&plat, "Ra", 0, 10, TEenheid::Gelijk, [&] { return gewoon; },
                            [&](double v) { gewoon = v; }});
  tabel.Toon();
  EXPECT_EQ(volt.Tekst, "231");
  TOkGang ok;
  tabel.LeesTerug(ok);
  EXPECT_TRUE(ok.Ok());
  EXPECT_DOUBLE_EQ(kv, 0.4);  // 231 V read back would be 0.4001 kV
  EXPECT_DOUBLE_EQ(mw, 0.0123456789);
  volt.Typ("230");
  plat.Typ("11");
  ui.AnswerMessage(mrCancel);
  tabel.LeesTerug(ok);
  EXPECT_DOUBLE_EQ(kv, 0.398);
  EXPECT_FALSE(ok.Ok());
  EXPECT_EQ(ok.FoutVeld, &plat);
  EXPECT_NE(ui.Asked.back().Text.find("Ra"), std::string::npos);
}

}  // namespace
}  // namespace frames_test
}  // namespace wexa
