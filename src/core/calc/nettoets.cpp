/*
 * Compares a network before and after its chosen house connections get a new size, and reports
 * what becomes overloaded or leaves the voltage limits. RunNetworkTest drives it: a loading run,
 * TakeBefore, the change to the connections, a second loading run, TakeAfter and then
 * EvaluateNetworkTest. The loading results are dropped between the runs, so the figures of both
 * sides are copied into the NettoetsResult of each object, and the bNT flag marks the objects that
 * take part. The loading calculation itself is reached through a replaceable function, which
 * LoadingRun holds.
 */
#include "core/calc/nettoets.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "core/calc/netbelasting.h"
#include "core/drawing/kleuren.h"
#include "core/editing/undo.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace nettoets_detail {

// Returns a reference to a function-local static, so SetNetworkTestLoadingRun can replace the run
// in place; until then it is BerekenNetbelasting without a sheet.
TNetworkTestLoadingRun& LoadingRun() {
  static TNetworkTestLoadingRun run = [](TNetwerk& network, const TLSControl& control, const TCalculationOptions& o,
                                         TStringList& errors, TStringList& warnings, TStringList& info) {
    return BerekenNetbelasting(network, nullptr, control, o, errors, warnings, info);
  };
  return run;
}

// The first entry of a network-loading array; 0 for an empty one.
template <class Reeks>
double First(const Reeks& values) {
  return values.empty() ? 0.0 : static_cast<double>(values.front());
}

// The currents before or after at a secondary object's place.
struct TPlaceCurrents {
  double Imax = 0, Imin = 0;
};

// A branch has currents at both ends, so Zijde picks I1 or I2; an element has them at side 1
// alone. No carrier, no loading result or another side gives zeros.
TPlaceCurrents CurrentsAtPlace(const TSecundair& s) {
  const TKardonObject* carrier = s.KardonObject;
  if (carrier == nullptr) return {};
  if (GetObjectKindCode(carrier) == okTak) {
    const TLSTakResult* r = static_cast<const TTak*>(carrier)->LSResult;
    if (r == nullptr) return {};
    if (s.Zijde == 1) return {First(r->I1max), First(r->I1min)};
    if (s.Zijde == 2) return {First(r->I2max), First(r->I2min)};
    return {};
  }
  if (GetObjectKindCode(carrier) == okElement && s.Zijde == 1) {
    const TLSElementResult* r = static_cast<const TElement*>(carrier)->LSResult;
    if (r != nullptr) return {First(r->Imax), First(r->Imin)};
  }
  return {};
}

// Tests the carrier but not the side: a secondary object with an unexpected Zijde still takes
// part, with zero currents from CurrentsAtPlace.
bool CarrierHasLoadingResult(const TSecundair& s) {
  const TKardonObject* carrier = s.KardonObject;
  if (carrier == nullptr) return false;
  if (GetObjectKindCode(carrier) == okTak) return static_cast<const TTak*>(carrier)->LSResult != nullptr;
  if (GetObjectKindCode(carrier) == okElement) return static_cast<const TElement*>(carrier)->LSResult != nullptr;
  return false;
}

// Uachter can be absent from an element's loading result; the voltage then counts as 0.
double UachterMin(const TLSElementResult& r) { return r.Uachter != nullptr ? First(r.Uachter->Umin) : 0.0; }
double UachterMax(const TLSElementResult& r) { return r.Uachter != nullptr ? First(r.Uachter->Umax) : 0.0; }

// Creates the test results and fills their before half. The old pointers are overwritten, so the
// caller must have freed the earlier bNT results first.
void TakeBefore(TNetwerk& network) {
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    if (node->LSResult != nullptr) {
      node->Resultaten.Include(bNT);
      node->NettoetsResult = new TNettoetsKnoopResult();
      node->NettoetsResult->Umin_voor = static_cast<float>(First(node->LSResult->Umin));
      node->NettoetsResult->Umax_voor = static_cast<float>(First(node->LSResult->Umax));
    }
    for (TElement* e : node->ElementLijst) {
      // Of the elements, house connections alone get a test result. TakeAfter and
      // EvaluateNetworkTest don't repeat this check; they rely on the result and the bNT flag
      // being there.
      if (e == nullptr || GetElementKindCode(e) != ekAansluiting || e->LSResult == nullptr) continue;
      e->Resultaten.Include(bNT);
      e->NettoetsResult = new TNettoetsElementResult();
      e->NettoetsResult->Imax_voor = First(e->LSResult->Imax);
      e->NettoetsResult->Imin_voor = First(e->LSResult->Imin);
      e->NettoetsResult->Umin_voor = UachterMin(*e->LSResult);
      e->NettoetsResult->Umax_voor = UachterMax(*e->LSResult);
    }
  }
  for (TTak* b : network.TakLijst) {
    if (b == nullptr || b->LSResult == nullptr) continue;
    b->Resultaten.Include(bNT);
    b->NettoetsResult = new TNettoetsTakResult();
    b->NettoetsResult->BelastinggraadMax_voor = static_cast<float>(First(b->LSResult->BelastinggraadMax));
    b->NettoetsResult->BelastinggraadMin_voor = static_cast<float>(First(b->LSResult->BelastinggraadMin));
  }
  for (TSecundair* s : network.SecundairLijst) {
    if (s == nullptr || IsObjectDeleted(s) || !CarrierHasLoadingResult(*s)) continue;
    s->Resultaten.Include(bNT);
    s->NettoetsResult = new TNettoetsSecundairResult();
    const TPlaceCurrents c = CurrentsAtPlace(*s);
    s->NettoetsResult->Imax_voor = c.Imax;
    s->NettoetsResult->Imin_voor = c.Imin;
  }
}

// Fills the after half, and just for objects that TakeBefore marked, so that every after value has
// a before value to be judged against.
void TakeAfter(TNetwerk& network) {
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    if (node->LSResult != nullptr && node->NettoetsResult != nullptr && node->Resultaten.Contains(bNT)) {
      node->NettoetsResult->Umin_na = static_cast<float>(First(node->LSResult->Umin));
      node->NettoetsResult->Umax_na = static_cast<float>(First(node->LSResult->Umax));
    }
    for (TElement* e : node->ElementLijst) {
      if (e == nullptr || e->LSResult == nullptr || e->NettoetsResult == nullptr || !e->Resultaten.Contains(bNT))
        continue;
      TNettoetsElementResult& r = *e->NettoetsResult;
      r.Imax_na = First(e->LSResult->Imax);
      r.Imin_na = First(e->LSResult->Imin);
      r.Umin_na = UachterMin(*e->LSResult);
      r.Umax_na = UachterMax(*e->LSResult);
      // The loading degree of a connection has no before value here: EvaluateNetworkTest judges it
      // for the tested connections against a fixed limit, without a comparison.
      r.BelastinggraadMax_na = First(e->LSResult->BelastinggraadMax);
      r.BelastinggraadMin_na = First(e->LSResult->BelastinggraadMin);
    }
  }
  for (TTak* b : network.TakLijst) {
    if (b == nullptr || b->LSResult == nullptr || b->NettoetsResult == nullptr || !b->Resultaten.Contains(bNT))
      continue;
    b->NettoetsResult->BelastinggraadMax_na = static_cast<float>(First(b->LSResult->BelastinggraadMax));
    b->NettoetsResult->BelastinggraadMin_na = static_cast<float>(First(b->LSResult->BelastinggraadMin));
  }
  for (TSecundair* s : network.SecundairLijst) {
    if (s == nullptr || s->NettoetsResult == nullptr || !s->Resultaten.Contains(bNT) || !CarrierHasLoadingResult(*s))
      continue;
    const TPlaceCurrents c = CurrentsAtPlace(*s);
    s->NettoetsResult->Imax_na = c.Imax;
    s->NettoetsResult->Imin_na = c.Imin;
  }
}

// Turns the connection into the worst case for its new size: full generation on one panel group,
// or the design load as its load. The generation branch leaves existing loads as they are, and the
// load branch leaves the PV as it is.
void ChangeConnection(TAansluiting& a, const std::string& newSize, int32_t kind, int32_t rating, bool generation) {
  a.Aansluitwaarde = newSize;
  // Fasen follows the new size only where the two disagree: kind 3 lifts a value below 4 to 4,
  // kind 1 brings 4 back to 0. Thus a connection with Fasen 2 keeps it when the new kind is 1.
  if (a.Fasen < 4 && kind == 3) a.Fasen = 4;
  else if (a.Fasen == 4 && kind == 1) a.Fasen = 0;
  const double Unom = a.Knooppunt != nullptr ? a.Knooppunt->Unom : 0.0;
  if (generation) {
    a.PV.Aanwezig = true;
    // The full fuse rating counts here, not the design current. With kind 3, rating 25 and Unom
    // 0.4 this is 3 * 25 * 0.4 / 1000 / 1.732 = 0.0173, rounded to 0.017. The other two panels go
    // to zero so that the total is this value.
    a.PV.Paneel[1].Pnom = RoundToDecimalPlaces(3, kind * rating * Unom / 1000.0 / std::numbers::sqrt3);
    a.PV.Paneel[2].Pnom = 0.0;
    a.PV.Paneel[3].Pnom = 0.0;
    a.PV.Inverter.Pnom = a.PV.Paneel[1].Pnom;
  } else {
    // The separate appliances are switched off so that they don't add to the design load set
    // below, which stands for the whole connection.
    a.SA.Aanwezig = false;
    a.Koken.Aanwezig = false;
    a.OV.Aanwezig = false;
    a.Warmtepomp.Aanwezig = false;
    a.Laadpunt.Aanwezig = false;
    a.Belasting.Aanwezig = true;
    // Power factor 0.95: Q = P tan(acos 0.95).
    const double P = NetworkTestDesignCurrent(rating) * Unom / 1000.0 / std::numbers::sqrt3 * 0.95;
    const double Q = P * 0.328684;
    if (a.Fasen < 4) {
      a.Belasting.P1 = P;
      a.Belasting.Q1 = Q;
    } else if (a.Fasen == 4) {
      a.Belasting.Pa = a.Belasting.Pb = a.Belasting.Pc = P;
      a.Belasting.Qa = a.Belasting.Qb = a.Belasting.Qc = Q;
    }
  }
  AppendTextLine(a.Notitie, Vertaal("Nieuwe aansluitwaarde") + ": " + newSize);
}

void DropNetworkLoading(TNetwerk& network) { FreeNetworkOwnResults(&network, {bLS}); }

// The four voltage rules of a node or a house connection; compare false judges the voltage
// alone (a tested connection). Returns the colour to set, 0 when no rule applies.
struct TVoltageVerdict {
  bool min = false, max = false;
  TColor colour{};
};

// With compare set, a voltage outside its limit counts only if the change made it more than 1%
// worse. A node that goes from 200 to 199 under the lower limit is no problem (the bound is 198),
// but 197 is.
TVoltageVerdict JudgeVoltages(double uminVoor, double umaxVoor, double uminNa, double umaxNa,
                              const TCalculationOptions& o, bool compare) {
  const TColor high = ProgramOptions != nullptr ? ProgramOptions->HoogKleur : TColor{};
  const TColor low = ProgramOptions != nullptr ? ProgramOptions->LaagKleur : TColor{};
  TVoltageVerdict v;
  // A later rule overwrites the colour of an earlier one.
  if (IsUnderVoltage(uminNa, o.LS_Umin) && (!compare || uminNa < 0.99 * uminVoor)) v.min = true, v.colour = low;
  if (IsUnderVoltage(umaxNa, o.LS_Umin) && (!compare || umaxNa < 0.99 * umaxVoor)) v.max = true, v.colour = low;
  // The overvoltage rules come last, so when both kinds occur the high colour wins while the min
  // and max flags of both stay set.
  if (IsOverVoltage(uminNa, o.LS_Umax) && (!compare || uminNa > 1.01 * uminVoor)) v.min = true, v.colour = high;
  if (IsOverVoltage(umaxNa, o.LS_Umax) && (!compare || umaxNa > 1.01 * umaxVoor)) v.max = true, v.colour = high;
  return v;
}

// The name compared as the short names of house connections are: at most 25 characters.
std::string ShortName(const std::string& name) { return Utf8Left(name, 25); }

bool IsTested(const TElement* e, const std::vector<TAansluiting*>& tested) {
  for (const TAansluiting* a : tested)
    if (a == e) return true;
  return false;
}

}  // namespace nettoets_detail

// Hands back the previous run, so that a caller can restore it later. Setting an empty run makes
// CanStartNetworkTest refuse the test.
TNetworkTestLoadingRun SetNetworkTestLoadingRun(TNetworkTestLoadingRun run) {
  return std::exchange(nettoets_detail::LoadingRun(), std::move(run));
}

// The listed ratings map to fixed currents; others take 80%, rounded to the nearest whole number:
// 25 gives 20, 35 gives 28 and 16 gives 13 (from 12.8).
int32_t NetworkTestDesignCurrent(int32_t rating) {
  switch (rating) {
    case 40: return 25;
    case 50: return 40;
    case 63: return 50;
    case 80: return 63;
    default: return static_cast<int32_t>(std::lround(0.8 * rating));
  }
}

// Needs both halves of the test results, so TakeAfter must come first. An object counts once per
// category, even when its minimum and maximum both fail. The problem flags are assigned either
// way, so a second evaluation also clears them.
TNetworkTestCounts EvaluateNetworkTest(TNetwerk& network, const TCalculationOptions& o,
                                       const std::vector<TAansluiting*>& tested) {
  using namespace nettoets_detail;
  const TColor high = ProgramOptions != nullptr ? ProgramOptions->HoogKleur : TColor{};
  TNetworkTestCounts n;
  for (TTak* b : network.TakLijst) {
    if (b == nullptr || b->NettoetsResult == nullptr || !b->Resultaten.Contains(bNT)) continue;
    TNettoetsTakResult& r = *b->NettoetsResult;
    // Overload needs both a value above 100.5 and a growth of over 5%. From 98 to 101 is no
    // problem, since 1.05 * 98 = 102.9; from 90 to 101 is one, since the bound is then 94.5.
    r.BelastinggraadProbleemMax =
        r.BelastinggraadMax_na > 100.5 && r.BelastinggraadMax_na > 1.05 * static_cast<double>(r.BelastinggraadMax_voor);
    r.BelastinggraadProbleemMin =
        r.BelastinggraadMin_na > 100.5 && r.BelastinggraadMin_na > 1.05 * static_cast<double>(r.BelastinggraadMin_voor);
    if (r.BelastinggraadProbleemMax || r.BelastinggraadProbleemMin) {
      b->ResultKleuren[bNT] = high;
      ++n.Branches;
    }
  }
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    // Plain house connection nodes are left out here; the voltage of a connection is judged on its
    // element below, which keeps one problem from being counted twice.
    if (node->NettoetsResult != nullptr && node->Resultaten.Contains(bNT) && IsLowVoltageNode(node) &&
        !IsPlainHouseConnectionNode(*node)) {
      TNettoetsKnoopResult& r = *node->NettoetsResult;
      const TVoltageVerdict v = JudgeVoltages(r.Umin_voor, r.Umax_voor, r.Umin_na, r.Umax_na, o, true);
      r.SpanningsProbleemMin = v.min;
      r.SpanningsProbleemMax = v.max;
      if (v.min || v.max) {
        node->ResultKleuren[bNT] = v.colour;
        ++n.NodeVoltage;
      }
    }
    for (TElement* e : node->ElementLijst) {
      if (e == nullptr || e->NettoetsResult == nullptr || !e->Resultaten.Contains(bNT)) continue;
      TNettoetsElementResult& r = *e->NettoetsResult;
      const bool isTested = IsTested(e, tested);
      // A tested connection must meet the limits outright, whatever its voltage was before; the
      // others are blamed on the change only if they got worse.
      const TVoltageVerdict v = JudgeVoltages(r.Umin_voor, r.Umax_voor, r.Umin_na, r.Umax_na, o, !isTested);
      r.SpanningsProbleemMin = v.min;
      r.SpanningsProbleemMax = v.max;
      if (v.min || v.max) {
        e->ResultKleuren[bNT] = v.colour;
        ++n.ConnectionVoltage;
      }
      // Loading is judged after voltage, so an overloaded tested connection ends with the high
      // colour even if its voltage was too low. It then counts in both ConnectionVoltage and
      // TestedLoading.
      if (isTested) {
        r.BelastinggraadProbleemMin = r.BelastinggraadMin_na > 100.5;
        r.BelastinggraadProbleemMax = r.BelastinggraadMax_na > 100.5;
        if (r.BelastinggraadProbleemMin || r.BelastinggraadProbleemMax) {
          e->ResultKleuren[bNT] = high;
          ++n.TestedLoading;
        }
      }
    }
  }
  // Every secondary object on a calculated carrier holds currents, but fuses with a known type are
  // the ones judged, as the limit is the type's Inom.
  for (TSecundair* s : network.SecundairLijst) {
    if (s == nullptr || s->NettoetsResult == nullptr || !s->Resultaten.Contains(bNT) ||
        GetSecondaryKindCode(s) != skSmeltVeiligheid)
      continue;
    const TSmeltveiligheidType* y = static_cast<TSmeltVeiligheid*>(s)->SmeltveiligheidType;
    if (y == nullptr) continue;
    TNettoetsSecundairResult& r = *s->NettoetsResult;
    // The same 5% rule as for branches: with Inom 63, a current going from 62 to 64 passes,
    // because 1.05 * 62 = 65.1, while 66 is a problem.
    r.OverstroomProbleemMin = r.Imin_na > y->Inom && r.Imin_na > 1.05 * r.Imin_voor;
    r.OverstroomProbleemMax = r.Imax_na > y->Inom && r.Imax_na > 1.05 * r.Imax_voor;
    if (r.OverstroomProbleemMin || r.OverstroomProbleemMax) {
      s->ResultKleuren[bNT] = high;
      ++n.Fuses;
    }
  }
  return n;
}

// Appends to List without clearing it, and can add several connections: names that agree in their
// first 25 characters count as equal.
void FindHouseConnectionsByName(const TNetwerk& Netwerk, const std::string& Name, std::vector<TAansluiting*>& List) {
  // An empty name would otherwise match each connection that has no name.
  if (IsBlankText(Name)) return;
  const std::string wanted = nettoets_detail::ShortName(Name);
  const std::string code = Trim(Name);
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* e : node->ElementLijst) {
      if (GetElementKindCode(e) != ekAansluiting || IsElementDeleted(e)) continue;
      auto* connection = static_cast<TAansluiting*>(e);
      // The field asks for a name or an EAN code: either finds the connection.
      if (nettoets_detail::ShortName(e->Naam) == wanted || HouseConnectionEAN(*connection) == code)
        List.push_back(connection);
    }
  }
}

// Changes nothing in the network, so it can also be called just to learn whether a test is
// possible; the reason for a refusal goes to messages.
bool CanStartNetworkTest(const TNetwerk& network, const std::string& connectionName, const std::string& newSize,
                         TStringList& messages) {
  using namespace nettoets_detail;
  std::vector<TAansluiting*> tested;
  FindHouseConnectionsByName(network, connectionName, tested);
  if (tested.empty()) {
    messages.Add(Vertaal("Er zijn geen") + " " + GetElementKindPluralWord(ekAansluiting) + " " + Vertaal("te toetsen."));
    return false;
  }
  const int32_t kind = ConnectionSizeKind(newSize);
  // Single-phase and three-phase sizes with a readable rating are accepted, since ChangeConnection
  // computes with both numbers.
  if ((kind != 1 && kind != 3) || ConnectionFuseRating(newSize) == 0) {
    messages.Add(Vertaal("De nieuwe aansluitwaarde heeft een onbekend formaat."));
    return false;
  }
  if (!LoadingRun()) {
    messages.Add(Vertaal("De netbelastingberekening is niet beschikbaar."));
    return false;
  }
  return true;
}

// False means that no connection was changed. True means that the change was made, even if the
// second loading run failed; results then says that there is no verdict.
bool RunNetworkTest(TNetwerk& network, const std::string& connectionName, const std::string& newSize,
                    TStringList& results, TStringList& messages, std::vector<std::unique_ptr<TUndoSession>>& undo,
                    const TCalculationOptions& options, bool generation) {
  using namespace nettoets_detail;
  if (!CanStartNetworkTest(network, connectionName, newSize, messages)) return false;
  std::vector<TAansluiting*> tested;
  FindHouseConnectionsByName(network, connectionName, tested);
  const int32_t kind = ConnectionSizeKind(newSize);
  const int32_t rating = ConnectionFuseRating(newSize);
  const TNetworkTestLoadingRun& run = LoadingRun();
  TLSControl control{};
  control.Jaar = 0;
  control.Soort = sbLS;
  // Both runs use this one copy, so before and after differ by the connection change alone; it is
  // also stored with the test result.
  const TCalculationOptions o = options;
  // Errors of either run reach the caller through messages; its warnings and information are
  // discarded.
  const auto loading = [&] {
    TStringList warnings, info;
    return run(network, control, o, messages, warnings, info);
  };

  // Comes after the start check, so a refused test leaves existing loading results in place.
  DropNetworkLoading(network);
  if (!loading()) {
    DropNetworkLoading(network);
    return false;
  }
  // Results of an earlier test would otherwise be overwritten without being freed.
  FreeAllResults(network, {bNT});
  TakeBefore(network);
  // The before figures are copies by now, so the loading results can go before the second run.
  DropNetworkLoading(network);

  for (TAansluiting* a : tested) {
    // The connection must enter the undo session before ChangeConnection touches it, or undo would
    // restore the changed state. With an empty list the change is made without undo.
    if (!undo.empty()) AddObjectToUndoSession(undo, 0, network, a, nullptr);
    ChangeConnection(*a, newSize, kind, rating, generation);
  }

  if (loading()) {
    TakeAfter(network);
    // The colours are cleared first and the verdicts come last, because EvaluateNetworkTest writes
    // to the same bNT colours and its problem colours must stay on top.
    ClearResultColours(network, bNT);
    ColourConductorIslands(network, bNT);
    const TNetworkTestCounts n = EvaluateNetworkTest(network, o, tested);
    network.Resultaten.Include(bNT);
    // The network owns this result, so the old one is deleted before the pointer is replaced.
    delete network.NettoetsResult;
    network.NettoetsResult = new TNettoetsNetwerkResult{connectionName, newSize, generation, o};
    const auto line = [&](int32_t count, std::string phrase, const char* tail) {
      // A category without problems adds no line, so empty results after a successful run mean
      // that nothing was found.
      if (count > 0) results.Add(phrase + " " + Vertaal(tail));
    };
    line(n.Branches, FormatObjectCountPhrase(okTak, n.Branches, "zijn"), "overbelast.");
    line(n.NodeVoltage, FormatObjectCountPhrase(okKnooppunt, n.NodeVoltage, "hebben"), "over- of onderspanning.");
    line(n.ConnectionVoltage, FormatElementCountPhrase(ekAansluiting, n.ConnectionVoltage, "hebben"),
         "over- of onderspanning.");
    line(n.TestedLoading, FormatElementCountPhrase(ekAansluiting, n.TestedLoading, "zijn"), "overbelast.");
    line(n.Fuses, FormatSecondaryCountPhrase(skSmeltVeiligheid, n.Fuses, "zijn"), "overbelast.");
  } else {
    // The change stays (it can be undone), but an empty summary would read as "no problems".
    results.Add(Vertaal("De netbelasting na de wijziging is mislukt: de nettoets heeft geen oordeel."));
  }
  // Whichever way the second run ended, its loading results go; they served just as input to the
  // comparison.
  DropNetworkLoading(network);
  return true;
}

}  // namespace wexa
