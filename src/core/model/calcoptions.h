// The calculation options record: every setting of every calculation, held by value in
// the program options, a network, each network result and each stored case.
#pragma once

#include <cstdint>
#include <string>

#include "platform/array.h"

namespace wexa {

// A freshly constructed record is all zero, False and empty; FillDefaultCalculationOptions
// gives it the program's defaults. Copying copies every field (the texts are own copies).
// The flags of `Active` are indexed by option number and say whether the record gives
// that option itself (see MergeCaseCalculationOptions).
struct TCalculationOptions {
  double Sbase{};
  double Frequentie{};
  bool GeleiderTemperatuurToepassen{};
  int32_t GeleiderTemperatuur{};
  int32_t LinkImpedantie{};  // 0 = 1 µΩ, 1 = 10 µΩ, 2 = 100 µΩ, 3 = 1 mΩ, 4 = 10 mΩ
  double Wexa_WarmteWeerstand{};
  int32_t VerbindingInom{};  // 1, 2 or 3: which rated current of a connection counts
  // Voltage limits, normal situation, per unit.
  double Umin_HS{};
  double Umax_HS{};
  double Umin_TS{};
  double Umax_TS{};
  double Umin_MS{};
  double Umax_MS{};
  double Umin_LS{};
  double Umax_LS{};
  // Loading limits, normal situation, percent.
  double Blaag_Verbindingen{};
  double Bmax_Verbindingen{};
  double Blaag_Trafos{};
  double Bmax_Trafos{};
  double Blaag_Machines{};
  double Bmax_Machines{};
  // Limits of the fault situation.
  double Uminmin_HS{};
  double Umaxmax_HS{};
  double Uminmin_TS{};
  double Umaxmax_TS{};
  double Uminmin_MS{};
  double Umaxmax_MS{};
  double Uminmin_LS{};
  double Umaxmax_LS{};
  double Bmaxmax_Verbindingen{};
  double Bmaxmax_Trafos{};
  double Bmaxmax_Machines{};
  // Scaling presets; percentages per preset: 1 generation, 2 load, 3 PV, 4 wind.
  Array<std::string, 1, 7> PresetNamen{};
  Array<Array<int32_t, 1, 4>, 1, 7> PresetPercentages{};
  // Load flow.
  int32_t LF_DebugNiveau{};
  int32_t LF_MaxNRiter{};
  int32_t LF_GSiter{};
  double LF_Nauwkeurigheid{};
  int32_t LF_DivergentieFactor{};
  double LF_EilandX{};
  bool LF_FastDecoupled{};
  bool LF_GeenGenQCheck{};
  bool LF_AlleenP{};
  bool LF_ElimineerLinks{};
  // Costs.
  double KST_TB_LS{};
  double KST_TB_MSLS{};
  double KST_TB_MS{};
  double KST_TB_HS{};
  double KST_kWh_LS{};
  double KST_kWh_MSLS{};
  double KST_kWh_MS{};
  double KST_kWh_HS{};
  double KST_kW_LS{};
  double KST_kW_MSLS{};
  double KST_kW_MS{};
  double KST_kW_HS{};
  double KST_Rente{};
  double KST_VerliesFactor{};
  // Reliability, times in minutes.
  double B_Tsignaleren_kort{};
  double B_Tsignaleren_lang{};
  double B_Tstoringsploeg{};
  double B_Tlokaliseren_kort{};
  double B_Tlokaliseren_lang{};
  int32_t B_Lokaliseren{};  // 0 normal, 1 sequential search, 2 binary search
  double B_TlokaliserenSequ_lang{};
  int32_t B_TlokaliserenSequStations{};
  double B_TlokaliserenBinair_lang{};
  int32_t B_TlokaliserenBinairStations{};
  double B_Tisoleren_kort{};
  double B_Tisoleren_lang{};
  double B_Tverschakelen_kort{};
  double B_Tverschakelen_lang{};
  double B_Tnoodstroom{};
  double B_NoodstroomMaxS{};
  double B_NoodstroomMaxV{};
  bool B_Snel{};
  // Protection simulation and selectivity.
  int32_t V_Kabeliteraties{};
  bool V_NabijKnooppunten{};
  int32_t V_Foutweerstanden{};
  double V_Foutweerstand{};
  double V_Staffeltijd{};
  bool V_ElementBeveiligingen{};
  // Short circuit after IEC 61363.
  bool IEC61363_ms{};
  double IEC61363_t1{};
  double IEC61363_t2{};
  double IEC61363_t3{};
  double IEC61363_t4{};
  double IEC61363_t5{};
  int32_t IEC61363_InitType{};
  bool IEC61363_ForceerIkd{};
  bool IEC61363_GebruikIKd{};
  bool IEC61363_TerugvoedingOmvormers{};
  bool IEC61363_WarningsOn{};
  int32_t Vlamboog_Norm{};  // 0 IEEE 1584 (2002), 1 box test, 2 IEEE 1584 (2018)
  // Voltage-dip and protection analysis.
  int32_t NA_Kabeliteraties{};
  bool NA_NabijKnooppunten{};
  Array<int32_t, 1, 11> NA_FoutsoortAandeel{};
  bool BA_NulOhm{};
  bool BA_ExtraFout{};
  double BA_ExtraFoutweerstand{};
  bool BA_ExtraNonKabelFout{};
  double BA_ExtraNonKabelFoutweerstand{};
  int32_t BA_WeigerNivo{};
  double BA_Max_Tijd_Knooppunt_w0{};
  double BA_Max_Tijd_Tak_w0{};
  double BA_Max_Tijd_w1{};
  double BA_Max_Tijd_w2{};
  int32_t BA_Rapporteren{};  // bits: 1 remaining fault current, 2 tripping, 4 non-availability, 8 overload
  // Fault analysis.
  int32_t SA_Omschakelingen{};
  int32_t SA_OmschakelGrenzen{};
  bool SA_NegeerOverbelasting{};
  bool SA_NegeerOnderspanning{};
  bool SA_NegeerNetdeelgrensSchakelen{};
  bool SA_GeenEilandKnooppunten{};
  // Bottleneck analysis.
  int32_t KA_MinimaalOpwekkingsPercentage{};
  int32_t KA_MinimaalBelastingsPercentage{};
  int32_t KA_MaximaleSpanningsvariatiePercentage{};
  // Protection assessment.
  int32_t BC_p{};
  double BC_Staffeltijd{};
  std::string BC_InstelformulierenMap;
  std::string BC_InstelformulierenUitvoerMap;
  // Network loading over time.
  double LS_PrijsKWhVerlies{};
  double LS_PrijsKWVerlies{};
  double LS_BedrijfstijdBelastingVerlies{};
  double LS_BedrijfstijdOpwekkingVerlies{};
  double LS_NettoRente{};
  double LS_Umin{};
  double LS_Umax{};
  double LS_MinimaleBelasting{};
  double LS_MinimaleOpwekking{};
  int32_t LS_DefaultPlanperiode{};
  bool LS_DefaultTrapstandenAanpassen{};
  int32_t LS_DefaultPotentielePVSchalingspercentage{};
  int32_t LS_DefaultPotentieleLaadpuntSchalingspercentage{};
  // Touch-voltage safety.
  int32_t AV_GeleiderTemperatuurDikkekabel{};
  int32_t AV_GeleiderTemperatuurDunnekabel{};
  uint8_t AV_Foutfase{};  // 1 L1, 2 L2, 3 L3, 6 h1, 7 h2, 8 h3, 9 h4
  double AV_Boogweerstand{};
  double AV_Schoeiselweerstand{};
  int32_t AV_Aanraakwijze{};  // 11, 12 or 22 (hands to feet)
  int32_t AV_UaRmCurve{};     // percentile 5, 50 or 95
  std::string AV_ItgCurve;    // one of AvDangerCurveCodes
  std::string AV_ItgRisicoCurve;
  int32_t AV_KabelResolutie{};
  bool AV_Onderbreking_Berekenen{};
  bool AV_Onderbreking_NulKabel{};
  bool AV_Onderbreking_AardeKabel{};
  bool AV_Onderbreking_NulAansluitkabel{};
  bool AV_Onderbreking_AardeAansluitkabel{};
  bool AV_Onderbreking_NulAardeAansluiting{};
  bool AV_Onderbreking_AardingKnooppunt{};
  bool AV_Onderbreking_NulAardeKnooppunt{};
  bool AV_Onderbreking_AardingTrafo{};
  bool AV_Onderbreking_AardingAansluiting{};
  // Short circuit.
  int32_t Kortsluiting_GeleiderTemperatuurDikkekabel{};
  int32_t Kortsluiting_GeleiderTemperatuurDunnekabel{};
  int32_t Kortsluiting_KabelResolutie{};
  double Kortsluiting_MaxFoutTijd{};
  bool Kortsluiting_AlleenLSNetveiligheid{};
  // Voltage stiffness, three reference sets.
  Array<std::string, 1, 3> SV_SetNaam{};
  Array<uint8_t, 1, 3> SV_Faseasym{};
  Array<double, 1, 3> SV_Pasym{};
  Array<double, 1, 3> SV_Qasym{};
  Array<double, 1, 3> SV_MaxDipasym{};
  Array<double, 1, 3> SV_MaxImpedantieasym{};
  Array<double, 1, 3> SV_Psym{};
  Array<double, 1, 3> SV_Qsym{};
  Array<double, 1, 3> SV_MaxDipsym{};
  Array<double, 1, 3> SV_MaxImpedantiesym{};
  // Option-given flags by option number.
  Array<bool, 1, 300> Active{};

  friend bool operator==(const TCalculationOptions&, const TCalculationOptions&) = default;
};

inline constexpr int CalculationOptionFlagCount = 300;

// The codes of the danger curves of touch-voltage safety, in the order the settings
// dialog lists them.
inline constexpr const char* AvDangerCurveCodes[13] = {
    "B", "Lc", "C1", "C1, 5 s", "C2", "C3", "5 s", "37 mA, 5 s", "66 V, 5 s", "50 V, 5 s", "25 V, 5 s",
    "0.4 s", "0.2 s"};

// Sets every field to its default and all 300 flags to True.
void FillDefaultCalculationOptions(TCalculationOptions& options);

// Completes a stored case's options from the program's before the case is calculated:
// every option whose flag is False in the case takes the program's value; options with
// a True flag, fields without an option number and the flags themselves stay as they are.
void MergeCaseCalculationOptions(TCalculationOptions& caseOptions, const TCalculationOptions& programOptions);

// True when n is one of the option numbers that a case can give by itself (the numbers
// that MergeCaseCalculationOptions looks at).
bool IsCalculationOptionNumber(int n);

}  // namespace wexa
