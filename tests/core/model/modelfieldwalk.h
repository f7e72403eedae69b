// Walking every field of a model class through its field list (modelfields.h): filling
// the fields from a seed and writing them down as texts, for tests that compare two
// objects field by field; and the fields the object copies leave out.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "modelfields.h"
#include "platform/array.h"
#include "platform/stringlist.h"

namespace wexa::model_fieldwalk {

// ---- Filling and writing down ----
// Owned pointers and owned lists of pointers are left out here (their copies are tested
// below); references get distinct made-up addresses, which nothing in these tests follows.

template <class T>
struct IsArray : std::false_type {};
template <class T, int Lo, int Hi>
struct IsArray<Array<T, Lo, Hi>> : std::true_type {
  static constexpr int lo = Lo;
  static constexpr int hi = Hi;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSharedPointer : std::false_type {};
template <class T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOrdinalSet : std::false_type {};
template <class E, int N>
struct IsOrdinalSet<TOrdinalSet<E, N>> : std::true_type {};

struct NoVisitor {
  template <class T>
  void Field(T&, const char*, bool) {}
};
template <class T>
concept HasFieldList = requires(T& x, NoVisitor& v) { model_testfields::ForEachField(x, v); };

struct FieldFiller {
  int seed;
  int k = 0;

  template <class T>
  void Field(T& f, const char*, bool owned) {
    Fill(f, owned);
  }

  template <class T>
  void Fill(T& f, bool owned) {
    ++k;
    if constexpr (std::is_pointer_v<T>) {
      if (!owned) f = reinterpret_cast<T>(static_cast<uintptr_t>(seed * 100000 + k) * 64);
    } else if constexpr (IsSharedPointer<T>::value) {
      // Shared pictures are owned as a whole: left out like owned pointers.
    } else if constexpr (std::is_same_v<T, bool>) {
      f = (seed + k) % 2 == 1;
    } else if constexpr (std::is_enum_v<T>) {
      f = static_cast<T>((seed + k) % 2);
    } else if constexpr (std::is_arithmetic_v<T>) {
      f = static_cast<T>((seed * 37 + k) % 100 + 1);
    } else if constexpr (std::is_same_v<T, std::string>) {
      f = std::to_string(seed) + "-" + std::to_string(k);
    } else if constexpr (std::is_same_v<T, TStringList>) {
      f.Clear();
      for (int i = 0; i < seed; ++i) f.Add(std::to_string(seed) + "/" + std::to_string(k));
    } else if constexpr (IsOrdinalSet<T>::value) {
      f = T::FromBits(static_cast<uint64_t>(seed) * 6 + static_cast<uint64_t>(k) * 64);
    } else if constexpr (IsArray<T>::value) {
      for (auto& x : f) Fill(x, owned);
    } else if constexpr (IsVector<T>::value) {
      if (owned) return;
      f.clear();
      f.resize(static_cast<std::size_t>(seed));
      for (auto& x : f) Fill(x, false);
    } else if constexpr (HasFieldList<T>) {
      model_testfields::ForEachField(f, *this);
    } else {
      static_assert(sizeof(T) == 0, "a field type the filler does not know");
    }
  }
};

// References are written down as addresses unless pointers is clear (to compare an
// object with its copy in another network, whose references differ by design).
struct FieldRecorder {
  std::map<std::string, std::string>* out;
  std::string prefix;
  bool pointers = true;

  template <class T>
  void Field(T& f, const char* name, bool owned) {
    Put(f, prefix + name, owned);
  }

  template <class T>
  void Put(T& f, const std::string& path, bool owned) {
    if constexpr (std::is_pointer_v<T>) {
      if (!owned && pointers) (*out)[path] = std::to_string(reinterpret_cast<uintptr_t>(f));
    } else if constexpr (IsSharedPointer<T>::value) {
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      (*out)[path] = std::to_string(static_cast<long double>(f));
    } else if constexpr (std::is_same_v<T, std::string>) {
      (*out)[path] = f;
    } else if constexpr (std::is_same_v<T, TStringList>) {
      (*out)[path] = f.Text();
    } else if constexpr (IsOrdinalSet<T>::value) {
      (*out)[path] = std::to_string(f.Bits);
    } else if constexpr (IsArray<T>::value) {
      for (int i = IsArray<T>::lo; i <= IsArray<T>::hi; ++i)
        Put(f[i], path + "[" + std::to_string(i) + "]", owned);
    } else if constexpr (IsVector<T>::value) {
      if (owned) return;
      (*out)[path] = "size " + std::to_string(f.size());
      for (std::size_t i = 0; i < f.size(); ++i) Put(f[i], path + "[" + std::to_string(i) + "]", false);
    } else if constexpr (HasFieldList<T>) {
      FieldRecorder inner{out, path + ".", pointers};
      model_testfields::ForEachField(f, inner);
    } else {
      static_assert(sizeof(T) == 0, "a field type the recorder does not know");
    }
  }
};

template <class T>
std::map<std::string, std::string> RecordFields(T& object, bool pointers = true) {
  std::map<std::string, std::string> out;
  FieldRecorder r{&out, "", pointers};
  model_testfields::ForEachField(object, r);
  return out;
}

inline bool IsExcluded(const std::string& path, const std::set<std::string>& excluded) {
  for (const std::string& e : excluded)
    if (path == e || path.starts_with(e + ".") || path.starts_with(e + "[")) return true;
  return false;
}

// ---- What the copies leave out ----

inline const std::set<std::string> kBaseNotCopied = {
    "Revision",   "MemSelected", "Resultaten", "SaveResultaten", "ResultKleuren", "Storing",   "Storingen",
    "LijstIndex", "GroepInt",    "RichtingInt", "GebiedInt",     "VoedingsgroepInt", "GrafiekInt", "PBInt",
    "PBReal",     "PBComplex",   "LLBool",     "DevObject",      "RZReal",        "RZObject",  "CopyObject",
    "MacroBool",  "MacroReal",   "MacroString", "MacroObject"};

inline std::set<std::string> With(std::set<std::string> a, const std::set<std::string>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

inline const std::set<std::string> kElementNotCopied =
    With(kBaseNotCopied, {"_Fasen", "WexaEiland", "WexaTrace", "EditFirstStrings", "EditSymStrings",
                                        "ResultFirstStrings", "ResultSymStrings", "Index"});
inline const std::set<std::string> kBranchNotCopied = With(
    kBaseNotCopied, {"_Fasen", "WexaEiland", "WexaTrace", "EditFirstStrings", "EditSecStrings", "EditMidStrings",
                            "ResultFirstStrings", "ResultSecStrings", "ResultMidStrings", "StoringStrings",
                            "Volgnummer", "Index", "MaasBool", "MaasgroepInt"});
inline const std::set<std::string> kSecondaryNotCopied =
    With(kBaseNotCopied, {"EditStrings", "ResultStrings", "Index"});
inline const std::set<std::string> kNodeNotCopied =
    With(kBaseNotCopied, {"Railsysteem", "_Fasen", "WexaEiland", "WexaTrace", "ElementLijst", "FirstTakken",
                          "SecTakken", "FirstDwTrafos", "SecDwTrafos", "ThirdDwTrafos", "EditUpStrings",
                          "ResultUpStrings", "StoringStrings", "Eiland", "QuasiEilandIndex", "Volgnummer", "VolgVia",
                          "Voedingnabij", "Index", "EIndex", "TraceBool", "ProtectionLevel"});
inline const std::set<std::string> kThreeWindingNotCopied =
    With(kBaseNotCopied, {"EditFirstStrings", "EditSecStrings", "EditThirdStrings", "EditMidStrings",
                          "ResultFirstStrings", "ResultSecStrings", "ResultThirdStrings", "ResultMidStrings",
                          "Volgnummer", "Index", "MaasBool", "MaasgroepInt"});
inline const std::set<std::string> kPresentationNotCopied = {"ZoomHide", "Picked", "Slepen", "TekenTekstKleur",
                                                              "TekenNotitie"};

}  // namespace wexa::model_fieldwalk
