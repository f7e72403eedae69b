#include "core/model/zoeken.h"

#include <string>
#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"

namespace wexa {

namespace zoeken_detail {

// Names of the model hold at most 25 characters.
constexpr int32_t MaxNameChars = 25;

template <class T, class Match>
T* FirstIn(const std::vector<T*>& list, Match match) {
  for (T* item : list)
    if (item != nullptr && match(*item)) return item;
  return nullptr;
}

template <class T>
T* FirstWithNr(const std::vector<T*>& list, int32_t nr) {
  return FirstIn(list, [nr](const T& item) { return item.Nr == nr; });
}

// The first item of the list, not Deleted, whose Naam is the (already cut) name; nothing
// for a blank name.
template <class T>
T* FirstWithName(const std::vector<T*>& list, const std::string& name) {
  if (IsBlankText(name)) return nullptr;
  return FirstIn(list, [&name](const T& item) { return !item.Deleted && item.Naam == name; });
}

template <class T>
T* FirstNamedNotDeleted(const std::vector<T*>& list, const std::string& name) {
  return FirstIn(list, [&name](const T& item) { return !item.Deleted && item.Naam == name; });
}

std::string CutName(std::string_view name) { return TakeLeftChars(name, MaxNameChars); }

}  // namespace zoeken_detail

// ---- By number ----

TKnooppunt* FindNodeByNumber(const TNetwerk& network, int32_t nr) {
  return zoeken_detail::FirstWithNr(network.KnoopLijst, nr);
}

TTak* FindBranchByKindAndNumber(const TNetwerk& network, uint8_t branchKind, int32_t nr) {
  return zoeken_detail::FirstIn(network.TakLijst, [branchKind, nr](const TTak& branch) {
    return branch.Nr == nr && GetBranchKindCode(&branch) == branchKind;
  });
}

TDwTrafo* FindThreeWindingTransformerByNumber(const TNetwerk& network, int32_t nr) {
  return zoeken_detail::FirstWithNr(network.DwTrafoLijst, nr);
}

TElement* FindElementAtNode(const TKnooppunt* node, uint8_t elementKind, int32_t subNr) {
  if (node == nullptr) return nullptr;
  return zoeken_detail::FirstIn(node->ElementLijst, [elementKind, subNr](const TElement& element) {
    return element.SubNr == subNr && GetElementKindCode(&element) == elementKind;
  });
}

TElement* FindElementByNodeNumber(const TNetwerk& network, uint8_t elementKind, int32_t nodeNr, int32_t subNr) {
  return FindElementAtNode(FindNodeByNumber(network, nodeNr), elementKind, subNr);
}

TSecundair* FindSecondaryByKindAndNumber(const TNetwerk& network, uint8_t secondaryKind, int32_t nr) {
  return zoeken_detail::FirstIn(network.SecundairLijst, [secondaryKind, nr](const TSecundair& secondary) {
    return secondary.Nr == nr && GetSecondaryKindCode(&secondary) == secondaryKind;
  });
}

TTekst* FindTextByNumber(const TNetwerk& network, int32_t nr) {
  return zoeken_detail::FirstWithNr(network.TekstLijst, nr);
}

TKader* FindFrameByNumber(const TNetwerk& network, int32_t nr) {
  return zoeken_detail::FirstWithNr(network.KaderLijst, nr);
}

TLegenda* FindLegendByNumber(const TNetwerk& network, int32_t nr) {
  return zoeken_detail::FirstWithNr(network.LegendaLijst, nr);
}

TSheet* FindSheetByNumber(const TNetwerk& network, int32_t nr) {
  return zoeken_detail::FirstWithNr(network.SheetLijst, nr);
}

TRailSysteem* FindRailSystemByNumber(const TNetwerk& network, int32_t nr) {
  return zoeken_detail::FirstWithNr(network.RailsysteemLijst, nr);
}

TGedrag* FindLoadBehaviourByNumber(const TNetwerk& network, int32_t nr) {
  if (nr <= 0 && nr >= -6) return zoeken_detail::FirstWithNr(BuiltInLoadBehaviours(), nr);
  return zoeken_detail::FirstWithNr(network.GedragLijst, nr);
}

TGroei* FindLoadGrowthByNumber(const TNetwerk& network, int32_t nr) {
  if ((nr <= 0 && nr >= -5) || nr == -15) return zoeken_detail::FirstWithNr(BuiltInLoadGrowths(), nr);
  return zoeken_detail::FirstWithNr(network.GroeiLijst, nr);
}

TPatroon* FindLoadPatternByNumber(const TNetwerk& network, int32_t nr) {
  if (nr == 0) return DefaultLoadPattern();
  return zoeken_detail::FirstWithNr(network.PatroonLijst, nr);
}

// ---- By name ----

TKnooppunt* FindNodeByName(const TNetwerk& network, std::string_view name, int32_t code) {
  const std::string cut = zoeken_detail::CutName(name);
  if (IsBlankText(cut)) return nullptr;
  return zoeken_detail::FirstIn(network.KnoopLijst, [&cut, code](const TKnooppunt& node) {
    return node.Naam == cut && TestNodePredicateNoSheet(&node, code);
  });
}

TSheet* FindSheetByName(const TNetwerk& network, std::string_view name) {
  return zoeken_detail::FirstWithName(network.SheetLijst, zoeken_detail::CutName(name));
}

TGedrag* FindLoadBehaviourByName(const TNetwerk& network, std::string_view name) {
  const std::string cut = zoeken_detail::CutName(name);
  if (TGedrag* builtIn = zoeken_detail::FirstNamedNotDeleted(BuiltInLoadBehaviours(), cut)) return builtIn;
  return zoeken_detail::FirstWithName(network.GedragLijst, cut);
}

TGroei* FindLoadGrowthByName(const TNetwerk& network, std::string_view name) {
  const std::string cut = zoeken_detail::CutName(name);
  if (TGroei* builtIn = zoeken_detail::FirstNamedNotDeleted(BuiltInLoadGrowths(), cut)) return builtIn;
  return zoeken_detail::FirstWithName(network.GroeiLijst, cut);
}

TPatroon* FindLoadPatternByName(const TNetwerk& network, std::string_view name) {
  const std::string cut = zoeken_detail::CutName(name);
  TPatroon* builtIn = DefaultLoadPattern();
  if (builtIn != nullptr && !builtIn->Deleted && builtIn->Naam == cut) return builtIn;
  return zoeken_detail::FirstWithName(network.PatroonLijst, cut);
}

TSelectie* FindStoredSelectionByName(const TNetwerk& network, std::string_view name) {
  return zoeken_detail::FirstWithName(network.SelectieLijst, zoeken_detail::CutName(name));
}

TVariant* FindVariantByName(const TNetwerk& network, std::string_view name) {
  return zoeken_detail::FirstWithName(network.VariantLijst, zoeken_detail::CutName(name));
}

TScenario* FindScenarioByName(const TNetwerk& network, std::string_view name) {
  return zoeken_detail::FirstWithName(network.ScenarioLijst, zoeken_detail::CutName(name));
}

// ---- Secondary objects at a side, legend cells ----

TSecundair* FindSecondaryAtObjectSide(const TNetwerk& network, uint8_t secondaryKind, const TKardonObject* carrier,
                                      int32_t side, int32_t code) {
  if (carrier == nullptr) return nullptr;
  return zoeken_detail::FirstIn(network.SecundairLijst, [=](const TSecundair& secondary) {
    return GetSecondaryKindCode(&secondary) == secondaryKind && secondary.KardonObject == carrier &&
           secondary.Zijde == side && TestSecondaryPredicateNoSheet(&secondary, code);
  });
}

TSecundair* FindProtectionAtObjectSide(const TNetwerk& network, const TKardonObject* carrier, int32_t side,
                                       int32_t code) {
  if (carrier == nullptr) return nullptr;
  return zoeken_detail::FirstIn(network.SecundairLijst, [=](const TSecundair& secondary) {
    const uint8_t kind = GetSecondaryKindCode(&secondary);
    return (kind == skSmeltVeiligheid || kind == skVermogenSchakelaar) && secondary.KardonObject == carrier &&
           secondary.Zijde == side && TestSecondaryPredicateNoSheet(&secondary, code);
  });
}

TLegendaCel* FindLegendCell(const TLegenda* legend, int32_t row, int32_t column) {
  if (legend == nullptr) return nullptr;
  return zoeken_detail::FirstIn(legend->Cellen,
                                [row, column](const TLegendaCel& cell) { return cell.Rij == row && cell.Kolom == column; });
}

}  // namespace wexa
