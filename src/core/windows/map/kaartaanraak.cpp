/*
 * Turns finger positions into gestures and clicks, and gestures into movements of the map view.
 * Punten compares the fingers now down with those it followed before and returns pan, zoom, turn
 * and tap gestures or a click. PaintBoxGesture applies one gesture at a time and remembers in
 * v.Aanraak what it last applied, so the begin of a gesture has to come before its moves.
 * StationKlik and CompassClick handle clicks on a station and on the compass.
 */
#include "core/windows/map/kaartaanraak.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/windows/map/kaartcameracommandos.h"

#include "core/windows/map/interncoordinaten.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/netlocatieboom.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

void FlatNorthView(TKaartVenster& v) { StartVlakNoord(v); }

bool StationKlik(TKaartVenster& v) {
  TStation* s = v.KaartSelectedStation;
  if (!s || v.Acties.Aan("EditModeActn") || v.bDraggingMap) return false;
  // The network is opened only when the station has no form yet; if that fails there is no sheet
  // to show.
  if (!s->NetwerkForm && !OpenStationNetwork(v, *s)) return false;
  return ToonStationBlad(v, *s);
}

namespace {

TGebaar Gebaar(TGebaarSoort soort, double x, double y, bool begin, bool eind) {
  TGebaar g;
  g.Soort = soort;
  g.X = static_cast<int32_t>(std::lround(x));
  g.Y = static_cast<int32_t>(std::lround(y));
  g.Begin = begin;
  g.Eind = eind;
  return g;
}

// An angle brought into -pi..pi.
double Binnen(double a) {
  while (a > M_PI) a -= 2 * M_PI;
  while (a < -M_PI) a += 2 * M_PI;
  return a;
}

}  // namespace

// The list must hold all fingers now down, since one that is missing counts as lifted. A change in
// the number followed ends or begins gestures and returns at once; with the same number, movement
// is reported. At most two fingers are followed.
TAanraakUitkomst TAanraakHerkenner::Punten(const std::vector<TAanraakPunt>& punten, int64_t tijdMs) {
  TAanraakUitkomst u;
  if (vingers_.empty()) {
    if (punten.empty()) return u;
    start_ = tijdMs;
    meeste_ = 0;
    pan_ = gepand_ = bewogen_ = false;
  }
  // The fingers followed: those still down moved to their new places, new ones after them.
  std::vector<TVinger> nu;
  // Kept because a lifted finger is no longer in the list, while the end of a pan, a tap and a
  // click still need its place.
  const TVinger laatste = vingers_.empty() ? TVinger{} : vingers_.front();
  for (TVinger f : vingers_) {
    auto p = std::find_if(punten.begin(), punten.end(), [&](const TAanraakPunt& q) { return q.Id == f.Id; });
    if (p == punten.end()) continue;
    f.X = p->X, f.Y = p->Y;
    // Measured from where the finger landed and not reset until a new touch begins, so moving away
    // and back still rules out a tap.
    if (std::hypot(f.X - f.X0, f.Y - f.Y0) > kTikBeweging) bewogen_ = true;
    nu.push_back(f);
  }
  for (const TAanraakPunt& p : punten) {
    if (nu.size() >= 2) break;
    if (std::none_of(nu.begin(), nu.end(), [&](const TVinger& f) { return f.Id == p.Id; }))
      nu.push_back({p.Id, p.X, p.Y, p.X, p.Y});
  }
  const std::size_t oud = vingers_.size();
  vingers_ = std::move(nu);
  meeste_ = std::max(meeste_, vingers_.size());
  auto afstandHoek = [&](double& d, double& a) {
    const TVinger &p = vingers_[0], &q = vingers_[1];
    d = std::hypot(q.X - p.X, q.Y - p.Y);
    a = std::atan2(q.Y - p.Y, q.X - p.X);
  };
  if (vingers_.size() != oud) {
    // Another number of fingers: what ran ends, what the new number does begins.
    if (pan_) {
      // The pan ends where the remaining finger is now, or at the last known place if it was
      // lifted.
      const TVinger& f = oud > 0 && !vingers_.empty() ? vingers_.front() : laatste;
      u.Gebaren.push_back(Gebaar(TGebaarSoort::Pan, f.X, f.Y, false, true));
      pan_ = false;
    }
    if (vingers_.size() == 2) {
      double d, a;
      afstandHoek(d, a);
      TGebaar z = Gebaar(TGebaarSoort::Zoom, (vingers_[0].X + vingers_[1].X) / 2, (vingers_[0].Y + vingers_[1].Y) / 2,
                         true, false);
      z.Afstand = d;
      u.Gebaren.push_back(z);
      // The turn starts at the same midpoint with angle 0; later turns carry the total since this
      // moment, not the change since the previous one.
      TGebaar r = z;
      r.Soort = TGebaarSoort::Draai;
      r.Hoek = 0;
      u.Gebaren.push_back(r);
      hoek_ = a;
      hoekSom_ = 0;
    } else if (vingers_.size() == 1 && oud == 2) {
      // One finger left of two goes on panning from where it is.
      u.Gebaren.push_back(Gebaar(TGebaarSoort::Pan, vingers_[0].X, vingers_[0].Y, true, false));
      pan_ = gepand_ = true;
    } else if (vingers_.empty()) {
      // Also reached when the two fingers lift one after the other; the short pan of the remaining
      // finger has then begun and ended before the tap is reported.
      if (meeste_ == 2 && !bewogen_ && tijdMs - start_ <= kTikDuur) {
        u.Gebaren.push_back(Gebaar(TGebaarSoort::TweeVingerTik, laatste.X, laatste.Y, false, false));
      } else if (meeste_ == 1 && !gepand_) {
        // A finger that stayed alone and never panned gives a click, or a right click once held
        // for kVasthouden. The place is where it landed, not where it was lifted.
        u.Klik = tijdMs - start_ < kVasthouden;
        u.RechtsKlik = !u.Klik;
        u.KlikX = static_cast<int32_t>(std::lround(laatste.X0));
        u.KlikY = static_cast<int32_t>(std::lround(laatste.Y0));
      }
    }
    return u;
  }
  if (vingers_.size() == 1) {
    const TVinger& f = vingers_[0];
    if (!pan_ && std::hypot(f.X - f.X0, f.Y - f.Y0) > kPanDrempel) {
      // The pan begins at the landing place and moves to the present one in the same call, so the
      // distance covered before the threshold is not lost.
      u.Gebaren.push_back(Gebaar(TGebaarSoort::Pan, f.X0, f.Y0, true, false));
      pan_ = gepand_ = true;
    }
    if (pan_) u.Gebaren.push_back(Gebaar(TGebaarSoort::Pan, f.X, f.Y, false, false));
  } else if (vingers_.size() == 2) {
    double d, a;
    afstandHoek(d, a);
    const double mx = (vingers_[0].X + vingers_[1].X) / 2, my = (vingers_[0].Y + vingers_[1].Y) / 2;
    TGebaar z = Gebaar(TGebaarSoort::Zoom, mx, my, false, false);
    z.Afstand = d;
    u.Gebaren.push_back(z);
    // The screen's y runs down, so a turn the eye sees counter-clockwise lowers the angle.
    hoekSom_ -= Binnen(a - hoek_);
    // Replaced only after the difference is taken. From 3.1 to -3.1 the raw difference is -6.2,
    // which Binnen turns into about 0.083, so crossing half a turn causes no jump.
    hoek_ = a;
    TGebaar r = Gebaar(TGebaarSoort::Draai, mx, my, false, false);
    r.Hoek = hoekSom_;
    u.Gebaren.push_back(r);
  }
  return u;
}

// Ends a running pan so that its receiver can finish, but gives no click or tap. With no fingers
// left, the next Punten starts a new touch.
TAanraakUitkomst TAanraakHerkenner::Afgebroken() {
  TAanraakUitkomst u;
  if (pan_ && !vingers_.empty())
    u.Gebaren.push_back(Gebaar(TGebaarSoort::Pan, vingers_[0].X, vingers_[0].Y, false, true));
  vingers_.clear();
  pan_ = false;
  return u;
}

bool CompassClick(TKaartVenster& v) {
  // The compass centre lies 50 pixels from the right and top edges. In a view 1000 wide, a click
  // at (970, 60) is about 22 pixels from (950, 50) and counts.
  const double d = std::hypot(v.MouseOrgX - (v.Beeld.Breedte - 50.0), v.MouseOrgY - 50.0);
  if (std::lround(d) >= 30) return false;
  FlatNorthView(v);
  return true;
}

bool PaintBoxGesture(TKaartVenster& v, const TGebaar& g) {
  TAanraakStaat& t = v.Aanraak;
  switch (g.Soort) {
    case TGebaarSoort::Zoom:
      if (g.Begin) {
        t.TouchPrevDistance = g.Afstand;
      } else if (std::abs(g.Afstand - t.TouchPrevDistance) > 5 && t.TouchPrevDistance > 0) {
        // Spreading from 100 to 110 gives 1.1 * 1.1 / 10 = 0.121 inwards; pinching from 100 to 90
        // gives -0.081.
        const double r = g.Afstand / t.TouchPrevDistance;
        v.SetZoom((g.Afstand < t.TouchPrevDistance ? -1 : 1) * r * r / 10);
        v.Render();
        // Moved on only when a zoom was applied, so changes too small for a step add up until they
        // pass the limit.
        t.TouchPrevDistance = g.Afstand;
      }
      return true;
    case TGebaarSoort::Pan: {
      // While locked, a pan is passed on as mouse movement and the map stays put; zoom and turn
      // still work.
      if (v.LockTouch) {
        TMuis m;
        m.X = g.X, m.Y = g.Y;
        v.MouseMove(m);
        return true;
      }
      const int32_t w = v.Beeld.Breedte;
      if (g.Begin) {
        t.TouchOrgX = g.X, t.TouchOrgY = g.Y;
        // A pan that begins in the outer 1/25 at either side tilts, in a view 1000 wide left of 40
        // or right of 960. It is decided at the begin, so the finger may leave the strip.
        t.TiltTouch = g.X < w / 25 || g.X > w - w / 25;
      } else if (g.Eind) {
        t.TiltTouch = false;
      } else if (t.TiltTouch) {
        // Dragging up by half the view's height adds 1 radian: 40 pixels in a view 800 high add
        // 0.1.
        v.angle_y = std::clamp(v.angle_y + (t.TouchOrgY - g.Y) / (v.Beeld.Hoogte / 2.0), 0.0, 1.5);
        v.Render();
        t.TouchOrgY = g.Y;
      } else {
        double x0, y0, x1, y1;
        // Both ground points are taken before the view moves; their difference shifts the map so
        // that the ground follows the finger.
        v.Grondpunt(t.TouchOrgX, t.TouchOrgY, x0, y0);
        v.Grondpunt(g.X, g.Y, x1, y1);
        const double e = v.Beeld.TileSize * v.Beeld.mpix;
        if (e > 0) v.GotoPosition((x0 - x1) / e, (y0 - y1) / e);
        v.Render();
        t.TouchOrgX = g.X, t.TouchOrgY = g.Y;
      }
      return true;
    }
    case TGebaarSoort::Draai:
      if (g.Begin) {
        t.TouchPrevAngle = 0;
      } else if (std::abs(g.Hoek - t.TouchPrevAngle) > 0.05235988) {
        // Hoek is a running total, so only the part not yet applied is added: a total of 0.04 does
        // nothing, and 0.07 then turns by the full 0.07.
        v.angle_z += g.Hoek - t.TouchPrevAngle;
        if (v.angle_z > M_PI) v.angle_z -= 2 * M_PI;
        if (v.angle_z < -M_PI) v.angle_z += 2 * M_PI;
        v.Render();
        t.TouchPrevAngle = g.Hoek;
      }
      return true;
    case TGebaarSoort::TweeVingerTik:
      v.LockTouch = !v.LockTouch;
      v.Render();
      return true;
  }
  return false;
}

}  // namespace wexa
