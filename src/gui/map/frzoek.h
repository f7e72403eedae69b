// The map window's search dialog: a country (fixed to the first), a free search text, place,
// street, postcode and number, or a coordinate pair "X ; Y". It keeps the answers of its last
// OK (Cancel leaves them); Enter in any edit field confirms.
#pragma once

#include <QtWidgets/QDialog>

#include "core/windows/map/kaartzoeken.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QPainter;

namespace wexa {

class TKaartVenster;

class TRoutarazoekForm : public QDialog {
  Q_OBJECT
 public:
  explicit TRoutarazoekForm(QWidget* parent = nullptr);
  TZoekVelden Velden;  // the last confirmation's

  QComboBox* LandCbx;
  QLineEdit *TextEdit, *PlaatsEdit, *StraatEdit, *ZipEdit, *NrEdit, *XYEdit;
  QPushButton *BtnOK, *BtnCancel;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void BtnOKClick();
};

// The search markers of the map over the flat view: a magenta pin with its label at each.
// scherm: map coordinates to view pixels.
void TekenZoekMarkers(QPainter& p, const TKaartVenster& venster,
                      const std::function<QPointF(double x, double y)>& scherm);

}  // namespace wexa
