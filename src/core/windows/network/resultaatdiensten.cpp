/*
 * Serves the commands that work on calculated results: result-kind numbers, time steps, text
 * reports, stored cases and remembered results. The network holds the state, and the kind selects
 * which of its result pointers a function reads. The time-step captions and lists first ask
 * HeeftTijdstappen and then TijdstapToestand. A case made by MaakCasus enters the network through
 * BewaarCasus or through the edit list TCasusBewerking, which changes the network in Ok.
 * ResultatenOnthouden copies results into separate Save slots, so that a later run can be shown
 * beside them.
 */
#include "core/windows/network/resultaatdiensten.h"

#include <type_traits>

#include "core/calc/patronen.h"
#include "core/exchange/netwerkrapport.h"
#include "core/exchange/rekenrapporten.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/main/actiestaat.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

// Searches a fixed table. The numbers have gaps (29, 30 and 35 to 40), and for those soort keeps
// the value the caller gave it. A number must stand for the same kind here and in
// ResultaatGalerijRegels, because this function turns a gallery number back into a kind.
bool ResultaatSoortVanTag(int32_t tag, TBerekening& soort) {
  static constexpr struct {
    int32_t Tag;
    TBerekening Soort;
  } Tags[] = {{1, bLF},     {2, bIEC},      {3, bFA},      {4, bHlf},  {5, bHsw},  {6, bKST},  {7, bB},
              {8, bVsim},   {9, bVSel},     {10, bBA},     {11, bSD},  {12, bSA},  {13, bNO},  {14, bKS5},
              {15, bMon},   {16, bHtf},     {17, bALF},    {18, bVsf}, {19, bBMirvak}, {20, bBDralen},
              {21, bLS},    {22, b9LF},     {23, bWexa},   {24, bKRT}, {25, bSV},  {26, b9H},  {27, bFl},
              {28, bNT},    {31, bKR5},     {32, bGC},     {33, bKQ9}, {34, bArc}, {41, bMacro}};
  for (const auto& t : Tags)
    if (t.Tag == tag) {
      soort = t.Soort;
      return true;
    }
  return false;
}

// Built once, at the first call. Kinds such as bALF and bArc have a number in ResultaatSoortVanTag
// but no row here, so the gallery does not offer them. bLF and bMon share picture 60338, so a
// picture does not identify a row; its Tag does.
const std::vector<TResultaatGalerijRegel>& ResultaatGalerijRegels() {
  static const std::vector<TResultaatGalerijRegel> regels = {
      {bLF, "Loadflow", 60338, 1},
      {bIEC, "IEC (60)909", 60341, 2},
      {bFA, "Storing sequentieel", 60344, 3},
      {bHlf, "Harmonische loadflow", 60355, 4},
      {bHsw, "Impedantiespectrum", 60358, 5},
      {bHtf, "Toonfrequent", 60362, 16},
      {bKST, "Kosten", 60509, 6},
      {bB, "Betrouwbaarheid", 60512, 7},
      {bVsf, "Beveiliging - Een fout", 60518, 18},
      {bVsim, "Beveiliging - Simulatie", 60520, 8},
      {bVSel, "Beveiliging - Selectiviteit", 60522, 9},
      {bBA, "Beveiliging - Analyse", 60524, 10},
      {bSD, "Spanningsdipanalyse", 60526, 11},
      {bSA, "Storingsanalyse", 60529, 12},
      {bNO, "Netopeningoptimalisatie", 60532, 13},
      {bKS5, "Pseudomonitor", 60535, 14},
      {bMon, "Monitoring demo", 60338, 15},
      {bLS, "Netbelasting", 60579, 21},
      {b9LF, "Loadflow", 60582, 22},
      {bWexa, "Aanrakingsveiligheid", 60585, 23},
      {bKRT, "Kortsluiting", 60588, 24},
      {bSV, "Spanningsvastheid", 60591, 25},
      {b9H, "Harmonischen", 60597, 26},
      {bFl, "Flikker", 60600, 27},
      {bNT, "Nettoets", 60715, 28},
      {bKR5, "Foutplaatslokalisatie", 60544, 31},
      {bGC, "Doraziradez", 60547, 32},
      {bKQ9, "Transportanalyse", 60550, 33},
      {bMacro, "Macro", 60561, 41},
  };
  return regels;
}

std::vector<TGalerijItem> ResultaatGalerij(const TNetwerk& netwerk) {
  std::vector<TGalerijItem> items;
  for (const TResultaatGalerijRegel& r : ResultaatGalerijRegels()) {
    if (!netwerk.Resultaten.Contains(r.Soort)) continue;
    TGalerijItem item;
    item.Label = r.Label;
    item.Soort = r.Tag;
    items.push_back(std::move(item));
  }
  return items;
}

// ---- Time steps ----

bool TijdstapToestand(const TNetwerk& netwerk, TBerekening soort, int32_t& index, std::vector<bool>& berekend) {
  // index and berekend are written together or not at all: on false they keep what the caller put
  // in. berekend receives a copy of the flags, not a reference into the result.
  if (soort == bLF && netwerk.LFResult) {
    index = netwerk.LFResult->ViewIndex;
    berekend = netwerk.LFResult->Berekend;
    return true;
  }
  if (soort == bLS && netwerk.LSResult) {
    index = netwerk.LSResult->ViewIndex;
    berekend = netwerk.LSResult->Berekend;
    return true;
  }
  return false;
}

bool HeeftTijdstappen(const TNetwerk& netwerk, TBerekening soort) {
  // A load flow result is not enough by itself: unless the sub-result is sbLFp or sbLFg there is
  // nothing to choose from, although TijdstapToestand would still return true.
  if (soort == bLF) return netwerk.LFResult && (netwerk.LFSubResultaat == sbLFp || netwerk.LFSubResultaat == sbLFg);
  return soort == bLS && netwerk.LSResult;
}

int32_t VolgendeBerekendeStap(const std::vector<bool>& berekend, int32_t huidig) {
  const int32_t n = static_cast<int32_t>(berekend.size());
  // The lower bound 0 lets the whole range (-1) start at the first step. With the flags no, yes,
  // no, yes a huidig of 1 gives 3, and a huidig of 3 gives -1.
  for (int32_t i = std::max(huidig + 1, 0); i < n; ++i)
    if (berekend[static_cast<size_t>(i)]) return i;
  return -1;
}

int32_t VorigeBerekendeStap(const std::vector<bool>& berekend, int32_t huidig) {
  const int32_t n = static_cast<int32_t>(berekend.size());
  // Clipping to n keeps the search inside the flags: with 4 flags and a huidig of 10 it starts at
  // step 3. For a huidig of 0 or -1 the loop is not entered.
  for (int32_t i = std::min(huidig, n) - 1; i >= 0; --i)
    if (berekend[static_cast<size_t>(i)]) return i;
  return -1;
}

std::string TijdstapLabel(const TNetwerk& netwerk, TBerekening soort, int32_t index) {
  const size_t i = static_cast<size_t>(index);
  // A label list shorter than the flags (a file written by another version) shows the number.
  auto moment = [&](const TDatumTijdArray& tijden) {
    return index >= 0 && i < tijden.size() ? FormatCalculationMomentText(tijden[i]) : std::to_string(index);
  };
  if (soort == bLF && netwerk.LFResult) {
    if (netwerk.LFSubResultaat == sbLFp) return moment(netwerk.LFResult->Control.PatroonTijden);
    return std::to_string(index);
  }
  if (soort == bLS && netwerk.LSResult) {
    const TLSControl& c = netwerk.LSResult->Control;
    if (netwerk.LSSubResultaat == sbLSprofiel) return moment(c.ProfielTijden);
    return index >= 0 && i < c.Jaren.size() ? std::to_string(c.Jaren[i]) : std::to_string(index);
  }
  return {};
}

std::string ViewtijdCaption(const TNetwerk& netwerk, TBerekening soort) {
  int32_t index = -1;
  std::vector<bool> berekend;
  if (!HeeftTijdstappen(netwerk, soort) || !TijdstapToestand(netwerk, soort, index, berekend)) return {};
  return index < 0 ? std::string("Bereik") : TijdstapLabel(netwerk, soort, index);
}

std::vector<TViewtijdItem> ViewtijdItems(const TNetwerk& netwerk, TBerekening soort) {
  std::vector<TViewtijdItem> items;
  int32_t index = -1;
  std::vector<bool> berekend;
  if (!HeeftTijdstappen(netwerk, soort) || !TijdstapToestand(netwerk, soort, index, berekend)) return items;
  for (size_t i = 0; i < berekend.size(); ++i)
    if (berekend[i]) {
      const auto k = static_cast<int32_t>(i);
      items.push_back({TijdstapLabel(netwerk, soort, k), k});
    }
  return items;
}

// Without the lower limit a width below 100 would divide to 0 columns. A width of 199 gives 1, 200
// gives 2 and 350 gives 3.
int32_t ViewtijdKolommen(int32_t breedte) { return breedte < 200 ? 1 : breedte / 100; }

// ---- Reports ----

namespace {

void BouwLoadflowRapport(const TNetwerk& netwerk, TStringList& lines) {
  AppendReportHeader(netwerk, lines, false);
  lines.Add("");
  ReportLoadFlowInfo(netwerk, lines);
  const TLF9NetwerkResult* r = netwerk.LF9Result;
  if (!r) return;
  lines.Add("");
  const std::pair<const char*, int32_t> tellingen[] = {
      {"Ondervoed                :", r->NOndervoed},
      {"Overvoed                 :", r->NOvervoed},
      {"Onderspanning            :", r->NOnderspanning},
      {"Overspanning             :", r->NOverspanning},
      {"Overbelast               :", r->NOverbelastingObject},
      {"Uitschakeling beveiliging:", r->NUitschakelingBeveiliging},
  };
  for (const auto& [tekst, aantal] : tellingen) lines.Add(Vertaal(tekst) + " " + std::to_string(aantal));
}

}  // namespace

// Must list the same kinds as the switch in BouwResultaatRapport; a kind listed here alone would
// be offered a report that the builder then refuses.
bool HeeftResultaatRapport(TBerekening soort) {
  switch (soort) {
    case bB: case bHlf: case b9H: case bLS: case bWexa: case bKRT: case bSV: case b9LF: case bNT: return true;
    default: return false;
  }
}

bool BouwResultaatRapport(const TNetwerk& netwerk, TBerekening soort, bool combi, std::string& caption,
                          TStringList& lines) {
  const bool combiSoort = soort == bLS || soort == bWexa || soort == bKRT || soort == bSV;
  if (combi && combiSoort) {
    caption = "Info berekeningen";
    BuildCalculationsReport(netwerk, lines);
    return true;
  }
  switch (soort) {
    case bB: caption = "Info betrouwbaarheid"; BuildReliabilityReport(netwerk, lines); return true;
    case bHlf:
    case b9H: caption = "Info harmonischen"; BuildHarmonicsReport(netwerk, lines); return true;
    case bLS: caption = "Info netbelasting"; BuildNetworkLoadReport(netwerk, lines); return true;
    case bWexa: caption = "Info aanrakingsveiligheid"; BuildTouchVoltageReport(netwerk, lines); return true;
    case bKRT: caption = "Info kortsluiting"; BuildShortCircuitReport(netwerk, lines); return true;
    case bSV: caption = "Info spanningsvastheid"; BuildStiffnessReport(netwerk, lines); return true;
    case b9LF: caption = "Info loadflow"; BouwLoadflowRapport(netwerk, lines); return true;
    case bNT: caption = "Info nettoets"; BuildNetworkTestReport(netwerk, lines); return true;
    default: return false;
  }
}

// ---- Stored cases ----

bool CasusBewaarbaar(TBerekening soort) {
  return soort == bLS || soort == bWexa || soort == bKRT || soort == bSV || soort == b9LF;
}

bool CasusBewarenMogelijk(const TNetwerk& n, TBerekening soort) {
  // The same five kinds as in CasusBewaarbaar. True also guarantees that the result pointer of the
  // kind is set, which MaakCasus relies on when it dereferences it.
  switch (soort) {
    case bLS: return n.LSResult != nullptr;
    case b9LF: return n.LF9Result != nullptr;
    // A run for one object is no setting to repeat on the whole network.
    case bWexa: return n.WexaResult && !n.WexaResult->Control.SingleNodeKardonObject;
    case bKRT: return n.KRTResult && !n.KRTResult->Control.SingleNodeKardonObject;
    case bSV: return n.SVResult && !n.SVResult->Control.SingleNodeKardonObject;
    default: return false;
  }
}

namespace {

template <class TCase, class TResult>
TCalcCase* CasusVan(const TResult& r) {
  auto* c = new TCase();
  c->Control = r.Control;
  c->CalculationOptions = r.CalculationOptions;
  return c;
}

}  // namespace

// The caller owns the returned case: it has to reach the network's list or be freed with
// FreeCalculationCase. The check comes before any allocation, so nil leaves nothing to clean up.
TCalcCase* MaakCasus(const TNetwerk& n, TBerekening soort, const std::string& naam, double datum) {
  if (!CasusBewarenMogelijk(n, soort)) return nullptr;
  TCalcCase* c = nullptr;
  switch (soort) {
    case bLS: c = CasusVan<TLSCase>(*n.LSResult); break;
    case b9LF: c = CasusVan<TLF9Case>(*n.LF9Result); break;
    case bWexa: c = CasusVan<TWexaCase>(*n.WexaResult); break;
    case bKRT: c = CasusVan<TKRTCase>(*n.KRTResult); break;
    case bSV: c = CasusVan<TSVCase>(*n.SVResult); break;
    default: return nullptr;
  }
  c->Naam = naam;
  c->Datum = datum;
  c->Berekening = soort;
  // The case gives every option itself: it repeats the run that made the results, whatever
  // the program's options are later.
  for (int k = 1; k <= 300; ++k)
    if (IsCalculationOptionNumber(k)) c->CalculationOptions.Active[k] = true;
  return c;
}

// Takes over ownership of casus. The loop variable refers to the slot in the list, so a case of
// the same name and kind is freed and replaced at its own position. A case with that name but
// another kind is left alone.
void BewaarCasus(TNetwerk& n, TCalcCase* casus) {
  if (!casus) return;
  for (TCalcCase*& c : n.Cases)
    if (c && c != casus && c->Naam == casus->Naam && c->Berekening == casus->Berekening) {
      FreeCalculationCase(c);
      c = casus;
      return;
    }
  n.Cases.push_back(casus);
}

// A row points at the network's own case but holds a copy of its name, so renaming a row leaves
// the case as it is. Null entries get no row. The network must outlive this object, and its cases
// must not be freed elsewhere in the meantime.
TCasusBewerking::TCasusBewerking(TNetwerk& netwerk, TBerekening soort) : netwerk_(netwerk), soort_(soort) {
  for (TCalcCase* c : netwerk_.Cases)
    if (c) rijen_.push_back({c, c->Naam});
}

// toegevoegd_ holds the cases this object still owns: before Ok all added ones, after Ok those
// whose row was deleted.
TCasusBewerking::~TCasusBewerking() {
  for (TCalcCase* c : toegevoegd_) FreeCalculationCase(c);
}

int32_t TCasusBewerking::Toevoegen(double datum) {
  TCalcCase* c = MaakCasus(netwerk_, soort_, "", datum);
  if (!c) return -1;
  // The case is entered twice: in toegevoegd_ for ownership and in rijen_ for display. Deleting
  // its row leaves the first entry, so the case is still freed. With 3 rows before the call the
  // result is 3.
  toegevoegd_.push_back(c);
  rijen_.push_back({c, ""});
  return static_cast<int32_t>(rijen_.size()) - 1;
}

void TCasusBewerking::Verwijder(int32_t rij) {
  // Removes the row and leaves the case alive, until Ok for a case of the network and until the
  // destructor for an added one. Later rows move up by one, so row numbers kept by the caller
  // shift.
  if (rij >= 0 && rij < static_cast<int32_t>(rijen_.size())) rijen_.erase(rijen_.begin() + rij);
}

void TCasusBewerking::Hernoem(int32_t rij, const std::string& naam) {
  if (rij >= 0 && rij < static_cast<int32_t>(rijen_.size())) rijen_[static_cast<std::size_t>(rij)].Naam = naam;
}

// Works in three steps: existing cases are renamed or freed, added cases that have a row are
// appended, and the row list is rebuilt from the new Cases. Rows and cases are matched by pointer,
// so equal names cause no mix-up. Editing can go on afterwards and Ok can be called again.
bool TCasusBewerking::Ok(int32_t rij, TCalcCase*& gekozen) {
  // Looked up first, because rijen_ is rebuilt below. A case found here has a row, so the loops
  // that follow do not free it.
  gekozen = rij >= 0 && rij < static_cast<int32_t>(rijen_.size()) ? rijen_[static_cast<std::size_t>(rij)].Casus : nullptr;
  const auto naamVan = [this](const TCalcCase* c) -> const std::string* {
    for (const TRij& r : rijen_)
      if (r.Casus == c) return &r.Naam;
    return nullptr;
  };
  bool gewijzigd = false;
  std::vector<TCalcCase*> blijven;
  for (TCalcCase* c : netwerk_.Cases) {
    const std::string* naam = c ? naamVan(c) : nullptr;
    if (!naam) {
      FreeCalculationCase(c);
      gewijzigd = true;
      continue;
    }
    gewijzigd = gewijzigd || c->Naam != *naam;
    c->Naam = *naam;
    blijven.push_back(c);
  }
  std::vector<TCalcCase*> over;
  for (TCalcCase* c : toegevoegd_) {
    if (const std::string* naam = naamVan(c)) {
      c->Naam = *naam;
      blijven.push_back(c);
      gewijzigd = true;
    } else {
      over.push_back(c);
    }
  }
  netwerk_.Cases = std::move(blijven);
  // Added cases without a row stay with this object and are freed by its destructor. Those moved
  // into Cases are no longer in toegevoegd_, so they are not freed twice.
  toegevoegd_ = std::move(over);
  rijen_.clear();
  for (TCalcCase* c : netwerk_.Cases) rijen_.push_back({c, c->Naam});
  return gewijzigd;
}

// ---- Remembered results ----

bool KanResultatenOnthouden(TBerekening soort) {
  return soort == bLF || soort == bB || soort == bLS || soort == b9LF || soort == b9H;
}

namespace resultatenonthouden {

// Every copy owns what it holds: sub-results are copied anew and the owned lists of the
// failure analyses are left out, so freeing or recalculating the current results never
// reaches a remembered one.
template <class R>
R* Kopie(const R* r) {
  return r ? new R(*r) : nullptr;
}

TLFKnoopResult* KopieLF(const TLFKnoopResult& r) {
  auto* c = new TLFKnoopResult(r);
  c->Frequentie.clear();
  c->NminXItems.clear();
  return c;
}

TLFElementResult* KopieLF(const TLFElementResult& r) {
  auto* c = new TLFElementResult(r);
  c->NminXItems.clear();
  return c;
}

TLFTakResult* KopieLF(const TLFTakResult& r) {
  auto* c = new TLFTakResult(r);
  c->NminXItems.clear();
  c->Cos2.clear();
  c->Belastinggraad2.clear();
  c->OudeTrapstand.clear();
  c->NieuweTrapstand.clear();
  c->NietInOrde.clear();
  c->Trappen = 0;
  c->dt = 0;
  return c;
}

// A node's or branch's reliability keeps its group and four figures; an element's also its
// energy and cost figures. The items of the analysis are not remembered.
TBetrouwbaarheidResult* KopieB(const TBetrouwbaarheidResult& r, bool element) {
  auto* c = new TBetrouwbaarheidResult;
  c->Groep = r.Groep;
  c->F = r.F;
  c->D = r.D;
  c->Pmj = r.Pmj;
  c->P = r.P;
  if (element) {
    c->NGE = r.NGE;
    c->GVm = r.GVm;
    c->RVm = r.RVm;
    c->KVm = r.KVm;
  }
  return c;
}

TLSKnoopResult* KopieLS(const TLSKnoopResult* r) {
  if (!r) return nullptr;
  auto* c = new TLSKnoopResult(*r);
  c->OnderspanningsAantal = c->OverspanningsAantal = 0;
  return c;
}

TLSElementResult* KopieLS(const TLSElementResult& r) {
  auto* c = new TLSElementResult(r);
  // After the copy constructor the pointer still refers to the sub-result of r. Replacing it gives
  // the copy its own; null stays null.
  c->Uachter = KopieLS(r.Uachter);
  return c;
}

TLSTakResult* KopieLS(const TLSTakResult& r) {
  auto* c = new TLSTakResult(r);
  c->U1 = KopieLS(r.U1);
  c->U2 = KopieLS(r.U2);
  return c;
}

TLF9ElementResult* KopieLF9(const TLF9ElementResult& r) {
  auto* c = new TLF9ElementResult(r);
  c->U = Kopie(r.U);
  c->Uachter = Kopie(r.Uachter);
  c->Upv = Kopie(r.Upv);
  c->Uwind = Kopie(r.Uwind);
  return c;
}

TLF9TakResult* KopieLF9(const TLF9TakResult& r) {
  auto* c = new TLF9TakResult(r);
  c->U1 = Kopie(r.U1);
  c->U2 = Kopie(r.U2);
  return c;
}

// The copy of the kind's current result of a node, element or branch, when it has one.
template <class T>
bool Onthoud(T& o, TBerekening soort) {
  // The Save slot is overwritten without freeing what it held, so ResultatenOnthouden has to empty
  // the slots first. An object that lists the kind but has a null result gets no mark in
  // SaveResultaten.
  if (!o.Resultaten.Contains(soort)) return false;
  constexpr bool element = std::is_base_of_v<TElement, T>;
  switch (soort) {
    case bLF:
      if (!o.LFResult) return false;
      o.SaveLFResult = KopieLF(*o.LFResult);
      if constexpr (element) {
        // The kind code must be checked before the cast. The surrounding if constexpr keeps the
        // cast out of the node and branch versions, where it would not compile.
        if (GetElementKindCode(&o) == ekTrafoBel) {
          auto& t = static_cast<TTrafoBel&>(o);
          t.SaveLFTrafoBelResult = Kopie(t.LFTrafoBelResult);
        }
      }
      break;
    case bB:
      if (!o.BetrouwbaarheidResult) return false;
      o.SaveBetrouwbaarheidResult = KopieB(*o.BetrouwbaarheidResult, element);
      break;
    case bLS:
      if (!o.LSResult) return false;
      if constexpr (std::is_same_v<T, TKnooppunt>)
        o.SaveLSResult = KopieLS(o.LSResult);
      else
        o.SaveLSResult = KopieLS(*o.LSResult);
      break;
    case b9LF:
      if (!o.LF9Result) return false;
      if constexpr (std::is_same_v<T, TKnooppunt>)
        o.SaveLF9Result = Kopie(o.LF9Result);
      else
        o.SaveLF9Result = KopieLF9(*o.LF9Result);
      break;
    case b9H:
      if (!o.H9Result) return false;
      o.SaveH9Result = Kopie(o.H9Result);
      break;
    default: return false;
  }
  o.SaveResultaten.Include(soort);
  return true;
}

}  // namespace resultatenonthouden

bool ResultatenOnthouden(TNetwerk& n, TBerekening soort) {
  using namespace resultatenonthouden;
  // The checks come before the freeing, so a call that fails here leaves earlier remembered
  // results in place.
  if (!KanResultatenOnthouden(soort) || !n.Resultaten.Contains(soort)) return false;
  FreeAllSavedResults(n, {soort});
  for (TKnooppunt* k : n.KnoopLijst) {
    if (!k) continue;
    Onthoud(*k, soort);
    for (TElement* e : k->ElementLijst)
      if (e) Onthoud(*e, soort);
  }
  for (TTak* t : n.TakLijst)
    if (t) Onthoud(*t, soort);
  n.SaveResultaten.Include(soort);
  // OnthoudenMogelijk in the charts compares this value with the current sub-result before it
  // offers a remembered load flow.
  if (soort == bLF) n.SaveLFSubResultaat = n.LFSubResultaat;
  if (soort == bLS) n.SaveLSSubResultaat = n.LSSubResultaat;
  return true;
}

}  // namespace wexa
