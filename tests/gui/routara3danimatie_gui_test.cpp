// The map's animations as a person sees them over the example in 3D: fireworks rising along
// the one selected cable and stopped by Escape, and the power-flow points of the network
// loading lit along the cables.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include "core/model/takken.h"
#include "core/windows/map/kaartcamera.h"
#include "routara3dstart.h"

namespace wexa {
namespace routara3danimatie_gui_test {
namespace {

// Pixels that differ clearly between two pictures of one size.
int Verschil(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      n += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 60;
    }
  return n;
}

bool HeeftOproep(const TKaartVenster& k, TSceneBuffer b) {
  const auto& o = k.SceneRecords.Frame.Oproepen;
  return std::any_of(o.begin(), o.end(), [&](const TTekenOproep& t) { return t.Buffer == b && t.Aantal > 0; });
}

TEST(Routara3D, FireworksAlongACableAndThePowerFlowPoints) {
  const std::string overgeslagen = routara3d_start::MetRoutara3D("routara3danimatie_gui_test", [](routara3d_start::TRoutara3D& t) {
    TKaartVenster& k = t.Kaart.Logica();
    k.angle_y = 0.5;
    // A dark sky: the sparks add their light to what lies under them.
    k.SceneStaat.TrackBarSluier = 255;
    k.SceneStaat.SluierKleur = 0x3A1A10;
    // The longest cable alone selected.
    TTak* kabel = nullptr;
    double langst = 0;
    for (TTak* b : t.Netwerk.Netwerk()->TakLijst) {
      b->Selected = false;
      if (!dynamic_cast<TKabel*>(b) || !b->FirstKnoop || !b->SecKnoop) continue;
      const double d = std::hypot(b->FirstKnoop->IX - b->SecKnoop->IX, b->FirstKnoop->IY - b->SecKnoop->IY);
      if (d > langst) langst = d, kabel = b;
    }
    ASSERT_NE(kabel, nullptr);
    kabel->Selected = true;
    k.BuildScene(false);
    k.Render();
    t.Kaart.show();
    QCoreApplication::processEvents();
    const QImage voor = t.Beeld.grabFramebuffer();
    ASSERT_TRUE(k.Acties["FireWorksActn"].Enabled);
    ASSERT_TRUE(k.Uitvoeren("FireWorksActn"));
    ASSERT_TRUE(k.Vuurwerk.Loopt);
    ASSERT_GE(k.Vuurwerk.ParticleEmitterTraject.size(), 2u);
    // The window's timer steps the show; for a picture that does not hang on the clock the
    // steps are taken here.
    k.Vuurwerk.Timer(false);
    for (int i = 0; i < 70; ++i) ParticleTimerTimer(k);
    EXPECT_GT(k.Vuurwerk.ParticleSystem.Actief(), 50);
    const QImage vuurwerk = schermafdruk::Schermafdruk(t.Kaart, "routara_3d_vuurwerk", QSize(1100, 760));
    QCoreApplication::processEvents();
    const QImage na = t.Beeld.grabFramebuffer();
    EXPECT_TRUE(HeeftOproep(k, TSceneBuffer::Deeltjes));
    EXPECT_GT(Verschil(voor, na), 200);  // sparks over the map
    // Escape stops the show: the sparks go, the map is as before.
    EXPECT_TRUE(FormShortCut(k, 27));
    t.Kaart.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(HeeftOproep(k, TSceneBuffer::Deeltjes));
    EXPECT_LT(Verschil(voor, t.Beeld.grabFramebuffer()), 20);
    EXPECT_FALSE(FormShortCut(k, 27));  // passed on now

    // The power flow of the network loading: points along the cables, lit in turn.
    kabel->Selected = false;
    ASSERT_TRUE(k.Acties["PQViewActn"].Enabled);
    ASSERT_TRUE(k.Uitvoeren("PQViewActn"));
    ASSERT_GT(k.SceneRecords.PQAnimatiePunten.Count, 10);
    k.PQAnimatie.Timer(false);
    PQAnimatieTimerTimer(k);
    EXPECT_GT(k.SceneRecords.gPQAnimatiePuntenAan, 3);
    schermafdruk::Schermafdruk(t.Kaart, "routara_3d_pq", QSize(1100, 760));
    QCoreApplication::processEvents();
    const QImage pq = t.Beeld.grabFramebuffer();
    // At the projected lit points the picture is yellow or orange.
    const TSceneFrame& fr = k.SceneRecords.Frame;
    int geel = 0, bekeken = 0;
    const auto* v = reinterpret_cast<const TPointVertex*>(k.SceneRecords.Buffers[TSceneBuffer::PQPunten].Bytes.data());
    for (int32_t i = 0; i < k.SceneRecords.gPQAnimatiePuntenAan; ++i) {
      double sx, sy;
      if (!ProjecteerPunt(fr.View, fr.Proj, pq.width(), pq.height(), v[i].x, v[i].y, 0, sx, sy)) continue;
      if (sx < 2 || sy < 2 || sx > pq.width() - 2 || sy > pq.height() - 2) continue;
      ++bekeken;
      const QColor c = pq.pixelColor(static_cast<int>(sx), static_cast<int>(sy));
      // Yellow, orange, or yellow under the dark rim of a neighbouring point.
      geel += c.red() > 90 && c.green() > 60 && c.red() - c.blue() > 60;
    }
    EXPECT_GT(bekeken, 3);
    EXPECT_GE(geel * 10, bekeken * 6) << geel << " of " << bekeken;
    EXPECT_FALSE(vuurwerk.isNull());
  });
  if (!overgeslagen.empty()) GTEST_SKIP() << "De 3D-kaart is niet getest: " << overgeslagen;
}

}  // namespace
}  // namespace routara3danimatie_gui_test
}  // namespace wexa
