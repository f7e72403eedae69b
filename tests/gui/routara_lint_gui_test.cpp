// The map window's ribbon, side panel and help as a person sees them: the ribbon within the
// window at its default size and at 1000 pixels, every command working or greyed, the panel's
// sliders and their labels, the status bar's double click, and the help page.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/main/programma.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/main/fkardon.h"
#include "gui/main/programma.h"
#include "gui/network/netwerkkoppeling.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include "core/windows/kaartnepvenster.h"
#include "core/windows/map/routaraopties.h"
#include "gui/map/fkaarthelp.h"
#include "gui/map/fkaartpaneel.h"
#include "gui/map/froutara.h"
#include "gui/map/froutaraopties.h"
#include "gui/numericedit.h"
#include "gui/ribbon/ribbon.h"
#include "kaarttegelhulp.h"
#include "platform/uifake.h"
#include "programmastart.h"
#include "schermafdruk.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace routara_lint_gui_test {
namespace {

struct Netwerk {
  TNetwerk* n = CreateNetwork();
  Netwerk() {
    TSheet* blad = CreateSheet(n);
    n->SheetLijst.push_back(blad);
    TKnooppunt* vorige = nullptr;
    for (int i = 0; i < 5; ++i) {
      TKnooppunt* k = CreateNode(n);
      n->KnoopLijst.push_back(k);
      AddNodePresentation(k, blad, 0, 0);
      k->GX = 155000 + 120.0 * i;
      k->GY = 463000 + (i % 2 ? 80.0 : 0.0);
      if (vorige) {
        TTak* t = CreateBranch(n, 2, vorige, k);
        t->ForceUndeleted = true;
        n->TakLijst.push_back(t);
      }
      vorige = k;
    }
  }
  ~Netwerk() {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
};

// The tab page of the ribbon shown now: its buttons fit without scrolling.
void PastBinnen(TRoutaraForm& f, const std::string& wat) {
  TRibbon* r = f.Ribbon();
  auto* schuif = qobject_cast<QScrollArea*>(r->Paginas()->currentWidget());
  ASSERT_NE(schuif, nullptr);
  EXPECT_LE(schuif->widget()->minimumSizeHint().width(), schuif->viewport()->width())
      << wat << ": tab " << r->TabBalk()->tabText(r->TabBalk()->currentIndex()).toStdString();
  for (QToolButton* b : schuif->widget()->findChildren<QToolButton*>()) {
    if (!b->isVisibleTo(schuif->widget())) continue;
    const QRect in = QRect(b->mapTo(&f, QPoint(0, 0)), b->size());
    EXPECT_TRUE(f.rect().contains(in)) << wat << ": " << b->text().toStdString();
  }
}

TEST(RoutaraLint, TheRibbonFitsTheWindowAndEveryCommandWorksOrIsGreyed) {
  schermafdruk::ZorgVoorApplicatie();
  Netwerk net;
  test::TNepKaartVenster venster(net.n);
  RZGlobalOptions = TRZOptions{};
  RZGlobalOptions.TegelServer = "http://127.0.0.1:1";
  RZGlobalOptions.GeenSetFile = true;
  TRoutaraForm f;
  f.Logica().NetwerkVensters = [&] { return std::vector<TKaartNetwerkVenster*>{&venster}; };
  f.Open();
  TRibbon* r = f.Ribbon();
  ASSERT_NE(r, nullptr);
  QTabBar* tabs = r->TabBalk();
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0), "Start");
  EXPECT_EQ(tabs->tabText(1), "Beeld");
  EXPECT_EQ(tabs->tabText(2), "Extra");
  for (QSize maat : {f.size(), QSize(1000, 700)}) {
    f.resize(maat);
    QCoreApplication::processEvents();
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      QCoreApplication::processEvents();
      PastBinnen(f, std::to_string(maat.width()) + " px");
    }
  }
  // Every action of the ribbon is on only when the window can carry it out.
  for (QToolButton* b : r->findChildren<QToolButton*>()) {
    QAction* a = b->defaultAction();
    if (!a || a->objectName().isEmpty()) continue;
    const std::string naam = a->objectName().toStdString();
    if (!IsKaartActieGebouwd(naam)) EXPECT_FALSE(a->isEnabled()) << naam;
    if (a->isEnabled()) EXPECT_TRUE(f.Logica().Acties[naam].Enabled) << naam;
  }
  // The drop-down menus offer no command the window hid ("Belasting transformator").
  int verborgen = 0;
  for (QToolButton* b : r->findChildren<QToolButton*>())
    if (QMenu* m = b->menu())
      for (QAction* a : m->actions()) {
        const std::string naam = a->objectName().toStdString();
        if (naam.empty() || !IsKaartActieGebouwd(naam) || f.Logica().Acties[naam].Visible) continue;
        EXPECT_FALSE(a->isVisible()) << naam;
        ++verborgen;
      }
  EXPECT_GE(verborgen, 1);
  // The zoom buttons work: in, then the whole network again.
  tabs->setCurrentIndex(1);
  QToolButton* in = r->Knop(1017);
  ASSERT_NE(in, nullptr);
  const double zl = f.Logica().Beeld.zl + f.Logica().Beeld.zz;
  in->click();
  EXPECT_NE(f.Logica().Beeld.zl + f.Logica().Beeld.zz, zl);
  r->Knop(1019)->click();
  // The group captions as the window gives them; the search is there, its wipe only with marks.
  EXPECT_TRUE(r->Knop(1053)->isEnabled());
  EXPECT_FALSE(r->Knop(1054)->isEnabled());
  bool zoomen = false;
  for (QLabel* l : r->findChildren<QLabel*>()) zoomen |= l->text() == "Zoomen";
  EXPECT_TRUE(zoomen);
  const QImage img = schermafdruk::Schermafdruk(f, "routara_lint_beeld", QSize(1000, 700));
  EXPECT_EQ(img.width(), 1000);
  // The status bar and the side panel are there; a double click on the bar hides the panel.
  EXPECT_TRUE(f.statusBar()->isVisibleTo(&f));
  f.show();
  ASSERT_TRUE(f.PaneelDok()->isVisible());
  QMouseEvent dubbel(QEvent::MouseButtonDblClick, QPointF(20, 5), f.statusBar()->mapToGlobal(QPointF(20, 5)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(f.statusBar(), &dubbel);
  EXPECT_FALSE(f.PaneelDok()->isVisible());
  EXPECT_FALSE(RZGlobalOptions.PanelVisible);
  f.WisselPaneel();
  EXPECT_TRUE(RZGlobalOptions.PanelVisible);
  f.hide();
}

// No command of the map's ribbon wears a letter badge: every button of its tabs, of its
// quick-access bar and of its file menu has an icon that says what it does, and an entry of a
// button's menu an icon or its text alone. The tabs are kept to look at.
TEST(RoutaraLint, NoCommandOfTheMapsRibbonWearsALetterBadge) {
  schermafdruk::ZorgVoorApplicatie();
  Netwerk net;
  test::TNepKaartVenster venster(net.n);
  kaarttest::TegelOpties(test::RunMap() / "routara_lint_badges", "http://127.0.0.1:1");
  TRoutaraForm f;
  kaarttest::OpenOp(f, venster);
  f.resize(1600, 900);
  f.show();
  TRibbon* r = f.Ribbon();
  ASSERT_NE(r, nullptr);
  // A badge: the caption's first letters on the colour of a category, whichever.
  const auto badge = [](const QIcon& icoon, const QString& tekst) {
    const QImage beeld = icoon.pixmap(32).toImage();
    for (int categorie = 0; categorie < 12; ++categorie)
      if (beeld == RibbonIcoon(tekst, categorie).pixmap(32).toImage()) return true;
    return false;
  };
  std::set<std::string> badges;
  std::vector<std::pair<QString, QIcon>> iconen;  // of the tabs' buttons, to look at
  const auto inMenu = [&](QMenu* m, const std::string& pad) {
    for (QAction* a : m->actions())
      if (!a->isSeparator() && a->isVisible() && !a->icon().isNull() && badge(a->icon(), a->text()))
        badges.insert(pad + "/" + a->text().toStdString());
  };
  QTabBar* tabs = r->TabBalk();
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setCurrentIndex(i);
    QCoreApplication::processEvents();
    const std::string tab = tabs->tabText(i).toStdString();
    QWidget* pagina = r->Paginas()->currentWidget();
    int knoppen = 0;
    for (QToolButton* b : pagina->findChildren<QToolButton*>()) {
      if (!b->isVisibleTo(pagina) || b->text().isEmpty()) continue;
      ++knoppen;
      iconen.emplace_back(b->text(), b->icon());
      const std::string naam = tab + "/" + b->text().toStdString();
      if (b->icon().isNull()) badges.insert(naam + " (no icon)");
      else if (badge(b->icon(), b->text())) badges.insert(naam);
      if (b->menu()) inMenu(b->menu(), naam);
    }
    EXPECT_GT(knoppen, 0) << tab;
    f.grab(QRect(0, 0, f.width(), r->height())).toImage().save(
        QString::fromStdString((schermafdruk::Schermafdrukken() / ("routara_lint_badges_" + tab + ".png")).string()));
  }
  for (QAction* a : r->SnelToegang()->actions())
    if (a->isVisible() && !a->isSeparator() && (a->icon().isNull() || badge(a->icon(), a->text())))
      badges.insert("Snel/" + a->objectName().toStdString());
  inMenu(r->ApplicatieMenu(), "Bestand");
  // Each button's icon at 32 and 16 pixels under its caption, enlarged three times.
  QImage blad(8 * 3 * 64, static_cast<int>((iconen.size() + 7) / 8) * 3 * 52, QImage::Format_ARGB32);
  blad.fill(Qt::white);
  QPainter g(&blad);
  for (std::size_t i = 0; i < iconen.size(); ++i) {
    const int x = static_cast<int>(i % 8) * 3 * 64, y = static_cast<int>(i / 8) * 3 * 52;
    g.drawImage(QRect(x + 6, y + 6, 96, 96), iconen[i].second.pixmap(32).toImage());
    g.drawImage(QRect(x + 114, y + 30, 48, 48), iconen[i].second.pixmap(16).toImage());
    g.drawText(QRect(x, y + 108, 3 * 64, 40), Qt::AlignHCenter | Qt::TextWordWrap, iconen[i].first);
  }
  g.end();
  blad.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_lint_iconen.png").string()));
  std::string lijst;
  for (const std::string& b : badges) lijst += "\n  " + b;
  EXPECT_EQ(lijst, "");
  f.hide();
}

TEST(RoutaraLint, ThePanelsSlidersChangeTheViewAndDefaultSettingsPutThemBack) {
  schermafdruk::ZorgVoorApplicatie();
  Netwerk net;
  test::TNepKaartVenster venster(net.n);
  RZGlobalOptions = TRZOptions{};
  RZGlobalOptions.TegelServer = "http://127.0.0.1:1";
  RZGlobalOptions.GeenSetFile = true;
  TRoutaraForm f;
  f.Logica().NetwerkVensters = [&] { return std::vector<TKaartNetwerkVenster*>{&venster}; };
  f.Open();
  TKaartPaneelForm* p = f.Paneel();
  ASSERT_NE(p, nullptr);
  // The load-flow filter's sliders work only with the filter on.
  EXPECT_FALSE(p->Schuif("TrackBar2")->isEnabled());
  p->Schuif("TrackBar2")->setValue(150);
  EXPECT_EQ(p->BandLabel("Label11")->text(), ">= 0 %");
  p->Schuif("TrackBarBolletjes")->setValue(120);
  EXPECT_EQ(f.Logica().TrackBarBolletjes, 120);
  EXPECT_EQ(RZGlobalOptions.BolletjesGrootte, 120);
  // A swatch: the colour chosen is stored; cancelled, the swatch's own colour stays.
  p->KiesKleur = [](uint32_t& k) { return k = 0x00FF00, true; };
  p->Kleur("KleurPanelTekst")->click();
  EXPECT_EQ(RZGlobalOptions.TekstKleur, 0x00FF00u);
  p->KiesKleur = [](uint32_t&) { return false; };
  p->Kleur("KleurPanelTekst")->click();
  EXPECT_EQ(RZGlobalOptions.TekstKleur, 0x00FF00u);
  schermafdruk::Schermafdruk(f, "routara_paneel", QSize(1000, 700));
  // Six panels from top to bottom, folded as the settings say ("Netwerk" open); all open they
  // still fit, the net locations below the others; closing remembers which are open.
  const int orde[] = {1, 6, 2, 3, 4, 5};
  const char* const titels[] = {"Netwerk", "Kleurverloop", "Objecten", "LF filter", "Overlays", "Netlocaties"};
  int boven = -1;
  for (int i = 0; i < 6; ++i) {
    QWidget* c = p->Categorie(orde[i]);
    EXPECT_GT(c->y(), boven) << titels[i];
    boven = c->y();
    auto* kop = c->findChild<QToolButton*>(QString("CategoryPanel%1Kop").arg(orde[i]));
    ASSERT_NE(kop, nullptr) << titels[i];
    EXPECT_EQ(kop->text(), titels[i]);
    EXPECT_EQ(p->Ingeklapt(orde[i]), orde[i] != 1) << titels[i];
    p->ZetIngeklapt(orde[i], false);
  }
  EXPECT_EQ(p->findChild<QLabel*>("Label17")->text(), "Mof/Aansluit.");
  schermafdruk::Schermafdruk(f, "routara_paneel_open", QSize(1000, 900));
  p->ZetIngeklapt(6, true);
  p->BewaarPanelen(RZGlobalOptions);
  EXPECT_FALSE(RZGlobalOptions.PanelKleurverloop);
  EXPECT_TRUE(RZGlobalOptions.PanelNetwerk && RZGlobalOptions.PanelNetlocaties && RZGlobalOptions.PanelFilter);
  // Default settings from the ribbon: the controls show the starting values again.
  QAction* standaard = f.Actie("DefaultActn");
  ASSERT_TRUE(standaard && standaard->isEnabled());
  standaard->trigger();
  EXPECT_EQ(p->Schuif("TrackBar2")->value(), 70);
  EXPECT_EQ(p->Schuif("TrackBarBolletjes")->value(), 60);
  EXPECT_EQ(p->Schuif("TrackBarSluier")->value(), 130);
  EXPECT_EQ(p->BandLabel("Label11")->text(), "0 - 70 %");
}

TEST(RoutaraLint, HelpShowsTheMapsPageOrSaysThereIsNone) {
  schermafdruk::ZorgVoorApplicatie();
  const std::string data = std::string(testpaths::SourceDir()) + "/data";
  ASSERT_FALSE(KaartHelpPagina(data).empty());
  QWidget* w = ToonKaartHelp(nullptr, data);
  auto* browser = qobject_cast<QTextBrowser*>(w);
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->toPlainText().contains("Paneel") || browser->toPlainText().contains("Panel"));
  schermafdruk::Schermafdruk(*browser, "routara_help");
  browser->close();
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  ui.AnswerMessage(mrOk);
  EXPECT_EQ(ToonKaartHelp(nullptr, "/bestaat/niet"), nullptr);
  ASSERT_FALSE(ui.Asked.empty());
  EXPECT_EQ(ui.Asked.back().Text, "Er is geen helpbestand gevonden.");
}

TEST(RoutaraLint, TheOptionsDialogFollowsItsSwitchesAndWritesOnOK) {
  schermafdruk::ZorgVoorApplicatie();
  TRZOptions opties;
  opties.CoordSysteem = 1;
  opties.CycloMediaPassword = "geheim";
  TRoutaraOptiesDialoog d;
  d.ZetKwaliteiten({2, 4});
  d.SetUp(opties);
  TRoutaraOpties f(d);
  f.show();
  EXPECT_EQ(f.windowTitle(), "Opties");
  EXPECT_EQ(f.PageControl1->count(), 3);
  EXPECT_FALSE(f.PageControl2->isTabVisible(1));  // the photo tab: national grid only
  EXPECT_FALSE(f.BtnFalkTest->isEnabled());
  EXPECT_TRUE(f.RgrpWGS84Map->isEnabled());
  EXPECT_EQ(f.PassWordEdit->echoMode(), QLineEdit::Password);
  f.RbtnRDFalk->setChecked(true);
  EXPECT_TRUE(f.BtnFalkTest->isEnabled());
  EXPECT_FALSE(f.RgrpWGS84Map->isEnabled());
  EXPECT_FALSE(f.PageControl2->isTabVisible(1));  // follows the stored system, not the button
  f.CheckBoxFog->setChecked(false);
  EXPECT_FALSE(f.ComboBoxFogMode->isEnabled());
  schermafdruk::Schermafdruk(f, "routara_opties");
  f.PageControl1->setCurrentIndex(1);
  schermafdruk::Schermafdruk(f, "routara_opties_kaart");
  f.show();
  f.Velden.at("MapTileCacheEdit")->setText("/tmp");
  f.OKButton->click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  d.OK(opties);
  EXPECT_EQ(opties.CoordSysteem, 0);
  EXPECT_FALSE(opties.Fog);
  EXPECT_EQ(opties.MapTileCache, "/tmp");
  EXPECT_EQ(opties.CycloMediaPassword, "geheim");
}

// The low-voltage example through the program's main routine: placed on the map, the map
// opened from the main window, its ribbon used as a person would, and looked at.
TEST(RoutaraLint, TheExampleOnTheMapThroughTheMainRoutineAndItsRibbon) {
  namespace fs = std::filesystem;
  schermafdruk::ZorgVoorApplicatie();
  const fs::path map = test::RunMap() / "routara_lint_gui_test";
  fs::remove_all(map);
  bool gezien = false;
  programmastart::MetVoorbeeld(map, "lv-example.wnf", [&](TKardonForm& f, TNetwerkVenster& venster,
                                                          TScriptedUserInterface&) {
    TNetwerkVenster* v = &venster;
    // Every node at a place of the national grid from its place on the sheet.
    int i = 0;
    for (TKnooppunt* k : v->Netwerk()->KnoopLijst) {
      if (!k) continue;
      const auto* p = k->Presentaties.empty() ? nullptr : dynamic_cast<TKnooppuntPresentatie*>(k->Presentaties[0]);
      k->GX = 155000 + (p ? p->X * 0.5 : i * 3.0);
      k->GY = 463000 - (p ? p->Y * 0.5 : 0.0);
      ++i;
    }
    RZGlobalOptions = TRZOptions{};
    RZGlobalOptions.CoordSysteem = 0;
    RZGlobalOptions.MapTileCache = map.string();
    RZGlobalOptions.TegelServer = "http://127.0.0.1:1";
    RZGlobalOptions.GeenSetFile = true;
    QAction* routara = f.Actie("RoutaraAction");
    ASSERT_NE(routara, nullptr);
    routara->trigger();
    TRoutaraForm* r = TRoutaraForm::Instance(false);
    ASSERT_NE(r, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(r->size(), QSize(1000, 700));  // the default size
    TKaartVenster& k = r->Logica();
    EXPECT_GT(k.SceneRecords.KnoopCircles.Count, 20);
    // The ribbon lies within the window; the tabs carry the map's captions.
    TRibbon* lint = r->Ribbon();
    ASSERT_TRUE(lint->isVisible());
    EXPECT_TRUE(r->rect().contains(QRect(lint->mapTo(r, QPoint(0, 0)), lint->size())));
    EXPECT_EQ(lint->TabBalk()->tabText(1), "Beeld");
    // Zoom in from the ribbon, then default settings: the view of the whole network again.
    lint->TabBalk()->setCurrentIndex(1);
    const double heel = k.Beeld.zl + k.Beeld.zz;
    lint->Knop(1017)->click();
    lint->Knop(1017)->click();
    EXPECT_NE(k.Beeld.zl + k.Beeld.zz, heel);
    QToolButton* standaard = lint->Knop(1040);
    ASSERT_TRUE(standaard && standaard->isEnabled());
    standaard->click();
    EXPECT_DOUBLE_EQ(k.Beeld.zl + k.Beeld.zz, heel);
    EXPECT_EQ(RZGlobalOptions.Transparantie, 130);
    // Undo is greyed with nothing to undo, the search's wipe with no marks: never a silent no-op.
    lint->TabBalk()->setCurrentIndex(0);
    EXPECT_FALSE(lint->Knop(1015)->isEnabled());
    EXPECT_TRUE(lint->Knop(1053)->isEnabled());
    EXPECT_FALSE(lint->Knop(1054)->isEnabled());
    // The status line says why no tiles show; the side panel is there.
    EXPECT_FALSE(r->StatusTekst(4).isEmpty());
    EXPECT_TRUE(r->PaneelDok()->isVisible());
    const QImage img = schermafdruk::Schermafdruk(*r, "routara_lint_voorbeeld");
    EXPECT_EQ(img.size(), QSize(1000, 700));
    gezien = true;
  });
  EXPECT_TRUE(gezien);
}

}  // namespace
}  // namespace routara_lint_gui_test
}  // namespace wexa
