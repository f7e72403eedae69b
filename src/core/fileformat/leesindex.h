// The per-read index of a network file: turns the numbers by which the records of one
// file refer to each other into the objects accepted earlier in the same read, in
// constant time, and remembers which node fields already carry switchgear.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/model/kardonobject.h"
#include "platform/array.h"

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

// The tables span the full number ranges (about 14 MB together), so a table is made on
// the heap once per read: std::make_unique<TNetwerkLeesIndexen>(). Every entry is a
// reference or nil. The field registries hold, per node number, the fields (the branch or
// element object of a branch end or element) that already carry a switch, a protection, a
// fault indicator or a measuring field; a node gets a list only when something registers.
struct TNetwerkLeesIndexen {
  using TVeldRegister = std::unordered_map<int32_t, std::vector<TKardonObject*>>;

  Array<TSheet*, 1, MaxSheetNumber> SheetIndex{};
  Array<TKnooppunt*, 1, MaxNodeNumber> KnoopIndex{};
  Array<TLink*, 1, MaxLinkNumber> LinkIndex{};
  Array<TKabel*, 1, MaxCableNumber> KabelIndex{};
  Array<TVerbinding*, 1, MaxConnectionNumber> VerbindingIndex{};
  Array<TSmoorSpoel*, 1, MaxChokeCoilNumber> SmoorspoelIndex{};
  Array<TTrafo*, 1, MaxTransformerNumber> TrafoIndex{};
  Array<TSpecialTrafo*, 1, MaxSpecialTransformerNumber> SpecialTrafoIndex{};
  Array<TDwTrafo*, 1, MaxThreeWindingTransformerNumber> DwTrafoIndex{};
  Array<TMeetveld*, 1, MaxMeasuringFieldNumber> MeetveldIndex{};
  Array<TLastSchakelaar*, 1, MaxLoadSwitchNumber> LastSchakelaarIndex{};
  Array<TSmeltVeiligheid*, 1, MaxFuseNumber> SmeltveiligheidIndex{};
  Array<TVermogenSchakelaar*, 1, MaxCircuitBreakerNumber> VermogenSchakelaarIndex{};
  Array<TVerklikker*, 1, MaxFaultIndicatorNumber> VerklikkerIndex{};
  Array<TGedrag*, 1, MaxSharedObjectNumber> GedragIndex{};
  Array<TGroei*, 1, MaxSharedObjectNumber> GroeiIndex{};
  Array<TPatroon*, 1, MaxSharedObjectNumber> PatroonIndex{};
  Array<TTekst*, 1, MaxTextNumber> TekstIndex{};
  Array<TKader*, 1, MaxFrameNumber> KaderIndex{};
  Array<TLegenda*, 1, MaxLegendNumber> LegendaIndex{};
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
