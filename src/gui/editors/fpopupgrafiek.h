// The small borderless chart window that property dialogs open beside a list to show what the
// chosen entry means: a load pattern, a load growth, a small wind turbine's power curve, a
// harmonics spectrum, or a fuse's or current protection's time-current characteristic. One
// instance, made on first use and kept; a click on the chart or Escape closes it.
#pragma once

#include <QtWidgets/QDialog>

#include "core/windows/editors/popupgrafiek.h"

class QChartView;
class QChart;

namespace wexa {

// A chart of Qt Charts drawn from a description (the caller owns it).
QChart* MaakGrafiek(const TPopupGrafiek& grafiek);

class TPopupGrafiekForm : public QDialog {
  Q_OBJECT

 public:
  explicit TPopupGrafiekForm(QWidget* parent = nullptr);
  static TPopupGrafiekForm& Instance();

  void SetupPatroon(const TPatroon& patroon) { Zet(PatroonGrafiek(patroon)); }
  void SetupGroei(const TGroei& groei) { Zet(GroeiGrafiek(groei)); }
  void SetUpWindmolen(int32_t curveIndex) { Zet(WindmolenGrafiek(curveIndex)); }
  void SetUpHarmonischen(const THarmonischenType& type) { Zet(HarmonischenGrafiek(type)); }
  void SetUpSmeltveiligheid(const TSmeltveiligheidType& type) { Zet(SmeltveiligheidGrafiek(type)); }
  void SetUpStroombeveiliging(const TStroomType& type) { Zet(StroombeveiligingGrafiek(type)); }
  void Zet(const TPopupGrafiek& grafiek);
  const TPopupGrafiek& Grafiek() const { return grafiek_; }
  QChartView* View() const { return view_; }

  // Placed with its left edge at the mouse pointer and its bottom at the pointer's height, kept
  // on the screen of the dialog it opens from, then shown modally (or handed to the tests'
  // runner).
  void ToonBijMuis();
  // Where a window of this size opens at the pointer: moved only as far as needed to lie wholly
  // on the screen's available area (its top left corner kept in sight when it is larger).
  static QPoint OpScherm(const QPoint& muis, const QSize& maat, const QRect& scherm);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QChartView* view_ = nullptr;
  TPopupGrafiek grafiek_;
};

}  // namespace wexa
