#include "core/windows/main/optiescatalogus.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

#include "core/model/numericedit.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/model/typelists.h"
#include "core/typelib/meldingen.h"
#include "core/windows/main/gevarencurves.h"
#include "core/windows/main/optiesbestand.h"
#include "platform/cp1252.h"
#include "platform/datetime.h"
#include "platform/envfile.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

using O = TOptions;
using W = TOptieWaarde;
using S = TOptieSoort;

#define V(expr) [](O & o) -> auto& { return o.expr; }

TOptieControle Basis(std::string naam, std::string pad, std::string groep, std::string caption, S soort) {
  TOptieControle c;
  c.Naam = std::move(naam);
  c.Pagina = std::move(pad);
  c.Groep = std::move(groep);
  c.Caption = std::move(caption);
  c.Soort = soort;
  return c;
}

template <class F>
void Velden(TOptieControle& c, F f) {
  c.Velden = [f](O& o) { return std::vector<const void*>{&f(o)}; };
}

template <class F>
TOptieControle Vk(std::string n, std::string p, std::string g, std::string cap, F f) {
  TOptieControle c = Basis(std::move(n), std::move(p), std::move(g), std::move(cap), S::Vink);
  c.Toon = [f](const O& o, W& w) { w.B = f(const_cast<O&>(o)); };
  c.Bewaar = [f](const W& w, O& o) { f(o) = w.B; };
  Velden(c, f);
  return c;
}

template <class F>
TOptieControle Tk(std::string n, std::string p, std::string g, std::string cap, F f, S soort = S::Tekst) {
  TOptieControle c = Basis(std::move(n), std::move(p), std::move(g), std::move(cap), soort);
  c.Toon = [f](const O& o, W& w) { w.S = f(const_cast<O&>(o)); };
  c.Bewaar = [f](const W& w, O& o) { f(o) = w.S; };
  Velden(c, f);
  return c;
}

template <class F>
TOptieControle Re(std::string n, std::string p, std::string g, std::string cap, F f, double mn, double mx,
                  std::string eenheid, std::string leesbaar) {
  TOptieControle c = Basis(std::move(n), std::move(p), std::move(g), std::move(cap), S::Reeel);
  c.Min = mn;
  c.Max = mx;
  c.Eenheid = std::move(eenheid);
  c.LeesbareNaam = std::move(leesbaar);
  c.Toon = [f](const O& o, W& w) { w.D = static_cast<double>(f(const_cast<O&>(o))); };
  c.Bewaar = [f](const W& w, O& o) { f(o) = static_cast<std::remove_reference_t<decltype(f(o))>>(w.D); };
  Velden(c, f);
  return c;
}

template <class F>
TOptieControle Ge(std::string n, std::string p, std::string g, std::string cap, F f, double mn, double mx,
                  std::string eenheid, std::string leesbaar, S soort = S::Geheel) {
  TOptieControle c = Basis(std::move(n), std::move(p), std::move(g), std::move(cap), soort);
  c.Min = mn;
  c.Max = mx;
  c.Eenheid = std::move(eenheid);
  c.LeesbareNaam = std::move(leesbaar);
  c.Toon = [f](const O& o, W& w) { w.I = static_cast<int32_t>(f(const_cast<O&>(o))); };
  c.Bewaar = [f](const W& w, O& o) { f(o) = static_cast<std::remove_reference_t<decltype(f(o))>>(w.I); };
  Velden(c, f);
  return c;
}

template <class F>
TOptieControle Sp(std::string n, std::string p, std::string g, std::string cap, F f, double mn, double mx,
                  std::string eenheid = {}) {
  return Ge(std::move(n), std::move(p), std::move(g), std::move(cap), f, mn, mx, std::move(eenheid), {}, S::Spin);
}

// A list or radio group that stores its item index.
template <class F>
TOptieControle Ls(std::string n, std::string p, std::string g, std::string cap, F f, std::vector<std::string> items,
                  S soort = S::Lijst) {
  TOptieControle c = Basis(std::move(n), std::move(p), std::move(g), std::move(cap), soort);
  c.Items = std::move(items);
  const auto aantal = static_cast<int32_t>(c.Items.size());
  c.Toon = [f, aantal](const O& o, W& w) {
    const auto v = static_cast<int32_t>(f(const_cast<O&>(o)));
    w.I = v >= 0 && v < aantal ? v : -1;
  };
  c.Bewaar = [f](const W& w, O& o) {
    if (w.I >= 0) f(o) = static_cast<std::remove_reference_t<decltype(f(o))>>(w.I);
  };
  Velden(c, f);
  return c;
}

template <class F>
TOptieControle Rd(std::string n, std::string p, std::string g, std::string cap, F f, std::vector<std::string> items) {
  return Ls(std::move(n), std::move(p), std::move(g), std::move(cap), f, std::move(items), S::Radio);
}

template <class F>
TOptieControle Kl(std::string n, std::string p, std::string g, std::string cap, F f) {
  TOptieControle c = Basis(std::move(n), std::move(p), std::move(g), std::move(cap), S::Kleur);
  c.Toon = [f](const O& o, W& w) { w.K = f(const_cast<O&>(o)); };
  c.Bewaar = [f](const W& w, O& o) { f(o) = w.K; };
  Velden(c, f);
  return c;
}

TOptieControle Verberg(TOptieControle c) {
  c.Verborgen = true;
  return c;
}
TOptieControle MetHint(TOptieControle c, std::string hint) {
  c.Hint = [hint] { return Vertaal(hint); };
  return c;
}
// A folder edit's browser title and its button ("" none).
TOptieControle Blader(TOptieControle c, std::string titel, std::string knop = "Wijzigen...") {
  c.BladerCaption = std::move(titel);
  c.Knop = std::move(knop);
  return c;
}
TOptieControle ZonderKnop(TOptieControle c) {
  c.Knop.clear();
  return c;
}
// A cell of a group laid out as a table: the row's caption and the column's.
TOptieControle Cel(TOptieControle c, std::string rij, std::string kolom) {
  c.Caption = std::move(rij);
  c.Kolom = std::move(kolom);
  return c;
}
TOptieControle InGroep(TOptieControle c, std::string groep, std::string subGroep) {
  c.Groep = std::move(groep);
  c.SubGroep = std::move(subGroep);
  return c;
}
// In the row of the control before it, with its own caption (or none) before it.
TOptieControle Naast(TOptieControle c, std::string caption = {}) {
  c.NaastVorige = true;
  c.Caption = std::move(caption);
  return c;
}
TOptieControle Valuta(TOptieControle c, std::string perEenheid) {
  c.Eenheid = std::move(perEenheid);
  c.ValutaEenheid = true;
  return c;
}
// A line of text of the page itself.
TOptieControle Opschrift(std::string naam, std::string pad, std::string groep, std::string tekst) {
  TOptieControle c;
  c.Naam = std::move(naam);
  c.Pagina = std::move(pad);
  c.Groep = std::move(groep);
  c.Caption = std::move(tekst);
  c.Soort = TOptieSoort::Opschrift;
  c.Toon = [](const TOptions&, TOptieWaarde&) {};
  c.Velden = [](TOptions&) { return std::vector<const void*>{}; };
  return c;
}
TOptieControle Ongemarkeerd(TOptieControle c) {
  c.NietMarkeren = true;
  return c;
}

const std::vector<std::string> kLijnStijlen = {"ononderbroken", "streep", "punt", "streep-punt", "streep-punt-punt"};
const std::vector<std::string> kFormulierItems = {"nooit", "als toegepast", "altijd"};

// The node shapes of the presentation defaults and their file codes.
constexpr int32_t kKnoopCodes[] = {1, 2, 11, 12, 13, 21, 22, 23, 31, 32, 41, 42, 51, 52, 53};

std::vector<std::string> TypeNamen(const auto& lijst, auto filter) {
  std::vector<std::string> v;
  for (const auto* t : lijst)
    if (t && filter(*t)) v.push_back(t->Naam);
  return v;
}

void VoegToeAlsOntbreekt(std::vector<std::string>& items, const std::string& naam) {
  if (!IsBlankText(naam) && std::find(items.begin(), items.end(), naam) == items.end()) items.push_back(naam);
}

// A type list: items from the library with a first empty item where asked, and the stored
// name appended when the library lacks it; the value is the text.
template <class F>
TOptieControle TypeLijst(std::string n, std::string p, std::string g, std::string cap, F f,
                         std::function<std::vector<std::string>()> bron, bool leegEerst) {
  TOptieControle c = Basis(std::move(n), std::move(p), std::move(g), std::move(cap), S::Lijst);
  c.Vuller = [f, bron, leegEerst](const O& o) {
    std::vector<std::string> items;
    if (leegEerst) items.push_back("");
    for (std::string& s : bron()) items.push_back(std::move(s));
    VoegToeAlsOntbreekt(items, f(const_cast<O&>(o)));
    return items;
  };
  c.Toon = [f](const O& o, W& w) { w.S = f(const_cast<O&>(o)); };
  c.Bewaar = [f](const W& w, O& o) { f(o) = w.S; };
  Velden(c, f);
  return c;
}

std::vector<std::string> LsKabels() {
  return TypeNamen(CableTypes, [](const TKabeltype& t) { return t.Unom <= 1; });
}
std::vector<std::string> LsBeveiligingen() {
  std::vector<std::string> v = TypeNamen(FuseTypes, [](const TSmeltveiligheidType& t) { return t.Unom <= 1; });
  for (std::string& s : TypeNamen(CurrentProtectionTypes, [](const auto&) { return true; })) v.push_back(std::move(s));
  return v;
}

// A grid of parallel option lists, with one empty row at the end when shown; the first cell
// has "=" replaced by a blank and is trimmed (OK refuses an "=" there before); a row with any
// cell is stored (OK refuses one without a name, which the file could not keep).
TOptieControle LijstRaster(std::string n, std::string p, std::vector<std::string> kolommen,
                           std::vector<TStringList O::*> lijsten) {
  TOptieControle c = Basis(std::move(n), std::move(p), "", "", S::Raster);
  c.Items = std::move(kolommen);
  c.Toon = [lijsten](const O& o, W& w) {
    w.Rijen.clear();
    int rijen = 0;
    for (auto l : lijsten) rijen = std::max(rijen, (o.*l).Count());
    for (int r = 0; r < rijen; ++r) {
      std::vector<std::string> rij;
      for (auto l : lijsten) rij.push_back(r < (o.*l).Count() ? (o.*l)[r] : std::string());
      w.Rijen.push_back(std::move(rij));
    }
    w.Rijen.emplace_back(lijsten.size());
  };
  c.Bewaar = [lijsten](const W& w, O& o) {
    for (auto l : lijsten) (o.*l).Clear();
    for (const auto& rij : w.Rijen) {
      std::vector<std::string> cellen(lijsten.size());
      for (size_t k = 0; k < cellen.size() && k < rij.size(); ++k) cellen[k] = rij[k];
      if (!cellen.empty()) cellen[0] = Trim(ReplaceCharacter(cellen[0], U'=', U' '));
      if (std::all_of(cellen.begin(), cellen.end(), [](const std::string& s) { return s.empty(); })) continue;
      for (size_t k = 0; k < lijsten.size(); ++k) (o.*lijsten[k]).Add(cellen[k]);
    }
  };
  c.Velden = [](O&) { return std::vector<const void*>{}; };
  c.NaamNodig = true;
  return c;
}

std::string Nr(int i) { return std::to_string(i); }

std::vector<TOptieControle> Maak() {
  std::vector<TOptieControle> v;
  auto add = [&v](TOptieControle c) { v.push_back(std::move(c)); };

  // ---- Editor / Algemeen ----
  const std::string alg = "Editor/Algemeen";
  {
    TOptieControle c = Basis("EenhedenRadioGroup", alg, "", "Eenheden vermogen", S::Radio);
    c.Items = {"MVA, MW en Mvar", "kVA, kW en kvar"};
    c.Toon = [](const O& o, W& w) { w.I = (o.Eenheden == 'K' || o.Eenheden == 'k') ? 1 : 0; };
    c.Bewaar = [](const W& w, O& o) {
      if (w.I == 0) o.Eenheden = 'M';
      else if (w.I == 1) o.Eenheden = 'k';
    };
    Velden(c, V(Eenheden));
    add(Verberg(c));
  }
  {
    TOptieControle c = Basis("TaalRadioGroup", alg, "", "Taal", S::Radio);
    c.Items = {"Nationaal", "Nederlands", "English"};
    c.Toon = [](const O& o, W& w) { w.I = (o.Taal == 0 || o.Taal == 3) ? 1 : o.Taal == 1 ? 2 : 0; };
    c.Bewaar = [](const W& w, O& o) { o.Taal = w.I == 1 ? 0 : w.I == 2 ? 1 : -1; };
    Velden(c, V(Taal));
    add(c);
  }
  add(Sp("BackupIntervalSpinEdit", alg, "", "Backup-interval", V(BackupInterval), 0, 60, "minuten"));
  add(Vk("NFProtectionCheckBox", alg, "", "Vergrendeling", V(NFProtection)));
  add(Vk("TonenCommentaarCheckBox", alg, "", "Commentaar tonen na openen", V(ToonCommentaar)));
  add(Vk("VerifieerOpslaanCheckBox", alg, "", "Verifiëren na opslaan", V(VerifieerOpslaan)));
  add(Vk("FtpOnversleuteldCheckBox", alg, "", "FTP zonder versleuteling toestaan (het wachtwoord gaat dan onversleuteld over het net)",
         V(FtpOnversleuteld)));
  add(Rd("SelecteerModeRadioGroup", alg, "", "Selecteermode", V(SelecteerMode), {"Actieve blad", "Alle bladen"}));
  add(Ongemarkeerd(Rd("MuisModeRadioGroup", alg, "", "Muismode", V(MuisMode), {"Selecteren", "Scrollen"})));
  add(Vk("DefaultPositiesCheckBox", alg, "Bewerken", "Objectteksten herplaatsen bij verplaatsen", V(DefaultPosities)));
  add(Vk("EditVerhinderingCheckBox", alg, "Bewerken", "Niet bewerken in Result mode", V(EditVerhindering)));
  add(Vk("SleepVerhinderingCheckBox", alg, "Bewerken", "Niet verplaatsen", V(SleepVerhindering)));
  const std::string items = "Items in invoerformulieren";
  add(Ongemarkeerd(Ls("ProfielComboBox", alg, items, "Profiel", V(ProfielenInFormulieren), kFormulierItems)));
  add(Ongemarkeerd(Ls("HulpsysteemComboBox", alg, items, "Hulpsysteem", V(HulpsysteemInFormulieren), kFormulierItems)));
  add(Ongemarkeerd(
      Ls("BijzonderhedenComboBox", alg, items, "Bijzonderheden", V(BijzonderhedenInFormulieren), kFormulierItems)));
  add(Ongemarkeerd(Ls("NotitieComboBox", alg, items, "Notitie", V(NotitieInFormulieren), kFormulierItems)));
  add(Ongemarkeerd(Ls("SelectieComboBox", alg, items, "Selectie", V(SelectieInFormulieren), kFormulierItems)));
  add(Ongemarkeerd(
      Ls("BetrouwbaarheidComboBox", alg, items, "Betrouwbaarheid", V(BetrouwbaarheidInFormulieren), kFormulierItems)));
  add(Verberg(Ongemarkeerd(
      Ls("VariatiesComboBox", alg, items, "Variaties", V(VariatiesInFormulieren), kFormulierItems))));
  add(Verberg(Vk("ParameterBerekeningCheckBox", alg, "", "Parameter-berekening-indicatie",
                 V(ParameterBerekeningIndicatie))));
  add(Ongemarkeerd(Vk("MenuBewerkingenCheckBox", alg, "Menu", "Bewerkingen", V(ApplicationModes[1]))));
  add(Ongemarkeerd(Vk("MenuBerekeningenCheckBox", alg, "Menu", "Berekeningen", V(ApplicationModes[2]))));
  add(Ongemarkeerd(Vk("MenuExtraCheckBox", alg, "Menu", "Extra", V(ApplicationModes[3]))));

  // ---- Editor / Tekenen ----
  const std::string tek = "Editor/Tekenen";
  add(Kl("GeselecteerdKleurPanel", tek, "Kleuren", "Geselecteerd", V(GeselecteerdKleur)));
  add(Kl("GridKleurPanel", tek, "Kleuren", "Raster", V(GridKleur)));
  add(Kl("EilandKleurPanel", tek, "Kleuren", "Eiland", V(EilandKleur)));
  add(Vk("KruisdradenCheckBox", tek, "Tekenen", "Kruisdraden bij knooppunt slepen", V(Kruisdraden)));
  add(Vk("FijnRasterCheckBox", tek, "Tekenen", "Fijn raster", V(FijnRaster)));
  add(Vk("DikkerHoudenCheckBox", tek, "Tekenen", "Objecten dikker houden bij uitzoomen", V(DikkerHouden)));
  add(Vk("VerticaleTekstenCheckBox", tek, "Tekenen", "Verticale teksten", V(VerticaleTeksten)));
  add(Vk("KaartBladRasterCheckBox", tek, "Tekenen", "Kaartbladraster", V(KaartBladRaster)));
  add(Vk("GrofRasterCheckBox", tek, "Tekenen", "Grof raster", V(GrofRaster)));
  add(Kl("LKleurPanel", tek, "Kleuren in formulier", "L", V(LKleur)));
  add(Kl("NKleurPanel", tek, "Kleuren in formulier", "N", V(NKleur)));
  add(Kl("PEKleurPanel", tek, "Kleuren in formulier", "PE", V(PEKleur)));
  add(Kl("HKleurPanel", tek, "Kleuren in formulier", "h", V(HKleur)));
  for (int k = 1; k <= 16; ++k) {
    TOptieControle c = Basis("AutoKleurPanel" + Nr(k), tek, "Automatische kleuren", "", S::Kleur);
    c.Toon = [k](const O& o, W& w) { w.K = o.AutoKleuren[k]; };
    c.Bewaar = [k](const W& w, O& o) { o.AutoKleuren[k] = w.K; };
    c.Velden = [](O&) { return std::vector<const void*>{}; };
    add(Ongemarkeerd(c));
  }
  {
    TOptieControle c = Basis("OpenSchakelaarSymboolRadioGroup", tek, "", "Open-schakelaarsymbool", S::Radio);
    c.Items = {"vierkant", "driehoekvlag", "rechthoekvlag", "schuine streep"};
    c.Toon = [](const O& o, W& w) {
      const int32_t s = o.OpenSchakelaarSymbool / 10;
      w.I = s >= 0 && s <= 3 ? s : -1;
    };
    c.Bewaar = [](const W& w, O& o) {
      if (w.I >= 0) o.OpenSchakelaarSymbool = w.I * 10 + o.OpenSchakelaarSymbool % 10;
    };
    Velden(c, V(OpenSchakelaarSymbool));
    add(c);
    TOptieControle g = Basis("OpenSchakelaarGrootteSpinEdit", tek, "", "Grootte", S::Spin);
    g.Min = 1;
    g.Max = 9;
    g.Toon = [](const O& o, W& w) { w.I = o.OpenSchakelaarSymbool % 10 + 1; };
    g.Bewaar = [](const W& w, O& o) { o.OpenSchakelaarSymbool = (o.OpenSchakelaarSymbool / 10) * 10 + w.I - 1; };
    Velden(g, V(OpenSchakelaarSymbool));
    add(g);
  }
  add(Verberg(Vk("KlassiekeOpenSchakelaarAanRailsysteemCheckBox", tek, "", "Ook bij railsysteem",
                 V(KlassiekeSchakelaarRailsysteem))));
  add(Verberg(Rd("VermogenSchakelaarSymboolRadioGroup", tek, "", "Vermogenschakelaarsymbool",
                 V(VermogenSchakelaarSymbool), {"kruis", "twee punten"})));
  add(Verberg(Vk("VermogenschakelaarBeveiligingsIndicatorCheckBox", tek, "", "Beveiligingsindicator",
                 V(BeveiligingsIndicator))));
  add(Verberg(Vk("NetdeelgrensSymboolCheckBox", tek, "Netdeelgrens", "Attentiedriehoek", V(NetdeelgrensSymbool))));
  add(Verberg(Vk("TrafoBelLiteCheckBox", tek, "Trafobelastingsymbool", "Zonder transformator", V(TrafoBelLiteSymbool))));

  // ---- Editor / Presentatiedefaults ----
  const std::string pres = "Editor/Presentatiedefaults";
  add(Sp("DefaultTekstGrootteSpinEdit", pres, "Tekst", "Grootte", V(DefaultTekstGrootte), 1, 99));
  add(Kl("DefaultTekstKleurPanel", pres, "Tekst", "Kleur", V(DefaultTekstKleur)));
  add(Kl("DefaultKnoopKleurPanel", pres, "Knooppunt", "Kleur", V(DefaultKnoopKleur)));
  add(Sp("DefaultKnoopGrootteSpinEdit", pres, "Knooppunt", "Grootte", V(DefaultKnoopGrootte), 1, 9));
  add(Sp("DefaultKnoopDikteSpinEdit", pres, "Knooppunt", "Dikte", V(DefaultKnoopDikte), 1, 9));
  add(Ls("DefaultKnoopStijlComboBox", pres, "Knooppunt", "Stijl", V(DefaultKnoopStijl), kLijnStijlen));
  {
    TOptieControle c = Basis("DefaultKnoopSymboolComboBox", pres, "Knooppunt", "Vorm", S::Lijst);
    c.Items = {"verticale lijn", "horizontale lijn", "dichte cirkel", "open cirkel", "half open cirkel",
               "dicht vierkant", "open vierkant", "half open vierkant", "dichte driehoek", "open driehoek",
               "dichte ruit", "open ruit", "dichte rechthoek", "open rechthoek", "half open rechthoek"};
    c.Toon = [](const O& o, W& w) {
      w.I = -1;
      for (int i = 0; i < 15; ++i)
        if (kKnoopCodes[i] == o.DefaultKnoopSymbool) w.I = i;
    };
    c.Bewaar = [](const W& w, O& o) {
      if (w.I >= 0 && w.I < 15) o.DefaultKnoopSymbool = kKnoopCodes[w.I];
    };
    Velden(c, V(DefaultKnoopSymbool));
    add(c);
  }
  add(Sp("DefaultKnoopTekstGrootteSpinEdit", pres, "Knooppunt", "Tekst", V(DefaultKnoopTekstGrootte), 1, 99));
  add(Kl("DefaultTakKleurPanel", pres, "Tak", "Kleur", V(DefaultTakKleur)));
  add(Sp("DefaultTakGrootteSpinEdit", pres, "Tak", "Grootte", V(DefaultTakGrootte), 1, 5));
  add(Sp("DefaultTakDikteSpinEdit", pres, "Tak", "Dikte", V(DefaultTakDikte), 1, 5));
  add(Ls("DefaultTakStijlComboBox", pres, "Tak", "Stijl", V(DefaultTakStijl), kLijnStijlen));
  add(Sp("DefaultTakTekstGrootteSpinEdit", pres, "Tak", "Tekst", V(DefaultTakTekstGrootte), 1, 99));
  add(Kl("DefaultElementKleurPanel", pres, "Element", "Kleur", V(DefaultElementKleur)));
  add(Sp("DefaultElementGrootteSpinEdit", pres, "Element", "Grootte", V(DefaultElementGrootte), 1, 5));
  add(Sp("DefaultElementDikteSpinEdit", pres, "Element", "Dikte", V(DefaultElementDikte), 1, 5));
  add(Ls("DefaultElementStijlComboBox", pres, "Element", "Stijl", V(DefaultElementStijl), kLijnStijlen));
  add(Sp("DefaultElementLengteSpinEdit", pres, "Element", "Lengte", V(DefaultElementLengte), 1, 9));
  add(Sp("DefaultElementTekstGrootteSpinEdit", pres, "Element", "Tekst", V(DefaultElementTekstGrootte), 1, 99));
  add(Kl("DefaultSheetKleurPanel", pres, "Blad", "Kleur", V(DefaultSheetKleur)));
  const std::string sb = "Schakelaar en beveiliging";
  add(Kl("DefaultSecundairKleurPanel", pres, sb, "Kleur", V(DefaultSecundairKleur)));
  add(Sp("DefaultSecundairGrootteSpinEdit", pres, sb, "Grootte", V(DefaultSecundairGrootte), 1, 5));
  add(Sp("DefaultSecundairDikteSpinEdit", pres, sb, "Dikte", V(DefaultSecundairDikte), 1, 5));
  add(Ls("DefaultSecundairStijlComboBox", pres, sb, "Stijl", V(DefaultSecundairStijl), kLijnStijlen));
  add(Sp("DefaultSecundairTekstGrootteSpinEdit", pres, sb, "Tekst", V(DefaultSecundairTekstGrootte), 1, 99));
  add(Kl("DefaultKaderKleurPanel", pres, "Kader", "Kleur", V(DefaultKaderKleur)));
  add(Sp("DefaultKaderDikteSpinEdit", pres, "Kader", "Dikte", V(DefaultKaderDikte), 1, 5));
  add(Sp("DefaultKaderTekstGrootteSpinEdit", pres, "Kader", "Tekst", V(DefaultKaderTekstGrootte), 1, 99));
  add(Ls("DefaultKaderStijlComboBox", pres, "Kader", "Stijl", V(DefaultKaderStijl), kLijnStijlen));
  add(Kl("DefaultLegendaKleurPanel", pres, "Legenda", "Kleur", V(DefaultLegendaKleur)));
  add(Sp("DefaultLegendaDikteSpinEdit", pres, "Legenda", "Dikte", V(DefaultLegendaDikte), 1, 5));
  add(Ls("DefaultLegendaStijlComboBox", pres, "Legenda", "Stijl", V(DefaultLegendaStijl), kLijnStijlen));
  add(Sp("DefaultLegendaTekstGrootteSpinEdit", pres, "Legenda", "Tekst", V(DefaultLegendaTekstGrootte), 1, 99));

  // ---- Editor / Positiedefaults, Weergave, Variabelen ----
  const std::string pos = "Editor/Positiedefaults";
  add(Ls("TakRichtingComboBox", pos, "Tak", "Plaatsing tussen twee puntknooppunten", V(DefaultTakRichting),
         {"orthogonaal", "diagonaal"}));
  add(Ls("ElementRichtingComboBox", pos, "Element", "Plaatsing aan een puntknooppunt", V(DefaultElementRichting),
         {"horizontaal", "verticaal", "diagonaal"}));
  const std::string wg = "Editor/Weergave";
  add(Kl("SpecialViewOpwekkingKleurPanel", wg, "Vermogen en stroom", "Opwekking", V(SpecialViewOpwekkingKleur)));
  add(Kl("SpecialViewBelastingKleurPanel", wg, "Vermogen en stroom", "Belasting", V(SpecialViewBelastingKleur)));
  add(Sp("SpecialViewGrootteSpinEdit", wg, "Vermogen en stroom", "Symboolgrootte", V(SpecialViewGrootte), 20, 100));
  add(Ongemarkeerd(Kl("SpecialViewLSKleurPanel", wg, "Spanning", "", V(SpecialViewLSKleur))));
  add(Re("SpecialViewLSMSEdit", wg, "Spanning", "kV <=", V(SpecialViewUlsms), 0, 999, "kV", ""));
  add(Kl("SpecialViewMSKleurPanel", wg, "Spanning", "MS", V(SpecialViewMSKleur)));
  add(Re("SpecialViewMSTSEdit", wg, "Spanning", "kV <=", V(SpecialViewUmsts), 0, 999, "kV", ""));
  add(Kl("SpecialViewTSKleurPanel", wg, "Spanning", "TS", V(SpecialViewTSKleur)));
  add(Re("SpecialViewTSHSEdit", wg, "Spanning", "<", V(SpecialViewUtshs), 0, 999, "kV", ""));
  add(Kl("SpecialViewHSKleurPanel", wg, "Spanning", "HS", V(SpecialViewHSKleur)));
  add(Ls("SpecialViewOpenStijlComboBox", wg, "Open schakelaar", "Stijl", V(SpecialViewOpenStijl), kLijnStijlen));
  add(Kl("SpecialViewOpenKleurPanel", wg, "Open schakelaar", "Kleur", V(SpecialViewOpenKleur)));
  add(Kl("SpecialViewOverigKleurPanel", wg, "Overig", "Kleur", V(SpecialViewOverigKleur)));
  {
    TOptieControle c = Basis("VariabelenStringGrid", "Editor/Variabelen", "", "", S::Raster);
    c.Items = {"Naam", "Waarde"};
    c.Toon = [](const O& o, W& w) {
      w.Rijen.clear();
      for (const std::string& regel : o.Variabelen.Lines()) {
        const size_t is = regel.find('=');
        if (is == std::string::npos) w.Rijen.push_back({"", regel});
        else w.Rijen.push_back({regel.substr(0, is), Utf8Left(regel.substr(is + 1), 1000)});
      }
      w.Rijen.push_back({"", ""});
    };
    c.Bewaar = [](const W& w, O& o) {
      o.Variabelen.Clear();
      for (const auto& rij : w.Rijen) {
        const std::string naam = Trim(ReplaceCharacter(rij.size() > 0 ? rij[0] : "", U'=', U' '));
        const std::string waarde = Trim(rij.size() > 1 ? rij[1] : "");
        if (!naam.empty() || !waarde.empty()) o.Variabelen.Add(naam + "=" + waarde);
      }
    };
    c.Velden = [](O&) { return std::vector<const void*>{}; };
    add(c);
  }

  // ---- Bestandslokaties ----
  const std::string bl = "Bestandslokaties/Algemeen";
  add(Tk("TypeFileEdit1", bl, "Objecttypenbestand", "Basis", V(TypeFile1), S::Bestand));
  add(Tk("TypeFileEdit2", bl, "Objecttypenbestand", "Aanvulling", V(TypeFile2), S::Bestand));
  add(Blader(Tk("NWFDirEdit", bl, "", "Netwerkbestanden", V(Dir_NetwerkFiles), S::Map),
             "Selecteer netwerkbestanden-map"));
  add(Blader(Tk("TempDirEdit", bl, "", "Tijdelijke bestanden", V(Dir_Temp), S::Map),
             "Selecteer tijdelijke-bestanden-map"));
  add(Blader(Tk("BackupDirEdit", bl, "", "Backup-bestanden", V(Dir_Backup), S::Map), "Selecteer backup-bestanden-map"));
  add(Blader(Tk("MacroDirEdit", bl, "", "Macrobestanden", V(Dir_MacroFiles), S::Map), "Selecteer macrobestanden-map"));
  add(Tk("CompanyInfoFileEdit", bl, "", "Bedrijfsinfobestand", V(CompanyInfoFile), S::Bestand));
  add(Blader(Tk("MagazijnDirEdit", bl, "", "Magazijnbestanden", V(Dir_MagazijnFiles), S::Map),
             "Selecteer magazijnbestanden-map"));
  const std::string af = "Bestandslokaties/Afbeeldingen";
  add(Blader(Tk("TypeAfbeeldingDirEdit", af, "", "Types", V(Dir_TypePictureFiles), S::Map),
             "Selecteer type-afbeeldingsbestanden-map"));
  add(Verberg(Blader(Tk("KnooppuntAfbeeldingDirEdit", af, "", "Stations", V(Dir_KnooppuntPictureFiles), S::Map),
                     "Selecteer stationsafbeeldingsbestanden-map")));
  add(Verberg(Blader(Tk("MeetveldAfbeeldingDirEdit", af, "", "Meetvelden", V(Dir_MeetveldPictureFiles), S::Map),
                     "Selecteer meetveldenafbeeldingsbestanden-map")));
  // Without browse buttons, but they say so when they name nothing there.
  const std::string sp = "Bestandslokaties/Specifiek";
  add(ZonderKnop(Tk("EenTiendeHertzDirEdit", sp, "", "0,1 Hz-metingen", V(Dir_EenTiendeHertzFiles), S::Map)));
  add(ZonderKnop(Tk("WexaDirEdit", sp, "", "Wexa-netw.bestanden", V(Dir_WexaJumpNetwerkFiles), S::Map)));
  add(ZonderKnop(Tk("NotitieFileEdit", sp, "", "Notitiebestand", V(NotitieFile), S::Bestand)));
  {
    TOptieControle c = Basis("OptiesFileLabel", "Bestandslokaties/Info", "", "Optiesbestand:", S::Info);
    c.Toon = [](const O& o, W& w) { w.S = o.OptieFileNaam; };
    add(Ongemarkeerd(c));
  }

  // ---- Afdrukken ----
  const std::string dr = "Afdrukken";
  add(Re("PlotMargeBovenEdit", dr, "Buitenmarges", "Boven", V(Plot_MargeBoven), 0, 100, "cm", "Bovenmarge"));
  add(Re("PlotMargeOnderEdit", dr, "Buitenmarges", "Onder", V(Plot_MargeOnder), 0, 100, "cm", "Ondermarge"));
  add(Re("PlotMargeLinksEdit", dr, "Buitenmarges", "Links", V(Plot_MargeLinks), 0, 100, "cm", "Linkermarge"));
  add(Re("PlotMargeRechtsEdit", dr, "Buitenmarges", "Rechts", V(Plot_MargeRechts), 0, 100, "cm", "Rechtermarge"));
  add(Sp("PlotBinnenMargeSpinEdit", dr, "", "Binnenmarge", V(Plot_BinnenMarge), 0, 40, "%"));
  add(Ls("PlotKleurModeComboBox", dr, "", "Kleur", V(Plot_KleurMode),
         {"automatisch", "altijd zwart", "altijd in kleur/grijstinten"}));
  add(Vk("PlotDikkerCheckBox", dr, "", "Dikkere lijnen (dikte 2) bij dikte 1", V(Plot_Dikker)));
  add(Vk("PlotAutoOrientatieCheckBox", dr, "", "Automatische oriëntatie", V(Plot_AutoOrientatie)));
  add(Vk("PlotFooterCheckBox", dr, "", "Voettekst", V(Plot_Footer)));
  add(Ge("PlotFooterBreedteEdit", dr, "Voettekst", "Breedte", V(Plot_Footer_Breedte), 0, 100, "%", "Breedte"));
  add(Sp("PlotFooterBreedteOpHoogteSpinEdit", dr, "Voettekst", "Breedte/hoogte", V(Plot_Footer_BreedteOpHoogte), 1, 99));
  const std::vector<std::string> inhoud = {"",
                                           "Orvane-logo",
                                           "afbeelding",
                                           "tekstbestand",
                                           "netwerkbestandsnaam",
                                           "bestandsnaam+datum",
                                           "naam+datum+versie",
                                           "naam+datum+comm.",
                                           "netwerkcommentaar",
                                           "extra commentaar",
                                           "bladnaam en -commentaar",
                                           "berekeningsinfo",
                                           "naam+datum+instelling",
                                           "netwerkeigenschappen"};
  for (int i = 1; i <= 5; ++i) {
    const std::string g = "Item " + Nr(i);
    TOptieControle b = Ge("PlotFooterItemBreedte" + Nr(i), dr, g, "Breedte", V(Plot_Footer_Item_Breedte[1]), 0, 100,
                          "%", "Breedte");
    b.Toon = [i](const O& o, W& w) { w.I = o.Plot_Footer_Item_Breedte[i]; };
    b.Bewaar = [i](const W& w, O& o) { o.Plot_Footer_Item_Breedte[i] = w.I; };
    add(Ongemarkeerd(b));
    TOptieControle c = Ls("PlotFooterItemInhoud" + Nr(i), dr, g, "Inhoud", V(Plot_Footer_Item_Inhoud[1]), inhoud);
    c.Toon = [i](const O& o, W& w) {
      const int32_t x = o.Plot_Footer_Item_Inhoud[i];
      w.I = x >= 0 && x < 14 ? x : -1;
    };
    c.Bewaar = [i](const W& w, O& o) {
      if (w.I >= 0) o.Plot_Footer_Item_Inhoud[i] = w.I;
    };
    add(Ongemarkeerd(c));
    TOptieControle t = Ge("PlotFooterItemTekstGrootte" + Nr(i), dr, g, "Tekstgrootte",
                          V(Plot_Footer_Item_TekstGrootte[1]), 0, 20, "", "Tekstgrootte");
    t.Toon = [i](const O& o, W& w) { w.I = o.Plot_Footer_Item_TekstGrootte[i]; };
    t.Bewaar = [i](const W& w, O& o) { o.Plot_Footer_Item_TekstGrootte[i] = w.I; };
    add(Ongemarkeerd(t));
    TOptieControle f = Basis("PlotFooterBestandEdit" + Nr(i), dr, g, "Bestand", S::Tekst);
    f.Toon = [i](const O& o, W& w) { w.S = o.Plot_Footer_Item_FileNaam[i]; };
    f.Bewaar = [i](const W& w, O& o) { o.Plot_Footer_Item_FileNaam[i] = w.S; };
    add(Ongemarkeerd(f));
  }

  // ---- Geografie ----
  const std::string ga = "Geografie/Algemeen";
  add(Rd("GeoObjectenRadioGroup", ga, "Weergave", "Objecten", V(Geo_ObjectenWeergave),
         {"alle", "geselecteerde op alle bladen", "geselecteerde op actieve blad"}));
  add(Vk("GeoTussenpuntenCheckBox", ga, "Weergave", "Tussenpunten", V(Geo_TussenpuntenWeergave)));
  add(Vk("GeoMoffenCheckBox", ga, "Weergave", "Moffen", V(Geo_MoffenWeergave)));
  {
    TOptieControle c = Basis("KaartStringGrid", "Geografie/Kaarten", "", "", S::Raster);
    c.Items = {"Naam", "Bestandsnaam", "X1", "Y1", "X2", "Y2"};
    c.Toon = [](const O& o, W& w) {
      w.Rijen.clear();
      for (const TKaart* k : o.Kaarten)
        if (k && !k->ReadOnly)
          w.Rijen.push_back({k->Naam, k->FileNaam, FormatFloatAuto(k->X1), FormatFloatAuto(k->Y1),
                             FormatFloatAuto(k->X2), FormatFloatAuto(k->Y2)});
      while (w.Rijen.size() < 20) w.Rijen.emplace_back(6);
    };
    c.Bewaar = [](const W& w, O& o) {
      std::vector<TKaart*> blijven;
      for (TKaart* k : o.Kaarten) {
        if (k && k->ReadOnly) blijven.push_back(k);
        else delete k;
      }
      std::vector<TKaart*> nieuw;
      for (const auto& rij : w.Rijen) {
        auto cel = [&rij](size_t i) { return i < rij.size() ? rij[i] : std::string(); };
        // A name of blanks or control characters alone is none (OK refuses such a row with
        // anything else in it).
        if (Trim(cel(0)).empty()) continue;
        auto* k = new TKaart;
        k->Naam = Trim(cel(0));
        k->FileNaam = Trim(cel(1));
        k->X1 = ParseFloatOrZero(cel(2));
        k->Y1 = ParseFloatOrZero(cel(3));
        k->X2 = ParseFloatOrZero(cel(4));
        k->Y2 = ParseFloatOrZero(cel(5));
        nieuw.push_back(k);
      }
      nieuw.insert(nieuw.end(), blijven.begin(), blijven.end());
      o.Kaarten = std::move(nieuw);
    };
    c.Velden = [](O&) { return std::vector<const void*>{}; };
    c.NaamNodig = true;  // a map is kept under its name
    add(c);
  }
  const std::string ge = "Geografie/Google Earth";
  add(Tk("GoogleKnooppuntIcoonEdit", ge, "Knooppunt", "Symbool", V(GoogleKnooppuntIcoon)));
  add(Re("GoogleKnooppuntSchalingEdit", ge, "Knooppunt", "Symboolgrootte", V(GoogleKnooppuntSchaling), 0, 4, "",
         "Symboolgrootte"));
  add(Re("GoogleLabelSchalingEdit", ge, "Knooppunt", "Tekstgrootte", V(GoogleLabelSchaling), 0, 4, "", "Tekstgrootte"));
  add(Tk("GoogleMofIcoonEdit", ge, "Mof", "Symbool", V(GoogleMofIcoon)));
  add(Re("GoogleMofSchalingEdit", ge, "Mof", "Symboolgrootte", V(GoogleMofSchaling), 0, 4, "", "Symboolgrootte"));
  add(Re("GoogleCorrectieXEdit", ge, "Correctie", "X", V(GoogleCorrectieX), -10, 10, "", "X-correctie"));
  add(Re("GoogleCorrectieYEdit", ge, "Correctie", "Y", V(GoogleCorrectieY), -10, 10, "", "Y-correctie"));

  // ---- Berekening ----
  const std::string ba = "Berekening/Algemeen";
  add(Verberg(Re("SbaseEdit", ba, "", "Sbasis", V(Calc.Sbase), 1, 1000, "MVA", "Sbasis")));
  add(Re("WarmteWeerstandEdit", ba, "", "Warmteweerstand", V(Calc.Wexa_WarmteWeerstand), 0.5, 3, "Km/W",
         "Warmteweerstand"));
  add(Re("FrequentieEdit", ba, "", "Frequentie", V(Calc.Frequentie), 10, 100, "Hz", "Frequentie"));
  add(Verberg(Ls("LinkImpedantieComboBox", ba, "", "Link-impedantie", V(Calc.LinkImpedantie),
                 {"1  µΩ", "10  µΩ", "100  µΩ", "1  mΩ", "10  mΩ"})));
  add(Verberg(Vk("GeleiderTemperatuurToepassenCheckBox", ba, "Geleidertemperatuur", "Toepassen",
                 V(Calc.GeleiderTemperatuurToepassen))));
  {
    // Shown and read only while visible, which it never is here: its field is edited on
    // "Loadflow / netbelasting".
    TOptieControle c = Verberg(Ge("GeleiderTemperatuurAlgemeenEdit", ba, "Geleidertemperatuur", "Temperatuur",
                                  V(Calc.GeleiderTemperatuur), 1, 100, "°C", "Geleidertemperatuur"));
    c.Bewaar = nullptr;
    add(c);
  }
  add(Kl("HoogKleurPanel", ba, "Kleurindicatie", "Hoog", V(HoogKleur)));
  add(Kl("HogerKleurPanel", ba, "Kleurindicatie", "Hoger", V(HogerKleur)));
  add(Kl("LaagKleurPanel", ba, "Kleurindicatie", "Laag", V(LaagKleur)));
  add(Kl("LagerKleurPanel", ba, "Kleurindicatie", "Lager", V(LagerKleur)));
  add(Kl("AlertKleurPanel", ba, "Kleurindicatie", "Attentie", V(AlertKleur)));
  {
    TOptieControle c = Basis("ComplexFormatComboBox", ba, "", "Complexe notatie", S::Lijst);
    c.Items = {"a+jb", "a+ib", "a+bj", "a+bi"};
    c.Toon = [](const O& o, W& w) {
      static const char* kItems[] = {"a+jb", "a+ib", "a+bj", "a+bi"};
      w.I = -1;
      for (int i = 0; i < 4; ++i)
        if (o.ComplexFormat == kItems[i]) w.I = i;
    };
    c.Bewaar = [](const W& w, O& o) {
      static const char* kItems[] = {"a+jb", "a+ib", "a+bj", "a+bi"};
      o.ComplexFormat = w.I >= 0 && w.I < 4 ? kItems[w.I] : "";
    };
    Velden(c, V(ComplexFormat));
    add(Ongemarkeerd(c));
  }

  const std::string gr = "Berekening/Grenzen";
  // Two tables a situation: the voltage by level, the loading by kind.
  const std::string normaal = "Normale situatie", storing = "Storingssituatie", spanning = "Spanning";
  const std::string bg = "Belastinggraad";
  for (const char* niveau : {"HS", "TS", "MS", "LS"}) {
    const std::string n = niveau;
    auto umin = [n](O& o) -> double& {
      return n == "HS" ? o.Calc.Umin_HS : n == "TS" ? o.Calc.Umin_TS : n == "MS" ? o.Calc.Umin_MS : o.Calc.Umin_LS;
    };
    auto umax = [n](O& o) -> double& {
      return n == "HS" ? o.Calc.Umax_HS : n == "TS" ? o.Calc.Umax_TS : n == "MS" ? o.Calc.Umax_MS : o.Calc.Umax_LS;
    };
    auto uminmin = [n](O& o) -> double& {
      return n == "HS" ? o.Calc.Uminmin_HS : n == "TS" ? o.Calc.Uminmin_TS : n == "MS" ? o.Calc.Uminmin_MS
                                                                                        : o.Calc.Uminmin_LS;
    };
    auto umaxmax = [n](O& o) -> double& {
      return n == "HS" ? o.Calc.Umaxmax_HS : n == "TS" ? o.Calc.Umaxmax_TS : n == "MS" ? o.Calc.Umaxmax_MS
                                                                                        : o.Calc.Umaxmax_LS;
    };
    add(InGroep(Cel(Re("Umin_" + n + "Edit", gr, "", "", umin, 0, 2, "pu", "Umin"), n, "Umin"), normaal, spanning));
    add(InGroep(Cel(Re("Umax_" + n + "Edit", gr, "", "", umax, 0, 2, "pu", "Umax"), n, "Umax"), normaal, spanning));
    add(InGroep(Cel(Re("Uminmin_" + n + "Edit", gr, "", "", uminmin, 0, 2, "pu", "Umin"), n, "Umin"), storing, spanning));
    add(InGroep(Cel(Re("Umaxmax_" + n + "Edit", gr, "", "", umaxmax, 0, 2, "pu", "Umax"), n, "Umax"), storing, spanning));
  }
  auto belasting = [&](std::string naam, std::string groep, std::string rij, std::string kolom, auto f) {
    add(InGroep(Cel(Re(std::move(naam), gr, "", "", f, 0, 1000, "%", kolom), std::move(rij), kolom), std::move(groep), bg));
  };
  belasting("Blaag_VerbindingenEdit", normaal, "Verbinding", "Blaag", V(Calc.Blaag_Verbindingen));
  belasting("Bmax_VerbindingenEdit", normaal, "Verbinding", "Bmax", V(Calc.Bmax_Verbindingen));
  belasting("Blaag_TrafosEdit", normaal, "Trafo", "Blaag", V(Calc.Blaag_Trafos));
  belasting("Bmax_TrafosEdit", normaal, "Trafo", "Bmax", V(Calc.Bmax_Trafos));
  belasting("Blaag_MachinesEdit", normaal, "Machine", "Blaag", V(Calc.Blaag_Machines));
  belasting("Bmax_MachinesEdit", normaal, "Machine", "Bmax", V(Calc.Bmax_Machines));
  belasting("Bmaxmax_VerbindingenEdit", storing, "Verbinding/kabel", "Bmax", V(Calc.Bmaxmax_Verbindingen));
  belasting("Bmaxmax_TrafosEdit", storing, "Transformator", "Bmax", V(Calc.Bmaxmax_Trafos));
  belasting("Bmaxmax_MachinesEdit", storing, "Machine", "Bmax", V(Calc.Bmaxmax_Machines));
  {
    TOptieControle c = Basis("VerbindingInomRadioGroup", gr, "", "Belastbaarheid van verbindingen", S::Radio);
    c.Items = {"Inom1", "Inom2", "Inom3"};
    c.Toon = [](const O& o, W& w) { w.I = o.Calc.VerbindingInom >= 1 && o.Calc.VerbindingInom <= 3 ? o.Calc.VerbindingInom - 1 : -1; };
    c.Bewaar = [](const W& w, O& o) { o.Calc.VerbindingInom = std::max(w.I + 1, 1); };
    Velden(c, V(Calc.VerbindingInom));
    add(c);
  }

  const std::string pr = "Berekening/Presets";
  const char* kPresets[] = {"Nacht", "Ochtend", "Middag", "Avond", "Eigen 1", "Eigen 2", "Eigen 3"};
  const char* kPresetKolommen[] = {"Opwekking", "Belasting", "PV", "Wind"};
  for (int p = 1; p <= 7; ++p) {
    if (p >= 5) {
      TOptieControle n = Basis("PresetNaam" + Nr(p) + "Edit", pr, "", "Naam", S::Tekst);
      n.Toon = [p](const O& o, W& w) { w.S = o.Calc.PresetNamen[p]; };
      n.Bewaar = [p](const W& w, O& o) { o.Calc.PresetNamen[p] = w.S; };
      n.Velden = [p](O& o) { return std::vector<const void*>{&o.Calc.PresetNamen[p]}; };
      add(n);
    }
    for (int k = 1; k <= 4; ++k) {
      TOptieControle c = Ge("Preset" + Nr(p) + "_" + Nr(k) + "Edit", pr, kPresets[p - 1], kPresetKolommen[k - 1],
                            V(Calc.PresetPercentages[1][1]), 0, 150, "%", kPresetKolommen[k - 1]);
      c.Toon = [p, k](const O& o, W& w) { w.I = o.Calc.PresetPercentages[p][k]; };
      c.Bewaar = [p, k](const W& w, O& o) { o.Calc.PresetPercentages[p][k] = w.I; };
      c.Velden = [p, k](O& o) { return std::vector<const void*>{&o.Calc.PresetPercentages[p][k]}; };
      add(c);
    }
  }

  const std::string lf = "Berekening/Loadflow";
  const std::string go = "Geavanceerde opties (alleen tijdens deze sessie)";
  add(Ongemarkeerd(Sp("LF_DebugNiveauSpinEdit", lf, go, "Debugniveau", V(Calc.LF_DebugNiveau), 0, 3)));
  add(Ongemarkeerd(Sp("LF_GSiterSpinEdit", lf, go, "Aantal Gauss-Seidel-iteraties", V(Calc.LF_GSiter), 0, 1000)));
  add(Ongemarkeerd(
      Sp("LF_MaxNRiterSpinEdit", lf, go, "Maximaal aantal Newton-Raphson-iteraties", V(Calc.LF_MaxNRiter), 15, 100)));
  add(Ongemarkeerd(Sp("LF_DivergentieFactorSpinEdit", lf, go, "Divergentiefactor", V(Calc.LF_DivergentieFactor), 10, 1000)));
  {
    TOptieControle c = Basis("LF_NauwkeurigheidComboBox", lf, go, "Nauwkeurigheid", S::Lijst);
    c.Items = {"1e-4", "1e-5", "1e-6"};
    c.Toon = [](const O& o, W& w) {
      auto gelijk = [](double a, double b) { return std::abs(a - b) <= 0.01 * std::abs(b); };
      const double x = o.Calc.LF_Nauwkeurigheid;
      w.I = gelijk(x, 0.0001) ? 0 : gelijk(x, 0.000001) ? 2 : 1;
    };
    c.Bewaar = [](const W& w, O& o) {
      o.Calc.LF_Nauwkeurigheid = w.I == 0 ? 0.0001 : w.I == 1 ? 0.00001 : w.I == 2 ? 0.000001 : 0;
    };
    Velden(c, V(Calc.LF_Nauwkeurigheid));
    add(Ongemarkeerd(c));
  }
  add(Verberg(Ongemarkeerd(Vk("LF_FastDecoupledCheckBox", lf, go, "Fast decoupled", V(Calc.LF_FastDecoupled)))));
  add(Ongemarkeerd(Vk("LF_GeenGenQCheckCheckBox", lf, go, "Geen Q-grenzen bij generatoren", V(Calc.LF_GeenGenQCheck))));
  add(Ongemarkeerd(Vk("LF_AlleenPCheckBox", lf, go, "Alleen actief vermogen", V(Calc.LF_AlleenP))));
  add(Ongemarkeerd(Vk("LF_ElimineerLinksCheckBox", lf, go, "Links elimineren", V(Calc.LF_ElimineerLinks))));

  const std::string ks = "Berekening/Kosten";
  {
    const std::string tb = "Bedrijfstijd belasting (Tb)", pe = "Prijs energie", pv = "Prijs vermogen";
    const struct {
      const char* Rij;
      const char* Naam;  // of the controls, after "KST_TB_", "KST_kWh_", "KST_kW_"
      double TCalculationOptions::*Tb;
      double TCalculationOptions::*KWh;
      double TCalculationOptions::*KW;
    } rijen[] = {
        {"LS", "LS", &TCalculationOptions::KST_TB_LS, &TCalculationOptions::KST_kWh_LS, &TCalculationOptions::KST_kW_LS},
        {"MS/LS", "MSLS", &TCalculationOptions::KST_TB_MSLS, &TCalculationOptions::KST_kWh_MSLS,
         &TCalculationOptions::KST_kW_MSLS},
        {"MS", "MS", &TCalculationOptions::KST_TB_MS, &TCalculationOptions::KST_kWh_MS, &TCalculationOptions::KST_kW_MS},
        {"HS", "HS", &TCalculationOptions::KST_TB_HS, &TCalculationOptions::KST_kWh_HS, &TCalculationOptions::KST_kW_HS},
    };
    auto lid = [](double TCalculationOptions::*l) { return [l](O& o) -> double& { return o.Calc.*l; }; };
    for (const auto& r : rijen) {
      const std::string n = r.Naam, rij = r.Rij;
      add(Cel(Re("KST_TB_" + n + "Edit", ks, "Verliezen", "", lid(r.Tb), 1, 8760, "uur/jaar", "Tb " + rij), rij, tb));
      add(Cel(Valuta(Re("KST_kWh_" + n + "Edit", ks, "Verliezen", "", lid(r.KWh), 0, 1e8, "", "Prijs energie " + rij),
                     "/kWh"),
              rij, pe));
      add(Cel(Valuta(Re("KST_kW_" + n + "Edit", ks, "Verliezen", "", lid(r.KW), 0, 1e8, "", "Prijs vermogen " + rij),
                     "/kW/jaar"),
              rij, pv));
    }
  }
  add(Re("KST_RenteEdit", ks, "", "Rente", V(Calc.KST_Rente), 0, 100, "%/jaar", "Rente"));
  add(Re("KST_VerliesFactorEdit", ks, "", "lf", V(Calc.KST_VerliesFactor), 0, 1, "Tv = lf ·Tb + (1-lf)·Tb²/8760",
         "Verliesfactor"));

  const std::string bt = "Berekening/Betrouwbaarheid";
  // The times of a fault's handling in a table of short and long ones; the emergency supply and
  // the two ways of searching in rows of their own words.
  auto tijd = [&](std::string naam, std::string rij, std::string kolom, auto f) {
    add(Cel(Re(std::move(naam), bt, "", "", f, 0, 1e5, "minuten", ""), std::move(rij), std::move(kolom)));
  };
  tijd("B_SignalerenKortEdit", "Signaleren fout", "kort", V(Calc.B_Tsignaleren_kort));
  tijd("B_SignalerenLangEdit", "Signaleren fout", "lang", V(Calc.B_Tsignaleren_lang));
  tijd("B_StoringsploegEdit", "Inschakelen storingsploeg", "kort", V(Calc.B_Tstoringsploeg));
  tijd("B_LokaliserenKortEdit", "Lokaliseren fout", "kort", V(Calc.B_Tlokaliseren_kort));
  tijd("B_LokaliserenLangEdit", "Lokaliseren fout", "lang", V(Calc.B_Tlokaliseren_lang));
  tijd("B_IsolerenKortEdit", "Isoleren fout", "kort", V(Calc.B_Tisoleren_kort));
  tijd("B_IsolerenLangEdit", "Isoleren fout", "lang", V(Calc.B_Tisoleren_lang));
  tijd("B_VerschakelenKortEdit", "Inschakelen/omschakelen", "kort", V(Calc.B_Tverschakelen_kort));
  tijd("B_VerschakelenLangEdit", "Inschakelen/omschakelen", "lang", V(Calc.B_Tverschakelen_lang));
  add(Re("B_NoodstroomEdit", bt, "", "Noodstroomvoorziening", V(Calc.B_Tnoodstroom), 0, 1e5, "minuten met maximaal", ""));
  add(Naast(Re("B_NoodStroomMaxSEdit", bt, "", "", V(Calc.B_NoodstroomMaxS), 0, 1e8, "kVA", "")));
  add(Naast(Re("B_NoodStroomMaxVEdit", bt, "", "", V(Calc.B_NoodstroomMaxV), 0, 1000, "kV", ""), "voor maximaal"));
  add(Re("B_LokaliserenSequentieelLangEdit", bt, "", "Sequentieel zoeken", V(Calc.B_TlokaliserenSequ_lang), 0, 1e5,
         "minuten voor", ""));
  add(Naast(Ge("B_LokaliserenSequentieelStationsEdit", bt, "", "", V(Calc.B_TlokaliserenSequStations), 0, 1000,
               "stations", "")));
  add(Re("B_LokaliserenBinairLangEdit", bt, "", "Binair zoeken", V(Calc.B_TlokaliserenBinair_lang), 0, 1e5,
         "minuten voor", ""));
  add(Naast(Ge("B_LokaliserenBinairStationsEdit", bt, "", "", V(Calc.B_TlokaliserenBinairStations), 0, 1000, "stations",
               "")));
  add(Rd("B_LokaliserenRadioGroup", bt, "", "Lokaliseren", V(Calc.B_Lokaliseren),
         {"Lokaliseren fout", "Sequentieel zoeken", "Binair zoeken"}));
  add(Vk("B_SnelCheckBox", bt, "", "Geen loadflow", V(Calc.B_Snel)));

  const std::string bv = "Berekening/Beveiliging";
  {
    TOptieControle c = Rd("V_FoutweerstandenRadioGroup", bv, "Selectiviteit", "Foutweerstanden", V(Calc.V_Foutweerstanden),
                          {"0 tot 100 Ohm", "0 tot 10 Ohm", "0 tot 5 Ohm", "0 tot 2 Ohm", "0 tot 1 Ohm", "0 tot 0,1 Ohm",
                           "alleen"});
    c.Hint = FoutweerstandenHint;
    add(c);
  }
  add(Re("V_FoutweerstandEdit", bv, "Selectiviteit", "alleen", V(Calc.V_Foutweerstand), 0, 10000, "Ohm",
         "Foutweerstand"));
  add(Vk("V_ElementBeveiligingenCheckBox", bv, "Selectiviteit", "Invloed elementbeveiligingen",
         V(Calc.V_ElementBeveiligingen)));
  const std::string sim = "Simulatie en selectiviteit", stappen = "Kabel-/verbindingsstappen";
  add(InGroep(Sp("V_KabeliteratiesSpinEdit", bv, "", "Aantal", V(Calc.V_Kabeliteraties), 0, 9), sim, stappen));
  add(InGroep(Vk("V_NabijKnooppuntenCheckBox", bv, "", "Nabij knooppunten", V(Calc.V_NabijKnooppunten)), sim, stappen));

  const std::string iec = "Berekening/IEC 61363";
  add(Ongemarkeerd(Rd("IEC61363_EenhedenRadioGroup", iec, "Rekentijden", "Eenheid", V(Calc.IEC61363_ms),
                      {"periodes (van nominale frequentie)", "milliseconden"})));
  {
    auto t = [](int i) {
      return [i](O& o) -> double& {
        switch (i) {
          case 1: return o.Calc.IEC61363_t1;
          case 2: return o.Calc.IEC61363_t2;
          case 3: return o.Calc.IEC61363_t3;
          case 4: return o.Calc.IEC61363_t4;
          default: return o.Calc.IEC61363_t5;
        }
      };
    };
    for (int i = 1; i <= 5; ++i)
      add(Ongemarkeerd(Re("IEC61363_t" + Nr(i) + "Edit", iec, "Rekentijden", "t" + Nr(i), t(i), 0, 1000, "ms",
                          "t" + Nr(i))));
  }
  add(Ongemarkeerd(Rd("IEC61363_InitTypeRadioGroup", iec, "Initialisatie", "", V(Calc.IEC61363_InitType),
                      {"U0 = Unom,  I0 = Inom", "U0 = Uloadflow,  I0 = Iloadflow", "U0 = Unom,   I0 = 0"})));
  add(Ongemarkeerd(Vk("IEC61363_ForceerIkdCheckBox", iec, "", "Ikd van synchrone machines naar minimaal 3xInom forceren",
                      V(Calc.IEC61363_ForceerIkd))));
  add(Ongemarkeerd(Vk("IEC61363_GebruikIKdCheckBox", iec, "", "Ikd invoer van synchrone machines gebruiken",
                      V(Calc.IEC61363_GebruikIKd))));
  add(Ongemarkeerd(Vk("IEC61363_WarningsOnCheckBox", iec, "", "waarschuwingen weergeven", V(Calc.IEC61363_WarningsOn))));
  add(Ongemarkeerd(Vk("IEC61363_TerugvoedingOmvormersCheckBox", iec, "",
                      "Teruglevering van asynchrone motoren met omvormer", V(Calc.IEC61363_TerugvoedingOmvormers))));
  add(Rd("Vlamboog_NormRadioGroup", "Berekening/Vlamboog", "", "Norm", V(Calc.Vlamboog_Norm),
         {"IEEE 1584 (2002)", "Box test (ISSA)", "IEEE 1584 (2018)"}));

  const std::string na1 = "Berekening/Netanalyse/Spanningsdipanalyse en beveiligingsanalyse";
  const char* kFoutsoorten[] = {"fase a - aarde",         "fase b - aarde",         "fase c - aarde",
                                "fase a - fase b - aarde", "fase a - fase c - aarde", "fase b - fase c - aarde",
                                "fase a - fase b",        "fase a - fase c",        "fase b - fase c",
                                "symmetrisch",            "symmetrisch - aarde"};
  for (int i = 1; i <= 11; ++i) {
    TOptieControle c = Ge("NA_FoutsoortAandeel" + Nr(i) + "Edit", na1, "Foutsoortaandeel", kFoutsoorten[i - 1],
                          V(Calc.NA_FoutsoortAandeel[1]), 0, 100, "%", kFoutsoorten[i - 1]);
    c.Toon = [i](const O& o, W& w) { w.I = o.Calc.NA_FoutsoortAandeel[i]; };
    c.Bewaar = [i](const W& w, O& o) { o.Calc.NA_FoutsoortAandeel[i] = w.I; };
    c.Velden = [i](O& o) { return std::vector<const void*>{&o.Calc.NA_FoutsoortAandeel[i]}; };
    add(c);
  }
  add(Sp("NA_KabeliteratiesSpinEdit", na1, "Kabel-/verbindingsstappen", "Aantal", V(Calc.NA_Kabeliteraties), 0, 9));
  add(Vk("NA_NabijKnooppuntenCheckBox", na1, "Kabel-/verbindingsstappen", "Nabij knooppunten",
         V(Calc.NA_NabijKnooppunten)));
  const std::string na2 = "Berekening/Netanalyse/Beveiligingsanalyse";
  add(Sp("BA_WeigerNivoSpinEdit", na2, "", "Weigerniveau", V(Calc.BA_WeigerNivo), 0, 2));
  const std::string sig = "Signalering grote laatste uitschakeltijd";
  add(Re("BA_Max_Tijd_Knooppunt_w0Edit", na2, sig, "Bij fout op knooppunt", V(Calc.BA_Max_Tijd_Knooppunt_w0), 0, 1000,
         "s", "Laatse uitschakeltijd bij fout op knooppunt"));
  add(Re("BA_Max_Tijd_Tak_w0Edit", na2, sig, "Bij fout in tak", V(Calc.BA_Max_Tijd_Tak_w0), 0, 1000, "s",
         "Laatse uitschakeltijd bij fout in tak"));
  add(Re("BA_Max_Tijd_w1Edit", na2, sig, "Bij één weigering", V(Calc.BA_Max_Tijd_w1), 0, 1000, "s",
         "Laatse uitschakeltijd bij één weigering"));
  add(Re("BA_Max_Tijd_w2Edit", na2, sig, "Bij twee weigeringen", V(Calc.BA_Max_Tijd_w2), 0, 1000, "s",
         "Laatse uitschakeltijd bij twee weigeringen"));
  add(Vk("BA_NulOhmCheckBox", na2, "Foutweerstanden", "0 Ohm", V(Calc.BA_NulOhm)));
  add(Vk("BA_ExtraFoutCheckBox", na2, "Foutweerstanden", "", V(Calc.BA_ExtraFout)));
  add(Naast(Re("BA_ExtraFoutweerstandEdit", na2, "Foutweerstanden", "", V(Calc.BA_ExtraFoutweerstand), 0, 1000, "Ohm",
               "Extra foutweerstand")));
  add(Vk("BA_ExtraNonKabelFoutCheckBox", na2, "Foutweerstanden", "", V(Calc.BA_ExtraNonKabelFout)));
  add(Naast(Re("BA_ExtraNonKabelFoutweerstandEdit", na2, "Foutweerstanden", "", V(Calc.BA_ExtraNonKabelFoutweerstand),
               0, 1000, "Ohm, niet voor kabels en", "Extra foutweerstand voor verbindingen")));
  add(Naast(Opschrift("BA_ExtraNonKabelFoutLabel", na2, "Foutweerstanden", ""), "dubbel voor éénfasefouten"));
  const char* kRapport[] = {"Resterende foutstroom", "Uitschakelende beveiligingen", "Niet-beschikbaarheid",
                            "Overbelasting"};
  for (int b = 0; b < 4; ++b) {
    TOptieControle c = Basis("BA_Rapporteren" + Nr(b + 1) + "CheckBox", na2, "Rapporteren", kRapport[b], S::Vink);
    const int32_t bit = 1 << b;
    c.Toon = [bit](const O& o, W& w) { w.B = (o.Calc.BA_Rapporteren & bit) != 0; };
    c.Bewaar = [bit](const W& w, O& o) {
      o.Calc.BA_Rapporteren = w.B ? (o.Calc.BA_Rapporteren | bit) : (o.Calc.BA_Rapporteren & ~bit);
    };
    Velden(c, V(Calc.BA_Rapporteren));
    add(c);
  }
  const std::string na3 = "Berekening/Netanalyse/Storingsanalyse";
  add(Sp("SA_OmschakelingenSpinEdit", na3, "Omschakelen", "Maximaal aantal schakelhandelingen", V(Calc.SA_Omschakelingen),
         0, 6));
  add(Ls("SA_OmschakelGrenzenComboBox", na3, "Omschakelen", "Grenzen", V(Calc.SA_OmschakelGrenzen),
         {"normale situatie", "storingssituatie"}));
  auto omschakelen = [&](std::string naam, std::string caption, auto f, std::string hint) {
    add(MetHint(Vk(std::move(naam), na3, "Omschakelen", std::move(caption), f), std::move(hint)));
  };
  omschakelen("SA_NegeerOverbelastingCheckBox", "Ten koste van overbelasting", V(Calc.SA_NegeerOverbelasting),
              "Belastinggraad boven grenzen toestaan");
  omschakelen("SA_NegeerOnderspanningCheckBox", "Ten koste van onderspanning", V(Calc.SA_NegeerOnderspanning),
              "Spanning onder grenzen toestaan");
  omschakelen("SA_NegeerNetdeelgrensSchakelenCheckBox", "Ten koste van netdeelgrensschakelen",
              V(Calc.SA_NegeerNetdeelgrensSchakelen), "Netdeelgrens schakelen is geen probleem");
  omschakelen("SA_GeenEilandKnooppuntenCheckBox", "Geen eilandknooppunten toestaan", V(Calc.SA_GeenEilandKnooppunten),
              "Netdeelgrens schakelen is geen probleem");
  const std::string na4 = "Berekening/Netanalyse/Knelpuntenanalyse";
  add(Ge("KA_MinimaalOpwekkingsPercentageEdit", na4, "", "Minimale opwekking", V(Calc.KA_MinimaalOpwekkingsPercentage), 0,
         100, "%", "Minimale opwekking"));
  add(Ge("KA_MinimaalBelastingsPercentageEdit", na4, "", "Minimale belasting", V(Calc.KA_MinimaalBelastingsPercentage), 0,
         100, "%", "Minimale belasting"));
  add(Ge("KA_MaximaleSpanningsvariatiePercentageEdit", na4, "", "Maximale spanningsvariatie",
         V(Calc.KA_MaximaleSpanningsvariatiePercentage), 0, 20, "%", "Maximale spanningsvariatie"));
  const std::string na5 = "Berekening/Netanalyse/Beveiliging Dralen";
  add(Sp("BC_pSpinEdit", na5, "", "p", V(Calc.BC_p), 1, 5));
  add(Re("BC_StaffeltijdEdit", na5, "", "Staffeltijd", V(Calc.BC_Staffeltijd), 0, 1, "s", "Staffeltijd"));
  add(Tk("BC_InstelformulierenMapEdit", na5, "Instelformulieren", "Lege", V(Calc.BC_InstelformulierenMap)));
  add(Tk("BC_InstelformulierenUitvoerMapEdit", na5, "Instelformulieren", "Uitvoer",
         V(Calc.BC_InstelformulierenUitvoerMap)));

  const std::string lfn = "Berekening/Loadflow / netbelasting";
  add(Re("LS_UminEdit", lfn, "Loadflow/netbelasting", "Minimale spanning", V(Calc.LS_Umin), 0, 300, "V", "Umin"));
  add(Re("LS_UmaxEdit", lfn, "Loadflow/netbelasting", "Maximale spanning", V(Calc.LS_Umax), 0, 300, "V", "Umax"));
  {
    TOptieControle c = Ge("GeleiderTemperatuurEdit", lfn, "Loadflow/netbelasting", "Geleidertemperatuur",
                          V(Calc.GeleiderTemperatuur), 1, 100, "°C", "Geleidertemperatuur");
    c.Bewaar = [](const W& w, O& o) {
      o.Calc.GeleiderTemperatuur = w.I;
      o.Calc.GeleiderTemperatuurToepassen = true;
    };
    add(c);
  }
  add(Ge("LS_PotentielePVEdit", lfn, "Voorkeursinstellingen", "Potentiële PV",
         V(Calc.LS_DefaultPotentielePVSchalingspercentage), 0, 150, "%", "Potentiële PV"));
  add(Ge("LS_PotentieelLaadpuntEdit", lfn, "Voorkeursinstellingen", "Potentieel laadpunt",
         V(Calc.LS_DefaultPotentieleLaadpuntSchalingspercentage), 0, 150, "%", "Potentieel laadpunt"));
  {
    const std::string nb = "Netbelasting", es = "Extreme situaties";
    const std::string hint =
        "Avondsituatie: minimale opwekking en 100 % belasting; Middagsituatie: minimale belasting en 100 % opwekking";
    TOptieControle b = InGroep(Re("LS_MinimaleBelastingEdit", lfn, "", "Minimale belasting", V(Calc.LS_MinimaleBelasting),
                                  0, 100, "%", "Minimale belasting"),
                               nb, es);
    b.GroepHint = hint;
    add(b);
    add(InGroep(Re("LS_MinimaleOpwekkingEdit", lfn, "", "Minimale opwekking", V(Calc.LS_MinimaleOpwekking), 0, 100, "%",
                   "Minimale opwekking"),
                nb, es));
  }
  add(Valuta(Re("LS_PrijsKWhVerliesEdit", lfn, "Verliezen", "Prijs energie", V(Calc.LS_PrijsKWhVerlies), 0, 1e8, "",
                "Prijs energieverlies"),
             "/kWh"));
  add(Valuta(Re("LS_PrijsKWVerliesEdit", lfn, "Verliezen", "Prijs vermogen", V(Calc.LS_PrijsKWVerlies), 0, 1e8, "",
                "Prijs vermogensverlies"),
             "/kW/jaar"));
  add(Re("LS_BedrijfstijdBelastingVerliesEdit", lfn, "Verliezen", "Bedrijfstijd van de belastingverliezen",
         V(Calc.LS_BedrijfstijdBelastingVerlies), 0, 8760, "uur/jaar", "Bedrijfstijd van de belastingverliezen"));
  add(Re("LS_BedrijfstijdOpwekkingVerliesEdit", lfn, "Verliezen", "Bedrijfstijd van de opwekkingverliezen",
         V(Calc.LS_BedrijfstijdOpwekkingVerlies), 0, 8760, "uur/jaar", "Bedrijfstijd van de opwekkingverliezen"));
  add(Re("LS_NettoRenteEdit", lfn, "Verliezen", "Netto rente", V(Calc.LS_NettoRente), 0, 100, "%/jaar", "Netto rente"));
  add(Ge("LS_PlanperiodeEdit", lfn, "Voorkeursinstellingen", "Planperiode", V(Calc.LS_DefaultPlanperiode), 0, 99, "jaar",
         "Planperiode"));
  add(Vk("LS_TrapstandenCheckBox", lfn, "Voorkeursinstellingen", "Trapstanden", V(Calc.LS_DefaultTrapstandenAanpassen)));

  const std::string av = "Berekening/Aanrakingsveiligheid/Algemeen";
  add(Re("AV_SchoeiselweerstandEdit", av, "", "Schoeiselweerstand", V(Calc.AV_Schoeiselweerstand), 0, 1e5, "Ohm",
         "Schoeiselweerstand"));
  {
    static constexpr int32_t kCodes[] = {1, 2, 3, 6, 7, 8, 9};
    TOptieControle c = Basis("AV_FoutfaseComboBox", av, "Geleider-aarde-sluiting", "Geleider", S::Lijst);
    c.Items = {"L1", "L2", "L3", "h1", "h2", "h3", "h4"};
    c.Toon = [](const O& o, W& w) {
      w.I = -1;
      for (int i = 0; i < 7; ++i)
        if (kCodes[i] == o.Calc.AV_Foutfase) w.I = i;
    };
    c.Bewaar = [](const W& w, O& o) { o.Calc.AV_Foutfase = static_cast<uint8_t>(w.I >= 0 && w.I < 7 ? kCodes[w.I] : 1); };
    Velden(c, V(Calc.AV_Foutfase));
    add(c);
  }
  add(Re("AV_BoogweerstandEdit", av, "Geleider-aarde-sluiting", "Boogweerstand", V(Calc.AV_Boogweerstand), 0, 1e5, "Ohm",
         "Boogweerstand"));
  add(MetHint(Sp("AV_KabelResolutieSpinEdit", av, "", "Kabelresolutie", V(Calc.AV_KabelResolutie), 0, 100, "m"),
              "Wandelende aansluiting stopt om de zoveel meter"));
  add(Ge("AV_GeleiderTemperatuurDikkekabelEdit", av, "", "Geleidertemperatuur", V(Calc.AV_GeleiderTemperatuurDikkekabel),
         1, 250, "", "Geleidertemperatuur van dikke kabel"));
  add(Naast(Ge("AV_GeleiderTemperatuurDunnekabelEdit", av, "", "", V(Calc.AV_GeleiderTemperatuurDunnekabel), 1, 250,
               "° C, voor dikke kabel resp. dunne kabel", "Geleidertemperatuur van dunne kabel")));
  auto codeLijst = [](std::string naam, std::string pad, std::string cap, auto f, std::vector<std::string> items,
                      std::vector<int32_t> codes, int32_t zonder) {
    TOptieControle c = Basis(std::move(naam), std::move(pad), "", std::move(cap), S::Radio);
    c.Items = std::move(items);
    c.Toon = [f, codes](const O& o, W& w) {
      w.I = -1;
      for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == f(const_cast<O&>(o))) w.I = static_cast<int32_t>(i);
    };
    c.Bewaar = [f, codes, zonder](const W& w, O& o) {
      f(o) = w.I >= 0 && static_cast<size_t>(w.I) < codes.size() ? codes[static_cast<size_t>(w.I)] : zonder;
    };
    Velden(c, f);
    return c;
  };
  add(codeLijst("AV_AanraakwijzeRadioGroup", av, "Aanraakwijze", V(Calc.AV_Aanraakwijze),
                {"Eén hand - één voet", "Eén hand - twee voeten", "Twee handen - twee voeten"}, {11, 12, 22}, 22));
  add(codeLijst("Wexa_UaRmCurveRadioGroup", av, "Rm = f(Ua)", V(Calc.AV_UaRmCurve), {"5%", "50%", "95%"}, {5, 50, 95},
                5));
  auto curve = [](std::string naam, std::string cap, auto f, std::string zonder) {
    TOptieControle c = Basis(std::move(naam), "Berekening/Aanrakingsveiligheid/Algemeen", "Gevarencurve", std::move(cap),
                             S::Lijst);
    for (const TGevarenCurveItem& i : GevarenCurveItems()) c.Items.emplace_back(i.Tekst);
    c.Toon = [f](const O& o, W& w) { w.I = GevarenCurveItemVanCode(f(const_cast<O&>(o))); };
    c.Bewaar = [f, zonder](const W& w, O& o) {
      const auto items = GevarenCurveItems();
      f(o) = w.I >= 0 && static_cast<size_t>(w.I) < items.size() ? std::string(items[static_cast<size_t>(w.I)].Code)
                                                                  : zonder;
    };
    Velden(c, f);
    // Which curve follows which standard, a line each.
    c.Hint = [] {
      std::string h = Vertaal("B, C1, C2, C3: IEC 60479; Lc: Netbeheer; t < 0,4 s, t < 0,2 s: NEN 1010; Overige: "
                              "alternatief of experimenteel or ACM");
      std::replace(h.begin(), h.end(), ';', '\n');
      return h;
    };
    return c;
  };
  add(curve("Wexa_GevarenCurveComboBox", "Normaal", V(Calc.AV_ItgCurve), "Lc"));
  add(curve("Wexa_GevarenRisicoCurveComboBox", "Bij risico", V(Calc.AV_ItgRisicoCurve), "25 V, 5 s"));
  const std::string ob = "Berekening/Aanrakingsveiligheid/Onderbroken aarding";
  add(Vk("AV_Onderbreking_BerekenenCheckBox", ob, "", "Berekenen", V(Calc.AV_Onderbreking_Berekenen)));
  add(Vk("AV_Onderbreking_NulKabelCheckBox", ob, "Onderbrekingen", "Kabel Nulgeleider", V(Calc.AV_Onderbreking_NulKabel)));
  add(Vk("AV_Onderbreking_AardeKabelCheckBox", ob, "Onderbrekingen", "Kabel Aardgeleider",
         V(Calc.AV_Onderbreking_AardeKabel)));
  add(Vk("AV_Onderbreking_NulAansluitkabelCheckBox", ob, "Onderbrekingen", "Aansluiting Nulgeleider",
         V(Calc.AV_Onderbreking_NulAansluitkabel)));
  add(Vk("AV_Onderbreking_AardeAansluitkabelCheckBox", ob, "Onderbrekingen", "Aansluiting Aardgeleider",
         V(Calc.AV_Onderbreking_AardeAansluitkabel)));
  add(Vk("AV_Onderbreking_AardingAansluitingCheckBox", ob, "Onderbrekingen", "Aansluiting Aardelektrode",
         V(Calc.AV_Onderbreking_AardingAansluiting)));
  add(Vk("AV_Onderbreking_NulAardeAansluitingCheckBox", ob, "Onderbrekingen", "Aansluiting Nul-aarde-koppeling",
         V(Calc.AV_Onderbreking_NulAardeAansluiting)));
  add(Vk("AV_Onderbreking_AardingTrafoCheckBox", ob, "Onderbrekingen", "Transformator Aardelektrode",
         V(Calc.AV_Onderbreking_AardingTrafo)));
  add(Vk("AV_Onderbreking_AardingKnooppuntCheckBox", ob, "Onderbrekingen", "Knooppunt Aardelektrode",
         V(Calc.AV_Onderbreking_AardingKnooppunt)));
  add(Vk("AV_Onderbreking_NulAardeKnooppuntCheckBox", ob, "Onderbrekingen", "Knooppunt Nul-aarde-koppeling",
         V(Calc.AV_Onderbreking_NulAardeKnooppunt)));

  const std::string kt = "Berekening/Kortsluiting";
  add(Re("Kortsluiting_MaxFoutTijdEdit", kt, "", "Maximale fouttijd", V(Calc.Kortsluiting_MaxFoutTijd), 0, 1000, "s",
         "Maximale fouttijd"));
  add(Sp("Kortsluiting_KabelResolutieSpinEdit", kt, "", "Kabelresolutie", V(Calc.Kortsluiting_KabelResolutie), 0, 100, "m"));
  add(Ge("Kortsluiting_DikkeKabelEdit", kt, "Geleidertemperatuur:", "- dikke kabel",
         V(Calc.Kortsluiting_GeleiderTemperatuurDikkekabel), 1, 250, "°C", "- dikke kabel"));
  add(Ge("Kortsluiting_DunneKabelEdit", kt, "Geleidertemperatuur:", "- dunne kabel",
         V(Calc.Kortsluiting_GeleiderTemperatuurDunnekabel), 1, 250, "°C", "- dunne kabel"));
  add(Vk("Kortsluiting_AlleenLSCheckBox", kt, "", "Alleen voor LS", V(Calc.Kortsluiting_AlleenLSNetveiligheid)));

  for (int s = 1; s <= 3; ++s) {
    const std::string p = "Berekening/Spanningsvastheid/Set " + Nr(s);
    TOptieControle n = Basis("SV_SetNaam" + Nr(s) + "Edit", p, "", "Naam", S::Tekst);
    n.Toon = [s](const O& o, W& w) { w.S = o.Calc.SV_SetNaam[s]; };
    n.Bewaar = [s](const W& w, O& o) { o.Calc.SV_SetNaam[s] = w.S; };
    n.Velden = [s](O& o) { return std::vector<const void*>{&o.Calc.SV_SetNaam[s]}; };
    add(n);
    struct TSv {
      const char* Naam;
      const char* Groep;
      const char* SubGroep;
      const char* Caption;
      Array<double, 1, 3> TCalculationOptions::*Lid;
      double Min, Max;
      const char* Eenheid;
      const char* Leesbaar;
    };
    const TSv velden[] = {
        {"SV_Pasym", "Asymmetrisch", "1-fase-belasting", "P", &TCalculationOptions::SV_Pasym, -1e6, 1e6, "kW", "P"},
        {"SV_Qasym", "Asymmetrisch", "1-fase-belasting", "Q", &TCalculationOptions::SV_Qasym, -1e6, 1e6, "kvar", "Q"},
        {"SV_MaxDipasym", "Asymmetrisch", "", "Maximale spanningsdip", &TCalculationOptions::SV_MaxDipasym, 0, 100, "%",
         "Maximale spanningsdip"},
        {"SV_MaxImpedantieasym", "Asymmetrisch", "", "Referentie-fase-nul-impedantie",
         &TCalculationOptions::SV_MaxImpedantieasym, 0, 10, "Ohm", "Referentie fase-nul-impedantie"},
        {"SV_Psym", "Symmetrisch", "3-fasen-belasting (totaal)", "P", &TCalculationOptions::SV_Psym, -1e6, 1e6, "kW",
         "P"},
        {"SV_Qsym", "Symmetrisch", "3-fasen-belasting (totaal)", "Q", &TCalculationOptions::SV_Qsym, -1e6, 1e6, "kvar",
         "Q"},
        {"SV_MaxDipsym", "Symmetrisch", "", "Maximale spanningsdip", &TCalculationOptions::SV_MaxDipsym, 0, 100, "%",
         "Maximale spanningsdip"},
        {"SV_MaxImpedantiesym", "Symmetrisch", "", "Referentie-fase-impedantie", &TCalculationOptions::SV_MaxImpedantiesym,
         0, 10, "Ohm", "Referentie fase-impedantie"},
    };
    for (const TSv& f : velden) {
      auto lid = f.Lid;
      TOptieControle c = Basis(std::string(f.Naam) + Nr(s) + "Edit", p, f.Groep, f.Caption, S::Reeel);
      c.SubGroep = f.SubGroep;
      c.Min = f.Min;
      c.Max = f.Max;
      c.Eenheid = f.Eenheid;
      c.LeesbareNaam = f.Leesbaar;
      c.Toon = [s, lid](const O& o, W& w) { w.D = (o.Calc.*lid)[s]; };
      c.Bewaar = [s, lid](const W& w, O& o) { (o.Calc.*lid)[s] = w.D; };
      c.Velden = [s, lid](O& o) { return std::vector<const void*>{&(o.Calc.*lid)[s]}; };
      add(c);
      if (std::string_view(f.Naam) == "SV_Qasym") {
        TOptieControle fase = Basis("SV_Faseasym" + Nr(s) + "ComboBox", p, "Asymmetrisch", "Fase", S::Lijst);
        fase.SubGroep = "1-fase-belasting";
        fase.Items = {"L1", "L2", "L3"};
        fase.Toon = [s](const O& o, W& w) {
          const int v = o.Calc.SV_Faseasym[s];
          w.I = v >= 1 && v <= 3 ? v - 1 : -1;
        };
        fase.Bewaar = [s](const W& w, O& o) {
          if (w.I >= 0) o.Calc.SV_Faseasym[s] = static_cast<uint8_t>(w.I + 1);
        };
        fase.Velden = [s](O& o) { return std::vector<const void*>{&o.Calc.SV_Faseasym[s]}; };
        add(fase);
      }
    }
  }

  const std::string mc = "Berekening/Macro";
  add(Ge("Macro_MaxIteratiesEdit", mc, "", "Maximaal aantal iteraties (while en repeat)", V(Macro_MaxIteraties), 0, 999,
         "", "Maximaal aantal iteraties"));
  add(Ge("Macro_MaxTijdEdit", mc, "", "Maximale uitvoeringstijd", V(Macro_MaxTijd), 0, 999, "s",
         "Maximale uitvoeringstijd"));
  add(Vk("Macro_CodeListCheckBox", mc, "", "Voorbeelden in macro-editor", V(Macro_CodeList)));

  const std::string ps = "Berekening/Pseudomonitor";
  add(Vk("KS5_OveralResultatenInFase1CheckBox", ps, "", "Overal resultaten in fase 1", V(KS5_OveralResultatenInFase1)));
  add(Sp("KS5_IteratiesSpinEdit", ps, "", "Aantal iteraties", V(KS5_Iteraties), 5, 25));
  add(Vk("KS5_BewaarMaxMetingInMeetveldCheckBox", ps, "",
         "Maandelijkse maximale waarde bewaren in metingen van meetveld", V(KS5_BewaarMaxMetingInMeetveld)));
  add(Vk("KS5_BewaarSlechtsteNetwerkenCheckBox", ps, "", "Extreme netwerken opslaan", V(KS5_BewaarSlechtsteNetwerken)));
  add(Tk("KS5_BewaarMapEdit", ps, "", "in map", V(KS5_BewaarMap)));
  const std::string fp = "Berekening/Foutplaatslokalisatie";
  add(Vk("KR5_WachtenCheckBox", fp, "", "Wachten", V(KR5_Wachten)));
  add(Blader(Tk("KR5_WachtMapEdit", fp, "", "Wachtmap", V(KR5_WachtRoot), S::Map), "Selecteer wachtmap", "Bladeren..."));
  auto complexDeel = [](std::string naam, std::string cap, TComplex O::*lid, bool imaginair) {
    TOptieControle c = Basis(std::move(naam), "Berekening/Foutplaatslokalisatie", "Marge foutimpedantie", std::move(cap),
                             S::Reeel);
    c.Max = 10;
    c.NaastVorige = imaginair;
    if (imaginair) c.Eenheid = "Ohm";
    c.Toon = [lid, imaginair](const O& o, W& w) { w.D = imaginair ? (o.*lid).im : (o.*lid).re; };
    c.Bewaar = [lid, imaginair](const W& w, O& o) { (imaginair ? (o.*lid).im : (o.*lid).re) = w.D; };
    c.Velden = [lid](O& o) { return std::vector<const void*>{&(o.*lid)}; };
    return c;
  };
  add(complexDeel("KR5_ZMarge1FREdit", "1 fasefout R", &O::KR5_ZMarge1F, false));
  add(complexDeel("KR5_ZMarge1FXEdit", "+ j", &O::KR5_ZMarge1F, true));
  add(complexDeel("KR5_ZMarge23FREdit", "2 en 3 fasefouten R", &O::KR5_ZMarge23F, false));
  add(complexDeel("KR5_ZMarge23FXEdit", "+ j", &O::KR5_ZMarge23F, true));
  const std::string ta = "Berekening/Transportanalyse";
  add(Blader(Tk("KQ9_ProgrammaMapEdit", ta, "", "T-programmamap", V(KQ9_ProgrammaRoot), S::Map), "Selecteer T-programmamap",
             "Bladeren..."));
  add(Blader(Tk("KQ9_OnderhoudMapEdit", ta, "", "Onderhoudmap", V(KQ9_OnderhoudRoot), S::Map), "Selecteer onderhoudmap",
             "Bladeren..."));
  add(Blader(Tk("KQ9_UurNetwerkenMapEdit", ta, "", "Uurnetwerkenmap", V(KQ9_UurNetwerkenRoot), S::Map),
             "Selecteer uurnetwerkenmap", "Bladeren..."));
  add(Vk("KQ9_RekenInfoCheckBox", ta, "", "Reken-info", V(KQ9_RekenInfo)));
  add(Tk("KQ9_Email_GeadresseerdenEdit", ta, "E-mail", "Geadresseerde(n)", V(KQ9_Email_Geadresseerden)));
  add(Tk("KQ9_Email_OnderwerpEdit", ta, "E-mail", "Onderwerp", V(KQ9_Email_Onderwerp)));
  add(Tk("KQ9_Email_AfzenderEdit", ta, "E-mail", "Afzender", V(KQ9_Email_Afzender)));
  add(Tk("KQ9_Email_SMTPserverEdit", ta, "E-mail", "SMTP", V(KQ9_Email_SMTPserver)));
  add(Re("KQ9_UhoogEdit", ta, "Spanningsfocus", "Uhoog", V(KQ9_Uhoog), 0, 1000, "kV", "Uhoog"));
  add(Re("KQ9_UlaagEdit", ta, "Spanningsfocus", "Ulaag", V(KQ9_Ulaag), 0, 1000, "kV", "Ulaag"));

  // ---- Netwerk ----
  const std::string okn = "Netwerk/Objectconfiguraties/Knooppunt";
  for (int i = 1; i <= 5; ++i) {
    const std::string g = "Configuratie " + Nr(i);
    TOptieControle n = Basis("KnooppuntSetNaam" + Nr(i) + "Edit", okn, g, "Naam", S::Tekst);
    n.NetwerkNaam = true;
    n.Toon = [i](const O& o, W& w) { w.S = o.Wexa_DefaultKnooppuntSetNaam[i]; };
    n.Bewaar = [i](const W& w, O& o) { o.Wexa_DefaultKnooppuntSetNaam[i] = w.S; };
    n.Velden = [i](O& o) { return std::vector<const void*>{&o.Wexa_DefaultKnooppuntSetNaam[i]}; };
    add(n);
    TOptieControle na = Basis("KnooppuntS_na" + Nr(i) + "CheckBox", okn, g, "N", S::Vink);
    na.Toon = [i](const O& o, W& w) { w.B = o.Wexa_DefaultKnooppuntS_na[i]; };
    na.Bewaar = [i](const W& w, O& o) { o.Wexa_DefaultKnooppuntS_na[i] = w.B; };
    na.Velden = [i](O& o) { return std::vector<const void*>{&o.Wexa_DefaultKnooppuntS_na[i]}; };
    add(na);
    TOptieControle aa = Basis("KnooppuntS_aa" + Nr(i) + "CheckBox", okn, g, "PE", S::Vink);
    aa.Toon = [i](const O& o, W& w) { w.B = o.Wexa_DefaultKnooppuntS_aa[i]; };
    aa.Bewaar = [i](const W& w, O& o) { o.Wexa_DefaultKnooppuntS_aa[i] = w.B; };
    aa.Velden = [i](O& o) { return std::vector<const void*>{&o.Wexa_DefaultKnooppuntS_aa[i]}; };
    add(aa);
    TOptieControle ra = Basis("KnooppuntRa" + Nr(i) + "Edit", okn, g, "Ra", S::Reeel);
    ra.Max = 1000;
    ra.Eenheid = "Ohm";
    ra.LeesbareNaam = "Ra";
    ra.Toon = [i](const O& o, W& w) { w.D = o.Wexa_DefaultKnooppuntRa[i]; };
    ra.Bewaar = [i](const W& w, O& o) { o.Wexa_DefaultKnooppuntRa[i] = w.D; };
    ra.Velden = [i](O& o) { return std::vector<const void*>{&o.Wexa_DefaultKnooppuntRa[i]}; };
    add(ra);
  }
  for (int i = 1; i <= 3; ++i) {
    const std::string pa = "Netwerk/Objectconfiguraties/Aansluiting/Aarding";
    const std::string g = "Configuratie " + Nr(i);
    auto tekst = [&](std::string naam, std::string pad, std::string groep, std::string cap,
                     Array<std::string, 1, 3> O::*lid) {
      TOptieControle c = Basis(std::move(naam), std::move(pad), std::move(groep), std::move(cap), S::Tekst);
      c.Toon = [i, lid](const O& o, W& w) { w.S = (o.*lid)[i]; };
      c.Bewaar = [i, lid](const W& w, O& o) { (o.*lid)[i] = w.S; };
      c.Velden = [i, lid](O& o) { return std::vector<const void*>{&(o.*lid)[i]}; };
      return c;
    };
    auto vink = [&](std::string naam, std::string cap, Array<bool, 1, 3> O::*lid) {
      TOptieControle c = Basis(std::move(naam), pa, g, std::move(cap), S::Vink);
      c.Toon = [i, lid](const O& o, W& w) { w.B = (o.*lid)[i]; };
      c.Bewaar = [i, lid](const W& w, O& o) { (o.*lid)[i] = w.B; };
      c.Velden = [i, lid](O& o) { return std::vector<const void*>{&(o.*lid)[i]}; };
      return c;
    };
    auto reeel = [&](std::string naam, std::string pad, std::string groep, std::string cap,
                     Array<double, 1, 3> O::*lid, std::string eenheid, std::string leesbaar) {
      TOptieControle c = Basis(std::move(naam), std::move(pad), std::move(groep), std::move(cap), S::Reeel);
      c.Max = 1000;
      c.Eenheid = std::move(eenheid);
      c.LeesbareNaam = std::move(leesbaar);
      c.Toon = [i, lid](const O& o, W& w) { w.D = (o.*lid)[i]; };
      c.Bewaar = [i, lid](const W& w, O& o) { (o.*lid)[i] = w.D; };
      c.Velden = [i, lid](O& o) { return std::vector<const void*>{&(o.*lid)[i]}; };
      return c;
    };
    {
      TOptieControle c = tekst("AansluitingAardingSetNaam" + Nr(i) + "Edit", pa, g, "Naam",
                               &O::Wexa_DefaultAansluitingAardingSetNaam);
      c.NetwerkNaam = true;
      add(c);
    }
    add(vink("AansluitingAardingS_na" + Nr(i) + "CheckBox", "N", &O::Wexa_DefaultAansluitingAardingS_na));
    add(vink("AansluitingAardingS_ma" + Nr(i) + "CheckBox", "Meterkast", &O::Wexa_DefaultAansluitingAardingS_ma));
    add(vink("AansluitingAardingS_aa" + Nr(i) + "CheckBox", "PE", &O::Wexa_DefaultAansluitingAardingS_aa));
    add(reeel("AansluitingAardingRa" + Nr(i) + "Edit", pa, g, "Ra", &O::Wexa_DefaultAansluitingAardingRa, "Ohm", "Ra"));
    const std::string pk = "Netwerk/Objectconfiguraties/Aansluiting/Kabel";
    const std::string set = "Set " + Nr(i);
    add(tekst("AansluitingKabelSetNaam" + Nr(i) + "Edit", pk, set, "Naam", &O::Wexa_DefaultAansluitingKabelSetNaam));
    add(reeel("AansluitingKabelLengte" + Nr(i) + "Edit", pk, set, "Lengte", &O::Wexa_DefaultAansluitingKabelLengte, "m",
              "Lengte"));
    {
      TOptieControle c = tekst("LSAansluitingKabelTypeComboBox" + Nr(i), pk, set, "Kabeltype",
                               &O::Wexa_DefaultAansluitingKabeltypeNaam);
      c.Soort = S::Lijst;
      c.Vuller = [i](const O& o) {
        std::vector<std::string> items{""};
        for (std::string& s : LsKabels()) items.push_back(std::move(s));
        VoegToeAlsOntbreekt(items, o.Wexa_DefaultAansluitingKabeltypeNaam[i]);
        return items;
      };
      add(c);
    }
    const std::string pb = "Netwerk/Objectconfiguraties/Aansluiting/Beveiliging";
    add(tekst("AansluitingBeveiligingSetNaam" + Nr(i) + "Edit", pb, set, "Naam",
              &O::Wexa_DefaultAansluitingBeveiligingSetNaam));
    {
      TOptieControle c = tekst("LSAansluitingBeveiligingTypeComboBox" + Nr(i), pb, set, "Beveiligingtype",
                               &O::Wexa_DefaultAansluitingBeveiligingTypeNaam);
      c.Soort = S::Lijst;
      c.Vuller = [i](const O& o) {
        std::vector<std::string> items{""};
        for (std::string& s : LsBeveiligingen()) items.push_back(std::move(s));
        VoegToeAlsOntbreekt(items, o.Wexa_DefaultAansluitingBeveiligingTypeNaam[i]);
        return items;
      };
      add(c);
    }
  }
  const std::string od = "Netwerk/Objectdefaults";
  add(Tk("KnooppuntConfiguratieEdit", od + "/Knooppunt", "", "Aardingsconfiguratie", V(Wexa_DefaultKnooppuntConfiguratie)));
  add(Verberg(Ls("DefaultGselectComboBox", od + "/Kabel", "", "Belastbaarheid", V(DefaultGselect),
                 {"Inom0 in lucht", "Inom1 bij G1", "Inom2 bij G2", "Inom3 bij G3"})));
  {
    TOptieControle c = TypeLijst("LSKabelTypeComboBox", od + "/Kabel", "", "Type", V(Wexa_DefaultKabeltype), LsKabels, false);
    c.Bewerkbaar = true;
    add(c);
  }
  const std::string otr = od + "/Transformator";
  add(Vk("TrafoS_a1CheckBox", otr, "", "Y", V(Wexa_DefaultTrafoS_a1)));
  add(Vk("TrafoS_naCheckBox", otr, "", "L", V(Wexa_DefaultTrafoS_na)));
  add(Vk("TrafoS_a2CheckBox", otr, "", "Y", V(Wexa_DefaultTrafoS_a2)));
  add(Vk("TrafoS_aaCheckBox", otr, "", "Ra", V(Wexa_DefaultTrafoS_aa)));
  add(Re("TrafoRaEdit", otr, "", "Ra", V(Wexa_DefaultTrafoRa), 0, 1000, "Ohm", "Ra"));
  const std::string onv = od + "/Netvoeding";
  add(Re("NetvoedingSk2nomEdit", onv, "", "Sk\"nom", V(Wexa_DefaultNetvoedingSk2nom), 0, 1e8, "MVA", "Sk\"nom"));
  add(Opschrift("NetvoedingFasespanningLabel", onv, "", "Fasespanning indien < 1000 V"));
  add(Opschrift("NetvoedingGekoppeldeSpanningLabel", onv, "", "Gekoppelde spanning indien >= 1000 V"));
  for (int i = 1; i <= 5; ++i) {
    const std::string g = "Set " + Nr(i);
    TOptieControle mn = Basis("NetvoedingUmin" + Nr(i) + "Edit", onv, g, "Umin", S::Reeel);
    mn.Max = 100000;
    mn.Eenheid = "V";
    mn.LeesbareNaam = "Umin" + Nr(i);
    mn.Toon = [i](const O& o, W& w) { w.D = o.Wexa_DefaultNetvoedingUmin[i]; };
    mn.Bewaar = [i](const W& w, O& o) { o.Wexa_DefaultNetvoedingUmin[i] = w.D; };
    mn.Velden = [i](O& o) {
      return std::vector<const void*>{&o.Wexa_DefaultNetvoedingUmin[i], &o.Wexa_DefaultNetvoedingUmax[i]};
    };
    add(mn);
    TOptieControle mx = mn;
    mx.Naam = "NetvoedingUmax" + Nr(i) + "Edit";
    mx.Caption = "Umax";
    mx.LeesbareNaam = "Umax" + Nr(i);
    mx.Toon = [i](const O& o, W& w) { w.D = o.Wexa_DefaultNetvoedingUmax[i]; };
    mx.Bewaar = [i](const W& w, O& o) { o.Wexa_DefaultNetvoedingUmax[i] = w.D; };
    add(mx);
  }
  add(Re("BelastingCosEdit", od + "/Belasting", "", "cos phi", V(Wexa_DefaultBelastingCos), 0, 1, "", "Cosinus phi"));
  add(Ls("AansluitingFasenComboBox", od + "/Aansluiting", "", "Fasen", V(Wexa_DefaultAansluitingFasen),
         {"éénfase, willekeurig", "L1", "L2", "L3", "driefasen"}));
  add(LijstRaster("LS_SAP_AdvStringGrid", od + "/Groei en profiel",
                  {"Belastingtypenaam", "Groeinaam", "Profielnaam 1", "Profielnaam 2"},
                  {&O::LS_SAP_Belastingtypen, &O::LS_SAP_Groeien, &O::LS_SAP_Profielen1, &O::LS_SAP_Profielen2}));
  for (TOptieControle c :
       {LijstRaster("DefaultGroeiAdvStringGrid", "Netwerk/Standaardtrends/Groei", {"Naam", "Groeipercentage"},
                    {&O::Default_Groeinamen, &O::Default_Groeipercentages}),
        LijstRaster("DefaultPatroonAdvStringGrid", "Netwerk/Standaardtrends/Profiel", {"Profielnaam", "Profieltypenaam"},
                    {&O::Default_Patroonnamen, &O::Default_Patroontypenamen})}) {
    c.NetwerkNaam = true;  // the names of the growths and profiles a new network is made with
    add(c);
  }

  const std::string wz = "Netwerk/Wizarddefaults";
  add(Re("Wizard_UnomMSEdit", wz, "Standaard middenspanning", "Unom,ff", V(Wizard_UnomMS), 1000, 100000, "V", "Unom,MS"));
  add(Re("Wizard_Sk2nomEdit", wz, "Netvoeding", "Sk\"nom", V(Wizard_Sk2nom), 0, 1e8, "MVA", "Sk\"nom"));
  add(TypeLijst("Wizard_TrafotypeComboBox", wz, "Standaardtransformator", "Type", V(Wizard_Trafotype), [] {
        return TypeNamen(TransformerTypes,
                         [](const TTrafotype& t) { return t.Unom1 > 1 && t.Unom1 < 30 && t.Unom2 < 1; });
      }, true));
  add(Sp("Wizard_TrapstandSpinEdit", wz, "Standaardtransformator", "Trapstand", V(Wizard_Trapstand), -99, 99));
  {
    TOptieControle c = Sp("Wizard_UnomLSSpinEdit", wz, "Standaard laagspanning", "Unom,fn", V(Wizard_Trapstand), 220, 240,
                          "V");
    c.Toon = [](const O& o, W& w) { w.I = static_cast<int32_t>(std::nearbyint(o.Wizard_UnomLS)); };
    c.Bewaar = [](const W& w, O& o) { o.Wizard_UnomLS = w.I; };
    Velden(c, V(Wizard_UnomLS));
    add(c);
  }
  add(TypeLijst("Wizard_BelastingtypeComboBox", wz, "Standaard laagspanning", "Belastingtype", V(Wizard_Belastingtype),
                [] { return TypeNamen(LoadTypes, [](const auto&) { return true; }); }, true));
  {
    TOptieControle c = Basis("Wizard_KnooppuntConfiguratieComboBox", wz, "Standaard laagspanning", "Knooppuntconfiguratie",
                             S::Lijst);
    c.Items = {"Configuratie 1", "Configuratie 2", "Configuratie 3", "Configuratie 4"};
    c.Toon = [](const O& o, W& w) {
      const int32_t v = o.Wizard_KnooppuntConfiguratie;
      w.I = v >= 1 && v <= 4 ? v - 1 : -1;
    };
    c.Bewaar = [](const W& w, O& o) {
      if (w.I >= 0) o.Wizard_KnooppuntConfiguratie = w.I + 1;
    };
    Velden(c, V(Wizard_KnooppuntConfiguratie));
    add(c);
  }
  add(TypeLijst("Wizard_KabeltypeComboBox", wz, "Standaard laagspanning", "Kabeltype", V(Wizard_Kabeltype), [] {
        return TypeNamen(CableTypes, [](const TKabeltype& t) { return t.Unom < 1; });
      }, true));
  add(Ls("Wizard_FasenComboBox", wz, "Standaard laagspanning", "Fasen", V(Wizard_Fasen),
         {"L1/L2/L3", "L1", "L2", "L3", "driefasen"}));
  return v;
}

#undef V

}  // namespace

const std::vector<TOptiePagina>& OptiePaginas() {
  static const std::vector<TOptiePagina> paginas = {
      {"Editor", 0},
      {"Editor/Algemeen", 701},
      {"Editor/Menu", 702, true},
      {"Editor/Tekenen", 703},
      {"Editor/Presentatiedefaults", 705},
      {"Editor/Positiedefaults", 706},
      {"Editor/Weergave", 707},
      {"Editor/Variabelen", 0},
      {"Bestandslokaties", 711},
      {"Bestandslokaties/Algemeen", 711},
      {"Bestandslokaties/Afbeeldingen", 711},
      {"Bestandslokaties/Specifiek", 711, true},
      {"Bestandslokaties/Info", 711},
      {"Netwerk", 0},
      {"Netwerk/Objectconfiguraties", 0},
      {"Netwerk/Objectconfiguraties/Knooppunt", 0},
      {"Netwerk/Objectconfiguraties/Aansluiting", 0},
      {"Netwerk/Objectconfiguraties/Aansluiting/Aarding", 0},
      {"Netwerk/Objectconfiguraties/Aansluiting/Kabel", 0},
      {"Netwerk/Objectconfiguraties/Aansluiting/Beveiliging", 0},
      {"Netwerk/Objectdefaults", 708},
      {"Netwerk/Objectdefaults/Knooppunt", 708},
      {"Netwerk/Objectdefaults/Kabel", 708},
      {"Netwerk/Objectdefaults/Transformator", 708},
      {"Netwerk/Objectdefaults/Netvoeding", 708},
      {"Netwerk/Objectdefaults/Belasting", 708},
      {"Netwerk/Objectdefaults/Aansluiting", 708},
      {"Netwerk/Objectdefaults/Beveiliging", 708},
      {"Netwerk/Objectdefaults/Beveiliging/Kabel", 708},
      {"Netwerk/Objectdefaults/Beveiliging/Transformator", 708},
      {"Netwerk/Objectdefaults/Beveiliging/Synchrone generator", 708},
      {"Netwerk/Objectdefaults/Beveiliging/Asynchrone generator", 708},
      {"Netwerk/Objectdefaults/Beveiliging/Asynchrone motor", 708},
      {"Netwerk/Objectdefaults/Groei en profiel", 708},
      {"Netwerk/Standaardtrends", 0},
      {"Netwerk/Standaardtrends/Groei", 0},
      {"Netwerk/Standaardtrends/Profiel", 0},
      {"Netwerk/Wizarddefaults", 712},
      {"Berekening", 713},
      {"Berekening/Algemeen", 713},
      {"Berekening/Grenzen", 713, true},
      {"Berekening/Presets", 713, true},
      {"Berekening/Loadflow", 713, true},
      {"Berekening/Kosten", 713, true},
      {"Berekening/Betrouwbaarheid", 713, true},
      {"Berekening/Beveiliging", 713, true},
      {"Berekening/IEC 61363", 713, true},
      {"Berekening/Vlamboog", 713, true},
      {"Berekening/Netanalyse", 713, true},
      {"Berekening/Netanalyse/Spanningsdipanalyse en beveiligingsanalyse", 713, true},
      {"Berekening/Netanalyse/Beveiligingsanalyse", 713, true},
      {"Berekening/Netanalyse/Storingsanalyse", 713, true},
      {"Berekening/Netanalyse/Knelpuntenanalyse", 713, true},
      {"Berekening/Netanalyse/Beveiliging Dralen", 713, true},
      {"Berekening/Loadflow / netbelasting", 713},
      {"Berekening/Aanrakingsveiligheid", 713},
      {"Berekening/Aanrakingsveiligheid/Algemeen", 713},
      {"Berekening/Aanrakingsveiligheid/Onderbroken aarding", 713},
      {"Berekening/Kortsluiting", 713},
      {"Berekening/Spanningsvastheid", 713},
      {"Berekening/Spanningsvastheid/Set 1", 713},
      {"Berekening/Spanningsvastheid/Set 2", 713},
      {"Berekening/Spanningsvastheid/Set 3", 713},
      {"Berekening/Macro", 713},
      {"Berekening/Pseudomonitor", 713, true},
      {"Berekening/Foutplaatslokalisatie", 713, true},
      {"Berekening/Transportanalyse", 713, true},
      {"Afdrukken", 715},
      {"Geografie", 716},
      {"Geografie/Algemeen", 716},
      {"Geografie/Kaarten", 716},
      {"Geografie/Google Earth", 716},
  };
  return paginas;
}

std::string OuderPagina(const std::string& pad) {
  std::string ouder;
  for (const TOptiePagina& p : OptiePaginas())
    if (p.Pad.size() > ouder.size() && pad.size() > p.Pad.size() + 1 && pad.starts_with(p.Pad + "/")) ouder = p.Pad;
  return ouder;
}

std::string PaginaCaption(const std::string& pad) {
  const std::string ouder = OuderPagina(pad);
  return ouder.empty() ? pad : pad.substr(ouder.size() + 1);
}

const std::vector<TOptieControle>& OptieCatalogus() {
  static const std::vector<TOptieControle> catalogus = Maak();
  return catalogus;
}

const TOptieControle* ZoekOptieControle(const std::string& naam) {
  for (const TOptieControle& c : OptieCatalogus())
    if (c.Naam == naam) return &c;
  return nullptr;
}

std::vector<TOptieWaarde> OptieWaarden(const TOptions& opties) {
  std::vector<TOptieWaarde> w(OptieCatalogus().size());
  for (size_t i = 0; i < w.size(); ++i)
    if (OptieCatalogus()[i].Toon) OptieCatalogus()[i].Toon(opties, w[i]);
  return w;
}

void BewaarOptieWaarden(const std::vector<TOptieWaarde>& waarden, TOptions& opties) {
  for (size_t i = 0; i < waarden.size() && i < OptieCatalogus().size(); ++i) {
    const TOptieControle& c = OptieCatalogus()[i];
    if (c.Bewaar && c.Soort != TOptieSoort::Info) c.Bewaar(waarden[i], opties);
  }
}

std::string ControleerOptieWaarde(const TOptieControle& c, const TOptieWaarde& w) {
  const std::string naam = Vertaal(c.LeesbareNaam.empty() ? c.Naam : c.LeesbareNaam);
  if (c.Soort == TOptieSoort::Reeel) {
    TDoubleEditState s{w.D, c.Min, c.Max, naam};
    const TEditStatus st = std::isnan(w.D) ? TEditStatus::Invalid
                           : w.D > c.Max   ? TEditStatus::TooLarge
                           : w.D < c.Min   ? TEditStatus::TooSmall
                                           : TEditStatus::Unchanged;
    return st == TEditStatus::Unchanged ? std::string() : DoubleEditErrorText(naam, st, s);
  }
  if (c.Soort == TOptieSoort::Geheel) {
    TLongIntEditState s{w.I, static_cast<int32_t>(c.Min), static_cast<int32_t>(c.Max), naam};
    const TEditStatus st = w.I > c.Max ? TEditStatus::TooLarge : w.I < c.Min ? TEditStatus::TooSmall : TEditStatus::Unchanged;
    return st == TEditStatus::Unchanged ? std::string() : LongIntEditErrorText(naam, st, s);
  }
  return {};
}

std::string ControleerOptieTekst(const TOptieControle& c, const TOptieWaarde& w, int32_t* rij, int32_t* kolom) {
  // A value of the options file is one line; a name the network file keeps too stands there
  // between apostrophes.
  const auto fout = [](const std::string& tekst, const std::string& caption, bool naam) {
    return UnkeptCharacterRefusal(caption, tekst, naam ? TTextPlace::Apostrophes : TTextPlace::Line);
  };
  const std::string naam = Vertaal(!c.LeesbareNaam.empty() ? c.LeesbareNaam : !c.Caption.empty() ? c.Caption : c.Naam);
  switch (c.Soort) {
    case TOptieSoort::Tekst:
    case TOptieSoort::Map:
    case TOptieSoort::Bestand: return fout(w.S, naam, c.NetwerkNaam);
    case TOptieSoort::Lijst: return c.Bewerkbaar ? fout(w.S, naam, c.NetwerkNaam) : std::string();
    case TOptieSoort::Raster: {
      // Every refusal of a grid's cell names its row, besides selecting the cell.
      const auto bij = [&](size_t r, size_t k, const std::string& melding) {
        if (rij) *rij = static_cast<int32_t>(r);
        if (kolom) *kolom = static_cast<int32_t>(k);
        return Vertaal("Rij") + " " + std::to_string(r + 1) + ": " + melding;
      };
      // Every grid of the options keys its rows in the file by its first cell, as stored
      // (trimmed): the name is held to the rule of a key, and one row per name, as the file
      // compares keys (without regard to case); where the file keeps a row only under a name,
      // a row with anything in it needs one.
      std::vector<std::pair<std::string, size_t>> namen;
      std::optional<size_t> naamloos;
      for (size_t r = 0; r < w.Rijen.size(); ++r) {
        const std::vector<std::string>& cellen = w.Rijen[r];
        for (size_t k = 0; k < cellen.size(); ++k) {
          const std::string kop = k < c.Items.size() ? Vertaal(c.Items[k]) : naam;
          if (std::string melding = fout(cellen[k], kop, c.NetwerkNaam && k == 0); !melding.empty())
            return bij(r, k, std::move(melding));
          if (k > 0) continue;
          const std::string sleutel = Trim(cellen[0]);
          if (std::string melding = UnkeptCharacterRefusal(kop, sleutel, TTextPlace::Key); !melding.empty())
            return bij(r, k, std::move(melding));
          if (sleutel.empty()) {
            // As the row is stored: its name trimmed, its other cells as they are.
            if (c.NaamNodig && std::any_of(cellen.begin() + 1, cellen.end(), [](const std::string& t) { return !t.empty(); }))
              return bij(r, k, kop + " " + Vertaal("is leeg; het bestand bewaart een rij alleen onder een naam."));
            // A grid that keeps a row without a name (its value trimmed) keeps it under the
            // empty key, which the file has once.
            if (std::all_of(cellen.begin() + 1, cellen.end(), [](const std::string& t) { return Trim(t).empty(); }))
              continue;
            if (naamloos)
              return bij(r, k,
                         kop + " " + Vertaal("is leeg, net als in rij") + " " + std::to_string(*naamloos + 1) + "; " +
                             Vertaal("het bestand bewaart maar één rij zonder naam."));
            naamloos = r;
            continue;
          }
          for (const auto& [eerder, waar] : namen)
            if (SameTextIgnoringCase(eerder, sleutel))
              return bij(r, k,
                         kop + " \"" + sleutel + "\" " + Vertaal("staat al in rij") + " " + std::to_string(waar + 1) +
                             "; " + Vertaal("het bestand bewaart elke naam maar één keer."));
          namen.emplace_back(sleutel, r);
        }
      }
      return {};
    }
    default: return {};
  }
}

bool IsOptieGemarkeerd(const TOptieControle& c, TOptions& werk) {
  if (c.NietMarkeren || !c.Velden) return false;
  for (const void* veld : c.Velden(werk)) {
    const int flag = OptionKeyFlagOfField(werk, veld);
    if (flag >= 0 && flag <= 499 && OptionKeyPresent[2][flag]) return true;
  }
  return false;
}

std::string OptieEenheid(const TOptieControle& c, const TOptions& opties) {
  if (c.Eenheid.empty()) return {};
  return (c.ValutaEenheid ? opties.Valuta : std::string()) + Vertaal(c.Eenheid);
}

std::string FoutweerstandenHint() {
  const std::string maximaal = " " + Vertaal("is maximaal") + " ";
  const std::string tiende = FormatFloatAuto(0.1);
  return "10 kV:\n"
         "100 Ohm" + maximaal + "3 MVA\n"
         "10 Ohm" + maximaal + "30 MVA\n"
         "1 Ohm" + maximaal + "300 MVA\n" +
         tiende + " Ohm" + maximaal + "3000 MVA\n"
         "\n" +
         FormatFloatAuto(0.4) + " kV:\n"
         "10 Ohm" + maximaal + "50 kVA\n"
         "1 Ohm" + maximaal + "500 kVA\n" +
         tiende + " Ohm" + maximaal + "5000 kVA";
}

std::string ApplicatieInfo(const std::string& programma) {
  // The time the program's file was made stands for the time it was built (day 25569 is
  // 1 January 1970, where the file system's seconds start).
  struct stat st {};
  if (programma.empty() || ::stat(PathFromUtf8(programma).c_str(), &st) != 0) return programma;
  return programma + " " + Vertaal("van") + " " +
         DateTimeToText(25569.0 + static_cast<double>(st.st_mtime) / 86400.0) + " UTC";
}

std::string OptiesCaption(const std::string& naam) {
  std::string c = Vertaal("Opties");
  if (!IsBlankText(naam)) c += " [" + naam + "]";
  return c;
}

TOptieVlaggen OptieVlaggen(const TOptions& a, const TOptions& b) {
  TOptieVlaggen v;
  v.TypeItemsChanged = a.TypeFile1 != b.TypeFile1 || a.TypeFile2 != b.TypeFile2;
  v.ResultColorsChanged = a.LaagKleur != b.LaagKleur || a.LagerKleur != b.LagerKleur || a.HoogKleur != b.HoogKleur ||
                          a.HogerKleur != b.HogerKleur || a.AlertKleur != b.AlertKleur;
  for (int i = 1; i <= 5; ++i)
    v.DefaultObjectsChanged = v.DefaultObjectsChanged ||
                              a.Wexa_DefaultKnooppuntSetNaam[i] != b.Wexa_DefaultKnooppuntSetNaam[i] ||
                              a.Wexa_DefaultKnooppuntS_na[i] != b.Wexa_DefaultKnooppuntS_na[i] ||
                              a.Wexa_DefaultKnooppuntS_aa[i] != b.Wexa_DefaultKnooppuntS_aa[i] ||
                              a.Wexa_DefaultKnooppuntRa[i] != b.Wexa_DefaultKnooppuntRa[i];
  for (int i = 1; i <= 3; ++i)
    v.DefaultObjectsChanged =
        v.DefaultObjectsChanged ||
        a.Wexa_DefaultAansluitingAardingSetNaam[i] != b.Wexa_DefaultAansluitingAardingSetNaam[i] ||
        a.Wexa_DefaultAansluitingAardingS_na[i] != b.Wexa_DefaultAansluitingAardingS_na[i] ||
        a.Wexa_DefaultAansluitingAardingS_ma[i] != b.Wexa_DefaultAansluitingAardingS_ma[i] ||
        a.Wexa_DefaultAansluitingAardingS_aa[i] != b.Wexa_DefaultAansluitingAardingS_aa[i] ||
        a.Wexa_DefaultAansluitingAardingRa[i] != b.Wexa_DefaultAansluitingAardingRa[i] ||
        a.Wexa_DefaultAansluitingKabelSetNaam[i] != b.Wexa_DefaultAansluitingKabelSetNaam[i] ||
        a.Wexa_DefaultAansluitingKabelLengte[i] != b.Wexa_DefaultAansluitingKabelLengte[i] ||
        a.Wexa_DefaultAansluitingKabeltypeNaam[i] != b.Wexa_DefaultAansluitingKabeltypeNaam[i] ||
        a.Wexa_DefaultAansluitingBeveiligingSetNaam[i] != b.Wexa_DefaultAansluitingBeveiligingSetNaam[i] ||
        a.Wexa_DefaultAansluitingBeveiligingTypeNaam[i] != b.Wexa_DefaultAansluitingBeveiligingTypeNaam[i];
  v.CalcChanged = !(a.Calc == b.Calc);
  return v;
}

const std::vector<TTypeBeveiligingPagina>& TypeBeveiligingPaginas() {
  static const std::vector<TTypeBeveiligingPagina> paginas = {
      {"Netwerk/Objectdefaults/Beveiliging/Kabel", false, LsKabels, LsBeveiligingen, nullptr,
       [](O& o) { return std::pair{&o.LS_KB_Kabeltypen, &o.LS_KB_Beveiligingtypen}; }},
      {"Netwerk/Objectdefaults/Beveiliging/Transformator", true,
       [] { return TypeNamen(TransformerTypes, [](const auto&) { return true; }); },
       [] {
         std::vector<std::string> v = TypeNamen(FuseTypes, [](const TSmeltveiligheidType& t) { return t.Unom > 1; });
         for (std::string& s : TypeNamen(CurrentProtectionTypes, [](const auto&) { return true; })) v.push_back(s);
         return v;
       },
       [] { return TypeNamen(FuseTypes, [](const TSmeltveiligheidType& t) { return t.Unom <= 1; }); },
       [](O& o) { return std::pair{&o.LS_TB_Trafotypen, &o.LS_TB_Beveiligingtypen}; }},
      {"Netwerk/Objectdefaults/Beveiliging/Synchrone generator", false,
       [] { return TypeNamen(SynchronousGeneratorTypes, [](const auto&) { return true; }); }, LsBeveiligingen, nullptr,
       [](O& o) { return std::pair{&o.LS_SGB_Syngentypen, &o.LS_SGB_Beveiligingtypen}; }},
      {"Netwerk/Objectdefaults/Beveiliging/Asynchrone generator", false,
       [] { return TypeNamen(AsynchronousGeneratorTypes, [](const auto&) { return true; }); }, LsBeveiligingen, nullptr,
       [](O& o) { return std::pair{&o.LS_ASGB_Asyngentypen, &o.LS_ASGB_Beveiligingtypen}; }},
      {"Netwerk/Objectdefaults/Beveiliging/Asynchrone motor", false,
       [] { return TypeNamen(AsynchronousMotorTypes, [](const auto&) { return true; }); }, LsBeveiligingen, nullptr,
       [](O& o) { return std::pair{&o.LS_ASMB_Asynmottypen, &o.LS_ASMB_Beveiligingtypen}; }},
  };
  return paginas;
}

int32_t PaarIndex(const TStringList& typen, const std::string& type) { return typen.IndexOf(type); }

void ZetPaar(TStringList& typen, TStringList& beveiligingen, const std::string& type, const std::string& waarde) {
  const int32_t i = PaarIndex(typen, type);
  const bool weg = waarde.empty() || waarde == ";";
  if (weg) {
    if (i >= 0) {
      typen.Delete(i);
      if (i < beveiligingen.Count()) beveiligingen.Delete(i);
    }
    return;
  }
  if (i >= 0) {
    while (beveiligingen.Count() <= i) beveiligingen.Add("");
    beveiligingen[i] = waarde;
  } else {
    typen.Add(type);
    while (beveiligingen.Count() < typen.Count() - 1) beveiligingen.Add("");
    beveiligingen.Add(waarde);
  }
}

TOptieBestandDialoog OptieBestandDialoogVan(const std::string& control) {
  if (control == "TypeFileEdit1" || control == "TypeFileEdit2") return TOptieBestandDialoog::Excel;
  if (control == "CompanyInfoFileEdit") return TOptieBestandDialoog::Rtf;
  return TOptieBestandDialoog::Geen;
}

TOptieBestandDialoog VoettekstBestandDialoog(int32_t tag, int32_t inhoud, bool linkerKnop) {
  if (!linkerKnop || tag < 1 || tag > 5) return TOptieBestandDialoog::Geen;
  if (inhoud == 2) return TOptieBestandDialoog::Afbeelding;
  if (inhoud == 3) return TOptieBestandDialoog::Tekst;
  return TOptieBestandDialoog::Geen;
}

TFileChoice OptieBestandKeuze(TOptieBestandDialoog dialoog, const std::string& tekst) {
  struct TFilter {
    const char* Omschrijving;
    const char* Patronen;
  };
  struct TDialoog {
    TOptieBestandDialoog Soort;
    const char* Titel;
    const char* Extensie;
    std::vector<TFilter> Filters;
  };
  static const TDialoog dialogen[] = {
      {TOptieBestandDialoog::Geen, "Selecteer bestand", "", {}},
      {TOptieBestandDialoog::Afbeelding,
       "Selecteer afbeelding",
       "",
       {{"Bitmap (*.bmp)", "*.bmp"},
        {"JPEG-indeling (*.jpg,*.jpeg)", "*.jpg;*.jpeg"},
        {"Windows metafile (*.emf,*.wmf)", "*.emf;*.wmf"}}},
      {TOptieBestandDialoog::Tekst, "Selecteer tekstbestand", "txt", {{"Tekstbestanden (*.txt)", "*.txt"}}},
      {TOptieBestandDialoog::Rtf,
       "Selecteer RTF-bestand",
       "rtf",
       {{"RTF-bestanden (*.rtf)", "*.rtf"},
        {"HTML-bestanden (*.html,*.htm)", "*.html;*.htm"},
        {"Tekstbestanden (*.txt)", "*.txt"}}},
      {TOptieBestandDialoog::Excel,
       "Selecteer Excel-bestand",
       "xlsx",
       {{"Excel-bestanden (*.xlsx,*.xls,*.xlsm)", "*.xlsx;*.xls;*.xlsm"}}},
  };
  TFileChoice k;
  for (const TDialoog& d : dialogen) {
    if (d.Soort != dialoog) continue;
    k.Title = Vertaal(d.Titel);
    k.DefaultExt = d.Extensie;
    for (const TFilter& f : d.Filters)
      k.Filter += (k.Filter.empty() ? "" : "|") + Vertaal(f.Omschrijving) + "|" + f.Patronen;
  }
  if (!IsBlankText(tekst)) {
    const std::filesystem::path pad = PathFromUtf8(tekst);
    k.InitialDir = PathToUtf8(pad.parent_path());
    k.FileName = PathToUtf8(pad.filename());
  }
  return k;
}

}  // namespace wexa
