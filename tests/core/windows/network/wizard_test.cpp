// The new-network wizard's tests and its builder on the bundled type library: the one-direction
// case of the drawing grid, the checks of its pages, the tap list, and a wizard network that is
// saved, reopened and calculated.
#include "core/windows/network/wizard.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "core/calc/lftestnet.h"
#include "core/calc/loadflow.h"
#include "core/drawing/weergave.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/saveW715.h"
#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/typezoeken.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "platform/recordingcanvas.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace wizard_test {
namespace {

namespace fs = std::filesystem;

class Wizard : public testing::Test {
 protected:
  static void SetUpTestSuite() { voorbeeld_test::BeginVoorbeeldSuite(); }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }
  void SetUp() override {
    g = TWizardGegevens{};
    ResetWizardTables(g);
    g.Sk2nom = 300;
    g.Trafotype = FindTransformerTypeByName("400 kVA 10/0,4 kV Dyn5");
    kabel = FindCableTypeByName("4x150 Al XLPE");
    ASSERT_TRUE(g.Trafotype && kabel && !LoadTypes.empty());
    g.AantalRichtingen = 1;
    const double lengtes[4] = {100, 50, 0, 80};
    for (int p = 0; p < 4; ++p) {
      g.Belastingen[0][p].Lengte = lengtes[p];
      g.Belastingen[0][p].Kabeltype = lengtes[p] > 0 ? kabel : nullptr;
    }
    g.Belastingen[0][1].Aantal = 10;
    g.Belastingen[0][1].Belastingtype = LoadTypes.front();
  }
  static const TKnooppunt* Knoop(const TNetwerk& n, const std::string& naam) {
    for (const TKnooppunt* k : n.KnoopLijst)
      if (k->Naam == naam) return k;
    return nullptr;
  }
  static int32_t X(const TKnooppunt* k) { return static_cast<const TKnooppuntPresentatie*>(k->Presentaties.at(0))->X; }
  static int32_t Y(const TKnooppunt* k) { return static_cast<const TKnooppuntPresentatie*>(k->Presentaties.at(0))->Y; }

  TWizardGegevens g;
  const TKabeltype* kabel = nullptr;
};

TEST_F(Wizard, OneDirectionOnTheDrawingGrid) {
  TNetwerk* n = CreateNetwork();
  std::string reden;
  ASSERT_TRUE(GetOut(g, *n, reden)) << reden;
  ASSERT_EQ(n->SheetLijst.size(), 1u);
  const TKnooppunt* ls = Knoop(*n, "LS");
  ASSERT_NE(ls, nullptr);
  EXPECT_DOUBLE_EQ(ls->Unom, 0.398);  // sqrt 3 . 230 V
  EXPECT_DOUBLE_EQ(Knoop(*n, "MS")->Unom, 10);
  // Eight drawing units per metre, a gap of three grid steps before a start node.
  const std::pair<const char*, int32_t> knopen[] = {{"A1", 14200}, {"A2", 14600}, {"A3", 15080}, {"A4", 15720}};
  for (auto [naam, x] : knopen) {
    const TKnooppunt* k = Knoop(*n, naam);
    ASSERT_NE(k, nullptr) << naam;
    EXPECT_EQ(X(k), x) << naam;
    EXPECT_EQ(Y(k), 15000) << naam;
  }
  std::vector<std::string> kabels;
  for (const TTak* t : n->TakLijst)
    if (GetBranchKindCode(t) == tkKabel) kabels.push_back(t->Naam);
  EXPECT_EQ(kabels, (std::vector<std::string>{"LS-A1", "A1-A2", "A3-A4"}));
  // The first cable of the direction carries its protection at the low-voltage end; the loads
  // of position 2 sit on its cable.
  int32_t opKabels = 0;
  for (const TSecundair* s : n->SecundairLijst)
    if (s->KardonObject && GetObjectKindCode(s->KardonObject) == okTak &&
        GetBranchKindCode(static_cast<const TTak*>(s->KardonObject)) == tkKabel) {
      ++opKabels;
      EXPECT_EQ(static_cast<const TTak*>(s->KardonObject)->Naam, "LS-A1");
      EXPECT_EQ(s->Zijde, 1);
    }
  EXPECT_EQ(opKabels, 1);
  for (const TTak* t : n->TakLijst)
    if (t->Naam == "A1-A2") EXPECT_EQ(static_cast<const TKabel*>(t)->SAs.size(), 1u);
  ClearNetwork(*n);
  FreeNetwork(n);
}

TEST_F(Wizard, PagesAreCheckedAndAFailedBuildLeavesNothing) {
  TScriptedUserInterface ui;
  TWizardGegevens a = g;
  a.Sk2nom = 0;
  ui.AnswerMessage(mrOk);
  EXPECT_FALSE(CheckGeneral(a, ui));
  EXPECT_EQ(ui.Asked.back().Text, "Het kortsluitvermogen van de netvoeding is nul.");
  a = g;
  a.UnomMS = 20000;
  ui.AnswerMessage(mrOk);
  EXPECT_FALSE(CheckGeneral(a, ui));
  EXPECT_NE(ui.Asked.back().Text.find("past niet"), std::string::npos);
  EXPECT_TRUE(CheckGeneral(g, ui));
  a.Trafotype = nullptr;
  ui.AnswerMessage(mrNo);
  EXPECT_FALSE(CheckGeneral(a, ui));

  // Length without a cable type, cable type without a length, a count without a load type.
  struct Geval { double lengte; bool type; int32_t aantal; bool belasting; const char* melding; };
  for (const Geval& c : {Geval{100, false, 0, false, "Kabeltype of lengte niet ingevuld."},
                         Geval{0, true, 0, false, "Kabeltype of lengte niet ingevuld."},
                         Geval{100, true, 10, false, "Belastingtype of aantal niet ingevuld."}}) {
    TWizardGegevens f = g;
    f.AantalRichtingen = 2;
    f.Belastingen[1][2].Lengte = c.lengte;
    f.Belastingen[1][2].Kabeltype = c.type ? kabel : nullptr;
    f.Belastingen[1][2].Aantal = c.aantal;
    f.Belastingen[1][2].Belastingtype = c.belasting ? LoadTypes.front() : nullptr;
    std::string m;
    EXPECT_TRUE(CheckDirection(f, 1, m));
    EXPECT_FALSE(CheckDirection(f, 2, m));
    EXPECT_EQ(m, c.melding);
    // Such a direction left by "Overslaan" never reaches the builder: the network stays empty.
    TNetwerk* n = CreateNetwork();
    std::string reden;
    EXPECT_FALSE(GetOut(f, *n, reden));
    EXPECT_EQ(reden, std::string("Richting B: ") + c.melding);
    EXPECT_TRUE(n->SheetLijst.empty() && n->KnoopLijst.empty() && n->TakLijst.empty());
    FreeNetwork(n);
  }
  // A type that is no longer in the library is refused as well.
  TKabeltype weg;
  TWizardGegevens f = g;
  f.Belastingen[0][0].Kabeltype = &weg;
  TNetwerk* n = CreateNetwork();
  std::string reden;
  EXPECT_FALSE(GetOut(f, *n, reden));
  EXPECT_FALSE(reden.empty());
  EXPECT_TRUE(n->KnoopLijst.empty());
  // Nothing to build: the sheet alone.
  f = TWizardGegevens{};
  EXPECT_FALSE(GetOut(f, *n, reden));
  EXPECT_EQ(n->SheetLijst.size(), 1u);
  EXPECT_TRUE(n->KnoopLijst.empty());
  ClearNetwork(*n);
  FreeNetwork(n);
}

TEST_F(Wizard, TapPositionsStayWithinTheTables) {
  TTrafotype t;
  t.Unom1 = 10;
  t.Tapgrootte = 0.25;
  t.Tapmin = 1;
  t.Tapnom = 2;
  t.Tapmax = 5;
  const std::vector<TTrapstandItem> items = TapPositions(t);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[2].Trapstand, 3);
  EXPECT_EQ(items[2].Tekst, "3    (10250 V)");
  // Taps beyond -100..100 have no place in the wizard's tables.
  t.Tapmin = -150;
  t.Tapmax = 150;
  const std::vector<TTrapstandItem> breed = TapPositions(t);
  EXPECT_LE(breed.size(), 101u);
  EXPECT_EQ(breed.front().Trapstand, -100);
}

TEST_F(Wizard, AWizardNetworkIsSavedReopenedAndCalculated) {
  TNetwerkVenster w;
  w.SetDrawingSize(800, 600);
  std::string reden;
  w.Tools.WizardUit = [&](TNetwerk& n) { return GetOut(g, n, reden); };
  w.Commando(TNetwerkOpdracht{.Commando = TNetwerkCommando::MImporteer});
  ASSERT_TRUE(reden.empty()) << reden;
  ASSERT_NE(Knoop(w.Net(), "A4"), nullptr);
  EXPECT_TRUE(w.Modified);
  // The wizard's station has no earth: the touch-voltage run says what earths a network, and
  // the transformer's "Aardelektrode" it names does.
  {
    TScriptedUserInterface ui;
    TUserInterfaceScope scope(ui);
    ui.AnswerMessage(mrCancel);
    w.MWexaBerekening(true);
    ASSERT_EQ(ui.Asked.size(), 1u);
    EXPECT_EQ(ui.Asked[0].Text.rfind("Het netwerk heeft geen verbinding met de verre aarde.", 0), 0u);
    EXPECT_NE(ui.Asked[0].Text.find("\"Aardelektrode\" aan bij de transformator"), std::string::npos)
        << ui.Asked[0].Text;
    TTrafo* trafo = nullptr;
    for (TTak* t : w.Net().TakLijst)
      if (GetBranchKindCode(t) == tkTrafo) trafo = static_cast<TTrafo*>(t);
    ASSERT_NE(trafo, nullptr);
    trafo->s_PE_a = true;
    EXPECT_TRUE(HasPEConductor(w.Net()));
    trafo->s_PE_a = false;
  }
  const fs::path dir = test::RunMap() / ("wizard_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string file = (dir / "wizard.wnf").string();
  TStringList m;
  ASSERT_TRUE(SaveNetworkW7_15(w.Net(), file, true, &m)) << m.Text();
  TNetwerk* terug = CreateNetwork();
  ASSERT_EQ(OpenNetworkFile(*terug, file, m), 0) << m.Text();
  EXPECT_EQ(terug->KnoopLijst.size(), w.Net().KnoopLijst.size());
  TStringList fouten, waarschuwingen;
  EXPECT_TRUE(BerekenLF9(*terug, nullptr, lf_test::TestControl(), lf_test::TestOptions(), &fouten, &waarschuwingen))
      << fouten.Text();
  EXPECT_TRUE(fouten.Empty()) << fouten.Text();
  ClearNetwork(*terug);
  FreeNetwork(terug);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace wizard_test
}  // namespace wexa

namespace wexa {
namespace wizard_test {
namespace {

// The general page's overview: the source, every position of the five directions and, in the
// load kind only, every branch position, each label clear of the others and inside the area.
TEST(WizardOverzicht, ThePositionsAndTheBranchPositionsOfTheLoadKind) {
  for (bool takken : {true, false}) {
    TRecordingCanvas c(440, 430);
    DrawWizardOverview(c, 440, 430, takken);
    // Each text's box by the canvas's own measures.
    std::vector<std::pair<std::string, TPixelRect>> teksten;
    const std::vector<TCanvasCall> calls = c.Calls;
    for (const TCanvasCall& call : calls)
      if (call.Op == TCanvasOp::TextOut) {
        const TPixelPoint p = call.Points.at(0);
        c.SetFontSize(call.Font.Size);
        teksten.push_back({call.Text, {p.X, p.Y, p.X + c.TextWidth(call.Text), p.Y + c.TextHeight(call.Text)}});
      }
    auto heeft = [&](const std::string& t) {
      return std::any_of(teksten.begin(), teksten.end(), [&](const auto& e) { return e.first == t; });
    };
    EXPECT_TRUE(heeft("V"));
    for (char d = 'A'; d <= 'E'; ++d)
      for (int p = 1; p <= 8; ++p) {
        const std::string positie = std::string(1, d) + std::to_string(p);
        EXPECT_TRUE(heeft(positie)) << positie;
        EXPECT_EQ(heeft(positie + "a"), takken) << positie << "a";
      }
    EXPECT_EQ(teksten.size(), takken ? 81u : 41u);
    for (size_t i = 0; i < teksten.size(); ++i) {
      const TPixelRect& a = teksten[i].second;
      EXPECT_TRUE(a.Left >= 0 && a.Top >= 0 && a.Right <= 440 && a.Bottom <= 430) << teksten[i].first;
      for (size_t j = i + 1; j < teksten.size(); ++j) {
        const TPixelRect& b = teksten[j].second;
        EXPECT_FALSE(a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom)
            << teksten[i].first << " over " << teksten[j].first;
      }
    }
  }
}

}  // namespace
}  // namespace wizard_test
}  // namespace wexa
