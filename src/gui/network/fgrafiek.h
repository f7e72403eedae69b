// The result charts window ("Grafiek"): the results of one calculation kind of the selected
// nodes, branches and elements, one page each, every object a row with its bar or band and, when
// asked, the remembered result of an earlier run in silver beside it. The rows are an item view
// over the chart model whose one delegate paints a row, so only the rows in view are drawn
// however many objects there are; a click on a bar closes the window and names its object.
// The filling is core's (VulGrafieken).
#pragma once

#include <QtWidgets/QDialog>

#include "core/windows/network/resultaatgrafiek.h"

class QChartView;
class QCheckBox;
class QComboBox;
class QListView;
class QPrinter;
class QPushButton;
class QScatterSeries;
class QTabWidget;
class QLabel;

namespace wexa {

class TGrafiekPagina;

class TGrafiekForm : public QDialog {
  Q_OBJECT

 public:
  explicit TGrafiekForm(QWidget* parent = nullptr);
  ~TGrafiekForm() override;
  // The network, sheet and kind shown and whether rows take the result colours; clears Clicked.
  void SetUp(TNetwerk* netwerk, const TSheet* sheet, TBerekening soort, bool resultaatKleuren);
  // What showing does before the window appears: the lists refilled, "Onthouden" enabled by the
  // remembered results, the charts filled, the empty pages hidden.
  void Toon();
  // Refills all three charts from the window's choices.
  void VulGrafieken();
  // The object whose bar was clicked (nil when none).
  TKardonObject* Clicked() const { return clicked_; }

  enum TPagina : int { Knooppunt = 0, Tak = 1, Element = 2 };
  const TResultaatGrafiek& Grafiek(int pagina) const;
  // The active page's chart, or nil when no page is shown.
  const TResultaatGrafiek* ActiveChart() const;
  // One click of a domain button (tag -2, -1, 1, 2) on the active chart.
  void AdjustBottomAxis(int32_t tag);
  // Prints the active chart on the printer, its rows over as many pages as they need.
  bool PrintOn(QPrinter& printer);
  // The rows in view of the active chart, as SVG and PNG; the rows as TAB text.
  void KopieerAlsMetafile();
  void KopieerAlsBitmap();
  QImage Afbeelding();
  QString Tekst() const;
  // A left click at the position in the page's row view, as a person would click it.
  void KlikOp(int pagina, const QPoint& positie);

  QTabWidget* PageControl;
  QComboBox* KnooppuntResultaat;
  QComboBox* TakResultaat;
  QComboBox* ElementResultaat;
  QComboBox* Sorteer;
  QCheckBox* AlleBladen;
  QCheckBox* Marks;
  QCheckBox* Saved;
  QPushButton* CloseButton;
  QListView* View(int pagina) const;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  QComboBox* Lijst(int pagina) const;
  void VulLijsten();
  void PaginaGewisseld();
  void Ververs();
  void Afdrukken();
  void RenderActief(QByteArray* svg, QByteArray* png);
  TNetwerk* netwerk_ = nullptr;
  const TSheet* sheet_ = nullptr;
  TBerekening soort_ = bGeen;
  bool resultaatKleuren_ = false;
  TKardonObject* clicked_ = nullptr;
  TResultaatGrafieken grafieken_;
  TGrafiekPagina* paginas_[3] = {};
};

// The reliability chart window ("Grafiek"): frequency against duration per event of the
// selected objects with reliability results, nodes, branches and elements on their own pages,
// the remembered results of an earlier run as silver circles when "Opgeslagen" is ticked. The
// points are a few series (one per colour); the list beside the chart names them one per line
// in ascending frequency, and a click on a point chooses its line.
class TBetrouwbaarheidGrafiekForm : public QDialog {
  Q_OBJECT

 public:
  explicit TBetrouwbaarheidGrafiekForm(QWidget* parent = nullptr);
  void SetUp(TNetwerk* netwerk, const TSheet* sheet, bool resultaatKleuren);
  void Toon();
  void Vul();
  const TBetrouwbaarheidGrafieken& Grafieken() const { return grafieken_; }
  const TBetrouwbaarheidPagina& Pagina(int pagina) const;
  bool PrintOn(QPrinter& printer);
  QImage Afbeelding();
  // A left click at the position in the page's chart view: the nearest point within a few
  // pixels chooses its object's legend line (a remembered point that of its own object).
  void KlikOp(int pagina, const QPoint& positie);
  // Where the point is drawn in the page's chart view.
  QPoint Positie(int pagina, const TBetrouwbaarheidPunt& punt) const;
  // The object of the page's chosen legend line, nil when none.
  TKardonObject* Gekozen(int pagina) const;

  QTabWidget* PageControl;
  QCheckBox* Saved;
  QPushButton* CloseButton;
  QChartView* View(int pagina) const;
  QListView* Legenda(int pagina) const;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void Teken(int pagina);
  void Markeer(int pagina, int rij);
  void Kopieer();
  void Afdrukken();
  TNetwerk* netwerk_ = nullptr;
  const TSheet* sheet_ = nullptr;
  bool resultaatKleuren_ = false;
  TBetrouwbaarheidGrafieken grafieken_;
  QChartView* views_[3] = {};
  QListView* legendas_[3] = {};
  QScatterSeries* gekozen_[3] = {};
};

}  // namespace wexa
