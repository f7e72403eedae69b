// The map's 3D view as a person sees it: the low-voltage example, placed on the map and after
// its network loading, opened through the main window's "Routara" action, tilted, with the
// voltage colour range and the load bars, over a plain background (no tile server is reached).
// The view needs an OpenGL context: the offscreen platform offers one only on an X display,
// so CTest runs this case under xvfb-run as well; without one it says so and is skipped.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include "core/windows/map/kaartcamera.h"
#include "routara3dopzet.h"

namespace wexa {
namespace routara3d_gui_test {
namespace {

using namespace routara3d;

TEST(Routara3D, TheExampleTiltedWithColoursAndBarsAndItsPicture) {
  const std::string overgeslagen = MetDrieDKaart(
      "routara3d_gui_test",
      [](TNetwerkVenster& v) {
        v.MNetbelastingsBerekening(true);
        ASSERT_EQ(v.ActiveResultaat, bLS);
      },
      [](TRoutaraForm& rr, TGLKaart& gg, TScriptedUserInterface& ui, const fs::path& map) {
        TRoutaraForm* r = &rr;
        TGLKaart* gl = &gg;
        TKaartVenster& k = r->Logica();
        EXPECT_TRUE(k.Acties["DrieDgrafiekActn"].Enabled);
        EXPECT_TRUE(k.Acties["BeeldOpslaanActn"].Enabled);
        EXPECT_GT(k.SceneRecords.KnoopCircles.Count, 20);
        // Voltage colours, the load bars, tilted a little.
        k.Acties["ColorRangeUActn"].Checked = true;
        EXPECT_TRUE(k.Uitvoeren("ColorRangeActn"));
        k.angle_y = 0.45;
        k.SceneStaat.TrackBarSluier = 255;
        k.Render();
        r->show();
        QCoreApplication::processEvents();
        const QImage beeld = gl->grabFramebuffer();
        beeld.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_3d_kleuren.png").string()));
        ASSERT_FALSE(beeld.isNull());
        // The pixels at the projected nodes carry the nodes' colours over the background.
        const TSceneFrame& fr = k.SceneRecords.Frame;
        const QColor achter = QColor::fromRgba(fr.Achtergrond);
        int getroffen = 0, bekeken = 0;
        for (int32_t i = 0; i < k.SceneRecords.KnoopCircles.Count; ++i) {
          const TKnoopCircle& c = k.SceneRecords.KnoopCircles[i];
          double sx, sy;
          if (!ProjecteerPunt(fr.View, fr.Proj, beeld.width(), beeld.height(), c.x1, c.y1, 0, sx, sy)) continue;
          if (sx < 5 || sy < 5 || sx > beeld.width() - 5 || sy > beeld.height() - 5) continue;
          ++bekeken;
          const QColor knoop = QColor::fromRgba(c.color);
          auto menging = [&](int kn, int ac) { return (kn * 192 + ac * 63) / 255; };
          bool raak = false;  // the disc's centre, within a pixel of the projection
          for (int dy = -1; dy <= 1 && !raak; ++dy)
            for (int dx = -1; dx <= 1 && !raak; ++dx) {
              const QColor px = beeld.pixelColor(static_cast<int>(sx) + dx, static_cast<int>(sy) + dy);
              raak = std::abs(px.red() - menging(knoop.red(), achter.red())) < 40 &&
                     std::abs(px.green() - menging(knoop.green(), achter.green())) < 40 &&
                     std::abs(px.blue() - menging(knoop.blue(), achter.blue())) < 40;
            }
          getroffen += raak ? 1 : 0;
        }
        EXPECT_GT(bekeken, 10);
        EXPECT_GT(k.SceneRecords.Buffers[TSceneBuffer::Tekst].Count(), 60u);  // the node labels
        EXPECT_GE(getroffen * 10, bekeken * 6) << getroffen << " of " << bekeken;
        // The load bars on the nodes: red caps where the nodes draw load.
        k.Acties["LoadGenActn"].Enabled = k.Acties["LoadGenActn"].Checked = true;
        k.SceneStaat.TrackBarStaafBreedte = 40;
        k.SceneStaat.TrackBarStaafHoogte = 120;
        EXPECT_TRUE(k.Uitvoeren("DrieDgrafiekActn"));
        EXPECT_GT(k.SceneRecords.DrieDObjects.Count, 0);
        const QImage img = schermafdruk::Schermafdruk(*r, "routara_3d", QSize(1100, 760));
        r->show();
        QCoreApplication::processEvents();
        const QImage staven = gl->grabFramebuffer();
        int rood = 0;
        for (int y = 0; y < staven.height(); ++y)
          for (int x = 0; x < staven.width() / 2 + 200; ++x) {
            const QColor c = staven.pixelColor(x, y);
            rood += c.red() > 180 && c.green() < 110 && c.blue() < 110 && x > 60 ? 1 : 0;  // not the legend
          }
        EXPECT_GT(rood, 20);
        EXPECT_FALSE(img.isNull());
        // The picture export through its action: written whole, and said.
        const fs::path bestand = map / "kaart.bmp";
        ui.AnswerSaveFile(true, bestand.string());
        EXPECT_TRUE(k.Uitvoeren("BeeldOpslaanActn"));
        QImage terug;
        ASSERT_TRUE(terug.load(QString::fromStdString(bestand.string())));
        EXPECT_EQ(terug.size(), beeld.size());
        ASSERT_FALSE(ui.Asked.empty());
        EXPECT_EQ(ui.Asked.back().Text, "De afbeelding is opgeslagen.");
        // A folder that does not exist: the failure is said and nothing is left.
        ui.AnswerSaveFile(true, (map / "weg" / "kaart.bmp").string());
        EXPECT_TRUE(k.Uitvoeren("BeeldOpslaanActn"));
        EXPECT_EQ(ui.Asked.back().Text, "Fout bij het opslaan van de afbeelding.");
        EXPECT_FALSE(fs::exists(map / "weg" / "kaart.bmp"));
      });
  if (!overgeslagen.empty()) GTEST_SKIP() << "De 3D-kaart is niet getest: " << overgeslagen;
}

}  // namespace
}  // namespace routara3d_gui_test
}  // namespace wexa
