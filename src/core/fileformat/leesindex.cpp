/*
 * Keeps, while one network file is read, a lookup from the numbers in its records to the objects
 * already made for them. Accepted objects are entered under their own Nr, after which later
 * records find them by number or by a reference code of a kind letter and digits. The code lookup
 * picks a table from the letter and goes through the same finders. Separate registries remember
 * per node which fields carry a switch, protection or measuring field. The tables hold plain
 * pointers and delete nothing, so the objects must outlive their entries. Regulated nodes are
 * resolved last, when the node table is full.
 */
#include "core/fileformat/leesindex.h"

#include <algorithm>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/numtext.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace leesindex_detail {

template <class T, int32_t Hi>
T* Get(const TLeesTabel<T, Hi>& table, int32_t nr) {
  return table.Get(nr);
}

// A second object with the same number replaces the first in the table. Entering number 500 in an
// empty table makes 500 slots, puts the object in the last one and leaves the 499 before it nil.
template <class T, int32_t Hi>
void Put(TLeesTabel<T, Hi>& table, int32_t nr, T* object) {
  table.Put(nr, object);
}

// The first registration for a node creates its list. Nothing tests for duplicates: a field
// registered twice is listed twice, which does not change the outcome of IsRegistered.
void Register(TNetwerkLeesIndexen::TVeldRegister& registry, int32_t nodeNr, TKardonObject* field) {
  registry[nodeNr].push_back(field);
}

// Compares object identity under one node number. A branch between nodes 5 and 8 that was
// registered at node 5 is therefore not reported at node 8, which keeps the two ends of a branch
// apart.
bool IsRegistered(const TNetwerkLeesIndexen::TVeldRegister& registry, int32_t nodeNr, const TKardonObject* field) {
  // Uses find because operator[] would add an empty list for every node asked about, and cannot be
  // called on a const registry.
  const auto it = registry.find(nodeNr);
  return it != registry.end() && std::find(it->second.begin(), it->second.end(), field) != it->second.end();
}

// The number part of a reference code: leading blanks allowed, nothing after the digits.
int32_t CodeNumber(std::string_view text) {
  int32_t n = 0;
  // Text that does not parse becomes 0, a number no table holds, so the finders by number answer
  // nil without a separate error path.
  return TryParseInt32(text, n) ? n : 0;
}

}  // namespace leesindex_detail

using leesindex_detail::Get;
using leesindex_detail::Put;

// Covers the number tables; the field registries are emptied separately by
// FreeReadIndexFieldLists, so starting afresh with a used index takes both calls.
void ClearReadIndexes(TNetwerkLeesIndexen& table) {
  table.SheetIndex.Clear();
  table.KnoopIndex.Clear();
  table.LinkIndex.Clear();
  table.KabelIndex.Clear();
  table.VerbindingIndex.Clear();
  table.SmoorspoelIndex.Clear();
  table.TrafoIndex.Clear();
  table.SpecialTrafoIndex.Clear();
  table.DwTrafoIndex.Clear();
  table.MeetveldIndex.Clear();
  table.LastSchakelaarIndex.Clear();
  table.SmeltveiligheidIndex.Clear();
  table.VermogenSchakelaarIndex.Clear();
  table.VerklikkerIndex.Clear();
  table.GedragIndex.Clear();
  table.GroeiIndex.Clear();
  table.PatroonIndex.Clear();
  table.TekstIndex.Clear();
  table.KaderIndex.Clear();
  table.LegendaIndex.Clear();
}

// Drops the node numbers and their lists; the field objects themselves are left alone.
void FreeReadIndexFieldLists(TNetwerkLeesIndexen& table) {
  table.SchakelaarInVeld.clear();
  table.BeveiligingInVeld.clear();
  table.VerklikkerInVeld.clear();
  table.MeetveldInVeld.clear();
}

TSheet* GetOrCreateSheetInReadIndex(TNetwerkLeesIndexen& table, TNetwerk& network, int32_t nr) {
  // Must come before the creation: Put ignores a number out of range without a sign, so each call
  // would otherwise add another sheet to the network that no lookup could find.
  if (nr < 1 || nr > MaxSheetNumber) return nullptr;
  if (TSheet* sheet = table.SheetIndex.Get(nr)) return sheet;
  TSheet* sheet = CreateSheet(nullptr);
  sheet->Nr = nr;
  // With the word untranslated, number 12 gives "Blad 12"; Utf8Left limits the name to 25.
  sheet->Naam = Utf8Left(Vertaal("Blad") + " " + std::to_string(nr), 25);
  sheet->Kleur = SystemButtonFaceColour;
  network.SheetLijst.push_back(sheet);
  // Makes the next call with this number return the same sheet instead of appending a second one.
  table.SheetIndex.Put(nr, sheet);
  return sheet;
}

// Unlike GetOrCreateSheetInReadIndex, this leaves the network as it is and answers nil for a sheet
// not entered.
TSheet* FindSheetInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) { return Get(t.SheetIndex, nr); }
TKnooppunt* FindNodeInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) { return Get(t.KnoopIndex, nr); }
TLink* FindLinkInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) { return Get(t.LinkIndex, nr); }
TKabel* FindCableInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) { return Get(t.KabelIndex, nr); }
TVerbinding* FindConnectionInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) { return Get(t.VerbindingIndex, nr); }
TSmoorSpoel* FindChokeCoilInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) { return Get(t.SmoorspoelIndex, nr); }
TTrafo* FindTransformerInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) { return Get(t.TrafoIndex, nr); }
TSpecialTrafo* FindSpecialTransformerInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) {
  return Get(t.SpecialTrafoIndex, nr);
}
TDwTrafo* FindThreeWindingTransformerInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) {
  return Get(t.DwTrafoIndex, nr);
}
TMeetveld* FindMeasuringFieldInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) { return Get(t.MeetveldIndex, nr); }
TLastSchakelaar* FindLoadSwitchInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) {
  return Get(t.LastSchakelaarIndex, nr);
}
TSmeltVeiligheid* FindFuseInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) {
  return Get(t.SmeltveiligheidIndex, nr);
}
TVermogenSchakelaar* FindCircuitBreakerInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) {
  return Get(t.VermogenSchakelaarIndex, nr);
}
TVerklikker* FindFaultIndicatorInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) {
  return Get(t.VerklikkerIndex, nr);
}
TTekst* FindTextInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) { return Get(t.TekstIndex, nr); }
TKader* FindFrameInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) { return Get(t.KaderIndex, nr); }
TLegenda* FindLegendInReadIndex(const TNetwerkLeesIndexen& t, int32_t nr) { return Get(t.LegendaIndex, nr); }

TGroei* FindGrowthInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr) {
  // Numbers of zero and below cannot be in the table, which starts at 1, so they are sought by Nr
  // among the built-in growths; one that no built-in carries gives nil.
  if (nr <= 0) {
    for (TGroei* growth : BuiltInLoadGrowths())
      if (growth->Nr == nr) return growth;
    return nullptr;
  }
  return Get(table.GroeiIndex, nr);
}

TPatroon* FindPatternInReadIndex(const TNetwerkLeesIndexen& table, int32_t nr) {
  // Zero is caught here because the table would answer nil for it; negative numbers go on to the
  // table and do get nil.
  if (nr == 0) return DefaultLoadPattern();
  return Get(table.PatroonIndex, nr);
}

// Elements have no table of their own: the node is found first and its list is then searched.
// SubNr alone does not decide, since the kind must match too. The node must be entered and the
// element must be in its ElementLijst before this can succeed.
TElement* FindElementInReadIndex(const TNetwerkLeesIndexen& table, uint8_t elementKind, int32_t nodeNr, int32_t subNr) {
  const TKnooppunt* node = FindNodeInReadIndex(table, nodeNr);
  if (node == nullptr) return nullptr;
  for (TElement* element : node->ElementLijst)
    if (element->SubNr == subNr && GetElementKindCode(element) == elementKind) return element;
  return nullptr;
}

TKardonObject* FindObjectByCodeInReadIndex(const TNetwerkLeesIndexen& table, std::string_view code) {
  using leesindex_detail::CodeNumber;
  // Guards both front() and substr(1) below, neither of which may be used on an empty view.
  if (code.empty()) return nullptr;
  // Every kind letter is one byte; a code that starts otherwise names nothing.
  const char16_t letter = static_cast<unsigned char>(code.front()) < 0x80 ? code.front() : u'\0';
  const std::string_view number = code.substr(1);
  // The letter is used twice: first for the broad object kind, then, for branches and secondary
  // objects, again for the kind that picks the table.
  switch (ObjectKindFromLetter(letter)) {
    case okKnooppunt:
      return FindNodeInReadIndex(table, CodeNumber(number));
    case okTak: {
      const int32_t nr = CodeNumber(number);
      switch (BranchKindFromLetter(letter)) {
        case tkVerbinding:
          return FindConnectionInReadIndex(table, nr);
        case tkKabel:
          return FindCableInReadIndex(table, nr);
        case tkTrafo:
          return FindTransformerInReadIndex(table, nr);
        case tkSmoorSpoel:
          return FindChokeCoilInReadIndex(table, nr);
        case tkSpecialTrafo:
          return FindSpecialTransformerInReadIndex(table, nr);
        case tkLink:
          return FindLinkInReadIndex(table, nr);
        default:
          return nullptr;
      }
    }
    case okDwTrafo:
      return FindThreeWindingTransformerInReadIndex(table, CodeNumber(number));
    case okElement: {
      // An element code carries two numbers: after the letter, "12.3" means node 12 and sub number
      // 3. Without a dot there is no sub number to look for.
      const std::size_t dot = number.find('.');
      if (dot == std::string_view::npos) return nullptr;
      return FindElementInReadIndex(table, ElementKindFromLetter(letter), CodeNumber(number.substr(0, dot)),
                                    CodeNumber(number.substr(dot + 1)));
    }
    case okSecundair: {
      const int32_t nr = CodeNumber(number);
      switch (SecondaryKindFromLetter(letter)) {
        case skMeetveld:
          return FindMeasuringFieldInReadIndex(table, nr);
        case skLastSchakelaar:
          return FindLoadSwitchInReadIndex(table, nr);
        case skSmeltVeiligheid:
          return FindFuseInReadIndex(table, nr);
        case skVermogenSchakelaar:
          return FindCircuitBreakerInReadIndex(table, nr);
        case skVerklikker:
          return FindFaultIndicatorInReadIndex(table, nr);
        default:
          return nullptr;
      }
    }
    case okTekst:
      return FindTextInReadIndex(table, CodeNumber(number));
    case okKader:
      return FindFrameInReadIndex(table, CodeNumber(number));
    case okLegenda:
      return FindLegendInReadIndex(table, CodeNumber(number));
    default:
      return nullptr;
  }
}

// The number is read at the moment of entry, so Nr must be final by then; a later change of Nr
// does not move the entry.
void EnterSheetInReadIndex(TNetwerkLeesIndexen& t, TSheet* sheet) { Put(t.SheetIndex, sheet->Nr, sheet); }
void EnterNodeInReadIndex(TNetwerkLeesIndexen& t, TKnooppunt* node) { Put(t.KnoopIndex, node->Nr, node); }

// The kind code chooses both the table and the static_cast, so it must agree with the object's
// real class; the cast itself checks nothing. A new branch kind needs a case here as well as in
// FindObjectByCodeInReadIndex, or references to it find nil.
void EnterBranchInReadIndex(TNetwerkLeesIndexen& t, TTak* branch) {
  const int32_t nr = branch->Nr;
  switch (GetBranchKindCode(branch)) {
    case tkVerbinding:
      Put(t.VerbindingIndex, nr, static_cast<TVerbinding*>(branch));
      break;
    case tkKabel:
      Put(t.KabelIndex, nr, static_cast<TKabel*>(branch));
      break;
    case tkTrafo:
      Put(t.TrafoIndex, nr, static_cast<TTrafo*>(branch));
      break;
    case tkSmoorSpoel:
      Put(t.SmoorspoelIndex, nr, static_cast<TSmoorSpoel*>(branch));
      break;
    case tkSpecialTrafo:
      Put(t.SpecialTrafoIndex, nr, static_cast<TSpecialTrafo*>(branch));
      break;
    case tkLink:
      Put(t.LinkIndex, nr, static_cast<TLink*>(branch));
      break;
    default:
      break;
  }
}

void EnterThreeWindingTransformerInReadIndex(TNetwerkLeesIndexen& t, TDwTrafo* transformer) {
  Put(t.DwTrafoIndex, transformer->Nr, transformer);
}

// Works as EnterBranchInReadIndex does: the numbers of each kind stand apart, so a fuse 7 and a
// load switch 7 can both be entered without displacing each other.
void EnterSecondaryInReadIndex(TNetwerkLeesIndexen& t, TSecundair* secondary) {
  const int32_t nr = secondary->Nr;
  switch (GetSecondaryKindCode(secondary)) {
    case skMeetveld:
      Put(t.MeetveldIndex, nr, static_cast<TMeetveld*>(secondary));
      break;
    case skLastSchakelaar:
      Put(t.LastSchakelaarIndex, nr, static_cast<TLastSchakelaar*>(secondary));
      break;
    case skSmeltVeiligheid:
      Put(t.SmeltveiligheidIndex, nr, static_cast<TSmeltVeiligheid*>(secondary));
      break;
    case skVermogenSchakelaar:
      Put(t.VermogenSchakelaarIndex, nr, static_cast<TVermogenSchakelaar*>(secondary));
      break;
    case skVerklikker:
      Put(t.VerklikkerIndex, nr, static_cast<TVerklikker*>(secondary));
      break;
    default:
      break;
  }
}

// A growth numbered 0 or below is not stored, so it cannot hide a built-in one from
// FindGrowthInReadIndex.
void EnterGrowthInReadIndex(TNetwerkLeesIndexen& t, TGroei* growth) { Put(t.GroeiIndex, growth->Nr, growth); }
void EnterPatternInReadIndex(TNetwerkLeesIndexen& t, TPatroon* pattern) { Put(t.PatroonIndex, pattern->Nr, pattern); }
void EnterTextInReadIndex(TNetwerkLeesIndexen& t, TTekst* text) { Put(t.TekstIndex, text->Nr, text); }
void EnterFrameInReadIndex(TNetwerkLeesIndexen& t, TKader* frame) { Put(t.KaderIndex, frame->Nr, frame); }
void EnterLegendInReadIndex(TNetwerkLeesIndexen& t, TLegenda* legend) { Put(t.LegendaIndex, legend->Nr, legend); }

// Each sort of switchgear has its own registry, so a field registered here for a switch still
// counts as free of protection and measuring fields.
void RegisterSwitchFieldInReadIndex(TNetwerkLeesIndexen& t, int32_t nodeNr, TKardonObject* field) {
  leesindex_detail::Register(t.SchakelaarInVeld, nodeNr, field);
}
bool IsSwitchFieldInReadIndex(const TNetwerkLeesIndexen& t, int32_t nodeNr, const TKardonObject* field) {
  return leesindex_detail::IsRegistered(t.SchakelaarInVeld, nodeNr, field);
}
void RegisterProtectionFieldInReadIndex(TNetwerkLeesIndexen& t, int32_t nodeNr, TKardonObject* field) {
  leesindex_detail::Register(t.BeveiligingInVeld, nodeNr, field);
}
bool IsProtectionFieldInReadIndex(const TNetwerkLeesIndexen& t, int32_t nodeNr, const TKardonObject* field) {
  return leesindex_detail::IsRegistered(t.BeveiligingInVeld, nodeNr, field);
}
void RegisterMeasuringFieldInReadIndex(TNetwerkLeesIndexen& t, int32_t nodeNr, TKardonObject* field) {
  leesindex_detail::Register(t.MeetveldInVeld, nodeNr, field);
}
bool IsMeasuringFieldInReadIndex(const TNetwerkLeesIndexen& t, int32_t nodeNr, const TKardonObject* field) {
  return leesindex_detail::IsRegistered(t.MeetveldInVeld, nodeNr, field);
}

// Has to wait until the nodes are entered, because a transformer may name a node that is read
// after it. Until then DevInt[1] serves as the holding place for that number.
void ResolveRegulatedNodesInReadIndex(const TNetwerkLeesIndexen& table, TNetwerk& network) {
  for (TTak* branch : network.TakLijst) {
    if (GetBranchKindCode(branch) != tkTrafo) continue;
    auto* transformer = static_cast<TTrafo*>(branch);
    // Zero or less means there is no node number waiting, and RegelKnooppunt keeps its value.
    if (transformer->DevInt[1] <= 0) continue;
    transformer->SpanningsRegeling.RegelKnooppunt = FindNodeInReadIndex(table, transformer->DevInt[1]);
    // Done after the lookup, which still needs the number. With DevInt[1] at 250, node 250 is
    // linked and the field returns to 0, so a second run skips this transformer.
    transformer->DevInt[1] = 0;
  }
}

}  // namespace wexa
