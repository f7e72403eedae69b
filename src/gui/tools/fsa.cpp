/*
 * Runs a dialog with two tabs that do not feed each other. On the first, a load type fills four
 * input fields, or the user types them. Herbereken turns these and the radio choices into tabel_,
 * which supplies both the table on screen and the printed page. On the second, measured pairs of
 * yearly consumption and peak power go through LeesMetingen into two fits of alfa and beta, shown
 * as numbers and as curves on logarithmic axes. The fitted values stay on that tab and are not
 * copied into the input fields of the first.
 */
#include "gui/tools/fsa.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtGui/QClipboard>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "core/model/texthelpers.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/tools/rekenhulpveld.h"
#include "gui/qtekst.h"
#include "gui/raster.h"
#include "gui/tools/rekenhulpen.h"
#include "gui/print/afdrukbestand.h"
#include "platform/ui.h"

namespace wexa {

namespace {

// Button ids follow the order of items, counting from 0. Herbereken casts the checked id straight
// to an enum and indexes its text arrays with it, so reordering the items changes what is
// calculated. With three items and gekozen 2, the last one starts checked.
QButtonGroup* Keuzes(QWidget* ouder, QBoxLayout* lay, const char* titel, std::initializer_list<const char*> items,
                     int gekozen) {
  auto* g = new QGroupBox(QT(titel), ouder);
  auto* l = new QHBoxLayout(g);
  auto* groep = new QButtonGroup(ouder);
  int i = 0;
  for (const char* t : items) {
    auto* r = new QRadioButton(QT(t), g);
    groep->addButton(r, i);
    r->setChecked(i++ == gekozen);
    l->addWidget(r);
  }
  lay->addWidget(g);
  return groep;
}

// The result of the parse is dropped and v starts at 0, so text for which the parser leaves v
// alone counts as 0. Telling the user about bad input is left to the field check in Herbereken.
double Waarde(QLineEdit* e) {
  double v = 0;
  TryParseFloatText(e->text().toStdString(), v);
  return v;
}

}  // namespace

// Builds both tabs first and connects the signals afterwards, so filling the widgets here triggers
// no calculation. The type list stays empty until showEvent.
TDozevuZuvevovoForm::TDozevuZuvevovoForm(QWidget* parent) : QDialog(parent) {
  setObjectName("DozevuZuvevovoForm");
  setWindowTitle(QT("Zeduvu-Zedezuzu"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  auto* lay = new QVBoxLayout(this);
  Paginas = new QTabWidget(this);
  lay->addWidget(Paginas);

  auto* pmax = new QWidget(this);
  auto* pl = new QVBoxLayout(pmax);
  auto* typeGroep = new QGroupBox(QT("Belastingtype"), pmax);
  auto* tf = new QFormLayout(typeGroep);
  Type = new QComboBox(typeGroep);
  Type->setMaxVisibleItems(25);
  Type->setMinimumContentsLength(24);
  tf->addRow(QT("Naam"), Type);
  Index = new QComboBox(typeGroep);
  Index->addItems({"1", "2"});
  tf->addRow(QT("Index"), Index);
  Jaarverbruik = new QLineEdit("0", typeGroep);
  Cosinus = new QLineEdit("1", typeGroep);
  Alfa = new QLineEdit("0", typeGroep);
  Beta = new QLineEdit("0", typeGroep);
  tf->addRow(QT("Jaarverbruik (V)") + "  [kWh]", Jaarverbruik);
  tf->addRow(QT("Cosinus phi"), Cosinus);
  tf->addRow(QT("Alfa") + "  [* 0.001]", Alfa);
  tf->addRow(QT("Beta"), Beta);
  pl->addWidget(typeGroep);
  Aansluitwijze = Keuzes(pmax, pl, "Aansluitwijze", {"eenfasig, verdeeld over drie fasen", "eenfasig", "driefasig"}, 2);
  Soort = Keuzes(pmax, pl, "Berekening", {"maximaal", "gemiddeld", "minimaal"}, 0);
  auto* p1 = new QHBoxLayout();
  P1Label1 = new QLabel("Pmax,1", pmax);
  P1 = new QLineEdit(pmax);
  P1->setReadOnly(true);
  P1->setMaximumWidth(100);
  p1->addWidget(P1Label1);
  p1->addWidget(P1);
  p1->addWidget(new QLabel("kW", pmax));
  P1Label2 = new QLabel(pmax);
  p1->addWidget(P1Label2, 1);
  pl->addLayout(p1);
  PnLabel = new QLabel(pmax);
  pl->addWidget(PnLabel);
  auto* belastingen = new QGroupBox(QT("Belastingen"), pmax);
  auto* bl = new QVBoxLayout(belastingen);
  bl->addWidget(new QLabel(QT("I bij 231 V"), belastingen));
  // The model belongs to the dialog and is filled in place by Herbereken; the view only displays
  // it.
  model_ = new QStandardItemModel(16, 6, this);
  Tabel = new QTableView(belastingen);
  Tabel->setModel(model_);
  Tabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LijstZonderTab(Tabel);
  Tabel->verticalHeader()->hide();
  Tabel->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Tabel->setMinimumHeight(300);
  bl->addWidget(Tabel);
  auto* afdrukken = new QPushButton(QT("Afdrukken..."), belastingen);
  bl->addWidget(afdrukken, 0, Qt::AlignLeft);
  pl->addWidget(belastingen, 1);
  Paginas->addTab(pmax, "Pmax");

  auto* ab = new QWidget(this);
  auto* al = new QHBoxLayout(ab);
  auto* links = new QVBoxLayout();
  links->addWidget(new QLabel(QT("Pmax,n = alfa*Jaarverbruik,n + beta*wortel(Jaarverbruik,n)"), ab));
  // Plakken fills and clears exactly these 49 rows, so its limit has to change together with this
  // number. The cells start without items, which is why BerekenAlfaEnBeta checks for null.
  Metingen = new TRaster<QTableWidget>(49, 2, ab);
  Metingen->setHorizontalHeaderLabels({QT("Jaarverbruik,n (kWh)"), "Pmax,n (kW)"});
  Metingen->setColumnWidth(0, 160);
  Metingen->setColumnWidth(1, 120);
  Metingen->setContextMenuPolicy(Qt::CustomContextMenu);
  links->addWidget(Metingen, 1);
  auto* bereken = new QPushButton(QT("Berekenen"), ab);
  links->addWidget(bereken);
  // The fields are passed as references to pointers because the lambda creates the widgets and
  // stores them in the members. It must therefore run before anything uses AlfaAbs, BetaAbs,
  // AlfaRel or BetaRel.
  auto uitkomst = [&](const char* titel, QLineEdit*& a, QLineEdit*& b, const char* kleur) {
    auto* g = new QGroupBox(QT(titel), ab);
    auto* f = new QFormLayout(g);
    a = new QLineEdit(g);
    b = new QLineEdit(g);
    for (QLineEdit* e : {a, b}) {
      e->setReadOnly(true);
      e->setStyleSheet(QString("background: %1").arg(kleur));
    }
    f->addRow(QT("Alfa") + "  [* 0.001]", a);
    f->addRow(QT("Beta"), b);
    links->addWidget(g);
  };
  uitkomst("Absolute methode", AlfaAbs, BetaAbs, "#c8e6ff");
  uitkomst("Relatieve methode", AlfaRel, BetaRel, "#e0e0e0");
  al->addLayout(links);
  Grafiek = new QChartView(ab);
  Grafiek->setRenderHint(QPainter::Antialiasing);
  Grafiek->setMinimumSize(480, 360);
  al->addWidget(Grafiek, 1);
  Paginas->addTab(ab, QT("Alfa en beta"));

  // The activated signal comes from a choice by the user, not from setCurrentIndex. VulTypen can
  // thus refill the list without overwriting values typed into the fields.
  connect(Type, &QComboBox::activated, this, [this] { KiesType(); });
  connect(Index, &QComboBox::activated, this, [this] { KiesType(); });
  // Unlike activated, textChanged also fires on setText, so code that fills several of these
  // fields has to block their signals, as KiesType does.
  for (QLineEdit* e : {Jaarverbruik, Cosinus, Alfa, Beta})
    connect(e, &QLineEdit::textChanged, this, [this] { Herbereken(); });
  connect(Aansluitwijze, &QButtonGroup::idClicked, this, [this] { Herbereken(); });
  connect(Soort, &QButtonGroup::idClicked, this, [this] { Herbereken(); });
  connect(bereken, &QPushButton::clicked, this, [this] { BerekenAlfaEnBeta(); });
  connect(Metingen, &QTableWidget::cellChanged, this, [this] { WisFit(); });
  connect(Metingen, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    QMenu menu(this);
    menu.addAction(QT("Plakken"), this, [this] { Plakken(QGuiApplication::clipboard()->text()); });
    // For a scroll area such as this table the requested position is relative to the viewport, not
    // to the outer widget with its headers, so the viewport has to do the mapping.
    menu.exec(Metingen->viewport()->mapToGlobal(p));
  });
  connect(afdrukken, &QPushButton::clicked, this, [this] {
    QPrinter printer;
    if (ChoosePrinter(printer, this)) PrintOnChosenPrinter(printer, [this](QPrinter& p) { return DrukAf(p); });
  });
  VoegResultaatKopierenToe(this);
  Grafiek->setChart(new QChart());
  // Comes last because it reads the input fields and radio groups and writes to the labels and
  // model_. It gives the dialog a complete table for the starting values: consumption 0, cosinus
  // 1, alfa and beta 0.
  Herbereken();
}

// Refills the list at each show, so it follows the LoadTypes of that moment, also when the dialog
// is reused.
void TDozevuZuvevovoForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  VulTypen();
}

// Keeps the selection by name, since positions may have shifted. If the name is gone, findText
// gives -1 and nothing is selected; with duplicate names the first one is taken. Items are added
// in the order of LoadTypes, because KiesType uses the list position as an index into it.
void TDozevuZuvevovoForm::VulTypen() {
  const QString was = Type->currentText();
  Type->clear();
  for (const TBelastingType* t : LoadTypes) Type->addItem(QS(t->Naam));
  Type->setCurrentIndex(Type->findText(was));
}

void TDozevuZuvevovoForm::KiesType() {
  const int i = Type->currentIndex();
  // The value arrays of a type are read at 1 and 2, while the combo box counts from 0: choosing
  // "2" is position 1 and gives k = 2.
  const int k = Index->currentIndex() + 1;
  // The list is a snapshot from the last show, so the index is checked against the present size of
  // LoadTypes. Without a valid type the fields return to their starting values 0, 1, 0 and 0.
  const TBelastingType* t = i >= 0 && static_cast<size_t>(i) < LoadTypes.size() ? LoadTypes[i] : nullptr;
  // Without the blockers each setText that changes a field would run Herbereken on a mix of old
  // and new values. The single call at the end replaces those runs.
  const QSignalBlocker a(Jaarverbruik), b(Cosinus), c(Alfa), d(Beta);
  Jaarverbruik->setText(QS(FormatFloatAuto(t ? t->JaarVerbruik[k] : 0)));
  Cosinus->setText(QS(FormatFloatAuto(t ? t->Cosinus[k] : 1)));
  Alfa->setText(QS(FormatFloatAuto(t ? t->Alfa[k] : 0)));
  Beta->setText(QS(FormatFloatAuto(t ? t->Beta[k] : 0)));
  Herbereken();
}

// Reads all inputs from the widgets again on each call, so callers need not say what changed. The
// result is kept in tabel_ for AfdrukRegels.
void TDozevuZuvevovoForm::Herbereken() {
  // checkedId is -1 when no button is checked; the max turns that into the first choice, so the
  // array lookups below stay in range.
  const auto wijze = static_cast<TZeduvuAansluitwijze>(std::max(0, Aansluitwijze->checkedId()));
  const auto soort = static_cast<TZeduvuSoort>(std::max(0, Soort->checkedId()));
  // Each field shows its own check; the table takes what reads.
  for (auto [e, min, max] : {std::tuple{Jaarverbruik, -1e8, 1e8}, std::tuple{Cosinus, -1.0, 1.0},
                             std::tuple{Alfa, 0.0, 4.0}, std::tuple{Beta, 0.0, 1.0}}) {
    double v = 0;
    ToonVeldToestand(e, ValidateRealField(e->text().toStdString(), min, max, v));
  }
  // Calculates even when a field failed its check above: the check marks the field but does not
  // stop the calculation.
  tabel_ = UpdateLoadTable(wijze, soort, Waarde(Jaarverbruik), Waarde(Cosinus), Waarde(Alfa), Waarde(Beta));
  P1->setText(QS(tabel_.P1));
  static const char* kP1[3] = {"Pmax,1", "Pgem,1", "Pmin,1"};
  static const char* kP1Formule[3] = {"Pmax,1 = alfa*V     + beta*wortel(V)", "Pgem,1 = alfa*V",
                                      "Pmin,1 = alfa*V     - beta*wortel(V)"};
  // With the load spread over three phases the root is taken per phase and counted three times.
  // For V*n = 300 the beta term reads 3*beta*wortel(100) = 30*beta, against about 17.3*beta in
  // kPn.
  static const char* kPnDrie[3] = {"Pmax,n = alfa*V*n + 3*beta*wortel(V*n/3)", "Pgem,n = alfa*V*n",
                                   "Pmin,n = alfa*V*n - 3*beta*wortel(V*n/3)"};
  static const char* kPn[3] = {"Pmax,n = alfa*V*n + beta*wortel(V*n)", "Pgem,n = alfa*V*n",
                               "Pmin,n = alfa*V*n - beta*wortel(V*n)"};
  P1Label1->setText(soort == zsGemiddeld ? QT(kP1[soort]) : QString(kP1[soort]));
  P1Label2->setText(QT(kP1Formule[soort]));
  PnLabel->setText(QT(wijze == zaEenfasigVerdeeld ? kPnDrie[soort] : kPn[soort]));
  for (int k = 0; k < 6; ++k) model_->setHeaderData(k, Qt::Horizontal, QS(tabel_.Koppen[k]));
  for (int r = 0; r < static_cast<int>(tabel_.Rijen.size()); ++r) {
    const TZeduvuRij& rij = tabel_.Rijen[r];
    const std::string cellen[6] = {std::to_string(rij.n), rij.nP1, rij.g, rij.Pn, rij.Qn, rij.In};
    for (int k = 0; k < 6; ++k) {
      auto* item = new QStandardItem(QS(cellen[k]));
      item->setTextAlignment(k == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
      // The model takes ownership of the new item and deletes the one it replaces, so
      // recalculating at each keystroke does not pile up items.
      model_->setItem(r, k, item);
    }
  }
}

// Removing the series also deletes them. The axes stay on the chart with their last range until
// BerekenAlfaEnBeta puts a new chart in place.
void TDozevuZuvevovoForm::WisFit() {
  for (QLineEdit* e : {AlfaAbs, BetaAbs, AlfaRel, BetaRel}) e->clear();
  Grafiek->chart()->removeAllSeries();
}

// Replaces the whole table from row 0, whatever cell is selected. Lines beyond 49 and columns
// beyond the second are ignored, and a missing second column becomes an empty cell.
void TDozevuZuvevovoForm::Plakken(const QString& tekst) {
  const QSignalBlocker stil(Metingen);
  const QStringList regels = tekst.split('\n');
  int r = 0;
  for (; r < regels.size() && r < 49; ++r) {
    // Text copied on Windows can end its lines in \r\n, and the \r would stick to the last number.
    // "3500\t2\r\n" gives 3500 and 2 in row 0, and the piece after the final newline gives an
    // empty row 1.
    const QStringList velden = QString(regels[r]).remove('\r').split('\t');
    Metingen->setItem(r, 0, new QTableWidgetItem(velden.value(0)));
    Metingen->setItem(r, 1, new QTableWidgetItem(velden.size() > 1 ? velden[1] : QString()));
  }
  // Empties the remaining rows, so measurements from an earlier, longer list do not mix with the
  // pasted ones.
  for (; r < 49; ++r) {
    Metingen->setItem(r, 0, new QTableWidgetItem());
    Metingen->setItem(r, 1, new QTableWidgetItem());
  }
}

// Reads the table as text, lets LeesMetingen convert it, then fits and draws. Both early returns
// come before any result field or the chart is touched, so a refused calculation leaves them as
// they were.
void TDozevuZuvevovoForm::BerekenAlfaEnBeta() {
  std::vector<std::pair<std::string, std::string>> rijen;
  for (int r = 0; r < Metingen->rowCount(); ++r) {
    const QTableWidgetItem* a = Metingen->item(r, 0);
    const QTableWidgetItem* b = Metingen->item(r, 1);
    // A cell without an item is passed as empty text instead of being skipped, so positions in
    // rijen equal table rows.
    rijen.emplace_back(a ? a->text().toStdString() : std::string(), b ? b->text().toStdString() : std::string());
  }
  std::string melding;
  const auto metingen = LeesMetingen(rijen, melding);
  if (!melding.empty()) {
    UI().MessageDlg(melding, TMsgDlgType::mtError, mbCancel);
    return;
  }
  // Two unknowns, alfa and beta, need at least two measurements.
  if (metingen.size() < 2) {
    UI().MessageDlg(Vertaal("Minstens twee metingen zijn nodig."), TMsgDlgType::mtInformation, mbOK);
    return;
  }
  TZeduvuFit abs;
  // The absolute fit can fail; then the field says so and its curve is left out below. The
  // relative fit reports no failure and is always shown once this point is reached.
  const bool absGelukt = FitAbsoluut(metingen, abs);
  if (absGelukt) {
    AlfaAbs->setText(QS(FormatFloatDecimals(4, false, abs.Alfa1000)));
    BetaAbs->setText(QS(FormatFloatDecimals(4, false, abs.Beta)));
  } else {
    AlfaAbs->setText(QT("onbepaald"));
    BetaAbs->clear();
  }
  const TZeduvuFit rel = FitRelatief(metingen);
  AlfaRel->setText(QS(FormatFloatDecimals(3, false, rel.Alfa1000)));
  BetaRel->setText(QS(FormatFloatDecimals(3, false, rel.Beta)));

  auto* chart = new QChart();
  chart->legend()->hide();
  auto* x = new QLogValueAxis();
  x->setLabelFormat("%.0e");
  x->setMinorTickCount(8);
  x->setTitleText(QT("Jaarverbruik (kWh)"));
  auto* y = new QLogValueAxis();
  y->setLabelFormat("%.0e");
  y->setMinorTickCount(8);
  y->setTitleText(QT("Pmax (kW)"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  auto* punten = new QScatterSeries();
  punten->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
  punten->setMarkerSize(5);
  double maxV = 0;
  std::vector<std::pair<double, double>> gesorteerd = metingen;
  std::sort(gesorteerd.begin(), gesorteerd.end());
  for (auto [V, P] : gesorteerd) {
    if (P > 0) punten->append(V, P);  // a logarithmic axis shows nothing at or below zero
    maxV = std::max(maxV, V);
  }
  chart->addSeries(punten);
  // A series can be attached to an axis only when both are already on the chart, hence the order:
  // axes, series, attachAxis. The lambda below follows it too.
  punten->attachAxis(x);
  punten->attachAxis(y);
  auto lijn = [&](const TZeduvuFit& fit, const QColor& kleur) {
    auto* l = new QLineSeries();
    // The largest measured consumption is passed on as the limit for the curve. Points at or below
    // zero are dropped for the same reason as with the measurements.
    for (auto [V, P] : ZeduvuCurve(fit, maxV))
      if (P > 0) l->append(V, P);
    l->setColor(kleur);
    chart->addSeries(l);
    l->attachAxis(x);
    l->attachAxis(y);
  };
  if (absGelukt) lijn(abs, Qt::blue);
  lijn(rel, Qt::gray);
  // A logarithmic axis does not find its own range: powers of ten around what is drawn.
  double lx = 1e300, hx = 0, ly = 1e300, hy = 0;
  // The cast holds because only scatter and line series are added here, and both derive from
  // QXYSeries. Adding another kind of series to this chart would break it.
  for (QAbstractSeries* s : chart->series())
    for (const QPointF& p : static_cast<QXYSeries*>(s)->points()) {
      lx = std::min(lx, p.x()), hx = std::max(hx, p.x());
      ly = std::min(ly, p.y()), hy = std::max(hy, p.y());
    }
  // hx and hy are still 0 when nothing could be drawn, and a logarithm of that would give no
  // usable range.
  if (hx > 0 && hy > 0) {
    // Consumption from 1200 to 10000 gives an axis from 1000 to 100000: the factor 1.0001 lifts an
    // exact power of ten into the next decade. That keeps the largest point off the edge, and it
    // keeps the range from having zero width when all values are 1000.
    x->setRange(std::pow(10, std::floor(std::log10(lx))), std::pow(10, std::ceil(std::log10(hx * 1.0001))));
    y->setRange(std::pow(10, std::floor(std::log10(ly))), std::pow(10, std::ceil(std::log10(hy * 1.0001))));
  }
  // setChart hands the new chart to the view and releases the old one to the caller, so the old
  // one is deleted here, after the swap.
  QChart* oud = Grafiek->chart();
  Grafiek->setChart(chart);
  delete oud;
}

// Combines the fields as they are now with tabel_ from the last Herbereken. These agree because
// changes to the fields and radio buttons recalculate at once. The numbers are printed as Waarde
// reads them, not as typed.
std::vector<std::string> TDozevuZuvevovoForm::AfdrukRegels() const {
  const auto soort = static_cast<TZeduvuSoort>(std::max(0, Soort->checkedId()));
  static const char* kAansluit[3] = {"Aansluitwijze: eenfasig, verdeeld over drie fasen", "Aansluitwijze: eenfasig",
                                     "Aansluitwijze: driefasig"};
  static const char* kP1[3] = {"Pmax,1       :", "Pgem,1       :", "Pmin,1       :"};
  std::vector<std::string> r{"ZEDUVU-ZEDEZUZU VOOR BELASTINGTYPE", "",
                             Vertaal("Naam         :") + " " + Type->currentText().toStdString(), "",
                             Vertaal("Jaarverbruik :") + " " + FormatFloatAuto(Waarde(Jaarverbruik)) + " kWh",
                             Vertaal("Cosinus phi  :") + " " + FormatFloatAuto(Waarde(Cosinus)),
                             Vertaal("Alfa         :") + " " + FormatFloatAuto(Waarde(Alfa)) + " * 0.001",
                             Vertaal("Beta         :") + " " + FormatFloatAuto(Waarde(Beta)), "",
                             Vertaal(kAansluit[std::max(0, Aansluitwijze->checkedId())]), "",
                             Vertaal(kP1[soort]) + " " + tabel_.P1 + " kW", ""};
  for (const std::string& l : ZeduvuTabelRegels(tabel_, soort)) r.push_back(l);
  return r;
}

// Returns false when painting cannot start, after telling the user, and otherwise the result of
// closing the painter. The document name has to be set before begin to take effect.
bool TDozevuZuvevovoForm::DrukAf(QPrinter& printer) const {
  printer.setDocName(QT("Zeduvu-Zedezuzu"));
  QPainter p;
  if (!p.begin(&printer)) {
    UI().MessageDlg(Vertaal("Afdrukken is niet gelukt."), TMsgDlgType::mtError, mbOK);
    return false;
  }
  // The table's columns line up only in a fixed-pitch font.
  QFont font("Liberation Mono", 10);
  // Asks for another fixed-pitch font when the named one is not installed.
  font.setStyleHint(QFont::Monospace);
  p.setFont(font);
  // A margin of 20 mm in printer dots: at 600 dots per inch, 20 / 25.4 * 600 rounds to 472.
  const int marge = static_cast<int>(std::lround(20 / 25.4 * printer.resolution()));
  const int hoogte = p.fontMetrics().height();
  // drawText places the baseline at y, so the ascent is added to keep the top of the first line at
  // the margin. The metrics come from the painter after setFont, so they are in printer dots as
  // well.
  int y = marge + p.fontMetrics().ascent();
  for (const std::string& regel : AfdrukRegels()) {
    p.drawText(marge, y, QS(regel));
    y += hoogte;
  }
  return p.end();
}

}  // namespace wexa
