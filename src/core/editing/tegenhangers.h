// Finding, for an object of one network, the object of another network that stands for it:
// its counterpart. Copies of one network edited apart differ in numbers, names, IDs and
// drawing, so each finder weighs several marks (ID, name, number, kind, the counterparts of
// the end nodes, where it is drawn) in a fixed order of rules. Nothing here changes either
// network. Deleted objects are never candidates. Nil when nothing qualifies.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace wexa {

struct TNetwerk;
struct TKnooppunt;
struct TTak;
struct TDwTrafo;
struct TElement;
struct TSecundair;
struct TTekst;
struct TKader;
struct TLegenda;
struct TRailSysteem;
struct TGedrag;
struct TGroei;
struct TPatroon;
struct TSheet;

TKnooppunt* FindCounterpartNode(const TNetwerk& network, const TKnooppunt& a);
// A branch of a's kind from the counterpart of a's first node to that of its second node.
TTak* FindCounterpartBranch(const TNetwerk& network, const TTak& a);
// The same the other way: from the counterpart of a's second node to that of its first.
TTak* FindCounterpartBranchReversed(const TNetwerk& network, const TTak& a);
TDwTrafo* FindCounterpartThreeWinding(const TNetwerk& network, const TDwTrafo& a);
// An element of node c (nil for a nil node).
TElement* FindCounterpartElement(const TKnooppunt* c, const TElement& a);
TElement* FindCounterpartElementInNetwork(const TNetwerk& network, const TElement& a);
TSecundair* FindCounterpartSecondary(const TNetwerk& network, const TSecundair& a);
TTekst* FindMatchingText(const TNetwerk& network, const TTekst& a);
TKader* FindMatchingFrame(const TNetwerk& network, const TKader& a);
TLegenda* FindMatchingLegend(const TNetwerk& network, const TLegenda& a);
TRailSysteem* FindMatchingRailSystem(const TNetwerk& network, const TRailSysteem& a);
// An equal one, else one of the same name (the built-ins included).
TGedrag* FindMatchingBehaviour(const TNetwerk& network, const TGedrag& a);
TGroei* FindMatchingGrowth(const TNetwerk& network, const TGroei& a);
TPatroon* FindMatchingPattern(const TNetwerk& network, const TPatroon& a);
TSheet* FindMatchingSheet(const TNetwerk& network, const TSheet& a);

// Look-ups into one network for a walk that does not change it (nodes by ID, name and drawn
// place, branches by their end nodes, secondaries by their carriers), each bucket in the
// order of the network's lists, so that the finders give what their scans give.
struct TCounterpartIndex;

// Counterparts found beforehand, for a walk over a whole source network: while the node
// pair is active, node counterparts are looked up there only (absent: none). The network
// comparison fills it around its walk and empties it afterwards. While Index is set, the
// finders search the network it was built for through it.
struct TCounterpartCache {
  bool NodesActive = false;
  std::unordered_map<const TKnooppunt*, TKnooppunt*> Nodes;
  bool ElementsActive = false;
  std::unordered_map<const TElement*, TElement*> Elements;
  bool BranchesActive = false;
  std::unordered_map<const TTak*, TTak*> Branches;
  bool ThreeWindingsActive = false;
  std::unordered_map<const TDwTrafo*, TDwTrafo*> ThreeWindings;
  std::shared_ptr<const TCounterpartIndex> Index;
  void Clear() { *this = TCounterpartCache{}; }
};
TCounterpartCache& CounterpartCache();

// Builds the index of network into the cache; the network must not change until the cache
// is cleared.
void IndexCounterpartTarget(const TNetwerk& network);

}  // namespace wexa
