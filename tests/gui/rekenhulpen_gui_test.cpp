// The calculator windows as a user sees them: the defaults and a worked case of each, each window
// painted into a picture under the build folder.
#include <gtest/gtest.h>

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>
#include <QtGui/QClipboard>
#include <QtGui/QMouseEvent>
#include <QtGui/QGuiApplication>
#include <QtCore/QDate>
#include <QtCore/QTime>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTableWidget>

#include "core/model/typelists.h"
#include "platform/inifile.h"
#include "core/model/types.h"
#include "gui/numericedit.h"
#include "gui/tools/ffaseverschuiving.h"
#include "gui/tools/fkabelbelastbaarheid.h"
#include "gui/tools/fov.h"
#include "gui/tools/fpowerlines.h"
#include "gui/tools/fsa.h"
#include "gui/tools/fvlamboog.h"
#include "gui/tools/fzonnepaneel.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "schermafdruk.h"
#include "testmappen.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace wexa {
namespace {

class Rekenhulpen : public testing::Test {
 protected:
  static void SetUpTestSuite() { schermafdruk::ZorgVoorApplicatie(); }
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
};

// The lighting window's lists follow the library at every showing and keep the chosen type.
TEST_F(Rekenhulpen, TheLightingWindowListsTheLibraryAndKeepsTheChoice) {
  const auto oudOV = PublicLightingTypes;
  const auto oudKabel = CableTypes;
  TOVType a, b;
  a.Naam = "SOX 35";
  b.Naam = "LED 20";
  TKabeltype k;
  k.Naam = "4x16Al";
  PublicLightingTypes = {&a, &b};
  CableTypes = {&k};
  TOVForm f;
  f.show();
  ASSERT_EQ(f.OVtypeComboBox->count(), 2);
  EXPECT_EQ(f.KabeltypeComboBox->itemText(0).toStdString(), "4x16Al");
  EXPECT_EQ(f.GeleiderComboBox->count(), 7);
  f.OVtypeComboBox->setCurrentIndex(1);
  f.AantalEdit->WriteValue(12);
  schermafdruk::Schermafdruk(f, "verlichting");
  PublicLightingTypes = {&b};
  f.FormShow();
  EXPECT_EQ(f.OVtypeComboBox->currentText().toStdString(), "LED 20");
  PublicLightingTypes = {&a};
  f.FormShow();
  EXPECT_EQ(f.OVtypeComboBox->currentIndex(), -1);
  EXPECT_EQ(f.AantalEdit->Max(), 100);
  EXPECT_EQ(f.InschakelTijdEdit->Max(), 1000);
  PublicLightingTypes = oudOV;
  CableTypes = oudKabel;
}

TEST_F(Rekenhulpen, CableAmpacityShowsTheFactorAndTheCaseCurrent) {
  TKabelbelastbaarheidsForm f;
  f.BasisInom->setText("250");
  EXPECT_EQ(f.Factor->text(), "1,00");
  EXPECT_EQ(f.Inom->text(), "250 A");
  f.CasusWarmteweerstand->setText("1");
  EXPECT_EQ(f.Factor->text(), "1,50");
  f.CasusWarmteweerstand->setText("x");  // no number: no factor, and the field says so
  EXPECT_EQ(f.Inom->text(), "0 A");
  f.CasusWarmteweerstand->setText("1");
  f.AantalCircuits->setValue(2);
  // The resistivities and Inom report their own limits; the whole numbers are spin edits
  // whose arrows keep to their limits while a typed value counts in the calculation's range.
  EXPECT_EQ(f.CasusWarmteweerstand->Min(), 0.5);
  EXPECT_EQ(f.CasusWarmteweerstand->Max(), 3.0);
  EXPECT_EQ(f.BasisInom->Max(), 1000);
  f.BasisDiepte->setValue(245);
  f.BasisDiepte->stepBy(2);
  EXPECT_EQ(f.BasisDiepte->value(), 250) << "the arrows stop at 250 cm";
  f.BasisDiepte->Veld()->setText("400");
  EXPECT_EQ(f.Invoer().BasisDiepte, "400");
  EXPECT_TRUE(f.Factor->isVisibleTo(&f)) << "400 cm lies in the accepted range";
  QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(f.BasisDiepte, &weg);
  EXPECT_EQ(f.BasisDiepte->value(), 250) << "brought back when the field is left";
  f.BasisDiepte->setValue(100);
  schermafdruk::Schermafdruk(f, "kabelbelastbaarheid");
  // In the air the temperature field follows to 30 degrees and the ground-only rows go, the
  // cable diameter with them; the circuits' arrows stop at 10.
  f.BasisLigging->setCurrentIndex(1);
  EXPECT_EQ(f.BasisTemperatuur->text(), "30");
  EXPECT_FALSE(f.BasisDiepte->isVisibleTo(&f));
  EXPECT_FALSE(f.BasisDiameter->isVisibleTo(&f));
  EXPECT_FALSE(f.CasusDiameter->isVisibleTo(&f));
  int diameterLabels = 0;
  for (QLabel* l : f.findChildren<QLabel*>()) diameterLabels += l->isVisibleTo(&f) && l->text() == "Kabeldiameter";
  EXPECT_EQ(diameterLabels, 0);
  EXPECT_TRUE(f.CasusConstructie->isVisibleTo(&f));
  f.AantalCircuits->setValue(9);
  f.AantalCircuits->stepBy(3);
  EXPECT_EQ(f.AantalCircuits->value(), 10);
  schermafdruk::Schermafdruk(f, "kabelbelastbaarheid_lucht");
}

TEST_F(Rekenhulpen, ArcFlashShowsTheWorkedCaseAndCopiesIt) {
  TVlamboogForm f;
  f.Unom->setText("0,4");
  f.Type->setCurrentIndex(1);
  f.Geaard->setChecked(true);
  f.GeleiderAfstand->setText("32");
  f.Stroom->setText("20");
  f.Tijd->setText("0,1");
  f.PersoonAfstand->setText("455");
  f.RX->setText("0,3");
  EXPECT_EQ(f.Iarc->text(), "9,64 kA");
  EXPECT_EQ(f.Parc->text(), "4,999 MW");
  EXPECT_EQ(f.EnergieLabel->text(), QString::fromUtf8("13,0 J/cm²"));
  EXPECT_EQ(f.Afstand->text(), "872 mm");
  f.show();  // a show empties the results until the next change of an input
  EXPECT_TRUE(f.Iarc->text().isEmpty());
  f.RX->setText("0,30");
  const QImage beeld = schermafdruk::Schermafdruk(f, "vlamboog");
  EXPECT_GT(beeld.height(), 300);
  f.RX->setText("0,3");
  // Results go to the clipboard as text.
  for (QAction* a : f.actions())
    if (a->text().contains("Kopi")) a->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("9,64 kA"));
  // Above 15 kV type, gap and earthing do not apply.
  f.Unom->setText("20");
  EXPECT_FALSE(f.Type->isVisibleTo(&f));
  EXPECT_TRUE(f.Iarc->text().isEmpty());
}

TEST_F(Rekenhulpen, SolarPanelMarksItsFields) {
  TZonnepaneelForm f;
  f.Datum->setDate(QDate(2024, 6, 21));
  f.Tijd->setTime(QTime(13, 42));
  f.Helling->setText("0");
  EXPECT_TRUE(f.Uitkomst().Geldig);
  EXPECT_GT(f.Uitkomst().Instraling, 700);
  EXPECT_TRUE(f.Instraling->text().endsWith(QString::fromUtf8(" W/m²")));
  EXPECT_FALSE(f.VervangenPlaats->isVisibleTo(&f));
  schermafdruk::Schermafdruk(f, "zonnepaneel");
  // A latitude of 0: the result is that of 52 N, 5 E, and the window says so.
  f.Breedtegraad->setText("0");
  EXPECT_TRUE(f.VervangenPlaats->isVisibleTo(&f));
  schermafdruk::Schermafdruk(f, "zonnepaneel_plaats_vervangen");
  f.Breedtegraad->setText("100");
  EXPECT_TRUE(f.Instraling->text().isEmpty());
  EXPECT_TRUE(f.Breedtegraad->styleSheet().contains("ffff80"));
}

TEST_F(Rekenhulpen, ZeduvuTableFitAndChart) {
  TDozevuZuvevovoForm f;
  f.Jaarverbruik->setText("3500");
  f.Alfa->setText("0,25");
  f.Beta->setText("0,1");
  EXPECT_FALSE(f.P1->text().isEmpty());
  EXPECT_EQ(f.Tabel->model()->rowCount(), 16);
  const std::vector<std::string> regels = f.AfdrukRegels();
  EXPECT_EQ(regels.front(), "ZEDUVU-ZEDEZUZU VOOR BELASTINGTYPE");
  schermafdruk::Schermafdruk(f, "zeduvu");
  f.Plakken("1500\t1,43\n3000\t2,13\n8000\t3,31\n20000\t5,91\n60000\t16,56\n");
  f.BerekenAlfaEnBeta();
  EXPECT_FALSE(f.AlfaAbs->text().isEmpty());
  EXPECT_FALSE(f.BetaRel->text().isEmpty());
  EXPECT_EQ(f.Grafiek->chart()->series().size(), 3);
  f.Paginas->setCurrentIndex(1);
  schermafdruk::Schermafdruk(f, "zeduvu_alfa_beta");
  // Too few measurements are refused with the reason.
  f.Plakken("1500\t1,43\n");
  ui.AnswerMessage(mrOk);
  f.BerekenAlfaEnBeta();
  EXPECT_EQ(ui.Asked.back().Text, "Minstens twee metingen zijn nodig.");
}

TEST_F(Rekenhulpen, OverheadLinesAreEditedSavedAndReopened) {
  TLijnGeleiderType type;
  type.Naam = "AL 95";
  type.d_ext = 20;
  type.R = 0.3;
  type.Lint = 0.05;
  LineConductorTypes.push_back(&type);
  AdvanceTypeLibraryGeneration();
  {
    TPowerLinesForm f;
    f.show();  // a library read since the last showing gives fresh type lists
    f.NieuwCircuit();
    f.CircuitNaam->setText("Noord");
    f.CircuitType->setCurrentIndex(0);
    const double xs[3] = {-4, 0, 4};
    for (int k = 0; k < 3; ++k) {
      f.X[k]->setText(QString::number(xs[k]));
      f.X[k]->setModified(true);
      f.Y[k]->setText("12");
      f.Y[k]->setModified(true);
    }
    f.BewaarCircuit();
    ASSERT_EQ(f.Circuits.size(), 1u);
    EXPECT_EQ(f.Circuits[0].GeledeiderType, &type);
    EXPECT_EQ(f.Circuits[0].X[2], 4);
    EXPECT_EQ(f.CircuitLijst->topLevelItem(0)->text(1), "AL 95");
    schermafdruk::Schermafdruk(f, "bovengrondse_lijnen", QSize(900, 760));

    const std::filesystem::path dir =
        test::RunMap() / ("powerlines_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string pad = (dir / "lijn.txt").string();
    ASSERT_TRUE(f.OpslaanAls(pad));
    f.Sluiten();
    EXPECT_TRUE(f.Circuits.empty());
    ASSERT_TRUE(f.Openen(pad));
    ASSERT_EQ(f.Circuits.size(), 1u);
    EXPECT_EQ(f.Circuits[0].Naam, "Noord");
    // A name the file would give back changed, or not at all, is refused as it is typed.
    f.CircuitLijst->setCurrentItem(f.CircuitLijst->topLevelItem(0));
    for (const char* naam : {";x", " z ", "No=ord"}) {
      f.CircuitNaam->setText(naam);
      ui.AnswerMessage(mrOk);
      f.BewaarCircuit();
      EXPECT_EQ(f.Circuits[0].Naam, "Noord") << naam;
      EXPECT_EQ(f.CircuitNaam->text().toStdString(), "Noord") << naam;
      EXPECT_EQ(ui.Asked.back().Text.rfind(std::string("Naam \"") + naam + "\" ", 0), 0u) << ui.Asked.back().Text;
    }
    // After the refusals the window shows the circuit as it was, its name in the list and the field.
    EXPECT_EQ(f.CircuitLijst->topLevelItem(0)->text(0), "Noord");
    schermafdruk::Schermafdruk(f, "bovengrondse_lijnen_naam_geweigerd", QSize(900, 760));
    // Another kind of file is written into only when the user says so.
    const std::string ander = (dir / "ander.txt").string();
    std::ofstream(ander) << "[Network]\nName=x\n";
    ui.AnswerMessage(mrNo);
    EXPECT_FALSE(f.OpslaanAls(ander));
    std::ifstream in(ander);
    std::string inhoud((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(inhoud, "[Network]\nName=x\n");
    // A picture path that names no picture is not handed to the desktop.
    f.Afbeeldingen->addItem((dir / "lijn.txt").string().c_str());
    f.Afbeeldingen->setCurrentRow(0);
    ui.AnswerMessage(mrOk);
    f.ToonAfbeelding();
    EXPECT_NE(ui.Asked.back().Text.find("Geen afbeelding"), std::string::npos);
    std::filesystem::remove_all(dir);
  }
  std::erase(LineConductorTypes, &type);
  AdvanceTypeLibraryGeneration();
}

TEST_F(Rekenhulpen, PhaseOrderByClicksAndAFileThatIsKeptOpenWhenItsSaveFails) {
  TFaseVerschuivingForm f;
  f.Gekoppeld->setChecked(false);
  TFaseVerschuivingForm::TKant& s = f.Kant[0];
  s.TrafoKlok->setValue(5);
  // R on U, S on V, T on W at both sides: the worked case.
  f.Verbind(0, true, 150, 1);
  f.Verbind(0, true, 100, 2);
  f.Verbind(0, true, 10, 3);
  f.Verbind(0, false, 150, 1);
  f.Verbind(0, false, 100, 2);
  f.Verbind(0, false, 10, 3);
  EXPECT_EQ(s.KlemVolgorde->Waarde(), 1) << "rechtsom";
  EXPECT_EQ(s.LSKlok[0]->text(), "5");
  EXPECT_EQ(s.LSKlok[1]->text(), "9");
  EXPECT_EQ(s.LSKlok[2]->text(), "1");
  EXPECT_EQ(s.LSVolgorde->Waarde(), 1) << "rechtsom";
  EXPECT_EQ(f.Kant[1].KlemVolgorde->Waarde(), -1) << "nothing connected: no order";
  schermafdruk::Schermafdruk(f, "fasevolgorde");
  EXPECT_TRUE(f.Modified);

  const std::filesystem::path dir =
      test::RunMap() / ("fasevolgorde_gui_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string pad = (dir / "fasen.txt").string();
  ASSERT_TRUE(f.OpslaanAls(pad));
  EXPECT_FALSE(f.Modified);
  ASSERT_TRUE(f.Sluiten());
  EXPECT_TRUE(f.Kant[0].LSKlok[0]->text().isEmpty());
  ASSERT_TRUE(f.Openen(pad));
  EXPECT_EQ(f.Kant[0].LSKlok[0]->text(), "5");
  // A changed configuration whose save is refused stays open with its changes.
  const std::string ander = (dir / "ander.txt").string();
  std::ofstream(ander) << "[Network]\nName=x\n";
  f.Verbind(0, false, 10, 1);
  ui.AnswerMessage(mrNo);  // do not write into the file of another kind
  EXPECT_FALSE(f.OpslaanAls(ander));
  EXPECT_TRUE(f.Modified);
  std::filesystem::remove_all(dir);
}

// A double click hides a name, voltage or description field with its labels; a hidden field is
// not printed and not saved: its key keeps what the file held. Nothing shows it again.
TEST_F(Rekenhulpen, PhaseOrderFieldsAreHiddenByADoubleClickAndKeepTheirKeys) {
  const std::filesystem::path dir =
      test::RunMap() / ("fasevolgorde_verborgen_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string pad = (dir / "fasen.txt").string();
  TFaseVerschuivingForm f;
  f.show();
  TFaseVerschuivingForm::TKant& s = f.Kant[0];
  s.Naam->setText("T1");
  s.Toelichting->setPlainText("Oud station");
  f.Kant[1].Naam->setText("T2");
  ASSERT_TRUE(f.OpslaanAls(pad));
  auto dubbel = [](QWidget* w) {
    const QPointF p(5, 5);
    QMouseEvent e(QEvent::MouseButtonDblClick, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  auto zichtbaar = [&f](const char* tekst) {
    int n = 0;
    for (QLabel* l : f.findChildren<QLabel*>()) n += l->isVisibleTo(&f) && l->text() == tekst;
    return n;
  };
  EXPECT_EQ(zichtbaar("Naam"), 1);
  dubbel(s.Naam);
  dubbel(s.Toelichting->viewport());
  dubbel(s.TrafoKlok);  // not a field that hides
  EXPECT_TRUE(s.Naam->isHidden());
  EXPECT_TRUE(s.Toelichting->isHidden());
  EXPECT_FALSE(s.TrafoKlok->isHidden());
  EXPECT_EQ(zichtbaar("Naam"), 1) << "the row label goes with transformer 2's name";
  EXPECT_EQ(zichtbaar("Toelichting"), 1);
  dubbel(f.Kant[1].Toelichting->viewport());
  EXPECT_EQ(zichtbaar("Toelichting"), 0);
  // Saved again with other values: the hidden fields' keys keep the file's.
  s.Naam->setText("anders");
  f.Kant[1].Naam->setText("T2b");
  f.Kant[1].TrafoKlok->setValue(7);
  ASSERT_TRUE(f.Opslaan());
  const TMemIniFile ini(pad);
  EXPECT_EQ(ini.ReadString("Transformer1", "Name", "?"), "T1");
  EXPECT_EQ(ini.ReadString("Transformer1", "Description", "?"), "Oud station");
  EXPECT_EQ(ini.ReadString("Transformer2", "Name", "?"), "T2b");
  EXPECT_EQ(ini.ReadInteger("Transformer2", "Clock", 0), 7);
  // Closing the configuration does not bring the fields back.
  ASSERT_TRUE(f.Sluiten());
  EXPECT_TRUE(s.Naam->isHidden());
  schermafdruk::Schermafdruk(f, "fasevolgorde_verborgen");
  std::filesystem::remove_all(dir);
}

// Coupled, the high-voltage bars run through from one transformer to the other and the first
// one's high-voltage clock and order give way to them; a letter's colour reaches the coupling
// bar. The save dialog adds ".txt" to a name typed without it.
TEST_F(Rekenhulpen, PhaseOrderCouplingBarsAndTheTxtOfTheSaveDialog) {
  TFaseVerschuivingForm f;
  ASSERT_TRUE(f.Gekoppeld->isChecked());
  f.show();
  QCoreApplication::processEvents();
  auto kleurOp = [&f](int x, int y) { return f.Diagram->grab().toImage().pixelColor(x, y); };
  // Between the two transformers' bars, in the row of the R bar.
  const QPoint koppeling(340, 48);
  EXPECT_EQ(kleurOp(koppeling.x(), koppeling.y()), QColor(Qt::red));
  EXPECT_FALSE(f.Kant[0].HSRoodKlok->isVisibleTo(&f));
  EXPECT_FALSE(f.Kant[0].HSVolgordeVak->isVisibleTo(&f));
  EXPECT_TRUE(f.Kant[1].HSRoodKlok->isVisibleTo(&f));
  f.ZetKleur(0, 0, QColor(Qt::darkGreen));
  EXPECT_EQ(kleurOp(koppeling.x(), koppeling.y()), QColor(Qt::darkGreen));
  EXPECT_EQ(f.Kleuren[1][0], QColor(Qt::darkGreen));
  schermafdruk::Schermafdruk(f, "fasevolgorde_gekoppeld");
  f.show();
  f.Gekoppeld->setChecked(false);
  QCoreApplication::processEvents();
  EXPECT_NE(kleurOp(koppeling.x(), koppeling.y()), QColor(Qt::darkGreen));
  EXPECT_TRUE(f.Kant[0].HSRoodKlok->isVisibleTo(&f));

  const std::filesystem::path dir =
      test::RunMap() / ("fasevolgorde_txt_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  QString titel;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    titel = d->windowTitle();
    d->setDirectory(QString::fromStdString(dir.string()));
    d->selectFile("fase1");
    QMetaObject::invokeMethod(d, "accept");
  });
  ASSERT_TRUE(f.OpslaanAls(""));
  EXPECT_EQ(titel.toStdString(), "Opslaan fasekleuren en -volgordebestand");
  EXPECT_EQ(f.FileNaam(), (dir / "fase1.txt").string());
  EXPECT_TRUE(std::filesystem::exists(dir / "fase1.txt"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wexa
