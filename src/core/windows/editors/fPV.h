// The PV dialog's logic ("PV"): site, scaling and profile, up to three panel sets, the
// inverter with its efficiency curve, a three-phase or one-phase connection with its phase and
// cut-out voltage, its reactive-power control (fixed power factor, Q(U) or Q(P)) and
// active-power control (none or P(U)), and the harmonics type.
#pragma once

#include <array>
#include <memory>

#include "core/windows/editors/elementdialoog.h"

namespace wexa {

class TPVDialoog : public TElementDialoog<TPVSoort> {
 public:
  TPVDialoog();
  ~TPVDialoog();
  void FormShow();
  void FasigComboBoxClick();
  void QRegelingTaktiekComboBoxClick();
  void PRegelingTaktiekComboBoxClick();
  void RendementTypeComboBoxClick();
  void HarmonischenTypeComboBoxClick();
  void OkButtonClick(TOkGang& ok);

  TGetalInvoer Breedtegraad, Lengtegraad, Schaling, InverterPnom, Uuit, Cosref;
  std::array<TGetalInvoer, 3> Pnom, Orientatie, Tilt;
  std::array<TGetalInvoer, 5> QIn, QUit, PIn, PUit;
  TObjectLijst<TRendementType> Rendement;
  TKeuze Fasig;  // "Driefasig", "Eénfasig"
  TKeuze Fase;   // L1, L2, L3
  TKeuze QTaktiek, PTaktiek;
  TVinkje GeenPgeenQ;
  TBediening QCurve, PCurve, CosrefRij;
  TTekstLabel QInLabel;
  TObjectLijst<THarmonischenType> Harmonischen;

 private:
  TTypeKopieen<TRendementType> rendementKopieen_;
  TTypeKopieen<THarmonischenType> harmonischenKopieen_;
  std::unique_ptr<THarmonischenType> nul_;
};

}  // namespace wexa
