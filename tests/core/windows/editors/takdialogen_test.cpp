// The branch dialogs' own figures: tap positions with their voltages, the compounding presets
// and chart of the voltage regulation page, and the ends of the cables exchanged.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "core/engineering/secundairhulp.h"
#include "core/fileformat/netwerkvergelijk.h"
#include "core/windows/editors/kabeldialoog.h"
#include "core/windows/editors/mskabeldialoog.h"
#include "core/windows/editors/takdialogen.h"
#include "platform/datetime.h"
#include "editortest.h"

namespace wexa {
namespace takdialogen_test {
namespace {

using editortest::TEditorTest;
using editortest::TVoorbeeldNet;

class TakDialogen : public TEditorTest {};

double Waarde(const TGetalInvoer& e) {
  double x = 0;
  e.Status(x);
  return x;
}

fileformat_test::TFieldRecord Velden(TKabel& k) {
  fileformat_test::TFieldRecord out;
  std::map<const void*, std::string> presentaties;
  fileformat_test::CollectPresentationNames(k, presentaties);
  fileformat_test::NetworkRecorder r{&out, "", &presentaties};
  model_testfields::ForEachField(k, r);
  return out;
}

TEST_F(TakDialogen, TapPositionsCarryTheirVoltageAndARangeTheListCannotHoldIsRefused) {
  TTapLijst t;
  ASSERT_TRUE(t.Vul(1, 2, 5, 0.25, 10.5, 101));
  ASSERT_EQ(t.Lijst.Items.size(), 5u);
  EXPECT_EQ(t.Lijst.Items[2], "3    (10750 V)");
  EXPECT_EQ(t.Lijst.Items[1], "2    (10500 V)");
  t.Kies(3);
  int32_t stand = 0;
  ASSERT_TRUE(t.Gekozen(stand));
  EXPECT_EQ(stand, 3);
  // Counted downwards the voltage falls with the position.
  ASSERT_TRUE(t.Vul(5, 2, 1, 0.25, 10.5, 101));
  EXPECT_EQ(t.Lijst.Items[2], "3    (10250 V)");
  // Outside -100..100 or more positions than the list holds: no list, a message, no index.
  for (const auto& [lo, hi, max] : {std::tuple{-101, 0, 300}, {0, 101, 300}, {1, 30, 20}}) {
    ui.AnswerMessage(mrCancel);
    EXPECT_FALSE(t.Vul(lo, 1, hi, 0.25, 10.5, max));
    EXPECT_TRUE(t.Lijst.Items.empty());
    EXPECT_FALSE(t.Gekozen(stand));
    EXPECT_NE(ui.Asked.back().Text.find("traprange"), std::string::npos);
  }
}

TEST_F(TakDialogen, CompoundingPresetAndItsChart) {
  TRegelingLogica r(true);
  r.DrieProcentClick(0.4, 10, 0.4, 2);
  EXPECT_DOUBLE_EQ(Waarde(r.Rc), 0.012);
  EXPECT_DOUBLE_EQ(Waarde(r.Xc), 0);
  r.DrieProcentClick(0.4, 10, 0.4, 1);  // measured at the first side
  EXPECT_DOUBLE_EQ(Waarde(r.Rc), 7.5);
  r.DrieProcentClick(0, 10, 0.4, 2);
  EXPECT_DOUBLE_EQ(Waarde(r.Rc), 0);

  r.Uset.Vul(230);
  r.Rc.Vul(0.3);
  r.Xc.Vul(0.4);
  r.Soort.Kies(0);
  r.Terugc.Aan = true;
  const TPopupGrafiek g = r.Grafiek();
  ASSERT_EQ(g.Series.size(), 1u);
  ASSERT_FALSE(g.Series[0].Punten.empty());
  EXPECT_DOUBLE_EQ(g.Series[0].Punten.back().X, 1000);
  EXPECT_DOUBLE_EQ(g.Series[0].Punten.back().Y, 730);
  EXPECT_DOUBLE_EQ(g.Series[0].Punten.front().Y, -270);  // back-feeding lowers it as much
}

TEST_F(TakDialogen, ALowVoltageCableExchangedTwiceIsItself) {
  TVoorbeeldNet net("lv-example.wnf");
  ASSERT_TRUE(net.geopend);
  TKabel* c = net.Eerste<TKabel>(tkKabel);
  ASSERT_NE(c, nullptr);
  const fileformat_test::TFieldRecord voor = Velden(*c);
  TKabelDialoog d;
  d.Setup(*c, static_cast<TTakPresentatie*>(c->Presentaties.at(0)), *net.n, true);
  d.FormShow();
  d.AllesVerwisselenSpeedButtonClick();
  EXPECT_EQ(d.W.Edit->FirstKnoop, c->SecKnoop);
  d.AllesVerwisselenSpeedButtonClick();
  TOkGang ok;
  d.OkButtonClick(ok);
  d.FormHide();
  EXPECT_TRUE(ok.Ok());
  EXPECT_THAT(fileformat_test::RecordDifferences(voor, Velden(*c), {"Presentaties[0].Stijl"}), ::testing::IsEmpty());
}

// The particulars of a transformer show its revision date; those of a cable do not.
TEST_F(TakDialogen, TheTransformerDialogShowsTheRevisionDateTheCableDialogDoesNot) {
  trafo->Revision = 45306;
  kabel->Revision = 45306;
  TTrafoDialoog t;
  t.Setup(*trafo, static_cast<TTakPresentatie*>(trafo->Presentaties.at(0)), *n, true);
  t.FormShow();
  EXPECT_TRUE(t.T.Tabs.Bijzonderheden.Revisie.Zichtbaar);
  EXPECT_EQ(t.T.Tabs.Bijzonderheden.Revisie.Tekst, DateToText(45306));
  TKabelDialoog k;
  k.Setup(*kabel, static_cast<TTakPresentatie*>(kabel->Presentaties.at(0)), *n, true);
  k.FormShow();
  EXPECT_FALSE(k.T.Tabs.Bijzonderheden.Revisie.Zichtbaar);
  k.FormHide();
}

// The medium-voltage cable's name takes 20 typed characters; a longer stored one stays whole.
TEST_F(TakDialogen, AMediumVoltageCableNameTakesTwentyTypedCharactersAndKeepsALongerOne) {
  TVoorbeeldNet net("mv-example.wnf");
  ASSERT_TRUE(net.geopend);
  TKabel* c = net.Eerste<TKabel>(tkKabel);
  ASSERT_NE(c, nullptr);
  TMSKabelDialoog d;
  for (const auto& [naam, max] : {std::pair<std::string, int32_t>{"Ring Noord", 20}, {"Ring Noord veld 4 naar 5", 24}}) {
    c->Naam = naam;
    d.Setup(*c, nullptr, *net.n, true);
    d.FormShow();
    EXPECT_EQ(d.T.Naam.MaxLengte, max) << naam;
    EXPECT_EQ(d.T.Naam.Tekst, naam);
  }
}

TEST_F(TakDialogen, AMediumVoltageCableDrawnFromItsLoadSideOpensFromItsSupplyAndOkTurnsItRound) {
  TVoorbeeldNet net("mv-example.wnf");
  ASSERT_TRUE(net.geopend);
  TKabel* c = nullptr;
  TMSKabelDialoog d;
  for (TTak* t : net.n->TakLijst) {
    if (GetBranchKindCode(t) != tkKabel || IsLowVoltageNode(t->FirstKnoop)) continue;
    d.Setup(*static_cast<TKabel*>(t), nullptr, *net.n, true);
    if (d.Verwisseld() && !t->FirstVeld.empty() && t->FirstVeld != t->SecVeld) {
      c = static_cast<TKabel*>(t);
      break;
    }
  }
  ASSERT_NE(c, nullptr) << "the example has a cable drawn from its load side with bays at both ends";
  TKnooppunt* eerste = c->FirstKnoop;
  TKnooppunt* tweede = c->SecKnoop;
  const std::string veld1 = c->FirstVeld, veld2 = c->SecVeld;
  const bool sL1 = c->First_s_L1, tL1 = c->Sec_s_L1;
  d.FormShow();
  // The supplying node comes first in the dialog, with its own bay.
  EXPECT_EQ(d.W.Edit->FirstKnoop, tweede);
  EXPECT_EQ(d.T.Veld1.Tekst, veld2);
  TOkGang ok;
  d.OkButtonClick(ok);
  ASSERT_TRUE(ok.Ok());
  EXPECT_EQ(c->FirstKnoop, tweede);
  EXPECT_EQ(c->SecKnoop, eerste);
  EXPECT_EQ(c->FirstVeld, veld2);
  EXPECT_EQ(c->SecVeld, veld1);
  EXPECT_EQ(c->First_s_L1, tL1);
  EXPECT_EQ(c->Sec_s_L1, sL1);
  // Turned round once, it opens as it is.
  d.Setup(*c, nullptr, *net.n, true);
  EXPECT_FALSE(d.Verwisseld());
}

}  // namespace
}  // namespace takdialogen_test
}  // namespace wexa
