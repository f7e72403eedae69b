// The source dialog's logic ("Netvoeding"): the voltage band and the profile voltage in volts
// (line volts from 1 kV, phase volts below), the short-circuit level as power or as current,
// the alternative bands of the options that fit the node, the profile and the failure rate.
#pragma once

#include <vector>

#include "core/windows/editors/elementdialoog.h"

namespace wexa {

class TNetvoedingDialoog : public TElementDialoog<TNetvoedingSoort> {
 public:
  TNetvoedingDialoog();

  void FormShow();
  void ShowValues();
  void OkButtonClick(TOkGang& ok);
  // The values typed so far into the working copy (a bad one reported).
  void ReadControls(TOkGang& ok);
  // "Weergave": the short-circuit level in the other quantity.
  void WeergaveButtonClick();
  // "Alternatief": the next band of the options into the voltage edits, as if typed.
  void AlternatiefButtonClick();
  // The short-circuit edit's text changed: yellow while it reads as 0.
  void Val1EditChange();

  TGetalInvoer Umax, Umin, Val1, Upatroon, Faalfrequentie;
  TTekstLabel Val1Label, Unit1Label;
  bool Val1Nul = false;
  TBediening AlternatiefButton;
  bool PatroonTab = true;
  int32_t VeiligheidFormNr = 0;  // 0 Sk"nom in MVA, 1 Ik"nom in kA; kept between openings
  int32_t NextAlternatief = 0;
  std::vector<double> AltUmin, AltUmax;

 private:
  void FindAlternatives();
};

}  // namespace wexa
