/*
 * Builds the dialogs for a fuse, a circuit breaker, a load switch and a measuring field on one
 * common form. The base constructor lays the header rows; each dialog then adds its own rows and
 * pages, after those the shared pages, and opens on the first page. Small helpers make a widget
 * and tie it to a value of the logic through k_. After a click the logic runs first and k_.Toon()
 * then brings the widgets up to date. The measuring field's two grids are instead copied by hand,
 * under a flag that tells filling from typing.
 */
#include "gui/editors/fschakelaars.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "core/model/gedeeld.h"
#include "core/model/types.h"
#include "core/windows/editors/meetveldprofiel.h"
#include "core/windows/editors/poorten.h"
#include "gui/editors/beeldframe.h"
#include "gui/editors/fpopfullgrafiek.h"
#include "gui/editors/fpopupgrafiek.h"
#include "gui/grafiekgetallen.h"
#include "gui/qtekst.h"
#include "gui/raster.h"

namespace wexa {

namespace {

// Made without a parent; the layout that takes the label supplies one, and with it the ownership.
QLabel* Label(TKoppelingen& k, const TTekstLabel& m) {
  auto* l = new QLabel;
  k.Label(l, m);
  return l;
}

QComboBox* Lijst(TKoppelingen& k, TKeuze& m, const char* naam, std::function<void()> bijKeuze) {
  auto* c = new QComboBox;
  c->setObjectName(naam);
  c->setMaxVisibleItems(35);
  // Keeps the list wide enough for 24 characters even while its entries are short or absent.
  c->setMinimumContentsLength(24);
  k.Keuze(c, m, std::move(bijKeuze));
  return c;
}

QCheckBox* Vink(TKoppelingen& k, TVinkje& m, const char* tekst, const char* naam, std::function<void()> bijKlik = {}) {
  auto* c = new QCheckBox(QT(tekst));
  c->setObjectName(naam);
  k.Vinkje(c, m, std::move(bijKlik));
  return c;
}

// A button whose enabled state is read from m again at each refresh, and whose click refreshes all
// couplings after klik has run. The connection ends with ouder, while k and m are held by
// reference and must last as long as the button. The object name is the same for each button, so a
// dialog with another name in mind sets it afterwards.
QPushButton* Knop(TKoppelingen& k, const TBediening& m, const char* tekst, std::function<void()> klik, QObject* ouder) {
  auto* b = new QPushButton(QT(tekst));
  b->setObjectName("StandaardButton");
  k.Toon([b, &m] { b->setEnabled(m.Actief); });
  QObject::connect(b, &QPushButton::clicked, ouder, [&k, klik] {
    klik();
    k.Toon();
  });
  return b;
}

// A row of a widget with another beside it.
QWidget* Naast(QWidget* a, QWidget* b) {
  auto* w = new QWidget;
  auto* lay = new QHBoxLayout(w);
  lay->setContentsMargins(0, 0, 0, 0);
  // The stretch gives all spare width to a, while b keeps its own size.
  lay->addWidget(a, 1);
  lay->addWidget(b);
  return w;
}

}  // namespace

// Lays the four header rows that the switch dialogs have in common. kopRijen_ is kept as a member
// because the derived constructors append their own rows below these.
TSchakelaarForm::TSchakelaarForm(QWidget* parent, const char* caption, TSchakelaarKop& kop)
    : TObjectForm(parent, caption) {
  kopRijen_ = new QFormLayout(kop_);
  kopRijen_->setContentsMargins(0, 0, 0, 0);
  auto* naam = naam_ = new QLineEdit;
  naam->setObjectName("NaamEdit");
  naam->setMaxLength(25);
  k_.Tekst(naam, kop.Naam);
  naamFocus_ = true;
  kopRijen_->addRow(QT("Naam"), naam);
  auto* knoop = new QWidget;
  auto* knoopLay = new QHBoxLayout(knoop);
  knoopLay->setContentsMargins(0, 0, 0, 0);
  QLabel* knoopNaam = Label(k_, kop.KnooppuntNaam);
  knoopNaam->setObjectName("KnooppuntNaamLabel");
  QLabel* knoopUnom = Label(k_, kop.KnooppuntUnom);
  knoopUnom->setObjectName("KnooppuntUnomLabel");
  knoopLay->addWidget(knoopNaam, 1);
  knoopLay->addWidget(knoopUnom);
  kopRijen_->addRow(QT("Knooppunt"), knoop);
  QLabel* afgaand = Label(k_, kop.Afgaand);
  afgaand->setObjectName("Afgaandlabel");
  kopRijen_->addRow(QT("Afgaand"), afgaand);
  QLabel* veld = Label(k_, kop.Veld);
  veld->setObjectName("VeldLabel");
  kopRijen_->addRow(QT("Veld"), veld);
}

void TSchakelaarForm::NaamHint(const char* hint) {
  naam_->setToolTip(QT(hint));
  // The form layout made the label itself from the row's text, so it has to be looked up before it
  // can get the same hint as the field.
  if (QWidget* label = kopRijen_->labelForField(naam_)) label->setToolTip(QT(hint));
}

void TSchakelaarForm::MaakGedeeld(TGedeeldeTabs& tabs) {
  // Kept because SchrijfPresentatie needs the picture page later. The constructors call this after
  // adding their own pages.
  gedeeld_ = MaakGedeeldePaginas(tabs);
}

// Adds a page with a chart that is made anew from grafiek at each refresh. grafiek is held by
// reference, so it must live as long as the view.
QChartView* TSchakelaarForm::KarakteristiekPagina(const char* titel, const TPopupGrafiek& grafiek) {
  QWidget* p = NieuwePagina(titel);
  auto* lay = new QVBoxLayout(p);
  auto* view = new QChartView;
  view->setObjectName("KarakteristiekChart");
  view->setMinimumSize(420, 320);
  view->setRenderHint(QPainter::Antialiasing);
  lay->addWidget(view);
  k_.Toon([view, &grafiek] {
    QChart* oud = view->chart();
    view->setChart(MaakGrafiek(grafiek));
    // setChart hands the old chart back to the caller instead of deleting it. It is deleted only
    // after the exchange, when the view no longer uses it.
    delete oud;
  });
  return view;
}

void TSchakelaarForm::SchrijfPresentatie(TSecundairPresentatie* werkPresentatie) {
  // Does nothing without a presentation to write to or when the dialog has no picture page.
  if (werkPresentatie && gedeeld_.Beeld) gedeeld_.Beeld->GetOut(werkPresentatie);
}


// ---- Fuse ----

TSmeltveiligheidForm::TSmeltveiligheidForm(QWidget* parent) : TSchakelaarFormVan(parent, "Smeltveiligheid") {
  // The lambdas capture l by reference, which binds them to the member l_ itself, so they stay
  // valid after the constructor has returned.
  TSmeltveiligheidDialoog& l = l_;
  NaamHint("Naam van de smeltveiligheid");
  setSizeGripEnabled(true);
  QComboBox* type = Lijst(k_, l.Type, "TypeComboBox", [&l] { l.TypeComboBoxClick(); });
  kopRijen_->addRow(QT("Type"), Naast(type, Knop(k_, l.StandaardButton, "Standaard", [&l] { l.StandaardButtonClick(); }, this)));
  QLabel* inom = Label(k_, l.InomLabel);
  inom->setObjectName("InomLabel");
  kopRijen_->addRow(QString(), inom);
  kopRijen_->addRow(QString(), Vink(k_, l.Standaardiseerbaar, "Standaardiseerbaar", "StandaardiseerbaarCheckBox"));
  KarakteristiekPagina("Karakteristiek", l.Karakteristiek);
  MaakGedeeld(l.Tabs);
  // The dialog opens on its first page, whichever page was current after building.
  paginas_->setCurrentIndex(0);
}

// ---- Circuit breaker ----

TVermogenSchakelaarForm::TVermogenSchakelaarForm(QWidget* parent) : TSchakelaarFormVan(parent, "Vermogenschakelaar") {
  TVermogenSchakelaarDialoog& l = l_;
  NaamHint("Naam van de vermogenschakelaar");
  kopRijen_->addRow(QT("Vermogenschakelaartype"), Lijst(k_, l.Type, "TypeComboBox", [&l] { l.TypeComboBoxClick(); }));
  // Choosing a current protection can make the logic ask for another page, hence NaarPagina after
  // the choice.
  QComboBox* stroom = Lijst(k_, l.StroomType, "StroomTypeComboBox", [this, &l] {
    l.StroomTypeComboBoxClick();
    NaarPagina();
  });
  QPushButton* standaard = Knop(
      k_, l.StandaardStroomButton, "Standaard",
      [this, &l] {
        l.StandaardStroomButtonClick();
        NaarPagina();
      },
      this);
  // Replaces the name that Knop gives to every button.
  standaard->setObjectName("StandaardStroomButton");
  kopRijen_->addRow(QT("Stroombeveiligingtype"), Naast(stroom, standaard));
  QLabel* stroomInom = Label(k_, l.StroomtypeInomLabel);
  stroomInom->setObjectName("StroomtypeInomLabel");
  kopRijen_->addRow(QString(), stroomInom);
  kopRijen_->addRow(QT("Spanningsbeveiligingtype"),
                    Lijst(k_, l.SpanningType, "SpanningTypeComboBox", [&l] { l.SpanningTypeComboBoxClick(); }));
  auto* vinkjes = new QWidget;
  auto* vinkjesLay = new QHBoxLayout(vinkjes);
  vinkjesLay->setContentsMargins(0, 0, 0, 0);
  vinkjesLay->addWidget(Vink(k_, l.Standaardiseerbaar, "Standaardiseerbaar", "StandaardiseerbaarCheckBox"));
  vinkjesLay->addWidget(Vink(k_, l.AardfoutBeveiliging, "Aardlekbeveiliging", "AardfoutBeveiligingCheckBox",
                             [&l] { l.AardfoutBeveiligingCheckBoxClick(); }));
  vinkjesLay->addStretch();
  kopRijen_->addRow(QString(), vinkjes);

  QWidget* schakelaar = NieuwePagina("Vermogenschakelaar");
  auto* waarden = new QVBoxLayout(schakelaar);
  for (const TTekstLabel* m : {&l.InomLabel, &l.UnomLabel, &l.IkthermischLabel}) waarden->addWidget(Label(k_, *m));
  waarden->addStretch();
  KarakteristiekPagina("Karakteristiek", l.Karakteristiek);
  // KarakteristiekPagina returns the chart view and not the page, so the page is taken as the last
  // one added. This has to stay directly after that call.
  karakteristiek_ = paginas_->widget(paginas_->count() - 1);

  stroombeveiliging_ = NieuwePagina("Stroombeveiliging");
  auto* trappen = new QFormLayout(stroombeveiliging_);
  static const char* const labels[6] = {"I>", "t>", "I>>", "t>>", "I>>>", "t>>>"};
  static const char* const hints[6] = {"Stroom voor traagste afschakeling", "Tijd van traagste afschakeling",
                                       "Stroom voor snellere afschakeling", "Tijd voor snellere afschakeling",
                                       "Stroom voor snelste afschakeling", "Tijd voor snelste afschakeling"};
  // The steps alternate between a current and a time, so the index decides the unit: i = 2 gives
  // "I>>" in A and i = 3 gives "t>>" in s. The label and hint tables have six entries, which is
  // the most that Trappen may hold.
  for (size_t i = 0; i < l.Trappen.size(); ++i) {
    GetalRij(*trappen, labels[i], l.Trappen[i], i % 2 == 0 ? "A" : "s", [&l, i] { l.TrapVerlaten(i); });
    // GetalRij has just added the last row, so its label is found through the field in row
    // rowCount() - 1.
    if (QWidget* label = trappen->labelForField(trappen->itemAt(trappen->rowCount() - 1, QFormLayout::FieldRole)->widget()))
      label->setToolTip(QT(hints[i]));
  }
  k_.Tab(paginas_, stroombeveiliging_, l.StroombeveiligingTab);
  QWidget* aardlek = NieuwePagina("Aardlekbeveiliging");
  auto* aard = new QFormLayout(aardlek);
  GetalRij(*aard, "Ie>", l.Iegroot, "A");
  GetalRij(*aard, "te>", l.tegroot, "s");
  k_.Tab(paginas_, aardlek, l.AardlekTab);
  MaakGedeeld(l.Tabs);
  paginas_->setCurrentIndex(0);
}

// Carries out the page change that the logic has asked for through its two flags. The refresh
// comes first, so that the tabs match the new choice before one of them is made current. A request
// for the protection page wins. One for the characteristic counts only if the user is on the
// protection page; on another page, such as the earth leakage one, they stay where they are.
void TVermogenSchakelaarForm::NaarPagina() {
  TVermogenSchakelaarDialoog& l = l_;
  k_.Toon();
  if (l.NaarStroombeveiliging) paginas_->setCurrentWidget(stroombeveiliging_);
  else if (l.NaarKarakteristiek && paginas_->currentWidget() == stroombeveiliging_)
    paginas_->setCurrentWidget(karakteristiek_);
  // Both flags are cleared even when no page was changed, so an old request cannot move the user
  // at a later choice.
  l.NaarStroombeveiliging = l.NaarKarakteristiek = false;
}

// ---- Load switch ----

TLastSchakelaarForm::TLastSchakelaarForm(QWidget* parent) : TSchakelaarFormVan(parent, "Lastschakelaar") {
  TLastSchakelaarDialoog& l = l_;
  kopRijen_->addRow(QT("Type"), Lijst(k_, l.Type, "TypeComboBox", [&l] { l.TypeComboBoxClick(); }));
  QWidget* schakelaar = NieuwePagina("Lastschakelaar");
  auto* waarden = new QVBoxLayout(schakelaar);
  // The ratings are plain labels: they follow the logic and cannot be typed over.
  for (const TTekstLabel* m : {&l.InomLabel, &l.UnomLabel, &l.IkthermischLabel}) waarden->addWidget(Label(k_, *m));
  waarden->addStretch();
  MaakGedeeld(l.Tabs);
  paginas_->setCurrentIndex(0);
}

// ---- Measuring field ----

namespace {

// Makes an empty grid of two columns whose rows can be dragged by their header. Dragging changes
// only the order on screen; an item keeps its logical row, which is why LeesGrid translates the
// row numbers.
QTableWidget* Grid(const char* naam, const char* kolom1, const char* kolom2) {
  auto* g = new TRaster<QTableWidget>(0, 2);
  g->setObjectName(naam);
  g->setHorizontalHeaderLabels({QT(kolom1), QT(kolom2)});
  g->verticalHeader()->setSectionsMovable(true);
  g->horizontalHeader()->setStretchLastSection(true);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  return g;
}

// Replaces the grid's content with rijen. Each setItem raises cellChanged, whose handlers clear
// and refill the same vector that is being read here, so the caller must have vullen_ set.
void VulGrid(QTableWidget* g, const std::vector<std::array<std::string, 2>>& rijen) {
  g->setRowCount(static_cast<int>(rijen.size()));
  for (int r = 0; r < g->rowCount(); ++r)
    for (int c = 0; c < 2; ++c) g->setItem(r, c, new QTableWidgetItem(QS(rijen[static_cast<size_t>(r)][static_cast<size_t>(c)])));
}

// The rows in the order shown (rows may have been moved), with an empty row kept at the end.
void LeesGrid(QTableWidget* g, std::vector<std::array<std::string, 2>>& rijen) {
  rijen.clear();
  for (int v = 0; v < g->rowCount(); ++v) {
    // Turns the place on screen into the logical row. With rows A, B, C and C dragged to the top,
    // v = 0, 1, 2 gives r = 2, 0, 1 and rijen becomes C, A, B.
    const int r = g->verticalHeader()->logicalIndex(v);
    std::array<std::string, 2> rij;
    // A cell without an item leaves its text empty, so each row still yields two strings.
    for (int c = 0; c < 2; ++c)
      if (const QTableWidgetItem* it = g->item(r, c)) rij[static_cast<size_t>(c)] = it->text().toStdString();
    rijen.push_back(rij);
  }
}

}  // namespace

TMeetveldForm::TMeetveldForm(QWidget* parent) : TSchakelaarFormVan(parent, "Meetveld") {
  TMeetveldDialoog& l = l_;
  setSizeGripEnabled(true);
  QWidget* trafos = NieuwePagina("Meettransformatoren");
  auto* rijen = new QGridLayout(trafos);
  static const char* const trafoNamen[3] = {"Spanningmeettransformator", "Stroommeettransformator 1",
                                            "Stroommeettransformator 2"};
  for (int i = 0; i < 3; ++i) {
    QCheckBox* c = Vink(k_, l.Trafo[static_cast<size_t>(i)], trafoNamen[i], trafoNamen[i]);
    c->setToolTip(QT(i == 0 ? "Spanningmeettransformator aanwezig" : "Stroommeettransformator aanwezig"));
    rijen->addWidget(c, i, 0);
    rijen->addWidget(new QLabel(QT("Functie")), i, 1);
    auto* functie = new QLineEdit;
    k_.Tekst(functie, l.Functie[static_cast<size_t>(i)]);
    rijen->addWidget(functie, i, 2);
  }
  rijen->setColumnStretch(2, 1);
  // The empty row 3 takes the spare height and keeps the three transformers together at the top.
  rijen->setRowStretch(3, 1);

  QWidget* metingen = NieuwePagina("Metingen");
  auto* metingenLay = new QHBoxLayout(metingen);
  auto* links = new QVBoxLayout;
  metingen_ = Grid("MetingenAdvStringGrid", "Datum", "Waarde");
  k_.Plek(metingen_, &l.Metingen);
  links->addWidget(metingen_, 1);
  auto* knoppen = new QHBoxLayout;
  auto* verwijderen = new QPushButton(QT("Verwijderen"));
  verwijderen->setToolTip(QT("Geselecteerden verwijderen"));
  auto* kopieren = new QPushButton(QT("Kopiëren"));
  kopieren->setToolTip(QT("Alles kopiëren"));
  knoppen->addWidget(verwijderen);
  knoppen->addWidget(kopieren);
  knoppen->addStretch();
  links->addLayout(knoppen);
  metingenLay->addLayout(links, 1);
  auto* rechts = new QVBoxLayout;
  staven_ = new QChartView;
  staven_->setObjectName("MetingenChart");
  staven_->setMinimumSize(320, 240);
  auto* grootheid = new QToolButton;
  grootheid->setText("...");
  grootheid->setObjectName("GrafiekGrootheidSpeedButton");
  rechts->addWidget(grootheid, 0, Qt::AlignRight);
  rechts->addWidget(staven_, 1);
  metingenLay->addLayout(rechts, 1);

  QWidget* bestanden = NieuwePagina("Metingenbestanden");
  auto* bestandenLay = new QVBoxLayout(bestanden);
  bestanden_ = Grid("MetingenBestandenStringGrid", "Bestandsnaam", "Kolom(men)");
  k_.Plek(bestanden_, &l.Bestanden);
  // The file name takes the room; a name still too long loses its middle, not its end.
  bestanden_->horizontalHeader()->setStretchLastSection(false);
  bestanden_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  bestanden_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  bestanden_->setTextElideMode(Qt::ElideMiddle);
  bestandenLay->addWidget(bestanden_);
  auto* grafiekKnoppen = new QHBoxLayout;
  // Both buttons do the same but for patroontype, which is captured by value, so each keeps its
  // own.
  for (const bool patroontype : {false, true}) {
    auto* knop = new QPushButton(QT(patroontype ? "Grafiek en profieltype" : "Grafiek"));
    knop->setObjectName(patroontype ? "ProfielGrafiekEnPatroontypeButton" : "ProfielGrafiekButton");
    connect(knop, &QPushButton::clicked, this, [this, &l, patroontype] {
      // The rows are read once more before the logic uses them, so the profiles follow the grid as
      // it is shown now.
      LeesGrid(bestanden_, l.Bestanden);
      TMeetveldGrafiek grafiek;
      l.ProfielGrafiekButtonClick(patroontype, grafiek);
      TPopfullGrafiekForm& venster = TPopfullGrafiekForm::Instance();
      // The window is one shared instance, so what an earlier chart left in it is cleared before
      // the new title and profiles go in.
      venster.Clear();
      venster.SetChartTitle(grafiek.Titel);
      for (const auto& p : grafiek.Profielen) venster.AddProfiel(*p);
      venster.Toon();
    });
    grafiekKnoppen->addWidget(knop);
  }
  grafiekKnoppen->addStretch();
  bestandenLay->addLayout(grafiekKnoppen);
  MaakGedeeld(l.Tabs);
  paginas_->setCurrentIndex(0);

  connect(metingen_, &QTableWidget::cellChanged, this, [this, &l](int rij, int) {
    if (vullen_) return;
    // Typing into the empty last row opens a new empty one below it.
    if (rij == metingen_->rowCount() - 1) {
      // setItem raises cellChanged for the new last row as well. Without the flag that would count
      // as typing in the last row and add rows without end. With three rows, typing in row 2 gives
      // exactly one new row, row 3.
      vullen_ = true;
      metingen_->insertRow(metingen_->rowCount());
      for (int c = 0; c < 2; ++c) metingen_->setItem(metingen_->rowCount() - 1, c, new QTableWidgetItem);
      vullen_ = false;
    }
    // The whole grid is read back, after which the logic works out the bars and the refresh draws
    // them.
    LeesGrid(metingen_, l.Metingen);
    l.DrawMetingen();
    k_.Toon();
  });
  // Dragging a row changes no cell and so raises no cellChanged; the new order has to be fetched
  // here.
  connect(metingen_->verticalHeader(), &QHeaderView::sectionMoved, this, [this, &l] { LeesGrid(metingen_, l.Metingen); });
  connect(bestanden_, &QTableWidget::cellChanged, this, [this, &l](int rij, int) {
    if (vullen_) return;
    if (rij == bestanden_->rowCount() - 1) {
      vullen_ = true;
      bestanden_->insertRow(bestanden_->rowCount());
      for (int c = 0; c < 2; ++c) bestanden_->setItem(bestanden_->rowCount() - 1, c, new QTableWidgetItem);
      vullen_ = false;
    }
    // No redraw follows, because the files are charted only when one of the two buttons is
    // pressed.
    LeesGrid(bestanden_, l.Bestanden);
  });
  connect(bestanden_->verticalHeader(), &QHeaderView::sectionMoved, this,
          [this, &l] { LeesGrid(bestanden_, l.Bestanden); });
  connect(bestanden_, &QTableWidget::cellDoubleClicked, this, [this](int rij, int kolom) {
    // Only the file name column opens the file dialog; the column numbers are just typed in.
    if (kolom != 0) return;
    QTableWidgetItem* it = bestanden_->item(rij, 0);
    // The dialog starts in the folder of the present name: for "/data/net/jan.xlsx" that is
    // "/data/net".
    const std::filesystem::path huidig = it ? it->text().toStdString() : std::string();
    const QString gekozen =
        QFileDialog::getOpenFileName(this, QT("Bestand selecteren"), QS(huidig.parent_path().string()),
                                     QT("Excel-bestanden") + " (*.xls *.xlsx)");
    // Cancelling gives an empty name and leaves the cell alone. A chosen name raises cellChanged
    // just as typing does, so it reaches the logic and, in the last row, adds a new empty row.
    if (!gekozen.isEmpty()) bestanden_->setItem(rij, 0, new QTableWidgetItem(gekozen));
  });
  connect(verwijderen, &QPushButton::clicked, this, [this, &l] {
    const QList<QTableWidgetSelectionRange> delen = metingen_->selectedRanges();
    if (delen.isEmpty()) return;
    // Held during the loop so that the grid is read and the chart redrawn once, not for every
    // cell.
    vullen_ = true;
    // The rows are blanked and not removed, so the ranges stay valid during the loop. A range from
    // row 2 to row 4 empties six cells and leaves three blank rows.
    for (const QTableWidgetSelectionRange& d : delen)
      for (int r = d.topRow(); r <= d.bottomRow(); ++r)
        for (int c = 0; c < 2; ++c) metingen_->setItem(r, c, new QTableWidgetItem);
    vullen_ = false;
    LeesGrid(metingen_, l.Metingen);
    l.DrawMetingen();
    k_.Toon();
  });
  connect(kopieren, &QPushButton::clicked, this, [&l] { SchrijfKlembord(l.KopieerTekst()); });
  connect(grootheid, &QToolButton::clicked, this, [this, &l] {
    l.GrafiekGrootheidClick();
    k_.Toon();
  });
  // Builds the bar chart anew at each refresh from the logic's bars. The set belongs to the
  // series, and the series and axes to the chart, so deleting the old chart frees them all.
  k_.Toon([this, &l] {
    auto* set = new QBarSet(QString());
    QStringList labels;
    double hoogste = 0;
    for (const TMetingStaaf& s : l.Staven) {
      *set << s.Waarde;
      labels << QS(s.Label);
      hoogste = std::max(hoogste, s.Waarde);
    }
    auto* grafiek = new QChart;
    ZetGrafiekGetallen(*grafiek);
    grafiek->legend()->hide();
    auto* serie = new QBarSeries;
    serie->append(set);
    grafiek->addSeries(serie);
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    // Upright labels in a small font let many bars stand side by side.
    x->setLabelsAngle(-90);
    QFont klein = x->labelsFont();
    klein.setPointSizeF(7);
    x->setLabelsFont(klein);
    auto* y = new QValueAxis;
    y->setTitleText(QS(l.GrafiekAs));
    y->setLabelFormat("%.0f");
    grafiek->addAxis(x, Qt::AlignBottom);
    grafiek->addAxis(y, Qt::AlignLeft);
    // An axis can be attached only once it and the series are in the same chart, hence after
    // addSeries and addAxis.
    serie->attachAxis(x);
    serie->attachAxis(y);
    // Leaves a tenth of room above the highest bar: 200 gives a range to 220, which
    // applyNiceNumbers may then round. Without a positive value hoogste stays 0 and the range to 1
    // keeps the axis from collapsing.
    y->setRange(0, hoogste > 0 ? 1.1 * hoogste : 1);
    y->applyNiceNumbers();
    QChart* oud = staven_->chart();
    staven_->setChart(grafiek);
    delete oud;
    // With no bars the whole view is hidden, so no empty axes are shown.
    staven_->setVisible(!l.Staven.empty());
  });
}

void TMeetveldForm::NaVul() {
  // Guards both fills: a cellChanged handler running halfway would overwrite the logic's rows with
  // a partly filled grid.
  vullen_ = true;
  VulGrid(metingen_, l_.Metingen);
  VulGrid(bestanden_, l_.Bestanden);
  vullen_ = false;
  // Puts the cursor in the last row, the one where typing adds a new measurement, and brings it
  // into view.
  metingen_->setCurrentCell(metingen_->rowCount() - 1, 0);
  metingen_->scrollToItem(metingen_->item(metingen_->rowCount() - 1, 0), QAbstractItemView::PositionAtCenter);
}

}  // namespace wexa
