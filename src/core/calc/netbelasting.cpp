#include "core/calc/netbelasting.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>
#include <utility>

#include "core/calc/loadflow.h"
#include "core/calc/lsmeldingen.h"
#include "core/calc/patronen.h"
#include "core/calc/profielbestand.h"
#include "core/calc/profielen.h"
#include "core/calc/rekenvoortgang.h"
#include "core/calc/snapshotlijst.h"
#include "core/calc/trapstandzoeken.h"
#include "core/drawing/kleuren.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/editing/topologie.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

// ---- Progress ----

TNetbelastingVoortgang::~TNetbelastingVoortgang() {
  if (open_) UI().EndProgress();
}

void TNetbelastingVoortgang::ToonFase(const std::string& Tekst, int32_t Maximum, bool AnnulerenZichtbaar) {
  if (open_) UI().EndProgress();
  UI().BeginProgress(Tekst, Maximum, AnnulerenZichtbaar);
  open_ = true;
  annuleren_ = AnnulerenZichtbaar;
  positie_ = 0;
  UI().SetProgressMax(Maximum);
  UI().StepProgress(0, Tekst);
  Poll();
}

void TNetbelastingVoortgang::Stap() { ZetPositie(positie_ + 1); }

void TNetbelastingVoortgang::ZetPositie(int32_t Positie) {
  positie_ = Positie;
  UI().StepProgress(Positie, {});
  Poll();
}

void TNetbelastingVoortgang::ZetMaximum(int32_t Maximum) { UI().SetProgressMax(Maximum); }

void TNetbelastingVoortgang::Poll() {
  if (annuleren_ && UI().ProgressCancelled()) afbreken_.store(true);
}

bool TNetbelastingVoortgang::Afgebroken() {
  Poll();
  return afbreken_.load();
}

namespace netbelasting_detail {

TRunWindowHost& Host() {
  static TRunWindowHost host;
  return host;
}

// A moment's public-lighting status: off in daylight at a calendar moment, else on or igniting.
int32_t OVstatusOp(double moment, bool onsteken) {
  if (IsAboveThousand(moment) && !IsDonkerOpTijd(moment)) return 0;
  return onsteken ? 2 : 1;
}

bool TijdstapLF(TNetwerk& net, const TSheet* sheet, const TLSControl& c, const TCalculationOptions& o, double moment,
                TStringList* errors) {
  return BerekenQuickLF9(net, sheet, c.AlleenDitBlad, 0, 1.0, 1.0, 1.0, c.PVpotentieelSchalingsPercentage / 100.0,
                         c.LaadpuntpotentieelSchalingsPercentage / 100.0, moment, c.Jaar,
                         OVstatusOp(moment, c.OVonsteken), 1.0, c.MotorenStarten ? 2 : 1, o, errors);
}

// One worker: its own copy of the network and its own slice of the steps.
struct TLoadflowReeksThread {
  TNetwerk* Netwerk = nullptr;  // owned until the merge
  TLSControl LSControl;
  TCalculationOptions CalculationOptions{};
  TVoedingLijst VoedingLijst;
  TStringList Errors;
  TStringList Warnings;
  std::vector<bool> Berekend;
  bool Geslaagd = false;
  int32_t Van = 0;  // the slice's first step in the whole series
  const TDatumTijdArray* Tijden = nullptr;  // the whole series (read only while workers run)
  std::atomic<int32_t> Voortgang{0};
  const std::atomic<bool>* Afbreken = nullptr;
  std::atomic<int32_t>* Actief = nullptr;
  std::thread Thread;

  void Execute() {
    Geslaagd = true;
    try {
      HerstelLaadtoestanden(*Netwerk);
      const int32_t L = static_cast<int32_t>(Berekend.size());
      for (int32_t i = 0; i < L; ++i) {
        if (Afbreken->load()) {
          Geslaagd = false;
          continue;
        }
        Netwerk->iLF = Netwerk->iLF + 1;
        Voortgang.store(i + 1);
        const int32_t k = Van + i;
        const double moment = Tijden->at(static_cast<std::size_t>(k));
        if (TijdstapLF(*Netwerk, nullptr, LSControl, CalculationOptions, moment, &Errors)) {
          VerwerkTijdstip(*Netwerk, i, L, CalculationOptions, VoedingLijst, true, Stapduur(*Tijden, k));
          Berekend[static_cast<std::size_t>(i)] = true;
        } else {
          Geslaagd = false;
        }
      }
    } catch (const std::exception& e) {
      Errors.Add(e.what());
      Geslaagd = false;
    } catch (...) {
      Errors.Add(Vertaal("Onbekende fout"));
      Geslaagd = false;
    }
    Actief->fetch_sub(1);
  }
};

void FreeWorkerNetwork(TLoadflowReeksThread& w) {
  if (w.Netwerk == nullptr) return;
  ClearNetwork(*w.Netwerk);
  FreeNetwork(w.Netwerk);
  w.Netwerk = nullptr;
}

// Array entries of a worker into the run's array at the slice start.
template <class T>
void MergeArray(std::vector<T>& into, const std::vector<T>& from, std::size_t start) {
  if (from.empty()) return;
  if (into.size() < start + from.size()) into.resize(start + from.size());
  std::copy(from.begin(), from.end(), into.begin() + static_cast<std::ptrdiff_t>(start));
}

void MergeVoltages(TLSKnoopResult& into, const TLSKnoopResult& from, std::size_t s) {
  MergeArray(into.Umin, from.Umin, s);
  MergeArray(into.dUmin, from.dUmin, s);
  MergeArray(into.dVmin, from.dVmin, s);
  MergeArray(into.Uhmin, from.Uhmin, s);
  MergeArray(into.Umax, from.Umax, s);
  MergeArray(into.dUmax, from.dUmax, s);
  MergeArray(into.dVmax, from.dVmax, s);
  MergeArray(into.Uhmax, from.Uhmax, s);
}

void MergeElement(TLSElementResult& into, const TLSElementResult& from, std::size_t s) {
  for (auto [a, b] : {std::pair{&into.Imax, &from.Imax}, {&into.Ihmax, &from.Ihmax},
                      {&into.Pkabelverlies, &from.Pkabelverlies},
                      {&into.Paccuinverterverlies, &from.Paccuinverterverlies},
                      {&into.BelastinggraadMax, &from.BelastinggraadMax}, {&into.Imin, &from.Imin},
                      {&into.Ihmin, &from.Ihmin}, {&into.BelastinggraadMin, &from.BelastinggraadMin},
                      {&into.Iaanymax, &from.Iaanymax}, {&into.Ibanymax, &from.Ibanymax},
                      {&into.Icanymax, &from.Icanymax}, {&into.SoC, &from.SoC}})
    MergeArray(*a, *b, s);
  for (auto [a, b] : {std::pair{&into.OndervoedMax, &from.OndervoedMax}, {&into.OvervoedMax, &from.OvervoedMax},
                      {&into.OndervoedMin, &from.OndervoedMin}, {&into.OvervoedMin, &from.OvervoedMin},
                      {&into.InverterUit, &from.InverterUit}})
    MergeArray(*a, *b, s);
  if (from.Uachter != nullptr && into.Uachter != nullptr) MergeVoltages(*into.Uachter, *from.Uachter, s);
  // The slices come in step order, so the last merged slice holds the last moment's state.
  into.Starting = from.Starting;
}

void MergeBranch(TLSTakResult& into, const TLSTakResult& from, std::size_t s) {
  for (auto [a, b] :
       {std::pair{&into.I1max, &from.I1max}, {&into.I2max, &from.I2max}, {&into.I1hmax, &from.I1hmax},
        {&into.I2hmax, &from.I2hmax}, {&into.Smax, &from.Smax}, {&into.Pverlies, &from.Pverlies},
        {&into.Pverlies_laag, &from.Pverlies_laag}, {&into.BelastinggraadMax, &from.BelastinggraadMax},
        {&into.I1min, &from.I1min}, {&into.I2min, &from.I2min}, {&into.I1hmin, &from.I1hmin},
        {&into.I2hmin, &from.I2hmin}, {&into.Smin, &from.Smin}, {&into.BelastinggraadMin, &from.BelastinggraadMin},
        {&into.Iaanymax, &from.Iaanymax}, {&into.Ibanymax, &from.Ibanymax}, {&into.Icanymax, &from.Icanymax}})
    MergeArray(*a, *b, s);
  for (auto [a, b] : {std::pair{&into.OndervoedMax, &from.OndervoedMax}, {&into.OvervoedMax, &from.OvervoedMax},
                      {&into.OndervoedMin, &from.OndervoedMin}, {&into.OvervoedMin, &from.OvervoedMin}})
    MergeArray(*a, *b, s);
  MergeArray(into.NieuweTrapstanden, from.NieuweTrapstanden, s);
  if (from.U1 != nullptr && into.U1 != nullptr) MergeVoltages(*into.U1, *from.U1, s);
  if (from.U2 != nullptr && into.U2 != nullptr) MergeVoltages(*into.U2, *from.U2, s);
  into.Kinvestering = from.Kinvestering;
}

// Moves one successful worker's flags and results into the run's network at its slice.
// Results the run's network lacks are made for the whole series, so every array of the run
// has one length.
void ThreadResultatenSamenvoegen(TLoadflowReeksThread& w, int32_t N, std::vector<bool>& Berekend) {
  const std::size_t s = static_cast<std::size_t>(w.Van);
  for (std::size_t k = 0; k < w.Berekend.size(); ++k) Berekend.at(s + k) = w.Berekend[k];
  for (TKnooppunt* copy : w.Netwerk->KnoopLijst) {
    if (copy->Resultaten.Contains(bLS) && copy->LSResult != nullptr) {
      if (auto* source = static_cast<TKnooppunt*>(copy->CopyObject)) {
        TLSKnoopResult* r = source->Resultaten.Contains(bLS) && source->LSResult != nullptr
                                ? source->LSResult
                                : MaakLSKnoopResult(*source, N);
        MergeVoltages(*r, *copy->LSResult, s);
      }
    }
    for (TElement* ce : copy->ElementLijst) {
      if (!ce->Resultaten.Contains(bLS) || ce->LSResult == nullptr) continue;
      auto* source = static_cast<TElement*>(ce->CopyObject);
      if (source == nullptr) continue;
      TLSElementResult* r = source->Resultaten.Contains(bLS) && source->LSResult != nullptr
                                ? source->LSResult
                                : MaakLSElementResult(*source, N);
      MergeElement(*r, *ce->LSResult, s);
    }
  }
  for (TTak* copy : w.Netwerk->TakLijst) {
    if (!copy->Resultaten.Contains(bLS) || copy->LSResult == nullptr) continue;
    auto* source = static_cast<TTak*>(copy->CopyObject);
    if (source == nullptr) continue;
    TLSTakResult* r =
        source->Resultaten.Contains(bLS) && source->LSResult != nullptr ? source->LSResult : MaakLSTakResult(*source, N);
    MergeBranch(*r, *copy->LSResult, s);
  }
}

// The moments of under- and over-voltage counted again on the merged arrays.
void CountVoltages(TLSKnoopResult& r, const TCalculationOptions& o) {
  r.OnderspanningsAantal = 0;
  r.OverspanningsAantal = 0;
  for (float u : r.Umin)
    if (IsUnderVoltage(u, o.LS_Umin)) ++r.OnderspanningsAantal;
  for (float u : r.Umax)
    if (IsOverVoltage(u, o.LS_Umax)) ++r.OverspanningsAantal;
}

// The totals of a worker run made again on the run's network, as one sequence makes them: the
// energies and costs summed over all steps in step order, and the moment counts, which on a
// copy without presentations could not tell plain house-connection nodes.
void SumTotalsInStepOrder(TNetwerk& net, const TDatumTijdArray& t, const TCalculationOptions& o) {
  const std::size_t n = t.size();
  for (TKnooppunt* node : net.KnoopLijst) {
    if (node->Resultaten.Contains(bLS) && node->LSResult != nullptr) {
      if (IsPlainHouseConnectionNode(*node)) {
        node->LSResult->OnderspanningsAantal = 0;
        node->LSResult->OverspanningsAantal = 0;
      } else {
        CountVoltages(*node->LSResult, o);
      }
    }
    for (TElement* e : node->ElementLijst)
      if (e->Resultaten.Contains(bLS) && e->LSResult != nullptr && e->LSResult->Uachter != nullptr &&
          IsLowVoltageNode(node))
        CountVoltages(*e->LSResult->Uachter, o);
  }
  std::vector<double> duur(n);
  for (std::size_t i = 0; i < n; ++i) duur[i] = Stapduur(t, static_cast<int32_t>(i));
  for (TTak* b : net.TakLijst) {
    if (!b->Resultaten.Contains(bLS) || b->LSResult == nullptr) continue;
    TLSTakResult& r = *b->LSResult;
    r.Everlies = 0;
    r.Kverlies = 0;
    for (std::size_t i = 0; i < n && i < r.Pverlies.size(); ++i) {
      r.Everlies += StapVerliesenergie(r.Pverlies[i], duur[i]);
      r.Kverlies += StapVerlieskosten(r.Pverlies[i], duur[i], o.LS_PrijsKWhVerlies);
    }
  }
  for (TKnooppunt* node : net.KnoopLijst)
    for (TElement* e : node->ElementLijst) {
      if (!e->Resultaten.Contains(bLS) || e->LSResult == nullptr) continue;
      TLSElementResult& r = *e->LSResult;
      r.Ekabelverlies = 0;
      r.Eaccuinverterverlies = 0;
      for (std::size_t i = 0; i < n && i < r.Pkabelverlies.size(); ++i) {
        r.Ekabelverlies += StapVerliesenergie(r.Pkabelverlies[i], duur[i]);
        r.Eaccuinverterverlies += StapVerliesenergie(r.Paccuinverterverlies[i], duur[i]);
      }
    }
}

// Ends every worker that still runs (after a failure on the user-interface thread) and frees
// what the workers own.
struct TWorkers {
  std::vector<std::unique_ptr<TLoadflowReeksThread>> List;
  std::atomic<bool>& Afbreken;
  ~TWorkers() {
    bool joined = false;
    for (auto& w : List)
      if (w->Thread.joinable()) {
        if (!joined) Afbreken.store(true);
        joined = true;
        w->Thread.join();
      }
    for (auto& w : List) FreeWorkerNetwork(*w);
  }
};

// The time steps spread over workers, merged in slice order.
bool WorkerRun(TNetwerk& net, const TLSControl& c, const TCalculationOptions& o, int32_t P, TStringList& Errors,
               TStringList& Warnings, TNetbelastingVoortgang& v, std::atomic<bool>& afbreken) {
  const int32_t N = static_cast<int32_t>(c.ProfielTijden.size());
  std::atomic<int32_t> actief{0};
  TWorkers workers{{}, afbreken};
  const TLocaleFreeze freeze;
  for (const auto& [first, last] : VerdeelStappen(N, P)) {
    if (first > last) continue;
    auto w = std::make_unique<TLoadflowReeksThread>();
    w->Netwerk = CreateNetwork();
    CopyNetworkForCalculation(net, *w->Netwerk);
    w->LSControl.Jaar = c.Jaar;
    w->LSControl.Soort = c.Soort;
    w->LSControl.TrapstandenAanpassen = c.TrapstandenAanpassen;
    w->LSControl.PVpotentieelSchalingsPercentage = c.PVpotentieelSchalingsPercentage;
    w->LSControl.LaadpuntpotentieelSchalingsPercentage = c.LaadpuntpotentieelSchalingsPercentage;
    w->LSControl.OVonsteken = c.OVonsteken;
    w->LSControl.MotorenStarten = c.MotorenStarten;
    w->LSControl.AlleenDitBlad = false;
    w->LSControl.ProfielTijden.assign(c.ProfielTijden.begin() + first, c.ProfielTijden.begin() + last + 1);
    w->CalculationOptions = o;
    w->Netwerk->iLF = 0;
    w->Berekend.assign(static_cast<std::size_t>(last - first + 1), false);
    w->Van = first;
    w->Tijden = &c.ProfielTijden;
    w->Afbreken = &afbreken;
    w->Actief = &actief;
    DetermineNearestSupply(*w->Netwerk, true, &w->VoedingLijst);
    actief.fetch_add(1);
    TLoadflowReeksThread* raw = w.get();
    workers.List.push_back(std::move(w));
    raw->Thread = std::thread([raw] { raw->Execute(); });
  }
  while (actief.load() > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    int32_t done = 0;
    for (const auto& w : workers.List) done += w->Voortgang.load();
    v.ZetPositie(done);
  }
  for (auto& w : workers.List) w->Thread.join();
  bool result = true;
  for (auto& w : workers.List) {
    // Every worker's messages are the run's, in step order as one sequence gives them: a
    // worker that failed says why the run failed.
    Errors.AddStrings(w->Errors);
    Warnings.AddStrings(w->Warnings);
    if (w->Geslaagd && result) {
      ThreadResultatenSamenvoegen(*w, N, net.LSResult->Berekend);
    } else {
      result = false;
    }
    FreeWorkerNetwork(*w);
  }
  if (result) SumTotalsInStepOrder(net, c.ProfielTijden, o);
  return result && !afbreken.load();
}

// The exact states of charge before the run, put back at its end.
struct TLaadtoestanden {
  std::vector<std::pair<double*, double>> List;
  explicit TLaadtoestanden(TNetwerk& net) {
    for (TKnooppunt* node : net.KnoopLijst)
      for (TElement* e : node->ElementLijst) {
        if (GetElementKindCode(e) == ekAccu) List.emplace_back(&static_cast<TAccu*>(e)->SoC, static_cast<TAccu*>(e)->SoC);
        if (GetElementKindCode(e) == ekAansluiting)
          List.emplace_back(&static_cast<TAansluiting*>(e)->Accu.SoC, static_cast<TAansluiting*>(e)->Accu.SoC);
      }
  }
  void Herstel() const {
    for (const auto& [field, value] : List) *field = value;
  }
};

// Zeroes the moment's entries of the maxima that keep the larger of the stored and the new value,
// so that the taps tried before do not stay in them.
void ClearAnyMaxima(TNetwerk& net, std::size_t i) {
  auto clear = [i](std::vector<float>& a) {
    if (i < a.size()) a[i] = 0;
  };
  for (TTak* b : net.TakLijst)
    if (b->Resultaten.Contains(bLS) && b->LSResult != nullptr) {
      clear(b->LSResult->Iaanymax);
      clear(b->LSResult->Ibanymax);
      clear(b->LSResult->Icanymax);
    }
  for (TKnooppunt* node : net.KnoopLijst)
    for (TElement* e : node->ElementLijst)
      if (e->Resultaten.Contains(bLS) && e->LSResult != nullptr) {
        clear(e->LSResult->Iaanymax);
        clear(e->LSResult->Ibanymax);
        clear(e->LSResult->Icanymax);
      }
}

int16_t TapOf(int32_t t) { return static_cast<int16_t>(std::clamp<int32_t>(t, -32768, 32767)); }

struct TRun {
  TNetwerk& Net;
  const TSheet* Sheet;
  TLSControl C;
  TCalculationOptions O;
  TStringList& Errors;
  TStringList& Warnings;
  TStringList& Meldingen;
  TNetbelastingVoortgang& V;
  std::atomic<bool>& Afbreken;
  const TNetbelastingTuning* Tuning;
  TVoedingLijst Voeding;
  std::vector<TTrafo*> Trafos;

  int32_t Jaren() const { return static_cast<int32_t>(C.Jaren.size()); }

  bool YearCases(int32_t i, int32_t telwijze, TStringList* errors) {
    const int32_t y = C.Jaren.at(static_cast<std::size_t>(i));
    return BerekenMaximaleBelasting(Net, Sheet, C, O, y, i, Jaren(), telwijze, Voeding, errors) &&
           BerekenMaximaleOpwekking(Net, Sheet, C, O, y, i, Jaren(), telwijze, Voeding, errors);
  }

  bool Years() {
    bool result = false;
    V.ToonFase(Vertaal("Berekenen..."), Jaren(), false);
    for (int32_t i = 0; i < Jaren(); ++i) {
      if (!YearCases(i, TelwijzeVoor(C.Soort, i, Jaren()), &Errors)) return false;
      Net.LSResult->Berekend.at(static_cast<std::size_t>(i)) = true;
      result = true;
      V.Stap();
    }
    return result;
  }

  // Every tap of every listed transformer in turn; keep the best (by the score given).
  template <class Try>
  bool SearchTaps(TTrapScore* yearBest, Try&& tryTap) {
    for (int pass = 0; pass < 2; ++pass)
      for (TTrafo* t : Trafos) {
        TTrapScore own;
        TTrapScore& best = yearBest != nullptr ? *yearBest : own;
        int16_t bestTap = t->Trapstand;
        const int32_t lo = std::min(t->TrafoType->Tapmin, t->TrafoType->Tapmax);
        const int32_t hi = std::max(t->TrafoType->Tapmin, t->TrafoType->Tapmax);
        for (int32_t tap = lo; tap <= hi; ++tap) {
          t->Trapstand = TapOf(tap);
          if (tryTap(best)) bestTap = TapOf(tap);
          V.Stap();
          if (V.Afgebroken()) return false;
        }
        t->Trapstand = bestTap;
      }
    return true;
  }

  bool YearsWithTaps() {
    bool result = false;
    V.ToonFase(Vertaal("Trapstanden optimaliseren..."), AantalTrapstanden(Trafos) * (Jaren() * 2), true);
    for (int32_t i = 0; i < Jaren(); ++i) {
      TTrapScore best;
      const bool searched = SearchTaps(&best, [&](TTrapScore& b) {
        return YearCases(i, 0, nullptr) && BeterJaarScore(Net, i, O, b);
      });
      if (!searched) return false;
      ClearAnyMaxima(Net, static_cast<std::size_t>(i));
      if (!YearCases(i, TelwijzeVoor(C.Soort, i, Jaren()), &Errors)) return false;
      Net.LSResult->Berekend.at(static_cast<std::size_t>(i)) = true;
      result = true;
    }
    return result;
  }

  bool ProfileWithTaps() {
    const int32_t N = static_cast<int32_t>(C.ProfielTijden.size());
    V.ToonFase(Vertaal("Trapstanden optimaliseren..."), AantalTrapstanden(Trafos) * 2, true);
    const bool searched = SearchTaps(nullptr, [&](TTrapScore& b) {
      return BerekenTijdreeks(Net, Sheet, C, O, false, Voeding, nullptr, nullptr, Afbreken) &&
             BeterProfielScore(Net, 0, N - 1, O, b);
    });
    if (!searched) return false;
    V.ToonFase(Vertaal("Naberekenen..."), N, true);
    return BerekenTijdreeks(Net, Sheet, C, O, true, Voeding, &Errors, &V, Afbreken);
  }

  bool Profile() {
    const int32_t N = static_cast<int32_t>(C.ProfielTijden.size());
    V.ToonFase(Vertaal("Berekenen..."), N, true);
    const int32_t P = NetbelastingProcessors(Tuning);
    // A worker starts from the state the run began with, so a network whose state carries
    // from moment to moment, or a run on one sheet's objects, takes one sequence.
    if (C.Parallelprocessing && P >= 3 && 10 * P < N && !C.AlleenDitBlad && !HeeftToestandTussenMomenten(Net))
      return WorkerRun(Net, C, O, P, Errors, Warnings, V, Afbreken);
    return BerekenTijdreeks(Net, Sheet, C, O, true, Voeding, &Errors, &V, Afbreken);
  }
};

}  // namespace netbelasting_detail

TRunWindowLook NetbelastingRunWindow() { return {Vertaal("Voortgang van de netbelastingsberekening"), false}; }

TRunWindowHost SetNetbelastingRunWindowHost(TRunWindowHost Host) {
  return std::exchange(netbelasting_detail::Host(), std::move(Host));
}

double Stapduur(const TDatumTijdArray& Tijden, int32_t i) {
  const int32_t N = static_cast<int32_t>(Tijden.size());
  const auto t = [&Tijden](int32_t k) { return Tijden.at(static_cast<std::size_t>(k)); };
  if (N <= 1) return 0;
  if (i == 0) return GetEdgeStepDuration(t(1), t(0));
  if (i == N - 1) return GetEdgeStepDuration(t(N - 1), t(N - 2));
  return GetStepDuration(t(i - 1), t(i), t(i + 1));
}

int32_t TelwijzeVoor(TSubBerekening Soort, int32_t i, int32_t n) {
  if (Soort == sbLSperiode) return 1;
  return i == n - 1 ? 2 : 0;
}

std::vector<int32_t> JarenVoor(TSubBerekening Soort, int32_t Jaar) {
  std::vector<int32_t> years;
  switch (Soort) {
    case sbLS: years.push_back(Jaar); break;
    case sbLSdual:
      years.push_back(0);
      if (Jaar != 0) years.push_back(Jaar);
      break;
    case sbLSperiode:
      for (int32_t y = 0; y <= Jaar; ++y) years.push_back(y);
      break;
    default: break;
  }
  return years;
}

int32_t NetbelastingProcessors(const TNetbelastingTuning* Tuning) {
  if (Tuning != nullptr && Tuning->Processors > 0) return Tuning->Processors;
  const unsigned hc = std::thread::hardware_concurrency();
  return std::clamp<int32_t>(static_cast<int32_t>(hc), 1, MaxNetbelastingWorkers);
}

std::vector<std::pair<int32_t, int32_t>> VerdeelStappen(int32_t N, int32_t P) {
  std::vector<std::pair<int32_t, int32_t>> slices;
  if (N <= 0 || P <= 0) return slices;
  const int32_t S = (N + P - 1) / P;
  for (int32_t k = 0; k < P; ++k) slices.emplace_back(k * S, std::min(k * S + S - 1, N - 1));
  return slices;
}

bool HeeftToestandTussenMomenten(const TNetwerk& Netwerk) {
  for (const TKnooppunt* node : Netwerk.KnoopLijst)
    for (const TElement* e : node->ElementLijst) {
      if (GetElementKindCode(e) == ekAccu) return true;
      if (GetElementKindCode(e) == ekAansluiting && static_cast<const TAansluiting*>(e)->Accu.Aanwezig) return true;
    }
  for (const TTak* b : Netwerk.TakLijst) {
    if (GetBranchKindCode(b) == tkTrafo) {
      const auto& s = static_cast<const TTrafo*>(b)->SpanningsRegeling;
      if (s.EigenAanwezig && s.Status == 1) return true;
    } else if (GetBranchKindCode(b) == tkSpecialTrafo) {
      const auto& s = static_cast<const TSpecialTrafo*>(b)->SpanningsRegeling;
      if (s.Aanwezig && s.Aan) return true;
    }
  }
  return false;
}

bool BerekenMaximaleBelasting(TNetwerk& Netwerk, const TSheet* Sheet, const TLSControl& Control,
                              const TCalculationOptions& Options, int32_t Jaar, int32_t Index, int32_t Lengte,
                              int32_t Telwijze, const TVoedingLijst& VoedingLijst, TStringList* Errors) {
  if (!BerekenQuickLF9(Netwerk, Sheet, Control.AlleenDitBlad, -1, Options.LS_MinimaleOpwekking / 100, 1.0, 0.0, 0.0,
                       Control.LaadpuntpotentieelSchalingsPercentage / 100.0, 0, Jaar, Control.OVonsteken ? 2 : 1, 1.0,
                       Control.MotorenStarten ? 2 : 1, Options, Errors))
    return false;
  VerwerkMaximaleBelasting(Netwerk, Jaar, Index, Options, VoedingLijst, Telwijze, Lengte);
  return true;
}

bool BerekenMaximaleOpwekking(TNetwerk& Netwerk, const TSheet* Sheet, const TLSControl& Control,
                              const TCalculationOptions& Options, int32_t Jaar, int32_t Index, int32_t Lengte,
                              int32_t Telwijze, const TVoedingLijst& VoedingLijst, TStringList* Errors) {
  if (!BerekenQuickLF9(Netwerk, Sheet, Control.AlleenDitBlad, 1, 1.0, Options.LS_MinimaleBelasting / 100, 1.0,
                       Control.PVpotentieelSchalingsPercentage / 100.0, 0.0, 0, Jaar, 0, 0.0,
                       Control.MotorenStarten ? 2 : 1, Options, Errors))
    return false;
  VerwerkMaximaleOpwekking(Netwerk, Jaar, Index, Options, VoedingLijst, Telwijze, Lengte);
  return true;
}

bool BerekenTijdreeks(TNetwerk& Netwerk, const TSheet* Sheet, const TLSControl& Control,
                      const TCalculationOptions& Options, bool Tellen, const TVoedingLijst& VoedingLijst,
                      TStringList* Errors, TNetbelastingVoortgang* Voortgang, std::atomic<bool>& Afbreken) {
  HerstelLaadtoestanden(Netwerk);
  bool result = true;
  const int32_t N = static_cast<int32_t>(Control.ProfielTijden.size());
  for (int32_t i = 0; i < N; ++i) {
    const double moment = Control.ProfielTijden[static_cast<std::size_t>(i)];
    if (netbelasting_detail::TijdstapLF(Netwerk, Sheet, Control, Options, moment, Errors)) {
      VerwerkTijdstip(Netwerk, i, N, Options, VoedingLijst, Tellen, Stapduur(Control.ProfielTijden, i));
      if (Tellen && Netwerk.LSResult != nullptr) Netwerk.LSResult->Berekend.at(static_cast<std::size_t>(i)) = true;
    } else {
      result = false;
    }
    if (Voortgang != nullptr) Voortgang->Stap();
    if (Afbreken.load()) return false;
  }
  return result;
}

bool NetbelastingUitvoeren(TNetwerk& Netwerk, const TSheet* Sheet, const TLSControl& LSControl,
                           const TCalculationOptions& CalculationOptions, TStringList& Errors, TStringList& Warnings,
                           TStringList& Meldingen, TNetbelastingVoortgang& Voortgang,
                           const TNetbelastingTuning* Tuning) {
  using namespace netbelasting_detail;
  std::atomic<bool>& afbreken = Voortgang.Vlag();
  afbreken.store(false);
  TNetbelastingVoortgang& V = Voortgang;
  TRun run{Netwerk, Sheet, LSControl, CalculationOptions, Errors, Warnings, Meldingen, V, afbreken, Tuning, {}, {}};
  TLSControl& C = run.C;
  const TCalculationOptions& O = run.O;
  TProfielLijst profielen;
  const std::string timesMessage =
      Vertaal("Tijdgerelateerde profielen en vrije profielen kunnen niet gezamenlijk berekend worden.");
  const auto releaseProfiles = [&] {
    LaatProfielenLos(Netwerk);
    profielen.clear();
  };
  try {
    if (C.Soort == sbLSprofiel) {
      VerwijderProfielen(Netwerk);
      if (!C.ProfielBestand.empty()) {
        V.ToonFase(Vertaal("Inlezen..."), 100, false);
        if (!LeesProfielen(Netwerk, C.ProfielBestand, Errors, Warnings, Meldingen, &V, profielen)) {
          releaseProfiles();
          return false;
        }
        V.ToonFase(Vertaal("Inventariseren..."), 100, false);
        if (!BepaalProfielTijden(Netwerk, C.ProfielTijden, Meldingen, &V)) {
          Errors.Add(timesMessage);
          releaseProfiles();
          return false;
        }
      } else {
        bool datumtijden = false;
        if (!BuildPatternTimeBase(Netwerk, C.Jaar, C.PatroonWeek, C.PatroonDag, 0, C.PatroonMaxPerUur, C.ProfielTijden,
                                  datumtijden)) {
          Errors.Add(timesMessage);
          return false;
        }
      }
    }
  } catch (const std::exception& e) {
    Errors.Add(e.what());
    releaseProfiles();
    return false;
  }

  bool result = false;
  const TLaadtoestanden batteries(Netwerk);
  std::unique_ptr<TSnapshotList> snapshot;
  try {
    V.ToonFase(Vertaal("Voorbereiden..."), 1, false);
    std::string groups;
    if (FindUnsupportedTransformerVectorGroups(Netwerk, groups)) Warnings.Add(groups);
    DetermineNearestSupply(Netwerk, true, &run.Voeding);
    VerzamelRegelTrafos(Netwerk, C.TrapstandenAanpassen, run.Trafos);
    // Results of an earlier run go now: a new run never adds to them.
    FreeAllResults(Netwerk, {bLS});
    Netwerk.LSResult = new TLSNetwerkResult();
    if (C.Soort != sbLSprofiel) C.Jaren = JarenVoor(C.Soort, C.Jaar);
    const std::size_t moments = C.Soort == sbLSprofiel ? C.ProfielTijden.size() : C.Jaren.size();
    Netwerk.LSResult->Berekend.assign(moments, false);
    snapshot = NewSnapshotList();
    SnapMaak(Netwerk, *snapshot);
    if (C.Soort != sbLSprofiel) {
      result = run.Trafos.empty() ? run.Years() : run.YearsWithTaps();
    } else {
      result = run.Trafos.empty() ? run.Profile() : run.ProfileWithTaps();
    }
  } catch (const std::exception& e) {
    Errors.Add(e.what());
    result = false;
  }
  if (afbreken.load()) result = false;

  if (snapshot) SnapHerstel(*snapshot);
  FreeSnapshotList(snapshot);
  batteries.Herstel();
  FreeAllResults(Netwerk, {bQ9LF});
  if (C.Soort == sbLSprofiel) releaseProfiles();
  if (result) {
    try {
      Netwerk.Resultaten.Include(bLS);
      Netwerk.LSResult->Control = C;
      Netwerk.LSResult->CalculationOptions = O;
      Netwerk.LSSubResultaat = C.Soort;
      Netwerk.LSResult->ViewIndex = C.Soort == sbLSprofiel ? -1 : run.Jaren() - 1;
      ClearResultColours(Netwerk, bLS);
      NetworkLoadSummaryMessages(Netwerk, Sheet, Netwerk.LSResult->Warnings);
      Warnings.AddStrings(Netwerk.LSResult->Warnings);
    } catch (const std::exception& e) {
      Errors.Add(e.what());
      result = false;
    }
  }
  if (!result) FreeAllResults(Netwerk, {bLS});
  return result;
}

bool BerekenNetbelasting(TNetwerk& Netwerk, const TSheet* Sheet, const TLSControl& LSControl,
                         const TCalculationOptions& CalculationOptions, TStringList& Errors, TStringList& Warnings,
                         TStringList& Meldingen, const TNetbelastingTuning* Tuning) {
  std::atomic<bool> afbreken{false};
  const TRunWindowBody body = [&](TRunProgress&) {
    try {
      TNetbelastingVoortgang voortgang(afbreken);
      voortgang.ToonFase(Vertaal("Voorbereiden"), 0, false);
      return NetbelastingUitvoeren(Netwerk, Sheet, LSControl, CalculationOptions, Errors, Warnings, Meldingen,
                                   voortgang, Tuning);
    } catch (const std::exception& e) {
      Errors.Add(e.what());
      return false;
    }
  };
  if (const TRunWindowHost& host = netbelasting_detail::Host()) return host(NetbelastingRunWindow(), body);
  TRunProgress unused;
  return body(unused);
}

}  // namespace wexa
