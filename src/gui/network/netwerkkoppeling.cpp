#include "gui/network/netwerkkoppeling.h"

#include <QtCore/QPointer>

#include "core/exchange/netwerkrapport.h"
#include "core/exchange/rekenrapporten.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "gui/calc/fnetbelasting.h"
#include "gui/calc/knelpuntdatabase.h"
#include "gui/calc/rekenvenster.h"
#include "gui/editors/poorten.h"
#include "gui/fovernemen.h"
#include "gui/macro/fmacro.h"
#include "gui/main/fkardon.h"
#include "gui/main/fmemo.h"
#include "gui/main/freport.h"
#include "gui/main/fstringgrid.h"
#include "gui/map/froutara.h"
#include "gui/network/fbeeld.h"
#include "gui/editors/collectief.h"
#include "gui/editors/elementkoppeling.h"
#include "gui/editors/feditgrid.h"
#include "gui/network/fbeveiligingen.h"
#include "gui/network/fdetail.h"
#include "gui/network/fwizard.h"
#include "gui/tools/ftypeviewer.h"
#include "gui/tools/rekenhulpen.h"
#include "platform/ui.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/network/fgeleiders.h"
#include "gui/network/fnetwerk.h"
#include "gui/network/fnetwerkdialogen.h"
#include "gui/network/fselecteren.h"
#include "gui/network/resultaatkoppeling.h"
#include "gui/print/exportkoppeling.h"
#include "platform/ui.h"

namespace wexa {

namespace {

// The macro editor, made by the main window on first use and kept while it lives.
QPointer<TMacroForm>& MacroVenster() {
  static QPointer<TMacroForm> venster;
  return venster;
}

// A new network window showing a copy of the network a macro hands over.
void ToonMacroNetwerk(TNetwerk& netwerk, const std::string& caption) {
  if (!KardonForm) return;
  TNetwerkVensterPoort* poort = KardonForm->Haken().Maak();
  if (auto* venster = dynamic_cast<TNetwerkVenster*>(poort)) venster->MShowNetwerk(netwerk, caption);
  KardonForm->Ververs();
}

}  // namespace

void OpenMacroEditor(TNetwerk* netwerk, TSheet* sheet) {
  QPointer<TMacroForm>& venster = MacroVenster();
  if (!venster) venster = new TMacroForm(KardonForm);
  if (ProgramOptions) {
    venster->SetCalculationOptions(ProgramOptions->Calc);
    venster->SetDirOptie(ProgramOptions->Dir_MacroFiles);
  }
  venster->Setup(netwerk, sheet);
  venster->exec();
}

TMacroForm* MacroEditorVenster() { return MacroVenster().data(); }

void KoppelNetwerkVenster(TKardonKoppelingen& koppelingen) {
  // The property dialogs of the element and switchgear kinds.
  KoppelElementEnSchakelDialogen();
  // The report and view definition editors; the view editor opens on the active window's view.
  KoppelDefinitieEditors(koppelingen, [](TNetwerkVensterPoort* p) -> const TView* {
    const auto* v = dynamic_cast<TNetwerkVenster*>(p);
    return v ? v->View : nullptr;
  });
  // Long calculations run in their own window with progress and Cancel.
  InstallCalcRunWindows();
  InstallNetbelastingRunWindow();
  // The object dialogs open links, use the clipboard and choose colours through Qt.
  InstalleerEditorPoorten();
  // The bottleneck analysis writes its database rows through Qt Sql.
  InstallBottleneckDatabase();
  SetMacroShowNetworkHook(ToonMacroNetwerk);
  // Text reports and calculation information are read in the program's text window.
  ShowReportText = [](const std::string& caption, TStringList& lines) {
    if (KardonForm && KardonForm->MemoForm) KardonForm->MemoForm->ShowStrings(caption, lines);
  };
  // "Info netwerk": the object counts per kind and sheet, in the shared table window.
  ShowReportTable = [](TTabel& table) {
    if (KardonForm && KardonForm->StringGridForm) KardonForm->StringGridForm->ShowTabel(table, 0);
  };
  // The network check shows its table in the shared table window and hands back the rows
  // the user chose there.
  ShowCheckTable = [](TTabel& table) {
    TCheckTableChoice choice;
    if (!KardonForm || !KardonForm->StringGridForm) return choice;
    TStringGridForm& form = *KardonForm->StringGridForm;
    form.ShowTabel(table, 0);
    choice.DoubleClicked = form.DoubleClicked;
    choice.Selected = form.Selected;
    return choice;
  };
  // The sub window the main window puts it in becomes its parent.
  koppelingen.NetwerkVenster = [](QWidget*) -> std::pair<QWidget*, TNetwerkVensterPoort*> {
    auto* form = new TNetwerkForm(KardonForm);
    // Its printed pages carry the margins, footer and colour mode of the options.
    form->Venster().Afdruk.PlotPagina = PlotPage;
    form->Venster().NetwerkDialogen.RapportOpties = [form](bool bladKeuze) { return ShowReportOptions(form, bladKeuze); };
    KoppelNetwerkDialogen(form->Venster(), form);
    form->Venster().Omgeving.KaartBijwerken = [](bool coordinaten) {
      if (TRoutaraForm* kaart = TRoutaraForm::Instance(false)) kaart->DoUpdate(coordinaten);
    };
    KoppelSelectieDialogen(form->Venster(), form);
    KoppelResultaatDialogen(form->Venster(), form);
    KoppelDetailVenster(form->Venster(), form);
    form->Venster().Tools.MacroEditor = [](TNetwerk& netwerk, TSheet* sheet) { OpenMacroEditor(&netwerk, sheet); };
    form->Venster().Tools.Beveiligingen = [](TNetwerk& netwerk, TSheet* sheet) {
      TBeveiligingenForm& venster = TBeveiligingenForm::Instance();
      venster.Setup(netwerk, sheet);
      venster.exec();
      return venster.bEigenKarakteristiekenGewijzigd();
    };
    form->Venster().Tools.WizardUit = [](TNetwerk& netwerk) {
      std::string reden;
      const bool gebouwd = GetOut(WizardGegevens(), netwerk, reden);
      if (!reden.empty()) UI().MessageDlg(reden, TMsgDlgType::mtError, mbOK);
      return gebouwd;
    };
    // The least dialogs of sheets, stored selections, growths and profiles.
    KoppelGedeeldeItemDialogen(form->Venster().GedeeldeDialogen, form);
    form->Venster().Tools.MacroHaken = [](TMacroHooks& haken) { haken.ShowNetwork = ToonMacroNetwerk; };
    form->Venster().Tools.OvernemenDialoog = [](TNetwerk& doel, TNetwerk& bron, const std::string& bronCaption,
                                                      const std::string& doelCaption, TOvernemenKeuze& keuze) {
      TOvernemenForm& dialoog = TOvernemenForm::Instance();
      dialoog.Setup(&doel, &bron, doelCaption, bronCaption);
      if (dialoog.exec() != QDialog::Accepted) return false;
      keuze.Soorten = dialoog.Soorten();
      keuze.AlleObjecten = dialoog.AlleObjecten();
      keuze.AlleBladen = dialoog.AlleBladen();
      keuze.Bijzonderheid = dialoog.BijzonderheidToevoegen();
      return true;
    };
    // The conductor choice of the trace and the edit grid of the selection.
    form->Venster().SelectieDialogen.Geleiders = [](std::array<bool, 9>& geleiders) {
      return TGeleidersForm::Instance().Kies(geleiders);
    };
    form->Venster().BewerkDialogen.Individueel = TEditGridForm::Bewerk;
    KoppelCollectieveDialogen(form->Venster().BewerkDialogen);
    form->Venster().BewerkDialogen.Beeld = TBeeldForm::Bewerk;
    return {form, &form->Venster()};
  };
  koppelingen.Wizard = [] { return TWizardForm::Instance().exec() == QDialog::Accepted; };
  KoppelRekenhulpen(koppelingen);
  // The type viewer offers the open networks, the active one first; a re-read of the type
  // files gives the wizard the new library's types.
  koppelingen.TypeViewer = [](const std::vector<TNetwerkVensterPoort*>& vensters) {
    TTypeViewForm& viewer = TTypeViewForm::Instance();
    for (TNetwerkVensterPoort* v : vensters)
      if (v && v->Netwerk()) viewer.AddNetwerk(v->Caption(), v->Netwerk());
    viewer.exec();
    if (viewer.OpnieuwIngelezen()) TWizardForm::Instance().Reset();
  };
  KoppelRoutara(koppelingen);
  // With a network open the editor works on the active one; without, it edits files only.
  koppelingen.MacroEditor = [](TNetwerkVensterPoort* actief) {
    if (actief) {
      TNetwerkOpdracht o;
      o.Commando = TNetwerkCommando::MEditMacro;
      actief->Commando(o);
    } else {
      OpenMacroEditor(nullptr, nullptr);
    }
  };
}

}  // namespace wexa
