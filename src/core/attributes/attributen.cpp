/*
 * Builds the numbered attribute catalogues, turns raw attribute values into display text and
 * orders those values. A TCatalogusBouwer clears a tree and adds nodes through VoegAttribuutToe;
 * number lookups then hand out pointers into that tree, which last until it is cleared. On the
 * value side one TAttribuutWaarde travels through reset, availability checks, filling of one typed
 * field and FormatAttributeValue, which picks that field by the description's letter. Formatting
 * also sets Soort, which VergelijkAttribuutWaarden relies on, so values must be formatted before
 * they are compared. The remaining functions supply texts and result readings for the value
 * record.
 */
#include "core/attributes/attributen.h"

#include <span>
#include <algorithm>
#include <cmath>

#include "core/engineering/teksthulp.h"
#include "core/model/gedeeld.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/texthelpers.h"
#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

// Atomic because it is shared by the whole process. FormatAttributeValue loads it once per call,
// so a change halfway cannot mix the two layouts within one value.
std::atomic<bool> FormatComplexAsReal{false};

// ---- Catalogue entries ----

TAttribuutBeschrijving MaakAttribuutBeschrijving(int32_t Roepnummer, std::string_view Naam, char16_t Soort,
                                                 int32_t Lengte, int32_t Decimalen, std::string_view Eenheid,
                                                 TBerekening Berekening, TSubBerekeningSet SubBerekeningen) {
  TAttribuutBeschrijving d;
  d.Roepnummer = Roepnummer;
  d.Naam = std::string(Naam);
  d.Soort = Soort;
  d.Lengte = Lengte;
  d.Decimalen = Decimalen;
  d.Eenheid = std::string(Eenheid);
  d.Berekening = Berekening;
  d.SubBerekeningen = SubBerekeningen;
  return d;
}

std::string AttributeNodeText(const TAttribuutBeschrijving& description) {
  if (description.Eenheid.empty()) return description.Naam;
  return description.Naam + " [" + description.Eenheid + "]";
}

// ---- Catalogue trees ----

namespace attributen_detail {

// Pushes a node before descending into its children, which gives the depth-first index order. It
// appends to out and does not clear it, as the recursion depends on that.
void CollectInOrder(const std::vector<std::unique_ptr<TAttribuutKnoop>>& nodes,
                    std::vector<const TAttribuutKnoop*>& out) {
  for (const auto& n : nodes) {
    out.push_back(n.get());
    CollectInOrder(n->Kinderen, out);
  }
}

// Tests a node before its children and stops at the first match, so when a number occurs twice the
// later entry is not reached.
const TAttribuutKnoop* FindInOrder(const std::vector<std::unique_ptr<TAttribuutKnoop>>& nodes, int32_t number) {
  for (const auto& n : nodes) {
    if (n->Beschrijving.Roepnummer == number) return n.get();
    if (const TAttribuutKnoop* found = FindInOrder(n->Kinderen, number)) return found;
  }
  return nullptr;
}

// Climbs the Ouder links to the top-level ancestor and looks for that exact pointer among the
// tree's top nodes. The node must be non-null and still alive, because the climb reads it.
bool IsNodeOfTree(const TAttribuutBoom& tree, const TAttribuutKnoop* node) {
  const TAttribuutKnoop* top = node;
  while (top->Ouder != nullptr) top = top->Ouder;
  return std::any_of(tree.TopNodes().begin(), tree.TopNodes().end(), [&](const auto& n) { return n.get() == top; });
}

}  // namespace attributen_detail

std::vector<const TAttribuutKnoop*> TAttribuutBoom::NodesInOrder() const {
  std::vector<const TAttribuutKnoop*> out;
  // count_ covers the nodes of all levels, not just top_, so the whole walk fits in one
  // allocation.
  out.reserve(static_cast<std::size_t>(count_));
  attributen_detail::CollectInOrder(top_, out);
  return out;
}

TAttribuutKnoop* VoegAttribuutToe(TAttribuutBoom& tree, TAttribuutKnoop* parent, bool asChild, int32_t Roepnummer,
                                  std::string_view Naam, char16_t Soort, int32_t Lengte, int32_t Decimalen,
                                  std::string_view Eenheid, TBerekening Berekening,
                                  TSubBerekeningSet SubBerekeningen) {
  // Checked before anything is created, so the exception leaves the tree unchanged. A null parent
  // is allowed and leads to the top level, whatever asChild says.
  if (parent != nullptr && !attributen_detail::IsNodeOfTree(tree, parent))
    throw EWexaError("Attribuutknoop hoort niet bij deze boom");
  auto node = std::make_unique<TAttribuutKnoop>();
  node->Beschrijving =
      MaakAttribuutBeschrijving(Roepnummer, Naam, Soort, Lengte, Decimalen, Eenheid, Berekening, SubBerekeningen);
  node->Tekst = AttributeNodeText(node->Beschrijving);
  // A sibling of parent joins parent's own level: under parent's parent, or at the top.
  TAttribuutKnoop* owner = asChild ? parent : (parent != nullptr ? parent->Ouder : nullptr);
  node->Ouder = owner;
  // The raw pointer is taken before the move below, which empties node. It stays valid while the
  // tree grows, since the vectors move the unique_ptrs and not the nodes themselves.
  TAttribuutKnoop* result = node.get();
  (owner != nullptr ? owner->Kinderen : tree.top_).push_back(std::move(node));
  ++tree.count_;
  return result;
}

void ClearAttributeTree(TAttribuutBoom& tree) {
  tree.top_.clear();
  // top_ and count_ must change together: Count and the reservation in NodesInOrder rely on the
  // counter.
  tree.count_ = 0;
}

const TAttribuutKnoop* FindTreeNodeByCode(const TAttribuutBoom& tree, int32_t number) {
  return attributen_detail::FindInOrder(tree.TopNodes(), number);
}

// Repeated numbers give repeated entries, and unknown numbers shorten the list, so a position in
// list need not match the position in numbers. The pointers go stale once the tree is cleared.
void FillDescriptionList(std::vector<const TAttribuutBeschrijving*>& list, const TAttribuutBoom& tree,
                         std::span<const int32_t> numbers) {
  list.clear();
  for (int32_t number : numbers)
    if (const TAttribuutKnoop* node = FindTreeNodeByCode(tree, number)) list.push_back(&node->Beschrijving);
}

TCatalogusBouwer::TCatalogusBouwer(TAttribuutBoom& tree) : tree_(tree) { ClearAttributeTree(tree_); }

// Passing no parent puts the header at the top level even when a subgroup is open. Storing the
// calculation makes later Item and SubGroep calls inherit it.
TAttribuutKnoop* TCatalogusBouwer::Groep(std::string_view caption, TBerekening calculation) {
  calculation_ = calculation;
  group_ = VoegAttribuutToe(tree_, nullptr, false, 0, caption, AttrGroep, 0, 0, {}, calculation, {});
  return group_;
}

// The new header replaces group_, so consecutive calls nest: Groep A, SubGroep B, SubGroep C gives
// C inside B inside A. Without an open group the header lands at the top level. The calculation
// kind carries over from the enclosing group.
TAttribuutKnoop* TCatalogusBouwer::SubGroep(std::string_view caption) {
  group_ = VoegAttribuutToe(tree_, group_, group_ != nullptr, 0, caption, AttrGroep, 0, 0, {}, calculation_, {});
  return group_;
}

// Both fields are reset together. If calculation_ kept its value, the following top-level items
// would count as results and IsAttributeListedForCalculation would drop them from reports of other
// calculations.
void TCatalogusBouwer::Boven() {
  group_ = nullptr;
  calculation_ = bGeen;
}

// With no group open, the null parent and false asChild append the item at the end of the top
// level.
TAttribuutKnoop* TCatalogusBouwer::Item(int32_t number, std::string_view caption, char16_t letter, int32_t width,
                                        int32_t decimals, std::string_view unit, TSubBerekeningSet subs) {
  return VoegAttribuutToe(tree_, group_, group_ != nullptr, number, caption, letter, width, decimals, unit,
                          calculation_, subs);
}

// The 0 decimals have no effect on the text, because FormatAttributeValue formats this letter with
// FormatFloatAuto, which takes no decimals.
TAttribuutKnoop* TCatalogusBouwer::Auto(int32_t number, std::string_view caption, std::string_view unit) {
  return Item(number, caption, AttrAuto, DoubleAttributeWidth, 0, unit);
}

// ---- Report kinds ----

bool AttributeObjectOfBranchKind(uint8_t branchKind, TAttribuutObject& kind) {
  static constexpr TAttribuutObject kinds[] = {aoVerbinding, aoKabel,        aoTrafo,
                                               aoSmoorspoel, aoSpecialTrafo, aoLink};
  // The table is indexed by code minus 1, so code 3 gives aoTrafo. The range test must come first,
  // and on false kind keeps what the caller had in it.
  if (branchKind < 1 || branchKind > 6) return false;
  kind = kinds[branchKind - 1];
  return true;
}

bool AttributeObjectOfElementKind(uint8_t elementKind, TAttribuutObject& kind) {
  // The order follows the element codes and differs from the order of TAttribuutObject: code 12
  // gives aoWindturbine, which precedes aoBelasting in the enum. Adding a code means extending
  // both this table and the limit below.
  static constexpr TAttribuutObject kinds[] = {
      aoNetvoeding, aoSyngen, aoSynMot, aoAsyngen,  aoAsynmot,     aoAsynmotGroep, aoBelasting, aoTrafoBel,
      aoCondensator, aoSpoel, aoNulTrafo, aoWindturbine, aoAansluiting, aoAccu,        aoPV};
  if (elementKind < 1 || elementKind > 15) return false;
  kind = kinds[elementKind - 1];
  return true;
}

bool AttributeObjectOfSecondaryKind(uint8_t secondaryKind, TAttribuutObject& kind) {
  // Ordered by secondary code, again unlike the enum: code 1 gives aoMeetveld, code 5
  // aoVerklikker.
  static constexpr TAttribuutObject kinds[] = {aoMeetveld, aoLastschakelaar, aoSmeltveiligheid, aoVermogenschakelaar,
                                               aoVerklikker};
  if (secondaryKind < 1 || secondaryKind > 5) return false;
  kind = kinds[secondaryKind - 1];
  return true;
}

bool IsAttributeListedForCalculation(const TAttribuutBeschrijving& description, const TNetwerk& network,
                                     TBerekening calculation) {
  // The tests run from broad to narrow: object data passes for every calculation, then the kind
  // must match, and only then does the set of sub-calculations matter.
  if (description.Berekening == bGeen) return true;
  if (description.Berekening != calculation) return false;
  if (description.SubBerekeningen.Empty()) return true;
  // The network keeps the shown sub-result of these kinds only; for the others every entry counts.
  switch (calculation) {
    case bLF:
      return description.SubBerekeningen.Contains(network.LFSubResultaat);
    case bLS:
      return description.SubBerekeningen.Contains(network.LSSubResultaat);
    case bSV:
      return description.SubBerekeningen.Contains(network.SVSubResultaat);
    default:
      return true;
  }
}

// ---- The value record ----

void ResetAttributeValue(TAttribuutWaarde& value) {
  // All typed fields are cleared, not just the one about to be filled. A record reused for the
  // next object would otherwise show the previous value when a getter leaves a number unserved.
  value.Available = true;
  value.StringValue.clear();
  value.IntegerValue = 0;
  value.RealValue = 0;
  value.BoolValue = false;
  value.ComplexValue = ComplexZero;
  value.FormattedRealValue = 0;
  value.NotAvailableString.clear();
  value.TrimmedString.clear();
  value.SizedString.clear();
}

// Returns this condition alone, not the resulting Available. After an earlier failure a later true
// condition still returns true while the value remains unavailable.
bool SetAttributeAvailable(bool condition, TAttribuutWaarde& value) {
  if (!condition) value.Available = false;
  return condition;
}

namespace attributen_detail {

// The decimals the number texts accept; a catalogue never asks for more.
int32_t UsableDecimals(int32_t decimals) { return std::clamp(decimals, 0, 18); }

// Receives the catalogue's decimals unclamped. With 12 decimals the text is formatted with 12, but
// FormattedRealValue keeps the unrounded number.
double RoundedToDecimals(int32_t decimals, double x) {
  // Outside 0..9 the rounding leaves the value as it is.
  const uint8_t d = decimals >= 0 && decimals <= 9 ? static_cast<uint8_t>(decimals) : uint8_t{255};
  return RoundToDecimalPlaces(d, x);
}

// FormatFloatToWidth(width, decimals, x), given x's text with the decimals: that text itself
// when it fits, so that a number is formatted once.
std::string SizedNumber(const std::string& text, int32_t width, int32_t decimals, double x) {
  // Length is counted in characters rather than UTF-8 bytes, to agree with the column width.
  if (static_cast<int32_t>(Utf8Length(text)) <= width) return PadWithLeadingSpaces(text, width);
  return FormatFloatToWidth(width, decimals, x);
}

}  // namespace attributen_detail

void FormatAttributeValue(TAttribuutWaarde& value, const TAttribuutBeschrijving& description) {
  using attributen_detail::RoundedToDecimals;
  using attributen_detail::SizedNumber;
  // The caption can widen the column: a caption of 9 characters with Lengte 7 gives w = 9.
  // Captions are translated, so the width may differ per language.
  const int32_t w = std::max(static_cast<int32_t>(Utf8Length(description.Naam)), description.Lengte);
  // Integer division rounds down, so a column of 11 gives 5 for a complex value shown as its
  // modulus.
  const int32_t w2 = w / 2;
  const bool complexAsReal = FormatComplexAsReal.load();
  const int32_t decimals = attributen_detail::UsableDecimals(description.Decimalen);
  // Returns before Soort is set, so it keeps its earlier value. Comparison is not affected,
  // because it tests Available before it looks at Soort.
  if (!value.Available) {
    value.TrimmedString = value.NotAvailableString;
    value.SizedString =
        PadWithTrailingSpaces(value.NotAvailableString, description.Soort == AttrComplex && complexAsReal ? w2 : w);
    return;
  }
  switch (description.Soort) {
    case AttrDatum:
      value.Soort = asDate;
      // Day number 0, which is also the reset value, and negative numbers mean no date and show as
      // blank.
      value.TrimmedString = value.RealValue > 0 ? DateToText(value.RealValue) : std::string();
      value.SizedString = PadWithLeadingSpaces(value.TrimmedString, w);
      break;
    case AttrJaNee:
      value.Soort = asBoolean;
      value.TrimmedString = JaNeeText(value.BoolValue);
      value.SizedString = PadWithTrailingSpaces(value.TrimmedString, w);
      break;
    case AttrTekst:
      value.Soort = asString;
      value.TrimmedString = value.StringValue;
      // Padding first and cutting afterwards handles both cases: with w = 5, "ab" gets three
      // blanks and "abcdefg" becomes "abcde". This is the one letter whose text is cut to the
      // column here.
      value.SizedString = TakeLeftChars(PadWithTrailingSpaces(value.StringValue, w), w);
      break;
    case AttrAuto:
      value.Soort = asReal;
      value.TrimmedString = FormatFloatAuto(value.RealValue);
      value.SizedString = PadWithLeadingSpaces(value.TrimmedString, w);
      value.FormattedRealValue = value.RealValue;
      break;
    case AttrVast:
      value.Soort = asReal;
      value.TrimmedString = FormatFloatDecimals(decimals, false, value.RealValue);
      value.SizedString = SizedNumber(value.TrimmedString, w, decimals, value.RealValue);
      // Takes the original Decimalen rather than the clamped decimals, so that a number outside
      // 0..9 leaves the value unrounded.
      value.FormattedRealValue = RoundedToDecimals(description.Decimalen, value.RealValue);
      break;
    case AttrGeheel:
      value.Soort = asInteger;
      value.TrimmedString = std::to_string(value.IntegerValue);
      value.SizedString = PadWithLeadingSpaces(value.TrimmedString, w);
      break;
    case AttrSchakelaar:
      value.Soort = asBoolean;
      value.TrimmedString = InUitText(value.BoolValue);
      value.SizedString = PadWithTrailingSpaces(value.TrimmedString, w);
      break;
    case AttrSchakelaars:
      value.Soort = asInteger;
      value.TrimmedString = SwitchStateText(value.IntegerValue);
      value.SizedString = PadWithTrailingSpaces(value.TrimmedString, w);
      break;
    case AttrComplex: {
      const double modulus = GetComplexModulus(value.ComplexValue);
      if (complexAsReal) {
        value.Soort = asReal;
        // Soort is now asReal, so the comparison reads RealValue and needs the modulus there.
        // ComplexValue stays intact, which lets the same record be formatted again with the same
        // outcome.
        value.RealValue = modulus;
        value.TrimmedString = FormatFloatDecimals(decimals, false, modulus);
        value.SizedString = SizedNumber(value.TrimmedString, w2, decimals, modulus);
      } else {
        value.Soort = asComplex;
        value.TrimmedString = FormatComplexValue(value.ComplexValue, decimals, decimals);
        value.SizedString = PadWithLeadingSpaces(value.TrimmedString, w);
      }
      // Set in both layouts, so FormattedRealValue holds the modulus even when the text shows real
      // and imaginary parts.
      value.FormattedRealValue = RoundedToDecimals(description.Decimalen, modulus);
      break;
    }
    // Header, 'M' and unknown letters leave Soort and the texts untouched; they are empty only if
    // the record was reset before.
    default:
      break;
  }
}

// ---- Comparison ----

namespace attributen_detail {

// The text as UTF-16 code units: texts sort by their 16-bit characters.
std::u16string ToUtf16Units(std::string_view text) {
  std::u16string out;
  for (char32_t c : Utf8ToUtf32(text)) {
    // Characters beyond the 16-bit range become a surrogate pair: U+1F600 minus 0x10000 is 0xF600,
    // giving 0xD83D and 0xDE00. Such a character therefore sorts before U+FF21, where a comparison
    // of UTF-8 bytes would place it after.
    if (c >= 0x10000) {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

template <class T>
int32_t CompareOrdered(const T& a, const T& b) {
  return a == b ? 0 : (a < b ? -1 : 1);
}

}  // namespace attributen_detail

// The kind comes from a alone, and the same field is read from b. Both values should therefore
// have been formatted with the same kind of description.
int32_t VergelijkAttribuutWaarden(const TAttribuutWaarde& a, const TAttribuutWaarde& b) {
  using attributen_detail::CompareOrdered;
  if (!a.Available) return b.Available ? -1 : 0;
  if (!b.Available) return 1;
  switch (a.Soort) {
    case asString:
      // Equal UTF-8 strings are settled here without the cost of two conversions.
      if (a.StringValue == b.StringValue) return 0;
      return CompareOrdered(attributen_detail::ToUtf16Units(a.StringValue),
                            attributen_detail::ToUtf16Units(b.StringValue));
    case asInteger:
      return CompareOrdered(a.IntegerValue, b.IntegerValue);
    case asReal:
      // Comparing the shown texts first keeps differences beyond the displayed precision from
      // counting. Once the texts differ, the full values decide the order.
      if (FormatFloatAuto(a.RealValue) == FormatFloatAuto(b.RealValue)) return 0;
      return a.RealValue < b.RealValue ? -1 : 1;
    case asBoolean:
      return CompareOrdered(a.BoolValue, b.BoolValue);
    case asComplex: {
      const double ma = GetComplexModulus(a.ComplexValue);
      const double mb = GetComplexModulus(b.ComplexValue);
      // Angles play no part: 3+j4 and 5+j0 both have modulus 5 and compare as equal. Unlike the
      // real case, the moduli are compared without going through the shown text.
      if (ma == mb) return 0;
      return ma >= mb ? 1 : -1;
    }
    case asDate:
      return CompareOrdered(a.RealValue, b.RealValue);
  }
  return 0;
}

bool SameStringLists(const TStringList& a, const TStringList& b) { return a.Lines() == b.Lines(); }

// ---- Shared texts ----

std::string JaNeeText(bool value) { return Vertaal(value ? "ja" : "nee"); }

std::string InUitText(bool value) { return Vertaal(value ? "in" : "uit"); }

std::string SwitchStateText(int32_t state) {
  switch (state) {
    case 0:
      return Vertaal("uit");
    case 1:
      return Vertaal("in");
    case 2:
      return Vertaal("i/u");
    default:
      return {};
  }
}

// The result feeds SwitchStateText: four closed conductors give 1 and "in", while one that differs
// gives 2 and "i/u" before translation.
int32_t CombinedSwitchState(bool a, bool b, bool c, bool d) {
  if (a == b && b == c && c == d) return a ? 1 : 0;
  return 2;
}

std::string AuxiliaryConductorFlagsText(bool h1, bool h2, bool h3, bool h4) {
  std::string text;
  const bool flags[] = {h1, h2, h3, h4};
  for (int i = 0; i < 4; ++i) {
    if (!flags[i]) continue;
    // The separator depends on the text so far and not on i, since earlier flags may have been
    // skipped: h2 and h4 give "h2-h4".
    if (!text.empty()) text += "-";
    text += "h" + std::to_string(i + 1);
  }
  return text;
}

// Before translation, {2, 1, 3, 4, 0} gives "f1-L2; f2-L1; s-": positions 3 and 4 match their
// numbers and are skipped, and position 5 is not connected. Positions from 6 on are named "ha1",
// "ha2" and so forth.
std::string ConductorMappingText(std::span<const int8_t> conductors) {
  std::string text;
  for (std::size_t i = 0; i < conductors.size(); ++i) {
    const int position = static_cast<int>(i) + 1;
    const int number = conductors[i];
    if (number == position) continue;
    std::string positionName;
    if (position <= 3)
      positionName = Vertaal("f") + std::to_string(position);
    else if (position == 4)
      positionName = "n";
    else if (position == 5)
      positionName = Vertaal("s");
    else
      positionName = Vertaal("ha") + std::to_string(position - 5);
    // Stays empty for 0 and for numbers outside 1..9, so the entry then ends in its dash.
    std::string conductorName;
    if (number >= 1 && number <= 3)
      conductorName = "L" + std::to_string(number);
    else if (number == 4)
      conductorName = "N";
    else if (number == 5)
      conductorName = "PE";
    else if (number >= 6 && number <= 9)
      conductorName = "h" + std::to_string(number - 5);
    if (!text.empty()) text += "; ";
    text += positionName + "-" + conductorName;
  }
  return text;
}

std::string ParticularsText(const TStringList& particulars, const TNetwerkEigenschappen& properties) {
  std::string text;
  for (const std::string& line : particulars.Lines()) {
    std::string name, value, entry;
    if (SplitNameValue(line, name, value)) {
      // The marker has to be read before the next line strips it. The stripped name is then used
      // both for the lookup in the hidden list and for display.
      const bool marked = name.starts_with("!");
      name = StripRemarkMarker(name);
      if (!marked && properties.OnzichtbareKenmerken.IndexOfText(name) >= 0) continue;
      entry = IsBlankText(name) ? value : name + ": " + value;
    } else {
      entry = value;  // the trimmed line
    }
    // Skipping blank entries before the separator is added prevents a stray "; " in the result.
    if (IsBlankText(entry)) continue;
    if (!text.empty()) text += "; ";
    text += entry;
  }
  return text;
}

std::string NoteText(std::string_view note) {
  std::string text;
  text.reserve(note.size());
  for (std::size_t i = 0; i < note.size(); ++i) {
    // The bound is tested before the next character is read, so a CR at the very end is safe to
    // meet. A CR or LF on its own is copied unchanged.
    if (note[i] == '\r' && i + 1 < note.size() && note[i + 1] == '\n') {
      text += ' ';
      ++i;
    } else {
      text += note[i];
    }
  }
  return text;
}

std::string SelectionNamesText(const TKardonObject* object, const TNetwerk& network) {
  std::string text;
  for (const TSelectie* selection : network.SelectieLijst) {
    if (selection == nullptr || selection->Deleted) continue;
    const auto& members = selection->KardonObjecten;
    // Membership is decided by pointer identity, so another object with the same name does not
    // count. The names appear in the order of the network's selection list.
    if (std::find(members.begin(), members.end(), object) == members.end()) continue;
    if (!text.empty()) text += "; ";
    text += selection->Naam;
  }
  return text;
}

std::string FormatComplexValue(TComplex z, int32_t reDecimals, int32_t imDecimals) {
  std::string form = ProgramOptions != nullptr ? ProgramOptions->ComplexFormat : std::string();
  // Besides supplying the default, this guarantees four characters, which the indexing of form[2]
  // and form[3] below depends on.
  if (form != "a+jb" && form != "a+ib" && form != "a+bj" && form != "a+bi") form = "a+jb";
  std::string text = FormatFloatDecimals(reDecimals, false, z.re);
  // The sign is written separately and the imaginary part formatted from its absolute value, so
  // the letter can stand between them: 3 and -4 without decimals give "3-j4", or "3-4j" in the
  // form "a+bj".
  text += z.im < 0 ? "-" : "+";
  const std::string imaginary = FormatFloatDecimals(imDecimals, false, std::fabs(z.im));
  if (form[2] == 'j' || form[2] == 'i')
    text += std::string(1, form[2]) + imaginary;
  else
    text += imaginary + std::string(1, form[3]);
  return text;
}

// All entries share number 99, so only Naam tells the columns apart, and SetRemarkValue uses it
// for the lookup. With bGeen they are listed for every calculation.
std::vector<TAttribuutBeschrijving> MakeCharacteristicDescriptions(const std::vector<TKardonObject*>& objects) {
  TRemarkNameList names;
  CollectRemarkNames(objects, names, true, false);
  std::vector<TAttribuutBeschrijving> descriptions;
  descriptions.reserve(names.size());
  for (const TRemarkName& name : names)
    descriptions.push_back(
        MaakAttribuutBeschrijving(RemarkAttributeNumber, name.Naam, AttrTekst, name.MaxLengte, 0, "", bGeen, {}));
  return descriptions;
}

// ---- Helpers of the getters ----

void SetRemarkValue(const TStringList& particulars, const TAttribuutBeschrijving& description,
                    TAttribuutWaarde& value) {
  value.StringValue = GetRemarkValuesByName(particulars, description.Naam);
}

// Tests only that the calculation is marked in Resultaten, not that a result object exists;
// AvailableResult adds that second test.
bool ResultAvailable(const TKardonObject& object, const TAttribuutBeschrijving& description,
                     TAttribuutWaarde& value) {
  return SetAttributeAvailable(object.Resultaten.Contains(description.Berekening), value);
}

// Which field is filled depends on which: 0 needs a catalogue entry with the integer letter, the
// others the text letter. Any value besides 0 and 1 yields the ID.
void NodeIdentityValue(const TKnooppunt* node, int32_t which, TAttribuutWaarde& value) {
  if (!SetAttributeAvailable(node != nullptr, value)) return;
  if (which == 0) value.IntegerValue = node->Nr;
  else if (which == 1) value.StringValue = node->Naam;
  else value.StringValue = node->ID;
}

void RailSystemNameValue(const TKnooppunt* node, TAttribuutWaarde& value) {
  // Folds a missing node into a missing rail system, so the single condition below covers both as
  // well as a deleted system.
  const TRailSysteem* rail = node != nullptr ? node->Railsysteem : nullptr;
  if (SetAttributeAvailable(rail != nullptr && !rail->Deleted, value)) value.StringValue = rail->Naam;
}

int32_t GetLSViewIndex(const TNetwerk& network) { return network.LSResult != nullptr ? network.LSResult->ViewIndex : 0; }

bool ReadLSViewValue(std::span<const float> values, const TNetwerk& network, TAttribuutWaarde& value) {
  const int32_t index = GetLSViewIndex(network);
  // The sign is tested before the cast, because a negative index would turn into a huge unsigned
  // number. An empty array fails the second test for every index.
  if (!SetAttributeAvailable(index >= 0 && static_cast<std::size_t>(index) < values.size(), value)) return false;
  value.RealValue = values[static_cast<std::size_t>(index)];
  return true;
}

int32_t GetLF9Ushow(const TNetwerk& network) {
  return network.LF9Result != nullptr ? network.LF9Result->Control.Ushow : 0;
}

bool ReadLF9ShownModulus(const TLF9Fasor& voltage, const TNetwerk& network, TAttribuutWaarde& value) {
  const int32_t shown = GetLF9Ushow(network);
  // The phasor also has an entry 2, the spread, which is not a voltage situation; the range test
  // keeps it from being shown as one.
  if (!SetAttributeAvailable(shown >= -1 && shown <= 1, value)) return false;
  value.RealValue = GetComplexModulus(voltage[shown]);
  return true;
}

double LF9UpperModulus(const TLF9Fasor& current) { return GetComplexModulus(current[1]); }

// The numbers must match the cases in ReliabilityValue. Two rows share the caption "P", so only
// number and unit distinguish them.
void AddReliabilityAttributes(TCatalogusBouwer& builder) {
  builder.Groep(Vertaal("Betrouwbaarheid"), bB);
  builder.Item(341, "F", AttrVast, 7, 4, Vertaal("/jaar"));
  builder.Item(342, "D", AttrVast, 5, 0, Vertaal("min"));
  builder.Item(343, "P", AttrVast, 6, 0, Vertaal("min/j"));
  builder.Item(344, "P", AttrVast, 6, 4, "%");
}

void ReliabilityValue(const TKardonObject& object, const TBetrouwbaarheidResult* result,
                      const TAttribuutBeschrijving& description, TAttribuutWaarde& value) {
  // A null return means AvailableResult has already cleared Available, so nothing more needs
  // recording before leaving.
  const TBetrouwbaarheidResult* r = AvailableResult(object, result, description, value);
  if (r == nullptr) return;
  switch (description.Roepnummer) {
    case 341: value.RealValue = r->F; break;
    case 342: value.RealValue = r->D; break;
    case 343: value.RealValue = r->Pmj; break;
    case 344: value.RealValue = r->P; break;
    default: break;
  }
}

double NominalVoltageInVolts(double unomKV) {
  return unomKV >= 1 ? LineVoltageInVolts(unomKV) : PhaseVoltageInVolts(unomKV);
}

double PhaseVoltageInVolts(double unomKV) { return unomKV * 1000 / std::sqrt(3.0); }

double LineVoltageInVolts(double unomKV) { return unomKV * 1000; }

}  // namespace wexa
