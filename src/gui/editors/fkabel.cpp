/*
 * Builds the cable dialog on the logic in l_, which holds the values and takes the decisions.
 * Widgets are coupled to its fields through k_; buttons that change data call the logic and then
 * k_.Toon(). Functions registered with k_.Toon refresh what has no simple coupling, such as the
 * load drawing. The constructor makes the head, the connection page, the load tabs and the
 * geography page, leaving the load tabs to MaakBelastingPagina and MaakItemPaginas, which need
 * belastingPaginas_ to exist. Hiding the dialog is reported to the logic.
 */
#include "gui/editors/fkabel.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "core/model/options.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/editors/fpopupgrafiek.h"
#include "gui/editors/frelement.h"
#include "gui/editors/frtak.h"
#include "gui/network/enkeldialoog.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {

// The loads along the cable above the pages.
class TBelastingTekening : public QWidget {
 public:
  TBelastingTekening(TKabelDialoog& l, QWidget* parent) : QWidget(parent), l_(l) {
    setObjectName("BelastingPaintBox");
    setMinimumHeight(60);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    TQtCanvas c(p);
    // Nothing but the background is drawn while the logic has no cable to edit, so a paint event
    // before that does no harm. The drawing is given the current size and follows the window when
    // it is resized.
    if (l_.W.Edit) l_.TekenBelastingen(c, width(), height());
  }

 private:
  TKabelDialoog& l_;
};

// A list that keeps room for a number of rows under its captions, whatever the window's height.
class TRijenView : public QTableView {
 public:
  explicit TRijenView(int rijen) : rijen_(rijen) {}
  // The height is the caption row, the wanted number of rows and the frame on both sides. With
  // captions of 25, rows of 30 and a frame of 1 pixel, five rows need 25 + 150 + 2 = 177. No room
  // is counted for a horizontal scroll bar, so a list that needs one shows less of its rows.
  QSize minimumSizeHint() const override {
    QSize s = QTableView::minimumSizeHint();
    s.setHeight(horizontalHeader()->sizeHint().height() + rijen_ * verticalHeader()->defaultSectionSize() +
                2 * frameWidth());
    return s;
  }

 private:
  int rijen_;
};

// The parent owns the button. The caller still has to put it in a layout and connect it.
QToolButton* Knop(const char* tekst, const char* hint, QWidget* ouder) {
  auto* k = new QToolButton(ouder);
  k->setText(QString::fromUtf8(tekst));
  k->setToolTip(QT(hint));
  return k;
}

// A popup chart of a pattern chosen in a list.
void ToonPatroon(const TObjectLijst<TPatroon>& lijst) {
  // The list gives null when no pattern is chosen, and the click then shows nothing. The chart
  // form is a shared one, so it is set up for this pattern before it is shown.
  if (const TPatroon* p = lijst.Object()) {
    TPopupGrafiekForm& f = TPopupGrafiekForm::Instance();
    f.SetupPatroon(*p);
    f.ToonBijMuis();
  }
}

}  // namespace

TKabelForm::TKabelForm(QWidget* parent) : TTakFormVan(parent, "Kabel", 9) {
  TKabelDialoog& l = l_;
  TKoppelingen& k = k_;
  auto* filter = Knop("F", "Kabeltype filteren", kop_);
  filter->setObjectName("KabeltypeFilterSpeedButton");
  // The head builder returns the row it made for the type and length, so that the checkbox can be
  // added to the same row.
  QHBoxLayout* lRij = MaakKabelKop(
      l.KabelType, l.KabelShortType, l.Lengte, [&l] { l.KabelTypeComboBoxClick(); },
      [&l] { l.KabelShortTypeComboBoxClick(); }, 30, filter);
  auto* nieuw = new QCheckBox(QT("Nieuw"));
  lRij->addWidget(nieuw);
  lRij->addStretch();
  connect(filter, &QToolButton::clicked, this, [this, &l] {
    l.KabeltypeFilterSpeedButtonClick();
    k_.Toon();
  });
  k.Vinkje(nieuw, l.Nieuw);
  auto* wissel = Knop("< >", "Alles verwisselen: knooppunten, schakelstanden en beveiligingen", kop_);
  wissel->setObjectName("AllesVerwisselenSpeedButton");
  auto* mLay = new QVBoxLayout(takKop_->Midden());
  mLay->addWidget(wissel);
  auto* tekening = new TBelastingTekening(l, kop_);
  static_cast<QVBoxLayout*>(kop_->layout())->addWidget(tekening);
  connect(wissel, &QToolButton::clicked, this, [this, &l] {
    l.AllesVerwisselenSpeedButtonClick();
    k_.Toon();
  });
  // The drawing is coupled to no field, so every refresh repaints it. Without this it would keep
  // showing the old loads after a change.
  k.Toon([tekening] { tekening->update(); });

  // Schakeling: the scheme with the auxiliary boxes, their protections and the ratings.
  QWidget* schakeling = NieuwePagina("Schakeling");
  auto* sLay = new QVBoxLayout(schakeling);
  MaakSchema(schakeling);
  schema_->Inhoud = [&l] { return l.Schema(); };
  // The auxiliary boxes are rows 5 to 8 of the scheme at either end, and sH counts them from 0:
  // box (1, 7) goes with sH[1][2]. A click also repaints the scheme, which draws the state of the
  // switches.
  for (int e = 0; e < 2; ++e)
    for (int n = 0; n < 4; ++n)
      k.Vinkje(schema_->Vak(e, 5 + n), l.sH[static_cast<size_t>(e)][static_cast<size_t>(n)],
               [this] { schema_->update(); });
  // The conductor map of a phase or auxiliary box from its context menu.
  auto* menu = new QMenu(this);
  // Each code is the row of the box plus one: L1 in row 0 has 1, and h1 in row 5 has 6. Codes 4
  // and 5 are left out because rows 3 and 4 get no menu. The codes also index the array of ten
  // marks below, so 9 is the highest that fits.
  static constexpr std::pair<const char*, int> Items[] = {{"L1", 1}, {"L2", 2}, {"L3", 3}, {"h1", 6},
                                                          {"h2", 7}, {"h3", 8}, {"h4", 9}};
  for (const auto& [tekst, code] : Items) {
    QAction* a = menu->addAction(QString::fromLatin1(tekst));
    a->setCheckable(true);
    a->setData(code);
    // The code is copied into the function, because the loop variable is gone by the time an item
    // is clicked.
    connect(a, &QAction::triggered, this, [this, &l, code = code] {
      l.PMClick(code);
      k_.Toon();
    });
  }
  // All eighteen boxes share the one menu, so it carries no box of its own; which box it acts on
  // has to be told to the logic each time.
  for (int e = 0; e < 2; ++e)
    for (int rij : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
      QCheckBox* c = schema_->Vak(e, rij);
      c->installEventFilter(this);
      c->setContextMenuPolicy(Qt::CustomContextMenu);
      // SchakelaartjeMouseDown comes first because the calls after it, PopupMenu1Popup and
      // PMClick, no longer say which box is meant. Rows 3 and 4, the neutral and the PE, are still
      // reported but open no menu.
      connect(c, &QWidget::customContextMenuRequested, this, [&l, c, menu, e, rij](const QPoint& p) {
        l.SchakelaartjeMouseDown(e, rij);
        if (rij == 3 || rij == 4) return;
        // The marks are asked for at every opening, since the previous use of the menu may have
        // been for another box. Each action finds its own mark by the code in its data.
        const std::array<bool, 10> vink = l.PopupMenu1Popup();
        for (QAction* a : menu->actions()) a->setChecked(vink[static_cast<size_t>(a->data().toInt())]);
        menu->exec(c->mapToGlobal(p));
      });
    }
  auto* bev = new QGridLayout;
  // Both ends share one grid row, with three columns each: label, list and chart button. The first
  // end takes columns 0 to 2 and the second 3 to 5.
  for (int e = 0; e < 2; ++e) {
    auto* label = new QLabel(QT(e == 0 ? "Bev.type 1" : "Bev.type 2"));
    auto* keuze = new QComboBox;
    keuze->setObjectName(e == 0 ? "First_h_BeveiligingtypeComboBox" : "Sec_h_BeveiligingtypeComboBox");
    keuze->setToolTip(QT(e == 0 ? "Hulpaderbeveilingingtype 1" : "Hulpaderbeveilingingtype 2"));
    auto* bekijk = Knop("~", "Grafiek", schakeling);
    bev->addWidget(label, 0, e * 3);
    bev->addWidget(keuze, 0, e * 3 + 1);
    bev->addWidget(bekijk, 0, e * 3 + 2);
    k.Keuze(keuze, l.Beveiliging[static_cast<size_t>(e)], [this, &l, e] {
      l.BeveiligingClick(e);
      schema_->update();
    });
    // Label and chart button follow the visibility of the list, so that neither is left standing
    // alone when the list is hidden.
    k.Zichtbaar(label, l.Beveiliging[static_cast<size_t>(e)]);
    k.Zichtbaar(bekijk, l.Beveiliging[static_cast<size_t>(e)]);
    // Index and rows are read at the click, so the chart belongs to the present choice. The index
    // is checked against the rows first: it is negative without a choice, and using it then would
    // read outside the list. A fuse goes before a relay when the row is shown.
    connect(bekijk, &QToolButton::clicked, this, [&l, e] {
      const TKeuze& b = l.Beveiliging[static_cast<size_t>(e)];
      const auto& rijen = l.BeveiligingRijen[static_cast<size_t>(e)];
      if (b.Index < 0 || b.Index >= static_cast<int32_t>(rijen.size())) return;
      TPopupGrafiekForm& f = TPopupGrafiekForm::Instance();
      const TBeveiligingRij& rij = rijen[static_cast<size_t>(b.Index)];
      if (rij.Zekering) f.SetUpSmeltveiligheid(*rij.Zekering);
      else if (rij.Relais) f.SetUpStroombeveiliging(*rij.Relais);
      f.ToonBijMuis();
    });
  }
  sLay->addLayout(bev);
  // Each rating on its own conductor: among the phases, on the neutral, the PE and the first
  // auxiliary.
  static constexpr std::pair<const char*, int> Ratings[] = {
      {"InomLabel", 1}, {"Inom_n_Label", 3}, {"Inom_a_Label", 4}, {"Inom_h_Label", 5}};
  // These stand in the same order as Ratings and are joined to them by index, so a rating added to
  // one must be added to the other in the same place.
  const TTekstLabel* rating[4] = {&l.Inom, &l.Inom_n, &l.Inom_a, &l.Inom_h};
  for (size_t i = 0; i < 4; ++i) {
    auto* w = new QLabel;
    w->setObjectName(Ratings[i].first);
    schema_->RijLabel(Ratings[i].second, w);
    k.Label(w, *rating[i]);
  }
  sLay->addStretch();

  // Belasting en opwekking.
  QWidget* be = NieuwePagina("Belasting en opwekking");
  auto* beLay = new QVBoxLayout(be);
  // Made before the two page builders are called, because both add their tabs to this control.
  belastingPaginas_ = new QTabWidget(be);
  belastingPaginas_->setObjectName("BelastingPageControl");
  beLay->addWidget(belastingPaginas_);
  MaakBelastingPagina(belastingPaginas_);
  MaakItemPaginas();
  // The logic remembers which load tab is open and may change it. This brings the control in line
  // at a refresh, and the connection below carries the user's own choice back.
  k.Toon([this, &l] {
    if (belastingPaginas_->currentIndex() != l.BelastingPagina) belastingPaginas_->setCurrentIndex(l.BelastingPagina);
  });
  // Connected only after the pages are in: adding the first tab to an empty control already emits
  // currentChanged, which would otherwise write to the logic during construction.
  connect(belastingPaginas_, &QTabWidget::currentChanged, this, [&l](int i) { l.BelastingPagina = i; });

  // Geografie.
  QWidget* geo = NieuwePagina("Geografie");
  auto* gLay = new QVBoxLayout(geo);
  auto* punten = new QTableView;
  punten->setObjectName("GeografieStringGrid");
  k.Lijst(punten, l.GeoPunten);
  gLay->addWidget(punten, 1);
  auto* geoLengte = new QLabel;
  k.Label(geoLengte, l.GeoLengte);
  gLay->addWidget(geoLengte);
  auto* fLay = new QFormLayout;
  // GetalRij returns the edit, while the field of the form row is the widget around it. That
  // parent is needed to hide the edit together with its unit, and to find the caption with
  // labelForField.
  QWidget* ff = GetalRij(*fLay, "Faalfrequentie", l.Faalfrequentie, "/km/jaar")->parentWidget();
  gLay->addLayout(fLay);
  k.Zichtbaar(ff, l.BetrouwbaarheidZichtbaar);
  k.Zichtbaar(fLay->labelForField(ff), l.BetrouwbaarheidZichtbaar);
  auto* verwijder = new QPushButton(QT("Alles verwijderen"));
  verwijder->setObjectName("GeoVerwijderenButton");
  connect(verwijder, &QPushButton::clicked, this, [this, &l] {
    l.GeoVerwijderenButtonClick();
    k_.Toon();
  });
  gLay->addWidget(verwijder, 0, Qt::AlignLeft);
  auto* knopen = new QGroupBox(QT("Knooppunten"));
  auto* kLay = new QVBoxLayout(knopen);
  auto* knoopLijst = new QTableView;
  knoopLijst->setMaximumHeight(90);
  k.Lijst(knoopLijst, l.Knopen);
  kLay->addWidget(knoopLijst);
  auto* afstand = new QLabel;
  k.Label(afstand, l.KnooppuntAfstand);
  kLay->addWidget(afstand);
  gLay->addWidget(knopen);
  k.Tab(paginas_, geo, l.GeografieTab);

  // The shared pages are added after the cable's own, and the dialog is then set to its first page
  // whatever was added last.
  MaakGedeeld(true);
  paginas_->setCurrentIndex(0);
  resize(760, 640);
}

// Makes the tab for the ordinary loads: the list with its buttons, the grid of values per phase
// and per phase pair, and the rows for the selected load. The widget passed in must be the tab
// control, since the cast below does not check it.
void TKabelForm::MaakBelastingPagina(QWidget* ouder) {
  TKabelDialoog& l = l_;
  TKoppelingen& k = k_;
  auto* tabs = static_cast<QTabWidget*>(ouder);
  auto* p = new QWidget;
  tabs->addTab(p, QT("Belasting"));
  auto* lay = new QVBoxLayout(p);
  lay->addWidget(new QLabel(QT("Belastingen  (P in kW)")));
  auto* rij = new QHBoxLayout;
  auto* lijst = new TRijenView(5);
  lijst->setObjectName("BelastingListView");
  k.Lijst(lijst, l.Belastingen, [&l] { l.BelastingListViewSelectItem(l.Belastingen.Geselecteerd); },
          [&l] { l.BelastingListViewChanging(); });
  // Every column without scrolling sideways.
  lijst->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  rij->addWidget(lijst, 1);
  auto* knoppen = new QVBoxLayout;
  auto* plus = Knop("+", "Belasting toevoegen", p);
  auto* min = Knop("-", "Belasting verwijderen", p);
  knoppen->addWidget(plus);
  knoppen->addWidget(min);
  knoppen->addStretch();
  rij->addLayout(knoppen);
  lay->addLayout(rij, 1);
  connect(plus, &QToolButton::clicked, this, [this, &l] {
    l.NieuwBelastingSpeedButtonClick();
    k_.Toon();
  });
  connect(min, &QToolButton::clicked, this, [this, &l] {
    l.VerwijderBelastingSpeedButtonClick();
    k_.Toon();
  });
  // Only the minus button depends on there being an editable load; the plus button stays, so that
  // a first load can be added.
  k.Zichtbaar(min, l.BelastingBewerkbaar);
  auto* raster = new QGridLayout;
  static constexpr const char* Rijen[6] = {"L1 - N", "L2 - N", "L3 - N", "L1 - L2", "L1 - L3", "L2 - L3"};
  // Two groups side by side, each three columns wide: phase to neutral in columns 0 to 2 and phase
  // to phase in 3 to 5. The row number w runs on across both: group 1 with i = 2 gives w = 5, L2 -
  // L3, whose edits Waarde5_0 and Waarde5_1 stand in grid row 3, columns 4 and 5.
  for (int groep = 0; groep < 2; ++groep) {
    const int kol = groep * 3;
    auto* k1 = new QLabel;
    auto* k2 = new QLabel;
    k.Label(k1, groep == 0 ? l.FaseValueLabel1 : l.FaseFaseValueLabel1);
    k.Label(k2, groep == 0 ? l.FaseValueLabel2 : l.FaseFaseValueLabel2);
    raster->addWidget(k1, 0, kol + 1);
    raster->addWidget(k2, 0, kol + 2);
    for (int i = 0; i < 3; ++i) {
      const int w = groep * 3 + i;
      raster->addWidget(new QLabel(Rijen[w]), i + 1, kol);
      for (int j = 0; j < 2; ++j) {
        auto* e = new TDoubleEdit;
        e->setMaxLength(10);
        e->setObjectName(QString("Waarde%1_%2").arg(w).arg(j));
        raster->addWidget(e, i + 1, kol + 1 + j);
        TKoppelingen::THandler typ;
        // Just the first row of a group reports each keystroke to the logic; the other rows pass
        // an empty handler and are dealt with when the edit is left.
        if (i == 0) typ = [&l, groep] { l.EersteRijGewijzigd(groep == 1); };
        k.Getal(e, l.BelastingWaarde[static_cast<size_t>(w)][static_cast<size_t>(j)], typ,
                [&l] { l.ValueEditExit(); });
      }
    }
    auto* weergave = new QPushButton(QT("Weergave"));
    auto* sym = new QCheckBox(QT("Symmetrisch"));
    raster->addWidget(weergave, 4, kol + 1);
    raster->addWidget(sym, 4, kol + 2);
    // The button stands under either group, so the group number picks the method. The refresh
    // shows the new captions and values of that group.
    connect(weergave, &QPushButton::clicked, this, [this, &l, groep] {
      if (groep == 0) l.FaseWeergaveButtonClick();
      else l.FaseFaseWeergaveButtonClick();
      k_.Toon();
    });
    k.Zichtbaar(weergave, l.BelastingBewerkbaar);
    k.Vinkje(sym, groep == 0 ? l.FaseSymmetrisch : l.FaseFaseSymmetrisch, [&l, groep] { l.SymmetrischClick(groep == 1); });
  }
  lay->addLayout(raster);
  auto* vorm = new QFormLayout;
  // The distance is handled alike while typing and on leaving the edit, so the logic keeps up with
  // every change.
  GeheelRij(*vorm, "Afstand", l.BelastingAfstand, "%", [&l] { l.BelastingAfstandEditChange(); },
            [&l] { l.BelastingAfstandEditChange(); });
  auto* gedrag = new QComboBox;
  gedrag->setToolTip(QT("Spanningsafhankelijkheid"));
  vorm->addRow(QT("Gedrag"), gedrag);
  k.Keuze(gedrag, l.Gedrag);
  auto* groei = new QComboBox;
  vorm->addRow(QT("Groei"), groei);
  k.Keuze(groei, l.Groei, [&l] { l.GroeiComboBoxClick(); });
  auto* pRij = new QWidget;
  auto* pLay = new QHBoxLayout(pRij);
  pLay->setContentsMargins(0, 0, 0, 0);
  auto* patroon = new QComboBox;
  auto* bekijk = Knop("~", "Grafiek", pRij);
  pLay->addWidget(patroon, 1);
  pLay->addWidget(bekijk);
  auto* pLabel = new QLabel(QT("Profiel"));
  vorm->addRow(pLabel, pRij);
  k.Keuze(patroon, l.Patroon, [&l] { l.PatroonComboBoxClick(); });
  // Hiding the row widget takes the list and its chart button away together; the caption is a
  // widget of its own and has to be coupled as well.
  k.Zichtbaar(pRij, l.Patroon);
  k.Zichtbaar(pLabel, l.Patroon);
  connect(bekijk, &QToolButton::clicked, this, [&l] { ToonPatroon(l.Patroon); });
  GetalRij(*vorm, "Gelijktijdigheid", l.BelastingG, "", [&l] { l.GEditChange(); }, [&l] { l.GEditChange(); })
      ->setToolTip(QT("Schalingsfactor van de belasting"));
  lay->addLayout(vorm);
}

// Makes a tab for each further kind of item along the cable, all by the same pattern: pagina
// builds the list and buttons and returns an empty form, which is then filled with rows for the
// selected item. A change in such a row goes to l.Wijzig with the name of the field.
void TKabelForm::MaakItemPaginas() {
  TKabelDialoog& l = l_;
  TKoppelingen& k = k_;
  QTabWidget* tabs = belastingPaginas_;
  // A page with its list, its buttons and a form for the selected item.
  auto pagina = [&](const char* titel, TRijenLijst& lijst, std::function<void(int)> kies, std::function<void()> nieuw,
                    std::function<void()> dupliceer, std::function<void()> verwijder, const char* hintNieuw,
                    const char* hintDup, const char* hintWeg) {
    auto* p = new QWidget;
    tabs->addTab(p, QT(titel));
    auto* lay = new QHBoxLayout(p);
    auto* links = new QVBoxLayout;
    auto* view = new QTableView;
    view->setObjectName(QString::fromUtf8(titel) + "ListView");
    // The list is a member of the logic and is taken by reference, so the function reads the
    // selection of the moment and stays valid after pagina returns. The handler itself is copied,
    // since the parameter does not live that long.
    k.Lijst(view, lijst, [&lijst, kies] { kies(lijst.Geselecteerd); });
    links->addWidget(view, 1);
    auto* knoppen = new QHBoxLayout;
    // An empty handler gives no button. The first tab passes none for duplicating and therefore
    // has no ++ button.
    auto maakKnop = [&](const char* tekst, const char* hint, std::function<void()> f) {
      if (!f) return;
      auto* b = Knop(tekst, hint, p);
      knoppen->addWidget(b);
      connect(b, &QToolButton::clicked, this, [this, f] {
        f();
        k_.Toon();
      });
    };
    maakKnop("+", hintNieuw, nieuw);
    maakKnop("++", hintDup, dupliceer);
    maakKnop("-", hintWeg, verwijder);
    knoppen->addStretch();
    links->addLayout(knoppen);
    lay->addLayout(links, 1);
    auto* vorm = new QFormLayout;
    lay->addLayout(vorm);
    return vorm;
  };
  using V = TKabelDialoog::TVeld;
  // Makes the handler for one field: veld(V::PVTilt) gives a function that calls
  // l.Wijzig(V::PVTilt). The field is copied into it, so each row keeps its own. Rows that pass it
  // twice report both typing and leaving the edit.
  auto veld = [&l](V v) { return [&l, v] { l.Wijzig(v); }; };

  // Zeduvu-Zedezuzu.
  QFormLayout* sa = pagina("Zeduvu-Zedezuzu", l.SA.Lijst, [&l](int i) { l.SA.Selecteer(i); }, [&l] { l.SA.Nieuw(); },
                           {}, [&l] { l.SA.Verwijder(); }, "Belasting toevoegen", "", "Belasting verwijderen");
  GeheelRij(*sa, "Afstand", l.SAAfstand, "%", veld(V::SAAfstand), veld(V::SAAfstand));
  GeheelRij(*sa, "Aantal", l.SAAantal, "", veld(V::SAAantal), veld(V::SAAantal));
  auto* saType = new QComboBox;
  saType->setMaxVisibleItems(20);
  sa->addRow(QT("Type"), saType);
  // Choosing a type has its own method in the logic instead of going through Wijzig, unlike the
  // phases below.
  k.Keuze(saType, l.BelastingType, [&l] { l.BelastingTypeComboBoxClick(); });
  auto* fasen = new QComboBox;
  fasen->setToolTip(QT("Fase(n)"));
  sa->addRow(QT("Fase(n)"), fasen);
  k.Keuze(fasen, l.SAFasen, veld(V::SAFasen));
  auto* saGroeiLabel = new QLabel;
  auto* saGroei = new QComboBox;
  sa->addRow(saGroeiLabel, saGroei);
  k.Label(saGroeiLabel, l.SAGroeiLabel);
  k.Keuze(saGroei, l.SAGroei, veld(V::SAGroei));
  // Two equal rows for two patterns, differing in list, caption and field. The reference is bound
  // to the logic's own list, so the chart button still finds the right one after the loop has
  // ended.
  for (int n = 1; n <= 2; ++n) {
    auto* label = new QLabel;
    auto* rij = new QWidget;
    auto* rLay = new QHBoxLayout(rij);
    rLay->setContentsMargins(0, 0, 0, 0);
    auto* keuze = new QComboBox;
    auto* bekijk = Knop("~", "Grafiek", rij);
    rLay->addWidget(keuze, 1);
    rLay->addWidget(bekijk);
    sa->addRow(label, rij);
    TObjectLijst<TPatroon>& lijst = n == 1 ? l.SAPatroon1 : l.SAPatroon2;
    k.Label(label, n == 1 ? l.SAPatroonLabel1 : l.SAPatroonLabel2);
    k.Keuze(keuze, lijst, veld(n == 1 ? V::SAPatroon1 : V::SAPatroon2));
    k.Zichtbaar(rij, lijst);
    connect(bekijk, &QToolButton::clicked, this, [&lijst] { ToonPatroon(lijst); });
  }
  auto* aarding = new QGroupBox(QT("Woningaarding"));
  auto* aLay = new QFormLayout(aarding);
  auto* aanwezig = new QCheckBox(QT("Aanwezig"));
  aLay->addRow(aanwezig);
  k.Vinkje(aanwezig, l.WoningAarding);
  GetalRij(*aLay, "Ra", l.WoningRa, "Ohm");
  sa->addRow(aarding);

  // Heat pumps.
  QFormLayout* wp = pagina("Warmtepomp", l.Warmtepomp.Lijst, [&l](int i) { l.Warmtepomp.Selecteer(i); },
                           [&l] { l.Warmtepomp.Nieuw(); }, [&l] { l.Warmtepomp.Dupliceer(); },
                           [&l] { l.Warmtepomp.Verwijder(); }, "Warmtepomp toevoegen", "Warmtepomp dupliceren",
                           "Warmtepomp verwijderen");
  GeheelRij(*wp, "Afstand", l.WarmtepompAfstand, "%", veld(V::WPAfstand), veld(V::WPAfstand));
  GeheelRij(*wp, "Aantal", l.WarmtepompAantal, "", veld(V::WPAantal), veld(V::WPAantal));
  auto* soort = new QComboBox;
  wp->addRow(QT("Soort"), soort);
  k.Keuze(soort, l.WarmtepompSoort, veld(V::WPSoort));
  auto* woning = new QComboBox;
  wp->addRow(QT("Woningtype"), woning);
  k.Keuze(woning, l.WarmtepompWoningType, veld(V::WPWoningtype));
  GetalRij(*wp, "Oppervlakte", l.WarmtepompOppervlakte, "m²", veld(V::WPOppervlakte), veld(V::WPOppervlakte))
      ->setToolTip(QT("Gemiddelde woonoppervlakte; boven 150/200 m² en onder 60/100 m² wordt het vermogen niet meer "
                      "groter, resp. kleiner"));
  // The cos phi is taken when the edit is left, not while it is typed.
  GetalRij(*wp, "Cos phi", l.WarmtepompCosinus, "", veld(V::WPCosinus));
  ProfielRij(*wp, k, l.WarmtepompPatroon, "Profiel", veld(V::WPPatroon));

  // Lighting.
  QFormLayout* ov = pagina("Openbare verlichting", l.OV.Lijst, [&l](int i) { l.OV.Selecteer(i); },
                           [&l] { l.OV.Nieuw(); }, [&l] { l.OV.Dupliceer(); }, [&l] { l.OV.Verwijder(); },
                           "Verlichting toevoegen", "Verlichting dupliceren", "Verlichting verwijderen");
  GeheelRij(*ov, "Afstand", l.OVAfstand, "%", veld(V::OVAfstand), veld(V::OVAfstand));
  GeheelRij(*ov, "Aantal", l.OVAantal, "", veld(V::OVAantal), veld(V::OVAantal));
  auto* ovType = new QComboBox;
  ovType->setMaxVisibleItems(20);
  ov->addRow(QT("Type"), ovType);
  k.Keuze(ovType, l.OVType, [&l] { l.OVTypeComboBoxClick(); });
  auto* fase = new QComboBox;
  auto* fasen2 = new QComboBox;
  // The second list gets an empty caption and so stands below the first as part of the same entry.
  // Both report to OVFaseClick.
  ov->addRow(QT("Fase(n)"), fase);
  ov->addRow(QString(), fasen2);
  k.Keuze(fase, l.OVFase, [&l] { l.OVFaseClick(); });
  k.Keuze(fasen2, l.OVFasen, [&l] { l.OVFaseClick(); });
  auto* plaatje = new QLabel;
  plaatje->setObjectName("OVtypeImage");
  plaatje->setFixedSize(96, 96);
  plaatje->setScaledContents(false);
  ov->addRow(plaatje);
  // Runs at every refresh, so it loads the picture only when the file name differs from the one
  // kept in the property bestand. The name is stored after a successful load; a file that cannot
  // be read hides the label and is tried again next time.
  k.Toon([plaatje, &l] {
    plaatje->setVisible(l.OVtypeImage.Zichtbaar);
    if (!l.OVtypeImage.Zichtbaar || plaatje->property("bestand").toString() == QS(l.OVtypeImage.Tekst)) return;
    QPixmap p;
    if (!p.load(QS(l.OVtypeImage.Tekst))) {
      plaatje->hide();
      return;
    }
    // Scaled to fit 96 by 96 without distortion: a picture of 200 by 100 becomes 96 by 48.
    plaatje->setPixmap(p.scaled(plaatje->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    plaatje->setProperty("bestand", QS(l.OVtypeImage.Tekst));
  });
  auto* kopieer = new QPushButton(QT("Alle verlichtingen kopiëren"));
  auto* plak = new QPushButton(QT("Verlichtingen plakken"));
  ov->addRow(kopieer);
  ov->addRow(plak);
  // The logic decides whether copying and pasting are offered, each by its own field, so the two
  // buttons can appear apart from each other.
  k.Zichtbaar(kopieer, l.OVKopieren);
  k.Zichtbaar(plak, l.OVPlakken);
  connect(kopieer, &QPushButton::clicked, this, [this, &l] {
    l.KopieerOVSpeedButtonClick();
    k_.Toon();
  });
  connect(plak, &QPushButton::clicked, this, [this, &l] {
    l.PlakOVSpeedButtonClick();
    k_.Toon();
  });

  // Charge points.
  QFormLayout* lp = pagina("Laadpunt", l.Laadpunt.Lijst, [&l](int i) { l.Laadpunt.Selecteer(i); },
                           [&l] { l.Laadpunt.Nieuw(); }, [&l] { l.Laadpunt.Dupliceer(); },
                           [&l] { l.Laadpunt.Verwijder(); }, "Laadpunt toevoegen", "Laadpunt dupliceren",
                           "Laadpunt verwijderen");
  GeheelRij(*lp, "Afstand", l.LaadpuntAfstand, "%", veld(V::LPAfstand), veld(V::LPAfstand));
  GeheelRij(*lp, "Aantal", l.LaadpuntAantal, "", veld(V::LPAantal), veld(V::LPAantal));
  auto* pKnop = new QRadioButton("P");
  auto* typeKnop = new QRadioButton(QT("Type"));
  // The two buttons stand where the rows below have their captions, so each choice sits next to
  // the field it goes with: a power, or a type from the list.
  k.Radio({pKnop, typeKnop}, l.LaadpuntModus, [&l] { l.LaadpuntModusClick(); });
  auto* lpP = new TDoubleEdit;
  lpP->setMaxLength(10);
  auto* pRij = new QHBoxLayout;
  pRij->addWidget(lpP);
  pRij->addWidget(new QLabel(QS(GetActivePowerUnitText())));
  lp->addRow(pKnop, pRij);
  // The typing handler is empty, so the power reaches Wijzig only when the edit is left and not at
  // every digit.
  k.Getal(lpP, l.LaadpuntP, {}, veld(V::LPP));
  auto* lpType = new QComboBox;
  lp->addRow(typeKnop, lpType);
  k.Keuze(lpType, l.LaadpuntType, [&l] { l.LaadpuntTypeComboBoxClick(); });
  ProfielRij(*lp, k, l.LaadpuntPatroon, "Profiel", veld(V::LPPatroon));

  // Cooking.
  QFormLayout* ko = pagina("Koken", l.Koken.Lijst, [&l](int i) { l.Koken.Selecteer(i); }, [&l] { l.Koken.Nieuw(); },
                           [&l] { l.Koken.Dupliceer(); }, [&l] { l.Koken.Verwijder(); }, "Koken toevoegen",
                           "Koken dupliceren", "Koken verwijderen");
  GeheelRij(*ko, "Afstand", l.KokenAfstand, "%", veld(V::KokenAfstand), veld(V::KokenAfstand));
  GeheelRij(*ko, "Aantal", l.KokenAantal, "", veld(V::KokenAantal), veld(V::KokenAantal));
  GetalRij(*ko, "P", l.KokenP, "kW", veld(V::KokenP), veld(V::KokenP));
  // A fixed text and not an edit, as there is no field in the logic behind it here.
  ko->addRow(new QLabel(QT("Gelijktijdigheid: 0,2")));

  // PV.
  QFormLayout* pv = pagina("PV", l.PV.Lijst, [&l](int i) { l.PV.Selecteer(i); }, [&l] { l.PV.Nieuw(); },
                           [&l] { l.PV.Dupliceer(); }, [&l] { l.PV.Verwijder(); }, "Paneel toevoegen",
                           "Paneel dupliceren", "Paneel verwijderen");
  GeheelRij(*pv, "Afstand", l.PVAfstand, "%", veld(V::PVAfstand), veld(V::PVAfstand));
  GeheelRij(*pv, "Aantal", l.PVAantal, "", veld(V::PVAantal), veld(V::PVAantal));
  GetalRij(*pv, "Pnom", l.PVPnom, "kWp", veld(V::PVPnom), veld(V::PVPnom));
  GetalRij(*pv, "Oriëntatie", l.PVOrientatie, "°", veld(V::PVOrientatie), veld(V::PVOrientatie));
  GetalRij(*pv, "Helling", l.PVTilt, "°", veld(V::PVTilt), veld(V::PVTilt));
  GetalRij(*pv, "Cos phi", l.PVCosref, "", veld(V::PVCosref), veld(V::PVCosref));
  auto* pvFasen = new QComboBox;
  pv->addRow(QT("Fase(n)"), pvFasen);
  k.Keuze(pvFasen, l.PVFasen, veld(V::PVFasen));
  // Scaling and profile are coupled without a handler, so changing them does not call Wijzig as
  // the rows above do.
  GetalRij(*pv, "Schaling", l.PVSchaling, "‰");
  ProfielRij(*pv, k, l.PVPatroon, "Profiel");
}


// Hiding happens on OK and on cancelling alike, so the logic gets its FormHide however the dialog
// is closed. It runs before the base class handles the event.
void TKabelForm::hideEvent(QHideEvent* event) {
  l_.FormHide();
  TTakForm::hideEvent(event);
}

}  // namespace wexa
