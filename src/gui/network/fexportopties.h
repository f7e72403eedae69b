// The export options dialog "Exportinstellingen": which sheet and which objects go into the
// workbook, the particulars (only for the network's own export) and whether the workbook is
// saved and closed. It shows CurrentExportOptions and writes the choices back on OK.
#pragma once

#include <QtWidgets/QDialog>

class QRadioButton;
class QCheckBox;
class QGroupBox;

namespace wexa {

class TExportOptionsForm : public QDialog {
  Q_OBJECT

 public:
  explicit TExportOptionsForm(QWidget* parent = nullptr);

  // The group of network data is shown for the network's export and hidden for results.
  void ToonGegevens(bool zichtbaar);
  void accept() override;

  QRadioButton* BladActief = nullptr;
  QRadioButton* BladAlle = nullptr;
  QRadioButton* InhoudGeselecteerd = nullptr;
  QRadioButton* InhoudAlles = nullptr;
  QGroupBox* GegevensGroupBox = nullptr;
  QCheckBox* BijzonderhedenCheckBox = nullptr;
  QCheckBox* OpslaanCheckBox = nullptr;
  QCheckBox* SluitenCheckBox = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace wexa
