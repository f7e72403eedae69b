// The switchgear catalogue and the getters of measuring fields, load switches, fuses, circuit
// breakers and fault indicators, with the common getter of every secondary object.
#include <span>

#include "core/attributes/attributen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/engineering/beveiligingtekst.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/types.h"
#include "platform/vertaal.h"

namespace wexa {

namespace attributen_secundair_detail {

// Type name and short name, 161 and 162 (or the given pair of numbers).
void AddTypeNames(TCatalogusBouwer& b, int32_t first) {
  // The pair must stay adjacent, because the getters expect the short name directly after the type
  // name: 161 and 162, 171 and 172, 291 and 292.
  b.Item(first, Vertaal("Typenaam"), AttrTekst, 30);
  b.Item(first + 1, Vertaal("Korte naam"), AttrTekst, 15);
}

// Load switches and circuit breakers share these rows, so both getters must give the numbers 163,
// 164, 168 and 169 the same meaning.
void AddSwitchTypeRows(TCatalogusBouwer& b) {
  AddTypeNames(b, 161);
  b.Auto(163, Vertaal("Unom"), "kV");
  b.Auto(164, Vertaal("Inom"), "A");
  b.Auto(168, Vertaal("Ik,thermisch"), "kA");
  b.Auto(169, Vertaal("t,thermisch"), "s");
}

// With first 131 the rows become 131 and 132, which CurrentTransformerValue sees as offsets 0 and
// 1. Function is available only when the transformer is present.
void AddMeasuringTransformerGroup(TCatalogusBouwer& b, std::string_view caption, int32_t first) {
  b.Groep(caption);
  b.Item(first, Vertaal("Aanwezig"), AttrJaNee, 4);
  b.Item(first + 1, Vertaal("Functie"), AttrTekst, 60);
}

}  // namespace attributen_secundair_detail

// The common rows come first, then those of one kind. Above the common rows a number has a meaning
// only together with the kind: 121 is the presence of a voltage transformer in a measuring field,
// but the phase current of a fault indicator. An unknown kind keeps just the common rows.
void BuildSwitchgearAttributeTree(TAttribuutBoom& tree, uint8_t secondaryKind) {
  using namespace attributen_secundair_detail;
  TCatalogusBouwer b(tree);
  b.Item(101, Vertaal("Nummer"), AttrGeheel, 5);
  b.Item(102, Vertaal("Naam"), AttrTekst, 25);
  b.Item(103, Vertaal("In"), AttrTekst, 25);
  b.Item(104, Vertaal("Nabij knooppunt"), AttrTekst, 25);
  b.Item(105, Vertaal("Nabij knooppunt.ID"), AttrTekst, 25);
  b.Item(113, Vertaal("Veld"), AttrTekst, 15);
  b.Item(106, Vertaal("Naar knooppunt"), AttrTekst, 25);
  b.Item(107, Vertaal("Naar knooppunt.ID"), AttrTekst, 25);
  b.Item(109, Vertaal("Bijzonderheden"), AttrTekst, 60);
  b.Item(114, Vertaal("Bijzonderheden per kenmerk"), AttrKenmerken, 60);
  b.Item(108, Vertaal("Notitie"), AttrTekst, 60);
  b.Item(110, Vertaal("Selectie(s)"), AttrTekst, 60);
  b.Item(112, Vertaal("Revisie"), AttrDatum, 10);
  switch (secondaryKind) {
    case skMeetveld:
      AddMeasuringTransformerGroup(b, Vertaal("Spanningmeettransformator"), 121);
      AddMeasuringTransformerGroup(b, Vertaal("Stroommeettransformator") + " 1", 131);
      AddMeasuringTransformerGroup(b, Vertaal("Stroommeettransformator") + " 2", 151);
      b.Boven();
      b.Item(113, Vertaal("Groep"), AttrGeheel, 3);
      break;
    case skLastSchakelaar:
      b.Groep(Vertaal("Lastschakelaartype"));
      AddSwitchTypeRows(b);
      break;
    case skSmeltVeiligheid:
      b.Item(111, Vertaal("Standaardiseerbaar"), AttrJaNee, 4);
      b.Groep(Vertaal("Smeltveiligheidtype"));
      AddTypeNames(b, 161);
      b.Auto(163, Vertaal("Unom"), "kV");
      b.Auto(164, Vertaal("Inom"), "A");
      b.Item(165, Vertaal("Driefasig"), AttrJaNee, 4);
      break;
    // The braces give the array of stage captions its own scope; without them the jump to a later
    // case would cross its initialisation, which C++ does not allow.
    case skVermogenSchakelaar: {
      b.Groep(Vertaal("Vermogenschakelaartype"));
      AddSwitchTypeRows(b);
      b.Item(111, Vertaal("Standaardiseerbaar"), AttrJaNee, 4);
      b.Groep(Vertaal("Stroombeveiligingstype"));
      AddTypeNames(b, 171);
      const char* const stages[] = {"I>", "t>", "I>>", "t>>", "I>>>", "t>>>"};
      // Currents and times alternate, so an even i gets amperes and an odd one seconds: 207 is I>,
      // 208 is t> and 212 is t>>>. BreakerValue turns these into offsets 36 to 41 of the first
      // current protection.
      for (int i = 0; i < 6; ++i) b.Auto(207 + i, stages[i], i % 2 == 0 ? "A" : "s");
      b.Groep(Vertaal("Spanningsbeveiligingstype"));
      AddTypeNames(b, 291);
      b.Groep(Vertaal("Aardlekbeveiliging"));
      // These two are the first stage of the first earth-fault protection. The getter counts from
      // 241, so 245 has offset 4, which becomes 36 after the shift by 32 and reads Igroot; 246
      // likewise reads Tgroot.
      b.Auto(245, "Ie>", "A");
      b.Auto(246, "te>", "s");
      break;
    }
    case skVerklikker:
      b.Auto(121, Vertaal("Fasestroom"), "A");
      b.Item(122, Vertaal("Richtingsgevoelig"), AttrJaNee, 4);
      b.Auto(123, Vertaal("Fase-responstijd"), "s");
      b.Auto(124, Vertaal("Aardstroom"), "A");
      b.Auto(125, Vertaal("Aard-responstijd"), "s");
      b.Item(126, Vertaal("Verremelding"), AttrJaNee, 4);
      b.Item(127, Vertaal("Automatische reset"), AttrJaNee, 4);
      b.Item(113, Vertaal("Groep"), AttrGeheel, 3);
      break;
    default:
      break;
  }
}

// This is both the getter of the common rows and the fallback of the getters per kind. It resets
// and formats v itself, so nothing set before the call survives it, and on the fallback path the
// formatting runs a second time in the caller. Formatting must therefore give the same outcome
// when repeated.
void GetSwitchgearAttributeValue(const TSecundair& s, const TAttribuutBeschrijving& d, const TNetwerk& network,
                                 TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  switch (d.Roepnummer) {
    case RemarkAttributeNumber: SetRemarkValue(s.Bijzonderheden, d, v); break;
    case 101: v.IntegerValue = s.Nr; break;
    case 102: v.StringValue = s.Naam; break;
    case 103: v.StringValue = DescribeObject(s.KardonObject, 1); break;
    // The last argument selects the form of the node identity: 1 for the name rows, 2 for the ID
    // rows. The same holds for the opposite node in 106 and 107.
    case 104: NodeIdentityValue(GetSecondaryNode(&s), 1, v); break;
    case 105: NodeIdentityValue(GetSecondaryNode(&s), 2, v); break;
    case 106: NodeIdentityValue(GetSecondaryOppositeNode(&s), 1, v); break;
    case 107: NodeIdentityValue(GetSecondaryOppositeNode(&s), 2, v); break;
    case 108: v.StringValue = NoteText(s.Notitie); break;
    case 109: v.StringValue = ParticularsText(s.Bijzonderheden, network.Eigenschappen); break;
    case 110: v.StringValue = SelectionNamesText(&s, network); break;
    case 111: v.BoolValue = s.Standaardiseerbaar; break;
    case 112: v.RealValue = s.Revision; break;
    case 113: v.StringValue = GetSecondaryFieldName(&s); break;
    case 351: case 352: case 353: case 354: case 355: case 356: case 357: {
      // A null result ends the case at once and leaves v as AvailableResult set it.
      const TBeveiligingDralenResult* r = AvailableResult(s, s.BeveiligingDralenResult, d, v);
      if (!r) break;
      // The order of this table is the order of the numbers 351 to 357, so 351 reads BevIgroot,
      // 353 reads U and 357 reads Belastinggraadmax. Inserting or swapping an entry shifts the
      // meaning of the numbers without any error from the compiler.
      static constexpr double TBeveiligingDralenResult::*kFields[] = {
          &TBeveiligingDralenResult::BevIgroot, &TBeveiligingDralenResult::BevIgroter,
          &TBeveiligingDralenResult::U,         &TBeveiligingDralenResult::I,
          &TBeveiligingDralenResult::Belastinggraad, &TBeveiligingDralenResult::Imax,
          &TBeveiligingDralenResult::Belastinggraadmax};
      v.RealValue = r->*kFields[d.Roepnummer - 351];
      // A stage setting the assessment did not find is 0: shown as missing, not as 0 A.
      if (d.Roepnummer <= 352) SetAttributeAvailable(v.RealValue > 0, v);
      break;
    }
    case 401: {
      const TIECSecundairResult* r = AvailableResult(s, s.IECResult, d, v);
      // A Tmax of 0 or less counts as no outcome and is shown as missing, even though the result
      // object itself exists.
      if (r && SetAttributeAvailable(r->Tmax > 0, v)) v.RealValue = r->Tmax;
      break;
    }
    default: break;
  }
  FormatAttributeValue(v, d);
}

// Own numbers are handled here and the others go to the common getter. A number taken up here
// hides the common one: 113 gives the integer group instead of the field name.
void GetLoadSwitchAttributeValue(const TLastSchakelaar& loadSwitch, const TAttribuutBeschrijving& d,
                                 const TNetwerk& network, TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  const TLastSchakelaarType* type = loadSwitch.LastSchakelaarType;
  switch (n) {
    case 113: v.IntegerValue = loadSwitch.GroepInt; break;
    case 121: v.RealValue = loadSwitch.Faalfrequentie; break;
    case 122: v.RealValue = loadSwitch.Reparatieduur; break;
    case 123: v.BoolValue = loadSwitch.Afstandbediening; break;
    case 161: case 162: case 163: case 164: case 166: case 167: case 168: case 169:
      // The type is optional. Without one all these numbers are marked as not available, and the
      // pointer is not read.
      if (!SetAttributeAvailable(type != nullptr, v)) break;
      // The last branch serves 169 only because the case labels admit no other number. A label
      // added above needs a branch of its own, or it would silently show the thermal time.
      if (n == 161) v.StringValue = type->Naam;
      else if (n == 162) v.StringValue = type->ShortNaam;
      else if (n == 163) v.RealValue = type->Unom;
      else if (n == 164) v.RealValue = type->Inom;
      else if (n == 166) v.RealValue = type->Ikmaak;
      else if (n == 167) v.RealValue = type->Ikdynamisch;
      else if (n == 168) v.RealValue = type->Ikthermisch;
      else v.RealValue = type->Tthermisch;
      break;
    default: GetSwitchgearAttributeValue(loadSwitch, d, network, v); break;
  }
  FormatAttributeValue(v, d);
}

void GetFuseAttributeValue(const TSmeltVeiligheid& fuse, const TAttribuutBeschrijving& d, const TNetwerk& network,
                           TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  const TSmeltveiligheidType* type = fuse.SmeltveiligheidType;
  // The whole range 161 to 197 belongs to the fuse type, so everything outside it goes to the
  // common getter. Inside, a fuse without a type gives a missing value.
  if (n < 161 || n > 197) {
    GetSwitchgearAttributeValue(fuse, d, network, v);
  } else if (SetAttributeAvailable(type != nullptr, v)) {
    switch (n) {
      case 161: v.StringValue = type->Naam; break;
      case 162: v.StringValue = type->ShortNaam; break;
      case 163: v.RealValue = type->Unom; break;
      case 164: v.RealValue = type->Inom; break;
      case 165: v.BoolValue = type->Driefasig; break;
      default: {
        // 166 + 2k and 167 + 2k: current and time of point k + 1 of the melting curve.
        const int32_t point = (n - 166) / 2 + 1;
        // Even distances from 166 are currents, odd ones times, and points count from 1: 166 is
        // I[1], 167 is t[1], 170 is I[3] and 197 is t[16]. Both arrays therefore need a valid
        // index 16.
        v.RealValue = (n - 166) % 2 == 0 ? type->I[point] : type->t[point];
        break;
      }
    }
  }
  FormatAttributeValue(v, d);
}

void GetFaultIndicatorAttributeValue(const TVerklikker& indicator, const TAttribuutBeschrijving& d,
                                     const TNetwerk& network, TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  switch (d.Roepnummer) {
    case 113: v.IntegerValue = indicator.GroepInt; break;
    case 121: v.RealValue = indicator.FaseStroom; break;
    case 122: v.BoolValue = indicator.FaseRichtingsgevoelig; break;
    case 123: v.RealValue = indicator.FaseResponsTijd; break;
    case 124: v.RealValue = indicator.AardStroom; break;
    case 125: v.RealValue = indicator.AardResponsTijd; break;
    case 126: v.BoolValue = indicator.VerreMelding; break;
    case 127: v.BoolValue = indicator.AutoReset; break;
    default: GetSwitchgearAttributeValue(indicator, d, network, v); break;
  }
  FormatAttributeValue(v, d);
}

namespace attributen_secundair_detail {

// One current transformer of a measuring field, numbers relative to its first number.
void CurrentTransformerValue(const TStroomMeetTrafo& ct, int32_t offset, TAttribuutWaarde& v) {
  // Presence is answered before the availability test, so that an absent transformer shows a plain
  // no and not a missing value.
  if (offset == 0) {
    v.BoolValue = ct.Aanwezig;
    return;
  }
  // Beyond presence there are two steps: the function needs only the transformer, the type data
  // also needs a type. Each failed step marks the value as missing and stops before the pointer is
  // used.
  if (!SetAttributeAvailable(ct.Aanwezig, v)) return;
  if (offset == 1) {
    v.StringValue = ct.Functie;
    return;
  }
  const TStroomMeetTrafoType* type = ct.StroomMeetTrafoType;
  if (!SetAttributeAvailable(type != nullptr, v)) return;
  // Offsets 10 to 17 are 141 to 148 for the first transformer and 161 to 168 for the second. For
  // example, 164 minus 151 is 13, the power.
  switch (offset) {
    case 10: v.StringValue = type->Naam; break;
    case 11: v.StringValue = type->Overzetverhouding; break;
    case 12: v.StringValue = type->Klasse; break;
    case 13: v.RealValue = type->Vermogen; break;
    case 14: v.RealValue = type->Inom; break;
    case 15: v.RealValue = type->Ikdynamisch; break;
    case 16: v.RealValue = type->Ikthermisch; break;
    case 17: v.RealValue = type->Tthermisch; break;
    default: break;
  }
}

}  // namespace attributen_secundair_detail

// The numbers overlap with those of other kinds: 161 is here the type name of the second current
// transformer, not of a switch. The ranges must be tested before the fallback; numbers in the
// gaps, such as 135, go to the common getter.
void GetMeasuringFieldAttributeValue(const TMeetveld& field, const TAttribuutBeschrijving& d, const TNetwerk& network,
                                     TAttribuutWaarde& v) {
  using attributen_secundair_detail::CurrentTransformerValue;
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  const TSpanningMeetTrafo& vt = field.SpanningMeetTrafo;
  if (n == 113) {
    v.IntegerValue = field.GroepInt;
  } else if (n == 121) {
    v.BoolValue = vt.Aanwezig;
  } else if (n >= 122 && n <= 126) {
    const TSpanningMeetTrafoType* type = vt.SpanningMeetTrafoType;
    // This branch is empty on purpose: the call in the condition has already marked the value as
    // missing, and the branch keeps the later ones from running for an absent transformer.
    if (!SetAttributeAvailable(vt.Aanwezig, v)) {
      // a field without a voltage transformer shows none of its data
    } else if (n == 122) {
      v.StringValue = vt.Functie;
    } else if (SetAttributeAvailable(type != nullptr, v)) {
      if (n == 123) v.StringValue = type->Naam;
      else if (n == 124) v.StringValue = type->Overzetverhouding;
      else if (n == 125) v.StringValue = type->Klasse;
      else v.RealValue = type->Vermogen;
    }
  } else if (n == 131 || n == 132 || (n >= 141 && n <= 148)) {
    // The current transformers are addressed as 1 and 2, not from 0. Both use the same offsets,
    // since each is counted from its own first number.
    CurrentTransformerValue(field.StroomMeetTrafo[1], n - 131, v);
  } else if (n == 151 || n == 152 || (n >= 161 && n <= 168)) {
    CurrentTransformerValue(field.StroomMeetTrafo[2], n - 151, v);
  } else {
    GetSwitchgearAttributeValue(field, d, network, v);
  }
  FormatAttributeValue(v, d);
}

namespace attributen_secundair_detail {

// The setting kinds (InstellingSoort) for which a stage of a current protection applies.
constexpr int SettingKindsK1[] = {1, 11, 12, 13, 14, 15, 21, 31, 32, 41};
// The first stage needs two lists because its current applies to more kinds than its time. Kind
// 21, for instance, is in the list for Igroot but not in this one, so it shows I> and no t>.
constexpr int SettingKindsK2[] = {1, 41};
constexpr int SettingKindsK3[] = {1, 11, 12, 13, 14, 15, 21, 41};
constexpr int SettingKindsK4[] = {11, 12, 13, 14, 15, 21, 31, 32};
constexpr int SettingKindsK5[] = {21, 41};
constexpr int SettingKindsK6[] = {21};
// Kind 0 stands in this list alone. Such a protection shows its curve points and none of the stage
// settings, while the other kinds show no curve points.
constexpr int SettingKindsCurve[] = {0};

// An empty list gives false. The kind is an int8_t and is widened to int in the comparison, so
// negative values keep their sign.
bool IsSettingKindIn(int8_t kind, std::span<const int> kinds) {
  for (int k : kinds)
    if (k == kind) return true;
  return false;
}

// The settings of one current protection: 171..174 and 207..218 of the first protection, the
// same layout shifted for the others (offset 0 is the type name). Curve points belong to the
// first protection only (175..206).
void CurrentProtectionValue(bool present, const TStroomType* type, int32_t offset, TAttribuutWaarde& v) {
  // The flag and the pointer are both required: a type that is still attached to a protection
  // switched off shows nothing.
  if (!SetAttributeAvailable(present && type != nullptr, v)) return;
  const int8_t kind = type->InstellingSoort;
  // The lambda does more than test: it also marks v as missing when the setting does not apply to
  // this kind. It must therefore be called only in the case that is really asked for.
  const auto in = [&](std::span<const int> kinds) { return SetAttributeAvailable(IsSettingKindIn(kind, kinds), v); };
  switch (offset) {
    case 0: v.StringValue = type->Naam; break;
    case 1: v.StringValue = type->ShortNaam; break;
    case 2: v.RealValue = type->Inom; break;
    case 3: v.StringValue = BreakerCurveKindText(kind); break;
    case 36: if (in(SettingKindsK1)) v.RealValue = type->Igroot; break;
    case 37: if (in(SettingKindsK2)) v.RealValue = type->Tgroot; break;
    case 38:
    case 39:
      // The second stage is judged by its current for both numbers. With Igroter 0, offset 39 is
      // missing too, whatever time is stored. The third stage below does the same with Igrootst.
      if (in(SettingKindsK3) && SetAttributeAvailable(type->Igroter != 0, v)) v.RealValue = offset == 38 ? type->Igroter : type->Tgroter;
      break;
    case 40:
    case 41:
      if (in(SettingKindsK3) && SetAttributeAvailable(type->Igrootst != 0, v))
        v.RealValue = offset == 40 ? type->Igrootst : type->Tgrootst;
      break;
    case 42: if (in(SettingKindsK4)) v.RealValue = type->m; break;
    case 43: if (in(SettingKindsK5)) v.RealValue = type->Alfa; break;
    case 44: if (in(SettingKindsK6)) v.RealValue = type->Beta; break;
    case 45: if (in(SettingKindsK6)) v.RealValue = type->c; break;
    case 46: if (in(SettingKindsK6)) v.RealValue = type->d; break;
    case 47: if (in(SettingKindsK6)) v.RealValue = type->e; break;
    default:
      // 4..35: the 16 points of the curve, current and time alternately, for a curve setting only.
      if (offset >= 4 && offset <= 35 && in(SettingKindsCurve)) {
        const int32_t point = (offset - 4) / 2 + 1;
        // Offset 4, number 175, is I[1]; offset 5 is t[1]; offset 35, number 206, is t[16]. The
        // integer division puts each current and its time on the same point.
        v.RealValue = (offset - 4) % 2 == 0 ? type->I[point] : type->t[point];
      }
      break;
  }
}

// Accepts 291 to 301 only, the range its caller tests; another number would index outside the
// array.
void VoltageProtectionValue(const TVermogenSchakelaar& b, int32_t n, TAttribuutWaarde& v) {
  const TSpanningType* type = b.SpanningType;
  if (!SetAttributeAvailable(b.Spanning && type != nullptr, v)) return;
  // The array may be filled only after the null test above, since it reads every field at once.
  // Its order follows the numbers: 293 is Unom at index 0 and 301 is Tgroter at index 8.
  const double values[] = {type->Unom, type->Uklein, type->Tklein, type->Ukleiner, type->Tkleiner,
                           type->Ugroot, type->Tgroot, type->Ugroter, type->Tgroter};
  if (n == 291) v.StringValue = type->Naam;
  else if (n == 292) v.StringValue = type->ShortNaam;
  else v.RealValue = values[n - 293];
}

// The numbers do not run in the order of the zones, so each time is tied to its array index by
// hand. Here too both the flag and the type are needed before anything is read.
void DistanceProtectionValue(const TVermogenSchakelaar& b, int32_t n, TAttribuutWaarde& v) {
  const TDistantieType* type = b.DistantieType;
  if (!SetAttributeAvailable(b.Distantie && type != nullptr, v)) return;
  switch (n) {
    case 311: v.StringValue = type->Naam; break;
    case 312: v.StringValue = type->ShortNaam; break;
    case 313: v.RealValue = type->Igroot; break;
    case 314: v.RealValue = type->Uklein; break;
    case 315: v.RealValue = type->Zklein; break;
    case 316: v.RealValue = type->Kn; break;
    // The zone times: 321 the backward zone, 317..319 zones 1 to 3, only for zones that are set.
    case 321: if (SetAttributeAvailable(type->Zone[1].Aanwezig, v)) v.RealValue = type->t[1]; break;
    // Index 2, and index 6 under number 320, are shown without looking at a zone flag, unlike the
    // other times.
    case 322: v.RealValue = type->t[2]; break;
    case 317: case 318: case 319:
      // Subtracting 314 turns 317, 318 and 319 into index 3, 4 and 5, for the flag and the time
      // alike. Zone 1 is thus found at index 3, because index 1 holds the backward zone.
      if (SetAttributeAvailable(type->Zone[n - 314].Aanwezig, v)) v.RealValue = type->t[n - 314];
      break;
    case 320: v.RealValue = type->t[6]; break;
    case 323: v.RealValue = type->Iegroot; break;
    default: break;
  }
}

// The type is a part of the protection and not a pointer, so presence is the only condition for
// reading it.
void DifferentialProtectionValue(const TDifferentiaalBeveiliging& p, int32_t n, TAttribuutWaarde& v) {
  if (!SetAttributeAvailable(p.Aanwezig, v)) return;
  switch (n) {
    case 331: v.StringValue = p.Type_.Naam; break;
    case 332: v.BoolValue = p.Vrijgave; break;
    case 333: v.RealValue = p.Type_.dIgroot; break;
    // The time of the first stage exists only for setting kind 1; the second stage, 335 and 336,
    // is shown for every kind.
    case 334: if (SetAttributeAvailable(p.Type_.InstellingSoort == 1, v)) v.RealValue = p.Type_.Tgroot; break;
    case 335: v.RealValue = p.Type_.dIgroter; break;
    case 336: v.RealValue = p.Type_.Tgroter; break;
    case 337: v.RealValue = p.k1; break;
    case 338: v.RealValue = p.k2; break;
    case 339: v.RealValue = p.k3; break;
    case 340: v.RealValue = p.k4; break;
    default: break;
  }
}

// True when the breaker itself serves the number.
bool BreakerValue(const TVermogenSchakelaar& b, int32_t n, TAttribuutWaarde& v) {
  const TVermogenSchakelaarType* type = b.VermogenSchakelaarType;
  if (n >= 161 && n <= 170) {
    if (!SetAttributeAvailable(type != nullptr, v)) return true;
    // Index n - 163 follows this order, from 163 for Unom to 170 for Ikmaak. The rows 168 and 169
    // of the catalogue thus land on index 5 and 6, the thermal current and its time.
    const double values[] = {type->Unom,        type->Inom,        type->Schakeltijd, type->Ikbreek,
                             type->Ikdynamisch, type->Ikthermisch, type->Tthermisch,  type->Ikmaak};
    if (n == 161) v.StringValue = type->Naam;
    else if (n == 162) v.StringValue = type->ShortNaam;
    else v.RealValue = values[n - 163];
    return true;
  }
  if (n >= 171 && n <= 218) {
    CurrentProtectionValue(b.Stroom1, b.StroomType1, n - 171, v);
    return true;
  }
  // The second current protection and both earth-fault protections: no curve points.
  const auto shifted = [&](int32_t first, bool present, const TStroomType* t) {
    const int32_t offset = n - first;
    // These protections use 16 consecutive numbers, while the first one has 32 curve numbers in
    // between. Offsets 0 to 3 stay as they are and later ones skip the curve: 225 has offset 4,
    // becomes 36 and reads Igroot, just as 207 does for the first protection; 236 becomes 47 and
    // reads e.
    CurrentProtectionValue(present, t, offset <= 3 ? offset : offset + 32, v);
  };
  if (n >= 221 && n <= 236) { shifted(221, b.Stroom2, b.StroomType2); return true; }
  if (n >= 241 && n <= 256) { shifted(241, b.Aard1, b.Aardtype1); return true; }
  if (n >= 261 && n <= 276) { shifted(261, b.Aard2, b.Aardtype2); return true; }
  if (n >= 291 && n <= 301) { VoltageProtectionValue(b, n, v); return true; }
  if (n >= 311 && n <= 323) { DistanceProtectionValue(b, n, v); return true; }
  if (n >= 331 && n <= 340) { DifferentialProtectionValue(b.Differentiaal, n, v); return true; }
  // Direction and angle form a pair for each protection, the odd number giving the direction and
  // the even one the angle. Only the presence of the protection counts here, not whether it has a
  // type.
  const auto directional = [&](bool present, int32_t direction, double angle, bool wantAngle) {
    if (!SetAttributeAvailable(present, v)) return;
    if (wantAngle) v.RealValue = angle;
    else v.IntegerValue = direction;
  };
  switch (n) {
    case 121: v.RealValue = b.Faalfrequentie; return true;
    case 122: v.RealValue = b.Reparatieduur; return true;
    case 123: v.RealValue = b.Weigerkans; return true;
    case 124: v.BoolValue = b.VerreMelding; return true;
    case 125: v.BoolValue = b.Afstandbediening; return true;
    case 126: v.RealValue = b.SpontaanFrequentie; return true;
    // The pairs alternate between current and earth fault: first current, first earth, second
    // current, second earth. This is not the order of the setting blocks that start at 171, 221,
    // 241 and 261.
    case 141: case 142: directional(b.Stroom1, b.StroomRichting1, b.StroomRCA1, n == 142); return true;
    case 143: case 144: directional(b.Aard1, b.AardRichting1, b.AardRCA1, n == 144); return true;
    case 145: case 146: directional(b.Stroom2, b.StroomRichting2, b.StroomRCA2, n == 146); return true;
    case 147: case 148: directional(b.Aard2, b.AardRichting2, b.AardRCA2, n == 148); return true;
    case 151: v.BoolValue = b.Meeneem; return true;
    // The time is meaningful only when Meeneem is on, so without it the value is missing and not
    // 0.
    case 153: if (SetAttributeAvailable(b.Meeneem, v)) v.RealValue = b.MeeneemTijd; return true;
    case 281:
      if (SetAttributeAvailable(b.Onbalans && b.OnbalansType != nullptr, v)) v.StringValue = b.OnbalansType->Naam;
      return true;
    case 284: if (SetAttributeAvailable(b.Thermisch.Aanwezig, v)) v.RealValue = b.Thermisch.Igroot; return true;
    case 287:
      if (SetAttributeAvailable(b.AardDifferentiaal.Aanwezig, v)) v.RealValue = b.AardDifferentiaal.dIgroot;
      return true;
    default: return false;
  }
}

}  // namespace attributen_secundair_detail

// The breaker is asked first, so its own numbers take precedence over the common ones. A number it
// does not know, such as 101 or 113, goes on to the common getter.
void GetCircuitBreakerAttributeValue(const TVermogenSchakelaar& breaker, const TAttribuutBeschrijving& d,
                                     const TNetwerk& network, TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  if (!attributen_secundair_detail::BreakerValue(breaker, d.Roepnummer, v))
    GetSwitchgearAttributeValue(breaker, d, network, v);
  FormatAttributeValue(v, d);
}

// The entry for callers that hold a secondary object without knowing its kind. The getters it
// calls reset and format v, so neither is done here.
void GetSecondaryKindAttributeValue(const TSecundair& s, const TAttribuutBeschrijving& d, const TNetwerk& network,
                                    TAttribuutWaarde& v) {
  // The static casts are not checked at run time. They rely on the kind code matching the real
  // class of the object, so a new class needs its own code and its own case before it may be cast;
  // until then the default shows the common rows.
  switch (GetSecondaryKindCode(&s)) {
    case skMeetveld: GetMeasuringFieldAttributeValue(static_cast<const TMeetveld&>(s), d, network, v); break;
    case skLastSchakelaar: GetLoadSwitchAttributeValue(static_cast<const TLastSchakelaar&>(s), d, network, v); break;
    case skSmeltVeiligheid: GetFuseAttributeValue(static_cast<const TSmeltVeiligheid&>(s), d, network, v); break;
    case skVermogenSchakelaar:
      GetCircuitBreakerAttributeValue(static_cast<const TVermogenSchakelaar&>(s), d, network, v);
      break;
    case skVerklikker: GetFaultIndicatorAttributeValue(static_cast<const TVerklikker&>(s), d, network, v); break;
    default: GetSwitchgearAttributeValue(s, d, network, v); break;
  }
}

}  // namespace wexa
