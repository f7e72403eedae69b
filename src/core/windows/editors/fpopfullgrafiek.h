// The large profile chart's logic ("Grafiek"): any number of time profiles as series over date
// and time, a line for a regularly sampled profile and points otherwise, the vertical axis
// titled by the quantities and units met and formatted by the range of the data, and the
// colours that would not show on white replaced.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wexa {

struct TProfiel;

struct TProfielSerie {
  std::string Titel;
  bool Lijn = true;         // a line with small marks; else points only
  int32_t MarkGrootte = 1;
  uint32_t Kleur = 0;       // $00BBGGRR, given by the window as it adds the series
  bool KleurGezet = false;
  std::vector<double> T, F; // date-time values and values
};

class TPopfullGrafiekLogica {
 public:
  void Clear();
  void SetChartTitle(const std::string& titel) { Titel = titel; }
  // One series for the profile; the caller keeps the profile.
  void AddProfiel(const TProfiel& profiel);
  // After the last profile: the axis title, its range and format, the colours fixed.
  void FormShow();

  std::string Titel;
  std::string AsTitel;  // the vertical axis
  std::string Formaat;  // "#0", "#0.0", "#0.00" or "#0.000"
  double Min = 0, Max = 0;
  std::vector<TProfielSerie> Series;
  std::vector<std::string> GroothedenEnEenheden;
};

// Whether the steps between the moments are all at most three times the most frequent step
// (the first of equally frequent ones); fewer than two moments are regular.
bool IsRegularlySampled(const std::vector<double>& t);
// The value format of a range of data: "#0", and finer as the range is 50, 5 or 0.5 or less.
std::string WaardeFormaat(double bereik);
// White becomes black and yellow dark slate blue, so that every series shows on the chart.
uint32_t ZichtbareKleur(uint32_t kleur);

}  // namespace wexa
