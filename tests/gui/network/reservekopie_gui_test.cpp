// The messages that guard the network's file, as the user sees them: the question about a
// backup copy that a run of the program left behind (the copy named on a line of its own, Yes
// and No, Escape for No, which opens the file itself and keeps the copy as it was), the lock of
// another program, and a save refused because the file became a link after it was opened.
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
#include <functional>
#include <fstream>
#include <iterator>

#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/network/vergrendeling.h"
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

// What the next message box shows: its text and buttons, its picture in the screenshots; then
// the key is pressed on it.
struct TGezien {
  QString Tekst;
  QStringList Knoppen;
};
void VangBericht(TGezien& gezien, const std::string& naam, Qt::Key toets) {
  QTimer::singleShot(0, [&gezien, naam, toets] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    gezien.Tekst = box->text();
    for (const QAbstractButton* b : box->buttons()) gezien.Knoppen << b->text();
    QCoreApplication::processEvents();
    EXPECT_TRUE(
        box->grab().toImage().save(QString::fromStdString((schermafdruk::Schermafdrukken() / (naam + ".png")).string())));
    QKeyEvent druk(QEvent::KeyPress, toets, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &druk);
  });
}

// Every network window closed and gone, as after a turn of the event loop.
void SluitVensters(TKardonForm& f) {
  f.MdiArea()->closeAllSubWindows();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The whole program on a fresh folder with the low-voltage example; naStart gets the main
// window and the example's file.
void InProgramma(const std::string& mapNaam, const std::function<void(TKardonForm&, const fs::path&)>& naStart) {
  programmaopzet::ZorgVoorApplicatie();
  const fs::path map = programmaopzet::MaakProgrammaMap(mapNaam);
  programmaopzet::DraaiProgramma([&](TKardonForm& f) {
    f.resize(1400, 900);
    f.show();
    naStart(f, map / "lv-example.wnf");
  });
}

TEST(Reservekopie, TheCopyOfARunThatDiedIsOfferedAndEscapeKeepsIt) {
  InProgramma("reservekopie_gui_test", [](TKardonForm& f, const fs::path& bestand) {
    ProgramOptions->Dir_Backup = (bestand.parent_path() / "backup").string();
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
    SluitVensters(f);
    fs::last_write_time(bestand, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const std::string bewaard = Inhoud(kopie);

    TGezien gezien;
    VangBericht(gezien, "reservekopie_vraag", Qt::Key_Escape);
    TNetwerkVensterPoort* opnieuw = f.OpenNetwerk(bestand.string(), 1);
    ASSERT_NE(opnieuw, nullptr);
    const QString& tekst = gezien.Tekst;
    EXPECT_NE(tekst.indexOf("Er is een reservekopie van lv-example.wnf die nieuwer is dan het bestand zelf"), -1)
        << tekst.toStdString();
    EXPECT_NE(tekst.indexOf("\r\n" + QString::fromStdString(kopie) + "\r\n"), -1) << tekst.toStdString();
    EXPECT_NE(tekst.indexOf("De kopie zelf blijft bewaard."), -1) << tekst.toStdString();
    EXPECT_EQ(gezien.Knoppen, (QStringList{"Ja", "Nee"}));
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

// Another program's lock: the network opens read-only and says who has it; a save onto a file
// that became a link after it was opened is refused and says how to save there after all. Enter
// closes each message.
TEST(Reservekopie, TheLockOfAnotherAndALinkInPlaceOfTheFileAreSaid) {
  InProgramma("slotbericht_gui_test", [](TKardonForm& f, const fs::path& bestand) {
    ProgramOptions->NFProtection = true;
    const std::string slot = SlotBestandNaam(bestand.string());
    std::ofstream(slot) << "iemand\n" << EigenHouder().Host << "\n1\n";  // a live process
    TGezien inGebruik;
    VangBericht(inGebruik, "slot_in_gebruik", Qt::Key_Return);
    auto* v = dynamic_cast<TNetwerkVenster*>(f.OpenNetwerk(bestand.string(), 1));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->NFProtection, -1);
    EXPECT_NE(inGebruik.Tekst.indexOf(QString::fromStdString(bestand.string()) + " is in gebruik door iemand ("), -1)
        << inGebruik.Tekst.toStdString();
    EXPECT_NE(inGebruik.Tekst.indexOf("Het netwerk wordt als 'alleen lezen' geopend."), -1);
    EXPECT_EQ(inGebruik.Knoppen, QStringList{"OK"});
    v->Modified = false;
    SluitVensters(f);
    fs::remove(slot);
    ProgramOptions->NFProtection = false;

    v = dynamic_cast<TNetwerkVenster*>(f.OpenNetwerk(bestand.string(), 0));
    ASSERT_NE(v, nullptr);
    const fs::path ander = bestand.parent_path() / "aantekeningen.txt";
    std::ofstream(ander) << "aantekeningen";
    fs::remove(bestand);
    fs::create_symlink(ander, bestand);
    v->Modified = true;
    TGezien koppeling;
    VangBericht(koppeling, "opslaan_koppeling_geweigerd", Qt::Key_Return);
    v->MBewaarNetwerk();
    EXPECT_FALSE(v->NetwerkBewaard);
    EXPECT_NE(koppeling.Tekst.indexOf("is na het openen vervangen door een koppeling naar een ander bestand"), -1)
        << koppeling.Tekst.toStdString();
    EXPECT_NE(koppeling.Tekst.indexOf("Met Opslaan als kunt u het toch daar opslaan."), -1);
    EXPECT_EQ(koppeling.Knoppen, QStringList{"Annuleren"});
    EXPECT_EQ(Inhoud(ander), "aantekeningen");
    v->Modified = false;
    f.close();
  });
}

}  // namespace
}  // namespace reservekopie_gui_test
}  // namespace wexa
