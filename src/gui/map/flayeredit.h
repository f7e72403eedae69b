// The overlay layer editor ("Overlay eigenschapen") over its logic (TLayerEditDialoog): a
// KML page and a WMS page. The server's layer list is asked for off the user-interface
// thread; the dialog stays responsive and its button waits until the answer is in.
#pragma once

#include <QtWidgets/QDialog>

#include <functional>
#include <future>
#include <string>
#include <vector>

#include "platform/http.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QTimer;

namespace wexa {

struct TKMLOverlay;
struct TWMSOverlay;
struct TLayerEditDialoog;
class TLongIntEdit;
class TRoutaraForm;

class TLayerEditForm : public QDialog {
  Q_OBJECT
 public:
  TLayerEditForm(TLayerEditDialoog& logica, QWidget* parent = nullptr);
  ~TLayerEditForm() override;
  // The test request's text window (the generic read-only text window unless replaced).
  std::function<void(const std::string& titel, const std::vector<std::string>& regels)> ToonTekst;
  // The layer list is being asked for.
  bool BezigMetLagen() const { return lagen_.valid(); }

  QStackedWidget* PageControl1;
  QGroupBox *GbxKML, *GbxWMS;
  QLineEdit* KMLFileEdit;
  QPushButton *BtnOpenKML, *KleurPanelKMLLayer, *BtnGetLayers, *TestBtn, *OKButton, *CancelButton;
  QSlider *TrackBarKMLLines, *TrackBarKMLBolletjes, *TrackBarKMLTekst, *KMLZoomTrackBar, *PmAlphaTrackBar;
  QSlider *TrackBar1, *WMSZoomTrackBar;
  QLabel *KMLZoomLabel, *WMSZoomLabel;
  QCheckBox *KMLChbLoadOnOnit, *ChbTransparant, *WMSChbLoadOnOnit;
  TLongIntEdit* PmRadiusEdit;
  QComboBox *CbxWMSServerUrlEdit, *CbxLayerEdit;
  QRadioButton *RbPng, *RbJpeg, *RbRD, *RbWGS84;

 private:
  void Lees();
  void ToonLagen();
  void LagenBinnen();
  void ToonKleur();
  TLayerEditDialoog& d_;
  std::future<THttpAntwoord> lagen_;
  QTimer* wacht_;
};

// Edits one overlay (exactly one of the two given) in the layer editor; true on OK.
bool BewerkOverlay(QWidget* ouder, TKMLOverlay* kml, TWMSOverlay* wms, int32_t maxZoom, int32_t tileSize);
// Shows or hides the map window's WMS overlay at index i (its place in the overlays panel)
// and fetches what that needs; false for no such overlay.
bool ZetWMSOverlayZichtbaar(TRoutaraForm& venster, std::size_t i, bool zichtbaar);

}  // namespace wexa
