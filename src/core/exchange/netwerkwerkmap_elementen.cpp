// The network workbook's element sheets: one per element kind, the common columns, the
// reliability columns, the kind's own columns and the remark columns.
#include <cmath>
#include <numbers>

#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/engineering/warmtepomp.h"
#include "core/attributes/attributen.h"
#include "core/exchange/netwerkwerkmap_intern.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace netwerkwerkmap_detail {

namespace {

// A voltage in kV for display in V: the phase voltage in whole volts at a low-voltage node,
// else the line voltage.
TExcelValue DisplayVoltage(const TElement& e, double kV) {
  // Takes a line voltage in kV: 0.4 at a low-voltage node gives 0.4 * 1000 / 1.732 = 230.9, shown
  // as 231. The column heading is plain V in both cases, so one sheet can hold phase voltages in
  // some rows and line voltages in others.
  if (IsLowVoltageNode(e.Knooppunt)) return Num(RoundToDecimalPlaces(0, kV * 1000 / std::numbers::sqrt3));
  // Not rounded here, so 10.25 kV becomes 10250 V and any decimals of the stored value are kept.
  return Num(kV * 1000);
}

// Builds the columns that start every element sheet; each writer takes this list first and appends
// its own columns behind it. It is a template because the getters read the fields straight from T,
// so an element class without one of these fields does not compile. A getter that reads through
// Knooppunt itself tests it first, as an element may have no node.
template <class T>
TColumns<T> CommonElementColumns(const TNetworkExportRun& run) {
  // Eight columns, at index 0 to 7. ElementLayout refers to them by position, so adding, removing
  // or moving one here means changing the indexes there as well.
  TColumns<T> c = {
      {Vertaal("Subnummer"), "", alNone, [](T& e) { return Int(e.SubNr); }},
      {Vertaal("Naam"), "", alNone, [](T& e) { return TextOrEmpty(e.Naam); }},
      {"ID", "", alNone, [](T& e) { return TextOrEmpty(GetObjectIDText(&e)); }},
      {Vertaal("Knooppunt.Nummer"), "", alNone, [](T& e) { return e.Knooppunt ? Int(e.Knooppunt->Nr) : TExcelValue(); }},
      {Vertaal("Knooppunt.Naam"), "", alNone, [](T& e) { return NameOf(e.Knooppunt); }},
      {Vertaal("Knooppunt.ID"), "", alNone,
       [](T& e) { return e.Knooppunt ? TextOrEmpty(GetObjectIDText(e.Knooppunt)) : TExcelValue(); }},
      {Vertaal("Veld"), "", alNone, [](T& e) { return TextOrEmpty(e.Veld); }},
      {Vertaal("Schakelstand"), "", alNone,
       [](T& e) { return Txt(SwitchStateText(MergeThreePhaseStates(e.s_L1, e.s_L2, e.s_L3))); }},
  };
  // The reliability columns come between the common and the kind's own columns. With the option
  // on, the first own column moves from index 8 to index 13, so a layout must not point at own
  // columns by a fixed number.
  if (run.Options.Betrouwbaarheidsgegevens) {
    c.push_back({Vertaal("Faalfrequentie"), YearUnit(), alBoth, [](T& o) { return Num(o.Faalfrequentie); }});
    c.push_back({Vertaal("Reparatieduur"), "min", alBoth, [](T& o) { return Num(o.Reparatieduur); }});
    c.push_back({Vertaal("Onderhoudsfrequentie"), YearUnit(), alBoth, [](T& o) { return Num(o.Onderhoudsfrequentie); }});
    c.push_back({Vertaal("Onderhoudsduur"), "min", alBoth, [](T& o) { return Num(o.Onderhoudsduur); }});
    c.push_back({Vertaal("Onderhoudsafbreekduur"), "min", alBoth, [](T& o) { return Num(o.Onderhoudsafbreekduur); }});
  }
  return c;
}

// The layout shared by the element sheets. It is returned by value, so a writer can change its
// copy, as WriteLoads does, without touching the other sheets.
TSheetLayout ElementLayout() {
  TSheetLayout layout;
  // Counted from zero, 8 is the first column after the eight of CommonElementColumns: a
  // reliability column when those are exported, else the first column of the kind itself.
  layout.ItalicFrom = 8;
  layout.FreezeCol = 4;
  // Index 1 is the element's name and index 4 the name of its node, in the order set by
  // CommonElementColumns.
  layout.NameAligned = {1, 4};
  layout.Remarks = true;
  return layout;
}

// The last step of every writer: gathers the objects of one kind and hands them with the columns
// to WriteObjectSheet. T and kind must belong together, since nothing here checks that the class
// fits the kind. Without a remark function an empty std::function is passed on; only the loads
// supply their own.
template <class T>
void WriteElementSheet(TNetworkExportRun& run, uint8_t kind, const TColumns<T>& columns,
                       const TSheetLayout& layout = ElementLayout(),
                       const std::function<TExcelValue(T&, const std::string&)>& remark = {}) {
  // The kind becomes a mask with a single bit, so kind 3 gives 8. The cast to 16 bits leaves room
  // for kinds 0 to 15; a kind of 16 or higher would end up as an empty mask.
  const auto elements = OfClass<T>(run.Collect(false, static_cast<uint16_t>(1u << kind), 0, false, 0));
  WriteObjectSheet(run, LowerCaseCapitalizeFirstLetter(GetElementKindPluralWord(kind)), elements, columns, layout, remark);
}

// The peak and hour units are the current power unit with a letter added, so kW gives kWp and kWh.
// They are functions, not constants, so that they follow PUnit at the moment the columns are
// built.
std::string PUnitPeak() { return PUnit() + "p"; }
std::string PUnitHours() { return PUnit() + "h"; }

// Either pointer may be null and then counts as an empty name. Used for loads and transformer
// loads, which have a fixed and a variable harmonics type next to each other.
std::string HarmonicTypesText(const THarmonischenType* fixed, const THarmonischenType* variable) {
  return JoinTwoTexts(fixed ? fixed->Naam : std::string(), variable ? variable->Naam : std::string(), " & ", "", "");
}

// The getters that look up a pattern capture run by reference. That holds because the column list
// is local to the writer and is used up by WriteElementSheet before the writer returns; a list
// kept longer would refer to a run that may be gone.
void WriteSources(TNetworkExportRun& run) {
  using T = TNetvoeding;
  auto c = CommonElementColumns<T>(run);
  // The three voltages go through DisplayVoltage and so depend on the node: the same stored value
  // gives another number at a low-voltage node than elsewhere.
  c.push_back({"Umin", "V", alBoth, [](T& e) { return DisplayVoltage(e, e.Umin); }});
  c.push_back({"Umax", "V", alBoth, [](T& e) { return DisplayVoltage(e, e.Umax); }});
  c.push_back({Vertaal("Uprofiel"), "V", alBoth, [](T& e) { return DisplayVoltage(e, e.Uref); }});
  c.push_back({Vertaal("Sk\"nom"), "MVA", alBoth, [](T& e) { return Num(e.Sk2nom); }});
  c.push_back({"sn", "", alNone, [](T& e) { return InUit(e.s_N); }});
  c.push_back({Vertaal("Profiel"), "", alNone, [&run](T& e) { return run.Pattern(e.Patroon); }});
  WriteElementSheet(run, ekNetvoeding, c);
}

// Which setpoint cells are filled depends on the control mode: power factor control fills cos phi
// and the direction of Q, voltage control fills Uref and the U/Q droop, reactive power control
// fills Qref and the direction of Q. The other setpoints stay blank, even when the object still
// holds a value for them.
void WriteSynchronousGenerators(TNetworkExportRun& run) {
  using T = TSyngen;
  using Y = TSyngenType;
  auto c = CommonElementColumns<T>(run);
  // Under a heading from PUnit, QUnit or SUnit the value goes through Power; under a fixed unit it
  // goes through Num. Keep that pairing when adding a column, or number and unit no longer belong
  // together.
  c.push_back({Vertaal("Pref"), PUnit(), alBoth, [](T& e) { return Power(e._Pref); }});
  c.push_back({Vertaal("f/P-statiek"), "%", alBoth, [](T& e) { return Num(e.fPStatiek); }});
  c.push_back({Vertaal("Regeling"), "", alNone, [](T& e) {
                 // Indexed by the control mode, so the order of the words must follow the numeric
                 // values of the sgr constants, with sgrQ as the last one.
                 static const char* const words[] = {"cosinus phi", "spanning", "blindvermogen"};
                 // The upper bound keeps a mode beyond sgrQ from reading past the three words;
                 // such an object gets an empty cell.
                 return e._Regeling <= sgrQ ? Txt(Vertaal(words[e._Regeling])) : TExcelValue();
               }});
  c.push_back({Vertaal("Uref"), "V", alBoth, [](T& e) { return e._Regeling == sgrU ? DisplayVoltage(e, e.Uref) : TExcelValue(); }});
  c.push_back({Vertaal("U/Q-statiek"), "%", alBoth, [](T& e) { return e._Regeling == sgrU ? Num(e.UQstatiek) : TExcelValue(); }});
  c.push_back({"cos phi", "", alBoth, [](T& e) { return e._Regeling == sgrCos ? Num(e.Cosref) : TExcelValue(); }});
  c.push_back({Vertaal("Qref"), QUnit(), alBoth, [](T& e) { return e._Regeling == sgrQ ? Power(e.Qref) : TExcelValue(); }});
  // The direction is a word next to the size of the reactive power: NeemtQ gives "opnemen"
  // (absorbing), otherwise "leveren" (supplying). Under voltage control there is no set direction,
  // so the cell is empty.
  c.push_back({"Q", "", alNone, [](T& e) {
                 if (e._Regeling != sgrCos && e._Regeling != sgrQ) return TExcelValue();
                 return Txt(Vertaal(e.NeemtQ ? "opnemen" : "leveren"));
               }});
  c.push_back({Vertaal("Profiel"), "", alNone, [&run](T& e) { return run.Pattern(e.Patroon); }});
  c.push_back({Vertaal("Type"), "", alNone, [](T& e) { return NameOf(e.SyngenType); }});
  // OfType takes the member that points to the element's type and a getter that works on the type
  // itself, so the getters can be written in terms of the type only.
  c.push_back({Vertaal("Unom"), "kV", alBoth, OfType(&T::SyngenType, [](Y& t) { return Num(t.Unom); })});
  c.push_back({Vertaal("Snom"), SUnit(), alBoth, OfType(&T::SyngenType, [](Y& t) { return Power(t.Snom); })});
  // Name, nominal voltage and nominal power of the type are on the sheet regardless; the option
  // only adds the remaining type data. The columns are left out altogether when it is off, not
  // left blank, so the position of a column depends on the options.
  if (run.Options.Typegegevens) {
    c.push_back({Vertaal("cos phi nom"), "", alBoth, OfType(&T::SyngenType, [](Y& t) { return Num(t.Cosnom); })});
    c.push_back({"Qmin", QUnit(), alBoth, OfType(&T::SyngenType, [](Y& t) { return Power(t.Qmin); })});
    c.push_back({"Qmax", QUnit(), alBoth, OfType(&T::SyngenType, [](Y& t) { return Power(t.Qmax); })});
    c.push_back({"rg", "pu", alBoth, OfType(&T::SyngenType, [](Y& t) { return Num(t.Rg); })});
    c.push_back({"xd\"sat", "pu", alBoth, OfType(&T::SyngenType, [](Y& t) { return Num(t.Xd2sat); })});
    c.push_back({Vertaal("Bekrachtiging"), "", alBoth, OfType(&T::SyngenType, [](Y& t) { return Int(t.Bekrachtiging); })});
    c.push_back({Vertaal("Rotor"), "", alBoth, OfType(&T::SyngenType, [](Y& t) { return Int(t.Rotor); })});
    c.push_back({"IkP", "kA", alBoth, OfType(&T::SyngenType, [](Y& t) { return Num(t.IkP); })});
    c.push_back({"Uf,max", "pu", alBoth, OfType(&T::SyngenType, [](Y& t) { return Num(t.Ufmax); })});
    c.push_back({"xd,sat", "pu", alBoth, OfType(&T::SyngenType, [](Y& t) { return Num(t.Xdsat); })});
  }
  WriteElementSheet(run, ekSyngen, c);
}

// Unlike the generators, the motors have no control mode here, so cos phi is filled for each of
// them.
void WriteSynchronousMotors(TNetworkExportRun& run) {
  using T = TSynMot;
  using Y = TSynMotType;
  auto c = CommonElementColumns<T>(run);
  c.push_back({Vertaal("Pref"), PUnit(), alBoth, [](T& e) { return Power(e._Pref); }});
  c.push_back({Vertaal("cos phi"), "", alBoth, [](T& e) { return Num(e.Cosref); }});
  c.push_back({Vertaal("Profiel"), "", alNone, [&run](T& e) { return run.Pattern(e.Patroon); }});
  c.push_back({Vertaal("Type"), "", alNone, [](T& e) { return NameOf(e.SynMotType); }});
  c.push_back({Vertaal("Unom"), "kV", alNone, OfType(&T::SynMotType, [](Y& t) { return Num(t.Unom); })});
  c.push_back({Vertaal("Snom"), SUnit(), alBoth, OfType(&T::SynMotType, [](Y& t) { return Power(t.Snom); })});
  if (run.Options.Typegegevens) {
    c.push_back({Vertaal("cos phi nom"), "", alBoth, OfType(&T::SynMotType, [](Y& t) { return Num(t.Cosnom); })});
    c.push_back({"rg", "pu", alBoth, OfType(&T::SynMotType, [](Y& t) { return Num(t.Rg); })});
    c.push_back({"xd\"sat", "pu", alBoth, OfType(&T::SynMotType, [](Y& t) { return Num(t.Xd2sat); })});
    c.push_back({Vertaal("R/Xa"), "", alBoth, OfType(&T::SynMotType, [](Y& t) { return Num(t.R_Xa); })});
    c.push_back({Vertaal("Ia/Inom"), "", alBoth, OfType(&T::SynMotType, [](Y& t) { return Num(t.IaInom); })});
  }
  WriteElementSheet(run, ekSynMot, c);
}

// The type columns of asynchronous motors and motor groups.
template <class T>
void AddMotorTypeColumns(TColumns<T>& c) {
  using Y = TASynMotType;
  // Reads through T::AsynMotType, so it fits any element class with a member of that name. Both
  // callers add these columns last and only with the type data option on.
  c.push_back({Vertaal("Ia/Inom"), "", alBoth, OfType(&T::AsynMotType, [](Y& t) { return Num(t.IaInom); })});
  c.push_back({"R/X", "", alBoth, OfType(&T::AsynMotType, [](Y& t) { return Num(t.R_X); })});
  c.push_back({Vertaal("Polen"), "", alBoth, OfType(&T::AsynMotType, [](Y& t) { return Int(t.Polen); })});
  c.push_back({Vertaal("cos phi nom"), "", alBoth, OfType(&T::AsynMotType, [](Y& t) { return Num(t.Cosnom); })});
  c.push_back({Vertaal("Rendement"), "%", alBoth, OfType(&T::AsynMotType, [](Y& t) { return Num(t.Rendement); })});
  // One row per load point, numbered 2 to 5, with the member pointers for power, cos phi and
  // efficiency. The number is also the end of the heading, so the row for 2 gives p2, cos2 and n2.
  const std::tuple<const char*, double Y::*, double Y::*, double Y::*> points[] = {
      {"2", &Y::p2, &Y::cos2, &Y::n2}, {"3", &Y::p3, &Y::cos3, &Y::n3}, {"4", &Y::p4, &Y::cos4, &Y::n4}, {"5", &Y::p5, &Y::cos5, &Y::n5}};
  for (const auto& [i, p, cosf, n] : points) {
    // The member pointer is copied into the getter, because the getter lives on in c after the
    // loop and the local table are gone. Capturing it by reference would leave it dangling.
    c.push_back({std::string("p") + i, "pu", alBoth, OfType(&T::AsynMotType, [f = p](Y& t) { return Num(t.*f); })});
    c.push_back({std::string("cos") + i, "", alBoth, OfType(&T::AsynMotType, [f = cosf](Y& t) { return Num(t.*f); })});
    c.push_back({std::string("n") + i, "%", alBoth, OfType(&T::AsynMotType, [f = n](Y& t) { return Num(t.*f); })});
  }
}

// Has its own type columns instead of AddMotorTypeColumns, as the generator type is another class
// and is shown without efficiency, both for the nominal point and for the load points.
void WriteAsynchronousGenerators(TNetworkExportRun& run) {
  using T = TASynGen;
  using Y = TASyngenType;
  auto c = CommonElementColumns<T>(run);
  c.push_back({Vertaal("Pref"), PUnit(), alBoth, [](T& e) { return Power(e._Pref); }});
  c.push_back({Vertaal("Profiel"), "", alNone, [&run](T& e) { return run.Pattern(e.Patroon); }});
  c.push_back({Vertaal("Type"), "", alNone, [](T& e) { return NameOf(e.AsynGenType); }});
  c.push_back({Vertaal("Unom"), "kV", alBoth, OfType(&T::AsynGenType, [](Y& t) { return Num(t.Unom); })});
  c.push_back({Vertaal("Pnom"), PUnit(), alBoth, OfType(&T::AsynGenType, [](Y& t) { return Power(t.Pnom); })});
  if (run.Options.Typegegevens) {
    c.push_back({Vertaal("Ia/Inom"), "", alBoth, OfType(&T::AsynGenType, [](Y& t) { return Num(t.IaInom); })});
    c.push_back({"R/X", "", alBoth, OfType(&T::AsynGenType, [](Y& t) { return Num(t.R_X); })});
    c.push_back({Vertaal("Polen"), "", alBoth, OfType(&T::AsynGenType, [](Y& t) { return Int(t.Polen); })});
    c.push_back({Vertaal("cos phi nom"), "", alBoth, OfType(&T::AsynGenType, [](Y& t) { return Num(t.Cosnom); })});
    // The same scheme as in AddMotorTypeColumns, with two values per point: p2, cos2, p3, cos3 and
    // so on up to cos5, eight columns in all.
    const std::tuple<const char*, double Y::*, double Y::*> points[] = {
        {"2", &Y::p2, &Y::cos2}, {"3", &Y::p3, &Y::cos3}, {"4", &Y::p4, &Y::cos4}, {"5", &Y::p5, &Y::cos5}};
    for (const auto& [i, p, cosf] : points) {
      c.push_back({std::string("p") + i, "pu", alBoth, OfType(&T::AsynGenType, [f = p](Y& t) { return Num(t.*f); })});
      c.push_back({std::string("cos") + i, "", alBoth, OfType(&T::AsynGenType, [f = cosf](Y& t) { return Num(t.*f); })});
    }
  }
  WriteElementSheet(run, ekASynGen, c);
}

// The power comes from _Pmech and the nominal power from Pmnom, so both are shaft powers; the
// headings start with "Pas" for that reason.
void WriteAsynchronousMotors(TNetworkExportRun& run) {
  using T = TASynMot;
  using Y = TASynMotType;
  auto c = CommonElementColumns<T>(run);
  c.push_back({Vertaal("Pas"), PUnit(), alBoth, [](T& e) { return Power(e._Pmech); }});
  c.push_back({Vertaal("Profiel"), "", alNone, [&run](T& e) { return run.Pattern(e.Patroon); }});
  c.push_back({Vertaal("Type"), "", alNone, [](T& e) { return NameOf(e.AsynMotType); }});
  c.push_back({Vertaal("Unom"), "kV", alBoth, OfType(&T::AsynMotType, [](Y& t) { return Num(t.Unom); })});
  c.push_back({Vertaal("Pas,nom"), PUnit(), alBoth, OfType(&T::AsynMotType, [](Y& t) { return Power(t.Pmnom); })});
  c.push_back({Vertaal("Harmonischentype"), "", alBoth, [](T& e) { return NameOf(e.HarmonischenType); }});
  if (run.Options.Typegegevens) AddMotorTypeColumns(c);
  WriteElementSheet(run, ekASynMot, c);
}

// The type is that of a single motor, so the nominal power shown is per motor and is not
// multiplied by the number of motors in the group.
void WriteMotorGroups(TNetworkExportRun& run) {
  using T = TASynMotGroep;
  using Y = TASynMotType;
  auto c = CommonElementColumns<T>(run);
  // The number sign is put before the translated word, so the translation is looked up without it.
  c.push_back({"#" + Vertaal("Motoren"), "", alBoth, [](T& e) { return Int(e.Aantal); }});
  c.push_back({"#" + Vertaal("In bedrijf"), "", alBoth, [](T& e) { return Int(e._AantalIn); }});
  c.push_back({Vertaal("Belastinggraad"), "%", alBoth, [](T& e) { return Num(e._Bref); }});
  c.push_back({Vertaal("Profiel"), "", alNone, [&run](T& e) { return run.Pattern(e.Patroon); }});
  c.push_back({Vertaal("Type"), "", alNone, [](T& e) { return NameOf(e.AsynMotType); }});
  c.push_back({Vertaal("Unom"), "kV", alBoth, OfType(&T::AsynMotType, [](Y& t) { return Num(t.Unom); })});
  c.push_back({Vertaal("Pas,nom"), PUnit(), alBoth, OfType(&T::AsynMotType, [](Y& t) { return Power(t.Pmnom); })});
  if (run.Options.Typegegevens) AddMotorTypeColumns(c);
  WriteElementSheet(run, ekASynMotGroep, c);
}

void WriteWindTurbines(TNetworkExportRun& run) {
  using T = TWindturbine;
  using Y = TWindturbineType;
  auto c = CommonElementColumns<T>(run);
  // A turbine is specified by wind speed or by power, and Opgave tells which. Only the matching
  // cell is filled, so a blank here means that the other one was given, not that the value is
  // zero.
  c.push_back({Vertaal("Windsnelheid"), "m/s", alBoth, [](T& e) { return e.Opgave == wtoV ? Num(e._Windsnelheid) : TExcelValue(); }});
  c.push_back({Vertaal("Pref"), PUnit(), alBoth, [](T& e) { return e.Opgave == wtoP ? Power(e._Pref) : TExcelValue(); }});
  c.push_back({Vertaal("Profiel"), "", alNone, [&run](T& e) { return run.Pattern(e.Patroon); }});
  c.push_back({Vertaal("Type"), "", alNone, [](T& e) { return NameOf(e.WindturbineType); }});
  c.push_back({Vertaal("Unom"), "kV", alBoth, OfType(&T::WindturbineType, [](Y& t) { return Num(t.Unom); })});
  c.push_back({Vertaal("Snom"), SUnit(), alBoth, OfType(&T::WindturbineType, [](Y& t) { return Power(t.Snom); })});
  WriteElementSheet(run, ekWindturbine, c);
}

// The twelve per-phase powers of a load record, as is named.
template <class T, class R>
void AddPhasePowerColumns(TColumns<T>& c, R& (*record)(T&), TAlign align) {
  using F = double R::*;
  // The order of this table is the order of the columns: P and Q for each phase, then for each
  // pair of phases.
  const std::pair<const char*, F> fields[] = {{"Pa", &R::Pa},   {"Qa", &R::Qa},   {"Pb", &R::Pb},   {"Qb", &R::Qb},
                                              {"Pc", &R::Pc},   {"Qc", &R::Qc},   {"Pab", &R::Pab}, {"Qab", &R::Qab},
                                              {"Pac", &R::Pac}, {"Qac", &R::Qac}, {"Pbc", &R::Pbc}, {"Qbc", &R::Qbc}};
  // The first letter of the name picks the unit, so Pab gets the active and Qab the reactive power
  // unit. A name added to the table must therefore start with P when it is an active power;
  // anything else is taken as reactive.
  for (const auto& [name, field] : fields)
    c.push_back({name, name[0] == 'P' ? PUnit() : QUnit(), align,
                 [record, f = field](T& e) { return Power(record(e).*f); }});
}

// A load holds the per-phase powers itself, so its record is the object. It exists because
// AddPhasePowerColumns wants a function that leads from the element to the record.
TBelasting& LoadRecord(TBelasting& b) { return b; }

void WriteLoads(TNetworkExportRun& run) {
  using T = TBelasting;
  auto c = CommonElementColumns<T>(run);
  c.push_back({Vertaal("Ptotaal"), PUnit(), alBoth, [](T& e) { return Power(e._P); }});
  c.push_back({Vertaal("Qtotaal"), QUnit(), alBoth, [](T& e) { return Power(e._Q); }});
  // The behaviour of a load is a fixed kind shown as a word, whereas a transformer load refers to
  // a behaviour that is looked up through run.
  c.push_back({Vertaal("Gedrag"), "", alNone, [](T& e) { return Txt(GetLoadModelWord(e.GedragSoort)); }});
  c.push_back({Vertaal("Groei"), "", alNone, [&run](T& e) { return run.Growth(e.Groei); }});
  c.push_back({Vertaal("Profiel"), "", alNone, [&run](T& e) { return run.Pattern(e.Patroon); }});
  AddPhasePowerColumns<T, TBelasting>(c, LoadRecord, alBoth);
  c.push_back({Vertaal("Harmonischentype"), "", alNone,
               [](T& e) { return TextOrEmpty(HarmonicTypesText(e.VastHarmonischenType, e.VariabelHarmonischenType)); }});
  c.push_back({Vertaal("Inschakelfrequentie"), Vertaal("keer per minuut"), alBoth, [](T& e) { return Num(e.InschakelFrequentie); }});
  // A copy of the common layout, changed for this sheet only. The call below names T explicitly,
  // since the compiler cannot deduce it from a lambda where a std::function is expected.
  TSheetLayout layout = ElementLayout();
  layout.AddressRemarks = true;
  // A load without a value of its own for a remark name takes its node's.
  WriteElementSheet<T>(run, ekBelasting, c, layout, [](T& e, const std::string& name) {
    // The load's own value goes first, so a node's remark never replaces one that the load has
    // itself.
    TExcelValue v = ExportRemarkValue(&e, name);
    // A load without a node keeps the empty value.
    if (v.IsEmpty() && e.Knooppunt != nullptr) v = ExportRemarkValue(e.Knooppunt, name);
    return v;
  });
}

// Load and generation are two records inside one element, and the first part of a heading tells
// which one a column reads.
void WriteTransformerLoads(TNetworkExportRun& run) {
  using T = TTrafoBel;
  using Y = TTrafotype;
  auto c = CommonElementColumns<T>(run);
  c.push_back({Vertaal("Belasting.P"), PUnit(), alBoth, [](T& e) { return Power(e.Belasting._P); }});
  c.push_back({Vertaal("Belasting.Q"), QUnit(), alBoth, [](T& e) { return Power(e.Belasting._Q); }});
  c.push_back({Vertaal("Gedrag"), "", alNone, [&run](T& e) { return run.Behaviour(e.Gedrag); }});
  c.push_back({Vertaal("Groei"), "", alNone, [&run](T& e) { return run.Growth(e.Groei); }});
  // The profile of the load is kept on the element itself, that of the generation in its own
  // record; hence the different paths in the two profile columns.
  c.push_back({Vertaal("Belasting.Profiel"), "", alNone, [&run](T& e) { return run.Pattern(e.Patroon); }});
  c.push_back({Vertaal("Opwekking.P"), PUnit(), alBoth, [](T& e) { return Power(e.Opwekking._P); }});
  c.push_back({Vertaal("Opwekking.Q"), QUnit(), alBoth, [](T& e) { return Power(e.Opwekking._Q); }});
  c.push_back({Vertaal("Opwekking.Profiel"), "", alNone, [&run](T& e) { return run.Pattern(e.Opwekking.Patroon); }});
  c.push_back({Vertaal("PV.Pnom"), PUnitPeak(), alBoth, [](T& e) { return Power(e.PV.Pnom); }});
  c.push_back({"#" + Vertaal("Grootverbruikers"), "", alBoth, [](T& e) { return Int(e.Grootverbruikers); }});
  c.push_back({"#" + Vertaal("Royaalverbruikers"), "", alBoth, [](T& e) { return Int(e.Royaalverbruikers); }});
  c.push_back({"#" + Vertaal("Kleinverbruikers"), "", alBoth, [](T& e) { return Int(e.Kleinverbruikers); }});
  // The installed generation per source. The names in the table are keys for the translation, and
  // each member is copied into its getter so that it outlasts the table.
  const std::pair<const char*, double T::*> pir[] = {{"PIR zon", &T::PIR_Zonnepanelen}, {"PIR hre", &T::PIR_HRe},
                                                     {"PIR wind", &T::PIR_Wind},        {"PIR water", &T::PIR_Water},
                                                     {"PIR wkk", &T::PIR_WKK}};
  for (const auto& [name, field] : pir)
    c.push_back({Vertaal(name), PUnitPeak(), alBoth, [f = field](T& e) { return Power(e.*f); }});
  c.push_back({Vertaal("Harmonischentype"), "", alBoth,
               [](T& e) { return TextOrEmpty(HarmonicTypesText(e.VastHarmonischenType, e.VariabelHarmonischenType)); }});
  c.push_back({Vertaal("Trapstand"), "", alBoth, [](T& e) { return Int(e._Trapstand); }});
  c.push_back({Vertaal("Type"), "", alNone, [](T& e) { return NameOf(e.TrafoType); }});
  c.push_back({Vertaal("Type kort"), "", alNone, OfType(&T::TrafoType, [](Y& t) { return TextOrEmpty(t.ShortNaam); })});
  c.push_back({Vertaal("Snom"), SUnit(), alBoth, OfType(&T::TrafoType, [](Y& t) { return Power(t.Snom); })});
  c.push_back({Vertaal("Unom1"), "kV", alBoth, OfType(&T::TrafoType, [](Y& t) { return Num(t.Unom1); })});
  c.push_back({Vertaal("Unom2"), "kV", alBoth, OfType(&T::TrafoType, [](Y& t) { return Num(t.Unom2); })});
  if (run.Options.Typegegevens) {
    c.push_back({"uk", "%", alBoth, OfType(&T::TrafoType, [](Y& t) { return Num(t.Uk); })});
    // The losses are always given in kW and go through Num, so they do not follow the power unit
    // chosen for the other columns.
    c.push_back({"Pk", "kW", alBoth, OfType(&T::TrafoType, [](Y& t) { return Num(t.Pk); })});
    c.push_back({Vertaal("Pnul"), "kW", alBoth, OfType(&T::TrafoType, [](Y& t) { return Num(t.Pnul); })});
    c.push_back({Vertaal("Schakeling"), "", alBoth,
                 OfType(&T::TrafoType, [](Y& t) { return TextOrEmpty(VectorGroupText(t.Schak1, t.Schak2, t.Klok)); })});
    c.push_back({Vertaal("Klokgetal"), "", alBoth, OfType(&T::TrafoType, [](Y& t) { return Int(t.Klok); })});
    c.push_back({Vertaal("Trapzijde"), "", alBoth, OfType(&T::TrafoType, [](Y& t) { return Int(t.Tapzijde); })});
    c.push_back({Vertaal("Trapgrootte"), "kV", alBoth, OfType(&T::TrafoType, [](Y& t) { return Num(t.Tapgrootte); })});
    c.push_back({Vertaal("Trapmin"), "", alBoth, OfType(&T::TrafoType, [](Y& t) { return Int(t.Tapmin); })});
    c.push_back({Vertaal("Trapnom"), "", alBoth, OfType(&T::TrafoType, [](Y& t) { return Int(t.Tapnom); })});
    c.push_back({Vertaal("Trapmax"), "", alBoth, OfType(&T::TrafoType, [](Y& t) { return Int(t.Tapmax); })});
  }
  WriteElementSheet(run, ekTrafoBel, c);
}

void WriteCapacitors(TNetworkExportRun& run) {
  using T = TCondensator;
  // Without program options 50 Hz is assumed. The value is read once and copied into the getter,
  // so all rows are calculated with the same frequency.
  const double f = ProgramOptions != nullptr ? ProgramOptions->Calc.Frequentie : 50.0;
  auto c = CommonElementColumns<T>(run);
  c.push_back({"Q", QUnit(), alBoth, [](T& e) { return Power(e._Q); }});
  // The capacitance of the entered power at the entered voltage; nothing to show without
  // a voltage or a frequency.
  c.push_back({"C", "\u00b5F", alBoth, [f](T& e) {
                 if (e.Unom <= 0 || f <= 0) return TExcelValue();
                 // C = Q / (2 pi f U²), with Q in Mvar and U in kV. The factors for mega and kilo
                 // squared cancel, which leaves farad, and 1e6 turns that into microfarad. For 1
                 // Mvar at 10 kV and 50 Hz: 1e6 / (314.16 * 100) = 31.831.
                 return Num(RoundToDecimalPlaces(3, e.Q * 1e6 / (2 * std::numbers::pi * f * e.Unom * e.Unom)));
               }});
  // There is no separate flag for the filter: a filter frequency above zero counts as having one.
  c.push_back({Vertaal("Passief filter"), "", alNone, [](T& e) { return Bool(e.PassiefFilter.Frequentie > 0); }});
  WriteElementSheet(run, ekCondensator, c);
}

void WriteShuntCoils(TNetworkExportRun& run) {
  using T = TSpoel;
  auto c = CommonElementColumns<T>(run);
  c.push_back({"Q", QUnit(), alBoth, [](T& e) { return Power(e._Q); }});
  WriteElementSheet(run, ekSpoel, c);
}

// The zero-sequence resistance and reactance come from the type but do not depend on the type data
// option, as they are the only values shown of the type.
void WriteEarthingTransformers(TNetworkExportRun& run) {
  using T = TNultrafo;
  using Y = TNulTrafoType;
  auto c = CommonElementColumns<T>(run);
  c.push_back({Vertaal("Type"), "", alNone, [](T& e) { return NameOf(e.NulTrafoType); }});
  c.push_back({"R0", "Ohm", alBoth, OfType(&T::NulTrafoType, [](Y& t) { return Num(t.R0); })});
  c.push_back({"X0", "Ohm", alBoth, OfType(&T::NulTrafoType, [](Y& t) { return Num(t.X0); })});
  WriteElementSheet(run, ekNultrafo, c);
}

// The active or reactive power of a house connection's load or generation record: the
// single-phase value, or the sum of the six per-phase values of a three-phase connection.
template <class R>
double ConnectionPower(const TAansluiting& a, const R& r, bool active) {
  // Phase codes 0 to 3 use the single value only; any other code, negative ones included, uses the
  // sum and ignores P1 and Q1. With code 4, Pa = Pb = Pc = 2 and nothing between the phases, the
  // active power is 6.
  if (a.Fasen >= 0 && a.Fasen <= 3) return active ? r.P1 : r.Q1;
  return active ? r.Pa + r.Pb + r.Pc + r.Pab + r.Pac + r.Pbc : r.Qa + r.Qb + r.Qc + r.Qab + r.Qac + r.Qbc;
}

// Turns the call with an output parameter into one that returns its text, so that it fits in a
// getter of one line.
std::string PhaseText(int32_t phase, bool allPhases) {
  std::string text;
  GetConnectionPhaseText(phase, allPhases, text);
  return text;
}

// Whether a lamp is connected between phases is not stored but derived from the voltages: it is
// when the lamp's nominal voltage is at least 80% of the node's. At a node of 0.4 kV the limit is
// 0.32, so a lamp of 0.23 is not between phases and one of 0.4 is. Without a lamp type or node it
// counts as not between phases.
std::string LampPhaseText(int32_t code, const TOVType* lamp, const TKnooppunt* node) {
  const bool betweenPhases = lamp != nullptr && node != nullptr && lamp->Unom >= 0.8 * node->Unom;
  std::string text;
  PhaseSetText(code, betweenPhases, text);
  return text;
}

// The array runs from 1 to 3, not from 0. All three entries are added without a test for use, so
// an entry that is not in use must have a nominal power of zero to stay out of the total. Shared
// by house connections and PV elements.
double PanelPower(const Array<TPaneel, 1, 3>& panels) { return panels[1].Pnom + panels[2].Pnom + panels[3].Pnom; }

// A house connection is one row with many optional parts, such as load, heat pump, charging point
// and PV, and each part is a record with its own Aanwezig flag. The columns of those parts are
// made with part; the ones before them belong to the connection itself and are filled regardless
// of the flags.
void WriteHouseConnections(TNetworkExportRun& run) {
  using T = TAansluiting;
  auto c = CommonElementColumns<T>(run);
  // Makes a getter for a column of an optional part: it takes the member that holds the part and a
  // function for the value, and gives an empty cell when the part is absent. So values left in a
  // switched-off part do not reach the sheet, and an empty cell differs from a zero.
  const auto part = [](auto T::*record, auto value) {
    // Both are captured by value, as the returned getter outlives the call to part. The value
    // function gets the connection as well as the record, because some values need the phases, the
    // node or the profile of the connection.
    return [record, value](T& e) { return (e.*record).Aanwezig ? value(e, e.*record) : TExcelValue(); };
  };
  c.push_back({Vertaal("Adres"), "", alNone, [](T& e) { return TextOrEmpty(e.Adres); }});
  c.push_back({Vertaal("Postcode"), "", alNone, [](T& e) { return TextOrEmpty(e.Postcode); }});
  c.push_back({Vertaal("Woonplaats"), "", alNone, [](T& e) { return TextOrEmpty(e.Woonplaats); }});
  c.push_back({Vertaal("Lengte"), "m", alBoth, [](T& e) { return Num(e.Lengte); }});
  c.push_back({Vertaal("sn"), "", alNone, [](T& e) { return InUit(e.s_N); }});
  c.push_back({Vertaal("spe"), "", alNone, [](T& e) { return InUit(e.s_PE); }});
  c.push_back({"Fasen", "", alNone, [](T& e) { return TextOrEmpty(PhaseText(e.Fasen, false)); }});
  c.push_back({"Aardlek", "mA", alNone, [](T& e) { return Num(e.Iaardlek); }});
  c.push_back({Vertaal("snpe"), "", alNone, [](T& e) { return InUit(e.s_Nh_PEh); }});
  c.push_back({Vertaal("spepe"), "", alNone, [](T& e) { return InUit(e.s_PEh_PEh); }});
  c.push_back({Vertaal("spea"), "", alNone, [](T& e) { return InUit(e.s_PEh_a); }});
  c.push_back({Vertaal("Ra"), "Ohm", alBoth, [](T& e) { return Num(e.Ra); }});
  c.push_back({Vertaal("sh"), "", alNone, [](T& e) { return InUit(e.s_Hh); }});
  c.push_back({Vertaal("Afwijkende aansluiting"), "", alNone,
               [](T& e) { return TextOrEmpty(ConductorMappingText(std::span<const int8_t>(e.k.begin(), e.k.end()))); }});
  c.push_back({Vertaal("Kabeltype"), "", alNone, [](T& e) { return NameOf(e.Kabeltype); }});
  c.push_back({Vertaal("Kabeltype kort"), "", alNone, [](T& e) { return e.Kabeltype ? TextOrEmpty(e.Kabeltype->ShortNaam) : TExcelValue(); }});
  // The protection may be a fuse type or a current type. The two names are put together without a
  // separator, a missing one counting as empty, and limited to 60 by Utf8Left; the short names
  // below follow the same scheme with 30.
  c.push_back({Vertaal("Beveiligingtype"), "", alNone, [](T& e) {
                 return TextOrEmpty(Utf8Left((e.Smeltveiligheidtype ? e.Smeltveiligheidtype->Naam : std::string()) +
                                                 (e.Stroomtype ? e.Stroomtype->Naam : std::string()), 60));
               }});
  c.push_back({Vertaal("Beveiligingtype kort"), "", alNone, [](T& e) {
                 return TextOrEmpty(Utf8Left((e.Smeltveiligheidtype ? e.Smeltveiligheidtype->ShortNaam : std::string()) +
                                                 (e.Stroomtype ? e.Stroomtype->ShortNaam : std::string()), 30));
               }});
  c.push_back({Vertaal("Aansluitwaarde"), "", alNone, [](T& e) { return TextOrEmpty(e.Aansluitwaarde); }});
  c.push_back({Vertaal("Soort"), "", alNone, [](T& e) { return TextOrEmpty(GetHouseConnectionKindText(e.Soort)); }});
  c.push_back({Vertaal("Risico"), "", alNone, [](T& e) { return Bool(e.Risico); }});
  // The record alone does not give the power: ConnectionPower needs the phases of the connection
  // to choose between the single value and the per-phase sum. The generation columns work the same
  // way.
  c.push_back({Vertaal("Belasting.P"), PUnit(), alBoth,
               part(&T::Belasting, [](T& e, TAansluitingBelasting& r) { return Power(ConnectionPower(e, r, true)); })});
  c.push_back({Vertaal("Belasting.Q"), QUnit(), alBoth,
               part(&T::Belasting, [](T& e, TAansluitingBelasting& r) { return Power(ConnectionPower(e, r, false)); })});
  c.push_back({Vertaal("Belasting.Gedrag"), "", alNone,
               part(&T::Belasting, [](T&, TAansluitingBelasting& r) { return Txt(GetLoadModelWord(r.GedragSoort)); })});
  c.push_back({Vertaal("Belasting.Groei"), "", alNone,
               part(&T::Belasting, [&run](T&, TAansluitingBelasting& r) { return run.Growth(r.Groei); })});
  // The load's profile is kept on the connection, so the record only serves to test whether the
  // load is present.
  c.push_back({Vertaal("Belasting.Profiel"), "", alNone,
               part(&T::Belasting, [&run](T& e, TAansluitingBelasting&) { return run.Pattern(e.Patroon); })});
  c.push_back({Vertaal("SA.Aantal"), "", alName, part(&T::SA, [](T&, TAansluitingSA& r) { return Int(r.Aantal); })});
  c.push_back({Vertaal("SA.Type"), "", alNone, part(&T::SA, [](T&, TAansluitingSA& r) { return NameOf(r.Belastingtype); })});
  c.push_back({Vertaal("SA.Groei"), "", alNone, part(&T::SA, [&run](T&, TAansluitingSA& r) { return run.Growth(r.Groei); })});
  // The two profiles are at index 1 and 2; this array too does not start at zero.
  c.push_back({Vertaal("SA.Profiel 1"), "", alNone, part(&T::SA, [&run](T&, TAansluitingSA& r) { return run.Pattern(r.Patroon[1]); })});
  c.push_back({Vertaal("SA.Profiel 2"), "", alNone, part(&T::SA, [&run](T&, TAansluitingSA& r) { return run.Pattern(r.Patroon[2]); })});
  c.push_back({Vertaal("OV.Aantal"), "", alName, part(&T::OV, [](T&, TAansluitingOV& r) { return Int(r.Aantal); })});
  c.push_back({Vertaal("OV.Type"), "", alNone, part(&T::OV, [](T&, TAansluitingOV& r) { return NameOf(r.OVtype); })});
  c.push_back({Vertaal("OV.Fase(n)"), "", alNone,
               part(&T::OV, [](T& e, TAansluitingOV& r) { return TextOrEmpty(LampPhaseText(r.Fasen, r.OVtype, e.Knooppunt)); })});
  // The power is worked out from the whole connection by a helper shared with other code, not read
  // from the record; the record only decides whether there is a value.
  c.push_back({Vertaal("Warmtepomp.Pnom"), PUnit(), alBoth,
               part(&T::Warmtepomp, [](T& e, TAansluitingWarmtepomp&) { return Power(GetHouseConnectionHeatPumpPower(e)); })});
  c.push_back({Vertaal("Warmtepomp.Profiel"), "", alNone,
               part(&T::Warmtepomp, [&run](T&, TAansluitingWarmtepomp& r) { return run.Pattern(r.Patroon); })});
  c.push_back({Vertaal("Laadpunt.P"), PUnit(), alBoth, part(&T::Laadpunt, [](T&, TAansluitingLaadpunt& r) { return Power(r.P); })});
  c.push_back({Vertaal("Laadpunt.Profiel"), "", alNone,
               part(&T::Laadpunt, [&run](T&, TAansluitingLaadpunt& r) { return run.Pattern(r.Patroon); })});
  c.push_back({Vertaal("Koken.P"), PUnit(), alBoth, part(&T::Koken, [](T&, TAansluitingKoken& r) { return Power(r.P); })});
  c.push_back({Vertaal("Opwekking.P"), PUnit(), alBoth,
               part(&T::Opwekking, [](T& e, TAansluitingOpwekking& r) { return Power(ConnectionPower(e, r, true)); })});
  c.push_back({Vertaal("Opwekking.Q"), QUnit(), alBoth,
               part(&T::Opwekking, [](T& e, TAansluitingOpwekking& r) { return Power(ConnectionPower(e, r, false)); })});
  c.push_back({Vertaal("Opwekking.Gedrag"), "", alNone,
               part(&T::Opwekking, [](T&, TAansluitingOpwekking& r) { return Txt(GetLoadModelWord(r.GedragSoort)); })});
  c.push_back({Vertaal("Opwekking.Profiel"), "", alNone,
               part(&T::Opwekking, [&run](T&, TAansluitingOpwekking& r) { return run.Pattern(r.Patroon); })});
  c.push_back({Vertaal("Windmolen.Snom"), SUnit(), alBoth, part(&T::Windmolen, [](T&, TAansluitingWindmolen& r) { return Power(r.Snom); })});
  // One total for up to three panels, shown in the peak unit.
  c.push_back({Vertaal("PV.Pnom"), PUnitPeak(), alBoth, part(&T::PV, [](T&, TAansluitingPV& r) { return Power(PanelPower(r.Paneel)); })});
  c.push_back({Vertaal("PV.Profiel"), "", alNone, part(&T::PV, [&run](T&, TAansluitingPV& r) { return run.Pattern(r.Patroon); })});
  c.push_back({Vertaal("Accu.Capaciteit"), PUnitHours(), alBoth,
               part(&T::Accu, [](T&, TAansluitingAccu& r) { return Power(r.Capaciteit); })});
  c.push_back({Vertaal("HEMS.Regime"), "", alNone, part(&T::HEMS, [](T&, TAansluitingHEMS& r) {
                 std::string text;
                 GetHemsRegimeText(r.Regime, text);
                 return TextOrEmpty(text);
               })});
  WriteElementSheet(run, ekAansluiting, c);
}

// Active and reactive power each have their own profile, Patroon for P and Q_Patroon for Q, unlike
// most elements here, which have a single one.
void WriteBatteries(TNetworkExportRun& run) {
  using T = TAccu;
  auto c = CommonElementColumns<T>(run);
  c.push_back({"P", PUnit(), alBoth, [](T& e) { return Power(e._Pref); }});
  c.push_back({"Q", QUnit(), alBoth, [](T& e) { return Power(e._Qref); }});
  c.push_back({Vertaal("P-profiel"), "", alNone, [&run](T& e) { return run.Pattern(e.Patroon); }});
  c.push_back({Vertaal("Q-profiel"), "", alNone, [&run](T& e) { return run.Pattern(e.Q_Patroon); }});
  c.push_back({"SoC", "%", alBoth, [](T& e) { return Num(e._SoC); }});
  c.push_back({Vertaal("C-rate"), "/h", alBoth, [](T& e) { return Num(e.Crate); }});
  c.push_back({Vertaal("Capaciteit"), PUnitHours(), alBoth, [](T& e) { return Power(e.Capaciteit); }});
  c.push_back({Vertaal("Inverter.Pnom"), PUnit(), alBoth, [](T& e) { return Power(e.Inverter.Pnom); }});
  c.push_back({Vertaal("Oplaadrendementtype"), "", alNone, [](T& e) { return NameOf(e.Inverter.OplaadRendementType); }});
  c.push_back({Vertaal("Ontlaadrendementtype"), "", alNone, [](T& e) { return NameOf(e.Inverter.OntlaadRendementType); }});
  c.push_back({Vertaal("Harmonischentype"), "", alNone, [](T& e) { return NameOf(e.HarmonischenType); }});
  WriteElementSheet(run, ekAccu, c);
}

void WritePVs(TNetworkExportRun& run) {
  using T = TPV;
  auto c = CommonElementColumns<T>(run);
  // The scaling is in per mille and is shown as stored, so 1000 stands for a factor of 1.
  c.push_back({Vertaal("Schaling"), "\u2030", alBoth, [](T& e) { return Num(e.Schaling); }});
  c.push_back({Vertaal("Profiel"), "", alNone, [&run](T& e) { return run.Pattern(e.Patroon); }});
  c.push_back({Vertaal("Breedte"), "\u00b0 NB", alBoth, [](T& e) { return Num(e.Breedtegraad); }});
  c.push_back({Vertaal("Lengte"), "\u00b0 OL", alBoth, [](T& e) { return Num(e.Lengtegraad); }});
  c.push_back({Vertaal("Pnom"), PUnitPeak(), alBoth, [](T& e) { return Power(PanelPower(e.Paneel)); }});
  c.push_back({Vertaal("Inverter.Pnom"), PUnit(), alBoth, [](T& e) { return Power(e.Inverter.Pnom); }});
  c.push_back({Vertaal("Inverter.Rendementtype"), "", alNone, [](T& e) { return NameOf(e.Inverter.RendementType); }});
  // Converted by its own helper and not by DisplayVoltage, so this column does not go through the
  // low-voltage node test above.
  c.push_back({Vertaal("Inverter.Uuit"), "V", alNone, [](T& e) { return Num(ConvertKVToDisplayVolts(e.Inverter.Uuit)); }});
  // Only tactics 1 and 2 have a name here. Any other value, zero included, gives an empty cell.
  c.push_back({Vertaal("Inverter.P-regeling"), "", alNone, [](T& e) {
                 switch (e.Inverter.Pregeling.Taktiek) {
                   case 1: return Txt("P(U)");
                   case 2: return Txt("P(I)");
                   default: return TExcelValue();
                 }
               }});
  // Here zero does have a meaning, a fixed power factor, unlike in the P control column. Tactics
  // without a name give an empty cell.
  c.push_back({Vertaal("Inverter.Q-regeling"), "", alNone, [](T& e) {
                 switch (e.Inverter.Qregeling.Taktiek) {
                   case 0: return Txt(Vertaal("Vaste cos phi"));
                   case 1: return Txt("Q(U)");
                   case 2: return Txt("Q(P)");
                   default: return TExcelValue();
                 }
               }});
  // Goes with tactic 0 of the Q control; under the other tactics the stored power factor is not
  // shown, so that it is not mistaken for the one in force.
  c.push_back({Vertaal("Inverter.cos phi"), "", alBoth,
               [](T& e) { return e.Inverter.Qregeling.Taktiek == 0 ? Num(e.Inverter.Qregeling.Cosref) : TExcelValue(); }});
  WriteElementSheet(run, ekPV, c);
}

}  // namespace

// The entry point for the element sheets: one call per element kind, written in this order. A new
// kind needs a writer above and a call here, since nothing goes through the kinds by itself.
void WriteElementSheets(TNetworkExportRun& run) {
  WriteSources(run);
  WriteSynchronousGenerators(run);
  WriteSynchronousMotors(run);
  WriteAsynchronousGenerators(run);
  WriteAsynchronousMotors(run);
  WriteMotorGroups(run);
  WriteWindTurbines(run);
  WriteLoads(run);
  WriteTransformerLoads(run);
  WriteCapacitors(run);
  WriteShuntCoils(run);
  WriteEarthingTransformers(run);
  WriteHouseConnections(run);
  WriteBatteries(run);
  WritePVs(run);
}

}  // namespace netwerkwerkmap_detail

}  // namespace wexa
