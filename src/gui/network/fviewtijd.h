// The pick list "Tijd selecteren" of the calculated steps of the shown time-series results: a
// profile moment, a year or a step number per item, in as many columns as the list is wide in
// whole hundreds of pixels. A double click chooses the item.
#pragma once

#include <QtWidgets/QDialog>

#include <cstdint>

#include "core/model/berekening.h"

class QListWidget;
class QDialogButtonBox;

namespace wexa {

struct TNetwerk;

class TSelecteerViewtijdForm : public QDialog {
  Q_OBJECT

 public:
  explicit TSelecteerViewtijdForm(QWidget* parent = nullptr);

  void Setup(const TNetwerk* netwerk, TBerekening activeResultaat);
  // The chosen item's step index, or -1 when none is chosen.
  int32_t GetOut() const;
  // The columns the list shows now.
  int32_t Kolommen() const { return kolommen_; }

  QListWidget* ListBox1 = nullptr;
  QDialogButtonBox* Knoppen = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Vul();
  void ZetKolommen();

  const TNetwerk* ThisNetwerk = nullptr;
  TBerekening ThisActiveResultaat = bGeen;
  int32_t kolommen_ = 1;
};

}  // namespace wexa
