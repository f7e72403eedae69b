/*
 * Appends the objects of one network to another, giving them fresh numbers on the way.
 * AddFromNetwork works on a scratch copy; MergeNetworkInto first checks for each numbered list
 * that the target has numbers enough, and only then moves the objects list by list. Both passes
 * run over the table of MergedLists and build a TNumberMap from the numbers the target has at that
 * moment. Pointers change hands rather than objects being copied again, so a moved list of the
 * copy has to be emptied before the copy is cleared and freed.
 */
#include "core/exchange/netwerktoevoegen.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "platform/vertaal.h"

namespace wexa {

// A number at or above Limit is stored too, by growing Used: with Limit 1000, marking 1500 gives
// 1501 entries. It takes nothing from FreeCount, which stops below Limit.
void TNumberMap::Mark(int32_t number) {
  if (number < 0) return;
  const auto at = static_cast<std::size_t>(number);
  if (at >= Used.size()) Used.resize(at + 1, false);
  Used[at] = true;
}

// Each call searches from 1 again, so gaps are filled first: with 1, 2 and 4 taken, three calls
// give 3, 5 and 6.
int32_t TNumberMap::TakeFreeNumber() {
  if (Used.size() < static_cast<std::size_t>(Limit)) Used.resize(static_cast<std::size_t>(Limit), false);
  for (int32_t n = 1; n < Limit; ++n) {
    if (!Used[static_cast<std::size_t>(n)]) {
      Used[static_cast<std::size_t>(n)] = true;
      return n;
    }
  }
  return 0;
}

// Positions beyond the end of Used count as free, since a const method cannot grow the map. An
// unmarked map with Limit 1000 gives 999, as 0 is no usable number.
int32_t TNumberMap::FreeCount() const {
  int32_t free = 0;
  for (int32_t n = 1; n < Limit; ++n) free += static_cast<std::size_t>(n) >= Used.size() || !Used[static_cast<std::size_t>(n)];
  return free;
}

namespace {

// One list of the network as the merge sees it: how far its numbers go, what its numbers
// are called in a message, and how its objects move.
struct TMergedList {
  int32_t Limit;
  const char* Word;
  std::function<std::vector<int32_t>(const TNetwerk&)> Numbers;  // of the objects in the list
  std::function<void(TNetwerk& target, TNetwerk& copy, TNumberMap& map, TUndoList& undo)> Move;
};

void Record(TUndoList& undo, TNetwerk& network, TUndoRef object) {
  if (!undo.empty()) AddObjectToUndoSession(undo, 0, network, object, nullptr);
}

template <class T>
std::vector<int32_t> NumbersOf(const std::vector<T*>& list) {
  std::vector<int32_t> numbers;
  numbers.reserve(list.size());
  for (const T* o : list) numbers.push_back(o->Nr);
  return numbers;
}

// Numbers, appends, selects (drawn objects) and records the objects of one list.
template <class T>
TMergedList Merged(int32_t limit, const char* word, std::vector<T*> TNetwerk::*list, bool drawn) {
  return TMergedList{
      limit, word, [list](const TNetwerk& n) { return NumbersOf(n.*list); },
      [list, drawn](TNetwerk& target, TNetwerk& copy, TNumberMap& map, TUndoList& undo) {
        for (T* o : copy.*list) {
          // The object is numbered, listed and selected before Record sees it, so the undo session
          // meets it in its final place.
          o->Nr = map.TakeFreeNumber();
          (target.*list).push_back(o);
          if constexpr (std::is_base_of_v<TKardonObject, T>) {
            if (drawn) o->Selected = true;
          } else {
            static_cast<void>(drawn);  // only drawn objects have a selection
          }
          Record(undo, target, o);
          if constexpr (std::is_same_v<T, TKnooppunt>) {
            // Elements have no list of their own in MergedLists: they travel inside their node and
            // get no number here, so they must be selected and recorded separately.
            for (TElement* e : o->ElementLijst) {
              e->Selected = true;
              Record(undo, target, e);
            }
          }
        }
        (copy.*list).clear();
      }};
}

// Limit is exclusive: 10000 allows numbers up to 9999. A numbered list missing from this table
// would be neither checked nor moved.
const std::vector<TMergedList>& MergedLists() {
  static const std::vector<TMergedList> lists = {
      Merged(10000, "bladen", &TNetwerk::SheetLijst, false),
      Merged(200000, "knooppunten", &TNetwerk::KnoopLijst, true),
      Merged(200000, "takken", &TNetwerk::TakLijst, true),
      Merged(10000, "driewikkelingstransformatoren", &TNetwerk::DwTrafoLijst, true),
      Merged(100000, "secundaire objecten", &TNetwerk::SecundairLijst, true),
      Merged(10000, "teksten", &TNetwerk::TekstLijst, true),
      Merged(10000, "kaders", &TNetwerk::KaderLijst, true),
      Merged(10000, "legenda's", &TNetwerk::LegendaLijst, true),
      Merged(1000, "belastinggedragingen", &TNetwerk::GedragLijst, false),
      Merged(1000, "belastinggroeien", &TNetwerk::GroeiLijst, false),
      Merged(1000, "belastingpatronen", &TNetwerk::PatroonLijst, false),
      Merged(10000, "railsystemen", &TNetwerk::RailsysteemLijst, false),
  };
  return lists;
}

TNumberMap MapOf(const TMergedList& list, const TNetwerk& target) {
  TNumberMap map;
  map.Limit = list.Limit;
  map.Used.assign(static_cast<std::size_t>(list.Limit), false);
  for (int32_t n : list.Numbers(target)) map.Mark(n);
  return map;
}

}  // namespace

bool MergeNetworkInto(TNetwerk& target, TNetwerk& copy, TUndoList& undoList, std::string& message) {
  // Every list must have its numbers before the first object moves: half an addition would
  // leave objects numbered 0 or no addition to take back.
  for (const TMergedList& list : MergedLists()) {
    const auto needed = list.Numbers(copy).size();
    // Example: a target with 990 different behaviour numbers in use has 9 left of 999, so a copy
    // with 10 behaviours is refused and the message names 999 as the highest.
    if (static_cast<std::size_t>(MapOf(list, target).FreeCount()) < needed) {
      message = Vertaal("Te weinig vrije nummers voor") + " " + Vertaal(list.Word) + ": " +
                std::to_string(needed) + " " + Vertaal("nodig, de hoogste is") + " " +
                std::to_string(list.Limit - 1) + ".";
      return false;
    }
  }
  for (const TMergedList& list : MergedLists()) {
    // The map is built anew because the one of the check is gone. The check guarantees that
    // TakeFreeNumber does not run out during the move.
    TNumberMap map = MapOf(list, target);
    list.Move(target, copy, map, undoList);
  }
  // Selections get no number from a map, so they need no check and stay outside the table.
  for (TSelectie* s : copy.SelectieLijst) {
    target.SelectieLijst.push_back(s);
    Record(undoList, target, s);
  }
  copy.SelectieLijst.clear();
  return true;
}

bool AddFromNetwork(TNetwerk& target, TNetwerk& source, TUndoList& undoList, std::string& message) {
  TNetwerk* copy = CreateNetwork();
  CopyNetwork(source, *copy, true);
  // On success the copy has given up its moved objects; on refusal it still holds them, and they
  // go with it below.
  const bool merged = MergeNetworkInto(target, *copy, undoList, message);
  ClearNetwork(*copy);
  FreeNetwork(copy);
  return merged;
}

}  // namespace wexa
