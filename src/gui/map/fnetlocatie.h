// The net-location dialog over its logic (TNetlocatieDialoog): the fields, the colour panel,
// the network file with its "..." button and the sheet list.
#pragma once

#include <QtWidgets/QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace wexa {

struct TNetlocatieDialoog;
class TDoubleEdit;

class TNetlocatieForm : public QDialog {
  Q_OBJECT
 public:
  TNetlocatieForm(TNetlocatieDialoog& logica, QWidget* parent = nullptr);
  QLineEdit *OmschrijvingEdit, *NaamEdit, *RegioEdit, *NetwerkbestandEdit;
  TDoubleEdit *GXEdit, *GYEdit;
  QPushButton *KleurPanel, *BrowseBtn, *OKButton;
  QComboBox* cbxTabbladNaam;

 private:
  void Lees();
  void ToonKleur();
  TNetlocatieDialoog& d_;
};

}  // namespace wexa
