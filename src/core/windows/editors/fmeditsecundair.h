// The collective switchgear dialog ("Beveiligingen collectief bewerken"): the name and a
// particular on every selected secondary object, the type and "Standaardiseerbaar" on fuses,
// the current and voltage protection and "Standaardiseerbaar" on circuit breakers. The type
// lists hold the whole library, headed by an empty type that stands for none.
#pragma once

#include <memory>

#include "core/windows/editors/collectief.h"

namespace wexa {

struct TSmeltveiligheidType;
struct TStroomType;
struct TSpanningType;

class TMultipleSecundairEditForm : public TCollectiefDialoog {
 public:
  TMultipleSecundairEditForm();
  ~TMultipleSecundairEditForm() override;
  void Toon() override;
  bool OK() override;

 private:
  bool PasToe(TSecundair& s) const;

  std::unique_ptr<TSmeltveiligheidType> nulSmelt_;
  std::unique_ptr<TStroomType> nulStroom_;
  std::unique_ptr<TSpanningType> nulSpanning_;
  int32_t smeltPagina_ = 0, schakelaarPagina_ = 0;
  int32_t smeltType_ = 0, smeltStandaard_ = 0, stroom_ = 0, spanning_ = 0, schakelaarStandaard_ = 0, naam_ = 0,
          bijzonderheid_ = 0;
};

}  // namespace wexa
