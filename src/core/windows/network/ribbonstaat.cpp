// The ribbon state of the active network window, computed from the window state alone: what
// may be done with the selection, the undo lists, the mode and the results, and the status
// panels. Commands that wait for their subsystem stay disabled, so nothing is offered that
// would do nothing.
#include <cmath>
#include <string>
#include <utility>

#include "core/drawing/weergave.h"
#include "core/editing/selecteren.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/omschrijving.h"
#include "core/model/referenties.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/selectie.h"
#include "core/model/tellen.h"
#include "core/windows/main/actiecatalogus.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/main/doorsturing.h"
#include "core/windows/main/ribboncommandos.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/selectietelling.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

// Tells RibbonStaat which forwarded commands start enabled. The list is kept by hand beside the
// switch in Commando, so a new command needs a case in both. One that has a case only in Commando,
// such as MCasusBerekening, starts disabled and needs a later rule in RibbonStaat to be offered;
// one that is only listed here would be offered and do nothing.
bool TNetwerkVenster::Uitgevoerd(TNetwerkCommando c) {
  using C = TNetwerkCommando;
  switch (c) {
    case C::MEditMode: case C::MResultMode: case C::MLView: case C::MNView: case C::MPEView: case C::MHView:
    case C::MViewLaagspanningsView: case C::MViewView: case C::MZoomIn: case C::MZoomOut: case C::MZoomFull:
    case C::MZoomWindow: case C::MZoomGeselecteerd: case C::MZoomGeselecteerdVolgendeBlad:
    case C::MZoomVolgendGeselecteerd: case C::MBewaarNetwerk: case C::MBewaarAlsNetwerk: case C::MLF9Berekening:
    case C::MLastBerekening: case C::MKortsluitBerekening: case C::MWexaBerekening:
    case C::MSpanningsVastheidBerekening: case C::MNetbelastingsBerekening: case C::MHarmonischen9Berekening:
    case C::MFlikkerBerekening: case C::MBetrouwbaarheidsBerekening: case C::MNettoets: case C::MNieuwKnooppunt: case C::MNieuwKabel: case C::MNieuwVerbinding:
    case C::MNieuwTransformator: case C::MNieuwSmoorspoel: case C::MNieuwSpecialTransformator: case C::MNieuwLink:
    case C::MNieuwBelasting: case C::MNieuwNetvoeding: case C::MNieuwAansluiting: case C::MNieuwTekst:
    case C::MEditVerwijderGeselecteerd: case C::MEditUndo: case C::MEditRedo: case C::MEditSplitsen:
    case C::MEditSamenvoegen: case C::MSelecteerAlles: case C::MSelecteerInverse: case C::MDeSelecteerObject:
    case C::MMonitoring: case C::MGrafiekDetails: case C::MRapporteerNetwerk: case C::MMailNetwerk: case C::MFTPNetwerk: case C::MPDFNetwerk: case C::MPlotNetwerk:
    case C::MPlotPreview: case C::MPrintScreen:
    case C::MToolsVergelijkNetwerk: case C::MToolsOvernemenUitNetwerk: case C::MToolsToevoegenVanNetwerk:
    case C::MImporteer: case C::MExporteerNetwerk: case C::MMacro: case C::MEditMacro: case C::MBeveiligingTools: case C::MTruukje:
    case C::MEditParameters: case C::MNieuwSyngen: case C::MNieuwSynMot: case C::MNieuwAsyngen:
    case C::MNieuwAsynMot: case C::MNieuwAsynMotGroep: case C::MNieuwTrafoBelasting: case C::MNieuwCondensator:
    case C::MNieuwSpoel: case C::MNieuwNulpuntstrafo: case C::MNieuwWindturbine: case C::MNieuwPV:
    case C::MNieuwAccu: case C::MNieuwMeetveld: case C::MNieuwLastSchakelaar: case C::MNieuwSmeltveiligheid:
    case C::MNieuwVermogenSchakelaar: case C::MNieuwKader: case C::MNieuwLegenda: case C::MSelecteerEiland:
    case C::MSelecteerMaas: case C::MSelecteerGroep: case C::MSelecteerRoute: case C::MSelecteerVoedingsRoute:
    case C::MEditUitlijnen: case C::MEditHerplaats: case C::MEditCopy: case C::MEditCut: case C::MEditPaste:
    case C::MInfoNetwerk: case C::MEditKnik: case C::MControleerNetwerk:
    case C::MCombiBerekening: case C::MGeografieGoogleEarth: case C::MGeografieNaarExcel:
    case C::MImexOnplaatsNulNul: case C::MImexPlaatsOngeplaatstUitNetwerk: case C::MImexPlaatsOngeplaatsteKnooppunten:
    case C::MImexPlaatsOngeplaatsteVervolgObjecten: case C::MEditHerplaatsVolgensNetwerk:
    case C::MImexSelecteerPlaatsknooppunten: case C::MImexPlaatsKnooppunt: case C::MImexPlaatsNevenKnooppunt:
    case C::MImexPlaatsTekst: case C::MImexPlaatsKader: case C::MImexPlaatsLegenda:
    case C::MEditKleur: case C::MEditGrootte: case C::MEditDikte: case C::MEditTekstGrootte: case C::MEditTekstStijl:
    case C::MEditGeenTekst: case C::MDisplayAanpassen: case C::MNotitieWeergaveToggelen: case C::MEditOverplaatsen:
    case C::MSelecteerVorig: case C::BAddToMemSelected: case C::BSubtractFromMemSelected: case C::BRecallMemSelected:
    case C::BClearMemSelected:
    case C::MEditSchaal: case C::MSelecteerZoeken:
    case C::MSelecteerBijzonderheden: case C::MSelecteerNotities: case C::MSelecteerType:
    case C::MSelecteerGeavanceerd: case C::MSelecteerAangrenzend: case C::MSelecteerSpeciaal: case C::MSelecteerTrace:
    case C::MEditIndividual: case C::MEditMultipleObject: case C::MEditMultipleKnooppunt: case C::MEditMultipleTak:
    case C::MEditMultipleElement: case C::MEditMultipleSecundair: case C::MEditMultipleBeeld: case C::MBeeldAanpassen:
    case C::MEditRepresenteren: case C::MEditVerschuiven: case C::MEditUitvoegen:
    case C::MEditPasteSpecial: case C::MEditStore: case C::MEditRestore: case C::MDetailInfo: case C::MSelecteerObject:
    case C::MEditSheet: case C::MEditEigenschappen: case C::MEditCommentaar: case C::MEditHyperlinks:
    case C::MEditVariabelen: case C::MEditUpdateTypen: case C::MEditStandaardiseerBeveiligingen:
    case C::MEditZetPatroonSituatie: case C::MEditVariantOvernemen: case C::MKiesVariant: case C::MKiesScenario:
    case C::MKiesVariatietijd: case C::MKiesJaar:
    case C::MResultModeSelect: case C::MResultModeViewTijdSelect: case C::MResultatenOnthouden:
    case C::MResultatenExporteren: case C::MCasusBewaren: case C::MResultatenOpslaan: case C::MResultatenOpenen:
    case C::MInfoBerekening: case C::MGrafiekAlgemeen:
    case C::MEditVerwijderSheet: case C::MEditVerwijderRailsysteem: case C::MEditVerwijderMutueel:
    case C::MEditVerwijderBelastingsGedrag: case C::MEditVerwijderBelastingGroei: case C::MEditVerwijderPatroon:
    case C::MEditVerwijderSelectie: case C::MEditVerwijderVariant: case C::MEditVerwijderScenario:
    case C::MEditVerwijderDynamischenCasus: case C::MEditVerwijderBijzonderheid: case C::MNieuwSheet:
    case C::MNieuwSelectie: case C::MEditSelectie: case C::MNieuwBelastingGroei: case C::MEditBelastinggroei:
    case C::MNieuwPatroon: case C::MEditPatroon: case C::MNieuwBelastingsgedrag:
      return true;
    default: return false;
  }
}

// Runs one command by handing the parts of the order that it needs to the window method of that
// name. The order's optional parts get their defaults here, so the methods receive plain values.
// Whether a command is allowed at this moment is not tested here: the methods and the ribbon state
// see to that.
void TNetwerkVenster::Commando(const TNetwerkOpdracht& o) {
  using C = TNetwerkCommando;
  // 0 stands both for a number 0 and for no number at all. A command that must tell the two apart
  // looks at Getallen itself, as MResultModeViewTijdSelect does.
  const int32_t g0 = o.Getallen.empty() ? 0 : o.Getallen.front();
  // An order that does not say so is no quick start.
  const bool quick = o.QuickStart.value_or(false);
  try {
    switch (o.Commando) {
      case C::MEditMode: MEditMode(); break;
      case C::MResultMode: MResultMode(); break;
      case C::MLView: SetWexaView(gvL); break;
      case C::MNView: SetWexaView(gvN); break;
      case C::MPEView: SetWexaView(gvPE); break;
      case C::MHView: SetWexaView(gvH); break;
      case C::MViewLaagspanningsView: MViewLaagspanningsView(); break;
      case C::MViewView: MViewView(g0); break;
      case C::MZoomIn: MZoomIn(); break;
      case C::MZoomOut: MZoomOut(); break;
      case C::MZoomFull: MZoomFull(); break;
      case C::MZoomWindow: MZoomWindow(); break;
      case C::MZoomGeselecteerd: MZoomGeselecteerd(); break;
      case C::MZoomGeselecteerdVolgendeBlad: MZoomGeselecteerdVolgendeBlad(); break;
      case C::MZoomVolgendGeselecteerd: MZoomVolgendGeselecteerd(); break;
      case C::MBewaarNetwerk: MBewaarNetwerk(); break;
      case C::MBewaarAlsNetwerk: MBewaarAlsNetwerk(); break;
      case C::MLF9Berekening: MLF9Berekening(quick); break;
      case C::MLastBerekening:
        // The repeat of a macro runs the last macro file again.
        if (ActiveBerekening == bMacro) {
          // Without a remembered file nothing happens; RibbonStaat keeps the repeat action
          // disabled in that same case.
          if (!LastMacroFileName.empty()) MMacro(LastMacroFileName);
        } else {
          MLastBerekening();
        }
        break;
      case C::MKortsluitBerekening: MKortsluitBerekening(quick); break;
      case C::MWexaBerekening: MWexaBerekening(quick); break;
      case C::MSpanningsVastheidBerekening: MSpanningsVastheidBerekening(quick); break;
      case C::MNetbelastingsBerekening: MNetbelastingsBerekening(quick); break;
      case C::MHarmonischen9Berekening: MHarmonischen9Berekening(quick); break;
      case C::MFlikkerBerekening: MFlikkerBerekening(); break;
      case C::MBetrouwbaarheidsBerekening: MBetrouwbaarheidsBerekening(quick); break;
      case C::MNettoets: MNettoets(); break;
      case C::MNieuwKnooppunt: MNieuwKnooppunt(o.LinkerKnop); break;
      // The six branch commands differ only in the kind they pass. No nodes are passed along:
      // RibbonStaat offers these actions only while exactly two nodes are selected on the sheet.
      case C::MNieuwKabel: MNieuwTak(tkKabel); break;
      case C::MNieuwVerbinding: MNieuwTak(tkVerbinding); break;
      case C::MNieuwTransformator: MNieuwTak(tkTrafo); break;
      case C::MNieuwSmoorspoel: MNieuwTak(tkSmoorSpoel); break;
      case C::MNieuwSpecialTransformator: MNieuwTak(tkSpecialTrafo); break;
      case C::MNieuwLink: MNieuwTak(tkLink); break;
      // Elements share one method as well, with the kind and LinkerKnop from the order. Their
      // actions are offered for a single selected node.
      case C::MNieuwBelasting: MNieuwElement(ekBelasting, o.LinkerKnop); break;
      case C::MNieuwNetvoeding: MNieuwElement(ekNetvoeding, o.LinkerKnop); break;
      case C::MNieuwAansluiting: MNieuwElement(ekAansluiting, o.LinkerKnop); break;
      case C::MNieuwTekst: MNieuwTekst(o.LinkerKnop); break;
      case C::MNieuwSyngen: MNieuwElement(ekSyngen, o.LinkerKnop); break;
      case C::MNieuwSynMot: MNieuwElement(ekSynMot, o.LinkerKnop); break;
      case C::MNieuwAsyngen: MNieuwElement(ekASynGen, o.LinkerKnop); break;
      case C::MNieuwAsynMot: MNieuwElement(ekASynMot, o.LinkerKnop); break;
      case C::MNieuwAsynMotGroep: MNieuwElement(ekASynMotGroep, o.LinkerKnop); break;
      case C::MNieuwTrafoBelasting: MNieuwElement(ekTrafoBel, o.LinkerKnop); break;
      case C::MNieuwCondensator: MNieuwElement(ekCondensator, o.LinkerKnop); break;
      case C::MNieuwSpoel: MNieuwElement(ekSpoel, o.LinkerKnop); break;
      case C::MNieuwNulpuntstrafo: MNieuwElement(ekNultrafo, o.LinkerKnop); break;
      case C::MNieuwWindturbine: MNieuwElement(ekWindturbine, o.LinkerKnop); break;
      case C::MNieuwPV: MNieuwElement(ekPV, o.LinkerKnop); break;
      case C::MNieuwAccu: MNieuwElement(ekAccu, o.LinkerKnop); break;
      // The four switchgear commands pass only the kind. The place comes from the selection, which
      // RibbonStaat tests with FindSelectedField before it offers them.
      case C::MNieuwMeetveld: MNieuwSecundair(skMeetveld); break;
      case C::MNieuwLastSchakelaar: MNieuwSecundair(skLastSchakelaar); break;
      case C::MNieuwSmeltveiligheid: MNieuwSecundair(skSmeltVeiligheid); break;
      case C::MNieuwVermogenSchakelaar: MNieuwSecundair(skVermogenSchakelaar); break;
      case C::MNieuwKader: MNieuwKader(o.LinkerKnop); break;
      case C::MNieuwLegenda: MNieuwLegenda(o.LinkerKnop); break;
      case C::MEditVerwijderGeselecteerd: MEditVerwijderGeselecteerd(); break;
      // In the numbering ZetUndoLijst gives its entries, 0 is the newest session alone, so an
      // order without a number undoes just one session. MEditRedo works with the same number.
      case C::MEditUndo: MEditUndo(g0); break;
      case C::MEditRedo: MEditRedo(g0); break;
      case C::MEditSplitsen: MEditSplitsen(); break;
      case C::MEditSamenvoegen: MEditSamenvoegen(); break;
      case C::MSelecteerAlles: MSelecteerAlles(); break;
      case C::MSelecteerInverse: MSelecteerInverse(); break;
      case C::MDeSelecteerObject: MDeSelecteerObject(); break;
      case C::MSelecteerEiland: MSelecteerEiland(); break;
      case C::MSelecteerMaas: MSelecteerMaas(); break;
      case C::MSelecteerGroep: MSelecteerGroep(); break;
      case C::MSelecteerRoute: MSelecteerRoute(); break;
      case C::MSelecteerVoedingsRoute: MSelecteerVoedingsRoute(); break;
      case C::MEditUitlijnen: MEditUitlijnen(g0); break;
      case C::MEditCopy: MEditCopy(); break;
      case C::MInfoNetwerk: MInfoNetwerk(); break;
      case C::MControleerNetwerk: MControleerNetwerk(); break;
      case C::MEditKnik: MEditKnik(); break;
      case C::MEditCut: MEditCut(); break;
      // LinkerKnop becomes a number here: true gives 0, false gives 1. MEditRestore below gets the
      // same translation.
      case C::MEditPaste: MEditPaste(o.LinkerKnop ? 0 : 1); break;
      case C::MEditHerplaats: MEditHerplaats(g0); break;
      case C::MRapporteerNetwerk: MRapporteerNetwerk(o.QuickStart.value_or(false)); break;
      case C::MEditParameters: MEditParameters(); break;
      case C::MMailNetwerk: MMailNetwerk(); break;
      case C::MFTPNetwerk: MFTPNetwerk(); break;
      case C::MMonitoring: MMonitoring(g0); break;
      case C::MGrafiekDetails: MGrafiekDetails(); break;
      case C::MPDFNetwerk: MPDFNetwerk(); break;
      case C::MPlotNetwerk:
        // A missing second number becomes 0. The flag counts as true when it is absent, as for the
        // preview and the print screen below.
        MPlotNetwerk(o.Printer, g0, o.Getallen.size() > 1 ? o.Getallen[1] : 0, o.Vlag.value_or(true),
                     o.QuickStart.value_or(false));
        break;
      case C::MPlotPreview: MPlotPreview(o.Printer, o.Vlag.value_or(true)); break;
      case C::MPrintScreen: MPrintScreen(o.Printer, o.Vlag.value_or(true)); break;
      case C::MToolsVergelijkNetwerk:
      case C::MToolsOvernemenUitNetwerk:
      case C::MToolsToevoegenVanNetwerk:
        // The three tools need a second window that has a network; without one the command ends
        // silently.
        if (o.Ander && o.Ander->Netwerk()) {
          TNetwerk& ander = *o.Ander->Netwerk();
          if (o.Commando == C::MToolsVergelijkNetwerk) {
            MToolsVergelijkNetwerk(ander, o.AnderCaption);
          } else if (o.Commando == C::MToolsToevoegenVanNetwerk) {
            MToolsToevoegenVanNetwerk(ander, o.AnderCaption);
          } else {
            // Only this tool also needs the sheet of the other window. If that window is not a
            // TNetwerkVenster the cast gives null, and a null sheet is passed along.
            auto* venster = dynamic_cast<TNetwerkVenster*>(o.Ander);
            MToolsOvernemenUitNetwerk(ander, venster ? venster->ActiveSheet : nullptr, o.AnderCaption);
          }
        }
        break;
      case C::MMacro:
        // No file, no macro: an order without a name is dropped.
        if (!o.Bestanden.empty()) MMacro(o.Bestanden.front());
        break;
      case C::MImporteer:
        // Without a file the main window asks for the network its new-network wizard described.
        if (!o.Bestanden.empty()) MImporteer(o.Bestanden.front());
        else ImportWizard();
        break;
      case C::MExporteerNetwerk: MExporteerNetwerk(); break;
      case C::MEditMacro: MEditMacro(); break;
      case C::MBeveiligingTools: MBeveiligingTools(); break;
      case C::MTruukje: MTruukje(); break;
      case C::MPseudoMonitor: UI().ShowStatus(PseudomonitorStatus(o)); break;  // it calculates nothing here
      // The default label may stand in the middle: the cases below it are still matched by their
      // own value. Its break is essential, as without it an unknown command would run on into
      // MCombiBerekening.
      default: break;  // the commands this build does not offer return at once
      case C::MCombiBerekening: MCombiBerekening(quick); break;
      case C::MCasusBerekening: MCasusBerekening(); break;
      case C::MKnelpuntenAnalyse: MKnelpuntenAnalyse(); break;
      case C::MHarmonischenLoadflowBerekening: MHarmonischenLoadflowBerekening(quick); break;
      case C::MGeografieKaart: MGeografieKaart(); break;
      case C::MGeografieGoogleEarth: MGeografieGoogleEarth(); break;
      case C::MGeografieNaarExcel: MGeografieNaarExcel(); break;
      case C::MImexOnplaatsNulNul: MImexOnplaatsNulNul(); break;
      // Unlike the comparison tools above, this one is also called without another window, with a
      // null network. MEditHerplaatsVolgensNetwerk below does the same.
      case C::MImexPlaatsOngeplaatstUitNetwerk: MImexPlaatsOngeplaatstUitNetwerk(o.Ander ? o.Ander->Netwerk() : nullptr); break;
      case C::MImexPlaatsOngeplaatsteKnooppunten: MImexPlaatsOngeplaatsteKnooppunten(); break;
      case C::MImexPlaatsOngeplaatsteVervolgObjecten: MImexPlaatsOngeplaatsteVervolgObjecten(); break;
      case C::MEditHerplaatsVolgensNetwerk: MEditHerplaatsVolgensNetwerk(o.Ander ? o.Ander->Netwerk() : nullptr); break;
      case C::MImexSelecteerPlaatsknooppunten: MImexSelecteerPlaatsknooppunten(); break;
      case C::MImexPlaatsKnooppunt: MImexPlaatsKnooppunt(o.LinkerKnop); break;
      case C::MImexPlaatsNevenKnooppunt: MImexPlaatsNevenKnooppunt(o.LinkerKnop, g0); break;
      case C::MImexPlaatsTekst: MImexPlaatsTekst(o.LinkerKnop); break;
      case C::MImexPlaatsKader: MImexPlaatsKader(o.LinkerKnop); break;
      case C::MImexPlaatsLegenda: MImexPlaatsLegenda(o.LinkerKnop); break;
      case C::MEditKleur: MEditKleur(g0); break;
      case C::MEditGrootte: MEditGrootte(g0); break;
      case C::MEditDikte: MEditDikte(g0); break;
      case C::MEditTekstGrootte: MEditTekstGrootte(g0); break;
      case C::MEditTekstStijl:
        // The text gallery sends its category (1 bold, 2 italic, 3 underlined) and 1 or 0,
        // the other two styles left alone; three settings set all three. Another form
        // changes nothing.
        if (o.Getallen.size() == 3) {
          // The order of the numbers is bold, italic, underlined, as in the categories 1 to 3.
          MEditTekstStijl(o.Getallen[0], o.Getallen[1], o.Getallen[2]);
        } else if (o.Getallen.size() == 2 && o.Getallen[0] >= 1 && o.Getallen[0] <= 3 &&
                   (o.Getallen[1] == 0 || o.Getallen[1] == 1)) {
          // -1 leaves a style alone. The numbers {2, 1} give {-1, 1, -1}: italic on, bold and
          // underlined untouched. The test on 1 to 3 above also keeps the index within this array.
          int32_t stijl[3] = {-1, -1, -1};
          stijl[o.Getallen[0] - 1] = o.Getallen[1];
          MEditTekstStijl(stijl[0], stijl[1], stijl[2]);
        }
        break;
      case C::MEditGeenTekst: MEditGeenTekst(o.Vlag.value_or(true)); break;
      case C::MDisplayAanpassen: MDisplayAanpassen(g0, o.Getallen.size() > 1 ? o.Getallen[1] : 0); break;
      case C::MNotitieWeergaveToggelen: MNotitieWeergaveToggelen(); break;
      case C::MEditOverplaatsen: MEditOverplaatsen(); break;
      case C::MSelecteerVorig: MSelecteerVorig(); break;
      case C::BAddToMemSelected: BAddToMemSelected(); break;
      case C::BSubtractFromMemSelected: BSubtractFromMemSelected(); break;
      case C::BRecallMemSelected: BRecallMemSelected(); break;
      case C::BClearMemSelected: BClearMemSelected(); break;
      case C::MEditSchaal: MEditSchaal(o.LinkerKnop); break;
      case C::MSelecteerZoeken: MSelecteerZoeken(); break;
      case C::MSelecteerBijzonderheden: MSelecteerBijzonderheden(); break;
      case C::MSelecteerNotities: MSelecteerNotities(); break;
      case C::MSelecteerType: MSelecteerType(); break;
      case C::MSelecteerGeavanceerd: MSelecteerGeavanceerd(); break;
      case C::MSelecteerAangrenzend: MSelecteerAangrenzend(g0); break;
      case C::MSelecteerSpeciaal: MSelecteerSpeciaal(g0); break;
      // An absent flag means false here, whereas MEditGeenTekst and the plot commands take it as
      // true.
      case C::MSelecteerTrace: MSelecteerTrace(o.Vlag.value_or(false)); break;
      case C::MEditIndividual: MEditIndividual(); break;
      case C::MEditMultipleObject: MEditMultipleObject(); break;
      case C::MEditMultipleKnooppunt: MEditMultipleKnooppunt(); break;
      case C::MEditMultipleTak: MEditMultipleTak(); break;
      case C::MEditMultipleElement: MEditMultipleElement(); break;
      case C::MEditMultipleSecundair: MEditMultipleSecundair(); break;
      case C::MEditMultipleBeeld: MEditMultipleBeeld(); break;
      case C::MBeeldAanpassen: MBeeldAanpassen(); break;
      case C::MEditRepresenteren: MEditRepresenteren(o.LinkerKnop, g0); break;
      case C::MEditVerschuiven: MEditVerschuiven(); break;
      case C::MEditUitvoegen: MEditUitvoegen(); break;
      case C::MEditPasteSpecial: MEditPasteSpecial(); break;
      case C::MEditStore: MEditStore(); break;
      case C::MEditRestore:
        // Restoring needs the name of a file; without one nothing is changed.
        if (!o.Bestanden.empty()) MEditRestore(o.LinkerKnop ? 0 : 1, o.Bestanden.front());
        break;
      case C::MDetailInfo: MDetailInfo(); break;
      case C::MSelecteerObject: MSelecteerObject(); break;
      case C::MEditSheet: MEditSheet(); break;
      case C::MEditRailsysteem: MEditRailsysteem(); break;
      case C::MEditMutueel: MEditMutueel(); break;
      case C::MEditEigenschappen: MEditEigenschappen(g0); break;
      case C::MEditCommentaar: MEditCommentaar(); break;
      case C::MEditHyperlinks: MEditHyperlinks(); break;
      case C::MEditVariabelen: MEditVariabelen(); break;
      case C::MEditUpdateTypen: MEditUpdateTypen(); break;
      case C::MEditStandaardiseerBeveiligingen: MEditStandaardiseerBeveiligingen(); break;
      case C::MEditZetPatroonSituatie: MEditZetPatroonSituatie(); break;
      case C::MEditVariantOvernemen: MEditVariantOvernemen(); break;
      case C::MKiesVariant: MKiesVariant(g0); break;
      case C::MKiesScenario: MKiesScenario(g0); break;
      case C::MKiesVariatietijd: MKiesVariatietijd(g0); break;
      case C::MKiesJaar: MKiesJaar(g0); break;
      case C::MResultModeSelect: MResultModeSelect(g0); break;
      // Without a number the choice from a list is meant, action 4. The usual default g0 = 0 would
      // fall into the default branch of that method and leave the step unchanged.
      case C::MResultModeViewTijdSelect: MResultModeViewTijdSelect(o.Getallen.empty() ? 4 : g0); break;
      case C::MResultatenOnthouden: MResultatenOnthouden(); break;
      case C::MResultatenExporteren: MResultatenExporteren(); break;
      case C::MCasusBewaren: MCasusBewaren(); break;
      case C::MResultatenOpslaan:
        // Without a file name nothing is saved and no message appears; opening below follows the
        // same rule.
        if (!o.Bestanden.empty()) MResultatenOpslaan(o.Bestanden.front());
        break;
      case C::MResultatenOpenen:
        if (!o.Bestanden.empty()) MResultatenOpenen(o.Bestanden.front());
        break;
      case C::MInfoBerekening: MInfoBerekening(); break;
      case C::MGrafiekAlgemeen: MGrafiekAlgemeen(); break;
      case C::MEditVerwijderSheet: MEditVerwijderSheet(); break;
      case C::MEditVerwijderRailsysteem: MEditVerwijderRailsysteem(); break;
      case C::MEditVerwijderMutueel: MEditVerwijderMutueel(); break;
      case C::MEditVerwijderBelastingsGedrag: MEditVerwijderBelastingsGedrag(); break;
      case C::MEditVerwijderBelastingGroei: MEditVerwijderBelastingGroei(); break;
      case C::MEditVerwijderPatroon: MEditVerwijderPatroon(); break;
      case C::MEditVerwijderSelectie: MEditVerwijderSelectie(); break;
      case C::MEditVerwijderVariant: MEditVerwijderVariant(); break;
      case C::MEditVerwijderScenario: MEditVerwijderScenario(); break;
      case C::MEditVerwijderDynamischenCasus: MEditVerwijderDynamischenCasus(); break;
      case C::MEditVerwijderBijzonderheid: MEditVerwijderBijzonderheid(); break;
      case C::MNieuwSheet: MNieuwSheet(); break;
      case C::MNieuwSelectie: MNieuwSelectie(); break;
      case C::MEditSelectie: MEditSelectie(); break;
      case C::MNieuwBelastingGroei: MNieuwBelastingGroei(); break;
      case C::MEditBelastinggroei: MEditBelastinggroei(); break;
      case C::MNieuwPatroon: MNieuwPatroon(); break;
      case C::MEditPatroon: MEditPatroon(); break;
      case C::MNieuwBelastingsgedrag: MNieuwBelastingsgedrag(); break;
    }
  } catch (const std::exception& e) {
    // A checked overflow or a bad index ends the command with its message; the network keeps
    // what the command had recorded.
    UI().MessageDlg(e.what(), TMsgDlgType::mtError, mbCancel);
    // The exception may have skipped the Ververs with which a command normally ends, so the ribbon
    // is brought up to date here.
    Ververs();
  }
}

namespace {

// What a session of the undo lists changed, as its entry names it: the kind word and name of
// its focus object (for a presentation those of its owner); empty without one.
std::string UndoFocusTekst(const TUndoSession& sessie) {
  // The kind decides which type the reference may be read as: each case passes As the same
  // TUndoKind that the switch has just matched. A new kind needs both changed together.
  const TUndoRef& f = sessie.FocusObject;
  auto woord = [](const std::string& w, const std::string& naam) { return w + " " + naam; };
  switch (f.Kind()) {
    case TUndoKind::Sheet: return woord(GetSheetWord(), f.As<TSheet>(TUndoKind::Sheet)->Naam);
    case TUndoKind::Selectie: return woord(GetSelectionWord(), f.As<TSelectie>(TUndoKind::Selectie)->Naam);
    case TUndoKind::Gedrag: return woord(GetLoadBehaviourWord(), f.As<TGedrag>(TUndoKind::Gedrag)->Naam);
    case TUndoKind::Groei: return woord(GetLoadGrowthWord(), f.As<TGroei>(TUndoKind::Groei)->Naam);
    case TUndoKind::Patroon: return woord(GetLoadPatternWord(), f.As<TPatroon>(TUndoKind::Patroon)->Naam);
    case TUndoKind::RailSysteem: return woord(GetRailSystemWord(), f.As<TRailSysteem>(TUndoKind::RailSysteem)->Naam);
    // A mutual coupling is named by its word alone.
    case TUndoKind::Mutueel: return GetMutualCouplingWord();
    case TUndoKind::Variant: return woord(GetVariantWord(), f.As<TVariant>(TUndoKind::Variant)->Naam);
    case TUndoKind::Scenario: return woord(GetScenarioWord(), f.As<TScenario>(TUndoKind::Scenario)->Naam);
    case TUndoKind::DynamischenCasus:
      return woord(GetDynamicCaseWord(), f.As<TDynamischenCasus>(TUndoKind::DynamischenCasus)->Naam);
    case TUndoKind::KardonObject: return DescribeObject(f.KardonObject(), 3);
    case TUndoKind::Presentatie:
      // A presentation is described through InfoObject, and only if that refers to an object;
      // otherwise the text is empty.
      return sessie.InfoObject.KardonObject() ? DescribeObject(sessie.InfoObject.KardonObject(), 3) : std::string();
    // For a session without a focus, or of a kind not listed, the entry shows just its action.
    default: return {};
  }
}

// Fills the nine fixed entries of a drop-down list, prefix + "0" to prefix + "8", from the front
// of the list, where the newest session stands. Sessions beyond the ninth get no entry of their
// own.
void ZetUndoLijst(TActieStaatSet& s, const std::string& prefix, const TUndoList& lijst) {
  for (size_t i = 0; i < 9; ++i) {
    TActieStaat& a = s[prefix + std::to_string(i)];
    // With three sessions the entries 0 to 2 are shown and 3 to 8 are hidden and disabled. Every
    // entry is written each time, so nothing of a longer list remains.
    a.Visible = i < lijst.size();
    a.Enabled = a.Visible;
    // The caption is replaced for hidden entries too, so that no text of a session that has gone
    // stays behind.
    a.Caption = " ";
    if (a.Visible) {
      // Entry n undoes the n newest sessions: "&3 t/m Verplaatsen knooppunt Mof 2".
      a.Caption = "&" + std::to_string(i + 1) + " " + Vertaal("t/m") + " " + lijst[i]->LaatsteActie;
      const std::string focus = UndoFocusTekst(*lijst[i]);
      // The focus text is added only when there is one, which avoids a caption ending in a loose
      // space.
      if (!focus.empty()) a.Caption += " " + focus;
    }
    // The tag counts from 0 while the caption counts from 1: the entry "&3" carries tag 2.
    a.Tag = static_cast<int32_t>(i);
  }
}

}  // namespace

// Picks from a fixed order the actions that staat shows and enables, with an empty string as the
// separator between groups. It reads the states and works out nothing itself, so staat has to be
// filled by RibbonStaat first.
std::vector<std::string> DrawingMenuActions(const TActieStaatSet& staat) {
  // Groups: new nodes and branches, new elements, switchgear, presentation objects, placing,
  // the clipboard and the sheet tools.
  static constexpr std::string_view Items[] = {
      "NieuwKnooppuntAction", "NieuwTrafoAction", "NieuwSpecialTrafoAction", "NieuwLinkAction", "NieuwKabelAction",
      "NieuwVerbindingAction", "NieuwSmoorspoelAction", "NieuwDwTrafoAction", "NieuwMutueelAction", "",
      "NieuwNetvoedingAction", "NieuwSyngenAction", "NieuwSynmotAction", "NieuwAsyngenAction", "NieuwAsynmotAction",
      "NieuwAsynmotGroepAction", "NieuwBelastingAction", "NieuwTrafoBelAction", "NieuwCondensatorAction",
      "NieuwSpoelAction", "NieuwNulTrafoAction", "NieuwWindturbineAction", "NieuwPVAction", "NieuwAansluitingAction",
      "NieuwAccuAction", "", "NieuwLastschakelaarAction", "NieuwSmeltveiligheidAction", "NieuwVermogenschakelaarAction",
      "NieuwVerklikkerAction", "NieuwMeetveldAction", "", "NieuwTekstAction", "NieuwKaderAction", "NieuwLegendaAction",
      "NieuwSelectieAction", "", "PlaatsKnooppuntAction", "PlaatsNevenKnooppuntAction", "PlaatsEenNevenKnooppuntAction",
      "PlaatsAlleNevenKnooppuntenAction", "PlaatsTekstAction", "PlaatsKaderAction", "PlaatsLegendaAction", "",
      "EditCut", "EditCopy", "EditPaste", "", "EditKnikkenAction", "EditSchalenAction", "", "RepresenteerAction1",
      "RepresenteerAction2", "RepresenteerAction3", "RepresenteerAction4", "RepresenteerAction5", "RepresenteerAction6",
      "RepresenteerAction7", "RepresenteerAction8", "RepresenteerAction9", "RepresenteerAction10"};
  std::vector<std::string> r;
  for (std::string_view naam : Items) {
    if (naam.empty()) {
      // A separator is added only after an action, never first and never twice, so groups without
      // any available action leave no trace. With only NieuwTekstAction and EditCopy available the
      // result is NieuwTekstAction, "", EditCopy.
      if (!r.empty() && !r.back().empty()) r.emplace_back();
      continue;
    }
    const TActieStaat& a = staat[naam];
    // Both are needed: a visible action that is disabled is left out of the menu rather than shown
    // grey.
    if (a.Visible && a.Enabled) r.emplace_back(naam);
  }
  // Removes the separator left behind when the last groups are empty. One removal is enough, since
  // two separators never follow each other.
  if (!r.empty() && r.back().empty()) r.pop_back();
  return r;
}

// Builds the state in layers: first the default for each forwarded command, then the rules per
// action, then the helper methods for their own groups, and AbleDropDowns at the end. A later
// assignment replaces an earlier one, so the order of these layers matters. The method is const
// and works from the window's current state.
void TNetwerkVenster::RibbonStaat(TActieStaatSet& s) const {
  const TNetwerk& n = *netwerk_;
  // One count of the selection on the active sheet serves all the rules below and is handed on to
  // the helpers, so they judge the same selection.
  const TSelectieTelling t = TelSelectie(n, ActiveSheet);
  // Every command that only forwards to the window starts disabled unless the window does it.
  for (const TDoorsturing& d : DoorsturingTabel()) s[d.Actie].Enabled = Uitgevoerd(d.Commando);
  // Sets only Enabled; visibility, caption and tick remain as they were in s.
  auto zet = [&s](std::string_view naam, bool aan) { s[naam].Enabled = aan; };
  for (std::string_view naam : {"FileCloseActn", "FileRapporterenAction", "FileSnelRapporterenAction"}) zet(naam, true);
  // Visible is read from s, so the caller must have decided it before this method runs. An
  // NFProtection of -1 blocks saving under the same name but not saving under another.
  zet("FileSaveActn", s["FileSaveActn"].Visible && NFProtection != -1 && !Rekent());
  zet("FileSaveAsActn", s["FileSaveAsActn"].Visible && !Rekent());
  zet("FileImporterenAction", !Rekent());
  // Offered only when the service that asks for the export options is installed.
  zet("FileExporterenAction", !Rekent() && static_cast<bool>(ResultaatDiensten.ExportOpties));
  const bool blad = ActiveSheet != nullptr;
  zet("NieuwKnooppuntAction", blad);
  zet("NieuwTekstAction", blad);
  TKnooppunt *a = nullptr, *b = nullptr;
  // a and b may be used only when twee is true, as the search is skipped unless there is a sheet
  // and exactly two nodes are counted.
  const bool twee = blad && t.N == 2 && GetTwoSelectedNodes(n, ActiveSheet, a, b);
  zet("NieuwTrafoAction", twee);
  zet("NieuwSpecialTrafoAction", twee);
  // Compares the voltages relative to the larger one, so rounding does not matter: at 10 the
  // allowed difference is 1e-9, so 10 and 10.5 are different. Two zeros count as equal. The test
  // on twee comes first, because a and b are null without it.
  const bool gelijk = twee && std::fabs(a->Unom - b->Unom) <= 1e-10 * std::max(std::fabs(a->Unom), std::fabs(b->Unom));
  // These four branches connect nodes of the same voltage, whereas the two transformers above need
  // only two nodes.
  for (std::string_view naam : {"NieuwSmoorspoelAction", "NieuwLinkAction", "NieuwVerbindingAction", "NieuwKabelAction"})
    zet(naam, gelijk);
  TKnooppunt* een = nullptr;
  // een is set only if this is true; the tests below therefore begin with enkel before they read
  // the node.
  const bool enkel = blad && t.N == 1 && GetSingleSelectedNode(n, ActiveSheet, een);
  zet("NieuwBelastingAction", enkel);
  // Becomes true when the node already has a network supply, so a second one on the same node is
  // not offered. The other element kinds below have no such limit.
  bool bron = false;
  if (enkel)
    for (const TElement* e : een->ElementLijst) bron = bron || GetElementKindCode(e) == ekNetvoeding;
  zet("NieuwNetvoedingAction", enkel && !bron);
  // The connection is limited to nodes with Unom below 1: offered at 0.4, not at 1 or 10.
  zet("NieuwAansluitingAction", enkel && een->Unom < 1);
  for (std::string_view naam :
       {"NieuwSyngenAction", "NieuwSynmotAction", "NieuwAsyngenAction", "NieuwAsynmotAction", "NieuwAsynmotGroepAction",
        "NieuwTrafoBelAction", "NieuwCondensatorAction", "NieuwSpoelAction", "NieuwNulTrafoAction",
        "NieuwWindturbineAction", "NieuwPVAction", "NieuwAccuAction"})
    zet(naam, enkel);
  TKardonObject* drager = nullptr;
  TKnooppunt* veldKnoop = nullptr;
  int32_t zijde = 0;
  // drager and zijde have a meaning only when a field was found. The helper below tests veld
  // first, so it never passes on a null carrier.
  const bool veld = blad && FindSelectedField(n, ActiveSheet, false, drager, veldKnoop, zijde);
  // A field holds one protection, one switch and one measuring field: a second is not offered.
  auto vrij = [&](uint8_t soort) { return veld && CanPlaceSecondary(soort, drager, zijde, n); };
  zet("NieuwLastschakelaarAction", vrij(skLastSchakelaar));
  zet("NieuwSmeltveiligheidAction", vrij(skSmeltVeiligheid));
  zet("NieuwVermogenschakelaarAction", vrij(skVermogenSchakelaar));
  // The second way to a measuring field: exactly one transformer load selected, the other four
  // counts zero, and room on its side 2. t.El is tested for null before its kind is read.
  const bool trafoBel = blad && t.E == 1 && t.N + t.B + t.D + t.S == 0 && t.El &&
                        GetElementKindCode(t.El) == ekTrafoBel && CanPlaceSecondary(skMeetveld, t.El, 2, n);
  // Three selections allow a measuring field: a field with room for it, a single node with the
  // counts B, D, E and S all zero, or the transformer load tested above.
  zet("NieuwMeetveldAction", vrij(skMeetveld) || (enkel && t.B + t.D + t.E + t.S == 0) || trafoBel);
  zet("NieuwKaderAction", blad);
  zet("NieuwLegendaAction", blad);
  zet("EditParametersAction", blad && t.Alle() > 0);
  zet("EditCopy", blad && t.Alle() > 0);
  // Cutting changes the network and so waits for a running calculation; copying only reads and is
  // not held back.
  zet("EditCut", blad && t.Alle() > 0 && !Rekent());
  // Aligning takes two of the same sort: N = 2 or T = 2 is enough, but N = 1 together with T = 1
  // is not.
  for (std::string_view naam : {"EditUitlijnenHorizontaalAction", "EditUitlijnenVerticaalAction"})
    zet(naam, blad && (t.N >= 2 || t.T >= 2));
  for (std::string_view naam : {"EditHerplaatsenObecttekstAction", "EditHerplaatsenObjectCompleetAction"})
    zet(naam, blad && t.Alle() > 0);
  // Sets its own group of actions. Where a line further down names the same action, that line
  // decides.
  SelectieCommandoStaat(s);
  // While a calculation runs the network must not be changed under it, so undo and redo are off
  // even if there are sessions.
  s["EditUndo"].Enabled = !UndoSessions.empty() && !Rekent();
  s["EditRedo"].Enabled = !RedoSessions.empty() && !Rekent();
  // The drop-down buttons of the lists look as their command is: off with nothing to undo.
  s["UndoActn"].Enabled = s["EditUndo"].Enabled;
  s["RedoActn"].Enabled = s["EditRedo"].Enabled;
  // Fills the lists behind the two buttons, each from its own sessions.
  ZetUndoLijst(s, "UndoAction", UndoSessions);
  ZetUndoLijst(s, "RedoAction", RedoSessions);
  zet("EditDelete", t.Alle() > 0);
  TTak* tak = nullptr;
  // The order of the tests counts: the search fills tak, and only after it succeeds is the kind of
  // the branch read.
  const bool kabel = blad && GetSingleSelectedBranch(n, ActiveSheet, tak) && GetBranchKindCode(tak) == tkKabel;
  zet("EditSplitsenAction", kabel);
  // Joining works on two nodes and so uses the same test as the new transformers, without asking
  // for equal voltages.
  zet("EditSamenvoegenAction", twee);
  zet("SelecteerAllesAction", true);
  zet("SelecteerInverseAction", true);
  zet("SelecteerObjectNietAction", t.Alle() > 0);
  // Without a sheet z is 0, but the tests below check blad first, so that value enables nothing.
  const float z = blad ? ActiveSheet->NetwerkSheet.Z : 0.f;
  // The limits of the zoom buttons: at Z = 4 only zooming out is left, at 0.00101 or less only
  // zooming in.
  zet("InzoomenAction", blad && z < 4);
  zet("UitzoomenAction", blad && z > 0.00101f);
  for (std::string_view naam : {"ZoomNetwerkAction", "ZoomRechthoekAction"}) zet(naam, blad);
  zet("ZoomGeselecteerdAction", t.Alle() > 0);
  zet("ZoomVolgendGeselecteerdBladAction", t.Alle() > 0);
  zet("ZoomGeselecteerdBladAction", t.Alle() > 0);
  // Does not look at the count for this sheet: it needs at least one tab and a selection according
  // to IetsGeselecteerd, because the objects may be on another sheet.
  zet("ZoomGeselecteerdVolgendeBladAction", !tabs_.empty() && IetsGeselecteerd(true));
  for (std::string_view naam : {"LViewAction", "NViewAction", "PEViewAction", "HViewAction"}) zet(naam, true);
  // Four ticks from one value, so setting WexaView moves the tick by itself and two views are
  // never ticked together.
  s["LViewAction"].Checked = WexaView == gvL;
  s["NViewAction"].Checked = WexaView == gvN;
  s["PEViewAction"].Checked = WexaView == gvPE;
  s["HViewAction"].Checked = WexaView == gvH;
  // A calculation cannot be started while another one runs. These need nothing else; the ones
  // below also depend on a service or on data.
  for (std::string_view naam : {"BerekenenWexaLoadflowAction", "BerekenenKortsluitingAction",
                                "BerekenenAanrakingsveiligheidAction", "BerekenenSpanningsvastheidAction",
                                "BerekenenNetbelastingAction", "BerekenenWexaHarmonischenAction",
                                "BerekenenFlikkerAction", "BerekenenBetrouwbaarheidAction"})
    zet(naam, !Rekent());
  zet("BerekenenNettoetsAction", !Rekent() && static_cast<bool>(Rekenen.NettoetsDialoog));
  zet("BerekenenMacroAction", !Rekent());
  zet("TruukjeAction", !Rekent());
  zet("ExtraBeveiligingenAction", !Rekent() && static_cast<bool>(Tools.Beveiligingen));
  zet("BerekenenAllesAction", !Rekent());
  zet("FileControleAction", !Rekent());
  // Needs both the service that lets the user choose and at least one stored case in the network.
  zet("BerekenenCasusAction", !Rekent() && Combi.CasusKiezen && !n.Cases.empty());
  zet("BerekenenKnelpuntenAnalyseAction", !Rekent() && static_cast<bool>(Combi.Knelpunten));
  zet("GoogleEarthAction", blad && !Rekent());
  zet("GeografieNaarExcelAction", blad && !Rekent());
  // The repeat action repeats the kinds this window runs, under the caption of their action;
  // a macro only when there is one to run again.
  std::string_view herhaal = SnelleBerekeningActie(ActiveBerekening);
  // Mirrors the test in Commando, where a macro without a remembered file would do nothing.
  if (ActiveBerekening == bMacro && LastMacroFileName.empty()) herhaal = {};
  s["BerekenenMonitoringDemoAction"].Checked = monitorLoopt_;
  TActieStaat& snel = s["SnelleBerekeningAction"];
  snel.Enabled = !herhaal.empty() && !Rekent();
  // While a calculation runs the button is ticked and disabled at the same time.
  snel.Checked = Rekent();
  // The caption is copied from the action being repeated as it stands in s. With nothing to repeat
  // the button keeps the caption it had.
  if (!herhaal.empty()) snel.Caption = s[herhaal].Caption;
  s.Element(TRibbonElement::ModeEdit).Enabled = true;
  s.Element(TRibbonElement::ModeEdit).Checked = NetwerkMode == nmEdit;
  // Provisional: ResultatenStaat, called further down, sets the enabling of this element again,
  // from the kinds the network holds results of.
  s.Element(TRibbonElement::ModeResult).Enabled = ActiveResultaat != bGeen;
  s.Element(TRibbonElement::ModeResult).Checked = NetwerkMode == nmResult;
  // The view in force ticked in its list: the low-voltage view, then the user's views.
  TRibbonElementStaat& views = s.Element(TRibbonElement::View);
  views.Enabled = true;
  // 0 is the low-voltage view and -1 means that no entry is ticked, which remains so if View is
  // neither that view nor one of the user's views below.
  views.Selected = View == StandardViews().Laagspanning ? 0 : -1;
  // Counts only the views that are not deleted, so the number fits a list without them. With views
  // A, B (deleted) and C, A is 1 and C is 2. A null or deleted view takes up no number.
  int32_t plek = 0;
  for (const TView* u : UserViews) {
    if (!u || u->Deleted) continue;
    ++plek;
    if (u == View) views.Selected = plek;
  }
  // Without a sheet the zoom panel is not written and keeps the text it had in s.
  if (ActiveSheet) s.StatusPanelen[PanelZoom] = ZoomPercentageText(z);
  // These stay 0 without a sheet, and the panel is written all the same, so lengths of an earlier
  // selection do not linger.
  double kabels = 0, aansluiting = 0;
  int32_t aantal = 0;
  if (ActiveSheet) SumSelectedCableAndHouseConnectionLengths(n, ActiveSheet, 8, kabels, aansluiting, aantal);
  s.StatusPanelen[PanelSelectie] = SelectedLengthsText(kabels, aansluiting, aantal);
  // Written in both cases: an unchanged network clears the panel.
  s.StatusPanelen[2] = Modified ? Vertaal("Gewijzigd") : std::string();
  s.BlijvendeMelding = TextsAwayText(tekstenWeg_);
  // From here each helper fills in its own group. They come after the rules above, so what they
  // set for the same action or element holds.
  PlaatsenStaat(s);
  GereedschapStaat(s);
  MeervoudigStaat(s);
  FragmentenStaat(s, t);
  // Passes the counts separately and in this order, n, b, d, e; ResultatenStaat only asks whether
  // their sum is above zero.
  ResultatenStaat(s, t.N, t.B, t.D, t.E);
  // Here some counts are combined: the third argument is the sum of D, E and S, the fourth that of
  // T, F and L.
  VerwijderenStaat(s, t.N, t.B, t.D + t.E + t.S, t.T + t.F + t.L);
  GedeeldeItemsStaat(s);
  // Has to be last, as it receives the states as they stand at this point; a rule added after it
  // would not be taken into account. The set is moved in and the result assigned back to s, so the
  // caller ends up with the complete state.
  s = AbleDropDowns(std::move(s));
}

}  // namespace wexa
