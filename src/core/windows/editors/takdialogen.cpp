/*
 * Drives the property dialogs of four branch kinds: link, choke coil, transformer and special
 * transformer. Setup puts the branch in the working copy W.Edit, FormShow fills the lists and
 * fields from it, the click handlers react to choices, and OkButtonClick reads the fields back and
 * ends with W.RondAf. Setup has to come first, because FormShow reads W.Edit. The shared frame T
 * handles the switches, earthing, letters and common tabs. The two transformer dialogs also share
 * TTapLijst for the tap positions and TRegelingLogica for voltage regulation, and refill the taps
 * whenever the type changes.
 */
#include "core/windows/editors/takdialogen.h"

#include <algorithm>
#include <cmath>

#include "core/calc/loadflow.h"
#include "core/editing/topologie.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/texthelpers.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/typelib/typevergelijk.h"
#include "core/windows/editors/poorten.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// A missing node counts as 0 kV, so the type filters and the regulation page need no null check of
// their own.
double Unom(const TKnooppunt* k) { return k ? k->Unom : 0.0; }

// The switch boxes a kind has at each end (L1, L2, L3, N, PE).
void ZetVakken(TTakFrameLogica& t, std::array<bool, 5> eerste, std::array<bool, 5> tweede) {
  for (size_t g = 0; g < 5; ++g) {
    t.Einden[0].Vak[g].Zichtbaar = eerste[g];
    t.Einden[1].Vak[g].Zichtbaar = tweede[g];
  }
}

// Builds the drawing from the frame's controls and not from the branch record, so switches and
// letters changed on the form show before OK. The dialogs add their own symbol or extra rows to
// the result.
TSchemaInhoud BasisSchema(const TTakFrameLogica& t) {
  TSchemaInhoud s;
  for (int32_t r = 0; r < 5; ++r) {
    TSchemaRij& rij = s.Rijen[static_cast<size_t>(r)];
    rij.Zichtbaar = rij.Stubs = true;
    rij.Kleur = GeleiderKleur(r);
    rij.Letter = t.Letters[static_cast<size_t>(r)].Tekst;
  }
  // There are four first-end letters for five rows: letters 0 to 2 go to rows 0 to 2 and letter 3
  // goes to row 4 (PE), so the N row gets none.
  static constexpr int32_t Eerste[4] = {0, 1, 2, 4};
  for (int32_t i = 0; i < 4; ++i)
    if (t.EersteLetters[static_cast<size_t>(i)].Zichtbaar)
      s.Rijen[static_cast<size_t>(Eerste[i])].EersteLetter = t.EersteLetters[static_cast<size_t>(i)].Tekst;
  s.Aarding = t.Aarding;
  for (size_t e = 0; e < 2; ++e) {
    s.Open[e] = t.Einden[e].OpenBeeld.Zichtbaar;
    s.HalfOpen[e] = t.Einden[e].HalfOpenBeeld.Zichtbaar;
  }
  return s;
}

std::string Auto(double x) { return FormatFloatAuto(x); }

// Adapts the type comparisons to a plain yes or no. They take a string by non-const reference, so
// one must be supplied; its content is dropped here.
template <class T>
bool Gelijk(bool (*vergelijk)(const T&, const T&, std::string&), const T& a, const T& b) {
  std::string d;
  return vergelijk(a, b, d);
}

// Tells whether pasted data holds any electrical or tap value. The name, voltages, connections and
// clock number do not count, so a text with just a name and two voltages is still empty. Snom is
// in MVA, so 0.001 or less means at most 1 kVA.
bool TrafoTypeLeeg(const TTrafotype& t) {
  return t.Snom <= 0.001 && t.Uk == 0 && t.Pk == 0 && t.Pnul == 0 && t.R0 == 0 && t.Z0 == 0 && t.Inul == 0 &&
         t.Ik2s == 0 && t.Tapgrootte == 0 && t.Tapmin == 0 && t.Tapnom == 0 && t.Tapmax == 0;
}

}  // namespace

std::string SchakelingCode(const TTrafotype& t) { return VectorGroupText(t.Schak1, t.Schak2, t.Klok); }

// ---- Tap list ----

bool TTapLijst::Vul(int32_t tapmin, int32_t tapnom, int32_t tapmax, double tapgrootte, double unom1,
                    int32_t maxAantal) {
  // Emptying first means that a refused range leaves an empty list and not the taps of the
  // previous type.
  Leeg();
  // Tapmin may be larger than tapmax; the list still runs upward, and the direction is dealt with
  // in the voltage calculation below.
  const int32_t lo = std::min(tapmin, tapmax), hi = std::max(tapmin, tapmax);
  // Both the position numbers and their count are limited. The range -100 to 100 has 201
  // positions: it passes with maxAantal 201 and is refused with 101.
  if (lo < -100 || hi > 100 || hi - lo + 1 > maxAantal) {
    UI().MessageDlg(Vertaal("De traprange van het transformatortype is te groot:") + " " + std::to_string(tapmin) +
                        " ... " + std::to_string(tapmax),
                    TMsgDlgType::mtError, mbCancel);
    return false;
  }
  for (int32_t p = lo; p <= hi; ++p) {
    // The sign follows the direction of the range. With unom1 10 kV, step 0.25 kV and nominal 3,
    // position 4 gives 10250 V for a range 1 to 5, but 9750 V for a range stored as 5 to 1.
    const int32_t d = tapmin < tapmax ? p - tapnom : tapnom - p;
    const double v = std::round((d * tapgrootte + unom1) * 1000);
    Lijst.Voeg(std::to_string(p) + "    (" + FormatFloatDecimals(0, false, v) + " V)");
    // Standen runs parallel to Lijst, so the same index gives the number behind a text. Kies and
    // Gekozen depend on this; an entry added to one must be added to the other.
    Standen.push_back(p);
  }
  return true;
}

// A position outside the list clears the selection, after which Gekozen returns false and OK asks
// for a tap position.
void TTapLijst::Kies(int32_t stand) {
  const auto it = std::find(Standen.begin(), Standen.end(), stand);
  Lijst.Kies(it == Standen.end() ? -1 : static_cast<int32_t>(it - Standen.begin()));
}

// Without a selection stand is left untouched, so a caller can put a fallback in it beforehand, as
// TrafotypeComboBoxClick does with the nominal tap.
bool TTapLijst::Gekozen(int32_t& stand) const {
  if (Lijst.Index < 0 || Lijst.Index >= static_cast<int32_t>(Standen.size())) return false;
  stand = Standen[static_cast<size_t>(Lijst.Index)];
  return true;
}

// ---- Voltage regulation ----

TRegelingLogica::TRegelingLogica(bool trafo) : Trafo(trafo) {
  // The order of these entries is the stored code: index 0 is compounding and 1 is load dependent.
  // Toon, Lees, QuenselClick and Grafiek use these numbers.
  Soort.Voeg(Vertaal("Compoundering"));
  Soort.Voeg(Vertaal("Belastingafhankelijk"));
  // Just the two compounding fields are worded differently per caller. Toon takes their names from
  // State.SpeakingName and does not repeat the choice.
  const char* rc = trafo ? "Rcompoundering" : "Compounderingsweerstand";
  const char* xc = trafo ? "Xcompoundering" : "Compounderingsreactantie";
  Uset.Zet("Uset", 0, 100000);
  Uband.Zet("Uband", 0, 1000);
  Rc.Zet(rc, 0, 1000);
  Xc.Zet(xc, 0, 1000);
  Umin.Zet("Umin", 0, 100000);
  Umax.Zet("Umax", 0, 100000);
  // Pmin cannot be positive and Pmax cannot be negative, which keeps the points of the
  // load-dependent curve in Grafiek in order around 0 %.
  Pmin.Zet("Pmin", -100, 0);
  Pmax.Zet("Pmax", 0, 100);
}

// Serves both regulation records; which fields exist is decided at compile time. The rows are
// rebuilt on each call with empty write functions, which Lees fills in later.
template <class R>
void TRegelingLogica::Toon(const R& r, bool aan, double niveau) {
  // Kept in a member because the niv function in the rows reads it through this, also after Toon
  // has returned.
  niveau_ = niveau;
  const auto niv = [this] { return niveau_; };
  // The read functions hold r by reference, so the record must live as long as these rows are
  // used. The row order is also what Lees counts on.
  tabel_.Getallen = {{&Uset, "Uset", 0, 100000, TEenheid::Volt, [&r] { return r.Uset; }, {}, niv},
                     {&Uband, "Uband", 0, 1000, TEenheid::Volt, [&r] { return r.Uband; }, {}, niv},
                     {&Rc, Rc.State.SpeakingName, 0, 1000, TEenheid::Gelijk, [&r] { return r.Rc; }, {}},
                     {&Xc, Xc.State.SpeakingName, 0, 1000, TEenheid::Gelijk, [&r] { return r.Xc; }, {}},
                     {&Umin, "Umin", 0, 100000, TEenheid::Volt, [&r] { return r.Umin; }, {}, niv},
                     {&Umax, "Umax", 0, 100000, TEenheid::Volt, [&r] { return r.Umax; }, {}, niv}};
  tabel_.Gehelen = {{&Pmin, "Pmin", -100, 0, [&r] { return r.Pmin; }, {}},
                    {&Pmax, "Pmax", 0, 100, [&r] { return r.Pmax; }, {}}};
  tabel_.Toon();
  // A record with EigenAanwezig also has a control node; the other kind has neither and uses
  // Aanwezig.
  if constexpr (requires { r.EigenAanwezig; }) {
    Aanwezig.Aan = r.EigenAanwezig;
    // The node as shown is remembered so that Lees can tell a new choice from an untouched one.
    regelKnoop_ = r.RegelKnooppunt;
    // A node that is not in the list falls back to index 0, the empty entry. FillControlNodeList
    // must therefore have run before Toon.
    RegelKnooppunt.Kies(std::max(0, RegelKnooppunt.IndexVan(r.RegelKnooppunt)));
  } else {
    Aanwezig.Aan = r.Aanwezig;
  }
  AanVinkje.Aan = aan;
  Terugc.Aan = r.Terugc;
  // Another stored kind selects nothing, and Lees then leaves the stored value alone.
  Soort.Kies(r.Soort == 0 ? 0 : r.Soort == 1 ? 1 : -1);
  // Comes last because it switches AanVinkje off again when the regulation is absent, whatever was
  // set above.
  AanwezigClick();
}

// Needs an earlier Toon on the same object, since it completes the rows made there. Input problems
// are collected in ok.
template <class R>
void TRegelingLogica::Lees(R& r, TOkGang& ok) {
  // The same rows write back: the converted voltages only when typed.
  std::vector<double*> velden = {&r.Uset, &r.Uband, &r.Rc, &r.Xc, &r.Umin, &r.Umax};
  // The pointers must stand in the same order as the number rows in Toon, or a value lands in the
  // wrong field. Each function copies its pointer, because the vector is gone after this call.
  for (size_t i = 0; i < velden.size(); ++i) tabel_.Getallen[i].Schrijf = [v = velden[i]](double x) { *v = x; };
  tabel_.Gehelen[0].Schrijf = [&r](int32_t x) { r.Pmin = x; };
  tabel_.Gehelen[1].Schrijf = [&r](int32_t x) { r.Pmax = x; };
  if constexpr (requires { r.EigenAanwezig; }) {
    r.EigenAanwezig = Aanwezig.Aan;
    r.Status = AanVinkje.Aan ? 1 : 0;
    TKnooppunt* gekozen = RegelKnooppunt.Object();
    // Where the voltage is measured changes only with the choice of a control node, so that a
    // first-side measurement the page cannot show survives, and so does a stored pair the page
    // shows otherwise (a control node with a measuring side) until the choice changes.
    if (gekozen != regelKnoop_) {
      r.RegelKnooppunt = gekozen;
      // A chosen node is stored with measuring side -1, and the empty entry with 2.
      // DrieProcentClick uses the second voltage for both.
      r.Meetzijde = gekozen ? -1 : 2;
    }
  } else {
    r.Aanwezig = Aanwezig.Aan;
    r.Aan = AanVinkje.Aan;
  }
  // Runs after the write functions have been set; before that the rows have nowhere to write to.
  tabel_.LeesTerug(ok);
  r.Terugc = Terugc.Aan;
  if (Soort.Index == 0 || Soort.Index == 1) r.Soort = static_cast<int8_t>(Soort.Index);
}

// The template bodies are in this source file, so code elsewhere can link only to these instances.
// Another regulation record needs its own pair here.
template void TRegelingLogica::Toon(const TTrafoSpanningsRegeling&, bool, double);
template void TRegelingLogica::Toon(const TSpecialTrafoSpanningsRegeling&, bool, double);
template void TRegelingLogica::Lees(TTrafoSpanningsRegeling&, TOkGang&);
template void TRegelingLogica::Lees(TSpecialTrafoSpanningsRegeling&, TOkGang&);

// Candidates are named, not deleted, and have exactly the nominal voltage of the second node.
void TRegelingLogica::FillControlNodeList(const TNetwerk& n, const TKnooppunt* tweede, const TKnooppunt* regelKnoop) {
  RegelKnooppunt.Leeg();
  // Index 0 stands for no control node; its null object is what Lees receives when nothing is
  // chosen.
  RegelKnooppunt.Voeg("", nullptr);
  const double u = Unom(tweede);
  // The first pass takes selected nodes only. The second, over the whole network, runs when the
  // first found none; the test is above 1 because the empty entry already counts as one.
  for (const bool alleenGeselecteerd : {true, false}) {
    for (TKnooppunt* k : n.KnoopLijst)
      if (k && (!alleenGeselecteerd || k->Selected) && !IsNodeDeleted(k) && !IsBlankText(k->Naam) && k->Unom == u)
        RegelKnooppunt.Voeg(k->Naam, k);
    if (RegelKnooppunt.Aantal() > 1) break;
  }
  // A stored control node that fails the filter is still added. Otherwise Toon would show the
  // empty entry, and OK would take that as a new choice and drop the node.
  if (regelKnoop && RegelKnooppunt.IndexVan(regelKnoop) < 0)
    RegelKnooppunt.Voeg(IsBlankText(regelKnoop->Naam) ? "<" + Vertaal("geen naam") + ">" : regelKnoop->Naam,
                        const_cast<TKnooppunt*>(regelKnoop));
}

// An absent regulation cannot be on, so its check box is cleared as well. Ticking Aanwezig again
// enables the fields but does not bring that tick back.
void TRegelingLogica::AanwezigClick() {
  const bool aan = Aanwezig.Aan;
  if (!aan) AanVinkje.Aan = false;
  for (TBediening* b : std::initializer_list<TBediening*>{&AanVinkje, &RegelKnooppunt, &Uset, &Uband, &Soort, &Rc, &Xc,
                                                           &Terugc, &Pmin, &Umin, &Pmax, &Umax})
    b->Actief = aan;
}

// Sets the compounding resistance to 3 % of the base impedance U²/S; kV squared over MVA gives
// ohm. With 10 kV and 20 MVA that is 100 * 0.03 / 20 = 0.15. Without a rated power it becomes 0.
void TRegelingLogica::DrieProcentClick(double snom, double unom1, double unom2, int8_t meetzijde) {
  if (snom > 0) {
    // Side 1 takes the first voltage, 2 and -1 the second. For another value Rc keeps what it had,
    // while Xc still goes to 0.
    if (meetzijde == 1 || meetzijde == 2 || meetzijde == -1) {
      const double u = meetzijde == 1 ? unom1 : unom2;
      Rc.Vul(RoundToDecimalPlaces(3, u * u * 0.03 / snom));
    }
  } else {
    Rc.Vul(0);
  }
  Xc.Vul(0);
}

// Fills in a ready load-dependent setting: 220 V up to -50 % load, 230 V at zero and 240 V from 50
// %, with straight lines in between in the chart.
void TRegelingLogica::QuenselClick() {
  Uset.Vul(230);
  Uband.Vul(10);
  Soort.Kies(1);
  Pmin.Vul(-50);
  Umin.Vul(220);
  Pmax.Vul(50);
  Umax.Vul(240);
}

// Reads the input fields and not the stored record, so the curve follows what has been entered
// before OK is pressed.
TPopupGrafiek TRegelingLogica::Grafiek() const {
  TPopupGrafiek g;
  g.Y.Titel = "Uregel [V]";
  g.Y.Formaat = "0.###";
  TGedeeldeGrafiekSerie s;
  s.Kleur = s.PuntKleur = 0xA36644;
  s.Dikte = 2;
  double uset = 0, rc = 0, xc = 0, umin = 0, umax = 0;
  int32_t pmin = 0, pmax = 0;
  Uset.Status(uset);
  Rc.Status(rc);
  Xc.Status(xc);
  Umin.Status(umin);
  Umax.Status(umax);
  Pmin.Status(pmin);
  Pmax.Status(pmax);
  if (Soort.Index == 0) {
    g.X = {"I [A]", "#0", false, false, false, -1000, 1000, 0};
    // The voltage change at 1000 A, the edge of the axis. With R 0.03 and X 0.04 ohm the impedance
    // is 0.05 ohm, so z is 50 V.
    const double z = std::sqrt(rc * rc + xc * xc) * 1000;
    // With Terugc the line continues below Uset for negative current; without it the voltage stays
    // at Uset there.
    if (Terugc.Aan)
      s.Punten = {{-1000, uset - z}, {1000, uset + z}};
    else
      s.Punten = {{-1000, uset}, {0, uset}, {1000, uset + z}};
  } else if (Soort.Index == 1) {
    g.X = {"P [%]", "#0", false, false, false, -100, 100, 0};
    // Flat outside Pmin and Pmax, with a bend at Uset for zero load.
    s.Punten = {{-100, umin}, {double(pmin), umin}, {0, uset}, {double(pmax), umax}, {100, umax}};
  }
  // When no kind is chosen, the series is added without points and the chart stays empty.
  g.Series.push_back(std::move(s));
  return g;
}

// ---- Link ----

void TLinkDialoog::Setup(TLink& link, TTakPresentatie* presentatie, TNetwerk& netwerk, bool editable) {
  W.Setup(link, presentatie, netwerk, editable);
  // Done before the Volgnummer comparison, which puts the lower-numbered node first. A link with a
  // missing node, or with equal numbers, keeps its ends.
  DetermineSupplyOrder(netwerk);
  if (W.Edit->FirstKnoop && W.Edit->SecKnoop && W.Edit->SecKnoop->Volgnummer < W.Edit->FirstKnoop->Volgnummer)
    SwapEnds();
}

// Everything that belongs to one end must move with its node. A per-end field added to the link
// needs a swap here too, or it ends up at the wrong node.
void TLinkDialoog::SwapEnds() {
  TLink& l = *W.Edit;
  std::swap(l.FirstKnoop, l.SecKnoop);
  std::swap(l.First_s_L1, l.Sec_s_L1);
  std::swap(l.First_s_L2, l.Sec_s_L2);
  std::swap(l.First_s_L3, l.Sec_s_L3);
  std::swap(l.First_s_N, l.Sec_s_N);
  std::swap(l.First_s_PE, l.Sec_s_PE);
  std::swap(l.First_s_H1, l.Sec_s_H1);
  std::swap(l.First_s_H2, l.Sec_s_H2);
  std::swap(l.First_s_H3, l.Sec_s_H3);
  std::swap(l.First_s_H4, l.Sec_s_H4);
  // A bay belongs to the node at that end.
  std::swap(l.FirstVeld, l.SecVeld);
}

void TLinkDialoog::FormShow() {
  TLink& l = *W.Edit;
  T.ToonVelden(l);
  ZetVakken(T, {true, true, true, true, true}, {true, true, true, true, true});
  T.ToonSchakelaars(l);
  T.ToonAarding(l, false);
  const bool h[2][4] = {{l.First_s_H1, l.First_s_H2, l.First_s_H3, l.First_s_H4},
                        {l.Sec_s_H1, l.Sec_s_H2, l.Sec_s_H3, l.Sec_s_H4}};
  for (size_t e = 0; e < 2; ++e)
    for (size_t i = 0; i < 4; ++i) sH[e][i].Aan = h[e][i];
  T.ToonKoppen(l);
  // Schema uses the same flag for rows 5 to 8. OK writes the auxiliary boxes back even when the
  // panel is hidden, so they must be loaded above in either case.
  HAPanel.Zichtbaar = l.FirstKnoop && IsLowVoltageNode(l.FirstKnoop);
  T.ToonLetters(l);
  // Hidden after ToonLetters has filled them; BasisSchema copies only visible first-end letters,
  // so the drawing shows none for a link.
  for (TTekstLabel& e : T.EersteLetters) e.Zichtbaar = false;
  // The link, choke coil and transformer dialogs show the branch's revision date.
  T.ToonGedeeld(l, *W.This, *W.ThisNetwerk, W.ThisPresentatie != nullptr, nullptr, W.This->Revision);
}

TSchemaInhoud TLinkDialoog::Schema() const {
  TSchemaInhoud s = BasisSchema(T);
  // Rows 5 to 8 are the auxiliary conductors, so the number is the row minus 4: row 5 is h1 and
  // row 8 is h4.
  for (int32_t r = 5; r < 9; ++r) {
    TSchemaRij& rij = s.Rijen[static_cast<size_t>(r)];
    rij.Zichtbaar = rij.Stubs = HAPanel.Zichtbaar;
    rij.Kleur = GeleiderKleur(r);
    rij.Letter = "h" + std::to_string(r - 4);
  }
  return s;
}

void TLinkDialoog::OkButtonClick(TOkGang& ok) {
  TLink& l = *W.Edit;
  T.LeesGedeeld(l, W.ThisPresentatie ? W.EditPresentatie : nullptr);
  T.LeesSchakelaars(l);
  // Pointers into the working copy, in the same order as the boxes sH that FormShow filled; a
  // different order would exchange conductors.
  bool* h[2][4] = {{&l.First_s_H1, &l.First_s_H2, &l.First_s_H3, &l.First_s_H4},
                   {&l.Sec_s_H1, &l.Sec_s_H2, &l.Sec_s_H3, &l.Sec_s_H4}};
  for (size_t e = 0; e < 2; ++e)
    for (size_t i = 0; i < 4; ++i) *h[e][i] = sH[e][i].Aan;
  // Last, so that the working copy is complete and ok has received the findings of the steps
  // before it.
  W.RondAf(ok, T.Tabs);
}

// ---- Choke coil ----

void TSmoorspoelDialoog::Setup(TSmoorSpoel& spoel, TTakPresentatie* presentatie, TNetwerk& netwerk, bool editable) {
  W.Setup(spoel, presentatie, netwerk, editable);
}

void TSmoorspoelDialoog::FormShow() {
  TSmoorSpoel& s = *W.Edit;
  Type.Leeg();
  eigen_.clear();
  const double u = Unom(s.FirstKnoop);
  const std::function<std::string(const TSmoorSpoelType&)> naam = [](const TSmoorSpoelType& t) { return t.Naam; };
  VoegTypenToe<TSmoorSpoelType>(Type, ChokeCoilTypes, [u](const TSmoorSpoelType& t) { return InVenster(t.Unom, u, 0.8, 1.2); }, naam);
  // Types well above the node voltage follow after the close matches. At 10 kV the first call
  // covers the window around 8 to 12 kV, and this one adds types above 12 and up to 35 kV. At 0 kV
  // it adds nothing.
  VoegTypenToe<TSmoorSpoelType>(
      Type, ChokeCoilTypes, [u](const TSmoorSpoelType& t) { return t.Unom > 1.2 * u && t.Unom <= 3.5 * u; }, naam);
  const std::function<bool(const TSmoorSpoelType&, const TSmoorSpoelType&)> gelijk =
      [](const TSmoorSpoelType& a, const TSmoorSpoelType& b) { return Gelijk(CompareChokeCoilTypes, a, b); };
  // A type stored with the branch may be missing from the library or filtered out by voltage, so a
  // named one is offered as well.
  if (!s.SmoorSpoelType->Naam.empty()) VoegEigenTypeToe(Type, *s.SmoorSpoelType, gelijk, naam, eigen_);
  // The selection goes by comparing type data through the comparison function, not by looking up
  // the name.
  Type.Kies(GelijkeType(Type, *s.SmoorSpoelType, gelijk));
  T.ToonVelden(s);
  ZetVakken(T, {true, true, true, true, true}, {true, true, true, true, true});
  T.ToonSchakelaars(s);
  T.ToonAarding(s, false);
  T.ToonKoppen(s);
  ShowTypeData();
  T.ToonLetters(s);
  for (TTekstLabel& e : T.EersteLetters) e.Zichtbaar = false;
  T.ToonGedeeld(s, *W.This, *W.ThisNetwerk, W.ThisPresentatie != nullptr, &Type, W.This->Revision);
}

// Reads the working copy, so a type must be copied there before this is called. Unom is stored in
// kV and shown in V.
void TSmoorspoelDialoog::ShowTypeData() {
  const TSmoorSpoelType& t = *W.Edit->SmoorSpoelType;
  UnomLabel.Tekst = Vertaal("Unom") + ": " + Auto(t.Unom * 1000) + " V";
  RLabel.Tekst = "R: " + Auto(t.R) + " Ohm";
  XLabel.Tekst = "X: " + Auto(t.X) + " Ohm";
  InomLabel.Tekst = Vertaal("Inom") + ": " + Auto(t.Inom) + " A";
  Ik2sLabel.Tekst = "Ik (2s): " + Auto(t.Ik2s) + " kA";
}

// The chosen type is copied by value, so the branch keeps its own data and the list entry is not
// changed. Without an object behind the selection the present type stays.
void TSmoorspoelDialoog::SmoorspoelTypeComboBoxClick() {
  if (const TSmoorSpoelType* t = Type.Object()) *W.Edit->SmoorSpoelType = *t;
  ShowTypeData();
}

TSchemaInhoud TSmoorspoelDialoog::Schema() const {
  TSchemaInhoud s = BasisSchema(T);
  s.Symbool = TTakSymbool::Smoorspoel;
  s.LKleur = GeleiderKleur(0);
  return s;
}

void TSmoorspoelDialoog::OkButtonClick(TOkGang& ok) {
  TSmoorSpoel& s = *W.Edit;
  T.LeesGedeeld(s, W.ThisPresentatie ? W.EditPresentatie : nullptr);
  // The name comes from the text in the box, at most 30 characters; the other type data were
  // already copied when the type was chosen.
  s.SmoorSpoelType->Naam = TakeLeftChars(Type.Gekozen(), 30);
  T.LeesSchakelaars(s);
  if (s.SmoorSpoelType->Naam.empty()) ok.Fout(Vertaal("Smoorspoeltype niet ingevuld."), &Type);
  W.RondAf(ok, T.Tabs);
}

// ---- Transformer ----

TTrafoDialoog::TTrafoDialoog() {
  // The functions reach W.Edit when they are called, not now, so the table can be built before
  // Setup. The rows hold pointers to this dialog's fields, so the dialog must stay at its address.
  tabel_.Getallen = {{&Ra, "Ra", 0, 1000, TEenheid::Gelijk, [this] { return W.Edit->Ra; },
                      [this](double v) { W.Edit->Ra = v; }},
                     {&Faalfrequentie, "Faalfrequentie", 0, 1000, TEenheid::Gelijk,
                      [this] { return W.Edit->Faalfrequentie; }, [this](double v) { W.Edit->Faalfrequentie = v; }}};
}

void TTrafoDialoog::Setup(TTrafo& trafo, TTakPresentatie* presentatie, TNetwerk& netwerk, bool editable) {
  W.Setup(trafo, presentatie, netwerk, editable);
}

void TTrafoDialoog::VulTypeLijst() {
  TTrafo& t = *W.Edit;
  // The list goes before eigen_, which owns types that list entries can point to.
  Type.Leeg();
  eigen_.clear();
  const double u1 = Unom(t.FirstKnoop), u2 = Unom(t.SecKnoop);
  const std::function<std::string(const TTrafotype&)> naam = [](const TTrafotype& x) { return x.Naam; };
  // Four passes give the order: preferred types within 10 %, then within 20 %, then the others
  // likewise. Both voltages must fit. Between nodes of 10 and 0.4 kV, a type 10.5/0.42 fits in the
  // 10 % pass, and 11.5/0.42 not before the 20 % pass.
  for (const bool voorkeur : {true, false})
    for (const double marge : {0.1, 0.2})
      VoegTypenToe<TTrafotype>(
          Type, TransformerTypes,
          [=](const TTrafotype& x) {
            return x.Voorkeur == voorkeur && InVenster(x.Unom1, u1, 1 - marge, 1 + marge) &&
                   InVenster(x.Unom2, u2, 1 - marge, 1 + marge);
          },
          naam);
  const std::function<bool(const TTrafotype&, const TTrafotype&)> gelijk = [](const TTrafotype& a, const TTrafotype& b) {
    return Gelijk(CompareTransformerTypes, a, b);
  };
  if (!t.TrafoType->Naam.empty()) VoegEigenTypeToe(Type, *t.TrafoType, gelijk, naam, eigen_);
  // If this leaves nothing selected, FormShow shows the headings without values and FillTapList
  // leaves the taps empty.
  Type.Kies(GelijkeType(Type, *t.TrafoType, gelijk));
}

// With bekend false the headings stay and their values are left blank, so that the zeros of an
// unknown type are not read as data.
void TTrafoDialoog::ShowTypeData(bool bekend) {
  const TTrafotype& t = *W.Edit->TrafoType;
  auto zet = [bekend](TTekstLabel& l, const std::string& kop, const std::string& waarde) {
    l.Tekst = kop + (bekend ? waarde : std::string());
  };
  zet(SnomLabel, "Snom: ", Auto(t.Snom * 1000) + " kVA");
  zet(Unom1Label, "Unom 1: ", Auto(t.Unom1 * 1000) + " V");
  zet(Unom2Label, "Unom 2: ", Auto(t.Unom2 * 1000) + " V");
  zet(SchakelingLabel, Vertaal("Schakeling") + ": ", SchakelingCode(t));
  zet(TrapzijdeLabel, Vertaal("Trapzijde") + ": ", "w" + std::to_string(t.Tapzijde));
  zet(TrapgrootteLabel, Vertaal("Trapgrootte") + ": ", Auto(t.Tapgrootte) + " kV");
  zet(TraprangeLabel, Vertaal("Traprange") + ": ",
      std::to_string(t.Tapmin) + " ... " + std::to_string(t.Tapnom) + " ... " + std::to_string(t.Tapmax));
  RegelbaarLabel.Tekst = Vertaal("Geïntegreerd regelbaar");
  RegelbaarLabel.Zichtbaar = t.Regelbaar;
  zet(UkLabel, "uk: ", Auto(t.Uk) + " %");
  zet(PkLabel, "Pk: ", Auto(t.Pk) + " kW");
  zet(PnulLabel, "Pnul: ", Auto(t.Pnul) + " kW");
  zet(InulLabel, "Inul: ", Auto(t.Inul) + " A");
  zet(Z0Label, "Z0: ", Auto(t.Z0) + " Ohm");
  zet(R0Label, "R0: ", Auto(t.R0) + " Ohm");
  zet(Ik2sLabel, "Ik (2s): ", Auto(t.Ik2s) + " kA");
  std::string s1, s2;
  GetWindingConnectionText(t.Schak1, s1);
  if (t.Schak1 == sGeen) s1.clear();
  // The second winding is shown without its neutral: YN becomes Y and ZN becomes Z. The first
  // winding keeps the full text.
  s2 = t.Schak2 == sD ? "D" : (t.Schak2 == sY || t.Schak2 == sYN) ? "Y" : (t.Schak2 == sZ || t.Schak2 == sZN) ? "Z" : "";
  Schak1Label.Tekst = bekend ? s1 : std::string();
  Schak2Label.Tekst = bekend ? s2 : std::string();
}

void TTrafoDialoog::FillTapList() {
  Tappen.Leeg();
  if (Type.Index < 0) return;
  const TTrafotype& t = *W.Edit->TrafoType;
  // At most 101 positions here. The paste command checks the same limit in advance, so change both
  // together.
  Tappen.Vul(t.Tapmin, t.Tapnom, t.Tapmax, t.Tapgrootte, t.Unom1, 101);
}

void TTrafoDialoog::TrafotypeComboBoxClick() {
  const TTrafotype* gekozen = Type.Object();
  if (!gekozen) return;
  *W.Edit->TrafoType = *gekozen;
  ShowTypeData(true);
  const TTrafotype& t = *W.Edit->TrafoType;
  // The order matters: the nominal tap is the fallback, Gekozen replaces it with the position now
  // selected, and this must happen before FillTapList empties the list.
  int32_t stand = t.Tapnom;
  Tappen.Gekozen(stand);
  // The position is kept if the new type has it. Position 5 stays for a range 1 to 5, but becomes
  // 2 for a range 1 to 3 with nominal 2. The record's Trapstand is not written until OK.
  if (stand < std::min(t.Tapmin, t.Tapmax) || stand > std::max(t.Tapmin, t.Tapmax)) stand = t.Tapnom;
  FillTapList();
  Tappen.Kies(stand);
}

void TTrafoDialoog::FormShow() {
  TTrafo& t = *W.Edit;
  VulTypeLijst();
  // Must precede Regeling.Toon, which looks up the stored control node in this list.
  Regeling.FillControlNodeList(*W.ThisNetwerk, t.SecKnoop, t.SpanningsRegeling.RegelKnooppunt);
  T.ToonVelden(t);
  Regeling.Toon(t.SpanningsRegeling, t.SpanningsRegeling.Status == 1, Unom(t.SecKnoop));
  // The first end has no box for the neutral; the second end has all five.
  ZetVakken(T, {true, true, true, false, true}, {true, true, true, true, true});
  T.ToonSchakelaars(t);
  s_N_PE.Aan = t.s_N_PE;
  s_PE_a.Aan = t.s_PE_a;
  T.ToonAarding(t, true);
  T.ToonLetters(t);
  // Needs the selection made by VulTypeLijst, and must itself precede the choice of the stored tap
  // position.
  FillTapList();
  Tappen.Kies(t.Trapstand);
  tabel_.Toon();
  T.ToonKoppen(t);
  ShowTypeData(Type.Index >= 0);
  // Without loaded options the setting counts as 2. The test below also takes into account whether
  // the branch already has a failure frequency.
  const uint8_t betr = ProgramOptions ? ProgramOptions->BetrouwbaarheidInFormulieren : 2;
  BetrouwbaarheidTab = TabZichtbaar(betr, t.Faalfrequentie > 0);
  T.ToonGedeeld(t, *W.This, *W.ThisNetwerk, W.ThisPresentatie != nullptr, &Type, W.This->Revision);
}

TSchemaInhoud TTrafoDialoog::Schema() const {
  TSchemaInhoud s = BasisSchema(T);
  s.Symbool = TTakSymbool::Trafo;
  return s;
}

void TTrafoDialoog::CompounderingDrieProcentClick() {
  const TTrafotype& t = *W.Edit->TrafoType;
  Regeling.DrieProcentClick(t.Snom, t.Unom1, t.Unom2, W.Edit->SpanningsRegeling.Meetzijde);
}

void TTrafoDialoog::OkButtonClick(TOkGang& ok) {
  TTrafo& t = *W.Edit;
  T.LeesGedeeld(t, W.ThisPresentatie ? W.EditPresentatie : nullptr);
  Regeling.Lees(t.SpanningsRegeling, ok);
  t.TrafoType->Naam = TakeLeftChars(Type.Gekozen(), 30);
  T.LeesSchakelaars(t);
  t.s_N_PE = s_N_PE.Aan;
  t.s_PE_a = s_PE_a.Aan;
  tabel_.LeesTerug(ok);
  int32_t stand = 0;
  // Without a type its taps are not known either: the type alone is asked for.
  if (t.TrafoType->Naam.empty())
    ok.Fout(Vertaal("Transformatortype niet ingevuld."), &Type);
  else if (!Tappen.Gekozen(stand))
    ok.Fout(Vertaal("Trapstand niet ingevuld."), &Tappen.Lijst);
  else
    t.Trapstand = static_cast<int16_t>(stand);
  if (IsUnsupportedVectorGroup(t))
    ok.Meld(Vertaal("De schakeling") + " " + SchakelingCode(*t.TrafoType) + " " + Vertaal("wordt niet ondersteund."));
  if (t.TrafoType->Regelbaar && !Regeling.AanVinkje.Aan)
    ok.Meld(Vertaal("Deze transformator is geïntegreerd regelbaar, maar de spanningsregeling is niet geactiveerd."));
  W.RondAf(ok, T.Tabs);
}

// Builds a separate type from lines of name and value, and touches the dialog only after the
// checks. Each return before the particulars are written leaves the branch, the type list and the
// taps as they were.
void TTrafoDialoog::MAllesPlakkenClick() {
  // Read the whole text first: a paste applies everything or nothing.
  std::string tekst = LeesKlembord();
  std::vector<std::string> regels;
  // At most 26 lines are read. The last line needs no line end: eind then becomes the text size,
  // and begin passes it, which ends the loop.
  for (size_t begin = 0; begin <= tekst.size() && regels.size() < 26;) {
    size_t eind = tekst.find('\n', begin);
    if (eind == std::string::npos) eind = tekst.size();
    std::string r = tekst.substr(begin, eind - begin);
    // Text with CR LF line ends leaves a CR at the end, which would otherwise become part of the
    // value.
    if (!r.empty() && r.back() == '\r') r.pop_back();
    regels.push_back(r);
    begin = eind + 1;
  }
  TTrafotype nieuw;
  std::vector<std::pair<std::string, std::string>> rijen;
  bool tapGezet = false;
  int32_t tap = 0;
  for (const std::string& regel : regels) {
    std::string sleutel, waarde;
    if (!SplitNameValue(regel, sleutel, waarde)) continue;
    const std::string s = AsciiLowerCase(sleutel);
    // For values where a wrong number may not slip through: it reports the line, and the caller
    // then abandons the whole paste. The other numbers become 0 when unreadable or are clamped to
    // their field's range.
    auto strikt = [&](int32_t& uit, int32_t lo, int32_t hi) {
      if (TryParseIntegerText(waarde, uit) && uit >= lo && uit <= hi) return true;
      UI().MessageDlg(sleutel + ": " + Vertaal("Ongeldige waarde.") + " " + waarde, TMsgDlgType::mtError, mbCancel);
      return false;
    };
    int32_t i = 0;
    // P and Q are not type data. They are held back until the type is accepted and then go to the
    // particulars.
    if (s == "p") rijen.push_back({"P", waarde + " MW"});
    else if (s == "q") rijen.push_back({"Q", waarde + " Mvar"});
    else if (s == "tap") {
      // The limits are those of a 16-bit integer, so the later cast to Trapstand loses nothing.
      if (!strikt(tap, -32768, 32767)) return;
      tapGezet = true;
    } else if (s == "name") nieuw.Naam = TakeLeftChars(waarde, 30);
    else if (s == "short") nieuw.ShortNaam = TakeLeftChars(waarde, 15);
    else if (s == "snom") nieuw.Snom = ParseFloatOrZero(waarde);
    else if (s == "unom1") nieuw.Unom1 = ParseFloatOrZero(waarde);
    else if (s == "unom2") nieuw.Unom2 = ParseFloatOrZero(waarde);
    else if (s == "uk") nieuw.Uk = ParseFloatOrZero(waarde);
    else if (s == "pk") nieuw.Pk = ParseFloatOrZero(waarde);
    else if (s == "pnul") nieuw.Pnul = ParseFloatOrZero(waarde);
    else if (s == "r0") nieuw.R0 = ParseFloatOrZero(waarde);
    else if (s == "z0") nieuw.Z0 = ParseFloatOrZero(waarde);
    else if (s == "schak1" || s == "schak2") {
      // Only the connections there are: 0 none, 1 D, 2 Y, 3 YN, 4 Z, 5 ZN.
      if (!strikt(i, 0, 5)) return;
      (s == "schak1" ? nieuw.Schak1 : nieuw.Schak2) = static_cast<TSchakeling>(i);
    } else if (s == "clock") nieuw.Klok = static_cast<int8_t>(std::clamp(ParseIntegerOrZero(waarde), -128, 127));
    else if (s == "tapside") nieuw.Tapzijde = static_cast<int8_t>(std::clamp(ParseIntegerOrZero(waarde), -128, 127));
    else if (s == "tapsize") nieuw.Tapgrootte = ParseFloatOrZero(waarde);
    else if (s == "tapmin") nieuw.Tapmin = static_cast<int16_t>(std::clamp(ParseIntegerOrZero(waarde), -32768, 32767));
    else if (s == "tapnom") nieuw.Tapnom = static_cast<int16_t>(std::clamp(ParseIntegerOrZero(waarde), -32768, 32767));
    else if (s == "tapmax") nieuw.Tapmax = static_cast<int16_t>(std::clamp(ParseIntegerOrZero(waarde), -32768, 32767));
  }
  if (TrafoTypeLeeg(nieuw)) {
    UI().MessageDlg(Vertaal("Mislukt") + ".", TMsgDlgType::mtWarning, mbOK);
    return;
  }
  // A range the tap list cannot hold is refused before anything changes.
  const int32_t lo = std::min(nieuw.Tapmin, nieuw.Tapmax), hi = std::max(nieuw.Tapmin, nieuw.Tapmax);
  if (lo < -100 || hi > 100 || hi - lo + 1 > 101) {
    // A temporary list is filled just to let Vul show its own message about the range; the
    // dialog's Tappen stays intact.
    TTapLijst proef;
    proef.Vul(nieuw.Tapmin, nieuw.Tapnom, nieuw.Tapmax, nieuw.Tapgrootte, nieuw.Unom1, 101);
    return;
  }
  for (const auto& [sleutel, waarde] : rijen) T.Tabs.Bijzonderheden.SetRowOnTheFly(sleutel, waarde);
  // OK refuses a type without a name, so an unnamed paste gets one here.
  if (nieuw.Naam.empty()) nieuw.Naam = Vertaal("geplakt");
  // Type keeps a plain pointer to this object. The unique_ptr owns it and keeps its address fixed
  // when the vector grows.
  eigen_.push_back(std::make_unique<TTrafotype>(nieuw));
  Type.Kies(Type.Voeg(nieuw.Naam, eigen_.back().get()));
  *W.Edit->TrafoType = nieuw;
  ShowTypeData(true);
  // The pasted tap goes before the present one, and either must lie in the new range. A pasted tap
  // 7 for a range 1 to 5 with nominal 3 gives 3.
  int32_t stand = tapGezet ? tap : W.Edit->Trapstand;
  if (stand < lo || stand > hi) stand = nieuw.Tapnom;
  W.Edit->Trapstand = static_cast<int16_t>(stand);
  // Works only after the new type has been both selected and copied, since it checks Type.Index
  // and reads the range from the working copy.
  FillTapList();
  Tappen.Kies(stand);
}

// ---- Special transformer ----

TSpecialTrafoDialoog::TSpecialTrafoDialoog() {
  tabel_.Getallen = {{&Ra, "Ra", 0, 1000, TEenheid::Gelijk, [this] { return W.Edit->Ra; },
                      [this](double v) { W.Edit->Ra = v; }},
                     {&Faalfrequentie, "Faalfrequentie", 0, 1000, TEenheid::Gelijk,
                      [this] { return W.Edit->Faalfrequentie; }, [this](double v) { W.Edit->Faalfrequentie = v; }}};
}

void TSpecialTrafoDialoog::Setup(TSpecialTrafo& trafo, TTakPresentatie* presentatie, TNetwerk& netwerk,
                                 bool editable) {
  W.Setup(trafo, presentatie, netwerk, editable);
}

void TSpecialTrafoDialoog::VulTypeLijst() {
  TSpecialTrafo& t = *W.Edit;
  Type.Leeg();
  eigen_.clear();
  const double u1 = Unom(t.FirstKnoop), u2 = Unom(t.SecKnoop);
  const std::function<std::string(const TSpecialTrafotype&)> naam = [](const TSpecialTrafotype& x) { return x.Naam; };
  // Two passes, preferred types first, each with one margin of 20 % on both voltages.
  for (const bool voorkeur : {true, false})
    VoegTypenToe<TSpecialTrafotype>(
        Type, SpecialTransformerTypes,
        [=](const TSpecialTrafotype& x) {
          return x.Voorkeur == voorkeur && InVenster(x.Unom1, u1, 0.8, 1.2) && InVenster(x.Unom2, u2, 0.8, 1.2);
        },
        naam);
  const std::function<bool(const TSpecialTrafotype&, const TSpecialTrafotype&)> gelijk =
      [](const TSpecialTrafotype& a, const TSpecialTrafotype& b) { return Gelijk(CompareSpecialTransformerTypes, a, b); };
  if (!t.SpecialTrafoType->Naam.empty()) VoegEigenTypeToe(Type, *t.SpecialTrafoType, gelijk, naam, eigen_);
  Type.Kies(GelijkeType(Type, *t.SpecialTrafoType, gelijk));
}

void TSpecialTrafoDialoog::ShowTypeData() {
  const TSpecialTrafotype& t = *W.Edit->SpecialTrafoType;
  std::string soort;
  GetSpecialTransformerKindText(t.Soort, soort);
  SoortLabel.Tekst = Vertaal("Soort") + ": " + soort;
  SnomLabel.Tekst = "Snom: " + Auto(t.Snom * 1000) + " kVA";
  Unom1Label.Tekst = "Unom 1: " + Auto(t.Unom1 * 1000) + " V";
  Unom2Label.Tekst = "Unom 2: " + Auto(t.Unom2 * 1000) + " V";
}

void TSpecialTrafoDialoog::FillTapList() {
  Tappen.Leeg();
  if (Type.Index < 0) return;
  const TSpecialTrafotype& t = *W.Edit->SpecialTrafoType;
  // Allows 201 positions, the full range of -100 to 100 that the tap list accepts.
  Tappen.Vul(t.Tapmin, t.Tapnom, t.Tapmax, t.Tapgrootte, t.Unom1, 201);
}

void TSpecialTrafoDialoog::SpecialTrafoTypeComboBoxClick() {
  const TSpecialTrafotype* gekozen = Type.Object();
  if (!gekozen) return;
  // This looks at the object being edited, not the working copy, so the outcome stays the same
  // however many types are tried before OK. If that object had no tap data, its position means
  // nothing and the new type's nominal tap is used.
  const TSpecialTrafotype& oud = *W.This->SpecialTrafoType;
  const bool zonderTappen = oud.Tapgrootte == 0 && oud.Tapmin == 0 && oud.Tapnom == 0 && oud.Tapmax == 0;
  *W.Edit->SpecialTrafoType = *gekozen;
  ShowTypeData();
  const TSpecialTrafotype& t = *W.Edit->SpecialTrafoType;
  int32_t stand = W.Edit->Trapstand;
  if (zonderTappen) stand = t.Tapnom;
  if (stand < std::min(t.Tapmin, t.Tapmax) || stand > std::max(t.Tapmin, t.Tapmax)) stand = t.Tapnom;
  // Written to the record at once, because the next type choice starts from Trapstand and not from
  // the list.
  W.Edit->Trapstand = static_cast<int16_t>(stand);
  FillTapList();
  Tappen.Kies(stand);
}

// Exchanges the two nodes and the bay fields; the switch states of the ends are not exchanged.
// What depends on the node voltages or names is then shown again.
void TSpecialTrafoDialoog::VerwisselenSpeedButtonClick() {
  TSpecialTrafo& t = *W.Edit;
  std::swap(t.FirstKnoop, t.SecKnoop);
  T.ToonKoppen(t);
  // The bays go with their node.
  std::swap(T.Veld1, T.Veld2);
  const std::string eigenNaam = t.SpecialTrafoType->Naam;
  // The type filter depends on the voltage at each end, so the list is refilled after the swap;
  // the type is then looked up again by its name.
  VulTypeLijst();
  Type.Kies(Type.IndexVanTekst(eigenNaam));
  T.ToonAarding(t, true);
  T.ToonLetters(t);
}

void TSpecialTrafoDialoog::FormShow() {
  TSpecialTrafo& t = *W.Edit;
  VulTypeLijst();
  T.ToonVelden(t);
  // The second node's voltage is the level for the volt fields. This record has no control node,
  // so no node list is filled first.
  Regeling.Toon(t.SpanningsRegeling, t.SpanningsRegeling.Aan, Unom(t.SecKnoop));
  FillTapList();
  Tappen.Kies(t.Trapstand);
  ZetVakken(T, {true, true, true, false, true}, {true, true, true, true, true});
  T.ToonSchakelaars(t);
  // Set after ToonSchakelaars, so that the box shows the stored state but cannot be operated.
  T.Einden[1].Vak[vkN].Actief = false;
  s_N_PE.Aan = t.s_N_PE;
  s_PE_a.Aan = t.s_PE_a;
  T.ToonAarding(t, true);
  T.ToonLetters(t);
  tabel_.Toon();
  T.ToonKoppen(t);
  ShowTypeData();
  const uint8_t betr = ProgramOptions ? ProgramOptions->BetrouwbaarheidInFormulieren : 2;
  BetrouwbaarheidTab = TabZichtbaar(betr, t.Faalfrequentie > 0);
  T.ToonGedeeld(t, *W.This, *W.ThisNetwerk, W.ThisPresentatie != nullptr, &Type, W.This->Revision);
}

TSchemaInhoud TSpecialTrafoDialoog::Schema() const {
  TSchemaInhoud s = BasisSchema(T);
  s.Symbool = TTakSymbool::SpecialeTrafo;
  s.Tapzijde = W.Edit->SpecialTrafoType->Tapzijde;
  return s;
}

void TSpecialTrafoDialoog::OkButtonClick(TOkGang& ok) {
  TSpecialTrafo& t = *W.Edit;
  T.LeesGedeeld(t, W.ThisPresentatie ? W.EditPresentatie : nullptr);
  Regeling.Lees(t.SpanningsRegeling, ok);
  t.SpecialTrafoType->Naam = TakeLeftChars(Type.Gekozen(), 30);
  // The second end's neutral is shown but never changed here.
  const bool secN = t.Sec_s_N;
  // This call writes the second end's neutral too, which is why the flag is saved before it and
  // put back after it.
  T.LeesSchakelaars(t);
  t.Sec_s_N = secN;
  t.s_N_PE = s_N_PE.Aan;
  t.s_PE_a = s_PE_a.Aan;
  tabel_.LeesTerug(ok);
  int32_t stand = 0;
  // Without a type its taps are not known either: the type alone is asked for.
  if (t.SpecialTrafoType->Naam.empty()) {
    ok.Fout(Vertaal("Transformatortype niet ingevuld."), &Type);
  } else if (!Tappen.Gekozen(stand)) {
    ok.Fout(Vertaal("Trapstand niet ingevuld."), &Tappen.Lijst);
  } else if (stand != t.Trapstand || stand != t.Trapstand_b || stand != t.Trapstand_c) {
    // One choice applies to all three stored positions. If they differed, OK brings them to the
    // chosen tap, even when the first already had it.
    t.Trapstand = t.Trapstand_b = t.Trapstand_c = static_cast<int16_t>(stand);
  }
  W.RondAf(ok, T.Tabs);
}

}  // namespace wexa
