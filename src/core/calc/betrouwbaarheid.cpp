#include "core/calc/betrouwbaarheid.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/calc/rekenvensters.h"
#include "core/calc/rekenvoortgang.h"
#include "core/drawing/kleuren.h"
#include "core/editing/geleidereilanden.h"
#include "core/editing/topologie.h"
#include "core/engineering/aansluitvermogens.h"
#include "core/engineering/impedanties.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/vrijgeven.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace betrouwbaarheid_detail {

TReliabilityLogHooks& LogHooks() {
  static TReliabilityLogHooks hooks;
  return hooks;
}

void AddWarning(TStringList* list, const std::string& line) {
  if (list != nullptr) list->Add(line);
}

std::string Counted(const char* before, size_t n, const char* after) {
  std::string s = before[0] != '\0' ? Vertaal(before) + " " : std::string();
  return s + std::to_string(n) + " " + Vertaal(after);
}

TBetrouwbaarheidResult** ResultSlot(TKardonObject* o) {
  switch (GetObjectKindCode(o)) {
    case okKnooppunt: return &static_cast<TKnooppunt*>(o)->BetrouwbaarheidResult;
    case okTak: return &static_cast<TTak*>(o)->BetrouwbaarheidResult;
    case okElement: return &static_cast<TElement*>(o)->BetrouwbaarheidResult;
    default: return nullptr;
  }
}

TBetrouwbaarheidResult* ResultOf(const TKardonObject* o) {
  TBetrouwbaarheidResult** slot = ResultSlot(const_cast<TKardonObject*>(o));
  return slot != nullptr ? *slot : nullptr;
}

// The group of a node, branch or element by its result; of a secondary object that of its
// carrier; 0 for everything else.
int32_t GetReliabilityGroup(const TKardonObject* o) {
  if (o == nullptr) return 0;
  if (GetObjectKindCode(o) == okSecundair) return GetReliabilityGroup(static_cast<const TSecundair*>(o)->KardonObject);
  const TBetrouwbaarheidResult* r = ResultOf(o);
  return r != nullptr ? r->Groep : 0;
}

// The three phase switches of a protection's place, or of an element; none for another place.
struct TPhaseSwitches {
  std::array<bool*, 3> s{};
  TKardonObject* owner = nullptr;  // the branch or element the switches belong to
  bool Valid() const { return s[0] != nullptr; }
};

TPhaseSwitches BranchSide(TTak& b, int32_t side) {
  if (side == 1) return {{&b.First_s_L1, &b.First_s_L2, &b.First_s_L3}, &b};
  if (side == 2) return {{&b.Sec_s_L1, &b.Sec_s_L2, &b.Sec_s_L3}, &b};
  return {};
}

TPhaseSwitches ElementSwitches(TElement& e) { return {{&e.s_L1, &e.s_L2, &e.s_L3}, &e}; }

// The conductor islands under the switch changes of the run. A whole island analysis costs
// as much as the network is large, and a failure may ask for four; so the flags are brought
// up to date only when the run reads them, and only as far as needed: not at all when the
// switches are back at the states the flags were last determined for (a failure whose
// island list stays empty never reads them between isolating and restoring), those of the
// changed elements alone when only switches of elements that are no network source changed
// (an element's switches join no conductors), the whole network otherwise. The flags read
// are always exactly what a whole analysis of the present states would give.
class TIslandState {
 public:
  explicit TIslandState(TNetwerk& network) : network_(network) {}
  void Changed(TKardonObject* owner) {
    if (GetObjectKindCode(owner) == okElement) {
      auto* e = static_cast<TElement*>(owner);
      if (GetElementKindCode(e) != ekNetvoeding && e->Knooppunt != nullptr) {
        elements_.push_back(e);
        return;
      }
    }
    whole_ = true;
  }
  // Every switch is back at its state before the run.
  void Restored() {
    if (flagsAtStart_) Clean();
  }
  // The flags of the present states; atStart tells that no switch differs from before the run.
  void Fresh(bool atStart) {
    if (whole_) {
      DetermineConductorIslands(network_);
    } else {
      for (TElement* e : elements_) DetermineElementConductorIslands(*e, *e->Knooppunt);
    }
    if (whole_ || !elements_.empty()) flagsAtStart_ = atStart;
    Clean();
  }
  // A whole analysis, whatever changed.
  void DetermineAll() {
    DetermineConductorIslands(network_);
    flagsAtStart_ = true;
    Clean();
  }

 private:
  void Clean() {
    whole_ = false;
    elements_.clear();
  }
  TNetwerk& network_;
  bool whole_ = false;
  std::vector<TElement*> elements_;
  bool flagsAtStart_ = true;  // the flags were determined for the states before the run
};

TPhaseSwitches PlaceOf(const TSecundair& s) {
  TKardonObject* carrier = s.KardonObject;
  if (GetObjectKindCode(carrier) == okTak) return BranchSide(*static_cast<TTak*>(carrier), s.Zijde);
  if (GetObjectKindCode(carrier) == okElement && s.Zijde == 1) return ElementSwitches(*static_cast<TElement*>(carrier));
  return {};
}

// Every switch the run changes is recorded first, so that the network gets back the states it
// had before, after each failure and on every way out of the run.
class TSwitchJournal {
 public:
  explicit TSwitchJournal(TIslandState& islands) : islands_(islands) {}
  ~TSwitchJournal() { Restore(); }
  void Set(const TPhaseSwitches& p, bool closed) {
    if (!p.Valid()) return;
    for (bool* s : p.s) {
      if (*s == closed) continue;
      saved_.push_back({s, *s, p.owner});
      *s = closed;
      islands_.Changed(p.owner);
    }
  }
  void Restore() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      *it->state = it->before;
      islands_.Changed(it->owner);
    }
    saved_.clear();
  }
  // No switch was changed since the last restore.
  bool Empty() const { return saved_.empty(); }

 private:
  struct TSaved {
    bool* state;
    bool before;
    TKardonObject* owner;
  };
  TIslandState& islands_;
  std::vector<TSaved> saved_;
};

struct TBusyMark {
  TNetwerk& network;
  bool before;
  explicit TBusyMark(TNetwerk& n) : network(n), before(std::exchange(n.Bezig, true)) {}
  ~TBusyMark() { network.Bezig = before; }
};

struct TBoundary {
  TSecundair* secondary;
  int32_t carrierGroup;
  int32_t nodeGroup;
  TPhaseSwitches place;
};

bool InIslandNow(const TKardonObject* o) { return IsObjectInConductorIsland(o, true); }

// The small-consumer connections an object supplies: those along a cable, those of a house
// connection whose small-consumer record is present; none for every other object.
double CustomersOf(const TKardonObject* o) {
  double customers = 0;
  if (GetObjectKindCode(o) == okTak && GetBranchKindCode(static_cast<const TTak*>(o)) == tkKabel) {
    for (const TKabelSA* sa : static_cast<const TKabel*>(o)->SAs)
      if (sa != nullptr) customers += sa->Aantal;
  } else if (GetObjectKindCode(o) == okElement &&
             GetElementKindCode(static_cast<const TElement*>(o)) == ekAansluiting) {
    const TAansluitingSA& sa = static_cast<const TAansluiting*>(o)->SA;
    customers = sa.Aanwezig ? sa.Aantal : 0;
  }
  return customers;
}

struct TRun {
  TNetwerk& network;
  TStringList* warnings;
  TRunProgress* progress;
  TIslandState islands{network};
  TSwitchJournal journal{islands};

  // The island flag of the object under the present switch states.
  bool InIsland(const TKardonObject* o) {
    islands.Fresh(journal.Empty());
    return InIslandNow(o);
  }
  std::vector<TKardonObject*> objects;
  std::vector<TBoundary> boundaries;

  void Reset(const char* text, size_t max) {
    if (progress != nullptr) progress->SetProgress(Vertaal(text), 0, static_cast<int32_t>(max));
  }
  void Step() {
    if (progress != nullptr) progress->StepIt();
  }

  void Take(TKardonObject* o) {
    TBetrouwbaarheidResult** slot = ResultSlot(o);
    FreeReliabilityResult(*slot);  // a run over earlier results replaces them
    *slot = new TBetrouwbaarheidResult();
    (*slot)->Groep = o->GroepInt;
    o->Resultaten.Include(bB);
    objects.push_back(o);
  }

  void CreateReliabilityResults() {
    for (TKnooppunt* node : network.KnoopLijst)
      if (node != nullptr && !InIsland(node)) Take(node);
    for (TKnooppunt* node : network.KnoopLijst) {
      if (node == nullptr) continue;
      for (TElement* e : node->ElementLijst)
        if (e != nullptr && !InIsland(e)) Take(e);
    }
    for (TTak* b : network.TakLijst)
      if (b != nullptr && !InIsland(b)) Take(b);
  }

  void CollectGroupBoundarySwitches() {
    for (TSecundair* s : network.SecundairLijst) {
      if (s == nullptr || !IsObjectActive(s)) continue;
      const uint8_t kind = GetSecondaryKindCode(s);
      if (kind != skSmeltVeiligheid && kind != skVermogenSchakelaar) continue;
      const int32_t carrierGroup = GetReliabilityGroup(s->KardonObject);
      const int32_t nodeGroup = GetReliabilityGroup(GetSecondaryNode(s));
      if (carrierGroup <= 0 || nodeGroup <= 0 || carrierGroup == nodeGroup) continue;
      const TPhaseSwitches place = PlaceOf(*s);
      if (!place.Valid()) continue;
      bool closed = false;
      if (GetObjectKindCode(s->KardonObject) == okTak)
        closed = IsBranchSideClosed(*static_cast<TTak*>(s->KardonObject), s->Zijde);
      else
        closed = IsElementClosed(*static_cast<TElement*>(s->KardonObject));
      if (closed) boundaries.push_back({s, carrierGroup, nodeGroup, place});
    }
  }

  static void Contribute(TKardonObject* to, TKardonObject* failing, double F, double T) {
    TBetrouwbaarheidResult* r = ResultOf(to);
    if (r == nullptr) return;
    auto* item = new TBetrouwbaarheidsItem();
    item->fObject = failing;
    item->F = F;
    item->Pmj = F * T;
    item->Tafhandelen = static_cast<int16_t>(T + 0.5);
    r->BItems.push_back(item);
    r->F += F;
    r->Pmj += F * T;
    r->KVm += F * T * CustomersOf(to);
  }

  // Objects of the island list that have supply again get the stage and leave the list.
  void Stage(std::vector<TKardonObject*>& island, TKardonObject* failing, double F, double T) {
    std::erase_if(island, [&](TKardonObject* o) {
      if (InIsland(o)) return false;
      Contribute(o, failing, F, T);
      return true;
    });
  }

  void SimulateRestoration(TKardonObject* failing, double F, std::vector<const TBoundary*>& opened,
                           std::vector<TKardonObject*>& island) {
    if (GetObjectKindCode(failing) == okTak && GetBranchKindCode(static_cast<TTak*>(failing)) == tkKabel) {
      journal.Set(BranchSide(*static_cast<TTak*>(failing), 1), false);
      journal.Set(BranchSide(*static_cast<TTak*>(failing), 2), false);
    } else if (GetObjectKindCode(failing) == okElement) {
      journal.Set(ElementSwitches(*static_cast<TElement*>(failing)), false);
    }
    ReliabilityLog(Vertaal("isoleren van het object."));
    std::erase_if(opened, [&](const TBoundary* b) { return b->secondary->KardonObject == failing; });
    for (const TBoundary* b : opened) journal.Set(b->place, true);
    ReliabilityLog(Counted("", opened.size(), "schakelaars worden weer gesloten."));
    Stage(island, failing, F, ReliabilityIsolationMinutes);

    // Only a branch at an object of the island list can be a network opening to close.
    const std::unordered_set<const TKardonObject*> inList(island.begin(), island.end());
    const auto listed = [&](const TKardonObject* o) { return inList.contains(o); };
    std::vector<TTak*> openings;
    for (TTak* b : network.TakLijst) {
      if (island.empty()) break;
      if (b == nullptr || b == failing || !IsObjectActive(b)) continue;
      for (int32_t side = 1; side <= 2; ++side) {
        const TKnooppunt* node = side == 1 ? b->FirstKnoop : b->SecKnoop;
        if (node == nullptr) continue;
        const bool counts = (listed(b) && !InIsland(node)) || (listed(node) && !InIsland(b));
        const TPhaseSwitches p = BranchSide(*b, side);
        if (counts && !*p.s[0] && !*p.s[1] && !*p.s[2]) openings.push_back(b);
      }
    }
    for (TTak* b : openings) {
      journal.Set(BranchSide(*b, 1), true);
      journal.Set(BranchSide(*b, 2), true);
    }
    ReliabilityLog(Counted("", openings.size(), "netopeningen worden gesloten."));
    Stage(island, failing, F, ReliabilitySwitchOverMinutes);

    ReliabilityLog(Counted("De resterende", island.size(), "objecten worden hersteld door reparatie."));
    for (TKardonObject* o : island) Contribute(o, failing, F, ReliabilityRepairMinutes);
    island.clear();
  }

  // Returns false when cancelled.
  bool FailAll() {
    Reset("Normaal falen...", objects.size());
    std::vector<const TBoundary*> opened;
    std::vector<TKardonObject*> island;
    for (TKardonObject* failing : objects) {
      const double F = GetFailureFrequency(failing);
      if (F > 0.0) {
        failing->Storingen[bB] = 1;
        ReliabilityLog({});
        ReliabilityLog(Vertaal("Falend object:") + " " + DescribeObject(failing, 5));
        opened.clear();
        island.clear();
        const int32_t group = GetReliabilityGroup(failing);
        for (const TBoundary& b : boundaries) {
          if ((b.carrierGroup != group && b.nodeGroup != group) || std::ranges::find(opened, &b) != opened.end())
            continue;
          journal.Set(b.place, false);
          opened.push_back(&b);
        }
        ReliabilityLog(
            Counted("", opened.size(), "beveiligingen met status open na afschakelen groep van faalcomponent."));
        // With every switch as before the run no object of the list is in an island: the
        // list holds only objects that were not.
        if (!journal.Empty())
          for (TKardonObject* o : objects)
            if (InIsland(o)) island.push_back(o);
        if (!InIsland(failing)) {
          ReliabilityLog(Vertaal("Het falende object is niet in eiland gekomen!!!!!!"));
          AddWarning(warnings, Vertaal("Falende") + " " + DescribeObject(failing, 5) + " " +
                                   Vertaal("is niet afgeschakeld!"));
        }
        ReliabilityLog(Counted("", island.size(), "noneilandobjecten zijn in eiland gekomen."));
        SimulateRestoration(failing, F, opened, island);
        journal.Restore();
        islands.Restored();
      }
      Step();
      if (RunCancelled(progress)) return false;
    }
    return true;
  }

  static double ElementPowerForEnergy(const TElement& e, bool& known) {
    known = true;
    switch (GetElementKindCode(&e)) {
      case ekSyngen: return static_cast<const TSyngen&>(e).Pref;
      case ekASynGen: return static_cast<const TASynGen&>(e).Pref;
      case ekASynMot: return static_cast<const TASynMot&>(e).Pmech;
      case ekBelasting: {
        const auto& l = static_cast<const TBelasting&>(e);
        const double G = e.Knooppunt != nullptr ? e.Knooppunt->G : 0.0;
        return (l.Pa + l.Pb + l.Pc + l.Pab + l.Pac + l.Pbc) * G;
      }
      case ekAansluiting: return HouseConnectionPower(static_cast<const TAansluiting&>(e));
      case ekAccu: return static_cast<const TAccu&>(e).Pref;
      case ekPV: {
        const auto& pv = static_cast<const TPV&>(e);
        return pv.Paneel[1].Pnom + pv.Paneel[2].Pnom + pv.Paneel[3].Pnom;
      }
      default: known = false; return 0.0;
    }
  }

  void Finish() {
    Reset("Nabewerken...", objects.size());
    for (TKardonObject* o : objects) {
      TBetrouwbaarheidResult& r = *ResultOf(o);
      if (r.F > 0.0) r.D = r.Pmj / r.F;
      r.P = r.Pmj / MinutesPerYear * 100.0;
      std::ranges::stable_sort(r.BItems, [](const TBetrouwbaarheidsItem* a, const TBetrouwbaarheidsItem* b) {
        return a->F > b->F;
      });
      o->ResultKleuren[bB] = GetAutoColourPlain(r.Groep);
      if (GetObjectKindCode(o) == okElement) {
        bool known = false;
        const double power = ElementPowerForEnergy(*static_cast<TElement*>(o), known);
        if (known) r.NGE = power * r.Pmj * 1000.0 / 60.0;
      }
      Step();
    }
  }
};

}  // namespace betrouwbaarheid_detail

TReliabilityLogHooks SetReliabilityLogHooks(TReliabilityLogHooks hooks) {
  return std::exchange(betrouwbaarheid_detail::LogHooks(), std::move(hooks));
}

void ReliabilityLog(const std::string& line) {
  const TReliabilityLogHooks& h = betrouwbaarheid_detail::LogHooks();
  if (h.Append && h.Visible && h.Visible()) h.Append(line);
}

double GetFailureFrequency(const TKardonObject* o) {
  switch (GetObjectKindCode(o)) {
    case okKnooppunt: return static_cast<const TKnooppunt*>(o)->Faalfrequentie;
    case okTak: {
      const auto* b = static_cast<const TTak*>(o);
      if (GetBranchKindCode(b) == tkKabel) return b->Faalfrequentie * GetCableLength(*static_cast<const TKabel*>(b)) / 1000.0;
      return b->Faalfrequentie;
    }
    case okElement: {
      const auto* e = static_cast<const TElement*>(o);
      if (GetElementKindCode(e) == ekAansluiting) return static_cast<const TAansluiting*>(e)->Lengte * 0.000025;
      if (GetElementKindCode(e) == ekNetvoeding) return e->Faalfrequentie;
      return 0.0;
    }
    default: return 0.0;
  }
}

bool ComputeReliability(TNetwerk& network, TStringList* warnings, TRunProgress* progress) {
  using namespace betrouwbaarheid_detail;
  const TBusyMark busy(network);
  TRun run{network, warnings, progress};
  run.Reset("Voorbereiden...", 4);
  if (const TReliabilityLogHooks& h = LogHooks(); h.Clear) h.Clear();

  ClearResultColours(network, bB);
  ColourConductorIslands(network, bB);
  ClearFaultMarksOfCalculation(network, bB);
  DetermineConductorIslands(network);

  const int32_t groups = DetermineProtectionGroups(network, true, true);
  ReliabilityLog(Counted("Het netwerk bevat", static_cast<size_t>(std::max(groups, 0)), "groepen."));
  run.Step();
  run.CreateReliabilityResults();
  ReliabilityLog(Counted("Het netwerk bevat", run.objects.size(), "noneilandobjecten."));
  run.Step();
  run.CollectGroupBoundarySwitches();
  ReliabilityLog(Counted("Het netwerk bevat", run.boundaries.size(),
                         "gesloten schakelaars (vermogenschakelaars of smeltveiligheden tussen twee groepen)."));
  run.Step();
  run.Step();  // the switch states are journalled as they change

  if (!run.FailAll())
    AddWarning(warnings, Vertaal("De berekening is afgebroken; niet alle te falen objecten hebben gefaald!"));
  run.journal.Restore();
  run.islands.DetermineAll();
  run.Finish();

  network.Resultaten.Include(bB);
  delete network.BetrouwbaarheidResult;
  network.BetrouwbaarheidResult = new TBetrouwbaarheidNetwerkResult();
  return true;
}

bool RunReliability(TNetwerk& network, TStringList* warnings) {
  const TRunWindowLook look{Vertaal("Voortgang van de betrouwbaarheidsberekening"), false};
  return RunInRunWindow(look, [&](TRunProgress& progress) { return ComputeReliability(network, warnings, &progress); });
}

}  // namespace wexa
