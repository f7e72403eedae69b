// How the main window talks to a network window: the window that owns one open network is
// built elsewhere, and the main window reaches it only through this interface (open, show,
// close query, the option and view hooks, the ribbon state and the commands of the ribbon).
// Tests fake it; until a real network window exists the main window's network commands find
// nobody behind it and stay disabled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

struct TActieStaatSet;
struct TNetwerk;
struct TSheet;
enum TWexaView : uint8_t;

// What the zoom window draws of a network window. It asks for it each time it paints, so it
// never keeps a network or a sheet that may be gone by then.
struct TZoomBron {
  const TNetwerk* Netwerk = nullptr;
  const TSheet* Blad = nullptr;  // the active sheet
  bool ResultMode = false;
  TWexaView View{};
};

// Every command method of a network window that the main window calls.
#define WEXA_NETWERK_COMMANDOS(X) \
  X(BAddToMemSelected) \
  X(BClearMemSelected) \
  X(BRecallMemSelected) \
  X(BSubtractFromMemSelected) \
  X(MAsymmetrischeLoadflowBerekening) \
  X(MBeeldAanpassen) \
  X(MBetrouwbaarheidsBerekening) \
  X(MBeveiligingDralenAnalyseBerekening) \
  X(MBeveiligingDralenLoadflowBerekening) \
  X(MBeveiligingMirvakBerekening) \
  X(MBeveiligingSelectiviteitBerekening) \
  X(MBeveiligingSimulatieBerekening) \
  X(MBeveiligingSingleFaultBerekening) \
  X(MBeveiligingTools) \
  X(MBewaarAlsNetwerk) \
  X(MBewaarNetwerk) \
  X(MCasusBerekening) \
  X(MCasusBewaren) \
  X(MCombiBerekening) \
  X(MControleerNetwerk) \
  X(MDeSelecteerObject) \
  X(MDetailInfo) \
  X(MDisplayAanpassen) \
  X(MDoraZiradez) \
  X(MDynamischImport) \
  X(MDynamischOverzicht) \
  X(MDynamischPlot) \
  X(MDynamischenBerekening) \
  X(MEditBelastinggroei) \
  X(MEditBelastingsgedrag) \
  X(MEditCommentaar) \
  X(MEditCopy) \
  X(MEditCut) \
  X(MEditDikte) \
  X(MEditDynamischenCasus) \
  X(MEditEigenschappen) \
  X(MEditGeenTekst) \
  X(MEditGelijktijdigheidInteractief) \
  X(MEditGelijktijdigheidUitBestand) \
  X(MEditGelijktijdigheidUitMeetveldmetingen) \
  X(MEditGrootte) \
  X(MEditHerplaats) \
  X(MEditHerplaatsVolgensNetwerk) \
  X(MEditHyperlinks) \
  X(MEditIndividual) \
  X(MEditKleur) \
  X(MEditKnik) \
  X(MEditMacro) \
  X(MEditMode) \
  X(MEditMultipleBeeld) \
  X(MEditMultipleElement) \
  X(MEditMultipleKnooppunt) \
  X(MEditMultipleObject) \
  X(MEditMultipleSecundair) \
  X(MEditMultipleTak) \
  X(MEditMutueel) \
  X(MEditNetdeelGrenzen) \
  X(MEditOverplaatsen) \
  X(MEditParameters) \
  X(MEditPaste) \
  X(MEditPasteSpecial) \
  X(MEditPatroon) \
  X(MEditRailsysteem) \
  X(MEditRedo) \
  X(MEditRepresenteren) \
  X(MEditRestore) \
  X(MEditSamenvoegen) \
  X(MEditScenario) \
  X(MEditSchaal) \
  X(MEditSelectie) \
  X(MEditSheet) \
  X(MEditSplitsen) \
  X(MEditStandaardiseerBeveiligingen) \
  X(MEditStore) \
  X(MEditTekstGrootte) \
  X(MEditTekstStijl) \
  X(MEditUitlijnen) \
  X(MEditUitvoegen) \
  X(MEditUndo) \
  X(MEditUpdateTypen) \
  X(MEditVariabelen) \
  X(MEditVariant) \
  X(MEditVariantOvernemen) \
  X(MEditVerschuiven) \
  X(MEditVerwijderBelastingGroei) \
  X(MEditVerwijderBelastingsGedrag) \
  X(MEditVerwijderBijzonderheid) \
  X(MEditVerwijderDynamischenCasus) \
  X(MEditVerwijderGeselecteerd) \
  X(MEditVerwijderMutueel) \
  X(MEditVerwijderPatroon) \
  X(MEditVerwijderRailsysteem) \
  X(MEditVerwijderScenario) \
  X(MEditVerwijderSelectie) \
  X(MEditVerwijderSheet) \
  X(MEditVerwijderVariant) \
  X(MEditZetPatroonSituatie) \
  X(MExporteerNetwerk) \
  X(MFTPNetwerk) \
  X(MFlikkerBerekening) \
  X(MFoutplaatsLokalisatie) \
  X(MGeografieGoogleEarth) \
  X(MGeografieKaart) \
  X(MGeografieNaarExcel) \
  X(MGrafiekAlgemeen) \
  X(MGrafiekDetails) \
  X(MHView) \
  X(MHarmonischen9Berekening) \
  X(MHarmonischenLoadflowBerekening) \
  X(MHarmonischenSweepBerekening) \
  X(MHarmonischenToonfrequentBerekening) \
  X(MIEC60909Berekening) \
  X(MIEC61363Berekening) \
  X(MImexOnplaatsNulNul) \
  X(MImexPlaatsKader) \
  X(MImexPlaatsKnooppunt) \
  X(MImexPlaatsLegenda) \
  X(MImexPlaatsNevenKnooppunt) \
  X(MImexPlaatsOngeplaatstUitNetwerk) \
  X(MImexPlaatsOngeplaatsteKnooppunten) \
  X(MImexPlaatsOngeplaatsteVervolgObjecten) \
  X(MImexPlaatsTekst) \
  X(MImexSelecteerPlaatsknooppunten) \
  X(MImporteer) \
  X(MInfoBerekening) \
  X(MInfoNetwerk) \
  X(MInstelplanFormulier) \
  X(MInstelplanSchema) \
  X(MInstelplanTaktiek) \
  X(MKiesJaar) \
  X(MKiesScenario) \
  X(MKiesVariant) \
  X(MKiesVariatietijd) \
  X(MKnelpuntenAnalyse) \
  X(MKortsluitBerekening) \
  X(MKostenBerekening) \
  X(MLF9Berekening) \
  X(MLView) \
  X(MLastBerekening) \
  X(MLoadflowBerekening) \
  X(MMacro) \
  X(MMailNetwerk) \
  X(MMonitoring) \
  X(MNView) \
  X(MNetanalyseBeveiligingsBerekening) \
  X(MNetanalyseSpanningsDipsBerekening) \
  X(MNetbelastingsBerekening) \
  X(MNetopeningOptimalisatie) \
  X(MNettoets) \
  X(MNieuwAansluiting) \
  X(MNieuwAccu) \
  X(MNieuwAsynMot) \
  X(MNieuwAsynMotGroep) \
  X(MNieuwAsyngen) \
  X(MNieuwBelasting) \
  X(MNieuwBelastingGroei) \
  X(MNieuwBelastingsgedrag) \
  X(MNieuwCondensator) \
  X(MNieuwDwTransformator) \
  X(MNieuwDynamischenCasus) \
  X(MNieuwKabel) \
  X(MNieuwKader) \
  X(MNieuwKnooppunt) \
  X(MNieuwLastSchakelaar) \
  X(MNieuwLegenda) \
  X(MNieuwLink) \
  X(MNieuwMeetveld) \
  X(MNieuwMutueel) \
  X(MNieuwNetvoeding) \
  X(MNieuwNulpuntstrafo) \
  X(MNieuwPV) \
  X(MNieuwPatroon) \
  X(MNieuwRailsysteem) \
  X(MNieuwScenario) \
  X(MNieuwSelectie) \
  X(MNieuwSheet) \
  X(MNieuwSmeltveiligheid) \
  X(MNieuwSmoorspoel) \
  X(MNieuwSpecialTransformator) \
  X(MNieuwSpoel) \
  X(MNieuwSynMot) \
  X(MNieuwSyngen) \
  X(MNieuwTekst) \
  X(MNieuwTrafoBelasting) \
  X(MNieuwTransformator) \
  X(MNieuwVariant) \
  X(MNieuwVerbinding) \
  X(MNieuwVerklikker) \
  X(MNieuwVermogenSchakelaar) \
  X(MNieuwWindturbine) \
  X(MNotitieWeergaveToggelen) \
  X(MPDFNetwerk) \
  X(MPEView) \
  X(MPlotNetwerk) \
  X(MPlotPreview) \
  X(MPrintScreen) \
  X(MPseudoMonitor) \
  X(MRapporteerNetwerk) \
  X(MResultMode) \
  X(MResultModeSelect) \
  X(MResultModeViewTijdSelect) \
  X(MResultatenExporteren) \
  X(MResultatenMaatwerkRapportage) \
  X(MResultatenOnthouden) \
  X(MResultatenOpenen) \
  X(MResultatenOpslaan) \
  X(MSelecteerAangrenzend) \
  X(MSelecteerAlles) \
  X(MSelecteerBijzonderheden) \
  X(MSelecteerEiland) \
  X(MSelecteerGeavanceerd) \
  X(MSelecteerGroep) \
  X(MSelecteerInverse) \
  X(MSelecteerMaas) \
  X(MSelecteerNotities) \
  X(MSelecteerObject) \
  X(MSelecteerRoute) \
  X(MSelecteerSpeciaal) \
  X(MSelecteerTrace) \
  X(MSelecteerType) \
  X(MSelecteerVoedingsRoute) \
  X(MSelecteerVorig) \
  X(MSelecteerZoeken) \
  X(MSequentieleStoringsBerekeningFout) \
  X(MSequentieleStoringsBerekeningOpenSchakelaar) \
  X(MSequentieleStoringsBerekeningStart) \
  X(MSpanningsVastheidBerekening) \
  X(MStabiliteitsAnalyse) \
  X(MStoringSimulatie) \
  X(MStoringsAnalyseBerekening) \
  X(MStoringsimulatieBelBVC) \
  X(MStoringsimulatieStart) \
  X(MStoringsimulatieStop) \
  X(MToolsOvernemenUitNetwerk) \
  X(MToolsToevoegenVanNetwerk) \
  X(MToolsVergelijkNetwerk) \
  X(MTransportAnalyse) \
  X(MTransportAnalyseInstellen) \
  X(MTruukje) \
  X(MViewLaagspanningsView) \
  X(MViewView) \
  X(MVlamboogBerekening) \
  X(MWexaBerekening) \
  X(MZoomFull) \
  X(MZoomGeselecteerd) \
  X(MZoomGeselecteerdVolgendeBlad) \
  X(MZoomIn) \
  X(MZoomOut) \
  X(MZoomVolgendGeselecteerd) \
  X(MZoomWindow)

enum class TNetwerkCommando : uint16_t {
#define WEXA_COMMANDO_ENUM(n) n,
  WEXA_NETWERK_COMMANDOS(WEXA_COMMANDO_ENUM)
#undef WEXA_COMMANDO_ENUM
};

// The method name of a command, such as "MZoomIn".
std::string_view CommandoNaam(TNetwerkCommando commando);

class TNetwerkVensterPoort;

// One call of a command method with its arguments; the fields a method does not take stay
// at their defaults.
struct TNetwerkOpdracht {
  TNetwerkCommando Commando{};
  bool LinkerKnop = false;        // the mouse-button argument: the left button (the default place)
  std::vector<int32_t> Getallen;  // integer arguments in order (codes, tags, modes, indices)
  std::optional<bool> QuickStart;
  std::optional<bool> Vlag;       // a Boolean argument besides QuickStart (limited, toggle, ...)
  std::vector<std::string> Bestanden;   // chosen files
  std::vector<std::string> Bestanden2;  // a second list of files (profiles)
  TNetwerkVensterPoort* Ander = nullptr;  // the other network window of a two-network command
  std::string AnderCaption;
  void* Printer = nullptr;  // the printer the user chose (the windows' own printer object)
  friend bool operator==(const TNetwerkOpdracht&, const TNetwerkOpdracht&) = default;
};

class TNetwerkVensterPoort {
 public:
  virtual ~TNetwerkVensterPoort();

  // The window's caption: "Netwerk" and a number until a file is opened or saved, then the
  // file name.
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // Opens the file into the window's network; meldingen 1 shows the reader's messages, 0
  // opens quietly (the watch folder). False when nothing was opened; the window told why.
  virtual bool MOpenNetwerk(const std::string& fileName, int32_t meldingen) = 0;
  // Makes an empty network with one sheet, or the one the new-network wizard describes.
  virtual void InitNieuwNetwerk() = 0;
  // Closing: asks to save a changed network; false keeps the window open.
  virtual bool CloseQuery() = 0;

  virtual void OptiesBigChanged() = 0;
  virtual void OptiesLittleChanged() = 0;
  virtual void ViewsChanged() = 0;
  // The window became the active one: it refreshes the ribbon through RibbonStaat.
  virtual void FormActivate() = 0;
  // Writes the enabled, checked, caption and gallery states of the commands for this window
  // into the set (the counterpart of DisableNetworkItems) and fills its status panels.
  virtual void RibbonStaat(TActieStaatSet& staat) const = 0;

  // One command method.
  virtual void Commando(const TNetwerkOpdracht& opdracht) = 0;

  // What the main window's print and two-network commands need to know.
  virtual TNetwerk* Netwerk() = 0;
  virtual int32_t NotDeletedSheets() const = 0;
  virtual bool SomeSelected() const = 0;  // something is selected on the active sheet
  // The network, active sheet and display the zoom window shows; none by default.
  virtual TZoomBron ZoomBron() const { return {}; }
  // Whether what would be printed (the active sheet's drawing, or with scherm the part of it
  // shown in the window) fits a page of breedte by hoogte pixels at dpiY larger when the page
  // is turned; false by default.
  virtual bool PaginaDraaien(bool scherm, int32_t breedte, int32_t hoogte, int32_t dpiY) const {
    (void)scherm, (void)breedte, (void)hoogte, (void)dpiY;
    return false;
  }
};

}  // namespace wexa
