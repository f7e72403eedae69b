// The pieces that recording and restoring undo sessions share: copies of drawn objects and
// presentations made without a network, their freeing, and the positions of an object in
// the lists it hangs in. Only the undo sources use these.
#pragma once

#include <cstddef>
#include <vector>

#include "core/editing/undo.h"

namespace wexa::undo_intern {

std::ptrdiff_t ListPosition(const std::vector<TTak*>& list, const TTak* item);
std::ptrdiff_t ListPosition(const std::vector<TDwTrafo*>& list, const TDwTrafo* item);
std::ptrdiff_t ListPosition(const std::vector<TElement*>& list, const TElement* item);
// Where an element stands in its node's ElementLijst, a branch in its end nodes' lists, a
// three-winding transformer in its three nodes' lists.
TUndoListPositions NodeListPositions(const TKardonObject* object);

// A copy made without a network, presentations included (and the node's rail system).
TKardonObject* MakeObjectCopy(const TKardonObject& object);
// Copies every copied field of source into destination, presentations included, and the
// date of last change.
void CopyDrawnObject(const TKardonObject& source, TKardonObject& destination);
// Frees a drawn object by its kind; a node with the elements still in its list.
void FreeDrawnObject(TKardonObject* object);

// The fields an undo record keeps of a presentation; both must be of one class.
void CopyRecordedPresentationFields(const TKardonObjectPresentatie& source, TKardonObjectPresentatie& destination);
TKardonObjectPresentatie* MakePresentationRecord(const TKardonObjectPresentatie& presentation);
void FreeAnyPresentation(TKardonObjectPresentatie* presentation);

// Copies of sheets, shared objects and the network properties, and copying them back.
TUndoRef MakeSharedCopy(TUndoRef object);
void CopySharedBack(TUndoRef saved, TUndoRef live);
void FreeSaved(TUndoRef saved);

TUndoObject& Append(TUndoSession& session);
void AppendWithoutCopy(TUndoSession& session, TUndoRef object, TUndoRef info);
void RecordObject(TUndoSession& session, const TNetwerk& network, TKardonObject* object);
void RecordPresentation(TUndoSession& session, TKardonObjectPresentatie* presentation, TUndoRef owner);
void RecordTapPosition(TUndoSession& session, TKardonObject* object);
void RecordShared(TUndoSession& session, TUndoRef object);
TStringList& NetworkLinesOf(TNetwerk& network, TUndoAction action);

}  // namespace wexa::undo_intern
