// The small dialogs of the network window's clipboard and selection commands: "Plakken
// speciaal" (what the clipboard holds and where it would go, with "Plak geen selecties") and
// "Selecteren" (the objects of the sheet, or of every sheet, by kind and name; the chosen ones
// selected or deselected). KoppelNetwerkDialogen sets the window's hooks to them and to the
// protection standardising dialog.
#pragma once

#include <QtWidgets/QDialog>

#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/network/objectkeuze.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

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

class TSelecteerKardonForm : public QDialog {
  Q_OBJECT

 public:
  explicit TSelecteerKardonForm(QWidget* parent = nullptr);
  // Fills the list: to select, the objects in scope not selected; to deselect, the selected.
  void Setup(TNetwerk* network, TSheet* sheet, bool selecteren, int32_t scope);
  // Whether the dialog was closed by a double click on an object.
  void GetOut(bool& dubbelGeklikt) const { dubbelGeklikt = dubbel_; }
  // OK: the chosen rows' selection set or cleared, then closed.
  void accept() override;

  QTreeWidget* Lijst;
  QDialogButtonBox* Buttons;

 private:
  std::vector<TObjectKeuze> rows_;
  bool selecteren_ = true;
  bool dubbel_ = false;
};

// The hooks of the window to these dialogs, each made once under parent.
void KoppelNetwerkDialogen(TNetwerkVenster& venster, QWidget* parent);

}  // namespace wexa
