// The map window on a real network window: clicks against pans, and a node dragged on the
// map as one "Geografisch bewerken" undo step that the map's undo puts back.
#include <gtest/gtest.h>

#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenepoort.h"
#include "core/windows/network/kaartvoorbeeld.h"

namespace wexa {
namespace kaartbewerken_test {
namespace {

class KaartBewerken : public voorbeeld_test::TKaartVoorbeeldTest {
 protected:
  static TMuis Muis(int32_t x, int32_t y) {
    TMuis m;
    m.X = x;
    m.Y = y;
    return m;
  }
};

TEST_F(KaartBewerken, APressWithoutMovementIsAClickAndAMoveIsAPan) {
  ASSERT_GT(kaart.SceneRecords.KnoopCircles.Count, 0);  // the network is in the scene
  double x0, y0;
  kaart.Grondpunt(400, 300, x0, y0);
  kaart.MouseDown(Muis(400, 300));
  kaart.MouseUp(Muis(400, 300));
  EXPECT_EQ(kaart.Klikken, 1);
  kaart.MouseDown(Muis(400, 300));
  kaart.MouseMove(Muis(401, 300));
  kaart.MouseMove(Muis(431, 280));
  kaart.MouseUp(Muis(431, 280));
  EXPECT_EQ(kaart.Klikken, 1);  // a pan, no click
  // What lay under the mouse at the press lies under it at the release.
  double x1, y1;
  kaart.Grondpunt(431, 280, x1, y1);
  EXPECT_NEAR(x1, x0, 1e-6);
  EXPECT_NEAR(y1, y0, 1e-6);
  // A click outside edit mode selects the node under it and tells the network window.
  TKnooppunt* k = v->Netwerk()->KnoopLijst.at(3);
  int32_t sx, sy;
  Scherm(k, sx, sy);
  kaart.MouseDown(Muis(sx, sy));
  kaart.MouseUp(Muis(sx, sy));
  EXPECT_TRUE(k->Selected);
}

TEST_F(KaartBewerken, ADragIsOneUndoStepAndAPressAloneIsNone) {
  ASSERT_TRUE(kaart.Uitvoeren("EditModeActn"));
  ASSERT_TRUE(kaart.Acties.Aan("EditModeActn"));
  TKnooppunt* k = v->Netwerk()->KnoopLijst.at(2);
  const double gx = k->GX, gy = k->GY;
  int32_t sx, sy;
  Scherm(k, sx, sy);
  const std::size_t voor = v->UndoSessions.size();
  // A press on the node and a release without moving: nothing to undo.
  kaart.MouseDown(Muis(sx, sy));
  kaart.MouseUp(Muis(sx, sy));
  EXPECT_EQ(v->UndoSessions.size(), voor);
  // A drag in three steps: one session, the node where the mouse let go.
  kaart.MouseDown(Muis(sx, sy));
  kaart.MouseMove(Muis(sx + 5, sy));
  kaart.MouseMove(Muis(sx + 10, sy + 4));
  kaart.MouseMove(Muis(sx + 20, sy + 8));
  kaart.MouseUp(Muis(sx + 20, sy + 8));
  ASSERT_EQ(v->UndoSessions.size(), voor + 1);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Geografisch bewerken");
  double ex, ey;
  kaart.Grondpunt(sx + 20, sy + 8, ex, ey);
  EXPECT_NEAR(k->GX, ex, 1e-6);
  EXPECT_NEAR(k->GY, ey, 1e-6);
  EXPECT_EQ(k->IX, k->GX);
  EXPECT_TRUE(v->Modified);
  EXPECT_EQ(kaart.Klikken, 1);  // the press alone was a click; the drag was not
  // The map's undo puts the whole drag back, with the internal coordinates.
  ASSERT_TRUE(kaart.Acties["UndoActn"].Enabled);
  ASSERT_TRUE(kaart.Uitvoeren("UndoActn"));
  TKnooppunt* terug = v->Netwerk()->KnoopLijst.at(2);
  EXPECT_EQ(terug->GX, gx);
  EXPECT_EQ(terug->GY, gy);
  EXPECT_EQ(terug->IX, gx);
  // The map follows the window closing: its scene no longer holds the network.
  kaart.NetwerkVensters = [] { return std::vector<TKaartNetwerkVenster*>{}; };
  kaart.RemoveNetwork(adapter.get());
  EXPECT_EQ(kaart.SceneRecords.KnoopCircles.Count, 0);
  EXPECT_GT(scene.Aantal("Render"), 0);
}

}  // namespace
}  // namespace kaartbewerken_test
}  // namespace wexa
