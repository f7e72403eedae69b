#include "gui/network/fbeveiligingen.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtGui/QClipboard>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <tuple>

#include "core/model/netwerk.h"
#include "core/model/texthelpers.h"
#include "core/windows/network/kleinedialogen.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"
#include "platform/ui.h"
#include "platform/utf8.h"

namespace wexa {

TBeveiligingsView::TBeveiligingsView(TBeveiligingenForm* form) : QChartView(form), form_(form) {
  setRenderHint(QPainter::Antialiasing);
  setRubberBand(QChartView::RectangleRubberBand);
}

void TBeveiligingsView::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  if (!Referentie || form_->Grafiek().Markeringen.empty()) return;
  painter->save();
  TQtCanvas canvas(*painter);
  QChart* c = chart();
  DrawMarks(
      canvas, form_->Grafiek(),
      [c, this](TStroomTijdPunt p) {
        const QPointF s = c->mapToPosition(QPointF(p.I, p.T), Referentie);
        return TPixelPoint{static_cast<int32_t>(std::lround(s.x())), static_cast<int32_t>(std::lround(s.y()))};
      },
      8);
  painter->restore();
}

namespace {

TDoubleEdit* Limietveld(QWidget* ouder, const char* naam, double waarde) {
  auto* e = new TDoubleEdit(ouder);
  e->SetMin(0.001);
  e->SetMax(1000000);
  e->SetSpeakingName(QT(naam));
  e->setMaxLength(7);
  e->WriteValue(waarde);
  e->setMaximumWidth(90);
  return e;
}

Qt::PenStyle AlsQtPen(TGrafiekPen p) {
  switch (p) {
    case TGrafiekPen::Streep: return Qt::DashLine;
    case TGrafiekPen::Punt: return Qt::DotLine;
    case TGrafiekPen::StreepPunt: return Qt::DashDotLine;
    case TGrafiekPen::StreepPuntPunt: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

QLogValueAxis* LogAs(const QString& titel, double min, double max) {
  auto* as = new QLogValueAxis();
  as->setBase(10);
  as->setLabelFormat("%g");
  as->setMinorTickCount(8);
  as->setMinorGridLineColor(QColor(192, 192, 192));
  as->setTitleText(titel);
  as->setRange(min, max);
  return as;
}

}  // namespace

TBeveiligingenForm& TBeveiligingenForm::Instance() {
  static TBeveiligingenForm* form = new TBeveiligingenForm();
  return *form;
}

TBeveiligingenForm::TBeveiligingenForm(QWidget* parent) : QDialog(parent) {
  setObjectName("BeveiligingenForm");
  setWindowTitle(QT("Beveiligingen"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  setMinimumSize(790, 400);
  auto* lay = new QVBoxLayout(this);
  Paginas = new QTabWidget(this);
  Chart = new TBeveiligingsView(this);
  Paginas->addTab(Chart, QT("Grafiek"));

  // The user characteristics.
  auto* kar = new QWidget(this);
  auto* kl = new QGridLayout(kar);
  kl->addWidget(new QLabel(QT("Naam"), kar), 0, 0);
  Naam = new QComboBox(kar);
  Naam->setEditable(true);
  Naam->setInsertPolicy(QComboBox::NoInsert);
  Naam->setMaxVisibleItems(20);
  Naam->setCompleter(nullptr);
  Naam->lineEdit()->setMaxLength(30);
  kl->addWidget(Naam, 0, 1);
  Toevoegen = new QToolButton(kar);
  Toevoegen->setText("+");
  Toevoegen->setToolTip(QT("Karakteristiek toevoegen"));
  Verwijderen = new QToolButton(kar);
  Verwijderen->setText("-");
  Verwijderen->setToolTip(QT("Karakteristiek verwijderen"));
  kl->addWidget(Toevoegen, 0, 2);
  kl->addWidget(Verwijderen, 0, 3);
  kl->addWidget(new QLabel(QT("Unom"), kar), 1, 0);
  Unom = new TDoubleEdit(kar);
  Unom->SetMin(0.000001);
  Unom->SetMax(10000);
  Unom->SetSpeakingName(QT("Unom"));
  Unom->setMaxLength(10);
  Unom->WriteValue(10);
  kl->addWidget(Unom, 1, 1);
  kl->addWidget(new QLabel("kV", kar), 1, 2);
  VasteTijd = new QCheckBox(QT("vaste tijd karakteristiek"), kar);
  kl->addWidget(VasteTijd, 2, 1);
  Punten = new QTableWidget(19, 2, kar);
  Punten->setHorizontalHeaderLabels({QT("I (A)"), QT("t (s)")});
  Punten->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  kl->addWidget(Punten, 3, 0, 1, 4);
  auto* rechts = new QVBoxLayout();
  rechts->addWidget(new QLabel(QT("Te plotten karakteristieken"), kar));
  TePlotten = new QListWidget(kar);
  rechts->addWidget(TePlotten, 1);
  kl->addLayout(rechts, 0, 4, 4, 1);
  // They live with the open network: say so where they are made.
  auto* opmerking = new QLabel(QT("Eigen karakteristieken worden niet in het netwerkbestand opgeslagen."), kar);
  opmerking->setWordWrap(true);
  kl->addWidget(opmerking, 4, 0, 1, 5);
  kl->setColumnStretch(1, 1);
  kl->setColumnStretch(4, 1);
  Paginas->addTab(kar, QT("Karakteristieken"));
  lay->addWidget(Paginas, 1);

  // The display options.
  auto* opties = new QGroupBox(this);
  auto* ol = new QGridLayout(opties);
  auto vak = [&](const char* tekst, bool aan, int r, int k) {
    auto* c = new QCheckBox(QT(tekst), opties);
    c->setChecked(aan);
    ol->addWidget(c, r, k);
    return c;
  };
  Stroombeveiligingen = vak("Stroombeveiligingen", true, 0, 0);
  Aardfoutbeveiligingen = vak("Aardfoutbeveiligingen", false, 1, 0);
  Thermischebeveiligingen = vak("Thermische beveiligingen", false, 2, 0);
  ThermBelastbaarheid = vak("Thermische belastbaarheid (I²t)", false, 0, 1);
  MotorAanloop = vak("Motoraanloop", false, 1, 1);
  Inrush = vak("Inrushstromen", false, 2, 1);
  Kortsluitstromen = vak("Kortsluitstromen", false, 3, 1);
  ZelfdeSpanning = vak("Bij", true, 0, 2);
  Spanning = new QComboBox(opties);
  Spanning->setMinimumContentsLength(6);
  auto* sp = new QHBoxLayout();
  sp->addWidget(Spanning);
  sp->addWidget(new QLabel("kV", opties));
  ol->addLayout(sp, 0, 3);
  ZijdeLabel = new QLabel(QT("Zijde"), opties);
  Zijde = new QComboBox(opties);
  Zijde->addItems({QT("primaire (w1)"), QT("secundaire (w2)"), QT("tertiaire (w3)")});
  Zijde->setCurrentIndex(-1);
  ol->addWidget(ZijdeLabel, 1, 2);
  ol->addWidget(Zijde, 1, 3);
  Arcering = vak("Arcering", true, 2, 2);
  ol->addWidget(new QLabel(QT("Kleur en stijl"), opties), 0, 4);
  KleurEnStijl = new QComboBox(opties);
  for (const char* t : {"beeldkleur, geen stijl", "beeldkleur, stijl", "kleur, geen stijl", "kleur, stijl",
                        "zwart, geen stijl", "zwart, stijl"})
    KleurEnStijl->addItem(QT(t));
  KleurEnStijl->setCurrentIndex(2);
  ol->addWidget(KleurEnStijl, 0, 5);
  ol->addWidget(new QLabel(QT("Dikte"), opties), 1, 4);
  Dikte = new QSpinBox(opties);
  Dikte->setRange(1, 5);
  Dikte->setValue(3);
  ol->addWidget(Dikte, 1, 5);
  ol->addWidget(new QLabel(QT("Lettergrootte"), opties), 2, 4);
  Lettergrootte = new QSpinBox(opties);
  Lettergrootte->setRange(5, 50);
  Lettergrootte->setValue(8);
  ol->addWidget(Lettergrootte, 2, 5);
  AutoGrenzen = vak("Automatische grafiekgrenzen", true, 0, 6);
  auto* gl = new QGridLayout();
  Imin = Limietveld(opties, "Imin", 10);
  Imax = Limietveld(opties, "Imax", 100000);
  Tmin = Limietveld(opties, "tmin", 0.01);
  Tmax = Limietveld(opties, "tmax", 1000);
  const std::pair<const char*, TDoubleEdit*> grenzen[] = {{"Imin", Imin}, {"Imax", Imax}, {"tmin", Tmin}, {"tmax", Tmax}};
  for (int i = 0; i < 4; ++i) {
    gl->addWidget(new QLabel(QT(grenzen[i].first), opties), i / 2, (i % 2) * 3);
    gl->addWidget(grenzen[i].second, i / 2, (i % 2) * 3 + 1);
    gl->addWidget(new QLabel(i < 2 ? "A" : "s", opties), i / 2, (i % 2) * 3 + 2);
  }
  ol->addLayout(gl, 1, 6, 2, 1);
  // The window's size on a row of its own below the options.
  auto* vg = new QHBoxLayout();
  AutoVensterGrootte = new QCheckBox(QT("Automatische venstergrootte"), opties);
  vg->addWidget(AutoVensterGrootte);
  VensterHoogte = Limietveld(opties, "Vensterhoogte", BeveiligingsVensterHoogte);
  VensterBreedte = Limietveld(opties, "Vensterbreedte", BeveiligingsVensterBreedte);
  for (auto [label, e, rij] : {std::tuple{"Hoogte", VensterHoogte, 0}, std::tuple{"Breedte", VensterBreedte, 1}}) {
    e->SetMin(0);
    e->SetMax(100000000);
    e->setMaxLength(10);
    e->setToolTip(QT(rij == 0 ? "Vensterhoogte" : "Vensterbreedte"));
    vg->addWidget(new QLabel(QT(label), opties));
    vg->addWidget(e);
    // Leaving the edit sizes the window; its resize shows the size it really got.
    connect(e, &QLineEdit::editingFinished, this, [this, e = e, rij = rij] {
      const int waarde = static_cast<int>(std::lround(e->ReadValue()));
      if (rij == 0) resize(width(), waarde);
      else resize(waarde, height());
    });
  }
  vg->addStretch(1);
  connect(AutoVensterGrootte, &QCheckBox::clicked, this, [this] { AutoVensterGrootteClick(); });
  // Typed sizes are open whenever the size is not automatic, also after a resize unchecked it.
  connect(AutoVensterGrootte, &QCheckBox::toggled, this, [this](bool aan) {
    VensterHoogte->setEnabled(!aan);
    VensterBreedte->setEnabled(!aan);
  });
  auto* knoppen = new QHBoxLayout();
  auto* afdrukken = new QPushButton(QT("Afdrukken..."), opties);
  auto* kopieren = new QPushButton(QT("Kopiëren"), opties);
  MarksVerwijderen = new QToolButton(opties);
  MarksVerwijderen->setText(QT("Marks verwijderen"));
  MarksVerwijderen->setVisible(false);
  auto* sluiten = new QPushButton(QT("Sluiten"), opties);
  sluiten->setDefault(true);
  knoppen->addWidget(afdrukken);
  knoppen->addWidget(kopieren);
  knoppen->addWidget(MarksVerwijderen);
  knoppen->addStretch(1);
  knoppen->addWidget(sluiten);
  ol->addLayout(knoppen, 3, 2, 1, 5);
  ol->addLayout(vg, 4, 0, 1, 7);
  lay->addWidget(opties);

  // Switching a kind off takes its marks with it.
  const std::pair<QCheckBox*, TBevKarakteristiekSoort> soorten[] = {
      {Stroombeveiligingen, bksStroom},       {Aardfoutbeveiligingen, bksAard},
      {Thermischebeveiligingen, bksThermisch}, {ThermBelastbaarheid, bksThermischeBelastbaarheid},
      {MotorAanloop, bksMotoraanloop},         {Inrush, bksInrush},
      {Kortsluitstromen, bksKortsluitstromen}};
  for (auto [vakje, soort] : soorten)
    connect(vakje, &QCheckBox::toggled, this, [this, soort = soort](bool aan) {
      if (!aan) RemoveMarks(grafiek_, soort);
      const bool zijde = grafiek_.bDwTrafosAanwezig && ThermBelastbaarheid->isChecked();
      ZijdeLabel->setVisible(zijde);
      Zijde->setVisible(zijde);
      BuildCurves();
    });
  for (QCheckBox* c : {ZelfdeSpanning, Arcering, AutoGrenzen}) connect(c, &QCheckBox::toggled, this, [this] { BuildCurves(); });
  for (QComboBox* c : {Spanning, Zijde, KleurEnStijl})
    connect(c, &QComboBox::activated, this, [this] { BuildCurves(); });
  connect(Dikte, &QSpinBox::valueChanged, this, [this] { BuildCurves(); });
  connect(Lettergrootte, &QSpinBox::valueChanged, this, [this] { Teken(); });
  for (TDoubleEdit* e : {Imin, Imax, Tmin, Tmax})
    connect(e, &QLineEdit::editingFinished, this, [this] {
      if (!AutoGrenzen->isChecked()) Teken();
    });
  connect(afdrukken, &QPushButton::clicked, this, [this] { Afdrukken(); });
  connect(kopieren, &QPushButton::clicked, this, [this] { Kopieren(); });
  connect(MarksVerwijderen, &QToolButton::clicked, this, [this] {
    RemoveMarks(grafiek_, bksGeen);
    Teken();
  });
  connect(sluiten, &QPushButton::clicked, this, [this] { Sluiten(); });
  connect(Toevoegen, &QToolButton::clicked, this, [this] { VoegKarakteristiekToe(); });
  connect(Verwijderen, &QToolButton::clicked, this, [this] { VerwijderKarakteristiek(); });
  connect(Naam, &QComboBox::activated, this, [this](int i) { KiesKarakteristiek(i); });
  connect(Naam, &QComboBox::editTextChanged, this, [this](const QString& t) {
    if (t.isEmpty()) KiesKarakteristiek(-1);
  });
  connect(Unom, &QLineEdit::editingFinished, this, [this] {
    if (TEigenKarakteristiek* e = Bewerkte()) e->Unom = Unom->ReadValue();
  });
  connect(VasteTijd, &QCheckBox::toggled, this, [this](bool aan) {
    if (TEigenKarakteristiek* e = Bewerkte()) e->VasteTijd = aan;
  });
  connect(Punten, &QTableWidget::cellChanged, this, [this] { NeemPuntenOver(); });
  connect(TePlotten, &QListWidget::itemChanged, this, [this] {
    for (int i = 0; i < TePlotten->count() && i < static_cast<int>(grafiek_.EditEigenKarakteristieken.size()); ++i)
      grafiek_.EditEigenKarakteristieken[i].Plotten = TePlotten->item(i)->checkState() == Qt::Checked;
  });
  // Back on the chart, it draws the working copies as they now are.
  connect(Paginas, &QTabWidget::currentChanged, this, [this](int pagina) {
    if (pagina == 0) {
      RemoveMarks(grafiek_, bksEigenKarakteristiek);
      BuildCurves();
    } else {
      VulTePlotten();
    }
  });
  const TFormSize maat = BeveiligingsVensterBeginMaat(ProtectionFormSize);
  resize(maat.Width, maat.Height);
}

void TBeveiligingenForm::AutoVensterGrootteClick() {
  if (!AutoVensterGrootte->isChecked()) return;
  if (isMaximized()) showNormal();
  VensterHoogte->WriteValue(BeveiligingsVensterHoogte);
  VensterBreedte->WriteValue(BeveiligingsVensterBreedte);
  resize(width(), BeveiligingsVensterHoogte);
  resize(BeveiligingsVensterBreedte, BeveiligingsVensterHoogte);
  // The resize in between unchecked it.
  AutoVensterGrootte->setChecked(true);
}

void TBeveiligingenForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (!VensterHoogte) return;
  VensterHoogte->WriteValue(height());
  VensterBreedte->WriteValue(width());
  if (!IsAutomatischeVensterMaat(width(), height())) AutoVensterGrootte->setChecked(false);
}

void TBeveiligingenForm::hideEvent(QHideEvent* event) {
  ProtectionFormSize = {width(), height()};
  QDialog::hideEvent(event);
}

void TBeveiligingenForm::Setup(TNetwerk& netwerk, TSheet* sheet) {
  wexa::Setup(grafiek_, netwerk, sheet);
  sluitBevestigd_ = false;
  bouwt_ = true;
  Naam->clear();
  for (const TEigenKarakteristiek& e : grafiek_.EditEigenKarakteristieken) Naam->addItem(QS(e.Naam));
  Naam->setCurrentIndex(-1);
  const std::pair<QCheckBox*, bool> vlaggen[] = {
      {Stroombeveiligingen, grafiek_.bStroombeveiligingen}, {Aardfoutbeveiligingen, grafiek_.bAardfoutbeveiligingen},
      {Thermischebeveiligingen, grafiek_.bThermischebeveiligingen},
      {ThermBelastbaarheid, grafiek_.bThermischeBelastbaarheid}, {MotorAanloop, grafiek_.bMotoraanloop},
      {Inrush, grafiek_.bInrush}, {Kortsluitstromen, grafiek_.bKortsluitstromen}};
  for (auto [vakje, aan] : vlaggen) {
    vakje->setChecked(aan);
    vakje->setEnabled(aan);
  }
  const bool zijde = grafiek_.bDwTrafosAanwezig && grafiek_.bThermischeBelastbaarheid;
  ZijdeLabel->setVisible(zijde);
  Zijde->setVisible(zijde);
  AutoGrenzen->setChecked(true);
  Paginas->setCurrentIndex(0);
  KiesKarakteristiek(-1);
  VulTePlotten();
  bouwt_ = false;
  BuildCurves();
}

TBeveiligingsOpties TBeveiligingenForm::Opties() const {
  TBeveiligingsOpties o;
  o.Stroombeveiligingen = Stroombeveiligingen->isChecked();
  o.Aardfoutbeveiligingen = Aardfoutbeveiligingen->isChecked();
  o.Thermischebeveiligingen = Thermischebeveiligingen->isChecked();
  o.ThermischeBelastbaarheid = ThermBelastbaarheid->isChecked();
  o.Motoraanloop = MotorAanloop->isChecked();
  o.Inrush = Inrush->isChecked();
  o.Kortsluitstromen = Kortsluitstromen->isChecked();
  o.ZelfdeSpanning = ZelfdeSpanning->isChecked();
  o.Spanning = Spanning->currentText().toStdString();
  o.KleurEnStijl = KleurEnStijl->currentIndex();
  o.Dikte = Dikte->value();
  o.Zijde = Zijde->isVisible() || grafiek_.bDwTrafosAanwezig ? Zijde->currentIndex() : -1;
  return o;
}

void TBeveiligingenForm::BuildCurves() {
  if (bouwt_) return;
  bouwt_ = true;
  wexa::BuildCurves(grafiek_, Opties());
  Spanning->clear();
  for (const std::string& s : grafiek_.Spanningen) Spanning->addItem(QS(s));
  Spanning->setCurrentIndex(grafiek_.SpanningIndex);
  const bool meer = grafiek_.Spanningen.size() != 1;
  ZelfdeSpanning->setEnabled(meer);
  Spanning->setEnabled(meer);
  if (AutoGrenzen->isChecked()) {
    Imin->WriteValue(grafiek_.Limieten.Imin);
    Imax->WriteValue(grafiek_.Limieten.Imax);
    Tmin->WriteValue(grafiek_.Limieten.Tmin);
    Tmax->WriteValue(grafiek_.Limieten.Tmax);
  }
  for (TDoubleEdit* e : {Imin, Imax, Tmin, Tmax}) e->setEnabled(!AutoGrenzen->isChecked());
  bouwt_ = false;
  Teken();
}

// A typed limit of 0 or less has no place on a logarithmic axis: refused, and the edit shows the
// limit in force again.
void TBeveiligingenForm::ZetLimiet(TDoubleEdit* edit, double& limiet) {
  double v = 0;
  const bool getal = TryParseFloatText(edit->text().toStdString(), v);
  if (getal && v > 0) {
    limiet = v;
    return;
  }
  if (getal)
    UI().MessageDlg(Vertaal("De waarde moet groter dan 0 zijn (i.v.m. logaritmische schaal)!"), TMsgDlgType::mtError, mbOK);
  edit->WriteValue(limiet);
}

void TBeveiligingenForm::Teken() {
  if (!AutoGrenzen->isChecked()) {
    TAsLimieten& l = grafiek_.Limieten;
    ZetLimiet(Imin, l.Imin);
    ZetLimiet(Imax, l.Imax);
    ZetLimiet(Tmin, l.Tmin);
    ZetLimiet(Tmax, l.Tmax);
  }
  const TAsLimieten& l = grafiek_.Limieten;
  auto* chart = new QChart();
  chart->setTitle(QS(grafiek_.Titel));
  QFont letter = chart->titleFont();
  letter.setPointSize(Lettergrootte->value() + 2);
  chart->setTitleFont(letter);
  chart->legend()->setAlignment(Qt::AlignRight);
  auto* x = LogAs(QS(grafiek_.StroomAsTitel), l.Imin, std::max(l.Imax, l.Imin * 10));
  auto* y = LogAs("t (s)", l.Tmin, std::max(l.Tmax, l.Tmin * 10));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  std::vector<QXYSeries*> qs;
  Chart->Referentie = nullptr;
  for (size_t i = 0; i < grafiek_.Series.size(); ++i) {
    const TGrafiekSerie& s = grafiek_.Series[i];
    QXYSeries* q = s.Puntserie ? static_cast<QXYSeries*>(new QScatterSeries()) : new QLineSeries();
    q->setName(QS(s.Titel));
    for (const TStroomTijdPunt& p : s.Punten) q->append(p.I, p.T);
    chart->addSeries(q);
    q->attachAxis(x);
    q->attachAxis(y);
    if (!s.AutomatischeKleur) q->setColor(ToQColor(s.Kleur));
    if (!s.Puntserie) {
      QPen pen(q->color());
      pen.setWidth(s.Dikte);
      pen.setStyle(AlsQtPen(s.Pen));
      q->setPen(pen);
    } else {
      static_cast<QScatterSeries*>(q)->setMarkerSize(9);
    }
    if (!Chart->Referentie) Chart->Referentie = q;
    // A press on a curve pins a mark to it.
    connect(q, &QXYSeries::clicked, this, [this, i, q](const QPointF& p) {
      const TStroomTijd& punten = grafiek_.Series.at(i).Punten;
      int32_t k = -1;
      double best = 1e300;
      for (size_t j = 0; j < punten.size(); ++j) {
        const double d = std::hypot(std::log10(punten[j].I / p.x()), std::log10(punten[j].T / p.y()));
        if (d < best) best = d, k = static_cast<int32_t>(j);
      }
      const QPointF scherm = Chart->chart()->mapToPosition(p, q);
      if (AddMark(grafiek_, static_cast<int32_t>(i), k, p.x(), p.y(), static_cast<int32_t>(scherm.x()),
                  static_cast<int32_t>(scherm.y()))) {
        MarksVerwijderen->setVisible(true);
        Chart->viewport()->update();
      }
    });
    qs.push_back(q);
  }
  if (Arcering->isChecked()) {
    static constexpr Qt::BrushStyle kArcering[3] = {Qt::BDiagPattern, Qt::FDiagPattern, Qt::DiagCrossPattern};
    int n = 0;
    for (auto [a, b] : grafiek_.HatchSeriesIndices) {
      if (a < 0 || b < 0 || static_cast<size_t>(std::max(a, b)) >= qs.size()) continue;
      auto* boven = new QLineSeries();
      auto* onder = new QLineSeries();
      boven->append(qs[a]->points());
      onder->append(qs[b]->points());
      auto* vlak = new QAreaSeries(boven, onder);
      vlak->setPen(Qt::NoPen);
      vlak->setBrush(QBrush(qs[a]->color(), kArcering[n++ % 3]));
      chart->addSeries(vlak);
      vlak->attachAxis(x);
      vlak->attachAxis(y);
      for (QLegendMarker* m : chart->legend()->markers(vlak)) m->setVisible(false);
    }
  }
  QFont legenda = chart->legend()->font();
  legenda.setPointSize(Lettergrootte->value());
  chart->legend()->setFont(legenda);
  QChart* oud = Chart->chart();
  Chart->setChart(chart);
  delete oud;
  MarksVerwijderen->setVisible(!grafiek_.Markeringen.empty());
}

bool TBeveiligingenForm::SchrijfPdf(const QString& pad) {
  QPdfWriter pdf(pad);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageOrientation(QPageLayout::Landscape);
  QPainter p;
  if (!p.begin(&pdf)) return false;
  Chart->render(&p);
  return p.end();
}

void TBeveiligingenForm::Afdrukken() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  QPrintDialog dialoog(&printer, this);
  if (dialoog.exec() != QDialog::Accepted) return;
  QPainter p;
  if (!p.begin(&printer)) {
    UI().MessageDlg(Vertaal("Afdrukken is niet gelukt."), TMsgDlgType::mtError, mbOK);
    return;
  }
  Chart->render(&p);
  p.end();
}

void TBeveiligingenForm::Kopieren() { QGuiApplication::clipboard()->setPixmap(Chart->grab()); }

bool TBeveiligingenForm::EditsWijkenAf() const {
  const TNetwerk* n = grafiek_.ThisNetwerk;
  if (!n) return false;
  size_t i = 0;
  for (const TEigenKarakteristiek* e : n->EigenKarakteristiekLijst) {
    if (!e) continue;
    if (i >= grafiek_.EditEigenKarakteristieken.size()) return true;
    const TEigenKarakteristiek& w = grafiek_.EditEigenKarakteristieken[i++];
    if (w.Naam != e->Naam || w.Unom != e->Unom || w.VasteTijd != e->VasteTijd || w.I != e->I || w.T != e->T ||
        w.Plotten != e->Plotten)
      return true;
  }
  return i != grafiek_.EditEigenKarakteristieken.size();
}

void TBeveiligingenForm::Sluiten() {
  CommitEigenKarakteristieken(grafiek_);
  sluitBevestigd_ = true;
  accept();
}

void TBeveiligingenForm::reject() { Sluiten(); }

// The window's own close box asks before it drops edited characteristics (QDialog's own close
// would run reject, which is "Sluiten" here).
void TBeveiligingenForm::closeEvent(QCloseEvent* event) {
  TModalResult antwoord = mrNo;
  if (EditsWijkenAf())
    antwoord = UI().MessageDlg(Vertaal("De eigen karakteristieken zijn gewijzigd. Wijzigingen bewaren?"),
                               TMsgDlgType::mtConfirmation, mbYesNoCancel);
  if (antwoord == mrYes) {
    CommitEigenKarakteristieken(grafiek_);
    sluitBevestigd_ = true;
    done(QDialog::Accepted);
  } else if (antwoord == mrNo) {
    grafiek_.bEigenKarakteristiekenGewijzigd = false;
    done(QDialog::Rejected);
  } else {
    event->ignore();
    return;
  }
  event->accept();
}

void TBeveiligingenForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  sluitBevestigd_ = false;
}

TEigenKarakteristiek* TBeveiligingenForm::Bewerkte() {
  const std::string naam = Utf8UpperCase(Naam->currentText().toStdString());
  for (TEigenKarakteristiek& e : grafiek_.EditEigenKarakteristieken)
    if (Utf8UpperCase(e.Naam) == naam) return &e;
  return nullptr;
}

void TBeveiligingenForm::VulTePlotten() {
  const QSignalBlocker stil(TePlotten);
  TePlotten->clear();
  for (const TEigenKarakteristiek& e : grafiek_.EditEigenKarakteristieken) {
    auto* item = new QListWidgetItem(QS(e.Naam), TePlotten);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(e.Plotten ? Qt::Checked : Qt::Unchecked);
  }
}

void TBeveiligingenForm::KiesKarakteristiek(int index) {
  const QSignalBlocker stil(Punten);
  const QSignalBlocker stil2(VasteTijd);
  Punten->clearContents();
  if (index < 0 || static_cast<size_t>(index) >= grafiek_.EditEigenKarakteristieken.size()) {
    if (Naam->currentIndex() >= 0 || index < 0) Naam->setCurrentIndex(-1);
    double u = 0;
    if (TryParseFloatText(Spanning->currentText().toStdString(), u)) Unom->WriteValue(u);
    VasteTijd->setChecked(false);
    Punten->setRowCount(19);
    return;
  }
  const TEigenKarakteristiek& e = grafiek_.EditEigenKarakteristieken[index];
  Naam->setCurrentIndex(index);
  Unom->WriteValue(e.Unom);
  VasteTijd->setChecked(e.VasteTijd);
  const size_t n = std::min(e.I.size(), e.T.size());
  Punten->setRowCount(static_cast<int>(std::max<size_t>(19, n)));
  for (size_t k = 0; k < n; ++k) {
    Punten->setItem(static_cast<int>(k), 0, new QTableWidgetItem(QS(FormatFloatAuto(e.I[k]))));
    Punten->setItem(static_cast<int>(k), 1, new QTableWidgetItem(QS(FormatFloatAuto(e.T[k]))));
  }
}

void TBeveiligingenForm::NeemPuntenOver() {
  TEigenKarakteristiek* e = Bewerkte();
  if (!e) return;
  e->I.clear();
  e->T.clear();
  for (int r = 0; r < Punten->rowCount(); ++r) {
    const QTableWidgetItem* a = Punten->item(r, 0);
    const QTableWidgetItem* b = Punten->item(r, 1);
    double I = 0, T = 0;
    if (a && b && TryParseFloatText(a->text().toStdString(), I) && TryParseFloatText(b->text().toStdString(), T)) {
      e->I.push_back(I);
      e->T.push_back(T);
    }
  }
}

void TBeveiligingenForm::VoegKarakteristiekToe() {
  const std::string naam = Naam->currentText().toStdString();
  if (naam.empty()) {
    UI().MessageDlg(Vertaal("Naam van karakteristiek mag niet leeg zijn!") + "\r\n" + Vertaal("Vul de naam in."),
                    TMsgDlgType::mtError, mbOK);
    return;
  }
  if (Bewerkte()) return;  // a name differing only in letter case is the same characteristic
  TEigenKarakteristiek e;
  e.Naam = naam;
  e.Unom = Unom->ReadValue();
  e.VasteTijd = VasteTijd->isChecked();
  grafiek_.EditEigenKarakteristieken.push_back(e);
  Naam->addItem(QS(naam));
  Naam->setCurrentIndex(Naam->count() - 1);
  NeemPuntenOver();
  VulTePlotten();
}

void TBeveiligingenForm::VerwijderKarakteristiek() {
  TEigenKarakteristiek* e = Bewerkte();
  int i = -1;
  if (e) {
    i = static_cast<int>(e - grafiek_.EditEigenKarakteristieken.data());
    grafiek_.EditEigenKarakteristieken.erase(grafiek_.EditEigenKarakteristieken.begin() + i);
    Naam->removeItem(i);
    VulTePlotten();
  }
  const int n = Naam->count();
  KiesKarakteristiek(n == 0 ? -1 : i == n ? i - 1 : i);
}

}  // namespace wexa
