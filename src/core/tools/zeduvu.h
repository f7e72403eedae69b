// The Zeduvu-Zedezuzu load model of groups of connections: the power of n connections of one
// load type with annual consumption V is alfa.V.n +- beta.sqrt(V.n); the table of the
// calculator and the fit of alfa and beta to measured pairs of consumption and peak power.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace wexa {

enum TZeduvuSoort : int32_t { zsMaximaal, zsGemiddeld, zsMinimaal };
enum TZeduvuAansluitwijze : int32_t { zaEenfasigVerdeeld, zaEenfasig, zaDriefasig };

// P (kW) and Q (kvar) of n connections; alfa1000 is alfa . 1000 as the user sees it.
void LoadPower(TZeduvuSoort soort, double V, double cosphi, double alfa1000, double beta, int32_t n, double& P,
               double& Q);

struct TZeduvuRij {
  int32_t n{};
  std::string nP1, g, Pn, Qn, In;  // the texts of the table's columns 2 to 6
};
struct TZeduvuTabel {
  std::string P1;  // P of one connection, 2 decimals
  std::vector<std::string> Koppen;  // the six column headings
  std::vector<TZeduvuRij> Rijen;
};
TZeduvuTabel UpdateLoadTable(TZeduvuAansluitwijze wijze, TZeduvuSoort soort, double V, double cosphi,
                             double alfa1000, double beta);
// The printed table: heading lines and one line per row, as the print shows them.
std::vector<std::string> ZeduvuTabelRegels(const TZeduvuTabel& tabel, TZeduvuSoort soort);

struct TZeduvuFit {
  double Alfa1000{}, Beta{};
};
// Reads the measurement grid (rows of two texts); the message lists every faulty row, empty when
// all rows read. Pairs with a consumption at or below 0 are refused: both fits take its root.
std::vector<std::pair<double, double>> LeesMetingen(const std::vector<std::pair<std::string, std::string>>& rijen,
                                                    std::string& melding);
// Least squares on the absolute deviations; false when the pairs leave it undetermined (for
// instance all at one consumption).
bool FitAbsoluut(const std::vector<std::pair<double, double>>& metingen, TZeduvuFit& fit);
// Grid search on the relative deviations.
TZeduvuFit FitRelatief(const std::vector<std::pair<double, double>>& metingen);
// The points of a fitted curve up to the largest consumption measured.
std::vector<std::pair<double, double>> ZeduvuCurve(const TZeduvuFit& fit, double maxV);

}  // namespace wexa
