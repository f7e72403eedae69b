// The map's 3D view during a profile film as a person sees it: the low-voltage example, placed
// on the map, after a network loading over a day's profile, opened through the main window's
// "Routara" action; the play control stepped by presses, the colours following the film's
// step, the scale bar and its length, the colour legend and the panel of a pointed node.
// Like the other 3D view test it needs an X display (CTest runs it under xvfb-run).
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <cmath>

#include "core/engineering/secundairhulp.h"
#include "core/model/calccontrol.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/windows/map/kaartcamera.h"
#include "core/windows/map/kaarthud.h"
#include "core/windows/map/scenebouw.h"
#include "platform/datetime.h"
#include "routara3dstart.h"

namespace wexa {
namespace routara3dfilm_gui_test {
namespace {

using namespace routara3d;

TEST(Routara3D, AProfileFilmWithItsPlayControlScaleBarAndPointedNode) {
  const int32_t stappen = 24;
  const std::string overgeslagen = MetDrieDKaart(
      "routara3dfilm_gui_test",
      [&](TNetwerkVenster& v) { NetbelastingOverEenDag(v, stappen); },
      [&](TRoutaraForm& rr, TGLKaart& gg, TScriptedUserInterface&, const fs::path&) {
        TRoutaraForm* r = &rr;
        TGLKaart* gl = &gg;
        TKaartVenster& k = r->Logica();
        // The profile command: the film stands at its first step, the play control shows.
        ASSERT_TRUE(k.Acties["PatroonViewActn"].Enabled);
        EXPECT_EQ(k.Film.PatroonMin, 0);
        EXPECT_EQ(k.Film.PatroonMax, stappen - 1);
        k.Acties["ColorRangeUActn"].Checked = true;
        EXPECT_TRUE(k.Uitvoeren("ColorRangeActn"));
        EXPECT_TRUE(k.Uitvoeren("PatroonViewActn"));
        EXPECT_TRUE(k.Film.bPatroon);
        EXPECT_EQ(k.Film.PatroonIdx, 0);
        k.SceneStaat.TrackBarSluier = 255;
        // Pressed as a user does: step forward twice, then skip forward.
        auto druk = [&](int x, int y) {
          TMuis m;
          m.X = x, m.Y = y;
          k.MouseDown(m);
          k.MouseUp(m);
        };
        druk(240, 30);
        druk(240, 30);
        EXPECT_EQ(k.Film.PatroonIdx, 2);
        druk(266, 30);
        EXPECT_EQ(k.Film.PatroonIdx, 2 + (stappen - 1) / 10);
        // Play starts the film's timer, pause stops it.
        druk(216, 30);
        EXPECT_TRUE(k.Film.TimerPatroon);
        druk(216, 30);
        EXPECT_FALSE(k.Film.TimerPatroon);
        // The colours are those of the film's step: a node's circle by its lowest voltage then.
        const int32_t stap = k.Film.PatroonIdx;
        int32_t vergeleken = 0;
        for (int32_t i = 0; i < k.SceneRecords.KnoopCircles.Count && vergeleken < 5; ++i) {
          const TKnoopCircle& c = k.SceneRecords.KnoopCircles[i];
          auto* kp = dynamic_cast<TKnooppunt*>(c.KardonObject);
          if (!kp || !kp->LSResult || kp->Unom == 0 || kp->LSResult->Umin.size() <= static_cast<size_t>(stap)) continue;
          const double basis = IsLowVoltageNode(kp) ? kp->Unom * 1000 / std::sqrt(3.0) : kp->Unom * 1000;
          uint8_t rr = 0, gg = 0, bb = 0;
          ColorRangeColour(KleurInvoer(k), bLS, kp->LSResult->Umin[static_cast<size_t>(stap)] / basis, rr, gg, bb);
          EXPECT_EQ(c.color, PackARGB(192, rr, gg, bb)) << kp->Naam;
          ++vergeleken;
        }
        EXPECT_GT(vergeleken, 0);
        // The mouse rests on a node: its panel opens beside it.
        const TKnoopCircle& c = k.SceneRecords.KnoopCircles[k.SceneRecords.KnoopCircles.Count / 2];
        double sx, sy;
        const TSceneFrame& fr0 = k.SceneRecords.Frame;
        ASSERT_TRUE(ProjecteerPunt(fr0.View, fr0.Proj, k.Beeld.Breedte, k.Beeld.Hoogte, c.x1, c.y1, 0, sx, sy));
        TMuis m;
        m.X = static_cast<int32_t>(sx), m.Y = static_cast<int32_t>(sy);
        k.MouseMove(m);
        k.Render();
        r->show();
        QCoreApplication::processEvents();
        const QImage beeld = schermafdruk::Schermafdruk(*r, "routara_3d_film", QSize(1100, 760));
        ASSERT_FALSE(beeld.isNull());
        const QImage gb = gl->grabFramebuffer();
        gb.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_3d_film_gl.png").string()));
        // The orange box of the control in the top left corner, the grey knob panel beside it.
        const QColor kast = gb.pixelColor(50, 90);
        EXPECT_GT(kast.red(), 180);
        EXPECT_GT(kast.green(), 70);
        EXPECT_LT(kast.blue(), 80);
        const QColor paneel = gb.pixelColor(120, 30);
        EXPECT_NEAR(paneel.red(), paneel.blue(), 12);
        EXPECT_GT(paneel.red(), 110);
        // The day number is written in white inside the box.
        int witInKast = 0;
        for (int y = 36; y < 70; ++y)
          for (int x = 10; x < 100; ++x) witInKast += gb.pixelColor(x, y).lightness() > 235 ? 1 : 0;
        EXPECT_GT(witInKast, 30);
        // The scale bar: black and white segments in the bottom left corner, its length written.
        const int h = gb.height();
        double L = 0;
        const double q = ScaleBarSegment(k.Beeld, k.Beeld.zz, k.Beeld.zl, L);
        const QColor zwartSegment = gb.pixelColor(14, h - 25);
        const QColor witSegment = gb.pixelColor(static_cast<int>(12 + 1.5 * q), h - 25);
        EXPECT_LT(zwartSegment.lightness(), 60);
        EXPECT_TRUE(witSegment.isValid());
        EXPECT_GT(witSegment.lightness(), 200);
        EXPECT_GT(L, 0);
        // The node's panel: a light row at the mouse, below and beside it.
        if (k.Wijzen.PointedKnooppunt) {
          const TKaartWijzen& w = k.Wijzen;
          const QColor rij = gb.pixelColor(w.PointedInfoX + w.PointedInfoWidth - 4, w.PointedInfoY + 3);
          EXPECT_GT(rij.lightness(), 170);
          EXPECT_GT(k.SceneRecords.Buffers[TSceneBuffer::InfoIconen].Count(), 0u);
        } else {
          ADD_FAILURE() << "no node pointed at " << m.X << ", " << m.Y;
        }
        // Switched off, the control goes.
        EXPECT_TRUE(k.Uitvoeren("PatroonViewActn"));
        EXPECT_FALSE(k.Film.bPatroon);
        EXPECT_EQ(k.SceneRecords.Buffers[TSceneBuffer::PlayControl].Count(), 0u);
      });
  if (!overgeslagen.empty()) GTEST_SKIP() << "De 3D-kaart is niet getest: " << overgeslagen;
}

}  // namespace
}  // namespace routara3dfilm_gui_test
}  // namespace wexa
