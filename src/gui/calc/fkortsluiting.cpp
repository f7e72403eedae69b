/*
 * Two Qt dialogs show the short-circuit settings of a TKRTControl and hand back the user's
 * choices, the first with radio buttons for one fault, the second with check boxes for a run over
 * many. Both start with two kinds on view and the arc resistances hidden. Extend shows the rest,
 * called by the button or by Setup when the control is not judged compact, and nothing sets
 * extended_ back, so a reused form stays wide. Call Setup before showing and Getout after
 * acceptance; a widget's position in its array is the index the control uses.
 */
#include "gui/calc/fkortsluiting.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "core/model/kardonobject.h"
#include "core/windows/calc/rekeninstellingen.h"
#include "gui/calc/rekendialoog.h"

namespace wexa {

namespace fkortsluiting_detail {

// Five columns of four: the kinds in table order, column by column.
void PlaceInColumns(QGridLayout* grid, QWidget* w, int index) { grid->addWidget(w, index % 4, index / 4); }

// The callback is copied into the connection, so the caller may pass a temporary lambda. The group
// is the connection's context, which ends the menu handling together with the group.
void AddMenu(QGroupBox* group, const std::function<void(bool)>& all) {
  group->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(group, &QWidget::customContextMenuRequested, group, [group, all](const QPoint& at) {
    QMenu menu(group);
    QObject::connect(menu.addAction(CalcText("Alles")), &QAction::triggered, [all] { all(true); });
    QObject::connect(menu.addAction(CalcText("Niets")), &QAction::triggered, [all] { all(false); });
    // The click position is relative to the group and the menu wants screen coordinates. The call
    // blocks until a choice is made or the menu closes, so the menu can live on the stack.
    menu.exec(group->mapToGlobal(at));
  });
}

}  // namespace fkortsluiting_detail

// All twenty radio buttons exist from the start, with their kind as id in the button group, so
// checkedId() gives the kind directly. Kinds 2 to 19 are hidden and not yet in the grid; Extend
// places them.
TSingleNodeKortsluitingForm::TSingleNodeKortsluitingForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(CalcText("Kortsluiting"));
  auto* layout = new QVBoxLayout(this);
  SluitingRadioGroup = new QGroupBox(CalcText("Soort"), this);
  kinds_ = new QGridLayout(SluitingRadioGroup);
  SluitingButtons = new QButtonGroup(this);
  for (int k = 0; k < 20; ++k) {
    Sluiting[k] = new QRadioButton(CalcText(KRTSluitingCaptions[k]), SluitingRadioGroup);
    SluitingButtons->addButton(Sluiting[k], k);
    if (k < 2) kinds_->addWidget(Sluiting[k], k, 0);
    Sluiting[k]->setVisible(k < 2);
  }
  Sluiting[0]->setChecked(true);
  BoogweerstandRadioGroup = new QGroupBox(CalcText("Boogweerstand"), this);
  auto* arcs = new QVBoxLayout(BoogweerstandRadioGroup);
  BoogweerstandButtons = new QButtonGroup(this);
  for (int r = 0; r < 4; ++r) {
    Boogweerstand[r] = new QRadioButton(CalcText(ArcResistanceCaptions[r]), BoogweerstandRadioGroup);
    BoogweerstandButtons->addButton(Boogweerstand[r], r);
    arcs->addWidget(Boogweerstand[r]);
  }
  Boogweerstand[0]->setChecked(true);
  auto* groups = new QHBoxLayout();
  groups->addWidget(SluitingRadioGroup);
  groups->addWidget(BoogweerstandRadioGroup);
  layout->addLayout(groups);
  AfstandLabel = new QLabel(this);
  AfstandTrackBar = new QSlider(Qt::Horizontal, this);
  AfstandTrackBar->setRange(1, 99);
  AfstandTrackBar->setPageStep(5);
  AfstandTrackBar->setValue(50);
  // Set by hand because the slider got its 50 before the signal was connected.
  AfstandLabel->setText(CalcText(DistanceLabelText(50)));
  connect(AfstandTrackBar, &QSlider::valueChanged, this,
          [this](int v) { AfstandLabel->setText(CalcText(DistanceLabelText(v))); });
  layout->addWidget(AfstandLabel);
  layout->addWidget(AfstandTrackBar);
  auto* bottom = new QHBoxLayout();
  UitgebreidButton = new QPushButton(CalcText("Uitgebreid"), this);
  // Push buttons in a dialog are auto-default; without this, Enter could press this button instead
  // of OK.
  UitgebreidButton->setAutoDefault(false);
  connect(UitgebreidButton, &QPushButton::clicked, this, &TSingleNodeKortsluitingForm::Extend);
  bottom->addWidget(UitgebreidButton);
  Buttons = AddCalcDialogButtons(this);
  bottom->addWidget(Buttons);
  layout->addLayout(bottom);
  BoogweerstandRadioGroup->setVisible(false);
}

void TSingleNodeKortsluitingForm::Extend() {
  if (!extended_) {
    // The two compact items move into the five columns with the other eighteen.
    for (int k = 0; k < 20; ++k) {
      // Takes kinds 0 and 1 out of their compact cells before they are placed again; for the other
      // eighteen, not yet in the grid, it does nothing. Kind 13, for example, then lands in row 1
      // of column 3.
      kinds_->removeWidget(Sluiting[k]);
      fkortsluiting_detail::PlaceInColumns(kinds_, Sluiting[k], k);
      Sluiting[k]->setVisible(true);
    }
    extended_ = true;
  }
  BoogweerstandRadioGroup->setVisible(true);
  UitgebreidButton->setEnabled(false);
  adjustSize();
}

void TSingleNodeKortsluitingForm::Setup(const TKRTControl& C) {
  if (!extended_ && !IsSingleShortCircuitCompact(C)) Extend();
  UitgebreidButton->setEnabled(!extended_);
  // An index of 20 or more leaves the present choice checked instead of reading past the array;
  // the resistance below is guarded likewise at 4.
  if (C.SluitingIndex < 20) Sluiting[C.SluitingIndex]->setChecked(true);
  if (C.BoogweerstandIndex < 4) Boogweerstand[C.BoogweerstandIndex]->setChecked(true);
  AfstandTrackBar->setValue(std::clamp<int>(C.Afstand, 1, 99));
  // The slider signals only a changed value, so the label is written here as well. A stored 0 is
  // clamped to 1 and the label shows 1.
  AfstandLabel->setText(CalcText(DistanceLabelText(AfstandTrackBar->value())));
  const bool branch = GetObjectKindCode(C.SingleNodeKardonObject) == okTak;
  // The place along the object matters on a branch only. Hidden, the slider keeps its value and
  // Getout still passes it on.
  AfstandLabel->setVisible(branch);
  AfstandTrackBar->setVisible(branch);
  adjustSize();
}

void TSingleNodeKortsluitingForm::Getout(TKRTControl& C) const {
  // checkedId() is -1 when no button is checked; that becomes index 0.
  GetoutSingleShortCircuit(C, std::max(SluitingButtons->checkedId(), 0), std::max(BoogweerstandButtons->checkedId(), 0),
                           AfstandTrackBar->value());
}

void TSingleNodeKortsluitingForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CalcOkButton(Buttons)->setFocus();
}

TMultiNodeKortsluitingForm::TMultiNodeKortsluitingForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(CalcText("Kortsluiting"));
  auto* layout = new QVBoxLayout(this);
  SluitingGroup = new QGroupBox(CalcText("Soort"), this);
  auto* kinds = new QGridLayout(SluitingGroup);
  for (int k = 0; k < 20; ++k) {
    SluitingCheckBox[k] = new QCheckBox(CalcText(KRTSluitingCaptions[k]), SluitingGroup);
    fkortsluiting_detail::PlaceInColumns(kinds, SluitingCheckBox[k], k);
    SluitingCheckBox[k]->setVisible(k < 2);
    // UpdateOk reaches for Buttons, which is created further down, so no box may be ticked in this
    // constructor before then.
    connect(SluitingCheckBox[k], &QCheckBox::toggled, this, [this] { UpdateOk(); });
  }
  BoogweerstandGroup = new QGroupBox(CalcText("Boogweerstand"), this);
  auto* arcs = new QVBoxLayout(BoogweerstandGroup);
  for (int r = 0; r < 4; ++r) {
    BoogweerstandCheckBox[r] = new QCheckBox(CalcText(ArcResistanceCaptions[r]), BoogweerstandGroup);
    arcs->addWidget(BoogweerstandCheckBox[r]);
    connect(BoogweerstandCheckBox[r], &QCheckBox::toggled, this, [this] { UpdateOk(); });
  }
  fkortsluiting_detail::AddMenu(SluitingGroup, [this](bool on) { AllKinds(on); });
  fkortsluiting_detail::AddMenu(BoogweerstandGroup, [this](bool on) { AllResistances(on); });
  auto* groups = new QHBoxLayout();
  groups->addWidget(SluitingGroup);
  groups->addWidget(BoogweerstandGroup);
  layout->addLayout(groups);
  auto* bottom = new QHBoxLayout();
  UitgebreidButton = new QPushButton(CalcText("Uitgebreid"), this);
  UitgebreidButton->setAutoDefault(false);
  connect(UitgebreidButton, &QPushButton::clicked, this, &TMultiNodeKortsluitingForm::Extend);
  bottom->addWidget(UitgebreidButton);
  Buttons = AddCalcDialogButtons(this);
  bottom->addWidget(Buttons);
  layout->addLayout(bottom);
  BoogweerstandGroup->setVisible(false);
}

void TMultiNodeKortsluitingForm::Extend() {
  // No rearranging as in the single-fault form: the constructor already gave every box its final
  // cell.
  for (QCheckBox* b : SluitingCheckBox) b->setVisible(true);
  BoogweerstandGroup->setVisible(true);
  UitgebreidButton->setEnabled(false);
  extended_ = true;
  adjustSize();
}

void TMultiNodeKortsluitingForm::Setup(const TKRTControl& C) {
  for (int k = 0; k < 20; ++k) SluitingCheckBox[k]->setChecked(C.SluitingArray[k]);
  for (int r = 0; r < 4; ++r) BoogweerstandCheckBox[r]->setChecked(C.BoogweerstandArray[r]);
  // Done after ticking the boxes, so that ticks among the hidden kinds or resistances come into
  // view when the control is not compact.
  if (!extended_ && !IsMultiShortCircuitCompact(C)) Extend();
  UitgebreidButton->setEnabled(!extended_);
  // Boxes that kept their state sent no signal, so OK is judged once more.
  UpdateOk();
}

void TMultiNodeKortsluitingForm::Getout(TKRTControl& C) const {
  for (int k = 0; k < 20; ++k) C.SluitingArray[k] = SluitingCheckBox[k]->isChecked();
  for (int r = 0; r < 4; ++r) C.BoogweerstandArray[r] = BoogweerstandCheckBox[r]->isChecked();
}

void TMultiNodeKortsluitingForm::AllKinds(bool on) {
  // Ticking skips the boxes still hidden in the compact form, so no kind is chosen unseen, while
  // clearing reaches hidden ones too. isVisibleTo asks about the box within its group and also
  // works before the dialog is shown.
  for (QCheckBox* b : SluitingCheckBox)
    if (!on || b->isVisibleTo(SluitingGroup)) b->setChecked(on);
}

void TMultiNodeKortsluitingForm::AllResistances(bool on) {
  for (QCheckBox* b : BoogweerstandCheckBox) b->setChecked(on);
}

// A run without a fault kind or without a resistance would compute nothing and pass for safe.
void TMultiNodeKortsluitingForm::UpdateOk() {
  // A scratch control takes the ticks, so the caller's own settings stay untouched until Getout is
  // called on them.
  TKRTControl c;
  Getout(c);
  CalcOkButton(Buttons)->setEnabled(IsMultiShortCircuitComplete(c));
}

void TMultiNodeKortsluitingForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CalcOkButton(Buttons)->setFocus();
}

}  // namespace wexa
