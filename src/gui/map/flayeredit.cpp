/*
 * Shows and edits the settings of one map overlay, with a page for KML and one for WMS. The
 * constructor copies the values of the dialog logic into the controls and connects the signals
 * afterwards; Lees copies them back before the logic is asked to test, fetch layers or accept. The
 * layer list is fetched on a worker thread while a timer polls the result, so that the logic and
 * the widgets are touched on the GUI thread alone. The free functions at the end run the dialog
 * and switch a WMS overlay in a map window.
 */
#include "gui/map/flayeredit.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include "core/windows/editors/bedieningen.h"
#include "core/windows/map/kaarttegelstaat.h"
#include "core/windows/map/layereditdialoog.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/main/fmemo.h"
#include "gui/map/froutara.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"
#include "platform/stringlist.h"
#include "platform/ui.h"

namespace wexa {

namespace {
QSlider* Schuif(QWidget* ouder, int van, int tot) {
  auto* s = new QSlider(Qt::Horizontal, ouder);
  s->setRange(van, tot);
  s->setMinimumWidth(180);
  return s;
}
}  // namespace

// Builds and fills both pages whichever one is shown, so Lees can read every control without
// asking for the page. The logic is held by reference and must outlive the dialog.
TLayerEditForm::TLayerEditForm(TLayerEditDialoog& d, QWidget* parent) : QDialog(parent), d_(d) {
  setObjectName("LayerEditForm");
  setWindowTitle(QT("Overlay eigenschapen"));
  auto* hoofd = new QVBoxLayout(this);
  PageControl1 = new QStackedWidget(this);
  hoofd->addWidget(PageControl1);

  // KML page.
  auto* kmlPagina = new QWidget(PageControl1);
  auto* kmlLayout = new QVBoxLayout(kmlPagina);
  kmlLayout->setContentsMargins(0, 0, 0, 0);
  GbxKML = new QGroupBox(QT(d_.GroepCaption.empty() ? "KML import" : d_.GroepCaption), kmlPagina);
  auto* kf = new QFormLayout(GbxKML);
  KMLFileEdit = new QLineEdit(QS(d_.KMLFile), GbxKML);
  KMLFileEdit->setToolTip(QS(d_.KMLFile));
  KMLFileEdit->setMinimumWidth(300);
  BtnOpenKML = new QPushButton("...", GbxKML);
  BtnOpenKML->setFixedWidth(30);
  KMLFileEdit->setEnabled(d_.KMLFileEnabled);
  BtnOpenKML->setEnabled(d_.KMLFileEnabled);
  auto* bestand = new QHBoxLayout;
  bestand->addWidget(KMLFileEdit, 1);
  bestand->addWidget(BtnOpenKML);
  kf->addRow(QT("Bestand"), bestand);
  KleurPanelKMLLayer = new QPushButton(GbxKML);
  KleurPanelKMLLayer->setFixedSize(60, 22);
  KleurPanelKMLLayer->setToolTip(QT("kleur"));
  kf->addRow(QT("Kleur"), KleurPanelKMLLayer);
  TrackBarKMLLines = Schuif(GbxKML, 0, 100);
  TrackBarKMLBolletjes = Schuif(GbxKML, 5, 200);
  TrackBarKMLTekst = Schuif(GbxKML, 0, 400);
  kf->addRow(QT("Lijndikte"), TrackBarKMLLines);
  kf->addRow(QT("Bolletjes"), TrackBarKMLBolletjes);
  kf->addRow(QT("Tekst"), TrackBarKMLTekst);
  // The lower bound of 1 keeps the range valid: a MaxZoom of 0 gives a slider from 1 to 1 instead
  // of 1 to 0.
  KMLZoomTrackBar = Schuif(GbxKML, 1, std::max(1, d_.MaxZoom));
  KMLZoomLabel = new QLabel(GbxKML);
  auto* kz = new QHBoxLayout;
  kz->addWidget(KMLZoomTrackBar, 1);
  kz->addWidget(KMLZoomLabel);
  kf->addRow(QT("Zichtbaar vanaf zoomlevel"), kz);
  KMLChbLoadOnOnit = new QCheckBox(QT("Laden bij aanvang"), GbxKML);
  kf->addRow(KMLChbLoadOnOnit);
  kmlLayout->addWidget(GbxKML);
  auto* perimeter = new QGroupBox(QT("Perimeter cirkels"), kmlPagina);
  auto* pf = new QFormLayout(perimeter);
  PmRadiusEdit = new TLongIntEdit(perimeter);
  PmRadiusEdit->SetMin(0);
  PmRadiusEdit->SetMax(1000000);
  auto* straal = new QHBoxLayout;
  straal->addWidget(PmRadiusEdit, 1);
  straal->addWidget(new QLabel(QT("m"), perimeter));
  pf->addRow(QT("Straal"), straal);
  PmAlphaTrackBar = Schuif(perimeter, 0, 255);
  pf->addRow(QT("Transparantie"), PmAlphaTrackBar);
  kmlLayout->addWidget(perimeter);
  kmlLayout->addStretch(1);
  PageControl1->addWidget(kmlPagina);

  // WMS page.
  auto* wmsPagina = new QWidget(PageControl1);
  auto* wmsLayout = new QVBoxLayout(wmsPagina);
  wmsLayout->setContentsMargins(0, 0, 0, 0);
  GbxWMS = new QGroupBox(QT("WMS layer"), wmsPagina);
  auto* wf = new QFormLayout(GbxWMS);
  CbxWMSServerUrlEdit = new QComboBox(GbxWMS);
  CbxWMSServerUrlEdit->setEditable(true);
  CbxWMSServerUrlEdit->setMinimumWidth(320);
  BtnGetLayers = new QPushButton("->", GbxWMS);
  BtnGetLayers->setFixedWidth(36);
  BtnGetLayers->setToolTip(QT("URL controleren en beschikbare layers ophalen"));
  auto* server = new QHBoxLayout;
  server->addWidget(CbxWMSServerUrlEdit, 1);
  server->addWidget(BtnGetLayers);
  wf->addRow(QT("Server URL"), server);
  CbxLayerEdit = new QComboBox(GbxWMS);
  CbxLayerEdit->setEditable(true);
  wf->addRow(QT("Layer"), CbxLayerEdit);
  auto* beeldType = new QGroupBox(QT("Image type"), GbxWMS);
  auto* bt = new QHBoxLayout(beeldType);
  RbPng = new QRadioButton(QT("png"), beeldType);
  RbJpeg = new QRadioButton(QT("jpeg"), beeldType);
  bt->addWidget(RbPng);
  bt->addWidget(RbJpeg);
  ChbTransparant = new QCheckBox(QT("Transparant"), beeldType);
  bt->addWidget(ChbTransparant);
  bt->addStretch(1);
  wf->addRow(beeldType);
  TrackBar1 = Schuif(GbxWMS, 0, 255);
  wf->addRow(QT("Transparantie"), TrackBar1);
  auto* srs = new QGroupBox(QT("Coördinatensysteem"), GbxWMS);
  auto* sl = new QHBoxLayout(srs);
  RbRD = new QRadioButton(QT("RD (EPSG:28992)"), srs);
  RbWGS84 = new QRadioButton(QT("WGS84 (EPSG:4326)"), srs);
  sl->addWidget(RbRD);
  sl->addWidget(RbWGS84);
  sl->addStretch(1);
  wf->addRow(srs);
  WMSChbLoadOnOnit = new QCheckBox(QT("Laden bij aanvang"), GbxWMS);
  wf->addRow(WMSChbLoadOnOnit);
  WMSZoomTrackBar = Schuif(GbxWMS, 1, std::max(1, d_.MaxZoom));
  WMSZoomLabel = new QLabel(GbxWMS);
  auto* wz = new QHBoxLayout;
  wz->addWidget(WMSZoomTrackBar, 1);
  wz->addWidget(WMSZoomLabel);
  wf->addRow(QT("Zichtbaar vanaf zoomlevel"), wz);
  wmsLayout->addWidget(GbxWMS);
  wmsLayout->addStretch(1);
  PageControl1->addWidget(wmsPagina);
  // Page 0 is KML and page 1 is WMS, following the order of the addWidget calls.
  PageControl1->setCurrentIndex(d_.Pagina);

  auto* knoppen = new QDialogButtonBox(this);
  TestBtn = knoppen->addButton(QT("test"), QDialogButtonBox::ActionRole);
  if (d_.Pagina != 1) {
    // A test request is a WMS matter: the KML page has no such button (the box would show it).
    knoppen->removeButton(TestBtn);
    // removeButton leaves the button without a parent, so the dialog takes it back and will delete
    // it. The pointer stays valid, and connecting it below works for both pages.
    TestBtn->setParent(this);
    TestBtn->hide();
  }
  OKButton = knoppen->addButton(QT("OK"), QDialogButtonBox::AcceptRole);
  OKButton->setDefault(true);
  CancelButton = knoppen->addButton(QT("Annuleren"), QDialogButtonBox::RejectRole);
  hoofd->addWidget(knoppen);

  // The controls from the logic.
  TrackBarKMLLines->setValue(d_.Lijndikte);
  TrackBarKMLBolletjes->setValue(d_.Bolletjes);
  TrackBarKMLTekst->setValue(d_.Tekst);
  KMLZoomTrackBar->setValue(d_.KMLZoom);
  // Set by hand because the slider is connected to its label further down.
  KMLZoomLabel->setNum(KMLZoomTrackBar->value());
  KMLChbLoadOnOnit->setChecked(d_.KMLLoadOnInit);
  PmRadiusEdit->WriteValue(d_.PmRadius);
  PmAlphaTrackBar->setValue(d_.PmAlpha);
  // Filled before editTextChanged is connected; otherwise showing the stored address would count
  // as an edit and drop the stored layer.
  CbxWMSServerUrlEdit->setEditText(QS(d_.ServerUrl));
  CbxWMSServerUrlEdit->setToolTip(QS(d_.ServerUrl));
  ToonLagen();
  (d_.ImageType == 1 ? RbJpeg : RbPng)->setChecked(true);
  ChbTransparant->setChecked(d_.Transparant);
  ChbTransparant->setEnabled(d_.TransparantEnabled());
  TrackBar1->setValue(d_.Alpha);
  (d_.SRS == 1 ? RbWGS84 : RbRD)->setChecked(true);
  WMSChbLoadOnOnit->setChecked(d_.WMSLoadOnInit);
  WMSZoomTrackBar->setValue(d_.WMSZoom);
  WMSZoomLabel->setNum(WMSZoomTrackBar->value());
  ToonKleur();

  ToonTekst = [this](const std::string& titel, const std::vector<std::string>& regels) {
    TMemoForm memo(this);
    memo.ShowStringList(titel, TStringList(regels));
  };
  // Polls every 50 ms while a request is out. A std::future has no signal to connect to, and this
  // way the answer is handled on the GUI thread.
  wacht_ = new QTimer(this);
  wacht_->setInterval(50);
  connect(wacht_, &QTimer::timeout, this, [this] {
    // A wait of zero seconds only asks for the state and does not block the window.
    if (lagen_.valid() && lagen_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) LagenBinnen();
  });

  connect(KMLZoomTrackBar, &QSlider::valueChanged, KMLZoomLabel, qOverload<int>(&QLabel::setNum));
  connect(WMSZoomTrackBar, &QSlider::valueChanged, WMSZoomLabel, qOverload<int>(&QLabel::setNum));
  connect(RbPng, &QRadioButton::toggled, this, [this](bool png) { ChbTransparant->setEnabled(png); });
  // The layers belong to the previous address, so any edit of the address empties the list and the
  // chosen layer.
  connect(CbxWMSServerUrlEdit, &QComboBox::editTextChanged, this, [this] {
    d_.ServerUrlGewijzigd();
    CbxLayerEdit->clear();
    CbxLayerEdit->setEditText(QString());
  });
  // activated comes from a choice by the user and not from filling the box in code, so ToonLagen
  // does not end up here.
  connect(CbxLayerEdit, qOverload<int>(&QComboBox::activated), this, [this](int i) { d_.LayerGekozen(i); });
  connect(KleurPanelKMLLayer, &QPushButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(ToQColor(d_.Kleur), this, QT("Kleur"));
    // The colour goes straight into the logic, which is why Lees has no line for it.
    if (c.isValid()) d_.Kleur = FromQColor(c), ToonKleur();
  });
  connect(BtnOpenKML, &QPushButton::clicked, this, [this] {
    TFileChoice k;
    k.Title = Vertaal("Open KML bestand");
    k.DefaultExt = "kml";
    k.Filter = "Google Earth KML-bestanden (*.kml)|*.kml";
    k.FileName = KMLFileEdit->text().toStdString();
    std::vector<std::string> gekozen;
    // Refused here only where the settings file keeps the overlay; OK judges it again.
    if (UI().ChooseOpenFile(k, gekozen) && !gekozen.empty() &&
        (!KMLChbLoadOnOnit->isChecked() ||
         GekozenPadBewaarbaar(gekozen.front(), "Bestand", TTextPlace::Apostrophes, KaartInstellingenWoorden)))
      KMLFileEdit->setText(QS(gekozen.front()));
  });
  connect(BtnGetLayers, &QPushButton::clicked, this, [this] {
    // The address is built from the logic's fields, so the typed text has to be copied there
    // first.
    Lees();
    const std::string url = d_.CapabilitiesUrl();
    // A valid future means that a request is still out; a second one would replace it, and that
    // assignment would wait for the first to finish.
    if (url.empty() || lagen_.valid()) return;
    BtnGetLayers->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The task captures a copy of the address and nothing of the dialog, so it can go on after the
    // dialog is gone. The total limit of 20000 ms bounds how long that can last.
    lagen_ = std::async(std::launch::async, [url] {
      THttpVerzoek v;
      v.Url = url;
      v.MaxBytes = MaxCapabilitiesBytes;
      v.VerbindMs = 5000;
      v.TotaalMs = 20000;
      return HttpVraag(v);
    });
    wacht_->start();
  });
  connect(TestBtn, &QPushButton::clicked, this, [this] {
    Lees();
    std::string titel;
    std::vector<std::string> regels;
    if (d_.Test(titel, regels)) ToonTekst(titel, regels);
  });
  connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The button's own click is used, and the box's accepted signal is left unconnected, so a
  // refused entry keeps the dialog open.
  connect(OKButton, &QPushButton::clicked, this, [this] {
    Lees();
    if (d_.OK()) {
      accept();
      return;
    }
    // Any name other than the two tested here leads to the layer box.
    QWidget* veld = d_.FoutVeld == "KMLFile"     ? static_cast<QWidget*>(KMLFileEdit)
                    : d_.FoutVeld == "ServerUrl" ? CbxWMSServerUrlEdit
                                                 : CbxLayerEdit;
    FocusRefusedField(veld);
  });
}

TLayerEditForm::~TLayerEditForm() {
  // A request still out ends at its time-out; the dialog does not wait for it.
  if (lagen_.valid()) {
    // LagenBinnen will not run any more, so the wait cursor set for the request is taken off here;
    // override cursors form a stack and each needs its own restore.
    QGuiApplication::restoreOverrideCursor();
    // The future of std::async waits in its destructor until the task is done. Moving it to a
    // detached thread shifts that wait away from the GUI thread.
    std::thread([f = std::move(lagen_)]() mutable { f.wait(); }).detach();
  }
}

// Runs once per request, when the timer finds the answer ready. get() also makes lagen_ invalid
// again, which allows a new request and tells the destructor that nothing is out.
void TLayerEditForm::LagenBinnen() {
  wacht_->stop();
  THttpAntwoord a = lagen_.get();
  QGuiApplication::restoreOverrideCursor();
  BtnGetLayers->setEnabled(true);
  d_.LagenOntvangen(a);
  // Follows LagenOntvangen because the list is read from the logic, not from the answer.
  ToonLagen();
}

void TLayerEditForm::ToonLagen() {
  // Keeps clearing and refilling the box from looking like changes to whoever listens to it.
  const QSignalBlocker blok(CbxLayerEdit);
  CbxLayerEdit->clear();
  for (const std::string& t : d_.LayerTitels) CbxLayerEdit->addItem(QS(t));
  // Set last: adding the first title to an empty box makes it current and puts it in the edit
  // line, which would replace the text kept in the logic.
  CbxLayerEdit->setEditText(QS(d_.LayerTekst));
  CbxLayerEdit->setToolTip(QS(d_.LayerTekst));
}

void TLayerEditForm::ToonKleur() {
  KleurPanelKMLLayer->setStyleSheet(
      QString("background-color: %1; border: 1px solid gray;").arg(ToQColor(d_.Kleur).name()));
}

// The counterpart of the filling in the constructor: a new control needs a line in both places, or
// its value is lost on OK.
void TLayerEditForm::Lees() {
  d_.KMLFile = KMLFileEdit->text().toStdString();
  d_.Lijndikte = TrackBarKMLLines->value();
  d_.Bolletjes = TrackBarKMLBolletjes->value();
  d_.Tekst = TrackBarKMLTekst->value();
  d_.KMLZoom = KMLZoomTrackBar->value();
  d_.KMLLoadOnInit = KMLChbLoadOnOnit->isChecked();
  d_.PmRadius = PmRadiusEdit->ReadValue();
  d_.PmAlpha = PmAlphaTrackBar->value();
  d_.ServerUrl = CbxWMSServerUrlEdit->currentText().toStdString();
  d_.LayerTekst = CbxLayerEdit->currentText().toStdString();
  // The same codes as in the constructor: 1 is jpeg and anything else png. For SRS below, 1 is
  // WGS84 and anything else RD.
  d_.ImageType = RbJpeg->isChecked() ? 1 : 0;
  d_.Transparant = ChbTransparant->isChecked();
  d_.Alpha = TrackBar1->value();
  d_.SRS = RbWGS84->isChecked() ? 1 : 0;
  d_.WMSLoadOnInit = WMSChbLoadOnOnit->isChecked();
  d_.WMSZoom = WMSZoomTrackBar->value();
}

// The logic is declared before the form, so it is destroyed after the form that refers to it.
// Cancelling or closing the dialog gives false.
bool BewerkOverlay(QWidget* ouder, TKMLOverlay* kml, TWMSOverlay* wms, int32_t maxZoom, int32_t tileSize) {
  TLayerEditDialoog d;
  d.SetUp(kml, wms, maxZoom, tileSize);
  TLayerEditForm f(d, ouder);
  return f.exec() == QDialog::Accepted;
}

// When the logic returns false the window is not repainted, and the caller gets false as well.
bool ZetWMSOverlayZichtbaar(TRoutaraForm& venster, std::size_t i, bool zichtbaar) {
  if (!TKaartTegelStaat::ZetWMSOverlayZichtbaar(venster.Logica(), i, zichtbaar)) return false;
  venster.update();
  return true;
}

}  // namespace wexa
