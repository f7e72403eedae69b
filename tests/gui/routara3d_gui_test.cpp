// The map's 3D view as a person sees it: the low-voltage example, placed on the map and after
// its network loading, opened through the main window's "Routara" action, tilted, with the
// voltage colour range and the load bars, over a plain background (no tile server is reached).
// The view needs an OpenGL context: the offscreen platform offers one only on an X display,
// so CTest runs this case under xvfb-run as well; without one it says so and is skipped.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtGui/QAction>
#include <QtGui/QImage>

#include <cstdlib>
#include <filesystem>

#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/main/programma.h"
#include "core/windows/map/kaartcamera.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/main/fkardon.h"
#include "gui/main/programma.h"
#include "gui/map/froutara.h"
#include "gui/map/glkaart.h"
#include "gui/network/netwerkkoppeling.h"
#include "platform/uifake.h"
#include "schermafdruk.h"
#include "testpaths.h"

namespace wexa {
namespace routara3d_gui_test {
namespace {

namespace fs = std::filesystem;

// Every node at a place from its first presentation on the sheets (half a metre per sheet
// unit, around a point of the national grid), its house connections a little beside it.
void Plaats(TNetwerk& n) {
  int i = 0;
  for (TKnooppunt* k : n.KnoopLijst) {
    if (!k) continue;
    const auto* p = k->Presentaties.empty() ? nullptr : dynamic_cast<TKnooppuntPresentatie*>(k->Presentaties[0]);
    k->GX = 155000 + (p ? p->X * 0.5 : i * 3.0);
    k->GY = 463000 - (p ? p->Y * 0.5 : 0.0);
    int j = 0;
    for (TElement* e : k->ElementLijst)
      if (auto* a = dynamic_cast<TAansluiting*>(e)) {
        a->GX = k->GX + 6 + 3 * j;
        a->GY = k->GY + 6;
        ++j;
      }
    ++i;
  }
}

TEST(Routara3D, TheExampleTiltedWithColoursAndBarsAndItsPicture) {
  schermafdruk::ZorgVoorApplicatie();
  const fs::path map = fs::path(testpaths::BinaryDir()) / "routara3d_gui_test";
  fs::remove_all(map);
  fs::create_directories(map / "config");
  fs::create_directories(map / "data");
  fs::create_directories(map / "cache");
  setenv("XDG_CONFIG_HOME", (map / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (map / "data").c_str(), 1);
  const fs::path voorbeeld = map / "lv-example.wnf";
  fs::copy_file(fs::path(testpaths::SourceDir()) / "examples" / "lv-example.wnf", voorbeeld);
  std::string overgeslagen;
  TProgrammaLevensduur levensduur;
  InitSettings();
  IgnoreNoTypes = true;
  std::vector<std::string> args = {"wexa", voorbeeld.string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  TProgrammaHaken haken;
  haken.Koppelen = [](TKardonKoppelingen& k) { KoppelNetwerkVenster(k); };
  haken.NaStart = [&](TKardonForm& f) {
    TScriptedUserInterface ui;
    ui.Strict = false;
    TUserInterfaceScope scope{ui};
    ASSERT_FALSE(f.NetwerkVensters().empty());
    auto* v = dynamic_cast<TNetwerkVenster*>(f.NetwerkVensters().front());
    ASSERT_TRUE(v && v->Netwerk());
    Plaats(*v->Netwerk());
    v->MNetbelastingsBerekening(true);
    ASSERT_EQ(v->ActiveResultaat, bLS);
    RZGlobalOptions = TRZOptions{};
    RZGlobalOptions.CoordSysteem = 0;
    RZGlobalOptions.MapTileCache = (map / "cache").string();
    RZGlobalOptions.TegelServer = "http://127.0.0.1:1";
    RZGlobalOptions.GeenSetFile = true;
    QAction* routara = f.Actie("RoutaraAction");
    ASSERT_NE(routara, nullptr);
    routara->trigger();
    TRoutaraForm* r = TRoutaraForm::Instance(false);
    ASSERT_NE(r, nullptr);
    r->resize(1100, 760);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 3000) {  // the first frame makes the context
      QCoreApplication::processEvents();
      if (r->DrieDBeeld() && r->DrieDBeeld()->Beschikbaar()) break;
      QThread::msleep(20);
    }
    TGLKaart* gl = r->DrieDBeeld();
    if (!gl || !gl->Beschikbaar()) {
      overgeslagen = gl ? gl->Fout().toStdString() : "geen OpenGL-context op dit scherm";
      EXPECT_FALSE(r->StatusTekst(4).isEmpty());  // the window says why it draws flat
      r->close();
      f.close();
      return;
    }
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
    r->close();
    f.close();
  };
  EXPECT_EQ(ProgramMain(static_cast<int>(args.size()), argv.data(), haken), 0);
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
  if (!overgeslagen.empty()) GTEST_SKIP() << "De 3D-kaart is niet getest: " << overgeslagen;
}

}  // namespace
}  // namespace routara3d_gui_test
}  // namespace wexa
