// The transformer dialog's window: type and its summary, tap position, the transformer's own
// earthing, the switches of both ends, voltage regulation with its chart, reliability and the
// shared pages.
#pragma once

#include "core/windows/editors/takdialogen.h"
#include "gui/editors/ftak.h"

class QChartView;

namespace wexa {

class TTrafoForm : public TTakFormVan<TTrafoDialoog, TTrafo> {
  Q_OBJECT

 public:
  explicit TTrafoForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TTrafo& trafo, TTakPresentatie* presentatie, bool editable) {
    return BewerkMet<TTrafoForm>(netwerk, trafo, presentatie, editable);
  }
  QChartView* Grafiek() const { return grafiek_; }
  // Whether the paste menu of the page "Transformator" opens now.
  bool MenuGewapend() const { return menuGewapend_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QChartView* grafiek_ = nullptr;
  bool menuGewapend_ = false;
};

}  // namespace wexa
