// The map's heat map, house-connection areas and a KML overlay as a person sees them: the
// low-voltage example placed on the map after its network loading, through the main window's
// "Routara" action, tilted over a plain background. Runs under xvfb-run with the other 3D
// view case; without an OpenGL context it says so and is skipped.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtGui/QAction>
#include <QtGui/QImage>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/engineering/geo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/main/programma.h"
#include "core/windows/map/kmloverlay.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/main/fkardon.h"
#include "gui/main/programma.h"
#include "gui/map/froutara.h"
#include "gui/map/glkaart.h"
#include "routara3dstart.h"
#include "gui/network/netwerkkoppeling.h"
#include "platform/uifake.h"
#include "schermafdruk.h"
#include "testpaths.h"

namespace wexa {
namespace routara3deffecten_gui_test {
namespace {

namespace fs = std::filesystem;

// A KML file with a magenta square over the middle of the network and a point with a disc.
void SchrijfKML(const fs::path& pad, double x0, double y0, double x1, double y1) {
  auto ll = [](double x, double y) {
    double lat, lon;
    ConvertRDToWGS84(lat, lon, x, y);
    char b[64];
    std::snprintf(b, sizeof b, "%.9f,%.9f", lon, lat);
    return std::string(b);
  };
  const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2, dx = (x1 - x0) / 4, dy = (y1 - y0) / 4;
  std::ofstream uit(pad);
  uit << "<?xml version=\"1.0\"?><kml><Document><name>Proef</name><Placemark><name>Gebied</name><Polygon>"
         "<outerBoundaryIs><LinearRing><coordinates>"
      << ll(mx - dx, my - dy) << " " << ll(mx + dx, my - dy) << " " << ll(mx + dx, my + dy) << " "
      << ll(mx - dx, my + dy) << " " << ll(mx - dx, my - dy)
      << "</coordinates></LinearRing></outerBoundaryIs></Polygon></Placemark>"
         "<Placemark><name>Kast</name><Point><coordinates>"
      << ll(mx, my) << "</coordinates></Point></Placemark></Document></kml>";
}

TEST(Routara3D, HeatMapAreasAndAKMLOverlay) {
  const std::string overgeslagen = routara3d_start::MetRoutara3D(
      "routara3deffecten_gui_test",
      [&](routara3d_start::TRoutara3D& t) {
    TRoutaraForm* r = &t.Kaart;
    TGLKaart* gl = &t.Beeld;
    TNetwerkVenster* v = &t.Netwerk;
    const fs::path& map = t.Map;
    TKaartVenster& k = r->Logica();
    // The renderer offers the effects: the heat map and the areas come on.
    EXPECT_TRUE(gl->Effecten());
    EXPECT_TRUE(k.Acties["HeatMapActn"].Enabled);
    EXPECT_TRUE(k.Acties["VlakkenActn"].Enabled);
    k.angle_y = 0.35;
    k.SceneStaat.TrackBarSluier = 255;
    auto frame = [&] {
      k.Render();
      r->show();
      QCoreApplication::processEvents();
      return gl->grabFramebuffer();
    };
    const QImage zonder = frame();
    EXPECT_TRUE(k.Uitvoeren("HeatMapActn"));
    ASSERT_GT(k.SceneRecords.HeatMapCircles.Count, 0);
    const QImage heat = frame();
    heat.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_heatmap.png").string()));
    // Where the heat map changed the picture, it shows the cold ramp (under-voltage after the
    // network loading): green through cyan to blue and violet over the white, never the hot
    // ramp's yellow to red.
    int anders = 0, koud = 0, heet = 0;
    for (int y = 0; y < heat.height(); ++y)
      for (int x = 0; x < heat.width(); ++x) {
        const QColor a = zonder.pixelColor(x, y), b = heat.pixelColor(x, y);
        if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60) continue;
        ++anders;
        koud += std::max(b.green(), b.blue()) > b.red() + 25 ? 1 : 0;
        heet += b.red() > b.blue() + 60 && b.green() > b.blue() + 60 ? 1 : 0;
      }
    EXPECT_GT(anders, 500);
    EXPECT_GE(koud * 10, anders * 7) << koud << " of " << anders;
    EXPECT_EQ(heet * 20 < anders, true) << heet;
    // The areas and a KML overlay on top.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (TKnooppunt* kn : v->Netwerk()->KnoopLijst)
      if (kn) x0 = std::min(x0, kn->GX), x1 = std::max(x1, kn->GX), y0 = std::min(y0, kn->GY), y1 = std::max(y1, kn->GY);
    const fs::path kml = map / "gebied.kml";
    SchrijfKML(kml, x0, y0, x1, y1);
    auto ov = std::make_unique<TKMLOverlay>();
    ov->FileName = kml.string();
    ov->Color = 0xFF00FF;
    ov->Linewidth = 6;
    ov->PmRadius = 25;
    std::string melding;
    ASSERT_TRUE(LoadKML(*ov, 0, melding)) << melding;
    k.KMLOverlayList.push_back(std::move(ov));
    EXPECT_TRUE(k.Uitvoeren("VlakkenActn"));
    EXPECT_GT(k.SceneRecords.Triangles.Count, 20);
    EXPECT_EQ(k.SceneRecords.ImportLines.Count, 4);
    const QImage alles = frame();
    alles.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_vlakken_kml.png").string()));
    int magenta = 0;
    for (int y = 0; y < alles.height(); ++y)
      for (int x = 0; x < alles.width(); ++x) {
        const QColor c = alles.pixelColor(x, y);
        magenta += c.red() > 170 && c.blue() > 170 && c.green() < 110 ? 1 : 0;
      }
    EXPECT_GT(magenta, 200);
    const QImage venster = schermafdruk::Schermafdruk(*r, "routara_3d_effecten", QSize(1100, 760));
    EXPECT_FALSE(venster.isNull());
      },
      {}, [](TRZOptions& o) { o.HeatMapSize = 20; });
  if (!overgeslagen.empty()) GTEST_SKIP() << "De 3D-kaart is niet getest: " << overgeslagen;
}

}  // namespace
}  // namespace routara3deffecten_gui_test
}  // namespace wexa
