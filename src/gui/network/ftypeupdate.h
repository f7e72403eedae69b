// "Type updaten": per group of types the objects of the sheet (or of all sheets) with a type
// the library knows, those that differ and the selected ones among them; "Details" lists the
// differences, "Updaten" copies the library's types into the selected objects of the ticked
// groups.
#pragma once

#include <QtWidgets/QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/editing/undo.h"
#include "core/windows/network/typeupdaten.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace wexa {

struct TNetwerk;
struct TSheet;
class TStringList;

class TTypeUpdateForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTypeUpdateForm(QWidget* parent = nullptr);
  // Empties fouten, which the update fills with the changes taken back.
  void Setup(TNetwerk* netwerk, TSheet* sheet, int32_t selecteerMode, TUndoList* undo, TStringList* fouten);
  void CountTypeDifferences();
  void DetailButtonClick();
  void accept() override;

  // Shows the differences in the text window.
  std::function<void(const std::string& caption, const TStringList& regels)> ToonTekst;

  std::array<std::array<QLabel*, 4>, TypeUpdateRijCount> Aantallen{};
  std::array<QCheckBox*, TypeUpdateRijCount> Update{};
  QCheckBox* AlleBladenCheckBox;
  QPushButton* DetailButton;
  QPushButton* OkButton;
  QPushButton* CancelButton;
  const std::vector<std::string>& Verschillen() const { return verschillen_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TNetwerk* netwerk_ = nullptr;
  TSheet* sheet_ = nullptr;
  int32_t mode_ = 0;
  TUndoList* undo_ = nullptr;
  TStringList* fouten_ = nullptr;
  std::vector<std::string> verschillen_;
};

}  // namespace wexa
