/*
 * Runs the measuring and route modes as a state machine spread over v.Route, v.Film and the check
 * marks in v.Acties. A switch handler resets the state of its mode, ModusKlik passes clicks to the
 * mode that is on, and a route click leads to VraagRoutes, which hands the legs to a worker. The
 * answer comes back through RouteGepland, which drops outdated ones, stores the rest and has
 * ShowRouteStep draw them. Measurements and route lines share SceneRecords.MeasuredLines, so one
 * takes the place of the other. MarkeringenBouwen and MeetlijnOproepen turn the records into
 * buffers and draw calls.
 */
#include "core/windows/map/kaartroute.h"

#include <algorithm>
#include <cmath>

#include "core/engineering/geo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/windows/map/glyphen.h"
#include "core/windows/map/kaartdiensten.h"
#include "core/windows/map/kaartfilm.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/overlaybuffers.h"
#include "core/windows/map/providerkaart.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenebouw.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace kdienst = kaartdienst;

namespace {

// Label colours ($00BBGGRR) and line colours (ARGB).
constexpr uint32_t kGroen = 0x00FF00, kRood = 0x0000FF, kGeel = 0x00FFFF;
constexpr uint32_t kMeetLijn = PackARGB(255, 255, 255, 0), kRouteLijn = PackARGB(255, 0, 255, 255);
// Counts the open line too, so a measurement has at most 99 finished segments.
constexpr int32_t kMaxMeetLijnen = 100;
// Counts points, not lines: 10000 points make 9999 segments.
constexpr std::size_t kMaxRoutePunten = 10000;

void Status(TKaartVenster& v, int32_t panel, const std::string& tekst) {
  if (v.StatusPanel) v.StatusPanel(panel, tekst);
}

void Cursor(TKaartVenster& v, TKaartCursor c) {
  if (v.ZetCursor) v.ZetCursor(c);
}

// Switches the other modes off, in the given order, each through its own handler.
void ZetUit(TKaartVenster& v, std::initializer_list<const char*> namen) {
  for (const char* n : namen) {
    if (!v.Acties[n].Checked) continue;
    // The mark must be cleared before the handler runs, since the handler reads it to choose
    // between its on and off path. Callers do this before setting their own status text and
    // cursor, because the off path clears both.
    v.Acties[n].Checked = false;
    RouteCommando(v, n);
  }
}

// A route mode switched on or off: the route, the markers and the measured lines go, and a
// route still being asked for is dropped when it comes back.
void ResetRoute(TKaartVenster& v) {
  TKaartRoute& r = v.Route;
  // Tells the worker to stop before its next leg. The worker holds its own share of the flag, so
  // letting go of it on the next line leaves the flag alive for the worker.
  if (r.Afbreken) *r.Afbreken = true;
  r.Afbreken.reset();
  // An answer already on its way carries the old number, and RouteGepland ignores it. The flag
  // alone would not do, because a leg in progress may still finish.
  ++r.Generatie;
  r.Bezig = false;
  r.RoutePuntenCount = 0;
  r.MultiRoute.clear();
  r.RouteKnooplijst.clear();
  v.SceneRecords.MeasuredLines.Leeg();
  v.SceneRecords.PushPins.Leeg();
  TKaartFilm& f = v.Film;
  f.MultiRoute.clear();
  f.RouteTotDist = f.RouteTotTime = 0;
  f.bRoute = false;
  f.RouteIdx = 0;
}

// Kept apart from ResetRoute, which leaves the A-to-B result alone; ABRouteActnExecute calls both.
void ResetABRoute(TKaartVenster& v) {
  v.Route.ABRoute.reset();
  v.Film.ABRouteBestaat = false;
  v.Film.ABDistance = v.Film.ABTime = 0;
  v.Film.ABDirections = 0;
}

std::string GeenRoute(const std::string& reden) {
  std::string t = Vertaal("Geen route kunnen berekenen");
  if (!reden.empty()) t += "\n\n" + reden;
  return t;
}

// Sums the distances between neighbouring points. A point without a coordinate drops both segments
// that touch it: with four points of which the second has none, only the segment from third to
// fourth counts.
double GeoLengte(const TKaartVenster& v, const TGeoSerie& s) {
  double l = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    const TGeoPunt *a = s[i - 1], *b = s[i];
    // A point without a coordinate lies nowhere: it adds no length.
    if (!a || !b || a->X == 0 || a->Y == 0 || b->X == 0 || b->Y == 0) continue;
    l += MapDistance(v.Beeld, a->IX, a->IY, b->IX, b->IY);
  }
  return l;
}

// One leg to ask: from and to in national-grid metres.
struct TBeen {
  double ax, ay, bx, by;
};

// Fout empty means that no leg failed, though Routes may still be empty when the service had no
// route for any of them.
struct TRouteUitkomst {
  std::vector<kdienst::PlanResult> Routes;
  std::string Fout;
};

// Declared ahead because the continuation made in VraagRoutes calls it.
void RouteGepland(TKaartVenster& v, uint32_t generatie, bool ab, TRouteUitkomst uit);

// Asks the legs in order on the service worker (or here when the window has none). The first
// failure ends the asking; a leg the service has no route for is skipped.
void VraagRoutes(TKaartVenster& v, std::vector<TBeen> benen, bool ab) {
  TKaartRoute& r = v.Route;
  r.Bezig = true;
  // A fresh flag for each request, so cancelling an earlier one cannot stop this one.
  r.Afbreken = std::make_shared<std::atomic<bool>>(false);
  Cursor(v, TKaartCursor::Bezig);
  // The settings are copied into the task, so the worker does not read the window's options while
  // the user may change them.
  const kdienst::TDienstInstellingen d = kdienst::DienstInstellingen(v.Opties);
  const uint32_t generatie = r.Generatie;
  TKaartVenster* venster = &v;
  // The texts the worker may need, translated here on the user-interface thread.
  // The host of the services is set in the settings file only, not in the options dialog.
  const std::string nietIngesteld =
      Vertaal("De routedienst is niet ingesteld (Routara.ini, sectie Overig: DienstServer en DienstToken).");
  const std::string geenRoute = Vertaal("De routedienst gaf geen route.");
  // The task works on copies and does not use the window pointer itself; it only passes it to the
  // continuation it returns, which is the part that touches the window.
  auto taak = [d, benen = std::move(benen), ab, generatie, venster, eigen = r.Afbreken, nietIngesteld, geenRoute](
                  const std::atomic<bool>& afbreken) -> TDienstWerker::TVervolg {
    TRouteUitkomst uit;
    try {
      if (!IsDienstIngesteld(d)) throw kdienst::TDienstFout(nietIngesteld);
      auto transport = kdienst::MaakTransport(d, true);
      transport->Afbreken = &afbreken;
      auto dienst = kdienst::OpenRoutingService(d, {}, transport);
      if (!dienst) throw kdienst::TDienstFout("Geen geldig adres voor de routedienst: " + d.Server);
      for (const TBeen& b : benen) {
        // Two flags are tested between legs: eigen is raised by ResetRoute for this request,
        // afbreken comes from whoever runs the task.
        if (*eigen || afbreken) break;
        std::optional<kdienst::PlanResult> p = dienst->Plan(
            kdienst::TweePuntVerzoek(d, b.ax, b.ay, b.bx, b.by, kdienst::PlanMode::Fast, kdienst::Modality::Car));
        if (p) uit.Routes.push_back(std::move(*p));
        else if (ab) throw kdienst::TDienstFout(geenRoute);
      }
    } catch (const std::exception& e) {
      // Legs fetched before the failure stay in uit.Routes, but RouteGepland shows none of them
      // once Fout is filled.
      uit.Fout = e.what();
    }
    return [venster, generatie, ab, uit = std::move(uit)]() mutable {
      RouteGepland(*venster, generatie, ab, std::move(uit));
    };
  };
  TDienstWerker* werker = v.Diensten ? v.Diensten() : nullptr;
  if (werker) {
    werker->Zet(std::move(taak));
    return;
  }
  // Without a worker the task and its continuation both run here, so RouteGepland has finished
  // before this function returns.
  const std::atomic<bool> nooit{false};
  if (TDienstWerker::TVervolg vervolg = taak(nooit)) vervolg();
}

// The answer of the routing service, on the user-interface thread.
void RouteGepland(TKaartVenster& v, uint32_t generatie, bool ab, TRouteUitkomst uit) {
  TKaartRoute& r = v.Route;
  // Must come before any change of state: the flag, cursor and Bezig may by now belong to a newer
  // request.
  if (generatie != r.Generatie) return;  // its mode was switched off or started anew meanwhile
  r.Bezig = false;
  r.Afbreken.reset();
  Cursor(v, TKaartCursor::Standaard);
  TKaartFilm& f = v.Film;
  // A route along nodes of which not one leg came back has nothing to show either.
  if (!uit.Fout.empty() || uit.Routes.empty()) {
    Status(v, 2, "");
    UI().MessageDlg(GeenRoute(uit.Fout), TMsgDlgType::mtInformation, mbOK);
    const char* actie = ab ? "ABRouteActn" : "KnptRouteActn";
    // The failed mode is switched off as if the user had done it: mark cleared first, then the
    // handler, whose ResetRoute removes the markers and raises the generation.
    v.Acties[actie].Checked = false;
    RouteCommando(v, actie);
    v.UpdateActions();
    return;
  }
  if (ab) {
    r.ABRoute = std::move(uit.Routes.front());
    f.ABRouteBestaat = true;
    f.ABDistance = r.ABRoute->Distance;
    f.ABTime = r.ABRoute->Time;
    f.ABDirections = r.ABRoute->Directions ? static_cast<int32_t>(r.ABRoute->Directions->size()) : 0;
  } else {
    r.MultiRoute = std::move(uit.Routes);
    f.MultiRoute.clear();
    f.RouteTotDist = f.RouteTotTime = 0;
    for (const kdienst::PlanResult& p : r.MultiRoute) {
      f.MultiRoute.push_back(TRouteBeen{p.Distance, p.Time});
      // Each leg is rounded before adding, so the total equals the sum of the rounded legs: 2.4
      // and 2.4 give 4, not 5.
      f.RouteTotDist += std::round(p.Distance);
      f.RouteTotTime += std::round(p.Time);
    }
  }
  Status(v, 2, "Route mode");
  f.bRoute = true;
  // Starts at the first step: the first leg of a route along nodes, or the first direction from A
  // to B.
  f.RouteIdx = 0;
  ShowRouteStep(v);
  v.UpdateActions();
}

void Label(TKaartVenster& v, const char* tekst, uint32_t kleur, double x, double y) {
  AddLabelText(v, Vertaal(tekst), kleur, x, y);
}

}  // namespace

// ---- The switches ----

bool RouteCommando(TKaartVenster& v, std::string_view actie) {
  // Only dispatches; the handler finds out from the check mark whether it is being switched on or
  // off. The clear command has no mark.
  if (actie == "MeasureModeDrawActn") MeasureModeDrawActnExecute(v);
  else if (actie == "MeasureModeSelectActn") MeasureModeSelectActnExecute(v);
  else if (actie == "ClearMeasuresActn") ClearMeasuresActnExecute(v);
  else if (actie == "KnptRouteActn") KnptRouteActnExecute(v);
  else if (actie == "ABRouteActn") ABRouteActnExecute(v);
  else return false;
  return true;
}

void MeasureModeDrawActnExecute(TKaartVenster& v) {
  if (v.Acties["MeasureModeDrawActn"].Checked) {
    // Comes first, because the off path of a route mode empties MeasuredLines and resets the
    // cursor and status panel 2, which are set for this mode below.
    ZetUit(v, {"MeasureModeSelectActn", "KnptRouteActn", "ABRouteActn"});
    Status(v, 2, Vertaal("Opmeten mode"));
    Cursor(v, TKaartCursor::Meetkruis);
    v.SceneRecords.MeasuredLines.Leeg();
    v.Route.MeasuredDistance = 0;
  } else {
    // The lines drawn stay on the map; only the mode ends.
    v.Route.MeasuredDistance = 0;
    Status(v, 2, "");
    Cursor(v, TKaartCursor::Standaard);
    v.Acties["ClearMeasuresActn"].Enabled = false;
  }
  v.Wijzen.SelectedAndPointedGeoSerie = nullptr;
  Status(v, 3, "");
  v.Render();
}

void MeasureModeSelectActnExecute(TKaartVenster& v) {
  const bool aan = v.Acties["MeasureModeSelectActn"].Checked;
  if (aan) {
    ZetUit(v, {"MeasureModeDrawActn", "ABRouteActn", "KnptRouteActn"});
    Status(v, 2, Vertaal("Opmeten mode"));
  } else {
    Status(v, 2, "");
  }
  v.Wijzen.SelectedAndPointedGeoSerie = nullptr;
  Status(v, 3, "");
  // The read-out of the selection comes after the panel was cleared, so it stays in view.
  if (aan && v.Acties["MeasureModeSelectActn"].Checked) UpdateSelectedLength(v);
  v.Render();
}

void ClearMeasuresActnExecute(TKaartVenster& v) {
  v.SceneRecords.MeasuredLines.Leeg();
  v.Wijzen.SelectedAndPointedGeoSerie = nullptr;
  v.Route.MeasuredDistance = 0;
  Status(v, 3, "");
  v.Acties["ClearMeasuresActn"].Enabled = false;
  v.Render();
}

void KnptRouteActnExecute(TKaartVenster& v) {
  Cursor(v, TKaartCursor::Standaard);
  TActieStaat& a = v.Acties["KnptRouteActn"];
  if (a.Checked) ZetUit(v, {"ABRouteActn", "MeasureModeDrawActn", "MeasureModeSelectActn"});
  // Runs on switching on as well as off, so a route always begins without old points, markers or a
  // pending request.
  ResetRoute(v);
  if (a.Checked && CountSelectedNodesInFrontNetwork(v) < 4) {
    UI().MessageDlg("Selecteer minimaal 4 knooppunten", TMsgDlgType::mtWarning, mbOK);
    // The mode refuses itself by clearing its own mark; the test below then takes the off path and
    // empties the status panel.
    a.Checked = false;
  }
  if (a.Checked) {
    Status(v, 2, "Route mode: " + Vertaal("selecteer een vertrekpunt"));
    Cursor(v, TKaartCursor::Vraag);
  } else {
    Status(v, 2, "");
  }
  v.Render();
}

void ABRouteActnExecute(TKaartVenster& v) {
  Cursor(v, TKaartCursor::Standaard);
  const bool aan = v.Acties["ABRouteActn"].Checked;
  if (aan) ZetUit(v, {"KnptRouteActn", "MeasureModeDrawActn", "MeasureModeSelectActn"});
  // Raises the generation, so a route still being fetched for the previous two points is dropped;
  // the click count returns to 0 and the next click is a start point again.
  ResetRoute(v);
  ResetABRoute(v);
  if (aan) {
    Status(v, 2, "Route mode: " + Vertaal("selecteer startpunt"));
    Cursor(v, TKaartCursor::Vraag);
  } else {
    Status(v, 2, "");
  }
  v.Render();
}

// ---- Clicks ----

bool ModusKlik(TKaartVenster& v, const TMuis& m) {
  const bool links = m.Knop == TMuisKnop::Links;
  double gx, gy;
  v.Grondpunt(m.X, m.Y, gx, gy);
  if (v.Acties["MeasureModeDrawActn"].Checked) {
    // A left click adds a point and a right click takes one back; other buttons are swallowed
    // without effect.
    if (links || m.Knop == TMuisKnop::Rechts) MeasureClick(v, links, gx, gy);
    return true;
  }
  if (v.Acties["ABRouteActn"].Checked) {
    if (links) ABRouteClick(v, gx, gy);
    return true;
  }
  // Once a route along nodes is on view, clicks fall through to normal selection. A-to-B mode
  // keeps taking them, even when ABRouteClick ignores them.
  if (v.Acties["KnptRouteActn"].Checked && !v.Film.bRoute) {
    // A click while the legs are being fetched is swallowed, so no second request starts beside
    // the first.
    if (links && !v.Route.Bezig) NodeRouteClick(v, gx, gy);
    return true;
  }
  return false;
}

// Keeps the last line of the list open, with both ends at the latest click, and MeasuredDistance
// equal to the sum of the finished ones. Clicks at A, B and C leave A-B, B-C and the open C-C; a
// right click then leaves A-B and the open B-B, and takes B-C off the distance.
void MeasureClick(TKaartVenster& v, bool links, double gx, double gy) {
  TSceneArray<TMeasuredLine>& lijnen = v.SceneRecords.MeasuredLines;
  double& afstand = v.Route.MeasuredDistance;
  if (links) {
    if (lijnen.Count >= kMaxMeetLijnen) return;
    if (lijnen.Count > 0) {
      // The open line ends at the click; a new open line starts there.
      TMeasuredLine& open = lijnen[lijnen.Count - 1];
      open.ProjX2 = gx, open.ProjY2 = gy;
      afstand += MapDistance(v.Beeld, open.ProjX1, open.ProjY1, open.ProjX2, open.ProjY2);
    }
    AddMeasuredLine(lijnen, kMeetLijn, gx, gy, gx, gy, -1);
    BuildMeasuredLines(v);
    ShowLengthInStatusBar(v, afstand, -1);
    v.Acties["ClearMeasuresActn"].Enabled = true;
    return;
  }
  // With only the open line there is no finished segment to take back, so the first point stays.
  if (lijnen.Count <= 1) return;
  // The open line and the last segment go; the polyline is open again at that segment's start.
  lijnen.Count -= 1;
  // A copy, not a reference, because its slot is given up and filled again by the AddMeasuredLine
  // below.
  const TMeasuredLine laatste = lijnen[lijnen.Count - 1];
  afstand -= MapDistance(v.Beeld, laatste.ProjX1, laatste.ProjY1, laatste.ProjX2, laatste.ProjY2);
  lijnen.Count -= 1;
  AddMeasuredLine(lijnen, kMeetLijn, laatste.ProjX1, laatste.ProjY1, laatste.ProjX1, laatste.ProjY1, -1);
  BuildMeasuredLines(v);
  // Adding and subtracting the same lengths in floating point can end just below zero.
  if (afstand < 0) afstand = 0;
  ShowLengthInStatusBar(v, afstand, -1);
}

void ABRouteClick(TKaartVenster& v, double gx, double gy) {
  TKaartRoute& r = v.Route;
  if (r.RoutePuntenCount >= 2) return;  // the route is asked for or shown: a new one needs the command
  ++r.RoutePuntenCount;
  if (r.RoutePuntenCount == 1) {
    // The clicked point is kept in whole units, and the label and the request both use the rounded
    // value: 1234.5 becomes 1235.
    r.StartRouteX = static_cast<int32_t>(std::lround(gx));
    r.StartRouteY = static_cast<int32_t>(std::lround(gy));
    Label(v, "Start", kGroen, r.StartRouteX, r.StartRouteY);
    Status(v, 2, "Route mode: " + Vertaal("selecteer eindpunt"));
    Cursor(v, TKaartCursor::Vraag);
    v.Render();
    return;
  }
  Cursor(v, TKaartCursor::Standaard);
  r.EndRouteX = static_cast<int32_t>(std::lround(gx));
  r.EndRouteY = static_cast<int32_t>(std::lround(gy));
  Label(v, "Einde", kRood, r.EndRouteX, r.EndRouteY);
  // Drawn before the request, so that the end label is asked for even when the legs are fetched
  // here without a worker.
  v.Render();
  VraagRoutes(v, {TBeen{double(r.StartRouteX), double(r.StartRouteY), double(r.EndRouteX), double(r.EndRouteY)}},
              true);
}

void NodeRouteClick(TKaartVenster& v, double gx, double gy) {
  TKaartRoute& r = v.Route;
  Cursor(v, TKaartCursor::Standaard);
  r.StartRouteX = static_cast<int32_t>(std::lround(gx));
  r.StartRouteY = static_cast<int32_t>(std::lround(gy));
  Label(v, "Begin", kGeel, r.StartRouteX, r.StartRouteY);
  v.Render();
  Status(v, 2, "Route mode: " + Vertaal("berekenen..."));
  // Remembered because PlanNodeRoute can show a modal table, during which the user may end the
  // mode. A changed number then means the failure needs no message.
  const uint32_t generatie = r.Generatie;
  if (PlanNodeRoute(v, r.StartRouteX, r.StartRouteY)) return;
  if (generatie != r.Generatie) return;  // the mode ended meanwhile: nothing to say
  Status(v, 2, "");
  UI().MessageDlg(GeenRoute(""), TMsgDlgType::mtInformation, mbOK);
  v.Acties["KnptRouteActn"].Checked = false;
  KnptRouteActnExecute(v);
}

bool PlanNodeRoute(TKaartVenster& v, int32_t x, int32_t y) {
  TKaartRoute& r = v.Route;
  const uint32_t generatie = r.Generatie;
  std::optional<std::vector<TTourPunt>> tour = v.PlanTour ? v.PlanTour(x, y) : std::nullopt;
  // The tour's table was shown modally meanwhile: the mode may have gone.
  if (generatie != r.Generatie || !tour || tour->size() < 2) return false;
  r.RouteKnooplijst = std::move(*tour);
  std::vector<TBeen> benen;
  // Neighbouring points form the legs, so a tour of 5 points asks 4. The last point is not joined
  // to the first unless the tour repeats it. The i + 1 form also keeps the unsigned bound from
  // wrapping.
  for (std::size_t i = 0; i + 1 < r.RouteKnooplijst.size(); ++i) {
    const TTourPunt &a = r.RouteKnooplijst[i], &b = r.RouteKnooplijst[i + 1];
    benen.push_back({a.GX, a.GY, b.GX, b.GY});
  }
  VraagRoutes(v, std::move(benen), false);
  return true;
}

// Rebuilds everything for the current RouteIdx. Along nodes the step picks a leg and only that
// leg's line is drawn; from A to B the whole route is drawn each time and the step picks the
// direction whose advice text is shown.
void ShowRouteStep(TKaartVenster& v) {
  TKaartFilm& f = v.Film;
  BuildPlayControl(v, f.MuisX, f.MuisY);
  v.SceneRecords.PushPins.Leeg();
  const TKaartRoute& r = v.Route;
  const kdienst::PlanResult* route = nullptr;
  if (v.Acties["KnptRouteActn"].Checked) {
    Label(v, "Begin", kGeel, r.StartRouteX, r.StartRouteY);
    if (!r.MultiRoute.empty()) {
      // A step past either end is pulled back to the nearest leg and stored, so the film state
      // never points outside MultiRoute. The list is known to be non-empty here, which clamp needs
      // for a valid range.
      f.RouteIdx = std::clamp(f.RouteIdx, 0, static_cast<int32_t>(r.MultiRoute.size()) - 1);
      route = &r.MultiRoute[static_cast<std::size_t>(f.RouteIdx)];
      if (route->Geometry && route->Geometry->size() >= 2) {
        Label(v, "Start", kGroen, route->Geometry->front().X, route->Geometry->front().Y);
        Label(v, "Einde", kRood, route->Geometry->back().X, route->Geometry->back().Y);
      }
    }
  } else if (v.Acties["ABRouteActn"].Checked && r.ABRoute) {
    route = &*r.ABRoute;
    if (route->Geometry && !route->Geometry->empty()) {
      Label(v, "Start", kGroen, route->Geometry->front().X, route->Geometry->front().Y);
      Label(v, "Einde", kRood, route->Geometry->back().X, route->Geometry->back().Y);
    }
    const auto& richtingen = route->Directions;
    // An index outside the directions shows no advice, but the start, the end and the line are
    // still drawn.
    if (richtingen && f.RouteIdx >= 0 && static_cast<std::size_t>(f.RouteIdx) < richtingen->size()) {
      const kdienst::Direction& d = (*richtingen)[static_cast<std::size_t>(f.RouteIdx)];
      if (d.AdviceText && d.Coordinate_) AddLabelText(v, *d.AdviceText, kGeel, d.Coordinate_->X, d.Coordinate_->Y);
    }
  }
  // The route's line takes the place of any measurement.
  TSceneArray<TMeasuredLine>& lijnen = v.SceneRecords.MeasuredLines;
  lijnen.Leeg();
  if (route && route->Geometry) {
    const auto& g = *route->Geometry;
    for (std::size_t i = 1; i < g.size() && i < kMaxRoutePunten; ++i)
      AddMeasuredLine(lijnen, kRouteLijn, g[i - 1].X, g[i - 1].Y, g[i].X, g[i].Y, -1);
  }
  BuildMeasuredLines(v);
  v.Render();
}

// ---- Lengths ----

void SelectedLength(const TKaartVenster& v, double& total, double& part) {
  total = part = 0;
  const auto vensters = v.NetwerkVensters ? v.NetwerkVensters() : std::vector<TKaartNetwerkVenster*>{};
  if (vensters.empty() || !vensters.front()->Netwerk()) return;
  const TNetwerk& n = *vensters.front()->Netwerk();
  const TGeoSerie* wijst = v.Wijzen.SelectedAndPointedGeoSerie;
  auto serie = [&](const TGeoSerie& s) {
    const double l = GeoLengte(v, s);
    total += l;
    // Compares addresses only, so the pointer from v.Wijzen is not read here. A branch measured
    // straight between its nodes has no series and adds to the total but not to the part.
    if (&s == wijst) part += l;
  };
  for (const TKnooppunt* k : n.KnoopLijst) {
    if (!k) continue;
    for (const TElement* e : k->ElementLijst)
      if (auto* a = dynamic_cast<const TAansluiting*>(e); a && a->Selected) serie(a->GeoSerie);
  }
  for (const TTak* t : n.TakLijst) {
    if (!t || !t->Selected) continue;
    if (CountBranchGeoSeries(t) < 1) {
      const TKnooppunt *a = t->FirstKnoop, *b = t->SecKnoop;
      // A node with a zero in its grid position has no place, so the branch adds nothing.
      if (a && b && a->GX != 0 && a->GY != 0 && b->GX != 0 && b->GY != 0)
        total += MapDistance(v.Beeld, a->IX, a->IY, b->IX, b->IY);
    } else if (!t->GeoSeriesLijst.empty()) {
      for (const TGeoSerie& s : t->GeoSeriesLijst) serie(s);
    } else if (auto* c = dynamic_cast<const TKabel*>(t)) {
      for (const TKabeldeel* d : c->Kabeldelen)
        if (d) serie(d->GeoSerie);
    }
  }
}

void UpdateSelectedLength(TKaartVenster& v) {
  if (!v.Acties["MeasureModeSelectActn"].Checked) return;
  double total, part;
  SelectedLength(v, total, part);
  ShowLengthInStatusBar(v, total, part);
}

// A total of exactly 10000 is still in metres; 12500 is divided to 12.5 and shown in km. The part
// stays in metres whatever its size. The value -1 leaves a number out, while 0 is shown.
std::string LengteTekst(double total, double part) {
  std::string t;
  if (total != -1)
    t = total <= 10000 ? "Totale lengte: " + FormatFloatDecimals(1, false, total) + " m"
                       : "Totale lengte: " + FormatFloatDecimals(2, false, total / 1000) + " km";
  if (part != -1) t += " | Deellengte: " + FormatFloatDecimals(1, false, part) + " m";
  return t;
}

void ShowLengthInStatusBar(TKaartVenster& v, double total, double part) { Status(v, 3, LengteTekst(total, part)); }

int32_t CountSelectedNodesInFrontNetwork(const TKaartVenster& v) {
  const auto vensters = v.NetwerkVensters ? v.NetwerkVensters() : std::vector<TKaartNetwerkVenster*>{};
  if (vensters.empty() || !vensters.front()->Netwerk()) return 0;
  const auto& knopen = vensters.front()->Netwerk()->KnoopLijst;
  // The list may hold null entries, so the pointer is tested before the selection and visibility.
  return static_cast<int32_t>(
      std::count_if(knopen.begin(), knopen.end(), [](const TKnooppunt* k) { return k && k->Selected && IsNodeVisible(k); }));
}

// ---- In the frame ----

std::vector<int32_t> LabelRegels(const std::vector<std::pair<double, double>>& punten, double dx, double dy) {
  std::vector<int32_t> regels(punten.size(), 0);
  for (std::size_t i = 0; i < punten.size(); ++i) {
    // The lines the earlier labels at this place take; this one takes the first free line.
    std::vector<bool> bezet;
    for (std::size_t j = 0; j < i; ++j) {
      if (std::abs(punten[i].first - punten[j].first) >= dx || std::abs(punten[i].second - punten[j].second) >= dy)
        continue;
      const auto r = static_cast<std::size_t>(regels[j]);
      if (bezet.size() <= r) bezet.resize(r + 1, false);
      bezet[r] = true;
    }
    std::size_t r = 0;
    while (r < bezet.size() && bezet[r]) ++r;
    regels[i] = static_cast<int32_t>(r);
  }
  return regels;
}

void MarkeringenBouwen(TKaartVenster& v) {
  // Map units follow the view's grid: the markers and lines are laid out for this frame.
  FillPushpins(v);
  BuildMeasuredLines(v);
  const TKaartScene& s = v.SceneRecords;
  const TKaartBeeld& b = v.Beeld;
  // Size of one map unit in the coordinates of the markers; dividing by it turns a distance into
  // map units, multiplying turns it back.
  const double U = b.TileSize * b.mpix;
  // Stands after the two builders, so measured lines are still laid out without any marker; it
  // also keeps U from being a zero divisor below.
  if (s.PushPins.Count < 1 || U <= 0) return;
  TVertexBytes& vb = v.SceneRecords.Buffers[TSceneBuffer::Tekst];
  double x0, y0, x1, y1;
  ScreenToMap(b, x0, y0, 0, 0);
  // Measures what 140 by 80 screen pixels span in the current view, so the text size follows the
  // zoom.
  ScreenToMap(b, x1, y1, 140, 80);
  const double maat = 1.5 * v.SceneStaat.TrackBarTekst / 240.0;
  // With the text slider at 0 the width is a sixteenth of the 140-pixel span and the height an
  // eighth of the 80-pixel span; at 240 maat is 1.5 and both are 2.5 times as large.
  const auto W = static_cast<float>((1 + maat) * (x1 - x0) / (U * 16));
  const auto H = static_cast<float>((1 + maat) * (y1 - y0) / (U * 8));
  const double f = v.SceneStaat.zl_cont <= 1 ? 1 : v.SceneStaat.zl_cont;
  uint8_t r, g, bl;
  ColorToRGB(v.Opties.ZoekTekstKleur, r, g, bl);
  const uint32_t kleur = PackARGB(255, r, g, bl);
  // Labels at one place go line under line (H runs down the view).
  std::vector<std::pair<double, double>> punten;
  for (int32_t i = 0; i < s.PushPins.Count; ++i) punten.emplace_back(s.PushPins[i].x, s.PushPins[i].y);
  // The limits go in as marker coordinates, six text widths by 1.2 text heights. Without abs a
  // negative W or H would make every pair count as apart and the labels would overlap.
  const std::vector<int32_t> regels = LabelRegels(punten, 6 * std::abs(W) * U, 1.2 * std::abs(H) * U);
  for (int32_t i = 0; i < s.PushPins.Count; ++i) {
    const TPushpin& p = s.PushPins[i];
    double ux, uy;
    // The text starts a little off the point, by f in both directions, at least 1 unit.
    CoordToMapUnits(b, ux, uy, p.x + f, p.y + f);
    // The same 1.2 heights as the dy passed to LabelRegels, so neighbouring lines just clear each
    // other.
    uy += 1.2 * H * regels[static_cast<std::size_t>(i)];
    AddText3D(vb, p.Naam, kleur, static_cast<float>(ux), static_cast<float>(uy), 0, W, H);
  }
}

void MeetlijnOproepen(const TKaartVenster& v, std::vector<TTekenOproep>& oproepen) {
  const int32_t n = v.SceneRecords.MeasuredLines.Count;
  // The floor of 8 keeps the chunk size at 3 lines or more; a count of 0 would otherwise give -1.
  const int32_t mpc = std::max(v.SceneStaat.MaxPrimitiveCount, 8);
  for (auto [eerste, aantal] : Batches(n, mpc / 2 - 1)) {
    TTekenOproep o;
    o.Buffer = TSceneBuffer::MeasuredHairLine;
    o.Soort = TPrimitief::Lijnen;
    o.Eerste = 2 * eerste;
    o.Aantal = 2 * aantal;
    oproepen.push_back(o);
  }
}

}  // namespace wexa
