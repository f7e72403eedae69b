// The combined calculation, the run of a case stored in the network and the bottleneck
// analysis of the network window. The first two reuse the window's run routines, each part a
// complete run with its own messages and result mode; the analysis leaves no results and
// resets the window whatever it found.
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/typelib/meldingen.h"
#include "core/windows/calc/rekeninstellingen.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/vensterberichten.h"
#include "platform/stringlist.h"
#include "platform/ui.h"

namespace wexa {

namespace {
// The dialog's touch-voltage box is not filled from a record: it keeps its last state for
// the rest of the program's run, as the one dialog does.
bool CombiAanrakingBerekenen = true;

TCalculationOptions Programmaopties() { return ProgramOptions ? ProgramOptions->Calc : TCalculationOptions{}; }

// The control record of a stored case of that class, nil when the case is of another class.
template <class TCase>
const auto* CaseControl(const TCalcCase& c) {
  const auto* eigen = dynamic_cast<const TCase*>(&c);
  return eigen ? &eigen->Control : nullptr;
}

}  // namespace

void TNetwerkVenster::MCombiBerekening(bool quickStart) {
  if (Rekent()) return;
  bool wexa = CombiAanrakingBerekenen;
  if (!quickStart && Combi.CombiDialoog) {
    if (!Combi.CombiDialoog(LSControlDefaults, wexa, WexaControlDefaults, KRTControlDefaults, SVControlDefaults))
      return;
  } else {
    // What the dialog writes back, also when it is not shown: the whole network, lighting
    // and motor starts off, only the two fault kinds it offers.
    TCombiEntries e = CombiEntriesOf(LSControlDefaults, KRTControlDefaults, SVControlDefaults);
    e.Aanrakingsveiligheid = wexa;
    GetoutCombi(e, LSControlDefaults, wexa, WexaControlDefaults, KRTControlDefaults, SVControlDefaults);
  }
  CombiAanrakingBerekenen = wexa;
  DoCombiBerekening(LSControlDefaults, wexa, WexaControlDefaults, KRTControlDefaults, SVControlDefaults,
                    Programmaopties());
}

void TNetwerkVenster::DoCombiBerekening(TLSControl ls, bool wexaBerekenen, TWexaControl wexa, TKRTControl krt,
                                        TSVControl sv, TCalculationOptions options) {
  if (Rekent()) return;
  // A failed part does not stop the later ones; each flag says that its part ran in a
  // combined run, whatever its outcome (a run of its own resets it).
  DoNetbelastingsBerekening(ls, options);
  CombiBerekend = true;
  if (wexaBerekenen) {
    DoWexaBerekening(wexa, options);
    CombiWexaBerekend = true;
  }
  if (krt.SluitingArray[0] || krt.SluitingArray[1]) {
    DoKortsluitBerekening(krt, options);
    CombiKRTBerekend = true;
  }
  if (sv.Soort == sbSVa || sv.Soort == sbSVs || sv.Soort == sbSVas) {
    DoSpanningsVastheidBerekening(sv, options);
    CombiSVBerekend = true;
  }
}

void TNetwerkVenster::MCasusBerekening() {
  if (Rekent() || !Combi.CasusKiezen) return;
  bool gewijzigd = false;
  TCalcCase* casus = Combi.CasusKiezen(*netwerk_, ActiveResultaat, gewijzigd);
  if (gewijzigd) CasussenGewijzigd();
  if (!casus) return Ververs();
  // Only a case the network holds is run: the dialog's answer is checked, not trusted.
  bool bekend = false;
  for (const TCalcCase* c : netwerk_->Cases) bekend = bekend || c == casus;
  if (!bekend) return;
  MergeCaseCalculationOptions(casus->CalculationOptions, Programmaopties());
  const TCalculationOptions& o = casus->CalculationOptions;
  // The program-wide control records stay as they are: the case runs on copies of its own.
  switch (casus->Berekening) {
    case b9LF:
      if (const auto* c = CaseControl<TLF9Case>(*casus)) DoLF9Berekening(*c, o);
      break;
    case bLS:
      if (const auto* c = CaseControl<TLSCase>(*casus)) DoNetbelastingsBerekening(*c, o);
      break;
    case bWexa:
      if (const auto* c = CaseControl<TWexaCase>(*casus)) DoWexaBerekening(*c, o);
      break;
    case bKRT:
      if (const auto* c = CaseControl<TKRTCase>(*casus)) DoKortsluitBerekening(*c, o);
      break;
    case bSV:
      if (const auto* c = CaseControl<TSVCase>(*casus)) DoSpanningsVastheidBerekening(*c, o);
      break;
    case bB:
      if (const auto* c = CaseControl<TBetrouwbaarheidCase>(*casus)) DoBetrouwbaarheidsBerekening(*c, o);
      break;
    default: break;  // the other kinds calculate nothing in this program
  }
}

void TNetwerkVenster::MKnelpuntenAnalyse() {
  if (Rekent() || !Combi.Knelpunten) return;
  TStringList fouten, waarschuwingen, informatie;
  {
    TBezigTeller teller(rekent_);
    TBusyScope busy;
    NetworkChanged(4);
    Ververs();
    if (Omgeving.Verwerk) Omgeving.Verwerk();
    try {
      Combi.Knelpunten(*netwerk_, fouten, waarschuwingen, informatie);
    } catch (const std::exception& e) {
      fouten.Add(e.what());
    }
  }
  const TMessageDialog dialoog = UiMeldingDialoog();
  ToonMeldingen(dialoog, fouten, TDialogKind::Error, dbOk, 0);
  ToonMeldingen(dialoog, waarschuwingen, TDialogKind::Warning, dbOk, 0);
  ToonMeldingen(dialoog, informatie, TDialogKind::Information, dbOk, 0);
  // The analysis may have changed states on the way: every result goes, the topology is redone.
  NetworkChanged(3);
  DrawNetwork();
  Ververs();
}

void TNetwerkVenster::MHarmonischenLoadflowBerekening(bool quickStart) {
  if (Rekent()) return;
  if (!quickStart && Rekenen.HarmonischenDialoog) Rekenen.HarmonischenDialoog(HarmLFControlDefaults, *netwerk_);
}

}  // namespace wexa
