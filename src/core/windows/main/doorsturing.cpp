/*
 * Turns the name of a main-window action into a TNetwerkOpdracht, a command with its arguments,
 * and leaves carrying it out to the caller. DoorstuurOpdracht looks the name up in a sorted
 * constant table and has Ontleed read the argument text of the entry into the fields of the order.
 * BestandenOpdracht fills the order in code for three pseudo-monitor names that are not in the
 * table, because dialogs decide what goes into it. Both give an empty optional for a name that is
 * not theirs. PseudomonitorStatus puts the file counts of an order into words. Nothing is
 * remembered between calls.
 */
#include "core/windows/main/doorsturing.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/numtext.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

using C = TNetwerkCommando;

// The entries must stay in ascending byte order of Actie, because DoorstuurOpdracht searches them
// by halving; an entry out of place can make itself or others impossible to find. Byte order puts
// digits before capitals and capitals before small letters: RepresenteerAction10 comes before
// RepresenteerAction2, NViewAction before NieuwAansluitingAction, and
// BerekenenStoringSimulatieAction before BerekenenStoringsAnalyseAction. Several actions may share
// one command and differ only in their arguments, as the two EditHerplaatsen entries do with "0"
// and "1". An argument word that Ontleed does not know compiles without complaint and shows up
// only when the action is used.
constexpr TDoorsturing kDoorsturing[] = {
    {"BeeldAanpassenAction", C::MBeeldAanpassen, ""},
    {"BerekenenAanrakingsveiligheidAction", C::MWexaBerekening, "quick0"},
    {"BerekenenAllesAction", C::MCombiBerekening, "quick0"},
    {"BerekenenAsymmetrischeLoadflowAction", C::MAsymmetrischeLoadflowBerekening, "quick0"},
    {"BerekenenBetrouwbaarheidAction", C::MBetrouwbaarheidsBerekening, "quick0"},
    {"BerekenenBeveiligingAnalyseAction", C::MNetanalyseBeveiligingsBerekening, "quick0"},
    {"BerekenenBeveiligingDralenAnalyseAction", C::MBeveiligingDralenAnalyseBerekening, "quick0"},
    {"BerekenenBeveiligingDralenFormulierAction", C::MInstelplanFormulier, ""},
    {"BerekenenBeveiligingDralenLoadflowAction", C::MBeveiligingDralenLoadflowBerekening, "quick0"},
    {"BerekenenBeveiligingDralenSchemaAction", C::MInstelplanSchema, ""},
    {"BerekenenBeveiligingDralenTaktiekAction", C::MInstelplanTaktiek, ""},
    {"BerekenenBeveiligingMirvakAnalyseAction", C::MBeveiligingMirvakBerekening, "quick0"},
    {"BerekenenBeveiligingSelectiviteitAction", C::MBeveiligingSelectiviteitBerekening, "quick0"},
    {"BerekenenBeveiligingSimulatieAction", C::MBeveiligingSimulatieBerekening, "quick0"},
    {"BerekenenBeveiligingSingleFaultAction", C::MBeveiligingSingleFaultBerekening, "quick0"},
    {"BerekenenCasusAction", C::MCasusBerekening, ""},
    {"BerekenenDoraZiradezAction", C::MDoraZiradez, "tag1"},
    {"BerekenenDynamischenAction", C::MDynamischenBerekening, "quick0"},
    {"BerekenenFlikkerAction", C::MFlikkerBerekening, ""},
    {"BerekenenHarmonischeLoadflowAction", C::MHarmonischenLoadflowBerekening, "quick0"},
    {"BerekenenHarmonischeSweepAction", C::MHarmonischenSweepBerekening, "quick0"},
    {"BerekenenHarmonischeToonfrequentAction", C::MHarmonischenToonfrequentBerekening, "quick0"},
    {"BerekenenIEC61363Action", C::MIEC61363Berekening, ""},
    {"BerekenenIEC909Action", C::MIEC60909Berekening, "quick0"},
    {"BerekenenKnelpuntenAnalyseAction", C::MKnelpuntenAnalyse, ""},
    {"BerekenenKortsluitingAction", C::MKortsluitBerekening, "quick0"},
    {"BerekenenKostenAction", C::MKostenBerekening, ""},
    {"BerekenenLoadflowAction", C::MLoadflowBerekening, "quick0"},
    {"BerekenenMonitoringDemoAction", C::MMonitoring, "2,vlag1"},
    {"BerekenenNetbelastingAction", C::MNetbelastingsBerekening, "quick0"},
    {"BerekenenNetopeningoptimalisatieAction", C::MNetopeningOptimalisatie, ""},
    {"BerekenenNettoetsAction", C::MNettoets, ""},
    {"BerekenenPseudomonitorFase2Action", C::MPseudoMonitor, "quick0,2"},
    {"BerekenenPseudomonitorFase3Action", C::MPseudoMonitor, "quick0,3"},
    {"BerekenenSpanningsdipAnalyseAction", C::MNetanalyseSpanningsDipsBerekening, ""},
    {"BerekenenSpanningsvastheidAction", C::MSpanningsVastheidBerekening, "quick0"},
    {"BerekenenStabiliteitsAnalyseAction", C::MStabiliteitsAnalyse, ""},
    {"BerekenenStoringSequentieelAction", C::MSequentieleStoringsBerekeningStart, "quick0"},
    {"BerekenenStoringSequentieelFoutAction", C::MSequentieleStoringsBerekeningFout, ""},
    {"BerekenenStoringSequentieelOpenSchakelaarAction", C::MSequentieleStoringsBerekeningOpenSchakelaar, ""},
    {"BerekenenStoringSequentieelStartAction", C::MSequentieleStoringsBerekeningStart, "quick0"},
    {"BerekenenStoringSimulatieAction", C::MStoringSimulatie, ""},
    {"BerekenenStoringsAnalyseAction", C::MStoringsAnalyseBerekening, "quick0"},
    {"BerekenenTransportanalyseAction", C::MTransportAnalyse, ""},
    {"BerekenenTransportanalyseInstellenAction", C::MTransportAnalyseInstellen, ""},
    {"BerekenenTransportanalyseUitvoerenAction", C::MTransportAnalyse, ""},
    {"BerekenenVlamboogAction", C::MVlamboogBerekening, ""},
    {"BerekenenWexaHarmonischenAction", C::MHarmonischen9Berekening, "quick0"},
    {"BerekenenWexaLoadflowAction", C::MLF9Berekening, "quick0"},
    {"DynamischImporterenAction", C::MDynamischImport, ""},
    {"DynamischOverzichtAction", C::MDynamischOverzicht, ""},
    {"DynamischPlotAction", C::MDynamischPlot, ""},
    {"EditBeveiligingenStandaardiserenAction", C::MEditStandaardiseerBeveiligingen, ""},
    {"EditBladAction", C::MEditSheet, ""},
    {"EditCollectiefElementAction", C::MEditMultipleElement, ""},
    {"EditCollectiefKnooppuntAction", C::MEditMultipleKnooppunt, ""},
    {"EditCollectiefObjectAction", C::MEditMultipleObject, ""},
    {"EditCollectiefPresentatieAction", C::MEditMultipleBeeld, ""},
    {"EditCollectiefSecundairAction", C::MEditMultipleSecundair, ""},
    {"EditCollectiefTakAction", C::MEditMultipleTak, ""},
    {"EditCopy", C::MEditCopy, ""},
    {"EditCut", C::MEditCut, ""},
    {"EditDelete", C::MEditVerwijderGeselecteerd, "1"},
    {"EditDynamischenCasusAction", C::MEditDynamischenCasus, ""},
    {"EditGedragAction", C::MEditBelastingsgedrag, ""},
    {"EditGelijktijdigheidInteractiefAction", C::MEditGelijktijdigheidInteractief, ""},
    {"EditGelijktijdigheidUitMeetveldMetingenAction", C::MEditGelijktijdigheidUitMeetveldmetingen, ""},
    {"EditGroeiAction", C::MEditBelastinggroei, ""},
    {"EditHerplaatsenObecttekstAction", C::MEditHerplaats, "0"},
    {"EditHerplaatsenObjectCompleetAction", C::MEditHerplaats, "1"},
    {"EditIndividueelAction", C::MEditIndividual, ""},
    {"EditKnikkenAction", C::MEditKnik, ""},
    {"EditMutueelAction", C::MEditMutueel, ""},
    {"EditNetdeelgrensAction", C::MEditNetdeelGrenzen, ""},
    {"EditOverplaatsenAction", C::MEditOverplaatsen, ""},
    {"EditParametersAction", C::MEditParameters, ""},
    {"EditPaste", C::MEditPaste, "knop"},
    {"EditPasteSpecial", C::MEditPasteSpecial, ""},
    {"EditPatroonAction", C::MEditPatroon, ""},
    {"EditRailsysteemAction", C::MEditRailsysteem, ""},
    {"EditRedo", C::MEditRedo, "0"},
    {"EditSamenvoegenAction", C::MEditSamenvoegen, ""},
    {"EditScenarioAction", C::MEditScenario, ""},
    {"EditSchalenAction", C::MEditSchaal, "knop"},
    {"EditSelectieAction", C::MEditSelectie, ""},
    {"EditSplitsenAction", C::MEditSplitsen, ""},
    {"EditStore", C::MEditStore, ""},
    {"EditTypeUpdatenAction", C::MEditUpdateTypen, ""},
    {"EditUitlijnenHorizontaalAction", C::MEditUitlijnen, "1"},
    {"EditUitlijnenVerticaalAction", C::MEditUitlijnen, "2"},
    {"EditUitvoegenAction", C::MEditUitvoegen, ""},
    {"EditUndo", C::MEditUndo, "0"},
    {"EditVariantAction", C::MEditVariant, ""},
    {"EditVariantOvernemenAction", C::MEditVariantOvernemen, ""},
    {"EditVerschuivenAction", C::MEditVerschuiven, ""},
    {"EditZetPatroonSituatieAction", C::MEditZetPatroonSituatie, ""},
    {"ExtraBeveiligingenAction", C::MBeveiligingTools, ""},
    {"FileCommentaarAction", C::MEditCommentaar, ""},
    {"FileControleAction", C::MControleerNetwerk, ""},
    {"FileEigenschappenAction", C::MEditEigenschappen, "0"},
    {"FileExporterenAction", C::MExporteerNetwerk, ""},
    {"FileHyperlinksAction", C::MEditHyperlinks, ""},
    {"FileInfoAction", C::MInfoNetwerk, ""},
    {"FilePDFAction", C::MPDFNetwerk, ""},
    {"FilePublicerenAction", C::MFTPNetwerk, ""},
    {"FileRapporterenAction", C::MRapporteerNetwerk, "quick0"},
    {"FileSaveActn", C::MBewaarNetwerk, ""},
    {"FileSaveAsActn", C::MBewaarAlsNetwerk, ""},
    {"FileSnelRapporterenAction", C::MRapporteerNetwerk, "quick1"},
    {"FileVariabelenAction", C::MEditVariabelen, ""},
    {"FileVerzendenAction", C::MMailNetwerk, ""},
    {"GeografieNaarExcelAction", C::MGeografieNaarExcel, ""},
    {"GoogleEarthAction", C::MGeografieGoogleEarth, ""},
    {"HViewAction", C::MHView, ""},
    {"InzoomenAction", C::MZoomIn, ""},
    {"LViewAction", C::MLView, ""},
    {"MemSelectedAddAction", C::BAddToMemSelected, ""},
    {"MemSelectedClearAction", C::BClearMemSelected, ""},
    {"MemSelectedRecallAction", C::BRecallMemSelected, ""},
    {"MemSelectedSubtractAction", C::BSubtractFromMemSelected, ""},
    {"NViewAction", C::MNView, ""},
    {"NieuwAansluitingAction", C::MNieuwAansluiting, "knop"},
    {"NieuwAccuAction", C::MNieuwAccu, "knop"},
    {"NieuwAsyngenAction", C::MNieuwAsyngen, "knop"},
    {"NieuwAsynmotAction", C::MNieuwAsynMot, "knop"},
    {"NieuwAsynmotGroepAction", C::MNieuwAsynMotGroep, "knop"},
    {"NieuwBelastingAction", C::MNieuwBelasting, "knop"},
    {"NieuwBladAction", C::MNieuwSheet, ""},
    {"NieuwCondensatorAction", C::MNieuwCondensator, "knop"},
    {"NieuwDwTrafoAction", C::MNieuwDwTransformator, ""},
    {"NieuwDynamischenCasus0Action", C::MNieuwDynamischenCasus, ""},
    {"NieuwDynamischenCasusAction", C::MNieuwDynamischenCasus, ""},
    {"NieuwGedragAction", C::MNieuwBelastingsgedrag, ""},
    {"NieuwGroeiAction", C::MNieuwBelastingGroei, ""},
    {"NieuwKabelAction", C::MNieuwKabel, ""},
    {"NieuwKaderAction", C::MNieuwKader, "knop"},
    {"NieuwKnooppuntAction", C::MNieuwKnooppunt, "knop"},
    {"NieuwLastschakelaarAction", C::MNieuwLastSchakelaar, ""},
    {"NieuwLegendaAction", C::MNieuwLegenda, "knop"},
    {"NieuwLinkAction", C::MNieuwLink, ""},
    {"NieuwMeetveldAction", C::MNieuwMeetveld, ""},
    {"NieuwMutueelAction", C::MNieuwMutueel, ""},
    {"NieuwNetvoedingAction", C::MNieuwNetvoeding, "knop"},
    {"NieuwNulTrafoAction", C::MNieuwNulpuntstrafo, "knop"},
    {"NieuwPVAction", C::MNieuwPV, "knop"},
    {"NieuwPatroonAction", C::MNieuwPatroon, ""},
    {"NieuwRailsysteemAction", C::MNieuwRailsysteem, ""},
    {"NieuwScenarioAction", C::MNieuwScenario, ""},
    {"NieuwSelectieAction", C::MNieuwSelectie, ""},
    {"NieuwSmeltveiligheidAction", C::MNieuwSmeltveiligheid, ""},
    {"NieuwSmoorspoelAction", C::MNieuwSmoorspoel, ""},
    {"NieuwSpecialTrafoAction", C::MNieuwSpecialTransformator, ""},
    {"NieuwSpoelAction", C::MNieuwSpoel, "knop"},
    {"NieuwSyngenAction", C::MNieuwSyngen, "knop"},
    {"NieuwSynmotAction", C::MNieuwSynMot, "knop"},
    {"NieuwTekstAction", C::MNieuwTekst, "knop"},
    {"NieuwTrafoAction", C::MNieuwTransformator, ""},
    {"NieuwTrafoBelAction", C::MNieuwTrafoBelasting, "knop"},
    {"NieuwVariantAction", C::MNieuwVariant, ""},
    {"NieuwVerbindingAction", C::MNieuwVerbinding, ""},
    {"NieuwVerklikkerAction", C::MNieuwVerklikker, ""},
    {"NieuwVermogenschakelaarAction", C::MNieuwVermogenSchakelaar, ""},
    {"NieuwWindturbineAction", C::MNieuwWindturbine, "knop"},
    {"NotitieWeergaveAction", C::MNotitieWeergaveToggelen, ""},
    {"OnPlaatsNulNulAction", C::MImexOnplaatsNulNul, ""},
    {"PEViewAction", C::MPEView, ""},
    {"PlaatsAlleNevenKnooppuntenAction", C::MImexPlaatsNevenKnooppunt, "knop,2"},
    {"PlaatsEenNevenKnooppuntAction", C::MImexPlaatsNevenKnooppunt, "knop,0"},
    {"PlaatsKaderAction", C::MImexPlaatsKader, "knop"},
    {"PlaatsKnooppuntAction", C::MImexPlaatsKnooppunt, "knop"},
    {"PlaatsLegendaAction", C::MImexPlaatsLegenda, "knop"},
    {"PlaatsNevenKnooppuntAction", C::MImexPlaatsNevenKnooppunt, "knop,1"},
    {"PlaatsOngeplaatsteKnooppuntenAction", C::MImexPlaatsOngeplaatsteKnooppunten, ""},
    {"PlaatsOngeplaatsteTakkenEnElementenAction", C::MImexPlaatsOngeplaatsteVervolgObjecten, ""},
    {"PlaatsTekstAction", C::MImexPlaatsTekst, "knop"},
    {"RedoAction0", C::MEditRedo, "tag"},
    {"RedoAction1", C::MEditRedo, "tag"},
    {"RedoAction2", C::MEditRedo, "tag"},
    {"RedoAction3", C::MEditRedo, "tag"},
    {"RedoAction4", C::MEditRedo, "tag"},
    {"RedoAction5", C::MEditRedo, "tag"},
    {"RedoAction6", C::MEditRedo, "tag"},
    {"RedoAction7", C::MEditRedo, "tag"},
    {"RedoAction8", C::MEditRedo, "tag"},
    {"RepresenteerAction1", C::MEditRepresenteren, "knop,tag"},
    {"RepresenteerAction10", C::MEditRepresenteren, "knop,tag"},
    {"RepresenteerAction2", C::MEditRepresenteren, "knop,tag"},
    {"RepresenteerAction3", C::MEditRepresenteren, "knop,tag"},
    {"RepresenteerAction4", C::MEditRepresenteren, "knop,tag"},
    {"RepresenteerAction5", C::MEditRepresenteren, "knop,tag"},
    {"RepresenteerAction6", C::MEditRepresenteren, "knop,tag"},
    {"RepresenteerAction7", C::MEditRepresenteren, "knop,tag"},
    {"RepresenteerAction8", C::MEditRepresenteren, "knop,tag"},
    {"RepresenteerAction9", C::MEditRepresenteren, "knop,tag"},
    {"ResultatenCasusBewarenAction", C::MCasusBewaren, ""},
    {"ResultatenDetailsAction", C::MDetailInfo, ""},
    {"ResultatenExporterenAction", C::MResultatenExporteren, ""},
    {"ResultatenGrafiekAction", C::MGrafiekAlgemeen, ""},
    {"ResultatenGrafiekDetailsAction", C::MGrafiekDetails, ""},
    {"ResultatenMaatwerkRapportageAction", C::MResultatenMaatwerkRapportage, ""},
    {"ResultatenOnthoudenAction", C::MResultatenOnthouden, ""},
    {"ResultatenOverzichtAction", C::MInfoBerekening, ""},
    {"SelecteerAangrenzendElementAction1", C::MSelecteerAangrenzend, "31"},
    {"SelecteerAangrenzendKnooppuntAction1", C::MSelecteerAangrenzend, "11"},
    {"SelecteerAangrenzendKnooppuntAction2", C::MSelecteerAangrenzend, "12"},
    {"SelecteerAangrenzendSecundairAction1", C::MSelecteerAangrenzend, "41"},
    {"SelecteerAangrenzendSecundairAction2", C::MSelecteerAangrenzend, "42"},
    {"SelecteerAangrenzendTakAction1", C::MSelecteerAangrenzend, "21"},
    {"SelecteerAangrenzendTakAction2", C::MSelecteerAangrenzend, "22"},
    {"SelecteerAllesAction", C::MSelecteerAlles, ""},
    {"SelecteerBijzonderheidAction", C::MSelecteerBijzonderheden, ""},
    {"SelecteerEilandAction", C::MSelecteerEiland, ""},
    {"SelecteerGeavanceerdAction", C::MSelecteerGeavanceerd, ""},
    {"SelecteerGroepAction", C::MSelecteerGroep, ""},
    {"SelecteerInverseAction", C::MSelecteerInverse, ""},
    {"SelecteerMaasAction", C::MSelecteerMaas, ""},
    {"SelecteerNevenplaatsKnooppuntenAction", C::MImexSelecteerPlaatsknooppunten, ""},
    {"SelecteerNotitieAction", C::MSelecteerNotities, ""},
    {"SelecteerObjectAction", C::MSelecteerObject, ""},
    {"SelecteerObjectNietAction", C::MDeSelecteerObject, ""},
    {"SelecteerRichting0Action", C::MSelecteerSpeciaal, "18"},
    {"SelecteerRichting1Action", C::MSelecteerSpeciaal, "19"},
    {"SelecteerRichting2Action", C::MSelecteerSpeciaal, "20"},
    {"SelecteerRouteAction", C::MSelecteerRoute, ""},
    {"SelecteerSpeciaalAardelektrodeAction", C::MSelecteerSpeciaal, "9"},
    {"SelecteerSpeciaalAfstandbedieningAction", C::MSelecteerSpeciaal, "16"},
    {"SelecteerSpeciaalDubbelIDAction", C::MSelecteerSpeciaal, "5"},
    {"SelecteerSpeciaalEenTiendeHertzMetingAction", C::MSelecteerSpeciaal, "6"},
    {"SelecteerSpeciaalHoofdHulpOvergangAction", C::MSelecteerSpeciaal, "10"},
    {"SelecteerSpeciaalMetAfbeeldingAction", C::MSelecteerSpeciaal, "7"},
    {"SelecteerSpeciaalMutueelAction", C::MSelecteerSpeciaal, "3"},
    {"SelecteerSpeciaalNPEAction", C::MSelecteerSpeciaal, "8"},
    {"SelecteerSpeciaalNegatieveBelastingAction", C::MSelecteerSpeciaal, "17"},
    {"SelecteerSpeciaalNetdeelgrensAction", C::MSelecteerSpeciaal, "2"},
    {"SelecteerSpeciaalOpenSchakelaarAction", C::MSelecteerSpeciaal, "1"},
    {"SelecteerSpeciaalPmetingAction", C::MSelecteerSpeciaal, "12"},
    {"SelecteerSpeciaalRevisieAction", C::MSelecteerSpeciaal, "4"},
    {"SelecteerSpeciaalRisicoAansluitingAction", C::MSelecteerSpeciaal, "13"},
    {"SelecteerSpeciaalTrafoBelMetOpwekkingAction", C::MSelecteerSpeciaal, "14"},
    {"SelecteerSpeciaalTrafoBelMetPVAction", C::MSelecteerSpeciaal, "15"},
    {"SelecteerSpeciaalVerremeldingAction", C::MSelecteerSpeciaal, "11"},
    {"SelecteerTraceAction", C::MSelecteerTrace, "vlag0"},
    {"SelecteerTraceLimitedAction", C::MSelecteerTrace, "vlag1"},
    {"SelecteerTypeAction", C::MSelecteerType, ""},
    {"SelecteerVoedingsRouteAction", C::MSelecteerVoedingsRoute, ""},
    {"SelecteerVoedingsgebiedAction", C::MSelecteerSpeciaal, "21"},
    {"SelecteerVorigAction", C::MSelecteerVorig, ""},
    {"SelecteerZoekendAction", C::MSelecteerZoeken, ""},
    {"SnelleBerekeningAction", C::MLastBerekening, ""},
    {"StoringsimulatieBelBVCAction", C::MStoringsimulatieBelBVC, ""},
    {"StoringsimulatieStartAction", C::MStoringsimulatieStart, ""},
    {"StoringsimulatieStopAction", C::MStoringsimulatieStop, ""},
    {"TruukjeAction", C::MTruukje, ""},
    {"UitzoomenAction", C::MZoomOut, ""},
    {"UndoAction0", C::MEditUndo, "tag"},
    {"UndoAction1", C::MEditUndo, "tag"},
    {"UndoAction2", C::MEditUndo, "tag"},
    {"UndoAction3", C::MEditUndo, "tag"},
    {"UndoAction4", C::MEditUndo, "tag"},
    {"UndoAction5", C::MEditUndo, "tag"},
    {"UndoAction6", C::MEditUndo, "tag"},
    {"UndoAction7", C::MEditUndo, "tag"},
    {"UndoAction8", C::MEditUndo, "tag"},
    {"VerwijderBijzonderhedenAction", C::MEditVerwijderBijzonderheid, ""},
    {"VerwijderBladAction", C::MEditVerwijderSheet, ""},
    {"VerwijderDynamischenCasusAction", C::MEditVerwijderDynamischenCasus, ""},
    {"VerwijderGedragAction", C::MEditVerwijderBelastingsGedrag, ""},
    {"VerwijderGroeiAction", C::MEditVerwijderBelastingGroei, ""},
    {"VerwijderMutueelAction", C::MEditVerwijderMutueel, ""},
    {"VerwijderPatroonAction", C::MEditVerwijderPatroon, ""},
    {"VerwijderRailsysteemAction", C::MEditVerwijderRailsysteem, ""},
    {"VerwijderScenarioAction", C::MEditVerwijderScenario, ""},
    {"VerwijderSelectieAction", C::MEditVerwijderSelectie, ""},
    {"VerwijderVariantAction", C::MEditVerwijderVariant, ""},
    {"ViewtijdRangeAction", C::MResultModeViewTijdSelect, "1"},
    {"ViewtijdSelectAction", C::MResultModeViewTijdSelect, ""},
    {"ViewtijdVolgendeAction", C::MResultModeViewTijdSelect, "2"},
    {"ViewtijdVorigeAction", C::MResultModeViewTijdSelect, "3"},
    {"ZoomGeselecteerdAction", C::MZoomGeselecteerd, ""},
    {"ZoomGeselecteerdBladAction", C::MZoomGeselecteerd, ""},
    {"ZoomGeselecteerdVolgendeBladAction", C::MZoomGeselecteerdVolgendeBlad, ""},
    {"ZoomNetwerkAction", C::MZoomFull, ""},
    {"ZoomRechthoekAction", C::MZoomWindow, ""},
    {"ZoomVolgendGeselecteerdBladAction", C::MZoomVolgendGeselecteerd, ""},
};

// Reads the argument text from left to right, one word per turn of the loop. Numbers are appended
// to Getallen in the order of the text, so their position there carries meaning for the receiver,
// while the other words each set a field. For "knop,2" the order gets LinkerKnop true and Getallen
// {2}; for "knop,tag" with tag 7 it gets LinkerKnop true and Getallen {7}. The tag has no effect
// on an entry that names neither "tag" nor "tag1".
TNetwerkOpdracht Ontleed(const TDoorsturing& d, int32_t tag) {
  // Fields that no word mentions keep the defaults of TNetwerkOpdracht, so an entry with empty
  // arguments yields the bare command.
  TNetwerkOpdracht o;
  o.Commando = d.Commando;
  // A view on the table's own text: cutting words off the front moves the view and copies nothing.
  std::string_view rest = d.Argumenten;
  while (!rest.empty()) {
    const size_t komma = rest.find(',');
    // Without a comma komma is npos, and substr then takes all that is left, so the last or only
    // word needs no separate case.
    const std::string_view t = rest.substr(0, komma);
    // The rest must be emptied by hand after the last word, since npos + 1 wraps round to 0 and
    // substr(0) would return the same text again, looping for ever. For "2,vlag1" the first turn
    // leaves "vlag1" and the second leaves nothing.
    rest = komma == std::string_view::npos ? std::string_view() : rest.substr(komma + 1);
    int32_t getal = 0;
    // The words are compared whole and with regard to case, and spaces are not trimmed, so an
    // entry must be written as "knop,2" and not as "knop, 2".
    if (t == "knop") o.LinkerKnop = true;
    else if (t == "tag") o.Getallen.push_back(tag);
    else if (t == "tag1") o.Vlag = tag == 1;
    else if (t == "quick0" || t == "quick1") o.QuickStart = t == "quick1";
    else if (t == "vlag0" || t == "vlag1") o.Vlag = t == "vlag1";
    else if (TryParseInt32(t, getal)) o.Getallen.push_back(getal);
    else throw std::logic_error("Onbekend argument " + std::string(t) + " bij " + std::string(d.Actie));
  }
  return o;
}

}  // namespace

// The span looks at a constant with static lifetime, so callers may keep it, and the string views
// in its entries, for as long as the program runs. The order is that of the table, by name.
std::span<const TDoorsturing> DoorsturingTabel() { return kDoorsturing; }

// Three names lead here, and two of them mean the same run. The first phase needs measurement
// files and stops without them; the extended run continues either way. Phases 2 and 3 ask for
// nothing, so they are ordinary table entries with the same command. Since these three names are
// missing from the table, DoorstuurOpdracht returns nothing for them, and a caller has to try both
// functions to cover every action. The dialogs are shown during the call, so it returns only after
// the user has answered.
std::optional<TNetwerkOpdracht> BestandenOpdracht(std::string_view actie) {
  const bool fase1 = actie == "BerekenenPseudomonitorAction" || actie == "BerekenenPseudomonitorFase1Action";
  const bool extended = actie == "BerekenenPseudomonitorExtendedAction";
  // Must come before any dialog: a caller may offer any action name here, and one that belongs
  // elsewhere must not open a file window.
  if (!fase1 && !extended) return std::nullopt;
  TNetwerkOpdracht o;
  o.Commando = TNetwerkCommando::MPseudoMonitor;
  // The same value that "quick0" gives the table entries of phases 2 and 3.
  o.QuickStart = false;
  // The number tells the receiver which run is meant: 1 for the first phase and 4 for the extended
  // run. The table passes 2 and 3 for the phases in between, so the four values must stay
  // different.
  o.Getallen = {fase1 ? 1 : 4};
  TFileChoice meet;
  meet.Title = Vertaal("Selecteer meetbestanden");
  // The filter is pairs of a description and its patterns, separated by bars, with semicolons
  // between patterns of one pair. The whole string is the key for the translation, so changing a
  // pattern here also changes the key.
  meet.Filter = Vertaal("Excel-bestanden (*.xls; *.xlsx)|*.xls;*.xlsx|Tekstbestanden (*.txt)|*.txt|"
                        "CSV-bestanden (*.csv)|*.csv|Alle bestanden (*.*)|*.*");
  meet.AllowMultiple = true;
  // The dialog writes straight into the order. A confirmed dialog with an empty list counts as
  // nothing chosen, so below this line gekozen also promises at least one file.
  const bool gekozen = UI().ChooseOpenFile(meet, o.Bestanden) && !o.Bestanden.empty();
  // This branch has to come before the test on gekozen below, which would otherwise end an
  // extended run without files. It also returns before the question about profile files, so
  // Bestanden2 is left untouched.
  if (extended) {
    // The extended run goes on without measurement files; chosen ones are not used yet.
    if (gekozen)
      UI().MessageDlg("De geselecteerde metingenbestanden worden nog niet gebruikt in de extended pseudomonitor.",
                      TMsgDlgType::mtInformation, mbOK);
    else
      o.Bestanden.clear();
    // Chosen files stay in the order even though the user has just been told they are not used, so
    // the receiver does get their names; without a choice the list was emptied first.
    return o;
  }
  // For the first phase, cancelling the measurement files cancels the whole action; the caller
  // sees the same empty result as for a foreign name.
  if (!gekozen) return std::nullopt;
  // Three answers with three outcomes: yes asks for a second set of files, no goes on with the
  // measurement files alone, and cancel drops the order.
  const TModalResult profielen =
      UI().MessageDlg(Vertaal("Wilt u ook profielbestanden inlezen?"), TMsgDlgType::mtConfirmation, mbYesNoCancel);
  // Gives up the measurement files already chosen as well, because the order that holds them is
  // local and is thrown away here.
  if (profielen == mrCancel) return std::nullopt;
  if (profielen == mrYes) {
    TFileChoice profiel;
    profiel.Title = Vertaal("Selecteer profielbestanden");
    profiel.Filter = Vertaal("Excel-bestanden (*.xls; *.xlsx)|*.xls;*.xlsx|CSV-bestanden (*.csv)|*.csv");
    profiel.AllowMultiple = true;
    // Cancelling this second dialog is milder than cancelling the first: the list is emptied, so
    // nothing half chosen is passed on, and the order still goes out as if the answer had been no.
    if (!UI().ChooseOpenFile(profiel, o.Bestanden2)) o.Bestanden2.clear();
  }
  // Here Bestanden holds at least one name, while Bestanden2 may be empty.
  return o;
}

// Only the lengths of the two lists are read, so the order may come from any path through
// BestandenOpdracht, including an extended run without files. With three measurement files and one
// profile file the untranslated line starts "Pseudomonitor: 3 meetbestanden en 1 profielbestand
// doorgegeven".
std::string PseudomonitorStatus(const TNetwerkOpdracht& opdracht) {
  // Gives the number and its noun. Only 1 takes the singular, so an empty list reads "0
  // profielbestanden". The number is kept outside the translated text, which lets one key serve
  // every count.
  const auto aantal = [](std::size_t n, const char* een, const char* meer) {
    return std::to_string(n) + " " + Vertaal(n == 1 ? een : meer);
  };
  // The sentence is joined from separately translated pieces with the spaces added here, so the
  // order of the parts is the same in every language.
  return Vertaal("Pseudomonitor:") + " " + aantal(opdracht.Bestanden.size(), "meetbestand", "meetbestanden") + " " +
         Vertaal("en") + " " + aantal(opdracht.Bestanden2.size(), "profielbestand", "profielbestanden") + " " +
         Vertaal("doorgegeven; de pseudomonitor berekent in deze versie niets.");
}

// Names are compared exactly, with regard to case. The tag is passed on unchecked, and matters
// only to entries whose arguments ask for it.
std::optional<TNetwerkOpdracht> DoorstuurOpdracht(std::string_view actie, int32_t tag) {
  // Finds the first entry whose name is not less than actie. The comparison must be the same byte
  // order in which the table is written.
  auto it = std::lower_bound(std::begin(kDoorsturing), std::end(kDoorsturing), actie,
                             [](const TDoorsturing& d, std::string_view a) { return d.Actie < a; });
  // The search returns a neighbour when the name is absent, so equality has to be tested:
  // "EditPast" lands on EditPaste and must yield nothing. The test for the end comes first,
  // because a name beyond the last entry gives an iterator that may not be read.
  if (it == std::end(kDoorsturing) || it->Actie != actie) return std::nullopt;
  return Ontleed(*it, tag);
}

}  // namespace wexa
