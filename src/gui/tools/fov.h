// The public-lighting window ("Verlichting"): how many lights of which type, their inrush,
// the conductor, the cable type and the spacing. It is still being built and hands nothing
// on; its lists follow the type library each time it is shown.
#pragma once

#include <QtWidgets/QDialog>

class QComboBox;

namespace wexa {

class TDoubleEdit;
class TLongIntEdit;

class TOVForm : public QDialog {
  Q_OBJECT

 public:
  explicit TOVForm(QWidget* parent = nullptr);
  // Refills the type lists from the library, keeping the chosen texts.
  void FormShow();

  TLongIntEdit* AantalEdit = nullptr;
  QComboBox* OVtypeComboBox = nullptr;
  TDoubleEdit* InschakelStroomEdit = nullptr;
  TLongIntEdit* InschakelTijdEdit = nullptr;
  QComboBox* GeleiderComboBox = nullptr;
  QComboBox* KabeltypeComboBox = nullptr;
  TDoubleEdit* IntervalEdit = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace wexa
