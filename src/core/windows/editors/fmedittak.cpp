/*
 * Edits many branches at once, with rows common to every branch and a page per branch kind. Each
 * row number is kept in a member, which Toon uses to fill the lists and the PasToe methods use to
 * read the entries back. OK checks the numbers and walks the branches; PasToe writes the common
 * rows, then the part for the branch's own kind, with cables handed on to PasToeKabel. Both report
 * whether anything changed. Library types are copied into the object's own type, whereas growths
 * and patterns are set as pointers to shared objects.
 */
#include "core/windows/editors/fmedittak.h"

#include <algorithm>
#include <set>

#include "core/editing/klembord.h"
#include "core/engineering/teksthulp.h"
#include "core/engineering/belastingen.h"
#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/invoergrenzen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/tellen.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/model/zoeken.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// A switch row of both ends: "Van" and "Naar" of one conductor.
std::vector<TInvoer> Uiteinden(const std::string& geleider) {
  // Field 0 is "Van" and field 1 "Naar", the numbers by which the write methods read them. The
  // second field drops the label so that the conductor is named once per row.
  TInvoer van;
  van.Soort = TInvoerSoort::Vink;
  van.Label = geleider;
  van.VinkTekst = "Van";
  TInvoer naar = van;
  naar.Label.clear();
  naar.VinkTekst = "Naar";
  return {van, naar};
}

// Goes by the first node alone. Exactly 1 kV is not low voltage, and neither is a branch without a
// first node.
bool Laagspanning(const TTak& t) { return t.FirstKnoop && t.FirstKnoop->Unom < 1.0; }

}  // namespace

TMultipleTakEditForm::TMultipleTakEditForm() : TCollectiefDialoog("Takken collectief bewerken") {
  const int32_t algemeen = Pagina("Algemeen");
  const char* geleiders[5] = {"L1", "L2", "L3", "N", "PE"};
  const char* ids[5] = {"s_L1", "s_L2", "s_L3", "s_N", "s_PE"};
  for (size_t i = 0; i < 5; ++i) s_[i] = Voeg(ids[i], algemeen, Uiteinden(geleiders[i]));
  naam_ = Voeg("TakNaam", algemeen, {Tekstveld("Naam", 25)});
  bijzonderheid_ = BijzonderheidRij(Pagina("Bijzonderheid"));
  coordinaten_ = VoegVinkje("CoordinatenVerwijderen", Pagina("Geografie"), "Alle coördinaten verwijderen");

  // Makes a page and notes which kind it belongs to; Toon goes through these notes to decide which
  // pages to show. A kind's page made with plain Pagina would escape that test.
  const auto soortPagina = [this](const char* caption, uint8_t soort) {
    const int32_t p = Pagina(caption, -1, 1);
    soortPaginas_.push_back({p, soort});
    return p;
  };
  const auto hRijen = [this](const std::string& voor, int32_t pagina, std::array<int32_t, 4>& rijen) {
    for (size_t i = 0; i < 4; ++i)
      rijen[i] = Voeg(voor + "_s_H" + std::to_string(i + 1), pagina, Uiteinden("h" + std::to_string(i + 1)));
  };

  int32_t link = soortPagina("Link", tkLink);
  hRijen("Link", Pagina("Schakeling", link, 1), linkH_);

  const int32_t kabel = soortPagina("Kabel", tkKabel);
  int32_t p = Pagina("Algemeen", kabel, 1);
  kabeltype_ = Voeg("Kabeltype", p, {Keuzeveld("LS-kabeltype"), Keuzeveld("eventueel alleen voor kabeltype")});
  // Runs on any change to the row, both its tick and a choice in either list, so the handler has
  // to tell those cases apart.
  Rij(kabeltype_).BijWijziging = [this] { VulOudeKabeltypen(); };
  lengte_ = Voeg("KabelLengte", p, {Getalveld("Lengte", "Lengte", KabelLengteMinimum, KabelLengteMaximum, 1, "m")});
  nieuw_ = Voeg("Nieuw", p, {Vinkveld("Nieuw")});
  hRijen("Kabel", Pagina("Schakeling", kabel, 1), kabelH_);
  p = Pagina("Belasting", kabel, 1);
  g_ = Voeg("Gelijktijdigheid", p, {Getalveld("Gelijktijdigheid", "Gelijktijdigheid", 0, 1, 1)});
  // PasToeKabel casts the chosen index straight to TBelastingGedragSoort, so these entries must
  // stay in the order of that enum.
  gedrag_ = Voeg("GedragSoort", p,
                 {Keuzeveld("Gedrag", {{Vertaal("constante stroom")}, {Vertaal("constant vermogen")},
                                       {Vertaal("constante impedantie")}})});
  groei_ = Voeg("Groei", p, {Keuzeveld("Groei")});
  patroon_ = Voeg("Patroon", p, {Keuzeveld("Profiel")});
  p = Pagina("Zeduvu-Zedezuzu", kabel, 1);
  saType_ = Voeg("Belastingtype", p, {Keuzeveld("Type")});
  std::vector<TKeuzeItem> fasen;
  // The position is stored as the phase code: "L1/L2/L3" is written as 0, "L1" as 1 and
  // "driefasig" as 4. Reordering the texts would change what is written.
  for (const char* f : {"L1/L2/L3", "L1", "L2", "L3", "driefasig"}) fasen.push_back({Vertaal(f)});
  saFasen_ = Voeg("SAFasen", p, {Keuzeveld("Fase(n)", fasen)});
  saGroei_ = Voeg("SAGroei", p, {Keuzeveld("Groei")});
  saPatroon1_ = Voeg("SAPatroon1", p, {Keuzeveld("Profiel 1")});
  saPatroon2_ = Voeg("SAPatroon2", p, {Keuzeveld("Profiel 2")});
  woningAarding_ = Voeg("WoningAarding", p, {Vinkveld("Aarding")});
  woningRa_ = Voeg("WoningRa", p, {Getalveld("Ra", "Ra", 0, 1000, 0, "Ohm")});
  p = Pagina("Warmtepomp", kabel, 1);
  wpAantal_ = Voeg("WarmtepompAantal", p, {Geheelveld("Aantal", "Aantal", 0, 1000, 0)});
  TInvoer oppervlakte = Getalveld("Oppervlakte", "Oppervlakte", 0, 200, 125, "m²");
  oppervlakte.Hint = "Gemiddelde woonoppervlakte";
  wpOppervlakte_ = Voeg("WarmtepompWoonoppervlakte", p, {oppervlakte});
  p = Pagina("Openbare verlichting", kabel, 1);
  ovType_ = Voeg("OVType", p, {Keuzeveld("Type")});
  ovVerwijderen_ = VoegVinkje("OVVerwijderen", p, "   Alle items verwijderen");
  ovPlakken_ = VoegVinkje("OVPlakken", p, "   Klembord-items plakken");
  p = Pagina("Laadpunt", kabel, 1);
  lpAantal_ = Voeg("LaadpuntAantal", p, {Geheelveld("Aantal", "Aantal", 0, 1000, 0)});
  lpP_ = Voeg("LaadpuntP", p, {Getalveld("P", "P", 0, 100, 0, "kW")});
  std::vector<TKeuzeItem> klassen;
  // One entry per class, in the order of DwellingLoadClasses, because the chosen index is later
  // used to look up the class in that same array.
  for (int32_t v : DwellingLoadClasses) klassen.push_back({DwellingLoadClassText(v) + "\t"});
  lpType_ = Voeg("LaadpuntType", p, {Keuzeveld("Type", klassen)});
  lpPatroon_ = Voeg("LaadpuntPatroon", p, {Keuzeveld("Profiel")});
  p = Pagina("Koken", kabel, 1);
  kokenAantal_ = Voeg("KokenAantal", p, {Geheelveld("Aantal", "Aantal", 0, 1000, 0)});
  kokenP_ = Voeg("KokenP", p, {Getalveld("P", "P", 0, 100, 0, "kW")});
  p = Pagina("PV", kabel, 1);
  pvAantal_ = Voeg("PVAantal", p, {Geheelveld("Aantal", "Aantal", 0, 1000, 0)});
  pvPnom_ = Voeg("PVPnom", p, {Getalveld("Pnom", "P", 0, 100, 0, "kWp")});
  faal_ = Voeg("KabelFaalfrequentie", Pagina("Betrouwbaarheid", kabel, 1),
               {Getalveld("Faalfrequentie", "Faalfrequentie", 0, 1000, 0, "/km/jaar")});

  spoelType_ = Voeg("SmoorspoelType", soortPagina("Smoorspoel", tkSmoorSpoel), {Keuzeveld("Type")});

  // Builds the same rows for both transformer kinds and hands the row numbers back through the
  // reference parameters, which are the members of the kind concerned.
  const auto trafoRijen = [this, &soortPagina](const char* caption, uint8_t soort, const std::string& voor,
                                               int32_t& type, int32_t& tap, int32_t& na, int32_t& aa, int32_t& ra) {
    const int32_t pagina = soortPagina(caption, soort);
    const int32_t alg = Pagina("Algemeen", pagina, 1);
    type = Voeg(voor + "Type", alg, {Keuzeveld("Type")});
    tap = Voeg(voor + "Tapstand", alg, {Geheelveld("Trapstand", "Trapstand", -30, 30, 0)});
    const int32_t schakeling = Pagina("Schakeling", pagina, 1);
    na = Voeg(voor + "s_na", schakeling, {Vinkveld("N - PE")});
    aa = Voeg(voor + "s_aa", schakeling, {Vinkveld("PE - aarde")});
    ra = Voeg(voor + "Ra", schakeling, {Getalveld("Ra", "Ra", 0, 1000, 0, "Ohm")});
  };
  trafoRijen("Transformator", tkTrafo, "Trafo", trafoType_, trafoTap_, trafoNa_, trafoAa_, trafoRa_);
  trafoRijen("Speciale transformator", tkSpecialTrafo, "SpecialTrafo", bijzType_, bijzTap_, bijzNa_, bijzAa_,
             bijzRa_);

  GetalVolgorde({lengte_, woningRa_, faal_, trafoTap_, trafoRa_, bijzTap_, bijzRa_, g_, wpAantal_, wpOppervlakte_,
                 lpAantal_, lpP_, kokenAantal_, kokenP_, pvAantal_, pvPnom_});
}

void TMultipleTakEditForm::Toon() {
  TNetwerk& n = *network_;
  // Low-voltage cable types, those marked as preferred first, each group in library order.
  std::vector<TKeuzeItem> kabeltypen;
  for (const bool voorkeur : {true, false})
    for (const TKabeltype* t : CableTypes)
      if (t->Unom < 1.0 && t->Voorkeur == voorkeur) kabeltypen.push_back({t->Naam, t});
  Veld(kabeltype_, 0).Items = kabeltypen;
  Veld(groei_).Items = GroeiKeuzes(n, false);
  // The neutral position is searched for in the list, so it has to be set after the items and
  // again whenever they are refilled.
  Veld(groei_).NeutraalIndex = PositieVan(Veld(groei_).Items, DefaultLoadGrowth());
  Veld(patroon_).Items = PatroonKeuzes(n, false, false);
  Veld(patroon_).NeutraalIndex = PositieVan(Veld(patroon_).Items, DefaultLoadPattern());
  Veld(saGroei_).Items = GroeiKeuzes(n, true);
  Veld(saGroei_).NeutraalIndex = PositieVan(Veld(saGroei_).Items, DefaultLoadGrowth());
  for (const int32_t r : {saPatroon1_, saPatroon2_}) {
    Veld(r).Items = PatroonKeuzes(n, true, false);
    Veld(r).NeutraalIndex = PositieVan(Veld(r).Items, DefaultLoadPattern());
  }
  // The network's patterns only, sorted; the default pattern heads the list it is taken from.
  std::vector<TKeuzeItem> eigen = PatroonKeuzes(n, false, true);
  // The default is recognised by its address, not by its name.
  std::erase_if(eigen, [](const TKeuzeItem& i) { return i.Object == DefaultLoadPattern(); });
  Veld(lpPatroon_).Items = eigen;
  Veld(saType_).Items = BibliotheekKeuzes(LoadTypes);
  Veld(ovType_).Items = BibliotheekKeuzes(PublicLightingTypes);
  Veld(spoelType_).Items = BibliotheekKeuzes(ChokeCoilTypes);
  Veld(trafoType_).Items = BibliotheekKeuzes(TransformerTypes);
  Veld(bijzType_).Items = BibliotheekKeuzes(SpecialTransformerTypes);
  TCollectiefDialoog::Toon();
  // Pasting lighting items needs items on the clipboard.
  Rij(ovPlakken_).VinkjeVergrendeld = CopiedLightingItems().empty();
  // A page only for a kind the selection on the sheet holds; "Op alle bladen" adds none.
  for (const TSoortPagina& s : soortPaginas_) {
    int32_t totaal = 0, geselecteerd = 0;
    TTak* enkel = nullptr;
    // The kind is passed as a bit mask, one bit per kind code, so a code above 7 would be lost in
    // the cast to eight bits.
    CountBranchesByPredicate(n, sheet_, 8, static_cast<uint8_t>(1u << s.Soort), totaal, geselecteerd, enkel);
    Paginas()[static_cast<size_t>(s.Pagina)].Zichtbaar = geselecteerd > 0;
  }
}

// Offers the names of the cable types now in use on the targets, as a filter on what gets
// replaced. The set sorts them and drops duplicates: parts of types B, A and B give an empty
// entry, A and B. The empty entry is preselected and means no filter.
void TMultipleTakEditForm::VulOudeKabeltypen() {
  TInvoer& oud = Veld(kabeltype_, 1);
  if (!R(kabeltype_).Aangevinkt) {
    // Emptying the list on untick makes the next tick collect the names afresh; a list that is
    // still filled is left alone below.
    oud.Items.clear();
    oud.Index = -1;
    return;
  }
  if (!oud.Items.empty()) return;  // filled when the box was ticked; a type chosen keeps it
  TBusyScope bezig;
  std::set<std::string> namen;
  for (const TTak* t : network_->TakLijst) {
    // The same low-voltage test guards the replacement in PasToeKabel, so names found only on
    // cables that would be skipped do not appear.
    if (GetBranchKindCode(t) != tkKabel || !Laagspanning(*t) || !IsDoel(t)) continue;
    for (const TKabeldeel* d : static_cast<const TKabel*>(t)->Kabeldelen)
      if (d->Kabeltype && !d->Kabeltype->Naam.empty()) namen.insert(d->Kabeltype->Naam);
  }
  oud.Items.push_back({""});
  for (const std::string& naam : namen) oud.Items.push_back({naam});
  oud.Index = 0;
}

bool TMultipleTakEditForm::PasToeKabel(TKabel& k) const {
  bool veranderd = false;
  // Runs one edit on each item of a list and records a change only if there is an item. Ticking a
  // load row therefore does not mark a cable without loads as changed.
  const auto schrijf = [&veranderd](auto& lijst, auto&& pas) {
    for (auto* item : lijst) {
      pas(*item);
      veranderd = true;
    }
  };
  // The parts: every part takes the full length; a type only on a low-voltage cable, and
  // with a filter only where the part's own type has that name.
  const TKabeltype* nieuw = Aan(kabeltype_) ? GekozenAls<TKabeltype>(V(kabeltype_, 0)) : nullptr;
  const TInvoer& oud = V(kabeltype_, 1);
  // Empty both when nothing is chosen and when the empty entry is; either way every part
  // qualifies. With the filter A, a cable with parts A, B and A has its first and third part
  // replaced.
  const std::string filter = oud.Gekozen() ? oud.Items[static_cast<size_t>(oud.Index)].Tekst : std::string();
  for (TKabeldeel* d : k.Kabeldelen) {
    if (Aan(lengte_)) d->Lengte = V(lengte_).Waarde;
    if (!nieuw || !Laagspanning(k) || !d->Kabeltype) continue;
    if (!filter.empty() && filter != d->Kabeltype->Naam) continue;
    // Overwrites the contents of the part's own type and keeps the object, so later edits to the
    // part cannot reach the library.
    CopyCableType(*nieuw, *d->Kabeltype);
    veranderd = true;
  }
  if (Aan(nieuw_)) k.Nieuw = V(nieuw_).Aan;
  // The pointers stand in row order, h1 to h4, so that one loop can pair each row with its two
  // switches.
  bool* van[4] = {&k.First_s_H1, &k.First_s_H2, &k.First_s_H3, &k.First_s_H4};
  bool* naar[4] = {&k.Sec_s_H1, &k.Sec_s_H2, &k.Sec_s_H3, &k.Sec_s_H4};
  for (size_t i = 0; i < 4; ++i)
    if (Aan(kabelH_[i])) {
      *van[i] = V(kabelH_[i], 0).Aan;
      *naar[i] = V(kabelH_[i], 1).Aan;
      veranderd = true;
    }
  if (Aan(woningAarding_)) k.WoningAarding = V(woningAarding_).Aan;
  if (Aan(woningRa_)) k.WoningRa = V(woningRa_).Waarde;
  if (Aan(faal_)) k.Faalfrequentie = V(faal_).Waarde;

  if (Aan(g_)) schrijf(k.Belastingen, [&](TKabelBelasting& b) { b.G = V(g_).Waarde; });
  if (Keuze(gedrag_))
    schrijf(k.Belastingen,
            [&](TKabelBelasting& b) { b.GedragSoort = static_cast<TBelastingGedragSoort>(V(gedrag_).Index); });
  if (Keuze(groei_)) schrijf(k.Belastingen, [&](TKabelBelasting& b) { b.Groei = GekozenAls<TGroei>(V(groei_)); });
  if (Keuze(patroon_))
    schrijf(k.Belastingen, [&](TKabelBelasting& b) { b.Patroon = GekozenAls<TPatroon>(V(patroon_)); });

  if (Keuze(saType_))
    schrijf(k.SAs, [&](TKabelSA& s) {
      // An item without a type gets one here to copy into, unlike a cable part, which is passed
      // over when it has none.
      if (!s.Belastingtype) s.Belastingtype = new TBelastingType();
      CopyLoadType(*GekozenAls<TBelastingType>(V(saType_)), *s.Belastingtype);
    });
  if (Keuze(saFasen_)) schrijf(k.SAs, [&](TKabelSA& s) { s.Fasen = static_cast<int8_t>(V(saFasen_).Index); });
  const auto typeNaam = [](const TKabelSA& s) { return s.Belastingtype ? s.Belastingtype->Naam : std::string(); };
  if (Keuze(saGroei_)) {
    for (TKabelSA* s : k.SAs) {
      TGroei* g = GekozenAls<TGroei>(V(saGroei_));
      if (!g) {
        // "<Default>": the growth the options pair with the item's own load type.
        std::string naam;
        GetSAPGrowth(typeNaam(*s), naam);
        g = FindLoadGrowthByName(*network_, naam);
        // No growth of that name in the network: the item keeps the growth it had and does not
        // count as changed.
        if (!g) continue;
      }
      s->Groei = g;
      veranderd = true;
    }
  }
  // The number is both the index into Patroon, which is used from 1 here, and the choice of which
  // default profile to look up.
  for (const int32_t welk : {1, 2}) {
    const int32_t rij = welk == 1 ? saPatroon1_ : saPatroon2_;
    if (!Keuze(rij)) continue;
    for (TKabelSA* s : k.SAs) {
      TPatroon* p = GekozenAls<TPatroon>(V(rij));
      // A null choice stands for the default, which is looked up per item because it depends on
      // the item's own load type. Two items on one cable can thus get different patterns, and an
      // item whose pattern is not in the network keeps its old one.
      if (!p) {
        std::string naam;
        GetProfileNameForLoadType(typeNaam(*s), welk, naam);
        p = FindLoadPatternByName(*network_, naam);
        if (!p) continue;
      }
      s->Patroon[welk] = p;
      veranderd = true;
    }
  }

  // The row admits 0 to 1000, so the cast to 16 bits loses nothing. The same holds for the other
  // counts below.
  if (Aan(wpAantal_))
    schrijf(k.Warmtepompen, [&](TKabelWarmtepomp& w) { w.Aantal = static_cast<int16_t>(V(wpAantal_).Waarde); });
  if (Aan(wpOppervlakte_))
    schrijf(k.Warmtepompen, [&](TKabelWarmtepomp& w) { w.Woonoppervlakte = V(wpOppervlakte_).Waarde; });

  if (Keuze(ovType_))
    schrijf(k.OVs, [&](TKabelOV& o) {
      if (!o.OVType) o.OVType = new TOVType();
      CopyOVType(*GekozenAls<TOVType>(V(ovType_)), *o.OVType);
    });
  // The order matters: the type goes to the existing items, then these are removed, then the
  // clipboard is pasted. With removal and pasting both ticked the clipboard items replace the old
  // ones, and pasted items do not take the type chosen above.
  if (Aan(ovVerwijderen_)) {
    // The list holds plain pointers, so each item is freed before clear drops them.
    for (TKabelOV* o : k.OVs) FreeCableOV(o);
    k.OVs.clear();
    veranderd = true;
  }
  if (Aan(ovPlakken_) && !CopiedLightingItems().empty()) {
    PasteLightingItems(k);
    veranderd = true;
  }

  if (Aan(lpAantal_))
    schrijf(k.Laadpunten, [&](TKabelLaadpunt& l) { l.Aantal = static_cast<int16_t>(V(lpAantal_).Waarde); });
  if (Aan(lpP_))
    schrijf(k.Laadpunten, [&](TKabelLaadpunt& l) {
      // Entered in kW and stored a thousand times smaller: 11 kW becomes 0,011. Power and class
      // exclude each other, so setting the one resets the other.
      l.P = V(lpP_).Waarde / 1000.0;
      l.V = 0;
    });
  // The class last: with both ticked the class stands and the power is 0. No class chosen
  // writes class 0.
  if (Aan(lpType_))
    schrijf(k.Laadpunten, [&](TKabelLaadpunt& l) {
      const int32_t i = V(lpType_).Index;
      l.V = i >= 0 ? DwellingLoadClasses[static_cast<size_t>(i)] : 0;
      l.P = 0;
    });
  if (Keuze(lpPatroon_))
    schrijf(k.Laadpunten, [&](TKabelLaadpunt& l) { l.Patroon = GekozenAls<TPatroon>(V(lpPatroon_)); });

  if (Aan(kokenAantal_))
    schrijf(k.Kokens, [&](TKabelKoken& c) { c.Aantal = static_cast<int16_t>(V(kokenAantal_).Waarde); });
  if (Aan(kokenP_)) schrijf(k.Kokens, [&](TKabelKoken& c) { c.P = V(kokenP_).Waarde / 1000.0; });
  if (Aan(pvAantal_)) schrijf(k.PVs, [&](TKabelPV& p) { p.Aantal = static_cast<int16_t>(V(pvAantal_).Waarde); });
  if (Aan(pvPnom_)) schrijf(k.PVs, [&](TKabelPV& p) { p.Pnom = V(pvPnom_).Waarde / 1000.0; });

  // These rows are written straight to the cable or its parts without touching the flag, so their
  // ticks are counted here. A new row of that sort must be added to this list.
  for (const int32_t r : {lengte_, nieuw_, woningAarding_, woningRa_, faal_})
    if (Aan(r)) veranderd = true;
  return veranderd;
}

bool TMultipleTakEditForm::PasToe(TTak& t) const {
  bool veranderd = false;
  bool* van[5] = {&t.First_s_L1, &t.First_s_L2, &t.First_s_L3, &t.First_s_N, &t.First_s_PE};
  bool* naar[5] = {&t.Sec_s_L1, &t.Sec_s_L2, &t.Sec_s_L3, &t.Sec_s_N, &t.Sec_s_PE};
  for (size_t i = 0; i < 5; ++i)
    if (Aan(s_[i])) {
      *van[i] = V(s_[i], 0).Aan;
      *naar[i] = V(s_[i], 1).Aan;
      veranderd = true;
    }
  if (Aan(naam_)) {
    t.Naam = TakeLeftChars(V(naam_).Tekst, 25);
    veranderd = true;
  }
  // The call comes first in the expression; after the or it would be skipped once a conductor or
  // name row had set the flag.
  veranderd = Bijzonderheid(bijzonderheid_, t.Bijzonderheden) || veranderd;
  if (Aan(coordinaten_)) {
    FreeGeoSeriesList(t.GeoSeriesLijst);
    veranderd = true;
  }
  // The transformer rows of either kind: a chosen type, then tap, links and resistance.
  const auto trafo = [this, &veranderd](auto* type, const auto* gekozen, int16_t& trapstand, bool& na, bool& aa,
                                        double& ra, int32_t typeRij, int32_t tap, int32_t naRij, int32_t aaRij,
                                        int32_t raRij) {
    // Takes three things: a choice in the row, a library type behind it and a type object on the
    // transformer to receive it. If one is missing, the type stays as it is while the other rows
    // still apply.
    if (Keuze(typeRij) && gekozen && type) {
      // The lambda is instantiated once per transformer kind, and each type has its own copy
      // function. With a plain if, both calls would have to compile for both types.
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*type)>, TTrafotype>)
        CopyTransformerType(*gekozen, *type);
      else
        CopySpecialTransformerType(*gekozen, *type);
      veranderd = true;
    }
    // The tap position is a field of the transformer itself and not of its type, so copying a type
    // leaves it alone unless this row is ticked too. The row's limits of -30 and 30 fit the 16
    // bits.
    if (Aan(tap)) trapstand = static_cast<int16_t>(V(tap).Waarde);
    if (Aan(naRij)) na = V(naRij).Aan;
    if (Aan(aaRij)) aa = V(aaRij).Aan;
    if (Aan(raRij)) ra = V(raRij).Waarde;
    for (const int32_t r : {tap, naRij, aaRij, raRij})
      if (Aan(r)) veranderd = true;
  };
  switch (GetBranchKindCode(&t)) {
    // Again the call precedes the or, because the cable's rows must be written even if a common
    // row has already changed the branch.
    case tkKabel: veranderd = PasToeKabel(static_cast<TKabel&>(t)) || veranderd; break;
    case tkTrafo: {
      auto& tr = static_cast<TTrafo&>(t);
      trafo(tr.TrafoType, GekozenAls<TTrafotype>(V(trafoType_)), tr.Trapstand, tr.s_N_PE, tr.s_PE_a, tr.Ra,
            trafoType_, trafoTap_, trafoNa_, trafoAa_, trafoRa_);
      break;
    }
    case tkSpecialTrafo: {
      auto& tr = static_cast<TSpecialTrafo&>(t);
      trafo(tr.SpecialTrafoType, GekozenAls<TSpecialTrafotype>(V(bijzType_)), tr.Trapstand, tr.s_N_PE, tr.s_PE_a,
            tr.Ra, bijzType_, bijzTap_, bijzNa_, bijzAa_, bijzRa_);
      break;
    }
    case tkSmoorSpoel: {
      auto& s = static_cast<TSmoorSpoel&>(t);
      if (Keuze(spoelType_) && s.SmoorSpoelType) {
        CopyChokeCoilType(*GekozenAls<TSmoorSpoelType>(V(spoelType_)), *s.SmoorSpoelType);
        veranderd = true;
      }
      break;
    }
    case tkLink: {
      auto& l = static_cast<TLink&>(t);
      bool* lvan[4] = {&l.First_s_H1, &l.First_s_H2, &l.First_s_H3, &l.First_s_H4};
      bool* lnaar[4] = {&l.Sec_s_H1, &l.Sec_s_H2, &l.Sec_s_H3, &l.Sec_s_H4};
      for (size_t i = 0; i < 4; ++i)
        if (Aan(linkH_[i])) {
          *lvan[i] = V(linkH_[i], 0).Aan;
          *lnaar[i] = V(linkH_[i], 1).Aan;
          veranderd = true;
        }
      break;
    }
    // A branch of another kind receives the common rows only.
    default: break;
  }
  return veranderd;
}

bool TMultipleTakEditForm::OK() {
  if (!GetallenGeldig()) return false;
  TBusyScope bezig;
  // Wandel takes pointers to the base type, so the branches are gathered in a list of that type,
  // separate from the network's own.
  const std::vector<TKardonObject*> takken(network_->TakLijst.begin(), network_->TakLijst.end());
  if (!Wandel(takken, TakDiensten(), [this](TKardonObject& o) { return PasToe(static_cast<TTak&>(o)); }))
    return false;
  // Three-winding transformers keep their selection.
  DeselecteerSoorten({okKnooppunt, okElement, okSecundair, okTekst, okKader, okLegenda});
  return true;
}

}  // namespace wexa
