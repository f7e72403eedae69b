#include "gui/numericedit.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QFocusEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>

#include "platform/vertaal.h"

namespace wexa {

// Makes every page on the way from the edit up to its window the current page
// of its tab widget or stack, so that the edit can be seen.
void BringIntoView(QWidget* edit) {
  for (QWidget* w = edit; w && !w->isWindow(); w = w->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    if (!stack) continue;
    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
      tabs->setCurrentWidget(w);
    else
      stack->setCurrentWidget(w);
  }
}

void FocusRefusedField(QWidget* widget) {
  if (!widget) return;
  BringIntoView(widget);
  widget->setFocus(Qt::OtherFocusReason);
  if (auto* e = qobject_cast<QLineEdit*>(widget)) e->selectAll();
}

namespace numericedit_gui {

TNumericEditErrorPresenter& Presenter() {
  static TNumericEditErrorPresenter presenter;
  return presenter;
}

QString FromUtf8(const std::string& s) { return QString::fromStdString(s); }

bool IsCancelButton(QWidget* w) {
  auto* button = qobject_cast<QAbstractButton*>(w);
  if (!button) return false;
  if (button->property("cancelButton").toBool()) return true;
  auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget());
  return box && box->buttonRole(button) == QDialogButtonBox::RejectRole;
}

// The user is leaving the dialog through its cancel button: it has the focus, or the mouse is
// held down on it (the press of a click, which may come before the focus moves).
bool LeavingThroughCancel(QWidget* form) {
  if (!form) return false;
  if (IsCancelButton(form->focusWidget())) return true;
  if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) return false;
  QWidget* under = QApplication::widgetAt(QCursor::pos());
  return under && under->window() == form && IsCancelButton(under);
}

// The error report shared by both controls. Nothing happens when the user is
// leaving the dialog through its cancel button.
void Report(QLineEdit* edit, const std::string& message) {
  if (LeavingThroughCancel(edit->window())) return;
  BringIntoView(edit);
  edit->setEnabled(true);
  edit->setFocus(Qt::OtherFocusReason);
  const QPalette saved = edit->palette();
  QPalette red = saved;
  red.setColor(QPalette::Base, Qt::red);
  edit->setPalette(red);
  const QString text = FromUtf8(message);
  if (Presenter()) {
    Presenter()(edit, text);
  } else {
    QMessageBox box(QMessageBox::Critical, QString(), text, QMessageBox::Cancel, edit);
    box.button(QMessageBox::Cancel)->setText(FromUtf8(Vertaal("Annuleren")));
    box.exec();
  }
  edit->setPalette(saved);
}

// The name of the value in messages: its speaking name, else the control's name.
std::string ShownName(const QLineEdit* edit, const std::string& speakingName) {
  return Vertaal(speakingName.empty() ? edit->objectName().toStdString() : speakingName);
}

bool IsGood(TEditStatus s) { return s == TEditStatus::Unchanged || s == TEditStatus::Changed; }

// The shared behaviour of both controls, on their value type T.
template <class T, class Edit>
T ReadValueOf(Edit* edit, T stored) {
  T value{};
  const TEditStatus status = edit->EvaluateText(value);
  if (IsGood(status)) return value;
  edit->ShowValueError(status);
  return status == TEditStatus::Invalid ? stored : value;
}

template <class T, class Edit>
bool CheckValueOf(Edit* edit) {
  T value{};
  const TEditStatus status = edit->EvaluateText(value);
  if (IsGood(status)) return true;
  edit->ShowValueError(status);
  return false;
}

// Focus leaves the control: a changed valid value is stored and shown in its
// standard form (the text keeps its changed mark) and the normal handling goes
// on; a bad value is reported once the focus change has finished, and the
// normal handling (editingFinished) does not run. A dialog that reads the value
// before that (its OK button) reports it then, and only once. Another window
// coming in front (a message box, the report itself, a menu) or the dialog
// closing is no leaving of the control: a bad value waits there for the user.
template <class T, class Edit, class Store, class Base>
void FocusLeaves(Edit* edit, bool& pending, Qt::FocusReason reason, Store store, Base base) {
  T value{};
  const TEditStatus status = edit->EvaluateText(value);
  if (status == TEditStatus::Changed) {
    store(value);
    edit->setModified(true);
  }
  if (IsGood(status)) {
    base();
    return;
  }
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  if (LeavingThroughCancel(edit->window())) return;
  pending = true;
  // By the time the report comes the user may be cancelling: the press of a click on the cancel
  // button that took the focus from here.
  QTimer::singleShot(0, edit, [edit, &pending] {
    if (!pending || LeavingThroughCancel(edit->window())) {
      pending = false;
      return;
    }
    T v{};
    const TEditStatus s = edit->EvaluateText(v);
    if (!IsGood(s)) edit->ShowValueError(s);
    pending = false;
  });
}

}  // namespace numericedit_gui

void SetNumericEditErrorPresenter(TNumericEditErrorPresenter presenter) {
  numericedit_gui::Presenter() = std::move(presenter);
}

// ---- TDoubleEdit ----

TDoubleEdit::TDoubleEdit(QWidget* parent) : QLineEdit(parent) { WriteValue(0.0); }

QString TDoubleEdit::SpeakingName() const { return QString::fromStdString(state_.SpeakingName); }
void TDoubleEdit::SetSpeakingName(const QString& name) { state_.SpeakingName = name.toStdString(); }

void TDoubleEdit::WriteValue(double value) {
  state_.Value = value;
  setText(QString::fromStdString(FormatEditDouble(value)));
  setModified(false);
}

TEditStatus TDoubleEdit::EvaluateText(double& value) const {
  return EvaluateDoubleEditText(state_, text().toStdString(), isModified(), value);
}

double TDoubleEdit::ReadValue() { return numericedit_gui::ReadValueOf<double>(this, state_.Value); }

bool TDoubleEdit::CheckValue() { return numericedit_gui::CheckValueOf<double>(this); }

void TDoubleEdit::ShowValueError(TEditStatus status) {
  reportPending_ = false;
  numericedit_gui::Report(this,
                          DoubleEditErrorText(numericedit_gui::ShownName(this, state_.SpeakingName), status, state_));
}

void TDoubleEdit::focusOutEvent(QFocusEvent* event) {
  numericedit_gui::FocusLeaves<double>(
      this, reportPending_, event->reason(),
      [this](double v) {
        state_.Value = v;
        setText(QString::fromStdString(FormatEditDouble(v)));
      },
      [this, event] { QLineEdit::focusOutEvent(event); });
}

// ---- TLongIntEdit ----

TLongIntEdit::TLongIntEdit(QWidget* parent) : QLineEdit(parent) { WriteValue(0); }

QString TLongIntEdit::SpeakingName() const { return QString::fromStdString(state_.SpeakingName); }
void TLongIntEdit::SetSpeakingName(const QString& name) { state_.SpeakingName = name.toStdString(); }

void TLongIntEdit::WriteValue(int32_t value) {
  state_.Value = value;
  setText(QString::number(value));
  setModified(false);
}

TEditStatus TLongIntEdit::EvaluateText(int32_t& value) const {
  return EvaluateLongIntEditText(state_, text().toStdString(), isModified(), value);
}

int32_t TLongIntEdit::ReadValue() { return numericedit_gui::ReadValueOf<int32_t>(this, state_.Value); }

bool TLongIntEdit::CheckValue() { return numericedit_gui::CheckValueOf<int32_t>(this); }

void TLongIntEdit::ShowValueError(TEditStatus status) {
  reportPending_ = false;
  numericedit_gui::Report(this,
                          LongIntEditErrorText(numericedit_gui::ShownName(this, state_.SpeakingName), status, state_));
}

void TLongIntEdit::focusOutEvent(QFocusEvent* event) {
  numericedit_gui::FocusLeaves<int32_t>(
      this, reportPending_, event->reason(),
      [this](int32_t v) {
        state_.Value = v;
        setText(QString::number(v));
      },
      [this, event] { QLineEdit::focusOutEvent(event); });
}

}  // namespace wexa
