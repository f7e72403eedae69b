// The network window's result commands: which kind's results the sheet shows and at which
// time step, remembering and exporting them, a stored case made from their settings, the
// result file of the network loading, their text report and charts, and the ribbon state of
// all of these with the result-mode gallery.
#include <utility>
#include <vector>

#include "core/calc/lsmeldingen.h"
#include "core/calc/resultaatbestand.h"
#include "core/drawing/kleuren.h"
#include "core/drawing/presentatiekleuren.h"
#include "core/drawing/weergave.h"
#include "core/drawing/weergaveteksten.h"
#include "core/editing/selecteren.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/exchange/excelexport.h"
#include "core/exchange/resultatenwerkmap.h"
#include "core/model/calccontrol.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/meldingen.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/resultaatgrafiek.h"
#include "core/windows/network/vensterberichten.h"
#include "platform/clock.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The network-loading results of a network taken out while a result file is read, so that a
// read that fails gives them back unchanged; after a good read they are freed.
class TLSResultatenOpzij {
 public:
  // Takes the bLS results out of nodes, their elements and branches, and out of the network
  // itself, clearing the bLS mark on the way. The network then looks as if it had no
  // network-loading results, and this object holds the only pointers to the old ones until Herstel
  // or the destructor deals with them. Null entries in the lists are skipped.
  explicit TLSResultatenOpzij(TNetwerk& n) : n_(n) {
    for (TKnooppunt* k : n.KnoopLijst) {
      if (!k) continue;
      Neem(*k);
      // The exchange leaves null in the node, so nothing the reader does through that field can
      // reach the old result. A node without a result is listed too, with a null pointer: Herstel
      // then writes null back, while Vrij skips it.
      knopen_.emplace_back(k, std::exchange(k->LSResult, nullptr));
      for (TElement* e : k->ElementLijst) {
        if (!e) continue;
        Neem(*e);
        elementen_.emplace_back(e, std::exchange(e->LSResult, nullptr));
      }
    }
    for (TTak* t : n.TakLijst) {
      if (!t) continue;
      Neem(*t);
      takken_.emplace_back(t, std::exchange(t->LSResult, nullptr));
    }
    // For the three-winding transformers and the secondary objects no result pointer is kept here,
    // only the mark and the colour that Neem records.
    for (TDwTrafo* d : n.DwTrafoLijst)
      if (d) Neem(*d);
    for (TSecundair* s : n.SecundairLijst)
      if (s) Neem(*s);
    // Read before the Exclude below, or the answer would always be false and Herstel would never
    // set the network's mark again.
    netHad_ = n.Resultaten.Contains(bLS);
    net_ = std::exchange(n.LSResult, nullptr);
    sub_ = n.LSSubResultaat;
    n.Resultaten.Exclude(bLS);
  }
  // A copy would hold the same raw pointers, and both destructors would free them.
  TLSResultatenOpzij(const TLSResultatenOpzij&) = delete;
  TLSResultatenOpzij& operator=(const TLSResultatenOpzij&) = delete;

  // The read failed: whatever it left goes, and the earlier results come back.
  void Herstel() {
    // Must come first: it frees what the objects hold at this moment. After the loops below that
    // would be the earlier results themselves.
    FreeAllResults(n_, {bLS});
    for (auto& [k, r] : knopen_) k->LSResult = r;
    for (auto& [e, r] : elementen_) e->LSResult = r;
    for (auto& [t, r] : takken_) t->LSResult = r;
    for (const TStand& s : standen_) {
      // Only the objects that had the mark get it back; clearing a mark the reader set is left to
      // the FreeAllResults call above. The colour goes back for every object taken in, with or
      // without a result.
      if (s.Had) s.Object->Resultaten.Include(bLS);
      s.Object->ResultKleuren[bLS] = s.Kleur;
    }
    n_.LSResult = net_;
    if (netHad_) n_.Resultaten.Include(bLS);
    n_.LSSubResultaat = sub_;
    // Emptying the lists and net_ turns the destructor, which still runs at the end of the block,
    // into a no-op. Otherwise it would free the results just handed back.
    knopen_.clear();
    elementen_.clear();
    takken_.clear();
    net_ = nullptr;
  }

  // The read succeeded: each earlier result is put back into its object for a moment, so that
  // the model's own routine frees it, and the new one takes its place again.
  ~TLSResultatenOpzij() {
    // The three loops differ only in the routine that frees the object. Colours are not put back
    // here, so those set while reading stay. After Herstel the lists are empty and nothing
    // happens.
    for (auto& [k, r] : knopen_) Vrij(*k, k->LSResult, r, [](TKnooppunt& o) { FreeNodeResults(&o, {bLS}); });
    for (auto& [e, r] : elementen_) Vrij(*e, e->LSResult, r, [](TElement& o) { FreeElementResults(&o, {bLS}); });
    for (auto& [t, r] : takken_) Vrij(*t, t->LSResult, r, [](TTak& o) { FreeBranchResults(&o, {bLS}); });
    if (net_) {
      // The same swap as in Vrij, for the network's own result: the old one goes in, is freed by
      // the model's routine, and the new one returns with its mark.
      TLSNetwerkResult* nieuw = std::exchange(n_.LSResult, net_);
      const bool had = n_.Resultaten.Contains(bLS);
      FreeNetworkOwnResults(&n_, {bLS});
      n_.LSResult = nieuw;
      if (had) n_.Resultaten.Include(bLS);
    }
  }

 private:
  // The mark and colour of one object as they were before the read; Herstel needs both, as neither
  // can be derived from the result pointer.
  struct TStand {
    TKardonObject* Object;
    bool Had;
    TColor Kleur;
  };
  // Records the state and clears the mark. The colour is only remembered, not reset.
  void Neem(TKardonObject& o) {
    standen_.push_back({&o, o.Resultaten.Contains(bLS), o.ResultKleuren[bLS]});
    o.Resultaten.Exclude(bLS);
  }
  // veld has to be the field of o that vrij frees, since vrij receives only the object. With new
  // result N in the field and old result A: the field becomes A, vrij frees A, and the field
  // becomes N again. Without the swap N would be freed and A would leak.
  template <class O, class R, class F>
  static void Vrij(O& o, R*& veld, R* oud, F vrij) {
    if (!oud) return;
    R* nieuw = std::exchange(veld, oud);
    // The mark now describes the new result. It is noted because vrij may clear it along with the
    // old result, and put back afterwards.
    const bool had = o.Resultaten.Contains(bLS);
    vrij(o);
    veld = nieuw;
    if (had) o.Resultaten.Include(bLS);
  }
  TNetwerk& n_;
  // Plain pointers: the objects belong to the network and must outlive this one, the results are
  // owned here until they are handed back or freed.
  std::vector<std::pair<TKnooppunt*, TLSKnoopResult*>> knopen_;
  std::vector<std::pair<TElement*, TLSElementResult*>> elementen_;
  std::vector<std::pair<TTak*, TLSTakResult*>> takken_;
  std::vector<TStand> standen_;
  TLSNetwerkResult* net_ = nullptr;
  bool netHad_ = false;
  TSubBerekening sub_ = sbGeen;
};

}  // namespace

// Switches to result mode and rebuilds the drawing for ActiveResultaat. Texts, result colours and
// fault states are prepared for the kind first, and only then are the presentations coloured and
// drawn. The callers here set ActiveResultaat beforehand and call Ververs afterwards for the
// ribbon.
void TNetwerkVenster::ToonActiefResultaat() {
  TNetwerk& n = *netwerk_;
  NetwerkMode = nmResult;
  BuildDisplayTexts(n, *View, ActiveResultaat, false, true, Display);
  SelectResultColours(n, ActiveResultaat);
  SelectFaultStates(n, ActiveResultaat);
  KleurPresentaties(n, true, ActiveResultaat, WexaView, Display);
  DrawNetwork();
  UpdateRoutaraWindow(false);
}

void TNetwerkVenster::MResultModeSelect(int32_t tag) {
  {
    TBusyScope busy;
    TBerekening soort = bGeen;
    // A tag that stands for no kind leaves ActiveBerekening alone, so the window then shows the
    // results of the current calculation kind.
    if (ResultaatSoortVanTag(tag, soort)) ActiveBerekening = soort;
    ActiveResultaat = ActiveBerekening;
    ToonActiefResultaat();
  }
  Ververs();
}

// actie 1 leaves the single steps (index -1), 2 goes to the next calculated step, 3 to the
// previous one and 4 lets the user choose. Only bLF and bLS results have a step here; for another
// kind the sheet is just redrawn.
void TNetwerkVenster::MResultModeViewTijdSelect(int32_t actie) {
  TNetwerk& n = *netwerk_;
  TStringList samenvatting;
  {
    TBusyScope busy;
    // Both pointers lead into the same result, so writing through index changes the step the
    // network shows. They stay null when the kind has no steps or its result is missing.
    int32_t* index = nullptr;
    const std::vector<bool>* berekend = nullptr;
    if (ActiveResultaat == bLF && n.LFResult) {
      index = &n.LFResult->ViewIndex;
      berekend = &n.LFResult->Berekend;
    } else if (ActiveResultaat == bLS && n.LSResult) {
      index = &n.LSResult->ViewIndex;
      berekend = &n.LSResult->Berekend;
    }
    if (index) {
      // -1 means that the shown step stays: the assignment after the switch takes only values from
      // 0. That is why action 1 writes its -1 straight into the index.
      int32_t stap = -1;
      switch (actie) {
        case 1: *index = -1; break;
        case 2: stap = VolgendeBerekendeStap(*berekend, *index); break;
        case 3: stap = *index < 0 ? -1 : VorigeBerekendeStap(*berekend, *index); break;
        case 4:
          // Without a chooser stap stays -1. With Berekend {true, false, true} a choice of 2 is
          // taken, while 1 (not calculated) and 3 (past the end) become -1 and leave the step as
          // it was.
          if (ResultaatDiensten.ViewtijdKiezen) stap = ResultaatDiensten.ViewtijdKiezen(n, ActiveResultaat);
          // Only a step that was calculated is shown, whatever the list handed back.
          if (stap >= static_cast<int32_t>(berekend->size()) || (stap >= 0 && !(*berekend)[static_cast<size_t>(stap)]))
            stap = -1;
          break;
        default: break;
      }
      if (stap >= 0) *index = stap;
    }
    // Done even if the step did not change. The old colours go before the summary is made, and
    // ToonActiefResultaat then selects the colours again.
    if (ActiveResultaat == bLS && n.LSResult) {
      ClearResultColours(n, bLS);
      NetworkLoadSummaryMessages(n, ActiveSheet, samenvatting);
    }
    ToonActiefResultaat();
  }
  Ververs();
  // Shown after the busy scope has ended and the window is refreshed, so the dialog does not wait
  // under a busy state.
  if (samenvatting.Count() > 0) ToonMeldingen(UiMeldingDialoog(), samenvatting, TDialogKind::Warning, dbOk, 0);
}

void TNetwerkVenster::MResultatenOnthouden() {
  if (Rekent()) return Ververs();
  if (!ResultatenOnthouden(*netwerk_, ActiveResultaat))
    UI().MessageDlg(Vertaal("Er zijn geen resultaten om te onthouden."), TMsgDlgType::mtInformation, mbOK);
  Ververs();
}

void TNetwerkVenster::MResultatenExporteren() {
  if (Rekent()) return Ververs();
  // The kind bKR5 is exported without asking for options. For the others a missing options service
  // or a cancelled question ends the command without a message.
  if (ActiveResultaat != bKR5) {
    if (!ResultaatDiensten.ExportOpties || !ResultaatDiensten.ExportOpties(false)) return Ververs();
  }
  if (!HasResultsWorkbook(ActiveResultaat)) {
    // Said rather than silently writing nothing.
    UI().MessageDlg(Vertaal("Van deze resultaten bestaat geen export naar Excel."), TMsgDlgType::mtInformation, mbOK);
    return Ververs();
  }
  TBezigTeller teller(rekent_);
  // An installed export service replaces the built-in workbook export; only one of the two runs.
  if (ResultaatDiensten.Exporteer) ResultaatDiensten.Exporteer(*netwerk_, ActiveSheet, ActiveResultaat);
  else ExportResultsToExcel(*netwerk_, ActiveSheet, ActiveResultaat);
  Ververs();
}

void TNetwerkVenster::MCasusBewaren() {
  if (Rekent() || !ResultaatDiensten.CasusNaam) return Ververs();
  TNetwerk& n = *netwerk_;
  if (!CasusBewarenMogelijk(n, ActiveResultaat)) {
    UI().MessageDlg(Vertaal("Van deze resultaten kan geen casus worden bewaard."), TMsgDlgType::mtError, mbOK);
    return Ververs();
  }
  // The results stay: at most the network's list of cases changed.
  if (ResultaatDiensten.CasusNaam(n, ActiveResultaat)) CasussenGewijzigd();
  Ververs();
}

// Marks the network as changed for saving and for the backup alike, and resets
// sluitenGoedgekeurd_, since a value set earlier does not account for this change.
void TNetwerkVenster::CasussenGewijzigd() {
  Modified = true;
  BackupModified = true;
  sluitenGoedgekeurd_ = false;
}

void TNetwerkVenster::MResultatenOpslaan(const std::string& fileName) {
  if (Rekent()) return Ververs();
  // Stays false when the active kind is not bLS or its result is missing; the error message then
  // appears without a reason line.
  bool gelukt = false;
  std::string reden;
  {
    TBusyScope busy;
    if (ActiveResultaat == bLS && netwerk_->LSResult) gelukt = SaveResultFile(*netwerk_, fileName, &reden);
  }
  if (gelukt)
    UI().MessageDlg(Vertaal("Resultaten opgeslagen in") + " " + fileName + ".", TMsgDlgType::mtInformation, mbOK);
  else
    UI().MessageDlg(Vertaal("Resultaten niet opgeslagen in") + " " + fileName + "." + (reden.empty() ? "" : "\n" + reden),
                    TMsgDlgType::mtError, mbOK);
  Ververs();
}

void TNetwerkVenster::MResultatenOpenen(const std::string& fileName) {
  if (Rekent()) return Ververs();
  TNetwerk& n = *netwerk_;
  TStringList fouten, waarschuwingen;
  TBerekening soort = bGeen;
  {
    TBusyScope busy;
    BeginRun(bGeen, false);
    // Lives exactly as long as the inner block. The old results are therefore restored or freed
    // before NetworkChanged and the drawing below look at the network.
    TLSResultatenOpzij opzij(n);
    soort = ReadResultFile(n, ActiveSheet, fileName, fouten, waarschuwingen);
    // bGeen is the sign of a failed read. Herstel must be called here, inside the block, because
    // the destructor by itself frees the earlier results.
    if (soort == bGeen) {
      opzij.Herstel();
      // The reader's lines need not name the file (a file of another kind gives none at all).
      fouten.Insert(0, Vertaal("Resultaten niet ingelezen uit") + " " + fileName + ".");
    }
  }
  // Only a good read changes ActiveBerekening. A failed one leaves it alone, redraws the restored
  // results and shows the errors, not the warnings.
  if (soort != bGeen) {
    ActiveBerekening = soort;
    NetworkChanged(15);
    DrawNetwork();
    ToonWaarschuwingen(waarschuwingen, TMsgDlgType::mtWarning, "Waarschuwingen");
  } else {
    DrawNetwork();
    ToonWaarschuwingen(fouten, TMsgDlgType::mtError, "Fouten");
  }
  Ververs();
}

void TNetwerkVenster::MInfoBerekening() {
  // Tells the report whether the results come from a combined calculation; four kinds keep such a
  // flag, the others report false.
  bool combi = false;
  switch (ActiveResultaat) {
    case bLS: combi = CombiBerekend; break;
    case bWexa: combi = CombiWexaBerekend; break;
    case bKRT: combi = CombiKRTBerekend; break;
    case bSV: combi = CombiSVBerekend; break;
    default: break;
  }
  std::string caption;
  TStringList lines;
  if (Omgeving.ToonTekst && BouwResultaatRapport(*netwerk_, ActiveResultaat, combi, caption, lines))
    Omgeving.ToonTekst(Vertaal(caption), lines);
  Ververs();
}

void TNetwerkVenster::ToonGekliktObject(TKardonObject* object) {
  if (!object) return;
  // The sheet in view is kept if the object is visible on it, otherwise the first sheet that shows
  // it is taken; an object visible nowhere is ignored.
  TSheet* blad = ActiveSheet && HasObjectPresentationVisibleOnSheet(object, ActiveSheet) ? ActiveSheet
                                                                                         : GetFirstVisibleSheet(object);
  if (!blad) return;
  // The sheet changes before the selection does: deselecting works on ActiveSheet, and the zoom
  // afterwards needs the object as the only thing selected there.
  if (blad != ActiveSheet) ShowSheet(blad);
  DeselectObjects(*netwerk_, ActiveSheet, SelecteerScope());
  object->Selected = true;
  DrawNetwork();
  MZoomGeselecteerd();
  SelectedChanged(true, false);
}

void TNetwerkVenster::MGrafiekAlgemeen() {
  if (ResultaatGrafiekSoort(ActiveResultaat) && ResultaatDiensten.Grafiek)
    ToonGekliktObject(
        ResultaatDiensten.Grafiek(*netwerk_, ActiveSheet, ActiveResultaat, NetwerkMode == nmResult));
  Ververs();
}

// Called from RibbonStaat with its selection counts. It only writes into s and changes nothing in
// the window, so it may run after any command.
void TNetwerkVenster::ResultatenStaat(TActieStaatSet& s, int32_t n, int32_t b, int32_t d, int32_t e) const {
  const TNetwerk& net = *netwerk_;
  const TBerekening k = ActiveResultaat;
  const bool vrij = !Rekent();
  // The base condition for most commands here: a kind is active and the network really holds its
  // results.
  const bool aanwezig = k != bGeen && net.Resultaten.Contains(k);
  auto zet = [&s](std::string_view naam, bool aan) { s[naam].Enabled = aan; };
  zet("ResultatenOverzichtAction", aanwezig && HeeftResultaatRapport(k) && static_cast<bool>(Omgeving.ToonTekst));
  // Offered only for the kinds the chart window shows, so the command never opens nothing.
  zet("ResultatenGrafiekAction", aanwezig && ResultaatGrafiekSoort(k) && n + b + d + e > 0 &&
                                     static_cast<bool>(ResultaatDiensten.Grafiek));
  // Detail charts exist for three kinds, each with its own service; for another kind, outside
  // result mode or with nothing selected the command stays off.
  bool details = false;
  if (NetwerkMode == nmResult && aanwezig && n + b + d + e > 0) {
    if (k == bLS) details = static_cast<bool>(Omgeving.PatroonGrafiek);
    else if (k == bB) details = static_cast<bool>(ResultaatDiensten.BetrouwbaarheidGrafiek);
    else if (k == b9H) details = static_cast<bool>(ResultaatDiensten.HarmonischenGrafiek);
  }
  zet("ResultatenGrafiekDetailsAction", details);
  TActieStaat& onthouden = s["ResultatenOnthoudenAction"];
  // The tick and the enabling are independent: the tick shows that something is remembered, of
  // whichever kind, the enabling depends on the active kind.
  onthouden.Checked = !net.SaveResultaten.Empty();
  onthouden.Enabled = vrij && aanwezig && KanResultatenOnthouden(k);
  zet("ResultatenExporterenAction", vrij && aanwezig && HasResultsWorkbook(k) &&
                                        static_cast<bool>(ResultaatDiensten.ExportOpties));
  zet("ResultatenCasusBewarenAction",
      vrij && CasusBewarenMogelijk(net, k) && static_cast<bool>(ResultaatDiensten.CasusNaam));
  zet("ResultatenMaatwerkRapportageAction", false);
  // Saving needs a network-loading result made with the sub-calculation sbLSprofiel. Opening a
  // file, below, needs no results at all.
  zet("ResultatenOpslaanAction", vrij && k == bLS && net.LSResult && net.LSResult->Control.Soort == sbLSprofiel);
  zet("ResultatenOpenenAction", vrij);
  const bool stappen = NetwerkMode == nmResult && HeeftTijdstappen(net, k);
  for (std::string_view naam : {"ViewtijdRangeAction", "ViewtijdVorigeAction", "ViewtijdVolgendeAction"})
    zet(naam, stappen);
  zet("ViewtijdSelectAction", stappen && static_cast<bool>(ResultaatDiensten.ViewtijdKiezen));
  TRibbonElementStaat& tijd = s.Element(TRibbonElement::ViewTijd);
  tijd.Enabled = stappen;
  // Cleared first, so that the caption of an earlier step does not remain when the kind has no
  // steps.
  tijd.Items.clear();
  if (stappen) {
    TGalerijItem caption;
    caption.Label = ViewtijdCaption(net, k);
    tijd.Items.push_back(std::move(caption));
  }
  // The result-mode gallery offers the kinds the network holds results of.
  for (TRibbonElement el : {TRibbonElement::ModeResult, TRibbonElement::ModeResultQAT}) {
    TRibbonElementStaat& m = s.Element(el);
    // Replaces the value RibbonStaat gave ModeResult just before, and gives the QAT twin the same
    // state.
    m.Enabled = !net.Resultaten.Empty();
    m.Checked = NetwerkMode == nmResult;
  }
  TRibbonElementStaat& galerij = s.Element(TRibbonElement::ModeResult);
  galerij.Items = ResultaatGalerij(net);
  galerij.Selected = -1;
  // The mode is part of the loop condition, so in edit mode nothing is selected and -1 remains. In
  // result mode, if the third item stands for the active kind, Selected becomes 2.
  for (size_t i = 0; i < galerij.Items.size() && NetwerkMode == nmResult; ++i) {
    TBerekening soort = bGeen;
    if (ResultaatSoortVanTag(galerij.Items[i].Soort, soort) && soort == k) galerij.Selected = static_cast<int32_t>(i);
  }
}

}  // namespace wexa
