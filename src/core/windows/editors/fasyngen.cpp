/*
 * Runs the dialog of an asynchronous generator, where the chosen type governs both the labels and
 * the highest power that may be entered. Choosing a type copies it into the working copy first,
 * since ToonType and PMClick read the rating from there.
 */
#include "core/windows/editors/fasyngen.h"

#include "core/model/knooppunt.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/typelib/typevergelijk.h"
#include "platform/vertaal.h"

namespace wexa {

TASynGenDialoog::TASynGenDialoog() {
  tabel_.Getallen = {
      {&Pref, "P", 0, 10000, TEenheid::Kilo, [this] { return W.Edit->Pref; }, [this](double v) { W.Edit->Pref = v; }}};
}

void TASynGenDialoog::ToonType() {
  const TASyngenType& t = *W.Edit->AsynGenType;
  PnomLabel.Tekst = Vertaal("Pnom") + ": " + FormatFloatAuto(t.Pnom * 1000) + " kW";
  UnomLabel.Tekst = Vertaal("Unom") + ": " + FormatFloatAuto(t.Unom * 1000) + " V";
  // One and a half times the rating, in kW: a Pnom of 0.2 allows up to 300.
  Pref.State.Max = t.Pnom * 1500;
}

void TASynGenDialoog::FormShow() {
  const double unom = KnoopUnom();
  // Offers types by rated voltage around the node's, with factors 0.8 and 1.2: 320 to 480 V at a
  // 400 V node.
  VulTypeLijst<TASyngenType>(Type, nullptr, AsynchronousGeneratorTypes,
                             [unom](const TASyngenType& t) { return InVenster(t.Unom, unom, 0.8, 1.2); },
                             *W.Edit->AsynGenType, CompareAsynchronousGeneratorTypes, true, kopieen_);
  ToonFrame(true, &Type);
  ToonType();
}

void TASynGenDialoog::ASyngenTypeComboBoxClick() {
  const TASyngenType* t = Type.Object();
  if (!t) return;
  CopyAsynchronousGeneratorType(*t, *W.Edit->AsynGenType);
  // Sets the new type's limit before its rated power is typed into the field.
  ToonType();
  Pref.Typ(FormatEditDouble(t->Pnom * 1000));
}

// The tag is a percentage of the rating: 50 with a Pnom of 0.2 types 100 kW.
void TASynGenDialoog::PMClick(int32_t tag) { Pref.Typ(FormatEditDouble(tag * 10 * W.Edit->AsynGenType->Pnom)); }

void TASynGenDialoog::OkButtonClick(TOkGang& ok) {
  LeesFrame(ok);
  TASynGen& g = *W.Edit;
  g.AsynGenType->Naam = TakeLeftChars(Type.Gekozen(), 30);
  if (g.AsynGenType->Naam.empty()) ok.Fout(Vertaal("Generatortype niet ingevuld."), &Type);
  // Asked only when nothing was faulted; declining returns before the closing step.
  if (ok.Ok() && g.Pref == 0 &&
      !ok.Waarschuw(Vertaal("P is nul. De generator zal als uitgeschakeld worden beschouwd in de "
                            "netbelastings-berekening.")))
    return;
  W.RondAf(ok, Frame.Tabs);
}

}  // namespace wexa
