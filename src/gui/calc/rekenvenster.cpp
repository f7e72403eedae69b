/*
 * Shows a modal window with a step text and a bar while a long calculation runs on the same
 * thread, inside the dialog's own event loop. Run puts the window in force as the user-interface
 * port and starts a timer; StartRun then calls the body, which reports back through the progress
 * methods. These pump the event queue, so the bar repaints and clicks arrive although the body
 * holds the thread. Stopping is cooperative: the button, Escape and closing set CancelRequested,
 * which the body sees through ProgressCancelled. Other port calls are passed to outer_, the port
 * that was in force before.
 */
#include "gui/calc/rekenvenster.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/calc/rekenvoortgang.h"
#include "platform/vertaal.h"

namespace wexa {

TCalcRunForm::TCalcRunForm(const TRunWindowLook& look, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QString::fromStdString(look.Caption));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel(this);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setTextVisible(false);
  // A range of 0 to 0 makes Qt show a moving busy bar, until BeginProgress or SetProgressMax gives
  // a real maximum.
  ProgressBar1->setRange(0, 0);
  CancelButton = new QPushButton(QString::fromStdString(Vertaal("Annuleren")), this);
  // Its auto-default stays on, so Enter on the focused "Annuleren" presses it; like Escape, that
  // only asks whether to stop.
  layout->addWidget(Label1);
  layout->addWidget(ProgressBar1);
  auto* bottom = new QHBoxLayout();
  Label2 = nullptr;
  if (look.ItemLine) {
    Label2 = new QLabel(this);
    bottom->addWidget(Label2, 1);
  } else {
    bottom->addStretch(1);
  }
  bottom->addWidget(CancelButton);
  layout->addLayout(bottom);
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelRequested = true; });
  setMinimumWidth(362);
}

// outer_ is only set while Run is under way, so this puts the earlier port back when Run is left
// by an exception.
TCalcRunForm::~TCalcRunForm() {
  if (outer_ != nullptr) SetUserInterface(outer_);
}

bool TCalcRunForm::Run(const TRunWindowBody& body) {
  // Only the address is kept; that holds because exec() blocks here, so the caller's body outlives
  // its use.
  body_ = &body;
  Done = Running = Result = false;
  CancelRequested = false;
  outer_ = SetUserInterface(this);
  // If the window is closed before the timer fires, Done stays false and Run returns false. A
  // timer that fires after that finds body_ null and does nothing.
  QTimer::singleShot(250, this, &TCalcRunForm::StartRun);
  exec();
  SetUserInterface(outer_);
  outer_ = nullptr;
  body_ = nullptr;
  return Done && Result;
}

void TCalcRunForm::StartRun() {
  if (Done || Running || body_ == nullptr) return;
  Running = true;
  CancelRequested = false;
  TRunProgress progress;
  try {
    Result = (*body_)(progress);
  } catch (...) {
    Result = false;  // the runs report their failures as lines; nothing may escape the event loop
  }
  // Running must be cleared before done(), or closing the window would count as another request to
  // stop. The dialog's result code is not used; Run answers from Done and Result.
  Done = true;
  Running = false;
  done(QDialog::Rejected);
}

// Handles waiting events for at most 50 ms, so that a frequent caller does not stall the
// calculation. A close or Escape handled here reaches closeEvent or reject while Running is true.
void TCalcRunForm::Pump() { QCoreApplication::processEvents(QEventLoop::AllEvents, 50); }

void TCalcRunForm::closeEvent(QCloseEvent* event) {
  if (Running) {
    CancelRequested = true;
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void TCalcRunForm::reject() {
  if (Running) {
    CancelRequested = true;  // Escape asks to stop; the window closes when the run returns
    return;
  }
  QDialog::reject();
}

// Without an earlier port there is nobody to ask, so the default answer for these buttons is
// returned. The input and file questions below then return false and leave their output arguments
// unchanged.
TModalResult TCalcRunForm::MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                      int32_t helpContext) {
  return outer_ != nullptr ? outer_->MessageDlg(text, type, buttons, helpContext) : DefaultMessageAnswer(buttons);
}
bool TCalcRunForm::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  return outer_ != nullptr && outer_->InputQuery(caption, prompt, value);
}
bool TCalcRunForm::PickFromList(const std::string& caption, const std::vector<std::string>& items, bool multiple,
                                std::vector<int32_t>& picked) {
  return outer_ != nullptr && outer_->PickFromList(caption, items, multiple, picked);
}
bool TCalcRunForm::ChooseOpenFile(const TFileChoice& choice, std::vector<std::string>& paths) {
  return outer_ != nullptr && outer_->ChooseOpenFile(choice, paths);
}
bool TCalcRunForm::ChooseSaveFile(const TFileChoice& choice, std::string& path) {
  return outer_ != nullptr && outer_->ChooseSaveFile(choice, path);
}
bool TCalcRunForm::ChooseFolder(const std::string& title, std::string& folder) {
  return outer_ != nullptr && outer_->ChooseFolder(title, folder);
}
void TCalcRunForm::ShowStatus(const std::string& text) {
  if (outer_ != nullptr) outer_->ShowStatus(text);
}
void TCalcRunForm::ShowStatusWithTip(const std::string& text, const std::string& tip) {
  if (outer_ != nullptr) outer_->ShowStatusWithTip(text, tip);
}
void TCalcRunForm::BeginBusy() {
  if (outer_ != nullptr) outer_->BeginBusy();
}
void TCalcRunForm::EndBusy() {
  if (outer_ != nullptr) outer_->EndBusy();
}

// The cancellable flag is ignored: the button stays available for every run.
void TCalcRunForm::BeginProgress(const std::string& text, int32_t max, bool) {
  Label1->setText(QString::fromStdString(text));
  ProgressBar1->setRange(0, max);
  Pump();
}
void TCalcRunForm::StepProgress(int32_t position, const std::string& text) {
  if (!text.empty()) Label1->setText(QString::fromStdString(text));
  // QProgressBar ignores a value beyond its range, so position 12 with a maximum of 10 is set as
  // 10 and still fills the bar.
  ProgressBar1->setValue(std::min(position, ProgressBar1->maximum()));
  Pump();
}
bool TCalcRunForm::ProgressCancelled() {
  // Pumping first lets a click that is still in the queue count in this very answer.
  Pump();
  return CancelRequested;
}
// Nothing to undo: the window stays up between steps, and StartRun closes it when the body
// returns.
void TCalcRunForm::EndProgress() {}
void TCalcRunForm::SetProgressMax(int32_t max) { ProgressBar1->setRange(0, std::max(max, 0)); }
void TCalcRunForm::SetProgressDetail(const std::string& text) {
  if (Label2 != nullptr) Label2->setText(QString::fromStdString(text));
  if (!text.empty()) Pump();  // the item shows while it is worked on
}

void InstallCalcRunWindows() {
  // Each run gets its own form, so no flag or text is carried over from an earlier one.
  SetRunWindowHost([](const TRunWindowLook& look, const TRunWindowBody& body) {
    TCalcRunForm form(look);
    return form.Run(body);
  });
}

}  // namespace wexa
