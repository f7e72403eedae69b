/*
 * Lets the user enter what to search for on the map, and draws the pins found. The dialog collects
 * its fields into `Velden` through `BtnOKClick`, which both the OK button and the Enter key call
 * before `accept`, so the values are ready when the dialog closes. `TekenZoekMarkers` stands apart
 * from the dialog: it draws the pins of the map window's scene with a painter and a conversion to
 * screen points supplied by the caller.
 */
#include "gui/map/frzoek.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "core/windows/map/kaartroute.h"
#include "core/windows/map/kaartvenster.h"
#include "gui/qtekst.h"

namespace wexa {

TRoutarazoekForm::TRoutarazoekForm(QWidget* parent) : QDialog(parent) {
  setObjectName("RoutarazoekForm");
  setWindowTitle(QT("Zoeken"));
  auto* grid = new QGridLayout(this);
  LandCbx = new QComboBox(this);
  for (const char* l : kZoekLanden) LandCbx->addItem(QString::fromLatin1(l));
  TextEdit = new QLineEdit(this);
  PlaatsEdit = new QLineEdit(this);
  StraatEdit = new QLineEdit(this);
  ZipEdit = new QLineEdit(this);
  NrEdit = new QLineEdit(this);
  XYEdit = new QLineEdit(this);
  ZipEdit->setMaximumWidth(110);
  NrEdit->setMaximumWidth(70);
  XYEdit->setPlaceholderText(QStringLiteral("155000 ; 463000"));
  int rij = 0;
  // Adds a captioned row and moves `rij` on, so the order of the calls is the order on screen. The
  // postcode row is built by hand because it holds two fields, and it must raise `rij` itself.
  auto regel = [&](const char* label, QWidget* veld) {
    auto* l = new QLabel(QT(label), this);
    l->setBuddy(veld);
    grid->addWidget(l, rij, 0);
    grid->addWidget(veld, rij++, 1);
  };
  regel("Land", LandCbx);
  regel("Zoekterm", TextEdit);
  regel("Plaats", PlaatsEdit);
  regel("Straat", StraatEdit);
  auto* postcode = new QHBoxLayout;
  postcode->addWidget(ZipEdit);
  auto* nrLabel = new QLabel(QT("Nr"), this);
  nrLabel->setBuddy(NrEdit);
  postcode->addSpacing(12);
  postcode->addWidget(nrLabel);
  postcode->addWidget(NrEdit);
  postcode->addStretch(1);
  auto* zipLabel = new QLabel(QT("Postcode"), this);
  zipLabel->setBuddy(ZipEdit);
  grid->addWidget(zipLabel, rij, 0);
  grid->addLayout(postcode, rij++, 1);
  regel("X ; Y", XYEdit);
  BtnOK = new QPushButton(QT("OK"), this);
  BtnCancel = new QPushButton(QT("Annuleren"), this);
  BtnOK->setDefault(true);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(BtnOK);
  knoppen->addWidget(BtnCancel);
  grid->addLayout(knoppen, rij, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  TextEdit->setMinimumWidth(260);
  // The dialog keeps the size its layout asks for and cannot be resized by the user.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setTabOrder(LandCbx, TextEdit);
  setTabOrder(TextEdit, PlaatsEdit);
  setTabOrder(PlaatsEdit, StraatEdit);
  setTabOrder(StraatEdit, ZipEdit);
  setTabOrder(ZipEdit, NrEdit);
  setTabOrder(NrEdit, BtnOK);
  setTabOrder(BtnOK, BtnCancel);
  // The coordinates come last in the tab order, after the buttons, although their row is above
  // them.
  setTabOrder(BtnCancel, XYEdit);
  // Enter in one of these fields is handled by `eventFilter`.
  for (QLineEdit* e : {TextEdit, PlaatsEdit, StraatEdit, ZipEdit, NrEdit, XYEdit}) e->installEventFilter(this);
  connect(BtnOK, &QPushButton::clicked, this, [this] {
    BtnOKClick();
    accept();
  });
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TRoutarazoekForm::showEvent(QShowEvent* event) {
  // Every search is made in the first country.
  LandCbx->setCurrentIndex(0);
  LandCbx->setEnabled(false);
  QDialog::showEvent(event);
}

// Does for Enter what the OK button does. Returning true consumes the key, so it does not also
// reach the default button and accept a second time.
bool TRoutarazoekForm::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(event)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      BtnOKClick();
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(object, event);
}

// Copies the fields as typed, without trimming or checking; only the coordinate text is parsed,
// into `X` and `Y`. It must run before `accept`.
void TRoutarazoekForm::BtnOKClick() {
  Velden.Text = TextEdit->text().toStdString();
  Velden.Land = LandCbx->currentText().toStdString();
  Velden.Plaats = PlaatsEdit->text().toStdString();
  Velden.Straat = StraatEdit->text().toStdString();
  Velden.Zip = ZipEdit->text().toStdString();
  Velden.Nr = NrEdit->text().toStdString();
  LeesZoekXY(XYEdit->text().toStdString(), Velden.X, Velden.Y);
}

// Works in two passes, because the label rows can only be assigned once the screen points of all
// pins are known. The painter's state is saved and restored, so the caller gets its font, pen and
// brush back.
void TekenZoekMarkers(QPainter& p, const TKaartVenster& v, const std::function<QPointF(double, double)>& scherm) {
  const auto& pins = v.SceneRecords.PushPins;
  if (pins.Count == 0) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = p.font();
  f.setBold(true);
  p.setFont(f);
  const QFontMetrics fm(f);
  // Labels of pins at one place go line under line.
  const double regel = fm.height() + 6;
  std::vector<std::pair<double, double>> punten;
  for (int32_t i = 0; i < pins.Count; ++i) {
    const QPointF punt = scherm(pins[i].x, pins[i].y);
    punten.emplace_back(punt.x(), punt.y());
  }
  // Gives a row number per pin, in the same order as `punten`.
  const std::vector<int32_t> regels = LabelRegels(punten, 80, regel);
  for (int32_t i = 0; i < pins.Count; ++i) {
    const TPushpin& pin = pins[i];
    const QPointF punt(punten[static_cast<std::size_t>(i)].first, punten[static_cast<std::size_t>(i)].second);
    const QColor kleur = QColor::fromRgba(pin.color);
    // A pin: a stem and a head above the point.
    p.setPen(QPen(Qt::black, 1.5));
    // The stem ends 14 above the point, inside the head, which spans 12 to 24 above it and is
    // drawn afterwards to cover the end.
    p.drawLine(punt, punt - QPointF(0, 14));
    p.setBrush(kleur);
    p.drawEllipse(punt - QPointF(0, 18), 6, 6);
    const QString tekst = QString::fromStdString(pin.Naam);
    // With a font height of 16 a row is 22 high and a box 20, which leaves 2 between stacked
    // labels: row 0 starts 30 above the point, row 1 starts 8 above it. The offset of 10 to the
    // right clears the head's radius of 6.
    const QRectF vak(punt.x() + 10, punt.y() - 30 + regel * regels[static_cast<std::size_t>(i)],
                     fm.horizontalAdvance(tekst) + 10, fm.height() + 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRoundedRect(vak, 3, 3);
    // A darker shade of the pin's colour keeps the text readable on the nearly opaque white box.
    p.setPen(kleur.darker(160));
    p.drawText(vak, Qt::AlignCenter, tekst);
  }
  p.restore();
}

}  // namespace wexa
