// The view definition editor's logic (TViewForm without widgets): the user's views edited as
// working copies, one control per display switch of a view from one table (page, sub-page,
// mode, caption, field), the rules that tie controls together, and the commands that make,
// copy, name and delete views. OK copies the working copies back; the caller then lets the
// network windows re-check their views and writes the definitions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/main/definitielijst.h"

namespace wexa {

enum class TViewVakSoort : uint8_t { Vinkje, Periode, Niveau };

// One control of the dialog. Sub-page empty: on the page itself. Hidden controls still show
// and set their fields.
struct TViewVak {
  const char* Pagina;     // "Knooppunt", "Tak", "Element", "Schakelaar en beveiliging", "Overig"
  const char* SubPagina;  // the calculation sub-page's caption, or "" for the page itself
  const char* SubNaam;    // the sub-page's own name (two are captioned "Loadflow")
  bool Resultaat;         // result mode (else edit mode)
  const char* Caption;
  const char* Veld;       // the TView field
  bool Verborgen;
  TViewVakSoort Soort;
};
// Every control, page by page.
const std::vector<TViewVak>& ViewVakken();
// Whether the sub-page (by its own name) is shown; the hidden ones keep their fields.
bool IsViewSubPaginaZichtbaar(const char* subNaam);

class TViewEditor {
 public:
  // The view to choose first when the dialog opens (the active window's view, or none).
  void PreSet(const TView* view) { shownView_ = view; }
  // Opening: every view of UserViews not deleted, its working copy refreshed; the preset one
  // chosen, else the first.
  void FormShow();
  const std::vector<TView*>& Views() const { return lijst_.Definities(); }
  std::string Naam(int32_t index) const { return lijst_.Naam(index); }
  int32_t Gekozen() const { return lijst_.Gekozen(); }
  void KiesView(int32_t index);

  // The chosen view's working copy's value of a field (0 without a view) and a change of it:
  // ticking one of the three switchgear setting boxes clears the other two.
  int32_t Waarde(const char* veld) const;
  void Zet(const char* veld, int32_t waarde);
  // Whether a control can be used: the chosen view is not read-only, and the touch-safety
  // boxes of the element page only while "voor" or "achter" is ticked.
  bool Enabled(const char* veld) const;
  bool Bewerkbaar() const { return lijst_.Bewerkbaar(); }
  bool KopierenZichtbaar() const { return lijst_.Gekozen() >= 0; }
  std::string ViewFileNaam() const;

  void Nieuw();
  void Kopieer();
  void VerwijderView();
  bool Hernoem(int32_t index, const std::string& naam, std::string& melding) {
    return lijst_.Hernoem(index, naam, melding);
  }

  void OK() { lijst_.OK(); }
  void FormHide() { lijst_.FormHide(); }

 private:
  const TView* shownView_ = nullptr;
  TDefinitieLijst<TView> lijst_;
};

}  // namespace wexa
