/*
 * Runs the property dialog of a PV element on a working copy: the constructor fills the fixed
 * choices and ties each number box to a field, FormShow loads the copy into the controls, the
 * click handlers keep dependent controls in step, and OkButtonClick reads the controls back and
 * ends with W.RondAf. The number bindings look up W.Edit each time they run, so they can be made
 * before Setup has supplied an object. Choosing a type copies its contents into the working copy
 * at once, which leaves only the efficiency type's name for OK.
 */
#include "core/windows/editors/fPV.h"

#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/typelib/typevergelijk.h"
#include "platform/vertaal.h"

namespace wexa {

// The order of the entries is the stored code: OkButtonClick casts the index of QTaktiek and
// PTaktiek straight into Taktiek, and FormShow selects by it. An entry put in between would change
// the meaning of stored data.
TPVDialoog::TPVDialoog() : nul_(std::make_unique<THarmonischenType>()) {
  Fasig.Voeg(Vertaal("Driefasig"));
  Fasig.Voeg(Vertaal("Eénfasig"));
  for (const char* f : {"L1", "L2", "L3"}) Fase.Voeg(f);
  for (const char* t : {"Vast", "Q(U)", "Q(P)"}) QTaktiek.Voeg(Vertaal(t));
  for (const char* t : {"Geen", "P(U)"}) PTaktiek.Voeg(Vertaal(t));
  const auto g = TEenheid::Gelijk;
  TGetalTabel& t = tabel_;
  t.Getallen = {
      {&Breedtegraad, "Breedtegraad", -90, 90, g, [this] { return W.Edit->Breedtegraad; },
       [this](double v) { W.Edit->Breedtegraad = v; }},
      {&Lengtegraad, "Lengtegraad", -360, 360, g, [this] { return W.Edit->Lengtegraad; },
       [this](double v) { W.Edit->Lengtegraad = v; }},
      {&Schaling, "Schaling", 0, 1500, g, [this] { return W.Edit->Schaling; }, [this](double v) { W.Edit->Schaling = v; }},
  };
  // The controls count from 0 and the panel sets from 1, so Pnom[0] edits Paneel[1]. The lambdas
  // capture set by value, because they run long after the loop has ended.
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t set = i + 1;
    t.Getallen.push_back({&Pnom[static_cast<size_t>(i)], "Pnom", 0, 100000000, TEenheid::Kilo,
                          [this, set] { return W.Edit->Paneel[set].Pnom; },
                          [this, set](double v) { W.Edit->Paneel[set].Pnom = v; }});
    t.Getallen.push_back({&Orientatie[static_cast<size_t>(i)], "Oriëntatie", -360, 360, g,
                          [this, set] { return W.Edit->Paneel[set].Orientatie; },
                          [this, set](double v) { W.Edit->Paneel[set].Orientatie = v; }});
    t.Getallen.push_back({&Tilt[static_cast<size_t>(i)], "Helling", 0, 90, g,
                          [this, set] { return W.Edit->Paneel[set].Helling; },
                          [this, set](double v) { W.Edit->Paneel[set].Helling = v; }});
  }
  t.Getallen.push_back({&InverterPnom, "Pnom", 0, 100000000, TEenheid::Kilo, [this] { return W.Edit->Inverter.Pnom; },
                        [this](double v) { W.Edit->Inverter.Pnom = v; }});
  // The cut-out voltage in display volts at the node's level.
  t.Getallen.push_back({&Uuit, "Uitschakelspanning", 0, 100000000, TEenheid::Volt,
                        [this] { return W.Edit->Inverter.Uuit; }, [this](double v) { W.Edit->Inverter.Uuit = v; },
                        [this] { return KnoopUnom(); }});
  t.Getallen.push_back({&Cosref, "Cos phi", -1, 1, g, [this] { return W.Edit->Inverter.Qregeling.Cosref; },
                        [this](double v) { W.Edit->Inverter.Qregeling.Cosref = v; }});
  // Unlike the panel sets, the curve points count from 0 in the model too. The reactive output may
  // have either sign, while the active output further down runs from 0 to 1.
  for (int32_t i = 0; i < 5; ++i) {
    t.Getallen.push_back({&QIn[static_cast<size_t>(i)], "Input", 0, 1.1, g,
                          [this, i] { return W.Edit->Inverter.Qregeling.Curve.Input[i]; },
                          [this, i](double v) { W.Edit->Inverter.Qregeling.Curve.Input[i] = v; }});
    t.Getallen.push_back({&QUit[static_cast<size_t>(i)], "Output", -0.75, 0.75, g,
                          [this, i] { return W.Edit->Inverter.Qregeling.Curve.Output_pu[i]; },
                          [this, i](double v) { W.Edit->Inverter.Qregeling.Curve.Output_pu[i] = v; }});
  }
  for (int32_t i = 0; i < 5; ++i) {
    t.Getallen.push_back({&PIn[static_cast<size_t>(i)], "Input", 0, 1.1, g,
                          [this, i] { return W.Edit->Inverter.Pregeling.Curve.Input[i]; },
                          [this, i](double v) { W.Edit->Inverter.Pregeling.Curve.Input[i] = v; }});
    t.Getallen.push_back({&PUit[static_cast<size_t>(i)], "Output", 0, 1, g,
                          [this, i] { return W.Edit->Inverter.Pregeling.Curve.Output[i]; },
                          [this, i](double v) { W.Edit->Inverter.Pregeling.Curve.Output[i] = v; }});
  }
}

TPVDialoog::~TPVDialoog() = default;

// The type lists are filled only when the element has such a type, since VulTypeLijst needs an own
// type to compare with. For the harmonics nul_ is the head entry, and the list keeps a bare
// pointer to it, so nul_ has to live as long as the dialog.
void TPVDialoog::FormShow() {
  TPV& pv = *W.Edit;
  if (pv.Inverter.RendementType)
    VulTypeLijst<TRendementType>(Rendement, nullptr, EfficiencyTypes, {}, *pv.Inverter.RendementType,
                                 CompareEfficiencyTypes, false, rendementKopieen_);
  if (pv.HarmonischenType)
    VulTypeLijst<THarmonischenType>(Harmonischen, nul_.get(), HarmonicsTypes, {}, *pv.HarmonischenType,
                                    CompareHarmonicsTypes, false, harmonischenKopieen_);
  ToonFrame(true, nullptr);
  Fasig.Kies(pv.Eenfasig ? 1 : 0);
  Fase.Kies(pv.Fase >= 1 && pv.Fase <= 3 ? pv.Fase - 1 : -1);
  // Runs after both Fasig and Fase are set, because it reads the two together.
  FasigComboBoxClick();
  QTaktiek.Kies(pv.Inverter.Qregeling.Taktiek);
  QRegelingTaktiekComboBoxClick();
  GeenPgeenQ.Aan = pv.Inverter.Qregeling.GeenPgeenQ;
  PTaktiek.Kies(pv.Inverter.Pregeling.Taktiek);
  PRegelingTaktiekComboBoxClick();
}

// A one-phase connection needs a phase, so anything but L2 or L3 becomes L1. The frame gets the
// phase number from 1, or 0 for three phases: with L3 chosen the index is 2 and the frame gets 3.
void TPVDialoog::FasigComboBoxClick() {
  const bool eenfasig = Fasig.Index == 1;
  Fase.Zichtbaar = eenfasig;
  if (eenfasig && Fase.Index != 1 && Fase.Index != 2) Fase.Kies(0);
  Frame.ZetEenfasig(eenfasig ? Fase.Index + 1 : 0);
}

void TPVDialoog::QRegelingTaktiekComboBoxClick() {
  CosrefRij.Zichtbaar = QTaktiek.Index == 0;
  QCurve.Zichtbaar = QTaktiek.Index == 1 || QTaktiek.Index == 2;
  // Shown as they stand.
  QInLabel.Tekst = QTaktiek.Index == 1 ? "U [pu]" : QTaktiek.Index == 2 ? "P [pu]" : "";
}

void TPVDialoog::PRegelingTaktiekComboBoxClick() { PCurve.Zichtbaar = PTaktiek.Index == 1; }

// Copies the contents and not the pointer: the list's entry belongs to the library or to
// rendementKopieen_, and the element keeps its own type object.
void TPVDialoog::RendementTypeComboBoxClick() {
  if (const TRendementType* t = Rendement.Object(); t && W.Edit->Inverter.RendementType)
    CopyEfficiencyType(*t, *W.Edit->Inverter.RendementType);
}

void TPVDialoog::HarmonischenTypeComboBoxClick() {
  if (const THarmonischenType* t = Harmonischen.Object(); t && W.Edit->HarmonischenType)
    CopyHarmonicsType(*t, *W.Edit->HarmonischenType);
}

void TPVDialoog::OkButtonClick(TOkGang& ok) {
  LeesFrame(ok);
  TPV& pv = *W.Edit;
  // The curve is already in the working copy through RendementTypeComboBoxClick; here the name
  // follows from the chosen text, cut to 30 characters.
  if (pv.Inverter.RendementType) pv.Inverter.RendementType->Naam = TakeLeftChars(Rendement.Gekozen(), 30);
  pv.Eenfasig = Fasig.Index == 1;
  if (QTaktiek.Index >= 0) pv.Inverter.Qregeling.Taktiek = static_cast<int8_t>(QTaktiek.Index);
  pv.Inverter.Qregeling.GeenPgeenQ = GeenPgeenQ.Aan;
  if (PTaktiek.Index >= 0) pv.Inverter.Pregeling.Taktiek = static_cast<int8_t>(PTaktiek.Index);
  // The phase is written for a three-phase connection as well, as the hidden list keeps its
  // choice. A stored phase outside 1 to 3 gives no choice and stays as it was.
  if (Fase.Index >= 0) pv.Fase = static_cast<int8_t>(Fase.Index + 1);
  W.RondAf(ok, Frame.Tabs);
}

}  // namespace wexa
