/*
 * Fills the type list from the library before the frame is shown, copies a picked library type
 * into the working copy's own type, and on OK stores the name before closing through RondAf.
 */
#include "core/windows/editors/fnultrafo.h"

#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/typelib/typevergelijk.h"

namespace wexa {

void TNultrafoDialoog::FormShow() {
  VulTypeLijst<TNulTrafoType>(Type, nullptr, EarthingTransformerTypes, {}, *W.Edit->NulTrafoType,
                              CompareEarthingTransformerTypes, true, kopieen_);
  ToonFrame(false, &Type);
}

void TNultrafoDialoog::NultrafoTypeComboBoxClick() {
  // Without a library object behind the choice, the working copy keeps its type data.
  if (const TNulTrafoType* t = Type.Object()) CopyEarthingTransformerType(*t, *W.Edit->NulTrafoType);
}

void TNultrafoDialoog::OkButtonClick(TOkGang& ok) {
  LeesFrame(ok);
  W.Edit->NulTrafoType->Naam = TakeLeftChars(Type.Gekozen(), 30);
  // Shown as it stands.
  if (W.Edit->NulTrafoType->Naam.empty()) ok.Fout("Type niet ingevuld.", &Type);
  W.RondAf(ok, Frame.Tabs);
}

}  // namespace wexa
