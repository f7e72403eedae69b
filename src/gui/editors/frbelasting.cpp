/*
 * Lays out the load input rows in a grid and ties them to the frame's logic. The constructor makes
 * the widgets without values; Koppel then links them to the fields of the logic through the
 * couplings, which carry text, numbers and visibility between the two. The row index is the same
 * in labels_, edits_ and the logic's Rijen, so all three must keep one order.
 */
#include "gui/editors/frbelasting.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "core/windows/editors/frbelasting.h"
#include "gui/editors/koppeling.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"

namespace wexa {

TBelastingFrame::TBelastingFrame(QWidget* parent) : QWidget(parent) {
  auto* raster = new QGridLayout(this);
  raster->setContentsMargins(0, 0, 0, 0);
  for (size_t i = 0; i < 4; ++i) koppen_[i] = new QLabel(this);
  for (size_t i = 0; i < 7; ++i) {
    labels_[i] = new QLabel(this);
    for (size_t j = 0; j < 2; ++j) {
      edits_[i][j] = new TDoubleEdit(this);
      edits_[i][j]->setMaxLength(10);
      edits_[i][j]->setObjectName(QString("Rij%1Edit%2").arg(i).arg(j + 1));
    }
  }
  faseWeergave_ = new QPushButton(QT("Weergave"), this);
  faseFaseWeergave_ = new QPushButton(QT("Weergave"), this);
  faseSym_ = new QCheckBox(QT("Symmetrisch"), this);
  faseFaseSym_ = new QCheckBox(QT("Symmetrisch"), this);
  faseSym_->setLayoutDirection(Qt::RightToLeft);
  faseFaseSym_->setLayoutDirection(Qt::RightToLeft);
  // r is the grid row being filled and moves on with the last widget of a row. It ends at the
  // first empty row, which takes the spare height and keeps the others together at the top.
  int r = 0;
  raster->addWidget(koppen_[0], r, 1);
  raster->addWidget(koppen_[1], r++, 2);
  for (size_t i = 0; i <= 3; ++i, ++r) {
    raster->addWidget(labels_[i], r, 0);
    raster->addWidget(edits_[i][0], r, 1);
    raster->addWidget(edits_[i][1], r, 2);
  }
  raster->addWidget(faseWeergave_, r, 1);
  raster->addWidget(faseSym_, r++, 2);
  raster->addWidget(koppen_[2], r, 1);
  raster->addWidget(koppen_[3], r++, 2);
  for (size_t i = 4; i <= 6; ++i, ++r) {
    raster->addWidget(labels_[i], r, 0);
    raster->addWidget(edits_[i][0], r, 1);
    raster->addWidget(edits_[i][1], r, 2);
  }
  raster->addWidget(faseFaseWeergave_, r, 1);
  raster->addWidget(faseFaseSym_, r++, 2);
  raster->setRowStretch(r, 1);
}

// The handlers keep references to k and l, so both must outlive the use of this frame's widgets.
// Call it once for a frame: another call would connect the buttons a second time.
void TBelastingFrame::Koppel(TKoppelingen& k, TBelastingFrameLogica& l) {
  k.Label(koppen_[0], l.FaseValueLabel1);
  k.Label(koppen_[1], l.FaseValueLabel2);
  k.Label(koppen_[2], l.FaseFaseValueLabel1);
  k.Label(koppen_[3], l.FaseFaseValueLabel2);
  for (size_t i = 0; i < 7; ++i) {
    k.Label(labels_[i], l.Rijen[i].Label);
    // Typing in the first row of a group is copied into the rows that follow it.
    TKoppelingen::THandler volg;
    // Rows 1 and 4 lead the two groups, 1 to 3 and 4 to 6; the flag is true for the second. The
    // other rows pass an empty handler.
    if (i == 1) volg = [&l] { l.EersteRijGewijzigd(false); };
    if (i == 4) volg = [&l] { l.EersteRijGewijzigd(true); };
    k.Getal(edits_[i][0], l.Rijen[i].Edit1, volg);
    k.Getal(edits_[i][1], l.Rijen[i].Edit2, volg);
  }
  k.Zichtbaar(faseFaseWeergave_, l.FaseFaseWeergave);
  k.Vinkje(faseSym_, l.FaseSymmetrisch, [&l] { l.FaseSymmetrischClick(); });
  k.Vinkje(faseFaseSym_, l.FaseFaseSymmetrisch, [&l] { l.FaseFaseSymmetrischClick(); });
  // The click changes the logic alone, so k.Toon() has to follow to bring the widgets in line with
  // it.
  connect(faseWeergave_, &QPushButton::clicked, this, [&k, &l] {
    l.FaseWeergaveClick();
    k.Toon();
  });
  connect(faseFaseWeergave_, &QPushButton::clicked, this, [&k, &l] {
    l.FaseFaseWeergaveClick();
    k.Toon();
  });
}

}  // namespace wexa
