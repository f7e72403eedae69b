#include "gui/calc/rekendialoog.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>

#include <string>

#include "gui/network/fgedeeldeitems.h"
#include "platform/vertaal.h"

namespace wexa {

QString CalcText(const char* dutch) { return QString::fromStdString(Vertaal(dutch)); }
QString CalcText(const std::string& text) { return QString::fromStdString(text); }

int CalcDialogTitleWidth(const QDialog& dialog) {
  QFont bold = dialog.font();
  bold.setBold(true);
  const QFontMetrics fm(bold);
  const QString title =
      dialog.windowTitle() + QString::fromUtf8(" \u2014 ") + QGuiApplication::applicationDisplayName();
  // The window menu's icon and the three buttons of the title bar beside it.
  return fm.horizontalAdvance(title) + 6 * fm.height() + 24;
}

QDialogButtonBox* AddCalcDialogButtons(QDialog* dialog) {
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  // A dialog of a few check boxes is narrower than its title, which the title bar then cuts:
  // the buttons' row, as wide as the dialog, holds it wide enough.
  box->setMinimumWidth(CalcDialogTitleWidth(*dialog));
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
