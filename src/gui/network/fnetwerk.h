// The network window (TNetwerkform): the MDI child that shows one open network. Its logic is
// TNetwerkVenster in core; this widget paints the active sheet on the Qt canvas, passes mouse,
// keys, wheel and pinch to that logic, shows the sheet tabs, the rubber band, the hint and the
// drawing's context menu, and runs the border-scroll and backup timers.
#pragma once

#include <QtWidgets/QWidget>

#include <memory>

#include "core/windows/network/netwerkvenster.h"

class QMenu;
class QPrinter;
class QRubberBand;
class QTabBar;
class QTimer;

namespace wexa {

class TKardonForm;
class TPatroonGrafiekForm;

// The drawing area: the active sheet, painted by the window logic.
class TNetwerkTekening : public QWidget {
  Q_OBJECT

 public:
  TNetwerkTekening(TNetwerkVenster& venster, QWidget* parent);
  // Shows or hides the rubber band as the window logic has it.
  void VolgBand();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  TNetwerkVenster& venster_;
  QRubberBand* band_;
};

class TNetwerkForm : public QWidget {
  Q_OBJECT

 public:
  // main: the main window whose status bar, ribbon, shared actions and text window the
  // window uses; nil in tests, where the window stands alone.
  explicit TNetwerkForm(TKardonForm* main, QWidget* parent = nullptr);
  ~TNetwerkForm() override;

  TNetwerkVenster& Venster() { return *venster_; }
  // Called as a network window closes, before its network goes (the map lets go of it).
  static inline std::function<void(TNetwerkVenster*)> KaartSluit;
  TNetwerkTekening* Tekening() const { return tekening_; }
  QTabBar* Bladen() const { return bladen_; }
  // The tabs follow the window logic's sheet list (called after every change it reports).
  void VolgBladen();
  // The keyboard focus back on the sheet after a command (not while a dialog is open or the
  // user types in a field of the main window).
  void TerugNaarBlad();
  // The drawing's context menu at a pixel of the drawing; the shared actions it offers.
  void ToonContextMenu(int32_t x, int32_t y);
  // Fills the drawing's context menu with what the window's state offers.
  void VulContextMenu(QMenu& menu);
  // Prints the map sheet at the sheet point: every object, or only the selected ones.
  bool KaartbladAfdrukken(QPrinter& printer, TPoint punt, bool alleObjecten);
  // The backup timer follows the options.
  void ZetBackupTimer();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TKardonForm* main_;
  std::unique_ptr<TNetwerkVenster> venster_;
  TNetwerkTekening* tekening_;
  QTabBar* bladen_;
  QTimer* randTimer_;
  QTimer* backupTimer_;
  QTimer* monitorTimer_;
  TPatroonGrafiekForm* grafiek_ = nullptr;
  bool bladenVullen_ = false;
};

}  // namespace wexa
