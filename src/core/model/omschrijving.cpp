/*
 * Turns network objects into readable text: descriptions by style number, descriptions put
 * together from flag bits, captions, and the words and forms such descriptions have in message
 * lines. The general functions look up the kind code, cast to the concrete type and hand over to
 * the function for that kind; kind words and connecting words pass through the translation
 * helpers. A secondary object is described together with its carrier, which leads back into the
 * same functions, so followCarrier or a reduced set of flags has to end that recursion. The
 * functions only read the objects and keep nothing between calls.
 */
#include "core/model/omschrijving.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "core/model/annotaties.h"
#include "core/model/bijzonderheden.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/objectgegevens.h"
#include "core/model/referenties.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace omschrijving_detail {

// The flag descriptions start from an empty text and add their optional pieces through this
// function, so JoinTwoTexts decides what happens to the blank when one side is empty.
std::string JoinBlank(std::string_view a, std::string_view b) { return JoinTwoTexts(a, b, " ", "", ""); }

// The question mark stands for a missing node only; a node that has neither name nor ID gives an
// empty text.
std::string CaptionOrQuestion(const TKnooppunt* node) { return node == nullptr ? "?" : GetNodeCaption(node); }
// Unlike CaptionOrQuestion this does not fall back on the ID: a node with only ID K12 gives an
// empty text here and (K12) there.
std::string NameOrQuestion(const TKnooppunt* node) { return node == nullptr ? "?" : node->Naam; }
std::string ShortNameOrQuestion(const TKnooppunt* node) { return node == nullptr ? "?" : node->ShortNaam; }

// "[" + Nr + "]"
std::string Bracketed(int32_t nr) { return "[" + std::to_string(nr) + "]"; }

// A SubNr is unique only within its node, so the node's number goes in front: SubNr 3 on node 12
// gives [12.3], and without a node [?.3].
std::string ElementNumber(const TElement& e) {
  return "[" + (e.Knooppunt == nullptr ? std::string("?") : std::to_string(e.Knooppunt->Nr)) + "." +
         std::to_string(e.SubNr) + "]";
}

// A blank ID gives nothing at all, so that no empty pair of parentheses ends up in the
// description.
std::string IDPart(const TKardonObject* object) {
  const std::string id = GetObjectIDText(object);
  return IsBlankText(id) ? std::string() : "(" + id + ")";
}

// One end of a branch or three-winding transformer: the word, the node, and with bit 32 its
// bay name.
std::string EndPart(std::string_view word, const TKnooppunt* node, const std::string& field, uint8_t flags) {
  // The text starts with its own blank, so callers append it with += instead of JoinBlank. With
  // untranslated words, van, node A and bay V1 give " van A.V1" when dfFieldNames is set, and "
  // van A" otherwise.
  std::string s = " " + Vertaal(word) + " " + CaptionOrQuestion(node);
  if ((flags & dfFieldNames) != 0 && !IsBlankText(field)) s += "." + field;
  return s;
}

// A secondary object may in principle name another secondary object as its carrier; that
// carrier is then described without its own carrier, so that no chain of carriers can run
// in circles.
bool CarrierIsSecondary(const TSecundair& s) { return GetObjectKindCode(s.KardonObject) == okSecundair; }

// Declared ahead because the recursion is mutual: SecondaryLong and NameWithEnds describe a
// carrier through DescribeStyle, which itself calls both of them.
std::string DescribeStyle(const TKardonObject* object, int32_t style, bool followCarrier);

// Without an object its kind word is unknown too, so the null text is only a question mark after a
// blank.
std::string SecondaryLong(const TSecundair* s, bool followCarrier) {
  if (s == nullptr) return " ?";
  std::string d = GetSecondaryKindWordOf(s) + " " + s->Naam + " [" + std::to_string(s->Nr) + "] " + Vertaal("in") + " ";
  // The carrier is described in long style 7. The last argument is false when the carrier is
  // itself a secondary object: for S1 on S2 on a branch, S1 and S2 are described but the branch is
  // not, and two secondary objects that carry each other still come to an end.
  if (s->KardonObject != nullptr && followCarrier) d += DescribeStyle(s->KardonObject, 7, !CarrierIsSecondary(*s));
  // A side of 0 or below means there is no side to name, and nothing is added.
  if (s->Zijde > 0) d += " " + Vertaal("aan zijde") + " " + std::to_string(s->Zijde);
  return d;
}

std::string LongDescription(const TKardonObject* object, bool followCarrier) {
  switch (GetObjectKindCode(object)) {
    case okKnooppunt:
      return DescribeNodeLong(static_cast<const TKnooppunt*>(object));
    case okTak:
      return DescribeBranchLong(static_cast<const TTak*>(object));
    case okDwTrafo:
      return DescribeThreeWindingTransformerLong(static_cast<const TDwTrafo*>(object));
    case okElement:
      return DescribeElementLong(static_cast<const TElement*>(object));
    case okSecundair:
      // Calls SecondaryLong and not DescribeSecondaryLong, because the latter sets followCarrier
      // to true again and would undo the limit on a chain of carriers. The other kinds have no use
      // for the flag.
      return SecondaryLong(static_cast<const TSecundair*>(object), followCarrier);
    case okTekst:
      return DescribeTextLong(static_cast<const TTekst*>(object));
    case okKader:
      return DescribeFrameLong(static_cast<const TKader*>(object));
    case okLegenda:
      return DescribeLegendLong(static_cast<const TLegenda*>(object));
    default:
      return {};
  }
}

// Style 1: the name.
std::string NameOf(const TKardonObject* object) {
  switch (GetObjectKindCode(object)) {
    case okKnooppunt:
      return static_cast<const TKnooppunt*>(object)->Naam;
    case okTak:
      return static_cast<const TTak*>(object)->Naam;
    case okDwTrafo:
      return static_cast<const TDwTrafo*>(object)->Naam;
    case okElement:
      return static_cast<const TElement*>(object)->Naam;
    case okSecundair:
      return static_cast<const TSecundair*>(object)->Naam;
    case okTekst:
      // A text object is named by the first line of its contents. A legend falls under the default
      // and has no name.
      return GetFirstLineOfStrings(static_cast<const TTekst*>(object)->Tekst);
    case okKader:
      return static_cast<const TKader*>(object)->Naam;
    default:
      return {};
  }
}

// Styles 2 (withKindWord false) and 5 (true).
std::string NameWithEnds(const TKardonObject* object, bool withKindWord, bool followCarrier) {
  // The blank belongs to the word, so that leaving out the kind word leaves no blank at the start
  // of the text.
  const std::string word = withKindWord ? GetObjectKindWordOf(object) + " " : std::string();
  switch (GetObjectKindCode(object)) {
    case okTak: {
      const auto* b = static_cast<const TTak*>(object);
      // A branch K1 between nodes A and B gives K1: A - B; a missing end shows as a question mark.
      return word + b->Naam + ": " + NameOrQuestion(b->FirstKnoop) + " - " + NameOrQuestion(b->SecKnoop);
    }
    case okDwTrafo: {
      const auto* d = static_cast<const TDwTrafo*>(object);
      return word + d->Naam + ": " + NameOrQuestion(d->FirstKnoop) + " - " + NameOrQuestion(d->SecKnoop) + " - " +
             NameOrQuestion(d->ThirdKnoop);
    }
    case okElement: {
      const auto* e = static_cast<const TElement*>(object);
      return word + e->Naam + " " + Vertaal("aan") + " " + NameOrQuestion(e->Knooppunt);
    }
    case okSecundair: {
      const auto* s = static_cast<const TSecundair*>(object);
      if (s->KardonObject == nullptr || !followCarrier) return word + s->Naam;
      // The carrier follows the form of the whole: style 5 with its kind word and ends, or style 1
      // with its bare name. For S1 in branch K1 between A and B, style 2 ends in K1 and style 5 in
      // K1: A - B.
      return word + s->Naam + " " + Vertaal("in") + " " +
             DescribeStyle(s->KardonObject, withKindWord ? 5 : 1, !CarrierIsSecondary(*s));
    }
    case okLegenda:
      // A legend has no name, so it gives its word without the blank that word carries, or nothing
      // when no kind word is wanted.
      return withKindWord ? GetLegendWord() : std::string();
    default:
      return word + NameOf(object);
  }
}

std::string DescribeStyle(const TKardonObject* object, int32_t style, bool followCarrier) {
  const uint8_t kind = GetObjectKindCode(object);
  // Must come before the switch: for a kind outside this range styles 3 to 6 would otherwise still
  // return at least a stray blank instead of an empty text.
  if (kind < okKnooppunt || kind > okLegenda) return {};
  switch (style) {
    case 1:
      return NameOf(object);
    case 2:
      return NameWithEnds(object, false, followCarrier);
    case 3:
    case 4: {
      // The legend is kept apart because NameOf gives nothing for it, which would leave a blank at
      // the end. Styles 4, 6 and 8 are styles 3, 5 and 7 with a capital first letter.
      const std::string s = kind == okLegenda ? GetLegendWord() : GetObjectKindWordOf(object) + " " + NameOf(object);
      return style == 4 ? CapitalizeFirstLetter(s) : s;
    }
    case 5:
    case 6: {
      const std::string s = NameWithEnds(object, true, followCarrier);
      return style == 6 ? CapitalizeFirstLetter(s) : s;
    }
    case 7:
      return LongDescription(object, followCarrier);
    case 8:
      return CapitalizeFirstLetter(LongDescription(object, followCarrier));
    default:
      return {};
  }
}

// The text for a missing object. Branches, elements and secondary objects pass an empty word,
// since their kind word can only be read from the object itself; dfKindWord then makes no
// difference.
std::string NoneByFlags(std::string_view word, uint8_t flags) {
  return ((flags & dfKindWord) != 0 ? std::string(word) : std::string()) + " ?";
}

// The caption of GetObjectCaption; secondary carriers are followed once.
std::string Caption(const TKardonObject* object, bool withKindWord, bool followCarrier) {
  // Used when no caption can be made. The nested calls below pass withKindWord as false, so an end
  // without a name comes back empty instead of as a kind word, and the caller can see that it has
  // nothing to show.
  const auto fallback = [&] { return withKindWord ? GetObjectKindWordOf(object) : std::string(); };
  switch (GetObjectKindCode(object)) {
    case okKnooppunt: {
      const auto* n = static_cast<const TKnooppunt*>(object);
      // The first of name, short name and ID that is not blank wins. The ID appears without
      // parentheses here, unlike in GetNodeCaption.
      for (const std::string* s : {&n->Naam, &n->ShortNaam, &n->ID})
        if (!IsBlankText(*s)) return *s;
      return fallback();
    }
    case okTak: {
      const auto* b = static_cast<const TTak*>(object);
      if (!IsBlankText(b->Naam)) return b->Naam;
      const std::string a = Caption(b->FirstKnoop, false, false), c = Caption(b->SecKnoop, false, false);
      // The kind word replaces the ends only when both are blank. With A at one end and nothing at
      // the other the caption is still built, as A followed by the dash.
      if (IsBlankText(a) && IsBlankText(c)) return fallback();
      return a + " - " + c;
    }
    case okDwTrafo: {
      const auto* d = static_cast<const TDwTrafo*>(object);
      if (!IsBlankText(d->Naam)) return d->Naam;
      const std::string a = Caption(d->FirstKnoop, false, false), b = Caption(d->SecKnoop, false, false),
                        c = Caption(d->ThirdKnoop, false, false);
      // One named node out of three is enough to build the caption from the ends.
      if (IsBlankText(a) && IsBlankText(b) && IsBlankText(c)) return fallback();
      return a + " - " + b + " - " + c;
    }
    case okElement: {
      const auto* e = static_cast<const TElement*>(object);
      if (!IsBlankText(e->Naam)) return e->Naam;
      const std::string n = Caption(e->Knooppunt, false, false);
      // An unnamed element borrows its node's caption, and the point at the end tells it from the
      // node: on node A it becomes A. with the point.
      return IsBlankText(n) ? fallback() : n + ".";
    }
    case okSecundair: {
      const auto* s = static_cast<const TSecundair*>(object);
      if (!IsBlankText(s->Naam)) return s->Naam;
      // The at sign marks a caption borrowed from the carrier: an unnamed secondary object on
      // branch K1 gives @K1. A carrier that is itself secondary is asked for its own name only;
      // when that is blank too, the search stops and the fallback is used.
      const std::string c = followCarrier ? Caption(s->KardonObject, false, !CarrierIsSecondary(*s)) : std::string();
      return IsBlankText(c) ? fallback() : "@" + c;
    }
    case okTekst: {
      const std::string line = GetFirstLineOfStrings(static_cast<const TTekst*>(object)->Tekst);
      return !IsBlankText(line) ? line : fallback();
    }
    case okKader: {
      const auto* k = static_cast<const TKader*>(object);
      return !IsBlankText(k->Naam) ? k->Naam : fallback();
    }
    case okLegenda:
      return fallback();
    default:
      return {};
  }
}

// Built from short node names. These are taken as they are: an empty ShortNaam stays empty, and
// only a missing node becomes a question mark.
std::string ShortCaption(const TKardonObject* object) {
  switch (GetObjectKindCode(object)) {
    case okKnooppunt:
      return static_cast<const TKnooppunt*>(object)->ShortNaam;
    case okTak: {
      const auto* b = static_cast<const TTak*>(object);
      // A branch name with a hyphen in it is returned alone, without the ends in front. Between
      // short names A and B, the name A-B stays A-B, while K1 becomes A - B - K1.
      if (b->Naam.find('-') != std::string::npos) return b->Naam;
      return ShortNameOrQuestion(b->FirstKnoop) + " - " + ShortNameOrQuestion(b->SecKnoop) + " - " + b->Naam;
    }
    case okDwTrafo: {
      const auto* d = static_cast<const TDwTrafo*>(object);
      // The same hyphen rule as for a branch, with three nodes in front of the name.
      if (d->Naam.find('-') != std::string::npos) return d->Naam;
      return ShortNameOrQuestion(d->FirstKnoop) + " - " + ShortNameOrQuestion(d->SecKnoop) + " - " +
             ShortNameOrQuestion(d->ThirdKnoop) + " - " + d->Naam;
    }
    case okElement: {
      const auto* e = static_cast<const TElement*>(object);
      return ShortNameOrQuestion(e->Knooppunt) + " - " + e->Naam;
    }
    case okSecundair:
    case okTekst:
    case okKader:
      return NameOf(object);
    default:
      // Legends and unknown kinds end up here and share the same translated word.
      return Vertaal("Basis");
  }
}

}  // namespace omschrijving_detail

// The test on Empty comes first because the first line may only be read when there is one.
std::string GetFirstLineOfStrings(const TStringList& lines) { return lines.Empty() ? std::string() : lines[0]; }

// Falls back on the ID in parentheses through NodeNameText, and does not look at ShortNaam.
std::string GetNodeCaption(const TKnooppunt* node) { return node == nullptr ? std::string() : NodeNameText(*node); }

// ---- Long descriptions ----

std::string DescribeNodeLong(const TKnooppunt* node) {
  // A missing node gives the bare word, without the question mark that the other long descriptions
  // use.
  if (node == nullptr) return GetNodeWord();
  // The parentheses are written even when the ID is empty, so name A with number 5 and no ID gives
  // A () [5] after the word.
  return GetNodeWord() + " " + node->Naam + " (" + node->ID + ") [" + std::to_string(node->Nr) + "]";
}

std::string DescribeBranchLong(const TTak* branch) {
  using namespace omschrijving_detail;
  if (branch == nullptr) return " ?";
  // The number is that of the branch within its own kind, so the kind word is needed to identify
  // it. Number 7 named K1 reads, after the kind word, K1 [7]: A - B.
  return GetBranchKindWordOf(branch) + " " + branch->Naam + " [" + std::to_string(branch->Nr) +
         "]: " + CaptionOrQuestion(branch->FirstKnoop) + " - " + CaptionOrQuestion(branch->SecKnoop);
}

std::string DescribeThreeWindingTransformerLong(const TDwTrafo* transformer) {
  using namespace omschrijving_detail;
  if (transformer == nullptr) return GetThreeWindingTransformerWord() + " ?";
  return GetThreeWindingTransformerWord() + " " + transformer->Naam + " [" + std::to_string(transformer->Nr) +
         "]: " + CaptionOrQuestion(transformer->FirstKnoop) + " - " + CaptionOrQuestion(transformer->SecKnoop) +
         " - " + CaptionOrQuestion(transformer->ThirdKnoop);
}

std::string DescribeElementLong(const TElement* element) {
  using namespace omschrijving_detail;
  if (element == nullptr) return " ?";
  // Node and element name are joined by a point: element M1 with SubNr 3 on node A, number 12,
  // gives A.M1 [12.3] after the kind word.
  return GetElementKindWordOf(element) + " " + CaptionOrQuestion(element->Knooppunt) + "." + element->Naam + " " +
         ElementNumber(*element);
}

std::string DescribeSecondaryLong(const TSecundair* secondary) {
  // The outermost call, so the carrier may be followed; SecondaryLong passes on the restriction
  // for deeper levels.
  return omschrijving_detail::SecondaryLong(secondary, true);
}

std::string DescribeTextLong(const TTekst* text) {
  if (text == nullptr) return GetTextWord() + " ?";
  return GetTextWord() + " " + GetFirstLineOfStrings(text->Tekst) + " [" + std::to_string(text->Nr) + "]";
}

std::string DescribeFrameLong(const TKader* frame) {
  if (frame == nullptr) return GetFrameWord() + " ?";
  return GetFrameWord() + " " + frame->Naam + " [" + std::to_string(frame->Nr) + "]";
}

std::string DescribeLegendLong(const TLegenda* legend) {
  if (legend == nullptr) return GetLegendWord() + " ?";
  return GetLegendWord() + " [" + std::to_string(legend->Nr) + "]";
}

// ---- Flag descriptions ----

std::string DescribeNodeByFlags(const TKnooppunt* node, uint8_t flags) {
  using namespace omschrijving_detail;
  if (node == nullptr) return NoneByFlags(GetNodeWord(), flags);
  // The order of the pieces is fixed by the order of these tests and not by the flag values. The
  // other flag functions work the same way.
  std::string d;
  if (flags & dfKindWord) d = JoinBlank(d, GetNodeWord());
  if (flags & dfName) d = JoinBlank(d, node->Naam);
  if (flags & dfID) d = JoinBlank(d, IDPart(node));
  // This bit has two meanings: for a node it adds the short name in braces, for a secondary object
  // its carrier.
  if ((flags & dfShortNameOrCarrier) && !IsBlankText(node->ShortNaam)) d = JoinBlank(d, "{" + node->ShortNaam + "}");
  if (flags & dfNumber) d = JoinBlank(d, Bracketed(node->Nr));
  return d;
}

std::string DescribeBranchByFlags(const TTak* branch, uint8_t flags) {
  using namespace omschrijving_detail;
  if (branch == nullptr) return NoneByFlags("", flags);
  std::string d;
  if (flags & dfKindWord) d = JoinBlank(d, GetBranchKindWordOf(branch));
  if (flags & dfName) d = JoinBlank(d, branch->Naam);
  if (flags & dfID) d = JoinBlank(d, IDPart(branch));
  if (flags & dfNumber) d = JoinBlank(d, Bracketed(branch->Nr));
  // Bay names are added inside EndPart, so dfFieldNames has no effect here unless dfEnds is set as
  // well.
  if (flags & dfEnds)
    d += EndPart("van", branch->FirstKnoop, branch->FirstVeld, flags) +
         EndPart("naar", branch->SecKnoop, branch->SecVeld, flags);
  return d;
}

std::string DescribeThreeWindingTransformerByFlags(const TDwTrafo* transformer, uint8_t flags) {
  using namespace omschrijving_detail;
  if (transformer == nullptr) return NoneByFlags(GetThreeWindingTransformerWord(), flags);
  std::string d;
  if (flags & dfKindWord) d = JoinBlank(d, GetThreeWindingTransformerWord());
  if (flags & dfName) d = JoinBlank(d, transformer->Naam);
  if (flags & dfID) d = JoinBlank(d, IDPart(transformer));
  if (flags & dfNumber) d = JoinBlank(d, Bracketed(transformer->Nr));
  if (flags & dfEnds)
    d += EndPart("van", transformer->FirstKnoop, transformer->FirstVeld, flags) +
         EndPart("naar", transformer->SecKnoop, transformer->SecVeld, flags) +
         EndPart("en", transformer->ThirdKnoop, transformer->ThirdVeld, flags);
  return d;
}

std::string DescribeElementByFlags(const TElement* element, uint8_t flags) {
  using namespace omschrijving_detail;
  if (element == nullptr) return NoneByFlags("", flags);
  std::string d;
  if (flags & dfKindWord) d = JoinBlank(d, GetElementKindWordOf(element));
  if (flags & dfName) d = JoinBlank(d, element->Naam);
  if (flags & dfID) d = JoinBlank(d, IDPart(element));
  if (flags & dfNumber) d = JoinBlank(d, ElementNumber(*element));
  if (flags & dfEnds) {
    // The surrounding blanks are part of the text handed to Vertaal, so this is another key than
    // the bare word used elsewhere in these descriptions, and a translation has to keep the
    // blanks.
    d += Vertaal(" aan ") + CaptionOrQuestion(element->Knooppunt);
    if ((flags & dfFieldNames) && !IsBlankText(element->Veld)) d += "." + element->Veld;
  }
  return d;
}

std::string DescribeSecondaryByFlags(const TSecundair* secondary, uint8_t flags) {
  using namespace omschrijving_detail;
  if (secondary == nullptr) return NoneByFlags("", flags);
  std::string d;
  if (flags & dfKindWord) d = JoinBlank(d, GetSecondaryKindWordOf(secondary));
  if (flags & dfName) d = JoinBlank(d, secondary->Naam);
  if (flags & dfID) d = JoinBlank(d, IDPart(secondary));
  if (flags & dfNumber) d = JoinBlank(d, Bracketed(secondary->Nr));
  // Only the kind word and name bits are passed on. Clearing dfShortNameOrCarrier ends the
  // recursion: a carrier that is itself secondary does not go on to name its own carrier. The
  // false keeps a capital out of the middle of the text.
  if ((flags & dfShortNameOrCarrier) && secondary->KardonObject != nullptr)
    d += " " + Vertaal("in") + " " +
         DescribeObjectByFlags(secondary->KardonObject, static_cast<uint8_t>(flags & (dfKindWord | dfName)), false);
  if (flags & dfEnds) {
    const TKnooppunt* node = GetSecondaryNode(secondary);
    // For a node carrier GetSecondaryNode returns the carrier itself; it is skipped here because
    // naming the carrier belongs to dfShortNameOrCarrier, and with both bits set the node would
    // appear twice.
    if (node != nullptr && node != secondary->KardonObject) {
      d += " " + Vertaal("aan") + " " + GetNodeCaption(node);
      const std::string field = GetSecondaryFieldName(secondary);
      if ((flags & dfFieldNames) && !field.empty()) d += "." + field;
    }
  }
  return d;
}

std::string DescribeTextByFlags(const TTekst* text, uint8_t flags) {
  using namespace omschrijving_detail;
  if (text == nullptr) return NoneByFlags(GetTextWord(), flags);
  std::string d;
  if (flags & dfKindWord) d = JoinBlank(d, GetTextWord());
  // The first line is added whatever dfName says; only the kind word and the number depend on
  // flags.
  d = JoinBlank(d, GetFirstLineOfStrings(text->Tekst));
  if (flags & dfNumber) d = JoinBlank(d, Bracketed(text->Nr));
  return d;
}

std::string DescribeFrameByFlags(const TKader* frame, uint8_t flags) {
  using namespace omschrijving_detail;
  if (frame == nullptr) return NoneByFlags(GetFrameWord(), flags);
  std::string d;
  if (flags & dfKindWord) d = JoinBlank(d, GetFrameWord());
  // As with texts, the name does not depend on dfName.
  d = JoinBlank(d, frame->Naam);
  if (flags & dfNumber) d = JoinBlank(d, Bracketed(frame->Nr));
  return d;
}

std::string DescribeLegendByFlags(const TLegenda* legend, uint8_t flags) {
  using namespace omschrijving_detail;
  if (legend == nullptr) return NoneByFlags(GetLegendWord(), flags);
  std::string d;
  if (flags & dfKindWord) d = JoinBlank(d, GetLegendWord());
  // Without a name there is nothing else to show: when neither flag is set the result is empty.
  if (flags & dfNumber) d = JoinBlank(d, Bracketed(legend->Nr));
  return d;
}

// Picks the flag function by kind. The capital is applied once to the finished text, which is why
// nested calls for a carrier ask for none.
std::string DescribeObjectByFlags(const TKardonObject* object, uint8_t flags, bool capitalise) {
  std::string d;
  switch (GetObjectKindCode(object)) {
    case okKnooppunt:
      d = DescribeNodeByFlags(static_cast<const TKnooppunt*>(object), flags);
      break;
    case okTak:
      d = DescribeBranchByFlags(static_cast<const TTak*>(object), flags);
      break;
    case okDwTrafo:
      d = DescribeThreeWindingTransformerByFlags(static_cast<const TDwTrafo*>(object), flags);
      break;
    case okElement:
      d = DescribeElementByFlags(static_cast<const TElement*>(object), flags);
      break;
    case okSecundair:
      d = DescribeSecondaryByFlags(static_cast<const TSecundair*>(object), flags);
      break;
    case okTekst:
      d = DescribeTextByFlags(static_cast<const TTekst*>(object), flags);
      break;
    case okKader:
      d = DescribeFrameByFlags(static_cast<const TKader*>(object), flags);
      break;
    case okLegenda:
      d = DescribeLegendByFlags(static_cast<const TLegenda*>(object), flags);
      break;
    default:
      return {};
  }
  return capitalise ? CapitalizeFirstLetter(d) : d;
}

std::string DescribeAnyObjectByFlags(TAnyObjectRef object, uint8_t flags, bool capitalise) {
  // A null shared object gives an empty text, not the question mark of the flag functions. The
  // flags play no part for these types: they get their kind word and name in every case.
  const auto named = [](std::string word, const auto* shared) {
    return shared == nullptr ? std::string() : word + " " + shared->Naam;
  };
  // The lambda is compiled once for each type the variant can hold. The if constexpr chain drops
  // the branches that do not fit that type, which is needed because not all of them have a Naam.
  const std::string d = std::visit(
      [&](auto p) -> std::string {
        using P = decltype(p);
        if constexpr (std::is_same_v<P, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<P, const TKardonObject*>) {
          // No capital is asked for here, since it is applied below for all types together.
          return DescribeObjectByFlags(p, flags, false);
        } else if constexpr (std::is_same_v<P, const TGedrag*>) {
          return named(GetLoadBehaviourWord(), p);
        } else if constexpr (std::is_same_v<P, const TGroei*>) {
          return named(GetLoadGrowthWord(), p);
        } else if constexpr (std::is_same_v<P, const TPatroon*>) {
          return named(GetLoadPatternWord(), p);
        } else if constexpr (std::is_same_v<P, const TRailSysteem*>) {
          return named(GetRailSystemWord(), p);
        } else if constexpr (std::is_same_v<P, const TSheet*>) {
          return named(GetSheetWord(), p);
        } else if constexpr (std::is_same_v<P, const TSelectie*>) {
          return named(GetSelectionWord(), p);
        } else if constexpr (std::is_same_v<P, const TVariant*>) {
          return named(GetVariantWord(), p);
        } else if constexpr (std::is_same_v<P, const TScenario*>) {
          return named(GetScenarioWord(), p);
        } else {
          // Guards the last branch: a type added to TAnyObjectRef without its own branch above
          // stops the build here instead of being described as a mutual coupling.
          static_assert(std::is_same_v<P, const TMutueel*>);
          return p == nullptr ? std::string() : GetMutualCouplingWord();
        }
      },
      object);
  return capitalise ? CapitalizeFirstLetter(d) : d;
}

// ---- Styles and lists ----

std::string DescribeObject(const TKardonObject* object, int32_t style) {
  return omschrijving_detail::DescribeStyle(object, style, true);
}

std::string DescribeObjectList(const std::vector<TKardonObject*>& objects, int32_t style, bool distinct) {
  std::string result;
  TStringList seen;
  for (const TKardonObject* object : objects) {
    const std::string d = DescribeObject(object, style);
    // Repeats are judged by the description, not by the object, so two different objects with the
    // same text appear once. Empty descriptions do not count as repeats and each still adds its
    // separator.
    const bool repeated = distinct && !d.empty() && seen.IndexOfText(d) >= 0;
    // Added only after the search, otherwise every description would find itself and be taken for
    // a repeat.
    seen.Add(d);
    if (!repeated) result += "; " + d;
  }
  // Every entry was given a separator in front, so the first two characters go: "; A; B" becomes
  // "A; B".
  return DeleteFirstChars(result, 2);
}

// ---- Shared objects and cable loads ----

namespace omschrijving_detail {
// Works for any type with Naam and Nr. A name Dag with number 3 gives the capitalised word
// followed by Dag [3].
template <class T>
std::string NumberedShared(const std::string& word, const T& shared) {
  return CapitalizeFirstLetter(word) + " " + shared.Naam + " [" + std::to_string(shared.Nr) + "]";
}
// The variant for objects shown without a number; a null pointer is allowed and leaves the
// capitalised word alone.
template <class T>
std::string NamedShared(const std::string& word, const T* shared) {
  return CapitalizeFirstLetter(word) + (shared == nullptr ? std::string() : " " + shared->Naam);
}
}  // namespace omschrijving_detail

std::string DescribeLoadBehaviour(const TGedrag& behaviour) {
  return omschrijving_detail::NumberedShared(GetLoadBehaviourWord(), behaviour);
}
std::string DescribeLoadGrowth(const TGroei& growth) {
  return omschrijving_detail::NumberedShared(GetLoadGrowthWord(), growth);
}
std::string DescribeLoadPattern(const TPatroon& pattern) {
  return omschrijving_detail::NumberedShared(GetLoadPatternWord(), pattern);
}
std::string DescribeSheet(const TSheet& sheet) { return omschrijving_detail::NumberedShared(GetSheetWord(), sheet); }
std::string DescribeRailSystem(const TRailSysteem& railSystem) {
  return omschrijving_detail::NumberedShared(GetRailSystemWord(), railSystem);
}
std::string DescribeStoredSelection(const TSelectie* selection) {
  return omschrijving_detail::NamedShared(GetSelectionWord(), selection);
}
std::string DescribeVariant(const TVariant* variant) {
  return omschrijving_detail::NamedShared(GetVariantWord(), variant);
}
std::string DescribeScenario(const TScenario* scenario) {
  return omschrijving_detail::NamedShared(GetScenarioWord(), scenario);
}
// The pointer is not read in this and the next four functions, so null is fine, and every object
// of the type gets the same word, without a capital being applied.
std::string DescribeCableLoad(const TKabelBelasting*) { return GetCableLoadWord(); }
std::string DescribeCableSA(const TKabelSA*) { return GetCableSAWord(); }
std::string DescribeCableOV(const TKabelOV*) { return GetCableOVWord(); }
std::string DescribeCablePV(const TKabelPV*) { return GetCablePVWord(); }
std::string DescribeCableHeatPump(const TKabelWarmtepomp*) { return GetCableHeatPumpWord(); }

// ---- Captions ----

std::string GetObjectShortCaption(const TKardonObject* object, int32_t style) {
  using namespace omschrijving_detail;
  // Style 1 leaves before the kind is looked at, so an unknown kind still gets the default word of
  // ShortCaption. Styles other than 1, 2 and 3 give an empty text.
  if (style == 1) return ShortCaption(object);
  if (style != 2 && style != 3) return {};
  const uint8_t kind = GetObjectKindCode(object);
  std::string s;
  // Unknown kinds get the word Basis without a kind word in front. Elements use their short kind
  // word, which needs the cast and so may only be reached when the kind is okElement.
  if (kind == okLegenda)
    s = GetLegendWord() + " " + Vertaal("Basis");
  else if (kind < okKnooppunt || kind > okLegenda)
    s = Vertaal("Basis");
  else
    s = (kind == okElement ? GetElementShortKindWord(static_cast<const TElement*>(object))
                           : GetObjectKindWordOf(object)) +
        " " + ShortCaption(object);
  return style == 3 ? CapitalizeFirstLetter(s) : s;
}

std::string GetObjectCaption(const TKardonObject* object, bool withKindWord) {
  // Starts with followCarrier true, so an unnamed secondary object may take its caption from its
  // carrier.
  return omschrijving_detail::Caption(object, withKindWord, true);
}

// ---- Descriptions in message lines ----

namespace omschrijving_detail {
using namespace messageparts;
// The shape of the numbered descriptions above: in a branch text ending in K1 [7]: A - B, the part
// between kind word and bracket is the name, 7 the number, and the rest falls under the last
// TextOrNone. Changing the layout of the long descriptions means changing this form too.
inline constexpr TMessagePart NumberedDescription[] = {KindWord, " ", TextOrNone, "[", ObjectNumber, "]", TextOrNone};
// For descriptions that are only a word, such as those of cable loads and mutual couplings.
inline constexpr TMessagePart KindAlone[] = {KindWord};
}  // namespace omschrijving_detail

// Gathers the fixed words first and then the words that depend on a kind code; the list is built
// anew on each call.
std::vector<std::string> ObjectKindWords() {
  std::vector<std::string> words{GetNodeWord(),          GetThreeWindingTransformerWord(), GetTextWord(),
                                 GetFrameWord(),         GetLegendWord(),                  GetSheetWord(),
                                 GetSelectionWord(),     GetVariantWord(),                 GetScenarioWord(),
                                 GetDynamicCaseWord(),   GetLoadBehaviourWord(),           GetLoadGrowthWord(),
                                 GetLoadPatternWord(),   GetMutualCouplingWord(),          GetRailSystemWord(),
                                 GetProtectionWord(),    GetCableLoadWord(),               GetCableSAWord(),
                                 GetCableOVWord(),       GetCablePVWord(),                 GetCableHeatPumpWord()};
  // Tries the codes 1 to 63 for elements, branches and secondary objects alike and skips those
  // with an empty word. A kind with code 64 or higher would be left out, so this bound has to grow
  // with the codes.
  for (int kind = 1; kind < 64; ++kind)
    for (std::string w : {GetElementKindWord(static_cast<uint8_t>(kind)), GetBranchKindWord(static_cast<uint8_t>(kind)),
                          GetSecondaryKindWord(static_cast<uint8_t>(kind))})
      if (!w.empty()) words.push_back(std::move(w));
  // A longer word first, so that a kind whose word begins another kind's is tried whole.
  std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) { return a.size() != b.size() ? a.size() > b.size() : a < b; });
  // unique removes only neighbours that are equal. The sort breaks ties in length by the text
  // itself, so equal words stand side by side; sorted by length alone, abc, xyz, abc could keep
  // both copies.
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

std::vector<TMessageForm> ObjectDescriptionForms() {
  return {omschrijving_detail::NumberedDescription, omschrijving_detail::KindAlone};
}

}  // namespace wexa
