// The legend's dialog window: rows, columns and merges, the cell grid edited in place with
// the selected cell's text size and a bitmap chosen for it, the appearance and the selections.
#pragma once

#include "core/windows/editors/annotatiedialogen.h"
#include "gui/editors/objectform.h"

class QTableWidget;

namespace wexa {

class TLegendaForm : public TObjectForm {
  Q_OBJECT

 public:
  explicit TLegendaForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TLegenda& legenda, TLegendaPresentatie* presentatie);
  void Setup(TLegenda& legenda, TLegendaPresentatie* presentatie, TNetwerk& netwerk);
  TLegendaDialoog& Logica() { return l_; }
  QTableWidget* CelGrid() const { return grid_; }

 protected:
  void VoorOk() override;
  void Ok(TOkGang& ok) override { l_.OkButtonClick(ok); }
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The grid shows the logic's cells, each column and row an equal share of it.
  void ToonGrid();
  void ZetMaten();

  TLegendaDialoog l_;
  TGedeeldePaginas gedeeld_;
  QTableWidget* grid_ = nullptr;
  bool vullen_ = false;
};

}  // namespace wexa
