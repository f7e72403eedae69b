/*
 * Supplies the common frame of the property dialogs: a head, a tab widget and the OK and Cancel
 * buttons, with helpers that build pages and rows and tie them to the logic through k_. A derived
 * form calls the helpers while it is built and refills the shared pages with ToonGedeeldePaginas.
 * showEvent then shows the logic's values and places the focus. accept lets the logic process the
 * input through Ok, and closes the window or leads the user to the refused field.
 */
#include "gui/editors/objectform.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <type_traits>

#include "core/windows/editors/gedeeldetabs.h"
#include "gui/editors/beeldframe.h"
#include "gui/editors/frbijzonderheden.h"
#include "gui/editors/frnotitie.h"
#include "gui/editors/frselectie.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"

namespace wexa {

TObjectForm::TObjectForm(QWidget* parent, const char* caption) : QDialog(parent), k_(this) {
  setModal(true);
  setWindowTitle(QT(caption));
  hoofd_ = new QVBoxLayout(this);
  kop_ = new QWidget(this);
  kop_->setObjectName("Kop");
  hoofd_->addWidget(kop_);
  paginas_ = new QTabWidget(this);
  paginas_->setObjectName("Paginas");
  // Every page's tab stays in sight: the window is at least as wide as the tabs that show,
  // also when a page appears while it is open.
  paginas_->setUsesScrollButtons(false);
  hoofd_->addWidget(paginas_, 1);
  knoppen_ = TItemForm::OkAnnuleren(*this, *hoofd_);
}

QWidget* TObjectForm::NieuwePagina(const char* titel) {
  auto* p = new QWidget;
  p->setObjectName(QString::fromUtf8(titel));
  paginas_->addTab(p, QT(titel));
  return p;
}

void TObjectForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The showing comes before the focus, because it sets which widgets are enabled and the tests
  // below depend on that.
  k_.Toon();
  if (startVeld_ && startVeld_->isEnabled()) {
    // Climbs from the field towards the form and brings the tab page that holds it to the front; a
    // field on a page behind another would not be in view. Ancestors that are not pages give -1
    // and are passed over.
    for (QWidget* w = startVeld_->parentWidget(); w && w != this; w = w->parentWidget())
      if (paginas_->indexOf(w) >= 0) paginas_->setCurrentWidget(w);
    startVeld_->setFocus();
    return;
  }
  // Also reached when the start field is disabled. The name edit is found by its object name, so
  // AlgemenePaginaMetNaam and this line must use the same one.
  if (!naamFocus_) return;
  if (auto* naam = findChild<QLineEdit*>("NaamEdit"); naam && naam->isEnabled()) naam->setFocus();
}

void TObjectForm::ZetEditable(bool editable) {
  editable_ = editable;
  knoppen_->button(QDialogButtonBox::Ok)->setVisible(editable);
}

std::function<bool(TObjectForm&)>& TObjectForm::Uitvoerder() {
  // One function for all forms together, empty until it is set.
  static std::function<bool(TObjectForm&)> uitvoerder;
  return uitvoerder;
}

void TObjectForm::accept() {
  // Hiding the button does not stop a call of accept from elsewhere, so a form that is only for
  // viewing is held back here too.
  if (!editable_) return;
  // The edit that had the focus is left first, as a person's click on OK would.
  if (QPushButton* ok = knoppen_->button(QDialogButtonBox::Ok)) ok->setFocus(Qt::OtherFocusReason);
  // Has to follow the change of focus, as leaving the edit is what can leave a report pending.
  k_.LaatMeldingenVallen();
  TOkGang gang;
  VoorOk();
  Ok(gang);
  // The full showing precedes the one for the refused field. In the other order it would put back
  // the enabled state from the logic and could disable the field that was just given the focus.
  k_.Toon();
  if (gang.Ok())
    QDialog::accept();
  else
    k_.Toon(gang.FoutVeld);
}

namespace {

QWidget* MetEenheid(QLineEdit* e, const char* eenheid) {
  // Without a unit the edit itself goes into the row; with one it goes into a wrapper beside its
  // label. Callers keep their own pointer to the edit, as the result may be the wrapper.
  if (!eenheid || !*eenheid) return e;
  auto* w = new QWidget;
  auto* lay = new QHBoxLayout(w);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(e, 1);
  lay->addWidget(new QLabel(QT(eenheid)));
  return w;
}

}  // namespace

// Here bijVerlaat stands before bijTyp, while Getal and Geheel take them the other way round. Both
// have the same type, so the compiler does not notice a swap.
template <class E, class M>
E* TObjectForm::NumeriekeRij(QFormLayout& rijen, const char* label, M& invoer, const char* eenheid,
                             TKoppelingen::THandler bijVerlaat, TKoppelingen::THandler bijTyp) {
  auto* e = new E;
  e->setMaxLength(10);
  e->setObjectName(QString::fromUtf8(label));
  rijen.addRow(QT(label), MetEenheid(e, eenheid));
  if constexpr (std::is_same_v<E, TDoubleEdit>)
    k_.Getal(e, invoer, std::move(bijTyp), std::move(bijVerlaat));
  else
    k_.Geheel(e, invoer, std::move(bijTyp), std::move(bijVerlaat));
  return e;
}

QFormLayout* TObjectForm::AlgemenePaginaMetNaam(TTekstVeld& naam, const char* hint) {
  kop_->hide();
  auto* lay = new QFormLayout(NieuwePagina("Algemeen"));
  auto* edit = new QLineEdit;
  edit->setObjectName("NaamEdit");
  if (hint) edit->setToolTip(QT(hint));
  lay->addRow(QT("Naam"), edit);
  k_.Tekst(edit, naam);
  return lay;
}

TDoubleEdit* TObjectForm::GetalRij(QFormLayout& rijen, const char* label, TGetalInvoer& invoer, const char* eenheid,
                                   TKoppelingen::THandler bijVerlaat, TKoppelingen::THandler bijTyp) {
  return NumeriekeRij<TDoubleEdit>(rijen, label, invoer, eenheid, std::move(bijVerlaat), std::move(bijTyp));
}

TLongIntEdit* TObjectForm::GeheelRij(QFormLayout& rijen, const char* label, TGeheelInvoer& invoer,
                                     const char* eenheid, TKoppelingen::THandler bijVerlaat,
                                     TKoppelingen::THandler bijTyp) {
  return NumeriekeRij<TLongIntEdit>(rijen, label, invoer, eenheid, std::move(bijVerlaat), std::move(bijTyp));
}

// A cell group takes up to three columns: with kolom 3 the label is in 3, the edit in 4 and the
// unit in 5, so a next group can start at 6. Without a unit the third column stays free.
TDoubleEdit* TObjectForm::GetalCel(QGridLayout& raster, int rij, int kolom, const char* label, TGetalInvoer& invoer,
                                   const char* eenheid, TKoppelingen::THandler bijVerlaat) {
  auto* e = new TDoubleEdit;
  e->setMaxLength(10);
  e->setObjectName(QString::fromUtf8(label));
  raster.addWidget(new QLabel(QT(label)), rij, kolom);
  raster.addWidget(e, rij, kolom + 1);
  if (eenheid && *eenheid) raster.addWidget(new QLabel(QT(eenheid)), rij, kolom + 2);
  k_.Getal(e, invoer, {}, std::move(bijVerlaat));
  return e;
}

TGedeeldePaginas TObjectForm::MaakGedeeldePaginas(TGedeeldeTabs& tabs, bool bijzonderheden, bool notitie,
                                                bool presentatie, bool lijnStijl) {
  TGedeeldePaginas p;
  // Adding the frame to the layout makes the page its parent, which then owns it.
  auto pagina = [this](const char* titel, QWidget* frame) {
    QWidget* w = NieuwePagina(titel);
    auto* lay = new QVBoxLayout(w);
    lay->addWidget(frame);
    return w;
  };
  if (bijzonderheden) {
    p.Bijzonderheden = new TBijzonderhedenFrame;
    p.BijzonderhedenTab = pagina("Bijzonderheden", p.Bijzonderheden);
    k_.Plek(p.Bijzonderheden, &tabs.Bijzonderheden);
    k_.Tab(paginas_, p.BijzonderhedenTab, tabs.BijzonderhedenTab);
  }
  if (notitie) {
    p.Notitie = new TNotitieFrame;
    p.NotitieTab = pagina("Notitie", p.Notitie);
    p.Notitie->Koppel(k_, tabs.Notitie);
    k_.Tab(paginas_, p.NotitieTab, tabs.NotitieTab);
  }
  if (presentatie) {
    p.Beeld = new TBeeldFrame;
    // The style row is hidden for objects whose caller does not ask for a line style.
    p.Beeld->StijlLabel->setVisible(lijnStijl);
    p.Beeld->StijlComboBox->setVisible(lijnStijl);
    p.PresentatieTab = pagina("Presentatie", p.Beeld);
    // The cast holds because the lambda above gives each page a QVBoxLayout. The stretch takes the
    // spare height, so the frame stays at the top.
    static_cast<QVBoxLayout*>(p.PresentatieTab->layout())->addStretch();
    k_.Tab(paginas_, p.PresentatieTab, tabs.PresentatieTab);
  }
  // The selection page has no flag and is added for each form that calls this.
  p.Selectie = new TSelectieFrame;
  p.SelectieTab = pagina("Selectie", p.Selectie);
  k_.Tab(paginas_, p.SelectieTab, tabs.SelectieTab);
  return p;
}

void TObjectForm::ToonGedeeldePaginas(TGedeeldePaginas& p, TGedeeldeTabs& tabs,
                                      const TKardonObjectPresentatie* presentatie) {
  // Frames that were not asked for are skipped. The note frame is not filled here, since Koppel
  // was given k_ for it when the page was made.
  if (p.Bijzonderheden) p.Bijzonderheden->Toon(tabs.Bijzonderheden);
  if (p.Beeld) p.Beeld->Setup(presentatie);
  if (p.Selectie) p.Selectie->Toon(tabs.Selecties);
}

}  // namespace wexa
