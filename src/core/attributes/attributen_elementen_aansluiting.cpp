// The catalogue block, the result groups and the getter of house connections: the connection
// cable and its protection, conductors and earthing, the address, the parts behind the
// connection (each shown only when present), and the touch-voltage, short-circuit and
// voltage-stiffness results that only house connections have.
#include <cmath>

#include "core/attributes/attributen.h"
#include "core/attributes/attributen_elementen.h"
#include "core/attributes/attributen_elementen_blokken.h"
#include "core/engineering/teksthulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/engineering/warmtepomp.h"
#include "core/model/elementen.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/vertaal.h"

namespace wexa {

// ---- Catalogue ----

void AddHouseConnectionAttributes(TCatalogusBouwer& b) {
  // Each number here is the key that GetHouseConnectionAttributeValue switches on, so an entry and
  // its case must change together. The numbers run out of sequence because they identify a row and
  // don't give its position. The unit texts are fetched while the catalogue is built, whereas the
  // getter converts values when it is asked.
  const std::string active = GetActivePowerUnitText();
  const std::string reactive = GetReactivePowerUnitText();
  b.Auto(141, Vertaal("Lengte"), "m");
  b.Item(143, Vertaal("sn"), AttrSchakelaar, 3);
  b.Item(144, Vertaal("spe"), AttrSchakelaar, 3);
  b.Item(145, Vertaal("Fasen"), AttrTekst, 10);
  b.Item(140, Vertaal("Soort"), AttrTekst, 10);
  b.Item(159, Vertaal("Risico"), AttrJaNee, 4);
  b.Item(147, Vertaal("Aansluitwaarde"), AttrTekst, 8);
  b.Auto(146, Vertaal("Aardlekschakelaar"), "mA");
  b.Item(142, Vertaal("Aardingsconfiguratie"), AttrTekst, 12);
  b.Item(148, Vertaal("snpe"), AttrSchakelaar, 3);
  b.Item(149, Vertaal("spepe"), AttrSchakelaar, 3);
  b.Item(150, Vertaal("spea"), AttrSchakelaar, 3);
  b.Auto(151, Vertaal("Ra"), "Ohm");
  b.Item(152, Vertaal("sh"), AttrSchakelaar, 3);
  b.Item(153, Vertaal("Afwijkende aansluiting"), AttrTekst, 15);
  b.Auto(154, Vertaal("GX"));
  b.Auto(155, Vertaal("GY"));
  b.Item(156, Vertaal("Adres"), AttrTekst, 30);
  b.Item(157, Vertaal("Postcode"), AttrTekst, 7);
  b.Item(158, Vertaal("Woonplaats"), AttrTekst, 30);
  // From here the entries fall under captions. Texts such as "Typenaam", "P" and "Aantal" occur
  // several times, so the group an entry is added to tells them apart for the reader, and the
  // number does so for the getter. Moving an entry past a Groep call changes what it appears to
  // describe.
  b.Groep(Vertaal("Kabeltype"));
  b.Item(161, Vertaal("Typenaam"), AttrTekst, 45);
  b.Item(162, Vertaal("Korte naam"), AttrTekst, 20);
  b.Groep(Vertaal("Beveiligingtype"));
  b.Item(171, Vertaal("Typenaam"), AttrTekst, 30);
  b.Item(172, Vertaal("Korte naam"), AttrTekst, 15);
  b.Groep(Vertaal("Belasting"));
  // P and Q of the load and of the generation are the totals over the phases, worked out by
  // PhaseSumP and PhaseSumQ. The charging point and cooking entries have a single power and no Q
  // row.
  b.Auto(181, "P", active);
  b.Auto(182, "Q", reactive);
  b.Groep(Vertaal("Zeduvu-Zedezuzu-belasting"));
  b.Item(186, Vertaal("Aantal"), AttrGeheel, 4);
  b.Item(187, Vertaal("Type"), AttrTekst, 30);
  b.Auto(188, Vertaal("Jaarverbruik"), "kWh");
  b.Groep(Vertaal("Openbare verlichting"));
  b.Item(191, Vertaal("Aantal"), AttrGeheel, 4);
  b.Item(192, Vertaal("Type"), AttrTekst, 30);
  b.Groep(Vertaal("Laadpunt"));
  b.Auto(190, "P", active);
  b.Groep(Vertaal("Warmtepomp"));
  b.Auto(196, Vertaal("Pnom"), active);
  b.Auto(197, Vertaal("Ia/Inom"));
  b.Groep(Vertaal("Koken"));
  b.Auto(185, "P", active);
  b.Groep(Vertaal("Opwekking"));
  b.Auto(183, "P", active);
  b.Auto(184, "Q", reactive);
  b.Groep(Vertaal("PV"));
  b.Auto(198, Vertaal("Pnom"), PeakPowerUnitText());
  b.Auto(199, Vertaal("Ori\u00EBntatie"), "\u00B0");
  b.Auto(200, Vertaal("Helling"), "\u00B0");
  b.Groep(Vertaal("Windmolen"));
  b.Auto(193, Vertaal("Snom"), GetApparentPowerUnitText());
  b.Groep(Vertaal("Accu"));
  b.Auto(194, Vertaal("Capaciteit"), EnergyUnitText());
  b.Groep("HEMS");
  b.Item(195, Vertaal("Regime"), AttrTekst, 30);
}

void AddHouseConnectionResultGroups(TCatalogusBouwer& b) {
  AddTouchSafetyAttributes(b);

  // The group is tied to bKRT, the same index with which ShortCircuitValue looks in Storingen
  // before it gives a row.
  b.Groep(Vertaal("Kortsluiting"), bKRT);
  b.Item(261, "tk", AttrVast, 7, 3, "s");
  b.Item(262, Vertaal("Netveilig"), AttrJaNee, 4);
  // The rows come in threes with consecutive numbers: maximum, value, percentage of the maximum.
  // ShortCircuitValue finds the quantity from the first number of each three, so the numbers
  // within a set must stay adjacent, while the sets themselves may stand in any order, as 273
  // before 267 shows.
  b.Item(263, Vertaal("I\u00B2t,max"), AttrVast, 8, 2, "MA\u00B2s");
  b.Item(264, "I\u00B2t", AttrVast, 8, 2, "MA\u00B2s");
  b.Item(265, "I\u00B2t", AttrVast, 6, 0, "%");
  b.Item(266, Vertaal("Kortsluitvast"), AttrTekst, 9);
  b.Item(273, Vertaal("In\u00B2t,max"), AttrVast, 8, 2, "MA\u00B2s");
  b.Item(274, "In\u00B2t", AttrVast, 8, 2, "MA\u00B2s");
  b.Item(275, "In\u00B2t", AttrVast, 6, 0, "%");
  b.Item(267, Vertaal("Ia\u00B2t,max"), AttrVast, 8, 2, "MA\u00B2s");
  b.Item(268, "Ia\u00B2t", AttrVast, 8, 2, "MA\u00B2s");
  b.Item(269, "Ia\u00B2t", AttrVast, 6, 0, "%");
  b.Item(270, Vertaal("Ih\u00B2t,max"), AttrVast, 8, 2, "MA\u00B2s");
  b.Item(271, "Ih\u00B2t", AttrVast, 8, 2, "MA\u00B2s");
  b.Item(272, "Ih\u00B2t", AttrVast, 6, 0, "%");

  b.Groep(Vertaal("Spanningsvastheid"), bSV);
  // Rows 301..306 and 308..313 are read by position in small arrays in StiffnessValue: three
  // values in volts, then the same three as percentages. Renumbering or reordering one of them
  // shows the value of another phase. The last argument separates the rows to neutral with
  // Zcircuit (SubSVa) from the rows between phases with ZL1 to ZL3 (SubSVs).
  b.Item(301, "dUL1N,max", AttrVast, 8, 1, "V", SubSVa);
  b.Item(302, "dUL2N,max", AttrVast, 8, 1, "V", SubSVa);
  b.Item(303, "dUL3N,max", AttrVast, 8, 1, "V", SubSVa);
  b.Item(304, "dUL1N,max", AttrVast, 8, 2, "%", SubSVa);
  b.Item(305, "dUL2N,max", AttrVast, 8, 2, "%", SubSVa);
  b.Item(306, "dUL3N,max", AttrVast, 8, 2, "%", SubSVa);
  b.Item(307, "UN,max", AttrVast, 6, 1, "V", SubSVa);
  b.Item(308, "dUL1L2,max", AttrVast, 8, 1, "V", SubSVs);
  b.Item(309, "dUL1L3,max", AttrVast, 8, 1, "V", SubSVs);
  b.Item(310, "dUL2L3,max", AttrVast, 8, 1, "V", SubSVs);
  b.Item(311, "dUL1L2,max", AttrVast, 8, 2, "%", SubSVs);
  b.Item(312, "dUL1L3,max", AttrVast, 8, 2, "%", SubSVs);
  b.Item(313, "dUL2L3,max", AttrVast, 8, 2, "%", SubSVs);
  b.Item(314, Vertaal("Zcircuit"), AttrVast, 6, 3, "Ohm", SubSVa);
  b.Item(315, "ZL1", AttrVast, 6, 3, "Ohm", SubSVs);
  b.Item(316, "ZL2", AttrVast, 6, 3, "Ohm", SubSVs);
  b.Item(317, "ZL3", AttrVast, 6, 3, "Ohm", SubSVs);
}

// ---- Touch result ----

const TWexaKnoopResult* HouseConnectionTouchResult(const TAansluiting& connection) {
  // Rows 241..249 and HouseConnectionFirstSituation both take their result through this choice, so
  // they speak about the same side of the cable. The two results are not merged: when the front
  // one exists, the one behind is ignored, even if the front one holds no situation.
  return connection.WexaVoorResult != nullptr ? connection.WexaVoorResult : connection.WexaAchterResult;
}

const TWexaSituatie* HouseConnectionFirstSituation(const TAansluiting& connection) {
  const TWexaKnoopResult* result = HouseConnectionTouchResult(connection);
  // Calling front on an empty list is undefined, so the emptiness test has to come before it. The
  // pointer returned belongs to the result, and the caller must not keep it beyond that result.
  if (result == nullptr || result->Situaties.empty()) return nullptr;
  return result->Situaties.front();
}

// ---- Getter ----

namespace attributen_elementen_aansluiting_detail {

// A single-phase connection (Fasen 0..3) gives its one-phase value, a three-phase one the sum of
// its six phase values.
template <class Part>
double PhaseSumP(const TAansluiting& c, const Part& part) {
  // Fasen decides which fields count, not which are filled. With Fasen 2 and P1 = 3 the answer is
  // 3, whatever stands in Pa to Pbc; with a value outside 0..3 the three phase-to-neutral and
  // three phase-to-phase values are added and P1 is ignored.
  if (c.Fasen >= 0 && c.Fasen <= 3) return part.P1;
  return part.Pa + part.Pb + part.Pc + part.Pab + part.Pac + part.Pbc;
}

template <class Part>
double PhaseSumQ(const TAansluiting& c, const Part& part) {
  // Must test Fasen in the same way as PhaseSumP, otherwise P and Q of one part would come from
  // different sets of fields.
  if (c.Fasen >= 0 && c.Fasen <= 3) return part.Q1;
  return part.Qa + part.Qb + part.Qc + part.Qab + part.Qac + part.Qbc;
}

// A largest value counts as present when it is above 0 or not a number.
bool HasMaximum(double x) { return !(x <= 0); }

// A power of a present part in the display unit.
void PresentPower(bool present, double x, TAttribuutWaarde& v) {
  // The power is worked out by the caller before the presence is known, so the argument must be
  // something that can be computed for an absent part too. For such a part the number is dropped
  // and the row becomes not available, which keeps it distinct from a present part of 0.
  if (SetAttributeAvailable(present, v)) v.RealValue = ConvertPowerToDisplayUnit(x);
}

// The object data 140..200; false for a number outside them that this getter does not serve.
bool ConnectionDataValue(const TAansluiting& c, int32_t n, TAttribuutWaarde& v) {
  // Returning true means that the number belongs to this function, not that there is a value. A
  // row that is not available must therefore also return true; with false the caller would pass
  // the same number on to the common getter.
  switch (n) {
    case 141: v.RealValue = c.Lengte; return true;
    case 143: v.BoolValue = c.s_N; return true;
    case 144: v.BoolValue = c.s_PE; return true;
    case 145: GetConnectionPhaseText(c.Fasen, false, v.StringValue); return true;
    case 140: v.StringValue = GetHouseConnectionKindText(c.Soort); return true;
    case 159: v.BoolValue = c.Risico; return true;
    case 147: v.StringValue = c.Aansluitwaarde; return true;
    case 146: v.RealValue = c.Iaardlek; return true;
    case 142: v.StringValue = c.Aardingsconfiguratie; return true;
    case 148: v.BoolValue = c.s_Nh_PEh; return true;
    case 149: v.BoolValue = c.s_PEh_PEh; return true;
    case 150: v.BoolValue = c.s_PEh_a; return true;
    case 151: v.RealValue = c.Ra; return true;
    case 152: v.BoolValue = c.s_Hh; return true;
    case 153: v.StringValue = ConductorMappingText(c.k); return true;
    case 154: v.RealValue = c.GX; return true;
    case 155: v.RealValue = c.GY; return true;
    case 156: v.StringValue = c.Adres; return true;
    case 157: v.StringValue = c.Postcode; return true;
    case 158: v.StringValue = c.Woonplaats; return true;
    case 161:
      // The type pointer may be null, and the availability test guards the dereference in the same
      // statement.
      if (SetAttributeAvailable(c.Kabeltype != nullptr, v)) v.StringValue = c.Kabeltype->Naam;
      return true;
    case 162:
      if (SetAttributeAvailable(c.Kabeltype != nullptr, v)) v.StringValue = c.Kabeltype->ShortNaam;
      return true;
    case 171:
    case 172: {
      // A connection can have a fuse type, a current-type protection, or both; the names are
      // joined without a separator, fuse first. The limits 60 and 30 are twice the widths 30 and
      // 15 of these rows in the catalogue, which leaves room for two names. Without either type
      // the text is empty, but the row stays available.
      const bool names = n == 171;
      std::string text;
      if (c.Smeltveiligheidtype != nullptr)
        text += names ? c.Smeltveiligheidtype->Naam : c.Smeltveiligheidtype->ShortNaam;
      if (c.Stroomtype != nullptr) text += names ? c.Stroomtype->Naam : c.Stroomtype->ShortNaam;
      v.StringValue = TakeLeftChars(text, names ? 60 : 30);
      return true;
    }
    // Belasting and Opwekking have per-phase fields and go through the phase sums, while the parts
    // further on hold one total that is passed on directly.
    case 181: PresentPower(c.Belasting.Aanwezig, PhaseSumP(c, c.Belasting), v); return true;
    case 182: PresentPower(c.Belasting.Aanwezig, PhaseSumQ(c, c.Belasting), v); return true;
    case 183: PresentPower(c.Opwekking.Aanwezig, PhaseSumP(c, c.Opwekking), v); return true;
    case 184: PresentPower(c.Opwekking.Aanwezig, PhaseSumQ(c, c.Opwekking), v); return true;
    case 185: PresentPower(c.Koken.Aanwezig, c.Koken.P, v); return true;
    case 186:
      if (SetAttributeAvailable(c.SA.Aanwezig, v)) v.IntegerValue = c.SA.Aantal;
      return true;
    case 187:
    case 188:
      // A part can be present without a type chosen, so both are tested before the type is read.
      // Rows 187 and 188 share the test because both values come from the type; the number of
      // items in row 186 needs only the presence.
      if (SetAttributeAvailable(c.SA.Aanwezig && c.SA.Belastingtype != nullptr, v)) {
        if (n == 187)
          v.StringValue = c.SA.Belastingtype->Naam;
        else
          v.RealValue = c.SA.Belastingtype->JaarVerbruik[1];
      }
      return true;
    case 190: PresentPower(c.Laadpunt.Aanwezig, c.Laadpunt.P, v); return true;
    case 191:
      if (SetAttributeAvailable(c.OV.Aanwezig, v)) v.IntegerValue = c.OV.Aantal;
      return true;
    case 192:
      if (SetAttributeAvailable(c.OV.Aanwezig && c.OV.OVtype != nullptr, v)) v.StringValue = c.OV.OVtype->Naam;
      return true;
    case 193: PresentPower(c.Windmolen.Aanwezig, c.Windmolen.Snom, v); return true;
    // The capacity is scaled with the power conversion, since the energy unit in the caption
    // differs from the power unit only by the hour.
    case 194: PresentPower(c.Accu.Aanwezig, c.Accu.Capaciteit, v); return true;
    case 195:
      if (SetAttributeAvailable(c.HEMS.Aanwezig, v)) GetHemsRegimeText(c.HEMS.Regime, v.StringValue);
      return true;
    case 196: PresentPower(c.Warmtepomp.Aanwezig, GetHouseConnectionHeatPumpPower(c), v); return true;
    case 197:
      // A heat pump carries no starting-current ratio: the entry stays empty rather than
      // showing a 0 that nobody entered.
      SetAttributeAvailable(false, v);
      return true;
    case 198:
    case 199:
    case 200: {
      // The three panel fields are numbered 1 to 3, as in the PV element. An absent installation
      // leaves early, so the peak powers are added and used as weights only for a present one.
      if (!SetAttributeAvailable(c.PV.Aanwezig, v)) return true;
      const TPaneel& p1 = c.PV.Paneel[1];
      const TPaneel& p2 = c.PV.Paneel[2];
      const TPaneel& p3 = c.PV.Paneel[3];
      // Peak powers are added first and converted once. Orientation and slope have no meaningful
      // sum, so they are averaged with the peak power of each field as its weight; a field with a
      // small Pnom hardly moves the angle shown.
      if (n == 198)
        v.RealValue = ConvertPowerToDisplayUnit(p1.Pnom + p2.Pnom + p3.Pnom);
      else if (n == 199)
        v.RealValue = GetWeightedMean3(p1.Orientatie, p2.Orientatie, p3.Orientatie, p1.Pnom, p2.Pnom, p3.Pnom);
      else
        v.RealValue = GetWeightedMean3(p1.Helling, p2.Helling, p3.Helling, p1.Pnom, p2.Pnom, p3.Pnom);
      return true;
    }
    default: return false;
  }
}

// The short-circuit rows 261..275; the connection must have been a fault location.
void ShortCircuitValue(const TAansluiting& c, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
  // Two tests in a fixed order: first whether the calculation has results for this row, then
  // whether this connection was itself a fault location. The second is skipped when the first
  // fails, so it cannot make the row available again.
  if (!ResultAvailable(c, d, v) || !SetAttributeAvailable(c.Storingen[bKRT] != 0, v)) return;
  const int32_t n = d.Roepnummer;
  if (n == 261 || n == 262) {
    // Having been a fault location does not prove that the result object exists, hence the
    // separate pointer test. Both fields are filled at once because row 261 is declared as a
    // number and row 262 as yes/no, so each uses only its own.
    const TKortsluitFaultsResult* r = c.KortsluitFaultsResult;
    if (!SetAttributeAvailable(r != nullptr, v)) return;
    v.RealValue = r->Tk;
    v.BoolValue = r->Netveilig;
    return;
  }
  // The remaining rows come from the branch result of the connection cable, a different object
  // from the fault result above, with its own null test.
  const TKortsluitTakResult* r = c.KortsluitTakResult;
  if (!SetAttributeAvailable(r != nullptr, v)) return;
  // Row 266 lies between the sets 263..265 and 267..269 and belongs to neither, so it is answered
  // before the search below.
  if (n == 266) {
    v.StringValue = JaNeeText(r->KortsluitVast);
    return;
  }
  // Each current has its rows "max", value and percentage of the maximum.
  struct TI2tRows {
    int32_t maximumRow;
    double maximum;
    double value;
  };
  const TI2tRows rows[] = {{263, r->IkIkTmax, r->IkIkT},
                           {273, r->InInTmax, r->InInT},
                           {267, r->IaIaTmax, r->IaIaT},
                           {270, r->IhIhTmax, r->IhIhT}};
  // The ranges do not overlap, so at most one set matches. For n = 269 the sets starting at 263
  // and 273 are skipped and 267 matches; the offset 2 asks for the percentage, and a value of 2
  // against a maximum of 8 gives 25.
  for (const TI2tRows& row : rows) {
    if (n < row.maximumRow || n > row.maximumRow + 2) continue;
    // The value itself needs no maximum. The maximum and the percentage do, and the test also
    // keeps the division below from dividing by zero.
    if (n == row.maximumRow + 1) {
      v.RealValue = row.value;
    } else if (SetAttributeAvailable(HasMaximum(row.maximum), v)) {
      v.RealValue = n == row.maximumRow ? row.maximum : row.value / row.maximum * 100;
    }
    return;
  }
}

// The voltage-stiffness rows 301..317; the connection must have been a connection point of the
// calculation. Percentages need a nominal voltage.
void StiffnessValue(const TAansluiting& c, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
  // The pointer test must come first: when there is no result, AvailableResult has already settled
  // the state of the row and nothing else may touch it.
  const TSpanningsVastheidKnoopResult* r = AvailableResult(c, c.SpanningsVastheidResult, d, v);
  if (r == nullptr || !SetAttributeAvailable(c.Storingen[bSV] != 0, v)) return;
  const int32_t n = d.Roepnummer;
  const double unom = ElementNodeUnom(c);
  const double toNeutral[] = {r->dUL1Nmax, r->dUL2Nmax, r->dUL3Nmax};
  const double between[] = {r->dUL1L2max, r->dUL1L3max, r->dUL2L3max};
  // The reference is tested before dividing, so a node without a nominal voltage gives not
  // available instead of an infinite percentage. A change of 11.5 V against a reference of 230 V
  // gives 5.
  const auto percent = [&v](double x, double reference) {
    if (SetAttributeAvailable(reference > 0, v)) v.RealValue = x / reference * 100;
  };
  // The first number of each range is subtracted to get the array index: 302 reads toNeutral[1],
  // which is L2 to neutral, and 312 reads between[1], which is L1 to L3. Changes to neutral are
  // related to the phase voltage and changes between phases to the line voltage, so the two groups
  // of percentages do not share a reference. The impedances are complex and are shown as their
  // modulus.
  if (n >= 301 && n <= 303) v.RealValue = toNeutral[n - 301];
  else if (n >= 304 && n <= 306) percent(toNeutral[n - 304], PhaseVoltageInVolts(unom));
  else if (n == 307) v.RealValue = r->UNmax;
  else if (n >= 308 && n <= 310) v.RealValue = between[n - 308];
  else if (n >= 311 && n <= 313) percent(between[n - 311], LineVoltageInVolts(unom));
  else if (n == 314) v.RealValue = GetComplexModulus(r->Zcircuit);
  else if (n == 315) v.RealValue = GetComplexModulus(r->ZL1);
  else if (n == 316) v.RealValue = GetComplexModulus(r->ZL2);
  else if (n == 317) v.RealValue = GetComplexModulus(r->ZL3);
}

}  // namespace attributen_elementen_aansluiting_detail

void GetHouseConnectionAttributeValue(const TAansluiting& c, const TAttribuutBeschrijving& d,
                                      const TNetwerk& network, TAttribuutWaarde& v) {
  using namespace attributen_elementen_aansluiting_detail;
  // The value object is cleared first because the branches below fill only the field they need;
  // what an earlier row left behind would otherwise show through.
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  // The result ranges are split off before the object data. ConnectionDataValue is called inside
  // the condition and fills the value as it goes; only when it refuses the number, as with 160 or
  // 189, does the common getter get its turn.
  if (n >= 241 && n <= 249)
    TouchSafetyResultValue(c, HouseConnectionTouchResult(c), d, v);
  else if (n >= 261 && n <= 275)
    ShortCircuitValue(c, d, v);
  else if (n >= 301 && n <= 317)
    StiffnessValue(c, d, v);
  else if (!ConnectionDataValue(c, n, v))
    GetElementAttributeValue(c, d, network, v);
  // Formatting comes last for every branch, since it works on the fields and the availability set
  // above.
  FormatAttributeValue(v, d);
}

}  // namespace wexa
