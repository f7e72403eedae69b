// The attribute framework: numbered catalogue entries per object kind held in trees, the typed
// value record that the getters of every object family fill, its formatting into list and
// fixed-width column texts, the comparison that sorted lists and the network comparison use,
// and the small texts and result readers that the getters share.
//
// How an object family plugs in (nodes, branches, elements, switchgear, ... each live in a
// module of their own, attributen_<family>.cpp):
//
//  1. Catalogue. The family has a builder BuildXxxAttributeTree(TAttribuutBoom&, kind) that
//     starts a TCatalogusBouwer on the tree (which clears it) and adds its entries in the fixed
//     order of the catalogue: Item() for an attribute, Groep() for a top-level group header
//     whose following items become its children, SubGroep() for a header inside the current
//     group, Boven() to go back to the top level. Captions and units that are words are passed
//     through Vertaal by the builder itself; symbols ("UL1", "V", "%") are passed as they stand.
//     A number keeps its meaning for ever (report definition files store it).
//
//  2. Getter. One getter per object kind, with the signature
//       void GetXxxAttributeValue(const TXxx& object, const TAttribuutBeschrijving& d,
//                                 const TNetwerk& network, TAttribuutWaarde& v);
//     It calls ResetAttributeValue, switches on d.Roepnummer and fills the one typed field
//     that belongs to the catalogue letter, and ends with FormatAttributeValue(v, d). A result
//     row first asks AvailableResult (or ResultAvailable) and reads the result only when that
//     holds; further conditions go through SetAttributeAvailable, which only ever clears
//     Available. A kind getter hands every number it does not serve to the common getter of
//     its family (which resets, fills and formats on its own) and then formats once more.
//     Number 99 is the value of one characteristic: SetRemarkValue. A number nobody serves
//     leaves the value as reset (available, zero or empty).
//
//  3. The set of all trees (attributen_catalogus.{h,cpp}): BuildAttributeCatalogue calls the
//     family's builder for every kind of the family that reports list, into the tree of that
//     kind (TAttribuutObject); a family adds its call there.
//
//  4. Listing. Consumers find descriptions by number in the trees (FindTreeNodeByCode,
//     FillDescriptionList, FindAttributeDescription) and call the getter of the kind they
//     list. The descriptions belong to the tree; consumers never free them, except the 99
//     descriptions they make themselves for characteristic columns.
//
// Shared pieces a family uses: the sub-calculation sets SubLS ... SubSVs, AddReliabilityAttributes
// and ReliabilityValue (341..344), ReadLSViewValue (network loading at the viewed step; an
// array without that step gives not available), ReadLF9ShownModulus (voltages at Ushow) and
// LF9UpperModulus (currents, powers and loading at entry 1), the reference voltages, and the
// texts below (ParticularsText, NoteText, SelectionNamesText, ConductorMappingText, ...).
//
// Everything here is reentrant except the one process-wide switch FormatComplexAsReal.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/berekening.h"
#include "core/model/complex.h"
#include "platform/array.h"

namespace wexa {

class TStringList;
struct TNetwerk;
struct TNetwerkEigenschappen;
struct TKardonObject;
struct TKnooppunt;
struct TBetrouwbaarheidResult;

// ---- Catalogue entries ----

// The sub-calculations for which a result entry applies; empty means all of them.
using TSubBerekeningSet = TOrdinalSet<TSubBerekening, SubBerekeningCount>;

// Value-kind letters of the catalogue (TAttribuutBeschrijving::Soort):
//   'C' text, 'I' integer, 'F' real with fixed decimals, 'D' real with automatic precision,
//   'B' yes/no, 'S' switch position (in/uit), 'T' combined switch position of several
//   conductors (0 uit, 1 in, 2 i/u, in IntegerValue), 'A' date (RealValue, a day number),
//   'X' complex, 'M' all characteristics of the object (a consumer replaces it by one 99 column
//   per characteristic name), 'H' group header. Any other letter formats to empty texts.
inline constexpr char16_t AttrTekst = u'C';
inline constexpr char16_t AttrGeheel = u'I';
inline constexpr char16_t AttrVast = u'F';
inline constexpr char16_t AttrAuto = u'D';
inline constexpr char16_t AttrJaNee = u'B';
inline constexpr char16_t AttrSchakelaar = u'S';
inline constexpr char16_t AttrSchakelaars = u'T';
inline constexpr char16_t AttrDatum = u'A';
inline constexpr char16_t AttrComplex = u'X';
inline constexpr char16_t AttrKenmerken = u'M';
inline constexpr char16_t AttrGroep = u'H';

// Sub-calculation sets of the result catalogues.
inline constexpr TSubBerekeningSet SubLS{sbLS};
inline constexpr TSubBerekeningSet SubLSx{sbLSdual, sbLSperiode, sbLSprofiel};
inline constexpr TSubBerekeningSet SubLSp{sbLSprofiel};
inline constexpr TSubBerekeningSet SubSVa{sbSVa, sbSVas};
inline constexpr TSubBerekeningSet SubSVs{sbSVs, sbSVas};

// The number of the value of one characteristic (the description's Naam names it).
inline constexpr int32_t RemarkAttributeNumber = 99;
// The width the builders give every 'D' entry.
inline constexpr int32_t DoubleAttributeWidth = 10;

// One catalogue entry.
struct TAttribuutBeschrijving {
  int32_t Roepnummer{};  // 0 for a group header
  std::string Naam;      // caption, already translated
  char16_t Soort{};      // value-kind letter
  int32_t Lengte{};      // display width in characters; 0 for a group header
  int32_t Decimalen{};
  std::string Eenheid;   // empty when the value has none
  TBerekening Berekening{bGeen};  // the calculation that produces the value; bGeen for object data
  TSubBerekeningSet SubBerekeningen{};
  friend bool operator==(const TAttribuutBeschrijving&, const TAttribuutBeschrijving&) = default;
};

TAttribuutBeschrijving MaakAttribuutBeschrijving(int32_t Roepnummer, std::string_view Naam, char16_t Soort,
                                                 int32_t Lengte, int32_t Decimalen, std::string_view Eenheid,
                                                 TBerekening Berekening, TSubBerekeningSet SubBerekeningen);
// The text a tree shows for an entry: Naam, with " [Eenheid]" when the unit is not empty.
std::string AttributeNodeText(const TAttribuutBeschrijving& description);

// ---- Catalogue trees ----

// One node of a catalogue tree. The tree owns the node, its description and its children.
struct TAttribuutKnoop {
  TAttribuutBeschrijving Beschrijving;
  std::string Tekst;  // AttributeNodeText of the description
  TAttribuutKnoop* Ouder{};  // reference; nullptr at the top level
  std::vector<std::unique_ptr<TAttribuutKnoop>> Kinderen;
};

// The catalogue of one object kind: top-level entries and group headers with their children.
// Index order is the order in which a tree view shows the nodes: each node followed by its
// children, depth first.
class TAttribuutBoom {
 public:
  TAttribuutBoom() = default;
  TAttribuutBoom(const TAttribuutBoom&) = delete;
  TAttribuutBoom& operator=(const TAttribuutBoom&) = delete;

  const std::vector<std::unique_ptr<TAttribuutKnoop>>& TopNodes() const { return top_; }
  bool Empty() const { return top_.empty(); }
  // Every node, in index order.
  std::vector<const TAttribuutKnoop*> NodesInOrder() const;
  int32_t Count() const { return count_; }

 private:
  friend TAttribuutKnoop* VoegAttribuutToe(TAttribuutBoom&, TAttribuutKnoop*, bool, int32_t, std::string_view,
                                           char16_t, int32_t, int32_t, std::string_view, TBerekening,
                                           TSubBerekeningSet);
  friend void ClearAttributeTree(TAttribuutBoom&);
  std::vector<std::unique_ptr<TAttribuutKnoop>> top_;
  int32_t count_{};
};

// Makes the description and adds a node for it. With asChild the node becomes the last child
// of parent; otherwise it is added after the last node on parent's level (with no parent: at
// the end of the top level). A parent that is not in this tree throws EWexaError.
TAttribuutKnoop* VoegAttribuutToe(TAttribuutBoom& tree, TAttribuutKnoop* parent, bool asChild, int32_t Roepnummer,
                                  std::string_view Naam, char16_t Soort, int32_t Lengte, int32_t Decimalen,
                                  std::string_view Eenheid, TBerekening Berekening, TSubBerekeningSet SubBerekeningen);
// Frees every node with its description; descriptions handed out before become invalid.
void ClearAttributeTree(TAttribuutBoom& tree);
// The first node in index order whose description has that number (0 finds the first group
// header); nullptr when there is none.
const TAttribuutKnoop* FindTreeNodeByCode(const TAttribuutBoom& tree, int32_t number);
// Clears list, then adds for each number in order the description that FindTreeNodeByCode
// finds; numbers without an entry are left out. The list refers to the tree's descriptions.
void FillDescriptionList(std::vector<const TAttribuutBeschrijving*>& list, const TAttribuutBoom& tree,
                         std::span<const int32_t> numbers);

// The builders' way of adding entries in catalogue order. Constructing it clears the tree.
// Items go to the top level until a Groep() is started; a group header carries its
// calculation kind, and the items under it take that kind.
class TCatalogusBouwer {
 public:
  explicit TCatalogusBouwer(TAttribuutBoom& tree);
  // A top-level header ('H', number 0, width 0); the following items are its children.
  TAttribuutKnoop* Groep(std::string_view caption, TBerekening calculation = bGeen);
  // A header inside the current group; the following items are its children.
  TAttribuutKnoop* SubGroep(std::string_view caption);
  // Back to the top level: the following items are top-level entries of object data.
  void Boven();
  TAttribuutKnoop* Item(int32_t number, std::string_view caption, char16_t letter, int32_t width,
                        int32_t decimals = 0, std::string_view unit = {}, TSubBerekeningSet subs = {});
  // 'D' entries: width DoubleAttributeWidth, no decimals.
  TAttribuutKnoop* Auto(int32_t number, std::string_view caption, std::string_view unit = {});
  TBerekening Berekening() const { return calculation_; }

 private:
  TAttribuutBoom& tree_;
  TAttribuutKnoop* group_{};
  TBerekening calculation_{bGeen};
};

// The 34 object kinds that a report definition lists, in the field order of the definition;
// the catalogue set (attributen_catalogus.h) has one tree per kind in the same order.
enum TAttribuutObject : uint8_t {
  aoKnooppunt,
  aoLink,
  aoKabel,
  aoHoofdkabel,
  aoVerbinding,
  aoSmoorspoel,
  aoTrafo,
  aoSpecialTrafo,
  aoDwTrafo,
  aoNetvoeding,
  aoSyngen,
  aoSynMot,
  aoAsyngen,
  aoAsynmot,
  aoAsynmotGroep,
  aoWindturbine,
  aoBelasting,
  aoTrafoBel,
  aoCondensator,
  aoSpoel,
  aoNulTrafo,
  aoAansluiting,
  aoAccu,
  aoPV,
  aoGedrag,
  aoGroei,
  aoPatroon,
  aoLastschakelaar,
  aoSmeltveiligheid,
  aoVermogenschakelaar,
  aoVerklikker,
  aoMeetveld,
  aoTekst,
  aoKader,
};
inline constexpr int AttribuutObjectCount = 34;

// The report kind of a branch kind (1..6), element kind (1..15) or secondary kind (1..5);
// false for any other code.
bool AttributeObjectOfBranchKind(uint8_t branchKind, TAttribuutObject& kind);
bool AttributeObjectOfElementKind(uint8_t elementKind, TAttribuutObject& kind);
bool AttributeObjectOfSecondaryKind(uint8_t secondaryKind, TAttribuutObject& kind);

// Whether a report made for one calculation kind lists the entry: object data always; a result
// entry only when its Berekening is that kind and, when its SubBerekeningen is not empty, the
// network's current sub-result of that kind is in the set. Group headers follow the same rule.
bool IsAttributeListedForCalculation(const TAttribuutBeschrijving& description, const TNetwerk& network,
                                     TBerekening calculation);

// ---- The value record ----

enum TAttribuutSoort : uint8_t { asString, asInteger, asReal, asBoolean, asComplex, asDate };

struct TAttribuutWaarde {
  bool Available{true};
  TAttribuutSoort Soort{asString};  // set by FormatAttributeValue from the letter
  std::string StringValue;
  int32_t IntegerValue{};
  double RealValue{};  // also a date as day number
  bool BoolValue{};
  TComplex ComplexValue{};
  double FormattedRealValue{};  // the real as shown
  std::string NotAvailableString;  // shown when not available; a getter may set a mark such as "> 10"
  std::string TrimmedString;       // the shown text without added blanks
  std::string SizedString;         // the shown text fitted to the column width
};

// Available true, texts empty, numbers 0, BoolValue false, ComplexValue 0; Soort unchanged.
void ResetAttributeValue(TAttribuutWaarde& value);
// Returns condition; when it is false, Available becomes false (never back to true).
bool SetAttributeAvailable(bool condition, TAttribuutWaarde& value);
// Sets Soort and builds TrimmedString and SizedString (and FormattedRealValue) from the typed
// field of the description's letter; the column width is the larger of the caption's length
// and Lengte. A value that is not available shows its NotAvailableString.
void FormatAttributeValue(TAttribuutWaarde& value, const TAttribuutBeschrijving& description);

// When true, complex values ('X') are shown as their modulus in half the column width. The
// network report and the advanced selection set it from their options before they fetch values.
extern std::atomic<bool> FormatComplexAsReal;

// -1, 0 or 1: values that are not available sort first and are equal among themselves; then
// by A's Soort. Reals that FormatFloatAuto shows alike are equal. Reads RealValue only.
int32_t VergelijkAttribuutWaarden(const TAttribuutWaarde& a, const TAttribuutWaarde& b);
// Same number of lines and every line equal, with case.
bool SameStringLists(const TStringList& a, const TStringList& b);

// ---- Texts shared by the getters ----

std::string JaNeeText(bool value);    // "ja" / "nee", translated
std::string InUitText(bool value);    // "in" / "uit", translated
std::string SwitchStateText(int32_t state);  // 0 "uit", 1 "in", 2 "i/u", else empty
// 0 or 1 when all four are equal (false 0, true 1), 2 when they differ.
int32_t CombinedSwitchState(bool a, bool b, bool c, bool d);
// "h1", "h2", "h3", "h4" of the flags set, joined by "-"; empty when none is.
std::string AuxiliaryConductorFlagsText(bool h1, bool h2, bool h3, bool h4);
// The conductor number of each position 1..n of one connection end (0 not connected, 1..3
// phases, 4 N, 5 PE, 6..9 h1..h4); positions whose number differs from the position are listed
// as "f1-L2; n-PE; ..."; an identity mapping gives an empty text.
std::string ConductorMappingText(std::span<const int8_t> conductors);
template <int Lo, int Hi>
std::string ConductorMappingText(const Array<int8_t, Lo, Hi>& conductors) {
  return ConductorMappingText(std::span<const int8_t>(conductors.begin(), conductors.end()));
}
// The particulars joined by "; ": "name: value", the value alone for a blank name, the line
// itself without "="; lines of hidden characteristics left out unless the name is marked "!".
std::string ParticularsText(const TStringList& particulars, const TNetwerkEigenschappen& properties);
// The note with every CR LF replaced by one blank.
std::string NoteText(std::string_view note);
// The names of the network's stored selections (not deleted) that hold the object, joined by "; ".
std::string SelectionNamesText(const TKardonObject* object, const TNetwerk& network);
// a+jb in the form of the option ComplexFormat ("a+jb", "a+ib", "a+bj", "a+bi"; any other
// value gives "a+jb").
std::string FormatComplexValue(TComplex z, int32_t reDecimals, int32_t imDecimals);

// The columns that stand for an 'M' entry of a listing: one 99 description per characteristic
// name that the objects carry with a value (in order of first appearance), letter 'C', width
// the longest value found. The consumer owns them.
std::vector<TAttribuutBeschrijving> MakeCharacteristicDescriptions(const std::vector<TKardonObject*>& objects);

// ---- Helpers of the getters ----

// Number 99: the characteristic named by the description's Naam (StringValue).
void SetRemarkValue(const TStringList& particulars, const TAttribuutBeschrijving& description,
                    TAttribuutWaarde& value);
// True when the object's Resultaten holds the description's calculation; otherwise the value
// becomes not available.
bool ResultAvailable(const TKardonObject& object, const TAttribuutBeschrijving& description, TAttribuutWaarde& value);
// The result object when ResultAvailable holds and the object carries it; otherwise nullptr
// with the value not available.
template <class R>
const R* AvailableResult(const TKardonObject& object, const R* result, const TAttribuutBeschrijving& description,
                         TAttribuutWaarde& value) {
  if (!ResultAvailable(object, description, value) || !SetAttributeAvailable(result != nullptr, value)) return nullptr;
  return result;
}

// Number (which 0), name (1) or ID (2) of a node that an object refers to; not available
// without the node.
void NodeIdentityValue(const TKnooppunt* node, int32_t which, TAttribuutWaarde& value);
// The name of the node's rail system; not available without one or when it is deleted.
void RailSystemNameValue(const TKnooppunt* node, TAttribuutWaarde& value);

// The time step of the network loading that the user views (the network's LSResult.ViewIndex;
// 0 without one).
int32_t GetLSViewIndex(const TNetwerk& network);
// RealValue := the entry of a network-loading array at the viewed time step; not available when
// the array has no such entry.
bool ReadLSViewValue(std::span<const float> values, const TNetwerk& network, TAttribuutWaarde& value);

// A per-conductor phasor: [-1] lower bound, [0] value, [1] upper bound, [2] spread.
class TLF9Waarde;
using TLF9Fasor = TLF9Waarde;
// The voltage situation shown (Ushow of the network's LF9Result control; 0 without one).
int32_t GetLF9Ushow(const TNetwerk& network);
// RealValue := modulus of a voltage at the shown situation; not available when Ushow is not
// -1, 0 or 1.
bool ReadLF9ShownModulus(const TLF9Fasor& voltage, const TNetwerk& network, TAttribuutWaarde& value);
// Currents, powers and loading are read at the upper bound: the modulus of entry 1.
double LF9UpperModulus(const TLF9Fasor& current);

// The reliability group that nodes, branches and elements share: header "Betrouwbaarheid"
// (bB) with 341 F [/jaar], 342 D [min], 343 P [min/j], 344 P [%]. The builder stays in the
// group, so a family can add rows of its own after it.
void AddReliabilityAttributes(TCatalogusBouwer& builder);
// 341..344 from the object's reliability result (F, D, Pmj, P).
void ReliabilityValue(const TKardonObject& object, const TBetrouwbaarheidResult* result,
                      const TAttribuutBeschrijving& description, TAttribuutWaarde& value);

// A nominal voltage in kV shown in volts: from 1 kV the line voltage, below it the phase voltage.
double NominalVoltageInVolts(double unomKV);
// Unom × 1000 / √3 and Unom × 1000.
double PhaseVoltageInVolts(double unomKV);
double LineVoltageInVolts(double unomKV);

}  // namespace wexa
