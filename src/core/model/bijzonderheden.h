// Reading the particulars of network objects: the free name=value lines that nodes, branches,
// three-winding transformers, elements, secondary objects and frames carry. A line's name is
// taken with one leading comment marker ("//", "/", "!!" or "!", tested in this order) removed
// and blanks trimmed, and compared ignoring case; only lines that hold "=" have a name.
#pragma once

#include <string>
#include <string_view>

namespace wexa {

class TStringList;
struct TKardonObject;

// The name with one leading comment marker removed, trimmed.
std::string StripRemarkMarker(std::string_view name);
// The particulars list of an object (node, branch, three-winding transformer, element,
// secondary object, frame); nullptr for other kinds and for nil.
const TStringList* GetObjectParticulars(const TKardonObject* object);
TStringList* GetObjectParticulars(TKardonObject* object);

// The distinct non-empty values (compared ignoring case) of the lines named name, joined
// with ";" in line order; empty when none.
std::string GetRemarkValuesByName(const TStringList& particulars, std::string_view name);
// Name (marker removed, trimmed) and value of a particulars line; false for a line without "=".
bool SplitRemarkLine(std::string_view line, std::string& name, std::string& value);

// A node's ID field (or its "ID" particular when that is blank); the "ID" particular of other
// kinds with particulars; empty otherwise.
std::string GetObjectIDText(const TKardonObject* object);

}  // namespace wexa
