// The edit grid: one row per selected object drawn on the sheet, its kind and name, the name
// edited in place. Nothing changes until OK; then each object whose name changed is recorded
// in undo session 0 and takes its new name.
#pragma once

#include <QtWidgets/QDialog>

#include <functional>
#include <vector>

#include "core/editing/undo.h"

class QTableWidget;

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TKardonObject;

class TEditGridForm : public QDialog {
  Q_OBJECT

 public:
  explicit TEditGridForm(QWidget* parent = nullptr);
  static TEditGridForm& Instance();

  void Setup(TNetwerk& network, TSheet* sheet, TUndoList& undo);
  // The changed names written back, each object recorded first; false when none changed.
  bool GetOut();
  QTableWidget* Tabel() const { return tabel_; }
  const std::vector<TKardonObject*>& Objecten() const { return objecten_; }

  // Shows the grid for the network window; true when names were changed.
  static bool Bewerk(TNetwerk& network, TSheet* sheet, TUndoList& undo);
  // Tests fill and confirm the grid here instead of a person; unset, it is shown.
  static std::function<bool(TEditGridForm&)>& Uitvoerder();

 private:
  QTableWidget* tabel_ = nullptr;
  TNetwerk* network_ = nullptr;
  TUndoList* undo_ = nullptr;
  std::vector<TKardonObject*> objecten_;
};

}  // namespace wexa
