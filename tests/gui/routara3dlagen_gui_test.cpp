// The map's remaining 3D layers as a person sees them, through the main routine and the
// "Routara" action on the low-voltage example placed on the map: the bar modes (transformer
// loading, delivery and consumption, customer counts, a region), the PD-Online walls along a
// measured cable with the film's play control, and the heat map stepping with the profile
// film. Each picture is written beside the others; like the other 3D view tests these need an
// X display (CTest runs them under xvfb-run).
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <cmath>
#include <cstring>
#include <fstream>

#include "core/model/calccontrol.h"
#include "core/model/gedeeld.h"
#include "core/model/geometry.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/windows/map/kaartcamera.h"
#include "core/windows/map/knoopstaven.h"
#include "core/windows/map/scenebouw.h"
#include "platform/datetime.h"
#include "routara3dstart.h"

namespace wexa {
namespace routara3dlagen_gui_test {
namespace {

using routara3d_start::MetRoutara3D;
using routara3d_start::TRoutara3D;
namespace fs = std::filesystem;

QImage Beeld(TRoutara3D& t, const char* naam) {
  TKaartVenster& k = t.Kaart.Logica();
  k.Render();
  t.Kaart.show();
  QCoreApplication::processEvents();
  const QImage gb = t.Beeld.grabFramebuffer();
  gb.save(QString::fromStdString((schermafdruk::Schermafdrukken() / (std::string(naam) + ".png")).string()));
  return gb;
}

// The pixels of a picture near a colour.
int Pixels(const QImage& b, const std::function<bool(const QColor&)>& past) {
  int n = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) n += past(b.pixelColor(x, y)) ? 1 : 0;
  return n;
}

// Where a bar's top stands on the screen.
bool StaafTop(const TKaartVenster& k, const T3DObject& o, double& sx, double& sy) {
  const TSceneFrame& fr = k.SceneRecords.Frame;
  const TVertexBytes& vb = k.SceneRecords.Buffers[TSceneBuffer::DrieDObject];
  const auto i = static_cast<std::size_t>(&o - &k.SceneRecords.DrieDObjects[0]);
  TSceneVertex top;
  std::memcpy(&top, vb.Bytes.data() + 58 * i * sizeof(TSceneVertex), sizeof(top));
  return ProjecteerPunt(fr.View, fr.ProjBars, k.Beeld.Breedte, k.Beeld.Hoogte, top.x, top.y, top.z, sx, sy);
}

TEST(Routara3D, TheBarModesTransformerDeliveryCustomersAndRegions) {
  const std::string overgeslagen = MetRoutara3D(
      "routara3dlagen_staven_gui_test",
      [&](TRoutara3D& t) {
        TKaartVenster& k = t.Kaart.Logica();
        k.angle_y = 0.55;
        k.SceneStaat.TrackBarSluier = 255;
        k.SceneStaat.TrackBarStaafHoogte = 160;
        const QImage zonder = Beeld(t, "routara_3d_zonder_staven");
        // The pixels a picture changed against the one without bars.
        auto veranderd = [&](const QImage& b) {
          int n = 0;
          for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
              const QColor p = zonder.pixelColor(x, y), q = b.pixelColor(x, y);
              n += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 40;
            }
          return n;
        };
        ASSERT_TRUE(k.Uitvoeren("DrieDgrafiekActn"));
        // Transformer loading after the nine-conductor load flow: the loaded part in the
        // transformer's colour, the room up to its rating in grey.
        ASSERT_TRUE(k.Acties["LoadDistrTrafoActn"].Enabled);
        ASSERT_TRUE(k.Uitvoeren("LoadDistrTrafoActn"));
        EXPECT_FALSE(k.Acties["CalcResultActn"].Checked);
        const TKaartScene& s = k.SceneRecords;
        ASSERT_GE(s.DrieDObjects.Count, 2);  // the loaded part and the room above it
        EXPECT_EQ(s.DrieDObjects[0].color1 >> 24, 192u);
        EXPECT_EQ(s.DrieDObjects[1].color1, SceneColour(0x808080, 50));
        EXPECT_GT(veranderd(Beeld(t, "routara_3d_trafobelasting")), 100);
        double sx, sy;
        // Delivery and consumption from the elements' own data (the window in edit mode): red
        // bars on the nodes that take power.
        t.Netwerk.NetwerkMode = nmEdit;
        ASSERT_TRUE(k.Uitvoeren("HalvorLoadGenActn"));
        EXPECT_FALSE(k.Acties["LoadDistrTrafoActn"].Checked);
        ASSERT_GT(s.DrieDObjects.Count, 0);
        EXPECT_EQ(s.DrieDObjects[0].color1, SceneColour(0x0000FF, 192));
        const QImage levering = Beeld(t, "routara_3d_levering");
        ASSERT_TRUE(StaafTop(k, s.DrieDObjects[0], sx, sy));
        const QColor top = levering.pixelColor(static_cast<int>(sx), static_cast<int>(sy) + 2);
        EXPECT_GT(top.red(), top.green() + 60) << sx << ", " << sy;
        // Customer counts: small consumers red at the foot, then white and blue (the height
        // track bar down, as a user sets it for counts in the hundreds).
        k.SceneStaat.TrackBarStaafHoogte = 40;
        ASSERT_TRUE(k.Uitvoeren("NumbCustActn"));
        ASSERT_GE(s.DrieDObjects.Count, 3);
        EXPECT_EQ(s.DrieDObjects[0].color1, SceneColour(0x0000FF, 100));
        EXPECT_EQ(s.DrieDObjects[1].color1, SceneColour(0xFFFFFF, 100));
        EXPECT_EQ(s.DrieDObjects[2].color1, SceneColour(0xFF0000, 100));
        const QImage klanten = Beeld(t, "routara_3d_verbruikers");
        EXPECT_GT(veranderd(klanten), 100);
        EXPECT_GT(Pixels(klanten, [](const QColor& c) { return c.blue() > c.red() + 60 && c.blue() > c.green() + 60; }), 30);
        // The region: one wide load bar at the centre of its placed nodes.
        k.SceneStaat.TrackBarStaafHoogte = 100;
        ASSERT_TRUE(k.Uitvoeren("HalvorAreaLoadGenActn"));
        ASSERT_GE(s.DrieDObjects.Count, 1);  // the load, then what the solar panels deliver
        EXPECT_EQ(s.DrieDObjects[0].color1, SceneColour(0x0000FF, 100));
        EXPECT_FLOAT_EQ(s.DrieDObjects[0].circlewidth, 0.32f);
        EXPECT_EQ(s.DrieDObjects[0].Knooppunt, nullptr);
        const QImage gebied = Beeld(t, "routara_3d_gebied");
        ASSERT_TRUE(StaafTop(k, s.DrieDObjects[0], sx, sy));
        EXPECT_GT(gebied.pixelColor(static_cast<int>(sx), static_cast<int>(sy) + 3).red(), 150);
        EXPECT_FALSE(schermafdruk::Schermafdruk(t.Kaart, "routara_3d_staven", QSize(1100, 760)).isNull());
      },
      [](TNetwerkVenster& v) {
        TNetwerk& n = *v.Netwerk();
        // Customer counts on the example's loads, and one region of every node.
        int32_t i = 0;
        for (TKnooppunt* kp : n.KnoopLijst)
          for (TElement* e : kp ? kp->ElementLijst : std::vector<TElement*>{})
            if (auto* b = dynamic_cast<TBelasting*>(e)) {
              b->Kleinverbruikers = 120 + 40 * i, b->Royaalverbruikers = 60, b->Grootverbruikers = 30 + 10 * i;
              ++i;
            }
        auto* gebied = new TSelectie();
        gebied->Naam = "@Rietveld";
        for (TKnooppunt* kp : n.KnoopLijst)
          if (kp) gebied->KardonObjecten.push_back(kp);
        n.SelectieLijst.push_back(gebied);
        v.MLF9Berekening(true);
        ASSERT_EQ(v.ActiveResultaat, b9LF);
      });
  if (!overgeslagen.empty()) GTEST_SKIP() << "De 3D-kaart is niet getest: " << overgeslagen;
}

TEST(Routara3D, ThePDOnlineWallsAlongTheMeasuredCable) {
  std::string kabelNaam;
  const std::string overgeslagen = MetRoutara3D(
      "routara3dlagen_pdonline_gui_test",
      [&](TRoutara3D& t) {
        TKaartVenster& k = t.Kaart.Logica();
        ASSERT_TRUE(k.Acties["OntladingsViewActn"].Enabled);
        // Four days of one file, the third without data.
        const fs::path meting = t.Map / "meting.txt";
        {
          std::ofstream uit(meting);
          uit << "PD-Online export\nDATE-TIME;TIME;POS;VAL;X\n";
          for (int d : {1, 2, 4})
            for (int pos = 0; pos < 1000; pos += 40)
              uit << (d < 10 ? "0" : "") << d << "-03-2026;10:00;" << pos << ";" << (pos % 200 == 0 ? 900 * d : 2 + (pos / 40) % 3)
                  << ";0\n";
        }
        t.UI.AnswerPick(true, {0});
        t.UI.AnswerOpenFile(true, {meting.string()});
        ASSERT_TRUE(k.Uitvoeren("OntladingsViewActn"));
        ASSERT_TRUE(k.Film.bOntladingen);
        EXPECT_EQ(k.Film.OntladingsData.size(), 4u);
        EXPECT_FALSE(k.Acties["EditModeActn"].Enabled);
        EXPECT_GT(k.SceneRecords.Ontladingen.Count, 0);
        // Stepped to the last day, paused.
        k.Film.FilmVolgNr = 3;
        ZetOntladingenTimer(k.Film, false);
        k.SceneStaat.TrackBarSluier = 255;
        ShowDischargeFrame(k);
        const QImage gb = Beeld(t, "routara_3d_pdonline");
        // Red walls where the discharges are largest, green where they are small, the orange
        // play control with the day written in the top left corner.
        const int rood = Pixels(gb, [](const QColor& c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; });
        const int groen = Pixels(gb, [](const QColor& c) { return c.green() > 170 && c.red() < 150 && c.blue() < 120; });
        EXPECT_GT(rood, 30);
        EXPECT_GT(groen, 30);
        const QColor kast = gb.pixelColor(14, 50);
        EXPECT_GT(kast.red(), 180);
        EXPECT_LT(kast.blue(), 80);
        EXPECT_FALSE(schermafdruk::Schermafdruk(t.Kaart, "routara_3d_pdonline_venster", QSize(1100, 760)).isNull());
        // Off: the walls go.
        ASSERT_TRUE(k.Uitvoeren("OntladingsViewActn"));
        EXPECT_FALSE(k.Film.bOntladingen);
        EXPECT_EQ(k.SceneRecords.Ontladingen.Count, 0);
      },
      [&](TNetwerkVenster& v) {
        // The example's longest street cable (both ends placed, under 150 m apart) gets a
        // measurement folder.
        TKabel* lang = nullptr;
        double langste = 0;
        for (TTak* tk : v.Netwerk()->TakLijst)
          if (auto* kb = dynamic_cast<TKabel*>(tk); kb && kb->FirstKnoop && kb->SecKnoop) {
            const double d = GetPointDistance(kb->FirstKnoop->GX, kb->FirstKnoop->GY, kb->SecKnoop->GX, kb->SecKnoop->GY);
            if (d < 150 && d > langste) lang = kb, langste = d;
          }
        ASSERT_NE(lang, nullptr);
        lang->Bijzonderheden.Add("PD-OL=" + (fs::path(testpaths::BinaryDir()) / "routara3dlagen_pdonline_gui_test").string());
        kabelNaam = lang->Naam;
      },
      [](TRZOptions& o) { o.OntladingModeEnabled = true; });
  if (!overgeslagen.empty()) GTEST_SKIP() << "De 3D-kaart is niet getest: " << overgeslagen;
}

TEST(Routara3D, TheHeatMapStepsWithTheProfileFilm) {
  const int32_t stappen = 24;
  const std::string overgeslagen = MetRoutara3D(
      "routara3dlagen_heatmap_gui_test",
      [&](TRoutara3D& t) {
        TKaartVenster& k = t.Kaart.Logica();
        ASSERT_TRUE(t.Beeld.Effecten());
        k.angle_y = 0.35;
        k.SceneStaat.TrackBarSluier = 255;
        ASSERT_TRUE(k.Uitvoeren("HeatMapActn"));
        ASSERT_TRUE(k.Uitvoeren("PatroonViewActn"));
        ASSERT_TRUE(k.Film.bPatroon);
        const int32_t nacht = k.SceneRecords.HeatMapCircles.Count;  // midnight: barely any drop
        const QImage voor = Beeld(t, "routara_3d_heatmap_nacht");
        // Stepped to midday, as the play control's step-forward button does.
        for (int32_t i = 0; i < 12; ++i) {
          TMuis m;
          m.X = 240, m.Y = 30;
          k.MouseDown(m);
          k.MouseUp(m);
        }
        ASSERT_EQ(k.Film.PatroonIdx, 12);
        const TKaartScene& s = k.SceneRecords;
        ASSERT_GT(s.HeatMapCircles.Count, 0);
        EXPECT_GE(s.HeatMapCircles.Count, nacht);
        // Every disc is cold and darker than at night: the voltages are lowest at midday.
        uint32_t donkerst = 255;
        for (int32_t i = 0; i < s.HeatMapCircles.Count; ++i) {
          EXPECT_EQ(s.HeatMapCircles[i].heatmaptype, THeatMapType::hmCold);
          donkerst = std::min(donkerst, s.HeatMapCircles[i].color1 & 0xFF);
        }
        EXPECT_LT(donkerst, 200u);
        const QImage middag = Beeld(t, "routara_3d_heatmap_middag");
        int anders = 0, koud = 0;
        for (int y = 0; y < middag.height(); ++y)
          for (int x = 0; x < middag.width(); ++x) {
            const QColor a = voor.pixelColor(x, y), b = middag.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60) continue;
            ++anders;
            koud += std::max(b.green(), b.blue()) > b.red() + 25 ? 1 : 0;
          }
        EXPECT_GT(anders, 500);
        EXPECT_GE(koud * 10, anders * 6) << koud << " of " << anders;
        EXPECT_FALSE(schermafdruk::Schermafdruk(t.Kaart, "routara_3d_heatmap_film", QSize(1100, 760)).isNull());
      },
      [&](TNetwerkVenster& v) { routara3d::NetbelastingOverEenDag(v, stappen); },
      [](TRZOptions& o) { o.HeatMapSize = 20; });
  if (!overgeslagen.empty()) GTEST_SKIP() << "De 3D-kaart is niet getest: " << overgeslagen;
}

}  // namespace
}  // namespace routara3dlagen_gui_test
}  // namespace wexa
