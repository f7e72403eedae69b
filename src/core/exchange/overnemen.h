// Taking objects over from another open network: each chosen object of the source becomes a
// new object of the target, attached to the counterparts of what it hangs on; nothing of the
// target is replaced. Afterwards nothing in the target points into the source.
#pragma once

#include <array>
#include <cstdint>

#include "core/editing/undo.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TTekenHaken;
class TStringList;

// One switch per kind of content.
struct TOvernemenSoorten {
  bool Knooppunt = false;
  std::array<bool, 16> Elementen{};   // by element kind code 1..15
  std::array<bool, 7> Takken{};       // by branch kind code 1..6
  bool DwTrafo = false;
  std::array<bool, 6> Secundairen{};  // by secondary kind code 1..5
  bool Tekst = false;
  bool Kader = false;
  bool Legenda = false;
  bool Gedrag = false;
  bool Groei = false;
  bool Patroon = false;
  bool Blad = false;
  bool Selectie = false;
  bool Railsysteem = false;
};

// Takes the chosen objects of source over into target. allObjects: every qualifying object,
// else only selected ones; allSheets: anywhere in the source, else only what is present on
// sourceSheet. Refused objects give their check's line in errors; results gets the report.
// The new objects are recorded in undo session 0 of undoList (kind uaNieuwObject, opened by
// the caller; nothing is recorded when the list is empty). Existing target nodes that join a
// rail system taken over are recorded in a session of kind uaNieuwRailsysteem put directly
// above it; the return value is the number of such sessions (0 or 1), which the caller undoes
// together with its own. A run that ends early (no free number) still repairs every reference
// and reports, with the reason in errors.
int32_t OvernemenUitNetwerk(TNetwerk& target, TNetwerk& source, const TSheet* sourceSheet, bool allObjects,
                            bool allSheets, bool addNotes, TStringList& errors, TStringList& results,
                            TUndoList& undoList, const TOvernemenSoorten& kinds, const TTekenHaken& hooks);
// The same with the drawing's own hooks.
int32_t OvernemenUitNetwerk(TNetwerk& target, TNetwerk& source, const TSheet* sourceSheet, bool allObjects,
                            bool allSheets, bool addNotes, TStringList& errors, TStringList& results,
                            TUndoList& undoList, const TOvernemenSoorten& kinds);

}  // namespace wexa
