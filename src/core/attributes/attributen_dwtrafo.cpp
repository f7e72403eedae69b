// The getter of three-winding transformers, which number their attributes on their own and
// have no catalogue tree.
#include "core/attributes/attributen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/engineering/impedanties.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/dwtrafo.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/types.h"
#include "platform/vertaal.h"

namespace wexa {

namespace attributen_dwtrafo_detail {

// A mode outside 0 to 2 gives an empty text, so an unknown code shows as blank instead of as one
// of the three words.
std::string EarthingText(int32_t mode) {
  switch (mode) {
    case 0: return Vertaal("geen");
    case 1: return Vertaal("eigen");
    case 2: return Vertaal("extern");
    default: return {};
  }
}

// Only the letters A to Z are changed; digits and other characters pass through. The second and
// third windings are written this way so that they stand apart from the first, which keeps its
// capitals.
std::string LowerCaseConnection(TSchakeling connection) {
  std::string text;
  GetWindingConnectionText(connection, text);
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The caller has already checked that the type exists and that n lies in 201 to 238. A number that
// matches nothing leaves v as it came in.
void TypeValue(const TDwTrafoType& type, int32_t n, TAttribuutWaarde& v) {
  // The position in this table is n - 202, so the order of the entries is the numbering: 208 reads
  // index 6, Uk12, and 217 reads index 15, Pnul. The 26 entries cover 202 to 227 exactly; an entry
  // added or moved shifts the rows behind it and needs the range test below adjusted.
  const double realValues[] = {type.Unom1,  type.Unom2,  type.Unom3,  ConvertPowerToDisplayUnit(type.Snom1),
                               ConvertPowerToDisplayUnit(type.Snom2), ConvertPowerToDisplayUnit(type.Snom3),
                               type.Uk12,   type.Uk13,   type.Uk23,   type.Pk12,
                               type.Pk13,   type.Pk23,   ConvertPowerToDisplayUnit(type.Sbij12),
                               ConvertPowerToDisplayUnit(type.Sbij13), ConvertPowerToDisplayUnit(type.Sbij23),
                               type.Pnul,   type.Inul,   type.R012,   type.Z012,
                               type.R013,   type.Z013,   type.R023,   type.Z023,
                               type.Ik2s1,  type.Ik2s2,  type.Ik2s3};
  if (n == 201) {
    v.StringValue = type.Naam;
  } else if (n >= 202 && n <= 227) {
    v.RealValue = realValues[n - 202];
  } else if (n == 228) {
    std::string first;
    GetWindingConnectionText(type.schak1, first);
    // Each clock number follows the winding it belongs to. With connection texts YN, YN and D and
    // clock numbers 0 and 5 the result is YNyn0d5.
    v.StringValue = first + LowerCaseConnection(type.schak2) + std::to_string(type.Klok12) +
                    LowerCaseConnection(type.schak3) + std::to_string(type.Klok13);
  } else {
    // Two blocks of five in the same order: 229 to 233 read the _u tap changer and 234 to 238 the
    // _i one.
    switch (n) {
      case 229: v.IntegerValue = type.tapzijde_u; break;
      case 230: v.RealValue = type.tapgrootte_u; break;
      case 231: v.IntegerValue = type.tapmin_u; break;
      case 232: v.IntegerValue = type.tapnom_u; break;
      case 233: v.IntegerValue = type.tapmax_u; break;
      case 234: v.IntegerValue = type.tapzijde_i; break;
      case 235: v.RealValue = type.tapgrootte_i; break;
      case 236: v.IntegerValue = type.tapmin_i; break;
      case 237: v.IntegerValue = type.tapnom_i; break;
      case 238: v.IntegerValue = type.tapmax_i; break;
      default: break;
    }
  }
}

}  // namespace attributen_dwtrafo_detail

// The value is reset before the switch and formatted after it, so v can be reused between calls
// without keeping an earlier result. A number without a case, such as 126, is formatted from the
// reset state.
void GetThreeWindingTransformerAttributeValue(const TDwTrafo& t, const TAttribuutBeschrijving& d,
                                              const TNetwerk& network, TAttribuutWaarde& v) {
  using namespace attributen_dwtrafo_detail;
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  const TDwTrafoSpanningsRegeling& control = t.SpanningsRegeling;
  switch (n) {
    case RemarkAttributeNumber: SetRemarkValue(t.Bijzonderheden, d, v); break;
    case 101: v.IntegerValue = t.Nr; break;
    case 102: v.StringValue = t.Naam; break;
    // The offset 0, 1 or 2 picks which part of the node's identity is read. The three sides share
    // this scheme, each subtracting its own first number, so 108 on the second side asks for the
    // same part as 104 on the first.
    case 103: case 104: case 105: NodeIdentityValue(t.FirstKnoop, n - 103, v); break;
    case 106: v.BoolValue = t._FirstClosed; break;
    case 107: case 108: case 109: NodeIdentityValue(t.SecKnoop, n - 107, v); break;
    case 110: v.BoolValue = t._SecClosed; break;
    case 111: case 112: case 113: NodeIdentityValue(t.ThirdKnoop, n - 111, v); break;
    case 114: v.BoolValue = t._ThirdClosed; break;
    case 115: v.StringValue = ParticularsText(t.Bijzonderheden, network.Eigenschappen); break;
    case 116: v.StringValue = SelectionNamesText(&t, network); break;
    case 117: v.StringValue = NoteText(t.Notitie); break;
    case 121: v.RealValue = t.Faalfrequentie; break;
    case 122: v.RealValue = t.Reparatieduur; break;
    case 123: v.RealValue = t.Onderhoudsfrequentie; break;
    case 124: v.RealValue = t.Onderhoudsduur; break;
    case 125: v.RealValue = t.Onderhoudsafbreekduur; break;
    case 127: v.StringValue = t.FirstVeld; break;
    case 128: v.StringValue = t.SecVeld; break;
    case 129: v.StringValue = t.ThirdVeld; break;
    case 131: v.RealValue = t.Revision; break;
    case 132: v.IntegerValue = t.GroepInt; break;
    case 141: v.StringValue = EarthingText(t.N1); break;
    case 142: v.RealValue = t.Re1; break;
    case 143: v.RealValue = t.Xe1; break;
    case 144: v.StringValue = EarthingText(t.N2); break;
    case 145: v.RealValue = t.Re2; break;
    case 146: v.RealValue = t.Xe2; break;
    case 147: v.StringValue = EarthingText(t.N3); break;
    case 148: v.RealValue = t.Re3; break;
    case 149: v.RealValue = t.Xe3; break;
    case 150: case 151: case 152:
      // n - 149 turns the row into the winding number 1, 2 or 3, so 151 asks for winding 2.
      v.RealValue = ConvertPowerToDisplayUnit(GetThreeWindingTransformerSnom(&t, n - 149));
      break;
    case 153: v.RealValue = t.FaseDraaiing12; break;
    case 154: v.RealValue = t.FaseDraaiing13; break;
    case 155: v.IntegerValue = t._Trapstand_u; break;
    case 156: v.IntegerValue = t._Trapstand_i; break;
    case 157: v.IntegerValue = control.Meetzijde; break;
    case 158: v.IntegerValue = control.Status; break;
    case 159: v.RealValue = control.Uset; break;
    case 160: v.RealValue = control.Uband; break;
    case 161: v.RealValue = control.Rc; break;
    case 162: v.RealValue = control.Xc; break;
    case 163:
      // The master's name is read only when a master is set; otherwise the row is marked as not
      // available.
      if (SetAttributeAvailable(control.MasterDwTrafo != nullptr, v)) v.StringValue = control.MasterDwTrafo->Naam;
      break;
    default:
      // The range is tested before the type pointer, so a missing type marks only the type rows as
      // not available and leaves other unlisted numbers alone. TypeValue relies on both tests
      // having passed.
      if (n >= 201 && n <= 238 && SetAttributeAvailable(t.DwTrafotype != nullptr, v)) TypeValue(*t.DwTrafotype, n, v);
      break;
  }
  FormatAttributeValue(v, d);
}

}  // namespace wexa
