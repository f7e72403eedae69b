// The protection coordination chart without its widgets: the survey of a network's selection
// (which curve kinds can be shown, the short-circuit lines, working copies of the user
// characteristics) and the rebuild of every series from the network and the display options,
// with the transformer damage curves, the axis limits and the marks that follow their curves.
// Currents in A, times in s, voltages in kV; both axes are logarithmic, so nothing at or below 0
// ever reaches a series, a bound or a limit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <functional>

#include "core/engineering/protcurves.h"
#include "core/model/gedeeld.h"
#include "core/model/kardonobject.h"
#include "core/model/referenties.h"
#include "platform/canvas.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TTrafo;
struct TDwTrafo;

enum TBevKarakteristiekSoort : uint8_t {
  bksGeen,  // the marks series
  bksStroom,
  bksAard,
  bksThermischeBelastbaarheid,
  bksMotoraanloop,
  bksInrush,
  bksKortsluitstromen,
  bksThermisch,
  bksEigenKarakteristiek,
};
enum class TGrafiekPen : uint8_t { Doorgetrokken, Streep, Punt, StreepPunt, StreepPuntPunt };

// One series of the chart. A line series keeps its points in the order given; a point series
// (motor start) is drawn as markers.
struct TGrafiekSerie {
  std::string Titel;
  // The title the rebuild gave it: marks find their curve again by it, also after the user
  // renamed the curve in the legend.
  std::string Sleutel;
  TBevKarakteristiekSoort Soort{bksGeen};
  bool Puntserie{false};
  TColor Kleur{0};
  TGrafiekPen Pen{TGrafiekPen::Doorgetrokken};
  int32_t Dikte{1};
  TStroomTijd Punten;
  // Protection curves of secondary objects.
  bool SecundairAanwezig{false};
  int32_t SecundairLijstIndex{0};
  TBeveiligingSoort BeveiligingSoort{bsGeen};
  bool Stroom2{false};
};

// A mark: a text box on a curve at a point of it.
struct TGrafiekMarkering {
  TStroomTijdPunt Punt;
  std::string Tekst;
  int32_t Serie{-1};  // the curve it sits on
  TBevKarakteristiekSoort Soort{bksGeen};  // that curve's kind, so a rebuild finds it again
  TColor TekstKleur{0};
  TColor Achtergrond{0xFFFFFF};
  TPixelRect Kader;  // the box in chart pixels: its left and top place it, its size follows the text
  // Not drawn yet: its first drawing centres the box above the press at Kader's left and top.
  bool Nieuw{false};
};

// The display options of the window that the rebuild reads.
struct TBeveiligingsOpties {
  bool Stroombeveiligingen{true};
  bool Aardfoutbeveiligingen{true};
  bool Thermischebeveiligingen{true};
  bool ThermischeBelastbaarheid{true};
  bool Motoraanloop{true};
  bool Inrush{true};
  bool Kortsluitstromen{true};
  bool ZelfdeSpanning{false};   // "Bij": every curve seen from the chosen voltage level
  std::string Spanning;         // the chosen voltage level's text; a missing one takes the first
  int32_t KleurEnStijl{0};      // 0..5, "beeldkleur, geen stijl" .. "zwart, stijl"
  int32_t Dikte{2};
  int32_t Zijde{-1};            // three-winding transformers: 0..2 the side, -1 none chosen
  bool UlabelsBijAlleSpanningen{false};
};

struct TAsLimieten {
  double Imin{10}, Imax{10000}, Tmin{0.01}, Tmax{1000};
  std::string IFormaat{"# ### ##0.###"};
};

struct TBeveiligingsGrafiek {
  TNetwerk* ThisNetwerk{nullptr};
  TSheet* ThisSheet{nullptr};
  // What the selection can show (Setup).
  bool bStroombeveiligingen{}, bAardfoutbeveiligingen{}, bThermischebeveiligingen{},
      bThermischeBelastbaarheid{}, bMotoraanloop{}, bInrush{}, bKortsluitstromen{}, bDwTrafosAanwezig{};
  // Short-circuit lines, one-based: entry 0 is a placeholder.
  std::vector<double> Kortsluitstromen, SecundairUnoms;
  std::vector<std::string> KortsluitstromenNamen;
  std::vector<int32_t> KortsluitstromenSecundairNrs;
  std::vector<TColor> KortsluitstromenLineColors;
  std::vector<TEigenKarakteristiek> EditEigenKarakteristieken;
  bool bEigenKarakteristiekenGewijzigd{false};

  // The rebuild's output.
  std::vector<TGrafiekSerie> Series;
  std::vector<std::pair<int32_t, int32_t>> HatchSeriesIndices;
  std::vector<std::string> Spanningen;  // the voltage list, distinct texts in order of appearance
  int32_t SpanningIndex{-1};
  double U{0};  // the chart voltage
  std::string Titel;
  std::string StroomAsTitel;
  std::string TijdAsTitel{"t (s)"};
  TColor TitelKleur{0};
  double AutoMinX{10}, AutoMaxX{10000}, AutoMinY{0.01}, AutoMaxY{1000};
  TAsLimieten Limieten;
  std::vector<TGrafiekMarkering> Markeringen;
  // The colours a new mark gets: the last ones chosen in the mark editor.
  TColor LaatsteMarkTekstKleur{0}, LaatsteMarkAchtergrond{0xFFFFFF};
};

// The survey of the selection and fresh working copies of the user characteristics.
void Setup(TBeveiligingsGrafiek& g, TNetwerk& netwerk, TSheet* sheet);
// Rebuilds every series; marks stay on their curves, a mark whose curve is gone goes with it.
void BuildCurves(TBeveiligingsGrafiek& g, const TBeveiligingsOpties& opties);
// Removes the marks on curves of a kind (bksGeen: all of them).
void RemoveMarks(TBeveiligingsGrafiek& g, TBevKarakteristiekSoort soort);
// A new mark on point k of series s at (I, T), the axis values under the mouse: on a vertical step
// the step's current, on a horizontal one its time. The box is placed above (x, y), the press in
// pixels. False (no mark) for an index outside the series.
bool AddMark(TBeveiligingsGrafiek& g, int32_t s, int32_t k, double I, double T, int32_t x, int32_t y,
             TColor tekstKleur = 0, TColor achtergrond = 0xFFFFFF);
// The anchor of such a mark; on a curve's last point the segment before it decides.
TStroomTijdPunt MarkAnchor(const TStroomTijd& punten, int32_t k, double I, double T);
// Writes the working copies back into the network; true when that changed the network's user
// characteristics (a change of only which ones are drawn does not count).
bool CommitEigenKarakteristieken(TBeveiligingsGrafiek& g);

// The axes for curves within these bounds: powers of ten around them, the time axis at most up
// to 10000 s and the current axis to 100000 A.
TAsLimieten AutomaticAxisLimits(double minI, double maxI, double minT, double maxT);
// 10^floor(log10 x) and 10^ceil(log10 x); for x at or below 0 (or not a number) fallback.
double RoundDownToPowerOfTen(double x, double fallback);
double RoundUpToPowerOfTen(double x, double fallback);

// Through-fault withstand of transformers in multiples of the rated current: entries 1..39.
void TransformerDamageTable(std::vector<double>& multiples, std::vector<double>& times);
// The damage curve at chart voltage U (entry 0 of the arrays is not a point); false when no
// winding lies within 20 % of U.
bool TransformerDamageCurve(const TTrafo& trafo, double U, std::vector<double>& currents, std::vector<double>& times);
bool ThreeWindingTransformerDamageCurve(const TDwTrafo& trafo, int32_t side, int32_t winding, double Uw, double F,
                                        std::vector<double>& currents, std::vector<double>& times);

}  // namespace wexa
