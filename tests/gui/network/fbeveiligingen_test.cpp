// The protection window on the bundled low-voltage example: the selected fuse and transformer
// on logarithmic axes, a PDF of the chart, and the close box that asks before it drops edited
// user characteristics.
#include "gui/network/fbeveiligingen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QXYSeries>
#include <QtWidgets/QApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QAction>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QComboBox>
#include <QtGui/QGuiApplication>
#include <QtCore/QBuffer>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGraphicsTextItem>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QToolButton>

#include <filesystem>
#include <set>
#include <map>
#include <fstream>

#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "gui/network/fmlineinputbox.h"
#include "gui/numericedit.h"
#include "gui/schermafdruk.h"
#include "gui/toetsenbord.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;

// The chart drawn on an A4 page of a PDF, as printing draws it on a printer's page.
QByteArray ChartPdf(TBeveiligingenForm& f) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    QPainter p;
    if (!p.begin(&pdf)) return {};
    f.Chart->render(&p);
    if (!p.end()) return {};
  }
  return bytes;
}

class BeveiligingenVenster : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    schermafdruk::ZorgVoorApplicatie();
    voorbeeld_test::BeginVoorbeeldSuite();
  }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }
  void SetUp() override {
    dir_ = test::RunMap() / ("fbeveiligingen_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    const fs::path kopie = dir_ / "lv-example.wnf";
    fs::copy_file(voorbeeld_test::VoorbeeldBestand("lv-example.wnf"), kopie, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(v.MOpenNetwerk(kopie.string(), 0));
    for (TSecundair* s : N().SecundairLijst) s->Selected = false;
    for (TTak* t : N().TakLijst) t->Selected = false;
    for (TSecundair* s : N().SecundairLijst)
      if (GetSecondaryKindCode(s) == skSmeltVeiligheid) {
        s->Selected = true;
        zekering = s;
        break;
      }
    for (TTak* t : N().TakLijst)
      if (GetBranchKindCode(t) == tkTrafo) {
        t->Selected = true;
        trafo = t;
        break;
      }
  }
  void TearDown() override { fs::remove_all(dir_); }

  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  TNetwerkVenster v;
  TNetwerk& N() { return *v.Netwerk(); }
  // The window set up on the selection (with the thermal capacity curves when asked), at its
  // usual size and shown; the chart's viewport, where the mouse goes.
  QWidget* Open(TBeveiligingenForm& f, bool thermisch) {
    f.Setup(N(), v.ActiveSheet);
    if (thermisch) f.ThermBelastbaarheid->setChecked(true);
    f.resize(1200, 900);
    f.show();
    QCoreApplication::processEvents();
    return f.Chart->viewport();
  }
  TSecundair* zekering = nullptr;
  TTak* trafo = nullptr;
  fs::path dir_;
};

TEST_F(BeveiligingenVenster, TheExamplesFuseAndTransformerOnLogarithmicAxes) {
  ASSERT_TRUE(zekering && trafo);
  TBeveiligingenForm f;
  f.Setup(N(), v.ActiveSheet);
  EXPECT_TRUE(f.Stroombeveiligingen->isChecked());
  EXPECT_TRUE(f.ThermBelastbaarheid->isEnabled());
  f.ThermBelastbaarheid->setChecked(true);  // the transformer's damage curve
  QChart* chart = f.Chart->chart();
  QStringList namen;
  for (QAbstractSeries* s : chart->series()) namen << s->name();
  const QString naam = QString::fromStdString(zekering->Naam.empty() ? " " : zekering->Naam);
  EXPECT_TRUE(namen.contains(naam + " (-10%)")) << namen.join("|").toStdString();
  EXPECT_TRUE(namen.contains(naam));
  EXPECT_TRUE(namen.contains(QString::fromStdString(trafo->Naam))) << namen.join("|").toStdString();
  for (QAbstractAxis* as : chart->axes()) {
    auto* log = qobject_cast<QLogValueAxis*>(as);
    ASSERT_NE(log, nullptr);
    EXPECT_GT(log->min(), 0);
    EXPECT_GT(log->max(), log->min());
  }
  // Every curve point lies where the axes can show it.
  for (QAbstractSeries* s : chart->series())
    if (auto* xy = qobject_cast<QXYSeries*>(s))
      for (const QPointF& p : xy->points()) EXPECT_TRUE(p.x() > 0 && p.y() > 0);

  const QImage beeld = schermafdruk::Schermafdruk(f, "beveiligingen", QSize(1200, 900));
  EXPECT_EQ(beeld.width(), 1200);
  // The axes' numbers as the value boxes write them: "0,1", and 1000 without a separator.
  QStringList getallen;
  for (const QGraphicsItem* i : f.Chart->scene()->items())
    if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(i); t && t->isVisible()) getallen << t->toPlainText();
  for (const char* getal : {"0,1", "1000"}) EXPECT_TRUE(getallen.contains(getal)) << getallen.join("|").toStdString();
  for (const char* getal : {"0.1", "1.000"}) EXPECT_FALSE(getallen.contains(getal)) << getal;

  const QByteArray pdf = ChartPdf(f);
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_GT(pdf.size(), 2000);
}

// Four fuses of the station drawn "kleur, geen stijl": each fuse in a colour of its own, its
// "-10%" curve in the colour of its melting curve.
TEST_F(BeveiligingenVenster, EachFuseOfTheSelectionInAColourOfItsOwn) {
  trafo->Selected = false;
  std::vector<std::string> namen;
  for (TSecundair* s : N().SecundairLijst)
    if (GetSecondaryKindCode(s) == skSmeltVeiligheid && namen.size() < 4) {
      s->Selected = true;
      s->Naam = "Zekering " + std::string(1, static_cast<char>('A' + namen.size()));
      namen.push_back(s->Naam);
    }
  ASSERT_EQ(namen.size(), 4u);
  TBeveiligingenForm f;
  Open(f, false);
  ASSERT_EQ(f.KleurEnStijl->currentText().toStdString(), "kleur, geen stijl");
  std::map<QString, QColor> kleur;
  for (QAbstractSeries* s : f.Chart->chart()->series())
    if (auto* xy = qobject_cast<QXYSeries*>(s)) kleur[xy->name()] = xy->pen().color();
  std::set<QRgb> verschillend;
  for (const std::string& n : namen) {
    const QString naam = QString::fromStdString(n);
    ASSERT_TRUE(kleur.count(naam) && kleur.count(naam + " (-10%)")) << n;
    EXPECT_EQ(kleur[naam], kleur[naam + " (-10%)"]) << n;
    verschillend.insert(kleur[naam].rgb());
  }
  EXPECT_EQ(verschillend.size(), 4u);
  schermafdruk::Schermafdruk(f, "beveiligingen_vier_zekeringen", QSize(1200, 900));
}

// The window opens at the size it was closed at (1200 by 900 the first time); any other size
// than that unchecks "Automatische venstergrootte", which brings the window back to it.
TEST_F(BeveiligingenVenster, TheWindowSizeIsKeptAndAutomaticSizeRestoresIt) {
  const TFormSize bewaard = ProtectionFormSize;
  ProtectionFormSize = {};
  {
    TBeveiligingenForm f;
    f.Setup(N(), v.ActiveSheet);
    f.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.size(), QSize(1200, 900));
    f.AutoVensterGrootte->setChecked(true);
    f.resize(1201, 900);
    EXPECT_FALSE(f.AutoVensterGrootte->isChecked());
    EXPECT_EQ(f.VensterBreedte->text(), "1201");
    // Typed back to 1200: the size, but the box stays as it was.
    f.VensterBreedte->setText("1200");
    f.VensterBreedte->setModified(true);
    emit f.VensterBreedte->editingFinished();
    EXPECT_EQ(f.width(), 1200);
    EXPECT_FALSE(f.AutoVensterGrootte->isChecked());
    f.resize(1000, 700);
    f.AutoVensterGrootte->click();
    EXPECT_TRUE(f.AutoVensterGrootte->isChecked());
    EXPECT_EQ(f.size(), QSize(1200, 900));
    EXPECT_FALSE(f.VensterHoogte->isEnabled());
    f.resize(1250, 850);
    EXPECT_TRUE(f.VensterHoogte->isEnabled());
    schermafdruk::Schermafdruk(f, "beveiligingen_venstergrootte");
    f.Sluiten();
    EXPECT_EQ(ProtectionFormSize, (TFormSize{1250, 850}));
  }
  TBeveiligingenForm g;
  EXPECT_EQ(g.size(), QSize(1250, 850));
  ProtectionFormSize = bewaard;
}

TEST_F(BeveiligingenVenster, TheCloseBoxAsksBeforeItDropsEditedCharacteristics) {
  TBeveiligingenForm f;
  f.Setup(N(), v.ActiveSheet);
  f.Naam->setEditText("Relais boven");
  f.VoegKarakteristiekToe();
  ASSERT_EQ(f.Grafiek().EditEigenKarakteristieken.size(), 1u);
  f.show();
  ui.AnswerMessage(mrCancel);
  f.close();
  EXPECT_TRUE(f.isVisible());  // cancelled: the window stays with its edits
  ui.AnswerMessage(mrNo);
  f.close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(N().EigenKarakteristiekLijst.empty());
  EXPECT_FALSE(f.bEigenKarakteristiekenGewijzigd());

  // "Sluiten" commits them.
  f.Setup(N(), v.ActiveSheet);
  f.Naam->setEditText("Relais boven");
  f.VoegKarakteristiekToe();
  f.Naam->setEditText("relais BOVEN");  // the same name in other letters adds nothing
  f.VoegKarakteristiekToe();
  EXPECT_EQ(f.Grafiek().EditEigenKarakteristieken.size(), 1u);
  f.show();
  f.Sluiten();
  EXPECT_TRUE(f.bEigenKarakteristiekenGewijzigd());
  EXPECT_EQ(N().EigenKarakteristiekLijst.size(), 1u);
  // An empty name is refused with the reason.
  f.Setup(N(), v.ActiveSheet);
  f.Naam->setEditText("");
  ui.AnswerMessage(mrOk);
  f.VoegKarakteristiekToe();
  ASSERT_FALSE(ui.Asked.empty());
  EXPECT_NE(ui.Asked.back().Text.find("mag niet leeg zijn"), std::string::npos);
}

// Escape closes as "Sluiten" does and keeps what the characteristics editor holds: a voltage
// typed and not yet left is kept; one that is no number is said first and the window stays with
// it. The close box asks about such a voltage too, and its "Ja" says it first as well. A new
// characteristic is not added at another voltage than the one typed.
TEST_F(BeveiligingenVenster, EscapeSaysARefusedVoltageOfTheCharacteristicFirst) {
  std::vector<std::string> meldingen;
  SetNumericEditErrorPresenter([&](QWidget*, const QString& m) { meldingen.push_back(m.toStdString()); });
  TBeveiligingenForm f;
  const auto open = [&] {
    Open(f, false);
    f.Paginas->setCurrentIndex(1);
    toetsenbord::Kies(f.Naam, 0);
  };
  const auto druk = [](QWidget* w, int toets) {
    QKeyEvent neer(QEvent::KeyPress, toets, Qt::NoModifier);
    QApplication::sendEvent(w, &neer);
  };
  Open(f, false);
  f.Paginas->setCurrentIndex(1);
  f.Naam->setEditText("Relais boven");
  toetsenbord::Typ(f.Unom, "abc");
  f.VoegKarakteristiekToe();
  EXPECT_TRUE(f.Grafiek().EditEigenKarakteristieken.empty());
  EXPECT_EQ(meldingen, std::vector<std::string>{"Unom: Ongeldige waarde."});
  toetsenbord::Typ(f.Unom, "0,4");
  f.VoegKarakteristiekToe();
  f.Sluiten();
  ASSERT_EQ(N().EigenKarakteristiekLijst.size(), 1u);

  const std::pair<const char*, double> gevallen[] = {{"abc", 0.4}, {"0,23", 0.23}};
  for (const auto& [tekst, unom] : gevallen) {
    SCOPED_TRACE(tekst);
    meldingen.clear();
    open();
    toetsenbord::Typ(f.Unom, tekst);
    druk(f.Unom, Qt::Key_Escape);
    const bool refused = std::string(tekst) == "abc";
    EXPECT_EQ(f.isVisible(), refused);
    EXPECT_EQ(meldingen.size(), refused ? 1u : 0u);
    EXPECT_EQ(N().EigenKarakteristiekLijst[0]->Unom, unom);
    if (refused) EXPECT_EQ(f.Unom->text().toStdString(), "abc");  // what was typed stays to be mended
    f.hide();
  }
  // The close box: asked, "Ja" says the refused voltage and the window stays; "Nee" drops it.
  meldingen.clear();
  open();
  toetsenbord::Typ(f.Unom, "abc");
  ui.AnswerMessage(mrYes);
  f.close();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(meldingen.size(), 1u);
  ui.AnswerMessage(mrNo);
  f.close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(N().EigenKarakteristiekLijst[0]->Unom, 0.23);
  EXPECT_EQ(ui.Pending(), 0u);
  SetNumericEditErrorPresenter({});
}

// A point that is no number ("4OO", letters O) is said with its row when the window would close,
// by "Sluiten", Escape or the close box's "Ja", whether or not the editor holds a characteristic;
// the window stays with the text and the stored curve keeps its points. Choosing another
// characteristic says it too, and the grid keeps it.
TEST_F(BeveiligingenVenster, APointThatIsNoNumberIsSaidAndTheWindowStaysWithIt) {
  TBeveiligingenForm f;
  Open(f, false);
  f.Paginas->setCurrentIndex(1);
  for (const char* naam : {"Relais boven", "Relais onder"}) {
    f.Naam->setEditText(naam);
    f.VoegKarakteristiekToe();
  }
  toetsenbord::Kies(f.Naam, 0);
  const char* cellen[3][2] = {{"100", "10"}, {"400", "1"}, {"5000", "0,1"}};
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 2; ++k) f.Punten->setItem(r, k, new QTableWidgetItem(cellen[r][k]));
  f.Sluiten();
  ASSERT_EQ(N().EigenKarakteristiekLijst.size(), 2u);
  const std::vector<double> opgeslagen = {100, 400, 5000};
  ASSERT_EQ(N().EigenKarakteristiekLijst[0]->I, opgeslagen);

  const auto druk = [](QWidget* w, int toets) {
    QKeyEvent neer(QEvent::KeyPress, toets, Qt::NoModifier);
    QApplication::sendEvent(w, &neer);
  };
  const auto gezegd = [&](const std::string& melding) {
    ASSERT_FALSE(ui.Asked.empty());
    EXPECT_EQ(ui.Asked.back().Text, melding);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Punten->item(1, 0)->text().toStdString(), "4OO");
    EXPECT_EQ(f.Punten->currentRow(), 1);
    EXPECT_EQ(N().EigenKarakteristiekLijst[0]->I, opgeslagen);
  };
  for (const bool bewerkt : {true, false}) {
    SCOPED_TRACE(bewerkt ? "a characteristic edited" : "none edited");
    Open(f, false);
    f.Paginas->setCurrentIndex(1);
    if (bewerkt) toetsenbord::Kies(f.Naam, 0);
    f.Punten->setItem(0, 0, new QTableWidgetItem("100"));
    f.Punten->setItem(0, 1, new QTableWidgetItem("10"));
    f.Punten->setItem(1, 0, new QTableWidgetItem("4OO"));
    f.Punten->setItem(1, 1, new QTableWidgetItem("1"));
    ui.AnswerMessage(mrCancel);
    f.Sluiten();
    gezegd("Punt 2: Ongeldige waarde.");
    ui.AnswerMessage(mrCancel);
    druk(f.Punten, Qt::Key_Escape);
    gezegd("Punt 2: Ongeldige waarde.");
    ui.AnswerMessage(mrYes);
    ui.AnswerMessage(mrCancel);
    f.close();
    gezegd("Punt 2: Ongeldige waarde.");
    // A point with one of its values is no point either.
    f.Punten->setItem(1, 0, new QTableWidgetItem("400"));
    f.Punten->setItem(3, 1, new QTableWidgetItem("0,1"));
    ui.AnswerMessage(mrCancel);
    f.Sluiten();
    ASSERT_FALSE(ui.Asked.empty());
    EXPECT_EQ(ui.Asked.back().Text, "Punt 4: Ongeldige waarde.");
    EXPECT_TRUE(f.isVisible());
    f.Punten->setItem(3, 1, new QTableWidgetItem(""));
    f.Punten->setItem(1, 0, new QTableWidgetItem("4OO"));
    if (bewerkt) {
      // Another characteristic would fill the grid anew.
      ui.AnswerMessage(mrCancel);
      toetsenbord::Kies(f.Naam, 1);
      gezegd("Punt 2: Ongeldige waarde.");
      EXPECT_EQ(f.Naam->currentText().toStdString(), "Relais boven");
    }
    // "Nee" in the close box drops the edits on the user's word.
    ui.AnswerMessage(mrNo);
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(N().EigenKarakteristiekLijst[0]->I, opgeslagen);
    EXPECT_EQ(ui.Pending(), 0u);
  }
  // A voltage that is no number, with no characteristic in the editor: said by Escape too.
  std::vector<std::string> meldingen;
  SetNumericEditErrorPresenter([&](QWidget*, const QString& m) { meldingen.push_back(m.toStdString()); });
  Open(f, false);
  f.Paginas->setCurrentIndex(1);
  toetsenbord::Typ(f.Unom, "abc");
  druk(f.Unom, Qt::Key_Escape);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(meldingen, std::vector<std::string>{"Unom: Ongeldige waarde."});
  toetsenbord::Typ(f.Unom, "0,4");
  druk(f.Unom, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
  SetNumericEditErrorPresenter({});
}

// A characteristic made on the chart of the 0,4 kV example is entered at the chart's voltage,
// drawn at the currents typed (read from the chart's own series) and stored so by "Sluiten".
// The page change that takes the focus through the empty name box says nothing.
TEST_F(BeveiligingenVenster, AUserCharacteristicIsEnteredAtTheChartsVoltage) {
  TBeveiligingenForm f;
  Open(f, false);
  ASSERT_EQ(f.Spanning->currentText().toStdString(), "0,40");
  f.Chart->setFocus();  // as after the chart's menu was closed
  f.Paginas->setCurrentIndex(1);
  EXPECT_TRUE(ui.Asked.empty()) << ui.Asked.front().Text;
  EXPECT_EQ(f.Unom->text().toStdString(), "0,4");
  f.Naam->setEditText("Relais boven");
  f.VoegKarakteristiekToe();
  const std::vector<double> I = {100, 400, 5000}, T = {10, 1, 0.1};
  for (int r = 0; r < 3; ++r) {
    f.Punten->setItem(r, 0, new QTableWidgetItem(QString::number(I[static_cast<size_t>(r)])));
    f.Punten->setItem(r, 1, new QTableWidgetItem(QString::number(T[static_cast<size_t>(r)])));
  }
  f.TePlotten->item(0)->setCheckState(Qt::Checked);
  f.Paginas->setCurrentIndex(0);
  const QXYSeries* serie = nullptr;
  for (QAbstractSeries* s : f.Chart->chart()->series())
    if (s->name() == "Relais boven") serie = qobject_cast<QXYSeries*>(s);
  ASSERT_NE(serie, nullptr);
  std::vector<double> getekendI, getekendT;
  for (const QPointF& p : serie->points()) {
    getekendI.push_back(p.x());
    getekendT.push_back(p.y());
  }
  EXPECT_EQ(getekendI, I);
  EXPECT_EQ(getekendT, T);
  schermafdruk::Schermafdruk(f, "beveiligingen_eigen_karakteristiek", QSize(1200, 900));
  f.Sluiten();
  ASSERT_EQ(N().EigenKarakteristiekLijst.size(), 1u);
  EXPECT_EQ(N().EigenKarakteristiekLijst[0]->Unom, 0.4);
  EXPECT_EQ(N().EigenKarakteristiekLijst[0]->I, I);
}

// The box of a mark at the keyboard: Enter on its focused delete button deletes the mark as a
// click does, Enter on a focused "Annuleren" cancels, Enter in the text is OK.
TEST_F(BeveiligingenVenster, TheMarkBoxAtTheKeyboard) {
  TMultiLineInputForm& e = TMultiLineInputForm::Instance();
  const auto knop = [&e](const QString& tekst) -> QAbstractButton* {
    if (tekst.isEmpty()) return e.SpeedBtnDeleteMarks;
    for (QPushButton* b : e.findChildren<QPushButton*>())
      if (b->text() == tekst) return b;
    return nullptr;
  };
  const struct {
    const char* geval;
    QString focus;  // the button with the focus, or the delete button (empty)
    bool ok, verwijderd;
  } gevallen[] = {{"delete", "", true, true}, {"Annuleren", "Annuleren", false, false}, {"tekst", "-", true, false}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.geval);
    e.SetupMark(0, "Mark", 0, 0xFFFFFF, nullptr, bsStroom, false);
    toetsenbord::TPersoon persoon({{false, Qt::Key_Return, [&](QWidget*) {
                                      e.MemoLegendText->setPlainText("Anders");
                                      if (g.focus == "-") {
                                        // Enter in the memo is a new line; in the colour box, OK.
                                        e.ColorBoxFont->setFocus(Qt::TabFocusReason);
                                        return;
                                      }
                                      QAbstractButton* b = knop(g.focus);
                                      ASSERT_TRUE(b && b->isVisible());
                                      b->setFocus(Qt::TabFocusReason);
                                    }}});
    EXPECT_EQ(e.Uitvoeren(), g.ok);
    EXPECT_TRUE(persoon.Klaar());
    TColor font = 0, achter = 0;
    bool verwijderen = false;
    e.GetOutMarkText(font, achter, verwijderen);
    EXPECT_EQ(verwijderen, g.verwijderd);
  }
}

void Muis(QWidget* w, QEvent::Type soort, QPoint p, Qt::MouseButton knop) {
  const Qt::MouseButtons ingedrukt = soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knop);
  QMouseEvent e(soort, QPointF(p), w->mapToGlobal(QPointF(p)), soort == QEvent::MouseMove ? Qt::NoButton : knop,
                ingedrukt, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
void Klik(QWidget* w, QPoint p, Qt::MouseButton knop = Qt::LeftButton) {
  Muis(w, QEvent::MouseButtonPress, p, knop);
  Muis(w, QEvent::MouseButtonRelease, p, knop);
}

// A pixel on the first curve, inside the axes.
QPoint OpCurve(TBeveiligingenForm& f) {
  const TGrafiekSerie& s = f.Grafiek().Series.at(0);
  const TAsLimieten& l = f.Grafiek().Limieten;
  for (size_t k = s.Punten.size() / 2; k + 1 < s.Punten.size(); ++k) {
    const TStroomTijdPunt a = s.Punten[k], b = s.Punten[k + 1];
    const TStroomTijdPunt m{std::sqrt(a.I * b.I), std::sqrt(a.T * b.T)};
    if (m.I > l.Imin && m.I < l.Imax && m.T > l.Tmin && m.T < l.Tmax) {
      const TPixelPoint p = f.NaarScherm(m);
      return {p.X, p.Y};
    }
  }
  return {};
}

// A rubber band drawn with the mouse between two points given as fractions of the plot.
void TrekZoom(TBeveiligingenForm& f, QPointF van, QPointF naar) {
  QWidget* vp = f.Chart->viewport();
  const QRectF plot = f.Chart->chart()->plotArea();
  auto punt = [&](QPointF q) {
    return QPoint(static_cast<int>(plot.left() + plot.width() * q.x()), static_cast<int>(plot.top() + plot.height() * q.y()));
  };
  Muis(vp, QEvent::MouseButtonPress, punt(van), Qt::LeftButton);
  ASSERT_TRUE(f.bZoom);
  Muis(vp, QEvent::MouseMove, punt(naar), Qt::LeftButton);
  Muis(vp, QEvent::MouseButtonRelease, punt(naar), Qt::LeftButton);
}

// Marks by the mouse: a click on a curve pins one, a drag moves it and opens nothing, a click on
// it opens its editor, whose answer changes or removes it; the editor is pictured on the way.
TEST_F(BeveiligingenVenster, MarksArePinnedDraggedEditedAndRemovedWithTheMouse) {
  TBeveiligingenForm f;
  QWidget* vp = Open(f, false);
  const QPoint p = OpCurve(f);
  ASSERT_FALSE(p.isNull());
  Klik(vp, p);
  ASSERT_EQ(f.Grafiek().Markeringen.size(), 1u);
  EXPECT_TRUE(f.MarksVerwijderen->isVisible());
  EXPECT_EQ(f.Grafiek().Markeringen[0].Tekst.rfind("I = ", 0), 0u);
  vp->repaint();
  const TPixelRect kader = f.Grafiek().Markeringen[0].Kader;
  // Centred above the click, clear of the pointer square (3 pixels around the anchor).
  EXPECT_LT(kader.Bottom, p.y() - 3);
  EXPECT_GE(kader.Bottom, p.y() - 12);
  EXPECT_LE(std::abs((kader.Left + kader.Right) / 2 - p.x()), 1);

  TMultiLineInputForm& editor = TMultiLineInputForm::Instance();
  int geopend = 0;
  editor.Toon = [&](TMultiLineInputForm&) { return ++geopend, false; };
  // A drag of 40 and -80 pixels: the box follows, no editor.
  const QPoint midden((kader.Left + kader.Right) / 2, (kader.Top + kader.Bottom) / 2);
  Muis(vp, QEvent::MouseButtonPress, midden, Qt::LeftButton);
  Muis(vp, QEvent::MouseMove, midden + QPoint(40, -80), Qt::LeftButton);
  vp->repaint();
  f.Chart->grab().save(QString::fromStdString((schermafdruk::Schermafdrukken() / "beveiligingen_mark_slepen.png").string()));
  Muis(vp, QEvent::MouseButtonRelease, midden + QPoint(40, -80), Qt::LeftButton);
  EXPECT_EQ(geopend, 0);
  const TPixelRect verplaatst = f.Grafiek().Markeringen[0].Kader;
  EXPECT_EQ(verplaatst.Left, kader.Left + 40);
  EXPECT_EQ(verplaatst.Top, kader.Top - 80);

  // A click on the box: the mark editor with the mark's text; its answer changes the mark.
  const QPoint nieuw((verplaatst.Left + verplaatst.Right) / 2, (verplaatst.Top + verplaatst.Bottom) / 2);
  editor.Toon = [&](TMultiLineInputForm& e) {
    ++geopend;
    EXPECT_EQ(e.windowTitle(), "Mark aanpassen");
    EXPECT_TRUE(e.SpeedBtnDeleteMarks->isVisibleTo(&e));
    EXPECT_EQ(e.MemoLegendText->toPlainText().count('\n'), 1);
    e.MemoLegendText->setPlainText("Selectief\ntot 5 kA");
    schermafdruk::Schermafdruk(e, "mlineinput_mark");
    return true;
  };
  Klik(vp, nieuw);
  EXPECT_EQ(geopend, 1);
  EXPECT_EQ(f.Grafiek().Markeringen.at(0).Tekst, "Selectief\r\ntot 5 kA\r\n");
  // On a PDF page the mark keeps its size against the chart (its box is measured again there).
  vp->repaint();
  const TPixelRect opScherm = f.Grafiek().Markeringen.at(0).Kader;
  const QByteArray pagina = ChartPdf(f);
  ASSERT_FALSE(pagina.isEmpty());
  std::ofstream(schermafdruk::Schermafdrukken() / "beveiligingen_mark.pdf", std::ios::binary)
      .write(pagina.constData(), pagina.size());
  EXPECT_EQ(f.Grafiek().Markeringen.at(0).Kader, opScherm);
  schermafdruk::Schermafdruk(f, "beveiligingen_mark");  // hiding the window drops the marks
  EXPECT_TRUE(f.Grafiek().Markeringen.empty());

  // Again, removed through its editor.
  f.show();
  QCoreApplication::processEvents();
  Klik(vp, p);
  vp->repaint();
  ASSERT_EQ(f.Grafiek().Markeringen.size(), 1u);
  const TPixelRect k2 = f.Grafiek().Markeringen[0].Kader;
  editor.Toon = [&](TMultiLineInputForm& e) {
    e.SpeedBtnDeleteMarks->click();
    return true;
  };
  Klik(vp, QPoint((k2.Left + k2.Right) / 2, (k2.Top + k2.Bottom) / 2));
  EXPECT_TRUE(f.Grafiek().Markeringen.empty());
  EXPECT_FALSE(f.MarksVerwijderen->isVisible());
  editor.Toon = nullptr;
  f.hide();
}

// A rubber band drawn inside the plot zooms, and the zoomed ranges become the fixed limits; a
// press outside the plotted ranges starts no zoom.
TEST_F(BeveiligingenVenster, ARubberBandZoomBecomesTheFixedLimits) {
  TBeveiligingenForm f;
  Open(f, false);
  const QRectF plot = f.Chart->chart()->plotArea();
  EXPECT_FALSE(f.Chart1MouseDown(static_cast<int32_t>(plot.left()) - 20, static_cast<int32_t>(plot.center().y()),
                                 Qt::LeftButton));
  // From a quarter to the middle of the plot, clear of the curves' left part.
  const double imaxVoor = f.Grafiek().Limieten.Imax;
  TrekZoom(f, {0.6, 0.2}, {0.9, 0.5});
  EXPECT_FALSE(f.AutoGrenzen->isChecked());
  EXPECT_LT(f.Grafiek().Limieten.Imax, imaxVoor);
  EXPECT_GT(f.Grafiek().Limieten.Imin, 10);
  EXPECT_TRUE(f.Imin->isEnabled());
  f.hide();
}

// The legend and the titles: a right click on a curve edits its legend item (cancel changes
// nothing), the chart title and the current-axis title are edited where they are drawn.
TEST_F(BeveiligingenVenster, LegendItemsAndTitlesAreEditedWhereTheyAreDrawn) {
  TBeveiligingenForm f;
  QWidget* vp = Open(f, true);
  const QPoint p = OpCurve(f);
  TMultiLineInputForm& editor = TMultiLineInputForm::Instance();
  editor.Toon = [&](TMultiLineInputForm& e) {
    EXPECT_EQ(e.windowTitle(), "Legenda aanpassen");
    EXPECT_EQ(e.ComboBox_LegendNr->currentIndex(), 0);
    return false;
  };
  Klik(vp, p, Qt::RightButton);
  EXPECT_FALSE(f.Legenda.bCustomLegend);
  EXPECT_TRUE(f.Grafiek().Markeringen.empty());  // a right click pins no mark
  // A click on an item of the chart's own legend opens the same editor for that item.
  QPoint item;
  QList<QGraphicsItem*> open = f.Chart->chart()->legend()->childItems();
  while (!open.isEmpty()) {
    QGraphicsItem* k = open.takeFirst();
    open += k->childItems();
    if (auto* t = dynamic_cast<QGraphicsTextItem*>(k);
        t && t->toPlainText() == QString::fromStdString(f.Grafiek().Series[1].Titel))
      item = t->sceneBoundingRect().center().toPoint();
  }
  int legendaKliks = 0;
  editor.Toon = [&](TMultiLineInputForm& e) {
    ++legendaKliks;
    EXPECT_EQ(e.ComboBox_LegendNr->currentIndex(), 1);
    e.LijnstijlComboBox->setCurrentIndex(1);
    return legendaKliks == 2;  // the second answer redraws the chart the click came from
  };
  if (!item.isNull()) {
    Klik(vp, item);
    QCoreApplication::processEvents();
    EXPECT_EQ(legendaKliks, 1);
    EXPECT_FALSE(f.Legenda.bCustomLegend);
    Klik(vp, item);
    QCoreApplication::processEvents();
    EXPECT_EQ(legendaKliks, 2);
    ASSERT_TRUE(f.Legenda.bCustomLegend);
    EXPECT_EQ(f.Grafiek().Series[1].Pen, TGrafiekPen::Streep);
    f.Legenda = {};  // the chart's own legend again for the right click below
    f.BuildCurves();
  } else {
    ADD_FAILURE() << "no legend item text found";
  }
  editor.Toon = [&](TMultiLineInputForm& e) {
    e.MemoLegendText->setPlainText("Zekering\nhoofdaansluiting");
    e.ComboBox_LegendNr->setCurrentIndex(1);
    schermafdruk::Schermafdruk(e, "mlineinput_legenda");
    return true;
  };
  Klik(vp, p, Qt::RightButton);
  ASSERT_TRUE(f.Legenda.bCustomLegend);
  EXPECT_EQ(f.Grafiek().Series[0].Titel, "Zekering\r\nhoofdaansluiting");
  EXPECT_EQ(f.Legenda.LegendSeriesIndex.at(1), 0);
  vp->repaint();
  EXPECT_EQ(f.Legenda.LegendRects.size(), f.Grafiek().Series.size());

  // The current-axis title, through the input box.
  const QRectF as = f.TitelVak(1);
  ASSERT_FALSE(as.isEmpty());
  ui.AnswerInput(true, "Stroom (A)");
  Klik(vp, as.center().toPoint());
  EXPECT_EQ(ui.Asked.back().Caption, "X-astitel aanpassen");
  EXPECT_EQ(f.Grafiek().StroomAsTitel, "Stroom (A)");
  // The time-axis title, drawn turned: its turned bounds are hit.
  const QRectF tijd = f.TitelVak(2);
  ASSERT_FALSE(tijd.isEmpty());
  EXPECT_GT(tijd.height(), tijd.width());
  ui.AnswerInput(false);
  Klik(vp, tijd.center().toPoint());
  EXPECT_EQ(ui.Asked.back().Caption, "Y-astitel aanpassen");
  EXPECT_EQ(f.Grafiek().TijdAsTitel, "t (s)");  // cancelled
  // The chart title, in two lines.
  const QRectF titel = f.TitelVak(0);
  ASSERT_FALSE(titel.isEmpty());
  editor.Toon = [&](TMultiLineInputForm& e) {
    EXPECT_EQ(e.windowTitle(), "Grafiektitel aanpassen");
    e.MemoLegendText->setPlainText("Selectiviteit\nhoofdverdeler");
    return true;
  };
  Klik(vp, titel.center().toPoint());
  EXPECT_EQ(f.Grafiek().Titel, "Selectiviteit\r\nhoofdverdeler");
  editor.Toon = nullptr;
  schermafdruk::Schermafdruk(f, "beveiligingen_legenda");
}

// "Labels bij alle spanningen": the chart's own current-axis labels give way to labels with a
// line per voltage level, drawn below the plot.
TEST_F(BeveiligingenVenster, LabelsAtAllVoltagesReplaceTheAxisLabels) {
  TBeveiligingenForm f;
  f.Setup(N(), v.ActiveSheet);
  f.ThermBelastbaarheid->setChecked(true);
  ASSERT_GT(f.Grafiek().Spanningen.size(), 1u);
  EXPECT_TRUE(f.UlabelsCheckBox->isEnabled());
  f.UlabelsCheckBox->setChecked(true);
  auto* x = qobject_cast<QLogValueAxis*>(f.Chart->chart()->axes(Qt::Horizontal).front());
  EXPECT_FALSE(x->labelsVisible());
  EXPECT_TRUE(x->titleText().isEmpty());
  const QImage beeld = schermafdruk::Schermafdruk(f, "beveiligingen_labels_spanningen", QSize(1200, 900));
  // Hiding unchecks it; "Bij" off disables it and takes it off.
  EXPECT_FALSE(f.UlabelsCheckBox->isChecked());
  f.UlabelsCheckBox->setChecked(true);
  f.ZelfdeSpanning->setChecked(false);
  EXPECT_FALSE(f.UlabelsCheckBox->isChecked());
  EXPECT_FALSE(f.UlabelsCheckBox->isEnabled());
  x = qobject_cast<QLogValueAxis*>(f.Chart->chart()->axes(Qt::Horizontal).front());
  EXPECT_TRUE(x->labelsVisible());
}

TEST_F(BeveiligingenVenster, AnotherVoltageLevelOrBijChoosesTheSideAnew) {
  TBeveiligingenForm f;
  f.Setup(N(), v.ActiveSheet);
  f.ThermBelastbaarheid->setChecked(true);
  ASSERT_GT(f.Spanning->count(), 1);
  const int eerste = f.Spanning->currentIndex();
  f.Zijde->setCurrentIndex(1);
  // The same level again changes nothing; another one clears the side.
  emit f.Spanning->activated(eerste);
  EXPECT_EQ(f.Zijde->currentIndex(), 1);
  const int ander = eerste == 0 ? 1 : 0;
  f.Spanning->setCurrentIndex(ander);
  emit f.Spanning->activated(ander);
  EXPECT_EQ(f.Zijde->currentIndex(), -1);
  EXPECT_EQ(f.Spanning->currentText(), f.Spanning->itemText(ander));
  f.Zijde->setCurrentIndex(2);
  f.ZelfdeSpanning->click();
  EXPECT_EQ(f.Zijde->currentIndex(), -1);
}

}  // namespace
}  // namespace wexa

namespace wexa {
namespace {

// What the user made of the chart: its titles, the legend's texts and colours, and the marks.
struct TGebruikersGrafiek {
  std::string titel, stroomAs, tijdAs;
  std::vector<std::string> legenda;
  std::vector<TColor> kleuren;
  std::vector<int32_t> volgorde;
  std::vector<std::pair<int32_t, std::string>> marks;
  explicit TGebruikersGrafiek(const TBeveiligingenForm& f) {
    const TBeveiligingsGrafiek& g = f.Grafiek();
    titel = g.Titel, stroomAs = g.StroomAsTitel, tijdAs = g.TijdAsTitel;
    for (const TGrafiekSerie& s : g.Series) legenda.push_back(s.Titel), kleuren.push_back(s.Kleur);
    volgorde = f.Legenda.LegendSeriesIndex;
    for (const TGrafiekMarkering& m : g.Markeringen) marks.emplace_back(m.Serie, m.Tekst);
  }
  bool operator==(const TGebruikersGrafiek&) const = default;
};

// The chart's own title and axis titles as it draws them.
QStringList GetekendeTitels(const TBeveiligingenForm& f) {
  QStringList t{f.Chart->chart()->title()};
  for (QAbstractAxis* as : f.Chart->chart()->axes()) t << as->titleText();
  return t;
}

// Hatching, a rubber-band zoom, the line width and the automatic limits redraw the chart: the
// user's chart title, axis titles, legend texts and colours and the marks stay as they were;
// the font size reaches the axes; the limit edits show only while the limits are fixed. A real
// rebuild afterwards keeps the mark on the curve whose legend text was changed.
TEST_F(BeveiligingenVenster, RedrawsKeepTheUsersTitlesLegendAndMarks) {
  TBeveiligingenForm f;
  QWidget* vp = Open(f, true);
  EXPECT_FALSE(f.Imin->isVisibleTo(&f)) << "automatic limits: no limit edits";
  // A mark on the first curve, then that curve's legend text and colour, the titles.
  const QPoint p = OpCurve(f);
  ASSERT_FALSE(p.isNull());
  Klik(vp, p);
  ASSERT_EQ(f.Grafiek().Markeringen.size(), 1u);
  const int32_t curve = f.Grafiek().Markeringen[0].Serie;
  TMultiLineInputForm& editor = TMultiLineInputForm::Instance();
  editor.Toon = [&](TMultiLineInputForm& e) {
    e.MemoLegendText->setPlainText("Hoofdzekering");
    return true;
  };
  Klik(vp, p, Qt::RightButton);
  ASSERT_TRUE(f.Legenda.bCustomLegend);
  ASSERT_EQ(f.Grafiek().Series[curve].Titel, "Hoofdzekering");
  editor.Toon = [&](TMultiLineInputForm& e) {
    e.MemoLegendText->setPlainText("Selectiviteit Akkerweg");
    return true;
  };
  f.TitelBewerken();
  editor.Toon = nullptr;
  ui.AnswerInput(true, "Stroom (A) op 0,4 kV");
  Klik(vp, f.TitelVak(1).center().toPoint());
  ASSERT_EQ(f.Grafiek().StroomAsTitel, "Stroom (A) op 0,4 kV");
  const TGebruikersGrafiek voor(f);
  ASSERT_EQ(voor.marks.size(), 1u);

  auto ongewijzigd = [&](const char* na) {
    EXPECT_TRUE(TGebruikersGrafiek(f) == voor) << na;
    const QStringList getekend = GetekendeTitels(f);
    EXPECT_TRUE(getekend.contains("Selectiviteit Akkerweg")) << na << ": " << getekend.join("|").toStdString();
    EXPECT_TRUE(getekend.contains("Stroom (A) op 0,4 kV")) << na << ": " << getekend.join("|").toStdString();
    EXPECT_EQ(f.Chart->chart()->series().value(curve)->name().toStdString(), "Hoofdzekering") << na;
  };
  f.Arcering->click();
  ongewijzigd("hatching off");
  f.Arcering->click();
  ongewijzigd("hatching on");
  f.Dikte->setValue(5);
  ongewijzigd("line width");
  for (const TGrafiekSerie& s : f.Grafiek().Series) EXPECT_EQ(s.Dikte, 5) << s.Titel;
  // A rubber band in the upper right of the plot.
  const double imax = f.Grafiek().Limieten.Imax;
  TrekZoom(f, {0.6, 0.05}, {0.95, 0.3});
  EXPECT_FALSE(f.AutoGrenzen->isChecked());
  EXPECT_LT(f.Grafiek().Limieten.Imax, imax);
  EXPECT_TRUE(f.Imin->isVisibleTo(&f)) << "fixed limits: the edits show them";
  ongewijzigd("zoom");
  f.AutoGrenzen->click();
  EXPECT_EQ(f.Grafiek().Limieten.Imax, imax);
  EXPECT_FALSE(f.Imin->isVisibleTo(&f));
  ongewijzigd("automatic limits again");
  f.Lettergrootte->setValue(12);
  for (QAbstractAxis* as : f.Chart->chart()->axes()) {
    EXPECT_EQ(as->titleFont().pointSize(), 12);
    EXPECT_EQ(as->labelsFont().pointSize(), 12);
  }
  // Another colour scheme rebuilds every curve: the mark stays on the renamed one.
  f.KleurEnStijl->setCurrentIndex(0);
  emit f.KleurEnStijl->activated(0);
  ASSERT_EQ(f.Grafiek().Markeringen.size(), 1u);
  EXPECT_EQ(f.Grafiek().Markeringen[0].Serie, curve);
  schermafdruk::Schermafdruk(f, "beveiligingen_na_herteken");
}

// The chart's popup menu opens where a right press met nothing, with "Afdrukken..." (Ctrl+P)
// and "Kopiëren" (Ctrl+C), which work on the chart's page only. On the characteristics' page
// "Sluiten" is no default button and Enter in the grid stays there; Delete takes out the rows
// of the selected cells; the grid's menu copies and pastes cells; leaving the name box with no
// characteristic at all adds the one typed.
TEST_F(BeveiligingenVenster, ChartMenuAndTheCharacteristicsGrid) {
  TBeveiligingenForm f;
  QWidget* vp = Open(f, false);
  EXPECT_EQ(f.ChartAfdrukken->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(f.ChartKopieren->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  QStringList menu;
  QTimer::singleShot(0, [&] {
    if (QWidget* w = QApplication::activePopupWidget()) {
      for (QAction* a : w->actions())
        if (!a->isSeparator()) menu << a->text();
      w->close();
    }
  });
  // Right above the plot's top right corner no curve runs.
  const QRectF plot = f.Chart->chart()->plotArea();
  const QPoint leeg(static_cast<int>(plot.right()) - 5, static_cast<int>(plot.top()) + 5);
  Muis(vp, QEvent::MouseButtonPress, leeg, Qt::RightButton);
  Muis(vp, QEvent::MouseButtonRelease, leeg, Qt::RightButton);
  QContextMenuEvent context(QContextMenuEvent::Mouse, leeg, vp->mapToGlobal(leeg));
  QApplication::sendEvent(vp, &context);
  EXPECT_EQ(menu.join("|").toStdString(), "Afdrukken...|Kopiëren");
  QGuiApplication::clipboard()->clear();
  f.ChartKopieren->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
  EXPECT_TRUE(f.CloseButton->isDefault());

  f.Paginas->setCurrentIndex(1);
  EXPECT_FALSE(f.CloseButton->isDefault());
  EXPECT_FALSE(f.ChartKopieren->isEnabled()) << "Ctrl+C copies the grid's cells here";
  // Leaving the name box with nothing typed and no characteristic: the reason, nothing added.
  ui.AnswerMessage(mrOk);
  f.Naam->setFocus();
  QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(f.Naam, &weg);
  ASSERT_FALSE(ui.Asked.empty());
  EXPECT_NE(ui.Asked.back().Text.find("mag niet leeg zijn"), std::string::npos);
  f.Naam->setEditText("Relais boven");
  QApplication::sendEvent(f.Naam, &weg);
  ASSERT_EQ(f.Grafiek().EditEigenKarakteristieken.size(), 1u);
  // Points in rows 0 to 4; rows 1 and 2 chosen and deleted.
  for (int r = 0; r < 5; ++r) {
    f.Punten->setItem(r, 0, new QTableWidgetItem(QString::number(100 * (r + 1))));
    f.Punten->setItem(r, 1, new QTableWidgetItem(QString::number(10.0 / (r + 1))));
  }
  ASSERT_EQ(f.Grafiek().EditEigenKarakteristieken[0].I.size(), 5u);
  f.Punten->setFocus();
  f.Punten->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(f.Punten, &enter);
  EXPECT_TRUE(f.isVisible()) << "Enter in the grid leaves the window open";
  f.KopieerPunten();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "200\t5\r\n300\t3.33333\r\n");
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(f.Punten, &del);
  EXPECT_EQ(f.Grafiek().EditEigenKarakteristieken[0].I, (std::vector<double>{100, 400, 500}));
  EXPECT_EQ(f.Punten->currentRow(), 1);
  EXPECT_EQ(f.Punten->currentColumn(), 0);
  // Pasted from the chosen cell on: the two rows come back, the rows after them are overwritten.
  f.Punten->setCurrentCell(3, 0);
  f.PlakPunten();
  EXPECT_EQ(f.Grafiek().EditEigenKarakteristieken[0].I, (std::vector<double>{100, 400, 500, 200, 300}));
  EXPECT_EQ(f.Grafiek().EditEigenKarakteristieken[0].T.back(), 3.33333);
  schermafdruk::Schermafdruk(f, "beveiligingen_karakteristieken");
}

}  // namespace
}  // namespace wexa
