// The pieces that recording and restoring undo sessions share: copies of drawn objects and
// presentations made without a network, their freeing, and the positions of an object in
// the lists it hangs in. Only the undo sources use these.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/editing/undo.h"

namespace wexa::undo_intern {

// Takes item out of the list; returns where it stood, -1 when it was not there.
template <class T>
std::ptrdiff_t EraseItem(std::vector<T*>& list, const T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return -1;
  const std::ptrdiff_t pos = it - list.begin();
  list.erase(it);
  return pos;
}

// Puts item back at its old place; a place past the end (or none) appends. An item the list
// holds already stays where it is.
template <class T>
void InsertItem(std::vector<T*>& list, T* item, std::ptrdiff_t pos) {
  if (std::find(list.begin(), list.end(), item) != list.end()) return;
  if (pos < 0 || static_cast<std::size_t>(pos) > list.size()) {
    list.push_back(item);
  } else {
    list.insert(list.begin() + pos, item);
  }
}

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
