#include "gui/network/fnetwerkdialogen.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "core/editing/koppelingen.h"
#include "core/windows/calc/rekeninstellingen.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/calc/foverigedialogen.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/network/fsplitsen.h"
#include "gui/network/ftypeupdate.h"
#include "gui/qtekst.h"

namespace wexa {

TPlakkenSpeciaalForm::TPlakkenSpeciaalForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Plakken speciaal"));
  auto* lay = new QVBoxLayout(this);
  Omschrijving = new QLabel(this);
  Omschrijving->setWordWrap(true);
  Omschrijving->setMinimumWidth(320);
  PlakGeenSelecties = new QCheckBox(QT("Plak geen selecties"), this);
  lay->addWidget(Omschrijving);
  lay->addWidget(PlakGeenSelecties);
  lay->addStretch();
  Buttons = TItemForm::OkAnnuleren(*this, *lay);
}

void TPlakkenSpeciaalForm::Setup(const std::string& omschrijving) {
  // The node names in the text are the user's own: shown as plain text.
  Omschrijving->setTextFormat(Qt::PlainText);
  Omschrijving->setText(QString::fromStdString(omschrijving));
}

void TPlakkenSpeciaalForm::GetOut(bool& plakGeenSelecties) const { plakGeenSelecties = PlakGeenSelecties->isChecked(); }

TSelecteerKardonForm::TSelecteerKardonForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Selecteren"));
  resize(420, 480);
  auto* lay = new QVBoxLayout(this);
  Lijst = new QTreeWidget(this);
  Lijst->setColumnCount(2);
  Lijst->setHeaderLabels({QT("Soort"), QT("Naam")});
  Lijst->setRootIsDecorated(false);
  Lijst->setSelectionMode(QAbstractItemView::ExtendedSelection);
  Lijst->setSortingEnabled(true);
  Lijst->sortByColumn(-1, Qt::AscendingOrder);
  Lijst->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  lay->addWidget(Lijst);
  Buttons = TItemForm::OkAnnuleren(*this, *lay);
  // A double click chooses that object alone and closes.
  connect(Lijst, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    Lijst->clearSelection();
    item->setSelected(true);
    dubbel_ = true;
    accept();
  });
  auto bijwerken = [this] { Buttons->button(QDialogButtonBox::Ok)->setEnabled(!Lijst->selectedItems().isEmpty()); };
  connect(Lijst, &QTreeWidget::itemSelectionChanged, this, bijwerken);
}

void TSelecteerKardonForm::Setup(TNetwerk* network, TSheet* sheet, bool selecteren, int32_t scope) {
  selecteren_ = selecteren;
  dubbel_ = false;
  rows_ = network ? SelecteerbareObjecten(*network, sheet, selecteren, scope) : std::vector<TObjectKeuze>{};
  Lijst->clear();
  Lijst->setSortingEnabled(false);
  for (size_t i = 0; i < rows_.size(); ++i) {
    auto* item = new QTreeWidgetItem(Lijst, {QString::fromStdString(rows_[i].Soort), QString::fromStdString(rows_[i].Naam)});
    item->setData(0, Qt::UserRole, static_cast<int>(i));
  }
  Lijst->setSortingEnabled(true);
  Lijst->sortByColumn(-1, Qt::AscendingOrder);
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
}

void TSelecteerKardonForm::accept() {
  std::vector<int32_t> gekozen;
  for (QTreeWidgetItem* item : Lijst->selectedItems()) gekozen.push_back(item->data(0, Qt::UserRole).toInt());
  PasKeuzeToe(rows_, gekozen, selecteren_);
  QDialog::accept();
}

void KoppelNetwerkDialogen(TNetwerkVenster& venster, QWidget* parent) {
  QPointer<QWidget> ouder(parent);
  venster.NetwerkDialogen.PlakDialoog = [ouder](const std::string& omschrijving, bool& geenSelecties) {
    static QPointer<TPlakkenSpeciaalForm> form;
    if (!form) form = new TPlakkenSpeciaalForm(ouder);
    form->Setup(omschrijving);
    if (form->exec() != QDialog::Accepted) return false;
    form->GetOut(geenSelecties);
    return true;
  };
  venster.NetwerkDialogen.SelecteerObject = [ouder](TNetwerk& n, TSheet* sheet, bool selecteren, int32_t scope,
                                                    bool& dubbel) {
    static QPointer<TSelecteerKardonForm> form;
    if (!form) form = new TSelecteerKardonForm(ouder);
    form->Setup(&n, sheet, selecteren, scope);
    if (form->exec() != QDialog::Accepted) return false;
    form->GetOut(dubbel);
    return true;
  };
  venster.NetwerkDialogen.TypeUpdaten = [ouder, &venster](TNetwerk& n, TSheet* sheet, TStringList& fouten,
                                                           TUndoList& undo, int32_t scope) {
    static QPointer<TTypeUpdateForm> form;
    if (!form) form = new TTypeUpdateForm(ouder);
    form->ToonTekst = venster.Omgeving.ToonTekst;
    form->Setup(&n, sheet, scope, &undo, &fouten);
    return form->exec() == QDialog::Accepted;
  };
  venster.BewerkDialogen.KabelSplitsen = TKabelSplitForm::Kies;
  venster.BewerkDialogen.KnooppuntSplitsen = TKnooppuntSplitForm::Kies;
  venster.NetwerkDialogen.CursorOpHoofdTitel = [ouder] {
    if (!ouder) return false;
    const int boven = ouder->window()->frameGeometry().top();
    const int y = QCursor::pos().y();
    return y > boven && y < boven + 23;
  };
  venster.NetwerkDialogen.BeveiligingenStandaardiseren = [ouder](TNetwerk& n, TSheet* sheet, TStringList& meldingen,
                                                                 TUndoList& undo) {
    TBeveiligingenStandaardiseerForm form(ouder);
    form.Setup(&n, sheet, &meldingen, EditingUndoHooks(undo, n));
    return form.exec() == QDialog::Accepted;
  };
}

}  // namespace wexa
