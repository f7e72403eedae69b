// Result lines that nodes, house connections and branches share: touch-voltage safety at a
// point, the fault sequence and verdicts of a short circuit, and the voltage-stiffness lines.
#pragma once

#include <string>

namespace wexa {

class TStringList;
struct TWexaKnoopResult;
struct TKortsluitFaultsResult;
struct TKortsluitFaultResult;
struct TKortsluitFaultSequentie;
struct TSpanningsVastheidKnoopResult;
struct TNetwerk;
struct TBetrouwbaarheidResult;
struct TView;

// Which touch-voltage lines a view asks for.
struct TTouchVoltageSwitches {
  bool If{};
  bool Uf{};
  bool Ua{};
  bool Im{};
  bool T{};
  bool Verdict{};
};
// The touch-voltage lines of one result. end is "" for a node, " (v)" or " (a)" for the near and
// far end of a house connection; the words carry it before their colon. A result without a
// situation shows no situation lines.
void AddTouchVoltageLines(const TWexaKnoopResult& result, bool faultPoint, const TTouchVoltageSwitches& on,
                          const std::string& end, TStringList& lines);
// One line per step of a single fault; for several faults one line per fault
// (ShortCircuitFaultLine); then "tk: " and the verdict.
void AddShortCircuitFaultLines(const TKortsluitFaultsResult& result, bool tk, bool verdict, TStringList& lines);
// "<kind>: " with " (<R> Ohm)" for an arc resistance, and "<I> A" with " op <t> s" when a
// protection clears that step; the detail pages write the same texts.
std::string ShortCircuitFaultName(const TKortsluitFaultResult& fault);
std::string ShortCircuitStepText(const TKortsluitFaultSequentie& step);
// A fault among several at a place (one step at least): its name, ": ", its current as it starts
// and how it ends: where it is cleared, " op " and its clearing time (its Tk; " op » s" from
// 900 s on, as the tk line says it); where it cannot flow (L-N at a node without a neutral, a
// place no source drives), ", vloeit niet"; a fault that nothing clears gets no time.
std::string ShortCircuitFaultLine(const TKortsluitFaultResult& fault);

// Reliability: "F: ", "D: ", "P: " (minutes a year) and "P: " (%), each when asked for.
void AddReliabilityLines(const TBetrouwbaarheidResult& r, const TView& view, bool f, bool d, bool pmj, bool p,
                         TStringList& lines);

// Which voltage-stiffness lines are asked for.
struct TStiffnessSwitches {
  bool dU{};
  bool Z{};
  bool OtherPhases{};
  bool LowVoltage{};   // the node is a low-voltage node (the star voltage lines need it)
  bool Latest{};       // also the lines of the latest situation after the maxima
  bool NeedLowVoltage{};  // the star lines need a low-voltage node
};
// The voltage-stiffness lines at a connection point of nominal voltage unom (kV).
void AddStiffnessLines(const TSpanningsVastheidKnoopResult& r, const TNetwerk& network, double unom,
                       const TStiffnessSwitches& on, TStringList& lines);

}  // namespace wexa
