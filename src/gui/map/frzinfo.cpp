/*
 * Builds two small windows that show the map mode's version: an info box closed with its OK
 * button, and a frameless intro that closes itself. The intro's constructor starts a timer of one
 * second, and `changeEvent` can close the window sooner. `paintEvent` draws the picture and the
 * name, while the version line is a child label on top of it.
 */
#include "gui/map/frzinfo.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/model/options.h"
#include "core/windows/map/kaartinfo.h"
#include "gui/qtekst.h"

namespace wexa {

// The box deletes itself on closing, so it must be created with `new` and its pointer not used
// afterwards.
TRZAboutBox::TRZAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("RZAboutBox");
  setWindowTitle(QT("Info"));
  setAttribute(Qt::WA_DeleteOnClose);  // each "Info" makes a new box
  auto* lay = new QVBoxLayout(this);
  auto* wit = new QFrame(this);
  wit->setObjectName("WitPanel");
  // Without this the frame would not paint the white set in its palette.
  wit->setAutoFillBackground(true);
  QPalette pal = wit->palette();
  pal.setColor(QPalette::Window, Qt::white);
  wit->setPalette(pal);
  auto* wl = new QVBoxLayout(wit);
  auto* naam = new QLabel(QT("Routara"), wit);
  QFont f = naam->font();
  f.setPointSize(f.pointSize() * 2);
  f.setBold(true);
  naam->setFont(f);
  wl->addWidget(naam);
  wl->addWidget(new QLabel(QT("De kaartmodus van") + " " + QS(ProductName), wit));
  VersieLabel = new QLabel(QS(RZInfoVersie()), wit);
  VersieLabel->setObjectName("VersieLabel");
  wl->addWidget(VersieLabel);
  lay->addWidget(wit);
  auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  knoppen->button(QDialogButtonBox::Ok)->setText(QT("OK"));
  knoppen->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
  lay->addWidget(knoppen);
  setMinimumWidth(320);
}

TRZIntroForm::TRZIntroForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("RZIntroForm");
  setFixedSize(751, 450);
  // Without program options -1 is passed as the language, together with the system's locale.
  const TTaal taal = RZIntroTaal(ProgramOptions ? ProgramOptions->Taal : -1, SysteemLocale());
  // Any language other than Dutch or English ends up as 2.
  Taal = taal == TTaal::Nederlands ? 0 : taal == TTaal::Engels ? 1 : 2;
  VersieLabel = new QLabel(QS(RZIntroVersie(taal)), this);
  QFont f("Liberation Sans");
  f.setPointSize(8);
  VersieLabel->setFont(f);
  VersieLabel->setStyleSheet("color: silver; background: transparent;");
  VersieLabel->adjustSize();
  VersieLabel->move(340, 275);
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &QWidget::close);
  Timer1->start();
}

// Losing activation closes the intro only when less than 900 of the 1000 ms remain, so a change of
// focus in about the first 100 ms is ignored. The visibility test comes before `Timer1` is used,
// which also covers events during construction, when the timer does not exist.
void TRZIntroForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && Timer1->remainingTime() < 900)
    close();
}

void TRZIntroForm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::black);
  // A map grid with a feeder drawn over it.
  p.setPen(QPen(QColor(40, 60, 80), 1));
  // At 751 by 450 this gives 16 vertical lines, the last at x = 750, and 9 horizontal ones, the
  // last at y = 400.
  for (int x = 0; x < width(); x += 50) p.drawLine(x, 0, x, height());
  for (int y = 0; y < height(); y += 50) p.drawLine(0, y, width(), y);
  p.setPen(QPen(QColor(0xF0, 0xA0, 0x20), 4));
  // Below the name and the version line, clear of both.
  const QPointF punten[] = {{60, 400}, {180, 340}, {300, 390}, {430, 335}, {570, 385}, {690, 340}};
  p.drawPolyline(punten, 6);
  p.setBrush(QColor(0x20, 0x60, 0xC0));
  for (const QPointF& q : punten) p.drawEllipse(q, 8, 8);
  QFont f("Liberation Sans");
  f.setPixelSize(72);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  // The box ends at y = 270, just above the version label at y = 275.
  p.drawText(QRect(330, 170, 400, 100), Qt::AlignLeft | Qt::AlignVCenter, QT("Routara"));
}

}  // namespace wexa
