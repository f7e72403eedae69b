#include "core/model/zoekindex.h"

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

std::size_t TObjectNumberIndex::KeyHash::operator()(const Key& key) const noexcept {
  uint64_t h = (uint64_t(key.objectKind) << 8) | key.subKind;
  h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(key.nr);
  h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(key.subNr);
  return static_cast<std::size_t>(h ^ (h >> 29));
}

TObjectNumberIndex::TObjectNumberIndex(const TNetwerk& network) {
  // emplace keeps the first object of a key, as the linear finders return the first.
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    // Elements are looked up only at the first node of a number.
    if (!objects_.emplace(Key{okKnooppunt, 0, node->Nr, 0}, node).second) continue;
    for (TElement* element : node->ElementLijst)
      if (element != nullptr)
        objects_.emplace(Key{okElement, GetElementKindCode(element), node->Nr, element->SubNr}, element);
  }
  for (TTak* o : network.TakLijst)
    if (o != nullptr) objects_.emplace(Key{okTak, GetBranchKindCode(o), o->Nr, 0}, o);
  for (TDwTrafo* o : network.DwTrafoLijst)
    if (o != nullptr) objects_.emplace(Key{okDwTrafo, 0, o->Nr, 0}, o);
  for (TSecundair* o : network.SecundairLijst)
    if (o != nullptr) objects_.emplace(Key{okSecundair, GetSecondaryKindCode(o), o->Nr, 0}, o);
  for (TTekst* o : network.TekstLijst)
    if (o != nullptr) objects_.emplace(Key{okTekst, 0, o->Nr, 0}, o);
  for (TKader* o : network.KaderLijst)
    if (o != nullptr) objects_.emplace(Key{okKader, 0, o->Nr, 0}, o);
  for (TLegenda* o : network.LegendaLijst)
    if (o != nullptr) objects_.emplace(Key{okLegenda, 0, o->Nr, 0}, o);
}

TKardonObject* TObjectNumberIndex::Find(uint8_t objectKind, uint8_t subKind, int32_t nr, int32_t subNr) const {
  const auto it = objects_.find(Key{objectKind, subKind, nr, subNr});
  return it == objects_.end() ? nullptr : it->second;
}

TKnooppunt* TObjectNumberIndex::FindNode(int32_t nr) const {
  return static_cast<TKnooppunt*>(Find(okKnooppunt, 0, nr, 0));
}

TTak* TObjectNumberIndex::FindBranch(uint8_t branchKind, int32_t nr) const {
  return static_cast<TTak*>(Find(okTak, branchKind, nr, 0));
}

TDwTrafo* TObjectNumberIndex::FindThreeWindingTransformer(int32_t nr) const {
  return static_cast<TDwTrafo*>(Find(okDwTrafo, 0, nr, 0));
}

TElement* TObjectNumberIndex::FindElement(uint8_t elementKind, int32_t nodeNr, int32_t subNr) const {
  return static_cast<TElement*>(Find(okElement, elementKind, nodeNr, subNr));
}

TSecundair* TObjectNumberIndex::FindSecondary(uint8_t secondaryKind, int32_t nr) const {
  return static_cast<TSecundair*>(Find(okSecundair, secondaryKind, nr, 0));
}

TTekst* TObjectNumberIndex::FindText(int32_t nr) const { return static_cast<TTekst*>(Find(okTekst, 0, nr, 0)); }

TKader* TObjectNumberIndex::FindFrame(int32_t nr) const { return static_cast<TKader*>(Find(okKader, 0, nr, 0)); }

TLegenda* TObjectNumberIndex::FindLegend(int32_t nr) const {
  return static_cast<TLegenda*>(Find(okLegenda, 0, nr, 0));
}

}  // namespace wexa
