// The property dialogs of the switchgear: fuse ("Smeltveiligheid"), circuit breaker
// ("Vermogenschakelaar"), load switch ("Lastschakelaar") and measuring field ("Meetveld").
// What they share: the working copies, the location (the voltage and the nominal current of
// the carrying branch end) that filters the type lists, the header labels, the shared tabs,
// the standard protection type of the carrier, the time-current chart and the order of OK.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/secundair.h"
#include "core/model/types.h"
#include "core/windows/editors/bedieningen.h"
#include "core/windows/editors/gedeeldetabs.h"
#include "core/windows/editors/elementdialoog.h"
#include "core/windows/editors/objectdialoog.h"
#include "core/windows/editors/popupgrafiek.h"
#include "core/windows/editors/typelijsten.h"

namespace wexa {

struct TMeetveldGrafiek;

// The voltage (kV) at the secondary object's place and, with metInom, the nominal current (A)
// of its carrying branch at that end; both 0 where the carrier or side names no place.
void SchakelaarLocatie(const TSecundair& s, bool metInom, double& unom, double& inom);
// The protection type the options assign to the carrier (its cable's first part, transformer,
// generator or motor type); empty when none is assigned.
std::string StandaardBeveiligingNaam(const TSecundair& s, double unom);

class TSchakelaarKop {
 public:
  // The node's name and voltage, the carrying object, the bay and the name.
  void Toon(const TSecundair& s);

  TTekstVeld Naam;
  TTekstLabel KnooppuntNaam, KnooppuntUnom, Afgaand, Veld;
};

template <class K>
class TSchakelaarDialoog {
 public:
  using TObject = typename K::TObject;

  void Setup(TObject& s, TSecundairPresentatie* presentatie, TNetwerk& netwerk, bool editable) {
    W.Setup(s, presentatie, netwerk, editable);
    Unom = Inom = 0;
    if (locatie_) SchakelaarLocatie(*W.Edit, metInom_, Unom, Inom);
  }

  TWerkkopie<K> W;
  TSchakelaarKop Kop;
  TGedeeldeTabs Tabs;
  double Unom = 0, Inom = 0;

 protected:
  TSchakelaarDialoog(bool locatie, bool metInom) : locatie_(locatie), metInom_(metInom) { Kop.Naam.MaxLengte = 25; }
  void ToonKop() { Kop.Toon(*W.Edit); }
  void ToonGedeeld(const TKeuze* typeLijst) {
    Tabs.Toon(W.Edit->Bijzonderheden, W.Edit->Notitie, *W.This, *W.ThisNetwerk, W.ThisPresentatie != nullptr,
              &Kop.Naam, nullptr, typeLijst);
  }
  // The name, particulars and note into the working copy; the presentation's style 0.
  void LeesAlgemeen() {
    W.Edit->Naam = Kop.Naam.Tekst.substr(0, 25);
    Tabs.Lees(W.Edit->Bijzonderheden, W.Edit->Notitie);
    if (W.ThisPresentatie) W.EditPresentatie->Stijl = 0;
  }

 private:
  bool locatie_, metInom_;
};

class TSmeltveiligheidDialoog : public TSchakelaarDialoog<TSmeltVeiligheidSoort> {
 public:
  TSmeltveiligheidDialoog() : TSchakelaarDialoog(true, true) {}
  void FormShow();
  void TypeComboBoxClick();
  void StandaardButtonClick();
  void OkButtonClick(TOkGang& ok);

  TObjectLijst<TSmeltveiligheidType> Type;
  TVinkje Standaardiseerbaar;
  TBediening StandaardButton;
  TTekstLabel InomLabel;
  TPopupGrafiek Karakteristiek;
  int32_t StandaardItemIndex = -1;

 private:
  void ToonType();
  TTypeKopieen<TSmeltveiligheidType> kopieen_;
};

class TVermogenSchakelaarDialoog : public TSchakelaarDialoog<TVermogenSchakelaarSoort> {
 public:
  TVermogenSchakelaarDialoog();
  void FormShow();
  void TypeComboBoxClick();
  void StroomTypeComboBoxClick();
  void StandaardStroomButtonClick();
  void SpanningTypeComboBoxClick();
  void AardfoutBeveiligingCheckBoxClick();
  // Leaving a stage edit: its value into the own setting, the chart redrawn.
  void TrapVerlaten(size_t trap);
  void OkButtonClick(TOkGang& ok);

  // The current protection is an own setting of three stages entered by hand.
  static bool EigenInstelling(const TStroomType& t) { return t.Naam == "..." && t.InstellingSoort == 1; }

  TObjectLijst<TVermogenSchakelaarType> Type;
  TObjectLijst<TStroomType> StroomType;
  TObjectLijst<TSpanningType> SpanningType;
  TVinkje Standaardiseerbaar, AardfoutBeveiliging;
  TBediening StandaardStroomButton;
  TTekstLabel UnomLabel, InomLabel, IkthermischLabel, StroomtypeInomLabel;
  // I>, t>, I>>, t>>, I>>>, t>>>; then Ie>, te>.
  std::array<TGetalInvoer, 6> Trappen;
  TGetalInvoer Iegroot, tegroot;
  bool StroombeveiligingTab = false, AardlekTab = false;
  // The tab "Karakteristiek" is to be brought to the front (the hidden "Stroombeveiliging"
  // was in front); "Stroombeveiliging" to the front after choosing the own setting.
  bool NaarKarakteristiek = false, NaarStroombeveiliging = false;
  TPopupGrafiek Karakteristiek;
  int32_t StandaardItemIndex = -1;

 private:
  void ToonTypeWaarden();
  void ToonStroomtype();
  void LeesTrappen(TStroomType& t, TOkGang* ok);
  TVermogenSchakelaarType nulType_;
  TStroomType nulStroomType_;
  TSpanningType nulSpanningType_;
  TTypeKopieen<TVermogenSchakelaarType> typeKopieen_;
  TTypeKopieen<TStroomType> stroomKopieen_;
  TTypeKopieen<TSpanningType> spanningKopieen_;
  bool stroomGekozen_ = false, spanningGekozen_ = false, aardGewijzigd_ = false;
};

class TLastSchakelaarDialoog : public TSchakelaarDialoog<TLastSchakelaarSoort> {
 public:
  TLastSchakelaarDialoog() : TSchakelaarDialoog(true, false) {}
  void FormShow();
  void TypeComboBoxClick();
  void OkButtonClick(TOkGang& ok);

  TObjectLijst<TLastSchakelaarType> Type;
  TTekstLabel UnomLabel, InomLabel, IkthermischLabel;

 private:
  void ToonTypeWaarden();
  TLastSchakelaarType nulType_;
  TTypeKopieen<TLastSchakelaarType> kopieen_;
};

// One measurement as the bar chart reads it.
struct TMeting {
  std::string Datum;  // as entered
  double Date = 0;
  double I = 0, P = 0, S = 0;  // A, kW, kVA
};

// The measurements of grid rows (date, value) that have a readable date and a value in A, kW or
// kVA, sorted by date; powers and currents derived at a node of unom kV (none without node).
std::vector<TMeting> LeesMetingen(const std::vector<std::array<std::string, 2>>& rijen, double unom);

struct TMetingStaaf {
  std::string Label;
  double Waarde = 0;
};

class TMeetveldDialoog : public TSchakelaarDialoog<TMeetveldSoort> {
 public:
  TMeetveldDialoog() : TSchakelaarDialoog(false, false) {}
  void FormShow();
  void OkButtonClick(TOkGang& ok);
  // The bar chart of the latest measurements.
  void DrawMetingen();
  void GrafiekGrootheidClick();
  // Empties the rows van..tot of the measurements (they stay, empty).
  void Verwijderen(int32_t van, int32_t tot);
  // Every row of the measurements with the header, tab-separated, CR LF after each.
  std::string KopieerTekst() const;
  // "Grafiek" and "Grafiek en profieltype": the series of the files grid as shown (with the
  // calculated ones) into uit, for the chart window; with metPatroontype also the pattern
  // types into a workbook the user names. Files that gave nothing are reported first.
  void ProfielGrafiekButtonClick(bool metPatroontype, TMeetveldGrafiek& uit);

  std::array<TVinkje, 3> Trafo;         // voltage, current 1, current 2
  std::array<TTekstVeld, 3> Functie;
  // Rows of "Datum", "Waarde" (the last one empty for a new line), and of the files.
  std::vector<std::array<std::string, 2>> Metingen, Bestanden;
  uint8_t GrafiekjeGrootheid = 0;  // 0 current, 1 active power, 2 apparent power
  std::string GrafiekAs;
  std::vector<TMetingStaaf> Staven;

 private:
  std::vector<std::array<std::string, 2>> getoond_;
};

}  // namespace wexa
