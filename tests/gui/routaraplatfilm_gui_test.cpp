// The profile film in the flat map view (no OpenGL context on the offscreen platform): the play
// control stands in the top left corner as in the 3D view, with its buttons and the film's
// date, and goes when the film stops.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/kaartnepvenster.h"
#include "core/windows/map/routaraopties.h"
#include "gui/map/froutara.h"
#include "gui/map/glkaart.h"
#include "platform/datetime.h"
#include "schermafdruk.h"
#include "testmappen.h"

namespace wexa {
namespace routaraplatfilm_gui_test {
namespace {

// Two nodes along a cable, their load-flow voltages over a day's four moments.
struct ProfielNet {
  TNetwerk* n = CreateNetwork();
  ProfielNet() {
    TSheet* blad = CreateSheet(n);
    n->SheetLijst.push_back(blad);
    n->Resultaten.Include(bLF);
    n->LFSubResultaat = sbLFp;
    n->LFResult = new TLFNetwerkResult();
    n->LFResult->ViewIndex = -1;
    for (int u = 0; u < 4; ++u) n->LFResult->Control.PatroonTijden.push_back(EncodeDate(2026, 6, 15) + u / 4.0);
    TKnooppunt* vorige = nullptr;
    for (int i = 0; i < 2; ++i) {
      TKnooppunt* k = CreateNode(n);
      n->KnoopLijst.push_back(k);
      AddNodePresentation(k, blad, 0, 0)->TekenKleur1 = 0x800000;
      k->GX = 155000 + 200.0 * i, k->GY = 463000, k->Unom = 0.4;
      k->LFResult = new TLFKnoopResult();
      k->LFResult->Umod = {0.4f, 0.39f, 0.38f, 0.39f};
      k->LFResult->Berekend = {true, true, true, true};
      k->Resultaten.Include(bLF);
      if (vorige) {
        TTak* t = CreateBranch(n, 2, vorige, k);
        t->ForceUndeleted = true;
        n->TakLijst.push_back(t);
      }
      vorige = k;
    }
  }
  ~ProfielNet() {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
};

TEST(RoutaraPlatFilm, ThePlayControlShowsInTheFlatView) {
  schermafdruk::ZorgVoorApplicatie();
  ProfielNet net;
  test::TNepKaartVenster venster(net.n);
  venster.Blad = net.n->SheetLijst.front();
  venster.ResultMode = true;
  venster.Resultaat = bLF;
  RZGlobalOptions = TRZOptions{};
  RZGlobalOptions.MapTileCache = (test::RunMap() / "routaraplatfilm_gui_test").string();
  RZGlobalOptions.TegelServer = "http://127.0.0.1:1";
  RZGlobalOptions.GeenSetFile = true;
  TRoutaraForm f;
  f.Logica().NetwerkVensters = [&] { return std::vector<TKaartNetwerkVenster*>{&venster}; };
  f.resize(1000, 700);
  f.Open();
  QCoreApplication::processEvents();
  if (f.DrieDBeeld() && f.DrieDBeeld()->Beschikbaar()) GTEST_SKIP() << "this display draws in 3D";
  TKaartVenster& k = f.Logica();
  ASSERT_TRUE(k.Acties["PatroonViewActn"].Enabled);
  ASSERT_TRUE(k.Uitvoeren("PatroonViewActn"));
  ASSERT_TRUE(k.Film.bPatroon);
  // Stepped once, as the step-forward button does.
  TMuis m;
  m.X = 240, m.Y = 30;
  k.MouseDown(m);
  k.MouseUp(m);
  ASSERT_EQ(k.Film.PatroonIdx, 2);
  k.Render();
  QCoreApplication::processEvents();
  QWidget* beeld = f.centralWidget();
  ASSERT_NE(beeld, nullptr);
  const QImage b = beeld->grab().toImage();
  b.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "routara_plat_film.png").string()));
  EXPECT_FALSE(schermafdruk::Schermafdruk(f, "routara_plat_film_venster").isNull());
  // The orange box with the day written in white, the grey panel, the five grey buttons.
  const QColor kast = b.pixelColor(14, 50);
  EXPECT_GT(kast.red(), 180);
  EXPECT_LT(kast.blue(), 80);
  int wit = 0;
  for (int y = 40; y < 70; ++y)
    for (int x = 10; x < 100; ++x) wit += b.pixelColor(x, y).lightness() > 235 ? 1 : 0;
  EXPECT_GT(wit, 30);
  const QColor paneel = b.pixelColor(120, 30);
  EXPECT_NEAR(paneel.red(), paneel.blue(), 12);
  for (int x : {166, 191, 216, 241, 266}) {
    const QColor knop = b.pixelColor(x - 9, 22);
    EXPECT_LT(knop.lightness(), 140) << x;
  }
  // The knob two thirds along its track (step 2 of 1..3).
  EXPECT_GT(b.pixelColor(124 + 90 + 2, 12).lightness(), 200);
  // The film off: the corner shows the map again.
  ASSERT_TRUE(k.Uitvoeren("PatroonViewActn"));
  k.Render();
  QCoreApplication::processEvents();
  const QImage na = beeld->grab().toImage();
  EXPECT_LT(na.pixelColor(14, 50).red(), 240);
  EXPECT_GT(na.pixelColor(14, 50).blue(), 150);
}

}  // namespace
}  // namespace routaraplatfilm_gui_test
}  // namespace wexa
