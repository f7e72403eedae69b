/*
 * Edits one cable through the working copy W.Edit. Setup has to come first: it makes the copy,
 * turns it so that the supplying end is first, and points OnlyKabeldeel at its first part;
 * FormShow then fills the controls from there. A click on a cable type is written to the working
 * copy at once, while the length and the switches wait for OkButtonClick, which ends in W.RondAf.
 * Schema and TekenVoorbeeld therefore take the switch states from the controls and the cable's own
 * data from the working copy.
 */
#include "core/windows/editors/mskabeldialoog.h"

#include <algorithm>

#include "core/drawing/taklijn.h"
#include "core/editing/topologie.h"
#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/texthelpers.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

int32_t EindStand(bool l1, bool l2, bool l3) {
  if (l1 && l2 && l3) return 1;
  if (!l1 && !l2 && !l3) return 0;
  return 2;
}

void TekenKabelVoorbeeld(TCanvas& canvas, const TKabel& kabel, const TTakPresentatie* presentatie, int32_t breedte,
                         int32_t hoogte, int32_t eersteStand, int32_t tweedeStand) {
  TTakPresentatie p;
  TKnooppuntPresentatie eerste, tweede;
  if (presentatie) {
    p.FirstKnooppuntPresentatie = presentatie->FirstKnooppuntPresentatie;
    p.SecKnooppuntPresentatie = presentatie->SecKnooppuntPresentatie;
    p.Kleur = presentatie->Kleur;
    p.Dikte = presentatie->Dikte;
  }
  // The local presentations stand in for missing ends and live until the drawing is done.
  if (!p.FirstKnooppuntPresentatie) p.FirstKnooppuntPresentatie = &eerste;
  if (!p.SecKnooppuntPresentatie) p.SecKnooppuntPresentatie = &tweede;
  p.Grootte = 1;
  canvas.SetPenColor(p.Kleur);
  canvas.SetPenWidth(std::max<int32_t>(1, p.Dikte));
  canvas.SetPenStyle(psSolid);
  const TDrawContext dc{canvas, {0, 0, breedte, hoogte}, 0, 0.75, 0, 0};
  // The end x undoes the 0.75 given to dc: a width of 400 gives 533, and 533 * 0.75 is just under
  // 400. Multiplying first matters, since 4 / 3 alone is 1 in whole numbers.
  DrawCablePreview(dc, kabel, p, 0, 30, breedte * 4 / 3, 30, eersteStand, tweedeStand, false, false, kabel.Grens,
                   true);
}

TMSKabelDialoog::TMSKabelDialoog() {
  Lengte.Zet("Lengte", 0, 1000000);
  Lengte.Schrijf(1);
}

void TMSKabelDialoog::Setup(TKabel& kabel, TTakPresentatie* presentatie, TNetwerk& netwerk, bool editable) {
  W.Setup(kabel, presentatie, netwerk, editable);
  // The front() below needs at least one part.
  if (W.Edit->Kabeldelen.empty()) AddCablePart(W.Edit, false);
  DetermineSupplyOrder(netwerk);
  verwisseld_ = false;
  // Volgnummer 7 at the first node and 3 at the second turns the cable; equal numbers or a missing
  // node leave it as stored.
  if (W.Edit->FirstKnoop && W.Edit->SecKnoop && W.Edit->SecKnoop->Volgnummer < W.Edit->FirstKnoop->Volgnummer)
    EindenVerwisselen();
  OnlyKabeldeel = W.Edit->Kabeldelen.front();
}

// Works on the copy alone, and a second call restores the first state, verwisseld_ included. A
// field added to TKabel for each end needs its own swap here, or it stays behind with the wrong
// node.
void TMSKabelDialoog::EindenVerwisselen() {
  TKabel& k = *W.Edit;
  std::swap(k.FirstKnoop, k.SecKnoop);
  for (int32_t i = 1; i <= 9; ++i) std::swap(k.First_k[i], k.Sec_k[i]);
  std::swap(k.First_s_L1, k.Sec_s_L1);
  std::swap(k.First_s_L2, k.Sec_s_L2);
  std::swap(k.First_s_L3, k.Sec_s_L3);
  std::swap(k.First_s_N, k.Sec_s_N);
  std::swap(k.First_s_PE, k.Sec_s_PE);
  std::swap(k.First_s_H1, k.Sec_s_H1);
  std::swap(k.First_s_H2, k.Sec_s_H2);
  std::swap(k.First_s_H3, k.Sec_s_H3);
  std::swap(k.First_s_H4, k.Sec_s_H4);
  // A bay and an end's protection belong to the node at that end: they go with it.
  std::swap(k.FirstVeld, k.SecVeld);
  std::swap(k.First_h_Smeltveiligheidtype, k.Sec_h_Smeltveiligheidtype);
  std::swap(k.First_h_Stroomtype, k.Sec_h_Stroomtype);
  verwisseld_ = !verwisseld_;
}

void TMSKabelDialoog::FormShow() {
  TKabel& k = *W.Edit;
  T.ToonVelden(k);
  // At most 20 characters are typed; a longer stored name is shown whole and kept.
  T.Naam.MaxLengte = std::max<int32_t>(20, static_cast<int32_t>(Utf8Length(k.Naam)));
  for (TEindSchakelaars& e : T.Einden) e.Vak[vkN].Zichtbaar = false;
  T.ToonSchakelaars(k);
  T.ToonAarding(k, true);
  T.Aarding[1].Koppeling = false;
  T.ToonKoppen(k);
  T.ToonLetters(k);
  FillKabelTypeComboBoxes();
  Lengte.Schrijf(OnlyKabeldeel->Lengte);
  // Looked up after the lists are filled, because an index only holds for their present contents.
  // An empty name selects nothing.
  const int32_t i = KabelType.IndexVanTekst(OnlyKabeldeel->Kabeltype->Naam);
  KabelType.Kies(OnlyKabeldeel->Kabeltype->Naam.empty() ? -1 : i);
  KabelShortType.Kies(KabelType.Index);
  T.ToonGedeeld(k, *W.This, *W.ThisNetwerk, W.ThisPresentatie != nullptr, &KabelType);
}

void TMSKabelDialoog::FillKabelTypeComboBoxes() {
  // The lists go first: they may still point into eigenType_, which is cleared after them.
  KabelType.Leeg();
  KabelShortType.Leeg();
  eigenType_.clear();
  // The window of the cable as stored, whichever end the dialog shows first.
  const double u = W.This->FirstKnoop ? W.This->FirstKnoop->Unom : 0.0;
  for (TKabeltype* t : CableTypes)
    if (t && InVenster(t->Unom, u, 0.75, 3.5)) {
      KabelType.Voeg(t->Naam, t);
      KabelShortType.Voeg(t->ShortNaam, t);
    }
  const TKabeltype& eigen = *OnlyKabeldeel->Kabeltype;
  // A type outside the list is added as a separate copy, since choosing another type overwrites
  // the part's type and the old one could not be chosen again. Both lists get it, which keeps
  // their indexes equal.
  if (!eigen.Naam.empty() && KabelType.IndexVanTekst(eigen.Naam) < 0) {
    eigenType_.push_back(std::make_unique<TKabeltype>(eigen));
    KabelType.Voeg(eigen.Naam, eigenType_.back().get());
    KabelShortType.Voeg(eigen.ShortNaam, eigenType_.back().get());
  }
}

void TMSKabelDialoog::KabelTypeComboBoxClick() {
  KabelShortType.Kies(KabelType.Index);
  // The whole type is copied by value, so the name written on OK reaches the part's type and not
  // the one in CableTypes. Without a selection the part keeps its type.
  if (const TKabeltype* t = KabelType.Object()) *OnlyKabeldeel->Kabeltype = *t;
}

void TMSKabelDialoog::KabelShortTypeComboBoxClick() {
  KabelType.Kies(KabelShortType.Index);
  KabelTypeComboBoxClick();
}

TSchemaInhoud TMSKabelDialoog::Schema() const {
  TSchemaInhoud s;
  const TKabeltype& t = *OnlyKabeldeel->Kabeltype;
  const bool fase = t.r_g != 0 || t.x_g != 0, pe = t.r_a != 0 || t.x_a != 0;
  static constexpr const char* Letters[5] = {"a", "b", "c", "", "e"};
  for (int32_t r = 0; r < 5; ++r) {
    TSchemaRij& rij = s.Rijen[static_cast<size_t>(r)];
    rij.Zichtbaar = r != 3;
    rij.Stubs = r != 3;
    // A conductor is dashed when its r and x are both 0: row 4 goes by r_a and x_a, the others by
    // r_g and x_g.
    rij.Gestippeld = r == 4 ? !pe : !fase;
    rij.Kleur = GeleiderKleur(r);
    rij.Letter = Letters[r];
  }
  s.Verbindingen = true;
  for (int32_t i = 1; i <= 9; ++i) {
    s.K[0][static_cast<size_t>(i - 1)] = W.Edit->First_k[i];
    s.K[1][static_cast<size_t>(i - 1)] = W.Edit->Sec_k[i];
  }
  s.Aarding = T.Aarding;
  for (size_t e = 0; e < 2; ++e) {
    s.Open[e] = T.Einden[e].OpenBeeld.Zichtbaar;
    s.HalfOpen[e] = T.Einden[e].HalfOpenBeeld.Zichtbaar;
  }
  return s;
}

void TMSKabelDialoog::TekenVoorbeeld(TCanvas& canvas, int32_t breedte, int32_t hoogte) const {
  const auto stand = [this](int32_t e) {
    const auto& v = T.Einden[static_cast<size_t>(e)].Vak;
    return EindStand(v[vkL1].Aan, v[vkL2].Aan, v[vkL3].Aan);
  };
  TekenKabelVoorbeeld(canvas, *W.Edit, W.ThisPresentatie ? W.EditPresentatie : nullptr, breedte, hoogte, stand(0),
                      stand(1));
}

void TMSKabelDialoog::OkButtonClick(TOkGang& ok) {
  TKabel& k = *W.Edit;
  T.LeesGedeeld(k, W.ThisPresentatie ? W.EditPresentatie : nullptr);
  T.LeesSchakelaars(k);
  const double lengte = Lengte.Lees(ok);
  // An untouched entry leaves the stored length exactly as it was, instead of reading its shown
  // text back.
  if (Lengte.Gewijzigd) OnlyKabeldeel->Lengte = lengte;
  const std::string naam = TakeLeftChars(KabelType.Gekozen(), 45);
  OnlyKabeldeel->Kabeltype->Naam = naam;
  if (naam.empty()) ok.Fout(Vertaal("Kabeltype niet ingevuld."), &KabelType);
  // Tests the stored length and not the entry, so an untouched value of 0.5 is refused as well.
  if (OnlyKabeldeel->Lengte < 1) ok.Fout(Vertaal("De lengte moet minimaal 1 meter zijn."), &Lengte);
  // Comes last, since it copies back only when nothing above was refused.
  W.RondAf(ok, T.Tabs);
}

}  // namespace wexa
