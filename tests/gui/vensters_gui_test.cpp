#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QSslSocket>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTreeWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/editing/kiezers.h"
#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/typelists.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/main/optiesbestand.h"
#include "core/windows/main/tabel.h"
#include "gui/main/fabout.h"
#include "gui/main/begrensddocument.h"
#include "gui/main/fcompany.h"
#include "gui/main/fconfig.h"
#include "gui/main/fintro.h"
#include "gui/main/fkaart.h"
#include "gui/main/fkardon.h"
#include "gui/main/fmemo.h"
#include "gui/main/fonline.h"
#include "gui/main/fopties.h"
#include "gui/main/foptiesbestand.h"
#include "gui/main/fselect1.h"
#include "gui/main/fstringgrid.h"
#include "gui/numericedit.h"
#include "gui/qtui.h"
#include "platform/uifake.h"
#include "gui/schermafdruk.h"
#include "testmappen.h"

namespace wexa {
namespace vensters_gui_test {
namespace {

namespace fs = std::filesystem;

using schermafdruk::Schermafdruk;
using schermafdruk::Schermafdrukken;
using schermafdruk::ZorgVoorApplicatie;

// Text as the user types it into an edit.
void Typ(QWidget* w, const char* tekst) {
  auto* e = static_cast<QLineEdit*>(w);
  e->setText(tekst);
  e->setModified(true);
}

// The options' refusal as the user sees it: the box that comes when OK refuses, kept as a
// picture over the dialog under naam, its text in gezien, and closed with Escape.
void LeesWeigering(QWidget& f, QString& gezien, const std::string& naam) {
  QTimer::singleShot(0, [&f, &gezien, naam] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    gezien = box->text();
    QImage beeld = f.grab().toImage();
    const QImage voorgrond = box->grab().toImage();
    QPainter schilder(&beeld);
    schilder.drawImage(QPoint((beeld.width() - voorgrond.width()) / 2, (beeld.height() - voorgrond.height()) / 2),
                       voorgrond);
    schilder.end();
    EXPECT_TRUE(beeld.save(QString::fromStdString((Schermafdrukken() / (naam + ".png")).string())));
    QKeyEvent druk(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &druk);
  });
}

class VenstersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorgVoorApplicatie();
    CreateProgramOptions();
  }
  void TearDown() override {
    SetNumericEditErrorPresenter({});
    for (int n : {1, 2})
      for (int f = 0; f <= 499; ++f) OptionKeyPresent[n][f] = false;
    FreeProgramOptions();
  }
};

TEST_F(VenstersTest, OptionsOkWithTwoBadEditsReportsBothInReadingOrder) {
  std::vector<std::string> meldingen;
  SetNumericEditErrorPresenter([&](QWidget*, const QString& m) { meldingen.push_back(m.toStdString()); });
  TOptiesForm f;
  f.Setup();
  f.FormShow();
  TOptions voor;
  AssignOptions(*ProgramOptions, voor);
  Typ(f.Controle("WarmteWeerstandEdit"), "abc");  // on "Berekening", read after "Afdrukken"
  Typ(f.Controle("PlotMargeBovenEdit"), "500");
  EXPECT_FALSE(f.OkButtonClick());
  ASSERT_EQ(meldingen.size(), 2u);
  EXPECT_EQ(meldingen[0], "Bovenmarge: Waarde te groot. Maximaal 100.");
  EXPECT_EQ(meldingen[1], "Warmteweerstand: Ongeldige waarde.");
  EXPECT_EQ(f.HuidigePagina(), "Berekening/Algemeen");  // the last failing edit's page
  EXPECT_EQ(ProgramOptions->Plot_MargeBoven, voor.Plot_MargeBoven);
  EXPECT_TRUE(ProgramOptions->Calc == voor.Calc);
}

// A name the network file keeps between apostrophes (an earthing configuration's), typed with
// one, a text with a character the options file's code page lacks, and a variable named "[b"
// with the value "]", which would come back at the next start as a section's head with every
// variable after it gone: OK (as Enter presses it) refuses each in a box that names the field
// and the character, the dialog stays open on its page with the cell current, and the options
// stay as they were. So too a second variable without a name and a map without one, which the
// file would lose.
TEST_F(VenstersTest, OptionsOkRefusesATextTheFilesCannotKeep) {
  ProgramOptions->Variabelen.Add("x=1");
  ProgramOptions->Variabelen.Add("c=3");
  const auto variabele = [](TOptiesForm& f) {
    auto* t = qobject_cast<QTableWidget*>(f.Controle("VariabelenStringGrid"));
    ASSERT_GE(t->rowCount(), 2);
    t->item(0, 0)->setText("[b");
    t->item(0, 1)->setText("]");
  };
  // Rows the file would lose: a second variable without a name, a map without one.
  const auto naamloos = [](TOptiesForm& f) {
    auto* t = qobject_cast<QTableWidget*>(f.Controle("VariabelenStringGrid"));
    ASSERT_GE(t->rowCount(), 2);
    t->item(0, 0)->setText("");
    t->item(1, 0)->setText("");
  };
  const auto kaart = [](TOptiesForm& f) {
    auto* t = qobject_cast<QTableWidget*>(f.Controle("KaartStringGrid"));
    ASSERT_GE(t->rowCount(), 3);
    t->item(2, 1)->setText("kaarten/wijk.png");
  };
  struct TGeval {
    std::string Beeld;
    std::function<void(TOptiesForm&)> Typ;
    std::string Melding, Pagina;
    int Rij = -1;  // the grid's cell that is current
    const char* Raster = "VariabelenStringGrid";
  };
  const TGeval gevallen[] = {
      {"tekst_1", [](TOptiesForm& f) { Typ(f.Controle("KnooppuntSetNaam1Edit"), "Mof 't Hof"); }, "Naam bevat quote(s).",
       "Netwerk/Objectconfiguraties/Knooppunt"},
      {"tekst_2", [](TOptiesForm& f) { Typ(f.Controle("KnooppuntSetNaam1Edit"), "Kast Łódź"); },
       "Naam bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren.", "Netwerk/Objectconfiguraties/Knooppunt"},
      {"variabelenaam", variabele, "Rij 1: Naam begint met het teken \"[\" (U+005B), dat het bestand daar niet kan bewaren.",
       "Editor/Variabelen", 0},
      {"variabelen_zonder_naam", naamloos,
       "Rij 2: Naam is leeg, net als in rij 1; het bestand bewaart maar één rij zonder naam.", "Editor/Variabelen", 1},
      {"kaart_zonder_naam", kaart, "Rij 3: Naam is leeg; het bestand bewaart een rij alleen onder een naam.",
       "Geografie/Kaarten", 2, "KaartStringGrid"},
  };
  const std::string naamVoor = ProgramOptions->Wexa_DefaultKnooppuntSetNaam[1];
  const std::vector<std::string> variabelenVoor = ProgramOptions->Variabelen.Lines();
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.Beeld);
    TOptiesForm f;
    TQtUserInterface qt(&f, nullptr, nullptr);
    TUserInterfaceScope scope(qt);
    f.Setup();
    f.FormShow();
    f.resize(900, 640);
    f.show();
    g.Typ(f);
    f.ToonPagina("Editor/Algemeen");  // another page in front
    QString gezien;
    LeesWeigering(f, gezien, "opties_weigert_" + g.Beeld);
    static_cast<QDialog&>(f).accept();
    EXPECT_EQ(gezien.toStdString(), g.Melding);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.HuidigePagina(), g.Pagina);
    if (g.Rij >= 0) {
      auto* t = qobject_cast<QTableWidget*>(f.Controle(g.Raster));
      EXPECT_EQ(t->currentRow(), g.Rij);
      EXPECT_EQ(t->currentColumn(), 0);
    }
    EXPECT_EQ(ProgramOptions->Wexa_DefaultKnooppuntSetNaam[1], naamVoor);
    EXPECT_EQ(ProgramOptions->Variabelen.Lines(), variabelenVoor);
    EXPECT_TRUE(ProgramOptions->Kaarten.empty());
    f.reject();
  }
}

TEST_F(VenstersTest, OptionsOkWithoutChangeKeepsFlagsFalseAndCalcChangeIsBig) {
  TOptiesForm f;
  f.Setup();
  f.FormShow();
  ASSERT_TRUE(f.OkButtonClick());
  EXPECT_FALSE(f.TypeItemsChanged || f.ResultColorsChanged || f.DefaultObjectsChanged || f.CalcChanged);
  f.Setup();
  f.FormShow();
  Typ(f.Controle("LS_UminEdit"), "200");
  ASSERT_TRUE(f.OkButtonClick());
  EXPECT_TRUE(f.CalcChanged);
  EXPECT_EQ(ProgramOptions->Calc.LS_Umin, 200);
}

TEST_F(VenstersTest, OptionsMarksAndUnitSwitchAndReadOnly) {
  OptionKeyPresent[2][OptionKeyFlag("Editor", "Backupinterval")] = true;
  ProgramOptions->Naam = "Net";
  ProgramOptions->Calc.Frequentie = 50;
  ProgramOptions->Calc.IEC61363_ms = false;
  ProgramOptions->Calc.IEC61363_t1 = 1;
  TOptiesForm f;
  f.Setup();
  f.FormShow();
  EXPECT_EQ(f.windowTitle().toStdString(), "Opties [Net]");
  EXPECT_TRUE(f.IsGemarkeerd("BackupIntervalSpinEdit"));
  EXPECT_TRUE(f.Label("BackupIntervalSpinEdit")->font().underline());
  EXPECT_FALSE(f.IsGemarkeerd("NFProtectionCheckBox"));
  // From periods to milliseconds at 50 Hz: 1 period is 20 ms.
  auto* ms = f.Controle("IEC61363_EenhedenRadioGroup")->findChildren<QAbstractButton*>().at(1);
  ms->click();
  EXPECT_EQ(static_cast<QLineEdit*>(f.Controle("IEC61363_t1Edit"))->text().toStdString(), "20");
  ProgramOptions->ReadOnly = true;
  f.Setup();
  f.FormShow();
  EXPECT_FALSE(f.OkButton->isVisibleTo(&f));
}

// What the pages show beside their controls: the hints (the fault resistances' built at the
// showing), a group's hint, the prices in the options' currency, the captions of the source
// sets, the Info page's help file, and the folder browsers' own titles.
TEST_F(VenstersTest, OptionsPagesShowTheirHintsCaptionsAndUnits) {
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  ProgramOptions->Valuta = "€";
  TOptiesForm f;
  f.Setup();
  f.resize(1100, 720);
  f.show();
  EXPECT_EQ(f.Controle("AV_KabelResolutieSpinEdit")->toolTip().toStdString(),
            "Wandelende aansluiting stopt om de zoveel meter");
  EXPECT_EQ(f.Controle("V_FoutweerstandenRadioGroup")->toolTip().split("\n").size(), 10);
  EXPECT_EQ(f.Controle("SA_GeenEilandKnooppuntenCheckBox")->toolTip().toStdString(),
            "Netdeelgrens schakelen is geen probleem");
  QWidget* extreem = f.Controle("LS_MinimaleBelastingEdit")->parentWidget();
  while (extreem && !qobject_cast<QGroupBox*>(extreem)) extreem = extreem->parentWidget();
  ASSERT_NE(extreem, nullptr);
  EXPECT_EQ(static_cast<QGroupBox*>(extreem)->title().toStdString(), "Extreme situaties");
  EXPECT_TRUE(extreem->toolTip().startsWith("Avondsituatie: minimale opwekking en 100 % belasting"));
  // The unit after a control is the label that follows it in its row.
  const auto eenheid = [&f](const char* naam) {
    QWidget* rij = f.Controle(naam)->parentWidget();
    std::string laatste;
    for (QLabel* l : rij->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) laatste = l->text().toStdString();
    return laatste;
  };
  EXPECT_EQ(eenheid("KST_kWh_LSEdit"), "€/kWh");
  EXPECT_EQ(eenheid("KST_kW_HSEdit"), "€/kW/jaar");
  EXPECT_EQ(eenheid("LS_PrijsKWhVerliesEdit"), "€/kWh");
  EXPECT_EQ(eenheid("KST_VerliesFactorEdit"), "Tv = lf ·Tb + (1-lf)·Tb²/8760");
  // A table's cell is captioned by its row.
  EXPECT_EQ(f.Label("KST_kW_MSEdit")->text().toStdString(), "MS");
  f.ToonPagina("Netwerk/Objectdefaults/Netvoeding");
  for (const char* tekst : {"Fasespanning indien < 1000 V", "Gekoppelde spanning indien >= 1000 V"}) {
    bool gezien = false;
    for (QLabel* l : f.Pagina("Netwerk/Objectdefaults/Netvoeding")->findChildren<QLabel*>())
      gezien = gezien || (l->text() == tekst && l->isVisibleTo(&f));
    EXPECT_TRUE(gezien) << tekst;
  }
  Schermafdruk(f, "opties_netvoeding_bijschriften");
  f.show();
  f.ToonPagina("Bestandslokaties/Info");
  auto* help = f.Pagina("Bestandslokaties/Info")->findChild<QLabel*>("InfoHelpbestand");
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisibleTo(&f));
  bool helpCaption = false;
  for (QLabel* l : f.Pagina("Bestandslokaties/Info")->findChildren<QLabel*>()) helpCaption |= l->text() == "Helpbestand:";
  EXPECT_TRUE(helpCaption);
  EXPECT_TRUE(f.Pagina("Bestandslokaties/Info")->findChild<QLabel*>("InfoApplicatie")->text().endsWith(" UTC"));
  Schermafdruk(f, "opties_info");
  f.show();
  // The network folder's browser is titled as its own.
  ui.AnswerFolder(false);
  f.ToonPagina("Bestandslokaties/Algemeen");
  f.Controle("NWFDirEdit")->findChild<QPushButton*>("Knop")->click();
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Text, "Selecteer netwerkbestanden-map");
  EXPECT_EQ(f.Controle("KQ9_OnderhoudMapEdit")->findChild<QPushButton*>("Knop")->text().toStdString(), "Bladeren...");
  EXPECT_EQ(f.Controle("WexaDirEdit")->findChild<QPushButton*>("Knop"), nullptr);
  f.reject();
}

// The variables' grid is filled in cell by cell: Tab walks its cells and leaves it after the
// last one, so that the keyboard reaches OK (a plain grid would start again at its first cell).
TEST_F(VenstersTest, TabLeavesTheOptionsGridAfterItsLastCell) {
  const TStringList eerder = ProgramOptions->Variabelen;
  ProgramOptions->Variabelen.Clear();
  ProgramOptions->Variabelen.Add("A=1");
  ProgramOptions->Variabelen.Add("B=2");
  {
    TOptiesForm f;
    f.Setup();
    f.resize(1100, 720);
    f.show();
    for (int i = 0; i < 100 && QApplication::activeWindow() != &f; ++i) {
      f.activateWindow();
      QCoreApplication::processEvents();
    }
    ASSERT_EQ(QApplication::activeWindow(), &f);
    f.ToonPagina("Editor/Variabelen");
    auto* t = qobject_cast<QTableWidget*>(f.Controle("VariabelenStringGrid"));
    ASSERT_NE(t, nullptr);
    ASSERT_GE(t->rowCount(), 2);
    t->setFocus(Qt::TabFocusReason);
    t->setCurrentCell(0, 0);
    const int cellen = t->rowCount() * t->columnCount();
    int inRaster = 0;
    for (; inRaster <= cellen && QApplication::focusWidget() == t; ++inRaster) {
      QKeyEvent toets(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      QApplication::sendEvent(t, &toets);
    }
    EXPECT_NE(QApplication::focusWidget(), t);
    EXPECT_EQ(inRaster, cellen);  // every cell once, then on
    f.reject();
  }
  ProgramOptions->Variabelen = eerder;
}

TEST_F(VenstersTest, ScreenshotsOfEveryOptionsPage) {
  TOptiesForm f;
  f.Setup();
  f.resize(1100, 720);
  f.show();
  // It opens on the page its tree shows.
  EXPECT_EQ(f.HuidigePagina(), "Editor/Algemeen");
  EXPECT_EQ(f.PaginaBoom->currentItem()->data(0, Qt::UserRole).toString().toStdString(), f.HuidigePagina());
  for (const TOptiePagina& p : OptiePaginas()) {
    f.ToonPagina(p.Pad);
    std::string naam = "opties " + p.Pad;
    for (char& c : naam)
      if (c == '/' || c == ' ') c = '_';
    Schermafdruk(f, naam);
    f.show();
  }
}

// The body-resistance chart runs to 10000 V: its last voltage, centred under the right end of
// the axis, stands whole within the chart at any size, so nothing is drawn at the edge.
TEST_F(VenstersTest, TheBodyResistanceChartShowsItsLastVoltageWhole) {
  for (const QSize maat : {QSize(260, 160), QSize(420, 220)}) {
    TLichaamsweerstandGrafiek g;
    g.SetItem(1);
    const QImage img = Schermafdruk(g, "lichaamsweerstand_" + std::to_string(maat.width()), maat);
    int donker = 0;
    for (int y = img.height() - 30; y < img.height(); ++y)
      for (int x = img.width() - 2; x < img.width(); ++x) donker += qGray(img.pixel(x, y)) < 200 ? 1 : 0;
    EXPECT_EQ(donker, 0) << maat.width();
  }
}

// A blank type-library field names, in grey, the library in force; a file set in the option
// is shown as it is.
TEST_F(VenstersTest, TheTypeLibraryFieldNamesTheFileInForce) {
  const std::string eerder = LoadedTypeFiles.FileNaam1;
  LoadedTypeFiles.FileNaam1 = "/opt/wexa/Types.xlsx";
  ProgramOptions->TypeFile1.clear();
  TOptiesForm f;
  f.Setup();
  f.resize(1100, 720);
  f.show();
  f.ToonPagina("Bestandslokaties/Algemeen");
  ASSERT_NE(f.Controle("TypeFileEdit1"), nullptr);
  auto* edit = f.Controle("TypeFileEdit1")->findChild<QLineEdit*>("Edit");
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->text().isEmpty());
  EXPECT_EQ(edit->placeholderText().toStdString(), "In gebruik: /opt/wexa/Types.xlsx");
  Schermafdruk(f, "opties_typebestand_in_gebruik");
  LoadedTypeFiles.FileNaam1 = eerder;
}

// A press in a footer file edit opens the picture or the text dialog by the content its item
// shows, started at the edit's file; other contents and buttons leave the edit to itself.
TEST_F(VenstersTest, FooterFileEditsPickPicturesOrTextFilesByTheirContent) {
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  TOptiesForm f;
  f.Setup();
  f.FormShow();
  auto* inhoud = static_cast<QComboBox*>(f.Controle("PlotFooterItemInhoud2"));
  auto* edit = static_cast<QLineEdit*>(f.Controle("PlotFooterBestandEdit2"));
  ASSERT_NE(inhoud, nullptr);
  ASSERT_NE(edit, nullptr);
  auto druk = [edit](Qt::MouseButton knop) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), edit->mapToGlobal(QPointF(5, 5)), knop, knop,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &e);
  };
  edit->setText("/data/logo/oud.bmp");
  inhoud->setCurrentIndex(2);  // "afbeelding"
  ui.AnswerOpenFile(true, {"/data/logo/nieuw.jpg"});
  druk(Qt::LeftButton);
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Choice.Title, "Selecteer afbeelding");
  EXPECT_EQ(ui.Asked[0].Choice.InitialDir, "/data/logo");
  EXPECT_EQ(ui.Asked[0].Choice.FileName, "oud.bmp");
  EXPECT_EQ(edit->text().toStdString(), "/data/logo/nieuw.jpg");
  inhoud->setCurrentIndex(3);  // "tekstbestand"; cancelled, the text stays
  ui.AnswerOpenFile(false);
  druk(Qt::LeftButton);
  ASSERT_EQ(ui.Asked.size(), 2u);
  EXPECT_EQ(ui.Asked[1].Choice.Title, "Selecteer tekstbestand");
  EXPECT_EQ(edit->text().toStdString(), "/data/logo/nieuw.jpg");
  druk(Qt::RightButton);
  inhoud->setCurrentIndex(4);  // "bestandsnaam": a text of its own, no file
  druk(Qt::LeftButton);
  EXPECT_EQ(ui.Asked.size(), 2u);
  // What was picked is what OK stores.
  ASSERT_TRUE(f.OkButtonClick());
  EXPECT_EQ(ProgramOptions->Plot_Footer_Item_FileNaam[2], "/data/logo/nieuw.jpg");
}

// The online window over a loader of the test: the configured page, links within the site in
// the window, others in the browser only when the user says so, never a local file or script.
TEST_F(VenstersTest, OnlineWindowFollowsItsSiteAndAsksBeforeLeavingIt) {
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  std::vector<std::string> geladen, extern_;
  std::map<std::string, std::string> paginas = {
      {"https://www.voorbeeld.test/online/Wexa_7.15.2_NL.html",
       "<html><body><h1>Wexa 7.15.2</h1><p>Nieuw in deze versie: <a href=\"nieuws.html\">nieuws</a>, "
       "<a href=\"#onder\">onder</a>, <a href=\"https://ander.test/x\">elders</a>, "
       "<a href=\"file:///etc/passwd\">bestand</a>, <a href=\"javascript:alert(1)\">script</a>.</p>"
       "<img src=\"file:///dev/zero\"><p><a name=\"onder\">Onder</a></p></body></html>"},
      {"https://www.voorbeeld.test/online/nieuws.html", "<p>Het nieuws</p>"},
  };
  TOnlineForm f(
      nullptr,
      [&](const QUrl& adres, const TOnlineForm::TKlaar& klaar) {
        geladen.push_back(adres.toString().toStdString());
        const auto it = paginas.find(adres.toString().toStdString());
        if (it == paginas.end()) klaar({}, {}, "Host niet gevonden");
        else klaar(QByteArray::fromStdString(it->second), "text/html; charset=utf-8", {});
      },
      [&](const QUrl& u) {
        extern_.push_back(u.toString().toStdString());
        return true;
      });
  EXPECT_EQ(f.windowTitle().toStdString(), "Wexa Online");
  f.CheckOrShow(true, "https://www.voorbeeld.test/online/Wexa_7.15.2_NL.html");
  EXPECT_TRUE(f.isVisible());
  ASSERT_EQ(geladen.size(), 1u);
  EXPECT_NE(f.WebBrowser1->toPlainText().toStdString().find("Nieuw in deze versie"), std::string::npos);
  Schermafdruk(f, "online", QSize(893, 672));
  f.show();

  emit f.WebBrowser1->anchorClicked(QUrl("#onder"));  // within the page: no load
  EXPECT_EQ(geladen.size(), 1u);
  ui.AnswerMessage(mrNo);
  emit f.WebBrowser1->anchorClicked(QUrl("https://ander.test/x"));
  ui.AnswerMessage(mrYes);
  emit f.WebBrowser1->anchorClicked(QUrl("https://ander.test/x"));
  EXPECT_EQ(extern_, (std::vector<std::string>{"https://ander.test/x"}));
  ui.AnswerMessage(mrOk);
  emit f.WebBrowser1->anchorClicked(QUrl("file:///etc/passwd"));
  ui.AnswerMessage(mrOk);
  emit f.WebBrowser1->anchorClicked(QUrl("javascript:alert(1)"));
  ASSERT_EQ(ui.Asked.size(), 4u);
  EXPECT_NE(ui.Asked[2].Text.find("wordt niet geopend"), std::string::npos);
  EXPECT_EQ(extern_.size(), 1u);
  emit f.WebBrowser1->anchorClicked(QUrl("nieuws.html"));
  ASSERT_EQ(geladen.size(), 2u);
  EXPECT_EQ(geladen[1], "https://www.voorbeeld.test/online/nieuws.html");
  EXPECT_EQ(f.WebBrowser1->toPlainText().toStdString(), "Het nieuws");

  // A page that cannot be loaded says so, with a retry and the browser on offer.
  emit f.WebBrowser1->anchorClicked(QUrl("weg.html"));
  EXPECT_NE(f.WebBrowser1->toPlainText().toStdString().find("Host niet gevonden"), std::string::npos);
  Schermafdruk(f, "online_fout", QSize(893, 672));
  f.show();
  emit f.WebBrowser1->anchorClicked(QUrl("wexa:opnieuw"));
  EXPECT_EQ(geladen.back(), "https://www.voorbeeld.test/online/weg.html");
  emit f.WebBrowser1->anchorClicked(QUrl("wexa:browser"));
  EXPECT_EQ(extern_.back(), "https://www.voorbeeld.test/online/weg.html");
  EXPECT_EQ(ui.Pending(), 0u);

  // No address configured: nothing is loaded.
  const size_t aantal = geladen.size();
  f.CheckOrShow(true, "");
  EXPECT_EQ(geladen.size(), aantal);
  EXPECT_NE(f.WebBrowser1->toPlainText().toStdString().find("geen online adres"), std::string::npos);
}

// The company information shows pictures from its own folder only, each read within a bound;
// a picture named elsewhere, or a device that never ends, is left out.
TEST_F(VenstersTest, CompanyInformationShowsPicturesOfItsOwnFolderOnly) {
  const fs::path map = test::RunMap() / "vensters_gui_test" / "bedrijfsinfo";
  fs::remove_all(map.parent_path());
  fs::create_directories(map / "plaatjes");
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(QString::fromStdString((map / "plaatjes" / "logo.png").string())));
  ASSERT_TRUE(logo.save(QString::fromStdString((map.parent_path() / "buiten.png").string())));
  fs::create_symlink(map.parent_path() / "buiten.png", map / "link.png");
  const fs::path bestand = map / "info.html";
  std::ofstream(bestand) << "<html><body><h2>Netbeheer Rietveld</h2><p><img src=\"plaatjes/logo.png\"> "
                            "<img src=\"../buiten.png\"> <img src=\"link.png\"> <img src=\"/dev/zero\"> "
                            "<img src=\"https://ander.test/x.png\"></p><p>Storingsnummer 0800-1234</p></body></html>";
  TCompanyInfoForm f;
  f.Laad(bestand.string());
  EXPECT_NE(f.RichEdit1->toPlainText().toStdString().find("Storingsnummer"), std::string::npos);
  QTextDocument* d = f.RichEdit1->document();
  EXPECT_TRUE(d->resource(QTextDocument::ImageResource, QUrl("plaatjes/logo.png")).isValid());
  for (const char* weg : {"../buiten.png", "link.png", "/dev/zero", "file:///dev/zero", "https://ander.test/x.png"})
    EXPECT_FALSE(d->resource(QTextDocument::ImageResource, QUrl(weg)).isValid()) << weg;
  Schermafdruk(f, "bedrijfsinfo_html", QSize(893, 672));
  // Without a folder, as for the online page: no picture at all.
  TBegrensdDocument zonder;
  EXPECT_FALSE(zonder.resource(QTextDocument::ImageResource, QUrl::fromLocalFile(
                                                                   QString::fromStdString((map / "plaatjes" / "logo.png").string())))
                   .isValid());
}

// The window's own loader against a TLS server of the test on the loopback address: a page,
// a redirect within the site, one off the site, and a page over the bound.
TEST_F(VenstersTest, TheHttpsLoaderStaysWithinTheSiteAndTheBound) {
  const fs::path map = test::RunMap() / "vensters_gui_test" / "tls";
  fs::remove_all(map);
  fs::create_directories(map);
  const std::string sleutel = (map / "sleutel.pem").string(), certificaat = (map / "cert.pem").string();
  ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost -addext "
                         "subjectAltName=DNS:localhost -keyout '" + sleutel + "' -out '" + certificaat +
                         "' > /dev/null 2>&1")
                            .c_str()),
            0);
  const QList<QSslCertificate> certs = QSslCertificate::fromPath(QString::fromStdString(certificaat));
  ASSERT_EQ(certs.size(), 1);
  QFile k(QString::fromStdString(sleutel));
  ASSERT_TRUE(k.open(QIODevice::ReadOnly));
  QSslConfiguration server = QSslConfiguration::defaultConfiguration();
  server.setLocalCertificate(certs.front());
  server.setPrivateKey(QSslKey(k.readAll(), QSsl::Rsa));
  QSslServer tls;
  tls.setSslConfiguration(server);
  ASSERT_TRUE(tls.listen(QHostAddress::LocalHost, 0));
  const QString site = QString("https://localhost:%1").arg(tls.serverPort());
  QObject::connect(&tls, &QTcpServer::pendingConnectionAvailable, &tls, [&] {
    while (auto* sock = static_cast<QSslSocket*>(tls.nextPendingConnection())) {
      auto vraag = std::make_shared<QByteArray>();
      QObject::connect(sock, &QIODevice::readyRead, sock, [sock, vraag, site] {
        vraag->append(sock->readAll());
        if (!vraag->contains("\r\n\r\n")) return;
        const QByteArray pad = vraag->split(' ').value(1);
        QByteArray antwoord;
        if (pad == "/online/a.html") {
          antwoord = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 12\r\n\r\n<p>Hallo</p>";
        } else if (pad == "/binnen.html") {
          antwoord = "HTTP/1.1 302 Found\r\nLocation: " + site.toUtf8() + "/online/a.html\r\nContent-Length: 0\r\n\r\n";
        } else if (pad == "/weg.html") {
          antwoord = "HTTP/1.1 302 Found\r\nLocation: https://ander.test/x\r\nContent-Length: 0\r\n\r\n";
        } else {
          const QByteArray groot(TOnlineForm::MaxPagina + 10, 'x');
          antwoord = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                     QByteArray::number(groot.size()) + "\r\n\r\n" + groot;
        }
        sock->write(antwoord);
        sock->disconnectFromHost();
      });
      QObject::connect(sock, &QAbstractSocket::disconnected, sock, &QObject::deleteLater);
    }
  });
  QSslConfiguration client = QSslConfiguration::defaultConfiguration();
  client.setCaCertificates(certs);
  QNetworkAccessManager net;
  const TOnlineForm::TLader lader = HttpsLader(&net, &client);
  struct TUitkomst {
    QByteArray Inhoud;
    QString Soort, Fout;
  };
  auto haal = [&](const QString& pad) {
    TUitkomst u;
    QEventLoop lus;
    QTimer::singleShot(20000, &lus, &QEventLoop::quit);
    lader(QUrl(site + pad), [&](const QByteArray& inhoud, const QString& soort, const QString& fout) {
      u = {inhoud, soort, fout};
      lus.quit();
    });
    lus.exec();
    return u;
  };
  const TUitkomst a = haal("/online/a.html");
  EXPECT_EQ(a.Fout.toStdString(), "");
  EXPECT_EQ(a.Inhoud, "<p>Hallo</p>");
  EXPECT_EQ(a.Soort, "text/html");
  EXPECT_EQ(haal("/binnen.html").Inhoud, "<p>Hallo</p>");
  const TUitkomst weg = haal("/weg.html");
  EXPECT_TRUE(weg.Inhoud.isEmpty());
  EXPECT_NE(weg.Fout.toStdString().find("buiten de site"), std::string::npos) << weg.Fout.toStdString();
  const TUitkomst groot = haal("/groot.html");
  EXPECT_TRUE(groot.Inhoud.isEmpty());
  EXPECT_NE(groot.Fout.toStdString().find("te groot"), std::string::npos) << groot.Fout.toStdString();
  // Without the test's certificate the server is not trusted (a manager of its own, so that no
  // connection already made is used again).
  QNetworkAccessManager net2;
  const TOnlineForm::TLader systeem = HttpsLader(&net2);
  TUitkomst s;
  {
    QEventLoop lus;
    QTimer::singleShot(20000, &lus, &QEventLoop::quit);
    systeem(QUrl(site + "/online/a.html"), [&](const QByteArray& inhoud, const QString& soort, const QString& fout) {
      s = {inhoud, soort, fout};
      lus.quit();
    });
    lus.exec();
  }
  EXPECT_TRUE(s.Inhoud.isEmpty());
  EXPECT_FALSE(s.Fout.isEmpty());
}

TEST(OnlineVenster, OnlyHttpsOnTheSameHostAndPortStaysWithinTheSite) {
  const QUrl pagina("https://www.voorbeeld.test/online/Wexa_7.15.2_NL.html");
  struct Geval {
    const char* link;
    bool binnen;
  };
  const Geval gevallen[] = {
      {"https://www.voorbeeld.test/online/x.html", true},
      {"https://WWW.Voorbeeld.test/", true},
      {"https://www.voorbeeld.test:443/y", true},
      {"http://www.voorbeeld.test/online/x.html", false},
      {"https://www.voorbeeld.test:8443/y", false},
      {"https://ander.test/", false},
      {"https://www.voorbeeld.test.ander.test/", false},
      {"https://www.voorbeeld.test@ander.test/", false},
      {"https://iemand@www.voorbeeld.test/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(TOnlineForm::BinnenSite(pagina, QUrl(g.link)), g.binnen) << g.link;
}

TEST_F(VenstersTest, TextWindowShowsAndEditsLines) {
  TMemoForm m;
  m.NietModaal = true;
  TStringList l;
  l.Add("eerste");
  l.Add(R"(Checking={"Kabels":{"Te lang":["k1"]}})");
  // Shown lines are read only; a list to edit takes typing.
  m.ShowStringList("Fouten in types", l);
  EXPECT_TRUE(m.RichEdit->isReadOnly());
  m.EditStringList("Commentaar", "Bewaren?", l);
  EXPECT_FALSE(m.RichEdit->isReadOnly());
  EXPECT_EQ(m.Regels().Lines(),
            (std::vector<std::string>{"eerste", "Check log", " -Kabels", "   -Te lang [1]", "      -k1"}));
  Schermafdruk(m, "tekstvenster", {700, 400});
  // Printing to a PDF: margins that leave no room give an empty job.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((Schermafdrukken() / "tekst.pdf").string()));
  EXPECT_EQ(m.PrintLines(printer, m.Regels()), 1);
  m.SetMarges(20, 20, 2, 2);
  EXPECT_EQ(m.PrintLines(printer, m.Regels()), 0);
}

TEST_F(VenstersTest, TableWindowGridSortAndText) {
  TMemoForm m;
  m.NietModaal = true;
  TStringGridForm g(&m);
  TTabel t;
  t.Titel = "Knooppunten";
  t.AddBeschrijving("Spanningen na de loadflow");
  t.AddKolom("Knooppunt", "Naam", "", 'C', 0, 0);
  t.AddKolom("Spanning", "U", "V", 'R', 0, 0);
  t.AddKolom("Spanning", "Umin", "V", 'R', 0, 0);
  const char* namen[] = {"Station", "Kast 1", "Kast 2", "Woning 7"};
  const char* u[] = {"231,0", "228,4", "226,9", "224,1"};
  for (int r = 0; r < 4; ++r) {
    t.AddCell(0, r, namen[r]);
    t.AddNextCell(u[r]);
    t.AddNextCell("207");
  }
  g.VulTabel(t, 0);
  EXPECT_EQ(g.Model->Raster().KopRijen, 3);
  g.SorteerKolom(1);
  EXPECT_EQ(g.Model->Raster().Rijen[3][0], "Woning 7");
  EXPECT_TRUE(g.SelecterenButton->isHidden());
  Schermafdruk(g, "tabelvenster", {640, 360});
}

TEST_F(VenstersTest, PickListSortsAndWidens) {
  TSelecteerForm s;
  s.setWindowTitle("Selecteer een groei met een lange omschrijving die breder is");
  s.ClearAll();
  s.StartFill();
  s.AddColumn("Naam", 160);
  s.AddColumn("Percentage", 100);
  const char* namen[] = {"Woningen", "Bedrijven", "Laadpalen"};
  for (int i = 0; i < 3; ++i) {
    const int r = s.AddItem(namen[i], i, i == 1 ? "Groei van bedrijven" : "");
    s.AddSubItem(r, std::to_string(i + 1) + " %");
  }
  s.Sort(0);
  EXPECT_EQ(s.ItemCaption(0), "Bedrijven");
  EXPECT_EQ(s.ItemData(0), 1);
  Schermafdruk(s, "keuzelijst");
  EXPECT_GE(s.width(), 8 * 59 + 60);
}

// A picker of several columns (the variants to delete: name and description) shows them as
// columns with their captions, not as one text per row.
TEST_F(VenstersTest, APickerOfSeveralColumnsShowsThemAsColumns) {
  TNetwerk* n = CreateNetwork();
  for (const auto& [naam, omschrijving] : {std::pair{"Uitbreiding", "Nieuwe wijk aan de noordkant"},
                                           std::pair{"Sanering", "Oude kabels vervangen"}}) {
    TVariant* v = CreateVariant();
    v->Naam = naam;
    v->Omschrijving = omschrijving;
    n->VariantLijst.push_back(v);
  }
  TSelecteerForm s;
  TQtUserInterface qt(nullptr, &s, nullptr);
  TUserInterfaceScope scope(qt);
  bool gezien = false;
  QTimer::singleShot(0, &s, [&] {
    gezien = true;
    QTreeWidget* lijst = s.ListView;
    EXPECT_EQ(lijst->columnCount(), 2);
    EXPECT_EQ(lijst->headerItem()->text(0).toStdString(), "Naam");
    EXPECT_EQ(lijst->headerItem()->text(1).toStdString(), "Omschrijving");
    EXPECT_EQ(lijst->topLevelItemCount(), 2);
    if (lijst->topLevelItemCount() == 2) {
      EXPECT_EQ(lijst->topLevelItem(0)->text(0).toStdString(), "Uitbreiding");
      EXPECT_EQ(lijst->topLevelItem(1)->text(0).toStdString(), "Sanering");
      EXPECT_EQ(lijst->topLevelItem(1)->text(1).toStdString(), "Oude kabels vervangen");
      Schermafdruk(s, "keuzelijst_kolommen");
      lijst->topLevelItem(1)->setSelected(true);
    }
    s.accept();
  });
  std::vector<TVariant*> gekozen;
  EXPECT_TRUE(PickVariantToDelete(*n, "verwijderen", gekozen));
  EXPECT_TRUE(gezien);
  EXPECT_EQ(gekozen, std::vector<TVariant*>{n->VariantLijst.at(1)});
  ClearNetwork(*n);
  FreeNetwork(n);
}

// Help on a desktop without a browser: xdg-open (a stub that fails as it does then) shows
// nothing, and the user is told so and where the help file lies; one that shows the page
// leaves the user alone.
TEST_F(VenstersTest, HelpWithoutABrowserNamesTheHelpFile) {
  const fs::path map = test::RunMap() / "vensters_gui_test" / "help";
  fs::create_directories(map / "bin");
  const fs::path pagina = map / "index.html";
  std::ofstream(pagina) << "<html><body>Help</body></html>\n";
  const fs::path stub = map / "bin" / "xdg-open";
  const std::string pad = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", ((map / "bin").string() + ":" + pad).c_str(), 1);
  for (const int afloop : {0, 3}) {  // 3: xdg-open found no program for the file
    SCOPED_TRACE(afloop);
    {
      std::ofstream s(stub);
      s << "#!/bin/sh\nexit " << afloop << "\n";
    }
    fs::permissions(stub, fs::perms::owner_all);
    TScriptedUserInterface ui;
    ui.Strict = false;
    TUserInterfaceScope scope(ui);
    OpenHelpPagina(pagina.string());
    // Until the desktop's answer came and its process went.
    QElapsedTimer t;
    t.start();
    while (!qApp->findChildren<QProcess*>().isEmpty() && t.elapsed() < 20000) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QThread::msleep(5);
    }
    EXPECT_TRUE(qApp->findChildren<QProcess*>().isEmpty());
    if (afloop == 0) {
      EXPECT_TRUE(ui.Asked.empty());
    } else {
      ASSERT_EQ(ui.Asked.size(), 1u);
      EXPECT_EQ(ui.Asked[0].Text.rfind("Er is geen programma gevonden om de help te tonen.", 0), 0u) << ui.Asked[0].Text;
      EXPECT_NE(ui.Asked[0].Text.find(pagina.string()), std::string::npos) << ui.Asked[0].Text;
    }
  }
  setenv("PATH", pad.c_str(), 1);
}

TEST_F(VenstersTest, SmallWindowsShowTheirTexts) {
  const fs::path map = test::RunMap() / "vensters_gui_test";
  fs::create_directories(map);
  {
    TConfiguratieForm c(nullptr, (map / "Wexa.cfg").string());
    Schermafdruk(c, "configuratie");
  }
  {
    TOptiesBestandForm o;
    Schermafdruk(o, "nieuw_optiesbestand");
  }
  {
    TIntroForm i;
    i.SetStatus(1);
    Schermafdruk(i, "intro");
  }
  {
    TAboutBox a;
    Schermafdruk(a, "info");
  }
  {
    std::ofstream(map / "bedrijf.rtf") << R"({\rtf1{\fonttbl{\f0 Arial;}}\f0 Netbeheer Noord\par Storingsnummer: 0800-1234\par})";
    TCompanyInfoForm c;
    c.Laad((map / "bedrijf.rtf").string());
    EXPECT_EQ(c.RichEdit1->toPlainText().toStdString(), "Netbeheer Noord\nStoringsnummer: 0800-1234\n");
    c.Laad((map / "ontbreekt.rtf").string());  // a missing file keeps the text
    EXPECT_FALSE(c.RichEdit1->toPlainText().isEmpty());
    Schermafdruk(c, "bedrijfsinfo", {600, 300});
  }
}

TEST_F(VenstersTest, MapBackgroundDrawsTheNetworkOverItsPicture) {
  const fs::path map = test::RunMap() / "vensters_gui_test";
  fs::create_directories(map);
  QImage plaatje(400, 300, QImage::Format_RGB32);
  plaatje.fill(QColor(0xE8, 0xF0, 0xE0));
  ASSERT_TRUE(plaatje.save(QString::fromStdString((map / "wijk.bmp").string()), "BMP"));
  ProgramOptions->Kaarten.push_back(new TKaart{false, "Wijk", (map / "wijk.bmp").string(), 1000, 2000, 1400, 1700});
  TNetwerk* net = CreateNetwork();
  TSheet* blad = CreateSheet(net);
  net->SheetLijst.push_back(blad);
  std::vector<TKnooppunt*> knopen;
  for (auto [x, y] : {std::pair{1050.0, 1950.0}, {1200.0, 1950.0}, {1350.0, 1800.0}}) {
    TKnooppunt* k = CreateNode(net);
    AddNodePresentation(k, blad, 0, 0);
    k->GX = x;
    k->GY = y;
    net->KnoopLijst.push_back(k);
    knopen.push_back(k);
  }
  for (size_t i = 1; i < knopen.size(); ++i) {
    TTak* t = CreateBranch(net, 2, knopen[i - 1], knopen[i]);
    AddBranchPresentation(t, blad);
    net->TakLijst.push_back(t);
  }
  {
    TKaartForm f;
    f.SetUp(net, blad);
    f.resize(600, 450);
    f.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.KaartComboBox->currentIndex(), 0);
    ASSERT_FALSE(f.Beeld().isNull());
    // The first node at (50/400, 50/300) of the picture.
    EXPECT_EQ(knopen[0]->IX, 50);
    EXPECT_EQ(knopen[0]->IY, 50);
    EXPECT_NE(f.Beeld().pixel(50, 50), plaatje.pixel(50, 50));
    Schermafdruk(f, "kaartachtergrond");
  }
  ClearNetwork(*net);
  FreeNetwork(net);
}

}  // namespace
}  // namespace vensters_gui_test
}  // namespace wexa
