/*
 * Builds the map's side panel and keeps its widgets in step with the panel data of the map logic.
 * Sliders, swatches and band labels are registered under their control name, and static tables
 * lead from a slider's or swatch's name to its data field. A slider move or colour choice goes to
 * the logic by that name, after which Toon reads all the data back into the widgets and Gewijzigd
 * is emitted. The two trees keep raw pointers to overlays and stations in their items. The flag
 * vullen_ mutes the handlers while the code itself fills the controls.
 */
#include "gui/map/fkaartpaneel.h"

#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <filesystem>

#include "core/windows/map/kaartpaneel.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/netlocatieboom.h"
#include "core/windows/map/netlocaties.h"
#include "core/windows/map/overlaypaneel.h"
#include "core/windows/map/overlays.h"
#include "core/windows/map/overlayschakelaar.h"
#include "core/windows/map/routaraopties.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {

// Makes a square swatch icon. The outline adds a pixel to the drawn size, so for maat 16 the
// rectangle covers pixels 1 to 14 and leaves a transparent edge of one pixel on every side.
QIcon Vlak(uint32_t kleur, int maat) {
  QPixmap p(maat, maat);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setPen(Qt::darkGray);
  g.setBrush(ToQColor(kleur));
  g.drawRect(1, 1, maat - 3, maat - 3);
  return QIcon(p);
}

// The panel's field of a control, by the control's name (nullptr for another name).
template <class T>
T* Veld(TKaartPaneel& p, const std::map<std::string, T TKaartPaneel::*>& velden, const std::string& naam) {
  auto it = velden.find(naam);
  // The table holds pointers to members, so the result points into the given panel itself and
  // writing through it changes that panel.
  return it == velden.end() ? nullptr : &(p.*(it->second));
}

// A slider without a row here gets no value from Toon, which skips a null result. The table is
// built once and shared by later calls.
int32_t* Positie(TKaartPaneel& p, const std::string& naam) {
  static const std::map<std::string, int32_t TKaartPaneel::*> velden = {
      {"TrackBarSluier", &TKaartPaneel::TrackBarSluier},
      {"TrackBarLijndikte", &TKaartPaneel::TrackBarLijndikte},
      {"TrackBarBolletjes", &TKaartPaneel::TrackBarBolletjes},
      {"TrackBarMoffen", &TKaartPaneel::TrackBarMoffen},
      {"TrackBarTekst", &TKaartPaneel::TrackBarTekst},
      {"TrackBarStaafBreedte", &TKaartPaneel::TrackBarStaafBreedte},
      {"TrackBarStaafHoogte", &TKaartPaneel::TrackBarStaafHoogte},
      {"TrackBar1", &TKaartPaneel::TrackBar1},
      {"TrackBar2", &TKaartPaneel::TrackBar2},
      {"TrackBar3", &TKaartPaneel::TrackBar3},
      {"TrackBar4", &TKaartPaneel::TrackBar4},
      {"TrackBar6", &TKaartPaneel::TrackBar6},
      {"TrackBar7", &TKaartPaneel::TrackBar7},
      {"TrackBar8", &TKaartPaneel::TrackBar8},
      {"TrackBar9", &TKaartPaneel::TrackBar9},
      {"TrackBarHeatmap", &TKaartPaneel::TrackBarHeatmap},
      {"TrackBarPQanimatie", &TKaartPaneel::TrackBarPQanimatie},
  };
  return Veld(p, velden, naam);
}

// Every swatch made with MaakKleur needs a row here: Toon and the click handler use the result
// without a test for null.
uint32_t* KleurVeld(TKaartPaneel& p, const std::string& naam) {
  static const std::map<std::string, uint32_t TKaartPaneel::*> velden = {
      {"KleurPanelSluier", &TKaartPaneel::KleurPanelSluier},
      {"KleurPanelTekst", &TKaartPaneel::KleurPanelTekst},
      {"KleurPanelTakFilter", &TKaartPaneel::KleurPanelTakFilter},
      {"KleurPanelTakFilterNIET", &TKaartPaneel::KleurPanelTakFilterNIET},
      {"KleurPanelKnoopFilter", &TKaartPaneel::KleurPanelKnoopFilter},
      {"KleurPanelKnoopFilterNIET", &TKaartPaneel::KleurPanelKnoopFilterNIET},
  };
  return Veld(p, velden, naam);
}

}  // namespace

// Builds the sections first and fills them last. Toon looks up sliders and labels by name and
// expects them to exist, so it can run only after the last section is made. The map object is held
// by reference and must outlive this widget.
TKaartPaneelForm::TKaartPaneelForm(TKaartVenster& kaart, QWidget* parent) : QWidget(parent), kaart_(kaart) {
  setObjectName("CategoryPanelGroup1");
  // On cancel the colour is left as it was; the swatch's click handler counts on that, since it
  // ignores the result.
  KiesKleur = [this](uint32_t& kleur) {
    const QColor c = QColorDialog::getColor(ToQColor(kleur), this);
    if (!c.isValid()) return false;
    kleur = FromQColor(c);
    return true;
  };
  auto* buiten = new QVBoxLayout(this);
  buiten->setContentsMargins(0, 0, 0, 0);
  auto* schuif = new QScrollArea(this);
  schuif->setFrameShape(QFrame::NoFrame);
  // The content follows the size of the scroll area, which also gives the stretch factors in
  // lagen_ spare height to divide.
  schuif->setWidgetResizable(true);
  schuif->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  buiten->addWidget(schuif);
  auto* inhoud = new QWidget(schuif);
  lagen_ = new QVBoxLayout(inhoud);
  lagen_->setContentsMargins(4, 4, 4, 4);
  lagen_->setSpacing(2);
  schuif->setWidget(inhoud);

  // A collapsible panel: its caption on a button that folds it, over a grid of rows
  // (caption, slider, optional swatch).
  QGridLayout* rooster = nullptr;
  // Both variables point at the section that kop opened last; rij, band and boom add to that one,
  // so a kop call must come first.
  QWidget* sectie = nullptr;
  // The number is the key under which the section is found later, not its position: the order of
  // the calls, 1, 6, 2, 3, 4, 5, decides the place on screen.
  auto kop = [&](int nr, const char* titel) {
    auto* paneel = new QWidget(inhoud);
    paneel->setObjectName(QString("CategoryPanel%1").arg(nr));
    auto* v = new QVBoxLayout(paneel);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    auto* knop = new QToolButton(paneel);
    knop->setObjectName(QString("CategoryPanel%1Kop").arg(nr));
    knop->setText(QT(titel));
    knop->setCheckable(true);
    // Checked before the signal is connected, so the fold handler does not run while the section
    // is still being built.
    knop->setChecked(true);
    knop->setArrowType(Qt::DownArrow);
    knop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    knop->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    knop->setAutoRaise(true);
    QFont f = knop->font();
    f.setBold(true);
    knop->setFont(f);
    v->addWidget(knop);
    sectie = new QWidget(paneel);
    v->addWidget(sectie, 1);
    auto* lijn = new QFrame(paneel);
    lijn->setFrameShape(QFrame::HLine);
    lijn->setFrameShadow(QFrame::Sunken);
    v->addWidget(lijn);
    rooster = new QGridLayout(sectie);
    rooster->setContentsMargins(2, 0, 2, 4);
    rooster->setHorizontalSpacing(4);
    rooster->setVerticalSpacing(0);
    rooster->setColumnStretch(1, 1);
    // The section is captured by value as body, because sectie itself moves on to the next section
    // with the following kop call.
    connect(knop, &QToolButton::toggled, this, [this, knop, body = sectie](bool open) {
      knop->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
      body->setVisible(open);
      LayoutCategoryPanels();
    });
    lagen_->addWidget(paneel);
    panelen_[nr] = {paneel, knop, sectie};
  };
  auto rij = [&](const char* caption, QWidget* w, QWidget* rechts = nullptr) {
    // Read once, so caption, control and swatch share a row; after the first addWidget the count
    // would be one higher. A new QGridLayout already counts one row, so the first controls land in
    // row 1 and row 0 stays empty.
    const int r = rooster->rowCount();
    auto* l = new QLabel(QT(caption), sectie);
    rooster->addWidget(l, r, 0);
    rooster->addWidget(w, r, 1);
    if (rechts) rooster->addWidget(rechts, r, 2);
    return l;
  };
  // A text line across all three columns. It is registered by name so that Toon can set its text
  // and grey it out.
  auto band = [&](const std::string& naam) {
    auto* l = new QLabel(sectie);
    l->setObjectName(QString::fromStdString(naam));
    l->setAlignment(Qt::AlignCenter);
    labels_[naam] = l;
    rooster->addWidget(l, rooster->rowCount(), 0, 1, 3);
  };
  auto boom = [&](const char* naam) {
    auto* t = new QTreeWidget(sectie);
    t->setObjectName(naam);
    t->setHeaderHidden(true);
    t->setMinimumHeight(110);
    // This policy makes the tree emit customContextMenuRequested, on which both popup menus
    // depend.
    t->setContextMenuPolicy(Qt::CustomContextMenu);
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    rooster->addWidget(t, rooster->rowCount(), 0, 1, 3);
    return t;
  };

  // From top to bottom as the window lays them out; the net locations take what is left.
  kop(1, "Netwerk");
  rij("Transparantie", MaakSchuif("TrackBarSluier", 0, 255), MaakKleur("KleurPanelSluier", "Transparantiekleur"));
  rij("Lijndikte", MaakSchuif("TrackBarLijndikte", 0, 100));
  rij("Stations", MaakSchuif("TrackBarBolletjes", 5, 200));
  rij("Mof/Aansluit.", MaakSchuif("TrackBarMoffen", 5, 200))->setObjectName("Label17");
  rij("Tekst", MaakSchuif("TrackBarTekst", 0, 400), MaakKleur("KleurPanelTekst", "Tekstkleur"));

  kop(6, "Kleurverloop");
  // The range of this pair is provisional: Toon replaces it with the voltage range of the panel
  // data.
  rij("Spanning", MaakSchuif("TrackBar6", 80, 120));
  rij("", MaakSchuif("TrackBar7", 80, 120));
  band("Label7");
  rij("Takbelasting", MaakSchuif("TrackBar8", 0, 120));
  rij("", MaakSchuif("TrackBar9", 0, 120));
  band("Label9");

  kop(2, "Objecten");
  rij("3D-grafiek breedte", MaakSchuif("TrackBarStaafBreedte", 0, 200));
  rij("3D-grafiek hoogte", MaakSchuif("TrackBarStaafHoogte", 0, 200));
  vergrendel_ = new QCheckBox(QT("Vergrendelen"), sectie);
  vergrendel_->setObjectName("VergrendelCheckBox");
  rooster->addWidget(vergrendel_, rooster->rowCount(), 0, 1, 3);
  // This handler has no vullen_ test, so it also runs when Toon sets the box; it then writes back
  // the value that was just read.
  connect(vergrendel_, &QCheckBox::toggled, this, [this](bool aan) { kaart_.Paneel.Vergrendel = aan; });
  rij("Heatmap breedte", MaakSchuif("TrackBarHeatmap", 0, 200));
  rij("PQ-animatie bolletjes", MaakSchuif("TrackBarPQanimatie", 5, 200));

  kop(3, "LF filter");
  rij("Takbelasting", MaakSchuif("TrackBar1", 0, 150), MaakKleur("KleurPanelTakFilter", "Belastingkleur filter"));
  rij("", MaakSchuif("TrackBar2", 0, 150),
      MaakKleur("KleurPanelTakFilterNIET", "Belastingkleur niet voldaan aan filter"));
  band("Label11");
  rij("Spanning", MaakSchuif("TrackBar3", 70, 130), MaakKleur("KleurPanelKnoopFilter", "Spanningkleur filter"));
  rij("", MaakSchuif("TrackBar4", 70, 130),
      MaakKleur("KleurPanelKnoopFilterNIET", "Spanningkleur niet voldaan aan filter"));
  band("Label13");

  kop(4, "Overlays");
  overlays_ = boom("TreeView2");
  connect(overlays_, &QTreeWidget::customContextMenuRequested, this, &TKaartPaneelForm::OverlayMenu);
  connect(overlays_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item, int) { OverlayCommando(item, "PMOverlayEdit"); });
  // itemChanged reports changes of colour, icon and text as well as of the check box, so code that
  // fills the tree has to raise vullen_ first.
  connect(overlays_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
    if (vullen_) return;
    const bool aan = item->checkState(0) == Qt::Checked;
    // A KML item keeps its pointer under UserRole and a WMS item under UserRole + 1. The role that
    // was not set reads as 0, so one of the two is null, and on a root both are.
    auto* kml = reinterpret_cast<TKMLOverlay*>(item->data(0, Qt::UserRole).value<quintptr>());
    auto* wms = reinterpret_cast<TWMSOverlay*>(item->data(0, Qt::UserRole + 1).value<quintptr>());
    if (!kml && !wms) return;
    ZetOverlayZichtbaar(kaart_, kml, wms, aan);
    item->setForeground(0, aan ? palette().color(QPalette::Text) : QColor(Qt::gray));
    emit Gewijzigd();
  });

  kop(5, "Netlocaties");
  stations_ = boom("TreeView1");
  stations_->setIconSize(QSize(12, 12));
  stations_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // The last row is the one the tree has just been put in; it takes the spare height of the
  // section.
  rooster->setRowStretch(rooster->rowCount() - 1, 1);
  connect(stations_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
    // A region row holds no station pointer, so a click on it does nothing.
    if (TStation* s = StationVan(item); s && ToonStationBlad(kaart_, *s)) emit Gewijzigd();
  });
  connect(stations_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
    if (TStation* s = StationVan(item)) {
      StationDubbelKlik(kaart_, *s);
      // The double click may have changed which networks are open. The rebuild can delete the
      // tree's items, so item must not be used after it.
      BuildStationTree();
      emit Gewijzigd();
    }
  });
  connect(stations_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& punt) {
    if (TStation* s = StationVan(stations_->itemAt(punt))) StationBoomMenu(kaart_, *s);
  });
  // Clearing and refilling the tree also moves the current item; the flag keeps that from passing
  // for a choice of the user.
  connect(stations_, &QTreeWidget::currentItemChanged, this, [this] {
    if (vullen_) return;
    kaart_.UpdateActions();
    emit Gewijzigd();
  });
  // This stretch must stay the last entry of the layout, because LayoutCategoryPanels finds it at
  // count() - 1.
  lagen_->addStretch(0);
  setMinimumWidth(220);
  Toon();
  BuildOverlayTree();
  BuildStationTree();
  LayoutCategoryPanels();
}

// Turns a tree item into its station, or null for no item, a region row or a station that is gone.
// The stored pointer is only compared with the addresses of the current stations and not followed,
// so an outdated item does no harm.
TStation* TKaartPaneelForm::StationVan(QTreeWidgetItem* item) const {
  if (!item) return nullptr;
  auto* s = reinterpret_cast<TStation*>(item->data(0, Qt::UserRole).value<quintptr>());
  // Only a station the map still holds (the tree may lag behind a change by a moment).
  for (TStation* t : kaart_.Netlocaties.Getoond())
    if (t == s) return s;
  return nullptr;
}

void TKaartPaneelForm::BuildStationTree() {
  // The qualifier is needed: inside the class the member of the same name hides the free function.
  const std::vector<TStationRegio> boom = wexa::BuildStationTree(kaart_.Netlocaties);
  // A fingerprint of the tree: per station its address and "region/caption", so station "A" in
  // region "Noord" gives "Noord/A". If it equals the previous one, the items stay and with them
  // the selection, the folding and the scroll position.
  std::vector<std::pair<const TStation*, std::string>> vorm;
  for (const TStationRegio& r : boom)
    for (const TStation* s : r.Stations) vorm.emplace_back(s, r.Caption + "/" + StationCaption(*s));
  // Raised before anything touches the tree: clear() and the refill would otherwise reach the
  // currentItemChanged handler.
  vullen_ = true;
  if (vorm != stationVorm_) {
    // A new list or other captions: the tree anew, expanded; else only the icons follow.
    stationVorm_ = std::move(vorm);
    stations_->clear();
    for (const TStationRegio& r : boom) {
      auto* regio = new QTreeWidgetItem(stations_, {QS(r.Caption)});
      for (TStation* s : r.Stations) {
        auto* i = new QTreeWidgetItem(regio, {QS(StationCaption(*s))});
        i->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(s)));
        i->setToolTip(0, QS(s->KnfBestand));
      }
    }
    stations_->expandAll();
  }
  // A station whose network is open carries the open mark.
  for (int r = 0; r < stations_->topLevelItemCount(); ++r)
    for (int i = 0; i < stations_->topLevelItem(r)->childCount(); ++i) {
      QTreeWidgetItem* item = stations_->topLevelItem(r)->child(i);
      const TStation* s = StationVan(item);
      // Looked up anew for every item and on every call, so the mark also disappears once the
      // network is closed.
      item->setIcon(0, s && s->NetwerkForm ? OpenIcoon() : QIcon());
    }
  stations_->setVisible(!boom.empty());
  vullen_ = false;
  // Comes after setVisible, because the layout looks at whether the tree is hidden.
  LayoutCategoryPanels();
}

// Drawn at 12 by 12 pixels, the icon size set on the station tree.
QIcon TKaartPaneelForm::OpenIcoon() {
  QPixmap p(12, 12);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QColor(20, 90, 20));
  g.setBrush(QColor(60, 170, 60));
  g.drawEllipse(1, 1, 10, 10);
  return QIcon(p);
}

// Gives stretch 1 to either the net locations or the empty space at the end, and 0 to the other.
// The early return covers calls made before the station tree exists.
void TKaartPaneelForm::LayoutCategoryPanels() {
  // The net locations take the height the other panels leave; folded (or without a file),
  // the space stays below them.
  if (!stations_) return;
  // isHidden() tells whether the tree itself was hidden on purpose. isVisible() would also be
  // false while the window is not shown yet, as during construction.
  const bool open = !Ingeklapt(5) && !stations_->isHidden();
  lagen_->setStretch(lagen_->indexOf(panelen_.at(5).Paneel), open ? 1 : 0);
  lagen_->setStretch(lagen_->count() - 1, open ? 0 : 1);
}

// The header button's checked state is the one record of open or folded. An unknown number makes
// at() throw, here and in the two methods below.
bool TKaartPaneelForm::Ingeklapt(int nr) const { return !panelen_.at(nr).Kop->isChecked(); }

// Works through the button, so its toggled handler updates arrow, content and layout; setting the
// state it already has triggers nothing.
void TKaartPaneelForm::ZetIngeklapt(int nr, bool ingeklapt) { panelen_.at(nr).Kop->setChecked(!ingeklapt); }

QWidget* TKaartPaneelForm::Categorie(int nr) const { return panelen_.at(nr).Paneel; }

// The options record which panels are open, hence the negations. BewaarPanelen must use the same
// pairs of number and field, or a panel would come back with another one's state.
void TKaartPaneelForm::LeesPanelen(const TRZOptions& o) {
  ZetIngeklapt(1, !o.PanelNetwerk);
  ZetIngeklapt(6, !o.PanelKleurverloop);
  ZetIngeklapt(2, !o.Panel3DGrafiek);
  ZetIngeklapt(3, !o.PanelFilter);
  ZetIngeklapt(4, !o.PanelKMLImport);
  ZetIngeklapt(5, !o.PanelNetlocaties);
}

void TKaartPaneelForm::BewaarPanelen(TRZOptions& o) const {
  o.PanelNetwerk = !Ingeklapt(1);
  o.PanelKleurverloop = !Ingeklapt(6);
  o.Panel3DGrafiek = !Ingeklapt(2);
  o.PanelFilter = !Ingeklapt(3);
  o.PanelKMLImport = !Ingeklapt(4);
  o.PanelNetlocaties = !Ingeklapt(5);
}

QSlider* TKaartPaneelForm::MaakSchuif(const std::string& naam, int min, int max) {
  // The parent is temporary: adding the slider to a section's grid moves it under that section.
  auto* s = new QSlider(Qt::Horizontal, this);
  s->setObjectName(QString::fromStdString(naam));
  s->setRange(min, max);
  s->setMinimumWidth(90);
  schuiven_[naam] = s;
  // The name is captured by value because the handler outlives the call. It tells TrackBarChange
  // which control moved.
  connect(s, &QSlider::valueChanged, this, [this, naam](int waarde) {
    // Toon moves the sliders itself; without this test each of those moves would come back here as
    // a change by the user and call Toon again.
    if (vullen_) return;
    TrackBarChange(kaart_, kaart_.Paneel, naam, waarde);
    Toon();  // a locked pair and the band labels follow
    emit Gewijzigd();
  });
  return s;
}

QToolButton* TKaartPaneelForm::MaakKleur(const std::string& naam, const char* hint) {
  auto* b = new QToolButton(this);
  b->setObjectName(QString::fromStdString(naam));
  b->setToolTip(QT(hint));
  b->setAutoRaise(true);
  b->setIconSize(QSize(16, 16));
  kleuren_[naam] = b;
  connect(b, &QToolButton::clicked, this, [this, naam] {
    uint32_t* veld = KleurVeld(kaart_.Paneel, naam);
    // A copy, so the chosen colour reaches the panel through KleurPanelClick and not by a direct
    // write.
    uint32_t kleur = *veld;
    KiesKleur(kleur);  // cancelled: the swatch's own colour is stored again
    KleurPanelClick(kaart_, kaart_.Paneel, naam, kleur);
    Toon();
    emit Gewijzigd();
  });
  return b;
}

// Copies the panel data to all controls except the trees. It can be called at any time after
// construction, and does so without emitting Gewijzigd.
void TKaartPaneelForm::Toon() {
  // The flag is a plain bool that ends as false, not a counter, so calling this halfway through
  // another fill would switch the handlers back on too early.
  vullen_ = true;
  TKaartPaneel& p = kaart_.Paneel;
  // The range goes first because a slider clips its value: with 80 to 120 still in force, a value
  // of 125 would show as 120.
  for (const char* n : {"TrackBar6", "TrackBar7"}) schuiven_[n]->setRange(p.SpanningBereikMin, p.SpanningBereikMax);
  for (auto& [naam, s] : schuiven_)
    if (const int32_t* w = Positie(p, naam)) s->setValue(*w);
  for (auto& [naam, b] : kleuren_) b->setIcon(Vlak(*KleurVeld(p, naam), 16));
  // The names must match those given to band in the constructor; operator[] would add a null label
  // for an unknown one.
  labels_["Label11"]->setText(QS(p.Label11));
  labels_["Label13"]->setText(QS(p.Label13));
  labels_["Label7"]->setText(QS(p.Label7));
  labels_["Label9"]->setText(QS(p.Label9));
  vergrendel_->setChecked(p.Vergrendel);
  // The groups that work only with their view on.
  for (const char* n : {"TrackBarStaafBreedte", "TrackBarStaafHoogte"}) schuiven_[n]->setEnabled(p.StaafAan);
  vergrendel_->setEnabled(p.StaafAan);
  for (const char* n : {"TrackBar1", "TrackBar2", "TrackBar3", "TrackBar4"}) schuiven_[n]->setEnabled(p.LFfilterAan);
  for (const char* n : {"Label11", "Label13"}) labels_[n]->setEnabled(p.LFfilterAan);
  for (const char* n : {"TrackBar6", "TrackBar7"}) schuiven_[n]->setEnabled(p.KleurUAan);
  labels_["Label7"]->setEnabled(p.KleurUAan);
  for (const char* n : {"TrackBar8", "TrackBar9"}) schuiven_[n]->setEnabled(p.KleurIAan);
  labels_["Label9"]->setEnabled(p.KleurIAan);
  schuiven_["TrackBarHeatmap"]->setEnabled(p.HeatmapAan);
  schuiven_["TrackBarPQanimatie"]->setEnabled(p.PQAan);
  vullen_ = false;
}

// Rebuilds the whole list, so selection and folding are lost. The items point at objects owned by
// the map's overlay lists, so the tree has to be rebuilt after an overlay leaves its list and
// before its item is used again.
void TKaartPaneelForm::BuildOverlayTree() {
  vullen_ = true;
  overlays_->clear();
  // Must remain the first root: OverlayCommando tells a KML from a WMS addition by index 0.
  auto* kmlWortel = new QTreeWidgetItem(overlays_, {QT("KML import")});
  auto* wmsWortel = new QTreeWidgetItem(overlays_, {QT("WMS layer")});
  for (const auto& k : kaart_.KMLOverlayList) {
    auto* i = new QTreeWidgetItem(kmlWortel, {QS(std::filesystem::path(k->FileName).filename().string())});
    i->setIcon(0, Vlak(k->Color, 18));
    i->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(k.get())));
    // Setting a check state is what gives the item its check box; the two roots get none.
    i->setCheckState(0, k->Visible ? Qt::Checked : Qt::Unchecked);
    i->setToolTip(0, QS(k->FileName));
    if (!k->Visible) i->setForeground(0, QColor(Qt::gray));
  }
  for (const auto& w : kaart_.WMSOverlayList) {
    auto* i = new QTreeWidgetItem(wmsWortel, {QS(w->LayerTitle)});
    // A different role from the KML items, which is how the handlers tell the two kinds apart.
    i->setData(0, Qt::UserRole + 1, QVariant::fromValue(reinterpret_cast<quintptr>(w.get())));
    i->setCheckState(0, w->Visible ? Qt::Checked : Qt::Unchecked);
    i->setToolTip(0, QS(w->ServerURL));
    if (!w->Visible) i->setForeground(0, QColor(Qt::gray));
  }
  overlays_->expandAll();
  vullen_ = false;
}

// Shows the popup for the item under the pointer; empty space gives no menu. Which entries appear
// and which are enabled is decided by the free function of the same name.
void TKaartPaneelForm::OverlayMenu(const QPoint& punt) {
  QTreeWidgetItem* item = overlays_->itemAt(punt);
  if (!item) return;
  overlays_->setCurrentItem(item);
  auto* kml = reinterpret_cast<TKMLOverlay*>(item->data(0, Qt::UserRole).value<quintptr>());
  auto* wms = reinterpret_cast<TWMSOverlay*>(item->data(0, Qt::UserRole + 1).value<quintptr>());
  const TOverlayMenu m = wexa::OverlayMenu(kml, wms);
  QMenu menu(this);
  // The object name carries the command, since the caption depends on the language. It must be a
  // name that OverlayCommando knows.
  auto item_ = [&](const char* naam, const char* caption, bool aan) {
    QAction* a = menu.addAction(QT(caption));
    a->setObjectName(naam);
    a->setEnabled(aan);
    return a;
  };
  item_("PMOverlayAdd", "Toevoegen", m.Toevoegen);
  item_("PMOverlayEdit", "Bewerken", m.Bewerken);
  item_("PMOverlayRemove", "Verwijderen", m.Verwijderen);
  if (m.RisicoZichtbaar) item_("PMOverlaySetRisico", "Zet risico kenmerk", true);
  if (m.ZichtbaarZichtbaar) {
    menu.addSeparator();
    QAction* zichtbaar = item_("PMOverlayVisible", "Zichtbaar", true);
    zichtbaar->setCheckable(true);
    zichtbaar->setChecked(m.ZichtbaarAan);
  }
  // The position is relative to the tree's viewport, so that is the widget to convert it from. The
  // result is null when the menu is dismissed.
  QAction* gekozen = menu.exec(overlays_->viewport()->mapToGlobal(punt));
  if (gekozen) OverlayCommando(item, gekozen->objectName().toStdString());
}

// A name that does not suit the item, such as adding on an overlay instead of a root, changes
// nothing and returns false.
bool TKaartPaneelForm::OverlayCommando(QTreeWidgetItem* item, const std::string& naam) {
  if (!item) return false;
  auto* kml = reinterpret_cast<TKMLOverlay*>(item->data(0, Qt::UserRole).value<quintptr>());
  auto* wms = reinterpret_cast<TWMSOverlay*>(item->data(0, Qt::UserRole + 1).value<quintptr>());
  bool gedaan = false;
  if (naam == "PMOverlayAdd" && !kml && !wms) {
    // Under its root: the root "KML import" comes first.
    gedaan = OverlayToevoegen(kaart_, overlays_->indexOfTopLevelItem(item) == 0);
  } else if (naam == "PMOverlayEdit") {
    gedaan = OverlayBewerken(kaart_, kml, wms);
  } else if (naam == "PMOverlayRemove") {
    gedaan = OverlayVerwijderen(kaart_, kml, wms);
  } else if (naam == "PMOverlaySetRisico" && kml) {
    // A result of 0 or higher counts as done, a negative one as not done.
    gedaan = OverlayRisico(kaart_, kml) >= 0;
  } else if (naam == "PMOverlayVisible" && (kml || wms)) {
    // The check box runs the switch.
    item->setCheckState(0, (kml ? kml->Visible : wms->Visible) ? Qt::Unchecked : Qt::Checked);
    // Returns early because the itemChanged handler has already emitted Gewijzigd; going on to the
    // end could only repeat it.
    return true;
  }
  if (gedaan) emit Gewijzigd();
  return gedaan;
}

// Uses find, as do the two lookups below, so an unknown name gives nullptr and adds no entry to
// the map.
QSlider* TKaartPaneelForm::Schuif(const std::string& naam) const {
  auto it = schuiven_.find(naam);
  return it == schuiven_.end() ? nullptr : it->second;
}

QToolButton* TKaartPaneelForm::Kleur(const std::string& naam) const {
  auto it = kleuren_.find(naam);
  return it == kleuren_.end() ? nullptr : it->second;
}

QLabel* TKaartPaneelForm::BandLabel(const std::string& naam) const {
  auto it = labels_.find(naam);
  return it == labels_.end() ? nullptr : it->second;
}

}  // namespace wexa
