/*
 * Brings up the interactive program in a fixed order: application object, intro window, main
 * window, user-interface port, type library, then a local event loop. The startup work runs before
 * that loop, so pending events are handled once by hand to get the intro on screen. The main
 * window and the port live in an inner block that ends before the intro is deleted, because the
 * form holds a bare pointer to it.
 */
#include "gui/main/programma.h"

#include <QtCore/QEventLoop>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <memory>
#include <string>
#include <vector>

#include "core/model/options.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/main/hoofdvenster.h"
#include "core/windows/map/geheimopslag.h"
#include "gui/main/fintro.h"
#include "gui/main/fkardon.h"
#include "gui/print/exportkoppeling.h"
#include "gui/qtekst.h"
#include "gui/qtui.h"
#include "platform/ui.h"

namespace wexa {

int ProgramMain(int argc, char** argv, const TProgrammaHaken& haken) {
  std::unique_ptr<QApplication> eigen;
  // Qt allows one application object per process, so one that already exists is reused and stays
  // its owner's.
  if (!QApplication::instance()) eigen = std::make_unique<QApplication>(argc, argv);
  QApplication::setApplicationName(QS(ProductName));
  QApplication::setApplicationDisplayName(QS(ProductName));
  // Otherwise closing the last open window during startup, such as a message box, could end the
  // application.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallExportHooks();

  auto intro = std::make_unique<TIntroForm>();
  intro->show();
  QApplication::processEvents();

  TKardonKoppelingen koppelingen;
  if (haken.Koppelen) haken.Koppelen(koppelingen);
  int status = 0;
  {
    TKardonForm form(std::move(koppelingen), intro.get());
    TQtUserInterface ui(&form, form.SelecteerForm, form.ProgressForm);
    ui.StatusMelder = [&form](const std::string& s, const std::string& tip) { form.ToonStatusMelding(s, tip); };
    TUserInterfaceScope scope(ui);
    // Passwords of the web services go to the desktop's keyring when there is one.
    if (std::string melding; !KiesGeheimOpslag(melding) && !melding.empty()) UI().ShowStatus(melding);
    intro->SetStatus(1);
    LeesTypeBibliotheek(true, 32);  // the warning about an empty library comes at the first tick
    intro->SetStatus(0);
    if (!UnconvertedCostsCurrency.empty() && ProgramOptions)
      UI().MessageDlg(Vertaal("De kosten in de opties konden niet automatisch geconverteerd worden van") + " " +
                          UnconvertedCostsCurrency + " " + Vertaal("naar") + " " + ProgramOptions->Valuta + ".",
                      TMsgDlgType::mtWarning, mbOK);
    std::vector<std::string> argumenten;
    for (int i = 1; i < argc; ++i) argumenten.emplace_back(argv[i]);
    form.SetArgumenten(std::move(argumenten));
    form.NaStart = [&form, &haken] {
      if (haken.NaStart) haken.NaStart(form);
    };
    form.show();
    // The loop ends when the main window has closed.
    QEventLoop lus;
    // Queued, so a close signal given before exec() starts is still delivered inside the loop; a
    // direct quit() at that moment would be lost.
    QObject::connect(&form, &TKardonForm::Gesloten, &lus, &QEventLoop::quit, Qt::QueuedConnection);
    status = lus.exec();
  }
  intro.reset();
  // No loop follows here, so objects waiting on deleteLater() are deleted now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return status;
}

}  // namespace wexa
