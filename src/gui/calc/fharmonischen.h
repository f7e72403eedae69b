// The settings dialog of the harmonic load flow ("Harmonische loadflow"): the harmonic voltage
// norm the nodes are judged against, the load situation as four scaling percentages with the
// options' presets, and whether the load impedance takes part. And the spectra chart
// ("Grafiek") of the selected nodes, branches and elements after a run, with the limits of the
// run's norm on the node chart, printed or copied as SVG and PNG.
#pragma once

#include <QtWidgets/QDialog>

#include <string>

#include "core/model/berekening.h"
#include "core/model/calccontrol.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QDialogButtonBox;
class QMenu;
class QAction;
class QToolButton;
class QTabWidget;
class QPushButton;
class QChartView;

namespace wexa {

class TLongIntEdit;
struct TNetwerk;
struct TSheet;

class THarmonischenLoadflowForm : public QDialog {
  Q_OBJECT
 public:
  explicit THarmonischenLoadflowForm(QWidget* parent = nullptr);
  void SetUp(const THarmLFControl& control);
  void Getout(THarmLFControl& control) const;
  void accept() override;
  // The preset p (1..7) of the options into the four edits; nothing else changes.
  void PresetClick(int preset);
  // Names "Eigen 1" to "Eigen 3" after the options' presets 5 to 7, hiding the unnamed ones.
  void PrepareOtherPresets();
  // Shows under the list why the norm will not be judged (hidden when it will, or none is meant).
  void ShowMissingNorm(const std::string& norm);

  QComboBox* NormComboBox;
  QLabel* NormOntbreektLabel;
  TLongIntEdit* OpwekkingSchalingPercentageEdit;
  TLongIntEdit* BelastingSchalingPercentageEdit;
  TLongIntEdit* PVSchalingPercentageEdit;
  TLongIntEdit* WindSchalingPercentageEdit;
  QToolButton* NachtSpeedButton;
  QToolButton* MiddagSpeedButton;
  QToolButton* AvondSpeedButton;
  QToolButton* OverigSpeedButton;
  QMenu* OverigePresetsPopupMenu;
  QAction* OchtendItem;
  QAction* Eigen1Item;
  QAction* Eigen2Item;
  QAction* Eigen3Item;
  QCheckBox* BelastingImpedantieCheckBox;
  QDialogButtonBox* Buttons;

 protected:
  void showEvent(QShowEvent* event) override;
};

class THarmonischenGrafiekForm : public QDialog {
  Q_OBJECT
 public:
  explicit THarmonischenGrafiekForm(QWidget* parent = nullptr);
  // Keeps the three; draws nothing until shown.
  void Setup(TNetwerk* network, const TSheet* sheet, TBerekening kind);
  // Clears and draws the three charts and the norm limits.
  void Redraw();
  void Clear();
  // The chart of the active tab into the clipboard as SVG and as a picture.
  void CopyActiveChart();
  void PrintActiveChart();

  QToolButton* PrintSpeedButton;
  QToolButton* KopieerSpeedButton;
  QPushButton* CloseButton;
  QTabWidget* PageControl1;
  QWidget* KnooppuntTabSheet;
  QWidget* TakTabSheet;
  QWidget* ElementTabSheet;
  QChartView* KnooppuntChart;
  QChartView* TakChart;
  QChartView* ElementChart;
  bool LS = false, MS = false, HS = false;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  TNetwerk* network_ = nullptr;
  const TSheet* sheet_ = nullptr;
  TBerekening kind_ = b9H;
};

}  // namespace wexa
