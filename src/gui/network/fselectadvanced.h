// The advanced select dialog: a table per object kind with the attribute values that a report
// definition lists, sorted by a click on a column, the chosen rows selected on OK. Its logic
// lives in core/attributes/geavanceerdselectie; this is only the widgets. Made on first use
// and kept, so that the report chosen last stays chosen; tests answer it through Uitvoerder.
#pragma once

#include <QtWidgets/QDialog>

#include <array>
#include <functional>

#include "core/attributes/geavanceerdselectie.h"

class QComboBox;
class QPushButton;
class QTabWidget;

namespace wexa {

class TSelectieLijst;

class TSelecteerGeavanceerdForm : public QDialog {
  Q_OBJECT

 public:
  explicit TSelecteerGeavanceerdForm(QWidget* parent = nullptr);
  static TSelecteerGeavanceerdForm& Instance();
  static std::function<bool(TSelecteerGeavanceerdForm&)>& Uitvoerder();

  // Shows the dialog for the network; true on OK, the flags then written from the rows.
  bool Kies(TNetwerk& netwerk, const TSheet* sheet, int32_t scope, bool& dubbelGeklikt);

  TSelecteerGeavanceerd& Logica() { return logica_; }
  QTabWidget* Paginas() const { return paginas_; }
  QComboBox* RapportKeuze() const { return rapport_; }
  TSelectieLijst& Lijst(int32_t pagina) { return *lijsten_.at(static_cast<size_t>(pagina)); }
  // The popup's commands on the page shown.
  void Kopieer();
  void SelecteerAlles();
  void AutoBreedte();
  // Runs OK as the button does (and accepts the dialog).
  void Ok(bool dubbelGeklikt = false);

 private:
  // Tabs page for page; a page without columns or rows has its tab hidden.
  void ToonTabellen();
  // The rows chosen in every view into the logic, before it reorders or rebuilds.
  void BewaarKeuzes();

  TSelecteerGeavanceerd logica_;
  QTabWidget* paginas_ = nullptr;
  QComboBox* rapport_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::array<TSelectieLijst*, GeavanceerdPaginaAantal> lijsten_{};
};

}  // namespace wexa
