// The protection coordination window ("Beveiligingen"): the time-current chart of the protections
// and related curves of a network's selection on logarithmic axes, with hatching between a
// device's curve pairs, marks on the curves, printing and copying, and the editor of the
// network's user characteristics. What is drawn comes from core (protection/beveiligingsgrafiek).
#pragma once

#include <QtCharts/QChartView>
#include <QtWidgets/QDialog>

#include "core/protection/beveiligingsgrafiek.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QToolButton;

QT_BEGIN_NAMESPACE
class QXYSeries;
QT_END_NAMESPACE

namespace wexa {

class TDoubleEdit;
class TBeveiligingenForm;

// The chart with the marks drawn over it through the canvas port.
class TBeveiligingsView : public QChartView {
 public:
  explicit TBeveiligingsView(TBeveiligingenForm* form);
  QXYSeries* Referentie = nullptr;  // a series on both axes, for the conversion to pixels

 protected:
  void drawForeground(QPainter* painter, const QRectF& rect) override;

 private:
  TBeveiligingenForm* form_;
};

class TBeveiligingenForm : public QDialog {
  Q_OBJECT

 public:
  explicit TBeveiligingenForm(QWidget* parent = nullptr);
  // The one window of the program, made on first use and kept.
  static TBeveiligingenForm& Instance();

  void Setup(TNetwerk& netwerk, TSheet* sheet);
  // The last "Sluiten" (or a confirmed close) changed the network's user characteristics.
  bool bEigenKarakteristiekenGewijzigd() const { return grafiek_.bEigenKarakteristiekenGewijzigd; }
  // Rebuilds every curve from the network and the options and draws them.
  void BuildCurves();
  // The chart as one PDF page; false with nothing written when the file cannot be made.
  bool SchrijfPdf(const QString& pad);
  void Afdrukken();
  void Kopieren();
  // Commits the user characteristics and closes.
  void Sluiten();
  const TBeveiligingsGrafiek& Grafiek() const { return grafiek_; }
  TBeveiligingsGrafiek& Grafiek() { return grafiek_; }

  QTabWidget* Paginas;
  TBeveiligingsView* Chart;
  QCheckBox *Stroombeveiligingen, *Aardfoutbeveiligingen, *Thermischebeveiligingen, *ThermBelastbaarheid,
      *MotorAanloop, *Inrush, *Kortsluitstromen, *ZelfdeSpanning, *Arcering, *AutoGrenzen;
  QComboBox *Spanning, *Zijde, *KleurEnStijl;
  QLabel* ZijdeLabel;
  QSpinBox *Dikte, *Lettergrootte;
  TDoubleEdit *Imin, *Imax, *Tmin, *Tmax;
  // The window's size: automatic (1200 by 900) or as typed.
  QCheckBox* AutoVensterGrootte = nullptr;
  TDoubleEdit *VensterHoogte = nullptr, *VensterBreedte = nullptr;
  void AutoVensterGrootteClick();
  // The editor of user characteristics.
  QComboBox* Naam;
  QToolButton *Toevoegen, *Verwijderen, *MarksVerwijderen;
  TDoubleEdit* Unom;
  QCheckBox* VasteTijd;
  QTableWidget* Punten;
  QListWidget* TePlotten;

  // Editor operations, as the buttons and the list run them.
  void VoegKarakteristiekToe();
  void VerwijderKarakteristiek();
  void KiesKarakteristiek(int index);
  void NeemPuntenOver();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Escape acts as "Sluiten"

 private:
  TBeveiligingsOpties Opties() const;
  void Teken();
  void ZetLimiet(TDoubleEdit* edit, double& limiet);
  void VulTePlotten();
  TEigenKarakteristiek* Bewerkte();
  bool EditsWijkenAf() const;
  TBeveiligingsGrafiek grafiek_;
  bool bouwt_ = false;
  bool sluitBevestigd_ = false;
};

}  // namespace wexa
