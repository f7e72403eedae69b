#include "core/model/nummering.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/errors.h"
#include "platform/vertaal.h"

namespace wexa {

// The numbers in use in one network list, kept between calls so that numbering an object
// does not read the whole list every time (building a network object by object would read
// it once per object). The list stays the truth: the index holds its entries as it last
// saw them (object, number, group) and takes in what was appended since. A list that is
// shorter, or whose last entry seen is no longer in its place with its number, is read
// anew; entries removed or inserted anywhere move that last entry. Objects get their
// numbers from these functions before they join their list, or from the file reader while
// it builds the list, and no code renumbers an object in its list other than through them.
namespace nummering_detail {

// The numbers of one group (a branch kind, a secondary kind, or the whole list).
struct TGroup {
  std::map<int64_t, int32_t> Count;  // number (1 and up) -> entries that hold it
  std::map<int64_t, int64_t> Runs;   // first -> last number of each run of numbers in use

  void Add(int64_t n) {
    if (n < 1 || ++Count[n] > 1) return;
    auto next = Runs.upper_bound(n);
    const bool joinsNext = next != Runs.end() && next->first == n + 1;
    if (next != Runs.begin()) {
      auto before = std::prev(next);
      if (before->second == n - 1) {
        before->second = joinsNext ? next->second : n;
        if (joinsNext) Runs.erase(next);
        return;
      }
    }
    const int64_t last = joinsNext ? next->second : n;
    if (joinsNext) Runs.erase(next);
    Runs.emplace(n, last);
  }

  void Remove(int64_t n) {
    if (n < 1) return;
    const auto at = Count.find(n);
    if (at == Count.end() || --at->second > 0) return;
    Count.erase(at);
    auto run = std::prev(Runs.upper_bound(n));
    const int64_t first = run->first;
    const int64_t last = run->second;
    Runs.erase(run);
    if (first < n) Runs.emplace(first, n - 1);
    if (n < last) Runs.emplace(n + 1, last);
  }

  // The lowest number from 1 that no entry holds.
  int64_t LowestFree() const {
    if (Runs.empty() || Runs.begin()->first > 1) return 1;
    return Runs.begin()->second + 1;
  }
};

// One network list.
struct TList {
  std::vector<const void*> Objects;
  std::vector<int64_t> Numbers;
  std::vector<int32_t> Groups;
  std::unordered_map<const void*, std::size_t> Position;
  std::unordered_map<int32_t, TGroup> Groupen;

  void Clear() { *this = TList(); }

  void Take(const void* object, int64_t number, int32_t group) {
    if (object != nullptr) {
      Position.emplace(object, Objects.size());
      Groupen[group].Add(number);
    }
    Objects.push_back(object);
    Numbers.push_back(number);
    Groups.push_back(group);
  }

  // In step with the list: read anew when it is not only longer, then the appended entries.
  template <class T, class GroupOf>
  void Follow(const std::vector<T*>& list, GroupOf groupOf, int64_t (*numberOf)(const T&)) {
    const std::size_t seen = Objects.size();
    if (seen > list.size()) {
      Clear();
    } else if (seen > 0) {
      const T* last = list[seen - 1];
      if (last != Objects[seen - 1] || (last != nullptr && numberOf(*last) != Numbers[seen - 1])) Clear();
    }
    for (std::size_t i = Objects.size(); i < list.size(); ++i) {
      const T* entry = list[i];
      if (entry == nullptr) Take(nullptr, 0, 0);
      else Take(entry, numberOf(*entry), groupOf(*entry));
    }
  }
};

// One index per numbered list of the network.
enum TListSlot : std::size_t {
  lsSheets,
  lsNodes,
  lsBranches,
  lsThreeWinding,
  lsTexts,
  lsBehaviours,
  lsGrowths,
  lsPatterns,
  lsFrames,
  lsLegends,
  lsSecondaries,
  lsRailSystems,
  lsCount
};

}  // namespace nummering_detail

struct TNummeringIndex {
  std::array<nummering_detail::TList, nummering_detail::lsCount> Lists;
};

TNummeringCache& TNummeringCache::operator=(const TNummeringCache&) noexcept {
  Reset();
  return *this;
}

TNummeringCache::~TNummeringCache() { delete index_; }

TNummeringIndex& TNummeringCache::Index() const {
  if (index_ == nullptr) index_ = new TNummeringIndex();
  return *index_;
}

void TNummeringCache::Reset() const {
  delete index_;
  index_ = nullptr;
}

namespace {

using nummering_detail::TListSlot;

template <class T>
int64_t NummeringNr(const T& object) {
  return object.Nr;
}

struct NummeringAll {
  template <class T>
  int32_t operator()(const T&) const {
    return 0;
  }
};

// The lowest number from 1 that no other entry of the list in the object's group holds.
// With C entries at most C numbers are held, so one up to C + 1 is always free unless the
// number type cuts it off (maxNumber); 0 then.
template <class T, class GroupOf = NummeringAll>
void NummeringAssign(const TNetwerk& network, TListSlot slot, const std::vector<T*>& list, T& object,
                     std::string_view message, GroupOf groupOf = {}) {
  nummering_detail::TList& index = network.Nummering.Index().Lists[slot];
  index.Follow(list, groupOf, &NummeringNr<T>);
  const int32_t group = groupOf(object);
  nummering_detail::TGroup& numbers = index.Groupen[group];
  int64_t n = numbers.LowestFree();
  // An object already in its list may keep its own number when nothing else holds it.
  const auto own = index.Position.find(&object);
  if (own != index.Position.end()) {
    const int64_t mine = index.Numbers[own->second];
    const auto held = numbers.Count.find(mine);
    if (mine >= 1 && mine < n && held != numbers.Count.end() && held->second == 1) n = mine;
  }
  if (n > std::numeric_limits<int32_t>::max()) throw EWexaError(Vertaal(message));
  if (own != index.Position.end()) {
    numbers.Remove(index.Numbers[own->second]);
    numbers.Add(n);
    index.Numbers[own->second] = n;
  }
  object.Nr = static_cast<int32_t>(n);
}

// The lowest number from 1 that no other element of the node holds; the node's own list is
// short, and read whole.
int64_t NummeringLowestFreeSubNumber(const std::vector<TElement*>& list, const TElement* self) {
  const int64_t limit = static_cast<int64_t>(list.size()) + 10;
  std::vector<bool> taken(static_cast<std::size_t>(limit) + 1, false);
  for (const TElement* other : list) {
    if (other == nullptr || other == self) continue;
    const int64_t n = other->SubNr;
    if (n >= 1 && n <= limit) taken[static_cast<std::size_t>(n)] = true;
  }
  for (int64_t n = 1; n <= limit && n <= std::numeric_limits<int16_t>::max(); ++n)
    if (!taken[static_cast<std::size_t>(n)]) return n;
  return 0;
}

}  // namespace

void AssignFreeSheetNumber(const TNetwerk& network, TSheet& sheet) {
  NummeringAssign(network, nummering_detail::lsSheets, network.SheetLijst, sheet, "Geen vrij bladnummer meer!");
}

void AssignFreeNodeNumber(const TNetwerk& network, TKnooppunt& node) {
  NummeringAssign(network, nummering_detail::lsNodes, network.KnoopLijst, node, "Geen vrij knooppuntnummer meer!");
}

void AssignFreeBranchNumber(const TNetwerk& network, TTak& branch) {
  NummeringAssign(network, nummering_detail::lsBranches, network.TakLijst, branch, "Geen vrij taknummer meer!",
                  [](const TTak& b) { return static_cast<int32_t>(GetBranchKindCode(&b)); });
}

void AssignFreeThreeWindingTransformerNumber(const TNetwerk& network, TDwTrafo& transformer) {
  NummeringAssign(network, nummering_detail::lsThreeWinding, network.DwTrafoLijst, transformer, "Geen vrij driewikkelingstrafonummer meer!");
}

void AssignFreeElementSubNumber(TElement& element) {
  if (element.Knooppunt == nullptr) {
    element.SubNr = 0;
    return;
  }
  // SubNr is 16-bit: a node with more elements than that can hold has no number left.
  const int64_t n = NummeringLowestFreeSubNumber(element.Knooppunt->ElementLijst, &element);
  if (n == 0) throw EWexaError(Vertaal("Geen vrij elementsubnummer meer!"));
  element.SubNr = static_cast<int16_t>(n);
}

void AssignFreeTextNumber(const TNetwerk& network, TTekst& text) {
  NummeringAssign(network, nummering_detail::lsTexts, network.TekstLijst, text, "Geen vrij tekstnummer meer!");
}

void AssignFreeLoadBehaviourNumber(const TNetwerk& network, TGedrag& behaviour) {
  NummeringAssign(network, nummering_detail::lsBehaviours, network.GedragLijst, behaviour, "Geen vrij gedragnummer meer!");
}

void AssignFreeLoadGrowthNumber(const TNetwerk& network, TGroei& growth) {
  NummeringAssign(network, nummering_detail::lsGrowths, network.GroeiLijst, growth, "Geen vrij groeinummer meer!");
}

void AssignFreeLoadPatternNumber(const TNetwerk& network, TPatroon& pattern) {
  NummeringAssign(network, nummering_detail::lsPatterns, network.PatroonLijst, pattern, "Geen vrij patroonnummer meer!");
}

void AssignFreeFrameNumber(const TNetwerk& network, TKader& frame) {
  NummeringAssign(network, nummering_detail::lsFrames, network.KaderLijst, frame, "Geen vrij kadernummer meer!");
}

void AssignFreeLegendNumber(const TNetwerk& network, TLegenda& legend) {
  NummeringAssign(network, nummering_detail::lsLegends, network.LegendaLijst, legend, "Geen vrij legendanummer meer!");
}

void AssignFreeSecondaryNumber(const TNetwerk& network, TSecundair& secondary) {
  NummeringAssign(network, nummering_detail::lsSecondaries, network.SecundairLijst, secondary, "Geen vrij secundairnummer meer!",
                  [](const TSecundair& s) { return static_cast<int32_t>(GetSecondaryKindCode(&s)); });
}

void AssignFreeRailSystemNumber(const TNetwerk& network, TRailSysteem& railSystem) {
  NummeringAssign(network, nummering_detail::lsRailSystems, network.RailsysteemLijst, railSystem, "Geen vrij railsysteemnummer meer!");
}

}  // namespace wexa
