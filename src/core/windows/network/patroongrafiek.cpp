#include "core/windows/network/patroongrafiek.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/model/berekening.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

bool IsRelatiefGelijk(double a, double b, double marge) {
  const double m = std::max(std::fabs(a), std::fabs(b));
  return m == 0 || std::fabs(a - b) / m < marge;
}

}  // namespace

bool HasDateTimes(const std::vector<double>& moments) {
  return std::any_of(moments.begin(), moments.end(), [](double m) { return m > 1000; });
}

bool CanConnectPoints(const std::vector<double>& moments, const std::vector<bool>& computed) {
  if (HasDateTimes(moments)) {
    for (size_t j = 0; j < computed.size(); ++j) {
      if (!computed[j]) continue;
      size_t k = j + 1;
      while (k < computed.size() && !computed[k]) ++k;
      if (k < computed.size() && moments.at(k) - moments.at(j) > 0.05) return false;
    }
    return true;
  }
  const auto eerste = std::find(computed.begin(), computed.end(), true);
  if (eerste == computed.end()) return true;
  const auto laatste = std::find(computed.rbegin(), computed.rend(), true).base();
  return std::all_of(eerste, laatste, [](bool b) { return b; });
}

std::vector<std::string> NodeChartEntries(const TNetwerk& n) {
  if (n.LSSubResultaat == sbLSprofiel) return {"Umin (V)", "Umax (V)", Vertaal("Umin en Umax (V)")};
  return {Vertaal("U,avond (V)"), Vertaal("U,middag (V)"), Vertaal("U,avond en middag (V)")};
}

void BuildNodeChart(const TNetwerk& n, const TSheet* sheet, int32_t entry, TPatroonGrafiek& g) {
  g = {};
  const std::vector<std::string> namen = NodeChartEntries(n);
  g.WaardeTitel = namen.at(static_cast<size_t>(std::clamp(entry, 0, 2)));
  const TLSNetwerkResult* r = n.LSResult;
  if (!r) return;
  const bool profiel = n.LSSubResultaat == sbLSprofiel;
  const std::vector<double>& tijden = r->Control.ProfielTijden;
  // The time axis.
  if (profiel) {
    g.Tijd.DatumTijd = HasDateTimes(tijden);
    g.Tijd.Titel = Vertaal(g.Tijd.DatumTijd ? "tijd" : "item");
    g.Tijd.Stap = g.Tijd.DatumTijd ? 1.0 / 24 : 1;
    if (!tijden.empty()) {
      g.Tijd.Min = tijden.front();
      g.Tijd.Max = tijden.back();
    }
  } else {
    g.Tijd.Titel = Vertaal("jaar");
    g.Tijd.Min = 0;
    g.Tijd.Max = r->Control.Jaar;
  }
  if (g.Tijd.Min == g.Tijd.Max) {
    g.Tijd.Min -= 0.1;
    g.Tijd.Max += 0.1;
  }
  const bool lijn = CanConnectPoints(profiel ? tijden : std::vector<double>(r->Berekend.size(), 0), r->Berekend);
  // The later year of a one- or two-step run stands at its year on the axis.
  auto x = [&](size_t s) -> double {
    if (profiel) return tijden.at(s);
    if (n.LSSubResultaat == sbLSperiode || r->Control.Jaar == 0) return static_cast<double>(s);
    const bool laatste = s + 1 == r->Berekend.size();
    return laatste ? r->Control.Jaar : static_cast<double>(s);
  };
  double hoogste = -1e300, laagste = 1e300;
  for (const TKnooppunt* k : n.KnoopLijst) {
    if (!k || !k->Selected || !HasNodePresentationVisibleOnSheet(k, sheet) || !k->Resultaten.Contains(bLS) ||
        !k->LSResult)
      continue;
    g.Iets = true;
    auto reeks = [&](const std::vector<float>& waarden, bool op) {
      TGrafiekReeks s;
      s.Titel = k->Naam;
      s.MarkeringOp = op;
      s.Lijn = lijn;
      g.Reeksen.push_back(s);
      TGrafiekReeks& doel = g.Reeksen.back();
      for (size_t i = 0; i < r->Berekend.size(); ++i) {
        if (!r->Berekend[i]) continue;
        const double y = waarden.at(i);
        doel.Punten.push_back({x(i), y});
        hoogste = std::max(hoogste, y);
        laagste = std::min(laagste, y);
      }
    };
    if (entry == 0 || entry == 2) reeks(k->LSResult->Umin, true);
    if (entry == 1 || entry == 2) reeks(k->LSResult->Umax, false);
  }
  const double umin = r->CalculationOptions.LS_Umin, umax = r->CalculationOptions.LS_Umax;
  if (!g.Reeksen.empty() && IsRelatiefGelijk(hoogste, umax, 0.1) && IsRelatiefGelijk(laagste, umin, 0.1)) {
    g.Grenslijnen = true;
    g.Umin = umin;
    g.Umax = umax;
  }
}

}  // namespace wexa
