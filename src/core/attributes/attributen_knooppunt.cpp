// The node catalogue and the node getter.
#include <cmath>

#include "core/attributes/attributen.h"
#include "core/attributes/attributen_elementen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/calc/reducties.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "platform/vertaal.h"

namespace wexa {

namespace attributen_knooppunt_detail {

// The voltages of the load-flow group (the earth current 232 stands between 231 and 233).
struct TNodeVoltageRow {
  // The key by which the getter finds the row. It is also the number under which the catalogue
  // lists the entry, so both sides share one definition.
  int32_t number;
  const char* caption;
  // Total width in the catalogue; the decimals are not stored here, because every row is added
  // with 1 decimal.
  int32_t width;
  // A pointer to the member of the result, so the getter can read any of these voltages with one
  // expression instead of a case for each.
  TLF9Waarde TLF9KnoopResult::*field;
};
// The order of the rows is the order in the catalogue. A row added here appears in the catalogue
// and is answered by the getter without further changes, provided its number is not caught by an
// earlier test there.
constexpr TNodeVoltageRow LoadFlowVoltageRows[] = {
    {221, "UL1", 7, &TLF9KnoopResult::Ua},    {222, "UL2", 7, &TLF9KnoopResult::Ub},
    {223, "UL3", 7, &TLF9KnoopResult::Uc},    {224, "UN", 6, &TLF9KnoopResult::Un},
    {225, "UPE", 6, &TLF9KnoopResult::Upe},   {226, "UL1N", 7, &TLF9KnoopResult::Uan},
    {227, "UL2N", 7, &TLF9KnoopResult::Ubn},  {228, "UL3N", 7, &TLF9KnoopResult::Ucn},
    {229, "UL1L2", 7, &TLF9KnoopResult::Uab}, {230, "UL1L3", 7, &TLF9KnoopResult::Uac},
    {231, "UL2L3", 7, &TLF9KnoopResult::Ubc}, {233, "Uh1N", 7, &TLF9KnoopResult::Uh1n},
    {234, "Uh2N", 7, &TLF9KnoopResult::Uh2n}, {235, "Uh3N", 7, &TLF9KnoopResult::Uh3n},
    {236, "Uh4N", 7, &TLF9KnoopResult::Uh4n},
};

// Returns null for a number outside the table. The getter depends on that null to go on to its
// later ranges.
const TNodeVoltageRow* LoadFlowVoltageRow(int32_t number) {
  for (const TNodeVoltageRow& row : LoadFlowVoltageRows)
    if (row.number == number) return &row;
  return nullptr;
}

}  // namespace attributen_knooppunt_detail

// Entries are added in display order, which is not numeric order: 209 follows 203 and 108 comes
// before 107. The numbers have to match the cases and ranges in KnooppuntAttribuutWaarde, several
// of which compute an array index from them.
void BuildNodeAttributeTree(TAttribuutBoom& tree) {
  TCatalogusBouwer b(tree);
  b.Item(101, Vertaal("Nummer"), AttrGeheel, 5);
  b.Item(102, Vertaal("Naam"), AttrTekst, 25);
  b.Item(103, Vertaal("Korte naam"), AttrTekst, 10);
  b.Item(104, Vertaal("ID"), AttrTekst, 25);
  b.Item(105, Vertaal("Bijzonderheden"), AttrTekst, 60);
  b.Item(108, Vertaal("Bijzonderheden per kenmerk"), AttrKenmerken, 60);
  b.Item(107, Vertaal("Notitie"), AttrTekst, 60);
  b.Item(106, Vertaal("Selectie(s)"), AttrTekst, 60);
  b.Item(111, Vertaal("Unom"), AttrVast, 6, 0, "V");
  b.Auto(112, Vertaal("Gelijktijdigheid"));
  b.Item(120, Vertaal("Aardingsconfiguratie"), AttrTekst, 12);
  b.Item(121, Vertaal("snpe"), AttrSchakelaar, 3);
  b.Item(122, Vertaal("spea"), AttrSchakelaar, 3);
  b.Auto(123, Vertaal("Ra"), "Ohm");
  b.Item(124, "h1", AttrTekst, 2);
  b.Item(125, "h2", AttrTekst, 2);
  b.Item(126, "h3", AttrTekst, 2);
  b.Item(127, "h4", AttrTekst, 2);
  b.Item(128, "h-h", AttrTekst, 2);
  b.Auto(114, Vertaal("GX"));
  b.Auto(115, Vertaal("GY"));

  b.Groep(Vertaal("Netbelasting"), bLS);
  b.Item(201, Vertaal("U,avond"), AttrVast, 5, 0, "V", SubLS);
  b.Item(202, Vertaal("dU,avond"), AttrVast, 6, 1, "%", SubLS);
  b.Item(203, Vertaal("dU,avond"), AttrVast, 5, 0, "V", SubLS);
  b.Item(209, Vertaal("dV,avond"), AttrVast, 6, 1, "%", SubLS);
  b.Item(204, Vertaal("U,middag"), AttrVast, 5, 0, "V", SubLS);
  b.Item(205, Vertaal("dU,middag"), AttrVast, 6, 1, "%", SubLS);
  b.Item(206, Vertaal("dU,middag"), AttrVast, 5, 0, "V", SubLS);
  b.Item(210, Vertaal("dV,middag"), AttrVast, 6, 1, "%", SubLS);
  b.Item(207, Vertaal("Uh,avond"), AttrVast, 5, 0, "V", SubLS);
  b.Item(208, Vertaal("Uh,middag"), AttrVast, 5, 0, "V", SubLS);
  b.Item(211, "Umin", AttrVast, 5, 0, "V", SubLSx);
  b.Item(212, "dVmin", AttrVast, 5, 1, "%", SubLSx);
  b.Item(213, "Umax", AttrVast, 5, 0, "V", SubLSx);
  b.Item(214, "dVmax", AttrVast, 5, 1, "%", SubLSx);
  b.Item(215, "Uhmin", AttrVast, 5, 0, "V", SubLSx);
  b.Item(216, "Uhmax", AttrVast, 5, 0, "V", SubLSx);

  b.Groep(Vertaal("Loadflow"), b9LF);
  for (const auto& row : attributen_knooppunt_detail::LoadFlowVoltageRows) {
    // The earth current is not a row of the table, since it is in amperes and is read differently.
    // It is slipped in just before 233, so removing or moving that row also affects where 232
    // appears.
    if (row.number == 233) b.Item(232, "Ie", AttrVast, 5, 0, "A");
    b.Item(row.number, row.caption, AttrVast, row.width, 1, "V");
  }

  // These entries come from a shared helper; the node getter forwards 241..249 to
  // TouchVoltageValue for them.
  AddTouchSafetyAttributes(b);

  b.Groep(Vertaal("Kortsluiting"), bKRT);
  b.Item(261, "tk", AttrVast, 7, 3, "s");
  b.Item(262, Vertaal("Netveilig"), AttrJaNee, 4);

  b.Groep(Vertaal("Spanningsvastheid"), bSV);
  // The numbers run in blocks of three, volts first and percent after, in a fixed phase order.
  // StiffnessValue subtracts the first number of a block to find the phase, so the blocks cannot
  // be rearranged on their own.
  b.Item(271, "dUL1N,max", AttrVast, 8, 1, "V", SubSVa);
  b.Item(272, "dUL2N,max", AttrVast, 8, 1, "V", SubSVa);
  b.Item(273, "dUL3N,max", AttrVast, 8, 1, "V", SubSVa);
  b.Item(274, "dUL1N,max", AttrVast, 8, 2, "%", SubSVa);
  b.Item(275, "dUL2N,max", AttrVast, 8, 2, "%", SubSVa);
  b.Item(276, "dUL3N,max", AttrVast, 8, 2, "%", SubSVa);
  b.Item(277, "UN,max", AttrVast, 6, 1, "V", SubSVa);
  b.Item(278, "dUL1L2,max", AttrVast, 8, 1, "V", SubSVs);
  b.Item(279, "dUL1L3,max", AttrVast, 8, 1, "V", SubSVs);
  b.Item(280, "dUL2L3,max", AttrVast, 8, 1, "V", SubSVs);
  b.Item(281, "dUL1L2,max", AttrVast, 8, 2, "%", SubSVs);
  b.Item(282, "dUL1L3,max", AttrVast, 8, 2, "%", SubSVs);
  b.Item(283, "dUL2L3,max", AttrVast, 8, 2, "%", SubSVs);
  b.Item(284, Vertaal("Zcircuit"), AttrVast, 6, 3, "Ohm", SubSVa);
  b.Item(285, "ZL1", AttrVast, 6, 3, "Ohm", SubSVs);
  b.Item(286, "ZL2", AttrVast, 6, 3, "Ohm", SubSVs);
  b.Item(287, "ZL3", AttrVast, 6, 3, "Ohm", SubSVs);
  // Number 288 is skipped, and the getter has no block for it either.
  b.Item(289, "dUL1N", AttrVast, 8, 1, "V", SubSVa);
  b.Item(290, "dUL2N", AttrVast, 8, 1, "V", SubSVa);
  b.Item(291, "dUL3N", AttrVast, 8, 1, "V", SubSVa);
  b.Item(292, "dUL1N", AttrVast, 8, 2, "%", SubSVa);
  b.Item(293, "dUL2N", AttrVast, 8, 2, "%", SubSVa);
  b.Item(294, "dUL3N", AttrVast, 8, 2, "%", SubSVa);
  b.Item(295, "UN", AttrVast, 6, 1, "V", SubSVa);
  b.Item(296, "dUL1L2", AttrVast, 8, 1, "V", SubSVs);
  b.Item(297, "dUL1L3", AttrVast, 8, 1, "V", SubSVs);
  b.Item(298, "dUL2L3", AttrVast, 8, 1, "V", SubSVs);
  b.Item(299, "dUL1L2", AttrVast, 8, 2, "%", SubSVs);
  b.Item(300, "dUL1L3", AttrVast, 8, 2, "%", SubSVs);
  b.Item(301, "dUL2L3", AttrVast, 8, 2, "%", SubSVs);

  b.Groep(Vertaal("Harmonischen"), b9H);
  // Rows 311..322 are four blocks of three, which HarmonicsValue decodes with a remainder by 3.
  // Inserting a number would shift every phase after it.
  b.Item(311, "Urms,L1N", AttrVast, 6, 1, "V");
  b.Item(312, "Urms,L2N", AttrVast, 6, 1, "V");
  b.Item(313, "Urms,L3N", AttrVast, 6, 1, "V");
  b.Item(314, "THD,L1N", AttrVast, 6, 2, "%");
  b.Item(315, "THD,L2N", AttrVast, 6, 2, "%");
  b.Item(316, "THD,L3N", AttrVast, 6, 2, "%");
  b.Item(317, "Urms,ab", AttrVast, 6, 0, "V");
  b.Item(318, "Urms,ac", AttrVast, 6, 0, "V");
  b.Item(319, "Urms,bc", AttrVast, 6, 0, "V");
  b.Item(320, "THD,ab", AttrVast, 6, 2, "%");
  b.Item(321, "THD,ac", AttrVast, 6, 2, "%");
  b.Item(322, "THD,bc", AttrVast, 6, 2, "%");
  b.Item(323, "THD", AttrVast, 6, 2, "%");

  b.Groep(Vertaal("Flikker"), bFl);
  b.Item(331, "Plt", AttrVast, 5, 3);

  // The getter passes 341..344 to ReliabilityValue for the entries added by this helper.
  AddReliabilityAttributes(b);
}

namespace attributen_knooppunt_detail {

// The network-loading rows 201..216.
void NetworkLoadingValue(const TKnooppunt& node, const TAttribuutBeschrijving& d, const TNetwerk& network,
                         TAttribuutWaarde& v) {
  // A null result ends the function at once, so the cases below may read through r freely.
  const TLSKnoopResult* r = AvailableResult(node, node.LSResult, d, v);
  if (r == nullptr) return;
  // Low-voltage nodes are compared with the phase voltage and other nodes with the line voltage.
  // Only rows 203 and 206 use this reference.
  const double reference = IsLowVoltageNode(&node) ? PhaseVoltageInVolts(node.Unom) : LineVoltageInVolts(node.Unom);
  switch (d.Roepnummer) {
    case 201: ReadLSViewValue(r->Umin, network, v); break;
    case 202: ReadLSViewValue(r->dUmin, network, v); break;
    case 203:
      // The difference is taken only if a value was read. Without the test, a missing voltage
      // would come out as minus the full reference. With 221 read and a reference of 230 the
      // result is -9.
      if (ReadLSViewValue(r->Umin, network, v)) v.RealValue -= reference;
      break;
    case 209: ReadLSViewValue(r->dVmin, network, v); break;
    case 204: ReadLSViewValue(r->Umax, network, v); break;
    case 205: ReadLSViewValue(r->dUmax, network, v); break;
    case 206:
      if (ReadLSViewValue(r->Umax, network, v)) v.RealValue -= reference;
      break;
    case 210: ReadLSViewValue(r->dVmax, network, v); break;
    case 207: ReadLSViewValue(r->Uhmin, network, v); break;
    case 208: ReadLSViewValue(r->Uhmax, network, v); break;
    // Rows 211..216 take their extremes straight from the result, without the network that the
    // rows above pass to ReadLSViewValue.
    case 211: v.RealValue = GetLSNodeResultMinimum(*r, 0); break;
    case 212: v.RealValue = GetLSNodeResultMinimum(*r, 4); break;
    case 213: v.RealValue = GetLSNodeResultMaximum(*r, 1); break;
    case 214: v.RealValue = GetLSNodeResultMaximum(*r, 5); break;
    case 215: v.RealValue = GetLSNodeResultMinimum(*r, 6); break;
    case 216: v.RealValue = GetLSNodeResultMaximum(*r, 7); break;
    default: break;
  }
}

// The touch-voltage rows 241..249: the first situation of the node as fault location.
void TouchVoltageValue(const TKnooppunt& node, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
  TouchSafetyResultValue(node, node.WexaResult, d, v);
}

// A voltage difference in percent of a reference voltage; not available without a nominal voltage.
void PercentOf(double x, double reference, TAttribuutWaarde& v) {
  // The test comes before the division, so a zero reference never divides. A difference of 11.5
  // against 230 gives 5.
  if (SetAttributeAvailable(reference > 0, v)) v.RealValue = x / reference * 100;
}

// The voltage-stiffness rows 271..301.
void StiffnessValue(const TKnooppunt& node, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
  const TSpanningsVastheidKnoopResult* r = AvailableResult(node, node.SpanningsVastheidResult, d, v);
  if (r == nullptr) return;
  const int32_t n = d.Roepnummer;
  // This flag is kept for each kind of calculation, and bSV picks the one for this group. Only
  // rows 271..287 ask for it.
  const bool connected = node.Storingen[bSV] != 0;
  const bool lowVoltage = IsLowVoltageNode(&node);
  const double uPhase = PhaseVoltageInVolts(node.Unom);
  const double uLine = LineVoltageInVolts(node.Unom);
  if (n >= 271 && n <= 277) {
    // The phase-to-neutral maxima need both conditions: a connected node and low voltage.
    if (!SetAttributeAvailable(connected && lowVoltage, v)) return;
    // Row 275 takes index 275 - 274 = 1, so dUL2Nmax as a percentage of the phase voltage. Row 272
    // reads the same entry in volts.
    const double values[] = {r->dUL1Nmax, r->dUL2Nmax, r->dUL3Nmax};
    if (n <= 273) v.RealValue = values[n - 271];
    else if (n <= 276) PercentOf(values[n - 274], uPhase, v);
    else v.RealValue = r->UNmax;
    return;
  }
  if (n >= 278 && n <= 287) {
    // The line voltages and the impedances 284..287 are given at any voltage level, so only the
    // connection is tested.
    if (!SetAttributeAvailable(connected, v)) return;
    // Same order as the catalogue: L1L2, L1L3, L2L3. The percentages use the line voltage here,
    // not the phase voltage.
    const double values[] = {r->dUL1L2max, r->dUL1L3max, r->dUL2L3max};
    if (n <= 280) v.RealValue = values[n - 278];
    else if (n <= 283) PercentOf(values[n - 281], uLine, v);
    else if (n == 284) v.RealValue = GetComplexModulus(r->Zcircuit);
    else if (n == 285) v.RealValue = GetComplexModulus(r->ZL1);
    else if (n == 286) v.RealValue = GetComplexModulus(r->ZL2);
    else v.RealValue = GetComplexModulus(r->ZL3);
    return;
  }
  if (n >= 289 && n <= 295) {
    // Unlike the maxima, the plain differences do not ask for a connected node, only for low
    // voltage.
    if (!SetAttributeAvailable(lowVoltage, v)) return;
    const double values[] = {r->dUL1N, r->dUL2N, r->dUL3N};
    if (n <= 291) v.RealValue = values[n - 289];
    else if (n <= 294) PercentOf(values[n - 292], uPhase, v);
    else v.RealValue = r->UN;
    return;
  }
  // No further condition applies here: a result is enough. Row 301 takes index 2, so dUL2L3 in
  // percent of the line voltage.
  if (n >= 296 && n <= 301) {
    const double values[] = {r->dUL1L2, r->dUL1L3, r->dUL2L3};
    if (n <= 298) v.RealValue = values[n - 296];
    else PercentOf(values[n - 299], uLine, v);
  }
}

// The harmonic rows 311..323.
void HarmonicsValue(const TKnooppunt& node, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
  const TH9KnoopResult* r = AvailableResult(node, node.H9Result, d, v);
  if (r == nullptr) return;
  const int32_t n = d.Roepnummer;
  const bool lowVoltage = IsLowVoltageNode(&node);
  // Handled before the voltage-level test, because 323 lies above 316 and would otherwise be
  // refused on every low-voltage node.
  if (n == 323) {
    v.RealValue = r->THD;
    return;
  }
  // Rows 311..316 belong to low-voltage nodes (phase to neutral), 317..322 to the others.
  const bool phaseToNeutral = n <= 316;
  // Both sides must agree: a low-voltage node shows 311..316 only, another node 317..322 only.
  if (!SetAttributeAvailable(phaseToNeutral == lowVoltage, v)) return;
  // Gives the phase within a block of three. For 321 it is 10 % 3 = 1, and with the offset of 3
  // below i becomes 4, the ac entry. For 316 it is 5 % 3 = 2, so i is 2, the cn entry.
  const int32_t k = (n - 311) % 3;
  // The three arrays share one index: first the three phase-to-neutral values, then ab, ac and bc.
  // A change of order in one must be made in all three.
  const float rms[] = {r->Uan_rms_Kwadraat, r->Ubn_rms_Kwadraat, r->Ucn_rms_Kwadraat,
                       r->Uab_rms_Kwadraat, r->Uac_rms_Kwadraat, r->Ubc_rms_Kwadraat};
  const float harmonic[] = {r->Uan_h_Kwadraat, r->Ubn_h_Kwadraat, r->Ucn_h_Kwadraat,
                            r->Uab_h_Kwadraat, r->Uac_h_Kwadraat, r->Ubc_h_Kwadraat};
  const TComplex fundamental[] = {r->Uan_lf, r->Ubn_lf, r->Ucn_lf, r->Uab_lf, r->Uac_lf, r->Ubc_lf};
  const int32_t i = (phaseToNeutral ? 0 : 3) + k;
  // In each half the first three numbers are the effective voltages and the next three the
  // distortion.
  const bool isRms = phaseToNeutral ? n <= 313 : n <= 319;
  if (isRms) {
    // The result holds squares, so the root is taken here, when the value is shown.
    v.RealValue = std::sqrt(rms[i]);
    return;
  }
  // The distortion is relative to the modulus of the load-flow voltage. A modulus of 1 or less
  // makes the value not available, which keeps the quotient from dividing by zero or by almost
  // nothing. A square of 132.25 gives 11.5, and against 230 that is 5%.
  const double u = GetComplexModulus(fundamental[i]);
  if (SetAttributeAvailable(u > 1, v)) v.RealValue = std::sqrt(harmonic[i]) * 100 / u;
}

}  // namespace attributen_knooppunt_detail

void KnooppuntAttribuutWaarde(const TKnooppunt& node, const TAttribuutBeschrijving& d, const TNetwerk& network,
                              TAttribuutWaarde& v) {
  using namespace attributen_knooppunt_detail;
  // Has to come before the switch: a number without a case writes nothing, so it ends as a cleared
  // value and not as the previous one.
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  switch (n) {
    case RemarkAttributeNumber: SetRemarkValue(node.Bijzonderheden, d, v); break;
    case 101: v.IntegerValue = node.Nr; break;
    case 102: v.StringValue = node.Naam; break;
    case 103: v.StringValue = node.ShortNaam; break;
    case 104: v.StringValue = node.ID; break;
    case 105: v.StringValue = ParticularsText(node.Bijzonderheden, network.Eigenschappen); break;
    case 106: v.StringValue = SelectionNamesText(&node, network); break;
    case 107: v.StringValue = NoteText(node.Notitie); break;
    case 111: v.RealValue = NominalVoltageInVolts(node.Unom); break;
    case 112: v.RealValue = node._G; break;
    case 114: v.RealValue = node.GX; break;
    case 115: v.RealValue = node.GY; break;
    case 120: v.StringValue = node.Aardingsconfiguratie; break;
    case 121: v.BoolValue = node.s_N_PE; break;
    case 122: v.BoolValue = node.s_PE_a; break;
    case 123: v.RealValue = node.Ra; break;
    case 124:
    case 125:
    case 126:
    case 127: {
      // Index 0 belongs to number 124. The four numbers must stay consecutive for the subtraction
      // to hold.
      const int8_t k[] = {node.k_H1, node.k_H2, node.k_H3, node.k_H4};
      // A value of 2 becomes "L2"; zero or a negative value leaves the text empty. std::to_string
      // takes the int8_t as an integer, so it prints digits and not a character.
      if (k[n - 124] > 0) v.StringValue = "L" + std::to_string(k[n - 124]);
      break;
    }
    case 128: v.StringValue = AuxiliaryConductorFlagsText(node.s_H1, node.s_H2, node.s_H3, node.s_H4); break;
    case 131: v.RealValue = node.Revision; break;
    default:
      // The tests run from top to bottom and their ranges do not overlap. Each group function gets
      // d again, because it tells its own rows apart by the same number.
      if (n >= 201 && n <= 216) {
        NetworkLoadingValue(node, d, network, v);
      } else if (n == 232) {
        // Needs its own test because the voltage table has no row 232. The modulus is taken
        // directly, without the network that the voltages use.
        if (const TLF9KnoopResult* r = AvailableResult(node, node.LF9Result, d, v)) v.RealValue = GetComplexModulus(r->Ie);
      } else if (const TNodeVoltageRow* row = LoadFlowVoltageRow(n)) {
        if (const TLF9KnoopResult* r = AvailableResult(node, node.LF9Result, d, v))
          ReadLF9ShownModulus(r->*(row->field), network, v);
      } else if (n >= 241 && n <= 249) {
        TouchVoltageValue(node, d, v);
      } else if (n == 261 || n == 262) {
        if (const TKortsluitFaultsResult* r = AvailableResult(node, node.KortsluitResult, d, v)) {
          // Both fields are filled for either number. The catalogue gives 261 as a decimal number
          // and 262 as yes or no, so a reader uses the field that goes with the entry.
          v.RealValue = r->Tk;
          v.BoolValue = r->Netveilig;
        }
      } else if (n >= 271 && n <= 301) {
        StiffnessValue(node, d, v);
      } else if (n >= 311 && n <= 323) {
        HarmonicsValue(node, d, v);
      } else if (n == 331) {
        // The result keeps the third power, so the cube root is taken for display: 0.125 is shown
        // as 0.5.
        if (const TFlikkerKnoopResult* r = AvailableResult(node, node.FlikkerResult, d, v))
          v.RealValue = std::cbrt(r->Plt3);
      } else if (n >= 341 && n <= 344) {
        ReliabilityValue(node, node.BetrouwbaarheidResult, d, v);
      }
      break;
  }
  // Every path ends here, including those where the value was marked as not available, so the
  // formatting must cope with both.
  FormatAttributeValue(v, d);
}

}  // namespace wexa
