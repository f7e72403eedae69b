// The small dialog of the network window's clipboard: "Plakken speciaal" (what the clipboard
// holds and where it would go, with "Plak geen selecties"). KoppelNetwerkDialogen sets the
// window's hooks to it and to the protection standardising dialog.
#pragma once

#include <QtWidgets/QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QDialogButtonBox;
class QLabel;

namespace wexa {

class TNetwerkVenster;
struct TNetwerk;
struct TSheet;

class TPlakkenSpeciaalForm : public QDialog {
  Q_OBJECT

 public:
  explicit TPlakkenSpeciaalForm(QWidget* parent = nullptr);
  void Setup(const std::string& omschrijving);
  void GetOut(bool& plakGeenSelecties) const;

  QLabel* Omschrijving;
  QCheckBox* PlakGeenSelecties;
  QDialogButtonBox* Buttons;
};

// The hooks of the window to these dialogs, each made once under parent.
void KoppelNetwerkDialogen(TNetwerkVenster& venster, QWidget* parent);

}  // namespace wexa
