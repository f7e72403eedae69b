// The network window's logic driven as a user would, through the scripted user interface:
// the change dispatcher's table, a session of edits on the bundled example, drags, files
// with their lock, and the load-flow runner with its message rules.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "core/calc/loadflow.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/fileformat/gegevensverlies.h"
#include "core/drawing/weergave.h"
#include "core/model/calcoptions.h"
#include "core/editing/undo.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/model/typelists.h"
#include "core/typelib/typebestanden.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/macro/macrorun_intern.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/network/bladdiensten.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/vergrendeling.h"
#include "platform/clock.h"
#include "platform/envfile.h"
#include "platform/locale.h"
#include "platform/recordingcanvas.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"
#include "testpaths.h"
#include "proces.h"
#include "toegang.h"
#include "vensteropzet.h"

namespace wexa {
namespace netwerkvenster_test {
namespace {

namespace fs = std::filesystem;
using vensteropzet::Venster;
using vensteropzet::Voorbeeld;

// ---- The change dispatcher ----

struct TCodeRij {
  uint8_t Code;
  int Modified;         // -1 cleared, 0 kept, 1 set
  bool ResultatenVrij;  // the results of another kind freed
  bool TopologieVrij;   // the mesh status reset (the island status also follows the setting)
  bool GroepenVrij;     // the protection-group status reset
  bool ResultaatModus;  // result mode afterwards
};

TEST_F(Venster, NetworkChangedDoesPerCodeWhatItsTableSays) {
  const TCodeRij rijen[] = {
      {0, -1, true, true, true, false},     {1, -1, true, true, true, false},    {2, -1, false, false, false, true},
      {3, 0, true, true, true, false},      {4, 0, false, false, false, false},  {5, 1, false, false, false, true},
      {6, 1, true, false, false, false},    {7, 1, true, false, true, false},    {8, 1, true, true, true, false},
      {9, 0, true, true, true, false},      {10, 1, false, false, false, true},  {11, 1, false, false, false, true},
      {12, 1, false, false, false, true},   {13, 0, false, false, false, true},  {14, 0, true, false, false, false},
      {15, 0, false, false, false, true},   {16, 0, false, false, false, true},
  };
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  TKnooppunt* k = v->Netwerk()->KnoopLijst.at(0);
  for (const TCodeRij& r : rijen) {
    SCOPED_TRACE("code " + std::to_string(r.Code));
    for (bool begin : {false, true}) {
      v->Modified = begin;
      v->BackupModified = begin;
      v->ActiveBerekening = b9LF;
      v->NetwerkMode = nmResult;
      v->ActiveResultaat = b9LF;
      k->Resultaten = TBerekeningSet{bKRT};  // another kind than the one code 4 frees
      v->Netwerk()->MaasStatusGezet = true;
      v->Netwerk()->GroepStatusGezet = 1;
      v->NetworkChanged(r.Code);
      const bool verwacht = r.Modified < 0 ? false : (r.Modified > 0 ? true : begin);
      EXPECT_EQ(v->Modified, verwacht);
      EXPECT_EQ(v->BackupModified, verwacht);
      EXPECT_EQ(k->Resultaten.Contains(bKRT), !r.ResultatenVrij);
      EXPECT_EQ(v->Netwerk()->MaasStatusGezet, !r.TopologieVrij);
      EXPECT_EQ(v->Netwerk()->GroepStatusGezet == 0, r.GroepenVrij);
      EXPECT_EQ(v->NetwerkMode == nmResult, r.ResultaatModus);
      if (r.Code == 15) {
        EXPECT_EQ(v->ActiveResultaat, b9LF);
      }
      if (r.Code == 4) {
        EXPECT_EQ(v->ActiveResultaat, bGeen);
      }
    }
  }
}

TEST(SelectedLengths, TextOfCableAndConnectionParts) {
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  EXPECT_EQ(SelectedLengthsText(120, 35, 3), "120 m kabel en 35 m aansluitkabel van 3 aansluitingen geselecteerd op dit blad");
  EXPECT_EQ(SelectedLengthsText(0, 12, 1), "12 m aansluitkabel van 1 aansluiting geselecteerd op dit blad");
  EXPECT_EQ(SelectedLengthsText(80, 0, 0), "80 m kabel geselecteerd op dit blad");
  EXPECT_EQ(SelectedLengthsText(0, 0, 0), "");
}

TEST(ZoomText, OneDecimalBelowOnePercent) {
  TScopedLocaleSettings locale{WithDecimalSeparator(DefaultLocaleSettings(), ',')};
  EXPECT_EQ(ZoomPercentageText(0.005), "0,5 %");
  EXPECT_EQ(ZoomPercentageText(0.5), "50 %");
  EXPECT_EQ(ZoomPercentageText(4), "400 %");
}

TEST_F(Venster, ANewWindowFallsBackToTheLowVoltageView) {
  RecentView = StandardViews().Transport->Naam;
  TNetwerkVenster w;
  EXPECT_EQ(w.View, StandardViews().Laagspanning);
  EXPECT_TRUE(RecentView.empty());
  w.MViewView(1);  // no user views: nothing
  EXPECT_EQ(w.View, StandardViews().Laagspanning);
}

// A new network, drawn from an empty sheet or by the wizard, is dated the day it is made, so
// that its properties do not show the zero date of 30-12-1899.
TEST_F(Venster, ANewNetworkIsDatedTheDayItIsMade) {
  SetFixedClock(45000.75);
  for (const bool wizard : {false, true}) {
    SCOPED_TRACE(wizard ? "wizard" : "empty sheet");
    TNetwerkVenster w;
    w.SetDrawingSize(800, 600);
    if (wizard) {
      w.Tools.WizardUit = [](TNetwerk&) { return true; };
      w.ImportWizard();
    } else {
      w.InitNieuwNetwerk();
    }
    EXPECT_EQ(w.Netwerk()->Eigenschappen.Datum, 45000.0);
  }
  ReleaseClock();
}

// ---- Sheet view ----

TEST_F(Venster, ZoomStaysWithinItsLimitsAndFirstShowFitsOrDefaults) {
  v->InitNieuwNetwerk();
  // An empty sheet shown for the first time: centre (15000, 15000) at zoom 0.5.
  EXPECT_EQ(v->ActiveSheet->NetwerkSheet.M, (TPoint{15000, 15000}));
  EXPECT_FLOAT_EQ(v->ActiveSheet->NetwerkSheet.Z, 0.5f);
  v->SetViewport(0, 0, 4);
  v->MZoomIn();
  EXPECT_FLOAT_EQ(v->ActiveSheet->NetwerkSheet.Z, 4.f);
  EXPECT_FALSE(Staat()["InzoomenAction"].Enabled);
  v->SetViewport(0, 0, 0.001);
  v->MZoomOut();
  EXPECT_FLOAT_EQ(v->ActiveSheet->NetwerkSheet.Z, 0.001f);
  EXPECT_FALSE(Staat()["UitzoomenAction"].Enabled);
  // A world point keeps its pixel when zooming about it.
  v->SetViewport(1000, 1000, 1);
  TRecordingCanvas c;
  v->DrawNetwork(c);
  const TPoint w = v->WorldPoint(600, 200);
  v->ZoomAboutPoint(w.X, w.Y, 2);
  v->DrawNetwork(c);
  EXPECT_EQ(v->WorldPoint(600, 200), w);
  EXPECT_EQ(panelen[PanelZoom], "200 %");
}

TEST_F(Venster, CornerZoomsNestAndTabsMoveWithinBounds) {
  v->InitNieuwNetwerk();
  v->AddNewSheet();
  v->AddNewSheet();
  v->FillSheetTabs();
  v->SelectTab(0);
  TRecordingCanvas c;
  v->SetViewport(0, 0, 1);
  v->DrawNetwork(c);  // shown: (-400, -300) .. (400, 300)
  // Each corner zoom centres on that quarter of what was shown, and shows it (with a margin).
  v->MZoomCorner(3);
  EXPECT_EQ(v->ActiveSheet->NetwerkSheet.M, (TPoint{-200, 150}));
  v->DrawNetwork(c);
  const TRect links = v->ActiveSheet->NetwerkSheet.ShownViewPort;
  EXPECT_LE(links.Left, -400);
  EXPECT_GE(links.Right, 0);
  EXPECT_LE(links.Top, 0);
  EXPECT_GE(links.Bottom, 300);
  EXPECT_LT(links.Right - links.Left, 800);
  v->MZoomCorner(2);
  const int32_t mx = (links.Left + links.Right) / 2, my = (links.Top + links.Bottom) / 2;
  EXPECT_NEAR(v->ActiveSheet->NetwerkSheet.M.X, (mx + links.Right) / 2, 1);
  EXPECT_NEAR(v->ActiveSheet->NetwerkSheet.M.Y, (links.Top + my) / 2, 1);
  EXPECT_GT(v->ActiveSheet->NetwerkSheet.Z, 3.f);
  TSheet* eerste = v->Tabs()[0];
  v->MoveSheetTab(-1);  // the first tab cannot go left
  EXPECT_EQ(v->Tabs()[0], eerste);
  v->MoveSheetTab(1);
  EXPECT_EQ(v->Tabs()[1], eerste);
  EXPECT_EQ(v->Net().SheetLijst[1], eerste);
  EXPECT_EQ(v->TabIndex(), 1);
}

// ---- A session of edits ----

TEST_F(Venster, ASessionOfEditsOnTheBundledExample) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  const int32_t voor = Knopen();
  EXPECT_FALSE(v->Modified);
  EXPECT_EQ(recent.size(), 1u);
  TActieStaatSet s = Staat();
  EXPECT_TRUE(s["FileSaveActn"].Enabled);
  EXPECT_FALSE(s["EditUndo"].Enabled);
  EXPECT_FALSE(s["NieuwKabelAction"].Enabled);

  // Two nodes at two clicks: each new node is the selection.
  Klik(100, 100);
  v->MNieuwKnooppunt(true);
  TKnooppunt* a = v->Netwerk()->KnoopLijst.back();
  Klik(300, 100);
  v->MNieuwKnooppunt(true);
  TKnooppunt* b = v->Netwerk()->KnoopLijst.back();
  ASSERT_EQ(Knopen(), voor + 2);
  EXPECT_TRUE(v->Modified);
  EXPECT_FALSE(a->Selected);
  EXPECT_TRUE(b->Selected);
  EXPECT_DOUBLE_EQ(b->Unom, 0.398);
  const auto* pb = static_cast<TKnooppuntPresentatie*>(b->Presentaties.at(0));
  EXPECT_EQ(pb->X % 20, 0);  // snapped to the drawing grid
  // At the click, to the nearest grid point.
  EXPECT_LE(std::abs(v->WorldPoint(300, 100).X - pb->X), 10);
  EXPECT_LE(std::abs(v->WorldPoint(300, 100).Y - pb->Y), 10);
  // Both selected: a cable between them.
  a->Selected = true;
  s = Staat();
  EXPECT_TRUE(s["NieuwKabelAction"].Enabled);
  EXPECT_TRUE(s["EditSamenvoegenAction"].Enabled);
  v->MNieuwTak(tkKabel);
  TTak* kabel = v->Netwerk()->TakLijst.back();
  ASSERT_EQ(GetBranchKindCode(kabel), tkKabel);
  EXPECT_TRUE(kabel->Selected);
  EXPECT_FALSE(a->Selected);
  ASSERT_EQ(v->UndoSessions.size(), 3u);
  s = Staat();
  EXPECT_TRUE(s["EditUndo"].Enabled);
  EXPECT_TRUE(s["UndoAction2"].Visible);
  EXPECT_FALSE(s["UndoAction3"].Visible);
  // Entry n undoes the n newest sessions and names what the newest of them made.
  EXPECT_EQ(s["UndoAction0"].Caption, "&1 t/m Nieuw " + DescribeObject(kabel, 3));
  EXPECT_EQ(s["UndoAction2"].Caption, "&3 t/m Nieuw " + DescribeObject(a, 3));
  EXPECT_NE(DescribeObject(kabel, 3), "");
  EXPECT_TRUE(s["EditSplitsenAction"].Enabled);

  // Split the cable at 1 m (its length is the geographic distance, 0 here: set it first).
  static_cast<TKabel*>(kabel)->Kabeldelen.at(0)->Lengte = 10;
  ui.AnswerInput(true, "4");
  v->MEditSplitsen();
  ASSERT_EQ(Knopen(), voor + 3);
  TKnooppunt* midden = v->Netwerk()->KnoopLijst.back();
  EXPECT_TRUE(midden->Selected);
  EXPECT_FALSE(v->Netwerk()->EilandStatusGezet);  // a split redoes the topology

  // Undo the split and the cable from the list in one go, then redo one.
  v->MEditUndo(1);
  EXPECT_EQ(v->RedoSessions.size(), 2u);
  EXPECT_TRUE(IsObjectDeleted(kabel) || std::find(v->Net().TakLijst.begin(), v->Net().TakLijst.end(), kabel) ==
                                            v->Net().TakLijst.end());
  v->MEditRedo(0);
  EXPECT_EQ(v->RedoSessions.size(), 1u);
  EXPECT_FALSE(IsObjectDeleted(kabel));

  // Two nodes joined by a cable cannot merge: the refusal is shown and nothing recorded.
  for (TKnooppunt* k : v->Netwerk()->KnoopLijst) k->Selected = false;
  for (TTak* t : v->Netwerk()->TakLijst) t->Selected = false;
  a->Selected = b->Selected = true;
  size_t sessies = v->UndoSessions.size();
  ui.AnswerMessage(mrCancel);
  v->MEditSamenvoegen();
  EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtError);
  EXPECT_NE(ui.Asked.back().Text.find("Samenvoegen niet mogelijk"), std::string::npos);
  EXPECT_EQ(v->UndoSessions.size(), sessies);
  EXPECT_FALSE(IsObjectDeleted(a) || IsObjectDeleted(b));
  // Without the cable they merge, in one session.
  v->MEditUndo(0);
  EXPECT_TRUE(IsObjectDeleted(kabel) || std::find(v->Net().TakLijst.begin(), v->Net().TakLijst.end(), kabel) ==
                                            v->Net().TakLijst.end());
  for (TKnooppunt* k : v->Netwerk()->KnoopLijst) k->Selected = false;
  a->Selected = b->Selected = true;
  EXPECT_TRUE(Staat()["EditSamenvoegenAction"].Enabled);
  sessies = v->UndoSessions.size();
  v->MEditSamenvoegen();
  EXPECT_EQ(v->UndoSessions.size(), sessies + 1);
  EXPECT_TRUE(IsObjectDeleted(a) || IsObjectDeleted(b));
  EXPECT_TRUE(v->RedoSessions.empty());
  EXPECT_EQ(ui.Pending(), 0u);
}

TEST_F(Venster, TheDrawingMenuOffersWhatTheSelectionAllowsWithTidySeparators) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  auto heeft = [](const std::vector<std::string>& m, const char* naam) {
    return std::find(m.begin(), m.end(), naam) != m.end();
  };
  auto netjes = [](const std::vector<std::string>& m) {
    if (m.empty()) return true;
    if (m.front().empty() || m.back().empty()) return false;
    for (size_t i = 1; i < m.size(); ++i)
      if (m[i].empty() && m[i - 1].empty()) return false;
    return true;
  };
  std::vector<std::string> m = DrawingMenuActions(Staat());
  EXPECT_TRUE(heeft(m, "NieuwKnooppuntAction"));
  EXPECT_FALSE(heeft(m, "NieuwKabelAction"));
  EXPECT_TRUE(netjes(m));
  // Two nodes of one voltage on the sheet shown.
  std::vector<TKnooppunt*> op;
  for (TKnooppunt* k : v->Netwerk()->KnoopLijst)
    if (IsPresentationVisibleOnSheet(k->Presentaties.at(0), v->ActiveSheet) && k->Unom < 1) op.push_back(k);
  ASSERT_GE(op.size(), 2u);
  op[0]->Selected = op[1]->Selected = true;
  m = DrawingMenuActions(Staat());
  EXPECT_TRUE(heeft(m, "NieuwKabelAction"));
  EXPECT_FALSE(heeft(m, "NieuwBelastingAction"));
  EXPECT_TRUE(netjes(m));
  // The menu's point is the right click: a node made from it stands there, snapped.
  v->FormMouseDown(TMuisKnop::Rechts, {}, 123, 321);
  v->FormMouseUp(TMuisKnop::Rechts, {}, 123, 321);
  const TPoint w = v->WorldPoint(123, 321);
  TNetwerkOpdracht o;
  o.Commando = TNetwerkCommando::MNieuwKnooppunt;
  o.LinkerKnop = false;
  v->Commando(o);
  const auto* p = static_cast<TKnooppuntPresentatie*>(v->Netwerk()->KnoopLijst.back()->Presentaties.at(0));
  EXPECT_EQ(p->X, SnapToDrawingGrid(w.X));
  EXPECT_EQ(p->Y, SnapToDrawingGrid(w.Y));
}

TEST_F(Venster, DeletingAnObjectShownOnTwoSheetsAsksOnlyThisSheetOrAll) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  TSheet* tweede = CreateSheet(v->Netwerk());
  tweede->Naam = "Blad 2";
  v->Netwerk()->SheetLijst.push_back(tweede);
  TKnooppunt* k = v->Netwerk()->KnoopLijst.at(1);
  AddNodePresentation(k, tweede, 100, 100);
  v->RefreshSheetTabs();
  v->NetworkChanged(5);
  // The node in view, so that no question about objects out of sight comes first.
  const auto* op1 = static_cast<const TKnooppuntPresentatie*>(k->Presentaties.at(0));
  v->SetViewport(op1->X, op1->Y, 1);
  for (TModalResult antwoord : {mrYes, mrAll}) {
    SCOPED_TRACE(antwoord);
    k->Selected = true;
    ui.AnswerMessage(antwoord);
    v->MEditVerwijderGeselecteerd();
    EXPECT_TRUE(k->Presentaties.at(0)->Deleted);
    EXPECT_EQ(k->Presentaties.at(1)->Deleted, antwoord == mrAll);
    EXPECT_NE(ui.Asked.back().Text.find("Wilt u alleen de presentatie op dit blad verwijderen?"), std::string::npos);
    v->MEditUndo(0);
    EXPECT_FALSE(k->Presentaties.at(0)->Deleted);
    EXPECT_FALSE(k->Presentaties.at(1)->Deleted);
  }
  // Cancel deletes nothing and records nothing.
  k->Selected = true;
  const size_t sessies = v->UndoSessions.size();
  ui.AnswerMessage(mrCancel);
  v->MEditVerwijderGeselecteerd();
  EXPECT_FALSE(k->Presentaties.at(0)->Deleted);
  EXPECT_EQ(v->UndoSessions.size(), sessies);
}

TEST_F(Venster, EditsAreRefusedInResultModeWhenTheOptionSaysSo) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  v->Netwerk()->KnoopLijst.at(0)->Selected = true;
  v->NetwerkMode = nmResult;
  ProgramOptions->EditVerhindering = true;
  ui.AnswerMessage(mrCancel);
  v->MEditVerwijderGeselecteerd();
  EXPECT_EQ(ui.Asked.back().Text, "Bewerking geblokkeerd in Result mode.");
  EXPECT_TRUE(v->UndoSessions.empty());
  ProgramOptions->EditVerhindering = false;
}

TEST_F(Venster, SelectionHistoryKeepsTwentyOneSnapshots) {
  v->InitNieuwNetwerk();
  for (int i = 0; i < 25; ++i) v->SelectedChanged(true, true);
  EXPECT_EQ(v->GeselecteerdHistorie.size(), 21u);
}

// ---- Mouse ----

// A sheet with one node at (0, 0), hit within 10 units, and a drag that moves the picked node.
class Slepen : public Venster {
 protected:
  void SetUp() override {
    Venster::SetUp();
    v->InitNieuwNetwerk();
    k = CreateNode(v->Netwerk());
    p = AddNodePresentation(k, v->ActiveSheet, 0, 0);
    v->Netwerk()->KnoopLijst.push_back(k);
    v->NetworkChanged(8);
    v->SetViewport(0, 0, 1);
    TRecordingCanvas c;
    v->DrawNetwork(c);
    v->Modified = false;
    v->Blad.FindObjectAtPoint = [this](TNetwerk&, const TSheet*, TPoint w, bool, double, THitInfo& hit) {
      if (std::abs(w.X - p->X) > 10 || std::abs(w.Y - p->Y) > 10) return false;
      hit.Object = k;
      hit.Presentatie = p;
      return true;
    };
    v->Blad.MarkForDrag = [this](TNetwerk&, const TSheet*, const THitInfo&) { p->Picked = true; };
    v->Blad.MoveDraggedBy = [this](TNetwerk&, TPoint d) {
      if (p->Picked) {
        p->X += d.X;
        p->Y += d.Y;
      }
    };
    v->Blad.SelectInRectangle = [this](TNetwerk&, const TSheet*, TPoint a, TPoint b) {
      const bool in = std::min(a.X, b.X) <= p->X && p->X <= std::max(a.X, b.X);
      k->Selected = in;
      return in;
    };
  }
  TKnooppunt* k = nullptr;
  TKnooppuntPresentatie* p = nullptr;
};

TEST_F(Slepen, ADragRecordsOneSessionAndSnapsItsMoves) {
  const TPoint scherm{400, 300};  // the node's pixel
  v->FormMouseDown(TMuisKnop::Links, {}, scherm.X, scherm.Y);
  EXPECT_TRUE(k->Selected);
  EXPECT_EQ(v->Paintmode, pmSleep);
  v->FormMouseMove({}, scherm.X + 9, scherm.Y);  // under half a grid step
  EXPECT_EQ(p->X, 0);
  EXPECT_TRUE(v->UndoSessions.empty());
  v->FormMouseMove({}, scherm.X + 13, scherm.Y + 2);
  EXPECT_EQ(p->X, 20);
  EXPECT_EQ(p->Y, 0);
  v->FormMouseMove({}, scherm.X + 41, scherm.Y + 30);
  EXPECT_EQ(p->X, 40);
  EXPECT_EQ(p->Y, 40);
  v->FormMouseUp(TMuisKnop::Links, {}, scherm.X + 41, scherm.Y + 30);
  EXPECT_EQ(v->Paintmode, pmGeen);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Slepen");
  EXPECT_TRUE(v->Modified);
  v->MEditUndo(0);
  EXPECT_EQ(p->X, 0);
  EXPECT_EQ(p->Y, 0);
}

TEST_F(Slepen, AShortDragChangesNothing) {
  v->FormMouseDown(TMuisKnop::Links, {}, 400, 300);
  v->FormMouseMove({}, 405, 307);
  v->FormMouseUp(TMuisKnop::Links, {}, 405, 307);
  EXPECT_TRUE(v->UndoSessions.empty());
  EXPECT_FALSE(v->Modified);
}

TEST_F(Slepen, ClicksSelectDeselectAndTheRectangleSelects) {
  Klik(400, 300);
  EXPECT_TRUE(k->Selected);
  Klik(100, 100);  // empty space
  EXPECT_FALSE(k->Selected);
  v->FormMouseDown(TMuisKnop::Links, {}, 350, 250);
  EXPECT_EQ(v->Paintmode, pmRectSelect);
  v->FormMouseMove({}, 450, 350);
  TRect band{};
  EXPECT_TRUE(v->RubberBand(band));
  EXPECT_EQ(band, (TRect{350, 250, 450, 350}));
  v->FormMouseUp(TMuisKnop::Links, {}, 450, 350);
  EXPECT_TRUE(k->Selected);
  EXPECT_FALSE(v->RubberBand(band));
  // Shift + click toggles and a release within 9 pixels centres the view on the point.
  v->FormMouseDown(TMuisKnop::Links, {.Shift = true}, 400, 300);
  EXPECT_FALSE(k->Selected);
  EXPECT_EQ(v->Paintmode, pmRectZoom);
  v->FormMouseUp(TMuisKnop::Links, {.Shift = true}, 405, 303);
  EXPECT_EQ(v->ActiveSheet->NetwerkSheet.M, (TPoint{5, 3}));
  EXPECT_FLOAT_EQ(v->ActiveSheet->NetwerkSheet.Z, 1.f);
  // Dragged further, the rectangle is zoomed to.
  v->FormMouseDown(TMuisKnop::Links, {.Shift = true}, 405, 303);
  v->FormMouseMove({.Shift = true}, 505, 403);
  v->FormMouseUp(TMuisKnop::Links, {.Shift = true}, 505, 403);
  EXPECT_EQ(v->ActiveSheet->NetwerkSheet.M, (TPoint{60, 56}));
  EXPECT_FLOAT_EQ(v->ActiveSheet->NetwerkSheet.Z, 4.f);  // the zoom limit
}

TEST_F(Slepen, BorderScrollingRunsFromTheTimerUntilThePointerLeavesTheBand) {
  bool timer = false;
  v->Omgeving.RandScrollen = [&](bool aan) { timer = aan; };
  v->FormMouseDown(TMuisKnop::Links, {}, 400, 300);
  v->FormMouseMove({}, 460, 300);
  v->FormMouseMove({}, 790, 300);  // in the right border band
  EXPECT_TRUE(timer);
  const int32_t voor = v->ActiveSheet->NetwerkSheet.M.X;
  const int32_t x = p->X;
  v->BorderScrollTick();
  v->BorderScrollTick();
  EXPECT_EQ(v->ActiveSheet->NetwerkSheet.M.X, voor + 20);
  EXPECT_EQ(p->X, x + 20);  // the dragged node follows the sheet
  v->FormMouseMove({}, 600, 300);
  EXPECT_FALSE(timer);
  v->FormMouseUp(TMuisKnop::Links, {}, 600, 300);
  EXPECT_EQ(v->UndoSessions.size(), 1u);
}

TEST_F(Slepen, WheelScrollsOrZoomsAndKeysScroll) {
  v->FormMouseWheel({}, 120, 400, 300);
  EXPECT_EQ(v->ActiveSheet->NetwerkSheet.M.Y, -120);
  v->FormMouseWheel({.Ctrl = true}, 120, 400, 300);
  EXPECT_NEAR(v->ActiveSheet->NetwerkSheet.Z, std::sqrt(2.0), 1e-6);
  const int32_t y = v->ActiveSheet->NetwerkSheet.M.Y;
  v->FormKeyDown(TToets::Omlaag, {.Shift = true});
  EXPECT_EQ(v->ActiveSheet->NetwerkSheet.M.Y, y + std::lround(100 / std::sqrt(2.0)));
}

// ---- Files ----

TEST_F(Venster, SaveAsRefusesAReadOnlyTargetAndKeepsTheLock) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  const std::string eigen = (dir_ / "lv-example.wnf").string();
  TSlotHouder h;
  ASSERT_TRUE(LeesSlot(eigen, h));
  EXPECT_EQ(h.Proces, getpid());
  EXPECT_EQ(v->NFProtection, 1);

  const std::string beschermd = (dir_ / "beschermd.wnf").string();
  std::ofstream(beschermd) << "x";
  fs::permissions(beschermd, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ui.AnswerSaveFile(true, beschermd);
  ui.AnswerMessage(mrCancel);
  v->MBewaarAlsNetwerk();
  EXPECT_FALSE(v->NetwerkBewaard);
  EXPECT_EQ(ui.Asked.back().Text, beschermd + " is beschermd tegen overschrijven.");

  const std::string nieuw = (dir_ / "nieuw.wnf").string();
  v->Modified = true;
  ui.AnswerSaveFile(true, nieuw);
  v->MBewaarAlsNetwerk();
  EXPECT_TRUE(v->NetwerkBewaard);
  EXPECT_FALSE(v->Modified);
  EXPECT_EQ(v->Caption(), "nieuw.wnf");
  EXPECT_EQ(recent.back(), nieuw);
  EXPECT_FALSE(LeesSlot(eigen, h));  // the old file's lock went with the name
  EXPECT_TRUE(LeesSlot(nieuw, h));
  v.reset();
  EXPECT_FALSE(LeesSlot(nieuw, h));  // and closing releases the new one
  EXPECT_FALSE(fs::exists(SlotBestandNaam(nieuw)));
}

// A plain save writes the version of the last "Opslaan als" and asks, as that asks, what the
// version cannot hold of the network now (a variable added after a save in W7.12) and what the
// code page cannot (a character a macro or a file brought into a note): Annuleren leaves the
// file as it was, OK writes it as the list says.
TEST_F(Venster, APlainSaveAsksWhatTheFileCannotHoldAsSaveAsDoes) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  const auto bytes = [](const std::string& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const auto lijst = [&](int32_t versie) {
    TStringList l;
    return ListDataLostInOldFormat(*v->Netwerk(), versie, l) ? l.Text() : std::string();
  };
  const std::string oud = (dir_ / "oud.wnf").string();
  ASSERT_TRUE(lijst(-3).find("Variabelen") == std::string::npos);
  const bool w712Verliest = !lijst(-3).empty();
  ui.AnswerSaveFileFilter(true, oud, 4);  // "Wexa-7.12-netwerkbestand"
  if (w712Verliest) ui.AnswerMessage(mrOk);
  v->MBewaarAlsNetwerk();
  ASSERT_TRUE(v->NetwerkBewaard);
  ASSERT_EQ(bytes(oud).substr(0, 5), "W7.12");

  v->Netwerk()->Variabelen.Add("Aannemer=Bouwbedrijf X");
  v->Modified = true;
  const std::string voor = bytes(oud);
  const size_t gevraagd = ui.Asked.size();
  ui.AnswerMessage(mrCancel);
  v->MBewaarNetwerk();
  EXPECT_FALSE(v->NetwerkBewaard);
  ASSERT_EQ(ui.Asked.size(), gevraagd + 1);
  EXPECT_NE(ui.Asked.back().Text.find("- Variabelen van het netwerk"), std::string::npos) << ui.Asked.back().Text;
  EXPECT_EQ(ui.Asked.back().Buttons, mbOK | mbCancel);
  EXPECT_EQ(bytes(oud), voor);
  EXPECT_TRUE(v->Modified);
  ui.AnswerMessage(mrOk);
  v->MBewaarNetwerk();
  EXPECT_TRUE(v->NetwerkBewaard);
  EXPECT_EQ(bytes(oud).substr(0, 5), "W7.12");
  EXPECT_EQ(bytes(oud).find("Bouwbedrijf"), std::string::npos);

  // In the current version: nothing to ask, until a note holds what the code page lacks.
  const std::string nieuw = (dir_ / "nieuw.wnf").string();
  ui.AnswerSaveFileFilter(true, nieuw, 1);
  v->MBewaarAlsNetwerk();
  ASSERT_TRUE(v->NetwerkBewaard);
  TKnooppunt* mof = nullptr;
  for (TKnooppunt* k : v->Netwerk()->KnoopLijst)
    if (k->Naam == "Akkerweg mof 1") mof = k;
  ASSERT_NE(mof, nullptr);
  mof->Notitie = "Ra ≈ 0,5 Ω";
  const std::string schoon = bytes(nieuw);
  ui.AnswerMessage(mrCancel);
  v->MBewaarNetwerk();
  EXPECT_FALSE(v->NetwerkBewaard);
  EXPECT_NE(ui.Asked.back().Text.find("\"≈\" (U+2248), \"Ω\" (U+03A9) in Knooppunt Akkerweg mof 1"), std::string::npos)
      << ui.Asked.back().Text;
  EXPECT_EQ(bytes(nieuw), schoon);
  EXPECT_EQ(ui.Pending(), 0u);
}

// The user's currency is the symbol of the one the example names by its code: opening and saving
// writes the currency back as the file had it.
TEST_F(Venster, AnExampleSavedAfterOpeningKeepsItsCurrencyAsRead) {
  const std::string gebruiker = ProgramOptions->Valuta;
  ProgramOptions->Valuta = "\u20AC";
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  v->MBewaarNetwerk();
  ProgramOptions->Valuta = gebruiker;
  ASSERT_TRUE(v->NetwerkBewaard);
  std::ifstream in(dir_ / "lv-example.wnf", std::ios::binary);
  const std::string tekst((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t i = tekst.find("Currency=");
  ASSERT_NE(i, std::string::npos);
  EXPECT_EQ(tekst.substr(i, tekst.find_first_of("\r\n", i) - i), "Currency=EUR");
}

TEST_F(Venster, CloseQueryYesSavesNoClosesCancelStays) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  EXPECT_TRUE(v->CloseQuery());  // nothing changed: no question
  v->Modified = true;
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(v->CloseQuery());
  EXPECT_EQ(ui.Asked.back().Text, "Wilt u de wijzigingen in lv-example.wnf opslaan?");
  ui.AnswerMessage(mrNo);
  EXPECT_TRUE(v->CloseQuery());
  ui.AnswerMessage(mrYes);
  EXPECT_TRUE(v->CloseQuery());
  EXPECT_FALSE(v->Modified);
  EXPECT_GT(fs::file_size(dir_ / "lv-example.wnf"), 1000u);
}

std::string BestandInhoud(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A run of the program that dies after its periodic copy of work it had not saved (written
// into the network's comment): the name of that copy, empty when the run could not fork.
std::string KopieVanGestorvenRun(const std::string& bestand, const std::string& werk, const fs::path& dir) {
  const pid_t kind = fork();
  if (kind < 0) return {};
  if (kind == 0) {
    TNetwerkVenster d;
    if (d.MOpenNetwerk(bestand, 0)) {
      d.Netwerk()->Commentaar.Add(werk);
      d.NetworkChanged(5);
      d.BackupTimerTimer();
      std::ofstream(dir / "kopie.txt") << d.BackupFileName();
    }
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(kind, &status, 0);
  return BestandInhoud(dir / "kopie.txt");
}

// The backup folder of the options, made with the mode given in dir, and the example as the
// network net.wnf there, an hour older than the copies runs will make of it. The network's name.
std::string MetBackupMap(const fs::path& dir, const fs::path& map, mode_t modus) {
  fs::create_directories(map);
  ::chmod(map.c_str(), modus);
  ProgramOptions->Dir_Backup = map.string();
  ProgramOptions->NFProtection = false;
  const std::string bestand = (dir / "net.wnf").string();
  fs::copy_file(Voorbeeld("lv-example.wnf"), bestand);
  fs::last_write_time(bestand, fs::file_time_type::clock::now() - std::chrono::hours(1));
  return bestand;
}

TEST_F(Venster, ALiveLockOfAnotherOpensReadOnlyAndAStaleOneIsTakenOver) {
  const std::string kopie = (dir_ / "lv-example.wnf").string();
  fs::copy_file(Voorbeeld("lv-example.wnf"), kopie);
  const TSlotHouder ik = EigenHouder();
  // A live holder: process 1 on this host.
  std::ofstream(SlotBestandNaam(kopie)) << "iemand\n" << ik.Host << "\n1\n";
  ui.AnswerMessage(mrOk);
  ASSERT_TRUE(v->MOpenNetwerk(kopie, 1));
  EXPECT_EQ(v->NFProtection, -1);
  EXPECT_NE(ui.Asked.back().Text.find("is in gebruik door iemand"), std::string::npos);
  EXPECT_FALSE(Staat()["FileSaveActn"].Enabled);
  ui.AnswerMessage(mrCancel);
  v->MBewaarNetwerk();  // never onto the file while another holds it
  EXPECT_FALSE(v->NetwerkBewaard);
  v.reset();
  TSlotHouder h;
  ASSERT_TRUE(LeesSlot(kopie, h));
  EXPECT_EQ(h.Gebruiker, "iemand");  // the other's lock stays
  // A stale holder: a process that does not exist.
  std::ofstream(SlotBestandNaam(kopie)) << "iemand\n" << ik.Host << "\n999999999\n";
  v = std::make_unique<TNetwerkVenster>();
  ASSERT_TRUE(v->MOpenNetwerk(kopie, 1));
  EXPECT_EQ(v->NFProtection, 1);
  ASSERT_TRUE(LeesSlot(kopie, h));
  EXPECT_EQ(h.Proces, getpid());
}

// A lock that holds no holder is held while it is new (its maker may be writing it) and stale
// when it is older; a lock is readable by every user of the folder, whatever the umask.
TEST_F(Venster, ALockInTheMakingIsHeldAndAnOldEmptyOneIsTakenOver) {
  const std::string kopie = (dir_ / "lv-example.wnf").string();
  fs::copy_file(Voorbeeld("lv-example.wnf"), kopie);
  struct TRij {
    const char* Inhoud;
    bool Oud;
    int32_t Bescherming;
  };
  const TRij rijen[] = {{"", false, -1}, {"iem", false, -1}, {"", true, 1}, {"onzin zonder regels", true, 1}};
  for (const TRij& r : rijen) {
    SCOPED_TRACE(std::string("'") + r.Inhoud + "'" + (r.Oud ? " old" : " new"));
    const std::string slot = SlotBestandNaam(kopie);
    std::ofstream(slot) << r.Inhoud;
    if (r.Oud) fs::last_write_time(slot, fs::file_time_type::clock::now() - std::chrono::hours(1));
    v = std::make_unique<TNetwerkVenster>();
    ASSERT_TRUE(v->MOpenNetwerk(kopie, 0));
    EXPECT_EQ(v->NFProtection, r.Bescherming);
    v.reset();
    fs::remove(slot);
  }
  // What a maker killed before its lock took its name left: a hidden file of its own, which
  // the next maker clears away once it is old.
  const fs::path achtergelaten = dir_ / ("." + fs::path(SlotBestandNaam(kopie)).filename().string() + ".Ab12Cd");
  std::ofstream(achtergelaten).flush();
  fs::last_write_time(achtergelaten, fs::file_time_type::clock::now() - std::chrono::hours(1));
  const mode_t vorig = ::umask(077);
  v = std::make_unique<TNetwerkVenster>();
  ASSERT_TRUE(v->MOpenNetwerk(kopie, 0));
  ::umask(vorig);
  EXPECT_FALSE(fs::exists(achtergelaten));
  EXPECT_EQ(v->NFProtection, 1);
  struct stat st {};
  ASSERT_EQ(::stat(SlotBestandNaam(kopie).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  // Nothing of the making stays beside it.
  for (const auto& e : fs::directory_iterator(dir_)) {
    EXPECT_EQ(e.path().filename().string().find(".wxlock"), std::string::npos) << e.path();
    EXPECT_EQ(e.path().filename().string().find(".lock."), std::string::npos) << e.path();
  }
}

// Where the file system has no hard links a lock is made empty and then written, its maker
// holding it open meanwhile: however long the maker stalls, that lock is held. A folder under
// the lock's name is no lock: it stays where it is with what it holds, and with locking on the
// network opens read-only with a message.
TEST_F(Venster, AnEmptyLockItsMakerHoldsAndAFolderUnderItsNameAreLeftAlone) {
  const std::string kopie = (dir_ / "lv-example.wnf").string();
  fs::copy_file(Voorbeeld("lv-example.wnf"), kopie);
  const std::string slot = SlotBestandNaam(kopie);
  const int maker = ::open(slot.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(maker, 0);
  ASSERT_EQ(::flock(maker, LOCK_EX), 0);
  fs::last_write_time(slot, fs::file_time_type::clock::now() - std::chrono::hours(1));
  ASSERT_TRUE(v->MOpenNetwerk(kopie, 0));
  EXPECT_EQ(v->NFProtection, -1);
  EXPECT_EQ(fs::file_size(slot), 0u);
  v.reset();
  ::close(maker);
  fs::remove(slot);

  fs::create_directories(slot);
  std::ofstream(fs::path(slot) / "binnen.txt") << "wat iemand bewaart";
  fs::last_write_time(slot, fs::file_time_type::clock::now() - std::chrono::hours(1));
  for (const bool vergrendelen : {true, false}) {
    SCOPED_TRACE(vergrendelen ? "locking on" : "locking off");
    ProgramOptions->NFProtection = vergrendelen;
    ui.Asked.clear();
    if (vergrendelen) ui.AnswerMessage(mrOk);
    v = std::make_unique<TNetwerkVenster>();
    ASSERT_TRUE(v->MOpenNetwerk(kopie, 1));
    EXPECT_EQ(v->NFProtection, vergrendelen ? -1 : 0);
    ASSERT_EQ(ui.Asked.size(), vergrendelen ? 1u : 0u);
    if (vergrendelen) {
      EXPECT_EQ(ui.Asked[0].Text.rfind(slot + " is een map; daarom kan het netwerk niet vergrendeld worden", 0), 0u)
          << ui.Asked[0].Text;
    }
    v.reset();
    EXPECT_EQ(BestandInhoud(fs::path(slot) / "binnen.txt"), "wat iemand bewaart");
    for (const auto& e : fs::directory_iterator(dir_))
      EXPECT_EQ(e.path().filename().string().find(".wxlock"), std::string::npos) << e.path();
  }
}

// Another user's lock that this user may not read: the network opens read-only, and the lock
// stays as it was.
TEST_F(Venster, AnotherUsersLockThatCannotBeReadIsHeld) {
  const test::TMapVoorIedereen map("nw_lock_unread", 0777);  // a project folder all may write
  if (map.Path().empty()) GTEST_SKIP() << map.Waarom();
  const std::string kopie = (map.Path() / "lv-example.wnf").string();
  ASSERT_EQ(test::MaakBestandVoor(kopie, BestandInhoud(Voorbeeld("lv-example.wnf")), ::geteuid(), ::getegid(), 0777), 0);
  const std::string slot = SlotBestandNaam(kopie);
  // A process that has ended: were the lock read, it would be stale.
  ASSERT_EQ(test::MaakBestandVoor(slot, EigenHouder().Gebruiker + "\n" + EigenHouder().Host + "\n999999999\n",
                                  ::geteuid(), ::getegid(), 0600),
            0);
  const int r = test::AlsAndereGebruiker([&] {
    TNetwerkVenster w;
    if (!w.MOpenNetwerk(kopie, 0)) return 2;
    return w.NFProtection == -1 ? 0 : 1;
  });
  if (r >= 0) {
    EXPECT_EQ(r, 0);
  } else {
    // Not root: this user's own lock made unreadable stands for it.
    ::chmod(slot.c_str(), 0);
    ASSERT_TRUE(v->MOpenNetwerk(kopie, 0));
    EXPECT_EQ(v->NFProtection, -1);
    v.reset();
    ::chmod(slot.c_str(), 0600);
  }
  TSlotHouder h;
  ASSERT_TRUE(LeesSlot(kopie, h));
  EXPECT_EQ(h.Proces, 999999999);
  struct stat st {};
  ASSERT_EQ(::stat(slot.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, ::getuid());
}

// A user whose files are private by the umask holds the network against another user of a
// shared project folder: the other reads the lock, opens read-only and leaves the lock alone.
TEST_F(Venster, ALockMadeUnderAStrictUmaskHoldsAgainstAnotherUser) {
  const test::TMapVoorIedereen map("nw_lock_umask", 0777);
  if (map.Path().empty()) GTEST_SKIP() << map.Waarom();
  const std::string kopie = (map.Path() / "lv-example.wnf").string();
  ASSERT_EQ(test::MaakBestandVoor(kopie, BestandInhoud(Voorbeeld("lv-example.wnf")), ::geteuid(), ::getegid(), 0777), 0);
  const mode_t vorig = ::umask(077);
  ASSERT_TRUE(v->MOpenNetwerk(kopie, 0));
  ::umask(vorig);
  ASSERT_EQ(v->NFProtection, 1);
  const int r = test::AlsAndereGebruiker([&] {
    TNetwerkVenster w;
    if (!w.MOpenNetwerk(kopie, 0)) return 2;
    return w.NFProtection == -1 ? 0 : 1;
  });
  if (r < 0) GTEST_SKIP() << "another user needs a test run as root";
  EXPECT_EQ(r, 0);
  TSlotHouder h;
  ASSERT_TRUE(LeesSlot(kopie, h));
  EXPECT_EQ(h.Proces, getpid());
  struct stat st {};
  ASSERT_EQ(::stat(SlotBestandNaam(kopie).c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, ::getuid());
}

// A name as long as a file name may be: the network opens, is locked and is saved, its lock and
// its temporary file under shorter names beside it.
TEST_F(Venster, ANetworkOfTheLongestNameIsLockedAndSaved) {
  const std::string kopie = (dir_ / (std::string(251, 'n') + ".wnf")).string();
  fs::copy_file(Voorbeeld("lv-example.wnf"), kopie);
  ASSERT_TRUE(v->MOpenNetwerk(kopie, 0));
  EXPECT_EQ(v->NFProtection, 1);
  TSlotHouder h;
  ASSERT_TRUE(LeesSlot(kopie, h));
  EXPECT_EQ(h.Proces, getpid());
  v->Modified = true;
  v->MBewaarNetwerk();
  EXPECT_TRUE(v->NetwerkBewaard);
  EXPECT_FALSE(v->Modified);
  // Its periodic backup copy too, under a shortened name in the backup folder.
  ProgramOptions->Dir_Backup = (dir_ / "backup").string();
  fs::create_directories(ProgramOptions->Dir_Backup);
  v->NetworkChanged(5);
  v->BackupTimerTimer();
  EXPECT_FALSE(v->BackupModified);
  EXPECT_TRUE(fs::is_regular_file(v->BackupFileName())) << v->BackupFileName();
  EXPECT_GT(fs::file_size(v->BackupFileName()), 0u);
  v.reset();
  EXPECT_FALSE(LeesSlot(kopie, h));
  DeleteSessionBackupFiles();
  EXPECT_TRUE(fs::is_empty(ProgramOptions->Dir_Backup));
  ProgramOptions->Dir_Backup.clear();
}

// A network file that is a link when it is opened is saved into the file it leads to; one that
// became a link after it was opened is not saved through it.
TEST_F(Venster, ASaveFollowsALinkOnlyWhenTheFileWasOneWhenOpened) {
  ProgramOptions->NFProtection = false;
  const std::string echt = (dir_ / "echt.wnf").string(), koppeling = (dir_ / "koppeling.wnf").string();
  fs::copy_file(Voorbeeld("lv-example.wnf"), echt);
  fs::create_symlink(echt, koppeling);
  ASSERT_TRUE(v->MOpenNetwerk(koppeling, 0));
  v->Modified = true;
  v->MBewaarNetwerk();
  EXPECT_TRUE(v->NetwerkBewaard);
  EXPECT_TRUE(fs::is_symlink(koppeling));

  const std::string anders = (dir_ / "anders.txt").string();
  std::ofstream(anders) << "ander bestand";
  v = std::make_unique<TNetwerkVenster>();
  ASSERT_TRUE(v->MOpenNetwerk(echt, 0));
  fs::remove(echt);
  fs::create_symlink(anders, echt);
  v->Modified = true;
  ui.AnswerMessage(mrCancel);
  v->MBewaarNetwerk();
  EXPECT_FALSE(v->NetwerkBewaard);
  EXPECT_NE(ui.Asked.back().Text.find("vervangen door een koppeling"), std::string::npos) << ui.Asked.back().Text;
  std::ifstream in(anders);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "ander bestand");
  EXPECT_TRUE(fs::is_symlink(echt));
}

TEST_F(Venster, AnUnauthorisedUserMayNotSaveOntoTheFileEvenAsSaveAs) {
  ProgramOptions->NFProtection = false;
  const std::string eigen = (dir_ / "lv-example.wnf").string();
  fs::copy_file(Voorbeeld("lv-example.wnf"), eigen);
  {
    // The network saved with a list of users that does not hold this one.
    TNetwerkVenster w;
    ASSERT_TRUE(w.MOpenNetwerk(eigen, 0));
    w.Netwerk()->Eigenschappen.Gebruikers.Add("iemand-anders");
    w.MBewaarNetwerk();
    ASSERT_TRUE(w.NetwerkBewaard);
  }
  ui.AnswerMessage(mrOk);
  ASSERT_TRUE(v->MOpenNetwerk(eigen, 1));
  EXPECT_EQ(v->NFProtection, -1);
  EXPECT_EQ(ui.Asked.back().Text, "U bent niet geautoriseerd om dit netwerkbestand op te slaan.");
  ui.AnswerSaveFile(true, eigen);
  ui.AnswerMessage(mrCancel);
  v->MBewaarAlsNetwerk();
  EXPECT_FALSE(v->NetwerkBewaard);
  EXPECT_EQ(ui.Asked.back().Text, eigen + " is beschermd tegen overschrijven.");
}

TEST_F(Venster, BackupsOfTwoNetworksOfOneNameDoNotMeetAndFailuresAreShown) {
  ProgramOptions->Dir_Backup = (dir_ / "backup").string();
  fs::create_directories(dir_ / "a");
  fs::create_directories(dir_ / "b");
  fs::copy_file(Voorbeeld("lv-example.wnf"), dir_ / "a" / "net.wnf");
  fs::copy_file(Voorbeeld("lv-example.wnf"), dir_ / "b" / "net.wnf");
  TNetwerkVenster w;
  ASSERT_TRUE(v->MOpenNetwerk((dir_ / "a" / "net.wnf").string(), 0));
  ASSERT_TRUE(w.MOpenNetwerk((dir_ / "b" / "net.wnf").string(), 0));
  EXPECT_NE(v->BackupFileName(), w.BackupFileName());
  EXPECT_EQ(fs::path(v->BackupFileName()).extension(), ".~wnf");
  // No backup folder yet: the failure reaches the status bar, and the mark stays.
  v->NetworkChanged(5);
  v->BackupTimerTimer();
  EXPECT_TRUE(v->BackupModified);
  ASSERT_FALSE(ui.Statuses.empty());
  EXPECT_NE(ui.Statuses.back().find("Reservekopie mislukt"), std::string::npos);
  fs::create_directories(ProgramOptions->Dir_Backup);
  v->BackupTimerTimer();
  EXPECT_FALSE(v->BackupModified);
  EXPECT_TRUE(fs::exists(v->BackupFileName()));
  EXPECT_GE(SessionBackupFiles.IndexOf(v->BackupFileName()), 0);  // removed at the end of the run
  // Unchanged since: nothing written.
  fs::remove(v->BackupFileName());
  v->BackupTimerTimer();
  EXPECT_FALSE(fs::exists(v->BackupFileName()));
  SessionBackupFiles.Clear();
  ProgramOptions->Dir_Backup.clear();
}

// A run that dies with unsaved changes leaves its backup copy; the next run offers it when the
// network opens, and a copy the user declines is never written over or removed by that run.
TEST_F(Venster, ACrashCopyIsOfferedAtOpeningAndKeptWhenDeclined) {
  ProgramOptions->Dir_Backup = (dir_ / "backup").string();
  fs::create_directories(ProgramOptions->Dir_Backup);
  ProgramOptions->NFProtection = false;
  const std::string bestand = (dir_ / "net.wnf").string();
  fs::copy_file(Voorbeeld("lv-example.wnf"), bestand);
  fs::last_write_time(bestand, fs::file_time_type::clock::now() - std::chrono::hours(1));
  const pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    TNetwerkVenster d;
    if (d.MOpenNetwerk(bestand, 0)) {
      d.Netwerk()->Commentaar.Add("niet opgeslagen werk");
      d.NetworkChanged(5);
      d.BackupTimerTimer();
    }
    ::kill(::getpid(), SIGKILL);  // no end of the program: its copies stay
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFSIGNALED(status));
  std::vector<std::string> kopieen;
  for (const auto& e : fs::directory_iterator(ProgramOptions->Dir_Backup)) kopieen.push_back(e.path().string());
  ASSERT_EQ(kopieen.size(), 1u);
  const std::string kopie = kopieen.front();
  const auto inhoud = [](const std::string& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string bewaard = inhoud(kopie);
  ASSERT_NE(bewaard.find("niet opgeslagen werk"), std::string::npos);

  // Declined: the file itself opens, and this run's own backups go to another name.
  ui.AnswerMessage(mrNo);
  ASSERT_TRUE(v->MOpenNetwerk(bestand, 1));
  ASSERT_FALSE(ui.Asked.empty());
  EXPECT_NE(ui.Asked.front().Text.find("reservekopie"), std::string::npos) << ui.Asked.front().Text;
  EXPECT_NE(ui.Asked.front().Text.find(kopie), std::string::npos) << ui.Asked.front().Text;
  EXPECT_EQ(v->Netwerk()->Commentaar.IndexOf("niet opgeslagen werk"), -1);
  EXPECT_FALSE(v->Modified);
  v->NetworkChanged(5);
  v->BackupTimerTimer();
  EXPECT_FALSE(v->BackupModified);
  EXPECT_NE(v->BackupFileName(), kopie);
  EXPECT_TRUE(fs::exists(v->BackupFileName()));
  EXPECT_EQ(inhoud(kopie), bewaard);
  v.reset();
  DeleteSessionBackupFiles();  // the end of this run
  EXPECT_EQ(inhoud(kopie), bewaard);

  // Accepted: the copy's network under the file's name, changed and not yet saved.
  ui.Asked.clear();
  v = std::make_unique<TNetwerkVenster>();
  ui.AnswerMessage(mrYes);
  ASSERT_TRUE(v->MOpenNetwerk(bestand, 1));
  EXPECT_EQ(ui.Asked.size(), 1u);
  EXPECT_NE(v->Netwerk()->Commentaar.IndexOf("niet opgeslagen werk"), -1);
  EXPECT_EQ(v->Netwerk()->FileNaam, bestand);
  EXPECT_EQ(v->Caption(), "net.wnf");
  EXPECT_TRUE(v->Modified);
  v->BackupTimerTimer();
  EXPECT_NE(v->BackupFileName(), kopie);
  v->MBewaarNetwerk();
  ASSERT_TRUE(v->NetwerkBewaard);
  EXPECT_NE(inhoud(bestand).find("niet opgeslagen werk"), std::string::npos);
  EXPECT_EQ(inhoud(kopie), bewaard);
  // Saved: the copy is no newer than the file, so the next opening asks nothing.
  v = std::make_unique<TNetwerkVenster>();
  ui.Asked.clear();
  ASSERT_TRUE(v->MOpenNetwerk(bestand, 1));
  EXPECT_TRUE(ui.Asked.empty());
  SessionBackupFiles.Clear();
  ProgramOptions->Dir_Backup.clear();
}

// A team folder with the sticky bit that others may write: another user put the network's
// backup name there first, as a link to a file in the user's private folder or as a file of
// its own. The save leaves both as they are, keeps the previous version under a name of the
// user's own, and says where.
TEST_F(Venster, ABackupNameAnotherUserTookInASharedFolderIsNeitherWrittenNorFollowed) {
  constexpr uid_t Aanvaller = 4242;
  const uid_t ik = test::AndereGebruiker;  // the user who saves: root may remove any file
  const test::TMapVoorIedereen map("nw_backup_taken", 0777);
  if (map.Path().empty()) GTEST_SKIP() << map.Waarom();
  const fs::path team = map.Path() / "team", prive = map.Path() / "prive";
  if (::geteuid() != 0) GTEST_SKIP() << "another user needs a test run as root";
  // Group-writable only: the kernel's guard of links in world-writable sticky folders does not
  // hold here.
  ASSERT_EQ(test::MaakMapVoor(team, 0, ik, 03775), 0);
  ASSERT_EQ(test::MaakMapVoor(prive, ik, ik, 0700), 0);
  const fs::path notities = prive / "notities.txt";
  ASSERT_EQ(test::MaakBestandVoor(notities, "mijn notities", ik, ik, 0644), 0);
  const std::string bestand = (team / "net.wnf").string();
  const std::string account = test::Accountnaam(ik);
  if (account.empty()) GTEST_SKIP() << "the user who saves, " << ik << ", has no account to name a version by";
  const fs::path geplant = team / "net.~wnf", eigen = team / ("net (" + account + ").~wnf");
  for (const bool koppeling : {true, false}) {
    SCOPED_TRACE(koppeling ? "a link" : "a file");
    fs::remove(bestand);
    ASSERT_EQ(test::MaakBestandVoor(bestand, BestandInhoud(Voorbeeld("lv-example.wnf")), ik, ik, 0644), 0);
    fs::remove(geplant);
    if (koppeling) {
      fs::create_symlink(notities, geplant);
      ASSERT_EQ(::lchown(geplant.c_str(), Aanvaller, Aanvaller), 0);
    } else {
      ASSERT_EQ(test::MaakBestandVoor(geplant, "ANDERMANS KOPIE", Aanvaller, Aanvaller, 0644), 0);
    }
    const std::string vorige = BestandInhoud(bestand);
    const int r = test::AlsAndereGebruiker([&] {
      ProgramOptions->NFProtection = false;
      TNetwerkVenster w;
      if (!w.MOpenNetwerk(bestand, 0)) return 2;
      w.Netwerk()->Commentaar.Add("nieuw werk");
      w.Modified = true;
      w.MBewaarNetwerk();
      if (!w.NetwerkBewaard) return 3;
      const std::string gezegd = ui.Statuses.empty() ? std::string() : ui.Statuses.back();
      // What became of it first, the path last: the status bar cuts a long path.
      return gezegd.rfind("De vorige versie is bewaard als " + eigen.filename().string() + " (" +
                              geplant.filename().string() + " kon niet vervangen worden: ",
                          0) == 0 &&
                     gezegd.ends_with("): " + eigen.string())
                 ? 0
                 : 4;
    });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(BestandInhoud(notities), "mijn notities");
    if (koppeling) {
      EXPECT_EQ(fs::read_symlink(geplant), notities);
    } else {
      EXPECT_EQ(BestandInhoud(geplant), "ANDERMANS KOPIE");
    }
    EXPECT_EQ(BestandInhoud(eigen), vorige);
    struct stat st {};
    ASSERT_EQ(::lstat(eigen.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, ik);
    EXPECT_NE(BestandInhoud(bestand).find("nieuw werk"), std::string::npos);
  }
}

// A colleague's network that fewer users may read once another user saved it (its access list
// cannot come along): the status bar says so short, naming the file by its name, that the reason
// stands whole beside it; its tip says it whole, naming the file by its full name.
TEST_F(Venster, ASaveThatFewerMayReadSaysSoNamingTheFileShort) {
  const test::TMapVoorIedereen map("nw_narrowed", 0777);
  if (map.Path().empty()) GTEST_SKIP() << map.Waarom();
  if (::geteuid() != 0) GTEST_SKIP() << "another user needs a test run as root";
  const fs::path bestand = map.Path() / "net.wnf";
  const int gemaakt = test::MaakBestandVoor(bestand, BestandInhoud(Voorbeeld("lv-example.wnf")), 4242, 4242, 0666,
                                            test::LijstMet(0666, test::Collega, 06));
  if (gemaakt == EOPNOTSUPP || gemaakt == EINVAL) GTEST_SKIP() << "the file system keeps no access lists here";
  ASSERT_EQ(gemaakt, 0) << std::strerror(gemaakt);
  const int r = test::AlsAndereGebruiker([&] {
    ProgramOptions->NFProtection = false;
    TNetwerkVenster w;
    if (!w.MOpenNetwerk(bestand.string(), 0)) return 2;
    w.Modified = true;
    w.MBewaarNetwerk();
    if (!w.NetwerkBewaard) return 3;
    if (ui.Statuses.size() == 1 && ui.StatusTips.size() == 1 && ui.Statuses[0] == NarrowedFileShortText("net.wnf") &&
        ui.StatusTips[0] == NarrowedFileText(bestand.string()))
      return 0;
    for (std::size_t i = 0; i < ui.Statuses.size(); ++i) std::cerr << ui.Statuses[i] << "\n";
    for (const std::string& t : ui.StatusTips) std::cerr << "tip: " << t << "\n";
    return 4;
  });
  EXPECT_EQ(r, 0);
}

// Two windows on one file without the lock (the default): the second save asks before it
// replaces what the first saved; No leaves the first one's save, Yes writes.
TEST_F(Venster, ASaveAsksBeforeItReplacesWhatAnotherProgramSaved) {
  ProgramOptions->NFProtection = false;
  const std::string bestand = (dir_ / "net.wnf").string();
  fs::copy_file(Voorbeeld("lv-example.wnf"), bestand);
  TNetwerkVenster eerste;
  ASSERT_TRUE(eerste.MOpenNetwerk(bestand, 0));
  ASSERT_TRUE(v->MOpenNetwerk(bestand, 0));
  eerste.Netwerk()->Commentaar.Add("werk van de eerste");
  eerste.Modified = true;
  eerste.MBewaarNetwerk();
  ASSERT_TRUE(eerste.NetwerkBewaard);
  const std::string opgeslagen = BestandInhoud(bestand);
  v->Netwerk()->Commentaar.Add("werk van de tweede");
  v->Modified = true;
  ui.AnswerMessage(mrNo);
  v->MBewaarNetwerk();
  EXPECT_FALSE(v->NetwerkBewaard);
  EXPECT_TRUE(v->Modified);
  ASSERT_FALSE(ui.Asked.empty());
  EXPECT_EQ(ui.Asked.back().Text.rfind("Het bestand " + bestand + " is gewijzigd sinds het werd geopend. Overschrijven?", 0), 0u)
      << ui.Asked.back().Text;
  EXPECT_EQ(BestandInhoud(bestand), opgeslagen);
  ui.AnswerMessage(mrYes);
  v->MBewaarNetwerk();
  EXPECT_TRUE(v->NetwerkBewaard);
  EXPECT_NE(BestandInhoud(bestand).find("werk van de tweede"), std::string::npos);
  // Its own save changes nothing another made: the next save asks nothing.
  const size_t gevraagd = ui.Asked.size();
  v->Modified = true;
  v->MBewaarNetwerk();
  EXPECT_TRUE(v->NetwerkBewaard);
  EXPECT_EQ(ui.Asked.size(), gevraagd);
}

// Another program's write that the first test does not show by the moment alone, and the save
// under the window's own name through "Opslaan als": each asks before it replaces that write,
// No keeps it. A rewrite in place of the same size whose moment was set back shows in the
// file's change time, which no program can set back.
TEST_F(Venster, EverySaveOverAnotherProgramsWriteAsksFirst) {
  ProgramOptions->NFProtection = false;
  const std::string bestand = (dir_ / "net.wnf").string();
  const auto inPlaats = [&] {
    // Same size, other bytes, the moment of the content as it was: as a copy that keeps times.
    struct stat voor {};
    ASSERT_EQ(::stat(bestand.c_str(), &voor), 0);
    std::string inhoud = BestandInhoud(bestand);
    inhoud[inhoud.size() - 3] = inhoud[inhoud.size() - 3] == 'x' ? 'y' : 'x';
    const int fd = ::open(bestand.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, inhoud.data(), inhoud.size(), 0), static_cast<ssize_t>(inhoud.size()));
    const struct timespec tijden[2] = {voor.st_atim, voor.st_mtim};
    ASSERT_EQ(::futimens(fd, tijden), 0);
    ::close(fd);
  };
  const auto anderVenster = [&] {
    TNetwerkVenster ander;
    ASSERT_TRUE(ander.MOpenNetwerk(bestand, 0));
    ander.Netwerk()->Commentaar.Add("werk van het andere venster");
    ander.Modified = true;
    ander.MBewaarNetwerk();
    ASSERT_TRUE(ander.NetwerkBewaard);
  };
  struct TGeval {
    const char* Wat;
    std::function<void()> Schrijf;
    bool OpslaanAls;
  };
  const TGeval gevallen[] = {
      {"rewritten in place, its moment set back", inPlaats, false},
      {"saved by another window, then Opslaan als onto it", anderVenster, true},
  };
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.Wat);
    fs::remove(bestand);
    fs::copy_file(Voorbeeld("lv-example.wnf"), bestand);
    v = std::make_unique<TNetwerkVenster>();
    ASSERT_TRUE(v->MOpenNetwerk(bestand, 0));
    g.Schrijf();
    const std::string ander = BestandInhoud(bestand);
    v->Netwerk()->Commentaar.Add("werk van dit venster");
    v->Modified = true;
    ui.Asked.clear();
    if (g.OpslaanAls) ui.AnswerSaveFileFilter(true, bestand, 1);
    ui.AnswerMessage(mrNo);
    if (g.OpslaanAls) v->MBewaarAlsNetwerk();
    else v->MBewaarNetwerk();
    EXPECT_FALSE(v->NetwerkBewaard);
    ASSERT_FALSE(ui.Asked.empty());
    EXPECT_EQ(ui.Asked.back().Text.rfind("Het bestand " + bestand + " is gewijzigd sinds het werd geopend. Overschrijven?", 0),
              0u)
        << ui.Asked.back().Text;
    EXPECT_EQ(BestandInhoud(bestand), ander);
  }
}

// A network named from the current folder, as on the command line, is known by its full name:
// its macros take its folder for theirs.
TEST_F(Venster, ANetworkOpenedByARelativeNameKnowsItsFolder) {
  fs::copy_file(Voorbeeld("lv-example.wnf"), dir_ / "net.wnf");
  const fs::path was = fs::current_path();
  fs::current_path(dir_);
  const bool geopend = v->MOpenNetwerk("./net.wnf", 0);
  fs::current_path(was);
  ASSERT_TRUE(geopend);
  EXPECT_EQ(v->Netwerk()->FileNaam, (dir_ / "net.wnf").string());
  const TMacroRun run(*v->Netwerk(), nullptr, ProgramOptions->Calc, false, {});
  EXPECT_EQ(run.Folder, dir_.string());
}

// A backup folder all may write where another user made this user's folder "wexa-<uid>"
// first: the copies go to a folder of the user's own there, the start says so, why first, and a
// run that dies leaves its copy where the next one offers it, whatever becomes of "wexa-<uid>".
TEST_F(Venster, CrashCopiesAnotherUserBlocksGoElsewhereAndAreOfferedFromThere) {
  const fs::path map = dir_ / "backup";
  const std::string bestand = MetBackupMap(dir_, map, 01777);
  const fs::path bezet = map / ("wexa-" + std::to_string(::geteuid()));
  fs::create_directories(bezet);
  ::chmod(bezet.c_str(), 0777);
  if (::chown(bezet.c_str(), 4242, 4242) != 0) GTEST_SKIP() << "another user needs a test run as root";
  const std::string gezegd = BackupFolderTakenNote();
  const fs::path kopie = KopieVanGestorvenRun(bestand, "werk van de gestorven run", dir_);
  ASSERT_TRUE(fs::exists(kopie));
  EXPECT_NE(kopie.parent_path(), bezet);
  EXPECT_EQ(kopie.parent_path().parent_path(), map);
  // Why first: the status bar cuts a long line at its end.
  EXPECT_EQ(gezegd, "De map " + bezet.filename().string() + " is van een andere gebruiker; de reservekopieën gaan naar " +
                        kopie.parent_path().string());
  EXPECT_TRUE(fs::is_empty(bezet));
  // Offered while the other user's folder stands, after he removed it, and once a later run of
  // the user made its own folder under that name.
  for (const char* daarna : {"another user's folder", "none", "the user's own folder"}) {
    SCOPED_TRACE(daarna);
    if (std::string_view(daarna) == "none") fs::remove(bezet);
    if (std::string_view(daarna) == "the user's own folder") {
      fs::create_directories(bezet);
      ::chmod(bezet.c_str(), 0700);
    }
    v = std::make_unique<TNetwerkVenster>();
    ui.Asked.clear();
    ui.AnswerMessage(mrYes);
    ASSERT_TRUE(v->MOpenNetwerk(bestand, 1));
    ASSERT_FALSE(ui.Asked.empty());
    EXPECT_NE(ui.Asked[0].Text.find(kopie.string()), std::string::npos) << ui.Asked[0].Text;
    EXPECT_NE(v->Netwerk()->Commentaar.IndexOf("werk van de gestorven run"), -1);
  }
  SessionBackupFiles.Clear();
  ProgramOptions->Dir_Backup.clear();
}

// The copy the offer judged is the one read: another user who renames the user's folder away in
// a backup folder all may write without the sticky bit, and puts a folder of his own with his
// copy under that name while the question is asked, gets nothing of his read.
TEST_F(Venster, TheCrashCopyReadIsTheOneTheOfferJudged) {
  const fs::path map = dir_ / "backup";
  const std::string bestand = MetBackupMap(dir_, map, 0777);
  const fs::path kopie = KopieVanGestorvenRun(bestand, "werk van de gestorven run", dir_);
  ASSERT_TRUE(fs::exists(kopie));
  std::string aanval = BestandInhoud(kopie);
  aanval.replace(aanval.find("werk van de gestorven run"), 25, "werk van de aanvaller.....");
  struct TVraagMetRuil : TScriptedUserInterface {
    std::function<void()> BijVraag;
    TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                            int32_t helpContext) override {
      if (BijVraag) std::exchange(BijVraag, nullptr)();
      return TScriptedUserInterface::MessageDlg(text, type, buttons, helpContext);
    }
  } vragen;
  vragen.Strict = false;
  bool geruild = false;
  vragen.BijVraag = [&] {
    const fs::path eigen = kopie.parent_path();
    fs::rename(eigen, map / "weg");
    fs::create_directories(eigen);
    std::ofstream(kopie) << aanval;
    geruild = ::chown(eigen.c_str(), 4242, 4242) == 0 && ::chown(kopie.c_str(), 4242, 4242) == 0;
  };
  vragen.AnswerMessage(mrYes);
  TUserInterfaceScope scope2{vragen};
  ASSERT_TRUE(v->MOpenNetwerk(bestand, 1));
  if (!geruild) GTEST_SKIP() << "another user needs a test run as root";
  EXPECT_NE(v->Netwerk()->Commentaar.IndexOf("werk van de gestorven run"), -1);
  EXPECT_EQ(v->Netwerk()->Commentaar.IndexOf("werk van de aanvaller....."), -1);
  SessionBackupFiles.Clear();
  ProgramOptions->Dir_Backup.clear();
}

// A backup folder all may write (as the temporary folder): this user's copies go into a folder
// of this user's own there. A copy another user put under this user's names is never offered;
// when several runs died, each copy they left is offered by name and time.
TEST_F(Venster, OnlyTheUsersOwnCrashCopiesAreOfferedAndEachOfThem) {
  const fs::path map = dir_ / "backup";
  const std::string bestand = MetBackupMap(dir_, map, 01777);
  // Two runs that die, each after its copy of its own unsaved work.
  std::vector<std::string> kopieen;
  for (const char* werk : {"werk van run 1", "werk van run 2"}) kopieen.push_back(KopieVanGestorvenRun(bestand, werk, dir_));
  const fs::path eigen = map / ("wexa-" + std::to_string(::geteuid()));
  for (const std::string& k : kopieen) EXPECT_EQ(fs::path(k).parent_path(), eigen);
  ASSERT_NE(kopieen[0], kopieen[1]);
  fs::last_write_time(kopieen[0], fs::file_time_type::clock::now() - std::chrono::minutes(10));
  fs::last_write_time(kopieen[1], fs::file_time_type::clock::now() - std::chrono::minutes(5));
  // Another user's copies under this user's names: in the shared folder itself, and the third
  // name in the user's own folder (where only a user with every right could put it).
  const fs::path buiten = map / fs::path(kopieen[0]).filename();
  const fs::path derde = eigen / fs::path(kopieen[1]).filename().string().replace(
                                     fs::path(kopieen[1]).filename().string().find("-2.~wnf"), 7, "-3.~wnf");
  for (const fs::path& p : {buiten, derde}) {
    std::string aanval = BestandInhoud(kopieen[0]);
    aanval.replace(aanval.find("werk van run 1"), 14, "werk aanvaller");
    std::ofstream(p) << aanval;
    if (::chown(p.c_str(), test::AndereGebruiker, test::AndereGebruiker) != 0) GTEST_SKIP() << "needs root";
  }
  ui.AnswerMessage(mrYes);
  ui.AnswerPick(true, {1});
  ASSERT_TRUE(v->MOpenNetwerk(bestand, 1));
  ASSERT_GE(ui.Asked.size(), 2u);
  const std::string& vraag = ui.Asked[0].Text;
  EXPECT_NE(vraag.find("Er zijn 2 reservekopieën van net.wnf die nieuwer zijn dan het bestand zelf:"), std::string::npos) << vraag;
  // The newest first, each with its time.
  const size_t tweede = vraag.find(": " + kopieen[1] + "\r\n"), eerste = vraag.find(": " + kopieen[0] + "\r\n");
  EXPECT_NE(tweede, std::string::npos) << vraag;
  EXPECT_NE(eerste, std::string::npos) << vraag;
  EXPECT_LT(tweede, eerste);
  EXPECT_EQ(vraag.find(buiten.string()), std::string::npos);
  EXPECT_EQ(vraag.find(derde.string()), std::string::npos);
  EXPECT_EQ(ui.Asked[1].Kind, TScriptedUserInterface::TAskKind::Pick);
  EXPECT_EQ(ui.Asked[1].Items.size(), 2u);
  EXPECT_NE(v->Netwerk()->Commentaar.IndexOf("werk van run 1"), -1);
  EXPECT_EQ(v->Netwerk()->Commentaar.IndexOf("werk aanvaller"), -1);
  SessionBackupFiles.Clear();
  ProgramOptions->Dir_Backup.clear();
}

// What a run left that died before its first copy was written - the empty copy name and the
// hidden temporary file of its write - goes with this run's first copy, as a save's leftovers
// go; a copy that cannot be written says why first and leaves no empty name behind.
TEST_F(Venster, AnEmptyCopyNameIsALeftoverAndAFailedCopySaysWhyFirst) {
  const fs::path map = dir_ / "backup";
  fs::create_directories(map);
  ProgramOptions->Dir_Backup = map.string();
  ProgramOptions->NFProtection = false;
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  const std::string naam = v->BackupFileName();
  const fs::path tijdelijk = map / ("." + fs::path(naam).filename().string() + ".Ab12Cd");
  std::ofstream(naam).flush();
  std::ofstream(tijdelijk) << "W7.15\r\nNETWORK\r\nhalf";
  for (const fs::path& p : {fs::path(naam), tijdelijk})
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(2));
  {
    // While a program still writes that copy (it holds its temporary file), the name is its.
    const int schrijver = ::open(tijdelijk.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(schrijver, LOCK_EX), 0);
    TNetwerkVenster w;
    ASSERT_TRUE(w.MOpenNetwerk(v->Netwerk()->FileNaam, 0));
    w.NetworkChanged(5);
    w.BackupTimerTimer();
    EXPECT_FALSE(w.BackupModified);
    EXPECT_NE(w.BackupFileName(), naam);
    EXPECT_EQ(fs::file_size(naam), 0u);
    EXPECT_TRUE(fs::exists(tijdelijk));
    ::close(schrijver);
    fs::remove(w.BackupFileName());
    SessionBackupFiles.Clear();
  }
  // A disk that takes no more than a kilobyte a file, as a full one would refuse the copy.
  v->NetworkChanged(5);
  struct rlimit oud {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oud), 0);
  const struct rlimit klein {1024, oud.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
  v->BackupTimerTimer();
  ::setrlimit(RLIMIT_FSIZE, &oud);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_TRUE(v->BackupModified);
  ASSERT_FALSE(ui.Statuses.empty());
  EXPECT_EQ(ui.Statuses.back(), "Reservekopie mislukt (File too large): " + naam);
  EXPECT_TRUE(fs::is_empty(map));
  v->BackupTimerTimer();
  EXPECT_FALSE(v->BackupModified);
  EXPECT_EQ(v->BackupFileName(), naam);
  EXPECT_GT(fs::file_size(naam), 0u);
  std::vector<fs::path> daar;
  for (const auto& e : fs::directory_iterator(map)) daar.push_back(e.path());
  EXPECT_EQ(daar, std::vector<fs::path>{fs::path(naam)});
  SessionBackupFiles.Clear();
  ProgramOptions->Dir_Backup.clear();
}

// ---- Printing and PDF ----

TEST_F(Venster, PdfPagesShowEverySheetInEditModeThenEachKindOfResults) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  const std::vector<TSheet*> bladen = v->Tabs();
  ASSERT_GE(bladen.size(), 2u);
  // The first sheet deleted: it prints on no page, and no page is empty for it.
  v->Netwerk()->SheetLijst.front()->Deleted = true;
  std::vector<TAfdrukPagina> p = v->PdfPaginas();
  ASSERT_EQ(p.size(), bladen.size() - 1);
  EXPECT_EQ(p[0].Sheet, bladen[1]);
  EXPECT_EQ(p[0].Resultaat, bGeen);
  v->Netwerk()->SheetLijst.front()->Deleted = false;
  ui.Strict = false;
  v->MLF9Berekening(true);
  p = v->PdfPaginas();
  ASSERT_EQ(p.size(), 2 * bladen.size());
  EXPECT_EQ(p[bladen.size()].Resultaat, b9LF);
  // Pages 2..2 of the print dialog: the second sheet alone, in the mode shown; 0, 0 the active one.
  EXPECT_EQ(v->PrintPaginas(2, 2, false), (std::vector<TAfdrukPagina>{{bladen[1], b9LF, false}}));
  EXPECT_EQ(v->PrintPaginas(0, 0, true), (std::vector<TAfdrukPagina>{{v->ActiveSheet, b9LF, true}}));
  // Each page is painted in its own mode; the window ends in the last mode shown.
  v->Blad = StandaardBladDiensten();
  TRecordingCanvas c;
  v->TekenPagina(c, p[0], 3508, 2480, 300, true);
  EXPECT_EQ(v->NetwerkMode, nmEdit);
  EXPECT_FALSE(c.Calls.empty());
  v->TekenPagina(c, p.back(), 3508, 2480, 300, true);
  EXPECT_EQ(v->NetwerkMode, nmResult);
  EXPECT_EQ(v->ActiveResultaat, b9LF);
  // The command: a chosen file, the pages written through the host; Cancel writes nothing.
  std::vector<TAfdrukPagina> geschreven;
  std::string naar;
  v->Omgeving.SchrijfPdf = [&](const std::string& f, const std::vector<TAfdrukPagina>& pp, std::string&) {
    naar = f;
    geschreven = pp;
    for (const TAfdrukPagina& pagina : pp) v->TekenPagina(c, pagina, 3508, 2480, 300, true);
    return true;
  };
  ui.Strict = true;
  ui.AnswerSaveFile(false, "");
  v->MPDFNetwerk();
  EXPECT_TRUE(geschreven.empty());
  // The pages end in result mode; the window shows again the edit mode it showed.
  v->TekenPagina(c, p[0], 3508, 2480, 300, true);
  ASSERT_EQ(v->NetwerkMode, nmEdit);
  ui.AnswerSaveFile(true, (dir_ / "net.pdf").string());
  v->MPDFNetwerk();
  EXPECT_EQ(naar, (dir_ / "net.pdf").string());
  EXPECT_EQ(geschreven, p);
  EXPECT_EQ(v->NetwerkMode, nmEdit);
  EXPECT_EQ(ui.Pending(), 0u);
  // A write that fails says so.
  v->Omgeving.SchrijfPdf = [](const std::string&, const std::vector<TAfdrukPagina>&, std::string& m) {
    m = "schijf vol";
    return false;
  };
  ui.AnswerSaveFile(true, (dir_ / "net.pdf").string());
  ui.AnswerMessage(mrCancel);
  v->MPDFNetwerk();
  EXPECT_NE(ui.Asked.back().Text.find("schijf vol"), std::string::npos);
}

// ---- The load flow ----

TEST_F(Venster, LoadFlowShowsItsResultsAndRepeats) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  ui.Strict = false;  // the engine's own warnings, whatever they are
  v->MLF9Berekening(true);
  EXPECT_EQ(v->NetwerkMode, nmResult);
  EXPECT_EQ(v->ActiveResultaat, b9LF);
  EXPECT_FALSE(v->Modified);
  EXPECT_TRUE(Staat()["SnelleBerekeningAction"].Enabled);
  int runs = 0;
  v->Rekenen.LF9 = [&](TNetwerk& n, const TSheet* s, const TLF9Control& c, const TCalculationOptions& o,
                       TStringList* e, TStringList* w) {
    ++runs;
    return BerekenLF9(n, s, c, o, e, w);
  };
  v->MLastBerekening();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(v->ActiveResultaat, b9LF);
}

TEST_F(Venster, LoadFlowMessageRules) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  for (int n : {30, 31}) {
    SCOPED_TRACE(n);
    tekstvenster.clear();
    v->Rekenen.LF9 = [n](TNetwerk&, const TSheet*, const TLF9Control&, const TCalculationOptions&, TStringList*,
                         TStringList* w) {
      for (int i = 0; i < n; ++i) w->Add("waarschuwing " + std::to_string(i));
      return true;
    };
    const size_t gevraagd = ui.Asked.size();
    if (n == 30) ui.AnswerMessage(mrOk);
    v->MLF9Berekening(true);
    if (n == 30) {
      ASSERT_EQ(ui.Asked.size(), gevraagd + 1);
      EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtWarning);
      EXPECT_TRUE(tekstvenster.empty());
    } else {
      EXPECT_EQ(ui.Asked.size(), gevraagd);
      EXPECT_EQ(tekstvenster, std::vector<std::string>{"Waarschuwingen:31"});
    }
  }
  // A failing engine leaves edit mode without results and shows its errors.
  v->Rekenen.LF9 = [](TNetwerk&, const TSheet*, const TLF9Control&, const TCalculationOptions&, TStringList* e,
                      TStringList*) {
    e->Add("Geen voeding gevonden.");
    return false;
  };
  ui.AnswerMessage(mrCancel);
  v->MLF9Berekening(true);
  EXPECT_EQ(v->NetwerkMode, nmEdit);
  EXPECT_EQ(v->ActiveResultaat, bGeen);
  EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtError);
  EXPECT_EQ(ui.Asked.back().Text.rfind("Geen voeding gevonden.", 0), 0u);
  EXPECT_EQ(v->ActiveBerekening, b9LF);  // the repeat repeats a failed run too
}

// Which object the short-circuit, touch-voltage and stiffness runs take, whether they ask to
// calculate the selection only, and whether their dialog shows.
TEST_F(Venster, SingleObjectRulesOfTheShortCircuitTouchVoltageAndStiffnessRuns) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  TNetwerk& n = *v->Netwerk();
  const TSheet* blad = v->ActiveSheet;
  auto opBlad = [&](const TKardonObject* o) {
    for (const TKardonObjectPresentatie* p : o->Presentaties)
      if (IsPresentationVisibleOnSheet(p, blad)) return true;
    return false;
  };
  TKnooppunt *ls = nullptr, *ms = nullptr;
  TTak* kabel = nullptr;
  for (TKnooppunt* k : n.KnoopLijst)
    if (opBlad(k)) (k->Unom < 1 ? ls : ms) = (k->Unom < 1 ? (ls ? ls : k) : (ms ? ms : k));
  for (TTak* t : n.TakLijst)
    if (!kabel && GetBranchKindCode(t) == tkKabel && opBlad(t)) kabel = t;
  ASSERT_TRUE(ls && ms && kabel);
  int dialogen = 0, runs = 0;
  const TKardonObject* enkel = nullptr;
  v->Rekenen.KortsluitDialoog = [&](TKRTControl&, const TNetwerk&, const TKardonObject*) { return ++dialogen, true; };
  v->Rekenen.AanrakingDialoog = [&](TWexaControl&, const TNetwerk&, bool) { return ++dialogen, true; };
  v->Rekenen.SpanningsvastheidDialoog = [&](TSVControl&, const TNetwerk&) { return ++dialogen, true; };
  v->Rekenen.Kortsluiting = [&](TNetwerk&, const TSheet*, const TKRTControl& c, const TCalculationOptions&,
                                TStringList*, TStringList*) { return ++runs, enkel = c.SingleNodeKardonObject, true; };
  v->Rekenen.Aanraking = [&](TNetwerk&, const TSheet*, const TWexaControl& c, const TCalculationOptions&,
                             TStringList*, TStringList*) { return ++runs, enkel = c.SingleNodeKardonObject, true; };
  v->Rekenen.Spanningsvastheid = [&](TNetwerk&, const TSheet*, const TSVControl& c, const TCalculationOptions&,
                                     TStringList*, TStringList*) { return ++runs, enkel = c.SingleNodeKardonObject, true; };
  struct TGeval {
    const char* Naam;
    TBerekening Soort;
    std::vector<TKardonObject*> Selectie;
    bool Vraag;                  // "only the selected objects?" asked (answered Yes)
    const TKardonObject* Enkel;  // the single object the run gets
    int Dialoog;                 // dialogs shown
  };
  const TGeval gevallen[] = {
      {"kortsluiting knoop", bKRT, {ls}, false, ls, 1},
      {"kortsluiting knoop en kabel", bKRT, {ls, kabel}, true, nullptr, 1},
      {"kortsluiting niets", bKRT, {}, false, nullptr, 1},
      {"aanraking knoop zonder dialoog", bWexa, {ls}, false, ls, 0},
      {"aanraking kabel telt niet zonder resolutie", bWexa, {kabel}, false, nullptr, 1},
      {"spanningsvastheid ls-knoop", bSV, {ls}, false, ls, 1},
      {"spanningsvastheid ms-knoop vraagt", bSV, {ms}, true, nullptr, 1},
  };
  ui.Strict = true;
  ProgramOptions->Calc.AV_KabelResolutie = 0;
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.Naam);
    for (TKnooppunt* k : n.KnoopLijst) k->Selected = false;
    for (TTak* t : n.TakLijst) t->Selected = false;
    for (TKardonObject* o : g.Selectie) o->Selected = true;
    dialogen = runs = 0;
    if (g.Soort == bWexa && !HasPEConductor(n)) ui.AnswerMessage(mrOk);
    if (g.Vraag) ui.AnswerMessage(mrYes);
    if (g.Soort == bKRT) v->MKortsluitBerekening(false);
    if (g.Soort == bWexa) v->MWexaBerekening(false);
    if (g.Soort == bSV) v->MSpanningsVastheidBerekening(false);
    EXPECT_EQ(ui.Pending(), 0u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(dialogen, g.Dialoog);
    EXPECT_EQ(enkel, g.Enkel);
    EXPECT_EQ(v->ActiveResultaat, g.Soort);
    EXPECT_EQ(v->NetwerkMode, nmResult);
    const uint8_t welke = g.Soort == bKRT ? KRTControlDefaults.Welke
                          : g.Soort == bWexa ? WexaControlDefaults.Welke
                                             : SVControlDefaults.Welke;
    EXPECT_EQ(welke, g.Vraag ? 2 : 0);
  }
  // The repeat repeats the kind last run, without its dialog.
  for (TKnooppunt* k : n.KnoopLijst) k->Selected = false;
  dialogen = runs = 0;
  v->MLastBerekening();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(dialogen, 0);
  EXPECT_EQ(Staat()["SnelleBerekeningAction"].Caption, Staat()["BerekenenSpanningsvastheidAction"].Caption);
  // A cancelled dialog runs nothing and leaves the results shown.
  v->Rekenen.KortsluitDialoog = [](TKRTControl&, const TNetwerk&, const TKardonObject*) { return false; };
  runs = 0;
  v->MKortsluitBerekening(false);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(v->ActiveResultaat, bSV);
}

// A source without short-circuit power is said before the short circuit runs: Cancel runs
// nothing, OK runs it.
TEST_F(Venster, ASourceWithoutShortCircuitPowerIsSaidBeforeTheShortCircuitRuns) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  for (TKnooppunt* k : v->Netwerk()->KnoopLijst)
    for (TElement* e : k->ElementLijst)
      if (GetElementKindCode(e) == ekNetvoeding) static_cast<TNetvoeding*>(e)->Sk2nom = 0;
  int runs = 0;
  v->Rekenen.KortsluitDialoog = [](TKRTControl&, const TNetwerk&, const TKardonObject*) { return true; };
  v->Rekenen.Kortsluiting = [&](TNetwerk&, const TSheet*, const TKRTControl&, const TCalculationOptions&,
                                TStringList*, TStringList*) { return ++runs, true; };
  ui.Strict = true;
  ui.AnswerMessage(mrCancel);
  v->MKortsluitBerekening(false);
  EXPECT_EQ(runs, 0);
  ASSERT_FALSE(ui.Asked.empty());
  EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtWarning);
  EXPECT_NE(ui.Asked.back().Text.find(": Het kortsluitvermogen van de netvoeding is nul."), std::string::npos);
  ui.AnswerMessage(mrOk);
  v->MKortsluitBerekening(false);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ui.Pending(), 0u);
}

TEST_F(Venster, ANewNodeWithANodeSelectedLandsClearOfIt) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  v->Blad = StandaardBladDiensten();  // the hit test a click selects with
  Klik(300, 100);
  v->MNieuwKnooppunt(true);
  TKnooppunt* a = v->Netwerk()->KnoopLijst.back();
  // A click on the new node selects it and sets the point the next node would go to.
  a->Selected = false;
  Klik(300, 100);
  ASSERT_TRUE(a->Selected);
  v->MNieuwKnooppunt(true);
  TKnooppunt* b = v->Netwerk()->KnoopLijst.back();
  ASSERT_NE(a, b);
  const auto* pa = static_cast<TKnooppuntPresentatie*>(a->Presentaties.at(0));
  const auto* pb = static_cast<TKnooppuntPresentatie*>(b->Presentaties.at(0));
  TRect ra, rb;
  GetNodeSymbolRect(*pa, ra);
  GetNodeSymbolRect(*pb, rb);
  // Apart, not touching: a rail symbol has no width.
  EXPECT_TRUE(rb.Left > ra.Right || ra.Left > rb.Right || rb.Top > ra.Bottom || ra.Top > rb.Bottom);
  // Straight out from it, where nothing is drawn: beyond the room the two symbols and a cable
  // between them take (six grid steps) and not much further; on the grid.
  const int32_t dx = std::abs(pb->X - pa->X), dy = std::abs(pb->Y - pa->Y);
  EXPECT_TRUE(dx == 0 || dy == 0) << dx << " " << dy;
  EXPECT_GE(dx + dy, 120);
  EXPECT_LE(dx + dy, 660);
  EXPECT_EQ(pb->X % 20, 0);
  EXPECT_EQ(pb->Y % 20, 0);
}

TEST_F(Venster, NothingTouchesTheNetworkWhileARunLasts) {
  ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  int binnen = 0;
  v->Rekenen.LF9 = [&](TNetwerk&, const TSheet*, const TLF9Control&, const TCalculationOptions&, TStringList*,
                       TStringList*) {
    // Whatever a pending message would do while the engine runs is refused.
    const int32_t knopen = Knopen();
    v->MNieuwKnooppunt(true);
    v->MLF9Berekening(true);
    v->BackupTimerTimer();
    EXPECT_EQ(Knopen(), knopen);
    ++binnen;
    return true;
  };
  v->MLF9Berekening(true);
  EXPECT_EQ(binnen, 1);
  EXPECT_FALSE(v->Rekent());
}

}  // namespace
}  // namespace netwerkvenster_test
}  // namespace wexa
