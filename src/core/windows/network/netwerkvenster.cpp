/*
 * Keeps the state of one open network consistent: its lifetime, edit or result mode, chosen view,
 * selection history and monitoring. Commands change the network and then pass a code to
 * NetworkChanged, which decides whether results are freed, derived topology is reset, and texts
 * and colours are rebuilt. It does not paint, so the caller asks for a redraw afterwards. Switches
 * of mode or view skip the dispatcher and only recolour or rebuild texts. The host is reached
 * through optional hooks, each tested before it is called. View and the network must be set before
 * the first dispatch, as both are dereferenced there.
 */
#include "core/windows/network/netwerkvenster.h"

#include <algorithm>
#include <cmath>

#include "core/attributes/rapportdefinities.h"
#include "core/drawing/gebieden.h"
#include "core/drawing/kleuren.h"
#include "core/drawing/presentatiekleuren.h"
#include "core/drawing/tekstwerker.h"
#include "core/drawing/weergave.h"
#include "core/drawing/weergaveteksten.h"
#include "core/editing/eilanden.h"
#include "core/editing/geleidereilanden.h"
#include "core/editing/selecteren.h"
#include "core/editing/topologie.h"
#include "core/editing/werkwaarden.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/aanmaken.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/gedeeld.h"
#include "core/model/tellen.h"
#include "core/model/vrijgeven.h"
#include "core/model/calcoptions.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/monitor.h"
#include "core/windows/network/opennetwerken.h"
#include "platform/checked.h"
#include "platform/numtext.h"
#include "platform/vertaal.h"

namespace wexa {

std::string SelectedLengthsText(double kabel, double aansluiting, int32_t aantal) {
  // Written as a negated comparison so that a NaN sum also gives an empty text.
  if (!(kabel + aansluiting > 0)) return {};
  std::string kabelDeel, aansluitDeel;
  if (kabel > 0) kabelDeel = FormatFixed(kabel, 0) + " m " + GetBranchKindWord(tkKabel);
  // The count of connections appears only in this part, with the singular word for 1 and the
  // plural otherwise.
  if (aansluiting > 0)
    aansluitDeel = FormatFixed(aansluiting, 0) + " m " + Vertaal("aansluit") + Vertaal("kabel") + " " + Vertaal("van") +
                   " " + std::to_string(aantal) + " " +
                   (aantal == 1 ? GetElementKindWord(ekAansluiting) : GetElementKindPluralWord(ekAansluiting));
  std::string tekst = kabelDeel;
  if (!kabelDeel.empty() && !aansluitDeel.empty()) tekst += " " + Vertaal("en") + " ";
  tekst += aansluitDeel;
  return tekst + " " + Vertaal("geselecteerd op dit blad");
}

std::string TextsAwayText(int32_t away) {
  // Short enough to stand whole, the advice with it, in a main window of ordinary width.
  if (away <= 0) return {};
  // One and many are separate translation keys, since more than the number differs between the
  // sentences.
  if (away == 1) return "1 " + Vertaal("tekst ver weg: schaal de tekening of toon minder waarden");
  return std::to_string(away) + " " + Vertaal("teksten ver weg: schaal de tekening of toon minder waarden");
}

// z is a factor: 0.25 gives "25 %". Below 0.01 one decimal is kept, because 0.004 would otherwise
// round to 0.
std::string ZoomPercentageText(double z) { return FormatFixed(z * 100, z < 0.01 ? 1 : 0) + " %"; }

TNetwerkVenster::TNetwerkVenster() {
  // The view last chosen in any window, when it still exists; else the low-voltage view.
  View = FindViewByName(RecentView);
  // A name that no longer matches a view is forgotten, so later windows do not look for it again.
  if (!View) RecentView.clear();
  if (!ZoekReport(RecentReport)) RecentReport.clear();
  if (!View) View = StandardViews().Laagspanning;
  Display = DesktopDisplay;
  netwerk_ = CreateNetwork();
  // View, Display and the network have to be in place by now, because this call builds the texts
  // from all three. Code 0 leaves the new network unmodified.
  NetworkChanged(0);
  NetworkWindowOpened(this);
}

TNetwerkVenster::~TNetwerkVenster() {
  // The window leaves the list of open networks while its network still exists, so nobody finds it
  // there half destroyed.
  NetworkWindowClosed(this);
  FormDestroy();
}

void TNetwerkVenster::FormDestroy() {
  // The search of the texts works on what it gathered of the network, never on the network: it
  // ends before the network goes.
  teksten_.reset();
  // A second call ends here, because the first one sets netwerk_ to null. That lets the destructor
  // run this after an explicit close.
  if (!netwerk_) return;
  if (Omgeving.ZoomVensterWeg) Omgeving.ZoomVensterWeg();
  VrijVergrendeling();
  // The history holds owning raw pointers, so each selection is freed before the vector is
  // emptied.
  for (TSelectie* s : GeselecteerdHistorie) FreeStoredSelection(s);
  GeselecteerdHistorie.clear();
  // The undo and redo sessions go while the network they were recorded on still exists.
  ClearUndoList(UndoSessions);
  ClearUndoList(RedoSessions);
  // Tabs and ActiveSheet are bare pointers to sheets of the network, so they are dropped before it
  // is cleared.
  tabs_.clear();
  tabIndex_ = -1;
  ActiveSheet = nullptr;
  ClearNetwork(*netwerk_);
  FreeNetwork(netwerk_);
  netwerk_ = nullptr;
}

void TNetwerkVenster::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (Omgeving.CaptionGezet) Omgeving.CaptionGezet(caption);
}

void TNetwerkVenster::Ververs() {
  if (Omgeving.Ververs) Omgeving.Ververs();
}

void TNetwerkVenster::Status(int32_t panel, const std::string& tekst) {
  if (Omgeving.StatusPanel) Omgeving.StatusPanel(panel, tekst);
}

void TNetwerkVenster::UpdateRoutaraWindow(bool coordinaten) {
  if (Omgeving.KaartBijwerken) Omgeving.KaartBijwerken(coordinaten);
}

// The order matters: the modified flags first, then freeing results, then resetting and deriving
// topology, then texts, and colours last, since each later step reads what the earlier ones left.
// Code 6, for example, marks the network modified, frees results, derives conductor phases again
// and rebuilds texts, but keeps islands and meshes.
void TNetwerkVenster::NetworkChanged(uint8_t code) {
  TBusyScope busy;
  if (code > 15) return;
  TNetwerk& n = *netwerk_;
  // Codes 0 to 2 stand for a network without unsaved changes. Codes 3, 4, 9 and 13 to 15 touch
  // neither flag.
  if (code <= 2) {
    Modified = false;
    BackupModified = false;
  } else if ((code >= 5 && code <= 8) || (code >= 10 && code <= 12)) {
    Modified = true;
    BackupModified = true;
    // An earlier consent to close did not cover this change, so the question must be asked again.
    sluitenGoedgekeurd_ = false;
  }
  if (code == 3) MMonitoring(0);  // the monitor stops with the results it showed
  // These codes make the shown results invalid. The others, such as 5 and 10 to 13, keep them and
  // the current mode.
  const bool vrij = code <= 1 || code == 3 || code == 4 || (code >= 6 && code <= 9) || code == 14;
  if (vrij) {
    TBerekeningSet soorten = AllCalculationKinds;
    // At the start of a run only the kind about to be calculated is freed; stored results of other
    // kinds remain, though none is shown any more.
    if (code == 4) soorten = TBerekeningSet{ActiveBerekening};
    FreeAllResults(n, soorten);
    SelectResultColours(n, bGeen);
    SelectFaultStates(n, bGeen);
    ActiveResultaat = bGeen;
    ClearDisplayTexts(n, false, true);
    NetwerkMode = nmEdit;
  }
  // Code 7 resets just the protection groups; islands, meshes and directions stay valid.
  if (code == 7) ResetProtectionGroups(n);
  if (code <= 1 || code == 3 || code == 8 || code == 9) {
    ResetIslands(n);
    ResetMeshes(n);
    ResetProtectionGroups(n);
    ResetFlowDirections(n);
    ResetGebieden(n);
  }
  // Conductor phases and islands are derived again after the resets above, and for code 6 without
  // them.
  if (code <= 1 || code == 3 || code == 6 || code == 8 || code == 9) {
    DetermineConductorPhases(n);
    DetermineConductorIslands(n);
    ApplyNetworkSetting(n);
  }
  const TView& view = *View;
  // The codes here that free results have already set ActiveResultaat to bGeen, so the texts are
  // built without results.
  if (code <= 1 || code == 3 || (code >= 5 && code <= 9) || code == 14)
    BuildDisplayTexts(n, view, ActiveResultaat, true, false, Display);
  if (code == 12 || code == 13) BuildDisplayTexts(n, view, ActiveResultaat, true, true, Display);
  if (code == 15) {
    NetwerkMode = nmResult;
    // Callers must set ActiveBerekening before sending code 15, as it decides which results are
    // shown.
    ActiveResultaat = ActiveBerekening;
    SelectResultColours(n, ActiveResultaat);
    SelectFaultStates(n, ActiveResultaat);
    BuildDisplayTexts(n, view, ActiveResultaat, false, true, Display);
  }
  // Codes 2, 10 and 12 leave colours, the length panel and the map alone. The map is told that
  // coordinates changed only for codes 1 and 6.
  if (code != 2 && code != 10 && code != 12) {
    KleurPresentaties(n, NetwerkMode == nmResult, ActiveResultaat, WexaView, Display);
    ShowSelectedLengths();
    UpdateRoutaraWindow(code == 1 || code == 6);
  }
}

void TNetwerkVenster::ShowSelectedLengths() {
  // Without an active sheet the panel is emptied, so no lengths of an earlier sheet remain.
  if (!ActiveSheet) {
    Status(PanelSelectie, {});
    return;
  }
  double kabel = 0, aansluiting = 0;
  int32_t aantal = 0;
  SumSelectedCableAndHouseConnectionLengths(*netwerk_, ActiveSheet, 8, kabel, aansluiting, aantal);
  Status(PanelSelectie, SelectedLengthsText(kabel, aansluiting, aantal));
}

void TNetwerkVenster::MEditMode() {
  if (NetwerkMode == nmEdit) return;
  TBusyScope busy;
  NetwerkMode = nmEdit;
  // ActiveResultaat is kept, so MResultMode can show the same results again without a new run.
  KleurPresentaties(*netwerk_, false, ActiveResultaat, WexaView, Display);
  DrawNetwork();
  UpdateRoutaraWindow(false);
  Ververs();
}

void TNetwerkVenster::MResultMode() {
  if (NetwerkMode == nmResult) return;
  TBusyScope busy;
  NetwerkMode = nmResult;
  KleurPresentaties(*netwerk_, true, ActiveResultaat, WexaView, Display);
  DrawNetwork();
  UpdateRoutaraWindow(false);
  Ververs();
}

void TNetwerkVenster::SetWexaView(TWexaView view) {
  if (WexaView == view) return;
  TBusyScope busy;
  WexaView = view;
  // Only the colours depend on this setting here; the texts are not rebuilt.
  KleurPresentaties(*netwerk_, NetwerkMode == nmResult, ActiveResultaat, WexaView, Display);
  DrawNetwork();
  UpdateRoutaraWindow(false);
  Ververs();
}

namespace {
void ZetWeergave(TNetwerkVenster& v, TView* view, TNetwerk& n) {
  if (!view) return;
  v.View = view;
  // Both edit and result texts are rebuilt, so a later switch of mode needs no further build.
  BuildDisplayTexts(n, *view, v.ActiveResultaat, true, true, v.Display);
  v.DrawNetwork();
  // The view is remembered by name and not by pointer; the constructor of the next window looks it
  // up again.
  RecentView = view->Naam;
}
}  // namespace

void TNetwerkVenster::MViewTransportView() {
  ZetWeergave(*this, StandardViews().Transport, *netwerk_);
  Ververs();
  UpdateRoutaraWindow(false);
}
void TNetwerkVenster::MViewDistributieView() {
  ZetWeergave(*this, StandardViews().Distributie, *netwerk_);
  Ververs();
  UpdateRoutaraWindow(false);
}
void TNetwerkVenster::MViewLaagspanningsView() {
  ZetWeergave(*this, StandardViews().Laagspanning, *netwerk_);
  Ververs();
  UpdateRoutaraWindow(false);
}
void TNetwerkVenster::MViewView(int32_t nummer) {
  // Numbers start at 1 and the list at 0, so 1 asks for index 0. Zero and negative numbers give no
  // view, and the command does nothing.
  TView* view = nummer >= 1 ? GetUserViewByIndex(nummer - 1) : nullptr;
  if (!view) return;
  ZetWeergave(*this, view, *netwerk_);
  Ververs();
  UpdateRoutaraWindow(false);
}

void TNetwerkVenster::ViewsChanged() {
  const TStandardViews& s = StandardViews();
  // View may point to a view that is gone, so it is only compared with the known pointers here and
  // not dereferenced.
  bool bekend = View == s.Transport || View == s.Distributie || View == s.Laagspanning;
  for (const TView* u : UserViews) bekend = bekend || u == View;
  // The short circuit is needed: Deleted is read only when the pointer was found among the known
  // views.
  if (!bekend || View->Deleted) View = s.Laagspanning;
  BuildDisplayTexts(*netwerk_, *View, ActiveResultaat, true, true, Display);
  DrawNetwork();
  Ververs();
}

int32_t TNetwerkVenster::BackupIntervalMs() const {
  if (!ProgramOptions || ProgramOptions->BackupInterval <= 0) return 0;
  // The option is in minutes: 5 gives 300000 ms. The multiplication is checked because a large
  // setting could exceed 32 bits.
  return CheckedMul(ProgramOptions->BackupInterval, 60000);
}

void TNetwerkVenster::OptiesBigChanged() {
  // Code 14 frees the results and returns to edit mode, for options that affect the calculations'
  // outcome; it does not mark the network as modified.
  NetworkChanged(14);
  if (Omgeving.OptiesToegepast) Omgeving.OptiesToegepast();
  DrawNetwork();
}

void TNetwerkVenster::OptiesLittleChanged() {
  // Code 13 keeps the results and rebuilds the texts of both modes, for options that change only
  // the display.
  NetworkChanged(13);
  if (Omgeving.OptiesToegepast) Omgeving.OptiesToegepast();
  DrawNetwork();
}

void TNetwerkVenster::FormActivate() {
  if (Omgeving.ZoomVenster) Omgeving.ZoomVenster(TPoint{0, 0});
  UpdateRoutaraWindow(false);
  Ververs();
}

TZoomBron TNetwerkVenster::ZoomBron() const {
  // After FormDestroy there is no network, and an empty source is returned.
  if (!netwerk_) return {};
  return {netwerk_, ActiveSheet, NetwerkMode == nmResult, WexaView};
}

bool TNetwerkVenster::PaginaDraaien(bool scherm, int32_t breedte, int32_t hoogte, int32_t dpiY) const {
  if (!netwerk_ || !ActiveSheet) return false;
  if (scherm)
    return ActiveSheet->NetwerkSheet.Z > 0 && ViewPortAutoOrientatieRotate(ZichtbaarDeel(), breedte, hoogte, dpiY);
  return AutoOrientatieRotate(ActiveSheet, true, breedte, hoogte, dpiY);
}

// True means blocked, with the message already shown, so the caller only has to stop. Without
// program options nothing is blocked.
bool TNetwerkVenster::EditBlockedInResultMode() {
  if (NetwerkMode != nmResult || !ProgramOptions || !ProgramOptions->EditVerhindering) return false;
  UI().MessageDlg(Vertaal("Bewerking geblokkeerd in Result mode."), TMsgDlgType::mtError, mbCancel);
  return true;
}

void TNetwerkVenster::SelectedChanged(bool addToHistory, bool noMapUpdate) {
  if (addToHistory) {
    // The test comes before the new entry is added, so the list settles at 21: with 21 present the
    // oldest goes, 20 remain and the new one is appended.
    if (GeselecteerdHistorie.size() > 20) {
      FreeStoredSelection(GeselecteerdHistorie.front());
      GeselecteerdHistorie.erase(GeselecteerdHistorie.begin());
    }
    TSelectie* s = CreateStoredSelection();
    AddObjectsToSelection(*netwerk_, nullptr, true, *s, 7);
    GeselecteerdHistorie.push_back(s);
  }
  ShowSelectedLengths();
  // noMapUpdate is for changes that came from the map window itself, which need not be sent back
  // to it.
  if (!noMapUpdate) UpdateRoutaraWindow(false);
}

int32_t TNetwerkVenster::NotDeletedSheets() const { return CountSheets(*netwerk_); }

bool TNetwerkVenster::SomeSelected() const { return ActiveSheet && AnySelectedOnSheet(*netwerk_, ActiveSheet); }

bool TNetwerkVenster::IetsGeselecteerd(bool heleNetwerk) const {
  if (!heleNetwerk) return SomeSelected();
  return std::any_of(netwerk_->SheetLijst.begin(), netwerk_->SheetLijst.end(),
                     [this](const TSheet* s) { return AnySelectedOnSheet(*netwerk_, s); });
}

void TNetwerkVenster::MGrafiekDetails() {
  if (NetwerkMode != nmResult) return;
  if (ActiveResultaat == bLS && Omgeving.PatroonGrafiek) Omgeving.PatroonGrafiek();
  if (ActiveResultaat == bB && ResultaatDiensten.BetrouwbaarheidGrafiek)
    ResultaatDiensten.BetrouwbaarheidGrafiek(*netwerk_, ActiveSheet, true);
  if (ActiveResultaat == b9H && ResultaatDiensten.HarmonischenGrafiek)
    ResultaatDiensten.HarmonischenGrafiek(*netwerk_, ActiveSheet, ActiveResultaat);
}

void TNetwerkVenster::MMonitoring(int32_t status) {
  const bool was = monitorLoopt_;
  if (status == 0) monitorLoopt_ = false;
  else if (status == 1) monitorLoopt_ = true;
  else if (status == 2) monitorLoopt_ = !monitorLoopt_;
  // The host's timer is switched only when the state really changes, so starting twice does not
  // restart it.
  if (monitorLoopt_ != was && Omgeving.MonitorTimer) Omgeving.MonitorTimer(monitorLoopt_);
  // A start shows values at once instead of after the first interval. The cycle sends code 15,
  // which does not come back to this method.
  if (monitorLoopt_ && !was) MonitorTimerTimer();
  Ververs();
}

void TNetwerkVenster::MonitorTimerTimer() {
  // A tick while a run or a print job uses the network waits for the next one.
  if (!monitorLoopt_ || Rekent()) return;
  TBusyScope busy;
  // Set before code 15 below, which takes the kind of results to show from it.
  ActiveBerekening = bMon;
  if (Omgeving.RekenKnop) Omgeving.RekenKnop(true);
  MonitorSimuleren(*netwerk_, ProgramOptions ? ProgramOptions->Calc : TCalculationOptions{}, MonitorRandom);
  NetworkChanged(15);
  DrawNetwork();
  if (Omgeving.RekenKnop) Omgeving.RekenKnop(false);
  Ververs();
}

}  // namespace wexa
