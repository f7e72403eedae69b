// The report definition editor (TReportForm, caption "Rapporten"): the user's definitions in a
// list whose names are edited in place (F2), beside the catalogue of the chosen object kind
// and the attributes the report lists. Its logic is core's TReportEditor. Also the main
// window's hooks to this editor and the view editor (fview.h), which write the definitions
// after OK.
#pragma once

#include <QtWidgets/QDialog>

#include <functional>
#include <memory>
#include <string>

#include "core/attributes/attributen_catalogus.h"
#include "core/windows/main/rapporteditor.h"

class QListWidget;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace wexa {

struct TKardonKoppelingen;
class TNetwerkVensterPoort;
struct TView;

class TReportForm : public QDialog {
  Q_OBJECT

 public:
  // The catalogue is built for each opening, under the options of that moment.
  explicit TReportForm(QWidget* parent = nullptr);
  ~TReportForm() override;
  // Fills the dialog from UserReports (the editor's opening).
  void FormShow();
  TReportEditor& Editor() { return *editor_; }

  QTreeWidget* TreeView;
  QTreeWidget* ComponentTreeView;
  QTreeWidget* AttribuutTreeView;
  QListWidget* SelectedListBox;
  QToolButton* SelecteerItemButton;
  QToolButton* DeSelecteerItemButton;
  QToolButton* ItemUpSpeedButton;
  QToolButton* ItemDownSpeedButton;
  QPushButton* NieuwButton;
  QPushButton* VerwijderButton;
  QPushButton* OKButton;
  QPushButton* CancelButton;

  // The commands, also for tests.
  void NieuwButtonClick();
  void PMKopierenClick();
  void VerwijderButtonClick();
  void SelecteerItemButtonClick();
  void DeSelecteerItemButtonClick();
  void ItemUpSpeedButtonClick();
  void ItemDownSpeedButtonClick();
  // The name of a definition edited in place; a refused name is put back with a message.
  void Hernoem(int32_t index, const std::string& naam);

  void accept() override;
  void reject() override;

 private:
  void VulDefinities(bool bewerken);
  void ToonSoort();
  void ToonLijst(const std::vector<int32_t>& gekozen = {});
  void ZetKnoppen();
  std::unique_ptr<TAttribuutCatalogus> catalogus_;
  std::unique_ptr<TReportEditor> editor_;
  bool vullen_ = false;
};

// The list of definition names of both editors: one level, names edited in place (F2), a
// context menu of its own.
QTreeWidget* DefinitieNamenLijst(QWidget* ouder);

// The main window's define-reports and define-views commands: the dialogs shown, and after
// OK the definitions written (a file that cannot be written named in a message). viewVan
// gives the view the active network window shows.
void KoppelDefinitieEditors(TKardonKoppelingen& koppelingen,
                            std::function<const TView*(TNetwerkVensterPoort*)> viewVan);

}  // namespace wexa
