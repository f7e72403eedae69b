/*
 * Gives an options record its default values and later completes a case's record from the
 * program's. Both steps meet in the `Active` flags: filling the defaults sets every flag, so the
 * merge takes nothing from the program until a flag has been cleared. The merge and the
 * option-number test are generated from one table of number and field pairs, so they cannot
 * disagree about which numbers exist. A field outside that table can have a default but is never
 * merged.
 */
#include "core/model/calcoptions.h"

namespace wexa {

void FillDefaultCalculationOptions(TCalculationOptions& o) {
  // The reset has to come first, because it wipes whatever the record held, texts and flags
  // included. Fields not assigned below keep zero, False or empty text from here, for example
  // LF_FastDecoupled, the KST_kW costs and BC_InstelformulierenMap.
  o = TCalculationOptions{};
  o.Sbase = 1.0;
  o.Frequentie = 50.0;
  o.GeleiderTemperatuurToepassen = true;
  o.GeleiderTemperatuur = 30;
  // This is a choice from the list in the header, not an impedance: 2 selects 100 µΩ. It has no
  // option number, so a case keeps its own choice when merged.
  o.LinkImpedantie = 2;
  o.Wexa_WarmteWeerstand = 1.0;
  // Zero from the reset lies outside the choices 1 to 3, so this needs an explicit default.
  o.VerbindingInom = 1;
  o.Umin_HS = 0.98;
  o.Umax_HS = 1.08;
  o.Umin_TS = 0.95;
  o.Umax_TS = 1.05;
  o.Umin_MS = 0.95;
  o.Umax_MS = 1.05;
  o.Umin_LS = 0.9;
  o.Umax_LS = 1.06;
  o.Blaag_Verbindingen = 5.0;
  o.Bmax_Verbindingen = 100.0;
  o.Blaag_Trafos = 5.0;
  o.Bmax_Trafos = 100.0;
  o.Blaag_Machines = 5.0;
  o.Bmax_Machines = 105.0;
  // The fault-situation band is wider than the normal one for HS, TS and MS: HS goes from
  // 0.98..1.08 to 0.9..1.1. For LS both bands are 0.9..1.06, so a change to one does not carry
  // over to the other.
  o.Uminmin_HS = 0.9;
  o.Umaxmax_HS = 1.1;
  o.Uminmin_TS = 0.9;
  o.Umaxmax_TS = 1.1;
  o.Uminmin_MS = 0.9;
  o.Umaxmax_MS = 1.1;
  o.Uminmin_LS = 0.9;
  o.Umaxmax_LS = 1.06;
  o.Bmaxmax_Verbindingen = 120.0;
  o.Bmaxmax_Trafos = 120.0;
  o.Bmaxmax_Machines = 120.0;

  // Only the first four presets get a name; names 5 to 7 stay empty from the reset.
  o.PresetNamen[1] = "Nacht";
  o.PresetNamen[2] = "Ochtend";
  o.PresetNamen[3] = "Middag";
  o.PresetNamen[4] = "Avond";
  // Generation, load, PV, wind per preset; the three presets of the user at full scale.
  constexpr int32_t presets[7][4] = {{100, 25, 0, 100}, {50, 75, 50, 50}, {0, 50, 100, 50}, {0, 100, 0, 0},
                                     {100, 100, 100, 100}, {100, 100, 100, 100}, {100, 100, 100, 100}};
  // The record's arrays count from 1 and the local table from 0, hence the minus ones. For p = 2
  // and c = 3 the value is presets[1][2] = 50, the PV percentage of "Ochtend".
  for (int p = 1; p <= 7; ++p)
    for (int c = 1; c <= 4; ++c) o.PresetPercentages[p][c] = presets[p - 1][c - 1];

  o.LF_DebugNiveau = 0;
  o.LF_MaxNRiter = 15;
  // Has no option number, unlike the iteration limit above it, so the merge leaves a case's own
  // value in place.
  o.LF_GSiter = 2;
  o.LF_Nauwkeurigheid = 0.00001;
  o.LF_DivergentieFactor = 100;
  o.LF_EilandX = 0.5;

  o.KST_TB_LS = 2000.0;
  o.KST_TB_MSLS = 2500.0;
  o.KST_TB_MS = 3000.0;
  o.KST_TB_HS = 4000.0;
  o.KST_kWh_LS = 0.1;
  o.KST_kWh_MSLS = 0.1;
  o.KST_kWh_MS = 0.1;
  o.KST_kWh_HS = 0.1;
  o.KST_Rente = 4.0;
  o.KST_VerliesFactor = 0.2;

  o.B_Tsignaleren_lang = 5.0;
  o.B_Tstoringsploeg = 30.0;
  o.B_Tlokaliseren_lang = 30.0;
  o.B_TlokaliserenSequ_lang = 100.0;
  o.B_TlokaliserenSequStations = 10;
  o.B_TlokaliserenBinair_lang = 60.0;
  o.B_TlokaliserenBinairStations = 10;
  o.B_Tisoleren_kort = 5.0;
  o.B_Tisoleren_lang = 15.0;
  o.B_Tverschakelen_kort = 5.0;
  o.B_Tverschakelen_lang = 15.0;
  o.B_Tnoodstroom = 120.0;
  o.B_NoodstroomMaxS = 250.0;
  o.B_NoodstroomMaxV = 1.0;

  // None of the IEC61363 fields is in the option table. A case therefore calculates with the
  // values stored in its own record, whatever the program's are.
  o.IEC61363_t1 = 1.0;
  o.IEC61363_t2 = 2.0;
  o.IEC61363_t3 = 3.0;
  o.IEC61363_t4 = 4.0;
  o.IEC61363_t5 = 5.0;
  o.IEC61363_ForceerIkd = true;
  o.IEC61363_GebruikIKd = true;
  o.IEC61363_TerugvoedingOmvormers = true;
  o.IEC61363_WarningsOn = true;

  o.BA_NulOhm = true;
  o.BA_ExtraFout = true;
  o.BA_ExtraFoutweerstand = 1.0;
  o.BA_ExtraNonKabelFout = true;
  o.BA_ExtraNonKabelFoutweerstand = 3.0;
  // A bit mask: 255 sets the low eight bits, so the four documented reports (1 + 2 + 4 + 8 = 15)
  // are all on.
  o.BA_Rapporteren = 255;

  o.SA_Omschakelingen = 3;

  o.KA_MinimaalOpwekkingsPercentage = 25;
  o.KA_MinimaalBelastingsPercentage = 25;
  o.KA_MaximaleSpanningsvariatiePercentage = 6;

  o.BC_p = 2;
  o.BC_Staffeltijd = 0.3;
  // No folder of empty forms is known until the user names one; the filled-in forms go
  // to a folder under the system's temporary folder.
  o.BC_InstelformulierenUitvoerMap = "/tmp/instelformulieren";

  o.LS_PrijsKWhVerlies = 0.1;
  o.LS_BedrijfstijdBelastingVerlies = 3000.0;
  o.LS_BedrijfstijdOpwekkingVerlies = 300.0;
  o.LS_NettoRente = 1.0;
  // These two limits are not per unit like Umin_LS and Umax_LS: 207 and 253 lie 10 percent below
  // and above 230.
  o.LS_Umin = 207.0;
  o.LS_Umax = 253.0;
  o.LS_MinimaleBelasting = 25.0;
  o.LS_MinimaleOpwekking = 25.0;

  o.AV_GeleiderTemperatuurDikkekabel = 30;
  o.AV_GeleiderTemperatuurDunnekabel = 30;
  // Zero is not among the documented codes for the fault phase, the way of touching or the
  // percentile, so these three cannot be left to the reset.
  o.AV_Foutfase = 1;
  o.AV_Aanraakwijze = 22;
  o.AV_UaRmCurve = 5;
  // Both curve texts are spelled exactly as in AvDangerCurveCodes, comma and spaces included; keep
  // them identical when either side changes.
  o.AV_ItgCurve = "66 V, 5 s";
  o.AV_ItgRisicoCurve = "25 V, 5 s";

  o.Kortsluiting_GeleiderTemperatuurDikkekabel = 20;
  o.Kortsluiting_GeleiderTemperatuurDunnekabel = 20;
  o.Kortsluiting_MaxFoutTijd = 5.0;

  // All three reference sets get phase 1, but only set 1 gets powers and impedances below. Sets 2
  // and 3 keep zero there.
  o.SV_Faseasym.Fill(1);
  o.SV_Pasym[1] = 3.5;
  o.SV_MaxImpedantieasym[1] = 0.472;
  o.SV_Psym[1] = 11.0;
  o.SV_MaxImpedantiesym[1] = 0.283;

  // Must follow the reset, which leaves the flags False. Without it, merging a case filled here
  // would replace all its numbered options with the program's.
  o.Active.Fill(true);
}

namespace calcoptions_merge {

// One entry per option number: the merge copies the field(s) of a number whose flag the
// case leaves False. Kept as one table so the option numbers are listed in one place.
#define WEXA_CALC_OPTION_NUMBERS(X)                 \
  X(11, Sbase)                                      \
  X(12, Frequentie)                                 \
  X(13, GeleiderTemperatuurToepassen)               \
  X(14, GeleiderTemperatuur)                        \
  X(15, VerbindingInom)                             \
  X(16, Wexa_WarmteWeerstand)                       \
  X(21, Umin_HS)                                    \
  X(22, Umax_HS)                                    \
  X(23, Umin_TS)                                    \
  X(24, Umax_TS)                                    \
  X(25, Umin_MS)                                    \
  X(26, Umax_MS)                                    \
  X(27, Umin_LS)                                    \
  X(28, Umax_LS)                                    \
  X(29, Blaag_Verbindingen)                         \
  X(30, Bmax_Verbindingen)                          \
  X(31, Blaag_Trafos)                               \
  X(32, Bmax_Trafos)                                \
  X(33, Blaag_Machines)                             \
  X(34, Bmax_Machines)                              \
  X(35, Uminmin_HS)                                 \
  X(36, Umaxmax_HS)                                 \
  X(37, Uminmin_TS)                                 \
  X(38, Umaxmax_TS)                                 \
  X(39, Uminmin_MS)                                 \
  X(40, Umaxmax_MS)                                 \
  X(41, Uminmin_LS)                                 \
  X(42, Umaxmax_LS)                                 \
  X(43, Bmaxmax_Verbindingen)                       \
  X(44, Bmaxmax_Trafos)                             \
  X(45, Bmaxmax_Machines)                           \
  X(51, LF_DebugNiveau)                             \
  X(52, LF_MaxNRiter)                               \
  X(53, LF_Nauwkeurigheid)                          \
  X(54, LF_DivergentieFactor)                       \
  X(56, LF_EilandX)                                 \
  X(61, KST_TB_LS)                                  \
  X(62, KST_TB_MS)                                  \
  X(63, KST_TB_HS)                                  \
  X(64, KST_kWh_LS)                                 \
  X(65, KST_kWh_MS)                                 \
  X(66, KST_kWh_HS)                                 \
  X(67, KST_kW_LS)                                  \
  X(68, KST_kW_MS)                                  \
  X(69, KST_kW_HS)                                  \
  X(74, KST_Rente)                                  \
  X(76, KST_VerliesFactor)                          \
  X(81, B_Tsignaleren_kort)                         \
  X(82, B_Tsignaleren_lang)                         \
  X(83, B_Tstoringsploeg)                           \
  X(84, B_Tlokaliseren_kort)                        \
  X(85, B_Tlokaliseren_lang)                        \
  X(86, B_Lokaliseren)                              \
  X(87, B_TlokaliserenSequ_lang)                    \
  X(88, B_TlokaliserenSequStations)                 \
  X(89, B_TlokaliserenBinair_lang)                  \
  X(90, B_TlokaliserenBinairStations)               \
  X(91, B_Tisoleren_kort)                           \
  X(92, B_Tisoleren_lang)                           \
  X(93, B_Tverschakelen_kort)                       \
  X(94, B_Tverschakelen_lang)                       \
  X(95, B_Tnoodstroom)                              \
  X(96, B_NoodstroomMaxS)                           \
  X(97, B_NoodstroomMaxV)                           \
  X(98, B_Snel)                                     \
  X(101, V_Kabeliteraties)                          \
  X(105, V_NabijKnooppunten)                        \
  X(102, V_Foutweerstanden)                         \
  X(106, V_Foutweerstand)                           \
  X(104, V_ElementBeveiligingen)                    \
  X(111, NA_Kabeliteraties)                         \
  X(112, NA_NabijKnooppunten)                       \
  X(121, NA_FoutsoortAandeel)                       \
  X(141, BA_WeigerNivo)                             \
  X(142, BA_Max_Tijd_Knooppunt_w0)                  \
  X(143, BA_Max_Tijd_Tak_w0)                        \
  X(144, BA_Max_Tijd_w1)                            \
  X(145, BA_Max_Tijd_w2)                            \
  X(151, SA_Omschakelingen)                         \
  X(152, SA_OmschakelGrenzen)                       \
  X(153, SA_NegeerOverbelasting)                    \
  X(154, SA_NegeerOnderspanning)                    \
  X(155, SA_NegeerNetdeelgrensSchakelen)            \
  X(156, SA_GeenEilandKnooppunten)                  \
  X(202, LS_PrijsKWhVerlies)                        \
  X(203, LS_PrijsKWVerlies)                         \
  X(204, LS_BedrijfstijdBelastingVerlies)           \
  X(215, LS_BedrijfstijdOpwekkingVerlies)           \
  X(205, LS_NettoRente)                             \
  X(207, LS_Umin)                                   \
  X(208, LS_Umax)                                   \
  X(210, LS_MinimaleBelasting)                      \
  X(211, LS_MinimaleOpwekking)                      \
  X(212, LS_DefaultPlanperiode)                     \
  X(214, LS_DefaultTrapstandenAanpassen)            \
  X(220, AV_GeleiderTemperatuurDikkekabel)          \
  X(221, AV_Foutfase)                               \
  X(222, AV_Boogweerstand)                          \
  X(223, AV_Schoeiselweerstand)                     \
  X(224, AV_Aanraakwijze)                           \
  X(225, AV_UaRmCurve)                              \
  X(226, AV_ItgCurve)                               \
  X(227, AV_KabelResolutie)                         \
  X(228, AV_Onderbreking_Berekenen)                 \
  X(229, AV_Onderbreking_NulKabel)                  \
  X(230, AV_Onderbreking_AardeKabel)                \
  X(231, AV_Onderbreking_NulAansluitkabel)          \
  X(232, AV_Onderbreking_AardeAansluitkabel)        \
  X(233, AV_Onderbreking_NulAardeAansluiting)       \
  X(234, AV_Onderbreking_AardingKnooppunt)          \
  X(235, AV_Onderbreking_NulAardeKnooppunt)         \
  X(236, AV_Onderbreking_AardingTrafo)              \
  X(237, AV_Onderbreking_AardingAansluiting)        \
  X(241, Kortsluiting_MaxFoutTijd)                  \
  X(242, Kortsluiting_KabelResolutie)               \
  X(243, Kortsluiting_AlleenLSNetveiligheid)        \
  X(244, Kortsluiting_GeleiderTemperatuurDikkekabel) \
  X(251, SV_Faseasym)                               \
  X(252, SV_Pasym)                                  \
  X(253, SV_Qasym)                                  \
  X(254, SV_MaxDipasym)                             \
  X(255, SV_MaxImpedantieasym)                      \
  X(256, SV_Psym)                                   \
  X(257, SV_Qsym)                                   \
  X(258, SV_MaxDipsym)                              \
  X(259, SV_MaxImpedantiesym)

// Keeps the number and drops the field. The comma after the last number is allowed in an
// initializer list.
#define WEXA_CALC_OPTION_NUMBER(n, field) n,
// The numbers stand in table order, which is not ascending: 105 comes before 102, and 215 before
// 205. A binary search would need a sorted copy.
constexpr int OptionNumbers[] = {WEXA_CALC_OPTION_NUMBERS(WEXA_CALC_OPTION_NUMBER)};
#undef WEXA_CALC_OPTION_NUMBER

}  // namespace calcoptions_merge

// The caller must have set the case's flags beforehand. As the flags are not changed, a case can
// be merged again later and then picks up the program's newer values. Table numbers index `Active`
// directly, so a new one must stay within 1 to 300.
void MergeCaseCalculationOptions(TCalculationOptions& c, const TCalculationOptions& p) {
// Uses the parameter names c and p literally, so renaming them breaks the expansion. The semicolon
// is part of the macro because the table has no separators.
#define WEXA_CALC_OPTION_MERGE(n, field) \
  if (!c.Active[n]) c.field = p.field;
  // Expands to one independent test per table row, so row order does not matter. With Active[21]
  // False, a case's Umin_HS of 0.98 becomes the program's 0.96; with True it stays 0.98. Array
  // fields such as SV_Pasym go over whole, all three sets under one flag.
  WEXA_CALC_OPTION_NUMBERS(WEXA_CALC_OPTION_MERGE)
#undef WEXA_CALC_OPTION_MERGE
}

// Accepts any integer, also negative or above 300, since n is only compared and never used as an
// index.
bool IsCalculationOptionNumber(int n) {
  for (int k : calcoptions_merge::OptionNumbers)
    if (k == n) return true;
  // Gaps in the numbering end here too: 55 lies between used numbers but has no row.
  return false;
}

#undef WEXA_CALC_OPTION_NUMBERS

}  // namespace wexa
