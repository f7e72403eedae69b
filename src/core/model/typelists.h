// The component type library in memory: one global list per type kind and five alias
// lists, the record of what was read from which type file, clearing and counting.
//
// The lists own their entries. No network object refers to an entry: an object that
// takes a library type takes a copy, so clearing the library never touches a network.
// The lists are written only by the type-library reader on the user-interface thread;
// while a TTypeLibraryFreeze exists (calculation workers running) they must not change,
// and the clearing functions throw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/types.h"

namespace wexa {

extern std::vector<TKabeltype*> CableTypes;
extern std::vector<TTrafotype*> TransformerTypes;
extern std::vector<TSpecialTrafotype*> SpecialTransformerTypes;
extern std::vector<TSmoorSpoelType*> ChokeCoilTypes;
extern std::vector<TDwTrafoType*> ThreeWindingTransformerTypes;
extern std::vector<TRailType*> RailTypes;  // nothing fills it: it stays empty
extern std::vector<TSyngenType*> SynchronousGeneratorTypes;
extern std::vector<TSynMotType*> SynchronousMotorTypes;
extern std::vector<TASyngenType*> AsynchronousGeneratorTypes;
extern std::vector<TASynMotType*> AsynchronousMotorTypes;
extern std::vector<TNulTrafoType*> EarthingTransformerTypes;
extern std::vector<TWindturbineType*> WindTurbineTypes;
extern std::vector<TLastSchakelaarType*> LoadSwitchTypes;
extern std::vector<TSmeltveiligheidType*> FuseTypes;
extern std::vector<TVermogenSchakelaarType*> CircuitBreakerTypes;
extern std::vector<TSpanningMeetTrafoType*> VoltageTransformerTypes;
extern std::vector<TStroomMeetTrafoType*> CurrentTransformerTypes;
extern std::vector<TStroomType*> CurrentProtectionTypes;
extern std::vector<TSpanningType*> VoltageProtectionTypes;
extern std::vector<TDistantieType*> DistanceProtectionTypes;
extern std::vector<TBelastingType*> LoadTypes;
extern std::vector<TOVType*> PublicLightingTypes;
extern std::vector<TPatroonType*> ProfileTypes;
extern std::vector<THarmonischenType*> HarmonicsTypes;
extern std::vector<THarmonischenNormType*> HarmonicsNormTypes;
extern std::vector<TRendementType*> EfficiencyTypes;
extern std::vector<TLijnGeleiderType*> LineConductorTypes;
extern std::vector<TAliasType*> CableTypeAliases;
extern std::vector<TAliasType*> TransformerTypeAliases;
extern std::vector<TAliasType*> ChokeCoilTypeAliases;
extern std::vector<TAliasType*> RailTypeAliases;
extern std::vector<TAliasType*> FuseTypeAliases;

// What the last read took from which type file.
struct TGelezenTypen {
  std::string FileNaam1;  // set only when the first workbook was read to its end
  std::string FileNaam2;
  std::string KabeltypeValutaProbleem;  // currency of cable prices that were not converted
  std::vector<TComponentType*> Items1;  // references: the entries taken from the first file
  std::vector<TComponentType*> Items2;  // references: the same for the second file
};

extern TGelezenTypen LoadedTypeFiles;

// Raised by every ClearTypeLibrary and every swap of a newly read library: a window that keeps references into the lists knows by it
// that they may point at freed entries, even where a new entry has the old one's address.
uint64_t TypeLibraryGeneration();
void AdvanceTypeLibraryGeneration();

// Frees every entry of the 32 lists and empties them; empties the texts and the two item
// lists of LoadedTypeFiles without freeing anything through them. Run before the program
// ends, or the entries leak.
void ClearTypeLibrary();

// Frees the entries of one list in list order and empties it. The freed entries are also
// taken out of LoadedTypeFiles.Items1 and Items2, so those never name a freed type.
void ClearTypeList(std::vector<TKabeltype*>& list);
void ClearTypeList(std::vector<TTrafotype*>& list);
void ClearTypeList(std::vector<TSpecialTrafotype*>& list);
void ClearTypeList(std::vector<TSmoorSpoelType*>& list);
void ClearTypeList(std::vector<TDwTrafoType*>& list);
void ClearTypeList(std::vector<TRailType*>& list);
void ClearTypeList(std::vector<TSyngenType*>& list);
void ClearTypeList(std::vector<TSynMotType*>& list);
void ClearTypeList(std::vector<TASyngenType*>& list);
void ClearTypeList(std::vector<TASynMotType*>& list);
void ClearTypeList(std::vector<TNulTrafoType*>& list);
void ClearTypeList(std::vector<TWindturbineType*>& list);
void ClearTypeList(std::vector<TLastSchakelaarType*>& list);
void ClearTypeList(std::vector<TSmeltveiligheidType*>& list);
void ClearTypeList(std::vector<TVermogenSchakelaarType*>& list);
void ClearTypeList(std::vector<TSpanningMeetTrafoType*>& list);
void ClearTypeList(std::vector<TStroomMeetTrafoType*>& list);
void ClearTypeList(std::vector<TStroomType*>& list);
void ClearTypeList(std::vector<TSpanningType*>& list);
void ClearTypeList(std::vector<TDistantieType*>& list);
void ClearTypeList(std::vector<TBelastingType*>& list);
void ClearTypeList(std::vector<TOVType*>& list);
void ClearTypeList(std::vector<TPatroonType*>& list);
void ClearTypeList(std::vector<THarmonischenType*>& list);
void ClearTypeList(std::vector<THarmonischenNormType*>& list);
void ClearTypeList(std::vector<TRendementType*>& list);
void ClearTypeList(std::vector<TLijnGeleiderType*>& list);
void ClearTypeList(std::vector<TAliasType*>& list);

// The number of entries of the lists that count as a loaded library: every list but the
// voltage and current measuring transformers, the harmonics norms and the line
// conductors. Zero means that nothing of those kinds is loaded.
int32_t CountTypeLibraryEntries();

// Held by whoever runs calculation workers: while any freeze exists the library must
// not change, and ClearTypeLibrary and ClearTypeList throw EWexaError. The type-library
// reader tests IsTypeLibraryFrozen before it starts.
class TTypeLibraryFreeze {
 public:
  TTypeLibraryFreeze();
  ~TTypeLibraryFreeze();
  TTypeLibraryFreeze(const TTypeLibraryFreeze&) = delete;
  TTypeLibraryFreeze& operator=(const TTypeLibraryFreeze&) = delete;
};

bool IsTypeLibraryFrozen();

}  // namespace wexa
