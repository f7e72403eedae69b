// The network workbook: the run, and the sheets of nodes, main cables, branches and
// three-winding transformers.
#include "core/exchange/netwerkwerkmap.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/attributes/attributen.h"
#include "core/engineering/impedanties.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/exchange/netwerkwerkmap_intern.h"
#include "core/model/dwtrafo.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace netwerkwerkmap_detail {

// Gathers objects through the run's network and filter, so the sheets built on it agree on which
// sheet, predicate and selection count. The kind arguments are bit masks with one bit per kind,
// such as 1u << tkKabel for cables; a zero mask or a false flag asks for nothing of that group.
// The returned pointers refer to the network's own objects.
std::vector<TKardonObject*> TNetworkExportRun::Collect(bool nodes, uint16_t elementKinds, uint8_t branchKinds,
                                                       bool threeWinding, uint8_t secondaryKinds, bool texts,
                                                       bool frames, bool legends) const {
  std::vector<TKardonObject*> list;
  CollectObjectsByPredicate(Network, Filter.Sheet, Filter.Predicate, Filter.OnlySelected, nodes, elementKinds,
                            branchKinds, threeWinding, secondaryKinds, texts, frames, legends, list);
  return list;
}

// Gives the name for a cell and at the same time notes the pattern in UsedPatterns, so calling it
// has a side effect beyond the cell. A null pattern gives an empty cell and is not noted. A
// pattern shared by several objects is noted once per call, so the list can hold duplicates.
TExcelValue TNetworkExportRun::Pattern(const TPatroon* p) {
  if (p == nullptr) return {};
  // The const_cast is there because the list holds non-const pointers; the pattern itself is not
  // changed here.
  UsedPatterns.push_back(const_cast<TPatroon*>(p));
  return TextOrEmpty(p->Naam);
}

// Works like Pattern, with the growth noted in UsedGrowths and its display name as the cell text.
// The note is made even when that name is empty.
TExcelValue TNetworkExportRun::Growth(const TGroei* g) {
  if (g == nullptr) return {};
  UsedGrowths.push_back(const_cast<TGroei*>(g));
  return TextOrEmpty(GetLoadGrowthDisplayName(g));
}

// Same scheme for UsedBehaviours: a null pointer returns before the push_back, so the list never
// receives a null.
TExcelValue TNetworkExportRun::Behaviour(const TGedrag* b) {
  if (b == nullptr) return {};
  UsedBehaviours.push_back(const_cast<TGedrag*>(b));
  return TextOrEmpty(GetLoadBehaviourDisplayName(b));
}

TExcelValue InUit(bool on) { return Txt(InUitText(on)); }
// Converts to the display unit chosen for power. A column filled with this must take its unit
// heading from PUnit, QUnit or SUnit, or number and heading would disagree.
TExcelValue Power(double mega) { return Num(ConvertPowerToDisplayUnit(mega)); }
// An empty string becomes an empty cell instead of a text cell without characters.
TExcelValue TextOrEmpty(const std::string& s) { return s.empty() ? TExcelValue() : Txt(s); }
// Compares by content, and "/jaar" is the one unit that gets translated; "kV" or "Ohm" come back
// unchanged. The pointer must not be null, since a std::string is built from it.
std::string Unit(const char* unit) { return std::string(unit) == "/jaar" ? YearUnit() : std::string(unit); }
std::string PUnit() { return GetActivePowerUnitText(); }
std::string QUnit() { return GetReactivePowerUnitText(); }
std::string SUnit() { return GetApparentPowerUnitText(); }
std::string YearUnit() { return "/" + Vertaal("jaar"); }

// Takes a reference where ExportRemarkValue wants a pointer, so callers here cannot hand it a null
// object.
TExcelValue RemarkValueOf(TKardonObject& object, const std::string& name) { return ExportRemarkValue(&object, name); }

}  // namespace netwerkwerkmap_detail

namespace {

using namespace netwerkwerkmap_detail;

std::string SheetWord(const std::string& plural) { return LowerCaseCapitalizeFirstLetter(plural); }

// Accepts null, which lets the branch and transformer columns pass an end node without testing it
// first.
TExcelValue IdOf(const TKardonObject* o) { return o != nullptr ? TextOrEmpty(GetObjectIDText(o)) : TExcelValue(); }

// ---- Nodes and main cables ----

TExcelValue ExtraConductor(int8_t k) { return k > 0 ? Txt("L" + std::to_string(k)) : TExcelValue(); }

// Writes one row per collected node. The column table holds, per column, the name, the unit, the
// alignment of the heading and a function that reads the cell from the node; the order of the
// table is the order on the sheet.
void WriteNodeSheet(TNetworkExportRun& run) {
  const auto nodes = OfClass<TKnooppunt>(run.Collect(true, 0, 0, false, 0));
  // Unom is kept in kV and converted to volts to match its "V" heading. The h1 to h4 cells show
  // "L" with the phase number, so a k_H1 of 2 gives "L2", while zero or a negative value leaves
  // the cell empty.
  const TColumns<TKnooppunt> columns = {
      {Vertaal("Nummer"), "", alName, [](TKnooppunt& n) { return Int(n.Nr); }},
      {Vertaal("Naam"), "", alNone, [](TKnooppunt& n) { return TextOrEmpty(n.Naam); }},
      {Vertaal("Korte naam"), "", alNone, [](TKnooppunt& n) { return TextOrEmpty(n.ShortNaam); }},
      {"ID", "", alNone, [](TKnooppunt& n) { return IdOf(&n); }},
      {Vertaal("Unom"), "V", alBoth, [](TKnooppunt& n) { return Num(ConvertKVToDisplayVolts(n.Unom)); }},
      {Vertaal("Gelijktijdigheid"), "", alBoth, [](TKnooppunt& n) { return Num(n._G); }},
      {Vertaal("snpe"), "", alNone, [](TKnooppunt& n) { return InUit(n.s_N_PE); }},
      {Vertaal("spea"), "", alNone, [](TKnooppunt& n) { return InUit(n.s_PE_a); }},
      {Vertaal("Ra"), "Ohm", alBoth, [](TKnooppunt& n) { return Num(n.Ra); }},
      {"h1", "", alNone, [](TKnooppunt& n) { return ExtraConductor(n.k_H1); }},
      {"h2", "", alNone, [](TKnooppunt& n) { return ExtraConductor(n.k_H2); }},
      {"h3", "", alNone, [](TKnooppunt& n) { return ExtraConductor(n.k_H3); }},
      {"h4", "", alNone, [](TKnooppunt& n) { return ExtraConductor(n.k_H4); }},
      {"h-h", "", alNone, [](TKnooppunt& n) { return TextOrEmpty(AuxiliaryConductorFlagsText(n.s_H1, n.s_H2, n.s_H3, n.s_H4)); }},
      {"GX", "", alName, [](TKnooppunt& n) { return Num(n.GX); }},
      {"GY", "", alName, [](TKnooppunt& n) { return Num(n.GY); }},
  };
  TSheetLayout layout;
  // Column numbers count from 1. Column 5 is Unom, the first after number, name, short name and
  // ID, so a column inserted before it means that ItalicFrom and FreezeCol must move along.
  layout.ItalicFrom = 5;
  layout.FreezeCol = 6;
  layout.Remarks = true;
  WriteObjectSheet(run, SheetWord(GetNodePluralWord()), nodes, columns, layout);
}

// Groups the cables into main cables and writes one row for each. Without any cable in the filter
// there is no sheet at all; with cables but no main cables there is a sheet with headings alone.
void WriteMainCableSheet(TNetworkExportRun& run) {
  const auto cables = run.Collect(false, 0, 1u << tkKabel, false, 0);
  if (cables.empty()) return;
  // This second list uses the same sheet and predicate but passes false for the selected-only
  // choice. BuildMainCableList thus gets both the cables to export and the wider set they belong
  // to, even when the user exports a selection.
  std::vector<TKardonObject*> all;
  CollectObjectsByPredicate(run.Network, run.Filter.Sheet, run.Filter.Predicate, false, false, 0, 1u << tkKabel, false,
                            0, false, false, false, all);
  // The entries are released through FreeMainCableList, so this function has to keep the list
  // until the sheet is written: the column functions read the entries while the rows are made.
  TMainCableList mainCables;
  BuildMainCableList(cables, all, mainCables);
  // The length is rounded to whole metres. In the default rounding mode nearbyint sends halves to
  // the even neighbour, so 12.5 becomes 12 and 13.5 becomes 14.
  const TColumns<THoofdkabel> columns = {
      {Vertaal("Naam"), "", alNone, [](THoofdkabel& m) { return TextOrEmpty(m.Naam); }},
      {Vertaal("Van.Naam"), "", alNone, [](THoofdkabel& m) { return NameOf(m.FirstKnoop); }},
      {Vertaal("Naar.Naam"), "", alNone, [](THoofdkabel& m) { return NameOf(m.SecKnoop); }},
      {Vertaal("Lengte"), "m", alBoth, [](THoofdkabel& m) { return Int(static_cast<int64_t>(std::nearbyint(m.Lengte))); }},
  };
  TSheetLayout layout;
  // Column 4 is Lengte, the one column with a unit. The heading-only path below does not use this
  // layout and repeats the figure in its own calls.
  layout.ItalicFrom = 4;
  try {
    // The sheet is written for the cables even when none of them has a name.
    if (mainCables.empty()) {
      // Builds by hand what the headings would look like: row 1 has the names, row 2 the units.
      // The ranges are given as first row, first column, last row, last column, and the 4 is the
      // number of columns, so a change to the column table must be followed in these calls.
      BeginExportWorksheet(run.Written, Vertaal("Hoofdkabels"));
      TExportSheet sheet(2);
      for (const auto& c : columns) sheet.AddColumn(c.Name, c.Unit);
      WriteExportBlock(sheet.Block(), 2, 4);
      BoldCells(1, 1, 1, 4);
      ItalicCells(2, 4, 2, 4);
      RightAlignCells(1, 4, 2, 4);
      AutoFitCells(1, 1, 2, 4);
      // Row 3 is the first below the two heading rows.
      FreezeAt(3, 1);
    } else {
      WriteObjectSheet(run, Vertaal("Hoofdkabels"), mainCables, columns, layout);
    }
  } catch (...) {
    // Frees the entries before passing the same exception on; the normal path frees them after the
    // block. Both are needed because the list does not outlive this function.
    FreeMainCableList(mainCables);
    throw;
  }
  FreeMainCableList(mainCables);
}

// ---- Branches ----

TExcelValue SideState(bool l1, bool l2, bool l3) { return Txt(SwitchStateText(MergeThreePhaseStates(l1, l2, l3))); }

// Adds the thirteen columns that open each branch sheet: three that identify the branch, then five
// for either end. BranchLayout counts on this number and order. T needs the common branch fields
// by name, such as FirstKnoop and First_s_L1, because the functions are compiled for the concrete
// branch type.
template <class T>
void AddSharedBranchColumns(TColumns<T>& columns) {
  columns.push_back({Vertaal("Nummer"), "", alNone, [](T& b) { return Int(b.Nr); }});
  columns.push_back({Vertaal("Naam"), "", alNone, [](T& b) { return TextOrEmpty(b.Naam); }});
  columns.push_back({"ID", "", alNone, [](T& b) { return IdOf(&b); }});
  // A branch end can lack a node; the test avoids reading through null and leaves the number
  // empty. IdOf does the same for the ID column.
  columns.push_back({Vertaal("Van.Nummer"), "", alNone, [](T& b) { return b.FirstKnoop ? Int(b.FirstKnoop->Nr) : TExcelValue(); }});
  columns.push_back({Vertaal("Van.Naam"), "", alNone, [](T& b) { return NameOf(b.FirstKnoop); }});
  columns.push_back({Vertaal("Van.ID"), "", alNone, [](T& b) { return IdOf(b.FirstKnoop); }});
  columns.push_back({Vertaal("Van.Veld"), "", alNone, [](T& b) { return TextOrEmpty(b.FirstVeld); }});
  // SideState merges the three phase switches of this end into one state and writes its text, so
  // one cell stands for three flags.
  columns.push_back({Vertaal("Van.Schakelstand"), "", alNone,
                     [](T& b) { return SideState(b.First_s_L1, b.First_s_L2, b.First_s_L3); }});
  columns.push_back({Vertaal("Naar.Nummer"), "", alNone, [](T& b) { return b.SecKnoop ? Int(b.SecKnoop->Nr) : TExcelValue(); }});
  columns.push_back({Vertaal("Naar.Naam"), "", alNone, [](T& b) { return NameOf(b.SecKnoop); }});
  columns.push_back({Vertaal("Naar.ID"), "", alNone, [](T& b) { return IdOf(b.SecKnoop); }});
  columns.push_back({Vertaal("Naar.Veld"), "", alNone, [](T& b) { return TextOrEmpty(b.SecVeld); }});
  columns.push_back({Vertaal("Naar.Schakelstand"), "", alNone,
                     [](T& b) { return SideState(b.Sec_s_L1, b.Sec_s_L2, b.Sec_s_L3); }});
}

// The neutral column of the first end is optional: the two transformer sheets leave it out, while
// cables, links and choke coils include it. T must have First_s_N in either case, since the test
// is made at run time and the function inside it is still compiled.
template <class T>
void AddEndSwitchColumns(TColumns<T>& columns, bool withFirstNeutral) {
  if (withFirstNeutral) columns.push_back({Vertaal("sn1"), "", alNone, [](T& b) { return InUit(b.First_s_N); }});
  columns.push_back({Vertaal("spe1"), "", alNone, [](T& b) { return InUit(b.First_s_PE); }});
  columns.push_back({Vertaal("sn2"), "", alNone, [](T& b) { return InUit(b.Sec_s_N); }});
  columns.push_back({Vertaal("spe2"), "", alNone, [](T& b) { return InUit(b.Sec_s_PE); }});
}

// Reduces the four auxiliary conductor switches of an end to one text, so two columns cover eight
// flags. The cable and link sheets use it.
template <class T>
void AddExtraSwitchColumns(TColumns<T>& columns) {
  columns.push_back({Vertaal("sh1"), "", alNone, [](T& b) {
                       return Txt(SwitchStateText(CombinedSwitchState(b.First_s_H1, b.First_s_H2, b.First_s_H3, b.First_s_H4)));
                     }});
  columns.push_back({Vertaal("sh2"), "", alNone, [](T& b) {
                       return Txt(SwitchStateText(CombinedSwitchState(b.Sec_s_H1, b.Sec_s_H2, b.Sec_s_H3, b.Sec_s_H4)));
                     }});
}

// Layout shared by the branch sheets, tied to the columns from AddSharedBranchColumns. Those take
// positions 1 to 13, so 14 is the first column of the particular kind.
TSheetLayout BranchLayout() {
  TSheetLayout layout;
  layout.ItalicFrom = 14;
  layout.FreezeCol = 4;
  // Positions of Nummer, Van.Nummer and Naar.Nummer. The shared columns are themselves added with
  // alNone, so the alignment of these three number headings is set here.
  layout.NameAligned = {1, 4, 9};
  layout.Remarks = true;
  return layout;
}

// Turns a kind number into the one-bit mask that Collect expects, so kind 3 gives mask 8. The mask
// is eight bits wide: kinds 0 to 7 fit, and a kind of 8 would become 0 and select nothing. T must
// be the class that belongs to the kind.
template <class T>
std::vector<T*> BranchesOfKind(const TNetworkExportRun& run, uint8_t kind) {
  return OfClass<T>(run.Collect(false, 0, static_cast<uint8_t>(1u << kind), false, 0));
}

// Joins the fuse type name and the relay type name in that order, without a separator, and limits
// the result to 60. A null pointer adds nothing, so with one of the two set the text is just that
// name, and with neither it is empty.
std::string ProtectionTypeNames(const TSmeltveiligheidType* fuse, const TStroomType* relay) {
  return Utf8Left((fuse ? fuse->Naam : std::string()) + (relay ? relay->Naam : std::string()), 60);
}

// Takes the type from the first cable part alone; later parts with another type do not show.
// Returns null when there are no parts, when the first part is null or when that part has no type,
// so callers must test the result.
const TKabeltype* FirstCableType(const TKabel& c) {
  return c.Kabeldelen.empty() || c.Kabeldelen.front() == nullptr ? nullptr : c.Kabeldelen.front()->Kabeltype;
}

// Writes the cables with their total length and current, the switches at both ends and the data of
// the cable type. The length and current come from the cable as a whole, but the type columns
// describe its first part, so the two can differ for a cable of mixed parts.
void WriteCableSheet(TNetworkExportRun& run) {
  const std::string currency = ProgramOptions != nullptr ? ProgramOptions->Valuta : std::string();
  // Read once before the columns are made and captured by value, so the rows are all computed with
  // the same figure. Without program options it is 0.
  const double soil = ProgramOptions != nullptr ? ProgramOptions->Calc.Wexa_WarmteWeerstand : 0.0;
  TColumns<TKabel> c;
  AddSharedBranchColumns(c);
  c.push_back({Vertaal("Lengte"), "m", alBoth, [](TKabel& k) { return Num(GetCableLength(k)); }});
  c.push_back({Vertaal("Inom'"), "A", alBoth, [soil](TKabel& k) { return Num(GetCableTotalByKey(k, false, "Inom_", 50, 0, soil)); }});
  AddEndSwitchColumns(c, true);
  AddExtraSwitchColumns(c);
  c.push_back({Vertaal("Hulpgeleiderbeveiligingtypenaam1"), "", alNone,
               [](TKabel& k) { return TextOrEmpty(ProtectionTypeNames(k.First_h_Smeltveiligheidtype, k.First_h_Stroomtype)); }});
  c.push_back({Vertaal("Hulpgeleiderbeveiligingtypenaam2"), "", alNone,
               [](TKabel& k) { return TextOrEmpty(ProtectionTypeNames(k.Sec_h_Smeltveiligheidtype, k.Sec_h_Stroomtype)); }});
  c.push_back({Vertaal("Afwijkende aansluiting1"), "", alNone, [](TKabel& k) {
                 // The span looks at the array inside the cable without copying it, which is
                 // enough because the text is made within the same call.
                 return TextOrEmpty(ConductorMappingText(std::span<const int8_t>(k.First_k.begin(), k.First_k.end())));
               }});
  c.push_back({Vertaal("Afwijkende aansluiting2"), "", alNone, [](TKabel& k) {
                 return TextOrEmpty(ConductorMappingText(std::span<const int8_t>(k.Sec_k.begin(), k.Sec_k.end())));
               }});
  c.push_back({Vertaal("Kabeltype"), "", alNone, [](TKabel& k) { return NameOf(FirstCableType(k)); }});
  c.push_back({Vertaal("Type kort"), "", alNone, [](TKabel& k) {
                 const TKabeltype* t = FirstCableType(k);
                 return t ? TextOrEmpty(t->ShortNaam) : TExcelValue();
               }});
  // This is the rated voltage of the cable type in kV, unlike the node sheet, where Unom is shown
  // in volts.
  c.push_back({Vertaal("Unom"), "kV", alBoth, [](TKabel& k) {
                 const TKabeltype* t = FirstCableType(k);
                 return t ? Num(t->Unom) : TExcelValue();
               }});
  // The unit heading is put together from the currency option; without program options the
  // currency is empty and the heading is just "/m".
  c.push_back({Vertaal("Prijs"), currency + "/m", alBoth, [](TKabel& k) {
                 const TKabeltype* t = FirstCableType(k);
                 return t ? Num(t->Prijs) : TExcelValue();
               }});
  WriteObjectSheet(run, SheetWord(GetBranchKindPluralWord(tkKabel)), BranchesOfKind<TKabel>(run, tkKabel), c,
                   BranchLayout());
}

// Writes the connections, whose electrical values are totals over their parts. Without program
// options the current handed to those totals is 1.
void WriteConnectionSheet(TNetworkExportRun& run) {
  const int32_t inom = ProgramOptions != nullptr ? ProgramOptions->Calc.VerbindingInom : 1;
  TColumns<TVerbinding> c;
  AddSharedBranchColumns(c);
  // Shows how many parts the connection has, with a # before the translated word.
  c.push_back({"#" + Vertaal("Verbindingdelen"), "", alNone,
               [](TVerbinding& v) { return Int(static_cast<int64_t>(v.Verbindingdelen.size())); }});
  // The first text serves both as the column heading and as the key for GetConnectionTotalByKey,
  // so renaming a heading here would also change which total is asked for.
  const std::pair<const char*, const char*> totals[] = {{"R", "Ohm"}, {"X", "Ohm"}, {"C", "\u00b5F"},
                                                       {"R0", "Ohm"}, {"X0", "Ohm"}, {"C0", "\u00b5F"}};
  // The key is copied into a string that the column function owns, because the function runs
  // later, when the rows are written and this loop has ended.
  for (const auto& [key, unit] : totals)
    c.push_back({key, unit, alNone, [inom, k = std::string(key)](TVerbinding& v) {
                   return Num(GetConnectionTotalByKey(v, false, inom, k, 20));
                 }});
  // Here heading and key differ: the heading is translated, while the key stays fixed whatever the
  // language.
  c.push_back({Vertaal("Inom'"), "A", alNone, [inom](TVerbinding& v) { return Num(GetConnectionTotalByKey(v, false, inom, "INOM_", 20)); }});
  c.push_back({"Ik (1s)", "kA", alNone, [inom](TVerbinding& v) { return Num(GetConnectionTotalByKey(v, false, inom, "IK1S", 20)); }});
  WriteObjectSheet(run, SheetWord(GetBranchKindPluralWord(tkVerbinding)), BranchesOfKind<TVerbinding>(run, tkVerbinding),
                   c, BranchLayout());
}

// Links have no type or length columns; the sheet ends after the switch columns.
void WriteLinkSheet(TNetworkExportRun& run) {
  TColumns<TLink> c;
  AddSharedBranchColumns(c);
  AddEndSwitchColumns(c, true);
  AddExtraSwitchColumns(c);
  WriteObjectSheet(run, SheetWord(GetBranchKindPluralWord(tkLink)), BranchesOfKind<TLink>(run, tkLink), c,
                   BranchLayout());
}

// Writes the choke coils. The name, short name and rated current of the type are present on each
// run, the other type data on request. OfType receives the member that points to the type and a
// function that reads one value from that type.
void WriteChokeCoilSheet(TNetworkExportRun& run) {
  using S = TSmoorSpoel;
  using Y = TSmoorSpoelType;
  TColumns<S> c;
  AddSharedBranchColumns(c);
  AddEndSwitchColumns(c, true);
  c.push_back({Vertaal("Type"), "", alNone, OfType<S>(&S::SmoorSpoelType, [](Y& t) { return TextOrEmpty(t.Naam); })});
  c.push_back({Vertaal("Type kort"), "", alNone, OfType<S>(&S::SmoorSpoelType, [](Y& t) { return TextOrEmpty(t.ShortNaam); })});
  c.push_back({Vertaal("Inom"), "A", alBoth, OfType<S>(&S::SmoorSpoelType, [](Y& t) { return Num(t.Inom); })});
  if (run.Options.Typegegevens) {
    c.push_back({Vertaal("Unom"), "kV", alNone, OfType<S>(&S::SmoorSpoelType, [](Y& t) { return Num(t.Unom); })});
    // Pairs a heading with the type field it shows, so another resistance or reactance needs just
    // one more row here. The row order gives the column order.
    const std::pair<const char*, double Y::*> values[] = {{"R", &Y::R},   {"X", &Y::X},   {"R0", &Y::R0},
                                                          {"X0", &Y::X0}, {"R2", &Y::R2}, {"X2", &Y::X2}};
    // The field pointer is copied into the function under the name f, so it does not depend on the
    // loop variable when the cells are read.
    for (const auto& [name, field] : values)
      c.push_back({name, "Ohm", alNone, OfType<S>(&S::SmoorSpoelType, [f = field](Y& t) { return Num(t.*f); })});
    c.push_back({"Ik (2s)", "kA", alNone, OfType<S>(&S::SmoorSpoelType, [](Y& t) { return Num(t.Ik2s); })});
  }
  WriteObjectSheet(run, SheetWord(GetBranchKindPluralWord(tkSmoorSpoel)), BranchesOfKind<S>(run, tkSmoorSpoel), c,
                   BranchLayout());
}

// Wraps a function that fills a string argument, so that the text can be used directly inside an
// expression, as the three-winding sheet does for its vector group.
std::string WindingText(TSchakeling s) {
  std::string text;
  GetWindingConnectionText(s, text);
  return text;
}

// The tap columns of a two-winding or special transformer type.
template <class B, class Y>
void AddTapColumns(TColumns<B>& c, Y* B::*type, TAlign align) {
  // The five columns share the alignment passed in: the transformer sheet and the special
  // transformer sheet both pass alNone. Both types use the same Tap field names, which is what
  // lets one template serve them. The tap size is in kV, the other four are whole numbers.
  c.push_back({Vertaal("Trapzijde"), "", align, OfType<B>(type, [](Y& t) { return Int(t.Tapzijde); })});
  c.push_back({Vertaal("Trapgrootte"), "kV", align, OfType<B>(type, [](Y& t) { return Num(t.Tapgrootte); })});
  c.push_back({Vertaal("Trapmin"), "", align, OfType<B>(type, [](Y& t) { return Int(t.Tapmin); })});
  c.push_back({Vertaal("Trapnom"), "", align, OfType<B>(type, [](Y& t) { return Int(t.Tapnom); })});
  c.push_back({Vertaal("Trapmax"), "", align, OfType<B>(type, [](Y& t) { return Int(t.Tapmax); })});
}

// Writes the two-winding transformers: the switch and earthing data, the voltage control, then the
// type. The control columns depend on two fields of SpanningsRegeling, EigenAanwezig and Soort, so
// many cells may be empty on purpose.
void WriteTransformerSheet(TNetworkExportRun& run) {
  using B = TTrafo;
  using Y = TTrafotype;
  const bool types = run.Options.Typegegevens;
  const TAlign typeAlign = alBoth;  // "Snom" to "Unom2"
  TColumns<B> c;
  AddSharedBranchColumns(c);
  c.push_back({Vertaal("Trapstand"), "", alName, [](B& t) { return Int(t.Trapstand); }});
  AddEndSwitchColumns(c, false);
  c.push_back({Vertaal("snpe"), "", alNone, [](B& t) { return InUit(t.s_N_PE); }});
  c.push_back({Vertaal("spea"), "", alNone, [](B& t) { return InUit(t.s_PE_a); }});
  c.push_back({Vertaal("Ra"), "Ohm", alBoth, [](B& t) { return Num(t.Ra); }});
  c.push_back({Vertaal("Regeling"), "", alBoth, [](B& t) { return Int(t.SpanningsRegeling.Status); }});
  // Wraps a reader of the voltage control so that it runs only if EigenAanwezig is set, and the
  // cell is empty otherwise. The reader is captured by value because the temporary passed in is
  // gone by the time the rows are written. Regeling above is written without this test.
  const auto own = [](auto value) {
    return [value](B& t) { return t.SpanningsRegeling.EigenAanwezig ? value(t.SpanningsRegeling) : TExcelValue(); };
  };
  c.push_back({Vertaal("Uset"), "V", alBoth, own([](TTrafoSpanningsRegeling& r) { return Num(ConvertKVToDisplayVolts(r.Uset)); })});
  c.push_back({Vertaal("Uband"), "V", alBoth, own([](TTrafoSpanningsRegeling& r) { return Num(ConvertKVToDisplayVolts(r.Uband)); })});
  // Soort decides which pair is filled: 0 gives Rc and Xc, 1 gives Umin and Umax. With Soort 1,
  // then, Rc and Xc stay empty; with any other value all four do.
  c.push_back({Vertaal("Rc"), "Ohm", alBoth, own([](TTrafoSpanningsRegeling& r) { return r.Soort == 0 ? Num(r.Rc) : TExcelValue(); })});
  c.push_back({Vertaal("Xc"), "Ohm", alBoth, own([](TTrafoSpanningsRegeling& r) { return r.Soort == 0 ? Num(r.Xc) : TExcelValue(); })});
  c.push_back({"Umin", "V", alBoth, own([](TTrafoSpanningsRegeling& r) {
                 return r.Soort == 1 ? Num(ConvertKVToDisplayVolts(r.Umin)) : TExcelValue();
               })});
  c.push_back({"Umax", "V", alBoth, own([](TTrafoSpanningsRegeling& r) {
                 return r.Soort == 1 ? Num(ConvertKVToDisplayVolts(r.Umax)) : TExcelValue();
               })});
  c.push_back({Vertaal("Type"), "", alNone, OfType<B>(&B::TrafoType, [](Y& t) { return TextOrEmpty(t.Naam); })});
  c.push_back({Vertaal("Type kort"), "", alNone, OfType<B>(&B::TrafoType, [](Y& t) { return TextOrEmpty(t.ShortNaam); })});
  // The heading comes from SUnit and the number from Power, so both follow the display unit for
  // apparent power.
  c.push_back({Vertaal("Snom"), SUnit(), typeAlign, OfType<B>(&B::TrafoType, [](Y& t) { return Power(t.Snom); })});
  c.push_back({Vertaal("Unom1"), "kV", typeAlign, OfType<B>(&B::TrafoType, [](Y& t) { return Num(t.Unom1); })});
  c.push_back({Vertaal("Unom2"), "kV", typeAlign, OfType<B>(&B::TrafoType, [](Y& t) { return Num(t.Unom2); })});
  if (types) {
    // Hides the outer typeAlign inside this block. The columns from uk on, including the tap
    // columns, are therefore not aligned, while Snom to Unom2 keep alBoth.
    const TAlign typeAlign = alNone;
    c.push_back({"uk", "%", typeAlign, OfType<B>(&B::TrafoType, [](Y& t) { return Num(t.Uk); })});
    c.push_back({"Pk", "kW", typeAlign, OfType<B>(&B::TrafoType, [](Y& t) { return Num(t.Pk); })});
    c.push_back({Vertaal("Pnul"), "kW", typeAlign, OfType<B>(&B::TrafoType, [](Y& t) { return Num(t.Pnul); })});
    c.push_back({Vertaal("Inul"), "A", typeAlign, OfType<B>(&B::TrafoType, [](Y& t) { return Num(t.Inul); })});
    c.push_back({"R0", "Ohm", typeAlign, OfType<B>(&B::TrafoType, [](Y& t) { return Num(t.R0); })});
    c.push_back({"Z0", "Ohm", typeAlign, OfType<B>(&B::TrafoType, [](Y& t) { return Num(t.Z0); })});
    c.push_back({"Ik (2s)", "kA", typeAlign, OfType<B>(&B::TrafoType, [](Y& t) { return Num(t.Ik2s); })});
    c.push_back({Vertaal("Schakeling"), "", typeAlign,
                 OfType<B>(&B::TrafoType, [](Y& t) { return TextOrEmpty(VectorGroupText(t.Schak1, t.Schak2, t.Klok)); })});
    AddTapColumns(c, &B::TrafoType, typeAlign);
  }
  WriteObjectSheet(run, SheetWord(GetBranchKindPluralWord(tkTrafo)), BranchesOfKind<B>(run, tkTrafo), c, BranchLayout());
}

// Writes the special transformers. It resembles the transformer sheet, but Uset and Uband are
// shown without a test on EigenAanwezig, and the earthing impedance appears only for N above zero.
void WriteSpecialTransformerSheet(TNetworkExportRun& run) {
  using B = TSpecialTrafo;
  using Y = TSpecialTrafotype;
  TColumns<B> c;
  AddSharedBranchColumns(c);
  c.push_back({Vertaal("Trapstand"), "", alName, [](B& t) { return Int(t.Trapstand); }});
  AddEndSwitchColumns(c, false);
  c.push_back({Vertaal("snpe"), "", alNone, [](B& t) { return InUit(t.s_N_PE); }});
  c.push_back({Vertaal("spea"), "", alNone, [](B& t) { return InUit(t.s_PE_a); }});
  // The star point's earthing impedance, when the star point is earthed.
  c.push_back({Vertaal("Rnpe"), "Ohm", alBoth, [](B& t) { return t.N > 0 ? Num(t.Re) : TExcelValue(); }});
  c.push_back({Vertaal("Xnpe"), "Ohm", alBoth, [](B& t) { return t.N > 0 ? Num(t.Xe) : TExcelValue(); }});
  c.push_back({Vertaal("Ra"), "Ohm", alBoth, [](B& t) { return Num(t.Ra); }});
  c.push_back({Vertaal("Uset"), "V", alBoth, [](B& t) { return Num(ConvertKVToDisplayVolts(t.SpanningsRegeling.Uset)); }});
  // The band is converted at the voltage level of the second node, so the result depends on that
  // node as well as on the stored band. Without a second node the level passed is 0.
  c.push_back({Vertaal("Uband"), "V", alBoth, [](B& t) {
                 return Num(ConvertKVToDisplayVoltsAtLevel(t.SpanningsRegeling.Uband, t.SecKnoop ? t.SecKnoop->Unom : 0.0));
               }});
  c.push_back({Vertaal("Type"), "", alNone, OfType<B>(&B::SpecialTrafoType, [](Y& t) { return TextOrEmpty(t.Naam); })});
  // The kind is a number in the type; its text is fetched through a string argument, and an empty
  // text leaves the cell empty.
  c.push_back({Vertaal("Soort"), "", alNone, OfType<B>(&B::SpecialTrafoType, [](Y& t) {
                 std::string text;
                 GetSpecialTransformerKindText(t.Soort, text);
                 return TextOrEmpty(text);
               })});
  c.push_back({Vertaal("Type kort"), "", alNone, OfType<B>(&B::SpecialTrafoType, [](Y& t) { return TextOrEmpty(t.ShortNaam); })});
  c.push_back({Vertaal("Snom"), SUnit(), alBoth, OfType<B>(&B::SpecialTrafoType, [](Y& t) { return Power(t.Snom); })});
  c.push_back({Vertaal("Unom1"), "kV", alBoth, OfType<B>(&B::SpecialTrafoType, [](Y& t) { return Num(t.Unom1); })});
  c.push_back({Vertaal("Unom2"), "kV", alBoth, OfType<B>(&B::SpecialTrafoType, [](Y& t) { return Num(t.Unom2); })});
  if (run.Options.Typegegevens) {
    // The flag tells whether the heading goes through translation: Pnul and Inul do, the others
    // are written as they stand. The last entry is the type field to read.
    const std::tuple<const char*, const char*, bool, double Y::*> values[] = {
        {"ukmin", "%", false, &Y::Ukmin}, {"uknom", "%", false, &Y::Uknom}, {"ukmax", "%", false, &Y::Ukmax},
        {"Pkmin", "kW", false, &Y::Pkmin}, {"Pknom", "kW", false, &Y::Pknom}, {"Pkmax", "kW", false, &Y::Pkmax},
        {"Pnul", "kW", true, &Y::Pnul},   {"Inul", "A", true, &Y::Inul},    {"R0", "Ohm", false, &Y::R0},
        {"Z0", "Ohm", false, &Y::Z0},     {"Ik (2s)", "kA", false, &Y::Ik2s}};
    for (const auto& [name, unit, translated, field] : values)
      c.push_back({translated ? Vertaal(name) : std::string(name), unit, alNone,
                   OfType<B>(&B::SpecialTrafoType, [f = field](Y& t) { return Num(t.*f); })});
    // Comes last, so the tap columns close the sheet here just as they do for ordinary
    // transformers.
    AddTapColumns(c, &B::SpecialTrafoType, alNone);
  }
  WriteObjectSheet(run, SheetWord(GetBranchKindPluralWord(tkSpecialTrafo)), BranchesOfKind<B>(run, tkSpecialTrafo), c,
                   BranchLayout());
}

// ---- Three-winding transformers ----

template <class T>
void AddReliabilityColumns(TColumns<T>& c) {
  // Frequencies are headed per year and durations in minutes; the values are written as stored,
  // without conversion. T must have all five fields.
  c.push_back({Vertaal("Faalfrequentie"), YearUnit(), alBoth, [](T& o) { return Num(o.Faalfrequentie); }});
  c.push_back({Vertaal("Reparatieduur"), "min", alBoth, [](T& o) { return Num(o.Reparatieduur); }});
  c.push_back({Vertaal("Onderhoudsfrequentie"), YearUnit(), alBoth, [](T& o) { return Num(o.Onderhoudsfrequentie); }});
  c.push_back({Vertaal("Onderhoudsduur"), "min", alBoth, [](T& o) { return Num(o.Onderhoudsduur); }});
  c.push_back({Vertaal("Onderhoudsafbreekduur"), "min", alBoth, [](T& o) { return Num(o.Onderhoudsafbreekduur); }});
}

// Writes the three-winding transformers. They have three ends and come through their own flag in
// Collect, so the shared branch columns and BranchLayout do not apply. Most groups that repeat per
// winding are built from small tables of member pointers.
void WriteThreeWindingSheet(TNetworkExportRun& run) {
  using B = TDwTrafo;
  using Y = TDwTrafoType;
  const auto transformers = OfClass<B>(run.Collect(false, 0, 0, true, 0));
  TColumns<B> c;
  c.push_back({Vertaal("Nummer"), "", alName, [](B& t) { return Int(t.Nr); }});
  c.push_back({Vertaal("Naam"), "", alNone, [](B& t) { return TextOrEmpty(t.Naam); }});
  c.push_back({"ID", "", alNone, [](B& t) { return IdOf(&t); }});
  // Describes one end by the fields that belong to it, so a single loop can write the same five
  // columns for the three ends. An end has one closed flag here, not a flag per phase, which is
  // why InUit is used for it.
  struct TEnd {
    const char* Prefix;
    TKnooppunt* B::*Node;
    std::string B::*Field;
    bool B::*Closed;
  };
  const TEnd ends[] = {{"1", &B::FirstKnoop, &B::FirstVeld, &B::_FirstClosed},
                       {"2", &B::SecKnoop, &B::SecVeld, &B::_SecClosed},
                       {"3", &B::ThirdKnoop, &B::ThirdVeld, &B::_ThirdClosed}};
  for (const TEnd& e : ends) {
    // The number is part of the text before translation: the first round looks up
    // "Knooppunt1.Nummer" as a whole, not "Nummer" with something put in front.
    const std::string k = std::string("Knooppunt") + e.Prefix;
    c.push_back({Vertaal(k + ".Nummer"), "", alName, [n = e.Node](B& t) { return t.*n ? Int((t.*n)->Nr) : TExcelValue(); }});
    c.push_back({Vertaal(k + ".Naam"), "", alNone, [n = e.Node](B& t) { return NameOf(t.*n); }});
    c.push_back({Vertaal(k + ".ID"), "", alNone, [n = e.Node](B& t) { return IdOf(t.*n); }});
    c.push_back({Vertaal(k + ".Veld"), "", alNone, [f = e.Field](B& t) { return TextOrEmpty(t.*f); }});
    c.push_back({Vertaal(std::string("Schakelstand") + e.Prefix), "", alNone, [s = e.Closed](B& t) { return InUit(t.*s); }});
  }
  // Inserted after the end columns, so the optional block shifts what follows but not the first 18
  // columns, on which the layout relies.
  if (run.Options.Betrouwbaarheidsgegevens) AddReliabilityColumns(c);
  c.push_back({Vertaal("Trapstand u"), "", alBoth, [](B& t) { return Int(t._Trapstand_u); }});
  c.push_back({Vertaal("Trapstand i"), "", alBoth, [](B& t) { return Int(t._Trapstand_i); }});
  // The headings Ra and Xa show the fields Re and Xe of the same winding. Unlike on the special
  // transformer sheet, they are written whatever the value of N.
  const std::tuple<const char*, int32_t B::*, double B::*, double B::*> earthing[] = {
      {"1", &B::N1, &B::Re1, &B::Xe1}, {"2", &B::N2, &B::Re2, &B::Xe2}, {"3", &B::N3, &B::Re3, &B::Xe3}};
  for (const auto& [p, n, re, xe] : earthing) {
    c.push_back({Vertaal(std::string("N") + p), "", alBoth, [f = n](B& t) { return Int(t.*f); }});
    c.push_back({Vertaal(std::string("Ra") + p), "Ohm", alBoth, [f = re](B& t) { return Num(t.*f); }});
    c.push_back({Vertaal(std::string("Xa") + p), "Ohm", alBoth, [f = xe](B& t) { return Num(t.*f); }});
  }
  // These three come from the transformer itself and carry an apostrophe in the heading; the Snom
  // columns without it, further on, come from the type.
  c.push_back({Vertaal("Snom1'"), SUnit(), alBoth, [](B& t) { return Power(t.Snom1_); }});
  c.push_back({Vertaal("Snom2'"), SUnit(), alBoth, [](B& t) { return Power(t.Snom2_); }});
  c.push_back({Vertaal("Snom3'"), SUnit(), alBoth, [](B& t) { return Power(t.Snom3_); }});
  c.push_back({Vertaal("Fasedraaiing12"), "Graden", alBoth, [](B& t) { return Num(t.FaseDraaiing12); }});
  c.push_back({Vertaal("Fasedraaiing13"), "Graden", alBoth, [](B& t) { return Num(t.FaseDraaiing13); }});
  c.push_back({Vertaal("Meetzijde"), "", alBoth, [](B& t) { return Int(t.SpanningsRegeling.Meetzijde); }});
  c.push_back({Vertaal("Regeling"), "", alBoth, [](B& t) { return Int(t.SpanningsRegeling.Status); }});
  // Uset and Uband stay in kV here, without the conversion to volts used on the other transformer
  // sheets, and the headings say so. There is no test on EigenAanwezig or Soort either.
  c.push_back({Vertaal("Uset"), "kV", alBoth, [](B& t) { return Num(t.SpanningsRegeling.Uset); }});
  c.push_back({Vertaal("Uband"), "kV", alBoth, [](B& t) { return Num(t.SpanningsRegeling.Uband); }});
  c.push_back({Vertaal("Rc"), "Ohm", alBoth, [](B& t) { return Num(t.SpanningsRegeling.Rc); }});
  c.push_back({Vertaal("Xc"), "Ohm", alBoth, [](B& t) { return Num(t.SpanningsRegeling.Xc); }});
  c.push_back({Vertaal("Type"), "", alNone, OfType<B>(&B::DwTrafotype, [](Y& t) { return TextOrEmpty(t.Naam); })});
  // Type columns written whatever the options are. For the rows with the flag set, the "S" in the
  // table does not reach the sheet: the heading takes SUnit and the value goes through Power.
  // Unom1 keeps "kV" and its stored value.
  const std::tuple<const char*, const char*, bool, double Y::*> always[] = {
      {"Snom1", "S", true, &Y::Snom1}, {"Snom2", "S", true, &Y::Snom2}, {"Snom3", "S", true, &Y::Snom3},
      {"Unom1", "kV", false, &Y::Unom1}, {"Unom2", "kV", false, &Y::Unom2}, {"Unom3", "kV", false, &Y::Unom3}};
  for (const auto& [name, unit, power, field] : always)
    c.push_back({Vertaal(name), power ? SUnit() : std::string(unit), alBoth,
                 OfType<B>(&B::DwTrafotype, [f = field, p = power](Y& t) { return p ? Power(t.*f) : Num(t.*f); })});
  if (run.Options.Typegegevens) {
    // The number in the third place steers heading, unit and value together. Sbij12 has kind 2, so
    // its name is translated, its unit is SUnit and its value is converted; Pnul has kind 1 and
    // differs from Pk12 only in the translated name.
    const std::tuple<const char*, const char*, int, double Y::*> values[] = {
        {"uk12", "%", 0, &Y::Uk12},    {"uk13", "%", 0, &Y::Uk13},    {"uk23", "%", 0, &Y::Uk23},
        {"Pk12", "kW", 0, &Y::Pk12},   {"Pk13", "kW", 0, &Y::Pk13},   {"Pk23", "kW", 0, &Y::Pk23},
        {"Sbij12", "S", 2, &Y::Sbij12}, {"Sbij13", "S", 2, &Y::Sbij13}, {"Sbij23", "S", 2, &Y::Sbij23},
        {"Pnul", "kW", 1, &Y::Pnul},   {"Inul", "A", 1, &Y::Inul},    {"R012", "Ohm", 0, &Y::R012},
        {"Z012", "Ohm", 0, &Y::Z012},  {"R013", "Ohm", 0, &Y::R013},  {"Z013", "Ohm", 0, &Y::Z013},
        {"R023", "Ohm", 0, &Y::R023},  {"Z023", "Ohm", 0, &Y::Z023},  {"Ik(2s)1", "kA", 0, &Y::Ik2s1},
        {"Ik(2s)2", "kA", 0, &Y::Ik2s2}, {"Ik(2s)3", "kA", 0, &Y::Ik2s3}};
    // kind 0: as is, 1 translated, 2 translated power in the display unit
    for (const auto& [name, unit, kind, field] : values)
      c.push_back({kind == 0 ? std::string(name) : Vertaal(name), kind == 2 ? SUnit() : std::string(unit), alBoth,
                   OfType<B>(&B::DwTrafotype, [f = field, k = kind](Y& t) { return k == 2 ? Power(t.*f) : Num(t.*f); })});
    // Builds the vector group with the first winding as given and the other two in lower case,
    // each followed by its Klok value. Winding texts YN, D and Y with Klok12 5 and Klok13 0 give
    // "YNd5y0". The two numbers keep the text from ever being empty, so Txt is used directly.
    c.push_back({Vertaal("Schakeling"), "", alBoth, OfType<B>(&B::DwTrafotype, [](Y& t) {
                   std::string s = WindingText(t.schak1) + Utf8LowerCase(WindingText(t.schak2)) + std::to_string(t.Klok12) +
                                   Utf8LowerCase(WindingText(t.schak3)) + std::to_string(t.Klok13);
                   return Txt(s);
                 })});
    // The two rows, u and i, give five columns each. The tuple spells out three member types
    // because the side is an int8_t, the size a double and the positions int16_t.
    const std::tuple<const char*, int8_t Y::*, double Y::*, int16_t Y::*, int16_t Y::*, int16_t Y::*> taps[] = {
        {"u", &Y::tapzijde_u, &Y::tapgrootte_u, &Y::tapmin_u, &Y::tapnom_u, &Y::tapmax_u},
        {"i", &Y::tapzijde_i, &Y::tapgrootte_i, &Y::tapmin_i, &Y::tapnom_i, &Y::tapmax_i}};
    for (const auto& [s, side, size, lo, nom, hi] : taps) {
      // The suffix is added before translation, so the text looked up is, for example, "Trapmin
      // u".
      const std::string sfx = std::string(" ") + s;
      c.push_back({Vertaal("Trapzijde" + sfx), "", alBoth, OfType<B>(&B::DwTrafotype, [f = side](Y& t) { return Int(t.*f); })});
      c.push_back({Vertaal("Trapgrootte" + sfx), "kV", alBoth, OfType<B>(&B::DwTrafotype, [f = size](Y& t) { return Num(t.*f); })});
      c.push_back({Vertaal("Trapmin" + sfx), "", alBoth, OfType<B>(&B::DwTrafotype, [f = lo](Y& t) { return Int(t.*f); })});
      c.push_back({Vertaal("Trapnom" + sfx), "", alBoth, OfType<B>(&B::DwTrafotype, [f = nom](Y& t) { return Int(t.*f); })});
      c.push_back({Vertaal("Trapmax" + sfx), "", alBoth, OfType<B>(&B::DwTrafotype, [f = hi](Y& t) { return Int(t.*f); })});
    }
  }
  TSheetLayout layout;
  // Three identifying columns plus five for each of three ends make 18, so 19 is the first column
  // after them. NameAligned is not needed because the number columns above carry alName
  // themselves.
  layout.ItalicFrom = 19;
  layout.FreezeCol = 4;
  layout.Remarks = true;
  WriteObjectSheet(run, SheetWord(GetThreeWindingTransformerPluralWord()), transformers, c, layout);
}

// Derives the workbook name from the network's file by replacing the last extension, in the same
// folder: "net.v2.abc" becomes "net.v2.xlsx", and a name without an extension gets one. A network
// without a file name gives an empty result.
std::string NetworkWorkbookName(const TNetwerk& network) {
  if (network.FileNaam.empty()) return {};
  std::filesystem::path p = PathFromUtf8(network.FileNaam);
  return PathToUtf8(p.replace_extension(".xlsx"));
}

}  // namespace

// Runs the whole export and returns the result of RunExcelExport. The sheets are written inside
// the function passed to it, which reports false without writing anything if no workbook can be
// opened.
bool ExportNetworkToExcel(TNetwerk& network, const TSheet* sheet) {
  // A copy, so the filter and the sheets work from one fixed set of options. They are read from
  // the global here, which means a caller must set CurrentExportOptions before the call.
  const TExportOptions options = CurrentExportOptions;
  return RunExcelExport(network, options, NetworkWorkbookName(network), [&]() {
    if (!OpenExcelWorkbook(std::string(ProductName), 0)) return false;
    // One run object goes through all writers and carries what they leave behind, such as
    // UsedPatterns, UsedGrowths and UsedBehaviours. A sheet that reads one of these lists has to
    // come after the sheets that fill it, so the order of the calls matters.
    TNetworkExportRun run{network, options, MakeExportFilter(sheet, options)};
    WriteNodeSheet(run);
    WriteMainCableSheet(run);
    WriteCableSheet(run);
    WriteConnectionSheet(run);
    WriteLinkSheet(run);
    WriteChokeCoilSheet(run);
    WriteTransformerSheet(run);
    WriteSpecialTransformerSheet(run);
    WriteThreeWindingSheet(run);
    WriteElementSheets(run);
    WriteSecondarySheets(run);
    WriteCableObjectSheets(run);
    WriteSharedObjectSheets(run);
    WriteRemarksSheet(run);
    return true;
  });
}

// Exports without asking for options: it overwrites the global ones for the duration of the call,
// because ExportNetworkToExcel takes no options of its own. Options not set here keep their
// current value.
bool ExportNetworkForMacro(TNetwerk& network, const std::string& fileName) {
  // Must be copied before the first assignment, since o below is a reference to the global itself
  // and not a second copy.
  const TExportOptions kept = CurrentExportOptions;
  TExportOptions& o = CurrentExportOptions;
  o.AllSheets = o.AllObjects = o.Typegegevens = o.Bijzonderheden = o.Betrouwbaarheidsgegevens = true;
  // Turns plain saving off and gives the target through SaveAsFileNaam instead, so the result is
  // meant for fileName and not for the name derived from the network.
  o.Save = false;
  o.SaveAsFileNaam = fileName;
  o.Close = true;
  bool ok = false;
  try {
    ok = ExportNetworkToExcel(network, nullptr);
  } catch (...) {
    // Restores the global options before the exception leaves, so a failed macro export does not
    // change what the next export uses. The normal path does the same below.
    CurrentExportOptions = kept;
    throw;
  }
  CurrentExportOptions = kept;
  return ok;
}

}  // namespace wexa
