#include "gui/map/fkaarthelp.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtWidgets/QTextBrowser>

#include <filesystem>

#include "core/model/options.h"
#include "core/windows/main/hoofdvenster.h"
#include "core/windows/main/instellingen.h"
#include "gui/qtekst.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

std::string KaartHelpPagina() {
  const TTaal taal = WeergaveTaal(ProgramOptions ? ProgramOptions->Taal : -1, SysteemLocale());
  const std::filesystem::path map = std::filesystem::path(ProgramDataFolder()) / "help";
  for (const char* t : {taal == TTaal::Nederlands ? "nl" : "en", "nl"}) {
    const std::filesystem::path pagina = map / t / "kaart.html";
    std::error_code fout;
    if (std::filesystem::is_regular_file(pagina, fout)) return pagina.string();
  }
  return {};
}

void ToonKaartHelp(QWidget* ouder) {
  const std::string pagina = KaartHelpPagina();
  if (pagina.empty()) {
    UI().MessageDlg(Vertaal("Er is geen helpbestand gevonden."), TMsgDlgType::mtInformation, mbOK);
    return;
  }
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
}

}  // namespace wexa
