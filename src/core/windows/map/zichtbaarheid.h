// The one visibility predicate of the map's scene: whether a network object is active and
// placed inside the map, and, for the frontmost network only, passes the view switches
// "Alleen selectie" and "Actieve tabblad" and the nominal-voltage filter.
#pragma once

#include <array>

#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/scenerecords.h"

namespace wexa {

struct TKardonObject;
class TKaartNetwerkVenster;

struct TZichtFilter {
  const TKaartBeeld* Beeld = nullptr;
  const TKaartNetwerkVenster* OnTopNetwerkform = nullptr;
  bool SelectionOnly = false;   // SelectionOnlyActn checked
  bool ActiveTabsheet = false;  // ActiveTabsheetActn checked
  bool FilterUnom = false;      // FilterUnomActn enabled and checked
  const std::array<TUnomFilterItem, 51>* UnomFilter = nullptr;
};

bool IsObjectShown(const TKardonObject* object, const TKaartNetwerkVenster* venster, const TZichtFilter& filter);
bool PassesUnomFilter(const TKardonObject* object, const TZichtFilter& filter);

}  // namespace wexa
