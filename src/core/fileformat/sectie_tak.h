// What the five branch sections of a network file share ([LINK], [CABLE], [TRANSFORMER],
// [SPECIAL TRANSFORMER], [COIL]): the section writer, the common fields of the main line,
// the switch states of both ends, the records every branch has (geo series, particulars,
// note, presentation) and the finishing step of a read branch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/fileformat/formaatversies.h"
#include "core/fileformat/loadutils.h"
#include "core/fileformat/sectie_objecten.h"
#include "core/model/omschrijving.h"

namespace wexa {

class TNetwerkSchrijver;
struct TNetwerk;
struct TNetwerkLeesIndexen;

// ---- Writing ----
// WriteBranchSection (sectie_objecten.h) writes the whole section of a branch kind, or
// nothing when the network has no branch of that kind that is not deleted.

// The fields of the main line after the common part, and the records between the main line
// and the records every branch has; each kind's module defines its own.
void WriteLinkFields(TNetwerkSchrijver& out, const TLink& link);
void WriteCableFields(TNetwerkSchrijver& out, const TKabel& cable);
void WriteCableRecords(TNetwerkSchrijver& out, const TKabel& cable);
void WriteTransformerFields(TNetwerkSchrijver& out, const TTrafo& transformer);
void WriteTransformerRecords(TNetwerkSchrijver& out, const TTrafo& transformer);
void WriteSpecialTransformerFields(TNetwerkSchrijver& out, const TSpecialTrafo& transformer);
void WriteSpecialTransformerRecords(TNetwerkSchrijver& out, const TSpecialTrafo& transformer);
void WriteChokeCoilFields(TNetwerkSchrijver& out, const TSmoorSpoel& coil);
void WriteChokeCoilRecords(TNetwerkSchrijver& out, const TSmoorSpoel& coil);

// Whether each end is switched in. They follow the kind's own fields on the main line, so
// that a branch switched off at an end stays switched off when the file is opened again.
void WriteBranchSwitchStates(TNetwerkSchrijver& out, const TTak& branch);

// ---- Reading ----

// The end nodes that a main line names (through the read index), without taking its
// fields: a branch is created at them, so that what the file does not hold gets the values
// of a new branch between those nodes.
void PeekBranchEndNodes(const TSectieLeesContext& context, TVeldLezer fields, TKnooppunt*& first,
                        TKnooppunt*& second);
// Positions 1 to 18 of the main line: number, revision, end nodes (through the read index),
// name, conductor switches, bays and failure frequency.
void ReadBranchCommonFields(TSectieLeesContext& context, TVeldLezer& fields, TTak& branch, bool& invalid);
// The switch states behind the kind's own fields, in the versions that hold them; a line
// without them leaves both ends closed, and an older version's line ends before them. The
// working copies follow.
void ReadBranchSwitchStates(int32_t version, TVeldLezer& fields, TTak& branch, bool& invalid);
// The records every branch has: "#7" geo series, "#8" particulars, "#9" presentation and
// "#10" note. True when the tag was one of them.
bool ReadBranchSharedRecord(TSectieLeesContext& context, int32_t tag, TVeldLezer& fields, std::string_view line,
                            TTak& branch, bool& invalid);
// A presentation record "#9" of the branch, with its corner points and the placement test.
void ReadBranchPresentationRecord(TSectieLeesContext& context, TVeldLezer& fields, TTak& branch, bool& invalid);
// Keeps the presentation's state when it has a sheet, both end-node presentations on that
// sheet that are themselves placed, and a corner point at each end; else Deleted and Unplaced.
void MarkUnplacedBranchPresentation(TTakPresentatie& presentation);

// Whether the index already holds a branch of this kind and number.
bool IsBranchNumberInReadIndex(const TNetwerkLeesIndexen& indexes, const TTak& branch);
// Appends the branch to TakLijst, to its first node's FirstTakken and its second node's
// SecTakken, and enters it in the index.
void AcceptReadBranch(TSectieLeesContext& context, TTak* branch);

// The finishing step of the pending branch: refused with one message for an invalid
// number, a number the file already gave a branch of this kind, or a failed data check
// (repair on, with the description); else accepted. The pending branch is gone afterwards.
template <class T, void (*Free)(T*)>
void FinishReadBranch(TSectieLeesContext& context, TPendingObject<T, Free>& pending, bool invalid,
                      bool (*check)(T*, std::string&, bool, bool)) {
  const bool overLimit = TakeRecordOverLimit(context);
  if (!pending) return;
  std::string message;
  if (invalid || overLimit) {
    message = ReadObjectMessage(DescribeObject(pending.get(), 8), InvalidRecordReason(overLimit));
  } else if (IsBranchNumberInReadIndex(context.Indexes, *pending)) {
    message = ReadObjectMessage(DescribeObject(pending.get(), 8), DuplicateNumberReason);
  } else if (check(pending.get(), message, RepairsChecks(context.Version), false)) {
    AcceptReadBranch(context, pending.release());
    return;
  }
  RejectReadObject(context, std::move(message));
  pending.reset();
}

}  // namespace wexa
