/*
 * Turns calculation results into label lines and appends them to the caller's list, which is not
 * cleared here. Touch voltage, short circuit, reliability and voltage stiffness each have one
 * entry function, steered by switches that the caller copies from its view. The short-circuit
 * texts are built in layers: the fault name goes into the fault line, and the list function
 * chooses between step lines and fault lines. Numbers pass through shared formatters, and words
 * through LabelWord where they are translated.
 */
#include "core/drawing/resultaatregels.h"

#include <cmath>

#include "core/calc/kortsluitresultaten.h"
#include "core/drawing/labelregels.h"
#include "core/drawing/resultaathulp.h"
#include "core/drawing/weergavetekst.h"
#include "core/engineering/beveiligingtekst.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "platform/stringlist.h"

namespace wexa {

using resultaathulp::FD;
using resultaathulp::Mod;

namespace {

// "label" + end + ":" translated, as the dictionary holds the words with their end marker.
std::string EndWord(const char* word, const std::string& end) { return LabelWord(std::string(word) + end + ":"); }

}  // namespace

void AddTouchVoltageLines(const TWexaKnoopResult& r, bool faultPoint, const TTouchVoltageSwitches& on,
                          const std::string& end, TStringList& lines) {
  if (r.AnderFoutObject != nullptr) {
    lines.Add(LabelWord("Foutplaats") + ": " + DescribeObject(r.AnderFoutObject, 3));
  }
  // Only the first situation is shown. Without one the measured values are left out, but the lines
  // below that rest on the result itself still appear.
  const TWexaSituatie* s = r.Situaties.empty() ? nullptr : r.Situaties.front();
  if (s != nullptr) {
    if (on.If && faultPoint) lines.Add(EndWord("Ifout", end) + " " + FD(0, s->Ifout) + " A");
    if (on.Uf) lines.Add(EndWord("Ufout", end) + " " + FD(1, s->Ufout) + " V");
    if (on.Ua) lines.Add(EndWord("Umens", end) + " " + FD(1, s->Umens) + " V");
    if (on.Im) lines.Add(EndWord("Imens", end) + " " + FD(0, s->Imens) + " mA");
    if (on.T) lines.Add(EndWord("tmax / tuit", end) + " " + resultaathulp::TimeLimitText(s->PureTmax, s->BevTuit) + " s");
  }
  // A Tvrij of 0 stands for no time and is written as » instead of 0.000 s.
  if (on.T && faultPoint)
    lines.Add(EndWord("tvrij", end) + (r.Tvrij != 0 ? " " + FD(3, r.Tvrij) + " s" : std::string(" \u00bb s")));
  if (on.Verdict)
    lines.Add(LabelWord(std::string(r.Veilig ? "aanrakingsveilig" : "aanrakingsonveilig") + end));
  // No switch governs this line; it appears as soon as one interruption was counted. With 3 safe
  // out of 4 it ends in "3/4" and the word for safe.
  if (r.NOnderbreking >= 1)
    lines.Add(EndWord("onderbreking", end) + " " + std::to_string(r.NOnderbreekVeilig) + "/" +
              std::to_string(r.NOnderbreking) + " " + LabelWord("veilig"));
}

std::string ShortCircuitStepText(const TKortsluitFaultSequentie& q) {
  std::string line = FD(0, q.Ifout) + " A";
  // The time is added only when a protection is recorded for the step; without one the current
  // stands alone.
  if (q.BevObject != nullptr) line += " " + LabelWord("op") + " " + FD(3, q.BevTuit) + " s";
  return line;
}

std::string ShortCircuitFaultName(const TKortsluitFaultResult& f) {
  std::string kind;
  GetConductorFaultTypeText(f.SluitingIndex, kind);
  // Index 0 means a fault without arc resistance, so nothing is added in brackets.
  if (f.BoogweerstandIndex != 0) kind += " (" + FormatFloatAuto(GetArcResistanceOfIndex(f.BoogweerstandIndex)) + " Ohm)";
  return kind;
}

// Reads the first step without testing it, so the caller must make sure that there is one and that
// it is not null, as AddShortCircuitFaultLines does.
std::string ShortCircuitFaultLine(const TKortsluitFaultResult& f) {
  std::string line = ShortCircuitFaultName(f) + ": " + FD(0, f.Sequenties.front()->Ifout) + " A";
  // Its own clearing time, whichever step ends it: the first step of a fault that induction
  // machines feed ends where their shares do, and a protection that acts in it may leave the
  // fault flowing on. A time of 900 s or more is written as the tk line writes it.
  switch (FaultEnd(f)) {
    case TFaultEnd::Cleared:
      line += " " + LabelWord("op") + (f.Tk < 900.0f ? " " + FD(3, f.Tk) + " s" : std::string(" \u00bb s"));
      break;
    case TFaultEnd::DoesNotFlow: line += ", " + LabelWord("vloeit niet"); break;
    case TFaultEnd::NeverCleared: break;
  }
  return line;
}

void AddShortCircuitFaultLines(const TKortsluitFaultsResult& r, bool tk, bool verdict, TStringList& lines) {
  // An empty result list, or a single null entry, falls to the other branch, where the loop adds
  // nothing. The tk and verdict lines below are still written when asked for.
  if (r.Results.size() == 1 && r.Results.front() != nullptr) {
    for (const TKortsluitFaultSequentie* q : r.Results.front()->Sequenties)
      if (q != nullptr) lines.Add(ShortCircuitStepText(*q));
  } else {
    // Several faults were placed here (the default run places a three-phase and a
    // single-phase one): each gets its kind, its current when it starts and when it is cleared,
    // so that the fault currents stay on the sheet, a line without a time is a fault that
    // nothing clears and a fault that cannot flow says so.
    for (const TKortsluitFaultResult* f : r.Results)
      if (f != nullptr && !f->Sequenties.empty() && f->Sequenties.front() != nullptr)
        lines.Add(ShortCircuitFaultLine(*f));
  }
  if (tk) lines.Add(r.Tk < 900 ? "tk: " + FD(3, r.Tk) + " s" : std::string("tk: \u00bb s"));
  if (verdict) lines.Add(LabelWord(r.Netveilig ? "netveilig" : "netonveilig"));
}

// F and the percentage get four decimals, the minutes none. Two lines start with "P: ", and only
// their unit tells them apart.
void AddReliabilityLines(const TBetrouwbaarheidResult& r, const TView& view, bool f, bool d, bool pmj, bool p,
                         TStringList& lines) {
  if (f) lines.Add("F: " + FormatResultValue(4, view, r.F) + " /" + LabelWord("jaar"));
  if (d) lines.Add("D: " + FormatResultValue(0, view, r.D) + " " + LabelWord("min"));
  if (pmj) lines.Add("P: " + FormatResultValue(0, view, r.Pmj) + " " + LabelWord("min/jaar"));
  if (p) lines.Add("P: " + FormatResultValue(4, view, r.P) + " %");
}

void AddStiffnessLines(const TSpanningsVastheidKnoopResult& r, const TNetwerk& network, double unom,
                       const TStiffnessSwitches& on, TStringList& lines) {
  const TSubBerekening sub = network.SVSubResultaat;
  // sbSVas sets both star and delta, so that calculation shows the phase-to-neutral lines as well
  // as the phase-to-phase ones.
  const bool star = sub == sbSVa || sub == sbSVas;
  const bool delta = sub == sbSVs || sub == sbSVas;
  const bool starVoltages = star && (!on.NeedLowVoltage || on.LowVoltage);
  // Phase 0 matches none of the phases 1 to 3 below. If the settings or the result are absent, or
  // Setje is outside 1 to 3, single star phases appear only with OtherPhases on.
  int32_t setPhase = 0;
  if (network.SVResult != nullptr && ProgramOptions != nullptr) {
    const int32_t set = network.SVResult->Control.Setje;
    if (set >= 1 && set <= 3) setPhase = ProgramOptions->Calc.SV_Faseasym[set];
  }
  // unom is in kV and the results are in V: 0.4 kV gives about 230.9 V for star and 400 V for
  // delta.
  const double ufase = unom * 1000.0 / std::sqrt(3.0);
  const double ulijn = unom * 1000.0;
  // A drop of 6.9 V against 230.9 V reads "6.9 V (2.99 %)". A reference of 0 drops the whole line,
  // voltage included.
  const auto percentLine = [&lines](const char* label, double v, double reference) {
    double share = 0;
    if (!resultaathulp::DivideByVoltage(v, reference, share)) return;
    lines.Add(std::string(label) + FD(1, v) + " V (" + FD(2, share * 100.0) + " %)");
  };
  const auto voltageLines = [&](bool maxima) {
    if (on.dU && starVoltages) {
      const double v[3] = {maxima ? r.dUL1Nmax : r.dUL1N, maxima ? r.dUL2Nmax : r.dUL2N, maxima ? r.dUL3Nmax : r.dUL3N};
      static const char* const labelsMax[3] = {"dUL1N,max: ", "dUL2N,max: ", "dUL3N,max: "};
      static const char* const labels[3] = {"dUL1N: ", "dUL2N: ", "dUL3N: "};
      for (int n = 1; n <= 3; ++n)
        if (on.OtherPhases || setPhase == n) percentLine(maxima ? labelsMax[n - 1] : labels[n - 1], v[n - 1], ufase);
      // UN has no percentage and so needs no reference; it stays even when the phase lines are
      // dropped.
      lines.Add(std::string(maxima ? "UN,max: " : "UN: ") + FD(1, maxima ? r.UNmax : r.UN) + " V");
    }
    if (on.dU && delta) {
      percentLine(maxima ? "dUL1L2,max: " : "dUL1L2: ", maxima ? r.dUL1L2max : r.dUL1L2, ulijn);
      percentLine(maxima ? "dUL1L3,max: " : "dUL1L3: ", maxima ? r.dUL1L3max : r.dUL1L3, ulijn);
      percentLine(maxima ? "dUL2L3,max: " : "dUL2L3: ", maxima ? r.dUL2L3max : r.dUL2L3, ulijn);
    }
  };
  voltageLines(true);
  if (on.Z && star) lines.Add(LabelWord("Zcircuit:") + " " + FD(3, Mod(r.Zcircuit)) + " Ohm");
  if (on.Z && delta) {
    const double z[3] = {Mod(r.ZL1), Mod(r.ZL2), Mod(r.ZL3)};
    // The index is compared with phase numbers 1 to 3. Without OtherPhases just that one impedance
    // is shown, under the general word Zfase instead of its phase name.
    const int32_t largest = GetIndexOfLargest3(z[0], z[1], z[2]);
    static const char* const names[3] = {"ZL1", "ZL2", "ZL3"};
    for (int n = 1; n <= 3; ++n)
      if (on.OtherPhases || largest == n)
        lines.Add((on.OtherPhases ? std::string(names[n - 1]) : LabelWord("Zfase")) + ": " + FD(3, z[n - 1]) + " Ohm");
  }
  // The latest values come after the impedances, under the same labels without ",max".
  if (on.Latest) voltageLines(false);
}

}  // namespace wexa
