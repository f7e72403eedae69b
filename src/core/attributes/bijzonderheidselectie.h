// Selecting by note and selecting or deleting by characteristics (the notes and
// characteristics dialogs without widgets).
//
// Notes: every node, element, branch, three-winding transformer and secondary object in scope
// with a note is a row; OK selects the objects of the chosen rows.
//
// Characteristics: the lines name=value of the objects' Bijzonderheden, chosen on five pages
// that apply together: rows of the full list, names, a name with values, values, and a search
// text (the find dialog's matching, "?" literal). Select mode selects the objects that have a
// line meeting any criterion; delete mode deletes those lines from the selected objects of the
// active sheet, recorded in one undo session that is opened at the first deletion, so that a
// Cancel or an OK that deletes nothing leaves the undo list as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/attributes/selectietabel.h"
#include "core/attributes/zoektekst.h"
#include "core/editing/undo.h"

namespace wexa {

struct TNetwerk;
struct TSheet;

// The rows of the note dialog: "Notitie" (line breaks as one blank), "Component", "Naam".
TSelectieTabel NotitieTabel(const TNetwerk& network, const TSheet* sheet, int32_t selectMode);
// OK: the selection in scope cleared, then the objects of the chosen rows selected.
void SelecteerNotities(TNetwerk& network, const TSheet* sheet, int32_t selectMode, const TSelectieTabel& tabel,
                       const std::vector<int32_t>& rijen);

struct TBijzonderheidKeuze {
  std::vector<int32_t> LijstRijen;          // rows of the "Lijst" table
  std::vector<std::string> Waarden;         // checked values
  std::string Kenmerk;                      // the name chosen on "Kenmerk en waarde", empty none
  std::vector<std::string> KenmerkWaarden;  // its checked values
  std::vector<std::string> Kenmerken;       // checked names
  std::string Tekst;                        // the search text, empty none
  TZoekOpties Opties;                       // VraagtekenIsJoker is ignored: "?" is literal here
  bool InKenmerk = true, InWaarde = false;
};

class TSelecteerBijzonderheden {
 public:
  static constexpr int32_t ModusSelecteren = 1, ModusVerwijderen = 2;
  // undo: the window's undo list, needed in delete mode.
  void Setup(TNetwerk* network, TSheet* sheet, int32_t modus, int32_t selectMode, TUndoList* undo);
  // A new showing: every list emptied; each fills when first asked for.
  void FormShow();
  std::string Caption() const;
  int32_t Modus() const { return modus_; }

  // "Lijst": one row per line of every object in scope (in delete mode, selected):
  // "Kenmerk" (the text before "="), "Waarde", "Component", "Naam".
  const TSelectieTabel& Lijst();
  // The same rows in steps, so that the window stays responsive (and its Cancel live) while a
  // long list fills: adds the rows of further objects until at least `rijen` more are in; true
  // once every object is. LijstTotNu is what is in so far.
  bool VulLijstStap(size_t rijen);
  bool LijstVol() const { return lijstGevuld_; }
  const TSelectieTabel& LijstTotNu() const { return lijst_; }
  void ColumnClick(int32_t kolom);
  // The marker-stripped names, once each without regard to case, sorted.
  const std::vector<std::string>& Kenmerken();
  // The values of the lines whose stripped name is naam exactly, once each, sorted.
  std::vector<std::string> KenmerkWaarden(const std::string& naam) const;
  const std::vector<std::string>& Waarden();

  // OK. In delete mode true when a line was deleted (the undo session then holds the objects).
  bool Ok(const TBijzonderheidKeuze& keuze);

 private:
  bool In(const TKardonObject* o) const;
  std::vector<TKardonObject*> Kandidaten() const;

  TNetwerk* netwerk_ = nullptr;
  TSheet* sheet_ = nullptr;
  int32_t modus_ = ModusSelecteren;
  int32_t mode_ = 0;
  TUndoList* undo_ = nullptr;
  TSelectieTabel lijst_;
  std::vector<TKardonObject*> lijstObjecten_;  // while the list fills in steps
  size_t lijstVolgende_ = 0;
  bool lijstBegonnen_ = false;
  bool lijstGevuld_ = false, kenmerkenGevuld_ = false, waardenGevuld_ = false;
  std::vector<std::string> kenmerken_, waarden_;
};

}  // namespace wexa
