// The calculation settings dialogs on screen: what Setup shows, what Getout writes back, OK
// states and checks, and a picture of every dialog (both layouts where it has two) under the
// build folder, with no caption cut off.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

#include <filesystem>
#include <fstream>

#include "../../core/calc/lftestnet.h"
#include "core/model/calcoptions.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "gui/calc/faanrakingsveiligheid.h"
#include "gui/calc/fkortsluiting.h"
#include "gui/calc/foverigedialogen.h"
#include "gui/calc/fprelf.h"
#include "gui/calc/rekendialoog.h"
#include "gui/numericedit.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace rekendialogen_test {
namespace {

// The dialogs are widgets, so this has to be a full QApplication. It and its static argc and argv
// stay until the process ends, and each later test reuses it.
void EnsureApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "rekendialogen_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

// Shows the dialog, saves its picture and checks that every caption fits its widget.
void Look(QDialog& dialog, const char* file) {
  // The layout gets its final sizes only when the dialog is shown and its events are handled;
  // measured earlier, the widths below would mean nothing.
  dialog.show();
  QCoreApplication::processEvents();
  const auto dir = test::Schermafdrukken();
  std::filesystem::create_directories(dir);
  const QImage image = dialog.grab().toImage();
  EXPECT_TRUE(image.save(QString::fromStdString((dir / file).string())));
  // The search goes through nested groups too, and skips what is hidden or has no caption. Two
  // pixels of slack are allowed: for a wanted width of 100, 98 passes and 97 is a cut-off caption.
  for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
    if (b->isVisible() && !b->text().isEmpty()) EXPECT_GE(b->width(), b->sizeHint().width() - 2) << file << ": " << b->text().toStdString();
  for (const QLabel* l : dialog.findChildren<QLabel*>())
    if (l->isVisible() && !l->text().isEmpty()) EXPECT_GE(l->width(), l->sizeHint().width() - 2) << file << ": " << l->text().toStdString();
  dialog.hide();
}

// isVisibleTo asks whether a button would show if its group did, so the count also works before
// the dialog is on screen, when isVisible is false for all of them. Two means the compact layout,
// twenty the extended one.
int VisibleKinds(const TSingleNodeKortsluitingForm& f) {
  int n = 0;
  for (const QRadioButton* r : f.Sluiting) n += r->isVisibleTo(f.SluitingRadioGroup);
  return n;
}

// The compact layout hides some kinds, so a fixed index could give a button that cannot take the
// focus. Null if none is visible.
QRadioButton* FirstVisibleKind(const TSingleNodeKortsluitingForm& f) {
  for (QRadioButton* r : f.Sluiting)
    if (r->isVisibleTo(f.SluitingRadioGroup)) return r;
  return nullptr;
}

TEST(ShortCircuitDialogs, SingleFaultCompactExtendedAndRoundTrip) {
  EnsureApplication();
  TSingleNodeKortsluitingForm f;
  TKnooppunt node;
  TKRTControl c;
  c.SingleNodeKardonObject = &node;
  // Kind 1 is among the two of the compact layout, so Setup has no reason to unfold the dialog.
  c.SluitingIndex = 1;
  c.Afstand = 30;
  f.Setup(c);
  EXPECT_EQ(VisibleKinds(f), 2);
  EXPECT_FALSE(f.BoogweerstandRadioGroup->isVisibleTo(&f));
  EXPECT_FALSE(f.AfstandTrackBar->isVisibleTo(&f));  // a node has no place along it
  EXPECT_TRUE(f.UitgebreidButton->isEnabled());
  Look(f, "kortsluiting_enkel_compact.png");
  TKRTControl out;
  f.Getout(out);
  EXPECT_EQ(out.SluitingIndex, 1);
  EXPECT_EQ(out.Afstand, 30);  // written also when hidden

  TSingleNodeKortsluitingForm g;
  TKabel cable;
  // The record is used again with its Afstand of 30, which the label shows for a cable.
  c.SingleNodeKardonObject = &cable;
  // Kind 5 is not one of the two compact kinds. Setup must then open extended, or the chosen
  // button would be hidden; the Uitgebreid button goes grey because there is nothing left to
  // unfold.
  c.SluitingIndex = 5;
  c.BoogweerstandIndex = 2;
  g.Setup(c);
  EXPECT_EQ(VisibleKinds(g), 20);
  EXPECT_TRUE(g.Sluiting[5]->isChecked());
  EXPECT_EQ(g.Sluiting[5]->text(), "L1-PE");
  EXPECT_TRUE(g.AfstandTrackBar->isVisibleTo(&g));
  EXPECT_EQ(g.AfstandLabel->text(), "Afstand: 30 %");
  EXPECT_FALSE(g.UitgebreidButton->isEnabled());
  Look(g, "kortsluiting_enkel_uitgebreid.png");
  // Kinds count from zero, so 19 is the last of the twenty. The resistance is left alone and must
  // come back as the 2 that Setup received.
  g.Sluiting[19]->setChecked(true);
  g.AfstandTrackBar->setValue(75);
  g.Getout(out);
  EXPECT_EQ(out.SluitingIndex, 19);
  EXPECT_EQ(out.BoogweerstandIndex, 2);
  EXPECT_EQ(out.Afstand, 75);
}

// Enter in a calculation dialog: on a focused "Annuleren" it cancels, on a focused
// "Uitgebreid" it unfolds the dialog and leaves it open, on a choice it is OK.
TEST(ShortCircuitDialogs, EnterPressesTheFocusedButtonElseOk) {
  EnsureApplication();
  TKnooppunt node;
  TKRTControl c;
  c.SingleNodeKardonObject = &node;
  enum class Focus { Annuleren, Uitgebreid, Keuze };
  const struct {
    Focus focus;
    int uitkomst;  // QDialog result; -1 while it is still open
    bool uitgebreid;
  } gevallen[] = {{Focus::Annuleren, QDialog::Rejected, false},
                  {Focus::Uitgebreid, -1, true},
                  {Focus::Keuze, QDialog::Accepted, false}};
  // Each case gets a new form, because a finished or unfolded dialog would carry its state into
  // the next one.
  for (const auto& g : gevallen) {
    TSingleNodeKortsluitingForm f;
    f.Setup(c);
    // The result is taken from the finished signal. QDialog::result() is 0 both for a dialog still
    // open and for a rejected one, so it could not tell the first two cases apart.
    int uitkomst = -1;
    QObject::connect(&f, &QDialog::finished, [&](int r) { uitkomst = r; });
    f.show();
    // The window has to be active and its events handled before setFocus makes a widget the
    // application's focus widget, to which the key is sent.
    f.activateWindow();
    QCoreApplication::processEvents();
    QWidget* focus = g.focus == Focus::Annuleren    ? static_cast<QWidget*>(f.Buttons->button(QDialogButtonBox::Cancel))
                     : g.focus == Focus::Uitgebreid ? static_cast<QWidget*>(f.UitgebreidButton)
                                                    : static_cast<QWidget*>(FirstVisibleKind(f));
    focus->setFocus(Qt::TabFocusReason);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    // The key goes to the focused widget and not to the dialog, as a real key press does; what the
    // widget ignores travels up to the dialog.
    QApplication::sendEvent(QApplication::focusWidget(), &enter);
    QCoreApplication::processEvents();
    EXPECT_EQ(uitkomst, g.uitkomst) << static_cast<int>(g.focus);
    // More than two visible kinds means the dialog has been unfolded.
    EXPECT_EQ(VisibleKinds(f) > 2, g.uitgebreid) << static_cast<int>(g.focus);
  }
}

TEST(ShortCircuitDialogs, ManyObjectsOkNeedsAKindAndAResistance) {
  EnsureApplication();
  TMultiNodeKortsluitingForm f;
  TKRTControl c;
  // One kind and one resistance that the compact layout can show, so the dialog opens compact with
  // OK enabled.
  c.SluitingArray[1] = true;
  c.BoogweerstandArray[0] = true;
  f.Setup(c);
  EXPECT_FALSE(f.Extended());
  EXPECT_TRUE(CalcOkButton(f.Buttons)->isEnabled());
  Look(f, "kortsluiting_meer_compact.png");
  // The resistance is still ticked, but without a kind there is nothing to calculate, so OK goes
  // off.
  f.SluitingCheckBox[1]->setChecked(false);
  EXPECT_FALSE(CalcOkButton(f.Buttons)->isEnabled());
  f.AllKinds(true);  // only the visible boxes
  TKRTControl out;
  f.Getout(out);
  // Kinds 0 and 1 are the visible ones and come back ticked; kind 2 is hidden and must stay off,
  // or the user would calculate something not on screen.
  EXPECT_TRUE(out.SluitingArray[0] && out.SluitingArray[1]);
  EXPECT_FALSE(out.SluitingArray[2]);
  f.Extend();
  f.AllKinds(true);
  // The opposite case: all kinds but no resistance also blocks OK, and ticking one resistance is
  // enough to release it.
  f.AllResistances(false);
  EXPECT_FALSE(CalcOkButton(f.Buttons)->isEnabled());
  f.BoogweerstandCheckBox[3]->setChecked(true);
  EXPECT_TRUE(CalcOkButton(f.Buttons)->isEnabled());
  Look(f, "kortsluiting_meer_uitgebreid.png");
  f.Getout(out);
  EXPECT_TRUE(out.SluitingArray[19]);
  EXPECT_TRUE(out.BoogweerstandArray[3]);
  EXPECT_FALSE(out.BoogweerstandArray[0]);
  // A record with L1-N and no resistance at all opens extended.
  TMultiNodeKortsluitingForm g;
  TKRTControl none;
  none.SluitingArray[1] = true;
  g.Setup(none);
  EXPECT_TRUE(g.Extended());
}

TEST(TouchAndStiffnessDialogs, NamesFromTheSetsAndTheWrittenChoices) {
  EnsureApplication();
  TOptions o;
  // The names count from 1 and the radio buttons from 0, so name 1 belongs to button 0. A set
  // without a name gets its number: button 1 reads "Configuratie 2" or "Set 2".
  o.Wexa_DefaultKnooppuntSetNaam[1] = "TN-C-S met aarding";
  TAardingsveiligheidsForm f;
  TWexaControl c;
  c.OokOpMoffen = true;
  c.WandelendeKnooppuntConfiguratie = 1;
  c.WandelendeAansluitingAardingConfiguratie = 2;
  c.WandelendeAansluitingKabelSet = 3;
  c.WandelendeAansluitingBeveiligingSet = 1;
  f.Setup(c, true, o);
  EXPECT_EQ(f.KnooppuntRadioGroup->button(0)->text(), "TN-C-S met aarding");
  EXPECT_EQ(f.KnooppuntRadioGroup->button(1)->text(), "Configuratie 2");
  EXPECT_EQ(f.AansluitingKabelRadioGroup->button(1)->text(), "Set 2");
  Look(f, "aanrakingsveiligheid.png");
  // Button 0 is written back as 1. The choices that were not touched have to return as they were
  // set up.
  f.AansluitingKabelRadioGroup->button(0)->setChecked(true);
  TWexaControl out;
  f.Getout(out);
  EXPECT_TRUE(out.OokOpMoffen);
  EXPECT_EQ(out.WandelendeAansluitingKabelSet, 1);
  EXPECT_EQ(out.WandelendeAansluitingAardingConfiguratie, 2);
  // Setup on the same form again, now with false, has to hide the group that the first call
  // showed.
  f.Setup(c, false, o);
  EXPECT_FALSE(f.WandelendeAansluitingGroup->isVisibleTo(&f));
  Look(f, "aanrakingsveiligheid_zonder_wandeling.png");
  // With its two check boxes alone the dialog is still as wide as its title in the title bar,
  // with the program's name behind it and the bar's buttons beside it.
  f.show();
  QCoreApplication::processEvents();
  // The title bar's own font is out of reach here, so the dialog's font in bold stands in for it,
  // and three times its height for the bar's buttons.
  QFont bold = f.font();
  bold.setBold(true);
  EXPECT_GE(f.width(), QFontMetrics(bold).horizontalAdvance("Aanrakingsveiligheid \u2014 " +
                                                           QGuiApplication::applicationDisplayName()) +
                           3 * QFontMetrics(bold).height());
  f.hide();

  TCalculationOptions calc;
  FillDefaultCalculationOptions(calc);
  // Name and power belong to set 2, which is item 1 of the combo box; set 3 has no name and is
  // listed by its number.
  calc.SV_SetNaam[2] = "Bedrijf";
  calc.SV_Psym[2] = 40;
  TSpanningsvastheidForm s;
  TSVControl sv;
  sv.Setje = 1;
  // sbSVa ticks the asymmetric box alone. With both boxes off OK is disabled, and the symmetric
  // box alone is written as sbSVs.
  sv.Soort = sbSVa;
  s.Setup(sv, calc);
  EXPECT_TRUE(s.AsymmetrischCheckBox->isChecked());
  EXPECT_FALSE(s.SymmetrischCheckBox->isChecked());
  EXPECT_EQ(s.SetComboBox->itemText(1), "Bedrijf");
  EXPECT_EQ(s.SetComboBox->itemText(2), "Set 3");
  Look(s, "spanningsvastheid.png");
  // The caption follows the chosen set: P is the 40 filled in above, Q the default 0. Item 1 is
  // written back as Setje 2.
  s.SetComboBox->setCurrentIndex(1);
  EXPECT_EQ(s.SymmetrischCheckBox->text(), "Symmetrisch  (P=40 kW, Q=0 kvar)");
  s.AsymmetrischCheckBox->setChecked(false);
  EXPECT_FALSE(CalcOkButton(s.Buttons)->isEnabled());
  s.SymmetrischCheckBox->setChecked(true);
  s.Getout(sv);
  EXPECT_EQ(sv.Setje, 2);
  EXPECT_EQ(sv.Soort, sbSVs);
}

TEST(LoadFlowDialogs, PercentagesAreCheckedOnOkAndOnlyTheChosenWayIsWritten) {
  EnsureApplication();
  std::vector<std::string> reports;
  // Messages about wrong numbers are collected instead of shown. The presenter refers to the local
  // list, so the last line of the test empties it.
  SetNumericEditErrorPresenter([&](QWidget*, const QString& m) { reports.push_back(m.toStdString()); });
  lf_test::TLFNet t;
  TPreLFForm f;
  TLF9Control c = lf_test::TestControl();
  c.OpwekkingSchalingsPercentage = 80;
  f.Setup(c, *t.net);
  EXPECT_EQ(f.UrefRadioGroup->checkedId(), 1);
  Look(f, "loadflow.png");
  f.OpwekkingSchalingPercentageEdit->setText("400");
  // setText clears the modified mark of a line edit; without it the text would not count as the
  // user's input.
  f.OpwekkingSchalingPercentageEdit->setModified(true);  // as typed
  f.show();
  f.accept();
  // Rejected is 0 and also the result of a dialog that has not been closed, so the visibility
  // check after it is what shows that 400 was refused and the dialog stayed.
  EXPECT_EQ(f.result(), QDialog::Rejected);  // still open
  EXPECT_TRUE(f.isVisible());
  ASSERT_EQ(reports.size(), 1u);
  f.OpwekkingSchalingPercentageEdit->setText("120");
  f.OpwekkingSchalingPercentageEdit->setModified(true);
  f.accept();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  {
    // The scope makes this scripted interface the current one for the block only. No answer is
    // queued for the message, hence Strict off; the message is still recorded in Asked.
    TScriptedUserInterface ui;
    ui.Strict = false;
    const TUserInterfaceScope scope(ui);
    f.BelastingOpgaveComboBox->setCurrentIndex(1);  // tells that no time-related profile varies
    EXPECT_EQ(ui.Asked.size(), 1u);
  }
  // Getout works on a copy that still holds 80, so the 120 typed above would show if it were
  // written as well.
  TLF9Control out = c;
  f.Getout(out);
  EXPECT_EQ(out.OpwekkingSchalingsPercentage, 80);  // a profile moment writes the moment only
  EXPECT_EQ(out.BelastingOpgaveWijze, 1);

  TPreLSForm s;
  TLSControl ls;
  ls.Soort = sbLSperiode;
  ls.Jaar = 10;
  ls.TrapstandenAanpassen = true;
  ls.Parallelprocessing = true;
  // The second argument is the plan period. Jaar equals it, so button 1 is checked rather than the
  // spin edit's, and its caption reads "10 jaar".
  s.Setup(ls, 10);
  EXPECT_EQ(s.JaarRadioGroup->checkedId(), 1);
  EXPECT_EQ(s.JaarGroup->title(), "Periode");
  EXPECT_FALSE(s.ParallelProcessingCheckBox->isChecked());
  // The third item is the spin edit's: in its row the spin edit, then the item's "jaar".
  const auto inDeRij = [&s] {
    // The layout shifts when the time choice changes, so it is brought up to date before
    // measuring. mapTo puts both widgets in the form's coordinates; the spin edit must start at
    // least 10 pixels right of the button's left edge and cross its middle line, so with a middle
    // at 109 a spin edit from 98 to 121 passes.
    s.show();
    QCoreApplication::processEvents();
    const QWidget* knop = s.JaarRadioGroup->button(2);
    const QRect r(knop->mapTo(&s, QPoint(0, 0)), knop->size());
    const QRect spin(s.JaarSpinEdit->mapTo(&s, QPoint(0, 0)), s.JaarSpinEdit->size());
    return spin.left() >= r.left() + 10 && spin.top() < r.center().y() && spin.bottom() > r.center().y();
  };
  EXPECT_TRUE(inDeRij());
  EXPECT_EQ(s.JaarSpinEenheid->text(), "jaar");
  EXPECT_GT(s.JaarSpinEenheid->x(), s.JaarSpinEdit->x());
  EXPECT_EQ(s.JaarRadioGroup->button(1)->text(), "10 jaar");
  Look(s, "netbelasting.png");
  // One year: the captions "0" and the plan period, and the spin edit's item has no word.
  s.TijdRadioGroup->button(0)->setChecked(true);
  EXPECT_EQ(s.JaarGroup->title(), "Jaar");
  EXPECT_EQ(s.JaarRadioGroup->button(0)->text(), "0");
  EXPECT_EQ(s.JaarRadioGroup->button(1)->text(), "10");
  EXPECT_TRUE(inDeRij());
  EXPECT_FALSE(s.JaarSpinEenheid->isVisibleTo(&s));
  Look(s, "netbelasting_een_jaar.png");
  s.TijdRadioGroup->button(2)->setChecked(true);
  s.TijdRadioGroup->button(4)->setChecked(true);
  // A year is put in the spin edit on purpose, and ls still holds 10 as well; for a profile Getout
  // has to write 0 over it.
  s.JaarSpinEdit->setValue(10);
  s.ExternProfielbestandEdit->setText("profiel.xlsx");
  Look(s, "netbelasting_extern.png");
  s.Getout(ls);
  EXPECT_EQ(ls.Soort, sbLSprofiel);
  EXPECT_EQ(ls.Jaar, 0);
  EXPECT_EQ(ls.ProfielBestand, "profiel.xlsx");
  SetNumericEditErrorPresenter({});
}

TEST(FurtherDialogs, CombinedNetworkTestAndStandardising) {
  EnsureApplication();
  TCombiBerekeningForm f;
  TLSControl ls;
  TWexaControl wexa;
  TKRTControl krt;
  // Kind 5 comes in ticked. The boxes do not follow the array's numbering: unticking
  // SluitingCheckBox0 clears entry 5, ticking SluitingCheckBox1 sets entry 1.
  krt.SluitingArray[5] = true;
  TSVControl sv;
  sv.Soort = sbSVas;
  f.Setup(ls, wexa, krt, sv);
  Look(f, "alles_berekenen.png");
  f.SluitingCheckBox0->setChecked(false);
  f.SluitingCheckBox1->setChecked(true);
  bool run = false;
  f.Getout(ls, run, wexa, krt, sv);
  EXPECT_TRUE(run);
  EXPECT_FALSE(krt.SluitingArray[5]);
  EXPECT_TRUE(krt.SluitingArray[1]);

  lf_test::TLFNet t;
  TKnooppunt* n = t.Node(0.4);
  TAansluiting* a = t.Add(CreateHouseConnection(n), n);
  a->Naam = "Kerkpad 4";
  a->Aansluitwaarde = "3 x 35 A";
  // The connection is selected before Setup, so SpeedButton1 has something to take over; its click
  // fills in the name and the present size.
  a->Selected = true;
  TNettoetsForm nt;
  nt.Setup(t.net, t.sheet);
  nt.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(nt.SpeedButton1->isEnabled());
  nt.SpeedButton1->click();
  EXPECT_EQ(nt.NaamEdit->text(), "Kerkpad 4");
  EXPECT_EQ(nt.HuidigeAansluitwaardeLabel->text(), "3 x 35 A");
  Look(nt, "nettoets.png");
  std::string ean, size;
  // Starts true, so the false checked below must have been written by GetOut.
  bool generation = true;
  nt.GetOut(ean, size, generation);
  EXPECT_EQ(ean, "Kerkpad 4");
  // The size that comes out is the dialog's proposal, 3 x 40 A, not the present 3 x 35 A shown in
  // the label.
  EXPECT_EQ(size, "3 x 40 A");
  EXPECT_FALSE(generation);

  TKnooppunt* m = t.Node(0.4);
  TKabel* cable = t.Cable(n, m, 50);
  TSmeltVeiligheid* fuse = CreateFuse(t.net, cable, 1);
  // The fuse is put in the network's list, given a presentation on the sheet and marked before
  // Setup, which builds the table from what it finds then.
  t.net->SecundairLijst.push_back(fuse);
  AddSecondaryPresentation(fuse, t.sheet);
  fuse->Naam = "Z1";
  fuse->Standaardiseerbaar = true;
  fuse->Selected = true;
  TStringList errors;
  // An old line in the list shows that Setup clears it, so the single error counted at the end
  // comes from accept.
  errors.Add("earlier");
  TBeveiligingenStandaardiseerForm sf;
  sf.Setup(t.net, t.sheet, &errors, {});
  EXPECT_TRUE(errors.Empty());
  sf.show();
  QCoreApplication::processEvents();
  // Stops the test when the row is missing, because item(0, 1) would then be null.
  ASSERT_EQ(sf.ListView1->rowCount(), 1);
  EXPECT_EQ(sf.ListView1->item(0, 1)->text(), "Z1");
  Look(sf, "beveiligingen_standaardiseren.png");
  // The row is selected first, so that accept has a fuse to work on.
  sf.ListView1->selectRow(0);
  sf.accept();
  ASSERT_EQ(errors.Count(), 1);  // no standard type for it
}

TEST(LogWindow, CaptionCountsLinesAndTextSurvivesOpenAndSave) {
  EnsureApplication();
  TRealMemoForm f;
  EXPECT_EQ(f.windowTitle(), "Realmemoform   (0)");
  // The caption has to follow each added line, not just the final count.
  for (int i = 1; i <= 3; ++i) {
    f.Add("regel " + std::to_string(i));
    EXPECT_EQ(f.windowTitle(), QString("Realmemoform   (%1)").arg(i));
  }
  Look(f, "logvenster.png");
  const auto dir = test::RunMap() / "rekendialogen_test";
  std::filesystem::create_directories(dir);
  TScriptedUserInterface ui;
  const TUserInterfaceScope scope(ui);
  // The file dialogs are answered from a queue, so each answer has to be ready before the call
  // that asks for it.
  ui.AnswerSaveFile(true, (dir / "log.txt").string());
  ASSERT_TRUE(f.SaveFile());
  // Emptied first, so the three lines compared below can only have come from the file.
  f.Clear();
  ui.AnswerOpenFile(true, {(dir / "log.txt").string()});
  ASSERT_TRUE(f.OpenFile());
  EXPECT_EQ(f.Lines(), "regel 1\nregel 2\nregel 3");
  // The loaded text is saved again and the two files compared in full, so a line end added or lost
  // in a round of open and save would show.
  ui.AnswerSaveFile(true, (dir / "other.txt").string());
  ASSERT_TRUE(f.SaveFile());
  std::ifstream a(dir / "log.txt"), b(dir / "other.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), std::string(std::istreambuf_iterator<char>(b), {}));
  // A folder that does not exist: a message, the text kept, no file.
  ui.AnswerSaveFile(true, (dir / "no" / "x.txt").string());
  // The failed save reports itself in a message, which needs an answer of its own after the file
  // dialog's.
  ui.AnswerMessage(mrOk);
  EXPECT_FALSE(f.SaveFile());
  EXPECT_EQ(f.LineCount(), 3);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rekendialogen_test
}  // namespace wexa
