/*
 * Runs the dialog of one asynchronous motor on the working copy W.Edit. FormShow fills the type
 * lists first, then the frame, the rated values and the phase buttons. Choosing a type copies it
 * into the motor's own type at once and refreshes the labels, set point, current ratio and phase
 * buttons from it. OK reads the remaining controls back and hands over to W.RondAf.
 */
#include "core/windows/editors/fasynmot.h"

#include <cmath>

#include "core/model/knooppunt.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/typelib/typevergelijk.h"
#include "platform/vertaal.h"

namespace wexa {

TASynMotDialoog::TASynMotDialoog() : nul_(std::make_unique<THarmonischenType>()) {
  for (const char* f : {"L1", "L2", "L3"}) Fase.Voeg(f);
  // The getters and setters look up W.Edit when they are called, so the table can be built before
  // there is a motor to edit.
  tabel_.Getallen = {
      {&Pref, "Pas", 0, 10000, TEenheid::Kilo, [this] { return W.Edit->Pmech; }, [this](double v) { W.Edit->Pmech = v; }},
      {&IaInom, "Ia/Inom", 1, 100, TEenheid::Gelijk, [this] { return W.Edit->IaInom; },
       [this](double v) { W.Edit->IaInom = v; }},
      {&Ta, "ta", 0, 100000000, TEenheid::Gelijk, [this] { return W.Edit->ta; }, [this](double v) { W.Edit->ta = v; }},
      {&InschakelFrequentie, "Inschakelfrequentie", 0, 10, TEenheid::Gelijk,
       [this] { return W.Edit->InschakelFrequentie; }, [this](double v) { W.Edit->InschakelFrequentie = v; }},
  };
  Ta.Zichtbaar = false;
}

TASynMotDialoog::~TASynMotDialoog() = default;

void TASynMotDialoog::ToonType() {
  const TASynMotType& t = *W.Edit->AsynMotType;
  // Shown as they stand.
  PnomLabel.Tekst = "Pas,nom: " + FormatFloatAuto(t.Pmnom * 1000) + " kW";
  UnomLabel.Tekst = "Unom: " + FormatFloatAuto(t.Unom * 1000) + " V";
  // Pmnom times 1000 is kW, so 1500 puts the limit at one and a half times the rated power: 0.2
  // gives 300 kW.
  Pref.State.Max = t.Pmnom * 1500;
}

void TASynMotDialoog::FormShow() {
  TASynMot& m = *W.Edit;
  const double unom = KnoopUnom();
  const bool laag = m.Knooppunt && unom < 1;
  // A one-phase type carries its phase voltage, and only a low-voltage node offers one.
  VulTypeLijst<TASynMotType>(Type, nullptr, AsynchronousMotorTypes,
                             [unom, laag](const TASynMotType& t) {
                               // At a 0.4 kV node a three-phase type is held against 0.4, a
                               // one-phase type against 0.4 / sqrt(3) = 0.231.
                               if (!t.Eenfasig) return InVenster(t.Unom, unom, 0.8, 1.2);
                               return laag && InVenster(t.Unom, unom / std::sqrt(3.0), 0.8, 1.2);
                             },
                             *m.AsynMotType, CompareAsynchronousMotorTypes, true, kopieen_);
  if (m.HarmonischenType)
    VulTypeLijst<THarmonischenType>(Harmonischen, nul_.get(), HarmonicsTypes, {}, *m.HarmonischenType,
                                    CompareHarmonicsTypes, false, harmonischenKopieen_);
  ToonFrame(true, &Type);
  ToonType();
  // A stored phase outside 1 to 3 selects nothing here; UpdatePhaseChoice then makes it L1 if the
  // type is one-phase.
  Fase.Kies(m.Fase >= 1 && m.Fase <= 3 ? m.Fase - 1 : -1);
  UpdatePhaseChoice();
}

void TASynMotDialoog::UpdatePhaseChoice() {
  const bool eenfasig = W.Edit->AsynMotType->Eenfasig;
  Fase.Zichtbaar = eenfasig;
  Frame.s_N.Zichtbaar = eenfasig;
  if (eenfasig && Fase.Index != 1 && Fase.Index != 2) Fase.Kies(0);
  // 0 stands for three-phase, 1 to 3 for the phase in use.
  Frame.ZetEenfasig(eenfasig ? Fase.Index + 1 : 0);
}

void TASynMotDialoog::AsynMotTypeComboBoxClick() {
  const TASynMotType* t = Type.Object();
  if (!t) return;
  CopyAsynchronousMotorType(*t, *W.Edit->AsynMotType);
  ToonType();
  Pref.Typ(FormatEditDouble(t->Pmnom * 1000));
  IaInom.Typ(FormatEditDouble(t->IaInom));
  UpdatePhaseChoice();
}

void TASynMotDialoog::HarmonischenTypeComboBoxClick() {
  if (const THarmonischenType* t = Harmonischen.Object(); t && W.Edit->HarmonischenType)
    CopyHarmonicsType(*t, *W.Edit->HarmonischenType);
}

// The tag is a percentage: 50 with a Pmnom of 0.2 gives 50 * 10 * 0.2 = 100 kW.
void TASynMotDialoog::PMClick(int32_t tag) { Pref.Typ(FormatEditDouble(tag * 10 * W.Edit->AsynMotType->Pmnom)); }

void TASynMotDialoog::OkButtonClick(TOkGang& ok) {
  LeesFrame(ok);
  TASynMot& m = *W.Edit;
  // The neutral switch and the phase are read whether a one-phase type shows them or not.
  m.s_N = Frame.s_N.Aan;
  if (Fase.Index >= 0) m.Fase = static_cast<int8_t>(Fase.Index + 1);
  m.AsynMotType->Naam = TakeLeftChars(Type.Gekozen(), 30);
  // Shown as it stands.
  if (m.AsynMotType->Naam.empty()) ok.Fout("Motortype niet ingevuld.", &Type);
  // The question comes only when nothing was refused before it; answering no leaves before RondAf.
  if (ok.Ok() && m.Pmech == 0 &&
      !ok.Waarschuw(
          Vertaal("Pas is nul. De motor zal als uitgeschakeld worden beschouwd in de netbelastings-berekening.")))
    return;
  W.RondAf(ok, Frame.Tabs);
}

}  // namespace wexa
