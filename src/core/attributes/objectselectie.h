// The object select dialog's logic (TSelecteerKardonForm without widgets): per page a list of
// the objects in scope (to deselect, the selected ones), the quick filters (nominal voltages,
// node symbol, kinds, open switches, house-connection parts, shared objects, colours), the
// sort of each list, and OK: the chosen rows and ticked filters selected or deselected.
//
// Scope: 0 the objects with a presentation visible on the sheet, 1 those visible on any sheet.
// The four large lists (nodes, branches, elements, switchgear) fill when their page is shown,
// and not at all above 10000 objects until asked.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/attributes/selectietabel.h"

namespace wexa {

struct TNetwerk;
struct TSheet;

enum TSelecteerLijst : uint8_t {
  slKnooppunt,
  slTak,
  slElement,
  slSecundair,
  slTekst,
  slKader,
  slGedrag,
  slGroei,
  slPatroon,
  slVariant,
  slScenario,
  slSelectie,
};
inline constexpr int SelecteerLijstAantal = 12;

// The parts of a house connection of the group "Aansluiting met", in its order.
inline constexpr int AansluitingDeelAantal = 13;
const std::array<const char*, AansluitingDeelAantal>& AansluitingDeelCaptions();
// The functions of a circuit breaker of the group "Vermogenschakelaar met", in its order.
inline constexpr int VermogenschakelaarFunctieAantal = 11;

// The filters of the pages; at each showing all clear.
struct TSelecteerKardonKeuzes {
  std::array<bool, 16> Unom{};            // voltage box k (1..15)
  int32_t Symbool = -1;                   // node symbol, -1 none
  std::array<bool, 16> ElementSoort{};    // by element kind code
  std::array<bool, AansluitingDeelAantal> AansluitingMet{};
  bool ElementOpenSchakelaar = false;
  bool ElementMetKnooppunt = false;
  std::array<bool, 7> TakSoort{};         // by branch kind code
  bool DwTrafo = false;
  bool TakOpenSchakelaars = false;
  bool TakMetKnooppunten = false;
  std::array<bool, 6> SecundairSoort{};   // by secondary kind code
  std::array<bool, VermogenschakelaarFunctieAantal> VermogenschakelaarMet{};
  bool GedragMetKnooppunt = false;
  bool GroeiMetKnooppunt = false;
  bool PatroonMetKnooppunt = false;
  bool VariantObjecten = false;
  int32_t Kleur = -1;                     // the chosen entry of the colour list, -1 none
};

class TSelecteerKardon {
 public:
  TSelecteerKardon();
  void Setup(TNetwerk* aNetwerk, TSheet* aSheet, bool aSelecteren, int32_t aSelecteerMode);
  // A new showing: filters clear, voltages, small lists and colours refilled, large lists
  // emptied (they fill when their page is shown).
  void FormShow();
  bool Selecteren() const { return selecteren_; }

  // The voltage boxes: shown for k = 1 .. min(NUnom, 15), captioned in volts.
  int32_t NUnom() const { return nUnom_; }
  double Unom(int32_t k) const { return unom_.at(static_cast<size_t>(k)); }
  std::string UnomCaption(int32_t k) const;

  const TSelectieTabel& Lijst(TSelecteerLijst lijst) const { return lijsten_.at(lijst); }
  // The large list stays empty and its "Lijst vullen" button shows.
  bool TeGroot(TSelecteerLijst lijst) const;
  // The page of the list became active (or its "Lijst vullen" was pressed: knop): the list
  // fills when it is still empty and, without knop, not too large.
  void PaginaGetoond(TSelecteerLijst lijst, bool knop = false);
  // The colour list, filled when its page is first shown.
  void KleurPaginaGetoond();
  const std::vector<uint32_t>& Kleuren() const { return kleuren_; }
  const std::vector<std::string>& KleurNamen() const { return kleurNamen_; }

  // A click on a column header: the list sorts by it; later fills keep that order.
  void ColumnClick(TSelecteerLijst lijst, int32_t kolom);

  TSelecteerKardonKeuzes Keuzes;

  // OK (or a double click): the rows chosen per list (indices into each list) and every
  // ticked filter selected or deselected; selecting first clears the selection in scope.
  void OkButtonClick(const std::array<std::vector<int32_t>, SelecteerLijstAantal>& gekozen, bool dubbelGeklikt);
  bool GetOut() const { return dubbelGeklikt_; }

 private:
  void LeegLijsten();
  void VulLijsten();
  void VulGroteLijst(TSelecteerLijst lijst);
  bool In(const void* object) const;
  bool Gelijst(const void* object) const;

  TNetwerk* netwerk_ = nullptr;
  TSheet* sheet_ = nullptr;
  bool selecteren_ = true;
  int32_t mode_ = 0;
  std::array<double, 21> unom_{};
  int32_t nUnom_ = 0;
  std::array<TSelectieTabel, SelecteerLijstAantal> lijsten_;
  std::array<bool, 4> teGroot_{};
  std::vector<uint32_t> kleuren_;
  std::vector<std::string> kleurNamen_;
  bool kleurenGevuld_ = false;
  bool dubbelGeklikt_ = false;
};

}  // namespace wexa
