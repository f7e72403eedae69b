/*
 * Checks that setting a pattern situation multiplies an element's values by the factors of its own
 * patterns, and that a value failing the check stays as it was and gives a message. Both tests put
 * a battery on a node, open an undo session and only then call SetPatternSituation, which records
 * the changed elements in that session.
 */
#include "core/editing/profielsituatie.h"

#include <gtest/gtest.h>

#include "core/model/testnetwerk.h"

namespace wexa {
namespace profielsituatie_test {
namespace {

struct Situation : model_testnet::TestNetwerk {
  TUndoList undo, redo;
  std::vector<std::string> messages;
  // This body runs before the members and the base are destroyed, so the undo lists are emptied
  // while the net still exists.
  ~Situation() {
    ClearUndoList(undo);
    ClearUndoList(redo);
  }
  // Fills the whole pattern with one value, so the factor is the same whichever entry is read.
  TPatroon* Pattern(double value) {
    TPatroon* p = CreateLoadPattern(net);
    p->PatroonType->f.Fill(value);
    net->PatroonLijst.push_back(p);
    return p;
  }
};

TEST(PatternSituation, EachElementTakesItsOwnFactorsAndUndoGivesTheOldValues) {
  Situation s;
  TKnooppunt* n = s.Node();
  n->Unom = 0.4;
  auto* battery = static_cast<TAccu*>(s.Element(ekAccu, n));
  battery->Capaciteit = 0.04;
  battery->Crate = 0.5;
  battery->Inverter.Pnom = 0.01;
  battery->Pref = 0.01;
  battery->Qref = 0.004;
  battery->Patroon = s.Pattern(1);
  battery->Q_Patroon = s.Pattern(0.5);
  auto* untouched = static_cast<TBelasting*>(s.Element(ekBelasting, n));
  untouched->P = 0.003;
  untouched->Patroon = s.Pattern(1);
  BeginUndoSession(s.undo, uaEditKardonObject, "Profielsituatie 1 zetten", *s.net, nullptr, nullptr);
  SetPatternSituation(*s.net, s.sheet, 0, s.messages, s.undo, 1);
  // The streamed text is evaluated only on failure, so messages[0] is not read from an empty list.
  EXPECT_TRUE(s.messages.empty()) << s.messages[0];
  EXPECT_DOUBLE_EQ(battery->Pref, 0.01);
  // 0.004 times the 0.5 of Q_Patroon; Pref follows its own pattern of factor 1.
  EXPECT_DOUBLE_EQ(battery->Qref, 0.002);
  EXPECT_TRUE(battery->Selected);
  EXPECT_EQ(s.undo[0]->UndoObjects.size(), 1u);  // the load, factor 1, is left alone
  UndoLastSession(s.undo, 0, *s.net, s.sheet, 0, s.redo);
  EXPECT_DOUBLE_EQ(battery->Qref, 0.004);
}

TEST(PatternSituation, ValuesThatFailTheCheckAreKeptAndReported) {
  Situation s;
  TKnooppunt* n = s.Node();
  n->Unom = 0.4;
  auto* battery = static_cast<TAccu*>(s.Element(ekAccu, n));
  battery->Capaciteit = 0.01;
  battery->Crate = 0.5;
  battery->Inverter.Pnom = 0.0025;
  battery->Pref = 0.008;
  battery->Patroon = s.Pattern(2);  // 0.016 is more than twice what the battery gives
  BeginUndoSession(s.undo, uaEditKardonObject, "Profielsituatie 1 zetten", *s.net, nullptr, nullptr);
  SetPatternSituation(*s.net, s.sheet, 0, s.messages, s.undo, 1);
  EXPECT_EQ(s.messages.size(), 1u);
  EXPECT_DOUBLE_EQ(battery->Pref, 0.008);
  EXPECT_TRUE(s.undo[0]->UndoObjects.empty());
}

}  // namespace
}  // namespace profielsituatie_test
}  // namespace wexa
