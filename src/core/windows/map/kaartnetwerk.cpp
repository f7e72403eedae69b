/*
 * Answers the map's questions and commands by passing them to one network window, held by
 * reference, so that window must outlive the adapter. The getters read the window on each call and
 * keep no copy, so the map sees its current sheet, mode and undo lists. A change runs as a
 * ToBeChanged call, further objects through the AlsoChanged calls, the edit itself, then the
 * Changed call. A command that opened several undo sessions can take UndoMarker beforehand and
 * hand it to JoinExternalSessions afterwards.
 */
#include "core/windows/map/kaartnetwerk.h"

#include "core/editing/undo.h"
#include "core/model/kardonobject.h"
#include "core/windows/network/netwerkvenster.h"

namespace wexa {

TNetwerk* TKaartNetwerkAdapter::Netwerk() { return venster_.Netwerk(); }
const TSheet* TKaartNetwerkAdapter::ActiveSheet() const { return venster_.ActiveSheet; }
bool TKaartNetwerkAdapter::InResultMode() const { return venster_.NetwerkMode == nmResult; }
TBerekening TKaartNetwerkAdapter::ActiveResultaat() const { return venster_.ActiveResultaat; }
bool TKaartNetwerkAdapter::ResultaatObjectKleur() const { return venster_.GetDisplay().Result.ObjectKleur != 0; }
bool TKaartNetwerkAdapter::GeografieExternalToBeChanged(TKardonObject* object) {
  return venster_.GeografieExternalToBeChanged(object);
}
void TKaartNetwerkAdapter::GeografieExternalChanged() { venster_.GeografieExternalChanged(); }
bool TKaartNetwerkAdapter::ElektroExternalToBeChanged(TKardonObject* object) {
  return venster_.ElektroExternalToBeChanged(object);
}
void TKaartNetwerkAdapter::ElektroExternalChanged() { venster_.ElektroExternalChanged(); }
void TKaartNetwerkAdapter::ElektroExternalAlsoChanged(TKardonObject* object) {
  // Without an object, a network or a session in the list nothing is recorded. Call it after a
  // ToBeChanged call returned true and before the object changes, or undo has no old state to
  // return to.
  if (object && venster_.Netwerk() && !venster_.UndoSessions.empty())
    AddObjectToUndoSession(venster_.UndoSessions, 0, *venster_.Netwerk(), object, nullptr);
}
void TKaartNetwerkAdapter::GeografieExternalAlsoChanged(TKardonObject* object) { ElektroExternalAlsoChanged(object); }
const void* TKaartNetwerkAdapter::UndoMarker() const {
  // The front of the list is the latest session. Its bare address serves as a mark and gives the
  // caller no ownership.
  return venster_.UndoSessions.empty() ? nullptr : venster_.UndoSessions.front().get();
}
void TKaartNetwerkAdapter::JoinExternalSessions(const void* marker) {
  // The cast holds only for a pointer that UndoMarker of this same adapter gave, or nullptr when
  // there was no session then.
  JoinUndoSessions(venster_.UndoSessions, static_cast<const TUndoSession*>(marker));
}
bool TKaartNetwerkAdapter::AddOneKardonObject(TKardonObject* object, TKardonObjectPresentatie* presentatie) {
  return venster_.AddOneKardonObject(object, presentatie);
}
void TKaartNetwerkAdapter::SelectedExternalChanged() { venster_.SelectedExternalChanged(); }
bool TKaartNetwerkAdapter::GeoGrafischInlussen(TKabel* kabel, double gx, double gy, double afstand,
                                               TKnooppunt* knooppunt) {
  return venster_.GeoGrafischInlussen(kabel, gx, gy, afstand, knooppunt);
}
bool TKaartNetwerkAdapter::EditOneKardonObject(TKardonObject* object, bool editable) {
  // The presentation only when the object has exactly one.
  TKardonObjectPresentatie* p = object && object->Presentaties.size() == 1 ? object->Presentaties.front() : nullptr;
  // With no presentation, with several, or without an object, p is nullptr and the window gets it
  // that way.
  return venster_.EditOneKardonObject(object, p, true, editable);
}
TKardonObject* TKaartNetwerkAdapter::DetailVenster(TKardonObject* object) {
  // The dialog is a replaceable hook, so an unset one is a normal case and ends like Cancel.
  if (!object || !venster_.Netwerk() || !venster_.Dialogen.DetailVenster) return nullptr;
  TKardonObject* bewerken = nullptr;
  if (!venster_.Dialogen.DetailVenster(*venster_.Netwerk(), venster_.ActiveSheet, gvL, venster_.ActiveResultaat, *object,
                                       bewerken))
    return nullptr;
  // After OK the dialog may have named another object through bewerken; if it left that at
  // nullptr, the object asked for is returned.
  return bewerken ? bewerken : object;
}
bool TKaartNetwerkAdapter::MOpenNetwerk(const std::string& fileName) { return venster_.MOpenNetwerk(fileName, 0); }
void TKaartNetwerkAdapter::ShowSheetByName(const std::string& name) { venster_.ShowSheetByName(name); }
void TKaartNetwerkAdapter::MEditUndo() { venster_.MEditUndo(0); }
void TKaartNetwerkAdapter::MEditRedo() { venster_.MEditRedo(0); }
bool TKaartNetwerkAdapter::CanUndo() const { return !venster_.UndoSessions.empty(); }
bool TKaartNetwerkAdapter::CanRedo() const { return !venster_.RedoSessions.empty(); }
void TKaartNetwerkAdapter::Focus() { venster_.FormActivate(); }
bool TKaartNetwerkAdapter::ToonResultaat(TBerekening soort) {
  // Sets the same two fields that InResultMode and ActiveResultaat read, so both answer with the
  // new kind at once. Nothing is redrawn here.
  venster_.NetwerkMode = nmResult;
  venster_.ActiveResultaat = soort;
  return true;
}

}  // namespace wexa
