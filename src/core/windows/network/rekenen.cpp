// The calculation runners of the network window: the command fills the kind's program-wide
// control record and shows its dialog unless quick-started; the run clears the kind's
// results, runs the engine and shows the result mode and the engine's messages. While a run
// lasts, edits, other runs and backups of this network are refused, because the engine works
// on the network itself.
#include "core/calc/loadflow.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/options.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/vensterberichten.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {
// The potential scaling comes from the options on the first use of the dialog in the program.
bool LoadflowDialoogGebruikt = false;

struct TRekenTeller {
  explicit TRekenTeller(int32_t& n) : n_(n) { ++n_; }
  ~TRekenTeller() { --n_; }
  TRekenTeller(const TRekenTeller&) = delete;
  TRekenTeller& operator=(const TRekenTeller&) = delete;
  int32_t& n_;
};
}  // namespace

void TNetwerkVenster::MLF9Berekening(bool quickStart) {
  if (Rekent()) return;
  TLF9Control& control = LF9ControlDefaults;
  if (!LoadflowDialoogGebruikt && ProgramOptions) {
    LoadflowDialoogGebruikt = true;
    control.PVpotentieelSchalingsPercentage = ProgramOptions->Calc.LS_DefaultPotentielePVSchalingspercentage;
    control.LaadpuntpotentieelSchalingsPercentage = ProgramOptions->Calc.LS_DefaultPotentieleLaadpuntSchalingspercentage;
  }
  if (!quickStart && Rekenen.LoadflowDialoog && !Rekenen.LoadflowDialoog(control, *netwerk_)) return;
  DoLF9Berekening(control, ProgramOptions ? ProgramOptions->Calc : TCalculationOptions{});
}

void TNetwerkVenster::DoLF9Berekening(TLF9Control control, TCalculationOptions options) {
  if (Rekent()) return;
  TRekenTeller teller(rekent_);
  TStringList fouten, waarschuwingen;
  bool gelukt = false;
  {
    TBusyScope busy;
    const TNetwerkMode was = NetwerkMode;
    ActiveBerekening = b9LF;
    NetworkChanged(4);
    Ververs();
    if (was == nmResult) DrawNetwork();
    if (Omgeving.RekenKnop) Omgeving.RekenKnop(true);
    if (Omgeving.Verwerk) Omgeving.Verwerk();
    try {
      gelukt = Rekenen.LF9 ? Rekenen.LF9(*netwerk_, ActiveSheet, control, options, &fouten, &waarschuwingen)
                           : BerekenLF9(*netwerk_, ActiveSheet, control, options, &fouten, &waarschuwingen);
    } catch (const std::exception& e) {
      fouten.Add(e.what());
      gelukt = false;
    }
    if (gelukt) {
      NetworkChanged(15);
      DrawNetwork();
    }
  }
  if (!gelukt) {
    // A run that failed without saying why still says that it failed.
    if (fouten.Count() == 0) fouten.Add(Vertaal("De berekening is mislukt."));
    ShowMessagesInDialogs(UiMeldingDialoog(), fouten, TDialogKind::Error, dbCancel);
  }
  ToonWaarschuwingen(waarschuwingen, TMsgDlgType::mtWarning, "Waarschuwingen");
  if (Omgeving.RekenKnop) Omgeving.RekenKnop(false);
  Ververs();
}

void TNetwerkVenster::MLastBerekening() {
  switch (ActiveBerekening) {
    case b9LF: MLF9Berekening(true); break;
    default: break;  // the other kinds' runners come with their engines
  }
}

}  // namespace wexa
