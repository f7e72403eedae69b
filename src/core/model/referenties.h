// The fixed texts by which the program names model objects: reference codes (the kind
// letter and number that files write where one object points at another), the section
// tags of the network file, the Dutch kind words with count phrases, and a few more words.
//
// Words for display pass through the translation lookup; reference codes and section
// tags never do. A kind code outside a table gives an empty text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/kardonobject.h"

namespace wexa {

class TObjectNumberIndex;

// The protection functions a secondary object can carry.
enum TBeveiligingSoort : uint8_t {
  bsGeen,
  bsStroom,
  bsAard,
  bsThermisch,
  bsOnbalans,
  bsDistantie,
  bsSpanning,
  bsDifferentiaal,
  bsAardDifferentiaal,
};

// ---- Reference codes ----

// The kind letter and Nr ("N12", "K7", "%3"); for an element the letter, its node's Nr,
// "." and its SubNr ("B12.1"); "?000" for nil, an object of no kind, or an element
// without a node.
std::string GetObjectReferenceCode(const TKardonObject* object);
// The object a reference code names, deleted objects included; nil when the code is
// malformed or names no object. The letters a-z count as their upper case, "C" is the
// older letter of the synchronous generator, and a number may have leading blanks but
// nothing after its digits. The second form resolves against an index of the network,
// with the same answers, for callers that resolve many codes.
TKardonObject* FindObjectByReferenceCode(const TNetwerk& network, std::string_view code);
TKardonObject* FindObjectByReferenceCode(const TObjectNumberIndex& index, std::string_view code);

// ---- Section tags of the network file ----

std::string GetNodeSectionTag();
std::string GetBranchSectionTag(uint8_t branchKind);
std::string GetElementSectionTag(uint8_t elementKind);
std::string GetSecondarySectionTag(uint8_t secondaryKind);
std::string GetTextSectionTag();
std::string GetFrameSectionTag();
std::string GetLegendSectionTag();
std::string GetLoadGrowthSectionTag();
std::string GetLoadPatternSectionTag();
std::string GetCableLoadSectionTag();
std::string GetCableSASectionTag();
std::string GetCableOVSectionTag();
std::string GetCablePVSectionTag();
std::string GetCableHeatPumpSectionTag();
std::string GetSelectionSectionTag();
std::string GetSheetSectionTag();

// ---- Kind words ----

std::string GetElementKindWord(uint8_t elementKind);
std::string GetElementKindPluralWord(uint8_t elementKind);
std::string GetElementKindWordOf(const TElement* element);
std::string GetBranchKindWord(uint8_t branchKind);
std::string GetBranchKindPluralWord(uint8_t branchKind);
std::string GetBranchKindWordOf(const TTak* branch);
std::string GetSecondaryKindWord(uint8_t secondaryKind);
std::string GetSecondaryKindPluralWord(uint8_t secondaryKind);
std::string GetSecondaryKindWordOf(const TSecundair* secondary);
// The singular word of any network object; empty for anything else.
std::string GetObjectKindWordOf(const TKardonObject* object);
// "generator", "motor" or "motorgroep" for machines, else GetElementKindWordOf.
std::string GetElementShortKindWord(const TElement* element);

std::string GetNodeWord();
std::string GetNodePluralWord();
std::string GetThreeWindingTransformerWord();
std::string GetThreeWindingTransformerPluralWord();
std::string GetTextWord();
std::string GetTextPluralWord();
std::string GetFrameWord();
std::string GetFramePluralWord();
std::string GetLegendWord();
std::string GetLegendPluralWord();
std::string GetSheetWord();
std::string GetSheetPluralWord();
std::string GetSelectionWord();
std::string GetSelectionPluralWord();
std::string GetVariantWord();
std::string GetVariantPluralWord();
std::string GetScenarioWord();
std::string GetScenarioPluralWord();
std::string GetDynamicCaseWord();
std::string GetDynamicCasePluralWord();
std::string GetLoadBehaviourWord();
std::string GetLoadBehaviourPluralWord();
std::string GetLoadGrowthWord();
std::string GetLoadGrowthPluralWord();
std::string GetLoadPatternWord();
std::string GetLoadPatternPluralWord();
std::string GetMutualCouplingWord();
std::string GetRailSystemWord();
std::string GetProtectionWord();
std::string GetCableLoadWord();
std::string GetCableSAWord();
std::string GetCableOVWord();
std::string GetCablePVWord();
std::string GetCableHeatPumpWord();

// ---- Count phrases ----
// "<count> <noun>" for a count of 0 or more, the bare noun for a negative count; the
// noun is singular when the absolute count is 1. The verb "zijn" adds "is" or "zijn",
// "hebben" adds "heeft" or "hebben" (and, for secondary kinds only, "spreken" adds
// "spreekt" or "spreken"); any other verb adds nothing.

std::string FormatObjectCountPhrase(uint8_t objectKind, int32_t count, std::string_view verb);
std::string FormatBranchCountPhrase(uint8_t branchKind, int32_t count, std::string_view verb);
std::string FormatElementCountPhrase(uint8_t elementKind, int32_t count, std::string_view verb);
std::string FormatSecondaryCountPhrase(uint8_t secondaryKind, int32_t count, std::string_view verb);

// ---- Further words ----

std::string GetProtectionKindWord(TBeveiligingSoort kind);
std::string GetLoadModelWord(TBelastingGedragSoort model);
// "op" before a node, "in" for anything else (nil included).
std::string GetNodePreposition(const TKardonObject* object);
// The letter drawn inside a machine symbol, a blank for other kinds; never translated.
std::string GetMachineSymbolLetter(const TElement* element);
// Naam, translated for a built-in (Nr 0 and below), as entered otherwise; empty for nil.
std::string GetLoadBehaviourDisplayName(const TGedrag* behaviour);
std::string GetLoadGrowthDisplayName(const TGroei* growth);

}  // namespace wexa
