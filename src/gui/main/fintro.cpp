/*
 * Paints a fixed-size splash window and lays two transparent labels over its lower part. The
 * constructor settles the language once, and SetStatus uses it for each later status text.
 */
#include "gui/main/fintro.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "core/model/options.h"
#include "core/windows/main/hoofdvenster.h"
#include "gui/qtekst.h"

namespace wexa {

TIntroForm::TIntroForm(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("IntroForm");
  setFixedSize(480, 280);
  // Can run before the options exist; -1 is then passed as the language.
  const TTaal taal = WeergaveTaal(ProgramOptions ? ProgramOptions->Taal : -1, SysteemLocale());
  // SetStatus turns this number back into a language, so the two mappings must stay equal.
  Taal = taal == TTaal::Nederlands ? 0 : taal == TTaal::Engels ? 1 : 2;
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(24, 24, 24, 16);
  // The stretch pushes the labels down, clear of the painted name and drawing.
  lay->addStretch(1);
  VersieLabel = new QLabel(QS(IntroVersieTekst(taal)), this);
  StatusLabel = new QLabel(this);
  for (QLabel* l : {VersieLabel, StatusLabel}) {
    QFont f("Liberation Sans");
    f.setPointSize(9);
    l->setFont(f);
    l->setStyleSheet("color: silver; background: transparent;");
    lay->addWidget(l);
  }
  SetStatus(0);
}

void TIntroForm::SetStatus(int i) {
  const TTaal taal = Taal == 0 ? TTaal::Nederlands : Taal == 1 ? TTaal::Engels : TTaal::Duits;
  StatusLabel->setText(QS(IntroStatusTekst(taal, i)));
  // update() would wait for the event loop, which may not run during start-up.
  StatusLabel->repaint();
}

void TIntroForm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, QColor(0x10, 0x20, 0x38));
  g.setColorAt(1, QColor(0x00, 0x00, 0x00));
  p.fillRect(rect(), g);
  // A stylised feeder: a busbar with three drops.
  p.setPen(QPen(QColor(0xF0, 0xA0, 0x20), 4));
  p.drawLine(40, 70, 200, 70);
  for (int x : {70, 120, 170}) {
    p.drawLine(x, 70, x, 120);
    // The drop ends at 120 and the circle's top lies at 128 - 6 = 122; the pen, 4 wide, closes the
    // gap.
    p.drawEllipse(QPointF(x, 128), 6, 6);
  }
  QFont f("Liberation Sans");
  f.setPixelSize(64);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(220, 30, 240, 100), Qt::AlignLeft | Qt::AlignVCenter, QS(ProductName));
  f.setPixelSize(13);
  f.setBold(false);
  p.setFont(f);
  p.setPen(QColor(0xB0, 0xC4, 0xDE));
  p.drawText(QRect(40, 150, 420, 40), Qt::AlignLeft | Qt::TextWordWrap,
             QT("Ontwerp en beoordeling van distributienetten"));
}

}  // namespace wexa
