/*
 * Lets the user edit the settings of two calculations: each dialog's Setup copies a control record
 * into the widgets and its Getout gathers the widgets into a plain entries struct, from which a
 * core function fills the record. Between the two, the apply methods show and hide panels and
 * rename captions to suit the chosen option. Setup must run before the dialog is shown, because it
 * also stores the facts about the network or plan period that notices and captions depend on.
 * Percentages are checked in accept, so Getout belongs after an accepted dialog. Radio choices
 * travel as button ids that follow the order of the captions, with -1 for no choice.
 */
#include "gui/calc/fprelf.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <filesystem>

#include "core/calc/patronen.h"
#include "core/windows/calc/rekeninstellingen.h"
#include "gui/calc/rekendialoog.h"
#include "gui/numericedit.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace fprelf_detail {

// Day numbers since 1899-12-30, as the control records keep date-times.
const QDateTime Epoch(QDate(1899, 12, 30), QTime(0, 0));

// Gives the buttons ids 0, 1, 2 and so on in the order of the captions. The rest of the dialog,
// Choose and checkedId work with these ids, so reordering the captions changes what a stored
// number selects. The new box is handed back through the reference because the caller still has to
// place it in a layout; owner is the parent of both box and group.
QButtonGroup* Radios(QWidget* owner, QGroupBox*& box, const char* caption, std::initializer_list<const char*> items) {
  box = new QGroupBox(CalcText(caption), owner);
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(owner);
  int i = 0;
  for (const char* item : items) {
    auto* b = new QRadioButton(CalcText(item), box);
    group->addButton(b, i++);
    layout->addWidget(b);
  }
  return group;
}

// Ticks the button with this id. An id without a button, such as -1, leaves the whole group
// unticked, and checkedId then gives -1.
void Choose(QButtonGroup* g, int id) {
  if (QAbstractButton* b = g->button(id)) {
    b->setChecked(true);
  } else {
    // No choice: nothing ticked.
    g->setExclusive(false);
    // An exclusive QButtonGroup does not let its ticked button be cleared, so exclusivity is
    // lifted for this loop and restored afterwards.
    for (QAbstractButton* x : g->buttons()) x->setChecked(false);
    g->setExclusive(true);
  }
}

// Makes an edit limited to 0..300. The speaking name is set apart from the row caption, so that a
// message can name the edit.
TLongIntEdit* Percentage(QWidget* owner, const char* speakingName, int value) {
  auto* e = new TLongIntEdit(owner);
  e->SetMin(0);
  e->SetMax(300);
  e->SetSpeakingName(CalcText(speakingName));
  e->WriteValue(value);
  return e;
}

// Every visible edit checked; the first bad one shows its message.
bool CheckVisible(std::initializer_list<TLongIntEdit*> edits) {
  // isVisibleTo asks whether the edit would show inside its window, so edits on a panel that the
  // current option hides are skipped and cannot block OK with a message about something out of
  // sight. A disabled edit still counts as visible.
  for (TLongIntEdit* e : edits)
    if (e->isVisibleTo(e->window()) && !e->CheckValue()) return false;
  return true;
}

}  // namespace fprelf_detail

// Builds the widgets with neutral defaults: 100 percent everywhere and the middle item of every
// radio group. The signals are connected only after these defaults are set, so building the dialog
// does not run the handlers.
TPreLFForm::TPreLFForm(QWidget* parent) : QDialog(parent) {
  using namespace fprelf_detail;
  setWindowTitle(CalcText("Loadflow"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QFormLayout();
  JaarSpinEdit = new QSpinBox(this);
  JaarSpinEdit->setRange(0, 99);
  top->addRow(CalcText("Jaar"), JaarSpinEdit);
  BelastingOpgaveComboBox = new QComboBox(this);
  for (const char* item : {"percentage", "profieltijd", "profielitem"}) BelastingOpgaveComboBox->addItem(CalcText(item));
  top->addRow(CalcText("Opgave"), BelastingOpgaveComboBox);
  layout->addLayout(top);

  // The percentages, the moment and the item each get a widget of their own, so that ApplyOpgave
  // can show or hide a whole panel with its row captions in one call.
  percentages_ = new QWidget(this);
  auto* p = new QFormLayout(percentages_);
  OpwekkingSchalingPercentageEdit = Percentage(percentages_, "Opwekking", 100);
  BelastingSchalingPercentageEdit = Percentage(percentages_, "Belasting", 100);
  PVSchalingPercentageEdit = Percentage(percentages_, "PV", 100);
  p->addRow(CalcText("Opwekking") + " %", OpwekkingSchalingPercentageEdit);
  p->addRow(CalcText("Belasting") + " %", BelastingSchalingPercentageEdit);
  p->addRow(CalcText("PV") + " %", PVSchalingPercentageEdit);
  layout->addWidget(percentages_);
  moment_ = new QWidget(this);
  auto* m = new QFormLayout(moment_);
  DatePicker = new QDateEdit(moment_);
  TimePicker = new QTimeEdit(moment_);
  m->addRow(CalcText("Datum"), DatePicker);
  m->addRow(CalcText("Tijd"), TimePicker);
  layout->addWidget(moment_);
  item_ = new QWidget(this);
  auto* it = new QFormLayout(item_);
  PatroonItemSpinEdit = new QSpinBox(item_);
  PatroonItemSpinEdit->setRange(1, 250);
  it->addRow(CalcText("Item"), PatroonItemSpinEdit);
  layout->addWidget(item_);

  auto* groups = new QHBoxLayout();
  // Ids are 0 for high, 1 for middle and 2 for low. The doubled ampersand shows as a single one,
  // since Qt takes a lone one as a shortcut mark. ApplyOpgave replaces the middle caption.
  UrefRadioGroup = Radios(this, uref_, "Netvoedingsspanning",
                          {"hoog (&& traforegeling hoog)", "gemiddeld", "laag (&& traforegeling laag)"});
  QGroupBox* ushow = nullptr;
  UshowRadioGroup = Radios(this, ushow, "Te berekenen spanningen", {"hoog", "gemiddeld", "laag"});
  groups->addWidget(uref_);
  groups->addWidget(ushow);
  layout->addLayout(groups);

  auto* potential = new QGroupBox(CalcText("Potentiële opwekking/belasting"), this);
  auto* pf = new QFormLayout(potential);
  PVpotentieelSchalingPercentageEdit = Percentage(potential, "Potentiële PV", 100);
  LaadpuntpotentieelSchalingPercentageEdit = Percentage(potential, "Potentieel laadpunt", 100);
  pf->addRow(CalcText("PV") + " %", PVpotentieelSchalingPercentageEdit);
  pf->addRow(CalcText("Laadpunt") + " %", LaadpuntpotentieelSchalingPercentageEdit);
  layout->addWidget(potential);

  auto* more = new QHBoxLayout();
  QGroupBox* ov = nullptr;
  OVRadioGroup = Radios(this, ov, "Openbare verlichting", {"Uit", "Aan", "Ontsteken"});
  OVSchalingPercentageEdit = Percentage(ov, "OV", 100);
  // The percentage goes under the three radio buttons, into the vertical layout that Radios gave
  // the box.
  ov->layout()->addWidget(OVSchalingPercentageEdit);
  QGroupBox* motors = nullptr;
  MotorRadioGroup = Radios(this, motors, "Geselecteerde motoren", {"Uit", "Aan", "Starten"});
  more->addWidget(ov);
  more->addWidget(motors);
  layout->addLayout(more);
  AlleenDitBladCheckBox = new QCheckBox(CalcText("Alleen dit blad"), this);
  layout->addWidget(AlleenDitBladCheckBox);
  Buttons = AddCalcDialogButtons(this);
  layout->addWidget(Buttons);

  Choose(UrefRadioGroup, 1);
  Choose(UshowRadioGroup, 1);
  Choose(OVRadioGroup, 1);
  Choose(MotorRadioGroup, 1);
  // A change of choice gives two signals, one for the button going off and one for the button
  // coming on. The handler reads checkedId instead of the signal's arguments, so the last call
  // leaves the right state. The percentage can be edited only with "Aan" (id 1).
  connect(OVRadioGroup, &QButtonGroup::idToggled, this,
          [this] { OVSchalingPercentageEdit->setEnabled(OVRadioGroup->checkedId() == 1); });
  // A change of the option made in the open dialog may bring a notice; Setup blocks this signal to
  // stay silent.
  connect(BelastingOpgaveComboBox, &QComboBox::currentIndexChanged, this, [this] { ApplyOpgave(true); });
  ApplyOpgave(false);
}

// Fits the dialog to the chosen option: which panels show and how the middle supply voltage item
// is called. With notify set it may also show a message about the profiles in the network, which
// relies on the two Aanwezig flags that Setup has filled.
void TPreLFForm::ApplyOpgave(bool notify) {
  const int opgave = BelastingOpgaveComboBox->currentIndex();
  const TLoadFlowView v = LoadFlowViewOf(opgave);
  percentages_->setVisible(v.Percentages);
  moment_->setVisible(v.Moment);
  item_->setVisible(v.Item);
  if (QAbstractButton* middle = UrefRadioGroup->button(1)) middle->setText(CalcText(v.MiddleUrefCaption));
  // While the dialog is being built or filled, the view must follow the option but no message box
  // may appear.
  if (!notify) return;
  // LoadFlowProfileNotice sets this flag to tell a warning from plain information; an empty text
  // means there is nothing to show.
  bool warning = false;
  const std::string notice = LoadFlowProfileNotice(opgave, VrijVarierendAanwezig, TijdgerelateerdVarierendAanwezig, warning);
  if (!notice.empty()) UI().MessageDlg(notice, warning ? TMsgDlgType::mtWarning : TMsgDlgType::mtInformation, mbOK);
}

// Fills the dialog from the record. The network is examined first, because the two Aanwezig
// members feed the notice of ApplyOpgave; the other results of that check are not used here.
void TPreLFForm::Setup(const TLF9Control& C, const TNetwerk& Netwerk) {
  using namespace fprelf_detail;
  bool vrij = false, tijd = false;
  int32_t minItems = 0, maxItems = 0;
  CheckLoadFlowProfiles(Netwerk, vrij, VrijVarierendAanwezig, tijd, TijdgerelateerdVarierendAanwezig, minItems,
                        maxItems);
  JaarSpinEdit->setValue(C.Jaar);
  {
    // Without the blocker, a changed index would run ApplyOpgave(true) and could open a message
    // box halfway through filling. The call at the end of Setup updates the panels instead. The
    // clamp keeps the index on one of the three items, so a stored 5 selects item 2.
    const QSignalBlocker block(BelastingOpgaveComboBox);
    BelastingOpgaveComboBox->setCurrentIndex(std::clamp(C.BelastingOpgaveWijze, 0, 2));
  }
  OpwekkingSchalingPercentageEdit->WriteValue(C.OpwekkingSchalingsPercentage);
  BelastingSchalingPercentageEdit->WriteValue(C.BelastingSchalingsPercentage);
  PVSchalingPercentageEdit->WriteValue(C.PVSchalingsPercentage);
  // The stored time is in days with a fraction, and a day has 86400000 milliseconds: 1.5 becomes
  // 129600000 ms after the epoch, which is noon on 1899-12-31. Rounding keeps a fraction that lies
  // just below a whole millisecond from losing one.
  const QDateTime at = Epoch.addMSecs(static_cast<qint64>(std::llround(C.PatroonTijd * 86400000.0)));
  DatePicker->setDate(at.date());
  TimePicker->setTime(at.time());
  PatroonItemSpinEdit->setValue(C.PatroonItem);
  Choose(UrefRadioGroup, UrefItem(C.Uref));
  Choose(UshowRadioGroup, UrefItem(C.Ushow));
  PVpotentieelSchalingPercentageEdit->WriteValue(C.PVpotentieelSchalingsPercentage);
  LaadpuntpotentieelSchalingPercentageEdit->WriteValue(C.LaadpuntpotentieelSchalingsPercentage);
  Choose(OVRadioGroup, C.OVstatus);
  OVSchalingPercentageEdit->WriteValue(C.OVSchalingsPercentage);
  // Set directly from the record, since the toggle handler runs only when the ticked button
  // changes.
  OVSchalingPercentageEdit->setEnabled(C.OVstatus == 1);
  Choose(MotorRadioGroup, C.Motorstatus);
  AlleenDitBladCheckBox->setChecked(C.AlleenDitBlad);
  ApplyOpgave(false);
}

// Setup stays silent, so a notice about the stored option comes here, when the dialog appears. The
// first option, percentages, is shown without one. The focus on OK lets the user accept unchanged
// settings at once.
void TPreLFForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ApplyOpgave(BelastingOpgaveComboBox->currentIndex() != 0);
  CalcOkButton(Buttons)->setFocus();
}

// OVSchalingPercentageEdit is checked even while it is disabled, because it stays visible. The
// first three edits drop out when their panel is hidden.
void TPreLFForm::accept() {
  if (!fprelf_detail::CheckVisible({OpwekkingSchalingPercentageEdit, BelastingSchalingPercentageEdit,
                                    PVSchalingPercentageEdit, PVpotentieelSchalingPercentageEdit,
                                    LaadpuntpotentieelSchalingPercentageEdit, OVSchalingPercentageEdit}))
    return;  // the edit has said what is wrong; the dialog stays open
  QDialog::accept();
}

// Collects the widgets as they stand, including those on hidden panels, and leaves it to
// GetoutLoadFlow to turn them into the record.
void TPreLFForm::Getout(TLF9Control& C) const {
  TLoadFlowEntries e;
  e.Jaar = JaarSpinEdit->value();
  e.Opgave = BelastingOpgaveComboBox->currentIndex();
  e.Opwekking = OpwekkingSchalingPercentageEdit->ReadValue();
  e.Belasting = BelastingSchalingPercentageEdit->ReadValue();
  e.PV = PVSchalingPercentageEdit->ReadValue();
  const QDateTime at(DatePicker->date(), TimePicker->time());
  // The reverse of the conversion in Setup: milliseconds since the epoch divided by those of a
  // day, so that 18:00 gives a fraction of 0.75.
  e.PatroonTijd = static_cast<double>(fprelf_detail::Epoch.msecsTo(at)) / 86400000.0;
  e.PatroonItem = PatroonItemSpinEdit->value();
  e.UrefItem = UrefRadioGroup->checkedId();
  e.UshowItem = UshowRadioGroup->checkedId();
  e.PVpotentieel = PVpotentieelSchalingPercentageEdit->ReadValue();
  e.Laadpuntpotentieel = LaadpuntpotentieelSchalingPercentageEdit->ReadValue();
  // With nothing ticked checkedId is -1, which is stored as 0, "Uit". The same holds for the
  // motors below, while the two voltage groups pass on their -1.
  e.OVstatus = std::max(OVRadioGroup->checkedId(), 0);
  e.OV = OVSchalingPercentageEdit->ReadValue();
  e.Motorstatus = std::max(MotorRadioGroup->checkedId(), 0);
  e.AlleenDitBlad = AlleenDitBladCheckBox->isChecked();
  GetoutLoadFlow(e, C);
}

// Builds the dialog and connects its signals before the first time item is chosen. Panels and year
// captions depend on that item and are set by ApplyTimeItem.
TPreLSForm::TPreLSForm(QWidget* parent) : QDialog(parent) {
  using namespace fprelf_detail;
  setWindowTitle(CalcText("Netbelasting"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout();
  QGroupBox* time = nullptr;
  TijdRadioGroup = Radios(this, time, "Tijd", {"Eén jaar", "Nu en eindjaar", "Periode", "Profiel", "Extern profiel"});
  top->addWidget(time);
  // The empty captions are placeholders: ApplyTimeItem sets the text of the first two items and
  // puts the third one's in a label behind the spin edit.
  JaarRadioGroup = Radios(this, JaarGroup, "Jaar", {"0", "", ""});
  // The third item is the spin edit's year: the spin edit stands in its row, and the item's
  // caption ("jaar" in a period) after it, in the room the caption's leading blanks keep.
  auto* jaren = static_cast<QVBoxLayout*>(JaarGroup->layout());
  QAbstractButton* derde = JaarRadioGroup->button(2);
  // The button only leaves the vertical layout to stand in a row with the spin edit; it stays a
  // child of the box and keeps id 2 in the button group.
  jaren->removeWidget(derde);
  auto* rij = new QHBoxLayout();
  rij->addWidget(derde);
  JaarSpinEdit = new QSpinBox(JaarGroup);
  JaarSpinEdit->setRange(0, 99);
  rij->addWidget(JaarSpinEdit);
  JaarSpinEenheid = new QLabel(JaarGroup);
  rij->addWidget(JaarSpinEenheid);
  rij->addStretch();
  jaren->addLayout(rij);
  jaren->addStretch();
  top->addWidget(JaarGroup);
  layout->addLayout(top);
  profile_ = new QWidget(this);
  auto* pf = new QFormLayout(profile_);
  WeekCombobox = new QComboBox(profile_);
  // The blank first entry makes the index equal to the week number, with 0 for no week. The day
  // list works the same way, from 1 for Monday to 7 for Sunday.
  WeekCombobox->addItem(QString());
  for (int w = 1; w <= 52; ++w) WeekCombobox->addItem(QString::number(w));
  DagComboBox = new QComboBox(profile_);
  DagComboBox->addItem(QString());
  for (const char* d : {"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"})
    DagComboBox->addItem(CalcText(d));
  MaxPerUurComboBox = new QComboBox(profile_);
  for (const char* m : {"", "uur", "half uur"}) MaxPerUurComboBox->addItem(CalcText(m));
  pf->addRow(CalcText("Week"), WeekCombobox);
  pf->addRow(CalcText("Dag"), DagComboBox);
  pf->addRow(CalcText("Grotere tijdstap"), MaxPerUurComboBox);
  layout->addWidget(profile_);
  external_ = new QWidget(this);
  auto* ef = new QHBoxLayout(external_);
  ef->addWidget(new QLabel(CalcText("Extern profielbestand"), external_));
  ExternProfielbestandEdit = new QLineEdit(external_);
  ef->addWidget(ExternProfielbestandEdit, 1);
  auto* browse = new QPushButton("...", external_);
  // Push buttons in a QDialog are auto-default, so without this Enter could open the file choice
  // instead of accepting the dialog.
  browse->setAutoDefault(false);
  ef->addWidget(browse);
  layout->addWidget(external_);
  connect(browse, &QPushButton::clicked, this, [this] {
    TFileChoice choice;
    choice.Title = Vertaal("Selecteer profielbestand");
    choice.Filter = Vertaal("Excel-bestanden (*.xls; *.xlsx; *.xlsm)") + "|*.xls;*.xlsx; *.xlsm";
    choice.DefaultExt = "xlsx";
    // The present entry supplies both the proposed name and the starting folder. When the choice
    // is cancelled the entry stays as it was.
    const std::string current = ExternProfielbestandEdit->text().toStdString();
    choice.FileName = current;
    choice.InitialDir = std::filesystem::path(current).parent_path().string();
    std::vector<std::string> paths;
    if (UI().ChooseOpenFile(choice, paths) && !paths.empty())
      ExternProfielbestandEdit->setText(QString::fromStdString(paths.front()));
  });
  ParallelProcessingCheckBox = new QCheckBox(CalcText("Parallelprocessing"), this);
  TapstandenAanpassenCheckBox = new QCheckBox(CalcText("Trapstanden aanpassen"), this);
  AlleenDitBladCheckBox = new QCheckBox(CalcText("Alleen dit blad"), this);
  layout->addWidget(ParallelProcessingCheckBox);
  layout->addWidget(TapstandenAanpassenCheckBox);
  layout->addWidget(AlleenDitBladCheckBox);
  auto* start = new QGroupBox(CalcText("Starten en potentiële opwekking/belasting"), this);
  auto* sf = new QFormLayout(start);
  PVpotentieelSchalingPercentageEdit = Percentage(start, "Potentiële PV", 0);
  LaadpuntpotentieelSchalingPercentageEdit = Percentage(start, "Potentieel laadpunt", 0);
  OVOnstekenCheckBox = new QCheckBox(CalcText("Openbare verlichting ontsteken"), start);
  MotorstartCheckBox = new QCheckBox(CalcText("Geselecteerde motoren starten"), start);
  sf->addRow(CalcText("PV") + " %", PVpotentieelSchalingPercentageEdit);
  sf->addRow(CalcText("Laadpunt") + " %", LaadpuntpotentieelSchalingPercentageEdit);
  sf->addRow(OVOnstekenCheckBox);
  sf->addRow(MotorstartCheckBox);
  layout->addWidget(start);
  Buttons = AddCalcDialogButtons(this);
  layout->addWidget(Buttons);
  // The signal also comes for the button that goes off; acting only on the one coming on updates
  // the view once per change.
  connect(TijdRadioGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) ApplyTimeItem();
  });
  // Changing the year by hand also selects the item that uses it. setValue sends this signal too,
  // so Setup blocks it.
  connect(JaarSpinEdit, &QSpinBox::valueChanged, this, [this] { Choose(JaarRadioGroup, 2); });
  // Adjusting taps and parallel processing exclude each other. Ticking the first clears and locks
  // the second; unticking it unlocks the second but does not bring its tick back.
  connect(TapstandenAanpassenCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (on) ParallelProcessingCheckBox->setChecked(false);
    ParallelProcessingCheckBox->setEnabled(!on);
  });
  Choose(TijdRadioGroup, 0);
  ApplyTimeItem();
}

// Fits the dialog to the time item and PlanPeriode: the title, captions and visibility of the year
// box, and the panels for a profile (item 3) and an external profile (item 4). Parallel processing
// is offered for those two items only.
void TPreLSForm::ApplyTimeItem() {
  const int item = TijdRadioGroup->checkedId();
  const TYearGroup g = YearGroupOf(item, PlanPeriode);
  JaarGroup->setTitle(CalcText(g.Caption));
  for (int i = 0; i < 2; ++i)
    if (QAbstractButton* b = JaarRadioGroup->button(i)) b->setText(CalcText(g.Items[static_cast<size_t>(i)]));
  // Blanks around the caption are trimmed because the label has its own place after the spin edit;
  // an empty caption hides the label.
  JaarSpinEenheid->setText(CalcText(Trim(g.Items[2])));
  JaarSpinEenheid->setVisible(!JaarSpinEenheid->text().isEmpty());
  JaarGroup->setVisible(g.Visible);
  profile_->setVisible(item == 3);
  external_->setVisible(item == 4);
  ParallelProcessingCheckBox->setVisible(item == 3 || item == 4);
}

// PlanPeriode must be stored first, because choosing a time item can already run ApplyTimeItem,
// which reads it.
void TPreLSForm::Setup(const TLSControl& C, int32_t Plan) {
  using namespace fprelf_detail;
  PlanPeriode = Plan;
  Choose(TijdRadioGroup, TimeItemOf(C));
  ExternProfielbestandEdit->setText(QString::fromStdString(C.ProfielBestand));
  // Called explicitly as well, since no signal comes when the time item was already ticked,
  // although the plan period may differ.
  ApplyTimeItem();
  {
    // The signal would tick the third year item, whereas the choice here belongs to YearItemOf.
    const QSignalBlocker block(JaarSpinEdit);
    JaarSpinEdit->setValue(std::clamp(C.Jaar, 0, 99));
  }
  Choose(JaarRadioGroup, YearItemOf(C.Jaar, Plan));
  WeekCombobox->setCurrentIndex(std::clamp(C.PatroonWeek, 0, 52));
  DagComboBox->setCurrentIndex(std::clamp(C.PatroonDag, 0, 7));
  MaxPerUurComboBox->setCurrentIndex(std::clamp(C.PatroonMaxPerUur, 0, 2));
  TapstandenAanpassenCheckBox->setChecked(C.TrapstandenAanpassen);
  // If the record has both options on, adjusting taps wins. The lock is set here too, because the
  // toggled signal comes only when the tick changes.
  ParallelProcessingCheckBox->setChecked(C.Parallelprocessing && !C.TrapstandenAanpassen);
  ParallelProcessingCheckBox->setEnabled(!C.TrapstandenAanpassen);
  AlleenDitBladCheckBox->setChecked(C.AlleenDitBlad);
  PVpotentieelSchalingPercentageEdit->WriteValue(C.PVpotentieelSchalingsPercentage);
  LaadpuntpotentieelSchalingPercentageEdit->WriteValue(C.LaadpuntpotentieelSchalingsPercentage);
  OVOnstekenCheckBox->setChecked(C.OVonsteken);
  MotorstartCheckBox->setChecked(C.MotorenStarten);
}

void TPreLSForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CalcOkButton(Buttons)->setFocus();
}

// Both edits stand in a box that no time item hides, so both are checked whatever the choice.
void TPreLSForm::accept() {
  if (!fprelf_detail::CheckVisible({PVpotentieelSchalingPercentageEdit, LaadpuntpotentieelSchalingPercentageEdit}))
    return;
  QDialog::accept();
}

// Passes the year as three parts, the ticked item, the spin edit and the plan period, because the
// item alone does not give the year. Ticks and indices of hidden widgets are read as well.
void TPreLSForm::Getout(TLSControl& C) const {
  TNetworkLoadingEntries e;
  e.TimeItem = TijdRadioGroup->checkedId();
  e.YearItem = JaarRadioGroup->checkedId();
  e.SpinYear = JaarSpinEdit->value();
  e.PlanPeriode = PlanPeriode;
  e.Week = WeekCombobox->currentIndex();
  e.Dag = DagComboBox->currentIndex();
  e.MaxPerUur = MaxPerUurComboBox->currentIndex();
  e.ProfielBestand = ExternProfielbestandEdit->text().toStdString();
  e.Parallel = ParallelProcessingCheckBox->isChecked();
  e.Trapstanden = TapstandenAanpassenCheckBox->isChecked();
  e.AlleenDitBlad = AlleenDitBladCheckBox->isChecked();
  e.OVonsteken = OVOnstekenCheckBox->isChecked();
  e.Motorstart = MotorstartCheckBox->isChecked();
  e.PVpotentieel = PVpotentieelSchalingPercentageEdit->ReadValue();
  e.Laadpuntpotentieel = LaadpuntpotentieelSchalingPercentageEdit->ReadValue();
  GetoutNetworkLoading(e, C);
}

}  // namespace wexa
