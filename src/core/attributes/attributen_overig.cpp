// The small catalogues and getters of growths, patterns, behaviours, texts, frames and main
// cables.
#include "core/attributes/attributen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/annotaties.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/vertaal.h"

namespace wexa {

// The row numbers are the Roepnummer values that GetGrowthAttributeValue switches on, so a row
// renumbered here without its case there falls into the default and shows only the reset value.
// The pattern, text and main cable catalogues below are tied to their getters in the same way.
void BuildGrowthAttributeTree(TAttribuutBoom& tree) {
  TCatalogusBouwer b(tree);
  b.Item(101, Vertaal("Nummer"), AttrGeheel, 5);
  b.Item(102, Vertaal("Naam"), AttrTekst, 25);
  b.Item(107, Vertaal("Groeisoort"), AttrTekst, 15);
  b.Item(301, Vertaal("Groei"), AttrVast, 4, 2, Vertaal("%/jaar"));
}

// The pattern factors shown in the catalogue: the first 250 of the 3456.
inline constexpr int32_t PatternFactorColumns = 250;

// The factor rows share their limit with GetPatternAttributeValue through PatternFactorColumns, so
// changing the constant moves the catalogue and the accepted number range together.
void BuildPatternAttributeTree(TAttribuutBoom& tree) {
  TCatalogusBouwer b(tree);
  b.Item(101, Vertaal("Nummer"), AttrGeheel, 5);
  b.Item(102, Vertaal("Naam"), AttrTekst, 25);
  b.Groep(Vertaal("Profieltype"));
  b.Item(111, Vertaal("Typenaam"), AttrTekst, 30);
  b.Item(112, Vertaal("Soort"), AttrGeheel, 5);
  const std::string f = Vertaal("f");
  // Factor i gets number 200 + i, counted from 1: f1 is 201 and f250 is 450. The getter subtracts
  // the same 200 to find the factor again.
  for (int32_t i = 1; i <= PatternFactorColumns; ++i) b.Item(200 + i, f + std::to_string(i), AttrVast, 4, 2);
}

void BuildTextAttributeTree(TAttribuutBoom& tree) {
  TCatalogusBouwer b(tree);
  b.Item(101, Vertaal("Nummer"), AttrGeheel, 5);
  b.Item(103, Vertaal("Tekst"), AttrTekst, 60);
}

void BuildFrameAttributeTree(TAttribuutBoom& tree) {
  TCatalogusBouwer b(tree);
  b.Item(101, Vertaal("Nummer"), AttrGeheel, 5);
  b.Item(102, Vertaal("Naam"), AttrTekst, 25);
  b.Item(103, Vertaal("Tekst"), AttrTekst, 60);
  b.Item(104, Vertaal("Bijzonderheden"), AttrTekst, 60);
  b.Item(105, Vertaal("Bijzonderheden per kenmerk"), AttrKenmerken, 60);
}

// Only kind 1 has rows; for another kind the function returns before adding one. The numbers above
// 200 are calculation results, which the getter treats differently from the plain data in 101 to
// 104.
void BuildMainCableAttributeTree(TAttribuutBoom& tree, int32_t kind) {
  TCatalogusBouwer b(tree);
  if (kind != 1) return;
  b.Item(101, Vertaal("Naam"), AttrTekst, 25);
  b.Item(102, Vertaal("Knooppunt1.naam"), AttrTekst, 25);
  b.Item(103, Vertaal("Knooppunt2.naam"), AttrTekst, 25);
  b.Item(104, Vertaal("Lengte"), AttrVast, 10, 0, "m");
  b.Groep(Vertaal("Netbelasting"), bLS);
  b.Item(201, Vertaal("Belastinggraad,avond"), AttrVast, 5, 0, "%", SubLS);
  b.Item(202, Vertaal("Belastinggraad,middag"), AttrVast, 5, 0, "%", SubLS);
  b.Groep(Vertaal("Loadflow"), b9LF);
  b.Item(211, Vertaal("Belastinggraad"), AttrVast, 5, 0, "%");
  b.Groep(Vertaal("Aanrakingsveiligheid"), bWexa);
  b.Item(221, Vertaal("Aanrakingsveilig"), AttrJaNee, 4);
  b.Groep(Vertaal("Kortsluiting"), bKRT);
  b.Item(231, Vertaal("Kortsluitvast"), AttrJaNee, 9);
  b.Groep(Vertaal("Harmonischen"), b9H);
  b.Item(241, "THD", AttrVast, 6, 2, "%");
}

// The reset at the start and the formatting at the end frame every path, so the caller may reuse
// one v for many attributes. An unknown number then gives a formatted reset value and not what the
// previous call left behind.
void GetGrowthAttributeValue(const TGroei& growth, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  switch (d.Roepnummer) {
    case 101: v.IntegerValue = growth.Nr; break;
    case 102: v.StringValue = growth.Naam; break;
    case 107:
      // A growth kind that is neither exponential nor linear leaves the text as the reset made it.
      if (growth.GroeiSoort == bgExponentieel) v.StringValue = Vertaal("exponentieel");
      else if (growth.GroeiSoort == bgLineair) v.StringValue = Vertaal("lineair");
      break;
    // Scaling is read from index 0 but growth from index 1, so the two arrays cannot be indexed
    // alike.
    case 200: v.RealValue = growth.Schaling[0]; break;
    case 301: v.RealValue = growth.Groei[1]; break;
    default: break;
  }
  FormatAttributeValue(v, d);
}

// Number and name come from the pattern itself, the rest from its type, which may be null. The
// range test stands before SetAttributeAvailable in the condition, so an unknown number does not
// touch the availability.
void GetPatternAttributeValue(const TPatroon& pattern, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  const TPatroonType* type = pattern.PatroonType;
  if (n == 101) {
    v.IntegerValue = pattern.Nr;
  } else if (n == 102) {
    v.StringValue = pattern.Naam;
  } else if ((n == 111 || n == 112 || (n >= 201 && n <= 200 + PatternFactorColumns)) &&
             SetAttributeAvailable(type != nullptr, v)) {
    // Only 111, 112 and the factor numbers get here, so the last branch needs no test of its own:
    // 201 reads f[1] and 450 reads f[250].
    if (n == 111) v.StringValue = type->Naam;
    else if (n == 112) v.IntegerValue = type->Soort;
    else v.RealValue = type->f[n - 200];
  }
  FormatAttributeValue(v, d);
}

void GetBehaviourAttributeValue(const TGedrag& behaviour, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  switch (d.Roepnummer) {
    case 101: v.IntegerValue = behaviour.Nr; break;
    case 102: v.StringValue = behaviour.Naam; break;
    case 103: v.IntegerValue = behaviour.ConstP; break;
    case 104: v.IntegerValue = behaviour.ConstQ; break;
    default: break;
  }
  FormatAttributeValue(v, d);
}

// A text can have several lines; only the first one is put in the value, as for the text of a
// frame.
void GetTextAttributeValue(const TTekst& text, const TAttribuutBeschrijving& d, const TNetwerk&, TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  if (d.Roepnummer == 101) v.IntegerValue = text.Nr;
  else if (d.Roepnummer == 103) v.StringValue = GetFirstLineOfStrings(text.Tekst);
  FormatAttributeValue(v, d);
}

void GetFrameAttributeValue(const TKader& frame, const TAttribuutBeschrijving& d, const TNetwerk& network,
                            TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  switch (d.Roepnummer) {
    // The remark per feature has its own constant as case label and needs the whole description d,
    // not only the number. The constant must differ from 101 to 104, or the switch does not
    // compile.
    case RemarkAttributeNumber: SetRemarkValue(frame.Bijzonderheden, d, v); break;
    case 101: v.IntegerValue = frame.Nr; break;
    case 102: v.StringValue = frame.Naam; break;
    case 103: v.StringValue = GetFirstLineOfStrings(frame.Tekst); break;
    case 104: v.StringValue = ParticularsText(frame.Bijzonderheden, network.Eigenschappen); break;
    default: break;
  }
  FormatAttributeValue(v, d);
}

// The cable is passed without const because asking for a result may update it. Names, end nodes
// and length can be read without that update.
void GetMainCableAttributeValue(THoofdkabel& mainCable, const TAttribuutBeschrijving& d, const TNetwerk& network,
                                TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  // This has to come before the Resultaten test below, so that both the test and the values read
  // the state after the update.
  if (n > 200) UpdateMainCableResults(mainCable);
  switch (n) {
    case 101: v.StringValue = mainCable.Naam; break;
    case 102: NodeIdentityValue(mainCable.FirstKnoop, 1, v); break;
    case 103: NodeIdentityValue(mainCable.SecKnoop, 1, v); break;
    case 104: v.RealValue = mainCable.Lengte; break;
    default:
      // Outside 201 to 241 the value stays as reset. Inside, a result is read only if Resultaten
      // contains the calculation named in the description; otherwise the attribute is marked as
      // not available.
      if (n < 201 || n > 241 || !SetAttributeAvailable(mainCable.Resultaten.Contains(d.Berekening), v)) break;
      switch (n) {
        // The evening row 201 reads the Max field and the afternoon row 202 the Min field.
        case 201: ReadLSViewValue(mainCable.BelastinggraadMax, network, v); break;
        case 202: ReadLSViewValue(mainCable.BelastinggraadMin, network, v); break;
        case 211:
          // Entries -1, 0 and 1 are kept from index 0; entry 1 is the upper bound.
          if (SetAttributeAvailable(mainCable.Belastinggraad.size() >= 3, v)) v.RealValue = mainCable.Belastinggraad[2];
          break;
        // The yes/no value is derived from a number: 0 in NOnveilig gives yes, 1 or more gives no.
        case 221: v.BoolValue = mainCable.NOnveilig == 0; break;
        case 231: v.BoolValue = mainCable.KortsluitVast; break;
        case 241: v.RealValue = mainCable.THD; break;
        default: break;
      }
      break;
  }
  FormatAttributeValue(v, d);
}

}  // namespace wexa
