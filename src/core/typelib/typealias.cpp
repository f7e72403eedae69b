/*
 * Gives the type copies held by network objects their data from the library lists. Replace
 * functions act on a name that the library lookup misses and go through the alias lists; fill
 * functions act on a name that the lookup finds, and only when the type holds nothing else. Except
 * for loads and patterns, the object's nodes supply a voltage that narrows both lookups. The
 * functions hand their lookups as lambdas to the templates in typealias_detail, which decide
 * whether a copy takes place. Results of the searches point into the shared lists, so the copy
 * always runs from the found type to the object's own.
 */
#include "core/typelib/typealias.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/engineering/secundairhulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/numhelpers.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/typelib/typezoeken.h"
#include "platform/checked.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace typealias_detail {

// The records of an alias list that may stand for the name: Alias equal to the name cut
// to 45 characters, and a Naam that is not blank.
template <class Visit>
void ForEachUsableRecord(const std::vector<TAliasType*>& aliases, std::string_view name, Visit visit) {
  const std::string key = Utf8Left(name, AliasTextMax);
  for (const TAliasType* record : aliases) {
    if (record == nullptr || record->Alias != key || IsBlankText(record->Naam)) continue;
    // A visitor returns false to end the walk and true to go on to the next record.
    if (!visit(*record)) return;
  }
}

// Records form the outer loop and types the inner one, so the order of the alias list decides
// before the order of the type list. A record whose Naam no type bears does not end the search;
// the next usable record is tried. The result is nullptr when none of them leads to a type.
template <class T>
T* ThroughAlias(const std::vector<TAliasType*>& aliases, const std::vector<T*>& types, std::string_view name) {
  T* result = nullptr;
  ForEachUsableRecord(aliases, name, [&](const TAliasType& record) {
    for (T* type : types)
      if (type != nullptr && type->Naam == record.Naam) {
        result = type;
        return false;
      }
    return true;
  });
  return result;
}

// The closest candidate over every usable record; a later one wins only when strictly
// closer. distance gives nothing for a type outside the window.
template <class T, class Distance>
T* ThroughAliasClosest(const std::vector<TAliasType*>& aliases, const std::vector<T*>& types, std::string_view name,
                       Distance distance) {
  T* best = nullptr;
  // The starting 0 is never compared with a distance: the test below looks at best == nullptr
  // first, so the first type inside the window is taken whatever its distance.
  double bestDistance = 0;
  ForEachUsableRecord(aliases, name, [&](const TAliasType& record) {
    for (T* type : types) {
      if (type == nullptr || type->Naam != record.Naam) continue;
      const std::optional<double> d = distance(*type);
      if (!d) continue;
      if (best == nullptr || *d < bestDistance) {
        best = type;
        bestDistance = *d;
      }
    }
    // Goes on after a match too, since a later record may name a type that lies closer.
    return true;
  });
  return best;
}

// The closest type of the name's records whose Unom lies within low..high x u, by the
// absolute difference of the voltages.
template <class T>
T* ThroughAliasClosestUnom(const std::vector<TAliasType*>& aliases, const std::vector<T*>& types, std::string_view name,
                           double u, long double low, long double high) {
  // With u = 10 and a band of 0.75 to 6.0 the window runs from 7.5 to 60. Types of 6, 12 and 20
  // then give no distance, 2 and 10, and the one of 12 is chosen.
  return ThroughAliasClosest(aliases, types, name, [=](const T& t) -> std::optional<double> {
    if (!IsVoltageWithinBand(t.Unom, u, low, high)) return std::nullopt;
    return std::fabs(t.Unom - u);
  });
}

// The voltage that chooses among a branch's library types: its first node's, else its
// second node's, else none.
std::optional<double> BranchVoltage(const TTak& branch) {
  // The presence of the node decides, not its voltage: a first node with Unom 0 is still used, and
  // the second is not consulted.
  if (branch.FirstKnoop != nullptr) return branch.FirstKnoop->Unom;
  if (branch.SecKnoop != nullptr) return branch.SecKnoop->Unom;
  return std::nullopt;
}

// Without a node the result is empty, which makes the lookups below search by name alone.
std::optional<double> NodeVoltage(const TKnooppunt* node) {
  if (node != nullptr) return node->Unom;
  return std::nullopt;
}

// Only the caption is translated; the old name is written as it stood in the object.
void AppendOriginalNameRemark(TStringList& particulars, std::string_view caption, const std::string& oldName) {
  particulars.Add("//" + Vertaal(caption) + "=" + oldName);
}

// When a voltage is given, a miss at that voltage is final: there is no second try by name alone.
// A name that the library holds only at another voltage therefore counts as unknown, and
// AliasReplacement goes on to the alias lists.
TKabeltype* LibraryCable(const std::string& name, std::optional<double> u) {
  return u ? FindCableTypeByNameAndUnom(name, *u) : FindCableTypeByName(name);
}
TKabeltype* AliasCable(const std::string& name, std::optional<double> u) {
  return u ? FindCableTypeThroughAliasAndUnom(name, *u) : FindCableTypeThroughAlias(name);
}
TSmeltveiligheidType* LibraryFuse(const std::string& name, std::optional<double> u) {
  return u ? FindFuseTypeByNameAndUnom(name, *u) : FindFuseTypeByName(name);
}
TSmeltveiligheidType* AliasFuse(const std::string& name, std::optional<double> u) {
  return u ? FindFuseTypeThroughAliasAndUnom(name, *u) : FindFuseTypeThroughAlias(name);
}

// The replacement of one type: returns the library type that takes its place, or nullptr
// when the name is blank, known, or no alias leads anywhere.
template <class T, class Library, class Alias>
T* AliasReplacement(const T& type, Library library, Alias alias) {
  // A blank name stops here, before either search, so it can never match a record or a type that
  // has no name itself.
  if (IsBlankText(type.Naam)) return nullptr;
  if (library(type.Naam) != nullptr) return nullptr;
  return alias(type.Naam);
}

// The object keeps its own type record and only the contents change, so pointers to that record
// stay valid. The remark goes to the particulars of the object that owns the type.
void ReplaceCableType(TKabeltype* type, std::optional<double> u, TStringList& particulars) {
  if (type == nullptr) return;
  TKabeltype* found = AliasReplacement(
      *type, [u](const std::string& n) { return LibraryCable(n, u); },
      [u](const std::string& n) { return AliasCable(n, u); });
  if (found == nullptr) return;
  // Comes before the copy, which writes over the record that type->Naam is read from.
  AppendOriginalNameRemark(particulars, "Originele kabeltypenaam", type->Naam);
  CopyCableType(*found, *type);
}

// Works as ReplaceCableType does, but leaves no remark of the old name.
void ReplaceFuseType(TSmeltveiligheidType* type, std::optional<double> u) {
  if (type == nullptr) return;
  TSmeltveiligheidType* found = AliasReplacement(
      *type, [u](const std::string& n) { return LibraryFuse(n, u); },
      [u](const std::string& n) { return AliasFuse(n, u); });
  if (found != nullptr) CopyFuseType(*found, *type);
}

// A type with any data of its own is left as it is, even when the library holds the same name with
// other values. When the lookup finds nothing the type stays name-only.
template <class T, class Test, class Lookup, class Copy>
void FillType(T* type, Test nameOnly, Lookup lookup, Copy copy) {
  if (type == nullptr || !nameOnly(*type) || IsBlankText(type->Naam)) return;
  if (const T* found = lookup(type->Naam)) copy(*found, *type);
}

}  // namespace typealias_detail

namespace ta = typealias_detail;

// ---- Alias searches ----

TKabeltype* FindCableTypeThroughAlias(std::string_view name) {
  return ta::ThroughAlias(CableTypeAliases, CableTypes, name);
}
TKabeltype* FindCableTypeThroughAliasAndUnom(std::string_view name, double u) {
  return ta::ThroughAliasClosestUnom(CableTypeAliases, CableTypes, name, u, 0.75L, 6.0L);
}
TTrafotype* FindTransformerTypeThroughAlias(std::string_view name) {
  return ta::ThroughAlias(TransformerTypeAliases, TransformerTypes, name);
}
TTrafotype* FindTransformerTypeThroughAliasAndUnom1(std::string_view name, double u1) {
  return ta::ThroughAliasClosest(TransformerTypeAliases, TransformerTypes, name,
                                 [u1](const TTrafotype& t) -> std::optional<double> {
                                   if (!IsVoltageWithinBand(t.Unom1, u1, 0.8L, 1.2L)) return std::nullopt;
                                   return GetRelativeDifference(t.Unom1, u1);
                                 });
}
TTrafotype* FindTransformerTypeThroughAliasAndUnoms(std::string_view name, double u1, double u2) {
  return ta::ThroughAliasClosest(
      TransformerTypeAliases, TransformerTypes, name, [u1, u2](const TTrafotype& t) -> std::optional<double> {
        // Both windings must lie within their window; a perfect match on one does not make up for
        // a miss on the other.
        if (!IsVoltageWithinBand(t.Unom1, u1, 0.8L, 1.2L) || !IsVoltageWithinBand(t.Unom2, u2, 0.8L, 1.2L))
          return std::nullopt;
        // Relative differences let both windings weigh alike. For 150 and 10, a type of 145/10
        // scores about 0.03 and one of 150/11 about 0.1, so the first wins, although its absolute
        // difference is 5 against 1.
        return GetRelativeDifference(t.Unom1, u1) + GetRelativeDifference(t.Unom2, u2);
      });
}
TSmoorSpoelType* FindChokeCoilTypeThroughAlias(std::string_view name) {
  return ta::ThroughAlias(ChokeCoilTypeAliases, ChokeCoilTypes, name);
}
TSmoorSpoelType* FindChokeCoilTypeThroughAliasAndUnom(std::string_view name, double u) {
  return ta::ThroughAliasClosestUnom(ChokeCoilTypeAliases, ChokeCoilTypes, name, u, 0.75L, 3.5L);
}
TSmeltveiligheidType* FindFuseTypeThroughAlias(std::string_view name) {
  return ta::ThroughAlias(FuseTypeAliases, FuseTypes, name);
}
TSmeltveiligheidType* FindFuseTypeThroughAliasAndUnom(std::string_view name, double u) {
  return ta::ThroughAliasClosestUnom(FuseTypeAliases, FuseTypes, name, u, 0.8L, 1.5L);
}

// ---- Name-only tests ----

bool IsCableTypeNameOnly(const TKabeltype& t) {
  // The four Inom values count as empty up to and including 1, while the other fields must be
  // exactly 0. One field outside these limits is enough to keep FillType from overwriting the
  // type.
  return t.Unom == 0 && t.Prijs == 0 && t.C == 0 && t.C0 == 0 && t.G1 == 0 && t.G2 == 0 && t.G3 == 0 && t.Ik1s == 0 &&
         t.TInom == 0 && t.TIk1s == 0 && t.Inom0 <= 1 && t.Inom1 <= 1 && t.Inom2 <= 1 && t.Inom3 <= 1;
}

bool IsTransformerTypeNameOnly(const TTrafotype& t) {
  // Snom has a small tolerance where the other fields must be exactly 0. The winding voltages take
  // no part in the test.
  return t.Snom <= 0.001 && t.Uk == 0 && t.Pk == 0 && t.Pnul == 0 && t.R0 == 0 && t.Z0 == 0 && t.Inul == 0 &&
         t.Ik2s == 0 && t.Tapgrootte == 0 && t.Tapmin == 0 && t.Tapnom == 0 && t.Tapmax == 0;
}

bool IsFuseTypeNameOnly(const TSmeltveiligheidType& t) {
  if (t.Unom != 0) return false;
  for (int k = 1; k <= 16; ++k)
    if (t.I[k] != 0 || t.t[k] != 0) return false;
  return true;
}

bool IsLoadTypeNameOnly(const TBelastingType& t) {
  for (int set = 1; set <= 2; ++set)
    if (t.JaarVerbruik[set] != 0 || t.Alfa[set] != 0 || t.Beta[set] != 0) return false;
  return true;
}

bool IsPatternTypeNameOnly(const TPatroonType& t) {
  // An empty pattern holds factors of 1.0 instead of zeros. A real pattern of kind 250 that is
  // flat at 1.0 cannot be told apart from it and is also filled when the library knows its name.
  if (t.Soort != 250) return false;
  for (int k = 1; k <= PatroonWaardenCount; ++k)
    if (t.f[k] != 1.0) return false;
  return true;
}

// ---- Replace ----

void ReplaceCableTypesByAlias(TKabel& cable) {
  // One voltage serves all parts of the cable. Each part is then judged by its own type name, and
  // each replaced part adds its own remark to the cable.
  const std::optional<double> u = ta::BranchVoltage(cable);
  for (TKabeldeel* part : cable.Kabeldelen)
    if (part != nullptr) ta::ReplaceCableType(part->Kabeltype, u, cable.Bijzonderheden);
}

void ReplaceHouseConnectionCableTypeByAlias(TAansluiting& connection) {
  ta::ReplaceCableType(connection.Kabeltype, ta::NodeVoltage(connection.Knooppunt), connection.Bijzonderheden);
}

void ReplaceTransformerTypeByAlias(TTrafo& transformer) {
  TTrafotype* type = transformer.TrafoType;
  if (type == nullptr) return;
  const TKnooppunt* first = transformer.FirstKnoop;
  const TKnooppunt* second = transformer.SecKnoop;
  TTrafotype* found = ta::AliasReplacement(
      *type,
      [&](const std::string& n) {
        // The library search and the alias search must choose by the same nodes, or a name could
        // be judged unknown under one rule and replaced under another. A transformer with only a
        // second node is searched by name alone.
        if (first != nullptr && second != nullptr)
          return FindTransformerTypeByNameAndUnoms(n, first->Unom, second->Unom);
        if (first != nullptr) return FindTransformerTypeByNameAndUnom1(n, first->Unom);
        return FindTransformerTypeByName(n);
      },
      [&](const std::string& n) {
        if (first != nullptr && second != nullptr)
          return FindTransformerTypeThroughAliasAndUnoms(n, first->Unom, second->Unom);
        if (first != nullptr) return FindTransformerTypeThroughAliasAndUnom1(n, first->Unom);
        return FindTransformerTypeThroughAlias(n);
      });
  if (found == nullptr) return;
  ta::AppendOriginalNameRemark(transformer.Bijzonderheden, "Originele transformatortypenaam", type->Naam);
  // The tap position moves to the position of the new type that gives the same voltage.
  if (found->Tapzijde == type->Tapzijde) {
    // Needs the tap data of the old type, so it must run before CopyTransformerType. The position
    // found is rounded to a whole tap, halves to even: 4.6 becomes 5 and 4.5 becomes 4. When no
    // position is found, Trapstand keeps its value.
    const double voltage = GetTransformerTypeTapVoltage(*type, transformer.Trapstand);
    double position = 0;
    if (GetTransformerTypeTapForVoltage(*found, position, voltage))
      transformer.Trapstand = NarrowCast<int16_t>(RoundHalfEven<int32_t>(position));
  }
  // Comes last, since the remark and the tap voltage above are both read from the old contents.
  CopyTransformerType(*found, *type);
}

void ReplaceChokeCoilTypeByAlias(TSmoorSpoel& chokeCoil) {
  TSmoorSpoelType* type = chokeCoil.SmoorSpoelType;
  if (type == nullptr) return;
  // Taken from the first node, else from the second, so a coil connected at one end is still
  // matched by voltage.
  const std::optional<double> u = ta::BranchVoltage(chokeCoil);
  TSmoorSpoelType* found = ta::AliasReplacement(
      *type,
      [u](const std::string& n) { return u ? FindChokeCoilTypeByNameAndUnom(n, *u) : FindChokeCoilTypeByName(n); },
      [u](const std::string& n) {
        return u ? FindChokeCoilTypeThroughAliasAndUnom(n, *u) : FindChokeCoilTypeThroughAlias(n);
      });
  if (found == nullptr) return;
  ta::AppendOriginalNameRemark(chokeCoil.Bijzonderheden, "Originele smoorspoeltypenaam", type->Naam);
  CopyChokeCoilType(*found, *type);
}

void ReplaceFuseTypeByAlias(TSmeltVeiligheid& fuse) {
  // A fuse has no node of its own here; the voltage comes from the node that GetSecondaryNode
  // gives, and a null result leaves the search to the name alone.
  ta::ReplaceFuseType(fuse.SmeltveiligheidType, ta::NodeVoltage(GetSecondaryNode(&fuse)));
}

void ReplaceHouseConnectionFuseTypeByAlias(TAansluiting& connection) {
  ta::ReplaceFuseType(connection.Smeltveiligheidtype, ta::NodeVoltage(connection.Knooppunt));
}

// ---- Fill ----

void FillCableTypesFromLibrary(TKabel& cable) {
  // Uses the same voltage rule as ReplaceCableTypesByAlias, so both agree on which names the
  // library knows. Parts with data and name-only parts may stand in one cable; only the latter are
  // filled.
  const std::optional<double> u = ta::BranchVoltage(cable);
  for (TKabeldeel* part : cable.Kabeldelen)
    if (part != nullptr)
      ta::FillType(
          part->Kabeltype, IsCableTypeNameOnly, [u](const std::string& n) { return ta::LibraryCable(n, u); },
          CopyCableType);
}

void FillHouseConnectionCableTypeFromLibrary(TAansluiting& connection) {
  const std::optional<double> u = ta::NodeVoltage(connection.Knooppunt);
  ta::FillType(
      connection.Kabeltype, IsCableTypeNameOnly, [u](const std::string& n) { return ta::LibraryCable(n, u); },
      CopyCableType);
}

void FillFuseTypeFromLibrary(TSmeltVeiligheid& fuse) {
  const std::optional<double> u = ta::NodeVoltage(GetSecondaryNode(&fuse));
  ta::FillType(
      fuse.SmeltveiligheidType, IsFuseTypeNameOnly, [u](const std::string& n) { return ta::LibraryFuse(n, u); },
      CopyFuseType);
}

void FillHouseConnectionFuseTypeFromLibrary(TAansluiting& connection) {
  const std::optional<double> u = ta::NodeVoltage(connection.Knooppunt);
  ta::FillType(
      connection.Smeltveiligheidtype, IsFuseTypeNameOnly, [u](const std::string& n) { return ta::LibraryFuse(n, u); },
      CopyFuseType);
}

void FillCableSALoadTypeFromLibrary(TKabelSA& load) {
  // Load types are looked up by name alone, without a voltage and without an alias search.
  ta::FillType(
      load.Belastingtype, IsLoadTypeNameOnly, [](const std::string& n) { return FindLoadTypeByName(n); }, CopyLoadType);
}

void FillHouseConnectionLoadTypeFromLibrary(TAansluiting& connection) {
  if (!connection.SA.Aanwezig) return;
  ta::FillType(
      connection.SA.Belastingtype, IsLoadTypeNameOnly, [](const std::string& n) { return FindLoadTypeByName(n); },
      CopyLoadType);
}

void FillLoadPatternTypeFromLibrary(TPatroon& pattern) {
  // The lookup is by name alone, so a default pattern whose name the library lacks stays flat at
  // 1.0.
  ta::FillType(
      pattern.PatroonType, IsPatternTypeNameOnly, [](const std::string& n) { return FindProfileTypeByName(n); },
      CopyLoadPatternType);
}

}  // namespace wexa
