// The protection coordination window ("Beveiligingen"): the time-current chart of the protections
// and related curves of a network's selection on logarithmic axes, with hatching between a
// device's curve pairs, marks on the curves, printing and copying, and the editor of the
// network's user characteristics. What is drawn comes from core (protection/beveiligingsgrafiek).
#pragma once

#include <QtCharts/QChartView>
#include <QtWidgets/QDialog>

#include "core/protection/beveiligingsgrafiek.h"
#include "core/protection/grafiekinteractie.h"

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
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

// The chart with the marks, the own legend and the labels at every voltage drawn over it
// through the canvas port; the mouse goes to the window, which decides between marks, legend,
// curves, titles and the rubber-band zoom.
class TBeveiligingsView : public QChartView {
 public:
  explicit TBeveiligingsView(TBeveiligingenForm* form);
  QXYSeries* Referentie = nullptr;  // a series on both axes, for the conversion to pixels

 protected:
  void drawForeground(QPainter* painter, const QRectF& rect) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  TBeveiligingenForm* form_;
  bool legendaDruk_ = false;  // the last press went to the chart's own legend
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
  void Afdrukken();
  void Kopieren();
  // Commits the user characteristics and closes.
  void Sluiten();
  const TBeveiligingsGrafiek& Grafiek() const { return grafiek_; }
  TBeveiligingsGrafiek& Grafiek() { return grafiek_; }

  // The mouse on the chart, in chart pixels. A press answers whether the chart's rubber-band
  // zoom may start; a release whether that zoom was running.
  bool Chart1MouseDown(int32_t x, int32_t y, Qt::MouseButton knop);
  void Chart1MouseMove(int32_t x, int32_t y);
  void Chart1MouseUp(int32_t x, int32_t y, Qt::MouseButton knop);
  void Chart1MouseLeave();
  // After each paint: the own legend, the marks (the dragged one as an outline) and the labels
  // at every voltage level.
  void Chart1AfterDraw(QPainter& painter);
  // The zoomed ranges become the fixed limits.
  void EindeZoom();
  // The editors: a legend position, the chart title, the mark under index i.
  void LegendaItemBewerken(int32_t p);
  void TitelBewerken();
  void MarkBewerken(int32_t i);
  // Axis values to chart pixels and the series under a point.
  TPixelPoint NaarScherm(TStroomTijdPunt p) const;
  // The drawn bounds of the chart title (0), the current-axis title (1) and the time-axis title
  // (2), turned as drawn; empty when not shown.
  QRectF TitelVak(int soort) const;
  // "Labels bij alle spanningen" is in force.
  bool SpanningsLabelsAan() const;

  TMarkInteractie Marks;
  TEigenLegenda Legenda;
  bool bZoom = false;
  bool bSeriesClicked = false;
  int32_t iClickedSeries = -1, iValueIndex = -1, Xclick_series = 0, Yclick_series = 0;
  QCheckBox* UlabelsCheckBox = nullptr;

  QTabWidget* Paginas;
  TBeveiligingsView* Chart;
  QCheckBox *Stroombeveiligingen, *Aardfoutbeveiligingen, *Thermischebeveiligingen, *ThermBelastbaarheid,
      *MotorAanloop, *Inrush, *Kortsluitstromen, *ZelfdeSpanning, *Arcering, *AutoGrenzen;
  QComboBox *Spanning, *Zijde, *KleurEnStijl;
  QLabel* ZijdeLabel;
  QSpinBox *Dikte, *Lettergrootte;
  TDoubleEdit *Imin, *Imax, *Tmin, *Tmax;
  QPushButton* CloseButton = nullptr;
  // The chart's popup menu ("Afdrukken..." Ctrl+P, "Kopiëren" Ctrl+C); it opens where a right
  // press met nothing else.
  QMenu* ChartMenu = nullptr;
  QAction *ChartAfdrukken = nullptr, *ChartKopieren = nullptr;
  bool MenuBijRechtsklik = false;
  // The limits edits' handler: automatic limits hide the edits and take the bounds of the last
  // rebuild; fixed ones show the edits with the limits the axes show now.
  void AutoGrenzenClick();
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
  // The grid's Delete (the rows holding selected cells) and its popup "Kopiëren"/"Plakken".
  void VerwijderPuntRijen();
  void KopieerPunten();
  void PlakPunten();
  QMenu* PuntenMenu = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Escape acts as "Sluiten"
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  // The voltage level and side last accepted: choosing them again rebuilds nothing.
  int spanningOud_ = -1, zijdeOud_ = -1;
  TBeveiligingsOpties Opties() const;
  void Teken();
  void CustomOnClickSeries(int32_t s, int32_t k, Qt::MouseButton knop, bool bMouseUp, int32_t x, int32_t y);
  void ZetLimiet(TDoubleEdit* edit, double& limiet);
  void ToonGrenzen(const TAsLimieten& l);
  std::vector<QWidget*> limietVelden_;  // the labels, edits and units of the four limits
  void VulTePlotten();
  // "Unom" shows the voltage of the chart's voltage list, when that reads as a number.
  void UnomVanGrafiek();
  TEigenKarakteristiek* Bewerkte();
  bool EditsWijkenAf() const;
  // The voltage typed for the characteristic in the editor and not yet taken over differs from
  // the characteristic's, or is refused.
  bool UnomWijktAf();
  // Takes that voltage over; false, after saying why, when it is refused.
  bool NeemUnomOver();
  // The first row of the points grid with text that is no point (a cell empty or no number while
  // the other holds text), and in kolom its first such cell; -1 when every row is a point or
  // empty.
  int OngeldigePuntRij(int* kolom = nullptr) const;
  // False, after saying the row ("Punt 2: Ongeldige waarde.") with the cursor on it, when the grid
  // holds such a row.
  bool PuntenGeldig();
  // The voltage and the points of the editor, said when they are no values.
  bool InvoerGeldig();
  TBeveiligingsGrafiek grafiek_;
  bool bouwt_ = false;
  bool sluitBevestigd_ = false;
  // The focus goes to the points grid after a page change: the name box it may have passed
  // through on its way was not left by the user.
  bool naarPunten_ = false;
  // The working copy whose points the grid shows (-1: none).
  int getoond_ = -1;
};

}  // namespace wexa
