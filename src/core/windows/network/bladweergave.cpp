// The sheet view of the network window: each sheet keeps its own zoom and centre, the tabs
// show the sheets that are not deleted, and the active sheet is drawn through the drawing
// engine with the view box of the window.
#include <algorithm>
#include <cmath>

#include "core/drawing/tekenblad.h"
#include "core/drawing/tekstwerker.h"
#include "core/editing/selecteren.h"
#include "core/model/aanmaken.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/tellen.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/canvas.h"
#include "platform/checked.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {
int32_t BladRond(double x) { return RoundHalfEven<int32_t>(x); }

constexpr double ZoomMin = 0.001;
constexpr double ZoomMax = 4;

// The centre and zoom that show the rectangle in a drawing of w x h pixels, with a margin.
void RichtOpRechthoek(TNetwerkSheet& v, int32_t w, int32_t h, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  v.M = {static_cast<int32_t>((int64_t(x1) + x2) / 2), static_cast<int32_t>((int64_t(y1) + y2) / 2)};
  v.Z = static_cast<float>(0.9 * std::min(w / (std::fabs(double(x2) - x1) + 1), h / (std::fabs(double(y2) - y1) + 1)));
}
}  // namespace

void TNetwerkVenster::SetDrawingSize(int32_t width, int32_t height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  // A sheet fitted when it was first shown is fitted again while nobody has moved its view:
  // a window opens before it has its real size.
  if (passend_ && passend_ == ActiveSheet && passend_->NetwerkSheet.Z == passendZ_ &&
      passend_->NetwerkSheet.M == passendM_)
    PasBladIn();
}

void TNetwerkVenster::PasBladIn() {
  MZoomFull();
  passend_ = ActiveSheet;
  if (passend_) {
    passendZ_ = passend_->NetwerkSheet.Z;
    passendM_ = passend_->NetwerkSheet.M;
  }
}

TPoint TNetwerkVenster::SheetOffset() const {
  if (!ActiveSheet || !(ActiveSheet->NetwerkSheet.Z > 0)) return {};
  const TNetwerkSheet& v = ActiveSheet->NetwerkSheet;
  const double z = v.Z;
  return {BladRond((width_ - v.M.X * z * 2) / 2), BladRond((height_ - v.M.Y * z * 2) / 2)};
}

// From the centre and zoom in force, not from the last paint: a scroll or zoom followed by a
// mouse event before the next paint must still map the pointer right.
TPoint TNetwerkVenster::WorldPoint(int32_t x, int32_t y) const {
  if (!ActiveSheet || !(ActiveSheet->NetwerkSheet.Z > 0)) return {};
  const double z = ActiveSheet->NetwerkSheet.Z;
  const TPoint o = SheetOffset();
  return {BladRond((x - o.X) / z), BladRond((y - o.Y) / z)};
}

void TNetwerkVenster::DrawNetwork() {
  if (Omgeving.Herteken) Omgeving.Herteken();
}

void TNetwerkVenster::DrawNetwork(TCanvas& canvas) {
  if (!ActiveSheet || !(ActiveSheet->NetwerkSheet.Z > 0)) {
    canvas.SetBrushColor(0x00FFFFFF);
    canvas.SetBrushStyle(TBrushStyle::bsSolid);
    canvas.FillRect({0, 0, width_, height_});
    Status(PanelZoom, {});
    TekstenWeg(0);
    return;
  }
  TNetwerkSheet& v = ActiveSheet->NetwerkSheet;
  const double z = v.Z;
  const TPoint o = SheetOffset();
  v.OffsetX = o.X;
  v.OffsetY = o.Y;
  const int32_t hw = BladRond(width_ / 2.0 / z), hh = BladRond(height_ / 2.0 / z);
  v.ShownViewPort = {CheckedSub(v.M.X, hw), CheckedSub(v.M.Y, hh), CheckedAdd(v.M.X, hw), CheckedAdd(v.M.Y, hh)};
  const int32_t rand = BladRond(10 / z);
  TSheetDrawing d;
  d.Network = netwerk_;
  d.Sheet = ActiveSheet;
  d.ViewBox = {CheckedSub(v.ShownViewPort.Left, rand), CheckedSub(v.ShownViewPort.Top, rand),
               CheckedAdd(v.ShownViewPort.Right, rand), CheckedAdd(v.ShownViewPort.Bottom, rand)};
  d.Mode = 0;
  d.Zoom = z;
  d.OffsetX = v.OffsetX;
  d.OffsetY = v.OffsetY;
  d.ResultMode = NetwerkMode == nmResult;
  d.View = WexaView;
  // While objects are dragged the screen shows the blocks of what moved carried along, and the
  // search waits for the sheet the drag leaves.
  if (Teksten()) teksten_->WhileDragging(Paintmode == pmSleep || Paintmode == pmSize);
  std::shared_ptr<const TSheetTextLayout> teksten;
  bool klaar = false;
  d.Texts = &teksten;
  d.TextsFinished = &klaar;
  DrawSheet(canvas, d);
  if (teksten_ && teksten_->CannotSearch() && !tekstenGemeld_) {
    tekstenGemeld_ = true;
    UI().ShowStatus(Vertaal("De teksten kunnen niet worden geschikt: ze staan op hun opgeslagen plaatsen"));
  }
  // Of the texts as finally laid out, how many stand away from their objects; another sheet's
  // count goes as soon as this sheet is shown, before its own layout is finished.
  if (klaar && teksten) {
    TekstenWeg(teksten->BlocksAway());
    tekstenWegBlad_ = ActiveSheet;
  } else if (tekstenWegBlad_ != ActiveSheet) {
    TekstenWeg(0);
  }
  Status(PanelZoom, ZoomPercentageText(z));
}

void TNetwerkVenster::TekstenWeg(int32_t weg) {
  // Said for as long as they stand away, beneath what else the status bar says meanwhile (the
  // selection, a wait for the layout, a message), and taken back when none is left.
  if (weg == tekstenWeg_) return;
  tekstenWeg_ = weg;
  if (Omgeving.BlijvendeMelding) Omgeving.BlijvendeMelding(TextsAwayText(weg));
}

TTextLayouts* TNetwerkVenster::Teksten() {
  if (Omgeving.TekstenKlaar && !teksten_ && netwerk_)
    teksten_ = std::make_unique<TTextLayouts>(*netwerk_, Omgeving.TekstenKlaar,
                                              [this](bool wacht) { TekstenWachten(wacht); });
  return teksten_.get();
}

void TNetwerkVenster::TekstenWachten(bool wacht) {
  if (wacht) {
    UI().BeginBusy();
    UI().ShowStatus(Vertaal("De teksten worden geschikt..."));
    // The thread waits now, painting nothing: the text is painted first.
    if (Omgeving.StatusNu) Omgeving.StatusNu();
  } else {
    UI().ShowStatus({});
    UI().EndBusy();
  }
}

void TNetwerkVenster::TekstenGereed() {
  // Nothing moves the view under the mouse while the user drags or draws a rectangle: the fit
  // waits for the layout that comes after.
  if (Paintmode != pmGeen) return;
  const TWachtendePassing w = wachtendePassing_;
  wachtendePassing_ = {};
  if (!w.Blad || w.Blad != ActiveSheet || ActiveSheet->NetwerkSheet.Z != w.Z || !(ActiveSheet->NetwerkSheet.M == w.M))
    return;
  // The fit of the sheet when it was first shown stays the one a resize makes again.
  if (!w.Selectie && passend_ == ActiveSheet && passendZ_ == w.Z && passendM_ == w.M) PasBladIn();
  else Pas(w.Selectie);
}

void TNetwerkVenster::ZoomChanged() {
  if (!ActiveSheet) return;
  float& z = ActiveSheet->NetwerkSheet.Z;
  z = static_cast<float>(std::clamp(double(z), ZoomMin, ZoomMax));
  if (!OpeningNetwork) DrawNetwork();
  Ververs();  // zoom in and out follow the limits
}

void TNetwerkVenster::ZoomBy(double factor) {
  if (!ActiveSheet) return;
  ActiveSheet->NetwerkSheet.Z = static_cast<float>(ActiveSheet->NetwerkSheet.Z * factor);
  ZoomChanged();
}

void TNetwerkVenster::ZoomAboutPoint(int32_t x, int32_t y, double factor) {
  if (!ActiveSheet) return;
  TNetwerkSheet& v = ActiveSheet->NetwerkSheet;
  if (!(v.Z > 0)) return;
  factor = std::clamp(factor, ZoomMin / v.Z, ZoomMax / v.Z);
  v.M.X = CheckedAdd(x, BladRond((v.M.X - double(x)) / factor));
  v.M.Y = CheckedAdd(y, BladRond((v.M.Y - double(y)) / factor));
  v.Z = static_cast<float>(v.Z * factor);
  ZoomChanged();
}

void TNetwerkVenster::ZoomToRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!ActiveSheet) return;
  RichtOpRechthoek(ActiveSheet->NetwerkSheet, width_, height_, x1, y1, x2, y2);
  ZoomChanged();
}

void TNetwerkVenster::ZoomToExtent(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cx, int32_t cy) {
  if (!ActiveSheet) return;
  TNetwerkSheet& v = ActiveSheet->NetwerkSheet;
  RichtOpRechthoek(v, width_, height_, x1, y1, x2, y2);
  // Tested before ZoomChanged clamps the zoom: a sheet too wide for the smallest zoom is
  // centred on its nodes rather than on its extent.
  if (v.Z < ZoomMin && cx != 0 && cy != 0) v.M = {cx, cy};
  ZoomChanged();
}

void TNetwerkVenster::SetViewport(int32_t mx, int32_t my, double zoom) {
  if (!ActiveSheet) return;
  ActiveSheet->NetwerkSheet.M = {mx, my};
  ActiveSheet->NetwerkSheet.Z = static_cast<float>(zoom);
  ZoomChanged();
}

void TNetwerkVenster::DefaultViewport() { SetViewport(15000, 15000, 0.5); }

void TNetwerkVenster::ScrollHorizontal(int32_t pixels) { ScrollBy(pixels, 0); }
void TNetwerkVenster::ScrollVertical(int32_t pixels) { ScrollBy(0, pixels); }

void TNetwerkVenster::ScrollBy(int32_t dx, int32_t dy) {
  if (!ActiveSheet) return;
  TNetwerkSheet& v = ActiveSheet->NetwerkSheet;
  if (!(v.Z > 0)) return;
  v.M.X = CheckedAdd(v.M.X, BladRond(dx / double(v.Z)));
  v.M.Y = CheckedAdd(v.M.Y, BladRond(dy / double(v.Z)));
  DrawNetwork();
}

void TNetwerkVenster::MZoomIn() { ZoomBy(std::sqrt(2.0)); }
void TNetwerkVenster::MZoomOut() { ZoomBy(1 / std::sqrt(2.0)); }

void TNetwerkVenster::MZoomCorner(int32_t c) {
  if (!ActiveSheet) return;
  const TRect r = ActiveSheet->NetwerkSheet.ShownViewPort;
  const int32_t mx = (r.Right - r.Left) / 2 + r.Left, my = (r.Bottom - r.Top) / 2 + r.Top;
  switch (c) {
    case 1: ZoomToRect(r.Left, r.Top, mx, my); break;
    case 2: ZoomToRect(mx, r.Top, r.Right, my); break;
    case 3: ZoomToRect(r.Left, my, mx, r.Bottom); break;
    case 4: ZoomToRect(mx, my, r.Right, r.Bottom); break;
    default: break;
  }
}

bool TNetwerkVenster::Pas(bool selectie) {
  wachtendePassing_ = {};
  if (!ActiveSheet || !Blad.GetSheetDrawingExtent) return false;
  // The extent of what the screen shows now: the window never waits for the search of the texts.
  Teksten();
  const bool resultaat = NetwerkMode == nmResult;
  TPoint c{};
  TRect e{};
  if (!Blad.GetSheetDrawingExtent(*netwerk_, ActiveSheet, resultaat, c, e, selectie, TTextsOf::Shown)) return false;
  ZoomToExtent(e.Left, e.Top, e.Right, e.Bottom, c.X, c.Y);
  bool klaar = true;
  if (teksten_) (void)teksten_->Shown(ActiveSheet, resultaat, &klaar);
  if (!klaar) wachtendePassing_ = {ActiveSheet, ActiveSheet->NetwerkSheet.Z, ActiveSheet->NetwerkSheet.M, selectie};
  return true;
}

void TNetwerkVenster::MZoomFull() {
  if (!ActiveSheet) return;
  if (!Pas(false)) DefaultViewport();
}

void TNetwerkVenster::MZoomGeselecteerd() { (void)Pas(true); }

void TNetwerkVenster::MZoomVolgendGeselecteerd() {
  if (!ActiveSheet || !Blad.GetObjectExtentOnSheet) return;
  std::vector<TKardonObject*> lijst;
  CollectObjectsByPredicate(*netwerk_, ActiveSheet, 8, true, true, AllElementKinds, AllBranchKinds, true,
                            AllSecondaryKinds, true, true, true, lijst);
  if (lijst.empty()) return;
  ++LastZoomedObjectIndex;
  if (LastZoomedObjectIndex >= static_cast<int32_t>(lijst.size())) LastZoomedObjectIndex = 0;
  // The object with its texts where the screen shows them: no command waits for the layout.
  TRect e{};
  if (Blad.GetObjectExtentOnSheet(*netwerk_, lijst.at(static_cast<size_t>(LastZoomedObjectIndex)), ActiveSheet,
                                  NetwerkMode == nmResult, e, TTextsOf::Shown))
    ZoomToRect(e.Left, e.Top, e.Right, e.Bottom);
}

void TNetwerkVenster::MZoomSheet(int32_t index) {
  tabIndex_ = index;
  ActiveSheet = tabs_.at(static_cast<size_t>(index));
  MZoomGeselecteerd();
  DrawNetwork();
  ShowSelectedLengths();
  UpdateRoutaraWindow(false);
  Ververs();
}

void TNetwerkVenster::MZoomGeselecteerdVolgendeBlad() {
  const int32_t n = static_cast<int32_t>(tabs_.size());
  if (n == 0) return;
  for (int32_t k = 1; k <= n; ++k) {
    const int32_t i = ((tabIndex_ < 0 ? -1 : tabIndex_) + k) % n;
    if (AnySelectedOnSheet(*netwerk_, tabs_.at(static_cast<size_t>(i)))) {
      MZoomSheet(i);
      return;
    }
  }
}

void TNetwerkVenster::MZoomWindow() {
  if (Paintmode != pmGeen) return;
  Status(PanelMuis, Vertaal("Zoom rechthoek met muis") + "...");
  Paintmode = pmWachtOpRectZoom;
}

// ---- Tabs ----

void TNetwerkVenster::FillSheetTabs() {
  tabs_.clear();
  for (TSheet* s : netwerk_->SheetLijst)
    if (!s->Deleted) tabs_.push_back(s);
  tabIndex_ = tabs_.empty() ? -1 : 0;
}

void TNetwerkVenster::RefreshSheetTabs() {
  TSheet* was = tabIndex_ >= 0 && tabIndex_ < static_cast<int32_t>(tabs_.size())
                    ? tabs_[static_cast<size_t>(tabIndex_)]
                    : nullptr;
  FillSheetTabs();
  if (was) {
    auto it = std::find(tabs_.begin(), tabs_.end(), was);
    if (it != tabs_.end()) tabIndex_ = static_cast<int32_t>(it - tabs_.begin());
  }
}

void TNetwerkVenster::AddNewSheet() {
  TSheet* s = CreateSheet(netwerk_);
  s->Kleur = 0x00FFFFFF;
  s->Naam = Utf8Left(Vertaal("Blad") + " " + std::to_string(netwerk_->SheetLijst.size() + 1), 25);
  netwerk_->SheetLijst.push_back(s);
}

void TNetwerkVenster::SelectTab(int32_t index) {
  if (index < -1 || index >= static_cast<int32_t>(tabs_.size())) return;
  tabIndex_ = index;
  TabControlChange();
}

void TNetwerkVenster::TabControlChange() {
  ActiveSheet = tabIndex_ >= 0 && tabIndex_ < static_cast<int32_t>(tabs_.size())
                    ? tabs_[static_cast<size_t>(tabIndex_)]
                    : nullptr;
  if (ActiveSheet && ActiveSheet->NetwerkSheet.Z == 0) PasBladIn();
  else DrawNetwork();
  ShowSelectedLengths();
  UpdateRoutaraWindow(false);
  Ververs();
}

void TNetwerkVenster::ShowSheet(TSheet* sheet) {
  auto it = std::find(tabs_.begin(), tabs_.end(), sheet);
  if (it != tabs_.end()) SelectTab(static_cast<int32_t>(it - tabs_.begin()));
}

void TNetwerkVenster::ShowSheetByName(const std::string& name) {
  for (size_t i = 0; i < tabs_.size(); ++i)
    if (tabs_[i]->Naam == name) {
      SelectTab(static_cast<int32_t>(i));
      return;
    }
}

void TNetwerkVenster::MoveSheetTab(int32_t direction) {
  const int32_t j = tabIndex_ + direction;
  if (tabIndex_ < 0 || (direction != 1 && direction != -1) || j < 0 || j >= static_cast<int32_t>(tabs_.size())) return;
  auto& lijst = netwerk_->SheetLijst;
  auto a = std::find(lijst.begin(), lijst.end(), tabs_[static_cast<size_t>(tabIndex_)]);
  auto b = std::find(lijst.begin(), lijst.end(), tabs_[static_cast<size_t>(j)]);
  if (a != lijst.end() && b != lijst.end()) std::iter_swap(a, b);
  std::swap(tabs_[static_cast<size_t>(tabIndex_)], tabs_[static_cast<size_t>(j)]);
  tabIndex_ = j;
}

std::vector<TSheet*> TNetwerkVenster::RelatedSheets() const {
  std::vector<TSheet*> r;
  if (!ActiveSheet) return r;
  std::vector<TKardonObject*> lijst;
  CollectObjectsByPredicate(*netwerk_, ActiveSheet, 8, false, true, AllElementKinds, AllBranchKinds, true,
                            AllSecondaryKinds, true, true, true, lijst);
  for (const TKardonObject* o : lijst) {
    if (o->Presentaties.size() < 2) continue;
    for (const TKardonObjectPresentatie* p : o->Presentaties)
      if (p->Visible && p->Sheet && std::find(r.begin(), r.end(), p->Sheet) == r.end()) r.push_back(p->Sheet);
  }
  std::erase(r, ActiveSheet);
  if (r.size() > 20) r.resize(20);
  return r;
}

}  // namespace wexa
