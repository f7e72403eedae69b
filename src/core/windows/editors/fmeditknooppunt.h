// The collective node dialog ("Knooppunten collectief bewerken"): names, nominal voltage,
// simultaneity, failure frequency, couplings, earthing and a particular on the selected nodes.
// The voltage may only be set within what the nodes' fixed surroundings allow: the voltage of
// a neighbour outside the selection, and the ratings of transformers and machines there.
#pragma once

#include "core/windows/editors/collectief.h"

namespace wexa {

class TMultipleKnooppuntEditForm : public TCollectiefDialoog {
 public:
  TMultipleKnooppuntEditForm();
  void Toon() override;
  bool OK() override;

  // The range of the nominal voltage (kV) the selected nodes may take; empty when
  // Unommax < Unommin.
  double Unommin = 0.001, Unommax = 1000;

 private:
  void BerekenBereik();
  void ZetSpanningsgrenzen();
  void Configuratie();
  bool PasToe(TKnooppunt& k) const;

  int32_t naam_ = 0, id_ = 0, kort_ = 0, unom_ = 0, g_ = 0, faal_ = 0, lh_ = 0, hh_ = 0, na_ = 0, aa_ = 0, ra_ = 0,
          config_ = 0, bijzonderheid_ = 0;
};

}  // namespace wexa
