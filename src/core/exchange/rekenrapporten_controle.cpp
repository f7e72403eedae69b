// The network check: entered data, component types, positions, fields and IDs that are
// missing, implausible or inconsistent, one table row per finding, in the order the passes
// find them. Nothing electrical is calculated; an object's "gecontroleerd" remark silences
// the checks whose keyword it names.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/drawing/weergave.h"
#include "core/editing/eilanden.h"
#include "core/editing/geleidereilanden.h"
#include "core/editing/topologie.h"
#include "core/engineering/aansluitvermogens.h"
#include "core/engineering/belastingen.h"
#include "core/engineering/geo.h"
#include "core/engineering/impedanties.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/exchange/rekenrapporten.h"
#include "core/exchange/tabel.h"
#include "core/model/calcoptions.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

// Walks a network once and turns implausible or inconsistent data into rows of a seven-column
// table, which a caller can also have shown to the user through the hook declared here.
// BuildNetworkCheckTable lays out the columns and runs a checker; its passes share the table, a
// running row number and an index of parallel cables. Topology is determined first, then nodes
// with their elements, branches, secondary objects, duplicate IDs and fields follow.
// CheckNetworkTable adds the display step and hands back what was chosen in it. The station walk
// near the end lets nodes of one station share an ID without a finding.
std::function<TCheckTableChoice(TTabel& table)> ShowCheckTable;

namespace rekenrapporten_controle_detail {

// Shorthands for the table texts: Auto leaves the number of decimals to the formatter, Dec0 shows
// none.
std::string Auto(double x) { return FormatFloatAuto(x); }
std::string Dec0(double x) { return FormatFloatDecimals(0, false, x); }

// The element's phase current from its power (MW, Mvar) and its node's voltage (kV); 0 on a
// node without voltage, so that such an element is simply not judged by its current.
double PhaseCurrent(const TElement& e, const TKnooppunt* node) {
  double P = 0, Q = 0;
  ElementPower(&e, P, Q);
  const double unom = node != nullptr ? node->Unom : 0.0;
  if (unom <= 0) return 0;
  // MVA times 1000 over kV gives A once divided by the square root of 3: 3 MW and 4 Mvar make 5
  // MVA, which at 10 kV is about 289 A.
  return std::sqrt(P * P + Q * Q) * 1000.0 / unom / std::numbers::sqrt3;
}

// The calculation options the check reads (rated current of connections, thermal resistance).
const TCalculationOptions& CheckOptions() {
  // Built once, at the first call, and kept; it is what the check reads as long as ProgramOptions
  // is null.
  static const TCalculationOptions defaults = [] {
    TCalculationOptions o;
    FillDefaultCalculationOptions(o);
    return o;
  }();
  return ProgramOptions != nullptr ? ProgramOptions->Calc : defaults;
}

// Holds references, so network and table must outlive it, and these two must stay the first
// members because the checker is created by listing them in braces. Meant for one Run: the row
// number and the parallel index are not reset, and a second Run would index the same cables twice.
struct TChecker {
  TNetwerk& network;
  TTabel& table;
  // Starts at -1 because AddCheckRow raises it before writing, so the first finding lands in row
  // 0.
  int32_t row = -1;

  // Writes a finding without looking at the "gecontroleerd" remark; callers that must respect it
  // go through Check or test Silenced themselves. The message must arrive translated. Mind the
  // argument order: reference comes before value here, while Check takes value before reference.
  void AddCheckRow(int32_t kind, const std::string& message, const std::string& objectWord, TKardonObject* object,
                   const std::string& reference, const std::string& value, const std::string& typeName,
                   const std::string& name) {
    ++row;
    // kind 0, 1 or 2 is shifted to 1, 2 or 3 to pick information, warning or error. The cell
    // numbers below must match the column order in BuildNetworkCheckTable.
    table.AddCell(0, row, ChooseStringByCode4(kind + 1, Vertaal("Informatie"), Vertaal("Waarschuwing"), Vertaal("Fout"),
                                              std::string()));
    table.AddCell(1, row, message);
    table.AddCell(2, row, objectWord);
    table.AddCell(3, row, name);
    table.AddCell(4, row, typeName);
    table.AddCell(5, row, value);
    table.AddCell(6, row, reference);
    // Rows about the network as a whole pass null and so have no object tied to them.
    if (object != nullptr) table.AddObject(row, object);
  }

  // The keyword (translated unless it is "cos" or "ID") stands in the object's "gecontroleerd"
  // remark, compared without regard to case.
  static bool Silenced(const TKardonObject* object, const char* keyword) {
    // A null keyword marks a finding that a remark cannot silence, such as the missing
    // short-circuit power.
    if (keyword == nullptr) return false;
    const TStringList* particulars = GetObjectParticulars(object);
    if (particulars == nullptr) return false;
    const std::string values = UpperCaseText(GetRemarkValuesByName(*particulars, Vertaal("gecontroleerd")));
    if (values.empty()) return false;
    const std::string k(keyword);
    const std::string word = UpperCaseText(k == "cos" || k == "ID" ? k : Vertaal(k));
    // A search for part of the text, so one remark can name several keywords with whatever
    // separators, and each silences its own checks.
    return values.find(word) != std::string::npos;
  }

  // One row about an object, unless its remark silences the keyword.
  void Check(const char* keyword, int32_t kind, const char* message, const std::string& word, TKardonObject* object,
             const std::string& name, const std::string& value, const std::string& reference = {},
             const std::string& typeName = {}) {
    if (Silenced(object, keyword)) return;
    AddCheckRow(kind, Vertaal(message), word, object, reference, value, typeName, name);
  }

  // For findings that belong to no single object: the name stays empty and, without an object to
  // carry a remark, the row cannot be silenced.
  void NetworkRow(int32_t kind, const char* message, const std::string& value = {}, const std::string& reference = {}) {
    AddCheckRow(kind, Vertaal(message), Vertaal("netwerk"), nullptr, reference, value, {}, {});
  }

  // ---- Nodes and elements ----

  void NodeChecks(TKnooppunt& node) {
    const std::string word = GetNodeWord();
    // Both limits themselves are accepted: 0.1 and 1 give no row, 0.05 and 1.2 do.
    if (node._G < 0.1) Check("gelijktijdigheid", 1, "Kleine gelijktijdigheid", word, &node, node.Naam, Auto(node._G));
    if (node._G > 1) Check("gelijktijdigheid", 1, "Grote gelijktijdigheid", word, &node, node.Naam, Auto(node._G));
  }

  // Current, power and power factor are judged separately, so one element can give several rows.
  // The node supplies the voltage for the current; without voltage the current is 0 and the first
  // test stays quiet.
  void ElementChecks(TElement& e, const TKnooppunt& node) {
    const std::string word = GetElementKindWordOf(&e);
    const uint8_t kind = GetElementKindCode(&e);
    double P = 0, Q = 0;
    ElementPower(&e, P, Q);
    const double I = PhaseCurrent(e, &node);
    if (I > 1000) Check("stroom", 0, "Grote stroom", word, &e, e.Naam, Dec0(I) + " A");
    // Two ranges of kind codes, so this leans on the order of the enumeration: a kind inserted
    // between the ends of a range is treated as powered too.
    const bool powered = (kind >= ekSyngen && kind <= ekTrafoBel) || (kind >= ekWindturbine && kind <= ekPV);
    if (kind == ekNetvoeding && static_cast<const TNetvoeding&>(e).Sk2nom == 0)
      Check(nullptr, 2, "Geen kortsluitvermogen", word, &e, e.Naam, "0 MVA");
    if (powered && P == 0) Check("vermogen", 1, "Geen vermogen", word, &e, e.Naam, "0 " + GetActivePowerUnitText());
    // Less active than reactive power means a cos phi below about 0.71; 3 MW with 4 Mvar is shown
    // as 0.60. Because the comparison is strict, Q cannot be 0 here, so the division below has a
    // nonzero divisor. With P at 0 this row comes on top of the one for missing power.
    if (powered && std::fabs(P) < std::fabs(Q))
      Check("cos", 1, "Slechte cos phi", word, &e, e.Naam,
            FormatFloatDecimals(2, false, std::fabs(P) / std::sqrt(P * P + Q * Q)));
    // Capacitors and coils are judged by reactive power, which is why they are left out of the
    // powered kinds above.
    if ((kind == ekCondensator || kind == ekSpoel) && Q == 0)
      Check(nullptr, 1, "Geen vermogen", word, &e, e.Naam, "0 " + GetReactivePowerUnitText());
    if (kind == ekTrafoBel) TransformerLoadChecks(static_cast<TTrafoBel&>(e), word);
    if (kind == ekAansluiting) HouseConnectionChecks(static_cast<TAansluiting&>(e), word);
  }

  // Compares what hangs on the transformer with its rated power. Without a type there is no
  // rating, so nothing is judged. Powers are in MVA and are multiplied by 1000 only for display in
  // kVA.
  void TransformerLoadChecks(TTrafoBel& t, const std::string& word) {
    if (t.TrafoType == nullptr) return;
    const double snom = t.TrafoType->Snom;
    const std::string type = t.TrafoType->Naam;
    const std::string reference = Auto(snom * 1000) + " kVA";
    // Amounts to one small consumer per 0.75 kVA: at 0.4 MVA the limit is 533.2, so 534 consumers
    // give a row and 533 do not.
    if (t.Kleinverbruikers > 1333 * snom)
      Check("verbruikers", 1, "Veel kleinverbruikers", word, &t, t.Naam, std::to_string(t.Kleinverbruikers), reference,
            type);
    const double load = std::hypot(t.Belasting.P, t.Belasting.Q);
    // Apparent power against twice the rating: 0.7 MW with 0.5 Mvar is about 0.86 MVA, above the
    // 0.8 allowed at 0.4 MVA, and shows as 860 kVA against 400 kVA.
    if (load > 2 * snom)
      Check("vermogen", 1, "Teveel belastingsvermogen", word, &t, t.Naam, Dec0(load * 1000) + " kVA", reference, type);
    const double generation = std::hypot(t.Opwekking.P, t.Opwekking.Q);
    if (generation > 2 * snom)
      Check("vermogen", 1, "Teveel opwekkingvermogen", word, &t, t.Naam, Dec0(generation * 1000) + " kVA", reference,
            type);
    if (t.PV.Pnom > 2 * snom)
      Check("vermogen", 1, "Teveel PV-vermogen", word, &t, t.Naam, Auto(t.PV.Pnom * 1000) + " kVA", reference, type);
  }

  // Looks at the load type only when the connection is present and has a nonzero yearly
  // consumption, because without consumption the two factors do not matter. The rows skip the
  // remark test, so they cannot be silenced.
  void HouseConnectionChecks(TAansluiting& a, const std::string& word) {
    const TBelastingType* y = a.SA.Belastingtype;
    if (!a.SA.Aanwezig || y == nullptr || y->JaarVerbruik[1] == 0) return;
    if (y->Cosinus[1] == 0) AddCheckRow(1, "Cos phi", word, &a, "1", "0", {}, a.Naam);
    if (y->Alfa[1] == 0) AddCheckRow(1, "Alfa", word, &a, {}, "0", {}, a.Naam);
  }

  // ---- Branches ----

  void NeutralCheck(TTak& b) {
    // A side counts only when its node is low voltage and the branch is closed there while the
    // neutral is not; a side that is open altogether is no finding. Both sides together give one
    // row, and a remark does not silence it.
    if (!HasBranchPhaseConductorData(b)) return;
    const bool open1 = IsLowVoltageNode(b.FirstKnoop) && IsBranchSideClosed(b, 1) && !b.First_s_N;
    const bool open2 = IsLowVoltageNode(b.SecKnoop) && IsBranchSideClosed(b, 2) && !b.Sec_s_N;
    if (open1 || open2) AddCheckRow(1, Vertaal("Nulgeleider open"), GetBranchKindWordOf(&b), &b, {}, {}, {}, b.Naam);
  }

  // Compares the entered length with the distance between the end nodes, then checks the
  // geography, the type of each part and the loads along the cable. Parts are judged one by one,
  // so two parts of the same faulty type give the same rows twice.
  void CableChecks(TKabel& c) {
    const std::string word = GetBranchKindWordOf(&c);
    const double d = GetCableEndNodesGeoDistance(&c);
    const double L = GetCableLength(c);
    // A cable cannot be shorter than the distance it spans, hence an error, with 20 m of
    // tolerance. At a distance of 500 m a length under 480 m is an error and one over 2020 m a
    // warning. A distance of 0 or less turns both tests off.
    if (d > 0 && L < d - 20) Check("lengte", 2, "Te kleine lengte", word, &c, c.Naam, Dec0(L) + " m", Dec0(d) + " m");
    if (d > 0 && L > 4 * d + 20)
      Check("lengte", 1, "Relatief grote lengte", word, &c, c.Naam, Dec0(L) + " m", Dec0(d) + " m");
    std::string text;
    if (FindCablePartGeoGaps(&c, text))
      Check("geo", 1, "Geografische coördinaten niet aansluitend", word, &c, c.Naam, text);
    // The same string serves both tests, so it is emptied to keep findings about gaps out of the
    // deviation row.
    text.clear();
    if (FindCablePartLengthDeviations(&c, text))
      Check("geo", 1, "Geografische lengte afwijkend", word, &c, c.Naam, text);
    for (const TKabeldeel* part : c.Kabeldelen)
      if (part != nullptr && part->Kabeltype != nullptr) CableTypeChecks(c, *part->Kabeltype, word);
    for (const TKabelBelasting* load : c.Belastingen) {
      if (load == nullptr) continue;
      // The same limits as for a node, applied to each load along the cable; the row names the
      // cable, and the cable's remark silences it.
      if (load->G < 0.1) Check("gelijktijdigheid", 1, "Kleine gelijktijdigheid", word, &c, c.Naam, Auto(load->G));
      if (load->G > 1) Check("gelijktijdigheid", 1, "Grote gelijktijdigheid", word, &c, c.Naam, Auto(load->G));
    }
  }

  // One group of limits of a cable type: resistance, rated current and one-second current.
  struct TLimits {
    const char* keyword;
    double r, rLow, rHigh;
    double inom, iLow, iHigh;
    bool inomRounded;  // the main conductor's rated current is shown without decimals
    double ik, ikLow, ikHigh;
    // In the order low, high for resistance, then rated current, then one-second current;
    // CableTypeChecks picks them by index 0 to 5.
    const char* messages[6];
  };

  // Runs one set of six limit tests over three conductor groups: main conductor, earth screen and
  // auxiliary cores. The limits sit in the table, so a new group needs an entry there and no new
  // code.
  void CableTypeChecks(TKabel& c, const TKabeltype& y, const std::string& word) {
    const TLimits groups[] = {
        {"hoofdgeleider", y.r_g, 0.01, 10, GetCableTypeInomAtG(y, 1), 20, 1500, true, y.Ik1s, 0.4, 100,
         {"Kleine weerstand", "Grote weerstand", "Kleine belastbaarheid", "Grote belastbaarheid",
          "Kleine thermische belastbaarheid", "Grote thermische belastbaarheid"}},
        {"aardscherm", y.r_a, 0.01, 10, y.Inom_a, 10, 200, false, y.Ik1s_a, 0.3, 50,
         {"Kleine weerstand aardscherm", "Grote weerstand aardscherm", "Kleine belastbaarheid aardscherm",
          "Grote belastbaarheid aardscherm", "Kleine thermische belastbaarheid aardscherm",
          "Grote thermische belastbaarheid aardscherm"}},
        {"hulpader", y.r_h, 0.01, 20, y.Inom_h, 15, 60, false, y.Ik1s_h, 0.15, 2,
         {"Kleine weerstand hulpaders", "Grote weerstand hulpaders", "Kleine belastbaarheid hulpaders",
          "Grote belastbaarheid hulpaders", "Kleine thermische belastbaarheid hulpaders",
          "Grote thermische belastbaarheid hulpaders"}},
    };
    for (const TLimits& g : groups) {
      // A resistance of 0 or less means the type has no data for this conductor, so its currents
      // are not judged either; otherwise a type without auxiliary cores would be reported for a
      // small rated current. One keyword silences all six tests of its group.
      if (g.r <= 0 || Silenced(&c, g.keyword)) continue;
      // Goes straight to AddCheckRow because the remark was already tested for the whole group.
      const auto row = [&](const char* message, const std::string& value) {
        AddCheckRow(1, Vertaal(message), word, &c, {}, value, y.Naam, c.Naam);
      };
      const std::string r = Auto(g.r) + " Ohm/km";
      const std::string inom = (g.inomRounded ? Dec0(g.inom) : Auto(g.inom)) + " A";
      const std::string ik = Auto(g.ik) + " kA";
      // Values on a limit pass. An earth screen of 0.7 Ohm/km, 250 A and 20 kA gives just one row,
      // for the large rated current, as 250 exceeds 200 and the rest lies within its limits.
      if (g.r < g.rLow) row(g.messages[0], r);
      if (g.r > g.rHigh) row(g.messages[1], r);
      if (g.inom < g.iLow) row(g.messages[2], inom);
      if (g.inom > g.iHigh) row(g.messages[3], inom);
      if (g.ik < g.ikLow) row(g.messages[4], ik);
      if (g.ik > g.ikHigh) row(g.messages[5], ik);
    }
  }

  // Cables with the same two end nodes, in list order, for the parallel check.
  std::map<std::pair<const TKnooppunt*, const TKnooppunt*>, std::vector<TKabel*>> parallels;

  // Must run before the first ParallelCheck, which looks ahead to cables later in the list. It
  // skips the same branches as the loop in Run, so each cable checked there can be found here.
  void IndexParallelCables() {
    for (TTak* b : network.TakLijst) {
      if (b == nullptr || IsBranchDeleted(b) || GetBranchKindCode(b) != tkKabel) continue;
      const TKnooppunt* a = b->FirstKnoop;
      const TKnooppunt* z = b->SecKnoop;
      // Puts the two nodes in a fixed order, so cables drawn in opposite directions share a key.
      // std::less is used because a plain comparison of unrelated pointers has no guaranteed
      // order.
      if (std::less<const TKnooppunt*>()(z, a)) std::swap(a, z);
      parallels[{a, z}].push_back(static_cast<TKabel*>(b));
    }
  }

  // Compares the cable only with those after it in the list, so a pair is reported at most once,
  // on the row of its earlier cable. It is therefore the remark of that earlier cable that counts.
  void ParallelCheck(TKabel& c) {
    if (Silenced(&c, "parallel")) return;
    const TKnooppunt* a = c.FirstKnoop;
    const TKnooppunt* z = c.SecKnoop;
    // Needs the same ordering as IndexParallelCables, or the lookup misses cables entered the
    // other way round.
    if (std::less<const TKnooppunt*>()(z, a)) std::swap(a, z);
    const std::vector<TKabel*>& same = parallels[{a, z}];
    const auto self = std::find(same.begin(), same.end(), &c);
    if (self == same.end()) return;
    const double Li = GetCableLength(c);
    for (auto it = self + 1; it != same.end(); ++it) {
      const double Lj = GetCableLength(**it);
      // Both the absolute and the relative test must fail: 100 m beside 130 m differs by 30 m and
      // lies below 0.8 x 130 = 104, so it is reported. 20 m beside 28 m is not, as 8 m is within
      // the 10 m margin.
      if (std::fabs(Li - Lj) > 10 && (Li < 0.8 * Lj || Li > 1.2 * Lj))
        AddCheckRow(0, Vertaal("Parallel met afwijkende lengte"), GetBranchKindWordOf(&c), &c, {},
                    Dec0(Li) + " // " + Dec0(Lj) + " m", {}, c.Naam + " // " + (*it)->Naam);
    }
  }

  // ---- Secondary objects ----

  void SecondaryChecks(TSecundair& s) {
    const std::string word = GetSecondaryKindWordOf(&s);
    std::string type;
    const double inom = GetSecondaryInomAndTypeName(&s, type);
    const double itrip = GetSecondaryMinTripCurrent(&s);
    double load = 0, carrier = 0;
    TKardonObject* on = s.KardonObject;
    const uint8_t onKind = GetObjectKindCode(on);
    // Without a rated or trip current there is nothing to compare, so the lookups are skipped.
    if (inom > 0 || itrip > 0) {
      if (onKind == okTak) {
        const auto* b = static_cast<const TTak*>(on);
        const uint8_t bk = GetBranchKindCode(b);
        if (bk == tkVerbinding || bk == tkKabel || bk == tkTrafo || bk == tkSpecialTrafo) {
          double first = 0, second = 0;
          const TCalculationOptions& o = CheckOptions();
          GetBranchNominalCurrents(b, o.VerbindingInom, first, second, o.Wexa_WarmteWeerstand);
          // Takes the rating at the side where the object is mounted; another side number leaves
          // it unknown.
          carrier = s.Zijde == 1 ? first : s.Zijde == 2 ? second : 0;
        }
      } else if (onKind == okDwTrafo) {
        const auto* t = static_cast<const TDwTrafo*>(on);
        const double unom = t->DwTrafotype == nullptr ? 0
                            : s.Zijde == 1          ? t->DwTrafotype->Unom1
                            : s.Zijde == 2          ? t->DwTrafotype->Unom2
                            : s.Zijde == 3          ? t->DwTrafotype->Unom3
                                                    : 0;
        // MVA times 1000 over the square root of 3 and kV: a 40 MVA winding at 10 kV carries about
        // 2309 A. The test on unom keeps a missing type or voltage out of the division.
        if (unom > 0) carrier = GetThreeWindingTransformerSnom(t, s.Zijde) * 1000 / (std::numbers::sqrt3 * unom);
      } else if (onKind == okElement) {
        const auto* e = static_cast<const TElement*>(on);
        load = PhaseCurrent(*e, e->Knooppunt);
      }
    }
    const std::string inomText = Auto(inom) + " A";
    // The two cases share one message, so the else prevents a double row; too small for the actual
    // load goes first because it can show that load as reference.
    if (inom > 0 && load > inom)
      Check("belastbaarheid", 1, "Kleine component", word, &s, s.Naam, inomText, Dec0(load) + " A", type);
    else if (inom > 0 && inom < 10)
      Check("belastbaarheid", 1, "Kleine component", word, &s, s.Naam, inomText, {}, type);
    if (inom > 3500) Check("belastbaarheid", 0, "Grote belastbaarheid", word, &s, s.Naam, inomText, {}, type);
    const bool onCable = onKind == okTak && GetBranchKindCode(static_cast<const TTak*>(on)) == tkKabel;
    // Applies to cables only: with a rating of 200 A, a minimum trip current above 340 A is
    // reported.
    if (itrip > 0 && onCable && carrier > 0 && itrip > 1.7 * carrier)
      Check("beveiliging", 1, "Grote beveiliging", word, &s, s.Naam, std::to_string(std::lround(itrip)) + " A",
            Dec0(carrier) + " A");
    const uint8_t kind = GetSecondaryKindCode(&s);
    if (kind == skSmeltVeiligheid || kind == skVermogenSchakelaar) ProtectionTypeCheck(s, word);
  }

  // Returns the name of the protection type that belongs to the type of the protected object, or
  // an empty string when the object is of another kind, has no type or yields no name.
  // ProtectionTypeCheck takes empty as no expectation.
  static std::string StandardProtectionType(const TSecundair& s) {
    std::string standard;
    const TKardonObject* on = s.KardonObject;
    switch (GetObjectKindCode(on)) {
      case okTak: {
        const auto* b = static_cast<const TTak*>(on);
        const uint8_t bk = GetBranchKindCode(b);
        if (bk == tkKabel) {
          const auto* c = static_cast<const TKabel*>(b);
          // The first cable part decides for the whole cable; if it is missing or has no type,
          // later parts are not tried.
          if (!c->Kabeldelen.empty() && c->Kabeldelen.front() != nullptr && c->Kabeldelen.front()->Kabeltype != nullptr)
            GetProtectionTypeNameForCableType(c->Kabeldelen.front()->Kabeltype->Naam, standard);
        } else if (bk == tkTrafo && (s.Zijde == 1 || s.Zijde == 2)) {
          const auto* t = static_cast<const TTrafo*>(b);
          // A transformer has a different current on each side, so the voltage of the node at the
          // device's side goes into the lookup.
          const TKnooppunt* node = s.Zijde == 1 ? t->FirstKnoop : t->SecKnoop;
          if (t->TrafoType != nullptr && node != nullptr)
            GetProtectionTypeNameForTransformerType(t->TrafoType->Naam, standard, node->Unom);
        }
        break;
      }
      case okElement: {
        const auto* e = static_cast<const TElement*>(on);
        switch (GetElementKindCode(e)) {
          case ekSyngen:
            if (const auto* y = static_cast<const TSyngen*>(e)->SyngenType; y != nullptr)
              GetProtectionTypeNameForSynchronousGeneratorType(y->Naam, standard);
            break;
          case ekASynGen:
            if (const auto* y = static_cast<const TASynGen*>(e)->AsynGenType; y != nullptr)
              GetProtectionTypeNameForAsynchronousGeneratorType(y->Naam, standard);
            break;
          case ekASynMot:
            if (const auto* y = static_cast<const TASynMot*>(e)->AsynMotType; y != nullptr)
              GetProtectionTypeNameForAsynchronousMotorType(y->Naam, standard);
            break;
          default: break;
        }
        break;
      }
      default: break;
    }
    return standard;
  }

  // Expects a fuse or a circuit breaker: whatever is not a fuse is cast to a breaker, so the
  // caller must filter on kind.
  void ProtectionTypeCheck(TSecundair& s, const std::string& word) {
    std::string device;
    if (GetSecondaryKindCode(&s) == skSmeltVeiligheid) {
      if (const auto* y = static_cast<const TSmeltVeiligheid&>(s).SmeltveiligheidType; y != nullptr) device = y->Naam;
    } else {
      const auto& breaker = static_cast<const TVermogenSchakelaar&>(s);
      // A breaker's type counts only while its first current protection is switched on.
      if (breaker.Stroom1 && breaker.StroomType1 != nullptr) device = breaker.StroomType1->Naam;
    }
    const std::string standard = StandardProtectionType(s);
    // The names must match exactly. A device without a type still gets a row when a standard
    // exists, with its value left empty.
    if (!standard.empty() && standard != device)
      AddCheckRow(1, Vertaal("Afwijkend beveiligingtype"), word, &s, standard, device, device, s.Naam);
  }

  // ---- Duplicate IDs ----

  // The objects sharing an ID with the one before or after them in the ID order; for nodes
  // only when they are not of one station.
  template <class T, class Same>
  void DuplicateIDs(std::vector<std::pair<std::string, T*>>& ids, Same same) {
    // Sorting brings equal IDs together, so comparing neighbours is enough to find them; a stable
    // sort keeps objects with equal keys in list order. The caller's vector is reordered.
    std::stable_sort(ids.begin(), ids.end(),
                     [](const auto& a, const auto& b) { return UpperCaseText(a.first) < UpperCaseText(b.first); });
    for (size_t k = 0; k < ids.size(); ++k) {
      const auto& [id, object] = ids[k];
      const bool before = k > 0 && ids[k - 1].first == id && !same(*object, *ids[k - 1].second);
      // Skipped once the neighbour before already matches, which saves a station walk for nodes.
      // Three branches with ID 7 give three rows: the first through this test, the others through
      // the one before.
      const bool after = !before && k + 1 < ids.size() && ids[k + 1].first == id && !same(*object, *ids[k + 1].second);
      if (!before && !after) continue;
      if (Silenced(object, "ID")) continue;
      const std::string word = GetObjectKindWordOf(object);
      // An object without a name is listed under its kind word, so the name cell is not blank.
      AddCheckRow(1, Vertaal("Dubbel ID"), word, object, {}, id, {}, object->Naam.empty() ? word : object->Naam);
    }
  }

  // ---- Fields ----

  static bool HasField(const TKnooppunt& node, const std::string& field) {
    return std::any_of(node.Velden.begin(), node.Velden.end(), [&](const TVeld& v) { return v.Naam == field; });
  }

  // Stays silent when the object names no field or the node defines none, so networks that do not
  // use fields are not flooded with rows.
  void UnknownField(TKardonObject* object, const std::string& field, const TKnooppunt* node, const std::string& word,
                    const std::string& name) {
    if (field.empty() || node == nullptr || node->Velden.empty() || HasField(*node, field)) return;
    Check("veld", 1, "Onbekend veld", word, object, name, field);
  }

  // Works in two directions: first each connected object is asked whether its field exists at the
  // node, then each field of a node is asked how many connections use it.
  void FieldChecks() {
    for (TTak* b : network.TakLijst) {
      if (b == nullptr || IsBranchDeleted(b)) continue;
      UnknownField(b, b->FirstVeld, b->FirstKnoop, GetBranchKindWordOf(b), b->Naam);
      UnknownField(b, b->SecVeld, b->SecKnoop, GetBranchKindWordOf(b), b->Naam);
    }
    for (TDwTrafo* t : network.DwTrafoLijst) {
      if (t == nullptr || IsThreeWindingTransformerDeleted(t)) continue;
      const std::string word = GetThreeWindingTransformerWord();
      UnknownField(t, t->FirstVeld, t->FirstKnoop, word, t->Naam);
      UnknownField(t, t->SecVeld, t->SecKnoop, word, t->Naam);
      UnknownField(t, t->ThirdVeld, t->ThirdKnoop, word, t->Naam);
    }
    for (TKnooppunt* node : network.KnoopLijst) {
      if (node == nullptr) continue;
      for (TElement* e : node->ElementLijst)
        if (e != nullptr && !IsElementDeleted(e)) UnknownField(e, e->Veld, e->Knooppunt, GetElementKindWordOf(e), e->Naam);
    }
    for (TKnooppunt* node : network.KnoopLijst) {
      if (node == nullptr || IsNodeDeleted(node)) continue;
      for (const TVeld& field : node->Velden) {
        const std::string& F = field.Naam;
        // Objects without a field hold an empty name, so an unnamed field would count all of them
        // as connected.
        if (F.empty()) continue;
        int32_t count = 0;
        // The condition adds 1 or 0. Counting is per connection, so a branch with both ends on
        // this node and field counts twice.
        for (const TElement* e : node->ElementLijst) count += e != nullptr && !IsElementDeleted(e) && e->Veld == F;
        for (const TTak* b : node->FirstTakken) count += b != nullptr && !IsBranchDeleted(b) && b->FirstVeld == F;
        for (const TTak* b : node->SecTakken) count += b != nullptr && !IsBranchDeleted(b) && b->SecVeld == F;
        // The member pointer selects the field name that goes with the winding whose list is
        // walked, so one lambda serves all three windings.
        const auto windings = [&](const std::vector<TDwTrafo*>& list, std::string TDwTrafo::*veld) {
          for (const TDwTrafo* t : list) count += t != nullptr && !IsThreeWindingTransformerDeleted(t) && t->*veld == F;
        };
        windings(node->FirstDwTrafos, &TDwTrafo::FirstVeld);
        windings(node->SecDwTrafos, &TDwTrafo::SecVeld);
        windings(node->ThirdDwTrafos, &TDwTrafo::ThirdVeld);
        // One cable and one element on the same field make 2, shown against a reference of 1. The
        // remark that silences this is the node's, not that of the connected objects.
        if (count > 1 && !Silenced(node, "veld"))
          AddCheckRow(1, Vertaal("Veld") + " " + F + " " + Vertaal("vaker aangesloten"), GetNodeWord(), node, "1",
                      std::to_string(count), {}, node->Naam);
      }
    }
  }

  // ---- The passes ----

  void Run() {
    // Keep the topology calls ahead of the checks, since the node loop asks whether a node lies in
    // a conductor island.
    DetermineIslands(network, true);
    DetermineConductorIslands(network);
    DetermineMeshes(network, true);
    if (!HasPEConductor(network)) NetworkRow(1, "Geen contact met verre aarde");

    std::vector<std::pair<std::string, TKnooppunt*>> nodeIDs;
    int32_t nodes = 0, islandNodes = 0;
    std::vector<TKnooppunt*> islands;
    for (TKnooppunt* node : network.KnoopLijst) {
      if (node == nullptr || IsNodeDeleted(node)) continue;
      // Only objects that have an ID are collected, so those without one are not reported as
      // duplicates of each other.
      if (std::string id = GetObjectIDText(node); !id.empty()) nodeIDs.emplace_back(std::move(id), node);
      NodeChecks(*node);
      ++nodes;
      if (IsNodeInConductorIsland(*node, false)) {
        ++islandNodes;
        islands.push_back(node);
      }
      for (TElement* e : node->ElementLijst)
        if (e != nullptr && !IsElementDeleted(e)) ElementChecks(*e, *node);
    }
    // Keeps island nodes from flooding the table. Of 100 nodes, 51 or more on islands give one
    // warning, 11 to 50 one information row, and up to 10 a row each. The halving is in whole
    // numbers, so with 21 nodes 11 is already enough.
    if (nodes > 10 && nodes / 2 < islandNodes) {
      NetworkRow(1, "Veel eilandknooppunten", std::to_string(islandNodes), std::to_string(nodes));
    } else if (islandNodes <= 10) {
      for (TKnooppunt* node : islands) AddCheckRow(0, Vertaal("Eiland"), GetNodeWord(), node, {}, {}, {}, node->Naam);
    } else {
      NetworkRow(0, "Diverse eilandknooppunten", std::to_string(islandNodes), std::to_string(nodes));
    }

    IndexParallelCables();
    std::vector<std::pair<std::string, TTak*>> branchIDs;
    for (TTak* b : network.TakLijst) {
      if (b == nullptr || IsBranchDeleted(b)) continue;
      if (std::string id = GetObjectIDText(b); !id.empty()) branchIDs.emplace_back(std::move(id), b);
      NeutralCheck(*b);
      if (GetBranchKindCode(b) != tkKabel) continue;
      auto& cable = static_cast<TKabel&>(*b);
      CableChecks(cable);
      ParallelCheck(cable);
    }
    for (TSecundair* s : network.SecundairLijst)
      if (s != nullptr && !IsSecondaryDeleted(s)) SecondaryChecks(*s);

    // Nodes of one station may share an ID; for branches no exception is made.
    DuplicateIDs(nodeIDs, [](const TKnooppunt& a, const TKnooppunt& b) { return IsSameStationNode(a, b); });
    DuplicateIDs(branchIDs, [](const TTak&, const TTak&) { return false; });
    FieldChecks();
  }
};

}  // namespace rekenrapporten_controle_detail

// Gathers a node, its elements, its branches of the given kinds and what lies beyond them.
// branchKinds holds one bit per branch kind code, so only codes 0 to 7 can be selected. Unless
// switches are ignored, elements must be closed and branches closed at the near side. A start node
// that fails the predicate adds nothing.
void CollectStationObjects(TKnooppunt* node, uint8_t branchKinds, int32_t predicateCode,
                           std::vector<TKardonObject*>& list, bool ignoreSwitches) {
  if (node == nullptr || !TestNodePredicateNoSheet(node, predicateCode)) return;
  // Seeded with what the caller's list already holds, so repeated calls add no duplicates; a node
  // already listed is not walked again, not even as the start node.
  std::unordered_set<const TKardonObject*> seen(list.begin(), list.end());
  const auto has = [&](const TKardonObject* o) { return seen.contains(o); };
  const auto add = [&](TKardonObject* o) {
    if (seen.insert(o).second) list.push_back(o);
  };
  const auto inSet = [&](const TTak* b) { return (branchKinds & (1u << GetBranchKindCode(b))) != 0; };
  // Three-winding transformers have no bit of their own and come along with the ordinary ones.
  const bool transformers = (branchKinds & (1u << tkTrafo)) != 0;
  // Nodes still to visit; a list of its own instead of recursion, so a long feeder of links
  // cannot exhaust the stack. It reaches the same objects a recursive walk reaches.
  std::vector<TKnooppunt*> pending{node};
  while (!pending.empty()) {
    TKnooppunt* n = pending.back();
    pending.pop_back();
    // A node can be queued by several neighbours before its turn, so the test belongs here; it is
    // also what ends the walk in a meshed network.
    if (n == nullptr || has(n)) continue;
    add(n);
    std::vector<TKnooppunt*> next;
    for (TElement* e : n->ElementLijst)
      if (e != nullptr && TestElementPredicateNoSheet(e, predicateCode) && (ignoreSwitches || IsElementClosed(*e))) add(e);
    const auto walk = [&](const std::vector<TTak*>& branches, int32_t here, int32_t there) {
      for (TTak* b : branches) {
        if (b == nullptr || !inSet(b) || !TestBranchPredicateNoSheet(b, predicateCode)) continue;
        if (!ignoreSwitches && !IsBranchSideClosed(*b, here)) continue;
        add(b);
        // A branch closed here but open at the far side is listed, yet not crossed, so its far
        // node stays out unless reached another way.
        if (ignoreSwitches || IsBranchSideClosed(*b, there)) next.push_back(there == 2 ? b->SecKnoop : b->FirstKnoop);
      }
    };
    walk(n->FirstTakken, 1, 2);
    walk(n->SecTakken, 2, 1);
    if (transformers) {
      for (const auto* windings : {&n->FirstDwTrafos, &n->SecDwTrafos, &n->ThirdDwTrafos})
        for (TDwTrafo* t : *windings) {
          if (t == nullptr || !TestThreeWindingTransformerPredicateNoSheet(t, predicateCode)) continue;
          // Listed and crossed without testing switches, whatever ignoreSwitches says.
          add(t);
          for (TKnooppunt* other : {t->FirstKnoop, t->SecKnoop, t->ThirdKnoop})
            if (other != n) next.push_back(other);
        }
    }
    // Reversed, so that the first neighbour found is the next one visited.
    for (auto it = next.rbegin(); it != next.rend(); ++it)
      if (*it != nullptr && TestNodePredicateNoSheet(*it, predicateCode)) pending.push_back(*it);
  }
}

// Tries the cheap tests first: an equal, non-empty name, then a shared rail system that is not
// deleted. Only then does it walk from a over transformers, reactors and links, with switches
// ignored, to see whether b is reached.
bool IsSameStationNode(const TKnooppunt& a, const TKnooppunt& b) {
  if (!a.Naam.empty() && a.Naam == b.Naam) return true;
  if (a.Railsysteem != nullptr && !a.Railsysteem->Deleted && a.Railsysteem == b.Railsysteem) return true;
  std::vector<TKardonObject*> station;
  const uint8_t kinds = static_cast<uint8_t>((1u << tkTrafo) | (1u << tkSmoorSpoel) | (1u << tkLink));
  // The cast is needed because the collector returns pointers to objects that may be changed; the
  // list is used here only to look for b.
  CollectStationObjects(const_cast<TKnooppunt*>(&a), kinds, 1, station, true);
  return std::find(station.begin(), station.end(), &b) != station.end();
}

void BuildNetworkCheckTable(TNetwerk& network, TTabel& table) {
  table.Titel = Vertaal("Netwerkcontrole");
  TStringList header;
  AppendReportHeader(network, header, false);
  for (int i = 0; i < header.Count(); ++i) table.AddBeschrijving(header[i]);
  table.VasteKolommen = 0;
  // The order is fixed by the cell numbers in AddCheckRow; moving a column here means moving its
  // cell there.
  const std::pair<const char*, int32_t> columns[] = {{"Soort", 15},    {"Melding", 40},  {"Object", 20},
                                                     {"Naam", 25},     {"Typenaam", 25}, {"Waarde", 20},
                                                     {"Referentiewaarde", 20}};
  for (const auto& [name, width] : columns) table.AddKolom(Vertaal(name), "", 'C', width, 0);
  rekenrapporten_controle_detail::TChecker{network, table}.Run();
}

// Builds the table even when there is nothing to show it with. The double-clicked object is reset
// first, so a caller gets null in that case, while selected objects are appended to what the list
// already holds.
void CheckNetworkTable(TNetwerk& network, TKardonObject*& doubleClicked, std::vector<TKardonObject*>& selected) {
  doubleClicked = nullptr;
  TTabel table;
  BuildNetworkCheckTable(network, table);
  // Calling an empty std::function throws, so without a display hook the function ends here.
  if (!ShowCheckTable) return;
  TCheckTableChoice choice = ShowCheckTable(table);
  doubleClicked = choice.DoubleClicked;
  selected.insert(selected.end(), choice.Selected.begin(), choice.Selected.end());
}

}  // namespace wexa
