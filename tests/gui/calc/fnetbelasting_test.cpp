// The run window of the network loading: Cancel, shown only in the stages that may be
// cancelled, ends a run on worker threads, which then leaves no result; one picture of it is
// left under the build folder.
#include "gui/calc/fnetbelasting.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <filesystem>

#include "core/calc/netbelasting.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "platform/stringlist.h"
#include "../../core/calc/netbelastingtestnet.h"
#include "testmappen.h"

namespace wexa {
namespace fnetbelasting_test {
namespace {

// Widgets can only be made once a QApplication exists. QApplication keeps references to argc and
// argv, so these are static and the object is left alive until the process ends; a second call
// finds the instance and returns.
void EnsureApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "fnetbelasting_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

// The run makes its own window and hands out no pointer, so it is looked up among the top-level
// widgets. Null means no run window is showing, which the test also uses as its closing check.
TNetbelastingRunForm* VisibleForm() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* form = qobject_cast<TNetbelastingRunForm*>(w);
    if (form != nullptr && form->isVisible()) return form;
  }
  return nullptr;
}

TEST(NetbelastingRunForm, CancelEndsAWorkerRunAndThePictureShowsTheStage) {
  EnsureApplication();
  InstallNetbelastingRunWindow();
  const std::string file = ls_test::WriteProfileCsv("window", 400, {"K*.H1", "T1"});
  ls_test::TLSNet net;
  net.trafo->Trapstand = 4;
  bool hiddenWhilePreparing = false;
  bool pictured = false;
  QTimer watch;
  // An interval of zero fires each time the event loop has nothing else to do, so the look at the
  // window happens while the run is processing events.
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    TNetbelastingRunForm* form = VisibleForm();
    if (form == nullptr) return;
    if (form->Label1->text().startsWith("Voorbereiden")) hiddenWhilePreparing = form->CancelButton->isHidden();
    // 400 is the count given to WriteProfileCsv, so stages with another maximum pass by and the
    // cancel lands in the stage that counts those 400.
    if (!form->CancelButton->isVisible() || form->ProgressBar1->maximum() != 400) return;
    // The picture comes before the click, because the click ends the run and takes the window
    // away.
    if (!pictured) {
      const auto dir = test::Schermafdrukken();
      std::filesystem::create_directories(dir);
      const QImage image = form->grab().toImage();
      EXPECT_TRUE(image.save(QString::fromStdString((dir / "netbelasting_run.png").string())));
      EXPECT_GE(image.width(), 300);
      pictured = true;
    }
    form->CancelButton->click();
    watch.stop();
  });
  watch.start();
  TStringList errors, warnings, meldingen;
  TLSControl control = ls_test::ProfileControl(file, true);
  const TNetbelastingTuning tuning{4};
  const bool ok = BerekenNetbelasting(*net.t.net, net.t.sheet, control, lf_test::TestOptions(), errors, warnings,
                                      meldingen, &tuning);
  // The host is emptied before the checks, so later tests do not run through this window.
  SetNetbelastingRunWindowHost({});
  std::filesystem::remove(file);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(pictured);
  EXPECT_TRUE(hiddenWhilePreparing);
  EXPECT_FALSE(net.t.net->Resultaten.Contains(bLS));
  EXPECT_EQ(net.t.net->LSResult, nullptr);
  // Trapstand was set to 4 before the run; a cancelled run must hand it back unchanged.
  EXPECT_EQ(net.trafo->Trapstand, 4);
  EXPECT_EQ(VisibleForm(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(NetbelastingRunForm, AnEscapeWhileTheButtonIsHiddenDoesNotCancelALaterStage) {
  EnsureApplication();
  TNetbelastingRunForm form;
  // Starts true, so the last check fails if the run never gets as far as writing it.
  bool cancelled = true;
  EXPECT_TRUE(form.Run([&](TRunProgress&) {
    UI().BeginProgress("Inlezen...", 100, false);
    EXPECT_TRUE(form.CancelButton->isHidden());
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    // QDialog sends Escape to reject(), so this stands for the key press in a stage without a
    // Cancel button. The request must be dropped, not remembered for the next BeginProgress.
    form.reject();
    UI().BeginProgress("Berekenen...", 10, true);
    EXPECT_FALSE(form.CancelButton->isHidden());
    // The override cursor goes together with the hidden button: set while the stage cannot be
    // cancelled, gone once the button is back.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    cancelled = UI().ProgressCancelled();
    return true;
  }));
  EXPECT_FALSE(cancelled);
}

}  // namespace
}  // namespace fnetbelasting_test
}  // namespace wexa
