/*
 * Shows the cases of one network in a list where they can be added, renamed, deleted and chosen.
 * Setup only stores the network, calculation kind and mode; showing the dialog creates the working
 * object bewerking_ and fills the list from it, and hiding the dialog drops that object. Every
 * edit goes to bewerking_ by row index, so list row i must stay the same case as Rijen()[i].
 * Accepting checks the names and then calls Ok on the working object, which has to happen before
 * the dialog hides.
 */
#include "gui/network/fcasus.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "core/model/calccontrol.h"
#include "core/model/netwerk.h"
#include "core/windows/editors/bedieningen.h"
#include "core/windows/network/casustooltip.h"
#include "core/windows/network/resultaatdiensten.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/qtekst.h"
#include "platform/clock.h"
#include "platform/datetime.h"

namespace wexa {

namespace {

// A kind without a Dutch name shows as its number, so the column is never blank for it. Names
// flagged as untranslated bypass QT and are shown as they stand.
QString SoortNaam(TBerekening soort) {
  const std::string_view naam = CalculationKindDutchName(soort);
  if (naam.empty()) return QString::number(static_cast<int>(soort));
  QString tekst = IsUntranslatedCalculationKindName(soort) ? QS(naam) : QT(naam);
  if (!tekst.isEmpty()) tekst[0] = tekst[0].toUpper();  // it starts a name or a list entry
  return tekst;
}

}  // namespace

TCasusForm::TCasusForm(QWidget* parent) : QDialog(parent) {
  setObjectName("CasusForm");
  setWindowTitle(QT("Casus"));
  auto* lay = new QVBoxLayout(this);
  ListView = new QTreeWidget(this);
  ListView->setObjectName("ListView");
  ListView->setColumnCount(3);
  ListView->setHeaderLabels({QT("Naam"), QT("Berekening"), QT("Datum")});
  ListView->setRootIsDecorated(false);
  ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Double-click is not an edit trigger because it accepts the dialog; a name is edited with the
  // edit key or by clicking a row already selected.
  ListView->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  ListView->header()->resizeSection(0, 400);
  ListView->header()->resizeSection(1, 200);
  lay->addWidget(ListView, 1);
  auto* paneel = new QHBoxLayout;
  AddButton = new QPushButton(QT("Toevoegen"));
  DeleteButton = new QPushButton(QT("Verwijderen"));
  OKButton = new QPushButton(QT("OK"));
  CancelButton = new QPushButton(QT("Annuleren"));
  // Enter is OK (an open name editor takes its own Enter first); on a focused button it presses
  // that button.
  for (QPushButton* b : {AddButton, DeleteButton, OKButton, CancelButton}) b->setAutoDefault(false);
  TItemForm::EnterIsOk(*this, OKButton);
  paneel->addWidget(AddButton);
  paneel->addWidget(DeleteButton);
  paneel->addStretch(1);
  paneel->addWidget(OKButton);
  paneel->addWidget(CancelButton);
  lay->addLayout(paneel);
  connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
  connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(ListView, &QTreeWidget::itemSelectionChanged, this, [this] { SelectieGewijzigd(); });
  connect(ListView, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
  // A finished name edit reaches the working object at once, so accept can check the names there
  // instead of reading the list.
  connect(ListView, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int kolom) {
    if (bewerking_ && kolom == 0) bewerking_->Hernoem(ListView->indexOfTopLevelItem(item), item->text(0).toStdString());
  });
  resize(730, 327);
}

// Defined here because destroying bewerking_ needs the complete TCasusBewerking type.
TCasusForm::~TCasusForm() = default;

// Call this before showing the dialog: showEvent reads these fields. It also clears the result of
// the previous use.
void TCasusForm::Setup(TNetwerk* netwerk, TBerekening soort, int32_t mode) {
  netwerk_ = netwerk;
  soort_ = soort;
  // Any value but 1 counts as 2, so 0 or 7 gives mode 2; mode 1 starts adding a case as soon as
  // the dialog shows.
  mode_ = mode == 1 ? 1 : 2;
  SelectedCase = nullptr;
  gewijzigd_ = false;
}

void TCasusForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  bewerking_ = netwerk_ ? std::make_unique<TCasusBewerking>(*netwerk_, soort_) : nullptr;
  Vul();
  AddButton->setEnabled(bewerking_ && bewerking_->ToevoegenMogelijk());
  // Vul fills the list with signals blocked, so the delete button and tooltip must be brought up
  // to date by hand.
  SelectieGewijzigd();
  if (mode_ == 1 && AddButton->isEnabled()) AddButtonClick();
}

void TCasusForm::hideEvent(QHideEvent* event) {
  // Cases added but not taken over by OK go with the list.
  bewerking_.reset();
  QDialog::hideEvent(event);
}

void TCasusForm::Vul() {
  // Without this, setFlags would emit itemChanged and send each name back through Hernoem while
  // the list is still being filled.
  const QSignalBlocker stil(ListView);
  ListView->clear();
  if (!bewerking_) return;
  for (const TCasusBewerking::TRij& r : bewerking_->Rijen()) {
    auto* item = new QTreeWidgetItem(ListView, {QS(r.Naam), SoortNaam(r.Casus->Berekening), QS(DateToText(r.Casus->Datum))});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
}

void TCasusForm::SelectieGewijzigd() {
  const QList<QTreeWidgetItem*> gekozen = ListView->selectedItems();
  DeleteButton->setEnabled(!gekozen.isEmpty());
  // The settings of the selected case show when the mouse rests over the list.
  QString tip;
  if (bewerking_ && !gekozen.isEmpty()) {
    const int rij = ListView->indexOfTopLevelItem(gekozen.front());
    if (rij >= 0 && rij < static_cast<int>(bewerking_->Rijen().size()) && bewerking_->Rijen()[size_t(rij)].Casus)
      tip = QS(CasusTooltip(*bewerking_->Rijen()[size_t(rij)].Casus, netwerk_ ? netwerk_->Valuta : std::string()));
  }
  ListView->setToolTip(tip);
  ListView->viewport()->setToolTip(tip);
}

// Vul must run before the new row is looked up, as the item exists only after the rebuild. The
// name editor then opens on it; a negative row means nothing was added.
void TCasusForm::AddButtonClick() {
  if (!bewerking_) return;
  const int32_t rij = bewerking_->Toevoegen(Now());
  if (rij < 0) return;
  Vul();
  QTreeWidgetItem* item = ListView->topLevelItem(rij);
  ListView->setCurrentItem(item);
  ListView->editItem(item, 0);
}

void TCasusForm::DeleteButtonClick() {
  if (!bewerking_) return;
  const QList<QTreeWidgetItem*> gekozen = ListView->selectedItems();
  if (gekozen.isEmpty()) return;
  bewerking_->Verwijder(ListView->indexOfTopLevelItem(gekozen.front()));
  Vul();
  SelectieGewijzigd();
}

// Moving the focus to the list makes an open name editor commit, so the typed name passes through
// Hernoem before the names are checked.
void TCasusForm::accept() {
  // A name still being typed counts.
  if (QWidget* editor = ListView->focusWidget(); editor && editor != ListView) ListView->setFocus();
  if (bewerking_) {
    // A name the file cannot hold as typed is refused on its row, the dialog open.
    TOkGang gang;
    const auto& rijen = bewerking_->Rijen();
    for (size_t i = 0; i < rijen.size(); ++i)
      if (!gang.Bewaarbaar(rijen[i].Naam, "Naam", static_cast<QWidget*>(ListView))) {
        ListView->setCurrentItem(ListView->topLevelItem(static_cast<int>(i)));
        // Returning here skips both Ok and QDialog::accept, so bewerking_ keeps the edits.
        return TItemForm::RondOkAf(*this, gang);
      }
    const QList<QTreeWidgetItem*> gekozen = ListView->selectedItems();
    // With no row selected the index is -1, and Ok still runs, so accepting does not require a
    // choice.
    const int32_t rij = gekozen.isEmpty() ? -1 : ListView->indexOfTopLevelItem(gekozen.front());
    gewijzigd_ = bewerking_->Ok(rij, SelectedCase);
  }
  QDialog::accept();
}

}  // namespace wexa
