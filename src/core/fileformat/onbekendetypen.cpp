/*
 * Goes through a network after reading and adds a message for each type its objects name that the
 * matching type library does not hold. Branches come first, then the elements at each node, then
 * the secondary objects, so the messages stand in that order. The walk picks the type, the node
 * and the words for the message, while one TSayer does the lookup, keeps the count and stops
 * adding messages at a maximum. The format version decides which kinds are looked up at all. The
 * network is only read; the message list is all that changes.
 */
#include "core/fileformat/onbekendetypen.h"

#include <string>
#include <string_view>

#include "core/fileformat/formaatversies.h"
#include "core/fileformat/leesmeldingen.h"
#include "core/fileformat/sectiehulp.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/objectgegevens.h"
#include "core/model/omschrijving.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/typelib/typezoeken.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace onbekendetypen_detail {

// What a file does not keep of a type of each kind (besides Voorkeur, which only orders the
// library's lists), as the message names it.
constexpr std::string_view CableLibraryFields = leesmeldingen::TypeFieldsNotKept[0];
// The index ties each name to its place in the leesmeldingen table. A changed order there would
// still compile, but messages would then name the fields of another kind.
constexpr std::string_view FuseFields = leesmeldingen::TypeFieldsNotKept[1];
constexpr std::string_view CurrentProtectionFields = leesmeldingen::TypeFieldsNotKept[2];
constexpr std::string_view CircuitBreakerFields = leesmeldingen::TypeFieldsNotKept[3];
constexpr std::string_view LoadSwitchFields = leesmeldingen::TypeFieldsNotKept[4];
constexpr std::string_view SynchronousGeneratorFields = leesmeldingen::TypeFieldsNotKept[5];
constexpr std::string_view AsynchronousGeneratorFields = leesmeldingen::TypeFieldsNotKept[6];
constexpr std::string_view AsynchronousMotorFields = leesmeldingen::TypeFieldsNotKept[7];

// Holds the caller's message list by reference and the running count, so a single instance has to
// serve the whole walk: a second one would start the maximum afresh.
struct TSayer {
  TStringList& messages;
  int32_t said = 0;

  // The type of the object, of a kind the library holds types of, when the library lacks it.
  template <class List, class Found>
  void Type(const TKardonObject& object, const List& library, std::string_view kind, const std::string& name,
            std::string_view fields, Found found) {
    // An empty library gives no message, or else every object with a type of that kind would be
    // reported. The lookup stands last, so it runs only for a real name and a filled library.
    if (library.empty() || IsNoTypeName(name) || found()) return;
    // Counts before comparing, so types past the maximum still add to the total that the closing
    // message needs. Nothing is remembered per type: two objects naming the same absent type count
    // as two.
    if (++said > MaxTypesNotInLibrarySaid) return;
    messages.Add(SayForm(leesmeldingen::TypeNotInLibrary, {DescribeObject(&object, 8), kind, name, fields}));
  }
  // A type the library looks up at the voltage of the object's node, find(name, Unom).
  template <class T, class List, class Find>
  void AtNode(const TKardonObject& object, const T* t, const TKnooppunt* node, const List& library,
              std::string_view kind, std::string_view fields, Find find) {
    // Without a node there is no voltage to look up at, so the type is passed over and not
    // reported as absent.
    if (t && node) Type(object, library, kind, t->Naam, fields, [&] { return find(t->Naam, node->Unom) != nullptr; });
  }
  void Fuse(const TKardonObject& object, const TSmeltveiligheidType* t, const TKnooppunt* node) {
    AtNode(object, t, node, FuseTypes, "Smeltveiligheidtype", FuseFields,
           [](std::string_view n, double u) { return FindFuseTypeByNameAndUnom(n, u); });
  }
  // Current protection types are found by name alone, so no node is needed. The caller gives the
  // kind word because one library serves several uses.
  void CurrentProtection(const TKardonObject& object, const TStroomType* t, std::string_view kind) {
    if (t)
      Type(object, CurrentProtectionTypes, kind, t->Naam, CurrentProtectionFields,
           [&] { return FindCurrentProtectionTypeByName(t->Naam) != nullptr; });
  }
  void Cable(const TKardonObject& object, const TKabeltype* t, const TKnooppunt* node) {
    AtNode(object, t, node, CableTypes, "Kabeltype", CableLibraryFields,
           [](std::string_view n, double u) { return FindCableTypeByNameAndUnom(n, u); });
  }
};

}  // namespace onbekendetypen_detail

void SayTypesNotInLibrary(const TNetwerk& network, int32_t version, TStringList& messages) {
  using namespace onbekendetypen_detail;
  TSayer s{messages};
  // Before the current version a cable type kept its impedance only through the library.
  const bool cableValues = version < CableTypeLibraryValuesSince;
  for (const TTak* b : network.TakLijst) {
    if (GetBranchKindCode(b) != tkKabel) continue;
    const auto& c = static_cast<const TKabel&>(*b);
    // All parts of a cable are looked up at the voltage of its first node. Parts are reported one
    // by one: two parts with absent types count twice.
    if (cableValues)
      for (const TKabeldeel* part : c.Kabeldelen)
        if (part) s.Cable(c, part->Kabeltype, c.FirstKnoop);
    // Each end's fuse is looked up at the voltage of its own node, so an unconnected end is
    // skipped for fuses, though its current protection below is still checked.
    s.Fuse(c, c.First_h_Smeltveiligheidtype, c.FirstKnoop);
    s.Fuse(c, c.Sec_h_Smeltveiligheidtype, c.SecKnoop);
    s.CurrentProtection(c, c.First_h_Stroomtype, "Stroombeveiligingstype");
    s.CurrentProtection(c, c.Sec_h_Stroomtype, "Stroombeveiligingstype");
  }
  for (const TKnooppunt* k : network.KnoopLijst)
    for (const TElement* e : k->ElementLijst) {
      const TKnooppunt* node = e->Knooppunt;
      switch (GetElementKindCode(e)) {
        case ekAansluiting: {
          const auto& a = static_cast<const TAansluiting&>(*e);
          if (cableValues) s.Cable(a, a.Kabeltype, node);
          s.Fuse(a, a.Smeltveiligheidtype, node);
          s.CurrentProtection(a, a.Stroomtype, "Beveiligingtype");
          break;
        }
        case ekSyngen:
          s.AtNode(*e, static_cast<const TSyngen&>(*e).SyngenType, node, SynchronousGeneratorTypes, "Generatortype",
                   SynchronousGeneratorFields,
                   [](std::string_view n, double u) { return FindSynchronousGeneratorTypeByNameAndUnom(n, u); });
          break;
        // Shares the kind word with the synchronous generator, but has its own library and its own
        // list of fields.
        case ekASynGen:
          s.AtNode(*e, static_cast<const TASynGen&>(*e).AsynGenType, node, AsynchronousGeneratorTypes, "Generatortype",
                   AsynchronousGeneratorFields,
                   [](std::string_view n, double u) { return FindAsynchronousGeneratorTypeByNameAndUnom(n, u); });
          break;
        case ekASynMot:
          s.AtNode(*e, static_cast<const TASynMot&>(*e).AsynMotType, node, AsynchronousMotorTypes, "Motortype",
                   AsynchronousMotorFields,
                   [](std::string_view n, double u) { return FindAsynchronousMotorTypeByNameAndUnom(n, u); });
          break;
        default: break;
      }
    }
  for (const TSecundair* sec : network.SecundairLijst) {
    const TKnooppunt* node = GetSecondaryNode(sec);
    switch (GetSecondaryKindCode(sec)) {
      case skSmeltVeiligheid: s.Fuse(*sec, static_cast<const TSmeltVeiligheid&>(*sec).SmeltveiligheidType, node); break;
      case skVermogenSchakelaar: {
        const auto& b = static_cast<const TVermogenSchakelaar&>(*sec);
        // For older versions the switch type is not looked up, while the current protection below
        // is checked whatever the version.
        if (version >= SwitchTypesSince)
          s.AtNode(*sec, b.VermogenSchakelaarType, node, CircuitBreakerTypes, "Vermogenschakelaartype",
                   CircuitBreakerFields,
                   [](std::string_view n, double u) { return FindCircuitBreakerTypeByNameAndUnom(n, u); });
        s.CurrentProtection(*sec, b.StroomType1, "Stroombeveiligingstype");
        // Looked up in the same library as the current protection; only the kind word in the
        // message differs.
        if (version >= EarthFaultTypeNameSince) s.CurrentProtection(*sec, b.Aardtype1, "Aardfoutbeveiligingstype");
        break;
      }
      case skLastSchakelaar:
        if (version >= SwitchTypesSince)
          s.AtNode(*sec, static_cast<const TLastSchakelaar&>(*sec).LastSchakelaarType, node, LoadSwitchTypes,
                   "Lastschakelaartype", LoadSwitchFields,
                   [](std::string_view n, double u) { return FindLoadSwitchTypeByNameAndUnom(n, u); });
        break;
      default: break;
    }
  }
  // The count runs on past the maximum, so the difference is the number of types left unnamed:
  // with a count three above the maximum, this line says 3. At exactly the maximum nothing is
  // added.
  if (s.said > MaxTypesNotInLibrarySaid)
    messages.Add(SayForm(leesmeldingen::MoreTypesNotInLibrary, {std::to_string(s.said - MaxTypesNotInLibrarySaid)}));
}

}  // namespace wexa
