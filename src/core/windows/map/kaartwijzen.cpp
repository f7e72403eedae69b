/*
 * Finds what the mouse points at in the map scene and keeps it highlighted. Hover turns the mouse
 * position into map units and asks UpdatePointedObjects, or UpdatePointedFan while stacked nodes
 * are fanned out; the pointed lines are then copied by BuildPointedLines and pulsed by BlinkStap.
 * The searches run on grid indexes that are built on first use and hold record numbers, so a swap
 * of two records must be repeated in its index, and SceneVeranderd must run once the scene records
 * have changed. Pointed node circles sit at the end of their array, and gPointedKnoopCircles says
 * how many there are.
 */
#include "core/windows/map/kaartwijzen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "core/engineering/teksthulp.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenepoort.h"
#include "core/windows/map/sceneprimitieven.h"
#include "platform/vertaal.h"

namespace wexa {

// ---- The index ----

template <class F>
void TKaartIndex::Cellen(const TVak& v, F f) const {
  // Coordinates outside the grid fold into the border cells, so f only gets valid cell numbers.
  // With x0_ 0, cel_ 10 and nx_ 4, x = 37 gives column 3 and x = 55 gives column 3 as well. nx_
  // and ny_ must be at least 1, since clamp needs an upper bound not below the lower one.
  auto kolom = [&](double x) { return std::clamp(static_cast<int32_t>(std::floor((x - x0_) / cel_)), 0, nx_ - 1); };
  auto rij = [&](double y) { return std::clamp(static_cast<int32_t>(std::floor((y - y0_) / cel_)), 0, ny_ - 1); };
  const int32_t c1 = kolom(v.x1), c2 = kolom(v.x2), r1 = rij(v.y1), r2 = rij(v.y2);
  for (int32_t r = r1; r <= r2; ++r)
    for (int32_t c = c1; c <= c2; ++c) f(r * nx_ + c);
}

// With gebouwd_ false the next call of the index's getter builds it again from the records.
void TKaartIndex::Leeg() {
  vakken_.clear();
  begin_.clear();
  items_.clear();
  groot_.clear();
  stempel_.clear();
  nx_ = ny_ = 0;
  gebouwd_ = false;
}

// Lays the items out in two flat arrays: items_ holds the item numbers cell after cell, and
// begin_[c] to begin_[c + 1] is the stretch of cell c. An item over several cells stands in each
// of them.
void TKaartIndex::Bouw(std::vector<TVak> vakken) {
  Leeg();
  vakken_ = std::move(vakken);
  gebouwd_ = true;
  // An empty set counts as built, so it is not built again on each query; Zoek stops early on it.
  if (vakken_.empty()) return;
  double xmin = vakken_[0].x1, xmax = vakken_[0].x2, ymin = vakken_[0].y1, ymax = vakken_[0].y2;
  for (const TVak& v : vakken_) {
    xmin = std::min<double>(xmin, v.x1), xmax = std::max<double>(xmax, v.x2);
    ymin = std::min<double>(ymin, v.y1), ymax = std::max<double>(ymax, v.y2);
  }
  // About one item per cell; the grid never holds more than four cells per item.
  const double n = static_cast<double>(vakken_.size());
  // The lower bounds keep the cell size above zero when all items share one x or one y. For 100
  // items over 10 by 10 units the cell is sqrt(100 / 100) = 1, which gives 11 by 11 cells.
  const double w = std::max(xmax - xmin, 1e-9), h = std::max(ymax - ymin, 1e-9);
  cel_ = std::max({std::sqrt(w * h / n), w / (4 * n), h / (4 * n), 1e-9});
  x0_ = xmin, y0_ = ymin;
  nx_ = static_cast<int32_t>(std::min(w / cel_ + 1, 4 * n + 1));
  ny_ = static_cast<int32_t>(std::min(h / cel_ + 1, 4 * n + 1));
  // Growing the cell by half shrinks both counts until the total fits. The extra 16 leaves room
  // for very small sets, where the added row and column weigh heavily.
  while (static_cast<double>(nx_) * ny_ > 4 * n + 16) {
    cel_ *= 1.5;
    nx_ = static_cast<int32_t>(w / cel_ + 1), ny_ = static_cast<int32_t>(h / cel_ + 1);
  }
  std::vector<int32_t> aantal(static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_) + 1, 0);
  constexpr int64_t kVeel = 64;  // an item over more cells is tested on every query instead
  // Both passes below must use this same test: an item counted in one and skipped in the other
  // would shift the stretches of items_. A box of 8 by 8 cells is still spread over the grid, one
  // of 9 by 8 goes to groot_.
  auto veel = [&](const TVak& v) {
    const int64_t bx = static_cast<int64_t>((v.x2 - v.x1) / cel_) + 1, by = static_cast<int64_t>((v.y2 - v.y1) / cel_) + 1;
    return bx * by > kVeel;
  };
  // The count of cell c is kept one place further, so that the running sum leaves the start of
  // cell c at place c. Counts 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
  for (const TVak& v : vakken_)
    if (!veel(v)) Cellen(v, [&](int32_t c) { ++aantal[static_cast<std::size_t>(c) + 1]; });
  for (std::size_t i = 1; i < aantal.size(); ++i) aantal[i] += aantal[i - 1];
  // A copy is needed: the fill below uses aantal as the write position of each cell and moves it
  // on, while begin_ must keep the starts.
  begin_ = aantal;
  items_.assign(static_cast<std::size_t>(aantal.back()), 0);
  for (int32_t i = 0; i < static_cast<int32_t>(vakken_.size()); ++i) {
    const TVak& v = vakken_[static_cast<std::size_t>(i)];
    if (veel(v)) {
      groot_.push_back(i);
      continue;
    }
    Cellen(v, [&](int32_t c) { items_[static_cast<std::size_t>(aantal[static_cast<std::size_t>(c)]++)] = i; });
  }
  // Zero marks an item as not yet tested. Zoek raises ronde_ before it compares and skips zero on
  // a wrap, so fresh stamps cannot match a running round, even though Leeg leaves ronde_ as it
  // was.
  stempel_.assign(vakken_.size(), 0);
}

// Gives the numbers of the items whose box, widened by r on all sides, holds the point, in
// ascending order. For points that is a square and not a circle; for lines it is only a first
// sieve, and the caller still tests the distance. Although const, it writes the stamps and the
// round, so two queries on one index must not run at the same time.
void TKaartIndex::Zoek(double x, double y, double r, std::vector<int32_t>& uit) const {
  uit.clear();
  if (vakken_.empty()) return;
  if (++ronde_ == 0) {  // the stamps wrapped: start them afresh
    std::fill(stempel_.begin(), stempel_.end(), 0);
    ronde_ = 1;
  }
  // An item that spans several cells is met once per cell; its stamp lets only the first meeting
  // through, so it cannot end up in uit twice.
  auto test = [&](int32_t i) {
    uint32_t& s = stempel_[static_cast<std::size_t>(i)];
    if (s == ronde_) return;
    s = ronde_;
    const TVak& v = vakken_[static_cast<std::size_t>(i)];
    if (x >= v.x1 - r && x <= v.x2 + r && y >= v.y1 - r && y <= v.y2 + r) uit.push_back(i);
  };
  const TVak zoek{static_cast<float>(x - r), static_cast<float>(y - r), static_cast<float>(x + r),
                  static_cast<float>(y + r)};
  // Cellen would fold a search far outside the grid into the border cells and test their items for
  // nothing, so such a search skips the cells. The large items are tested either way.
  if (zoek.x2 >= x0_ - cel_ && zoek.y2 >= y0_ - cel_ && zoek.x1 <= x0_ + nx_ * cel_ + cel_ &&
      zoek.y1 <= y0_ + ny_ * cel_ + cel_)
    Cellen(zoek, [&](int32_t c) {
      for (int32_t k = begin_[static_cast<std::size_t>(c)]; k < begin_[static_cast<std::size_t>(c) + 1]; ++k)
        test(items_[static_cast<std::size_t>(k)]);
    });
  for (int32_t i : groot_) test(i);
  std::sort(uit.begin(), uit.end());
}

// Exchanges the numbers of two items after their records changed places, without building the
// index anew. Cells may lose their ascending order by this, which does no harm because Zoek sorts
// its result. Equal or out-of-range numbers change nothing.
void TKaartIndex::Wissel(int32_t a, int32_t b) {
  if (a == b || a < 0 || b < 0 || a >= Aantal() || b >= Aantal()) return;
  // Renames an item in the cells its own box covers. A large item stands in groot_ and in no cell,
  // so once found there the cells are left alone.
  auto vervang = [&](int32_t item, int32_t van, int32_t naar) {
    const TVak& v = vakken_[static_cast<std::size_t>(item)];
    bool apart = false;
    for (int32_t& g : groot_)
      if (g == van) g = naar, apart = true;
    if (apart) return;
    Cellen(v, [&](int32_t c) {
      for (int32_t k = begin_[static_cast<std::size_t>(c)]; k < begin_[static_cast<std::size_t>(c) + 1]; ++k)
        if (items_[static_cast<std::size_t>(k)] == van) items_[static_cast<std::size_t>(k)] = naar;
    });
  };
  // The detour over -2 keeps the two apart in a cell they share. For 3 and 7: the 3s become -2,
  // the 7s become 3, the -2s become 7. The boxes are exchanged last, because each step finds its
  // cells through the old box.
  vervang(a, a, -2);
  vervang(b, b, a);
  vervang(a, -2, b);
  std::swap(vakken_[static_cast<std::size_t>(a)], vakken_[static_cast<std::size_t>(b)]);
}

// ---- Main cables ----

namespace {

// The remark value "Hoofdleiding" goes first and "ID" stands in when it is blank. Anything but a
// branch gives an empty key, which matches nothing.
std::string HoofdkabelSleutel(const TKardonObject* o) {
  const auto* t = dynamic_cast<const TTak*>(o);
  if (!t) return {};
  std::string k = GetRemarkValuesByName(t->Bijzonderheden, "Hoofdleiding");
  if (IsBlankText(k)) k = GetRemarkValuesByName(t->Bijzonderheden, "ID");
  return k;
}

}  // namespace

// Two branches belong together when their names are equal or, failing that, their remark keys.
// Blank values do not count as equal; otherwise pointing at one unnamed branch would light up all
// unnamed ones.
bool IsSameMainCable(const TKardonObject* a, const TKardonObject* b) {
  const auto* ta = dynamic_cast<const TTak*>(a);
  const auto* tb = dynamic_cast<const TTak*>(b);
  if (!ta || !tb) return false;
  if (!IsBlankText(ta->Naam) && !IsBlankText(tb->Naam) && ta->Naam == tb->Naam) return true;
  const std::string ka = HoofdkabelSleutel(a), kb = HoofdkabelSleutel(b);
  return !IsBlankText(ka) && !IsBlankText(kb) && ka == kb;
}

// ---- Sizes ----

double TKaartWijzen::KnoopStraal(bool loslaten) const { return kaart_.PickRadius(loslaten); }

// The factor halves once f passes 0.5, so the radius drops there. With TrackBarMoffen at 40, f =
// 0.5 gives 2.5 and f = 0.6 gives 1.5.
double TKaartWijzen::MofStraal() const {
  const double f = (1 - kaart_.Beeld.zz / 2) * kaart_.Beeld.mpix;
  return f * (f * 2 <= 1 ? 5 : 2.5) * TrackBarMoffen / 40;
}

// In ground units, like the two radii above; callers divide by TileSize * mpix before they compare
// with scene records.
double TKaartWijzen::LijnTolerantie() const { return (1 - kaart_.Beeld.zz / 2) * kaart_.Beeld.mpix * 3; }

// Grows with the number of circles so that they have room side by side, and is 0.5 at least, also
// for n = 0. With zz 0, mpix 1 and TrackBarBolletjes 40, four circles give 12.
double TKaartWijzen::FanRadius(int32_t n) const {
  return std::max(0.5, (1 - kaart_.Beeld.zz / 2) * 3 * n * kaart_.Beeld.mpix * kaart_.TrackBarBolletjes / 40);
}

bool TKaartWijzen::Gloeit() const { return kaart_.Opties.Glow && kaart_.Scene && kaart_.Scene->Effecten(); }

// In map units. The zoom level counts as 4 at least, which caps the width on lower levels.
// TrackBarLijndikte 24, TileSize 256 and level 4 with zz 0 give (3 + 5) / 256 / 4, about 0.0078.
double TKaartWijzen::HighlightLineWidth() const {
  const double s = std::max(4.0, kaart_.ZlCont());
  return (TrackBarLijndikte / 8.0 + 5) / kaart_.Beeld.TileSize / s * (1 - kaart_.Beeld.zz / 2);
}

// ---- The index ----

void TKaartWijzen::SceneVeranderd() {
  // The line table and the four indexes refer to records by number, so they are worthless once the
  // records differ. Dropping them is cheap; each is built again when it is next asked for.
  lijnenVan_.clear();
  knopen_.Leeg();
  lijnen_.Leeg();
  moffen_.Leeg();
  aansluitingen_.Leeg();
}

namespace {

// Makes a box without size of each point record, in record order, so that index numbers equal
// record numbers.
template <class A>
std::vector<TKaartIndex::TVak> Punten(const A& a, bool orgineel) {
  std::vector<TKaartIndex::TVak> v(static_cast<std::size_t>(a.Count));
  for (int32_t i = 0; i < a.Count; ++i) {
    const auto& r = a[i];
    float x = r.x1, y = r.y1;
    // A pointed circle counts at the place saved when it was pointed, which is where
    // ResetPointedCircles puts it back. Record types without x_org skip this at compile time.
    if constexpr (requires { r.x_org; })
      if (orgineel && r.bPointed) x = r.x_org, y = r.y_org;
    v[static_cast<std::size_t>(i)] = {x, y, x, y};
  }
  return v;
}

}  // namespace

const TKaartIndex& TKaartWijzen::KnoopIndex() {
  if (!knopen_.Gebouwd()) knopen_.Bouw(Punten(kaart_.SceneRecords.KnoopCircles, true));
  return knopen_;
}

const TKaartIndex& TKaartWijzen::MofIndex() {
  if (!moffen_.Gebouwd()) moffen_.Bouw(Punten(kaart_.SceneRecords.Mofpunten, false));
  return moffen_;
}

const TKaartIndex& TKaartWijzen::AansluitIndex() {
  if (!aansluitingen_.Gebouwd()) aansluitingen_.Bouw(Punten(kaart_.SceneRecords.Aansluitpunten, false));
  return aansluitingen_;
}

// A line may run in any direction, so its ends are sorted per axis to get a box with x1 <= x2 and
// y1 <= y2, as the index expects.
const TKaartIndex& TKaartWijzen::LijnIndex() {
  if (!lijnen_.Gebouwd()) {
    const auto& l = kaart_.SceneRecords.TakLines;
    std::vector<TKaartIndex::TVak> v(static_cast<std::size_t>(l.Count));
    for (int32_t i = 0; i < l.Count; ++i)
      v[static_cast<std::size_t>(i)] = {std::min(l[i].x1, l[i].x2), std::min(l[i].y1, l[i].y2),
                                        std::max(l[i].x1, l[i].x2), std::max(l[i].y1, l[i].y2)};
    lijnen_.Bouw(std::move(v));
  }
  return lijnen_;
}

// The index has to exist before the records are swapped. Built afterwards, it would already hold
// the new order, and Wissel would turn it back to the wrong one.
void TKaartWijzen::WisselCircles(int32_t i, int32_t j) {
  if (i == j) return;
  auto& c = kaart_.SceneRecords.KnoopCircles;
  KnoopIndex();
  std::swap(c[i], c[j]);
  knopen_.Wissel(i, j);
}

// ---- Pointing ----

void TKaartWijzen::Vraag() {
  if (Herteken) Herteken();
}

bool TKaartWijzen::IsAlreadyPointed(const TKardonObject* o) const {
  return std::any_of(PointedKardonObjects.begin(), PointedKardonObjects.end(),
                     [&](const TPointedKardonObject& p) { return p.PKardonObject == o; });
}

// With HoofdkabelPointed on, a line also counts as pointed when its branch shares a main cable
// with a pointed branch.
bool TKaartWijzen::IsLinePointed(const TKardonObject* o) const {
  for (const TPointedKardonObject& p : PointedKardonObjects) {
    if (p.PKardonObject == o) return true;
    if (kaart_.Opties.HoofdkabelPointed && dynamic_cast<const TTak*>(o) && dynamic_cast<const TTak*>(p.PKardonObject) &&
        IsSameMainCable(p.PKardonObject, o))
      return true;
  }
  return false;
}

// Null arguments match nothing. Without that check a line without a cable part would match every
// pointed object that has none either.
bool TKaartWijzen::IsPartPointed(const TKabeldeel* deel, const TGeoSerie* serie) const {
  return std::any_of(PointedKardonObjects.begin(), PointedKardonObjects.end(), [&](const TPointedKardonObject& p) {
    return (deel && p.PKabeldeel == deel) || (serie && p.PGeoSerie == serie);
  });
}

// Drops the pointed objects, the list and the pulse, but leaves the pointed node and joint circles
// to ResetPointedCircles.
void TKaartWijzen::ClearPointedObjects() {
  if (BlinkLoopt && BlinkTimer) BlinkTimer(false);
  BlinkLoopt = false;
  // Read before the state is cleared, so that LijstGewijzigd is called only when there was
  // something to take away.
  const bool was = !PointedKardonObjects.empty() || bPopupWindow || bTekenBlink;
  PointedKardonObjects.clear();
  bPopupWindow = false;
  // The pulse band goes with the lines it pulsed on: kept, it would stand where the view has
  // moved on and no line lies.
  bTekenBlink = false;
  TKaartScene& s = kaart_.SceneRecords;
  s.PointedLines.Count = 0;
  PointedLineWidths.clear();
  s.Buffers.Begin(TSceneBuffer::WijsLijnen, fvfSceneVertex, sizeof(TSceneVertex));
  if (was && LijstGewijzigd) LijstGewijzigd();
}

// Lets go of all pointers to network objects held for pointing, and of the indexes, so that
// nothing here refers to objects or records that are about to go.
void TKaartWijzen::Vergeet() {
  ClearPointedObjects();
  if (UitklappenLoopt && UitklapTimer) UitklapTimer(false);
  UitklappenLoopt = bZoomingKnooppunten = bTekenBlink = bTekenUitklappen = false;
  PointedKnooppunt = oldPointedKnooppunt = nullptr;
  PointedMof = oldPointedMof = nullptr;
  SelectedAndPointedGeoSerie = nullptr;
  nPointedStation = -1;
  TKaartScene& s = kaart_.SceneRecords;
  s.PointedLines.Count = s.gPointedKnoopCircles = s.gPointedMofCircles = 0;
  PointedLineWidths.clear();
  SceneVeranderd();
}

// Puts the pointed circles back in their saved places and closes the fan. The result says whether
// a circle was put back, so that the caller asks for a redraw only then. The loop needs
// gPointedKnoopCircles as it was, so the count is cleared after it.
bool TKaartWijzen::ResetPointedCircles() {
  if (!kaart_.Zichtbaar) return false;
  TKaartScene& s = kaart_.SceneRecords;
  bool gewezen = false;
  // Pointed circles are the last ones of the array.
  for (int32_t i = std::max(0, s.KnoopCircles.Count - s.gPointedKnoopCircles); i < s.KnoopCircles.Count; ++i) {
    TKnoopCircle& c = s.KnoopCircles[i];
    if (!c.bPointed) continue;
    c.bPointed = false;
    c.x1 = c.x_org, c.y1 = c.y_org;
    gewezen = true;
  }
  if (UitklappenLoopt && UitklapTimer) UitklapTimer(false);
  UitklappenLoopt = false;
  bTekenUitklappen = false;
  s.gPointedKnoopCircles = s.gPointedMofCircles = 0;
  PointedKnooppunt = nullptr;
  PointedMof = nullptr;
  bZoomingKnooppunten = false;
  return gewezen;
}

// A pointed station goes before everything else: the network's objects are then not searched, and
// what was pointed stays as it is. The same holds while drawing a measurement. Leaving on an empty
// window list also protects UpdatePointedObjects, which takes the front one unasked.
void TKaartWijzen::Hover(const TMuis& m) {
  double gx, gy, sx, sy;
  kaart_.Grondpunt(m.X, m.Y, gx, gy);
  CoordToMapUnits(kaart_.Beeld, sx, sy, gx, gy);
  // 1. Stations.
  const int32_t oud = nPointedStation;
  nPointedStation = kaart_.StationOnder(gx, gy);
  if (oud != nPointedStation) Vraag();
  const auto vensters = kaart_.NetwerkVensters ? kaart_.NetwerkVensters() : std::vector<TKaartNetwerkVenster*>{};
  if (nPointedStation != -1 || kaart_.Acties.Aan("MeasureModeDrawActn") || vensters.empty()) return;
  // 2. The network's objects.
  TKaartScene& s = kaart_.SceneRecords;
  oldPointedKnooppunt = PointedKnooppunt;
  oldPointedMof = PointedMof;
  bool lijn = false, knoop = false;
  // Despite the name of the flag this is a square around the fan's centre. With d = 12 and r1 = 3
  // the mouse is inside while it is less than 15 ground units away in both x and y.
  const double d = FanRadius(s.gPointedKnoopCircles), r1 = KnoopStraal(false);
  bWithinCircle = gx - d - r1 < MousePointX && MousePointX < gx + d + r1 && gy - d - r1 < MousePointY &&
                  MousePointY < gy + d + r1;
  // While the list shows, its place is frozen; if it followed the mouse, its rows could not be
  // reached.
  if (!bPopupWindow) PointedInfoX = m.X, PointedInfoY = m.Y + 16;
  // An open fan must not go through the ordinary search, which starts by folding it up.
  if (bZoomingKnooppunten) UpdatePointedFan(m.X, m.Y, gx, gy);
  else UpdatePointedObjects(m.X, m.Y, sx, sy, lijn, knoop);
  if (lijn) {
    BuildPointedLines();
  } else if (BlinkLoopt || bTekenBlink) {
    ClearPointedObjects();
    PointedInfoXOff = PointedInfoYOff = 0;
    LineCounter = 0;
    bCounterUp = false;
    Vraag();
  }
  if (knoop || s.gPointedMofCircles >= 1 || PointedKnooppunt != oldPointedKnooppunt || PointedMof != oldPointedMof)
    Vraag();
}

// Searches nodes first, then joints, then lines, and a hit of one kind keeps the later kinds from
// being searched. sx and sy are map units, so the radii in ground units are divided by eenheid.
void TKaartWijzen::UpdatePointedObjects(int32_t, int32_t, double sx, double sy, bool& lijn, bool& knoop) {
  if (ResetPointedCircles()) Vraag();
  TKaartScene& s = kaart_.SceneRecords;
  const auto vensters = kaart_.NetwerkVensters();
  TKaartNetwerkVenster* w = vensters.front();
  TNetwerk* n = w->Netwerk();
  const TKaartBeeld& b = kaart_.Beeld;
  const double eenheid = b.TileSize * b.mpix;
  const bool moffenNiveau = b.zl <= kaart_.Opties.MofZoomLevel;
  if (n && !bZoomingKnooppunten) {
    std::set<const TKnooppunt*> gezien;
    int32_t j = 0;
    const double r = KnoopStraal(false) / eenheid;
    KnoopIndex().Zoek(sx, sy, r, kandidaten_);
    // Runs from the highest number down because each hit is swapped to the place just before the
    // circles already pointed. That place is never below i, so the candidates still to come keep
    // their numbers. With 10 circles and hits 8 and 5, 8 swaps with 9 and then 5 with 8.
    for (auto it = kandidaten_.rbegin(); it != kandidaten_.rend(); ++it) {
      const int32_t i = *it;
      TKnoopCircle& c = s.KnoopCircles[i];
      auto* k = dynamic_cast<TKnooppunt*>(c.KardonObject);
      if (c.NetwerkForm != w || !k || gezien.count(k) || !IsPointInWidenedBox(sx, sy, c.x1, c.y1, c.x1, c.y1, r))
        continue;
      // A node drawn with several circles counts once; otherwise it would be fanned out against
      // itself.
      gezien.insert(k);
      bTekenBlink = bTekenUitklappen = false;
      ClearPointedObjects();
      PointedKnooppunt = k;
      // The first hit fixes the centre of a possible fan, rounded to whole ground units. Later
      // hits leave it where it is.
      if (!knoop) {
        MousePointX = static_cast<int32_t>(std::lround(k->IX));
        MousePointY = static_cast<int32_t>(std::lround(k->IY));
        j = 0;
      }
      // The mark and the saved place are written before the swap: c refers to the slot, and
      // afterwards that slot may hold another circle.
      c.bPointed = true;
      c.x_org = c.x1, c.y_org = c.y1;
      WisselCircles(i, s.KnoopCircles.Count - s.gPointedKnoopCircles - 1);
      ++s.gPointedKnoopCircles;
      knoop = true;
      // From the second node on it is unclear which one is meant, so none is pointed and the fan
      // opens. On zoom levels above MofZoomLevel there is no fan, and the last hit stays pointed.
      if (++j > 1 && moffenNiveau) {
        PointedKnooppunt = nullptr;
        bZoomingKnooppunten = bSetZoomKnooppunten = true;
      }
    }
    if (bSetZoomKnooppunten) {
      bTekenBlink = bTekenUitklappen = false;
      ClearPointedObjects();
      bSetZoomKnooppunten = false;
      nDistance = FanRadius(j);
      nDistanceCounter = 0;
      // Each fanned circle gets its direction: k / n of a full turn.
      const int32_t np = s.gPointedKnoopCircles;
      // UpdatePointedFan takes the sine for x and the cosine for y, so the first circle lies in
      // the direction of positive y and the next turn towards positive x. Four circles stand at 0,
      // 90, 180 and 270 degrees.
      for (int32_t k = 0; k < np; ++k)
        s.KnoopCircles[s.KnoopCircles.Count - np + k].angle =
            static_cast<float>(2 * std::numbers::pi * k / std::max(1, np));
      UitklappenLoopt = true;
      if (UitklapTimer) UitklapTimer(true);
    }
  }
  if (s.gPointedKnoopCircles == 0) PointedKnooppunt = nullptr;
  if (!knoop && moffenNiveau && n) {
    const double r = MofStraal() / eenheid;
    MofIndex().Zoek(sx, sy, r, kandidaten_);
    // The topmost joint, the one with the highest number, wins and moves to the end of the array;
    // its index follows in the same step.
    for (auto it = kandidaten_.rbegin(); it != kandidaten_.rend(); ++it) {
      const int32_t i = *it;
      TMofCircle& c = s.Mofpunten[i];
      if (c.NetwerkForm != w || c.Mof == PointedMof) continue;
      PointedMof = c.Mof;
      ++s.gPointedMofCircles;
      std::swap(c, s.Mofpunten[s.Mofpunten.Count - 1]);
      moffen_.Wissel(i, s.Mofpunten.Count - 1);
      break;
    }
  }
  if (s.gPointedMofCircles == 0) PointedMof = nullptr;
  if (bZoomingKnooppunten || s.gPointedKnoopCircles != 0 || s.gPointedMofCircles != 0 || !n) return;
  // Lines.
  SelectedAndPointedGeoSerie = nullptr;
  // Cleared directly and not through ClearPointedObjects, which would stop the pulse and the list
  // on every mouse move along the same line.
  PointedKardonObjects.clear();
  const double zl = kaart_.ZlCont();
  // The margin set in the options applies on levels 0 to 5 and only when it is not zero; elsewhere
  // LijnTolerantie is used.
  const double marge =
      (zl >= 0 && zl <= 5 && kaart_.Opties.MouseOverMargeTak != 0 ? kaart_.Opties.MouseOverMargeTak : LijnTolerantie()) /
      eenheid;
  const bool meetSelectie = kaart_.Acties.Aan("MeasureModeSelectActn");
  LijnIndex().Zoek(sx, sy, marge, kandidaten_);
  for (int32_t i : kandidaten_) {
    const TTakLine& l = s.TakLines[i];
    if (l.NetwerkForm != w || !l.KardonObject || !IsPointNearSegment(sx, sy, l.x1, l.y1, l.x2, l.y2, marge)) continue;
    // An object usually has several line pieces. It is listed once, with the cable part and series
    // of the first piece that was hit.
    if (IsAlreadyPointed(l.KardonObject)) continue;
    TKardonObject* o = l.KardonObject;
    if (dynamic_cast<TTak*>(o)) {
      PointedKardonObjects.push_back({o, l.KabelDeel, l.GeoSerie});
      lijn = true;
      if (meetSelectie && o->Selected) {
        SelectedAndPointedGeoSerie = l.GeoSerie ? l.GeoSerie : l.KabelDeel ? &l.KabelDeel->GeoSerie : nullptr;
        if (SelectedAndPointedGeoSerie && kaart_.UpdateSelectedLength) kaart_.UpdateSelectedLength();
      }
    } else if (auto* a = dynamic_cast<TAansluiting*>(o)) {
      PointedKardonObjects.push_back({o, nullptr, &a->GeoSerie});
      lijn = true;
      if (meetSelectie && o->Selected) {
        SelectedAndPointedGeoSerie = &a->GeoSerie;
        if (kaart_.UpdateSelectedLength) kaart_.UpdateSelectedLength();
      }
      break;  // a house connection ends the walk
    } else if (dynamic_cast<THVDCVerbinding*>(o)) {
      PointedKardonObjects.push_back({o, nullptr, nullptr});
      lijn = true;
    }
  }
  if (lijn && LijstGewijzigd) LijstGewijzigd();
}

// Tests the mouse against the fanned positions, not the stored ones: at nDistance 12 and an angle
// of 90 degrees a circle is looked for 12 units beside the centre in x. Outside the square the fan
// closes, and the next Hover searches in the ordinary way again.
void TKaartWijzen::UpdatePointedFan(int32_t, int32_t, double gx, double gy) {
  TKaartScene& s = kaart_.SceneRecords;
  if (bWithinCircle) {
    PointedKnooppunt = nullptr;
    const double r1 = KnoopStraal(false);
    const int32_t eerste = s.KnoopCircles.Count - s.gPointedKnoopCircles;
    for (int32_t i = eerste; i < s.KnoopCircles.Count; ++i) {
      const TKnoopCircle& c = s.KnoopCircles[i];
      if (!c.bPointed) continue;
      const double fx = MousePointX + std::sin(c.angle) * nDistance, fy = MousePointY + std::cos(c.angle) * nDistance;
      if (!IsPointInWidenedBox(gx, gy, fx, fy, fx, fy, r1)) continue;
      PointedKnooppunt = dynamic_cast<TKnooppunt*>(c.KardonObject);
      // Drawn on top: it moves to the last place (the fanned circles stay together at the end).
      WisselCircles(i, s.KnoopCircles.Count - 1);
      break;
    }
    return;
  }
  if (UitklappenLoopt && UitklapTimer) UitklapTimer(false);
  UitklappenLoopt = false;
  bTekenUitklappen = false;
  s.gPointedKnoopCircles = 0;
  PointedKnooppunt = nullptr;
  bZoomingKnooppunten = false;
}

// The pulse works on copies, so it can change colours without touching the scene's own lines. The
// counter starts anew on each call, and so does the pulse.
void TKaartWijzen::BuildPointedLines() {
  TKaartScene& s = kaart_.SceneRecords;
  bTekenBlink = bTekenUitklappen = false;
  s.PointedLines.Count = 0;
  PointedLineWidths.clear();
  PointedInfoWidth = 0;
  LineCounter = 0;
  bCounterUp = false;
  nSelectedKardonObject = 0;
  // PointedLineWidths runs parallel to PointedLines, one width per line, so both grow together.
  auto neem = [&](int32_t i) {
    s.PointedLines.Plaats(-1) = s.TakLines[i];
    PointedLineWidths.push_back(0);
  };
  if (kaart_.Opties.HoofdkabelPointed) {
    // A main cable may run anywhere: every line is asked.
    for (int32_t i = 0; i < s.TakLines.Count; ++i)
      if (IsLinePointed(s.TakLines[i].KardonObject)) neem(i);
  } else {
    // Only the pointed objects' own lines, in line order.
    if (lijnenVan_.empty())
      for (int32_t i = 0; i < s.TakLines.Count; ++i) lijnenVan_[s.TakLines[i].KardonObject].push_back(i);
    std::vector<int32_t> lijnen;
    for (const TPointedKardonObject& p : PointedKardonObjects)
      if (auto it = lijnenVan_.find(p.PKardonObject); it != lijnenVan_.end())
        lijnen.insert(lijnen.end(), it->second.begin(), it->second.end());
    // Sorting brings the lines of several objects back into scene order, and unique keeps a line
    // from being copied twice.
    std::sort(lijnen.begin(), lijnen.end());
    lijnen.erase(std::unique(lijnen.begin(), lijnen.end()), lijnen.end());
    for (int32_t i : lijnen) neem(i);
  }
  // A pulse that already runs keeps its timer; starting it is left to the first pointed line.
  if (s.PointedLines.Count > 0 && !BlinkLoopt) {
    BlinkLoopt = true;
    if (BlinkTimer) BlinkTimer(true);
  }
}

// One timer step of the pulse. With Ctrl down the list comes up and stays; at the first step after
// Ctrl is released everything pointed is dropped and the scene is built again.
void TKaartWijzen::BlinkStap(bool ctrl) {
  TKaartScene& s = kaart_.SceneRecords;
  if (s.PointedLines.Count <= 0) return;
  bool puls = true;
  if (ctrl) {
    if (!bPopupWindow && LijstGewijzigd) {
      bPopupWindow = true;
      LijstGewijzigd();
    }
    bPopupWindow = true;
  } else if (bPopupWindow) {
    ClearPointedObjects();
    PointedKnooppunt = nullptr;
    PointedMof = nullptr;
    s.PointedLines.Count = 0;
    PointedLineWidths.clear();
    bTekenBlink = false;
    kaart_.BuildScene(false);
    return;
  }
  if (!puls) return;
  // The counter goes up and down between 0 and 12, turning at both ends, so one pulse takes 24
  // steps. The width below then runs from 2 to 4 times the base width, or from 3 to 6 times with
  // glow.
  if (LineCounter > 11 || LineCounter == 0) bCounterUp = !bCounterUp;
  LineCounter += bCounterUp ? 1 : -1;
  const double w0 = HighlightLineWidth();
  const double k = Gloeit() ? 3 : 2;
  const double w = (LineCounter / 12.0 + 1) * w0 * k;
  // With the list shown only the marked row's object (and its main cable) pulses.
  const TKardonObject* rij = nullptr;
  if (bPopupWindow && !PointedKardonObjects.empty()) {
    // The marked row counts from 1, and 0 means none, which takes the first row. With three rows,
    // 2 gives index 1, and a number past the end gives the last row.
    const std::size_t r = nSelectedKardonObject >= 1 ? static_cast<std::size_t>(nSelectedKardonObject - 1) : 0;
    rij = PointedKardonObjects[std::min(r, PointedKardonObjects.size() - 1)].PKardonObject;
  }
  const bool meetSelectie = kaart_.Acties.Aan("MeasureModeSelectActn");
  const bool basis = kaart_.Acties.Aan("EditModeActn") || kaart_.Acties.Aan("SelectionOnlyActn");
  const uint32_t selectie = ProgramOptions ? ProgramOptions->GeselecteerdKleur : 0x0000FF;
  PointedLineWidths.resize(static_cast<std::size_t>(s.PointedLines.Count));
  for (int32_t i = 0; i < s.PointedLines.Count; ++i) {
    TTakLine& l = s.PointedLines[i];
    bool werk = true;
    if (rij) {
      auto* t = dynamic_cast<const TTak*>(l.KardonObject);
      const auto* rt = dynamic_cast<const TTak*>(rij);
      werk = l.KardonObject == rij ||
             (kaart_.Opties.HoofdkabelPointed && t && rt && !IsBlankText(t->Naam) && t->Naam == rt->Naam);
    }
    // A selected object pulses in the selection colour, except in edit and selection-only mode.
    // Other lines keep their colour, and only the top byte is replaced by 192.
    if (l.KardonObject && l.KardonObject->Selected && !basis) {
      uint32_t kleur = selectie;
      if (meetSelectie && IsPartPointed(l.KabelDeel, l.GeoSerie)) kleur = 65280;
      l.color = SceneColour(kleur, 192);
    } else {
      l.color = (l.color & 0x00FFFFFFu) | (192u << 24);
    }
    PointedLineWidths[static_cast<std::size_t>(i)] = static_cast<float>(werk ? w : w0);
  }
  // The lines in their widths of this step, for the view that draws them from the buffers.
  TVertexBytes& vb = s.Buffers.Begin(TSceneBuffer::WijsLijnen, fvfSceneVertex, sizeof(TSceneVertex));
  for (int32_t i = 0; i < s.PointedLines.Count; ++i) {
    const TTakLine& l = s.PointedLines[i];
    AddRectangleVertices(vb, l.color, l.x1, l.x2, l.y1, l.y2, l.dx, l.dy, PointedLineWidths[static_cast<std::size_t>(i)]);
  }
  bTekenBlink = true;
  Vraag();
}

// Looks at x only; the callers test y per row. With the width at 0, as BuildPointedLines leaves
// it, only x equal to PointedInfoX passes.
bool TKaartWijzen::InLijst(int32_t x) const { return x >= PointedInfoX && x <= PointedInfoX + PointedInfoWidth; }

void TKaartWijzen::HoverPointedListRow(int32_t x, int32_t y) {
  if (!InLijst(x)) return;
  for (int32_t i = 0; i < static_cast<int32_t>(PointedKardonObjects.size()); ++i)
    if (y >= PointedInfoY + kRijHoogte * i && y <= PointedInfoY + kRijHoogte * (i + 1) &&
        nSelectedKardonObject != i + 1) {
      nSelectedKardonObject = i + 1;
      if (LijstGewijzigd) LijstGewijzigd();
    }
}

// Flips the selection in the model itself, so the front network window has to be told; this
// happens once, after the loop, and only when a row was hit.
void TKaartWijzen::LijstLinks(int32_t x, int32_t y) {
  if (!InLijst(x)) return;
  bool gewijzigd = false;
  for (int32_t i = 0; i < static_cast<int32_t>(PointedKardonObjects.size()); ++i)
    if (y >= PointedInfoY + kRijHoogte * i && y <= PointedInfoY + kRijHoogte * (i + 1)) {
      TKardonObject* o = PointedKardonObjects[static_cast<std::size_t>(i)].PKardonObject;
      if (o) o->Selected = !o->Selected, gewijzigd = true;
    }
  if (!gewijzigd) return;
  if (kaart_.OnTopNetwerkform) kaart_.OnTopNetwerkform->SelectedExternalChanged();
  if (LijstGewijzigd) LijstGewijzigd();
  Vraag();
}

void TKaartWijzen::LijstRechts(int32_t x, int32_t y) {
  if (!InLijst(x)) return;
  for (int32_t i = 0; i < static_cast<int32_t>(PointedKardonObjects.size()); ++i)
    if (y >= PointedInfoY + kRijHoogte * i && y <= PointedInfoY + kRijHoogte * (i + 1)) {
      auto* t = dynamic_cast<TTak*>(PointedKardonObjects[static_cast<std::size_t>(i)].PKardonObject);
      // Only branches have a dialog here. The return after opening it also means the list is not
      // read again once the dialog has been shown.
      if (!t) continue;
      kaart_.OpenObjectDialoog(t, false);
      return;
    }
}

// Row i describes PointedKardonObjects[i], the same order the mouse tests count on.
std::vector<std::string> TKaartWijzen::LijstRijen() const {
  std::vector<std::string> r;
  for (const TPointedKardonObject& p : PointedKardonObjects)
    r.push_back(DescribeObjectByFlags(p.PKardonObject, dfKindWord | dfName, true));
  return r;
}

// A node goes before a joint and a joint before lines. A joint with Type_ "X" and Jaar "1998" adds
// " X (1998)" to the translated word; lines give one text row per object, and nothing pointed
// gives an empty string.
std::string TKaartWijzen::Hint() const {
  if (PointedKnooppunt) return DescribeObjectByFlags(PointedKnooppunt, dfKindWord | dfName, true);
  if (PointedMof) {
    std::string t = Vertaal("Mof");
    if (!PointedMof->Type_.empty()) t += " " + PointedMof->Type_;
    if (!PointedMof->Jaar.empty()) t += " (" + PointedMof->Jaar + ")";
    return t;
  }
  std::string t;
  for (const std::string& r : LijstRijen()) t += (t.empty() ? "" : "\n") + r;
  return t;
}

}  // namespace wexa
