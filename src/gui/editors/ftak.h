// What the windows of the branch dialogs share: the header of both ends with the name, the
// switching page's scheme, the shared pages and the presentation's appearance frame.
#pragma once

#include <memory>

#include <functional>
#include <vector>

#include "core/windows/editors/frtak.h"
#include "core/windows/editors/takdialogen.h"
#include "gui/editors/objectform.h"
#include "gui/network/enkeldialoog.h"

class QChartView;
class QHBoxLayout;


namespace wexa {

class TTakKop;
class TTakSchema;

// What every branch window has: the header, the scheme page and the shared pages.
class TTakForm : public TObjectForm {
  Q_OBJECT

 public:
  TTakKop* TakKop() const { return takKop_; }
  TTakSchema* Schema() const { return schema_; }
  const TGedeeldePaginas& Gedeeld() const { return gedeeld_; }

 protected:
  TTakForm(QWidget* parent, const char* caption, TTakFrameLogica& frame, int rijen);
  // The cable type, its short type (with a filter button beside it when given) and the length
  // in rows 3 to 5 of the header; returns the length row for more beside it.
  QHBoxLayout* MaakKabelKop(TKeuze& type, TKeuze& kort, TGetalInvoer& lengte, std::function<void()> bijType,
                            std::function<void()> bijKort, int zichtbaar, QWidget* filter);
  // The reliability page of a branch with one failure frequency per year.
  void MaakBetrouwbaarheid(TGetalInvoer& faalfrequentie, const bool& zichtbaar);
  // The scheme page and the shared pages; the dialog's own pages come between.
  void MaakSchema(QWidget* pagina);
  void MaakGedeeld(bool presentatieGrootte);
  void ToonGedeeld(TTakPresentatie* werkPresentatie, bool presentatie);
  void SchrijfPresentatie(TTakPresentatie* werkPresentatie, bool presentatie);
  // The voltage regulation page; on the transformer's page also the control node list, the
  // chart (returned) and the two preset buttons.
  QChartView* MaakRegeling(QWidget* pagina, TRegelingLogica& r, std::function<void()> drieProcent);
  // The type summary and tap list of a transformer page.
  void MaakTrafoPagina(QWidget* pagina, TKeuze& type, TTapLijst& tappen, std::function<void()> bijType,
                       const std::vector<const TTekstLabel*>& labels, TVinkje& nPe, TVinkje& peA, TGetalInvoer& ra);

  TTakFrameLogica& frame_;
  TTakKop* takKop_ = nullptr;
  TTakSchema* schema_ = nullptr;
  TGedeeldePaginas gedeeld_;
};

// The dialog logic, held in a base of its own so that it exists before the window's base
// ties its header to it.
template <class L>
struct TTakLogica {
  L l_;
};

// A branch window over its dialog logic L for objects of class O: filled from the object,
// shown once, its presentation written back before the logic's own OK.
template <class L, class O>
class TTakFormVan : protected TTakLogica<L>, public TTakForm {
 public:
  L& Logica() { return l_; }
  // The logic set up from the object and every page shown from it.
  void Vul(O& object, TTakPresentatie* presentatie, TNetwerk& netwerk, bool editable) {
    l_.Setup(object, presentatie, netwerk, editable);
    ZetEditable(editable);
    l_.FormShow();
    ToonGedeeld(l_.W.EditPresentatie, presentatie != nullptr);
    k_.Toon();
  }

 protected:
  using TTakLogica<L>::l_;
  TTakFormVan(QWidget* parent, const char* caption, int rijen) : TTakForm(parent, caption, l_.T, rijen) {}
  // The one window of kind F filled from the object and shown.
  template <class F>
  static TModalResult BewerkMet(TNetwerk& netwerk, O& object, TTakPresentatie* presentatie, bool editable) {
    F& f = EnkelDialoog<F>();
    f.Vul(object, presentatie, netwerk, editable);
    return f.ToonAls(f);
  }
  void VoorOk() override { SchrijfPresentatie(l_.W.EditPresentatie, l_.W.ThisPresentatie != nullptr); }
  void Ok(TOkGang& ok) override { l_.OkButtonClick(ok); }
};

}  // namespace wexa
