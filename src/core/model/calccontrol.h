// The control records of the calculations (the choices made for one run), the stored
// calculation cases that a network keeps, and the program-wide run settings: one control
// record per calculation command, kept from start-up to the end of the program.
//
// Object references in these records are plain non-owning pointers. Because the run
// settings outlive every network, whoever frees a model object must call
// ForgetCalcReferences (below) so that no run setting keeps naming it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/berekening.h"
#include "core/model/calcoptions.h"
#include "platform/array.h"

namespace wexa {

struct TKardonObject;
struct TKnooppunt;

// The general part most records embed as their field Algemeen. Percentages are whole
// numbers, 100 = unchanged.
struct TAlgemeenControl {
  bool TrafoRegelingen{};
  bool ShuntRegelingen{};
  int32_t OpwekkingSchalingsPercentage{};
  int32_t BelastingSchalingsPercentage{};
  int32_t PVSchalingsPercentage{};
  int32_t WindSchalingsPercentage{};
  double ZonneTijd{};  // date-time of the sun position for PV
  friend bool operator==(const TAlgemeenControl&, const TAlgemeenControl&) = default;
};

struct TLFControl {
  TAlgemeenControl Algemeen{};
  TSubBerekening Extra{};  // sbLF .. sbLFg
  bool Parallelprocessing{};
  double Cosphi{};
  int32_t Startende{};
  std::string StartendeSelectie;
  std::vector<TKardonObject*> StartendeMotoren;  // references
  int32_t Uitvallende{};
  std::string UitvallendeSelectie;
  std::vector<TKardonObject*> UitvallendeObjecten;  // references
  int32_t UitvallendeRemainer{};
  int32_t UitvallendeDivisor{};
  std::string ProfielBestand;
  bool PatroonMetGelijktijdigheid{};
  int32_t PatroonWeek{};
  int32_t PatroonDag{};
  int32_t PatroonUur{};
  int32_t PatroonMaxPerUur{};
  bool PatroonEigenRange{};
  TDatumTijdArray PatroonTijden;
  bool PatroonLiteResultaten{};
  friend bool operator==(const TLFControl&, const TLFControl&) = default;
};

struct TMLFControl {
  bool TrafoRegelingen{};
  bool ShuntRegelingen{};
  std::vector<int32_t> Presets;
  friend bool operator==(const TMLFControl&, const TMLFControl&) = default;
};

struct TDynControl {
  std::string Casus;
  std::string CasusOmschrijving;
  int32_t CasusIndex{};
  int32_t MOR_Methode{};
  double tstart{};
  double tend{};
  double rtol{};
  double atol{};
  double hmax{};
  double hmin{};
  double Sbase{};
  double w0{};
  double fnom{};
  double MOR_Tolerance{};
  double Rsnubber_machines{};
  double Rsnubber_condensatoren{};
  double Rsnubber_homopolair{};
  double Rsnubber_kortsluiting{};
  double Rbotte_kortsluiting{};
  double Tinit{};
  double MinLengteCKabel{};
  bool UseTanDelta{};
  bool NeglectCcable{};
  bool LinksElimineren{};
  bool DebugMode{};
  bool TijdDomeinInit{};
  bool UseModelReduction{};
  bool ABC_Reference{};
  bool bMOR_AutoTol{};
  bool bMOR_SingularPerturbation{};
  bool bSparseLU{};
  bool bParallelJac{};
  friend bool operator==(const TDynControl&, const TDynControl&) = default;
};

struct TIECControl {
  TKnooppunt* SingleNodeKnooppunt{};  // reference
  bool IEC60909{};
  TSubBerekening Sluiting{};  // sbIECFFFmax .. sbIECFFEmin
  bool TapsBase{};
  bool IEC60909ExtendedLSTolerantie{};
  friend bool operator==(const TIECControl&, const TIECControl&) = default;
};

struct TBetrouwbaarheidControl {
  bool WeigerendeSchakelaars{};
  bool CommonCauseFouten{};
  bool Onderhoud{};
  TAlgemeenControl Algemeen{};
  friend bool operator==(const TBetrouwbaarheidControl&, const TBetrouwbaarheidControl&) = default;
};

struct TBeveiligingSingleFaultControl {
  TFaultSoort FaultSoort{};
  double Rff{};
  double Xff{};
  double Rfe{};
  double Xfe{};
  double Afstand{};
  TAlgemeenControl Algemeen{};
  friend bool operator==(const TBeveiligingSingleFaultControl&, const TBeveiligingSingleFaultControl&) = default;
};

struct TBeveiligingSimulatieControl {
  TFaultSoortSet FaultSoorten{};
  double Rff{};
  double Xff{};
  double Rfe{};
  double Xfe{};
  TAlgemeenControl Algemeen{};
  friend bool operator==(const TBeveiligingSimulatieControl&, const TBeveiligingSimulatieControl&) = default;
};

struct TBeveiligingSelectiviteitControl {
  TFaultSoortSet FaultSoorten{};
  TAlgemeenControl Algemeen{};
  friend bool operator==(const TBeveiligingSelectiviteitControl&,
                         const TBeveiligingSelectiviteitControl&) = default;
};

struct THarmLFControl {
  bool BelastingImpedantieMeenemen{};
  std::string Norm;
  TAlgemeenControl Algemeen{};
  friend bool operator==(const THarmLFControl&, const THarmLFControl&) = default;
};

struct THarmSweepControl {
  int32_t Start{};
  int32_t Stop{};
  int32_t Stap{};
  bool BelastingImpedantieMeenemen{};
  friend bool operator==(const THarmSweepControl&, const THarmSweepControl&) = default;
};

struct THarmTFControl {
  int32_t BelastingModel{};
  double KN{};
  double FN{};
  TAlgemeenControl Algemeen{};
  friend bool operator==(const THarmTFControl&, const THarmTFControl&) = default;
};

struct TLF9Control {
  int32_t Jaar{};
  int32_t Uref{};
  int32_t BelastingOpgaveWijze{};
  int32_t OpwekkingSchalingsPercentage{};
  int32_t BelastingSchalingsPercentage{};
  int32_t PVSchalingsPercentage{};
  int32_t PVpotentieelSchalingsPercentage{};
  int32_t LaadpuntpotentieelSchalingsPercentage{};
  double PatroonTijd{};  // date-time
  int32_t PatroonItem{};
  int32_t OVstatus{};
  int32_t OVSchalingsPercentage{};
  int32_t Motorstatus{};
  int32_t Ushow{};  // entry of the per-conductor results shown: -1 lower bound, 0 value, 1 upper bound (TLF9Waarde)
  bool AlleenDitBlad{};
  friend bool operator==(const TLF9Control&, const TLF9Control&) = default;
};

struct TLSControl {
  int32_t Jaar{};
  TSubBerekening Soort{};  // sbLS .. sbLSprofiel
  bool TrapstandenAanpassen{};
  int32_t PVpotentieelSchalingsPercentage{};
  int32_t LaadpuntpotentieelSchalingsPercentage{};
  bool OVonsteken{};
  bool MotorenStarten{};
  int32_t PatroonWeek{};
  int32_t PatroonDag{};
  int32_t PatroonMaxPerUur{};
  std::string ProfielBestand;
  bool Parallelprocessing{};
  TDatumTijdArray ProfielTijden;
  std::vector<int32_t> Jaren;
  bool AlleenDitBlad{};
  friend bool operator==(const TLSControl&, const TLSControl&) = default;
};

struct TWexaControl {
  bool OokAchterDeMeterkast{};
  bool OokOpMoffen{};
  TKardonObject* SingleNodeKardonObject{};  // reference
  uint8_t Welke{};
  int32_t WandelendeKnooppuntConfiguratie{};
  int32_t WandelendeAansluitingAardingConfiguratie{};
  int32_t WandelendeAansluitingKabelSet{};
  int32_t WandelendeAansluitingBeveiligingSet{};
  friend bool operator==(const TWexaControl&, const TWexaControl&) = default;
};

struct TKRTControl {
  TKardonObject* SingleNodeKardonObject{};  // reference
  uint8_t SluitingIndex{};
  uint8_t BoogweerstandIndex{};
  uint8_t Afstand{};
  uint8_t Welke{};
  uint8_t Algoritme{};
  // Fault kinds in the order of KRTSluitingCaptions.
  Array<bool, 0, 19> SluitingArray{};
  // Arc resistances 0, 0.01, 0.1 and 1 Ohm.
  Array<bool, 0, 3> BoogweerstandArray{};
  friend bool operator==(const TKRTControl&, const TKRTControl&) = default;
};

// The captions of the fault kinds of SluitingArray, as the short-circuit dialog shows them.
inline constexpr const char* KRTSluitingCaptions[20] = {
    "L1/L2/L3-N", "L1-N",  "L2-N",  "L3-N",  "L1/L2/L3-PE", "L1-PE", "L2-PE", "L3-PE", "h1-N",  "h2-N",
    "h3-N",       "h4-N",  "h1-PE", "h2-PE", "h3-PE",       "h4-PE", "L1-L2", "L1-L3", "L2-L3", "L1-L2-L3"};

struct TSVControl {
  TKardonObject* SingleNodeKardonObject{};  // reference
  uint8_t Welke{};
  TSubBerekening Soort{};  // sbSVa, sbSVs or sbSVas
  uint8_t Setje{};         // reference set 1..3 of the options
  friend bool operator==(const TSVControl&, const TSVControl&) = default;
};

struct TKR5Control {
  std::string DataFile;
  friend bool operator==(const TKR5Control&, const TKR5Control&) = default;
};

struct TKS5Control {
  TSubBerekening Fase{};  // sbKS51 .. sbKS5Ext
  std::vector<std::string> MeetFiles;
  std::vector<std::string> ProfielFiles;
  int32_t VanDatum{};
  int32_t TotDatum{};
  int32_t PVDensiteit{};
  friend bool operator==(const TKS5Control&, const TKS5Control&) = default;
};

struct TKQ9Control {
  double Datum{};              // date-time
  Array<bool, 1, 25> Uren{};  // the hours of the day to calculate
  friend bool operator==(const TKQ9Control&, const TKQ9Control&) = default;
};

struct TBeveiligingCompanyControl {
  uint8_t Welke{};
  TFaultSoortSet Faults{};
  bool Weigeren{};
  bool I2tVanKabelsNegerenBijWeigeren{};
  TAlgemeenControl Algemeen{};
  friend bool operator==(const TBeveiligingCompanyControl&, const TBeveiligingCompanyControl&) = default;
};

// ---- Stored calculation cases ----

// A named, dated pair of calculation options and control record that a network keeps in
// its Cases list. A new case has every field zero, empty or False (all option flags
// False: it gives no option until one is set). The plain class serves the kinds without
// a control record of their own (bFA, bKST, bHlf, bSD, bBA).
struct TCalcCase {
  TCalcCase() = default;
  TCalcCase(const TCalcCase&) = default;
  TCalcCase& operator=(const TCalcCase&) = default;
  virtual ~TCalcCase() = default;

  std::string Naam;
  double Datum{};  // date-time the case was made
  TBerekening Berekening{};
  TCalculationOptions CalculationOptions{};
};

template <class TControl>
struct TCalcCaseWith : TCalcCase {
  TControl Control{};
};

struct TLFCase : TCalcCaseWith<TLFControl> {};
struct TIECCase : TCalcCaseWith<TIECControl> {};
struct TBetrouwbaarheidCase : TCalcCaseWith<TBetrouwbaarheidControl> {};
struct TBeveiligingSingleFaultCase : TCalcCaseWith<TBeveiligingSingleFaultControl> {};
struct TBeveiligingSimulatieCase : TCalcCaseWith<TBeveiligingSimulatieControl> {};
struct TBeveiligingSelectiviteitCase : TCalcCaseWith<TBeveiligingSelectiviteitControl> {};
struct TBeveiligingAnalyseCase : TCalcCaseWith<TAlgemeenControl> {};
struct TStoringsAnalyseCase : TCalcCaseWith<TAlgemeenControl> {};
struct THarmSweepCase : TCalcCaseWith<THarmSweepControl> {};
struct TLF9Case : TCalcCaseWith<TLF9Control> {};
struct TLSCase : TCalcCaseWith<TLSControl> {};
struct TWexaCase : TCalcCaseWith<TWexaControl> {};
struct TKRTCase : TCalcCaseWith<TKRTControl> {};
struct TSVCase : TCalcCaseWith<TSVControl> {};
struct TKR5Case : TCalcCaseWith<TKR5Control> {};
struct TKS5Case : TCalcCaseWith<TKS5Control> {};
struct TKQ9Case : TCalcCaseWith<TKQ9Control> {};

// Frees a case of any class with its options and control record (the objects its control
// record names are references and stay). Nil is allowed.
void FreeCalculationCase(TCalcCase* calcCase);

// ---- Run settings ----
//
// One control record per calculation command, handed to the command's settings dialog,
// which leaves the user's choices in it for the next run. They belong to the
// user-interface thread: they are written only there and never while calculation workers
// run; a worker gets its control record by value.

extern TLFControl LFControlDefaults;
extern TMLFControl MLFControlDefaults;
extern TDynControl DynControlDefaults;
extern TIECControl IECControlDefaults;
extern TBetrouwbaarheidControl BetrouwbaarheidControlDefaults;
extern TBeveiligingSingleFaultControl BeveiligingSingleFaultControlDefaults;
extern TBeveiligingSimulatieControl BeveiligingSimulatieControlDefaults;
extern TBeveiligingSelectiviteitControl BeveiligingSelectiviteitControlDefaults;
extern THarmLFControl HarmLFControlDefaults;
extern THarmSweepControl HarmSweepControlDefaults;
extern THarmTFControl HarmTFControlDefaults;
extern TLF9Control LF9ControlDefaults;
extern TLSControl LSControlDefaults;
extern TWexaControl WexaControlDefaults;
extern TKRTControl KRTControlDefaults;
extern TSVControl SVControlDefaults;
extern TKR5Control KR5ControlDefaults;
extern TKS5Control KS5ControlDefaults;
extern TKQ9Control KQ9ControlDefaults;
extern TBeveiligingCompanyControl BeveiligingCompanyControlDefaults;
// The analyses whose record is the general part only (voltage-dip, protection and fault
// analysis).
extern TAlgemeenControl AlgemeenControlDefaults;

// Gives every run setting its start value (PatroonTijd of the per-conductor load flow:
// the moment of the call) and makes the calling thread the owner of the run settings.
// Called once at start-up, before any window exists.
void InitializeCalcRunSettings();
// Empties the run settings at the end of the program.
void ReleaseCalcRunSettings();

// FOR THE FREE FUNCTIONS OF THE MODEL: call ForgetCalcReferences(object) for every model
// object (node, branch, element, secondary object, ...) before it is freed, also when a
// whole network is freed or emptied. It clears every run setting that names the object
// (single-object references become nil; the object leaves the lists of starting motors
// and failing objects), so that no run setting dangles once the object is gone.
// Called from any other thread than the owner of the run settings (a worker freeing its
// network copy, whose objects no run setting names) it leaves them alone, so it never
// races with the user-interface thread.
void ForgetCalcReferences(const TKardonObject* object);

// The same for the records that a network keeps (its stored cases, the control record in
// a network result): clears every reference to the object in that record only.
void ForgetCalcReferences(TCalcCase& calcCase, const TKardonObject* object);
void ForgetCalcReferences(TLFControl& control, const TKardonObject* object);
void ForgetCalcReferences(TIECControl& control, const TKardonObject* object);
void ForgetCalcReferences(TWexaControl& control, const TKardonObject* object);
void ForgetCalcReferences(TKRTControl& control, const TKardonObject* object);
void ForgetCalcReferences(TSVControl& control, const TKardonObject* object);

}  // namespace wexa
