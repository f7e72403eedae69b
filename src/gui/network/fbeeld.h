// The display dialog "Weergave": how objects are coloured, styled and drawn and which details
// show, for edit mode and for result mode each, on the pages "Kleur", "Stijl", "Symbool" and
// "Zichtbaarheid". It edits a copy and gives it back on OK; what it does not offer comes
// back as it was given.
#pragma once

#include <QtWidgets/QDialog>

#include <array>
#include <functional>
#include <vector>

#include "core/windows/main/bureaubladbestand.h"

class QButtonGroup;
class QCheckBox;
class QTabWidget;

namespace wexa {

class TBeeldForm : public QDialog {
  Q_OBJECT

 public:
  explicit TBeeldForm(QWidget* parent = nullptr);
  static TBeeldForm& Instance();

  void Setup(const RDisplay& display);
  void Getout(RDisplay& display) const;
  // The radio groups of edit mode (0) and result mode (1): 0 colour, 1 colour override,
  // 2 style, 3 element symbol; a button's id is the setting.
  QButtonGroup* Groep(int32_t modus, int32_t wat) const { return groepen_[static_cast<size_t>(modus * 4 + wat)]; }
  // The check boxes of each mode: no connections when zoomed out, conductor marks, no notes.
  const std::array<QCheckBox*, 3>& Vakjes(int32_t modus) const { return vakjes_[static_cast<size_t>(modus)]; }
  QTabWidget* Paginas = nullptr;

  // Shows the dialog for the network window; true on OK with the display changed.
  static bool Bewerk(RDisplay& display);
  // Tests answer the dialog here instead of a person; unset, it is shown.
  static std::function<bool(TBeeldForm&)>& Uitvoerder();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::array<QButtonGroup*, 8> groepen_{};
  std::array<std::array<QCheckBox*, 3>, 2> vakjes_{};
  RDisplay display_{};
};

}  // namespace wexa
