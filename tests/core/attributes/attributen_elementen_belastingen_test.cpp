/*
 * Checks the numbered report attributes of loads, transformer loads, capacitors, coils, earthing
 * transformers, wind turbines, batteries and PV installations. Each test adds one or more elements
 * to the low or medium voltage node, sets model fields directly and compares the texts given per
 * number. Many elements carry a given value and a working copy whose name starts with an
 * underscore, and the expectations fix which of the two is shown. Powers go in as MW and come out
 * as kW, unless SetPowerUnit('M') has been called.
 */
#include <gtest/gtest.h>

#include "core/attributes/elementattribuuttest.h"
#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/types.h"

namespace wexa {
namespace {

using namespace attributen_test;

class LoadAttributes : public ElementAttribuutTest {};

TEST_F(LoadAttributes, LoadPowersAreThoseOfThePhaseValuesAndTheLoadIsLeftAsItIs) {
  auto* load = Add<TBelasting>(ekBelasting, lv_);
  // The phase values add up to 30 kW and 3 kvar, giving an apparent power of 30.15, shown as "30",
  // and a ratio of 30 / 30.15 = 0,995. The working values 30.6 and 3.06 play no part in these
  // texts.
  load->Pa = load->Pb = load->Pc = 0.01;
  load->Qa = 0.003;
  load->P = 0.03;
  load->_P = 0.0306;  // a growth made the working value larger
  load->Q = 0.003;
  load->_Q = 0.00306;
  load->GedragSoort = bgY;
  load->Groei = DefaultLoadGrowth();
  load->Grootverbruikers = 2;
  load->VariabelHarmonischenType->Naam = "TL";
  ExpectRows(*load, {{151, "30"}, {152, "3"}, {153, "30"}, {155, "0,995"}, {141, "constante weerstand"},
                     {145, "Geen"}, {161, "TL"}, {162, ""}});
  EXPECT_EQ(PlainText(*load, 143, AttrGeheel), "2");
  EXPECT_EQ(load->_P, 0.0306) << "reading a report does not undo growth or scenario";
  EXPECT_EQ(load->_Q, 0.00306);
  // In the larger unit 153 keeps three decimals, "0,030", where 151 drops the trailing zero.
  SetPowerUnit('M');
  ExpectRows(*load, {{151, "0,03"}, {153, "0,030"}});
}

TEST_F(LoadAttributes, ApparentPowerTakesTheSignOfTheActivePower) {
  auto* load = Add<TBelasting>(ekBelasting, lv_);
  load->Pa = -0.01;
  ExpectRows(*load, {{153, "-10"}, {155, "1,000"}});
  // Without power the ratio would be 0 / 0; the report gives 1,000 instead. For the negative load
  // above it stays positive as well.
  load->Pa = 0;
  ExpectRows(*load, {{153, "0"}, {155, "1,000"}});
  // 30 kW balanced at 400 V: 43.3 A per phase.
  load->Pa = load->Pb = load->Pc = 0.01;
  EXPECT_EQ(At(*load, 154), "43");
}

TEST_F(LoadAttributes, TransformerLoad) {
  auto* t = Add<TTrafoBel>(ekTrafoBel, mv_);
  t->Belasting._P = -0.3;
  t->Belasting._Q = -0.4;
  t->Opwekking._P = 0.1;
  t->PV.Pnom = 0.05;
  t->_Trapstand = 4;
  t->Gedrag = DefaultLoadBehaviour();
  TTrafotype& type = *t->TrafoType;
  type.Naam = "630 kVA";
  type.Snom = 0.63;
  type.Unom1 = 10.5;
  type.Unom2 = 0.42;
  type.Pk = 6.5;
  type.Schak1 = sD;
  type.Schak2 = sYN;
  type.Klok = 5;
  // The tap voltage 147 is that of winding 1, moved by the steps away from the nominal tap: 10.5 +
  // (4 - 3) × 0.25 = 10,75.
  type.Tapzijde = 1;
  type.Tapgrootte = 0.25;
  type.Tapnom = 3;
  // S = -0.5 MVA; the current on the 10 kV side keeps its sign: -500 × 1000 / (√3 × 10 × 1000).
  ExpectRows(*t, {{151, "-300"}, {152, "-400"}, {153, "-500"}, {154, "-29"}, {155, "0,600"}, {156, "100"},
                  {159, "50"}, {146, "4"}, {147, "10,75"}, {141, "Default"}, {161, "630 kVA"}, {164, "630"},
                  {166, "6,5"}, {174, "Dyn5"}});
  // The first winding is written in capitals and the second in small letters, and a clock number
  // of 0 is still written: "Yy0".
  type.Schak1 = sY;
  type.Schak2 = sY;
  type.Klok = 0;
  EXPECT_EQ(At(*t, 174), "Yy0");
  // Snom follows the unit, from 630 to 0,63, but Pk in 166 stays 6,5 because it is not rescaled.
  SetPowerUnit('M');
  ExpectRows(*t, {{151, "-0,3"}, {164, "0,63"}, {166, "6,5"}});
}

TEST_F(LoadAttributes, CapacitorCoilAndEarthingTransformer) {
  auto* c = Add<TCondensator>(ekCondensator, mv_);
  c->_Q = 0.5;
  c->PassiefFilter.Frequentie = 250;
  c->PassiefFilter.Kwaliteit = 30;
  c->Regeling = true;
  // N has the same meaning for the three elements of this test: 0 is "geen", 1 "eigen" and 2
  // "extern".
  c->N = 0;
  ExpectRows(*c, {{141, "500"}, {144, "250"}, {145, "30"}});
  EXPECT_EQ(PlainText(*c, 147, AttrJaNee), "nee");
  EXPECT_EQ(PlainText(*c, 151, AttrJaNee), "ja");
  EXPECT_EQ(PlainText(*c, 161, AttrTekst), "geen");

  auto* coil = Add<TSpoel>(ekSpoel, mv_);
  coil->Unom = 10;
  coil->_Q = 0.2;
  coil->N = 1;
  // With its own earthing the coil shows this value in 163; the earthing transformer below shows
  // X0 of its type there.
  coil->Xe = 12;
  coil->Uuit = 10.6;
  ExpectRows(*coil, {{143, "10"}, {141, "200"}, {161, "eigen"}, {163, "12"}, {151, "nee"}, {153, "10,6"}});

  auto* z = Add<TNultrafo>(ekNultrafo, mv_);
  z->N = 2;
  z->NulTrafoType->Naam = "ZN 10";
  z->NulTrafoType->X0 = 15;
  ExpectRows(*z, {{161, "ZN 10"}});
  EXPECT_EQ(PlainText(*z, 151, AttrTekst), "extern");
  EXPECT_EQ(PlainText(*z, 163, AttrAuto), "15");
}

TEST_F(LoadAttributes, WindTurbineShowsWhatItIsGivenBy) {
  auto* w = Add<TWindturbine>(ekWindturbine, mv_);
  w->Opgave = wtoV;
  // Both values are set, so only Opgave can explain why one of them is empty.
  w->_Windsnelheid = 8.5;
  w->_Pref = 1.2;
  w->WindturbineType->Snom = 2;
  ExpectRows(*w, {{141, "8,5"}, {145, ""}, {163, "2000"}});
  EXPECT_FALSE(AvailableAt(*w, 145));
  w->Opgave = wtoP;
  ExpectRows(*w, {{141, ""}, {145, "1200"}});
  EXPECT_FALSE(AvailableAt(*w, 141));
}

TEST_F(LoadAttributes, Battery) {
  auto* b = Add<TAccu>(ekAccu, lv_);
  b->Capaciteit = 0.02;
  b->_Pref = -0.005;
  b->_Qref = 0.001;
  b->_SoC = 55;
  b->Q_Patroon = DefaultLoadPattern();
  ExpectRows(*b, {{162, "20"}, {151, "-5"}, {152, "1"}, {143, DefaultLoadPattern()->Naam.c_str()}, {153, "55"}});
  SetPowerUnit('M');
  EXPECT_EQ(At(*b, 162), "0,02");
}

TEST_F(LoadAttributes, PVInstallation) {
  auto* pv = Add<TPV>(ekPV, lv_);
  pv->_Schaling = 900;
  pv->Paneel[1] = {0.003, 180, 35};
  pv->Paneel[2] = {0.002, 90, 20};
  pv->Paneel[3] = {0, 0, 0};
  pv->Inverter.Pnom = 0.004;
  pv->Inverter.RendementType->Naam = "Eff 97";
  // Tactic 0 shows the fixed cos phi and its value in 156; tactic 1 below shows "Q(U)" and makes
  // 156 unavailable although Cosref is still 0.9. For Pregeling, 1 is "P(U)" and -1 gives an empty
  // text.
  pv->Inverter.Qregeling.Taktiek = 0;
  pv->Inverter.Qregeling.Cosref = 0.9;
  pv->Inverter.Pregeling.Taktiek = 1;
  ExpectRows(*pv, {{141, "900"}, {146, "5"}, {151, "4"}, {152, "Eff 97"}, {154, "P(U)"}, {155, "Vaste cos phi"},
                   {156, "0,9"}, {161, "3"}, {162, "180"}, {166, "20"}, {167, "0"}});
  pv->Inverter.Qregeling.Taktiek = 1;
  pv->Inverter.Pregeling.Taktiek = -1;
  ExpectRows(*pv, {{155, "Q(U)"}, {156, ""}, {154, ""}});
  EXPECT_FALSE(AvailableAt(*pv, 156));
  // The switch-off voltage as the level it belongs to.
  const struct {
    double kV;
    const char* shown;
  } voltages[] = {{0.4, "231"}, {0.05, "28,9"}, {10, "10000"}};
  // 0.4 and 0.05 kV are divided by √3, giving 231 and 28,9 V, while 10 kV is shown undivided as
  // 10000 V.
  for (const auto& u : voltages) {
    pv->Inverter.Uuit = u.kV;
    EXPECT_EQ(At(*pv, 153), u.shown) << u.kV;
  }
  SetPowerUnit('M');
  EXPECT_EQ(At(*pv, 146), "0,005");
}

}  // namespace
}  // namespace wexa
