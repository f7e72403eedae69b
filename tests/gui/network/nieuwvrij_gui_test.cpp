// New objects on the street grid a new user draws (nodes 200 units apart, two house connections
// on most nodes, a load mid-grid), each made through the window's own commands: an element from
// the ribbon lies on nothing drawn, a node added beside a mid-grid node goes to a free place next
// to it with a clear route for its cable, a paste whose place is taken goes where nothing is
// drawn; and each lands alike while the window's text search is still running.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bladbouw.h"
#include "core/drawing/tekstwerker.h"
#include "core/drawing/tekstwerkhulp.h"
#include "core/model/options.h"
#include "testmappen.h"

namespace wexa {
namespace nieuwvrij_gui_test {
namespace {

namespace fs = std::filesystem;
using namespace leesbaarheid;
using namespace bladbouw;

constexpr int32_t X0 = TStraatRaster::X0, Y0 = TStraatRaster::Y0, Stap = TStraatRaster::Stap;

// The sheet around the grid at 100 % as the window paints it once its texts are laid out, in the
// mode it is in, written as a picture.
void Plaatje(TNetwerkForm& f, const std::string& naam) {
  const fs::path plaatjes = test::Schermafdrukken();
  fs::create_directories(plaatjes);
  TNetwerkVenster& v = f.Venster();
  v.ActiveSheet->NetwerkSheet.M = {X0 + 300, Y0 + 300};
  v.ZoomBy(1.0 / v.ActiveSheet->NetwerkSheet.Z);
  (void)TSheetTextLayout::For(v.Net(), v.ActiveSheet, v.NetwerkMode == nmResult);
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString((plaatjes / ("nieuwvrij_" + naam + ".png")).string())));
}

// Whether two straight lines across or down cross or lie on each other anywhere but at an end of
// the first (where it leaves the node it starts at, which other lines leave too).
bool Kruisen(const TLijn& a, const TLijn& b) {
  const TRect ra{std::min(a.A.X, a.B.X), std::min(a.A.Y, a.B.Y), std::max(a.A.X, a.B.X), std::max(a.A.Y, a.B.Y)};
  const TRect rb{std::min(b.A.X, b.B.X), std::min(b.A.Y, b.B.Y), std::max(b.A.X, b.B.X), std::max(b.A.Y, b.B.Y)};
  const TRect samen{std::max(ra.Left, rb.Left), std::max(ra.Top, rb.Top), std::min(ra.Right, rb.Right),
                    std::min(ra.Bottom, rb.Bottom)};
  if (samen.Left > samen.Right || samen.Top > samen.Bottom) return false;
  const auto eind = [&](int32_t x, int32_t y) { return (x == a.A.X && y == a.A.Y) || (x == a.B.X && y == a.B.Y); };
  return !(samen.Left == samen.Right && samen.Top == samen.Bottom && eind(samen.Left, samen.Top));
}

// What a person sees of the objects named: none of their symbols lies on a symbol of another
// object (touching is not lying on), no line of another object runs through one of them, none of
// their lines runs through another object's symbol but their own nodes', and none lies on
// another's line or, where kruisen, crosses one.
void OpNiets(TNetwerkVenster& v, const std::vector<const TKardonObject*>& nieuw, bool kruisen = false) {
  const auto isNieuw = [&](const TKardonObject* o) { return std::find(nieuw.begin(), nieuw.end(), o) != nieuw.end(); };
  const auto eigen = [&](const TLijn& l, const TVak& s) {
    if (s.Van == l.Van) return true;
    if (IsKnoop(s.Van) && l.Van != nullptr && GetObjectKindCode(l.Van) == okElement)
      return static_cast<const TElement*>(l.Van)->Knooppunt == s.Van;
    return IsKnoop(s.Van) && EindigtBij(l.Van, s.Van);
  };
  const std::vector<TVak> symbolen = Symbolen(v.Net(), v.ActiveSheet);
  const std::vector<TLijn> lijnen = Lijnen(v.Net(), v.ActiveSheet);
  for (const TVak& s : symbolen) {
    if (!isNieuw(s.Van)) continue;
    for (const TVak& t : symbolen)
      if (!isNieuw(t.Van)) EXPECT_FALSE(Overlappen(s.R, t.R)) << s.Wie << " " << Tekst(s.R) << " on " << t.Wie;
    for (const TLijn& l : lijnen)
      if (!isNieuw(l.Van) && !eigen(l, s)) EXPECT_FALSE(Doorkruist(s.R, l)) << l.Wie << " through " << s.Wie;
  }
  for (const TLijn& l : lijnen) {
    if (!isNieuw(l.Van)) continue;
    for (const TVak& s : symbolen)
      if (!isNieuw(s.Van) && !eigen(l, s)) EXPECT_FALSE(Doorkruist(s.R, l)) << l.Wie << " through " << s.Wie;
    for (const TLijn& m : lijnen) {
      if (isNieuw(m.Van)) continue;
      const bool opElkaar =
          (l.A.X == l.B.X && m.A.X == m.B.X && l.A.X == m.A.X) || (l.A.Y == l.B.Y && m.A.Y == m.B.Y && l.A.Y == m.A.Y);
      if (opElkaar || kruisen) EXPECT_FALSE(Kruisen(l, m)) << l.Wie << (opElkaar ? " on " : " across ") << m.Wie;
    }
  }
}

// The text blocks the edit mode draws on the sheet, where its finished layout puts them.
std::vector<TVak> Bewerkteksten(const TNetwerk& n, const TSheet* blad) {
  const std::shared_ptr<const TSheetTextLayout> laag = TSheetTextLayout::For(n, blad, false);
  std::vector<TVak> v;
  std::vector<TRect> rs;
  const auto voeg = [&](const TKardonObject& o) {
    for (const TRect& r : rs) v.push_back({Naam(o), r, &o});
    rs.clear();
  };
  for (const TKnooppunt* k : n.KnoopLijst) {
    for (const TKardonObjectPresentatie* q : k->Presentaties)
      if (OpBlad<TKnooppuntPresentatie>(q, blad)) {
        GetNodeTextBoxes(*k, *static_cast<const TKnooppuntPresentatie*>(q), false, false, rs, laag.get());
        voeg(*k);
      }
    for (const TElement* e : k->ElementLijst)
      for (const TKardonObjectPresentatie* q : e->Presentaties)
        if (OpBlad<TElementPresentatie>(q, blad)) {
          GetElementTextBoxes(*e, *static_cast<const TElementPresentatie*>(q), false, false, rs, laag.get());
          voeg(*e);
        }
  }
  for (const TTak* t : n.TakLijst)
    for (const TKardonObjectPresentatie* q : t->Presentaties)
      if (OpBlad<TTakPresentatie>(q, blad)) {
        GetBranchTextBoxes(*t, *static_cast<const TTakPresentatie*>(q), false, false, rs, laag.get());
        voeg(*t);
      }
  return v;
}

std::vector<const TKardonObject*> ElementenVan(const TNetwerk& n, const std::vector<std::string>& knopen) {
  std::vector<const TKardonObject*> e;
  for (const std::string& naam : knopen)
    for (const TElement* el : Knoop(n, naam)->ElementLijst) e.push_back(el);
  return e;
}

class NieuwVrij : public TGebouwdBlad<TStraatRaster> {};

// The house connections hung two by two at the nodes from the ribbon, and the load at mid-grid
// node C3 after them: every one lies on nothing drawn, in a grid whose gaps the elements of two
// nodes facing each other would fill. The sheet as it reads after the load flow is written too.
TEST_F(NieuwVrij, ElementsFromTheRibbonLieOnNothingDrawn) {
  ui.Strict = false;
  TNetwerkVenster& v = f.Venster();
  for (const TKardonObject* e :
       ElementenVan(v.Net(), {"A1", "A2", "A3", "B1", "B2", "B3", "B4", "C2", "C3", "C4", "D2", "D3"}))
    OpNiets(v, {e});
  Plaatje(f, "elementen_bewerken");
  Bereken(v, b9LF);
  ASSERT_EQ(v.NetwerkMode, nmResult);
  Plaatje(f, "elementen_loadflow");
}

// A node added with mid-grid node B3 selected (cables to its left, right and down, two house
// connections), then one with B2 selected: each beside its node, within the cells of the grid
// around it (so past no other node, though a place with more room lies beyond the next one), on
// nothing drawn; the cable the user then draws to it runs through no symbol and crosses no line.
// The sheet is written in edit mode and after the load flow.
TEST_F(NieuwVrij, ANodeBesideAMidGridNodeGoesToTheNearestFreePlace) {
  ui.Strict = false;  // what the load flow warns about
  TNetwerkVenster& v = f.Venster();
  for (TKnooppunt* k : {net.K(1, 2), net.K(1, 1)}) {
    ASSERT_NO_FATAL_FAILURE(KlikOp(v, k));
    TKnooppunt* n = net.Knoop_(k->Naam + "n", OpHetBlad(v, k)->X, OpHetBlad(v, k)->Y);
    ASSERT_NE(n, nullptr);
    const TKnooppuntPresentatie *p = OpHetBlad(v, n), *q = OpHetBlad(v, k);
    SCOPED_TRACE(n->Naam + " at " + std::to_string(p->X) + "," + std::to_string(p->Y));
    EXPECT_LT(std::abs(p->X - q->X), Stap);
    EXPECT_LT(std::abs(p->Y - q->Y), Stap);
    OpNiets(v, {n});
    ASSERT_NO_FATAL_FAILURE(net.Kabel(k, n, "K " + k->Naam + "-" + n->Naam, FindCableTypeByName("4x150 Al XLPE"), 80));
    OpNiets(v, {n, v.Net().TakLijst.back()}, true);
  }
  KlikOpPunt(v, X0 - 2000, Y0 - 2000);
  Plaatje(f, "knoop_bewerken");
  Bereken(v, b9LF);
  ASSERT_EQ(v.NetwerkMode, nmResult);
  Plaatje(f, "knoop_loadflow");
}

// Node D3 with its two house connections taken in a band, copied and pasted with the click in
// the middle of the grid, where the piece would lie on the rows: it goes where it lies on
// nothing drawn, its texts included.
TEST_F(NieuwVrij, APasteWhosePlaceIsTakenLandsOnNothingDrawn) {
  TNetwerkVenster& v = f.Venster();
  TKnooppunt* d3 = net.K(3, 2);
  // The band round the node's rail and its elements' symbols, a little wider.
  TRect band;
  GetNodeSymbolRect(*OpHetBlad(v, d3), band);
  for (const TVak& s : Symbolen(v.Net(), v.ActiveSheet))
    if (s.Van != nullptr && GetObjectKindCode(s.Van) == okElement &&
        static_cast<const TElement*>(s.Van)->Knooppunt == d3)
      band = {std::min(band.Left, s.R.Left), std::min(band.Top, s.R.Top), std::max(band.Right, s.R.Right),
              std::max(band.Bottom, s.R.Bottom)};
  net.Band(band.Left - 10, band.Top - 10, band.Right + 10, band.Bottom + 10);
  ASSERT_TRUE(d3->Selected);
  for (const TElement* e : d3->ElementLijst) ASSERT_TRUE(e->Selected) << e->Naam;
  v.MEditCopy();
  KlikOpPunt(v, X0 + 300, Y0 + 300);  // in the middle of the grid, on no object
  const size_t knopen = v.Net().KnoopLijst.size();
  v.MEditPaste(0);
  ASSERT_EQ(v.Net().KnoopLijst.size(), knopen + 1);
  TKnooppunt* kopie = v.Net().KnoopLijst.back();
  std::vector<const TKardonObject*> nieuw{kopie};
  for (const TElement* e : kopie->ElementLijst) nieuw.push_back(e);
  ASSERT_EQ(nieuw.size(), 1 + d3->ElementLijst.size());
  OpNiets(v, nieuw, true);
  // Its texts, where they stand in edit mode, on none of the other texts nor a symbol.
  const std::vector<TVak> teksten = Bewerkteksten(v.Net(), v.ActiveSheet);
  for (const TVak& t : teksten) {
    if (std::find(nieuw.begin(), nieuw.end(), t.Van) == nieuw.end()) continue;
    for (const TVak& w : teksten)
      if (std::find(nieuw.begin(), nieuw.end(), w.Van) == nieuw.end())
        EXPECT_FALSE(Overlappen(t.R, w.R)) << t.Wie << " " << Tekst(t.R) << " on " << w.Wie << " " << Tekst(w.R);
    for (const TVak& s : Symbolen(v.Net(), v.ActiveSheet))
      if (std::find(nieuw.begin(), nieuw.end(), s.Van) == nieuw.end())
        EXPECT_FALSE(Overlappen(t.R, s.R)) << t.Wie << " on " << s.Wie;
  }
  Plaatje(f, "plakken_bewerken");
}

// The node selected by a click on its symbol as the sheet shows it now, its texts perhaps still
// being laid out.
void KlikNu(TNetwerkVenster& v, TKnooppunt* k) {
  PakKnoop(v, k, [&](int32_t x, int32_t y) {
    v.FormMouseDown(TMuisKnop::Links, {}, x, y);
    v.FormMouseUp(TMuisKnop::Links, {}, x, y);
    return k->Selected;
  });
  EXPECT_TRUE(k->Selected) << k->Naam;
}

// Each placing command once while the window's text search is held back and once after the
// layout it would wait for is there, the first undone before the second: the new object lands on
// the same place both times, and the command does not wait for the search. An element and a node
// go beside B3 while the first layout of a calculation's results is held back, whose blocks the
// sheet meanwhile shows at their default places; a paste goes between B2 and C3 while the layout
// after C3 was dragged a grid step is held back.
TEST_F(NieuwVrij, APlacementIsTheSameWhileTheTextsAreBeingLaidOut) {
  ui.Strict = false;  // what the calculations warn about
  TNetwerkVenster& v = f.Venster();
  const bool slepen = ProgramOptions->SleepVerhindering;
  ProgramOptions->SleepVerhindering = false;
  (void)f.Tekening()->grab();  // the window's first paint
  TTextLayouts* teksten = TTextLayouts::Of(v.Net());
  ASSERT_NE(teksten, nullptr);
  tekstwerk_test::TGate sluis;
  (void)TSheetTextLayout::For(v.Net(), v.ActiveSheet, false);  // no search runs now: the hook may be set
  TTextLayoutsSeam::BeforeSearch(*teksten, [&] { sluis.Pass(); });
  TKnooppunt* b3 = net.K(1, 2);
  // What is pasted, copied before: a copy also puts the picture of what it takes on the
  // clipboard, drawn with its texts laid out.
  KlikOp(v, net.K(3, 2));
  v.MEditCopy();
  const auto tweemaal = [&](const char* wat, const std::function<void()>& zoek, const std::function<TPoint()>& plaats,
                            const std::function<void()>& klaar) {
    SCOPED_TRACE(wat);
    sluis.Hold();
    zoek();
    QCoreApplication::processEvents();
    const TPoint zoekend = plaats();
    EXPECT_TRUE(sluis.Held()) << "the command waited for the search";
    v.MEditUndo(0);
    sluis.Open();
    klaar();
    EXPECT_EQ(plaats(), zoekend);
    v.MEditUndo(0);
  };
  const auto berekend = [&](TBerekening soort) {
    return [&v, soort] {
      Bereken(v, soort);
      ASSERT_EQ(v.NetwerkMode, nmResult);
    };
  };
  const auto uitgelegd = [&](TBerekening soort) {
    return [&v, soort] {
      Bereken(v, soort);
      (void)TSheetTextLayout::For(v.Net(), v.ActiveSheet, true);
    };
  };
  tweemaal(
      "element", berekend(b9LF),
      [&] {
        KlikNu(v, b3);
        v.MNieuwElement(ekBelasting, true);
        const auto* e =
            static_cast<const TElementPresentatie*>(FindPresentationOnSheet(b3->ElementLijst.back(), v.ActiveSheet));
        return TPoint{e->X, e->Y};
      },
      uitgelegd(b9LF));
  tweemaal(
      "node", berekend(bKRT),
      [&] {
        KlikNu(v, b3);
        TKnooppunt* k = net.KnoopErnaast("B3n");
        return k != nullptr ? TPoint{OpHetBlad(v, k)->X, OpHetBlad(v, k)->Y} : TPoint{};
      },
      uitgelegd(bKRT));
  v.MEditMode();
  tweemaal(
      "paste", [&] { SleepKnoop(v, net.K(2, 2), 0, DrawingGridStep); },
      [&] {
        KlikOpPunt(v, X0 + 300, Y0 + 300);
        v.MEditPaste(0);
        return TPoint{OpHetBlad(v, v.Net().KnoopLijst.back())->X, OpHetBlad(v, v.Net().KnoopLijst.back())->Y};
      },
      [&] { (void)TSheetTextLayout::For(v.Net(), v.ActiveSheet, false); });
  TTextLayoutsSeam::BeforeSearch(*teksten, nullptr);
  ProgramOptions->SleepVerhindering = slepen;
}

}  // namespace
}  // namespace nieuwvrij_gui_test
}  // namespace wexa
