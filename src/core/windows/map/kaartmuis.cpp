// The map window's mouse: the gesture machine of press, move and release, the edit press and
// drags of edit mode, the rubber bands, the click tests and the popup menus.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/editing/selecteren.h"
#include "core/engineering/geo.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/selectie.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/windows/map/interncoordinaten.h"
#include "core/windows/map/kaartbewerkcommandos.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/overlaybuffers.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenepoort.h"
#include "platform/numtext.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The one object of a kind that is selected and visible on some sheet; nullptr for none or more.
template <class T, class Lijst, class Test>
T* EnigGeselecteerd(const Lijst& lijst, Test zichtbaar) {
  // A null entry in the list fails the cast and is passed over, so callers may hand in lists with
  // gaps.
  T* gevonden = nullptr;
  for (auto* o : lijst)
    if (auto* t = dynamic_cast<T*>(o); t && t->Selected && zichtbaar(t)) {
      // A second hit makes the choice ambiguous: the result is then nothing at all, not the first
      // one found.
      if (gevonden) return nullptr;
      gevonden = t;
    }
  return gevonden;
}

TTak* EnigeTak(const TNetwerk& n) {
  return EnigGeselecteerd<TTak>(n.TakLijst, [](const TTak* t) { return TestBranchPredicateNoSheet(t, 7); });
}

// Connections hang in the element lists of their nodes, so this walks node by node instead of
// using the template, with the same rule that a second hit gives nullptr.
TAansluiting* EnigeAansluiting(const TNetwerk& n) {
  TAansluiting* gevonden = nullptr;
  for (const TKnooppunt* k : n.KnoopLijst) {
    if (!k) continue;
    for (TElement* e : k->ElementLijst)
      if (auto* a = dynamic_cast<TAansluiting*>(e); a && a->Selected && TestElementPredicateNoSheet(a, 7)) {
        if (gevonden) return nullptr;
        gevonden = a;
      }
  }
  return gevonden;
}

TKader* EnigKader(const TNetwerk& n) {
  return EnigGeselecteerd<TKader>(n.KaderLijst, [](const TKader* f) { return TestFramePredicateNoSheet(f, 7); });
}

// The route series of a branch: its own, or for a cable without them its cable parts'.
std::vector<TGeoSerie*> TakSeries(TTak* t) {
  // The pointers refer to the series inside the branch or its cable parts, so use them at once and
  // do not keep them past a change of those lists. A branch that has no series and is no cable
  // gives an empty list.
  std::vector<TGeoSerie*> r;
  for (TGeoSerie& s : t->GeoSeriesLijst) r.push_back(&s);
  if (r.empty())
    if (auto* k = dynamic_cast<TKabel*>(t))
      for (TKabeldeel* d : k->Kabeldelen)
        if (d) r.push_back(&d->GeoSerie);
  return r;
}

double Afstand(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

}  // namespace

// Another route point of a branch within 0.3 ground units of the given one, or nullptr.
TGeoPunt* FindCoincidentGeoPoint(TTak* branch, const TGeoPunt* punt) {
  // The point itself is told apart by address, not by place, so an exact duplicate still counts.
  // The limit is strict: a point at 0.2 is found, one at 0.3 is not. EditPress uses this to find
  // the other half of a joint between two series.
  if (!branch || !punt) return nullptr;
  for (TGeoSerie* s : TakSeries(branch))
    for (TGeoPunt* q : *s)
      if (q && q != punt && Afstand(q->IX, q->IY, punt->IX, punt->IY) < 0.3) return q;
  return nullptr;
}

// Gives a reference into Items, so fill the list before indexing it, as EditPopup and Klik do. An
// unknown name throws, which makes a mistyped item name show at once.
TKaartMenuItem& TKaartPopup::operator[](std::string_view naam) {
  for (TKaartMenuItem& i : Items)
    if (i.Naam == naam) return i;
  throw std::out_of_range(std::string(naam));
}

// Borrows the lookup above; casting the const away does no harm because that lookup writes
// nothing.
const TKaartMenuItem& TKaartPopup::operator[](std::string_view naam) const {
  return const_cast<TKaartPopup&>(*this)[naam];
}

// ---- Sizes and places ----

double TKaartVenster::PickRadius(bool loslaten) const {
  // f grows with the height of the view and with the ground size of a pixel. Releasing keeps the
  // larger factor 6 up to f = 1, pressing only up to f = 0.5. With f = 0.8 and TrackBarBolletjes
  // at 40 the radius is 4.8 ground units on release and 2.8 on press.
  const double f = (1 - Beeld.zz / 2) * Beeld.mpix;
  const double k = (loslaten ? f <= 1 : f * 2 <= 1) ? 6 : 3.5;
  return f * k * TrackBarBolletjes / 40;
}

double TKaartVenster::ZlCont() const {
  // The result moves by 1/1.2, about 0.83, for a factor three in x. In coordinate system 0 an x of
  // 1458 gives 12 / 1.2 = 10 and an x of 486 gives 11 / 1.2 = 9.17; in the other system an x of
  // 305 gives 10 - 1.6 = 8.4.
  const double x = (1 + Beeld.zz / SceneStaat.BaseZ) * Beeld.mpix;  // BaseZ is -2 or below
  // The logarithm needs a positive number; anything else, NaN included, ends as level 0.
  if (!(x > 0)) return 0;
  auto log3 = [](double v) { return std::log(v) / std::log(3.0); };
  return Beeld.CoordSysteem == 0 ? (log3(x) + 12 - log3(1458)) / 1.2 : (log3(x) + 12 - log3(305)) / 1.2 - 1.6;
}

int32_t TKaartVenster::StationOnder(double gx, double gy) const {
  // Anywhere over the label box the scene draws, its name included; the last box wins.
  int32_t gevonden = -1, i = 0;
  // The counter i is the place in Getoond(), and MouseDown indexes the same list with it, so both
  // must go over the stations in the same order.
  for (const TStation* s : Netlocaties.Getoond()) {
    if (i >= MaxNetlocaties) break;
    double x1, y1, x2, y2;
    StationKader(Beeld, *s, x1, y1, x2, y2);
    // Ground y runs upwards, so y1 is the top edge and y2 the bottom one. A point exactly on an
    // edge is no hit.
    if (x1 < gx && gx < x2 && y2 < gy && gy < y1) gevonden = i;
    ++i;
  }
  return gevonden;
}

TKardonObject* TKaartVenster::ZoekObject(double gx, double gy, bool ookAansluitingen) const {
  // Only the network of the first window is searched; without one there is nothing to find.
  const auto vensters = Vensters();
  if (vensters.empty() || !vensters.front()->Netwerk()) return nullptr;
  TKaartNetwerkVenster* v = vensters.front();
  const TZichtFilter f = Filter();
  const double r = PickRadius(false);
  for (TKnooppunt* k : v->Netwerk()->KnoopLijst) {
    if (!k) continue;
    // The first node in list order within the radius wins, not the nearest one. A node is tested
    // before its own connections, so it takes the hit where the two overlap.
    if (IsObjectShown(k, v, f) && std::hypot(k->IX - gx, k->IY - gy) < r) return k;
    if (ookAansluitingen)
      for (TElement* e : k->ElementLijst)
        if (auto* a = dynamic_cast<TAansluiting*>(e);
            a && IsObjectShown(a, v, f) && std::hypot(a->IX - gx, a->IY - gy) < r)
          return a;
  }
  return nullptr;
}

// ---- Press ----

void TKaartVenster::MouseDown(const TMuis& m) {
  // The start of the gesture: DragMap and the rubber bands measure from here, and MouseUp uses it
  // to see whether the play control took the press.
  MouseOrgX = m.X;
  MouseOrgY = m.Y;
  // The play control of a shown film takes the press, which then goes on as any press does
  // (a station under it is picked, a pan may start); its release is no click.
  if (m.Knop == TMuisKnop::Links && InPlayControl(Film, m.X, m.Y)) PlayControlPress(*this, m.X, m.Y);
  const bool film = Film.bOntladingen || Film.bPatroon;
  double gx, gy;
  Grondpunt(m.X, m.Y, gx, gy);
  // Cleared before the test, so that a press beside the stations does not leave the previous one
  // selected for the drag or the popup menu.
  KaartSelectedStation = nullptr;
  if (const int32_t i = StationOnder(gx, gy); i >= 0) {
    KaartSelectedStation = Netlocaties.Getoond()[static_cast<std::size_t>(i)];
    Wijzen.nPointedStation = i;
  }
  const bool editMode = Acties.Aan("EditModeActn");
  if (m.Knop == TMuisKnop::Links) {
    // An open list takes the press whole. Returning here leaves the gesture flags alone, so no pan
    // or selection starts underneath it.
    if (Wijzen.bPopupWindow) {
      Wijzen.LijstLinks(m.X, m.Y);
      return;
    }
    Wijzen.ClearPointedObjects();
    Wijzen.PointedKnooppunt = nullptr;
    Wijzen.PointedMof = nullptr;
    // This must come before the flags below: it may start the drag of a station or route point,
    // and those keep the map from panning.
    if (editMode && !Film.bOntladingen) EditPress(m, gx, gy);
    // These flags only arm a rubber band. MouseMove raises the drawing flag, so a press without
    // movement is still a click at release. During a film Ctrl and Alt arm nothing, but Shift
    // still does.
    if ((m.Ctrl && !film) || m.Shift) bStartSelectionRectangle = true, bDrawSelectionRectangle = false;
    if (m.Alt && !film) bStartSelectionCircle = true, bDrawSelectionCircle = false;
    // The drag of a node or connection is not tested here, so the pan is armed beside it.
    // MouseMove looks at the object drag first, and that order keeps the map still while the
    // object moves.
    if (!bStartDragStation && !bStartDragGeopunt && !bStartSelectionRectangle && !bStartSelectionCircle) {
      bStartDragMap = true;
      bDraggingMap = false;
    }
  } else if (m.Knop == TMuisKnop::Rechts && !film) {
    if (Wijzen.bPopupWindow) {
      Wijzen.LijstRechts(m.X, m.Y);
      return;
    }
    Wijzen.ClearPointedObjects();
    Wijzen.PointedKnooppunt = nullptr;
    Wijzen.PointedMof = nullptr;
    if (editMode) EditPopup(m, gx, gy);
  }
}

void TKaartVenster::EditPress(const TMuis& m, double gx, double gy) {
  // Set again below when this press inserts or removes a route point; MouseUp then does not treat
  // the release as a click.
  bClickedGeopunt = false;
  // A new press starts a new undo session; OpenGeoSessie opens it at the first step that writes.
  sessieOpen_ = false;
  const auto vensters = Vensters();
  TKaartNetwerkVenster* w = vensters.empty() ? nullptr : vensters.front();
  TNetwerk* n = w ? w->Netwerk() : nullptr;
  if (m.Alt) {
    if (!n) return;
    TTak* b = EnigeTak(*n);
    TAansluiting* a = EnigeAansluiting(*n);
    TKader* f = EnigKader(*n);
    // Alt inserts a route point, Shift with Alt deletes one. Both are hooks that may be unset, in
    // which case the press does nothing.
    const auto& bewerk = m.Shift ? DeleteRoutePoint : InsertRoutePoint;
    // The only selected branch, connection and frame are tried in that order, and the first one
    // that reports a change ends the search, so one press edits at most one object.
    bool veranderd = false;
    if (bewerk)
      for (TKardonObject* o : {static_cast<TKardonObject*>(b), static_cast<TKardonObject*>(a),
                               static_cast<TKardonObject*>(f)})
        if (o && (veranderd = bewerk(o, m.X, m.Y))) break;
    if (veranderd) {
      bClickedGeopunt = true;
      BuildScene(false);
      Render();
    }
    return;
  }
  const double r1 = PickRadius(false);
  // The choice of the previous press is dropped first, because the tests below only look further
  // while these are still null.
  SelectedEditKardonObject = nullptr;
  SelectedGeopunt = SelectedGeopuntConnected = nullptr;
  if (n) {
    // While the nodes are fanned out, their circles are the last gPointedKnoopCircles records.
    // They are drawn round the mouse point with angle 0 upwards: with the mouse point at (100,
    // 200) and a distance of 10, angle 0 lies at (100, 210) and a quarter turn at (110, 200).
    if (Wijzen.bZoomingKnooppunten) {
      const TKaartScene& s = SceneRecords;
      for (int32_t i = s.KnoopCircles.Count - s.gPointedKnoopCircles; i < s.KnoopCircles.Count; ++i) {
        const TKnoopCircle& c = s.KnoopCircles[i];
        const double fx = Wijzen.MousePointX + std::sin(c.angle) * Wijzen.nDistance;
        const double fy = Wijzen.MousePointY + std::cos(c.angle) * Wijzen.nDistance;
        // The centre is given as both corners, which leaves just the margin r1 round it.
        if (c.bPointed && IsPointInWidenedBox(gx, gy, fx, fy, fx, fy, r1)) {
          SelectedEditKardonObject = c.KardonObject;
          break;
        }
      }
    } else {
      SelectedEditKardonObject = ZoekObject(gx, gy, true);
    }
  }
  // No node or connection was hit, so the press may be on a route point. The candidates are the
  // only selected branch, else connection, else frame; one that the filter hides gives way to the
  // next.
  if (!SelectedEditKardonObject && n) {
    const TZichtFilter filter = Filter();
    std::vector<TGeoSerie*> series;
    TTak* b = EnigeTak(*n);
    TAansluiting* a = EnigeAansluiting(*n);
    TKader* f = EnigKader(*n);
    TKardonObject* eigenaar = nullptr;
    if (b && IsObjectShown(b, w, filter)) {
      series = TakSeries(b), eigenaar = b;
    } else if (a && IsObjectShown(a, w, filter)) {
      series = {&a->GeoSerie}, eigenaar = a;
    } else if (f && IsObjectShown(f, w, filter)) {
      for (TGeoSerie& s : f->GeoSeriesLijst) series.push_back(&s);
      eigenaar = f;
    }
    for (TGeoSerie* s : series) {
      for (std::size_t i = 0; i < s->size() && !SelectedGeopunt; ++i) {
        TGeoPunt* p = (*s)[i];
        if (!p || Afstand(p->IX, p->IY, gx, gy) >= r1) continue;
        SelectedGeopunt = p;
        // The owner is kept with the point because OpenGeoSessie asks for permission to change the
        // object, not the point.
        SelectedEditKardonObject = eigenaar;
        // Only the first and last point of a branch's series can be a joint with another series.
        // The point that meets it there is kept too, so that the drag moves both and the route
        // stays closed.
        if (eigenaar == b && (i == 0 || i + 1 == s->size())) SelectedGeopuntConnected = FindCoincidentGeoPoint(b, p);
      }
      if (SelectedGeopunt) break;
    }
  }
  // A station goes before an object, and an object before a route point, so one press starts at
  // most one of the three drags.
  if (KaartSelectedStation) {
    bStartDragStation = true;
    bDraggingStation = false;
  } else if (SelectedEditKardonObject && !SelectedGeopunt) {
    bStartDragKardonObject = true;
    bDraggingKardonObject = false;
  } else if (SelectedGeopunt) {
    bStartDragGeopunt = true;
    bDraggingGeopunt = false;
    // What was shown for the pointed objects is dropped, so that it does not stay behind while the
    // route changes.
    Wijzen.bTekenBlink = Wijzen.bTekenUitklappen = false;
    Wijzen.ClearPointedObjects();
    Wijzen.PointedKnooppunt = nullptr;
    Wijzen.PointedMof = nullptr;
  }
}

void TKaartVenster::EditPopup(const TMuis& m, double gx, double gy) {
  // The commands chosen from the menu need the place of the press; by then the mouse itself has
  // moved on to the menu.
  MouseRightDownX = m.X;
  MouseRightDownY = m.Y;
  TKaartPopup p;
  p.Menu = "PopupMenu2";
  p.X = m.X, p.Y = m.Y;
  // The names are the keys by which PopupKeuze gets the choice back, so they must match there; the
  // captions are translated when the menu is built.
  for (auto [naam, caption] : {std::pair{"PMCalcTracee", "Bereken tracélengte"},
                               {"PMSetGeoFromRoute", "Tracé m.b.v. routeberekening"},
                               {"PMPlaatsKnooppunt", "Plaats knooppunt"},
                               {"PMPlaatskader", "Plaats kader"},
                               {"PMNieuwKnooppunt", "Nieuw knooppunt"},
                               {"PMNieuwKabel", "Nieuwe kabel"},
                               {"PMNieuwVerbinding", "Nieuwe verbinding"},
                               {"PMInlussen", "Inlussen"},
                               {"PMNieuwStation", "Nieuwe netlocatie"},
                               {"PMEditStation", "Bewerk netlocatie"},
                               {"PMDeleteStation", "Verwijder netlocatie"}})
    p.Items.push_back({naam, Vertaal(caption)});
  // A press on a station offers to edit or delete it, a press beside one offers to make a new one.
  const bool station = KaartSelectedStation != nullptr;
  p["PMEditStation"].Enabled = p["PMDeleteStation"].Enabled = station;
  p["PMNieuwStation"].Enabled = !station;
  const auto vensters = Vensters();
  for (const char* i : {"PMPlaatsKnooppunt", "PMPlaatskader", "PMNieuwKnooppunt", "PMNieuwKabel", "PMInlussen"})
    p[i].Visible = !vensters.empty();
  // These start hidden or disabled and are switched on below when the selection allows them, so
  // without a network they stay off.
  p["PMSetGeoFromRoute"].Visible = p["PMCalcTracee"].Visible = p["PMNieuwVerbinding"].Visible = false;
  p["PMNieuwKabel"].Enabled = p["PMNieuwVerbinding"].Enabled = p["PMInlussen"].Enabled = false;
  // The pair of the previous menu is forgotten, so that the command cannot work on objects that
  // are no longer selected.
  InlusKabel = nullptr;
  InlusKnpt = nullptr;
  TKaartNetwerkVenster* w = vensters.empty() ? nullptr : vensters.front();
  TNetwerk* n = w ? w->Netwerk() : nullptr;
  if (n && !bClickedGeopunt) {
    TKnooppunt* k = EnigGeselecteerd<TKnooppunt>(n->KnoopLijst, [](const TKnooppunt* x) { return TestNodePredicateNoSheet(x, 7); });
    TTak* b = EnigeTak(*n);
    TAansluiting* a = EnigeAansluiting(*n);
    TKnooppunt *k1 = nullptr, *k2 = nullptr;
    // A new cable or connection needs two different selected nodes with an equal Unom.
    if (GetTwoSelectedNodes(*n, w->ActiveSheet(), k1, k2) && k1 && k2 && k1->Unom == k2->Unom)
      p["PMNieuwKabel"].Enabled = p["PMNieuwVerbinding"].Enabled = true;
    if (b || a) {
      for (const char* i : {"PMNieuwStation", "PMEditStation", "PMDeleteStation", "PMPlaatsKnooppunt"})
        p[i].Visible = false;
      p["PMCalcTracee"].Visible = true;
      // The item is shown only for a cable with exactly one part.
      if (auto* c = dynamic_cast<TKabel*>(b); c && c->Kabeldelen.size() == 1) p["PMSetGeoFromRoute"].Visible = true;
    }
    auto* c = dynamic_cast<TKabel*>(b);
    // Needs one selected cable with a route in its first part and one selected node. The pair is
    // kept even when the click is not near the route, but then the item stays disabled.
    if (c && !c->Kabeldelen.empty() && c->Kabeldelen.front() && !c->Kabeldelen.front()->GeoSerie.empty() && k) {
      InlusKabel = c;
      InlusKnpt = k;
      const double t = Wijzen.LijnTolerantie();
      for (const TKabeldeel* d : c->Kabeldelen) {
        if (!d) continue;
        for (std::size_t j = 1; j < d->GeoSerie.size(); ++j) {
          const TGeoPunt *p0 = d->GeoSerie[j - 1], *p1 = d->GeoSerie[j];
          // Any stretch of any part within the line tolerance of the press enables the item; the
          // first hit ends the search of that part.
          if (p0 && p1 && IsPointNearSegment(gx, gy, p0->IX, p0->IY, p1->IX, p1->IY, t)) {
            p["PMInlussen"].Enabled = true;
            break;
          }
        }
      }
      if (p["PMInlussen"].Enabled) {
        // The place is kept in the coordinates of the network: ground units in system 0, degrees
        // otherwise. The conversion gives latitude first, hence Y before X.
        if (Beeld.CoordSysteem == 0) InlusGX = gx, InLusGY = gy;
        else ConvertMercatorToWGS84(InLusGY, InlusGX, gx, gy);
      }
    }
  }
  if (ToonPopup) ToonPopup(p);
}

// ---- Move ----

void TKaartVenster::MouseMove(const TMuis& m) {
  // The position in the status line is updated before the test for movement, so it is also right
  // when the view has changed under a mouse at rest.
  double gx, gy;
  Grondpunt(m.X, m.Y, gx, gy);
  if (Beeld.CoordSysteem == 0) {
    Status(0, "X:" + FormatFixed(gx, 1) + " Y:" + FormatFixed(gy, 1));
  } else {
    double lat, lon;
    ConvertMercatorToWGS84(lat, lon, gx, gy);
    Status(0, "Lat:" + FormatFixed(lat, 6) + " Lon:" + FormatFixed(lon, 6));
  }
  // A move message without a change of place ends here. Without this test it would turn an armed
  // press into a drag, and the release would no longer count as a click.
  if (std::abs(m.X - MouseMoveX) < 1 && std::abs(m.Y - MouseMoveY) < 1) return;
  MuisX = m.X, MuisY = m.Y;
  PlayControlMuis(*this, m.X, m.Y);
  MouseMoveX = m.X;
  MouseMoveY = m.Y;
  const bool editMode = Acties.Aan("EditModeActn");
  // The first real movement turns each armed gesture into a running one, and MouseUp reads these
  // flags to tell a drag from a click.
  if (bStartDragMap) bDraggingMap = true;
  if (bStartDragStation) bDraggingStation = true;
  if (bStartDragKardonObject) bDraggingKardonObject = true;
  if (bStartDragGeopunt) bDraggingGeopunt = true;
  // In edit mode no rubber band is drawn, so a press with Ctrl, Shift or Alt keeps its meaning for
  // the editing.
  if (!editMode) {
    if (bStartSelectionRectangle) bDrawSelectionRectangle = true;
    if (bStartSelectionCircle) bDrawSelectionCircle = true;
  }
  bool teken = true;
  // The order of these tests decides which gesture gets the movement when several flags are set:
  // the list first, then an object, then the map.
  if (Wijzen.bPopupWindow) {
    Wijzen.HoverPointedListRow(m.X, m.Y);
    teken = false;
  } else if (bDraggingKardonObject) {
    DragKardonObject(gx, gy);
  } else if (bDraggingMap) {
    DragMap(m.X, m.Y);
  } else if (bDrawSelectionRectangle || bDrawSelectionCircle) {
    RubberBand(m);
  } else if (bDraggingStation && KaartSelectedStation) {
    // A station keeps its place in ground units in system 0 and in degrees otherwise, with the
    // longitude in X and the latitude in Y.
    if (Beeld.CoordSysteem == 0) {
      KaartSelectedStation->X = gx;
      KaartSelectedStation->Y = gy;
    } else {
      ConvertMercatorToWGS84(KaartSelectedStation->Y, KaartSelectedStation->X, gx, gy);
    }
    bNetlocatieConfigChanged = true;
    UpdateActions();
  } else if (bDraggingGeopunt) {
    DragGeoPoint(gx, gy);
  } else {
    Wijzen.Hover(m);
    teken = false;  // the hover step asks for its own redraws
  }
  if (teken) Render();
}

bool TKaartVenster::OpenGeoSessie() {
  // Later steps of the same drag find the session open and write straight away.
  if (sessieOpen_) return true;
  const auto vensters = Vensters();
  if (vensters.empty() || !SelectedEditKardonObject) return false;
  // One undo session for the whole drag, opened as the first step writes, so that a press
  // without movement leaves no session that undoes nothing.
  if (!vensters.front()->GeografieExternalToBeChanged(SelectedEditKardonObject)) {
    // The change was refused: the drag ends here, so the following moves do not ask again.
    bStartDragKardonObject = bDraggingKardonObject = bStartDragGeopunt = bDraggingGeopunt = false;
    SelectedEditKardonObject = nullptr;
    SelectedGeopunt = SelectedGeopuntConnected = nullptr;
    return false;
  }
  sessieOpen_ = true;
  sleepSessie_ = vensters.front()->UndoMarker();
  return true;
}

void TKaartVenster::DragKardonObject(double gx, double gy) {
  auto* k = dynamic_cast<TKnooppunt*>(SelectedEditKardonObject);
  auto* a = dynamic_cast<TAansluiting*>(SelectedEditKardonObject);
  // Other kinds of object have no place of their own to drag. The session comes last in the test,
  // so it is not opened for them.
  if ((!k && !a) || !OpenGeoSessie()) return;
  // GX and GY hold the coordinates of the network, in degrees in system 1, and IX and IY the same
  // place on the map. Write both pairs together: the click tests read IX and IY, and
  // RubberBandRelease reads both.
  double GX = gx, GY = gy;
  if (Beeld.CoordSysteem == 1) ConvertMercatorToWGS84(GY, GX, gx, gy);
  if (k) {
    k->GX = GX, k->GY = GY, k->IX = gx, k->IY = gy;
  } else {
    a->GX = GX, a->GY = GY, a->IX = gx, a->IY = gy;
  }
  // The window is told before the scene is built again from the changed network.
  Vensters().front()->GeografieExternalChanged();
  BuildScene(false);
}

void TKaartVenster::DragGeoPoint(double gx, double gy) {
  if (!SelectedGeopunt || !OpenGeoSessie()) return;
  double X = gx, Y = gy;
  if (Beeld.CoordSysteem == 1) ConvertMercatorToWGS84(Y, X, gx, gy);
  // Both halves of a joint get exactly the same values, which closes a gap of up to 0.3 between
  // them. The second pointer is null when the point is no joint.
  for (TGeoPunt* p : {SelectedGeopunt, SelectedGeopuntConnected})
    if (p) p->X = X, p->Y = Y, p->IX = gx, p->IY = gy;
  Vensters().front()->GeografieExternalChanged();
  BuildScene(false);
}

void TKaartVenster::DragMap(int32_t x, int32_t y) {
  double x0, y0, x1, y1;
  // Both pixels are projected through the same view, so their difference is the ground the mouse
  // has crossed.
  Grondpunt(MouseOrgX, MouseOrgY, x0, y0);
  Grondpunt(x, y, x1, y1);
  const double e = Beeld.TileSize * Beeld.mpix;
  // The step goes from new to old, so the ground follows the mouse, and is divided by the ground
  // size of a tile. With tiles of 256 pixels and 0.5 ground units per pixel, 64 ground units to
  // the left give 64 / 128 = 0.5.
  GotoPosition((x0 - x1) / e, (y0 - y1) / e);
  Wijzen.ClearPointedObjects();
  Wijzen.PointedKnooppunt = nullptr;
  Wijzen.PointedMof = nullptr;
  // The view has shifted, so the next step measures from here; keeping the old start would add the
  // earlier steps again.
  MouseOrgX = x;
  MouseOrgY = y;
}

void TKaartVenster::RubberBand(const TMuis& m) {
  if (bDrawSelectionCircle) {
    double x0, y0, x1, y1;
    Grondpunt(MouseOrgX, MouseOrgY, x0, y0);
    Grondpunt(m.X, m.Y, x1, y1);
    // The radius of the last movement is kept, and RubberBandRelease selects with it.
    CircleRadius = Afstand(x0, y0, x1, y1);
    Status(2, Vertaal("Straal: ") + std::to_string(std::lround(CircleRadius)) + "m");
  }
  // Only the layer with the markings is filled again, which keeps a moving band from rebuilding
  // the whole scene.
  if (Scene) Scene->RefillLayer(TSceneLaag::Markeringen, SceneRecords, Beeld);
}

// ---- Release ----

void TKaartVenster::MouseLeave() {
  // An open list keeps its objects when the mouse leaves, so that it can still be used afterwards.
  if (Wijzen.bPopupWindow) return;
  Wijzen.ResetPointedCircles();
  Wijzen.ClearPointedObjects();
  // Minus one stands for no mouse over the view.
  MuisX = MuisY = -1;
  Render();
}

void TKaartVenster::MouseUp(const TMuis& m) {
  // A press the play control took is no click; the gestures it started end all the same.
  const bool bediening = m.Knop == TMuisKnop::Links && InPlayControl(Film, MouseOrgX, MouseOrgY);
  Wijzen.SelectedAndPointedGeoSerie = nullptr;
  bool gewijzigd = false;
  // The band is handled while its drawing flags still stand, because RubberBandRelease reads from
  // them whether it was a circle.
  if ((bDrawSelectionRectangle || bDrawSelectionCircle) && !Acties.Aan("SelectionOnlyActn"))
    gewijzigd = RubberBandRelease(m);
  // A click is a release after which no drag or band has run, no route point was edited and no
  // list is open.
  const bool klik = !bDraggingMap && !bDraggingStation && !bDraggingKardonObject && !bDraggingGeopunt &&
                    !bDrawSelectionRectangle && !bDrawSelectionCircle && !bClickedGeopunt && !Wijzen.bPopupWindow &&
                    !Film.bPatroon && !bediening;
  // In a measure or route mode the click is the mode's.
  const bool modusKlik = klik && ModusKlik(*this, m);
  // Klik stands before the || so that it runs whatever gewijzigd already holds.
  if (klik && !modusKlik) gewijzigd = Klik(m) || gewijzigd;
  if (klik && m.Knop == TMuisKnop::Links && !modusKlik) StationKlik(*this);  // a net location's marker opens its network
  // After a drag that wrote something the network layer is filled once more; the test needs
  // sessieOpen_, so it is cleared after this line.
  if (sessieOpen_ && Scene) Scene->RefillLayer(TSceneLaag::Netwerken, SceneRecords, Beeld);
  sessieOpen_ = false;
  if (Acties.Aan("MeasureModeSelectActn") && UpdateSelectedLength) UpdateSelectedLength();
  // All gestures end here, whichever ran, and only after the tests above have read their flags.
  bStartDragMap = bDraggingMap = false;
  bStartSelectionRectangle = bDrawSelectionRectangle = false;
  bStartSelectionCircle = bDrawSelectionCircle = false;
  bStartDragStation = bDraggingStation = false;
  bStartDragKardonObject = bDraggingKardonObject = false;
  bStartDragGeopunt = bDraggingGeopunt = false;
  // A click on the compass sets the view flat with north up.
  if (m.Knop == TMuisKnop::Links) CompassClick(*this);
  Render();
  UpdateActions();
  const auto vensters = Vensters();
  // The window hears of the changed selection last, once per release, when the map's own state is
  // settled.
  if (gewijzigd && !vensters.empty()) vensters.front()->SelectedExternalChanged();
}

bool TKaartVenster::RubberBandRelease(const TMuis& m) {
  double x0, y0, x1, y1;
  Grondpunt(MouseOrgX, MouseOrgY, x0, y0);
  Grondpunt(m.X, m.Y, x1, y1);
  const double xmin = std::min(x0, x1), xmax = std::max(x0, x1), ymin = std::min(y0, y1), ymax = std::max(y0, y1);
  // The segment test takes a rectangle of whole numbers, so the corners are rounded to whole
  // ground units: 100.4 becomes 100 and 100.6 becomes 101. The smaller y goes in as the top.
  const TRect heel{static_cast<int32_t>(std::lround(xmin)), static_cast<int32_t>(std::lround(ymin)),
                   static_cast<int32_t>(std::lround(xmax)), static_cast<int32_t>(std::lround(ymax))};
  Status(2, "");
  // Shift alone zooms to the box and leaves the selection as it was, hence false.
  if (m.Shift && !m.Ctrl) {
    ZoomToBox(xmin, xmax, ymin, ymax);
    return false;
  }
  const auto vensters = Vensters();
  if (vensters.empty() || !vensters.front()->Netwerk()) return false;
  TKaartNetwerkVenster* w = vensters.front();
  TNetwerk& n = *w->Netwerk();
  // Shift can only be down here together with Ctrl, and the two replace the selection; without
  // Shift the band adds to it.
  if (m.Shift) DeselectAllObjects(n);
  const TZichtFilter f = Filter();
  const bool cirkel = bDrawSelectionCircle;
  auto raakt = [&](double ax, double ay, double bx, double by) { return IsSegmentInRectDouble(heel, ax, ay, bx, by); };
  for (TKnooppunt* k : n.KnoopLijst) {
    if (!k || !IsObjectShown(k, w, f)) continue;
    if (cirkel) {
      // A circle selects nodes only, by their distance to the point of the press.
      if (Afstand(k->IX, k->IY, x0, y0) < CircleRadius) k->Selected = true;
      continue;
    }
    // One ground unit of margin takes in nodes just on the border of the box.
    if (k->IX >= xmin - 1 && k->IX <= xmax + 1 && k->IY >= ymin - 1 && k->IY <= ymax + 1) k->Selected = true;
    for (TElement* e : k->ElementLijst) {
      auto* a = dynamic_cast<TAansluiting*>(e);
      if (!a || !IsObjectShown(a, w, f)) continue;
      bool in = false;
      // A connection without a route is tested as the straight line to its node, otherwise stretch
      // by stretch until one touches the box.
      if (a->GeoSerie.empty()) {
        in = raakt(a->IX, a->IY, k->IX, k->IY);
      } else {
        for (std::size_t i = 1; i < a->GeoSerie.size() && !in; ++i)
          if (a->GeoSerie[i - 1] && a->GeoSerie[i])
            in = raakt(a->GeoSerie[i - 1]->IX, a->GeoSerie[i - 1]->IY, a->GeoSerie[i]->IX, a->GeoSerie[i]->IY);
      }
      if (in) a->Selected = true;
    }
  }
  if (!cirkel)
    for (TTak* t : n.TakLijst) {
      if (!t || !IsObjectShown(t, w, f)) continue;
      bool in = false;
      // A branch without a route is the straight line between its nodes. A zero coordinate counts
      // as not placed, and two nodes in the same place give no line, so such branches are left
      // out.
      if (CountBranchGeoSeries(t) < 1) {
        const TKnooppunt *a = t->FirstKnoop, *b = t->SecKnoop;
        if (a && b && a->GX != 0 && a->GY != 0 && b->GX != 0 && b->GY != 0 && (a->GX != b->GX || a->GY != b->GY))
          in = raakt(a->IX, a->IY, b->IX, b->IY);
      } else {
        for (TGeoSerie* s : TakSeries(t))
          for (std::size_t i = 1; i < s->size() && !in; ++i)
            if ((*s)[i - 1] && (*s)[i]) in = raakt((*s)[i - 1]->IX, (*s)[i - 1]->IY, (*s)[i]->IX, (*s)[i]->IY);
      }
      if (in) t->Selected = true;
    }
  BuildScene(false);
  // Reported as a change without looking whether the band hit anything.
  return true;
}

bool TKaartVenster::Klik(const TMuis& m) {
  ++Klikken;
  const auto vensters = Vensters();
  TKaartNetwerkVenster* w = vensters.empty() ? nullptr : vensters.front();
  double gx, gy, sx, sy;
  Grondpunt(m.X, m.Y, gx, gy);
  // The node and line records are kept in map units, the connections and frames are tested in
  // ground units, so the click is needed in both.
  CoordToMapUnits(Beeld, sx, sy, gx, gy);
  bool gewijzigd = false, geraakt = false;
  if (w && w->Netwerk() && !Acties.Aan("SelectionOnlyActn")) {
    // Without Ctrl the old selection goes first, for the right button as well, so that the object
    // clicked next stands alone. With Ctrl it stays and the clicked object flips.
    if (!m.Ctrl) gewijzigd = DeselectAllObjects(*w->Netwerk());
    // Nodes go before branches, then connections, then frames, and a hit skips the rest.
    // ClickBranchLines reports no hit for a left click, so that one click can select a branch and
    // also a connection or frame.
    bool knoop = ClickNodeCircles(m, gx, gy, sx, sy, gewijzigd);
    bool tak = !knoop && ClickBranchLines(m, sx, sy, gewijzigd);
    bool aansluiting = !knoop && !tak && ClickHouseConnections(m, gx, gy, gewijzigd);
    bool kader = !knoop && !tak && !aansluiting && ClickFrames(m, gx, gy, gewijzigd);
    geraakt = knoop || tak || aansluiting || kader;
    if (gewijzigd || Acties.Aan("EditModeActn")) BuildScene(false);
  }
  // A right click beside all objects opens the general menu; on an object its own dialog has
  // already been shown.
  if (m.Knop == TMuisKnop::Rechts && !geraakt) {
    MouseRightDownX = m.X;
    MouseRightDownY = m.Y;
    TKaartPopup p;
    p.Menu = "PopupMenu3";
    p.X = m.X, p.Y = m.Y;
    p.Items.push_back({"PMLuchtfotosTonen", Vertaal(Acties["FotosActn"].Caption)});
    p.Items.push_back({"PMOpenCyclorama", Vertaal("Open Cyclorama")});
    p["PMLuchtfotosTonen"].Enabled = Beeld.CoordSysteem == 0;
    // The item needs all five settings; one that is blank disables it.
    const bool panorama = !IsBlankText(Opties.CycloMediaServerURL) && !IsBlankText(Opties.CycloMediaUserName) &&
                          !IsBlankText(Opties.CycloMediaPassword) && !IsBlankText(Opties.CycloMediaFlashAPI) &&
                          !IsBlankText(Opties.RecordingWFSPart);
    p["PMOpenCyclorama"].Enabled = panorama;
    if (ToonPopup) ToonPopup(p);
  }
  return gewijzigd;
}

bool TKaartVenster::ClickNodeCircles(const TMuis& m, double gx, double gy, double sx, double sy, bool& gewijzigd) {
  const TKaartScene& s = SceneRecords;
  TKaartNetwerkVenster* w = Vensters().front();
  const double r = PickRadius(true);
  const bool waaier = Wijzen.bZoomingKnooppunten && Wijzen.bWithinCircle;
  TKardonObject* gevonden = nullptr;
  if (waaier) {
    const double fr = Wijzen.FanRadius(s.gPointedKnoopCircles);
    // Backwards, so that of overlapping circles the later record gets the click. The places are
    // worked out again in ground units from the angle and the fan's radius.
    for (int32_t i = s.KnoopCircles.Count - 1; i >= 0 && !gevonden; --i) {
      const TKnoopCircle& c = s.KnoopCircles[i];
      const double fx = Wijzen.MousePointX + std::sin(c.angle) * fr, fy = Wijzen.MousePointY + std::cos(c.angle) * fr;
      // Circles of other networks are passed over: a click works on the first window's network
      // alone.
      if (c.NetwerkForm == w && IsPointInWidenedBox(gx, gy, fx, fy, fx, fy, r)) gevonden = c.KardonObject;
    }
  } else {
    // The radius in map units, as the records are: 12 ground units with tiles of 256 pixels at 0.5
    // per pixel give 12 / 128 = 0.094.
    const double ru = r / (Beeld.TileSize * Beeld.mpix);
    std::vector<int32_t> kandidaten;
    Wijzen.KnoopIndex().Zoek(sx, sy, ru, kandidaten);
    for (auto it = kandidaten.rbegin(); it != kandidaten.rend() && !gevonden; ++it) {
      const TKnoopCircle& c = s.KnoopCircles[*it];
      if (c.NetwerkForm == w && IsPointInWidenedBox(sx, sy, c.x1, c.y1, c.x1, c.y1, ru)) gevonden = c.KardonObject;
    }
  }
  if (!gevonden) return false;
  if (m.Knop == TMuisKnop::Links && !Acties.Aan("SelectionOnlyActn")) {
    gevonden->Selected = m.Ctrl ? !gevonden->Selected : true;
    gewijzigd = true;
  } else if (m.Knop == TMuisKnop::Rechts) {
    OpenObjectDialoog(gevonden, m.Ctrl);
  }
  // A hit ends the click even when nothing was selected or opened, so no line under the circle is
  // taken as well.
  return true;
}

bool TKaartVenster::ClickBranchLines(const TMuis& m, double sx, double sy, bool& gewijzigd) {
  // With the nodes fanned out the lines cannot be clicked.
  if (Wijzen.bZoomingKnooppunten) return false;
  const TKaartScene& s = SceneRecords;
  TKaartNetwerkVenster* w = Vensters().front();
  // The line tolerance is in ground units and the line records are in map units, hence the
  // division by the size of a tile.
  const double t = Wijzen.LijnTolerantie() / (Beeld.TileSize * Beeld.mpix);
  std::vector<int32_t> kandidaten;
  Wijzen.LijnIndex().Zoek(sx, sy, t, kandidaten);
  std::vector<TTak*> verzameld;
  bool geselecteerd = false;
  for (int32_t i : kandidaten) {
    const TTakLine& l = s.TakLines[i];
    auto* tak = dynamic_cast<TTak*>(l.KardonObject);
    if (l.NetwerkForm != w || !tak || !IsPointNearSegment(sx, sy, l.x1, l.y1, l.x2, l.y2, t)) continue;
    if (m.Knop == TMuisKnop::Links && !Acties.Aan("SelectionOnlyActn")) {
      // Every line under the click counts; a branch drawn in several pieces flips once.
      if (std::find(verzameld.begin(), verzameld.end(), tak) != verzameld.end()) continue;
      verzameld.push_back(tak);
      tak->Selected = m.Ctrl ? !tak->Selected : true;
      geselecteerd = true;
    } else if (m.Knop == TMuisKnop::Rechts && std::find(verzameld.begin(), verzameld.end(), tak) == verzameld.end()) {
      // The right button only gathers the branches; their dialogs open one after another when the
      // walk over the line records is done.
      verzameld.push_back(tak);
    }
  }
  if (geselecteerd) {
    Wijzen.bTekenBlink = Wijzen.bTekenUitklappen = false;
    Wijzen.ClearPointedObjects();
    gewijzigd = true;
    return false;  // a left click goes on to the next tests
  }
  if (m.Knop != TMuisKnop::Rechts) return false;
  for (TTak* tak : verzameld) OpenObjectDialoog(tak, m.Ctrl);
  return !verzameld.empty();
}

bool TKaartVenster::ClickHouseConnections(const TMuis& m, double gx, double gy, bool& gewijzigd) {
  TKaartNetwerkVenster* w = Vensters().front();
  const TZichtFilter f = Filter();
  const double r = PickRadius(true), t = Wijzen.LijnTolerantie();
  // The connection points near the click come from the index; the routes are few and short.
  std::vector<int32_t> kandidaten;
  const double ru = r / (Beeld.TileSize * Beeld.mpix);
  double sx, sy;
  CoordToMapUnits(Beeld, sx, sy, gx, gy);
  Wijzen.AansluitIndex().Zoek(sx, sy, ru, kandidaten);
  TAansluiting* gevonden = nullptr;
  for (int32_t i : kandidaten) {
    TAansluiting* a = SceneRecords.Aansluitpunten[i].Aansluiting;
    // A square test in ground units, per axis, so the corners reach somewhat further than a circle
    // would.
    if (SceneRecords.Aansluitpunten[i].NetwerkForm == w && a && std::abs(a->IX - gx) < r && std::abs(a->IY - gy) < r) {
      gevonden = a;
      break;
    }
  }
  // No connection point was near, so the routes are tested: the straight line to the node, or the
  // drawn stretches where there is a route.
  if (!gevonden)
    for (TKnooppunt* k : w->Netwerk()->KnoopLijst) {
      if (!k || gevonden) break;
      for (TElement* e : k->ElementLijst) {
        auto* a = dynamic_cast<TAansluiting*>(e);
        if (!a || !IsObjectShown(a, w, f)) continue;
        bool raak = false;
        if (a->GeoSerie.empty()) {
          raak = IsPointNearSegment(gx, gy, a->IX, a->IY, k->IX, k->IY, t);
        } else {
          for (std::size_t j = 1; j < a->GeoSerie.size() && !raak; ++j)
            if (a->GeoSerie[j - 1] && a->GeoSerie[j])
              raak = IsPointNearSegment(gx, gy, a->GeoSerie[j - 1]->IX, a->GeoSerie[j - 1]->IY, a->GeoSerie[j]->IX,
                                        a->GeoSerie[j]->IY, t);
        }
        if (raak) {
          gevonden = a;
          break;
        }
      }
    }
  if (!gevonden) return false;
  if (m.Knop == TMuisKnop::Links && !Acties.Aan("SelectionOnlyActn")) {
    gevonden->Selected = m.Ctrl ? !gevonden->Selected : true;
    gewijzigd = true;
    // A new selection ends what was shown for the pointed object, as after a click on a branch.
    Wijzen.bTekenBlink = Wijzen.bTekenUitklappen = false;
    Wijzen.ClearPointedObjects();
  } else if (m.Knop == TMuisKnop::Rechts) {
    OpenObjectDialoog(gevonden, m.Ctrl);
  }
  return true;
}

bool TKaartVenster::ClickFrames(const TMuis& m, double gx, double gy, bool& gewijzigd) {
  TKaartNetwerkVenster* w = Vensters().front();
  const TZichtFilter f = Filter();
  const double t = Wijzen.LijnTolerantie();
  for (TKader* k : w->Netwerk()->KaderLijst) {
    if (!k || !IsObjectShown(k, w, f)) continue;
    for (const TGeoSerie& s : k->GeoSeriesLijst)
      for (std::size_t j = 1; j < s.size(); ++j)
        if (s[j - 1] && s[j] && IsPointNearSegment(gx, gy, s[j - 1]->IX, s[j - 1]->IY, s[j]->IX, s[j]->IY, t)) {
          // The right button changes nothing here, but the hit is still reported, which keeps Klik
          // from opening the general menu over a frame.
          if (m.Knop == TMuisKnop::Links) {
            k->Selected = m.Ctrl ? !k->Selected : true;
            gewijzigd = true;
          }
          return true;
        }
  }
  return false;
}

void TKaartVenster::OpenObjectDialoog(TKardonObject* object, bool ctrl) {
  const auto vensters = Vensters();
  if (vensters.empty() || !object) return;
  TKaartNetwerkVenster* w = vensters.front();
  // Outside result mode, or with Ctrl held, the object's own dialog opens directly and can be
  // edited.
  if (!w->InResultMode() || ctrl) {
    w->EditOneKardonObject(object, true);
    return;
  }
  // For a node the window may show something else instead; true means it has dealt with the click.
  if (dynamic_cast<TKnooppunt*>(object) && w->AlternatieveResultRechtermuisknop(object)) return;
  // In result mode the details come first; OK there opens the object's dialog, read only
  // when the options forbid editing in result mode.
  if (TKardonObject* bewerken = w->DetailVenster(object))
    w->EditOneKardonObject(bewerken, !(ProgramOptions && ProgramOptions->EditVerhindering));
}

// Tells whether a menu item has a command behind it; a new command in PopupKeuze needs its name
// here too.
bool TKaartVenster::PopupCommandoGebouwd(std::string_view item) {
  return item == "PMLuchtfotosTonen" || item == "PMInlussen" || item == "PMDeleteStation" || item == "PMNieuwStation" ||
         item == "PMEditStation" || item == "PMOpenCyclorama" || IsBewerkCommando(item);
}

// Gives true when the command was carried out, and false when it is unknown, cancelled or not
// possible now.
bool TKaartVenster::PopupKeuze(std::string_view item) {
  const auto vensters = Vensters();
  TKaartNetwerkVenster* w = vensters.empty() ? nullptr : vensters.front();
  if (item == "PMLuchtfotosTonen") return Uitvoeren("FotosActn");
  if (item == "PMOpenCyclorama") return PMOpenCycloramaClick(*this);
  if (IsBewerkCommando(item)) return BewerkCommando(*this, item);  // the edit commands
  if (item == "PMNieuwStation" || item == "PMEditStation") {
    const bool nieuw = item == "PMNieuwStation";
    if (!nieuw && !KaartSelectedStation) return false;
    // The limit holds for a new station only, so existing ones can still be edited when the list
    // is full.
    if (nieuw && Netlocaties.AantalGetoond() >= MaxNetlocaties) {
      UI().MessageDlg(Vertaal("Maximaal aantal netlocaties is:") + " " + std::to_string(MaxNetlocaties),
                      TMsgDlgType::mtInformation, mbOK);
      return false;
    }
    double x = 0, y = 0;
    if (nieuw) {
      double gx, gy;
      // The place comes from the right press that opened the menu, not from where the mouse is
      // now.
      Grondpunt(MouseRightDownX, MouseRightDownY, gx, gy);
      if (Beeld.CoordSysteem == 0) x = gx, y = gy;
      else ConvertMercatorToWGS84(y, x, gx, gy);
    }
    TNetlocatieDialoog d;
    d.SetUp(nieuw ? nullptr : KaartSelectedStation, Netlocaties, x, y, w ? w->Netwerk() : nullptr);
    // Without the hook, or when the dialog is cancelled, nothing is linked or marked as changed.
    if (!ToonNetlocatieDialoog || !ToonNetlocatieDialoog(d)) return false;
    LinkStationsToNetworks();  // and the tree shows the station
    bNetlocatieConfigChanged = true;
    UpdateActions();
    Render();
    return true;
  }
  if (item == "PMDeleteStation") {
    // Without asking: the station goes, and the network it opened is closed.
    TKaartNetwerkVenster* open = KaartSelectedStation ? KaartSelectedStation->NetwerkForm : nullptr;
    if (!KaartSelectedStation || !Netlocaties.Verwijder(KaartSelectedStation)) return false;
    // The pointer and the index would otherwise still refer to the station that is gone.
    KaartSelectedStation = nullptr;
    Wijzen.nPointedStation = -1;
    if (open && SluitNetwerk) SluitNetwerk(open);
    if (StationBoomBijwerken) StationBoomBijwerken();
    bNetlocatieConfigChanged = true;
    UpdateActions();
    Render();
    return true;
  }
  return false;
}

}  // namespace wexa
