// The camera of the map view: left-handed look-at and perspective matrices in the row-vector
// convention (a point is a row times the matrix), with depth 0..1 in clip space. The
// renderer takes them as they are (their memory is the column-major matrix it wants) and
// remaps depth to its own range; the ground picking uses the same matrices.
#pragma once

#include <array>
#include <cstdint>

namespace wexa {

struct TKaartBeeld;
struct TRZOptions;

using TMatrix4 = std::array<float, 16>;  // row-major, m[4 * rij + kolom]
struct TVector3 {
  float x = 0, y = 0, z = 0;
};

TMatrix4 MatrixLookAtLH(const TVector3& eye, const TVector3& at, const TVector3& up);
TMatrix4 MatrixPerspectiveFovLH(float fovy, float aspect, float zn, float zf);
TMatrix4 Vermenigvuldig(const TMatrix4& a, const TMatrix4& b);

class CBaseCamera {
 public:
  CBaseCamera();
  void SetViewParams(const TVector3& eye, const TVector3& lookAt, const TVector3& up);
  void SetProjParams(float fov, float aspect, float nearPlane, float farPlane);
  const TMatrix4& GetViewMatrix() const { return m_mView; }
  const TMatrix4& GetProjMatrix() const { return m_mProj; }
  const TVector3& GetEyePt() const { return m_vEye; }
  const TVector3& GetLookAtPt() const { return m_vLookAt; }
  float FOV() const { return m_fFOV; }
  float Aspect() const { return m_fAspect; }
  float FarPlane() const { return m_fFarPlane; }

 private:
  TMatrix4 m_mView{}, m_mProj{};
  TVector3 m_vEye, m_vLookAt;
  float m_fFOV = 0, m_fAspect = 0, m_fNearPlane = 0, m_fFarPlane = 0;
};

// The view of one frame: the point looked at (map units), the tilt and turn in radians, the
// zoom height, the base height and the paint box.
struct TKaartStand {
  double LookX = 0, LookY = 0;
  double zz = 0, BaseZ = -2.0;
  double angle_y = 0, angle_z = 0;
  int32_t Breedte = 1, Hoogte = 1, TileSize = 256;
};
// The point the window looks at, in map units, from its grid state.
void KijkPunt(const TKaartBeeld& beeld, double& x, double& y);

// Sets the camera for a frame (projection near plane 0.001).
void ZetKaartCamera(CBaseCamera& camera, const TKaartStand& stand);
// The linear fog of a tilted view; false when fog is off.
bool KaartMist(const TKaartStand& stand, bool fogAan, int32_t coordSysteem, float& start, float& eind);

// A scene point to paint-box pixels (false behind the eye), and a pixel back to the ground
// plane z = 0 along the eye ray (false when the ray does not reach the ground).
bool ProjecteerPunt(const TMatrix4& view, const TMatrix4& proj, int32_t breedte, int32_t hoogte, float x, float y,
                    float z, double& sx, double& sy);
bool ScreenToGround(const TMatrix4& view, const TMatrix4& proj, int32_t breedte, int32_t hoogte, double sx, double sy,
                    double& x, double& y);

}  // namespace wexa
