// A network window as the map sees it, for tests: it holds a network and records every call
// of the map's entry points.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/windows/map/kaartnetwerk.h"

namespace wexa::test {

class TNepKaartVenster : public TKaartNetwerkVenster {
 public:
  explicit TNepKaartVenster(TNetwerk* netwerk) : netwerk_(netwerk) {}
  TNetwerk* Netwerk() override { return netwerk_; }
  const TSheet* ActiveSheet() const override { return Blad; }
  bool InResultMode() const override { return ResultMode; }
  TBerekening ActiveResultaat() const override { return Resultaat; }
  bool GeografieExternalToBeChanged(TKardonObject*) override { return Roep("GeografieToBeChanged", Weiger); }
  void GeografieExternalChanged() override { Roep("GeografieChanged"); }
  bool ElektroExternalToBeChanged(TKardonObject*) override { return Roep("ElektroToBeChanged", Weiger); }
  void ElektroExternalChanged() override { Roep("ElektroChanged"); }
  bool AddOneKardonObject(TKardonObject* o, TKardonObjectPresentatie*) override {
    if (!Weiger && BijToevoegen) BijToevoegen(o);  // what the object's dialog would change
    return Roep("Add", Weiger);
  }
  void SelectedExternalChanged() override { Roep("SelectedChanged"); }
  bool GeoGrafischInlussen(TKabel*, double, double, double, TKnooppunt*) override { return Roep("Inlussen"); }
  bool EditOneKardonObject(TKardonObject*, bool editable) override {
    Bewerkbaar = editable;
    return Roep("Edit");
  }
  TKardonObject* DetailVenster(TKardonObject* o) override { return Details ? Details(o) : nullptr; }
  bool MOpenNetwerk(const std::string& f) override { return Roep("Open " + f); }
  void ShowSheetByName(const std::string& n) override { Roep("Sheet " + n); }
  void MEditUndo() override { Roep("Undo"); }
  void MEditRedo() override { Roep("Redo"); }
  bool CanUndo() const override { return KanOngedaan; }
  bool CanRedo() const override { return false; }
  void Focus() override { Roep("Focus"); }
  bool ToonResultaat(TBerekening s) override {
    ResultMode = true;
    Resultaat = s;
    return true;
  }
  bool ResultaatObjectKleur() const override { return ObjectKleur; }

  // The edit commands' brackets.
  void GeografieExternalAlsoChanged(TKardonObject*) override { Roep("GeografieAlsoChanged"); }
  void JoinExternalSessions(const void*) override { Roep("Join"); }

  std::vector<std::string> Oproepen;
  std::function<void(TKardonObject*)> BijToevoegen;
  std::function<TKardonObject*(TKardonObject*)> Details;  // the details window; unset, none
  bool Bewerkbaar = false;  // how the last object dialog was opened
  const TSheet* Blad = nullptr;
  bool ResultMode = false;
  TBerekening Resultaat = bGeen;
  bool Weiger = false;
  bool KanOngedaan = false;
  bool ObjectKleur = true;  // the display settings colour objects in result mode

 private:
  bool Roep(const std::string& wat, bool weiger = false) {
    Oproepen.push_back(wat);
    return !weiger;
  }
  TNetwerk* netwerk_;
};

}  // namespace wexa::test
