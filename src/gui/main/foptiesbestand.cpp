/*
 * Asks for the name of a new options set and closes with OK only once the name check has nothing
 * to object to; a caller can then read the name through Naam().
 */
#include "gui/main/foptiesbestand.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "core/windows/main/hoofdvenster.h"
#include "gui/qtekst.h"
#include "platform/ui.h"

namespace wexa {

TOptiesBestandForm::TOptiesBestandForm(QWidget* parent) : QDialog(parent) {
  setObjectName("OptiesBestandForm");
  setWindowTitle(QT("Nieuw optiesbestand"));
  auto* form = new QFormLayout(this);
  NaamEdit = new QLineEdit(this);
  NaamEdit->setMaxLength(25);
  NaamEdit->setMinimumWidth(240);
  form->addRow(QT("Naam"), NaamEdit);
  auto* knoppen = new QDialogButtonBox(this);
  knoppen->addButton(QT("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  knoppen->addButton(QT("Annuleren"), QDialogButtonBox::RejectRole)->setProperty("cancelButton", true);
  connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(knoppen);
  NaamEdit->setFocus();
}

std::string TOptiesBestandForm::Naam() const { return NaamEdit->text().toStdString(); }

// Overrides QDialog::accept, which the button box reaches through a virtual call, so OK and Enter
// both pass this check. On an error text the base call is skipped, and the dialog stays open with
// the typed name intact.
void TOptiesBestandForm::accept() {
  const std::string fout = OptieSetNaamFout(Naam());
  if (!fout.empty()) {
    UI().MessageDlg(fout, TMsgDlgType::mtError, mbCancel);
    return;
  }
  QDialog::accept();
}

}  // namespace wexa
