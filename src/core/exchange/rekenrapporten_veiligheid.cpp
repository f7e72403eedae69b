// The touch-voltage and short-circuit information blocks and reports, and the report of a
// combined run that puts the network loading, touch voltage, short circuit and stiffness of
// every object side by side.
#include <span>
#include <cstdint>
#include <string>
#include <vector>

#include "core/engineering/beveiligingtekst.h"
#include "core/engineering/trappenfasen.h"
#include "core/exchange/rekenrapporten.h"
#include "core/model/berekening.h"
#include "core/model/calcoptions.h"
#include "core/model/complex.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace rekenrapporten_veiligheid_detail {

// Translates at the moment of the call, so the word follows the language in force when the report
// is written.
std::string YesNo(bool b) { return Vertaal(b ? "ja" : "nee"); }

// The program's options when they exist; the defaults of the record otherwise (a report
// written without the interactive program, as in batch runs and tests).
const TOptions& OptionsForReport() {
  // A function-local static is built once, on first use, and lives until the program ends, so the
  // reference handed out below stays valid after the return.
  static const TOptions defaults{};
  return ProgramOptions != nullptr ? *ProgramOptions : defaults;
}

// Ra counts only when an electrode is present; without one its value is ignored and a fixed phrase
// takes the place of the number.
std::string EarthElectrodeText(bool present, double Ra) {
  if (!present) return Vertaal("geen aardelektrode");
  return "Ra: " + FormatFloatAuto(Ra) + " Ohm";
}

// The trailing space belongs to the result, so a caller can put the noun straight after it: absent
// gives "geen nul-aarde-koppeling", present gives just "nul-aarde-koppeling" (both before
// translation).
std::string NotWord(bool present) { return present ? std::string() : Vertaal("geen") + " "; }

// The danger-curve setting as the report words it; names compared without regard to case.
std::string CurveText(const std::string& setting) {
  // One row per known setting: the name to match, the condition that goes in front, and the word
  // that joins it to the time limit. The condition and "t < 5 s" are printed untranslated; the
  // joint goes through Vertaal.
  struct TCurve {
    const char* name;
    const char* before;
    const char* joint;  // translated, nil for a curve of one condition
  };
  static constexpr TCurve curves[] = {{"5 s", "", nullptr},
                                      {"C1, 5 s", "C1 ", "en"},
                                      {"66 V, 5 s", "Uf < 66 V ", "of"},
                                      {"37 mA, 5 s", "Im < 37 mA ", "of"},
                                      {"50 V, 5 s", "Ua < 50 V ", "of"},
                                      {"25 V, 5 s", "Ua < 25 V ", "of"}};
  // Both sides of the comparison are put in upper case. The setting "c1, 5 S" thus matches the row
  // "C1, 5 s" and gives "C1 en t < 5 s" before translation of the joint.
  const std::string wanted = UpperCaseText(setting);
  for (const TCurve& c : curves) {
    if (UpperCaseText(c.name) != wanted) continue;
    // This row has to return before the line below, which would otherwise hand a null pointer to
    // Vertaal.
    if (c.joint == nullptr) return "t < 5 s";
    return std::string(c.before) + Vertaal(c.joint) + " t < 5 s";
  }
  // A setting that is not in the table is printed as it stands, so the report still shows what the
  // run was given.
  return setting;
}

std::string ConductorWord(int32_t c) {
  static constexpr const char* words[] = {"L1", "L2", "L3", "N", "PE", "h1", "h2", "h3", "h4"};
  // Conductor numbers start at 1 while the array starts at 0: 1 gives "L1", 5 gives "PE" and 9
  // gives "h4". A number outside 1 to 9 gives an empty text, which leaves the label in the report
  // with nothing behind it.
  return c >= 1 && c <= 9 ? words[c - 1] : std::string();
}

// The walking house connection's configuration lines; none when a number lies outside its set.
void WalkingConnectionLines(const TWexaNetwerkResult& r, TStringList& lines) {
  // The four set numbers come from the control stored with the result; the names, resistances and
  // lengths behind them are looked up in the options at the moment of writing.
  const TWexaControl& c = r.Control;
  const TOptions& o = OptionsForReport();
  const int32_t k = c.WandelendeKnooppuntConfiguratie, a = c.WandelendeAansluitingAardingConfiguratie,
                cs = c.WandelendeAansluitingKabelSet, b = c.WandelendeAansluitingBeveiligingSet;
  // Written before the range check, so the cable resolution appears even when the configuration
  // lines are left out.
  lines.Add(Vertaal("Kabelresolutie                         :") + " " +
            std::to_string(r.CalculationOptions.AV_KabelResolutie) + " m");
  // The numbers are used directly as indexes into the option arrays, counting from 1, so they must
  // be checked before the first lookup. One bad number drops the whole configuration: k = 6 with
  // three valid others leaves just the resolution line.
  if (k < 1 || k > 5 || a < 1 || a > 3 || cs < 1 || cs > 3 || b < 1 || b > 3) return;
  lines.Add(Vertaal("Knooppuntconfiguratie                  :") + " " + o.Wexa_DefaultKnooppuntSetNaam[k] + " (" +
            NotWord(o.Wexa_DefaultKnooppuntS_na[k]) + Vertaal("nul-aarde-koppeling") + "; " +
            EarthElectrodeText(o.Wexa_DefaultKnooppuntS_aa[k], o.Wexa_DefaultKnooppuntRa[k]) + ")");
  lines.Add(Vertaal("Aansluitingsconfiguratie"));
  lines.Add("- " + Vertaal("aarding                              :") + " " + o.Wexa_DefaultAansluitingAardingSetNaam[a] +
            " (" + NotWord(o.Wexa_DefaultAansluitingAardingS_na[a]) + Vertaal("nul-aarde-koppeling") + "; " +
            NotWord(o.Wexa_DefaultAansluitingAardingS_ma[a]) + Vertaal("mantel-aarde-koppeling") + "; " +
            EarthElectrodeText(o.Wexa_DefaultAansluitingAardingS_aa[a], o.Wexa_DefaultAansluitingAardingRa[a]) + ")");
  lines.Add("- " + Vertaal("kabel                                :") + " " + o.Wexa_DefaultAansluitingKabelSetNaam[cs] +
            " (" + FormatFloatAuto(o.Wexa_DefaultAansluitingKabelLengte[cs]) + " m " +
            o.Wexa_DefaultAansluitingKabeltypeNaam[cs] + ")");
  lines.Add("- " + Vertaal("beveiliging                          :") + " " +
            o.Wexa_DefaultAansluitingBeveiligingSetNaam[b] + " (" + o.Wexa_DefaultAansluitingBeveiligingTypeNaam[b] +
            ")");
}

// Two conditions together: the run was not aimed at a single object, and a cable resolution above
// zero was set. The information block and the cable table of the touch-voltage report both rely on
// this test, so they appear and disappear together.
bool IsWalkingRun(const TWexaNetwerkResult& r) {
  return r.Control.SingleNodeKardonObject == nullptr && r.CalculationOptions.AV_KabelResolutie > 0;
}

// Turns the out-parameter of the lookup into a return value, so that fault texts can be joined
// inside an expression.
std::string FaultText(int32_t index) {
  std::string text;
  GetConductorFaultTypeText(index, text);
  return text;
}

// Accepts null. Callers cast the element to TAansluiting on the strength of this test, so it has
// to come before the cast.
bool IsHouseConnection(const TElement* e) { return e != nullptr && GetElementKindCode(e) == ekAansluiting; }

// A table of the short-circuit report: its two heading lines come before its first row.
struct TPendingTable {
  // Held by reference: rows go straight into the caller's list, which must outlive the table.
  TStringList& lines;
  std::string heading, dashes;
  // Also read after the last row, to decide whether a blank line must close the table.
  bool started = false;
  // Because the heading waits for a first row, a table without rows leaves nothing in the report,
  // not even its title.
  void Row(const std::string& row) {
    if (!started) {
      lines.Add(heading);
      lines.Add(dashes);
      started = true;
    }
    lines.Add(row);
  }
};

// The width equals the run of twenty dashes that opens the ruler lines, so names, headings and
// dashes share one column.
std::string Name20(const std::string& name) { return PadWithTrailingSpaces(name, 20); }

}  // namespace rekenrapporten_veiligheid_detail

// Adds nothing when the network holds no touch-voltage result. The settings are read from the
// options stored with that result, so the block describes the run that produced it and not the
// settings of a next run.
void ReportTouchVoltageInfo(const TNetwerk& network, TStringList& lines) {
  using namespace rekenrapporten_veiligheid_detail;
  const TWexaNetwerkResult* r = network.WexaResult;
  if (r == nullptr) return;
  const TCalculationOptions& o = r->CalculationOptions;
  lines.Add(Vertaal("Berekening  : aanrakingsveiligheid"));
  lines.Add("");
  if (r->Control.SingleNodeKardonObject != nullptr) {
    lines.Add(Vertaal("Foutplaats  :") + " " + DescribeObject(r->Control.SingleNodeKardonObject, 5));
    lines.Add("");
  }
  const std::string touch = Vertaal("Aanraakwijze                           :") + " ";
  // The tens digit of the code is the number of hands and the units digit the number of feet: 12
  // is one hand and two feet. Another code writes no line at all.
  switch (o.AV_Aanraakwijze) {
    case 11: lines.Add(touch + Vertaal("één hand - één voet")); break;
    case 12: lines.Add(touch + Vertaal("één hand - twee voeten")); break;
    case 22: lines.Add(touch + Vertaal("twee handen - twee voeten")); break;
    default: break;
  }
  lines.Add(Vertaal("Foutfase                               :") + " " + ConductorWord(o.AV_Foutfase));
  lines.Add(Vertaal("Schoeiselweerstand                     :") + " " + FormatFloatAuto(o.AV_Schoeiselweerstand) +
            " Ohm");
  lines.Add(Vertaal("Boogweerstand                          :") + " " + FormatFloatAuto(o.AV_Boogweerstand) + " Ohm");
  // Just 5, 50 and 95 are printed as a percentage; for another value the label stands alone.
  const int32_t p = o.AV_UaRmCurve;
  lines.Add(Vertaal("Aanraakspanning-lichaamsweerstand-curve:") +
            (p == 5 || p == 50 || p == 95 ? " " + std::to_string(p) + " %" : std::string()));
  lines.Add(Vertaal("Gevarencurve                           :") + " " + CurveText(o.AV_ItgCurve));
  lines.Add(Vertaal("Risicogevarencurve                     :") + " " + CurveText(o.AV_ItgRisicoCurve));
  lines.Add(Vertaal("Geleidertemperatuur"));
  lines.Add("- " + Vertaal("dikke kabel             :") + " " + std::to_string(o.AV_GeleiderTemperatuurDikkekabel) +
            " \u00B0C");
  lines.Add("- " + Vertaal("dunne kabel             :") + " " + std::to_string(o.AV_GeleiderTemperatuurDunnekabel) +
            " \u00B0C");
  if (IsWalkingRun(*r)) WalkingConnectionLines(*r, lines);
}

// One row per node, with a cell for the node itself and one cell that sums up its house
// connections, followed by a cable table after a walking run. The header and the settings block
// come first.
void BuildTouchVoltageReport(const TNetwerk& network, TStringList& lines) {
  using namespace rekenrapporten_veiligheid_detail;
  AppendReportHeader(network, lines, false);
  lines.Add("");
  ReportTouchVoltageInfo(network, lines);
  lines.Add("");
  lines.Add("");
  lines.Add(Name20(Vertaal("knooppuntnaam")) + " " + PadWithTrailingSpaces(GetNodeWord(), 15) + " " +
            PadWithTrailingSpaces(GetElementKindWord(ekAansluiting), 15));
  lines.Add("-------------------- --------------- ---------------");
  const std::string safe = Vertaal("veilig"), unsafe = Vertaal("onveilig");
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    // Both tests are needed: the set says that a result of this calculation applies, and the
    // pointer is what the row reads from.
    const bool own = node->Resultaten.Contains(bWexa) && node->WexaResult != nullptr;
    std::string row = Name20(node->Naam) + " ";
    // The blank cell is 16 wide, the 15 of the padded word plus its separating space, so the
    // connection cell stays under its heading.
    row += own ? PadWithTrailingSpaces(node->WexaResult->Veilig ? safe : unsafe, 15) + " " : MakeSpaces(16);
    // The verdict starts as safe and one unsafe result, in either of a connection's two result
    // records, turns it for the whole node. With three connections of which one is unsafe, the
    // cell reads "onveilig".
    bool counted = false, connectionsSafe = true;
    for (const TElement* e : node->ElementLijst) {
      if (!IsHouseConnection(e) || !e->Resultaten.Contains(bWexa)) continue;
      counted = true;
      const auto* hc = static_cast<const TAansluiting*>(e);
      if ((hc->WexaVoorResult != nullptr && !hc->WexaVoorResult->Veilig) ||
          (hc->WexaAchterResult != nullptr && !hc->WexaAchterResult->Veilig))
        connectionsSafe = false;
    }
    if (counted) row += connectionsSafe ? safe : unsafe;
    // A node with neither a result of its own nor a connection that was calculated gets no row.
    if (own || counted) lines.Add(row);
  }
  const TWexaNetwerkResult* r = network.WexaResult;
  if (r == nullptr || !IsWalkingRun(*r)) return;
  lines.Add("");
  lines.Add(Name20(Vertaal("kabelnaam")) + " " + Vertaal("aanrakingsveiligheid"));
  lines.Add("-------------------- -----------------------");
  // The kind of branch is not tested here; having a touch-voltage result is what earns a row. A
  // count of unsafe cases of zero or less reads as safe.
  for (const TTak* b : network.TakLijst)
    if (b != nullptr && b->Resultaten.Contains(bWexa) && b->WexaResult != nullptr)
      lines.Add(Name20(b->Naam) + " " + (b->WexaResult->NOnveilig <= 0 ? safe : unsafe));
}

void ReportTouchVoltageResultsInfo(const TNetwerk& network) {
  TStringList lines;
  BuildTouchVoltageReport(network, lines);
  // The viewer is optional. Without one the text is still built, then dropped with the local list.
  if (ShowReportText) ShowReportText(Vertaal("Info aanrakingsveiligheid"), lines);
}

// Has two shapes. A run on a single object names that object, one fault type and one arc
// resistance; a run over the network lists the fault types and arc resistances that were switched
// on. Nothing is added when there is no short-circuit result.
void ReportShortCircuitInfo(const TNetwerk& network, TStringList& lines) {
  using namespace rekenrapporten_veiligheid_detail;
  const TKRTNetwerkResult* r = network.KRTResult;
  if (r == nullptr) return;
  const TKRTControl& c = r->Control;
  const TCalculationOptions& o = r->CalculationOptions;
  lines.Add(Vertaal("Berekening  : kortsluiting"));
  lines.Add("");
  if (const TKardonObject* single = c.SingleNodeKardonObject; single != nullptr) {
    // The kind code decides which static_cast is allowed, so it is tested before each cast below.
    // An object of another kind gets no location line, but its fault type and arc resistance are
    // still written.
    const uint8_t kind = GetObjectKindCode(single);
    if (kind == okKnooppunt) {
      lines.Add(Vertaal("Eén knooppunt    :") + " " + DescribeObject(single, 2));
    } else if (kind == okElement && IsHouseConnection(static_cast<const TElement*>(single))) {
      lines.Add(Vertaal("Eén aansluiting  :") + " " + DescribeObject(single, 2));
    } else if (kind == okTak && GetBranchKindCode(static_cast<const TTak*>(single)) == tkKabel) {
      lines.Add(Vertaal("Eén kabel        :") + " " + DescribeObject(single, 2));
      // The distance is a percentage and is written for a cable, the one kind here where the fault
      // can lie along the object.
      lines.Add(Vertaal("Afstand          :") + " " + std::to_string(c.Afstand) + " %");
    }
    lines.Add(Vertaal("Foutsoort        :") + " " + FaultText(c.SluitingIndex));
    lines.Add(Vertaal("Boogweerstand    :") + " " + FormatFloatAuto(GetArcResistanceOfIndex(c.BoogweerstandIndex)) +
              " Ohm");
  } else {
    std::string faults, arcs;
    // The position in the array is itself the fault type number. The separator is put in front of
    // each text but the first, so flags 2 and 5 give two texts with one comma between them, and no
    // flags give an empty list.
    for (int32_t i = 0; i <= 19; ++i)
      if (c.SluitingArray[i]) faults += (faults.empty() ? "" : ", ") + FaultText(i);
    // Same scheme, but here the position is looked up as an arc resistance index, so the list
    // shows resistances in ohms and not index numbers.
    for (int32_t i = 0; i <= 3; ++i)
      if (c.BoogweerstandArray[i]) arcs += (arcs.empty() ? "" : ", ") + FormatFloatAuto(GetArcResistanceOfIndex(i));
    lines.Add(Vertaal("Foutsoort(en)    :") + " " + faults);
    lines.Add(Vertaal("Boogweerstand(en):") + " " + arcs + " Ohm");
    if (o.Kortsluiting_KabelResolutie > 0)
      lines.Add(Vertaal("Kabelresolutie   :") + " " + std::to_string(o.Kortsluiting_KabelResolutie) + " m");
  }
  // Zero or less writes no line.
  if (o.Kortsluiting_MaxFoutTijd > 0)
    lines.Add(Vertaal("Maximale fouttijd:") + " " + FormatFloatAuto(o.Kortsluiting_MaxFoutTijd) + " s");
  lines.Add(Vertaal("Geleidertemperatuur"));
  lines.Add("- " + Vertaal("dikke kabel  :") + " " + std::to_string(o.Kortsluiting_GeleiderTemperatuurDikkekabel) +
            " \u00B0C");
  lines.Add("- " + Vertaal("dunne kabel  :") + " " + std::to_string(o.Kortsluiting_GeleiderTemperatuurDunnekabel) +
            " \u00B0C");
}

// Writes four tables in a fixed order: nodes, transformers, cables and house connections. Each
// goes through a TPendingTable, so a kind without results is skipped with its heading.
void BuildShortCircuitReport(const TNetwerk& network, TStringList& lines) {
  using namespace rekenrapporten_veiligheid_detail;
  AppendReportHeader(network, lines, false);
  lines.Add("");
  ReportShortCircuitInfo(network, lines);
  lines.Add("");
  lines.Add("");
  const std::string dashes2 = "-------------------- -------------";
  const std::string dashes3 = "-------------------- ------------- -------------";
  const std::string proof = Vertaal("kortsluitvast"), safe = Vertaal("netveilig");
  // Adds the blank line only after a table that was really written, so that skipped tables do not
  // pile up empty lines.
  const auto endTable = [&](const TPendingTable& t) {
    if (t.started) lines.Add("");
  };

  TPendingTable nodes{lines, Name20(GetNodeWord()) + " " + safe, dashes2};
  for (const TKnooppunt* node : network.KnoopLijst)
    if (node != nullptr && node->Resultaten.Contains(bKRT) && node->KortsluitResult != nullptr)
      nodes.Row(Name20(node->Naam) + " " + YesNo(node->KortsluitResult->Netveilig));
  endTable(nodes);

  // Special transformers share this table, under the heading word of the ordinary kind.
  TPendingTable transformers{lines, Name20(GetBranchKindWord(tkTrafo)) + " " + proof, dashes2};
  for (const TTak* b : network.TakLijst) {
    if (b == nullptr || !b->Resultaten.Contains(bKRT) || b->KortsluitResult == nullptr) continue;
    const uint8_t kind = GetBranchKindCode(b);
    if (kind == tkTrafo || kind == tkSpecialTrafo)
      transformers.Row(Name20(b->Naam) + " " + YesNo(b->KortsluitResult->KortsluitVast));
  }
  endTable(transformers);

  // The proof heading is padded to 13, the width of its dashes, since a translation may be shorter
  // than the Dutch word and would pull the last heading to the left.
  TPendingTable cables{lines, Name20(GetBranchKindWord(tkKabel)) + " " + PadWithTrailingSpaces(proof, 13) + " " + safe,
                       dashes3};
  for (const TTak* b : network.TakLijst) {
    if (b == nullptr || GetBranchKindCode(b) != tkKabel || !b->Resultaten.Contains(bKRT) || b->KortsluitResult == nullptr)
      continue;
    std::string row = Name20(b->Naam) + " " + PadWithTrailingSpaces(YesNo(b->KortsluitResult->KortsluitVast), 13);
    // The network-safety cell needs a non-zero Storingen entry as well as a faults record. Without
    // them the row ends after the short-circuit proof cell, which is harmless to the layout
    // because this is the last column.
    if (b->Storingen[bKRT] != 0 && b->KortsluitFaultsResult != nullptr)
      row += " " + PadWithTrailingSpaces(YesNo(b->KortsluitFaultsResult->Netveilig), 13);
    cables.Row(row);
  }
  endTable(cables);

  TPendingTable connections{
      lines, Name20(GetElementKindWord(ekAansluiting)) + " " + PadWithTrailingSpaces(proof, 13) + " " + safe, dashes3};
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    for (const TElement* e : node->ElementLijst) {
      // Stricter than the cable table: a connection whose Storingen entry for this calculation is
      // zero gets no row at all.
      if (!IsHouseConnection(e) || !e->Resultaten.Contains(bKRT) || e->Storingen[bKRT] == 0) continue;
      const auto* hc = static_cast<const TAansluiting*>(e);
      // A missing record reads as "nee" in this table, whereas the combined report leaves the cell
      // blank in that case.
      const bool vast = hc->KortsluitTakResult != nullptr && hc->KortsluitTakResult->KortsluitVast;
      const bool netveilig = hc->KortsluitFaultsResult != nullptr && hc->KortsluitFaultsResult->Netveilig;
      connections.Row(Name20(hc->Naam) + " " + PadWithTrailingSpaces(YesNo(vast), 13) + " " +
                      PadWithTrailingSpaces(YesNo(netveilig), 13));
    }
  }
}

void ReportShortCircuitResultsInfo(const TNetwerk& network) {
  TStringList lines;
  BuildShortCircuitReport(network, lines);
  if (ShowReportText) ShowReportText(Vertaal("Info kortsluiting"), lines);
}

// ---- Combined calculations ----

void ReportCombinedCalculationInfo(const TNetwerk& network, TStringList& lines) {
  // The order of the rows is the order of the blocks in the report. A further calculation needs
  // one more row here, with a function of the same signature.
  const struct {
    TBerekening kind;
    void (*block)(const TNetwerk&, TStringList&);
  } blocks[] = {{bLS, ReportNetworkLoadInfo},
                {bWexa, ReportTouchVoltageInfo},
                {bKRT, ReportShortCircuitInfo},
                {bSV, ReportStiffnessInfo}};
  for (const auto& b : blocks) {
    // The two blank lines belong to the block, so a calculation that was not run leaves no gap.
    // The block functions of this report return without text when their result pointer is null,
    // and then just the blank lines remain.
    if (!network.Resultaten.Contains(b.kind)) continue;
    lines.Add("");
    lines.Add("");
    b.block(network, lines);
  }
}

namespace rekenrapporten_veiligheid_detail {

// A time-step value of the network loading; absent when the step lies beyond the list.
bool AtStep(std::span<const float> values, int32_t step, double& value) {
  // With three values the steps 0 to 2 are valid. On failure the caller's value is left untouched,
  // so the return value must be looked at first.
  if (step < 0 || static_cast<size_t>(step) >= values.size()) return false;
  value = values[static_cast<size_t>(step)];
  return true;
}

std::string Right(const std::string& text, int32_t width) { return PadWithLeadingSpaces(text, width); }

// Two time-step values of the network loading, each followed by a space; blanks of the same
// width when the object has no such values at the step.
std::string StepCells(const TLSReeks* first, const TLSReeks* second, int32_t step, int32_t w1,
                      int32_t w2) {
  double a = 0, b = 0;
  // Both values or neither: if one list is missing or too short, the other value is not shown on
  // its own.
  if (first != nullptr && second != nullptr && AtStep(*first, step, a) && AtStep(*second, step, b))
    return FormatFloatToWidth(w1, 0, a) + " " + FormatFloatToWidth(w2, 0, b) + " ";
  // The 2 stands for the space after each value. Widths 7 and 7 give 16 blanks, and 10 and 11 give
  // 23, the same numbers the callers use when there is no result record.
  return MakeSpaces(w1 + w2 + 2);
}

// The short-circuit cells of a branch or house connection: network safety where it was a
// fault location (safety given), short-circuit proof where it has a result (proof given).
std::string ShortCircuitCells(const TKortsluitFaultsResult* safety, const TKortsluitTakResult* proof) {
  // A null pointer means a blank cell, so callers pass null to suppress one. The cells are 10 + 1
  // and 13 + 1 wide, hence 11 and 14 blanks, together the 25 of the units line in the branch
  // table.
  return (safety != nullptr ? Right(YesNo(safety->Netveilig), 10) + " " : MakeSpaces(11)) +
         (proof != nullptr ? Right(YesNo(proof->KortsluitVast), 13) + " " : MakeSpaces(14));
}

// The three lines above a table and the rows under it, built column group by column group.
struct TCombinedColumns {
  // The three texts grow side by side, so the pieces given to one Add must be equally wide for the
  // columns below to line up.
  std::string heading, units, dashes;
  void Add(const std::string& h, const std::string& u, const std::string& d) {
    heading += h;
    units += u;
    dashes += d;
  }
};

}  // namespace rekenrapporten_veiligheid_detail

// Writes the settings of each calculation that was run and then three tables: nodes, branches and
// house connections. The flags worked out first decide the column groups, and the same flag guards
// both a heading and its cells, so a change to one needs the same change to the other.
void BuildCalculationsReport(const TNetwerk& network, TStringList& lines) {
  using namespace rekenrapporten_veiligheid_detail;
  const bool ls = network.Resultaten.Contains(bLS), wexa = network.Resultaten.Contains(bWexa),
             krt = network.Resultaten.Contains(bKRT), sv = network.Resultaten.Contains(bSV);
  // The circuit impedance column exists for these two sub-results alone; with another sub-result a
  // stiffness run adds its settings block but no node column.
  const bool svNodes = sv && (network.SVSubResultaat == sbSVa || network.SVSubResultaat == sbSVas);
  const bool wexaCables =
      wexa && network.WexaResult != nullptr && network.WexaResult->CalculationOptions.AV_KabelResolutie > 0;
  // One time step serves the whole report. Without a network result it falls back to 0, and AtStep
  // blanks the cells of an object whose list does not reach the chosen step.
  const int32_t step = network.LSResult != nullptr ? network.LSResult->ViewIndex : 0;
  const std::string tkWord = Vertaal("netveilig"), proofWord = Vertaal("kortsluitvast"),
                    touchWord = Vertaal("aanrakingsveilig");

  AppendReportHeader(network, lines, false);
  ReportCombinedCalculationInfo(network, lines);

  // Nodes.
  lines.Add("");
  lines.Add("");
  lines.Add(UpperCaseText(GetNodePluralWord()));
  TCombinedColumns nc;
  nc.Add(PadWithTrailingSpaces(Vertaal("naam"), 20) + " ", MakeSpaces(21), "-------------------- ");
  // Sixteen characters in each of the three texts, the same as the two cells of 7 with their
  // spaces. The heading is translated as one piece, so a translation has to keep the spacing.
  if (ls) nc.Add(Vertaal(" Uavond Umiddag "), "      V       V ", "------- ------- ");
  if (wexa) nc.Add(Right(touchWord, 16) + " ", MakeSpaces(17), "---------------- ");
  if (krt) nc.Add("     tk " + Right(tkWord, 10) + " ", "      s            ", "------- ---------- ");
  if (svNodes) nc.Add(Right(Vertaal("Zcircuit"), 8) + " ", "     Ohm ", "-------- ");
  if (sv && network.SVSubResultaat == sbSVas) nc.Add(Right(Vertaal("Zretour"), 8) + " ", "     Ohm ", "-------- ");
  lines.Add(nc.heading);
  lines.Add(nc.units);
  lines.Add(nc.dashes);
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr || !IsNodeActive(node)) continue;
    std::string row = PadWithTrailingSpaces(node->Naam, 20) + " ";
    if (ls) {
      const TLSKnoopResult* r = node->Resultaten.Contains(bLS) ? node->LSResult : nullptr;
      // The evening column takes the lowest voltage and the midday column the highest.
      row += r != nullptr ? StepCells(&r->Umin, &r->Umax, step, 7, 7) : MakeSpaces(16);
    }
    if (wexa) {
      // Besides a result, the Storingen entry must be non-zero; otherwise the cell stays blank and
      // does not read as unsafe.
      if (node->Resultaten.Contains(bWexa) && node->Storingen[bWexa] != 0 && node->WexaResult != nullptr)
        row += Right(YesNo(node->WexaResult->Veilig), 16) + " ";
      else
        row += MakeSpaces(17);
    }
    if (krt) {
      const TKortsluitFaultsResult* r = node->KortsluitResult;
      // From 900 upwards tk is shown as a » sign in a field of seven characters, so 899.5 is still
      // printed as a number and 900 is not.
      if (node->Resultaten.Contains(bKRT) && node->Storingen[bKRT] != 0 && r != nullptr)
        row += (r->Tk >= 900 ? std::string("  \u00BB    ") : FormatFloatToWidth(7, 3, r->Tk)) + " " +
               Right(YesNo(r->Netveilig), 10) + " ";
      else
        row += MakeSpaces(18);
    }
    // The impedance is complex and its magnitude is printed: 3 + 4j ohm shows as 5.
    if (svNodes && node->Resultaten.Contains(bSV) && node->Storingen[bSV] != 0 && node->SpanningsVastheidResult != nullptr)
      row += FormatFloatToWidth(8, 3, GetComplexModulus(node->SpanningsVastheidResult->Zcircuit)) + " ";
    lines.Add(row);
  }

  // Branches.
  lines.Add("");
  lines.Add("");
  lines.Add(Vertaal("TAKKEN"));
  TCombinedColumns bc;
  // The blank units text of 77 is three name columns of 20 + 1 and a kind column of 13 + 1.
  bc.Add(Vertaal("naam                 van                  naar                 soort         "), MakeSpaces(77),
         "-------------------- -------------------- -------------------- ------------- ");
  if (ls) bc.Add(Right(Vertaal("B,avond"), 10) + " " + Right(Vertaal("B,middag"), 11) + " ", "         %           % ",
                 "---------- ----------- ");
  if (wexaCables) bc.Add(Right(touchWord, 16) + " ", MakeSpaces(17), "---------------- ");
  if (krt) bc.Add(Right(tkWord, 10) + " " + Right(proofWord, 13) + " ", MakeSpaces(25), "---------- ------------- ");
  lines.Add(bc.heading);
  lines.Add(bc.units);
  lines.Add(bc.dashes);
  // A branch end without a node gives an empty name, which the padding turns into a blank cell.
  const auto nodeName = [](const TKnooppunt* n) { return n != nullptr ? n->Naam : std::string(); };
  for (const TTak* b : network.TakLijst) {
    if (b == nullptr || !IsBranchActive(b)) continue;
    std::string row = PadWithTrailingSpaces(b->Naam, 20) + " " + PadWithTrailingSpaces(nodeName(b->FirstKnoop), 20) +
                      " " + PadWithTrailingSpaces(nodeName(b->SecKnoop), 20) + " " +
                      PadWithTrailingSpaces(GetBranchKindWordOf(b), 13) + " ";
    if (ls) {
      const TLSTakResult* r = b->Resultaten.Contains(bLS) ? b->LSResult : nullptr;
      // The order is the reverse of the node table: evening takes the highest loading, midday the
      // lowest, in line with the low evening voltage.
      row += r != nullptr ? StepCells(&r->BelastinggraadMax, &r->BelastinggraadMin, step, 10, 11) : MakeSpaces(23);
    }
    if (wexaCables) {
      if (b->Resultaten.Contains(bWexa) && b->WexaResult != nullptr)
        row += Right(YesNo(b->WexaResult->NOnveilig == 0), 16) + " ";
      else
        row += MakeSpaces(17);
    }
    if (krt) {
      const bool has = b->Resultaten.Contains(bKRT);
      // Network safety is shown for a cable with a non-zero Storingen entry; other branches get a
      // blank there. Short-circuit proof needs no such entry, so a transformer can still fill the
      // second cell.
      const bool cableFault = has && GetBranchKindCode(b) == tkKabel && b->Storingen[bKRT] != 0;
      row += ShortCircuitCells(cableFault ? b->KortsluitFaultsResult : nullptr, has ? b->KortsluitResult : nullptr);
    }
    lines.Add(row);
  }

  // House connections.
  lines.Add("");
  lines.Add("");
  lines.Add(UpperCaseText(GetElementKindPluralWord(ekAansluiting)));
  // This table has no units line, so the units texts are empty and are not written out.
  TCombinedColumns hc;
  hc.Add(Vertaal("naam                 aan                  "), "", "-------------------- -------------------- ");
  if (wexa) hc.Add(Right(touchWord, 16) + " ", "", "---------------- ");
  if (krt) hc.Add(Right(tkWord, 10) + " " + Right(proofWord, 13) + " ", "", "---------- ------------- ");
  lines.Add(hc.heading);
  lines.Add(hc.dashes);
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    for (const TElement* e : node->ElementLijst) {
      // Activity is judged on the connection; the node it hangs on is not tested separately.
      if (!IsHouseConnection(e) || !IsElementActive(e)) continue;
      const auto* a = static_cast<const TAansluiting*>(e);
      std::string row = PadWithTrailingSpaces(a->Naam, 20) + " " + PadWithTrailingSpaces(node->Naam, 20) + " ";
      if (wexa) {
        // Reads WexaAchterResult alone, while the touch-voltage report combines it with
        // WexaVoorResult into one verdict per node.
        if (a->Resultaten.Contains(bWexa) && a->WexaAchterResult != nullptr)
          row += Right(YesNo(a->WexaAchterResult->Veilig), 16) + " ";
        else
          row += MakeSpaces(17);
      }
      if (krt) {
        const bool has = a->Resultaten.Contains(bKRT);
        row += ShortCircuitCells(has && a->Storingen[bKRT] != 0 ? a->KortsluitFaultsResult : nullptr,
                                 has ? a->KortsluitTakResult : nullptr);
      }
      lines.Add(row);
    }
  }
}

void ReportCalculationsInfo(const TNetwerk& network) {
  TStringList lines;
  BuildCalculationsReport(network, lines);
  if (ShowReportText) ShowReportText(Vertaal("Info berekeningen"), lines);
}

}  // namespace wexa
