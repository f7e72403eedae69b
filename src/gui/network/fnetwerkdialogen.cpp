#include "gui/network/fnetwerkdialogen.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/editing/koppelingen.h"
#include "core/windows/calc/rekeninstellingen.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/calc/foverigedialogen.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/network/fnetwerkeigenschappen.h"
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
  venster.NetwerkDialogen.TypeUpdaten = [ouder, &venster](TNetwerk& n, TSheet* sheet, TStringList& fouten,
                                                           TUndoList& undo, int32_t scope) {
    static QPointer<TTypeUpdateForm> form;
    if (!form) form = new TTypeUpdateForm(ouder);
    form->ToonTekst = venster.Omgeving.ToonTekst;
    form->Setup(&n, sheet, scope, &undo, &fouten);
    return form->exec() == QDialog::Accepted;
  };
  KoppelEigenschapDialogen(venster, parent);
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
