/*
 * Lists the named objects in a table and writes edited names back. Bewerk drives it: Setup fills
 * objecten_ and the rows, the dialog runs, and GetOut follows only on acceptance. Row i belongs to
 * objecten_[i] in both, so the rows must not be sorted or moved. One instance serves all calls, so
 * its pointers hold for the latest Setup only.
 */
#include "gui/network/feditgrid.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include "core/model/kardonobject.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/windows/network/eigenschappen.h"
#include "gui/calc/rekendialoog.h"
#include "gui/network/enkeldialoog.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {

// Names are at most 25 characters, as in the property dialogs.
class TNaamDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    QWidget* w = QStyledItemDelegate::createEditor(parent, o, i);
    // Editors other than a line edit pass through unchanged.
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setMaxLength(25);
    return w;
  }
};

}  // namespace

TEditGridForm::TEditGridForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Bewerken"));
  auto* lay = new QVBoxLayout(this);
  tabel_ = new QTableWidget(0, 2);
  tabel_->setHorizontalHeaderLabels({QT("Object"), QT("Naam")});
  tabel_->horizontalHeader()->setStretchLastSection(true);
  tabel_->verticalHeader()->setVisible(false);
  tabel_->setItemDelegateForColumn(1, new TNaamDelegate(tabel_));
  lay->addWidget(tabel_);
  lay->addWidget(AddCalcDialogButtons(this));
  resize(520, 360);
}

TEditGridForm& TEditGridForm::Instance() { return EnkelDialoog<TEditGridForm>(); }

std::function<bool(TEditGridForm&)>& TEditGridForm::Uitvoerder() { return DialoogUitvoerder<TEditGridForm>(); }

void TEditGridForm::Setup(TNetwerk& network, TSheet* sheet, TUndoList& undo) {
  network_ = &network;
  undo_ = &undo;
  objecten_.clear();
  std::vector<TKardonObject*> lijst;
  CollectObjectsByPredicate(network, sheet, 8, true, true, AllElementKinds, AllBranchKinds, true, AllSecondaryKinds,
                            false, true, false, lijst);
  // Objects without a name field are dropped here, which is why GetOut can dereference ObjectNaam
  // without a test.
  for (TKardonObject* o : lijst)
    if (ObjectNaam(*o)) objecten_.push_back(o);
  tabel_->setRowCount(static_cast<int>(objecten_.size()));
  for (size_t i = 0; i < objecten_.size(); ++i) {
    TKardonObject* o = objecten_[i];
    auto* soort = new QTableWidgetItem(QS(DescribeObject(o, 6)));
    soort->setFlags(soort->flags() & ~Qt::ItemIsEditable);
    tabel_->setItem(static_cast<int>(i), 0, soort);
    // setItem takes ownership and deletes the item a previous showing left in that cell.
    tabel_->setItem(static_cast<int>(i), 1, new QTableWidgetItem(QS(*ObjectNaam(*o))));
  }
  tabel_->resizeColumnToContents(0);
}

bool TEditGridForm::GetOut() {
  bool veranderd = false;
  for (size_t i = 0; i < objecten_.size(); ++i) {
    TKardonObject* o = objecten_[i];
    // The delegate limits only what is typed; this cut also bounds text that Setup put in.
    const std::string naam = tabel_->item(static_cast<int>(i), 1)->text().left(25).toStdString();
    if (naam == *ObjectNaam(*o)) continue;
    // Recorded before the assignment, so that the undo session still sees the old name.
    AddObjectToUndoSession(*undo_, 0, *network_, o, nullptr);
    *ObjectNaam(*o) = naam;
    veranderd = true;
  }
  return veranderd;
}

bool TEditGridForm::Bewerk(TNetwerk& network, TSheet* sheet, TUndoList& undo) {
  TEditGridForm& f = Instance();
  f.Setup(network, sheet, undo);
  const bool ok = ToonDialoog(f);
  // Cancel skips GetOut altogether; OK without a changed name gives false as well.
  return ok && f.GetOut();
}

}  // namespace wexa
