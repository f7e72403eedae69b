// The hooks through which a command that the window logic runs (standardising protections)
// records the objects it changes in the undo record of the network window; the editing gives
// them over its undo list.
#pragma once

#include <functional>

namespace wexa {

struct TKardonObject;

// Records a protection in, or takes it out of, the current undo record. The caller gives these
// hooks; empty ones record nothing.
struct TUndoHooks {
  std::function<void(TKardonObject*)> Add;
  std::function<void(TKardonObject*)> Remove;
};

}  // namespace wexa
