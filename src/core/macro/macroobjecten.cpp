/*
 * Turns the names and kind words of the macro language into objects of the network, and model
 * kinds back into macro kind codes. A lookup starts at FindMacroObject: the kind word becomes a
 * code, the code picks a group, and that group's finder walks the network list, comparing the name
 * with a Match function or an exact comparison. The code mappings go both ways and have to stay
 * each other's inverse, or an object found under one kind would report another. Small helpers
 * convert powers and voltages between stored and macro units. Nothing here changes the network or
 * keeps state between calls.
 */
#include "core/macro/macroobjecten.h"

#include <cmath>

#include "core/macro/macrotaal.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/zoeken.h"

namespace wexa {

double ScaleMacroPower(int32_t unit, bool round, double stored) {
  switch (unit) {
    case MacroUnitMega: return round ? RoundToDecimalPlaces(3, stored) : stored;
    case MacroUnitKilo: return round ? std::nearbyint(stored * 1000.0) : stored * 1000.0;
    case MacroUnitBase: return round ? std::nearbyint(stored * 1e6) : stored * 1e6;
    default: return 0;
  }
}

// The inverse of ScaleMacroPower without its rounding. A value read rounded and written back is
// therefore not restored exactly: 1.2346 is read as 1235 kilo and returns as 1.235.
double PowerFromMacroUnit(int32_t unit, double value) {
  switch (unit) {
    case MacroUnitMega: return value;
    case MacroUnitKilo: return value / 1000.0;
    case MacroUnitBase: return value / 1e6;
    default: return 0;
  }
}

// Worked out: 10 kV gives 10000 V, while 0.4 kV gives 400 / sqrt(3) = 230.9 V. The switch is at
// exactly 1 kV, which still counts as a line voltage.
double TypeVoltageToVolts(double kV) {
  if (kV >= 1) return std::nearbyint(kV * 1000.0);
  return RoundToDecimalPlaces(1, kV * 1000.0 / std::sqrt(3.0));
}

// The bare name is tried first, so a branch whose own name holds a colon can still be found by it.
// Otherwise the part before the first colon has to equal the name and the part after it the end
// nodes. "K1:A-B" fits a branch from A to B but not one from B to A; "K1:A=B" fits both. A missing
// end node counts as an empty name.
bool MatchBranchName(const TTak& branch, std::string_view name) {
  if (name == branch.Naam) return true;
  const std::size_t colon = name.find(':');
  if (colon == std::string_view::npos || name.substr(0, colon) != branch.Naam) return false;
  const std::string_view ends = name.substr(colon + 1);
  const std::size_t dash = ends.find('-');
  const std::size_t equal = ends.find('=');
  // Equal results mean that neither separator is present or that both are; either way it is
  // unclear how to split the ends, so the name is refused.
  if ((dash == std::string_view::npos) == (equal == std::string_view::npos)) return false;
  const std::string_view first = branch.FirstKnoop ? std::string_view(branch.FirstKnoop->Naam) : std::string_view();
  const std::string_view second = branch.SecKnoop ? std::string_view(branch.SecKnoop->Naam) : std::string_view();
  if (dash != std::string_view::npos) return ends.substr(0, dash) == first && ends.substr(dash + 1) == second;
  const std::string_view a = ends.substr(0, equal);
  const std::string_view b = ends.substr(equal + 1);
  return (a == first && b == second) || (a == second && b == first);
}

bool MatchThreeWindingTransformerName(const TDwTrafo& transformer, std::string_view name) {
  if (name == transformer.Naam) return true;
  const std::size_t colon = name.find(':');
  if (colon == std::string_view::npos || name.substr(0, colon) != transformer.Naam) return false;
  const std::string_view ends = name.substr(colon + 1);
  const bool hasDash = ends.find('-') != std::string_view::npos;
  const bool hasEqual = ends.find('=') != std::string_view::npos;
  if (hasDash == hasEqual) return false;
  const char sep = hasDash ? '-' : '=';
  // Two separators of the same sort are needed to cut out three node names; with one, p2 is npos
  // and the name does not match. Everything after the second separator belongs to the third name.
  const std::size_t p1 = ends.find(sep);
  const std::size_t p2 = ends.find(sep, p1 + 1);
  if (p2 == std::string_view::npos) return false;
  const std::string_view a = ends.substr(0, p1);
  const std::string_view b = ends.substr(p1 + 1, p2 - p1 - 1);
  const std::string_view c = ends.substr(p2 + 1);
  const auto nodeName = [](const TKnooppunt* n) { return n ? std::string_view(n->Naam) : std::string_view(); };
  const std::string_view n1 = nodeName(transformer.FirstKnoop);
  const std::string_view n2 = nodeName(transformer.SecKnoop);
  const std::string_view n3 = nodeName(transformer.ThirdKnoop);
  if (sep == '-') return a == n1 && b == n2 && c == n3;
  const std::string_view given[3] = {a, b, c};
  const std::string_view nodes[3] = {n1, n2, n3};
  // The six orders in which three names can be laid on three windings. Trying whole permutations,
  // instead of asking whether each name occurs somewhere, keeps "T:A=A=B" from matching a
  // transformer on A, B and C.
  static constexpr int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  for (const auto& o : orders)
    if (given[0] == nodes[o[0]] && given[1] == nodes[o[1]] && given[2] == nodes[o[2]]) return true;
  return false;
}

bool MatchElementName(const TElement& element, std::string_view name) {
  if (name == element.Naam) return true;
  const std::size_t colon = name.find(':');
  if (colon == std::string_view::npos || name.substr(0, colon) != element.Naam) return false;
  // An element that hangs on no node can be found by its bare name but not by the form with a
  // node.
  return element.Knooppunt != nullptr && name.substr(colon + 1) == element.Knooppunt->Naam;
}

TTak* FindBranchByKindAndName(const TNetwerk& network, uint8_t branchKind, std::string_view name) {
  // Without this test a blank name would match the first branch of the kind that has no name. When
  // several branches fit, the first in list order is returned.
  if (IsBlankText(name)) return nullptr;
  for (TTak* branch : network.TakLijst)
    if (TestBranchPredicateNoSheet(branch, 2) && GetBranchKindCode(branch) == branchKind &&
        MatchBranchName(*branch, name))
      return branch;
  return nullptr;
}

TDwTrafo* FindThreeWindingTransformerByName(const TNetwerk& network, std::string_view name) {
  if (IsBlankText(name)) return nullptr;
  for (TDwTrafo* t : network.DwTrafoLijst)
    if (TestThreeWindingTransformerPredicateNoSheet(t, 2) && MatchThreeWindingTransformerName(*t, name)) return t;
  return nullptr;
}

// Elements are reached through their nodes, so the order is that of the nodes and then of the
// elements on a node. An empty name is not refused here: it finds the first element of the kind
// whose name is empty.
TElement* FindElementByKindAndName(const TNetwerk& network, uint8_t elementKind, std::string_view name) {
  for (const TKnooppunt* node : network.KnoopLijst)
    for (TElement* e : node->ElementLijst)
      if (TestElementPredicateNoSheet(e, 2) && GetElementKindCode(e) == elementKind && MatchElementName(*e, name))
        return e;
  return nullptr;
}

TSecundair* FindSecondaryByKindAndName(const TNetwerk& network, uint8_t secondaryKind, std::string_view name) {
  if (IsBlankText(name)) return nullptr;
  for (TSecundair* s : network.SecundairLijst)
    if (TestSecondaryPredicateNoSheet(s, 2) && GetSecondaryKindCode(s) == secondaryKind && s->Naam == name) return s;
  return nullptr;
}

uint8_t MacroBranchKind(int32_t kindCode) {
  switch (kindCode) {
    case 21: return tkLink;
    case 22: return tkVerbinding;
    case 23: return tkSmoorSpoel;
    case 24: return tkTrafo;
    case 25: return tkSpecialTrafo;
    case 26: return tkKabel;
    default: return 0;
  }
}

uint8_t MacroElementKind(int32_t kindCode) {
  // Two runs of codes with a gap at 43: 31 to 42 become 1 to 12 and 44 to 46 become 13 to 15, so
  // 44 - 31 = 13. Code 43 gives 0.
  if (kindCode >= 31 && kindCode <= 42) return static_cast<uint8_t>(kindCode - 30);
  if (kindCode >= 44 && kindCode <= 46) return static_cast<uint8_t>(kindCode - 31);
  return 0;
}

uint8_t MacroSecondaryKind(int32_t kindCode) {
  switch (kindCode) {
    case 51: return skLastSchakelaar;
    case 52: return skSmeltVeiligheid;
    case 53: return skVermogenSchakelaar;
    case 54: return skVerklikker;
    case 56: return skMeetveld;
    default: return 0;
  }
}

int32_t MacroKindOfObject(const TKardonObject* object) {
  switch (GetObjectKindCode(object)) {
    case okKnooppunt: return 10;
    case okTak: {
      // Indexed by the model's branch kind, so the order of the entries follows the values of
      // those constants. The test on k keeps an unexpected kind from reading past the table.
      static constexpr int32_t codes[7] = {0, 22, 26, 24, 23, 25, 21};
      const uint8_t k = GetBranchKindCode(static_cast<const TTak*>(object));
      return k <= 6 ? codes[k] : 0;
    }
    case okDwTrafo: return 29;
    case okElement: {
      const uint8_t k = GetElementKindCode(static_cast<const TElement*>(object));
      if (k >= 1 && k <= 12) return 30 + k;
      if (k >= 13 && k <= 15) return 31 + k;
      return 0;
    }
    case okSecundair: {
      static constexpr int32_t codes[6] = {0, 56, 51, 52, 53, 54};
      const uint8_t k = GetSecondaryKindCode(static_cast<const TSecundair*>(object));
      return k <= 5 ? codes[k] : 0;
    }
    default: return 0;
  }
}

bool IsObjectOfMacroKind(const TKardonObject* object, int32_t kindCode) {
  const uint8_t ok = GetObjectKindCode(object);
  switch (kindCode) {
    // Relies on the drawn kinds from okKnooppunt to okSecundair being numbered without an unwanted
    // kind in between.
    case 1: return ok >= okKnooppunt && ok <= okSecundair;
    case 20: return ok == okTak;
    case 30: return ok == okElement;
    case 50: return ok == okSecundair;
    // Code 0 is excluded because MacroKindOfObject also returns 0 for objects without a macro
    // kind; otherwise an unknown kind would match those.
    default: return kindCode != 0 && MacroKindOfObject(object) == kindCode;
  }
}

bool FindMacroObject(const TNetwerk& network, std::string_view kind, std::string_view name, TMacroObjectRef& object,
                     int32_t& error) {
  const int32_t code = GetMacroObjectKind(kind);
  if (code == 0) {
    error = macroerr::OnbekendObjectsoort;
    return false;
  }
  // The mapping functions return 0 for a code of another group, so the chain falls through until
  // one group accepts it. Group codes such as 20 or 30 are accepted by none and end as not found.
  // The caller's object is written on success only.
  TMacroObjectRef found;
  if (code == 10) found = MacroRef(FindNodeByName(network, name, 2));
  else if (const uint8_t b = MacroBranchKind(code)) found = MacroRef(FindBranchByKindAndName(network, b, name));
  else if (code == 29) found = MacroRef(FindThreeWindingTransformerByName(network, name));
  else if (const uint8_t e = MacroElementKind(code)) found = MacroRef(FindElementByKindAndName(network, e, name));
  else if (const uint8_t s = MacroSecondaryKind(code)) found = MacroRef(FindSecondaryByKindAndName(network, s, name));
  else if (code == 60) found = MacroRef(FindLoadBehaviourByName(network, name));
  else if (code == 61) found = MacroRef(FindLoadGrowthByName(network, name));
  else if (code == 62) found = MacroRef(FindStoredSelectionByName(network, name));
  else if (code == 63) found = MacroRef(FindSheetByName(network, name));
  else if (code == 64) found = MacroRef(FindVariantByName(network, name));
  else if (code == 65) found = MacroRef(FindScenarioByName(network, name));
  if (found.IsNone()) {
    error = macroerr::ObjectNietGevonden;
    return false;
  }
  object = found;
  return true;
}

// "NO" means that the results are absent; an empty text means that they are present but their kind
// has no keyword.
std::string GetMacroResultKeyword(TBerekeningSet results, TBerekening kind) {
  if (!results.Contains(kind)) return "NO";
  switch (kind) {
    case bLF: case b9LF: return "LF";
    case bIEC: return "IEC";
    case bFA: return "FA";
    case bKST: return "CST";
    case bB: return "REL";
    case bVsf: return "PROT";
    case bVsim: return "SIM";
    case bVSel: return "SEL";
    case bHlf: return "H";
    case bHtf: return "RIP";
    case bSD: return "VD";
    case bBA: return "PA";
    case bSA: return "FAILA";
    case bLS: return "NET";
    case bWexa: return "E";
    case bKRT: return "SHORT";
    case bSV: return "VQ";
    case bMacro: return "M";
    case bKR5: return "F";
    case bKS5: return "PM";
    case bKQ9: return "TA";
    case bGC: return "GC";
    default: return "";
  }
}

}  // namespace wexa
