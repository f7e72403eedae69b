// The dialog "Casus" of the calculation cases a network keeps: every case by name,
// calculation and date. "Toevoegen" adds a case made from the shown results and opens its
// name for typing; names are edited in place and rows deleted, all carried into the network
// only on OK. In mode 1 (storing) a case is added at once; in mode 2 the chosen row is the case
// to run.
#pragma once

#include <QtWidgets/QDialog>

#include <cstdint>
#include <memory>

#include "core/model/berekening.h"

class QPushButton;
class QTreeWidget;

namespace wexa {

struct TNetwerk;
struct TCalcCase;
class TCasusBewerking;

class TCasusForm : public QDialog {
  Q_OBJECT

 public:
  explicit TCasusForm(QWidget* parent = nullptr);
  ~TCasusForm() override;

  void Setup(TNetwerk* netwerk, TBerekening soort, int32_t mode);
  // After OK the case of the selected row, else nil.
  TCalcCase* SelectedCase = nullptr;
  // After OK: whether the network's cases changed.
  bool Gewijzigd() const { return gewijzigd_; }
  void AddButtonClick();
  void DeleteButtonClick();
  void accept() override;

  QTreeWidget* ListView = nullptr;
  QPushButton* AddButton = nullptr;
  QPushButton* DeleteButton = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Vul();
  void SelectieGewijzigd();

  TNetwerk* netwerk_ = nullptr;
  TBerekening soort_ = bGeen;
  int32_t mode_ = 2;
  bool gewijzigd_ = false;
  std::unique_ptr<TCasusBewerking> bewerking_;
};

}  // namespace wexa
