// Driving a network window as its user does in the sheet tests: clicks on points, nodes and
// branches, the wizard's network through its command, and each calculation as the ribbon starts
// it, followed on every sheet.
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <vector>

#include "core/drawing/presentatiezoeken.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typecopy.h"
#include "core/typelib/typezoeken.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "core/windows/network/wizard.h"
#include "gui/network/fnetwerk.h"
#include "leesbaarheid.h"
#include "platform/locale.h"
#include "platform/uifake.h"

namespace wexa::bladbouw {

using namespace leesbaarheid;

// The fixture of the sheet tests: one application for the suite, the bundled library loaded,
// a scripted user and the default locale per test.
template <class Basis = testing::Test>
class TBladTest : public Basis {
 protected:
  static void SetUpTestSuite() {
    if (!QApplication::instance()) {
      static int argc = 1;
      static char naam[] = "bladtest";
      static char* argv[] = {naam, nullptr};
      new QApplication(argc, argv);
    }
    voorbeeld_test::BeginVoorbeeldSuite();
  }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }

  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
};

// The calculation of the kind as the ribbon starts it, from edit mode.
inline void Bereken(TNetwerkVenster& v, TBerekening soort) {
  v.MEditMode();
  if (soort == b9LF) v.MLF9Berekening(true);
  if (soort == bKRT) v.MKortsluitBerekening(true);
  if (soort == bWexa) v.MWexaBerekening(true);
  if (soort == bLS) v.MNetbelastingsBerekening(true);
}

using TSoorten = std::vector<std::pair<TBerekening, const char*>>;

// Each calculation in turn, then perBlad(sheet number, calculation) on every sheet of the
// window in its results.
inline void NaElkeBerekening(TNetwerkForm& f, const TSoorten& soorten,
                      const std::function<void(int, const char*)>& perBlad) {
  TNetwerkVenster& v = f.Venster();
  for (const auto& [soort, berekening] : soorten) {
    SCOPED_TRACE(berekening);
    Bereken(v, soort);
    ASSERT_EQ(v.NetwerkMode, nmResult);
    ASSERT_EQ(v.ActiveResultaat, soort);
    for (int i = 0; i < f.Bladen()->count(); ++i) {
      f.Bladen()->setCurrentIndex(i);
      QCoreApplication::processEvents();
      perBlad(i + 1, berekening);
    }
  }
}

inline TKnooppunt* Knoop(const TNetwerk& n, const std::string& naam) {
  for (TKnooppunt* k : n.KnoopLijst)
    if (k->Naam == naam) return k;
  return nullptr;
}

inline TKnooppuntPresentatie* OpHetBlad(TNetwerkVenster& v, TKnooppunt* k) {
  return k != nullptr ? static_cast<TKnooppuntPresentatie*>(FindPresentationOnSheet(k, v.ActiveSheet)) : nullptr;
}

// Where the user takes hold of the node's symbol in the window: on its centre, or where a text
// lies there, further along its rail or across its symbol, where the user sees it; grip(x, y)
// at each pixel in turn until it says it has the node.
template <class Grip>
bool PakKnoop(TNetwerkVenster& v, TKnooppunt* k, Grip grip) {
  const TKnooppuntPresentatie* p = OpHetBlad(v, k);
  if (p == nullptr) return false;
  TRect symbool;
  GetNodeSymbolRect(*p, symbool);
  const double z = v.ActiveSheet->NetwerkSheet.Z;
  const TPoint o = v.SheetOffset();
  // The centre first, then along the symbol in twentieths.
  std::vector<double> along{0.5, 0.25, 0.75, 0.1, 0.9};
  for (int32_t k = 1; k < 20; ++k) along.push_back(k / 20.0);
  for (const double f : along) {
    const int32_t sx = IsRailSymbol(p->Symbool) && p->Symbool == ksHorizontaal
                           ? int32_t(std::lround(symbool.Left + f * (symbool.Right - symbool.Left)))
                           : p->X;
    const int32_t sy = IsRailSymbol(p->Symbool) && p->Symbool == ksHorizontaal
                           ? p->Y
                           : int32_t(std::lround(symbool.Top + f * (symbool.Bottom - symbool.Top)));
    if (grip(o.X + int32_t(std::lround(z * sx)), o.Y + int32_t(std::lround(z * sy)))) return true;
  }
  return false;
}

// A click on the node's symbol in the window, as the user selects it (with Shift, added to the
// selection) on the sheet he sees, its texts laid out.
inline void KlikOp(TNetwerkVenster& v, TKnooppunt* k, bool shift = false) {
  ASSERT_NE(OpHetBlad(v, k), nullptr);
  (void)TSheetTextLayout::For(v.Net(), v.ActiveSheet, v.NetwerkMode == nmResult);
  const bool voor = k->Selected;
  PakKnoop(v, k, [&](int32_t x, int32_t y) {
    v.FormMouseDown(TMuisKnop::Links, {shift, false, false}, x, y);
    v.FormMouseUp(TMuisKnop::Links, {shift, false, false}, x, y);
    return k->Selected && (!shift || !voor);
  });
  ASSERT_TRUE(k->Selected) << k->Naam;
}

// The node dragged by its symbol with the mouse, (dx, dy) sheet units, as the user moves it, in
// as many moves as asked.
inline void SleepKnoop(TNetwerkVenster& v, TKnooppunt* k, int32_t dx, int32_t dy, int32_t stappen = 1) {
  const double z = v.ActiveSheet->NetwerkSheet.Z;
  const bool gesleept = PakKnoop(v, k, [&](int32_t x, int32_t y) {
    v.FormMouseDown(TMuisKnop::Links, {}, x, y);
    if (v.Paintmode != pmSleep || v.Active.Object != k || v.Active.Part != 0) {
      v.FormMouseUp(TMuisKnop::Links, {}, x, y);
      return false;
    }
    int32_t nx = x, ny = y;
    for (int32_t i = 1; i <= stappen; ++i) {
      nx = x + int32_t(std::lround(z * dx * i / stappen));
      ny = y + int32_t(std::lround(z * dy * i / stappen));
      v.FormMouseMove({}, nx, ny);
    }
    v.FormMouseUp(TMuisKnop::Links, {}, nx, ny);
    return true;
  });
  ASSERT_TRUE(gesleept) << "no hold of " << k->Naam;
}

// The wizard's network built into the window through its own command, shown at 100 %; knoop is
// the node of that name.
inline void WizardNet(TNetwerkVenster& v, const TWizardGegevens& g, const std::string& naam, TKnooppunt*& knoop) {
  std::string reden;
  v.Tools.WizardUit = [&](TNetwerk& n) { return GetOut(g, n, reden); };
  v.Commando(TNetwerkOpdracht{.Commando = TNetwerkCommando::MImporteer});
  ASSERT_TRUE(reden.empty()) << reden;
  QCoreApplication::processEvents();
  knoop = Knoop(v.Net(), naam);
  ASSERT_NE(knoop, nullptr);
  v.ZoomBy(1.0 / v.ActiveSheet->NetwerkSheet.Z);
  QCoreApplication::processEvents();
}

// A left click at the sheet point, as the user clicks there (with Shift or Ctrl held).
inline void KlikOpPunt(TNetwerkVenster& v, int32_t x, int32_t y, TToetsen toetsen = {}) {
  const double z = v.ActiveSheet->NetwerkSheet.Z;
  const TPoint o = v.SheetOffset();
  const int32_t px = o.X + int32_t(std::lround(z * x)), py = o.Y + int32_t(std::lround(z * y));
  v.FormMouseDown(TMuisKnop::Links, toetsen, px, py);
  v.FormMouseUp(TMuisKnop::Links, toetsen, px, py);
}

// A click with Shift on the branch's line, halfway along its longest stretch, or where a text
// lies there, further along its stretches, where the user sees it.
inline void KlikOpTak(TNetwerkVenster& v, TTak* t) {
  std::vector<TLijn> stukken;
  for (const TLijn& l : Lijnen(v.Net(), v.ActiveSheet))
    if (l.Wie == Naam(*t)) stukken.push_back(l);
  ASSERT_FALSE(stukken.empty());
  std::stable_sort(stukken.begin(), stukken.end(), [](const TLijn& a, const TLijn& b) {
    return std::llabs(int64_t(a.B.X) - a.A.X) + std::llabs(int64_t(a.B.Y) - a.A.Y) >
           std::llabs(int64_t(b.B.X) - b.A.X) + std::llabs(int64_t(b.B.Y) - b.A.Y);
  });
  for (const TLijn& l : stukken)
    for (const double f : {0.5, 0.3, 0.7, 0.15, 0.85}) {
      KlikOpPunt(v, int32_t(std::lround(l.A.X + f * (l.B.X - l.A.X))), int32_t(std::lround(l.A.Y + f * (l.B.Y - l.A.Y))),
                 {true, false, false});
      if (t->Selected) return;
    }
  ASSERT_TRUE(t->Selected) << t->Naam;
}

// A user drawing a network on the empty sheet of a new one through the window's commands: each
// object dialog takes what vul_ types into it. The sheet is shown at 100 % around the middle.
class TVensterBouw {
 public:
  TVensterBouw(TNetwerkVenster& v, TPoint midden) : v_(v) {
    v_.InitNieuwNetwerk();
    QCoreApplication::processEvents();
    v_.Dialogen.EditObject = [this](TNetwerk&, TKardonObject& o, TKardonObjectPresentatie*, bool, bool&) {
      if (vul_) vul_(o);
      return mrOk;
    };
    v_.ZoomBy(1.0 / v_.ActiveSheet->NetwerkSheet.Z);
    v_.ActiveSheet->NetwerkSheet.M = midden;
  }
  ~TVensterBouw() { v_.Dialogen.EditObject = nullptr; }
  TVensterBouw(const TVensterBouw&) = delete;
  TVensterBouw& operator=(const TVensterBouw&) = delete;

 protected:
  TKnooppunt* Knoop_(const std::string& naam, int32_t x, int32_t y, double unom = 0.4) {
    KlikOpPunt(v_, x, y);
    vul_ = [&](TKardonObject& o) {
      auto& k = static_cast<TKnooppunt&>(o);
      k.Naam = naam;
      k.Unom = unom;
    };
    v_.MNieuwKnooppunt(true);
    TKnooppunt* k = Knoop(v_.Net(), naam);
    EXPECT_NE(k, nullptr) << naam;
    return k;
  }
  // A node of that name from the ribbon, with what is selected as it is: beside the node
  // selected, where one is.
  TKnooppunt* KnoopErnaast(const std::string& naam) {
    vul_ = [&](TKardonObject& o) {
      auto& k = static_cast<TKnooppunt&>(o);
      k.Naam = naam;
      k.Unom = 0.4;
    };
    v_.MNieuwKnooppunt(true);
    TKnooppunt* k = Knoop(v_.Net(), naam);
    EXPECT_NE(k, nullptr) << naam;
    return k;
  }
  // A cable from a to b; eindOpen: its switches at b open.
  void Kabel(TKnooppunt* a, TKnooppunt* b, const std::string& naam, const TKabeltype* type, double lengte,
             bool eindOpen = false) {
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, a));
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, b, true));
    vul_ = [&](TKardonObject& o) {
      auto& c = static_cast<TKabel&>(o);
      c.Naam = naam;
      c.Kabeldelen.at(0)->Lengte = lengte;
      CopyCableType(*type, *c.Kabeldelen.at(0)->Kabeltype);
      if (eindOpen) c.Sec_s_L1 = c.Sec_s_L2 = c.Sec_s_L3 = c.Sec_s_N = false;
    };
    v_.MNieuwTak(tkKabel);
    ASSERT_EQ(v_.Net().TakLijst.back()->Naam, naam);
  }
  void Zekering(TKnooppunt* k, TTak* t, const std::string& naam, const TSmeltveiligheidType* type) {
    ASSERT_NE(type, nullptr);
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, k));
    ASSERT_NO_FATAL_FAILURE(KlikOpTak(v_, t));
    vul_ = [&](TKardonObject& o) {
      auto& z = static_cast<TSmeltVeiligheid&>(o);
      z.Naam = naam;
      CopyFuseType(*type, *z.SmeltveiligheidType);
    };
    const size_t voor = v_.Net().SecundairLijst.size();
    v_.MNieuwSecundair(skSmeltVeiligheid);
    ASSERT_EQ(v_.Net().SecundairLijst.size(), voor + 1) << naam;
  }
  // An element of the kind at the node from the ribbon, its dialog filled in by vul; the
  // element made.
  TElement* Element(TKnooppunt* k, uint8_t soort, const std::function<void(TKardonObject&)>& vul) {
    KlikOp(v_, k);
    if (!k->Selected) return nullptr;
    vul_ = vul;
    const size_t voor = k->ElementLijst.size();
    v_.MNieuwElement(soort, true);
    vul_ = nullptr;
    return k->ElementLijst.size() == voor + 1 ? k->ElementLijst.back() : nullptr;
  }
  // The 10 kV source "Net 10 kV" of 300 MVA at the node.
  void Bron(TKnooppunt* k) {
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, k));
    vul_ = [](TKardonObject& o) {
      auto& b = static_cast<TNetvoeding&>(o);
      b.Naam = "Net 10 kV";
      b.Sk2nom = 300;
    };
    v_.MNieuwElement(ekNetvoeding, true);
  }
  // A transformer of the type from a to b, its star point earthed through 1 ohm.
  void Trafo(TKnooppunt* a, TKnooppunt* b, const std::string& naam, const TTrafotype* type) {
    ASSERT_NE(type, nullptr) << naam;
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, a));
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, b, true));
    vul_ = [&](TKardonObject& o) {
      auto& t = static_cast<TTrafo&>(o);
      t.Naam = naam;
      CopyTransformerType(*type, *t.TrafoType);
      t.s_N_PE = t.s_PE_a = true;
      t.Ra = 1;
    };
    v_.MNieuwTak(tkTrafo);
    ASSERT_EQ(v_.Net().TakLijst.back()->Naam, naam);
  }
  // "Station MS" at (x, y) fed from "Net MS" with its source 300 units left of it by an 800 m
  // 10 kV cable, and the station's transformer of the type to its rail "Station LS" at rail.
  TKnooppunt* Station(int32_t x, int32_t y, TPoint rail, const char* trafotype) {
    const TKabeltype* ms = FindCableTypeByName("3x1x240 Al XLPE 6/10 kV 25 Cu");
    EXPECT_NE(ms, nullptr);
    if (ms == nullptr) return nullptr;
    TKnooppunt* net = Knoop_("Net MS", x - 300, y, 10);
    TKnooppunt* station = Knoop_("Station MS", x, y, 10);
    TKnooppunt* ls = Knoop_("Station LS", rail.X, rail.Y);
    Bron(net);
    if (::testing::Test::HasFatalFailure()) return nullptr;
    Kabel(net, station, "Kabel MS", ms, 800);
    Trafo(station, ls, "Trafo", FindTransformerTypeByName(trafotype));
    return ls;
  }
  // A load from the ribbon at the node, of p MW and q Mvar a phase.
  TElement* Last(TKnooppunt* k, const std::string& naam, double p, double q) {
    return Element(k, ekBelasting, [naam, p, q](TKardonObject& o) {
      auto& l = static_cast<TBelasting&>(o);
      l.Naam = naam;
      l.GedragSoort = bgS;
      l.Pa = l.Pb = l.Pc = p;
      l.Qa = l.Qb = l.Qc = q;
    });
  }
  // A house connection "Huis <node><zijde>" of 15 m (or as long as asked) of the cable type with a
  // load of 2 kW at the node.
  TElement* HuisAansluiting(TKnooppunt* k, const TKabeltype* type, const std::string& zijde = "",
                            double lengte = 15) {
    return Element(k, ekAansluiting, [k, type, zijde, lengte](TKardonObject& o) {
      auto& h = static_cast<TAansluiting&>(o);
      h.Naam = "Huis " + k->Naam + zijde;
      h.Lengte = lengte;
      CopyCableType(*type, *h.Kabeltype);
      h.Belasting.Aanwezig = true;
      h.Belasting.GedragSoort = bgS;
      h.Belasting.P1 = 0.002;
      h.Belasting.Q1 = 0.0005;
    });
  }

  TNetwerkVenster& v_;
  std::function<void(TKardonObject&)> vul_;
};

// Four fused feeders of nodes (small round symbols, as the user sets new nodes to have in the
// options) 200 units apart along the feeder and 300 between feeders, from a station's rail,
// with three three-phase house connections at every node.
class TStrengenNet : public TVensterBouw {
 public:
  static constexpr int32_t Afstand = 200, Tussen = 300, X0 = 10600, Y0 = 10000;
  TStrengenNet(TNetwerkVenster& v, int32_t knopen)
      : TVensterBouw(v, {X0 + Afstand * knopen / 2, Y0 + Tussen}), knopen_(knopen) {}
  ~TStrengenNet() {
    ProgramOptions->DefaultKnoopSymbool = symbool_;
    ProgramOptions->DefaultKnoopGrootte = grootte_;
  }
  TPoint Midden() const { return {X0 + Afstand * 3, Y0 + Tussen * 3 / 2}; }

  void Bouw() {
    const TKabeltype* hoofd = FindCableTypeByName("4x150 Al XLPE");
    const TKabeltype* huis = FindCableTypeByName("4x10 Cu XLPE");
    ASSERT_TRUE(hoofd && huis);
    TKnooppunt* ls = nullptr;
    ASSERT_NO_FATAL_FAILURE(ls = Station(X0 - 300, Y0 - 300, {X0 - 300, Y0 + Tussen * 3 / 2}, "630 kVA 10/0,4 kV Dyn5"));
    ASSERT_NE(ls, nullptr);
    // The nodes first, then the cables, then what hangs at the nodes, as the user draws them.
    ProgramOptions->DefaultKnoopSymbool = 11;  // round and small
    ProgramOptions->DefaultKnoopGrootte = 1;
    std::vector<std::vector<TKnooppunt*>> strengen(4);
    for (int32_t f = 0; f < 4; ++f)
      for (int32_t i = 1; i <= knopen_; ++i)
        strengen[size_t(f)].push_back(Knoop_("F" + std::to_string(f + 1) + "_" + std::to_string(i),
                                             X0 + (i - 1) * Afstand, Y0 + f * Tussen));
    for (int32_t f = 0; f < 4; ++f) {
      TKnooppunt* vorige = ls;
      for (TKnooppunt* k : strengen[size_t(f)]) {
        Kabel(vorige, k, "C" + std::to_string(f + 1) + k->Naam.substr(3), hoofd, 80);
        if (vorige == ls)
          Zekering(ls, v_.Net().TakLijst.back(), "Zekering " + std::to_string(f + 1), FindFuseTypeByName("gG 250 A"));
        vorige = k;
      }
    }
    // Three-phase houses of 2 kW.
    for (const auto& streng : strengen)
      for (TKnooppunt* k : streng)
        for (int32_t h = 0; h < 3; ++h)
          ASSERT_NE(Element(k, ekAansluiting,
                            [&](TKardonObject& o) {
                              auto& a = static_cast<TAansluiting&>(o);
                              a.Naam = "L" + k->Naam.substr(1) + "_" + std::to_string(h);
                              a.Lengte = 15;
                              CopyCableType(*huis, *a.Kabeltype);
                              a.Fasen = 4;
                              a.Belasting.Aanwezig = true;
                              a.Belasting.GedragSoort = bgS;
                              a.Belasting.Pa = a.Belasting.Pb = a.Belasting.Pc = 0.0007;
                            }),
                    nullptr);
    vul_ = nullptr;
    KlikOpPunt(v_, X0 - 2000, Y0 - 2000);  // nothing selected, so that a calculation takes all
  }

 private:
  int32_t knopen_;
  int32_t symbool_ = ProgramOptions->DefaultKnoopSymbool, grootte_ = ProgramOptions->DefaultKnoopGrootte;
};

// A station's rail with four fused cables leaving it side by side to four nodes in a column
// beside it, 80 units apart, each node with a house connection and a load, drawn by a new user.
class TStationsRail : public TVensterBouw {
 public:
  static constexpr int32_t X0 = 10400, Y0 = 10000;
  explicit TStationsRail(TNetwerkVenster& v) : TVensterBouw(v, {X0 + 200, Y0 + 300}) {}
  TPoint Midden() const { return {X0 + 200, Y0 + 300}; }

  void Bouw() {
    const TKabeltype* hoofd = FindCableTypeByName("4x150 Al XLPE");
    const TKabeltype* huis = FindCableTypeByName("4x10 Cu XLPE");
    ASSERT_TRUE(hoofd && huis);
    TKnooppunt* ls = nullptr;
    ASSERT_NO_FATAL_FAILURE(ls = Station(X0 - 300, Y0 - 200, {X0, Y0 + 300}, "400 kVA 10/0,4 kV Dyn5"));
    ASSERT_NE(ls, nullptr);
    const char* zekeringen[4] = {"gG 160 A", "gG 250 A", "gG 200 A", "gG 125 A"};
    for (int32_t f = 0; f < 4; ++f) {
      const std::string letter(1, char('A' + f));
      TKnooppunt* k = Knoop_(letter + "1", X0 + 400, Y0 + 180 + 80 * f);
      Kabel(ls, k, "Kabel " + letter, hoofd, 150 + 20 * f);
      Zekering(ls, v_.Net().TakLijst.back(), "Zekering " + letter, FindFuseTypeByName(zekeringen[f]));
      ASSERT_NE(HuisAansluiting(k, huis), nullptr);
      ASSERT_NE(Last(k, "Last " + k->Naam, 0.004, 0.001), nullptr);
    }
    vul_ = nullptr;
    KlikOpPunt(v_, X0 - 2000, Y0 - 2000);  // nothing selected, so that a calculation takes all
  }
};

// The network a new user draws on an empty sheet: a source at "Net MS" and two stations fed by
// 10 kV cables, a 4 x 4 street grid of nodes A1 to D4 200 units apart, its rows cabled, columns
// 1 and 4 cabled at their ends, the cross links "Dwars B2-C2" and "Dwars B3-C3", the first
// station's four cables to column 1 and the second's three to column 4; two house connections
// "Huis <node>a" and "Huis <node>b" on most nodes, each pair added in turn, then "Last C3" at
// mid-grid node C3 and "Last S2" at the second station's rail, all from the ribbon.
class TStraatRaster : public TVensterBouw {
 public:
  static constexpr int32_t X0 = 10000, Y0 = 10000, Stap = 200;
  explicit TStraatRaster(TNetwerkVenster& v) : TVensterBouw(v, {X0 + 300, Y0 + 300}) {}
  TPoint Midden() const { return {X0 + 300, Y0 + 300}; }

  void Bouw() {
    const TKabeltype* ms = FindCableTypeByName("3x1x240 Al XLPE 6/10 kV 25 Cu");
    const TKabeltype* hoofd = FindCableTypeByName("4x150 Al XLPE");
    huis_ = FindCableTypeByName("4x10 Cu XLPE");
    const TTrafotype* trafo[2] = {FindTransformerTypeByName("400 kVA 10/0,4 kV Dyn5"),
                                  FindTransformerTypeByName("160 kVA 10/0,4 kV Dyn5")};
    ASSERT_TRUE(ms && hoofd && huis_ && trafo[0] && trafo[1]);
    TKnooppunt* net = Knoop_("Net MS", X0 + 300, Y0 - 400, 10);
    TKnooppunt* ms1 = Knoop_("Station 1 MS", X0 - 400, Y0 - 100, 10);
    TKnooppunt* ms2 = Knoop_("Station 2 MS", X0 + 1000, Y0 - 100, 10);
    TKnooppunt* ls1 = Knoop_("Station 1 LS", X0 - 400, Y0 + 300);
    TKnooppunt* ls2 = Knoop_("Station 2 LS", X0 + 1000, Y0 + 200);
    ASSERT_NO_FATAL_FAILURE(Bron(net));
    Kabel(net, ms1, "Kabel MS1", ms, 1500);
    Kabel(net, ms2, "Kabel MS2", ms, 2200);
    Trafo(ms1, ls1, "Trafo 1", trafo[0]);
    Trafo(ms2, ls2, "Trafo 2", trafo[1]);
    for (int32_t r = 0; r < 4; ++r)
      for (int32_t c = 0; c < 4; ++c) Knoop_(Naam(r, c), X0 + c * Stap, Y0 + r * Stap);
    for (int32_t r = 0; r < 4; ++r)
      for (int32_t c = 0; c + 1 < 4; ++c) Kabel(K(r, c), K(r, c + 1), "K " + Naam(r, c) + "-" + Naam(r, c + 1), hoofd, 100);
    for (const auto& [r, c] : {std::pair{0, 0}, {2, 0}, {0, 3}, {2, 3}})
      Kabel(K(r, c), K(r + 1, c), "K " + Naam(r, c) + "-" + Naam(r + 1, c), hoofd, 100);
    Kabel(K(1, 1), K(2, 1), "Dwars B2-C2", hoofd, 100);
    Kabel(K(1, 2), K(2, 2), "Dwars B3-C3", hoofd, 100);
    for (int32_t r = 0; r < 4; ++r) Kabel(ls1, K(r, 0), std::string("Kabel ") + char('A' + r), hoofd, 250);
    for (int32_t r = 0; r < 3; ++r) Kabel(ls2, K(r, 3), std::string("Kabel ") + char('E' + r), hoofd, 200);
    for (const char* k : {"A1", "A2", "A3", "B1", "B2", "B3", "B4", "C2", "C3", "C4", "D2", "D3"})
      for (const char* zijde : {"a", "b"}) ASSERT_NE(Huis(Knoop(v_.Net(), k), zijde), nullptr) << k << zijde;
    ASSERT_NE(Last(K(2, 2), "Last C3", 0.0046, 0.001), nullptr);
    ASSERT_NE(Last(ls2, "Last S2", 0.0069, 0.0015), nullptr);
    KlikOpPunt(v_, X0 - 2000, Y0 - 2000);  // nothing selected
  }

  static std::string Naam(int32_t rij, int32_t kolom) { return char('A' + rij) + std::to_string(kolom + 1); }
  TKnooppunt* K(int32_t rij, int32_t kolom) const { return Knoop(v_.Net(), Naam(rij, kolom)); }
  // A house connection "Huis <node><zijde>" of 1 m of 4x10 Cu with a load of 2 kW, from the ribbon.
  TElement* Huis(TKnooppunt* k, const std::string& zijde) { return HuisAansluiting(k, huis_, zijde, 1); }
  // The objects within the band the user drags with Ctrl from one sheet point to the other, selected.
  void Band(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const double z = v_.ActiveSheet->NetwerkSheet.Z;
    const TPoint o = v_.SheetOffset();
    const auto px = [&](int32_t x) { return o.X + int32_t(std::lround(z * x)); };
    const auto py = [&](int32_t y) { return o.Y + int32_t(std::lround(z * y)); };
    v_.FormMouseDown(TMuisKnop::Links, {false, true, false}, px(x1), py(y1));
    v_.FormMouseMove({false, true, false}, px(x2), py(y2));
    v_.FormMouseUp(TMuisKnop::Links, {false, true, false}, px(x2), py(y2));
  }
  using TVensterBouw::Kabel;
  using TVensterBouw::Knoop_;
  using TVensterBouw::KnoopErnaast;
  using TVensterBouw::Last;

 private:
  const TKabeltype* huis_ = nullptr;
};

// A mesh of n x n nodes s units apart drawn by a new user: a station's rail left of it feeding
// the first node, cables of 4x150 Al between neighbours, and at every node as many house
// connections of 15 m 4x10 Cu as asked, each added from the ribbon with the node selected.
class TMaasHuizen : public TVensterBouw {
 public:
  static constexpr int32_t X0 = 10400, Y0 = 10000;
  TMaasHuizen(TNetwerkVenster& v, int32_t n, int32_t s, int32_t huizen)
      : TVensterBouw(v, {X0 + n * s / 2, Y0 + n * s / 2}), n_(n), s_(s), huizen_(huizen) {}
  TPoint Midden() const { return {X0 + (n_ - 1) * s_ / 2, Y0 + (n_ - 1) * s_ / 2}; }
  TKnooppunt* K(int32_t i, int32_t j) const { return Knoop(v_.Net(), Naam(i, j)); }
  static std::string Naam(int32_t i, int32_t j) { return "K" + std::to_string(i + 1) + std::to_string(j + 1); }

  void Bouw() {
    const TKabeltype* kabel = FindCableTypeByName("4x150 Al XLPE");
    const TKabeltype* huis = FindCableTypeByName("4x10 Cu XLPE");
    ASSERT_TRUE(kabel && huis);
    TKnooppunt* ls = nullptr;
    ASSERT_NO_FATAL_FAILURE(ls = Station(X0 - 400, Y0 - 300, {X0 - 300, Y0}, "630 kVA 10/0,4 kV Dyn5"));
    ASSERT_NE(ls, nullptr);
    for (int32_t j = 0; j < n_; ++j)
      for (int32_t i = 0; i < n_; ++i) Knoop_(Naam(i, j), X0 + i * s_, Y0 + j * s_);
    Kabel(ls, K(0, 0), "Kabel A", kabel, 200);
    for (int32_t j = 0; j < n_; ++j)
      for (int32_t i = 0; i < n_; ++i) {
        if (i + 1 < n_) Kabel(K(i, j), K(i + 1, j), "K " + Naam(i, j) + "-" + Naam(i + 1, j), kabel, 80);
        if (j + 1 < n_) Kabel(K(i, j), K(i, j + 1), "K " + Naam(i, j) + "-" + Naam(i, j + 1), kabel, 80);
      }
    for (int32_t j = 0; j < n_; ++j)
      for (int32_t i = 0; i < n_; ++i)
        for (int32_t h = 0; h < huizen_; ++h)
          ASSERT_NE(HuisAansluiting(K(i, j), huis, std::string(1, char('a' + h))), nullptr) << Naam(i, j);
    vul_ = nullptr;
    KlikOpPunt(v_, X0 - 2000, Y0 - 2000);  // nothing selected, so that a calculation takes all
  }

 private:
  int32_t n_, s_, huizen_;
};

// What builds a sheet of the kind Net through the window (with the arguments given after the
// window) and says the middle of what it drew.
template <class Net, class... A>
std::function<TPoint(TNetwerkVenster&)> Bouwer(A... a) {
  return [=](TNetwerkVenster& v) {
    Net net(v, a...);
    net.Bouw();
    return net.Midden();
  };
}

// A sheet by name, and what builds it.
struct TBlad {
  const char* Naam;
  std::function<TPoint(TNetwerkVenster&)> Bouw;
};

// Each sheet built in a window of its own as large as a user's, then doe(window, name, middle).
inline void OpElkBlad(std::initializer_list<TBlad> bladen,
                      const std::function<void(TNetwerkForm&, const std::string&, const TPoint&)>& doe) {
  for (const TBlad& blad : bladen) {
    SCOPED_TRACE(blad.Naam);
    TNetwerkForm f(nullptr);
    f.resize(1600, 900);
    f.show();
    TPoint midden;
    ASSERT_NO_FATAL_FAILURE(midden = blad.Bouw(f.Venster()));
    doe(f, blad.Naam, midden);
  }
}

// The window's pictures of its sheet under the folder: the whole sheet fitted (stam.png), and
// at 100 % around the point (stam_100.png). The folder is made where it is missing, so that a
// case run on its own saves its pictures as it does in the whole run.
inline void Plaatjes(TNetwerkForm& f, const std::filesystem::path& map, const std::string& stam, const TPoint& midden) {
  std::filesystem::create_directories(map);
  TNetwerkVenster& v = f.Venster();
  v.MZoomFull();
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString((map / (stam + ".png")).string())));
  v.ActiveSheet->NetwerkSheet.M = midden;
  v.ZoomBy(1.0 / v.ActiveSheet->NetwerkSheet.Z);
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString((map / (stam + "_100.png")).string())));
}

// A sheet the builder Net draws through the window's commands, in a window as large as a user's.
template <class Net>
class TGebouwdBlad : public TBladTest<> {
 protected:
  void SetUp() override {
    f.resize(1600, 900);
    f.show();
    ASSERT_NO_FATAL_FAILURE(net.Bouw());
  }
  TNetwerkForm f{nullptr};
  Net net{f.Venster()};
};

}  // namespace wexa::bladbouw
