// The advanced select dialog's logic (TSelecteerGeavanceerdForm without widgets): one table per
// object kind, a row per object in scope (a row per part for cables and connections), a column
// per attribute that the chosen report definition lists for the kind, the cells as the
// attribute getters show them; the sort by a column, the chosen rows as TAB lines, and OK,
// which writes the row choice back into the objects' Selected flags.
//
// Sorting compares values taken once, when the cells were filled: a cell keeps the typed key of
// its value (reals by the value as shown, so that values shown alike tie), and the sort is
// stable, so rows that tie keep their order.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/attributes/attributen.h"
#include "core/attributes/selectietabel.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TAttribuutCatalogus;
struct TReport;

// Where the rows of a page come from.
enum TGeavanceerdBron : uint8_t {
  gbKnooppunt,
  gbKabel,
  gbVerbinding,
  gbTak,        // one of the other branch kinds
  gbDwTrafo,
  gbElement,
  gbSecundair,
  gbTekst,
  gbKader,
  gbGedrag,
  gbGroei,
  gbPatroon,
};

struct TGeavanceerdPagina {
  const char* Caption;    // Dutch, translated when shown
  TAttribuutObject Soort;  // the report list and catalogue tree of the kind
  TGeavanceerdBron Bron;
  uint8_t Code;            // the branch, element or secondary kind code; 0 for the others
};
inline constexpr int GeavanceerdPaginaAantal = 33;
const std::array<TGeavanceerdPagina, GeavanceerdPaginaAantal>& GeavanceerdPaginas();

// The sort key of one cell, taken from its value when the cell was filled.
struct TCelSleutel {
  bool Beschikbaar = true;
  double Getal = 0;  // numbers, yes/no, dates, moduli; a text sorts by its cell
};

// One page's table: the rows and cells shown (Tabel), the descriptions behind the columns, and
// per row the keys of its cells and whether it is chosen. Tabel.Rijen[i].Object is the object
// (of the page's Bron), .Deel the part of a cable or connection.
struct TGeavanceerdTabel {
  TSelectieTabel Tabel;
  std::vector<TAttribuutBeschrijving> Kolommen;
  std::vector<std::vector<TCelSleutel>> Sleutels;  // per row, per column
  std::vector<bool> Gekozen;                       // per row
};

// The width of the column of a description: Lengte × 7 + 16 pixels, a complex value shown as
// its modulus (complexAsReal) half as many characters.
int32_t GeavanceerdKolomBreedte(const TAttribuutBeschrijving& description, bool complexAsReal);
// Whether the network's results offer the description: object data always; a result entry when
// the network holds results of its calculation and, where the entry names sub-calculations,
// the shown sub-result of the load flow, the network loading or the stiffness is among them
// (the other kinds keep none, so those entries stay out).
bool GeavanceerdAangeboden(const TAttribuutBeschrijving& description, const TNetwerk& network);

class TSelecteerGeavanceerd {
 public:
  TSelecteerGeavanceerd();
  ~TSelecteerGeavanceerd();
  TSelecteerGeavanceerd(const TSelecteerGeavanceerd&) = delete;
  TSelecteerGeavanceerd& operator=(const TSelecteerGeavanceerd&) = delete;

  void Setup(TNetwerk* aNetwerk, const TSheet* aSheet, int32_t aSelecteerMode);
  // A new showing: the catalogue and the report list refreshed (the last report chosen stays
  // while it exists, else the default report), rows, columns and cells rebuilt, sorts cleared.
  void FormShow();
  // After the dialog closed: the rows are dropped, so nothing refers to the network.
  void FormHide();

  // The report names in the order of the combo box, and the chosen one.
  const std::vector<std::string>& RapportNamen() const { return rapportNamen_; }
  int32_t Rapport() const { return rapport_; }
  // Another report: columns and cells rebuilt, rows, their order and choice kept, sorts cleared.
  void KiesRapport(int32_t index);

  TGeavanceerdTabel& Tabel(int32_t pagina) { return tabellen_.at(static_cast<size_t>(pagina)); }
  const TGeavanceerdTabel& Tabel(int32_t pagina) const { return tabellen_.at(static_cast<size_t>(pagina)); }
  // A page is shown when its table has a column and a row.
  bool PaginaGebruikt(int32_t pagina) const;

  // A click on a column header: ascending, or descending when it was ascending by it; values
  // not available first ascending, last descending. The row choice moves with the rows.
  void ColumnClick(int32_t pagina, int32_t kolom);
  // The rows chosen in the page's view (indices in the current order).
  void ZetGekozen(int32_t pagina, const std::vector<int32_t>& rijen);
  std::vector<int32_t> GekozenRijen(int32_t pagina) const;
  // The chosen rows in the current order, cells separated by TAB, each line ended by a line
  // break, no header line.
  std::string KopieerGekozen(int32_t pagina) const;

  // OK: every network object with a row gets Selected as its rows say (chosen when any of its
  // rows is; the rows of a cable's parts stand for the cable); then the loads of a chosen
  // behaviour or growth, and the elements of a chosen pattern, in scope, are selected as well.
  void OKButtonClick(bool dubbelGeklikt);
  bool GetOut() const { return dubbelGeklikt_; }

 private:
  void VulRijen();
  void VulKolommen();
  void VulCellen(int32_t pagina);
  void WaardeVan(const TGeavanceerdPagina& p, const TSelectieRij& rij, const TAttribuutBeschrijving& d,
                 TAttribuutWaarde& v) const;
  bool In(const void* object) const;
  const TReport* GekozenRapport() const;

  TNetwerk* netwerk_ = nullptr;
  const TSheet* sheet_ = nullptr;
  int32_t mode_ = 0;
  std::unique_ptr<TAttribuutCatalogus> catalogus_;
  std::vector<std::string> rapportNamen_;
  std::vector<const TReport*> rapporten_;
  int32_t rapport_ = -1;
  std::array<TGeavanceerdTabel, GeavanceerdPaginaAantal> tabellen_;
  bool dubbelGeklikt_ = false;
};

}  // namespace wexa
