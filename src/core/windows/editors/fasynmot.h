// The asynchronous motor dialog's logic ("Asynchrone motor"): the type (a one-phase one only on
// a low-voltage node, against the phase voltage) with its rated power and voltage, the power
// set point, the starting current ratio, the phase of a one-phase motor, the harmonics type,
// the switching frequency for flicker and the profile; a set point of 0 asks first.
#pragma once

#include <memory>

#include "core/windows/editors/elementdialoog.h"

namespace wexa {

class TASynMotDialoog : public TElementDialoog<TASynMotSoort> {
 public:
  TASynMotDialoog();
  ~TASynMotDialoog();
  void FormShow();
  void AsynMotTypeComboBoxClick();
  // The phase radio buttons follow the type: shown for a one-phase one, with L1 when none is set.
  void UpdatePhaseChoice();
  void HarmonischenTypeComboBoxClick();
  void PMClick(int32_t tag);
  void OkButtonClick(TOkGang& ok);

  TObjectLijst<TASynMotType> Type;
  TTekstLabel PnomLabel, UnomLabel;
  TGetalInvoer Pref, IaInom, Ta, InschakelFrequentie;
  TKeuze Fase;  // L1, L2, L3
  TObjectLijst<THarmonischenType> Harmonischen;

 private:
  void ToonType();
  TTypeKopieen<TASynMotType> kopieen_;
  TTypeKopieen<THarmonischenType> harmonischenKopieen_;
  std::unique_ptr<THarmonischenType> nul_;
};

}  // namespace wexa
