/*
 * Edits report definitions in a dialog and connects the main window's commands to it and to the
 * view dialog. User actions go to the TReportEditor, which holds the state, and the widgets are
 * then refilled from it: VulDefinities redraws the names, ToonSoort the attribute tree, and both
 * end in ToonLijst, which redraws the chosen attributes, marks and buttons. FormShow builds the
 * catalogue and the editor and has to run before the commands are used. While vullen_ is set, the
 * tree handlers ignore changes the code makes itself. After OK the hooks write the definitions to
 * file.
 */
#include "gui/main/freport.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "core/attributes/rapportdefinities.h"
#include "core/windows/main/rapportbestand.h"
#include "core/windows/main/weergavebestand.h"
#include "gui/main/fkardon.h"
#include "gui/main/fview.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/qtekst.h"
#include "platform/stringlist.h"
#include "platform/ui.h"

namespace wexa {

namespace {

QIcon Merk() { return QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton); }

QVBoxLayout* MetLabel(QGridLayout* grid, int kolom, const char* label, QWidget* w) {
  auto* v = new QVBoxLayout();
  v->addWidget(new QLabel(QT(label)));
  v->addWidget(w, 1);
  grid->addLayout(v, 0, kolom);
  return v;
}

}  // namespace

// The edit triggers only take effect on items that carry ItemIsEditable, which the caller sets for
// each row. The custom policy only makes Qt emit customContextMenuRequested, so the caller also
// has to connect that signal to a menu.
QTreeWidget* DefinitieNamenLijst(QWidget* ouder) {
  auto* t = new QTreeWidget(ouder);
  t->setHeaderHidden(true);
  t->setRootIsDecorated(false);
  t->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  t->setContextMenuPolicy(Qt::CustomContextMenu);
  return t;
}

TReportForm::TReportForm(QWidget* parent) : QDialog(parent) {
  setObjectName("ReportForm");
  setWindowTitle(QT("Rapporten"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  resize(882, 603);
  auto* lay = new QVBoxLayout(this);
  auto* grid = new QGridLayout();
  lay->addLayout(grid, 1);
  TreeView = DefinitieNamenLijst(this);
  MetLabel(grid, 0, "Rapporten", TreeView);
  ComponentTreeView = new QTreeWidget(this);
  ComponentTreeView->setHeaderHidden(true);
  ComponentTreeView->setRootIsDecorated(false);
  MetLabel(grid, 1, "Object", ComponentTreeView);
  AttribuutTreeView = new QTreeWidget(this);
  AttribuutTreeView->setHeaderHidden(true);
  AttribuutTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  MetLabel(grid, 2, "Beschikbaar", AttribuutTreeView);
  auto* pijlen = new QVBoxLayout();
  pijlen->addStretch(1);
  SelecteerItemButton = new QToolButton(this);
  SelecteerItemButton->setText(">");
  DeSelecteerItemButton = new QToolButton(this);
  DeSelecteerItemButton->setText("<");
  pijlen->addWidget(SelecteerItemButton);
  pijlen->addWidget(DeSelecteerItemButton);
  pijlen->addStretch(1);
  grid->addLayout(pijlen, 0, 3);
  SelectedListBox = new QListWidget(this);
  SelectedListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
  MetLabel(grid, 4, "Geselecteerd", SelectedListBox);
  auto* schuif = new QVBoxLayout();
  schuif->addStretch(1);
  ItemUpSpeedButton = new QToolButton(this);
  ItemUpSpeedButton->setArrowType(Qt::UpArrow);
  ItemDownSpeedButton = new QToolButton(this);
  ItemDownSpeedButton->setArrowType(Qt::DownArrow);
  schuif->addWidget(ItemUpSpeedButton);
  schuif->addWidget(ItemDownSpeedButton);
  schuif->addStretch(1);
  grid->addLayout(schuif, 0, 5);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 3);
  grid->setColumnStretch(2, 4);
  grid->setColumnStretch(4, 4);

  auto* onder = new QHBoxLayout();
  NieuwButton = new QPushButton(QT("Toevoegen"), this);
  VerwijderButton = new QPushButton(QT("Verwijderen"), this);
  OKButton = new QPushButton(QT("OK"), this);
  CancelButton = new QPushButton(QT("Annuleren"), this);
  // Enter is OK, and on a focused button it presses that button.
  for (QPushButton* b : {NieuwButton, VerwijderButton, CancelButton}) b->setAutoDefault(false);
  TItemForm::EnterIsOk(*this, OKButton);
  onder->addWidget(NieuwButton);
  onder->addWidget(VerwijderButton);
  onder->addStretch(1);
  onder->addWidget(OKButton);
  onder->addWidget(CancelButton);
  lay->addLayout(onder);

  auto* kopieer = new QMenu(this);
  QAction* pmKopieren = kopieer->addAction(QT("Kopiëren"));
  connect(pmKopieren, &QAction::triggered, this, &TReportForm::PMKopierenClick);
  connect(TreeView, &QWidget::customContextMenuRequested, this, [this, kopieer](const QPoint& p) {
    if (editor_ && editor_->KopierenZichtbaar()) kopieer->exec(TreeView->viewport()->mapToGlobal(p));
  });
  // Clearing or filling the list also changes the current item; the vullen_ test keeps that from
  // altering the editor's choice. With no current item the editor gets -1.
  connect(TreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (vullen_ || !editor_) return;
    editor_->KiesDefinitie(item ? TreeView->indexOfTopLevelItem(item) : -1);
    ToonLijst();
  });
  // Qt emits itemChanged for other changes of an item too, flags included, so without the vullen_
  // test filling the list would count as renaming.
  connect(TreeView, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    if (!vullen_) Hernoem(TreeView->indexOfTopLevelItem(item), item->text(0).toStdString());
  });
  connect(ComponentTreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (vullen_ || !editor_ || !item) return;
    editor_->KiesSoort(item->data(0, Qt::UserRole).toInt());
    ToonSoort();
  });
  connect(AttribuutTreeView, &QTreeWidget::itemDoubleClicked, this, [this] { SelecteerItemButtonClick(); });
  connect(SelecteerItemButton, &QToolButton::clicked, this, &TReportForm::SelecteerItemButtonClick);
  connect(DeSelecteerItemButton, &QToolButton::clicked, this, &TReportForm::DeSelecteerItemButtonClick);
  connect(ItemUpSpeedButton, &QToolButton::clicked, this, &TReportForm::ItemUpSpeedButtonClick);
  connect(ItemDownSpeedButton, &QToolButton::clicked, this, &TReportForm::ItemDownSpeedButtonClick);
  connect(NieuwButton, &QPushButton::clicked, this, &TReportForm::NieuwButtonClick);
  connect(VerwijderButton, &QPushButton::clicked, this, &TReportForm::VerwijderButtonClick);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Members are destroyed in reverse order of declaration, so editor_ goes before the catalogus_ it
// was built on.
TReportForm::~TReportForm() = default;

void TReportForm::FormShow() {
  catalogus_ = std::make_unique<TAttribuutCatalogus>();
  BuildAttributeCatalogue(*catalogus_);
  editor_ = std::make_unique<TReportEditor>(*catalogus_);
  editor_->FormShow();
  vullen_ = true;
  ComponentTreeView->clear();
  for (const TRapportSoort& s : RapportSoorten()) {
    auto* item = new QTreeWidgetItem(ComponentTreeView, {QS(s.Caption)});
    item->setData(0, Qt::UserRole, s.Nummer);
  }
  ComponentTreeView->setCurrentItem(nullptr);
  AttribuutTreeView->clear();
  vullen_ = false;
  VulDefinities(false);
  if (TreeView->topLevelItemCount() > 0) TreeView->setFocus();
  else NieuwButton->setFocus();
}

// Rebuilds the names from the editor, so a row's index is also the index of its definition.
// bewerken opens the name of the current row for editing, as after adding or copying.
void TReportForm::VulDefinities(bool bewerken) {
  vullen_ = true;
  TreeView->clear();
  for (size_t i = 0; i < editor_->Definities().size(); ++i) {
    auto* item = new QTreeWidgetItem(TreeView, {QS(editor_->Naam(static_cast<int32_t>(i)))});
    // A read-only definition keeps its name: without this flag Qt opens no editor on the row.
    if (!editor_->Definities()[i]->EditReport->ReadOnly) item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  // Done while vullen_ is still set, since the editor already knows this choice; a negative number
  // leaves no row current.
  if (editor_->Gekozen() >= 0) TreeView->setCurrentItem(TreeView->topLevelItem(editor_->Gekozen()));
  vullen_ = false;
  ToonLijst();
  // The edit outlives this call and its commit arrives as itemChanged, so vullen_ has to be false
  // by now or the new name would be ignored.
  if (bewerken && TreeView->currentItem()) {
    TreeView->setFocus();
    TreeView->editItem(TreeView->currentItem(), 0);
  }
}

// Copies the attribute tree of the chosen kind depth first into the widget; with no tree from
// Boom() the widget stays empty.
void TReportForm::ToonSoort() {
  AttribuutTreeView->clear();
  if (const TAttribuutBoom* boom = editor_->Boom()) {
    std::function<void(QTreeWidgetItem*, const TAttribuutKnoop&)> voeg = [&](QTreeWidgetItem* ouder,
                                                                               const TAttribuutKnoop& k) {
      auto* item = ouder ? new QTreeWidgetItem(ouder, {QS(k.Tekst)}) : new QTreeWidgetItem(AttribuutTreeView, {QS(k.Tekst)});
      // The row stores the address of the node, not a copy, so it may be read only as long as that
      // node exists.
      item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<const void*>(&k)));
      for (const auto& kind : k.Kinderen) voeg(item, *kind);
    };
    for (const auto& k : boom->TopNodes()) voeg(nullptr, *k);
  }
  ToonLijst();
}

// Refills from the editor, so row numbers match its list. Clearing loses the selection, and
// gekozen names the rows to select again; numbers beyond the list are skipped.
void TReportForm::ToonLijst(const std::vector<int32_t>& gekozen) {
  SelectedListBox->clear();
  for (const TReportEditor::TRegel& r : editor_->Lijst()) SelectedListBox->addItem(QS(r.Tekst));
  for (int32_t i : gekozen)
    if (QListWidgetItem* item = SelectedListBox->item(i)) item->setSelected(true);
  // The marks: a kind the definition lists attributes of, an attribute it lists.
  for (int i = 0; i < ComponentTreeView->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = ComponentTreeView->topLevelItem(i);
    item->setIcon(0, editor_->SoortGemarkeerd(item->data(0, Qt::UserRole).toInt()) ? Merk() : QIcon());
  }
  for (QTreeWidgetItemIterator it(AttribuutTreeView); *it; ++it) {
    const auto* k = static_cast<const TAttribuutKnoop*>((*it)->data(0, Qt::UserRole).value<const void*>());
    (*it)->setIcon(0, k && editor_->AttribuutGemarkeerd(&k->Beschrijving) ? Merk() : QIcon());
  }
  ZetKnoppen();
}

// Toevoegen is left out, so a definition can be added even when the chosen one can't be edited.
void TReportForm::ZetKnoppen() {
  const bool aan = editor_ && editor_->Bewerkbaar();
  for (QWidget* w : std::initializer_list<QWidget*>{SelecteerItemButton, DeSelecteerItemButton, ItemUpSpeedButton,
                                                    ItemDownSpeedButton, VerwijderButton})
    w->setEnabled(aan);
}

namespace {

// Gives the selected rows in ascending order: rows 3 and 1 selected of five give {1, 3}, whatever
// order they were clicked in.
std::vector<int32_t> GekozenRijen(QListWidget* l) {
  std::vector<int32_t> rijen;
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->isSelected()) rijen.push_back(i);
  return rijen;
}

}  // namespace

void TReportForm::SelecteerItemButtonClick() {
  std::vector<const TAttribuutKnoop*> knopen;
  for (QTreeWidgetItem* item : AttribuutTreeView->selectedItems())
    knopen.push_back(static_cast<const TAttribuutKnoop*>(item->data(0, Qt::UserRole).value<const void*>()));
  editor_->VoegToe(knopen);
  ToonLijst();
}

void TReportForm::DeSelecteerItemButtonClick() {
  editor_->Verwijder(GekozenRijen(SelectedListBox));
  ToonLijst();
}

// The editor's answer becomes the selection after the refill, so repeated presses can go on moving
// the same lines.
void TReportForm::ItemUpSpeedButtonClick() { ToonLijst(editor_->Omhoog(GekozenRijen(SelectedListBox))); }
void TReportForm::ItemDownSpeedButtonClick() { ToonLijst(editor_->Omlaag(GekozenRijen(SelectedListBox))); }

void TReportForm::NieuwButtonClick() {
  editor_->Nieuw();
  VulDefinities(true);
}

void TReportForm::PMKopierenClick() {
  editor_->Kopieer();
  VulDefinities(true);
}

void TReportForm::VerwijderButtonClick() {
  editor_->VerwijderDefinitie();
  VulDefinities(false);
}

// Reached through itemChanged once an edit is committed, when the row already shows the typed text
// while the editor still holds the old name.
void TReportForm::Hernoem(int32_t index, const std::string& naam) {
  std::string melding;
  if (!editor_->Hernoem(index, naam, melding)) UI().MessageDlg(melding, TMsgDlgType::mtWarning, mbOK);
  // The name in force, also the old one back after a refusal.
  if (QTreeWidgetItem* item = TreeView->topLevelItem(index)) {
    // setText emits itemChanged again; without vullen_ that would call Hernoem once more from
    // within itself.
    vullen_ = true;
    item->setText(0, QS(editor_->Naam(index)));
    vullen_ = false;
  }
}

void TReportForm::accept() {
  editor_->OK();
  editor_->FormHide();
  QDialog::accept();
}

void TReportForm::reject() {
  // Cancel, Escape and closing the window end up here, possibly before FormShow has made an
  // editor, hence the test.
  if (editor_) editor_->FormHide();
  QDialog::reject();
}

// ---- The main window's hooks ----

namespace {

// Writes the definitions; a file that could not be written is named in a message, and so is
// what a written one holds with "?".
void Schrijf(bool (*schrijf)(TStringList&, TStringList&), const char* fout) {
  TStringList mislukt, onbewaard;
  bool gelukt = false;
  {
    // The scope ends with the write, so the busy state is over before a message waits for the
    // user.
    TBusyScope bezig;
    gelukt = schrijf(mislukt, onbewaard);
  }
  for (int i = 0; i < onbewaard.Count(); ++i) UI().MessageDlg(onbewaard[i], TMsgDlgType::mtWarning, mbOK);
  if (gelukt) return;
  std::string tekst = Vertaal(fout) + ":";
  for (int i = 0; i < mislukt.Count(); ++i) tekst += "\n- " + mislukt[i];
  UI().MessageDlg(tekst, TMsgDlgType::mtError, mbOK);
}

}  // namespace

void KoppelDefinitieEditors(TKardonKoppelingen& k, std::function<const TView*(TNetwerkVensterPoort*)> viewVan) {
  k.Rapporten = [] {
    // One dialog is made at first use and kept for later openings. The QPointer turns null when
    // its parent deletes it, so the next call makes a new one instead of using a dead pointer.
    static QPointer<TReportForm> form;
    if (!form) form = new TReportForm(KardonForm);
    form->FormShow();
    if (form->exec() != QDialog::Accepted) return false;
    Schrijf(WriteReportsFiles, "Fout bij schrijven naar rapport-bestand(en)");
    // True means the user pressed OK; a failed write has been reported by Schrijf but doesn't
    // change the result.
    return true;
  };
  k.Views = [viewVan](TNetwerkVensterPoort* actief) {
    static QPointer<TViewForm> form;
    if (!form) form = new TViewForm(KardonForm);
    // An empty std::function throws when called, so viewVan is tested too; without an active
    // window or viewVan the dialog gets nullptr.
    form->PreSet(actief && viewVan ? viewVan(actief) : nullptr);
    form->FormShow();
    if (form->exec() != QDialog::Accepted) return false;
    Schrijf(WriteViewsFiles, "Fout bij schrijven naar view-bestand(en)");
    return true;
  };
}

}  // namespace wexa
