// Writing a whole network down field by field (every object of every list, with what it
// owns), so that two networks can be compared field by field: references are written as
// the identity of what they name (a reference code, a sheet or pattern number), never as
// addresses, so a network and its reopened copy give the same record.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/model/calccontrol.h"
#include "core/model/calcoptionfields.h"
#include "core/model/modelfields.h"
#include "core/model/referenties.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/typefields.h"
#include "core/model/types.h"
#include "platform/array.h"
#include "platform/picture.h"
#include "platform/stringlist.h"

namespace wexa::fileformat_test {

using TFieldRecord = std::map<std::string, std::string>;

// Type tests for NetworkRecorder::Put, which picks its branch at compile time. This general form
// says no; the specialisation below says yes and hands out the bounds, which Put needs because an
// Array runs from Lo to Hi and not always from 0.
template <class T>
struct IsModelArray : std::false_type {};
template <class T, int Lo, int Hi>
struct IsModelArray<Array<T, Lo, Hi>> : std::true_type {
  static constexpr int lo = Lo;
  static constexpr int hi = Hi;
};
template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsBitSet : std::false_type {};
template <class E, int N>
struct IsBitSet<TOrdinalSet<E, N>> : std::true_type {};

// Stands in for a recorder inside the concept below and does nothing. Its Field must accept the
// same arguments as NetworkRecorder::Field, or the concept would test a different call from the
// one that is made later.
struct NoFieldVisitor {
  template <class T>
  void Field(T&, const char*, bool) {}
};
// True for a type for which ForEachField can be called. A type without such a field list gives no
// compile error; it drops to a later branch of Put and is recorded as a fixed text, so its
// contents are not compared.
template <class T>
concept HasModelFields = requires(T& x, NoFieldVisitor& v) {
  model_testfields::ForEachField(x, v);
};

// Component types have no field list of their own: the field macros give one.
#define WEXA_FILEFORMAT_TYPE_FIELD(name) r.Put(x.name, path + "." #name, false);
// One list that is expanded twice, first to declare and then to define a RecordType for each type.
// Put calls RecordType for owned pointers to types derived from TComponentType, so a component
// type that is newly owned somewhere has to be added here and needs a WEXA_TEST_FIELDS_ macro of
// its own.
#define WEXA_FILEFORMAT_TYPES(MAC)                                                                                  \
  MAC(TKabeltype)                                                                                                   \
  MAC(TTrafotype)                                                                                                   \
  MAC(TSpecialTrafotype) MAC(TSmoorSpoelType) MAC(TDwTrafoType) MAC(TSyngenType) MAC(TSynMotType) MAC(TASyngenType) \
      MAC(TASynMotType) MAC(TNulTrafoType) MAC(TWindturbineType) MAC(TBelastingType) MAC(TOVType) MAC(TPatroonType) \
          MAC(THarmonischenType) MAC(TRendementType) MAC(TLastSchakelaarType) MAC(TSmeltveiligheidType)             \
              MAC(TVermogenSchakelaarType) MAC(TStroomType) MAC(TSpanningType) MAC(TDistantieType)                  \
                  MAC(TSpanningMeetTrafoType) MAC(TStroomMeetTrafoType)

// NetworkRecorder calls RecordType and the bodies of RecordType use NetworkRecorder, so the
// functions are declared here, ahead of the struct, and defined behind it.
struct NetworkRecorder;
#define WEXA_FILEFORMAT_TYPE_DECL(T) void RecordType(NetworkRecorder& r, T& x, const std::string& path);
WEXA_FILEFORMAT_TYPES(WEXA_FILEFORMAT_TYPE_DECL)
#undef WEXA_FILEFORMAT_TYPE_DECL

template <class T>
concept IsComponentType = std::is_base_of_v<TComponentType, T>;

// The visitor that is passed to ForEachField. Each field arrives in Field, gets the prefix before
// its name and goes to Put, which writes it into the map or goes down into it with a new recorder.
// Those inner recorders share the map and the presentation names and differ only in their prefix:
// with "Node[0]." the field Nr is stored as "Node[0].Nr". The recorder owns nothing, so both
// pointers must outlive it.
struct NetworkRecorder {
  TFieldRecord* out;
  std::string prefix;
  // Presentations by address, named by their owner and position, for the references to them.
  const std::map<const void*, std::string>* presentations;

  template <class T>
  void Field(T& f, const char* name, bool owned) {
    Put(f, prefix + name, owned);
  }

  // Names what a pointer refers to without following it. The type names from typeid differ between
  // compilers, so records can be compared within one program but should not be stored as expected
  // text. For a class without a number or code only "set" is written, which tells null from not
  // null and no more.
  template <class P>
  std::string Reference(const P* p) const {
    if (p == nullptr) return "nil";
    if constexpr (std::is_base_of_v<TKardonObject, P>) {
      return "object " + GetObjectReferenceCode(p);
    } else if constexpr (std::is_base_of_v<TKardonObjectPresentatie, P>) {
      const auto it = presentations->find(p);
      // A presentation missing from the map is one that no collected object holds.
      return it == presentations->end() ? "unknown presentation" : it->second;
    } else if constexpr (std::is_same_v<P, TSheet> || std::is_same_v<P, TGroei> || std::is_same_v<P, TPatroon> ||
                         std::is_same_v<P, TGedrag> || std::is_same_v<P, TRailSysteem>) {
      return std::string(typeid(P).name()) + " " + std::to_string(p->Nr);
    } else {
      return "set";
    }
  }

  // Writes one value under its path, in a branch chosen by its type. The order counts: bool is
  // also an arithmetic type and must come first to be written as true or false. Other numbers and
  // enums go through std::to_string, which writes six decimals, so 0.5 becomes "0.500000". The
  // owned flag is passed on to the elements of arrays and vectors, but a nested record gets the
  // flags of its own field list.
  template <class T>
  void Put(T& f, const std::string& path, bool owned) {
    if constexpr (std::is_same_v<T, std::shared_ptr<const TPicture>>) {
      // An empty picture leaves no entry, which a comparison shows as "(absent)". A picture is
      // recorded by its number of bytes.
      if (f != nullptr) (*out)[path] = "picture of " + std::to_string(f->Data.size()) + " bytes";
    } else if constexpr (std::is_pointer_v<T>) {
      using P = std::remove_pointer_t<T>;
      // Pointers that are not owned are only named. Following them would record the same object
      // again under each reference to it, and objects that refer to each other would never come to
      // an end.
      if (!owned || f == nullptr) {
        (*out)[path] = Reference<std::remove_cv_t<P>>(f);
      } else if constexpr (std::is_same_v<std::remove_cv_t<P>, TKardonObjectPresentatie>) {
        PutPresentation(*f, path);
      } else if constexpr (IsComponentType<P>) {
        RecordType(*this, *f, path);
      } else if constexpr (HasModelFields<P>) {
        // An owned object is written out under the path of the pointer that holds it, so two
        // networks match only if they own equal contents in the same place.
        NetworkRecorder inner{out, path + ".", presentations};
        model_testfields::ForEachField(*f, inner);
      } else {
        (*out)[path] = "set";
      }
    } else if constexpr (std::is_same_v<T, bool>) {
      (*out)[path] = f ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      (*out)[path] = std::to_string(static_cast<long double>(f));
    } else if constexpr (std::is_same_v<T, std::string>) {
      (*out)[path] = "'" + f + "'";
    } else if constexpr (std::is_same_v<T, TStringList>) {
      (*out)[path] = "size " + std::to_string(f.Count());
      // The count above has an entry of its own, so an empty list still shows up and lists of
      // different length differ in it.
      for (int i = 0; i < f.Count(); ++i) (*out)[path + "[" + std::to_string(i) + "]"] = "'" + f[i] + "'";
    } else if constexpr (IsBitSet<T>::value) {
      (*out)[path] = std::to_string(f.Bits);
    } else if constexpr (IsModelArray<T>::value) {
      // The path shows the index of the model, so an array from 1 to 3 gives [1], [2] and [3].
      for (int i = IsModelArray<T>::lo; i <= IsModelArray<T>::hi; ++i)
        Put(f[i], path + "[" + std::to_string(i) + "]", owned);
    } else if constexpr (IsStdVector<T>::value) {
      (*out)[path] = "size " + std::to_string(f.size());
      for (std::size_t i = 0; i < f.size(); ++i) Put(f[i], path + "[" + std::to_string(i) + "]", owned);
    } else if constexpr (HasModelFields<T>) {
      NetworkRecorder inner{out, path + ".", presentations};
      model_testfields::ForEachField(f, inner);
    } else {
      (*out)[path] = "(a record the network file never holds)";
    }
  }

  // A presentation through its own class.
  void PutPresentation(TKardonObjectPresentatie& p, const std::string& path) {
    // The pointer has the type of the base class, so its class is looked up at run time to get the
    // full field list. The first cast that succeeds ends the function; a class derived from
    // another one in this row has to stand before it, or only the fields of its base would be
    // recorded.
    NetworkRecorder inner{out, path + ".", presentations};
    if (auto* x = dynamic_cast<TKnooppuntPresentatie*>(&p)) return model_testfields::ForEachField(*x, inner);
    if (auto* x = dynamic_cast<TTakPresentatie*>(&p)) return model_testfields::ForEachField(*x, inner);
    if (auto* x = dynamic_cast<TDwTrafoPresentatie*>(&p)) return model_testfields::ForEachField(*x, inner);
    if (auto* x = dynamic_cast<TElementPresentatie*>(&p)) return model_testfields::ForEachField(*x, inner);
    if (auto* x = dynamic_cast<TSecundairPresentatie*>(&p)) return model_testfields::ForEachField(*x, inner);
    if (auto* x = dynamic_cast<TTekstPresentatie*>(&p)) return model_testfields::ForEachField(*x, inner);
    if (auto* x = dynamic_cast<TKaderPresentatie*>(&p)) return model_testfields::ForEachField(*x, inner);
    if (auto* x = dynamic_cast<TLegendaPresentatie*>(&p)) return model_testfields::ForEachField(*x, inner);
    (*out)[path] = "presentation of an unknown class";
  }
};

// Stores the name of the type under the path itself and its fields behind a dot. The field macro
// passes false for owned, so pointers inside a component type are named and not followed.
#define WEXA_FILEFORMAT_TYPE_DEF(T)                                           \
  inline void RecordType(NetworkRecorder& r, T& x, const std::string& path) { \
    (*r.out)[path] = #T;                                                      \
    WEXA_TEST_FIELDS_##T(WEXA_FILEFORMAT_TYPE_FIELD)                          \
  }
WEXA_FILEFORMAT_TYPES(WEXA_FILEFORMAT_TYPE_DEF)
#undef WEXA_FILEFORMAT_TYPE_DEF

// A concrete object through its own class.
template <class F>
void WithConcreteObject(TKardonObject& o, F&& f) {
  // Calls f with the object as its own class, so that a generic lambda gets the matching
  // ForEachField. The body of f must compile for every class in this row. For a class that is not
  // listed f is not called at all, and the object then shows only in the size of its list; a new
  // class therefore needs a line here, before any class it derives from.
  if (auto* x = dynamic_cast<TKnooppunt*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TVerbinding*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TKabel*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TTrafo*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TSmoorSpoel*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TSpecialTrafo*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TLink*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TDwTrafo*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TNetvoeding*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TSyngen*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TSynMot*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TASynGen*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TASynMot*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TASynMotGroep*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TBelasting*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TTrafoBel*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TCondensator*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TSpoel*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TNultrafo*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TWindturbine*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TAansluiting*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TAccu*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TPV*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TMeetveld*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TLastSchakelaar*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TSmeltVeiligheid*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TVermogenSchakelaar*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TVerklikker*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TTekst*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TKader*>(&o)) return f(*x);
  if (auto* x = dynamic_cast<TLegenda*>(&o)) return f(*x);
}

// Presentations have no number of their own, so each gets its position and the code of its owner
// as its name. This makes a reference to one comparable between two networks whose addresses
// differ.
inline void CollectPresentationNames(TKardonObject& o, std::map<const void*, std::string>& names) {
  for (std::size_t i = 0; i < o.Presentaties.size(); ++i)
    names[o.Presentaties[i]] = "presentation " + std::to_string(i) + " of " + GetObjectReferenceCode(&o);
}

// The stored calculation case with its options and, for the kinds the file holds, its control.
inline void RecordCase(NetworkRecorder& r, TCalcCase& c, const std::string& path) {
  // The recorder comes in with an empty prefix, so the paths here are complete, as in
  // "Case[0].Naam".
  r.Put(c.Naam, path + ".Naam", false);
  r.Put(c.Datum, path + ".Datum", false);
  r.Put(c.Berekening, path + ".Berekening", false);
  TCalculationOptions& o = c.CalculationOptions;
#define WEXA_FILEFORMAT_OPTION(name) r.Put(o.name, path + ".Options." #name, false);
  WEXA_TEST_CALC_OPTION_FIELDS(WEXA_FILEFORMAT_OPTION)
#undef WEXA_FILEFORMAT_OPTION
  r.Put(o.Active, path + ".Options.Active", false);
  (*r.out)[path + ".class"] = typeid(c).name();
  // Only the classes below have control fields recorded. Another kind of case gives its options
  // and its class name, so a change of kind still shows as a difference.
  if (auto* x = dynamic_cast<TLSCase*>(&c)) {
    TLSControl& k = x->Control;
    r.Put(k.Jaar, path + ".Jaar", false);
    r.Put(k.TrapstandenAanpassen, path + ".Taps", false);
    r.Put(k.OVonsteken, path + ".PL", false);
    r.Put(k.MotorenStarten, path + ".Motors", false);
  } else if (auto* x = dynamic_cast<TLF9Case*>(&c)) {
    TLF9Control& k = x->Control;
    // The first pair fixes the type of the whole list: each field in it must have the same type as
    // Jaar, and a field of another type needs a Put of its own, like the one behind the loop.
    for (auto [v, n] : {std::pair{&k.Jaar, "Jaar"},
                        {&k.Uref, "Uref"},
                        {&k.BelastingOpgaveWijze, "LoadSetting"},
                        {&k.OpwekkingSchalingsPercentage, "Generation"},
                        {&k.BelastingSchalingsPercentage, "Load"},
                        {&k.PatroonItem, "ProfileItem"},
                        {&k.OVstatus, "PL"},
                        {&k.Motorstatus, "Motors"},
                        {&k.Ushow, "Ushow"}})
      r.Put(*v, path + "." + n, false);
    r.Put(k.PatroonTijd, path + ".ProfileTime", false);
  } else if (auto* x = dynamic_cast<TKRTCase*>(&c)) {
    r.Put(x->Control.SluitingArray, path + ".Faults", false);
    r.Put(x->Control.BoogweerstandArray, path + ".Resistances", false);
  } else if (auto* x = dynamic_cast<TSVCase*>(&c)) {
    r.Put(x->Control.Soort, path + ".Sort", false);
  } else if (auto* x = dynamic_cast<TWexaCase*>(&c)) {
    r.Put(x->Control.WandelendeKnooppuntConfiguratie, path + ".W1", false);
  }
}

// Every field of the network and of everything its lists hold.
inline TFieldRecord RecordNetwork(TNetwerk& net) {
  // Works in two passes. First the presentations of all objects are given their names, then the
  // fields are written. Doing both in one pass would record a reference to a presentation of a
  // later object as unknown.
  TFieldRecord out;
  std::map<const void*, std::string> presentations;
  for (TKnooppunt* n : net.KnoopLijst) {
    CollectPresentationNames(*n, presentations);
    for (TElement* e : n->ElementLijst) CollectPresentationNames(*e, presentations);
  }
  for (TTak* b : net.TakLijst) CollectPresentationNames(*b, presentations);
  for (TDwTrafo* t : net.DwTrafoLijst) CollectPresentationNames(*t, presentations);
  for (TSecundair* s : net.SecundairLijst) CollectPresentationNames(*s, presentations);
  for (TTekst* t : net.TekstLijst) CollectPresentationNames(*t, presentations);
  for (TKader* f : net.KaderLijst) CollectPresentationNames(*f, presentations);
  for (TLegenda* l : net.LegendaLijst) CollectPresentationNames(*l, presentations);

  NetworkRecorder r{&out, "", &presentations};
  // For lists whose elements may be of several classes; plain below serves lists in which each
  // element is recorded by its declared type. Both store the size first and then the fields under
  // the name of the list and the index.
  const auto objects = [&](auto& list, const std::string& name) {
    out[name] = "size " + std::to_string(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string path = name + "[" + std::to_string(i) + "]";
      WithConcreteObject(*list[i], [&](auto& x) {
        NetworkRecorder inner{&out, path + ".", &presentations};
        model_testfields::ForEachField(x, inner);
      });
    }
  };
  const auto plain = [&](auto& list, const std::string& name) {
    out[name] = "size " + std::to_string(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      NetworkRecorder inner{&out, name + "[" + std::to_string(i) + "].", &presentations};
      model_testfields::ForEachField(*list[i], inner);
    }
  };
  plain(net.SheetLijst, "Sheet");
  objects(net.KnoopLijst, "Node");
  // Elements belong to a node and not to a list of the network, so their path holds both
  // positions, as in "Node[0].Element[1].". A moved element therefore shows up as a difference at
  // both nodes.
  for (std::size_t i = 0; i < net.KnoopLijst.size(); ++i)
    objects(net.KnoopLijst[i]->ElementLijst, "Node[" + std::to_string(i) + "].Element");
  objects(net.TakLijst, "Branch");
  objects(net.DwTrafoLijst, "ThreeWinding");
  objects(net.SecundairLijst, "Secondary");
  objects(net.TekstLijst, "Text");
  objects(net.KaderLijst, "Frame");
  objects(net.LegendaLijst, "Legend");
  plain(net.GroeiLijst, "Growth");
  plain(net.PatroonLijst, "Pattern");
  plain(net.SelectieLijst, "Selection");
  plain(net.GedragLijst, "Behaviour");
  out["Case"] = "size " + std::to_string(net.Cases.size());
  for (std::size_t i = 0; i < net.Cases.size(); ++i) RecordCase(r, *net.Cases[i], "Case[" + std::to_string(i) + "]");
  // From here on single members of the network are stored under their own names, since r has no
  // prefix.
  r.Put(net.Commentaar, "Commentaar", false);
  r.Put(net.Hyperlinks, "Hyperlinks", false);
  r.Put(net.Variabelen, "Variabelen", false);
  r.Put(net.Valuta, "Valuta", false);
  TNetwerkEigenschappen& p = net.Eigenschappen;
  // As with the control fields, the members listed here share the type of Klant; the others follow
  // one by one.
  for (auto [v, n] : {std::pair{&p.Klant, "Klant"},
                      {&p.Plaats, "Plaats"},
                      {&p.Regio, "Regio"},
                      {&p.Land, "Land"},
                      {&p.Project, "Project"},
                      {&p.Omschrijving, "Omschrijving"},
                      {&p.Versie, "Versie"},
                      {&p.Status, "Status"},
                      {&p.Door, "Door"}})
    r.Put(*v, std::string("Eigenschappen.") + n, false);
  r.Put(p.Datum, "Eigenschappen.Datum", false);
  r.Put(p.OnzichtbareKenmerken, "Eigenschappen.OnzichtbareKenmerken", false);
  r.Put(p.Historie, "Eigenschappen.Historie", false);
  r.Put(p.HistorieVragen, "Eigenschappen.HistorieVragen", false);
  r.Put(p.HistorieAltijd, "Eigenschappen.HistorieAltijd", false);
  r.Put(p.Gebruikers, "Eigenschappen.Gebruikers", false);
  return out;
}

// Fields of two records that differ, except those whose path starts with one of the
// excluded texts; as readable lines for a test failure.
inline std::vector<std::string> RecordDifferences(const TFieldRecord& a, const TFieldRecord& b,
                                                  const std::vector<std::string>& excluded = {}) {
  // An excluded text counts wherever it occurs in the path, not just at its start: "Kleur" leaves
  // out "Sheet[0].Kleur" and each longer path that contains it.
  const auto skip = [&](const std::string& path) {
    for (const std::string& e : excluded)
      if (path.find(e) != std::string::npos) return true;
    return false;
  };
  std::vector<std::string> diffs;
  // Paths of both records go into one set, so a field that only one side has is reported as well.
  // The set sorts them as text, which puts "Node[10]" before "Node[2]" in the result.
  std::set<std::string> paths;
  for (const auto& [k, v] : a) paths.insert(k);
  for (const auto& [k, v] : b) paths.insert(k);
  for (const std::string& path : paths) {
    if (skip(path)) continue;
    const auto ia = a.find(path);
    const auto ib = b.find(path);
    // A missing path gets a text of its own, so it also differs from an empty string, which is
    // recorded as two quotes.
    const std::string va = ia == a.end() ? "(absent)" : ia->second;
    const std::string vb = ib == b.end() ? "(absent)" : ib->second;
    if (va != vb) diffs.push_back(path + ": " + va + " <> " + vb);
  }
  return diffs;
}

// Empty when both texts are equal; else the number and the two versions of the first line
// that differs.
inline std::string FirstDifferentLine(const std::string& a, const std::string& b) {
  if (a == b) return {};
  TStringList la;
  TStringList lb;
  la.SetText(a);
  lb.SetText(b);
  // Runs to the end of the longer text; the shorter one then gives "(no line)", so added or
  // dropped lines at the end are reported too.
  for (int i = 0; i < std::max(la.Count(), lb.Count()); ++i) {
    const std::string x = i < la.Count() ? la[i] : "(no line)";
    const std::string y = i < lb.Count() ? lb[i] : "(no line)";
    // Lines are counted from 1 in the message, as editors do, and from 0 in the list.
    if (x != y) return "line " + std::to_string(i + 1) + ":\n" + x + "\n" + y;
  }
  // Reached when the texts differ although each line is equal, which leaves only what SetText
  // takes away when it splits them.
  return "the line ends differ";
}

}  // namespace wexa::fileformat_test
