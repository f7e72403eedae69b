/*
 * Moves the common properties of a branch between its data and the dialog controls, mostly by
 * looping over two ends and five conductors. Veld maps such a pair to the matching switch flag, so
 * showing and reading use the same mapping. The click handlers then keep L2 and L3 and the
 * pictures in step with L1 at each end. Labels and earthing marks are derived from the end nodes
 * and are not read back.
 */
#include "core/windows/editors/frtak.h"

#include <cmath>

#include "core/engineering/secundairhulp.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"

namespace wexa {

namespace {

constexpr const char* Laag[5] = {"L1", "L2", "L3", "N", "PE"};
constexpr const char* Hoog[5] = {"a", "b", "c", "n", "e"};

// Gives the address of the flag, so the caller can read or write it. End 0 is the first, any other
// value the second; g must lie in 0 to 4, in the order of TGeleiderVak.
bool* Veld(TTak& t, int32_t eind, int32_t g) {
  bool* eerste[5] = {&t.First_s_L1, &t.First_s_L2, &t.First_s_L3, &t.First_s_N, &t.First_s_PE};
  bool* tweede[5] = {&t.Sec_s_L1, &t.Sec_s_L2, &t.Sec_s_L3, &t.Sec_s_N, &t.Sec_s_PE};
  return eind == 0 ? eerste[g] : tweede[g];
}

void VulVeld(TKeuze& k, const TKnooppunt* knoop, const std::string& veld) {
  k.Leeg();
  k.Bewerkbaar = true;
  if (knoop)
    for (const TVeld& v : knoop->Velden) k.Voeg(v.Naam);
  k.Tekst = veld;
  k.Index = k.IndexVanTekst(veld);
  // Without a node the list stays empty, and the choice then shows only if the branch itself
  // carries a field name.
  k.Zichtbaar = !veld.empty() || k.Aantal() > 0;
}

}  // namespace

const char* GeleiderLetter(bool laagspanning, int32_t geleider) {
  return geleider >= 0 && geleider < 5 ? (laagspanning ? Laag[geleider] : Hoog[geleider]) : "";
}

std::string KnooppuntSpanningTekst(const TKnooppunt* k) {
  if (!k) return {};
  // Unom is in kV and is a line voltage, hence the factor 1000 and the division by the square root
  // of 3: 0.4 gives 400 / 1.732, shown as 231 V.
  if (IsLowVoltageNode(k)) return FormatFloatDecimals(0, false, k->Unom * 1000 / std::sqrt(3.0)) + " V";
  return FormatFloatAuto(k->Unom * 1000) + " V";
}

void TTakFrameLogica::ToonKoppen(const TTak& t) {
  FirstKnoopNaam.Tekst = t.FirstKnoop ? t.FirstKnoop->Naam : std::string();
  SecKnoopNaam.Tekst = t.SecKnoop ? t.SecKnoop->Naam : std::string();
  FirstKnoopUnom.Tekst = KnooppuntSpanningTekst(t.FirstKnoop);
  SecKnoopUnom.Tekst = KnooppuntSpanningTekst(t.SecKnoop);
}

void TTakFrameLogica::ToonVelden(const TTak& t) {
  VulVeld(Veld1, t.FirstKnoop, t.FirstVeld);
  VulVeld(Veld2, t.SecKnoop, t.SecVeld);
  Naam.MaxLengte = 25;
  Naam.Tekst = t.Naam;
}

void TTakFrameLogica::ToonSchakelaars(const TTak& tak) {
  // The cast lets the one Veld helper serve reading as well; nothing is written through it here.
  TTak& t = const_cast<TTak&>(tak);
  for (int32_t e = 0; e < 2; ++e)
    for (int32_t g = 0; g < 5; ++g) Einden[e].Vak[g].Aan = *Veld(t, e, g);
  // Each end is compared within itself, so a branch fully closed at one end and fully open at the
  // other still counts as symmetric.
  Symmetrisch.Aan = AreThreeFlagsEqual(t.First_s_L1, t.First_s_L2, t.First_s_L3) &&
                    AreThreeFlagsEqual(t.Sec_s_L1, t.Sec_s_L2, t.Sec_s_L3);
  SymmetrischClick();
}

void TTakFrameLogica::LeesSchakelaars(TTak& t) const {
  for (int32_t e = 0; e < 2; ++e)
    for (int32_t g = 0; g < 5; ++g)
      if (Einden[e].Vak[g].Zichtbaar) *Veld(t, e, g) = Einden[e].Vak[g].Aan;
}

void TTakFrameLogica::SymmetrischClick() {
  for (TEindSchakelaars& e : Einden)
    for (int32_t g = vkL2; g <= vkL3; ++g) {
      e.Vak[g].Actief = !Symmetrisch.Aan;
      // Each end copies its own L1, so the two ends may still differ from each other.
      if (Symmetrisch.Aan) e.Vak[g].Aan = e.Vak[vkL1].Aan;
    }
  ToonBeelden(0);
  ToonBeelden(1);
}

void TTakFrameLogica::L1Click(int32_t eind) {
  TEindSchakelaars& e = Einden[eind];
  for (int32_t g = vkL2; g <= vkL3; ++g)
    if (!e.Vak[g].Actief) e.Vak[g].Aan = e.Vak[vkL1].Aan;
  ToonBeelden(eind);
}

void TTakFrameLogica::ToonBeelden(int32_t eind) {
  TEindSchakelaars& e = Einden[eind];
  const bool a = e.Vak[vkL1].Aan, b = e.Vak[vkL2].Aan, c = e.Vak[vkL3].Aan;
  e.OpenBeeld.Zichtbaar = !a && !b && !c;
  e.HalfOpenBeeld.Zichtbaar = !e.OpenBeeld.Zichtbaar && !AreThreeFlagsEqual(a, b, c);
}

void TTakFrameLogica::ToonAarding(const TTak& t, bool eersteZonderKoppeling) {
  const TKnooppunt* knopen[2] = {t.FirstKnoop, t.SecKnoop};
  for (int32_t e = 0; e < 2; ++e) {
    TEindAarding& a = Aarding[e];
    const TKnooppunt* k = knopen[e];
    // The flag suppresses the bond at the first end only. An electrode there still shows, and with
    // it the joining piece.
    a.Koppeling = k && k->s_N_PE && !(e == 0 && eersteZonderKoppeling);
    a.Elektrode = k && k->s_PE_a;
    a.Verbinding = a.Koppeling || a.Elektrode;
    a.Ra.Zichtbaar = a.Elektrode;
    a.Ra.Tekst = k ? FormatFloatAuto(k->Ra) + " Ohm" : std::string();
  }
}

void TTakFrameLogica::ToonLetters(const TTak& t) {
  // A missing node counts as not low voltage and so gets the letters "a" to "e".
  const bool laag2 = t.SecKnoop && IsLowVoltageNode(t.SecKnoop);
  for (int32_t g = 0; g < 5; ++g) Letters[g].Tekst = GeleiderLetter(laag2, g);
  const bool laag1 = t.FirstKnoop && IsLowVoltageNode(t.FirstKnoop);
  // Conductor numbers of the four first-side labels; 3, the neutral, is left out.
  static constexpr int32_t Eerste[4] = {0, 1, 2, 4};
  for (int32_t i = 0; i < 4; ++i) {
    EersteLetters[i].Tekst = GeleiderLetter(laag1, Eerste[i]);
    // The PE label at position 3 always shows, the three phase labels only when the first node is
    // not low voltage.
    EersteLetters[i].Zichtbaar = i == 3 || !laag1;
  }
}

void TTakFrameLogica::ToonGedeeld(TTak& edit, TTak& object, TNetwerk& netwerk, bool presentatie,
                                  const TKeuze* typeLijst, double revisie) {
  Tabs.Toon(edit.Bijzonderheden, edit.Notitie, object, netwerk, presentatie, &Naam, nullptr, typeLijst, revisie);
}

void TTakFrameLogica::LeesGedeeld(TTak& edit, TTakPresentatie* presentatie) const {
  edit.FirstVeld = Veld1.Gekozen();
  edit.SecVeld = Veld2.Gekozen();
  edit.Naam = TakeLeftChars(Naam.Tekst, 25);
  Tabs.Lees(edit.Bijzonderheden, edit.Notitie);
  if (presentatie) presentatie->Stijl = 0;
}

}  // namespace wexa
