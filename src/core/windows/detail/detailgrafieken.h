// What the detail window's three chart windows draw, as data: the phasors of a node, branch
// end or element after the per-conductor load flow, the time signals rebuilt from the
// harmonic load flow's spectra, and a cable's thermal limit line on a log-log chart.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/model/complex.h"
#include "core/model/resultaten.h"

namespace wexa {

struct TNetwerk;
struct TKardonObject;
struct TKabel;

using TGrafiekKleur = uint32_t;  // $00BBGGRR

// ---- Phasors ----

struct TVectorPijl {
  std::string Label;  // prefix, rounded magnitude, unit: "UL1N (231 V)"
  TGrafiekKleur Kleur{};
  TComplex Van{};
  TComplex Naar{};
};

struct TVectorGrafiek {
  std::string Titel;  // empty when the object has no per-conductor load-flow result
  std::string AsX, AsY;
  double A = 10;  // both axes run from -A to A
  std::vector<TVectorPijl> Pijlen;
};

// A node (side 0), branch end (zijde 1 or 2) or element. Node voltages are those of the
// network's shown voltage state, currents those of the upper bound.
TVectorGrafiek VectorGrafiek(const TKardonObject* object, int32_t zijde, const TNetwerk& netwerk);

// ---- Waveforms ----

inline constexpr int GolfPunten = 1001;  // 0 to 100 ms in steps of 0.1 ms

struct TGolfSerie {
  std::string Titel;
  TGrafiekKleur Kleur{};
  bool Actief = false;
  std::vector<double> Waarden;  // point i at i / 10 ms
};

struct TGolfGrafiek {
  std::string Titel;  // empty when the object has no harmonic result
  std::string AsX, AsY;
  std::array<TGolfSerie, 5> Series;
};

// The value at time t (s) of a quantity with fundamental X1 and harmonics Xh (orders 2 to
// 100), all phasors as RMS values, at fundamental frequency f.
double GolfWaarde(TComplex x1, const THarmSpectrum& xh, double f, double t);
// A node's voltages, a branch's first-end currents or an element's currents.
TGolfGrafiek GolfGrafiek(const TKardonObject* object, const TNetwerk& netwerk);

// ---- A cable's thermal limit ----

struct TThermischeGrafiek {
  std::string Titel;
  std::string SerieTitel;  // the first part's type
  // (I in A, t in s) along I² t = Ik² × 1 s from the rated current to 10 kA; empty when the
  // cable has no part or no rated current.
  std::vector<std::pair<double, double>> Punten;
};

TThermischeGrafiek ThermischeGrafiek(const TKabel& kabel);

}  // namespace wexa
