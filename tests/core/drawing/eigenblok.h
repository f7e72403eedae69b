// Whose each text block of a sheet's layout reads as, told from what the sheet draws alone: a
// block reads as its own object's where it lies no further from its object than the near reach
// (16 text sizes) and either stands within ten text sizes of its own symbol nearer it than any
// other object's symbol of its kind (box to box, whatever line runs past), or the nearest symbol
// or line of its kind to its box is its own (gap box to box; one nearer by less than a line pitch
// of the block counts as a tie, read as its own, unless it runs into the box and its own does
// not). Kinds: a node's blocks among the nodes' symbols; the others among the symbols and lines
// of the branches, elements and switches, a switch on a branch or an element counted with it. A
// block the layout puts away from its object opens with its object's name, and reads as its own
// by that. How far each block moved between two layouts of the sheet, and how the leaders run.
// The layout tests and the drawing benchmark count with it; it reads only the layout's entries
// and the drawing's geometry, which every build of the layout has.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "core/drawing/kabelbelastingen.h"
#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa::eigenblok {

enum TSoort : uint8_t { sKnoop, sAnder };

// A symbol's box or a line, of an object of a kind (a switch's symbol of what it sits on, with the
// switch itself).
struct TVorm {
  int32_t X1, Y1, X2, Y2;
  bool Lijn;
  const TKardonObject* Van;
  const TKardonObject* Schakelaar = nullptr;
};

// A tied block's leader: from its box, by a bend, to its object.
struct TLeider {
  TPoint From, Bend, To;
};

// A block of the layout with its object, and whose it reads as.
struct TBlok {
  const TKardonObjectPresentatie* P = nullptr;
  const TKardonObject* Van = nullptr;
  int32_t Nr = 0;
  TRect R{};
  bool Eigen = true;       // it reads as its own
  bool Vast = false;       // the layout ties it to its object with a leader
  bool Weg = false;        // the layout puts it away from its object, opening with its name
  bool OpSymbool = false;  // it lies on a symbol
  double TotEigen = 0;     // the gap to its own symbol
  TLeider Leider{};
  TSoort Soort = sKnoop;                    // the kind it is read among
  const TKardonObject* BijKnoop = nullptr;  // an end block of a short branch: the node it stands by
  // A node's, an element's or a switch's block: its own symbol (a switch's is the switch's own,
  // which it is read among its carrier's shapes by).
  bool HeeftSymbool = false;
  TRect Symbool{};
  const TKardonObject* Schakelaar = nullptr;
  int32_t Grootte = 10;  // its text size
};

template <class E>
bool Vastgemaakt(const E& e, int32_t b) {
  if constexpr (requires { e.Tied; })
    return (e.Tied & (1u << b)) != 0;
  else
    return false;
}
template <class E>
bool Weggezet(const E& e, int32_t b) {
  if constexpr (requires { e.Away; })
    return (e.Away & (1u << b)) != 0;
  else
    return false;
}
template <class E>
TLeider LeiderVan(const E& e, int32_t b) {
  if constexpr (requires { e.Leader; }) {
    const auto& l = e.Leader[b];
    return {l.From, l.Bend, l.To};
  } else {
    return {};
  }
}

inline double Gat(const TRect& r, const TVorm& v) {
  const auto box = [&](double x1, double y1, double x2, double y2) {
    const double dx = std::max({0.0, x1 - r.Right, r.Left - x2}), dy = std::max({0.0, y1 - r.Bottom, r.Top - y2});
    return std::hypot(dx, dy);
  };
  if (!v.Lijn || v.X1 == v.X2 || v.Y1 == v.Y2)
    return box(std::min(v.X1, v.X2), std::min(v.Y1, v.Y2), std::max(v.X1, v.X2), std::max(v.Y1, v.Y2));
  // A slanted line: through the box, or the nearest of its ends and the box's corners.
  const auto toSegment = [&](double px, double py) {
    const double dx = double(v.X2) - v.X1, dy = double(v.Y2) - v.Y1, l2 = dx * dx + dy * dy;
    const double t = std::clamp(((px - v.X1) * dx + (py - v.Y1) * dy) / l2, 0.0, 1.0);
    return std::hypot(px - (v.X1 + t * dx), py - (v.Y1 + t * dy));
  };
  double d = std::min(box(v.X1, v.Y1, v.X1, v.Y1), box(v.X2, v.Y2, v.X2, v.Y2));
  for (const double x : {double(r.Left), double(r.Right)})
    for (const double y : {double(r.Top), double(r.Bottom)}) d = std::min(d, toSegment(x, y));
  // Crossing the box: a point of the line inside it.
  for (int32_t k = 0; k <= 16 && d > 0; ++k) {
    const double x = v.X1 + (v.X2 - v.X1) * k / 16.0, y = v.Y1 + (v.Y2 - v.Y1) * k / 16.0;
    if (x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom) d = 0;
  }
  return d;
}

// The shapes of a kind, by the cells of a coarse grid.
class TVormen {
 public:
  void Voeg(const TVorm& v) { vormen_.push_back(v); }
  void Klaar() {
    cellen_.clear();
    van_.clear();
    for (size_t i = 0; i < vormen_.size(); ++i) {
      const TVorm& v = vormen_[i];
      van_[v.Van].push_back(i);
      for (int32_t y = Cel(std::min(v.Y1, v.Y2)); y <= Cel(std::max(v.Y1, v.Y2)); ++y)
        for (int32_t x = Cel(std::min(v.X1, v.X2)); x <= Cel(std::max(v.X1, v.X2)); ++x) cellen_[{x, y}].push_back(i);
    }
  }
  // Whether a shape that is a box shares some area with the box.
  bool Raakt(const TRect& r) const {
    for (int32_t y = Cel(r.Top); y <= Cel(r.Bottom); ++y)
      for (int32_t x = Cel(r.Left); x <= Cel(r.Right); ++x) {
        const auto it = cellen_.find({x, y});
        if (it == cellen_.end()) continue;
        for (const size_t i : it->second) {
          const TVorm& v = vormen_[i];
          if (!v.Lijn && v.X1 < r.Right && r.Left < v.X2 && v.Y1 < r.Bottom && r.Top < v.Y2) return true;
        }
      }
    return false;
  }
  // The nearest gap to a shape of the object, or 1e18 where it has none.
  double TotVan(const TRect& r, const TKardonObject* van) const {
    double d = 1e18;
    if (const auto it = van_.find(van); it != van_.end())
      for (const size_t i : it->second) d = std::min(d, Gat(r, vormen_[i]));
    return d;
  }
  // Whether the box lies within the limit of the symbol (gap box to box) and nearer it than any
  // other object's symbol of the kind, and for a switch's symbol, any other switch's: lines do
  // not count.
  bool NaastEigenSymbool(const TRect& r, const TRect& symbool, double grens, const TKardonObject* van,
                         const TKardonObject* schakelaar) const {
    const double eigen = Gat(r, {symbool.Left, symbool.Top, symbool.Right, symbool.Bottom, false, van});
    if (eigen > grens) return false;
    const int32_t d = int32_t(std::ceil(eigen)) + 1;
    for (int32_t y = Cel(r.Top - d); y <= Cel(r.Bottom + d); ++y)
      for (int32_t x = Cel(r.Left - d); x <= Cel(r.Right + d); ++x) {
        const auto it = cellen_.find({x, y});
        if (it == cellen_.end()) continue;
        for (const size_t i : it->second) {
          const TVorm& v = vormen_[i];
          const bool ander = v.Van != van || (schakelaar != nullptr && v.Schakelaar != nullptr && v.Schakelaar != schakelaar);
          if (!v.Lijn && ander && Gat(r, v) <= eigen) return false;
        }
      }
    return true;
  }
  // The nearest gap from the box to a shape of the object (or eigenAl, where nearer), and to one
  // of another object, looked for as far as the first; negeer tells the objects whose shapes do
  // not count as another's.
  template <class Negeer = bool (*)(const TKardonObject*)>
  void Gaten(const TRect& r, const TKardonObject* eigen, double& totEigen, double& totAnder,
             double eigenAl = 1e18, Negeer negeer = [](const TKardonObject*) { return false; }) const {
    totEigen = std::min(eigenAl, TotVan(r, eigen));
    totAnder = 1e18;
    if (totEigen >= 1e18) return;
    const int32_t d = int32_t(std::ceil(std::min(totEigen, 1e7)));
    for (int32_t y = Cel(r.Top - d); y <= Cel(r.Bottom + d); ++y)
      for (int32_t x = Cel(r.Left - d); x <= Cel(r.Right + d); ++x) {
        const auto it = cellen_.find({x, y});
        if (it == cellen_.end()) continue;
        for (const size_t i : it->second)
          if (vormen_[i].Van != eigen && !negeer(vormen_[i].Van)) totAnder = std::min(totAnder, Gat(r, vormen_[i]));
      }
  }

 private:
  static int32_t Cel(int64_t v) { return int32_t(v >= 0 ? v / 256 : -((-v + 255) / 256)); }
  std::vector<TVorm> vormen_;
  std::map<std::pair<int32_t, int32_t>, std::vector<size_t>> cellen_;
  std::map<const TKardonObject*, std::vector<size_t>> van_;
};

// The symbols and lines of every kind on the sheet, and of each presentation on it the object
// whose kind its blocks are read among: told once, asked for any box.
class TLezing {
 public:
  TLezing(const TNetwerk& n, const TSheet* blad) {
    const auto box = [&](TSoort s, const TRect& r, const TKardonObject* van) {
      vormen_[s].Voeg({r.Left, r.Top, r.Right, r.Bottom, false, van});
    };
    const auto op = [&](const TKardonObjectPresentatie* q) {
      return q != nullptr && q->Sheet == blad && !q->Deleted && q->Visible;
    };
    for (const TKnooppunt* k : n.KnoopLijst) {
      if (k == nullptr) continue;
      for (const TKardonObjectPresentatie* q : k->Presentaties) {
        if (!op(q)) continue;
        const auto* p = static_cast<const TKnooppuntPresentatie*>(q);
        TRect r;
        GetNodeSymbolRect(*p, r);
        box(sKnoop, r, k);
        // What a text lies on: a round symbol leaves its box's corners free, where a node's
        // text stands by default; a rail is as wide as its pen.
        if (IsRailSymbol(p->Symbool)) {
          const int32_t t = std::max(1, p->Dikte / 2);
          bedekt_.push_back({r.Left - t, r.Top - t, r.Right + t, r.Bottom + t});
        } else {
          const int32_t mx = (r.Right - r.Left) * 15 / 100, my = (r.Bottom - r.Top) * 15 / 100;
          bedekt_.push_back({r.Left + mx, r.Top + my, r.Right - mx, r.Bottom - my});
        }
        presentaties_.push_back({q, {k, sKnoop, true, r, nullptr}});
      }
      for (const TElement* e : k->ElementLijst)
        for (const TKardonObjectPresentatie* q : e->Presentaties) {
          if (!op(q)) continue;
          const auto* p = static_cast<const TElementPresentatie*>(q);
          TRect r;
          GetElementSymbolRect(*e, *p, r);
          box(sAnder, r, e);
          TSegment l;
          GetElementEndPoints(*e, *p, l);
          vormen_[sAnder].Voeg({l.X1, l.Y1, l.X2, l.Y2, true, e});
          presentaties_.push_back({q, {e, sAnder, true, r, nullptr}});
        }
    }
    for (const TTak* t : n.TakLijst)
      for (const TKardonObjectPresentatie* q : t->Presentaties) {
        if (!op(q)) continue;
        const auto* p = static_cast<const TTakPresentatie*>(q);
        std::vector<TPoint> punten;
        for (const THoekPunt* h : p->FirstHoeken) punten.push_back({h->X, h->Y});
        for (auto h = p->SecHoeken.rbegin(); h != p->SecHoeken.rend(); ++h) punten.push_back({(*h)->X, (*h)->Y});
        for (size_t i = 1; i < punten.size(); ++i)
          vormen_[sAnder].Voeg({punten[i - 1].X, punten[i - 1].Y, punten[i].X, punten[i].Y, true, t});
        TRect r;
        if (GetBranchMiddleBox(*t, *p, r)) box(sAnder, r, t);
        std::vector<TRect> lasten;
        if (GetBranchKindCode(t) == tkKabel) GetCableLoadBoxes(*static_cast<const TKabel*>(t), *p, lasten);
        for (const TRect& l : lasten) box(sAnder, l, t);
        presentaties_.push_back({q, {t, sAnder, false, {}, nullptr}});
      }
    for (const TSecundair* s : n.SecundairLijst)
      for (const TKardonObjectPresentatie* q : s->Presentaties) {
        if (!op(q)) continue;
        // On a branch or an element it reads as what it sits on.
        const uint8_t drager = s->KardonObject != nullptr ? GetObjectKindCode(s->KardonObject) : okGeen;
        const TKardonObject* van = drager == okTak || drager == okElement ? s->KardonObject : s;
        TRect r{};
        const bool symbool = GetSecondarySymbolRect(*s, *static_cast<const TSecundairPresentatie*>(q), r);
        if (symbool) vormen_[sAnder].Voeg({r.Left, r.Top, r.Right, r.Bottom, false, van, s});
        presentaties_.push_back({q, {van, sAnder, symbool, r, s}});
      }
    for (TVormen& v : vormen_) v.Klaar();
  }
  // Whose the blocks of each presentation on the sheet are read among: the object and its kind,
  // and the object's own symbol, where it has one.
  struct TWat {
    const TKardonObject* Van;
    TSoort Soort;
    bool HeeftSymbool;
    TRect Symbool;
    const TKardonObject* Schakelaar;
  };
  const std::vector<std::pair<const TKardonObjectPresentatie*, TWat>>& Presentaties() const { return presentaties_; }
  // Whether the box lies on a symbol of any kind (sharing some area with it), a node's as the
  // texts around it see it.
  bool OpSymbool(const TRect& r) const {
    if (vormen_[sAnder].Raakt(r)) return true;
    return std::any_of(bedekt_.begin(), bedekt_.end(), [&](const TRect& b) {
      return b.Left < r.Right && r.Left < b.Right && b.Top < r.Bottom && r.Top < b.Bottom;
    });
  }
  // Whether the block, at r, reads as its own: no further from its object than the near reach,
  // and beside its own symbol nearer it than another's, or no other's nearer than its own by
  // more than the pitch (not another's running into it where its own does not); and how far it
  // lies from its own. An end block of a branch too short to carry it (BijKnoop, the node at that
  // end) is read by that node too, and what else stands at that node is no other owner it could
  // be taken for.
  bool Eigen(const TBlok& b, const TRect& r, double* totEigen = nullptr) const {
    double eigen, ander;
    if (b.BijKnoop == nullptr) {
      vormen_[b.Soort].Gaten(r, b.Van, eigen, ander);
    } else {
      vormen_[b.Soort].Gaten(r, b.Van, eigen, ander, vormen_[sKnoop].TotVan(r, b.BijKnoop),
                             [&](const TKardonObject* o) { return StaatBij(o, b.BijKnoop); });
    }
    if (totEigen != nullptr) *totEigen = eigen;
    const double maat = std::abs(b.Grootte), regel = TextLineHeightFactor * maat;
    if (eigen > 16 * maat) return false;
    if (eigen > 0 && b.HeeftSymbool && vormen_[b.Soort].NaastEigenSymbool(r, b.Symbool, 10 * maat, b.Van, b.Schakelaar))
      return true;
    return !(ander < eigen - regel || (ander <= 0 && eigen > 0));
  }
  // An element at the node, a branch ending there.
  static bool StaatBij(const TKardonObject* o, const TKardonObject* knoop) {
    if (o == nullptr) return false;
    if (GetObjectKindCode(o) == okElement) return static_cast<const TElement*>(o)->Knooppunt == knoop;
    if (GetObjectKindCode(o) == okTak)
      return static_cast<const TTak*>(o)->FirstKnoop == knoop || static_cast<const TTak*>(o)->SecKnoop == knoop;
    return false;
  }

 private:
  TVormen vormen_[2];
  std::vector<TRect> bedekt_;  // the nodes' symbols as a text may lie on them
  std::vector<std::pair<const TKardonObjectPresentatie*, TWat>> presentaties_;
};

// Of an end block of a branch no longer than twice the block's extent, the node at its end.
inline const TKardonObject* KortEind(const TKardonObjectPresentatie* q, const TKardonObject* van, int32_t blok,
                                     const TRect& r) {
  const auto* p = dynamic_cast<const TTakPresentatie*>(q);
  if (blok > 1 || p == nullptr || GetObjectKindCode(van) != okTak) return nullptr;
  const auto& t = static_cast<const TTak&>(*van);
  TPoint a, z;
  if (!GetBranchEndPoint(t, *p, 1, a) || !GetBranchEndPoint(t, *p, 2, z)) return nullptr;
  const double maat = std::max(r.Right - r.Left, r.Bottom - r.Top);
  if (!(std::hypot(double(a.X) - z.X, double(a.Y) - z.Y) < 2 * maat)) return nullptr;
  return blok == 0 ? static_cast<const TKardonObject*>(t.FirstKnoop) : t.SecKnoop;
}

// Every laid out block of the layout with whose it reads as.
inline std::vector<TBlok> Lees(const TNetwerk& n, const TSheet* blad, const TSheetTextLayout& layout) {
  const TLezing lezing(n, blad);
  std::vector<TBlok> blokken;
  for (const auto& [q, wat] : lezing.Presentaties()) {
    const TSheetTextLayout::TEntry* e = layout.Find(q);
    if (e == nullptr) continue;
    for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b) {
      if ((e->WithBox & e->Laid & (1u << b)) == 0) continue;
      TBlok blok{q, wat.Van, b, e->Box[b]};
      blok.BijKnoop = KortEind(q, wat.Van, b, blok.R);
      blok.Soort = wat.Soort;
      blok.HeeftSymbool = wat.HeeftSymbool;
      blok.Symbool = wat.Symbool;
      blok.Schakelaar = wat.Schakelaar;
      blok.Grootte = q->TekstGrootte;
      blok.Eigen = lezing.Eigen(blok, blok.R, &blok.TotEigen);
      blok.Vast = Vastgemaakt(*e, b);
      blok.Weg = Weggezet(*e, b);
      blok.Leider = LeiderVan(*e, b);
      blok.OpSymbool = lezing.OpSymbool(blok.R);
      blokken.push_back(blok);
    }
  }
  return blokken;
}

// How far each block of the presentation and number moved from one layout to the other: the
// top left corner of its box; only blocks laid out in both.
struct TVerplaatst {
  const TKardonObjectPresentatie* P;
  int32_t Nr;
  TRect Was, Nu;
  double Afstand;
};
inline std::vector<TVerplaatst> Verplaatst(const TSheetTextLayout& voor, const TSheetTextLayout& na) {
  std::vector<TVerplaatst> v;
  for (const auto& [q, e] : na.Entries) {
    const TSheetTextLayout::TEntry* w = voor.Find(q);
    if (w == nullptr) continue;
    for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b) {
      if ((e.WithBox & e.Laid & w->WithBox & w->Laid & (1u << b)) == 0) continue;
      const TRect &a = w->Box[b], &z = e.Box[b];
      if (a.Left == z.Left && a.Top == z.Top && a.Right == z.Right && a.Bottom == z.Bottom) continue;
      v.push_back({q, b, a, z, std::hypot(double(z.Left) - a.Left, double(z.Top) - a.Top)});
    }
  }
  return v;
}

// How the leaders of a layout run: how many, the longest (both pieces), the pairs of them that
// cross, and those that run through the inside of another block's box.
struct TLeiders {
  int32_t Aantal = 0;
  double Langste = 0;
  int64_t Paren = 0;
  int64_t DoorBlokken = 0;
};

inline TLeiders TelLeiders(const TSheetTextLayout& layout) {
  struct TStuk {
    TPoint A, B;
    size_t Leider;
  };
  std::vector<TStuk> stukken;
  std::vector<std::pair<TRect, size_t>> blokken;  // with the leader of the block, or none
  TLeiders t;
  for (const auto& [q, e] : layout.Entries)
    for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b) {
      if ((e.WithBox & (1u << b)) == 0) continue;
      size_t eigen = SIZE_MAX;
      if (Vastgemaakt(e, b)) {
        const TLeider l = LeiderVan(e, b);
        eigen = size_t(t.Aantal++);
        t.Langste = std::max(t.Langste, std::hypot(double(l.Bend.X) - l.From.X, double(l.Bend.Y) - l.From.Y) +
                                            std::hypot(double(l.To.X) - l.Bend.X, double(l.To.Y) - l.Bend.Y));
        if (!(l.Bend == l.From)) stukken.push_back({l.From, l.Bend, eigen});
        stukken.push_back({l.Bend, l.To, eigen});
      }
      blokken.push_back({e.Box[b], eigen});
    }
  const auto cel = [](int64_t v) { return int32_t(v >= 0 ? v / 256 : -((-v + 255) / 256)); };
  std::map<std::pair<int32_t, int32_t>, std::vector<size_t>> inCel, blokInCel;
  for (size_t i = 0; i < stukken.size(); ++i) {
    const TStuk& s = stukken[i];
    for (int32_t y = cel(std::min(s.A.Y, s.B.Y)); y <= cel(std::max(s.A.Y, s.B.Y)); ++y)
      for (int32_t x = cel(std::min(s.A.X, s.B.X)); x <= cel(std::max(s.A.X, s.B.X)); ++x) inCel[{x, y}].push_back(i);
  }
  for (size_t i = 0; i < blokken.size(); ++i) {
    const TRect& r = blokken[i].first;
    for (int32_t y = cel(r.Top); y <= cel(r.Bottom); ++y)
      for (int32_t x = cel(r.Left); x <= cel(r.Right); ++x) blokInCel[{x, y}].push_back(i);
  }
  const auto kant = [](const TPoint& p, const TPoint& q, const TPoint& r) {
    const int64_t v = (int64_t(q.X) - p.X) * (int64_t(r.Y) - p.Y) - (int64_t(q.Y) - p.Y) * (int64_t(r.X) - p.X);
    return v > 0 ? 1 : v < 0 ? -1 : 0;
  };
  const auto kruisen = [&](const TStuk& a, const TStuk& b) {
    return kant(a.A, a.B, b.A) * kant(a.A, a.B, b.B) < 0 && kant(b.A, b.B, a.A) * kant(b.A, b.B, a.B) < 0;
  };
  // A point of the piece strictly inside the box.
  const auto door = [](const TStuk& s, const TRect& r) {
    for (int32_t k = 1; k < 64; ++k) {
      const double x = s.A.X + (s.B.X - s.A.X) * k / 64.0, y = s.A.Y + (s.B.Y - s.A.Y) * k / 64.0;
      if (x > r.Left && x < r.Right && y > r.Top && y < r.Bottom) return true;
    }
    return false;
  };
  std::vector<std::pair<size_t, size_t>> paren;
  std::vector<uint8_t> doorBlok(size_t(t.Aantal), 0);
  for (const auto& [c, in] : inCel) {
    for (size_t i = 0; i < in.size(); ++i)
      for (size_t j = i + 1; j < in.size(); ++j) {
        const TStuk &a = stukken[in[i]], &b = stukken[in[j]];
        if (a.Leider != b.Leider && kruisen(a, b)) paren.push_back(std::minmax(a.Leider, b.Leider));
      }
    if (const auto it = blokInCel.find(c); it != blokInCel.end())
      for (const size_t i : in)
        for (const size_t k : it->second)
          if (blokken[k].second != stukken[i].Leider && door(stukken[i], blokken[k].first))
            doorBlok[stukken[i].Leider] = 1;
  }
  std::sort(paren.begin(), paren.end());
  t.Paren = int64_t(std::unique(paren.begin(), paren.end()) - paren.begin());
  for (const uint8_t d : doorBlok) t.DoorBlokken += d;
  return t;
}

}  // namespace wexa::eigenblok
