// The collective element dialog ("Elementen collectief bewerken"): name, phase switches and a
// particular on every selected element, and per element kind its own page (generators,
// motors, loads, earthing transformers, house connections, batteries, PV), shown when the
// selection on the sheet holds that kind. A type chosen for many elements is copied into
// each one's own type before the percentages that refer to it are applied.
#pragma once

#include "core/windows/editors/collectief.h"

namespace wexa {

struct TAansluiting;

class TMultipleElementEditForm : public TCollectiefDialoog {
 public:
  TMultipleElementEditForm();
  void Toon() override;
  bool OK() override;

 private:
  void MaakAansluitingPagina(int32_t pagina);
  void VulAansluitingLijsten();
  void AansluitingConfiguratie();
  void OVLijsten();
  bool PasToe(TElement& e) const;
  bool PasToeAansluiting(TAansluiting& a) const;

  struct TSoortPagina {
    int32_t Pagina;
    uint8_t Soort;
  };
  std::vector<TSoortPagina> soortPaginas_;
  int32_t naam_ = 0, sL1_ = 0, sL2_ = 0, sL3_ = 0, sN_ = 0, bijzonderheid_ = 0;
  int32_t syngenType_ = 0, syngenP_ = 0, syngenUref_ = 0, syngenCos_ = 0;
  int32_t asyngenType_ = 0, asyngenP_ = 0;
  int32_t asynmotType_ = 0, asynmotP_ = 0, asynmotFreq_ = 0;
  int32_t lastSchaal_ = 0, lastGedrag_ = 0, lastGroei_ = 0, lastPatroon_ = 0, lastFreq_ = 0;
  int32_t nultrafoType_ = 0;
  int32_t accuSoC_ = 0;
  int32_t pvSchaling_ = 0, pvPatroon_ = 0, pvFasig_ = 0, pvUuit_ = 0;
  // The house connection's page (its rows in the order they are written).
  struct TAansluitingRijen {
    int32_t sPE, sNa, sMa, sAa, fasen, kabel, beveiliging, lengte, soort, waarde, aardlek, risico, ra, config;
    int32_t bAanwezig, bFaseNul, bFaseFase, bGedrag, bGroei, bPatroon, bFreq;
    int32_t saAanwezig, saAantal, saType, saGroei, saPatroon1, saPatroon2;
    int32_t ovAanwezig, ovAantal, ovType, ovFasen;
    int32_t lpAanwezig, lpP, lpType, lpPatroon;
    int32_t wpAanwezig, wpAantal, wpSoort, wpWoning, wpOppervlakte, wpCos, wpPatroon;
    int32_t kokenAanwezig, kokenP;
    int32_t oAanwezig, oFaseNul, oFaseFase, oGedrag, oPatroon, oFreq;
    int32_t pvAanwezig, pvSchaling, pvPatroon, pvPaneel, pvPnom, pvOrientatie, pvHelling, pvFactor, pvRendement,
        pvFasen, pvUuit;
    int32_t accuAanwezig, accuSoC, accuPatroon, accuCapaciteit, accuCrate;
    int32_t hemsAanwezig, hemsRegime, hemsX, hemsY, hemsZ;
    int32_t potPVPnom, potPVOrientatie, potPVHelling, potPVUuit, potLpP;
  } a_{};
};

}  // namespace wexa
