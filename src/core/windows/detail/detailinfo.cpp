/*
 * Keeps the state behind an object detail window: which page is shown, which object is current on
 * it, and what the buttons, clicks and browsing do with it. Setup stores the context, fills the
 * browse lists and chooses a page; later moves refill one list around the new current object and
 * then call PageControlChange, which refreshes the buttons. The node page also has column lists,
 * built by BuildNodeColumns from the current node, and a click there finds only the columns that
 * were built last. Layout metrics depend solely on the window height and the zoom bar, and
 * PaintPagina passes a page to its painter.
 */
#include "core/windows/detail/detailinfo.h"

#include <algorithm>
#include <cmath>

#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/engineering/secundairhulp.h"
#include "platform/checked.h"
#include "platform/vertaal.h"

namespace wexa {

namespace detailinfo_detail {}

// The height is measured against 518, where the offsets are zero. At 600 the difference is 82,
// giving 246 for the bar, 125 for the branch middle and 361 for the elements.
TDetailPaintMetrics ComputePaintMetrics(int32_t windowHeight, int32_t trackBarPosition) {
  TDetailPaintMetrics m;
  const int32_t d = CheckedSub(windowHeight, 518);
  m.NodeColumnPitch = CheckedAdd(trackBarPosition, 120);
  // This cap and the two below are all reached at a difference of 160, so from height 678 on the
  // node page stops growing.
  m.NodeBarY = std::min(CheckedAdd(d / 2, 205), 285);
  m.NodeBranchMidY = std::min(CheckedAdd(d / 4, 105), 145);
  m.NodeElementY = std::min(CheckedAdd(d / 2, 320), 400);
  return m;
}

int32_t ScaleCoord(int32_t value, int32_t origin, double scale) {
  // The scaled value is rounded before the origin is added, so a shape keeps its size wherever the
  // origin lies. Value 5 at scale 0.5 with origin 11 gives 2 + 11 = 13, while rounding the sum
  // 13.5 would give 14.
  const double r = static_cast<double>(origin) + RoundHalfEvenValue(static_cast<double>(value) * scale);
  return RoundHalfEven<int32_t>(r);
}

bool HeeftDetailResultaat(const TKardonObject* object, TBerekening soort) {
  // The order matters: the object is checked before it is read, and the kind is limited to 47
  // before it is looked up in the set.
  return object != nullptr && static_cast<int>(soort) <= 47 && object->Resultaten.Contains(soort);
}

void DetailResultaatKnoppen(TDetailPagina pagina, const TKardonObject* x, TBerekening k, TSubBerekening lfSub,
                            bool& detail, bool& grafiek) {
  // Cleared first, so that the early return and the switchgear page leave both buttons hidden.
  detail = grafiek = false;
  if (!HeeftDetailResultaat(x, k)) return;
  // An ordinary load flow offers details only when the network's sub-result is one of these four
  // kinds.
  const bool lfSubResultaat = lfSub == sbLFn1 || lfSub == sbLFn2 || lfSub == sbLFp || lfSub == sbLFg;
  const bool lf = k == bLF && lfSubResultaat;
  auto in = [k](std::initializer_list<TBerekening> soorten) {
    return std::find(soorten.begin(), soorten.end(), k) != soorten.end();
  };
  switch (pagina) {
    case TDetailPagina::Knooppunt:
      detail = in({bB, bLS, bWexa, bKRT, b9LF, b9H}) || lf;
      grafiek = in({b9LF, b9H});
      break;
    case TDetailPagina::Tak:
      // The branch page may hold a three-winding transformer, which is not a TTak; this test must
      // precede the cast below.
      if (GetObjectKindCode(x) == okDwTrafo) {
        detail = k == bB;
      } else {
        const bool kabel = GetBranchKindCode(static_cast<const TTak*>(x)) == tkKabel;
        detail = in({bB, bLS, bKRT, b9H}) || lf || (k == bWexa && kabel);
        // The cases here must agree with GrafiekButtonClick, or a visible button would open
        // nothing. The short-circuit chart is for cables only, as it is their thermal line.
        grafiek = in({b9LF, b9H}) || (k == bKRT && kabel);
      }
      break;
    case TDetailPagina::Element:
      // For b9LF an element has a chart but no details, unlike a node, which has both.
      detail = in({bB, bLS, bWexa, bKRT, b9H}) || lf;
      grafiek = in({b9LF, b9H});
      break;
    case TDetailPagina::Secundair: break;
  }
}

// The member defaults, height 518 and bar position 0, yield the same metrics as the defaults of
// TDetailPaintMetrics.
TDetailInfo::TDetailInfo() { DetailPaintMetrics = ComputePaintMetrics(hoogte_, trackBar_); }

void TDetailInfo::SetVensterMaat(int32_t windowHeight, int32_t trackBarPosition) {
  hoogte_ = windowHeight;
  trackBar_ = trackBarPosition;
  // The column pitch may change here, so a width obtained earlier from NodePanelWidth no longer
  // fits.
  DetailPaintMetrics = ComputePaintMetrics(hoogte_, trackBar_);
}

// ---- Browse lists ----

void TDetailInfo::FillSelectedKnoopLijst(TKnooppunt* knooppunt) {
  SelectedKnoopLijst.clear();
  if (ThisNetwerk)
    for (TKnooppunt* k : ThisNetwerk->KnoopLijst)
      if (k->Selected && HasNodePresentationVisibleOnSheet(k, ThisSheet)) SelectedKnoopLijst.push_back(k);
  // A given object becomes current even when it is not selected and therefore not in the list;
  // IndexIn then reports -1 and "next" leads to the first item.
  ThisKnooppunt = knooppunt ? knooppunt : SelectedKnoopLijst.empty() ? nullptr : SelectedKnoopLijst.front();
}

void TDetailInfo::FillSelectedTakLijst(TKardonObject* tak) {
  SelectedTakLijst.clear();
  if (ThisNetwerk) {
    // Three-winding transformers come before the branches, and browsing follows that order.
    for (TDwTrafo* d : ThisNetwerk->DwTrafoLijst)
      if (d->Selected && HasThreeWindingTransformerPresentationVisibleOnSheet(d, ThisSheet))
        SelectedTakLijst.push_back(d);
    for (TTak* t : ThisNetwerk->TakLijst)
      if (t->Selected && HasBranchPresentationVisibleOnSheet(t, ThisSheet)) SelectedTakLijst.push_back(t);
  }
  ThisTakKardonObject = tak ? tak : SelectedTakLijst.empty() ? nullptr : SelectedTakLijst.front();
}

void TDetailInfo::FillSelectedElementLijst(TElement* element) {
  SelectedElementLijst.clear();
  // Elements are reached through their nodes, so they are browsed node by node.
  if (ThisNetwerk)
    for (TKnooppunt* k : ThisNetwerk->KnoopLijst)
      for (TElement* e : k->ElementLijst)
        if (e->Selected && HasElementPresentationVisibleOnSheet(e, ThisSheet)) SelectedElementLijst.push_back(e);
  ThisElement = element ? element : SelectedElementLijst.empty() ? nullptr : SelectedElementLijst.front();
}

void TDetailInfo::FillSelectedSecundairLijst(TSecundair* secundair) {
  SelectedSecundairLijst.clear();
  if (ThisNetwerk)
    for (TSecundair* s : ThisNetwerk->SecundairLijst)
      if (s->Selected && HasSecondaryPresentationVisibleOnSheet(s, ThisSheet)) SelectedSecundairLijst.push_back(s);
  ThisSecundair = secundair ? secundair : SelectedSecundairLijst.empty() ? nullptr : SelectedSecundairLijst.front();
}

// ---- Setup, pages and buttons ----

void TDetailInfo::Setup(TNetwerk* aNetwerk, TSheet* aSheet, TKnooppunt* aKnooppunt, TKardonObject* aTakKardonObject,
                        TElement* aElement, TSecundair* aSecundair, TBerekening aBerekening, TWexaView aWexaView,
                        bool EditMode) {
  // The network and sheet must be set before the lists are filled, since the fill methods read
  // both. ToBeEditedKardonObject is left alone here; FormShow clears it.
  ThisNetwerk = aNetwerk;
  ThisSheet = aSheet;
  ThisBerekening = aBerekening;
  ThisWexaView = aWexaView;
  // The columns belong to the previous node; until BuildNodeColumns runs again, a click on the
  // node page hits nothing.
  OtherKnoopLijst.clear();
  TakToOtherKnoopLijst.clear();
  ElementKolommen.clear();
  FillSelectedKnoopLijst(aKnooppunt);
  FillSelectedTakLijst(aTakKardonObject);
  FillSelectedElementLijst(aElement);
  FillSelectedSecundairLijst(aSecundair);
  // An object passed in decides the page, in the order node, branch, element, switchgear.
  // Otherwise the first kind with a selected visible object does, and with nothing at all the node
  // page remains.
  TDetailPagina pagina = TDetailPagina::Knooppunt;
  if (aKnooppunt) pagina = TDetailPagina::Knooppunt;
  else if (aTakKardonObject) pagina = TDetailPagina::Tak;
  else if (aElement) pagina = TDetailPagina::Element;
  else if (aSecundair) pagina = TDetailPagina::Secundair;
  else if (ThisKnooppunt) pagina = TDetailPagina::Knooppunt;
  else if (ThisTakKardonObject) pagina = TDetailPagina::Tak;
  else if (ThisElement) pagina = TDetailPagina::Element;
  else if (ThisSecundair) pagina = TDetailPagina::Secundair;
  // Comes after the lists and the calculation kind are set, because the buttons are derived from
  // them.
  PageControlChange(pagina);
  // The caption reads "Bekijken" only outside edit mode while the options block editing.
  const bool bekijken = !EditMode && ProgramOptions && ProgramOptions->EditVerhindering;
  editCaption_ = Vertaal(bekijken ? "Bekijken" : "Bewerken");
}

TKardonObject* TDetailInfo::HuidigObject(TDetailPagina pagina) const {
  switch (pagina) {
    case TDetailPagina::Knooppunt: return ThisKnooppunt;
    case TDetailPagina::Tak: return ThisTakKardonObject;
    case TDetailPagina::Element: return ThisElement;
    case TDetailPagina::Secundair: return ThisSecundair;
  }
  // Reached only by a value outside the four pages.
  return nullptr;
}

TKardonObject* TDetailInfo::HuidigObject() const { return HuidigObject(pagina_); }

// Also called with the page unchanged, to bring the buttons in line with a new current object.
void TDetailInfo::PageControlChange(TDetailPagina pagina) {
  pagina_ = pagina;
  UpdateButtons();
}

namespace detailinfo_detail {

// Compares as base pointers, so one template serves the lists of every object type. The result is
// -1 for an object that is absent or null.
template <class T>
int32_t IndexIn(const std::vector<T*>& lijst, const TKardonObject* x) {
  for (size_t i = 0; i < lijst.size(); ++i)
    if (static_cast<const TKardonObject*>(lijst[i]) == x) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace detailinfo_detail

void TDetailInfo::UpdateButtons() {
  using namespace detailinfo_detail;
  const TKardonObject* x = HuidigObject();
  int32_t index = -1, aantal = 0;
  switch (pagina_) {
    case TDetailPagina::Knooppunt:
      index = IndexIn(SelectedKnoopLijst, x);
      aantal = static_cast<int32_t>(SelectedKnoopLijst.size());
      break;
    case TDetailPagina::Tak:
      index = IndexIn(SelectedTakLijst, x);
      aantal = static_cast<int32_t>(SelectedTakLijst.size());
      break;
    case TDetailPagina::Element:
      index = IndexIn(SelectedElementLijst, x);
      aantal = static_cast<int32_t>(SelectedElementLijst.size());
      break;
    case TDetailPagina::Secundair:
      index = IndexIn(SelectedSecundairLijst, x);
      aantal = static_cast<int32_t>(SelectedSecundairLijst.size());
      break;
  }
  knoppen_ = {};
  knoppen_.VorigeEnabled = index > 0;
  // With index -1 and three items, -1 < 2 enables "next"; with an empty list, -1 < -1 keeps it
  // disabled. This matches what Buur returns.
  knoppen_.VolgendeEnabled = index < aantal - 1;
  knoppen_.EditEnabled = x != nullptr;
  knoppen_.ZoomZichtbaar = pagina_ == TDetailPagina::Knooppunt;
  // Without a network the sub-kind is sbGeen, which rules out the load-flow details.
  DetailResultaatKnoppen(pagina_, x, ThisBerekening, ThisNetwerk ? ThisNetwerk->LFSubResultaat : sbGeen,
                         knoppen_.DetailZichtbaar, knoppen_.GrafiekZichtbaar);
}

namespace detailinfo_detail {

// The item before (stap -1) or after (stap 1) the current one; nil at either end. An object
// that is not in the list is followed by the list's first item.
template <class T>
T* Buur(const std::vector<T*>& lijst, const TKardonObject* x, int32_t stap) {
  const int32_t i = IndexIn(lijst, x);
  const int32_t n = static_cast<int32_t>(lijst.size());
  // Index 0 and an absent object both have no predecessor, so "previous" never wraps round.
  if (stap < 0) return i > 0 ? lijst[static_cast<size_t>(i - 1)] : nullptr;
  return i < n - 1 ? lijst[static_cast<size_t>(i + 1)] : nullptr;
}

}  // namespace detailinfo_detail

// Shared by both browse buttons. It finds the neighbour first and returns false with nothing
// changed if there is none; otherwise it refills the list with the neighbour as current and
// refreshes the buttons.
static bool Stap(TDetailInfo& d, int32_t stap) {
  using namespace detailinfo_detail;
  switch (d.Pagina()) {
    case TDetailPagina::Knooppunt:
      if (TKnooppunt* k = Buur(d.SelectedKnoopLijst, d.ThisKnooppunt, stap)) {
        d.FillSelectedKnoopLijst(k);
        break;
      }
      return false;
    case TDetailPagina::Tak:
      if (TKardonObject* t = Buur(d.SelectedTakLijst, d.ThisTakKardonObject, stap)) {
        d.FillSelectedTakLijst(t);
        break;
      }
      return false;
    case TDetailPagina::Element:
      if (TElement* e = Buur(d.SelectedElementLijst, d.ThisElement, stap)) {
        d.FillSelectedElementLijst(e);
        break;
      }
      return false;
    case TDetailPagina::Secundair:
      if (TSecundair* s = Buur(d.SelectedSecundairLijst, d.ThisSecundair, stap)) {
        d.FillSelectedSecundairLijst(s);
        break;
      }
      return false;
  }
  d.PageControlChange(d.Pagina());
  return true;
}

bool TDetailInfo::VorigeSpeedButtonClick() { return Stap(*this, -1); }
bool TDetailInfo::VolgendeSpeedButtonClick() { return Stap(*this, 1); }

// Only records the choice, which is null on a page without an object; the caller picks it up
// through GetToBeEditedKardonObject.
void TDetailInfo::EditButtonClick() { ToBeEditedKardonObject = HuidigObject(); }

std::vector<TDetailGrafiekOpdracht> TDetailInfo::GrafiekButtonClick() const {
  std::vector<TDetailGrafiekOpdracht> uit;
  TKardonObject* x = HuidigObject();
  const TBerekening k = ThisBerekening;
  // Past this test x is not null, so its kind can be read below.
  if (!HeeftDetailResultaat(x, k)) return uit;
  using S = TDetailGrafiekSoort;
  switch (pagina_) {
    case TDetailPagina::Knooppunt:
      if (k == b9LF) uit.push_back({S::Vector, x, 0});
      if (k == b9H) uit.push_back({S::Golf, x, 0});
      break;
    case TDetailPagina::Tak:
      // A three-winding transformer gets no chart, and leaving here keeps the cast to TTak valid.
      if (GetObjectKindCode(x) != okTak) break;
      if (k == bKRT && GetBranchKindCode(static_cast<TTak*>(x)) == tkKabel) uit.push_back({S::Thermisch, x, 0});
      if (k == b9LF) {
        // One window for each branch end, since the currents at the two ends are separate results.
        uit.push_back({S::Vector, x, 1});
        uit.push_back({S::Vector, x, 2});
      }
      if (k == b9H) uit.push_back({S::Golf, x, 1});
      break;
    case TDetailPagina::Element:
      if (k == b9LF) uit.push_back({S::Vector, x, 1});
      if (k == b9H) uit.push_back({S::Golf, x, 1});
      break;
    case TDetailPagina::Secundair: break;
  }
  return uit;
}

// ---- Node columns ----

void TDetailInfo::BuildNodeColumns() {
  // The first two lists run in parallel: the same index in both means the same column, so every
  // insertion must be made in both at the same place.
  OtherKnoopLijst.clear();
  TakToOtherKnoopLijst.clear();
  ElementKolommen.clear();
  TKnooppunt* n = ThisKnooppunt;
  if (!n) return;
  // The two member pointers name the windings on the far side, so each active transformer adds one
  // column for each of them.
  auto drie = [this](const std::vector<TDwTrafo*>& lijst, TKnooppunt* TDwTrafo::*a, TKnooppunt* TDwTrafo::*b) {
    for (TDwTrafo* d : lijst)
      if (IsThreeWindingTransformerActive(d)) {
        TakToOtherKnoopLijst.push_back(d);
        TakToOtherKnoopLijst.push_back(d);
        OtherKnoopLijst.push_back(d->*a);
        OtherKnoopLijst.push_back(d->*b);
      }
  };
  drie(n->ThirdDwTrafos, &TDwTrafo::FirstKnoop, &TDwTrafo::SecKnoop);
  drie(n->SecDwTrafos, &TDwTrafo::FirstKnoop, &TDwTrafo::ThirdKnoop);
  drie(n->FirstDwTrafos, &TDwTrafo::SecKnoop, &TDwTrafo::ThirdKnoop);
  // Marks the end of the transformer columns. Branches are never inserted before it, which keeps
  // each transformer's pair of columns together.
  const size_t q = TakToOtherKnoopLijst.size();
  auto tak = [&](TTak* t, TKnooppunt* ver) {
    if (!IsBranchActive(t)) return;
    const auto gevonden = std::find(OtherKnoopLijst.begin(), OtherKnoopLijst.end(), ver);
    size_t p = static_cast<size_t>(gevonden - OtherKnoopLijst.begin());
    // A far-end node not yet present, or first found in a transformer column, gets its branch at
    // the end.
    if (gevonden == OtherKnoopLijst.end() || p < q) {
      TakToOtherKnoopLijst.push_back(t);
      OtherKnoopLijst.push_back(ver);
      return;
    }
    while (p + 1 < OtherKnoopLijst.size() && OtherKnoopLijst[p + 1] == ver) ++p;
    // Goes in just after the run of columns for the same node. Without transformers, branches to
    // A, B and A end up as A, A, B.
    TakToOtherKnoopLijst.insert(TakToOtherKnoopLijst.begin() + static_cast<std::ptrdiff_t>(p + 1), t);
    OtherKnoopLijst.insert(OtherKnoopLijst.begin() + static_cast<std::ptrdiff_t>(p + 1), ver);
  };
  // The node is the second end of these branches, so the far end is FirstKnoop; for the next list
  // it is the reverse.
  for (TTak* t : n->SecTakken) tak(t, t->FirstKnoop);
  for (TTak* t : n->FirstTakken) tak(t, t->SecKnoop);
  for (TElement* e : n->ElementLijst)
    if (IsElementActive(e)) ElementKolommen.push_back(e);
}

int32_t TDetailInfo::NodePanelWidth() {
  // Rebuilding here gives the width and the click test the same columns.
  BuildNodeColumns();
  const TDetailPaintMetrics& m = DetailPaintMetrics;
  // The wider of the two rows counts. At pitch 120, three columns above need 510 and four elements
  // below need 650, so the result is 660; with no columns it is 180.
  const int32_t boven = CheckedAdd(CheckedMul(static_cast<int32_t>(TakToOtherKnoopLijst.size()), m.NodeColumnPitch),
                                   m.NodeBranchX);
  const int32_t onder = CheckedAdd(CheckedMul(static_cast<int32_t>(ElementKolommen.size()), m.NodeColumnPitch),
                                   m.NodeElementX);
  return CheckedAdd(std::max(boven, onder), 10);
}

// ---- Clicks ----

TDetailKlik TDetailInfo::PaintBoxMouseDown(int32_t x, int32_t y) {
  const TDetailPaintMetrics& m = DetailPaintMetrics;
  // A missing node leaves the page and current object as they are. Otherwise the list is filled
  // before the page change, so the buttons see the new node.
  auto naarKnooppunt = [this](TKnooppunt* k) {
    if (!k) return TDetailKlik::Niets;
    FillSelectedKnoopLijst(k);
    PageControlChange(TDetailPagina::Knooppunt);
    return TDetailKlik::Knooppunt;
  };
  auto inKolom = [](int32_t x, int32_t kolomX, int32_t links, int32_t rechts) {
    // Both bounds are exclusive: a column at 150 with margins 20 and 20 accepts x from 131 to 169.
    return kolomX - links < x && x < kolomX + rechts;
  };
  switch (pagina_) {
    case TDetailPagina::Knooppunt: {
      if (!ThisKnooppunt) return TDetailKlik::Niets;
      const int32_t r = m.NodeFarEndY, c = m.NodeColumnPitch;
      // The element zone reaches five margins below the symbols. With the default metrics names
      // take y 6 to 29, branches 31 to 199 and elements 211 to 369; the gaps between them do
      // nothing.
      const int32_t e = 5 * m.Margin + m.NodeElementY;
      if (r - 20 < y && y < r + 5) {
        for (size_t i = 0; i < OtherKnoopLijst.size(); ++i)
          if (inKolom(x, m.NodeBranchX + static_cast<int32_t>(i) * c, 20, 80)) {
            // Makes the far-end node current without rebuilding the columns; those still describe
            // the old node until NodePanelWidth or the node painter runs.
            FillSelectedKnoopLijst(OtherKnoopLijst[i]);
            PageControlChange(TDetailPagina::Knooppunt);
            return TDetailKlik::Knooppunt;
          }
      } else if (r + 5 < y && y < m.NodeBarY - 5) {
        for (size_t i = 0; i < TakToOtherKnoopLijst.size(); ++i)
          if (inKolom(x, m.NodeBranchX + static_cast<int32_t>(i) * c, 20, 20)) {
            FillSelectedTakLijst(TakToOtherKnoopLijst[i]);
            PageControlChange(TDetailPagina::Tak);
            return TDetailKlik::Tak;
          }
      } else if (m.NodeBarY + 5 < y && y < e) {
        for (size_t j = 0; j < ElementKolommen.size(); ++j)
          if (inKolom(x, m.NodeElementX + static_cast<int32_t>(j) * c, 20, 20)) {
            FillSelectedElementLijst(ElementKolommen[j]);
            PageControlChange(TDetailPagina::Element);
            return TDetailKlik::Element;
          }
      }
      return TDetailKlik::Niets;
    }
    case TDetailPagina::Tak: {
      TKardonObject* o = ThisTakKardonObject;
      if (!o) return TDetailKlik::Niets;
      // Exactly one of the two pointers below is set, and the conditions on this flag keep the
      // other from being read.
      const bool drie = GetObjectKindCode(o) == okDwTrafo;
      auto* d = drie ? static_cast<TDwTrafo*>(o) : nullptr;
      auto* t = drie ? nullptr : static_cast<TTak*>(o);
      const bool boven = 5 < y && y < 30, onder = 315 < y && y < 340;
      const bool links = 10 < x && x < 110, rechts = 140 < x && x < 240;
      if (boven && links) return naarKnooppunt(drie ? d->FirstKnoop : t->FirstKnoop);
      // The corners differ by type: a branch has its second end at the lower left, while a
      // three-winding transformer has its second winding at the upper right and its third at the
      // lower right.
      if (onder && links && !drie) return naarKnooppunt(t->SecKnoop);
      if (boven && rechts && drie) return naarKnooppunt(d->SecKnoop);
      if (onder && rechts && drie) return naarKnooppunt(d->ThirdKnoop);
      return TDetailKlik::Niets;
    }
    case TDetailPagina::Element:
      if (ThisElement && 5 < y && y < 30 && 10 < x && x < 110) return naarKnooppunt(ThisElement->Knooppunt);
      return TDetailKlik::Niets;
    case TDetailPagina::Secundair:
      // The node is looked up from the switchgear object; if the lookup gives null, the click does
      // nothing.
      if (ThisSecundair && 5 < y && y < 30 && 10 < x && x < 110) return naarKnooppunt(GetSecondaryNode(ThisSecundair));
      return TDetailKlik::Niets;
  }
  return TDetailKlik::Niets;
}

void TDetailInfo::PaintPagina(TCanvas& Canvas, TDetailPagina pagina, int32_t nodeWidth, double Scale, int32_t XOrigin,
                              int32_t YOrigin, int32_t FontSize, bool InColour, int32_t Mode) {
  // Reset for each page, so that the right edge covers the texts of this painting alone.
  TekstRechts = 0;
  switch (pagina) {
    case TDetailPagina::Knooppunt:
      PaintNodeResults(Canvas, nodeWidth, Scale, XOrigin, YOrigin, FontSize, InColour, Mode);
      break;
    // These painters take the x origin before the scale, whereas the node painter takes the scale
    // first. Swapped arguments would still compile through implicit conversion, so keep the order
    // in mind.
    case TDetailPagina::Tak: PaintBranchResults(Canvas, XOrigin, Scale, YOrigin, FontSize, InColour, Mode); break;
    case TDetailPagina::Element: PaintElementResults(Canvas, XOrigin, Scale, YOrigin, FontSize, InColour, Mode); break;
    case TDetailPagina::Secundair:
      PaintSwitchgearResults(Canvas, XOrigin, Scale, YOrigin, FontSize, InColour, Mode);
      break;
  }
}

}  // namespace wexa
