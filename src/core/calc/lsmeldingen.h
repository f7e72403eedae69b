// The summary of a network loading: the objects with a problem at the moment shown (or at their
// worst over all moments) get their network-loading colour, and one line per kind of problem
// tells how many there are.
#pragma once

namespace wexa {

struct TNetwerk;
struct TSheet;
class TStringList;

// Appends the summary lines of the network's LSResult (nothing without one); objects without a
// presentation on Sheet add a closing note.
void NetworkLoadSummaryMessages(TNetwerk& Netwerk, const TSheet* Sheet, TStringList& Lines);

}  // namespace wexa
