/*
 * Fills the battery dialog from the working copy, keeps its controls in step while it is open and
 * reads them back on OK. The table built in the constructor ties the number fields to the
 * battery's members, so the shared frame code can carry them both ways. A type chosen from a list
 * is copied into the working copy's own type object, and the DC power label combines those objects
 * with what the fields hold. OkButtonClick adds what the table does not cover, checks the
 * inverter's rating and hands over to the shared closing step.
 */
#include "core/windows/editors/faccu.h"

#include <cmath>

#include "core/engineering/sunwind.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/meldingen.h"
#include "core/typelib/typevergelijk.h"
#include "platform/vertaal.h"

namespace wexa {

std::string AccuPdcTekst(double p, double pnom, const TRendementType& oplaad, const TRendementType& ontlaad) {
  if (p == 0) return {};
  const auto curve = [](const TRendementType& t, double waarde, double ref, double minimum) {
    return InterpolateEfficiencyCurve(std::span<const double>(t.Input.begin(), t.Input.end()), waarde, ref,
                                      std::span<const double>(t.Output.begin(), t.Output.end()), minimum);
  };
  // Charging loses power on the way in, so the DC side gets less: 10 kW at 95 % gives 9.5.
  // Discharging must draw more than it delivers: -10 kW at 95 % gives about -10.53. The 10 %
  // minimum keeps the divisor from reaching zero; the curve is looked up with the absolute power
  // because p is negative here.
  const double pdc = p > 0 ? p * curve(oplaad, p, pnom, 0) / 100 : p / (curve(ontlaad, std::abs(p), pnom, 10) / 100);
  // Shown as it stands.
  return "(Pdc: " + FormatFloatThreeSignificant(2, pdc) + " kW)";
}

TAccuDialoog::TAccuDialoog() : nul_(std::make_unique<THarmonischenType>()) {
  Aansluiting.Voeg(Vertaal("Driefasen"));
  Aansluiting.Voeg(Vertaal("Eénfase"));
  for (const char* f : {"L1", "L2", "L3"}) Fase.Voeg(f);
  const auto k = TEenheid::Kilo;
  // The lambdas reach through W.Edit when they are called, not now, so the table can be built
  // before a battery is attached.
  tabel_.Getallen = {
      {&Capaciteit, "Capaciteit", 0, 100000000, k, [this] { return W.Edit->Capaciteit; },
       [this](double v) { W.Edit->Capaciteit = v; }},
      {&Crate, "C-rate", 0.1, 1, TEenheid::Gelijk, [this] { return W.Edit->Crate; }, [this](double v) { W.Edit->Crate = v; }},
      {&SoC, "SOC", 0, 100, TEenheid::Gelijk, [this] { return W.Edit->SoC; }, [this](double v) { W.Edit->SoC = v; }},
      {&Pref, "P", -100000, 100000, k, [this] { return W.Edit->Pref; }, [this](double v) { W.Edit->Pref = v; }},
      {&Qref, "Q", -100000, 100000, k, [this] { return W.Edit->Qref; }, [this](double v) { W.Edit->Qref = v; }},
      {&InverterPnom, "Pnom", 0, 100000000, k, [this] { return W.Edit->Inverter.Pnom; },
       [this](double v) { W.Edit->Inverter.Pnom = v; }},
  };
}

TAccuDialoog::~TAccuDialoog() = default;

void TAccuDialoog::FormShow() {
  TAccu& a = *W.Edit;
  VulProfielLijst(QProfiel, *W.ThisNetwerk, a.Q_Patroon);
  QProfiel.Zichtbaar = ProfielZichtbaar(a.Q_Patroon);
  if (a.Inverter.OplaadRendementType)
    VulTypeLijst<TRendementType>(Oplaad, nullptr, EfficiencyTypes, {}, *a.Inverter.OplaadRendementType,
                                 CompareEfficiencyTypes, false, oplaadKopieen_);
  if (a.Inverter.OntlaadRendementType)
    VulTypeLijst<TRendementType>(Ontlaad, nullptr, EfficiencyTypes, {}, *a.Inverter.OntlaadRendementType,
                                 CompareEfficiencyTypes, false, ontlaadKopieen_);
  if (a.HarmonischenType)
    VulTypeLijst<THarmonischenType>(Harmonischen, nul_.get(), HarmonicsTypes, {}, *a.HarmonischenType,
                                    CompareHarmonicsTypes, false, harmonischenKopieen_);
  ToonFrame(true, nullptr);
  Aansluiting.Kies(a.Eenfasig ? 1 : 0);
  // A stored phase outside 1..3 selects nothing; this has to precede AansluitingClick, which puts
  // L1 in its place for a one-phase battery.
  Fase.Kies(a.Fase >= 1 && a.Fase <= 3 ? a.Fase - 1 : -1);
  AansluitingClick();
  PageControlChange(true);
}

// Index 0 and "nothing chosen" both end up as L1. The frame receives the phase as 1..3, with 0 for
// three-phase: L2 has index 1 and is passed on as 2.
void TAccuDialoog::AansluitingClick() {
  const bool eenfase = Aansluiting.Index == 1;
  Fase.Zichtbaar = eenfase;
  if (eenfase && Fase.Index != 1 && Fase.Index != 2) Fase.Kies(0);
  Frame.ZetEenfasig(eenfase ? Fase.Index + 1 : 0);
}

// Works from the power fields as they stand, not from the stored set point, so FormShow calls it
// after the frame has been shown.
void TAccuDialoog::PageControlChange(bool eerstePagina) {
  if (!eerstePagina) return;
  double p = 0, pnom = 0;
  Pref.Status(p);
  InverterPnom.Status(pnom);
  const TAccu& a = *W.Edit;
  PdcLabel.Tekst = a.Inverter.OplaadRendementType && a.Inverter.OntlaadRendementType
                       ? AccuPdcTekst(p, pnom, *a.Inverter.OplaadRendementType, *a.Inverter.OntlaadRendementType)
                       : std::string();
}

// Overwrites the contents of the battery's own type object and leaves its pointer alone. The DC
// power label is not renewed here; it takes up the new curve at the next PageControlChange(true).
void TAccuDialoog::OplaadRendementTypeComboBoxClick() {
  if (const TRendementType* t = Oplaad.Object()) CopyEfficiencyType(*t, *W.Edit->Inverter.OplaadRendementType);
}

void TAccuDialoog::OntlaadRendementTypeComboBoxClick() {
  if (const TRendementType* t = Ontlaad.Object()) CopyEfficiencyType(*t, *W.Edit->Inverter.OntlaadRendementType);
}

void TAccuDialoog::HarmonischenTypeComboBoxClick() {
  if (const THarmonischenType* t = Harmonischen.Object(); t && W.Edit->HarmonischenType)
    CopyHarmonicsType(*t, *W.Edit->HarmonischenType);
}

void TAccuDialoog::OkButtonClick(TOkGang& ok) {
  LeesFrame(ok);
  TAccu& a = *W.Edit;
  a.Eenfasig = Aansluiting.Index == 1;
  // A pattern the list does not hold stays the battery's.
  if (QProfiel.Object()) a.Q_Patroon = QProfiel.Object();
  // The name comes from the list's text, cut to 30 characters, while the curve itself was already
  // copied when the type was chosen.
  if (a.Inverter.OplaadRendementType) a.Inverter.OplaadRendementType->Naam = TakeLeftChars(Oplaad.Gekozen(), 30);
  if (a.Inverter.OntlaadRendementType) a.Inverter.OntlaadRendementType->Naam = TakeLeftChars(Ontlaad.Gekozen(), 30);
  // Without a chosen phase the index is -1, and the battery keeps the phase it had.
  if (Fase.Index >= 0) a.Fase = static_cast<int8_t>(Fase.Index + 1);
  // Said as the dialog shows it, the inverter's "Pnom" in kW, before the kind's check would name
  // the field and its value in the model's units.
  if (ok.Ok() && IsRealBelowBound(a.Inverter.Pnom, BatteryInverterMinimum(a))) {
    // Entered only while no earlier fault stands. The factor 1000 turns the model's value into kW:
    // 0.05 is reported as 50 kW. The return below leaves the closing step undone.
    std::string melding;
    AppendTooSmallText(melding, Vertaal("Pnom"), FormatFloatAuto(a.Inverter.Pnom * 1000) + " kW",
                       FormatFloatAuto(BatteryInverterMinimum(a) * 1000) + " kW");
    ok.Fout(melding, &InverterPnom);
    return;
  }
  W.RondAf(ok, Frame.Tabs);
}

}  // namespace wexa
