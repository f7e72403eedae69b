// What the windows of the element dialogs share: the element's top panel (name, field, node),
// the "Schakeling" page with the connection scheme, the shared pages, the appearance frame
// written into the working presentation before OK, and the focus on the name when shown.
#pragma once

#include <functional>

#include "core/windows/editors/frelement.h"
#include "gui/editors/objectform.h"

class QFormLayout;

namespace wexa {

class TElementKop;
class TTakSchema;

class TElementForm : public TObjectForm {
  Q_OBJECT

 public:
  TElementKop* ElementKop() const { return elementKop_; }
  const TGedeeldePaginas& Gedeeld() const { return gedeeld_; }

 protected:
  TElementForm(QWidget* parent, const char* caption) : TObjectForm(parent, caption) {}
  // The top panel tied to the frame of the dialog's logic; the first step of a derived window,
  // once its logic exists.
  void MaakKop(TElementFrameLogica& frame);
  // A page of form rows.
  QFormLayout* RijenPagina(const char* titel);
  // The page with the connection scheme (with N where the element has one).
  TTakSchema* SchakelingPagina(const char* titel, bool metN, std::function<void()> naKlik = {});
  // The shared pages at the end.
  void GedeeldePaginas(bool bijzonderheden = true, bool notitie = true, bool presentatie = true);
  // After the logic's show: the shared pages' frames, then every tied widget.
  void ToonNaSetup(TElementPresentatie* werkPresentatie);

  void VoorOk() override;
  void showEvent(QShowEvent* event) override;

  TElementFrameLogica* frame_ = nullptr;
  TElementKop* elementKop_ = nullptr;
  TGedeeldePaginas gedeeld_;
  TElementPresentatie* werkPresentatie_ = nullptr;
};

}  // namespace wexa
