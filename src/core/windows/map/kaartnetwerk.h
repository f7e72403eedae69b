// What the map window asks of one network window: its network, active sheet and mode, and
// the entry points through which the map changes the network (the brackets that record undo,
// new objects, selection, opening and the undo commands). The map reaches network windows only
// through this interface; tests fake it.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/berekening.h"

namespace wexa {

struct TKardonObject;
struct TKardonObjectPresentatie;
struct TKabel;
struct TKnooppunt;
struct TNetwerk;
struct TSheet;
class TNetwerkVenster;

class TKaartNetwerkVenster {
 public:
  virtual ~TKaartNetwerkVenster() = default;
  virtual TNetwerk* Netwerk() = 0;
  virtual const TSheet* ActiveSheet() const = 0;
  virtual bool InResultMode() const = 0;
  virtual TBerekening ActiveResultaat() const = 0;

  // Geographic changes ("Geografisch bewerken") and electrical ones ("Object bewerken"): the
  // first call opens the undo session (false: refused, change nothing), the second confirms.
  virtual bool GeografieExternalToBeChanged(TKardonObject* object) = 0;
  virtual void GeografieExternalChanged() = 0;
  virtual bool ElektroExternalToBeChanged(TKardonObject* object) = 0;
  virtual void ElektroExternalChanged() = 0;
  // A further object of the open "Object bewerken" session, recorded before it changes.
  virtual void ElektroExternalAlsoChanged(TKardonObject* /*object*/) {}
  virtual bool AddOneKardonObject(TKardonObject* object, TKardonObjectPresentatie* presentatie) = 0;
  virtual void SelectedExternalChanged() = 0;
  virtual bool GeoGrafischInlussen(TKabel* kabel, double gx, double gy, double afstand, TKnooppunt* knooppunt) = 0;
  // The object's property dialog under an undo session; read only unless editable.
  virtual bool EditOneKardonObject(TKardonObject* object, bool editable) = 0;
  // Another action of a right click on a node in result mode; true when it took the click.
  virtual bool AlternatieveResultRechtermuisknop(TKardonObject* /*object*/) { return false; }
  // The details window of an object in result mode; the object to open in its dialog after
  // OK (the one the window names), nullptr after Cancel or without a details window.
  virtual TKardonObject* DetailVenster(TKardonObject* /*object*/) { return nullptr; }
  virtual bool MOpenNetwerk(const std::string& fileName) = 0;
  virtual void ShowSheetByName(const std::string& name) = 0;
  virtual void MEditUndo() = 0;
  virtual void MEditRedo() = 0;
  virtual bool CanUndo() const = 0;
  virtual bool CanRedo() const = 0;
  // Gives the keyboard focus to the window (and brings it to the front).
  virtual void Focus() = 0;
  // Shows the results of a kind (result mode). A window that cannot says so: false.
  virtual bool ToonResultaat(TBerekening /*soort*/) { return false; }
  // Whether the window's display settings colour the objects in result mode (the 3D bars then
  // take the node's own colour for their second colour).
  virtual bool ResultaatObjectKleur() const { return true; }

  // ---- For the edit-mode commands of the map ----
  // A further object of the open "Geografisch bewerken" session, recorded before it changes.
  virtual void GeografieExternalAlsoChanged(TKardonObject* /*object*/) {}
  // The most recent undo session (nullptr for none), as a mark for JoinExternalSessions.
  virtual const void* UndoMarker() const { return nullptr; }
  // The undo sessions opened after the marked one (a split, an electrical change after a
  // geographic one) join it, so that the command undoes as one step.
  virtual void JoinExternalSessions(const void* /*marker*/) {}
};

// The adapter over the program's network window.
class TKaartNetwerkAdapter : public TKaartNetwerkVenster {
 public:
  explicit TKaartNetwerkAdapter(TNetwerkVenster& venster) : venster_(venster) {}
  TNetwerk* Netwerk() override;
  const TSheet* ActiveSheet() const override;
  bool InResultMode() const override;
  TBerekening ActiveResultaat() const override;
  bool GeografieExternalToBeChanged(TKardonObject* object) override;
  void GeografieExternalChanged() override;
  bool ElektroExternalToBeChanged(TKardonObject* object) override;
  void ElektroExternalChanged() override;
  void ElektroExternalAlsoChanged(TKardonObject* object) override;
  bool AddOneKardonObject(TKardonObject* object, TKardonObjectPresentatie* presentatie) override;
  void SelectedExternalChanged() override;
  bool GeoGrafischInlussen(TKabel* kabel, double gx, double gy, double afstand, TKnooppunt* knooppunt) override;
  bool EditOneKardonObject(TKardonObject* object, bool editable) override;
  TKardonObject* DetailVenster(TKardonObject* object) override;
  bool MOpenNetwerk(const std::string& fileName) override;
  void ShowSheetByName(const std::string& name) override;
  void MEditUndo() override;
  void MEditRedo() override;
  bool CanUndo() const override;
  bool CanRedo() const override;
  void Focus() override;
  bool ToonResultaat(TBerekening soort) override;
  void GeografieExternalAlsoChanged(TKardonObject* object) override;
  const void* UndoMarker() const override;
  void JoinExternalSessions(const void* marker) override;
  bool ResultaatObjectKleur() const override;
  TNetwerkVenster& Venster() { return venster_; }

 private:
  TNetwerkVenster& venster_;
};

}  // namespace wexa
