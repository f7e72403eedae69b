/*
 * Drives the property dialogs of fuses, circuit breakers, load switches and measuring fields.
 * FormShow fills the controls from the working copy W.Edit and builds type lists suited to the
 * voltage, and for some also the current, at the switch's place. The click handlers copy a chosen
 * type into that working copy at once and refresh labels and chart, so what is drawn is what would
 * be stored. OkButtonClick reads the remaining controls, reports errors to the TOkGang and ends
 * with RondAf. FormShow must have run before any handler, since the handlers rely on its list
 * positions and flags.
 */
#include "core/windows/editors/schakeldialogen.h"

#include <algorithm>
#include <cmath>

#include "core/engineering/belastingen.h"
#include "core/engineering/impedanties.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/typelib/typevergelijk.h"
#include "core/windows/editors/frtak.h"
#include "platform/vertaal.h"
#include "platform/utf8.h"

namespace wexa {

// Both results stay 0 when there is no carrier or no node on the switch's side. An element gives a
// voltage only for side 1 and no current at all. The dialogs' type filters take a current of 0 as
// unknown and then skip their current test.
void SchakelaarLocatie(const TSecundair& s, bool metInom, double& unom, double& inom) {
  unom = inom = 0;
  const TKardonObject* drager = s.KardonObject;
  if (!drager) return;
  const uint8_t soort = GetObjectKindCode(drager);
  if (soort == okTak) {
    const auto* t = static_cast<const TTak*>(drager);
    double eerste = 0, tweede = 0;
    // The branch currents are worked out only on request; without metInom both remain 0.
    if (metInom)
      GetBranchNominalCurrents(t, 1, eerste, tweede, ProgramOptions ? ProgramOptions->Calc.Wexa_WarmteWeerstand : 0);
    if (s.Zijde == 1 && t->FirstKnoop) {
      unom = t->FirstKnoop->Unom;
      inom = eerste;
    } else if (s.Zijde == 2 && t->SecKnoop) {
      unom = t->SecKnoop->Unom;
      inom = tweede;
    }
    if (!metInom) inom = 0;
  } else if (soort == okElement && s.Zijde == 1) {
    const auto* e = static_cast<const TElement*>(drager);
    if (e->Knooppunt) unom = e->Knooppunt->Unom;
  }
}

// The name stays empty when the carrier has no type or is of a kind not handled here, which later
// leaves the standard button disabled. The voltage matters for a transformer only, being passed to
// no other lookup.
std::string StandaardBeveiligingNaam(const TSecundair& s, double unom) {
  const TKardonObject* drager = s.KardonObject;
  std::string naam;
  if (!drager) return naam;
  if (GetObjectKindCode(drager) == okTak) {
    const auto* t = static_cast<const TTak*>(drager);
    if (GetBranchKindCode(t) == tkKabel) {
      const auto* k = static_cast<const TKabel*>(t);
      // The first cable part alone decides, even when the cable has several parts of different
      // types.
      if (!k->Kabeldelen.empty() && k->Kabeldelen[0]->Kabeltype)
        GetProtectionTypeNameForCableType(k->Kabeldelen[0]->Kabeltype->Naam, naam);
    } else if (GetBranchKindCode(t) == tkTrafo) {
      const auto* tr = static_cast<const TTrafo*>(t);
      if (tr->TrafoType) GetProtectionTypeNameForTransformerType(tr->TrafoType->Naam, naam, unom);
    }
  } else if (GetObjectKindCode(drager) == okElement) {
    const auto* e = static_cast<const TElement*>(drager);
    switch (GetElementKindCode(e)) {
      case ekSyngen:
        if (const auto* g = static_cast<const TSyngen*>(e); g->SyngenType)
          GetProtectionTypeNameForSynchronousGeneratorType(g->SyngenType->Naam, naam);
        break;
      case ekASynGen:
        if (const auto* g = static_cast<const TASynGen*>(e); g->AsynGenType)
          GetProtectionTypeNameForAsynchronousGeneratorType(g->AsynGenType->Naam, naam);
        break;
      case ekASynMot:
        if (const auto* m = static_cast<const TASynMot*>(e); m->AsynMotType)
          GetProtectionTypeNameForAsynchronousMotorType(m->AsynMotType->Naam, naam);
        break;
      default: break;
    }
  }
  return naam;
}

namespace {

// The entry carrying the standard protection; -1 without an assignment or such an entry.
int32_t StandaardIndex(const TKeuze& lijst, const std::string& naam) {
  return naam.empty() ? -1 : lijst.IndexVanTekst(naam, true);
}

std::string InomTekst(double inom) {
  return inom != 0 ? Vertaal("Inom") + ": " + FormatFloatAuto(inom) + " A" : std::string();
}

// The rated values of a breaker or load switch type, shown only when a type is chosen.
void ToonNominaal(bool gekozen, double unom, double inom, double ikThermisch, double tThermisch, TTekstLabel& u,
                  TTekstLabel& i, TTekstLabel& ik) {
  // The voltage is held in kV and shown in V, so 0.4 becomes 400 V. Without a choice the captions
  // remain and only the values go.
  u.Tekst = "Unom: " + (gekozen ? FormatFloatAuto(unom * 1000) + " V" : std::string());
  i.Tekst = "Inom: " + (gekozen ? FormatFloatAuto(inom) + " A" : std::string());
  ik.Tekst = Vertaal("Ik,thermisch") + ": " +
             (gekozen ? FormatFloatAuto(ikThermisch) + " kA, " + Vertaal("bij") + " " + FormatFloatAuto(tThermisch) + " s"
                      : std::string());
}

// Fits a comparison that also describes the difference to callers that need only the yes or no;
// the description is dropped.
template <class T>
bool Vergelijk(bool (*vergelijk)(const T&, const T&, std::string&), const T& a, const T& b) {
  std::string verschil;
  return vergelijk(a, b, verschil);
}

}  // namespace

void TSchakelaarKop::Toon(const TSecundair& s) {
  const TKnooppunt* k = GetSecondaryNode(&s);
  KnooppuntNaam.Tekst = k ? k->Naam : std::string();
  KnooppuntUnom.Tekst = KnooppuntSpanningTekst(k);
  Afgaand.Tekst = s.KardonObject ? DescribeObject(s.KardonObject, 1) : std::string();
  Veld.Tekst = GetSecondaryFieldName(&s);
  Naam.Tekst = s.Naam;
}

// ---- Fuse ----

void TSmeltveiligheidDialoog::FormShow() {
  ToonKop();
  Standaardiseerbaar.Aan = W.Edit->Standaardiseerbaar;
  // Local copies, because a lambda can capture these by value but not members of the dialog.
  const double unom = Unom, inom = Inom;
  VulTypeLijst<TSmeltveiligheidType>(
      Type, nullptr, FuseTypes,
      [unom, inom](const TSmeltveiligheidType& t) {
        // For a current of 100 A, fuses up to 200 A are offered. Those below 10 A pass in any
        // case, so a 3 A branch is not limited to fuses of 6 A.
        return InVenster(t.Unom, unom, 0.8, 1.5) && (inom == 0 || t.Inom <= 2 * inom || t.Inom < 10);
      },
      *W.Edit->SmeltveiligheidType, CompareFuseTypes, true, kopieen_);
  ToonType();
  ToonGedeeld(&Type);
  // Looked up after the list is filled, since the result is a position in that list.
  StandaardItemIndex = StandaardIndex(Type, StandaardBeveiligingNaam(*W.Edit, Unom));
  StandaardButton.Actief = StandaardItemIndex >= 0;
}

void TSmeltveiligheidDialoog::ToonType() {
  InomLabel.Tekst = InomTekst(W.Edit->SmeltveiligheidType->Inom);
  Karakteristiek = SmeltveiligheidGrafiek(*W.Edit->SmeltveiligheidType);
  // Replaces the title with the type's name that the chart builder set.
  Karakteristiek.Titel = Vertaal("Uitschakelkarakteristiek");
}

void TSmeltveiligheidDialoog::TypeComboBoxClick() {
  // An entry without an object leaves the working type as it was; the label and chart are still
  // drawn from it.
  if (const TSmeltveiligheidType* t = Type.Object()) CopyFuseType(*t, *W.Edit->SmeltveiligheidType);
  ToonType();
}

void TSmeltveiligheidDialoog::StandaardButtonClick() {
  if (StandaardItemIndex < 0) return;
  // Goes the same way as a choice by hand, so the type is copied and the chart redrawn as well.
  Type.Kies(StandaardItemIndex);
  TypeComboBoxClick();
}

void TSmeltveiligheidDialoog::OkButtonClick(TOkGang& ok) {
  LeesAlgemeen();
  W.Edit->Standaardiseerbaar = Standaardiseerbaar.Aan;
  // A fuse cannot do without a type, so an empty name is reported before RondAf closes the
  // sequence.
  if (W.Edit->SmeltveiligheidType->Naam.empty()) ok.Fout("Smeltveiligheidtype niet ingevuld.", &Type);
  W.RondAf(ok, Tabs);
}

// ---- Circuit breaker ----

TVermogenSchakelaarDialoog::TVermogenSchakelaarDialoog() : TSchakelaarDialoog(true, true) {
  // The stages alternate current and time. The arrays in FormShow, LeesTrappen and TrapVerlaten
  // use this same order, so a change here must be made in all of them.
  static const char* const namen[6] = {"I>", "t>", "I>>", "t>>", "I>>>", "t>>>"};
  for (size_t i = 0; i < Trappen.size(); ++i) Trappen[i].Zet(namen[i], 0, 100000000);
  Iegroot.Zet("Ie>", 0, 100000000);
  tegroot.Zet("te>", 0, 100000000);
}

void TVermogenSchakelaarDialoog::FormShow() {
  TVermogenSchakelaar& v = *W.Edit;
  ToonKop();
  const double unom = Unom, inom = Inom;
  // The list opens with nulType_, so position 0 means no type and a position above 0 a real one.
  VulTypeLijst<TVermogenSchakelaarType>(
      Type, &nulType_, CircuitBreakerTypes,
      [unom](const TVermogenSchakelaarType& t) { return InVenster(t.Unom, unom, 0.75, 4.1); }, *v.VermogenSchakelaarType,
      CompareCircuitBreakerTypes, false, typeKopieen_);
  ToonTypeWaarden();
  Standaardiseerbaar.Aan = v.Standaardiseerbaar;

  // The current protections: none, an own setting, then the library's that suit the branch end.
  StroomType.Leeg();
  // The list is emptied before its copies are destroyed, as its entries may point to them.
  stroomKopieen_.clear();
  // These two positions are fixed: other methods take 1 as the own setting and anything above 0 as
  // a protection being present.
  StroomType.Voeg(nulStroomType_.Naam, &nulStroomType_);
  StroomType.Voeg("...", nullptr);
  // Two passes over the library put the preferred types ahead of the others.
  for (const bool voorkeur : {true, false})
    VoegTypenToe<TStroomType>(
        StroomType, CurrentProtectionTypes,
        [voorkeur, inom](const TStroomType& t) {
          const int8_t k = t.InstellingSoort;
          const bool soort = k == 0 || k == 1 || (k >= 11 && k <= 15) || k == 21 || k == 31 || k == 32;
          // The current test is skipped when either the branch or the type gives no rated current.
          return t.Voorkeur == voorkeur && soort && (inom == 0 || t.Inom == 0 || InVenster(t.Inom, inom, 0.25, 2));
        },
        [](const TStroomType& t) { return t.Naam; });
  const auto gelijkStroom = [](const TStroomType& a, const TStroomType& b) {
    return Vergelijk(CompareCurrentProtectionTypes, a, b);
  };
  // An own setting is represented by position 1 and so needs no entry of its own. Another named
  // type is handed over for adding, so that it can be selected even when the filter above rejected
  // it.
  const bool eigen = EigenInstelling(*v.StroomType1);
  if (!eigen && !v.StroomType1->Naam.empty())
    VoegEigenTypeToe<TStroomType>(StroomType, *v.StroomType1, gelijkStroom, [](const TStroomType& t) { return t.Naam; },
                                  stroomKopieen_);
  if (eigen) {
    StroomType.Kies(1);
  } else {
    const int32_t i = GelijkeType<TStroomType>(StroomType, *v.StroomType1, gelijkStroom);
    // When nothing matches, the list shows none, but the stored type is not touched: this sets
    // only the selection.
    StroomType.Kies(i >= 0 ? i : 0);
  }
  StroombeveiligingTab = StroomType.Index == 1;
  NaarKarakteristiek = !StroombeveiligingTab;
  NaarStroombeveiliging = false;
  const TStroomType& s = *v.StroomType1;
  const double trappen[6] = {s.Igroot, s.Tgroot, s.Igroter, s.Tgroter, s.Igrootst, s.Tgrootst};
  for (size_t i = 0; i < Trappen.size(); ++i) Trappen[i].Schrijf(trappen[i]);

  VulTypeLijst<TSpanningType>(
      SpanningType, &nulSpanningType_, VoltageProtectionTypes,
      [unom](const TSpanningType& t) { return InVenster(t.Unom, unom, 0.8, 1.2); }, *v.SpanningType,
      CompareVoltageProtectionTypes, false, spanningKopieen_);

  AardfoutBeveiliging.Aan = v.Aard1;
  AardlekTab = v.Aard1;
  Iegroot.Schrijf(v.Aardtype1->Igroot);
  tegroot.Schrijf(v.Aardtype1->Tgroot);
  // Cleared once the controls are filled. From here on only the click handlers raise these flags,
  // and OkButtonClick uses them to tell a user's choice from what was merely shown.
  stroomGekozen_ = spanningGekozen_ = aardGewijzigd_ = false;
  ToonStroomtype();
  ToonGedeeld(nullptr);
  StandaardItemIndex = StandaardIndex(StroomType, StandaardBeveiligingNaam(v, Unom));
  StandaardStroomButton.Actief = StandaardItemIndex >= 0;
}

void TVermogenSchakelaarDialoog::ToonTypeWaarden() {
  const TVermogenSchakelaarType& t = *W.Edit->VermogenSchakelaarType;
  ToonNominaal(Type.Index > 0, t.Unom, t.Inom, t.Ikthermisch, t.Tthermisch, UnomLabel, InomLabel, IkthermischLabel);
}

void TVermogenSchakelaarDialoog::ToonStroomtype() {
  StroomtypeInomLabel.Tekst = InomTekst(W.Edit->StroomType1->Inom);
  Karakteristiek = StroombeveiligingGrafiek(*W.Edit->StroomType1);
  Karakteristiek.Titel = Vertaal("Stroombeveiliging-uitschakelkarakteristiek");
}

void TVermogenSchakelaarDialoog::TypeComboBoxClick() {
  if (const TVermogenSchakelaarType* t = Type.Object()) CopyCircuitBreakerType(*t, *W.Edit->VermogenSchakelaarType);
  ToonTypeWaarden();
}

// With ok the fields are read for good and can report errors. Without it, as when the user is
// still choosing, a field that holds no valid number is passed over and its old value stays.
void TVermogenSchakelaarDialoog::LeesTrappen(TStroomType& t, TOkGang* ok) {
  double* velden[6] = {&t.Igroot, &t.Tgroot, &t.Igroter, &t.Tgroter, &t.Igrootst, &t.Tgrootst};
  for (size_t i = 0; i < Trappen.size(); ++i) {
    if (ok) {
      *velden[i] = Trappen[i].Lees(*ok);
    } else {
      double waarde = 0;
      const TEditStatus s = Trappen[i].Status(waarde);
      if (s == TEditStatus::Unchanged || s == TEditStatus::Changed) *velden[i] = waarde;
    }
  }
}

void TVermogenSchakelaarDialoog::StroomTypeComboBoxClick() {
  stroomGekozen_ = true;
  TStroomType& s = *W.Edit->StroomType1;
  // Choosing the own setting turns the working type into one: name and rated current are reset and
  // the stages come from the edit fields as they stand.
  if (StroomType.Index == 1) {
    StroombeveiligingTab = true;
    s.Naam = "...";
    s.ShortNaam.clear();
    s.Inom = 0;
    s.InstellingSoort = 1;
    LeesTrappen(s, nullptr);
    s.Afval = 1;
    NaarStroombeveiliging = true;
    NaarKarakteristiek = false;
  } else if (const TStroomType* t = StroomType.Object()) {
    // Must come before StroombeveiligingTab is cleared: the jump to the characteristic is made
    // only when the user was on the tab that now disappears.
    NaarKarakteristiek = StroombeveiligingTab;
    NaarStroombeveiliging = false;
    StroombeveiligingTab = false;
    CopyCurrentProtectionType(*t, s);
  }
  ToonStroomtype();
}

// The standard button also counts as a user's choice, because the click handler it calls raises
// stroomGekozen_.
void TVermogenSchakelaarDialoog::StandaardStroomButtonClick() {
  if (StandaardItemIndex < 0) return;
  StroomType.Kies(StandaardItemIndex);
  StroomTypeComboBoxClick();
}

void TVermogenSchakelaarDialoog::SpanningTypeComboBoxClick() {
  spanningGekozen_ = true;
  if (const TSpanningType* t = SpanningType.Object()) CopyVoltageProtectionType(*t, *W.Edit->SpanningType);
}

void TVermogenSchakelaarDialoog::AardfoutBeveiligingCheckBoxClick() {
  aardGewijzigd_ = true;
  // The tab follows the box at once; the setting itself is written only on OK.
  AardlekTab = AardfoutBeveiliging.Aan;
}

void TVermogenSchakelaarDialoog::TrapVerlaten(size_t trap) {
  double waarde = 0;
  const TEditStatus s = Trappen[trap].Status(waarde);
  // While the text is no valid number, both the stage and the drawn curve keep their last good
  // value.
  if (s != TEditStatus::Unchanged && s != TEditStatus::Changed) return;
  TStroomType& t = *W.Edit->StroomType1;
  // The position picks the field, so trap 2, the third stage field, writes Igroter.
  double* velden[6] = {&t.Igroot, &t.Tgroot, &t.Igroter, &t.Tgroter, &t.Igrootst, &t.Tgrootst};
  *velden[trap] = waarde;
  ToonStroomtype();
}

void TVermogenSchakelaarDialoog::OkButtonClick(TOkGang& ok) {
  TVermogenSchakelaar& v = *W.Edit;
  LeesAlgemeen();
  // The presence of a protection follows its list once the user chose there; an untouched list
  // keeps it, so a protection switched off with its settings kept stays off.
  if (stroomGekozen_) v.Stroom1 = StroomType.Index > 0;
  // Stages typed and not yet left count too.
  if (StroomType.Index == 1 && EigenInstelling(*v.StroomType1)) LeesTrappen(*v.StroomType1, &ok);
  v.Standaardiseerbaar = Standaardiseerbaar.Aan;
  if (spanningGekozen_) v.Spanning = SpanningType.Index > 0;
  v.Aard1 = AardfoutBeveiliging.Aan;
  // The earth-fault setting is rewritten as definite-time stages only when the user touched it,
  // so an imported setting of another kind survives an untouched OK.
  const double ie = Iegroot.Lees(ok), te = tegroot.Lees(ok);
  if (aardGewijzigd_ || Iegroot.Gewijzigd || tegroot.Gewijzigd) {
    TStroomType& a = *v.Aardtype1;
    a.Naam.clear();
    a.ShortNaam.clear();
    a.Inom = 0;
    a.InstellingSoort = 1;
    a.Igroot = ie;
    a.Tgroot = te;
    // The dialog has fields for one stage only, so higher stages left over from an earlier setting
    // would otherwise stay in force unseen.
    a.Igroter = a.Tgroter = a.Igrootst = a.Tgrootst = 0;
    a.Afval = 1;
  }
  W.RondAf(ok, Tabs);
}

// ---- Load switch ----

void TLastSchakelaarDialoog::FormShow() {
  ToonKop();
  const double unom = Unom;
  VulTypeLijst<TLastSchakelaarType>(
      Type, &nulType_, LoadSwitchTypes, [unom](const TLastSchakelaarType& t) { return InVenster(t.Unom, unom, 0.75, 4.1); },
      *W.Edit->LastSchakelaarType, CompareLoadSwitchTypes, false, kopieen_);
  // Follows the filling of the list, because the labels depend on the position chosen there.
  ToonTypeWaarden();
  ToonGedeeld(nullptr);
}

void TLastSchakelaarDialoog::ToonTypeWaarden() {
  const TLastSchakelaarType& t = *W.Edit->LastSchakelaarType;
  ToonNominaal(Type.Index > 0, t.Unom, t.Inom, t.Ikthermisch, t.Tthermisch, UnomLabel, InomLabel, IkthermischLabel);
}

void TLastSchakelaarDialoog::TypeComboBoxClick() {
  if (const TLastSchakelaarType* t = Type.Object()) CopyLoadSwitchType(*t, *W.Edit->LastSchakelaarType);
  ToonTypeWaarden();
}

void TLastSchakelaarDialoog::OkButtonClick(TOkGang& ok) {
  LeesAlgemeen();
  W.RondAf(ok, Tabs);
}

// ---- Measuring field ----

namespace {

// The sign becomes a space instead of vanishing, so the text on either side does not run together.
std::string Zonder(const std::string& tekst, char teken) {
  std::string s = tekst;
  std::replace(s.begin(), s.end(), teken, ' ');
  return Trim(s);
}

}  // namespace

// Reads rows of date and value into measurements with current, active and apparent power, sorted
// by date. A row with an empty cell, an unreadable date or number, or an unknown unit is left out
// without a message, so half-typed rows do no harm to the chart.
std::vector<TMeting> LeesMetingen(const std::vector<std::array<std::string, 2>>& rijen, double unom) {
  struct TEinde {
    const char* patroon;
    // The number of characters to cut from the end to leave the bare number. The 9 in the pattern
    // stands for the last digit and is kept: "120 A" becomes "999 A", ends in "9 A", and losing 2
    // characters leaves "120".
    size_t weg;
    int grootheid;  // 0 current, 1 active power, 2 apparent power
  };
  static const TEinde einden[] = {{"9 A*", 3, 0},  {"9A*", 2, 0},   {"9 A", 2, 0},    {"9A", 1, 0},
                                  {"9 kW", 3, 1},  {"9kW", 2, 1},   {"9 kVA", 4, 2},  {"9kVA", 3, 2}};
  std::vector<TMeting> metingen;
  // With the voltage in kV and the current in A this gives kVA: 10 kV and 100 A make about 1732
  // kVA, and with the assumed power factor of 0.95 about 1645 kW.
  const double wortel3U = std::sqrt(3.0) * unom;
  for (const auto& rij : rijen) {
    TMeting m;
    m.Datum = Zonder(rij[0], '=');
    const std::string waarde = Trim(rij[1]);
    if (m.Datum.empty() || waarde.empty() || !ParseDateText(m.Datum, m.Date)) continue;
    const std::string negens = ReplaceDigitsWithNines(waarde);
    for (const TEinde& e : einden) {
      const std::string p = e.patroon;
      // The length is tested first, since the subtraction would wrap around for a value shorter
      // than the pattern.
      if (negens.size() < p.size() || negens.compare(negens.size() - p.size(), p.size(), p) != 0) continue;
      double getal = 0;
      // The unit was recognised but the number was not, so the row is given up and no other
      // pattern is tried.
      if (!TryParseFloatText(Trim(waarde.substr(0, waarde.size() - e.weg)), getal)) break;
      if (e.grootheid == 0) {
        m.I = getal;
        if (unom > 0) {
          m.S = wortel3U * m.I;
          m.P = 0.95 * m.S;
        }
      } else {
        if (e.grootheid == 1) {
          m.P = getal;
          m.S = getal / 0.95;
        } else {
          m.S = getal;
          m.P = 0.95 * getal;
        }
        // Without a node voltage the current cannot be derived, and dividing would be by zero; the
        // powers are kept.
        if (unom > 0) m.I = m.S / wortel3U;
      }
      metingen.push_back(m);
      break;
    }
  }
  // Measurements of the same date keep the order of their rows. DrawMetingen relies on the last
  // one being the most recent.
  std::stable_sort(metingen.begin(), metingen.end(), [](const TMeting& a, const TMeting& b) { return a.Date < b.Date; });
  return metingen;
}

void TMeetveldDialoog::FormShow() {
  TMeetveld& m = *W.Edit;
  ToonKop();
  // Position 0 is the voltage transformer, 1 and 2 are the current transformers; OkButtonClick
  // writes them back by the same positions.
  Trafo[0].Aan = m.SpanningMeetTrafo.Aanwezig;
  Functie[0].Tekst = m.SpanningMeetTrafo.Functie;
  for (int i = 1; i <= 2; ++i) {
    Trafo[static_cast<size_t>(i)].Aan = m.StroomMeetTrafo[i].Aanwezig;
    Functie[static_cast<size_t>(i)].Tekst = m.StroomMeetTrafo[i].Functie;
  }
  // The lines are shown by date. The working copy is sorted, not the field itself, so that
  // Cancel leaves the field as it was and an OK that sorts is one step of undo.
  SortDatedValueLines(m.Metingen, false);
  Metingen.clear();
  for (int i = 0; i < m.Metingen.Count(); ++i) {
    const std::string& regel = m.Metingen[i];
    // Only the first equals sign separates, so a value may contain others. A line without one is
    // shown as a value with an empty date.
    const size_t is = regel.find('=');
    if (is == std::string::npos)
      Metingen.push_back({std::string(), regel.substr(0, 1000)});
    else
      Metingen.push_back({regel.substr(0, is), regel.substr(is + 1, 1000)});
  }
  // An empty row at the end gives room for a new entry; OK skips it when it stays empty.
  Metingen.push_back({});
  // Taken after the empty row is added, so that an untouched table compares equal on OK.
  getoond_ = Metingen;
  Bestanden.clear();
  for (const TMetingenbestand& b : m.Metingenbestanden) Bestanden.push_back({b.FileNaam, b.Kolom});
  Bestanden.push_back({});
  DrawMetingen();
  ToonGedeeld(nullptr);
}

void TMeetveldDialoog::DrawMetingen() {
  const TKnooppunt* k = GetSecondaryNode(W.Edit);
  const std::vector<TMeting> metingen = LeesMetingen(Metingen, k ? k->Unom : 0);
  static const char* const assen[3] = {"I (A)", "P (kW)", "S (kVA)"};
  GrafiekAs = assen[std::min<uint8_t>(GrafiekjeGrootheid, 2)];
  Staven.clear();
  if (metingen.empty()) return;
  const double laatste = metingen.back().Date;
  const auto n = static_cast<int64_t>(metingen.size());
  for (int64_t i = 0; i < n; ++i) {
    const TMeting& m = metingen[static_cast<size_t>(i)];
    // The last eleven measurements are always drawn, older ones only when less than 730 days
    // before the latest. Of 20 rows, positions 9 to 19 are certain and 0 to 8 depend on their
    // date. The count is signed because n - 12 is negative for a short list.
    if (i <= n - 12 && m.Date <= laatste - 730) continue;
    Staven.push_back({m.Datum, GrafiekjeGrootheid == 0 ? m.I : GrafiekjeGrootheid == 1 ? m.P : m.S});
  }
}

void TMeetveldDialoog::GrafiekGrootheidClick() {
  // Steps from current to active power to apparent power and back to current.
  GrafiekjeGrootheid = static_cast<uint8_t>((GrafiekjeGrootheid + 1) % 3);
  DrawMetingen();
}

void TMeetveldDialoog::Verwijderen(int32_t van, int32_t tot) {
  // Both ends are included and cut to the table. Rows are emptied, not removed, so the others keep
  // their positions.
  for (int32_t r = std::max(van, 0); r <= tot && r < static_cast<int32_t>(Metingen.size()); ++r)
    Metingen[static_cast<size_t>(r)] = {};
  DrawMetingen();
}

std::string TMeetveldDialoog::KopieerTekst() const {
  // Tabs between cells and a line end after each row let a spreadsheet paste it as a table; empty
  // rows are included.
  std::string tekst = Vertaal("Datum") + "\t" + Vertaal("Waarde") + "\r\n";
  for (const auto& rij : Metingen) tekst += rij[0] + "\t" + rij[1] + "\r\n";
  return tekst;
}

void TMeetveldDialoog::OkButtonClick(TOkGang& ok) {
  TMeetveld& m = *W.Edit;
  LeesAlgemeen();
  m.SpanningMeetTrafo.Aanwezig = Trafo[0].Aan;
  m.SpanningMeetTrafo.Functie = Functie[0].Tekst;
  for (int i = 1; i <= 2; ++i) {
    m.StroomMeetTrafo[i].Aanwezig = Trafo[static_cast<size_t>(i)].Aan;
    m.StroomMeetTrafo[i].Functie = Functie[static_cast<size_t>(i)].Tekst;
  }
  // Rows as they were shown keep their lines as stored (in date order); edited ones are
  // written from their cells.
  if (Metingen != getoond_) {
    m.Metingen.Clear();
    for (const auto& rij : Metingen) {
      // An equals sign typed in the date would move the split when the line is next read, so it is
      // replaced; one in the value does no harm.
      const std::string datum = Zonder(rij[0], '='), waarde = Trim(rij[1]);
      if (!datum.empty() || !waarde.empty()) m.Metingen.Add(datum + "=" + waarde);
    }
  }
  for (const TTekstVeld& f : Functie) ok.ZonderQuote(f.Tekst, "Functie", &f);
  m.Metingenbestanden.clear();
  for (const auto& rij : Bestanden) {
    // Skips rows left wholly empty, such as the one FormShow adds; a row with one cell filled is
    // checked and stored.
    if (rij[0].empty() && rij[1].empty()) continue;
    ok.BestandZonderQuote(rij[0], "Bestandsnaam", &Bestanden);
    ok.ZonderQuote(rij[1], "Kolom(men)", &Bestanden);
    m.Metingenbestanden.push_back({rij[0], rij[1]});
  }
  W.RondAf(ok, Tabs);
}

}  // namespace wexa
