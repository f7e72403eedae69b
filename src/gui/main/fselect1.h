// The pick list (TSelecteerForm): rows with columns, one or several picked; callers fill it,
// show it and read the picked rows with the value each carries. It also serves the pick
// service of the user-interface port.
#pragma once

#include <QtWidgets/QDialog>

#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/main/selecteerlijst.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace wexa {

class TSelecteerForm : public QDialog {
  Q_OBJECT

 public:
  explicit TSelecteerForm(QWidget* parent = nullptr);
  ~TSelecteerForm() override;

  void ClearAll();
  void StartFill();
  void AddColumn(const std::string& caption, int32_t width);
  int32_t AddItem(const std::string& caption, int64_t data, const std::string& hint = {});
  int32_t InsertItem(int32_t index, const std::string& caption, int64_t data, const std::string& hint = {});
  void AddSubItem(int32_t item, const std::string& caption);
  bool ItemPresent(int64_t data) const;
  void Sort(int32_t columnIndex);
  void SetMultiSelect(bool multi);
  void SelectItem(int32_t index);

  // The rows in their shown order with their values, and the picked ones (shown order).
  int32_t ItemCount() const;
  int64_t ItemData(int32_t shownIndex) const;
  std::string ItemCaption(int32_t shownIndex) const;
  std::vector<int32_t> SelectedIndices() const;

  int32_t Sorting = 0;
  bool Datums = false;
  int32_t HelpContext = 0;
  QTreeWidget* ListView;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void HeaderClicked(int column);
  void ApplySort();
  void SelectionChanged();
  std::vector<std::string> hints_;
  std::vector<int32_t> widths_;
  bool busy_ = false;
};

}  // namespace wexa
