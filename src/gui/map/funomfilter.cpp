/*
 * Shows the filter rows as a check list and copies the ticks back into the caller's vector only
 * when OK is pressed. The dialog refers to that vector and keeps no copy, so the caller must keep
 * it alive as long as the dialog. Until OK the list widget alone holds the edits, so Cancel has
 * nothing to undo.
 */
#include "gui/map/funomfilter.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/windows/map/unomfilter.h"
#include "gui/qtekst.h"

namespace wexa {

TRZUnomFilterForm::TRZUnomFilterForm(std::vector<TUnomFilterRij>& rijen, QWidget* parent)
    : QDialog(parent), rijen_(rijen) {
  setObjectName("RZUnomFilterForm");
  setWindowTitle(QT("Spanningfilter"));
  auto* lay = new QVBoxLayout(this);
  FilterCheckListBox = new QListWidget(this);
  // Items are added in row order, so item i stands for rijen_[i]; the copy at OK relies on this.
  for (const TUnomFilterRij& r : rijen_) {
    auto* item = new QListWidgetItem(QS(r.Tekst), FilterCheckListBox);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(r.Checked ? Qt::Checked : Qt::Unchecked);
  }
  FilterCheckListBox->setMinimumSize(220, 180);
  lay->addWidget(FilterCheckListBox);
  auto* knopjes = new QHBoxLayout;
  // Touches only the list items, so Cancel still drops what these buttons did.
  auto zetAlles = [this](Qt::CheckState s) {
    for (int i = 0; i < FilterCheckListBox->count(); ++i) FilterCheckListBox->item(i)->setCheckState(s);
  };
  auto* alles = new QPushButton(QT("Alles"), this);
  auto* niets = new QPushButton(QT("Niets"), this);
  alles->setObjectName("SpeedButton1");
  niets->setObjectName("SpeedButton2");
  connect(alles, &QPushButton::clicked, this, [zetAlles] { zetAlles(Qt::Checked); });
  connect(niets, &QPushButton::clicked, this, [zetAlles] { zetAlles(Qt::Unchecked); });
  knopjes->addWidget(alles);
  knopjes->addWidget(niets);
  knopjes->addStretch(1);
  lay->addLayout(knopjes);
  auto* knoppen = new QDialogButtonBox(this);
  knoppen->addButton(QT("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  knoppen->addButton(QT("Annuleren"), QDialogButtonBox::RejectRole);
  connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(knoppen, &QDialogButtonBox::accepted, this, [this] {
    // Bounded by both counts, so neither the list nor the vector is read past its end.
    for (int i = 0; i < FilterCheckListBox->count() && i < static_cast<int>(rijen_.size()); ++i)
      rijen_[static_cast<std::size_t>(i)].Checked = FilterCheckListBox->item(i)->checkState() == Qt::Checked;
    accept();
  });
  lay->addWidget(knoppen);
}

}  // namespace wexa
