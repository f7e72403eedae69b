/*
 * Runs the generator dialog on the working copy W.Edit, which holds its own copy of the generator
 * type. FormShow fills the type list, labels and control mode; choosing a type overwrites the
 * copy's type and proposes a new power. The number table links the three set points to the copy,
 * and OkButtonClick reads the frame, adds mode and type name, and hands over to the shared closing
 * step.
 */
#include "core/windows/editors/fsyngen.h"

#include "core/model/knooppunt.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/typelib/typevergelijk.h"
#include "platform/vertaal.h"

namespace wexa {

TSynGenDialoog::TSynGenDialoog() {
  Regeling.Voeg(Vertaal("Cosinus-phi-regeling:"));
  Regeling.Voeg(Vertaal("Spanningsregeling:"));
  // The functions go through W.Edit when they are called, so they follow the working copy of that
  // moment.
  tabel_.Getallen = {
      {&Pref, "P", 0, 100000, TEenheid::Kilo, [this] { return W.Edit->Pref; }, [this](double v) { W.Edit->Pref = v; }},
      {&CosRef, "cos phi", 0.1, 1, TEenheid::Gelijk, [this] { return W.Edit->Cosref; },
       [this](double v) { W.Edit->Cosref = v; }},
      {&Uref, "Uref", 0, 100000, TEenheid::Volt, [this] { return W.Edit->Uref; }, [this](double v) { W.Edit->Uref = v; },
       [this] { return KnoopUnom(); }},
  };
}

void TSynGenDialoog::ToonType() {
  const TSyngenType& t = *W.Edit->SyngenType;
  // Shown as they stand.
  SnomLabel.Tekst = "Snom: " + FormatFloatAuto(t.Snom * 1000) + " kVA";
  UnomLabel.Tekst = "Unom: " + FormatFloatAuto(t.Unom * 1000) + " V";
  // Replaces the table's fixed upper limit by 1.2 times the rating: Snom 2 allows up to 2400 kW.
  Pref.State.Max = 1.2 * t.Snom * 1000;
}

void TSynGenDialoog::FormShow() {
  TSyngen& g = *W.Edit;
  const double unom = KnoopUnom();
  VulTypeLijst<TSyngenType>(Type, nullptr, SynchronousGeneratorTypes,
                            [unom](const TSyngenType& t) { return InVenster(t.Unom, unom, 0.8, 1.2); }, *g.SyngenType,
                            CompareSynchronousGeneratorTypes, true, kopieen_);
  ToonFrame(true, &Type);
  ToonType();
  // Any other control mode selects nothing, which leaves both set points disabled.
  Regeling.Kies(g.Regeling == sgrCos ? 0 : g.Regeling == sgrU ? 1 : -1);
  RadioButtonClick();
}

void TSynGenDialoog::RadioButtonClick() {
  CosRef.Actief = Regeling.Index == 0;
  Uref.Actief = Regeling.Index == 1;
}

void TSynGenDialoog::SynGenTypeComboBoxClick() {
  const TSyngenType* t = Type.Object();
  if (!t) return;
  CopySynchronousGeneratorType(*t, *W.Edit->SyngenType);
  // Refreshes the power limit for the new type before the new power is typed in.
  ToonType();
  Pref.Typ(FormatEditDouble(t->Snom * 1000 * t->Cosnom));
}

void TSynGenDialoog::PMClick(int32_t tag) {
  const TSyngenType& t = *W.Edit->SyngenType;
  // The factor 10 is 1000 for the kilo unit divided by 100 for percent: tag 50 with Snom 2 and
  // Cosnom 0.8 gives 800.
  Pref.Typ(FormatEditDouble(tag * 10 * t.Snom * t.Cosnom));
}

void TSynGenDialoog::OkButtonClick(TOkGang& ok) {
  LeesFrame(ok);
  TSyngen& g = *W.Edit;
  // With nothing selected neither line applies, and the generator keeps the mode it had.
  if (Regeling.Index == 0) g.Regeling = sgrCos;
  if (Regeling.Index == 1) g.Regeling = sgrU;
  g.SyngenType->Naam = TakeLeftChars(Type.Gekozen(), 30);
  // Shown as it stands.
  if (g.SyngenType->Naam.empty()) ok.Fout("Generatortype niet ingevuld.", &Type);
  W.RondAf(ok, Frame.Tabs);
}

}  // namespace wexa
