/*
 * Cuts one cable in two at a distance from its first node and divides its parts, loads, drawing,
 * geography and joints between the halves. SplitCable drives the work: MakeHalf builds each half
 * as a loose copy, CheckCable can still refuse it, and only then does Attach link the halves into
 * the network. From there on no step refuses, and drawings, secondary objects, selections,
 * variants and scenarios are carried over. CutGeography comes near the end and the joints after
 * it, because a joint is kept by its distance to the half's own divided series. The old cable
 * keeps its data, while its drawings are marked deleted.
 */
#include "core/editing/splitsen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/editing/standaarden.h"
#include "core/editing/undointern.h"
#include "core/editing/werkwaarden.h"
#include "core/engineering/geo.h"
#include "core/engineering/impedanties.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/kopieren.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/controle_takken.h"
#include "platform/clock.h"

namespace wexa {

namespace {

// In the default rounding mode a tie goes to the even number: 12.5 becomes 12 and 13.5 becomes 14.
double RoundToMetres(double x) { return std::nearbyint(x); }

// The clamp comes before the cast because converting a double outside the int16_t range is
// undefined. Infinity and not-a-number cannot be clamped usefully, so they become 0.
int16_t RoundPercentage(double x) {
  if (!std::isfinite(x)) return 0;
  return static_cast<int16_t>(std::clamp(std::nearbyint(x), -32768.0, 32767.0));
}

// Keeps the loads of one list that belong to the half, moved to their place on it.
template <class T, class Free>
void SplitLoads(std::vector<T*>& loads, bool firstHalf, double d, double length, Free&& free) {
  // Afstand is a percentage of the cable's length and is rescaled to the half. With length 200 and
  // d 50 the cut is at 25%: a load at 10% goes to 10 * 200 / 50 = 40% of the first half, one at
  // 40% to (40 - 25) / 0.75 = 20% of the second. Both divisions need 0 < d < length, which
  // MakeHalf sees to.
  const double cut = 100.0 * d / length;
  std::vector<T*> kept;
  for (T* load : loads) {
    // A load exactly on the cut belongs to the first half, at 100%. The second half uses the same
    // test, so no load ends up on both or on neither.
    const bool onFirst = load->Afstand <= cut;
    if (onFirst != firstHalf) {
      // The half holds its own copies of the loads, so the ones that fall on the other side are
      // freed here and not handed over.
      free(load);
      continue;
    }
    load->Afstand = firstHalf ? RoundPercentage(load->Afstand * length / d)
                              : RoundPercentage((load->Afstand - cut) / (1.0 - d / length));
    kept.push_back(load);
  }
  loads = std::move(kept);
}

// The end at the cut starts closed on every conductor, straight through, without field,
// feed name or protection of its own.
void ResetEnd(TKabel& h, int side) {
  // side is the end of the half that meets the new node: 2 for the first half, 1 for the second.
  // The other end keeps what was copied from the cable.
  const bool first = side == 1;
  (first ? h.FirstClosed : h.SecClosed) = true;
  (first ? h.FirstVeld : h.SecVeld).clear();
  (first ? h.FirstVoeding : h.SecVoeding).clear();
  bool* const firstSwitches[] = {&h.First_s_L1, &h.First_s_L2, &h.First_s_L3, &h.First_s_N, &h.First_s_PE,
                                 &h.First_s_H1, &h.First_s_H2, &h.First_s_H3, &h.First_s_H4};
  bool* const secondSwitches[] = {&h.Sec_s_L1, &h.Sec_s_L2, &h.Sec_s_L3, &h.Sec_s_N, &h.Sec_s_PE,
                                  &h.Sec_s_H1, &h.Sec_s_H2, &h.Sec_s_H3, &h.Sec_s_H4};
  for (bool* s : first ? firstSwitches : secondSwitches) *s = true;
  auto& k = first ? h.First_k : h.Sec_k;
  // The array is used from index 1 to 9, one entry for each of the nine switches above; each
  // conductor is joined to the one with its own number.
  for (int i = 1; i <= 9; ++i) k[i] = static_cast<int8_t>(i);
  TSmeltveiligheidType*& fuse = first ? h.First_h_Smeltveiligheidtype : h.Sec_h_Smeltveiligheidtype;
  // The half owns its protection types. The copied one is freed and replaced by an empty object,
  // so the pointer stays usable for code that copies a type into it.
  delete fuse;
  fuse = new TSmeltveiligheidType();
  TStroomType*& relay = first ? h.First_h_Stroomtype : h.Sec_h_Stroomtype;
  delete relay;
  relay = new TStroomType();
}

// Builds one half without touching the network's lists or the nodes' lists, so a half that fails
// its check can simply be freed. The distance d may lie outside the cable when only one half is
// made; the length formula below then gives that half the full length of each part.
TKabel* MakeHalf(const TKabel& cable, TNetwerk& network, TKnooppunt* node, bool first, double d, double length) {
  TKabel* h = CreateCable(&network, nullptr, nullptr);
  // CreateCable gave the half a number of its own; it is kept aside and put back so that the half
  // does not end up with the number of the cable it copies.
  const int32_t nr = h->Nr;
  CopyCable(cable, *h, false, false);
  h->Nr = nr;
  h->Revision = Now();
  // CutGeography appends the divided series to this list, so the copied ones have to go first.
  FreeGeoSeriesList(h->GeoSeriesLijst);
  if (first) {
    h->FirstKnoop = cable.FirstKnoop;
    h->SecKnoop = node;
    ResetEnd(*h, 2);
  } else {
    h->FirstKnoop = node;
    h->SecKnoop = cable.SecKnoop;
    ResetEnd(*h, 1);
  }
  // The part the cut passes through is brought to whole metres; the others keep their
  // exact length (whole, or nothing on this side).
  double before = 0;
  for (TKabeldeel* part : h->Kabeldelen) {
    const double li = part->Lengte;
    // The overlap of the part with this side of the cut. With parts of 100.4 and 50 and d = 60 the
    // first half gets 60 and 0, the second 40.4, rounded to 40, and 50. The parts of length 0 are
    // removed further down.
    const double own = first ? std::min(li, std::max(d - before, 0.0)) : std::min(li, std::max(before + li - d, 0.0));
    const bool cutHere = d > before && d < before + li;
    part->Lengte = cutHere ? RoundToMetres(own) : own;
    // Counts the original length li, not the rounded one, so that later parts are still compared
    // with d on the scale of the old cable.
    before += li;
  }
  // A cut at or beyond an end makes one half that is the whole cable: its loads keep their places,
  // and SplitLoads is not asked to divide by zero.
  const bool loads = first ? d < length : d > 0;
  if (loads) {
    SplitLoads(h->Belastingen, first, d, length, FreeCableLoad);
    SplitLoads(h->SAs, first, d, length, FreeCableSA);
    SplitLoads(h->OVs, first, d, length, FreeCableOV);
    SplitLoads(h->PVs, first, d, length, FreeCablePV);
    SplitLoads(h->Warmtepompen, first, d, length, FreeCableHeatPump);
    SplitLoads(h->Laadpunten, first, d, length, FreeCableChargePoint);
    SplitLoads(h->Kokens, first, d, length, FreeCableCooking);
  }
  RemoveShortCableParts(*h);
  return h;
}

// Links the half in three places: the network's branch list and the lists of its two nodes. Both
// node pointers must be set. SplitCable calls this after both halves have passed their check.
void Attach(TNetwerk& network, TKabel* h) {
  network.TakLijst.push_back(h);
  h->FirstKnoop->FirstTakken.push_back(h);
  h->SecKnoop->SecTakken.push_back(h);
}

// Fresh copies of the points from .. to (inclusive).
TGeoSerie CopyGeoPoints(const TGeoSerie& series, std::size_t from, std::size_t to) {
  // The caller owns the new points. An end index past the series stops at its last point.
  TGeoSerie out;
  for (std::size_t i = from; i <= to && i < series.size(); ++i) out.push_back(new TGeoPunt(*series[i]));
  return out;
}

// Walks the series segment by segment, the running distance s carried in and out, to the
// first point within half a metre of d or the first segment that passes it. The pieces get
// fresh points: the cut point ends the first and starts the second.
bool CutGeoSeriesAt(const TGeoSerie& series, double& s, double d, TGeoSerie& before, TGeoSerie& after,
                    TGeoPunt& cut) {
  for (std::size_t j = 0; j + 1 < series.size(); ++j) {
    const TGeoPunt& p = *series[j];
    const TGeoPunt& q = *series[j + 1];
    const double segment = GetGeoDistance(p.X, p.Y, q.X, q.Y, 0);
    // When no cut is found, s has grown by the length of the whole series, so a caller can go on
    // with the next series from there.
    s += segment;
    // Close enough to an existing point: that point becomes the cut, which avoids a new point less
    // than half a metre away from it. Both pieces get a copy.
    if (std::abs(s - d) <= 0.5) {
      cut = q;
      before = CopyGeoPoints(series, 0, j + 1);
      after = CopyGeoPoints(series, j + 1, series.size() - 1);
      return true;
    }
    if (s > d) {
      // The share of the segment to go back from q. With points at 0, 40 and 100 m and d = 70, s
      // is 100 at the second segment, so back = 30 / 60 = 0.5 and the cut lies halfway, at 70.
      const double back = segment > 0 ? (s - d) / segment : 0;
      cut = TGeoPunt{};
      cut.X = q.X + back * (p.X - q.X);
      cut.Y = q.Y + back * (p.Y - q.Y);
      before = CopyGeoPoints(series, 0, j);
      before.push_back(new TGeoPunt(cut));
      after = CopyGeoPoints(series, j + 1, series.size() - 1);
      after.insert(after.begin(), new TGeoPunt(cut));
      return true;
    }
  }
  return false;
}

// Frees the old points of target, so pieces must hold fresh copies and nothing may still refer to
// the old ones.
void ReplaceGeoSeries(TGeoSerie& target, TGeoSerie&& pieces) {
  FreeGeoPointList(target);
  target = std::move(pieces);
}

// The geographic line of the two halves and the place of the node between them: the last
// point of the first half's part series at the cut, with the part that was cut divided; or,
// for series kept on the cable itself, those divided at the cut. False when nothing along
// the cable places the cut.
bool CutGeography(const TKabel& cable, TKabel& first, TKabel& second, bool nodeGiven, double d, double length,
                  double gx, double gy, TGeoPunt& candidate) {
  if (CountBranchGeoSeries(&cable) == 0) {
    const TKnooppunt& a = *cable.FirstKnoop;
    const TKnooppunt& b = *cable.SecKnoop;
    // Without any series the cable counts as a straight line between its nodes, and the cut is
    // measured back from the second node. From (0, 0) to (300, 0) with length 300 and d = 100 it
    // goes back 200 and lands on (100, 0).
    const double t = GetVectorAngle(b.GX - a.GX, b.GY - a.GY);
    candidate.X = b.GX - std::cos(t) * (length - d);
    candidate.Y = b.GY - std::sin(t) * (length - d);
    return true;
  }
  // The cut lies between the last part of the first half and the first part of the second.
  // RemoveShortCableParts has already run, so these are the parts that meet there.
  TKabeldeel* last = first.Kabeldelen.empty() ? nullptr : first.Kabeldelen.back();
  TKabeldeel* next = second.Kabeldelen.empty() ? nullptr : second.Kabeldelen.front();
  if (last != nullptr && next != nullptr && !last->GeoSerie.empty() && !next->GeoSerie.empty()) {
    candidate = *last->GeoSerie.back();
    // Equal lengths: both halves hold a copy of the part the cut passes through.
    if (GetGeoSeriesLength(last->GeoSerie) != GetGeoSeriesLength(next->GeoSerie)) return true;
    const TGeoSerie& points = last->GeoSerie;
    if (nodeGiven && gx != 0 && gy != 0) {
      for (std::size_t k = 0; k < points.size(); ++k) {
        // The coordinates are compared exactly, so the series is divided here only when gx and gy
        // are those of one of its points.
        if (points[k]->X != gx || points[k]->Y != gy) continue;
        candidate = *points[k];
        // The order matters: points refers to the series of last, so both pieces are copied before
        // that series is replaced. The loop must stop afterwards, since points then shows the
        // shortened series.
        TGeoSerie before = CopyGeoPoints(points, 0, k);
        ReplaceGeoSeries(next->GeoSerie, CopyGeoPoints(points, k, points.size() - 1));
        ReplaceGeoSeries(last->GeoSerie, std::move(before));
        break;
      }
      return true;
    }
    double s = 0;
    if (!nodeGiven)
      for (std::size_t i = 0; i + 1 < first.Kabeldelen.size(); ++i) s += GetGeoSeriesLength(first.Kabeldelen[i]->GeoSerie);
    TGeoSerie before, after;
    TGeoPunt cut;
    if (CutGeoSeriesAt(points, s, d, before, after, cut)) {
      candidate = cut;
      ReplaceGeoSeries(last->GeoSerie, std::move(before));
      ReplaceGeoSeries(next->GeoSerie, std::move(after));
    }
    return true;
  }
  if (cable.GeoSeriesLijst.empty()) return false;
  // The cable's own series in order from its first node, on a scratch copy: the cable
  // itself stays as it was for undo.
  TKabel ordered;
  ordered.FirstKnoop = cable.FirstKnoop;
  ordered.SecKnoop = cable.SecKnoop;
  CopyGeoSeriesList(cable.GeoSeriesLijst, ordered.GeoSeriesLijst);
  OrderBranchGeoSeries(&ordered, false);
  std::vector<TGeoSerie>& series = ordered.GeoSeriesLijst;
  double s = 0;
  bool cutFound = false;
  for (std::size_t i = 0; i < series.size(); ++i) {
    // s is carried from series to series, so d is reached in whichever series it falls. Series
    // before the cut go to the first half, those after it to the second.
    TGeoSerie before, after;
    TGeoPunt cut;
    if (cutFound || !CutGeoSeriesAt(series[i], s, d, before, after, cut)) {
      (cutFound ? second : first).GeoSeriesLijst.push_back(std::move(series[i]));
      // The points now belong to the half; clearing the moved-from list makes sure that they are
      // not reached from here again.
      series[i].clear();
      continue;
    }
    cutFound = true;
    candidate = cut;
    first.GeoSeriesLijst.push_back(std::move(before));
    second.GeoSeriesLijst.push_back(std::move(after));
    FreeGeoPointList(series[i]);
  }
  // By now the points have been handed to a half or freed, so the scratch cable lets go of its
  // list.
  series.clear();
  return cutFound;
}

}  // namespace

// Frees the parts themselves, so pointers to them held elsewhere become invalid.
void RemoveShortCableParts(TKabel& cable) {
  std::vector<TKabeldeel*> kept;
  for (TKabeldeel* part : cable.Kabeldelen) {
    // Written as a negation because a comparison with not-a-number is false: such a length is
    // removed as well.
    if (!(part->Lengte >= 0.05)) {
      FreeCablePart(part);
    } else {
      kept.push_back(part);
    }
  }
  cable.Kabeldelen = std::move(kept);
}

// Looks at the points of the series, not at the segments between them: a joint halfway along a 20
// m segment does not count. A joint without a geographic point never does.
bool IsJointOnCableGeometry(const TMof& joint, const TKabel& cable) {
  if (joint.GeoPunt == nullptr) return false;
  auto near = [&](const TGeoSerie& series) {
    for (const TGeoPunt* p : series)
      if (p != nullptr && GetGeoDistance(joint.GeoPunt->X, joint.GeoPunt->Y, p->X, p->Y, 0) < 0.5) return true;
    return false;
  };
  for (const TKabeldeel* part : cable.Kabeldelen)
    if (near(part->GeoSerie)) return true;
  for (const TGeoSerie& s : cable.GeoSeriesLijst)
    if (near(s)) return true;
  return false;
}

// Whatever can refuse the split comes before Attach, and up to there a refusal undoes what was
// done: the halves are freed, a new node leaves the network and a given node recorded here leaves
// the undo session.
bool SplitCable(TKabel& cable, TKnooppunt* givenNode, double d, double gx, double gy, TNetwerk& network,
                TSplitCableResult& result, std::vector<std::string>& messages, TUndoList& undoList,
                const TTekenHaken& hooks) {
  result = {};
  const double length = GetCableLength(cable);
  if (!std::isfinite(d) || cable.FirstKnoop == nullptr || cable.SecKnoop == nullptr) return false;
  // With a length of 100, d = 40 makes both halves, d = 0 only the second and d = 100 only the
  // first. A distance below 0 or above 100 works like the nearest end.
  const bool makeFirst = d > 0;
  const bool makeSecond = d < length;
  if (!makeFirst && !makeSecond) return false;
  // Tries out the drawing defaults before the node is made, so that missing program options throw
  // here and not halfway through the split.
  CheckPresentationDefaults();

  // The node a split lands in changes its drawing: record it before anything changes.
  TUndoSession* session = undoList.empty() ? nullptr : undoList.front().get();
  // Remembers whether this call did the recording. If the node was already in the session, a
  // refused split must leave that record alone.
  const bool recordedHere =
      session != nullptr && givenNode != nullptr && FindUndoObject(undoList, 0, givenNode) == nullptr;
  if (recordedHere) undo_intern::RecordObject(*session, network, givenNode);

  TKnooppunt* node = givenNode;
  if (node == nullptr) {
    node = CreateNode(&network);
    node->Revision = Now();
    node->Unom = cable.FirstKnoop->Unom;
    node->Variant = cable.Variant;
    network.KnoopLijst.push_back(node);
  }
  // A cut within a metre of the boundary between two parts moves onto it. With parts of 100 and
  // 50, d = 100.6 becomes 100, and no sliver of the second part is left on the first half.
  if (d > 0 && d < length && cable.Kabeldelen.size() >= 2) {
    double boundary = 0;
    for (std::size_t i = 0; i + 1 < cable.Kabeldelen.size(); ++i) {
      boundary += cable.Kabeldelen[i]->Lengte;
      if (std::abs(boundary - d) <= 1) {
        d = boundary;
        break;
      }
    }
  }
  TKabel* first = makeFirst ? MakeHalf(cable, network, node, true, d, length) : nullptr;
  TKabel* second = makeSecond ? MakeHalf(cable, network, node, false, d, length) : nullptr;
  bool ok = true;
  // Both halves are checked even if the first one fails, so the caller gets the messages of both.
  for (TKabel* h : {first, second}) {
    if (h == nullptr) continue;
    std::string text;
    if (!CheckCable(h, text, false, false)) {
      messages.push_back(text);
      ok = false;
    }
  }
  if (!ok) {
    FreeCable(first);
    FreeCable(second);
    if (givenNode == nullptr) {
      // The node was put in the list before the check, so it has to leave the list before it is
      // freed.
      std::erase(network.KnoopLijst, node);
      FreeNode(node);
    } else if (recordedHere) {
      RemoveObjectFromUndoSession(undoList, 0, givenNode);
    }
    return false;
  }
  for (TKabel* h : {first, second})
    if (h != nullptr) Attach(network, h);

  // Drawing, on every sheet the cable is drawn on.
  struct TPair {
    TTakPresentatie* old;
    TTakPresentatie* first;
    TTakPresentatie* second;
  };
  std::vector<TPair> pairs;
  const std::vector<TKardonObjectPresentatie*> drawn = cable.Presentaties;
  for (TKardonObjectPresentatie* base : drawn) {
    auto* p = dynamic_cast<TTakPresentatie*>(base);
    if (p == nullptr || IsBranchPresentationDeleted(p)) continue;
    TSheet* sheet = p->Sheet;
    int32_t x = 0;
    int32_t y = 0;
    // The node is drawn midway between the last corners of the two sides: 100 and 140 give 120,
    // which is then snapped to the grid. Without corners on both sides it goes midway between the
    // two node drawings.
    if (!p->FirstHoeken.empty() && !p->SecHoeken.empty()) {
      x = GetIntMidpoint(p->FirstHoeken.back()->X, p->SecHoeken.back()->X);
      y = GetIntMidpoint(p->FirstHoeken.back()->Y, p->SecHoeken.back()->Y);
    } else if (p->FirstKnooppuntPresentatie != nullptr && p->SecKnooppuntPresentatie != nullptr) {
      x = GetIntMidpoint(p->FirstKnooppuntPresentatie->X, p->SecKnooppuntPresentatie->X);
      y = GetIntMidpoint(p->FirstKnooppuntPresentatie->Y, p->SecKnooppuntPresentatie->Y);
    }
    x = SnapToDrawingGrid(x);
    y = SnapToDrawingGrid(y);
    TKnooppuntPresentatie* np =
        hooks.FindNearestNodePresentationOnSheet ? hooks.FindNearestNodePresentationOnSheet(*node, sheet, 0, 0) : nullptr;
    if (np == nullptr) np = AddNodePresentation(node, sheet, x, y);
    // A given node that is already drawn on this sheet is moved and restyled too, which is why it
    // was recorded for undo above.
    np->X = x;
    np->Y = y;
    ApplyNodePresentationDefaults(*np);
    // The default symbol can be a rail; the node at a cut is then drawn as ksDichteCirkel of size
    // 2.
    if (np->Symbool == ksVerticaal || np->Symbool == ksHorizontaal) {
      np->Symbool = ksDichteCirkel;
      np->Grootte = 2;
    }
    if (hooks.SetDefaultNodeTextOffsets) hooks.SetDefaultNodeTextOffsets(*np);
    TPair pair{p, nullptr, nullptr};
    for (int side = 1; side <= 2; ++side) {
      TKabel* h = side == 1 ? first : second;
      if (h == nullptr) continue;
      TTakPresentatie* hp = AddBranchPresentation(h, sheet);
      CopyBranchPresentation(*p, *hp);
      // The half keeps the corners on its outer side. On the side of the cut they are replaced by
      // one corner at the node's place.
      auto& corners = side == 1 ? hp->SecHoeken : hp->FirstHoeken;
      FreeObjectList(corners);
      corners.push_back(new THoekPunt{x, y});
      (side == 1 ? hp->SecKnooppuntPresentatie : hp->FirstKnooppuntPresentatie) = np;
      // The drawing was copied from the old one, which is marked deleted just below; the half's
      // own must be visible.
      hp->Deleted = false;
      if (hooks.SetDefaultBranchTextOffsets) hooks.SetDefaultBranchTextOffsets(*h, *hp);
      (side == 1 ? pair.first : pair.second) = hp;
    }
    p->Deleted = true;
    pairs.push_back(pair);
  }

  // The new objects enter the session after the checks, so a refused split leaves none behind. A
  // given node is already in it.
  if (session != nullptr) {
    if (givenNode == nullptr) AddObjectToUndoSession(undoList, 0, network, node, nullptr);
    if (first != nullptr) AddObjectToUndoSession(undoList, 0, network, first, nullptr);
    if (second != nullptr) AddObjectToUndoSession(undoList, 0, network, second, nullptr);
  }
  for (TSecundair* s : network.SecundairLijst) {
    if (s == nullptr || s->KardonObject != &cable) continue;
    // Recorded before the carrier changes, so that the session holds the old one.
    if (session != nullptr) AddObjectToUndoSession(undoList, 0, network, s, nullptr);
    // An object with Zijde 2 goes to the second half, the others to the first. If just one half
    // was made, it takes them all.
    const bool toFirst = (s->Zijde != 2 && first != nullptr) || second == nullptr;
    s->KardonObject = toFirst ? first : second;
    for (TKardonObjectPresentatie* base : s->Presentaties) {
      auto* sp = dynamic_cast<TSecundairPresentatie*>(base);
      if (sp == nullptr) continue;
      for (const TPair& pair : pairs) {
        if (sp->KardonObjectPresentatie != pair.old) continue;
        TTakPresentatie* target = toFirst ? pair.first : pair.second;
        if (target == nullptr) target = toFirst ? pair.second : pair.first;
        sp->KardonObjectPresentatie = target;
      }
    }
  }
  for (TSelectie* sel : network.SelectieLijst) {
    auto& list = sel->KardonObjecten;
    if (std::find(list.begin(), list.end(), &cable) == list.end()) continue;
    // The old cable stays in the selection, and the node and the halves are added to it.
    list.push_back(node);
    if (first != nullptr) list.push_back(first);
    if (second != nullptr) list.push_back(second);
  }
  for (TVariant* v : network.VariantLijst) {
    // The node takes over the cable's variant items as well; the scenario items below go to the
    // halves alone.
    CopyVariantItemsToObject(&cable, node, *v);
    if (first != nullptr) CopyVariantItemsToObject(&cable, first, *v);
    if (second != nullptr) CopyVariantItemsToObject(&cable, second, *v);
  }
  for (TScenario* s : network.ScenarioLijst) {
    if (first != nullptr) CopyScenarioItemsToObject(&cable, first, *s);
    if (second != nullptr) CopyScenarioItemsToObject(&cable, second, *s);
  }
  if (first != nullptr && second != nullptr) {
    TGeoPunt candidate;
    bool found = CutGeography(cable, *first, *second, givenNode != nullptr, d, length, gx, gy, candidate);
    if (!found && (gx != 0 || gy != 0)) {
      // Nothing along the cable tells where the cut lies: the place the caller gave.
      candidate.X = gx;
      candidate.Y = gy;
      found = true;
    }
    // Both coordinates 0 means that the node has no place yet. A given node that has one keeps it.
    if (found && node->GX == 0 && node->GY == 0) {
      node->GX = candidate.X;
      node->GY = candidate.Y;
    }
  }
  // Has to follow CutGeography, since the joints are tested against the divided series. Each half
  // holds its own copies, so a joint at the cut point can stay on both.
  for (TKabel* h : {first, second}) {
    if (h == nullptr) continue;
    std::vector<TMof*> kept;
    for (TMof* m : h->Moffen) {
      if (IsJointOnCableGeometry(*m, *h)) {
        kept.push_back(m);
      } else {
        FreeJoint(m);
      }
    }
    h->Moffen = std::move(kept);
  }
  result = {node, first, second};
  return true;
}

}  // namespace wexa
