#include "core/calc/netbelasting.h"

#include <algorithm>
#include <barrier>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "core/calc/lfresultaten.h"
#include "core/calc/lfspreiding.h"
#include "core/calc/lsopslag.h"
#include "core/calc/loadflow.h"
#include "core/calc/lsmeldingen.h"
#include "core/calc/model9.h"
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
#include "core/model/options.h"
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

// The quick load flow of a time step, on the model the series keeps from step to step.
bool TijdstapLF(TLF9Reeks& reeks, const TSheet* sheet, const TLSControl& c, const TCalculationOptions& o,
                double moment, TStringList* errors) {
  return reeks.Bereken(sheet, c.AlleenDitBlad, 0, 1.0, 1.0, 1.0, c.PVpotentieelSchalingsPercentage / 100.0,
                       c.LaadpuntpotentieelSchalingsPercentage / 100.0, moment, c.Jaar,
                       OVstatusOp(moment, c.OVonsteken), 1.0, c.MotorenStarten ? 2 : 1, o, errors);
}

// The moments of under- and over-voltage counted again on the arrays of all steps.
void CountVoltages(TLSKnoopResult& r, const TCalculationOptions& o) {
  r.OnderspanningsAantal = 0;
  r.OverspanningsAantal = 0;
  for (float u : r.Umin)
    if (IsUnderVoltage(u, o.LS_Umin)) ++r.OnderspanningsAantal;
  for (float u : r.Umax)
    if (IsOverVoltage(u, o.LS_Umax)) ++r.OverspanningsAantal;
}

// The totals of a worker run made on the run's network for the nodes (with their elements) and
// branches of the given ranges, as one sequence makes them: the energies and costs summed over
// all steps in step order, and the moment counts, which on a copy without presentations could
// not tell plain house-connection nodes. Ranges of different workers share no object.
void SumTotalsInStepOrder(TNetwerk& net, std::pair<std::size_t, std::size_t> nodes,
                          std::pair<std::size_t, std::size_t> branches, const std::vector<double>& duur,
                          const TCalculationOptions& o) {
  const std::size_t n = duur.size();
  for (std::size_t k = nodes.first; k < nodes.second; ++k) {
    TKnooppunt* node = net.KnoopLijst[k];
    if (node->Resultaten.Contains(bLS) && node->LSResult != nullptr) {
      if (IsPlainHouseConnectionNode(*node)) {
        node->LSResult->OnderspanningsAantal = 0;
        node->LSResult->OverspanningsAantal = 0;
      } else {
        CountVoltages(*node->LSResult, o);
      }
    }
    for (TElement* e : node->ElementLijst) {
      if (!e->Resultaten.Contains(bLS) || e->LSResult == nullptr) continue;
      TLSElementResult& r = *e->LSResult;
      if (r.Uachter != nullptr && IsLowVoltageNode(node)) CountVoltages(*r.Uachter, o);
      r.Ekabelverlies = 0;
      r.Eaccuinverterverlies = 0;
      for (std::size_t i = 0; i < n && i < r.Pkabelverlies.size(); ++i) {
        r.Ekabelverlies += StapVerliesenergie(r.Pkabelverlies[i], duur[i]);
        r.Eaccuinverterverlies += StapVerliesenergie(r.Paccuinverterverlies[i], duur[i]);
      }
    }
  }
  for (std::size_t k = branches.first; k < branches.second; ++k) {
    TTak* b = net.TakLijst[k];
    if (!b->Resultaten.Contains(bLS) || b->LSResult == nullptr) continue;
    TLSTakResult& r = *b->LSResult;
    r.Everlies = 0;
    r.Kverlies = 0;
    for (std::size_t i = 0; i < n && i < r.Pverlies.size(); ++i) {
      r.Everlies += StapVerliesenergie(r.Pverlies[i], duur[i]);
      r.Kverlies += StapVerlieskosten(r.Pverlies[i], duur[i], o.LS_PrijsKWhVerlies);
    }
  }
}

// Part w of P of the items 0 .. count - 1.
std::pair<std::size_t, std::size_t> Deel(std::size_t count, int32_t w, int32_t P) {
  const auto part = [&](int32_t k) { return count * static_cast<std::size_t>(k) / static_cast<std::size_t>(P); };
  return {part(w), part(w + 1)};
}

// Whether the run's per-moment arrays live in a scratch file rather than in memory.
bool ResultatenInBestand(const TNetwerk& net) {
  return net.LSResult != nullptr && net.LSResult->Opslag != nullptr && net.LSResult->Opslag->InBestand();
}

// One worker: its own copy of the network (made in its own thread), the model it keeps from
// step to step, and the chunks of steps it takes one after another.
struct TWerker {
  TNetwerk* Netwerk = nullptr;  // owned; freed by the worker itself at its end
  TVoedingLijst VoedingLijst;
  std::unique_ptr<TLF9Reeks> Reeks;
  TStringList Errors;  // of its preparation
  bool Voorbereid = false;
  std::thread Thread;
};

// Everything the workers of one run share. The run's network is only read until every worker
// has prepared; then each writes the results of its own steps (and, at the end, the totals of
// its own objects) into it.
struct TWerkerRun {
  TNetwerk& Net;
  const TLSControl& C;
  const TCalculationOptions& O;
  const int32_t N;
  const int32_t P;
  std::atomic<bool>& Afbreken;
  const std::vector<std::pair<int32_t, int32_t>> Blokken;
  std::vector<double> Duur;
  std::vector<TStringList> BlokErrors;  // per chunk, in step order
  std::vector<uint8_t> Berekend;        // per step (a byte each: several workers write at once)
  std::atomic<int32_t> Volgend{0};      // the next chunk to hand out
  std::atomic<int32_t> Klaar{0};        // steps done, for the progress bar
  std::atomic<bool> Mislukt{false};     // a step or a preparation failed, or a cancel came
  std::vector<std::unique_ptr<TWerker>> Werkers;
  std::barrier<> Sync;
  std::mutex Lock;
  std::condition_variable Einde;
  int32_t Actief = 0;  // under Lock

  TWerkerRun(TNetwerk& net, const TLSControl& c, const TCalculationOptions& o, int32_t p, std::atomic<bool>& afbreken)
      : Net(net),
        C(c),
        O(o),
        N(static_cast<int32_t>(c.ProfielTijden.size())),
        P(p),
        Afbreken(afbreken),
        Blokken(VerdeelInBlokken(N, p, ResultatenInBestand(net) ? StappenPerBestandBlok : 0)),
        BlokErrors(Blokken.size()),
        Berekend(static_cast<std::size_t>(N), 0),
        Sync(p) {
    Duur.resize(static_cast<std::size_t>(N));
    for (int32_t i = 0; i < N; ++i) Duur[static_cast<std::size_t>(i)] = Stapduur(C.ProfielTijden, i);
  }

  // A phase of worker w; a failure inside is the run's, and never keeps the worker from the
  // next meeting point.
  template <class Body>
  void Fase(TWerker& w, Body body) {
    try {
      body();
    } catch (const std::exception& e) {
      w.Errors.Add(e.what());
      Mislukt.store(true);
    } catch (...) {
      w.Errors.Add(Vertaal("Onbekende fout"));
      Mislukt.store(true);
    }
  }

  void Voorbereiden(TWerker& w) {
    w.Netwerk = CreateNetwork();
    CopyNetworkForWorker(Net, *w.Netwerk);
    DetermineNearestSupply(*w.Netwerk, true, &w.VoedingLijst);
    HerstelLaadtoestanden(*w.Netwerk);
    w.Reeks = std::make_unique<TLF9Reeks>(*w.Netwerk, TLF9Uitvoer::Momentwaarden);
    w.Voorbereid = w.Reeks->Voorbereid(nullptr, false, O, &w.Errors);
    if (!w.Voorbereid) Mislukt.store(true);
  }

  // The run's results of the objects of part k that the first worker's model calculates, made
  // for every step before any step is written (as a sequence makes them at its first step).
  void MaakResultaten(int32_t k) {
    const TWerker& first = *Werkers.front();
    if (!first.Voorbereid) return;
    const TNetwerk& copy = *first.Netwerk;
    const auto source = [](const TKardonObject* o) -> TKardonObject& {
      if (o->CopyObject == nullptr) throw std::logic_error("a worker's object without its source");
      return *o->CopyObject;
    };
    const std::shared_ptr<TLSOpslag>& opslag = Net.LSResult->Opslag;
    const auto [n0, n1] = Deel(copy.KnoopLijst.size(), k, P);
    for (std::size_t i = n0; i < n1; ++i) {
      const TKnooppunt* node = copy.KnoopLijst[i];
      if (NodeModel(node) != nullptr) MaakLSKnoopResult(static_cast<TKnooppunt&>(source(node)), N, opslag);
      for (const TElement* e : node->ElementLijst)
        if (ElementModel(e) != nullptr) MaakLSElementResult(static_cast<TElement&>(source(e)), N, opslag);
    }
    const auto [b0, b1] = Deel(copy.TakLijst.size(), k, P);
    for (std::size_t i = b0; i < b1; ++i)
      if (BranchModel(copy.TakLijst[i]) != nullptr)
        MaakLSTakResult(static_cast<TTak&>(source(copy.TakLijst[i])), N, opslag);
  }

  // Worker number werker of P.
  void Stappen(TWerker& w, int32_t werker) {
    TLSMomentSchrijver schrijver(*w.Netwerk, N, O, w.VoedingLijst, true, true);
    if (Net.LSResult->Opslag != nullptr)
      schrijver.InBlok(*Net.LSResult->Opslag, Mislukt, static_cast<std::size_t>(werker), static_cast<std::size_t>(P));
    for (int32_t k = Volgend.fetch_add(1); k < static_cast<int32_t>(Blokken.size()); k = Volgend.fetch_add(1)) {
      TStringList& errors = BlokErrors[static_cast<std::size_t>(k)];
      const auto [first, last] = Blokken[static_cast<std::size_t>(k)];
      for (int32_t i = first; i <= last; ++i) {
        if (Afbreken.load()) {
          Mislukt.store(true);
          schrijver.Schrijf();
          return;
        }
        const auto at = static_cast<std::size_t>(i);
        if (TijdstapLF(*w.Reeks, nullptr, C, O, C.ProfielTijden.at(at), &errors)) {
          schrijver.Verwerk(i, Duur[at], w.Reeks.get());
          Berekend[at] = 1;
        } else {
          Mislukt.store(true);
          schrijver.Overgeslagen(i);
        }
        Klaar.fetch_add(1);
      }
      schrijver.Schrijf();
    }
  }

  // The windows of a block in a scratch file: every moment into the file before anything
  // reads the arrays.
  void SluitVensters(TStringList& errors) {
    std::string fout;
    if (Net.LSResult->Opslag != nullptr && !Net.LSResult->Opslag->SluitVensters(fout)) {
      errors.Add(fout);
      Mislukt.store(true);
    }
  }

  void Werk(int32_t k) {
    TWerker& w = *Werkers[static_cast<std::size_t>(k)];
    Fase(w, [&] { Voorbereiden(w); });
    Sync.arrive_and_wait();
    Fase(w, [&] { MaakResultaten(k); });
    Sync.arrive_and_wait();
    if (!Mislukt.load()) Fase(w, [&] { Stappen(w, k); });
    Sync.arrive_and_wait();
    if (k == 0) Fase(w, [&] { SluitVensters(w.Errors); });
    Sync.arrive_and_wait();
    if (!Mislukt.load())
      Fase(w, [&] {
        SumTotalsInStepOrder(Net, Deel(Net.KnoopLijst.size(), k, P), Deel(Net.TakLijst.size(), k, P), Duur, O);
      });
    // The worker's own copy goes in its own thread as well.
    Fase(w, [&] {
      w.Reeks.reset();
      if (w.Netwerk != nullptr) {
        ClearNetwork(*w.Netwerk);
        FreeNetwork(w.Netwerk);
        w.Netwerk = nullptr;
      }
    });
    const std::lock_guard<std::mutex> lock(Lock);
    if (--Actief == 0) Einde.notify_all();
  }
};

// The time steps spread over P workers: each copies the network and builds its model in its
// own thread, the results are made on the run's network in parallel, then every worker takes
// chunk after chunk of steps and writes its moments straight into those results, and at the
// end the totals are summed again in step order, in parallel by object ranges. The run's
// window follows the steps done and wakes as soon as the last worker ends.
bool WorkerRun(TNetwerk& net, const TLSControl& c, const TCalculationOptions& o, int32_t P, TStringList& Errors,
               TNetbelastingVoortgang& v, std::atomic<bool>& afbreken) {
  const TLocaleFreeze freeze;
  TWerkerRun run(net, c, o, P, afbreken);
  // Results in a scratch file go in through windows of moments, enough for the chunks all
  // workers have in hand and one more each way; without them the moments go straight in.
  if (ResultatenInBestand(net)) {
    constexpr std::size_t W = TLSOpslag::VensterMomenten;
    const std::size_t aantal = (static_cast<std::size_t>(P) * StappenPerBestandBlok + W - 1) / W + 2;
    std::string fout;
    net.LSResult->Opslag->OpenVensters(aantal, fout);
  }
  for (int32_t k = 0; k < P; ++k) run.Werkers.push_back(std::make_unique<TWerker>());
  run.Actief = P;
  int32_t started = 0;
  try {
    for (; started < P; ++started)
      run.Werkers[static_cast<std::size_t>(started)]->Thread = std::thread([&run, started] { run.Werk(started); });
  } catch (const std::exception& e) {
    // The workers that did start must not wait for those that could not at their meeting
    // points; the run fails.
    Errors.Add(e.what());
    run.Mislukt.store(true);
    {
      const std::lock_guard<std::mutex> lock(run.Lock);
      run.Actief -= P - started;
    }
    for (int32_t k = started; k < P; ++k) run.Sync.arrive_and_drop();
  }
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(run.Lock);
      if (run.Einde.wait_for(lock, std::chrono::milliseconds(100), [&run] { return run.Actief == 0; })) break;
    }
    v.ZetPositie(run.Klaar.load());
  }
  for (auto& w : run.Werkers)
    if (w->Thread.joinable()) w->Thread.join();
  if (started == 0) run.SluitVensters(Errors);
  v.ZetPositie(run.Klaar.load());
  // Messages in the order one sequence gives them: the preparations', then every step's.
  for (const auto& w : run.Werkers) Errors.AddStrings(w->Errors);
  for (const TStringList& e : run.BlokErrors) Errors.AddStrings(e);
  for (int32_t i = 0; i < run.N; ++i)
    net.LSResult->Berekend.at(static_cast<std::size_t>(i)) = run.Berekend[static_cast<std::size_t>(i)] != 0;
  return !run.Mislukt.load() && !afbreken.load();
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
  auto clear = [i](TLSReeks& a) {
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
    V.ToonFase(Stappentekst("Naberekenen..."), N, true);
    return BerekenTijdreeks(Net, Sheet, C, O, true, Voeding, &Errors, &V, Afbreken);
  }

  // The stage of the moments, saying where their results are kept when not in memory.
  std::string Stappentekst(const char* tekst) const {
    return Vertaal(tekst) +
           (ResultatenInBestand(Net) ? " " + Vertaal("(resultaten in een tijdelijk bestand)") : std::string());
  }

  bool Profile() {
    const int32_t N = static_cast<int32_t>(C.ProfielTijden.size());
    V.ToonFase(Stappentekst("Berekenen..."), N, true);
    const int32_t P = NetbelastingProcessors(Tuning);
    // A worker starts from the state the run began with, so a network whose state carries
    // from moment to moment, or a run on one sheet's objects, takes one sequence.
    if (C.Parallelprocessing && P >= 2 && 10 * P < N && !C.AlleenDitBlad && !HeeftToestandTussenMomenten(Net))
      return WorkerRun(Net, C, O, P, Errors, V, Afbreken);
    return BerekenTijdreeks(Net, Sheet, C, O, true, Voeding, &Errors, &V, Afbreken,
                            Tuning != nullptr ? Tuning->Momentwaarden : nullptr);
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

std::vector<std::pair<int32_t, int32_t>> VerdeelInBlokken(int32_t N, int32_t P, int32_t Grootste) {
  std::vector<std::pair<int32_t, int32_t>> chunks;
  if (N <= 0 || P <= 0) return chunks;
  const int32_t cap =
      Grootste > 0 ? std::max(StappenPerBlokMeervoud, Grootste / StappenPerBlokMeervoud * StappenPerBlokMeervoud) : N;
  for (int32_t from = 0; from < N;) {
    const int32_t share = (N - from) / (2 * P) / StappenPerBlokMeervoud * StappenPerBlokMeervoud;
    const int32_t size = std::min(cap, std::max(StappenPerBlokMeervoud, share));
    const int32_t last = static_cast<int32_t>(std::min<int64_t>(int64_t{from} + size, N) - 1);
    chunks.emplace_back(from, last);
    from = last + 1;
  }
  return chunks;
}

std::shared_ptr<TLSOpslag> MaakLSOpslag(const TNetwerk& Netwerk, int32_t Lengte, double Aandeel, std::string& Fout) {
  TLSOpslag::TAantallen a;
  a.Knopen = Netwerk.KnoopLijst.size();
  a.Takken = Netwerk.TakLijst.size();
  for (const TKnooppunt* node : Netwerk.KnoopLijst) {
    a.Elementen += node->ElementLijst.size();
    for (const TElement* e : node->ElementLijst)
      if (GetElementKindCode(e) == ekAansluiting) ++a.Aansluitingen;
  }
  const double grens = static_cast<double>(MachineGeheugen()) * Aandeel / 100.0;
  const bool inBestand = grens > 0 && static_cast<double>(TLSOpslag::Grootte(Lengte, a)) > grens;
  std::shared_ptr<TLSOpslag> opslag = TLSOpslag::Maak(
      Lengte, a, inBestand, ProgramOptions != nullptr ? ProgramOptions->Dir_Temp : std::string(), Fout);
  if (opslag != nullptr) opslag->ZetZonderSpreiding(!MayHaveLF9SpreadGroups(Netwerk));
  return opslag;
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

namespace netbelasting_detail {

// The processor seconds of the calling thread.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// What runs body takes of the thread's processor time, added to seconds (nil: not measured).
template <class Body>
void Gemeten(double* seconds, Body body) {
  if (seconds == nullptr) {
    body();
    return;
  }
  const double from = ThreadSeconds();
  body();
  *seconds += ThreadSeconds() - from;
}

}  // namespace netbelasting_detail

bool BerekenTijdreeks(TNetwerk& Netwerk, const TSheet* Sheet, const TLSControl& Control,
                      const TCalculationOptions& Options, bool Tellen, const TVoedingLijst& VoedingLijst,
                      TStringList* Errors, TNetbelastingVoortgang* Voortgang, std::atomic<bool>& Afbreken,
                      double* Momentwaarden) {
  using netbelasting_detail::Gemeten;
  HerstelLaadtoestanden(Netwerk);
  bool result = true;
  const int32_t N = static_cast<int32_t>(Control.ProfielTijden.size());
  TLF9Reeks reeks(Netwerk, TLF9Uitvoer::Momentwaarden);
  TLSMomentSchrijver schrijver(Netwerk, N, Options, VoedingLijst, Tellen);
  for (int32_t i = 0; i < N; ++i) {
    const double moment = Control.ProfielTijden[static_cast<std::size_t>(i)];
    if (netbelasting_detail::TijdstapLF(reeks, Sheet, Control, Options, moment, Errors)) {
      Gemeten(Momentwaarden, [&] { schrijver.Verwerk(i, Stapduur(Control.ProfielTijden, i), &reeks); });
      if (Tellen && Netwerk.LSResult != nullptr) Netwerk.LSResult->Berekend.at(static_cast<std::size_t>(i)) = true;
    } else {
      result = false;
    }
    if (Voortgang != nullptr) Voortgang->Stap();
    if (Afbreken.load()) {
      schrijver.Schrijf();
      return false;
    }
  }
  Gemeten(Momentwaarden, [&] { schrijver.Schrijf(); });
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
    // The space for the results of every moment, before anything changes: a run that cannot
    // have it leaves the results of an earlier run as they are.
    std::shared_ptr<TLSOpslag> opslag;
    if (C.Soort == sbLSprofiel) {
      double share = Tuning != nullptr && Tuning->GeheugenAandeel > 0 ? Tuning->GeheugenAandeel
                     : ProgramOptions != nullptr                      ? ProgramOptions->LS_GeheugenAandeel
                                                                      : StandaardLSGeheugenAandeel;
      if (!(share > 0)) share = StandaardLSGeheugenAandeel;
      std::string fout;
      opslag = MaakLSOpslag(Netwerk, static_cast<int32_t>(C.ProfielTijden.size()), share, fout);
      if (opslag == nullptr) {
        Errors.Add(fout);
        if (C.Soort == sbLSprofiel) releaseProfiles();
        return false;
      }
      if (opslag->InBestand()) {
        const std::string tekst = Vertaal("De resultaten zijn groter dan het geheugen toestaat en worden in een "
                                          "tijdelijk bestand bewaard") +
                                  " (" + std::to_string(opslag->Bytes() / (1024 * 1024)) + " MB).";
        Meldingen.Add(tekst);
      }
    }
    // Results of an earlier run go now: a new run never adds to them.
    FreeAllResults(Netwerk, {bLS});
    Netwerk.LSResult = new TLSNetwerkResult();
    Netwerk.LSResult->Opslag = std::move(opslag);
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
      VoltooiLSEinden(Netwerk);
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
