/*
 * Resolves a type name, for some kinds together with nominal voltages, to an entry of a type list.
 * The versions with a list argument pass it to ByName or ByNamePasses, which deduce the entry type
 * from the list and take the name width from that type. The versions without one supply the list
 * of the library in force and call the list version; for the kinds with aliases that call runs
 * inside ThroughFirstAlias, which may repeat it with a second name. The lists are shared state
 * that is scanned from the front on every call and not changed here, so list order decides between
 * entries that fit equally.
 */
#include "core/typelib/typezoeken.h"

#include <string>

#include "core/model/typelists.h"
#include "platform/utf8.h"

namespace wexa {

namespace typezoeken_detail {

// The width is chosen at compile time from the exact entry type, so a kind whose names have
// another width needs its own branch here. Without one its lookups would cut names at TypeNaamMax.
template <class T>
constexpr std::size_t NameWidth() {
  if constexpr (std::is_same_v<T, TKabeltype>)
    return KabeltypeNaamMax;
  else
    return TypeNaamMax;
}

// T follows from the element type of the list, so callers don't name it. With duplicate names the
// entry nearest the front is returned.
template <class T>
T* ByName(const std::vector<T*>& list, std::string_view name) {
  // The cut applies to the name asked for and not to the stored Naam. A 50-character cable name
  // therefore finds the entry that holds its first 45 characters, while an entry whose own Naam is
  // longer than the width can't be matched.
  const std::string cut = Utf8Left(name, NameWidth<T>());
  for (T* entry : list)
    if (entry != nullptr && entry->Naam == cut) return entry;
  return nullptr;
}

// One pass: the first entry of the name whose voltages the test accepts.
template <class T, class Test>
T* Pass(const std::vector<T*>& list, const std::string& cut, Test test) {
  // The order of the conditions matters: the null check comes before both dereferences, and the
  // voltage test runs only on entries whose name already fits. The caller has cut the name, so it
  // is compared as it stands.
  for (T* entry : list)
    if (entry != nullptr && entry->Naam == cut && test(*entry)) return entry;
  return nullptr;
}

// The passes in order; a later pass runs only when the earlier ones found nothing.
template <class T, class... Tests>
T* ByNamePasses(const std::vector<T*>& list, std::string_view name, Tests... tests) {
  // Cut once, so that every pass compares the same text. The fold below runs the tests from left
  // to right, and its conditional skips the call to Pass once found is set; the order of the
  // arguments is thus the order of preference.
  const std::string cut = Utf8Left(name, NameWidth<T>());
  T* found = nullptr;
  ((found = found != nullptr ? found : Pass(list, cut, tests)), ...);
  return found;
}

// A test that the entry's field lies within low..high times the given voltage.
template <class T>
auto Band(double T::*field, double given, long double low, long double high) {
  // The capture is by value because the returned test outlives this call; capturing the parameters
  // by reference would leave it with dangling references. The member pointer lets one template
  // serve each kind, whatever its voltage field is called.
  return [=](const T& entry) { return IsVoltageWithinBand(entry.*field, given, low, high); };
}

// Both fields must lie in the band within the same pass. The pairs are fixed, field1 with given1
// and field2 with given2, so a 0.4/10 type does not fit a request for 10/0.4.
template <class T>
auto Band2(double T::*field1, double given1, double T::*field2, double given2, long double low, long double high) {
  return [=](const T& entry) {
    return IsVoltageWithinBand(entry.*field1, given1, low, high) &&
           IsVoltageWithinBand(entry.*field2, given2, low, high);
  };
}

// The alias step: only when the lookup found nothing and the flag is on, the first alias
// record of the name decides which name is looked up instead.
template <class Lookup>
auto ThroughFirstAlias(bool alias, const std::vector<TAliasType*>& aliases, std::string_view name, Lookup lookup) {
  // For a voltage lookup this first call runs all its passes. The alias is therefore tried when
  // the name is unknown and also when the name exists but none of its voltages fit.
  auto* found = lookup(name);
  if (found != nullptr || !alias) return found;
  // The key is cut again from the full name, at the alias width and not at the width of the kind.
  // A 40-character transformer name is looked up by its first 30 characters but compared with the
  // aliases in full.
  const std::string key = Utf8Left(name, AliasTextMax);
  // Returning from inside the loop makes the first matching record final, even when its Naam finds
  // nothing. The lookup is called directly and not through this function again, so an alias that
  // points to another alias is not followed and a circular pair can't loop.
  for (const TAliasType* record : aliases)
    if (record != nullptr && record->Alias == key) return lookup(record->Naam);
  // A null pointer of the lookup's own type. A bare nullptr would give this return another type
  // than the ones above, and the deduced return type would not compile.
  return decltype(found){};
}

}  // namespace typezoeken_detail

namespace tz = typezoeken_detail;

// With given 10 and a band of 0.9 to 1.1 the limits are 9 and 11: 10.5 passes and 12 does not.
// With given 0 both limits are 0, so of the numbers only 0 passes. With a negative given the
// limits change places (-9 and -11) and no number passes.
bool IsVoltageWithinBand(double v, double given, long double low, long double high) {
  // The factors arrive as long double and the product stays in that type, so a limit such as 0.9 x
  // given is not first rounded to double where long double is wider.
  const long double lo = low * static_cast<long double>(given);
  const long double hi = high * static_cast<long double>(given);
  const long double x = v;
  // Written as two negated comparisons on purpose: a comparison with NaN is false, so its negation
  // lets the value through. The form x >= lo && x <= hi looks the same but would reject NaN and
  // change which entries are found.
  return !(x < lo) && !(x > hi);
}

// ---- In a given list ----

TRailType* FindRailTypeByName(const std::vector<TRailType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
// The element type TKabeltype selects the wider cable name limit in NameWidth; the code is
// otherwise that of the other kinds.
TKabeltype* FindCableTypeByName(const std::vector<TKabeltype*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TTrafotype* FindTransformerTypeByName(const std::vector<TTrafotype*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TSpecialTrafotype* FindSpecialTransformerTypeByName(const std::vector<TSpecialTrafotype*>& list,
                                                    std::string_view name) {
  return tz::ByName(list, name);
}
TSmoorSpoelType* FindChokeCoilTypeByName(const std::vector<TSmoorSpoelType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TDwTrafoType* FindThreeWindingTransformerTypeByName(const std::vector<TDwTrafoType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TSyngenType* FindSynchronousGeneratorTypeByName(const std::vector<TSyngenType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TSynMotType* FindSynchronousMotorTypeByName(const std::vector<TSynMotType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TASyngenType* FindAsynchronousGeneratorTypeByName(const std::vector<TASyngenType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TASynMotType* FindAsynchronousMotorTypeByName(const std::vector<TASynMotType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TNulTrafoType* FindEarthingTransformerTypeByName(const std::vector<TNulTrafoType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TWindturbineType* FindWindTurbineTypeByName(const std::vector<TWindturbineType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TLastSchakelaarType* FindLoadSwitchTypeByName(const std::vector<TLastSchakelaarType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TSmeltveiligheidType* FindFuseTypeByName(const std::vector<TSmeltveiligheidType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TVermogenSchakelaarType* FindCircuitBreakerTypeByName(const std::vector<TVermogenSchakelaarType*>& list,
                                                      std::string_view name) {
  return tz::ByName(list, name);
}
TSpanningMeetTrafoType* FindVoltageTransformerTypeByName(const std::vector<TSpanningMeetTrafoType*>& list,
                                                         std::string_view name) {
  return tz::ByName(list, name);
}
TStroomMeetTrafoType* FindCurrentTransformerTypeByName(const std::vector<TStroomMeetTrafoType*>& list,
                                                       std::string_view name) {
  return tz::ByName(list, name);
}
TStroomType* FindCurrentProtectionTypeByName(const std::vector<TStroomType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TSpanningType* FindVoltageProtectionTypeByName(const std::vector<TSpanningType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TDistantieType* FindDistanceProtectionTypeByName(const std::vector<TDistantieType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TBelastingType* FindLoadTypeByName(const std::vector<TBelastingType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TOVType* FindPublicLightingTypeByName(const std::vector<TOVType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TPatroonType* FindProfileTypeByName(const std::vector<TPatroonType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
THarmonischenType* FindHarmonicsTypeByName(const std::vector<THarmonischenType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
THarmonischenNormType* FindHarmonicsNormTypeByName(const std::vector<THarmonischenNormType*>& list,
                                                   std::string_view name) {
  return tz::ByName(list, name);
}
TRendementType* FindEfficiencyTypeByName(const std::vector<TRendementType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}
TLijnGeleiderType* FindLineConductorTypeByName(const std::vector<TLijnGeleiderType*>& list, std::string_view name) {
  return tz::ByName(list, name);
}

// Returns nullptr when the name exists but no entry fits a band; there is no fallback to the name
// alone.
TKabeltype* FindCableTypeByNameAndUnom(const std::vector<TKabeltype*>& list, std::string_view name, double unom) {
  using T = TKabeltype;
  // The order prefers a cable rated somewhat higher over one rated lower. For 10 kV the passes
  // accept 9 to 11, then 11 to 20, then 7.5 to 35. With entries of 8 and 12 kV under one name the
  // second pass returns 12, even if 8 is listed first. The last pass overlaps the others but in
  // effect adds only 7.5 to 9 and 20 to 35, and there list order decides.
  return tz::ByNamePasses(list, name, tz::Band(&T::Unom, unom, 0.9L, 1.1L), tz::Band(&T::Unom, unom, 1.1L, 2.0L),
                          tz::Band(&T::Unom, unom, 0.75L, 3.5L));
}
TTrafotype* FindTransformerTypeByNameAndUnoms(const std::vector<TTrafotype*>& list, std::string_view name, double unom1,
                                              double unom2) {
  using T = TTrafotype;
  // One winding outside the narrow band moves the whole entry to the second pass. For 10/0.4 an
  // entry of 11.5/0.4 fails the first pass, since 11.5 is above 11, and is accepted by the second,
  // which allows 8 to 12 and 0.32 to 0.48.
  return tz::ByNamePasses(list, name, tz::Band2(&T::Unom1, unom1, &T::Unom2, unom2, 0.9L, 1.1L),
                          tz::Band2(&T::Unom1, unom1, &T::Unom2, unom2, 0.8L, 1.2L));
}
// Unom2 is not looked at. When several entries share the name and have a fitting Unom1, the one
// listed first in the narrowest matching band is returned, whatever its second voltage.
TTrafotype* FindTransformerTypeByNameAndUnom1(const std::vector<TTrafotype*>& list, std::string_view name,
                                              double unom1) {
  using T = TTrafotype;
  return tz::ByNamePasses(list, name, tz::Band(&T::Unom1, unom1, 0.9L, 1.1L), tz::Band(&T::Unom1, unom1, 0.8L, 1.2L));
}
TSpecialTrafotype* FindSpecialTransformerTypeByNameAndUnoms(const std::vector<TSpecialTrafotype*>& list,
                                                            std::string_view name, double unom1, double unom2) {
  using T = TSpecialTrafotype;
  // With a single pass there is no preference for a closer match: for 10/10 an entry of 11.5/10
  // listed before one of 10/10 is returned.
  return tz::ByNamePasses(list, name, tz::Band2(&T::Unom1, unom1, &T::Unom2, unom2, 0.8L, 1.2L));
}
TSmoorSpoelType* FindChokeCoilTypeByNameAndUnom(const std::vector<TSmoorSpoelType*>& list, std::string_view name,
                                                double unom) {
  using T = TSmoorSpoelType;
  // For 10 kV the first pass accepts 8 to 12 and the second 7.5 to 35, so a 20 kV coil is returned
  // only when the name has no entry between 8 and 12.
  return tz::ByNamePasses(list, name, tz::Band(&T::Unom, unom, 0.8L, 1.2L), tz::Band(&T::Unom, unom, 0.75L, 3.5L));
}
TDwTrafoType* FindThreeWindingTransformerTypeByNameAndUnoms(const std::vector<TDwTrafoType*>& list,
                                                            std::string_view name, double unom1, double unom2,
                                                            double unom3) {
  // Written out because Band2 takes two fields. All three windings must fit, each against the
  // voltage in the same position.
  const auto test = [=](const TDwTrafoType& t) {
    return IsVoltageWithinBand(t.Unom1, unom1, 0.8L, 1.2L) && IsVoltageWithinBand(t.Unom2, unom2, 0.8L, 1.2L) &&
           IsVoltageWithinBand(t.Unom3, unom3, 0.8L, 1.2L);
  };
  return tz::ByNamePasses(list, name, test);
}
TSyngenType* FindSynchronousGeneratorTypeByNameAndUnom(const std::vector<TSyngenType*>& list, std::string_view name,
                                                       double unom) {
  // The machine lookups and the wind turbine lookup share this one band: for 10 kV the first entry
  // from 8 to 12 is returned, not the nearest.
  return tz::ByNamePasses(list, name, tz::Band(&TSyngenType::Unom, unom, 0.8L, 1.2L));
}
TSynMotType* FindSynchronousMotorTypeByNameAndUnom(const std::vector<TSynMotType*>& list, std::string_view name,
                                                   double unom) {
  return tz::ByNamePasses(list, name, tz::Band(&TSynMotType::Unom, unom, 0.8L, 1.2L));
}
TASyngenType* FindAsynchronousGeneratorTypeByNameAndUnom(const std::vector<TASyngenType*>& list, std::string_view name,
                                                         double unom) {
  return tz::ByNamePasses(list, name, tz::Band(&TASyngenType::Unom, unom, 0.8L, 1.2L));
}
TASynMotType* FindAsynchronousMotorTypeByNameAndUnom(const std::vector<TASynMotType*>& list, std::string_view name,
                                                     double unom) {
  return tz::ByNamePasses(list, name, tz::Band(&TASynMotType::Unom, unom, 0.8L, 1.2L));
}
TWindturbineType* FindWindTurbineTypeByNameAndUnom(const std::vector<TWindturbineType*>& list, std::string_view name,
                                                   double unom) {
  return tz::ByNamePasses(list, name, tz::Band(&TWindturbineType::Unom, unom, 0.8L, 1.2L));
}
TLastSchakelaarType* FindLoadSwitchTypeByNameAndUnom(const std::vector<TLastSchakelaarType*>& list,
                                                     std::string_view name, double unom) {
  // One wide pass: for 10 kV everything from 7.5 to 35 fits, so a 24 kV entry listed before a 12
  // kV one is returned. The order of the list matters more here than for kinds that start with a
  // narrow band.
  return tz::ByNamePasses(list, name, tz::Band(&TLastSchakelaarType::Unom, unom, 0.75L, 3.5L));
}
TSmeltveiligheidType* FindFuseTypeByNameAndUnom(const std::vector<TSmeltveiligheidType*>& list, std::string_view name,
                                                double unom) {
  // The band reaches further up than down. For 10 kV it runs from 8 to 15, so a 12 kV fuse fits
  // and a 17.5 kV one does not.
  return tz::ByNamePasses(list, name, tz::Band(&TSmeltveiligheidType::Unom, unom, 0.8L, 1.5L));
}
TVermogenSchakelaarType* FindCircuitBreakerTypeByNameAndUnom(const std::vector<TVermogenSchakelaarType*>& list,
                                                             std::string_view name, double unom) {
  // The same wide single pass as for load switches, so here too the first listed entry between
  // 0.75 and 3.5 times the voltage is returned.
  return tz::ByNamePasses(list, name, tz::Band(&TVermogenSchakelaarType::Unom, unom, 0.75L, 3.5L));
}
TSpanningType* FindVoltageProtectionTypeByNameAndUnom(const std::vector<TSpanningType*>& list, std::string_view name,
                                                      double unom) {
  return tz::ByNamePasses(list, name, tz::Band(&TSpanningType::Unom, unom, 0.8L, 1.2L));
}

// Both texts must match within one record, so several records with the same alias can be told
// apart by Naam. ThroughFirstAlias, by contrast, looks at Alias alone and stops at the first one.
TAliasType* FindAliasByAliasAndName(const std::vector<TAliasType*>& aliases, std::string_view alias,
                                    std::string_view name) {
  const std::string a = Utf8Left(alias, AliasTextMax);
  // The name is cut at the alias width, not at the width of the kind, because it is compared with
  // the Naam of an alias record and not with that of a type.
  const std::string n = Utf8Left(name, AliasTextMax);
  for (TAliasType* record : aliases)
    if (record != nullptr && record->Alias == a && record->Naam == n) return record;
  return nullptr;
}

// ---- In the library in force ----

TRailType* FindRailTypeByName(std::string_view name, bool alias) {
  // The lambda picks the overload that takes a list, which has no alias step, so this function
  // does not call itself. It captures nothing: RailTypes is named inside it and read when the
  // lookup runs.
  return tz::ThroughFirstAlias(alias, RailTypeAliases, name,
                               [](std::string_view n) { return FindRailTypeByName(RailTypes, n); });
}
TKabeltype* FindCableTypeByName(std::string_view name, bool alias) {
  return tz::ThroughFirstAlias(alias, CableTypeAliases, name,
                               [](std::string_view n) { return FindCableTypeByName(CableTypes, n); });
}
TTrafotype* FindTransformerTypeByName(std::string_view name, bool alias) {
  return tz::ThroughFirstAlias(alias, TransformerTypeAliases, name,
                               [](std::string_view n) { return FindTransformerTypeByName(TransformerTypes, n); });
}
// This kind has no alias flag, so a miss in the list is returned directly as nullptr. The first
// argument selects the list overload; the same pattern serves the other kinds without aliases
// below.
TSpecialTrafotype* FindSpecialTransformerTypeByName(std::string_view name) {
  return FindSpecialTransformerTypeByName(SpecialTransformerTypes, name);
}
TSmoorSpoelType* FindChokeCoilTypeByName(std::string_view name, bool alias) {
  return tz::ThroughFirstAlias(alias, ChokeCoilTypeAliases, name,
                               [](std::string_view n) { return FindChokeCoilTypeByName(ChokeCoilTypes, n); });
}
TDwTrafoType* FindThreeWindingTransformerTypeByName(std::string_view name) {
  return FindThreeWindingTransformerTypeByName(ThreeWindingTransformerTypes, name);
}
TSyngenType* FindSynchronousGeneratorTypeByName(std::string_view name) {
  return FindSynchronousGeneratorTypeByName(SynchronousGeneratorTypes, name);
}
TSynMotType* FindSynchronousMotorTypeByName(std::string_view name) {
  return FindSynchronousMotorTypeByName(SynchronousMotorTypes, name);
}
TASyngenType* FindAsynchronousGeneratorTypeByName(std::string_view name) {
  return FindAsynchronousGeneratorTypeByName(AsynchronousGeneratorTypes, name);
}
TASynMotType* FindAsynchronousMotorTypeByName(std::string_view name) {
  return FindAsynchronousMotorTypeByName(AsynchronousMotorTypes, name);
}
TNulTrafoType* FindEarthingTransformerTypeByName(std::string_view name) {
  return FindEarthingTransformerTypeByName(EarthingTransformerTypes, name);
}
TWindturbineType* FindWindTurbineTypeByName(std::string_view name) {
  return FindWindTurbineTypeByName(WindTurbineTypes, name);
}
TLastSchakelaarType* FindLoadSwitchTypeByName(std::string_view name) {
  return FindLoadSwitchTypeByName(LoadSwitchTypes, name);
}
// The name passed to the lambda is first the caller's and, after a miss with the flag on, the Naam
// of the alias record. Both are cut and compared by the same list lookup.
TSmeltveiligheidType* FindFuseTypeByName(std::string_view name, bool alias) {
  return tz::ThroughFirstAlias(alias, FuseTypeAliases, name,
                               [](std::string_view n) { return FindFuseTypeByName(FuseTypes, n); });
}
TVermogenSchakelaarType* FindCircuitBreakerTypeByName(std::string_view name) {
  return FindCircuitBreakerTypeByName(CircuitBreakerTypes, name);
}
TSpanningMeetTrafoType* FindVoltageTransformerTypeByName(std::string_view name) {
  return FindVoltageTransformerTypeByName(VoltageTransformerTypes, name);
}
TStroomMeetTrafoType* FindCurrentTransformerTypeByName(std::string_view name) {
  return FindCurrentTransformerTypeByName(CurrentTransformerTypes, name);
}
TStroomType* FindCurrentProtectionTypeByName(std::string_view name) {
  return FindCurrentProtectionTypeByName(CurrentProtectionTypes, name);
}
TSpanningType* FindVoltageProtectionTypeByName(std::string_view name) {
  return FindVoltageProtectionTypeByName(VoltageProtectionTypes, name);
}
TDistantieType* FindDistanceProtectionTypeByName(std::string_view name) {
  return FindDistanceProtectionTypeByName(DistanceProtectionTypes, name);
}
TBelastingType* FindLoadTypeByName(std::string_view name) { return FindLoadTypeByName(LoadTypes, name); }
TOVType* FindPublicLightingTypeByName(std::string_view name) {
  return FindPublicLightingTypeByName(PublicLightingTypes, name);
}
TPatroonType* FindProfileTypeByName(std::string_view name) { return FindProfileTypeByName(ProfileTypes, name); }
THarmonischenType* FindHarmonicsTypeByName(std::string_view name) {
  return FindHarmonicsTypeByName(HarmonicsTypes, name);
}
THarmonischenNormType* FindHarmonicsNormTypeByName(std::string_view name) {
  return FindHarmonicsNormTypeByName(HarmonicsNormTypes, name);
}
TRendementType* FindEfficiencyTypeByName(std::string_view name) {
  return FindEfficiencyTypeByName(EfficiencyTypes, name);
}
TLijnGeleiderType* FindLineConductorTypeByName(std::string_view name) {
  return FindLineConductorTypeByName(LineConductorTypes, name);
}

// The name's own entries go through all three bands before the alias is considered. For 10 kV a 30
// kV cable under the given name is thus returned even when the alias leads to a cable of exactly
// 10 kV.
TKabeltype* FindCableTypeByNameAndUnom(std::string_view name, double unom, bool alias) {
  return tz::ThroughFirstAlias(alias, CableTypeAliases, name,
                               [unom](std::string_view n) { return FindCableTypeByNameAndUnom(CableTypes, n, unom); });
}
TTrafotype* FindTransformerTypeByNameAndUnoms(std::string_view name, double unom1, double unom2, bool alias) {
  // The voltages are captured so that the aliased name is tested against the same pair and the
  // same passes as the first name.
  return tz::ThroughFirstAlias(alias, TransformerTypeAliases, name, [unom1, unom2](std::string_view n) {
    return FindTransformerTypeByNameAndUnoms(TransformerTypes, n, unom1, unom2);
  });
}
// Uses the same alias list as the lookup by both voltages; only the test differs, so the two may
// return different entries for one name.
TTrafotype* FindTransformerTypeByNameAndUnom1(std::string_view name, double unom1, bool alias) {
  return tz::ThroughFirstAlias(alias, TransformerTypeAliases, name, [unom1](std::string_view n) {
    return FindTransformerTypeByNameAndUnom1(TransformerTypes, n, unom1);
  });
}
TSpecialTrafotype* FindSpecialTransformerTypeByNameAndUnoms(std::string_view name, double unom1, double unom2) {
  return FindSpecialTransformerTypeByNameAndUnoms(SpecialTransformerTypes, name, unom1, unom2);
}
TSmoorSpoelType* FindChokeCoilTypeByNameAndUnom(std::string_view name, double unom, bool alias) {
  // The wide second pass on the given name comes before the alias, so the alias is used only when
  // no coil of that name lies between 0.75 and 3.5 times the voltage.
  return tz::ThroughFirstAlias(alias, ChokeCoilTypeAliases, name, [unom](std::string_view n) {
    return FindChokeCoilTypeByNameAndUnom(ChokeCoilTypes, n, unom);
  });
}
// The voltages are passed on in order and are not sorted, so the caller must give them in the
// order of Unom1, Unom2 and Unom3 of the type.
TDwTrafoType* FindThreeWindingTransformerTypeByNameAndUnoms(std::string_view name, double unom1, double unom2,
                                                            double unom3) {
  return FindThreeWindingTransformerTypeByNameAndUnoms(ThreeWindingTransformerTypes, name, unom1, unom2, unom3);
}
TSyngenType* FindSynchronousGeneratorTypeByNameAndUnom(std::string_view name, double unom) {
  return FindSynchronousGeneratorTypeByNameAndUnom(SynchronousGeneratorTypes, name, unom);
}
TSynMotType* FindSynchronousMotorTypeByNameAndUnom(std::string_view name, double unom) {
  return FindSynchronousMotorTypeByNameAndUnom(SynchronousMotorTypes, name, unom);
}
TASyngenType* FindAsynchronousGeneratorTypeByNameAndUnom(std::string_view name, double unom) {
  return FindAsynchronousGeneratorTypeByNameAndUnom(AsynchronousGeneratorTypes, name, unom);
}
TASynMotType* FindAsynchronousMotorTypeByNameAndUnom(std::string_view name, double unom) {
  return FindAsynchronousMotorTypeByNameAndUnom(AsynchronousMotorTypes, name, unom);
}
TWindturbineType* FindWindTurbineTypeByNameAndUnom(std::string_view name, double unom) {
  return FindWindTurbineTypeByNameAndUnom(WindTurbineTypes, name, unom);
}
TLastSchakelaarType* FindLoadSwitchTypeByNameAndUnom(std::string_view name, double unom) {
  return FindLoadSwitchTypeByNameAndUnom(LoadSwitchTypes, name, unom);
}
// An alias can help here when the given name exists only in another voltage class: for 10 kV a
// name with just a 17.5 kV fuse misses the band of 8 to 15, and the aliased name is then tried
// with the same 10 kV.
TSmeltveiligheidType* FindFuseTypeByNameAndUnom(std::string_view name, double unom, bool alias) {
  return tz::ThroughFirstAlias(alias, FuseTypeAliases, name,
                               [unom](std::string_view n) { return FindFuseTypeByNameAndUnom(FuseTypes, n, unom); });
}
TVermogenSchakelaarType* FindCircuitBreakerTypeByNameAndUnom(std::string_view name, double unom) {
  return FindCircuitBreakerTypeByNameAndUnom(CircuitBreakerTypes, name, unom);
}
TSpanningType* FindVoltageProtectionTypeByNameAndUnom(std::string_view name, double unom) {
  return FindVoltageProtectionTypeByNameAndUnom(VoltageProtectionTypes, name, unom);
}

}  // namespace wexa
