/*
 * Takes one macro input dialog through three kinds of question in turn: a number with a unit, a
 * switch and a text. Each round calls Setup, shows the form and lets Qt handle its events before
 * it checks visibility and contents; the first two also read the answer back through GetOut. The
 * form is reused, so the switch round also checks that the number field is gone.
 */
#include "gui/macroinput.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "gui/numericedit.h"
#include "platform/locale.h"

namespace wexa {
namespace {

void EnsureMacroInputApplication() {
  if (QApplication::instance()) return;
  // QApplication keeps references to argc and argv, so they must outlive this call.
  static int argc = 1;
  static char name[] = "macroinput_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

TEST(MacroInputForm, ShowsWhatIsAskedRefusesABadNumberAndAnswers) {
  EnsureMacroInputApplication();
  TScopedLocaleSettings dutch{DefaultLocaleSettings()};
  std::vector<std::string> messages;
  SetNumericEditErrorPresenter([&](QWidget*, const QString& m) { messages.push_back(m.toStdString()); });

  TMacroInputForm form;
  // The text after the semicolon is the unit: "Lengte;m" shows as label "Lengte" and unit "m".
  form.Setup("Lengte;m", miValue, false, 3, "", nullptr, nullptr);
  form.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.windowTitle(), "Macro-input");
  EXPECT_EQ(form.Label1->text(), "Lengte");
  EXPECT_TRUE(form.DoubleEdit->isVisible());
  EXPECT_TRUE(form.EenheidLabel->isVisible());
  EXPECT_EQ(form.EenheidLabel->text(), "m");
  EXPECT_FALSE(form.Edit->isVisible());
  EXPECT_FALSE(form.BrowseButton->isVisible());
  EXPECT_GE(form.DoubleEdit->x(), form.Label1->x() + form.Label1->width() + 16);
  EXPECT_EQ(form.CancelButton->x(), form.width() - 75);
  EXPECT_EQ(form.OKButton->x(), form.CancelButton->x() - 88);

  form.DoubleEdit->setText("-5");
  // setText clears the modified flag, so it is set by hand, as typing would.
  form.DoubleEdit->setModified(true);
  form.OKButton->click();
  EXPECT_TRUE(form.isVisible());  // not accepted
  EXPECT_EQ(messages, std::vector<std::string>{"Lengte: Waarde te klein. Minimaal 0."});
  form.DoubleEdit->setText("12,5");
  form.DoubleEdit->setModified(true);
  form.OKButton->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  // A number answer fills only r (12,5 gives 12.5); b and t must keep these starting values.
  bool b = true;
  double r = 0;
  std::string t = "x";
  TKardonObject* o = nullptr;
  form.GetOut(miValue, b, r, t, o);
  EXPECT_EQ(r, 12.5);
  EXPECT_TRUE(b);
  EXPECT_EQ(t, "x");

  form.Setup("Stand", miSwitch, true, 0, "", nullptr, nullptr);
  form.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.StandComboBox->isVisible());
  EXPECT_FALSE(form.DoubleEdit->isVisible());
  EXPECT_EQ(form.StandComboBox->currentText(), "gesloten");
  form.StandComboBox->setCurrentIndex(0);
  form.GetOut(miSwitch, b, r, t, o);
  EXPECT_FALSE(b);
  form.reject();

  form.Setup("Kies het bestand", miText, false, 0, "a.txt", nullptr, nullptr);
  form.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.BrowseButton->isVisible());
  EXPECT_EQ(form.Edit->text(), "a.txt");
  EXPECT_EQ(form.focusWidget(), form.Edit);
  form.close();
  // The presenter refers to the local messages, so it must be dropped before they go out of scope.
  SetNumericEditErrorPresenter({});
}

}  // namespace
}  // namespace wexa
