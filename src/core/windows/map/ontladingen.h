// Partial-discharge measurements of one cable laid onto its route: the route of the window's
// private copy of the cable is cut into pieces of equal length by separator points, one per
// measured segment, and every measured day becomes a row of coloured walls on those pieces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/takken.h"
#include "core/windows/map/scenerecords.h"

namespace wexa {

class TKaartVenster;

struct TOntladingsDag {
  int32_t Nr = 0;
  std::string Dag;
  std::vector<float> Ontladingen;  // entry j - 1 for segment j; -1 for a day without data
};

// The discharge film's data: the private cable copy (its geo points owned here), the day rows
// in day order, the segment count, the largest value and the row shown.
struct TOntladingsFilm {
  TOntladingsFilm() = default;
  TOntladingsFilm(const TOntladingsFilm&) = delete;
  TOntladingsFilm& operator=(const TOntladingsFilm&) = delete;
  ~TOntladingsFilm();
  TKabel SelectedOntladingenTak;
  std::vector<TOntladingsDag> OntladingsData;
  int32_t SegmentCount = 0;
  double MaxOntladingenValue = 0;
  int32_t FilmVolgNr = 0;
  bool bRiskLevel = false;
};

// Cuts the branch's route into segmentCount pieces of equal length by inserting separator
// points (only their internal coordinates set), counted from the far end of each series.
void BranchRoutePoints(TTak& tak, int32_t segmentCount);
// The discharge records of every day row along the pieces, then the walls of the row shown.
void BuildDischargeSegments(TKaartVenster& kaart, TOntladingsFilm& film);
// The walls of the row shown, coloured green through light yellow to red on a log scale of
// the largest value; grey for no data, and all grey when the largest value gives no scale.
void FillDischarges(TKaartVenster& kaart, const TOntladingsFilm& film);
void DischargeColour(double v, double maximum, bool risico, uint8_t& r, uint8_t& g, uint8_t& b);
// The walls' draw calls while the discharge film runs.
void OntladingsOproepen(const TKaartVenster& kaart, std::vector<TTekenOproep>& oproepen);

}  // namespace wexa
