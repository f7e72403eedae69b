// The settings dialogs of the short circuit: one fault at one chosen object (kind, arc
// resistance and, on a branch, the place along it), and the faults of a run over many objects
// (the kinds and resistances to calculate). Both open compact when only the common choices are
// made and show everything after "Uitgebreid".
#pragma once

#include <QtWidgets/QDialog>

#include <array>

#include "core/model/calccontrol.h"

class QButtonGroup;
class QCheckBox;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace wexa {

class TSingleNodeKortsluitingForm : public QDialog {
  Q_OBJECT
 public:
  explicit TSingleNodeKortsluitingForm(QWidget* parent = nullptr);
  void Setup(const TKRTControl& Control);
  void Getout(TKRTControl& Control) const;
  void Extend();
  bool Extended() const { return extended_; }

  QGroupBox* SluitingRadioGroup;
  QGroupBox* BoogweerstandRadioGroup;
  std::array<QRadioButton*, 20> Sluiting{};
  std::array<QRadioButton*, 4> Boogweerstand{};
  QButtonGroup* SluitingButtons;
  QButtonGroup* BoogweerstandButtons;
  QSlider* AfstandTrackBar;
  QLabel* AfstandLabel;
  QPushButton* UitgebreidButton;
  QDialogButtonBox* Buttons;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QGridLayout* kinds_;
  bool extended_ = false;
};

class TMultiNodeKortsluitingForm : public QDialog {
  Q_OBJECT
 public:
  explicit TMultiNodeKortsluitingForm(QWidget* parent = nullptr);
  void Setup(const TKRTControl& Control);
  void Getout(TKRTControl& Control) const;
  void Extend();
  bool Extended() const { return extended_; }
  // The group menus: "Alles" ticks every visible box, "Niets" clears them all.
  void AllKinds(bool on);
  void AllResistances(bool on);

  QGroupBox* SluitingGroup;
  QGroupBox* BoogweerstandGroup;
  std::array<QCheckBox*, 20> SluitingCheckBox{};
  std::array<QCheckBox*, 4> BoogweerstandCheckBox{};
  QPushButton* UitgebreidButton;
  QDialogButtonBox* Buttons;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void UpdateOk();
  bool extended_ = false;
};

}  // namespace wexa
