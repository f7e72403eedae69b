/*
 * Judges library type records in three ways: whether two are equal, whether one is still blank,
 * and how many type references in a network deviate from the library. The equality tests wrap
 * comparisons that also produce a difference text, and the count reuses them for cables, loads and
 * patterns. For the count, the network's lists are walked once and each object is sorted by its
 * kind code. A single counter object is passed by reference through that walk; it looks each type
 * up by name, often with a node voltage as well, and compares what it finds.
 */
#include "core/typelib/typetesten.h"

#include <string>

#include "core/engineering/secundairhulp.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/typelib/typevergelijk.h"
#include "core/typelib/typezoeken.h"

namespace wexa {

// The equality tests compare exactly the fields of the matching comparisons; only the
// difference text is not wanted.
bool CableTypesEqual(const TKabeltype& a, const TKabeltype& b) {
  std::string unused;
  return CompareCableTypes(a, b, unused);
}

bool AreLoadTypesEqual(const TBelastingType& a, const TBelastingType& b) {
  std::string unused;
  return CompareLoadTypes(a, b, unused);
}

// Stricter than the profile comparison alone: two patterns with equal profiles but another name or
// Soort are unequal. The cheap field checks come first, so the profile comparison runs only when
// both match.
bool PatternTypesEqual(const TPatroonType& a, const TPatroonType& b) {
  if (a.Naam != b.Naam || a.Soort != b.Soort) return false;
  std::string unused;
  return CompareProfileTypes(a, b, unused);
}

// Blank means both names are empty and every number listed below is exactly zero. One filled
// field, for instance only R = 0.1, makes the record non-empty.
bool IsCableTypeEmpty(const TKabeltype& t) {
  if (!t.Naam.empty() || !t.ShortNaam.empty()) return false;
  // The test sees only what is listed here. A numeric field added to the cable type must be added
  // to this array too, or a record with just that field filled would pass as empty.
  const double values[] = {t.Unom,   t.Prijs,  t.R,      t.X,      t.C,      t.TanDelta, t.R0,     t.X0,     t.C0,
                           t.Inom0,  t.G1,     t.Inom1,  t.G2,     t.Inom2,  t.G3,       t.Inom3,  t.Ik1s,   t.TInom,
                           t.TIk1s,  t.r_g,    t.x_g,    t.r_gg_n, t.x_gg_n, t.r_gg_t,   t.x_gg_t, t.r_a,    t.x_a,
                           t.r_ga,   t.x_ga,   t.r_h,    t.x_h,    t.r_gh_n, t.x_gh_n,   t.r_gh_t, t.x_gh_t, t.r_hh_n,
                           t.x_hh_n, t.r_hh_t, t.x_hh_t, t.r_ha,   t.x_ha,   t.Inom_a,   t.Ik1s_a, t.Inom_h, t.Ik1s_h};
  // Exact comparison without tolerance: negative zero counts as zero, while a NaN differs from
  // zero and so makes the record non-empty.
  for (double v : values)
    if (v != 0.0) return false;
  return true;
}

namespace typetesten_detail {

// Walks the current and time arrays in step. The points are numbered 1 to 16, so index 0 is not
// looked at, and one non-zero value in either array ends the search.
bool CurveEmpty(const TCurvePunten& i, const TCurvePunten& t) {
  for (int k = 1; k <= 16; ++k)
    if (i[k] != 0.0 || t[k] != 0.0) return false;
  return true;
}

}  // namespace typetesten_detail

// A set Driefasig flag is enough to make a fuse type non-empty, even with blank names and an
// all-zero curve.
bool IsFuseTypeEmpty(const TSmeltveiligheidType& t) {
  return t.Naam.empty() && t.ShortNaam.empty() && t.Unom == 0.0 && !t.Driefasig &&
         typetesten_detail::CurveEmpty(t.I, t.t);
}

// InstellingSoort decides how much is examined once the names are blank and Inom is zero: -1 means
// empty straight away, 0 requires all settings and the curve to be zero, and other values mean the
// record is in use.
bool IsCurrentProtectionTypeEmpty(const TStroomType& t) {
  if (!t.Naam.empty() || !t.ShortNaam.empty() || t.Inom != 0.0) return false;
  // This return must stay ahead of the value checks: with -1 the settings and curve are ignored,
  // so leftover numbers in them do not make the type non-empty.
  if (t.InstellingSoort == -1) return true;
  if (t.InstellingSoort != 0) return false;
  const double values[] = {t.Igroot, t.Tgroot, t.Igroter, t.Tgroter, t.Igrootst, t.Tgrootst,
                           t.m,      t.Alfa,   t.Beta,    t.c,       t.d,        t.e};
  for (double v : values)
    if (v != 0.0) return false;
  return typetesten_detail::CurveEmpty(t.I, t.t);
}

// A negative Unom marks a nameless type as empty whatever its thresholds hold: Unom = -1 with
// Ugroot = 5 gives true, while Unom = 0 with Ugroot = 5 gives false.
bool IsVoltageProtectionTypeEmpty(const TSpanningType& t) {
  if (!t.Naam.empty() || !t.ShortNaam.empty()) return false;
  if (t.Unom < 0.0) return true;
  return t.Unom == 0.0 && t.Uklein == 0.0 && t.Tklein == 0.0 && t.Ukleiner == 0.0 && t.Tkleiner == 0.0 &&
         t.Ugroot == 0.0 && t.Tgroot == 0.0 && t.Ugroter == 0.0 && t.Tgroter == 0.0;
}

// Percentages and angles are tested from order 2 up to and including 100. Values at index 0 or 1
// do not influence the result, so the arrays must reach at least index 100.
bool IsHarmonicTypeEmpty(const THarmonischenType& t) {
  if (!t.Naam.empty()) return false;
  for (int h = 2; h <= 100; ++h)
    if (t.Percentages[h] != 0.0 || t.Hoeken[h] != 0.0) return false;
  return true;
}

namespace typetesten_detail {

// Counts the types of one network that differ from the library type of their name.
class TVerschilTeller {
 public:
  int32_t Count() const { return count_; }

  // One type: looked up (nullptr when the object has none or the library lacks it) and
  // compared with the object's type first.
  template <class T, class Lookup, class Compare>
  void Type(const T* type, Lookup lookup, Compare compare) {
    if (type == nullptr) return;
    const T* library = lookup(type->Naam);
    if (library != nullptr && !Equal(compare, *type, *library)) ++count_;
  }

  // The relay types of a circuit breaker: all looked up first, compared in order; the first
  // that differs counts once for the whole group.
  void Relays(const TVermogenSchakelaar& breaker, const TKnooppunt* node) {
    // The order of this array is the order of comparison. Its length is repeated as 5 in the
    // result array and both loops, so adding a relay type means changing all of them; the same
    // index ties an object's type to its library counterpart.
    const TStroomType* currents[] = {breaker.StroomType1, breaker.StroomType2, breaker.Aardtype1, breaker.Aardtype2,
                                     breaker.OnbalansType};
    const TStroomType* libraryCurrents[5] = {};
    for (int i = 0; i < 5; ++i)
      if (currents[i] != nullptr) libraryCurrents[i] = FindCurrentProtectionTypeByName(currents[i]->Naam);
    const TSpanningType* voltage = breaker.SpanningType;
    const TSpanningType* libraryVoltage = nullptr;
    // Of the relay types only the voltage type is searched with the node's voltage; without a node
    // the name alone has to do.
    if (voltage != nullptr)
      libraryVoltage = node != nullptr ? FindVoltageProtectionTypeByNameAndUnom(voltage->Naam, node->Unom)
                                       : FindVoltageProtectionTypeByName(voltage->Naam);
    const TDistantieType* distance = breaker.DistantieType;
    const TDistantieType* libraryDistance =
        distance != nullptr ? FindDistanceProtectionTypeByName(distance->Naam) : nullptr;

    // One scratch string serves all the comparisons, because the text they write into it is not
    // read.
    std::string unused;
    bool differs = false;
    // A library pointer is filled only if the breaker's own pointer was set, so testing the
    // library side also covers dereferencing the other. The differs flag stops further comparisons
    // after the first hit.
    for (int i = 0; i < 5 && !differs; ++i)
      if (libraryCurrents[i] != nullptr)
        differs = !CompareCurrentProtectionTypes(*currents[i], *libraryCurrents[i], unused);
    if (!differs && libraryVoltage != nullptr)
      differs = !CompareVoltageProtectionTypes(*voltage, *libraryVoltage, unused);
    if (!differs && libraryDistance != nullptr)
      differs = !CompareDistanceProtectionTypes(*distance, *libraryDistance, unused);
    // With two current types and the voltage type all deviating, the total still rises by one, not
    // three.
    if (differs) ++count_;
  }

 private:
  // Lets two forms of comparison pass through the same method. CableTypesEqual accepts two
  // arguments and takes the first branch; CompareCurrentProtectionTypes wants a string as well and
  // takes the second. The choice has to be made at compile time, since the call in the other
  // branch would not compile.
  template <class Compare, class T>
  static bool Equal(Compare compare, const T& a, const T& b) {
    if constexpr (std::is_invocable_r_v<bool, Compare, const T&, const T&>) {
      return compare(a, b);
    } else {
      std::string unused;
      return compare(a, b, unused);
    }
  }

  int32_t count_ = 0;
};

// Lookups that fall back on the name alone when the object lacks its node.
auto CableAt(const TKnooppunt* node) {
  return [node](std::string_view name) {
    return node != nullptr ? FindCableTypeByNameAndUnom(name, node->Unom) : FindCableTypeByName(name);
  };
}
auto FuseAt(const TKnooppunt* node) {
  return [node](std::string_view name) {
    return node != nullptr ? FindFuseTypeByNameAndUnom(name, node->Unom) : FindFuseTypeByName(name);
  };
}
auto HarmonicsByName() {
  return [](std::string_view name) { return FindHarmonicsTypeByName(name); };
}
auto EfficiencyByName() {
  return [](std::string_view name) { return FindEfficiencyTypeByName(name); };
}

// The kind code must agree with the real class of the element, because the static casts below rely
// on it without a check. Kinds not listed add nothing. The node is a reference, so its voltage is
// always available here, unlike for branches and secondaries.
void CountElement(TVerschilTeller& teller, const TElement& element, const TKnooppunt& node) {
  const double u = node.Unom;
  const auto harmonics = HarmonicsByName();
  switch (GetElementKindCode(&element)) {
    case ekSyngen:
      teller.Type(
          static_cast<const TSyngen&>(element).SyngenType,
          [u](std::string_view n) { return FindSynchronousGeneratorTypeByNameAndUnom(n, u); },
          CompareSynchronousGeneratorTypes);
      break;
    case ekSynMot:
      teller.Type(
          static_cast<const TSynMot&>(element).SynMotType,
          [u](std::string_view n) { return FindSynchronousMotorTypeByNameAndUnom(n, u); },
          CompareSynchronousMotorTypes);
      break;
    case ekASynGen:
      teller.Type(
          static_cast<const TASynGen&>(element).AsynGenType,
          [u](std::string_view n) { return FindAsynchronousGeneratorTypeByNameAndUnom(n, u); },
          CompareAsynchronousGeneratorTypes);
      break;
    case ekASynMot: {
      const auto& motor = static_cast<const TASynMot&>(element);
      teller.Type(
          motor.AsynMotType, [u](std::string_view n) { return FindAsynchronousMotorTypeByNameAndUnom(n, u); },
          CompareAsynchronousMotorTypes);
      teller.Type(motor.HarmonischenType, harmonics, CompareHarmonicsTypes);
      break;
    }
    case ekASynMotGroep:
      teller.Type(
          static_cast<const TASynMotGroep&>(element).AsynMotType,
          [u](std::string_view n) { return FindAsynchronousMotorTypeByNameAndUnom(n, u); },
          CompareAsynchronousMotorTypes);
      break;
    case ekBelasting: {
      const auto& load = static_cast<const TBelasting&>(element);
      // The variable and fixed harmonics are separate references, so a load pointing both at the
      // same deviating type adds two.
      teller.Type(load.VariabelHarmonischenType, harmonics, CompareHarmonicsTypes);
      teller.Type(load.VastHarmonischenType, harmonics, CompareHarmonicsTypes);
      break;
    }
    case ekTrafoBel: {
      const auto& load = static_cast<const TTrafoBel&>(element);
      // A transformer load hangs on one node, so only the first voltage of the transformer type is
      // matched.
      teller.Type(
          load.TrafoType, [u](std::string_view n) { return FindTransformerTypeByNameAndUnom1(n, u); },
          CompareTransformerTypes);
      teller.Type(load.VariabelHarmonischenType, harmonics, CompareHarmonicsTypes);
      teller.Type(load.VastHarmonischenType, harmonics, CompareHarmonicsTypes);
      break;
    }
    case ekNultrafo:
      teller.Type(
          static_cast<const TNultrafo&>(element).NulTrafoType,
          [](std::string_view n) { return FindEarthingTransformerTypeByName(n); }, CompareEarthingTransformerTypes);
      break;
    case ekWindturbine:
      teller.Type(
          static_cast<const TWindturbine&>(element).WindturbineType,
          [u](std::string_view n) { return FindWindTurbineTypeByNameAndUnom(n, u); }, CompareWindTurbineTypes);
      break;
    case ekAansluiting: {
      const auto& connection = static_cast<const TAansluiting&>(element);
      // A connection can add up to five: cable, fuse, current protection, load and public lighting
      // are each judged independently. Only the cable and fuse searches use the node's voltage.
      teller.Type(connection.Kabeltype, CableAt(&node), CableTypesEqual);
      teller.Type(connection.Smeltveiligheidtype, FuseAt(&node), CompareFuseTypes);
      teller.Type(
          connection.Stroomtype, [](std::string_view n) { return FindCurrentProtectionTypeByName(n); },
          CompareCurrentProtectionTypes);
      teller.Type(
          connection.SA.Belastingtype, [](std::string_view n) { return FindLoadTypeByName(n); }, AreLoadTypesEqual);
      teller.Type(
          connection.OV.OVtype, [](std::string_view n) { return FindPublicLightingTypeByName(n); },
          ComparePublicLightingTypes);
      break;
    }
    case ekAccu: {
      const auto& battery = static_cast<const TAccu&>(element);
      teller.Type(battery.HarmonischenType, harmonics, CompareHarmonicsTypes);
      // Charging and discharging each have their own efficiency type; both are searched by name
      // alone, as is the harmonics type.
      teller.Type(battery.Inverter.OplaadRendementType, EfficiencyByName(), CompareEfficiencyTypes);
      teller.Type(battery.Inverter.OntlaadRendementType, EfficiencyByName(), CompareEfficiencyTypes);
      break;
    }
    case ekPV:
      teller.Type(static_cast<const TPV&>(element).Inverter.RendementType, EfficiencyByName(), CompareEfficiencyTypes);
      break;
    default:
      break;
  }
}

// The transformer lookups by the nodes there are: both, the first alone, or none.
template <class Both, class First, class None>
auto ByEndNodes(const TTak& branch, Both both, First first, None none) {
  return [&branch, both, first, none](std::string_view name) {
    if (branch.FirstKnoop != nullptr && branch.SecKnoop != nullptr)
      return both(name, branch.FirstKnoop->Unom, branch.SecKnoop->Unom);
    if (branch.FirstKnoop != nullptr) return first(name, branch.FirstKnoop->Unom);
    return none(name);
  };
}

// Voltages come from the first node where a single one is needed, and that node may be missing. As
// with elements, the casts depend on the kind code being right.
void CountBranch(TVerschilTeller& teller, const TTak& branch) {
  const TKnooppunt* first = branch.FirstKnoop;
  switch (GetBranchKindCode(&branch)) {
    case tkKabel: {
      const auto& cable = static_cast<const TKabel&>(branch);
      // Each part is counted on its own: a cable of three parts sharing one deviating type adds
      // three. All parts are searched with the voltage of the branch's first node.
      for (const TKabeldeel* part : cable.Kabeldelen)
        if (part != nullptr) teller.Type(part->Kabeltype, CableAt(first), CableTypesEqual);
      for (const TKabelSA* sa : cable.SAs)
        if (sa != nullptr)
          teller.Type(
              sa->Belastingtype, [](std::string_view n) { return FindLoadTypeByName(n); }, AreLoadTypesEqual);
      for (const TKabelOV* ov : cable.OVs)
        if (ov != nullptr)
          teller.Type(
              ov->OVType, [](std::string_view n) { return FindPublicLightingTypeByName(n); },
              ComparePublicLightingTypes);
      break;
    }
    case tkTrafo:
      teller.Type(
          static_cast<const TTrafo&>(branch).TrafoType,
          ByEndNodes(
              branch,
              [](std::string_view n, double u1, double u2) { return FindTransformerTypeByNameAndUnoms(n, u1, u2); },
              [](std::string_view n, double u1) { return FindTransformerTypeByNameAndUnom1(n, u1); },
              [](std::string_view n) { return FindTransformerTypeByName(n); }),
          CompareTransformerTypes);
      break;
    case tkSmoorSpoel:
      teller.Type(
          static_cast<const TSmoorSpoel&>(branch).SmoorSpoelType,
          [first](std::string_view n) {
            return first != nullptr ? FindChokeCoilTypeByNameAndUnom(n, first->Unom) : FindChokeCoilTypeByName(n);
          },
          CompareChokeCoilTypes);
      break;
    case tkSpecialTrafo:
      teller.Type(
          static_cast<const TSpecialTrafo&>(branch).SpecialTrafoType,
          [&branch](std::string_view n) {
            // Both voltages or none: unlike the ordinary transformer, there is no step in between
            // that uses just the first node's voltage.
            if (branch.FirstKnoop != nullptr && branch.SecKnoop != nullptr)
              return FindSpecialTransformerTypeByNameAndUnoms(n, branch.FirstKnoop->Unom, branch.SecKnoop->Unom);
            return FindSpecialTransformerTypeByName(n);
          },
          CompareSpecialTransformerTypes);
      break;
    default:
      break;
  }
}

// The node is derived from the secondary itself and can be null, so the voltage-dependent lookups
// below each have a path by name alone.
void CountSecondary(TVerschilTeller& teller, const TSecundair& secondary) {
  const TKnooppunt* node = GetSecondaryNode(&secondary);
  switch (GetSecondaryKindCode(&secondary)) {
    case skMeetveld: {
      const auto& field = static_cast<const TMeetveld&>(secondary);
      // A measuring transformer type counts only while its transformer is marked as present; a
      // type pointer left behind on an absent one is ignored.
      if (field.SpanningMeetTrafo.Aanwezig)
        teller.Type(
            field.SpanningMeetTrafo.SpanningMeetTrafoType,
            [](std::string_view n) { return FindVoltageTransformerTypeByName(n); }, CompareVoltageTransformerTypes);
      // The current measuring transformers are numbered 1 and 2, not from zero.
      for (int i = 1; i <= 2; ++i)
        if (field.StroomMeetTrafo[i].Aanwezig)
          teller.Type(
              field.StroomMeetTrafo[i].StroomMeetTrafoType,
              [](std::string_view n) { return FindCurrentTransformerTypeByName(n); }, CompareCurrentTransformerTypes);
      break;
    }
    case skLastSchakelaar:
      teller.Type(
          static_cast<const TLastSchakelaar&>(secondary).LastSchakelaarType,
          [node](std::string_view n) {
            return node != nullptr ? FindLoadSwitchTypeByNameAndUnom(n, node->Unom) : FindLoadSwitchTypeByName(n);
          },
          CompareLoadSwitchTypes);
      break;
    case skSmeltVeiligheid:
      teller.Type(static_cast<const TSmeltVeiligheid&>(secondary).SmeltveiligheidType, FuseAt(node), CompareFuseTypes);
      break;
    case skVermogenSchakelaar: {
      const auto& breaker = static_cast<const TVermogenSchakelaar&>(secondary);
      teller.Type(
          breaker.VermogenSchakelaarType,
          [node](std::string_view n) {
            return node != nullptr ? FindCircuitBreakerTypeByNameAndUnom(n, node->Unom)
                                   : FindCircuitBreakerTypeByName(n);
          },
          CompareCircuitBreakerTypes);
      // The breaker's own type and its relay group are counted apart, so one circuit breaker adds
      // at most two.
      teller.Relays(breaker, node);
      break;
    }
    default:
      break;
  }
}

}  // namespace typetesten_detail

// The result counts deviating uses, not distinct types: ten loads with the same deviating
// harmonics type give ten. Null entries in the lists are skipped, and the network is only read.
// Zero therefore means that no type found in the library deviated, not that every type was found.
int32_t CheckTypeDifferences(const TNetwerk& network) {
  using namespace typetesten_detail;
  // The counter is local, so each call starts again from zero.
  TVerschilTeller teller;
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    for (const TElement* element : node->ElementLijst)
      if (element != nullptr) CountElement(teller, *element, *node);
  }
  for (const TTak* branch : network.TakLijst)
    if (branch != nullptr) CountBranch(teller, *branch);
  for (const TDwTrafo* transformer : network.DwTrafoLijst) {
    if (transformer == nullptr) continue;
    teller.Type(
        transformer->DwTrafotype,
        [transformer](std::string_view n) {
          const TKnooppunt* a = transformer->FirstKnoop;
          const TKnooppunt* b = transformer->SecKnoop;
          const TKnooppunt* c = transformer->ThirdKnoop;
          // The three voltages are used only together; with one node missing, the other two are
          // disregarded and the search goes by name.
          if (a != nullptr && b != nullptr && c != nullptr)
            return FindThreeWindingTransformerTypeByNameAndUnoms(n, a->Unom, b->Unom, c->Unom);
          return FindThreeWindingTransformerTypeByName(n);
        },
        CompareThreeWindingTransformerTypes);
  }
  for (const TSecundair* secondary : network.SecundairLijst)
    if (secondary != nullptr) CountSecondary(teller, *secondary);
  // Patterns are compared with PatternTypesEqual, so a different Soort under the same name also
  // counts as a difference.
  for (const TPatroon* pattern : network.PatroonLijst)
    if (pattern != nullptr)
      teller.Type(
          pattern->PatroonType, [](std::string_view n) { return FindProfileTypeByName(n); }, PatternTypesEqual);
  return teller.Count();
}

}  // namespace wexa
