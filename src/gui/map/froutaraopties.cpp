/*
 * Builds the map options dialog entirely in code and moves settings between its widgets and the
 * data object `d_`. The constructor makes the pages, connects the signals and ends with `Toon`,
 * which fills the widgets and calls `Schakel` to enable or disable the dependent ones. `OK` first
 * checks the input and then copies the widgets back into `d_`. Colours take a shorter path:
 * picking one writes it into `d_` at once. Text fields are found again through the map `Velden`,
 * so the names given at creation must match those used in `OK`.
 */
#include "gui/map/froutaraopties.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <future>
#include <tuple>

#include "core/windows/editors/bedieningen.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

QIcon Vlak(uint32_t bbggrr) {
  QPixmap p(40, 16);
  p.fill(ToQColor(bbggrr));
  QPainter g(&p);
  g.setPen(Qt::darkGray);
  g.drawRect(0, 0, 39, 15);
  return QIcon(p);
}

// The page step is 1 because the default of 10 would send a click beside the handle from one end
// of the 1 to 10 range to the other.
QSlider* ZoomSchuif(QWidget* ouder, const char* naam) {
  auto* s = new QSlider(Qt::Horizontal, ouder);
  s->setObjectName(naam);
  s->setRange(1, 10);
  s->setTickPosition(QSlider::TicksBelow);
  s->setPageStep(1);
  return s;
}

}  // namespace

// `d_` is kept as a reference, and the colour buttons keep references to fields inside it, so the
// data must outlive the dialog. `DienstBasis` is read only when the test button is clicked and can
// therefore be set after construction.
TRoutaraOpties::TRoutaraOpties(TRoutaraOptiesDialoog& d, QWidget* parent) : QDialog(parent), d_(d) {
  setObjectName("RoutaraOpties");
  setWindowTitle(QT("Opties"));
  setMinimumSize(438, 453);
  auto* hoofd = new QVBoxLayout(this);
  hoofd->setContentsMargins(8, 8, 8, 8);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  hoofd->addWidget(PageControl1, 1);

  // ---- Algemeen ----
  auto* alg = new QWidget(PageControl1);
  alg->setObjectName("AlgemeenTabSheet");
  auto* f = new QFormLayout(alg);
  ComboBoxKwaliteit = new QComboBox(alg);
  ComboBoxKwaliteit->setObjectName("ComboBoxKwaliteit");
  f->addRow(QT("Tekenkwaliteit"), ComboBoxKwaliteit);
  // Makes one row of slider, value label and unit. The slider and label come in as references to
  // pointers because the row assigns the members themselves, which `Toon` and `OK` use later.
  auto zoomRij = [&](QSlider*& s, QLabel*& l, const char* naam, const char* labelNaam) {
    auto* w = new QWidget(alg);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    s = ZoomSchuif(w, naam);
    l = new QLabel(w);
    l->setObjectName(labelNaam);
    // Room for the widest value, "10", so the slider does not change length when the value goes
    // from 9 to 10.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance("10") + 4);
    h->addWidget(s, 1);
    h->addWidget(l);
    h->addWidget(new QLabel(QT("zoomlevel"), w));
    connect(s, &QSlider::valueChanged, l, [l](int v) { l->setText(QString::number(v)); });
    return w;
  };
  f->addRow(QT("Tekst vanaf"), zoomRij(TrackBarZoomLevelTekst, LabelZoomLevelTekst, "TrackBarZoomLevelTekst",
                                      "LabelZoomLevelTekst"));
  auto* view = new QWidget(alg);
  auto* vg = new QGridLayout(view);
  vg->setContentsMargins(0, 0, 0, 0);
  // Both radio buttons have `view` as parent, and Qt makes radio buttons exclusive among siblings.
  // With different parents both could be checked at once.
  RdBtnViewKardon = new QRadioButton(QT("Volgt Wexa view"), view);
  RdBtnViewKardon->setObjectName("RdBtnViewKardon");
  RdBtnViewRZ = new QRadioButton(QT("Eigen definitie:"), view);
  RdBtnViewRZ->setObjectName("RdBtnViewRZ");
  ChbRZViewNaam = new QCheckBox(QT("Naam"), view);
  ChbRZViewNaam->setObjectName("ChbRZViewNaam");
  ChbRZViewID = new QCheckBox(QT("ID"), view);
  ChbRZViewID->setObjectName("ChbRZViewID");
  vg->addWidget(RdBtnViewKardon, 0, 0, 1, 3);
  vg->addWidget(RdBtnViewRZ, 1, 0);
  vg->addWidget(ChbRZViewNaam, 1, 1);
  vg->addWidget(ChbRZViewID, 1, 2);
  f->addRow(QT("Tekst bij stations"), view);
  f->addRow(QT("Aansluitingen/moffen vanaf"), zoomRij(TrackBarZoomLevelMof, LabelZoomlevelMof,
                                                      "TrackBarZoomLevelMof", "LabelZoomlevelMof"));
  auto* mist = new QWidget(alg);
  auto* mh = new QHBoxLayout(mist);
  mh->setContentsMargins(0, 0, 0, 0);
  CheckBoxFog = new QCheckBox(QT("Mist in 3D weergave"), mist);
  CheckBoxFog->setObjectName("CheckBoxFog");
  ComboBoxFogMode = new QComboBox(mist);
  ComboBoxFogMode->setObjectName("ComboBoxFogMode");
  // The position in this list is what is stored in `d_.FogMode`: vertex is 0 and pixel is 1.
  // Another order would change the meaning of values already stored.
  ComboBoxFogMode->addItems({QT("Vertex gebaseerd"), QT("Pixel gebaseerd")});
  mh->addWidget(CheckBoxFog);
  mh->addWidget(ComboBoxFogMode, 1);
  f->addRow(mist);
  // `Kleur` receives the field itself, not a copy, and its button writes to that field when a
  // colour is picked.
  f->addRow(QT("Kleur inactief netwerk"), Kleur("InactiefNetKleurPanel", d_.InactiefNetKleur));
  auto* marge = new QWidget(alg);
  auto* mgh = new QHBoxLayout(marge);
  mgh->setContentsMargins(0, 0, 0, 0);
  MouseOverMargeDoubleEdit = new TDoubleEdit(marge);
  MouseOverMargeDoubleEdit->setObjectName("MouseOverMargeDoubleEdit");
  MouseOverMargeDoubleEdit->SetMax(10.0);
  MouseOverMargeDoubleEdit->SetSpeakingName(QT("Marge hintweergave tak"));
  mgh->addWidget(MouseOverMargeDoubleEdit, 1);
  mgh->addWidget(new QLabel(QT("m"), marge));
  f->addRow(QT("Marge hintweergave takken"), marge);
  auto* kader = new QWidget(alg);
  auto* kh = new QHBoxLayout(kader);
  kh->setContentsMargins(0, 0, 0, 0);
  CheckBoxKaderVlak = new QCheckBox(QT("Kader bij vlakken"), kader);
  CheckBoxKaderVlak->setObjectName("CheckBoxKaderVlak");
  kh->addWidget(CheckBoxKaderVlak);
  kh->addStretch(1);
  kh->addWidget(new QLabel(QT("Kleur"), kader));
  kh->addWidget(Kleur("KaderVlakKleurPanel", d_.KaderVlakKleur));
  f->addRow(kader);
  f->addRow(QT("Kleur zoektekst"), Kleur("ZoekTekstKleurPanel", d_.ZoekTekstKleur));
  PageControl1->addTab(alg, QT("Algemeen"));

  // ---- Kaartondergrond ----
  auto* kaart = new QWidget(PageControl1);
  kaart->setObjectName("KaartTabSheet");
  auto* kv = new QVBoxLayout(kaart);
  PageControl2 = new QTabWidget(kaart);
  PageControl2->setObjectName("PageControl2");
  kv->addWidget(PageControl2);
  auto* coord = new QWidget(PageControl2);
  coord->setObjectName("CoordinaatsysteemTabSheet");
  auto* cv = new QVBoxLayout(coord);
  auto* cg = new QGroupBox(QT("Coördinatensysteem en kaart"), coord);
  auto* cgl = new QGridLayout(cg);
  // Like the label choice above, this pair excludes each other through its shared parent, the
  // group box `cg`. `OK` therefore needs to store only one of the two, as `d_.RD`.
  RbtnRDFalk = new QRadioButton(QT("RD met Vazev NL"), cg);
  RbtnRDFalk->setObjectName("RbtnRDFalk");
  RbtnWGS84 = new QRadioButton(QT("WGS84 Lat/Lon met"), cg);
  RbtnWGS84->setObjectName("RbtnWGS84");
  RgrpWGS84Map = new QComboBox(cg);
  RgrpWGS84Map->setObjectName("RgrpWGS84Map");
  RgrpWGS84Map->setToolTip(QT("Kaart"));
  // Here too the list position is the stored value, `d_.WGS84MapStyle`, running from 0 for Open
  // Street Map to 2 for the last entry. New maps belong at the end.
  RgrpWGS84Map->addItems({"Open Street Map", "Esri World Topo", "Esri World Imagery"});
  cgl->addWidget(RbtnRDFalk, 0, 0, 1, 2);
  cgl->addWidget(RbtnWGS84, 1, 0);
  cgl->addWidget(RgrpWGS84Map, 1, 1);
  cv->addWidget(cg);
  auto* pg = new QGroupBox(QT("Vazev webservices"), coord);
  pg->setObjectName("Group_andeswebservices");
  auto* pgl = new QHBoxLayout(pg);
  Chb_useproxy = new QCheckBox(QT("Gebruik proxy:"), pg);
  Chb_useproxy->setObjectName("Chb_useproxy");
  Ed_proxy = new QLineEdit(pg);
  Ed_proxy->setObjectName("Ed_proxy");
  BtnFalkTest = new QPushButton(QT("Test"), pg);
  BtnFalkTest->setObjectName("BtnFalkTest");
  pgl->addWidget(Chb_useproxy);
  pgl->addWidget(Ed_proxy, 1);
  pgl->addWidget(BtnFalkTest);
  cv->addWidget(pg);
  cv->addStretch(1);
  PageControl2->addTab(coord, QT("Algemeen"));
  auto* extra = new QWidget(PageControl2);
  extra->setObjectName("CyclomediaTabSheet");
  auto* ev = new QVBoxLayout(extra);
  auto* foto = new QGroupBox("Cyclomedia", extra);
  auto* ff = new QFormLayout(foto);
  // `Veld` copies the value into the field and keeps no link to `d_`, so typing changes nothing
  // there until `OK` reads the field back by its name.
  ff->addRow(QT("Server URL"), Veld("ServerURLEdit", d_.ServerURL));
  ff->addRow(QT("Gebruikersnaam"), Veld("UserNameEdit", d_.UserName));
  PassWordEdit = Veld("PassWordEdit", d_.PassWord);
  // This hides the characters on screen only: `text()` still returns what was typed, which is what
  // `OK` stores.
  PassWordEdit->setEchoMode(QLineEdit::Password);
  ff->addRow(QT("Wachtwoord"), PassWordEdit);
  ff->addRow(new QLabel(QT("Cyclorama's"), foto));
  ff->addRow(QT("Flash API"), Veld("FlashAPIEdit", d_.FlashAPI));
  ff->addRow(QT("Service"), Veld("RecordingWFSEdit", d_.RecordingWFS));
  ff->addRow(new QLabel(QT("WMS Luchtfoto's"), foto));
  ff->addRow(QT("Service"), Veld("WMSServerEdit", d_.WMSServer));
  ff->addRow(QT("Layer"), Veld("WMSLayerEdit", d_.WMSLayer));
  ev->addWidget(foto);
  ev->addStretch(1);
  // This page must stay second in `PageControl2`: `Toon` shows or hides it, and `OK` asks whether
  // it is visible, by the fixed index 1.
  PageControl2->addTab(extra, QT("Extra"));
  PageControl1->addTab(kaart, QT("Kaartondergrond"));

  // ---- Bestandslokaties ----
  auto* mappen = new QWidget(PageControl1);
  mappen->setObjectName("DirectoriesTabSheet");
  auto* mv = new QVBoxLayout(mappen);
  // Makes a folder row: a text field, a browse button and the checks on both. `speekNaam` is kept
  // as a bare pointer by the click handler, so it must be a string literal or something else that
  // lives as long as the dialog; `titel` is copied into a string. `waarde` is only read here.
  auto mapRij = [&](QFormLayout* fl, QWidget* ouder, const char* caption, const char* naam, std::string& waarde,
                    const char* knop, const char* titel, const char* speekNaam) {
    auto* w = new QWidget(ouder);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    QLineEdit* e = Veld(naam, waarde);
    e->setParent(w);
    auto* b = new QPushButton("...", w);
    b->setObjectName(knop);
    b->setFixedWidth(b->fontMetrics().horizontalAdvance("...") + 20);
    h->addWidget(e, 1);
    h->addWidget(b);
    fl->addRow(QT(caption), w);
    // The chooser starts from the folder now in the field. The text is replaced only if the
    // chooser returns true and the chosen path then passes `GekozenPadBewaarbaar`; otherwise it
    // stays as it was.
    connect(b, &QPushButton::clicked, this, [e, t = std::string(titel), speekNaam] {
      std::string map = e->text().toStdString();
      if (UI().ChooseFolder(Vertaal(t), map) && GekozenPadBewaarbaar(map, speekNaam)) e->setText(QS(map));
    });
    // Leaving the field with a folder that is not there says so; the text stays.
    connect(e, &QLineEdit::editingFinished, this, [e] {
      const std::string fout = MapBestaatNietTekst(e->text().toStdString());
      if (!fout.empty()) UI().MessageDlg(fout, TMsgDlgType::mtError, mbCancel);
    });
    return w;
  };
  auto* lokaal = new QGroupBox(QT("Lokale cache"), mappen);
  auto* lf = new QFormLayout(lokaal);
  // The local and the network group both caption their rows "Kaartdata" and "Fotodata", so the
  // last argument adds which cache is meant.
  mapRij(lf, lokaal, "Kaartdata", "MapTileCacheEdit", d_.MapTileCache, "MapBrowseButton",
         "Selecteer lokale kaart cache", "Kaartdata lokale cache");
  mapRij(lf, lokaal, "Fotodata", "FotoMapDataEdit", d_.FotoDataMap, "FotoBrowseButton",
         "Selecteer lokale foto cache", "Fotodata lokale cache");
  mv->addWidget(lokaal);
  auto* netwerk = new QGroupBox(QT("Netwerk cache"), mappen);
  auto* nf = new QFormLayout(netwerk);
  mapRij(nf, netwerk, "Kaartdata", "MapTileCache2Edit", d_.MapTileCache2, "Map2BrowseButton",
         "Selecteer kaart cache op netwerkschijf", "Kaartdata netwerk cache");
  mapRij(nf, netwerk, "Fotodata", "FotoMapData2Edit", d_.FotoDataMap2, "Foto2BrowseButton",
         "Selecteer foto tile cache op netwerkschijf", "Fotodata netwerk cache");
  mv->addWidget(netwerk);
  mv->addStretch(1);
  PageControl1->addTab(mappen, QT("Bestandslokaties"));

  auto* knoppen = new QDialogButtonBox(this);
  OKButton = knoppen->addButton(QT("OK"), QDialogButtonBox::AcceptRole);
  OKButton->setObjectName("OKButton");
  OKButton->setDefault(true);
  CancelButton = knoppen->addButton(QT("Annuleren"), QDialogButtonBox::RejectRole);
  CancelButton->setObjectName("CancelButton");
  hoofd->addWidget(knoppen);
  // The OK button goes to `OK` and not straight to `accept`, so a refused value can keep the
  // dialog open. `OK` calls `accept` itself as its last step.
  connect(OKButton, &QPushButton::clicked, this, &TRoutaraOpties::OK);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // One button of each radio pair is enough here: choosing the other one unchecks this one, which
  // also emits `toggled`.
  connect(CheckBoxFog, &QCheckBox::toggled, this, &TRoutaraOpties::Schakel);
  connect(RbtnRDFalk, &QRadioButton::toggled, this, &TRoutaraOpties::Schakel);
  connect(RdBtnViewKardon, &QRadioButton::toggled, this, &TRoutaraOpties::Schakel);
  connect(BtnFalkTest, &QPushButton::clicked, this, [this] {
    // The test takes the proxy from the widgets as they stand now, so a proxy can be tried before
    // it is stored with OK. With the box unchecked `t.Proxy` keeps its default.
    TVerbindingsTest t;
    t.IPDienst = d_.Werk.IPDienst;
    // Calling an empty `std::function` throws, hence the test before the call.
    t.DienstBasis = DienstBasis ? DienstBasis() : std::string();
    if (Chb_useproxy->isChecked()) t.Proxy = Ed_proxy->text().trimmed().toStdString();
    // The requests run beside the window, which stays drawn; each has its time-out.
    BtnFalkTest->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // `t` is captured by value, so the worker thread touches neither widgets nor members of the
    // dialog.
    auto klaar = std::async(std::launch::async, [t] { return VerbindingsTestTekst(t); });
    // Waits in steps of 20 ms and handles pending events between them, so the window is repainted.
    // User input is excluded, which keeps clicks and keys from reaching the dialog while the test
    // runs.
    while (klaar.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Restored before the message appears, so the wait cursor does not hang over the box the user
    // has to close.
    QApplication::restoreOverrideCursor();
    BtnFalkTest->setEnabled(true);
    UI().MessageDlg(klaar.get(), TMsgDlgType::mtInformation, mbOK);
  });
  // Comes last because it writes to widgets from every page, and because the slider and toggle
  // connections must already exist to react to the values it sets.
  Toon();
}

// The field starts with the dialog as parent and moves to its page when a layout there takes it.
// Names must be unique: a second field of the same name would replace the first in `Velden`, and
// `OK` would then read only the new one.
QLineEdit* TRoutaraOpties::Veld(const std::string& naam, const std::string& waarde) {
  auto* e = new QLineEdit(QS(waarde), this);
  e->setObjectName(QS(naam));
  Velden[naam] = e;
  return e;
}

// The click handler holds the reference `kleur` for as long as the button lives. A picked colour
// is written through it directly, so `OK` has no colours to copy.
QToolButton* TRoutaraOpties::Kleur(const std::string& naam, uint32_t& kleur) {
  auto* b = new QToolButton(this);
  b->setObjectName(QS(naam));
  b->setIconSize(QSize(40, 16));
  b->setIcon(Vlak(kleur));
  Kleuren[naam] = b;
  connect(b, &QToolButton::clicked, this, [this, b, &kleur] {
    const QColor c = QColorDialog::getColor(ToQColor(kleur), this);
    // A cancelled colour dialog returns an invalid colour; the field and the icon then stay as
    // they are.
    if (!c.isValid()) return;
    kleur = FromQColor(c);
    b->setIcon(Vlak(kleur));
  });
  return b;
}

// Fills the widgets from `d_`. The quality list is cleared first, so a repeated call does not
// double its entries, and its index is set only after the entries exist, since a combo box cannot
// select a row it does not have.
void TRoutaraOpties::Toon() {
  ComboBoxKwaliteit->clear();
  for (const std::string& k : d_.Kwaliteiten) ComboBoxKwaliteit->addItem(QS(k));
  ComboBoxKwaliteit->setCurrentIndex(d_.KwaliteitIndex);
  ComboBoxKwaliteit->setEnabled(d_.KwaliteitEnabled());
  TrackBarZoomLevelTekst->setValue(d_.TekstZoomLevel);
  TrackBarZoomLevelMof->setValue(d_.MofZoomLevel);
  // The labels are also set by hand because `valueChanged` is silent when the value does not
  // change. A slider with range 1 to 10 starts at 1, so a stored level of 1 sends no signal and
  // would leave its label empty.
  LabelZoomLevelTekst->setText(QString::number(d_.TekstZoomLevel));
  LabelZoomlevelMof->setText(QString::number(d_.MofZoomLevel));
  CheckBoxKaderVlak->setChecked(d_.KaderVlak);
  CheckBoxFog->setChecked(d_.Fog);
  ComboBoxFogMode->setCurrentIndex(d_.FogMode);
  (d_.ViewKardon ? RdBtnViewKardon : RdBtnViewRZ)->setChecked(true);
  // Set even when the program's own view is followed and both boxes are disabled, so the stored
  // choice is there as soon as the user switches to the own definition.
  ChbRZViewNaam->setChecked(d_.ViewNaam);
  ChbRZViewID->setChecked(d_.ViewID);
  (d_.RD ? RbtnRDFalk : RbtnWGS84)->setChecked(true);
  RgrpWGS84Map->setCurrentIndex(d_.WGS84MapStyle);
  MouseOverMargeDoubleEdit->WriteValue(d_.MouseOverMarge);
  // The photo service tab follows the stored system, not the radio buttons.
  PageControl2->setTabVisible(1, d_.ExtraTab);
  Chb_useproxy->setChecked(d_.UseProxy);
  Ed_proxy->setText(QS(d_.Proxy));
  // Needed besides the `toggled` connections, which fire only on a change: a stored `Fog` of false
  // leaves the new box unchecked as it was, and the fog mode list would stay enabled.
  Schakel();
}

// Derives what is enabled purely from the current radio buttons and check boxes, so it can be
// called at any time and in any order. Disabling a widget does not clear it. With RD chosen the
// proxy widgets and the test are open and the map list is closed; with WGS84 it is the reverse.
void TRoutaraOpties::Schakel() {
  ComboBoxFogMode->setEnabled(CheckBoxFog->isChecked());
  const bool rd = RbtnRDFalk->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(Chb_useproxy), static_cast<QWidget*>(Ed_proxy),
                     static_cast<QWidget*>(BtnFalkTest)})
    w->setEnabled(rd);
  RgrpWGS84Map->setEnabled(!rd);
  ChbRZViewNaam->setEnabled(!RdBtnViewKardon->isChecked());
  ChbRZViewID->setEnabled(!RdBtnViewKardon->isChecked());
}

// Works in two phases: all checks come first and any refusal returns before the first assignment,
// so `d_` never receives half of the form.
void TRoutaraOpties::OK() {
  if (!MouseOverMargeDoubleEdit->CheckValue()) return;  // said; the dialog stays
  // The settings file keeps every text on one line in its code page: a character it lacks would
  // come back as "?", another server, user or folder. The password goes to the store, which holds any. A
  // field the user cannot reach now (the proxy of another system, the photo service's page of
  // another) keeps what the file gave, and its writing says it.
  TOkGang gang;
  // Depends on the field being enabled, thus on RD being chosen, and not on the proxy check box:
  // the text is stored below even when that box is off.
  if (Ed_proxy->isEnabled())
    gang.Bewaarbaar(Ed_proxy->text().toStdString(), "Proxy", static_cast<QWidget*>(Ed_proxy), TTextPlace::Line);
  const bool extra = PageControl2->isTabVisible(1);
  // Each entry holds the field's name, its caption and whether it is on the photo page. With that
  // page visible all ten fields are checked, without it only the four cache folders. The first
  // entry is written out as `std::tuple` so that the type of the list can be deduced.
  for (const auto& [naam, caption, opExtra] :
       {std::tuple{"ServerURLEdit", "Server URL", true}, {"UserNameEdit", "Gebruikersnaam", true},
        {"FlashAPIEdit", "Flash API", true}, {"RecordingWFSEdit", "Service cyclorama's", true},
        {"WMSServerEdit", "Service WMS luchtfoto's", true}, {"WMSLayerEdit", "Layer", true},
        {"MapTileCacheEdit", "Kaartdata lokale cache", false}, {"FotoMapDataEdit", "Fotodata lokale cache", false},
        {"MapTileCache2Edit", "Kaartdata netwerk cache", false}, {"FotoMapData2Edit", "Fotodata netwerk cache", false}}) {
    if (opExtra && !extra) continue;
    // `at` throws on an unknown name instead of adding a null pointer, as `[]` would.
    QLineEdit* e = Velden.at(naam);
    gang.Bewaarbaar(e->text().toStdString(), caption, static_cast<QWidget*>(e), TTextPlace::Line);
  }
  if (!gang.Ok()) {
    // The fields were handed over as `QWidget*`, so the untyped pointer that comes back must be
    // cast to exactly that type.
    FocusRefusedField(static_cast<QWidget*>(const_cast<void*>(gang.FoutVeld)));
    return;
  }
  // Disabled and hidden widgets are copied as well. The quality index is -1 when the list is
  // empty.
  d_.KwaliteitIndex = ComboBoxKwaliteit->currentIndex();
  d_.TekstZoomLevel = TrackBarZoomLevelTekst->value();
  d_.MofZoomLevel = TrackBarZoomLevelMof->value();
  d_.KaderVlak = CheckBoxKaderVlak->isChecked();
  d_.Fog = CheckBoxFog->isChecked();
  d_.FogMode = ComboBoxFogMode->currentIndex();
  d_.ViewKardon = RdBtnViewKardon->isChecked();
  d_.ViewNaam = ChbRZViewNaam->isChecked();
  d_.ViewID = ChbRZViewID->isChecked();
  d_.RD = RbtnRDFalk->isChecked();
  d_.WGS84MapStyle = RgrpWGS84Map->currentIndex();
  d_.MouseOverMarge = MouseOverMargeDoubleEdit->ReadValue();
  d_.UseProxy = Chb_useproxy->isChecked();
  d_.Proxy = Ed_proxy->text().toStdString();
  auto tekst = [&](const char* naam) { return Velden.at(naam)->text().toStdString(); };
  d_.ServerURL = tekst("ServerURLEdit"), d_.UserName = tekst("UserNameEdit"), d_.PassWord = tekst("PassWordEdit");
  d_.FlashAPI = tekst("FlashAPIEdit"), d_.RecordingWFS = tekst("RecordingWFSEdit");
  d_.WMSServer = tekst("WMSServerEdit"), d_.WMSLayer = tekst("WMSLayerEdit");
  d_.MapTileCache = tekst("MapTileCacheEdit"), d_.FotoDataMap = tekst("FotoMapDataEdit");
  d_.MapTileCache2 = tekst("MapTileCache2Edit"), d_.FotoDataMap2 = tekst("FotoMapData2Edit");
  accept();
}

}  // namespace wexa
