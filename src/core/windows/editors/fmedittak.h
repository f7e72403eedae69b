// The collective branch dialog ("Takken collectief bewerken"): the conductor switches at both
// ends, the name, a particular and the coordinates of every selected branch, and per branch
// kind a page of its own (links, cables with the loads and generation along them, choke
// coils, transformers, special transformers), shown when the selection on the sheet holds
// that kind. A type chosen for many branches is copied into each one's own type.
#pragma once

#include <array>

#include "core/windows/editors/collectief.h"

namespace wexa {

struct TKabel;

class TMultipleTakEditForm : public TCollectiefDialoog {
 public:
  TMultipleTakEditForm();
  void Toon() override;
  bool OK() override;

 private:
  void VulOudeKabeltypen();
  bool PasToe(TTak& t) const;
  bool PasToeKabel(TKabel& k) const;

  struct TSoortPagina {
    int32_t Pagina;
    uint8_t Soort;
  };
  std::vector<TSoortPagina> soortPaginas_;
  std::array<int32_t, 5> s_{};  // L1, L2, L3, N, PE
  int32_t naam_ = 0, bijzonderheid_ = 0, coordinaten_ = 0;
  std::array<int32_t, 4> linkH_{}, kabelH_{};
  int32_t kabeltype_ = 0, lengte_ = 0, nieuw_ = 0;
  int32_t g_ = 0, gedrag_ = 0, groei_ = 0, patroon_ = 0;
  int32_t saType_ = 0, saFasen_ = 0, saGroei_ = 0, saPatroon1_ = 0, saPatroon2_ = 0, woningAarding_ = 0,
          woningRa_ = 0;
  int32_t wpAantal_ = 0, wpOppervlakte_ = 0;
  int32_t ovType_ = 0, ovVerwijderen_ = 0, ovPlakken_ = 0;
  int32_t lpAantal_ = 0, lpP_ = 0, lpType_ = 0, lpPatroon_ = 0;
  int32_t kokenAantal_ = 0, kokenP_ = 0, pvAantal_ = 0, pvPnom_ = 0, faal_ = 0;
  int32_t spoelType_ = 0;
  int32_t trafoType_ = 0, trafoTap_ = 0, trafoNa_ = 0, trafoAa_ = 0, trafoRa_ = 0;
  int32_t bijzType_ = 0, bijzTap_ = 0, bijzNa_ = 0, bijzAa_ = 0, bijzRa_ = 0;
};

}  // namespace wexa
