// The runners of the network loading over time, the harmonic load flow, flicker, reliability
// and the network test in the network window. They share the run step of rekenen.cpp (the
// busy guard, the kind's results cleared, result mode on success, the messages shown) and add
// each kind's own rules: the information lines of the network loading, the quick load flow
// before the harmonics, the reliability lines shown as warnings, and the undo session the
// network test records its changes into.
#include "core/calc/betrouwbaarheid.h"
#include "core/calc/flikker.h"
#include "core/calc/harmonischen.h"
#include "core/calc/loadflow.h"
#include "core/calc/netbelasting.h"
#include "core/calc/nettoets.h"
#include "core/drawing/weergaveteksten.h"
#include "core/editing/undo.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/rekenregels.h"
#include "core/windows/network/vensterberichten.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {
// The network-loading control takes the options' defaults on the first use of its dialog in
// the program; later runs keep what the dialog wrote.
bool NetbelastingDialoogGebruikt = false;

TCalculationOptions Rekenopties() { return ProgramOptions ? ProgramOptions->Calc : TCalculationOptions{}; }

}  // namespace

// ---- Network loading over time ----

void TNetwerkVenster::MNetbelastingsBerekening(bool quickStart) {
  if (Rekent()) return;
  TLSControl& control = LSControlDefaults;
  const TCalculationOptions options = Rekenopties();
  if (!NetbelastingDialoogGebruikt && ProgramOptions) {
    NetbelastingDialoogGebruikt = true;
    control.Jaar = options.LS_DefaultPlanperiode;
    control.TrapstandenAanpassen = options.LS_DefaultTrapstandenAanpassen;
    control.PVpotentieelSchalingsPercentage = options.LS_DefaultPotentielePVSchalingspercentage;
    control.LaadpuntpotentieelSchalingsPercentage = options.LS_DefaultPotentieleLaadpuntSchalingspercentage;
  }
  if (!quickStart && Rekenen.NetbelastingDialoog &&
      !Rekenen.NetbelastingDialoog(control, *netwerk_, options.LS_DefaultPlanperiode))
    return;
  DoNetbelastingsBerekening(control, options);
}

void TNetwerkVenster::DoNetbelastingsBerekening(TLSControl control, TCalculationOptions options) {
  TRunRegels regels;
  regels.Informatie = true;
  regels.WaarschuwingenNaFout = false;  // a failed run's warnings and information are discarded
  DoeBerekening(bLS, &CombiBerekend, regels, [&](TStringList* e, TStringList* w, TStringList* i) {
    return Rekenen.Netbelasting ? Rekenen.Netbelasting(*netwerk_, ActiveSheet, control, options, *e, *w, *i)
                                : BerekenNetbelasting(*netwerk_, ActiveSheet, control, options, *e, *w, *i);
  });
}

// ---- Harmonic load flow ----

void TNetwerkVenster::MHarmonischen9Berekening(bool quickStart) {
  if (Rekent()) return;
  THarmLFControl& control = HarmLFControlDefaults;
  if (!quickStart && Rekenen.HarmonischenDialoog && !Rekenen.HarmonischenDialoog(control, *netwerk_)) return;
  DoHarmonischen9Berekening(control, Rekenopties());
}

void TNetwerkVenster::DoHarmonischen9Berekening(THarmLFControl control, TCalculationOptions options) {
  DoeBerekening(b9H, nullptr, [&](TStringList* e, TStringList* w) {
    // The operating point of the whole network, at its own settings: generation, load and PV
    // at 100 %, no potentials, no public lighting, motors running.
    if (!BerekenQuickLF9(*netwerk_, nullptr, false, 0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1, 0, 1.0, 1, options, e))
      return false;
    // The orders that found no solution are named in the warnings, so that a THD without their
    // share is not read as complete.
    return Rekenen.Harmonischen ? Rekenen.Harmonischen(*netwerk_, control, options, e, w)
                                : BerekenHarmonischen(*netwerk_, control, options, e, w);
  });
}

// ---- Flicker ----

void TNetwerkVenster::MFlikkerBerekening() {
  if (Rekent()) return;
  DoFlikkerBerekening(Rekenopties());
}

void TNetwerkVenster::DoFlikkerBerekening(TCalculationOptions options) {
  DoeBerekening(bFl, nullptr, [&](TStringList* e, TStringList* w) {
    return Rekenen.Flikker ? Rekenen.Flikker(*netwerk_, options, e, w) : RunFlicker(*netwerk_, options, e, w);
  });
}

// ---- Reliability ----

void TNetwerkVenster::MBetrouwbaarheidsBerekening(bool /*quickStart: the run has no dialog*/) {
  if (Rekent()) return;
  DoBetrouwbaarheidsBerekening(BetrouwbaarheidControlDefaults, Rekenopties());
}

void TNetwerkVenster::DoBetrouwbaarheidsBerekening(TBetrouwbaarheidControl /*control*/,
                                                   TCalculationOptions /*options*/) {
  // The engine takes neither: it works on topology and switch states alone, with one list.
  TRunRegels regels;
  regels.FoutType = TDialogKind::Warning;
  DoeBerekening(bB, nullptr, regels, [&](TStringList* e, TStringList* w, TStringList*) {
    const bool gelukt = Rekenen.Betrouwbaarheid ? Rekenen.Betrouwbaarheid(*netwerk_, w) : RunReliability(*netwerk_, w);
    // A failed run shows its lines as the failure, and then as its warnings.
    if (!gelukt) e->AddStrings(*w);
    return gelukt;
  });
}

// ---- Network test ----

void TNetwerkVenster::MNettoets() {
  if (Rekent() || !Rekenen.NettoetsDialoog) return;
  std::string ean, aansluitwaarde;
  bool opwekking = false;
  if (!Rekenen.NettoetsDialoog(*netwerk_, ActiveSheet, ean, aansluitwaarde, opwekking)) return;
  DoNettoets(ean, aansluitwaarde, opwekking, Rekenopties());
}

void TNetwerkVenster::DoNettoets(std::string ean, std::string aansluitwaarde, bool opwekking,
                                 TCalculationOptions options) {
  // A test that cannot start changes nothing: the results and the mode stay as they were.
  if (TStringList weigering; !CanStartNetworkTest(*netwerk_, ean, aansluitwaarde, weigering)) {
    ShowMessagesInDialogs(UiMeldingDialoog(), weigering, TDialogKind::Error, dbCancel);
    return;
  }
  TRunRegels regels;
  regels.FoutenNaSucces = true;  // e.g. why the second loading found no verdict
  regels.Voor = [&] {
    BeginUndoSession(UndoSessions, uaEditKardonObject, Vertaal("Nettoets"), *netwerk_, nullptr, nullptr);
  };
  regels.Na = [&](bool gelukt) {
    const bool gewijzigd = !UndoSessions.empty() && !UndoSessions.front()->UndoObjects.empty();
    if (!gelukt && !gewijzigd) {
      DropUndoSession(UndoSessions, 0);
      return;
    }
    // Also a run that broke off after changing connections keeps its session, so the change
    // can be undone and is saved only knowingly.
    Modified = true;
    BackupModified = true;
    sluitenGoedgekeurd_ = false;
    if (View) BuildDisplayTexts(*netwerk_, *View, bGeen, true, false, Display);
    ClearUndoList(RedoSessions);
  };
  DoeBerekening(bNT, nullptr, regels, [&](TStringList* e, TStringList* w, TStringList*) {
    return Rekenen.Nettoets ? Rekenen.Nettoets(*netwerk_, ean, aansluitwaarde, opwekking, options, UndoSessions, *e, *w)
                            : RunNetworkTest(*netwerk_, ean, aansluitwaarde, *w, *e, UndoSessions, options, opwekking);
  });
}

}  // namespace wexa
