// The readability counter of the result tests: every text block a sheet draws in result mode
// with its object, every symbol, fault mark and line, and the checks that no block lies on
// another, covers a symbol or a mark or has a line drawn through it, and that each reads as
// its own object's.
#pragma once

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/drawing/blokkenopblokken.h"
#include "core/drawing/kabelbelastingen.h"
#include "core/drawing/kadergeometrie.h"
#include "core/drawing/markeringen.h"
#include "core/drawing/presentatiezoeken.h"
#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekenblad.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/drawing/tekstposities.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/network/openhulp.h"
#include "gui/canvas/qtcanvas.h"
#include "platform/stringlist.h"

namespace wexa::leesbaarheid {

// A text block or a symbol, with the object it belongs to and, for a text block of a branch,
// which of its blocks it is (0 and 1 its ends, 2 its middle, 3 its fault texts).
struct TVak {
  std::string Wie;
  TRect R;
  const TKardonObject* Van = nullptr;
  int32_t Blok = -1;
  bool Genoemd = false;  // it opens with the name of its object
  bool Vast = false;     // the layout ties it to its object by a leader, which tells whose it is
};

inline bool OpentMet(const TStringList& regels, const std::string& naam) {
  return !naam.empty() && regels.Count() > 0 && regels[0] == naam;
}

// Whether the layout has block b away from its object, opening with the object's name.
inline bool Weg(const TSheetTextLayout::TEntry& e, int32_t b) { return (e.Away & (1u << b)) != 0; }

inline std::string Naam(const TKardonObject& o) {
  switch (GetObjectKindCode(&o)) {
    case okKnooppunt: return "knooppunt " + static_cast<const TKnooppunt&>(o).Naam;
    case okTak: return "tak " + static_cast<const TTak&>(o).Naam;
    case okElement: return "element " + static_cast<const TElement&>(o).Naam;
    case okSecundair: {
      const auto& s = static_cast<const TSecundair&>(o);
      return "schakelaar " + s.Naam + (s.KardonObject ? " aan " + Naam(*s.KardonObject) : std::string()) + " zijde " +
             std::to_string(s.Zijde);
    }
    default: return "annotatie";
  }
}

template <class P>
inline bool OpBlad(const TKardonObjectPresentatie* p, const TSheet* blad) {
  return p != nullptr && !p->Deleted && p->Visible && p->Sheet == blad;
}

inline void Voeg(std::vector<TVak>& vakken, const TKardonObject& o, const std::vector<TRect>& rs) {
  for (const TRect& r : rs) vakken.push_back({Naam(o), r, &o});
}

// Every text block that the result mode draws on the sheet, at the place the drawing gives it.
inline std::vector<TVak> Tekstvakken(const TNetwerk& n, const TSheet* blad) {
  std::vector<TVak> v;
  const std::shared_ptr<const TSheetTextLayout> laag = TSheetTextLayout::For(n, blad, true);
  const TSheetTextLayout* l = laag.get();
  for (const TKnooppunt* k : n.KnoopLijst) {
    for (const TKardonObjectPresentatie* q : k->Presentaties) {
      if (!OpBlad<TKnooppuntPresentatie>(q, blad)) continue;
      if (const TSheetTextLayout::TEntry* e = l->Find(q)) {
        for (int32_t b = 0; b < 2; ++b)
          if ((e->WithBox & (1u << b)) != 0)
            v.push_back({Naam(*k), e->Box[b], k, b, (b == 0 && OpentMet(k->ResultUpStrings, k->Naam)) || Weg(*e, b),
                         (e->Tied & (1u << b)) != 0});
        continue;
      }
      std::vector<TRect> rs;
      GetNodeTextBoxes(*k, *static_cast<const TKnooppuntPresentatie*>(q), true, false, rs, l);
      Voeg(v, *k, rs);
    }
    for (const TElement* e : k->ElementLijst)
      for (const TKardonObjectPresentatie* q : e->Presentaties) {
        if (!OpBlad<TElementPresentatie>(q, blad)) continue;
        if (const TSheetTextLayout::TEntry* x = l->Find(q)) {
          for (int32_t b = 0; b < 2; ++b)
            if ((x->WithBox & (1u << b)) != 0)
              v.push_back({Naam(*e), x->Box[b], e, b, (b == 1 && OpentMet(e->ResultSymStrings, e->Naam)) || Weg(*x, b),
                           (x->Tied & (1u << b)) != 0});
          continue;
        }
        std::vector<TRect> rs;
        GetElementTextBoxes(*e, *static_cast<const TElementPresentatie*>(q), true, false, rs, l);
        Voeg(v, *e, rs);
      }
  }
  for (const TTak* t : n.TakLijst)
    for (const TKardonObjectPresentatie* q : t->Presentaties) {
      if (!OpBlad<TTakPresentatie>(q, blad)) continue;
      // Which block is which, from the layout the drawing takes them from.
      if (const TSheetTextLayout::TEntry* e = l->Find(q)) {
        for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b)
          if ((e->WithBox & (1u << b)) != 0) {
            const TStringList& regels =
                b == 0 ? t->ResultFirstStrings : b == 1 ? t->ResultSecStrings : b == 2 ? t->ResultMidStrings
                                                                                         : t->StoringStrings;
            v.push_back({Naam(*t), e->Box[b], t, b, OpentMet(regels, t->Naam) || Weg(*e, b), (e->Tied & (1u << b)) != 0});
          }
        continue;
      }
      std::vector<TRect> rs;
      GetBranchTextBoxes(*t, *static_cast<const TTakPresentatie*>(q), true, false, rs, l);
      Voeg(v, *t, rs);
    }
  for (const TSecundair* s : n.SecundairLijst)
    for (const TKardonObjectPresentatie* q : s->Presentaties) {
      const auto* p = static_cast<const TSecundairPresentatie*>(q);
      TPoint pos, plaats;
      TRect r;
      if (!OpBlad<TSecundairPresentatie>(q, blad)) continue;
      if (const TSheetTextLayout::TEntry* e = l->Find(q); e != nullptr && (e->WithBox & 1u) != 0) {
        v.push_back({Naam(*s), e->Box[0], s, -1, Weg(*e, 0), (e->Tied & 1u) != 0});
        continue;
      }
      if (GetSecondaryDrawPosition(*s, *p, pos) &&
          GetSecondaryTextPlace(*s, *p, true, false, plaats, l) &&
          GetTextBlockBox(s->ResultStrings, p->TekstGrootte, p->TekstOpDeKop, pos.X, pos.Y, plaats.X, plaats.Y,
                          false, r))
        v.push_back({Naam(*s), r, s});
    }
  for (const TTekst* t : n.TekstLijst)
    for (const TKardonObjectPresentatie* q : t->Presentaties) {
      const auto* p = static_cast<const TTekstPresentatie*>(q);
      TRect r;
      if (OpBlad<TTekstPresentatie>(q, blad) &&
          GetTextBlockBox(t->Strings, p->TekstGrootte, p->TekstOpDeKop, p->X - 5, p->Y - 5, 5, 5, false, r))
        v.push_back({"tekst " + (t->Strings.Count() > 0 ? t->Strings[0] : std::string()), r});
    }
  for (const TKader* k : n.KaderLijst)
    for (const TKardonObjectPresentatie* q : k->Presentaties) {
      const auto* p = static_cast<const TKaderPresentatie*>(q);
      TPoint midden;
      TRect r;
      TStringList naam;
      naam.Add(k->Naam);
      GetFrameCornerAverage(*p, midden);
      if (OpBlad<TKaderPresentatie>(q, blad) &&
          GetTextBlockBox(naam, p->TekstGrootte, false, midden.X, midden.Y, p->NaamX, p->NaamY, false, r))
        v.push_back({"kader " + k->Naam, r});
    }
  return v;
}

inline std::vector<TVak> Symbolen(const TNetwerk& n, const TSheet* blad) {
  std::vector<TVak> v;
  for (const TKnooppunt* k : n.KnoopLijst) {
    for (const TKardonObjectPresentatie* q : k->Presentaties) {
      if (!OpBlad<TKnooppuntPresentatie>(q, blad)) continue;
      TRect r;
      GetNodeSymbolRect(*static_cast<const TKnooppuntPresentatie*>(q), r);
      v.push_back({Naam(*k), r, k});
    }
    for (const TElement* e : k->ElementLijst)
      for (const TKardonObjectPresentatie* q : e->Presentaties) {
        if (!OpBlad<TElementPresentatie>(q, blad)) continue;
        TRect r;
        GetElementSymbolRect(*e, *static_cast<const TElementPresentatie*>(q), r);
        v.push_back({Naam(*e), r, e});
      }
  }
  for (const TTak* t : n.TakLijst)
    for (const TKardonObjectPresentatie* q : t->Presentaties) {
      TRect r;
      if (!OpBlad<TTakPresentatie>(q, blad)) continue;
      const auto* p = static_cast<const TTakPresentatie*>(q);
      if (GetBranchMiddleBox(*t, *p, r)) v.push_back({Naam(*t), r, t});
      // The figures of the loads spread along a cable.
      std::vector<TRect> lasten;
      if (GetBranchKindCode(t) == tkKabel) GetCableLoadBoxes(*static_cast<const TKabel*>(t), *p, lasten);
      for (const TRect& l : lasten) v.push_back({"belasting op " + Naam(*t), l, t});
    }
  for (const TSecundair* s : n.SecundairLijst)
    for (const TKardonObjectPresentatie* q : s->Presentaties) {
      TRect r;
      if (OpBlad<TSecundairPresentatie>(q, blad) &&
          GetSecondarySymbolRect(*s, *static_cast<const TSecundairPresentatie*>(q), r))
        v.push_back({Naam(*s), r, s});
    }
  return v;
}

// The lightning flash of every faulted object, where the drawing hangs it.
inline std::vector<TVak> Markeringen(const TNetwerk& n, const TSheet* blad) {
  std::vector<TVak> v;
  const auto flits = [](int32_t x, int32_t y) { return TRect{x - 20, y, x, y + 20}; };
  for (const TKnooppunt* k : n.KnoopLijst) {
    for (const TKardonObjectPresentatie* q : k->Presentaties) {
      if (!OpBlad<TKnooppuntPresentatie>(q, blad) || k->Storing == 0) continue;
      int32_t x, y;
      GetNodeFaultAnchor(*static_cast<const TKnooppuntPresentatie*>(q), x, y);
      v.push_back({"storing " + Naam(*k), flits(x, y)});
    }
    for (const TElement* e : k->ElementLijst)
      for (const TKardonObjectPresentatie* q : e->Presentaties)
        if (OpBlad<TElementPresentatie>(q, blad) && e->Storing > 0) {
          const auto* p = static_cast<const TElementPresentatie*>(q);
          v.push_back({"storing " + Naam(*e), flits(p->X, p->Y)});
        }
  }
  for (const TTak* t : n.TakLijst)
    for (const TKardonObjectPresentatie* q : t->Presentaties) {
      if (!OpBlad<TTakPresentatie>(q, blad) || t->Storing == 0) continue;
      const auto* p = static_cast<const TTakPresentatie*>(q);
      TPoint m;
      if (t->Storing == 1 && GetBranchMiddlePoint(*t, *p, m)) v.push_back({"storing " + Naam(*t), flits(m.X, m.Y)});
      for (int32_t eind = 1; t->Storing == 2 && eind <= 2; ++eind) {
        TSegment s;
        if (!GetObjectEndSegment(t, p, eind, s)) continue;
        TPoint a;
        GetPointInSegmentFrame(s.X1, s.Y1, s.X2, s.Y2, std::min(GetPointDistanceRounded(s.X1, s.Y1, s.X2, s.Y2), 60),
                               0, 0, a);
        v.push_back({"storing " + Naam(*t), flits(a.X, a.Y)});
      }
    }
  return v;
}

struct TLijn {
  std::string Wie;
  TPoint A, B;
  const TKardonObject* Van = nullptr;
};

// The lines drawn on the sheet: every branch from its first node over its corners to its
// second, and every element from its node to its symbol.
inline std::vector<TLijn> Lijnen(const TNetwerk& n, const TSheet* blad) {
  std::vector<TLijn> v;
  for (const TTak* t : n.TakLijst)
    for (const TKardonObjectPresentatie* q : t->Presentaties) {
      if (!OpBlad<TTakPresentatie>(q, blad)) continue;
      const auto* p = static_cast<const TTakPresentatie*>(q);
      std::vector<TPoint> punten;
      for (const THoekPunt* h : p->FirstHoeken) punten.push_back({h->X, h->Y});
      for (auto h = p->SecHoeken.rbegin(); h != p->SecHoeken.rend(); ++h) punten.push_back({(*h)->X, (*h)->Y});
      for (size_t i = 1; i < punten.size(); ++i) v.push_back({Naam(*t), punten[i - 1], punten[i], t});
    }
  for (const TKnooppunt* k : n.KnoopLijst)
    for (const TElement* e : k->ElementLijst)
      for (const TKardonObjectPresentatie* q : e->Presentaties) {
        if (!OpBlad<TElementPresentatie>(q, blad)) continue;
        TSegment s;
        GetElementEndPoints(*e, *static_cast<const TElementPresentatie*>(q), s);
        v.push_back({Naam(*e), {s.X1, s.Y1}, {s.X2, s.Y2}, e});
      }
  return v;
}

// Whether the line runs through the inside of the block, walked a sheet unit at a time.
inline bool Doorkruist(const TRect& r, const TLijn& l) {
  if (std::max(l.A.X, l.B.X) <= r.Left || std::min(l.A.X, l.B.X) >= r.Right || std::max(l.A.Y, l.B.Y) <= r.Top ||
      std::min(l.A.Y, l.B.Y) >= r.Bottom)
    return false;
  const int32_t stappen = std::max(std::abs(l.B.X - l.A.X), std::abs(l.B.Y - l.A.Y));
  for (int32_t i = 0; i <= stappen; ++i) {
    const double f = stappen == 0 ? 0 : double(i) / stappen;
    const double x = l.A.X + f * (l.B.X - l.A.X), y = l.A.Y + f * (l.B.Y - l.A.Y);
    if (x > r.Left && x < r.Right && y > r.Top && y < r.Bottom) return true;
  }
  return false;
}

inline bool Overlappen(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

inline std::string Tekst(const TRect& r) {
  return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + ")-(" + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom) + ")";
}

// How far apart two boxes are (0 where they meet or overlap).
inline double Afstand(const TRect& a, const TRect& b) {
  const double dx = std::max({0, b.Left - a.Right, a.Left - b.Right});
  const double dy = std::max({0, b.Top - a.Bottom, a.Top - b.Bottom});
  return std::hypot(dx, dy);
}

inline double Afstand(const TRect& r, double x, double y) {
  return std::hypot(std::max({0.0, r.Left - x, x - r.Right}), std::max({0.0, r.Top - y, y - r.Bottom}));
}

// How far the line passes from the box (0 where it touches or crosses it).
inline double Afstand(const TRect& r, const TLijn& l) {
  if (Doorkruist(r, l)) return 0;
  const auto totLijn = [&](double px, double py) {
    const double dx = l.B.X - l.A.X, dy = l.B.Y - l.A.Y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((px - l.A.X) * dx + (py - l.A.Y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(px - (l.A.X + t * dx), py - (l.A.Y + t * dy));
  };
  double d = std::min(Afstand(r, l.A.X, l.A.Y), Afstand(r, l.B.X, l.B.Y));
  for (const double x : {double(r.Left), double(r.Right)})
    for (const double y : {double(r.Top), double(r.Bottom)}) d = std::min(d, totLijn(x, y));
  return d;
}

// Whether the segment meets the box, its edges included: a rail's box has no width.
inline bool Raakt(const TRect& r, const TLijn& l) { return Afstand(r, l) < 0.5; }

// The object a block or symbol answers to when a reader looks for its owner: a switch and the
// branch or element it sits on form one field; nodes are told apart from one another only.
inline const TKardonObject* Veld(const TKardonObject* o) {
  if (o != nullptr && GetObjectKindCode(o) == okSecundair) {
    const auto* s = static_cast<const TSecundair*>(o);
    if (s->KardonObject != nullptr) return s->KardonObject;
  }
  return o;
}
inline bool IsKnoop(const TKardonObject* o) { return o != nullptr && GetObjectKindCode(o) == okKnooppunt; }

// Whether b stands with a's object: a node's elements, an element's node, a branch's nodes.
inline bool Verwant(const TKardonObject* a, const TKardonObject* b) {
  a = Veld(a);
  if (a == nullptr || b == nullptr) return false;
  switch (GetObjectKindCode(a)) {
    case okKnooppunt: return GetObjectKindCode(b) == okElement && static_cast<const TElement*>(b)->Knooppunt == a;
    case okElement: return static_cast<const TElement*>(a)->Knooppunt == b;
    case okTak: return static_cast<const TTak*>(a)->FirstKnoop == b || static_cast<const TTak*>(a)->SecKnoop == b;
    default: return false;
  }
}

// The nodes a line ends at.
inline bool EindigtBij(const TKardonObject* lijn, const TKardonObject* knoop) {
  if (lijn == nullptr) return false;
  if (GetObjectKindCode(lijn) == okTak) {
    const auto* t = static_cast<const TTak*>(lijn);
    return t->FirstKnoop == knoop || t->SecKnoop == knoop;
  }
  if (GetObjectKindCode(lijn) == okElement) return static_cast<const TElement*>(lijn)->Knooppunt == knoop;
  return false;
}

// The end points of the branch at the sheet, first and second.
inline bool Einden(const TTak& t, const TSheet* blad, TPoint& a, TPoint& b) {
  const auto* p = static_cast<const TTakPresentatie*>(FindPresentationOnSheet(&t, blad));
  return p != nullptr && GetBranchEndPoint(t, *p, 1, a) && GetBranchEndPoint(t, *p, 2, b);
}


// The node an end block stands at.
inline const TKardonObject* EindKnoop(const TVak& v) {
  const auto* t = static_cast<const TTak*>(v.Van);
  return v.Blok == 0 ? t->FirstKnoop : t->SecKnoop;
}

// The symbol of the object on the sheet, from the list.
inline const TVak* SymboolVan(const TKardonObject* o, const std::vector<TVak>& symbool) {
  for (const TVak& s : symbool)
    if (s.Van == o) return &s;
  return nullptr;
}

inline double Maat(const TRect& r) { return std::max(r.Right - r.Left, r.Bottom - r.Top); }

// Whether two end blocks stand at two nodes close enough together to be taken for each
// other's: within two of the extent of either block.
inline bool Dichtbij(const TVak& a, const TVak& b, const std::vector<TVak>& symbool) {
  const TKardonObject *ka = EindKnoop(a), *kb = EindKnoop(b);
  const TVak *sa = SymboolVan(ka, symbool), *sb = SymboolVan(kb, symbool);
  return ka != kb && sa != nullptr && sb != nullptr && Afstand(sa->R, sb->R) < 2 * std::max(Maat(a.R), Maat(b.R));
}

// Whether the block stands where the drawing may lay it out: at its default place, not where
// the maker of the network put it by hand (such a block stays where it was put).
inline bool DoorDeTekening(const TVak& v, const TSheet* blad) {
  const TKardonObjectPresentatie* q = v.Van != nullptr ? FindPresentationOnSheet(v.Van, blad) : nullptr;
  if (q == nullptr) return false;
  TPoint d{}, first{}, sym{}, note{};
  switch (GetObjectKindCode(v.Van)) {
    case okKnooppunt: {
      const auto* p = static_cast<const TKnooppuntPresentatie*>(q);
      return v.Blok == 0 ? GetDefaultNodeTextOffset(*p, 3, d) && d == TPoint{p->UpStringsX, p->UpStringsY}
                         : GetDefaultNodeTextOffset(*p, 4, d) && d == TPoint{p->StoringStringsX, p->StoringStringsY};
    }
    case okTak: {
      const auto* t = static_cast<const TTak*>(v.Van);
      const auto* p = static_cast<const TTakPresentatie*>(q);
      const TPoint stored[4] = {{p->FirstStringsX, p->FirstStringsY},
                                {p->SecStringsX, p->SecStringsY},
                                {p->MidStringsX, p->MidStringsY},
                                {p->StoringStringsX, p->StoringStringsY}};
      return v.Blok >= 0 && GetDefaultBranchTextOffset(*t, *p, v.Blok + 1, d) && d == stored[v.Blok];
    }
    case okElement: {
      const auto* e = static_cast<const TElement*>(v.Van);
      const auto* p = static_cast<const TElementPresentatie*>(q);
      return GetDefaultElementTextOffsets(*e, *p, first, sym, note) &&
             (v.Blok == 0 ? first == TPoint{p->FirstStringsX, p->FirstStringsY}
                          : sym == TPoint{p->SymStringsX, p->SymStringsY});
    }
    case okSecundair: {
      const auto* s = static_cast<const TSecundair*>(v.Van);
      const auto* p = static_cast<const TSecundairPresentatie*>(q);
      const auto* bp = static_cast<const TTakPresentatie*>(p->KardonObjectPresentatie);
      if (s->KardonObject == nullptr || bp == nullptr || GetObjectKindCode(s->KardonObject) != okTak ||
          (s->Zijde != 1 && s->Zijde != 2))
        return false;
      const TKnooppuntPresentatie* np = s->Zijde == 1 ? bp->FirstKnooppuntPresentatie : bp->SecKnooppuntPresentatie;
      TSegment seg;
      if (np == nullptr || !GetBranchConnectionSegment(*static_cast<const TTak*>(s->KardonObject), *bp, s->Zijde, seg))
        return false;
      GetSecondaryTextOffset(seg.X1, seg.Y1, seg.X2, seg.Y2, bp->Dikte, *np, d.X, d.Y);
      return d == TPoint{p->StringsX, p->StringsY};
    }
    default: return false;
  }
}

// The pitch of the lines of the object's texts on the sheet.
inline double Regelafstand(const TKardonObject* o, const TSheet* blad) {
  const TKardonObjectPresentatie* p = o != nullptr ? FindPresentationOnSheet(o, blad) : nullptr;
  return TextLineHeightFactor * std::abs(p != nullptr ? p->TekstGrootte : 10);
}

inline void Meld(const std::string& wat) { ADD_FAILURE() << wat; }

inline void ControleerEigenaars(const TNetwerk&, const TSheet* blad, const std::vector<TVak>& tekst,
                         const std::vector<TVak>& symbool, const std::vector<TLijn>& lijnen) {
  for (size_t i = 0; i < symbool.size(); ++i)
    for (size_t j = i + 1; j < symbool.size(); ++j)
      if (Veld(symbool[i].Van) != Veld(symbool[j].Van) && Overlappen(symbool[i].R, symbool[j].R))
        Meld("symbol of " + symbool[i].Wie + " " + Tekst(symbool[i].R) + " lies on the symbol of " + symbool[j].Wie +
             " " + Tekst(symbool[j].R));
  for (const TLijn& l : lijnen)
    for (const TVak& s : symbool)
      if (IsKnoop(s.Van) && !EindigtBij(l.Van, s.Van) && Raakt(s.R, l))
        Meld("line of " + l.Wie + " runs through " + s.Wie + " " + Tekst(s.R));
  std::vector<bool> vrij(tekst.size());
  for (size_t i = 0; i < tekst.size(); ++i) vrij[i] = DoorDeTekening(tekst[i], blad);
  for (size_t i = 0; i < tekst.size(); ++i) {
    const TVak& a = tekst[i];
    if (a.Van == nullptr) continue;
    const double regel = Regelafstand(a.Van, blad);
    const bool eind = GetObjectKindCode(a.Van) == okTak && (a.Blok == 0 || a.Blok == 1);
    for (size_t j = i + 1; j < tekst.size(); ++j) {
      const TVak& b = tekst[j];
      if (b.Van == nullptr || Overlappen(a.R, b.R) || !(vrij[i] || vrij[j])) continue;
      const double d = Afstand(a.R, b.R);
      const bool ookEind = GetObjectKindCode(b.Van) == okTak && (b.Blok == 0 || b.Blok == 1);
      if (Veld(a.Van) != Veld(b.Van) && d < 1)
        Meld("text of " + a.Wie + " " + Tekst(a.R) + " touches text of " + b.Wie + " " + Tekst(b.R));
      else if (eind && ookEind && (a.Van == b.Van ? a.Blok != b.Blok : Dichtbij(a, b, symbool)) && d < regel)
        Meld("end texts of " + a.Wie + " " + Tekst(a.R) + " and " + b.Wie + " " + Tekst(b.R) + " lie " +
             std::to_string(int(d)) + " apart");
    }
    // Whose a tied block is its leader tells.
    if (!vrij[i] || a.Vast) continue;
    // Its own object, and the nearest other of its sort. An end block of a branch no longer than
    // two of it is read by the node it stands at, and what else stands at that node is not
    // taken for its owner.
    const TKardonObject* bijKnoop = nullptr;
    if (eind) {
      TPoint e1, e2;
      if (Einden(*static_cast<const TTak*>(a.Van), blad, e1, e2) &&
          std::hypot(double(e1.X) - e2.X, double(e1.Y) - e2.Y) < 2 * Maat(a.R))
        bijKnoop = EindKnoop(a);
    }
    const auto vanKnoop = [&](const TKardonObject* o) {
      return bijKnoop != nullptr && (o == bijKnoop || Verwant(o, bijKnoop) || EindigtBij(o, bijKnoop));
    };
    double eigen = 1e18, ander = 1e18;
    std::string wie;
    const bool knoop = IsKnoop(a.Van);
    for (const TVak& s : symbool) {
      const double d = Afstand(a.R, s.R);
      if (Veld(s.Van) == Veld(a.Van) || s.Van == bijKnoop) eigen = std::min(eigen, d);
      else if (IsKnoop(s.Van) == knoop && !vanKnoop(s.Van) && d < ander) {
        ander = d;
        wie = s.Wie;
      }
    }
    for (const TLijn& l : lijnen) {
      if (knoop) continue;
      const double d = Afstand(a.R, l);
      if (Veld(l.Van) == Veld(a.Van)) eigen = std::min(eigen, d);
      else if (!vanKnoop(l.Van) && d < ander) {
        ander = d;
        wie = l.Wie;
      }
    }
    if (!a.Genoemd && ander < eigen - regel / 3)
      Meld("text of " + a.Wie + " " + Tekst(a.R) + " lies " + std::to_string(int(eigen)) + " from its own and " +
           std::to_string(int(ander)) + " from " + wie);
    // Not alone far from its object: near it or what it stands with (a node's elements, an
    // element's node, a branch's nodes).
    double naast = eigen;
    for (const TVak& s : symbool)
      if (Verwant(a.Van, s.Van)) naast = std::min(naast, Afstand(a.R, s.R));
    for (const TLijn& l : lijnen)
      if (Verwant(a.Van, l.Van)) naast = std::min(naast, Afstand(a.R, l));
    const double hoog = a.R.Bottom - a.R.Top;
    const auto eenzaam = [&] {
      for (const TVak& t : tekst)
        if (&t != &a && t.Van != a.Van && Afstand(a.R, t.R) < 2 * regel) return false;
      for (const TVak& x : symbool)
        if (Afstand(a.R, x.R) < 2 * regel) return false;
      for (const TLijn& l : lijnen)
        if (Afstand(a.R, l) < 2 * regel) return false;
      return true;
    };
    if (naast > std::max(4 * regel, hoog + 2 * regel) && eenzaam())
      Meld("text of " + a.Wie + " " + Tekst(a.R) + " stands alone " + std::to_string(int(naast)) + " from its own");
    if (eind) {
      // Its own node, and the nodes close enough to it to be taken for it: within two of its
      // extents.
      const auto* t = static_cast<const TTak*>(a.Van);
      const TKardonObject* thuis = a.Blok == 0 ? t->FirstKnoop : t->SecKnoop;
      const double maat = 2.0 * std::max(a.R.Right - a.R.Left, a.R.Bottom - a.R.Top);
      // Where it stands: its middle.
      const TRect midden{(a.R.Left + a.R.Right) / 2, (a.R.Top + a.R.Bottom) / 2, (a.R.Left + a.R.Right) / 2,
                         (a.R.Top + a.R.Bottom) / 2};
      for (const TVak& h : symbool) {
        if (h.Van != thuis) continue;
        for (const TVak& k : symbool)
          if (IsKnoop(k.Van) && k.Van != thuis && Afstand(h.R, k.R) < maat &&
              !(Afstand(midden, h.R) < Afstand(midden, k.R)))
            Meld("end text of " + a.Wie + " " + Tekst(a.R) + " stands " + std::to_string(int(Afstand(midden, h.R))) +
                 " from " + h.Wie + " and " + std::to_string(int(Afstand(midden, k.R))) + " from " + k.Wie);
      }
    }
  }
}

// No block on another, none over a symbol or across a line, and with marks asked for none on
// the mark of a fault; each fault named once. No symbol on another, no line through a node
// that is not its own; blocks of two objects do not touch, and the end blocks of two branches
// keep a line pitch between them; a block stands nearer its own object (a switch and what it
// sits on counted as one) than any other of its sort, within a few line pitches of it, and an
// end block of a short branch nearer its own end than the other. The bundled examples hold
// blocks their makers moved by hand, which stay where they were put even over a mark the short
// circuit draws.
inline void ControleerBlad(const TNetwerk& n, const TSheet* blad, bool marken = false) {
  const std::vector<TVak> tekst = Tekstvakken(n, blad), symbool = Symbolen(n, blad);
  const std::vector<TVak> mark = marken ? Markeringen(n, blad) : std::vector<TVak>{};
  const std::vector<TLijn> lijnen = Lijnen(n, blad);
  EXPECT_FALSE(tekst.empty());
  for (size_t i = 0; i < tekst.size(); ++i) {
    for (size_t j = i + 1; j < tekst.size(); ++j)
      if (Overlappen(tekst[i].R, tekst[j].R))
        ADD_FAILURE() << "text of " << tekst[i].Wie << " " << Tekst(tekst[i].R) << " lies on text of " << tekst[j].Wie
                      << " " << Tekst(tekst[j].R);
    for (const TVak& s : symbool)
      if (openhulp::Bedekt(tekst[i].R, s.R))
        ADD_FAILURE() << "text of " << tekst[i].Wie << " " << Tekst(tekst[i].R) << " covers the symbol of " << s.Wie
                      << " " << Tekst(s.R);
    for (const TVak& m : mark)
      if (Overlappen(tekst[i].R, m.R))
        ADD_FAILURE() << "text of " << tekst[i].Wie << " " << Tekst(tekst[i].R) << " lies on the mark of " << m.Wie;
    for (const TLijn& l : lijnen)
      if (Doorkruist(tekst[i].R, l))
        ADD_FAILURE() << "text of " << tekst[i].Wie << " " << Tekst(tekst[i].R) << " lies across the line of "
                      << l.Wie;
  }
  ControleerEigenaars(n, blad, tekst, symbool, lijnen);
}

// ---- What is drawn ----

// A Qt canvas that notes where each line of text lands, in pixels, measured by the font it
// is drawn with.
class TTekstNoteerder : public TQtCanvas {
 public:
  struct TRegel {
    std::string Tekst;
    TRect R;
  };
  using TQtCanvas::TQtCanvas;
  void TextOut(int32_t x, int32_t y, const std::string& text) override {
    TQtCanvas::TextOut(x, y, text);
    Regels.push_back({text, {x, y, x + TextWidth(text), y + TextHeight(text)}});
  }
  void TextOutAngled(int32_t x, int32_t y, const std::string& text, double angle) override {
    TQtCanvas::TextOutAngled(x, y, text, angle);
    const int32_t w = TextWidth(text), h = TextHeight(text);
    if (angle == 90)
      Regels.push_back({text, {x, y - w, x + h, y}});
    else if (angle == 180)
      Regels.push_back({text, {x - w, y - h, x, y}});
    else  // slanted: the square that holds it whichever way it runs
      Regels.push_back({text, {x - w - h, y - w - h, x + w + h, y + w + h}});
  }
  std::vector<TRegel> Regels;
};

// The label lines a block of the object shows in result mode (block -1: any of them).
inline bool HoortBij(const TVak& v, const std::string& regel) {
  const auto in = [&](const TStringList& l) {
    for (int32_t i = 0; i < l.Count(); ++i)
      if (l[i] == regel) return true;
    return false;
  };
  if (v.Van == nullptr) return true;
  // A block away from its object opens with the object's name.
  if (v.Genoemd && regel == GetAwayBlockName(*v.Van)) return true;
  switch (GetObjectKindCode(v.Van)) {
    case okKnooppunt: {
      const auto& k = static_cast<const TKnooppunt&>(*v.Van);
      return (v.Blok != 1 && in(k.ResultUpStrings)) || (v.Blok != 0 && in(k.StoringStrings));
    }
    case okElement: {
      const auto& e = static_cast<const TElement&>(*v.Van);
      return (v.Blok != 1 && in(e.ResultFirstStrings)) || (v.Blok != 0 && in(e.ResultSymStrings));
    }
    case okTak: {
      const auto& t = static_cast<const TTak&>(*v.Van);
      const TStringList* l[4] = {&t.ResultFirstStrings, &t.ResultSecStrings, &t.ResultMidStrings, &t.StoringStrings};
      for (int32_t b = 0; b < 4; ++b)
        if ((v.Blok < 0 || v.Blok == b) && in(*l[b])) return true;
      return false;
    }
    case okSecundair: return in(static_cast<const TSecundair&>(*v.Van).ResultStrings);
    default: return true;
  }
}

// Every text block of the sheet in result mode as the drawing writes it at 100 %: each block's
// lines where the Qt canvas puts them, with the width the font gives them. A block none of
// whose lines is drawn is left out.
inline std::vector<TVak> GetekendeTekstvakken(const TNetwerk& n, const TSheet* blad) {
  std::vector<TVak> vakken = Tekstvakken(n, blad);
  QImage plaatje(8, 8, QImage::Format_RGB32);
  QPainter painter(&plaatje);
  TTekstNoteerder canvas(painter);
  TSheetDrawing d;
  d.Network = &n;
  d.Sheet = blad;
  d.ResultMode = true;
  d.Background = d.Grids = false;
  // All the sheet holds, and room for what the drawing writes beside it.
  std::vector<TVak> alle = Symbolen(n, blad);
  alle.insert(alle.end(), vakken.begin(), vakken.end());
  TRect alles = alle.empty() ? TRect{} : alle.front().R;
  for (const TVak& v : alle)
    alles = {std::min(alles.Left, v.R.Left), std::min(alles.Top, v.R.Top), std::max(alles.Right, v.R.Right),
             std::max(alles.Bottom, v.R.Bottom)};
  d.ViewBox = {alles.Left - 1000, alles.Top - 1000, alles.Right + 1000, alles.Bottom + 1000};
  DrawSheet(canvas, d);
  painter.end();
  std::vector<TVak> getekend;
  std::vector<bool> gezien(vakken.size());
  std::vector<TRect> r(vakken.size());
  // Each drawn line to the block of those holding it whose box its middle lies in that lies
  // nearest it: blocks may hold the same line, and their boxes may meet.
  for (const TTekstNoteerder::TRegel& regel : canvas.Regels) {
    const double mx = (regel.R.Left + regel.R.Right) / 2.0, my = (regel.R.Top + regel.R.Bottom) / 2.0;
    size_t beste = vakken.size();
    double bijna = 1e300;
    for (size_t i = 0; i < vakken.size(); ++i) {
      const TRect& v = vakken[i].R;
      if (mx < v.Left || mx > v.Right || my < v.Top || my > v.Bottom || !HoortBij(vakken[i], regel.Tekst)) continue;
      const double d = std::hypot(mx - (v.Left + v.Right) / 2.0, my - (v.Top + v.Bottom) / 2.0);
      if (d < bijna) {
        bijna = d;
        beste = i;
      }
    }
    if (beste == vakken.size()) continue;
    const size_t i = beste;
    r[i] = gezien[i] ? TRect{std::min(r[i].Left, regel.R.Left), std::min(r[i].Top, regel.R.Top),
                             std::max(r[i].Right, regel.R.Right), std::max(r[i].Bottom, regel.R.Bottom)}
                     : regel.R;
    gezien[i] = true;
  }
  for (size_t i = 0; i < vakken.size(); ++i)
    if (gezien[i]) {
      getekend.push_back(vakken[i]);
      getekend.back().R = r[i];
    }
  return getekend;
}

// Whether two drawn blocks run into each other: side by side they share some width, and more
// than a sixth of a line's height, where stacked lines share no more than the font's own
// leading.
inline bool LopenInElkaar(const TRect& a, const TRect& b) {
  // Side by side with no room between, their lines read as one ("Kabel 1IL1: 3 A").
  if (!(a.Left <= b.Right && b.Left <= a.Right)) return false;
  const double hoog = 15;
  return std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top) > hoog / 6;
}

// What a reader meets on the sheet after a calculation, from the drawn blocks: blocks running
// into each other (pairs), blocks covering a symbol, with a line across them or on a fault
// mark; and node and element blocks standing further than 100 units from their own symbol
// while another of their kind lies nearer, unless they open with their object's name or are tied
// to their object, which tells whose they are wherever they stand.
struct TTelling {
  int32_t TekstTekst = 0, TekstSymbool = 0, TekstLijn = 0, TekstMerk = 0, VerEnBijAnder = 0;
  std::vector<std::string> Wat;
  int32_t Botsingen() const { return TekstTekst + TekstSymbool + TekstMerk; }
};

inline TTelling Tel(const TNetwerk& n, const TSheet* blad) {
  TTelling t;
  const std::vector<TVak> tekst = GetekendeTekstvakken(n, blad), symbool = Symbolen(n, blad),
                          mark = Markeringen(n, blad);
  const std::vector<TLijn> lijnen = Lijnen(n, blad);
  for (size_t i = 0; i < tekst.size(); ++i) {
    const TVak& a = tekst[i];
    for (size_t j = i + 1; j < tekst.size(); ++j)
      if (LopenInElkaar(a.R, tekst[j].R)) {
        ++t.TekstTekst;
        t.Wat.push_back(a.Wie + " " + Tekst(a.R) + " on " + tekst[j].Wie + " " + Tekst(tekst[j].R));
      }
    for (const TVak& s : symbool)
      if (openhulp::Bedekt(a.R, s.R)) {
        ++t.TekstSymbool;
        t.Wat.push_back(a.Wie + " " + Tekst(a.R) + " on the symbol of " + s.Wie);
      }
    for (const TVak& m : mark)
      if (Overlappen(a.R, m.R)) {
        ++t.TekstMerk;
        t.Wat.push_back(a.Wie + " " + Tekst(a.R) + " on the " + m.Wie);
      }
    for (const TLijn& l : lijnen)
      if (Doorkruist(a.R, l)) ++t.TekstLijn;
    const uint8_t soort = a.Van != nullptr ? GetObjectKindCode(a.Van) : okGeen;
    if (soort != okKnooppunt && soort != okElement) continue;
    double eigen = 1e18, ander = 1e18;
    std::string wie;
    for (const TVak& s : symbool) {
      if (s.Van == nullptr || GetObjectKindCode(s.Van) != soort) continue;
      const double d = Afstand(a.R, s.R);
      if (s.Van == a.Van) eigen = std::min(eigen, d);
      else if (d < ander) {
        ander = d;
        wie = s.Wie;
      }
    }
    if (!a.Genoemd && !a.Vast && eigen > 100 && ander < eigen - 20) {
      ++t.VerEnBijAnder;
      t.Wat.push_back(a.Wie + " " + Tekst(a.R) + " " + std::to_string(int(eigen)) + " from its own, " +
                      std::to_string(int(ander)) + " from " + wie);
    }
  }
  return t;
}

// The result blocks of the sheet that lie on one another, each pair with its objects and boxes:
// where the layout places them (as the drawing benchmark counts them), and as the window draws
// them at 100 %.
inline std::vector<std::string> BlokkenOpElkaar(const TNetwerk& n, const TSheet* blad) {
  std::vector<std::string> wat;
  const auto naam = [&](const TKardonObjectPresentatie* p) {
    for (const TVak& v : Tekstvakken(n, blad))
      if (v.Van != nullptr && FindPresentationOnSheet(v.Van, blad) == p) return v.Wie;
    return std::string("?");
  };
  for (const auto& [a, b] : blokken::BlokkenOpBlokken(*TSheetTextLayout::For(n, blad, true)))
    wat.push_back("laid out: " + naam(a.Van) + " " + Tekst(a.R) + " on " + naam(b.Van) + " " + Tekst(b.R));
  const std::vector<TVak> getekend = GetekendeTekstvakken(n, blad);
  for (size_t i = 0; i < getekend.size(); ++i)
    for (size_t j = i + 1; j < getekend.size(); ++j)
      if (Overlappen(getekend[i].R, getekend[j].R))
        wat.push_back("drawn: " + getekend[i].Wie + " " + Tekst(getekend[i].R) + " on " + getekend[j].Wie + " " +
                      Tekst(getekend[j].R));
  return wat;
}

}  // namespace wexa::leesbaarheid
