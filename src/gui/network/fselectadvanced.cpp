/*
 * Lets the user pick network objects from sortable tables of report attributes, one table per tab,
 * with logica_ owning the tables and the choices. Kies sets logica_ up, fills the report list and
 * the tables, runs the dialog modally and empties the lists again. The widgets know rows only by
 * number, so BewaarKeuzes hands the chosen rows to logica_ before a sort, a change of report or
 * OK; the row numbers may stand for other objects afterwards.
 */
#include "gui/tabblad.h"
#include "gui/network/fselectadvanced.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "gui/calc/rekendialoog.h"
#include "gui/network/enkeldialoog.h"
#include "gui/network/fselecteren.h"
#include "gui/qtekst.h"
#include "platform/ui.h"

namespace wexa {

TSelecteerGeavanceerdForm::TSelecteerGeavanceerdForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Selecteren"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  resize(976, 650);
  auto* lay = new QVBoxLayout(this);
  paginas_ = new QTabWidget;
  lay->addWidget(paginas_, 1);
  auto* menu = new QMenu(this);
  menu->addAction(QT("&Kopiëren"), this, &TSelecteerGeavanceerdForm::Kopieer);
  menu->addSeparator();
  menu->addAction(QT("&Alles selecteren"), this, &TSelecteerGeavanceerdForm::SelecteerAlles);
  menu->addSeparator();
  menu->addAction(QT("Auto &breedte"), this, &TSelecteerGeavanceerdForm::AutoBreedte);
  for (int32_t p = 0; p < GeavanceerdPaginaAantal; ++p) {
    auto* lijst = new TSelectieLijst(this, [this, p](int32_t kolom) {
      TBusyScope bezig;
      // The order matters: the choice is stored under the old row numbers, the table is sorted,
      // Toon resets the model and thereby clears the selection, and KiesRijen selects the rows at
      // their new places.
      BewaarKeuzes();
      logica_.ColumnClick(p, kolom);
      Lijst(p).Toon(&logica_.Tabel(p).Tabel);
      Lijst(p).KiesRijen(logica_.GekozenRijen(p));
    });
    lijsten_[static_cast<size_t>(p)] = lijst;
    QTableView* view = lijst->View();
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // One menu serves all the views, and its commands act on the current tab. A scroll area
    // reports the position relative to its viewport, so the viewport does the mapping.
    connect(view, &QWidget::customContextMenuRequested, this,
            [menu, view](const QPoint& plek) { menu->popup(view->viewport()->mapToGlobal(plek)); });
    connect(view, &QTableView::doubleClicked, this, [this] { Ok(true); });
    paginas_->addTab(view, QT(GeavanceerdPaginas()[static_cast<size_t>(p)].Caption));
  }
  auto* onder = new QHBoxLayout;
  auto* label = new QLabel(QT("Rapport"));
  rapport_ = new QComboBox;
  rapport_->setMinimumWidth(145);
  rapport_->setMaxVisibleItems(20);
  label->setBuddy(rapport_);
  connect(rapport_, &QComboBox::activated, this, [this](int index) {
    BewaarKeuzes();
    logica_.KiesRapport(index);
    ToonTabellen();
  });
  onder->addWidget(label);
  onder->addWidget(rapport_);
  onder->addStretch();
  QDialogButtonBox* knoppen = AddCalcDialogButtons(this);
  // Any connection from accepted to this dialog is dropped, so that the button goes through Ok,
  // which reads the choices before it closes the dialog.
  disconnect(knoppen, &QDialogButtonBox::accepted, this, nullptr);
  connect(knoppen, &QDialogButtonBox::accepted, this, [this] { Ok(false); });
  ok_ = CalcOkButton(knoppen);
  onder->addWidget(knoppen);
  lay->addLayout(onder);
}

TSelecteerGeavanceerdForm& TSelecteerGeavanceerdForm::Instance() { return EnkelDialoog<TSelecteerGeavanceerdForm>(); }

std::function<bool(TSelecteerGeavanceerdForm&)>& TSelecteerGeavanceerdForm::Uitvoerder() {
  return DialoogUitvoerder<TSelecteerGeavanceerdForm>();
}

void TSelecteerGeavanceerdForm::BewaarKeuzes() {
  for (int32_t p = 0; p < GeavanceerdPaginaAantal; ++p) logica_.ZetGekozen(p, Lijst(p).GekozenRijen());
}

void TSelecteerGeavanceerdForm::ToonTabellen() {
  for (int32_t p = 0; p < GeavanceerdPaginaAantal; ++p) {
    // Widths are applied anew because another report can bring other columns; the sort above
    // leaves them as the user dragged them.
    Lijst(p).Toon(&logica_.Tabel(p).Tabel, true);
    Lijst(p).KiesRijen(logica_.GekozenRijen(p));
    ZetTabZichtbaar(paginas_, p, logica_.PaginaGebruikt(p));
  }
}

void TSelecteerGeavanceerdForm::Kopieer() {
  TSelectieLijst& l = Lijst(paginas_->currentIndex());
  // KopieerGekozen takes only the page number, so the rows now selected in the view must be stored
  // first.
  logica_.ZetGekozen(paginas_->currentIndex(), l.GekozenRijen());
  QGuiApplication::clipboard()->setText(QS(logica_.KopieerGekozen(paginas_->currentIndex())));
}

void TSelecteerGeavanceerdForm::SelecteerAlles() { Lijst(paginas_->currentIndex()).View()->selectAll(); }

void TSelecteerGeavanceerdForm::AutoBreedte() {
  TBusyScope bezig;
  Lijst(paginas_->currentIndex()).View()->resizeColumnsToContents();
}

void TSelecteerGeavanceerdForm::Ok(bool dubbelGeklikt) {
  BewaarKeuzes();
  logica_.OKButtonClick(dubbelGeklikt);
  accept();
}

bool TSelecteerGeavanceerdForm::Kies(TNetwerk& netwerk, const TSheet* sheet, int32_t scope, bool& dubbelGeklikt) {
  logica_.Setup(&netwerk, sheet, scope);
  logica_.FormShow();
  {
    const QSignalBlocker blok(rapport_);
    rapport_->clear();
    for (const std::string& naam : logica_.RapportNamen()) rapport_->addItem(QS(naam));
    rapport_->setCurrentIndex(logica_.Rapport());
  }
  ToonTabellen();
  ok_->setFocus();
  const bool ok = ToonDialoog(*this);
  // The rows point into the network; nothing stale stays shown.
  for (TSelectieLijst* l : lijsten_) l->Toon(nullptr);
  logica_.FormHide();
  // GetOut counts only after OK; a cancelled dialog reports no double click.
  dubbelGeklikt = ok && logica_.GetOut();
  return ok;
}

}  // namespace wexa
