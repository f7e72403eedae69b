// The house connection page of the collective element dialog: the connection and its
// earthing, its load, Zeduvu-Zedezuzu load, heat pump, lighting, charge point, cooking,
// generation, PV, battery, energy management and the potential PV and charge point.
#include <algorithm>
#include <cmath>

#include "core/engineering/belastingen.h"
#include "core/engineering/teksthulp.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/model/zoeken.h"
#include "core/windows/editors/fmeditelement.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// These tags go into the Soort of each entry in the protection list. PasToeAansluiting reads the
// tag back to decide which type the entry's untyped Object pointer is cast to, so an entry must
// never carry the wrong one.
constexpr int32_t Smelt = 1, Stroom = 2;  // the kinds of the protection list

// The order of the words is part of the stored data: PasToeAansluiting casts the chosen position
// straight to a number or an enum value. "driefasen", fifth in the connection's phase list, is
// stored as Fasen 4. A word inserted or moved here changes what later choices mean.
std::vector<TKeuzeItem> VertaaldeWoorden(std::initializer_list<const char*> teksten) {
  std::vector<TKeuzeItem> items;
  for (const char* t : teksten) items.push_back({Vertaal(t)});
  return items;
}

// P and Q of one total, in kW and kvar.
std::vector<TInvoer> PQTotaal(const char* label, const char* hint, TInvoer p, TInvoer q) {
  // Field 0 of the row is P and field 1 is Q, the order in which PasToeAansluiting reads them.
  // Only P's label is replaced; Q keeps the one it came with.
  p.Label = std::string(label) + " P";
  p.Hint = q.Hint = hint;
  return {p, q};
}

// The phase-to-neutral and phase-to-phase totals of a load or a generation.
template <class R>
void SchrijfTotalen(R& r, int8_t fasen, bool faseNul, double pn, double qn, bool faseFase, double pf, double qf) {
  // Entered totals are in kW and kvar and are stored divided by 1000. With fasen 4 the total is
  // spread evenly: 6 kW gives 0.002 in each of Pa, Pb and Pc. For any other phase value the whole
  // 6 kW goes to P1 as 0.006.
  if (faseNul) {
    if (fasen == 4) {
      r.Pa = r.Pb = r.Pc = pn / 1000.0 / 3.0;
      r.Qa = r.Qb = r.Qc = qn / 1000.0 / 3.0;
    } else {
      r.P1 = pn / 1000.0;
      r.Q1 = qn / 1000.0;
    }
  }
  // A phase-to-phase total is split over the three pairs whatever fasen says: 9 kW becomes 0.003
  // in each of Pab, Pac and Pbc.
  if (faseFase) {
    r.Pab = r.Pac = r.Pbc = pf / 1000.0 / 3.0;
    r.Qab = r.Qac = r.Qbc = qf / 1000.0 / 3.0;
  }
}

}  // namespace

// Builds the rows of each sub-page and keeps their row numbers in a_, the only link the other
// methods here have to them. It must therefore run before VulAansluitingLijsten, which fills the
// lists left empty here because their entries come from the type library, the network or the
// options. Limits and units are set here; the conversion to stored units happens in
// PasToeAansluiting.
void TMultipleElementEditForm::MaakAansluitingPagina(int32_t pagina) {
  TAansluitingRijen& a = a_;
  const auto sub = [this, pagina](const char* caption) { return Pagina(caption, pagina, 1); };
  const auto aanwezig = [this](const char* id, int32_t p, const char* label) { return Voeg(id, p, {Aanwezigveld(label)}); };
  const auto getal = [this](const char* id, int32_t p, const char* label, const char* naam, double min, double max,
                            double neutraal, const char* eenheid = "") {
    return Voeg(id, p, {Getalveld(label, naam, min, max, neutraal, eenheid)});
  };
  // The upper limit of 1000 keeps a count well within the int16_t to which PasToeAansluiting casts
  // the SA and lighting counts.
  const auto geheel = [this](const char* id, int32_t p, const char* label, const char* naam) {
    return Voeg(id, p, {Geheelveld(label, naam, 0, 1000, 0)});
  };
  const auto keuze = [this](const char* id, int32_t p, const char* label, std::vector<TKeuzeItem> items = {}) {
    return Voeg(id, p, {Keuzeveld(label, std::move(items))});
  };
  // Label and P's own label are placeholders here: each caller puts its own "Fase-nul: P" or
  // "Fase-fase: P" on field 0 after the row exists. Negative totals are accepted.
  const auto pq = [](const char* hint) {
    return PQTotaal("", hint, Getalveld("", "P", -1000000, 1000000, 0, "kW"), Getalveld("Q", "Q", -1000000, 1000000, 0, "kvar"));
  };
  const auto gedrag = [] { return VertaaldeWoorden({"constante stroom", "constant vermogen", "constante impedantie"}); };

  int32_t p = sub("Algemeen");
  a.sPE = Voeg("AansluitingS_a", p, {Vinkveld("PE")});
  a.sNa = Voeg("AansluitingS_na", p, {Vinkveld("N - PE")});
  a.sMa = Voeg("AansluitingS_ma", p, {Vinkveld("Meterkast")});
  a.sAa = Voeg("AansluitingS_aa", p, {Vinkveld("PE - aarde")});
  // The position is stored unchanged as Fasen, 0 for an arbitrary single phase up to 4 for three
  // phases, and SchrijfTotalen tests for that 4.
  a.fasen = keuze("AansluitingFasen", p, "Fase(n)", VertaaldeWoorden({"éénfase, willekeurig", "L1", "L2", "L3", "driefasen"}));
  a.kabel = keuze("AansluitingKabelType", p, "Kabeltype");
  a.beveiliging = keuze("AansluitingBeveiligingType", p, "Beveiligingtype");
  a.lengte = getal("AansluitingLengte", p, "Lengte", "Lengte", 1, 1000, 1, "m");
  a.soort = keuze("AansluitingSoort", p, "Soort", VertaaldeWoorden({"combi", "gebouw", "lichtmast", "laadpaal"}));
  // The list only offers suggestions: the row is a text field, and PasToeAansluiting stores the
  // text as it stands, without parsing it.
  TInvoer waarde = Tekstveld("Aansluitwaarde");
  waarde.Suggesties = {"1 x 6 A",  "1 x 10 A", "1 x 16 A", "1 x 25 A", "1 x 35 A", "1 x 40 A", "1 x 50 A", "1 x 63 A",
                       "3 x 25 A", "3 x 35 A", "3 x 40 A", "3 x 50 A", "3 x 63 A", "3 x 80 A", "groot"};
  a.waarde = Voeg("Aansluitwaarde", p, {waarde});
  a.aardlek = getal("Aardlekschakelaar", p, "Aardlekschak.", "Aardlekschakelaarstroom", 0, 1000, 0, "mA");
  a.risico = Voeg("AansluitingRisico", p, {Vinkveld("Risico")});
  a.ra = getal("AansluitingRa", p, "Ra", "Ra", 0, 1000, 0, "Ohm");
  a.config = keuze("AansluitingConfiguratie", p, "Configuratie");
  // Without a tick box this row is never "on" by itself. Its position is read directly, and its
  // effect reaches the connection through the earthing rows that AansluitingConfiguratie ticks and
  // fills.
  Rij(a.config).HeeftVinkje = false;
  Veld(a.config).NeutraalIndex = 0;
  Rij(a.config).BijWijziging = [this] { AansluitingConfiguratie(); };

  p = sub("Belasting");
  a.bAanwezig = aanwezig("AansluitingBelasting", p, "Belasting");
  a.bFaseNul = Voeg("AansluitingBelastingFaseNul", p, pq("Totale belasting"));
  Veld(a.bFaseNul).Label = "Fase-nul: P";
  a.bFaseFase = Voeg("AansluitingBelastingFaseFase", p, pq("Totale belasting"));
  Veld(a.bFaseFase).Label = "Fase-fase: P";
  a.bGedrag = keuze("AansluitingBelastingGedragSoort", p, "Gedrag", gedrag());
  a.bGroei = keuze("AansluitingBelastingGroei", p, "Groei");
  a.bPatroon = keuze("AansluitingPatroon", p, "Profiel");
  a.bFreq = getal("AansluitingBelastingInschakelfrequentie", p, "Inschakelfrequentie", "Inschakelfrequentie", 0, 10, 0,
                  "keer per minuut");

  p = sub("SA-belasting");
  a.saAanwezig = aanwezig("AansluitingSA", p, "Zeduvu-Zedezuzu-belasting");
  a.saAantal = geheel("AansluitingSAAantal", p, "Aantal", "Aantal");
  a.saType = keuze("AansluitingSABelastingtype", p, "Type");
  a.saGroei = keuze("AansluitingSAGroei", p, "Groei");
  a.saPatroon1 = keuze("AansluitingSAPatroon1", p, "Profiel 1");
  a.saPatroon2 = keuze("AansluitingSAPatroon2", p, "Profiel 2");

  p = sub("Warmtepomp");
  a.wpAanwezig = aanwezig("AansluitingWarmtepomp", p, "Warmtepomp");
  a.wpAantal = geheel("AansluitingWarmtepompAantal", p, "Aantal", "Aantal");
  a.wpSoort = keuze("AansluitingWarmtepompSoort", p, "Soort", VertaaldeWoorden({"1 kW", "grond", "lucht"}));
  a.wpWoning = keuze("AansluitingWarmtepompWoningType", p, "Woningtype",
                     VertaaldeWoorden({"onbekend", "tussenwoning", "hoekwoning", "twee-onder-een-kapwoning", "vrijstaande woning",
                              "appartement"}));
  Veld(a.wpSoort).NeutraalIndex = Veld(a.wpWoning).NeutraalIndex = 0;
  a.wpOppervlakte = getal("AansluitingWarmtepompWoonoppervlakte", p, "Oppervlakte", "Oppervlakte", 0, 200, 125, "m²");
  Veld(a.wpOppervlakte).Hint = "Gemiddelde woonoppervlakte";
  a.wpCos = getal("AansluitingWarmtepompCosinus", p, "Cos phi", "Cos phi", 0.5, 1, 1);
  a.wpPatroon = keuze("AansluitingWarmtepompPatroon", p, "Profiel");

  p = sub("OV");
  a.ovAanwezig = aanwezig("OV", p, "Openbare verlichting");
  a.ovAantal = geheel("OV_Aantal", p, "Aantal", "Aantal");
  a.ovType = keuze("OV_Type", p, "Type");
  // The lamp type decides which of the two phase lists below applies, so each change of type has
  // to switch them.
  Rij(a.ovType).BijWijziging = [this] { OVLijsten(); };
  // One row holds two lists, of which one is visible at a time. The same position means different
  // phases in each: position 1 is L1-N in the first and L1-L2 in the second. The visible flag is
  // therefore also what tells PasToeAansluiting how to read the choice.
  TInvoer faseNul = Keuzeveld("Fase(n)", VertaaldeWoorden({"L1/L2/L3-N", "L1-N", "L2-N", "L3-N", "h1-N", "h2-N", "h3-N", "h4-N"}), 0);
  TInvoer faseFase = Keuzeveld("Fase(n)", VertaaldeWoorden({"L1-L2-L3", "L1-L2", "L1-L3", "L2-L3"}), 0);
  faseNul.Terugzetten = faseFase.Terugzetten = false;
  faseFase.Zichtbaar = false;
  a.ovFasen = Voeg("OV_Fasen", p, {faseNul, faseFase});

  p = sub("Laadpunt");
  a.lpAanwezig = aanwezig("AansluitingLaadpunt", p, "Laadpaal");
  a.lpP = getal("AansluitingLaadpuntP", p, "P", "P", 0, 100, 0, "kW");
  a.lpType = keuze("AansluitingLaadpuntType", p, "Type");
  // The entries follow the order of DwellingLoadClasses, since PasToeAansluiting uses the chosen
  // position as index into that same table.
  for (int32_t v : DwellingLoadClasses) Veld(a.lpType).Items.push_back({DwellingLoadClassText(v) + "\t"});
  a.lpPatroon = keuze("AansluitingLaadpuntPatroon", p, "Profiel");

  p = sub("Koken");
  a.kokenAanwezig = aanwezig("AansluitingKoken", p, "Koken");
  TInvoer koken = Getalveld("P", "P", 0, 100, 0, "kW");
  TInvoer gelijktijdigheid = Vinkveld();
  // A tick field turned into plain explanation beside the power. PasToeAansluiting reads only
  // field 0 of this row.
  gelijktijdigheid.Soort = TInvoerSoort::Uitleg;
  gelijktijdigheid.Label = "Gelijktijdigheid: 0,2";
  a.kokenP = Voeg("AansluitingKokenP", p, {koken, gelijktijdigheid});

  p = sub("Opwekking");
  a.oAanwezig = aanwezig("AansluitingOpwekking", p, "Opwekking");
  a.oFaseNul = Voeg("AansluitingOpwekkingFaseNul", p, pq("Totale opwekking"));
  Veld(a.oFaseNul).Label = "Fase-nul: P";
  a.oFaseFase = Voeg("AansluitingOpwekkingFaseFase", p, pq("Totale opwekking"));
  Veld(a.oFaseFase).Label = "Fase-fase: P";
  a.oGedrag = keuze("AansluitingOpwekkingGedragSoort", p, "Gedrag", gedrag());
  a.oPatroon = keuze("AansluitingOpwekkingPatroon", p, "Profiel");
  a.oFreq = getal("AansluitingOpwekkingInschakelfrequentie", p, "Inschakelfrequentie", "Inschakelfrequentie", 0, 10, 0,
                  "keer per minuut");

  p = sub("PV");
  a.pvAanwezig = aanwezig("AansluitingPV", p, "PV");
  a.pvSchaling = getal("AansluitingPVSchaling", p, "Schaling", "Schaling", 0, 1500, 1000, "‰");
  a.pvPatroon = keuze("AansluitingPVProfiel", p, "Profiel");
  // This row picks which panel set the power, orientation and tilt rows below are written to;
  // positions 0 to 2 stand for Paneel[1] to Paneel[3]. It changes nothing itself, so it has no
  // tick box and does not count as an edit.
  a.pvPaneel = keuze("AansluitingPVPaneelkeuze", p, "Set", {{"1"}, {"2"}, {"3"}});
  Rij(a.pvPaneel).HeeftVinkje = false;
  Veld(a.pvPaneel).Index = Veld(a.pvPaneel).NeutraalIndex = 0;
  Veld(a.pvPaneel).Terugzetten = false;
  a.pvPnom = getal("AansluitingPVPnom", p, "Pnom", "Pnom", 0, 100000000, 0, "kWp");
  a.pvOrientatie = getal("AansluitingPVOrientatie", p, "Oriëntatie", "Oriëntatie", -360, 360, 180, "°");
  a.pvHelling = getal("AansluitingPVTilt", p, "Helling", "Helling", 0, 90, 30, "°");
  // The inverter's power is entered as a multiple of the summed power of the three panel sets.
  // Only the product is stored, not the factor.
  a.pvFactor = getal("AansluitingPVInverterPnomfactor", p, "Pnom", "Inverter.Pnom", 0.5, 2, 1, "* Panelen.Pnom");
  Veld(a.pvFactor).Hint = "Pnom van de inverter";
  a.pvRendement = keuze("AansluitingPVInverterRendement", p, "Rendement");
  // The first five positions are stored as they are. The last, "fasulator", is no phase but a
  // request to derive one from each connection's house number.
  a.pvFasen = keuze("AansluitingPVInverterFasen", p, "Fase(n)",
                    VertaaldeWoorden({"willekeurig", "L1", "L2", "L3", "driefasen", "fasulator"}));
  a.pvUuit = getal("AansluitingPVInverterUuit", p, "Uuit", "Uitschakelspanning", 0, 1000, 253, "V");
  Veld(a.pvUuit).Hint = "Uitschakelspanning (fasespanning)";

  p = sub("Accu");
  a.accuAanwezig = aanwezig("AansluitingAccu", p, "Accu");
  a.accuSoC = getal("AansluitingAccuSoC", p, "SoC", "SoC", 0, 100, 50, "%");
  a.accuPatroon = keuze("AansluitingAccuProfiel", p, "Profiel");
  a.accuCapaciteit = getal("AansluitingAccuCapaciteit", p, "Capaciteit", "Capaciteit", 0, 100000000, 0, "kWh");
  a.accuCrate = getal("AansluitingAccuCrate", p, "C-rate", "C-rate", 0.1, 1, 0.5, "/h");

  p = sub("HEMS");
  a.hemsAanwezig = aanwezig("AansluitingHEMS", p, "HEMS");
  // The position is cast to THemsRegime, so the order here must match that enum. The x, y and z in
  // the texts are the three parameter rows below.
  a.hemsRegime = keuze("AansluitingHEMSRegime", p, "Regime",
                       VertaaldeWoorden({"Eigen stroom eerst", "Eerst x % terugleveren", "Later x % terugleveren; boven SoC y %",
                                "'s Morgens leeg", "'s Nachts opladen met snelheid z",
                                "Tarno winter; 's nachts opladen met snelheid z",
                                "Tarno zomer; later x % terugleveren; boven SoC y %"}));
  Veld(a.hemsRegime).Index = Veld(a.hemsRegime).NeutraalIndex = 0;
  Veld(a.hemsRegime).Terugzetten = false;
  a.hemsX = getal("AansluitingHemsParameter1", p, "x", "x", 0, 100, 0);
  a.hemsY = getal("AansluitingHemsParameter2", p, "y", "y", 0, 100, 0);
  a.hemsZ = getal("AansluitingHemsParameter3", p, "z", "z", 0, 1, 0);

  p = sub("Potentiële PV");
  a.potPVPnom = getal("AansluitingPotentielePVPnom", p, "Pnom", "Pnom", 0, 100000000, 0, "kWp");
  a.potPVOrientatie = getal("AansluitingPotentielePVOrientatie", p, "Oriëntatie", "Oriëntatie", -360, 360, 180, "°");
  a.potPVHelling = getal("AansluitingPotentielePVTilt", p, "Helling", "Helling", 0, 90, 30, "°");
  a.potPVUuit = getal("AansluitingPotentielePVUuit", p, "Uuit", "Uitschakelspanning", 0, 1000, 0, "V");
  Veld(a.potPVUuit).Hint = "Uitschakelspanning (fasespanning)";

  p = sub("Potentieel laadpunt");
  a.potLpP = getal("AansluitingPotentieelLaadpuntP", p, "P", "P", 0, 100000000, 0, "kW");
}

// Fills the lists that depend on the library, the network and the options. The entries hold plain
// pointers to those objects, and PasToeAansluiting follows them later, so the lists have to be
// filled again whenever the objects behind them are replaced.
void TMultipleElementEditForm::VulAansluitingLijsten() {
  const TNetwerk& n = *network_;
  const TAansluitingRijen& a = a_;
  std::vector<TKeuzeItem> kabels;
  // Two passes over the library put the preferred types ahead of the others while keeping the
  // library's order inside each group. Only cables with Unom from 0.3 up to and including 1.4 are
  // offered.
  for (const bool voorkeur : {true, false})
    for (const TKabeltype* t : CableTypes)
      if (t->Voorkeur == voorkeur && t->Unom >= 0.3 && t->Unom <= 1.4) kabels.push_back({t->Naam, t});
  Veld(a.kabel).Items = kabels;
  std::vector<TKeuzeItem> beveiligingen;
  // Here too the preferred types come first, and within each pass the fuses come before the
  // current protections. The resulting order is preferred fuses, preferred current protections,
  // other fuses, other current protections.
  for (const bool voorkeur : {true, false}) {
    for (const TSmeltveiligheidType* t : FuseTypes)
      if (t->Voorkeur == voorkeur && t->Unom <= 1) beveiligingen.push_back({t->Naam, t, Smelt});
    // Unlike the fuses, these are not filtered on voltage.
    for (const TStroomType* t : CurrentProtectionTypes)
      if (t->Voorkeur == voorkeur) beveiligingen.push_back({t->Naam, t, Stroom});
  }
  Veld(a.beveiliging).Items = beveiligingen;
  Veld(a.saType).Items = BibliotheekKeuzes(LoadTypes);
  Veld(a.ovType).Items = BibliotheekKeuzes(PublicLightingTypes);
  Veld(a.pvRendement).Items = BibliotheekKeuzes(EfficiencyTypes);
  const auto groei = [this](int32_t rij, std::vector<TKeuzeItem> items) {
    // The items must be in place before the next line, which looks up the default growth's
    // position in the new list.
    Veld(rij).Items = std::move(items);
    Veld(rij).NeutraalIndex = PositieVan(Veld(rij).Items, DefaultLoadGrowth());
  };
  groei(a.bGroei, GroeiKeuzes(n, false));
  groei(a.saGroei, GroeiKeuzes(n, true));
  const auto patroon = [this](int32_t rij, std::vector<TKeuzeItem> items) {
    Veld(rij).Items = std::move(items);
    Veld(rij).NeutraalIndex = PositieVan(Veld(rij).Items, DefaultLoadPattern());
  };
  patroon(a.bPatroon, PatroonKeuzes(n, false, false));
  patroon(a.oPatroon, PatroonKeuzes(n, false, false));
  patroon(a.saPatroon1, PatroonKeuzes(n, true, false));
  patroon(a.saPatroon2, PatroonKeuzes(n, true, false));
  for (const int32_t r : {a.wpPatroon, a.lpPatroon, a.pvPatroon, a.accuPatroon}) patroon(r, PatroonKeuzes(n, false, true));
  // Position 0 is the connection's own earthing and positions 1 to 3 are the sets from the
  // options, whose arrays are indexed with the same 1 to 3. A set without a name, or a program
  // without options, shows as for example "Configuratie 2".
  std::vector<TKeuzeItem> config{{Vertaal("Eigen")}};
  for (int i = 1; i <= 3; ++i) {
    const std::string naam = ProgramOptions ? ProgramOptions->Wexa_DefaultAansluitingAardingSetNaam[i] : std::string();
    config.push_back({naam.empty() ? Vertaal("Configuratie") + " " + std::to_string(i) : naam});
  }
  Veld(a.config).Items = config;
}

void TMultipleElementEditForm::AansluitingConfiguratie() {
  const TAansluitingRijen& a = a_;
  const int32_t i = V(a.config).Index;
  // The rows are unlocked before their ticks and values change and locked again only for a chosen
  // set. Going back to position 0 thus leaves them unticked and free to edit. The PE row is not
  // part of a set and stays as it was.
  for (const int32_t r : {a.sNa, a.sMa, a.sAa, a.ra}) {
    Rij(r).VinkjeVergrendeld = false;
    Veld(r).Vergrendeld = false;
    Vink(r, i >= 1);
    Rij(r).VinkjeVergrendeld = Veld(r).Vergrendeld = i >= 1;
  }
  // The set's values are put into the ordinary fields, so PasToeAansluiting writes them through
  // the same ticked rows as values entered by hand.
  if (i >= 1 && ProgramOptions) {
    Veld(a.sNa).Aan = ProgramOptions->Wexa_DefaultAansluitingAardingS_na[i];
    Veld(a.sMa).Aan = ProgramOptions->Wexa_DefaultAansluitingAardingS_ma[i];
    Veld(a.sAa).Aan = ProgramOptions->Wexa_DefaultAansluitingAardingS_aa[i];
    Veld(a.ra).Waarde = ProgramOptions->Wexa_DefaultAansluitingAardingRa[i];
  }
}

void TMultipleElementEditForm::OVLijsten() {
  // The lamp's list: phase to neutral below 0.32 kV and without a type, else between phases.
  const TOVType* type = GekozenAls<TOVType>(V(a_.ovType));
  const bool faseNul = type == nullptr || type->Unom < 0.32;
  // Switching only hides a list and leaves the choice made in it alone.
  Veld(a_.ovFasen, 0).Zichtbaar = faseNul;
  Veld(a_.ovFasen, 1).Zichtbaar = !faseNul;
}

// Writes the rows in use to one connection and answers whether that counts as a change. Aan asks
// whether a row is ticked; Keuze also needs an entry chosen in its list. Everything else in c
// stays as it was, so one form can serve connections that differ. The order of the steps matters:
// phases come before the totals split over them, and types before the values looked up by type.
bool TMultipleElementEditForm::PasToeAansluiting(TAansluiting& c) const {
  const TAansluitingRijen& a = a_;
  // A connection without a node gets 0, which switches off the lamp voltage test in step 5.
  const double unom = c.Knooppunt ? c.Knooppunt->Unom : 0.0;
  const bool eigen = V(a.config).Index <= 0;
  // Position 1 is the "present" answer and any other chosen entry means absent. Without a choice
  // the flag keeps its value.
  const auto aanwezig = [this](int32_t rij, bool& veld) {
    if (Keuze(rij)) veld = V(rij).Index == 1;
  };
  // An entry without an object, such as a default entry, leaves the current pattern in place.
  const auto patroon = [this](int32_t rij, TPatroon*& veld) {
    if (Keuze(rij) && V(rij).GekozenObject()) veld = GekozenAls<TPatroon>(V(rij));
  };
  // 1. The earthing links; a link set by hand leaves no configuration standing.
  if (Aan(a.sPE)) c.s_PE = V(a.sPE).Aan;
  if (Aan(a.sNa)) c.s_Nh_PEh = V(a.sNa).Aan;
  if (Aan(a.sMa)) c.s_PEh_PEh = V(a.sMa).Aan;
  if (Aan(a.sAa)) c.s_PEh_a = V(a.sAa).Aan;
  // With a chosen set the same rows are ticked, but then eigen is false and the name is kept here
  // and written at the end of step 2.
  if (eigen && (Aan(a.sNa) || Aan(a.sMa) || Aan(a.sAa))) c.Aardingsconfiguratie.clear();
  // 2. The connection.
  if (Keuze(a.fasen)) c.Fasen = static_cast<int8_t>(V(a.fasen).Index);
  // The contents are copied into the type object the connection already has, so the connection
  // never points into the library. A connection without such an object is skipped.
  if (Keuze(a.kabel) && c.Kabeltype) CopyCableType(*GekozenAls<TKabeltype>(V(a.kabel)), *c.Kabeltype);
  if (Keuze(a.beveiliging)) {
    // The entry itself is needed, not only its object, because its Soort tells which cast below is
    // valid. An index outside the list makes at() throw.
    const TKeuzeItem& b = V(a.beveiliging).Items.at(static_cast<size_t>(V(a.beveiliging).Index));
    // The other kind of protection becomes an empty type: the connection has one of them.
    if (b.Soort == Smelt) {
      if (c.Smeltveiligheidtype) CopyFuseType(*static_cast<const TSmeltveiligheidType*>(b.Object), *c.Smeltveiligheidtype);
      if (c.Stroomtype) CopyCurrentProtectionType(TStroomType{}, *c.Stroomtype);
    } else {
      if (c.Stroomtype) CopyCurrentProtectionType(*static_cast<const TStroomType*>(b.Object), *c.Stroomtype);
      if (c.Smeltveiligheidtype) CopyFuseType(TSmeltveiligheidType{}, *c.Smeltveiligheidtype);
    }
  }
  if (Aan(a.lengte)) c.Lengte = V(a.lengte).Waarde;
  if (Keuze(a.soort)) c.Soort = static_cast<TAansluitingSoort>(V(a.soort).Index);
  if (Aan(a.waarde)) c.Aansluitwaarde = V(a.waarde).Tekst;
  if (Aan(a.aardlek)) c.Iaardlek = V(a.aardlek).Waarde;
  if (Aan(a.risico)) c.Risico = V(a.risico).Aan;
  if (Aan(a.ra)) {
    c.Ra = V(a.ra).Waarde;
    if (eigen) c.Aardingsconfiguratie.clear();
  }
  if (!eigen && ProgramOptions) c.Aardingsconfiguratie = ProgramOptions->Wexa_DefaultAansluitingAardingSetNaam[V(a.config).Index];
  // 3. The load.
  aanwezig(a.bAanwezig, c.Belasting.Aanwezig);
  // Fasen was already updated in step 2, so a phase choice made in the same edit decides how the
  // totals are split.
  SchrijfTotalen(c.Belasting, c.Fasen, Aan(a.bFaseNul), V(a.bFaseNul, 0).Waarde, V(a.bFaseNul, 1).Waarde,
                 Aan(a.bFaseFase), V(a.bFaseFase, 0).Waarde, V(a.bFaseFase, 1).Waarde);
  if (Keuze(a.bGedrag)) c.Belasting.GedragSoort = static_cast<TBelastingGedragSoort>(V(a.bGedrag).Index);
  if (Keuze(a.bGroei) && V(a.bGroei).GekozenObject()) c.Belasting.Groei = GekozenAls<TGroei>(V(a.bGroei));
  patroon(a.bPatroon, c.Patroon);
  if (Aan(a.bFreq)) c.Belasting.InschakelFrequentie = V(a.bFreq).Waarde;
  // 4. The Zeduvu-Zedezuzu load; "<Default>" takes what the options pair with its load type.
  aanwezig(a.saAanwezig, c.SA.Aanwezig);
  if (Aan(a.saAantal)) c.SA.Aantal = static_cast<int16_t>(V(a.saAantal).Waarde);
  if (Keuze(a.saType) && c.SA.Belastingtype) CopyLoadType(*GekozenAls<TBelastingType>(V(a.saType)), *c.SA.Belastingtype);
  // Read after the type was replaced, so the defaults below follow the new load type when one was
  // chosen and the existing type otherwise.
  const std::string typeNaam = c.SA.Belastingtype ? c.SA.Belastingtype->Naam : std::string();
  if (Keuze(a.saGroei)) {
    if (V(a.saGroei).GekozenObject()) {
      c.SA.Groei = GekozenAls<TGroei>(V(a.saGroei));
    } else {
      std::string naam;
      GetSAPGrowth(typeNaam, naam);
      // When the options name no growth, or the network has none by that name, the current growth
      // stays.
      if (TGroei* g = naam.empty() ? nullptr : FindLoadGrowthByName(*network_, naam)) c.SA.Groei = g;
    }
  }
  // The number serves twice: as index in SA.Patroon and as the argument that selects which of the
  // type's two profiles is looked up.
  for (const auto& [rij, welk] : {std::pair{a.saPatroon1, 1}, {a.saPatroon2, 2}}) {
    if (!Keuze(rij)) continue;
    if (V(rij).GekozenObject()) {
      c.SA.Patroon[welk] = GekozenAls<TPatroon>(V(rij));
    } else {
      std::string naam;
      GetProfileNameForLoadType(typeNaam, welk, naam);
      if (TPatroon* p = naam.empty() ? nullptr : FindLoadPatternByName(*network_, naam)) c.SA.Patroon[welk] = p;
    }
  }
  // 5. The public lighting. Its phases mean a position in the list of the lamp's kind: the
  // list of each target is decided by its own lamp, and a target whose lamp is of the other
  // kind than the list the choice was made in is refused rather than given a wrong phase.
  aanwezig(a.ovAanwezig, c.OV.Aanwezig);
  if (Aan(a.ovAantal)) c.OV.Aantal = static_cast<int16_t>(V(a.ovAantal).Waarde);
  // Must come before the phase check below, which looks at the voltage of the lamp the connection
  // has now.
  if (Keuze(a.ovType) && c.OV.OVtype) CopyOVType(*GekozenAls<TOVType>(V(a.ovType)), *c.OV.OVtype);
  if (Aan(a.ovFasen)) {
    const bool lijstFaseNul = V(a.ovFasen, 0).Zichtbaar;
    bool lampFaseNul = lijstFaseNul;
    // The limit scales with the node: at 0.4 kV it is 0.32, the fixed limit OVLijsten uses, so a
    // 0.23 kV lamp is phase to neutral and a 0.4 kV lamp is not. Without a lamp type or node
    // voltage the visible list is taken at its word.
    if (c.OV.OVtype && unom > 0) lampFaseNul = c.OV.OVtype->Unom < 0.8 * unom;
    // On a mismatch only the lighting phase is left unwritten. The refusal text goes to weigering_
    // and the remaining steps still run.
    if (lampFaseNul == lijstFaseNul)
      c.OV.Fasen = static_cast<int8_t>(V(a.ovFasen, lijstFaseNul ? 0 : 1).Index);
    else
      weigering_ = DescribeObject(&c, 8) + ": " + Vertaal("de gekozen fase(n) passen niet bij het lamptype") + ";";
  }
  // 6. The charge point: the class is applied after the power, so it wins.
  aanwezig(a.lpAanwezig, c.Laadpunt.Aanwezig);
  // A power entered by hand clears the class, so V and P do not contradict each other: 11 kW is
  // stored as P 0.011 with V 0.
  if (Aan(a.lpP)) {
    c.Laadpunt.P = V(a.lpP).Waarde / 1000.0;
    c.Laadpunt.V = 0;
  }
  if (Aan(a.lpType)) {
    const int32_t i = V(a.lpType).Index;
    // A position outside 0 to 5 gives class 0, and through the formula below also power 0.
    c.Laadpunt.V = i >= 0 && i < 6 ? DwellingLoadClasses[static_cast<size_t>(i)] : 0;
    const double v = c.Laadpunt.V;
    // The power in kW follows from the class by a linear and a square-root term. A v of 2500 gives
    // 1.02 + 16.285, about 17.3 kW, stored as 0.0173.
    c.Laadpunt.P = RoundToDecimalPlaces(1, 0.0004083 * v + 0.3257 * std::sqrt(v)) / 1000.0;
  }
  patroon(a.lpPatroon, c.Laadpunt.Patroon);
  // 7. The heat pump.
  aanwezig(a.wpAanwezig, c.Warmtepomp.Aanwezig);
  if (Aan(a.wpAantal)) c.Warmtepomp.Aantal = V(a.wpAantal).Waarde;
  if (Keuze(a.wpSoort)) c.Warmtepomp.Soort = static_cast<TWarmtepompsoort>(V(a.wpSoort).Index);
  if (Keuze(a.wpWoning)) c.Warmtepomp.Woningtype = static_cast<TWoningtype>(V(a.wpWoning).Index);
  if (Aan(a.wpOppervlakte)) c.Warmtepomp.Woonoppervlakte = V(a.wpOppervlakte).Waarde;
  if (Aan(a.wpCos)) c.Warmtepomp.Cosnom = V(a.wpCos).Waarde;
  patroon(a.wpPatroon, c.Warmtepomp.Patroon);
  // 8. Cooking.
  aanwezig(a.kokenAanwezig, c.Koken.Aanwezig);
  if (Aan(a.kokenP)) c.Koken.P = V(a.kokenP).Waarde / 1000.0;
  // 9. The generation.
  aanwezig(a.oAanwezig, c.Opwekking.Aanwezig);
  SchrijfTotalen(c.Opwekking, c.Fasen, Aan(a.oFaseNul), V(a.oFaseNul, 0).Waarde, V(a.oFaseNul, 1).Waarde,
                 Aan(a.oFaseFase), V(a.oFaseFase, 0).Waarde, V(a.oFaseFase, 1).Waarde);
  if (Keuze(a.oGedrag)) c.Opwekking.GedragSoort = static_cast<TBelastingGedragSoort>(V(a.oGedrag).Index);
  patroon(a.oPatroon, c.Opwekking.Patroon);
  if (Aan(a.oFreq)) c.Opwekking.InschakelFrequentie = V(a.oFreq).Waarde;
  // 10. PV: a panel set's power sets the inverter to the sum of the sets, the factor after it.
  TAansluitingPV& pv = c.PV;
  aanwezig(a.pvAanwezig, pv.Aanwezig);
  if (Aan(a.pvSchaling)) pv.Schaling = V(a.pvSchaling).Waarde;
  patroon(a.pvPatroon, pv.Patroon);
  // The clamp turns a missing choice (-1) into the first set, and the +1 is there because the sets
  // are numbered from 1.
  TPaneel& paneel = pv.Paneel[std::clamp(V(a.pvPaneel).Index, 0, 2) + 1];
  const auto somPnom = [&pv] { return pv.Paneel[1].Pnom + pv.Paneel[2].Pnom + pv.Paneel[3].Pnom; };
  // With sets of 3, 2 and 0 kWp, entering 4 for the second stores 0.004 there and 0.007 for the
  // inverter.
  if (Aan(a.pvPnom)) {
    paneel.Pnom = V(a.pvPnom).Waarde / 1000.0;
    pv.Inverter.Pnom = somPnom();
  }
  if (Aan(a.pvOrientatie)) paneel.Orientatie = V(a.pvOrientatie).Waarde;
  if (Aan(a.pvHelling)) paneel.Helling = V(a.pvHelling).Waarde;
  // Placed after the panel power because that step resets the inverter to the plain sum. With a
  // sum of 0.007, a factor of 0.9 gives 0.0063; in the reverse order the factor would be lost.
  if (Aan(a.pvFactor)) pv.Inverter.Pnom = somPnom() * V(a.pvFactor).Waarde;
  if (Keuze(a.pvRendement) && pv.Inverter.RendementType)
    CopyEfficiencyType(*GekozenAls<TRendementType>(V(a.pvRendement)), *pv.Inverter.RendementType);
  if (Keuze(a.pvFasen)) {
    const int32_t i = V(a.pvFasen).Index;
    if (i <= 4) {
      pv.Inverter.Fasen = static_cast<int8_t>(i);
    } else {
      // The phase comes from the connection's own address, so connections edited together can each
      // get a different one. Without a positive house number the phase stays unchanged.
      std::string straat, toevoeging;
      int32_t nummer = 0;
      SplitStreetHouseNumber(c.Adres, straat, nummer, toevoeging);
      if (nummer > 0) pv.Inverter.Fasen = static_cast<int8_t>(PhaseFromHouseNumber(nummer, toevoeging));
    }
  }
  // The shown volts are converted with this connection's own node voltage, so the result may
  // differ between connections.
  if (Aan(a.pvUuit)) pv.Inverter.Uuit = ConvertDisplayVoltsToKV(V(a.pvUuit).Waarde, unom);
  // 11. The battery: its inverter follows capacity and C-rate.
  aanwezig(a.accuAanwezig, c.Accu.Aanwezig);
  if (Aan(a.accuSoC)) c.Accu.SoC = V(a.accuSoC).Waarde;
  patroon(a.accuPatroon, c.Accu.Patroon);
  if (Aan(a.accuCapaciteit)) c.Accu.Capaciteit = V(a.accuCapaciteit).Waarde / 1000.0;
  if (Aan(a.accuCrate)) c.Accu.Crate = V(a.accuCrate).Waarde;
  // It uses the stored values, so a single ticked row combines with what the connection already
  // had for the other: 10 kWh is stored as 0.01, and with a C-rate of 0.5 the inverter gets 0.005.
  if (Aan(a.accuCapaciteit) || Aan(a.accuCrate)) c.Accu.Inverter.Pnom = c.Accu.Crate * c.Accu.Capaciteit;
  // 12. Energy management.
  aanwezig(a.hemsAanwezig, c.HEMS.Aanwezig);
  if (Keuze(a.hemsRegime)) c.HEMS.Regime = static_cast<THemsRegime>(V(a.hemsRegime).Index);
  if (Aan(a.hemsX)) c.HEMS.Parameter[0] = V(a.hemsX).Waarde;
  if (Aan(a.hemsY)) c.HEMS.Parameter[1] = V(a.hemsY).Waarde;
  if (Aan(a.hemsZ)) c.HEMS.Parameter[2] = V(a.hemsZ).Waarde;
  // 13. and 14. The potential PV and charge point, present exactly when they have a power.
  if (Aan(a.potPVPnom)) {
    // Entering 0 is thus the way to remove the potential PV. The orientation, tilt and voltage
    // rows below do not affect whether it is present.
    c.PVpotentieel.Paneel.Pnom = V(a.potPVPnom).Waarde / 1000.0;
    c.PVpotentieel.Aanwezig = c.PVpotentieel.Paneel.Pnom > 0;
  }
  if (Aan(a.potPVOrientatie)) c.PVpotentieel.Paneel.Orientatie = V(a.potPVOrientatie).Waarde;
  if (Aan(a.potPVHelling)) c.PVpotentieel.Paneel.Helling = V(a.potPVHelling).Waarde;
  if (Aan(a.potPVUuit)) c.PVpotentieel.Uuit = ConvertDisplayVoltsToKV(V(a.potPVUuit).Waarde, unom);
  if (Aan(a.potLpP)) {
    c.LaadpuntPotentieel.P = V(a.potLpP).Waarde / 1000.0;
    c.LaadpuntPotentieel.Aanwezig = c.LaadpuntPotentieel.P > 0;
  }

  // Whether it counts as changed: a list only with an entry chosen, the present boxes of the
  // parts that have a count or a power only with an answer, the charge point's class always.
  for (const int32_t r : {a.sPE, a.sNa, a.sMa, a.sAa, a.lengte, a.waarde, a.aardlek, a.risico, a.ra, a.bAanwezig,
                          a.bFaseNul, a.bFaseFase, a.bFreq, a.saAantal, a.ovAantal, a.ovFasen, a.lpP, a.lpType,
                          a.wpAantal, a.wpOppervlakte, a.wpCos, a.kokenP, a.oAanwezig, a.oFaseNul, a.oFaseFase, a.oFreq,
                          a.pvAanwezig, a.pvSchaling, a.pvPnom, a.pvOrientatie, a.pvHelling, a.pvFactor, a.pvUuit,
                          a.accuAanwezig, a.accuSoC, a.accuCapaciteit, a.accuCrate, a.hemsAanwezig, a.hemsX, a.hemsY,
                          a.hemsZ, a.potPVPnom, a.potPVOrientatie, a.potPVHelling, a.potPVUuit, a.potLpP})
    if (Aan(r)) return true;
  // These rows count only with an entry chosen, matching the Keuze tests that guard their writes.
  // A new row has to be added to this list or the one above, or its change would go unreported.
  // The configuration row is in neither, since choosing a set ticks earthing rows that are.
  for (const int32_t r : {a.fasen, a.kabel, a.beveiliging, a.soort, a.bGedrag, a.bGroei, a.bPatroon, a.saAanwezig,
                          a.saType, a.saGroei, a.saPatroon1, a.saPatroon2, a.ovAanwezig, a.ovType, a.lpAanwezig,
                          a.lpPatroon, a.wpAanwezig, a.wpSoort, a.wpWoning, a.wpPatroon, a.kokenAanwezig, a.oGedrag,
                          a.oPatroon, a.pvPatroon, a.pvRendement, a.pvFasen, a.accuPatroon, a.hemsRegime})
    if (Keuze(r)) return true;
  return false;
}

}  // namespace wexa
