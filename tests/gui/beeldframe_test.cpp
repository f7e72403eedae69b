// The appearance frame offscreen: Setup and GetOut in both directions, the defaults
// without a presentation, custom colours kept after a cancelled colour dialog, Escape in a
// spin box cancelling the dialog, and one picture with every caption whole.
#include "gui/editors/beeldframe.h"

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "core/windows/main/bureaubladbestand.h"
#include "platform/canvas.h"
#include "testmappen.h"

namespace wexa {
namespace beeldframe_test {
namespace {

void EnsureApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "beeldframe_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

TKardonObjectPresentatie Sample() {
  TKardonObjectPresentatie p;
  p.TekstKleur = 0x0000FF;
  p.TekstGrootte = 24;
  p.Lettertype = "Niet Geinstalleerd Schrift";
  p.TekstStijl = 5;
  p.GeenTekst = true;
  p.TekstOpDeKop = true;
  p.Kleur = 0x00FF00;
  p.Grootte = 3;
  p.Dikte = 4;
  p.Stijl = 2;
  return p;
}

TEST(BeeldFrame, SetupAndGetOutRoundTrip) {
  EnsureApplication();
  TBeeldFrame frame;
  EXPECT_EQ(frame.DikteEdit->minimum(), 1);
  EXPECT_EQ(frame.DikteEdit->maximum(), 5);
  EXPECT_EQ(frame.TekstGrootteEdit->maximum(), 200);
  EXPECT_EQ(frame.GrootteEdit->maximum(), 5);
  const TKardonObjectPresentatie in = Sample();
  frame.Setup(&in);
  EXPECT_TRUE(frame.FontsSet);
  for (int i = 0; i < frame.LettertypeComboBox->count(); ++i)
    EXPECT_FALSE(frame.LettertypeComboBox->itemText(i).startsWith('@'));
  EXPECT_TRUE(frame.VetSpeedButton->isChecked());
  EXPECT_FALSE(frame.CursiefSpeedButton->isChecked());
  EXPECT_TRUE(frame.OnderstreeptSpeedButton->isChecked());
  TKardonObjectPresentatie out;
  frame.GetOut(&out);
  EXPECT_EQ(out.TekstKleur, in.TekstKleur);
  EXPECT_EQ(out.TekstGrootte, in.TekstGrootte);
  EXPECT_EQ(out.Lettertype, in.Lettertype);  // kept as typed though not installed
  EXPECT_EQ(out.TekstStijl, in.TekstStijl);
  EXPECT_EQ(out.GeenTekst, in.GeenTekst);
  EXPECT_EQ(out.TekstOpDeKop, in.TekstOpDeKop);
  EXPECT_EQ(out.Kleur, in.Kleur);
  EXPECT_EQ(out.Grootte, in.Grootte);
  EXPECT_EQ(out.Dikte, in.Dikte);
  EXPECT_EQ(out.Stijl, in.Stijl);

  // Without a presentation: the defaults, and GetOut leaves nothing behind.
  frame.Setup(nullptr);
  EXPECT_EQ(frame.TekstGrootteEdit->value(), 10);
  EXPECT_EQ(frame.LettertypeComboBox->currentText(), "Arial");
  EXPECT_EQ(frame.StijlComboBox->currentIndex(), 0);
  EXPECT_EQ(TBeeldFrame::PanelColour(frame.KleurPanel), clBlack);
  EXPECT_FALSE(frame.VetSpeedButton->isChecked());
  frame.GetOut(nullptr);
  TKardonObjectPresentatie defaults;
  frame.GetOut(&defaults);
  EXPECT_EQ(defaults.Lettertype, "Arial");
  EXPECT_EQ(defaults.Grootte, 1);

  // A size of 0 (the spin box shows its least, 1) goes back as 0 unless the box was changed.
  TKardonObjectPresentatie nul = Sample();
  nul.Grootte = 0;
  frame.Setup(&nul);
  EXPECT_EQ(frame.GrootteEdit->value(), 1);
  TKardonObjectPresentatie terug;
  frame.GetOut(&terug);
  EXPECT_EQ(terug.Grootte, 0);
  frame.GrootteEdit->setValue(3);
  frame.GetOut(&terug);
  EXPECT_EQ(terug.Grootte, 3);
}

TEST(BeeldFrame, CancelledColourDialogKeepsPanelAndCustomColours) {
  EnsureApplication();
  TBeeldFrame frame;
  const TKardonObjectPresentatie in = Sample();
  frame.Setup(&in);
  CustomColors.Clear();
  CustomColors.Add("ColorA=00FFFF");
  frame.RunColourDialog = [](QColorDialog& dialog) {
    EXPECT_EQ(QColorDialog::customColor(0), QColor(255, 255, 0));  // the program's list came in
    QColorDialog::setCustomColor(1, QColor(255, 0, 0));            // the user adds one
    dialog.setCurrentColor(QColor(0, 0, 255));
    return false;                                                  // and cancels
  };
  frame.KleurPanelClick(frame.KleurPanel);
  EXPECT_EQ(TBeeldFrame::PanelColour(frame.KleurPanel), in.Kleur);
  EXPECT_EQ(CustomColors.Values("ColorA"), "00FFFF");
  EXPECT_EQ(CustomColors.Values("ColorB"), "0000FF");
  frame.RunColourDialog = [](QColorDialog& dialog) {
    dialog.setCurrentColor(QColor(0, 0, 255));
    return true;
  };
  frame.KleurPanelClick(frame.TekstKleurPanel);
  EXPECT_EQ(TBeeldFrame::PanelColour(frame.TekstKleurPanel), 0xFF0000u);
  CustomColors.Clear();
}

TEST(BeeldFrame, EscapeInSpinBoxCancelsTheDialog) {
  EnsureApplication();
  QDialog dialog;
  auto* frame = new TBeeldFrame(&dialog);
  (new QVBoxLayout(&dialog))->addWidget(frame);
  dialog.show();
  frame->GrootteEdit->setFocus();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(frame->GrootteEdit, &escape);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(BeeldFrame, PictureShowsEveryCaptionWhole) {
  EnsureApplication();
  TBeeldFrame frame;
  const TKardonObjectPresentatie in = Sample();
  frame.Setup(&in);
  frame.adjustSize();
  frame.show();
  QApplication::processEvents();
  // Only what is on the screen: the colour dialog the frame keeps for later is a hidden child
  // whose labels have never been laid out.
  for (QLabel* label : frame.findChildren<QLabel*>())
    if (label->isVisible())
      EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
  for (QCheckBox* box : frame.findChildren<QCheckBox*>())
    if (box->isVisible())
      EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
  const QString file = QString::fromStdString((test::PlaatjesMap() / "drawing_beeldframe.png").string());
  EXPECT_TRUE(frame.grab().save(file));
}

}  // namespace
}  // namespace beeldframe_test
}  // namespace wexa
