// The per-read index of a network file: turns the numbers by which the records of one
// file refer to each other into the objects accepted earlier in the same read, in
// constant time, and remembers which node fields already carry switchgear.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/model/kardonobject.h"

namespace wexa {

// Largest numbers per kind; also the ranges of the tables below.
inline constexpr int32_t MaxSheetNumber = 9999;
inline constexpr int32_t MaxNodeNumber = 199999;
inline constexpr int32_t MaxLinkNumber = 99999;
inline constexpr int32_t MaxCableNumber = 199999;
inline constexpr int32_t MaxConnectionNumber = 99999;
inline constexpr int32_t MaxChokeCoilNumber = 99999;
inline constexpr int32_t MaxTransformerNumber = 99999;
inline constexpr int32_t MaxSpecialTransformerNumber = 99999;
inline constexpr int32_t MaxThreeWindingTransformerNumber = 9999;
inline constexpr int32_t MaxMeasuringFieldNumber = 99999;
inline constexpr int32_t MaxLoadSwitchNumber = 199999;
inline constexpr int32_t MaxFuseNumber = 99999;
inline constexpr int32_t MaxCircuitBreakerNumber = 99999;
inline constexpr int32_t MaxFaultIndicatorNumber = 99999;
inline constexpr int32_t MaxSharedObjectNumber = 999;  // behaviours, growths, patterns
inline constexpr int32_t MaxTextNumber = 9999;
inline constexpr int32_t MaxFrameNumber = 9999;
inline constexpr int32_t MaxLegendNumber = 9999;

// One kind's table over the numbers 1..Hi: it holds an entry for every number up to the
// largest entered so far, so that a read costs memory and time for the numbers its file
// uses rather than for the whole range. Every entry is a reference or nil; a number outside
// 1..Hi is never entered and finds nil.
template <class T, int32_t Hi>
class TLeesTabel {
 public:
  static constexpr int32_t High = Hi;
  T* Get(int32_t nr) const {
    return nr >= 1 && static_cast<std::size_t>(nr) <= slots_.size() ? slots_[static_cast<std::size_t>(nr) - 1] : nullptr;
  }
  void Put(int32_t nr, T* object) {
    if (nr < 1 || nr > Hi) return;
    if (static_cast<std::size_t>(nr) > slots_.size()) slots_.resize(static_cast<std::size_t>(nr), nullptr);
    slots_[static_cast<std::size_t>(nr) - 1] = object;
  }
  void Clear() { slots_.clear(); }

 private:
  std::vector<T*> slots_;
};

// The tables of one read: std::make_unique<TNetwerkLeesIndexen>(). The field registries
// hold, per node number, the fields (the branch or element object of a branch end or
// element) that already carry a switch, a protection, a fault indicator or a measuring
// field; a node gets a list only when something registers.
struct TNetwerkLeesIndexen {
  using TVeldRegister = std::unordered_map<int32_t, std::vector<TKardonObject*>>;

  TLeesTabel<TSheet, MaxSheetNumber> SheetIndex;
  TLeesTabel<TKnooppunt, MaxNodeNumber> KnoopIndex;
  TLeesTabel<TLink, MaxLinkNumber> LinkIndex;
  TLeesTabel<TKabel, MaxCableNumber> KabelIndex;
  TLeesTabel<TVerbinding, MaxConnectionNumber> VerbindingIndex;
  TLeesTabel<TSmoorSpoel, MaxChokeCoilNumber> SmoorspoelIndex;
  TLeesTabel<TTrafo, MaxTransformerNumber> TrafoIndex;
  TLeesTabel<TSpecialTrafo, MaxSpecialTransformerNumber> SpecialTrafoIndex;
  TLeesTabel<TDwTrafo, MaxThreeWindingTransformerNumber> DwTrafoIndex;
  TLeesTabel<TMeetveld, MaxMeasuringFieldNumber> MeetveldIndex;
  TLeesTabel<TLastSchakelaar, MaxLoadSwitchNumber> LastSchakelaarIndex;
  TLeesTabel<TSmeltVeiligheid, MaxFuseNumber> SmeltveiligheidIndex;
  TLeesTabel<TVermogenSchakelaar, MaxCircuitBreakerNumber> VermogenSchakelaarIndex;
  TLeesTabel<TVerklikker, MaxFaultIndicatorNumber> VerklikkerIndex;
  TLeesTabel<TGedrag, MaxSharedObjectNumber> GedragIndex;
  TLeesTabel<TGroei, MaxSharedObjectNumber> GroeiIndex;
  TLeesTabel<TPatroon, MaxSharedObjectNumber> PatroonIndex;
  TLeesTabel<TTekst, MaxTextNumber> TekstIndex;
  TLeesTabel<TKader, MaxFrameNumber> KaderIndex;
  TLeesTabel<TLegenda, MaxLegendNumber> LegendaIndex;
  TVeldRegister SchakelaarInVeld;
  TVeldRegister BeveiligingInVeld;
  TVeldRegister VerklikkerInVeld;
  TVeldRegister MeetveldInVeld;
};

// The colour that a sheet made up for an undeclared sheet number gets: the system's
// button-face colour, in the form of a system colour reference.
inline constexpr TColor SystemButtonFaceColour = 0xFF00000Fu;

// Every entry nil; frees nothing (a new table is already clear).
void ClearReadIndexes(TNetwerkLeesIndexen& table);
// Empties the four field registries.
void FreeReadIndexFieldLists(TNetwerkLeesIndexen& table);

// Nil outside 1..9999. A number not read yet gets a new sheet of the network named with
// the translated "Blad", a blank and the number, in the button-face colour, appended to
// SheetLijst and entered, so that a presentation may name a sheet the file never declared.
TSheet* GetOrCreateSheetInReadIndex(TNetwerkLeesIndexen& table, TNetwerk& network, int32_t nr);

// Finders by number: nil outside the kind's range and for an empty entry.
TSheet* FindSheetInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
TKnooppunt* FindNodeInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
TLink* FindLinkInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
TKabel* FindCableInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
TVerbinding* FindConnectionInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
TSmoorSpoel* FindChokeCoilInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
TTrafo* FindTransformerInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
TSpecialTrafo* FindSpecialTransformerInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
TDwTrafo* FindThreeWindingTransformerInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
TMeetveld* FindMeasuringFieldInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
TLastSchakelaar* FindLoadSwitchInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
TSmeltVeiligheid* FindFuseInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
TVermogenSchakelaar* FindCircuitBreakerInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
TVerklikker* FindFaultIndicatorInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
TTekst* FindTextInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
TKader* FindFrameInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
TLegenda* FindLegendInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
// 0, -1 to -5 and -15 are the built-in growths; 1..999 the table; else nil.
TGroei* FindGrowthInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
// 0 is the built-in default pattern; 1..999 the table; else nil.
TPatroon* FindPatternInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr);
// The first element of the node's ElementLijst with that kind and SubNr.
TElement* FindElementInReadIndex(const TNetwerkLeesIndexen& table, uint8_t elementKind, int32_t nodeNr, int32_t subNr);
// A reference code as GetObjectReferenceCode writes it; nil for anything it cannot resolve.
TKardonObject* FindObjectByCodeInReadIndex(const TNetwerkLeesIndexen& table, std::string_view code);

// Entering accepted objects at their number; a number outside the table is ignored
// (the data checks refuse such numbers before an object is accepted).
void EnterSheetInReadIndex(TNetwerkLeesIndexen& table, TSheet* sheet);
void EnterNodeInReadIndex(TNetwerkLeesIndexen& table, TKnooppunt* node);
// By the branch's kind; kinds without a table are ignored.
void EnterBranchInReadIndex(TNetwerkLeesIndexen& table, TTak* branch);
void EnterThreeWindingTransformerInReadIndex(TNetwerkLeesIndexen& table, TDwTrafo* transformer);
// By the secondary object's kind.
void EnterSecondaryInReadIndex(TNetwerkLeesIndexen& table, TSecundair* secondary);
void EnterGrowthInReadIndex(TNetwerkLeesIndexen& table, TGroei* growth);
void EnterPatternInReadIndex(TNetwerkLeesIndexen& table, TPatroon* pattern);
void EnterTextInReadIndex(TNetwerkLeesIndexen& table, TTekst* text);
void EnterFrameInReadIndex(TNetwerkLeesIndexen& table, TKader* frame);
void EnterLegendInReadIndex(TNetwerkLeesIndexen& table, TLegenda* legend);

// Field registries, by node number and field object.
void RegisterSwitchFieldInReadIndex(TNetwerkLeesIndexen& table, int32_t nodeNr, TKardonObject* field);
bool IsSwitchFieldInReadIndex(const TNetwerkLeesIndexen& table, int32_t nodeNr, const TKardonObject* field);
void RegisterProtectionFieldInReadIndex(TNetwerkLeesIndexen& table, int32_t nodeNr, TKardonObject* field);
bool IsProtectionFieldInReadIndex(const TNetwerkLeesIndexen& table, int32_t nodeNr, const TKardonObject* field);
void RegisterMeasuringFieldInReadIndex(TNetwerkLeesIndexen& table, int32_t nodeNr, TKardonObject* field);
bool IsMeasuringFieldInReadIndex(const TNetwerkLeesIndexen& table, int32_t nodeNr, const TKardonObject* field);

// After the whole file: a transformer whose DevInt[1] holds a node number (put there by
// its section) gets that node as the RegelKnooppunt of its voltage control (nil when the
// node was not accepted), and DevInt[1] goes back to 0.
void ResolveRegulatedNodesInReadIndex(const TNetwerkLeesIndexen& table, TNetwerk& network);

}  // namespace wexa
