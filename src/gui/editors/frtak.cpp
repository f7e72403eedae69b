/*
 * Builds the branch dialogs' header and the switching scheme, in which real check boxes lie over a
 * painted drawing. One set of measures, maten_, serves both, so boxes and lines stay aligned when
 * the widget is resized. A click runs the logic, then the dialog's own callback, then a repaint
 * that asks Inhoud for the content again. Koppel does not set Inhoud; until someone does, only the
 * boxes are seen.
 */
#include "gui/editors/frtak.h"

#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "core/windows/editors/frtak.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/editors/koppeling.h"
#include "gui/qtekst.h"

namespace wexa {

TTakKop::TTakKop(QWidget* parent) : QWidget(parent) {
  raster_ = new QGridLayout(this);
  raster_->setContentsMargins(0, 0, 0, 0);
  for (size_t i = 0; i < 4; ++i) labels_[i] = new QLabel(this);
  labels_[0]->setObjectName("FirstKnoopNaamLabel");
  labels_[1]->setObjectName("FirstKnoopUnomLabel");
  labels_[2]->setObjectName("SecKnoopNaamLabel");
  labels_[3]->setObjectName("SecKnoopUnomLabel");
  QFont vet = font();
  // Even labels carry a node's name and are bold, odd ones its voltage.
  vet.setBold(true);
  labels_[0]->setFont(vet);
  labels_[2]->setFont(vet);
  for (size_t i = 0; i < 2; ++i) {
    velden_[i] = new QComboBox(this);
    velden_[i]->setEditable(true);
    velden_[i]->setObjectName(QString("VeldComboBox%1").arg(i + 1));
    velden_[i]->setToolTip(QT("Veld"));
  }
  midden_ = new QWidget(this);
  raster_->addWidget(labels_[0], 0, 0);
  raster_->addWidget(labels_[1], 0, 1);
  // Spans both rows of column 2, so it stands between the two ends, with the labels above and the
  // field lists below on either side.
  raster_->addWidget(midden_, 0, 2, 2, 1);
  raster_->addWidget(labels_[2], 0, 3);
  raster_->addWidget(labels_[3], 0, 4);
  raster_->addWidget(velden_[0], 1, 0, 1, 2);
  raster_->addWidget(velden_[1], 1, 3, 1, 2);
  raster_->addWidget(new QLabel(QT("Naam")), 2, 0);
  naam_ = new QLineEdit(this);
  naam_->setObjectName("NaamEdit");
  naam_->setMaxLength(25);
  raster_->addWidget(naam_, 2, 1, 1, 4);
  raster_->setColumnStretch(0, 1);
  raster_->setColumnStretch(3, 1);
}

void TTakKop::Koppel(TKoppelingen& k, TTakFrameLogica& l) {
  k.Label(labels_[0], l.FirstKnoopNaam);
  k.Label(labels_[1], l.FirstKnoopUnom);
  k.Label(labels_[2], l.SecKnoopNaam);
  k.Label(labels_[3], l.SecKnoopUnom);
  k.Keuze(velden_[0], l.Veld1);
  k.Keuze(velden_[1], l.Veld2);
  k.Tekst(naam_, l.Naam);
}

TTakSchema::TTakSchema(int rijen, QWidget* parent) : QWidget(parent) {
  // Set before anything is measured, since sizeHint and Plaats work from maten_. It must not
  // exceed 9, the number of boxes at each end.
  maten_.AantalRijen = rijen;
  for (size_t e = 0; e < 2; ++e)
    for (size_t r = 0; r < 9; ++r) {
      auto* c = new QCheckBox(this);
      c->setObjectName(QString(e == 0 ? "First_s_%1_CheckBox" : "Sec_s_%1_CheckBox").arg(r));
      // All nine boxes exist whatever rijen is, so Vak gives a valid pointer for the unused rows
      // too; those are merely hidden.
      c->setVisible(static_cast<int>(r) < rijen);
      vakken_[e][r] = c;
    }
  symmetrisch_ = new QCheckBox(QT("Symmetrisch"), this);
  symmetrisch_->setObjectName("SymmetrischCheckBox");
  setMinimumSize(sizeHint());
}

// The extra 28 pixels leave room under the drawing for the "Symmetrisch" box, which Plaats puts at
// Hoogte().
QSize TTakSchema::sizeHint() const { return {maten_.Breedte, maten_.Hoogte() + 28}; }

void TTakSchema::Plaats() {
  // Under 360 pixels the drawing is cut off instead of squeezed: a width of 300 still gives a
  // Breedte of 360.
  maten_.Breedte = std::max(width(), 360);
  for (int e = 0; e < 2; ++e)
    for (int r = 0; r < maten_.AantalRijen; ++r) {
      QCheckBox* c = vakken_[static_cast<size_t>(e)][static_cast<size_t>(r)];
      const QSize s = c->sizeHint();
      // Half the box's height is taken off so that its middle falls on the row's line.
      c->setGeometry(maten_.Vak(e), maten_.Y(r) - s.height() / 2, s.width(), s.height());
    }
  const QSize s = symmetrisch_->sizeHint();
  symmetrisch_->setGeometry((maten_.Breedte - s.width()) / 2, maten_.Hoogte(), s.width(), s.height());
  const int midden = (maten_.LijnLinks() + maten_.LijnRechts()) / 2;
  for (const auto& [rij, label] : rijLabels_) {
    const QSize l = label->sizeHint();
    label->setGeometry(midden - l.width() / 2, maten_.Y(rij) - l.height() - 1, l.width(), l.height());
  }
}

void TTakSchema::RijLabel(int rij, QLabel* label) {
  label->setParent(this);
  rijLabels_.emplace_back(rij, label);
  // Placed at once, because adding a label brings no resize event that would do it.
  Plaats();
}

void TTakSchema::resizeEvent(QResizeEvent*) { Plaats(); }

void TTakSchema::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TQtCanvas canvas(painter);
  // The content is fetched at each paint and not stored, so a call to update() is enough to show a
  // change in the logic.
  if (Inhoud) TekenTakSchema(canvas, maten_, Inhoud());
}

void TTakSchema::Koppel(TKoppelingen& k, TTakFrameLogica& l, std::function<void()> naKlik) {
  for (int e = 0; e < 2; ++e)
    for (int g = 0; g < 5; ++g) {
      TVinkje& m = l.Einden[static_cast<size_t>(e)].Vak[static_cast<size_t>(g)];
      k.Vinkje(Vak(e, g), m, [this, &l, e, g, naKlik] {
        if (g == vkL1)
          l.L1Click(e);
        else
          l.SchakelaarClick(e);
        if (naKlik) naKlik();
        update();
      });
    }
  k.Vinkje(symmetrisch_, l.Symmetrisch, [this, &l, naKlik] {
    l.SymmetrischClick();
    if (naKlik) naKlik();
    update();
  });
  // Values can also change without a click here, so each refresh of the couplings repaints the
  // drawing.
  k.Toon([this] { update(); });
}

TSchemaInhoud StandaardSchema(const TTakFrameLogica& l, int rijen) {
  TSchemaInhoud s;
  for (int r = 0; r < rijen && r < 9; ++r) {
    TSchemaRij& rij = s.Rijen[static_cast<size_t>(r)];
    // A box visible at one end is enough to show the row. From row 5 on vak is false, so those
    // rows get a colour but stay hidden until the caller shows them.
    const bool vak = r < 5 && (l.Einden[0].Vak[static_cast<size_t>(r)].Zichtbaar ||
                               l.Einden[1].Vak[static_cast<size_t>(r)].Zichtbaar);
    rij.Zichtbaar = rij.Stubs = vak;
    rij.Kleur = GeleiderKleur(r);
    if (r < 5) rij.Letter = l.Letters[static_cast<size_t>(r)].Tekst;
  }
  // Maps the four first letters to their rows: index 3 lands on row 4, and row 3 gets none. An
  // invisible or empty letter leaves the row's own value alone.
  static constexpr int Eerste[4] = {0, 1, 2, 4};
  for (int i = 0; i < 4; ++i)
    if (l.EersteLetters[static_cast<size_t>(i)].Zichtbaar && !l.EersteLetters[static_cast<size_t>(i)].Tekst.empty())
      s.Rijen[static_cast<size_t>(Eerste[i])].EersteLetter = l.EersteLetters[static_cast<size_t>(i)].Tekst;
  s.Aarding = l.Aarding;
  for (size_t e = 0; e < 2; ++e) {
    s.Open[e] = l.Einden[e].OpenBeeld.Zichtbaar;
    s.HalfOpen[e] = l.Einden[e].HalfOpenBeeld.Zichtbaar;
  }
  return s;
}

}  // namespace wexa
