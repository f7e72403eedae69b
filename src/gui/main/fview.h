// The view definition editor (TViewForm, caption "Views"): the user's views in a list whose
// names are edited in place (F2), beside the view's switches page by page, the result-mode
// switches on one sub-page per calculation. Its logic is core's TViewEditor.
#pragma once

#include <QtWidgets/QDialog>

#include <map>
#include <string>

#include "core/windows/main/vieweditor.h"

class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace wexa {

struct TView;

class TViewForm : public QDialog {
  Q_OBJECT

 public:
  explicit TViewForm(QWidget* parent = nullptr);
  void PreSet(const TView* view) { editor_.PreSet(view); }
  void FormShow();
  TViewEditor& Editor() { return editor_; }
  // The control of a field (a check box, a period list or the spin edit).
  QWidget* Vak(const std::string& veld) const;

  QTreeWidget* TreeView;
  QTabWidget* ViewPageControl;
  QPushButton* NieuwButton;
  QPushButton* VerwijderButton;
  QPushButton* OKButton;
  QPushButton* CancelButton;

  void NieuwButtonClick();
  void PMKopierenClick();
  void VerwijderButtonClick();
  void Hernoem(int32_t index, const std::string& naam);

  void accept() override;
  void reject() override;

 private:
  void VulViews(bool bewerken);
  void ShowView();
  TViewEditor editor_;
  std::map<std::string, QWidget*> vakken_;
  bool vullen_ = false;
};

}  // namespace wexa
