/*
 * Collects time profiles as chart series and works out from them what the value axis needs. The
 * window calls Clear, then AddProfiel for each profile, gives the new series its colour, and ends
 * with FormShow. Series and the list of quantity texts grow with the profiles added; FormShow
 * reads both for the axis title, range, format and final colours.
 */
#include "core/windows/editors/fpopfullgrafiek.h"

#include <algorithm>
#include <map>

#include "core/model/gedeeld.h"

namespace wexa {

bool IsRegularlySampled(const std::vector<double>& t) {
  if (t.size() < 2) return true;
  std::vector<double> stappen;
  for (size_t i = 0; i + 1 < t.size(); ++i) stappen.push_back(t[i + 1] - t[i]);
  // The most frequent step by exact equality; among equally frequent ones the first.
  std::map<double, size_t> tel;
  for (double s : stappen) ++tel[s];
  double modus = 0;
  size_t meest = 0;
  // Walking the steps in time order rather than the map settles ties: steps 1 and 4 give mode 1
  // and an irregular profile, steps 4 and 1 give mode 4 and a regular one.
  for (double s : stappen)
    if (tel[s] > meest) {
      meest = tel[s];
      modus = s;
    }
  return std::all_of(stappen.begin(), stappen.end(), [modus](double s) { return s <= 3 * modus; });
}

std::string WaardeFormaat(double bereik) {
  std::string f = "#0";
  if (bereik <= 50) f = "#0.0";
  if (bereik <= 5) f = "#0.00";
  if (bereik <= 0.5) f = "#0.000";
  return f;
}

uint32_t ZichtbareKleur(uint32_t kleur) {
  if ((kleur & 0xFFFFFF) == 0xFFFFFF) return 0;
  if ((kleur & 0xFFFFFF) == 0x00FFFF) return 0x8B3D48;  // RGB(72, 61, 139)
  return kleur;
}

void TPopfullGrafiekLogica::Clear() {
  Series.clear();
  AsTitel.clear();
  GroothedenEnEenheden.clear();
  Titel.clear();
  Min = Max = 0;
}

void TPopfullGrafiekLogica::AddProfiel(const TProfiel& p) {
  TProfielSerie s;
  s.Titel = p.Naam;
  s.Lijn = IsRegularlySampled(p.t);
  // Moments without a value, or values without a moment, are cut off, so that T and F have equal
  // length.
  const size_t n = std::min(p.t.size(), p.f.size());
  s.MarkGrootte = s.Lijn || n > 1000 ? 1 : 2;
  s.T.assign(p.t.begin(), p.t.begin() + static_cast<std::ptrdiff_t>(n));
  s.F.assign(p.f.begin(), p.f.begin() + static_cast<std::ptrdiff_t>(n));
  Series.push_back(std::move(s));
  std::string tekst;
  if (!p.Grootheid.empty() && !p.Eenheid.empty()) tekst = p.Grootheid + " (" + p.Eenheid + ")";
  else if (!p.Grootheid.empty()) tekst = p.Grootheid;
  else if (!p.Eenheid.empty()) tekst = "(" + p.Eenheid + ")";
  if (!tekst.empty() && std::find(GroothedenEnEenheden.begin(), GroothedenEnEenheden.end(), tekst) ==
                            GroothedenEnEenheden.end())
    GroothedenEnEenheden.push_back(tekst);
}

void TPopfullGrafiekLogica::FormShow() {
  AsTitel.clear();
  for (size_t i = 0; i < GroothedenEnEenheden.size(); ++i) AsTitel += (i ? ", " : "") + GroothedenEnEenheden[i];
  // The range starts anew at the first value; without values Min and Max stay as they were, 0
  // after Clear.
  bool iets = false;
  for (const TProfielSerie& s : Series)
    for (double f : s.F) {
      Min = iets ? std::min(Min, f) : f;
      Max = iets ? std::max(Max, f) : f;
      iets = true;
    }
  Formaat = WaardeFormaat(Max - Min);
  for (TProfielSerie& s : Series)
    if (s.KleurGezet) s.Kleur = ZichtbareKleur(s.Kleur);
}

}  // namespace wexa
