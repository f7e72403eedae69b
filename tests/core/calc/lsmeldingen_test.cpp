/*
 * Builds a small network with hand-made results for two moments, then checks the text lines
 * NetworkLoadSummaryMessages derives from them. The fixture starts with every value within limits,
 * so each block constructs a fresh one, pushes a few values out of range and compares the complete
 * list of lines.
 */
#include "core/calc/lsmeldingen.h"

#include <gtest/gtest.h>

#include "core/calc/lsverwerking.h"
#include "core/calc/netbelastingtestnet.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "platform/stringlist.h"

namespace wexa {
namespace lsmeldingen_test {
namespace {

// Results of two moments made by hand: every node and house connection at 230 V and every
// branch at half load, then the changes of one case.
struct TSummaryNet {
  ls_test::TLSNet net;
  TSummaryNet() {
    TNetwerk& n = *net.t.net;
    n.LSResult = new TLSNetwerkResult();
    n.Resultaten.Include(bLS);
    n.LSResult->Berekend = {true, true};
    // With -1 the summary takes both moments together; an index of 0 or higher narrows it to that
    // moment.
    n.LSResult->ViewIndex = -1;
    n.LSResult->CalculationOptions.LS_Umin = 207;
    n.LSResult->CalculationOptions.LS_Umax = 253;
    for (TKnooppunt* k : n.KnoopLijst) {
      // This node is left without a result, so the tests may only alter the other nodes.
      if (k == net.mv) continue;
      Voltages(*MaakLSKnoopResult(*k, 2), 230);
    }
    for (TAansluiting* h : net.houses) Voltages(*MaakLSElementResult(*h, 2)->Uachter, 230);
    for (TTak* b : n.TakLijst) {
      TLSTakResult& r = *MaakLSTakResult(*b, 2);
      r.BelastinggraadMax = {50, 50};
      Voltages(*r.U1, 230);
      Voltages(*r.U2, 230);
    }
  }
  static void Voltages(TLSKnoopResult& r, float u) {
    r.Umin = {u, u};
    r.Umax = {u, u};
    r.Uhmin = {u, u};
    r.Uhmax = {u, u};
  }
  // Copied to a vector so that one comparison also catches extra lines and a changed order.
  std::vector<std::string> Lines() {
    TStringList lines;
    NetworkLoadSummaryMessages(*net.t.net, nullptr, lines);
    std::vector<std::string> out;
    for (int32_t i = 0; i < lines.Count(); ++i) out.push_back(lines[i]);
    return out;
  }
};

TEST(NetworkLoadSummary, OneLinePerKindOfTroubleWithItsCount) {
  using TLines = std::vector<std::string>;
  {
    TSummaryNet s;
    EXPECT_EQ(s.Lines(), TLines{});
  }
  {
    TSummaryNet s;
    s.net.t.net->KnoopLijst[2]->LSResult->Umin[1] = 200;
    s.net.t.net->KnoopLijst[3]->LSResult->Umin[0] = 199;
    s.net.houses[4]->LSResult->Uachter->Umax[1] = 260;
    // 200 and 199 lie below 207 at different moments, yet both nodes count; 260 exceeds 253.
    EXPECT_EQ(s.Lines(), (TLines{"2 knooppunten hebben onderspanning.", "1 aansluiting heeft overspanning."}));
  }
  {
    TSummaryNet s;
    s.net.t.net->TakLijst.back()->LSResult->BelastinggraadMax[1] = 101;
    s.net.houses[0]->LSResult->OvervoedMax[0] = true;
    s.net.houses[1]->LSResult->OvervoedMin[1] = true;
    EXPECT_EQ(s.Lines(), (TLines{"1 tak is overbelast.", "2 elementen worden overvoed."}));
    // The view of one moment sees only that moment.
    s.net.t.net->LSResult->ViewIndex = 0;
    // Only OvervoedMax[0] belongs to moment 0; the 101 % branch and the second house are at moment
    // 1.
    EXPECT_EQ(s.Lines(), (TLines{"1 element wordt overvoed."}));
  }
}

}  // namespace
}  // namespace lsmeldingen_test
}  // namespace wexa
