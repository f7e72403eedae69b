// The zoom window ("Zoom"): a small tool window on top of the main window that shows the
// active sheet around the mouse position at a fixed scale, whatever the network window's zoom.
#pragma once

#include <QtWidgets/QWidget>

namespace wexa {

class TNetwerkVensterPoort;

class TZoomViewForm : public QWidget {
  Q_OBJECT
 public:
  explicit TZoomViewForm(QWidget* parent = nullptr);
  // Remembers the network window and the sheet position and draws; no window empties it.
  // The window's network, active sheet and mode are asked for at each paint.
  void DrawNetwork(TNetwerkVensterPoort* venster, int32_t x, int32_t y);
  // The window goes: when it is the one shown, the zoom window is emptied.
  void Vergeet(const TNetwerkVensterPoort* venster);
  TNetwerkVensterPoort* Venster() const { return venster_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TNetwerkVensterPoort* venster_ = nullptr;
  int32_t x_ = 0, y_ = 0;
};

}  // namespace wexa
