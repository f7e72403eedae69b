// The house-connection dialog's logic ("Aansluiting"): the top panel with name and address; the
// general page with kind, phases and connection value, the service cable and its protection
// (with the option sets), the conductor mapping of the cable onto the node and the earthing of
// the meter box; the page of parts behind the meter (consumption and generation in load frames,
// groups of identical connections, public lighting, heat pump, charging points, cooking, PV,
// potential PV, wind turbine, battery, home energy management); the geography page; and the
// shared pages. OK reads every page into the working copy, asks what the connection value
// contradicts, then checks and copies back.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/windows/editors/elementdialoog.h"
#include "core/windows/editors/frbelasting.h"
#include "core/windows/editors/poorten.h"

namespace wexa {

// One entry of the protection list: a fuse type or a current-protection type.
struct TBeveiligingKeuze {
  TSmeltveiligheidType* Smelt = nullptr;
  TStroomType* Stroom = nullptr;
};

// The parts behind the meter in the order of their check boxes.
enum TAansluitingDeel : int32_t {
  adBelasting, adSA, adOV, adWarmtepomp, adLaadpunt, adKoken, adOpwekking, adPV, adWindmolen, adAccu, adHEMS,
  adPVpotentieel, adLaadpuntPotentieel, adAantal
};

class TAansluitingDialoog : public TElementDialoog<TAansluitingDialoogSoort> {
 public:
  TAansluitingDialoog();
  ~TAansluitingDialoog();

  // The dispatcher says whether the map mode can open (the panorama button follows it).
  void Setup(TAansluiting& a, TElementPresentatie* p, TNetwerk& n, bool editable, bool rzEnabled) {
    TElementDialoog::Setup(a, p, n, editable);
    Cyclorama.Zichtbaar = rzEnabled;
  }
  void FormShow();
  void OkButtonClick(TOkGang& ok);

  // General page.
  void SoortComboBoxClick();
  void FasenRadioGroupClick();
  void KabelTypeComboBoxClick();
  void KabelShortTypeComboBoxClick();
  void BeveiligingTypeComboBoxClick();
  // The option sets 1..3 (their names in the menus).
  void PMKabelSetClick(int32_t n);
  void PMBeveiligingSetClick(int32_t n);
  std::vector<std::string> KabelSetNamen() const;
  std::vector<std::string> BeveiligingSetNamen() const;
  // The node conductor (code 1..3, 6..9) of the cable's phase 1..3, chosen from its menu.
  void KiesGeleider(int32_t fase, int32_t code);
  void L1h1SpeedButtonClick();
  void ConfiguratieRadioGroupClick();
  void ShowKabelGeleiders();
  // Parts page.
  void BelastingItemCheckBoxClick(int32_t deel);  // -1: no sender
  void SATypeComboBoxClick();
  void SAAantalEditExit();
  void OVTypeComboBoxClick();
  void WarmtepompEditChange();
  void LaadpuntRadioClick();
  void LabelsStromen();  // charging point, potential charging point and cooking
  void PVAansluitKabelDoorsnedeComboBoxClick();
  void PVInverterPnomEditChange();
  void PVFasulatorSpeedButtonClick();
  void PVQRegelingTaktiekComboBoxClick();
  void PVPRegelingTaktiekComboBoxClick();
  void PVRendementTypeComboBoxClick();
  void WindmolenInverterPnomEditChange();
  void WindmolenRegelingTaktiekComboBoxClick();
  void WindmolenRendementTypeComboBoxClick();
  void AccuOplaadRendementTypeComboBoxClick();
  void AccuOntlaadRendementTypeComboBoxClick();
  void AccuRendementItemChange();
  // Geography page.
  void GeoVerwijderenButtonClick();
  void GoogleMapsButtonClick();
  void CycloramaButtonClick();

  bool SettingUp = false;

  // Top panel and identity.
  TTekstVeld Adres, Postcode, Woonplaats;
  TKeuze Soort, Fasen, Aansluitwaarde;
  TVinkje Risico;
  std::array<bool, 3> FaseGebruikt{};  // L1..L3 drawn solid
  TBediening BeeldCombi, BeeldOV, BeeldLP;
  std::string AansluitwaardeFormaat = "3 x 99 A";
  // Cable and protection.
  TObjectLijst<TKabeltype> KabelType, KabelShortType;
  TGetalInvoer Lengte;
  TKeuze Beveiliging;
  std::vector<TBeveiligingKeuze> BeveiligingObjecten;
  TBediening KabelSetje, BeveiligingSetje;
  // Conductors and earthing.
  TVinkje s_PE, s_Nh_PEh, s_PEh_PEh, s_PEh_a, s_Hh;
  TGetalInvoer Ra, Iaardlek;
  TKeuze Configuratie;
  std::vector<int32_t> ConfiguratieArraytje;
  TBediening L1h1, HulpBalken, HGeleider;
  bool FaseVast = false, NulVast = false, PEVast = false;  // conductors drawn solid
  TTekstLabel InomLabel;
  // Parts behind the meter.
  std::array<TVinkje, adAantal> Deel;       // the check boxes (Zichtbaar: offered)
  std::array<bool, adAantal> PaginaGetoond{};
  int32_t ActievePagina = -1;               // the part page brought to the front
  TBediening Potentieel;
  TBelastingFrameLogica BelastingFrame, OpwekkingFrame;
  TKeuze BelastingGedrag, OpwekkingGedrag;
  TObjectLijst<TGroei> BelastingGroei, SAGroei;
  TObjectLijst<TPatroon> OpwekkingPatroon, SAPatroon1, SAPatroon2, WarmtepompPatroon, LaadpuntPatroon,
      LaadpuntPotentieelPatroon, PVPatroon, WindmolenPatroon, AccuPatroon;
  TGetalInvoer BelastingInschakel, OpwekkingInschakel;
  TVinkje BelastingPiekt, OpwekkingPiekt;
  TTekstLabel BelastingGelijktijdigheid, OpwekkingGelijktijdigheid;
  // Zeduvu-Zedezuzu and public lighting.
  TGeheelInvoer SAAantal, OVAantal;
  TObjectLijst<TBelastingType> SAType;
  TObjectLijst<TOVType> OVType;
  TTekstLabel SAPmax1, SAPmaxn, SAGroeiLabel, SAPatroonLabel1, SAPatroonLabel2;
  std::string SAPmax1Hint;
  TKeuze OVFase, OVFasen;
  std::string OVAfbeelding;  // the lamp type's picture file, empty: none
  // Heat pump, charging points, cooking.
  TGetalInvoer WarmtepompAantal, WarmtepompOppervlakte, WarmtepompCos, LaadpuntP, LaadpuntPotentieelP, KokenP;
  TKeuze WarmtepompSoort, WoningType, LaadpuntType;
  TVinkje LaadpuntPKnop, LaadpuntTypeKnop;
  TTekstLabel WarmtepompPnomn, WarmtepompPnom1, WarmtepompInomn, OppervlakteWaarschuwing, LaadpuntI,
      LaadpuntPotentieelI, KokenI, KokenIaccent;
  // PV and potential PV.
  TGetalInvoer PVSchaling, PVInverterPnom, PVUuit, PVCosref, PVKabelLengte, PVpotPnom, PVpotOrientatie, PVpotTilt,
      PVpotUuit;
  std::array<TGetalInvoer, 3> PVPnom, PVTilt, PVOrientatie;
  std::array<TGetalInvoer, 5> PVQIn, PVQUit, PVPIn, PVPUit;
  TObjectLijst<TRendementType> PVRendement, WindRendement, AccuOplaad, AccuOntlaad;
  TKeuze PVFasenLijst, PVQTaktiek, PVPTaktiek, PVDoorsnede;
  TVinkje PVGeenPgeenQ;
  TBediening PVFasulator, PVCosrefRij, PVQCurve, PVPCurve;
  TTekstLabel PVDefaultFasen, PVQInLabel, PVdU;
  // Wind turbine, battery, home energy management.
  TGetalInvoer Windsnelheid, WindSnom, WindInverterPnom, WindUuit, WindCosref, WindKabelLengte;
  std::array<TGetalInvoer, 5> WindQIn, WindQUit;
  TKeuze WindSoort, WindFasenLijst, WindQTaktiek, WindDoorsnede;
  TVinkje WindGeenPgeenQ;
  TBediening WindCosrefRij, WindQCurve;
  TTekstLabel WindDefaultFasen, WindQInLabel;
  TGetalInvoer AccuSoC, AccuCosref, AccuInverterPnom, AccuCapaciteit, AccuCrate, AccuPref;
  TKeuze AccuSoort;
  TBediening AccuZelf;  // the battery's own profile and power (hidden under HEMS control)
  TTekstLabel AccuPdc;
  TKeuze HEMSRegime;
  std::array<TGetalInvoer, 3> HemsParameter;
  // Geography.
  TGetalInvoer GX, GY;
  TTekstLabel KnooppuntCoordinaten, KnooppuntAfstand, GeoLengte;
  TRijenLijst GeoPunten;
  TBediening Cyclorama;

 private:
  void FillAansluitwaardeComboBox();
  void AdoptAansluitwaardeFormaat(const std::string& waarde);
  void FillKabelTypeComboBoxes();
  void FillBeveiligingTypeComboBox();
  void ToonConfiguratie();
  void ToonSA(const TBelastingType* type, int32_t aantal);
  void ToonGeo();
  void HerVoedFrames();
  void L1h1Regel();
  int32_t StandaardFase() const;
  double Unom() const { return KnoopUnom(); }
  // The current label of a power in kW at the node's voltage by the phase choice.
  std::string StroomTekst(double pKW) const;
  void LeesDelen(TOkGang& ok);
  void Bevestig(TOkGang& ok);

  std::unique_ptr<TSmeltveiligheidType> nulSmelt_;
  TTypeKopieen<TKabeltype> kabelKopieen_;
  TTypeKopieen<TSmeltveiligheidType> smeltKopieen_;
  TTypeKopieen<TStroomType> stroomKopieen_;
  TTypeKopieen<TBelastingType> saKopieen_;
  TTypeKopieen<TOVType> ovKopieen_;
  TTypeKopieen<TRendementType> pvKopieen_, windKopieen_, oplaadKopieen_, ontlaadKopieen_;
  int32_t fasenGetoond_ = -1;
  int32_t laadpuntVGetoond_ = 0;
  bool laadpuntAangeraakt_ = false;
};

// The Zeduvu-Zedezuzu maximum power in kW of n connections of a load type's set 1 or 2:
// alpha x 0.001 x |V| x n + beta x sqrt(n x |V|), negative for a negative yearly consumption;
// 0 without a type or for n below 1.
double LoadTypeMaxPower(const TBelastingType* type, int32_t set, int32_t n);
// The yearly consumption of a charging point's type entry (0..5) and the power in kW it means.
int32_t LaadpuntJaarverbruik(int32_t entry);
double LaadpuntVermogen(int32_t jaarverbruik);

}  // namespace wexa
