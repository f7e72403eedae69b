/*
 * Reads the name=value lines attached to network objects and looks up values in them.
 * SplitRemarkLine cuts a line and passes its name through StripRemarkMarker, so a marked line is
 * found under the same name as an unmarked one. GetObjectIDText gets the list from
 * GetObjectParticulars and searches it with GetRemarkValuesByName.
 */
#include "core/model/bijzonderheden.h"

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"

namespace wexa {

std::string StripRemarkMarker(std::string_view name) {
  // Longer markers stand before their own first character: with "/" tried first, "//ID" would
  // become "/ID". The loop stops after one match, so "///ID" gives "/ID".
  for (std::string_view marker : {"//", "/", "!!", "!"}) {
    if (name.starts_with(marker)) {
      name.remove_prefix(marker.size());
      break;
    }
  }
  return Trim(name);
}

bool SplitRemarkLine(std::string_view line, std::string& name, std::string& value) {
  if (!SplitNameValue(line, name, value)) return false;
  name = StripRemarkMarker(name);
  return true;
}

const TStringList* GetObjectParticulars(const TKardonObject* object) {
  return GetObjectParticulars(const_cast<TKardonObject*>(object));
}

// Each cast relies on the kind code matching the object's real class. The result points into the
// object and is valid only as long as the object.
TStringList* GetObjectParticulars(TKardonObject* object) {
  switch (GetObjectKindCode(object)) {
    case okKnooppunt:
      return &static_cast<TKnooppunt*>(object)->Bijzonderheden;
    case okTak:
      return &static_cast<TTak*>(object)->Bijzonderheden;
    case okDwTrafo:
      return &static_cast<TDwTrafo*>(object)->Bijzonderheden;
    case okElement:
      return &static_cast<TElement*>(object)->Bijzonderheden;
    case okSecundair:
      return &static_cast<TSecundair*>(object)->Bijzonderheden;
    case okKader:
      return &static_cast<TKader*>(object)->Bijzonderheden;
    default:
      return nullptr;
  }
}

// The lines "ID=A1", "//ID=a1" and "ID=B2" give "A1;B2": the first spelling met is kept.
std::string GetRemarkValuesByName(const TStringList& particulars, std::string_view name) {
  TStringList seen;
  std::string result;
  for (int i = 0; i < particulars.Count(); ++i) {
    std::string n, v;
    if (!SplitRemarkLine(particulars[i], n, v)) continue;
    if (v.empty() || !SameTextIgnoringCase(n, name) || seen.IndexOfText(v) >= 0) continue;
    seen.Add(v);
    if (!result.empty()) result += ';';
    result += v;
  }
  return result;
}

std::string GetObjectIDText(const TKardonObject* object) {
  if (GetObjectKindCode(object) == okKnooppunt) {
    const auto* node = static_cast<const TKnooppunt*>(object);
    // A blank ID does not end the search; the node then goes on to its particulars like other
    // kinds.
    if (!IsBlankText(node->ID)) return node->ID;
  }
  const TStringList* particulars = GetObjectParticulars(object);
  return particulars == nullptr ? std::string() : GetRemarkValuesByName(*particulars, "ID");
}

}  // namespace wexa
