/*
 * Runs the editing of one low-voltage cable: it fills the controls from a working copy, keeps
 * related controls in step while the user works, and writes the result back on OK. Setup makes the
 * working copy and picks the part to edit, so it must come before FormShow. Cable type, conductor
 * map and exchange of ends change the working copy at once, while switches, length and auxiliary
 * protections wait in their controls until OkButtonClick. UpdateSchakeling recomputes ratings and
 * visibility after such changes, and Schema builds the drawing from the same state.
 */
#include "core/windows/editors/kabeldialoog.h"

#include <algorithm>
#include <cmath>

#include "core/engineering/geo.h"
#include "core/engineering/impedanties.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/aanmaken.h"
#include "core/model/invoergrenzen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/typevergelijk.h"
#include "core/typelib/typetesten.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Caption of the separator row in both type lists. OkButtonClick recognises a chosen separator by
// this text; at 30 characters it survives the cut to 45 made there.
const std::string Scheiding(30, '=');

// The comparison also wants a string to work with; only its yes or no matters here, so the string
// is dropped.
bool ZekeringGelijk(const TSmeltveiligheidType& a, const TSmeltveiligheidType& b) {
  std::string d;
  return CompareFuseTypes(a, b, d);
}

bool RelaisGelijk(const TStroomType& a, const TStroomType& b) {
  std::string d;
  return CompareCurrentProtectionTypes(a, b, d);
}

// Returns a reference to the pointer itself, so that callers can overwrite the type it points to
// or, as the exchange of ends does, swap the pointers. An end other than 0 counts as the second.
TSmeltveiligheidType*& EindZekering(TKabel& k, int32_t e) {
  return e == 0 ? k.First_h_Smeltveiligheidtype : k.Sec_h_Smeltveiligheidtype;
}
TStroomType*& EindRelais(TKabel& k, int32_t e) { return e == 0 ? k.First_h_Stroomtype : k.Sec_h_Stroomtype; }

// Gives addresses inside the cable, so one helper serves both reading the switches in FormShow and
// writing them in OkButtonClick. They are valid only as long as the cable is.
std::array<bool*, 4> HSchakelaars(TKabel& k, int32_t e) {
  if (e == 0) return {&k.First_s_H1, &k.First_s_H2, &k.First_s_H3, &k.First_s_H4};
  return {&k.Sec_s_H1, &k.Sec_s_H2, &k.Sec_s_H3, &k.Sec_s_H4};
}

}  // namespace

// The order matters: the five entries match the Fasen values 0 to 4 that OkButtonClick accepts for
// k.SAs.
const std::vector<std::string>& CableSAPhaseNames() {
  static const std::vector<std::string> namen = {"L1/L2/L3", "L1", "L2", "L3", "driefasen"};
  return namen;
}

TKabelDialoog::TKabelDialoog()
    : nulZekering_(std::make_unique<TSmeltveiligheidType>()), nulRelais_(std::make_unique<TStroomType>()) {
  Lengte.Zet("Lengte", 0, KabelLengteMaximum);
  Lengte.Schrijf(1);
  Faalfrequentie.Zet("Faalfrequentie", 0, 1000);
  FaseValueLabel1.Tekst = FaseFaseValueLabel1.Tekst = "I (A)";
  FaseValueLabel2.Tekst = FaseFaseValueLabel2.Tekst = "cos phi";
  KoppelPaginas();
}

TKabelDialoog::~TKabelDialoog() = default;

// Voltage of the first node in the working copy, against which cable and fuse types are filtered;
// 0 when that end has no node.
double TKabelDialoog::Unom1() const { return W.Edit->FirstKnoop ? W.Edit->FirstKnoop->Unom : 0.0; }

// A cable without parts gets one here, because the rest of the dialog dereferences OnlyKabeldeel
// unchecked. Only the first part is edited, and the pointer refers to the working copy, so it has
// to be set again on each Setup.
void TKabelDialoog::Setup(TKabel& kabel, TTakPresentatie* presentatie, TNetwerk& netwerk, bool editable) {
  W.Setup(kabel, presentatie, netwerk, editable);
  if (W.Edit->Kabeldelen.empty()) AddCablePart(W.Edit, false);
  OnlyKabeldeel = W.Edit->Kabeldelen.front();
}

void TKabelDialoog::FormShow() {
  settingUp_ = true;
  TKabel& k = *W.Edit;
  T.ToonKoppen(k);
  T.ToonVelden(k);
  Nieuw.Aan = k.Nieuw;
  T.ToonSchakelaars(k);
  T.ToonAarding(k, false);
  T.ToonLetters(k);
  for (int32_t e = 0; e < 2; ++e) {
    const std::array<bool*, 4> h = HSchakelaars(k, e);
    for (size_t i = 0; i < 4; ++i) sH[static_cast<size_t>(e)][i].Aan = *h[i];
  }
  // Must precede the search below, which runs through the BeveiligingRijen built here.
  FillBeveiligingtypeComboBoxes();
  for (int32_t e = 0; e < 2; ++e) {
    TKeuze& b = Beveiliging[static_cast<size_t>(e)];
    const std::vector<TBeveiligingRij>& rijen = BeveiligingRijen[static_cast<size_t>(e)];
    b.Kies(0);
    // Runs upwards without stopping, so the topmost match wins: with matches on rows 7 and 3, row
    // 7 is chosen first and then replaced by 3. Row 0, the empty fuse, remains chosen when nothing
    // matches.
    for (int32_t i = static_cast<int32_t>(rijen.size()) - 1; i >= 1; --i) {
      const TBeveiligingRij& r = rijen[static_cast<size_t>(i)];
      if ((r.Zekering && EindZekering(k, e) && ZekeringGelijk(*r.Zekering, *EindZekering(k, e))) ||
          (r.Relais && EindRelais(k, e) && RelaisGelijk(*r.Relais, *EindRelais(k, e))))
        b.Kies(i);
    }
  }
  // The selections above only show what the cable holds. Clearing the marks keeps OK from writing
  // them back until BeveiligingClick reports a real choice.
  gekozenBeveiliging_ = {false, false};
  FillMogelijkeKabeltypen();
  FillKabeltypeComboBoxes("");
  // An empty cable type leaves both lists without a selection. Otherwise one index serves both,
  // since they are filled row for row alike.
  KabelType.Kies(-1);
  KabelShortType.Kies(-1);
  if (!IsCableTypeEmpty(*OnlyKabeldeel->Kabeltype))
    for (size_t i = 0; i < KabelType.Objecten.size(); ++i)
      if (KabelType.Objecten[i] && CableTypesEqual(*KabelType.Objecten[i], *OnlyKabeldeel->Kabeltype)) {
        KabelType.Kies(static_cast<int32_t>(i));
        KabelShortType.Kies(static_cast<int32_t>(i));
        break;
      }
  Lengte.Schrijf(OnlyKabeldeel->Lengte);
  // Comes after the type and protection selections, because HulpsysteemGetoond reads both.
  UpdateSchakeling();
  ToonPaginas();
  // Reliability and geography.
  Faalfrequentie.Schrijf(k.Faalfrequentie);
  const uint8_t betr = ProgramOptions ? ProgramOptions->BetrouwbaarheidInFormulieren : 2;
  BetrouwbaarheidZichtbaar = TabZichtbaar(betr, k.Faalfrequentie > 0);
  GeoPunten.Kolommen = {"X", "Y", "Serie"};
  GeoPunten.Rijen.clear();
  double totaal = 0;
  // Adds a row per point and sums the distances within one series. Summing starts at the second
  // point, so three points give two distances and the gap between two series is not counted.
  auto serie = [&](const TGeoSerie& s, int32_t nr) {
    for (size_t i = 0; i < s.size(); ++i) {
      GeoPunten.Rijen.push_back({FormatFloatAuto(s[i]->X), FormatFloatAuto(s[i]->Y), std::to_string(nr)});
      if (i > 0) totaal += GetGeoDistance(s[i - 1]->X, s[i - 1]->Y, s[i]->X, s[i]->Y, 0);
    }
  };
  for (size_t i = 0; i < k.GeoSeriesLijst.size(); ++i) serie(k.GeoSeriesLijst[i], static_cast<int32_t>(i + 1));
  // The part's own points come last under number 0; the series of the cable itself count from 1.
  serie(OnlyKabeldeel->GeoSerie, 0);
  GeografieTab = !GeoPunten.Rijen.empty() || k.Faalfrequentie > 0;
  GeoLengte.Zichtbaar = totaal > 0;
  GeoLengte.Tekst = Vertaal("Totaal") + ": " + FormatFloatDecimals(1, false, totaal) + " m";
  Knopen.Kolommen = {"Naam", "ID", "X", "Y"};
  Knopen.Rijen.clear();
  for (const TKnooppunt* knoop : {k.FirstKnoop, k.SecKnoop})
    if (knoop)
      Knopen.Rijen.push_back({knoop->Naam, knoop->ID, FormatFloatAuto(knoop->GX), FormatFloatAuto(knoop->GY)});
  const double afstand = GetNodesGeoDistance(k.FirstKnoop, k.SecKnoop);
  KnooppuntAfstand.Zichtbaar = afstand > 0;
  KnooppuntAfstand.Tekst = Vertaal("Afstand") + ": " + FormatFloatDecimals(1, false, afstand) + " m";
  T.ToonGedeeld(k, *W.This, *W.ThisNetwerk, W.ThisPresentatie != nullptr, &KabelType);
  settingUp_ = false;
}

// Collects preferred types first, then the others, keeping those whose voltage fits the first node
// or is 0. The raw pointers refer to the shared type list or to eigenType_, which is why both
// containers are cleared together.
void TKabelDialoog::FillMogelijkeKabeltypen() {
  mogelijk_.clear();
  eigenType_.clear();
  const double u = Unom1();
  for (const bool voorkeur : {true, false})
    for (TKabeltype* t : CableTypes)
      if (t && t->Voorkeur == voorkeur && (t->Unom == 0 || InVenster(t->Unom, u, 0.75, 3.5))) mogelijk_.push_back(t);
  // A type that is not among the candidates is offered as a copy. Pointing at the part's own type
  // would not do: KabelTypeComboBoxClick overwrites that object, and the original choice would be
  // lost from the list.
  const TKabeltype& eigen = *OnlyKabeldeel->Kabeltype;
  if (IsCableTypeEmpty(eigen)) return;
  for (const TKabeltype* t : mogelijk_)
    if (CableTypesEqual(*t, eigen)) return;
  // Both inserts go to the front, so the separator goes in first and the own type then lands above
  // it: own type, separator, candidates. Without candidates there is no separator.
  if (!mogelijk_.empty()) mogelijk_.insert(mogelijk_.begin(), nullptr);
  eigenType_.push_back(std::make_unique<TKabeltype>(eigen));
  mogelijk_.insert(mogelijk_.begin(), eigenType_.back().get());
}

// Fills both lists with the same rows in the same order; the click handlers rely on this when they
// copy an index from one to the other. The filter looks at the full name only, ignoring case, and
// separators stay whatever the filter is.
void TKabelDialoog::FillKabeltypeComboBoxes(const std::string& filter) {
  KabelType.Leeg();
  KabelShortType.Leeg();
  const std::string zoek = Utf8LowerCase(filter);
  for (TKabeltype* t : mogelijk_) {
    if (!t) {
      KabelType.Voeg(Scheiding, nullptr);
      KabelShortType.Voeg(Scheiding, nullptr);
    } else if (zoek.empty() || Utf8LowerCase(t->Naam).find(zoek) != std::string::npos) {
      KabelType.Voeg(t->Naam, t);
      KabelShortType.Voeg(t->ShortNaam, t);
    }
  }
}

void TKabelDialoog::KabeltypeFilterSpeedButtonClick() {
  const TKabeltype* onthouden = KabelType.Object();
  // The separator and "nothing selected" both give a null object, so the index is needed to tell
  // them apart. Cancelling the question clears the filter and shows the full list again.
  const bool scheiding = KabelType.Index >= 0 && !onthouden;
  std::string filter;
  if (!UI().InputQuery(Vertaal("Kabeltype filteren"), Vertaal("Filter"), filter)) filter.clear();
  FillKabeltypeComboBoxes(filter);
  int32_t i = onthouden ? KabelType.IndexVan(onthouden) : -1;
  if (!onthouden && scheiding) i = KabelType.IndexVan(nullptr);
  KabelType.Kies(i);
  KabelShortType.Kies(i);
}

// Copies the contents into the part's own type object, leaving the list entry itself untouched.
// The separator has no object and makes the type empty; without a selection the type stays as it
// was.
void TKabelDialoog::KabelTypeComboBoxClick() {
  KabelShortType.Kies(KabelType.Index);
  if (KabelType.Index < 0) return;
  if (const TKabeltype* t = KabelType.Object())
    *OnlyKabeldeel->Kabeltype = *t;
  else
    *OnlyKabeldeel->Kabeltype = TKabeltype{};
  UpdateSchakeling();
}

void TKabelDialoog::KabelShortTypeComboBoxClick() {
  KabelType.Kies(KabelShortType.Index);
  KabelTypeComboBoxClick();
}

// Builds one common list and then extends it per end with that end's own fuse or relay when no row
// equals it. Each row holds exactly one of the two pointers, a rule that the naming below and
// Schema depend on. Fuses must fit the voltage, relays are not tested for it, and both need Inom
// below 65: 63 is offered, 65 is not.
void TKabelDialoog::FillBeveiligingtypeComboBoxes() {
  eigenZekering_.clear();
  eigenRelais_.clear();
  const double u = Unom1();
  std::vector<TBeveiligingRij> rijen{{nulZekering_.get(), nullptr}};
  for (const bool voorkeur : {true, false}) {
    for (const TSmeltveiligheidType* z : FuseTypes)
      if (z && z->Voorkeur == voorkeur && z->Unom != 0 && InVenster(z->Unom, u, 0.75, 3.5) && z->Inom < 65)
        rijen.push_back({z, nullptr});
    for (const TStroomType* r : CurrentProtectionTypes)
      if (r && r->Voorkeur == voorkeur && r->Inom < 65) rijen.push_back({nullptr, r});
  }
  TKabel& k = *W.Edit;
  for (int32_t e = 0; e < 2; ++e) {
    std::vector<TBeveiligingRij> eind = rijen;
    if (const TSmeltveiligheidType* z = EindZekering(k, e); z && !IsFuseTypeEmpty(*z) &&
        std::none_of(eind.begin(), eind.end(), [&](const TBeveiligingRij& r) { return r.Zekering && ZekeringGelijk(*r.Zekering, *z); })) {
      // The row points to the copy inside the unique_ptr, so its address holds when the vector
      // grows for the second end.
      eigenZekering_.push_back(std::make_unique<TSmeltveiligheidType>(*z));
      eind.push_back({eigenZekering_.back().get(), nullptr});
    }
    if (const TStroomType* r = EindRelais(k, e); r && !IsCurrentProtectionTypeEmpty(*r) &&
        std::none_of(eind.begin(), eind.end(), [&](const TBeveiligingRij& x) { return x.Relais && RelaisGelijk(*x.Relais, *r); })) {
      eigenRelais_.push_back(std::make_unique<TStroomType>(*r));
      eind.push_back({nullptr, eigenRelais_.back().get()});
    }
    TKeuze& b = Beveiliging[static_cast<size_t>(e)];
    b.Leeg();
    for (const TBeveiligingRij& r : eind) b.Voeg(r.Zekering ? r.Zekering->Naam : r.Relais->Naam);
    BeveiligingRijen[static_cast<size_t>(e)] = std::move(eind);
  }
}

void TKabelDialoog::BeveiligingClick(int32_t eind) {
  gekozenBeveiliging_[static_cast<size_t>(eind)] = true;
  UpdateSchakeling();
}

// Setting 2, also used when there are no program options, shows the auxiliary system, and 1 shows
// it only when it is in use; other values hide it. In use means that the cable type has auxiliary
// impedance, an end has a protection other than row 0, or one of the first three conductors is
// mapped to a code from 6 to 9.
bool TKabelDialoog::HulpsysteemGetoond() const {
  const uint8_t optie = ProgramOptions ? ProgramOptions->HulpsysteemInFormulieren : 2;
  if (optie == 2) return true;
  if (optie != 1) return false;
  const TKabeltype& t = *OnlyKabeldeel->Kabeltype;
  if (t.r_h != 0 || t.x_h != 0 || Beveiliging[0].Index >= 1 || Beveiliging[1].Index >= 1) return true;
  for (int32_t i = 1; i <= 3; ++i)
    if ((W.Edit->First_k[i] >= 6 && W.Edit->First_k[i] <= 9) || (W.Edit->Sec_k[i] >= 6 && W.Edit->Sec_k[i] <= 9))
      return true;
  return false;
}

// Call this after each change of type, protection or conductor map, as visibility depends on all
// three. Texts are also written for hidden labels.
void TKabelDialoog::UpdateSchakeling() {
  const TKabeltype& t = *OnlyKabeldeel->Kabeltype;
  const bool hulp = HulpsysteemGetoond();
  const bool leeg = IsCableTypeEmpty(t);
  const double g = ProgramOptions ? ProgramOptions->Calc.Wexa_WarmteWeerstand : 1.0;
  const double inom = leeg ? 0.0 : GetCableTypeInomAtG(t, g);
  const bool fase = !leeg && (t.r_g != 0 || t.x_g != 0);
  // Each rating names its conductor: the phases' and the neutral's often read the same.
  const auto rating = [](const char* geleider, const std::string& waarde) {
    return Vertaal("Inom") + " " + geleider + ": " + waarde + " A";
  };
  Inom.Zichtbaar = fase;
  Inom.Tekst = rating("L", FormatFloatDecimals(0, false, inom));
  Inom_n.Zichtbaar = fase && t.Nul != 0;
  // Nul is a factor on the phase rating: 200 A with Nul 0.5 gives 100 A.
  Inom_n.Tekst = rating("N", FormatFloatDecimals(0, false, inom * t.Nul));
  Inom_a.Zichtbaar = !leeg && (t.r_a != 0 || t.x_a != 0);
  Inom_a.Tekst = rating("PE", FormatFloatAuto(t.Inom_a));
  // Depends on the type's own impedance as well as the setting, unlike the switches below. With
  // setting 2 and a type without auxiliary conductors, the switches show but this rating does not.
  Inom_h.Zichtbaar = !leeg && (t.r_h != 0 || t.x_h != 0) &&
                     (ProgramOptions ? ProgramOptions->HulpsysteemInFormulieren : 2) != 0;
  Inom_h.Tekst = rating("h", FormatFloatAuto(t.Inom_h));
  for (auto& eind : sH)
    for (TVinkje& v : eind) v.Zichtbaar = hulp;
  for (TKeuze& b : Beveiliging) b.Zichtbaar = hulp;
}

// Takes letters, earthing and open-switch images from the controls, so the drawing follows edits
// that are not yet stored. An empty cable type is drawn dotted with the first five rows shown, and
// the h rows only if the auxiliary system is.
TSchemaInhoud TKabelDialoog::Schema() const {
  const TKabeltype& t = *OnlyKabeldeel->Kabeltype;
  const bool hulp = HulpsysteemGetoond();
  const bool leeg = IsCableTypeEmpty(t);
  TSchemaInhoud s = [this] {
    TSchemaInhoud r;
    for (int32_t i = 0; i < 9; ++i) {
      TSchemaRij& rij = r.Rijen[static_cast<size_t>(i)];
      rij.Kleur = GeleiderKleur(i);
      if (i < 5) rij.Letter = T.Letters[static_cast<size_t>(i)].Tekst;
      else rij.Letter = "h" + std::to_string(i - 4);
    }
    r.Aarding = T.Aarding;
    for (size_t e = 0; e < 2; ++e) {
      r.Open[e] = T.Einden[e].OpenBeeld.Zichtbaar;
      r.HalfOpen[e] = T.Einden[e].HalfOpenBeeld.Zichtbaar;
    }
    return r;
  }();
  const bool fase = leeg || t.r_g != 0 || t.x_g != 0;
  const bool nul = leeg || ((t.r_g != 0 || t.x_g != 0) && t.Nul != 0);
  const bool pe = leeg || t.r_a != 0 || t.x_a != 0;
  const bool h = leeg ? hulp
                      : (t.r_h != 0 || t.x_h != 0) && (ProgramOptions ? ProgramOptions->HulpsysteemInFormulieren : 2) != 0;
  const bool zicht[9] = {fase, fase, fase, nul, pe, h, h, h, h};
  for (int32_t i = 0; i < 9; ++i) {
    TSchemaRij& rij = s.Rijen[static_cast<size_t>(i)];
    rij.Zichtbaar = zicht[i];
    rij.Gestippeld = leeg;
    rij.Stubs = i < 5 || hulp;
  }
  s.Verbindingen = true;
  for (int32_t i = 1; i <= 9; ++i) {
    // The cable's maps count from 1 and the drawing's from 0, so First_k[1] lands in K[0][0].
    s.K[0][static_cast<size_t>(i - 1)] = W.Edit->First_k[i];
    s.K[1][static_cast<size_t>(i - 1)] = W.Edit->Sec_k[i];
  }
  for (size_t e = 0; e < 2; ++e) {
    const int32_t i = Beveiliging[e].Index;
    if (!hulp || i < 0 || i >= static_cast<int32_t>(BeveiligingRijen[e].size())) continue;
    const TBeveiligingRij& r = BeveiligingRijen[e][static_cast<size_t>(i)];
    // Codes are 3 for a relay, 2 for a fuse and 1 for the empty fuse. Testing the relay first
    // keeps the fuse pointer from being dereferenced when it is null.
    s.HBeveiliging[e] = r.Relais ? 3 : (IsFuseTypeEmpty(*r.Zekering) ? 1 : 2);
  }
  return s;
}

// Ticks the menu item whose position equals the mapped code, so slot 0 stays unticked. Rows 3 and
// 4 have no such menu, and neither does the starting state {-1, -1}.
std::array<bool, 10> TKabelDialoog::PopupMenu1Popup() const {
  std::array<bool, 10> vink{};
  const auto [e, r] = geklikt_;
  if (e < 0 || !((r >= 0 && r <= 2) || (r >= 5 && r <= 8))) return vink;
  const int8_t code = e == 0 ? W.Edit->First_k[r + 1] : W.Edit->Sec_k[r + 1];
  if (code >= 1 && code <= 9) vink[static_cast<size_t>(code)] = true;
  return vink;
}

// Accepts the same rows as PopupMenu1Popup. For example, code 7 on row 0 of the first end sets
// First_k[1] to 7, which under setting 1 brings up the auxiliary system, hence the refresh.
void TKabelDialoog::PMClick(int32_t code) {
  const auto [e, r] = geklikt_;
  if (e >= 0 && ((r >= 0 && r <= 2) || (r >= 5 && r <= 8)) && code >= 1 && code <= 9)
    (e == 0 ? W.Edit->First_k : W.Edit->Sec_k)[r + 1] = static_cast<int8_t>(code);
  UpdateSchakeling();
}

void TKabelDialoog::AllesVerwisselenSpeedButtonClick() {
  TKabel& k = *W.Edit;
  std::swap(k.FirstKnoop, k.SecKnoop);
  for (int32_t i = 1; i <= 9; ++i) std::swap(k.First_k[i], k.Sec_k[i]);
  T.ToonKoppen(k);
  // The bays belong to their node: they change ends with it.
  std::swap(T.Veld1, T.Veld2);
  // Symmetry is off while the boxes are swapped one by one. It is set again only if the three
  // phase boxes agree at both ends.
  T.Symmetrisch.Aan = false;
  T.SymmetrischClick();
  for (size_t g = 0; g < 5; ++g) std::swap(T.Einden[0].Vak[g].Aan, T.Einden[1].Vak[g].Aan);
  for (size_t g = 0; g < 4; ++g) std::swap(sH[0][g].Aan, sH[1][g].Aan);
  const bool s0 = AreThreeFlagsEqual(T.Einden[0].Vak[0].Aan, T.Einden[0].Vak[1].Aan, T.Einden[0].Vak[2].Aan);
  const bool s1 = AreThreeFlagsEqual(T.Einden[1].Vak[0].Aan, T.Einden[1].Vak[1].Aan, T.Einden[1].Vak[2].Aan);
  T.Symmetrisch.Aan = s0 && s1;
  T.SymmetrischClick();
  // The protections change ends with the entries they were chosen from.
  std::swap(EindZekering(k, 0), EindZekering(k, 1));
  std::swap(EindRelais(k, 0), EindRelais(k, 1));
  // An index has meaning only within its own rows, so list and rows move together. The chosen mark
  // moves too, so a choice still waiting for OK is written to the end where it now stands.
  std::swap(Beveiliging[0], Beveiliging[1]);
  std::swap(BeveiligingRijen[0], BeveiligingRijen[1]);
  std::swap(gekozenBeveiliging_[0], gekozenBeveiliging_[1]);
  T.ToonAarding(k, false);
  // Every item along the cable is now measured from the other end.
  auto keer = [](auto& lijst) {
    // Distances are percentages of the length: 30 becomes 70, 50 stays, and a second exchange
    // restores the old value.
    for (auto* i : lijst) i->Afstand = static_cast<int16_t>(100 - i->Afstand);
  };
  keer(k.Belastingen);
  keer(k.SAs);
  keer(k.OVs);
  keer(k.PVs);
  keer(k.Warmtepompen);
  keer(k.Laadpunten);
  keer(k.Kokens);
  ToonPaginas(true);
  UpdateSchakeling();
}

// Frees the points of the cable as well as those of the part, both in the working copy, and leaves
// one blank row in the table.
void TKabelDialoog::GeoVerwijderenButtonClick() {
  FreeGeoSeriesList(W.Edit->GeoSeriesLijst);
  FreeGeoPointList(OnlyKabeldeel->GeoSerie);
  GeoPunten.Rijen = {{"", "", ""}};
  GeoLengte.Zichtbaar = false;
}

// Empties only the displayed rows; the items stay in the cable.
void TKabelDialoog::FormHide() {
  for (TRijenLijst* l : {&Belastingen, &SA.Lijst, &OV.Lijst, &PV.Lijst, &Warmtepomp.Lijst, &Laadpunt.Lijst, &Koken.Lijst}) {
    l->Rijen.clear();
    l->Geselecteerd = -1;
  }
}

// Stores and checks in one pass without returning early, so later fields are handled even after a
// fault. W.RondAf comes last, when the working copy holds all values, and receives the collected
// result in ok.
void TKabelDialoog::OkButtonClick(TOkGang& ok) {
  TKabel& k = *W.Edit;
  T.LeesGedeeld(k, W.ThisPresentatie ? W.EditPresentatie : nullptr);
  k.Nieuw = Nieuw.Aan;
  T.LeesSchakelaars(k);
  for (int32_t e = 0; e < 2; ++e) {
    const std::array<bool*, 4> h = HSchakelaars(k, e);
    for (size_t i = 0; i < 4; ++i) *h[i] = sH[static_cast<size_t>(e)][i].Aan;
  }
  // A protection goes in only when chosen: an untouched end keeps what it holds.
  for (int32_t e = 0; e < 2; ++e) {
    const int32_t i = Beveiliging[static_cast<size_t>(e)].Index;
    const auto& rijen = BeveiligingRijen[static_cast<size_t>(e)];
    if (!gekozenBeveiliging_[static_cast<size_t>(e)] || i < 0 || i >= static_cast<int32_t>(rijen.size())) continue;
    // A row fills one kind and empties the other, so choosing a relay clears the fuse at that end,
    // and row 0 clears both.
    const TBeveiligingRij& r = rijen[static_cast<size_t>(i)];
    *EindZekering(k, e) = r.Zekering ? *r.Zekering : TSmeltveiligheidType{};
    *EindRelais(k, e) = r.Relais ? *r.Relais : TStroomType{};
  }
  const double lengte = Lengte.Lees(ok);
  // Only a changed field is stored, but the minimum is tested on the stored length, so an
  // untouched length that is too short is reported as well.
  if (Lengte.Gewijzigd) OnlyKabeldeel->Lengte = lengte;
  if (OnlyKabeldeel->Lengte < KabelLengteMinimum) ok.Fout(Vertaal("De lengte moet minimaal 1 meter zijn."), &Lengte);
  const std::string naam = TakeLeftChars(KabelType.Gekozen(), 45);
  if (KabelType.Index >= 0) {
    OnlyKabeldeel->Kabeltype->Naam = naam;
    OnlyKabeldeel->Kabeltype->ShortNaam = TakeLeftChars(KabelShortType.Gekozen(), 20);
  }
  if (naam.empty() || naam == Scheiding) ok.Fout(Vertaal("Kabeltype niet ingevuld."), &KabelType);
  k.WoningAarding = WoningAarding.Aan;
  const double ra = WoningRa.Lees(ok);
  if (WoningRa.Gewijzigd) k.WoningRa = ra;
  const double schaling = PVSchaling.Lees(ok);
  if (PVSchaling.Gewijzigd) k.PVSchaling = schaling;
  if (PVPatroon.Object()) k.PVPatroon = PVPatroon.Object();
  // The pointer is lent for this one call and cleared straight after, because ok belongs to the
  // caller and may be gone later.
  okGang_ = &ok;
  BelastingListViewChanging();
  okGang_ = nullptr;
  for (size_t i = 0; i < k.SAs.size(); ++i)
    if (!k.SAs[i]->Belastingtype || k.SAs[i]->Belastingtype->Naam.empty() || k.SAs[i]->Fasen < 0 || k.SAs[i]->Fasen > 4)
      ok.Fout(Vertaal("Type en/of fasen(n) van Zeduvu-Zedezuzu-belasting") + " " + std::to_string(i + 1) + " " +
              Vertaal("niet ingevuld."));
  for (size_t i = 0; i < k.OVs.size(); ++i)
    if (!k.OVs[i]->OVType || k.OVs[i]->OVType->Naam.empty() || k.OVs[i]->Fasen < 0 || k.OVs[i]->Fasen > 7)
      ok.Fout(Vertaal("Type en/of fase(n) van OV") + " " + std::to_string(i + 1) + " " + Vertaal("niet ingevuld."));
  // This is a warning, not a fault: Fasen 4 to 7 need extra conductor data on the cable. Once
  // Waarschuw returns false, the remaining items are not asked about.
  for (size_t i = 0; i < k.OVs.size(); ++i)
    if (k.OVs[i]->Fasen >= 4 && k.OVs[i]->Fasen <= 7 && !HasBranchExtraConductorData(k) &&
        !ok.Waarschuw(Vertaal("OV") + " " + std::to_string(i + 1) + " " + Vertaal("is aangesloten op ontbrekende hulpgeleiders.")))
      break;
  const double ff = Faalfrequentie.Lees(ok);
  if (Faalfrequentie.Gewijzigd) k.Faalfrequentie = ff;
  W.RondAf(ok, T.Tabs);
}

}  // namespace wexa
