/*
 * Applies one set of entries to all target nodes at once: the constructor lays out the rows, Toon
 * works out the voltage range the nodes have in common, and OK checks the input before PasToe
 * writes to a node. The range is held in Unommin and Unommax in kV while the edit works in volts,
 * so InVolt converts on the way in and PasToe on the way out. A chosen earthing set takes over the
 * three earthing rows through Configuratie. PasToe writes the ticked rows, but reads the set by
 * its index because that row has no tick box.
 */
#include "core/windows/editors/fmeditknooppunt.h"

#include <algorithm>
#include <cmath>

#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numericedit.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// A voltage bound in the volts of the edit: line voltage from 1 kV, phase voltage below. It is
// taken as the edit's message shows it, so that the number a user reads there (400/sqrt(3) as
// 230,940108 between low-voltage neighbours) is the one accepted.
double InVolt(double kv) {
  // The switch lies at 1 kV itself: 1 kV gives 1000 V, whereas 0,69 kV gives 690 / sqrt(3), about
  // 398,37 V.
  const double v = kv >= 1.0 ? kv * 1000.0 : kv * 1000.0 / std::sqrt(3.0);
  double getoond = v;
  return ParseEditDouble(NormalizeDecimalSeparator(FormatEditDouble(v)), getoond) == 0 ? getoond : v;
}

}  // namespace

TMultipleKnooppuntEditForm::TMultipleKnooppuntEditForm() : TCollectiefDialoog("Knooppunten collectief bewerken") {
  const int32_t algemeen = Pagina("Algemeen");
  naam_ = Voeg("KnooppuntNaam", algemeen, {Tekstveld("Naam", 25)});
  id_ = Voeg("KnooppuntID", algemeen, {Tekstveld("ID", 25)});
  kort_ = Voeg("KnooppuntShort", algemeen, {Tekstveld("Korte naam", 10)});
  TInvoer uitleg = Vinkveld();
  uitleg.Soort = TInvoerSoort::Uitleg;
  uitleg.Label = "Gekoppelde spanning indien >= 1000 V\nFasespanning indien < 1000 V";
  unom_ = Voeg("KnooppuntUnom", algemeen, {Getalveld("Unom", "Unom", 0, 1000000, 0, "V"), uitleg});
  Rij(unom_).BijWijziging = [this] { ZetSpanningsgrenzen(); };
  const int32_t diversen = Pagina("Diversen");
  g_ = Voeg("KnooppuntG", diversen, {Getalveld("Gelijktijdigheid", "Gelijktijdigheid", 0, 1, 1)});
  faal_ = Voeg("KnooppuntFaalfrequentie", diversen,
               {Getalveld("Faalfrequentie", "Faalfrequentie", 0, 1000, 0, "/ jaar")});
  const int32_t schakeling = Pagina("Schakeling");
  lh_ = VoegVinkje("LhKoppelingenVerwijderen", schakeling, "L-h-koppelingen verwijderen");
  hh_ = VoegVinkje("HhKoppelingenVerwijderen", schakeling, "h-h-koppelingen verwijderen");
  const int32_t aarding = Pagina("Aarding");
  na_ = Voeg("Knooppunts_na", aarding, {Vinkveld("N - PE")});
  aa_ = Voeg("Knooppunts_aa", aarding, {Vinkveld("PE - aarde")});
  Rij(na_).Koppeling = TGeleiderKoppeling::NPE;
  Rij(aa_).Koppeling = TGeleiderKoppeling::PEAarde;
  ra_ = Voeg("KnooppuntRa", aarding, {Getalveld("Ra", "Ra", 0, 1000, 0, "Ohm")});
  config_ = Voeg("Configuratie", aarding, {Keuzeveld("Configuratie", {}, 0)});
  // Without a tick box Aan cannot tell whether a set was chosen; index 0 stands for own settings
  // instead.
  Rij(config_).HeeftVinkje = false;
  Rij(config_).Velden[0].Soort = TInvoerSoort::Radio;
  Rij(config_).BijWijziging = [this] { Configuratie(); };
  bijzonderheid_ = BijzonderheidRij(Pagina("Bijzonderheid"));
}

void TMultipleKnooppuntEditForm::Toon() {
  TCollectiefDialoog::Toon();
  BerekenBereik();
  // The voltage can only be set when some voltage fits every selected node.
  Rij(unom_).VinkjeVergrendeld = Unommax < Unommin;
  std::vector<TKeuzeItem> items{{Vertaal("Eigen")}};
  // The list position doubles as the index into the option arrays, with "Eigen" at 0 and the sets
  // at 1 to 5. An unnamed set therefore still gets an entry, under a numbered caption; leaving it
  // out would shift the sets after it.
  for (int i = 1; i <= 5; ++i) {
    const std::string naam = ProgramOptions ? ProgramOptions->Wexa_DefaultKnooppuntSetNaam[i] : std::string();
    items.push_back({naam.empty() ? Vertaal("Configuratie") + " " + std::to_string(i) : naam});
  }
  Veld(config_).Items = items;
  Kies(config_, 0, 0);
}

// Starts from the full range and lets each constraint raise the lower or drop the upper limit.
// Constraints that exclude each other leave Unommax below Unommin, and Toon then locks the voltage
// row.
void TMultipleKnooppuntEditForm::BerekenBereik() {
  Unommin = 0.001;
  Unommax = 1000;
  const auto grens = [this](double laag, double hoog) {
    Unommin = std::max(Unommin, laag);
    Unommax = std::min(Unommax, hoog);
  };
  const auto isDoel = [this](const TKnooppunt* k) { return k && IsDoel(k); };
  constexpr double factor = 1.0 / 1.2;
  const auto tak = [&](const TTak* t, bool eerste) {
    if (IsBranchDeleted(t)) return;
    const uint8_t soort = GetBranchKindCode(t);
    if (soort == tkTrafo || soort == tkSpecialTrafo) {
      double u = 0;
      if (soort == tkTrafo && static_cast<const TTrafo*>(t)->TrafoType) {
        const TTrafotype* type = static_cast<const TTrafo*>(t)->TrafoType;
        u = eerste ? type->Unom1 : type->Unom2;
      } else if (soort == tkSpecialTrafo && static_cast<const TSpecialTrafo*>(t)->SpecialTrafoType) {
        const TSpecialTrafotype* type = static_cast<const TSpecialTrafo*>(t)->SpecialTrafoType;
        u = eerste ? type->Unom1 : type->Unom2;
      }
      // A winding rated 10 kV allows 10 / 1,2 = 8,33 kV up to 12,5 kV. Only the winding on the
      // node's own side counts; the voltage of the node across the transformer plays no part.
      grens(factor * u, 1.25 * u);
      return;
    }
    const TKnooppunt* ander = eerste ? t->SecKnoop : t->FirstKnoop;
    // Other branches join equal voltages, so a neighbour that keeps its voltage pins both limits
    // to it: one at 10 kV leaves just 10 kV, and a second at 20 kV empties the range. A neighbour
    // that is itself a target gets the new voltage too and sets no limit.
    if (ander && !isDoel(ander)) grens(ander->Unom, ander->Unom);
  };
  for (const TKnooppunt* k : network_->KnoopLijst) {
    if (!isDoel(k)) continue;
    for (const TTak* t : k->FirstTakken) tak(t, true);
    for (const TTak* t : k->SecTakken) tak(t, false);
    for (const TElement* e : k->ElementLijst) {
      if (IsElementDeleted(e)) continue;
      // Stays negative for a machine without a type and for other element kinds, which then leave
      // the range alone.
      double u = -1;
      switch (GetElementKindCode(e)) {
        case ekSyngen:
          if (auto* t = static_cast<const TSyngen*>(e)->SyngenType) u = t->Unom;
          break;
        case ekASynGen:
          if (auto* t = static_cast<const TASynGen*>(e)->AsynGenType) u = t->Unom;
          break;
        case ekASynMot:
          if (auto* t = static_cast<const TASynMot*>(e)->AsynMotType) u = t->Unom;
          break;
        default: break;
      }
      if (u >= 0) grens(factor * u, 1.25 * u);
    }
  }
}

void TMultipleKnooppuntEditForm::ZetSpanningsgrenzen() {
  TInvoer& v = Veld(unom_);
  if (R(unom_).Aangevinkt) {
    // The value stays: one outside the new limits must be changed before OK passes.
    v.Min = InVolt(Unommin);
    v.Max = InVolt(Unommax);
  } else {
    v.Min = 0;
    v.Max = 1000000;
    v.Waarde = 0;
  }
}

void TMultipleKnooppuntEditForm::Configuratie() {
  const int32_t i = V(config_).Index;
  for (const int32_t r : {na_, aa_, ra_}) {
    // Each row is released first, then ticked and locked again when a set is chosen. Set 2 thus
    // ticks and locks all three rows and fills them from entry 2 of the options; going back to
    // "Eigen" unticks and frees them.
    Rij(r).VinkjeVergrendeld = false;
    Veld(r).Vergrendeld = false;
    Vink(r, i >= 1);
    Rij(r).VinkjeVergrendeld = i >= 1;
    Veld(r).Vergrendeld = i >= 1;
  }
  if (i >= 1 && ProgramOptions) {
    Veld(na_).Aan = ProgramOptions->Wexa_DefaultKnooppuntS_na[i];
    Veld(aa_).Aan = ProgramOptions->Wexa_DefaultKnooppuntS_aa[i];
    Veld(ra_).Waarde = ProgramOptions->Wexa_DefaultKnooppuntRa[i];
  }
}

bool TMultipleKnooppuntEditForm::PasToe(TKnooppunt& k) const {
  const auto naam = [&k](std::string& veld, const std::string& tekst) {
    // The comparison has to precede the assignment, since afterwards the old text is gone and the
    // revision could not be decided.
    if (veld != tekst) k.Revision = Now();
    veld = TakeLeftChars(tekst, 25);
  };
  if (Aan(naam_)) naam(k.Naam, V(naam_).Tekst);
  if (Aan(kort_)) k.ShortNaam = TakeLeftChars(V(kort_).Tekst, 15);
  if (Aan(id_)) naam(k.ID, V(id_).Tekst);
  if (Aan(unom_)) {
    // An entry of 230,94 V gives 0,23094 kV, below 0,577, and is stored as the line voltage 0,4
    // kV. An entry of 10000 V is stored as 10 kV unchanged.
    const double u = V(unom_).Waarde / 1000.0;
    // Below the phase voltage of 1 kV the value was a phase voltage.
    k.Unom = u < 1.0 / std::sqrt(3.0) ? RoundToDecimalPlaces(3, std::sqrt(3.0) * u) : u;
  }
  if (Aan(g_)) k.G = V(g_).Waarde;
  if (Aan(faal_)) k.Faalfrequentie = V(faal_).Waarde;
  if (Aan(lh_)) k.k_H1 = k.k_H2 = k.k_H3 = k.k_H4 = 0;
  if (Aan(hh_)) k.s_H1 = k.s_H2 = k.s_H3 = k.s_H4 = false;
  const bool eigen = V(config_).Index <= 0;
  if (Aan(na_)) k.s_N_PE = V(na_).Aan;
  if (Aan(aa_)) k.s_PE_a = V(aa_).Aan;
  if (Aan(ra_)) k.Ra = V(ra_).Waarde;
  // Own values for any earthing row mean the node no longer follows a named set, so the name goes.
  if (eigen && (Aan(na_) || Aan(aa_) || Aan(ra_))) k.Aardingsconfiguratie.clear();
  if (!eigen && ProgramOptions) k.Aardingsconfiguratie = ProgramOptions->Wexa_DefaultKnooppuntSetNaam[V(config_).Index];
  // Called before the loop, which may return early; the particular would otherwise be skipped
  // whenever another row is ticked.
  const bool bijzonderheid = Bijzonderheid(bijzonderheid_, k.Bijzonderheden);
  for (const int32_t r : {naam_, id_, kort_, unom_, g_, faal_, lh_, hh_, na_, aa_, ra_})
    if (Aan(r)) return true;
  return bijzonderheid;
}

bool TMultipleKnooppuntEditForm::OK() {
  // Both checks run before the first write, so rejected input leaves the nodes as they were.
  if (!GetallenGeldig() || !TekstenZonderQuote({{naam_, "Naam"}, {id_, "ID"}})) return false;
  TBusyScope bezig;
  const std::vector<TKardonObject*> knopen(network_->KnoopLijst.begin(), network_->KnoopLijst.end());
  if (!Wandel(knopen, {}, [this](TKardonObject& o) { return PasToe(static_cast<TKnooppunt&>(o)); })) return false;
  DeselecteerSoorten({okTak, okDwTrafo, okElement, okSecundair, okTekst, okKader, okLegenda});
  return true;
}

}  // namespace wexa
