// The battery dialog's logic ("Accu"): capacity, C-rate and state of charge, a three-phase or
// one-phase connection with its phase, active and reactive set points each with a profile,
// the inverter's rating and charge and discharge efficiency curves, the harmonics type, and
// the DC power that the active set point means through the inverter.
#pragma once

#include <memory>

#include "core/windows/editors/elementdialoog.h"

namespace wexa {

class TAccuDialoog : public TElementDialoog<TAccuSoort> {
 public:
  TAccuDialoog();
  ~TAccuDialoog();
  void FormShow();
  // "Driefasen" or "Eénfase" (or a phase button) chosen: the radio buttons and pictures follow.
  void AansluitingClick();
  // The DC power label, on the first page only.
  void PageControlChange(bool eerstePagina);
  void OplaadRendementTypeComboBoxClick();
  void OntlaadRendementTypeComboBoxClick();
  void HarmonischenTypeComboBoxClick();
  void OkButtonClick(TOkGang& ok);

  TGetalInvoer Capaciteit, Crate, SoC, Pref, Qref, InverterPnom;
  TKeuze Aansluiting;  // 0 three-phase, 1 one-phase
  TKeuze Fase;         // L1, L2, L3
  TObjectLijst<TPatroon> QProfiel;
  TObjectLijst<TRendementType> Oplaad, Ontlaad;
  TObjectLijst<THarmonischenType> Harmonischen;
  TTekstLabel PdcLabel;

 private:
  TTypeKopieen<TRendementType> oplaadKopieen_, ontlaadKopieen_;
  TTypeKopieen<THarmonischenType> harmonischenKopieen_;
  std::unique_ptr<THarmonischenType> nul_;
};

// The DC power text of an active set point of p kW through an inverter of pnom kW: charging
// through the charge curve (at least 0 %), discharging through the discharge curve (at least
// 10 %); empty for 0.
std::string AccuPdcTekst(double p, double pnom, const TRendementType& oplaad, const TRendementType& ontlaad);

}  // namespace wexa
