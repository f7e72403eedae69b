// "Type updaten": every object holds its own copy of its types, which drifts from the type
// library when that changes. The count shows per group how many objects of the sheet (or of
// all sheets) use a type the library knows by name, how many of those differ, and how many
// of the differing ones are selected; the update copies the library type into the selected
// objects of the ticked groups, checks each changed object and takes a change back when the
// check fails.
//
// Count and update visit the same types: a house connection's load, lighting and efficiency
// parts only while present, a breaker's protections only while switched on, a pattern only
// while not deleted. The update changes nothing the count did not count.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/editing/undo.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
class TStringList;

// The groups, in the dialog's row order.
enum TTypeUpdateRij : int {
  turKabels,
  turSmoorspoelen,
  turTrafos,
  turSpecialTrafos,
  turSyngens,
  turAsyngens,
  turAsynmotoren,
  turNulTrafos,
  turAansluitKabels,
  turLastschakelaars,
  turSmeltveiligheden,
  turVermogenschakelaars,
  turBeveiligingen,
  turBelastingen,
  turOV,
  turHarmonischen,
  turProfielen,
  turRendementen,
};
inline constexpr int TypeUpdateRijCount = 18;

// The Dutch captions of the rows, translated where shown.
const std::array<const char*, TypeUpdateRijCount>& TypeUpdateRijTeksten();

struct TTypeUpdateTelling {
  // Per row: total, with a known type, with a differing type, selected with a differing type
  // (for "Rendementen" and "Profielen" the columns as the dialog defines them).
  std::array<std::array<int32_t, 4>, TypeUpdateRijCount> Aantallen{};
  // One line per counted difference: the object, ": " and the fields that differ.
  std::vector<std::string> Verschillen;
};

TTypeUpdateTelling CountTypeDifferences(TNetwerk& network, const TSheet* sheet, bool alleBladen);

// Updates the ticked rows in the selected objects in scope, recording each changed object in
// session 0 of undo (when one is open). An object that passes the selection-mode test ends
// selected exactly when one of its types was updated. Each change taken back after a failed
// check adds the check's message to fouten. Returns the number of objects changed.
int32_t UpdateTypes(TNetwerk& network, const TSheet* sheet, int32_t selecteerMode, bool alleBladen,
                    const std::array<bool, TypeUpdateRijCount>& rijen, TUndoList& undo, TStringList& fouten);

}  // namespace wexa
