// The zoom window ("Zoom"): a small tool window on top of the main window that shows the
// active sheet around the mouse position at a fixed scale, whatever the network window's zoom.
#pragma once

#include <QtWidgets/QWidget>

namespace wexa {

struct TNetwerk;
struct TSheet;

class TZoomViewForm : public QWidget {
  Q_OBJECT
 public:
  explicit TZoomViewForm(QWidget* parent = nullptr);
  // Remembers the network, its sheet and the sheet position and draws; no network empties it.
  void DrawNetwork(const TNetwerk* netwerk, const TSheet* blad, int32_t x, int32_t y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  const TNetwerk* netwerk_ = nullptr;
  const TSheet* blad_ = nullptr;
  int32_t x_ = 0, y_ = 0;
};

}  // namespace wexa
