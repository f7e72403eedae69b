// The item pickers: their rows, and what they hand back from the pick service.
#include "core/editing/kiezers.h"

#include <gtest/gtest.h>

#include "core/attributes/rapportdefinities.h"
#include "core/model/testnetwerk.h"
#include "platform/uifake.h"

namespace wexa {
namespace kiezers_test {
namespace {

// The scripted interface answers the pick dialogs for as long as the fixture lives. The scope
// refers to ui, so ui must be declared before it: it is then constructed first and destroyed last.
struct Pickers : model_testnet::TestNetwerk {
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TKnooppunt* node = Node();

  // Registers the new growth in the network at once, so the order of the calls is the order of the
  // picker rows.
  TGroei* Growth(const char* name) {
    TGroei* g = CreateLoadGrowth(net);
    g->Naam = name;
    net->GroeiLijst.push_back(g);
    return g;
  }
  TPatroon* Pattern(const char* name) {
    TPatroon* p = CreateLoadPattern(net);
    p->Naam = name;
    net->PatroonLijst.push_back(p);
    return p;
  }
  // Reads the first cell of each row; at() throws if a row has no cells.
  static std::vector<std::string> Names(const TPickerRows& rows) {
    std::vector<std::string> out;
    for (const TPickerRow& r : rows.Rows) out.push_back(r.Cells.at(0));
    return out;
  }
};

TEST(Pickers, TheDeletePickersOfferOnlyWhatNothingNames) {
  Pickers t;
  t.Growth("vrij");
  TGroei* viaSA = t.Growth("sa");
  t.Growth("weg")->Deleted = true;
  auto* hc = static_cast<TAansluiting*>(t.Element(ekAansluiting, t.node));
  hc->SA.Groei = viaSA;  // used through the house connection's SA part only
  EXPECT_EQ(Pickers::Names(GrowthToDeleteRows(*t.net, "verwijderen", true)), std::vector<std::string>{"vrij"});
  // Editing also offers the growth that is in use, but the deleted one stays out of both lists.
  EXPECT_EQ(Pickers::Names(GrowthToEditRows(*t.net, "bewerken", false)), (std::vector<std::string>{"vrij", "sa"}));

  TPatroon* onDeleted = t.Pattern("verwijderd element");
  TPatroon* potential = t.Pattern("laadpunt potentieel");
  TPatroon* alongCable = t.Pattern("laadpunt kabel");
  t.Pattern("vrij");
  TElement* gone = t.Element(ekBelasting, t.node);
  gone->Patroon = onDeleted;
  gone->Presentaties[0]->Deleted = true;  // undo can bring it back, pattern and all
  hc->LaadpuntPotentieel.Patroon = potential;
  TKnooppunt* other = t.Node();
  auto* cable = static_cast<TKabel*>(t.Branch(tkKabel, t.node, other));
  cable->Laadpunten.push_back(CreateCableChargePoint());
  cable->Laadpunten.back()->Patroon = alongCable;
  // Three of the four patterns are named somewhere: by a deleted element, by the house
  // connection's potential charge point and by a charge point along a cable. Each of these uses is
  // enough to keep a pattern out.
  const TPickerRows rows = PatternToDeleteRows(*t.net, "verwijderen", true);
  EXPECT_EQ(Pickers::Names(rows), std::vector<std::string>{"vrij"});
  EXPECT_TRUE(rows.Multiple);
  EXPECT_EQ(rows.Caption, "Profiel verwijderen");
}

TEST(Pickers, CancelGivesFalseAndOKWithoutRowsGivesAnEmptyChoice) {
  Pickers t;
  TGroei* a = t.Growth("a");
  TGroei* b = t.Growth("b");
  // Starts with one entry so that the calls below show whether the list is left alone, replaced or
  // extended.
  std::vector<TGroei*> chosen{a};
  t.ui.AnswerPick(false, {0, 1});
  EXPECT_FALSE(PickGrowthToDelete(*t.net, "verwijderen", true, chosen));
  EXPECT_EQ(chosen, std::vector<TGroei*>{a});
  // OK without rows returns true but adds nothing, so the earlier entry is still there.
  t.ui.AnswerPick(true, {});
  EXPECT_TRUE(PickGrowthToDelete(*t.net, "verwijderen", true, chosen));
  EXPECT_EQ(chosen, std::vector<TGroei*>{a});
  // The chosen row is appended: row 1 is b, which gives {a, b} and not just {b}.
  t.ui.AnswerPick(true, {1});
  EXPECT_TRUE(PickGrowthToDelete(*t.net, "verwijderen", true, chosen));
  EXPECT_EQ(chosen, (std::vector<TGroei*>{a, b}));
  t.ui.AnswerPick(true, {1});
  EXPECT_EQ(PickGrowthToEdit(*t.net, "bewerken", false), b);
  // The scripted row is ignored on cancel, and the result is a null pointer.
  t.ui.AnswerPick(false, {1});
  EXPECT_EQ(PickGrowthToEdit(*t.net, "bewerken", false), nullptr);
  EXPECT_EQ(t.ui.Asked.back().Text, "Belastinggroei bewerken");
}

TEST(Pickers, NodesShowTheirVoltageAndStartOnTheFirstRow) {
  Pickers t;
  t.node->Naam = "K1";
  t.node->Unom = 0.4;
  TKnooppunt* mv = t.Node();
  mv->Naam = "K2";
  mv->Unom = 10.5;
  const TPickerRows rows = NodeListRows({t.node, mv}, "Knooppunt plaatsen");
  ASSERT_EQ(rows.Rows.size(), 2u);
  // The voltage cell has no decimals, so 0.4 is shown as "0".
  EXPECT_EQ(rows.Rows[0].Cells, (std::vector<std::string>{"K1", "0"}));
  EXPECT_EQ(rows.Preselected, std::vector<int32_t>{0});
  std::vector<TKnooppunt*> chosen;
  t.ui.AnswerPick(true, {0, 1});
  EXPECT_TRUE(PickNodeFromList({t.node, mv}, "Knooppunt plaatsen", chosen));
  EXPECT_EQ(chosen, (std::vector<TKnooppunt*>{t.node, mv}));
  // The dialog receives each row as one text with a tab between the cells.
  EXPECT_EQ(t.ui.Asked.back().Items.at(0), "K1\t0");
}

TEST(Pickers, LegendsAreListedWithEmptyCaptionsInListOrder) {
  Pickers t;
  TLegenda* first = t.Legend();
  TLegenda* second = t.Legend();
  const TPickerRows rows = ObjectListRows({first, second}, "Legenda plaatsen");
  ASSERT_EQ(rows.Rows.size(), 2u);
  EXPECT_EQ(rows.Rows[0].Cells[0], "");
  // The captions are empty, so the order can only be checked through the object behind the row.
  EXPECT_EQ(rows.Rows[1].Item, second);
}

TEST(Pickers, AReportNameThatMatchesNothingSelectsNoRow) {
  // The report definitions are global, not part of a fixture, so they are set up here and must be
  // released at the end of the test.
  InitializeReportDefinitions();
  TReport* mine = CreateReport();
  mine->Naam = "Eigen";
  UserReports.push_back(mine);
  TReport* gone = CreateReport();
  gone->Naam = "Weg";
  gone->Deleted = true;
  UserReports.push_back(gone);
  const TPickerRows none = ReportDefinitionRows("kiezen", true, "Onbekend");
  EXPECT_EQ(Pickers::Names(none), (std::vector<std::string>{DefaultReport->Naam, "Eigen"}));
  EXPECT_TRUE(none.Preselected.empty());
  // With false the default report is left out, which moves "Eigen" up to row 0.
  EXPECT_EQ(ReportDefinitionRows("kiezen", false, "Eigen").Preselected, std::vector<int32_t>{0});
  FreeReportDefinitions();
}

TEST(Pickers, TheProfileMomentComesFromTheRowChosen) {
  Pickers t;
  // Replaces a global hook, so it is reset at the end to keep these moments out of other tests.
  // With dated false the rows show plain numbers under the caption "Item".
  PickerHooks().CollectCalculationMoments = [](const TNetwerk&, bool& dated, std::vector<double>& moments) {
    dated = false;
    moments = {1, 2, 3};
  };
  std::vector<double> moments;
  const TPickerRows rows = PatternSituationTimeRows(*t.net, "kiezen", moments);
  EXPECT_EQ(rows.Columns.at(0).Caption, "Item");
  EXPECT_EQ(Pickers::Names(rows), (std::vector<std::string>{"1", "2", "3"}));
  t.ui.AnswerPick(true, {1});
  // The result is the moment itself, not the row: row 1 of {1, 2, 3} gives 2. Cancel gives 0.
  EXPECT_EQ(PickPatternSituationTime(*t.net, "kiezen"), 2);
  t.ui.AnswerPick(false);
  EXPECT_EQ(PickPatternSituationTime(*t.net, "kiezen"), 0);
  PickerHooks() = {};
}

}  // namespace
}  // namespace kiezers_test
}  // namespace wexa
