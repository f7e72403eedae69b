/*
 * Checks the numbered report attributes of network sources, synchronous and asynchronous
 * generators and motors, and motor groups. The tests set fields of the machine and of the type
 * object it refers to, then compare the texts per number. Much of the checking is about choice: a
 * regulation or connection code decides which attributes have a value, and where a working copy
 * with a leading underscore differs from the given value, the copy is expected. ExpectRows and At
 * ask by number alone, while Plain and PlainText also take a letter for the form of the value.
 */
#include <gtest/gtest.h>

#include "core/attributes/elementattribuuttest.h"
#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/types.h"

namespace wexa {
namespace {

using namespace attributen_test;

class MachineAttributes : public ElementAttribuutTest {};

TEST_F(MachineAttributes, SourceVoltagesFollowTheNodeAndTheShortCircuitPowerStaysInMVA) {
  auto* lvSource = Add<TNetvoeding>(ekNetvoeding, lv_);
  lvSource->Umin = 0.38;
  lvSource->Umax = 0.42;
  lvSource->Uref = 0.4;
  lvSource->s_N = true;
  auto* mvSource = Add<TNetvoeding>(ekNetvoeding, mv_);
  // On the medium voltage node the voltage is not divided by √3, so 9.5 kV shows as 9500 V. The
  // current 144 follows from the power: 20 MVA / (√3 × 10 kV) = 1,1547 kA.
  mvSource->Umin = 9.5;
  mvSource->Sk2nom = 20;
  // 0.38 kV as phase voltage: 219.39 V.
  ExpectRows(*lvSource, {{161, "219"}, {162, "242"}, {164, "231"}, {163, "in"}});
  ExpectRows(*mvSource, {{161, "9500"}, {163, "uit"}, {144, "1,15470054"}, {149, "20,000"}});
  // The test sets no pattern, so this is the one a newly added source already has.
  EXPECT_EQ(At(*mvSource, 142), DefaultLoadPattern()->Naam) << "a source shows its pattern too";
  SetPowerUnit('M');
  EXPECT_EQ(At(*mvSource, 149), "20,000");
  // Without a nominal voltage no current follows from the power.
  mv_->Unom = 0;
  EXPECT_FALSE(AvailableAt(*mvSource, 144));
}

TEST_F(MachineAttributes, SynchronousGeneratorRegulationDecidesWhatIsShown) {
  auto* g = Add<TSyngen>(ekSyngen, lv_);
  g->Regeling = sgrCos;
  g->_Regeling = sgrU;  // a scenario changed the working copy
  g->_Pref = 0.25;
  // The values for every kind of regulation are filled in beforehand, so an empty or unavailable
  // attribute below comes from _Regeling and not from a missing value.
  g->Cosref = 0.95;
  g->Uref = 0.41;
  g->UQstatiek = 4;
  g->NeemtQ = true;
  g->Qref = 0.1;
  g->N = 1;
  g->Re = 2.5;
  g->SyngenType->Naam = "SG 250";
  g->SyngenType->Unom = 0.4;
  g->SyngenType->Snom = 0.3125;
  g->SyngenType->Qmin = -0.1;
  g->SyngenType->Bekrachtiging = 2;
  g->SyngenType->Rotor = 1;
  // Voltage regulation shows Uref as a phase voltage, 410 / √3 = 237 V, and hides the cosine in
  // 145. Snom 0.3125 MVA becomes 312,5.
  ExpectRows(*g, {{141, "250"}, {144, "spanning"}, {145, ""}, {146, "237"}, {161, "SG 250"}, {162, "0,4"},
                  {163, "312,5"}});
  EXPECT_FALSE(AvailableAt(*g, 145));
  EXPECT_EQ(PlainText(*g, 149, AttrAuto), "4");
  EXPECT_FALSE(Plain(*g, 148, AttrJaNee).Available);
  EXPECT_FALSE(Plain(*g, 150, AttrTekst).Available) << "no regulated node";
  lv_->Naam = "Rail";
  g->RegelKnooppunt = lv_;
  EXPECT_EQ(PlainText(*g, 150, AttrTekst), "Rail");

  // Switching the working copy swaps the two: 145 gets its cosine, 146 becomes empty and 148 is
  // now available. Qref in 154 has to wait for regulation by Q.
  g->_Regeling = sgrCos;
  ExpectRows(*g, {{144, "cosinus phi"}, {145, "0,95"}, {146, ""}});
  EXPECT_EQ(PlainText(*g, 148, AttrJaNee), "ja");
  EXPECT_FALSE(Plain(*g, 154, AttrAuto).Available);
  g->_Regeling = sgrQ;
  EXPECT_EQ(At(*g, 144), "var");
  EXPECT_EQ(PlainText(*g, 154, AttrAuto), "100");

  const struct {
    int32_t number;
    char16_t letter;
    const char* shown;
  } plain[] = {{151, AttrTekst, "eigen"}, {152, AttrAuto, "2,5"}, {165, AttrAuto, "-100"},
               {169, AttrTekst, "statisch"}, {170, AttrTekst, "buitenpool"}};
  for (const auto& p : plain) EXPECT_EQ(PlainText(*g, p.number, p.letter), p.shown) << p.number;
  g->N = 3;
  EXPECT_EQ(PlainText(*g, 151, AttrTekst), "") << "an earthing code outside 0..2";

  SetPowerUnit('M');
  ExpectRows(*g, {{141, "0,25"}, {163, "0,3125"}});
}

TEST_F(MachineAttributes, SynchronousMotorAndAsynchronousGenerator) {
  auto* m = Add<TSynMot>(ekSynMot, mv_);
  m->_Pref = 1.5;
  m->Cosref = 0.9;
  m->LevertQ = true;
  m->N = 2;
  m->SynMotType->Naam = "SM";
  m->SynMotType->Rg = 0.01;
  m->SynMotType->Xd2sat = 0.15;
  // 148 follows LevertQ, while 149 stays "nee" because the test sets nothing for it.
  ExpectRows(*m, {{141, "1500"}, {145, "0,9"}, {148, "ja"}, {151, "extern"}, {149, "nee"}, {161, "SM"},
                  {165, "0,01"}, {166, "0,15"}});

  auto* a = Add<TASynGen>(ekASynGen, lv_);
  a->_Pref = 0.011;
  a->AsynGenType->Naam = "AG";
  a->AsynGenType->Pnom = 0.015;
  a->AsynGenType->Polen = 4;
  a->AsynGenType->cos3 = 0.81;
  a->AsynGenType->p5 = 1.2;
  ExpectRows(*a, {{141, "11"}, {161, "AG"}, {163, "15"}});
  // The number of poles is asked for as a whole number, the points of the type's curve in the
  // automatic form.
  EXPECT_EQ(PlainText(*a, 166, AttrGeheel), "4");
  EXPECT_EQ(PlainText(*a, 171, AttrAuto), "0,81");
  EXPECT_EQ(PlainText(*a, 174, AttrAuto), "1,2");
}

TEST_F(MachineAttributes, AsynchronousMotorConnectionDecidesItsOwnValues) {
  auto* m = Add<TASynMot>(ekASynMot, lv_);
  m->_Pmech = 0.055;
  m->IaInom = 6.5;
  m->ta = 2;
  m->InschakelFrequentie = 0.5;
  m->NietTerug = true;
  m->CosOmvormer = 0.98;
  m->AsynMotType->Naam = "AM 55";
  m->AsynMotType->IaInom = 7;
  m->AsynMotType->n4 = 93.5;
  m->HarmonischenType->Naam = "6-puls";
  // All values are set before the first check, so the connection code alone decides: 0 hides 143,
  // 145 and 147, 1 brings out the motor's own ratio in 143, and 2 the values of the converter in
  // 145 and 147.
  m->Aansluitwijze = 0;
  ExpectRows(*m, {{141, "55"}, {143, ""}, {144, "2"}, {146, "0,5"}, {161, "AM 55"}, {191, "6-puls"}});
  EXPECT_FALSE(Plain(*m, 145, AttrJaNee).Available);
  EXPECT_EQ(PlainText(*m, 164, AttrAuto), "7") << "the type's ratio";
  EXPECT_EQ(PlainText(*m, 177, AttrAuto), "93,5");
  m->Aansluitwijze = 1;
  EXPECT_EQ(At(*m, 143), "6,5") << "the motor's own ratio, not the type's";
  EXPECT_FALSE(Plain(*m, 147, AttrAuto).Available);
  m->Aansluitwijze = 2;
  EXPECT_EQ(PlainText(*m, 145, AttrJaNee), "ja");
  EXPECT_EQ(PlainText(*m, 147, AttrAuto), "0,98");
}

TEST_F(MachineAttributes, MotorGroupShowsItsWorkingValues) {
  auto* g = Add<TASynMotGroep>(ekASynMotGroep, lv_);
  g->Aantal = 8;
  // The given and the working number differ on purpose: 144 has to show 5, not 8.
  g->AantalIn = 8;
  g->_AantalIn = 5;
  g->_Bref = 75;
  // A reference to the type the group itself points to, so that the values set through it are the
  // ones the group reports.
  TASynMotType& t = *g->AsynMotType;
  t.Naam = "AM";
  t.Pmnom = 0.0075;
  t.IaInom = 6;
  t.R_X = 0.3;
  t.Polen = 2;
  t.Cosnom = 0.86;
  t.Rendement = 91;
  // Each point of the curve takes three numbers in a row, for p, cos and n. Point 2 starts at 169,
  // so point 5 starts at 169 + 3 × 3 = 178.
  t.p2 = 0.25;
  t.cos2 = 0.5;
  t.n2 = 80;
  t.p5 = 1.25;
  t.cos5 = 0.88;
  t.n5 = 90;
  ExpectRows(*g, {{143, "8"}, {144, "5"}, {145, "75"}, {161, "AM"}, {163, "7,5"}, {164, "6"}, {165, "0,3"},
                  {166, "2"}, {167, "0,86"}, {168, "91"}, {169, "0,25"}, {170, "0,5"}, {171, "80"},
                  {178, "1,25"}, {179, "0,88"}, {180, "90"}});
}

}  // namespace
}  // namespace wexa
