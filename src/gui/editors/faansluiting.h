// The house-connection dialog ("Aansluiting"): the top panel with name, field, address and the
// node; the general page with kind, phases, connection value, cable and protection, the scheme
// of the cable's conductors on the node with their switch boxes and the meter box's earthing;
// the parts behind the meter, one check box and one page each; the geography page; and the
// shared pages.
#pragma once

#include <array>

#include "core/windows/editors/faansluiting.h"
#include "gui/editors/elementform.h"

class QTabWidget;

namespace wexa {

class TAansluitingForm : public TElementForm {
  Q_OBJECT

 public:
  explicit TAansluitingForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TAansluiting& element, TElementPresentatie* presentatie,
                             bool editable, bool rzEnabled);
  // Set up and shown as Bewerk does, without the modal loop (pictures and tests).
  void Vul(TAansluiting& element, TElementPresentatie* presentatie, TNetwerk& netwerk, bool editable, bool rzEnabled);
  TAansluitingDialoog& Logica() { return logica_; }
  QTabWidget* DeelPaginas() const { return delen_; }
  QWidget* DeelPagina(int32_t deel) const { return deelPaginas_[static_cast<size_t>(deel)]; }

 protected:
  void Ok(TOkGang& ok) override { logica_.OkButtonClick(ok); }

 private:
  void MaakAlgemeen();
  void MaakDelen();
  void MaakGeografie();
  QWidget* DeelPaginaVan(int32_t deel, const char* titel);

  TAansluitingDialoog logica_;
  QTabWidget* delen_ = nullptr;
  std::array<QWidget*, adAantal> deelPaginas_{};
};

}  // namespace wexa
