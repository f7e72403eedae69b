// The cable block of the branch catalogue, the cable and cable-part getters and the summaries
// of the loads spread along a cable.
#include <cmath>

#include "core/attributes/attributen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/attributes/attributen_takblokken.h"
#include "core/engineering/warmtepomp.h"
#include "core/model/gedeeld.h"
#include "core/model/options.h"
#include "core/model/referenties.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/checked.h"
#include "platform/vertaal.h"

namespace wexa {

// Builds the cable block of the branch catalogue and supplies the values behind it. Each catalogue
// entry carries a number, and the getters switch on that number through Roepnummer, so the two
// must stay in step. GetCableAttributeValue answers for the cable as a whole and hands numbers it
// has no case for to GetBranchAttributeValue. GetCablePartAttributeValue answers for one part,
// such as 161, 171 and 172. The load, SA and lighting entries are computed on every read by the
// Summarise functions, which reduce a list of loads to one mean distance, totals and common names.
// Nothing is cached between reads.
void AddCableAttributes(TCatalogusBouwer& b) {
  // The unit texts are read once, while the catalogue is built, but the getter converts powers at
  // each read. The catalogue therefore has to be built under the same display unit as the one in
  // force when values are read.
  const std::string active = GetActivePowerUnitText();
  const std::string reactive = GetReactivePowerUnitText();
  // The load sums are shown in the display unit, so they get the decimals that unit needs.
  const int32_t loadDecimals = GetPowerDisplayDecimals() + 1;
  b.Item(141, Vertaal("Status"), AttrTekst, 45);
  b.Item(142, Vertaal("Groep"), AttrGeheel, 3);
  b.Item(143, Vertaal("sn1"), AttrSchakelaar, 3);
  b.Item(144, Vertaal("spe1"), AttrSchakelaar, 3);
  b.Item(145, Vertaal("sn2"), AttrSchakelaar, 3);
  b.Item(146, Vertaal("spe2"), AttrSchakelaar, 3);
  b.Item(147, Vertaal("sh1"), AttrSchakelaars, 3);
  b.Item(148, Vertaal("sh2"), AttrSchakelaars, 3);
  b.Item(149, Vertaal("Hulpgeleiderbeveiligingtypenaam1"), AttrTekst, 30);
  b.Item(150, Vertaal("Hulpgeleiderbeveiligingtypenaam2"), AttrTekst, 30);
  b.Item(151, Vertaal("Afwijkende aansluiting1"), AttrTekst, 25);
  b.Item(152, Vertaal("Afwijkende Aansluiting2"), AttrTekst, 25);
  b.Groep(Vertaal("Kabeldeel"));
  b.Auto(161, Vertaal("Lengte"), "m");
  b.SubGroep(Vertaal("Kabeltype"));
  b.Item(171, Vertaal("Typenaam"), AttrTekst, 45);
  b.Item(172, Vertaal("Korte naam"), AttrTekst, 20);
  b.Groep(Vertaal("Belasting"));
  b.Item(191, Vertaal("Afstand"), AttrGeheel, 3, 0, "%");
  b.Item(192, "P", AttrVast, 6, loadDecimals, active);
  b.Item(193, "Q", AttrVast, 6, loadDecimals, reactive);
  b.Item(189, Vertaal("Gedrag"), AttrTekst, 20);
  b.Item(190, Vertaal("Groei"), AttrTekst, 25);
  // The number is a key and not a position: 158 stands after 190 here and is answered together
  // with 189..193 in the getter. Changing a number means changing the matching case as well.
  b.Item(158, Vertaal("Profiel"), AttrTekst, 25);
  b.Groep(Vertaal("Zeduvu-Zedezuzu-belasting"));
  b.Item(194, Vertaal("Afstand"), AttrGeheel, 3, 0, "%");
  b.Item(195, Vertaal("Aantal"), AttrGeheel, 4);
  b.Item(196, Vertaal("Type"), AttrTekst, 30);
  b.Item(188, Vertaal("Groei"), AttrTekst, 25);
  b.Item(157, Vertaal("Profiel"), AttrTekst, 25);
  b.Item(155, Vertaal("Aarding"), AttrJaNee, 4);
  b.Auto(156, Vertaal("Ra"), "Ohm");
  b.Groep(Vertaal("Warmtepomp"));
  b.Auto(186, Vertaal("Pnom"), active);
  b.Groep(Vertaal("Openbare verlichting"));
  b.Item(197, Vertaal("Afstand"), AttrGeheel, 3, 0, "%");
  b.Item(198, Vertaal("Aantal"), AttrGeheel, 4);
  b.Item(199, Vertaal("Type"), AttrTekst, 30);
  b.Groep(Vertaal("Laadpunt"));
  b.Auto(185, "P", active);
  b.Groep(Vertaal("Koken"));
  b.Auto(187, "P", active);
  b.Groep("PV");
  b.Auto(181, Vertaal("Schaling"), "\u2030");
  b.Item(182, Vertaal("Profiel"), AttrTekst, 25);
  // The suffix is glued to the active power unit, so a unit text of "kW" shows as "kWp".
  b.Auto(184, Vertaal("Pnom"), active + "p");
}

namespace attributen_kabel_detail {

// The "one name for all, else divers" rule of the summaries.
class TCommonName {
 public:
  // The first name is kept as it is, and the first different one replaces it by "divers" for good.
  // Names "A", "A", "B" end as "divers". An empty name counts as a name too, so "" followed by "A"
  // is also mixed.
  void Add(const std::string& name) {
    if (!started_) {
      text_ = name;
      started_ = true;
    } else if (!mixed_ && name != text_) {
      text_ = Vertaal("divers");
      mixed_ = true;
    }
  }
  // Stays empty when no name was added.
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  // Needed beside text_, because an empty text_ may mean either that no name came yet or that the
  // first name was empty.
  bool started_{};
  // Once set, Add ignores further names, so they are not compared with the word "divers" itself.
  bool mixed_{};
};

// Weighted mean distance, else the plain mean rounded down, else 0.
int32_t MeanDistance(double weighted, double weight, double distanceSum, std::size_t count) {
  // Three loads at 10% and one at 50% give weighted 80 and weight 4, so 20. A quotient exactly
  // halfway goes to the even neighbour: 22.5 becomes 22.
  if (weight > 0) return RoundHalfEven<int32_t>(weighted / weight);
  // Reached when there are entries but their weights add up to nothing, as with loads of zero
  // power. Distances 20 and 81 then give 50.5, which is floored to 50.
  if (count > 0) return static_cast<int32_t>(std::floor(distanceSum / static_cast<double>(count)));
  return 0;
}

// The counted summary of Zeduvu-Zedezuzu loads and public lighting.
template <class Entry, class NameOf>
void CountedSummary(const std::vector<Entry*>& entries, NameOf nameOf, int32_t& afstand, int32_t& aantal,
                    TCommonName& type) {
  // distanceSum is gathered beside the weighted sum because it is needed only if all counts turn
  // out to be zero, which is known after the loop.
  double weighted = 0, distanceSum = 0;
  // Counts are added in 64 bits, so narrowing to the 32-bit result happens once, at the end, and
  // not at each addition.
  int64_t count = 0;
  for (const Entry* e : entries) {
    distanceSum += e->Afstand;
    count += e->Aantal;
    weighted += static_cast<double>(e->Aantal) * e->Afstand;
    // nameOf is called exactly once for each entry, in list order. SummariseCableSALoads relies on
    // this to collect a second name in the same pass.
    type.Add(nameOf(*e));
  }
  aantal = NarrowCast<int32_t>(count);
  afstand = MeanDistance(weighted, static_cast<double>(count), distanceSum, entries.size());
}

}  // namespace attributen_kabel_detail

TCableLoadSummary SummariseCableLoads(const TKabel& cable) {
  using attributen_kabel_detail::TCommonName;
  TCableLoadSummary s;
  TCommonName behaviour, growth, profile;
  double sSum = 0, weighted = 0, distanceSum = 0;
  for (const TKabelBelasting* load : cable.Belastingen) {
    // The three phase components and the three phase-to-phase components are added first, and G
    // then scales the sum as a whole.
    const double p = (load->Pa + load->Pb + load->Pc + load->Pab + load->Pac + load->Pbc) * load->G;
    const double q = (load->Qa + load->Qb + load->Qc + load->Qab + load->Qac + load->Qbc) * load->G;
    // The weight is the modulus for each load separately. With p = 3 and q = 4 a load weighs 5.
    const double apparent = std::sqrt(p * p + q * q);
    s.P += p;
    s.Q += q;
    // Adding moduli keeps loads of opposite sign from cancelling. Loads of P = 1 at 20% and P = -1
    // at 60% give s.P = 0 but a weight of 2, and so a mean distance of 40.
    sSum += apparent;
    weighted += load->Afstand * apparent;
    distanceSum += load->Afstand;
    behaviour.Add(GetLoadModelWord(load->GedragSoort));
    growth.Add(GetLoadGrowthDisplayName(load->Groei));
    // A load without a pattern adds an empty name, so a mix of loads with and without one shows
    // "divers".
    profile.Add(load->Patroon != nullptr ? load->Patroon->Naam : std::string());
  }
  s.Afstand = attributen_kabel_detail::MeanDistance(weighted, sSum, distanceSum, cable.Belastingen.size());
  s.Gedrag = behaviour.Text();
  s.Groei = growth.Text();
  s.Profiel = profile.Text();
  return s;
}

TCableSASummary SummariseCableSALoads(const TKabel& cable) {
  attributen_kabel_detail::TCommonName type, growth;
  TCableSASummary s;
  // Fills s.Afstand and s.Aantal by reference and the type names through the collector. The lambda
  // also feeds growth as a side effect, so growth.Text() is complete only after this call returns.
  attributen_kabel_detail::CountedSummary(
      cable.SAs,
      [&](const TKabelSA& e) {
        growth.Add(GetLoadGrowthDisplayName(e.Groei));
        return e.Belastingtype != nullptr ? e.Belastingtype->Naam : std::string();
      },
      s.Afstand, s.Aantal, type);
  s.Type = type.Text();
  s.Groei = growth.Text();
  // The profiles of the load components the type uses (a yearly consumption that is not 0).
  for (const TKabelSA* e : cable.SAs) {
    // An entry without a type has no yearly consumption to test, so it adds no profile, although
    // its number and distance were already counted above.
    if (e->Belastingtype == nullptr) continue;
    // The components are numbered from 1, and the same k selects both the consumption in the type
    // and the pattern in the entry.
    for (int k = 1; k <= 2; ++k) {
      if (e->Belastingtype->JaarVerbruik[k] == 0) continue;
      const std::string name = e->Patroon[k] != nullptr ? e->Patroon[k]->Naam : std::string();
      if (s.Profiel.empty()) s.Profiel = name;
      else if (name != s.Profiel) s.Profiel = Vertaal("divers");
    }
  }
  return s;
}

TCableLightingSummary SummariseCableLightingLoads(const TKabel& cable) {
  attributen_kabel_detail::TCommonName type;
  TCableLightingSummary s;
  attributen_kabel_detail::CountedSummary(
      cable.OVs, [](const TKabelOV& e) { return e.OVType != nullptr ? e.OVType->Naam : std::string(); }, s.Afstand,
      s.Aantal, type);
  s.Type = type.Text();
  return s;
}

namespace attributen_kabel_detail {

// Adds powerOf over the list; an empty list gives 0. The result is in the unit powerOf returns,
// and conversion to the display unit is left to the getter.
template <class Entry, class PowerOf>
double SumPower(const std::vector<Entry*>& entries, PowerOf powerOf) {
  double sum = 0;
  for (const Entry* e : entries) sum += powerOf(*e);
  return sum;
}

}  // namespace attributen_kabel_detail

double SumCablePVPower(const TKabel& cable) {
  return attributen_kabel_detail::SumPower(cable.PVs, [](const TKabelPV& e) { return e.Aantal * e.Pnom; });
}

double SumCableChargingPointPower(const TKabel& cable) {
  return attributen_kabel_detail::SumPower(cable.Laadpunten, [](const TKabelLaadpunt& e) { return e.Aantal * e.P; });
}

double SumCableCookingPower(const TKabel& cable) {
  return attributen_kabel_detail::SumPower(cable.Kokens, [](const TKabelKoken& e) { return e.Aantal * e.P; });
}

// Passes an existing function instead of a lambda, so the power of one heat pump is worked out
// there and not from a product in this file.
double SumCableHeatPumpPower(const TKabel& cable) {
  return attributen_kabel_detail::SumPower(cable.Warmtepompen, GetCableHeatPumpLoadPower);
}

void GetCableAttributeValue(const TKabel& cable, const TAttribuutBeschrijving& d, const TNetwerk& network,
                            TAttribuutWaarde& v) {
  const int32_t n = d.Roepnummer;
  // Clears what an earlier read left in v, since the cases below fill only the field that suits
  // their own kind of value.
  ResetAttributeValue(v);
  // Joins the two type names without a separator and cuts the result to 60 characters. A missing
  // type adds nothing, so with neither set the text is empty.
  const auto protectionNames = [](const TSmeltveiligheidType* fuse, const TStroomType* current) {
    const std::string names =
        (fuse != nullptr ? fuse->Naam : std::string()) + (current != nullptr ? current->Naam : std::string());
    return TakeLeftChars(names, 60);
  };
  switch (n) {
    case 143: v.BoolValue = cable.First_s_N; break;
    case 144: v.BoolValue = cable.First_s_PE; break;
    case 145: v.BoolValue = cable.Sec_s_N; break;
    case 146: v.BoolValue = cable.Sec_s_PE; break;
    case 147:
      v.IntegerValue = CombinedSwitchState(cable.First_s_H1, cable.First_s_H2, cable.First_s_H3, cable.First_s_H4);
      break;
    case 148: v.IntegerValue = CombinedSwitchState(cable.Sec_s_H1, cable.Sec_s_H2, cable.Sec_s_H3, cable.Sec_s_H4); break;
    case 149: v.StringValue = protectionNames(cable.First_h_Smeltveiligheidtype, cable.First_h_Stroomtype); break;
    case 150: v.StringValue = protectionNames(cable.Sec_h_Smeltveiligheidtype, cable.Sec_h_Stroomtype); break;
    case 151: v.StringValue = ConductorMappingText(cable.First_k); break;
    case 152: v.StringValue = ConductorMappingText(cable.Sec_k); break;
    case 158:
    case 189:
    case 190:
    case 191:
    case 192:
    case 193: {
      // An empty load list ends the case before any summary is made. The break still leads to
      // FormatAttributeValue, which must also run for values that are not available.
      if (!SetAttributeAvailable(!cable.Belastingen.empty(), v)) break;
      // One pass over the loads yields all six values, but each call uses just one of them, so
      // reading all six numbers repeats the pass six times.
      const TCableLoadSummary s = SummariseCableLoads(cable);
      if (n == 158) v.StringValue = s.Profiel;
      else if (n == 189) v.StringValue = s.Gedrag;
      else if (n == 190) v.StringValue = s.Groei;
      else if (n == 191) v.IntegerValue = s.Afstand;
      else if (n == 192) v.RealValue = ConvertPowerToDisplayUnit(s.P);
      else v.RealValue = ConvertPowerToDisplayUnit(s.Q);
      break;
    }
    case 155:
    case 156:
    case 157:
    case 188:
    case 194:
    case 195:
    case 196: {
      if (!SetAttributeAvailable(!cable.SAs.empty(), v)) break;
      // Numbers 155 and 156 are fields of the cable itself, yet they are shown only if the cable
      // has SAs. They are handled before the summary because they need nothing from it.
      if (n == 155) {
        v.BoolValue = cable.WoningAarding;
        break;
      }
      if (n == 156) {
        v.RealValue = cable.WoningRa;
        break;
      }
      const TCableSASummary s = SummariseCableSALoads(cable);
      if (n == 157) v.StringValue = s.Profiel;
      else if (n == 188) v.StringValue = s.Groei;
      else if (n == 194) v.IntegerValue = s.Afstand;
      else if (n == 195) v.IntegerValue = s.Aantal;
      else v.StringValue = s.Type;
      break;
    }
    case 197:
    case 198:
    case 199: {
      if (!SetAttributeAvailable(!cable.OVs.empty(), v)) break;
      const TCableLightingSummary s = SummariseCableLightingLoads(cable);
      if (n == 197) v.IntegerValue = s.Afstand;
      else if (n == 198) v.IntegerValue = s.Aantal;
      else v.StringValue = s.Type;
      break;
    }
    case 186: v.RealValue = RoundPowerForDisplay(SumCableHeatPumpPower(cable)); break;
    // The sums for 184, 185 and 187 have no test on an empty list, unlike the load groups above;
    // without entries the sum is simply 0.
    case 185: v.RealValue = ConvertPowerToDisplayUnit(SumCableChargingPointPower(cable)); break;
    case 187: v.RealValue = ConvertPowerToDisplayUnit(SumCableCookingPower(cable)); break;
    case 181: v.RealValue = cable.PVSchaling; break;
    case 182: v.StringValue = cable.PVPatroon != nullptr ? cable.PVPatroon->Naam : std::string(); break;
    case 184: v.RealValue = ConvertPowerToDisplayUnit(SumCablePVPower(cable)); break;
    default:
      GetBranchAttributeValue(cable, d, network, v);
      break;
  }
  FormatAttributeValue(v, d);
}

void GetCablePartAttributeValue(const TKabeldeel& part, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  const TKabeltype* type = part.Kabeltype;
  // Guards the index into ratings below, which has exactly four entries, for laying conditions 0
  // to 3.
  const bool knownLaying = part.Gselect >= 0 && part.Gselect <= 3;
  const auto soil = [&]() {  // the part's G: none for laying condition 0
    // When this fails, v is marked and 0.0 is returned. The caller still assigns that 0 to
    // RealValue, and the mark tells it apart from a real zero.
    if (!SetAttributeAvailable(type != nullptr && knownLaying && part.Gselect > 0, v)) return 0.0;
    return part.Gselect == 1 ? type->G1 : part.Gselect == 2 ? type->G2 : type->G3;
  };
  const auto rating = [&]() {  // the part's Inom
    if (!SetAttributeAvailable(type != nullptr && knownLaying, v)) return 0.0;
    // The order of the array is the meaning of Gselect: condition 2 reads Inom2.
    const double ratings[] = {type->Inom0, type->Inom1, type->Inom2, type->Inom3};
    return ratings[part.Gselect];
  };
  switch (n) {
    case 161: v.RealValue = part.Lengte; return FormatAttributeValue(v, d);
    case 162: v.RealValue = soil(); return FormatAttributeValue(v, d);
    case 163: v.RealValue = part.Rf; return FormatAttributeValue(v, d);
    // With Rf 0.9, condition 2 and an Inom2 of 200 this gives 180. If rating() fails the product
    // is 0 and v is already marked.
    case 164: v.RealValue = part.Rf * rating(); return FormatAttributeValue(v, d);
    case 165: v.IntegerValue = part.Parallel; return FormatAttributeValue(v, d);
    case 166: v.StringValue = part.Jaar; return FormatAttributeValue(v, d);
    case 180: v.RealValue = soil(); return FormatAttributeValue(v, d);
    case 181: v.RealValue = rating(); return FormatAttributeValue(v, d);
    default: break;
  }
  // Numbers 180 and 181 lie in this range but have returned above, because they depend on the
  // laying condition and not on the type alone. The pointer test must precede the inner switch,
  // where each case reads through type.
  if (n >= 171 && n <= 188 && SetAttributeAvailable(type != nullptr, v)) {
    switch (n) {
      case 171: v.StringValue = type->Naam; break;
      case 172: v.StringValue = type->ShortNaam; break;
      case 173: v.RealValue = type->Unom; break;
      case 174: v.RealValue = type->R; break;
      case 175: v.RealValue = type->X; break;
      case 176: v.RealValue = type->C; break;
      case 177: v.RealValue = type->R0; break;
      case 178: v.RealValue = type->X0; break;
      case 179: v.RealValue = type->C0; break;
      case 182: v.RealValue = type->Ik1s; break;
      case 183: v.RealValue = type->TR; break;
      case 184: v.RealValue = type->TInom; break;
      case 185: v.RealValue = type->TIk1s; break;
      case 186: v.RealValue = type->Frequentie; break;
      case 187: v.RealValue = type->Prijs; break;
      case 188: v.RealValue = type->Loopsnelheid; break;
      default: break;
    }
  }
  FormatAttributeValue(v, d);
}

}  // namespace wexa
