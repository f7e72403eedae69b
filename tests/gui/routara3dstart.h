// The map's 3D view through the real entry point: the main routine opens a copy of the
// low-voltage example, its nodes are placed on the map from their sheet positions, the
// network loading runs and the main window's "Routara" action opens the map over a plain
// background (no tile server is reached). The view needs an OpenGL context, which the
// offscreen platform offers only on an X display: without one the reason is returned and
// the caller skips.
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtGui/QAction>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/network/netwerkvenster.h"
#include "eigenmap.h"
#include "gui/main/fkardon.h"
#include "gui/map/froutara.h"
#include "gui/map/glkaart.h"
#include "platform/datetime.h"
#include "platform/uifake.h"
#include "programmastart.h"
#include "schermafdruk.h"

namespace wexa::routara3d_start {

namespace fs = std::filesystem;

// Every node at a place from its first presentation on the sheets (half a metre per sheet
// unit, around a point of the national grid), its house connections a little beside it.
inline void Plaats(TNetwerk& n) {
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

struct TRoutara3D {
  TKardonForm& Hoofd;
  TNetwerkVenster& Netwerk;
  TRoutaraForm& Kaart;
  TGLKaart& Beeld;
  TScriptedUserInterface& UI;
  fs::path Map;  // the test's own folder
};

// The folder of the start going on (empty outside one): a fresh temporary folder per start,
// so that the same test run at once by two programs (the offscreen one and the one under a
// virtual X server) never shares or removes the other's files.
inline fs::path& HuidigeMap() {
  static fs::path map;
  return map;
}

// Runs doe on the opened map window; the reason when there was no OpenGL context, else "".
// voorbereid gets the network window before the map opens (unset: the network loading runs),
// opties the map settings before the map opens.
inline std::string MetRoutara3D(const std::string& naam, const std::function<void(TRoutara3D&)>& doe,
                                const std::function<void(TNetwerkVenster&)>& voorbereid = {},
                                const std::function<void(TRZOptions&)>& opties = {}) {
  schermafdruk::ZorgVoorApplicatie();
  const test::TEigenMap eigen(naam);
  const fs::path& map = eigen.Path();
  HuidigeMap() = map;
  fs::create_directories(map / "cache");
  std::string overgeslagen;
  programmastart::MetVoorbeeld(map, "lv-example.wnf", [&](TKardonForm& f, TNetwerkVenster& netwerk,
                                                          TScriptedUserInterface& ui) {
    TNetwerkVenster* v = &netwerk;
    Plaats(*v->Netwerk());
    if (voorbereid) {
      voorbereid(*v);
    } else {
      v->MNetbelastingsBerekening(true);
      ASSERT_EQ(v->ActiveResultaat, bLS);
    }
    RZGlobalOptions = TRZOptions{};
    RZGlobalOptions.CoordSysteem = 0;
    RZGlobalOptions.MapTileCache = (map / "cache").string();
    RZGlobalOptions.TegelServer = "http://127.0.0.1:1";
    RZGlobalOptions.GeenSetFile = true;
    if (opties) opties(RZGlobalOptions);
    // The window opens at its stored place and size, so its first frame is the one a user
    // gets (a later resize would build the scene again).
    const TWindowPlacement plaats = RoutaraPlacement;
    RoutaraPlacement = TWindowPlacement{0, 0, 1100, 760, false, false};
    QAction* routara = f.Actie("RoutaraAction");
    ASSERT_NE(routara, nullptr);
    routara->trigger();
    RoutaraPlacement = plaats;
    TRoutaraForm* r = TRoutaraForm::Instance(false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->size(), QSize(1100, 760));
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
    } else {
      TRoutara3D k{f, *v, *r, *gl, ui, map};
      // In the test's folder: what the map writes into the current folder (a tour's working
      // data) lands there, not where the test program runs.
      const fs::path was = fs::current_path();
      fs::current_path(map);
      doe(k);
      fs::current_path(was);
    }
  });
  HuidigeMap().clear();
  return overgeslagen;
}

}  // namespace wexa::routara3d_start

namespace wexa::routara3d {

namespace fs = std::filesystem;
using routara3d_start::Plaats;

// The same start for a test that takes the map window, its 3D view, the scripted user
// interface and the test's folder.
inline std::string MetDrieDKaart(const std::string& naam, const std::function<void(TNetwerkVenster&)>& voorbereid,
                                 const std::function<void(TRoutaraForm&, TGLKaart&, TScriptedUserInterface&,
                                                          const fs::path&)>& test) {
  return routara3d_start::MetRoutara3D(
      naam, [&](routara3d_start::TRoutara3D& t) { test(t.Kaart, t.Beeld, t.UI, t.Map); }, voorbereid);
}

// The network loading of the example over a day: its one moment spread over the hours, the
// voltages lowest and the branch loadings highest at midday (the example has no day profile).
inline void NetbelastingOverEenDag(TNetwerkVenster& v, int32_t stappen) {
  v.MNetbelastingsBerekening(true);
  ASSERT_EQ(v.ActiveResultaat, bLS);
  TNetwerk& n = *v.Netwerk();
  ASSERT_TRUE(n.LSResult);
  n.LSSubResultaat = sbLSprofiel;
  n.LSResult->ViewIndex = -1;
  n.LSResult->Control.ProfielTijden.clear();
  for (int32_t u = 0; u < stappen; ++u) n.LSResult->Control.ProfielTijden.push_back(EncodeDate(2026, 6, 15) + u / 24.0);
  auto vorm = [](int32_t u) { return std::pow(std::sin(3.14159265 * u / 24.0), 4); };
  for (TKnooppunt* kp : n.KnoopLijst)
    if (kp && kp->LSResult && !kp->LSResult->Umin.empty()) {
      const float u0 = kp->LSResult->Umin[0];
      kp->LSResult->Umin.resize(static_cast<size_t>(stappen));
      for (int32_t u = 0; u < stappen; ++u)
        kp->LSResult->Umin[static_cast<size_t>(u)] = static_cast<float>(u0 * (1 - 0.08 * vorm(u)));
    }
  for (TTak* tk : n.TakLijst)
    if (tk && tk->LSResult && !tk->LSResult->BelastinggraadMax.empty()) {
      const float b0 = tk->LSResult->BelastinggraadMax[0];
      tk->LSResult->BelastinggraadMax.resize(static_cast<size_t>(stappen));
      for (int32_t u = 0; u < stappen; ++u)
        tk->LSResult->BelastinggraadMax[static_cast<size_t>(u)] = static_cast<float>(b0 * (0.3 + vorm(u)));
    }
}

}  // namespace wexa::routara3d
