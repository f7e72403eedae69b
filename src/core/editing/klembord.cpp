/*
 * Keeps copied parts of a network in a separate network that serves as clipboard. A copy runs in a
 * fixed order: mark the selection with what it needs to stand on, empty the clipboard, copy the
 * network through a filter, find the matching sheet, and classify the result. The marks live in a
 * scratch field of the source objects and are wiped before and after use. The classification reads
 * the clipboard's own network and sheet, so it must come last. A second, simpler clipboard holds
 * copies of the lighting items of a cable.
 */
#include "core/editing/klembord.h"

#include <cstddef>
#include <memory>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/kopieren.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"

namespace wexa {

namespace {

// DetermineProtectionGroups uses the same LLBool slot for its boundary marks, so the two kinds of
// marks must not be in use at the same time.
constexpr std::size_t CopyMark = 1;  // the first LLBool scratch mark

void MarkNode(TKnooppunt* node) {
  if (node != nullptr) node->LLBool[CopyMark] = true;
}

// Marks the carrier of a secondary object and the nodes the carrier needs.
void MarkCarrier(TKardonObject* carrier) {
  if (carrier == nullptr) return;
  carrier->LLBool[CopyMark] = true;
  switch (GetObjectKindCode(carrier)) {
    case okTak: {
      auto* b = static_cast<TTak*>(carrier);
      // The end nodes are marked even when they are not selected, because a branch needs both. In
      // the clipboard, Selected still separates nodes the user chose from nodes that merely came
      // along.
      MarkNode(b->FirstKnoop);
      MarkNode(b->SecKnoop);
      break;
    }
    case okDwTrafo: {
      auto* t = static_cast<TDwTrafo*>(carrier);
      MarkNode(t->FirstKnoop);
      MarkNode(t->SecKnoop);
      MarkNode(t->ThirdKnoop);
      break;
    }
    case okElement:
      MarkNode(static_cast<TElement*>(carrier)->Knooppunt);
      break;
    default:
      break;
  }
}

void ClearCopyMarks(TNetwerk& network) {
  auto clear = [](auto& list) {
    for (auto* o : list) o->LLBool[CopyMark] = false;
  };
  // Elements are reached through their node, as they have no list of their own in the network. A
  // leftover mark would bring an unselected object into the copy.
  for (TKnooppunt* n : network.KnoopLijst) {
    n->LLBool[CopyMark] = false;
    clear(n->ElementLijst);
  }
  clear(network.TakLijst);
  clear(network.DwTrafoLijst);
  clear(network.SecundairLijst);
  clear(network.TekstLijst);
  clear(network.KaderLijst);
  clear(network.LegendaLijst);
}

void MarkSelection(TNetwerk& network, const TSheet& sheet) {
  const TSheet* s = &sheet;
  for (TKnooppunt* n : network.KnoopLijst) {
    // Being selected is not enough: the node must also be drawn on this sheet, since a selection
    // may include objects shown elsewhere.
    if (n->Selected && HasNodePresentationVisibleOnSheet(n, s)) MarkNode(n);
    for (TElement* e : n->ElementLijst) {
      if (!e->Selected || !HasElementPresentationVisibleOnSheet(e, s)) continue;
      // An element pulls its node along, but not the other elements on that node.
      e->LLBool[CopyMark] = true;
      MarkNode(n);
    }
  }
  for (TTak* b : network.TakLijst)
    if (b->Selected && HasBranchPresentationVisibleOnSheet(b, s)) MarkCarrier(b);
  for (TDwTrafo* t : network.DwTrafoLijst)
    if (t->Selected && HasThreeWindingTransformerPresentationVisibleOnSheet(t, s)) MarkCarrier(t);
  for (TSecundair* x : network.SecundairLijst) {
    if (!x->Selected || !TestSecondaryPredicateNoSheet(x, 5)) continue;
    // The carrier and its nodes go along unselected if need be, so that the copied secondary
    // object has something to sit on.
    x->LLBool[CopyMark] = true;
    MarkCarrier(x->KardonObject);
  }
  for (TTekst* t : network.TekstLijst)
    if (t->Selected && HasTextPresentationVisibleOnSheet(t, s)) t->LLBool[CopyMark] = true;
  for (TKader* f : network.KaderLijst)
    if (f->Selected && HasFramePresentationVisibleOnSheet(f, s)) f->LLBool[CopyMark] = true;
  for (TLegenda* l : network.LegendaLijst)
    if (l->Selected && HasLegendPresentationVisibleOnSheet(l, s)) l->LLBool[CopyMark] = true;
}

// Accepts null, so the ends of a branch and the carrier of a secondary object can be passed
// without a test.
bool Chosen(const TKardonObject* o, const TSheet* sheet) {
  return o != nullptr && o->Selected && HasObjectPresentationVisibleOnSheet(o, sheet);
}

// Every selected secondary object drawn on the sheet sits on a selected carrier drawn there.
bool CarriersChosen(const TNetwerk& net, const TSheet* sheet) {
  for (const TSecundair* x : net.SecundairLijst)
    if (Chosen(x, sheet) && !Chosen(x->KardonObject, sheet)) return false;
  return true;
}

// Direction does not matter: a branch from A to B is parallel to one from B to A.
bool SameNodes(const TTak& a, const TTak& b) {
  return (a.FirstKnoop == b.FirstKnoop && a.SecKnoop == b.SecKnoop) ||
         (a.FirstKnoop == b.SecKnoop && a.SecKnoop == b.FirstKnoop);
}

// Compares the nodes in any order, ticking off each match. Without the ticks, A, A, B would
// wrongly equal A, B, B; now the second A finds no free partner and the answer is false.
bool SameThreeNodes(const TDwTrafo& a, const TDwTrafo& b) {
  const TKnooppunt* x[3] = {a.FirstKnoop, a.SecKnoop, a.ThirdKnoop};
  const TKnooppunt* y[3] = {b.FirstKnoop, b.SecKnoop, b.ThirdKnoop};
  bool used[3] = {false, false, false};
  for (const TKnooppunt* n : x) {
    bool found = false;
    for (int i = 0; i < 3 && !found; ++i) {
      if (!used[i] && y[i] == n) used[i] = found = true;
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace

TClipboard::TClipboard() : Netwerk(CreateNetwork()) {
  // Touches the record of linked networks, so that a clipboard held in a static outlives it
  // and can still empty its network when the program ends.
  ReleaseNetworkCopyLinks(*Netwerk);
}

// The clipboard owns its network, which is emptied before it is released.
TClipboard::~TClipboard() {
  ClearNetwork(*Netwerk);
  FreeNetwork(Netwerk);
}

TClipboard& ProgramClipboard() {
  static TClipboard clipboard;
  return clipboard;
}

// Counts what is selected on the clipboard's sheet and then tests from special to general; the
// order of the tests matters, as later ones rely on earlier ones having failed.
TClipBoardInhoud DetermineClipboardContent(const TClipboard& clipboard) {
  const TNetwerk& net = *clipboard.Netwerk;
  const TSheet* sheet = clipboard.Sheet;
  if (sheet == nullptr) return ciGeen;
  int32_t nodes = 0, elements = 0, branches = 0, transformers = 0, secondaries = 0, annotations = 0;
  const TKnooppunt* elementNode = nullptr;
  int32_t elementNodes = 0;
  for (const TKnooppunt* n : net.KnoopLijst) {
    if (Chosen(n, sheet)) ++nodes;
    bool any = false;
    for (const TElement* e : n->ElementLijst)
      if (Chosen(e, sheet)) {
        ++elements;
        any = true;
      }
    // Counts nodes that carry chosen elements, whether or not the node itself is chosen. Exactly
    // one such node is required further on to call the content elements of one node.
    if (any && HasNodePresentationVisibleOnSheet(n, sheet)) {
      ++elementNodes;
      elementNode = n;
    }
  }
  const TTak* firstBranch = nullptr;
  bool parallel = true;
  int32_t openEnded = 0;
  for (const TTak* b : net.TakLijst) {
    if (!Chosen(b, sheet)) continue;
    ++branches;
    if (firstBranch == nullptr) {
      firstBranch = b;
    } else if (!SameNodes(*firstBranch, *b)) {
      parallel = false;
    }
    // True when exactly one end node is chosen. A branch with both ends or neither end chosen is
    // not open-ended.
    if (Chosen(b->FirstKnoop, sheet) != Chosen(b->SecKnoop, sheet)) ++openEnded;
  }
  const TDwTrafo* firstTransformer = nullptr;
  bool parallelTransformers = true;
  for (const TDwTrafo* t : net.DwTrafoLijst) {
    if (!Chosen(t, sheet)) continue;
    ++transformers;
    if (firstTransformer == nullptr) {
      firstTransformer = t;
    } else if (!SameThreeNodes(*firstTransformer, *t)) {
      parallelTransformers = false;
    }
  }
  const TSecundair* single = nullptr;
  for (const TSecundair* x : net.SecundairLijst)
    if (Chosen(x, sheet)) {
      ++secondaries;
      single = x;
    }
  for (const TTekst* t : net.TekstLijst) annotations += Chosen(t, sheet) ? 1 : 0;
  for (const TKader* f : net.KaderLijst) annotations += Chosen(f, sheet) ? 1 : 0;
  for (const TLegenda* l : net.LegendaLijst) annotations += Chosen(l, sheet) ? 1 : 0;

  // Node A with cable A-B and B unselected gives one branch with one open end: ciEenOpenkantTak.
  // Select B as well and it becomes ciDivers. Past this line no node or annotation is chosen.
  if (nodes > 0 || annotations > 0) return branches == 1 && openEnded == 1 ? ciEenOpenkantTak : ciDivers;
  const bool carriers = CarriersChosen(net, sheet);
  if (elements > 0 && branches == 0 && transformers == 0 && elementNodes == 1 && elementNode != nullptr && carriers) {
    return ciEenKnooppuntElementen;
  }
  // Two cables between the same nodes qualify, also with their own selected switches. A selected
  // switch on an unselected cable makes carriers false and the result ends as ciDivers.
  if (branches > 0 && elements == 0 && transformers == 0 && parallel && carriers) return ciParallelTakken;
  if (transformers > 0 && elements == 0 && branches == 0 && parallelTransformers && carriers) {
    return ciParallelDwTrafos;
  }
  // With a count of one, single is that one object. Its carrier need not be chosen; a kind not
  // listed below falls through to ciDivers.
  if (secondaries == 1 && branches == 0 && transformers == 0 && elements == 0) {
    switch (GetSecondaryKindCode(single)) {
      case skMeetveld: return ciEenMeetveld;
      case skLastSchakelaar: return ciEenLastSchakelaar;
      case skSmeltVeiligheid: return ciEenSmeltveiligheid;
      case skVermogenSchakelaar: return ciEenVermogenSchakelaar;
      case skVerklikker: return ciEenVerklikker;
      default: break;
    }
  }
  return branches + transformers + elements + secondaries > 0 ? ciDivers : ciGeen;
}

void CopySelectionToClipboard(TNetwerk& network, TSheet& sheet, TClipboard& clipboard) {
  ClearCopyMarks(network);
  MarkSelection(network, sheet);
  ClearNetwork(*clipboard.Netwerk);
  // The old sheet belonged to the network just emptied, so the pointer must not remain. Until the
  // new sheet is found the clipboard reads as having no content.
  clipboard.Sheet = nullptr;
  clipboard.Inhoud = ciGeen;
  CopyNetworkFiltered(network, *clipboard.Netwerk, true, 1);
  ClearCopyMarks(network);
  // Every sheet is copied, so the copied sheet stands at the same place.
  for (std::size_t i = 0; i < network.SheetLijst.size(); ++i) {
    // If the source sheet is at index 2, the copy's sheet at index 2 is taken. When the copy has
    // no such index, Sheet stays null and the content becomes ciGeen.
    if (network.SheetLijst[i] == &sheet && i < clipboard.Netwerk->SheetLijst.size()) {
      clipboard.Sheet = clipboard.Netwerk->SheetLijst[i];
    }
  }
  clipboard.Inhoud = DetermineClipboardContent(clipboard);
}

void CopySelectionToClipboardNetwork(TNetwerk& network, TSheet& sheet) {
  CopySelectionToClipboard(network, sheet, ProgramClipboard());
}

// ---- Lighting items ----

namespace {

// Owns its items and frees them when emptied or destroyed. Copying is forbidden because two
// holders would free the same items twice.
struct TLightingClipboard {
  std::vector<TKabelOV*> items;
  TLightingClipboard() = default;
  TLightingClipboard(const TLightingClipboard&) = delete;
  TLightingClipboard& operator=(const TLightingClipboard&) = delete;
  ~TLightingClipboard() { Empty(); }
  void Empty() {
    for (TKabelOV* item : items) FreeCableOV(item);
    items.clear();
  }
};

TLightingClipboard& LightingClipboard() {
  static TLightingClipboard clipboard;
  return clipboard;
}

}  // namespace

// Replaces the previous contents instead of adding to them. The items are copied, so later changes
// to the cable do not affect the clipboard.
void CopyLightingItems(const TKabel& cable) {
  TLightingClipboard& c = LightingClipboard();
  c.Empty();
  CopyCableOVList(cable.OVs, c.items);
}

// Copies once more, so the same items can be pasted repeatedly and no two cables share one. They
// are added behind the existing items: pasting three items onto the cable they came from leaves it
// with six.
void PasteLightingItems(TKabel& cable) {
  std::vector<TKabelOV*> copies;
  CopyCableOVList(LightingClipboard().items, copies);
  cable.OVs.insert(cable.OVs.end(), copies.begin(), copies.end());
}

// Refers to the live list, whose items are freed at the next CopyLightingItems; do not keep the
// pointers beyond that.
const std::vector<TKabelOV*>& CopiedLightingItems() { return LightingClipboard().items; }

}  // namespace wexa
