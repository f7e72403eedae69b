/*
 * Checks how the numeric edits show a written value, read typed text, and report a bad one. The
 * fixture swaps the error presenter for one that collects the messages, so the tests compare texts
 * and counts instead of meeting a message box. Typing is imitated by setting the text and its
 * modified flag, leaving by a focus-out event sent straight to the control. A report after leaving
 * comes delayed, through the event loop, so the moment at which a test processes events decides
 * whether CheckValue or the delayed report speaks first.
 */
#include "gui/numericedit.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QFocusEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "platform/locale.h"

namespace wexa {
namespace {

// One application for the whole program; it stays reachable until exit.
void EnsureApplication() {
  if (QApplication::instance()) return;
  // QApplication keeps referring to argc and argv as long as it lives, so they are static and not
  // locals of this call.
  static int argc = 1;
  static char name[] = "numericedit_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

class NumericEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    SetNumericEditErrorPresenter([this](QWidget* edit, const QString& message) {
      messages.push_back(message.toStdString());
      // The colour has to be read inside the callback: once the report is over the edit has its
      // normal background again.
      redWhileShown = edit->palette().color(QPalette::Base) == QColor(Qt::red);
    });
  }
  // The presenter holds a pointer to this fixture, which is destroyed after the test, so it must
  // not stay installed.
  void TearDown() override { SetNumericEditErrorPresenter({}); }

  // What the user does: type a new text.
  static void Type(QLineEdit& edit, const QString& text) {
    // setText clears the modified flag of a QLineEdit, so the flag is set after it; the other
    // order would look like a value written by the program.
    edit.setText(text);
    edit.setModified(true);
  }
  static void LeaveFocus(QWidget& w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // sendEvent delivers at once, while the report waits for the event loop; processEvents lets it
    // come before the caller looks at the messages.
    QCoreApplication::sendEvent(&w, &out);
    QCoreApplication::processEvents();
  }

  TScopedLocaleSettings comma_{DefaultLocaleSettings()};
  std::vector<std::string> messages;
  bool redWhileShown = false;
};

TEST_F(NumericEditTest, DefaultsAndWrittenValues) {
  TDoubleEdit d;
  EXPECT_EQ(d.text(), "0");
  EXPECT_EQ(d.Min(), 0.0);
  EXPECT_EQ(d.Max(), 1e8);
  d.WriteValue(123456.789);
  EXPECT_EQ(d.text(), "123456,789");
  EXPECT_FALSE(d.isModified());
  EXPECT_EQ(d.ReadValue(), 123456.789);
  TLongIntEdit i;
  EXPECT_EQ(i.Max(), 1000000);
  i.WriteValue(-3);
  EXPECT_EQ(i.text(), "-3");
  EXPECT_TRUE(messages.empty());
}

TEST_F(NumericEditTest, TypedTextIsReadWithPointOrCommaAndExpressions) {
  TDoubleEdit d;
  struct Case {
    const char* text;
    double value;
  };
  // In "1e-3+2" the first minus belongs to the exponent: 0.001 + 2 = 2.001.
  const Case cases[] = {{"1,5", 1.5}, {"1.5", 1.5}, {"3*230", 690}, {"1e-3+2", 2.001}};
  for (const auto& c : cases) {
    Type(d, c.text);
    EXPECT_TRUE(d.CheckValue()) << c.text;
    EXPECT_DOUBLE_EQ(d.ReadValue(), c.value) << c.text;
  }
  TLongIntEdit i;
  // A whole-number edit judges the outcome and not the notation: 24/2 gives 12 and is taken, while
  // 12,5 is refused in a later test.
  for (const char* t : {"12", "12.0", "24/2"}) {
    Type(i, t);
    EXPECT_EQ(i.ReadValue(), 12) << t;
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(NumericEditTest, BadValuesAreReportedInRedWithTheirLimit) {
  TDoubleEdit d;
  d.SetSpeakingName("Lengte");
  d.WriteValue(4);
  // The expression gives -6, below the default minimum of 0.
  Type(d, "-2*3");
  EXPECT_FALSE(d.CheckValue());
  // A division by zero yields no number at all, so ReadValue falls back on the 4 written above;
  // the 11 further down is a number and comes back although it is too large.
  Type(d, "5/0");
  EXPECT_EQ(d.ReadValue(), 4.0);  // the stored value after the report
  d.SetMax(10);
  Type(d, "11");
  EXPECT_EQ(d.ReadValue(), 11.0);  // the out-of-range value after the report
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0], "Lengte: Waarde te klein. Minimaal 0.");
  EXPECT_EQ(messages[1], "Lengte: Ongeldige waarde.");
  EXPECT_EQ(messages[2], "Lengte: Waarde te groot. Maximaal 10.");
  EXPECT_TRUE(redWhileShown);
  EXPECT_NE(d.palette().color(QPalette::Base), QColor(Qt::red));

  TLongIntEdit i;
  i.setObjectName("AantalEdit");  // no speaking name: the control's name is shown
  Type(i, "12,5");
  EXPECT_FALSE(i.CheckValue());
  EXPECT_EQ(messages.back(), "AantalEdit: Ongeldige waarde.");
}

TEST_F(NumericEditTest, LeavingTheControl) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* d = new TDoubleEdit(&dialog);
  layout->addWidget(d);
  Type(*d, "3*230");
  LeaveFocus(*d);
  EXPECT_EQ(d->text(), "690");  // stored and shown in the standard form
  EXPECT_TRUE(d->isModified());
  EXPECT_EQ(d->ReadValue(), 690.0);
  EXPECT_TRUE(messages.empty());

  Type(*d, "abc");
  LeaveFocus(*d);
  EXPECT_EQ(messages.size(), 1u);

  // A dialog that checks the value before the delayed report shows one message only.
  Type(*d, "xyz");
  // LeaveFocus is not used here because it would run the event loop, and the delayed report would
  // then come before CheckValue.
  QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(d, &out);
  EXPECT_FALSE(d->CheckValue());
  QCoreApplication::processEvents();
  // One message from "abc" and one from "xyz": the delayed report adds nothing to what CheckValue
  // already told.
  EXPECT_EQ(messages.size(), 2u);
}

// A message box, a menu or the closing of the dialog takes the focus to another window: the
// user has not left the control, and a bad value is reported when they do.
TEST_F(NumericEditTest, AnotherWindowInFrontIsNoLeaving) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* d = new TDoubleEdit(&dialog);
  layout->addWidget(d);
  Type(*d, "abc");
  for (const Qt::FocusReason reden : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
    QFocusEvent out(QEvent::FocusOut, reden);
    QCoreApplication::sendEvent(d, &out);
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(messages.empty());
  LeaveFocus(*d);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(NumericEditTest, CancellingTheDialogShowsNoMessage) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* d = new TDoubleEdit(&dialog);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  layout->addWidget(d);
  layout->addWidget(buttons);
  Type(*d, "abc");
  buttons->button(QDialogButtonBox::Cancel)->setFocus();
  LeaveFocus(*d);
  // The value is still judged bad; only the message is left out while Cancel has the focus.
  EXPECT_FALSE(d->CheckValue());
  EXPECT_TRUE(messages.empty());
  buttons->button(QDialogButtonBox::Ok)->setFocus();
  EXPECT_FALSE(d->CheckValue());
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(NumericEditTest, AControlOnHiddenPagesIsBroughtIntoView) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* outer = new QTabWidget(&dialog);
  layout->addWidget(outer);
  outer->addTab(new QWidget, "Algemeen");
  auto* outerPage = new QWidget;
  outer->addTab(outerPage, "Details");
  auto* inner = new QTabWidget(outerPage);
  (new QVBoxLayout(outerPage))->addWidget(inner);
  inner->addTab(new QWidget, "Eerste");
  auto* innerPage = new QWidget;
  inner->addTab(innerPage, "Tweede");
  auto* edit = new TLongIntEdit(innerPage);
  edit->SetSpeakingName("Aantal");
  // Both tab widgets start on their first page, so the edit is hidden at two levels and the report
  // has to switch the outer and the inner one.
  outer->setCurrentIndex(0);
  inner->setCurrentIndex(0);
  Type(*edit, "2000000");
  EXPECT_FALSE(edit->CheckValue());
  EXPECT_EQ(outer->currentWidget(), outerPage);
  EXPECT_EQ(inner->currentWidget(), innerPage);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Aantal: Waarde te groot. Maximaal 1000000.");
}

}  // namespace
}  // namespace wexa
