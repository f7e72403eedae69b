#include "gui/network/ftypeupdate.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "gui/network/fgedeeldeitems.h"
#include "gui/qtekst.h"
#include "platform/stringlist.h"

namespace wexa {

TTypeUpdateForm::TTypeUpdateForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Type updaten"));
  auto* lay = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(16);
  const auto kop = [&](int kolom, const char* boven, const char* onder) {
    auto* l = new QLabel(onder ? QT(boven) + "\n" + QT(onder) : QT(boven));
    l->setAlignment(Qt::AlignCenter | Qt::AlignBottom);
    grid->addWidget(l, 0, kolom);
  };
  kop(1, "Totaal", nullptr);
  kop(2, "Totaal", "met bekend type");
  kop(3, "Totaal", "met afwijkend type");
  kop(4, "Geselecteerd", "met afwijkend type");
  kop(5, "Update?", nullptr);
  for (int r = 0; r < TypeUpdateRijCount; ++r) {
    grid->addWidget(new QLabel(QT(TypeUpdateRijTeksten()[static_cast<std::size_t>(r)])), r + 1, 0);
    for (int c = 0; c < 4; ++c) {
      auto* l = new QLabel("0");
      l->setAlignment(Qt::AlignCenter);
      grid->addWidget(l, r + 1, c + 1);
      Aantallen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = l;
    }
    auto* box = new QCheckBox;
    grid->addWidget(box, r + 1, 5, Qt::AlignCenter);
    Update[static_cast<std::size_t>(r)] = box;
  }
  lay->addLayout(grid);

  auto* onder = new QHBoxLayout;
  AlleBladenCheckBox = new QCheckBox(QT("Op alle bladen"));
  connect(AlleBladenCheckBox, &QCheckBox::clicked, this, [this] { CountTypeDifferences(); });
  DetailButton = new QPushButton(QT("Details"));
  OkButton = new QPushButton(QT("Updaten"));
  CancelButton = new QPushButton(QT("Annuleren"));
  DetailButton->setAutoDefault(false);
  OkButton->setAutoDefault(false);
  TItemForm::EnterIsOk(*this, CancelButton);
  connect(DetailButton, &QPushButton::clicked, this, [this] { DetailButtonClick(); });
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  onder->addWidget(AlleBladenCheckBox);
  onder->addStretch(1);
  onder->addWidget(DetailButton);
  onder->addWidget(OkButton);
  onder->addWidget(CancelButton);
  lay->addLayout(onder);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TTypeUpdateForm::Setup(TNetwerk* netwerk, TSheet* sheet, int32_t selecteerMode, TUndoList* undo,
                            TStringList* fouten) {
  netwerk_ = netwerk;
  sheet_ = sheet;
  mode_ = selecteerMode;
  undo_ = undo;
  fouten_ = fouten;
  if (fouten_) fouten_->Clear();
}

void TTypeUpdateForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  AlleBladenCheckBox->setChecked(false);
  CountTypeDifferences();
  for (QCheckBox* b : Update) b->setChecked(false);
  OkButton->setFocus();
}

void TTypeUpdateForm::CountTypeDifferences() {
  if (!netwerk_) return;
  TTypeUpdateTelling t = wexa::CountTypeDifferences(*netwerk_, sheet_, AlleBladenCheckBox->isChecked());
  verschillen_ = std::move(t.Verschillen);
  for (std::size_t r = 0; r < TypeUpdateRijCount; ++r) {
    for (std::size_t c = 0; c < 4; ++c) Aantallen[r][c]->setText(QString::number(t.Aantallen[r][c]));
    Update[r]->setEnabled(t.Aantallen[r][3] > 0);
  }
}

void TTypeUpdateForm::DetailButtonClick() {
  TStringList regels;
  for (const std::string& v : verschillen_) regels.Add(v);
  if (ToonTekst) ToonTekst(Vertaal("Verschillen"), regels);
}

void TTypeUpdateForm::accept() {
  if (netwerk_ && undo_ && fouten_) {
    std::array<bool, TypeUpdateRijCount> rijen{};
    for (std::size_t r = 0; r < TypeUpdateRijCount; ++r) rijen[r] = Update[r]->isEnabled() && Update[r]->isChecked();
    UpdateTypes(*netwerk_, sheet_, mode_, AlleBladenCheckBox->isChecked(), rijen, *undo_, *fouten_);
  }
  QDialog::accept();
}

}  // namespace wexa
