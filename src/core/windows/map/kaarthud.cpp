/*
 * Builds the flat overlay on top of the map view: frame, scale bar, colour legend, compass and the
 * panel about the object under the mouse. BouwHud opens four vertex buffers, appends each part in
 * turn and returns where each part of the Misc buffer starts and how many vertices it has. The
 * panel functions append to those same buffers, so they depend on BouwHud having opened them.
 * Panel placement lives in v.Wijzen (position, offsets, width) and carries over from one build to
 * the next, which lets a pinned list stay in place. The scale bar combines the map projection with
 * a camera factor, so its length follows height and tilt.
 */
#include "core/windows/map/kaarthud.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/engineering/objecttests.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/windows/map/glyphen.h"
#include "core/windows/map/kaartcamera.h"
#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/sceneprimitieven.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {
// Screen texts that run upwards from (x, y).
void TekstOmhoog(TVertexBytes& vb, std::string_view t, uint32_t kleur, float x, float y, float size) {
  // The text is first laid out flat at the origin, then each vertex gets a quarter turn around (x,
  // y): a vertex at (10, 3) lands at (x + 3, y - 10), so reading direction becomes upwards.
  TVertexBytes plat;
  AddText2D(plat, t, kleur, 0, 0, size);
  for (std::size_t i = 0; i < plat.Count(); ++i) {
    TTexturedScreenVertex v;
    std::memcpy(&v, plat.Bytes.data() + i * sizeof(v), sizeof(v));
    const float dx = v.x, dy = v.y;
    v.x = x + dy;
    v.y = y - dx;
    vb.Append(v);
  }
}
}  // namespace

// Each line is added with a space before it, and the trim removes the leading one; an empty list
// gives an empty text.
std::string RegelsTekst(const TStringList& l) {
  std::string t;
  for (int i = 0; i < l.Count(); ++i) t += " " + l[i];
  return Trim(t);
}

// ---- Scale bar ----

double ScaleBarTarget(int32_t z, double zz) {
  // Beyond the levels that have a target the nearest level's is taken, so the bar stays put.
  z = std::clamp(z, 4, 19);
  // Only the deepest level refines by zz. The tests run from small to large and a later one
  // overrides: zz = 1.7 passes the first three and gives 1.
  if (z == 19) {
    double t = 10;
    if (zz > 0) t = 5;
    if (zz > 1) t = 2;
    if (zz > 1.5) t = 1;
    if (zz > 1.9) t = 0.5;
    return t;
  }
  static constexpr double kDoel[] = {1000000, 500000, 200000, 100000, 50000, 20000, 10000, 5000,
                                     2000,    1000,   500,    200,    100,   50,    20};  // 4..18
  // The clamp above keeps the index within 0..14; level 15 reads entry 11, which is 200.
  return kDoel[z - 4];
}

// Returns the width in pixels of one of the bar's five segments and hands back the chosen target
// in doel. The map distance is found by stepping, because the ground length of a map unit depends
// on the projection: for a target of 1000 the search starts at 100 and adds 10 until MapDistance
// reaches 1000.
double ScaleBarSegmentPixels(const TKaartBeeld& b, int32_t tmsZoom, double zz, double& doel) {
  doel = ScaleBarTarget(tmsZoom, zz);
  double a = doel / 10, x = a;
  // The map distance that covers the target on the ground, in hundredths of it; bounded.
  for (int i = 0; i < 100000 && MapDistance(b, b.OffsetX, b.OffSetY, b.OffsetX + x, b.OffSetY) < doel; ++i) {
    a = x + doel / 100;
    x = a;
  }
  double sx1, sy1, sx2, sy2;
  MapToScreen(b, sx1, sy1, b.OffsetX, b.OffSetY);
  MapToScreen(b, sx2, sy2, b.OffsetX + x, b.OffSetY);
  return std::abs(sx2 - sx1) / 5;
}

// Gathers what the camera needs from the window. The size is kept at 1 or more, so a view without
// area cannot bring a zero into the camera set-up.
TKaartStand KaartStand(const TKaartVenster& v) {
  TKaartStand stand;
  KijkPunt(v.Beeld, stand.LookX, stand.LookY);
  stand.zz = v.Beeld.zz;
  stand.BaseZ = v.SceneStaat.BaseZ;
  stand.angle_y = v.angle_y;
  stand.angle_z = v.angle_z;
  stand.Breedte = std::max(v.Beeld.Breedte, 1);
  stand.Hoogte = std::max(v.Beeld.Hoogte, 1);
  stand.TileSize = v.Beeld.TileSize;
  return stand;
}

// How many times more ground this camera sees than the same stand looking straight with BaseZ at
// -2 and no angles; 600 units against 300 gives 2. The result is 1 when either measurement fails,
// so callers can divide by it.
double CameraSchaal(const TKaartStand& stand) {
  // The ground under 100 pixels across the centre of the view, in map units.
  auto grond = [](const TKaartStand& s) {
    CBaseCamera cam;
    ZetKaartCamera(cam, s);
    const double cx = s.Breedte / 2.0, cy = s.Hoogte / 2.0;
    double x1, y1, x2, y2;
    // Both probes lie 50 pixels from the centre. If either finds no ground, 0 marks the failure,
    // which the test on g and g0 below picks up.
    if (!ScreenToGround(cam.GetViewMatrix(), cam.GetProjMatrix(), s.Breedte, s.Hoogte, cx - 50, cy, x1, y1) ||
        !ScreenToGround(cam.GetViewMatrix(), cam.GetProjMatrix(), s.Breedte, s.Hoogte, cx + 50, cy, x2, y2))
      return 0.0;
    return std::hypot(x2 - x1, y2 - y1);
  };
  TKaartStand recht = stand;
  recht.BaseZ = -2;
  recht.angle_y = recht.angle_z = 0;
  const double g = grond(stand), g0 = grond(recht);
  return g > 0 && g0 > 0 && std::isfinite(g / g0) ? g / g0 : 1;
}

// Gives the pixel width of one segment and, in legendaScale, a tenth of the whole bar's length,
// the unit that ScaleBarText expects.
double ScaleBarSegment(const TKaartBeeld& b, double zz, int32_t zl, double& legendaScale, double cameraSchaal) {
  const double f = cameraSchaal > 0 && std::isfinite(cameraSchaal) ? cameraSchaal : 1;
  if (b.CoordSysteem != 0) {
    // A camera that sees f times more ground takes the target of the level that many times
    // further out (one level per doubling).
    const auto verder = static_cast<int32_t>(std::lround(std::log2(f)));
    double doel;
    // With f = 4 the level drops by 2, so level 15 takes the target of level 13, 1000 instead of
    // 200. The measured width is then divided by 4, since MapToScreen does not include the camera
    // factor.
    const double q = ScaleBarSegmentPixels(b, GetTMSZoom(zl) - verder, zz, doel) / f;
    legendaScale = doel / 10;
    return q;
  }
  // Measures r map units along x from a fixed point, so the outcome does not shift while the map
  // is panned.
  auto meet = [&](double r) {
    double sx1, sy1, sx2, sy2;
    MapToScreen(b, sx1, sy1, 10000, 30000);
    MapToScreen(b, sx2, sy2, 10000 + r, 30000);
    return std::abs(sx2 - sx1) / f;
  };
  // The largest power of ten up to 1000 km that measures at most 20 pixels.
  double r = 1000000, L = meet(r);
  // The lower bound on r ends the loop even when the width stays above 20 pixels.
  while (L > 20 && r > 1e-3) {
    r /= 10;
    L = meet(r);
  }
  double q = L;
  // Grows r by 2, then 4, then 10 times its power of ten while a segment stays under 20 pixels. If
  // 100 units measure 6 pixels, 200 measure 12 and are taken, and 400 would measure 24 and stop
  // the loop. This f hides the camera factor only inside the loop; meet still divides by the outer
  // one.
  for (double f : {2.0, 2.0, 2.5}) {
    const double l = meet(f * r);
    if (!(l < 20)) break;
    r *= f;
    q = l;
  }
  // Five segments of r make 5r, and the text prints ten times this value: r = 200 gives 100, shown
  // as 1 km.
  legendaScale = r / 2;
  return q;
}

// L is a tenth of the bar's length in metres: 50 prints as 500 m, 100 as 1 km.
std::string ScaleBarText(double L) {
  if (10 * L < 1000) return FormatFloatAuto(10 * L) + " m";
  return FormatFloatAuto(L / 100) + " km";
}

// ---- Info panel ----

void PlaatsInfoPaneel(TKaartVenster& v, int32_t x, int32_t y, int32_t h) {
  // On entry PointedInfoX and PointedInfoY hold the anchor and PointedInfoWidth must already be
  // set; on return they hold the panel's corner. The panel flips above the mouse when it would
  // pass the bottom and there is room above, and to the left when it would pass the right edge.
  // With height 600, anchor 580 and h = 52, the offset is -52.
  TKaartWijzen& w = v.Wijzen;
  const int32_t X0 = w.PointedInfoX, Y0 = w.PointedInfoY;
  w.PointedInfoXOff = 0;
  w.PointedInfoYOff = 0;
  if (v.Beeld.Hoogte < Y0 + h && Y0 > h) w.PointedInfoYOff = -h;
  if (v.Beeld.Breedte < X0 + w.PointedInfoWidth) w.PointedInfoXOff = -w.PointedInfoWidth - 4;
  // A panel beside the mouse need not hang below it; this cancels the 16 pixels added further
  // down.
  if (w.PointedInfoXOff < 0) w.PointedInfoYOff -= 16;
  w.PointedInfoX = x + w.PointedInfoXOff;
  w.PointedInfoY = y + w.PointedInfoYOff + 16;
  // A panel too wide for either side of the mouse lies against the right edge, its texts whole
  // from the left edge on, rather than beyond the left edge.
  if (w.PointedInfoX < 0) {
    w.PointedInfoX = std::max(0, v.Beeld.Breedte - w.PointedInfoWidth);
    // The offset is recomputed so that position minus offset still gives x, which BouwHud uses to
    // recover the anchor of a pinned list.
    w.PointedInfoXOff = w.PointedInfoX - x;
  }
}

void BuildInfoRows(TKaartVenster& v, TVertexBytes& vb, int32_t n) {
  const TKaartWijzen& w = v.Wijzen;
  // The same limit of 90 rows holds in LijnPaneel, which writes no texts past it.
  n = std::min(n, 90);
  const auto X = static_cast<float>(w.PointedInfoX), W = static_cast<float>(w.PointedInfoWidth);
  for (int32_t i = 0; i < n; ++i) {
    const auto y1 = static_cast<float>(w.PointedInfoY + 36 * i), y2 = y1 + 36;
    // nSelectedKardonObject counts from 1, so 0 highlights no row.
    if (w.nSelectedKardonObject == i + 1)
      AddRect2D(vb, PackARGB(255, 255, 255, 255), PackARGB(255, 255, 255, 255), X, X + W, y1, y2);
    else
      AddRect2D(vb, PackARGB(192, 255, 255, 255), PackARGB(192, 156, 156, 156), X, X + W, y1, y2);
  }
}

namespace {
// Borrowed pointers to the scene's buffers; the panel functions append through them and own
// nothing.
struct TInfoPaneel {
  TVertexBytes* misc;
  TVertexBytes* lijnen;
  TVertexBytes* iconen;
  TVertexBytes* tekst;
};

bool InfoResultMode(const TKaartVenster& v) { return v.OnTopNetwerkform && v.OnTopNetwerkform->InResultMode(); }

std::string KnoopTekst(const TKaartVenster& v, const TKnooppunt* k) {
  if (!k) return {};
  return RegelsTekst(InfoResultMode(v) ? k->ResultUpStrings : k->EditUpStrings);
}

uint32_t Knoopkleur(const TKaartVenster& v, const TKleurInvoer& in, const TKardonObject* o, uint8_t alfa) {
  uint8_t r = 0, g = 0, b = 0;
  NodeColour(in, o, v.OnTopNetwerkform, r, g, b);
  return PackARGB(alfa, r, g, b);
}

uint32_t Takkleur(const TKaartVenster& v, const TKleurInvoer& in, const TKardonObject* o, uint8_t alfa) {
  uint8_t r = 0, g = 0, b = 0;
  BranchColour(in, o, v.OnTopNetwerkform, r, g, b);
  return PackARGB(alfa, r, g, b);
}

// A one-row panel with an icon and a text: the node's and the sleeve's.
void EenRij(TKaartVenster& v, const TInfoPaneel& p, int32_t x, int32_t y, const std::string& tekst, uint32_t kleur) {
  TKaartWijzen& w = v.Wijzen;
  // About 7.6 pixels per character plus 30 for icon and margins: 8 characters give 61 + 30 = 91.
  // The width must come before the placing, which reads it, and the rows after, since they use the
  // placed corner.
  w.PointedInfoWidth = static_cast<int32_t>(std::lround(7.6 * Utf8Length(tekst))) + 30;
  // The height is one row of 36 plus the 16 pixels the panel hangs below the mouse.
  PlaatsInfoPaneel(v, x, y, 52);
  BuildInfoRows(v, *p.misc, 1);
  const auto X = static_cast<float>(w.PointedInfoX), Y = static_cast<float>(w.PointedInfoY);
  AddIcon2D(*p.iconen, kleur, X + 4, X + 20, Y + 8, Y + 24, icKnoop);
  // The text starts clear of the icon.
  if (!tekst.empty()) AddText2D(*p.tekst, tekst, PackARGB(255, 0, 0, 0), X + 22, Y + 10, 0.3f);
}

void KnoopPaneel(TKaartVenster& v, const TInfoPaneel& p, int32_t x, int32_t y) {
  const TKnooppunt* k = v.Wijzen.PointedKnooppunt;
  if (!k) return;
  EenRij(v, p, x, y, KnoopTekst(v, k), Knoopkleur(v, KleurInvoer(v), k, 128));
}

void MofPaneel(TKaartVenster& v, const TInfoPaneel& p, int32_t x, int32_t y) {
  const TMof* m = v.Wijzen.PointedMof;
  if (!m) return;
  const std::string tekst = IsBlankText(m->Jaar) ? m->Type_ : m->Type_ + " " + m->Jaar;
  const TKaartScene& s = v.SceneRecords;
  uint32_t kleur = PackARGB(128, 0, 0, 0);
  // Searches from the back, so the last record of this sleeve decides the colour; without a record
  // it stays half-transparent black.
  for (int32_t i = s.Mofpunten.Count - 1; i >= 0; --i)
    if (s.Mofpunten[i].Mof == m) {
      kleur = Takkleur(v, KleurInvoer(v), s.Mofpunten[i].KardonObject, 128);
      break;
    }
  EenRij(v, p, x, y, tekst, kleur);
}

// Works in two passes: the first collects the texts of all rows and the widest row, the second
// draws. The panel can only be placed once the common width is known.
void LijnPaneel(TKaartVenster& v, const TInfoPaneel& p, int32_t x, int32_t y) {
  TKaartWijzen& w = v.Wijzen;
  auto& lijst = w.PointedKardonObjects;
  if (lijst.empty()) return;
  const bool result = InfoResultMode(v);
  const TKleurInvoer in = KleurInvoer(v);
  int32_t breedte = 0;
  for (TPointedKardonObject& o : lijst) {
    std::string k1, k2;
    // The rows persist in v.Wijzen between builds, so an old middle text must not linger for an
    // object that matches none of the types below.
    o.TextMid.clear();
    if (auto* t = dynamic_cast<const TTak*>(o.PKardonObject)) {
      o.TextMid = RegelsTekst(result ? t->ResultMidStrings : t->EditMidStrings);
      k1 = KnoopTekst(v, t->FirstKnoop);
      k2 = KnoopTekst(v, t->SecKnoop);
    } else if (auto* a = dynamic_cast<const TAansluiting*>(o.PKardonObject)) {
      o.TextMid = RegelsTekst(result ? a->ResultSymStrings : a->EditSymStrings);
      k1 = KnoopTekst(v, a->Knooppunt);
    } else if (auto* h = dynamic_cast<const THVDCVerbinding*>(o.PKardonObject)) {
      o.TextMid = h->Naam;
      if (h->Element1 && h->Element1->Knooppunt) k1 = h->Element1->Knooppunt->Naam;
      if (h->Element2 && h->Element2->Knooppunt) k2 = h->Element2->Knooppunt->Naam;
    }
    o.TextKnp1 = k1;
    o.TextKnp2 = k2;
    o.TekstKleur = PackARGB(255, 0, 0, 0);
    // Two end texts of 10 characters need 152 + 60 = 212 pixels. A middle text of 30 needs 228,
    // which exceeds that, so the row becomes 268. No panel is narrower than 150.
    int32_t b = static_cast<int32_t>(std::lround(7.6 * static_cast<double>(Utf8Length(k1) + Utf8Length(k2)))) + 60;
    const auto mid = static_cast<int32_t>(std::lround(7.6 * static_cast<double>(Utf8Length(o.TextMid))));
    if (b < mid) b = mid + 40;
    breedte = std::max({breedte, b, 150});
  }
  w.PointedInfoWidth = breedte;
  const auto n = static_cast<int32_t>(lijst.size());
  PlaatsInfoPaneel(v, x, y, 36 * n + 16);
  BuildInfoRows(v, *p.misc, n);
  const auto X = static_cast<float>(w.PointedInfoX), Y = static_cast<float>(w.PointedInfoY);
  const auto W = static_cast<float>(w.PointedInfoWidth);
  for (int32_t i = 0; i < n; ++i) {
    TPointedKardonObject& o = lijst[static_cast<std::size_t>(i)];
    const float ry = Y + 36.0f * static_cast<float>(i);
    AddThickLine2D(*p.lijnen, Takkleur(v, in, o.PKardonObject, 255), X + 10, X + W - 15, ry + 16, ry + 16, 1);
    uint32_t c1 = 0, c2 = 0;
    // Both ends start as a node without a flag; the branches below change only what differs. Icon2
    // = 2 selects the connection symbol, and a flag of 1 marks an end that is not closed.
    o.Icon1 = 1, o.Icon2 = 1, o.Vlag1 = o.Vlag2 = 0;
    if (auto* t = dynamic_cast<const TTak*>(o.PKardonObject)) {
      c1 = Knoopkleur(v, in, t->FirstKnoop, 128);
      c2 = Knoopkleur(v, in, t->SecKnoop, 128);
      o.Vlag1 = IsBranchSideClosed(*t, 1) ? 0 : 1;
      o.Vlag2 = IsBranchSideClosed(*t, 2) ? 0 : 1;
    } else if (auto* a = dynamic_cast<const TAansluiting*>(o.PKardonObject)) {
      c1 = Knoopkleur(v, in, a->Knooppunt, 128);
      c2 = Knoopkleur(v, in, a, 128);
      o.Icon2 = 2;
      o.Vlag1 = IsElementClosed(*a) ? 0 : 1;
    } else if (auto* h = dynamic_cast<const THVDCVerbinding*>(o.PKardonObject)) {
      c1 = Knoopkleur(v, in, h->Element1 ? h->Element1->Knooppunt : nullptr, 128);
      c2 = Knoopkleur(v, in, h->Element2 ? h->Element2->Knooppunt : nullptr, 128);
      // An absent element gets no flag, and the null test keeps IsElementClosed from being reached
      // with it.
      o.Vlag1 = h->Element1 && !IsElementClosed(*h->Element1) ? 1 : 0;
      o.Vlag2 = h->Element2 && !IsElementClosed(*h->Element2) ? 1 : 0;
    }
    const float T = ry + 8;
    AddIcon2D(*p.iconen, c1, X + 5, X + 21, T, T + 16, icKnoop);
    AddIcon2D(*p.iconen, c2, X + W - 21, X + W - 5, T, T + 16, o.Icon2 == 2 ? icAansluiting : icKnoop);
    const uint32_t rood = PackARGB(128, 255, 0, 0);
    if (o.Vlag1 == 1) AddIcon2D(*p.iconen, rood, X + 15, X + 31, T - 5, T + 11, icVlag);
    if (o.Vlag2 == 1) AddIcon2D(*p.iconen, rood, X + W - 31, X + W - 15, T - 5, T + 11, icVlag);
    if (i >= 90) continue;  // rows beyond the 90th have no background to be read on
    const uint32_t zwart = PackARGB(255, 0, 0, 0);
    const auto len = [](const std::string& s) { return static_cast<float>(Utf8Length(s)); };
    if (!o.TextMid.empty())
      AddText2D(*p.tekst, o.TextMid, o.TekstKleur, std::round(W * 0.5f + X - 3.6f * len(o.TextMid)), ry + 2, 0.3f);
    // The end texts start and end clear of the end icons.
    if (!o.TextKnp1.empty()) AddText2D(*p.tekst, o.TextKnp1, zwart, X + 24, ry + 20, 0.3f);
    // Right-aligned by the same 7.6 pixels per character that sized the row, so the text ends 24
    // pixels before the panel's edge.
    if (!o.TextKnp2.empty())
      AddText2D(*p.tekst, o.TextKnp2, zwart, X + W - 24 - std::round(7.6f * len(o.TextKnp2)), ry + 20, 0.3f);
  }
}
}  // namespace

namespace {
TInfoPaneel InfoPaneel(TKaartVenster& v) {
  TSceneBuffers& b = v.SceneRecords.Buffers;
  return {&b[TSceneBuffer::Misc], &b[TSceneBuffer::InfoLijnen], &b[TSceneBuffer::InfoIconen], &b[TSceneBuffer::Tekst2D]};
}
}  // namespace

void ShowPointedInfo(TKaartVenster& v, int32_t x, int32_t y) { KnoopPaneel(v, InfoPaneel(v), x, y); }
void ShowPointedSleeveInfo(TKaartVenster& v, int32_t x, int32_t y) { MofPaneel(v, InfoPaneel(v), x, y); }
void ShowPointedLineInfo(TKaartVenster& v, int32_t x, int32_t y) { LijnPaneel(v, InfoPaneel(v), x, y); }

// ---- The whole display ----

THudDelen BouwHud(TKaartVenster& v) {
  // All four buffers are opened even when no panel follows, each with the vertex format its
  // content needs.
  TSceneBuffers& bufs = v.SceneRecords.Buffers;
  TVertexBytes& vb = bufs.Begin(TSceneBuffer::Misc, fvfScreenVertex, sizeof(TScreenVertex));
  TVertexBytes& tekst = bufs.Begin(TSceneBuffer::Tekst2D, fvfTexturedScreenVertex, sizeof(TTexturedScreenVertex));
  bufs.Begin(TSceneBuffer::InfoLijnen, fvfScreenVertex, sizeof(TScreenVertex));
  bufs.Begin(TSceneBuffer::InfoIconen, fvfTexturedScreenVertex, sizeof(TTexturedScreenVertex));
  THudDelen d;
  const auto W = static_cast<float>(v.Beeld.Breedte), H = static_cast<float>(v.Beeld.Hoogte);
  // Counts vertices in the Misc buffer only. Every part notes this count before and after writing,
  // so its range stays correct only if nothing of another part is appended in between.
  auto teller = [&] { return static_cast<int32_t>(vb.Count()); };
  const uint32_t wit = PackARGB(255, 255, 255, 255), zwart = PackARGB(255, 0, 0, 0);

  // The frame and the scale bar.
  double legendaScale = 0;
  const double q = ScaleBarSegment(v.Beeld, v.Beeld.zz, v.Beeld.zl, legendaScale, CameraSchaal(KaartStand(v)));
  const uint32_t kader = v.LockTouch ? PackARGB(156, 0, 0, 255) : PackARGB(156, 255, 0, 0);
  d.Kader = teller();
  AddRect2D(vb, kader, kader, 0, W, 0, 10);
  AddRect2D(vb, kader, kader, 0, W, H - 10, H);
  // The side bars stop 10 pixels short of the top and bottom ones, so the translucent corners are
  // not blended twice.
  AddRect2D(vb, kader, kader, 0, 10, 10, H - 10);
  AddRect2D(vb, kader, kader, W - 10, W, 10, H - 10);
  d.KaderAantal = teller() - d.Kader;
  d.Schaal = teller();
  const auto Q = static_cast<float>(q);
  // The backdrop leaves 2 pixels on either side of the five segments, which run from 12 to 12 +
  // 5Q.
  AddRect2D(vb, PackARGB(128, 128, 128, 128), PackARGB(128, 128, 128, 128), 10, 5 * Q + 14, H - 31, H - 10);
  for (int32_t i = 0; i < 5; ++i) {
    const uint32_t c = i % 2 == 0 ? zwart : wit;
    AddRect2D(vb, c, c, 12 + static_cast<float>(i) * Q, 12 + static_cast<float>(i + 1) * Q, H - 29, H - 21);
  }
  d.SchaalAantal = teller() - d.Schaal;
  // The length under the segments, clear of them.
  AddText2D(tekst, ScaleBarText(legendaScale), wit, 15, H - 20, 0.5f);

  // The colour legend, its values and title.
  d.Legenda = teller();
  // The callback itself may be unset, so it is tested before being called.
  const bool vensters = v.NetwerkVensters && !v.NetwerkVensters().empty();
  if (v.Acties.Aan("ColorRangeActn") && vensters) {
    const TKleurInvoer in = KleurInvoer(v);
    // Sixteen swatches have fifteen steps between them, so the first label is the minimum and the
    // last the maximum.
    const double stap = (in.MaxPuValue - in.MinPuValue) / 15;
    AddRect2D(vb, PackARGB(200, 255, 255, 255), PackARGB(200, 255, 255, 255), 37, 82, H - 450, H - 50);
    const TBerekening kind = v.OnTopNetwerkform ? v.OnTopNetwerkform->ActiveResultaat() : bGeen;
    const uint32_t grijs = PackARGB(255, 56, 56, 56);
    for (int32_t i = 0; i < 16; ++i) {
      // A kind without a scale leaves its swatches black.
      uint8_t r = 0, g = 0, b = 0;
      // The colour is sampled half a step below the label's value. From 0.90 to 1.05 the step is
      // 0.01: the first swatch takes the colour of 0.895 and is labelled 90, the last takes 1.045
      // and is labelled 105.
      ColorRangeColour(in, kind, in.MinPuValue - stap / 2 + i * stap, r, g, b);
      const uint32_t c = PackARGB(150, r, g, b);
      const float y2 = H - 50 - 25.0f * static_cast<float>(i);
      AddRect2D(vb, c, c, 12, 37, y2 - 25, y2);
      AddText2D(tekst, FormatFloatDecimals(0, false, (i * stap + in.MinPuValue) * 100), grijs, 38,
                H - 50 - 25.0f * static_cast<float>(i + 1) + 6, 0.25f);
    }
    if (v.Acties["ColorRangeLoadActn"].Checked)
      TekstOmhoog(tekst, Vertaal("Belastingraad in %"), grijs, 62, H - 180, 0.35f);
    else if (v.Acties["ColorRangeUActn"].Checked)
      TekstOmhoog(tekst, Vertaal("Spanning in %"), grijs, 62, H - 190, 0.35f);
  }
  d.LegendaAantal = teller() - d.Legenda;

  d.Kompas = teller();
  AddCompass(vb, W - 50, 50, v.angle_z);

  // What the mouse points at, beside it (or where a pinned list stands).
  d.Rijen = teller();
  TKaartWijzen& w = v.Wijzen;
  // While something is being dragged, or with a negative mouse position, no panel is drawn, pinned
  // or not.
  const bool slepen = v.bDraggingMap || v.bDraggingKardonObject || v.bDraggingGeopunt || v.bDraggingStation;
  if (!slepen && v.MuisX >= 0) {
    if (!w.bPopupWindow) w.PointedInfoX = v.MuisX, w.PointedInfoY = v.MuisY + 16;
    // For a pinned list the last placement is undone to find its anchor: corner 546 with offset
    // -154 gives 700 again. Placing it anew then yields the same corner; without this the list
    // would shift by its offsets at each build.
    const int32_t x = w.bPopupWindow ? w.PointedInfoX - w.PointedInfoXOff : v.MuisX;
    const int32_t y = w.bPopupWindow ? w.PointedInfoY - w.PointedInfoYOff - 16 : v.MuisY;
    if (w.bPopupWindow) w.PointedInfoX = x, w.PointedInfoY = y + 16;
    // A node goes before a sleeve, and a sleeve before the list of lines, so at most one panel is
    // built.
    if (w.PointedKnooppunt) ShowPointedInfo(v, x, y);
    else if (w.PointedMof) ShowPointedSleeveInfo(v, x, y);
    else if (w.bTekenBlink || w.bPopupWindow) ShowPointedLineInfo(v, x, y);
  }
  d.RijenAantal = teller() - d.Rijen;
  return d;
}

}  // namespace wexa
