#include "core/windows/map/kaartaanraak.h"

#include <algorithm>
#include <cmath>

#include "core/windows/map/kaartvenster.h"

namespace wexa {

void FlatNorthView(TKaartVenster& v) {
  v.angle_y = 0;
  v.angle_z = 0;
  v.Render();
}

bool CompassClick(TKaartVenster& v) {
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
        const double r = g.Afstand / t.TouchPrevDistance;
        v.SetZoom((g.Afstand < t.TouchPrevDistance ? -1 : 1) * r * r / 10);
        v.Render();
        t.TouchPrevDistance = g.Afstand;
      }
      return true;
    case TGebaarSoort::Pan: {
      if (v.LockTouch) {
        TMuis m;
        m.X = g.X, m.Y = g.Y;
        v.MouseMove(m);
        return true;
      }
      const int32_t w = v.Beeld.Breedte;
      if (g.Begin) {
        t.TouchOrgX = g.X, t.TouchOrgY = g.Y;
        t.TiltTouch = g.X < w / 25 || g.X > w - w / 25;
      } else if (g.Eind) {
        t.TiltTouch = false;
      } else if (t.TiltTouch) {
        v.angle_y = std::clamp(v.angle_y + (t.TouchOrgY - g.Y) / (v.Beeld.Hoogte / 2.0), 0.0, 1.5);
        v.Render();
        t.TouchOrgY = g.Y;
      } else {
        double x0, y0, x1, y1;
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
