/*
 * Works out which main-window commands are enabled, visible, ticked and captioned, without
 * touching a widget. A TActieStaatSet is first built with one entry per catalogue action, in
 * catalogue order; the other functions take such a set by value, change the fields they own and
 * return it, so a caller chains them and its own copy stays as it was. They look actions up by
 * name, so a set that has not come from the design state throws at the first lookup. Order matters
 * where functions write the same field: disabling for a missing network overrides the window
 * lists, and the drop-down pass reads the state of the menu entries, so it belongs after whatever
 * changes those entries.
 */
#include "core/windows/main/actiestaat.h"

#include <string>

#include "core/windows/main/actiecatalogus.h"
#include "core/windows/main/ribboncommandos.h"

namespace wexa {

namespace {

// Names whose Visible flag is cleared. Some stand in the network lists below too, for instance
// EditVariantAction; the two do not clash, because those lists switch Enabled and this one only
// Visible. A name that the catalogue lacks would make HideUnusedActions throw, so a renamed action
// must be renamed here as well.
constexpr std::string_view kOngebruikt[] = {
    "EditUitvoegenAction", "EditVerschuivenAction", "EditGelijktijdigheidAction",
    "EditGelijktijdigheidInteractiefAction", "EditGelijktijdigheidUitMeetveldMetingenAction",
    "EditGelijktijdigheidUitBestandAction", "EditNetdeelgrensAction", "EditZetPatroonSituatieAction",
    "EditVariantAction", "EditScenarioAction", "EditGedragAction", "EditMutueelAction",
    "EditRailsysteemAction", "EditDynamischenCasusAction", "VerwijderScenarioAction",
    "VerwijderVariantAction", "VerwijderGedragAction", "VerwijderMutueelAction",
    "VerwijderRailsysteemAction", "VerwijderDynamischenCasusAction", "NieuwRailsysteemAction",
    "NieuwMutueelAction", "NieuwDwTrafoAction", "NieuwVerbindingAction", "NieuwSpoelAction",
    "NieuwTrafoBelAction", "NieuwWindturbineAction", "NieuwAsynmotGroepAction", "NieuwSynmotAction",
    "NieuwVerklikkerAction", "NieuwGedragAction", "NieuwScenarioAction", "NieuwVariantAction",
    "NieuwDynamischenCasus0Action", "SelecteerSpeciaalRevisieAction", "SelecteerSpeciaalMutueelAction",
    "SelecteerSpeciaalNetdeelgrensAction", "SelecteerSpeciaalVerremeldingAction",
    "SelecteerSpeciaalAfstandbedieningAction", "SelecteerSpeciaalTrafoBelMetOpwekkingAction",
    "SelecteerSpeciaalTrafoBelMetPVAction", "BerekenenStoringSimulatieAction",
    "BerekenenTransportanalyseInstellenAction", "BerekenenTransportanalyseAction",
    "BerekenenDoraZiradezAction", "BerekenenFoutplaatslokalisatieAction",
    "BerekenenStabiliteitsAnalyseAction", "BerekenenMonitoringDemoAction",
    "BerekenenPseudomonitorFase1Action", "BerekenenPseudomonitorFase2Action",
    "BerekenenPseudomonitorFase3Action", "BerekenenPseudomonitorExtendedAction",
    "BerekenenNetopeningoptimalisatieAction", "BerekenenStoringsAnalyseAction",
    "BerekenenSpanningsdipAnalyseAction", "BerekenenBeveiligingSingleFaultAction",
    "BerekenenBeveiligingSimulatieAction", "BerekenenBeveiligingSelectiviteitAction",
    "BerekenenBeveiligingAnalyseAction", "BerekenenKostenAction", "BerekenenDynamischenAction",
    "BerekenenHarmonischeLoadflowAction", "BerekenenHarmonischeSweepAction",
    "BerekenenHarmonischeToonfrequentAction", "BerekenenStoringSequentieelStartAction",
    "BerekenenStoringSequentieelFoutAction", "BerekenenStoringSequentieelOpenSchakelaarAction",
    "BerekenenIEC909Action", "BerekenenIEC61363Action", "BerekenenVlamboogAction", "BerekenenLoadflowAction",
    "BerekenenAsymmetrischeLoadflowAction",
};

// The drop-down group actions that need a network window.
constexpr std::string_view kNetwerkGroepen[] = {
    "DeleteActn", "CollectiefActn", "EditGelijktijdigheidAction", "EditSpeciaalActn", "TopologischActn",
    "GrafischActn", "UitlijnenActn", "HerplaatsenActn", "RepresenterenActn", "PlaatsenActn", "UndoActn",
    "RedoActn", "EditTrendsActn", "AangrenzendActn", "SelecterenSpeciaalActn", "SelecteerRichtingAction",
    "HarmonischenActn", "BeveiligingActn",
};

// The plain actions that need a network window.
constexpr std::string_view kNetwerkActies[] = {
    "WindowCascade", "WindowTileHorizontal", "WindowTileVertical", "FileSaveActn", "FileSaveAsActn",
    "PrintDlg", "PrintScreenDlg", "PrintPreviewDlg", "FileImporterenAction", "FileRapporterenAction",
    "FileSnelRapporterenAction", "FilePDFAction", "FileExporterenAction", "FileInfoAction",
    "FileEigenschappenAction", "FileCommentaarAction", "FileHyperlinksAction", "FileVariabelenAction",
    "FileControleAction", "FileVerzendenAction", "FilePublicerenAction", "FileCloseActn",
    "NieuwKnooppuntAction", "NieuwRailsysteemAction", "NieuwLinkAction", "NieuwKabelAction",
    "NieuwVerbindingAction", "NieuwSmoorspoelAction", "NieuwTrafoAction", "NieuwSpecialTrafoAction",
    "NieuwDwTrafoAction", "NieuwMutueelAction", "NieuwNetvoedingAction", "NieuwSyngenAction",
    "NieuwSynmotAction", "NieuwAsyngenAction", "NieuwAsynmotAction", "NieuwAsynmotGroepAction",
    "NieuwBelastingAction", "NieuwTrafoBelAction", "NieuwCondensatorAction", "NieuwSpoelAction",
    "NieuwNulTrafoAction", "NieuwWindturbineAction", "NieuwPVAction", "NieuwAansluitingAction",
    "NieuwAccuAction", "NieuwLastschakelaarAction", "NieuwSmeltveiligheidAction",
    "NieuwVermogenschakelaarAction", "NieuwVerklikkerAction", "NieuwMeetveldAction", "NieuwTekstAction",
    "NieuwKaderAction", "NieuwLegendaAction", "NieuwGedragAction", "NieuwGroeiAction", "NieuwPatroonAction",
    "NieuwVariantAction", "NieuwScenarioAction", "NieuwBladAction", "NieuwSelectieAction",
    "NieuwDynamischenCasus0Action", "EditCut", "EditCopy", "EditPaste", "EditPasteSpecial", "EditUndo",
    "EditRedo", "EditDelete", "EditStore", "EditRestore", "VerwijderBladAction",
    "VerwijderRailsysteemAction", "VerwijderMutueelAction", "VerwijderGedragAction", "VerwijderGroeiAction",
    "VerwijderPatroonAction", "VerwijderSelectieAction", "VerwijderVariantAction", "VerwijderScenarioAction",
    "VerwijderBijzonderhedenAction", "VerwijderDynamischenCasusAction", "EditParametersAction",
    "EditIndividueelAction", "EditCollectiefObjectAction", "EditCollectiefKnooppuntAction",
    "EditCollectiefTakAction", "EditCollectiefElementAction", "EditCollectiefSecundairAction",
    "EditCollectiefPresentatieAction", "EditTypeUpdatenAction", "EditBeveiligingenStandaardiserenAction",
    "EditGelijktijdigheidInteractiefAction", "EditGelijktijdigheidUitMeetveldMetingenAction",
    "EditGelijktijdigheidUitBestandAction", "EditNetdeelgrensAction", "EditZetPatroonSituatieAction",
    "EditVariantOvernemenAction", "EditBladAction", "EditRailsysteemAction", "EditMutueelAction",
    "EditGedragAction", "EditGroeiAction", "EditPatroonAction", "EditVariantAction", "EditScenarioAction",
    "EditSelectieAction", "EditDynamischenCasusAction", "StoringsimulatieStartAction",
    "StoringsimulatieStopAction", "EditOverplaatsenAction", "EditSplitsenAction", "EditVerschuivenAction",
    "EditUitvoegenAction", "EditSamenvoegenAction", "EditKnikkenAction", "EditUitlijnenHorizontaalAction",
    "EditUitlijnenVerticaalAction", "EditHerplaatsenObecttekstAction", "EditHerplaatsenObjectCompleetAction",
    "EditHerplaatsenObjectVolgensAnderNetwerkAction", "EditSchalenAction", "OnPlaatsNulNulAction",
    "PlaatsOngeplaatsVolgensAnderNetwerkAction", "PlaatsOngeplaatsteTakkenEnElementenAction",
    "PlaatsOngeplaatsteKnooppuntenAction", "PlaatsKnooppuntAction", "PlaatsNevenKnooppuntAction",
    "PlaatsEenNevenKnooppuntAction", "PlaatsAlleNevenKnooppuntenAction", "PlaatsTekstAction",
    "PlaatsKaderAction", "PlaatsLegendaAction", "SelecteerNevenplaatsKnooppuntenAction",
    "SelecteerObjectAction", "SelecteerObjectNietAction", "SelecteerZoekendAction",
    "SelecteerBijzonderheidAction", "SelecteerNotitieAction", "SelecteerTypeAction",
    "SelecteerGeavanceerdAction", "SelecteerAangrenzendKnooppuntAction1",
    "SelecteerAangrenzendKnooppuntAction2", "SelecteerAangrenzendTakAction1",
    "SelecteerAangrenzendTakAction2", "SelecteerAangrenzendElementAction1",
    "SelecteerAangrenzendSecundairAction1", "SelecteerAangrenzendSecundairAction2",
    "SelecteerSpeciaalOpenSchakelaarAction", "SelecteerSpeciaalNetdeelgrensAction",
    "SelecteerSpeciaalMutueelAction", "SelecteerSpeciaalRevisieAction", "SelecteerSpeciaalDubbelIDAction",
    "SelecteerSpeciaalEenTiendeHertzMetingAction", "SelecteerSpeciaalMetAfbeeldingAction",
    "SelecteerSpeciaalVerremeldingAction", "SelecteerSpeciaalAfstandbedieningAction",
    "SelecteerSpeciaalPmetingAction", "SelecteerSpeciaalTrafoBelMetOpwekkingAction",
    "SelecteerSpeciaalTrafoBelMetPVAction", "SelecteerSpeciaalNPEAction",
    "SelecteerSpeciaalAardelektrodeAction", "SelecteerSpeciaalHoofdHulpOvergangAction",
    "SelecteerSpeciaalRisicoAansluitingAction", "SelecteerSpeciaalNegatieveBelastingAction",
    "SelecteerVorigAction", "SelecteerEilandAction", "SelecteerMaasAction", "SelecteerTraceAction",
    "SelecteerTraceLimitedAction", "SelecteerRouteAction", "SelecteerVoedingsRouteAction",
    "SelecteerGroepAction", "SelecteerRichting0Action", "SelecteerRichting1Action",
    "SelecteerRichting2Action", "SelecteerVoedingsgebiedAction", "SelecteerInverseAction",
    "SelecteerAllesAction", "MemSelectedAddAction", "MemSelectedSubtractAction", "MemSelectedRecallAction",
    "MemSelectedClearAction", "InzoomenAction", "UitzoomenAction", "ZoomRechthoekAction",
    "ZoomNetwerkAction", "ZoomGeselecteerdAction", "ZoomGeselecteerdBladAction",
    "ZoomGeselecteerdVolgendeBladAction", "ZoomVolgendGeselecteerdBladAction", "ZoomVensterAction",
    "BeeldAanpassenAction", "NotitieWeergaveAction", "LViewAction", "NViewAction", "PEViewAction",
    "HViewAction", "ViewtijdRangeAction", "ViewtijdVolgendeAction", "ViewtijdVorigeAction",
    "ViewtijdSelectAction", "SnelleBerekeningAction", "BerekenenLoadflowAction",
    "BerekenenAsymmetrischeLoadflowAction", "BerekenenIEC909Action", "BerekenenIEC61363Action",
    "BerekenenStoringSequentieelAction", "BerekenenStoringSequentieelStartAction",
    "BerekenenStoringSequentieelFoutAction", "BerekenenStoringSequentieelOpenSchakelaarAction",
    "BerekenenHarmonischeLoadflowAction", "BerekenenHarmonischeSweepAction",
    "BerekenenHarmonischeToonfrequentAction", "BerekenenKostenAction", "BerekenenBetrouwbaarheidAction",
    "BerekenenBeveiligingSingleFaultAction", "BerekenenBeveiligingSimulatieAction",
    "BerekenenBeveiligingSelectiviteitAction", "BerekenenBeveiligingAnalyseAction",
    "BerekenenBeveiligingMirvakAction", "BerekenenBeveiligingMirvakAnalyseAction",
    "BerekenenBeveiligingDralenAction", "BerekenenBeveiligingDralenLoadflowAction",
    "BerekenenBeveiligingDralenAnalyseAction", "BerekenenBeveiligingDralenTaktiekAction",
    "BerekenenBeveiligingDralenSchemaAction", "BerekenenBeveiligingDralenFormulierAction",
    "BerekenenVlamboogAction", "BerekenenDynamischenAction", "BerekenenStabiliteitsAnalyseAction",
    "BerekenenSpanningsdipAnalyseAction", "BerekenenStoringsAnalyseAction",
    "BerekenenNetopeningoptimalisatieAction", "BerekenenPseudomonitorAction",
    "BerekenenPseudomonitorFase1Action", "BerekenenPseudomonitorFase2Action",
    "BerekenenPseudomonitorFase3Action", "BerekenenPseudomonitorExtendedAction",
    "BerekenenKnelpuntenAnalyseAction", "BerekenenNettoetsAction", "BerekenenMonitoringDemoAction",
    "BerekenenFoutplaatslokalisatieAction", "BerekenenDoraZiradezAction", "BerekenenTransportanalyseAction",
    "BerekenenTransportanalyseInstellenAction", "BerekenenTransportanalyseUitvoerenAction",
    "BerekenenStoringSimulatieAction", "BerekenenNetbelastingAction", "BerekenenWexaLoadflowAction",
    "BerekenenAanrakingsveiligheidAction", "BerekenenKortsluitingAction", "BerekenenSpanningsvastheidAction",
    "BerekenenAllesAction", "BerekenenWexaHarmonischenAction", "BerekenenFlikkerAction",
    "BerekenenCasusAction", "BerekenenMacroAction", "ResultatenOverzichtAction", "ResultatenDetailsAction",
    "ResultatenGrafiekAction", "ResultatenGrafiekDetailsAction", "ResultatenOnthoudenAction",
    "ResultatenExporterenAction", "ResultatenCasusBewarenAction", "ResultatenMaatwerkRapportageAction",
    "ResultatenOpslaanAction", "ResultatenOpenenAction", "NetwerkVergelijkenAction1",
    "NetwerkVergelijkenAction2", "NetwerkVergelijkenAction3", "NetwerkVergelijkenAction4",
    "NetwerkVergelijkenAction5", "NetwerkOvernemenAction1", "NetwerkOvernemenAction2",
    "NetwerkOvernemenAction3", "NetwerkOvernemenAction4", "NetwerkOvernemenAction5",
    "NetwerkToevoegenAction1", "NetwerkToevoegenAction2", "NetwerkToevoegenAction3",
    "NetwerkToevoegenAction4", "NetwerkToevoegenAction5", "ExtraBeveiligingenAction", "GoogleEarthAction",
    "GeografieNaarExcelAction", "DynamischOverzichtAction", "DynamischPlotAction",
    "DynamischImporterenAction",
};

// Disabled and also unticked without a network.
constexpr std::string_view kOokUitgevinkt[] = {"ZoomVensterAction", "LViewAction", "NViewAction", "PEViewAction",
                                                "HViewAction", "BerekenenMonitoringDemoAction"};

// The position in this array is the bit number in toolsInWexa: FaseVolgordeAction is bit 0 (value
// 1), VlamboogAction bit 2 (value 4), ZonnepaneelAction bit 4 (value 16). Reordering the names or
// inserting one in the middle would change what a stored option value switches on; a new name
// belongs at the end.
constexpr std::string_view kRekenhulpen[] = {"FaseVolgordeAction", "KabelBelastbaarheidAction", "VlamboogAction",
                                              "BovengrondseLijnenAction", "ZonnepaneelAction"};

// These three also stand in kNetwerkActies, so DisableNetworkItems switches them off even while
// child windows are open. PopulateChildWindows sets them again from the number of children, and
// whichever of the two runs last decides.
constexpr std::string_view kVensterSchikking[] = {"WindowCascade", "WindowTileHorizontal", "WindowTileVertical"};

// A disabled, invisible list entry of the active network (representation, undo and redo).
void LijstItemUit(TActieStaatSet& staat, const std::string& naam) {
  // Caption, Tag and Checked keep their values, so whoever shows the entry again must set a fresh
  // caption first or the old one reappears. The reference stays valid because nothing here adds to
  // Acties.
  TActieStaat& a = staat[naam];
  a.Enabled = false;
  a.Visible = false;
}

}  // namespace

// The bounds check of at() is what makes a bad name an exception instead of a stray write: an
// index outside Acties, a negative one included once it is converted to the unsigned size type,
// throws. The reference returned points into the vector and is lost when Acties grows.
TActieStaat& TActieStaatSet::operator[](std::string_view naam) { return Acties.at(ActieIndexVan(naam)); }
const TActieStaat& TActieStaatSet::operator[](std::string_view naam) const { return Acties.at(ActieIndexVan(naam)); }

TActieStaatSet OntwerpStaat() {
  TActieStaatSet staat;
  // The entries are appended in catalogue order and none is skipped, since the lookup by name uses
  // the catalogue's index directly in Acties. Filtering an action out here would shift the state
  // of the ones behind it onto the wrong names.
  for (const TActieBeschrijving& b : ActieCatalogus()) {
    TActieStaat a;
    a.Caption = std::string(b.Caption);
    a.Tag = b.Tag;
    staat.Acties.push_back(std::move(a));
  }
  // Lookup by name works only from here on, when the loop has filled Acties.
  for (std::string_view n : kVensterSchikking) staat[n].Enabled = false;
  for (TRibbonElement e : {TRibbonElement::Omtrek, TRibbonElement::Grootte, TRibbonElement::Tekst, TRibbonElement::Jaar,
                           TRibbonElement::View, TRibbonElement::ModeEdit, TRibbonElement::ModeResult,
                           TRibbonElement::ModeResultQAT, TRibbonElement::EditModeKleur, TRibbonElement::EditModeStijl,
                           TRibbonElement::EditModeSymbool, TRibbonElement::ResultModeKleur,
                           TRibbonElement::ResultModeStijl, TRibbonElement::ResultModeSymbool})
    staat.Element(e).Enabled = false;
  // NietBeschikbaar is the first enumerator, which the array's own initialisation already yields;
  // the explicit fill keeps the start state right if the enumerators are ever reordered.
  staat.ContextTabs.fill(TTabBeschikbaarheid::NietBeschikbaar);
  return staat;
}

// The span views a constant array that lives as long as the program, so it may be kept and nobody
// has to free it.
std::span<const std::string_view> OngebruikteActies() { return kOngebruikt; }

// Only Visible changes; Enabled keeps its value. No other function here makes these names visible
// again, so one call is enough as long as its result is passed on. It has to come before
// AbleDropDowns, which counts a hidden menu entry as not on offer.
TActieStaatSet HideUnusedActions(TActieStaatSet staat) {
  for (std::string_view n : kOngebruikt) staat[n].Visible = false;
  return staat;
}

// Works in one direction: it switches off and never on. Of the actions it disables, only the
// window arrangement (PopulateChildWindows) and the numbered network lists
// (AbleNetworkListActions) are enabled again by functions here. The others stay off until the
// caller enables them or goes on from a set in which they still were. Calling it twice gives the
// same set as calling it once.
TActieStaatSet DisableNetworkItems(TActieStaatSet staat) {
  // Ribbon commands: an available tool tab goes away; an active one is the user's and stays.
  staat.Element(TRibbonElement::Jaar).Enabled = false;
  for (TContextTab t : {TContextTab::VariatieTools, TContextTab::DynamischenTools, TContextTab::StoringsimulatieTools})
    if (staat.Context(t) == TTabBeschikbaarheid::Beschikbaar) staat.Context(t) = TTabBeschikbaarheid::NietBeschikbaar;
  for (TRibbonElement e : {TRibbonElement::Variant, TRibbonElement::Scenario, TRibbonElement::VariatieDatum}) {
    // The list and its index are reset together: a Selected left at 2, say, would point past the
    // end of the emptied list. Enabled is not touched for these three.
    staat.Element(e).Items.clear();
    staat.Element(e).Selected = -1;
  }
  // The mode toggles lose their tick as well, so that neither mode looks chosen while there is no
  // network to show in it.
  for (TRibbonElement e : {TRibbonElement::ModeEdit, TRibbonElement::ModeResult, TRibbonElement::ModeResultQAT}) {
    staat.Element(e).Enabled = false;
    staat.Element(e).Checked = false;
  }
  for (TRibbonElement e : {TRibbonElement::Omtrek, TRibbonElement::Grootte, TRibbonElement::Tekst})
    staat.Element(e).Enabled = false;

  // AbleDropDowns cannot undo this, because it only combines the existing Enabled with what the
  // menu offers.
  for (std::string_view n : kNetwerkGroepen) staat[n].Enabled = false;
  for (TRibbonElement e : {TRibbonElement::EditModeKleur, TRibbonElement::EditModeStijl, TRibbonElement::EditModeSymbool,
                           TRibbonElement::ResultModeKleur, TRibbonElement::ResultModeStijl,
                           TRibbonElement::ResultModeSymbool, TRibbonElement::View})
    staat.Element(e).Enabled = false;

  // Ticks survive this loop; the few actions that must lose theirs too are handled by
  // kOokUitgevinkt further down. A name listed there but not here would be unticked and still
  // enabled.
  for (std::string_view n : kNetwerkActies) staat[n].Enabled = false;
  // The names are put together from a prefix and a number, so the ranges must match the catalogue
  // exactly: RepresenteerAction runs from 1 to 10, the undo and redo entries from 0 to 8. One step
  // too far throws instead of being passed over.
  for (int i = 1; i <= 10; ++i) LijstItemUit(staat, "RepresenteerAction" + std::to_string(i));
  for (int i = 0; i <= 8; ++i) {
    LijstItemUit(staat, "UndoAction" + std::to_string(i));
    LijstItemUit(staat, "RedoAction" + std::to_string(i));
  }
  for (std::string_view n : kOokUitgevinkt) staat[n].Checked = false;

  // Panel 3 (WachtmapStatusPanel) is left out, so the watch folder's text survives the loss of the
  // network. Panel 5 is MeldingStatusPanel, so a status text standing there is wiped too; a
  // message that must remain visible has to be set after this call.
  for (int p : {0, 1, 2, 5}) staat.StatusPanelen.at(static_cast<size_t>(p)).clear();

  // These stay off even when AbleNetworkListActions later finds networks to offer: that function
  // sets the numbered entries and then runs AbleDropDowns, which never raises Enabled. The caller
  // has to enable them first.
  for (std::string_view n : {"NetwerkVergelijkenActn", "NetwerkOvernemenActn", "NetwerkToevoegenActn", "PrepareActn",
                             "SendActn"})
    staat[n].Enabled = false;
  // Only Enabled changes here; Items and Selected keep their contents, unlike the three galleries
  // emptied above.
  staat.Element(TRibbonElement::ViewTijd).Enabled = false;
  return staat;
}

// Both parts are set outright and not added to what was there, so it can be run again after each
// change of the options, and a calculator whose bit has been cleared goes off again.
TActieStaatSet ApplyOptionsStaat(TActieStaatSet staat, int32_t toolsInWexa, const Array<bool, 0, 3>& applicationModes) {
  // With toolsInWexa = 5 (binary 00101) bits 0 and 2 are set, so FaseVolgordeAction and
  // VlamboogAction are enabled and the other three disabled. Bits from 5 upwards have no name in
  // the array and are ignored.
  for (size_t bit = 0; bit < std::size(kRekenhulpen); ++bit)
    staat[kRekenhulpen[bit]].Enabled = (toolsInWexa & (int32_t(1) << bit)) != 0;
  // Starts again from a list holding the single mode 0, so repeated calls do not pile up modes.
  // Element 0 of applicationModes is not read, as mode 0 is in the list in any case; with elements
  // 1 and 3 on, the result is 0, 1, 3.
  staat.ApplicationModes = {0};
  for (int k = 1; k <= 3; ++k)
    if (applicationModes[k]) staat.ApplicationModes.push_back(k);
  return staat;
}

TActieStaatSet PopulateChildWindows(TActieStaatSet staat, const std::vector<std::string>& kinderen, int actief) {
  bool eenAan = false;
  // The number in the action's name is one higher than the child's index. With two children and
  // actief = 1, GoToChildAction1 is shown unticked, GoToChildAction2 is shown ticked, and 3 to 5
  // are hidden. An actief of -1 equals no tag - 1, so nothing is ticked, and the same holds when
  // the active window is the sixth or later.
  for (int tag = 1; tag <= 5; ++tag) {
    TActieStaat& a = staat["GoToChildAction" + std::to_string(tag)];
    a.Enabled = static_cast<int>(kinderen.size()) >= tag;
    a.Visible = a.Enabled;
    if (a.Enabled) {
      a.Caption = kinderen.at(static_cast<size_t>(tag - 1));
      a.Checked = actief == tag - 1;
      eenAan = true;
    } else {
      // The old title and tick are wiped, so an entry whose window has closed does not keep them
      // while hidden.
      a.Caption = " ";
      a.Checked = false;
    }
  }
  staat.Element(TRibbonElement::ChildWindows).Enabled = eenAan;
  // Counts all the children and not just the five listed ones. Run this after DisableNetworkItems
  // if the arrangement should stay usable while a child is open.
  for (std::string_view n : kVensterSchikking) staat[n].Enabled = !kinderen.empty();
  return staat;
}

// The indices in vensters, the action tags and aanroeper must all follow the same window order, or
// a network would be offered to itself. An aanroeper of -1 excludes no window.
TActieStaatSet AbleNetworkListActions(TActieStaatSet staat, const std::vector<std::string>& vensters, int aanroeper) {
  for (std::string_view lijst : {"NetwerkVergelijkenAction", "NetwerkOvernemenAction", "NetwerkToevoegenAction"}) {
    for (int nummer = 1; nummer <= 5; ++nummer) {
      TActieStaat& a = staat[std::string(lijst) + std::to_string(nummer)];
      // The window is chosen by the Tag that OntwerpStaat took from the catalogue, not by the
      // number in the name. With three windows and aanroeper = 1, tags 0 and 2 are offered, while
      // tag 1 (the caller) and tags from 3 upwards are hidden.
      const int tag = a.Tag;
      a.Enabled = tag >= 0 && tag < static_cast<int>(vensters.size()) && tag != aanroeper;
      a.Visible = a.Enabled;
      // The unchecked index is sound only because Enabled, set just above, already requires tag to
      // lie within vensters; the order of these assignments must stay.
      a.Caption = a.Enabled ? vensters[static_cast<size_t>(tag)] : " ";
    }
  }
  // Their drop-downs follow: with no other network to name they offer nothing.
  return AbleDropDowns(std::move(staat));
}

// Can only lower Enabled. A button that went off because its menu was dead does not come back by
// itself when an entry becomes usable: the caller must first set it enabled, or start from a set
// where it still is, and then run this again.
TActieStaatSet AbleDropDowns(TActieStaatSet staat) {
  for (const TRibbonTab& tab : RibbonIndeling().Tabs)
    for (const TRibbonGroep& groep : tab.Groepen)
      for (const TRibbonKnop& knop : groep.Knoppen) {
        const TRibbonCommando* c = ZoekRibbonCommando(knop.ID);
        // Skips buttons without a menu, ids without a command, commands that are no action, and
        // actions outside the Dummy category, which keep their own state whatever their menu
        // holds. The test for a null c must stay ahead of the tests that read through it.
        if (knop.Menu.empty() || !c || c->Soort != TRibbonCommandoSoort::Actie ||
            ActieCatalogus()[static_cast<size_t>(ActieIndexVan(c->Doel))].Categorie != TActieCategorie::Dummy)
          continue;
        bool bruikbaar = false;
        // One entry that is both visible and enabled is enough. A menu with one hidden but enabled
        // entry and one visible but disabled entry offers nothing, so its button goes off. Ids
        // that are unknown or lead to something other than an action do not count as an offer.
        for (int32_t id : knop.Menu) {
          const TRibbonCommando* entry = ZoekRibbonCommando(id);
          if (!entry || entry->Soort != TRibbonCommandoSoort::Actie) continue;
          const TActieStaat& a = staat[entry->Doel];
          bruikbaar = bruikbaar || (a.Visible && a.Enabled);
        }
        TActieStaat& a = staat[c->Doel];
        // The old value is kept in the test so that a button disabled for another reason, such as
        // a missing network, is not switched on by a usable entry in its menu.
        a.Enabled = a.Enabled && bruikbaar;
      }
  return staat;
}

// Each flag is copied straight into Enabled, so a setting that is filled in later switches its
// command on again at the next call. Visible is untouched: without its setting the command still
// shows, but greyed.
TActieStaatSet ApplyAdressen(TActieStaatSet staat, bool companyInfo, bool onlineAdres, bool homeAdres) {
  staat["KardonCompanyAction"].Enabled = companyInfo;
  staat["KardonOnlineAction"].Enabled = onlineAdres;
  staat["HomePageAction"].Enabled = homeAdres;
  return staat;
}

}  // namespace wexa
