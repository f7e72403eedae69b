#include "gui/voortgang.h"

#include "gui/qtui.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

namespace wexa {
namespace {

void EnsureProgressApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "voortgang_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

TEST(ProgressForm, SetupPreparesTheWindowAndCancelAndCloseAskToStop) {
  EnsureProgressApplication();
  TProgressForm form;
  EXPECT_EQ(form.windowTitle(), "Voortgang");
  form.Setup("Bezig", 40, true);
  form.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Label1->text(), "Bezig");
  EXPECT_EQ(form.ProgressBar1->maximum(), 40);
  EXPECT_EQ(form.ProgressBar1->value(), 0);
  EXPECT_TRUE(form.CancelButton->isVisible());
  EXPECT_FALSE(form.Cancelen);
  form.CancelButton->click();
  EXPECT_TRUE(form.Cancelen);

  form.Setup("Opnieuw", 5, false);
  EXPECT_FALSE(form.Cancelen);
  EXPECT_FALSE(form.CancelButton->isVisible());
  form.close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.Cancelen);
  EXPECT_FALSE(form.isVisible());
}

// A question asked while the progress window shows opens over it; without it, over the main
// window. The box is answered by a timer that also notes whose child it was.
TEST(ProgressForm, AQuestionDuringTheWorkOpensOverTheProgressWindow) {
  EnsureProgressApplication();
  QWidget main;
  main.resize(400, 300);
  main.show();
  TProgressForm progress(&main);
  TQtUserInterface ui(&main, nullptr, &progress);
  const auto ask = [&] {
    QWidget* parent = nullptr;
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        parent = box->parentWidget();
        box->reject();
      }
    });
    EXPECT_EQ(ui.MessageDlg("Doorgaan?", TMsgDlgType::mtConfirmation, mbYesNo), mrNo);
    return parent;
  };
  progress.Setup("Bezig", 10, true);
  progress.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(ui.VensterVoor(), &progress);
  EXPECT_EQ(ask(), &progress);
  progress.hide();
  QCoreApplication::processEvents();
  EXPECT_NE(ui.VensterVoor(), &progress);
  EXPECT_NE(ask(), &progress);
}

}  // namespace
}  // namespace wexa
