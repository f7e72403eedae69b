#include "gui/voortgang.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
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

}  // namespace
}  // namespace wexa
