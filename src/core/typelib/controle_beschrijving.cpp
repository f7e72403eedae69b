/*
 * Builds the short texts that name a network object, putting together only the parts asked for by
 * a sum of flag bits. DescribeObjectByFlags reads the kind code of the object, casts to the
 * matching type and passes the flags to the helper for that kind, which appends its parts in a
 * fixed order. A secondary object comes back through the same function to have its carrier
 * described. The shared objects take no flags and go through WordNameNumber. Nothing is kept
 * between calls.
 */
#include "core/typelib/controle_beschrijving.h"

#include <string_view>

#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/referenties.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/vertaal.h"

namespace wexa::controle_beschrijving {

namespace {

// Powers of two, so that a caller can pass a sum: 11 = 1 + 2 + 8 asks for kind word, name and
// number.
constexpr uint8_t BitKind = 1;
constexpr uint8_t BitName = 2;
constexpr uint8_t BitID = 4;
constexpr uint8_t BitNumber = 8;
constexpr uint8_t BitEnds = 16;
constexpr uint8_t BitFields = 32;
constexpr uint8_t BitExtra = 64;

void JoinWithBlank(std::string& text, std::string_view part) { text = JoinTwoTexts(text, part, " ", "", ""); }

// The name goes before the ID. A missing node gives "?", while a node with neither name nor ID
// gives an empty text.
std::string NodeCaption(const TKnooppunt* node) {
  if (node == nullptr) return "?";
  if (!node->Naam.empty()) return node->Naam;
  if (!node->ID.empty()) return "(" + node->ID + ")";
  return {};
}

// Starts with its own blank, so callers append it directly. Node "A" with field "3" gives " van
// A.3" when bit 32 is set and " van A" when it is not (before translation). Bit 16 is tested by
// the callers.
std::string EndText(std::string_view word, const TKnooppunt* node, const std::string& field, uint8_t flags) {
  std::string s = " " + Vertaal(word) + " " + NodeCaption(node);
  if ((flags & BitFields) != 0 && !IsBlankText(field)) s += "." + field;
  return s;
}

// Kind word, name, ID and (given) number, joined with blanks.
std::string Head(const TKardonObject* object, const std::string& word, const std::string& name,
                 const std::string& number, uint8_t flags) {
  std::string s;
  if ((flags & BitKind) != 0) JoinWithBlank(s, word);
  if ((flags & BitName) != 0) JoinWithBlank(s, name);
  if ((flags & BitID) != 0) {
    const std::string id = GetObjectIDText(object);
    // Without the blank test an object that has no ID would show "()".
    if (!IsBlankText(id)) JoinWithBlank(s, "(" + id + ")");
  }
  if ((flags & BitNumber) != 0) JoinWithBlank(s, number);
  return s;
}

std::string Bracketed(int64_t nr) { return "[" + std::to_string(nr) + "]"; }

// Does not use Head, because the short name in braces has its place between ID and number. Bits 16
// and 32 have no effect on a node.
std::string DescribeNode(const TKnooppunt& node, uint8_t flags) {
  std::string s;
  if ((flags & BitKind) != 0) JoinWithBlank(s, GetNodeWord());
  if ((flags & BitName) != 0) JoinWithBlank(s, node.Naam);
  if ((flags & BitID) != 0) {
    const std::string id = GetObjectIDText(&node);
    if (!IsBlankText(id)) JoinWithBlank(s, "(" + id + ")");
  }
  if ((flags & BitExtra) != 0 && !IsBlankText(node.ShortNaam)) JoinWithBlank(s, "{" + node.ShortNaam + "}");
  if ((flags & BitNumber) != 0) JoinWithBlank(s, Bracketed(node.Nr));
  return s;
}

std::string DescribeBranch(const TTak& branch, uint8_t flags) {
  std::string s = Head(&branch, GetBranchKindWordOf(&branch), branch.Naam, Bracketed(branch.Nr), flags);
  if ((flags & BitEnds) != 0) {
    s += EndText("van", branch.FirstKnoop, branch.FirstVeld, flags);
    s += EndText("naar", branch.SecKnoop, branch.SecVeld, flags);
  }
  return s;
}

std::string DescribeThreeWinding(const TDwTrafo& transformer, uint8_t flags) {
  std::string s =
      Head(&transformer, GetThreeWindingTransformerWord(), transformer.Naam, Bracketed(transformer.Nr), flags);
  if ((flags & BitEnds) != 0) {
    s += EndText("van", transformer.FirstKnoop, transformer.FirstVeld, flags);
    s += EndText("naar", transformer.SecKnoop, transformer.SecVeld, flags);
    s += EndText("en", transformer.ThirdKnoop, transformer.ThirdVeld, flags);
  }
  return s;
}

std::string DescribeElement(const TElement& element, uint8_t flags) {
  // An element is numbered within its node: sub number 3 on node 12 gives "[12.3]", and without a
  // node "[?.3]".
  const std::string nodeNr = element.Knooppunt == nullptr ? "?" : std::to_string(element.Knooppunt->Nr);
  std::string s =
      Head(&element, GetElementKindWordOf(&element), element.Naam,
           "[" + nodeNr + "." + std::to_string(element.SubNr) + "]", flags);
  if ((flags & BitEnds) != 0) {
    s += Vertaal(" aan ") + NodeCaption(element.Knooppunt);
    if ((flags & BitFields) != 0 && !IsBlankText(element.Veld)) s += "." + element.Veld;
  }
  return s;
}

std::string DescribeSecondary(const TSecundair& secondary, uint8_t flags) {
  std::string s = Head(&secondary, GetSecondaryKindWordOf(&secondary), secondary.Naam, Bracketed(secondary.Nr),
                       flags);
  if ((flags & BitExtra) != 0 && secondary.KardonObject != nullptr) {
    // Only bits 1 and 2 are passed on, so flags 67 become 3. As bit 64 is dropped, the carrier
    // never describes a carrier of its own and the recursion ends after one level. No capital,
    // since the text stands in mid-sentence.
    s += " " + Vertaal("in") + " " +
         DescribeObjectByFlags(secondary.KardonObject, static_cast<uint8_t>(flags & (BitKind | BitName)), false);
  }
  if ((flags & BitEnds) != 0) {
    const TKnooppunt* node = GetSecondaryNode(&secondary);
    // When the node is itself the carrier, the "aan" part is left out, as it would name the same
    // node twice. This also holds when bit 64 is off.
    if (node != nullptr && node != secondary.KardonObject) {
      s += " " + Vertaal("aan") + " " + NodeCaption(node);
      const std::string field = GetSecondaryFieldName(&secondary);
      if ((flags & BitFields) != 0 && !field.empty()) s += "." + field;
    }
  }
  return s;
}

// A null name pointer marks a kind without a name, such as the legend. A name that is given is
// joined whatever bit 2 says; only word and number follow the flags.
std::string DescribeNumbered(const std::string& word, const std::string* name, int32_t nr, uint8_t flags) {
  std::string s;
  if ((flags & BitKind) != 0) JoinWithBlank(s, word);
  if (name != nullptr) JoinWithBlank(s, *name);
  if ((flags & BitNumber) != 0) JoinWithBlank(s, Bracketed(nr));
  return s;
}

std::string WordNameNumber(const std::string& word, const std::string& name, int32_t nr) {
  return CapitalizeFirstLetter(word) + " " + name + " " + Bracketed(nr);
}

}  // namespace

std::string DescribeObjectByFlags(const TKardonObject* object, uint8_t flags, bool capitalise) {
  std::string s;
  // The casts below are unchecked, so each kind code must stand for exactly the type it is cast
  // to. A kind without a case gives an empty text.
  switch (GetObjectKindCode(object)) {
    case okKnooppunt: s = DescribeNode(*static_cast<const TKnooppunt*>(object), flags); break;
    case okTak: s = DescribeBranch(*static_cast<const TTak*>(object), flags); break;
    case okDwTrafo: s = DescribeThreeWinding(*static_cast<const TDwTrafo*>(object), flags); break;
    case okElement: s = DescribeElement(*static_cast<const TElement*>(object), flags); break;
    case okSecundair: s = DescribeSecondary(*static_cast<const TSecundair*>(object), flags); break;
    case okTekst: {
      const auto& text = *static_cast<const TTekst*>(object);
      // Only the first line of a text object serves as its name; the test keeps an empty list from
      // being indexed.
      const std::string first = text.Tekst.Empty() ? std::string() : text.Tekst[0];
      s = DescribeNumbered(GetTextWord(), &first, text.Nr, flags);
      break;
    }
    case okKader: {
      const auto& frame = *static_cast<const TKader*>(object);
      s = DescribeNumbered(GetFrameWord(), &frame.Naam, frame.Nr, flags);
      break;
    }
    case okLegenda: {
      const auto& legend = *static_cast<const TLegenda*>(object);
      s = DescribeNumbered(GetLegendWord(), nullptr, legend.Nr, flags);
      break;
    }
    default: return {};
  }
  // Applied to the finished text, so with bit 1 off it works on whatever part comes first, such as
  // the name.
  return capitalise ? CapitalizeFirstLetter(s) : s;
}

std::string DescribeSheet(const TSheet& sheet) { return WordNameNumber(GetSheetWord(), sheet.Naam, sheet.Nr); }
std::string DescribeLoadBehaviour(const TGedrag& behaviour) {
  return WordNameNumber(GetLoadBehaviourWord(), behaviour.Naam, behaviour.Nr);
}
std::string DescribeLoadGrowth(const TGroei& growth) {
  return WordNameNumber(GetLoadGrowthWord(), growth.Naam, growth.Nr);
}
std::string DescribeLoadPattern(const TPatroon& pattern) {
  return WordNameNumber(GetLoadPatternWord(), pattern.Naam, pattern.Nr);
}
std::string DescribeRailSystem(const TRailSysteem& railSystem) {
  return WordNameNumber(GetRailSystemWord(), railSystem.Naam, railSystem.Nr);
}

}  // namespace wexa::controle_beschrijving
