/*
 * Compares two networks and writes the outcome as lines of text: the objects of one without a
 * counterpart in the other, and the names of the attributes in which paired objects differ.
 * VergelijkNetwerk runs the one-way walk twice with the networks swapped. Each walk goes from
 * nodes and elements to branches, three-winding transformers and secondary objects, and puts the
 * pairs found at one stage into the shared counterpart cache before the next stage begins.
 * TComparison turns a pair of objects into a string of attribute names, and an empty string means
 * no line is written.
 */
#include "core/exchange/netwerkvergelijking.h"

#include <array>
#include <functional>

#include "core/attributes/attributen.h"
#include "core/attributes/attributen_catalogus.h"
#include "core/attributes/attributen_elementen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/editing/tegenhangers.h"
#include "core/model/annotaties.h"
#include "core/model/arrays.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/zoeken.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The attributes compared per kind, by number in the kind's catalogue.
const char* CompareCodes(TAttribuutObject kind) {
  // The order of the numbers is the order in which the names appear on a difference line, which is
  // why the cable's list need not ascend. The numbers mean something only within their own kind:
  // the same number may stand for another attribute elsewhere.
  switch (kind) {
    case aoKnooppunt: return "102,103,104,105,111,112,120,121,122,123,124,125,126,127,128,114,115";
    case aoLink: return "102,106,111,113,118,119,141,142,143,144,145,146";
    case aoKabel:
      return "102,106,111,113,118,119,141,142,143,144,145,146,147,148,149,150,151,152,161,171,172,191,192,193,189,"
             "190,158,194,195,196,188,157,155,156,186,197,198,199,185,187,181,182,184";
    case aoSmoorspoel: return "102,106,111,113,118,119,141,142,143,144,151,152,153,154";
    case aoTrafo: return "102,106,111,113,118,119,141,142,143,144,145,146,147,148,149,152,161,162,163,164,165";
    case aoSpecialTrafo:
      return "102,106,111,113,118,119,141,142,143,144,145,146,147,148,149,150,151,161,162,163,164,165,166";
    case aoNetvoeding: return "106,107,108,112,161,162,163,164,144,142";
    case aoSyngen: return "106,107,108,112,141,142,144,145,146,147";
    case aoAsyngen: return "106,107,108,112,141,142,161,162,163";
    case aoAsynmot: return "106,107,108,112,141,142,143,146,161,162,163,191";
    case aoBelasting: return "106,107,108,112,151,152,156,146";
    case aoCondensator: return "106,107,108,112,141,144,145";
    case aoNulTrafo: return "106,107,108,112,161";
    case aoAansluiting:
      return "106,107,108,112,141,142,143,144,145,146,147,148,149,150,151,152,153,159,161,162,171,172,181,182,183,"
             "184,185,186,187,190,191,192,193,194,195,196,197,198,199,200";
    case aoAccu: return "106,107,108,112,142,143,151,152,161,162,171";
    case aoSmeltveiligheid: return "102,109,111,113,161,162";
    case aoLastschakelaar: return "102,109,161,162";
    case aoVermogenschakelaar: return "102,109,111,113,161,162,171,172,291,292";
    case aoMeetveld: return "102,109,111,113,121,122,131,132,151,152";
    // A kind without a list yields no descriptions, so its objects are checked for presence but
    // never show an attribute difference.
    default: return "";
  }
}

using TDescriptions = std::vector<const TAttribuutBeschrijving*>;

// Holds the attribute catalogue for one walk, with the descriptions to compare looked up per kind
// on first use. The catalogue must live as long as the lists, which point into it.
class TComparison {
 public:
  TComparison(const TNetwerk& a, const TNetwerk& b) : a_(a), b_(b) { BuildAttributeCatalogue(catalogue_); }

  const TDescriptions& ListOf(TAttribuutObject kind) {
    auto& list = lists_[kind];
    // A separate flag marks a list as built, because an empty list is a valid result and would
    // otherwise be parsed again for each object. Numbers the catalogue does not know are dropped.
    if (!built_[kind]) {
      std::vector<int32_t> codes;
      ParseIntegerList(codes, CompareCodes(kind));
      for (int32_t code : codes)
        if (const TAttribuutBeschrijving* d = FindAttributeDescription(catalogue_, kind, code)) list.push_back(d);
      built_[kind] = true;
    }
    return list;
  }
  // The names of the attributes whose values differ, each followed by "; ".
  template <class Get>
  std::string Differences(const TDescriptions& list, Get getA, Get getB) const {
    std::string names;
    for (const TAttribuutBeschrijving* d : list) {
      // Fresh, reset values for each attribute keep anything a getter left behind from reaching
      // the next comparison.
      TAttribuutWaarde va, vb;
      ResetAttributeValue(va);
      ResetAttributeValue(vb);
      getA(*d, va);
      getB(*d, vb);
      // Both sides are formatted by the same description before they are compared, so the
      // comparison sees them in the same form.
      FormatAttributeValue(va, *d);
      FormatAttributeValue(vb, *d);
      // The separator also follows the last name, so results can be joined as they are: "a; " and
      // "b; " make "a; b; ". The cable parts below rely on this.
      if (VergelijkAttribuutWaarden(va, vb) != 0) names += d->Naam + "; ";
    }
    return names;
  }

  const TNetwerk& a_;
  const TNetwerk& b_;

 private:
  TAttribuutCatalogus catalogue_;
  std::array<TDescriptions, AttribuutObjectCount> lists_{};
  std::array<bool, AttribuutObjectCount> built_{};
};

// Keeps what follows the last backslash, colon or slash: "D:\net\noord" gives "noord", and a
// caption without any of them stays whole. A caption ending in a separator gives an empty name.
std::string NetworkNameOfCaption(const std::string& caption) {
  const std::size_t at = caption.find_last_of("\\:/");
  return at == std::string::npos ? caption : caption.substr(at + 1);
}

// The underline is measured in characters, not bytes: "één" takes five bytes in UTF-8 but asks for
// three dashes.
void AddWithDashes(TStringList& list, const std::string& line) {
  list.Add(line);
  list.Add(MakeDashes(static_cast<int32_t>(Utf8Length(line))));
}

// The recorded counterparts are only for one direction's walk; they go on every way out.
struct TCacheScope {
  // Clearing on entry drops records left by an earlier use of the shared cache, which could name
  // objects of other networks.
  TCacheScope() { CounterpartCache().Clear(); }
  ~TCacheScope() { CounterpartCache().Clear(); }
  // A copy would clear the shared cache when it was destroyed, in the middle of the walk.
  TCacheScope(const TCacheScope&) = delete;
  TCacheScope& operator=(const TCacheScope&) = delete;
};

}  // namespace

// Adds to both lists without clearing them, so a caller that reuses them must empty them first.
// Deleted objects of a are skipped. The order of the stages matters: a stage may look up
// counterparts that an earlier one recorded.
void VergelijkNetwerkEenRichting(const TNetwerk& a, const TNetwerk& b, const std::string& captionA,
                                 TStringList& differences, TStringList& missing, const std::string& captionB) {
  TCacheScope scope;
  TCounterpartCache& cache = CounterpartCache();
  // B does not change during the walk: its objects are looked up through an index built once.
  IndexCounterpartTarget(b);
  TComparison cmp(a, b);
  // Both headings are written before anything is compared, so they also stand above an empty
  // result.
  AddWithDashes(missing, Vertaal("Objecten in") + " " + NetworkNameOfCaption(captionA) + ", " +
                             Vertaal("maar niet in") + " " + NetworkNameOfCaption(captionB));
  AddWithDashes(differences, Vertaal("Attribuutverschillen"));
  // The network's own comment and hyperlinks count as one difference each; which of the lines
  // differ is not told.
  if (!SameStringLists(a.Commentaar, b.Commentaar)) differences.Add(Vertaal("Commentaar"));
  if (!SameStringLists(a.Hyperlinks, b.Hyperlinks)) differences.Add(Vertaal("Hyperlinks"));

  for (const TSheet* s : a.SheetLijst) {
    if (s == nullptr || s->Deleted) continue;
    const TSheet* other = FindSheetByName(b, s->Naam);
    // A sheet with a blank name is listed as missing even if the lookup finds one, since a blank
    // name does not identify a sheet. Sheets that are found are not compared any further.
    if (other == nullptr || other->Deleted || IsBlankText(s->Naam)) missing.Add(DescribeSheet(*s));
  }

  // Takes the joined names of one object, so however many attributes differ, the object gets a
  // single line, and none when the names are empty.
  auto compareLine = [&](const TKardonObject* object, std::string names) {
    if (!names.empty()) differences.Add(DescribeObject(object, 7) + ": " + names);
  };

  // The pairs wait in local vectors until the whole node walk is done. The cache receives them
  // together with its active flags, so no lookup has to work with half the records.
  std::vector<std::pair<const TKnooppunt*, TKnooppunt*>> nodePairs;
  std::vector<std::pair<const TElement*, TElement*>> elementPairs;
  for (const TKnooppunt* n : a.KnoopLijst) {
    if (IsNodeDeleted(n)) continue;
    TKnooppunt* c = FindCounterpartNode(b, *n);
    nodePairs.emplace_back(n, c);
    if (c != nullptr) {
      // Each getter is given the network its own object belongs to: a with n, b with c. Exchanging
      // them would read an object's attributes against the wrong network.
      compareLine(n, cmp.Differences(
                         cmp.ListOf(aoKnooppunt),
                         std::function([&](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                           KnooppuntAttribuutWaarde(*n, d, a, v);
                         }),
                         std::function([&](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                           KnooppuntAttribuutWaarde(*c, d, b, v);
                         })));
    } else {
      missing.Add(DescribeObject(n, 7));
    }
    for (const TElement* e : n->ElementLijst) {
      if (e == nullptr || IsElementDeleted(e)) continue;
      // Without a counterpart for the node there is nowhere to look, so its elements are missing
      // too: a missing node with three undeleted elements gives four lines.
      TElement* ce = c != nullptr ? FindCounterpartElement(c, *e) : nullptr;
      elementPairs.emplace_back(e, ce);
      if (ce == nullptr) {
        missing.Add(DescribeObject(e, 7));
        continue;
      }
      TAttribuutObject kind{};
      // An element kind without an attribute kind has been found in b at this point, so it is
      // neither missing nor compared.
      if (!AttributeObjectOfElementKind(GetElementKindCode(e), kind)) continue;
      compareLine(e, cmp.Differences(cmp.ListOf(kind),
                                     std::function([&](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                                       GetElementKindAttributeValue(*e, d, a, v);
                                     }),
                                     std::function([&](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                                       GetElementKindAttributeValue(*ce, d, b, v);
                                     })));
    }
  }
  // From here on the end nodes and carriers find their counterparts in these records.
  for (const auto& [n, c] : nodePairs) cache.Nodes.emplace(n, c);
  // The records include pairs with a null counterpart, so a node known to be missing is on record
  // as well. The flag is set only after the last pair is in.
  cache.NodesActive = true;
  for (const auto& [e, c] : elementPairs) cache.Elements.emplace(e, c);
  cache.ElementsActive = true;

  for (const TRailSysteem* r : a.RailsysteemLijst)
    if (!IsRailSystemDeleted(r) && FindMatchingRailSystem(b, *r) == nullptr) missing.Add(DescribeRailSystem(*r));

  std::vector<std::pair<const TTak*, TTak*>> branchPairs;
  for (const TTak* t : a.TakLijst) {
    if (IsBranchDeleted(t)) continue;
    // The nodes must be on record by now, because a branch is recognised by way of its end nodes.
    TTak* c = FindCounterpartBranch(b, *t);
    branchPairs.emplace_back(t, c);
    if (c == nullptr) {
      missing.Add(DescribeObject(t, 7));
      continue;
    }
    TAttribuutObject kind{};
    std::string names;
    // When the branch kind has no attribute kind, names stays empty and the checks on the parts
    // below still run.
    if (AttributeObjectOfBranchKind(GetBranchKindCode(t), kind))
      names = cmp.Differences(cmp.ListOf(kind),
                              std::function([&](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                                GetBranchKindAttributeValue(*t, d, a, v);
                              }),
                              std::function([&](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                                GetBranchKindAttributeValue(*c, d, b, v);
                              }));
    if (GetBranchKindCode(t) == tkKabel) {
      // The cast of c goes by the kind of t, so a counterpart must be of the same branch kind.
      const auto& pa = static_cast<const TKabel*>(t)->Kabeldelen;
      const auto& pb = static_cast<const TKabel*>(c)->Kabeldelen;
      // Parts are paired by position, which makes sense only for equal counts. Three parts against
      // four give just the remark on the count, with no names of part attributes.
      if (pa.size() != pb.size()) {
        names += Vertaal("aantal kabeldelen") + "; ";
      } else {
        // The cable's list is used a second time, now read from the parts. An attribute that
        // differs in two parts is named twice, and the line does not tell which parts they were.
        for (std::size_t i = 0; i < pa.size(); ++i)
          names += cmp.Differences(cmp.ListOf(aoKabel),
                                   std::function([&](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                                     GetCablePartAttributeValue(*pa[i], d, v);
                                   }),
                                   std::function([&](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                                     GetCablePartAttributeValue(*pb[i], d, v);
                                   }));
      }
    } else if (GetBranchKindCode(t) == tkVerbinding) {
      // For this kind only the number of parts is compared, not what the parts contain.
      if (static_cast<const TVerbinding*>(t)->Verbindingdelen.size() !=
          static_cast<const TVerbinding*>(c)->Verbindingdelen.size())
        names += Vertaal("aantal verbindingdelen") + "; ";
    }
    compareLine(t, names);
  }
  // Recorded for the secondary objects further down, whose carrier may be a branch.
  for (const auto& [t, c] : branchPairs) cache.Branches.emplace(t, c);
  cache.BranchesActive = true;

  std::vector<std::pair<const TDwTrafo*, TDwTrafo*>> threeWindingPairs;
  for (const TDwTrafo* d : a.DwTrafoLijst) {
    if (IsThreeWindingTransformerDeleted(d)) continue;
    TDwTrafo* c = FindCounterpartThreeWinding(b, *d);
    threeWindingPairs.emplace_back(d, c);
    // Three-winding transformers are only checked for presence: CompareCodes has no list for them.
    // Their pairs still go into the cache for the lookups that follow.
    if (c == nullptr) missing.Add(DescribeObject(d, 7));
  }
  for (const auto& [d, c] : threeWindingPairs) cache.ThreeWindings.emplace(d, c);
  cache.ThreeWindingsActive = true;

  for (const TSecundair* s : a.SecundairLijst) {
    if (IsSecondaryDeleted(s)) continue;
    // Secondary objects come after the other cached kinds because their counterpart is found
    // through the object that carries them, and those records are complete by now.
    TSecundair* c = FindCounterpartSecondary(b, *s);
    if (c == nullptr) {
      missing.Add(DescribeObject(s, 7));
      continue;
    }
    TAttribuutObject kind{};
    if (!AttributeObjectOfSecondaryKind(GetSecondaryKindCode(s), kind)) continue;
    compareLine(s, cmp.Differences(cmp.ListOf(kind),
                                   std::function([&](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                                     GetSecondaryKindAttributeValue(*s, d, a, v);
                                   }),
                                   std::function([&](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
                                     GetSecondaryKindAttributeValue(*c, d, b, v);
                                   })));
  }

  // From here to the load patterns an object either has a match or is missing. One changed so far
  // that nothing matches is therefore listed as missing, never as an attribute difference.
  for (const TTekst* t : a.TekstLijst)
    if (!IsTextDeleted(t) && FindMatchingText(b, *t) == nullptr) missing.Add(DescribeObject(t, 7));
  for (const TKader* k : a.KaderLijst)
    if (!IsFrameDeleted(k) && FindMatchingFrame(b, *k) == nullptr) missing.Add(DescribeObject(k, 7));
  for (const TLegenda* l : a.LegendaLijst)
    if (!IsLegendDeleted(l) && FindMatchingLegend(b, *l) == nullptr) missing.Add(DescribeObject(l, 7));
  for (const TGedrag* g : a.GedragLijst)
    if (g != nullptr && !g->Deleted && FindMatchingBehaviour(b, *g) == nullptr) missing.Add(DescribeLoadBehaviour(*g));
  for (const TGroei* g : a.GroeiLijst)
    if (g != nullptr && !g->Deleted && FindMatchingGrowth(b, *g) == nullptr) missing.Add(DescribeLoadGrowth(*g));
  for (const TPatroon* p : a.PatroonLijst)
    if (p != nullptr && !p->Deleted && FindMatchingPattern(b, *p) == nullptr) missing.Add(DescribeLoadPattern(*p));
  for (const TSelectie* s : a.SelectieLijst) {
    if (s == nullptr || s->Deleted) continue;
    // A stored selection is looked up by name alone, so two of the same name count as equal
    // whatever objects they hold.
    const TSelectie* other = FindStoredSelectionByName(b, s->Naam);
    if (other == nullptr || other->Deleted) missing.Add(DescribeStoredSelection(s));
  }
}

// Appends to output in a fixed order: what b lacks, an empty line, the differences, an empty line,
// what a lacks.
void VergelijkNetwerk(const TNetwerk& a, const TNetwerk& b, const std::string& captionA, TStringList& output,
                      const std::string& captionB) {
  TStringList differences, missing;
  VergelijkNetwerkEenRichting(a, b, captionA, differences, missing, captionB);
  output.AddStrings(missing);
  output.Add("");
  output.AddStrings(differences);
  output.Add("");
  // The walk only adds lines, so without this the second round would print the first round's
  // missing objects again.
  differences.Clear();
  missing.Clear();
  // With the networks swapped the walk finds what a lacks. It collects differences again too, but
  // those are left out of output, since the first round has already reported on the pairs.
  VergelijkNetwerkEenRichting(b, a, captionB, differences, missing, captionA);
  output.AddStrings(missing);
}

}  // namespace wexa
