// The calculation runners of the network window: the command fills the kind's program-wide
// control record and shows its dialog unless quick-started; the run clears the kind's
// results, runs the engine and shows the result mode and the engine's messages. While a run
// lasts, edits, other runs and backups of this network are refused, because the engine works
// on the network itself. The short-circuit, touch-voltage and stiffness engines show their own
// run window with progress and Cancel when more than one object is calculated.
#include "core/calc/kortsluiting.h"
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
#include "core/windows/network/rekenregels.h"
#include "core/windows/network/vensterberichten.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {
// The potential scaling comes from the options on the first use of the dialog in the program.
bool LoadflowDialoogGebruikt = false;

}  // namespace

// The control is a reference to the program-wide record, so what the dialog writes is still there
// at the next start, while DoLF9Berekening takes a copy for the run itself.
void TNetwerkVenster::MLF9Berekening(bool quickStart) {
  if (Rekent()) return;
  TLF9Control& control = LF9ControlDefaults;
  // The two percentages are taken over once, on a quick start too. A call made while
  // ProgramOptions is null leaves the flag down, so a later call can still take them over; after
  // that, the values last set in the record stand.
  if (!LoadflowDialoogGebruikt && ProgramOptions) {
    LoadflowDialoogGebruikt = true;
    control.PVpotentieelSchalingsPercentage = ProgramOptions->Calc.LS_DefaultPotentielePVSchalingspercentage;
    control.LaadpuntpotentieelSchalingsPercentage = ProgramOptions->Calc.LS_DefaultPotentieleLaadpuntSchalingspercentage;
  }
  // Cancel returns before BeginRun, so the results and the mode stay as they were. Without a
  // dialog hook the run goes on with the record as it is.
  if (!quickStart && Rekenen.LoadflowDialoog && !Rekenen.LoadflowDialoog(control, *netwerk_)) return;
  DoLF9Berekening(control, ProgramOptions ? ProgramOptions->Calc : TCalculationOptions{});
}

// An engine set in Rekenen goes before the built-in one, with the same arguments. The null combi
// means this kind has no combination flag to clear.
void TNetwerkVenster::DoLF9Berekening(TLF9Control control, TCalculationOptions options) {
  DoeBerekening(b9LF, nullptr, [&](TStringList* e, TStringList* w) {
    return Rekenen.LF9 ? Rekenen.LF9(*netwerk_, ActiveSheet, control, options, e, w)
                       : BerekenLF9(*netwerk_, ActiveSheet, control, options, e, w);
  });
}

// For engines with two lists: the default rules apply and the information list stays empty. The
// engine may be captured by reference because the run finishes before this call returns.
void TNetwerkVenster::DoeBerekening(TBerekening soort, bool* combi,
                                    const std::function<bool(TStringList*, TStringList*)>& engine) {
  DoeBerekening(soort, combi, TRunRegels{},
                [&engine](TStringList* e, TStringList* w, TStringList*) { return engine(e, w); });
}

// Called by DoeBerekening once the busy count is up, so a command started from one of the
// callbacks here meets the Rekent() check. ActiveBerekening is set before the engine runs, so
// MLastBerekening repeats this kind even when the run fails.
void TNetwerkVenster::BeginRun(TBerekening soort, bool rekenKnop) {
  // Read before NetworkChanged, after which the mode can be a different one; only a window that
  // was showing results needs the redraw.
  const bool wasResultaat = NetwerkMode == nmResult;
  ActiveBerekening = soort;
  NetworkChanged(4);
  Ververs();
  if (wasResultaat) DrawNetwork();
  if (rekenKnop && Omgeving.RekenKnop) Omgeving.RekenKnop(true);
  if (Omgeving.Verwerk) Omgeving.Verwerk();
}

// The common run step: begin, engine, the kind's own Na, result mode, then messages. The engine
// reports failure by returning false or by throwing a std::exception, whose text becomes an error
// line.
void TNetwerkVenster::DoeBerekening(TBerekening soort, bool* combi, const TRunRegels& regels,
                                    const std::function<bool(TStringList*, TStringList*, TStringList*)>& engine) {
  if (Rekent()) return;
  // Counts until the function returns, so a second run is refused even while the message dialogs
  // below are open. The busy scope ends earlier, with its block, before the first dialog.
  TBezigTeller teller(rekent_);
  TStringList fouten, waarschuwingen, informatie;
  bool gelukt = false;
  {
    TBusyScope busy;
    BeginRun(soort, true);
    try {
      // Voor runs inside the try, so an exception from it also ends as a failed run with a
      // message.
      if (regels.Voor) regels.Voor();
      gelukt = engine(&fouten, &waarschuwingen, &informatie);
    } catch (const std::exception& e) {
      fouten.Add(e.what());
      gelukt = false;
    }
    // Runs after a failure as well, because a kind may have to drop or keep what Voor began, as
    // the network test does with its undo session. It comes before the drawing, so display texts
    // it rebuilds are the ones drawn.
    if (regels.Na) regels.Na(gelukt);
    if (gelukt) {
      NetworkChanged(15);
      DrawNetwork();
    }
  }
  if (!gelukt) {
    // A run that failed without saying why still says that it failed.
    if (fouten.Count() == 0) fouten.Add(Vertaal("De berekening is mislukt."));
    // FoutType sets how a failure looks; reliability, for example, shows it as a warning.
    ShowMessagesInDialogs(UiMeldingDialoog(), fouten, regels.FoutType, dbCancel);
  } else if (regels.FoutenNaSucces && fouten.Count() > 0) {
    ShowMessagesInDialogs(UiMeldingDialoog(), fouten, TDialogKind::Error, dbCancel);
  }
  // Warnings follow the errors. After a failure they appear only if the kind's rules allow it,
  // which the network loading switches off.
  if (gelukt || regels.WaarschuwingenNaFout)
    ToonWaarschuwingen(waarschuwingen, TMsgDlgType::mtWarning, "Waarschuwingen");
  if (gelukt && regels.Informatie) ToonWaarschuwingen(informatie, TMsgDlgType::mtInformation, "Informatie");
  // Cleared after success and failure alike, but not when the call was refused at the top, as
  // nothing ran then.
  if (combi) *combi = false;
  if (Omgeving.RekenKnop) Omgeving.RekenKnop(false);
  Ververs();
}

// ---- Short circuit, touch voltage and voltage stiffness ----

namespace {

// Each pointer belongs to the count of its kind; the callers use it only when that count is 1.
struct TGekozen {
  int32_t Knopen = 0, Aansluitingen = 0, Kabels = 0;
  TKnooppunt* Knoop = nullptr;
  TElement* Aansluiting = nullptr;
  TTak* Kabel = nullptr;
};

// The selected nodes, house connections and cables with a presentation shown on the sheet.
TGekozen TelGekozen(const TNetwerk& n, const TSheet* sheet) {
  // Without a sheet the counts stay 0, so the callers find no single object and ask no question.
  TGekozen g;
  if (!sheet) return g;
  int32_t totaal = 0;
  CountNodesByPredicate(n, sheet, 8, totaal, g.Knopen, g.Knoop);
  // The kinds are passed as a bit mask, one bit per kind code: a code of 3 would give 8.
  CountElementsByPredicate(n, sheet, 8, static_cast<uint16_t>(1u << ekAansluiting), totaal, g.Aansluitingen,
                           g.Aansluiting);
  CountBranchesByPredicate(n, sheet, 8, static_cast<uint8_t>(1u << tkKabel), totaal, g.Kabels, g.Kabel);
  return g;
}

// Only Yes limits the run. All, or closing the dialog, gives false, and the callers then leave
// Welke at 0; it is no way to cancel.
bool AlleenGeselecteerd() {
  return UI().MessageDlg(Vertaal("Wilt u alleen de geselecteerde objecten berekenen?"), TMsgDlgType::mtConfirmation,
                         mbYes | mbAll) == mrYes;
}

}  // namespace

void TNetwerkVenster::MKortsluitBerekening(bool quickStart) {
  if (Rekent()) return;
  // Without short-circuit power no fault carries current and no protection clears any: said
  // before the run, as a network without a remote earth is before the touch voltage.
  if (const std::vector<std::string> zonder = SourcesWithoutShortCircuitPower(*netwerk_); !zonder.empty()) {
    std::string tekst;
    for (const std::string& regel : zonder) tekst += (tekst.empty() ? "" : "\n") + regel;
    if (UI().MessageDlg(tekst, TMsgDlgType::mtWarning, mbOKCancel) != mrOk) return;
  }
  TKRTControl& c = KRTControlDefaults;
  const TGekozen g = TelGekozen(*netwerk_, ActiveSheet);
  // The record outlives the run, so the object of an earlier run must be cleared before the
  // present selection is looked at.
  c.SingleNodeKardonObject = nullptr;
  // One object over the three kinds together: 0 nodes, 1 connection and 0 cables gives the
  // connection; 1 node and 1 cable gives none and leads to the question below.
  if (CheckedAdd(CheckedAdd(g.Knopen, g.Aansluitingen), g.Kabels) == 1)
    c.SingleNodeKardonObject = g.Knopen == 1 ? static_cast<TKardonObject*>(g.Knoop)
                               : g.Aansluitingen == 1 ? static_cast<TKardonObject*>(g.Aansluiting)
                                                      : static_cast<TKardonObject*>(g.Kabel);
  c.Algoritme = 0;
  c.Welke = 0;
  // Asked on a quick start too, and before the dialog, which receives the record with the answer
  // already in it.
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
  // Without an earth every fault current is 0 A: the user is told what earths a network.
  if (!HasPEConductor(*netwerk_) &&
      UI().MessageDlg(Vertaal("Het netwerk heeft geen verbinding met de verre aarde.") + "\n\n" +
                          Vertaal("Vink \"Aardelektrode\" aan bij de transformator (het sterpunt in het station), "
                                  "bij een knooppunt of bij een aansluiting en vul de aardingsweerstand Ra in; "
                                  "zonder aarde is de foutstroom overal 0 A."),
                      TMsgDlgType::mtWarning, mbOKCancel) != mrOk)
    return;
  TWexaControl& c = WexaControlDefaults;
  const TGekozen g = TelGekozen(*netwerk_, ActiveSheet);
  c.SingleNodeKardonObject = nullptr;
  // Cables do not count here, so 1 node with 3 selected cables still calculates that node alone.
  if (g.Knopen + g.Aansluitingen == 1)
    c.SingleNodeKardonObject =
        g.Knopen == 1 ? static_cast<TKardonObject*>(g.Knoop) : static_cast<TKardonObject*>(g.Aansluiting);
  c.Welke = 0;
  // Selected cables matter only with a resolution above 0: with just 2 cables selected, a
  // resolution of 0 asks nothing and keeps Welke at 0, a higher one asks the question.
  const bool kabelResolutie = ProgramOptions && ProgramOptions->Calc.AV_KabelResolutie > 0;
  if (!c.SingleNodeKardonObject && g.Knopen + g.Aansluitingen + (kabelResolutie ? g.Kabels : 0) > 0 &&
      AlleenGeselecteerd())
    c.Welke = 2;
  // A single node skips the dialog; a single house connection still gets it.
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
  // Exactly one of the two may qualify. One low-voltage node with 3 connections gives the node;
  // one other node with 1 connection gives the connection; one low-voltage node with 1 connection
  // gives neither, so the question follows.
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

// Repeats the kind, not the former choice of objects: each command counts the present selection
// again. Quick start leaves out the settings dialog, but warnings and the selection question can
// still appear, and the network test opens its own dialog.
void TNetwerkVenster::MLastBerekening() {
  switch (ActiveBerekening) {
    case b9LF: MLF9Berekening(true); break;
    case bKRT: MKortsluitBerekening(true); break;
    case bWexa: MWexaBerekening(true); break;
    case bSV: MSpanningsVastheidBerekening(true); break;
    case bLS: MNetbelastingsBerekening(true); break;
    case b9H: MHarmonischen9Berekening(true); break;
    case bFl: MFlikkerBerekening(); break;
    case bB: MBetrouwbaarheidsBerekening(true); break;
    case bNT: MNettoets(); break;
    case bMon: MMonitoring(1); break;
    default: break;  // the other kinds calculate nothing in this program
  }
}

}  // namespace wexa
