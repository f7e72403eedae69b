// The map background window's logic: which objects it shows, which of the user's
// georeferenced pictures it offers and preselects, and where a map coordinate lands on the
// picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wexa {

struct TKaart;
struct TKnooppunt;
struct TNetwerk;
struct TSheet;
struct TTak;

// By the option Geo_ObjectenWeergave: 0 every object not deleted (also in the variant), 1 the
// selected ones visible on some sheet, 2 the selected ones visible on the sheet.
bool IsNodeShownOnMap(const TKnooppunt* node, const TSheet* sheet, int32_t weergave);
bool IsBranchShownOnMap(const TTak* branch, const TSheet* sheet, int32_t weergave);

// The maps offered: ".BMP" pictures (any letter case) whose file exists, in list order.
std::vector<const TKaart*> KaartenInLijst(const std::vector<TKaart*>& kaarten);
// The map with the most shown nodes with a position inside it (borders included); of equal
// counts the smaller area. -1 when no map holds a node or there is no network.
int32_t VoorgeselecteerdeKaart(const std::vector<const TKaart*>& kaarten, const TNetwerk* netwerk,
                               const TSheet* sheet, int32_t weergave);

struct TKaartPixel {
  int32_t X = 0, Y = 0;
  friend bool operator==(const TKaartPixel&, const TKaartPixel&) = default;
};
// The pixel of a map coordinate on a picture of w by h, each fraction limited to -100..100;
// rounded halves to even. The corners must differ (callers draw nothing otherwise).
TKaartPixel MapCoordinateToPixel(const TKaart& kaart, int32_t w, int32_t h, double x, double y);
bool KaartKanTekenen(const TKaart& kaart);

// The scale limits of Ctrl and the wheel: the picture fitted into the view (4 pixels less each
// way), at most 1; at most 10.
double KleinsteKaartSchaal(int32_t beeldW, int32_t beeldH, int32_t vakW, int32_t vakH);
double VolgendeKaartSchaal(double z, int32_t wielAfstand, double kleinste);

}  // namespace wexa
