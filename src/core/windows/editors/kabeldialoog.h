// The low-voltage cable dialog's logic: ends, fields, name, the first part's type (with its
// filter) and length, the switches of all nine conductors with the auxiliary protections and
// the conductor maps of both ends, the loads and generation along the cable on seven pages,
// geography, the shared tabs, the exchange of both ends and the OK that checks and writes the
// whole working cable back.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/windows/editors/bedieningen.h"
#include "core/windows/editors/frtak.h"
#include "core/windows/editors/objectdialoog.h"
#include "core/windows/editors/takschema.h"
#include "core/windows/editors/typelijsten.h"

namespace wexa {

// One page of items along the cable (Zeduvu-Zedezuzu groups, lighting, PV, heat pumps, charge
// points, cooking): the rows of the working cable's list, the selected one loaded into the
// page's controls, and adding, duplicating and deleting items.
template <class T>
struct TItemPagina {
  TRijenLijst Lijst;
  std::vector<T*>* Items = nullptr;
  std::function<std::vector<std::string>(const T&)> Cellen;  // the cells after the distance
  std::function<void(const T*)> Laad;                        // the controls from an item (nil: none)
  std::function<void(bool)> Activeer;                        // the controls usable with a row
  std::function<T*()> Maak;                                  // a new item with the defaults
  std::function<T*()> UitBedieningen;                        // an item from what the controls show
  std::function<void(T*)> Vrij;
  bool SettingUp = false;

  T* Geselecteerd() const {
    return Items && Lijst.Geselecteerd >= 0 && Lijst.Geselecteerd < static_cast<int32_t>(Items->size())
               ? (*Items)[static_cast<size_t>(Lijst.Geselecteerd)]
               : nullptr;
  }
  std::vector<std::string> Rij(const T& item) const {
    std::vector<std::string> r{std::to_string(item.Afstand) + " %"};
    for (std::string& c : Cellen(item)) r.push_back(std::move(c));
    return r;
  }
  void Vul() {
    Lijst.Rijen.clear();
    if (Items)
      for (const T* i : *Items) Lijst.Rijen.push_back(Rij(*i));
    Selecteer(Lijst.Rijen.empty() ? -1 : 0);
  }
  void Herschrijf() {
    if (const T* i = Geselecteerd()) Lijst.Rijen[static_cast<size_t>(Lijst.Geselecteerd)] = Rij(*i);
  }
  void Selecteer(int32_t rij) {
    Lijst.Geselecteerd = rij >= 0 && rij < static_cast<int32_t>(Lijst.Rijen.size()) ? rij : -1;
    SettingUp = true;
    const T* i = Geselecteerd();
    if (Activeer) Activeer(i != nullptr);
    if (Laad) Laad(i);
    SettingUp = false;
  }
  void Voeg(T* item) {
    Items->push_back(item);
    Lijst.Rijen.push_back(Rij(*item));
    Selecteer(static_cast<int32_t>(Lijst.Rijen.size()) - 1);
  }
  void Nieuw() { Voeg(Maak()); }
  void Dupliceer() { Voeg(UitBedieningen()); }
  void Verwijder() {
    const int32_t r = Lijst.Geselecteerd;
    T* i = Geselecteerd();
    if (!i) return;
    Items->erase(Items->begin() + r);
    Lijst.Rijen.erase(Lijst.Rijen.begin() + r);
    Vrij(i);
    Selecteer(std::min<int32_t>(r, static_cast<int32_t>(Lijst.Rijen.size()) - 1));
  }
  // A change of a control: stored in the selected item and its row rewritten, unless the page
  // is filling itself.
  bool Wijzig(const std::function<void(T&)>& zet) {
    T* i = Geselecteerd();
    if (SettingUp || !i) return false;
    zet(*i);
    Herschrijf();
    return true;
  }
};

// An entry of an auxiliary-conductor protection list: a fuse type or a current-protection type.
struct TBeveiligingRij {
  const TSmeltveiligheidType* Zekering = nullptr;
  const TStroomType* Relais = nullptr;
};

class TKabelDialoog {
 public:
  TKabelDialoog();
  ~TKabelDialoog();

  void Setup(TKabel& kabel, TTakPresentatie* presentatie, TNetwerk& netwerk, bool editable);
  void FormShow();
  void OkButtonClick(TOkGang& ok);
  void FormHide();

  // Type.
  void KabelTypeComboBoxClick();
  void KabelShortTypeComboBoxClick();
  // The filter asked through the user-interface port ("Kabeltype filteren").
  void KabeltypeFilterSpeedButtonClick();
  void FillKabeltypeComboBoxes(const std::string& filter);
  // Switching page.
  void UpdateSchakeling();
  bool HulpsysteemGetoond() const;
  void BeveiligingClick(int32_t eind);
  // The switch box last pressed (end 0/1, conductor row 0..8) and the menu's choice of the
  // node conductor it lands on.
  void SchakelaartjeMouseDown(int32_t eind, int32_t rij) {
    geklikt_ = {eind, rij};
  }
  std::array<bool, 10> PopupMenu1Popup() const;
  void PMClick(int32_t code);
  TSchemaInhoud Schema() const;
  // "< >": the cable turned around in the working copy.
  void AllesVerwisselenSpeedButtonClick();
  void GeoVerwijderenButtonClick();
  // The protection characteristic of an end's chosen entry (through the popup chart).
  std::function<void(const TBeveiligingRij&)> ToonBeveiliging;
  std::string OVtypePictureFileNaam;  // the lamp picture shown last

  // ---- Loads (16.112) ----
  void FillBelastingListView();
  void BelastingListViewSelectItem(int32_t rij);
  void BelastingListViewChanging();
  void NieuwBelastingSpeedButtonClick();
  void VerwijderBelastingSpeedButtonClick();
  void BelastingAfstandEditChange();
  void GEditChange();
  void GroeiComboBoxClick();
  void PatroonComboBoxClick();
  void ValueEditExit();
  void FaseWeergaveButtonClick() { Weergave(false); }
  void FaseFaseWeergaveButtonClick() { Weergave(true); }
  void SymmetrischClick(bool faseFase);
  void EersteRijGewijzigd(bool faseFase);

  // ---- The other item pages (16.120) ----
  void BelastingTypeComboBoxClick();
  void OVTypeComboBoxClick();
  void OVFaseClick();
  void KopieerOVSpeedButtonClick();
  void PlakOVSpeedButtonClick();
  void LaadpuntModusClick();
  void LaadpuntTypeComboBoxClick();
  // A control of an item page changed: the selected item takes its value (a number only when
  // it is good) and its row is rewritten.
  enum class TVeld : uint8_t {
    SAAfstand, SAAantal, SAFasen, SAGroei, SAPatroon1, SAPatroon2,
    OVAfstand, OVAantal,
    PVAfstand, PVAantal, PVPnom, PVOrientatie, PVTilt, PVCosref, PVFasen,
    WPAfstand, WPAantal, WPSoort, WPWoningtype, WPOppervlakte, WPCosinus, WPPatroon,
    LPAfstand, LPAantal, LPP, LPPatroon,
    KokenAfstand, KokenAantal, KokenP,
  };
  void Wijzig(TVeld veld);
  // The loads along the working cable on a canvas of that width (the header drawing).
  void TekenBelastingen(TCanvas& canvas, int32_t breedte, int32_t hoogte) const;

  TWerkkopie<TKabelSoort> W;
  TKabeldeel* OnlyKabeldeel = nullptr;
  TTakFrameLogica T;
  TVinkje Nieuw;
  TObjectLijst<TKabeltype> KabelType, KabelShortType;
  TGetalInvoer Lengte, Faalfrequentie;
  std::array<std::array<TVinkje, 4>, 2> sH;  // h1..h4 at both ends
  std::array<TKeuze, 2> Beveiliging;
  std::array<std::vector<TBeveiligingRij>, 2> BeveiligingRijen;
  TTekstLabel Inom, Inom_n, Inom_a, Inom_h;

  // The loads along the cable.
  TRijenLijst Belastingen;
  int32_t FaseBelastingFormNr = 3, FaseFaseBelastingFormNr = 3;
  std::array<std::array<TGetalInvoer, 2>, 6> BelastingWaarde;  // L1-N..L3-N, L1-L2, L1-L3, L2-L3
  TTekstLabel FaseValueLabel1, FaseValueLabel2, FaseFaseValueLabel1, FaseFaseValueLabel2;
  TVinkje FaseSymmetrisch, FaseFaseSymmetrisch;
  TGeheelInvoer BelastingAfstand;
  TGetalInvoer BelastingG;
  TKeuze Gedrag;
  TObjectLijst<TGroei> Groei;
  TObjectLijst<TPatroon> Patroon;
  TBediening BelastingBewerkbaar;

  // Zeduvu-Zedezuzu groups.
  TItemPagina<TKabelSA> SA;
  TGeheelInvoer SAAfstand, SAAantal;
  TObjectLijst<TBelastingType> BelastingType;
  TKeuze SAFasen;
  TObjectLijst<TGroei> SAGroei;
  TObjectLijst<TPatroon> SAPatroon1, SAPatroon2;
  TTekstLabel SAGroeiLabel, SAPatroonLabel1, SAPatroonLabel2;
  TVinkje WoningAarding;
  TGetalInvoer WoningRa;
  // Lighting.
  TItemPagina<TKabelOV> OV;
  TGeheelInvoer OVAfstand, OVAantal;
  TObjectLijst<TOVType> OVType;
  TKeuze OVFase, OVFasen;
  TBediening OVPlakken, OVKopieren;
  TTekstLabel OVtypeImage;  // its text the picture file to show, hidden without
  // PV.
  TItemPagina<TKabelPV> PV;
  TGeheelInvoer PVAfstand, PVAantal;
  TGetalInvoer PVPnom, PVOrientatie, PVTilt, PVCosref, PVSchaling;
  TKeuze PVFasen;
  TObjectLijst<TPatroon> PVPatroon;
  // Heat pumps.
  TItemPagina<TKabelWarmtepomp> Warmtepomp;
  TGeheelInvoer WarmtepompAfstand, WarmtepompAantal;
  TKeuze WarmtepompSoort, WarmtepompWoningType;
  TGetalInvoer WarmtepompOppervlakte, WarmtepompCosinus;
  TObjectLijst<TPatroon> WarmtepompPatroon;
  // Charge points.
  TItemPagina<TKabelLaadpunt> Laadpunt;
  TGeheelInvoer LaadpuntAfstand, LaadpuntAantal;
  TKeuze LaadpuntModus;  // 0 "P", 1 "Type"
  TGetalInvoer LaadpuntP;
  TKeuze LaadpuntType;
  TObjectLijst<TPatroon> LaadpuntPatroon;
  // Cooking.
  TItemPagina<TKabelKoken> Koken;
  TGeheelInvoer KokenAfstand, KokenAantal;
  TGetalInvoer KokenP;
  // The sub-page shown of "Belasting en opwekking": 0 loads .. 6 PV.
  int32_t BelastingPagina = 0;

  // Geography.
  TRijenLijst GeoPunten, Knopen;
  TTekstLabel GeoLengte, KnooppuntAfstand;
  bool GeografieTab = true;
  bool BetrouwbaarheidZichtbaar = true;
  // The picture of a lamp type for the lighting page; an unset check lets every regular file do.
  std::function<bool(const std::string&)> PlaatjeLaadbaar;

 private:
  void FillMogelijkeKabeltypen();
  // Every page's list and controls from the working cable (only the rows and the selected
  // item's distance after an exchange of the ends).
  void ToonPaginas(bool alleenRijen = false);
  void FillBeveiligingtypeComboBoxes();
  void ToonBelastingWaarden(const TKabelBelasting& b);
  void ReadBelastingWaarden(TKabelBelasting& b);
  void Weergave(bool faseFase);
  std::vector<std::string> BelastingRij(const TKabelBelasting& b) const;
  TKabelBelasting* GeselecteerdeBelasting() const;
  void KoppelPaginas();
  void ToonOVGroep(const TKabelOV* ov);
  void UpdateOVtypeImage();
  void ZetSAOnderschriften(const TKabelSA* sa);
  bool OVFaseFase(const TOVType& t) const;
  int32_t LaadpuntTypeCode() const;
  double Unom1() const;

  std::vector<TKabeltype*> mogelijk_;
  TTypeKopieen<TKabeltype> eigenType_;
  TTypeKopieen<TSmeltveiligheidType> eigenZekering_;
  TTypeKopieen<TStroomType> eigenRelais_;
  TTypeKopieen<TBelastingType> eigenBelastingType_;
  TTypeKopieen<TOVType> eigenOVType_;
  std::unique_ptr<TSmeltveiligheidType> nulZekering_;
  std::unique_ptr<TStroomType> nulRelais_;
  std::pair<int32_t, int32_t> geklikt_{-1, -1};
  std::array<bool, 2> gekozenBeveiliging_{};
  TOkGang* okGang_ = nullptr;
  bool settingUp_ = false;
  // Per load, the derived values shown: [phase or pair][P, Q, S, I, cos].
  std::array<std::array<double, 5>, 6> afgeleid_{};
};

// The phase list of the Zeduvu-Zedezuzu groups and PV: "L1/L2/L3", "L1", "L2", "L3", "driefasen".
const std::vector<std::string>& CableSAPhaseNames();

}  // namespace wexa
