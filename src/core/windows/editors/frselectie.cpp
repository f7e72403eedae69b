/*
 * Builds a marked list of the network's selections for one object and later turns the marks back
 * into membership. Setup only reads the selections; SetSelecties changes them, working from the
 * rows that Setup left. The rows hold plain pointers, so the selections must still exist by then.
 */
#include "core/windows/editors/frselectie.h"

#include <algorithm>

#include "core/model/gedeeld.h"
#include "core/model/netwerk.h"
#include "platform/vertaal.h"

namespace wexa {

bool TSelectieFrameLogica::Setup(TKardonObject* object, TNetwerk& netwerk) {
  Regels.clear();
  size_t erin = 0;
  for (TSelectie* s : netwerk.SelectieLijst) {
    if (!s || s->Deleted) continue;
    const bool houdt = object && std::find(s->KardonObjecten.begin(), s->KardonObjecten.end(), object) !=
                                     s->KardonObjecten.end();
    if (houdt) {
      // The count of holders so far is also the insertion point, which keeps list order in both
      // groups: A, B, C, D with B and D holding the object becomes B, D, A, C.
      Regels.insert(Regels.begin() + static_cast<std::ptrdiff_t>(erin), {s, true});
      ++erin;
    } else {
      Regels.push_back({s, false});
    }
  }
  return erin > 0;
}

void TSelectieFrameLogica::SetSelecties(TKardonObject& object) const {
  for (const TRegel& r : Regels) {
    std::vector<TKardonObject*>& leden = r.Selectie->KardonObjecten;
    const auto it = std::find(leden.begin(), leden.end(), &object);
    if (r.Gemarkeerd) {
      // Adding only when absent prevents a duplicate entry if the object was already a member.
      if (it == leden.end()) leden.push_back(&object);
    } else if (it != leden.end()) {
      leden.erase(it);
    }
  }
}

int32_t TSelectieFrameLogica::AantalGemarkeerd() const {
  return static_cast<int32_t>(std::count_if(Regels.begin(), Regels.end(), [](const TRegel& r) { return r.Gemarkeerd; }));
}

std::string TSelectieFrameLogica::AantalTekst() const {
  const int32_t n = AantalGemarkeerd();
  return Vertaal("in") + " " + std::to_string(n) + " " + Vertaal(n == 1 ? "selectie" : "selecties");
}

}  // namespace wexa
