// The display dialog "Weergave": how objects are coloured, styled and drawn and which details
// show, for edit mode and for result mode each. It edits a copy and gives it back on OK.
#pragma once

#include <QtWidgets/QDialog>

#include <array>
#include <functional>
#include <vector>

#include "core/windows/main/bureaubladbestand.h"

class QCheckBox;
class QComboBox;

namespace wexa {

class TBeeldForm : public QDialog {
  Q_OBJECT

 public:
  explicit TBeeldForm(QWidget* parent = nullptr);
  static TBeeldForm& Instance();

  void Setup(const RDisplay& display);
  void Getout(RDisplay& display) const;
  // Colour, style and symbol of edit mode (0) and result mode (1).
  QComboBox* Keuze(int32_t modus, int32_t wat) const { return keuzes_[static_cast<size_t>(modus * 3 + wat)]; }
  const std::vector<QCheckBox*>& Vakjes(int32_t modus) const { return vakjes_[static_cast<size_t>(modus)]; }

  // Shows the dialog for the network window; true on OK with the display changed.
  static bool Bewerk(RDisplay& display);
  // Tests answer the dialog here instead of a person; unset, it is shown.
  static std::function<bool(TBeeldForm&)>& Uitvoerder();

 private:
  std::array<QComboBox*, 6> keuzes_{};
  std::array<std::vector<QCheckBox*>, 2> vakjes_;
  RDisplay display_{};
};

}  // namespace wexa
