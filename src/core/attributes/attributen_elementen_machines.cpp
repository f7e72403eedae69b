// The catalogue blocks and getters of sources, synchronous and asynchronous machines and motor
// groups. Powers show the working values of the study year and scenario, type values and
// source voltages the entered ones, all with the sign they have in the model.
#include <cmath>

#include "core/attributes/attributen.h"
#include "core/attributes/attributen_elementen.h"
#include "core/attributes/attributen_elementen_blokken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/options.h"
#include "core/model/types.h"
#include "platform/vertaal.h"

namespace wexa {

// ---- Catalogue blocks ----

void AddSourceAttributes(TCatalogusBouwer& b) {
  b.Item(161, Vertaal("Umin"), AttrVast, 6, 0, "V");
  b.Item(162, Vertaal("Umax"), AttrVast, 6, 0, "V");
  b.Item(164, Vertaal("Uprofiel"), AttrVast, 6, 0, "V");
  b.Item(142, Vertaal("Profiel"), AttrTekst, 25);
  b.Item(163, Vertaal("sn"), AttrSchakelaar, 3);
  b.Item(144, Vertaal("Ik\"nom"), AttrAuto, DoubleAttributeWidth, 0, "kA");
  b.Item(149, Vertaal("Sk\"nom"), AttrVast, 10, 3, "MVA");
}

void AddSynchronousGeneratorAttributes(TCatalogusBouwer& b) {
  b.Auto(141, Vertaal("Pref"), GetActivePowerUnitText());
  b.Item(142, Vertaal("Profiel"), AttrTekst, 25);
  b.Item(144, Vertaal("Regeling"), AttrTekst, 11);
  b.Auto(145, Vertaal("cos phi"));
  b.Item(146, Vertaal("Uref"), AttrVast, 6, 0, "V");
  b.Item(147, Vertaal("sn"), AttrSchakelaar, 3);
  b.Groep(Vertaal("Generatortype"));
  b.Item(161, Vertaal("Typenaam"), AttrTekst, 30);
  b.Auto(162, Vertaal("Unom"), "kV");
  b.Auto(163, Vertaal("Snom"), GetApparentPowerUnitText());
}

void AddSynchronousMotorAttributes(TCatalogusBouwer& b) {
  b.Auto(141, Vertaal("Pref"), GetActivePowerUnitText());
  b.Auto(145, Vertaal("cos phi"));
  b.Item(148, Vertaal("Levert Q"), AttrJaNee, 4);
  b.Item(142, Vertaal("Profiel"), AttrTekst, 25);
  b.Item(151, Vertaal("Aarding"), AttrTekst, 8);
  b.Auto(152, Vertaal("Ra"), "Ohm");
  b.Auto(153, Vertaal("Xa"), "Ohm");
  b.Item(149, Vertaal("Geen teruglevering"), AttrJaNee, 4);
  b.Groep(Vertaal("Motortype"));
  b.Item(161, Vertaal("Typenaam"), AttrTekst, 30);
  b.Auto(162, Vertaal("Unom"), "kV");
  b.Auto(163, Vertaal("Snom"), GetApparentPowerUnitText());
  b.Auto(164, Vertaal("cos phi nom"));
  b.Auto(165, "rg", "pu");
  b.Auto(166, "xd\"sat", "pu");
}

void AddAsynchronousGeneratorAttributes(TCatalogusBouwer& b) {
  b.Auto(141, Vertaal("Pref"), GetActivePowerUnitText());
  b.Item(142, Vertaal("Profiel"), AttrTekst, 25);
  b.Groep(Vertaal("Generatortype"));
  b.Item(161, Vertaal("Typenaam"), AttrTekst, 30);
  b.Auto(162, Vertaal("Unom"), "kV");
  b.Auto(163, Vertaal("Pnom"), GetActivePowerUnitText());
}

namespace attributen_elementen_machines_detail {

// Name, voltage and mechanical power of an asynchronous motor type (161..163).
void AddMotorTypeHead(TCatalogusBouwer& b) {
  b.Groep(Vertaal("Motortype"));
  b.Item(161, Vertaal("Typenaam"), AttrTekst, 30);
  b.Auto(162, Vertaal("Unom"), "kV");
  b.Auto(163, Vertaal("Pas,nom"), GetActivePowerUnitText());
}

}  // namespace attributen_elementen_machines_detail

void AddAsynchronousMotorAttributes(TCatalogusBouwer& b) {
  b.Auto(141, Vertaal("Pas"), GetActivePowerUnitText());
  b.Item(142, Vertaal("Profiel"), AttrTekst, 25);
  b.Auto(143, Vertaal("Ia/Inom"));
  b.Auto(144, Vertaal("ta"), "s");
  b.Auto(146, Vertaal("Inschakelfrequentie"), Vertaal("keer per minuut"));
  attributen_elementen_machines_detail::AddMotorTypeHead(b);
  b.Groep(Vertaal("Harmonischentype"));
  b.Item(191, Vertaal("Typenaam"), AttrTekst, 30);
}

void AddMotorGroupAttributes(TCatalogusBouwer& b) {
  b.Item(143, Vertaal("Aantal"), AttrGeheel, 4);
  b.Item(144, Vertaal("In bedrijf"), AttrGeheel, 4);
  b.Auto(145, Vertaal("Belastinggraad"), "%");
  b.Item(142, Vertaal("Profiel"), AttrTekst, 25);
  attributen_elementen_machines_detail::AddMotorTypeHead(b);
  b.Auto(164, Vertaal("Ia/Inom"));
  b.Auto(165, "R/X");
  b.Item(166, Vertaal("Polen"), AttrGeheel, 2);
  b.Auto(167, Vertaal("cos phi nom"));
  b.Auto(168, Vertaal("Rendement"), "%");
  for (int k = 2; k <= 5; ++k) {
    const int32_t base = 169 + 3 * (k - 2);
    const std::string index = std::to_string(k);
    b.Auto(base, "p" + index, "pu");
    b.Auto(base + 1, "cos" + index);
    b.Auto(base + 2, "n" + index, "%");
  }
}

// ---- Getters ----

namespace attributen_elementen_machines_detail {

// 161..180 of an asynchronous motor type, shared by motors and motor groups; false for another
// number. A missing type makes the value not available.
bool MotorTypeValue(const TASynMotType* type, int32_t n, TAttribuutWaarde& v) {
  if (n < 161 || n > 180) return false;
  if (!SetAttributeAvailable(type != nullptr, v)) return true;
  switch (n) {
    case 161: v.StringValue = type->Naam; break;
    case 162: v.RealValue = type->Unom; break;
    case 163: v.RealValue = ConvertPowerToDisplayUnit(type->Pmnom); break;
    case 164: v.RealValue = type->IaInom; break;
    case 165: v.RealValue = type->R_X; break;
    case 166: v.IntegerValue = type->Polen; break;
    case 167: v.RealValue = type->Cosnom; break;
    case 168: v.RealValue = type->Rendement; break;
    default: {
      const double steps[4][3] = {{type->p2, type->cos2, type->n2},
                                  {type->p3, type->cos3, type->n3},
                                  {type->p4, type->cos4, type->n4},
                                  {type->p5, type->cos5, type->n5}};
      v.RealValue = steps[(n - 169) / 3][(n - 169) % 3];
      break;
    }
  }
  return true;
}

std::string RegulationText(TSynGenRegeling regulation) {
  switch (regulation) {
    case sgrCos: return "cosinus phi";
    case sgrU: return Vertaal("spanning");
    case sgrQ: return "var";
    default: return {};
  }
}

std::string ExcitationText(int32_t excitation) {
  if (excitation == 0) return Vertaal("roterend");
  if (excitation == 1 || excitation == 2) return Vertaal("statisch");
  return {};
}

std::string RotorText(int32_t rotor) {
  if (rotor == 0) return Vertaal("turbo");
  if (rotor == 1) return Vertaal("buitenpool");
  return {};
}

}  // namespace attributen_elementen_machines_detail

void GetSourceAttributeValue(const TNetvoeding& e, const TAttribuutBeschrijving& d, const TNetwerk& network,
                             TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  switch (d.Roepnummer) {
    case 161: v.RealValue = ElementVoltageInVolts(e, e.Umin); break;
    case 162: v.RealValue = ElementVoltageInVolts(e, e.Umax); break;
    case 164: v.RealValue = ElementVoltageInVolts(e, e.Uref); break;
    // A source follows its pattern like every element; the entry shows that pattern.
    case 142: v.StringValue = ElementPatternName(e); break;
    case 163: v.BoolValue = e.s_N; break;
    case 144: {
      // Without a nominal voltage no current follows from the short-circuit power.
      const double unom = ElementNodeUnom(e);
      if (SetAttributeAvailable(unom > 0, v)) v.RealValue = e.Sk2nom / (std::sqrt(3.0) * unom);
      break;
    }
    case 149: v.RealValue = e.Sk2nom; break;
    default: GetElementAttributeValue(e, d, network, v); break;
  }
  FormatAttributeValue(v, d);
}

void GetSynchronousGeneratorAttributeValue(const TSyngen& e, const TAttribuutBeschrijving& d,
                                           const TNetwerk& network, TAttribuutWaarde& v) {
  using namespace attributen_elementen_machines_detail;
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  const TSyngenType* type = e.SyngenType;
  if (n >= 161 && n <= 173) {
    if (SetAttributeAvailable(type != nullptr, v)) {
      switch (n) {
        case 161: v.StringValue = type->Naam; break;
        case 162: v.RealValue = type->Unom; break;
        case 163: v.RealValue = ConvertPowerToDisplayUnit(type->Snom); break;
        case 164: v.RealValue = type->Cosnom; break;
        case 165: v.RealValue = ConvertPowerToDisplayUnit(type->Qmin); break;
        case 166: v.RealValue = ConvertPowerToDisplayUnit(type->Qmax); break;
        case 167: v.RealValue = type->Rg; break;
        case 168: v.RealValue = type->Xd2sat; break;
        case 169: v.StringValue = ExcitationText(type->Bekrachtiging); break;
        case 170: v.StringValue = RotorText(type->Rotor); break;
        case 171: v.RealValue = type->IkP; break;
        case 172: v.RealValue = type->Ufmax; break;
        case 173: v.RealValue = type->Xdsat; break;
        default: break;
      }
    }
    FormatAttributeValue(v, d);
    return;
  }
  const TSynGenRegeling regulation = e._Regeling;
  switch (n) {
    case 141: v.RealValue = ConvertPowerToDisplayUnit(e._Pref); break;
    case 142: v.StringValue = ElementPatternName(e); break;
    case 144: v.StringValue = RegulationText(regulation); break;
    case 145:
      if (SetAttributeAvailable(regulation == sgrCos, v)) v.RealValue = e.Cosref;
      break;
    case 146:
      if (SetAttributeAvailable(regulation == sgrU, v)) v.RealValue = ElementVoltageInVolts(e, e.Uref);
      break;
    case 147: v.BoolValue = e.s_N; break;
    case 148:
      if (SetAttributeAvailable(regulation == sgrCos || regulation == sgrQ, v)) v.BoolValue = e.NeemtQ;
      break;
    case 149:
      if (SetAttributeAvailable(regulation == sgrU, v)) v.RealValue = e.UQstatiek;
      break;
    case 150:
      if (SetAttributeAvailable(regulation == sgrU && e.RegelKnooppunt != nullptr, v))
        v.StringValue = e.RegelKnooppunt->Naam;
      break;
    case 151: v.StringValue = EarthingModeText(e.N); break;
    case 152: v.RealValue = e.Re; break;
    case 153: v.RealValue = e.Xe; break;
    case 154:
      if (SetAttributeAvailable(regulation == sgrQ, v)) v.RealValue = ConvertPowerToDisplayUnit(e.Qref);
      break;
    default: GetElementAttributeValue(e, d, network, v); break;
  }
  FormatAttributeValue(v, d);
}

void GetSynchronousMotorAttributeValue(const TSynMot& e, const TAttribuutBeschrijving& d, const TNetwerk& network,
                                       TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  const TSynMotType* type = e.SynMotType;
  if (n >= 161 && n <= 166) {
    if (SetAttributeAvailable(type != nullptr, v)) {
      switch (n) {
        case 161: v.StringValue = type->Naam; break;
        case 162: v.RealValue = type->Unom; break;
        case 163: v.RealValue = ConvertPowerToDisplayUnit(type->Snom); break;
        case 164: v.RealValue = type->Cosnom; break;
        case 165: v.RealValue = type->Rg; break;
        case 166: v.RealValue = type->Xd2sat; break;
        default: break;
      }
    }
    FormatAttributeValue(v, d);
    return;
  }
  switch (n) {
    case 141: v.RealValue = ConvertPowerToDisplayUnit(e._Pref); break;
    case 145: v.RealValue = e.Cosref; break;
    case 148: v.BoolValue = e.LevertQ; break;
    case 142: v.StringValue = ElementPatternName(e); break;
    case 151: v.StringValue = EarthingModeText(e.N); break;
    case 152: v.RealValue = e.Re; break;
    case 153: v.RealValue = e.Xe; break;
    case 149: v.BoolValue = e.NietTerug; break;
    default: GetElementAttributeValue(e, d, network, v); break;
  }
  FormatAttributeValue(v, d);
}

void GetAsynchronousGeneratorAttributeValue(const TASynGen& e, const TAttribuutBeschrijving& d,
                                            const TNetwerk& network, TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  const TASyngenType* type = e.AsynGenType;
  if (n >= 161 && n <= 175) {
    if (SetAttributeAvailable(type != nullptr, v)) {
      switch (n) {
        case 161: v.StringValue = type->Naam; break;
        case 162: v.RealValue = type->Unom; break;
        case 163: v.RealValue = ConvertPowerToDisplayUnit(type->Pnom); break;
        case 164: v.RealValue = type->IaInom; break;
        case 165: v.RealValue = type->R_X; break;
        case 166: v.IntegerValue = type->Polen; break;
        case 167: v.RealValue = type->Cosnom; break;
        default: {
          const double steps[4][2] = {
              {type->p2, type->cos2}, {type->p3, type->cos3}, {type->p4, type->cos4}, {type->p5, type->cos5}};
          v.RealValue = steps[(n - 168) / 2][(n - 168) % 2];
          break;
        }
      }
    }
    FormatAttributeValue(v, d);
    return;
  }
  switch (n) {
    case 141: v.RealValue = ConvertPowerToDisplayUnit(e._Pref); break;
    case 142: v.StringValue = ElementPatternName(e); break;
    default: GetElementAttributeValue(e, d, network, v); break;
  }
  FormatAttributeValue(v, d);
}

void GetAsynchronousMotorAttributeValue(const TASynMot& e, const TAttribuutBeschrijving& d, const TNetwerk& network,
                                        TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  if (!attributen_elementen_machines_detail::MotorTypeValue(e.AsynMotType, n, v)) {
    switch (n) {
      case 141: v.RealValue = ConvertPowerToDisplayUnit(e._Pmech); break;
      case 142: v.StringValue = ElementPatternName(e); break;
      case 143:
        if (SetAttributeAvailable(e.Aansluitwijze == 1 || e.Aansluitwijze == 2, v)) v.RealValue = e.IaInom;
        break;
      case 144: v.RealValue = e.ta; break;
      case 145:
        if (SetAttributeAvailable(e.Aansluitwijze == 2, v)) v.BoolValue = e.NietTerug;
        break;
      case 146: v.RealValue = e.InschakelFrequentie; break;
      case 147:
        if (SetAttributeAvailable(e.Aansluitwijze == 2, v)) v.RealValue = e.CosOmvormer;
        break;
      case 191:
        if (SetAttributeAvailable(e.HarmonischenType != nullptr, v)) v.StringValue = e.HarmonischenType->Naam;
        break;
      default: GetElementAttributeValue(e, d, network, v); break;
    }
  }
  FormatAttributeValue(v, d);
}

void GetMotorGroupAttributeValue(const TASynMotGroep& e, const TAttribuutBeschrijving& d, const TNetwerk& network,
                                 TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  if (!attributen_elementen_machines_detail::MotorTypeValue(e.AsynMotType, n, v)) {
    switch (n) {
      case 143: v.IntegerValue = e.Aantal; break;
      case 144: v.IntegerValue = e._AantalIn; break;
      case 145: v.RealValue = e._Bref; break;
      case 142: v.StringValue = ElementPatternName(e); break;
      default: GetElementAttributeValue(e, d, network, v); break;
    }
  }
  FormatAttributeValue(v, d);
}

}  // namespace wexa
