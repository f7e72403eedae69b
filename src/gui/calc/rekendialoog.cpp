#include "gui/calc/rekendialoog.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>

#include <string>

#include "gui/network/fgedeeldeitems.h"
#include "platform/vertaal.h"

namespace wexa {

QString CalcText(const char* dutch) { return QString::fromStdString(Vertaal(dutch)); }
QString CalcText(const std::string& text) { return QString::fromStdString(text); }

QDialogButtonBox* AddCalcDialogButtons(QDialog* dialog) {
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  box->button(QDialogButtonBox::Cancel)->setText(CalcText("Annuleren"));
  // Enter is OK, and on a focused button ("Annuleren", "Uitgebreid", a browse button) it
  // presses that button.
  TItemForm::EnterIsOk(*dialog, box->button(QDialogButtonBox::Ok));
  QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return box;
}

QPushButton* CalcOkButton(QDialogButtonBox* buttons) { return buttons->button(QDialogButtonBox::Ok); }

}  // namespace wexa
