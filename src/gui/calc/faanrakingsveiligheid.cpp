/*
 * Two settings dialogs that copy a control record into widgets with Setup and write the widgets
 * back into a record with Getout. Setup has to come first, because it also supplies the captions
 * that the constructors leave blank. Getout does not look at how the dialog was closed, so the
 * caller decides whether the result counts. The records number their choices from 1 while buttons
 * and list items count from 0, and the conversion happens on the way in and on the way out.
 */
#include "gui/calc/faanrakingsveiligheid.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/model/calcoptions.h"
#include "core/model/options.h"
#include "core/windows/calc/rekeninstellingen.h"
#include "gui/calc/rekendialoog.h"

namespace wexa {

namespace faanrakingsveiligheid_detail {

// Makes an exclusive set of buttons without text, with ids 0 to count - 1. Name, Choose and Chosen
// find the buttons by these ids.
QButtonGroup* RadioGroup(QWidget* owner, QLayout* into, const char* caption, int count) {
  auto* box = new QGroupBox(CalcText(caption), owner);
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(owner);
  for (int i = 0; i < count; ++i) {
    auto* b = new QRadioButton(box);
    group->addButton(b, i);
    layout->addWidget(b);
  }
  into->addWidget(box);
  return group;
}

// Pairs names and buttons by position. A name beyond the last button is skipped, and a button
// without a name keeps the text it had.
void Name(QButtonGroup* group, const std::vector<std::string>& names) {
  for (int i = 0; i < static_cast<int>(names.size()); ++i)
    if (QAbstractButton* b = group->button(i)) b->setText(CalcText(names[static_cast<size_t>(i)]));
}

// Choice 3 checks the button with id 2. A number without a button, such as 0, changes nothing, so
// an earlier choice would stay.
void Choose(QButtonGroup* group, int32_t oneBased) {
  if (QAbstractButton* b = group->button(oneBased - 1)) b->setChecked(true);
}

// With nothing checked checkedId is -1, so the result is 0, which stands outside the choices
// counted from 1.
int32_t Chosen(const QButtonGroup* group) { return group->checkedId() + 1; }

}  // namespace faanrakingsveiligheid_detail

TAardingsveiligheidsForm::TAardingsveiligheidsForm(QWidget* parent) : QDialog(parent) {
  using namespace faanrakingsveiligheid_detail;
  setWindowTitle(CalcText("Aanrakingsveiligheid"));
  auto* layout = new QVBoxLayout(this);
  OokAchterDeMeterkastCheckBox = new QCheckBox(CalcText("Ook achter de meterkast"), this);
  OokOpMoffenCheckBox = new QCheckBox(CalcText("Ook op moffen"), this);
  layout->addWidget(OokAchterDeMeterkastCheckBox);
  layout->addWidget(OokOpMoffenCheckBox);
  WandelendeAansluitingGroup = new QGroupBox(CalcText("Wandelende aansluiting"), this);
  auto* walk = new QHBoxLayout(WandelendeAansluitingGroup);
  // The counts given here, five and then three times three, limit how many captions Setup can
  // place and which numbers it can select.
  KnooppuntRadioGroup = RadioGroup(WandelendeAansluitingGroup, walk, "Knooppuntconfiguratie", 5);
  auto* connection = new QGroupBox(CalcText("Aansluitingconfiguratie"), WandelendeAansluitingGroup);
  auto* sets = new QHBoxLayout(connection);
  AansluitingAardingRadioGroup = RadioGroup(connection, sets, "Aarding", 3);
  AansluitingKabelRadioGroup = RadioGroup(connection, sets, "Kabel", 3);
  AansluitingBeveiligingRadioGroup = RadioGroup(connection, sets, "Beveiliging", 3);
  walk->addWidget(connection);
  layout->addWidget(WandelendeAansluitingGroup);
  Buttons = AddCalcDialogButtons(this);
  layout->addWidget(Buttons);
}

void TAardingsveiligheidsForm::Setup(const TWexaControl& C, bool WandelendeAansluiting, const TOptions& O) {
  using namespace faanrakingsveiligheid_detail;
  Name(KnooppuntRadioGroup, NodeConfigurationCaptions(O));
  Name(AansluitingAardingRadioGroup, EarthingConfigurationCaptions(O));
  Name(AansluitingKabelRadioGroup, ConnectionCableSetCaptions(O));
  Name(AansluitingBeveiligingRadioGroup, ConnectionProtectionSetCaptions(O));
  OokAchterDeMeterkastCheckBox->setChecked(C.OokAchterDeMeterkast);
  OokOpMoffenCheckBox->setChecked(C.OokOpMoffen);
  Choose(KnooppuntRadioGroup, C.WandelendeKnooppuntConfiguratie);
  Choose(AansluitingAardingRadioGroup, C.WandelendeAansluitingAardingConfiguratie);
  Choose(AansluitingKabelRadioGroup, C.WandelendeAansluitingKabelSet);
  Choose(AansluitingBeveiligingRadioGroup, C.WandelendeAansluitingBeveiligingSet);
  // Hiding the group does not clear its buttons, so Getout still writes the four choices that were
  // set above.
  WandelendeAansluitingGroup->setVisible(WandelendeAansluiting);
  adjustSize();
}

void TAardingsveiligheidsForm::Getout(TWexaControl& C) const {
  using namespace faanrakingsveiligheid_detail;
  C.OokAchterDeMeterkast = OokAchterDeMeterkastCheckBox->isChecked();
  C.OokOpMoffen = OokOpMoffenCheckBox->isChecked();
  C.WandelendeKnooppuntConfiguratie = Chosen(KnooppuntRadioGroup);
  C.WandelendeAansluitingAardingConfiguratie = Chosen(AansluitingAardingRadioGroup);
  C.WandelendeAansluitingKabelSet = Chosen(AansluitingKabelRadioGroup);
  C.WandelendeAansluitingBeveiligingSet = Chosen(AansluitingBeveiligingRadioGroup);
}

void TAardingsveiligheidsForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CalcOkButton(Buttons)->setFocus();
}

// The boxes get no text here, because their captions depend on the chosen set and on options that
// arrive with Setup.
TSpanningsvastheidForm::TSpanningsvastheidForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(CalcText("Spanningsvastheid"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout();
  SetComboBox = new QComboBox(this);
  form->addRow(CalcText("Set"), SetComboBox);
  layout->addLayout(form);
  AsymmetrischCheckBox = new QCheckBox(this);
  SymmetrischCheckBox = new QCheckBox(this);
  layout->addWidget(AsymmetrischCheckBox);
  layout->addWidget(SymmetrischCheckBox);
  Buttons = AddCalcDialogButtons(this);
  layout->addWidget(Buttons);
  connect(SetComboBox, &QComboBox::currentIndexChanged, this, [this] { Captions(); });
  connect(AsymmetrischCheckBox, &QCheckBox::toggled, this, [this] { UpdateOk(); });
  connect(SymmetrischCheckBox, &QCheckBox::toggled, this, [this] { UpdateOk(); });
}

// Keeps the address of the options for later caption changes, so the options must live as long as
// the dialog is in use.
void TSpanningsvastheidForm::Setup(const TSVControl& C, const TCalculationOptions& O) {
  options_ = &O;
  // Clearing and filling the list moves its current index. Without the block Captions would run on
  // half-filled lists, so it is called once by hand at the end.
  const QSignalBlocker block(SetComboBox);
  SetComboBox->clear();
  for (const std::string& name : StiffnessSetCaptions(O)) SetComboBox->addItem(CalcText(name));
  // A set number outside 1..3 is pulled to the nearest end: 0 selects index 0 and 7 selects index
  // 2.
  SetComboBox->setCurrentIndex(std::clamp<int>(C.Setje, 1, 3) - 1);
  bool a = false, s = false;
  StiffnessBoxes(C.Soort, a, s);
  AsymmetrischCheckBox->setChecked(a);
  SymmetrischCheckBox->setChecked(s);
  Captions();
  // Needed because the toggled signal comes only when a box changes, not when the record leaves
  // both as they were.
  UpdateOk();
}

// Runs at each change of set and resizes the dialog, as the new captions may differ in length.
void TSpanningsvastheidForm::Captions() {
  if (options_ == nullptr) return;
  const int set = SetComboBox->currentIndex() + 1;
  AsymmetrischCheckBox->setText(CalcText(AsymmetricStiffnessCaption(*options_, set)));
  SymmetrischCheckBox->setText(CalcText(SymmetricStiffnessCaption(*options_, set)));
  adjustSize();
}

// OK is available only while at least one test is ticked, so a choice without tests cannot be
// confirmed with that button.
void TSpanningsvastheidForm::UpdateOk() {
  CalcOkButton(Buttons)->setEnabled(AsymmetrischCheckBox->isChecked() || SymmetrischCheckBox->isChecked());
}

// List index 0..2 becomes set 1..3, and the two ticks are joined again into the one value that
// Setup split with StiffnessBoxes.
void TSpanningsvastheidForm::Getout(TSVControl& C) const {
  C.Setje = static_cast<uint8_t>(SetComboBox->currentIndex() + 1);
  C.Soort = StiffnessSoort(AsymmetrischCheckBox->isChecked(), SymmetrischCheckBox->isChecked());
}

void TSpanningsvastheidForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CalcOkButton(Buttons)->setFocus();
}

}  // namespace wexa
