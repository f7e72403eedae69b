/*
 * Builds the info reports of a network from results that earlier calculations stored in it, plus a
 * table that counts its objects per sheet. It runs no calculation itself; averages, percentages
 * and cost totals are derived from the stored values. In the text reports a Build function fills a
 * list with the common header, the settings of the run and any tables, and a Report function hands
 * that list to ShowReportText; the count table goes to ShowReportTable. Without these hooks the
 * reports are built but not shown. The text tables have fixed widths, so the numbers in the row
 * code and the literal heading strings must change together.
 */
#include "core/exchange/rekenrapporten.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/exchange/tabel.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/omschrijving.h"
#include "core/model/referenties.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/tellen.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/clock.h"
#include "platform/datetime.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace rekenrapporten_detail {

// An unknown code gives an empty word, so the line then shows its label without a value.
const char* SourceVoltageWord(int32_t code) {
  switch (code) {
    case -1: return "laag";
    case 0: return "gemiddeld";
    case 1: return "hoog";
    default: return "";
  }
}

// Translates the caption only; the lines must arrive complete. Does nothing when no hook is set.
void Show(const char* caption, TStringList& lines) {
  if (ShowReportText) ShowReportText(Vertaal(caption), lines);
}

// Only nodes, branches and elements carry this result. Other kinds give null, which
// AccumulateReliabilityResult takes as nothing to add. The casts rely on the kind code matching
// the real type.
const TBetrouwbaarheidResult* ReliabilityResultOf(const TKardonObject& o) {
  switch (GetObjectKindCode(&o)) {
    case okKnooppunt: return static_cast<const TKnooppunt&>(o).BetrouwbaarheidResult;
    case okTak: return static_cast<const TTak&>(o).BetrouwbaarheidResult;
    case okElement: return static_cast<const TElement&>(o).BetrouwbaarheidResult;
    default: return nullptr;
  }
}

// The averages of F, D, Pmj and P, 26 characters.
std::string AverageBlock(const TReliabilityTotals& t) {
  // An empty group is divided by 1, so it shows zeros instead of dividing by zero.
  const double n = t.Count > 0 ? t.Count : 1.0;
  return FormatFloatToWidth(7, 4, t.F / n) + " " + FormatFloatToWidth(5, 0, t.D / n) + " " +
         FormatFloatToWidth(5, 0, t.Pmj / n) + " " + FormatFloatToWidth(6, 4, t.P / n);
}
// KVm and NGE are shown as sums over the group, not as averages like the four values of
// AverageBlock; the headings Stot and NGEtot say the same.
std::string KVm(const TReliabilityTotals& t) { return FormatFloatToWidth(5, 0, t.KVm); }
std::string NGE(const TReliabilityTotals& t) { return FormatFloatToWidth(7, 0, t.NGE); }

// Which of the two sums follow the averages in a row; a sum left out is replaced by spaces of the
// same width.
enum class TReliabilityRow { Plain, WithNGE, WithKVmAndNGE, WithKVm };

// In all four layouts the second block, for all objects, starts after 76 characters. Plain: 33 +
// 26 + 17. WithNGE: 33 + 26 + 7 + 7 + 3. WithKVmAndNGE: 33 + 26 + 1 + 5 + 1 + 7 + 3. WithKVm: 33 +
// 26 + 1 + 5 + 11. A changed width must be made up in the gaps of every layout and in the headings
// of BuildReliabilityReport.
std::string ReliabilityRow(const std::string& word, const TReliabilityGroup& g, TReliabilityRow kind) {
  std::string s = PadWithTrailingSpaces(word, 33) + AverageBlock(g.Selected);
  switch (kind) {
    case TReliabilityRow::Plain: return s + MakeSpaces(17) + AverageBlock(g.All);
    case TReliabilityRow::WithNGE:
      return s + MakeSpaces(7) + NGE(g.Selected) + MakeSpaces(3) + AverageBlock(g.All) + MakeSpaces(7) + NGE(g.All);
    case TReliabilityRow::WithKVmAndNGE:
      return s + " " + KVm(g.Selected) + " " + NGE(g.Selected) + MakeSpaces(3) + AverageBlock(g.All) + " " +
             KVm(g.All) + " " + NGE(g.All);
    case TReliabilityRow::WithKVm: return s + " " + KVm(g.Selected) + MakeSpaces(11) + AverageBlock(g.All) + " " + KVm(g.All);
  }
  return s;
}

// The element kinds of the table, in row order; the house connections also show KVm.
constexpr uint8_t ReliabilityElementKinds[] = {ekNetvoeding,  ekSyngen,     ekASynGen, ekASynMot, ekPV,
                                               ekBelasting,   ekAansluiting, ekCondensator, ekNultrafo, ekAccu};

// A row of the network test: the name cut or padded to 20, then the values width by width.
std::string TestRow(const std::string& name, std::initializer_list<std::pair<int32_t, double>> values) {
  // Each value adds one space and its own width. Two values of width 6 give 20 + 7 + 7 = 34
  // characters, the length of the short dashes line in BuildNetworkTestReport.
  std::string s = FitTextToWidth(name, 20);
  for (const auto& [width, value] : values) s += " " + FormatFloatToWidth(width, 0, value);
  return s;
}

// Writes the four heading lines of a table. The title comes in ready for display, while the
// heading is translated here; a translation has to keep its words at the same positions, because
// the units and dashes below are fixed.
void TestTable(TStringList& lines, bool first, const std::string& title, const char* heading,
               const std::string& units, const std::string& dashes) {
  // Two empty lines part a table from the one before it; the first follows the empty line its
  // caller already wrote.
  if (!first) {
    lines.Add("");
    lines.Add("");
  }
  lines.Add(title);
  lines.Add(Vertaal(heading));
  lines.Add(units);
  lines.Add(dashes);
}

}  // namespace rekenrapporten_detail

// ---- Header and the load-flow block ----

std::function<void(const std::string& caption, TStringList& lines)> ShowReportText;

// Compact changes only the labels, to their short forms; the lines and their order stay the same.
void AppendReportHeader(const TNetwerk& network, TStringList& lines, bool compact) {
  using namespace rapportkop;
  // The folder is left out; only the name of the network file is shown.
  const std::string file = PathToUtf8(PathFromUtf8(network.FileNaam).filename());
  lines.Add(SayForm(compact ? TMessageForm(ProgramShort) : TMessageForm(Program), {ProductVersionText}));
  lines.Add("");
  lines.Add(SayForm(compact ? TMessageForm(NetworkShort) : TMessageForm(Network), {file}));
  // The clock is read once, so the date and time lines belong to the same moment, also around
  // midnight.
  const double now = Now();
  lines.Add(SayForm(compact ? TMessageForm(DateShort) : TMessageForm(Date), {DateToText(now)}));
  lines.Add(SayForm(compact ? TMessageForm(TimeShort) : TMessageForm(Time), {TimeToText(now)}));
}

// Adds nothing when there is no load-flow result. The settings come from the copies kept in that
// result, so they describe the run that was made, even if the options of the network have changed
// since. A form used here must also be listed in LoadFlowInfoForms.
void ReportLoadFlowInfo(const TNetwerk& network, TStringList& lines) {
  using namespace rekenrapporten_detail;
  using namespace rapportkop;
  if (network.LF9Result == nullptr) return;
  const TLF9Control& c = network.LF9Result->Control;
  const TCalculationOptions& o = network.LF9Result->CalculationOptions;
  lines.Add(SayForm(LoadFlow, {}));
  lines.Add("");
  lines.Add(SayForm(Year, {std::to_string(c.Jaar)}));
  // The load was given in one of three ways, and only the lines that apply are written: three
  // scaling percentages, a moment of the profile or the number of a profile item. Any other code
  // adds no line.
  switch (c.BelastingOpgaveWijze) {
    case 0:
      lines.Add(SayForm(Generation, {FormatFloatAuto(c.OpwekkingSchalingsPercentage)}));
      lines.Add(SayForm(Load, {FormatFloatAuto(c.BelastingSchalingsPercentage)}));
      lines.Add(SayForm(PV, {FormatFloatAuto(c.PVSchalingsPercentage)}));
      break;
    case 1:
      // One date-time value holds both parts, so it is turned into text twice.
      lines.Add(SayForm(ProfileTime, {DateToText(c.PatroonTijd) + " " + TimeToText(c.PatroonTijd)}));
      break;
    case 2:
      lines.Add(SayForm(ProfileItem, {std::to_string(c.PatroonItem)}));
      break;
    default:
      break;
  }
  lines.Add(SayForm(SourceVoltage, {SourceVoltageWord(c.Uref)}));
  lines.Add(SayForm(ShownVoltages, {SourceVoltageWord(c.Ushow)}));
  // The range check guards the index into LightingStates; a status outside 0 to 2 gets no line.
  if (c.OVstatus >= 0 && c.OVstatus <= 2) lines.Add(SayForm(Lighting, {LightingStates[c.OVstatus]}));
  // Only status 0 and 2 are reported, with the first and second text of MotorStates, so the status
  // is not itself the index here.
  if (c.Motorstatus == 0) lines.Add(SayForm(Motors, {MotorStates[0]}));
  if (c.Motorstatus == 2) lines.Add(SayForm(Motors, {MotorStates[1]}));
  lines.Add("");
  lines.Add(SayForm(Umax, {FormatFloatAuto(o.LS_Umax)}));
  lines.Add(SayForm(Umin, {FormatFloatAuto(o.LS_Umin)}));
  lines.Add(SayForm(ThermalResistance, {FormatFloatAuto(o.Wexa_WarmteWeerstand)}));
  lines.Add(SayForm(ConductorTemperature, {FormatFloatAuto(o.GeleiderTemperatuur)}));
}

// Every form ReportLoadFlowInfo can write, including those that exclude each other in one run,
// such as the scaling percentages and the profile moment. The forms of the common header are not
// among them.
std::vector<TMessageForm> LoadFlowInfoForms() {
  using namespace rapportkop;
  return {LoadFlow, Year,  Generation, Load, PV, ProfileTime, ProfileItem, SourceVoltage, ShownVoltages, Lighting,
          Motors,   Umax,  Umin,       ThermalResistance, ConductorTemperature};
}

std::function<void(TTabel& table)> ShowReportTable;

// Makes a row per kind of object and a column per sheet that is not deleted. First a pair of
// counters is set up for each kind, in five groups; then the counters run and the kinds that occur
// get their row. The total is counted separately and is not the sum of the sheet columns: an
// object shown on two sheets counts in both of them.
void BuildNetworkInfoTable(const TNetwerk& network, TTabel& table) {
  table.Titel = Vertaal("Info netwerk");
  TStringList header;
  AppendReportHeader(network, header, false);
  for (int i = 0; i < header.Count(); ++i) table.AddBeschrijving(header[i]);
  table.VasteKolommen = 1;
  table.AddKolom(Vertaal("Soort        \\        Blad"), "", 'C', 25, 0);
  // Keeps the column number AddKolom returned with each sheet, so the cells below find their
  // column although null and deleted sheets were passed over.
  std::vector<std::pair<const TSheet*, int32_t>> sheets;
  for (const TSheet* sheet : network.SheetLijst)
    if (sheet != nullptr && !sheet->Deleted) sheets.emplace_back(sheet, table.AddKolom(sheet->Naam, "", 'C', 20, 0));
  const int32_t totalColumn = table.AddKolom(Vertaal("Totaal"), "", 'C', 10, 0);

  // One kind: its total, and its count on a sheet (objects with a present presentation there).
  struct TKindCount {
    std::string word;
    std::function<int32_t()> total;
    std::function<int32_t(const TSheet*)> onSheet;
  };
  // All sheet counters pass this same code, so the sheet columns count by one rule for every kind.
  constexpr int32_t presentOnSheet = 6;
  // In row order: nodes, elements, branches with the three-winding transformers, secondaries, and
  // last the texts, frames and legends.
  std::vector<std::vector<TKindCount>> groups(5);
  groups[0].push_back({GetNodePluralWord(),
                       [&] { int32_t t = 0, s = 0; CountNodes(network, t, s); return t; },
                       [&](const TSheet* sh) {
                         int32_t t = 0, s = 0;
                         TKnooppunt* one = nullptr;
                         CountNodesByPredicate(network, sh, presentOnSheet, t, s, one);
                         return t;
                       }});
  for (uint8_t k = 1; k <= 15; ++k) {
    // A mask with the bit of one kind: kind 3 gives 8, and kind 15 still fits in 16 bits. The
    // counters capture it by value because they run in the loop at the end, when this variable no
    // longer exists; the network is captured by reference, as it outlives them.
    const uint16_t set = static_cast<uint16_t>(1u << k);
    groups[1].push_back({GetElementKindPluralWord(k),
                         [&, set] { int32_t t = 0, s = 0; CountElementsOfKinds(network, set, t, s); return t; },
                         [&, set](const TSheet* sh) {
                           int32_t t = 0, s = 0;
                           TElement* one = nullptr;
                           CountElementsByPredicate(network, sh, presentOnSheet, set, t, s, one);
                           return t;
                         }});
  }
  for (uint8_t k : {tkKabel, tkLink, tkVerbinding, tkSmoorSpoel, tkTrafo, tkSpecialTrafo}) {
    // Eight bits have room for codes up to 7; a higher branch kind would need a wider mask here
    // and in the counting functions.
    const uint8_t set = static_cast<uint8_t>(1u << k);
    groups[2].push_back({GetBranchKindPluralWord(k),
                         [&, set] { int32_t t = 0, s = 0; CountBranchesOfKinds(network, set, t, s); return t; },
                         [&, set](const TSheet* sh) {
                           int32_t t = 0, s = 0;
                           TTak* one = nullptr;
                           CountBranchesByPredicate(network, sh, presentOnSheet, set, t, s, one);
                           return t;
                         }});
  }
  // Three-winding transformers have their own counting functions instead of a branch kind, but are
  // listed in the group of the branches.
  groups[2].push_back({GetThreeWindingTransformerPluralWord(),
                       [&] { int32_t t = 0, s = 0; CountThreeWindingTransformers(network, t, s); return t; },
                       [&](const TSheet* sh) {
                         int32_t t = 0, s = 0;
                         TDwTrafo* one = nullptr;
                         CountThreeWindingTransformersByPredicate(network, sh, presentOnSheet, t, s, one);
                         return t;
                       }});
  for (uint8_t k = 1; k <= 5; ++k) {
    const uint8_t set = static_cast<uint8_t>(1u << k);
    groups[3].push_back({GetSecondaryKindPluralWord(k),
                         [&, set] { int32_t t = 0, s = 0; CountSecondariesOfKinds(network, set, t, s); return t; },
                         [&, set](const TSheet* sh) {
                           int32_t t = 0, s = 0;
                           TSecundair* one = nullptr;
                           CountSecondariesByPredicate(network, sh, presentOnSheet, set, t, s, one);
                           return t;
                         }});
  }
  // Texts, frames and legends are not split into kinds, so each has a single counter without a
  // mask.
  groups[4].push_back({GetTextPluralWord(), [&] { int32_t t = 0, s = 0; CountTexts(network, t, s); return t; },
                       [&](const TSheet* sh) {
                         int32_t t = 0, s = 0;
                         CountTextsByPredicate(network, sh, presentOnSheet, t, s);
                         return t;
                       }});
  groups[4].push_back({GetFramePluralWord(), [&] { int32_t t = 0, s = 0; CountFrames(network, t, s); return t; },
                       [&](const TSheet* sh) {
                         int32_t t = 0, s = 0;
                         TKader* one = nullptr;
                         CountFramesByPredicate(network, sh, presentOnSheet, t, s, one);
                         return t;
                       }});
  groups[4].push_back({GetLegendPluralWord(), [&] { int32_t t = 0, s = 0; CountLegends(network, t, s); return t; },
                       [&](const TSheet* sh) {
                         int32_t t = 0, s = 0;
                         CountLegendsByPredicate(network, sh, presentOnSheet, t, s);
                         return t;
                       }});

  // Starts before the first row, since every kind that gets a row first moves on by one. With
  // nodes, no elements and one cable kind, the nodes take row 0, rows 1 and 2 stay empty and the
  // cables take row 3.
  int32_t row = -1;
  for (size_t g = 0; g < groups.size(); ++g) {
    if (g > 0) ++row;  // an empty row between two groups, also after a group without rows
    for (const TKindCount& kind : groups[g]) {
      // The total is counted first, so the sheets are gone through only for kinds that occur in
      // the network.
      const int32_t total = kind.total();
      if (total <= 0) continue;
      ++row;
      table.AddCell(0, row, CapitalizeFirstLetter(kind.word));
      table.AddCell(totalColumn, row, std::to_string(total));
      for (const auto& [sheet, column] : sheets) table.AddCell(column, row, std::to_string(kind.onSheet(sheet)));
    }
  }
}

void ReportNetworkInfo(const TNetwerk& network) {
  TTabel table;
  BuildNetworkInfoTable(network, table);
  if (ShowReportTable) ShowReportTable(table);
}

// An object without a reliability result adds nothing, not even to Count, so it does not pull the
// averages down. A selected object counts in both All and Selected.
void AccumulateReliabilityResult(const TKardonObject& object, TReliabilityGroup& group) {
  const TBetrouwbaarheidResult* r = rekenrapporten_detail::ReliabilityResultOf(object);
  if (r == nullptr) return;
  const auto add = [r](TReliabilityTotals& t) {
    ++t.Count;
    t.F += r->F;
    t.D += r->D;
    t.Pmj += r->Pmj;
    t.P += r->P;
    t.KVm += r->KVm;
    t.NGE += r->NGE;
  };
  add(group.All);
  if (object.Selected) add(group.Selected);
}

void ReportReliabilityCalculationInfo(const TNetwerk&, TStringList& lines) {
  lines.Add(Vertaal("Berekening  : betrouwbaarheid"));
}

// Gathers all groups in one pass over the nodes with their elements and one over the branches, and
// writes the lines afterwards. Rows appear for all listed kinds, also those without results, which
// then show zeros.
void BuildReliabilityReport(const TNetwerk& network, TStringList& lines) {
  using namespace rekenrapporten_detail;
  TReliabilityGroup nodes, elements[std::size(ReliabilityElementKinds)], cables, chokes, transformers;
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    // The test covers the node alone; its elements are looked at whether or not the node has a
    // result of its own.
    if (node->Resultaten.Contains(bB)) AccumulateReliabilityResult(*node, nodes);
    for (const TElement* e : node->ElementLijst) {
      if (e == nullptr || !e->Resultaten.Contains(bB)) continue;
      // The position in ReliabilityElementKinds ties a group to its row further down. An element
      // of a kind not listed there is left out of the report.
      for (size_t i = 0; i < std::size(ReliabilityElementKinds); ++i)
        if (GetElementKindCode(e) == ReliabilityElementKinds[i]) AccumulateReliabilityResult(*e, elements[i]);
    }
  }
  for (const TTak* b : network.TakLijst) {
    if (b == nullptr || !b->Resultaten.Contains(bB)) continue;
    // Both transformer kinds are added up in one row. The remaining branch kinds, such as links,
    // have no row and are passed over.
    switch (GetBranchKindCode(b)) {
      case tkKabel: AccumulateReliabilityResult(*b, cables); break;
      case tkSmoorSpoel: AccumulateReliabilityResult(*b, chokes); break;
      case tkTrafo:
      case tkSpecialTrafo: AccumulateReliabilityResult(*b, transformers); break;
      default: break;
    }
  }
  AppendReportHeader(network, lines, false);
  lines.Add("");
  ReportReliabilityCalculationInfo(network, lines);
  lines.Add("");
  const std::string selected = Vertaal("Geselecteerd"), all = Vertaal("Alles");
  // The dashes after a word shrink with its length to keep the line in place. Geselecteerd has 12
  // letters and gets 14 dashes, so the first part ends after 34 + 13 + 12 + 14 = 73 characters,
  // where the NGE value of the selected objects ends in a row as well.
  lines.Add(MakeSpaces(34) + "-------------" + selected + MakeDashes(26 - static_cast<int32_t>(selected.size())) +
            "    ----------------" + all + MakeDashes(23 - static_cast<int32_t>(all.size())));
  lines.Add(MakeSpaces(36) + "Fgem  Dgem  Pgem   Pgem  Stot  NGEtot      Fgem  Dgem  Pgem   Pgem  Stot  NGEtot");
  lines.Add(MakeSpaces(35) + "/jaar   min min/j      % min/j   kWh/j     /jaar   min min/j      % min/j   kWh/j");
  lines.Add("");
  lines.Add(ReliabilityRow(GetNodePluralWord(), nodes, TReliabilityRow::Plain));
  lines.Add("");
  for (size_t i = 0; i < std::size(ReliabilityElementKinds); ++i) {
    const uint8_t kind = ReliabilityElementKinds[i];
    // The layout follows the kind: house connections show KVm next to NGE, the other elements
    // leave the place of KVm open.
    lines.Add(ReliabilityRow(GetElementKindPluralWord(kind), elements[i],
                             kind == ekAansluiting ? TReliabilityRow::WithKVmAndNGE : TReliabilityRow::WithNGE));
  }
  lines.Add("");
  lines.Add(ReliabilityRow(GetBranchKindPluralWord(tkKabel), cables, TReliabilityRow::WithKVm));
  lines.Add(ReliabilityRow(GetBranchKindPluralWord(tkSmoorSpoel), chokes, TReliabilityRow::Plain));
  lines.Add(ReliabilityRow(GetBranchKindPluralWord(tkTrafo), transformers, TReliabilityRow::Plain));
}

void ReportReliabilityInfo(const TNetwerk& network) {
  TStringList lines;
  BuildReliabilityReport(network, lines);
  rekenrapporten_detail::Show("Info betrouwbaarheid", lines);
}

// All lines are written even without a network test result: the first two values are then empty
// and the application reads "belasting". This keeps the block the same length in each report.
void ReportNetworkTestCalculationInfo(const TNetwerk& network, TStringList& lines) {
  lines.Add(Vertaal("Berekening  : nettoets"));
  lines.Add("");
  const TNettoetsNetwerkResult* r = network.NettoetsResult;
  lines.Add("Naam/EAN      : " + (r != nullptr ? r->EAN : std::string()));
  lines.Add(Vertaal("Aansluitwaarde: ") + (r != nullptr ? r->NieuweAansluitwaarde : std::string()));
  lines.Add(Vertaal("Toepassing    : ") + Vertaal(r != nullptr && r->Opwekking ? "opwekking" : "belasting"));
  lines.Add("");
}

// Writes five tables: branches, nodes, voltages of house connections, loading of house
// connections, and fuses. Only objects with a reported problem get a row, with the value before
// (voor) and, in each table, after (na). The Min and Max flags are tested apart, so an object with
// both gets two rows. A table without problems still shows its heading.
void BuildNetworkTestReport(const TNetwerk& network, TStringList& lines) {
  using namespace rekenrapporten_detail;
  AppendReportHeader(network, lines, false);
  lines.Add("");
  ReportNetworkTestCalculationInfo(network, lines);
  lines.Add("");
  // The signs stand above the last digit of each value: the first at position 27, which is 20 for
  // the name, a space and a width of 6.
  const std::string voltageUnits = MakeSpaces(26) + "V      V";
  const std::string shortDashes = "-------------------- ------ ------";

  // The first percent sign follows 95 spaces and so stands at position 96, the end of the first
  // value: three names of 21 with their space, 14 for the kind and 19 for the value.
  TestTable(lines, true, "TAKKEN",
            "naam                 van                  naar                 soort         belastinggraad,voor "
            "belastinggraad,na",
            MakeSpaces(95) + "%                 %",
            "-------------------- -------------------- -------------------- ------------- ------------------- "
            "-----------------");
  for (const TTak* b : network.TakLijst) {
    if (b == nullptr || !b->Resultaten.Contains(bNT) || b->NettoetsResult == nullptr) continue;
    const TNettoetsTakResult& r = *b->NettoetsResult;
    // A branch end without a node gives an empty name of full width, so the columns after it keep
    // their place.
    const auto row = [&](double voor, double na) {
      lines.Add(FitTextToWidth(b->Naam, 20) + " " +
                FitTextToWidth(b->FirstKnoop != nullptr ? b->FirstKnoop->Naam : std::string(), 20) + " " +
                FitTextToWidth(b->SecKnoop != nullptr ? b->SecKnoop->Naam : std::string(), 20) + " " +
                FitTextToWidth(GetBranchKindWordOf(b), 13) + " " + FormatFloatToWidth(19, 0, voor) + " " +
                FormatFloatToWidth(17, 0, na));
    };
    if (r.BelastinggraadProbleemMin) row(r.BelastinggraadMin_voor, r.BelastinggraadMin_na);
    if (r.BelastinggraadProbleemMax) row(r.BelastinggraadMax_voor, r.BelastinggraadMax_na);
  }

  TestTable(lines, false, UpperCaseText(GetNodePluralWord()), "naam                 U,voor   U,na", voltageUnits,
            shortDashes);
  for (const TKnooppunt* node : network.KnoopLijst) {
    // Nodes for which IsPlainHouseConnectionNode holds are passed over here; the house connections
    // follow in tables of their own.
    if (node == nullptr || !node->Resultaten.Contains(bNT) || node->NettoetsResult == nullptr ||
        !IsLowVoltageNode(node) || IsPlainHouseConnectionNode(*node))
      continue;
    const TNettoetsKnoopResult& r = *node->NettoetsResult;
    if (r.SpanningsProbleemMin) lines.Add(TestRow(node->Naam, {{6, r.Umin_voor}, {6, r.Umin_na}}));
    if (r.SpanningsProbleemMax) lines.Add(TestRow(node->Naam, {{6, r.Umax_voor}, {6, r.Umax_na}}));
  }

  // Calls the given function for every house connection that has a network test result, in the
  // order of the nodes and their elements. The function receives the result as a reference, so it
  // needs no null test. Two tables below share this walk.
  const auto connections = [&](const auto& each) {
    for (const TKnooppunt* node : network.KnoopLijst) {
      if (node == nullptr) continue;
      for (const TElement* e : node->ElementLijst)
        if (e != nullptr && GetElementKindCode(e) == ekAansluiting && e->Resultaten.Contains(bNT) &&
            e->NettoetsResult != nullptr)
          each(*e, *e->NettoetsResult);
    }
  };
  const std::string houseTitle = UpperCaseText(GetElementKindPluralWord(ekAansluiting));
  TestTable(lines, false, houseTitle, "naam                 U,voor   U,na", voltageUnits, shortDashes);
  connections([&](const TElement& e, const TNettoetsElementResult& r) {
    if (r.SpanningsProbleemMin) lines.Add(TestRow(e.Naam, {{6, r.Umin_voor}, {6, r.Umin_na}}));
    if (r.SpanningsProbleemMax) lines.Add(TestRow(e.Naam, {{6, r.Umax_voor}, {6, r.Umax_na}}));
  });
  // This table shows the loading after the change only, so it has a single value of width 17; its
  // percent sign stands at position 38, which is 20 + 1 + 17.
  TestTable(lines, false, houseTitle, "naam                 belastinggraad,na", MakeSpaces(37) + "%",
            "-------------------- -----------------");
  connections([&](const TElement& e, const TNettoetsElementResult& r) {
    if (r.BelastinggraadProbleemMin) lines.Add(TestRow(e.Naam, {{17, r.BelastinggraadMin_na}}));
    if (r.BelastinggraadProbleemMax) lines.Add(TestRow(e.Naam, {{17, r.BelastinggraadMax_na}}));
  });

  TestTable(lines, false, UpperCaseText(GetSecondaryKindPluralWord(skSmeltVeiligheid)),
            "naam                 I,voor   I,na", MakeSpaces(26) + "A      A", shortDashes);
  // Of the secondaries only the fuses are reported here, with their currents; the other kinds are
  // passed over even when they hold a result.
  for (const TSecundair* s : network.SecundairLijst) {
    if (s == nullptr || GetSecondaryKindCode(s) != skSmeltVeiligheid || !s->Resultaten.Contains(bNT) ||
        s->NettoetsResult == nullptr)
      continue;
    const TNettoetsSecundairResult& r = *s->NettoetsResult;
    if (r.OverstroomProbleemMin) lines.Add(TestRow(s->Naam, {{6, r.Imin_voor}, {6, r.Imin_na}}));
    if (r.OverstroomProbleemMax) lines.Add(TestRow(s->Naam, {{6, r.Imax_voor}, {6, r.Imax_na}}));
  }
}

void ReportNetworkTestInfo(const TNetwerk& network) {
  TStringList lines;
  BuildNetworkTestReport(network, lines);
  rekenrapporten_detail::Show("Info nettoets", lines);
}

// Adds nothing without a harmonics result. The norm and the four scaling percentages are read from
// the control kept in that result.
void ReportHarmonicsInfo(const TNetwerk& network, TStringList& lines) {
  const THarmLFNetwerkResult* r = network.HarmLFResult;
  if (r == nullptr) return;
  const TAlgemeenControl& a = r->Control.Algemeen;
  lines.Add(Vertaal("Berekening  : harmonische loadflow"));
  lines.Add("");
  lines.Add(Vertaal("Norm        :") + " " + r->Control.Norm);
  lines.Add("");
  lines.Add(Vertaal("Opwekking   :") + " " + std::to_string(a.OpwekkingSchalingsPercentage) + " %");
  lines.Add(Vertaal("Belasting   :") + " " + std::to_string(a.BelastingSchalingsPercentage) + " %");
  lines.Add(Vertaal("PV          :") + " " + std::to_string(a.PVSchalingsPercentage) + " %");
  lines.Add(Vertaal("Wind        :") + " " + std::to_string(a.WindSchalingsPercentage) + " %");
}

// Consists of the header and the settings of the run; no values per object are listed. Without a
// result only the header and the empty lines around the block remain.
void BuildHarmonicsReport(const TNetwerk& network, TStringList& lines) {
  AppendReportHeader(network, lines, false);
  lines.Add("");
  ReportHarmonicsInfo(network, lines);
  lines.Add("");
}

void ReportHarmonicsResultsInfo(const TNetwerk& network) {
  TStringList lines;
  BuildHarmonicsReport(network, lines);
  rekenrapporten_detail::Show("Info harmonischen", lines);
}

namespace rekenrapporten_detail {

// The set of the run, 0 when the run names none of the three.
int32_t StiffnessSet(const TSVNetwerkResult& r) { return r.Control.Setje >= 1 && r.Control.Setje <= 3 ? r.Control.Setje : 0; }

// S has no sign of its own and takes that of P. With P = -3 and Q = 4, S is shown as -5.0 kVA and
// cos phi as 0.600, since the power factor uses the size of P. For a zero load the cos phi line is
// left out, as it would divide by zero.
void StiffnessPowerLines(TStringList& lines, double P, double Q) {
  lines.Add("P           : " + FormatFloatAuto(P) + " kW");
  lines.Add("Q           : " + FormatFloatAuto(Q) + " kvar");
  const double S = std::sqrt(P * P + Q * Q);
  lines.Add("S           : " + FormatFloatDecimals(1, false, GetSignOfDouble(P) * S) + " kVA");
  if (S > 0) lines.Add("cos phi     : " + FormatFloatDecimals(3, false, std::fabs(P) / S));
}

std::string W(int32_t width, int32_t decimals, double x) { return FormatFloatToWidth(width, decimals, x); }
// A change as a percentage of U: 20 V on 400 V gives 5. A zero voltage gives 0 instead of a
// division by zero.
double Percent(double dU, double U) { return U != 0 ? dU / U * 100.0 : 0.0; }

}  // namespace rekenrapporten_detail

// The first line is written in any case, so the report names the calculation even without a
// result. The name of the set, the loads and the phase come from the options kept in the result,
// not from the current options.
void ReportStiffnessInfo(const TNetwerk& network, TStringList& lines) {
  using namespace rekenrapporten_detail;
  lines.Add(Vertaal("Berekening  : spanningsvastheid"));
  const TSVNetwerkResult* r = network.SVResult;
  if (r == nullptr) return;
  const int32_t s = StiffnessSet(*r);
  const TCalculationOptions& o = r->CalculationOptions;
  // The set number is an index from 1 to 3 into the SV arrays. StiffnessSet gives 0 for any other
  // number, which must not be used as an index; the return further down keeps the load blocks from
  // doing so.
  if (s > 0 && !IsBlankText(o.SV_SetNaam[s])) lines.Add(Vertaal("Set         :") + " " + o.SV_SetNaam[s]);
  if (r->Control.SingleNodeKardonObject != nullptr) {
    lines.Add("");
    lines.Add(Vertaal("Object      :") + " " + DescribeObject(r->Control.SingleNodeKardonObject, 5));
  }
  if (s == 0) return;
  const TSubBerekening soort = r->Control.Soort;
  // The run with both loads, sbSVas, passes this test and the next one, so it shows the
  // single-phase block followed by the three-phase block.
  if (soort == sbSVa || soort == sbSVas) {
    lines.Add("");
    lines.Add(Vertaal("Eén-fase-belasting:"));
    lines.Add(Vertaal("Fase        :") + " L" + std::to_string(o.SV_Faseasym[s]));
    StiffnessPowerLines(lines, o.SV_Pasym[s], o.SV_Qasym[s]);
  }
  if (soort == sbSVs || soort == sbSVas) {
    lines.Add("");
    lines.Add(Vertaal("Drie-fasen-belasting (totaal):"));
    StiffnessPowerLines(lines, o.SV_Psym[s], o.SV_Qsym[s]);
  }
}

// Writes the heading for AppendStiffnessTableRow. Both choose their columns by SVSubResultaat and
// by whether the run was made for a single object, so a column changed in one must be changed in
// the other.
void AppendStiffnessTableHeading(const TNetwerk& network, TStringList& lines, const std::string& title) {
  lines.Add("");
  lines.Add("");
  lines.Add(title);
  const bool single = network.SVResult != nullptr && network.SVResult->Control.SingleNodeKardonObject != nullptr;
  const std::string name = PadWithTrailingSpaces(Vertaal("naam"), 20);
  // The first three texts are the heading, units and dashes of the table; the last three are the
  // extra columns, added only for a run with a single object. The name is put in front of the
  // heading only, since the other two texts already cover its 20 characters.
  const auto three = [&](const char* h, const char* u, const char* d, const char* hs, const char* us, const char* ds) {
    lines.Add(name + h + (single ? hs : ""));
    lines.Add(std::string(u) + (single ? us : ""));
    lines.Add(std::string(d) + (single ? ds : ""));
  };
  switch (network.SVSubResultaat) {
    case sbSVa:
      three(" dULN,max dULN,max UN,max Zcircuit", "                            V        %      V      Ohm",
            "-------------------- -------- -------- ------ --------", "     dULN     dULN     UN",
            "        V        %      V", " -------- -------- ------");
      break;
    case sbSVs:
      three(" dUL1L2,max dUL1L3,max dUL2L3,max dUL1L2,max dUL1L3,max dUL2L3,max      ZL1      ZL2      ZL3",
            "                              V          V          V          %          %          %      Ohm      Ohm"
            "      Ohm",
            "-------------------- ---------- ---------- ---------- ---------- ---------- ---------- -------- -------- "
            "--------",
            "   dUL1L2   dUL1L3   dUL2L3   dUL1L2   dUL1L3   dUL2L3",
            "        V        V        V        %        %        %",
            " -------- -------- -------- -------- -------- --------");
      break;
    case sbSVas:
      three(" dULN,max dULN,max UN,max dULL,max dULL,max Zcircuit    Zfase",
            "                            V        %      V        V        %      Ohm      Ohm",
            "-------------------- -------- -------- ------ -------- -------- -------- --------",
            "     dULN     dULN     UN     dULL     dULL", "        V        %      V        V        %",
            " -------- -------- ------ -------- --------");
      break;
    default: break;
  }
}

// Writes one row of the stiffness table, for a node or a house connection. The columns with max
// values are filled only when isLocation is set, and the extra ones only in a run for a single
// object. Nominal voltage unom is in kV and the changes are in V.
void AppendStiffnessTableRow(const TNetwerk& network, TStringList& lines, const std::string& name, bool isLocation,
                             const TSpanningsVastheidKnoopResult& r, double unom) {
  using namespace rekenrapporten_detail;
  const TSVNetwerkResult* nr = network.SVResult;
  const bool single = nr != nullptr && nr->Control.SingleNodeKardonObject != nullptr;
  const int32_t s = nr != nullptr ? StiffnessSet(*nr) : 0;
  // The phase of the single-phase load. A set above 0 means there is a result, so nr needs no
  // further test here.
  const int32_t p = s > 0 ? nr->CalculationOptions.SV_Faseasym[s] : 0;
  // Line voltage and phase voltage in V: 0.4 kV gives 400 and about 230.9. Changes between phases
  // are related to the first, changes to neutral to the second.
  const double U = unom * 1000.0, Uf = U / std::numbers::sqrt3;
  const bool phase = p >= 1 && p <= 3;
  // When p is not 1, 2 or 3 these choices fall through to phase 3. That does no harm because the
  // three values are written only where phase is true.
  const double dUmax = p == 1 ? r.dUL1Nmax : p == 2 ? r.dUL2Nmax : r.dUL3Nmax;
  const double dU = p == 1 ? r.dUL1N : p == 2 ? r.dUL2N : r.dUL3N;
  const TComplex Zp = p == 1 ? r.ZL1 : p == 2 ? r.ZL2 : r.ZL3;
  std::string row = PadWithTrailingSpaces(name, 20) + " ";
  switch (network.SVSubResultaat) {
    case sbSVa:
      if (!isLocation) {
        // As wide as the four columns it replaces, 8 + 8 + 6 + 8 with three spaces between them,
        // so the extra columns of a single-object run stay in line.
        row += MakeSpaces(33);
      } else {
        if (phase) row += W(8, 1, dUmax) + " " + W(8, 2, Percent(dUmax, Uf)) + " ";
        row += W(6, 1, r.UNmax) + " " + W(8, 3, GetComplexModulus(r.Zcircuit));
      }
      // The extra columns are changes to neutral and are written only below 1 kV; at higher
      // voltages the row ends here.
      if (single && unom < 1.0) {
        row += " ";
        if (phase) row += W(8, 1, dU) + " " + W(8, 2, Percent(dU, Uf)) + " ";
        row += W(6, 1, r.UN);
      }
      break;
    case sbSVs:
      if (!isLocation) {
        // Six columns of 10 and three of 8 with eight spaces between them make 92.
        row += MakeSpaces(92);
      } else {
        row += W(10, 1, r.dUL1L2max) + " " + W(10, 1, r.dUL1L3max) + " " + W(10, 1, r.dUL2L3max) + " " +
               W(10, 2, Percent(r.dUL1L2max, U)) + " " + W(10, 2, Percent(r.dUL1L3max, U)) + " " +
               W(10, 2, Percent(r.dUL2L3max, U)) + " " + W(8, 3, GetComplexModulus(r.ZL1)) + " " +
               W(8, 3, GetComplexModulus(r.ZL2)) + " " + W(8, 3, GetComplexModulus(r.ZL3));
      }
      // These are changes between phases, so unlike the neutral values in the other two cases they
      // are written at any nominal voltage.
      if (single)
        row += " " + W(8, 1, r.dUL1L2) + " " + W(8, 1, r.dUL1L3) + " " + W(8, 1, r.dUL2L3) + " " +
               W(8, 2, Percent(r.dUL1L2, U)) + " " + W(8, 2, Percent(r.dUL1L3, U)) + " " + W(8, 2, Percent(r.dUL2L3, U));
      break;
    case sbSVas: {
      if (!isLocation) {
        // Six columns of 8 and one of 6, each followed by a space, make 61. The trailing space is
        // included, because the extra columns start right after it.
        row += MakeSpaces(61);
      } else {
        // The single dULL column stands for three pairs of phases and shows the change that is
        // largest in magnitude.
        const double ll = GetLargestMagnitude3(r.dUL1L2max, r.dUL1L3max, r.dUL2L3max);
        if (phase) row += W(8, 1, dUmax) + " " + W(8, 2, Percent(dUmax, Uf)) + " ";
        row += W(6, 1, r.UNmax) + " " + W(8, 1, ll) + " " + W(8, 2, Percent(ll, U)) + " " +
               W(8, 3, GetComplexModulus(r.Zcircuit)) + " ";
        // The impedance of the phase that carries the single-phase load, so it needs a known
        // phase.
        if (phase) row += W(8, 3, GetComplexModulus(Zp)) + " ";
      }
      if (single) {
        if (unom >= 1.0) {
          // From 1 kV the neutral values are left blank over 8 + 8 + 6 and their three spaces, 25
          // in all; the changes between phases still follow in their own columns.
          row += MakeSpaces(25);
        } else {
          if (phase) row += W(8, 1, dU) + " " + W(8, 2, Percent(dU, Uf)) + " ";
          row += W(6, 1, r.UN) + " ";
        }
        const double ll = GetLargestMagnitude3(r.dUL1L2, r.dUL1L3, r.dUL2L3);
        row += W(8, 1, ll) + " " + W(8, 2, Percent(ll, U));
      }
      break;
    }
    default: break;
  }
  lines.Add(row);
}

// Puts the nodes in one table and the house connections in a second with the same columns. An
// object is listed when it has a stiffness result; its Storingen entry for bSV decides whether the
// max columns are filled.
void BuildStiffnessReport(const TNetwerk& network, TStringList& lines) {
  AppendReportHeader(network, lines, false);
  lines.Add("");
  ReportStiffnessInfo(network, lines);
  AppendStiffnessTableHeading(network, lines, UpperCaseText(GetNodePluralWord()));
  for (const TKnooppunt* node : network.KnoopLijst)
    if (node != nullptr && node->Resultaten.Contains(bSV) && node->SpanningsVastheidResult != nullptr)
      AppendStiffnessTableRow(network, lines, node->Naam, node->Storingen[bSV], *node->SpanningsVastheidResult,
                              node->Unom);
  AppendStiffnessTableHeading(network, lines, UpperCaseText(GetElementKindPluralWord(ekAansluiting)));
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    for (const TElement* e : node->ElementLijst) {
      // The kind test has to come before the cast below, which relies on it.
      if (e == nullptr || GetElementKindCode(e) != ekAansluiting || !e->Resultaten.Contains(bSV)) continue;
      const auto* a = static_cast<const TAansluiting*>(e);
      // A house connection has its percentages related to the nominal voltage of the node it hangs
      // on.
      if (a->SpanningsVastheidResult != nullptr)
        AppendStiffnessTableRow(network, lines, a->Naam, a->Storingen[bSV], *a->SpanningsVastheidResult, node->Unom);
    }
  }
}

void ReportStiffnessResultsInfo(const TNetwerk& network) {
  TStringList lines;
  BuildStiffnessReport(network, lines);
  rekenrapporten_detail::Show("Info spanningsvastheid", lines);
}

// Adds nothing without a network load result. The settings are those kept in the result, so they
// belong to the run that is reported.
void ReportNetworkLoadInfo(const TNetwerk& network, TStringList& lines) {
  const TLSNetwerkResult* r = network.LSResult;
  if (r == nullptr) return;
  const TLSControl& c = r->Control;
  const TCalculationOptions& o = r->CalculationOptions;
  lines.Add(Vertaal("Berekening  : netbelasting"));
  lines.Add("");
  const std::string year = FormatFloatAuto(c.Jaar);
  const std::string word = Vertaal("jaar");
  // Jaar is a calendar year in most cases but a number of years for a period, hence the different
  // word order: "jaar 2030" against "10 jaar". For a profile the year is shown only when no
  // profile file was used.
  switch (c.Soort) {
    case sbLS: lines.Add(Vertaal("Eén jaar           :") + " " + word + " " + year); break;
    case sbLSdual: lines.Add(Vertaal("Nu en eindjaar     :") + " " + word + " " + year); break;
    case sbLSperiode: lines.Add(Vertaal("Periode            :") + " " + year + " " + word); break;
    case sbLSprofiel:
      if (c.ProfielBestand.empty()) lines.Add(Vertaal("Profiel in jaar    :") + " " + word + " " + year);
      break;
    default: break;
  }
  lines.Add(Vertaal("Trapstanden        :") + " " + Vertaal(c.TrapstandenAanpassen ? "aanpassen" : "niet aanpassen"));
  lines.Add(Vertaal("OV ontsteken       :") + " " + Vertaal(c.OVonsteken ? "ja" : "nee"));
  lines.Add(Vertaal("Motoren starten    :") + " " + Vertaal(c.MotorenStarten ? "ja" : "nee"));
  lines.Add("");
  lines.Add("Umax               : " + FormatFloatAuto(o.LS_Umax) + " V");
  lines.Add("Umin               : " + FormatFloatAuto(o.LS_Umin) + " V");
  lines.Add(Vertaal("Minimale opwekking :") + " " + FormatFloatAuto(o.LS_MinimaleOpwekking) + " %");
  lines.Add(Vertaal("Minimale belasting :") + " " + FormatFloatAuto(o.LS_MinimaleBelasting) + " %");
  lines.Add(Vertaal("Warmteweerstand    :") + " " + FormatFloatAuto(o.Wexa_WarmteWeerstand) + " Km/W");
  lines.Add(Vertaal("Geleidertemperatuur:") + " " + FormatFloatAuto(o.GeleiderTemperatuur) + " \u00B0C");
}

// Adds up the costs over the branches first and writes the lines afterwards: header, settings,
// warnings if there are any, costs, and a list of the new cables per type. Without results the
// costs are shown as zero.
void BuildNetworkLoadReport(const TNetwerk& network, TStringList& lines) {
  double investment = 0, losses = 0;
  // New cables by the type of their first part, in order of first appearance; as many types
  // as the network holds.
  struct TNewCables {
    std::string type;
    double length = 0, amount = 0;
  };
  std::vector<TNewCables> added;
  for (const TTak* b : network.TakLijst) {
    if (b == nullptr || !b->Resultaten.Contains(bLS) || b->LSResult == nullptr) continue;
    // Added before the cable test, so the costs of other branches count in the totals too; only
    // the list of new cables is limited to cables.
    investment += b->LSResult->Kinvestering;
    losses += b->LSResult->Kverlies;
    if (GetBranchKindCode(b) != tkKabel) continue;
    const auto* cable = static_cast<const TKabel*>(b);
    // A new cable without a first part has no type to be listed under. Its costs are already in
    // the totals.
    if (!cable->Nieuw || cable->Kabeldelen.empty() || cable->Kabeldelen.front() == nullptr) continue;
    const TKabeldeel& part = *cable->Kabeldelen.front();
    // Cables whose first part has no type are gathered together under an empty name.
    const std::string type = part.Kabeltype != nullptr ? part.Kabeltype->Naam : std::string();
    auto it = std::find_if(added.begin(), added.end(), [&](const TNewCables& g) { return g.type == type; });
    // Adding may move the contents of the vector, so the iterator returned by insert is the one to
    // go on with. First parts of type A, B and again A give two entries, A and then B, with both A
    // cables added up in the first.
    if (it == added.end()) it = added.insert(added.end(), TNewCables{type});
    it->length += part.Lengte;
    it->amount += b->LSResult->Kinvestering;
  }
  AppendReportHeader(network, lines, false);
  lines.Add("");
  ReportNetworkLoadInfo(network, lines);
  if (network.LSResult != nullptr && network.LSResult->Warnings.Count() > 0) {
    lines.Add("");
    lines.Add(Vertaal("WAARSCHUWINGEN"));
    for (int i = 0; i < network.LSResult->Warnings.Count(); ++i) lines.Add(network.LSResult->Warnings[i]);
  }
  // Whole amounts, 8 wide, followed by the currency of the network. The lambda reads the network
  // by reference and is used only within this function.
  const auto amount = [&](double x) { return FormatFloatToWidth(8, 0, x) + " " + network.Valuta; };
  lines.Add("");
  lines.Add(Vertaal("KOSTEN"));
  lines.Add("");
  lines.Add(Vertaal("Totale kabelinvestering:") + " " + amount(investment));
  lines.Add(Vertaal("Totale takverliezen    :") + " " + amount(losses));
  // The labels are 24 characters and a space, so the dashes fall exactly under the amounts.
  lines.Add(MakeSpaces(25) + MakeDashes(8));
  // The sum is taken before rounding and may differ by one from the lines above: 10.4 and 10.4
  // show as 10 and 10, their total as 21.
  lines.Add(Vertaal("Totaal                 :") + " " + amount(investment + losses));
  lines.Add("");
  // Without new cables the report ends here, and no empty heading is written.
  if (added.empty()) return;
  lines.Add("");
  lines.Add("NIEUWE KABELS");
  lines.Add("");
  for (const TNewCables& g : added)
    lines.Add(FormatFloatDecimals(0, false, g.length) + " m " + g.type + " " + Vertaal("ter waarde van") + " " +
              FormatFloatDecimals(0, false, g.amount) + " " + network.Valuta);
}

void ReportNetworkLoadResultsInfo(const TNetwerk& network) {
  TStringList lines;
  BuildNetworkLoadReport(network, lines);
  rekenrapporten_detail::Show("Info netbelasting", lines);
}

}  // namespace wexa
