#include "gui/network/fviewtijd.h"

#include <algorithm>

#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

#include "core/windows/network/resultaatdiensten.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/qtekst.h"
#include "platform/ui.h"

namespace wexa {

TSelecteerViewtijdForm::TSelecteerViewtijdForm(QWidget* parent) : QDialog(parent) {
  setObjectName("SelecteerViewtijdForm");
  setWindowTitle(QT("Tijd selecteren"));
  auto* lay = new QVBoxLayout(this);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  // Items run down a column and on into the next, as many columns as the width holds.
  ListBox1->setFlow(QListView::TopToBottom);
  ListBox1->setWrapping(true);
  ListBox1->setResizeMode(QListView::Adjust);
  ListBox1->setUniformItemSizes(true);
  lay->addWidget(ListBox1, 1);
  Knoppen = TItemForm::OkAnnuleren(*this, *lay);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
  resize(320, 300);
}

void TSelecteerViewtijdForm::Setup(const TNetwerk* netwerk, TBerekening activeResultaat) {
  ThisNetwerk = netwerk;
  ThisActiveResultaat = activeResultaat;
}

void TSelecteerViewtijdForm::Vul() {
  TBusyScope busy;
  ListBox1->clear();
  if (!ThisNetwerk) return;
  for (const TViewtijdItem& item : ViewtijdItems(*ThisNetwerk, ThisActiveResultaat)) {
    auto* i = new QListWidgetItem(QS(item.Label), ListBox1);
    i->setData(Qt::UserRole, item.Index);
  }
}

void TSelecteerViewtijdForm::ZetKolommen() {
  kolommen_ = ViewtijdKolommen(ListBox1->width());
  const int breedte = std::max(40, ListBox1->viewport()->width() / kolommen_);
  ListBox1->setGridSize(QSize(breedte, ListBox1->fontMetrics().height() + 4));
}

void TSelecteerViewtijdForm::showEvent(QShowEvent* event) {
  Vul();
  ZetKolommen();
  QDialog::showEvent(event);
}

void TSelecteerViewtijdForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ZetKolommen();
}

int32_t TSelecteerViewtijdForm::GetOut() const {
  const QListWidgetItem* i = ListBox1->currentItem();
  if (!i || !i->isSelected()) return -1;
  return i->data(Qt::UserRole).toInt();
}

}  // namespace wexa
