// The load input frame's widgets: the total row or the three line-to-neutral and three
// line-to-line rows with two numbers each, their column captions, the "Weergave" buttons and
// the "Symmetrisch" boxes, all tied to the frame's logic.
#pragma once

#include <QtWidgets/QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace wexa {

class TBelastingFrameLogica;
class TDoubleEdit;
class TKoppelingen;

class TBelastingFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TBelastingFrame(QWidget* parent = nullptr);
  void Koppel(TKoppelingen& k, TBelastingFrameLogica& logica);
  // The two edits of a row (0 total, 1..3 L1-N..L3-N, 4..6 L1-L2, L1-L3, L2-L3).
  TDoubleEdit* Edit(int rij, int kolom) const { return edits_[static_cast<size_t>(rij)][static_cast<size_t>(kolom)]; }
  QPushButton* FaseWeergaveButton() const { return faseWeergave_; }
  QPushButton* FaseFaseWeergaveButton() const { return faseFaseWeergave_; }
  QCheckBox* FaseSymmetrischCheckBox() const { return faseSym_; }
  QCheckBox* FaseFaseSymmetrischCheckBox() const { return faseFaseSym_; }

 private:
  std::array<std::array<TDoubleEdit*, 2>, 7> edits_{};
  std::array<QLabel*, 7> labels_{};
  std::array<QLabel*, 4> koppen_{};
  QPushButton *faseWeergave_ = nullptr, *faseFaseWeergave_ = nullptr;
  QCheckBox *faseSym_ = nullptr, *faseFaseSym_ = nullptr;
};

}  // namespace wexa
