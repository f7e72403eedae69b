/*
 * Holds the ribbon as data: which commands exist, where they stand on the tabs and in the menus,
 * and what the galleries offer. kCommandos gives each command its ID, and MaakIndeling builds the
 * layout from those IDs alone; ZoekRibbonCommando leads from an ID back to its row. From a row's
 * Doel the way goes on to an element through SpeciaalElement or to a tab through IsTabLabel. The
 * galleries are made afresh on each call, while the tables and the layout stay fixed once made. A
 * new command needs its row first, then its place in the layout.
 */
#include "core/windows/main/ribboncommandos.h"

#include "core/drawing/weergave.h"

#include <algorithm>
#include <array>
#include <string>

namespace wexa {

namespace {

// Rows must stand in rising ID order, as ZoekRibbonCommando searches by halving. The numbers have
// gaps (118, 120, 198 and 280 to 311 among them), so an ID is not an index. Actie rows leave the
// last column empty; Label and Speciaal rows carry a caption there. IDs are unique, names are not:
// FileCloseActn stands under both 44 and 356, so a search by name may have more than one answer.
// MaakIndeling uses the bare numbers, so renumbering a row here means changing them there too.
constexpr TRibbonCommando kCommandos[] = {
    {2, TRibbonCommandoSoort::Label, "FCmdTabStart", "Start"},
    {3, TRibbonCommandoSoort::Label, "FCmdTabInvoegen", "Invoegen"},
    {4, TRibbonCommandoSoort::Label, "FCmdTabBerekenen", "Berekenen"},
    {5, TRibbonCommandoSoort::Label, "FCmdTabBeeld", "Beeld"},
    {6, TRibbonCommandoSoort::Label, "FCmdTabExtra", "Extra"},
    {7, TRibbonCommandoSoort::Label, "FCmdGroupKlembord", "Klembord"},
    {8, TRibbonCommandoSoort::Label, "FCmdGroupMagazijn", "Magazijn"},
    {9, TRibbonCommandoSoort::Label, "FCmdGroupPresentatie", "Presentatie"},
    {10, TRibbonCommandoSoort::Label, "FCmdGroupBewerken", "Bewerken"},
    {11, TRibbonCommandoSoort::Label, "FCmdGroupSelecteren", "Selecteren"},
    {12, TRibbonCommandoSoort::Label, "FCmdGroupGeheugenselectie", "Geheugen"},
    {13, TRibbonCommandoSoort::Label, "FCmdGroupTijd", "Tijd"},
    {14, TRibbonCommandoSoort::Label, "FCmdGroupKnooppunt", "Knooppunt"},
    {15, TRibbonCommandoSoort::Label, "FCmdGroupTakken", "Takken"},
    {16, TRibbonCommandoSoort::Label, "FCmdGroupElementen", "Elementen"},
    {17, TRibbonCommandoSoort::Label, "FCmdGroupSecundair", "Beveiligingen"},
    {18, TRibbonCommandoSoort::Label, "FCmdGroupIllustraties", "Illustraties"},
    {19, TRibbonCommandoSoort::Label, "FCmdGroupTrends", "Trends"},
    {20, TRibbonCommandoSoort::Label, "FCmdGroupVariaties", "Variaties"},
    {21, TRibbonCommandoSoort::Label, "FCmdGroupDiversen", "Diversen"},
    {22, TRibbonCommandoSoort::Label, "FCmdGroupSnel", "Snel"},
    {23, TRibbonCommandoSoort::Label, "FCmdGroupResultaten", "Resultaten"},
    {24, TRibbonCommandoSoort::Label, "FCmdGroupZoomen", "Zoomen"},
    {25, TRibbonCommandoSoort::Label, "FCmdGroupEditmode", "Weergave in Edit mode"},
    {26, TRibbonCommandoSoort::Label, "FCmdGroupResultmode", "Weergave in Result mode"},
    {27, TRibbonCommandoSoort::Label, "FCmdGroupMode", "Mode"},
    {28, TRibbonCommandoSoort::Label, "FCmdGroupView", "View"},
    {29, TRibbonCommandoSoort::Label, "FCmdGroupVenster", "Venster"},
    {30, TRibbonCommandoSoort::Label, "FCmdGroupVergelijken", "Vergelijken"},
    {31, TRibbonCommandoSoort::Label, "FCmdGroupGegevens", "Gegevens"},
    {32, TRibbonCommandoSoort::Label, "FCmdGroupGeografie", "Geografie"},
    {33, TRibbonCommandoSoort::Label, "FCmdGroupDefinities", "Definities"},
    {34, TRibbonCommandoSoort::Label, "FCmdGroupTools", "Tools"},
    {35, TRibbonCommandoSoort::Label, "FCmdGroupMacro", "Macro"},
    {36, TRibbonCommandoSoort::Actie, "HelpAction", ""},
    {37, TRibbonCommandoSoort::Speciaal, "FCmdRecent", "Onlangs geopende netwerken"},
    {38, TRibbonCommandoSoort::Actie, "FileNewActn", ""},
    {39, TRibbonCommandoSoort::Actie, "FileOpen", ""},
    {40, TRibbonCommandoSoort::Actie, "FileSaveActn", ""},
    {41, TRibbonCommandoSoort::Actie, "FileSaveAsActn", ""},
    {42, TRibbonCommandoSoort::Actie, "PrintDlg", ""},
    {43, TRibbonCommandoSoort::Actie, "PrepareActn", ""},
    {44, TRibbonCommandoSoort::Actie, "FileCloseActn", ""},
    {45, TRibbonCommandoSoort::Actie, "InfoAction", ""},
    {46, TRibbonCommandoSoort::Actie, "OptiesAction", ""},
    {47, TRibbonCommandoSoort::Actie, "FileExit", ""},
    {48, TRibbonCommandoSoort::Actie, "FileInfoAction", ""},
    {49, TRibbonCommandoSoort::Actie, "FileEigenschappenAction", ""},
    {50, TRibbonCommandoSoort::Actie, "FileCommentaarAction", ""},
    {51, TRibbonCommandoSoort::Actie, "FileHyperlinksAction", ""},
    {52, TRibbonCommandoSoort::Actie, "FileVariabelenAction", ""},
    {53, TRibbonCommandoSoort::Actie, "FileControleAction", ""},
    {54, TRibbonCommandoSoort::Actie, "PrintPreviewDlg", ""},
    {55, TRibbonCommandoSoort::Actie, "PrintScreenDlg", ""},
    {56, TRibbonCommandoSoort::Actie, "FileRapporterenAction", ""},
    {57, TRibbonCommandoSoort::Actie, "HomePageAction", ""},
    {58, TRibbonCommandoSoort::Actie, "KardonOnlineAction", ""},
    {59, TRibbonCommandoSoort::Actie, "KardonCompanyAction", ""},
    {60, TRibbonCommandoSoort::Label, "FCmdGroupPropertiesAndSo", "Eigenschappen en dat soort dingen"},
    {61, TRibbonCommandoSoort::Label, "FCmdGroupPrintNetwork", "Het netwerk afdrukken (na voorbeeld)"},
    {62, TRibbonCommandoSoort::Actie, "EditPaste", ""},
    {63, TRibbonCommandoSoort::Actie, "EditPasteSpecial", ""},
    {64, TRibbonCommandoSoort::Actie, "EditCut", ""},
    {65, TRibbonCommandoSoort::Actie, "EditCopy", ""},
    {66, TRibbonCommandoSoort::Speciaal, "FCmdOmtrek", "Omtrek"},
    {67, TRibbonCommandoSoort::Speciaal, "FCmdGrootte", "Grootte"},
    {68, TRibbonCommandoSoort::Speciaal, "FCmdTekst", "Tekst"},
    {69, TRibbonCommandoSoort::Actie, "DeleteActn", ""},
    {70, TRibbonCommandoSoort::Actie, "EditDelete", ""},
    {71, TRibbonCommandoSoort::Actie, "VerwijderBladAction", ""},
    {72, TRibbonCommandoSoort::Actie, "VerwijderRailsysteemAction", ""},
    {73, TRibbonCommandoSoort::Actie, "VerwijderMutueelAction", ""},
    {74, TRibbonCommandoSoort::Actie, "VerwijderGedragAction", ""},
    {75, TRibbonCommandoSoort::Actie, "VerwijderGroeiAction", ""},
    {76, TRibbonCommandoSoort::Actie, "VerwijderPatroonAction", ""},
    {77, TRibbonCommandoSoort::Actie, "VerwijderVariantAction", ""},
    {78, TRibbonCommandoSoort::Actie, "VerwijderScenarioAction", ""},
    {79, TRibbonCommandoSoort::Actie, "VerwijderSelectieAction", ""},
    {80, TRibbonCommandoSoort::Actie, "VerwijderBijzonderhedenAction", ""},
    {81, TRibbonCommandoSoort::Actie, "EditParametersAction", ""},
    {82, TRibbonCommandoSoort::Actie, "EditRailsysteemAction", ""},
    {83, TRibbonCommandoSoort::Actie, "EditMutueelAction", ""},
    {84, TRibbonCommandoSoort::Actie, "EditBladAction", ""},
    {85, TRibbonCommandoSoort::Actie, "EditSelectieAction", ""},
    {86, TRibbonCommandoSoort::Actie, "EditTypeUpdatenAction", ""},
    {87, TRibbonCommandoSoort::Actie, "EditIndividueelAction", ""},
    {88, TRibbonCommandoSoort::Actie, "EditTrendsActn", ""},
    {89, TRibbonCommandoSoort::Actie, "EditGedragAction", ""},
    {90, TRibbonCommandoSoort::Actie, "EditGroeiAction", ""},
    {91, TRibbonCommandoSoort::Actie, "EditPatroonAction", ""},
    {92, TRibbonCommandoSoort::Actie, "EditVariantAction", ""},
    {93, TRibbonCommandoSoort::Actie, "EditScenarioAction", ""},
    {94, TRibbonCommandoSoort::Actie, "TopologischActn", ""},
    {95, TRibbonCommandoSoort::Actie, "EditOverplaatsenAction", ""},
    {96, TRibbonCommandoSoort::Actie, "EditSplitsenAction", ""},
    {97, TRibbonCommandoSoort::Actie, "EditVerschuivenAction", ""},
    {98, TRibbonCommandoSoort::Actie, "EditUitvoegenAction", ""},
    {99, TRibbonCommandoSoort::Actie, "EditSamenvoegenAction", ""},
    {100, TRibbonCommandoSoort::Actie, "GrafischActn", ""},
    {101, TRibbonCommandoSoort::Actie, "EditKnikkenAction", ""},
    {102, TRibbonCommandoSoort::Actie, "UitlijnenActn", ""},
    {103, TRibbonCommandoSoort::Actie, "EditUitlijnenHorizontaalAction", ""},
    {104, TRibbonCommandoSoort::Actie, "EditUitlijnenVerticaalAction", ""},
    {105, TRibbonCommandoSoort::Actie, "HerplaatsenActn", ""},
    {106, TRibbonCommandoSoort::Actie, "EditHerplaatsenObecttekstAction", ""},
    {107, TRibbonCommandoSoort::Actie, "EditHerplaatsenObjectCompleetAction", ""},
    {108, TRibbonCommandoSoort::Actie, "EditSchalenAction", ""},
    {109, TRibbonCommandoSoort::Actie, "CollectiefActn", ""},
    {110, TRibbonCommandoSoort::Actie, "EditCollectiefObjectAction", ""},
    {111, TRibbonCommandoSoort::Actie, "EditCollectiefKnooppuntAction", ""},
    {112, TRibbonCommandoSoort::Actie, "EditCollectiefTakAction", ""},
    {113, TRibbonCommandoSoort::Actie, "EditCollectiefElementAction", ""},
    {114, TRibbonCommandoSoort::Actie, "EditCollectiefSecundairAction", ""},
    {115, TRibbonCommandoSoort::Actie, "EditCollectiefPresentatieAction", ""},
    {116, TRibbonCommandoSoort::Actie, "EditSpeciaalActn", ""},
    {117, TRibbonCommandoSoort::Actie, "EditGelijktijdigheidAction", ""},
    {119, TRibbonCommandoSoort::Actie, "EditNetdeelgrensAction", ""},
    {121, TRibbonCommandoSoort::Actie, "EditZetPatroonSituatieAction", ""},
    {122, TRibbonCommandoSoort::Actie, "PlaatsenActn", ""},
    {123, TRibbonCommandoSoort::Actie, "OnPlaatsNulNulAction", ""},
    {124, TRibbonCommandoSoort::Actie, "PlaatsOngeplaatsVolgensAnderNetwerkAction", ""},
    {125, TRibbonCommandoSoort::Actie, "PlaatsOngeplaatsteTakkenEnElementenAction", ""},
    {126, TRibbonCommandoSoort::Actie, "PlaatsKnooppuntAction", ""},
    {127, TRibbonCommandoSoort::Actie, "PlaatsEenNevenKnooppuntAction", ""},
    {128, TRibbonCommandoSoort::Actie, "PlaatsAlleNevenKnooppuntenAction", ""},
    {129, TRibbonCommandoSoort::Actie, "PlaatsTekstAction", ""},
    {130, TRibbonCommandoSoort::Actie, "PlaatsKaderAction", ""},
    {131, TRibbonCommandoSoort::Actie, "PlaatsLegendaAction", ""},
    {132, TRibbonCommandoSoort::Actie, "SelecteerNevenplaatsKnooppuntenAction", ""},
    {133, TRibbonCommandoSoort::Actie, "SelecteerObjectAction", ""},
    {134, TRibbonCommandoSoort::Actie, "SelecteerObjectNietAction", ""},
    {135, TRibbonCommandoSoort::Actie, "SelecteerZoekendAction", ""},
    {136, TRibbonCommandoSoort::Actie, "SelecteerBijzonderheidAction", ""},
    {137, TRibbonCommandoSoort::Actie, "SelecteerNotitieAction", ""},
    {138, TRibbonCommandoSoort::Actie, "SelecteerTypeAction", ""},
    {139, TRibbonCommandoSoort::Actie, "SelecteerGeavanceerdAction", ""},
    {140, TRibbonCommandoSoort::Actie, "AangrenzendActn", ""},
    {141, TRibbonCommandoSoort::Actie, "SelecterenSpeciaalActn", ""},
    {142, TRibbonCommandoSoort::Actie, "SelecteerVorigAction", ""},
    {143, TRibbonCommandoSoort::Actie, "SelecteerEilandAction", ""},
    {144, TRibbonCommandoSoort::Actie, "SelecteerMaasAction", ""},
    {145, TRibbonCommandoSoort::Actie, "SelecteerTraceAction", ""},
    {146, TRibbonCommandoSoort::Actie, "SelecteerRouteAction", ""},
    {147, TRibbonCommandoSoort::Actie, "SelecteerVoedingsRouteAction", ""},
    {148, TRibbonCommandoSoort::Actie, "SelecteerGroepAction", ""},
    {149, TRibbonCommandoSoort::Actie, "SelecteerInverseAction", ""},
    {150, TRibbonCommandoSoort::Actie, "SelecteerAllesAction", ""},
    {151, TRibbonCommandoSoort::Actie, "SelecteerSpeciaalOpenSchakelaarAction", ""},
    {152, TRibbonCommandoSoort::Actie, "SelecteerSpeciaalNetdeelgrensAction", ""},
    {153, TRibbonCommandoSoort::Actie, "SelecteerSpeciaalMutueelAction", ""},
    {154, TRibbonCommandoSoort::Actie, "SelecteerSpeciaalRevisieAction", ""},
    {155, TRibbonCommandoSoort::Actie, "SelecteerSpeciaalDubbelIDAction", ""},
    {156, TRibbonCommandoSoort::Actie, "SelecteerAangrenzendElementAction1", ""},
    {157, TRibbonCommandoSoort::Actie, "SelecteerAangrenzendSecundairAction1", ""},
    {158, TRibbonCommandoSoort::Actie, "SelecteerAangrenzendSecundairAction2", ""},
    {159, TRibbonCommandoSoort::Actie, "SelecteerAangrenzendKnooppuntAction1", ""},
    {160, TRibbonCommandoSoort::Actie, "SelecteerAangrenzendKnooppuntAction2", ""},
    {161, TRibbonCommandoSoort::Actie, "SelecteerAangrenzendTakAction1", ""},
    {162, TRibbonCommandoSoort::Actie, "SelecteerAangrenzendTakAction2", ""},
    {163, TRibbonCommandoSoort::Actie, "MemSelectedAddAction", ""},
    {164, TRibbonCommandoSoort::Actie, "MemSelectedSubtractAction", ""},
    {165, TRibbonCommandoSoort::Actie, "MemSelectedRecallAction", ""},
    {166, TRibbonCommandoSoort::Actie, "MemSelectedClearAction", ""},
    {167, TRibbonCommandoSoort::Speciaal, "FCmdJaar", "Jaar"},
    {168, TRibbonCommandoSoort::Speciaal, "FCmdVariant", "Variant"},
    {169, TRibbonCommandoSoort::Speciaal, "FCmdScenario", "Scenario"},
    {170, TRibbonCommandoSoort::Speciaal, "FCmdVariatieDatum", "Datum"},
    {171, TRibbonCommandoSoort::Actie, "NieuwKnooppuntAction", ""},
    {172, TRibbonCommandoSoort::Actie, "NieuwRailsysteemAction", ""},
    {173, TRibbonCommandoSoort::Actie, "NieuwLinkAction", ""},
    {174, TRibbonCommandoSoort::Actie, "NieuwKabelAction", ""},
    {175, TRibbonCommandoSoort::Actie, "NieuwVerbindingAction", ""},
    {176, TRibbonCommandoSoort::Actie, "NieuwSmoorspoelAction", ""},
    {177, TRibbonCommandoSoort::Actie, "NieuwTrafoAction", ""},
    {178, TRibbonCommandoSoort::Actie, "NieuwSpecialTrafoAction", ""},
    {179, TRibbonCommandoSoort::Actie, "NieuwDwTrafoAction", ""},
    {180, TRibbonCommandoSoort::Actie, "NieuwMutueelAction", ""},
    {181, TRibbonCommandoSoort::Actie, "NieuwNetvoedingAction", ""},
    {182, TRibbonCommandoSoort::Actie, "NieuwSyngenAction", ""},
    {183, TRibbonCommandoSoort::Actie, "NieuwSynmotAction", ""},
    {184, TRibbonCommandoSoort::Actie, "NieuwAsyngenAction", ""},
    {185, TRibbonCommandoSoort::Actie, "NieuwAsynmotAction", ""},
    {186, TRibbonCommandoSoort::Actie, "NieuwAsynmotGroepAction", ""},
    {187, TRibbonCommandoSoort::Actie, "NieuwWindturbineAction", ""},
    {188, TRibbonCommandoSoort::Actie, "NieuwBelastingAction", ""},
    {189, TRibbonCommandoSoort::Actie, "NieuwTrafoBelAction", ""},
    {190, TRibbonCommandoSoort::Actie, "NieuwCondensatorAction", ""},
    {191, TRibbonCommandoSoort::Actie, "NieuwSpoelAction", ""},
    {192, TRibbonCommandoSoort::Actie, "NieuwNulTrafoAction", ""},
    {193, TRibbonCommandoSoort::Actie, "NieuwAccuAction", ""},
    {194, TRibbonCommandoSoort::Actie, "NieuwLastschakelaarAction", ""},
    {195, TRibbonCommandoSoort::Actie, "NieuwSmeltveiligheidAction", ""},
    {196, TRibbonCommandoSoort::Actie, "NieuwVermogenschakelaarAction", ""},
    {197, TRibbonCommandoSoort::Actie, "NieuwVerklikkerAction", ""},
    {199, TRibbonCommandoSoort::Actie, "NieuwMeetveldAction", ""},
    {200, TRibbonCommandoSoort::Actie, "NieuwTekstAction", ""},
    {201, TRibbonCommandoSoort::Actie, "NieuwKaderAction", ""},
    {202, TRibbonCommandoSoort::Actie, "NieuwLegendaAction", ""},
    {203, TRibbonCommandoSoort::Actie, "NieuwGedragAction", ""},
    {204, TRibbonCommandoSoort::Actie, "NieuwGroeiAction", ""},
    {205, TRibbonCommandoSoort::Actie, "NieuwPatroonAction", ""},
    {206, TRibbonCommandoSoort::Actie, "NieuwVariantAction", ""},
    {207, TRibbonCommandoSoort::Actie, "NieuwScenarioAction", ""},
    {208, TRibbonCommandoSoort::Actie, "NieuwBladAction", ""},
    {209, TRibbonCommandoSoort::Actie, "NieuwSelectieAction", ""},
    {210, TRibbonCommandoSoort::Speciaal, "FCmdVariatieTools", "Hulpmiddelen bij variaties"},
    {211, TRibbonCommandoSoort::Speciaal, "WindowTileVertical", "Verticaal"},
    {212, TRibbonCommandoSoort::Speciaal, "WindowTileHorizontal", "Horizontaal"},
    {213, TRibbonCommandoSoort::Speciaal, "WindowCascade", "Cascade"},
    {214, TRibbonCommandoSoort::Label, "FCmdChildWindows", "Ander netwerk"},
    {215, TRibbonCommandoSoort::Actie, "SnelleBerekeningAction", ""},
    {216, TRibbonCommandoSoort::Actie, "BerekenenLoadflowAction", ""},
    {217, TRibbonCommandoSoort::Actie, "BerekenenIEC909Action", ""},
    {218, TRibbonCommandoSoort::Actie, "BerekenenStoringSequentieelAction", ""},
    {219, TRibbonCommandoSoort::Actie, "BerekenenStoringSequentieelStartAction", ""},
    {220, TRibbonCommandoSoort::Actie, "BerekenenStoringSequentieelFoutAction", ""},
    {221, TRibbonCommandoSoort::Actie, "BerekenenStoringSequentieelOpenSchakelaarAction", ""},
    {222, TRibbonCommandoSoort::Actie, "HarmonischenActn", ""},
    {223, TRibbonCommandoSoort::Actie, "BerekenenHarmonischeLoadflowAction", ""},
    {224, TRibbonCommandoSoort::Actie, "BerekenenHarmonischeSweepAction", ""},
    {225, TRibbonCommandoSoort::Actie, "BerekenenHarmonischeToonfrequentAction", ""},
    {228, TRibbonCommandoSoort::Label, "FCmdTabVariaties", "Variaties"},
    {229, TRibbonCommandoSoort::Actie, "ResultatenOverzichtAction", ""},
    {230, TRibbonCommandoSoort::Actie, "ResultatenDetailsAction", ""},
    {231, TRibbonCommandoSoort::Actie, "ResultatenGrafiekAction", ""},
    {232, TRibbonCommandoSoort::Actie, "ResultatenGrafiekDetailsAction", ""},
    {233, TRibbonCommandoSoort::Actie, "ResultatenOnthoudenAction", ""},
    {234, TRibbonCommandoSoort::Actie, "ResultatenExporterenAction", ""},
    {235, TRibbonCommandoSoort::Actie, "ResultatenCasusBewarenAction", ""},
    {236, TRibbonCommandoSoort::Actie, "InzoomenAction", ""},
    {237, TRibbonCommandoSoort::Actie, "UitzoomenAction", ""},
    {238, TRibbonCommandoSoort::Actie, "ZoomNetwerkAction", ""},
    {239, TRibbonCommandoSoort::Actie, "ZoomGeselecteerdAction", ""},
    {240, TRibbonCommandoSoort::Actie, "ZoomRechthoekAction", ""},
    {242, TRibbonCommandoSoort::Actie, "ZoomVensterAction", ""},
    {243, TRibbonCommandoSoort::Actie, "FileImporterenAction", ""},
    {244, TRibbonCommandoSoort::Actie, "FileExporterenAction", ""},
    {245, TRibbonCommandoSoort::Actie, "RoutaraAction", ""},
    {246, TRibbonCommandoSoort::Actie, "GoogleEarthAction", ""},
    {247, TRibbonCommandoSoort::Actie, "KaartAction", ""},
    {248, TRibbonCommandoSoort::Actie, "GeografieNaarExcelAction", ""},
    {249, TRibbonCommandoSoort::Actie, "TypeViewerAction", ""},
    {250, TRibbonCommandoSoort::Actie, "DefineViewsAction", ""},
    {251, TRibbonCommandoSoort::Actie, "DefineReportsAction", ""},
    {252, TRibbonCommandoSoort::Label, "FCmdDefOptiebestand", "Optiesbestand"},
    {253, TRibbonCommandoSoort::Actie, "DozevuZuvevovoAction", ""},
    {254, TRibbonCommandoSoort::Actie, "OVAction", ""},
    {255, TRibbonCommandoSoort::Actie, "FaseVolgordeAction", ""},
    {256, TRibbonCommandoSoort::Actie, "KabelBelastbaarheidAction", ""},
    {257, TRibbonCommandoSoort::Actie, "VlamboogAction", ""},
    {258, TRibbonCommandoSoort::Actie, "BovengrondseLijnenAction", ""},
    {259, TRibbonCommandoSoort::Actie, "ZonnepaneelAction", ""},
    {260, TRibbonCommandoSoort::Actie, "MacroEditorAction", ""},
    {261, TRibbonCommandoSoort::Actie, "ExtraBeveiligingenAction", ""},
    {262, TRibbonCommandoSoort::Speciaal, "FCmdDefOptiebestandSelecteren", "Selecteren"},
    {263, TRibbonCommandoSoort::Actie, "OptiesBestandToevoegenAction", ""},
    {264, TRibbonCommandoSoort::Speciaal, "FCmdDefOptiebestandVerwijderen", "Verwijderen"},
    {265, TRibbonCommandoSoort::Speciaal, "FCmdView", "View"},
    {266, TRibbonCommandoSoort::Speciaal, "FCmdModeEdit", "Edit"},
    {267, TRibbonCommandoSoort::Speciaal, "FCmdModeResult", "Result"},
    {268, TRibbonCommandoSoort::Speciaal, "FCmdModeResultQAT", "Result"},
    {269, TRibbonCommandoSoort::Speciaal, "FCmdEditModeKleur", "Kleur"},
    {270, TRibbonCommandoSoort::Speciaal, "FCmdEditModeStijl", "Stijl"},
    {271, TRibbonCommandoSoort::Speciaal, "FCmdEditModeSymbool", "Symbool"},
    {272, TRibbonCommandoSoort::Speciaal, "FCmdResultModeKleur", "Kleur"},
    {273, TRibbonCommandoSoort::Speciaal, "FCmdResultModeStijl", "Stijl"},
    {274, TRibbonCommandoSoort::Speciaal, "FCmdResultModeSymbool", "Symbool"},
    {275, TRibbonCommandoSoort::Label, "FCmdViewTijd", "Tijd"},
    {276, TRibbonCommandoSoort::Actie, "ViewtijdRangeAction", ""},
    {277, TRibbonCommandoSoort::Actie, "ViewtijdVolgendeAction", ""},
    {278, TRibbonCommandoSoort::Actie, "ViewtijdVorigeAction", ""},
    {279, TRibbonCommandoSoort::Actie, "ViewtijdSelectAction", ""},
    {312, TRibbonCommandoSoort::Actie, "BerekenenKostenAction", ""},
    {313, TRibbonCommandoSoort::Actie, "BerekenenBetrouwbaarheidAction", ""},
    {314, TRibbonCommandoSoort::Actie, "BeveiligingActn", ""},
    {315, TRibbonCommandoSoort::Actie, "BerekenenBeveiligingSingleFaultAction", ""},
    {316, TRibbonCommandoSoort::Actie, "BerekenenBeveiligingSimulatieAction", ""},
    {317, TRibbonCommandoSoort::Actie, "BerekenenBeveiligingSelectiviteitAction", ""},
    {318, TRibbonCommandoSoort::Actie, "BerekenenBeveiligingAnalyseAction", ""},
    {319, TRibbonCommandoSoort::Actie, "BerekenenSpanningsdipAnalyseAction", ""},
    {320, TRibbonCommandoSoort::Actie, "BerekenenStoringsAnalyseAction", ""},
    {321, TRibbonCommandoSoort::Actie, "BerekenenNetopeningoptimalisatieAction", ""},
    {322, TRibbonCommandoSoort::Actie, "BerekenenPseudomonitorAction", ""},
    {323, TRibbonCommandoSoort::Actie, "BerekenenPseudomonitorFase1Action", ""},
    {324, TRibbonCommandoSoort::Actie, "BerekenenPseudomonitorFase2Action", ""},
    {325, TRibbonCommandoSoort::Actie, "BerekenenPseudomonitorFase3Action", ""},
    {326, TRibbonCommandoSoort::Actie, "BerekenenFoutplaatslokalisatieAction", ""},
    {327, TRibbonCommandoSoort::Actie, "BerekenenDoraZiradezAction", ""},
    {328, TRibbonCommandoSoort::Actie, "BerekenenTransportanalyseAction", ""},
    {329, TRibbonCommandoSoort::Actie, "BerekenenTransportanalyseInstellenAction", ""},
    {330, TRibbonCommandoSoort::Actie, "BerekenenTransportanalyseUitvoerenAction", ""},
    {331, TRibbonCommandoSoort::Actie, "BerekenenStoringSimulatieAction", ""},
    {332, TRibbonCommandoSoort::Actie, "BerekenenCasusAction", ""},
    {333, TRibbonCommandoSoort::Actie, "BerekenenMacroAction", ""},
    {334, TRibbonCommandoSoort::Actie, "EditUndo", ""},
    {335, TRibbonCommandoSoort::Actie, "EditRedo", ""},
    {336, TRibbonCommandoSoort::Actie, "BeeldAanpassenAction", ""},
    {338, TRibbonCommandoSoort::Actie, "LViewAction", ""},
    {339, TRibbonCommandoSoort::Actie, "NViewAction", ""},
    {340, TRibbonCommandoSoort::Actie, "PEViewAction", ""},
    {341, TRibbonCommandoSoort::Actie, "HViewAction", ""},
    {342, TRibbonCommandoSoort::Actie, "BerekenenNetbelastingAction", ""},
    {343, TRibbonCommandoSoort::Actie, "BerekenenWexaLoadflowAction", ""},
    {344, TRibbonCommandoSoort::Actie, "BerekenenAanrakingsveiligheidAction", ""},
    {345, TRibbonCommandoSoort::Actie, "BerekenenKortsluitingAction", ""},
    {346, TRibbonCommandoSoort::Actie, "BerekenenSpanningsvastheidAction", ""},
    {347, TRibbonCommandoSoort::Actie, "BerekenenAllesAction", ""},
    {348, TRibbonCommandoSoort::Actie, "BerekenenWexaHarmonischenAction", ""},
    {349, TRibbonCommandoSoort::Actie, "BerekenenFlikkerAction", ""},
    {351, TRibbonCommandoSoort::Actie, "BerekenenKnelpuntenAnalyseAction", ""},
    {352, TRibbonCommandoSoort::Actie, "EditBeveiligingenStandaardiserenAction", ""},
    {354, TRibbonCommandoSoort::Actie, "NieuwAansluitingAction", ""},
    {355, TRibbonCommandoSoort::Actie, "NieuwPVAction", ""},
    {356, TRibbonCommandoSoort::Actie, "FileCloseActn", ""},
    {357, TRibbonCommandoSoort::Label, "FCmdGroupWeergaveAlles", "Weergave alles"},
    {358, TRibbonCommandoSoort::Actie, "ZoomGeselecteerdVolgendeBladAction", ""},
    {359, TRibbonCommandoSoort::Actie, "ZoomGeselecteerdBladAction", ""},
    {360, TRibbonCommandoSoort::Actie, "ZoomVolgendGeselecteerdBladAction", ""},
    {362, TRibbonCommandoSoort::Actie, "FileVerzendenAction", ""},
    {363, TRibbonCommandoSoort::Actie, "FilePublicerenAction", ""},
    {364, TRibbonCommandoSoort::Actie, "SendActn", ""},
    {365, TRibbonCommandoSoort::Label, "FCmdGroupSend", "Het netwerk verzenden"},
    {366, TRibbonCommandoSoort::Actie, "RedoActn", ""},
    {367, TRibbonCommandoSoort::Actie, "RedoAction0", ""},
    {368, TRibbonCommandoSoort::Actie, "RedoAction1", ""},
    {369, TRibbonCommandoSoort::Actie, "RedoAction2", ""},
    {370, TRibbonCommandoSoort::Actie, "RedoAction3", ""},
    {371, TRibbonCommandoSoort::Actie, "RedoAction4", ""},
    {372, TRibbonCommandoSoort::Actie, "RedoAction5", ""},
    {373, TRibbonCommandoSoort::Actie, "RedoAction6", ""},
    {374, TRibbonCommandoSoort::Actie, "RedoAction7", ""},
    {375, TRibbonCommandoSoort::Actie, "RedoAction8", ""},
    {376, TRibbonCommandoSoort::Actie, "UndoActn", ""},
    {377, TRibbonCommandoSoort::Actie, "UndoAction0", ""},
    {378, TRibbonCommandoSoort::Actie, "UndoAction1", ""},
    {379, TRibbonCommandoSoort::Actie, "UndoAction2", ""},
    {380, TRibbonCommandoSoort::Actie, "UndoAction3", ""},
    {381, TRibbonCommandoSoort::Actie, "UndoAction4", ""},
    {382, TRibbonCommandoSoort::Actie, "UndoAction5", ""},
    {383, TRibbonCommandoSoort::Actie, "UndoAction6", ""},
    {384, TRibbonCommandoSoort::Actie, "UndoAction7", ""},
    {385, TRibbonCommandoSoort::Actie, "UndoAction8", ""},
    {386, TRibbonCommandoSoort::Actie, "RepresenterenActn", ""},
    {387, TRibbonCommandoSoort::Actie, "RepresenteerAction1", ""},
    {388, TRibbonCommandoSoort::Actie, "RepresenteerAction2", ""},
    {389, TRibbonCommandoSoort::Actie, "RepresenteerAction3", ""},
    {390, TRibbonCommandoSoort::Actie, "RepresenteerAction4", ""},
    {391, TRibbonCommandoSoort::Actie, "RepresenteerAction5", ""},
    {392, TRibbonCommandoSoort::Actie, "RepresenteerAction6", ""},
    {393, TRibbonCommandoSoort::Actie, "RepresenteerAction7", ""},
    {394, TRibbonCommandoSoort::Actie, "RepresenteerAction8", ""},
    {395, TRibbonCommandoSoort::Actie, "RepresenteerAction9", ""},
    {396, TRibbonCommandoSoort::Actie, "RepresenteerAction10", ""},
    {397, TRibbonCommandoSoort::Actie, "NetwerkVergelijkenActn", ""},
    {398, TRibbonCommandoSoort::Actie, "NetwerkVergelijkenAction1", ""},
    {399, TRibbonCommandoSoort::Actie, "NetwerkVergelijkenAction2", ""},
    {400, TRibbonCommandoSoort::Actie, "NetwerkVergelijkenAction3", ""},
    {401, TRibbonCommandoSoort::Actie, "NetwerkVergelijkenAction4", ""},
    {402, TRibbonCommandoSoort::Actie, "NetwerkVergelijkenAction5", ""},
    {403, TRibbonCommandoSoort::Actie, "NetwerkOvernemenActn", ""},
    {404, TRibbonCommandoSoort::Actie, "NetwerkOvernemenAction1", ""},
    {405, TRibbonCommandoSoort::Actie, "NetwerkOvernemenAction2", ""},
    {406, TRibbonCommandoSoort::Actie, "NetwerkOvernemenAction3", ""},
    {407, TRibbonCommandoSoort::Actie, "NetwerkOvernemenAction4", ""},
    {408, TRibbonCommandoSoort::Actie, "NetwerkOvernemenAction5", ""},
    {409, TRibbonCommandoSoort::Actie, "NetwerkToevoegenActn", ""},
    {410, TRibbonCommandoSoort::Actie, "NetwerkToevoegenAction1", ""},
    {411, TRibbonCommandoSoort::Actie, "NetwerkToevoegenAction2", ""},
    {412, TRibbonCommandoSoort::Actie, "NetwerkToevoegenAction3", ""},
    {413, TRibbonCommandoSoort::Actie, "NetwerkToevoegenAction4", ""},
    {414, TRibbonCommandoSoort::Actie, "NetwerkToevoegenAction5", ""},
    {415, TRibbonCommandoSoort::Actie, "GoToChildAction1", ""},
    {416, TRibbonCommandoSoort::Actie, "GoToChildAction2", ""},
    {417, TRibbonCommandoSoort::Actie, "GoToChildAction3", ""},
    {418, TRibbonCommandoSoort::Actie, "GoToChildAction4", ""},
    {419, TRibbonCommandoSoort::Actie, "GoToChildAction5", ""},
    {420, TRibbonCommandoSoort::Label, "FCmdGroupBasisBerekeningen", "Basis"},
    {421, TRibbonCommandoSoort::Label, "FCmdGroupExtendedBerekeningen", "Extended"},
    {422, TRibbonCommandoSoort::Label, "FCmdGroupAnalyseBerekeningen", "Analyses"},
    {423, TRibbonCommandoSoort::Label, "FCmdGroupSpecialeBerekeningen", "Speciaal"},
    {424, TRibbonCommandoSoort::Label, "FCmdGroupDiverseBerekeningen", "Diversen"},
    {425, TRibbonCommandoSoort::Actie, "EditStore", ""},
    {426, TRibbonCommandoSoort::Actie, "EditRestore", ""},
    {427, TRibbonCommandoSoort::Actie, "EditHerplaatsenObjectVolgensAnderNetwerkAction", ""},
    {428, TRibbonCommandoSoort::Actie, "SelecteerSpeciaalNPEAction", ""},
    {429, TRibbonCommandoSoort::Actie, "SelecteerSpeciaalAardelektrodeAction", ""},
    {430, TRibbonCommandoSoort::Actie, "FilePDFAction", ""},
    {431, TRibbonCommandoSoort::Actie, "SelecteerSpeciaalHoofdHulpOvergangAction", ""},
    {432, TRibbonCommandoSoort::Actie, "SelecteerSpeciaalPmetingAction", ""},
    {433, TRibbonCommandoSoort::Actie, "SelecteerSpeciaalRisicoAansluitingAction", ""},
    {434, TRibbonCommandoSoort::Actie, "ResultatenOpslaanAction", ""},
    {435, TRibbonCommandoSoort::Actie, "ResultatenOpenenAction", ""},
    {436, TRibbonCommandoSoort::Actie, "SelecteerSpeciaalNegatieveBelastingAction", ""},
    {437, TRibbonCommandoSoort::Actie, "PlaatsOngeplaatsteKnooppuntenAction", ""},
    {438, TRibbonCommandoSoort::Actie, "BerekenenNettoetsAction", ""},
    {439, TRibbonCommandoSoort::Actie, "SelecteerRichtingAction", ""},
    {440, TRibbonCommandoSoort::Actie, "SelecteerRichting0Action", ""},
    {441, TRibbonCommandoSoort::Actie, "SelecteerRichting1Action", ""},
    {442, TRibbonCommandoSoort::Actie, "SelecteerRichting2Action", ""},
    {443, TRibbonCommandoSoort::Actie, "SelecteerVoedingsgebiedAction", ""},
};

// The Doel names of the tab rows 2 to 6 and 228. IsTabLabel knows tabs only by this list; a
// further tab needs its row in kCommandos, its name here and its TRibbonTab in MaakIndeling.
constexpr std::string_view kTabs[] = {"FCmdTabStart", "FCmdTabInvoegen", "FCmdTabBerekenen", "FCmdTabBeeld",
                                       "FCmdTabExtra", "FCmdTabVariaties"};

// Couples a row's Doel with the value of TRibbonElement that stands for it, so that code can
// switch on the element, as DisplayGalerij does, instead of comparing names.
struct TElementNaam {
  std::string_view Doel;
  TRibbonElement Element;
};
// Not the same set as the Speciaal rows. FCmdChildWindows and FCmdViewTijd are Label rows and yet
// are listed here; FCmdVariatieTools, WindowTileVertical, WindowTileHorizontal and WindowCascade
// are Speciaal rows without an entry. So the Soort of a row does not tell whether SpeciaalElement
// finds it.
constexpr TElementNaam kElementen[] = {
    {"FCmdRecent", TRibbonElement::Recent},
    {"FCmdOmtrek", TRibbonElement::Omtrek},
    {"FCmdGrootte", TRibbonElement::Grootte},
    {"FCmdTekst", TRibbonElement::Tekst},
    {"FCmdJaar", TRibbonElement::Jaar},
    {"FCmdVariant", TRibbonElement::Variant},
    {"FCmdScenario", TRibbonElement::Scenario},
    {"FCmdVariatieDatum", TRibbonElement::VariatieDatum},
    {"FCmdChildWindows", TRibbonElement::ChildWindows},
    {"FCmdView", TRibbonElement::View},
    {"FCmdViewTijd", TRibbonElement::ViewTijd},
    {"FCmdEditModeKleur", TRibbonElement::EditModeKleur},
    {"FCmdEditModeStijl", TRibbonElement::EditModeStijl},
    {"FCmdEditModeSymbool", TRibbonElement::EditModeSymbool},
    {"FCmdResultModeKleur", TRibbonElement::ResultModeKleur},
    {"FCmdResultModeStijl", TRibbonElement::ResultModeStijl},
    {"FCmdResultModeSymbool", TRibbonElement::ResultModeSymbool},
    {"FCmdModeEdit", TRibbonElement::ModeEdit},
    {"FCmdModeResult", TRibbonElement::ModeResult},
    {"FCmdModeResultQAT", TRibbonElement::ModeResultQAT},
    {"FCmdDefOptiebestandSelecteren", TRibbonElement::DefOptiebestandSelecteren},
    {"FCmdDefOptiebestandVerwijderen", TRibbonElement::DefOptiebestandVerwijderen},
};

// The codes are neither in row order nor unbroken, so take them from the table, not from a
// position. 0 is not used, which lets ResultaatCodeVanItem return it for no match. Labels are
// compared letter for letter: after a change of spelling here, an item that carries the old
// spelling and no Soort gives 0.
constexpr TResultaatSoort kResultaatSoorten[] = {
    {"Loadflow", 1},
    {"Asymmetrische loadflow", 17},
    {"IEC (60)909", 2},
    {"Storing sequentieel", 3},
    {"Harmonische loadflow", 4},
    {"Impedantiespectrum", 5},
    {"Toonfrequent", 16},
    {"Kosten", 6},
    {"Betrouwbaarheid", 7},
    {"Beveiliging - Een fout", 18},
    {"Beveiliging - Simulatie", 8},
    {"Beveiliging - Selectiviteit", 9},
    {"Beveiliging - Analyse", 10},
    {"Beveiliging - Mirvak", 19},
    {"Beveiliging - Dralen", 20},
    {"Spanningsdipanalyse", 11},
    {"Storinsganalyse", 12},
    {"Netopeningoptimalisatie", 13},
    {"Pseudomonitor", 14},
    {"Monitoring demo", 15},
    {"Netbelasting", 21},
    {"Aanrakingsveiligheid", 23},
    {"Kortsluiting", 24},
    {"Spanningsvastheid", 25},
    {"Harmonischen", 26},
    {"Flikker", 27},
    {"Nettoets", 28},
    {"Foutplaatslokalisatie", 31},
    {"Doraziradez", 32},
    {"Transportanalyse", 33},
    {"Vlamboog", 34},
    {"Macro", 41},
};

// Links a kind of calculation to an action name. The same table answers the search by kind and
// feeds the plain list of names.
struct TSnelleBerekening {
  TBerekening Soort;
  std::string_view Actie;
};
// Each kind stands here once. SnelleBerekeningActie returns the first match, so a second row for a
// kind would not be reached there, though its action would appear in kSnelleActies.
constexpr TSnelleBerekening kSnelleBerekeningen[] = {
    {b9LF, "BerekenenWexaLoadflowAction"},      {bKRT, "BerekenenKortsluitingAction"},
    {bWexa, "BerekenenAanrakingsveiligheidAction"}, {bSV, "BerekenenSpanningsvastheidAction"},
    {bLS, "BerekenenNetbelastingAction"},       {b9H, "BerekenenWexaHarmonischenAction"},
    {bFl, "BerekenenFlikkerAction"},            {bB, "BerekenenBetrouwbaarheidAction"},
    {bNT, "BerekenenNettoetsAction"},           {bMon, "BerekenenMonitoringDemoAction"},
    {bMacro, "BerekenenMacroAction"},
};
// Copies the action column at compile time into an array of its own, because a span of string
// views needs them side by side, which they are not inside the pairs. The length follows the
// table, so a row added there shows up here by itself.
constexpr auto kSnelleActies = [] {
  std::array<std::string_view, std::size(kSnelleBerekeningen)> r{};
  for (size_t i = 0; i < r.size(); ++i) r[i] = kSnelleBerekeningen[i].Actie;
  return r;
}();

// Both ends belong to the run: Reeks(415, 419) gives 415, 416, 417, 418, 419. With tot below van
// the result is empty. It serves menus whose IDs follow one another without a gap in kCommandos; a
// run across a gap would put an ID without a row into the menu.
std::vector<int32_t> Reeks(int32_t van, int32_t tot) {
  std::vector<int32_t> v;
  for (int32_t i = van; i <= tot; ++i) v.push_back(i);
  return v;
}

// Groot and Klein differ only in the flag for a large button. The menu holds the IDs offered under
// the button and is empty when the argument is left out; it is taken by value and moved on, so
// lists made in place are not copied again.
TRibbonKnop Groot(int32_t id, std::vector<int32_t> menu = {}) { return {id, true, std::move(menu)}; }
TRibbonKnop Klein(int32_t id, std::vector<int32_t> menu = {}) { return {id, false, std::move(menu)}; }

// Builds the layout from IDs in four levels: tab, group, button, menu entry. The first number of a
// tab or a group is the ID of its Label row, such as 2 for FCmdTabStart. The numbers are not
// checked against kCommandos here; an ID without a row shows only when it is looked up and
// ZoekRibbonCommando gives null.
TRibbonIndeling MaakIndeling() {
  TRibbonIndeling r;
  // 0 is no command ID: it parts the blocks of the menu, and ZoekRibbonCommando gives null for it.
  // Code that walks this list must expect that, as AlleenAlsMenuKeuze does by testing the result
  // before using it.
  r.ApplicatieMenu = {38, 39, 40, 41, 44, 0, 42, 54, 55, 430, 56, 0, 362, 363, 0, 48, 49, 50, 51, 52, 53, 0,
                      46, 36, 45, 57, 58, 59, 0, 47};
  // 268 has the same caption as 267 on the tab beeld, but is a row and an element of its own
  // (ModeResultQAT), while 266 serves both places. Undo and redo here are 334 and 335, not the
  // buttons with menus 376 and 366 of the first tab.
  r.SnelToegang = {40, 334, 335, 266, 268};

  // nullopt makes it an ordinary tab; of the tabs below, only the last names a TContextTab.
  TRibbonTab start{2, std::nullopt, {}};
  // 7 is the ID of the group's own Label row, FCmdGroupKlembord, and the same ID returns in
  // Vouwvolgorde. The numbers in the inner braces are the buttons.
  start.Groepen.push_back({7, {Groot(62), Klein(63), Klein(64), Klein(65)}});
  start.Groepen.push_back({8, {Klein(425), Klein(426)}});
  // The menus follow what the commands do, not their numbers: 427 stands after 106 and 107, and
  // 437 after 125. Under 100 the rows 102 and 105 are left out, while the commands numbered right
  // after each of them are offered directly, so that this menu has one level. Reeks is used where
  // the IDs run on.
  start.Groepen.push_back({10, {Groot(81), Klein(376, Reeks(377, 385)), Klein(366, Reeks(367, 375)),
                                Klein(69, Reeks(70, 80)), Klein(87), Klein(109, Reeks(110, 115)),
                                Klein(94, Reeks(95, 99)), Klein(100, {101, 103, 104, 106, 107, 427, 108}),
                                Klein(116, {86, 352, 119, 121}), Klein(88, Reeks(89, 93)), Klein(82), Klein(83),
                                Klein(84), Klein(85), Klein(122, {123, 124, 125, 437, 126, 127, 128, 129, 130, 131, 132})}});
  start.Groepen.push_back({9, {Klein(66), Klein(67), Klein(68), Klein(386, Reeks(387, 396))}});
  // The list under 141 is written out because its IDs jump. After 155 come 428 and 429, and
  // between 428 and 436 stand commands of another kind, such as 430 for FilePDFAction and 434 for
  // ResultatenOpslaanAction. A Reeks from 428 to 436 would pull those in.
  start.Groepen.push_back({11, {Groot(135), Klein(133), Klein(134), Klein(136), Klein(137), Klein(138), Klein(139),
                                Klein(140, Reeks(156, 162)),
                                Klein(141, {151, 152, 153, 154, 155, 428, 429, 431, 432, 433, 436}), Klein(142),
                                Klein(143), Klein(144), Klein(145), Klein(146), Klein(147), Klein(148), Klein(149),
                                Klein(150), Klein(439, Reeks(440, 443))}});
  start.Groepen.push_back({12, {Klein(163), Klein(164), Klein(165), Klein(166)}});
  // The memory selection, the store and the presentation are wanted least; editing most.
  start.Vouwvolgorde = {12, 8, 9, 11, 7, 10};
  // Moved, so start must not be used after this line; the same holds for the other tabs. The order
  // of these pushes is the order of Tabs.
  r.Tabs.push_back(std::move(start));

  TRibbonTab invoegen{3, std::nullopt, {}};
  invoegen.Groepen.push_back({14, {Groot(171), Klein(172)}});
  invoegen.Groepen.push_back({15, {Groot(174), Klein(173), Klein(175), Klein(176), Klein(177), Klein(178), Klein(179),
                                   Klein(180)}});
  // 354 comes first and 355 last, round the unbroken run 181 to 193. That run is written out
  // because Reeks gives IDs for a menu, not buttons.
  invoegen.Groepen.push_back({16, {Groot(354), Klein(181), Klein(182), Klein(183), Klein(184), Klein(185), Klein(186),
                                   Klein(187), Klein(188), Klein(189), Klein(190), Klein(191), Klein(192), Klein(193),
                                   Klein(355)}});
  // 198 has no row in kCommandos, so the buttons go from 197 to 199.
  invoegen.Groepen.push_back({17, {Klein(194), Klein(195), Klein(196), Klein(197), Klein(199)}});
  invoegen.Groepen.push_back({18, {Klein(200), Klein(201), Klein(202)}});
  invoegen.Groepen.push_back({19, {Klein(203), Klein(204), Klein(205)}});
  // 206 and 207, numbered between these and the group above, stand on the tab variaties.
  invoegen.Groepen.push_back({21, {Klein(208), Klein(209)}});
  // Nodes, branches and elements are what a network is drawn with: they stay open longest.
  invoegen.Vouwvolgorde = {19, 21, 18, 17, 16, 15, 14};
  r.Tabs.push_back(std::move(invoegen));

  TRibbonTab berekenen{4, std::nullopt, {}};
  // 22 has no place in the Vouwvolgorde below, which lists the tab's other six groups.
  berekenen.Groepen.push_back({22, {Groot(215)}});
  // The results next to the quick run: the first thing wanted after a calculation. Three
  // columns of small buttons leave room for the basic calculations beside them.
  berekenen.Groepen.push_back({23, {Klein(229), Klein(230), Klein(231), Klein(232), Klein(233), Klein(234),
                                    Klein(235), Klein(434), Klein(435)}});
  berekenen.Groepen.push_back({420, {Groot(343), Klein(342), Klein(344), Klein(345), Klein(346)}});
  berekenen.Groepen.push_back({421, {Klein(347), Klein(348), Klein(349), Klein(438), Klein(313)}});
  // 222 and 314 open a menu but are Actie rows themselves, so such a button has an action name of
  // its own besides those of its choices.
  berekenen.Groepen.push_back({422, {Klein(351), Klein(222, {223, 224, 225}), Klein(314, {315, 316, 317, 318}),
                                     Klein(319), Klein(320), Klein(321)}});
  // The parts of one calculation are offered under its button: 219 to 221 under 218, 323 to 325
  // under 322, 329 and 330 under 328. AlleenAlsMenuKeuze is true for the actions of those parts
  // and false for the three buttons.
  berekenen.Groepen.push_back({423, {Klein(216), Klein(217), Klein(218, {219, 220, 221}), Klein(312),
                                     Klein(322, {323, 324, 325}), Klein(326), Klein(327), Klein(328, {329, 330}),
                                     Klein(331)}});
  berekenen.Groepen.push_back({424, {Klein(332), Klein(333)}});
  // The basic calculations, the load flow among them, fold last, after the results.
  berekenen.Vouwvolgorde = {423, 424, 422, 421, 23, 420};
  r.Tabs.push_back(std::move(berekenen));

  TRibbonTab beeld{5, std::nullopt, {}};
  beeld.Groepen.push_back({24, {Groot(238), Klein(236), Klein(237), Klein(239), Klein(240), Klein(358), Klein(359),
                                Klein(360), Klein(242)}});
  beeld.Groepen.push_back({25, {Klein(269), Klein(270), Klein(271)}});
  beeld.Groepen.push_back({26, {Klein(272), Klein(273), Klein(274)}});
  beeld.Groepen.push_back({27, {Groot(266), Groot(267)}});
  beeld.Groepen.push_back({28, {Klein(265), Klein(336), Klein(338), Klein(339), Klein(340), Klein(341)}});
  // 275 is a Label row, not an Actie, so the button has no action name, only its four choices.
  // AlleenAlsMenuKeuze compares Actie rows alone: it passes over 275 itself but counts 276 to 279
  // as menu choices.
  beeld.Groepen.push_back({13, {Klein(275, {276, 277, 278, 279})}});
  // 214 is a Label row too. Its menu has five fixed places, GoToChildAction1 to GoToChildAction5,
  // so the layout does not grow with the number of windows.
  beeld.Groepen.push_back({29, {Klein(213), Klein(212), Klein(211), Klein(214, Reeks(415, 419))}});
  // The display galleries are set now and then; zooming and the mode all the time.
  beeld.Vouwvolgorde = {25, 26, 29, 28, 24, 27};
  r.Tabs.push_back(std::move(beeld));

  TRibbonTab extra{6, std::nullopt, {}};
  // Each of the three buttons has five choices whose IDs follow directly on its own: 397 with 398
  // to 402, 403 with 404 to 408, 409 with 410 to 414.
  extra.Groepen.push_back({30, {Klein(397, Reeks(398, 402)), Klein(403, Reeks(404, 408)), Klein(409, Reeks(410, 414))}});
  extra.Groepen.push_back({31, {Klein(243), Klein(244), Groot(249)}});
  extra.Groepen.push_back({32, {Klein(245), Klein(246), Klein(247), Klein(248)}});
  // The menu of 252 mixes kinds: 263 is an Actie, while 262 and 264 are Speciaal and are known
  // through kElementen as DefOptiebestandSelecteren and DefOptiebestandVerwijderen. Code that goes
  // through a menu has to look at the Soort of each entry.
  extra.Groepen.push_back({33, {Klein(250), Klein(251), Klein(252, {262, 263, 264})}});
  extra.Groepen.push_back({34, {Klein(253), Klein(254), Klein(255), Klein(256), Klein(257), Klein(258), Klein(259),
                                Klein(261)}});
  extra.Groepen.push_back({35, {Groot(260)}});
  // No Vouwvolgorde is set for this tab, nor for the next, so theirs stays as TRibbonTab makes it.
  r.Tabs.push_back(std::move(extra));

  // The only tab tied to a context, TContextTab::VariatieTools. Its ID, 228, lies far from those
  // of the other tabs, so tab IDs cannot be treated as one run of numbers.
  TRibbonTab variaties{228, TContextTab::VariatieTools, {}};
  variaties.Groepen.push_back({20, {Klein(167), Klein(168), Klein(169), Klein(170), Klein(206), Klein(207)}});
  r.Tabs.push_back(std::move(variaties));
  return r;
}

// Left out, Categorie and Soort are both 0; fields not set here keep what TGalerijItem gives them.
// In the galleries of numbers and colours Soort carries the value of the choice. DisplayGalerij
// leaves it 0 for each item, so there only the label or the place in the list tells the items
// apart.
TGalerijItem Item(std::string label, int32_t categorie = 0, int32_t soort = 0) {
  TGalerijItem i;
  i.Label = std::move(label);
  i.Categorie = categorie;
  i.Soort = soort;
  return i;
}

// Red sits in the lowest byte, as in a Windows COLORREF, not in the highest as in the usual RRGGBB
// notation. Rgb(128, 0, 0) is 128, Rgb(0, 128, 0) is 32768 and Rgb(0, 0, 255) is 16711680. Each
// part must be at most 255, or it runs over into the next.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

}  // namespace

// The span looks at static data, so it may be kept for the whole run.
std::span<const TRibbonCommando> RibbonCommandoTabel() { return kCommandos; }

// Gives an empty view for a kind without a row, so a caller has to test for that before it uses
// the name.
std::string_view SnelleBerekeningActie(TBerekening soort) {
  for (const TSnelleBerekening& b : kSnelleBerekeningen)
    if (b.Soort == soort) return b.Actie;
  return {};
}

std::span<const std::string_view> SnelleBerekeningActies() { return kSnelleActies; }

// The pointer leads into the static table and stays valid. Null means there is no such row, which
// is also the answer for the 0 entries of the application menu.
const TRibbonCommando* ZoekRibbonCommando(int32_t id) {
  // lower_bound finds the first row whose ID is not below id. For 118 that is the row of 119, so
  // the ID must be compared before the row is returned. For 500 it is the end of the table, which
  // is why that test comes first: it keeps the comparison from reading past the last row.
  auto it = std::lower_bound(std::begin(kCommandos), std::end(kCommandos), id,
                             [](const TRibbonCommando& c, int32_t i) { return c.ID < i; });
  if (it == std::end(kCommandos) || it->ID != id) return nullptr;
  return &*it;
}

// Searches by Doel, so it wants the name from a row, not the caption. nullopt is an ordinary
// answer, even for some Speciaal rows.
std::optional<TRibbonElement> SpeciaalElement(std::string_view doel) {
  for (const TElementNaam& e : kElementen)
    if (e.Doel == doel) return e.Element;
  return std::nullopt;
}

// Compares the Doel, not the caption: FCmdTabStart is a tab, Start is not. Group labels such as
// FCmdGroupTijd give false, though they are Label rows as well.
bool IsTabLabel(std::string_view doel) { return std::find(std::begin(kTabs), std::end(kTabs), doel) != std::end(kTabs); }

const TRibbonIndeling& RibbonIndeling() {
  // Built at the first call and shared by the later ones; C++ initializes such a static once even
  // when several threads arrive together. The reference stays good until the statics are destroyed
  // at the program's end.
  static const TRibbonIndeling indeling = MaakIndeling();
  return indeling;
}

// True for an action that stands in the menu of some button and nowhere on its own: not as a
// button, not in the application menu, not in the quick access list. EditKnikkenAction (101)
// stands only under 100 and gives true; UitlijnenActn (102) is not in the layout at all and gives
// false; EditUndo (334) gives false because of SnelToegang.
bool AlleenAlsMenuKeuze(std::string_view actie) {
  const TRibbonIndeling& r = RibbonIndeling();
  // Compares by name through the row, not by ID, so either ID of FileCloseActn would count. The
  // null test covers the 0 entries, and the test on Soort keeps the name of a Label or Speciaal
  // row from counting as an action.
  const auto is = [actie](int32_t id) {
    const TRibbonCommando* c = ZoekRibbonCommando(id);
    return c && c->Soort == TRibbonCommandoSoort::Actie && c->Doel == actie;
  };
  // A hit in a menu is only remembered, since a button on a later tab or one of the two lists can
  // still turn the answer to false.
  bool keuze = false;
  for (const TRibbonTab& tab : r.Tabs)
    for (const TRibbonGroep& g : tab.Groepen)
      for (const TRibbonKnop& k : g.Knoppen) {
        if (is(k.ID)) return false;
        // With keuze tested first, menus are no longer searched after the first hit; the buttons
        // still are.
        keuze = keuze || std::any_of(k.Menu.begin(), k.Menu.end(), is);
      }
  if (std::any_of(r.ApplicatieMenu.begin(), r.ApplicatieMenu.end(), is) ||
      std::any_of(r.SnelToegang.begin(), r.SnelToegang.end(), is))
    return false;
  return keuze;
}

// The argument is the ID of a tab's Label row: 3 is Invoegen, 4 Berekenen, 6 Extra. Mode 0 is in
// each answer, and those three tabs add one mode of their own, numbered differently from the tab.
// 2, 5 and 228 come through default with 0 alone. An ID that is no tab gives 0 as well, so the
// answer cannot serve as a test for a tab.
std::vector<int32_t> TabModi(int32_t tabLabelID) {
  switch (tabLabelID) {
    case 3:
      return {0, 1};
    case 4:
      return {0, 2};
    case 6:
      return {0, 3};
    default:
      return {0};
  }
}

// Two lists in one gallery. Category 0 holds sixteen colours with the colour value as Soort, plus
// the entry for more colours; category 1 holds the numbers 1 to 5. Read Categorie first: Soort
// alone does not say whether it is a colour value or a number from the second list.
std::vector<TGalerijItem> OmtrekGalerij() {
  struct TKleur {
    const char* Naam;
    uint32_t Waarde;
  };
  static constexpr TKleur kKleuren[] = {
      {"Zwart", Rgb(0, 0, 0)},         {"Donkerrood", Rgb(128, 0, 0)},  {"Groen", Rgb(0, 128, 0)},
      {"Olijfgroen", Rgb(128, 128, 0)}, {"Marineblauw", Rgb(0, 0, 128)}, {"Paars", Rgb(128, 0, 128)},
      {"Blauwgroen", Rgb(0, 128, 128)}, {"Grijs", Rgb(128, 128, 128)},  {"Zilver", Rgb(192, 192, 192)},
      {"Rood", Rgb(255, 0, 0)},         {"Limoen", Rgb(0, 255, 0)},     {"Geel", Rgb(255, 255, 0)},
      {"Blauw", Rgb(0, 0, 255)},        {"Fuchsia", Rgb(255, 0, 255)},  {"Waterblauw", Rgb(0, 255, 255)},
      {"Wit", Rgb(255, 255, 255)}};
  std::vector<TGalerijItem> v;
  // The largest value, white, is 16777215, so the cast to a signed number loses nothing and no
  // colour turns negative.
  for (const TKleur& k : kKleuren) v.push_back(Item(k.Naam, 0, static_cast<int32_t>(k.Waarde)));
  // Rgb does not give -1 for parts of at most 255, so the value marks this entry apart from the
  // colours. Black is 0, so a test for Soort above 0 would miss a real colour.
  v.push_back(Item("Meer kleuren", 0, -1));
  for (int d = 1; d <= 5; ++d) v.push_back(Item(std::to_string(d), 1, d));
  return v;
}

// Label and Soort carry the same number, 1 to 5, all in category 0.
std::vector<TGalerijItem> GrootteGalerij() {
  std::vector<TGalerijItem> v;
  for (int g = 1; g <= 5; ++g) v.push_back(Item(std::to_string(g), 0, g));
  return v;
}

// Category 0 has the fourteen text sizes, label and Soort alike. Categories 1 to 4 each hold the
// same pair, Wel with 1 and Niet with 0, so the labels repeat and only Categorie tells the pairs
// apart. That makes 22 items in all.
std::vector<TGalerijItem> TekstGalerij() {
  std::vector<TGalerijItem> v;
  for (int g : {8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) v.push_back(Item(std::to_string(g), 0, g));
  for (int categorie = 1; categorie <= 4; ++categorie) {
    v.push_back(Item("Wel", categorie, 1));
    v.push_back(Item("Niet", categorie, 0));
  }
  return v;
}

// Both ends count, which makes 31 items; Soort equals the item's place in the list.
std::vector<TGalerijItem> JaarGalerij() {
  std::vector<TGalerijItem> v;
  for (int j = 0; j <= 30; ++j) v.push_back(Item(std::to_string(j), 0, j));
  return v;
}

std::vector<TGalerijItem> ViewGalerij() {
  std::vector<TGalerijItem> v{Item("Laagspanning", 0, 0)};
  // Soort is the item's place in this gallery: the size is read before the item is added, so the
  // first view after Laagspanning gets 1. Deleted views take no number. With A, a deleted B and C
  // in UserViews, C gets 2, not 3, so turning a choice back into a view means passing over the
  // same null and deleted entries.
  for (const TView* view : UserViews)
    if (view && !view->Deleted) v.push_back(Item(view->Naam, 0, static_cast<int32_t>(v.size())));
  return v;
}

std::vector<TGalerijItem> DisplayGalerij(TRibbonElement galerij) {
  static constexpr const char* kKleur[] = {"Eigen", "Zwart", "Spanning", "Open schakelaar", "Eiland",
                                           "Maas",  "Groep", "Richting", "Gebied",          "Meervoudige presentatie"};
  std::vector<TGalerijItem> v;
  switch (galerij) {
    case TRibbonElement::ResultModeKleur:
      // The result gallery is the edit gallery with this item in front, so the places shift by
      // one: Eigen is at 0 when editing and at 1 for results. The items have no Soort to go by, so
      // a change of order changes what a place means.
      v.push_back(Item("Resultaat"));
      // The ten colour items are shared with the edit gallery; a break here would leave the result
      // gallery with Resultaat alone.
      [[fallthrough]];
    case TRibbonElement::EditModeKleur:
      for (const char* k : kKleur) v.push_back(Item(k));
      break;
    case TRibbonElement::EditModeStijl:
    case TRibbonElement::ResultModeStijl:
      v = {Item("Eigen"), Item("Open schakelaar")};
      break;
    case TRibbonElement::EditModeSymbool:
    case TRibbonElement::ResultModeSymbool:
      v = {Item("Eigen"), Item("Vermogen"), Item("Stroom")};
      break;
    // The other elements have no display gallery and get an empty list.
    default:
      break;
  }
  return v;
}

std::span<const TResultaatSoort> ResultaatSoorten() { return kResultaatSoorten; }

// A Soort above 0 wins over the label. An item labelled Kosten without a Soort gives 6 from the
// table; with Soort 9 it gives 9, whatever its label says. 0, the answer for an unknown label, is
// not a code in kResultaatSoorten.
int32_t ResultaatCodeVanItem(const TGalerijItem& item) {
  if (item.Soort > 0) return item.Soort;
  for (const TResultaatSoort& s : kResultaatSoorten)
    if (s.Label == item.Label) return s.Code;
  return 0;
}

}  // namespace wexa
