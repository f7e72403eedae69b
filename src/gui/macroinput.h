// The macro input dialog ("Macro-input"): asks the user of a running macro for one text,
// number with unit, Boolean, switch state, power direction or network object. What it shows
// and answers is decided in core (core/model/macroinput.h); this file binds the widgets.
#pragma once

#include <QtWidgets/QDialog>

#include <string>

#include "core/model/macroinput.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wexa {

class TDoubleEdit;

class TMacroInputForm : public QDialog {
  Q_OBJECT

 public:
  explicit TMacroInputForm(QWidget* parent = nullptr);

  // Prepares the dialog for one question.
  void Setup(const std::string& aKenmerk, TInputSoort aInputSoort, bool aBool, double aReal, const std::string& aTxt,
             TKardonObject* aObject, const TNetwerk* aNetwerk);
  // Writes the answer for the kind into its matching output; the others stay as they are.
  void GetOut(TInputSoort aInputSoort, bool& aBool, double& aReal, std::string& aTxt, TKardonObject*& aObject);

  // OK with a number that is not valid or outside the limits reports it and keeps the dialog
  // open, so that a macro never goes on with a value the user was told is wrong.
  void accept() override;

  QLabel* Label1;
  QLineEdit* Edit;
  QPushButton* BrowseButton;
  TDoubleEdit* DoubleEdit;
  QLabel* EenheidLabel;
  QComboBox* BooleanComboBox;
  QComboBox* StandComboBox;
  QComboBox* SupplyComboBox;
  QComboBox* ObjectComboBox;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 public slots:
  // Lets the user pick a file; its full name replaces the edit's text.
  void BrowseButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  QComboBox* ChoiceComboBox(TInputSoort kind) const;

  TMacroInputState state_;
};

// The one dialog of the program, created on first use and kept.
TMacroInputForm& SharedMacroInputForm();

// Asks through the shared dialog, shown modally.
class TMacroInputFormAsker : public TMacroInputAsker {
 public:
  bool AskMacroInput(const TMacroInputRequest& request, TMacroInputAnswer& answer) override;
};

}  // namespace wexa
