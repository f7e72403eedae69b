// The dialog "Casus" of the calculation cases a network keeps. In mode 1 it names a new case
// made from the settings of the shown results (a stored case of the same name and kind is
// replaced after a question); in mode 2 the user picks the case to run. The stored cases are
// listed by name, calculation and date in both.
#pragma once

#include <QtWidgets/QDialog>

#include <cstdint>
#include <string>

#include "core/model/berekening.h"

class QLineEdit;
class QListWidget;
class QLabel;
class QDialogButtonBox;

namespace wexa {

struct TNetwerk;
struct TCalcCase;

class TCasusForm : public QDialog {
  Q_OBJECT

 public:
  explicit TCasusForm(QWidget* parent = nullptr);

  // mode 1: store the current settings as a case; 2: choose a case to run.
  void Setup(TNetwerk* netwerk, TBerekening soort, int32_t mode);
  // After OK in mode 2 the chosen case, else nil.
  TCalcCase* SelectedCase = nullptr;
  // After OK in mode 1 the name of the new case.
  std::string Naam() const;
  void accept() override;

  QLineEdit* NaamEdit = nullptr;
  QListWidget* CasusLijst = nullptr;
  QDialogButtonBox* Knoppen = nullptr;

 private:
  TNetwerk* netwerk_ = nullptr;
  TBerekening soort_ = bGeen;
  int32_t mode_ = 2;
  QLabel* naamLabel_ = nullptr;
  QLabel* lijstLabel_ = nullptr;
};

}  // namespace wexa
