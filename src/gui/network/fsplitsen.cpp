/*
 * Asks the user where to cut a cable or a node, with a vertical slider beside a drawing of the
 * object. In both dialogs Kies stores the object through Setup and runs the dialog modally;
 * showEvent then fills the labels and the data to draw, and GetOut reads the slider after OK. The
 * drawing is a plain widget painted from the dialog's eventFilter, and every slider change
 * triggers a repaint, so the red mark follows the handle. Nothing is split here: the caller only
 * receives the chosen position.
 */
#include "gui/network/fsplitsen.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

#include "core/model/knooppunt.h"
#include "core/model/omschrijving.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {

// Range and value are set before the caller connects valueChanged, so no handler runs while the
// form is still half built.
QSlider* Schuif(int max, int positie) {
  auto* s = new QSlider(Qt::Vertical);
  s->setInvertedAppearance(true);  // 0 at the top, as the drawing
  // With 0 at the top, the keys must be reversed too, or Page Up would move the handle down.
  s->setInvertedControls(true);
  s->setTickPosition(QSlider::NoTicks);
  s->setRange(0, max);
  s->setPageStep(5);
  s->setValue(positie);
  s->setFixedHeight(422);
  return s;
}

// The drawing: its top and bottom edges are the two ends.
QWidget* Tekenvlak(QObject* filter, int breedte) {
  auto* w = new QWidget;
  w->setFixedSize(breedte, 401);
  // The dialog receives the paint events of this widget and draws in its place, which saves a
  // widget subclass.
  w->installEventFilter(filter);
  return w;
}

// The box is created without a parent; adding it to the dialog's layout gives it its owner.
QDialogButtonBox* OkAnnuleren(QDialog& d) {
  auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  knoppen->button(QDialogButtonBox::Ok)->setText(QT("OK"));
  knoppen->button(QDialogButtonBox::Cancel)->setText(QT("Annuleren"));
  QObject::connect(knoppen, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(knoppen, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  // Enter on "Snap" snaps, on "Annuleren" cancels; elsewhere it is OK.
  TItemForm::EnterIsOk(d, knoppen->button(QDialogButtonBox::Ok));
  return knoppen;
}

}  // namespace

TKabelSplitForm::TKabelSplitForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Splitsen"));
  auto* lay = new QVBoxLayout(this);
  KabelLabel = new QLabel;
  AfstandLabel = new QLabel;
  lay->addWidget(KabelLabel);
  lay->addWidget(AfstandLabel);
  auto* midden = new QGridLayout;
  AfstandTrackBar = Schuif(100, 50);
  connect(AfstandTrackBar, &QSlider::valueChanged, this, [this] { AfstandTrackBarChange(); });
  PaintBox = Tekenvlak(this, 249);
  Knooppunt1Label = new QLabel;
  Knooppunt2Label = new QLabel;
  midden->addWidget(AfstandTrackBar, 0, 0, 3, 1);
  midden->addWidget(Knooppunt1Label, 0, 1, Qt::AlignTop);
  midden->addWidget(PaintBox, 1, 1);
  midden->addWidget(Knooppunt2Label, 2, 1, Qt::AlignBottom);
  lay->addLayout(midden);
  auto* onder = new QHBoxLayout;
  SnapButton = new QPushButton(QT("Snap"));
  SnapButton->setAutoDefault(false);
  connect(SnapButton, &QPushButton::clicked, this, [this] { SnapButtonClick(); });
  onder->addWidget(SnapButton);
  onder->addStretch(1);
  onder->addWidget(OkAnnuleren(*this));
  lay->addLayout(onder);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Only stores the pointer; the widgets are filled from it in showEvent, so this has to come before
// exec.
void TKabelSplitForm::Setup(TKabel* kabel) { kabel_ = kabel; }

void TKabelSplitForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!kabel_) return;
  KabelLabel->setText(QS(DescribeObject(kabel_, 4)));
  Knooppunt1Label->setText(kabel_->FirstKnoop ? QS(kabel_->FirstKnoop->Naam) : QString());
  Knooppunt2Label->setText(kabel_->SecKnoop ? QS(kabel_->SecKnoop->Naam) : QString());
  const TKabelSplitBereik b = KabelSplitBereik(*kabel_);
  lengte_ = b.Lengte;
  // Changing range and value could fire valueChanged halfway, with a clamped position. The signals
  // stay blocked and the handler is called once by hand, which also refreshes the label when the
  // value happens to be unchanged.
  const QSignalBlocker stil(AfstandTrackBar);
  AfstandTrackBar->setRange(0, b.Max);
  AfstandTrackBar->setPageStep(b.Pagina);
  AfstandTrackBar->setValue(b.Positie);
  AfstandTrackBarChange();
  SnapButton->setVisible(!KabelSnaps(*kabel_).empty());
  AfstandTrackBar->setFocus();
}

void TKabelSplitForm::AfstandTrackBarChange() {
  AfstandLabel->setText(QS(KabelAfstandTekst(AfstandTrackBar->value(), lengte_)));
  PaintBox->update();
}

void TKabelSplitForm::SnapButtonClick() {
  // The label and the drawing follow through valueChanged.
  if (kabel_) AfstandTrackBar->setValue(SnapAfstand(KabelSnaps(*kabel_), AfstandTrackBar->value()));
}

void TKabelSplitForm::GetOut(int32_t& afstand) const { afstand = AfstandTrackBar->value(); }

bool TKabelSplitForm::eventFilter(QObject* object, QEvent* event) {
  if (object != PaintBox || event->type() != QEvent::Paint || !kabel_) return QDialog::eventFilter(object, event);
  QPainter p(PaintBox);
  const int h = PaintBox->height();
  p.fillRect(0, 0, 47, 2, Qt::black);
  p.fillRect(0, h - 2, 47, 2, Qt::black);
  p.fillRect(8, 0, 1, h, Qt::black);
  // Avoids dividing by zero for a cable without length.
  const double totaal = lengte_ > 0 ? lengte_ : 1;
  double c = 0;
  int y0 = 0;
  const int th = p.fontMetrics().height();
  for (std::size_t i = 0; i < kabel_->Kabeldelen.size(); ++i) {
    const TKabeldeel* d = kabel_->Kabeldelen[i];
    c += d->Lengte;
    // The running length gives the lower end of each part. With h 401, a total of 200 and parts of
    // 50 and 150, the ends fall at 100 and 401.
    const int y = static_cast<int>(std::nearbyint(h * c / totaal));
    // The last part ends at the edge line, so only the joints between parts get a dot.
    if (i + 1 < kabel_->Kabeldelen.size()) {
      p.setBrush(Qt::black);
      p.drawEllipse(QRect(5, y - 3, 7, 6));
    }
    const QString tekst =
        QS(FormatFloatAuto(d->Lengte) + " m " + (d->Kabeltype ? d->Kabeltype->Naam : std::string()));
    // Centres the text between the part's two ends; drawText wants the baseline, hence the ascent.
    p.drawText(16, (y0 + y - th) / 2 + p.fontMetrics().ascent(), tekst);
    y0 = y;
  }
  // Where the cut would fall.
  if (AfstandTrackBar->maximum() > 0) {
    // The slider value is on the same scale as the lengths, so the mark lands on a joint when the
    // value equals the running length there.
    const int y = static_cast<int>(std::nearbyint(h * AfstandTrackBar->value() / totaal));
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(0, y, 16, y);
  }
  // The paint event is fully handled, so the widget itself no longer receives it.
  return true;
}

// One form is made at first use and reused; the QPointer turns null if it is destroyed, and a new
// one is then made. The form keeps the cable's address, so Setup must run before each exec. On
// Cancel, afstand is left untouched.
bool TKabelSplitForm::Kies(TKabel& kabel, int32_t& afstand) {
  static QPointer<TKabelSplitForm> form;
  if (!form) form = new TKabelSplitForm;
  form->Setup(&kabel);
  if (form->exec() != QDialog::Accepted) return false;
  form->GetOut(afstand);
  return true;
}

TKnooppuntSplitForm::TKnooppuntSplitForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Splitsen"));
  auto* lay = new QVBoxLayout(this);
  auto* midden = new QGridLayout;
  NaamLabel = new QLabel;
  NaamLabel->setAlignment(Qt::AlignCenter);
  AfstandTrackBar = Schuif(100, 50);
  connect(AfstandTrackBar, &QSlider::valueChanged, this, [this] { PaintBox->update(); });
  PaintBox = Tekenvlak(this, 257);
  midden->addWidget(NaamLabel, 0, 1);
  midden->addWidget(AfstandTrackBar, 0, 0, 2, 1);
  midden->addWidget(PaintBox, 1, 1);
  lay->addLayout(midden);
  lay->addWidget(OkAnnuleren(*this));
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TKnooppuntSplitForm::Setup(TKnooppunt* knoop, const TSheet* sheet) {
  knoop_ = knoop;
  sheet_ = sheet;
}

void TKnooppuntSplitForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The position stays where it was left at the previous use.
  NaamLabel->setText(knoop_ ? QS(knoop_->Naam) : QString());
  // Measured once per showing, so that repaints while sliding use the stored list; without a node
  // the list is empty and only the rail and the mark are drawn.
  aansluitingen_ = knoop_ ? MeetLangsRail(*knoop_, sheet_) : std::vector<TRailAansluiting>{};
  AfstandTrackBar->setFocus();
}

void TKnooppuntSplitForm::GetOut(int32_t& afstand) const { afstand = AfstandTrackBar->value(); }

bool TKnooppuntSplitForm::eventFilter(QObject* object, QEvent* event) {
  if (object != PaintBox || event->type() != QEvent::Paint) return QDialog::eventFilter(object, event);
  QPainter p(PaintBox);
  const int w = PaintBox->width(), h = PaintBox->height(), rail = 128;
  p.fillRect(rail, 0, 2, h, Qt::black);
  const QFontMetrics fm = p.fontMetrics();
  for (const TRailAansluiting& a : aansluitingen_) {
    p.setPen(QPen(Qt::black, 1, a.Zichtbaar ? Qt::SolidLine : Qt::DotLine));
    // Maps 0 to 100 percent onto the height within the edges: with h 401, 0 gives 1, 50 gives 200
    // and 100 gives 399.
    const int y = static_cast<int>(std::nearbyint(a.Procent / 100.0 * (h - 3) + 1));
    const QString naam = QS(a.Naam);
    // Keeps the name of a connection near the top inside the drawing.
    const int top = std::max(0, y - 12);
    if (a.Rechts) {
      p.drawText(w - fm.horizontalAdvance(naam), top + fm.ascent(), naam);
      p.drawLine(rail, y, w, y);
    } else {
      p.drawText(0, top + fm.ascent(), naam);
      p.drawLine(0, y, rail, y);
    }
  }
  // Where the cut would fall: what lies below it goes to the new node.
  const int y = static_cast<int>(std::nearbyint(AfstandTrackBar->value() / 100.0 * (h - 3) + 1));
  // The mark uses the same mapping as the connections, so slider value 50 lies level with a
  // connection at 50 percent.
  p.setPen(QPen(Qt::red, 2));
  p.drawLine(rail - 12, y, rail + 14, y);
  return true;
}

// Works as the cable's Kies does, but afstand is a percentage along the rail, from 0 at the top to
// 100, and is written only on OK.
bool TKnooppuntSplitForm::Kies(TKnooppunt& knoop, const TSheet* sheet, int32_t& afstand) {
  static QPointer<TKnooppuntSplitForm> form;
  if (!form) form = new TKnooppuntSplitForm;
  form->Setup(&knoop, sheet);
  if (form->exec() != QDialog::Accepted) return false;
  form->GetOut(afstand);
  return true;
}

}  // namespace wexa
