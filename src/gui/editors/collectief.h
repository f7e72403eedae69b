// The window of every collective dialog: the pages and rows of a core dialog
// (core/windows/editors/collectief.h) as tabs, tick boxes and controls, kept in step with it
// both ways; "Op alle bladen", OK and Cancel below. The rules live in the core dialog.
#pragma once

#include <QtWidgets/QDialog>

#include <functional>
#include <vector>

#include "core/windows/editors/collectief.h"
#include "core/windows/network/netwerkvenster.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QTabWidget;
class QToolButton;

namespace wexa {

class TCollectiefForm : public QDialog {
  Q_OBJECT

 public:
  explicit TCollectiefForm(TCollectiefDialoog& dialoog, QWidget* parent = nullptr);

  // The dialog as it opens: the core dialog reset, the widgets following it.
  void Toon();
  // OK: the numbers checked in their order, then the core dialog's OK; the dialog stays
  // open on a refusal with the refused control in view.
  void accept() override;
  // Every widget set from the core dialog again.
  void Ververs();

  TCollectiefDialoog& Dialoog() { return dialoog_; }
  QCheckBox* AlleBladenCheckBox() const { return alleBladen_; }
  // The tick box of a row (nil for a row without one) and the control of one of its fields.
  QCheckBox* Vinkje(const std::string& id) const;
  QWidget* Besturing(const std::string& id, int32_t veld = 0) const;
  // The page controls, top to bottom, and the tab widget of one page's sub-pages.
  const std::vector<QTabWidget*>& Paginabladen() const { return groepen_; }

  // Shows a collective dialog modally in its own window, made on first use; true on OK.
  static bool Bewerk(TCollectiefDialoog& dialoog);
  // Tests confirm or cancel the window here instead of a person; unset, it is shown.
  static std::function<bool(TCollectiefForm&)>& Uitvoerder();

 private:
  struct TVeldWidgets {
    QLabel* Label = nullptr;
    QWidget* Besturing = nullptr;
    QLabel* Eenheid = nullptr;
    QToolButton* Bladeren = nullptr;
    QButtonGroup* Groep = nullptr;
  };
  struct TRijWidgets {
    QCheckBox* Vinkje = nullptr;
    std::vector<TVeldWidgets> Velden;
  };
  struct TPaginaWidgets {
    QWidget* Pagina = nullptr;
    QTabWidget* In = nullptr;       // the tab widget that shows it
    QTabWidget* Onder = nullptr;    // its own sub-pages
  };

  void Bouw();
  QWidget* MaakBesturing(int32_t rij, int32_t veld, TVeldWidgets& w);
  void ZetWaarde(const TInvoer& v, TVeldWidgets& w);
  void Gewijzigd(int32_t rij, const std::function<void()>& wijzig);

  TCollectiefDialoog& dialoog_;
  std::vector<TRijWidgets> rijen_;
  std::vector<TPaginaWidgets> paginas_;
  std::vector<QTabWidget*> groepen_;
  QCheckBox* alleBladen_ = nullptr;
  bool bezig_ = false;  // the widgets are being set from the dialog
};

// Sets the window's collective-edit hooks to these dialogs.
void KoppelCollectieveDialogen(TNetwerkVenster::TBewerkDialogen& dialogen);

}  // namespace wexa
