// The widgets the branch dialogs share: the header with both end nodes, their field choices
// and the name, and the switching page's scheme with the switch boxes of both ends and
// "Symmetrisch", tied to the branch frame's logic.
#pragma once

#include <QtWidgets/QWidget>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "core/windows/editors/takschema.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace wexa {

class TKoppelingen;
class TTakFrameLogica;

class TTakKop : public QWidget {
  Q_OBJECT

 public:
  explicit TTakKop(QWidget* parent = nullptr);
  void Koppel(TKoppelingen& k, TTakFrameLogica& l);
  // Rows of the dialog's own go below the name (type, length...).
  QGridLayout* Raster() const { return raster_; }
  QLineEdit* NaamEdit() const { return naam_; }
  QComboBox* VeldComboBox(int eind) const { return velden_[static_cast<size_t>(eind)]; }
  // The button between the ends ("< >") where the dialog has one.
  QWidget* Midden() const { return midden_; }

 private:
  QGridLayout* raster_ = nullptr;
  std::array<QLabel*, 4> labels_{};
  std::array<QComboBox*, 2> velden_{};
  QLineEdit* naam_ = nullptr;
  QWidget* midden_ = nullptr;
};

class TTakSchema : public QWidget {
  Q_OBJECT

 public:
  TTakSchema(int rijen, QWidget* parent = nullptr);
  // The boxes of rows L1..PE of both ends and "Symmetrisch"; naKlik runs after any click.
  void Koppel(TKoppelingen& k, TTakFrameLogica& l, std::function<void()> naKlik = {});
  QCheckBox* Vak(int eind, int rij) const { return vakken_[static_cast<size_t>(eind)][static_cast<size_t>(rij)]; }
  QCheckBox* Symmetrisch() const { return symmetrisch_; }
  // A label that belongs to a conductor row: it stands on the middle of that row's line, just
  // above it (the scheme takes it as its child).
  void RijLabel(int rij, QLabel* label);
  // What the scheme draws, asked at every paint.
  std::function<TSchemaInhoud()> Inhoud;
  const TSchemaMaten& Maten() const { return maten_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Plaats();

  TSchemaMaten maten_;
  std::array<std::array<QCheckBox*, 9>, 2> vakken_{};
  QCheckBox* symmetrisch_ = nullptr;
  std::vector<std::pair<int, QLabel*>> rijLabels_;
};

// The scheme's rows as the frame's boxes and the options' colours have them: shown as the
// boxes, solid, in the conductor colours, with the frame's letters and earthing.
TSchemaInhoud StandaardSchema(const TTakFrameLogica& l, int rijen);

}  // namespace wexa
