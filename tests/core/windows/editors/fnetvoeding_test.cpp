// The source dialog's logic: volts shown by the node's level and stored back only when typed,
// the short-circuit level as power or current, the profile page and the alternative bands.
#include "core/windows/editors/fnetvoeding.h"

#include <cmath>

#include "editorsopzet.h"

namespace wexa::editors_test {
namespace {

class Netvoeding : public EditorsTest {
 protected:
  TNetvoeding* Bron(double unom) {
    TKnooppunt* k = net.Knoop("K", unom);
    return net.Element<TNetvoeding>(k, ekNetvoeding);
  }
  void Open(TNetvoeding& b) {
    d.Setup(b, static_cast<TElementPresentatie*>(b.Presentaties.front()), net.net, true);
    d.FormShow();
  }
  bool OK() {
    TOkGang ok;
    d.OkButtonClick(ok);
    return ok.Ok();
  }
  TKleinNet net;
  TNetvoedingDialoog d;
};

TEST_F(Netvoeding, VoltsAreShownByTheLevelAndAnUntouchedOKStoresNothingNew) {
  TNetvoeding* hoog = Bron(10);
  hoog->Umin = 10.0;
  hoog->Umax = 10.5;
  Open(*hoog);
  EXPECT_EQ(d.Umin.Tekst, "10000");
  EXPECT_EQ(d.Umax.Tekst, "10500");
  TNetvoeding* laag = Bron(0.4);
  laag->Umin = 0.38;
  laag->Umax = 0.42;
  laag->Uref = 0.4;
  Open(*laag);
  EXPECT_EQ(d.Umax.Tekst, "242");
  ASSERT_TRUE(OK());
  // Shown as 242 V and not typed in: the stored 0.42 kV stays (242 V would read back as 0.419).
  EXPECT_EQ(laag->Umax, 0.42);
  Open(*laag);
  d.Umax.Typ("242");
  ASSERT_TRUE(OK());
  EXPECT_EQ(laag->Umax, 0.419);
}

TEST_F(Netvoeding, TheShortCircuitLevelIsShownAsPowerOrCurrent) {
  TNetvoeding* b = Bron(10);
  b->Sk2nom = 200;
  d.VeiligheidFormNr = 0;
  Open(*b);
  EXPECT_EQ(d.Val1.Tekst, "200");
  EXPECT_EQ(d.Unit1Label.Tekst, "MVA");
  d.WeergaveButtonClick();
  EXPECT_EQ(d.Val1Label.Tekst, "Ik\"nom");
  double ik = 0;
  d.Val1.Status(ik);
  EXPECT_NEAR(ik, 11.547, 0.001);
  d.WeergaveButtonClick();
  EXPECT_EQ(d.Val1.Tekst, "200");
  // Typed as a current: stored as the power.
  d.WeergaveButtonClick();
  d.Val1.Typ("10");
  ASSERT_TRUE(OK());
  EXPECT_NEAR(b->Sk2nom, 173.205, 0.001);

  // Zero reads yellow; at 0 kV there is no current to show, and nothing is converted back.
  b->Sk2nom = 0;
  d.VeiligheidFormNr = 0;
  Open(*b);
  EXPECT_TRUE(d.Val1Nul);
  d.Val1.Typ("5");
  d.Val1EditChange();
  EXPECT_FALSE(d.Val1Nul);
  TNetvoeding* nul = Bron(0);
  nul->Sk2nom = 40;
  d.VeiligheidFormNr = 1;
  Open(*nul);
  EXPECT_EQ(d.Val1.Tekst, "0");
  EXPECT_FALSE(d.Val1.Actief);
  TOkGang ok;
  d.OkButtonClick(ok);  // the check may refuse the 0 kV node; the level stays either way
  EXPECT_EQ(nul->Sk2nom, 40);
  d.VeiligheidFormNr = 0;
}

// A source without short-circuit power gives every fault no current: OK refuses it with the
// wizard's message and the source keeps its level; any power above 0 is taken.
TEST_F(Netvoeding, AZeroShortCircuitPowerIsRefused) {
  TNetvoeding* b = Bron(10);
  b->Sk2nom = 0;
  d.VeiligheidFormNr = 0;
  Open(*b);
  d.Faalfrequentie.Typ("2");
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(OK());
  EXPECT_EQ(ui.Asked.back().Text, "Het kortsluitvermogen van de netvoeding is nul.");
  EXPECT_EQ(b->Faalfrequentie, 0);
  d.Val1.Typ("250");
  ASSERT_TRUE(OK());
  EXPECT_EQ(b->Sk2nom, 250);
  EXPECT_EQ(b->Faalfrequentie, 2);
}

TEST_F(Netvoeding, AHiddenProfilePageKeepsTheProfileVoltageInsideTheBand) {
  ProgramOptions->ProfielenInFormulieren = 1;
  TNetvoeding* b = Bron(10);
  b->Umin = 9.5;
  b->Umax = 10.5;
  b->Uref = 9;
  Open(*b);
  EXPECT_FALSE(d.PatroonTab);
  ASSERT_TRUE(OK());
  EXPECT_EQ(b->Uref, 10);
  ProgramOptions->ProfielenInFormulieren = 2;
}

TEST_F(Netvoeding, TheAlternativeBandsThatFitTheNodeAreOfferedInTurn) {
  for (int i = 1; i <= 5; ++i) ProgramOptions->Wexa_DefaultNetvoedingUmin[i] = ProgramOptions->Wexa_DefaultNetvoedingUmax[i] = 0;
  const double sets[5][2] = {{9500, 10500}, {9000, 11000}, {20000, 21000}, {9800, 10200}, {11000, 9000}};
  for (int i = 1; i <= 5; ++i) {
    ProgramOptions->Wexa_DefaultNetvoedingUmin[i] = sets[i - 1][0];
    ProgramOptions->Wexa_DefaultNetvoedingUmax[i] = sets[i - 1][1];
  }
  TNetvoeding* b = Bron(10);
  b->Umin = 9.5;
  b->Umax = 10.5;
  Open(*b);
  ASSERT_TRUE(d.AlternatiefButton.Zichtbaar);
  ASSERT_EQ(d.AltUmin.size(), 3u);  // the 20 kV set does not fit, nor the one upside down
  d.AlternatiefButtonClick();
  EXPECT_EQ(d.Umin.Tekst, "9000");
  d.AlternatiefButtonClick();
  EXPECT_EQ(d.Umin.Tekst, "9800");
  d.AlternatiefButtonClick();
  EXPECT_EQ(d.Umin.Tekst, "9500");
  ASSERT_TRUE(OK());
  EXPECT_EQ(b->Umin, 9.5);

  TNetvoeding* laag = Bron(0.4);
  Open(*laag);
  EXPECT_FALSE(d.AlternatiefButton.Zichtbaar);
  for (int i = 1; i <= 5; ++i) ProgramOptions->Wexa_DefaultNetvoedingUmin[i] = ProgramOptions->Wexa_DefaultNetvoedingUmax[i] = 0;
}

}  // namespace
}  // namespace wexa::editors_test
