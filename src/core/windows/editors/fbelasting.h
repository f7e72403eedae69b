// The load dialog's logic ("Belasting"): the six rows of per-phase and line-to-line power in
// the load input frame's rules, behaviour, growth, profile, "Piekt omgekeerd", the harmonics
// type and the switching frequency, and the currents the load draws at its node.
#pragma once

#include <array>
#include <memory>

#include "core/windows/editors/elementdialoog.h"
#include "core/windows/editors/frbelasting.h"

namespace wexa {

class TBelastingDialoog : public TElementDialoog<TBelastingSoort> {
 public:
  TBelastingDialoog();
  ~TBelastingDialoog();

  void FormShow();
  void OkButtonClick(TOkGang& ok);
  // Every control into the working copy (a bad number reported).
  void ReadControls(TOkGang& ok);
  // A value edit left, a switch box clicked: the working copy read and its currents shown.
  void ValueEditExit();
  void ShowStromen();
  void HarmonischenTypeComboBoxClick();

  TBelastingFrameLogica Waarden;
  TKeuze GedragSoort;
  TObjectLijst<TGroei> Groei;
  TObjectLijst<THarmonischenType> Harmonischen;
  TVinkje PiektOmgekeerd;
  TGetalInvoer InschakelFrequentie;
  TTekstLabel GelijktijdigheidLabel;
  std::array<TTekstLabel, 4> Stromen;  // IL1, IL2, IL3, IN (Ia, Ib, Ic, In above 1 kV)

 private:
  std::unique_ptr<THarmonischenType> nul_;
  TTypeKopieen<THarmonischenType> kopieen_;
};

}  // namespace wexa
