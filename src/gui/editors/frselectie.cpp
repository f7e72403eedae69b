/*
 * Lists the logic's selections and writes the user's marks back by position: item i in the list
 * stands for Regels[i], so both must keep the same order.
 */
#include "gui/editors/frselectie.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

#include "core/model/gedeeld.h"
#include "core/windows/editors/frselectie.h"
#include "gui/qtekst.h"

namespace wexa {

TSelectieFrame::TSelectieFrame(QWidget* parent) : QWidget(parent) {
  auto* lay = new QVBoxLayout(this);
  lijst_ = new QListWidget(this);
  lijst_->setObjectName("SelectieListBox");
  lijst_->setSelectionMode(QAbstractItemView::MultiSelection);
  label_ = new QLabel(this);
  label_->setObjectName("InAantalSelectiesLabel");
  lay->addWidget(lijst_, 1);
  lay->addWidget(label_);
  connect(lijst_, &QListWidget::itemSelectionChanged, this, [this] { SelectieListBoxClick(); });
}

void TSelectieFrame::Toon(TSelectieFrameLogica& logica) {
  logica_ = &logica;
  // Clearing and selecting from code can raise itemSelectionChanged too. The flag keeps
  // SelectieListBoxClick from copying an unfinished list into the logic's marks.
  vullen_ = true;
  lijst_->clear();
  for (const TSelectieFrameLogica::TRegel& r : logica.Regels) {
    auto* item = new QListWidgetItem(QS(r.Selectie->Naam), lijst_);
    item->setSelected(r.Gemarkeerd);
  }
  vullen_ = false;
  label_->setText(QS(logica.AantalTekst()));
}

void TSelectieFrame::SelectieListBoxClick() {
  if (vullen_ || !logica_) return;
  // The smaller of both counts bounds the loop, so neither side is read past its end.
  for (int i = 0; i < lijst_->count() && i < static_cast<int>(logica_->Regels.size()); ++i)
    logica_->Regels[static_cast<size_t>(i)].Gemarkeerd = lijst_->item(i)->isSelected();
  label_->setText(QS(logica_->AantalTekst()));
}

}  // namespace wexa
