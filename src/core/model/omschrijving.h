// The one-line texts that name a model object in messages, message lists, reports, check
// results, chart series, detail windows and pick lists: long descriptions, descriptions from
// parts chosen by flag bits, descriptions in eight styles, and short and fallback captions.
// Kind and linking words are translated; names, IDs, numbers and field names never are.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/model/meldingvormen.h"

namespace wexa {

class TStringList;
struct TKardonObject;
struct TKnooppunt;
struct TTak;
struct TDwTrafo;
struct TElement;
struct TSecundair;
struct TTekst;
struct TKader;
struct TLegenda;
struct TGedrag;
struct TGroei;
struct TPatroon;
struct TSheet;
struct TRailSysteem;
struct TSelectie;
struct TVariant;
struct TScenario;
struct TMutueel;
struct TKabelBelasting;
struct TKabelSA;
struct TKabelOV;
struct TKabelPV;
struct TKabelWarmtepomp;

// Flag bits of the flag descriptions.
inline constexpr uint8_t dfKindWord = 1;
inline constexpr uint8_t dfName = 2;
inline constexpr uint8_t dfID = 4;
inline constexpr uint8_t dfNumber = 8;
inline constexpr uint8_t dfEnds = 16;
inline constexpr uint8_t dfFieldNames = 32;
inline constexpr uint8_t dfShortNameOrCarrier = 64;

// The first line of a list; empty for an empty list.
std::string GetFirstLineOfStrings(const TStringList& lines);
// Naam when it is not empty; else "(" + ID + ")" when ID is not empty; else empty (also nil).
std::string GetNodeCaption(const TKnooppunt* node);

// Long descriptions («knooppunt Station (A12) [12]», «kabel K1 [7]: Station - Kast 4»); "?"
// stands for a missing node and for none.
std::string DescribeNodeLong(const TKnooppunt* node);
std::string DescribeBranchLong(const TTak* branch);
std::string DescribeThreeWindingTransformerLong(const TDwTrafo* transformer);
std::string DescribeElementLong(const TElement* element);
std::string DescribeSecondaryLong(const TSecundair* secondary);
std::string DescribeTextLong(const TTekst* text);
std::string DescribeFrameLong(const TKader* frame);
std::string DescribeLegendLong(const TLegenda* legend);

// Descriptions from the parts chosen by the df... flags; none gives the kind word (bit 1,
// where the kind is known without the object) and " ?".
std::string DescribeNodeByFlags(const TKnooppunt* node, uint8_t flags);
std::string DescribeBranchByFlags(const TTak* branch, uint8_t flags);
std::string DescribeThreeWindingTransformerByFlags(const TDwTrafo* transformer, uint8_t flags);
std::string DescribeElementByFlags(const TElement* element, uint8_t flags);
std::string DescribeSecondaryByFlags(const TSecundair* secondary, uint8_t flags);
std::string DescribeTextByFlags(const TTekst* text, uint8_t flags);
std::string DescribeFrameByFlags(const TKader* frame, uint8_t flags);
std::string DescribeLegendByFlags(const TLegenda* legend, uint8_t flags);
// The flag description of a network object of kinds 1-8; empty for anything else.
std::string DescribeObjectByFlags(const TKardonObject* object, uint8_t flags, bool capitalise);

// Any object a description may be asked of: network objects and the shared objects.
using TAnyObjectRef = std::variant<std::monostate, const TKardonObject*, const TGedrag*, const TGroei*,
                                   const TPatroon*, const TRailSysteem*, const TSheet*, const TSelectie*,
                                   const TVariant*, const TScenario*, const TMutueel*>;
// DescribeObjectByFlags for network objects; the kind word and " " + Naam for shared objects
// (the word alone for a mutual coupling); empty for anything else.
std::string DescribeAnyObjectByFlags(TAnyObjectRef object, uint8_t flags, bool capitalise);

// Styles: 1 name, 2 name with ends, 3 kind word and name, 5 kind word, name and ends, 7 long;
// 4, 6 and 8 are 3, 5 and 7 capitalised. Empty for other styles and for what is not a network
// object of kinds 1-8.
std::string DescribeObject(const TKardonObject* object, int32_t style);
// The descriptions joined by "; "; with distinct a description already given (ignoring case)
// is left out, empty ones never.
std::string DescribeObjectList(const std::vector<TKardonObject*>& objects, int32_t style, bool distinct);

// Capitalised kind word, " ", Naam, " [", Nr, "]".
std::string DescribeLoadBehaviour(const TGedrag& behaviour);
std::string DescribeLoadGrowth(const TGroei& growth);
std::string DescribeLoadPattern(const TPatroon& pattern);
std::string DescribeSheet(const TSheet& sheet);
std::string DescribeRailSystem(const TRailSysteem& railSystem);
// Capitalised kind word, with " " + Naam when an object is given.
std::string DescribeStoredSelection(const TSelectie* selection);
std::string DescribeVariant(const TVariant* variant);
std::string DescribeScenario(const TScenario* scenario);
// The kind word alone; the load itself is not read.
std::string DescribeCableLoad(const TKabelBelasting* load);
std::string DescribeCableSA(const TKabelSA* load);
std::string DescribeCableOV(const TKabelOV* load);
std::string DescribeCablePV(const TKabelPV* load);
std::string DescribeCableHeatPump(const TKabelWarmtepomp* load);

// Short captions for chart series and tables: style 1 by short names, 2 with a short kind
// word, 3 that capitalised; "Basis" for what has none; empty for other styles.
std::string GetObjectShortCaption(const TKardonObject* object, int32_t style);
// The name, falling back to the short name, ID, ends or carrier, and finally the kind word
// (when withKindWord) or empty.
std::string GetObjectCaption(const TKardonObject* object, bool withKindWord);

// ---- Descriptions in message lines ----

// The words of the object kinds the descriptions begin with, in the translation in force.
std::vector<std::string> ObjectKindWords();
// The forms of an object's description in a message line, as the describers above give it:
// its kind's word, then, after its name and what else the description holds, its number in
// brackets ("[12]", an element's "[3.1]"), and what a description has after the number (the
// ends of a branch, a carrier); a load of a cable by its kind's word alone.
std::vector<TMessageForm> ObjectDescriptionForms();

}  // namespace wexa
