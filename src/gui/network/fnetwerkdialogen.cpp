/*
 * Builds the paste, rail system and mutual coupling dialogs and hangs them, together with dialogs
 * defined elsewhere, on the callbacks through which the window logic asks the user something. The
 * two item forms follow one path: Setup keeps a pointer to the model object and fills the fields,
 * the form is shown, and GetOut writes the fields back and records whether anything differs. Setup
 * therefore has to run before GetOut, and the object must outlive the dialog. The paste dialog
 * holds no model object and only hands back its check box.
 */
#include "gui/network/fnetwerkdialogen.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/editing/koppelingen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/omschrijving.h"
#include "core/model/takken.h"
#include "core/windows/calc/rekeninstellingen.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/calc/foverigedialogen.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/network/fnetwerkeigenschappen.h"
#include "gui/network/fsplitsen.h"
#include "gui/network/ftypeupdate.h"
#include "gui/numericedit.h"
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

// Setup leaves the check box alone, so a reused form opens with the box as it was last left.
void TPlakkenSpeciaalForm::GetOut(bool& plakGeenSelecties) const { plakGeenSelecties = PlakGeenSelecties->isChecked(); }

// ---- Rail system ----

namespace {
// An object by its name under a label that already says its kind; a nameless one by its
// description.
template <class T>
QString NaamVan(const T* o) {
  // A null object gives an empty text, so callers may pass an end that is not set.
  if (!o) return {};
  return QS(o->Naam.empty() ? DescribeObject(o, 3) : o->Naam);
}
}  // namespace

TRailsysteemForm::TRailsysteemForm(QWidget* parent) : TItemForm(parent, "Railsysteem") {
  NaamRij("");
  naam_->setObjectName("NaamEdit");
  Knooppunten = new QListWidget;
  Knooppunten->setObjectName("KnooppuntenList");
  // The list is for reading only: no row can be selected and the Tab key skips it.
  Knooppunten->setSelectionMode(QAbstractItemView::NoSelection);
  Knooppunten->setFocusPolicy(Qt::NoFocus);
  Knooppunten->setMaximumHeight(140);
  rijen_->addRow(QT("Knooppunten"), Knooppunten);
}

void TRailsysteemForm::Setup(TRailSysteem& rail, bool editable) {
  rail_ = &rail;
  gewijzigd_ = false;
  naam_->setText(QS(rail.Naam));
  // The form is reused, so the rows of the previous rail system have to go first.
  Knooppunten->clear();
  // The node names are the user's own: list items show them as plain text.
  for (const TKnooppunt* k : rail.Knooppunten)
    if (k) Knooppunten->addItem(NaamVan(k));
  ZetEditable(editable);
  naam_->setFocus();
  naam_->selectAll();
}

// The name is trimmed before it is compared, so typing " A " over "A" counts as no change. The
// comparison must come before the assignment, or it would never find a difference.
bool TRailsysteemForm::GetOut(TOkGang&) {
  const std::string naam = naam_->text().trimmed().toStdString();
  gewijzigd_ = naam != rail_->Naam;
  rail_->Naam = naam;
  return true;
}

// ---- Mutual coupling ----

TMutueelForm::TMutueelForm(QWidget* parent) : TItemForm(parent, "Mutuele koppeling") {
  Verbinding1 = new QLabel;
  Verbinding2 = new QLabel;
  // Without this a QLabel guesses the format, and a name such as "<b>1</b>" would lose its tags
  // and show as bold.
  for (QLabel* l : {Verbinding1, Verbinding2}) l->setTextFormat(Qt::PlainText);
  rijen_->addRow(QT("Verbinding 1"), Verbinding1);
  rijen_->addRow(QT("Verbinding 2"), Verbinding2);
  R00 = GetalRij(*rijen_, "R00", 0, -1e6, 1e6);
  X00 = GetalRij(*rijen_, "X00", 0, -1e6, 1e6);
  R00->setObjectName("R00Edit");
  X00->setObjectName("X00Edit");
}

void TMutueelForm::Setup(TMutueel& koppeling) {
  koppeling_ = &koppeling;
  gewijzigd_ = false;
  Verbinding1->setText(NaamVan(koppeling.Verbinding1));
  Verbinding2->setText(NaamVan(koppeling.Verbinding2));
  R00->WriteValue(koppeling.R00);
  X00->WriteValue(koppeling.X00);
  R00->setFocus();
  R00->selectAll();
}

// Both fields are checked before either is written, so a rejected X00 leaves the coupling's R00
// untouched too. The change test is an exact comparison of doubles.
bool TMutueelForm::GetOut(TOkGang&) {
  if (!R00->CheckValue() || !X00->CheckValue()) return false;
  const double r = R00->ReadValue();
  const double x = X00->ReadValue();
  gewijzigd_ = r != koppeling_->R00 || x != koppeling_->X00;
  koppeling_->R00 = r;
  koppeling_->X00 = x;
  return true;
}

// The callbacks hold the parent through a QPointer, which turns null once that widget is
// destroyed. The type update callback holds the window logic by reference, so it must not be
// called after that object is gone.
void KoppelNetwerkDialogen(TNetwerkVenster& venster, QWidget* parent) {
  QPointer<QWidget> ouder(parent);
  venster.NetwerkDialogen.Railsysteem = [ouder](TNetwerk&, TRailSysteem& rail, bool editable) {
    // The static is shared by every window connected here: the form is made at first use, under
    // the parent of the window that asked. When that parent deletes it the QPointer becomes null
    // and the next call makes a new one.
    static QPointer<TRailsysteemForm> form;
    if (!form) form = new TRailsysteemForm(ouder);
    form->Setup(rail, editable);
    return form->Toon() && form->Gewijzigd();
  };
  venster.NetwerkDialogen.Mutueel = [ouder](TNetwerk&, TMutueel& koppeling) {
    static QPointer<TMutueelForm> form;
    if (!form) form = new TMutueelForm(ouder);
    form->Setup(koppeling);
    return form->Toon() && form->Gewijzigd();
  };
  venster.NetwerkDialogen.PlakDialoog = [ouder](const std::string& omschrijving, bool& geenSelecties) {
    static QPointer<TPlakkenSpeciaalForm> form;
    if (!form) form = new TPlakkenSpeciaalForm(ouder);
    form->Setup(omschrijving);
    // On cancel the caller's geenSelecties keeps its value.
    if (form->exec() != QDialog::Accepted) return false;
    form->GetOut(geenSelecties);
    return true;
  };
  venster.NetwerkDialogen.TypeUpdaten = [ouder, &venster](TNetwerk& n, TSheet* sheet, TStringList& fouten,
                                                           TUndoList& undo, int32_t scope) {
    static QPointer<TTypeUpdateForm> form;
    if (!form) form = new TTypeUpdateForm(ouder);
    // Set on each call, because the shared form may last have served another window.
    form->ToonTekst = venster.Omgeving.ToonTekst;
    form->Setup(&n, sheet, scope, &undo, &fouten);
    return form->exec() == QDialog::Accepted;
  };
  KoppelEigenschapDialogen(venster, parent);
  venster.BewerkDialogen.KabelSplitsen = TKabelSplitForm::Kies;
  venster.BewerkDialogen.KnooppuntSplitsen = TKnooppuntSplitForm::Kies;
  // Tests the height only, in screen coordinates, against the top of the top-level window's frame.
  // With the top at 100, y from 101 to 122 gives true; 100 and 123 give false.
  venster.NetwerkDialogen.CursorOpHoofdTitel = [ouder] {
    if (!ouder) return false;
    const int boven = ouder->window()->frameGeometry().top();
    const int y = QCursor::pos().y();
    return y > boven && y < boven + 23;
  };
  venster.NetwerkDialogen.BeveiligingenStandaardiseren = [ouder](TNetwerk& n, TSheet* sheet, TStringList& meldingen,
                                                                 TUndoList& undo) {
    // Unlike the forms above, this one is made afresh for each call and keeps no state between
    // calls.
    TBeveiligingenStandaardiseerForm form(ouder);
    form.Setup(&n, sheet, &meldingen, EditingUndoHooks(undo, n));
    return form.exec() == QDialog::Accepted;
  };
}

}  // namespace wexa
