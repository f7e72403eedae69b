// The map window as a person sees it: a network over the tiles of a loopback tile server, and
// with no server a plain background that says why.
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <filesystem>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/kaartnepvenster.h"
#include "core/windows/map/routaraopties.h"
#include "gui/map/froutara.h"
#include "lusserver.h"
#include "schermafdruk.h"

namespace wexa {
namespace routara_gui_test {
namespace {

namespace fs = std::filesystem;

// A tile of one pale colour with a darker border, as PNG bytes.
std::string TegelPng() {
  QImage img(256, 256, QImage::Format_RGB32);
  img.fill(QColor(170, 211, 223));
  QPainter p(&img);
  p.setPen(QColor(120, 160, 170));
  p.drawRect(0, 0, 255, 255);
  p.end();
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return b.toStdString();
}

struct Netwerk {
  TNetwerk* n = CreateNetwork();
  Netwerk() {
    TSheet* blad = CreateSheet(n);
    n->SheetLijst.push_back(blad);
    TKnooppunt* vorige = nullptr;
    for (int i = 0; i < 8; ++i) {
      TKnooppunt* k = CreateNode(n);
      n->KnoopLijst.push_back(k);
      AddNodePresentation(k, blad, 0, 0)->TekenKleur1 = 0x800000;  // navy: the nodes take their own colour
      k->GX = 155000 + 150.0 * i;
      k->GY = 463000 + (i % 2 ? 120.0 : 0.0);
      if (vorige) {
        TTak* t = CreateBranch(n, 2, vorige, k);
        t->ForceUndeleted = true;
        n->TakLijst.push_back(t);
      }
      vorige = k;
    }
  }
  ~Netwerk() {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
};

bool Wacht(TRoutaraForm& f, int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents();
    f.VerwerkTegels();
    if (f.TegelsGeladen() + f.TegelsMislukt() > 0 && f.TegelsKlaar()) return true;
    QThread::msleep(20);
  }
  return false;
}

int TelKleur(const QImage& img, QColor kleur, int marge) {
  int n = 0;
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2) {
      const QColor c = img.pixelColor(x, y);
      if (std::abs(c.red() - kleur.red()) <= marge && std::abs(c.green() - kleur.green()) <= marge &&
          std::abs(c.blue() - kleur.blue()) <= marge)
        ++n;
    }
  return n;
}

TEST(RoutaraVenster, TheNetworkOverTilesAndOfflineOverAPlainBackground) {
  schermafdruk::ZorgVoorApplicatie();
  const std::string png = TegelPng();
  test::TLusServer server([&](const std::string& v) {
    return v.find(".png") != std::string::npos ? test::TLusServer::Http(200, "image/png", png)
                                               : test::TLusServer::Http(404, "text/plain", "nee");
  });
  const fs::path cache = fs::path(testpaths::BinaryDir()) / "routara_gui_test";
  fs::remove_all(cache);
  fs::create_directories(cache);
  Netwerk net;
  test::TNepKaartVenster venster(net.n);
  RZGlobalOptions = TRZOptions{};
  RZGlobalOptions.MapTileCache = cache.string();
  RZGlobalOptions.TegelServer = server.Adres;
  RZGlobalOptions.GeenSetFile = true;
  {
    TRoutaraForm f;
    f.Logica().NetwerkVensters = [&] { return std::vector<TKaartNetwerkVenster*>{&venster}; };
    f.resize(1000, 700);
    f.Open();
    ASSERT_TRUE(Wacht(f, 20000));
    ASSERT_GT(f.TegelsGeladen(), 0);
    EXPECT_GT(f.Logica().SceneRecords.KnoopCircles.Count, 7);
    const QImage img = schermafdruk::Schermafdruk(f, "routara_tegels");
    EXPECT_GT(TelKleur(img, QColor(170, 211, 223), 40), 1000);  // tiles under the veil
    EXPECT_GT(TelKleur(img, QColor(0, 0, 128), 50), 10);        // the nodes
    EXPECT_TRUE(f.StatusTekst(4).isEmpty());
    EXPECT_FALSE(server.Verzoeken().empty());
  }
  // No tile server and an empty cache: the network on a plain background, and the reason.
  fs::remove_all(cache);
  fs::create_directories(cache);
  RZGlobalOptions.TegelServer = "http://127.0.0.1:1";
  TRoutaraForm f;
  f.Logica().NetwerkVensters = [&] { return std::vector<TKaartNetwerkVenster*>{&venster}; };
  f.resize(1000, 700);
  f.Open();
  ASSERT_TRUE(Wacht(f, 20000));
  EXPECT_EQ(f.TegelsGeladen(), 0);
  EXPECT_TRUE(f.StatusTekst(4).startsWith("Geen kaarttegels")) << f.StatusTekst(4).toStdString();
  const QImage img = schermafdruk::Schermafdruk(f, "routara_offline");
  EXPECT_GT(TelKleur(img, QColor(0, 0, 128), 50), 10);
  EXPECT_GT(TelKleur(img, QColor(236, 236, 230), 4), 1000);  // the plain background
}

}  // namespace
}  // namespace routara_gui_test
}  // namespace wexa
