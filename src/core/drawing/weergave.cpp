#include "core/drawing/weergave.h"

#include <algorithm>
#include <memory>

#include "core/model/elementen.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"

namespace wexa {

std::vector<TView*> UserViews;

const std::vector<TViewField>& ViewFields() {
#define WEXA_VIEW_SWITCH_ENTRY(name) TViewField{#name, &TView::name, nullptr, 1, false},
#define WEXA_VIEW_RESERVE_ENTRY(name) TViewField{#name, &TView::name, nullptr, 1, true},
#define WEXA_VIEW_NUMBER_ENTRY(name, max) TViewField{#name, nullptr, &TView::name, max, false},
  static const std::vector<TViewField> fields = {
      WEXA_VIEW_FIELDS(WEXA_VIEW_SWITCH_ENTRY, WEXA_VIEW_RESERVE_ENTRY, WEXA_VIEW_NUMBER_ENTRY)};
#undef WEXA_VIEW_SWITCH_ENTRY
#undef WEXA_VIEW_RESERVE_ENTRY
#undef WEXA_VIEW_NUMBER_ENTRY
  return fields;
}

const TViewField* FindViewField(std::string_view naam) {
  // Sorted by name once, for the views files that look up every switch of every line.
  static const std::vector<const TViewField*> byName = [] {
    std::vector<const TViewField*> sorted;
    for (const TViewField& f : ViewFields()) sorted.push_back(&f);
    std::sort(sorted.begin(), sorted.end(), [](const TViewField* a, const TViewField* b) { return a->Naam < b->Naam; });
    return sorted;
  }();
  const auto it = std::lower_bound(byName.begin(), byName.end(), naam,
                                   [](const TViewField* f, std::string_view n) { return f->Naam < n; });
  return it != byName.end() && (*it)->Naam == naam ? *it : nullptr;
}

TView* CreateDisplayView() {
  auto view = std::make_unique<TView>();
  view->EditView = new TView();
  return view.release();
}

void FreeDisplayView(TView* view) {
  if (view == nullptr) return;
  delete view->EditView;
  delete view;
}

void CopyView(const TView& source, TView& destination) {
  if (&source == &destination) return;
  destination.ReadOnly = source.ReadOnly;
  destination.ViewFileNaam = source.ViewFileNaam;
  destination.Naam = source.Naam;
  for (const TViewField& f : ViewFields()) {
    if (f.Reserve) continue;
    if (f.Switch != nullptr) {
      destination.*f.Switch = source.*f.Switch;
    } else {
      destination.*f.Number = source.*f.Number;
    }
  }
}

TView* GetUserViewByIndex(int index) {
  if (index < 0) return nullptr;
  int n = 0;
  for (TView* view : UserViews) {
    if (view == nullptr || view->Deleted) continue;
    if (n == index) return view;
    ++n;
  }
  return nullptr;
}

void FreeUserViews() {
  for (TView* view : UserViews) FreeDisplayView(view);
  UserViews.clear();
}

bool HasRemoteEarthConnection(const TNetwerk& network) {
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    if (node->s_PE_a && IsNodeActive(node)) return true;
    for (const TElement* element : node->ElementLijst) {
      if (GetElementKindCode(element) != ekAansluiting) continue;
      if (static_cast<const TAansluiting*>(element)->s_PEh_a && IsElementActive(element)) return true;
    }
  }
  for (const TTak* branch : network.TakLijst) {
    bool earthed = false;
    switch (GetBranchKindCode(branch)) {
      case tkTrafo:
        earthed = static_cast<const TTrafo*>(branch)->s_PE_a;
        break;
      case tkSpecialTrafo:
        earthed = static_cast<const TSpecialTrafo*>(branch)->s_PE_a;
        break;
      default:
        break;
    }
    if (earthed && IsBranchActive(branch)) return true;
  }
  return false;
}

}  // namespace wexa
