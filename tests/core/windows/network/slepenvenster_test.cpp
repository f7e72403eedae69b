// Dragging by mouse on the bundled example through the window's plain events, with the sheet
// services the program itself installs: what moves, the one undo session per drag, the border
// scrolling that the dragged objects follow, and undo back to the saved text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/drawing/routering.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/drawing/tekstposities.h"
#include "core/editing/undo.h"
#include "core/exchange/rekenrapporten.h"
#include "core/fileformat/saveW715.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/windows/network/bladdiensten.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "vensteropzet.h"

namespace wexa {
namespace slepenvenster_test {
namespace {

using vensteropzet::Venster;

// The pixel of a world point in the window as it now stands.
TPoint PixelOf(const TNetwerkVenster& v, int32_t x, int32_t y) {
  const TPoint o = v.SheetOffset();
  const double z = v.ActiveSheet->NetwerkSheet.Z;
  return {o.X + static_cast<int32_t>(x * z), o.Y + static_cast<int32_t>(y * z)};
}

// Dragging allowed at once, no default places after a drag, the program's own sheet services.
class SlepenVenster : public Venster {
 protected:
  void SetUp() override {
    Venster::SetUp();
    ProgramOptions->SleepVerhindering = false;
    ProgramOptions->DefaultPosities = false;
    v->Blad = StandaardBladDiensten();
  }
};

class SlepenOpVoorbeeld : public SlepenVenster {
 protected:
  void SetUp() override {
    SlepenVenster::SetUp();
    v->Omgeving.RandScrollen = [this](bool aan) { randTimer = aan; };
    ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
    voor = BuildNetworkTextW7_15(v->Net());
  }
  static TKnooppuntPresentatie* Op(TKnooppunt* k, const TSheet* sheet) {
    for (TKardonObjectPresentatie* p : k->Presentaties)
      if (p->Sheet == sheet && p->Visible && !p->Deleted) return static_cast<TKnooppuntPresentatie*>(p);
    return nullptr;
  }
  TPoint Pixel(int32_t x, int32_t y) const { return PixelOf(*v, x, y); }
  // A node of the active sheet (the first with a cable drawn to it), and a world point near its centre
  // where a press grabs the node itself (not its texts); the view centred there at zoom 1.
  TKnooppunt* GrijpbareKnoop(const TKnooppunt* behalve = nullptr) {
    for (TKnooppunt* k : v->Netwerk()->KnoopLijst) {
      TKnooppuntPresentatie* p = Op(k, v->ActiveSheet);
      if (k == behalve || !p) continue;
      if (!behalve && (k->FirstTakken.empty() || k->FirstTakken[0]->Presentaties.empty())) continue;
      for (int32_t dx = -60; dx <= 60; dx += 10)
        for (int32_t dy = -60; dy <= 60; dy += 10) {
          const TPoint w{p->X + dx, p->Y + dy};
          THitInfo hit;
          if (v->Blad.FindObjectAtPoint(*v->Netwerk(), v->ActiveSheet, w, false, 1, hit) && hit.Object == k &&
              hit.Part == 0) {
            v->SetViewport(w.X, w.Y, 1);
            greep = w;
            return k;
          }
        }
    }
    return nullptr;
  }
  TPoint Plek(TKnooppunt* k) const {
    const TKnooppuntPresentatie* p = Op(k, v->ActiveSheet);
    return {p->X, p->Y};
  }
  // The first corner of the cable's end at the node: where it connects.
  static TPoint Aansluiting(const TKnooppunt* k) {
    const auto* t = static_cast<const TTakPresentatie*>(k->FirstTakken[0]->Presentaties[0]);
    return {t->FirstHoeken.at(0)->X, t->FirstHoeken.at(0)->Y};
  }

  std::string voor;
  TPoint greep{};
  bool randTimer = false;
};

TEST_F(SlepenOpVoorbeeld, ANodeDragTakesItsCableAlongInOneSessionThatUndoesToTheSavedText) {
  TKnooppunt* k = GrijpbareKnoop();
  ASSERT_NE(k, nullptr);
  const TPoint van = Plek(k), aansluiting = Aansluiting(k);
  const TPoint px = Pixel(greep.X, greep.Y);
  v->FormMouseDown(TMuisKnop::Links, {}, px.X, px.Y);
  ASSERT_EQ(v->Paintmode, pmSleep);
  ASSERT_EQ(v->Active.Object, k);
  EXPECT_TRUE(k->Selected);

  // Under half a grid step: nothing moves and nothing is recorded.
  v->FormMouseMove({}, px.X + 9, px.Y - 9);
  EXPECT_EQ(Plek(k), van);
  EXPECT_TRUE(v->UndoSessions.empty());
  EXPECT_FALSE(v->Modified);

  v->FormMouseMove({}, px.X + 41, px.Y + 22);
  v->FormMouseMove({}, px.X + 79, px.Y + 22);
  v->FormMouseUp(TMuisKnop::Links, {}, px.X + 79, px.Y + 22);
  EXPECT_EQ(v->Paintmode, pmGeen);
  EXPECT_EQ(Plek(k), (TPoint{van.X + 80, van.Y + 20}));
  EXPECT_EQ(Aansluiting(k), (TPoint{aansluiting.X + 80, aansluiting.Y + 20}));
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Slepen");
  EXPECT_TRUE(v->Modified);
  const std::string na = BuildNetworkTextW7_15(v->Net());
  EXPECT_NE(na, voor);

  v->MEditUndo(0);
  EXPECT_EQ(BuildNetworkTextW7_15(v->Net()), voor);
  v->MEditRedo(0);
  EXPECT_EQ(BuildNetworkTextW7_15(v->Net()), na);
}

TEST_F(SlepenOpVoorbeeld, DraggingOneOfTwoSelectedNodesMovesBoth) {
  TKnooppunt* a = GrijpbareKnoop();
  ASSERT_NE(a, nullptr);
  TKnooppunt* b = nullptr;
  for (TKnooppunt* k : v->Netwerk()->KnoopLijst)
    if (k != a && Op(k, v->ActiveSheet) && !b) b = k;
  ASSERT_NE(b, nullptr);
  const TPoint vanA = Plek(a), vanB = Plek(b);
  // b selected, a added with Ctrl, then a dragged.
  b->Selected = true;
  const TPoint px = Pixel(greep.X, greep.Y);
  Klik(px.X, px.Y, {.Ctrl = true});
  ASSERT_TRUE(a->Selected && b->Selected);
  v->FormMouseDown(TMuisKnop::Links, {}, px.X, px.Y);
  v->FormMouseMove({}, px.X - 40, px.Y + 60);
  v->FormMouseUp(TMuisKnop::Links, {}, px.X - 40, px.Y + 60);
  EXPECT_EQ(Plek(a), (TPoint{vanA.X - 40, vanA.Y + 60}));
  EXPECT_EQ(Plek(b), (TPoint{vanB.X - 40, vanB.Y + 60}));
  EXPECT_EQ(v->UndoSessions.size(), 1u);
  v->MEditUndo(0);
  EXPECT_EQ(BuildNetworkTextW7_15(v->Net()), voor);
}

TEST_F(SlepenOpVoorbeeld, AtTheBorderTheSheetScrollsAndTheDraggedNodeFollows) {
  TKnooppunt* k = GrijpbareKnoop();
  ASSERT_NE(k, nullptr);
  const TPoint van = Plek(k);
  const TPoint px = Pixel(greep.X, greep.Y);
  v->FormMouseDown(TMuisKnop::Links, {}, px.X, px.Y);
  v->FormMouseMove({}, px.X + 40, px.Y);  // the first step records the session
  const int32_t rand = v->DrawingWidth() - 20;
  v->FormMouseMove({}, rand, px.Y);
  EXPECT_TRUE(randTimer);
  const TPoint voorScroll = Plek(k);
  for (int i = 0; i < 4; ++i) v->BorderScrollTick();  // 40 pixels of scrolling at zoom 1
  EXPECT_EQ(Plek(k).X, voorScroll.X + 40);
  EXPECT_EQ(v->WorldPoint(rand, px.Y).X - Plek(k).X, v->WorldPoint(rand, px.Y).X - voorScroll.X - 40);
  v->FormMouseUp(TMuisKnop::Links, {}, rand, px.Y);
  EXPECT_FALSE(randTimer);
  EXPECT_EQ(v->UndoSessions.size(), 1u);
  v->MEditUndo(0);
  EXPECT_EQ(Plek(k), van);
}

TEST_F(SlepenOpVoorbeeld, AnElementOnARailSlidesAlongItAndMovesAlone) {
  // An element on a bar of the active sheet, and a point where a press grabs it.
  TElement* e = nullptr;
  TElementPresentatie* ep = nullptr;
  for (TKnooppunt* k : v->Netwerk()->KnoopLijst) {
    const TKnooppuntPresentatie* p = Op(k, v->ActiveSheet);
    if (!p || (p->Symbool != ksVerticaal && p->Symbool != ksHorizontaal)) continue;
    for (TElement* el : k->ElementLijst)
      for (TKardonObjectPresentatie* q : el->Presentaties) {
        auto* eq = static_cast<TElementPresentatie*>(q);
        if (q->Sheet != v->ActiveSheet || q->Deleted) continue;
        for (int32_t dx = -40; dx <= 40 && !e; dx += 10)
          for (int32_t dy = -40; dy <= 40 && !e; dy += 10) {
            THitInfo hit;
            const TPoint w{eq->X + dx, eq->Y + dy};
            if (v->Blad.FindObjectAtPoint(*v->Netwerk(), v->ActiveSheet, w, false, 1, hit) && hit.Object == el &&
                hit.Part == 0) {
              e = el;
              ep = eq;
              greep = w;
            }
          }
      }
  }
  ASSERT_NE(e, nullptr) << "the example has an element on a bar";
  const auto* bar = static_cast<const TKnooppuntPresentatie*>(ep->KnooppuntPresentatie);
  const bool verticaal = bar->Symbool == ksVerticaal;
  v->SetViewport(greep.X, greep.Y, 1);
  const TPoint van{ep->X, ep->Y};
  const TPoint px = Pixel(greep.X, greep.Y);
  v->FormMouseDown(TMuisKnop::Links, {}, px.X, px.Y);
  ASSERT_EQ(v->Active.Object, e);
  // Far along and across the bar: the element stays on the bar, within its reach.
  v->FormMouseMove({}, px.X + 2000, px.Y + 2000);
  v->FormMouseUp(TMuisKnop::Links, {}, px.X + 2000, px.Y + 2000);
  const int32_t langs = verticaal ? ep->Y : ep->X, langsVan = verticaal ? van.Y : van.X;
  const int32_t midden = verticaal ? bar->Y : bar->X;
  EXPECT_LE(langs, midden + bar->Grootte * 10);
  EXPECT_GE(langs, langsVan);
  EXPECT_LT(langs, langsVan + 2000);
  EXPECT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Slepen");
  v->MEditUndo(0);
  EXPECT_EQ(BuildNetworkTextW7_15(v->Net()), voor);
}

// ---- Selection over the topology ----

int32_t Geselecteerd(const TNetwerk& n) {
  int32_t aantal = 0;
  for (const TKnooppunt* k : n.KnoopLijst) aantal += k->Selected ? 1 : 0;
  for (const TTak* t : n.TakLijst) aantal += t->Selected ? 1 : 0;
  return aantal;
}

TEST_F(SlepenOpVoorbeeld, TopologySelectionsOfTheFedExample) {
  std::vector<TKnooppunt*> opBlad;
  for (TKnooppunt* k : v->Netwerk()->KnoopLijst)
    if (Op(k, v->ActiveSheet)) opBlad.push_back(k);
  ASSERT_GE(opBlad.size(), 3u);
  // Every node is fed: no isolated part, whatever was selected, and the user is told why the
  // selection is empty. The example is radial: no mesh either.
  for (const auto& [commando, melding] :
       {std::pair{&TNetwerkVenster::MSelecteerEiland, "Er zijn geen eilanden: elk deel van het netwerk wordt gevoed."},
        std::pair{&TNetwerkVenster::MSelecteerMaas, "Er zijn geen mazen: het netwerk is radiaal."}}) {
    opBlad[0]->Selected = true;
    ui.Asked.clear();
    ui.AnswerMessage(mrOk);
    (v.get()->*commando)();
    EXPECT_EQ(Geselecteerd(v->Net()), 0);
    ASSERT_EQ(ui.Asked.size(), 1u);
    EXPECT_EQ(ui.Asked[0].Text, melding);
  }
  // Three selected nodes make no route: the selection stays.
  for (size_t i = 0; i < 3; ++i) opBlad[i]->Selected = true;
  v->MSelecteerRoute();
  EXPECT_EQ(Geselecteerd(v->Net()), 3);
  // Two: the route between them, both ends included.
  opBlad[2]->Selected = false;
  v->MSelecteerRoute();
  EXPECT_TRUE(opBlad[0]->Selected && opBlad[1]->Selected);
  EXPECT_GE(Geselecteerd(v->Net()), 2);
  // The supply route of one node reaches beyond it, and the history has every step.
  for (TKnooppunt* k : v->Netwerk()->KnoopLijst) k->Selected = false;
  TKnooppunt* verst = opBlad.back();
  verst->Selected = true;
  v->MSelecteerVoedingsRoute();
  EXPECT_TRUE(verst->Selected);
  EXPECT_GT(Geselecteerd(v->Net()), 1);
  EXPECT_EQ(v->GeselecteerdHistorie.size(), 5u);
  EXPECT_TRUE(v->UndoSessions.empty());
  // The information table goes to the table window.
  int getoond = 0;
  ShowReportTable = [&getoond](TTabel&) { ++getoond; };
  v->Commando({.Commando = TNetwerkCommando::MInfoNetwerk});
  ShowReportTable = nullptr;
  EXPECT_EQ(getoond, 1);
}

// ---- Clipboard ----

TEST_F(SlepenOpVoorbeeld, CopyPasteAddsTheNodeOnceAndCutTakesItAwayBothUndone) {
  TKnooppunt* k = nullptr;
  for (TKnooppunt* x : v->Netwerk()->KnoopLijst)
    if (!k && Op(x, v->ActiveSheet) && x->Presentaties.size() == 1) k = x;
  ASSERT_NE(k, nullptr);
  for (TKnooppunt* x : v->Netwerk()->KnoopLijst) x->Selected = false;
  k->Selected = true;
  EXPECT_TRUE(Staat()["EditCopy"].Enabled);
  v->MEditCopy();
  EXPECT_TRUE(Staat()["EditPaste"].Enabled);
  const size_t knopen = v->Net().KnoopLijst.size();
  const TPoint plek = Plek(k);
  v->WorldMouseLeftDown = {plek.X + 400, plek.Y + 400};
  v->MEditPaste(0);
  ASSERT_EQ(v->Net().KnoopLijst.size(), knopen + 1);
  TKnooppunt* kopie = v->Netwerk()->KnoopLijst.back();
  EXPECT_TRUE(kopie->Selected);
  EXPECT_FALSE(k->Selected);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Plakken");
  v->MEditUndo(0);
  EXPECT_EQ(BuildNetworkTextW7_15(v->Net()), voor);

  for (TKnooppunt* x : v->Netwerk()->KnoopLijst) x->Selected = false;
  k->Selected = true;
  v->MEditCut();
  EXPECT_TRUE(k->Presentaties[0]->Deleted);
  ASSERT_FALSE(v->UndoSessions.empty());
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Knippen");
  v->MEditUndo(0);
  EXPECT_FALSE(k->Presentaties[0]->Deleted);
}

// A node copied and pasted right after the click that selected it (the click sets the paste
// point on the original): the copy lands whole grid steps beside the original, its symbol on
// nothing the sheet showed and the original's symbol and texts clear of it.
TEST_F(SlepenOpVoorbeeld, APasteRightAfterTheSelectingClickLandsBesideTheOriginal) {
  TKnooppunt* k = GrijpbareKnoop();
  ASSERT_NE(k, nullptr);
  for (TKnooppunt* x : v->Netwerk()->KnoopLijst) x->Selected = false;
  const TPoint px = Pixel(greep.X, greep.Y);
  v->FormMouseDown(TMuisKnop::Links, {}, px.X, px.Y);
  v->FormMouseUp(TMuisKnop::Links, {}, px.X, px.Y);
  ASSERT_TRUE(k->Selected);
  v->MEditCopy();
  const std::shared_ptr<const TSheetTextLayout> voorheen = TSheetTextLayout::Make(v->Net(), v->ActiveSheet, false);
  v->MEditPaste(0);
  TKnooppunt* kopie = v->Netwerk()->KnoopLijst.back();
  ASSERT_NE(kopie, k);
  const TKnooppuntPresentatie *p = Op(k, v->ActiveSheet), *q = Op(kopie, v->ActiveSheet);
  ASSERT_TRUE(p && q);
  EXPECT_EQ((q->X - p->X) % 20, 0);
  EXPECT_EQ((q->Y - p->Y) % 20, 0);
  EXPECT_LE(std::abs(q->X - p->X) + std::abs(q->Y - p->Y), 400);
  TRect symbool;
  GetNodeSymbolRect(*q, symbool);
  const auto raakt = [&](const TRect& r) {
    return r.Left <= symbool.Right && symbool.Left <= r.Right && r.Top <= symbool.Bottom && symbool.Top <= r.Bottom;
  };
  for (const TRect& r : voorheen->Obstacles) EXPECT_FALSE(raakt(r)) << r.Left << "," << r.Top << " " << r.Right << "," << r.Bottom;
  for (const auto& [presentatie, e] : voorheen->Entries)
    for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b)
      if ((e.WithBox & (1u << b)) != 0) EXPECT_FALSE(raakt(e.Box[b])) << e.Box[b].Left << "," << e.Box[b].Top << " " << e.Box[b].Right << "," << e.Box[b].Bottom;
}

// ---- Bend ----

TEST_F(SlepenOpVoorbeeld, ABendGoesOnTheClickedSegmentOnceAndNotOnACorner) {
  // The straight middle piece of a drawn cable (from its first end's last corner to its
  // second end's last), long enough for a point between them.
  TTakPresentatie* p = nullptr;
  THoekPunt *h1 = nullptr, *h2 = nullptr;
  for (TTak* t : v->Netwerk()->TakLijst)
    for (TKardonObjectPresentatie* q : t->Presentaties) {
      auto* tp = static_cast<TTakPresentatie*>(q);
      if (p || q->Sheet != v->ActiveSheet || q->Deleted || tp->FirstHoeken.empty() || tp->SecHoeken.empty()) continue;
      THoekPunt* a = tp->FirstHoeken.back();
      THoekPunt* b = tp->SecHoeken.back();
      if ((a->X == b->X && std::abs(a->Y - b->Y) >= 80) || (a->Y == b->Y && std::abs(a->X - b->X) >= 80)) {
        p = tp;
        h1 = a;
        h2 = b;
      }
    }
  ASSERT_NE(p, nullptr);
  const size_t hoeken = p->FirstHoeken.size();
  const TPoint midden{(h1->X + h2->X) / 2, (h1->Y + h2->Y) / 2};
  TKardonObject* tak = nullptr;
  v->Blad.FindObjectAtPoint = [&](TNetwerk&, const TSheet*, TPoint, bool, double, THitInfo& hit) {
    hit = {.Object = tak, .Presentatie = p, .Part = 0, .Hoek1 = h1, .Hoek2 = h2};
    return true;
  };
  for (TTak* t : v->Netwerk()->TakLijst)
    for (TKardonObjectPresentatie* q : t->Presentaties)
      if (q == p) tak = t;
  // The command is offered only where a bend can go.
  const auto aangeboden = [this] {
    TActieStaatSet s = HideUnusedActions(OntwerpStaat());
    v->RibbonStaat(s);
    return s["EditKnikkenAction"].Enabled;
  };
  // On a corner: nothing, no session.
  v->WorldMouseLeftDown = {h1->X, h1->Y};
  EXPECT_FALSE(aangeboden());
  v->MEditKnik();
  EXPECT_EQ(p->FirstHoeken.size(), hoeken);
  EXPECT_TRUE(v->UndoSessions.empty());
  // Between them: one corner on the grid on the segment, one session.
  v->WorldMouseLeftDown = {midden.X + 3, midden.Y + 3};
  EXPECT_TRUE(aangeboden());
  v->MEditKnik();
  ASSERT_EQ(p->FirstHoeken.size(), hoeken + 1);
  const THoekPunt* nieuw = p->FirstHoeken.back();
  EXPECT_EQ(nieuw->X % 20, 0);
  EXPECT_EQ(nieuw->Y % 20, 0);
  EXPECT_TRUE(nieuw->X == h1->X || nieuw->Y == h1->Y);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Knikken");
  v->MEditUndo(0);
  EXPECT_EQ(BuildNetworkTextW7_15(v->Net()), voor);
}

// A new network with one node and two cables leaving it to the right, each with a first-end
// text at its default place: the drawing puts the second cable's text below the first's.
class TekstSlepen : public SlepenVenster {
 protected:
  void SetUp() override {
    SlepenVenster::SetUp();
    v->InitNieuwNetwerk();
    TKnooppunt* a = Knoop(0, 0);
    eerste = Kabel(a, Knoop(400, 0));
    tweede = Kabel(a, Knoop(400, 200));
    v->NetworkChanged(8);
    // The texts as the display settings would fill them, after the window has filled its own:
    // four lines at the first, so that the second's one line lies on them and one of the two
    // gives way.
    for (const char* regel : {"Eerste", "regel 2", "regel 3", "regel 4"}) eerste->EditFirstStrings.Add(regel);
    tweede->EditFirstStrings.Add("Tweede");
    v->SetViewport(0, 0, 1);
  }
  TKnooppunt* Knoop(int32_t x, int32_t y) {
    TKnooppunt* k = CreateNode(v->Netwerk());
    TKnooppuntPresentatie* p = AddNodePresentation(k, v->ActiveSheet, x, y);
    p->Symbool = ksDichteCirkel;
    p->Grootte = 1;
    v->Netwerk()->KnoopLijst.push_back(k);
    return k;
  }
  TTak* Kabel(TKnooppunt* van, TKnooppunt* naar) {
    TNetwerk* n = v->Netwerk();
    TTak* c = CreateCable(n, van, naar);
    n->TakLijst.push_back(c);
    van->FirstTakken.push_back(c);
    naar->SecTakken.push_back(c);
    TTakPresentatie* p = AddBranchPresentation(c, v->ActiveSheet);
    p->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(van->Presentaties[0]);
    p->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(naar->Presentaties[0]);
    RouteBranchPresentation(*c, *p, 0);
    SetDefaultBranchTextOffsets(*c, *p, 0, true);
    return c;
  }
  TTak* eerste = nullptr;
  TTak* tweede = nullptr;
};

TEST_F(TekstSlepen, ABlockTheDrawingMovedIsDraggedOnFromWhereItIsDrawn) {
  const auto layout = TSheetTextLayout::For(*v->Netwerk(), v->ActiveSheet, false);
  // The cable whose texts the drawing moved.
  TTak* verplaatst = nullptr;
  TBranchTextPlaces places;
  for (TTak* c : {eerste, tweede}) {
    const auto* q = static_cast<TTakPresentatie*>(c->Presentaties[0]);
    GetBranchTextPlaces(*c, *q, false, false, places, layout.get());
    if (!(places.First == TPoint{q->FirstStringsX, q->FirstStringsY})) {
      verplaatst = c;
      break;
    }
  }
  ASSERT_NE(verplaatst, nullptr) << "the text is not moved";
  auto* p = static_cast<TTakPresentatie*>(verplaatst->Presentaties[0]);
  std::vector<TRect> boxes;
  GetBranchTextBoxes(*verplaatst, *p, false, false, boxes, layout.get());
  ASSERT_FALSE(boxes.empty());
  // A press just inside the block where it is drawn grabs it, and a drag of (40, 20) moves it
  // on from there.
  const TPoint px = PixelOf(*v, boxes[0].Left + 4, boxes[0].Top + 4);
  v->FormMouseDown(TMuisKnop::Links, {}, px.X, px.Y);
  ASSERT_EQ(v->Paintmode, pmSleep);
  ASSERT_EQ(v->Active.Object, verplaatst);
  ASSERT_EQ(v->Active.Part, 1);
  v->FormMouseMove({}, px.X + 40, px.Y + 20);
  v->FormMouseUp(TMuisKnop::Links, {}, px.X + 40, px.Y + 20);
  EXPECT_EQ(p->FirstStringsX, places.First.X + 40);
  EXPECT_EQ(p->FirstStringsY, places.First.Y + 20);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Slepen tekst");
}

}  // namespace
}  // namespace slepenvenster_test
}  // namespace wexa
