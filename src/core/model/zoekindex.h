// A number index over the objects of one network, for callers that resolve many numbers
// or reference codes at once (a file reader resolving every carrier and selection
// member). It gives exactly the answers of the linear finders: the first object in list
// order with the number, deleted objects included.
//
// The index holds plain pointers into the network: build it when the lists are complete
// and drop it before any object it knows is freed, added or renumbered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "core/model/kardonobject.h"

namespace wexa {

class TObjectNumberIndex {
 public:
  explicit TObjectNumberIndex(const TNetwerk& network);

  TKnooppunt* FindNode(int32_t nr) const;
  TTak* FindBranch(uint8_t branchKind, int32_t nr) const;
  TDwTrafo* FindThreeWindingTransformer(int32_t nr) const;
  // The element of the kind and sub number at the first node numbered nodeNr.
  TElement* FindElement(uint8_t elementKind, int32_t nodeNr, int32_t subNr) const;
  TSecundair* FindSecondary(uint8_t secondaryKind, int32_t nr) const;
  TTekst* FindText(int32_t nr) const;
  TKader* FindFrame(int32_t nr) const;
  TLegenda* FindLegend(int32_t nr) const;

 private:
  struct Key {
    uint8_t objectKind;
    uint8_t subKind;
    int32_t nr;
    int32_t subNr;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept;
  };
  TKardonObject* Find(uint8_t objectKind, uint8_t subKind, int32_t nr, int32_t subNr) const;

  std::unordered_map<Key, TKardonObject*, KeyHash> objects_;
};

}  // namespace wexa
