/*
 * Runs the touch-voltage calculation from its option checks to its report lines, and tallies how
 * the same places fare when neutral and earth connections are opened one at a time.
 * RunTouchVoltageSafety is the driver: the engine leaves results on nodes and house connections,
 * and the later steps read those to colour, count and warn. The interruption pass switches only a
 * working copy, but adds its tallies to the real network's results through CopyObject, so the main
 * run must have filled those first. A failure in the engine, the cable walk or the interruption
 * pass discards the bWexa results.
 */
#include "core/calc/aanrakingsrun.h"

#include <string>

#include "core/calc/aanrakingsveiligheid.h"
#include "core/calc/loadflow.h"
#include "core/calc/rekenselectie.h"
#include "core/calc/rekenvoortgang.h"
#include "core/drawing/kleuren.h"
#include "core/editing/geleidereilanden.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/vrijgeven.h"
#include "core/model/zoeken.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace aanrakingsrun_detail {

// Report lists are optional: with a null list the line is dropped.
void AddLine(TStringList* list, const std::string& line) {
  if (list != nullptr) list->Add(line);
}

TColor High() { return ProgramOptions != nullptr ? ProgramOptions->HoogKleur : TColor{}; }

// The AbsT of the earliest state with less than 5 A of fault current; 0 when there is none.
void SetTvrij(TWexaKnoopResult& r) {
  // The engine appends states in order of time, so the first match is the earliest. With 800 A
  // from 0 s and 3 A from 0.2 s, Tvrij becomes 0.2; a first state already below 5 A gives 0 as
  // well.
  r.Tvrij = 0.0f;
  for (const TWexaSituatie* s : r.Situaties)
    if (s->Ifout < 5.0f) {
      r.Tvrij = s->AbsT;
      return;
    }
}

// The words of the report, the first letter of a line capitalised.
std::string Plural(uint8_t objectKind) {
  return objectKind == okKnooppunt ? GetNodePluralWord() : GetElementKindPluralWord(ekAansluiting);
}
std::string Singular(uint8_t objectKind) {
  return objectKind == okKnooppunt ? GetNodeWord() : GetElementKindWord(ekAansluiting);
}

// Called once after each successful interruption run. A place reached in 4 runs and safe in 3 of
// them ends with NOnderbreking 4 and NOnderbreekVeilig 3.
void AccumulateInterruptionResults(TNetwerk& copy) {
  const auto count = [](TWexaKnoopResult* source, const TWexaKnoopResult* copied) {
    if (source == nullptr || copied == nullptr) return;
    ++source->NOnderbreking;
    if (copied->Veilig) ++source->NOnderbreekVeilig;
  };
  for (TKnooppunt* node : copy.KnoopLijst) {
    if (node == nullptr) continue;
    auto* real = static_cast<TKnooppunt*>(node->CopyObject);
    // Both sides need a bWexa result: a place the main run did not calculate has nowhere to keep
    // the tally.
    if (node->Resultaten.Contains(bWexa) && real != nullptr && real->Resultaten.Contains(bWexa))
      count(real->WexaResult, node->WexaResult);
    for (TElement* e : node->ElementLijst) {
      if (GetElementKindCode(e) != ekAansluiting || !e->Resultaten.Contains(bWexa)) continue;
      auto* source = static_cast<TAansluiting*>(e->CopyObject);
      if (source == nullptr || !source->Resultaten.Contains(bWexa)) continue;
      const auto& a = static_cast<const TAansluiting&>(*e);
      // Front and back of a house connection are tallied separately; count skips a side that has
      // no result.
      count(source->WexaVoorResult, a.WexaVoorResult);
      count(source->WexaAchterResult, a.WexaAchterResult);
    }
  }
}

}  // namespace aanrakingsrun_detail

TWorkingCopy::TWorkingCopy(TNetwerk& Source) : copy_(CreateNetwork()) {
  try {
    CopyNetwork(Source, *copy_, true);
  } catch (...) {
    // The destructor does not run for an object whose constructor threw, so a half-filled copy has
    // to be released here before the exception goes on.
    ClearNetwork(*copy_);
    FreeNetwork(copy_);
    throw;
  }
}

TWorkingCopy::~TWorkingCopy() {
  ClearNetwork(*copy_);
  FreeNetwork(copy_);
}

// The conditions must stay equal to those of the engine's network-wide loop, which steps the
// progress once per node and once per house connection, or the bar ends short or overruns. A house
// connection counts once even when both its front and back are calculated.
int32_t CountTouchFaultLocations(TNetwerk& Netwerk, const TSheet* Sheet, const TWexaControl& Control) {
  int32_t n = 0;
  for (const TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr || !IsLowVoltageNode(node)) continue;
    // Leaving out a plain house connection node does not leave out the connections on it; they are
    // tested on their own below.
    if ((Control.OokOpMoffen || !IsPlainHouseConnectionNode(*node)) &&
        PassesCalculationSelection(node, Sheet, Control.Welke))
      ++n;
    for (const TElement* e : node->ElementLijst)
      if (GetElementKindCode(e) == ekAansluiting && PassesCalculationSelection(e, Sheet, Control.Welke)) ++n;
  }
  return n;
}

// Needs the conductor islands to be determined already. It overwrites the result colour of unsafe
// objects, so it has to come after the other colouring steps for the high colour to win.
TTouchCounts CountTouchResults(TNetwerk& Netwerk) {
  using namespace aanrakingsrun_detail;
  TTouchCounts n;
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    if (node->Resultaten.Contains(bWexa) && node->WexaResult != nullptr) {
      // Storingen is set only where a fault was placed. After a run for one chosen object the
      // other places hold results too, but they do not count as islands.
      if (node->Storingen[bWexa] != 0 && IsNodeInConductorIsland(*node, false)) ++n.Islands;
      if (!node->WexaResult->Veilig) {
        node->ResultKleuren[bWexa] = High();
        ++n.UnsafeNodes;
      }
      SetTvrij(*node->WexaResult);
    }
    for (TElement* e : node->ElementLijst) {
      if (GetElementKindCode(e) != ekAansluiting || !e->Resultaten.Contains(bWexa)) continue;
      auto& a = static_cast<TAansluiting&>(*e);
      if (a.Storingen[bWexa] != 0 && IsElementInConductorIsland(a, false)) ++n.Islands;
      // Collected over both sides, so a connection that is unsafe at front and back adds 1 to
      // UnsafeConnections, not 2.
      bool unsafe = false;
      for (TWexaKnoopResult* r : {a.WexaVoorResult, a.WexaAchterResult}) {
        if (r == nullptr) continue;
        if (!r->Veilig) {
          a.ResultKleuren[bWexa] = High();
          unsafe = true;
        }
        SetTvrij(*r);
      }
      if (unsafe) ++n.UnsafeConnections;
    }
  }
  return n;
}

// Lists only connections that are closed now, which is what lets SetInterruptionSwitch restore one
// by simply closing it. The entries point into the given network and are valid only as long as it
// lives.
std::vector<TOnderBreking> CollectInterruptions(TNetwerk& Netwerk, const TCalculationOptions& O) {
  std::vector<TOnderBreking> list;
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr || IsNodeDeleted(node) || !IsLowVoltageNode(node)) continue;
    if (O.AV_Onderbreking_NulAardeKnooppunt && node->s_N_PE) list.push_back({node, 1});
    if (O.AV_Onderbreking_AardingKnooppunt && node->s_PE_a) list.push_back({node, 3});
    for (TElement* e : node->ElementLijst) {
      if (GetElementKindCode(e) != ekAansluiting || IsElementDeleted(e)) continue;
      const auto& a = static_cast<const TAansluiting&>(*e);
      if (O.AV_Onderbreking_NulAansluitkabel && a.s_N) list.push_back({e, 0});
      if (O.AV_Onderbreking_AardeAansluitkabel && a.s_PE) list.push_back({e, 2});
      if (O.AV_Onderbreking_NulAardeAansluiting && a.s_Nh_PEh) list.push_back({e, 1});
      if (O.AV_Onderbreking_AardingAansluiting && a.s_PEh_a) list.push_back({e, 3});
    }
  }
  for (TTak* b : Netwerk.TakLijst) {
    if (b == nullptr || IsBranchDeleted(b)) continue;
    // One low-voltage end is enough, so a transformer feeding the low-voltage side is included.
    if (!IsLowVoltageNode(b->FirstKnoop) && !IsLowVoltageNode(b->SecKnoop)) continue;
    if (GetBranchKindCode(b) == tkKabel) {
      // A conductor already open at either end is interrupted as it stands, so it is no candidate.
      // A cable with both conductors closed at both ends can give two entries, tried in separate
      // runs.
      if (O.AV_Onderbreking_NulKabel && b->First_s_N && b->Sec_s_N) list.push_back({b, 0});
      if (O.AV_Onderbreking_AardeKabel && b->First_s_PE && b->Sec_s_PE) list.push_back({b, 2});
    } else if (GetBranchKindCode(b) == tkTrafo && O.AV_Onderbreking_AardingTrafo &&
               static_cast<const TTrafo*>(b)->s_PE_a) {
      list.push_back({b, 3});
    }
  }
  return list;
}

// Which codes apply depends on the object: nodes take 1 and 3, cables 0 and 2, transformers 3,
// house connections 0 to 3. Other combinations change nothing.
void SetInterruptionSwitch(const TOnderBreking& I, bool Value) {
  TKardonObject* o = I.KardonObject;
  switch (GetObjectKindCode(o)) {
    case okKnooppunt: {
      auto& n = static_cast<TKnooppunt&>(*o);
      if (I.Onderbreek == 1) n.s_N_PE = Value;
      if (I.Onderbreek == 3) n.s_PE_a = Value;
      break;
    }
    case okTak: {
      auto& b = static_cast<TTak&>(*o);
      if (GetBranchKindCode(&b) == tkKabel) {
        // Opening the second end alone breaks the conductor; the first end stays closed, so
        // closing this one restores the cable.
        if (I.Onderbreek == 0) b.Sec_s_N = Value;
        if (I.Onderbreek == 2) b.Sec_s_PE = Value;
      } else if (GetBranchKindCode(&b) == tkTrafo && I.Onderbreek == 3) {
        static_cast<TTrafo&>(b).s_PE_a = Value;
      }
      break;
    }
    case okElement: {
      if (GetElementKindCode(static_cast<TElement*>(o)) != ekAansluiting) break;
      auto& a = static_cast<TAansluiting&>(*o);
      if (I.Onderbreek == 0) a.s_N = Value;
      if (I.Onderbreek == 1) a.s_Nh_PEh = Value;
      if (I.Onderbreek == 2) a.s_PE = Value;
      if (I.Onderbreek == 3) a.s_PEh_a = Value;
      break;
    }
    default:
      break;
  }
}

bool AnalyseInterruptions(TNetwerk& Netwerk, const TSheet* Sheet, const TWexaControl& Control,
                          const TCalculationOptions& Options, TStringList* Errors, TRunProgress* Progress) {
  TWorkingCopy copy(Netwerk);
  // Collected from the copy, so the switching below never touches the switches of the real
  // network.
  const std::vector<TOnderBreking> candidates = CollectInterruptions(*copy, Options);
  if (Progress != nullptr)
    Progress->SetProgress(Vertaal("Onderbrekingen..."), 0, static_cast<int32_t>(candidates.size()));
  TTouchVoltageRequest request;
  // The caller's sheet belongs to the source network; the selection in the copy needs the sheet
  // with the same number there.
  request.Sheet = Sheet != nullptr ? FindSheetByNumber(*copy, Sheet->Nr) : nullptr;
  request.OokOpMoffen = Control.OokOpMoffen;
  request.OokAchterDeMeterkast = Control.OokAchterDeMeterkast;
  request.Welke = Control.Welke;
  bool ok = true;
  for (const TOnderBreking& candidate : candidates) {
    SetInterruptionSwitch(candidate, false);
    if (AanrakingsveiligheidKern(*copy, request, Options, Errors)) {
      aanrakingsrun_detail::AccumulateInterruptionResults(*copy);
      // Emptied before the next candidate, so that no result of this run can be counted again.
      FreeAllResults(*copy, AllCalculationKinds);
    } else {
      ok = false;
    }
    // Closed again even after a failed run, so that every run has exactly one of the candidates
    // open.
    SetInterruptionSwitch(candidate, true);
    if (Progress != nullptr) Progress->StepIt();
    if (!ok || RunCancelled(Progress)) break;
  }
  // A cancelled pass still returns true; the tallies then cover only the candidates that were run.
  return ok;
}

bool RunTouchVoltageSafety(TNetwerk& Netwerk, const TSheet* Sheet, TWexaControl Control, TCalculationOptions Options,
                           TStringList* Errors, TStringList* Warnings, TRunProgress* Progress) {
  using namespace aanrakingsrun_detail;
  const bool single = Control.SingleNodeKardonObject != nullptr;
  // The walk needs a cable resolution of at least 1 and a suitable cable; the standard
  // connection's settings are checked only when it will take place.
  const bool walk = !single && Options.AV_KabelResolutie >= 1 && HasWalkableCable(Netwerk, Sheet, Control);
  if (walk) {
    const std::string problem = CheckStandardConnection(Control);
    if (!problem.empty()) {
      AddLine(Errors, problem);
      return false;
    }
  }
  // The engine checks these options too, but testing them before anything is cleared leaves the
  // previous results standing when they are refused.
  if (!CheckTouchVoltageOptions(Options, Errors)) return false;
  std::string message;
  if (FindUnsupportedTransformerVectorGroups(Netwerk, message)) AddLine(Warnings, message);
  TRunProgress* progress = single ? nullptr : Progress;
  ClearFaultMarksOfCalculation(Netwerk, bWexa);
  FreeAllResults(Netwerk, {bWexa});  // a new run replaces the results of the one before
  if (progress != nullptr)
    progress->SetProgress(LowerCaseCapitalizeFirstLetter(GetNodePluralWord()) + " " + Vertaal("en") + " " +
                              GetElementKindPluralWord(ekAansluiting) + "...",
                          0, CountTouchFaultLocations(Netwerk, Sheet, Control));
  TTouchVoltageRequest request;
  request.Sheet = Sheet;
  request.Progress = progress;
  request.OokOpMoffen = Control.OokOpMoffen;
  request.OokAchterDeMeterkast = Control.OokAchterDeMeterkast;
  request.Welke = Control.Welke;
  request.SingleObject = Control.SingleNodeKardonObject;
  // Also true when the user cancels: the places calculated so far are then still coloured, counted
  // and reported.
  bool ok = AanrakingsveiligheidKern(Netwerk, request, Options, Errors, Warnings);
  if (ok) {
    ClearResultColours(Netwerk, bWexa);
    // Must precede the colouring and counting below, which ask whether a node or connection lies
    // in an island.
    DetermineConductorIslands(Netwerk);
    ColourConductorIslands(Netwerk, bWexa);
    ColourUnprotectedSourceAreas(Netwerk);
    const TTouchCounts n = CountTouchResults(Netwerk);
    delete Netwerk.WexaResult;
    // Keeps the settings this run was made with beside its results.
    Netwerk.WexaResult = new TWexaNetwerkResult{Control, Options};
    // Nodes and house connections share this one count, hence the combined wording.
    if (n.Islands > 0)
      AddLine(Warnings, n.Islands == 1 ? "1 " + Singular(okKnooppunt) + "/" + Singular(okElement) + " " +
                                             Vertaal("is in eiland.")
                                       : std::to_string(n.Islands) + " " + Plural(okKnooppunt) + "/" +
                                             Plural(okElement) + " " + Vertaal("zijn in eiland."));
    for (const auto& [count, kind] : {std::pair{n.UnsafeNodes, okKnooppunt}, std::pair{n.UnsafeConnections, okElement}})
      if (count > 0)
        AddLine(Warnings, count == 1 ? "1 " + Singular(kind) + " " + Vertaal("is aanrakingsonveilig.")
                                     : std::to_string(count) + " " + Plural(kind) + " " +
                                           Vertaal("zijn aanrakingsonveilig."));
    if (walk && !RunCancelled(progress) && Options.AV_KabelResolutie > 0) {
      const TWalkOutcome w = WalkStandardConnection(Netwerk, Sheet, Control, Options, Errors, progress);
      if (w.Islands > 0)
        AddLine(Warnings, FormatBranchCountPhrase(tkKabel, w.Islands, "zijn") + " " + Vertaal("in eiland."));
      if (w.UnsafeCables > 0)
        AddLine(Warnings, Vertaal("Aansluiting(en) op") + " " + FormatBranchCountPhrase(tkKabel, w.UnsafeCables, "") +
                              " " + Vertaal("zijn aanrakingsonveilig."));
      ok = !w.Failed;
    }
    // Comes last because it adds to the results of the main run, and is skipped for a single
    // object. It gets no warnings list, so the engine's advice is not repeated for each
    // interruption.
    if (ok && !single && !RunCancelled(progress) && Options.AV_Onderbreking_Berekenen)
      ok = AnalyseInterruptions(Netwerk, Sheet, Control, Options, Errors, progress);
  }
  // bWexa is marked present only after every stage succeeded. A failed walk or interruption pass
  // therefore also removes the main results, though warnings already added stay in the list.
  if (ok)
    Netwerk.Resultaten.Include(bWexa);
  else
    FreeAllResults(Netwerk, {bWexa});
  return ok;
}

}  // namespace wexa
