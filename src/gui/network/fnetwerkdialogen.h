// The small dialogs of the network window: "Plakken speciaal" (what the clipboard holds and
// where it would go, with "Plak geen selecties"), "Railsysteem" (a rail system's name and its
// nodes) and "Mutuele koppeling" (the zero-sequence mutual impedance of two connections).
// KoppelNetwerkDialogen sets the window's hooks to them and to the protection standardising
// dialog.
#pragma once

#include <QtWidgets/QDialog>

#include "gui/network/fgedeeldeitems.h"

#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;

namespace wexa {

class TDoubleEdit;
class TNetwerkVenster;
struct TMutueel;
struct TNetwerk;
struct TRailSysteem;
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

// "Railsysteem": the name (at most 25 characters) and, read-only, the nodes of the system.
class TRailsysteemForm : public TItemForm {
  Q_OBJECT

 public:
  explicit TRailsysteemForm(QWidget* parent = nullptr);
  void Setup(TRailSysteem& rail, bool editable);
  // Whether the last OK changed the rail system.
  bool Gewijzigd() const { return gewijzigd_; }
  QListWidget* Knooppunten = nullptr;

 protected:
  bool GetOut(TOkGang& ok) override;

 private:
  TRailSysteem* rail_ = nullptr;
  bool gewijzigd_ = false;
};

// "Mutuele koppeling": the two coupled connections, read-only, and the coupling's
// zero-sequence mutual resistance and reactance.
class TMutueelForm : public TItemForm {
  Q_OBJECT

 public:
  explicit TMutueelForm(QWidget* parent = nullptr);
  void Setup(TMutueel& koppeling);
  bool Gewijzigd() const { return gewijzigd_; }
  QLabel* Verbinding1 = nullptr;
  QLabel* Verbinding2 = nullptr;
  TDoubleEdit* R00 = nullptr;
  TDoubleEdit* X00 = nullptr;

 protected:
  bool GetOut(TOkGang& ok) override;

 private:
  TMutueel* koppeling_ = nullptr;
  bool gewijzigd_ = false;
};

// The hooks of the window to these dialogs, each made once under parent.
void KoppelNetwerkDialogen(TNetwerkVenster& venster, QWidget* parent);

}  // namespace wexa
