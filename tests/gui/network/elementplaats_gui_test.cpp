// Elements added from the ribbon beside a rail on a sheet as full as a user draws it: a feeder
// of nodes 240 units apart (one stretch 300) with loads on the right of two nodes, a house
// connection at the second of those, and one at a node put close beside another node's rail.
// Each new element's symbol points at no other element's within its own length, its line and
// symbol keep more than a grid step from any other node's rail, and after a load flow its
// texts lie on no other text or symbol.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bladbouw.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/model/elementen.h"
#include "core/model/typecopy.h"
#include "core/typelib/typezoeken.h"
#include "leesbaarheid.h"
#include "testmappen.h"

namespace wexa {
namespace elementplaats_gui_test {
namespace {

namespace fs = std::filesystem;
using namespace leesbaarheid;
using namespace bladbouw;

// The sheet: a station's rail, feeder A to its right (A1, A2 240 apart, A3 300 beyond A2, A4
// 240 beyond A3) and feeder C below it, and a node C2b put by a click just above and left of
// C2, cabled to it. Loads on A2 and A3 first; the house connections come from the test.
class TElementNet : public TVensterBouw {
 public:
  explicit TElementNet(TNetwerkVenster& v) : TVensterBouw(v, {10500, 10200}) {}

  void Bouw() {
    const TKabeltype* hoofd = FindCableTypeByName("4x150 Al XLPE");
    const TKabeltype* streng = FindCableTypeByName("4x95 Al XLPE");
    huis_ = FindCableTypeByName("4x10 Cu XLPE");
    ASSERT_TRUE(hoofd && streng && huis_);
    TKnooppunt* ms = Knoop_("MS", 9800, 9800, 10);
    TKnooppunt* ls = Knoop_("LS", 9800, 10120);
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, ms));
    vul_ = [](TKardonObject& o) { static_cast<TNetvoeding&>(o).Naam = "Net"; };
    v_.MNieuwElement(ekNetvoeding, true);
    Trafo(ms, ls, "Trafo", FindTransformerTypeByName("400 kVA 10/0,4 kV Dyn5"));
    const int32_t xa[3] = {10040, 10280, 10580};
    TKnooppunt* vorige = ls;
    for (int32_t i = 0; i < 3; ++i) {
      TKnooppunt* k = Knoop_("A" + std::to_string(i + 1), xa[i], 10000);
      Kabel(vorige, k, vorige->Naam + "-" + k->Naam, i == 0 ? hoofd : streng, 80);
      vorige = k;
    }
    vorige = ls;
    for (int32_t i = 0; i < 3; ++i) {
      TKnooppunt* k = Knoop_("C" + std::to_string(i + 1), 10040 + 240 * i, 10240);
      Kabel(vorige, k, vorige->Naam + "-" + k->Naam, i == 0 ? hoofd : streng, 80);
      vorige = k;
    }
    Last(Knoop(v_.Net(), "A2"));
    Last(Knoop(v_.Net(), "A3"));
    // Close beside C2's rail, above and left of it: where the user clicks, as near as the
    // window lets a node go.
    TKnooppunt* c2 = Knoop(v_.Net(), "C2");
    const TKnooppuntPresentatie* p2 = OpHetBlad(v_, c2);
    KlikOpPunt(v_, 20000, 20000);  // nothing selected
    TKnooppunt* c2b = Knoop_("C2b", p2->X - 60, p2->Y - 60);
    ASSERT_NE(c2b, nullptr);
    Kabel(c2, c2b, "C2-C2b", streng, 30);
    KlikOpPunt(v_, 20000, 20000);
  }

  void Last(TKnooppunt* k) { ASSERT_NE(TVensterBouw::Last(k, "Last " + k->Naam, 0.004 / 3, 0.0004), nullptr); }
  TElement* Huis(TKnooppunt* k) { return HuisAansluiting(k, huis_); }

 private:
  const TKabeltype* huis_ = nullptr;
};

const TElementPresentatie* OpBladVan(TNetwerkVenster& v, const TElement* e) {
  for (const TKardonObjectPresentatie* q : e->Presentaties)
    if (q->Sheet == v.ActiveSheet && !q->Deleted) return static_cast<const TElementPresentatie*>(q);
  return nullptr;
}

// How far apart two element symbols stand along the line of the first, where they stand in line
// with each other across it (their boxes share some of their extent across the line); a
// large figure where they do not.
double InLijn(const TRect& s, const TSegment& l, const TRect& r) {
  const bool horizontaal = l.Y1 == l.Y2;
  const bool samen = horizontaal ? s.Top < r.Bottom && r.Top < s.Bottom : s.Left < r.Right && r.Left < s.Right;
  if (!samen) return 1e9;
  return horizontaal ? std::max(r.Left - s.Right, s.Left - r.Right) : std::max(r.Top - s.Bottom, s.Top - r.Bottom);
}

// The element's line without the point where it leaves its node, where its node's other lines
// may start too.
TLijn VanafDeKnoop(const TLijn& l) {
  const double lengte = std::hypot(l.B.X - l.A.X, l.B.Y - l.A.Y);
  if (lengte < 2) return l;
  TLijn r = l;
  r.A = {int32_t(std::lround(l.A.X + (l.B.X - l.A.X) / lengte)),
         int32_t(std::lround(l.A.Y + (l.B.Y - l.A.Y) / lengte))};
  return r;
}

// The box a straight line across or down covers: no width across it.
TRect Vak(const TLijn& l) {
  return {std::min(l.A.X, l.B.X), std::min(l.A.Y, l.B.Y), std::max(l.A.X, l.B.X), std::max(l.A.Y, l.B.Y)};
}

// What a person sees of the new element in edit mode: no other element's symbol stands in line
// with its own within its line's length (they would point at each other); its symbol lies on no symbol; its line and
// symbol keep more than a grid step from every other node's symbol; no line crosses its symbol or
// runs along its edge, and its line lies on no other line nor crosses one.
void ZieNieuw(TNetwerkVenster& v, const TElement& nieuw) {
  const TElementPresentatie* p = OpBladVan(v, &nieuw);
  ASSERT_NE(p, nullptr);
  TRect s;
  GetElementSymbolRect(nieuw, *p, s);
  TSegment l;
  GetElementEndPoints(nieuw, *p, l);
  const TLijn lijn{nieuw.Naam, {l.X1, l.Y1}, {l.X2, l.Y2}, &nieuw};
  SCOPED_TRACE(nieuw.Naam + " at " + Tekst(s));
  const double lengte = std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
  for (const TKnooppunt* k : v.Net().KnoopLijst)
    for (const TElement* e : k->ElementLijst) {
      const TElementPresentatie* q = OpBladVan(v, e);
      if (e == &nieuw || q == nullptr) continue;
      TRect r;
      GetElementSymbolRect(*e, *q, r);
      EXPECT_GE(InLijn(s, l, r), lengte) << "in line with " << e->Naam << " " << Tekst(r);
    }
  const int32_t g = DrawingGridStep;
  for (const TVak& sym : Symbolen(v.Net(), v.ActiveSheet)) {
    if (sym.Van == &nieuw) continue;
    EXPECT_FALSE(Overlappen(s, sym.R)) << "on the symbol of " << sym.Wie;
    if (IsKnoop(sym.Van) && sym.Van != nieuw.Knooppunt) {
      EXPECT_GT(Afstand(sym.R, lijn), g) << "its line against " << sym.Wie << " " << Tekst(sym.R);
      EXPECT_GT(Afstand(s, sym.R), g) << "its symbol against " << sym.Wie << " " << Tekst(sym.R);
    }
  }
  const TLijn eigen = VanafDeKnoop(lijn);
  for (const TLijn& ander : Lijnen(v.Net(), v.ActiveSheet)) {
    if (ander.Van == &nieuw) continue;
    EXPECT_FALSE(Raakt(s, ander)) << ander.Wie << " through its symbol or along its edge";
    ASSERT_TRUE(ander.A.X == ander.B.X || ander.A.Y == ander.B.Y) << ander.Wie;
    EXPECT_FALSE(Raakt(Vak(ander), eigen)) << ander.Wie << " on or across its line";
  }
}

void Plaatje(TNetwerkForm& f, const std::string& naam) {
  const fs::path plaatjes = test::Schermafdrukken();
  fs::create_directories(plaatjes);
  TNetwerkVenster& v = f.Venster();
  v.ActiveSheet->NetwerkSheet.M = {10400, 10100};
  v.ZoomBy(1.0 / v.ActiveSheet->NetwerkSheet.Z);
  QCoreApplication::processEvents();
  const fs::path plaatje = plaatjes / ("elementplaats_" + naam + ".png");
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString(plaatje.string())));
}

// The sheet built through the window's commands, in a window as large as a user's.
class Elementplaats : public TGebouwdBlad<TElementNet> {};

// A house connection at A3, which has a load on its right and Last A2 pointing at it from 300
// units left, and one at C2b, whose rail lies close above C2's: each takes a place where it
// reads as its own, in edit mode and after the load flow.
TEST_F(Elementplaats, AHouseConnectionBesideARailReadsAsItsOwn) {
  ui.Strict = false;  // what the load flow warns about
  TNetwerkVenster& v = f.Venster();
  // Where the first place is clean the element takes it: the loads on their nodes' right.
  for (const char* naam : {"A2", "A3"}) {
    TKnooppunt* k = Knoop(v.Net(), naam);
    ASSERT_EQ(k->ElementLijst.size(), 1u);
    EXPECT_GT(OpBladVan(v, k->ElementLijst[0])->X, OpHetBlad(v, k)->X) << naam;
  }
  const TElement* huisA3 = net.Huis(Knoop(v.Net(), "A3"));
  const TElement* huisC2b = net.Huis(Knoop(v.Net(), "C2b"));
  ASSERT_TRUE(huisA3 && huisC2b);
  KlikOpPunt(v, 20000, 20000);
  ZieNieuw(v, *huisA3);
  ZieNieuw(v, *huisC2b);
  Plaatje(f, "bewerken");
  Bereken(v, b9LF);
  ASSERT_EQ(v.NetwerkMode, nmResult);
  const TTelling t = Tel(v.Net(), v.ActiveSheet);
  for (const std::string& w : t.Wat)
    for (const TElement* e : {huisA3, huisC2b})
      EXPECT_EQ(w.find("element " + e->Naam), std::string::npos) << w;
  // Nor does anything else on this small sheet run into another block.
  EXPECT_EQ(t.Botsingen(), 0);
  if (t.Botsingen() != 0)
    for (const std::string& w : t.Wat) ADD_FAILURE() << w;
  Plaatje(f, "loadflow");
}

// At the mid-feeder nodes A1 and C1, each with a cable in from the station on its left and one
// out to the right, a house connection and then a load from the ribbon, and a load at the
// station's rail, whose cables leave it to the right a grid step above and below its free
// points: every one where its symbol and line lie on no line, not even along its symbol's edge,
// while the other side is free.
TEST_F(Elementplaats, AnElementAtAMidFeederNodeLiesOnNoLine) {
  TNetwerkVenster& v = f.Venster();
  std::vector<const TElement*> nieuw;
  for (const char* naam : {"A1", "C1", "LS"}) {
    TKnooppunt* k = Knoop(v.Net(), naam);
    ASSERT_NE(k, nullptr);
    if (k->Naam != "LS") {
      const TElement* huis = net.Huis(k);
      ASSERT_NE(huis, nullptr) << naam;
      nieuw.push_back(huis);
    }
    ASSERT_NO_FATAL_FAILURE(net.Last(k));
    nieuw.push_back(k->ElementLijst.back());
  }
  KlikOpPunt(v, 20000, 20000);
  for (const TElement* e : nieuw) ZieNieuw(v, *e);
  Plaatje(f, "middenvoeding");
}

}  // namespace
}  // namespace elementplaats_gui_test
}  // namespace wexa
