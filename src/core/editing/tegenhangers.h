// Finding, for an object of one network, the object of another network that stands for it:
// its counterpart. Copies of one network edited apart differ in numbers, names, IDs and
// drawing, so each finder weighs several marks (ID, name, number, kind, the counterparts of
// the end nodes, where it is drawn) in a fixed order of rules. Nothing here changes either
// network. Deleted objects are never candidates. Nil when nothing qualifies.
#pragma once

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

// Counterparts found beforehand, for a walk over a whole source network: while the node
// pair is active, node counterparts are looked up there only (absent: none). The network
// comparison fills it around its walk and empties it afterwards.
struct TCounterpartCache {
  bool NodesActive = false;
  std::vector<const TKnooppunt*> SourceNodes;
  std::vector<TKnooppunt*> Nodes;
  bool ElementsActive = false;
  std::vector<const TElement*> SourceElements;
  std::vector<TElement*> Elements;
  bool BranchesActive = false;
  std::vector<const TTak*> SourceBranches;
  std::vector<TTak*> Branches;
  bool ThreeWindingsActive = false;
  std::vector<const TDwTrafo*> SourceThreeWindings;
  std::vector<TDwTrafo*> ThreeWindings;
  void Clear() { *this = TCounterpartCache{}; }
};
TCounterpartCache& CounterpartCache();

}  // namespace wexa
