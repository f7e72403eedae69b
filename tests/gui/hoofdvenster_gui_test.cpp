#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextBrowser>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/model/options.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/main/programma.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/windows/main/netwerkvensterpoort.h"
#include "gui/main/fkardon.h"
#include "gui/main/fzoomview.h"
#include "gui/main/programma.h"
#include "gui/ribbon/ribbon.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace hoofdvenster_gui_test {
namespace {

namespace fs = std::filesystem;

void ZorgVoorApplicatie() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char naam[] = "hoofdvenster_gui_test";
  static char* argv[] = {naam, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

// Counts the pixels that differ from the most common colour of the picture's border.
int VoorgrondPixels(const QImage& img) {
  const QRgb achtergrond = img.pixel(1, img.height() - 2);
  int n = 0;
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2) n += img.pixel(x, y) != achtergrond ? 1 : 0;
  return n;
}

struct TResultaat {
  std::vector<std::string> Vensters;
  std::string EersteRecent;
  int ZichtbareTabs = 0;
};

class EntryPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorgVoorApplicatie();
    map_ = test::RunMap() / "hoofdvenster_gui_test" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(map_);
    fs::create_directories(map_ / "config");
    fs::create_directories(map_ / "data");
    setenv("XDG_CONFIG_HOME", (map_ / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (map_ / "data").c_str(), 1);
    lv_ = (fs::path(testpaths::SourceDir()) / "examples" / "lv-example.wnf").string();
    mv_ = (fs::path(testpaths::SourceDir()) / "examples" / "mv-example.wnf").string();
  }
  void TearDown() override {
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
  }

  // Runs the main routine with the arguments; prepare sets the settings after they were read.
  TResultaat Start(std::vector<std::string> args, const std::function<void()>& voorbereiden = {},
                   const std::function<void(TKardonForm&)>& kijk = {}) {
    TResultaat r;
    TProgrammaLevensduur levensduur;
    InitSettings();
    IgnoreNoTypes = true;
    SettingsMessages.Clear();
    if (voorbereiden) voorbereiden();
    std::vector<std::string> alles = {"wexa"};
    alles.insert(alles.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : alles) argv.push_back(a.data());
    argv.push_back(nullptr);
    TProgrammaHaken haken;
    haken.NaStart = [&](TKardonForm& f) {
      for (QMdiSubWindow* s : f.MdiArea()->subWindowList(QMdiArea::CreationOrder))
        r.Vensters.push_back(s->windowTitle().toStdString());
      r.EersteRecent = RecentNetworks.empty() ? "" : RecentNetworks.front().FileNaam;
      r.ZichtbareTabs = f.Ribbon()->TabBalk()->count();
      if (kijk) kijk(f);
      f.close();
    };
    EXPECT_EQ(ProgramMain(static_cast<int>(alles.size()), argv.data(), haken), 0);
    return r;
  }

  fs::path map_;
  std::string lv_, mv_;
};

TEST_F(EntryPointTest, ArgumentsOpenTheirNetworks) {
  fs::create_directories(map_ / "map");
  fs::copy_file(lv_, map_ / "map" / "a.wnf");
  fs::copy_file(mv_, map_ / "map" / "b.wnf");
  fs::create_directories(map_ / "netten");
  fs::copy_file(mv_, map_ / "netten" / "alleen.wnf");
  struct TGeval {
    std::vector<std::string> Args;
    std::vector<std::string> Vensters;
  };
  const std::string a = (map_ / "map" / "a.wnf").string(), b = (map_ / "map" / "b.wnf").string();
  const std::string alleen = (map_ / "netten" / "alleen.wnf").string();
  const TGeval gevallen[] = {
      {{}, {}},
      {{lv_}, {lv_}},
      {{"#1"}, {mv_}},
      {{(map_ / "map").string()}, {a, b}},
      {{"alleen.wnf"}, {alleen}},
      {{"weg.wnf"}, {}},
  };
  for (const TGeval& g : gevallen) {
    const TResultaat r = Start(g.Args, [&] {
      RecentNetworks = {{mv_, false}};
      ProgramOptions->Dir_NetwerkFiles = (map_ / "netten").string();
    });
    EXPECT_EQ(r.Vensters, g.Vensters) << (g.Args.empty() ? "(geen)" : g.Args[0]);
    if (!g.Vensters.empty()) {
      EXPECT_EQ(r.EersteRecent, g.Vensters.back());
    }
    EXPECT_GE(r.ZichtbareTabs, 5);
  }
}

// The options applied at the first showing give the window its colour, the ribbon's a little
// darker; the online command opens its window on the configured page.
TEST_F(EntryPointTest, TheWindowsColourAndTheOnlineWindow) {
  std::vector<std::string> geladen;
  double getoond = -1;
  bool zichtbaar = false;
  QColor achtergrond, verwacht;
  Start({}, {}, [&](TKardonForm& f) {
    const QColor lint = f.Ribbon()->palette().color(QPalette::Window);
    const uint32_t k = KleurMetLagereLuminantie(static_cast<uint32_t>(lint.red() | (lint.green() << 8) | (lint.blue() << 16)),
                                                HoofdvensterLuminantieVerlaging);
    verwacht = QColor(static_cast<int>(k & 0xFF), static_cast<int>((k >> 8) & 0xFF), static_cast<int>(k >> 16));
    achtergrond = f.MdiArea()->background().color();
    EXPECT_FALSE(f.Actie("KardonOnlineAction")->isEnabled());  // no address configured
    f.OnlineAdres = "https://www.voorbeeld.test/";
    f.OnlineLader = [&](const QUrl& adres, const TOnlineForm::TKlaar& klaar) {
      geladen.push_back(adres.toString().toStdString());
      klaar("<h1>Online</h1>", "text/html", {});
    };
    f.Ververs();
    OnlineInfoDate = 0;
    f.Actie("KardonOnlineAction")->trigger();
    getoond = OnlineInfoDate;
    zichtbaar = f.OnlineVenster() && f.OnlineVenster()->isVisible() &&
                f.OnlineVenster()->WebBrowser1->toPlainText() == "Online";
  });
  EXPECT_EQ(achtergrond, verwacht);
  EXPECT_EQ(geladen.size(), 1u);
  if (!geladen.empty()) EXPECT_EQ(geladen[0].rfind("https://www.voorbeeld.test/online/Wexa_", 0), 0u) << geladen[0];
  EXPECT_GT(getoond, 0);
  EXPECT_TRUE(zichtbaar);
}

// A home folder where the user's settings folder cannot be made: the settings go into the
// current folder, and the status bar says so once.
TEST_F(EntryPointTest, SettingsInTheCurrentFolderAreNamedInTheStatusBar) {
  std::ofstream(map_ / "geen-map") << "een bestand, geen map";
  setenv("XDG_CONFIG_HOME", (map_ / "geen-map" / "config").c_str(), 1);
  const fs::path was = fs::current_path();
  fs::create_directories(map_ / "project");
  fs::current_path(map_ / "project");
  const std::string huidig = (map_ / "project").string() + "/";
  std::string gezegd, start;
  Start({}, {}, [&](TKardonForm& f) {
    gezegd = f.StatusPanel(5)->text().toStdString();
    start = StartFolder;
    f.resize(1400, 900);
    QCoreApplication::processEvents();
    const fs::path png = test::Schermafdrukken() / "instellingen_huidige_map.png";
    fs::create_directories(png.parent_path());
    f.statusBar()->grab().toImage().save(QString::fromStdString(png.string()));
  });
  fs::current_path(was);
  EXPECT_EQ(start, huidig);
  EXPECT_EQ(gezegd, "De instellingen worden bewaard in de huidige map " + huidig + ": de eigen map " +
                        (map_ / "geen-map" / "config" / "wexa").string() + "/ kon niet gemaakt worden.");
  EXPECT_TRUE(SettingsInCurrentFolder.empty());
}

// The same in a project folder where another user put an options file: it is not read, and the
// status bar says which and why, in the texts' language.
TEST_F(EntryPointTest, SettingsOfAnotherUserInTheCurrentFolderAreSaidInTheStatusBar) {
  std::ofstream(map_ / "geen-map") << "een bestand, geen map";
  setenv("XDG_CONFIG_HOME", (map_ / "geen-map" / "config").c_str(), 1);
  const fs::path project = map_ / "team";
  fs::create_directories(project);
  ::chmod(project.c_str(), 01777);
  std::ofstream(project / "Wexa.ini") << "[Editor]\r\nNFprotection=1\r\n";
  if (::chown((project / "Wexa.ini").c_str(), 4242, 4242) != 0) GTEST_SKIP() << "another user needs a test run as root";
  const fs::path was = fs::current_path();
  fs::current_path(project);
  std::string gezegd;
  bool vergrendelt = true;
  Start({}, {}, [&](TKardonForm& f) {
    gezegd = f.StatusPanel(5)->toolTip().toStdString();
    vergrendelt = ProgramOptions->NFProtection;
    f.resize(1400, 900);
    QCoreApplication::processEvents();
    const fs::path png = test::Schermafdrukken() / "instellingen_andere_gebruiker.png";
    fs::create_directories(png.parent_path());
    f.statusBar()->grab().toImage().save(QString::fromStdString(png.string()));
  });
  fs::current_path(was);
  EXPECT_EQ(gezegd.rfind("Instellingen van een andere gebruiker niet gelezen: Wexa.ini. De instellingen worden bewaard in "
                         "de huidige map " + project.string() + "/: ",
                         0),
            0u)
      << gezegd;
  EXPECT_FALSE(vergrendelt);
  EXPECT_TRUE(SettingsPassedOver.empty());
}

// The same folder with another user's link under the desktop file's name: the start says it is
// a link, not read and not kept either, and the end of the program says nothing more of it (no
// message at every end).
TEST_F(EntryPointTest, ADesktopFileThatIsAnotherUsersLinkIsSaidOnceAtTheStart) {
  std::ofstream(map_ / "geen-map") << "een bestand, geen map";
  setenv("XDG_CONFIG_HOME", (map_ / "geen-map" / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (map_ / "geen-map" / "data").c_str(), 1);
  const fs::path project = map_ / "team";
  fs::create_directories(project);
  ::chmod(project.c_str(), 01777);
  std::ofstream(map_ / "notes.txt") << "NOTES";
  fs::create_symlink(map_ / "notes.txt", project / "Wexa.dsk");
  if (::lchown((project / "Wexa.dsk").c_str(), 4242, 4242) != 0) GTEST_SKIP() << "another user needs a test run as root";
  const fs::path was = fs::current_path();
  fs::current_path(project);
  std::string gezegd;
  bool gemeld = false;
  Start({}, {}, [&](TKardonForm& f) {
    gezegd = f.StatusPanel(5)->toolTip().toStdString();
    // A message box as the program ends is closed and noted.
    auto* kijker = new QTimer(&f);
    kijker->setInterval(0);
    QObject::connect(kijker, &QTimer::timeout, [&gemeld] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        gemeld = true;
        w->close();
      }
    });
    kijker->start();
  });
  fs::current_path(was);
  EXPECT_EQ(gezegd.rfind("Instellingen die een koppeling zijn niet gelezen: Wexa.dsk. Het bureaubladbestand wordt daarom "
                         "ook niet bewaard.",
                         0),
            0u)
      << gezegd;
  EXPECT_FALSE(gemeld) << "said again as the program ends";
  EXPECT_TRUE(fs::is_symlink(project / "Wexa.dsk"));
  std::ifstream notes(map_ / "notes.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(notes), {}), "NOTES");
}

// Something that is no file under the desktop file's name (here a folder): the start says why
// it cannot be read and that it is not kept either, naming it once, and the end of the program
// says nothing more of it and leaves it as it is.
TEST_F(EntryPointTest, ADesktopFileThatCannotBeReadIsSaidOnceAtTheStart) {
  const fs::path dsk = map_ / "data" / "wexa" / "Wexa.dsk";
  fs::create_directories(dsk / "iets");
  std::vector<std::string> gezegd;  // every window that asked for the user, by its text
  QTimer kijker;
  kijker.setInterval(0);
  QObject::connect(&kijker, &QTimer::timeout, [&gezegd] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      gezegd.push_back(box->text().toStdString());
    } else {
      std::string tekst;
      for (auto* e : w->findChildren<QPlainTextEdit*>()) tekst += e->toPlainText().toStdString();
      gezegd.push_back(tekst);
    }
    w->close();
  });
  Start({}, [&] {
    ReadDesktopFile();  // the start's reading again: the harness cleared what it said
    kijker.start();
  });
  kijker.stop();
  const std::string pad = dsk.string();
  ASSERT_EQ(gezegd.size(), 1u) << (gezegd.empty() ? "" : gezegd.back());
  EXPECT_EQ(gezegd[0], "Geen gewoon bestand: " + pad + ". Het bureaubladbestand wordt daarom ook niet bewaard.");
  EXPECT_TRUE(fs::is_directory(dsk / "iets"));
}

// A backup folder where another user holds the user's folder "wexa-<uid>": the status bar says
// why the copies go elsewhere before the long path of where, so that a bar as wide as a screen
// shows the reason.
TEST_F(EntryPointTest, ABackupFolderAnotherUserHoldsIsSaidWhyFirst) {
  const fs::path backup = map_ / "backup";
  const fs::path bezet = backup / ("wexa-" + std::to_string(::geteuid()));
  fs::create_directories(bezet);
  ::chmod(backup.c_str(), 01777);
  if (::chown(bezet.c_str(), 4242, 4242) != 0) GTEST_SKIP() << "another user needs a test run as root";
  std::string gezegd;
  Start({}, [&] { ProgramOptions->Dir_Backup = backup.string(); }, [&](TKardonForm& f) {
    gezegd = f.StatusPanel(5)->toolTip().toStdString();
    f.resize(1600, 900);
    QCoreApplication::processEvents();
    const fs::path png = test::Schermafdrukken() / "reservekopie_andere_gebruiker.png";
    fs::create_directories(png.parent_path());
    f.statusBar()->grab().toImage().save(QString::fromStdString(png.string()));
  });
  EXPECT_EQ(gezegd.rfind("De map " + bezet.filename().string() + " is van een andere gebruiker; de reservekopieën gaan naar " +
                             backup.string() + "/wexa-",
                         0),
            0u)
      << gezegd;
}

TEST_F(EntryPointTest, ClosingWritesThePlacementAndRecentNetworks) {
  Start({lv_});
  const std::string dsk = (map_ / "data" / "wexa" / "Wexa.dsk").string();
  ASSERT_TRUE(fs::exists(dsk));
  std::ifstream in(dsk);
  const std::string tekst((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(tekst.find("lv-example.wnf"), std::string::npos);
  EXPECT_NE(tekst.find("[MDI]"), std::string::npos);
}

TEST_F(EntryPointTest, ScreenshotOfBothExamplesTiled) {
  Start({}, {}, [&](TKardonForm& f) {
    f.resize(1400, 900);
    ASSERT_NE(f.OpenNetwerk(lv_, 1), nullptr);
    ASSERT_NE(f.OpenNetwerk(mv_, 1), nullptr);
    f.TileVertical();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.MdiArea()->subWindowList().size(), 2);
    // With a network window active the window list and the close command are usable.
    EXPECT_TRUE(f.Actie("FileCloseActn")->isEnabled());
    EXPECT_TRUE(f.Actie("GoToChildAction2")->isVisible());
    EXPECT_FALSE(f.Actie("GoToChildAction3")->isVisible());
    const QImage img = f.grab().toImage();
    const fs::path png = test::Schermafdrukken() / "hoofdvenster.png";
    fs::create_directories(png.parent_path());
    ASSERT_TRUE(img.save(QString::fromStdString(png.string())));
    EXPECT_GT(VoorgrondPixels(img), 5000);
    // The zoom window around the station's node at its fixed scale.
    f.Actie("ZoomVensterAction")->trigger();
    ASSERT_NE(f.ZoomVenster(), nullptr);
    TNetwerk* net = f.ActiefVenster()->Netwerk();
    ASSERT_NE(net, nullptr);
    const TKnooppunt* k = net->KnoopLijst.front();
    TRect r{};
    GetNodeSymbolRect(*static_cast<const TKnooppuntPresentatie*>(k->Presentaties.front()), r);
    f.ZoomVenster()->DrawNetwork(f.ActiefVenster(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QCoreApplication::processEvents();
    const QImage zoom = f.ZoomVenster()->grab().toImage();
    ASSERT_TRUE(zoom.save(QString::fromStdString((png.parent_path() / "zoomvenster.png").string())));
    EXPECT_GT(VoorgrondPixels(zoom), 20);  // thin lines on the sheet colour
    // Without a network window, its commands are off.
    for (QMdiSubWindow* s : f.MdiArea()->subWindowList()) s->close();
    QCoreApplication::processEvents();
    f.Ververs();
    EXPECT_FALSE(f.Actie("FileSaveActn")->isEnabled());
    EXPECT_TRUE(f.Actie("FileOpen")->isEnabled());
    EXPECT_TRUE(f.StatusPanel(0)->text().isEmpty());
  });
}

}  // namespace
}  // namespace hoofdvenster_gui_test
}  // namespace wexa
