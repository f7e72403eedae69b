// The medium-voltage cable dialog's logic: a cable whose first node lies at 1 kV or more, shown
// from its supplying side (the working copy's ends exchanged when the supply order reaches the
// second node first, fields, maps, switches and protections going with their node), its
// fields, name, the first part's type and length, the phase and earth switches of both ends,
// and the shared tabs.
#pragma once

#include "core/windows/editors/frtak.h"
#include "core/windows/editors/objectdialoog.h"
#include "core/windows/editors/takschema.h"
#include "core/windows/editors/typelijsten.h"

namespace wexa {

class TMSKabelDialoog {
 public:
  TMSKabelDialoog();
  void Setup(TKabel& kabel, TTakPresentatie* presentatie, TNetwerk& netwerk, bool editable);
  void FormShow();
  void OkButtonClick(TOkGang& ok);
  void KabelTypeComboBoxClick();
  void KabelShortTypeComboBoxClick();
  // The working copy turned around: nodes, maps, switches, fields and end protections.
  void EindenVerwisselen();
  TSchemaInhoud Schema() const;
  // The cable with its end states on a canvas of that size.
  void TekenVoorbeeld(TCanvas& canvas, int32_t breedte, int32_t hoogte) const;
  bool Verwisseld() const { return verwisseld_; }

  TWerkkopie<TKabelSoort> W;
  TKabeldeel* OnlyKabeldeel = nullptr;
  TTakFrameLogica T;
  TObjectLijst<TKabeltype> KabelType, KabelShortType;
  TGetalInvoer Lengte;

 private:
  void FillKabelTypeComboBoxes();

  TTypeKopieen<TKabeltype> eigenType_;
  bool verwisseld_ = false;
};

// The cable straight across a canvas with its loads and the state of both ends' phase
// switches (1 all closed, 0 all open, 2 mixed), as the cable dialogs show it above their pages.
void TekenKabelVoorbeeld(TCanvas& canvas, const TKabel& kabel, const TTakPresentatie* presentatie, int32_t breedte,
                         int32_t hoogte, int32_t eersteStand, int32_t tweedeStand);
// The state of an end's three phase switches: 1 all closed, 0 all open, 2 mixed.
int32_t EindStand(bool l1, bool l2, bool l3);

}  // namespace wexa
