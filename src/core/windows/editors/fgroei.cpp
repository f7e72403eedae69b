#include "core/windows/editors/fgroei.h"

#include <algorithm>

#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/kopieren.h"
#include "core/model/texthelpers.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/controle_netdata.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

TGroeiDialoog::TGroeiDialoog() : EditGroei(CreateLoadGrowth(nullptr)) {
  // Typed names are held to 20 characters; a longer stored one is shown and kept whole.
  Naam.MaxLengte = 20;
  GroeiSoort.Voeg(Vertaal("exponentieel"));
  GroeiSoort.Voeg(Vertaal("lineair"));
  GroeiSoort.Kies(0);
  Groei.Zet("Groei", -10, 10);
}

TGroeiDialoog::~TGroeiDialoog() { FreeLoadGrowth(EditGroei); }

void TGroeiDialoog::Setup(TGroei& groei, bool editable) {
  ThisGroei = &groei;
  CopyLoadGrowth(groei, *EditGroei);
  Editable = editable;
}

void TGroeiDialoog::FormShow() {
  Naam.Tekst = EditGroei->Naam;
  Naam.MaxLengte = std::max<int32_t>(20, static_cast<int32_t>(Utf8Length(Naam.Tekst)));
  GroeiSoort.Kies(EditGroei->GroeiSoort == bgLineair ? 1 : 0);
  Groei.Schrijf(EditGroei->Groei[1]);
}

void TGroeiDialoog::OkButtonClick(TOkGang& ok) {
  // The name is stored between apostrophes: refused on its edit (the growth's check says it
  // too, but not where).
  if (!ok.ZonderQuote(Naam.Tekst, "Naam", &Naam)) return;
  EditGroei->Naam = TakeLeftChars(Naam.Tekst, 25);
  EditGroei->GroeiSoort = GroeiSoort.Index == 1 ? bgLineair : bgExponentieel;
  const double groei = Groei.Lees(ok);
  if (!ok.Ok()) return;
  // A value shown as stored and not typed in goes back as stored.
  if (Groei.Gewijzigd) EditGroei->Groei[1] = groei;
  std::string meldingen;
  if (!CheckLoadGrowth(EditGroei, meldingen, false, true)) return ok.Fout(meldingen);
  CopyLoadGrowth(*EditGroei, *ThisGroei);
}

}  // namespace wexa
