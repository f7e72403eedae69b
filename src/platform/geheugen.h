// Memory a calculation has freed, given back to the system. The allocator keeps what small
// allocations free (the row lists of a matrix analysis, hundreds of thousands of short rows) to
// serve later small allocations; arrays of tens of megabytes that come after them take fresh
// pages instead, so the freed room would stay counted in the process's memory beside them.
#pragma once

namespace wexa {

// Gives the whole free pages the allocator holds back to the system; nothing where the allocator
// cannot. Costs a walk over its free lists: for after a large scratch is freed, not for loops.
void GiveFreeMemoryBack();

}  // namespace wexa
