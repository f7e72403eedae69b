/*
 * Decides what the map background window shows and does its arithmetic, without drawing anything.
 * KaartenInLijst drops null entries, which VoorgeselecteerdeKaart relies on when it dereferences
 * the maps and counts the nodes that IsNodeShownOnMap lets through. KaartKanTekenen must hold
 * before MapCoordinateToPixel is called, since that divides by the differences it checks.
 * KleinsteKaartSchaal supplies the lower limit that VolgendeKaartSchaal takes.
 */
#include "core/windows/main/kaartachtergrond.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "platform/envfile.h"
#include "platform/utf8.h"

namespace wexa {

bool IsNodeShownOnMap(const TKnooppunt* node, const TSheet* sheet, int32_t weergave) {
  if (!node) return false;
  switch (weergave) {
    case 1: return node->Selected && TestNodePredicateNoSheet(node, 7);
    // Only this mode needs the sheet; without one it shows nothing.
    case 2: return node->Selected && sheet && TestNodePredicate(node, sheet, 8);
    default: return !IsNodeDeleted(node) && !IsNodeVariantDeleted(node);
  }
}

bool IsBranchShownOnMap(const TTak* branch, const TSheet* sheet, int32_t weergave) {
  if (!branch) return false;
  switch (weergave) {
    case 1: return branch->Selected && TestBranchPredicateNoSheet(branch, 7);
    case 2: return branch->Selected && sheet && TestBranchPredicate(branch, sheet, 8);
    default: return !IsBranchDeleted(branch) && !IsBranchVariantDeleted(branch);
  }
}

std::vector<const TKaart*> KaartenInLijst(const std::vector<TKaart*>& kaarten) {
  std::vector<const TKaart*> v;
  for (const TKaart* k : kaarten)
    if (k && AsciiUpperCase(k->FileNaam).ends_with(".BMP") && FileExists(PathFromUtf8(k->FileNaam))) v.push_back(k);
  return v;
}

int32_t VoorgeselecteerdeKaart(const std::vector<const TKaart*>& kaarten, const TNetwerk* netwerk,
                               const TSheet* sheet, int32_t weergave) {
  if (!netwerk) return -1;
  int32_t beste = -1;
  int64_t besteAantal = 0;
  double besteOppervlak = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < kaarten.size(); ++i) {
    const TKaart& k = *kaarten[i];
    // The corners may be stored in either order, so they are sorted before the test.
    const double x0 = std::min(k.X1, k.X2), x1 = std::max(k.X1, k.X2);
    const double y0 = std::min(k.Y1, k.Y2), y1 = std::max(k.Y1, k.Y2);
    int64_t aantal = 0;
    // A GX or GY of 0 means the node has no position, so it does not count for a map that covers
    // the origin.
    for (const TKnooppunt* n : netwerk->KnoopLijst)
      if (n->GX != 0 && n->GY != 0 && IsNodeShownOnMap(n, sheet, weergave) && n->GX >= x0 && n->GX <= x1 &&
          n->GY >= y0 && n->GY <= y1)
        ++aantal;
    const double oppervlak = std::abs(k.X1 - k.X2) * std::abs(k.Y1 - k.Y2);
    // Counts 5, 8 and 8 with areas 2, 9 and 4 select the third map. On a full tie the earlier one
    // stays, and a map without nodes is not chosen.
    if (aantal > 0 && (aantal > besteAantal || (aantal == besteAantal && oppervlak < besteOppervlak))) {
      beste = static_cast<int32_t>(i);
      besteAantal = aantal;
      besteOppervlak = oppervlak;
    }
  }
  return beste;
}

bool KaartKanTekenen(const TKaart& k) { return k.X2 != k.X1 && k.Y2 != k.Y1; }

TKaartPixel MapCoordinateToPixel(const TKaart& k, int32_t w, int32_t h, double x, double y) {
  // The limit keeps a far-off coordinate from overflowing int32_t. With X1 10, X2 50 and w 200, x
  // 30 gives 0.5 and so pixel 100; swapped corners simply mirror the result.
  const double fx = std::clamp((x - k.X1) / (k.X2 - k.X1), -100.0, 100.0);
  const double fy = std::clamp((y - k.Y1) / (k.Y2 - k.Y1), -100.0, 100.0);
  return {static_cast<int32_t>(std::nearbyint(w * fx)), static_cast<int32_t>(std::nearbyint(h * fy))};
}

double KleinsteKaartSchaal(int32_t beeldW, int32_t beeldH, int32_t vakW, int32_t vakH) {
  if (beeldW <= 0 || beeldH <= 0) return 1;
  // A picture of 1000 by 500 in a view of 504 by 304 gives the least of 1, 0.5 and 0.6, so 0.5.
  return std::min({1.0, double(vakW - 4) / beeldW, double(vakH - 4) / beeldH});
}

double VolgendeKaartSchaal(double z, int32_t wielAfstand, double kleinste) {
  // A wheel distance of 120 multiplies by 1.12, taking scale 2 to 2.24. The clamp needs kleinste
  // to be at most 10.
  return std::clamp(z * (1 + wielAfstand / 1000.0), kleinste, 10.0);
}

}  // namespace wexa
