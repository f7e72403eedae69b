/*
 * Builds the window of a connection and ties it to the dialog logic it holds. The constructor
 * makes the head with the address, then the general page with the conductor scheme, the page of
 * load and generation parts, and the geography page. Each part has a tick box and a tab, both
 * found by the same part code. Bound widgets follow the logic on k_.Toon(); buttons connected
 * directly change the logic and then call k_.Toon() themselves where its values must show again.
 * Bewerk fills the form through Vul before showing it.
 */
#include "gui/editors/faansluiting.h"

#include <QtGui/QCursor>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "core/model/texthelpers.h"
#include "core/windows/editors/takschema.h"
#include "gui/editors/frbelasting.h"
#include "gui/editors/frelement.h"
#include "gui/editors/frtak.h"
#include "gui/numericedit.h"

namespace wexa {

namespace {

QCheckBox* AanslVinkje(TKoppelingen& k, const char* tekst, TVinkje& m, std::function<void()> bijKlik = {}) {
  auto* c = new QCheckBox(QT(tekst));
  k.Vinkje(c, m, std::move(bijKlik));
  return c;
}

QLabel* AanslLabel(TKoppelingen& k, const TTekstLabel& m) {
  auto* l = new QLabel;
  k.Label(l, m);
  return l;
}

// A list row whose label, list and chart button show together.
template <class T>
void AanslGrafiekRij(QFormLayout& rijen, TKoppelingen& k, TObjectLijst<T>& lijst, const char* label,
                std::function<void(const T&)> toon, std::function<void()> bijKeuze = {}) {
  // The list sits in a small wrapper together with its chart button, and that wrapper is the field
  // of the form row. Visibility is therefore tied to the parent, or the button would stay behind
  // when the list is hidden.
  QComboBox* c = GrafiekLijstRij<T>(rijen, k, lijst, label, std::move(toon), std::move(bijKeuze));
  k.Zichtbaar(c->parentWidget(), lijst);
  k.Zichtbaar(rijen.labelForField(c->parentWidget()), lijst);
}

// Five points of a control curve in two columns.
QWidget* AanslCurve(TKoppelingen& k, std::array<TGetalInvoer, 5>& in, std::array<TGetalInvoer, 5>& uit, QLabel* inLabel,
               const char* uitLabel) {
  auto* w = new QWidget;
  auto* raster = new QGridLayout(w);
  raster->setContentsMargins(0, 0, 0, 0);
  raster->addWidget(inLabel, 0, 1);
  raster->addWidget(new QLabel(uitLabel), 0, 2);
  for (int i = 0; i < 5; ++i) {
    auto* a = new TDoubleEdit;
    auto* b = new TDoubleEdit;
    raster->addWidget(new QLabel(QString::number(i + 1)), i + 1, 0);
    raster->addWidget(a, i + 1, 1);
    raster->addWidget(b, i + 1, 2);
    k.Getal(a, in[static_cast<size_t>(i)]);
    k.Getal(b, uit[static_cast<size_t>(i)]);
  }
  return w;
}

// A hint shown over a field of the form and over its label.
void RijHint(QFormLayout& rijen, QWidget* veld, const char* hint) {
  veld->setToolTip(QT(hint));
  for (int r = 0; r < rijen.rowCount(); ++r) {
    QLayoutItem* v = rijen.itemAt(r, QFormLayout::FieldRole);
    QLayoutItem* l = rijen.itemAt(r, QFormLayout::LabelRole);
    // The field can be the row's own widget or lie deeper, inside a wrapper, which isAncestorOf
    // covers; labelForField would find only the first case. Rows without a label, or with a layout
    // as field, have no widget to compare and are passed over.
    if (v && l && l->widget() && v->widget() && (v->widget() == veld || v->widget()->isAncestorOf(veld)))
      l->widget()->setToolTip(QT(hint));
  }
}

// The hints of the connection cable between an inverter and the meter box.
void KabelHints(QFormLayout& rijen, QWidget* doorsnede, QWidget* lengte) {
  RijHint(rijen, doorsnede, "Doorsnede van de aansluitkabel");
  RijHint(rijen, lengte, "Lengte van de aansluitkabel");
}

// Adds the widget as a row over the full width and returns it, so that a curve can be made, placed
// and tied to its visibility in one expression.
QWidget* AanslRij(QFormLayout& rijen, QWidget* w) {
  rijen.addRow(w);
  return w;
}

}  // namespace

TAansluitingForm::TAansluitingForm(QWidget* parent) : TElementForm(parent, "Aansluiting") {
  TAansluitingDialoog& l = logica_;
  // Makes the head, whose grid is extended just below, and stores the frame that GedeeldePaginas
  // needs at the end.
  MaakKop(l.Frame);
  // The address under the name.
  QGridLayout* kop = ElementKop()->Raster();
  kop->addWidget(new QLabel(QT("Adres")), 2, 0);
  auto* adres = new QLineEdit;
  adres->setObjectName("AdresEdit");
  kop->addWidget(adres, 2, 1);
  k_.Tekst(adres, l.Adres);
  auto* plaats = new QLabel(QT("Woonplaats"));
  plaats->setToolTip(QT("Postcode en plaats"));
  kop->addWidget(plaats, 2, 2);
  auto* pw = new QHBoxLayout;
  auto* postcode = new QLineEdit;
  postcode->setObjectName("PostcodeEdit");
  postcode->setMaxLength(7);
  postcode->setMaximumWidth(80);
  auto* woonplaats = new QLineEdit;
  woonplaats->setObjectName("WoonplaatsEdit");
  pw->addWidget(postcode);
  pw->addWidget(woonplaats, 1);
  kop->addLayout(pw, 2, 3);
  k_.Tekst(postcode, l.Postcode);
  k_.Tekst(woonplaats, l.Woonplaats);
  // The order of these calls is the order of the pages in the window, with the shared pages last.
  MaakAlgemeen();
  MaakDelen();
  MaakGeografie();
  GedeeldePaginas();
}

void TAansluitingForm::MaakAlgemeen() {
  TAansluitingDialoog& l = logica_;
  QWidget* p = NieuwePagina("Algemeen");
  auto* lay = new QHBoxLayout(p);
  auto* rijen = new QFormLayout;
  lay->addLayout(rijen);
  LijstRij(*rijen, "Soort", l.Soort, [this] { logica_.SoortComboBoxClick(); });
  auto* fasen = new QWidget;
  auto* fl = new QVBoxLayout(fasen);
  fl->setContentsMargins(0, 0, 0, 0);
  std::vector<QAbstractButton*> knoppen;
  // The buttons stand under each other here, where RadioRij puts them on one line. They are made
  // once, so the logic must have its phase items ready when the form is constructed.
  for (const std::string& item : l.Fasen.Items) {
    auto* b = new QRadioButton(QS(item));
    fl->addWidget(b);
    knoppen.push_back(b);
  }
  rijen->addRow(QT("Fasen"), fasen);
  k_.Radio(knoppen, l.Fasen, [this] { logica_.FasenRadioGroupClick(); });
  auto* waarde = LijstRij(*rijen, "Aansluitwaarde", l.Aansluitwaarde);
  waarde->setMaxVisibleItems(20);
  auto* risico = AanslVinkje(k_, "Risico", l.Risico);
  risico->setToolTip(QT("Risico-aansluiting"));
  rijen->addRow(risico);
  auto* kabel = LijstRij(*rijen, "Kabeltype", l.KabelType, [this] { logica_.KabelTypeComboBoxClick(); });
  kabel->setMaxVisibleItems(26);
  kabel->setMinimumContentsLength(24);
  LijstRij(*rijen, "Kabeltype (kort)", l.KabelShortType, [this] { logica_.KabelShortTypeComboBoxClick(); });
  TDoubleEdit* lengte = GetalRij(*rijen, "Lengte", l.Lengte, "m");
  lengte->setObjectName("LengteEdit");
  lengte->setMaxLength(10);
  rijen->addRow(QString(), AanslLabel(k_, l.InomLabel));
  LijstRij(*rijen, "Beveiligingtype", l.Beveiliging, [this] { logica_.BeveiligingTypeComboBoxClick(); });
  // The option sets in two small menus.
  auto* sets = new QHBoxLayout;
  // Makes one button that opens a menu of three option sets. The click handler takes copies of
  // namen and kies, because it runs long after this function has returned.
  const auto setKnop = [this, sets](const char* tekst, const TBediening& zichtbaar,
                                    std::function<std::vector<std::string>()> namen,
                                    std::function<void(int32_t)> kies) {
    auto* knop = new QToolButton;
    knop->setText(QT(tekst));
    sets->addWidget(knop);
    k_.Zichtbaar(knop, zichtbaar);
    connect(knop, &QToolButton::clicked, this, [this, knop, namen, kies] {
      // The menu is built anew at each click, so it shows the names as they are at that moment.
      QMenu menu(knop);
      const std::vector<std::string> n = namen();
      // Three entries are read without a size test, so namen must return at least three. Blank
      // names are left out but keep their number: with "A", "" and "C" the menu has two entries,
      // which call kies(1) and kies(3).
      for (int32_t i = 0; i < 3; ++i)
        if (!IsBlankText(n[static_cast<size_t>(i)]))
          menu.addAction(QS(n[static_cast<size_t>(i)]), this, [this, kies, i] {
            kies(i + 1);
            k_.Toon();
          });
      // exec waits until the menu closes, so the menu can live on the stack.
      menu.exec(QCursor::pos());
    });
  };
  setKnop("Kabelset", l.KabelSetje, [this] { return logica_.KabelSetNamen(); },
          [this](int32_t n) { logica_.PMKabelSetClick(n); });
  setKnop("Beveiligingset", l.BeveiligingSetje, [this] { return logica_.BeveiligingSetNamen(); },
          [this](int32_t n) { logica_.PMBeveiligingSetClick(n); });
  sets->addStretch();
  rijen->addRow(sets);

  // The scheme: the node's conductors, the cable's with their switch boxes, the meter box.
  auto* rechts = new QVBoxLayout;
  lay->addLayout(rechts, 1);
  auto* schema = new TTakSchema(9, p);
  schema->setObjectName("AansluitingSchema");
  // A connection has one end, so the boxes of the second end are hidden. Of the first end, rows 6
  // to 8 have no tick to bind, which leaves the six boxes listed below.
  for (int r = 0; r < 9; ++r) schema->Vak(1, r)->hide();
  for (int r = 6; r < 9; ++r) schema->Vak(0, r)->hide();
  TElementFrameLogica& f = l.Frame;
  // The place in this array is the row in the scheme. The first four ticks belong to the shared
  // frame logic, the last two to this dialog, so the order must not change without the drawing
  // below.
  TVinkje* vakken[6] = {&f.s_L1, &f.s_L2, &f.s_L3, &f.s_N, &l.s_PE, &l.s_Hh};
  for (int r = 0; r < 6; ++r)
    k_.Vinkje(schema->Vak(0, r), *vakken[r], [this, schema, r] {
      if (r == 0) logica_.Frame.L1Click();
      else logica_.Frame.ToonBeelden();
      schema->update();
    });
  k_.Zichtbaar(schema->Vak(0, 5), l.HGeleider);
  k_.Vinkje(schema->Symmetrisch(), f.Symmetrisch, [this, schema] {
    logica_.Frame.SymmetrischClick();
    schema->update();
  });
  // A right click on a phase box chooses the node conductor it lands on.
  for (int r = 0; r < 3; ++r) {
    QCheckBox* vak = schema->Vak(0, r);
    vak->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vak, &QWidget::customContextMenuRequested, this, [this, vak, r, schema] {
      QMenu menu(vak);
      // Each pair is a caption and its conductor code. Codes 4 and 5 are missing because the
      // content function below gives those to the neutral and PE rows; the auxiliary conductors h1
      // to h4 follow from 6.
      static constexpr std::pair<const char*, int32_t> items[] = {{"L1", 1}, {"L2", 2}, {"L3", 3}, {"h1", 6},
                                                                  {"h2", 7}, {"h3", 8}, {"h4", 9}};
      for (const auto& item : items) {
        const char* tekst = item.first;
        const int32_t code = item.second;
        QAction* a = menu.addAction(tekst, this, [this, r, code, schema] {
          // Rows count from 0 and phases from 1. Choosing "h1" on the first row calls
          // KiesGeleider(1, 6), and the tick below compares the same place, k[1], with 6.
          logica_.KiesGeleider(r + 1, code);
          k_.Toon();
          schema->update();
        });
        a->setCheckable(true);
        // The tick is read from the element being edited when the menu opens, so it marks the
        // present choice.
        a->setChecked(logica_.W.Edit->k[r + 1] == code);
      }
      menu.exec(QCursor::pos());
    });
  }
  // The content is put together from the logic at each call and not kept in the widget. Handlers
  // that change the conductors therefore only have to ask for a repaint with schema->update().
  schema->Inhoud = [this] {
    const TAansluitingDialoog& d = logica_;
    const TAansluiting& a = *d.W.Edit;
    TSchemaInhoud s;
    s.EenEind = true;
    s.Verbindingen = true;
    static const char* hulp[4] = {"h1", "h2", "h3", "h4"};
    for (int r = 0; r < 9; ++r) {
      TSchemaRij& rij = s.Rijen[static_cast<size_t>(r)];
      rij.Kleur = GeleiderKleur(r);
      // Rows 0 to 4 are the phases, neutral and PE, and have their stubs in every case. Rows 5 to
      // 8 are the auxiliary conductors and get stubs and a letter only while the auxiliary bars
      // show: row 7 then reads hulp[2], "h3".
      rij.Stubs = r < 5 || d.HulpBalken.Zichtbaar;
      rij.EersteLetter = r < 5 ? d.Frame.Letters[static_cast<size_t>(r)].Tekst : (d.HulpBalken.Zichtbaar ? hulp[r - 5] : "");
    }
    for (int r = 0; r < 3; ++r) {
      s.Rijen[static_cast<size_t>(r)].Zichtbaar = true;
      // A phase is drawn solid only if the phases are fixed and this one is in use. With FaseVast
      // true and FaseGebruikt[1] false, row 1 is dashed; with FaseVast false all three are.
      s.Rijen[static_cast<size_t>(r)].Gestippeld = !d.FaseVast || !d.FaseGebruikt[static_cast<size_t>(r)];
      // The scheme counts phases from 0 and the element from 1, so row 0 takes k[1]. The value can
      // be one of the auxiliary codes 6 to 9 if that was chosen in the menu.
      s.K[0][static_cast<size_t>(r)] = a.k[r + 1];
    }
    s.Rijen[3].Zichtbaar = s.Rijen[4].Zichtbaar = true;
    s.Rijen[3].Gestippeld = !d.NulVast;
    s.Rijen[4].Gestippeld = !d.PEVast;
    // Neutral and PE have fixed codes; unlike the phases they cannot be moved to another conductor
    // here.
    s.K[0][3] = 4;
    s.K[0][4] = 5;
    // Whether row 5 shows depends on HGeleider, while its connection depends on the auxiliary
    // bars: code 6, the same as h1 in the menu, when they show and 0 when they don't.
    s.Rijen[5].Zichtbaar = d.HGeleider.Zichtbaar;
    s.Rijen[5].Kleur = GeleiderKleur(5);
    s.K[0][5] = d.HulpBalken.Zichtbaar ? 6 : 0;
    s.Aarding[0].Koppeling = d.Frame.NPE;
    s.Aarding[0].Elektrode = d.Frame.Elektrode;
    s.Aarding[0].Verbinding = d.Frame.PEBalk;
    s.Aarding[0].Ra = d.Frame.RaLinks;
    s.Open[0] = d.Frame.OpenBeeld.Zichtbaar;
    s.HalfOpen[0] = d.Frame.HalfOpenBeeld.Zichtbaar;
    s.LKleur = GeleiderKleur(0);
    return s;
  };
  // The scheme is painted and has no value to bind, so its repaint is added to the refresh round.
  // Each k_.Toon() then redraws it as well.
  k_.Toon([schema] { schema->update(); });
  rechts->addWidget(schema);
  auto* l1h1 = new QPushButton("L1 -> h1");
  k_.Zichtbaar(l1h1, l.L1h1);
  // This button is connected directly and not through a binding, so the handler refreshes the
  // widgets and the scheme itself after the logic has changed.
  connect(l1h1, &QPushButton::clicked, this, [this, schema] {
    logica_.L1h1SpeedButtonClick();
    k_.Toon();
    schema->update();
  });
  rechts->addWidget(l1h1);
  auto* meterkast = new QGroupBox(QT("Meterkast"));
  auto* ml = new QFormLayout(meterkast);
  ml->addRow(AanslVinkje(k_, "Nul-PE-koppeling", l.s_Nh_PEh));
  ml->addRow(AanslVinkje(k_, "PE-koppeling", l.s_PEh_PEh));
  ml->addRow(AanslVinkje(k_, "Aardelektrode", l.s_PEh_a));
  GetalRij(*ml, "Ra", l.Ra, "Ohm")->setToolTip(QT("Weerstand van de aardelektrode"));
  GetalRij(*ml, "Aardlekschak.", l.Iaardlek, "mA");
  auto* configuratie = LijstRij(*ml, "Aardingsconfiguratie", l.Configuratie, [this] {
    logica_.ConfiguratieRadioGroupClick();
  });
  // Replaces the name that LijstRij derived from the caption. The control is a drop-down list,
  // although its object name and its handler speak of a radio group.
  configuratie->setObjectName("ConfiguratieRadioGroup");
  rechts->addWidget(meterkast);
  rechts->addStretch();
}

// Makes the tab of one part and ties its visibility to PaginaGetoond. The part code indexes both
// deelPaginas_ and PaginaGetoond, so it must be within their range. delen_ must exist before the
// first call, and the order of the calls is the order of the tabs.
QWidget* TAansluitingForm::DeelPaginaVan(int32_t deel, const char* titel) {
  auto* p = new QWidget;
  p->setObjectName(QString::fromUtf8(titel) + "TabSheet");
  delen_->addTab(p, QT(titel));
  deelPaginas_[static_cast<size_t>(deel)] = p;
  k_.Tab(delen_, p, logica_.PaginaGetoond[static_cast<size_t>(deel)]);
  return p;
}

void TAansluitingForm::MaakDelen() {
  TAansluitingDialoog& l = logica_;
  QWidget* p = NieuwePagina("Belasting en opwekking");
  auto* lay = new QHBoxLayout(p);
  // The part boxes, the two potential ones in their own group.
  auto* boxen = new QVBoxLayout;
  lay->addLayout(boxen);
  // The order here is the order of the boxes from top to bottom; the code picks the tick in the
  // logic and, later, the page. The two potential parts are not in this list, as they go in a
  // group of their own.
  static constexpr std::pair<int32_t, const char*> delen[] = {
      {adBelasting, "Belasting"}, {adSA, "Zeduvu-Zedezuzu"}, {adOV, "Openbare verlichting"},
      {adWarmtepomp, "Warmtepomp"}, {adLaadpunt, "Laadpunt"}, {adKoken, "Koken"}, {adOpwekking, "Opwekking"},
      {adPV, "PV"}, {adWindmolen, "Windmolen"}, {adAccu, "Accu"}, {adHEMS, "HEMS"}};
  const auto box = [this](int32_t d, const char* tekst) {
    QCheckBox* c = AanslVinkje(k_, tekst, logica_.Deel[static_cast<size_t>(d)], [this, d] {
      logica_.BelastingItemCheckBoxClick(d);
      // The logic decides which page is active. Its tab comes to the front only if that is the
      // part just clicked; otherwise the current tab stays. The page pointer is looked up at click
      // time, because the pages are made after the boxes.
      if (logica_.ActievePagina == d) delen_->setCurrentWidget(deelPaginas_[static_cast<size_t>(d)]);
    });
    c->setObjectName(QString::fromUtf8(tekst) + "CheckBox");
    k_.Zichtbaar(c, logica_.Deel[static_cast<size_t>(d)]);
    return c;
  };
  for (const auto& [d, tekst] : delen) {
    QCheckBox* c = box(d, tekst);
    if (d == adHEMS) c->setToolTip(QT("Home energy management system"));
    boxen->addWidget(c);
  }
  auto* potentieel = new QGroupBox(QT("Potentieel"));
  auto* pl = new QVBoxLayout(potentieel);
  pl->addWidget(box(adPVpotentieel, "PV"));
  pl->addWidget(box(adLaadpuntPotentieel, "Laadpunt"));
  // The group has its own control in the logic, so that its frame and title can go as well and not
  // only the boxes in it.
  k_.Zichtbaar(potentieel, l.Potentieel);
  boxen->addWidget(potentieel);
  boxen->addStretch();
  // Made after the boxes but before the first part page, since DeelPaginaVan adds its page to this
  // widget.
  delen_ = new QTabWidget;
  delen_->setObjectName("PageControl1");
  lay->addWidget(delen_, 1);
  const auto groei = [](const TGroei& x) { TPopupGrafiekForm::Instance().SetupGroei(x); };

  // Consumption and generation in their load frames.
  const auto laadPagina = [&](int32_t d, const char* titel, TBelastingFrameLogica& frame, TKeuze& gedrag,
                              TObjectLijst<TGroei>* groeiLijst, TObjectLijst<TPatroon>& profiel,
                              const TTekstLabel& gelijk, TGetalInvoer& inschakel, TVinkje& piekt, const char* hint) {
    // Shared by consumption and generation, which differ only in the models, the title and the
    // hint passed in. The references caught by this lambda are used during construction only; what
    // stays bound are members of the logic.
    QWidget* w = DeelPaginaVan(d, titel);
    auto* v = new QVBoxLayout(w);
    auto* f = new TBelastingFrame(w);
    f->Koppel(k_, frame);
    v->addWidget(f);
    auto* r = new QFormLayout;
    v->addLayout(r);
    LijstRij(*r, "Gedrag", gedrag);
    // The growth list is passed as a pointer because it is optional: generation passes nullptr and
    // gets no growth row.
    if (groeiLijst) GrafiekLijstRij<TGroei>(*r, k_, *groeiLijst, "Groei", groei);
    ProfielRij(*r, k_, profiel, "Profiel");
    r->addRow(AanslLabel(k_, gelijk));
    GetalRij(*r, "Inschakelfreq.", inschakel, "keer per minuut");
    QCheckBox* c = AanslVinkje(k_, "Piekt omgekeerd", piekt);
    c->setToolTip(QT(hint));
    r->addRow(c);
    v->addStretch();
  };
  // Consumption uses the profile list of the shared frame logic, while generation below brings a
  // list of its own.
  laadPagina(adBelasting, "Belasting", l.BelastingFrame, l.BelastingGedrag, &l.BelastingGroei, l.Frame.Profiel,
             l.BelastingGelijktijdigheid, l.BelastingInschakel, l.BelastingPiekt, "Piekt ten tijde van hoge opwekking");

  // Zeduvu-Zedezuzu.
  {
    auto* r = new QFormLayout(DeelPaginaVan(adSA, "Zeduvu-Zedezuzu"));
    TLongIntEdit* aantal = GeheelRij(*r, "Aantal", l.SAAantal, "", [this] { logica_.SAAantalEditExit(); });
    aantal->setMaxLength(4);
    LijstRij(*r, "Type", l.SAType, [this] { logica_.SATypeComboBoxClick(); })->setMaxVisibleItems(20);
    QComboBox* g = GrafiekLijstRij<TGroei>(*r, k_, l.SAGroei, "Groei", groei);
    // The caption is a label of the logic, so its text can follow the chosen type. The form knows
    // the wrapper as its field and not the list inside, hence parentWidget(); the cast holds
    // because a row added with a text gets a QLabel.
    k_.Label(static_cast<QLabel*>(r->labelForField(g->parentWidget())), l.SAGroeiLabel);
    QComboBox* p1 = ProfielRij(*r, k_, l.SAPatroon1, "Profiel 1");
    k_.Label(static_cast<QLabel*>(r->labelForField(p1->parentWidget())), l.SAPatroonLabel1);
    QComboBox* p2 = ProfielRij(*r, k_, l.SAPatroon2, "Profiel 2");
    k_.Label(static_cast<QLabel*>(r->labelForField(p2->parentWidget())), l.SAPatroonLabel2);
    QLabel* pmax = AanslLabel(k_, l.SAPmax1);
    // The label binding covers the text, and the hint is set separately in the refresh round.
    k_.Toon([this, pmax] { pmax->setToolTip(QS(logica_.SAPmax1Hint)); });
    r->addRow(pmax);
    r->addRow(AanslLabel(k_, l.SAPmaxn));
  }
  // Heat pump.
  {
    auto* r = new QFormLayout(DeelPaginaVan(adWarmtepomp, "Warmtepomp"));
    // The number, kind, house type, floor area and cos phi share this handler; the profile row
    // does without it.
    const auto reken = [this] { logica_.WarmtepompEditChange(); };
    GetalRij(*r, "Aantal", l.WarmtepompAantal, "", reken);
    LijstRij(*r, "Soort", l.WarmtepompSoort, reken);
    LijstRij(*r, "Woningtype", l.WoningType, reken);
    GetalRij(*r, "Oppervlakte", l.WarmtepompOppervlakte, "m²", reken)
        ->setToolTip(QT("Gemiddelde woonoppervlakte; boven 150/200 m² en onder 60/100 m² wordt het vermogen niet "
                        "meer groter, resp. kleiner"));
    GetalRij(*r, "Cos phi", l.WarmtepompCos, "", reken);
    ProfielRij(*r, k_, l.WarmtepompPatroon, "Profiel");
    for (const TTekstLabel* t : {&l.WarmtepompPnomn, &l.WarmtepompPnom1, &l.WarmtepompInomn,
                                 &l.OppervlakteWaarschuwing})
      r->addRow(AanslLabel(k_, *t));
  }
  // Public lighting.
  {
    auto* w = DeelPaginaVan(adOV, "Openbare verlichting");
    auto* h = new QHBoxLayout(w);
    auto* r = new QFormLayout;
    h->addLayout(r);
    GeheelRij(*r, "Aantal", l.OVAantal, "", [this] { logica_.FasenRadioGroupClick(); });
    LijstRij(*r, "Type", l.OVType, [this] { logica_.OVTypeComboBoxClick(); })->setMaxVisibleItems(20);
    RadioRij(*r, "Fase(n)", l.OVFase, [this] { logica_.FasenRadioGroupClick(); });
    // With an empty caption RadioRij makes no label. Both phase rows run the same handler, and
    // each is shown or hidden with its own list.
    RadioRij(*r, "", l.OVFasen, [this] { logica_.FasenRadioGroupClick(); });
    auto* beeld = new QLabel;
    beeld->setObjectName("OVtypeImage");
    beeld->setFixedSize(120, 120);
    beeld->setScaledContents(true);
    h->addWidget(beeld, 0, Qt::AlignTop);
    // A picture is loaded only when its file changes; an unreadable one is not shown.
    k_.Toon([this, beeld, geladen = std::make_shared<std::string>()] {
      const std::string& bestand = logica_.OVAfbeelding;
      if (bestand != *geladen) {
        QPixmap pm;
        if (!bestand.empty()) pm.load(QS(bestand));
        // An empty path or a failed load gives a null pixmap, which clears the old picture. The
        // remembered path is then emptied too: the label is hidden, and a path that failed is
        // tried again at the next refresh.
        beeld->setPixmap(pm);
        *geladen = pm.isNull() ? std::string() : bestand;
      }
      beeld->setVisible(!geladen->empty());
    });
  }
  // Charging point.
  {
    auto* r = new QFormLayout(DeelPaginaVan(adLaadpunt, "Laadpunt"));
    // Makes one button of the pair "P" and "Type", with its input as the field beside it. Each
    // choice has a tick of its own in the logic, passed as aan, and the tick of the other button
    // as uit. Both are caught by reference, so they must be members of the logic and not locals.
    const auto knop = [this, r](const char* tekst, TVinkje& aan, TVinkje& uit, QWidget* veld) {
      auto* b = new QRadioButton(QT(tekst));
      r->addRow(b, veld);
      k_.Toon([b, &aan] { b->setChecked(aan.Aan); });
      // Sets one tick and clears the other before the logic runs, so the handler sees exactly one
      // of them on. Qt sends clicked for a user's click but not for setChecked, so the refresh at
      // the end does not start this again.
      connect(b, &QRadioButton::clicked, this, [this, &aan, &uit] {
        aan.Aan = true;
        uit.Aan = false;
        logica_.LaadpuntRadioClick();
        k_.Toon();
      });
    };
    auto* pw = new QWidget;
    auto* ph = new QHBoxLayout(pw);
    ph->setContentsMargins(0, 0, 0, 0);
    auto* p = new TDoubleEdit;
    ph->addWidget(p);
    ph->addWidget(new QLabel("kW"));
    k_.Getal(p, l.LaadpuntP, [this] { logica_.LabelsStromen(); });
    knop("P", l.LaadpuntPKnop, l.LaadpuntTypeKnop, pw);
    auto* type = new QComboBox;
    // Choosing a type runs the same handler as the two buttons, so the logic treats both in one
    // way.
    k_.Keuze(type, l.LaadpuntType, [this] { logica_.LaadpuntRadioClick(); });
    knop("Type", l.LaadpuntTypeKnop, l.LaadpuntPKnop, type);
    ProfielRij(*r, k_, l.LaadpuntPatroon, "Profiel");
    r->addRow(AanslLabel(k_, l.LaadpuntI));
  }
  // Cooking.
  {
    auto* r = new QFormLayout(DeelPaginaVan(adKoken, "Koken"));
    GetalRij(*r, "P", l.KokenP, "kW", {}, [this] { logica_.LabelsStromen(); });
    // The factor 0,2 is fixed text and is not read from the logic, so it does not follow a change
    // made there.
    r->addRow(new QLabel(QT("Gelijktijdigheid") + ": 0,2"));
    r->addRow(AanslLabel(k_, l.KokenI));
    r->addRow(AanslLabel(k_, l.KokenIaccent));
  }
  laadPagina(adOpwekking, "Opwekking", l.OpwekkingFrame, l.OpwekkingGedrag, nullptr, l.OpwekkingPatroon,
             l.OpwekkingGelijktijdigheid, l.OpwekkingInschakel, l.OpwekkingPiekt, "Piekt ten tijde van hoge belasting");
  // PV.
  {
    auto* w = DeelPaginaVan(adPV, "PV");
    auto* h = new QHBoxLayout(w);
    auto* links = new QVBoxLayout;
    h->addLayout(links);
    auto* r = new QFormLayout;
    links->addLayout(r);
    ProfielRij(*r, k_, l.PVPatroon, "Profiel");
    GetalRij(*r, "Schaling", l.PVSchaling, "‰")->setToolTip(QT("Schalingsfactor"));
    auto* panelen = new QGroupBox(QT("Panelen"));
    auto* raster = new QGridLayout(panelen);
    raster->addWidget(new QLabel(QT("Pnom (kWp)")), 0, 1);
    raster->addWidget(new QLabel(QT("Helling (°)")), 0, 2);
    raster->addWidget(new QLabel(QT("Oriëntatie (°)")), 0, 3);
    for (int i = 0; i < 3; ++i) {
      raster->addWidget(new QLabel(QT("Set") + QString(" %1").arg(i + 1)), i + 1, 0);
      // The order follows the headings above, with the tilt before the orientation; the PV dialog
      // has these two the other way round. For i = 1 and c = 2 the orientation of set 2 lands in
      // row 2, column 3.
      TGetalInvoer* m[3] = {&l.PVPnom[static_cast<size_t>(i)], &l.PVTilt[static_cast<size_t>(i)],
                            &l.PVOrientatie[static_cast<size_t>(i)]};
      for (int c = 0; c < 3; ++c) {
        auto* e = new TDoubleEdit;
        e->setMaxLength(10);
        raster->addWidget(e, i + 1, c + 1);
        k_.Getal(e, *m[c]);
      }
    }
    links->addWidget(panelen);
    auto* kabel = new QGroupBox(QT("Aansluitkabel"));
    auto* kr = new QFormLayout(kabel);
    // One handler for the cable section, the cable length, the inverter power and the phase
    // choice. The inverter power also has a second handler of its own.
    const auto du = [this] { logica_.PVAansluitKabelDoorsnedeComboBoxClick(); };
    KabelHints(*kr, LijstRij(*kr, "Doorsnede", l.PVDoorsnede, du), GetalRij(*kr, "mm², lengte", l.PVKabelLengte, "m", du));
    kr->addRow(AanslLabel(k_, l.PVdU));
    links->addWidget(kabel);
    links->addStretch();
    auto* inverter = new QGroupBox(QT("Inverter"));
    auto* ir = new QFormLayout(inverter);
    GetalRij(*ir, "Pnom", l.PVInverterPnom, "kW", du, [this] { logica_.PVInverterPnomEditChange(); })
        ->setToolTip(QT("Pnom van de inverter"));
    auto* fw = new QWidget;
    auto* fh = new QHBoxLayout(fw);
    fh->setContentsMargins(0, 0, 0, 0);
    auto* fasen = new QComboBox;
    k_.Keuze(fasen, l.PVFasenLijst, du);
    k_.Zichtbaar(fasen, l.PVFasenLijst);
    auto* fasulator = new QToolButton;
    fasulator->setText("F");
    fasulator->setToolTip(QT("Fasulatorfase, op basis van huisnummer in het adres"));
    k_.Zichtbaar(fasulator, l.PVFasulator);
    connect(fasulator, &QToolButton::clicked, this, [this] {
      // The order matters: the phase is set first, then the handler runs that a choice in the
      // phase list would have started, and at the end the widgets are refreshed with the outcome
      // of both.
      logica_.PVFasulatorSpeedButtonClick();
      logica_.PVAansluitKabelDoorsnedeComboBoxClick();
      k_.Toon();
    });
    fh->addWidget(fasen);
    fh->addWidget(fasulator);
    fh->addWidget(AanslLabel(k_, l.PVDefaultFasen));
    ir->addRow(QT("Fase(n)"), fw);
    GetalRij(*ir, "Uuit", l.PVUuit, "V")->setToolTip(QT("Uitschakelspanning (fasespanning)"));
    LijstRij(*ir, "Rendement", l.PVRendement, [this] { logica_.PVRendementTypeComboBoxClick(); });
    auto* regeling = new QTabWidget;
    auto* q = new QWidget;
    auto* ql = new QFormLayout(q);
    LijstRij(*ql, "Regeling", l.PVQTaktiek, [this] { logica_.PVQRegelingTaktiekComboBoxClick(); });
    TDoubleEdit* cos = GetalRij(*ql, "Cos phi", l.PVCosref);
    // Edit and caption are two widgets and are both tied to the same control, or one would remain
    // when the other goes.
    k_.Zichtbaar(cos, l.PVCosrefRij);
    k_.Zichtbaar(ql->labelForField(cos), l.PVCosrefRij);
    k_.Zichtbaar(AanslRij(*ql, AanslCurve(k_, l.PVQIn, l.PVQUit, AanslLabel(k_, l.PVQInLabel), "Q [pu]")), l.PVQCurve);
    QCheckBox* geen = AanslVinkje(k_, "Geen P, dan geen Q", l.PVGeenPgeenQ);
    geen->setToolTip(QT("Als geen P, dan geen Q"));
    ql->addRow(geen);
    regeling->addTab(q, QT("Q-regeling"));
    auto* pp = new QWidget;
    auto* pr = new QFormLayout(pp);
    LijstRij(*pr, "Regeling", l.PVPTaktiek, [this] { logica_.PVPRegelingTaktiekComboBoxClick(); });
    k_.Zichtbaar(AanslRij(*pr, AanslCurve(k_, l.PVPIn, l.PVPUit, new QLabel("U [pu]"), "P [pu]")), l.PVPCurve);
    regeling->addTab(pp, QT("P-regeling"));
    ir->addRow(regeling);
    h->addWidget(inverter, 1);
  }
  // Wind turbine.
  {
    auto* w = DeelPaginaVan(adWindmolen, "Windmolen");
    auto* h = new QHBoxLayout(w);
    auto* r = new QFormLayout;
    h->addLayout(r);
    GetalRij(*r, "Wind", l.Windsnelheid, "m/s");
    ProfielRij(*r, k_, l.WindmolenPatroon, "Profiel");
    auto* molen = new QGroupBox(QT("Molen"));
    auto* mr = new QFormLayout(molen);
    GetalRij(*mr, "Snom", l.WindSnom, "kVA");
    auto* soort = new QWidget;
    auto* sh = new QHBoxLayout(soort);
    sh->setContentsMargins(0, 0, 0, 0);
    auto* sc = new QComboBox;
    k_.Keuze(sc, l.WindSoort);
    auto* grafiek = new QToolButton;
    grafiek->setText("~");
    grafiek->setToolTip(QT("Grafiek"));
    // The chart is set up from the index of the chosen kind, where GrafiekLijstRij hands over an
    // object; that is why this row is put together by hand.
    connect(grafiek, &QToolButton::clicked, this, [this] {
      // Without a choice the index is below zero, and no chart opens.
      if (logica_.WindSoort.Index < 0) return;
      TPopupGrafiekForm::Instance().SetUpWindmolen(logica_.WindSoort.Index);
      TPopupGrafiekForm::Instance().ToonBijMuis();
    });
    sh->addWidget(sc, 1);
    sh->addWidget(grafiek);
    mr->addRow(QT("Soort"), soort);
    r->addRow(molen);
    auto* kabel = new QGroupBox(QT("Aansluitkabel"));
    auto* kr = new QFormLayout(kabel);
    KabelHints(*kr, LijstRij(*kr, "Doorsnede", l.WindDoorsnede), GetalRij(*kr, "mm², lengte", l.WindKabelLengte, "m"));
    r->addRow(kabel);
    auto* inverter = new QGroupBox(QT("Inverter"));
    auto* ir = new QFormLayout(inverter);
    GetalRij(*ir, "Pnom", l.WindInverterPnom, "kW", {}, [this] { logica_.WindmolenInverterPnomEditChange(); })
        ->setToolTip(QT("Pnom van de inverter"));
    auto* fw = new QWidget;
    auto* fh = new QHBoxLayout(fw);
    fh->setContentsMargins(0, 0, 0, 0);
    // The list and the default label share one field, so the row keeps its caption whichever of
    // the two is in view.
    auto* fasen = new QComboBox;
    k_.Keuze(fasen, l.WindFasenLijst);
    k_.Zichtbaar(fasen, l.WindFasenLijst);
    fh->addWidget(fasen);
    fh->addWidget(AanslLabel(k_, l.WindDefaultFasen));
    ir->addRow(QT("Fase(n)"), fw);
    LijstRij(*ir, "Rendement", l.WindRendement, [this] { logica_.WindmolenRendementTypeComboBoxClick(); });
    GetalRij(*ir, "Uuit", l.WindUuit, "V")->setToolTip(QT("Uitschakelspanning (fasespanning)"));
    LijstRij(*ir, "Q-regeling", l.WindQTaktiek, [this] { logica_.WindmolenRegelingTaktiekComboBoxClick(); });
    TDoubleEdit* cos = GetalRij(*ir, "Cos phi", l.WindCosref);
    k_.Zichtbaar(cos, l.WindCosrefRij);
    k_.Zichtbaar(ir->labelForField(cos), l.WindCosrefRij);
    k_.Zichtbaar(AanslRij(*ir, AanslCurve(k_, l.WindQIn, l.WindQUit, AanslLabel(k_, l.WindQInLabel), "Q [pu]")), l.WindQCurve);
    QCheckBox* geen = AanslVinkje(k_, "Geen P, geen Q", l.WindGeenPgeenQ);
    geen->setToolTip(QT("Als geen P, dan geen Q"));
    ir->addRow(geen);
    h->addWidget(inverter, 1);
  }
  // Battery.
  {
    auto* w = DeelPaginaVan(adAccu, "Accu");
    auto* h = new QHBoxLayout(w);
    auto* links = new QVBoxLayout;
    h->addLayout(links);
    auto* r = new QFormLayout;
    links->addLayout(r);
    GetalRij(*r, "SoC", l.AccuSoC, "%")->setToolTip(QT("State of charge"));
    auto* accu = new QGroupBox(QT("Accu"));
    auto* ar = new QFormLayout(accu);
    GetalRij(*ar, "Capaciteit", l.AccuCapaciteit, "kWh");
    GetalRij(*ar, "C-rate", l.AccuCrate, "/h");
    links->addWidget(accu);
    // The battery's own power and the inverter power run the same handler.
    const auto pdc = [this] { logica_.AccuRendementItemChange(); };
    auto* zelf = new QGroupBox;
    auto* zr = new QFormLayout(zelf);
    ProfielRij(*zr, k_, l.AccuPatroon, "Profiel");
    GetalRij(*zr, "P", l.AccuPref, "kW", {}, pdc);
    zr->addRow(AanslLabel(k_, l.AccuPdc));
    k_.Zichtbaar(zelf, l.AccuZelf);
    links->addWidget(zelf);
    auto* hems = new QLabel(QT("HEMS controlled"));
    hems->setEnabled(false);
    // The opposite of the group above: this text shows exactly when the battery's own settings are
    // hidden. Zichtbaar ties a widget to a control directly, so the reversed condition needs a
    // function in the refresh round.
    k_.Toon([this, hems] { hems->setVisible(!logica_.AccuZelf.Zichtbaar); });
    links->addWidget(hems);
    links->addStretch();
    auto* inverter = new QGroupBox(QT("Inverter"));
    auto* ir = new QFormLayout(inverter);
    GetalRij(*ir, "Pnom", l.AccuInverterPnom, "kW", {}, pdc);
    GetalRij(*ir, "Cos phi", l.AccuCosref);
    LijstRij(*ir, "Opladen", l.AccuOplaad, [this] { logica_.AccuOplaadRendementTypeComboBoxClick(); });
    LijstRij(*ir, "Ontladen", l.AccuOntlaad, [this] { logica_.AccuOntlaadRendementTypeComboBoxClick(); });
    h->addWidget(inverter, 1);
  }
  // Home energy management.
  {
    auto* r = new QFormLayout(DeelPaginaVan(adHEMS, "HEMS"));
    LijstRij(*r, "Regime", l.HEMSRegime);
    static const char* namen[3] = {"x", "y", "z"};
    // The captions go with the parameters by index: "x" with 0, "y" with 1 and "z" with 2.
    for (size_t i = 0; i < 3; ++i) GetalRij(*r, namen[i], l.HemsParameter[i]);
  }
  // Potential PV.
  {
    auto* r = new QFormLayout(DeelPaginaVan(adPVpotentieel, "Potentiële PV"));
    GetalRij(*r, "Uuit", l.PVpotUuit, "V")->setToolTip(QT("Uitschakelspanning (fasespanning)"));
    auto* paneel = new QGroupBox(QT("Paneel"));
    auto* pr = new QFormLayout(paneel);
    GetalRij(*pr, "Pnom", l.PVpotPnom, "kWp");
    GetalRij(*pr, "Oriëntatie", l.PVpotOrientatie, "°");
    GetalRij(*pr, "Helling", l.PVpotTilt, "°");
    r->addRow(paneel);
  }
  // Potential charging point.
  {
    auto* r = new QFormLayout(DeelPaginaVan(adLaadpuntPotentieel, "Potentieel laadpunt"));
    GetalRij(*r, "P", l.LaadpuntPotentieelP, "kW", {}, [this] { logica_.LabelsStromen(); });
    ProfielRij(*r, k_, l.LaadpuntPotentieelPatroon, "Profiel");
    r->addRow(AanslLabel(k_, l.LaadpuntPotentieelI));
  }
}

void TAansluitingForm::MaakGeografie() {
  TAansluitingDialoog& l = logica_;
  QWidget* p = NieuwePagina("Geografie");
  auto* lay = new QHBoxLayout(p);
  auto* r = new QFormLayout;
  lay->addLayout(r);
  GetalRij(*r, "X", l.GX);
  GetalRij(*r, "Y", l.GY);
  QLabel* knoop = AanslLabel(k_, l.KnooppuntCoordinaten);
  r->addRow(QT("Knooppunt:"), knoop);
  // The caption is a widget apart from the value, so it is tied to the same label of the logic and
  // disappears together with it. The distance row below works the same way.
  k_.Zichtbaar(r->labelForField(knoop), l.KnooppuntCoordinaten);
  QLabel* afstand = AanslLabel(k_, l.KnooppuntAfstand);
  r->addRow(QT("Afstand:"), afstand);
  k_.Zichtbaar(r->labelForField(afstand), l.KnooppuntAfstand);
  auto* kaart = new QPushButton(QT("Google maps"));
  connect(kaart, &QPushButton::clicked, this, [this] { logica_.GoogleMapsButtonClick(); });
  r->addRow(kaart);
  auto* panorama = new QPushButton(QT("Cyclorama"));
  k_.Zichtbaar(panorama, l.Cyclorama);
  connect(panorama, &QPushButton::clicked, this, [this] { logica_.CycloramaButtonClick(); });
  r->addRow(panorama);
  auto* rechts = new QVBoxLayout;
  lay->addLayout(rechts, 1);
  auto* punten = new QTableView;
  punten->setObjectName("GeografieStringGrid");
  k_.Lijst(punten, l.GeoPunten);
  rechts->addWidget(punten);
  rechts->addWidget(AanslLabel(k_, l.GeoLengte));
  auto* verwijder = new QPushButton(QT("Alles verwijderen"));
  connect(verwijder, &QPushButton::clicked, this, [this] {
    // The logic empties its points first; the refresh after it brings the table and the length
    // label in step.
    logica_.GeoVerwijderenButtonClick();
    k_.Toon();
  });
  rechts->addWidget(verwijder);
}

// Takes the same steps in the same order as TElementForm::Open, written out because Setup has the
// extra argument rzEnabled here. The logic is set up and shown before the widgets are refreshed,
// so that they read the new element and not the previous one. Without a presentation null is
// passed on, and VoorOk then writes no appearance.
void TAansluitingForm::Vul(TAansluiting& element, TElementPresentatie* presentatie, TNetwerk& netwerk, bool editable,
                           bool rzEnabled) {
  logica_.Setup(element, presentatie, netwerk, editable, rzEnabled);
  ZetEditable(editable);
  logica_.FormShow();
  ToonNaSetup(presentatie ? logica_.W.EditPresentatie : nullptr);
}

TModalResult TAansluitingForm::Bewerk(TNetwerk& netwerk, TAansluiting& element, TElementPresentatie* presentatie,
                                      bool editable, bool rzEnabled) {
  TAansluitingForm& f = EnkelDialoog<TAansluitingForm>();
  // Filling comes before showing, since ToonAls returns only with the result of the dialog.
  f.Vul(element, presentatie, netwerk, editable, rzEnabled);
  return f.ToonAls(f);
}

}  // namespace wexa
