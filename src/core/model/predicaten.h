// Whether a network object counts as deleted, variant-deleted, active, placed, present or
// visible, per object and per presentation, one predicate chosen by a code, and collecting
// the objects of a network that pass a predicate.
//
// Deletion runs downhill: a deleted node takes its elements, branches and three-winding
// transformers with it, and through them the secondary objects they carry. All functions
// only read; nil gives false everywhere.
#pragma once

#include <cstdint>
#include <vector>

#include "core/model/kardonobject.h"

namespace wexa {

// ---- Kind sets: bit k stands for kind k; bit 0 is never used ----

inline constexpr uint8_t AllBranchKinds = 126;       // kinds 1..6
inline constexpr uint16_t AllElementKinds = 65534;   // kinds 1..15
inline constexpr uint8_t AllSecondaryKinds = 62;     // kinds 1..5

// Whether a kind lies in a set; kind 0 and kinds past the set's width never do.
constexpr bool IsBranchKindInSet(uint8_t set, uint8_t kind) noexcept {
  return kind >= 1 && kind < 8 && ((set >> kind) & 1u) != 0;
}
constexpr bool IsElementKindInSet(uint16_t set, uint8_t kind) noexcept {
  return kind >= 1 && kind < 16 && ((set >> kind) & 1u) != 0;
}
constexpr bool IsSecondaryKindInSet(uint8_t set, uint8_t kind) noexcept {
  return kind >= 1 && kind < 8 && ((set >> kind) & 1u) != 0;
}

// ---- Predicate codes ----
// 0 always, 1 not deleted, 2 active, 3 has a presentation on the sheet, 4 placed on some
// sheet, 5 present, 6 present on the sheet, 7 visible on some sheet, 8 visible on the
// sheet; any other code never. Only 3, 6 and 8 read the sheet; the NoSheet variants pass
// none, so these then ask for a presentation without a sheet.

// ---- Nodes ----
bool IsNodePresentationDeleted(const TKnooppuntPresentatie* presentation);
bool IsNodeDeleted(const TKnooppunt* node);
bool IsNodeVariantDeleted(const TKnooppunt* node);
bool IsNodeActive(const TKnooppunt* node);
bool IsNodePresentationOnSheet(const TKnooppuntPresentatie* presentation, const TSheet* sheet);
bool HasNodePresentationOnSheet(const TKnooppunt* node, const TSheet* sheet);
bool IsNodePlaced(const TKnooppunt* node);
bool IsNodePresentationPresentOnSheet(const TKnooppuntPresentatie* presentation, const TSheet* sheet);
bool HasNodePresentationPresentOnSheet(const TKnooppunt* node, const TSheet* sheet);
bool IsNodePresent(const TKnooppunt* node);
bool IsNodePresentationVisibleOnSheet(const TKnooppuntPresentatie* presentation, const TSheet* sheet);
bool HasNodePresentationVisibleOnSheet(const TKnooppunt* node, const TSheet* sheet);
bool IsNodeVisible(const TKnooppunt* node);
bool TestNodePredicate(const TKnooppunt* node, const TSheet* sheet, int32_t code);
bool TestNodePredicateNoSheet(const TKnooppunt* node, int32_t code);

// ---- Branches ----
bool IsBranchPresentationDeleted(const TTakPresentatie* presentation);
bool IsBranchDeleted(const TTak* branch);
bool IsBranchVariantDeleted(const TTak* branch);
bool IsBranchActive(const TTak* branch);
bool IsBranchPresentationOnSheet(const TTakPresentatie* presentation, const TSheet* sheet);
bool HasBranchPresentationOnSheet(const TTak* branch, const TSheet* sheet);
bool IsBranchPlaced(const TTak* branch);
bool IsBranchPresentationPresentOnSheet(const TTakPresentatie* presentation, const TSheet* sheet);
bool HasBranchPresentationPresentOnSheet(const TTak* branch, const TSheet* sheet);
bool IsBranchPresent(const TTak* branch);
bool IsBranchPresentationVisibleOnSheet(const TTakPresentatie* presentation, const TSheet* sheet);
bool HasBranchPresentationVisibleOnSheet(const TTak* branch, const TSheet* sheet);
bool IsBranchVisible(const TTak* branch);
bool TestBranchPredicate(const TTak* branch, const TSheet* sheet, int32_t code);
bool TestBranchPredicateNoSheet(const TTak* branch, int32_t code);

// ---- Three-winding transformers ----
bool IsThreeWindingTransformerPresentationDeleted(const TDwTrafoPresentatie* presentation);
bool IsThreeWindingTransformerDeleted(const TDwTrafo* transformer);
bool IsThreeWindingTransformerVariantDeleted(const TDwTrafo* transformer);
bool IsThreeWindingTransformerActive(const TDwTrafo* transformer);
bool IsThreeWindingTransformerPresentationOnSheet(const TDwTrafoPresentatie* presentation, const TSheet* sheet);
bool HasThreeWindingTransformerPresentationOnSheet(const TDwTrafo* transformer, const TSheet* sheet);
bool IsThreeWindingTransformerPlaced(const TDwTrafo* transformer);
bool IsThreeWindingTransformerPresentationPresentOnSheet(const TDwTrafoPresentatie* presentation,
                                                         const TSheet* sheet);
bool HasThreeWindingTransformerPresentationPresentOnSheet(const TDwTrafo* transformer, const TSheet* sheet);
bool IsThreeWindingTransformerPresent(const TDwTrafo* transformer);
bool IsThreeWindingTransformerPresentationVisibleOnSheet(const TDwTrafoPresentatie* presentation,
                                                         const TSheet* sheet);
bool HasThreeWindingTransformerPresentationVisibleOnSheet(const TDwTrafo* transformer, const TSheet* sheet);
bool IsThreeWindingTransformerVisible(const TDwTrafo* transformer);
bool TestThreeWindingTransformerPredicate(const TDwTrafo* transformer, const TSheet* sheet, int32_t code);
bool TestThreeWindingTransformerPredicateNoSheet(const TDwTrafo* transformer, int32_t code);

// ---- Elements ----
bool IsElementPresentationDeleted(const TElementPresentatie* presentation);
bool IsElementDeleted(const TElement* element);
bool IsElementVariantDeleted(const TElement* element);
bool IsElementActive(const TElement* element);
bool IsElementPresentationOnSheet(const TElementPresentatie* presentation, const TSheet* sheet);
bool HasElementPresentationOnSheet(const TElement* element, const TSheet* sheet);
bool IsElementPlaced(const TElement* element);
bool IsElementPresentationPresentOnSheet(const TElementPresentatie* presentation, const TSheet* sheet);
bool HasElementPresentationPresentOnSheet(const TElement* element, const TSheet* sheet);
bool IsElementPresent(const TElement* element);
bool IsElementPresentationVisibleOnSheet(const TElementPresentatie* presentation, const TSheet* sheet);
bool HasElementPresentationVisibleOnSheet(const TElement* element, const TSheet* sheet);
bool IsElementVisible(const TElement* element);
bool TestElementPredicate(const TElement* element, const TSheet* sheet, int32_t code);
bool TestElementPredicateNoSheet(const TElement* element, int32_t code);

// ---- Secondary objects ----
bool IsSecondaryPresentationDeleted(const TSecundairPresentatie* presentation);
bool IsSecondaryDeleted(const TSecundair* secondary);
bool IsSecondaryVariantDeleted(const TSecundair* secondary);
bool IsSecondaryActive(const TSecundair* secondary);
bool IsSecondaryPresentationOnSheet(const TSecundairPresentatie* presentation, const TSheet* sheet);
bool HasSecondaryPresentationOnSheet(const TSecundair* secondary, const TSheet* sheet);
bool IsSecondaryPlaced(const TSecundair* secondary);
bool IsSecondaryPresentationPresentOnSheet(const TSecundairPresentatie* presentation, const TSheet* sheet);
bool HasSecondaryPresentationPresentOnSheet(const TSecundair* secondary, const TSheet* sheet);
bool IsSecondaryPresent(const TSecundair* secondary);
bool IsSecondaryPresentationVisibleOnSheet(const TSecundairPresentatie* presentation, const TSheet* sheet);
bool HasSecondaryPresentationVisibleOnSheet(const TSecundair* secondary, const TSheet* sheet);
bool IsSecondaryVisible(const TSecundair* secondary);
bool TestSecondaryPredicate(const TSecundair* secondary, const TSheet* sheet, int32_t code);
bool TestSecondaryPredicateNoSheet(const TSecundair* secondary, int32_t code);

// ---- Texts ----
bool IsTextPresentationDeleted(const TTekstPresentatie* presentation);
bool IsTextDeleted(const TTekst* text);
bool IsTextVariantDeleted(const TTekst* text);
bool IsTextActive(const TTekst* text);
bool IsTextPresentationOnSheet(const TTekstPresentatie* presentation, const TSheet* sheet);
bool HasTextPresentationOnSheet(const TTekst* text, const TSheet* sheet);
bool IsTextPlaced(const TTekst* text);
bool IsTextPresentationPresentOnSheet(const TTekstPresentatie* presentation, const TSheet* sheet);
bool HasTextPresentationPresentOnSheet(const TTekst* text, const TSheet* sheet);
bool IsTextPresent(const TTekst* text);
bool IsTextPresentationVisibleOnSheet(const TTekstPresentatie* presentation, const TSheet* sheet);
bool HasTextPresentationVisibleOnSheet(const TTekst* text, const TSheet* sheet);
bool IsTextVisible(const TTekst* text);
bool TestTextPredicate(const TTekst* text, const TSheet* sheet, int32_t code);
bool TestTextPredicateNoSheet(const TTekst* text, int32_t code);

// ---- Frames ----
bool IsFramePresentationDeleted(const TKaderPresentatie* presentation);
bool IsFrameDeleted(const TKader* frame);
bool IsFrameVariantDeleted(const TKader* frame);
bool IsFrameActive(const TKader* frame);
bool IsFramePresentationOnSheet(const TKaderPresentatie* presentation, const TSheet* sheet);
bool HasFramePresentationOnSheet(const TKader* frame, const TSheet* sheet);
bool IsFramePlaced(const TKader* frame);
bool IsFramePresentationPresentOnSheet(const TKaderPresentatie* presentation, const TSheet* sheet);
bool HasFramePresentationPresentOnSheet(const TKader* frame, const TSheet* sheet);
bool IsFramePresent(const TKader* frame);
bool IsFramePresentationVisibleOnSheet(const TKaderPresentatie* presentation, const TSheet* sheet);
bool HasFramePresentationVisibleOnSheet(const TKader* frame, const TSheet* sheet);
bool IsFrameVisible(const TKader* frame);
bool TestFramePredicate(const TKader* frame, const TSheet* sheet, int32_t code);
bool TestFramePredicateNoSheet(const TKader* frame, int32_t code);

// ---- Legends ----
bool IsLegendPresentationDeleted(const TLegendaPresentatie* presentation);
bool IsLegendDeleted(const TLegenda* legend);
bool IsLegendVariantDeleted(const TLegenda* legend);
bool IsLegendActive(const TLegenda* legend);
bool IsLegendPresentationOnSheet(const TLegendaPresentatie* presentation, const TSheet* sheet);
bool HasLegendPresentationOnSheet(const TLegenda* legend, const TSheet* sheet);
bool IsLegendPlaced(const TLegenda* legend);
bool IsLegendPresentationPresentOnSheet(const TLegendaPresentatie* presentation, const TSheet* sheet);
bool HasLegendPresentationPresentOnSheet(const TLegenda* legend, const TSheet* sheet);
bool IsLegendPresent(const TLegenda* legend);
bool IsLegendPresentationVisibleOnSheet(const TLegendaPresentatie* presentation, const TSheet* sheet);
bool HasLegendPresentationVisibleOnSheet(const TLegenda* legend, const TSheet* sheet);
bool IsLegendVisible(const TLegenda* legend);
bool TestLegendPredicate(const TLegenda* legend, const TSheet* sheet, int32_t code);
bool TestLegendPredicateNoSheet(const TLegenda* legend, int32_t code);

// ---- Dispatchers over any object (by kind code) or presentation (by class) ----
// False for nil and for objects or presentations of no known kind.
bool IsPresentationDeleted(const TKardonObjectPresentatie* presentation);
bool IsObjectDeleted(const TKardonObject* object);
bool IsObjectVariantDeleted(const TKardonObject* object);
bool IsObjectActive(const TKardonObject* object);
// Any presentation, no class test: its Sheet is the sheet (none equals none).
bool IsPresentationOnSheet(const TKardonObjectPresentatie* presentation, const TSheet* sheet);
// Any object, through IsPresentationOnSheet.
bool HasObjectPresentationOnSheet(const TKardonObject* object, const TSheet* sheet);
bool IsPresentationPresentOnSheet(const TKardonObjectPresentatie* presentation, const TSheet* sheet);
bool HasObjectPresentationPresentOnSheet(const TKardonObject* object, const TSheet* sheet);
bool IsPresentationVisibleOnSheet(const TKardonObjectPresentatie* presentation, const TSheet* sheet);
bool HasObjectPresentationVisibleOnSheet(const TKardonObject* object, const TSheet* sheet);
bool IsObjectVisible(const TKardonObject* object);
bool TestObjectPredicate(const TKardonObject* object, const TSheet* sheet, int32_t code);
bool TestObjectPredicateNoSheet(const TKardonObject* object, int32_t code);

// ---- Rail systems, mutual couplings and further tests ----

// Its Deleted flag, or every node of Knooppunten deleted (also when it has none).
bool IsRailSystemDeleted(const TRailSysteem* railSystem);
// Its Deleted flag, or either coupled connection deleted (a missing one counts as deleted).
bool IsMutualCouplingDeleted(const TMutueel* coupling);
// The first presentation, in list order, present on the sheet; nil when none is.
TKardonObjectPresentatie* FindPresentationPresentOnSheet(const TKardonObject* object, const TSheet* sheet);
// The sheet of the first visible presentation; nil when none is visible.
TSheet* GetFirstVisibleSheet(const TKardonObject* object);
// Whether some node, element, branch, three-winding transformer, secondary object, text,
// frame or legend has a presentation present (visible) on the sheet.
bool AnyObjectPresentOnSheet(const TNetwerk& network, const TSheet* sheet);
bool AnyObjectVisibleOnSheet(const TNetwerk& network, const TSheet* sheet);
// selectionMode is the options' SelecteerMode: 0 the given sheet, 1 any sheet; any other
// mode gives false.
bool TestObjectVisibility(const TKardonObject* object, const TSheet* sheet, int32_t selectionMode);
bool TestPresentationVisibility(const TKardonObjectPresentatie* presentation, const TSheet* sheet,
                                int32_t selectionMode);

// Appends to list (never clearing it) every object of the asked kinds that passes the
// predicate of code on sheet (and, with onlySelected, whose own Selected flag is set), in
// this order: each node of KnoopLijst followed by its elements, then the branches, the
// three-winding transformers, the secondary objects, the texts, the frames, the legends.
// The elements are visited also when nodes themselves are not asked for.
void CollectObjectsByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code, bool onlySelected,
                               bool nodes, uint16_t elementKinds, uint8_t branchKinds, bool threeWindingTransformers,
                               uint8_t secondaryKinds, bool texts, bool frames, bool legends,
                               std::vector<TKardonObject*>& list);

}  // namespace wexa
