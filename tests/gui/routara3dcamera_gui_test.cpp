// The camera as a person sees it over the example in 3D: tilted and turned by a 3D mouse's
// recorded reports, then brought back flat with north up by the command of F7.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include "core/windows/map/kaart3dmuis.h"
#include "core/windows/map/kaartcamera.h"
#include "core/windows/map/kaarthud.h"
#include "routara3dstart.h"

namespace wexa {
namespace routara3dcamera_gui_test {
namespace {

// Where two nodes far apart east to west show on the screen, by the frame's camera.
struct TPaar {
  double ax = 0, ay = 0, bx = 0, by = 0;
};
TPaar OpScherm(const TKaartVenster& k, const TKnooppunt* a, const TKnooppunt* b, int w, int h) {
  TPaar p;
  const TSceneFrame& f = k.SceneRecords.Frame;
  double ux, uy;
  CoordToMapUnits(k.Beeld, ux, uy, a->IX, a->IY);
  EXPECT_TRUE(ProjecteerPunt(f.View, f.Proj, w, h, static_cast<float>(ux), static_cast<float>(uy), 0, p.ax, p.ay));
  CoordToMapUnits(k.Beeld, ux, uy, b->IX, b->IY);
  EXPECT_TRUE(ProjecteerPunt(f.View, f.Proj, w, h, static_cast<float>(ux), static_cast<float>(uy), 0, p.bx, p.by));
  return p;
}

// Pixels of the picture that are not the plain background.
int Getekend(const QImage& img, QColor achter) {
  int n = 0;
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2) {
      const QColor c = img.pixelColor(x, y);
      n += std::abs(c.red() - achter.red()) + std::abs(c.green() - achter.green()) + std::abs(c.blue() - achter.blue()) > 30;
    }
  return n;
}

TEST(Routara3D, TiltedAndTurnedByTheThreeDMouseThenFlatWithNorthUp) {
  const std::string overgeslagen = routara3d_start::MetRoutara3D("routara3dcamera_gui_test", [](routara3d_start::TRoutara3D& t) {
    TKaartVenster& k = t.Kaart.Logica();
    k.SceneStaat.TrackBarSluier = 255;
    // The westernmost and easternmost nodes.
    const TKnooppunt *west = nullptr, *oost = nullptr;
    for (const TKnooppunt* n : t.Netwerk.Netwerk()->KnoopLijst) {
      if (!n || n->IX == -1) continue;
      if (!west || n->IX < west->IX) west = n;
      if (!oost || n->IX > oost->IX) oost = n;
    }
    ASSERT_TRUE(west && oost && oost->IX - west->IX > 20);
    // Tilt and turn axes pushed to 300 for 40 steps of 10 ms: (300 - 90) / 10000 and / 5000 each.
    T3DMuisAssen assen;
    ASSERT_TRUE(Lees3DMuisRapport(assen, std::vector<uint8_t>{0x02, 0x2C, 0x01, 0x00, 0x00, 0x2C, 0x01}));
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(Timer3DMouseTimer(k, assen));
    EXPECT_NEAR(k.angle_y, 0.84, 1e-9);
    EXPECT_NEAR(k.angle_z, 1.68, 1e-9);
    t.Kaart.show();
    QCoreApplication::processEvents();
    const QImage gekanteld = t.Beeld.grabFramebuffer();
    ASSERT_FALSE(gekanteld.isNull());
    gekanteld.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_3d_gekanteld.png").string()));
    const QColor achter = QColor::fromRgba(k.SceneRecords.Frame.Grond);
    EXPECT_GT(Getekend(gekanteld, achter), 500);
    // Turned more than a quarter: the east end of the network shows above its west end.
    TPaar p = OpScherm(k, west, oost, gekanteld.width(), gekanteld.height());
    EXPECT_LT(p.by, p.ay - 20);
    // F7's command: flat again over its frames, north up.
    QAction* f7 = t.Kaart.Actie("FlatNorthViewActn");
    ASSERT_NE(f7, nullptr);
    ASSERT_TRUE(f7->shortcuts().contains(QKeySequence(Qt::Key_F7)));
    f7->trigger();
    QElapsedTimer klok;
    klok.start();
    while (k.Camera.VlakNoordLoopt && klok.elapsed() < 5000) {
      QCoreApplication::processEvents();
      QThread::msleep(5);
    }
    ASSERT_FALSE(k.Camera.VlakNoordLoopt);
    EXPECT_EQ(k.angle_y, 0);
    EXPECT_EQ(k.angle_z, 0);
    t.Kaart.show();
    QCoreApplication::processEvents();
    const QImage noord = t.Beeld.grabFramebuffer();
    noord.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_3d_noord.png").string()));
    EXPECT_GT(Getekend(noord, achter), 500);
    // East to the right, at one height as on the sheet, and where the flat map puts them.
    p = OpScherm(k, west, oost, noord.width(), noord.height());
    EXPECT_GT(p.bx, p.ax + 20);
    double sx, sy;
    MapToScreen(k.Beeld, sx, sy, oost->IX, oost->IY);
    EXPECT_NEAR(p.bx, sx, 3);
    EXPECT_NEAR(p.by, sy, 3);
    // Five steps higher (Shift+F11): the network shrinks on the screen and the scale bar
    // still measures it as it lies on the ground.
    QAction* hoger = t.Kaart.Actie("DecreaseZbaseActn");
    ASSERT_NE(hoger, nullptr);
    EXPECT_EQ(hoger->text(), "Hoger");
    for (int i = 0; i < 5; ++i) hoger->trigger();
    EXPECT_EQ(k.SceneStaat.BaseZ, -7);
    t.Kaart.show();
    QCoreApplication::processEvents();
    const QImage hoog = t.Beeld.grabFramebuffer();
    hoog.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_3d_hoger.png").string()));
    const TPaar h = OpScherm(k, west, oost, hoog.width(), hoog.height());
    EXPECT_LT(h.bx - h.ax, (p.bx - p.ax) / 2);
    double L = 0;
    const double q = ScaleBarSegment(k.Beeld, k.Beeld.zz, k.Beeld.zl, L, CameraSchaal(KaartStand(k)));
    const double breed = oost->IX - west->IX;
    EXPECT_NEAR((h.bx - h.ax) * 10 * L / (5 * q), breed, 0.03 * breed);
  });
  if (!overgeslagen.empty()) GTEST_SKIP() << overgeslagen;
}

}  // namespace
}  // namespace routara3dcamera_gui_test
}  // namespace wexa
