// The choice of the conductors a trace follows: L1, L2, L3, N, PE and the four auxiliary
// conductors, each on or off. Made on first use and kept, so that it offers the last choice.
#pragma once

#include <QtWidgets/QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QDialogButtonBox;

namespace wexa {

class TGeleidersForm : public QDialog {
  Q_OBJECT

 public:
  explicit TGeleidersForm(QWidget* parent = nullptr);
  static TGeleidersForm& Instance();

  // Shows the choice; on OK it is written into geleiders (L1, L2, L3, N, PE, h1..h4).
  bool Kies(std::array<bool, 9>& geleiders);
  const std::array<QCheckBox*, 9>& Vakjes() const { return vakjes_; }
  // Tests answer the dialog here instead of a person; unset, it is shown.
  static std::function<bool(TGeleidersForm&)>& Uitvoerder();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::array<QCheckBox*, 9> vakjes_{};
  QDialogButtonBox* knoppen_ = nullptr;
};

}  // namespace wexa
