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
#include <QtWidgets/QCheckBox>

#include <filesystem>
#include <fstream>

#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "gui/numericedit.h"
#include "gui/schermafdruk.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "testpaths.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;

class BeveiligingenVenster : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    schermafdruk::ZorgVoorApplicatie();
    voorbeeld_test::BeginVoorbeeldSuite();
  }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }
  void SetUp() override {
    dir_ = fs::path(testpaths::BinaryDir()) / ("fbeveiligingen_" + std::to_string(getpid()));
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

  const fs::path pdf = dir_ / "grafiek.pdf";
  ASSERT_TRUE(f.SchrijfPdf(QString::fromStdString(pdf.string())));
  std::ifstream in(pdf, std::ios::binary);
  std::string kop(4, '\0');
  in.read(kop.data(), 4);
  EXPECT_EQ(kop, "%PDF");
  EXPECT_GT(fs::file_size(pdf), 2000u);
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

}  // namespace
}  // namespace wexa
