// The validated numeric edit controls of the property dialogs: a line edit for
// a real (TDoubleEdit) and one for a 32-bit integer (TLongIntEdit). The user
// types freely; the control checks the text when focus leaves it and when the
// dialog reads its value, and on a bad value brings itself into view, turns
// red and names the value and its limit in an error message.
#pragma once

#include <QtWidgets/QLineEdit>

#include <functional>

#include "core/model/numericedit.h"

namespace wexa {

// Shows an error report of a numeric edit. The standard one is a modal error
// box with a single Cancel button; tests install their own. An empty function
// restores the standard one.
using TNumericEditErrorPresenter = std::function<void(QWidget* edit, const QString& message)>;
void SetNumericEditErrorPresenter(TNumericEditErrorPresenter presenter);

// Makes every page on the way from the widget up to its window the current page of its tab
// widget or stack, so that the widget can be seen.
void BringIntoView(QWidget* widget);
// A field a dialog refused on OK: brought into view, given the focus and, for an edit, its text
// selected, so that the user retypes where the refusal points.
void FocusRefusedField(QWidget* widget);

// A focus change to a cancel button shows no report: the user is leaving the
// dialog. A cancel button is the reject button of a QDialogButtonBox or any
// button whose property "cancelButton" is true.

class TDoubleEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(double Value READ ReadValue WRITE WriteValue)
  Q_PROPERTY(double Min READ Min WRITE SetMin)
  Q_PROPERTY(double Max READ Max WRITE SetMax)
  Q_PROPERTY(QString SpeakingName READ SpeakingName WRITE SetSpeakingName)

 public:
  explicit TDoubleEdit(QWidget* parent = nullptr);

  double Min() const { return state_.Min; }
  void SetMin(double v) { state_.Min = v; }
  double Max() const { return state_.Max; }
  void SetMax(double v) { state_.Max = v; }
  QString SpeakingName() const;
  void SetSpeakingName(const QString& name);

  // Stores the value and shows it in the standard format, marked unchanged.
  void WriteValue(double value);
  // The value an unchanged text stands for, the text left as it is (a dialog's logic that
  // keeps its own copy of the text sets it so).
  void SetStoredValue(double value) { state_.Value = value; }
  // A report of a bad value left pending at focus-out is dropped: the dialog reported it.
  void DropPendingReport() { reportPending_ = false; }
  // The evaluated value when it is valid; otherwise the error report first,
  // then the stored value (invalid text) or the out-of-range value.
  double ReadValue();
  TEditStatus EvaluateText(double& value) const;
  // True when the text is valid and within the limits; else the error report.
  bool CheckValue();
  void ShowValueError(TEditStatus status);

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TDoubleEditState state_;
  bool reportPending_ = false;
};

class TLongIntEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(int Value READ ReadValue WRITE WriteValue)
  Q_PROPERTY(int Min READ Min WRITE SetMin)
  Q_PROPERTY(int Max READ Max WRITE SetMax)
  Q_PROPERTY(QString SpeakingName READ SpeakingName WRITE SetSpeakingName)

 public:
  explicit TLongIntEdit(QWidget* parent = nullptr);

  int32_t Min() const { return state_.Min; }
  void SetMin(int32_t v) { state_.Min = v; }
  int32_t Max() const { return state_.Max; }
  void SetMax(int32_t v) { state_.Max = v; }
  QString SpeakingName() const;
  void SetSpeakingName(const QString& name);

  void WriteValue(int32_t value);
  void SetStoredValue(int32_t value) { state_.Value = value; }
  void DropPendingReport() { reportPending_ = false; }
  int32_t ReadValue();
  TEditStatus EvaluateText(int32_t& value) const;
  bool CheckValue();
  void ShowValueError(TEditStatus status);

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TLongIntEditState state_;
  bool reportPending_ = false;
};

}  // namespace wexa
