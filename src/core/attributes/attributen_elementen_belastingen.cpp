// The catalogue blocks and getters of loads, transformer loads, capacitors, shunt coils,
// earthing transformers, wind turbines, batteries and PV installations. Powers, states of
// charge, scaling, wind speeds and taps show the working values of the study year and scenario,
// type values the entered ones; only the apparent powers of loads take the sign of the active
// power.
#include <cmath>
#include <span>

#include "core/attributes/attributen.h"
#include "core/attributes/attributen_elementen.h"
#include "core/attributes/attributen_elementen_blokken.h"
#include "core/engineering/belastingen.h"
#include "core/engineering/teksthulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/options.h"
#include "core/model/referenties.h"
#include "core/model/types.h"
#include "platform/vertaal.h"

namespace wexa {

// ---- Catalogue blocks ----

namespace attributen_elementen_belastingen_detail {

// A group of one type name, such as the harmonics type of a load.
void AddHarmonicsTypeGroup(TCatalogusBouwer& b, std::string_view caption, int32_t number) {
  // Opens a new group, so entries added after a call fall under this caption. The callers
  // therefore add the ungrouped entries first.
  b.Groep(caption);
  b.Item(number, Vertaal("Typenaam"), AttrTekst, 30);
}

// The earthing entries open no group of their own and land in whichever is open at the call. Their
// numbers 161..163 are fixed here, so an element kind that uses them cannot give these numbers to
// type data.
void AddEarthingEntries(TCatalogusBouwer& b) {
  b.Item(161, Vertaal("Aarding"), AttrTekst, 8);
  b.Auto(162, Vertaal("Ra"), "Ohm");
  b.Auto(163, Vertaal("Xa"), "Ohm");
}

}  // namespace attributen_elementen_belastingen_detail

void AddLoadAttributes(TCatalogusBouwer& b) {
  using namespace attributen_elementen_belastingen_detail;
  // The numbers are keys that must agree with the cases in GetLoadAttributeValue; their order here
  // is free, as 151 before 141 shows.
  b.Auto(151, "P", GetActivePowerUnitText());
  b.Auto(152, "Q", GetReactivePowerUnitText());
  b.Item(153, "S", AttrVast, DoubleAttributeWidth, GetPowerDisplayDecimals(), GetApparentPowerUnitText());
  b.Item(154, "I", AttrVast, DoubleAttributeWidth, 0, "A");
  b.Item(155, "cos", AttrVast, DoubleAttributeWidth, 3);
  b.Item(141, Vertaal("Gedrag"), AttrTekst, 25);
  b.Item(145, Vertaal("Groei"), AttrTekst, 25);
  b.Item(142, Vertaal("Profiel"), AttrTekst, 25);
  b.Auto(146, Vertaal("Inschakelfrequentie"), Vertaal("keer per minuut"));
  AddHarmonicsTypeGroup(b, Vertaal("Variabel harmonischentype"), 161);
  AddHarmonicsTypeGroup(b, Vertaal("Vast harmonischentype"), 162);
}

void AddTransformerLoadAttributes(TCatalogusBouwer& b) {
  using namespace attributen_elementen_belastingen_detail;
  // The translated words are put in front of the symbols to keep the consumption and generation
  // entries apart, since both have a P and a Q within the same group.
  const std::string load = Vertaal("Belasting");
  const std::string generation = Vertaal("Opwekking");
  b.Auto(151, load + ".P", GetActivePowerUnitText());
  b.Auto(152, load + ".Q", GetReactivePowerUnitText());
  b.Item(153, load + ".S", AttrVast, DoubleAttributeWidth, GetPowerDisplayDecimals(), GetApparentPowerUnitText());
  b.Item(154, load + ".I", AttrVast, DoubleAttributeWidth, 0, "A");
  b.Item(155, load + ".cos", AttrVast, DoubleAttributeWidth, 3);
  b.Auto(156, generation + ".P", GetActivePowerUnitText());
  b.Auto(157, generation + ".Q", GetReactivePowerUnitText());
  b.Item(158, generation + "." + Vertaal("Profiel"), AttrTekst, 25);
  b.Auto(159, Vertaal("PV") + ".Pnom", PeakPowerUnitText());
  b.Item(141, Vertaal("Gedrag"), AttrTekst, 25);
  b.Item(145, Vertaal("Groei"), AttrTekst, 25);
  b.Item(142, Vertaal("Belasting.Profiel"), AttrTekst, 25);
  b.Item(146, Vertaal("Trapstand"), AttrGeheel, 3);
  b.Auto(147, Vertaal("Utrap"), "kV");
  b.Item(143, Vertaal("Aantal grootverbruikers"), AttrGeheel, 6);
  b.Item(148, Vertaal("Aantal royaalverbruikers"), AttrGeheel, 6);
  b.Item(144, Vertaal("Aantal kleinverbruikers"), AttrGeheel, 6);
  // The harmonics types have 181 and 182 here, not 161 and 162 as for ordinary loads, because
  // 161..174 is taken by the transformer type and the getter treats that whole range as type data.
  AddHarmonicsTypeGroup(b, Vertaal("Variabel harmonischentype"), 181);
  AddHarmonicsTypeGroup(b, Vertaal("Vast harmonischentype"), 182);
  b.Groep(Vertaal("Transformatortype"));
  // Numbers 161..174 are filled without gaps, though not in order. A new type entry outside this
  // range also needs the range test in GetTransformerLoadAttributeValue to be extended, or it
  // skips the null test on the type.
  b.Item(161, Vertaal("Typenaam"), AttrTekst, 30);
  b.Item(172, Vertaal("Korte naam"), AttrTekst, 15);
  b.Auto(162, Vertaal("Unom1"), "kV");
  b.Auto(163, Vertaal("Unom2"), "kV");
  b.Auto(164, Vertaal("Snom"), GetApparentPowerUnitText());
  b.Auto(165, "uk", "%");
  b.Auto(166, "Pk", "kW");
  b.Auto(173, Vertaal("Pnul"), "kW");
  b.Item(174, Vertaal("Schakeling"), AttrTekst, 6);
  b.Item(167, Vertaal("Trapzijde"), AttrGeheel, 1);
  b.Auto(168, Vertaal("Trapgrootte"), "kV");
  b.Item(169, Vertaal("Trapmin"), AttrGeheel, 3);
  b.Item(170, Vertaal("Trapnom"), AttrGeheel, 3);
  b.Item(171, Vertaal("Trapmax"), AttrGeheel, 3);
}

void AddCapacitorAttributes(TCatalogusBouwer& b) {
  // Q is added before the filter group is opened and so stays with the general entries, while 144
  // and 145 describe only the passive filter.
  b.Auto(141, "Q", GetReactivePowerUnitText());
  b.Groep(Vertaal("Passief filter"));
  b.Auto(144, Vertaal("Frequentie"), "Hz");
  b.Auto(145, Vertaal("Kwaliteit"));
}

void AddShuntCoilAttributes(TCatalogusBouwer& b) {
  b.Auto(143, Vertaal("Unom"), "kV");
  b.Auto(141, "Q", GetReactivePowerUnitText());
  b.Item(142, Vertaal("Profiel"), AttrTekst, 25);
  // Called here so that the earthing rows stand between the profile and the control rows.
  attributen_elementen_belastingen_detail::AddEarthingEntries(b);
  b.Item(151, Vertaal("Regeling"), AttrJaNee, 4);
  b.Auto(152, Vertaal("Uin"), "kV");
  b.Auto(153, Vertaal("Uuit"), "kV");
}

void AddEarthingTransformerAttributes(TCatalogusBouwer& b) {
  b.Groep(Vertaal("Nulpuntstransformatortype"));
  b.Item(161, Vertaal("Typenaam"), AttrTekst, 30);
}

void AddWindTurbineAttributes(TCatalogusBouwer& b) {
  // Wind speed and reference power are both in the catalogue although a turbine is specified by
  // one of them; the getter marks the other as not available for the turbine at hand.
  b.Auto(141, Vertaal("Windsnelheid"), "m/s");
  b.Auto(145, Vertaal("Pref"), GetActivePowerUnitText());
  b.Item(142, Vertaal("Profiel"), AttrTekst, 25);
  b.Groep(Vertaal("Windturbinetype"));
  b.Item(161, Vertaal("Typenaam"), AttrTekst, 30);
  b.Auto(162, Vertaal("Unom"), "kV");
  b.Auto(163, Vertaal("Snom"), GetApparentPowerUnitText());
}

void AddBatteryAttributes(TCatalogusBouwer& b) {
  // The capacity has number 162 although no type group precedes it: a battery keeps its capacity
  // itself.
  b.Auto(162, Vertaal("Capaciteit"), EnergyUnitText());
  b.Auto(151, "P", GetActivePowerUnitText());
  b.Auto(152, "Q", GetReactivePowerUnitText());
  b.Item(142, Vertaal("P-profiel"), AttrTekst, 25);
  b.Item(143, Vertaal("Q-profiel"), AttrTekst, 25);
  b.Auto(153, Vertaal("SoC"), "%");
  attributen_elementen_belastingen_detail::AddHarmonicsTypeGroup(b, Vertaal("Harmonischentype"), 171);
}

void AddPVAttributes(TCatalogusBouwer& b) {
  b.Auto(141, Vertaal("Schaling"), "\u2030");
  b.Item(142, Vertaal("Profiel"), AttrTekst, 25);
  b.Auto(145, Vertaal("Breedte"), "\u00B0 NB");
  b.Auto(144, Vertaal("Lengte"), "\u00B0 OL");
  b.Auto(146, Vertaal("Pnom"), PeakPowerUnitText());
  b.Auto(151, Vertaal("Inverter.Pnom"), GetActivePowerUnitText());
  b.Item(152, Vertaal("Inverter.Rendementtype"), AttrTekst, 30);
  b.Auto(153, Vertaal("Inverter.Uuit"), "V");
  b.Item(154, Vertaal("Inverter.P-regeling"), AttrTekst, 10);
  b.Item(155, Vertaal("Inverter.Q-regeling"), AttrTekst, 10);
  b.Auto(156, Vertaal("Inverter.cos phi"));
  // Each panel field takes three consecutive numbers: field 1 has 161..163, field 2 has 164..166,
  // field 3 has 167..169. GetPVAttributeValue does the reverse sum, so the step of 3, the start
  // 161 and the order peak power, orientation, slope must be the same in both places.
  for (int field = 1; field <= 3; ++field) {
    const std::string index = "[" + std::to_string(field) + "]";
    const int32_t base = 161 + 3 * (field - 1);
    // The index is joined to the caption before translation, so the text looked up is "Pnom[1]",
    // with the brackets included.
    b.Auto(base, Vertaal("Pnom" + index), PeakPowerUnitText());
    b.Auto(base + 1, Vertaal("Ori\u00EBntatie" + index), "\u00B0");
    b.Auto(base + 2, Vertaal("Helling" + index), "\u00B0");
  }
  // Number 171 is the first free one after a gap of one behind the panel rows; a fourth field
  // would need 170..172 and collide with it.
  attributen_elementen_belastingen_detail::AddHarmonicsTypeGroup(b, Vertaal("Harmonischentype"), 171);
}

// ---- Getters ----

namespace attributen_elementen_belastingen_detail {

// Does two things: it settles the availability of the row and returns the text. Without a type the
// row is not available and the returned text is empty, so the caller can assign it without a test
// of its own.
std::string HarmonicsTypeName(const THarmonischenType* type, TAttribuutWaarde& v) {
  return SetAttributeAvailable(type != nullptr, v) ? type->Naam : std::string();
}

// Unlike a missing harmonics type, a missing pattern leaves the row available with an empty text.
std::string PatternNameOf(const TPatroon* pattern) { return pattern != nullptr ? pattern->Naam : std::string(); }

// The apparent power that carries the sign of the active power (a value that is not a number
// counts as negative, as it does not count as positive).
double SignedApparentPower(double p, double q) {
  // The sign is added afterwards because hypot gives a magnitude. P = -30 and Q = 40 give -50; P =
  // 0 counts as positive, so P = 0 and Q = -40 give 40. The sign of Q is lost.
  const double s = std::hypot(p, q);
  return p >= 0 ? s : -s;
}

// The power factor of an active and a signed apparent power; 1 without apparent power.
double PowerFactor(double p, double s) { return s != 0 ? p / s : 1.0; }

double PanelPeakSum(std::span<const TPaneel> panels) {
  // Adds entered peak powers without conversion; the caller converts the total. An empty span
  // gives 0.
  double sum = 0;
  for (const TPaneel& panel : panels) sum += panel.Pnom;
  return sum;
}

std::string ActivePowerControlText(int8_t tactic) {
  // A tactic other than 1 or 2 gives an empty text, and the row stays available.
  if (tactic == 1) return "P(U)";
  if (tactic == 2) return "P(I)";
  return {};
}

std::string ReactivePowerControlText(int8_t tactic) {
  // Here 0 is a real choice, the fixed cos phi, unlike in ActivePowerControlText where 0 gives an
  // empty text. Row 156 of the PV getter depends on the same value 0. The formula names are not
  // translated, the words are.
  switch (tactic) {
    case 0: return Vertaal("Vaste cos phi");
    case 1: return "Q(U)";
    case 2: return "Q(P)";
    default: return {};
  }
}

}  // namespace attributen_elementen_belastingen_detail

void GetLoadAttributeValue(const TBelasting& e, const TAttribuutBeschrijving& d, const TNetwerk& network,
                           TAttribuutWaarde& v) {
  using namespace attributen_elementen_belastingen_detail;
  ResetAttributeValue(v);
  // The powers shown are those of the phase values; the working values that growth and
  // scenario set are left to the calculations.
  const double p = GetLoadPhaseSumP(e);
  // P, Q and S are worked out before the switch, also for rows that do not use them, so that rows
  // 151, 152, 153 and 155 rest on the same phase values.
  const double q = GetLoadPhaseSumQ(e);
  const double s = LoadApparentPower(e);
  switch (d.Roepnummer) {
    case 151: v.RealValue = ConvertPowerToDisplayUnit(p); break;
    case 152: v.RealValue = ConvertPowerToDisplayUnit(q); break;
    case 153: v.RealValue = ConvertPowerToDisplayUnit(s); break;
    case 154:
      // The currents follow from the node's voltage; a load without a node has none.
      if (SetAttributeAvailable(e.Knooppunt != nullptr, v)) v.RealValue = LoadAverageCurrent(e);
      break;
    // S must be the signed one here: with P = -30 and S = -50 the factor is 0.6, while an unsigned
    // 50 would turn it into -0.6. A load of zero shows 1.
    case 155: v.RealValue = PowerFactor(p, s); break;
    case 141: v.StringValue = GetLoadModelWord(e.GedragSoort); break;
    case 145: v.StringValue = GetLoadGrowthDisplayName(e.Groei); break;
    case 142: v.StringValue = ElementPatternName(e); break;
    case 146: v.RealValue = e.InschakelFrequentie; break;
    case 161: v.StringValue = HarmonicsTypeName(e.VariabelHarmonischenType, v); break;
    case 162: v.StringValue = HarmonicsTypeName(e.VastHarmonischenType, v); break;
    case 143: v.IntegerValue = e.Grootverbruikers; break;
    case 148: v.IntegerValue = e.Royaalverbruikers; break;
    case 144: v.IntegerValue = e.Kleinverbruikers; break;
    // Numbers that this kind does not know go to the common getter with the same value object. A
    // number used above hides the common row with that number, so new cases must stay clear of the
    // common numbers.
    default: GetElementAttributeValue(e, d, network, v); break;
  }
  FormatAttributeValue(v, d);
}

void GetTransformerLoadAttributeValue(const TTrafoBel& e, const TAttribuutBeschrijving& d, const TNetwerk& network,
                                      TAttribuutWaarde& v) {
  using namespace attributen_elementen_belastingen_detail;
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  const TTrafotype* type = e.TrafoType;
  // Everything that needs the transformer type is handled first, behind one null test. Row 147
  // lies outside the range but belongs here, because the tap voltage is computed from the type.
  // Each number let through has a case below, so the inner default is not reached.
  if ((n >= 161 && n <= 174) || n == 147) {
    if (SetAttributeAvailable(type != nullptr, v)) {
      switch (n) {
        // Combines type data with the working tap position of this element, so the voltage follows
        // the same position that row 146 shows.
        case 147: v.RealValue = GetTransformerTypeTapVoltage(*type, e._Trapstand); break;
        case 161: v.StringValue = type->Naam; break;
        case 172: v.StringValue = type->ShortNaam; break;
        case 162: v.RealValue = type->Unom1; break;
        case 163: v.RealValue = type->Unom2; break;
        // Snom is converted because its caption follows the chosen power unit. Pk and Pnul are
        // passed on unchanged, since their captions always say kW.
        case 164: v.RealValue = ConvertPowerToDisplayUnit(type->Snom); break;
        case 165: v.RealValue = type->Uk; break;
        case 166: v.RealValue = type->Pk; break;
        case 173: v.RealValue = type->Pnul; break;
        case 174: v.StringValue = VectorGroupText(type->Schak1, type->Schak2, type->Klok); break;
        case 167: v.IntegerValue = type->Tapzijde; break;
        case 168: v.RealValue = type->Tapgrootte; break;
        case 169: v.IntegerValue = type->Tapmin; break;
        case 170: v.IntegerValue = type->Tapnom; break;
        case 171: v.IntegerValue = type->Tapmax; break;
        default: break;
      }
    }
    // This branch leaves the function itself and therefore needs its own formatting call.
    FormatAttributeValue(v, d);
    return;
  }
  // Uses the working values of the load part only; generation and PV of the same element are not
  // subtracted, and have their own rows 156..159.
  const double s = SignedApparentPower(e.Belasting._P, e.Belasting._Q);
  switch (n) {
    case 151: v.RealValue = ConvertPowerToDisplayUnit(e.Belasting._P); break;
    case 152: v.RealValue = ConvertPowerToDisplayUnit(e.Belasting._Q); break;
    case 153: v.RealValue = ConvertPowerToDisplayUnit(s); break;
    case 154: {
      // S carries its sign into the current; without a nominal voltage there is no current.
      const double unom = ElementNodeUnom(e);
      // With s in MVA and unom in kV the factor 1000 gives amperes: s = 0.4 at 10 kV gives 400 /
      // 17.32, about 23.1 A. With negative P the current is negative too, as s keeps its sign. The
      // test on unom also prevents a division by zero.
      if (SetAttributeAvailable(unom > 0, v)) v.RealValue = s * 1000 / (std::sqrt(3.0) * unom);
      break;
    }
    // P and s have the same sign by construction, so the factor is never negative: P = -30 with s
    // = -50 gives 0.6, and a load of zero gives 1.
    case 155: v.RealValue = PowerFactor(e.Belasting._P, s); break;
    case 156: v.RealValue = ConvertPowerToDisplayUnit(e.Opwekking._P); break;
    case 157: v.RealValue = ConvertPowerToDisplayUnit(e.Opwekking._Q); break;
    // The generation part has a pattern of its own, whereas row 142 gives the pattern of the
    // element as a whole.
    case 158: v.StringValue = PatternNameOf(e.Opwekking.Patroon); break;
    case 159: v.RealValue = ConvertPowerToDisplayUnit(e.PV.Pnom); break;
    case 141: v.StringValue = GetLoadBehaviourDisplayName(e.Gedrag); break;
    case 145: v.StringValue = GetLoadGrowthDisplayName(e.Groei); break;
    case 142: v.StringValue = ElementPatternName(e); break;
    // The same number 146 is the switching frequency for an ordinary load. Numbers have a meaning
    // only within one element kind, so a description must be used with the getter of the kind it
    // was built for.
    case 146: v.IntegerValue = e._Trapstand; break;
    case 143: v.IntegerValue = e.Grootverbruikers; break;
    case 148: v.IntegerValue = e.Royaalverbruikers; break;
    case 144: v.IntegerValue = e.Kleinverbruikers; break;
    case 181: v.StringValue = HarmonicsTypeName(e.VariabelHarmonischenType, v); break;
    case 182: v.StringValue = HarmonicsTypeName(e.VastHarmonischenType, v); break;
    default: GetElementAttributeValue(e, d, network, v); break;
  }
  FormatAttributeValue(v, d);
}

void GetCapacitorAttributeValue(const TCondensator& e, const TAttribuutBeschrijving& d, const TNetwerk& network,
                                TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  switch (d.Roepnummer) {
    case 141: v.RealValue = ConvertPowerToDisplayUnit(e._Q); break;
    case 142: v.StringValue = ElementPatternName(e); break;
    case 143: v.RealValue = e.Unom; break;
    case 144: v.RealValue = e.PassiefFilter.Frequentie; break;
    case 145: v.RealValue = e.PassiefFilter.Kwaliteit; break;
    // The row tells whether a measuring field is linked to the active filter; the pointer is only
    // compared with null and not followed.
    case 147: v.BoolValue = e.ActiefFilter.Meetveld != nullptr; break;
    case 151: v.BoolValue = e.Regeling; break;
    case 152: v.RealValue = e.Uin; break;
    case 153: v.RealValue = e.Uuit; break;
    // The earthing mode N is shown as a text, while Re and Xe are given as stored, also when that
    // mode would not use them.
    case 161: v.StringValue = EarthingModeText(e.N); break;
    case 162: v.RealValue = e.Re; break;
    case 163: v.RealValue = e.Xe; break;
    default: GetElementAttributeValue(e, d, network, v); break;
  }
  FormatAttributeValue(v, d);
}

void GetShuntCoilAttributeValue(const TSpoel& e, const TAttribuutBeschrijving& d, const TNetwerk& network,
                                TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  switch (d.Roepnummer) {
    case 143: v.RealValue = e.Unom; break;
    // Q is the working value and is converted to the unit in the caption; the voltages in the
    // other rows are passed on in kV.
    case 141: v.RealValue = ConvertPowerToDisplayUnit(e._Q); break;
    case 142: v.StringValue = ElementPatternName(e); break;
    case 161: v.StringValue = EarthingModeText(e.N); break;
    case 162: v.RealValue = e.Re; break;
    case 163: v.RealValue = e.Xe; break;
    case 151: v.BoolValue = e.Regeling; break;
    case 152: v.RealValue = e.Uin; break;
    case 153: v.RealValue = e.Uuit; break;
    default: GetElementAttributeValue(e, d, network, v); break;
  }
  FormatAttributeValue(v, d);
}

void GetEarthingTransformerAttributeValue(const TNultrafo& e, const TAttribuutBeschrijving& d,
                                          const TNetwerk& network, TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  // The type may be missing, so each row that reads it tests the pointer itself. Rows 151..153
  // come from the element and do not depend on a type.
  const TNulTrafoType* type = e.NulTrafoType;
  switch (d.Roepnummer) {
    case 151: v.StringValue = EarthingModeText(e.N); break;
    case 152: v.RealValue = e.Re; break;
    case 153: v.RealValue = e.Xe; break;
    case 161:
      if (SetAttributeAvailable(type != nullptr, v)) v.StringValue = type->Naam;
      break;
    case 162:
      if (SetAttributeAvailable(type != nullptr, v)) v.RealValue = type->R0;
      break;
    case 163:
      if (SetAttributeAvailable(type != nullptr, v)) v.RealValue = type->X0;
      break;
    default: GetElementAttributeValue(e, d, network, v); break;
  }
  FormatAttributeValue(v, d);
}

void GetWindTurbineAttributeValue(const TWindturbine& e, const TAttribuutBeschrijving& d, const TNetwerk& network,
                                  TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  const TWindturbineType* type = e.WindturbineType;
  switch (d.Roepnummer) {
    case 141:
      // Opgave says which quantity was specified. Row 141 has a value only under wtoV and row 145
      // only under wtoP; the working value of the other quantity is held back so that it is not
      // taken for an input.
      if (SetAttributeAvailable(e.Opgave == wtoV, v)) v.RealValue = e._Windsnelheid;
      break;
    case 145:
      if (SetAttributeAvailable(e.Opgave == wtoP, v)) v.RealValue = ConvertPowerToDisplayUnit(e._Pref);
      break;
    case 142: v.StringValue = ElementPatternName(e); break;
    case 161:
      if (SetAttributeAvailable(type != nullptr, v)) v.StringValue = type->Naam;
      break;
    case 162:
      if (SetAttributeAvailable(type != nullptr, v)) v.RealValue = type->Unom;
      break;
    case 163:
      // Of the type values only the power needs conversion, as its caption follows the chosen unit
      // and Unom is always shown in kV.
      if (SetAttributeAvailable(type != nullptr, v)) v.RealValue = ConvertPowerToDisplayUnit(type->Snom);
      break;
    default: GetElementAttributeValue(e, d, network, v); break;
  }
  FormatAttributeValue(v, d);
}

void GetBatteryAttributeValue(const TAccu& e, const TAttribuutBeschrijving& d, const TNetwerk& network,
                              TAttribuutWaarde& v) {
  using namespace attributen_elementen_belastingen_detail;
  ResetAttributeValue(v);
  switch (d.Roepnummer) {
    case 162: v.RealValue = ConvertPowerToDisplayUnit(e.Capaciteit); break;
    // P and Q come from the working reference values, and row 153 likewise shows the working state
    // of charge, so these rows belong to the same moment.
    case 151: v.RealValue = ConvertPowerToDisplayUnit(e._Pref); break;
    case 152: v.RealValue = ConvertPowerToDisplayUnit(e._Qref); break;
    case 142: v.StringValue = ElementPatternName(e); break;
    // The reactive power follows its own pattern, separate from the pattern of the element in row
    // 142. Without one the text is empty, not unavailable.
    case 143: v.StringValue = PatternNameOf(e.Q_Patroon); break;
    case 153: v.RealValue = e._SoC; break;
    case 171: v.StringValue = HarmonicsTypeName(e.HarmonischenType, v); break;
    default: GetElementAttributeValue(e, d, network, v); break;
  }
  FormatAttributeValue(v, d);
}

void GetPVAttributeValue(const TPV& e, const TAttribuutBeschrijving& d, const TNetwerk& network,
                         TAttribuutWaarde& v) {
  using namespace attributen_elementen_belastingen_detail;
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  // Undoes the numbering of the catalogue with integer division and remainder. For n = 166 the
  // difference is 5: 5 / 3 = 1 gives field 2 and 5 % 3 = 2 gives its slope. The 1 that is added is
  // needed because the fields count from 1; the range test keeps the index within 1..3.
  if (n >= 161 && n <= 169) {
    const TPaneel& panel = e.Paneel[1 + (n - 161) / 3];
    switch ((n - 161) % 3) {
      case 0: v.RealValue = ConvertPowerToDisplayUnit(panel.Pnom); break;
      case 1: v.RealValue = panel.Orientatie; break;
      default: v.RealValue = panel.Helling; break;
    }
    FormatAttributeValue(v, d);
    return;
  }
  switch (n) {
    case 141: v.RealValue = e._Schaling; break;
    case 142: v.StringValue = ElementPatternName(e); break;
    case 145: v.RealValue = e.Breedtegraad; break;
    case 144: v.RealValue = e.Lengtegraad; break;
    case 146:
      // The peak powers are added before the conversion, so the total is scaled once. It takes in
      // the whole range of the panel container.
      v.RealValue = ConvertPowerToDisplayUnit(PanelPeakSum(std::span<const TPaneel>(e.Paneel.begin(), e.Paneel.end())));
      break;
    case 151: v.RealValue = ConvertPowerToDisplayUnit(e.Inverter.Pnom); break;
    case 152:
      // The efficiency type is optional; the name is read only after the pointer has been tested.
      if (SetAttributeAvailable(e.Inverter.RendementType != nullptr, v))
        v.StringValue = e.Inverter.RendementType->Naam;
      break;
    // The voltage is kept in kV while the caption of this row says V, so it needs a conversion
    // that other voltages in these getters do not.
    case 153: v.RealValue = ConvertKVToDisplayVolts(e.Inverter.Uuit); break;
    case 154: v.StringValue = ActivePowerControlText(e.Inverter.Pregeling.Taktiek); break;
    case 155: v.StringValue = ReactivePowerControlText(e.Inverter.Qregeling.Taktiek); break;
    case 156:
      // A cos phi reference has a meaning only under tactic 0, the fixed cos phi. Under Q(U) or
      // Q(P) the field may still hold a number, and the row is marked not available so that it is
      // not read as being in force.
      if (SetAttributeAvailable(e.Inverter.Qregeling.Taktiek == 0, v)) v.RealValue = e.Inverter.Qregeling.Cosref;
      break;
    case 171: v.StringValue = HarmonicsTypeName(e.HarmonischenType, v); break;
    default: GetElementAttributeValue(e, d, network, v); break;
  }
  FormatAttributeValue(v, d);
}

}  // namespace wexa
