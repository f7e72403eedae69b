// Pasting through the choice dialog, the store of network fragments, the detail window and the
// object selection dialog of the network window.
#include <filesystem>
#include <string>
#include <vector>

#include "core/editing/klembord.h"
#include "core/editing/selecteren.h"
#include "core/editing/tekenhaken.h"
#include "core/editing/undo.h"
#include "core/exchange/netwerkgereedschap.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/selectie.h"
#include "core/model/tellen.h"
#include "core/typelib/meldingen.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/selectietelling.h"
#include "core/windows/network/vensterberichten.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace fs = std::filesystem;

namespace {

// The secondary kind, and the action that creates one, of a one-secondary clipboard.
struct TSecundairPlak {
  // Actie is the key under which the action state set is asked whether such a secondary can be
  // placed in the current selection.
  TClipBoardInhoud Inhoud;
  uint8_t Soort;
  const char* Actie;
};
// A clipboard content without a row here is not handled as a single secondary, neither when
// deciding whether it can be pasted nor when describing the paste.
constexpr TSecundairPlak SecundairPlakken[] = {
    {ciEenLastSchakelaar, skLastSchakelaar, "NieuwLastschakelaarAction"},
    {ciEenSmeltveiligheid, skSmeltVeiligheid, "NieuwSmeltveiligheidAction"},
    {ciEenVermogenSchakelaar, skVermogenSchakelaar, "NieuwVermogenschakelaarAction"},
    {ciEenVerklikker, skVerklikker, "NieuwVerklikkerAction"},
    {ciEenMeetveld, skMeetveld, "NieuwMeetveldAction"},
};

// Nil means that the clipboard does not hold exactly one secondary of a listed kind; callers use
// that as their test.
const TSecundairPlak* SecundairVan(TClipBoardInhoud inhoud) {
  for (const TSecundairPlak& s : SecundairPlakken)
    if (s.Inhoud == inhoud) return &s;
  return nullptr;
}

// True only for an existing file without any write permission. A file that does not exist yet, or
// whose status cannot be read, answers false, and the save itself then has to show whether writing
// works.
bool NietSchrijfbaar(const std::string& pad) {
  std::error_code ec;
  const fs::file_status st = fs::status(pad, ec);
  constexpr fs::perms schrijven = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return !ec && fs::exists(st) && (st.permissions() & schrijven) == fs::perms::none;
}

}  // namespace

// Turns the click point and the current selection into a paste target. It reads the selection, so
// it has to be called before anything is deselected. knopen returns the number of selected nodes
// it counted.
TPasteTarget TNetwerkVenster::PlakDoel(TPoint punt, bool trafoBelasting, int32_t& knopen) const {
  TNetwerk& n = *netwerk_;
  TPasteTarget doel;
  doel.X = punt.X;
  doel.Y = punt.Y;
  knopen = 0;
  if (!ActiveSheet) return doel;
  TKnooppunt* veldKnoop = nullptr;
  int32_t zijde = 0;
  // A selected field goes first. Only without one, and only when the caller asks for it, does a
  // single selected transformer load serve as carrier, with side 2.
  if (FindSelectedField(n, ActiveSheet, false, doel.FieldCarrier, veldKnoop, zijde)) {
    doel.FieldSide = zijde;
  } else if (trafoBelasting) {
    TElement* e = nullptr;
    if (GetSingleSelectedElement(n, ActiveSheet, e) && GetElementKindCode(e) == ekTrafoBel) {
      doel.FieldCarrier = e;
      doel.FieldSide = 2;
    }
  }
  int32_t totaal = 0;
  TKnooppunt* eerste = nullptr;
  CountNodesByPredicate(n, ActiveSheet, 8, totaal, knopen, eerste);
  // Nodes are filled in only for exactly one, two or three selected ones. With none, or with four
  // or more, the node fields are not set here, so callers test knopen before using them.
  if (knopen == 1) {
    doel.Node1 = eerste;
  } else if (knopen == 2) {
    GetTwoSelectedNodes(n, ActiveSheet, doel.Node1, doel.Node2);
  } else if (knopen == 3) {
    GetSelectedNodesOnSheet(n, ActiveSheet, doel.Node1, doel.Node2, doel.Node3);
  }
  return doel;
}

// Counts the selection itself; the other overload is for a caller that already has the tally.
TNetwerkVenster::TPlakMogelijk TNetwerkVenster::PlakMogelijkheden(const TActieStaatSet& s) const {
  return PlakMogelijkheden(s, TelSelectie(*netwerk_, ActiveSheet));
}

TNetwerkVenster::TPlakMogelijk TNetwerkVenster::PlakMogelijkheden(const TActieStaatSet& s,
                                                                  const TSelectieTelling& t) const {
  TPlakMogelijk m;
  // Without a sheet or during a calculation the default answer goes back before the clipboard is
  // looked at.
  if (!ActiveSheet || Rekent()) return m;
  const TClipBoardInhoud inhoud = DetermineClipboardContent(ProgramClipboard());
  const TSecundairPlak* sec = SecundairVan(inhoud);
  // First the plain paste, which needs an unambiguous target: one node for elements, two for
  // parallel branches, three for parallel three-winding transformers. A single secondary follows
  // the enabled state of the action that would create it.
  switch (inhoud) {
    case ciDivers:
    case ciEenOpenkantTak: m.Plakken = true; break;
    case ciEenKnooppuntElementen: m.Plakken = t.N == 1; break;
    case ciParallelTakken: m.Plakken = t.N == 2; break;
    case ciParallelDwTrafos: m.Plakken = t.N == 3; break;
    default: m.Plakken = sec && s[sec->Actie].Enabled; break;
  }
  // The choice dialog accepts more than the plain paste, because it can serve several targets.
  // Elements on the clipboard with three selected nodes give Plakken false but MetKeuze true.
  if (NetwerkDialogen.PlakDialoog) {
    m.MetKeuze = m.Plakken || (inhoud == ciEenKnooppuntElementen && t.N >= 1) ||
                 (sec && t.N >= 1 && t.B + t.D + t.E >= 1) || (inhoud == ciEenMeetveld && t.E >= 1);
  }
  // Has to come before the next statement, which sets Plakken for the special paste as well and so
  // erases the difference.
  m.AlleenSpeciaalPlakken = m.MetKeuze && !m.Plakken;
  if (m.MetKeuze) m.Plakken = true;
  return m;
}

// Describes what the special paste would do with the current selection; an empty text means that
// there is nothing fitting to describe. alleDoelen tells the caller to paste on all selected
// targets instead of one.
std::string TNetwerkVenster::PlakKeuzeOmschrijving(const TActieStaatSet& s, bool& alleDoelen) const {
  alleDoelen = false;
  int32_t knopen = 0;
  // The same target call as MEditPasteSpecial makes, so the nodes named in the text are the ones
  // pasted to.
  const TPasteTarget doel = PlakDoel(WorldMouseLeftDown, true, knopen);
  const TClipBoardInhoud inhoud = DetermineClipboardContent(ProgramClipboard());
  std::string en(1, ' ');
  en.append(Vertaal("en")).push_back(' ');
  switch (inhoud) {
    case ciDivers: return Vertaal("Geen bijzonderheden");
    case ciParallelDwTrafos:
      // The count is tested before the names are read, as PlakDoel sets all three nodes only at
      // exactly three.
      if (knopen != 3) return {};
      return Vertaal("Plak driewikkelingstransformator(en) tussen") + " " + doel.Node1->Naam + en + doel.Node2->Naam + en +
             doel.Node3->Naam;
    case ciParallelTakken:
      if (knopen != 2) return {};
      return Vertaal("Plak tak(ken) tussen") + " " + doel.Node1->Naam + en + doel.Node2->Naam;
    case ciEenKnooppuntElementen:
      if (knopen == 1) return Vertaal("Plak element(en) aan") + " " + doel.Node1->Naam;
      // One node was handled above and none gives no text, so from here on there are at least two
      // and each is a target.
      if (knopen == 0) return {};
      alleDoelen = true;
      return Vertaal("Plak element(en) aan geselecteerde knooppunten");
    case ciEenOpenkantTak:
      if (knopen == 1) return Vertaal("Plak aan") + " " + doel.Node1->Naam;
      return Vertaal("Geen bijzonderheden");
    default: break;
  }
  const TSecundairPlak* sec = SecundairVan(inhoud);
  if (!sec) return {};
  // When the creating action is enabled there is one definite field to paste in; otherwise the
  // paste goes to all selected fields.
  const bool hier = s[sec->Actie].Enabled;
  alleDoelen = !hier;
  return Vertaal("Plak") + " " + GetSecondaryKindWord(sec->Soort) + " " +
         Vertaal(hier ? "in dit veld" : "in alle geselecteerde velden");
}

// Shows nothing for an empty list, so callers can pass their messages on without testing them.
void TNetwerkVenster::MeldRegels(const std::string& caption, const TStringList& meldingen) {
  if (meldingen.Empty()) return;
  if (Omgeving.ToonTekst) {
    Omgeving.ToonTekst(caption, meldingen);
    return;
  }
  // Without the text window the lines still reach the user.
  std::string tekst = caption;
  for (const std::string& m : meldingen.Lines()) tekst += "\n" + m;
  UI().MessageDlg(tekst, TMsgDlgType::mtError, mbCancel);
}

void TNetwerkVenster::MeldRegels(const std::string& caption, const std::vector<std::string>& meldingen) {
  MeldRegels(caption, TStringList(meldingen));
}

void TNetwerkVenster::MEditPasteSpecial() {
  if (!ActiveSheet || Rekent() || !NetwerkDialogen.PlakDialoog || EditBlockedInResultMode()) return Ververs();
  TActieStaatSet staat = OntwerpStaat();
  RibbonStaat(staat);
  // The state is worked out afresh here instead of relying on the button that started the command.
  if (!PlakMogelijkheden(staat).MetKeuze) return Ververs();
  bool alleDoelen = false;
  const std::string omschrijving = PlakKeuzeOmschrijving(staat, alleDoelen);
  bool geenSelecties = false;
  if (!NetwerkDialogen.PlakDialoog(omschrijving, geenSelecties)) return Ververs();
  TNetwerk& n = *netwerk_;
  const TClipboard& klembord = ProgramClipboard();
  const TClipBoardInhoud inhoud = DetermineClipboardContent(klembord);
  std::vector<std::string> meldingen;
  {
    TBusyScope busy;
    int32_t knopen = 0;
    // Taken before the deselecting below, which would remove the selection that the target is read
    // from.
    TPasteTarget doel = PlakDoel(WorldMouseLeftDown, true, knopen);
    doel.AllSelected = alleDoelen;
    doel.NoStoredSelections = geenSelecties;
    if (alleDoelen) {
      // The selected nodes and fields stay the targets; what was selected in them goes.
      DeselectObjectsOfKindOnSheet(okSecundair, n, ActiveSheet);
      // Elements already selected would otherwise be indistinguishable from the pasted ones, which
      // stay selected at the end.
      if (inhoud == ciEenKnooppuntElementen) DeselectObjectsOfKindOnSheet(okElement, n, ActiveSheet);
    } else {
      DeselectObjects(n, ActiveSheet, SelecteerScope());
    }
    // The session is opened before PasteObjects, which receives the list to record into. The redo
    // list is emptied because its steps belong to the network as it was before this paste.
    BeginUndoSession(UndoSessions, uaNieuwObject, Vertaal("Plakken speciaal"), n, nullptr, nullptr);
    ClearUndoList(RedoSessions);
    PasteObjects(n, *ActiveSheet, doel, klembord, meldingen, UndoSessions, DrawingHooks());
    if (alleDoelen) {
      // Only what was pasted stays selected.
      for (uint8_t soort : {okKnooppunt, okTak, okDwTrafo, okTekst, okKader, okLegenda})
        DeselectObjectsOfKindOnSheet(soort, n, ActiveSheet);
      // Pasted elements keep their selection. Secondaries need no clearing here: the old ones were
      // deselected before the paste, so those still selected are new.
      if (inhoud != ciEenKnooppuntElementen) DeselectObjectsOfKindOnSheet(okElement, n, ActiveSheet);
    }
    NetworkChanged(8);
    DrawNetwork();
    SelectedChanged(true, false);
  }
  // Shown after the block, so that the busy state has ended before a window waits for the user.
  MeldRegels(Vertaal("Fouten bij plakken"), meldingen);
  Ververs();
}

void TNetwerkVenster::MEditStore() {
  if (!ActiveSheet || Rekent() || !SomeSelected()) return Ververs();
  const TNetwerkGereedschap tools = NetwerkGereedschap();
  {
    TBusyScope busy;
    // The selection is put in the fragment store before a file is chosen, because the data-loss
    // question and the save below work on that stored fragment. Cancelling later does not undo
    // this.
    tools.StoreNetworkContent(*netwerk_, *ActiveSheet);
  }
  // The folder from the options is only the starting value; after a choice the window keeps using
  // the folder chosen last.
  if (magazijnMap_.empty() && ProgramOptions) magazijnMap_ = ProgramOptions->Dir_MagazijnFiles;
  TFileChoice keuze;
  keuze.Title = Vertaal("Opslaan netwerkfragment");
  keuze.InitialDir = magazijnMap_;
  keuze.DefaultExt = "wnf";
  // The versions whose writer this build has, newest first.
  std::vector<int32_t> versies;
  // The filter text and versies grow together, and a version without a writer is skipped in both,
  // so that a filter's position leads to its version.
  for (int32_t v = FormatVersionCurrent; v >= FormatVersionOldest; --v) {
    if (!GetNetworkFileWriter(v)) continue;
    if (!keuze.Filter.empty()) keuze.Filter += "|";
    keuze.Filter += Vertaal("Wexa-" + FormatVersionName(v).substr(1) + "-netwerkbestandje (*.wnf)") + "|*.wnf";
    versies.push_back(v);
  }
  std::string gekozen;
  int32_t filter = 1;
  // Without any writer the dialog is not opened at all.
  if (versies.empty() || !UI().ChooseSaveFileFilter(keuze, gekozen, filter) || gekozen.empty()) return Ververs();
  magazijnMap_ = fs::path(gekozen).parent_path().string();
  if (NietSchrijfbaar(gekozen)) {
    UI().MessageDlg(gekozen + " " + Vertaal("is beschermd tegen overschrijven."), TMsgDlgType::mtError, mbCancel);
    return Ververs();
  }
  // The dialog counts filters from 1: filter 2 gives versies[1]. Zero or a negative number is
  // taken as the first filter, and a number past the end falls back to the newest version.
  const size_t index = static_cast<size_t>(std::max(1, filter) - 1);
  const int32_t versie = index < versies.size() ? versies[index] : versies.front();
  // What the chosen version cannot hold of the fragment is asked first, as "Opslaan als" asks it.
  if (TStringList verlies; tools.StoredFragmentDataLost && tools.StoredFragmentDataLost(versie, verlies) &&
                           ShowMessagesInDialogs(UiMeldingDialoog(), verlies, TDialogKind::Information,
                                                 dbOk | dbCancel) != dbOk)
    return Ververs();
  TStringList redenen;
  bool gelukt = false;
  {
    TBusyScope busy;
    gelukt = tools.SaveStoredFragment(gekozen, versie, &redenen);
  }
  if (!gelukt) {
    std::string tekst = Vertaal("Fout bij het opslaan van") + " " + gekozen + ".";
    // The reasons the writer gave follow the general message, one on each line.
    for (int32_t i = 0; i < redenen.Count(); ++i) tekst += "\n" + redenen[i];
    UI().MessageDlg(tekst, TMsgDlgType::mtError, mbCancel);
  }
  Ververs();
}

// knop tells which mouse position receives the fragment: 0 the last left click, 1 the last right
// click. Another value does nothing but refresh.
void TNetwerkVenster::MEditRestore(int32_t knop, const std::string& fileNaam) {
  if (!ActiveSheet || Rekent() || (knop != 0 && knop != 1) || EditBlockedInResultMode()) return Ververs();
  const TNetwerkGereedschap tools = NetwerkGereedschap();
  TStringList leesMeldingen;
  bool gelezen = false;
  {
    TBusyScope busy;
    // The file is read completely before the selection or the undo list is touched, so a failed
    // read leaves both as they were.
    gelezen = tools.RestoreNetworkContent(fileNaam, leesMeldingen);
  }
  if (!gelezen) {
    // A reader that failed without a message still has to produce one, since MeldRegels shows
    // nothing for an empty list.
    if (leesMeldingen.Empty()) leesMeldingen.Add(Vertaal("Het bestand is geen leesbaar netwerkfragment."));
    MeldRegels(Vertaal("Fouten bij inlezen van") + " " + fileNaam, leesMeldingen);
    return Ververs();
  }
  TNetwerk& n = *netwerk_;
  std::vector<std::string> meldingen;
  {
    TBusyScope busy;
    int32_t knopen = 0;
    // Passing false means that a selected transformer load does not become the carrier here,
    // unlike in the special paste.
    const TPasteTarget doel = PlakDoel(knop == 0 ? WorldMouseLeftDown : WorldMouseRightDown, false, knopen);
    DeselectObjects(n, ActiveSheet, SelecteerScope());
    BeginUndoSession(UndoSessions, uaNieuwObject, Vertaal("Uit magazijn pakken"), n, nullptr, nullptr);
    ClearUndoList(RedoSessions);
    tools.PasteStoredFragment(n, *ActiveSheet, doel, meldingen, UndoSessions);
    // A fragment of which nothing could be inserted leaves no empty entry to undo and the
    // network unchanged.
    if (UndoSessions[0]->UndoObjects.empty()) {
      DropUndoSession(UndoSessions, 0);
    } else {
      NetworkChanged(8);
    }
    // Needed even when nothing was inserted, because the earlier selection has been cleared.
    DrawNetwork();
    SelectedChanged(true, false);
  }
  MeldRegels(Vertaal("Fouten bij pakken uit magazijn"), meldingen);
  Ververs();
}

void TNetwerkVenster::MDetailInfo() {
  if (!NetwerkDialogen.DetailInfo || Rekent()) return Ververs();
  TKardonObject* bewerken = nullptr;
  if (NetwerkDialogen.DetailInfo(*netwerk_, ActiveSheet, ActiveResultaat, WexaView, NetwerkMode == nmEdit, bewerken) &&
      bewerken) {
    // Editing is barred only in result mode with EditVerhindering set; without program options it
    // stays allowed.
    const bool editable = !(NetwerkMode == nmResult && ProgramOptions && ProgramOptions->EditVerhindering);
    // Without an active sheet the object is edited without a presentation.
    EditOneKardonObject(bewerken, ActiveSheet ? FindPresentationPresentOnSheet(bewerken, ActiveSheet) : nullptr, true,
                        editable);
  }
  Ververs();
}

// The hook is called without a test, so the caller must have checked that it is set, as
// MSelecteerObject does.
void TNetwerkVenster::SelecteerObjectDialoog(bool selecteren) {
  bool dubbel = false;
  if (!Rekent() && NetwerkDialogen.SelecteerObject(*netwerk_, ActiveSheet, selecteren, SelecteerScope(), dubbel)) {
    DrawNetwork();
    // dubbel comes back from the dialog and asks for a zoom to the new selection as well.
    if (dubbel) MZoomGeselecteerd();
    SelectedChanged(true, false);
  }
  Ververs();
}

void TNetwerkVenster::MSelecteerObject() {
  if (!NetwerkDialogen.SelecteerObject) return Ververs();
  SelecteerObjectDialoog(true);
}

}  // namespace wexa
