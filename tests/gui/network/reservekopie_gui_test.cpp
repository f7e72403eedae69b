// The question about a backup copy that a run of the program left behind, as the user sees it
// when the network opens: the copy named on a line of its own, Yes and No, Escape for No; the
// answer No opens the file itself and keeps the copy as it was.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMessageBox>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/windows/main/instellingen.h"
#include "gui/main/fkardon.h"
#include "gui/network/fnetwerk.h"
#include "programmaopzet.h"
#include "gui/schermafdruk.h"
#include "testpaths.h"

namespace wexa {
namespace reservekopie_gui_test {
namespace {

namespace fs = std::filesystem;

std::string Inhoud(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Reservekopie, TheCopyOfARunThatDiedIsOfferedAndEscapeKeepsIt) {
  programmaopzet::ZorgVoorApplicatie();
  const fs::path map = programmaopzet::MaakProgrammaMap("reservekopie_gui_test");
  const fs::path bestand = map / "lv-example.wnf";
  programmaopzet::DraaiProgramma([&](TKardonForm& f) {
    f.resize(1400, 900);
    f.show();
    ProgramOptions->Dir_Backup = (map / "backup").string();
    fs::create_directories(ProgramOptions->Dir_Backup);
    // A run with unsaved work writes its backup copy; that it ended without removing it is
    // what forgetting the copies of this run stands for.
    TNetwerkVensterPoort* p = f.OpenNetwerk(bestand.string(), 0);
    ASSERT_NE(p, nullptr);
    auto* v = dynamic_cast<TNetwerkVenster*>(p);
    ASSERT_NE(v, nullptr);
    v->Netwerk()->Commentaar.Add("niet opgeslagen werk");
    v->NetworkChanged(5);
    v->BackupTimerTimer();
    const std::string kopie = v->BackupFileName();
    ASSERT_TRUE(fs::exists(kopie));
    SessionBackupFiles.Clear();
    v->Modified = false;
    f.MdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fs::last_write_time(bestand, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const std::string bewaard = Inhoud(kopie);

    QString tekst;
    QStringList knoppen;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      tekst = box->text();
      for (const QAbstractButton* b : box->buttons()) knoppen << b->text();
      QCoreApplication::processEvents();
      EXPECT_TRUE(box->grab().toImage().save(
          QString::fromStdString((schermafdruk::Schermafdrukken() / "reservekopie_vraag.png").string())));
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(box, &escape);
    });
    TNetwerkVensterPoort* opnieuw = f.OpenNetwerk(bestand.string(), 1);
    ASSERT_NE(opnieuw, nullptr);
    EXPECT_NE(tekst.indexOf("Er is een reservekopie van lv-example.wnf die nieuwer is dan het bestand zelf"), -1)
        << tekst.toStdString();
    EXPECT_NE(tekst.indexOf("\r\n" + QString::fromStdString(kopie) + "\r\n"), -1) << tekst.toStdString();
    EXPECT_NE(tekst.indexOf("De kopie zelf blijft bewaard."), -1) << tekst.toStdString();
    EXPECT_EQ(knoppen.size(), 2) << knoppen.join(",").toStdString();
    EXPECT_TRUE(knoppen.contains("Ja") && knoppen.contains("Nee")) << knoppen.join(",").toStdString();
    // Escape said No: the file itself is open, unchanged, and the copy is as it was.
    auto* w = dynamic_cast<TNetwerkVenster*>(opnieuw);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Netwerk()->Commentaar.IndexOf("niet opgeslagen werk"), -1);
    EXPECT_FALSE(w->Modified);
    EXPECT_EQ(Inhoud(kopie), bewaard);
    w->Modified = false;
    ProgramOptions->Dir_Backup.clear();
    f.close();
  });
}

}  // namespace
}  // namespace reservekopie_gui_test
}  // namespace wexa
