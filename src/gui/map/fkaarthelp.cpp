/*
 * Finds the map help page for the program's language and shows it in one browser window that is
 * reused while it is open, or reports that there is no page.
 */
#include "gui/map/fkaarthelp.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtWidgets/QTextBrowser>

#include <filesystem>

#include "core/model/options.h"
#include "core/windows/main/hoofdvenster.h"
#include "gui/qtekst.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

std::string KaartHelpPagina(const std::string& programmaMap) {
  const TTaal taal = TekstTaal(WeergaveTaal(ProgramOptions ? ProgramOptions->Taal : -1, SysteemLocale()));
  const std::filesystem::path map = std::filesystem::path(programmaMap) / "help";
  // Dutch is the fallback: for English the order is "en", "nl"; for Dutch the same path is simply
  // tried twice.
  for (const char* t : {taal == TTaal::Nederlands ? "nl" : "en", "nl"}) {
    const std::filesystem::path pagina = map / t / "kaart.html";
    // With an error_code a file system error counts as "not found" instead of throwing.
    std::error_code fout;
    if (std::filesystem::is_regular_file(pagina, fout)) return pagina.string();
  }
  return {};
}

QWidget* ToonKaartHelp(QWidget* ouder, const std::string& programmaMap) {
  const std::string pagina = KaartHelpPagina(programmaMap);
  if (pagina.empty()) {
    UI().MessageDlg(Vertaal("Er is geen helpbestand gevonden."), TMsgDlgType::mtInformation, mbOK);
    return nullptr;
  }
  // The QPointer turns null when closing deletes the window, so the next call builds a new one.
  static QPointer<QTextBrowser> venster;
  if (!venster) {
    venster = new QTextBrowser(ouder);
    venster->setObjectName("KaartHelp");
    venster->setWindowFlag(Qt::Window);
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->setOpenExternalLinks(false);  // pages of the program only
    venster->resize(640, 560);
  }
  venster->setSource(QUrl::fromLocalFile(QS(pagina)));
  venster->setWindowTitle(venster->documentTitle());
  venster->show();
  venster->raise();
  return venster;
}

}  // namespace wexa
