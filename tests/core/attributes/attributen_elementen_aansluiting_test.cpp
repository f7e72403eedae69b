/*
 * Checks what a house connection answers for numbered attributes, both the text and whether there
 * is a value at all. A test fills fields of the model object behind house_, then asks by number
 * and compares with the report text, written with a decimal comma. Powers are stored in MW and
 * shown in kW until SetPowerUnit('M') is called. Calculated results hang on the connection as
 * separate objects; the tests mark them in Resultaten and, for part of the values, also in
 * Storingen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/attributes/elementattribuuttest.h"
#include "core/model/types.h"

namespace wexa {
namespace {

using namespace attributen_test;

class HouseConnectionAttributes : public ElementAttribuutTest {
 protected:
  void SetUp() override {
    // Runs before the connection is added, so that whatever the base fixture prepares is there
    // when Add uses lv_.
    ElementAttribuutTest::SetUp();
    house_ = Add<TAansluiting>(ekAansluiting, lv_);
  }
  TAansluiting* house_{};
};

TEST_F(HouseConnectionAttributes, ConnectionData) {
  TAansluiting& h = *house_;
  h.Lengte = 12.5;
  h.s_N = true;
  h.s_PE = false;
  h.Fasen = 2;
  h.Soort = asLP;
  h.Risico = true;
  h.Aansluitwaarde = "3x25A";
  h.Iaardlek = 30;
  h.Aardingsconfiguratie = "TN-C-S";
  h.s_PEh_a = true;
  // Attribute 153 lists only the entries of k that differ from their own index: k[1] = 1 is left
  // out, k[2] = 3 gives "f2-L3" and k[3] = 2 gives "f3-L2". With 1, 2, 3 further down the text is
  // empty.
  h.k[1] = 1;
  h.k[2] = 3;
  h.k[3] = 2;
  h.GX = 155000.5;
  h.Adres = "Dorpsstraat 1";
  h.Postcode = "1234 AB";
  h.Woonplaats = "Ergens";
  h.Kabeltype->Naam = "4x10Cu";
  h.Kabeltype->ShortNaam = "10Cu";
  // 171 joins the two full names and 172 the two short names without a separator, hence "NH00
  // gG63A" and "NH0063".
  h.Smeltveiligheidtype->Naam = "NH00 gG";
  h.Smeltveiligheidtype->ShortNaam = "NH00";
  h.Stroomtype->Naam = "63A";
  h.Stroomtype->ShortNaam = "63";
  ExpectRows(h, {{141, "12,5"},
                 {143, "in"},
                 {144, "uit"},
                 {145, "L2"},
                 {140, "laadpunt"},
                 {159, "ja"},
                 {147, "3x25A"},
                 {146, "30"},
                 {142, "TN-C-S"},
                 {150, "in"},
                 {153, "f2-L3; f3-L2"},
                 {154, "155000,5"},
                 {156, "Dorpsstraat 1"},
                 {157, "1234 AB"},
                 {161, "4x10Cu"},
                 {162, "10Cu"},
                 {171, "NH00 gG63A"},
                 {172, "NH0063"}});
  h.k[2] = 2;
  h.k[3] = 3;
  h.Fasen = 0;
  ExpectRows(h, {{153, ""}, {145, "\u00E9\u00E9nfase"}});
  h.Fasen = 4;
  EXPECT_EQ(At(h, 145), "driefasen");
  // Together the two names are cut at 60 characters.
  h.Smeltveiligheidtype->Naam = std::string(45, 'a');
  // 45 and 30 characters make 75, so the last 15 of the second name fall away and the first name
  // stays whole.
  h.Stroomtype->Naam = std::string(30, 'b');
  EXPECT_EQ(At(h, 171), std::string(45, 'a') + std::string(15, 'b'));
}

TEST_F(HouseConnectionAttributes, PartsBehindTheConnectionShowOnlyWhenPresent) {
  TAansluiting& h = *house_;
  h.Fasen = 2;
  // The values are filled in while every Aanwezig flag is still off, so the loop below proves that
  // the flag decides and not a value of zero.
  h.Belasting.P1 = 0.002;
  h.Belasting.Q1 = 0.0005;
  h.Belasting.Pa = 0.1;  // ignored for a single-phase connection
  h.Laadpunt.P = 0.011;
  h.Koken.P = 0.004;
  h.SA.Aantal = 3;
  h.SA.Belastingtype->Naam = "Woning";
  h.SA.Belastingtype->JaarVerbruik[1] = 3500;
  h.SA.Belastingtype->JaarVerbruik[2] = 900;
  h.Accu.Capaciteit = 0.01;
  h.HEMS.Regime = hrDesMorgensLeeg;
  h.Windmolen.Snom = 0.0025;
  for (int32_t n : {181, 182, 185, 186, 187, 188, 190, 193, 194, 195, 196, 198, 199}) {
    const TAttribuutWaarde v = Value(h, n);
    EXPECT_FALSE(v.Available) << n;
    EXPECT_EQ(v.TrimmedString, "") << n;
  }
  // Only the flags change here; the values set above then appear at once, such as 0.0005 MW as
  // "0,5" kW.
  h.Belasting.Aanwezig = h.Laadpunt.Aanwezig = h.Koken.Aanwezig = h.SA.Aanwezig = true;
  h.Accu.Aanwezig = h.HEMS.Aanwezig = h.Windmolen.Aanwezig = true;
  ExpectRows(h, {{181, "2"}, {182, "0,5"}, {190, "11"}, {185, "4"}, {186, "3"}, {187, "Woning"}, {188, "3500"},
                 {194, "10"}, {195, "'s Morgens leeg"}, {193, "2,5"}});
  // A three-phase connection sums its six phase values and ignores P1.
  h.Fasen = 4;
  // 0.001 + 0.002 + 0.003 MW gives 6 kW. Adding P1, still 0.002, would give 8.
  h.Belasting.Pa = 0.001;
  h.Belasting.Pb = 0.002;
  h.Belasting.Pab = 0.003;
  EXPECT_EQ(At(h, 181), "6");
  SetPowerUnit('M');
  ExpectRows(h, {{181, "0,006"}, {190, "0,011"}});
  // The heat pump carries no starting-current ratio.
  EXPECT_FALSE(AvailableAt(h, 197));
  EXPECT_EQ(At(h, 197), "");
}

TEST_F(HouseConnectionAttributes, PVFieldsAreAveragedByTheirPeakPower) {
  TAansluiting& h = *house_;
  h.PV.Aanwezig = true;
  // The weights are the first numbers, 0.003 and 0.001, together 4 kW. The second numbers give (3
  // × 180 + 1 × 90) / 4 = 157,5 and the third (3 × 30 + 1 × 10) / 4 = 25. The empty third panel
  // has no weight.
  h.PV.Paneel[1] = {0.003, 180, 30};
  h.PV.Paneel[2] = {0.001, 90, 10};
  h.PV.Paneel[3] = {0, 0, 0};
  ExpectRows(h, {{198, "4"}, {199, "157,5"}, {200, "25"}});
  // With a total of 0 there is nothing to weigh by. The second number, 135 in all three panels, is
  // then shown as it is, while the third, which differs between the panels, gives 0.
  h.PV.Paneel[1] = {0, 135, 20};
  h.PV.Paneel[2] = {0, 135, 20};
  h.PV.Paneel[3] = {0, 135, 40};
  ExpectRows(h, {{198, "0"}, {199, "135"}, {200, "0"}});
}

TEST_F(HouseConnectionAttributes, TouchSafetyFromTheResultInFrontOfTheCable) {
  TAansluiting& h = *house_;
  auto* behind = new TWexaKnoopResult();
  behind->Veilig = false;
  behind->Situaties.push_back(new TWexaSituatie());
  h.WexaAchterResult = behind;
  h.Resultaten.Include(bWexa);
  EXPECT_EQ(At(h, 247), "nee") << "without a result in front the one behind counts";

  auto* front = new TWexaKnoopResult();
  auto* s = new TWexaSituatie();
  s->Ifout = 850;
  s->Ufout = 60.2;
  s->Umens = 45;
  s->Imens = 22;
  s->PureTmax = 12;
  front->Situaties.push_back(s);
  front->Veilig = true;
  front->NOnderbreking = 4;
  front->NOnderbreekVeilig = 3;
  // From here the result in front takes over from the one behind: 247 turns from "nee" to "ja",
  // and the voltages and current come from its first situation.
  h.WexaVoorResult = front;
  EXPECT_EQ(HouseConnectionTouchResult(h), front);
  EXPECT_EQ(HouseConnectionFirstSituation(h), s);
  // Not a fault location: Ifout and tvrij are not available.
  ExpectRows(h, {{241, ""}, {242, "60"}, {243, "45"}, {244, "22"}, {245, "> 10"}, {246, "\u00BB"}, {247, "ja"},
                 {248, ""}, {249, "3/4"}});
  // The mark makes 241 and 248 available. PureTmax also drops from 12 to 0.4, so 245 shows the
  // time in three decimals instead of "> 10".
  h.Storingen[bWexa] = 1;
  s->PureTmax = 0.4f;
  s->BevObject = &h;
  s->BevTuit = 0.2f;
  front->Tvrij = 0.3f;
  ExpectRows(h, {{241, "850"}, {245, "0,400"}, {246, "0,200"}, {248, "0,300"}});
  // 249 reads as NOnderbreekVeilig out of NOnderbreking, "3/4" above; with a count of 0 there is
  // no such fraction and the attribute is not available.
  front->NOnderbreking = 0;
  EXPECT_FALSE(AvailableAt(h, 249));
}

TEST_F(HouseConnectionAttributes, ShortCircuitNeedsTheFaultMarkAndAMaximum) {
  TAansluiting& h = *house_;
  auto* faults = new TKortsluitFaultsResult();
  faults->Tk = 0.125;
  faults->Netveilig = true;
  auto* k = new TKortsluitTakResult();
  // The three pairs cover the cases of a maximum: 0 counts as absent, 4 is an ordinary one, and
  // the last is not a number.
  k->IkIkTmax = 0;
  k->IkIkT = 1.5f;
  k->InInTmax = 4;
  k->InInT = 1;
  k->IaIaTmax = std::numeric_limits<double>::quiet_NaN();
  k->IaIaT = 2;
  k->KortsluitVast = true;
  h.KortsluitFaultsResult = faults;
  h.KortsluitTakResult = k;
  h.Resultaten.Include(bKRT);
  for (int32_t n : {261, 262, 264, 266})
    EXPECT_FALSE(AvailableAt(h, n)) << n << " without the fault mark";
  h.Storingen[bKRT] = 1;
  // A missing maximum empties 263 and the percentage 265, but the value 264 itself stays. With a
  // maximum of 4 and a value of 1 the percentage 275 is 25.
  ExpectRows(h, {{261, "0,125"}, {262, "ja"}, {263, ""}, {264, "1,50"}, {265, ""}, {266, "ja"}, {273, "4,00"},
                 {274, "1,00"}, {275, "25"}});
  EXPECT_FALSE(AvailableAt(h, 263)) << "no maximum";
  EXPECT_TRUE(AvailableAt(h, 267)) << "a maximum that is not a number counts as present";
}

TEST_F(HouseConnectionAttributes, VoltageStiffnessInVoltsAndPercent) {
  TAansluiting& h = *house_;
  auto* sv = new TSpanningsVastheidKnoopResult();
  sv->dUL1Nmax = 11.547;
  sv->UNmax = 2.26;
  sv->dUL2L3max = 20;
  sv->Zcircuit = {0.3, 0.4};
  sv->ZL3 = {0, 0.25};
  h.SpanningsVastheidResult = sv;
  h.Resultaten.Include(bSV);
  EXPECT_FALSE(AvailableAt(h, 301)) << "not a connection point of the calculation";
  h.Storingen[bSV] = 1;
  // Percentages are taken of the matching voltage: 11.547 V of the 230.94 V phase voltage and 20 V
  // of the 400 V line voltage are both 5,00. Impedances are shown as magnitudes, so 0.3 and 0.4
  // give 0,500.
  ExpectRows(h, {{301, "11,5"}, {304, "5,00"}, {307, "2,3"}, {310, "20,0"}, {313, "5,00"}, {314, "0,500"},
                 {317, "0,250"}});
}

TEST_F(HouseConnectionAttributes, NumbersItDoesNotServeGoToTheCommonGetter) {
  TAansluiting& h = *house_;
  h.Naam = "EAN 1";
  lv_->Naam = "Kast";
  EXPECT_EQ(At(h, 106), "EAN 1");
  EXPECT_EQ(At(h, 102), "Kast");
  // These numbers lie directly beside ones the tests above use, so a range that reaches one number
  // too far can show up here.
  for (int32_t n : {160, 163, 173, 189, 250, 276, 318})
    EXPECT_EQ(PlainText(h, n, AttrGeheel), "0") << n;
}

}  // namespace
}  // namespace wexa
