// The node dialog's window: names and voltage above the pages "Schakeling" (conductors,
// earthing and its presets, auxiliary couplings), "Connecties" (the drawing of the conductor
// maps of the cables and house connections at the node), "Diversen" (simultaneity, geography
// with its two links, bays, reliability) and the shared pages, tied to the node dialog logic.
#pragma once

#include <array>

#include "core/windows/editors/knoopdialoog.h"
#include "gui/editors/objectform.h"

class QComboBox;
class QMenu;
class QRadioButton;

namespace wexa {

class TConnectiesTekening;

class TKnoopForm : public TObjectForm {
  Q_OBJECT

 public:
  explicit TKnoopForm(QWidget* parent = nullptr);
  // The dialog of the node, shown modally once set up; mrOk when it wrote the node back.
  static TModalResult Bewerk(TNetwerk& netwerk, TKnooppunt& knoop, TKnooppuntPresentatie* presentatie, bool editable,
                             bool rzEnabled);
  void SetUp(TKnooppunt& knoop, TKnooppuntPresentatie* presentatie, TNetwerk& netwerk, bool editable,
             bool rzEnabled);
  TKnoopDialoog& Logica() { return logica_; }
  TConnectiesTekening* Connecties() const { return connecties_; }
  const TGedeeldePaginas& Gedeeld() const { return gedeeld_; }

 protected:
  void VoorOk() override;
  void Ok(TOkGang& ok) override;
  void hideEvent(QHideEvent* event) override;

 private:
  TKnoopDialoog logica_;
  TGedeeldePaginas gedeeld_;
  TConnectiesTekening* connecties_ = nullptr;
  std::array<QRadioButton*, 8> configuraties_{};
};

// The connections drawing: the logic's lists painted on the canvas port, pointed at with the
// mouse and re-mapped from the context menu.
class TConnectiesTekening : public QWidget {
  Q_OBJECT

 public:
  explicit TConnectiesTekening(TKnoopDialoog& logica, QWidget* parent = nullptr);
  QMenu* PopupMenu1() const { return menu_; }
  // The menu as it would open now (entries shown and ticked by the pointed conductor).
  void PopupMenu1Popup();
  QSize sizeHint() const override { return {500, 300}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TKnoopDialoog& logica_;
  QMenu* menu_ = nullptr;
};

}  // namespace wexa
