// Adding a complete copy of another open network to a network: every object of the other
// network arrives as a new object with a number free in the target; nothing is matched or
// connected.
#pragma once

#include <string>
#include <vector>

#include "core/editing/undo.h"

namespace wexa {

struct TNetwerk;

// Which numbers of one list are taken; numbers from 1 below Limit can be handed out. The
// map reaches as far as the highest number marked, so no number is ever out of its range.
struct TNumberMap {
  int32_t Limit = 0;
  std::vector<bool> Used;
  void Mark(int32_t number);
  // The lowest free number from 1, then taken; 0 when every number below Limit is taken.
  int32_t TakeFreeNumber();
  int32_t FreeCount() const;
};

// Adds a copy of source to target; every added object (and every element of an added node)
// is selected and recorded in undo session 0 of undoList (nothing is recorded when the list
// is empty). False with the reason in message, target unchanged, when some list of the
// target has fewer free numbers than the source needs. The source does not change.
bool AddFromNetwork(TNetwerk& target, TNetwerk& source, TUndoList& undoList, std::string& message);
// Moves the objects of copy into target as AddFromNetwork says; the moved lists of copy are
// empty afterwards. False, with nothing moved, when the numbers do not suffice.
bool MergeNetworkInto(TNetwerk& target, TNetwerk& copy, TUndoList& undoList, std::string& message);

}  // namespace wexa
