/*
 * Simulates rockets that fall back and burst into sparks, and turns them into point vertices. The
 * particles stand in pool_, chained by index into an active and a free list: Neem moves a slot to
 * the active list, and Update gives it back when the particle dies. Update advances the clock
 * tijd_ and the positions; Render only reads that state.
 */
#include "core/windows/map/deeltjes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wexa {

namespace {
constexpr float kDeeltjesPi = std::numbers::pi_v<float>;

// Clamping first keeps a channel within 0..255; adding 0.5 rounds, so 0.5 becomes 128.
uint32_t Pak(const TDeeltjeKleur& c) {
  auto kanaal = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  return PackARGB(kanaal(c.a), kanaal(c.r), kanaal(c.g), kanaal(c.b));
}

// f 1 gives diffuse and f 0 gives fade, matching an m_fFade that runs down from 1.
TDeeltjeKleur Meng(const TDeeltjeKleur& fade, const TDeeltjeKleur& diffuse, float f) {
  return {fade.r + (diffuse.r - fade.r) * f, fade.g + (diffuse.g - fade.g) * f, fade.b + (diffuse.b - fade.b) * f,
          fade.a + (diffuse.a - fade.a) * f};
}
}  // namespace

TDeeltjeKleur EmitKleur(TParticleColors c) {
  switch (c) {
    case COLOR_RED: return {1, 0.5f, 0.5f, 1};
    case COLOR_GREEN: return {0.5f, 0.5f, 0.5f, 1};
    case COLOR_BLUE: return {0.125f, 0.5f, 1, 1};
    default: return {1, 1, 1, 1};
  }
}

TDeeltjeKleur FadeKleur(TParticleColors c) {
  switch (c) {
    case COLOR_GREEN: return {0.25f, 0.75f, 0.25f, 1};
    case COLOR_BLUE: return {0.125f, 0.25f, 0.75f, 1};
    default: return {1, 0.25f, 0.25f, 1};
  }
}

// A seed of 0 is replaced by 1, because the xorshift in Kans would stay at 0 forever.
CParticleSystem::CParticleSystem(uint32_t dwFlush, uint32_t dwDiscard, float fRadius, uint32_t zaad)
    : m_fRadius(fRadius), m_dwFlush(std::max(1u, dwFlush)), m_dwDiscard(dwDiscard), rng_(zaad ? zaad : 1) {
  pool_.reserve(m_dwParticlesLim);
}

float CParticleSystem::Kans() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The upper 24 bits fit a float exactly, so the result runs from 0 to just below 1 and never
  // rounds up to 1.
  return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void CParticleSystem::Leeg() {
  pool_.clear();
  m_pParticles = m_pParticlesFree = -1;
  m_dwParticles = 0;
}

int32_t CParticleSystem::Actief() const {
  int32_t n = 0;
  VoorElk([&](const TParticle&) { ++n; });
  return n;
}

// Takes a free slot or grows the pool, and puts it at the front of the active list. Growing can
// move the pool, so no reference into it may be held across a call. A reused slot keeps its old
// values: the caller sets them all, and counts the particle if it is a rocket.
int32_t CParticleSystem::Neem() {
  int32_t i = m_pParticlesFree;
  if (i >= 0) {
    m_pParticlesFree = pool_[static_cast<std::size_t>(i)].m_pNext;
  } else {
    i = static_cast<int32_t>(pool_.size());
    pool_.emplace_back();
  }
  pool_[static_cast<std::size_t>(i)].m_pNext = m_pParticles;
  m_pParticles = i;
  return i;
}

void CParticleSystem::Update(float dt, uint32_t teEmitten, const TDeeltjeKleur& emit, const TDeeltjeKleur& fade,
                             float emitVel, const TVec3& positie) {
  tijd_ += dt;
  // Walk the active list; a dying particle moves to the free list, a dying rocket first
  // pushes its four sparks on the front of the active list (they move from the next step on).
  // The walk keeps the index of the previous particle: the pool may grow under it.
  int32_t vorige = -1;
  auto volgende = [&] { return vorige < 0 ? m_pParticles : pool_[static_cast<std::size_t>(vorige)].m_pNext; };
  for (int32_t i = volgende(); i >= 0; i = volgende()) {
    TParticle& p = pool_[static_cast<std::size_t>(i)];
    // Position and speed follow from the launch values and the age, so no error builds up over the
    // steps.
    const float t = tijd_ - p.m_fTime0;
    const float zwaarte = p.m_bSpark ? -5.0f : -9.8f;
    // A spark fades out in about 0.44 s and then dies; a rocket takes 4 s and lives on until it
    // falls below m_fRadius.
    p.m_fFade -= dt * (p.m_bSpark ? 2.25f : 0.25f);
    p.m_vPos = {p.m_vVel0.x * t + p.m_vPos0.x, p.m_vVel0.y * t + p.m_vPos0.y, p.m_vVel0.z * t + p.m_vPos0.z};
    p.m_vPos.y += 0.5f * zwaarte * t * t;
    p.m_vVel.y = p.m_vVel0.y + zwaarte * t;
    if (p.m_fFade < 0) p.m_fFade = 0;
    if (!(p.m_vPos.y < m_fRadius || (p.m_bSpark && p.m_fFade <= 0))) {
      vorige = i;
      continue;
    }
    // A copy is needed: the slot goes to the front of the free list, and the first Neem below
    // hands it out again for a spark.
    const TParticle raket = p;
    (vorige < 0 ? m_pParticles : pool_[static_cast<std::size_t>(vorige)].m_pNext) = raket.m_pNext;
    pool_[static_cast<std::size_t>(i)].m_pNext = m_pParticlesFree;
    m_pParticlesFree = i;
    // Sparks are not in m_dwParticles, so the limit holds for rockets only.
    if (raket.m_bSpark) continue;
    --m_dwParticles;
    // Neem pushes at the front, so the first spark ends up last of the four, linked to the former
    // head of the list.
    int32_t eerste = -1;
    for (int k = 0; k < 4; ++k) {
      const int32_t j = Neem();
      if (k == 0) eerste = j;
      TParticle& s = pool_[static_cast<std::size_t>(j)];
      const float r1 = Kans() * 2 * kDeeltjesPi, r2 = Kans() * kDeeltjesPi / 4;
      s.m_bSpark = true;
      s.m_vPos0 = {raket.m_vPos.x, m_fRadius, raket.m_vPos.z};
      s.m_vVel0 = {std::cos(r1) * std::sin(r2) + raket.m_vVel.x * 0.25f, std::cos(r2) * Kans() * 1.5f,
                   std::sin(r1) * std::sin(r2) + raket.m_vVel.z * 0.25f};
      s.m_vPos = s.m_vPos0, s.m_vVel = s.m_vVel0;
      s.m_clrDiffuse = Meng(raket.m_clrFade, raket.m_clrDiffuse, raket.m_fFade);
      s.m_clrFade = {0, 0, 0, 1};
      s.m_fFade = 1;
      s.m_fTime0 = tijd_;
    }
    // At the front the sparks now stand before the rest of the walk: go on after them.
    if (vorige < 0) vorige = eerste;
  }
  // With 95 rockets, a limit of 100 and teEmitten 10, five are launched.
  const uint32_t grens = m_dwParticles + teEmitten;
  while (m_dwParticles < m_dwParticlesLim && m_dwParticles < grens) {
    TParticle& p = pool_[static_cast<std::size_t>(Neem())];
    ++m_dwParticles;
    // r1 is a direction around the full circle, r2 a tilt of at most 45 degrees from the vertical.
    const float r1 = Kans() * 2 * kDeeltjesPi, r2 = Kans() * kDeeltjesPi / 4;
    p.m_bSpark = false;
    p.m_vPos0 = {positie.x, positie.y + m_fRadius, positie.z};
    p.m_vVel0 = {std::cos(r1) * std::sin(r2) * 2.5f, std::cos(r2) * Kans() * emitVel, std::sin(r1) * std::sin(r2) * 2.5f};
    p.m_vPos = p.m_vPos0, p.m_vVel = p.m_vVel0;
    p.m_clrDiffuse = emit, p.m_clrFade = fade;
    p.m_fFade = 1;
    p.m_fTime0 = tijd_;
  }
}

void CParticleSystem::PuntGrootte(double zl, float& grootte, float& maximum) {
  if (zl > 5) grootte = 0.01f, maximum = 4;
  else if (zl <= 3.5) grootte = 0.03f, maximum = 8;
  else grootte = 0.02f, maximum = 6;
}

int32_t CParticleSystem::Render(TVertexBytes& vb, double zoomlevel, float& maxPuntGrootte) const {
  float grootte;
  PuntGrootte(zoomlevel, grootte, maxPuntGrootte);
  // The shader sizes points as height x size / (2 d); the particles' rule is height x size / d.
  grootte *= 2;
  vb.Formaat = fvfPointVertex, vb.Stride = sizeof(TPointVertex);
  vb.Bytes.clear();
  int32_t n = 0;
  VoorElk([&](const TParticle& p) {
    // The simulation has its height in y; in the vertices height is negative z.
    TVec3 pos{p.m_vPos.x, p.m_vPos.z, -p.m_vPos.y};
    TVec3 vel{p.m_vVel.x, p.m_vVel.z, -p.m_vVel.y};
    const float s = vel.x * vel.x + vel.y * vel.y + vel.z * vel.z;
    // s is the squared speed, so the bounds stand for speeds 1, 2, 3, 3.5, 4 and 4.5: at speed
    // 3.2, s is 10.24 and the trail has 5 points.
    const int32_t stappen = s < 1 ? 2 : s < 4 ? 3 : s < 9 ? 4 : s < 12.25f ? 5 : s < 16 ? 6 : s < 20.25f ? 7 : 8;
    // The negative factor lays the trail backwards along the motion, in steps of 0.04 s divided by
    // their number. The 0.2 is the same scale the position gets.
    const float f = -0.04f / static_cast<float>(stappen) * 0.2f;
    vel = {vel.x * f, vel.y * f, vel.z * f};
    pos = {pos.x * 0.2f, pos.y * 0.2f, pos.z * 0.2f};
    const uint32_t kleur = Pak(Meng(p.m_clrFade, p.m_clrDiffuse, p.m_fFade));
    for (int32_t k = 0; k < stappen; ++k) {
      vb.Append(TPointVertex{pos.x, pos.y, pos.z, grootte, kleur});
      pos = {pos.x + vel.x, pos.y + vel.y, pos.z + vel.z};
      ++n;
    }
  });
  return n;
}

}  // namespace wexa
