// The connection, link and choke-coil blocks of the branch catalogue and their getters, with
// the connection-part getter.
#include "core/attributes/attributen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/attributes/attributen_takblokken.h"
#include "core/engineering/impedanties.h"
#include "core/model/calcoptions.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/vertaal.h"

namespace wexa {

namespace attributen_verbinding_detail {

// R, X, C, R0, X0, C0 from the given number on.
void AddImpedanceRows(TCatalogusBouwer& b, int32_t first) {
  const char* const captions[] = {"R", "X", "C", "R0", "X0", "C0"};
  // The third caption of each half is a capacitance: i = 2 (C) and i = 5 (C0) leave remainder 2
  // and get microfarad, the other four ohm. Starting from 163, those are rows 165 and 168.
  for (int i = 0; i < 6; ++i) b.Auto(first + i, captions[i], i % 3 == 2 ? "\u00B5F" : "Ohm");
}

}  // namespace attributen_verbinding_detail

void AddConnectionAttributes(TCatalogusBouwer& b) {
  // Rows 141 to 148 are totals over the whole connection. Their order must match the keys array in
  // GetConnectionAttributeValue, which is indexed by number.
  attributen_verbinding_detail::AddImpedanceRows(b, 141);
  b.Auto(147, Vertaal("Inom'"), "A");
  b.Auto(148, "Ik (1s)", "kA");
  // The rows from here on describe a single part. GetConnectionPartAttributeValue answers them;
  // the getter of the connection itself has no value for 161 to 175.
  b.Groep(Vertaal("Verbindingdeel"));
  b.Item(161, Vertaal("Omschrijving"), AttrTekst, 60);
  b.Auto(162, Vertaal("Lengte"), "m");
  attributen_verbinding_detail::AddImpedanceRows(b, 163);
  b.Auto(169, Vertaal("Inom1"), "A");
  b.Auto(170, Vertaal("Inom2"), "A");
  b.Auto(171, Vertaal("Inom3"), "A");
  b.Auto(172, "Ik (1s)", "kA");
  b.Auto(173, "TR", "\u00B0C");
  b.Auto(175, "TIk (1s)", "\u00B0C");
}

namespace attributen_verbinding_detail {

// The neutral and earth switches at both ends, rows 141..144 of links and choke coils.
void AddEndSwitchRows(TCatalogusBouwer& b) {
  b.Item(141, Vertaal("sn1"), AttrSchakelaar, 3);
  b.Item(142, Vertaal("spe1"), AttrSchakelaar, 3);
  b.Item(143, Vertaal("sn2"), AttrSchakelaar, 3);
  b.Item(144, Vertaal("spe2"), AttrSchakelaar, 3);
}

// Returns false without touching v when the number is not an end switch, so links and coils can
// use it as a condition and fall back to the common getter.
bool EndSwitchValue(const TTak& branch, int32_t number, TAttribuutWaarde& v) {
  switch (number) {
    case 141: v.BoolValue = branch.First_s_N; return true;
    case 142: v.BoolValue = branch.First_s_PE; return true;
    case 143: v.BoolValue = branch.Sec_s_N; return true;
    case 144: v.BoolValue = branch.Sec_s_PE; return true;
    default: return false;
  }
}

}  // namespace attributen_verbinding_detail

void AddLinkAttributes(TCatalogusBouwer& b) {
  attributen_verbinding_detail::AddEndSwitchRows(b);
  // Only links have these combined states for the h conductors. They follow directly on the shared
  // switch rows, and the link getter handles them before it tries EndSwitchValue.
  b.Item(145, Vertaal("sh1"), AttrSchakelaars, 3);
  b.Item(146, Vertaal("sh2"), AttrSchakelaars, 3);
}

void AddChokeCoilAttributes(TCatalogusBouwer& b) {
  attributen_verbinding_detail::AddEndSwitchRows(b);
  b.Groep(Vertaal("Smoorspoeltype"));
  b.Item(151, Vertaal("Typenaam"), AttrTekst, 30);
  b.Item(152, Vertaal("Korte naam"), AttrTekst, 15);
  b.Auto(153, Vertaal("Unom"), "kV");
  b.Auto(154, Vertaal("Inom"), "A");
}

void GetConnectionAttributeValue(const TVerbinding& connection, const TAttribuutBeschrijving& d,
                                 const TNetwerk& network, TAttribuutWaarde& v) {
  static constexpr const char* keys[] = {"R", "X", "C", "R0", "X0", "C0", "Inom_", "Ik1s"};
  const int32_t n = d.Roepnummer;
  // Everything outside the eight totals goes to the common getter, which does its own reset. The
  // test also keeps n - 141 within the keys array, from 0 to 7.
  if (n < 141 || n > 148) {
    GetBranchAttributeValue(connection, d, network, v);
    FormatAttributeValue(v, d);
    return;
  }
  ResetAttributeValue(v);
  TCalculationOptions defaults;
  // Without program options the default calculation options apply, so a total can still be
  // computed. They are filled only in that case, and live in this method because calc may refer to
  // them until the end.
  if (ProgramOptions == nullptr) FillDefaultCalculationOptions(defaults);
  const TCalculationOptions& calc = ProgramOptions != nullptr ? ProgramOptions->Calc : defaults;
  // The total is chosen by key, not by field: 147 gives index 6 and so "Inom_". The options decide
  // whether the conductor temperature is applied and how the nominal current of the connection is
  // determined.
  v.RealValue = GetConnectionTotalByKey(connection, calc.GeleiderTemperatuurToepassen, calc.VerbindingInom,
                                        keys[n - 141], calc.GeleiderTemperatuur);
  FormatAttributeValue(v, d);
}

// Reads one part directly, without totals or calculation options. There is no fallback to the
// branch getter, so a number outside 161 to 175 leaves v as it was reset. The network is not
// needed and therefore has no name.
void GetConnectionPartAttributeValue(const TVerbindingdeel& part, const TAttribuutBeschrijving& d, const TNetwerk&,
                                     TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  switch (d.Roepnummer) {
    case 161: v.StringValue = part.Omschrijving; break;
    case 162: v.RealValue = part.Lengte; break;
    case 163: v.RealValue = part.R; break;
    case 164: v.RealValue = part.X; break;
    case 165: v.RealValue = part.C; break;
    case 166: v.RealValue = part.R0; break;
    case 167: v.RealValue = part.X0; break;
    case 168: v.RealValue = part.C0; break;
    case 169: v.RealValue = part.Inom1; break;
    case 170: v.RealValue = part.Inom2; break;
    case 171: v.RealValue = part.Inom3; break;
    case 172: v.RealValue = part.Ik1s; break;
    case 173: v.RealValue = part.TR; break;
    case 174: v.RealValue = part.TInom; break;
    case 175: v.RealValue = part.TIk1s; break;
    default: break;
  }
  FormatAttributeValue(v, d);
}

void GetLinkAttributeValue(const TLink& link, const TAttribuutBeschrijving& d, const TNetwerk& network,
                           TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  if (n == 145) {
    // Four separate switches are merged into one state, because the catalogue shows sh1 and sh2 as
    // one row for each end.
    v.IntegerValue = CombinedSwitchState(link.First_s_H1, link.First_s_H2, link.First_s_H3, link.First_s_H4);
  } else if (n == 146) {
    v.IntegerValue = CombinedSwitchState(link.Sec_s_H1, link.Sec_s_H2, link.Sec_s_H3, link.Sec_s_H4);
  } else if (!attributen_verbinding_detail::EndSwitchValue(link, n, v)) {
    // Reached only when neither the combined states nor the end switches know the number. The
    // common getter resets v again, which costs nothing because nothing has been filled yet.
    GetBranchAttributeValue(link, d, network, v);
  }
  FormatAttributeValue(v, d);
}

void GetChokeCoilAttributeValue(const TSmoorSpoel& coil, const TAttribuutBeschrijving& d, const TNetwerk& network,
                                TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  const TSmoorSpoelType* type = coil.SmoorSpoelType;
  // The type numbers are tested before the end switches; the ranges do not overlap, as the
  // switches use 141 to 144. Without a coil type none of the properties is read.
  if (n >= 151 && n <= 161) {
    if (SetAttributeAvailable(type != nullptr, v)) {
      switch (n) {
        case 151: v.StringValue = type->Naam; break;
        case 152: v.StringValue = type->ShortNaam; break;
        case 153: v.RealValue = type->Unom; break;
        case 154: v.RealValue = type->Inom; break;
        case 155: v.RealValue = type->R; break;
        case 156: v.RealValue = type->X; break;
        case 157: v.RealValue = type->R0; break;
        case 158: v.RealValue = type->X0; break;
        case 159: v.RealValue = type->R2; break;
        case 160: v.RealValue = type->X2; break;
        // Within the range only 161 has no case, so the default is Ik2s. A wider range needs cases
        // of its own, or the new numbers would return Ik2s too.
        default: v.RealValue = type->Ik2s; break;
      }
    }
  } else if (!attributen_verbinding_detail::EndSwitchValue(coil, n, v)) {
    GetBranchAttributeValue(coil, d, network, v);
  }
  FormatAttributeValue(v, d);
}

}  // namespace wexa
