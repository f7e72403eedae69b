// Finding a type of the component type library by its name, and for the kinds that come
// in several voltage classes under one name, by its name and nominal voltage(s).
//
// A lookup never copies: it returns the library's own entry or nullptr; a caller that
// puts the type on an object copies it. Names are cut to the kind's width (45 characters
// for cable types, 30 for the others) and compared exactly: case and blanks count.
// A voltage lookup makes its passes in order, each over the whole list, so the pass
// order wins over the list order; a voltage V lies within a pass's band when
// low x U <= V <= high x U, and a value that is not a number lies within every band.
//
// The kinds that have an alias list (cable, transformer, choke coil, rail, fuse) take an
// alias flag, off by default. With it on, a name that finds nothing is looked up in the
// kind's alias list: the first record whose Alias is that name (cut to 45 characters)
// decides, and its Naam is looked up in the same way. Only that first record is tried;
// the alias searches of typealias.h try every record.
//
// Each lookup also exists with the list to search as its first argument, for a reader
// that builds a library before it takes the place of the one in force.
#pragma once

#include <string_view>
#include <vector>

#include "core/model/types.h"

namespace wexa {

// ---- By name alone ----

TRailType* FindRailTypeByName(std::string_view name, bool alias = false);
TKabeltype* FindCableTypeByName(std::string_view name, bool alias = false);
TTrafotype* FindTransformerTypeByName(std::string_view name, bool alias = false);
TSpecialTrafotype* FindSpecialTransformerTypeByName(std::string_view name);
TSmoorSpoelType* FindChokeCoilTypeByName(std::string_view name, bool alias = false);
TDwTrafoType* FindThreeWindingTransformerTypeByName(std::string_view name);
TSyngenType* FindSynchronousGeneratorTypeByName(std::string_view name);
TSynMotType* FindSynchronousMotorTypeByName(std::string_view name);
TASyngenType* FindAsynchronousGeneratorTypeByName(std::string_view name);
TASynMotType* FindAsynchronousMotorTypeByName(std::string_view name);
TNulTrafoType* FindEarthingTransformerTypeByName(std::string_view name);
TWindturbineType* FindWindTurbineTypeByName(std::string_view name);
TLastSchakelaarType* FindLoadSwitchTypeByName(std::string_view name);
TSmeltveiligheidType* FindFuseTypeByName(std::string_view name, bool alias = false);
TVermogenSchakelaarType* FindCircuitBreakerTypeByName(std::string_view name);
TSpanningMeetTrafoType* FindVoltageTransformerTypeByName(std::string_view name);
TStroomMeetTrafoType* FindCurrentTransformerTypeByName(std::string_view name);
TStroomType* FindCurrentProtectionTypeByName(std::string_view name);
TSpanningType* FindVoltageProtectionTypeByName(std::string_view name);
TDistantieType* FindDistanceProtectionTypeByName(std::string_view name);
TBelastingType* FindLoadTypeByName(std::string_view name);
TOVType* FindPublicLightingTypeByName(std::string_view name);
TPatroonType* FindProfileTypeByName(std::string_view name);
THarmonischenType* FindHarmonicsTypeByName(std::string_view name);
THarmonischenNormType* FindHarmonicsNormTypeByName(std::string_view name);
TRendementType* FindEfficiencyTypeByName(std::string_view name);
TLijnGeleiderType* FindLineConductorTypeByName(std::string_view name);

// ---- By name and nominal voltage (kV) ----
// Passes: cable 0.9-1.1, 1.1-2.0, 0.75-3.5; transformer (both windings) 0.9-1.1,
// 0.8-1.2; transformer by Unom1 the same; special transformer 0.8-1.2; choke coil
// 0.8-1.2, 0.75-3.5; three-winding transformer 0.8-1.2; machines and wind turbines
// 0.8-1.2; load switch and circuit breaker 0.75-3.5; fuse 0.8-1.5; voltage protection
// 0.8-1.2.

TKabeltype* FindCableTypeByNameAndUnom(std::string_view name, double unom, bool alias = false);
TTrafotype* FindTransformerTypeByNameAndUnoms(std::string_view name, double unom1, double unom2, bool alias = false);
TTrafotype* FindTransformerTypeByNameAndUnom1(std::string_view name, double unom1, bool alias = false);
TSpecialTrafotype* FindSpecialTransformerTypeByNameAndUnoms(std::string_view name, double unom1, double unom2);
TSmoorSpoelType* FindChokeCoilTypeByNameAndUnom(std::string_view name, double unom, bool alias = false);
TDwTrafoType* FindThreeWindingTransformerTypeByNameAndUnoms(std::string_view name, double unom1, double unom2,
                                                            double unom3);
TSyngenType* FindSynchronousGeneratorTypeByNameAndUnom(std::string_view name, double unom);
TSynMotType* FindSynchronousMotorTypeByNameAndUnom(std::string_view name, double unom);
TASyngenType* FindAsynchronousGeneratorTypeByNameAndUnom(std::string_view name, double unom);
TASynMotType* FindAsynchronousMotorTypeByNameAndUnom(std::string_view name, double unom);
TWindturbineType* FindWindTurbineTypeByNameAndUnom(std::string_view name, double unom);
TLastSchakelaarType* FindLoadSwitchTypeByNameAndUnom(std::string_view name, double unom);
TSmeltveiligheidType* FindFuseTypeByNameAndUnom(std::string_view name, double unom, bool alias = false);
TVermogenSchakelaarType* FindCircuitBreakerTypeByNameAndUnom(std::string_view name, double unom);
TSpanningType* FindVoltageProtectionTypeByNameAndUnom(std::string_view name, double unom);

// The first record of the alias list whose Alias and Naam equal the texts (both cut to
// 45 characters); nullptr when none does.
TAliasType* FindAliasByAliasAndName(const std::vector<TAliasType*>& aliases, std::string_view alias,
                                    std::string_view name);

// ---- The same in a given list (no alias step) ----

TRailType* FindRailTypeByName(const std::vector<TRailType*>& list, std::string_view name);
TKabeltype* FindCableTypeByName(const std::vector<TKabeltype*>& list, std::string_view name);
TTrafotype* FindTransformerTypeByName(const std::vector<TTrafotype*>& list, std::string_view name);
TSpecialTrafotype* FindSpecialTransformerTypeByName(const std::vector<TSpecialTrafotype*>& list, std::string_view name);
TSmoorSpoelType* FindChokeCoilTypeByName(const std::vector<TSmoorSpoelType*>& list, std::string_view name);
TDwTrafoType* FindThreeWindingTransformerTypeByName(const std::vector<TDwTrafoType*>& list, std::string_view name);
TSyngenType* FindSynchronousGeneratorTypeByName(const std::vector<TSyngenType*>& list, std::string_view name);
TSynMotType* FindSynchronousMotorTypeByName(const std::vector<TSynMotType*>& list, std::string_view name);
TASyngenType* FindAsynchronousGeneratorTypeByName(const std::vector<TASyngenType*>& list, std::string_view name);
TASynMotType* FindAsynchronousMotorTypeByName(const std::vector<TASynMotType*>& list, std::string_view name);
TNulTrafoType* FindEarthingTransformerTypeByName(const std::vector<TNulTrafoType*>& list, std::string_view name);
TWindturbineType* FindWindTurbineTypeByName(const std::vector<TWindturbineType*>& list, std::string_view name);
TLastSchakelaarType* FindLoadSwitchTypeByName(const std::vector<TLastSchakelaarType*>& list, std::string_view name);
TSmeltveiligheidType* FindFuseTypeByName(const std::vector<TSmeltveiligheidType*>& list, std::string_view name);
TVermogenSchakelaarType* FindCircuitBreakerTypeByName(const std::vector<TVermogenSchakelaarType*>& list,
                                                      std::string_view name);
TSpanningMeetTrafoType* FindVoltageTransformerTypeByName(const std::vector<TSpanningMeetTrafoType*>& list,
                                                         std::string_view name);
TStroomMeetTrafoType* FindCurrentTransformerTypeByName(const std::vector<TStroomMeetTrafoType*>& list,
                                                       std::string_view name);
TStroomType* FindCurrentProtectionTypeByName(const std::vector<TStroomType*>& list, std::string_view name);
TSpanningType* FindVoltageProtectionTypeByName(const std::vector<TSpanningType*>& list, std::string_view name);
TDistantieType* FindDistanceProtectionTypeByName(const std::vector<TDistantieType*>& list, std::string_view name);
TBelastingType* FindLoadTypeByName(const std::vector<TBelastingType*>& list, std::string_view name);
TOVType* FindPublicLightingTypeByName(const std::vector<TOVType*>& list, std::string_view name);
TPatroonType* FindProfileTypeByName(const std::vector<TPatroonType*>& list, std::string_view name);
THarmonischenType* FindHarmonicsTypeByName(const std::vector<THarmonischenType*>& list, std::string_view name);
THarmonischenNormType* FindHarmonicsNormTypeByName(const std::vector<THarmonischenNormType*>& list,
                                                   std::string_view name);
TRendementType* FindEfficiencyTypeByName(const std::vector<TRendementType*>& list, std::string_view name);
TLijnGeleiderType* FindLineConductorTypeByName(const std::vector<TLijnGeleiderType*>& list, std::string_view name);

TKabeltype* FindCableTypeByNameAndUnom(const std::vector<TKabeltype*>& list, std::string_view name, double unom);
TTrafotype* FindTransformerTypeByNameAndUnoms(const std::vector<TTrafotype*>& list, std::string_view name, double unom1,
                                              double unom2);
TTrafotype* FindTransformerTypeByNameAndUnom1(const std::vector<TTrafotype*>& list, std::string_view name,
                                              double unom1);
TSpecialTrafotype* FindSpecialTransformerTypeByNameAndUnoms(const std::vector<TSpecialTrafotype*>& list,
                                                            std::string_view name, double unom1, double unom2);
TSmoorSpoelType* FindChokeCoilTypeByNameAndUnom(const std::vector<TSmoorSpoelType*>& list, std::string_view name,
                                                double unom);
TDwTrafoType* FindThreeWindingTransformerTypeByNameAndUnoms(const std::vector<TDwTrafoType*>& list,
                                                            std::string_view name, double unom1, double unom2,
                                                            double unom3);
TSyngenType* FindSynchronousGeneratorTypeByNameAndUnom(const std::vector<TSyngenType*>& list, std::string_view name,
                                                       double unom);
TSynMotType* FindSynchronousMotorTypeByNameAndUnom(const std::vector<TSynMotType*>& list, std::string_view name,
                                                   double unom);
TASyngenType* FindAsynchronousGeneratorTypeByNameAndUnom(const std::vector<TASyngenType*>& list, std::string_view name,
                                                         double unom);
TASynMotType* FindAsynchronousMotorTypeByNameAndUnom(const std::vector<TASynMotType*>& list, std::string_view name,
                                                     double unom);
TWindturbineType* FindWindTurbineTypeByNameAndUnom(const std::vector<TWindturbineType*>& list, std::string_view name,
                                                   double unom);
TLastSchakelaarType* FindLoadSwitchTypeByNameAndUnom(const std::vector<TLastSchakelaarType*>& list,
                                                     std::string_view name, double unom);
TSmeltveiligheidType* FindFuseTypeByNameAndUnom(const std::vector<TSmeltveiligheidType*>& list, std::string_view name,
                                                double unom);
TVermogenSchakelaarType* FindCircuitBreakerTypeByNameAndUnom(const std::vector<TVermogenSchakelaarType*>& list,
                                                             std::string_view name, double unom);
TSpanningType* FindVoltageProtectionTypeByNameAndUnom(const std::vector<TSpanningType*>& list, std::string_view name,
                                                      double unom);

// The voltage band test of the lookups and alias searches: low x given <= v <= high x
// given in extended precision; true as well when v (or the given voltage) is not a number.
bool IsVoltageWithinBand(double v, double given, long double low, long double high);

}  // namespace wexa
