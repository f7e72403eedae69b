/*
 * Builds the views dialog from the table ViewVakken() and keeps its controls in step with editor_.
 * A change made by the user goes into the editor under the field's name, after which ShowView
 * reads every control back from the editor. The rows of TreeView follow the order of
 * editor_.Views(), so a row number serves as the editor's index. Qt also signals changes made by
 * code, so vullen_ is set while the dialog fills itself and the handlers then return at once. The
 * constructor only makes the controls; FormShow fills them.
 */
#include "gui/main/fview.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <cstring>

#include "core/drawing/weergave.h"
#include "gui/main/freport.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/qtekst.h"
#include "platform/ui.h"

namespace wexa {

namespace {

// The column of boxes of one mode on a page or sub-page, under its label.
QVBoxLayout* Kolom(QWidget* ouder, QHBoxLayout* rij, const char* label) {
  auto* v = new QVBoxLayout();
  if (label) v->addWidget(new QLabel(QT(label), ouder));
  rij->addLayout(v);
  return v;
}

}  // namespace

TViewForm::TViewForm(QWidget* parent) : QDialog(parent) {
  setObjectName("ViewForm");
  setWindowTitle(QT("Views"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  auto* lay = new QVBoxLayout(this);
  auto* midden = new QHBoxLayout();
  lay->addLayout(midden, 1);
  auto* links = new QVBoxLayout();
  TreeView = DefinitieNamenLijst(this);
  TreeView->setFixedWidth(170);
  links->addWidget(TreeView, 1);
  NieuwButton = new QPushButton(QT("Toevoegen"), this);
  VerwijderButton = new QPushButton(QT("Verwijderen"), this);
  links->addWidget(NieuwButton);
  links->addWidget(VerwijderButton);
  midden->addLayout(links);
  ViewPageControl = new QTabWidget(this);
  midden->addWidget(ViewPageControl, 1);

  // The pages and sub-pages from the one table of controls, in its order.
  std::map<std::string, QWidget*> paginas;
  std::map<std::string, QTabWidget*> subs;
  std::map<std::string, QVBoxLayout*> kolommen;
  // Pages, columns and sub-pages are made when the first field that names them comes by. The maps
  // are read through references, so assigning to pagina or sub also stores the new widget for
  // later fields.
  for (const TViewVak& vak : ViewVakken()) {
    QWidget*& pagina = paginas[vak.Pagina];
    if (!pagina) {
      pagina = new QWidget(ViewPageControl);
      auto* v = new QVBoxLayout(pagina);
      auto* rij = new QHBoxLayout();
      v->addLayout(rij);
      // Columns are keyed by page plus "|E", "|R" or the sub-page's SubNaam, so a field on
      // sub-page WexaElement of page Element lands under "Element|WexaElement". A SubNaam of "E"
      // or "R" would clash with the two mode columns.
      kolommen[std::string(vak.Pagina) + "|E"] = Kolom(pagina, rij, std::strcmp(vak.Pagina, "Overig") ? "Edit mode" : nullptr);
      kolommen[std::string(vak.Pagina) + "|R"] = Kolom(pagina, rij, std::strcmp(vak.Pagina, "Overig") ? "Result mode" : nullptr);
      rij->addStretch(1);
      auto* sub = new QTabWidget(pagina);
      subs[vak.Pagina] = sub;
      v->addWidget(sub, 1);
      const int index = ViewPageControl->addTab(pagina, QT(vak.Pagina));
      if (!std::strcmp(vak.Pagina, "Overig")) ViewPageControl->setTabVisible(index, false);
    }
    QVBoxLayout* doel = nullptr;
    if (!*vak.SubPagina) {
      // Resultaat picks the column only for fields directly on the page; on a sub-page SubNaam
      // alone decides.
      doel = kolommen[std::string(vak.Pagina) + (vak.Resultaat ? "|R" : "|E")];
    } else {
      QVBoxLayout*& sub = kolommen[std::string(vak.Pagina) + "|" + vak.SubNaam];
      if (!sub) {
        auto* w = new QWidget(subs[vak.Pagina]);
        sub = new QVBoxLayout(w);
        if (!std::strcmp(vak.Pagina, "Element") && (!std::strcmp(vak.SubNaam, "WexaElement") || !std::strcmp(vak.SubNaam, "KRTElement")))
          sub->addWidget(new QLabel(QT("Aansluiting:"), w));
        const int i = subs[vak.Pagina]->addTab(w, QT(vak.SubPagina));
        // Visibility is settled here once, while the dialog is built. Controls on a hidden
        // sub-page still exist and are filled like the others.
        subs[vak.Pagina]->setTabVisible(i, IsViewSubPaginaZichtbaar(vak.SubNaam));
      }
      doel = sub;
    }
    QWidget* vakWidget = nullptr;
    switch (vak.Soort) {
      case TViewVakSoort::Vinkje: {
        auto* c = new QCheckBox(QT(vak.Caption), this);
        connect(c, &QCheckBox::toggled, this, [this, veld = vak.Veld](bool aan) {
          if (vullen_) return;
          editor_.Zet(veld, aan ? 1 : 0);
          ShowView();
        });
        vakWidget = c;
        break;
      }
      case TViewVakSoort::Periode: {
        auto* c = new QComboBox(this);
        // The position in the list is the stored value (0 both, 1 evening, 2 afternoon), and
        // ShowView sets it back the same way, so the order of these items must not change.
        c->addItems({QT("Avond en middag"), QT("Avond"), QT("Middag")});
        connect(c, &QComboBox::currentIndexChanged, this, [this, veld = vak.Veld](int i) {
          if (vullen_) return;
          editor_.Zet(veld, i);
          ShowView();
        });
        vakWidget = c;
        break;
      }
      case TViewVakSoort::Niveau: {
        auto* s = new QSpinBox(this);
        // The spin box clamps what it is given: a stored 5 would show as 3, while the editor keeps
        // 5 until the user changes the number, because vullen_ stops the write during filling.
        s->setRange(0, 3);
        connect(s, &QSpinBox::valueChanged, this, [this, veld = vak.Veld](int i) {
          if (vullen_) return;
          editor_.Zet(veld, i);
          ShowView();
        });
        auto* rij = new QHBoxLayout();
        rij->addWidget(new QLabel(QT(vak.Caption), this));
        rij->addWidget(s);
        doel->addLayout(rij);
        vakken_[vak.Veld] = s;
        // The label and spin box are already placed and registered, and vakWidget is still null
        // here, so the shared lines after the switch must be skipped.
        continue;
      }
    }
    vakWidget->setVisible(!vak.Verborgen);
    doel->addWidget(vakWidget);
    // Hidden controls are registered too, so ShowView fills them and Vak can find them.
    vakken_[vak.Veld] = vakWidget;
  }
  // The stretch can come only after the last field; added earlier, it would push later controls to
  // the bottom of their column.
  for (auto& [naam, kolom] : kolommen) kolom->addStretch(1);

  auto* onder = new QHBoxLayout();
  onder->addStretch(1);
  OKButton = new QPushButton(QT("OK"), this);
  CancelButton = new QPushButton(QT("Annuleren"), this);
  // Enter is OK, and on a focused button it presses that button.
  for (QPushButton* b : {NieuwButton, VerwijderButton, CancelButton}) b->setAutoDefault(false);
  TItemForm::EnterIsOk(*this, OKButton);
  onder->addWidget(OKButton);
  onder->addWidget(CancelButton);
  lay->addLayout(onder);

  auto* kopieer = new QMenu(this);
  connect(kopieer->addAction(QT("Kopiëren")), &QAction::triggered, this, &TViewForm::PMKopierenClick);
  // The menu is made once, but whether copying is on offer is asked at each right click, as it can
  // differ with the editor's state.
  connect(TreeView, &QWidget::customContextMenuRequested, this, [this, kopieer](const QPoint& p) {
    if (editor_.KopierenZichtbaar()) kopieer->exec(TreeView->viewport()->mapToGlobal(p));
  });
  connect(TreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (vullen_) return;
    // With no current item the editor is told -1, meaning no view is chosen.
    editor_.KiesView(item ? TreeView->indexOfTopLevelItem(item) : -1);
    ShowView();
  });
  connect(TreeView, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    if (!vullen_) Hernoem(TreeView->indexOfTopLevelItem(item), item->text(0).toStdString());
  });
  connect(NieuwButton, &QPushButton::clicked, this, &TViewForm::NieuwButtonClick);
  connect(VerwijderButton, &QPushButton::clicked, this, &TViewForm::VerwijderButtonClick);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // Wide enough for the tabs of the calculation sub-pages side by side.
  setMinimumSize(920, 520);
  adjustSize();
}

// Gives null for a field that has no control.
QWidget* TViewForm::Vak(const std::string& veld) const {
  const auto it = vakken_.find(veld);
  return it == vakken_.end() ? nullptr : it->second;
}

// Must be called by the code that opens the dialog, since it is not a Qt event handler. The editor
// goes first because VulViews reads its views and its choice.
void TViewForm::FormShow() {
  editor_.FormShow();
  VulViews(false);
  if (TreeView->topLevelItemCount() > 0) TreeView->setFocus();
  else NieuwButton->setFocus();
}

// Rebuilds the list from the editor and selects the editor's chosen view. Clearing the tree,
// setting flags and selecting a row all send signals; without vullen_ they would reach KiesView
// and Hernoem halfway and could change the choice that is still to be restored.
void TViewForm::VulViews(bool bewerken) {
  vullen_ = true;
  TreeView->clear();
  for (size_t i = 0; i < editor_.Views().size(); ++i) {
    auto* item = new QTreeWidgetItem(TreeView, {QS(editor_.Naam(static_cast<int32_t>(i)))});
    if (!editor_.Views()[i]->EditView->ReadOnly) item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  if (editor_.Gekozen() >= 0) TreeView->setCurrentItem(TreeView->topLevelItem(editor_.Gekozen()));
  vullen_ = false;
  // The selection above was made with the handlers muted, so the controls have to be filled
  // explicitly.
  ShowView();
  if (bewerken && TreeView->currentItem()) {
    TreeView->setFocus();
    TreeView->editItem(TreeView->currentItem(), 0);
  }
}

// Loads value and enabled state of every control from the editor; the widget's class decides which
// setter is used. It ends by clearing vullen_, so a caller that still needs the guard afterwards
// must set it again.
void TViewForm::ShowView() {
  vullen_ = true;
  for (auto& [veld, w] : vakken_) {
    const int32_t waarde = editor_.Waarde(veld.c_str());
    if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(waarde != 0);
    else if (auto* k = qobject_cast<QComboBox*>(w)) k->setCurrentIndex(waarde);
    else if (auto* s = qobject_cast<QSpinBox*>(w)) s->setValue(waarde);
    w->setEnabled(editor_.Enabled(veld.c_str()));
  }
  VerwijderButton->setEnabled(editor_.Bewerkbaar());
  vullen_ = false;
}

void TViewForm::NieuwButtonClick() {
  editor_.Nieuw();
  // The true opens the name of the editor's chosen view for typing straight away.
  VulViews(true);
}

void TViewForm::PMKopierenClick() {
  editor_.Kopieer();
  VulViews(true);
}

void TViewForm::VerwijderButtonClick() {
  editor_.VerwijderView();
  VulViews(false);
}

// The typed text is already in the row when this runs. Accepted or refused, the row then gets the
// name the editor holds, so a refused name does not stay on screen. The guard around setText keeps
// that correction from calling Hernoem again.
void TViewForm::Hernoem(int32_t index, const std::string& naam) {
  std::string melding;
  if (!editor_.Hernoem(index, naam, melding)) UI().MessageDlg(melding, TMsgDlgType::mtWarning, mbOK);
  if (QTreeWidgetItem* item = TreeView->topLevelItem(index)) {
    vullen_ = true;
    item->setText(0, QS(editor_.Naam(index)));
    vullen_ = false;
  }
}

// The editor takes over the changes before FormHide ends its session.
void TViewForm::accept() {
  editor_.OK();
  editor_.FormHide();
  QDialog::accept();
}

// Cancel, Escape and the window's close button all end here, without editor_.OK().
void TViewForm::reject() {
  editor_.FormHide();
  QDialog::reject();
}

}  // namespace wexa
