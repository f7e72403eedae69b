#include "gui/network/fcasus.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

#include "core/model/calccontrol.h"
#include "core/model/netwerk.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/qtekst.h"
#include "platform/datetime.h"
#include "platform/utf8.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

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
  naamLabel_ = new QLabel(QT("Naam"), this);
  lay->addWidget(naamLabel_);
  NaamEdit = new QLineEdit(this);
  NaamEdit->setObjectName("NaamEdit");
  NaamEdit->setMaxLength(60);
  lay->addWidget(NaamEdit);
  lijstLabel_ = new QLabel(QT("Casussen"), this);
  lay->addWidget(lijstLabel_);
  CasusLijst = new QListWidget(this);
  CasusLijst->setObjectName("CasusLijst");
  lay->addWidget(CasusLijst, 1);
  Knoppen = TItemForm::OkAnnuleren(*this, *lay);
  naamLabel_->setBuddy(NaamEdit);
  // Storing: a listed case lends its name (to replace it); choosing: a double click runs it.
  connect(CasusLijst, &QListWidget::currentRowChanged, this, [this](int rij) {
    if (mode_ != 1 || !netwerk_ || rij < 0) return;
    const TCalcCase* c = static_cast<TCalcCase*>(CasusLijst->item(rij)->data(Qt::UserRole).value<void*>());
    if (c && c->Berekening == soort_) NaamEdit->setText(QS(c->Naam));
  });
  connect(CasusLijst, &QListWidget::itemDoubleClicked, this, [this] {
    if (mode_ == 2) accept();
  });
  resize(420, 320);
}

void TCasusForm::Setup(TNetwerk* netwerk, TBerekening soort, int32_t mode) {
  netwerk_ = netwerk;
  soort_ = soort;
  mode_ = mode == 1 ? 1 : 2;
  SelectedCase = nullptr;
  CasusLijst->clear();
  int32_t eerste = -1, zelfde = 0;
  if (netwerk_)
    for (TCalcCase* c : netwerk_->Cases) {
      if (!c) continue;
      const QString tekst = QS(c->Naam) + "  \u2013  " + SoortNaam(c->Berekening) + "  \u2013  " +
                            QS(DateToText(c->Datum) + " " + TimeToText(c->Datum));
      auto* item = new QListWidgetItem(tekst, CasusLijst);
      item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(c)));
      if (c->Berekening == soort_) {
        ++zelfde;
        if (eerste < 0) eerste = CasusLijst->count() - 1;
      }
    }
  naamLabel_->setVisible(mode_ == 1);
  NaamEdit->setVisible(mode_ == 1);
  lijstLabel_->setText(QT(mode_ == 1 ? "Bewaarde casussen" : "Casus kiezen"));
  if (mode_ == 1) {
    // A proposal: the calculation's name and the next free number of its kind.
    NaamEdit->setText(SoortNaam(soort_) + " " + QString::number(zelfde + 1));
    NaamEdit->selectAll();
    NaamEdit->setFocus();
  } else {
    CasusLijst->setCurrentRow(eerste >= 0 ? eerste : (CasusLijst->count() > 0 ? 0 : -1));
    CasusLijst->setFocus();
  }
}

std::string TCasusForm::Naam() const { return Trim(NaamEdit->text().toStdString()); }

void TCasusForm::accept() {
  if (mode_ == 2) {
    const QListWidgetItem* item = CasusLijst->currentItem();
    if (!item) {
      UI().MessageDlg(Vertaal("Kies een casus."), TMsgDlgType::mtError, mbOK);
      return;
    }
    SelectedCase = static_cast<TCalcCase*>(item->data(Qt::UserRole).value<void*>());
    QDialog::accept();
    return;
  }
  const std::string naam = Naam();
  if (naam.empty()) {
    UI().MessageDlg(Vertaal("Geef de casus een naam."), TMsgDlgType::mtError, mbOK);
    NaamEdit->setFocus();
    return;
  }
  if (netwerk_)
    for (const TCalcCase* c : netwerk_->Cases)
      if (c && c->Berekening == soort_ && c->Naam == naam &&
          UI().MessageDlg(Vertaal("Casus") + " " + naam + " " + Vertaal("bestaat al. Vervangen?"),
                          TMsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
  QDialog::accept();
}

}  // namespace wexa
