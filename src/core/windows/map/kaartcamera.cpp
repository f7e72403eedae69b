/*
 * Turns the state of a map view into camera matrices and carries points between the map plane and
 * paint-box pixels. ZetKaartCamera derives the eye, the look-at point and the projection from a
 * stand, and CBaseCamera keeps the two matrices made from them. ProjecteerPunt and ScreenToGround
 * take such a pair and undo each other for ground points in front of the eye, so both must
 * multiply view by projection in that order. ScreenToGround gets its point from the small linear
 * solver Los4.
 */
#include "core/windows/map/kaartcamera.h"

#include <cmath>

#include "core/windows/map/kaarteenheden.h"

namespace wexa {

namespace {
TVector3 Min(const TVector3& a, const TVector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Punt(const TVector3& a, const TVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
TVector3 Kruis(const TVector3& a, const TVector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A zero vector comes back unchanged, so no division by zero puts NaN into a matrix.
TVector3 Norm(const TVector3& a) {
  const float l = std::sqrt(Punt(a, a));
  return l > 0 ? TVector3{a.x / l, a.y / l, a.z / l} : a;
}

// Solves the 4 x 4 system m x = b by elimination with pivoting; false when singular.
bool Los4(std::array<double, 16> m, std::array<double, 4>& b) {
  for (int k = 0; k < 4; ++k) {
    // Taking the largest value left in column k as pivot keeps every factor f within -1..1, which
    // limits rounding error. The solution replaces b; after false, b holds half-worked values.
    int p = k;
    for (int i = k + 1; i < 4; ++i)
      if (std::abs(m[4 * i + k]) > std::abs(m[4 * p + k])) p = i;
    if (std::abs(m[4 * p + k]) < 1e-300) return false;
    for (int j = 0; j < 4; ++j) std::swap(m[4 * k + j], m[4 * p + j]);
    std::swap(b[k], b[p]);
    for (int i = k + 1; i < 4; ++i) {
      const double f = m[4 * i + k] / m[4 * k + k];
      for (int j = k; j < 4; ++j) m[4 * i + j] -= f * m[4 * k + j];
      b[i] -= f * b[k];
    }
  }
  for (int k = 3; k >= 0; --k) {
    for (int j = k + 1; j < 4; ++j) b[k] -= m[4 * k + j] * b[j];
    b[k] /= m[4 * k + k];
  }
  return true;
}
}  // namespace

TMatrix4 MatrixLookAtLH(const TVector3& eye, const TVector3& at, const TVector3& up) {
  const TVector3 z = Norm(Min(at, eye));
  // The up vector need not be square to z, only not parallel to it: the cross product is then zero
  // and so are the x and y axes.
  const TVector3 x = Norm(Kruis(up, z));
  const TVector3 y = Kruis(z, x);
  return {x.x, y.x, z.x, 0, x.y, y.y, z.y, 0, x.z, y.z, z.z, 0, -Punt(x, eye), -Punt(y, eye), -Punt(z, eye), 1};
}

TMatrix4 MatrixPerspectiveFovLH(float fovy, float aspect, float zn, float zf) {
  const float ys = 1.0f / std::tan(fovy / 2), xs = ys / aspect;
  // The 1 in the third row copies the view depth into w. After division by w, depth is 0 at zn and
  // 1 at zf.
  return {xs, 0, 0, 0, 0, ys, 0, 0, 0, 0, zf / (zf - zn), 1, 0, 0, -zn * zf / (zf - zn), 0};
}

TMatrix4 Vermenigvuldig(const TMatrix4& a, const TMatrix4& b) {
  TMatrix4 r{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a[4 * i + k] * b[4 * k + j];
      r[4 * i + j] = s;
    }
  return r;
}

CBaseCamera::CBaseCamera() {
  SetViewParams({0, 0, 0}, {0, 1, 0}, {0, 1, 0});
  SetProjParams(3.1415927f / 4, 1.0f, 1.0f, 1000.0f);
}

void CBaseCamera::SetViewParams(const TVector3& eye, const TVector3& lookAt, const TVector3& up) {
  m_vEye = eye;
  m_vLookAt = lookAt;
  m_mView = MatrixLookAtLH(eye, lookAt, up);
}

void CBaseCamera::SetProjParams(float fov, float aspect, float nearPlane, float farPlane) {
  m_fFOV = fov, m_fAspect = aspect, m_fNearPlane = nearPlane, m_fFarPlane = farPlane;
  m_mProj = MatrixPerspectiveFovLH(fov, aspect, nearPlane, farPlane);
}

void KijkPunt(const TKaartBeeld& b, double& x, double& y) {
  x = b.UnitShiftX + b.MapX;
  y = b.MapY - b.UnitShiftY;
}

void ZetKaartCamera(CBaseCamera& camera, const TKaartStand& s) {
  const int32_t h = std::max(s.Hoogte, 1), w = std::max(s.Breedte, 1);
  camera.SetProjParams(3.1415927f / 4, static_cast<float>(w) / static_cast<float>(h), 0.001f,
                       h >= 1800 ? 30.0f : 20.0f);
  // The eye distance grows with the window height, so a resize shows more map at the same scale.
  // With TileSize 256, BaseZ -2 and zz 0, a height of 1024 gives k = 2 and d = -4; flat, one map
  // unit then covers about 309 pixels, as at any other height.
  const double k = h / (2.0 * std::max(s.TileSize, 1));
  const double d = (s.BaseZ + s.zz) * k;
  const TVector3 eye{static_cast<float>(std::sin(s.angle_y) * std::sin(s.angle_z) * d + s.LookX),
                     static_cast<float>(std::sin(s.angle_y) * std::cos(s.angle_z) * d + s.LookY),
                     static_cast<float>(std::cos(s.angle_y) * d)};
  camera.SetViewParams(eye, {static_cast<float>(s.LookX), static_cast<float>(s.LookY), 0},
                       {static_cast<float>(std::sin(s.angle_z)), static_cast<float>(std::cos(s.angle_z)), 0});
}

bool KaartMist(const TKaartStand& s, bool fogAan, int32_t coordSysteem, float& start, float& eind) {
  if (s.angle_y <= 0 || !fogAan) return false;
  // The fog band lies nearer as zz rises: zz 0 gives 3.75 to 5, zz 1 gives 2.25 to 3.5. The
  // factors below stretch both ends alike.
  double a = 3.75 - 1.5 * s.zz, e = 5.0 - 1.5 * s.zz;
  if (coordSysteem == 1) a *= 500.0 / 256, e *= 500.0 / 256;
  if (s.Hoogte >= 1801) a *= 1.5, e *= 1.5;
  start = static_cast<float>(a);
  eind = static_cast<float>(e);
  return true;
}

bool ProjecteerPunt(const TMatrix4& view, const TMatrix4& proj, int32_t breedte, int32_t hoogte, float x, float y,
                    float z, double& sx, double& sy) {
  const TMatrix4 m = Vermenigvuldig(view, proj);
  const double v[4] = {x, y, z, 1};
  double c[4] = {0, 0, 0, 0};
  for (int j = 0; j < 4; ++j)
    for (int k = 0; k < 4; ++k) c[j] += v[k] * m[4 * k + j];
  // At or behind the eye the division would mirror the point or fail; sx and sy are then left as
  // they were.
  if (c[3] <= 0) return false;
  sx = (c[0] / c[3] + 1) / 2 * breedte;
  sy = (1 - c[1] / c[3]) / 2 * hoogte;
  return true;
}

bool ScreenToGround(const TMatrix4& view, const TMatrix4& proj, int32_t breedte, int32_t hoogte, double sx, double sy,
                    double& x, double& y) {
  if (breedte <= 0 || hoogte <= 0) return false;
  const TMatrix4 m = Vermenigvuldig(view, proj);
  // The clip point (nx w, ny w, ., w) of a ground point (x, y, 0, 1) is linear in x, y: solve
  // x m0 + y m1 + m3 = w (nx, ny, ., 1) for x, y and w.
  const double nx = sx / breedte * 2 - 1, ny = 1 - sy / hoogte * 2;
  std::array<double, 16> a{};
  std::array<double, 4> b{};
  // unknowns x, y, w, and a dummy so the system stays 4 x 4
  for (int j : {0, 1, 3}) {
    const int r = j == 3 ? 2 : j;
    // One equation for each of clip x, y and w; clip z is skipped because the depth is not known.
    // The terms with w move to the left, hence the minus sign.
    const double doel = j == 0 ? nx : j == 1 ? ny : 1;
    a[4 * r + 0] = m[0 + j];
    a[4 * r + 1] = m[4 + j];
    a[4 * r + 2] = -doel;
    b[r] = -m[12 + j];
  }
  a[4 * 3 + 3] = 1;
  // No solution means the ray runs parallel to the ground; w at or below zero means that the
  // crossing lies behind the eye.
  if (!Los4(a, b) || b[2] <= 0) return false;
  x = b[0];
  y = b[1];
  return std::isfinite(x) && std::isfinite(y);
}

}  // namespace wexa
