/*
 * Checks that three tap positions survive packing into one integer, and that a snapshot list puts
 * changed network state back, with later entries overriding earlier ones.
 */
#include "core/calc/snapshotlijst.h"

#include <gtest/gtest.h>

#include "core/calc/netbelastingtestnet.h"
#include "core/model/elementen.h"
#include "core/model/takken.h"

namespace wexa {
namespace snapshotlijst_test {
namespace {

// Each tap is shifted by 50 into two decimal digits, a lowest and c highest: -3, 0, 7 become 47,
// 50, 57, giving 575047. Only -50 to 49 fits without spilling into the neighbouring digits.
TEST(Snapshots, SpecialTransformerTapsPackIntoOneCodeAndBack) {
  struct TCase {
    int32_t a, b, c, code;
  };
  const TCase cases[] = {{-3, 0, 7, 575047}, {0, 0, 0, 505050}, {-50, -50, -50, 0}, {49, 49, 49, 999999},
                         {12, -20, 1, 513062}};
  for (const TCase& t : cases) {
    EXPECT_EQ(PackSpecialTaps(t.a, t.b, t.c), t.code);
    // No case uses 99, so an output left unwritten fails the comparison.
    int32_t a = 99, b = 99, c = 99;
    UnpackSpecialTaps(t.code, a, b, c);
    EXPECT_EQ(a, t.a) << t.code;
    EXPECT_EQ(b, t.b) << t.code;
    EXPECT_EQ(c, t.c) << t.code;
  }
}

TEST(Snapshots, RestoreWritesBackInListOrderSoTheLaterItemWins) {
  ls_test::TLSNet net;
  net.trafo->Trapstand = -2;
  net.houses[0]->s_L2 = true;
  auto list = NewSnapshotList();
  SnapMaak(*net.t.net, *list);
  SnapshotSwitchStates(*net.t.net, *list);
  net.trafo->Trapstand = 5;
  net.houses[0]->s_L2 = false;
  SnapHerstel(*list);
  EXPECT_EQ(net.trafo->Trapstand, -2);
  EXPECT_TRUE(net.houses[0]->s_L2);
  // The list already holds -2 for this tap; the appended 3 is replayed after it and stands.
  AddSnapInt(*list, ssTap, net.trafo, 3);
  SnapHerstel(*list);
  EXPECT_EQ(net.trafo->Trapstand, 3);
  // A state that does not apply to the object's kind changes nothing.
  AddSnapInt(*list, ssTap, net.houses[0], 9);
  SnapHerstel(*list);
  EXPECT_EQ(net.trafo->Trapstand, 3);
  FreeSnapshotList(list);
  EXPECT_EQ(list, nullptr);
}

}  // namespace
}  // namespace snapshotlijst_test
}  // namespace wexa
