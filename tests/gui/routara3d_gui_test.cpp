// The map's 3D view as a person sees it: the low-voltage example, placed on the map and after
// its network loading, opened through the main window's "Routara" action, tilted, with the
// voltage colour range and the load bars, over a plain background (no tile server is reached).
// The view needs an OpenGL context: the offscreen platform offers one only on an X display,
// so CTest runs this case under xvfb-run as well; without one it says so and is skipped.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <string>
#include <vector>

#include "core/windows/map/kaartcamera.h"
#include "gui/map/glstuurprogramma.h"
#include "routara3dstart.h"

namespace wexa {
namespace routara3d_gui_test {
namespace {

namespace fs = std::filesystem;

TEST(Routara3D, TheExampleTiltedWithColoursAndBarsAndItsPicture) {
  const std::string overgeslagen = routara3d_start::MetRoutara3D("routara3d_gui_test", [](routara3d_start::TRoutara3D& t) {
    TRoutaraForm* r = &t.Kaart;
    TGLKaart* gl = &t.Beeld;
    TScriptedUserInterface& ui = t.UI;
    const fs::path& map = t.Map;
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
    // A folder that does not exist: the failure is said with its cause and nothing is left.
    ui.AnswerSaveFile(true, (map / "weg" / "kaart.bmp").string());
    EXPECT_TRUE(k.Uitvoeren("BeeldOpslaanActn"));
    EXPECT_EQ(ui.Asked.back().Text, "Fout bij het opslaan van de afbeelding " + (map / "weg" / "kaart.bmp").string() +
                                        ": No such file or directory");
    EXPECT_FALSE(fs::exists(map / "weg" / "kaart.bmp"));
  });
  if (!overgeslagen.empty()) GTEST_SKIP() << "De 3D-kaart is niet getest: " << overgeslagen;
}

// What the screen holds of the 3D view, without asking it to paint: the window's pixels as
// the display shows them, cut to the view. The events are handled first and the paints they
// asked for have run; nothing else makes a frame.
QImage ZoalsGetoond(TRoutaraForm& r, TGLKaart& gl) {
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  const QPixmap scherm = r.screen()->grabWindow(r.winId());
  return scherm.toImage().copy(QRect(gl.mapTo(&r, QPoint(0, 0)), gl.size()));
}

// The window brought to the front, and its view as shown then.
QImage VoorOp(TRoutaraForm& r, TGLKaart& gl) {
  r.show();
  r.raise();
  r.activateWindow();
  return ZoalsGetoond(r, gl);
}

// A pixel near (x, y) that carries the colour c drawn at alpha 192 over the background.
bool KleurBij(const QImage& img, double x, double y, QColor c, QColor achter, int straal) {
  auto menging = [](int kn, int ac) { return (kn * 192 + ac * 63) / 255; };
  for (int dy = -straal; dy <= straal; ++dy)
    for (int dx = -straal; dx <= straal; ++dx) {
      const int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
      if (px < 0 || py < 0 || px >= img.width() || py >= img.height()) continue;
      const QColor p = img.pixelColor(px, py);
      if (std::abs(p.red() - menging(c.red(), achter.red())) < 45 &&
          std::abs(p.green() - menging(c.green(), achter.green())) < 45 &&
          std::abs(p.blue() - menging(c.blue(), achter.blue())) < 45)
        return true;
    }
  return false;
}

// The first frame of a session as it comes (the settings' line width, never a rebuild forced),
// then the mouse resting on a node: the view shows the cables at once and the node's info
// panel after the hover, with no repaint asked for by the test.
TEST(Routara3D, TheFirstFrameShowsTheCablesAndAHoverTheInfoPanel) {
  const std::string overgeslagen = routara3d_start::MetRoutara3D("routara3d_eerste", [](routara3d_start::TRoutara3D& t) {
    TRoutaraForm& r = t.Kaart;
    TGLKaart& gl = t.Beeld;
    TKaartVenster& k = r.Logica();
    const QImage eerste = VoorOp(r, gl);
    eerste.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_3d_eerste.png").string()));
    ASSERT_FALSE(eerste.isNull());
    // Under the leak check the driver that drew the frame stays loaded to the end: unloaded by
    // the window system before the check, what its globals hold would be reported as lost.
    if (IsLekcontroleBuild()) {
      const std::vector<std::string> gehouden = HoudGLStuurprogrammaGeladen();
      EXPECT_TRUE(std::any_of(gehouden.begin(), gehouden.end(),
                              [](const std::string& p) { return p.find("/dri/") != std::string::npos; }))
          << gehouden.size();
    }
    EXPECT_EQ(k.SceneStaat.TrackBarLijndikte, k.Opties.Lijndikte);
    const TSceneFrame& fr = k.SceneRecords.Frame;
    const QColor achter = QColor::fromRgba(fr.Grond);
    // The middle of every cable on the screen shows the cable.
    int lijnen = 0, gezien = 0;
    for (int32_t i = 0; i < k.SceneRecords.TakLines.Count; ++i) {
      const TTakLine& l = k.SceneRecords.TakLines[i];
      if (std::hypot(l.x2 - l.x1, l.y2 - l.y1) < 0.02) continue;  // too short to tell from its nodes
      double sx, sy;
      if (!ProjecteerPunt(fr.View, fr.Proj, eerste.width(), eerste.height(), (l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2, 0, sx,
                          sy))
        continue;
      if (sx < 60 || sy < 60 || sx > eerste.width() - 60 || sy > eerste.height() - 60) continue;
      ++lijnen;
      gezien += KleurBij(eerste, sx, sy, QColor::fromRgba(l.color), achter, 2) ? 1 : 0;
    }
    EXPECT_GT(lijnen, 5);
    EXPECT_GE(gezien * 10, lijnen * 6) << gezien << " of " << lijnen << " cables seen";
    // The mouse rests on a node: its panel shows beside the mouse, with its text.
    const TKnoopCircle* doel = nullptr;
    double mx = 0, my = 0;
    for (int32_t i = 0; i < k.SceneRecords.KnoopCircles.Count && !doel; ++i) {
      const TKnoopCircle& c = k.SceneRecords.KnoopCircles[i];
      if (!ProjecteerPunt(fr.View, fr.Proj, eerste.width(), eerste.height(), c.x1, c.y1, 0, mx, my)) continue;
      if (mx > 100 && my > 100 && mx < eerste.width() - 400 && my < eerste.height() - 150) doel = &c;
    }
    ASSERT_NE(doel, nullptr);
    QWidget* vlak = r.centralWidget();
    const QPointF p(std::round(mx), std::round(my));
    QMouseEvent e(QEvent::MouseMove, p, vlak->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vlak, &e);
    ASSERT_NE(k.Wijzen.PointedKnooppunt, nullptr);  // this node or one drawn over it
    const QImage gewezen = ZoalsGetoond(r, gl);
    gewezen.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_3d_gewezen.png").string()));
    ASSERT_GT(k.Wijzen.PointedInfoWidth, 30) << "no frame has laid out the panel";
    const QRect paneel(k.Wijzen.PointedInfoX, k.Wijzen.PointedInfoY, k.Wijzen.PointedInfoWidth, 36);
    ASSERT_TRUE(QRect(QPoint(0, 0), gewezen.size()).contains(paneel));
    // The panel's rows over what lay there before the hover, with the dark glyphs of its text.
    int anders = 0, donker = 0, alle = 0;
    for (int y = paneel.top() + 2; y < paneel.bottom() - 1; ++y)
      for (int x = paneel.left() + 24; x < paneel.right() - 2; ++x) {
        const QColor c = gewezen.pixelColor(x, y), v = eerste.pixelColor(x, y);
        ++alle;
        anders += std::abs(c.red() - v.red()) + std::abs(c.green() - v.green()) + std::abs(c.blue() - v.blue()) > 24;
        donker += c.lightness() < 60 ? 1 : 0;
      }
    EXPECT_GE(anders * 10, alle * 6) << "the panel drawn: " << anders << " of " << alle << " pixels changed";
    EXPECT_GT(donker, 30) << "the node's text in the panel";
    // Another multisampling in the options: the view is made anew and shows the network again.
    const TOptieStand oud = OptieStand(k.Opties);
    k.Opties.AntiAliasingLevel = oud.AntiAliasingLevel == 2 ? 4 : 2;
    k.OptiesGewijzigd(oud);
    TGLKaart* nieuw = r.DrieDBeeld();
    ASSERT_NE(nieuw, nullptr);
    EXPECT_EQ(nieuw->MonstersGevraagd(), k.Opties.AntiAliasingLevel);
    QElapsedTimer klok;
    klok.start();
    while (!nieuw->Beschikbaar() && klok.elapsed() < 3000) {
      QCoreApplication::processEvents();
      QThread::msleep(20);
    }
    ASSERT_TRUE(nieuw->Beschikbaar());
    const QImage weer = ZoalsGetoond(r, *nieuw);
    int knopen = 0;
    for (int32_t i = 0; i < k.SceneRecords.KnoopCircles.Count; ++i) {
      const TKnoopCircle& c = k.SceneRecords.KnoopCircles[i];
      double sx, sy;
      if (ProjecteerPunt(fr.View, fr.Proj, weer.width(), weer.height(), c.x1, c.y1, 0, sx, sy) && sx > 5 && sy > 5 &&
          sx < weer.width() - 5 && sy < weer.height() - 5)
        knopen += KleurBij(weer, sx, sy, QColor::fromRgba(c.color), achter, 1) ? 1 : 0;
    }
    EXPECT_GT(knopen, 10) << "the nodes in the view made anew";
  });
  if (!overgeslagen.empty()) GTEST_SKIP() << "De 3D-kaart is niet getest: " << overgeslagen;
}

// The mouse resting on a cable away from its nodes: the cable pulses in the 3D view, wider
// than it is drawn, at its own pixels beside the mouse (the info panel lies below the mouse).
TEST(Routara3D, ACablePointedByTheMousePulsesInTheView) {
  const std::string overgeslagen = routara3d_start::MetRoutara3D("routara3d_puls", [](routara3d_start::TRoutara3D& t) {
    TRoutaraForm& r = t.Kaart;
    TGLKaart& gl = t.Beeld;
    TKaartVenster& k = r.Logica();
    const QImage eerste = VoorOp(r, gl);
    ASSERT_FALSE(eerste.isNull());
    const TSceneFrame& fr = k.SceneRecords.Frame;
    const TKaartScene& s = k.SceneRecords;
    auto scherm = [&](float x, float y, double& sx, double& sy) {
      return ProjecteerPunt(fr.View, fr.Proj, eerste.width(), eerste.height(), x, y, 0, sx, sy);
    };
    // A long cable in the view whose middle lies far from every node.
    QPointF a, b;
    bool gevonden = false;
    for (int32_t i = 0; i < s.TakLines.Count && !gevonden; ++i) {
      const TTakLine& l = s.TakLines[i];
      double x1, y1, x2, y2;
      if (!scherm(l.x1, l.y1, x1, y1) || !scherm(l.x2, l.y2, x2, y2) || std::hypot(x2 - x1, y2 - y1) < 80) continue;
      const QPointF m((x1 + x2) / 2, (y1 + y2) / 2);
      if (m.x() < 100 || m.y() < 100 || m.x() > eerste.width() - 100 || m.y() > eerste.height() - 100) continue;
      bool vrij = true;
      for (int32_t j = 0; j < s.KnoopCircles.Count && vrij; ++j) {
        double kx, ky;
        vrij = !scherm(s.KnoopCircles[j].x1, s.KnoopCircles[j].y1, kx, ky) || std::hypot(kx - m.x(), ky - m.y()) > 30;
      }
      if (!vrij) continue;
      a = QPointF(x1, y1), b = QPointF(x2, y2);
      gevonden = true;
    }
    ASSERT_TRUE(gevonden) << "no cable to point at";
    const QPointF midden = (a + b) / 2;
    QWidget* vlak = r.centralWidget();
    const QPointF p(std::round(midden.x()), std::round(midden.y()));
    QMouseEvent e(QEvent::MouseMove, p, vlak->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vlak, &e);
    ASSERT_GT(k.SceneRecords.PointedLines.Count, 0) << "the cable is not pointed";
    // The pulse at its widest half.
    QElapsedTimer klok;
    klok.start();
    while (!(k.Wijzen.bTekenBlink && k.Wijzen.LineCounter >= 8) && klok.elapsed() < 3000) {
      QCoreApplication::processEvents();
      QThread::msleep(5);
    }
    ASSERT_TRUE(k.Wijzen.bTekenBlink);
    const QImage puls = ZoalsGetoond(r, gl);
    puls.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_3d_puls.png").string()));
    // Along the cable, up to 40 pixels either side of the mouse and within 4 pixels of it,
    // above the info panel: what changed.
    const QPointF richting = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF dwars(-richting.y(), richting.x());
    const QRect paneel(k.Wijzen.PointedInfoX, k.Wijzen.PointedInfoY - 2, std::max(1, k.Wijzen.PointedInfoWidth) + 4, 200);
    int anders = 0, alle = 0;
    for (int langs = -40; langs <= 40; ++langs)
      for (int opzij = -4; opzij <= 4; ++opzij) {
        const QPointF q = midden + richting * langs + dwars * opzij;
        const QPoint px(static_cast<int>(q.x()), static_cast<int>(q.y()));
        if (paneel.contains(px) || !QRect(QPoint(0, 0), puls.size()).contains(px)) continue;
        const QColor c = puls.pixelColor(px), v = eerste.pixelColor(px);
        ++alle;
        anders += std::abs(c.red() - v.red()) + std::abs(c.green() - v.green()) + std::abs(c.blue() - v.blue()) > 24;
      }
    ASSERT_GT(alle, 200);
    EXPECT_GT(anders * 10, alle) << anders << " of " << alle << " pixels at the cable changed";
  });
  if (!overgeslagen.empty()) GTEST_SKIP() << "De 3D-kaart is niet getest: " << overgeslagen;
}

}  // namespace
}  // namespace routara3d_gui_test
}  // namespace wexa
