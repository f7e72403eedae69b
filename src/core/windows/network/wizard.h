// The new-network wizard without its widgets: the entries of its general page and its two
// direction tables, which live for the whole run of the program, the tests of its pages, the
// tap list of a transformer type, and the building of the network they describe (GetOut).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wexa {

class TCanvas;
struct TNetwerk;
struct TKabeltype;
struct TTrafotype;
struct TBelastingType;
struct TOVType;
class TUserInterface;

inline constexpr int32_t WizardRichtingen = 9;
inline constexpr int32_t WizardPosities = 8;

struct TWizardBelastingPositie {
  double Lengte{0};  // m of the main cable into the position
  const TKabeltype* Kabeltype{nullptr};
  int32_t Afstand{50};  // % of the cable's length
  int32_t Aantal{0};
  const TBelastingType* Belastingtype{nullptr};
  int32_t Fasen{4};  // "L1/L2/L3", "L1", "L2", "L3", "driefasen"
  double SubLengte{0};  // the branch cable from the position
  const TKabeltype* SubKabeltype{nullptr};
  int32_t SubAfstand{50};
  int32_t SubAantal{0};
  const TBelastingType* SubBelastingtype{nullptr};
  int32_t SubFasen{4};
};

struct TWizardOVPositie {
  double Lengte{0};
  const TKabeltype* Kabeltype{nullptr};
  int32_t Afstand1{50};
  int32_t Aantal1{0};
  const TOVType* OVType1{nullptr};
  int32_t Fasen1{0};
  int32_t Afstand2{50};
  int32_t Aantal2{0};
  const TOVType* OVType2{nullptr};
  int32_t Fasen2{0};
};

// Everything the wizard holds. The type references point into the component type library.
struct TWizardGegevens {
  int32_t Soort{0};  // 0 loads, 1 public lighting
  double UnomMS{10000};  // V between phases
  double Sk2nom{0};      // MVA
  const TTrafotype* Trafotype{nullptr};
  bool TrapstandGekozen{false};
  int32_t Trapstand{0};
  int32_t UnomLS{230};  // V phase to neutral
  int32_t KnooppuntConfiguratie{-1};  // item index 0..4, -1 none
  int32_t AantalRichtingen{0};
  std::array<std::array<TWizardBelastingPositie, WizardPosities>, WizardRichtingen> Belastingen{};
  std::array<std::array<TWizardOVPositie, WizardPosities>, WizardRichtingen> OV{};
};

// The program's wizard entries: they survive closing the wizard.
TWizardGegevens& WizardGegevens();
// Both direction tables to their defaults (the phases of loads from the options).
void ResetWizardTables(TWizardGegevens& g);

// The first failing position of direction d (1..9) of the chosen kind; false with the message.
bool CheckDirection(const TWizardGegevens& g, int32_t d, std::string& melding);
// Every direction that will be built; the message names the direction that fails.
bool CheckAllDirections(const TWizardGegevens& g, std::string& melding);
// The general page: the short-circuit power, the transformer type (asked when there is none)
// and its voltages; the refusals are said through ui.
bool CheckGeneral(const TWizardGegevens& g, TUserInterface& ui);

struct TTrapstandItem {
  int32_t Trapstand;
  std::string Tekst;  // "3    (10250 V)"
};
// The taps of a type in rising order. Positions outside -100..100 have no place in the
// wizard's tap tables and are left out, as are any beyond 101 positions.
std::vector<TTrapstandItem> TapPositions(const TTrafotype& type);

// The general page's overview of the network the wizard builds, drawn into an area of width by
// height pixels: the source "V" on a short medium-voltage bar, the transformer's two circles, the
// long low-voltage bar and five directions of eight positions A1 to E8; below every position its
// branch position A1a to E8a, which only the load kind has (takken).
void DrawWizardOverview(TCanvas& canvas, int32_t breedte, int32_t hoogte, bool takken);

// Builds the described network into an empty one: a sheet always, then the source and
// low-voltage nodes, the transformer and the directions. True when it made anything beyond the
// sheet. A build that cannot finish (a direction that fails its test, a type no longer in the
// library, a creation that throws) leaves the network as it was, with the reason.
bool GetOut(const TWizardGegevens& g, TNetwerk& netwerk, std::string& reden);

}  // namespace wexa
