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
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTreeWidget>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/vergrendeling.h"
#include "platform/envfile.h"
#include "platform/ui.h"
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

// The next modal dialog that is not a message box (a pick list): its picture, then the key.
void VangKeuze(const std::string& naam, Qt::Key toets, QStringList& regels) {
  auto* wacht = new QTimer;
  wacht->setInterval(10);
  QObject::connect(wacht, &QTimer::timeout, [wacht, naam, toets, &regels] {
    QWidget* d = QApplication::activeModalWidget();
    if (d == nullptr || qobject_cast<QMessageBox*>(d) != nullptr) return;
    wacht->stop();
    wacht->deleteLater();
    QCoreApplication::processEvents();
    for (const QListWidget* l : d->findChildren<QListWidget*>())
      for (int i = 0; i < l->count(); ++i) regels << l->item(i)->text();
    for (const QTreeWidget* t : d->findChildren<QTreeWidget*>())
      for (int i = 0; i < t->topLevelItemCount(); ++i) regels << t->topLevelItem(i)->text(0);
    EXPECT_TRUE(d->grab().toImage().save(QString::fromStdString((schermafdruk::Schermafdrukken() / (naam + ".png")).string())));
    QKeyEvent druk(QEvent::KeyPress, toets, Qt::NoModifier);
    QCoreApplication::sendEvent(d, &druk);
  });
  wacht->start();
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

// Copies that two runs left, both newer than the file: the question names each with its time,
// Enter says Yes and the pick list offers both; Escape there opens the file itself. A file
// another program changed since it was opened: the save asks first, Escape is No and nothing
// is written. A folder under the lock's name: read-only, and said why.
TEST(Reservekopie, SeveralCopiesAChangedFileAndAFolderForTheLockAreSaid) {
  InProgramma("reservekopieen_gui_test", [](TKardonForm& f, const fs::path& bestand) {
    ProgramOptions->NFProtection = false;
    ProgramOptions->Dir_Backup = (bestand.parent_path() / "backup").string();
    fs::create_directories(ProgramOptions->Dir_Backup);
    std::vector<std::string> kopieen;
    for (const char* werk : {"werk van de eerste", "werk van de tweede"}) {
      auto* v = dynamic_cast<TNetwerkVenster*>(f.OpenNetwerk(bestand.string(), 0));
      ASSERT_NE(v, nullptr);
      v->Netwerk()->Commentaar.Add(werk);
      v->NetworkChanged(5);
      v->BackupTimerTimer();
      kopieen.push_back(v->BackupFileName());
      SessionBackupFiles.Clear();  // the run ended without removing its copy
      v->Modified = false;
      SluitVensters(f);
    }
    ASSERT_NE(kopieen[0], kopieen[1]);
    fs::last_write_time(bestand, fs::file_time_type::clock::now() - std::chrono::hours(1));
    TGezien vraag;
    QStringList keuze;
    VangBericht(vraag, "reservekopieen_vraag", Qt::Key_Return);
    VangKeuze("reservekopieen_keuze", Qt::Key_Escape, keuze);
    auto* v = dynamic_cast<TNetwerkVenster*>(f.OpenNetwerk(bestand.string(), 1));
    ASSERT_NE(v, nullptr);
    EXPECT_NE(vraag.Tekst.indexOf("Er zijn 2 reservekopieën van lv-example.wnf die nieuwer zijn dan het bestand zelf:"), -1)
        << vraag.Tekst.toStdString();
    for (const std::string& k : kopieen) EXPECT_NE(vraag.Tekst.indexOf(": " + QString::fromStdString(k) + "\r\n"), -1) << k;
    EXPECT_EQ(vraag.Knoppen, (QStringList{"Ja", "Nee"}));
    EXPECT_EQ(keuze.size(), 2) << keuze.join("|").toStdString();
    EXPECT_FALSE(v->Modified);  // Escape in the list: the file itself
    ProgramOptions->Dir_Backup.clear();

    // Another program's save since this window opened the file.
    fs::copy_file(fs::path(testpaths::SourceDir()) / "examples" / "mv-example.wnf", bestand,
                  fs::copy_options::overwrite_existing);
    const std::string ander = Inhoud(bestand);
    v->Modified = true;
    TGezien gewijzigd;
    VangBericht(gewijzigd, "gewijzigd_overschrijven", Qt::Key_Escape);
    v->MBewaarNetwerk();
    EXPECT_FALSE(v->NetwerkBewaard);
    EXPECT_EQ(gewijzigd.Tekst.indexOf("Het bestand " + QString::fromStdString(bestand.string()) +
                                      " is gewijzigd sinds het werd geopend. Overschrijven?"),
              0)
        << gewijzigd.Tekst.toStdString();
    EXPECT_EQ(gewijzigd.Knoppen, (QStringList{"Ja", "Nee"}));
    EXPECT_EQ(Inhoud(bestand), ander);
    v->Modified = false;
    SluitVensters(f);

    ProgramOptions->NFProtection = true;
    const fs::path slot = SlotBestandNaam(bestand.string());
    fs::create_directories(slot / "iets");
    TGezien map;
    VangBericht(map, "slot_is_map", Qt::Key_Return);
    v = dynamic_cast<TNetwerkVenster*>(f.OpenNetwerk(bestand.string(), 1));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->NFProtection, -1);
    EXPECT_EQ(map.Tekst.indexOf(QString::fromStdString(slot.string()) + " is een map"), 0) << map.Tekst.toStdString();
    EXPECT_EQ(map.Knoppen, QStringList{"OK"});
    EXPECT_TRUE(fs::is_directory(slot / "iets"));
    ProgramOptions->NFProtection = false;
    f.close();
  });
}

// A backup name that cannot be freed (here a folder): the previous version
// goes to a name of the user's own, and the status bar says where.
TEST(Reservekopie, APreviousVersionKeptElsewhereIsSaidInTheStatusBar) {
  InProgramma("vorigeversie_gui_test", [](TKardonForm& f, const fs::path& bestand) {
    ProgramOptions->NFProtection = false;
    const fs::path backup = bestand.parent_path() / "lv-example.~wnf";
    fs::create_directories(backup / "iets");
    const std::string vorige = Inhoud(bestand);
    auto* v = dynamic_cast<TNetwerkVenster*>(f.OpenNetwerk(bestand.string(), 0));
    ASSERT_NE(v, nullptr);
    v->Modified = true;
    v->MBewaarNetwerk();
    ASSERT_TRUE(v->NetwerkBewaard);
    f.resize(1800, 900);
    QCoreApplication::processEvents();
    const QString gezegd = f.StatusPanel(5)->toolTip();
    const fs::path eigen = bestand.parent_path() / ("lv-example (" + EigenHouder().Gebruiker + ").~wnf");
    EXPECT_EQ(gezegd.toStdString(), "De vorige versie is bewaard als " + eigen.filename().string() +
                                        " (lv-example.~wnf kon niet vervangen worden: Is a directory): " + eigen.string());
    EXPECT_EQ(f.StatusPanel(5)->text(), gezegd);
    EXPECT_EQ(Inhoud(eigen), vorige);
    EXPECT_TRUE(f.statusBar()->grab().toImage().save(
        QString::fromStdString((schermafdruk::Schermafdrukken() / "vorige_versie_elders.png").string())));
    v->Modified = false;
    f.close();
  });
}

// The note of a save that fewer users may read than the file it replaced, as the window gives
// it: in a main window 1,280 pixels wide the status bar shows its short form whole, the file
// named by its name, with its reason; the tip says it whole, the file named by its full name.
TEST(Reservekopie, TheNoteThatFewerMayReadTheSavedNetworkStandsWholeWithItsReason) {
  InProgramma("smaller_gui_test", [](TKardonForm& f, const fs::path& bestand) {
    const std::string kort = NarrowedFileShortText(bestand.filename().string());
    const std::string heel = NarrowedFileText(bestand.string());
    auto* v = dynamic_cast<TNetwerkVenster*>(f.OpenNetwerk(bestand.string(), 0));
    ASSERT_NE(v, nullptr);
    f.MdiArea()->subWindowList().at(0)->showMaximized();
    f.resize(1280, 800);
    UI().ShowStatusWithTip(kort, heel);
    QCoreApplication::processEvents();
    QLabel* melding = f.StatusPanel(MeldingStatusPanel);
    EXPECT_EQ(melding->text().toStdString(), kort);
    EXPECT_EQ(melding->toolTip().toStdString(), heel);
    EXPECT_LE(melding->fontMetrics().horizontalAdvance(melding->text()), melding->contentsRect().width())
        << "cut off at " << melding->contentsRect().width() << " pixels";
    EXPECT_TRUE(f.grab().save(QString::fromStdString((schermafdruk::Schermafdrukken() / "minder_lezers.png").string())));
    f.close();
  });
}

}  // namespace
}  // namespace reservekopie_gui_test
}  // namespace wexa
