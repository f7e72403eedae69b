#include "core/model/referenties.h"

#include <cstdlib>
#include <limits>
#include <optional>

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/zoeken.h"
#include "core/model/zoekindex.h"
#include "platform/vertaal.h"

namespace wexa {

namespace referenties_detail {

std::string Translated(const char* dutch) { return *dutch == '\0' ? std::string() : Vertaal(dutch); }

// A word of a table indexed by kind code 1..N (entry 0 is the empty word).
template <std::size_t N>
const char* WordOf(const char* const (&table)[N], int kind) {
  return kind >= 1 && static_cast<std::size_t>(kind) < N ? table[kind] : "";
}

constexpr const char* ElementWords[] = {"",
                                        "netvoeding",
                                        "synchrone generator",
                                        "synchrone motor",
                                        "asynchrone generator",
                                        "asynchrone motor",
                                        "asynchrone motorgroep",
                                        "belasting",
                                        "transformatorbelasting",
                                        "condensator",
                                        "spoel",
                                        "nulpuntstransformator",
                                        "windturbine",
                                        "aansluiting",
                                        "accu",
                                        "PV"};
constexpr const char* ElementPluralWords[] = {"",
                                              "netvoedingen",
                                              "synchrone generatoren",
                                              "synchrone motoren",
                                              "asynchrone generatoren",
                                              "asynchrone motoren",
                                              "asynchrone motorgroepen",
                                              "belastingen",
                                              "transformatorbelastingen",
                                              "condensatoren",
                                              "spoelen",
                                              "nulpuntstransformatoren",
                                              "windturbines",
                                              "aansluitingen",
                                              "accu's",
                                              "PV's"};
constexpr const char* BranchWords[] = {"", "verbinding", "kabel", "transformator", "smoorspoel",
                                       "speciale transformator", "link"};
constexpr const char* BranchPluralWords[] = {"", "verbindingen", "kabels", "transformatoren", "smoorspoelen",
                                             "speciale transformatoren", "links"};
constexpr const char* SecondaryWords[] = {"", "meetveld", "lastschakelaar", "smeltveiligheid", "vermogenschakelaar",
                                          "kortsluitverklikker"};
constexpr const char* SecondaryPluralWords[] = {"", "meetvelden", "lastschakelaars", "smeltveiligheden",
                                                "vermogenschakelaars", "kortsluitverklikkers"};
// By object kind code, for the count phrase of any object.
constexpr const char* ObjectWords[] = {"",       "knooppunt",
                                       "tak",    "driewikkelingstransformator",
                                       "element", "schakelaar/beveiliging",
                                       "tekst",  "kader",
                                       "legenda"};
constexpr const char* ObjectPluralWords[] = {"",          "knooppunten",
                                             "takken",    "driewikkelingstransformatoren",
                                             "elementen", "schakelaars/beveiligingen",
                                             "teksten",   "kaders",
                                             "legenda's"};

constexpr const char* BranchTags[] = {"",       "[LINE]", "[CABLE]", "[TRANSFORMER]", "[COIL]",
                                      "[SPECIAL TRANSFORMER]", "[LINK]"};
constexpr const char* ElementTags[] = {"",
                                       "[SOURCE]",
                                       "[SYNCHRONOUS GENERATOR]",
                                       "[SYNCHRONOUS MOTOR]",
                                       "[ASYNCHRONOUS GENERATOR]",
                                       "[ASYNCHRONOUS MOTOR]",
                                       "[ASYNCHRONOUS MOTORGROUP]",
                                       "[LOAD]",
                                       "[TRANSFORMERLOAD]",
                                       "[SHUNTCAPACITOR]",
                                       "[SHUNTCOIL]",
                                       "[ZIGZAGCOIL]",
                                       "[WINDTURBINE]",
                                       "[HOME]",
                                       "[ACCU]",
                                       "[PV]"};
constexpr const char* SecondaryTags[] = {"", "[MEASURE FIELD]", "[LOAD SWITCH]", "[FUSE]", "[CIRCUIT BREAKER]",
                                         "[INDICATOR]"};

// A signed decimal 32-bit number with optional leading blanks and nothing after its
// digits; none for anything else, an empty number or one out of range.
std::optional<int32_t> ParseNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

// The two sources a code is resolved against: the network's lists or an index of them.
struct NetworkLookup {
  const TNetwerk& network;
  TKardonObject* Node(int32_t nr) const { return FindNodeByNumber(network, nr); }
  TKardonObject* Branch(uint8_t kind, int32_t nr) const { return FindBranchByKindAndNumber(network, kind, nr); }
  TKardonObject* ThreeWinding(int32_t nr) const { return FindThreeWindingTransformerByNumber(network, nr); }
  TKardonObject* Element(uint8_t kind, int32_t nodeNr, int32_t subNr) const {
    return FindElementByNodeNumber(network, kind, nodeNr, subNr);
  }
  TKardonObject* Secondary(uint8_t kind, int32_t nr) const { return FindSecondaryByKindAndNumber(network, kind, nr); }
  TKardonObject* Text(int32_t nr) const { return FindTextByNumber(network, nr); }
  TKardonObject* Frame(int32_t nr) const { return FindFrameByNumber(network, nr); }
  TKardonObject* Legend(int32_t nr) const { return FindLegendByNumber(network, nr); }
};

struct IndexLookup {
  const TObjectNumberIndex& index;
  TKardonObject* Node(int32_t nr) const { return index.FindNode(nr); }
  TKardonObject* Branch(uint8_t kind, int32_t nr) const { return index.FindBranch(kind, nr); }
  TKardonObject* ThreeWinding(int32_t nr) const { return index.FindThreeWindingTransformer(nr); }
  TKardonObject* Element(uint8_t kind, int32_t nodeNr, int32_t subNr) const {
    return index.FindElement(kind, nodeNr, subNr);
  }
  TKardonObject* Secondary(uint8_t kind, int32_t nr) const { return index.FindSecondary(kind, nr); }
  TKardonObject* Text(int32_t nr) const { return index.FindText(nr); }
  TKardonObject* Frame(int32_t nr) const { return index.FindFrame(nr); }
  TKardonObject* Legend(int32_t nr) const { return index.FindLegend(nr); }
};

template <class Lookup>
TKardonObject* Resolve(const Lookup& lookup, std::string_view code) {
  if (code.size() < 2) return nullptr;
  const auto first = static_cast<unsigned char>(code[0]);
  if (first >= 0x80) return nullptr;  // no kind letter lies outside ASCII
  const auto letter = static_cast<char16_t>(first);
  const std::string_view rest = code.substr(1);
  const uint8_t objectKind = ObjectKindFromLetter(letter);
  if (objectKind == okElement) {
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos) return nullptr;
    const auto nodeNr = ParseNumber(rest.substr(0, dot));
    const auto subNr = ParseNumber(rest.substr(dot + 1));
    if (!nodeNr || !subNr) return nullptr;
    const uint8_t kind = ElementKindFromLetter(letter);
    return kind == 0 ? nullptr : lookup.Element(kind, *nodeNr, *subNr);
  }
  if (objectKind == okGeen) return nullptr;
  const auto nr = ParseNumber(rest);
  if (!nr) return nullptr;
  switch (objectKind) {
    case okKnooppunt: return lookup.Node(*nr);
    case okTak: {
      const uint8_t kind = BranchKindFromLetter(letter);
      return kind == 0 ? nullptr : lookup.Branch(kind, *nr);
    }
    case okDwTrafo: return lookup.ThreeWinding(*nr);
    case okSecundair: {
      const uint8_t kind = SecondaryKindFromLetter(letter);
      return kind == 0 ? nullptr : lookup.Secondary(kind, *nr);
    }
    case okTekst: return lookup.Text(*nr);
    case okKader: return lookup.Frame(*nr);
    case okLegenda: return lookup.Legend(*nr);
    default: return nullptr;
  }
}

std::string CountPhrase(const char* singular, const char* plural, int32_t count, std::string_view verb,
                        bool knowsSpreken) {
  const bool one = count == 1 || count == -1;
  std::string phrase;
  if (count >= 0) phrase = std::to_string(count) + " ";
  phrase += Translated(one ? singular : plural);
  const char* verbForm = nullptr;
  if (verb == "zijn") verbForm = one ? "is" : "zijn";
  else if (verb == "hebben") verbForm = one ? "heeft" : "hebben";
  else if (knowsSpreken && verb == "spreken") verbForm = one ? "spreekt" : "spreken";
  if (verbForm != nullptr) phrase += " " + Vertaal(verbForm);
  return phrase;
}

std::string DisplayName(int32_t nr, const std::string& name) { return nr <= 0 ? Vertaal(name) : name; }

}  // namespace referenties_detail

// ---- Reference codes ----

std::string GetObjectReferenceCode(const TKardonObject* object) {
  const uint8_t kind = GetObjectKindCode(object);
  if (kind == okGeen) return "?000";
  // Every kind letter is ASCII.
  const std::string letter(1, static_cast<char>(GetObjectKindLetter(object)));
  switch (kind) {
    case okKnooppunt: return letter + std::to_string(static_cast<const TKnooppunt*>(object)->Nr);
    case okTak: return letter + std::to_string(static_cast<const TTak*>(object)->Nr);
    case okDwTrafo: return letter + std::to_string(static_cast<const TDwTrafo*>(object)->Nr);
    case okElement: {
      const auto* element = static_cast<const TElement*>(object);
      // Without its node an element cannot be named; a code that resolves to nothing is
      // better than one that names the element of another node.
      if (element->Knooppunt == nullptr) return "?000";
      return letter + std::to_string(element->Knooppunt->Nr) + "." + std::to_string(element->SubNr);
    }
    case okSecundair: return letter + std::to_string(static_cast<const TSecundair*>(object)->Nr);
    case okTekst: return letter + std::to_string(static_cast<const TTekst*>(object)->Nr);
    case okKader: return letter + std::to_string(static_cast<const TKader*>(object)->Nr);
    case okLegenda: return letter + std::to_string(static_cast<const TLegenda*>(object)->Nr);
    default: return "?000";
  }
}

TKardonObject* FindObjectByReferenceCode(const TNetwerk& network, std::string_view code) {
  return referenties_detail::Resolve(referenties_detail::NetworkLookup{network}, code);
}

TKardonObject* FindObjectByReferenceCode(const TObjectNumberIndex& index, std::string_view code) {
  return referenties_detail::Resolve(referenties_detail::IndexLookup{index}, code);
}

// ---- Section tags ----

std::string GetNodeSectionTag() { return "[NODE]"; }
std::string GetBranchSectionTag(uint8_t branchKind) {
  return referenties_detail::WordOf(referenties_detail::BranchTags, branchKind);
}
std::string GetElementSectionTag(uint8_t elementKind) {
  return referenties_detail::WordOf(referenties_detail::ElementTags, elementKind);
}
std::string GetSecondarySectionTag(uint8_t secondaryKind) {
  return referenties_detail::WordOf(referenties_detail::SecondaryTags, secondaryKind);
}
std::string GetTextSectionTag() { return "[TEXT]"; }
std::string GetFrameSectionTag() { return "[FRAME]"; }
std::string GetLegendSectionTag() { return "[LEGEND]"; }
std::string GetLoadGrowthSectionTag() { return "[LOADGROWTH]"; }
std::string GetLoadPatternSectionTag() { return "[PROFILE]"; }
std::string GetCableLoadSectionTag() { return "[CABLE LOAD]"; }
std::string GetCableSASectionTag() { return "[CABLE SA]"; }
std::string GetCableOVSectionTag() { return "[CABLE PL]"; }
std::string GetCablePVSectionTag() { return "[CABLE PV]"; }
std::string GetCableHeatPumpSectionTag() { return "[CABLE HEATPUMP]"; }
std::string GetSelectionSectionTag() { return "[SELECTION]"; }
std::string GetSheetSectionTag() { return "[SHEET]"; }

// ---- Kind words ----

std::string GetElementKindWord(uint8_t elementKind) {
  using namespace referenties_detail;
  return Translated(WordOf(ElementWords, elementKind));
}
std::string GetElementKindPluralWord(uint8_t elementKind) {
  using namespace referenties_detail;
  return Translated(WordOf(ElementPluralWords, elementKind));
}
std::string GetElementKindWordOf(const TElement* element) { return GetElementKindWord(GetElementKindCode(element)); }

std::string GetBranchKindWord(uint8_t branchKind) {
  using namespace referenties_detail;
  return Translated(WordOf(BranchWords, branchKind));
}
std::string GetBranchKindPluralWord(uint8_t branchKind) {
  using namespace referenties_detail;
  return Translated(WordOf(BranchPluralWords, branchKind));
}
std::string GetBranchKindWordOf(const TTak* branch) { return GetBranchKindWord(GetBranchKindCode(branch)); }

std::string GetSecondaryKindWord(uint8_t secondaryKind) {
  using namespace referenties_detail;
  return Translated(WordOf(SecondaryWords, secondaryKind));
}
std::string GetSecondaryKindPluralWord(uint8_t secondaryKind) {
  using namespace referenties_detail;
  return Translated(WordOf(SecondaryPluralWords, secondaryKind));
}
std::string GetSecondaryKindWordOf(const TSecundair* secondary) {
  return GetSecondaryKindWord(GetSecondaryKindCode(secondary));
}

std::string GetObjectKindWordOf(const TKardonObject* object) {
  switch (GetObjectKindCode(object)) {
    case okKnooppunt: return GetNodeWord();
    case okTak: return GetBranchKindWordOf(static_cast<const TTak*>(object));
    case okDwTrafo: return GetThreeWindingTransformerWord();
    case okElement: return GetElementKindWordOf(static_cast<const TElement*>(object));
    case okSecundair: return GetSecondaryKindWordOf(static_cast<const TSecundair*>(object));
    case okTekst: return GetTextWord();
    case okKader: return GetFrameWord();
    case okLegenda: return GetLegendWord();
    default: return {};
  }
}

std::string GetElementShortKindWord(const TElement* element) {
  switch (GetElementKindCode(element)) {
    case ekSyngen:
    case ekASynGen: return Vertaal("generator");
    case ekSynMot:
    case ekASynMot: return Vertaal("motor");
    case ekASynMotGroep: return Vertaal("motorgroep");
    default: return GetElementKindWordOf(element);
  }
}

std::string GetNodeWord() { return Vertaal("knooppunt"); }
std::string GetNodePluralWord() { return Vertaal("knooppunten"); }
std::string GetThreeWindingTransformerWord() { return Vertaal("driewikkelingstransformator"); }
std::string GetThreeWindingTransformerPluralWord() { return Vertaal("driewikkelingstransformatoren"); }
std::string GetTextWord() { return Vertaal("tekst"); }
std::string GetTextPluralWord() { return Vertaal("teksten"); }
std::string GetFrameWord() { return Vertaal("kader"); }
std::string GetFramePluralWord() { return Vertaal("kaders"); }
std::string GetLegendWord() { return Vertaal("legenda"); }
std::string GetLegendPluralWord() { return Vertaal("legenda's"); }
std::string GetSheetWord() { return Vertaal("blad"); }
std::string GetSheetPluralWord() { return Vertaal("bladen"); }
std::string GetSelectionWord() { return Vertaal("selectie"); }
std::string GetSelectionPluralWord() { return Vertaal("selecties"); }
std::string GetVariantWord() { return Vertaal("variant"); }
std::string GetVariantPluralWord() { return Vertaal("varianten"); }
std::string GetScenarioWord() { return Vertaal("scenario"); }
std::string GetScenarioPluralWord() { return Vertaal("scenario's"); }
std::string GetDynamicCaseWord() { return Vertaal("dynamische casus"); }
std::string GetDynamicCasePluralWord() { return Vertaal("dynamische casussen"); }
std::string GetLoadBehaviourWord() { return Vertaal("belastingsgedrag"); }
std::string GetLoadBehaviourPluralWord() { return Vertaal("belastingsgedragingen"); }
std::string GetLoadGrowthWord() { return Vertaal("belastinggroei"); }
std::string GetLoadGrowthPluralWord() { return Vertaal("belastinggroeien"); }
std::string GetLoadPatternWord() { return Vertaal("profiel"); }
std::string GetLoadPatternPluralWord() { return Vertaal("profielen"); }
std::string GetMutualCouplingWord() { return Vertaal("mutuele koppeling"); }
std::string GetRailSystemWord() { return Vertaal("railsysteem"); }
std::string GetProtectionWord() { return Vertaal("beveiliging"); }
std::string GetCableLoadWord() { return Vertaal("kabelbelasting"); }
std::string GetCableSAWord() { return Vertaal("Zeduvu-Zedezuzu-kabelbelasting"); }
std::string GetCableOVWord() { return Vertaal("kabel-OV"); }
std::string GetCablePVWord() { return Vertaal("kabel-PV"); }
std::string GetCableHeatPumpWord() { return Vertaal("kabel-warmtepomp"); }

// ---- Count phrases ----

std::string FormatObjectCountPhrase(uint8_t objectKind, int32_t count, std::string_view verb) {
  using namespace referenties_detail;
  return CountPhrase(WordOf(ObjectWords, objectKind), WordOf(ObjectPluralWords, objectKind), count, verb, false);
}
std::string FormatBranchCountPhrase(uint8_t branchKind, int32_t count, std::string_view verb) {
  using namespace referenties_detail;
  return CountPhrase(WordOf(BranchWords, branchKind), WordOf(BranchPluralWords, branchKind), count, verb, false);
}
std::string FormatElementCountPhrase(uint8_t elementKind, int32_t count, std::string_view verb) {
  using namespace referenties_detail;
  return CountPhrase(WordOf(ElementWords, elementKind), WordOf(ElementPluralWords, elementKind), count, verb, false);
}
std::string FormatSecondaryCountPhrase(uint8_t secondaryKind, int32_t count, std::string_view verb) {
  using namespace referenties_detail;
  return CountPhrase(WordOf(SecondaryWords, secondaryKind), WordOf(SecondaryPluralWords, secondaryKind), count, verb,
                     true);
}

// ---- Further words ----

std::string GetProtectionKindWord(TBeveiligingSoort kind) {
  constexpr const char* words[] = {"",          "stroom",   "aardfout",      "thermisch",    "onbalans",
                                   "distantie", "spanning", "differentiaal", "aardfoutdiff."};
  return referenties_detail::Translated(referenties_detail::WordOf(words, kind));
}

std::string GetLoadModelWord(TBelastingGedragSoort model) {
  switch (model) {
    case bgI: return Vertaal("constante stroom");
    case bgS: return Vertaal("constant vermogen");
    case bgY: return Vertaal("constante weerstand");
    default: return {};
  }
}

std::string GetNodePreposition(const TKardonObject* object) {
  return Vertaal(GetObjectKindCode(object) == okKnooppunt ? "op" : "in");
}

std::string GetMachineSymbolLetter(const TElement* element) {
  switch (GetElementKindCode(element)) {
    case ekSyngen: return "G";
    case ekSynMot: return "S";
    case ekASynGen: return "A";
    case ekASynMot:
    case ekASynMotGroep: return "M";
    case ekWindturbine: return "W";
    default: return " ";
  }
}

std::string GetLoadBehaviourDisplayName(const TGedrag* behaviour) {
  return behaviour == nullptr ? std::string() : referenties_detail::DisplayName(behaviour->Nr, behaviour->Naam);
}

std::string GetLoadGrowthDisplayName(const TGroei* growth) {
  return growth == nullptr ? std::string() : referenties_detail::DisplayName(growth->Nr, growth->Naam);
}

}  // namespace wexa
