// The transformer and special-transformer blocks of the branch catalogue and their getters.
#include "core/attributes/attributen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/attributes/attributen_takblokken.h"
#include "core/engineering/teksthulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/knooppunt.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/vertaal.h"

namespace wexa {

namespace attributen_trafo_detail {

// 141, 140, 142..146 and 149: what both transformer kinds have before their control settings.
void AddTapAndEarthingRows(TCatalogusBouwer& b) {
  // The row order does not follow the numbers: the tap position (141) comes before the tap voltage
  // (140). TapAndEarthingValue looks only at the number.
  b.Item(141, Vertaal("Trapstand"), AttrGeheel, 3);
  b.Auto(140, Vertaal("Utrap"), "kV");
  b.Item(142, Vertaal("spe1"), AttrSchakelaar, 3);
  b.Item(143, Vertaal("sn2"), AttrSchakelaar, 3);
  b.Item(144, Vertaal("spe2"), AttrSchakelaar, 3);
  b.Item(145, Vertaal("snpe"), AttrSchakelaar, 3);
  b.Item(146, Vertaal("spea"), AttrSchakelaar, 3);
  b.Auto(149, Vertaal("Ra"), "Ohm");
}

// Rows from `first`: Uset, Uband (V), Rc, Xc (Ohm).
void AddControlRows(TCatalogusBouwer& b, int32_t first) {
  // The offsets 0 to 3 are the cases of ControlValue, so the getter of a kind must pass the same
  // first number as its catalogue: 153 for transformers, 150 for special transformers.
  b.Auto(first, Vertaal("Uset"), "V");
  b.Auto(first + 1, Vertaal("Uband"), "V");
  b.Auto(first + 2, Vertaal("Rc"), "Ohm");
  b.Auto(first + 3, Vertaal("Xc"), "Ohm");
}

// The shared numbers of both kinds: tap position, earth and neutral switches, earthing resistance.
template <class Transformer>
bool TapAndEarthingValue(const Transformer& t, double tapVoltage, int32_t number, TAttribuutWaarde& v) {
  // Returns true when the number belongs to this group and v is filled; otherwise v is untouched
  // and the caller can try the next group. The tap voltage comes in ready-made because the two
  // kinds derive it with different functions from different type classes.
  switch (number) {
    case 141: v.IntegerValue = t.Trapstand; return true;
    case 140: v.RealValue = tapVoltage; return true;
    case 142: v.BoolValue = t.First_s_PE; return true;
    case 143: v.BoolValue = t.Sec_s_N; return true;
    case 144: v.BoolValue = t.Sec_s_PE; return true;
    case 145: v.BoolValue = t.s_N_PE; return true;
    case 146: v.BoolValue = t.s_PE_a; return true;
    case 149: v.RealValue = t.Ra; return true;
    default: return false;
  }
}

// Control settings from `first`: Uset and Uband in the volts of their level, Rc and Xc as stored.
template <class Control>
bool ControlValue(const TTak& branch, const Control& control, int32_t first, int32_t number, TAttribuutWaarde& v) {
  // Works on the offset, so one switch serves both numberings: Rc is 155 for a transformer and 152
  // for a special transformer, each with offset 2. A number below first gives a negative offset
  // and ends in the default.
  switch (number - first) {
    case 0: v.RealValue = ConvertKVToDisplayVolts(control.Uset); return true;
    case 1:
      // The band is shown in the form (line or phase voltage) of the level it controls.
      if (SetAttributeAvailable(branch.SecKnoop != nullptr, v))
        v.RealValue = ConvertKVToDisplayVoltsAtLevel(control.Uband, branch.SecKnoop->Unom);
      // True even without a second node: the number has been recognised. Returning false would
      // send the caller on to GetBranchAttributeValue, whose reset would wipe the availability set
      // here.
      return true;
    case 2: v.RealValue = control.Rc; return true;
    case 3: v.RealValue = control.Xc; return true;
    default: return false;
  }
}

}  // namespace attributen_trafo_detail

void AddTransformerAttributes(TCatalogusBouwer& b) {
  attributen_trafo_detail::AddTapAndEarthingRows(b);
  // This yes/no row takes 152, so the control rows start at 153. Special transformers have no such
  // row and start at 150.
  b.Item(152, Vertaal("Regeling"), AttrJaNee, 4);
  attributen_trafo_detail::AddControlRows(b, 153);
  b.Groep(Vertaal("Transformatortype"));
  b.Item(161, Vertaal("Typenaam"), AttrTekst, 30);
  b.Item(162, Vertaal("Korte naam"), AttrTekst, 15);
  b.Auto(163, Vertaal("Unom1"), "kV");
  b.Auto(164, Vertaal("Unom2"), "kV");
  b.Auto(165, Vertaal("Snom"), GetApparentPowerUnitText());
}

void AddSpecialTransformerAttributes(TCatalogusBouwer& b) {
  attributen_trafo_detail::AddTapAndEarthingRows(b);
  attributen_trafo_detail::AddControlRows(b, 150);
  b.Groep(Vertaal("Transformatortype"));
  b.Item(161, Vertaal("Typenaam"), AttrTekst, 30);
  // This extra row shifts the type numbers after it by one compared with an ordinary transformer:
  // the short name is 163 instead of 162, Snom 166 instead of 165. The two getters therefore
  // cannot share their type switch.
  b.Item(162, Vertaal("Soort"), AttrTekst, 15);
  b.Item(163, Vertaal("Korte naam"), AttrTekst, 15);
  b.Auto(164, Vertaal("Unom1"), "kV");
  b.Auto(165, Vertaal("Unom2"), "kV");
  b.Auto(166, Vertaal("Snom"), GetApparentPowerUnitText());
}

// Tries the number in turn as a tap or earthing value, a control setting, the control status and a
// type property. What is left goes to the common branch getter.
void GetTransformerAttributeValue(const TTrafo& transformer, const TAttribuutBeschrijving& d,
                                  const TNetwerk& network, TAttribuutWaarde& v) {
  using namespace attributen_trafo_detail;
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  const TTrafotype* type = transformer.TrafoType;
  // Worked out before the number is known, so a missing type has to be caught here. The voltage is
  // then 0.0, which is also what number 140 gives.
  const double tapVoltage = type != nullptr ? GetTransformerTypeTapVoltage(*type, transformer.Trapstand) : 0.0;
  // The || stops at the first helper that recognises the number, so ControlValue cannot overwrite
  // a value that was already filled.
  if (TapAndEarthingValue(transformer, tapVoltage, n, v) ||
      ControlValue(transformer, transformer.SpanningsRegeling, 153, n, v)) {
    FormatAttributeValue(v, d);
    return;
  }
  if (n == 152) {
    v.BoolValue = transformer.SpanningsRegeling.Status == 1;
  } else if (n >= 161 && n <= 178) {
    // All type properties depend on the type pointer, so one test covers the whole switch. The
    // range 161 to 178 also defines its default: only 178 has no case of its own, so that is
    // Tapmax. Widening the range without adding cases would return Tapmax for the new numbers.
    if (SetAttributeAvailable(type != nullptr, v)) {
      switch (n) {
        case 161: v.StringValue = type->Naam; break;
        case 162: v.StringValue = type->ShortNaam; break;
        case 163: v.RealValue = type->Unom1; break;
        case 164: v.RealValue = type->Unom2; break;
        case 165: v.RealValue = ConvertPowerToDisplayUnit(type->Snom); break;
        case 166: v.RealValue = type->Uk; break;
        case 167: v.RealValue = type->Pk; break;
        case 168: v.RealValue = type->Pnul; break;
        case 169: v.RealValue = type->Inul; break;
        case 170: v.RealValue = type->R0; break;
        case 171: v.RealValue = type->Z0; break;
        case 172: v.RealValue = type->Ik2s; break;
        case 173: v.StringValue = VectorGroupText(type->Schak1, type->Schak2, type->Klok); break;
        case 174: v.IntegerValue = type->Tapzijde; break;
        case 175: v.RealValue = type->Tapgrootte; break;
        case 176: v.IntegerValue = type->Tapmin; break;
        case 177: v.IntegerValue = type->Tapnom; break;
        default: v.IntegerValue = type->Tapmax; break;
      }
    }
  } else {
    GetBranchAttributeValue(transformer, d, network, v);
  }
  FormatAttributeValue(v, d);
}

// Follows the same steps as the ordinary transformer getter, but with control settings from 150, a
// type range of 161 to 183 and no status number: 152 is Rc here.
void GetSpecialTransformerAttributeValue(const TSpecialTrafo& transformer, const TAttribuutBeschrijving& d,
                                         const TNetwerk& network, TAttribuutWaarde& v) {
  using namespace attributen_trafo_detail;
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  const TSpecialTrafotype* type = transformer.SpecialTrafoType;
  const double tapVoltage = type != nullptr ? GetSpecialTransformerTypeTapVoltage(*type, transformer.Trapstand) : 0.0;
  if (TapAndEarthingValue(transformer, tapVoltage, n, v) ||
      ControlValue(transformer, transformer.SpanningsRegeling, 150, n, v)) {
    FormatAttributeValue(v, d);
    return;
  }
  if (n >= 161 && n <= 183) {
    // 178 would be the vector group, which special transformers do not have.
    if (n != 178 && SetAttributeAvailable(type != nullptr, v)) {
      // 178 has been filtered out above, so the default stands for 183 alone, Tapmax. From 179 on
      // the tap data follow in the same order as 174 to 178 of an ordinary transformer.
      switch (n) {
        case 161: v.StringValue = type->Naam; break;
        // This helper writes its text straight into v.StringValue through its second argument,
        // unlike the other cases, which assign a value.
        case 162: GetSpecialTransformerKindText(type->Soort, v.StringValue); break;
        case 163: v.StringValue = type->ShortNaam; break;
        case 164: v.RealValue = type->Unom1; break;
        case 165: v.RealValue = type->Unom2; break;
        case 166: v.RealValue = ConvertPowerToDisplayUnit(type->Snom); break;
        case 167: v.RealValue = type->Ukmin; break;
        case 168: v.RealValue = type->Uknom; break;
        case 169: v.RealValue = type->Ukmax; break;
        case 170: v.RealValue = type->Pkmin; break;
        case 171: v.RealValue = type->Pknom; break;
        case 172: v.RealValue = type->Pkmax; break;
        case 173: v.RealValue = type->Pnul; break;
        case 174: v.RealValue = type->Inul; break;
        case 175: v.RealValue = type->R0; break;
        case 176: v.RealValue = type->Z0; break;
        case 177: v.RealValue = type->Ik2s; break;
        case 179: v.IntegerValue = type->Tapzijde; break;
        case 180: v.RealValue = type->Tapgrootte; break;
        case 181: v.IntegerValue = type->Tapmin; break;
        case 182: v.IntegerValue = type->Tapnom; break;
        default: v.IntegerValue = type->Tapmax; break;
      }
    }
  } else {
    GetBranchAttributeValue(transformer, d, network, v);
  }
  FormatAttributeValue(v, d);
}

}  // namespace wexa
