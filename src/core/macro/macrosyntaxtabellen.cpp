/*
 * Fills the macro editor's lists from tables and rules written out by hand. For completion, a kind
 * word is first turned into a number by GetMacroObjectKind, and predicates over groups of kinds
 * then decide which entries are added, in the order in which the rules stand. Keyword colouring
 * and parameter hints are plain table lookups that share nothing with those rules. No state
 * changes between calls: the tables are constant, and results go into the caller's list or a new
 * string.
 */
#include "core/macro/macrosyntaxtabellen.h"

#include <initializer_list>
#include <utility>

#include "core/macro/macrotaal.h"
#include "platform/stringlist.h"

namespace wexa {

namespace {

// Separate from the parser's command table, so a command added there is not listed for colouring
// until it is added here too. The words are handed over as they stand, which is why they must be
// in lower case here.
constexpr const char* syntaxKeywords[] = {
    "set", "add", "subtract", "multiply", "divide", "setselection", "addselection", "subtractselection",
    "multiplyselection", "divideselection", "forselection", "for", "while", "if", "else", "repeat", "until", "loop",
    "end", "loadflow", "netload", "earthing", "shortcircuit", "voltagedip", "takeover", "trace", "route", "feeding",
    "direction", "open", "close", "saveas", "addsheets", "getsheets", "clearsheet", "title", "gettitle",
    "setscreenupdating", "write", "read", "bold", "fontcolor", "backcolor", "border", "merge", "align", "fit",
    "addformatcondition", "copy", "put", "get", "textresultcolor", "text", "debug", "shownetwork", "opennetwork",
    "savenetwork", "restorenetwork", "storenetwork", "exportnetwork", "input", "store", "restore", "tfopenforread",
    "tfopenforwrite", "tfread", "tfreadln", "tfwrite", "tfwriteln", "tfclose", "viewcolor", "view", "procedure",
    "call", "addselectedtoselection"};

// An initializer_list does not own its elements. The arrays behind Keywords live as long as the
// table only because the table itself is initialised with the braces; a THint given its keywords
// by a later assignment would be left pointing at dead storage.
struct THint {
  // Commands that take the same parameters share one row, so a changed hint text changes for the
  // whole group.
  std::initializer_list<const char*> Keywords;
  const char* Hint;
};

// Keywords stand in capitals because the lookup compares them exactly. Square brackets in a hint
// mark an optional parameter and a slash marks alternatives. The texts are for display only: the
// parser checks counts against its own command table, so a change in the number of parameters has
// to be made in both places. LOOP, for instance, names four values here and has 4 as both minimum
// and maximum there.
const THint syntaxHints[] = {
    {{"SET", "ADD", "SUBTRACT", "MULTIPLY", "DIVIDE"}, "Variabele/Object.Attribuut, Waarde"},
    {{"SETSELECTION", "ADDSELECTION", "SUBTRACTSELECTION", "MULTIPLYSELECTION", "DIVIDESELECTION"},
     "Object.Attribuut, Waarde"},
    {{"FORSELECTION", "FOR"}, "ExtendedObject, ObjectVariabele"},
    {{"IF", "WHILE", "UNTIL"}, "Waarde1, Vergelijkingsteken, Waarde2"},
    {{"LOOP"}, "Variabele, Van, Naar, Stap"},
    {{"LOADFLOW"}, "Jaar, Opwekking, Belasting, NetvoedingsSpanning, OVStatus, MotorStatus, SpecialeGeneratorStatus"},
    {{"NETLOAD"}, "Periode, OptimalisatieSoort, TrapstandenAanpassen, Extra"},
    {{"EARTHING"}, "Knooppuntconfiguratie, Aansluitingsconfiguratie"},
    {{"SHORTCIRCUIT"}, "NIL/Object, SluitingIndex, BoogweerstandIndex"},
    {{"VOLTAGEDIP"}, "NIL/Node, Set"},
    {{"TRACE"}, "Node, Branch, [Limited]"},
    {{"ROUTE"}, "Node/Element, Node/Element"},
    {{"FEEDING"}, "Node/Element"},
    {{"DIRECTION"}, "Object, [Nevenrichtingenniveau]"},
    {{"OPEN", "SAVEAS"}, "BestandsIndex, BestandsNaam"},
    {{"CLOSE", "TFCLOSE"}, "BestandsIndex"},
    {{"ADDSHEETS"}, "BestandsIndex, Aantal"},
    {{"GETSHEETS"}, "BestandsIndex, Variabele"},
    {{"CLEARSHEET"}, "BestandsIndex, Blad"},
    {{"TITLE"}, "BestandsIndex, Blad, Titel"},
    {{"GETTITLE"}, "BestandsIndex, Blad, Variabele"},
    {{"WRITE"}, "BestandsIndex, Blad, Rij, Kolom, Waarde"},
    {{"READ"}, "BestandsIndex, Blad, Rij, Kolom, Variabele/Object.Attribuut"},
    {{"BOLD", "FIT", "MERGE", "BORDER"}, "BestandsIndex, Blad, Rij1, Kolom1, Rij2, Kolom2"},
    {{"COLOR", "FONTCOLOR", "BACKCOLOR"}, "BestandsIndex, Blad, Rij1, Kolom1, Rij2, Kolom2, Kleur"},
    {{"ALIGN"}, "BestandsIndex, Blad, Rij1, Kolom1, Rij2, Kolom2, Alignment"},
    {{"COPY"}, "BestandsIndex, Blad, Rij1, Kolom1, Rij2, Kolom2, NaarBlad, Rij, Kolom"},
    {{"ADDFORMATCONDITION"},
     "BestandsIndex, Blad, Rij1, Kolom1, Rij2, Kolom2, ConditieType, Operator, Formule, FontKleur, CelKleur"},
    {{"PUT"}, "ArrayIndex, Rij1, Kolom1, Rij2, Kolom2, NaarBestandsIndex, NaarBlad, Rij, Kolom"},
    {{"GET"}, "BestandsIndex, Blad, Rij1, Kolom1, Rij2, Kolom2, NaarArrayIndex, Rij, Kolom"},
    {{"TEXTRESULTCOLOR"}, "Kleur"},
    {{"TEXT", "DEBUG"}, "Waarde, [Waarde]"},
    {{"SHOWNETWORK"}, "[Naam]"},
    {{"SAVENETWORK", "OPENNETWORK", "EXPORTNETWORK"}, "BestandsNaam"},
    {{"STORENETWORK", "RESTORENETWORK"}, "NetwerkIndex"},
    {{"INPUT"}, "Variabele/Object.Attribuut, Kenmerk"},
    {{"STORE"}, "ArrayIndex, Rij, Kolom, Waarde"},
    {{"RESTORE"}, "ArrayIndex, Rij, Kolom, Variabele/Object.Attribuut"},
    {{"TFOPENFORREAD", "TFOPENFORWRITE"}, "BestandsIndex, BestandsNaam, Separator"},
    {{"TFWRITE", "TFWRITELN"}, "BestandsIndex, Waarde, [Waarde]"},
    {{"TFREAD", "TFREADLN"}, "BestandsIndex, Variabele/Object.Attribuut, [Variabele/Object.Attribuut]"},
    {{"VIEWCOLOR"}, "Object, Kleur"},
    {{"VIEW"}, "Object, Waarde, [Waarde]"},
    {{"PROCEDURE", "CALL"}, "ProcedureNaam"},
    {{"ADDSELECTEDTOSELECTION"}, "Selectienaam"},
};

// Kind groups of the completion rules.
bool IsBranchKind(int32_t k) { return (k >= 20 && k <= 26) || k == 29; }
// The range also spans 43, a code without a name in the kind table, so GetMacroObjectKind does not
// return it. A new kind numbered within the range gets the element attributes without a change
// here.
bool IsElementKind(int32_t k) { return k >= 30 && k <= 46; }
bool IsSecondaryKind(int32_t k) { return k >= 50 && k <= 56; }
// Code 10 is the node, which belongs to none of the three groups and is therefore tested on its
// own.
bool IsNetworkKind(int32_t k) { return k == 10 || IsBranchKind(k) || IsElementKind(k) || IsSecondaryKind(k); }
// These kinds, from LOADBEHAVIOUR to SCENARIO, share only Name, Sort and MainSort with the network
// kinds.
bool IsSharedKind(int32_t k) { return k >= 60 && k <= 65; }
// For sets of kinds that do not form a range, such as 22, 26 and 44.
bool In(int32_t k, std::initializer_list<int32_t> kinds) {
  for (const int32_t x : kinds)
    if (x == k) return true;
  return false;
}

// Keeps a reference and not a copy, so the list must outlive this helper. It is meant to live
// within one call that fills the list.
class TEntries {
 public:
  explicit TEntries(TStringList& list) : list_(list) {}
  // One call gives several names the same type. Names "R" and "X" with type "Real" become
  // "property R: Real" and "property X: Real", in that order.
  void Add(std::initializer_list<const char*> names, const char* type) {
    for (const char* n : names) list_.Add(std::string("property ") + n + ": " + type);
  }
  // Adds one entry for the whole series, not nine: "LoadP" becomes "property LoadP1..9: Real". The
  // temporary string behind c_str() lasts until the end of the full expression, so it is still
  // valid while Add copies its text into the entry.
  void Numbered(const char* name, const char* type) { Add({(std::string(name) + "1..9").c_str()}, type); }

 private:
  TStringList& list_;
};

}  // namespace

// Earlier contents are dropped first, so filling the same list again does not double the words.
void MacroKeywordList(TStringList& list) {
  list.Clear();
  for (const char* k : syntaxKeywords) list.Add(k);
}

// Compares with exact case, so "SET" finds its hint while "set" gives an empty string; the caller
// has to convert to capitals first. The first row that holds the keyword wins.
std::string MacroParameterHint(std::string_view keyword) {
  for (const THint& h : syntaxHints)
    for (const char* k : h.Keywords)
      if (keyword == k) return h.Hint;
  return {};
}

// The rules run from top to bottom and each adds to the end, so their order is the order of the
// list. SHEET (63) shows the path: it is a shared kind, which gives Name, Sort and MainSort, its
// own rule adds Color and Comment, and the rule for Nr adds the sixth and last entry. Moving a
// rule changes the order that the user sees.
void MacroCompletionList(std::string_view kindText, TStringList& list) {
  list.Clear();
  const int32_t k = GetMacroObjectKind(kindText);
  // Neither code matches any rule below, so this return saves work but does not change the result.
  // The list has already been cleared at this point.
  if (k == 0 || k == 1) return;
  TEntries e(list);
  // At most one of branch, element and secondary is true, and net is true with each of them. CABLE
  // gives 26, so net and branch hold; NODE gives 10, where only net holds.
  const bool net = IsNetworkKind(k);
  const bool branch = IsBranchKind(k);
  const bool element = IsElementKind(k);
  const bool secondary = IsSecondaryKind(k);
  // 1-3
  if (net || IsSharedKind(k)) e.Add({"Name", "Sort"}, "Text"), e.Add({"MainSort"}, "Integer");
  if (net) {
    e.Add({"Specifics"}, "Text");
    e.Add({"Selected", "Live", "Alive"}, "Boolean");
    e.Add({"Group", "Direction", "Feeding"}, "Integer");
    e.Add({"Sheets"}, "Text");
  }
  if (k == 63) e.Add({"Color"}, "Integer"), e.Add({"Comment"}, "Text");
  // 4-11
  if (k == 10) {
    e.Add({"Short", "ID"}, "Text");
    e.Add({"Unom"}, "Real");
    e.Add({"BusbarSystem", "Function"}, "Text");
    e.Add({"Branches", "ClosedBranches", "Elements", "ClosedElements"}, "Integer");
  }
  // A connection is offered twice: as text under the plain name and as an object under the name
  // that ends in Object. The other connection attributes below follow the same pattern.
  if (element || secondary) e.Add({"Node"}, "Text"), e.Add({"NodeObject"}, "Object");
  if (secondary) {
    e.Add({"In"}, "Text");
    e.Add({"InObject"}, "Object");
    e.Add({"ToNode"}, "Text");
    e.Add({"ToNodeObject"}, "Object");
    e.Add({"Side"}, "Integer");
  }
  if (branch) {
    e.Add({"FirstNode", "SecNode"}, "Text");
    if (k == 29) e.Add({"ThirdNode"}, "Text");
  }
  if (k == 10 || branch) e.Add({"Serial"}, "Integer");
  // Elements are left out on purpose of this condition, because the next rule gives them SubNr
  // instead.
  if (k == 10 || branch || secondary || k == 60 || k == 61 || k == 63) e.Add({"Nr"}, "Integer");
  if (element) e.Add({"SubNr"}, "Integer");
  if (k == 25) e.Add({"Kind"}, "Text");
  // 12-28
  if (In(k, {22, 26, 44})) e.Add({"Length"}, "Real");
  if (k == 26) {
    e.Add({"Parts", "Loads"}, "Integer");
    e.Add({"Firsthprotection", "Sechprotection"}, "Text");
  }
  if (In(k, {22, 23, 26})) e.Add({"R", "X"}, "Real");
  if (In(k, {22, 26})) e.Add({"C", "R0", "X0", "C0", "Inom", "Ik1s"}, "Real");
  if (k == 23) e.Add({"Unom", "Inom"}, "Real");
  if (In(k, {24, 29})) e.Add({"Unom1", "Unom2"}, "Real");
  if (k == 24) e.Add({"Pnul", "Inul", "R0", "Z0", "Ik2s"}, "Real"), e.Add({"Clock"}, "Integer");
  if (k == 29)
    e.Add({"Unom3", "Snom1", "Snom2", "Snom3", "uk12", "uk13", "uk23", "Pk12", "Pk13", "Pk23", "S@k12", "S@13", "S@23",
           "Pnul", "Inul"},
          "Real");
  // Three branch kinds and one element, TRANSFORMERLOAD (38), have tap data, so neither group
  // predicate would fit here.
  if (In(k, {24, 25, 29, 38})) {
    e.Add({"TapSide"}, "Integer");
    e.Add({"TapSize"}, "Real");
    e.Add({"TapMin", "TapNom", "TapMax"}, "Integer");
  }
  if (k == 36) e.Add({"Number"}, "Integer");
  if (k == 32) e.Add({"Qmin", "Qmax"}, "Real");
  if (In(k, {51, 52, 53})) e.Add({"Type", "ShortType"}, "Text"), e.Add({"Unom", "Inom"}, "Real");
  // The tests on 53 are interleaved to keep related entries together. A breaker gets Switchtime,
  // Ikmake, Ikbreak and then the other three; a switch (51) gets Ikmake followed directly by those
  // three.
  if (In(k, {51, 53})) {
    if (k == 53) e.Add({"Switchtime"}, "Real");
    e.Add({"Ikmake"}, "Real");
    if (k == 53) e.Add({"Ikbreak"}, "Real");
    e.Add({"Ikdynamic", "Ikthermic", "Tthermic"}, "Real");
  }
  if (k == 52) e.Add({"ThreePhase"}, "Boolean");
  if (k == 53) {
    // Each of the four prefixes yields 19 entries: seven written out and twelve from the list of
    // suffixes, 76 in all. They go to the list directly because their names are put together at
    // run time, while Add takes names that are ready-made.
    for (const char* relay : {"Current1", "Current2", "Earth1", "Earth2"}) {
      const std::string r = relay;
      list.Add("property " + r + ": Boolean");
      list.Add("property " + r + "_direction: Integer");
      list.Add("property " + r + "_directionangle: Real");
      list.Add("property " + r + "_Type: Text");
      list.Add("property " + r + "_ShortType: Text");
      list.Add("property " + r + "_Inom: Real");
      list.Add("property " + r + "_Sort: Integer");
      for (const char* s : {"_I>", "_t>", "_I>>", "_t>>", "_I>>>", "_t>>>", "_k", "_alfa", "_beta", "_c", "_d", "_e"})
        list.Add("property " + r + s + ": Real");
    }
    e.Add({"Voltage"}, "Boolean"), e.Add({"Voltage_Type"}, "Text");
    e.Add({"Distance"}, "Boolean"), e.Add({"Distance_Type"}, "Text");
  }
  if (k == 54) e.Add({"PhaseCurrent", "EarthCurrent", "ResponseTime", "RemoteStatus"}, "Real");
  if (In(k, {51, 53})) {
    e.Add({"FailureFrequency", "RepairDuration"}, "Real");
    if (k == 53) e.Add({"Remotestatus"}, "Boolean");
    e.Add({"Remotecontrol"}, "Boolean");
    if (k == 53) e.Add({"Refusechance"}, "Real");
  }
  // 29-39: results
  if (net) e.Add({"Result"}, "Text");
  if (k == 10) {
    e.Add({"U", "Unight", "Ua", "Ub", "Uc"}, "Real");
    e.Add({"Safe"}, "Boolean");
    e.Add({"Tfree", "dUfn", "Un", "dUf", "dUfnmax", "Unmax", "dUfmax", "Upe"}, "Real");
  }
  if (branch) e.Add({"S1", "I1", "S2", "I2", "Load"}, "Real");
  if (k == 29) e.Add({"P3", "Q3", "S3", "I3"}, "Real");
  if (branch) e.Add({"Load", "Ploss"}, "Real");
  if (k == 26) {
    e.Add({"Investment", "Losses"}, "Real");
    e.Add({"NewType", "NewTypeShort"}, "Text");
    e.Add({"NewTypeStatus", "Unsafes"}, "Integer");
    e.Add({"Firm"}, "Boolean");
  }
  if (In(k, {24, 25, 29})) e.Add({"NewTap"}, "Integer");
  // All branch kinds except 29, so the list is written out instead of using the branch flag.
  if (In(k, {20, 21, 22, 23, 24, 25, 26}))
    e.Add({"I1a", "I1b", "I1c", "I1n", "I1pe", "I1a_ang", "I1b_ang", "I1c_ang", "I2a", "I2b", "I2c", "I2n", "I2pe",
           "I2a_ang", "I2b_ang", "I2c_ang"},
          "Real");
  if (In(k, {21, 26})) e.Add({"I1h1", "I1h2", "I1h3", "I1h4", "I2h1", "I2h2", "I2h3", "I2h4"}, "Real");
  if (element) {
    e.Add({"S", "I", "Load", "Ia", "Ib", "Ic", "In", "Ipe", "Ia_ang", "Ib_ang", "Ic_ang"}, "Real");
    e.Add({"Selective"}, "Boolean");
    e.Add({"F", "D", "Pmy", "NDE"}, "Real");
    if (In(k, {37, 38})) e.Add({"Lm", "Gm", "Sm"}, "Real");
  }
  if (k == 44) {
    e.Add({"Safe"}, "Boolean"), e.Add({"Tfree"}, "Real"), e.Add({"SafeBehind"}, "Boolean");
    e.Add({"TfreeBehind", "Ik"}, "Real"), e.Add({"Firm"}, "Boolean");
  }
  // 40-51: switches and types
  if (k == 10) {
    e.Add({"Simultaneousness", "TF_Frequency", "TF_U", "TF_Angle", "GX", "GY"}, "Real");
    e.Add({"sne", "see"}, "Switchstate");
    e.Add({"Re"}, "Real");
    e.Add({"h1L", "h2L", "h3L", "h4L"}, "Integer");
    e.Add({"h1", "h2", "h3", "h4"}, "Boolean");
  }
  if (branch) {
    e.Add({"FirstSwitch", "SecSwitch"}, "Switchstate");
    if (k == 29) e.Add({"ThirdSwitch"}, "Switchstate");
    e.Add({"Switchstate"}, "Integer");
  }
  // Unlike the phase currents above, these switches are not offered for the general kind BRANCH
  // (20).
  if (In(k, {21, 22, 23, 24, 25, 26})) e.Add({"sn1", "se1", "sn2", "se2"}, "Switchstate");
  if (In(k, {21, 26})) e.Add({"sh11", "sh21", "sh31", "sh41", "sh12", "sh22", "sh32", "sh42"}, "Switchstate");
  if (In(k, {24, 25})) {
    e.Add({"sne"}, "Switchstate"), e.Add({"Rne", "Xne"}, "Real");
    e.Add({"see"}, "Switchstate"), e.Add({"Re"}, "Real");
  }
  if (branch) {
    e.Add({"FirstNodeObject", "SecNodeObject"}, "Object");
    if (k == 29) e.Add({"ThirdNodeObject"}, "Object");
  }
  if (In(k, {23, 24, 25, 29})) e.Add({"Type"}, "Text");
  if (k == 26) {
    e.Add({"Type1", "ShortType1"}, "Text");
    e.Add({"Length1"}, "Real");
    e.Add({"Exists"}, "Boolean");
    e.Add({"CableGroup"}, "Integer");
    // The names in this loop are all Real; the series with another type follow separately, since
    // Numbered takes one type per call.
    for (const char* n : {"LoadDistance", "LoadP", "LoadQ", "LoadPa", "LoadQa", "LoadPb", "LoadQb", "LoadPc", "LoadQc",
                          "SADistance"})
      e.Numbered(n, "Real");
    e.Numbered("SANumber", "Integer");
    e.Numbered("SAType", "Text");
    e.Numbered("PLDistance", "Real");
    e.Numbered("PLNumber", "Integer");
    e.Numbered("PLType", "Text");
  }
  if (In(k, {24, 25})) e.Add({"Snom"}, "Real");
  if (k == 24) e.Add({"uk", "Pk"}, "Real");
  if (In(k, {24, 25})) e.Add({"Tap"}, "Integer");
  if (k == 29) e.Add({"TapControl", "TapAdjust"}, "Integer"), e.Add({"Smax1", "Smax2", "Smax3"}, "Real");
  if (k == 25) e.Add({"Umin", "Umax"}, "Real");
  if (element) {
    e.Add({"Switch"}, "Switchstate"), e.Add({"SwitchState"}, "Integer");
    // The general kind ELEMENT (30) gets Switch and SwitchState but not this entry.
    if (k != 30) e.Add({"sn"}, "Switchstate");
  }
  // 52-67: element kinds
  if (k == 31) e.Add({"Umin", "Umax", "Ik2nom"}, "Real");
  if (In(k, {32, 33, 34, 35, 36, 38, 41, 42})) e.Add({"Type"}, "Text");
  if (k == 32) e.Add({"fPstatic", "UQstatic"}, "Real"), e.Add({"Control"}, "Text"), e.Add({"Uref"}, "Real");
  if (In(k, {32, 33, 34, 45})) e.Add({"Pref"}, "Real");
  if (In(k, {32, 33, 42})) e.Add({"CosRef"}, "Real");
  if (In(k, {32, 33, 38, 42, 45})) e.Add({"Snom"}, "Real");
  if (k == 35) e.Add({"Pmref", "IsInom"}, "Real");
  if (In(k, {34, 35, 36})) e.Add({"Pnom"}, "Real");
  if (k == 36) e.Add({"InUse"}, "Integer"), e.Add({"Lref"}, "Real");
  if (In(k, {37, 38})) e.Add({"PL", "QL", "Large", "Small"}, "Real"), e.Add({"NoGrowth"}, "Boolean");
  if (k == 38) e.Add({"Unom1", "Unom2", "uk", "Pk", "Pnul"}, "Real"), e.Add({"Tap"}, "Integer");
  if (In(k, {39, 40})) e.Add({"QC"}, "Real");
  if (k == 42) e.Add({"WindSpeed", "Rg", "Xd2", "Ip", "Istat"}, "Real");
  if (In(k, {37, 44}))
    e.Add({"Pa", "Qa", "Pb", "Qb", "Pc", "Qc", "Pab", "Qab", "Pac", "Qac", "Pbc", "Qbc"}, "Real");
  if (k == 44) {
    e.Add({"PL", "QL"}, "Real");
    e.Add({"se", "shp", "shn", "she", "sie", "sne", "see"}, "Switchstate");
    e.Add({"Re", "Length"}, "Real");
    e.Add({"CableType", "ProtectionType"}, "Text");
    e.Add({"SAnumber"}, "Integer"), e.Add({"SAtype"}, "Text");
    e.Add({"PLnumber"}, "Integer"), e.Add({"PLtype"}, "Text");
  }
  if (k == 45) e.Add({"Qref", "SoC", "Capacity"}, "Real");
  // 68-71
  if (k == 60) e.Add({"ConstantP", "ConstantQ"}, "Real");
  if (k == 61) e.Add({"Scaling", "Growth"}, "Real"), e.Add({"GrowthSort"}, "Integer");
  // Secondary kinds are absent because 51 and 53 already received FailureFrequency and
  // RepairDuration above; adding them here would list those two twice.
  if (k == 10 || branch || element)
    e.Add({"FailureFrequency", "RepairDuration", "MaintenanceFrequency", "MaintenanceDuration",
           "MaintenanceCutOffDuration"},
          "Real");
  // These names closely resemble type names, so an entry can read "property Real: Real"; the first
  // word is the attribute and the second its type.
  if (net) {
    e.Add({"Bool", "Bool1", "Bool2"}, "Boolean");
    e.Add({"Real", "Real1", "Real2"}, "Real");
    e.Add({"String", "String1", "String2"}, "Text");
    e.Add({"Object", "Object1", "Object2"}, "Object");
  }
}

}  // namespace wexa
