/*
 * Builds the text of a tooltip that sums up one calculation case, a line per setting. CasusTooltip
 * makes a TRegels collector over the options of the case, lets ControlRegels add what the control
 * record of the kind says, and then runs through the option blocks B to K. An option line needs
 * its option numbers to be marked active, and in most blocks also a fitting kind of calculation,
 * so the tooltip leaves out what the case does not give. The order of the calls is the order of
 * the lines, and the collector hands the joined text back at the end.
 */
#include "core/windows/network/casustooltip.h"

#include <initializer_list>
#include <vector>

#include "core/engineering/beveiligingtekst.h"
#include "core/engineering/trappenfasen.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/calccontrol.h"
#include "core/model/texthelpers.h"
#include "platform/datetime.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

std::string F(double x) { return FormatFloatAuto(x); }
std::string I(int64_t x) { return std::to_string(x); }
// Looks up the translation of a Dutch source text. The Dutch words are the lookup keys, so
// rewording one here also changes the key it is looked up under.
std::string T(const char* nl) { return Vertaal(nl); }

// Collects the lines and answers which options are given. It keeps a reference to the options, not
// a copy, so it must not outlive the case they belong to.
class TRegels {
 public:
  TRegels(const TCalculationOptions& o) : o_(o) {}
  // Takes a finished line that the caller has already translated where needed. Each line brings
  // its own newline in front, so no caller has to know whether it is the first; Tekst takes the
  // leading one off.
  void Regel(const std::string& s) { tekst_ += "\n" + s; }
  // Translates the label but not the value: words inside the value must have gone through T before
  // the call.
  void Regel(const char* label, const std::string& waarde) { Regel(T(label) + ": " + waarde); }
  // Whether the case gives every one of the options.
  bool Gegeven(std::initializer_list<int> nummers) const {
    // The numbers index Active directly and must lie within it. One inactive number is enough for
    // false: {81, 82} with only 81 active fails, so a line that shows two values never appears
    // with half of them given.
    for (int n : nummers)
      if (!o_.Active[n]) return false;
    return true;
  }
  // Turns "\nA\nB" into "A\nB". With no lines collected the text is empty and stays so; the test
  // for empty comes before the look at the first character.
  std::string Tekst() const { return !tekst_.empty() && tekst_[0] == '\n' ? tekst_.substr(1) : tekst_; }

 private:
  const TCalculationOptions& o_;
  std::string tekst_;
};

// Gives the control record if the case really is of the class that holds a TControl, and null
// otherwise. The callers test the result, so a case whose Berekening does not match its class gets
// no control lines instead of being read as the wrong type.
template <class TControl>
const TControl* Control(const TCalcCase& c) {
  const auto* m = dynamic_cast<const TCalcCaseWith<TControl>*>(&c);
  return m ? &m->Control : nullptr;
}

const char* AanUit(bool b) { return b ? "aan" : "uit"; }

void Schaling(TRegels& r, int32_t opw, int32_t bel, int32_t pv, int32_t wind) {
  r.Regel("Opwekking", I(opw) + " %");
  r.Regel("Belasting", I(bel) + " %");
  r.Regel("PV", I(pv) + " %");
  r.Regel("Wind", I(wind) + " %");
}

// Fault kinds for which the impedance between phases is shown. The kinds ab0, ac0, bc0 and abc0
// stand in both tables, because they involve both phases and earth.
constexpr TFaultSoort kFaseFase[] = {TFaultSoort::ab,  TFaultSoort::ac,  TFaultSoort::bc,  TFaultSoort::ab0,
                                     TFaultSoort::ac0, TFaultSoort::bc0, TFaultSoort::abc, TFaultSoort::abc0};
constexpr TFaultSoort kFaseAarde[] = {TFaultSoort::a0,  TFaultSoort::b0,  TFaultSoort::c0,  TFaultSoort::ab0,
                                      TFaultSoort::ac0, TFaultSoort::bc0, TFaultSoort::abc0, TFaultSoort::a0b0c0};

// The array length is deduced, so a table can grow without a change here. An empty set matches no
// table and gives false.
template <size_t N>
bool In(TFaultSoortSet s, const TFaultSoort (&groep)[N]) {
  for (TFaultSoort f : groep)
    if (s.Contains(f)) return true;
  return false;
}

// Shows just the impedances that play a part in the chosen faults: abc alone gives Zff, a0 alone
// gives Zfa, and ab0 gives both. With a set of several kinds, one kind that needs an impedance is
// enough to show it.
void Impedanties(TRegels& r, TFaultSoortSet s, double rff, double xff, double rfe, double xfe) {
  if (In(s, kFaseFase)) r.Regel("Zff", F(rff) + "+j" + F(xff) + " Ohm");
  if (In(s, kFaseAarde)) r.Regel("Zfa", F(rfe) + "+j" + F(xfe) + " Ohm");
}

// Block A: the control record of the kind.
void ControlRegels(const TCalcCase& c, TRegels& r) {
  // A kind without a case here adds no control lines, though the option blocks in CasusTooltip may
  // still add some for it.
  switch (c.Berekening) {
    case bLF:
      if (const auto* k = Control<TLFControl>(c)) {
        r.Regel("Transformatorregelingen", T(AanUit(k->Algemeen.TrafoRegelingen)));
        r.Regel("Shuntregelingen", T(AanUit(k->Algemeen.ShuntRegelingen)));
        Schaling(r, k->Algemeen.OpwekkingSchalingsPercentage, k->Algemeen.BelastingSchalingsPercentage,
                 k->Algemeen.PVSchalingsPercentage, k->Algemeen.WindSchalingsPercentage);
        // Names the special form of the load flow. Other values of Extra, such as that of a plain
        // calculation, add no line.
        switch (k->Extra) {
          case sbLFrc: r.Regel("Extra", T("restcapaciteit")); break;
          case sbLFms: r.Regel("Extra", T("motorstart")); break;
          case sbLFn1: r.Regel(T("Extra") + ": n-1"); break;
          case sbLFn2: r.Regel(T("Extra") + ": n-2"); break;
          case sbLFp:
            // The + binds tighter than the ?:, so an empty ProfielBestand gives just "profiel" and
            // a filled one gives "extern profiel", each word translated.
            r.Regel("Extra", k->ProfielBestand.empty() ? T("profiel") : T("extern") + " " + T("profiel"));
            break;
          case sbLFg: r.Regel("Extra", T("periode")); break;
          default: break;
        }
      }
      break;
    case bIEC:
      if (const auto* k = Control<TIECControl>(c)) {
        r.Regel("Berekening", k->IEC60909 ? "IEC 60909" : "IEC 909");
        // The min and max variants of a fault share one text here; which of the two it is follows
        // in the Situatie line.
        switch (k->Sluiting) {
          case sbIECFEmax:
          case sbIECFEmin: r.Regel("Sluiting", T("fase - aarde")); break;
          case sbIECFFmax:
          case sbIECFFmin: r.Regel("Sluiting", T("fase - fase")); break;
          case sbIECFFEmax:
          case sbIECFFEmin: r.Regel("Sluiting", T("fase - fase - aarde")); break;
          case sbIECFFFmax:
          case sbIECFFFmin: r.Regel("Sluiting", T("symmetrisch")); break;
          default: break;
        }
        // These range tests lean on the declaration order of the enum: whatever lies between
        // sbIECFFFmax and sbIECFFEmax counts as maximum, and likewise for the minimum. Reordering
        // the values or inserting one changes the text without a compile error.
        if (k->Sluiting >= sbIECFFFmax && k->Sluiting <= sbIECFFEmax)
          r.Regel("Situatie", T("maximale kortsluitstromen"));
        else if (k->Sluiting >= sbIECFFFmin && k->Sluiting <= sbIECFFEmin)
          r.Regel("Situatie", T("minimale kortsluitstromen"));
        r.Regel("Trapstanden", T(k->TapsBase ? "nominaal" : "ingesteld"));
      }
      break;
    case bB:
      if (const auto* k = Control<TBetrouwbaarheidControl>(c)) {
        r.Regel(T(k->WeigerendeSchakelaars ? "Weigerende schakelaars" : "Geen weigerende schakelaars"));
        r.Regel(T(k->CommonCauseFouten ? "Common-cause-fouten" : "Geen common-cause-fouten"));
        r.Regel(T(k->Onderhoud ? "Onderhoud" : "Geen onderhoud"));
      }
      break;
    case bVsf:
      if (const auto* k = Control<TBeveiligingSingleFaultControl>(c)) {
        std::string fout;
        FaultLocationKindText(k->FaultSoort, false, fout);
        r.Regel("Fout", fout);
        // A set of one kind, so that the single fault can share Impedanties with the simulation,
        // which has a whole set.
        TFaultSoortSet s;
        s.Include(k->FaultSoort);
        Impedanties(r, s, k->Rff, k->Xff, k->Rfe, k->Xfe);
        r.Regel("Afstand", F(k->Afstand) + " %");
      }
      break;
    case bVsim:
      if (const auto* k = Control<TBeveiligingSimulatieControl>(c)) {
        std::string fouten;
        FaultKindSetText(k->FaultSoorten, false, fouten);
        r.Regel("Fouten", fouten);
        Impedanties(r, k->FaultSoorten, k->Rff, k->Xff, k->Rfe, k->Xfe);
      }
      break;
    case bVSel:
      // No impedances here: for this kind the fault resistances come from option 102, in block F.
      if (const auto* k = Control<TBeveiligingSelectiviteitControl>(c)) {
        std::string fouten;
        FaultKindSetText(k->FaultSoorten, false, fouten);
        r.Regel("Fouten", fouten);
      }
      break;
    case bHsw:
      if (const auto* k = Control<THarmSweepControl>(c))
        r.Regel(T("Van") + " " + I(k->Start) + " " + T("tot") + " " + I(k->Stop) + " Hz");
      break;
    case bSA:
      if (const auto* k = Control<TAlgemeenControl>(c))
        Schaling(r, k->OpwekkingSchalingsPercentage, k->BelastingSchalingsPercentage, k->PVSchalingsPercentage,
                 k->WindSchalingsPercentage);
      break;
    case bLS:
      if (const auto* k = Control<TLSControl>(c)) {
        r.Regel("Periode", F(k->Jaar) + " " + T("jaar"));
        // Puts the sentence together from translated words: "Trapstanden aanpassen" when the flag
        // is set, "Trapstanden niet aanpassen" when it is not.
        r.Regel(T("Trapstanden") + " " + (k->TrapstandenAanpassen ? "" : T("niet") + " ") + T("aanpassen"));
        if (k->OVonsteken) r.Regel(T("Openbare verlichting ontsteken"));
        if (k->MotorenStarten) r.Regel(T("Sommige motoren starten"));
      }
      break;
    case bKRT:
      if (const auto* k = Control<TKRTControl>(c)) {
        // With a single node the case holds one fault type and one arc resistance, each as an
        // index. Otherwise it holds arrays of flags, and the chosen entries are listed.
        if (k->SingleNodeKardonObject) {
          std::string fout;
          GetConductorFaultTypeText(k->SluitingIndex, fout);
          r.Regel("Foutsoort", fout);
          r.Regel("Boogweerstand", F(GetArcResistanceOfIndex(k->BoogweerstandIndex)) + " Ohm");
        } else {
          std::string fouten, weerstanden;
          // The position in SluitingArray is the same index that GetConductorFaultTypeText takes,
          // so the array needs at least 20 entries. The separator goes in front of each text but
          // the first.
          for (int i = 0; i <= 19; ++i)
            if (k->SluitingArray[i]) {
              std::string t;
              GetConductorFaultTypeText(i, t);
              fouten += (fouten.empty() ? "" : ", ") + t;
            }
          // Same scheme for the four arc resistances; the unit is added once, after the whole
          // list.
          for (int i = 0; i <= 3; ++i)
            if (k->BoogweerstandArray[i])
              weerstanden += (weerstanden.empty() ? "" : ", ") + F(GetArcResistanceOfIndex(i));
          r.Regel("Foutsoort(en)", fouten);
          r.Regel("Boogweerstand(en)", weerstanden + " Ohm");
        }
      }
      break;
    case b9LF:
      if (const auto* k = Control<TLF9Control>(c)) {
        r.Regel("Jaar", I(k->Jaar));
        // Decides how the load was given: 0 by scaling percentages, 1 by a moment in a profile, 2
        // by an item number. Other values add no line.
        if (k->BelastingOpgaveWijze == 0) {
          r.Regel("Opwekking", I(k->OpwekkingSchalingsPercentage) + " %");
          r.Regel("Belasting", I(k->BelastingSchalingsPercentage) + " %");
        } else if (k->BelastingOpgaveWijze == 1) {
          r.Regel("Profieltijd", DateTimeToText(k->PatroonTijd));
        } else if (k->BelastingOpgaveWijze == 2) {
          r.Regel("Profielitem", I(k->PatroonItem));
        }
        // Shared by the supply voltage and the voltages to calculate: -1, 0 and 1 become low,
        // middle and high. Another value gives an empty text, and the label then stands alone.
        const auto niveau = [](int32_t u) -> std::string {
          return u == -1 ? T("laag") : u == 0 ? T("gemiddeld") : u == 1 ? T("hoog") : "";
        };
        r.Regel("Netvoedingsspanning", niveau(k->Uref));
        r.Regel("Openbare verlichting", k->OVstatus == 0   ? T("uit")
                                        : k->OVstatus == 1 ? T("aan")
                                        : k->OVstatus == 2 ? T("ontsteken")
                                                           : "");
        // Status 1 adds no line; only off (0) and starting (2) are mentioned.
        if (k->Motorstatus == 0) r.Regel("Sommige motoren", T("uit"));
        else if (k->Motorstatus == 2) r.Regel("Sommige motoren", T("starten"));
        r.Regel("Te berekenen spanningen", niveau(k->Ushow));
      }
      break;
    default:
      break;
  }
}

}  // namespace

// The currency text is put into the cost units as it stands, for example in front of "/kWh",
// without translation. The result is empty when neither the control record nor the options yield a
// line.
std::string CasusTooltip(const TCalcCase& c, const std::string& valuta) {
  const TCalculationOptions& o = c.CalculationOptions;
  TRegels r(o);
  const TBerekening b = c.Berekening;
  ControlRegels(c, r);

  // B: every kind.
  if (r.Gegeven({13}) && o.GeleiderTemperatuurToepassen && b != bWexa && b != bKRT)
    r.Regel(T("Geleidertemperatuur") + (r.Gegeven({14}) ? ": " + I(o.GeleiderTemperatuur) + " °C" : ""));
  if (r.Gegeven({16})) r.Regel("Warmteweerstand", F(o.Wexa_WarmteWeerstand) + " Km/W");

  // C: limits.
  if (b == bLF || b == bKST || b == bB || b == bSA) {
    // One row per limit line: the label, the option numbers of the lower and upper value, the
    // values themselves and the unit.
    struct TGrens {
      const char* Label;
      int N1, N2;
      double V1, V2;
      const char* Eenheid;
    };
    const TGrens grenzen[] = {
        {"Umin...Umax,HS", 21, 22, o.Umin_HS, o.Umax_HS, " pu"},
        {"Umin...Umax,TS", 23, 24, o.Umin_TS, o.Umax_TS, " pu"},
        {"Umin...Umax,MS", 25, 26, o.Umin_MS, o.Umax_MS, " pu"},
        {"Umin...Umax,LS", 27, 28, o.Umin_LS, o.Umax_LS, " pu"},
        {"Blaag...Bmax,verbinding", 29, 30, o.Blaag_Verbindingen, o.Bmax_Verbindingen, " %"},
        {"Blaag...Bmax,transformator", 31, 32, o.Blaag_Trafos, o.Bmax_Trafos, " %"},
        {"Blaag...Bmax,machine", 33, 34, o.Blaag_Machines, o.Bmax_Machines, " %"},
    };
    // Both ends must be given: with 21 active and 22 not, the HS voltage row is skipped. The label
    // is translated inside Regel, so the table holds the Dutch keys.
    for (const TGrens& g : grenzen)
      if (r.Gegeven({g.N1, g.N2})) r.Regel(g.Label, F(g.V1) + " ... " + F(g.V2) + g.Eenheid);
  }

  // D: costs.
  if (b == bKST) {
    if (r.Gegeven({74})) r.Regel("Reële rente", F(o.KST_Rente) + " " + T("%/jaar"));
    if (r.Gegeven({76})) r.Regel("Load factor", F(o.KST_VerliesFactor));
    // One row per voltage level, with the options and values for the hours per year, the price per
    // kWh and the price per kW, in that order.
    struct TNiveau {
      const char* Naam;
      int N1, N2, N3;
      double Tb, KWh, KW;
    };
    // The option numbers run by quantity and not by level: 61 to 63 are the hours for LS, MS and
    // HS, 64 to 66 the kWh prices and 67 to 69 the kW prices. That is why each row steps by three.
    const TNiveau niveaus[] = {{"LS", 61, 64, 67, o.KST_TB_LS, o.KST_kWh_LS, o.KST_kW_LS},
                               {"MS", 62, 65, 68, o.KST_TB_MS, o.KST_kWh_MS, o.KST_kW_MS},
                               {"HS", 63, 66, 69, o.KST_TB_HS, o.KST_kWh_HS, o.KST_kW_HS}};
    for (const TNiveau& n : niveaus)
      if (r.Gegeven({n.N1, n.N2, n.N3}))
        r.Regel(n.Naam, F(n.Tb) + " " + T("uur/jaar") + " " + T("met") + " " + F(n.KWh) + " " + valuta + "/kWh " +
                            T("en") + " " + F(n.KW) + " " + valuta + "/kW/" + T("jaar"));
  }

  // E: reliability times.
  if (b == bB) {
    // Joins a short and a long time: 5 and 60 become "5 min. kort of 60 min. lang", before
    // translation.
    const auto paar = [](double kort, double lang) {
      return F(kort) + " " + T("min. kort of") + " " + F(lang) + " " + T("min. lang");
    };
    if (r.Gegeven({81, 82})) r.Regel("Signaleren fout", paar(o.B_Tsignaleren_kort, o.B_Tsignaleren_lang));
    if (r.Gegeven({83})) r.Regel("Inschakelen storingsploeg", F(o.B_Tstoringsploeg) + " " + T("min."));
    // Option 86 says that the way of locating is given; B_Lokaliseren then picks which times
    // describe it.
    if (r.Gegeven({86})) {
      // The short time is the same for both station searches and is taken from the options; the
      // long time, the number of stations and the wording differ and are passed in.
      const auto zoeken = [&](double lang, int32_t stations, const char* hoe) {
        return F(o.B_Tlokaliseren_kort) + " " + T("min. kort of") + " " + F(lang) + " " + T("min. lang voor") + " " +
               I(stations) + " " + T(hoe);
      };
      // Each way needs the short time (84) and its own options. Way 1 with 84 and 87 but without
      // 88 adds no line: the other branches test for another way, so none takes over.
      if (o.B_Lokaliseren == 0 && r.Gegeven({84, 85}))
        r.Regel("Lokaliseren fout", paar(o.B_Tlokaliseren_kort, o.B_Tlokaliseren_lang));
      else if (o.B_Lokaliseren == 1 && r.Gegeven({84, 87, 88}))
        r.Regel("Lokaliseren fout",
                zoeken(o.B_TlokaliserenSequ_lang, o.B_TlokaliserenSequStations, "stations sequentieel"));
      else if (o.B_Lokaliseren == 2 && r.Gegeven({84, 89, 90}))
        r.Regel("Lokaliseren fout",
                zoeken(o.B_TlokaliserenBinair_lang, o.B_TlokaliserenBinairStations, "stations binair"));
    }
    if (r.Gegeven({91, 92})) r.Regel("Isoleren fout", paar(o.B_Tisoleren_kort, o.B_Tisoleren_lang));
    if (r.Gegeven({93, 94})) r.Regel("Inschakelen/omschakelen", paar(o.B_Tverschakelen_kort, o.B_Tverschakelen_lang));
    if (r.Gegeven({95, 96, 97}))
      r.Regel("Noodstroomvoorziening", F(o.B_Tnoodstroom) + " " + T("min. met maximaal") + " " +
                                           F(o.B_NoodstroomMaxS) + " kVA " + T("voor maximaal") + " " +
                                           F(o.B_NoodstroomMaxV) + " kV");
    // Three limits share one line, so all three options must be given before it appears.
    if (r.Gegeven({43, 44, 45}))
      r.Regel("Toegestane belasting", T("kabel") + ": " + F(o.Bmaxmax_Verbindingen) + " %, " + T("transformator") +
                                          ": " + F(o.Bmaxmax_Trafos) + " % " + T("en generator") + ": " +
                                          F(o.Bmaxmax_Machines) + " %");
  }

  // F: protection settings.
  if (b == bVsim || b == bVSel) {
    if (r.Gegeven({101})) r.Regel("Aantal kabel-/verbindingsstappen", I(o.V_Kabeliteraties));
    if (r.Gegeven({105})) r.Regel("Nabij knooppunten", T(o.V_NabijKnooppunten ? "ja" : "nee"));
  }
  if (b == bVSel && r.Gegeven({102})) {
    // Upper ends of the resistance range, indexed by V_Foutweerstanden: 2 gives "0 ... 5 Ohm".
    static const char* const kBereik[] = {"100", "10", "5", "2", "1"};
    // The test keeps the index within the five entries. Choice 5 is handled apart so that 0.1 goes
    // through the same number formatting as other fractions, and choice 6 is one resistance of its
    // own, which also needs option 106.
    if (o.V_Foutweerstanden >= 0 && o.V_Foutweerstanden <= 4)
      r.Regel("Weerstanden", std::string("0 ... ") + kBereik[o.V_Foutweerstanden] + " Ohm");
    else if (o.V_Foutweerstanden == 5)
      r.Regel("Weerstanden", "0 ... " + F(0.1) + " Ohm");
    else if (o.V_Foutweerstanden == 6 && r.Gegeven({106}))
      r.Regel("Weerstand", F(o.V_Foutweerstand) + " Ohm");
  }
  if (b == bSD || b == bBA) {
    if (r.Gegeven({111})) r.Regel("Aantal kabel-/verbindingsstappen", I(o.NA_Kabeliteraties));
    if (r.Gegeven({121})) {
      std::string s;
      // The shares are read from index 1 to 11; entry 0 is not used. Shares starting with 50, 30
      // and 20 begin the text as "50 / 30 / 20".
      for (int i = 1; i <= 11; ++i) s += (i > 1 ? "/ " : "") + I(o.NA_FoutsoortAandeel[i]) + " ";
      r.Regel("Foutsoortaandelen", s);
    }
  }
  if (b == bBA && r.Gegeven({141})) r.Regel("Weigerniveau", I(o.BA_WeigerNivo));

  // G: failure analysis.
  if (b == bSA) {
    // The colon is part of the translated text here and in the next line, hence the one-argument
    // Regel, which adds none.
    if (r.Gegeven({151}))
      r.Regel(T("Maximaal aantal schakelhandelingen bij omschakelen:") + " " + I(o.SA_Omschakelingen));
    if (r.Gegeven({152}))
      r.Regel(T("Grenzen na omschakelen:") + " " +
              T(o.SA_OmschakelGrenzen == 1 ? "storingssituatie" : "normale situatie"));
  }

  // H: network loading and per-conductor load flow.
  if (b == bLS || b == b9LF) {
    if (r.Gegeven({208})) r.Regel("Umax: " + F(o.LS_Umax) + " V");
    if (r.Gegeven({207})) r.Regel("Umin: " + F(o.LS_Umin) + " V");
  }
  if (b == bLS) {
    if (r.Gegeven({211})) r.Regel("Minimale opwekking", F(o.LS_MinimaleOpwekking) + " %");
    if (r.Gegeven({210})) r.Regel("Minimale belasting", F(o.LS_MinimaleBelasting) + " %");
    // The prices, operating times and interest follow only for a period longer than zero years,
    // besides their own options. The pointer is null if the case does not carry this control
    // record.
    const auto* k = Control<TLSControl>(c);
    if (k && k->Jaar > 0) {
      if (r.Gegeven({202})) r.Regel("Prijs energie", F(o.LS_PrijsKWhVerlies) + " " + valuta + "/kWh");
      if (r.Gegeven({203})) r.Regel("Prijs vermogen", F(o.LS_PrijsKWVerlies) + " " + valuta + "/kW");
      if (r.Gegeven({204}))
        r.Regel("Bedrijfstijd van de belastingverliezen", F(o.LS_BedrijfstijdBelastingVerlies) + " " + T("uur/jaar"));
      if (r.Gegeven({215}))
        r.Regel("Bedrijfstijd van de opwekkingverliezen", F(o.LS_BedrijfstijdOpwekkingVerlies) + " " + T("uur/jaar"));
      if (r.Gegeven({205})) r.Regel("Netto rente", F(o.LS_NettoRente) + " " + T("%/jaar"));
    }
  }

  // I: touch voltage.
  if (b == bWexa) {
    if (r.Gegeven({224})) {
      // The first digit counts the hands and the second the feet, so 12 is one hand and two feet.
      // Another code leaves the pointer null and the line out.
      const char* wijze = o.AV_Aanraakwijze == 11   ? "één hand - één voet"
                          : o.AV_Aanraakwijze == 12 ? "één hand - twee voeten"
                          : o.AV_Aanraakwijze == 22 ? "twee handen - twee voeten"
                                                    : nullptr;
      if (wijze) r.Regel("Aanraakwijze", T(wijze));
    }
    if (r.Gegeven({221})) {
      // Indexed by the fault phase: 1 is L1 and 5 is PE. Entry 0 is empty, and values above 9 also
      // give an empty text instead of reading past the table.
      static const char* const kFase[] = {"", "L1", "L2", "L3", "N", "PE", "h1", "h2", "h3", "h4"};
      r.Regel("Foutfase", o.AV_Foutfase <= 9 ? kFase[o.AV_Foutfase] : "");
    }
    if (r.Gegeven({223})) r.Regel("Schoeiselweerstand", F(o.AV_Schoeiselweerstand) + " Ohm");
    if (r.Gegeven({222})) r.Regel("Boogweerstand", F(o.AV_Boogweerstand) + " Ohm");
    if (r.Gegeven({225})) r.Regel("Aanraakspanning-lichaamsweerstand-curve", I(o.AV_UaRmCurve) + " %");
    // The curve is already a text and is shown as stored, without formatting or translation.
    if (r.Gegeven({226})) r.Regel("Gevarencurve", o.AV_ItgCurve);
    if (r.Gegeven({227})) r.Regel("Kabelresolutie", I(o.AV_KabelResolutie) + " m");
    if (r.Gegeven({220}))
      r.Regel("Geleidertemperatuur van dikke kabels", I(o.AV_GeleiderTemperatuurDikkekabel) + " °C");
  }

  // J: per-conductor short circuit.
  if (b == bKRT) {
    const auto* k = Control<TKRTControl>(c);
    if (r.Gegeven({244}))
      r.Regel("Geleidertemperatuur", I(o.Kortsluiting_GeleiderTemperatuurDikkekabel) + " °C");
    // The resolution is shown only for a case that is not limited to a single node, and only when
    // it is above zero.
    if (r.Gegeven({242}) && k && !k->SingleNodeKardonObject && o.Kortsluiting_KabelResolutie > 0)
      r.Regel("Kabelresolutie", I(o.Kortsluiting_KabelResolutie) + " m");
    if (r.Gegeven({241})) r.Regel("Maximale fouttijd", F(o.Kortsluiting_MaxFoutTijd) + " s");
    if (r.Gegeven({243}))
      r.Regel(T(o.Kortsluiting_AlleenLSNetveiligheid ? "Alleen" : "Niet alleen") + " " + T("voor laagspanning"));
  }

  // K: voltage stiffness, from the reference set of the case.
  if (b == bSV) {
    const auto* k = Control<TSVControl>(c);
    // The option arrays below are read at the set number itself, from 1 to 3, with no shift to
    // zero. Any other number shows no reference load.
    if (k && k->Setje >= 1 && k->Setje <= 3) {
      const int s = k->Setje;
      // The kind sbSVas passes both this test and the one for three phases, so it can show two
      // lines; sbSVa and sbSVs show at most one each.
      if (k->Soort == sbSVa || k->Soort == sbSVas) {
        std::string t = T("Eén-fase-belasting:") + " ";
        if (r.Gegeven({251})) t += "L" + I(o.SV_Faseasym[s]) + " ";
        if (r.Gegeven({252})) t += F(o.SV_Pasym[s]) + " kW ";
        if (r.Gegeven({253})) t += F(o.SV_Qasym[s]) + " kvar ";
        // The heading is already in the text, so the line is added only if at least one part
        // followed it. With 251 and 252 given, phase 2 and 5 kW read "L2 5 kW" after the heading.
        if (r.Gegeven({251}) || r.Gegeven({252}) || r.Gegeven({253})) r.Regel(t);
      }
      if (k->Soort == sbSVs || k->Soort == sbSVas) {
        std::string t = T("Drie-fasen-belasting:") + " ";
        if (r.Gegeven({256})) t += F(o.SV_Psym[s]) + " kW ";
        if (r.Gegeven({257})) t += F(o.SV_Qsym[s]) + " kvar ";
        if (r.Gegeven({256}) || r.Gegeven({257})) r.Regel(t);
      }
    }
  }
  return r.Tekst();
}

}  // namespace wexa
