// The run window of the long calculations: it starts its run once, is the progress service
// while the run goes, asks to stop on cancel, Escape and closing, and a real short-circuit run
// of the bundled example goes through it. One picture of it is left under the build folder.
#include "gui/calc/rekenvenster.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <filesystem>

#include "core/calc/rekenvoortgang.h"
#include "core/editing/werkwaarden.h"
#include "core/fileformat/openen.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/vrijgeven.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"
#include "../../core/calc/kortsluittestnet.h"
#include "testmappen.h"

namespace wexa {
namespace rekenvenster_test {
namespace {

void EnsureApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "rekenvenster_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

std::filesystem::path Picture(const char* name) {
  const auto dir = test::Schermafdrukken();
  std::filesystem::create_directories(dir);
  return dir / name;
}

TEST(CalcRunForm, RunsOnceAndIsTheProgressServiceMeanwhile) {
  EnsureApplication();
  TScriptedUserInterface outer;
  const TUserInterfaceScope scope(outer);
  TCalcRunForm form(ShortCircuitRunWindow());
  int runs = 0;
  TUserInterface* during = nullptr;
  const bool result = form.Run([&](TRunProgress& p) {
    ++runs;
    during = &UI();
    p.SetProgress("Berekenen...", 0, 20);
    p.StartIt("Knooppunt 12");
    p.StepIt();
    p.StepIt();
    EXPECT_EQ(form.Label1->text(), "Berekenen...");
    EXPECT_EQ(form.Label2->text(), "");  // a step clears the item line
    p.StartIt("Knooppunt 13");
    EXPECT_EQ(form.ProgressBar1->value(), 2);
    EXPECT_EQ(form.ProgressBar1->maximum(), 20);
    EXPECT_TRUE(form.isVisible());
    form.StartRun();  // a second tick while the run is busy starts nothing
    return true;
  });
  EXPECT_TRUE(result);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(during, &form);
  EXPECT_EQ(&UI(), &outer);
  EXPECT_TRUE(outer.ProgressTexts.empty());
  form.StartRun();  // nor one after it finished
  EXPECT_EQ(runs, 1);
}

TEST(CalcRunForm, CancelEscapeAndClosingOnlyAskTheRunToStop) {
  EnsureApplication();
  for (int way = 0; way < 3; ++way) {
    TCalcRunForm form(TouchVoltageRunWindow());
    int polls = 0;
    const bool result = form.Run([&](TRunProgress& p) {
      if (way == 0) form.CancelButton->click();
      if (way == 1) form.reject();
      if (way == 2) form.close();
      EXPECT_TRUE(form.isVisible()) << way;
      while (!p.Cancelled()) ++polls;
      return true;  // a cancelled run keeps its results and succeeds
    });
    EXPECT_TRUE(result) << way;
    EXPECT_EQ(polls, 0) << way;
    EXPECT_FALSE(form.isVisible());
  }
}

TEST(CalcRunForm, ClosedBeforeTheRunStartsIsNoSuccess) {
  EnsureApplication();
  TCalcRunForm form(StiffnessRunWindow());
  bool ran = false;
  QTimer::singleShot(0, &form, [&] { form.reject(); });
  EXPECT_FALSE(form.Run([&](TRunProgress&) { return ran = true; }));
  EXPECT_FALSE(ran);
}

TEST(CalcRunForm, TheBundledExampleRunsThroughTheWindowAndLooksRight) {
  EnsureApplication();
  const kortsluit_test::TBundledExample example;
  TNetwerk* net = example.net;
  InstallCalcRunWindows();
  TKRTControl control;
  control.SluitingArray[1] = true;
  control.BoogweerstandArray[0] = true;
  TCalculationOptions options;
  FillDefaultCalculationOptions(options);
  bool pictured = false;
  // One look at the window while the run is in the middle of its nodes.
  QTimer* shot = new QTimer();
  shot->setInterval(0);
  QObject::connect(shot, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* form = qobject_cast<TCalcRunForm*>(w);
      if (form == nullptr || !form->isVisible() || form->ProgressBar1->value() < 5 || form->Label2->text().isEmpty() || pictured) continue;
      const QImage image = form->grab().toImage();
      EXPECT_TRUE(image.save(QString::fromStdString(Picture("kortsluiting_run.png").string())));
      EXPECT_GT(image.width(), 300);
      EXPECT_FALSE(form->Label2->text().isEmpty());
      pictured = true;
      shot->stop();
    }
  });
  shot->start();
  TStringList errors, warnings;
  EXPECT_TRUE(BerekenKortsluiting(*net, nullptr, control, options, &errors, &warnings)) << errors.Text();
  delete shot;
  SetRunWindowHost({});
  EXPECT_TRUE(net->Resultaten.Contains(bKRT));
  EXPECT_TRUE(pictured);
}

}  // namespace
}  // namespace rekenvenster_test
}  // namespace wexa
