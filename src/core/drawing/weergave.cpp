/*
 * Turns the header's field list into a table of member pointers, so that copying and look-up by
 * name loop over that table instead of spelling out the fields. A view made here owns a working
 * copy, and CreateDisplayView and FreeDisplayView make and free the two as a pair, for the
 * standard views as well as for the shared list UserViews. Searches by name try the low-voltage
 * view before that list. The earth test at the end is separate: it only reads the network.
 */
#include "core/drawing/weergave.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "core/model/elementen.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/vertaal.h"

namespace wexa {

std::vector<TView*> UserViews;

const std::vector<TViewField>& ViewFields() {
// The three macros are passed in the order switch, reserve, number, as WEXA_VIEW_FIELDS expects.
// The stringised name is the member's exact spelling, so renaming a member also changes the name
// FindViewField answers to.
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
    // Pointers into the static table stay valid because that vector is const and is never resized.
    // Sorting pointers leaves ViewFields itself in declaration order.
    std::vector<const TViewField*> sorted;
    for (const TViewField& f : ViewFields()) sorted.push_back(&f);
    std::sort(sorted.begin(), sorted.end(), [](const TViewField* a, const TViewField* b) { return a->Naam < b->Naam; });
    return sorted;
  }();
  const auto it = std::lower_bound(byName.begin(), byName.end(), naam,
                                   [](const TViewField* f, std::string_view n) { return f->Naam < n; });
  // The search gives the first name not less than the one asked for, so equality must still be
  // tested: "EditTak" lands on EditTakBijzonderheden and gives null.
  return it != byName.end() && (*it)->Naam == naam ? *it : nullptr;
}

TView* CreateDisplayView() {
  // The unique_ptr frees the outer view if allocating the working copy throws; release then hands
  // the finished pair to the caller.
  auto view = std::make_unique<TView>();
  view->EditView = new TView();
  return view.release();
}

void FreeDisplayView(TView* view) {
  if (view == nullptr) return;
  // The destructor of TView is defaulted and leaves EditView alone, so a plain delete of the view
  // would leak its working copy.
  delete view->EditView;
  delete view;
}

// Works in both directions between a view and its working copy, since neither ownership nor the
// edit flags move along. GelezenNaam is not copied either, so the destination keeps the key it
// already had.
void CopyView(const TView& source, TView& destination) {
  if (&source == &destination) return;
  destination.ReadOnly = source.ReadOnly;
  destination.ViewFileNaam = source.ViewFileNaam;
  destination.Naam = source.Naam;
  for (const TViewField& f : ViewFields()) {
    if (f.Reserve) continue;
    // A field has either Switch or Number set, so a null Switch means that Number can be followed.
    if (f.Switch != nullptr) {
      destination.*f.Switch = source.*f.Switch;
    } else {
      destination.*f.Number = source.*f.Number;
    }
  }
}

// The index counts live views, not positions in the vector: with A, a deleted B and C, index 1
// gives C. Marking a view as deleted therefore shifts the indexes after it.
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

// Views marked Deleted are freed here too, and every pointer obtained earlier from the list or a
// look-up dangles afterwards.
void FreeUserViews() {
  for (TView* view : UserViews) FreeDisplayView(view);
  UserViews.clear();
}

namespace {

TView* MakeStandardView(std::string_view dutchName, std::initializer_list<bool TView::*> switches) {
  TView* view = CreateDisplayView();
  view->Naam = Vertaal(dutchName);
  // Only the view itself gets the switches; its working copy keeps all defaults until something is
  // copied into it.
  for (bool TView::*s : switches) view->*s = true;
  return view;
}

// Owns the standard views for the whole run.
struct TStandardViewsHolder {
  TStandardViews Views;
  TStandardViewsHolder() {
    Views.Transport = MakeStandardView(
        "Transport",
        {&TView::EditKnooppuntNaam, &TView::ResultKnooppuntNaam, &TView::LFResultKnooppuntUmod,
         &TView::LFResultKnooppuntdU, &TView::LFResultKnooppuntVoorStartNa, &TView::IECResultKnooppuntIk2,
         &TView::FAResultKnooppuntUabc, &TView::FAResultKnooppuntIkabc, &TView::BResultKnooppuntF,
         &TView::BResultKnooppuntD, &TView::BResultKnooppuntPmj, &TView::BResultKnooppuntP, &TView::EditTakNaam,
         &TView::ResultTakNaam, &TView::LFResultTakP, &TView::LFResultTakQ, &TView::LFResultTakVoorStartNa,
         &TView::IECResultTakImax, &TView::IECResultTakIk2, &TView::FAResultTakIabcmax, &TView::FAResultTakIkabc,
         &TView::BResultTakF, &TView::BResultTakD, &TView::BResultTakPmj, &TView::BResultTakP,
         &TView::EditElementNaam, &TView::ResultElementNaam, &TView::LFResultElementP, &TView::LFResultElementQ,
         &TView::LFResultElementVoorStartNa, &TView::IECResultElementI, &TView::FAResultElementIabc,
         &TView::FAResultElementIkabc, &TView::BResultElementF, &TView::BResultElementD,
         &TView::BResultElementPmj, &TView::BResultElementP, &TView::BResultElementNGE});
    // Shows the same node fields as Transport, but for load flow the current of branches and
    // elements instead of P and Q, and of the B results beyond the nodes only BResultElementNGE.
    Views.Distributie = MakeStandardView(
        "Distributie",
        {&TView::EditKnooppuntNaam, &TView::ResultKnooppuntNaam, &TView::LFResultKnooppuntUmod,
         &TView::LFResultKnooppuntdU, &TView::LFResultKnooppuntVoorStartNa, &TView::IECResultKnooppuntIk2,
         &TView::FAResultKnooppuntUabc, &TView::FAResultKnooppuntIkabc, &TView::BResultKnooppuntF,
         &TView::BResultKnooppuntD, &TView::BResultKnooppuntPmj, &TView::BResultKnooppuntP, &TView::EditTakNaam,
         &TView::ResultTakNaam, &TView::LFResultTakImax, &TView::LFResultTakVoorStartNa, &TView::IECResultTakImax,
         &TView::IECResultTakIk2, &TView::FAResultTakIabcmax, &TView::FAResultTakIkabc, &TView::EditElementNaam,
         &TView::ResultElementNaam, &TView::LFResultElementI, &TView::LFResultElementVoorStartNa,
         &TView::IECResultElementI, &TView::FAResultElementIabc, &TView::FAResultElementIkabc,
         &TView::BResultElementNGE});
    // Uses the LS, WEXA, KRT, SV and B result groups and none of LF, IEC or FA; it is also the
    // only standard view with switches for secondary objects.
    Views.Laagspanning = MakeStandardView(
        "Laagspanning",
        {// nodes
         &TView::EditKnooppuntNaam, &TView::ResultKnooppuntNaam, &TView::LSResultKnooppuntUmodVolt,
         &TView::LSResultKnooppuntVmodProcent, &TView::LSResultKnooppuntHulp, &TView::WEXAResultKnooppuntIf,
         &TView::WEXAResultKnooppuntUf, &TView::WEXAResultKnooppuntUa, &TView::WEXAResultKnooppuntIm,
         &TView::WEXAResultKnooppuntT, &TView::KRTResultKnooppuntTk, &TView::KRTResultKnooppuntNetveiligheid,
         &TView::SVResultKnooppuntdU, &TView::SVResultKnooppuntZ, &TView::BResultKnooppuntF,
         &TView::BResultKnooppuntD, &TView::BResultKnooppuntPmj,
         // branches
         &TView::EditTakNaam, &TView::EditTakKabelLengte, &TView::EditTakShortType, &TView::EditTakTrafoTapstand,
         &TView::EditTakKabelBelasting, &TView::ResultTakNaam, &TView::ResultTakKabelLengte,
         &TView::ResultTakKabeldelen, &TView::ResultTakShortType, &TView::ResultTakTrafoTapstand,
         &TView::ResultTakKabelBelasting, &TView::LSResultTakI, &TView::LSResultTakTrafoS,
         &TView::LSResultTakBelastinggraad, &TView::KRTResultTakIItprocent, &TView::KRTResultTakKortsluitvastheid,
         &TView::KRTResultTakTk, &TView::KRTResultTakNetveiligheid, &TView::BResultTakF, &TView::BResultTakD,
         &TView::BResultTakPmj,
         // elements
         &TView::EditElementNaam, &TView::EditElementType, &TView::EditElementRef, &TView::ResultElementNaam,
         &TView::ResultElementType, &TView::LSResultElementI, &TView::LSResultElementU,
         &TView::WEXAResultElementAansluitingVoor, &TView::WEXAResultElementAansluitingAchter,
         &TView::WEXAResultElementAansluitingIf, &TView::WEXAResultElementAansluitingUf,
         &TView::WEXAResultElementAansluitingT, &TView::KRTResultElementIItprocent,
         &TView::KRTResultElementKortsluitvastheid, &TView::KRTResultElementTk,
         &TView::KRTResultElementNetveiligheid, &TView::SVResultElementdU, &TView::SVResultElementZ,
         &TView::BResultElementNGE,
         // secondary objects
         &TView::EditSecundairNaam, &TView::EditSecundairShortType, &TView::ResultSecundairNaam,
         &TView::ResultSecundairShortType});
  }
  ~TStandardViewsHolder() {
    FreeDisplayView(Views.Transport);
    FreeDisplayView(Views.Distributie);
    FreeDisplayView(Views.Laagspanning);
  }
  // A copy would hold the same three pointers and free them a second time.
  TStandardViewsHolder(const TStandardViewsHolder&) = delete;
  TStandardViewsHolder& operator=(const TStandardViewsHolder&) = delete;
};

}  // namespace

// The function-local static is built on the first call, so the names are translated at that moment
// and then stay fixed for the run.
const TStandardViews& StandardViews() {
  static const TStandardViewsHolder holder;
  return holder.Views;
}

TView* FindViewByName(std::string_view name) {
  if (IsBlankText(name)) return nullptr;
  TView* lowVoltage = StandardViews().Laagspanning;
  // Tested before the user list, so a user view with this name cannot be reached by name.
  if (name == lowVoltage->Naam || name == Vertaal(lowVoltage->Naam)) return lowVoltage;
  for (TView* view : UserViews)
    if (view != nullptr && !view->Deleted && view->Naam == name) return view;
  return nullptr;
}

// Stops at the first hit. Each earth flag counts only together with the activity of its own
// object: a house connection is judged by IsElementActive, even when its node is not active.
bool HasRemoteEarthConnection(const TNetwerk& network) {
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    if (node->s_PE_a && IsNodeActive(node)) return true;
    for (const TElement* element : node->ElementLijst) {
      // The kind must be checked before the static_cast, which does no check of its own; s_PEh_a
      // exists on TAansluiting only.
      if (GetElementKindCode(element) != ekAansluiting) continue;
      if (static_cast<const TAansluiting*>(element)->s_PEh_a && IsElementActive(element)) return true;
    }
  }
  for (const TTak* branch : network.TakLijst) {
    bool earthed = false;
    // The flag sits in two separate branch classes, so the kind selects the cast. Other kinds
    // leave earthed false and are passed over.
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
