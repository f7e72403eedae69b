// The calculation runners of the network window: the command fills the kind's program-wide
// control record and shows its dialog unless quick-started; the run clears the kind's
// results, runs the engine and shows the result mode and the engine's messages. While a run
// lasts, edits, other runs and backups of this network are refused, because the engine works
// on the network itself. The short-circuit, touch-voltage and stiffness engines show their own
// run window with progress and Cancel when more than one object is calculated.
#include "core/calc/loadflow.h"
#include "core/calc/rekenvensters.h"
#include "core/drawing/weergave.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "core/model/tellen.h"
#include "platform/checked.h"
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
  DoeBerekening(b9LF, nullptr, [&](TStringList* e, TStringList* w) {
    return Rekenen.LF9 ? Rekenen.LF9(*netwerk_, ActiveSheet, control, options, e, w)
                       : BerekenLF9(*netwerk_, ActiveSheet, control, options, e, w);
  });
}

void TNetwerkVenster::DoeBerekening(TBerekening soort, bool* combi,
                                    const std::function<bool(TStringList*, TStringList*)>& engine) {
  if (Rekent()) return;
  TRekenTeller teller(rekent_);
  TStringList fouten, waarschuwingen;
  bool gelukt = false;
  {
    TBusyScope busy;
    const TNetwerkMode was = NetwerkMode;
    ActiveBerekening = soort;
    NetworkChanged(4);
    Ververs();
    if (was == nmResult) DrawNetwork();
    if (Omgeving.RekenKnop) Omgeving.RekenKnop(true);
    if (Omgeving.Verwerk) Omgeving.Verwerk();
    try {
      gelukt = engine(&fouten, &waarschuwingen);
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
  if (combi) *combi = false;
  if (Omgeving.RekenKnop) Omgeving.RekenKnop(false);
  Ververs();
}

// ---- Short circuit, touch voltage and voltage stiffness ----

namespace {

struct TGekozen {
  int32_t Knopen = 0, Aansluitingen = 0, Kabels = 0;
  TKnooppunt* Knoop = nullptr;
  TElement* Aansluiting = nullptr;
  TTak* Kabel = nullptr;
};

// The selected nodes, house connections and cables with a presentation shown on the sheet.
TGekozen TelGekozen(const TNetwerk& n, const TSheet* sheet) {
  TGekozen g;
  if (!sheet) return g;
  int32_t totaal = 0;
  CountNodesByPredicate(n, sheet, 8, totaal, g.Knopen, g.Knoop);
  CountElementsByPredicate(n, sheet, 8, static_cast<uint16_t>(1u << ekAansluiting), totaal, g.Aansluitingen,
                           g.Aansluiting);
  CountBranchesByPredicate(n, sheet, 8, static_cast<uint8_t>(1u << tkKabel), totaal, g.Kabels, g.Kabel);
  return g;
}

bool AlleenGeselecteerd() {
  return UI().MessageDlg(Vertaal("Wilt u alleen de geselecteerde objecten berekenen?"), TMsgDlgType::mtConfirmation,
                         mbYes | mbAll) == mrYes;
}

}  // namespace

void TNetwerkVenster::MKortsluitBerekening(bool quickStart) {
  if (Rekent()) return;
  TKRTControl& c = KRTControlDefaults;
  const TGekozen g = TelGekozen(*netwerk_, ActiveSheet);
  c.SingleNodeKardonObject = nullptr;
  if (CheckedAdd(CheckedAdd(g.Knopen, g.Aansluitingen), g.Kabels) == 1)
    c.SingleNodeKardonObject = g.Knopen == 1 ? static_cast<TKardonObject*>(g.Knoop)
                               : g.Aansluitingen == 1 ? static_cast<TKardonObject*>(g.Aansluiting)
                                                      : static_cast<TKardonObject*>(g.Kabel);
  c.Algoritme = 0;
  c.Welke = 0;
  if (!c.SingleNodeKardonObject && g.Knopen + g.Aansluitingen + g.Kabels > 0 && AlleenGeselecteerd()) c.Welke = 2;
  if (!quickStart && Rekenen.KortsluitDialoog && !Rekenen.KortsluitDialoog(c, *netwerk_, c.SingleNodeKardonObject))
    return;
  DoKortsluitBerekening(c, ProgramOptions ? ProgramOptions->Calc : TCalculationOptions{});
}

void TNetwerkVenster::DoKortsluitBerekening(TKRTControl control, TCalculationOptions options) {
  DoeBerekening(bKRT, &CombiKRTBerekend, [&](TStringList* e, TStringList* w) {
    return Rekenen.Kortsluiting ? Rekenen.Kortsluiting(*netwerk_, ActiveSheet, control, options, e, w)
                                : BerekenKortsluiting(*netwerk_, ActiveSheet, control, options, e, w);
  });
}

void TNetwerkVenster::MWexaBerekening(bool quickStart) {
  if (Rekent()) return;
  if (!HasPEConductor(*netwerk_) &&
      UI().MessageDlg(Vertaal("Het netwerk heeft geen verbinding met de verre aarde."), TMsgDlgType::mtWarning,
                      mbOKCancel) != mrOk)
    return;
  TWexaControl& c = WexaControlDefaults;
  const TGekozen g = TelGekozen(*netwerk_, ActiveSheet);
  c.SingleNodeKardonObject = nullptr;
  if (g.Knopen + g.Aansluitingen == 1)
    c.SingleNodeKardonObject =
        g.Knopen == 1 ? static_cast<TKardonObject*>(g.Knoop) : static_cast<TKardonObject*>(g.Aansluiting);
  c.Welke = 0;
  const bool kabelResolutie = ProgramOptions && ProgramOptions->Calc.AV_KabelResolutie > 0;
  if (!c.SingleNodeKardonObject && g.Knopen + g.Aansluitingen + (kabelResolutie ? g.Kabels : 0) > 0 &&
      AlleenGeselecteerd())
    c.Welke = 2;
  const bool knoop = c.SingleNodeKardonObject && GetObjectKindCode(c.SingleNodeKardonObject) == okKnooppunt;
  if (!quickStart && !knoop && Rekenen.AanrakingDialoog &&
      !Rekenen.AanrakingDialoog(c, *netwerk_, !c.SingleNodeKardonObject && kabelResolutie))
    return;
  DoWexaBerekening(c, ProgramOptions ? ProgramOptions->Calc : TCalculationOptions{});
}

void TNetwerkVenster::DoWexaBerekening(TWexaControl control, TCalculationOptions options) {
  DoeBerekening(bWexa, &CombiWexaBerekend, [&](TStringList* e, TStringList* w) {
    return Rekenen.Aanraking ? Rekenen.Aanraking(*netwerk_, ActiveSheet, control, options, e, w)
                             : BerekenAanrakingsveiligheid(*netwerk_, ActiveSheet, control, options, e, w);
  });
}

void TNetwerkVenster::MSpanningsVastheidBerekening(bool quickStart) {
  if (Rekent()) return;
  TSVControl& c = SVControlDefaults;
  const TGekozen g = TelGekozen(*netwerk_, ActiveSheet);
  c.SingleNodeKardonObject = nullptr;
  const bool enkeleKnoop = g.Knopen == 1 && IsLowVoltageNode(g.Knoop);
  if (enkeleKnoop && g.Aansluitingen != 1) c.SingleNodeKardonObject = g.Knoop;
  else if (!enkeleKnoop && g.Aansluitingen == 1) c.SingleNodeKardonObject = g.Aansluiting;
  c.Welke = 0;
  if (!c.SingleNodeKardonObject && g.Knopen + g.Aansluitingen > 0 && AlleenGeselecteerd()) c.Welke = 2;
  if (!quickStart && Rekenen.SpanningsvastheidDialoog && !Rekenen.SpanningsvastheidDialoog(c, *netwerk_)) return;
  DoSpanningsVastheidBerekening(c, ProgramOptions ? ProgramOptions->Calc : TCalculationOptions{});
}

void TNetwerkVenster::DoSpanningsVastheidBerekening(TSVControl control, TCalculationOptions options) {
  DoeBerekening(bSV, &CombiSVBerekend, [&](TStringList* e, TStringList* w) {
    return Rekenen.Spanningsvastheid ? Rekenen.Spanningsvastheid(*netwerk_, ActiveSheet, control, options, e, w)
                                     : BerekenSpanningsvastheid(*netwerk_, ActiveSheet, control, options, e, w);
  });
}

void TNetwerkVenster::MLastBerekening() {
  switch (ActiveBerekening) {
    case b9LF: MLF9Berekening(true); break;
    case bKRT: MKortsluitBerekening(true); break;
    case bWexa: MWexaBerekening(true); break;
    case bSV: MSpanningsVastheidBerekening(true); break;
    case bMon: MMonitoring(1); break;
    default: break;  // the other kinds' runners come with their engines
  }
}

}  // namespace wexa
