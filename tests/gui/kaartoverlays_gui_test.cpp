// WMS overlays as a person sees them: a translucent layer of a loopback WMS server over the
// map's tiles, and the layer editor listing the server's layers.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <filesystem>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/vrijgeven.h"
#include "core/windows/kaartnepvenster.h"
#include "core/windows/map/kaarttegelstaat.h"
#include "core/windows/map/layereditdialoog.h"
#include "core/windows/map/routaraopties.h"
#include "gui/map/flayeredit.h"
#include "gui/map/froutara.h"
#include "gui/map/glkaart.h"
#include "kaarttegelhulp.h"
#include "lusserver.h"
#include "platform/uifake.h"
#include "schermafdruk.h"
#include "testmappen.h"

namespace wexa {
namespace kaartoverlays_gui_test {
namespace {

namespace fs = std::filesystem;
using test::TLusServer;

// Returns the PNG bytes of a w by w picture painted by the callback. The ARGB format and the
// transparent fill keep unpainted pixels see-through in the file, and the painter is ended before
// the image is encoded so that all drawing is in it.
std::string Png(int w, const std::function<void(QPainter&)>& teken) {
  QImage img(w, w, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  teken(p);
  p.end();
  return kaarttest::AlsPng(img);
}

// Samples every second pixel each way, so about a quarter of the picture. The plain tile colour
// (170, 211, 223) fails all three limits, as red must exceed 170. The border colour (230, 20, 20)
// blended at 200/255 over that tile gives about (217, 61, 64) and counts.
int TelRood(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2) {
      const QColor c = img.pixelColor(x, y);
      if (c.red() > 170 && c.green() < 150 && c.blue() < 150) ++n;
    }
  return n;
}

// Named for the 3D entry too: under a virtual X server it runs again and draws through OpenGL.
TEST(Routara3D, AWMSLayerIsDrawnOverTheTilesAndHiddenAgain) {
  schermafdruk::ZorgVoorApplicatie();
  const std::string tegel = Png(256, [](QPainter& p) { p.fillRect(0, 0, 256, 256, QColor(170, 211, 223)); });
  // The overlay: red parcel borders on a transparent ground.
  const std::string overlay = Png(256, [](QPainter& p) {
    p.setPen(QPen(QColor(230, 20, 20), 6));
    p.drawRect(20, 20, 100, 80);
    p.drawRect(140, 120, 90, 110);
  });
  // The overlay picture is served only when the space in the layer name arrives as %20; with other
  // encoding no red reaches the map. The lambda holds both pictures by reference, so they are
  // declared before the server and outlive it.
  TLusServer server([&](const std::string& v) {
    if (v.find("REQUEST=GetMap") != std::string::npos && v.find("LAYERS=percelen%20rood") != std::string::npos)
      return TLusServer::Http(200, "image/png", overlay);
    if (v.find(".png") != std::string::npos) return TLusServer::Http(200, "image/png", tegel);
    return TLusServer::Http(404, "text/plain", "nee");
  });
  const fs::path cache = test::RunMap() / "kaartoverlays_gui_test";
  // Emptied first, so that pictures kept by an earlier run cannot stand in for requests to this
  // server.
  fs::remove_all(cache);
  fs::create_directories(cache);
  TNetwerk* n = CreateNetwork();
  n->SheetLijst.push_back(CreateSheet(n));
  TKnooppunt* k = CreateNode(n);
  n->KnoopLijst.push_back(k);
  k->GX = 155000, k->GY = 463000;
  test::TNepKaartVenster venster(n);
  // These options are global to the process: starting from defaults drops what another test set,
  // and they are filled in before the form is made.
  RZGlobalOptions = TRZOptions{};
  RZGlobalOptions.MapTileCache = cache.string();
  RZGlobalOptions.TegelServer = server.Adres;
  RZGlobalOptions.GeenSetFile = true;
  {
    TRoutaraForm f;
    f.Logica().NetwerkVensters = [&] { return std::vector<TKaartNetwerkVenster*>{&venster}; };
    f.resize(1000, 700);
    f.Open();
    auto o = std::make_unique<TWMSOverlay>();
    o->ServerURL = server.Adres + "/wms";
    o->LayerTitle = "Percelen";
    o->LayerName = "percelen rood";
    o->Alpha = 200;
    o->CoordType = 1;
    // Read after Open, so the overlay gets the zoom level the opened window really has.
    o->Zoomlevel = f.Logica().Beeld.zl;
    // The list takes ownership and o is null from here on. The overlays are built only after this,
    // when the list holds the new one.
    f.Logica().WMSOverlayList.push_back(std::move(o));
    TKaartTegelStaat::BouwWMSOverlays(f.Logica());
    QElapsedTimer t;
    t.start();
    // Being ready is not enough to stop: at least one tile must have loaded too. The loop handles
    // events and tiles on this thread, and gives up after 20 seconds.
    while (t.elapsed() < 20000 && !(f.TegelsGeladen() > 0 && f.TegelsKlaar())) {
      QCoreApplication::processEvents();
      f.VerwerkTegels();
      QThread::msleep(20);
    }
    ASSERT_TRUE(f.TegelsKlaar());
    // No veil over the tiles: the overlay's own red is counted.
    f.Logica().SceneStaat.TrackBarSluier = 0;
    f.Logica().Render();
    if (f.DrieDBeeld()) f.DrieDBeeld()->update();
    QCoreApplication::processEvents();
    // Only chooses the picture names, so the flat and the 3D run do not overwrite each other's
    // pictures.
    const bool ruimtelijk = f.DrieDBeeld() && f.DrieDBeeld()->Beschikbaar();
    QImage img = schermafdruk::Schermafdruk(f, ruimtelijk ? "routara_overlay_3d" : "routara_overlay");
    const int rood = TelRood(img);
    EXPECT_GT(rood, 200) << "the overlay's red borders over the tiles";
    // One request must begin with exactly this text, including the "?&"; the numbers of the box
    // are left open.
    bool gevraagd = false;
    for (const std::string& v : server.Verzoeken())
      gevraagd |= v.find("GET /wms?&SERVICE=WMS&VERSION=1.1.1&REQUEST=GetMap&SRS=EPSG:4326&BBOX=") == 0;
    EXPECT_TRUE(gevraagd);
    // Index 0 is the overlay added above; index 3 lies past it and must be refused with false.
    ASSERT_TRUE(ZetWMSOverlayZichtbaar(f, 0, false));
    EXPECT_FALSE(ZetWMSOverlayZichtbaar(f, 3, true));
    if (f.DrieDBeeld()) f.DrieDBeeld()->update();
    QCoreApplication::processEvents();
    img = schermafdruk::Schermafdruk(f, ruimtelijk ? "routara_overlay_3d_uit" : "routara_overlay_uit");
    // The limit follows the first count: with 201 red samples, integer division gives 20, so at
    // most 19 may remain.
    EXPECT_LT(TelRood(img), rood / 10);  // only the compass needle of the 3D view stays red
  }
  // The form's block has ended, so the window is gone before its network is freed.
  ClearNetwork(*n);
  FreeNetwork(n);
}

TEST(KaartOverlays, TheLayerEditorListsTheServersLayersWithoutBlocking) {
  schermafdruk::ZorgVoorApplicatie();
  // Four layers, one nested in another. The outer "Alles" has a title but no name and must not be
  // listed, which leaves three entries in document order: kadaster, percelen, bgt.
  const std::string caps = R"(<?xml version="1.0"?>
<!DOCTYPE WMT_MS_Capabilities SYSTEM "http://schemas.opengis.net/wms/1.1.1/WMS_MS_Capabilities.dtd">
<WMT_MS_Capabilities version="1.1.1"><Capability><Layer><Title>Alles</Title>
<Layer><Name>kadaster</Name><Title>Kadastrale kaart</Title><BoundingBox SRS="EPSG:28992"/>
<Layer><Name>percelen</Name><Title>Percelen</Title><BoundingBox SRS="EPSG:28992"/></Layer></Layer>
<Layer><Name>bgt</Name><Title>Basisregistratie grootschalige topografie</Title><BoundingBox SRS="EPSG:28992"/></Layer>
</Layer></Capability></WMT_MS_Capabilities>)";
  TLusServer server([&](const std::string& v) {
    return v.find("GETCAPABILITIES") != std::string::npos ? TLusServer::Http(200, "text/xml", caps)
                                                         : TLusServer::Http(404, "text/plain", "nee");
  });
  TWMSOverlay o;
  o.ServerURL = server.Adres + "/wms";
  o.LayerTitle = "Oud";
  TLayerEditDialoog d;
  // The dialog gets the overlay by pointer and OK writes into it, so o is declared first and
  // outlives both dialog and form.
  d.SetUp(nullptr, &o, 10, 500);
  TLayerEditForm f(d);
  f.show();
  ASSERT_EQ(f.PageControl1->currentIndex(), 1);
  f.BtnGetLayers->click();
  // Checked before any event is processed: the click has returned while the request still runs,
  // and the disabled button prevents a second one.
  EXPECT_TRUE(f.BezigMetLagen());
  EXPECT_FALSE(f.BtnGetLayers->isEnabled());
  QElapsedTimer t;
  t.start();
  while (f.BezigMetLagen() && t.elapsed() < 10000) {
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  ASSERT_FALSE(f.BezigMetLagen());
  ASSERT_EQ(f.CbxLayerEdit->count(), 3);
  EXPECT_EQ(f.CbxLayerEdit->currentText(), "Kadastrale kaart");
  EXPECT_TRUE(f.BtnGetLayers->isEnabled());
  const QImage img = schermafdruk::Schermafdruk(f, "routara_layeredit");
  // Every label is shown whole.
  for (QLabel* l : f.findChildren<QLabel*>())
    if (l->isVisible() && !l->text().isEmpty())
      EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << l->text().toStdString();
  EXPECT_GE(img.width(), 400);
  // The test request shows in the text window; OK writes the chosen layer.
  std::vector<std::string> regels;
  f.ToonTekst = [&](const std::string&, const std::vector<std::string>& r) { regels = r; };
  // Setting the index from code does not emit the combo box's activated signal, so the test tells
  // the dialog of the choice itself.
  f.CbxLayerEdit->setCurrentIndex(1);
  d.LayerGekozen(1);
  f.TestBtn->click();
  // Stops the test before regels[3] could be read out of range. The "&" on both sides of the layer
  // name below rules out a longer name or a list of layers.
  ASSERT_EQ(regels.size(), 6u);
  EXPECT_NE(regels[3].find("&LAYERS=percelen&"), std::string::npos) << regels[3];
  f.OKButton->click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(o.LayerName, "percelen");
  EXPECT_EQ(o.LayerTitle, "Percelen");
}

}  // namespace
}  // namespace kaartoverlays_gui_test
}  // namespace wexa
