// The voltage filter dialog over its rows: a check list with "all" and "none" buttons.
#pragma once

#include <QtWidgets/QDialog>

#include <vector>

class QListWidget;

namespace wexa {

struct TUnomFilterRij;

class TRZUnomFilterForm : public QDialog {
  Q_OBJECT
 public:
  explicit TRZUnomFilterForm(std::vector<TUnomFilterRij>& rijen, QWidget* parent = nullptr);
  QListWidget* FilterCheckListBox;

 private:
  std::vector<TUnomFilterRij>& rijen_;
};

}  // namespace wexa
