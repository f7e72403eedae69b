/*
 * Moves the common properties of an element between its working copy and the dialog controls. The
 * Toon methods fill the controls, the click handlers keep the phase boxes and the open and
 * half-open pictures in step, and LeesAlgemeen writes the controls back. Symmetric mode lives in
 * the enabled state of the L2 and L3 boxes, which the handlers share. The list fillers are free
 * functions that depend on no dialog state.
 */
#include "core/windows/editors/frelement.h"

#include "core/engineering/secundairhulp.h"
#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "core/windows/editors/frtak.h"
#include "platform/vertaal.h"

namespace wexa {

void VulProfielLijst(TObjectLijst<TPatroon>& lijst, const TNetwerk& netwerk, const TPatroon* gekozen) {
  lijst.Leeg();
  TPatroon* standaard = DefaultLoadPattern();
  if (standaard) lijst.Voeg(Vertaal(standaard->Naam), standaard);
  for (TPatroon* p : netwerk.PatroonLijst)
    if (p && !p->Deleted) lijst.Voeg(p->Naam, p);
  // Sorting comes before the choice, because a position looked up earlier could point at another
  // pattern afterwards.
  lijst.Sorteer();
  lijst.Kies(lijst.IndexVan(gekozen));
}

void VulGroeiLijst(TObjectLijst<TGroei>& lijst, const TNetwerk& netwerk, const TGroei* gekozen) {
  lijst.Leeg();
  // The outer loop over these numbers fixes the display order, whatever order the built-in list
  // has. A built-in growth whose number is absent here is not listed.
  static constexpr int32_t Volgorde[] = {-5, -4, -3, -2, -15, -1, 0};
  for (int32_t nr : Volgorde)
    for (TGroei* g : BuiltInLoadGrowths())
      if (g && g->Nr == nr) lijst.Voeg(GetLoadGrowthDisplayName(g), g);
  for (TGroei* g : netwerk.GroeiLijst)
    if (g && !g->Deleted) lijst.Voeg(g->Naam, g);
  lijst.Kies(lijst.IndexVan(gekozen));
}

bool ProfielZichtbaar(const TPatroon* patroon) {
  // Without program options the value 2 applies, so the list shows.
  const uint8_t optie = ProgramOptions ? ProgramOptions->ProfielenInFormulieren : 2;
  return optie == 2 || (optie == 1 && patroon != DefaultLoadPattern());
}

void TElementFrameLogica::ToonAlgemeen(const TElement& e) {
  const TKnooppunt* k = e.Knooppunt;
  Veld.Leeg();
  Veld.Bewerkbaar = true;
  if (k)
    for (const TVeld& v : k->Velden) Veld.Voeg(v.Naam);
  Veld.Tekst = e.Veld;
  // The text is set apart from the index, so a field name that the node does not list still shows.
  Veld.Index = Veld.IndexVanTekst(e.Veld);
  Veld.Zichtbaar = !e.Veld.empty() || Veld.Aantal() > 0;
  Naam.MaxLengte = 25;
  Naam.Tekst = e.Naam;
  s_L1.Aan = e.s_L1;
  s_L2.Aan = e.s_L2;
  s_L3.Aan = e.s_L3;
  s_N.Aan = e.s_N;
  Symmetrisch.Aan = AreThreeFlagsEqual(e.s_L1, e.s_L2, e.s_L3);
  // Sets the enabled state of L2 and L3 and refreshes the pictures. The copying from L1 changes
  // nothing here, since the box is ticked only when the three flags already agree.
  SymmetrischClick();
  NPE = k && k->s_N_PE;
  PEBalk = k && (k->s_N_PE || k->s_PE_a);
  Elektrode = k && k->s_PE_a;
  RaLinks.Zichtbaar = Elektrode;
  RaLinks.Tekst = k ? FormatFloatAuto(k->Ra) + " Ohm" : std::string();
  const bool laag = k && IsLowVoltageNode(k);
  for (int32_t g = 0; g < 5; ++g) Letters[static_cast<size_t>(g)].Tekst = GeleiderLetter(laag, g);
  KnooppuntNaam.Tekst = k ? k->Naam : std::string();
  KnooppuntUnom.Tekst = KnooppuntSpanningTekst(k);
}

void TElementFrameLogica::ToonProfiel(const TElement& e, const TNetwerk& netwerk) {
  VulProfielLijst(Profiel, netwerk, e.Patroon);
  Profiel.Zichtbaar = ProfielZichtbaar(e.Patroon);
}

void TElementFrameLogica::ToonGedeeld(TElement& edit, TElement& object, TNetwerk& netwerk, bool presentatie,
                                      const TKeuze* typeLijst) {
  Tabs.Toon(edit.Bijzonderheden, edit.Notitie, object, netwerk, presentatie, &Naam, nullptr, typeLijst);
}

void TElementFrameLogica::LeesAlgemeen(TElement& e, TElementPresentatie* presentatie) const {
  e.Veld = Veld.Gekozen();
  // The cut repeats the limit of 25 set on the edit, so a longer text that reached the control
  // otherwise is not stored in full.
  e.Naam = TakeLeftChars(Naam.Tekst, 25);
  e.s_L1 = s_L1.Aan;
  e.s_L2 = s_L2.Aan;
  e.s_L3 = s_L3.Aan;
  // A hidden N box does not speak for the element, so its neutral switch keeps its state.
  if (s_N.Zichtbaar) e.s_N = s_N.Aan;
  // A pattern the list does not hold (one marked deleted) stays the element's.
  if (Profiel.Object()) e.Patroon = Profiel.Object();
  Tabs.Lees(e.Bijzonderheden, e.Notitie);
  if (presentatie) presentatie->Stijl = 0;
}

void TElementFrameLogica::SymmetrischClick() {
  // Ticking "Symmetrisch" overwrites L2 and L3 with L1; unticking only enables them again and
  // leaves their states as they are.
  s_L2.Actief = s_L3.Actief = !Symmetrisch.Aan;
  if (Symmetrisch.Aan) s_L2.Aan = s_L3.Aan = s_L1.Aan;
  ToonBeelden();
}

void TElementFrameLogica::L1Click() {
  // Follows the enabled state instead of "Symmetrisch", so each disabled box takes over L1 by
  // itself.
  if (!s_L2.Actief) s_L2.Aan = s_L1.Aan;
  if (!s_L3.Actief) s_L3.Aan = s_L1.Aan;
  ToonBeelden();
}

void TElementFrameLogica::ToonBeelden() {
  // A one-phase connection is judged by its own phase alone: with phase 2 and only L1 ticked,
  // aan[1] is false and the open picture shows. Half-open cannot occur with a single phase.
  if (eenfaseFase_ >= 1 && eenfaseFase_ <= 3) {
    const bool aan[3] = {s_L1.Aan, s_L2.Aan, s_L3.Aan};
    OpenBeeld.Zichtbaar = !aan[eenfaseFase_ - 1];
    HalfOpenBeeld.Zichtbaar = false;
    return;
  }
  OpenBeeld.Zichtbaar = !s_L1.Aan && !s_L2.Aan && !s_L3.Aan;
  // L1 and L2 ticked with L3 clear gives half-open; all three clear counts as open only.
  HalfOpenBeeld.Zichtbaar = !OpenBeeld.Zichtbaar && !AreThreeFlagsEqual(s_L1.Aan, s_L2.Aan, s_L3.Aan);
}

}  // namespace wexa
