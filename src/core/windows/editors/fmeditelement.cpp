/*
 * Edits the properties of many elements at once, with general rows for all kinds and a page of
 * rows for each supported kind. The constructor builds the pages and rows, Toon() fills the choice
 * lists from the libraries and the network and shows only the pages that the selection needs. OK()
 * collects the elements of all nodes and has the base class walk them with PasToe() as the change
 * for one element. PasToe() reports whether a ticked row applied to that kind, so a row for
 * batteries leaves a load unchanged.
 */
#include "core/windows/editors/fmeditelement.h"

#include <cmath>

#include "core/engineering/teksthulp.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/predicaten.h"
#include "core/model/tellen.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The chosen position is cast to TBelastingGedragSoort in PasToe(), so the order here has to
// follow that enumeration.
std::vector<TKeuzeItem> Gedragingen() {
  return {{Vertaal("constante stroom")}, {Vertaal("constant vermogen")}, {Vertaal("constante impedantie")}};
}

// An element without a node yields 0, which the voltage conversion below treats as low voltage.
double ElementKnoopUnom(const TElement& e) { return e.Knooppunt ? e.Knooppunt->Unom : 0.0; }

// Volts of an edit in kV: the line voltage from 1 kV on, below it the phase voltage.
double ElementSpanningInKV(double volt, double unom) {
  // At a 10 kV node 10500 V becomes 10.5. At 0.4 kV an entry of 230 V is taken as phase voltage:
  // 0.230 times the root of 3, rounded to three decimals, gives 0.398.
  return unom >= 1.0 ? volt / 1000.0 : RoundToDecimalPlaces(3, volt / 1000.0 * std::sqrt(3.0));
}

}  // namespace

TMultipleElementEditForm::TMultipleElementEditForm() : TCollectiefDialoog("Elementen collectief bewerken") {
  const int32_t algemeen = Pagina("Algemeen");
  naam_ = Voeg("ElementNaam", algemeen, {Tekstveld("Naam", 25)});
  sL1_ = Voeg("s_L1", algemeen, {Vinkveld("L1")});
  sL2_ = Voeg("s_L2", algemeen, {Vinkveld("L2")});
  sL3_ = Voeg("s_L3", algemeen, {Vinkveld("L3")});
  sN_ = Voeg("s_N", algemeen, {Vinkveld("N")});
  bijzonderheid_ = BijzonderheidRij(Pagina("Bijzonderheid"));

  // Remembers which element kind each page belongs to; Toon() uses these pairs to decide on
  // visibility.
  const auto soortPagina = [this](const char* caption, uint8_t soort) {
    const int32_t p = Pagina(caption, -1, 1);
    soortPaginas_.push_back({p, soort});
    return p;
  };
  int32_t p = soortPagina("Synchrone generator", ekSyngen);
  syngenType_ = Voeg("SyngenType", p, {Keuzeveld("Type")});
  syngenP_ = Voeg("SyngenPref", p, {Getalveld("P", "P", 0, 120, 100, "%")});
  syngenUref_ = Voeg("SyngenUref", p, {Getalveld("Uref", "Uref", 1, 100000, 1, "V")});
  syngenCos_ = Voeg("SyngenCosref", p, {Getalveld("cos phi", "cos phi", 0.1, 1, 1)});
  p = soortPagina("Asynchrone generator", ekASynGen);
  asyngenType_ = Voeg("AsyngenType", p, {Keuzeveld("Type")});
  asyngenP_ = Voeg("AsyngenPref", p, {Getalveld("P", "P", 0, 150, 100, "%")});
  p = soortPagina("Asynchrone motor", ekASynMot);
  asynmotType_ = Voeg("AsynmotType", p, {Keuzeveld("Type")});
  asynmotP_ = Voeg("AsynmotPref", p, {Getalveld("Pas", "Pas", 0, 150, 100, "%")});
  asynmotFreq_ = Voeg("AsynmotInschakelFrequentie", p,
                      {Getalveld("Inschakelfrequentie", "Inschakelfrequentie", 0, 10, 0, "keer per minuut")});
  p = soortPagina("Belasting", ekBelasting);
  lastSchaal_ = Voeg("BelastingSchalen", p, {Getalveld("S schalen met", "Schalingsfactor", 0, 10, 1)});
  lastGedrag_ = Voeg("BelastingGedragSoort", p, {Keuzeveld("Gedrag", Gedragingen())});
  lastGroei_ = Voeg("BelastingGroei", p, {Keuzeveld("Groei")});
  lastPatroon_ = Voeg("BelastingPatroon", p, {Keuzeveld("Profiel")});
  lastFreq_ = Voeg("BelastingInschakelFrequentie", p,
                   {Getalveld("Inschakelfrequentie", "Inschakelfrequentie", 0, 10, 0, "keer per minuut")});
  p = soortPagina("Nulpuntstransformator", ekNultrafo);
  nultrafoType_ = Voeg("NultrafoType", p, {Keuzeveld("Type")});
  MaakAansluitingPagina(soortPagina("Aansluiting", ekAansluiting));
  p = soortPagina("Accu", ekAccu);
  TInvoer soc = Getalveld("SoC", "SOC", 0, 100, 50, "%");
  soc.Hint = "State of charge";
  accuSoC_ = Voeg("AccuSoC", p, {soc});
  p = soortPagina("PV", ekPV);
  pvSchaling_ = Voeg("PVSchaling", p, {Getalveld("Schaling", "Schaling", 0, 1500, 1000, "‰")});
  pvPatroon_ = Voeg("PVPatroon", p, {Keuzeveld("Profiel")});
  // The order matters: PasToe() takes position 1 as single-phase.
  pvFasig_ = Voeg("PVFasig", p, {Keuzeveld("Soort", {{Vertaal("Driefasig")}, {Vertaal("Eénfasig")}})});
  pvUuit_ = Voeg("PVUuit", p, {Getalveld("Uuit", "Uitschakelspanning", 0, 100000000, 0, "V")});

  // Has to come after all rows are made, including those of the connection page, because the row
  // numbers are passed by value and would otherwise still hold their initial values.
  const TAansluitingRijen& a = a_;
  GetalVolgorde({syngenP_, syngenUref_, syngenCos_, asyngenP_, asynmotP_, asynmotFreq_, lastSchaal_, lastFreq_,
                 a.lengte, a.ra, a.aardlek, a.bFaseNul, a.bFaseFase, a.bFreq, a.saAantal, a.ovAantal, a.lpP, a.kokenP,
                 a.wpAantal, a.wpCos, a.wpOppervlakte, a.oFaseNul, a.oFaseFase, a.oFreq, a.pvSchaling, a.pvPnom,
                 a.pvHelling, a.pvOrientatie, a.pvFactor, a.pvUuit, a.accuSoC, a.accuCapaciteit, a.accuCrate, a.hemsX,
                 a.hemsY, a.hemsZ, a.potPVPnom, a.potPVHelling, a.potPVOrientatie, a.potPVUuit, a.potLpP, accuSoC_,
                 pvSchaling_, pvUuit_});
}

// The lists are filled again on every showing, because growth and profile choices come from the
// current network. This is done before the base class shows the dialog.
void TMultipleElementEditForm::Toon() {
  TNetwerk& n = *network_;
  Veld(syngenType_).Items = BibliotheekKeuzes(SynchronousGeneratorTypes);
  Veld(asyngenType_).Items = BibliotheekKeuzes(AsynchronousGeneratorTypes);
  Veld(asynmotType_).Items = BibliotheekKeuzes(AsynchronousMotorTypes);
  Veld(nultrafoType_).Items = BibliotheekKeuzes(EarthingTransformerTypes);
  Veld(lastGroei_).Items = GroeiKeuzes(n, false);
  // The neutral choice is a position in the list, so it can only be looked up after the list has
  // been filled.
  Veld(lastGroei_).NeutraalIndex = PositieVan(Veld(lastGroei_).Items, DefaultLoadGrowth());
  Veld(lastPatroon_).Items = PatroonKeuzes(n, false, false);
  Veld(lastPatroon_).NeutraalIndex = PositieVan(Veld(lastPatroon_).Items, DefaultLoadPattern());
  Veld(pvPatroon_).Items = PatroonKeuzes(n, false, true);
  Veld(pvPatroon_).NeutraalIndex = PositieVan(Veld(pvPatroon_).Items, DefaultLoadPattern());
  VulAansluitingLijsten();
  TCollectiefDialoog::Toon();
  AansluitingConfiguratie();
  // A page only for a kind the selection on the sheet holds; "Op alle bladen" adds none.
  for (const TSoortPagina& s : soortPaginas_) {
    int32_t totaal = 0, geselecteerd = 0;
    TElement* enkel = nullptr;
    // The kind is passed as a mask with one bit per kind: kind 3 gives 8. The 16-bit mask leaves
    // room for kinds 0 to 15. Only the number selected is used; the total and the single element
    // are outputs the call requires.
    CountElementsByPredicate(n, sheet_, 8, static_cast<uint16_t>(1u << s.Soort), totaal, geselecteerd, enkel);
    Paginas()[static_cast<size_t>(s.Pagina)].Zichtbaar = geselecteerd > 0;
  }
}

// Writes the ticked rows into one element and returns whether any of them applied. The general
// rows come first, then the rows of the element's own kind. A value equal to the old one still
// counts as a change.
bool TMultipleElementEditForm::PasToe(TElement& e) const {
  if (Aan(sL1_)) e.s_L1 = V(sL1_).Aan;
  if (Aan(sL2_)) e.s_L2 = V(sL2_).Aan;
  if (Aan(sL3_)) e.s_L3 = V(sL3_).Aan;
  if (Aan(sN_)) e.s_N = V(sN_).Aan;
  // Cuts the name to the same 25 characters that the input field is given.
  if (Aan(naam_)) e.Naam = TakeLeftChars(V(naam_).Tekst, 25);
  // Called on its own line because it also does the work on the list; placed inside the "or" below
  // it could be skipped.
  const bool bijzonderheid = Bijzonderheid(bijzonderheid_, e.Bijzonderheden);
  bool veranderd = bijzonderheid || Aan(sL1_) || Aan(sL2_) || Aan(sL3_) || Aan(sN_) || Aan(naam_);
  const auto telt = [&veranderd](bool b) { veranderd = veranderd || b; };
  switch (GetElementKindCode(&e)) {
    case ekSyngen: {
      auto& g = static_cast<TSyngen&>(e);
      if (Keuze(syngenType_) && g.SyngenType) {
        // The contents of the library type are copied into the type object the element already
        // has, so the element does not point into the library. Without such an object the choice
        // is not copied.
        CopySynchronousGeneratorType(*static_cast<const TSyngenType*>(V(syngenType_).GekozenObject()), *g.SyngenType);
        // A new type brings its own nominal power, so the reference power is set anew from it; a
        // ticked percentage then overrides this.
        g.Pref = g.SyngenType->Cosnom * g.SyngenType->Snom;
      }
      // Comes after the type copy so that the percentage refers to the new type: 80 % with an Snom
      // of 10 gives a Pref of 8.
      if (Aan(syngenP_) && g.SyngenType) g.Pref = V(syngenP_).Waarde / 100.0 * g.SyngenType->Snom;
      if (Aan(syngenUref_)) g.Uref = ElementSpanningInKV(V(syngenUref_).Waarde, ElementKnoopUnom(g));
      if (Aan(syngenCos_)) g.Cosref = V(syngenCos_).Waarde;
      telt(Keuze(syngenType_) || Aan(syngenP_) || Aan(syngenUref_) || Aan(syngenCos_));
      break;
    }
    case ekASynGen: {
      auto& g = static_cast<TASynGen&>(e);
      if (Keuze(asyngenType_) && g.AsynGenType) {
        CopyAsynchronousGeneratorType(*static_cast<const TASyngenType*>(V(asyngenType_).GekozenObject()),
                                      *g.AsynGenType);
        // The same order as for the synchronous generator: first the nominal power of the new
        // type, then a ticked percentage of it.
        g.Pref = g.AsynGenType->Pnom;
      }
      if (Aan(asyngenP_) && g.AsynGenType) g.Pref = V(asyngenP_).Waarde / 100.0 * g.AsynGenType->Pnom;
      telt(Keuze(asyngenType_) || Aan(asyngenP_));
      break;
    }
    case ekASynMot: {
      auto& m = static_cast<TASynMot&>(e);
      if (Keuze(asynmotType_) && m.AsynMotType) {
        CopyAsynchronousMotorType(*static_cast<const TASynMotType*>(V(asynmotType_).GekozenObject()), *m.AsynMotType);
        m.Pmech = m.AsynMotType->Pmnom;
        // The element keeps its own copy of this ratio beside its type, so it has to be renewed
        // together with the type.
        m.IaInom = m.AsynMotType->IaInom;
      }
      if (Aan(asynmotP_) && m.AsynMotType) m.Pmech = V(asynmotP_).Waarde / 100.0 * m.AsynMotType->Pmnom;
      if (Aan(asynmotFreq_)) m.InschakelFrequentie = V(asynmotFreq_).Waarde;
      telt(Keuze(asynmotType_) || Aan(asynmotP_) || Aan(asynmotFreq_));
      break;
    }
    case ekBelasting: {
      auto& b = static_cast<TBelasting&>(e);
      if (Aan(lastSchaal_)) {
        const double f = V(lastSchaal_).Waarde;
        // Multiplies the present values, both per phase and between phases, so repeated runs add
        // up: twice 1.5 makes 2.25. A factor of 0 wipes the load, and no later factor can bring it
        // back.
        for (double* x : {&b.Pa, &b.Qa, &b.Pb, &b.Qb, &b.Pc, &b.Qc, &b.Pab, &b.Qab, &b.Pac, &b.Qac, &b.Pbc, &b.Qbc}) *x *= f;
      }
      if (Keuze(lastGedrag_)) b.GedragSoort = static_cast<TBelastingGedragSoort>(V(lastGedrag_).Index);
      // Unlike a type, growth is assigned as a pointer to the chosen object, which loads then
      // share. The const_cast is needed because the choice list hands out const pointers. A choice
      // without an object leaves the old growth in place.
      if (Keuze(lastGroei_) && V(lastGroei_).GekozenObject())
        b.Groei = const_cast<TGroei*>(static_cast<const TGroei*>(V(lastGroei_).GekozenObject()));
      if (Keuze(lastPatroon_) && V(lastPatroon_).GekozenObject())
        b.Patroon = const_cast<TPatroon*>(static_cast<const TPatroon*>(V(lastPatroon_).GekozenObject()));
      if (Aan(lastFreq_)) b.InschakelFrequentie = V(lastFreq_).Waarde;
      telt(Aan(lastSchaal_) || Keuze(lastGedrag_) || Keuze(lastGroei_) || Keuze(lastPatroon_) || Aan(lastFreq_));
      break;
    }
    case ekNultrafo: {
      auto& t = static_cast<TNultrafo&>(e);
      if (Keuze(nultrafoType_) && t.NulTrafoType)
        CopyEarthingTransformerType(*static_cast<const TNulTrafoType*>(V(nultrafoType_).GekozenObject()),
                                    *t.NulTrafoType);
      telt(Keuze(nultrafoType_));
      break;
    }
    // The connection has many rows of its own, handled by a separate method whose result counts as
    // the change.
    case ekAansluiting: telt(PasToeAansluiting(static_cast<TAansluiting&>(e))); break;
    case ekAccu:
      if (Aan(accuSoC_)) static_cast<TAccu&>(e).SoC = V(accuSoC_).Waarde;
      telt(Aan(accuSoC_));
      break;
    case ekPV: {
      auto& pv = static_cast<TPV&>(e);
      if (Aan(pvSchaling_)) pv.Schaling = V(pvSchaling_).Waarde;
      // The profile is shared by pointer, as with loads, and a choice without an object keeps the
      // present one.
      if (Keuze(pvPatroon_) && V(pvPatroon_).GekozenObject())
        pv.Patroon = const_cast<TPatroon*>(static_cast<const TPatroon*>(V(pvPatroon_).GekozenObject()));
      if (Keuze(pvFasig_)) pv.Eenfasig = V(pvFasig_).Index == 1;
      // The nominal voltage of the node is passed along because the meaning of the entered volts
      // depends on it.
      if (Aan(pvUuit_)) pv.Inverter.Uuit = ConvertDisplayVoltsToKV(V(pvUuit_).Waarde, ElementKnoopUnom(pv));
      telt(Aan(pvSchaling_) || Keuze(pvPatroon_) || Keuze(pvFasig_) || Aan(pvUuit_));
      break;
    }
    // Kinds without a page of their own take only the general rows above.
    default: break;
  }
  return veranderd;
}

bool TMultipleElementEditForm::OK() {
  if (!GetallenGeldig()) return false;
  TBusyScope bezig;
  std::vector<TKardonObject*> elementen;
  // Elements are held by their nodes, so they are first gathered into one flat list for the walk.
  for (TKnooppunt* k : network_->KnoopLijst)
    for (TElement* e : k->ElementLijst) elementen.push_back(e);
  // The cast in the callback holds because the list contains nothing but elements.
  if (!Wandel(elementen, ElementDiensten(), [this](TKardonObject& o) { return PasToe(static_cast<TElement&>(o)); }))
    return false;
  // Reached only after a completed walk: the other kinds are then deselected, so that the
  // selection is left with elements alone. A walk that is broken off skips this step.
  DeselecteerSoorten({okKnooppunt, okTak, okDwTrafo, okSecundair, okTekst, okKader, okLegenda});
  return true;
}

}  // namespace wexa
