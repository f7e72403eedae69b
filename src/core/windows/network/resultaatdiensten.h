// What the network window's result commands need: which kind a result-mode number shows, the
// time steps of time-series results (their labels, the next and previous calculated step), the
// result-kind gallery, the report of a kind, a stored case made from the settings of the shown
// results, and the dialogs and chart windows they open. A dialog hook left unset leaves its
// command disabled, so nothing is offered that would do nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/model/berekening.h"

namespace wexa {

class TStringList;
struct TNetwerk;
struct TSheet;
struct TCalcCase;
struct TKardonObject;
struct TGalerijItem;

// The kind a result-mode number stands for (the numbers the gallery and the printed pages
// use); false for a number that names none.
bool ResultaatSoortVanTag(int32_t tag, TBerekening& soort);

// One entry of the result-mode gallery: the kind, its label (Dutch), the number of its ribbon
// picture and the result-mode number that shows it.
struct TResultaatGalerijRegel {
  TBerekening Soort;
  const char* Label;
  int32_t Afbeelding;
  int32_t Tag;
};
// Every entry in gallery order.
const std::vector<TResultaatGalerijRegel>& ResultaatGalerijRegels();
// The items for the kinds the network holds results of, in gallery order; each item's Soort is
// the result-mode number that shows it.
std::vector<TGalerijItem> ResultaatGalerij(const TNetwerk& netwerk);

// Whether the kind shown has time steps to choose from: the profile and period load flow, the
// network loading and the transport analysis.
bool HeeftTijdstappen(const TNetwerk& netwerk, TBerekening soort);
// The step shown (-1 the whole range) and the calculated flags of the kind's network result;
// false when the network holds no such result.
bool TijdstapToestand(const TNetwerk& netwerk, TBerekening soort, int32_t& index, std::vector<bool>& berekend);
// The first calculated step after huidig (from the whole range, -1, the first of all), and the
// last calculated one before it (none from the whole range); -1 when there is none.
int32_t VolgendeBerekendeStap(const std::vector<bool>& berekend, int32_t huidig);
int32_t VorigeBerekendeStap(const std::vector<bool>& berekend, int32_t huidig);
// The label of step index of the kind: a profile moment, a year or the index itself.
std::string TijdstapLabel(const TNetwerk& netwerk, TBerekening soort, int32_t index);
// The caption of the ribbon's time element: "Bereik" for the whole range, else the label of
// the step shown; empty for a kind without steps.
std::string ViewtijdCaption(const TNetwerk& netwerk, TBerekening soort);

// One step the pick list offers: its label and index.
struct TViewtijdItem {
  std::string Label;
  int32_t Index = 0;
  friend bool operator==(const TViewtijdItem&, const TViewtijdItem&) = default;
};
// One item per calculated step, in index order; empty for a kind without steps.
std::vector<TViewtijdItem> ViewtijdItems(const TNetwerk& netwerk, TBerekening soort);
// The columns of the pick list at its width: one below 200 pixels, else one per whole hundred.
int32_t ViewtijdKolommen(int32_t breedte);

// Builds the text report of the kind (the report of all calculations when combi is set, for the
// kinds a combined run makes) and gives its caption; false for a kind without a report.
bool BouwResultaatRapport(const TNetwerk& netwerk, TBerekening soort, bool combi, std::string& caption,
                          TStringList& lines);
// Whether BouwResultaatRapport has a report of the kind.
bool HeeftResultaatRapport(TBerekening soort);

// Whether the network file keeps a stored case of the kind; a case of another kind would be
// lost unnoticed when the network is saved.
bool CasusBewaarbaar(TBerekening soort);
// Whether a case can be stored from the shown results of the kind: a kind the file keeps, its
// results present, and for touch voltage, short circuit and stiffness calculated for the whole
// network.
bool CasusBewarenMogelijk(const TNetwerk& netwerk, TBerekening soort);
// A new case of the kind under the name: the control record and options with which the shown
// results were calculated, every option its own. Nil when no case can be stored.
TCalcCase* MaakCasus(const TNetwerk& netwerk, TBerekening soort, const std::string& naam, double datum);
// Puts the case into the network's list, replacing a case of the same name and kind.
void BewaarCasus(TNetwerk& netwerk, TCalcCase* casus);

// The case dialog's list during one showing: a row per case of the network, then one per
// case added from the shown results; rows are renamed and deleted on the list only. Ok
// carries it all into the network: names set, cases without a row freed, added cases with a
// row appended. Without Ok the network keeps its cases as they were and the added ones are
// freed with the list.
class TCasusBewerking {
 public:
  struct TRij {
    TCalcCase* Casus = nullptr;
    std::string Naam;
  };
  TCasusBewerking(TNetwerk& netwerk, TBerekening soort);
  ~TCasusBewerking();
  TCasusBewerking(const TCasusBewerking&) = delete;
  TCasusBewerking& operator=(const TCasusBewerking&) = delete;

  const std::vector<TRij>& Rijen() const { return rijen_; }
  bool ToevoegenMogelijk() const { return CasusBewarenMogelijk(netwerk_, soort_); }
  // A case of the shown results, without a name, on a new last row; its row, or -1.
  int32_t Toevoegen(double datum);
  void Verwijder(int32_t rij);
  void Hernoem(int32_t rij, const std::string& naam);
  // True when the network's cases changed; gekozen is the case of row (nil for none).
  bool Ok(int32_t rij, TCalcCase*& gekozen);

 private:
  TNetwerk& netwerk_;
  TBerekening soort_;
  std::vector<TRij> rijen_;
  std::vector<TCalcCase*> toegevoegd_;
};

// Whether the results of the kind can be remembered beside a later run (the kinds with
// remembered-result slots), and the remembering itself: the kind's current results of every
// object copied into those slots; false when there is nothing to remember.
bool KanResultatenOnthouden(TBerekening soort);
bool ResultatenOnthouden(TNetwerk& netwerk, TBerekening soort);

// The dialogs and chart windows the result commands open, set by whoever wires the window.
struct TResultaatDiensten {
  // The pick list "Tijd selecteren" of the kind's calculated steps: the chosen step, or -1.
  std::function<int32_t(const TNetwerk&, TBerekening)> ViewtijdKiezen;
  // The export options ("Exportinstellingen"), with the network-data group for the network's
  // own export and without it for results, written into CurrentExportOptions; true on OK.
  std::function<bool(bool netwerkGegevens)> ExportOpties;
  // Writes the results workbook of the kind; unset, ExportResultsToExcel.
  std::function<bool(TNetwerk&, const TSheet*, TBerekening)> Exporteer;
  // The case dialog in its storing mode: a case of the shown results added to the list, where
  // the user names it and renames or deletes the others. True when it changed the network's
  // cases.
  std::function<bool(TNetwerk&, TBerekening)> CasusNaam;
  // The result charts of the kind, modal; the object clicked in a chart, or nil.
  std::function<TKardonObject*(TNetwerk&, const TSheet*, TBerekening, bool resultKleuren)> Grafiek;
  // The detail charts of reliability and harmonics, modal.
  std::function<void(TNetwerk&, const TSheet*, bool resultKleuren)> BetrouwbaarheidGrafiek;
  std::function<void(TNetwerk&, const TSheet*, TBerekening)> HarmonischenGrafiek;
};

}  // namespace wexa
