// The Zeduvu-Zedezuzu window: the table of a load type's power for groups of connections, with
// its print, and the fit of alfa and beta to measured consumptions and peaks on a log-log chart.
#pragma once

#include <QtWidgets/QDialog>

#include "core/tools/zeduvu.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QTableWidget;
class QTabWidget;
class QStandardItemModel;
class QPrinter;

QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace wexa {

class TDozevuZuvevovoForm : public QDialog {
  Q_OBJECT

 public:
  explicit TDozevuZuvevovoForm(QWidget* parent = nullptr);
  void VulTypen();
  void KiesType();
  void Herbereken();
  void BerekenAlfaEnBeta();
  void Plakken(const QString& tekst);
  // The table as printed, in a fixed-pitch font, one page.
  std::vector<std::string> AfdrukRegels() const;
  bool DrukAf(QPrinter& printer) const;

  QTabWidget* Paginas;
  QComboBox *Type, *Index;
  QLineEdit *Jaarverbruik, *Cosinus, *Alfa, *Beta, *P1;
  QButtonGroup *Aansluitwijze, *Soort;
  QLabel *P1Label1, *P1Label2, *PnLabel;
  QTableView* Tabel;
  QTableWidget* Metingen;
  QLineEdit *AlfaAbs, *BetaAbs, *AlfaRel, *BetaRel;
  QChartView* Grafiek;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void WisFit();
  QStandardItemModel* model_;
  TZeduvuTabel tabel_;
};

}  // namespace wexa
