/*
 * Holds the global type lists and frees their entries, under a freeze counter that forbids
 * clearing while it is above zero. Clearing one list first strikes its entries from the two item
 * lists of LoadedTypeFiles, then deletes them and empties the list. Clearing the whole library
 * empties the item lists at once, so the strike-out has nothing left to do, and raises a
 * generation number by which holders of old pointers notice the change.
 */
#include "core/model/typelists.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>

#include "platform/checked.h"
#include "platform/errors.h"

namespace wexa {

// The vectors hold raw pointers, so destroying a vector does not free its entries. A list added
// here also needs its line in ClearTypeLibrary and a choice whether CountTypeLibraryEntries
// includes it.
std::vector<TKabeltype*> CableTypes;
std::vector<TTrafotype*> TransformerTypes;
std::vector<TSpecialTrafotype*> SpecialTransformerTypes;
std::vector<TSmoorSpoelType*> ChokeCoilTypes;
std::vector<TDwTrafoType*> ThreeWindingTransformerTypes;
std::vector<TRailType*> RailTypes;
std::vector<TSyngenType*> SynchronousGeneratorTypes;
std::vector<TSynMotType*> SynchronousMotorTypes;
std::vector<TASyngenType*> AsynchronousGeneratorTypes;
std::vector<TASynMotType*> AsynchronousMotorTypes;
std::vector<TNulTrafoType*> EarthingTransformerTypes;
std::vector<TWindturbineType*> WindTurbineTypes;
std::vector<TLastSchakelaarType*> LoadSwitchTypes;
std::vector<TSmeltveiligheidType*> FuseTypes;
std::vector<TVermogenSchakelaarType*> CircuitBreakerTypes;
std::vector<TSpanningMeetTrafoType*> VoltageTransformerTypes;
std::vector<TStroomMeetTrafoType*> CurrentTransformerTypes;
std::vector<TStroomType*> CurrentProtectionTypes;
std::vector<TSpanningType*> VoltageProtectionTypes;
std::vector<TDistantieType*> DistanceProtectionTypes;
std::vector<TBelastingType*> LoadTypes;
std::vector<TOVType*> PublicLightingTypes;
std::vector<TPatroonType*> ProfileTypes;
std::vector<THarmonischenType*> HarmonicsTypes;
std::vector<THarmonischenNormType*> HarmonicsNormTypes;
std::vector<TRendementType*> EfficiencyTypes;
std::vector<TLijnGeleiderType*> LineConductorTypes;
// The five alias lists share one element type and so one ClearTypeList overload; the list passed
// in decides which aliases go.
std::vector<TAliasType*> CableTypeAliases;
std::vector<TAliasType*> TransformerTypeAliases;
std::vector<TAliasType*> ChokeCoilTypeAliases;
std::vector<TAliasType*> RailTypeAliases;
std::vector<TAliasType*> FuseTypeAliases;

TGelezenTypen LoadedTypeFiles;

namespace typelists_detail {

// A counter instead of a flag lets freezes overlap: with two alive, the end of one leaves 1 and
// the library stays frozen. As a static inside the function it exists from the first call on,
// whatever the order in which other globals are set up.
std::atomic<int>& FreezeCount() {
  static std::atomic<int> count{0};
  return count;
}

void CheckNotFrozen() {
  if (FreezeCount().load() > 0)
    throw EWexaError("De typebibliotheek kan niet wijzigen terwijl een berekening loopt");
}

// Compares addresses only and never reads through an item. The remaining items keep their order.
void ForgetItems(std::vector<TComponentType*>& items, const std::unordered_set<const TComponentType*>& freed) {
  std::erase_if(items, [&](const TComponentType* item) { return freed.contains(item); });
}

// Does the work without testing the freeze; ClearList makes that test first. If a list of 3
// entries is freed and Items1 holds those 3 and 2 of another kind, Items1 keeps the 2.
template <class T>
void FreeEntries(std::vector<T*>& list) {
  if (list.empty()) return;
  // The set makes each pass over an item list one lookup per item, instead of a search through the
  // whole type list. It holds base-class pointers because the item lists mix kinds.
  std::unordered_set<const TComponentType*> freed;
  freed.reserve(list.size());
  for (const T* entry : list) freed.insert(entry);
  ForgetItems(LoadedTypeFiles.Items1, freed);
  ForgetItems(LoadedTypeFiles.Items2, freed);
  // Deletes only after the item lists have let go of the entries. An entry must stand once in one
  // list only, as a second occurrence would be deleted twice.
  for (T* entry : list) delete entry;
  list.clear();
}

template <class T>
void ClearList(std::vector<T*>& list) {
  // Tested before anything is touched, so when it throws the list and the item lists are
  // unchanged.
  CheckNotFrozen();
  FreeEntries(list);
}

}  // namespace typelists_detail

// These overloads are the way in for other source files, as the template behind them is defined
// only here. A new type class needs its own overload.
void ClearTypeList(std::vector<TKabeltype*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TTrafotype*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TSpecialTrafotype*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TSmoorSpoelType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TDwTrafoType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TRailType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TSyngenType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TSynMotType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TASyngenType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TASynMotType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TNulTrafoType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TWindturbineType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TLastSchakelaarType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TSmeltveiligheidType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TVermogenSchakelaarType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TSpanningMeetTrafoType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TStroomMeetTrafoType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TStroomType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TSpanningType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TDistantieType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TBelastingType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TOVType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TPatroonType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<THarmonischenType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<THarmonischenNormType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TRendementType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TLijnGeleiderType*>& list) { typelists_detail::ClearList(list); }
void ClearTypeList(std::vector<TAliasType*>& list) { typelists_detail::ClearList(list); }

namespace {
// Only a difference between two readings means something, not the number itself. ClearTypeList on
// a single list does not raise it.
std::atomic<uint64_t> typeLibraryGeneration{0};
}  // namespace

uint64_t TypeLibraryGeneration() { return typeLibraryGeneration.load(); }
void AdvanceTypeLibraryGeneration() { ++typeLibraryGeneration; }

void ClearTypeLibrary() {
  // Comes before the generation step, so a refused call changes nothing and does not make holders
  // drop references that are still good.
  typelists_detail::CheckNotFrozen();
  // Raised before the first entry is freed, so no entry disappears while the old number still
  // stands.
  ++typeLibraryGeneration;
  // The item lists only name entries of the type lists: empty them first so that
  // nothing is looked up in them while the entries go.
  LoadedTypeFiles.Items1.clear();
  LoadedTypeFiles.Items2.clear();
  // Each call tests the freeze again and passes over a list that is already empty, so clearing an
  // empty library is harmless.
  ClearTypeList(CableTypes);
  ClearTypeList(TransformerTypes);
  ClearTypeList(SpecialTransformerTypes);
  ClearTypeList(ChokeCoilTypes);
  ClearTypeList(ThreeWindingTransformerTypes);
  ClearTypeList(RailTypes);
  ClearTypeList(SynchronousGeneratorTypes);
  ClearTypeList(SynchronousMotorTypes);
  ClearTypeList(AsynchronousGeneratorTypes);
  ClearTypeList(AsynchronousMotorTypes);
  ClearTypeList(EarthingTransformerTypes);
  ClearTypeList(WindTurbineTypes);
  ClearTypeList(LoadSwitchTypes);
  ClearTypeList(FuseTypes);
  ClearTypeList(CircuitBreakerTypes);
  ClearTypeList(VoltageTransformerTypes);
  ClearTypeList(CurrentTransformerTypes);
  ClearTypeList(CurrentProtectionTypes);
  ClearTypeList(VoltageProtectionTypes);
  ClearTypeList(DistanceProtectionTypes);
  ClearTypeList(LoadTypes);
  ClearTypeList(PublicLightingTypes);
  ClearTypeList(ProfileTypes);
  ClearTypeList(HarmonicsTypes);
  ClearTypeList(HarmonicsNormTypes);
  ClearTypeList(EfficiencyTypes);
  ClearTypeList(LineConductorTypes);
  ClearTypeList(CableTypeAliases);
  ClearTypeList(TransformerTypeAliases);
  ClearTypeList(ChokeCoilTypeAliases);
  ClearTypeList(RailTypeAliases);
  ClearTypeList(FuseTypeAliases);
  // Without these the record would still name files whose entries are gone.
  LoadedTypeFiles.FileNaam1.clear();
  LoadedTypeFiles.FileNaam2.clear();
  LoadedTypeFiles.KabeltypeValutaProbleem.clear();
}

// Adds the sizes of 28 of the 32 lists. With 2 cable types, 1 cable alias and 4 line conductors
// the result is 3; with the line conductors alone it is 0.
int32_t CountTypeLibraryEntries() {
  const std::size_t count =
      CableTypes.size() + TransformerTypes.size() + SpecialTransformerTypes.size() + ChokeCoilTypes.size() +
      ThreeWindingTransformerTypes.size() + RailTypes.size() + SynchronousGeneratorTypes.size() +
      SynchronousMotorTypes.size() + AsynchronousGeneratorTypes.size() + AsynchronousMotorTypes.size() +
      EarthingTransformerTypes.size() + WindTurbineTypes.size() + LoadSwitchTypes.size() + FuseTypes.size() +
      CircuitBreakerTypes.size() + CurrentProtectionTypes.size() + VoltageProtectionTypes.size() +
      DistanceProtectionTypes.size() + LoadTypes.size() + PublicLightingTypes.size() + ProfileTypes.size() +
      EfficiencyTypes.size() + HarmonicsTypes.size() + CableTypeAliases.size() + TransformerTypeAliases.size() +
      ChokeCoilTypeAliases.size() + RailTypeAliases.size() + FuseTypeAliases.size();
  // The sum is made in std::size_t and narrowed once, at the end.
  return NarrowCast<int32_t>(count);
}

// Neither waits nor refuses; it only raises the counter. As the class cannot be copied, each
// increment is matched by one decrement in the destructor, also when an exception leaves the
// scope.
TTypeLibraryFreeze::TTypeLibraryFreeze() { ++typelists_detail::FreezeCount(); }
TTypeLibraryFreeze::~TTypeLibraryFreeze() { --typelists_detail::FreezeCount(); }

// The same test as CheckNotFrozen, but answered with a value, so a caller can ask before it starts
// instead of catching EWexaError.
bool IsTypeLibraryFrozen() { return typelists_detail::FreezeCount().load() > 0; }

}  // namespace wexa
