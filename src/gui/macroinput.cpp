/*
 * Puts one macro question on screen and carries the answer back. AskMacroInput is the way in: it
 * fills the shared dialog through Setup, runs it modally and, after OK, collects the answer with
 * GetOut. Setup has the core turn the request into state_, which decides what is visible and
 * filled in; GetOut reads the widgets into a copy of that state and lets the core derive the
 * answer from it. Setup must come before the dialog is shown, because FormShow lays out the
 * controls by what Setup left visible.
 */
#include "gui/macroinput.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <algorithm>

#include "gui/numericedit.h"
#include "platform/vertaal.h"

namespace wexa {

namespace macroinput_gui {

QString Tr(const char* dutch) { return QString::fromStdString(Vertaal(dutch)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Pixel distances of the layout.
constexpr int Margin = 8;
constexpr int ControlGap = 16;
constexpr int ButtonWidth = 67;
// From the form's right edge to Cancel's left edge: 67 of button plus 8 of margin.
constexpr int CancelFromRight = 75;
// Left edge to left edge, so 88 - 67 leaves 21 pixels between the two buttons.
constexpr int OkLeftOfCancel = 88;

}  // namespace macroinput_gui

TMacroInputForm::TMacroInputForm(QWidget* parent) : QDialog(parent) {
  using namespace macroinput_gui;
  setObjectName("MacroInputForm");
  setWindowTitle(Tr("Macro-input"));
  Label1 = new QLabel(this);
  Edit = new QLineEdit(this);
  BrowseButton = new QPushButton(Tr("Bladeren"), this);
  DoubleEdit = new TDoubleEdit(this);
  DoubleEdit->setObjectName("DoubleEdit");
  EenheidLabel = new QLabel(this);
  BooleanComboBox = new QComboBox(this);
  StandComboBox = new QComboBox(this);
  SupplyComboBox = new QComboBox(this);
  ObjectComboBox = new QComboBox(this);
  OKButton = new QPushButton(Tr("OK"), this);
  CancelButton = new QPushButton(Tr("Annuleren"), this);
  CancelButton->setProperty("cancelButton", true);  // leaving for Cancel reports no bad number
  OKButton->setDefault(true);
  // These three lists are filled once. The row number travels to and from the core as Choice, so
  // the entries must keep the order in which the core gives them.
  for (QComboBox* box : {BooleanComboBox, StandComboBox, SupplyComboBox}) {
    const TInputSoort kind = box == BooleanComboBox ? miBoolean : box == StandComboBox ? miSwitch : miSupply;
    for (const std::string& entry : MacroInputChoiceTexts(kind)) box->addItem(Q(entry));
  }
  connect(OKButton, &QPushButton::clicked, this, &TMacroInputForm::accept);
  connect(CancelButton, &QPushButton::clicked, this, &TMacroInputForm::reject);
  connect(BrowseButton, &QPushButton::clicked, this, &TMacroInputForm::BrowseButtonClick);
}

// Null for a kind without a fixed list; GetOut relies on that to leave Choice alone. Setup passes
// just the three listed kinds and so does not test the result.
QComboBox* TMacroInputForm::ChoiceComboBox(TInputSoort kind) const {
  switch (kind) {
    case miBoolean:
      return BooleanComboBox;
    case miSwitch:
      return StandComboBox;
    case miSupply:
      return SupplyComboBox;
    default:
      return nullptr;
  }
}

void TMacroInputForm::Setup(const std::string& aKenmerk, TInputSoort aInputSoort, bool aBool, double aReal,
                            const std::string& aTxt, TKardonObject* aObject, const TNetwerk* aNetwerk) {
  using namespace macroinput_gui;
  TMacroInputRequest request;
  request.Kenmerk = aKenmerk;
  request.InputSoort = aInputSoort;
  request.Bool = aBool;
  request.Real = aReal;
  request.Txt = aTxt;
  request.Object = aObject;
  request.Netwerk = aNetwerk;
  // Kept after Setup: accept and GetOut still need it while the question is open.
  state_ = SetupMacroInput(request);

  Label1->setText(Q(state_.Label));
  Edit->setVisible(state_.ShowsEdit());
  // Hidden controls are filled too, so nothing of the previous question stays behind in the shared
  // dialog.
  Edit->setText(Q(state_.Text));
  DoubleEdit->setVisible(state_.ShowsValue());
  DoubleEdit->SetSpeakingName(Q(state_.Label));
  DoubleEdit->WriteValue(state_.Value);
  EenheidLabel->setText(Q(state_.Unit));
  EenheidLabel->setVisible(state_.ShowsUnit());
  for (TInputSoort kind : {miBoolean, miSwitch, miSupply}) {
    QComboBox* box = ChoiceComboBox(kind);
    box->setVisible(kind == aInputSoort);
    box->setCurrentIndex(state_.Choice);
  }
  // Rows follow state_.Objects one to one, which lets ObjectIndex serve as the row number in both
  // directions.
  ObjectComboBox->clear();
  ObjectComboBox->setVisible(state_.ShowsObjects());
  for (const TMacroInputObjectEntry& entry : state_.Objects) ObjectComboBox->addItem(Q(entry.Text));
  ObjectComboBox->setCurrentIndex(state_.ObjectIndex);
  BrowseButton->setVisible(state_.ShowsBrowse());
}

void TMacroInputForm::GetOut(TInputSoort aInputSoort, bool& aBool, double& aReal, std::string& aTxt,
                             TKardonObject*& aObject) {
  // Works on a copy, so the state made by Setup is not changed by reading the answer.
  TMacroInputState state = state_;
  state.InputSoort = aInputSoort;
  state.Text = Edit->text().toStdString();
  if (aInputSoort == miValue) state.Value = DoubleEdit->ReadValue();
  if (QComboBox* box = ChoiceComboBox(aInputSoort)) state.Choice = box->currentIndex();
  state.ObjectIndex = ObjectComboBox->currentIndex();
  // Starts from the caller's values, so a field GetMacroInputOut does not write comes back as it
  // was.
  TMacroInputAnswer answer{aBool, aReal, aTxt, aObject};
  GetMacroInputOut(state, answer);
  aBool = answer.Bool;
  aReal = answer.Real;
  aTxt = answer.Txt;
  aObject = answer.Object;
}

void TMacroInputForm::accept() {
  // A hidden number field is not checked and cannot hold up another kind of question.
  if (state_.ShowsValue() && !DoubleEdit->CheckValue()) return;
  QDialog::accept();
}

void TMacroInputForm::BrowseButtonClick() {
  const QString name = QFileDialog::getOpenFileName(this, macroinput_gui::Tr("Selecteer bestand"), Edit->text());
  // An empty name means the file dialog was cancelled.
  if (!name.isEmpty()) Edit->setText(name);
}

// Laid out again at each show, since label and visible controls differ per question.
void TMacroInputForm::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TMacroInputForm::FormShow() {
  using namespace macroinput_gui;
  Label1->adjustSize();
  Label1->move(Margin, Margin + 4);
  // The input starts after the label: a label 100 wide gives 8 + 100 + 16 = 124.
  const int x = Label1->x() + Label1->width() + ControlGap;
  const int y = Margin;
  int right = x;
  for (QWidget* w : std::initializer_list<QWidget*>{Edit, DoubleEdit, BooleanComboBox, StandComboBox, SupplyComboBox,
                                                    ObjectComboBox}) {
    w->move(x, y);
    if (w == ObjectComboBox) w->resize(std::max(w->sizeHint().width(), 200), w->sizeHint().height());
    // Every input goes to the same spot, but a hidden one does not count for the form's width.
    if (!w->isHidden()) right = std::max(right, x + w->width());
  }
  EenheidLabel->adjustSize();
  EenheidLabel->move(DoubleEdit->x() + DoubleEdit->width() + Margin, y + 4);
  BrowseButton->move(Edit->x() + Edit->width() + Margin, y);
  if (!EenheidLabel->isHidden()) right = std::max(right, EenheidLabel->x() + EenheidLabel->width());
  if (!BrowseButton->isHidden()) right = std::max(right, BrowseButton->x() + BrowseButton->width());

  const int buttonsY = y + std::max(Edit->height(), Label1->height()) + 3 * Margin;
  // Including width() means the form grows but never shrinks between questions. The last term, 88
  // + 75 + 8 = 171, keeps OK at least 8 pixels from the left edge.
  const int formWidth = std::max({width(), right + Margin, OkLeftOfCancel + CancelFromRight + Margin});
  resize(formWidth, buttonsY + OKButton->sizeHint().height() + 2 * Margin);
  for (QPushButton* b : {OKButton, CancelButton}) b->resize(ButtonWidth, b->sizeHint().height());
  CancelButton->move(formWidth - CancelFromRight, buttonsY);
  OKButton->move(CancelButton->x() - OkLeftOfCancel, buttonsY);

  // OK takes the focus when no input is shown, otherwise the last visible input in the list.
  QWidget* focus = OKButton;
  for (QWidget* w : std::initializer_list<QWidget*>{Edit, DoubleEdit, BooleanComboBox, StandComboBox, SupplyComboBox,
                                                    ObjectComboBox})
    if (!w->isHidden()) focus = w;
  focus->setFocus();
}

TMacroInputForm& SharedMacroInputForm() {
  // Created on first use and kept until the program ends.
  static TMacroInputForm* form = new TMacroInputForm();
  // Has no parent and is never deleted, so no widget destructor runs among the statics at exit,
  // when the QApplication may be gone.
  return *form;
}

bool TMacroInputFormAsker::AskMacroInput(const TMacroInputRequest& request, TMacroInputAnswer& answer) {
  TMacroInputForm& form = SharedMacroInputForm();
  form.Setup(request.Kenmerk, request.InputSoort, request.Bool, request.Real, request.Txt, request.Object,
             request.Netwerk);
  // On Cancel the caller's answer is left untouched.
  if (form.exec() != QDialog::Accepted) return false;
  answer = {request.Bool, request.Real, request.Txt, request.Object};
  form.GetOut(request.InputSoort, answer.Bool, answer.Real, answer.Txt, answer.Object);
  return true;
}

}  // namespace wexa
