#include "examplegen/woningen.h"

#include <cstdio>

#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/typelib/typezoeken.h"
#include "examplegen/examplebuilder.h"

namespace wexa::examplegen {

std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

std::string EanCode(int area, int feeder, int number) {
  char text[24];
  std::snprintf(text, sizeof text, "871694000%01d%02d%03d000", area % 10, feeder, number);
  return text;
}

TAansluiting* AddHouse(TExampleBuilder& b, TKnooppunt* node, const THouseStreet& feeder, const std::string& ean,
                       const THouse& house) {
  const std::string address = std::string(feeder.street) + " " + std::to_string(house.number);
  TAansluiting* c = b.AttachElement(CreateHouseConnection(node), address);
  c->Adres = address;
  c->Postcode = feeder.postcode;
  c->Woonplaats = feeder.town;
  c->Bijzonderheden.Add("EAN=" + ean);

  // Service cable and fuse: 3x25 A for a dwelling, 3x50 A for the shop, 1x40 A for the
  // single-phase flats.
  std::string cableType = "4x10 Cu XLPE";
  std::string fuseType = "gG 25 A";
  c->Aansluitwaarde = "3x25A";
  c->Fasen = 4;
  if (house.business) {
    cableType = "4x16 Cu XLPE";
    fuseType = "gG 50 A";
    c->Aansluitwaarde = "3x50A";
    c->Bijzonderheden.Add("Functie=bakkerij");
  } else if (house.phase != 0) {
    cableType = "4x6 Cu XLPE";
    fuseType = "gG 40 A";
    c->Aansluitwaarde = "1x40A";
    c->Fasen = house.phase;
  }
  c->Lengte = 9 + (house.number * 7) % 14;
  // TN-C-S: the fourth core of the service cable is the PEN, split into N and PE at the
  // meter, where the house's PE is joined to it; some houses also have an electrode.
  c->s_PE = true;
  c->s_Nh_PEh = true;
  c->s_PEh_PEh = true;
  if (feeder.houseRa > 0) {
    c->s_PEh_a = true;
    c->Ra = feeder.houseRa;
  }
  CopyCableType(*RequireLibraryType(FindCableTypeByNameAndUnom(cableType, node->Unom), cableType), *c->Kabeltype);
  CopyFuseType(*RequireLibraryType(FindFuseTypeByNameAndUnom(fuseType, node->Unom), fuseType), *c->Smeltveiligheidtype);

  const std::string loadType =
      std::string(house.business ? "Kleinzakelijk " : "Woning ") + std::to_string(house.kWh) + " kWh";
  c->SA.Aanwezig = true;
  c->SA.Aantal = 1;
  CopyLoadType(*RequireLibraryType(FindLoadTypeByName(loadType), loadType), *c->SA.Belastingtype);

  // What switches often enough to be seen as flicker: the bakery's dough mixer and oven
  // (three-phase), and the compressor of a heat pump (on the connection's phases).
  if (house.business) {
    TAansluitingBelasting& mixer = c->Belasting;
    mixer.Aanwezig = true;
    mixer.GedragSoort = bgS;
    mixer.Pa = mixer.Pb = mixer.Pc = 0.003;
    mixer.Qa = mixer.Qb = mixer.Qc = 0.0015;
    mixer.InschakelFrequentie = 0.1;
  } else if (house.heatPumpKW > 0) {
    TAansluitingBelasting& pump = c->Belasting;
    pump.Aanwezig = true;
    pump.GedragSoort = bgS;
    pump.Pa = pump.Pb = pump.Pc = house.heatPumpKW / 3000.0;
    pump.Qa = pump.Qb = pump.Qc = house.heatPumpKW / 3000.0 * 0.5;
    pump.InschakelFrequentie = 0.05;
  }

  if (house.pvKWp > 0) {
    TAansluitingPV& pv = c->PV;
    pv.Aanwezig = true;
    // Odd numbers have their roofs to the south, even ones turned a little to the west.
    pv.Paneel[1].Pnom = house.pvKWp / 1000.0;
    pv.Paneel[1].Orientatie = house.number % 2 == 1 ? 180.0 : 200.0;
    pv.Paneel[1].Helling = 35.0;
    // An inverter somewhat below the panel peak, as is usual; up to 5 kW single-phase on
    // one of the phases, larger ones three-phase.
    const double inverterKW = house.pvKWp >= 5.5 ? 5.0 : house.pvKWp * 0.9;
    pv.Inverter.Pnom = inverterKW / 1000.0;
    pv.Inverter.Fasen = house.pvKWp >= 5.5 ? 4 : static_cast<int8_t>(house.number % 3 + 1);
    CopyEfficiencyType(*RequireLibraryType(FindEfficiencyTypeByName("PV-omvormer (typisch)"), "PV-omvormer (typisch)"),
                       *pv.Inverter.RendementType);
  }
  return c;
}

}  // namespace wexa::examplegen
