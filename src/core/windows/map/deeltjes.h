// The fireworks' particles: rockets rise from an emitter, fall under gravity and burst into
// four sparks that fade out. The particles live in one pool with an active and a free list,
// so a step allocates nothing once the pool has grown to the show's size. Render writes every
// particle as a short motion trail of point vertices in map units (height up is -z).
#pragma once

#include <cstdint>
#include <vector>

#include "core/windows/map/scenerecords.h"

namespace wexa {

struct TVec3 {
  float x = 0, y = 0, z = 0;
};
struct TDeeltjeKleur {
  float r = 0, g = 0, b = 0, a = 0;
};

enum TParticleColors : uint8_t { COLOR_WHITE, COLOR_RED, COLOR_GREEN, COLOR_BLUE };
TDeeltjeKleur EmitKleur(TParticleColors c);
TDeeltjeKleur FadeKleur(TParticleColors c);

struct TParticle {
  bool m_bSpark = false;
  TVec3 m_vPos, m_vVel, m_vPos0, m_vVel0;
  float m_fTime0 = 0;
  TDeeltjeKleur m_clrDiffuse, m_clrFade;
  float m_fFade = 0;
  int32_t m_pNext = -1;  // the next particle of its list, -1 at the end
};

class CParticleSystem {
 public:
  // flush: vertices per draw call; discard: vertices the buffer holds; radius: the particle
  // size and the height of the ground in particle space.
  CParticleSystem(uint32_t dwFlush = 512, uint32_t dwDiscard = 2048, float fRadius = 0.03f, uint32_t zaad = 1);
  // One step of fSecsPerFrame seconds: move, burst and fade, then emit up to the count.
  void Update(float fSecsPerFrame, uint32_t dwNumParticlesToEmit, const TDeeltjeKleur& clrEmitColor,
              const TDeeltjeKleur& clrFadeColor, float fEmitVel, const TVec3& vPosition);
  // The trails as point vertices in place of what vb held (size by the continuous zoom);
  // the vertex count.
  int32_t Render(TVertexBytes& vb, double zoomlevel, float& maxPuntGrootte) const;
  // The size of a particle vertex and the largest point size in pixels by the zoom.
  static void PuntGrootte(double zoomlevel, float& grootte, float& maximum);
  void Leeg();

  uint32_t Rockets() const { return m_dwParticles; }
  int32_t Actief() const;  // rockets and sparks
  uint32_t Flush() const { return m_dwFlush; }
  // The shared running time of the show.
  float Tijd() const { return tijd_; }
  // Walks the active particles (tests).
  template <class F>
  void VoorElk(F f) const {
    for (int32_t i = m_pParticles; i >= 0; i = pool_[static_cast<std::size_t>(i)].m_pNext) f(pool_[static_cast<std::size_t>(i)]);
  }

 private:
  int32_t Neem();  // a particle from the free list or a new one, pushed on the active list
  float Kans();  // uniform in [0, 1)
  float m_fRadius;
  uint32_t m_dwFlush, m_dwDiscard;
  uint32_t m_dwParticles = 0, m_dwParticlesLim = 2048;
  int32_t m_pParticles = -1, m_pParticlesFree = -1;
  std::vector<TParticle> pool_;
  float tijd_ = 0;
  uint32_t rng_;  // xorshift state, never 0
};

}  // namespace wexa
