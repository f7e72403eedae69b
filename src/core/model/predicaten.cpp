/*
 * Answers yes-or-no questions about network objects and their drawn presentations: whether they
 * are deleted, deleted in a variant, active, placed, present or visible on a sheet. Small helpers
 * read the flags shared by presentations, kind-specific rules add what follows from nodes or
 * carriers, and a macro stamps out the remaining functions per kind. Dispatchers then take a base
 * pointer, find the kind and forward to those same rules. Deletion is worked out on request from
 * flags and links and nothing is stored, so a change to a node shows at once in what hangs on it.
 * The last functions walk the whole network, either stopping at the first hit or collecting
 * matches in a list.
 */
#include "core/model/predicaten.h"

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

namespace predicaten_detail {

// ---- The generic tests that read only the base fields of presentations ----

bool OnSheet(const TKardonObjectPresentatie* p, const TSheet* sheet) { return p != nullptr && p->Sheet == sheet; }
// Present and Sheet must hold for one and the same presentation. A null sheet is an ordinary value
// here and matches a presentation whose Sheet is null.
bool PresentOnSheet(const TKardonObjectPresentatie* p, const TSheet* sheet) {
  return p != nullptr && p->Present && p->Sheet == sheet;
}
bool VisibleOnSheet(const TKardonObjectPresentatie* p, const TSheet* sheet) {
  return p != nullptr && p->Visible && p->Sheet == sheet;
}

// Shared loop behind the object-level tests: it stops at the first presentation that passes, and
// skips null entries so that a test may dereference its argument. A null object or an empty list
// gives false.
template <class Test>
bool AnyPresentation(const TKardonObject* object, Test test) {
  if (object == nullptr) return false;
  for (const TKardonObjectPresentatie* p : object->Presentaties)
    if (p != nullptr && test(p)) return true;
  return false;
}

bool HasOnSheet(const TKardonObject* o, const TSheet* sheet) {
  return AnyPresentation(o, [sheet](const TKardonObjectPresentatie* p) { return p->Sheet == sheet; });
}
// Asks for a sheet of whatever identity, so a presentation whose Sheet is null does not count as
// placed, although it can still count as present or visible.
bool Placed(const TKardonObject* o) {
  return AnyPresentation(o, [](const TKardonObjectPresentatie* p) { return p->Sheet != nullptr; });
}
// Both conditions sit in one test on purpose. An object present on sheet A and merely listed on
// sheet B must give false for B, which two separate loops would get wrong.
bool HasPresentOnSheet(const TKardonObject* o, const TSheet* sheet) {
  return AnyPresentation(o, [sheet](const TKardonObjectPresentatie* p) { return p->Present && p->Sheet == sheet; });
}
bool Present(const TKardonObject* o) {
  return AnyPresentation(o, [](const TKardonObjectPresentatie* p) { return p->Present; });
}
bool HasVisibleOnSheet(const TKardonObject* o, const TSheet* sheet) {
  return AnyPresentation(o, [sheet](const TKardonObjectPresentatie* p) { return p->Visible && p->Sheet == sheet; });
}
// Looks at the flag without regard to Sheet, so a visible presentation that has no sheet is
// enough.
bool Visible(const TKardonObject* o) {
  return AnyPresentation(o, [](const TKardonObjectPresentatie* p) { return p->Visible; });
}

// Every presentation deleted by the kind's rule; true for an object without any. An entry
// of another class than the kind's is judged by its own flag.
template <class P, class IsDeleted>
bool AllPresentationsDeleted(const TKardonObject* o, IsDeleted isDeleted) {
  // The object is dereferenced without a check, so callers must have ruled out null. One surviving
  // presentation settles the answer: with results deleted, deleted, not deleted the third entry
  // gives false. A list holding nothing but null entries gives true, just like an empty one.
  for (const TKardonObjectPresentatie* p : o->Presentaties) {
    if (p == nullptr) continue;
    const auto* typed = dynamic_cast<const P*>(p);
    // The parentheses make the negation cover the whole choice between the two rules; without them
    // it would apply to the class test alone.
    if (!(typed != nullptr ? isDeleted(typed) : p->Deleted)) return false;
  }
  return true;
}

// A presentation must hang on the presentations of its nodes; one whose link is missing
// cannot be drawn and counts as deleted, as the file readers mark it.
bool NodePresentationLinkDeleted(const TKnooppuntPresentatie* p) { return p == nullptr || p->Deleted; }

// A secondary object is carried by a node, branch, three-winding transformer or element.
// Should a secondary object ever name another secondary object as its carrier, that
// carrier is judged without following its own carrier, so that no chain of carriers can
// run in circles.
bool SecondaryPresentationDeleted(const TSecundairPresentatie* p, bool followCarrier);
// Declared ahead because the carrier functions and the secondary functions call each other. The
// followCarrier argument is what bounds that mutual recursion, so new calls between them must pass
// it on or lower it to false.
bool SecondaryDeleted(const TSecundair* s, bool followCarrier);
bool SecondaryVariantDeleted(const TSecundair* s, bool followCarrier);

// With followCarrier a secondary carrier is judged by the full presentation rule, but with the
// argument lowered to false; without it just its own flag is read. Take A carried by B carried by
// C, all secondary: A is judged with true, B with false, and C by its flag alone, where the walk
// ends. Carriers of other classes get their usual rule at either setting.
bool CarrierPresentationDeleted(const TKardonObjectPresentatie* carrier, bool followCarrier) {
  if (const auto* sp = dynamic_cast<const TSecundairPresentatie*>(carrier))
    return followCarrier ? SecondaryPresentationDeleted(sp, false) : sp->Deleted;
  return IsPresentationDeleted(carrier);
}

// Even with followCarrier false the direct carrier is still consulted; the argument limits how a
// secondary carrier is treated, not whether the link is read.
bool SecondaryPresentationDeleted(const TSecundairPresentatie* p, bool followCarrier) {
  if (p == nullptr) return false;
  if (p->Deleted) return true;
  // A missing carrier link does not delete the presentation. This differs from the node links of
  // branches, transformers and elements, where a null link counts as deleted.
  return p->KardonObjectPresentatie != nullptr && CarrierPresentationDeleted(p->KardonObjectPresentatie, followCarrier);
}

// Secondary carriers are caught before the general dispatcher, because that one would start again
// with followCarrier true, and two secondary objects naming each other would then recurse without
// end.
bool CarrierDeleted(const TKardonObject* carrier) {
  if (GetObjectKindCode(carrier) == okSecundair) return SecondaryDeleted(static_cast<const TSecundair*>(carrier), false);
  return IsObjectDeleted(carrier);
}

// The order of the tests is the rule. ForceDeleted beats everything, a deleted carrier beats
// ForceUndeleted, and ForceUndeleted beats the presentations. For example, a secondary with
// ForceUndeleted set on a deleted branch is deleted, while on a live branch it stays even if its
// presentations are all deleted.
bool SecondaryDeleted(const TSecundair* s, bool followCarrier) {
  if (s == nullptr) return false;
  if (s->ForceDeleted) return true;
  // With followCarrier false the carrier object is not examined, so this is false and
  // ForceUndeleted then wins outright.
  const bool carrierDeleted = followCarrier && CarrierDeleted(s->KardonObject);
  if (s->ForceUndeleted && !carrierDeleted) return false;
  if (carrierDeleted) return true;
  // Reached when neither a force flag nor the carrier object decides. The same followCarrier goes
  // along, so that judging the presentations cannot reopen the full walk over carriers.
  return AllPresentationsDeleted<TSecundairPresentatie>(
      s, [followCarrier](const TSecundairPresentatie* p) { return SecondaryPresentationDeleted(p, followCarrier); });
}

// The force flags play no part here: a variant deletion comes from the object's own flag or from
// its carrier.
bool SecondaryVariantDeleted(const TSecundair* s, bool followCarrier) {
  if (s == nullptr) return false;
  if (s->VariantDeleted) return true;
  if (!followCarrier || s->KardonObject == nullptr) return false;
  // A secondary carrier is asked with false, which leaves just its own VariantDeleted flag to be
  // read. This keeps two secondary objects that carry each other from recursing forever.
  if (GetObjectKindCode(s->KardonObject) == okSecundair)
    return SecondaryVariantDeleted(static_cast<const TSecundair*>(s->KardonObject), false);
  // The carrier's full variant rule applies, so the flag travels more than one step: a node with
  // VariantDeleted set passes it to its element, and from there to a secondary object on that
  // element.
  return IsObjectVariantDeleted(s->KardonObject);
}

// Deleted by the rule of nodes, texts, frames and legends: forced either way, or else
// every presentation deleted by its own flag.
bool OwnRuleDeleted(const TKardonObject* o) {
  // A null object is reported as not deleted. Callers for which a missing object should count as
  // gone have to test for null themselves, as NodeGoneOrDeleted does.
  if (o == nullptr) return false;
  // Tested before ForceUndeleted, so an object with both flags set is deleted.
  if (o->ForceDeleted) return true;
  if (o->ForceUndeleted) return false;
  // One presentation without the Deleted flag keeps the object alive. With no presentations at all
  // the loop finds nothing to object to and the object counts as deleted, unless ForceUndeleted
  // has already returned.
  for (const TKardonObjectPresentatie* p : o->Presentaties)
    if (p != nullptr && !p->Deleted) return false;
  return true;
}

// The rule of branches, three-winding transformers and elements, given whether a node
// they hang on is deleted (or missing).
template <class P, class IsDeleted>
bool AttachedRuleDeleted(const TKardonObject* o, bool nodeDeleted, IsDeleted presentationDeleted) {
  // Callers work out nodeDeleted first and pass it in, which keeps this rule independent of how
  // many nodes the kind has.
  if (o == nullptr) return false;
  if (o->ForceDeleted) return true;
  // ForceUndeleted cannot rescue an object from a deleted node. With it set and nodeDeleted true,
  // this line is passed over and the next one returns true; with nodeDeleted false the object is
  // kept whatever its presentations say.
  if (o->ForceUndeleted && !nodeDeleted) return false;
  return nodeDeleted || AllPresentationsDeleted<P>(o, presentationDeleted);
}

// The null test is needed because IsNodeDeleted gives false for null, and an object that lacks a
// node would otherwise pass as connected.
bool NodeGoneOrDeleted(const TKnooppunt* node) { return node == nullptr || IsNodeDeleted(node); }

// A missing node is not a variant deletion. A branch without its second node is therefore deleted
// by IsBranchDeleted, yet not variant-deleted on that account.
bool NodeVariantFlag(const TKnooppunt* node) { return node != nullptr && node->VariantDeleted; }

// Maps a numeric code to one test. The two rules that differ per kind come in as function
// pointers, while the others read base fields and need no knowledge of the class. Null must be
// excluded beforehand, since code 0 accepts whatever it is given.
bool TestCode(const TKardonObject* o, const TSheet* sheet, int32_t code, bool (*deleted)(const TKardonObject*),
              bool (*active)(const TKardonObject*)) {
  switch (code) {
    case 0: return true;
    // Looks at ordinary deletion alone, so an object that is deleted just in the variant passes
    // code 1 but fails code 2.
    case 1: return !deleted(o);
    case 2: return active(o);
    // Codes 3, 6 and 8 are the ones that use the sheet; the others give the same answer for
    // whatever sheet is passed.
    case 3: return HasOnSheet(o, sheet);
    case 4: return Placed(o);
    case 5: return Present(o);
    case 6: return HasPresentOnSheet(o, sheet);
    case 7: return Visible(o);
    case 8: return HasVisibleOnSheet(o, sheet);
    // An unknown code selects nothing, in contrast to code 0, which selects everything.
    default: return false;
  }
}

}  // namespace predicaten_detail

// ---- The kind-specific rules ----

bool IsNodePresentationDeleted(const TKnooppuntPresentatie* presentation) {
  return presentation != nullptr && presentation->Deleted;
}
bool IsNodeDeleted(const TKnooppunt* node) { return predicaten_detail::OwnRuleDeleted(node); }
bool IsNodeVariantDeleted(const TKnooppunt* node) { return node != nullptr && node->VariantDeleted; }

// Checks the node presentations' own Deleted flags, not the node objects. A branch drawn twice can
// thus lose one drawing, because a node presentation on that side is deleted, and still survive
// through the other.
bool IsBranchPresentationDeleted(const TTakPresentatie* presentation) {
  using namespace predicaten_detail;
  if (presentation == nullptr) return false;
  return presentation->Deleted || NodePresentationLinkDeleted(presentation->FirstKnooppuntPresentatie) ||
         NodePresentationLinkDeleted(presentation->SecKnooppuntPresentatie);
}
bool IsBranchDeleted(const TTak* branch) {
  using namespace predicaten_detail;
  if (branch == nullptr) return false;
  // One lost end is enough: a branch between a live node and a deleted or missing one is deleted.
  const bool nodeDeleted = NodeGoneOrDeleted(branch->FirstKnoop) || NodeGoneOrDeleted(branch->SecKnoop);
  return AttachedRuleDeleted<TTakPresentatie>(branch, nodeDeleted, IsBranchPresentationDeleted);
}
// Reads the nodes' flags straight, without regard to whether the nodes are deleted in the ordinary
// sense; that question belongs to IsBranchDeleted.
bool IsBranchVariantDeleted(const TTak* branch) {
  using namespace predicaten_detail;
  return branch != nullptr &&
         (branch->VariantDeleted || NodeVariantFlag(branch->FirstKnoop) || NodeVariantFlag(branch->SecKnoop));
}

bool IsThreeWindingTransformerPresentationDeleted(const TDwTrafoPresentatie* presentation) {
  using namespace predicaten_detail;
  if (presentation == nullptr) return false;
  // All three node presentations must exist and be undeleted, so a transformer drawn with two
  // connections counts as deleted in that drawing.
  return presentation->Deleted || NodePresentationLinkDeleted(presentation->FirstKnooppuntPresentatie) ||
         NodePresentationLinkDeleted(presentation->SecKnooppuntPresentatie) ||
         NodePresentationLinkDeleted(presentation->ThirdKnooppuntPresentatie);
}
bool IsThreeWindingTransformerDeleted(const TDwTrafo* transformer) {
  using namespace predicaten_detail;
  if (transformer == nullptr) return false;
  // There is no reduced form with two windings: losing one of the three nodes deletes the whole
  // transformer, even when ForceUndeleted is set.
  const bool nodeDeleted = NodeGoneOrDeleted(transformer->FirstKnoop) || NodeGoneOrDeleted(transformer->SecKnoop) ||
                           NodeGoneOrDeleted(transformer->ThirdKnoop);
  return AttachedRuleDeleted<TDwTrafoPresentatie>(transformer, nodeDeleted,
                                                  IsThreeWindingTransformerPresentationDeleted);
}
bool IsThreeWindingTransformerVariantDeleted(const TDwTrafo* transformer) {
  using namespace predicaten_detail;
  return transformer != nullptr &&
         (transformer->VariantDeleted || NodeVariantFlag(transformer->FirstKnoop) ||
          NodeVariantFlag(transformer->SecKnoop) || NodeVariantFlag(transformer->ThirdKnoop));
}

bool IsElementPresentationDeleted(const TElementPresentatie* presentation) {
  using namespace predicaten_detail;
  if (presentation == nullptr) return false;
  return presentation->Deleted || NodePresentationLinkDeleted(presentation->KnooppuntPresentatie);
}
// An element has a single node, so deleting that node removes its elements as well without a flag
// being set on them.
bool IsElementDeleted(const TElement* element) {
  using namespace predicaten_detail;
  if (element == nullptr) return false;
  return AttachedRuleDeleted<TElementPresentatie>(element, NodeGoneOrDeleted(element->Knooppunt),
                                                  IsElementPresentationDeleted);
}
bool IsElementVariantDeleted(const TElement* element) {
  return element != nullptr && (element->VariantDeleted || predicaten_detail::NodeVariantFlag(element->Knooppunt));
}

// Public entry for secondary presentations. It starts with followCarrier true; the internal
// functions lower it once a secondary carrier is met.
bool IsSecondaryPresentationDeleted(const TSecundairPresentatie* presentation) {
  return predicaten_detail::SecondaryPresentationDeleted(presentation, true);
}
bool IsSecondaryDeleted(const TSecundair* secondary) { return predicaten_detail::SecondaryDeleted(secondary, true); }
bool IsSecondaryVariantDeleted(const TSecundair* secondary) {
  return predicaten_detail::SecondaryVariantDeleted(secondary, true);
}

bool IsTextPresentationDeleted(const TTekstPresentatie* presentation) {
  return presentation != nullptr && presentation->Deleted;
}
// Texts hang on no node or carrier, so their own flags and presentations decide. Frames and
// legends work the same way.
bool IsTextDeleted(const TTekst* text) { return predicaten_detail::OwnRuleDeleted(text); }
bool IsTextVariantDeleted(const TTekst* text) { return text != nullptr && text->VariantDeleted; }

bool IsFramePresentationDeleted(const TKaderPresentatie* presentation) {
  return presentation != nullptr && presentation->Deleted;
}
bool IsFrameDeleted(const TKader* frame) { return predicaten_detail::OwnRuleDeleted(frame); }
bool IsFrameVariantDeleted(const TKader* frame) { return frame != nullptr && frame->VariantDeleted; }

bool IsLegendPresentationDeleted(const TLegendaPresentatie* presentation) {
  return presentation != nullptr && presentation->Deleted;
}
bool IsLegendDeleted(const TLegenda* legend) { return predicaten_detail::OwnRuleDeleted(legend); }
bool IsLegendVariantDeleted(const TLegenda* legend) { return legend != nullptr && legend->VariantDeleted; }

// ---- The families that are the same for every kind ----

#define WEXA_PREDICATEN_KIND(Kind, O, P)                                                                          \
  bool Is##Kind##Active(const O* object) {                                                                       \
    return object != nullptr && !Is##Kind##Deleted(object) && !Is##Kind##VariantDeleted(object);                 \
  }                                                                                                               \
  bool Is##Kind##PresentationOnSheet(const P* presentation, const TSheet* sheet) {                               \
    return predicaten_detail::OnSheet(presentation, sheet);                                                      \
  }                                                                                                               \
  bool Has##Kind##PresentationOnSheet(const O* object, const TSheet* sheet) {                                    \
    return predicaten_detail::HasOnSheet(object, sheet);                                                         \
  }                                                                                                               \
  bool Is##Kind##Placed(const O* object) { return predicaten_detail::Placed(object); }                           \
  bool Is##Kind##PresentationPresentOnSheet(const P* presentation, const TSheet* sheet) {                        \
    return predicaten_detail::PresentOnSheet(presentation, sheet);                                               \
  }                                                                                                               \
  bool Has##Kind##PresentationPresentOnSheet(const O* object, const TSheet* sheet) {                             \
    return predicaten_detail::HasPresentOnSheet(object, sheet);                                                  \
  }                                                                                                               \
  bool Is##Kind##Present(const O* object) { return predicaten_detail::Present(object); }                         \
  bool Is##Kind##PresentationVisibleOnSheet(const P* presentation, const TSheet* sheet) {                        \
    return predicaten_detail::VisibleOnSheet(presentation, sheet);                                               \
  }                                                                                                               \
  bool Has##Kind##PresentationVisibleOnSheet(const O* object, const TSheet* sheet) {                             \
    return predicaten_detail::HasVisibleOnSheet(object, sheet);                                                  \
  }                                                                                                               \
  bool Is##Kind##Visible(const O* object) { return predicaten_detail::Visible(object); }                         \
  bool Test##Kind##Predicate(const O* object, const TSheet* sheet, int32_t code) {                               \
    if (object == nullptr) return false;                                                                          \
    return predicaten_detail::TestCode(                                                                           \
        object, sheet, code, [](const TKardonObject* o) { return Is##Kind##Deleted(static_cast<const O*>(o)); }, \
        [](const TKardonObject* o) { return Is##Kind##Active(static_cast<const O*>(o)); });                      \
  }                                                                                                               \
  bool Test##Kind##PredicateNoSheet(const O* object, int32_t code) {                                             \
    return Test##Kind##Predicate(object, nullptr, code);                                                         \
  }

// Each expansion defines twelve functions and relies on the deletion and variant rules of that
// kind being declared already. The generated Test function rejects null first, because codes 0 and
// 1 would otherwise accept it. Its lambdas capture nothing, as they must convert to plain function
// pointers, and their cast back from the base is valid because the object entered as that class.
// The NoSheet form passes a null sheet, so codes 3, 6 and 8 then match presentations whose Sheet
// is null.
WEXA_PREDICATEN_KIND(Node, TKnooppunt, TKnooppuntPresentatie)
WEXA_PREDICATEN_KIND(Branch, TTak, TTakPresentatie)
WEXA_PREDICATEN_KIND(ThreeWindingTransformer, TDwTrafo, TDwTrafoPresentatie)
WEXA_PREDICATEN_KIND(Element, TElement, TElementPresentatie)
WEXA_PREDICATEN_KIND(Secondary, TSecundair, TSecundairPresentatie)
WEXA_PREDICATEN_KIND(Text, TTekst, TTekstPresentatie)
WEXA_PREDICATEN_KIND(Frame, TKader, TKaderPresentatie)
WEXA_PREDICATEN_KIND(Legend, TLegenda, TLegendaPresentatie)

#undef WEXA_PREDICATEN_KIND

// ---- Dispatchers ----

namespace predicaten_detail {

// Calls f with the object cast to its class by its kind code; otherwise gives false.
template <class F>
bool ByObjectKind(const TKardonObject* o, F f) {
  // The static casts rely on the kind code agreeing with the real class. The callable must accept
  // each of the eight pointer types, either as a generic lambda or by taking the base pointer.
  switch (GetObjectKindCode(o)) {
    case okKnooppunt: return f(static_cast<const TKnooppunt*>(o));
    case okTak: return f(static_cast<const TTak*>(o));
    case okDwTrafo: return f(static_cast<const TDwTrafo*>(o));
    case okElement: return f(static_cast<const TElement*>(o));
    case okSecundair: return f(static_cast<const TSecundair*>(o));
    case okTekst: return f(static_cast<const TTekst*>(o));
    case okKader: return f(static_cast<const TKader*>(o));
    case okLegenda: return f(static_cast<const TLegenda*>(o));
    default: return false;
  }
}

// Calls f with the presentation cast to the first of the eight classes it belongs to;
// otherwise gives false.
template <class F>
bool ByPresentationClass(const TKardonObjectPresentatie* p, F f) {
  // Presentations are told apart by their dynamic type rather than by a kind code. The null test
  // lets callables dereference without checking.
  if (p == nullptr) return false;
  if (const auto* q = dynamic_cast<const TKnooppuntPresentatie*>(p)) return f(q);
  if (const auto* q = dynamic_cast<const TTakPresentatie*>(p)) return f(q);
  if (const auto* q = dynamic_cast<const TDwTrafoPresentatie*>(p)) return f(q);
  if (const auto* q = dynamic_cast<const TElementPresentatie*>(p)) return f(q);
  if (const auto* q = dynamic_cast<const TSecundairPresentatie*>(p)) return f(q);
  if (const auto* q = dynamic_cast<const TTekstPresentatie*>(p)) return f(q);
  if (const auto* q = dynamic_cast<const TKaderPresentatie*>(p)) return f(q);
  if (const auto* q = dynamic_cast<const TLegendaPresentatie*>(p)) return f(q);
  return false;
}

// The kind-specific presentation rule, chosen by overload.
bool PresentationDeletedOf(const TKnooppuntPresentatie* p) { return IsNodePresentationDeleted(p); }
bool PresentationDeletedOf(const TTakPresentatie* p) { return IsBranchPresentationDeleted(p); }
bool PresentationDeletedOf(const TDwTrafoPresentatie* p) { return IsThreeWindingTransformerPresentationDeleted(p); }
bool PresentationDeletedOf(const TElementPresentatie* p) { return IsElementPresentationDeleted(p); }
bool PresentationDeletedOf(const TSecundairPresentatie* p) { return IsSecondaryPresentationDeleted(p); }
bool PresentationDeletedOf(const TTekstPresentatie* p) { return IsTextPresentationDeleted(p); }
bool PresentationDeletedOf(const TKaderPresentatie* p) { return IsFramePresentationDeleted(p); }
bool PresentationDeletedOf(const TLegendaPresentatie* p) { return IsLegendPresentationDeleted(p); }

// One overloaded name per question lets a generic lambda reach the right rule from the pointer
// type alone. A new kind needs an overload in each of the three sets as well as a case in the
// dispatchers.
bool DeletedOf(const TKnooppunt* o) { return IsNodeDeleted(o); }
bool DeletedOf(const TTak* o) { return IsBranchDeleted(o); }
bool DeletedOf(const TDwTrafo* o) { return IsThreeWindingTransformerDeleted(o); }
bool DeletedOf(const TElement* o) { return IsElementDeleted(o); }
bool DeletedOf(const TSecundair* o) { return IsSecondaryDeleted(o); }
bool DeletedOf(const TTekst* o) { return IsTextDeleted(o); }
bool DeletedOf(const TKader* o) { return IsFrameDeleted(o); }
bool DeletedOf(const TLegenda* o) { return IsLegendDeleted(o); }

// Same scheme for variant deletion. Nodes, texts, frames and legends end at their own flag, the
// other kinds also look at what they hang on.
bool VariantDeletedOf(const TKnooppunt* o) { return IsNodeVariantDeleted(o); }
bool VariantDeletedOf(const TTak* o) { return IsBranchVariantDeleted(o); }
bool VariantDeletedOf(const TDwTrafo* o) { return IsThreeWindingTransformerVariantDeleted(o); }
bool VariantDeletedOf(const TElement* o) { return IsElementVariantDeleted(o); }
bool VariantDeletedOf(const TSecundair* o) { return IsSecondaryVariantDeleted(o); }
bool VariantDeletedOf(const TTekst* o) { return IsTextVariantDeleted(o); }
bool VariantDeletedOf(const TKader* o) { return IsFrameVariantDeleted(o); }
bool VariantDeletedOf(const TLegenda* o) { return IsLegendVariantDeleted(o); }

}  // namespace predicaten_detail

// A presentation of an unrecognised class gives false even if its Deleted flag is set, since no
// kind rule applies to it.
bool IsPresentationDeleted(const TKardonObjectPresentatie* presentation) {
  return predicaten_detail::ByPresentationClass(
      presentation, [](const auto* p) { return predicaten_detail::PresentationDeletedOf(p); });
}

// False can mean alive or of an unknown kind, so it must not be read as proof that the object is
// active.
bool IsObjectDeleted(const TKardonObject* object) {
  return predicaten_detail::ByObjectKind(object, [](const auto* o) { return predicaten_detail::DeletedOf(o); });
}

bool IsObjectVariantDeleted(const TKardonObject* object) {
  return predicaten_detail::ByObjectKind(object,
                                         [](const auto* o) { return predicaten_detail::VariantDeletedOf(o); });
}

// Both tests run inside the dispatch on purpose. Written as the negation of IsObjectDeleted and
// IsObjectVariantDeleted, it would report an object of unknown kind as active, because both give
// false there.
bool IsObjectActive(const TKardonObject* object) {
  return predicaten_detail::ByObjectKind(object, [](const auto* o) {
    return !predicaten_detail::DeletedOf(o) && !predicaten_detail::VariantDeletedOf(o);
  });
}

// Skips the class dispatch, so unlike the present and visible tests below it also answers for
// presentations outside the eight known classes.
bool IsPresentationOnSheet(const TKardonObjectPresentatie* presentation, const TSheet* sheet) {
  return predicaten_detail::OnSheet(presentation, sheet);
}

bool HasObjectPresentationOnSheet(const TKardonObject* object, const TSheet* sheet) {
  return predicaten_detail::HasOnSheet(object, sheet);
}

bool IsPresentationPresentOnSheet(const TKardonObjectPresentatie* presentation, const TSheet* sheet) {
  // The dispatcher serves purely as a filter here: the lambda takes the base pointer and does the
  // same for each class, but an unrecognised class gives false.
  return predicaten_detail::ByPresentationClass(
      presentation, [sheet](const TKardonObjectPresentatie* p) { return predicaten_detail::PresentOnSheet(p, sheet); });
}

bool HasObjectPresentationPresentOnSheet(const TKardonObject* object, const TSheet* sheet) {
  // The kind is checked on the object alone. Its presentations are then read through base fields,
  // whatever their class.
  return predicaten_detail::ByObjectKind(
      object, [sheet](const TKardonObject* o) { return predicaten_detail::HasPresentOnSheet(o, sheet); });
}

bool IsPresentationVisibleOnSheet(const TKardonObjectPresentatie* presentation, const TSheet* sheet) {
  return predicaten_detail::ByPresentationClass(
      presentation, [sheet](const TKardonObjectPresentatie* p) { return predicaten_detail::VisibleOnSheet(p, sheet); });
}

bool HasObjectPresentationVisibleOnSheet(const TKardonObject* object, const TSheet* sheet) {
  return predicaten_detail::ByObjectKind(
      object, [sheet](const TKardonObject* o) { return predicaten_detail::HasVisibleOnSheet(o, sheet); });
}

bool IsObjectVisible(const TKardonObject* object) {
  return predicaten_detail::ByObjectKind(object,
                                         [](const TKardonObject* o) { return predicaten_detail::Visible(o); });
}

// An object of unknown kind fails for each code, including 0, which otherwise accepts everything.
bool TestObjectPredicate(const TKardonObject* object, const TSheet* sheet, int32_t code) {
  switch (GetObjectKindCode(object)) {
    case okKnooppunt: return TestNodePredicate(static_cast<const TKnooppunt*>(object), sheet, code);
    case okTak: return TestBranchPredicate(static_cast<const TTak*>(object), sheet, code);
    case okDwTrafo: return TestThreeWindingTransformerPredicate(static_cast<const TDwTrafo*>(object), sheet, code);
    case okElement: return TestElementPredicate(static_cast<const TElement*>(object), sheet, code);
    case okSecundair: return TestSecondaryPredicate(static_cast<const TSecundair*>(object), sheet, code);
    case okTekst: return TestTextPredicate(static_cast<const TTekst*>(object), sheet, code);
    case okKader: return TestFramePredicate(static_cast<const TKader*>(object), sheet, code);
    case okLegenda: return TestLegendPredicate(static_cast<const TLegenda*>(object), sheet, code);
    default: return false;
  }
}

// Meant for codes that ignore the sheet. Codes 3, 6 and 8 still run and compare with a null sheet.
bool TestObjectPredicateNoSheet(const TKardonObject* object, int32_t code) {
  return TestObjectPredicate(object, nullptr, code);
}

// ---- Rail systems, couplings and further tests ----

bool IsRailSystemDeleted(const TRailSysteem* railSystem) {
  if (railSystem == nullptr) return false;
  if (railSystem->Deleted) return true;
  // A single live node keeps the system. Without nodes, or with just null entries, nothing keeps
  // it and it counts as deleted. Variant deletion of the nodes is not considered.
  for (const TKnooppunt* node : railSystem->Knooppunten)
    if (node != nullptr && !IsNodeDeleted(node)) return false;
  return true;
}

bool IsMutualCouplingDeleted(const TMutueel* coupling) {
  if (coupling == nullptr) return false;
  if (coupling->Deleted) return true;
  const TTak* first = coupling->Verbinding1;
  const TTak* second = coupling->Verbinding2;
  // A coupling needs both branches. As IsBranchDeleted looks at the end nodes too, deleting one
  // node of either branch also deletes the coupling. The null tests are needed because
  // IsBranchDeleted gives false for null.
  return first == nullptr || second == nullptr || IsBranchDeleted(first) || IsBranchDeleted(second);
}

// Returns the first match in list order, as the pointer held by the object and not a copy. The
// test used copes with null entries and rejects presentations of unknown classes.
TKardonObjectPresentatie* FindPresentationPresentOnSheet(const TKardonObject* object, const TSheet* sheet) {
  if (object == nullptr) return nullptr;
  for (TKardonObjectPresentatie* p : object->Presentaties)
    if (IsPresentationPresentOnSheet(p, sheet)) return p;
  return nullptr;
}

TSheet* GetFirstVisibleSheet(const TKardonObject* object) {
  if (object == nullptr) return nullptr;
  // The search ends at the first visible presentation even if its Sheet is null. A null result
  // therefore means either that nothing is visible or that the first visible presentation has no
  // sheet.
  for (const TKardonObjectPresentatie* p : object->Presentaties)
    if (p != nullptr && p->Visible) return p->Sheet;
  return nullptr;
}

namespace predicaten_detail {

// Whether any object of the network passes test, in the order nodes (each followed by
// its elements), branches, three-winding transformers, secondary objects, texts, frames,
// legends; stops at the first hit.
template <class Test>
bool AnyNetworkObject(const TNetwerk& network, Test test) {
  // Elements are reached through their node and have no list of their own here, so one that is
  // missing from its node's ElementLijst is not seen. A node that fails the test does not hold
  // back its elements.
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    if (test(node)) return true;
    for (const TElement* element : node->ElementLijst)
      if (element != nullptr && test(element)) return true;
  }
  for (const TTak* o : network.TakLijst)
    if (o != nullptr && test(o)) return true;
  for (const TDwTrafo* o : network.DwTrafoLijst)
    if (o != nullptr && test(o)) return true;
  for (const TSecundair* o : network.SecundairLijst)
    if (o != nullptr && test(o)) return true;
  for (const TTekst* o : network.TekstLijst)
    if (o != nullptr && test(o)) return true;
  for (const TKader* o : network.KaderLijst)
    if (o != nullptr && test(o)) return true;
  for (const TLegenda* o : network.LegendaLijst)
    if (o != nullptr && test(o)) return true;
  return false;
}

}  // namespace predicaten_detail

// Calls the base-field helper directly: the lists are typed per kind, so the kind check of the
// public object test is not needed.
bool AnyObjectPresentOnSheet(const TNetwerk& network, const TSheet* sheet) {
  return predicaten_detail::AnyNetworkObject(
      network, [sheet](const TKardonObject* o) { return predicaten_detail::HasPresentOnSheet(o, sheet); });
}

bool AnyObjectVisibleOnSheet(const TNetwerk& network, const TSheet* sheet) {
  return predicaten_detail::AnyNetworkObject(
      network, [sheet](const TKardonObject* o) { return predicaten_detail::HasVisibleOnSheet(o, sheet); });
}

// Mode 0 looks at the given sheet and mode 1 at whatever sheet, ignoring the argument. Other modes
// give false.
bool TestObjectVisibility(const TKardonObject* object, const TSheet* sheet, int32_t selectionMode) {
  switch (selectionMode) {
    case 0: return HasObjectPresentationVisibleOnSheet(object, sheet);
    case 1: return IsObjectVisible(object);
    default: return false;
  }
}

bool TestPresentationVisibility(const TKardonObjectPresentatie* presentation, const TSheet* sheet,
                                int32_t selectionMode) {
  switch (selectionMode) {
    case 0: return IsPresentationVisibleOnSheet(presentation, sheet);
    // Passing the presentation's own sheet makes the sheet comparison hold by itself, leaving the
    // Visible flag and the class check to decide. The null test must come first because Sheet is
    // read before the call.
    case 1: return presentation != nullptr && IsPresentationVisibleOnSheet(presentation, presentation->Sheet);
    default: return false;
  }
}

// Matches are appended and the list is not cleared, so a caller may gather several runs in it or
// must empty it first. The order is nodes with their elements, then branches, three-winding
// transformers, secondary objects, texts, frames and legends. Kind sets of 0 leave out that
// family.
void CollectObjectsByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code, bool onlySelected,
                               bool nodes, uint16_t elementKinds, uint8_t branchKinds, bool threeWindingTransformers,
                               uint8_t secondaryKinds, bool texts, bool frames, bool legends,
                               std::vector<TKardonObject*>& list) {
  // Dereferences the object as soon as onlySelected is set, so the conditions below test for null
  // before calling it.
  const auto selectedOk = [onlySelected](const TKardonObject* o) { return !onlySelected || o->Selected; };
  // Nodes have to be walked even when just elements are wanted, since those hang in the nodes'
  // lists.
  if (nodes || elementKinds != 0) {
    for (TKnooppunt* node : network.KnoopLijst) {
      if (node == nullptr) continue;
      // Failure here does not skip the elements: an unselected node can still yield a selected
      // element, which is judged by its own flag and predicate.
      if (nodes && selectedOk(node) && TestNodePredicate(node, sheet, code)) list.push_back(node);
      if (elementKinds == 0) continue;
      for (TElement* element : node->ElementLijst)
        if (element != nullptr && IsElementKindInSet(elementKinds, GetElementKindCode(element)) &&
            selectedOk(element) && TestElementPredicate(element, sheet, code))
          list.push_back(element);
    }
  }
  // The kind set narrows the family before the selection and the predicate are tested. The
  // predicate comes last, as it may have to examine both end nodes and the presentations.
  if (branchKinds != 0)
    for (TTak* branch : network.TakLijst)
      if (branch != nullptr && IsBranchKindInSet(branchKinds, GetBranchKindCode(branch)) && selectedOk(branch) &&
          TestBranchPredicate(branch, sheet, code))
        list.push_back(branch);
  if (threeWindingTransformers)
    for (TDwTrafo* transformer : network.DwTrafoLijst)
      if (transformer != nullptr && selectedOk(transformer) &&
          TestThreeWindingTransformerPredicate(transformer, sheet, code))
        list.push_back(transformer);
  // For a secondary object the predicate may also follow its carrier, so codes 1 and 2 can reject
  // it although its own flags are clear.
  if (secondaryKinds != 0)
    for (TSecundair* secondary : network.SecundairLijst)
      if (secondary != nullptr && IsSecondaryKindInSet(secondaryKinds, GetSecondaryKindCode(secondary)) &&
          selectedOk(secondary) && TestSecondaryPredicate(secondary, sheet, code))
        list.push_back(secondary);
  if (texts)
    for (TTekst* text : network.TekstLijst)
      if (text != nullptr && selectedOk(text) && TestTextPredicate(text, sheet, code)) list.push_back(text);
  if (frames)
    for (TKader* frame : network.KaderLijst)
      if (frame != nullptr && selectedOk(frame) && TestFramePredicate(frame, sheet, code)) list.push_back(frame);
  // Legends, like texts and frames, are switched by a plain bool, as no subdivision into kinds is
  // applied to them here.
  if (legends)
    for (TLegenda* legend : network.LegendaLijst)
      if (legend != nullptr && selectedOk(legend) && TestLegendPredicate(legend, sheet, code))
        list.push_back(legend);
}

}  // namespace wexa
