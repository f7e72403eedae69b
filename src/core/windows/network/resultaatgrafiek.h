// The result charts of one calculation kind: one chart of rows each for the nodes, the
// branches and the elements of the selection, every row an object with its bar or band of the
// chosen quantity, the remembered result of an earlier run in silver beside it, and the value
// axis with its number format and the voltage-limit lines of the network loading. Also the
// reliability chart (frequency against duration of the selected objects). Pure data for the
// chart windows, which only draw it; the row painter draws one row on any canvas.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/model/berekening.h"
#include "platform/canvas.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TKardonObject;

inline constexpr TColor GrafiekZilver = 0xC0C0C0;
inline constexpr TColor GrafiekBlauw = 0xFF0000;
inline constexpr TColor GrafiekGroen = 0x008000;
inline constexpr TColor GrafiekRood = 0x0000FF;

// What a bar stands for: the current result, the remembered one, or the second bar of the
// touch-safety pair (tmax); the last two are drawn beside (bars) or just above (bands) the first.
enum class TBalkRol : uint8_t { Huidig, Onthouden, Tweede };

struct TGrafiekBalk {
  double Van = 0, Tot = 0;  // a bar runs from its origin 0 to its value
  TColor Kleur = 0;
  TBalkRol Rol = TBalkRol::Huidig;
  bool Band = false;
};

// One row: the object it stands for (a click selects it) and its bars.
struct TGrafiekRij {
  std::string Label;
  TKardonObject* Object = nullptr;
  std::vector<TGrafiekBalk> Balken;
};

struct TGrenslijn {
  double Waarde = 0;
  TColor Kleur = 0;
};

struct TResultaatGrafiek {
  bool Opgezet = false;    // the kind sets this chart up
  std::string Titel;       // translated
  std::string AsTitel;     // the text shown in the chart's result list
  std::string AsFormaat;   // the value axis's number format, also the marks' format
  bool Marks = false;      // value marks on the current bars
  int32_t BalkBreedte = 10;
  int32_t LabelBreedte = 110;  // the label column: the widest label and a margin
  std::vector<TGrafiekRij> Rijen;
  double AsMin = 0, AsMax = 0;  // the value axis
  std::vector<TGrenslijn> Lijnen;
};

struct TResultaatGrafieken {
  TResultaatGrafiek Knooppunt, Tak, Element;
};

// The window's choices: the item index of each result list, the sort order (0 "geen" to
// 6 "op resultaat (3)") and the three check boxes.
struct TGrafiekKeuze {
  int32_t Knooppunt = 0, Tak = 0, Element = 0;
  int32_t Sortering = 0;
  bool Marks = false;
  bool Onthouden = false;
  bool AlleBladen = false;
};

// The pixel width of a label text in the chart's font.
using TTekstMaat = std::function<int32_t(const std::string&)>;

// Whether the result charts show the kind: the kinds this system gives results that the
// charts can show.
bool ResultaatGrafiekSoort(TBerekening soort);

// The entries of the three result lists for the kind (translated where the program translates
// them); empty for a kind without entries.
std::vector<std::string> KnooppuntResultaatLijst(const TNetwerk& netwerk, TBerekening soort);
std::vector<std::string> TakResultaatLijst(const TNetwerk& netwerk, TBerekening soort);
std::vector<std::string> ElementResultaatLijst(const TNetwerk& netwerk, TBerekening soort);

// Whether remembered results can be drawn: the kind's copies exist, and for the load flow they
// were made of the same sub-result.
bool OnthoudenMogelijk(const TNetwerk& netwerk, TBerekening soort);

// Fills the three charts from scratch and writes each charted object's row into its
// GrafiekInt (-1 for every other object of the network). A result that is missing, an array
// shorter than the step shown or a touch-safety result without situations gives no row or no
// remembered bar; the filler never fails on them.
void VulGrafieken(TNetwerk& netwerk, const TSheet* sheet, TBerekening soort, bool resultaatKleuren,
                  const TGrafiekKeuze& keuze, const TTekstMaat& maat, TResultaatGrafieken& grafieken);

// Shortens the text, whole characters from its end, until it is at most 100 pixels wide.
std::string ShortenToWidth(const std::string& tekst, const TTekstMaat& maat);

// The axis number format widened for a small span (decimals are only added).
std::string AdjustAxisDecimals(const std::string& formaat, double maximum, double minimum);
// A value in a number format such as "###", "##0.#" or "0.####": as many decimals as the
// format has places after its point, the trailing ones that are "#" dropped when zero.
std::string FormatGrafiekWaarde(const std::string& formaat, double waarde);

// The step of the value-axis buttons for the axis's span; 0 for a span of 0.002 or less.
double AsStap(double span);
// One click of a domain button (tag -2, -1, 1, 2): lowers the minimum or raises the maximum by
// that many steps, both on multiples of the step; false when the span allows no step.
bool PasAsAan(double& minimum, double& maximum, int32_t tag);
// The rows a chart of that height shows: 80 pixels for title and axis, 15 per row.
int32_t RijenPerHoogte(int32_t hoogte);

// The object of the bar or band drawn at the value in the row (remembered bars select their own
// object); nil on empty space, a limit line or a row out of range.
TKardonObject* GrafiekObjectBij(const TResultaatGrafiek& grafiek, int32_t rij, double waarde, double marge);

// The height of a row in pixels; the label column is the chart's LabelBreedte.
inline constexpr int32_t GrafiekRijHoogte = 15;
// Maps a value into the plot area [links, rechts) of the chart's axis.
int32_t GrafiekX(const TResultaatGrafiek& grafiek, double waarde, int32_t links, int32_t rechts);
double GrafiekWaarde(const TResultaatGrafiek& grafiek, int32_t x, int32_t links, int32_t rechts);
// The axis's label values: a round step giving about one label per 80 pixels.
std::vector<double> AsLabels(double minimum, double maximum, int32_t breedte);
// One row in the rectangle: its label at the left, its bars, the limit lines across it.
void TekenGrafiekRij(TCanvas& canvas, const TResultaatGrafiek& grafiek, int32_t rij, const TPixelRect& rect);
// The value axis under the plot area: ticks, labels in the axis format and the caption.
void TekenGrafiekAs(TCanvas& canvas, const TResultaatGrafiek& grafiek, const TPixelRect& rect);
// The whole chart, rows eerste to eerste + aantal - 1, with its title above and axis below, for
// printing and copying.
void TekenGrafiek(TCanvas& canvas, const TResultaatGrafiek& grafiek, const TPixelRect& rect, int32_t eerste,
                  int32_t aantal);
// The rows as TAB text: label, then the values of the current and remembered bars.
std::string GrafiekAlsTekst(const TResultaatGrafiek& grafiek, const std::vector<int32_t>& rijen);

// ---- The reliability chart ----

struct TBetrouwbaarheidPunt {
  double F = 0, D = 0;
  std::string Label;  // empty for a remembered point
  TColor Kleur = 0;
  TKardonObject* Object = nullptr;
};
struct TBetrouwbaarheidPagina {
  std::vector<TBetrouwbaarheidPunt> Huidig, Onthouden;  // by ascending F
};
struct TBetrouwbaarheidGrafieken {
  TBetrouwbaarheidPagina Knooppunt, Tak, Element;
};
// Whether "Opgeslagen" can be ticked: the network holds current and remembered reliability results.
bool BetrouwbaarheidOpgeslagenMogelijk(const TNetwerk& netwerk);
// The selected objects on the sheet with reliability results: nodes, then three-winding
// transformers and branches, then elements; the remembered points when opgeslagen is set.
void VulBetrouwbaarheidGrafieken(TNetwerk& netwerk, const TSheet* sheet, bool resultaatKleuren, bool opgeslagen,
                                 const TTekstMaat& maat, TBetrouwbaarheidGrafieken& grafieken);

}  // namespace wexa
