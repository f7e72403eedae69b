// The map mode's options dialog: drawing, labels, fog and colours, the coordinate system and
// tile source with the service proxy and its connection test, the photo service, and the
// cache folders. It shows and fills the dialog's data of the map logic.
#pragma once

#include <QtWidgets/QDialog>

#include <functional>
#include <map>
#include <string>

#include "core/windows/map/routaraoptiesdialoog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QToolButton;

namespace wexa {

class TDoubleEdit;

class TRoutaraOpties : public QDialog {
  Q_OBJECT

 public:
  TRoutaraOpties(TRoutaraOptiesDialoog& d, QWidget* parent = nullptr);

  // The service base address for the connection test (unset or empty: not asked).
  std::function<std::string()> DienstBasis;

  QTabWidget* PageControl1;
  QTabWidget* PageControl2;
  QComboBox* ComboBoxKwaliteit;
  QSlider* TrackBarZoomLevelTekst;
  QSlider* TrackBarZoomLevelMof;
  QLabel* LabelZoomLevelTekst;
  QLabel* LabelZoomlevelMof;
  QRadioButton* RdBtnViewKardon;
  QRadioButton* RdBtnViewRZ;
  QCheckBox* ChbRZViewNaam;
  QCheckBox* ChbRZViewID;
  QCheckBox* CheckBoxFog;
  QComboBox* ComboBoxFogMode;
  QCheckBox* CheckBoxKaderVlak;
  TDoubleEdit* MouseOverMargeDoubleEdit;
  QRadioButton* RbtnRDFalk;
  QRadioButton* RbtnWGS84;
  QComboBox* RgrpWGS84Map;
  QCheckBox* Chb_useproxy;
  QLineEdit* Ed_proxy;
  QPushButton* BtnFalkTest;
  QLineEdit* PassWordEdit;
  QPushButton* OKButton;
  QPushButton* CancelButton;
  std::map<std::string, QLineEdit*> Velden;    // the text fields by name
  std::map<std::string, QToolButton*> Kleuren;  // the colour panels by name

 private:
  void Toon();
  void Schakel();
  void OK();
  QLineEdit* Veld(const std::string& naam, const std::string& waarde);
  QToolButton* Kleur(const std::string& naam, uint32_t& kleur);

  TRoutaraOptiesDialoog& d_;
};

}  // namespace wexa
