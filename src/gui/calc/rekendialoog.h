// What the calculation settings dialogs share: the translated texts, and the OK and
// "Annuleren" buttons at the bottom with OK as the default that takes the focus when shown.
#pragma once

#include <QtCore/QString>

#include <string>

class QDialog;
class QDialogButtonBox;
class QPushButton;

namespace wexa {

QString CalcText(const char* dutch);
QString CalcText(const std::string& text);

// The button box of a settings dialog: accepted and rejected wired to the dialog, which is made
// at least as wide as its title (as set then) in its title bar.
QDialogButtonBox* AddCalcDialogButtons(QDialog* dialog);
// That width: the title with the program's name behind it, as the title bar shows it, and room
// for the bar's icon and buttons.
int CalcDialogTitleWidth(const QDialog& dialog);
QPushButton* CalcOkButton(QDialogButtonBox* buttons);

}  // namespace wexa
