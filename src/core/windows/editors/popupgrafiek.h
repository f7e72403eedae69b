// What the small chart beside a list of a property dialog shows for the chosen entry: a load
// pattern over time, a load growth over 30 years, the power curve of a small wind turbine, the
// spectrum of a harmonics type, or the time-current characteristic of a fuse type or a
// current-protection type. Pure data for the chart window, which only draws it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/kardonobject.h"
#include "core/windows/network/patroongrafiek.h"

namespace wexa {

struct TGedeeldeGrafiekAs {
  std::string Titel;
  std::string Formaat;     // the value format of the labels, as "#0.00"
  bool Logaritmisch = false;
  bool AutoMin = true, AutoMax = true;
  double Min = 0, Max = 0;  // when not automatic
  double Stap = 0;          // 0: automatic
};

struct TGedeeldeGrafiekSerie {
  bool Staven = false;      // bars, else a line with small square points
  TColor Kleur = 0;
  TColor PuntKleur = 0;     // of the point markers
  int32_t Dikte = 1;
  std::vector<TGrafiekPunt> Punten;
};

struct TPopupGrafiek {
  bool TijdStroom = false;  // the time-current chart, else the line chart
  std::string Titel;
  TGedeeldeGrafiekAs X, Y;
  std::vector<TGedeeldeGrafiekSerie> Series;
};

TPopupGrafiek PatroonGrafiek(const TPatroon& patroon);
TPopupGrafiek GroeiGrafiek(const TGroei& groei);
TPopupGrafiek WindmolenGrafiek(int32_t curveIndex);
TPopupGrafiek HarmonischenGrafiek(const THarmonischenType& type);
TPopupGrafiek SmeltveiligheidGrafiek(const TSmeltveiligheidType& type);
TPopupGrafiek StroombeveiligingGrafiek(const TStroomType& type);

// "5 bladen à 1,8 m", "3 bladen à 1,8 m", "5 bladen à 1,2 m", "3 bladen à 1,2 m" for 0 to 3
// (translated); empty for another index.
std::string GetSmallWindTurbineCurveName(int32_t index);
// The smallest power of ten not below x, the largest not above it (x > 0; 0 for 0).
double RoundUpToPowerOfTen(double x);
double RoundDownToPowerOfTen(double x);

}  // namespace wexa
