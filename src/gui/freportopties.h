// "Rapportinstellingen": how the network report is made (destination, sheets and objects,
// sort order, complex values, header blocks and pictures, the page and table settings of a
// document or a workbook). It edits the program-wide report output options: showing it
// loads them, OK stores them, Cancel leaves them.
#pragma once

#include <QtWidgets/QDialog>

class QButtonGroup;
class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace wexa {

class TReportOptionsForm : public QDialog {
  Q_OBJECT
 public:
  explicit TReportOptionsForm(QWidget* parent = nullptr);
  // Enables the sheet choice (a network of more than one sheet) and shows the choice of
  // complex values; the repeat choice of cable parts stays hidden.
  void SetUp(bool sheetRadioGroupEnabled, bool complexRadioGroupVisible);

  // The one dialog of the program, made on first use.
  static TReportOptionsForm& Instance();

  QTabWidget* PageControl;
  QGroupBox* SheetGroup;
  QButtonGroup* SheetRadioGroup;
  QButtonGroup* DoelRadioGroup;
  QButtonGroup* SorteerRadioGroup;
  QGroupBox* ComplexGroup;
  QButtonGroup* ComplexRadioGroup;
  QButtonGroup* InhoudRadioGroup;
  QCheckBox* RepeatTakCheckBox;
  QLabel* HerhaalVerbindingLabel;
  QCheckBox* GrafischCheckBox;
  QCheckBox* EigenschappenCheckBox;
  QCheckBox* CommentaarCheckBox;
  QCheckBox* HyperlinksCheckBox;
  QRadioButton* WordStaandRadioButton;
  QRadioButton* WordLiggendRadioButton;
  QCheckBox* WordRasterlijnenCheckBox;
  QRadioButton* ExcelStaandRadioButton;
  QRadioButton* ExcelLiggendRadioButton;
  QCheckBox* ExcelEenPaginaBreedCheckBox;
  QCheckBox* ExcelRasterlijnenCheckBox;
  QDialogButtonBox* Buttons;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void OKButtonClick();
  void DoelRadioGroupClick();
  QWidget* wordPage_;
  QWidget* excelPage_;
};

}  // namespace wexa
