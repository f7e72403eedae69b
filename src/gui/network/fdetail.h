// The object detail window (TDetailInfoForm, caption "Details"): one page per object family
// with the result panel its painter draws and, beside the branch, element and switchgear
// panels, the object's property sub-page; previous and next through the selected objects,
// clicks in the panels that go to the objects painted there, the "Details" tables, the
// charts, copying the panel (SVG and PNG) and printing it. Its logic is core's TDetailInfo.
#pragma once

#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>

#include "core/windows/detail/detailinfo.h"
#include "core/windows/detail/detaileigenschappen.h"

class QGridLayout;
class QMenu;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSlider;
class QTabWidget;
class QToolButton;

namespace wexa {

struct TTabel;
class TDetailInfoForm;

// A page's result panel: painted by the window's painter of that page, never resized while
// it paints.
class TDetailPaintBox : public QWidget {
  Q_OBJECT
 public:
  TDetailPaintBox(TDetailInfoForm& form, TDetailPagina pagina, QWidget* parent);
  TDetailPagina Pagina() const { return pagina_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TDetailInfoForm& form_;
  TDetailPagina pagina_;
};

// One property sub-page: its blocks of rows as labels in a grid.
class TEigenschapPaneel : public QWidget {
  Q_OBJECT
 public:
  explicit TEigenschapPaneel(QWidget* parent = nullptr);
  void Toon(const TEigenschapPagina& pagina);
  const TEigenschapPagina& Pagina() const { return pagina_; }

 private:
  TEigenschapPagina pagina_;
};

class TDetailInfoForm : public QDialog {
  Q_OBJECT

 public:
  explicit TDetailInfoForm(QWidget* parent = nullptr);
  ~TDetailInfoForm() override;

  void Setup(TNetwerk* aNetwerk, TSheet* aSheet, TKnooppunt* aKnooppunt, TKardonObject* aTakKardonObject,
             TElement* aElement, TSecundair* aSecundair, TBerekening aBerekening, TWexaView aWexaView, bool EditMode);
  TKardonObject* GetToBeEditedKardonObject() const { return info_.GetToBeEditedKardonObject(); }
  // Shown modally (or answered by the tests' hook); true when closed with "Bewerken".
  bool Toon();
  static std::function<bool(TDetailInfoForm&)>& Uitvoerder();

  TDetailInfo& Info() { return info_; }
  const TDetailInfo& Info() const { return info_; }

  // The active panel on the clipboard as SVG and PNG; printed at a font size in points, on
  // one page of the printer chosen.
  void CopyPanelToClipboard();
  void PrintPanel(int32_t fontSize);
  // The printing itself on a printer already chosen.
  bool PrintPanelOn(QPrinter& printer, int32_t fontSize);
  // How PrintPanel lets the user choose the printer: the print dialog; false prints nothing.
  static std::function<bool(QPrinter&, QWidget*)>& PrinterKeuze();
  // The active panel drawn as on the screen, at its size: SVG and PNG.
  QByteArray PanelSvg();
  QImage PanelAfbeelding();
  QSize PanelMaat() const;

  // How the "Details" tables and the charts are shown; unset, in the shared table window and
  // in the chart windows.
  std::function<void(TTabel& tabel, int32_t helpContext)> ToonTabel;
  std::function<void(const TDetailGrafiekOpdracht&, TNetwerk&)> ToonGrafiek;

  // The controls.
  QTabWidget* PageControl;
  QScrollArea* KnooppuntScrollBox;
  TDetailPaintBox* KnooppuntPaintBox;
  TDetailPaintBox* TakPaintBox;
  TDetailPaintBox* ElementPaintBox;
  TDetailPaintBox* SecundairPaintBox;
  QTabWidget* TakPageControl;
  QTabWidget* ElementPageControl;
  QTabWidget* SecundairPageControl;
  TEigenschapPaneel* TakEigenschappen;
  TEigenschapPaneel* ElementEigenschappen;
  TEigenschapPaneel* SecundairEigenschappen;
  QToolButton* PrintSpeedButton;
  QToolButton* KopieerSpeedButton;
  QToolButton* VorigeSpeedButton;
  QToolButton* VolgendeSpeedButton;
  QSlider* TrackBarHSize;
  QPushButton* DetailButton;
  QPushButton* GrafiekButton;
  QPushButton* EditButton;
  QPushButton* CloseButton;
  QMenu* PopupMenu1;

  // The handlers, also for tests.
  void VorigeSpeedButtonClick();
  void VolgendeSpeedButtonClick();
  void DetailButtonClick();
  void GrafiekButtonClick();
  void EditButtonClick();
  // A press in a panel at a point of its own (layout units on the screen).
  void PaintBoxMouseDown(TDetailPagina pagina, Qt::MouseButton knop, QPoint punt);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  friend class TDetailPaintBox;
  void PageControlChange(int index);
  void TrackBarHSizeChange(int positie);
  // The shown page, its sub-page, the buttons and the panels from the logic.
  void Ververs();
  void ToonEigenschappen();
  void ZetKnooppuntMaat();
  // Paints the page's panel; returns the right edge of its texts.
  int TekenPaneel(QPainter& painter, TDetailPagina pagina);
  TDetailPaintBox* PaintBox(TDetailPagina pagina) const;

  TDetailInfo info_;
  std::unique_ptr<QPrinter> printer_;
  bool popupAan_ = false;  // the panels' menu waits for a first press after Setup
  bool bijwerken_ = false;
};

// The painter's scale on paper at a printer's resolution and a font size in points, and the
// factor (at most 1) that fits a panel of the given layout size at that scale on a page of
// the given size in printer pixels.
double DetailPrintScale(int32_t dpi, int32_t fontSize);
double DetailPrintFit(double panelWidth, double panelHeight, double scale, double pageWidth, double pageHeight);

class TNetwerkVenster;

// The window's hooks to the detail window (made once, kept until the program ends): the
// details command and a right press on an object in result mode.
void KoppelDetailVenster(TNetwerkVenster& venster, QWidget* parent);
// The one detail window (made on first use under parent).
TDetailInfoForm& DetailInfoForm(QWidget* parent);

}  // namespace wexa
