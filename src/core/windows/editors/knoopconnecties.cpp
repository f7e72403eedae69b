/*
 * Keeps an editable copy of the maps that say on which node rail each conductor lands, draws it,
 * and writes it back on request. Bouw fills the lists from the node, Teken draws them and gives
 * each column its X1, and Wijs uses that X1 to find the line end under the mouse, so a drawing has
 * to come before pointing. Menu and Kies then work on the entry Wijs left in PointedKabel or
 * PointedAansluiting. The cables and house connections themselves change only in SchrijfTerug;
 * Snoei drops the entries that match them.
 */
#include "core/windows/editors/knoopconnecties.h"

#include <algorithm>

#include "core/engineering/objecttests.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"

namespace wexa {

namespace {

constexpr int32_t RailX1 = 45, RailX2 = 445;
// Left of the rails, which begin at x 45, stand the verticals: one for each phase that auxiliary
// conductors couple to, and at x 35 the one that joins auxiliary conductors to each other.
constexpr int32_t KoppelX[3] = {5, 15, 25};
constexpr int32_t HulpX = 35;

// Rails 1 to 5 come out 6 pixels high and the auxiliary ones 4: rail 1 at 80 runs from 77 to 83,
// rail 6 at 180 from 178 to 182.
int32_t HalveHoogte(int32_t g) { return g <= 5 ? 3 : 2; }

// Which of a cable end's conductors are drawn, its switch at this end, pen colour and width.
struct TDraad {
  bool Er = false;
  // Stays true where no switch is read, so such a conductor is drawn without a gap.
  bool Dicht = true;
  TColor Kleur = 0;
  int32_t Dikte = 2;
};

// Takes n from 1 to 9: phases, neutral, earth, then the four auxiliary conductors. ThisSide
// decides whether the First_s or the Sec_s switches are read, so a cable shows the switches of the
// end that lies at this node.
TDraad KabelDraad(const TKabelKnooppuntConnectie& c, int32_t n, const TKnooppuntConnecties::TStaat& s) {
  const TKabel& k = *c.Kabel;
  const bool eerste = c.ThisSide == 1;
  TDraad d;
  switch (n) {
    case 1:
    case 2:
    case 3:
      d.Er = HasBranchPhaseConductorData(k);
      d.Kleur = s.L;
      d.Dicht = n == 1 ? (eerste ? k.First_s_L1 : k.Sec_s_L1)
                       : n == 2 ? (eerste ? k.First_s_L2 : k.Sec_s_L2) : (eerste ? k.First_s_L3 : k.Sec_s_L3);
      break;
    case 4:
      d.Er = HasBranchNeutralConductor(k, c.ThisSide);
      d.Kleur = s.N;
      d.Dicht = eerste ? k.First_s_N : k.Sec_s_N;
      break;
    case 5:
      d.Er = HasBranchEarthConductorData(k);
      d.Kleur = s.PE;
      d.Dicht = eerste ? k.First_s_PE : k.Sec_s_PE;
      break;
    default: {
      d.Er = HasBranchExtraConductorData(k);
      d.Kleur = s.H;
      d.Dikte = 1;
      // Put in arrays so that n - 6 picks the switch: n = 8 reads index 2, which is H3. An n
      // outside 1..9 would also arrive here and read past the array.
      const bool eersteH[4] = {k.First_s_H1, k.First_s_H2, k.First_s_H3, k.First_s_H4};
      const bool tweedeH[4] = {k.Sec_s_H1, k.Sec_s_H2, k.Sec_s_H3, k.Sec_s_H4};
      d.Dicht = eerste ? eersteH[n - 6] : tweedeH[n - 6];
      break;
    }
  }
  return d;
}

TDraad AansluitingDraad(const TAansluiting& a, int32_t n, const TKnooppuntConnecties::TStaat& s) {
  TDraad d;
  switch (n) {
    case 1:
    case 2:
    case 3:
      d.Er = HasHouseConnectionPhaseConductorData(a);
      d.Kleur = s.L;
      d.Dicht = n == 1 ? a.s_L1 : n == 2 ? a.s_L2 : a.s_L3;
      break;
    case 4:
      d.Er = true;
      d.Kleur = s.N;
      d.Dicht = a.s_N;
      break;
    case 5:
      d.Er = HasHouseConnectionEarthConductorData(a);
      d.Kleur = s.PE;
      d.Dicht = a.s_PE;
      break;
    // Conductors 6 to 9 have no switch read here, so they keep the closed default.
    default:
      d.Er = HasHouseConnectionExtraConductorData(a);
      d.Kleur = s.H;
      d.Dikte = 1;
      break;
  }
  return d;
}

// The index is not checked; callers pass 1 to 9, and slot 0 of the maps is unused.
int8_t Kaart(const TKabelKnooppuntConnectie& c, int32_t n) { return c.ThisSide == 1 ? c.First_k[n] : c.Sec_k[n]; }

void RailLijn(TCanvas& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// A conductor line of a column from its start to its rail, with a gap where it is open.
void Draad(TCanvas& c, const TDraad& d, int32_t x, int32_t start, int32_t rail, bool boven) {
  c.SetPenColor(d.Kleur);
  c.SetPenWidth(d.Dikte);
  c.SetPenStyle(psSolid);
  if (d.Dicht) {
    RailLijn(c, x, start, x, rail);
    return;
  }
  // The gap lies between the column's start and the nearest rail: from above the line runs 15 to
  // 50 and goes on at 60, before rail 1 at 80; from below it runs 275 to 255 and goes on at 245,
  // before rail 9 at 225.
  const int32_t gapVan = boven ? 50 : 255, gapTot = boven ? 60 : 245;
  RailLijn(c, x, start, x, gapVan);
  RailLijn(c, x, gapTot, x, rail);
}

}  // namespace

int32_t RailY(int32_t g) {
  static constexpr int32_t Y[10] = {0, 80, 100, 120, 140, 160, 180, 195, 210, 225};
  return g >= 1 && g <= 9 ? Y[g] : 0;
}

// One instance for the whole program, made at the first call, so the lists outlive the dialog that
// filled them.
TKnooppuntConnecties& KnooppuntConnecties() {
  static TKnooppuntConnecties lijsten;
  return lijsten;
}

void TKnooppuntConnecties::Bouw(TKnooppunt& knoop) {
  Kabels.clear();
  Aansluitingen.clear();
  PointedKabel = nullptr;
  PointedAansluiting = nullptr;
  auto kabels = [&](const std::vector<TTak*>& takken, int32_t kant) {
    for (TTak* t : takken) {
      if (!t || GetBranchKindCode(t) != tkKabel || IsBranchDeleted(t)) continue;
      // Each entry has its own heap object, so the Pointed pointers and k.get() stay good when the
      // vector moves its elements.
      auto c = std::make_unique<TKabelKnooppuntConnectie>();
      c->Kabel = static_cast<TKabel*>(t);
      c->Knoop = &knoop;
      c->ThisSide = kant;
      // Both ends' maps are copied although Kies changes only the end at this node, because Snoei
      // compares both and SchrijfTerug writes both.
      for (int32_t i = 1; i <= 9; ++i) {
        c->First_k[static_cast<size_t>(i)] = c->Kabel->First_k[i];
        c->Sec_k[static_cast<size_t>(i)] = c->Kabel->Sec_k[i];
      }
      Kabels.push_back(std::move(c));
    }
  };
  kabels(knoop.SecTakken, 2);
  kabels(knoop.FirstTakken, 1);
  for (TElement* e : knoop.ElementLijst) {
    if (!e || GetElementKindCode(e) != ekAansluiting || IsElementDeleted(e)) continue;
    auto c = std::make_unique<TAansluitingKnooppuntConnectie>();
    c->Aansluiting = static_cast<TAansluiting*>(e);
    c->Knoop = &knoop;
    for (int32_t i = 1; i <= 3; ++i) c->k[static_cast<size_t>(i)] = c->Aansluiting->k[i];
    // Conductors 4 to 9 of a house connection have no map of their own and land on the rail of the
    // same number; filling them in lets drawing and pointing treat all nine alike.
    for (int32_t i = 4; i <= 9; ++i) c->k[static_cast<size_t>(i)] = static_cast<int8_t>(i);
    Aansluitingen.push_back(std::move(c));
  }
}

void TKnooppuntConnecties::Teken(TCanvas& c, const TStaat& s) {
  // The rails and their letters.
  const int32_t rails = s.Laagspanning ? 9 : 5;
  static constexpr const char* Laag[9] = {"L1", "L2", "L3", "N", "PE", "h1", "h2", "h3", "h4"};
  static constexpr const char* Hoog[5] = {"a", "b", "c", "n", "e"};
  c.SetPenWidth(1);
  c.SetPenStyle(psSolid);
  c.SetBrushStyle(bsSolid);
  for (int32_t g = 1; g <= rails; ++g) {
    const TColor k = g <= 3 ? s.L : g == 4 ? s.N : g == 5 ? s.PE : s.H;
    c.SetPenColor(k);
    c.SetBrushColor(k);
    c.Rectangle(RailX1, RailY(g) - HalveHoogte(g), RailX2, RailY(g) + HalveHoogte(g));
  }
  c.SetBrushStyle(bsClear);
  c.SetFontColor(clBlack);
  for (int32_t g = 1; g <= rails; ++g) c.TextOut(450, RailY(g) - 6, s.Laagspanning ? Laag[g - 1] : Hoog[g - 1]);
  // The couplings in black.
  c.SetPenColor(clBlack);
  c.SetPenWidth(3);
  // For phase m the search runs from h4 up to find the lowest coupled rail. With Koppeling {2, 0,
  // 2, 0} and m = 2 it stops at h3: a vertical at x 15 from y 100 to 210, with side lines at h1
  // (180) and h3 (210).
  for (int32_t m = 1; m <= 3; ++m) {
    int32_t laagste = 0;
    for (int32_t h = 4; h >= 1; --h)
      if (s.Koppeling[static_cast<size_t>(h - 1)] == m) {
        laagste = h;
        break;
      }
    if (!laagste) continue;
    const int32_t x = KoppelX[m - 1];
    RailLijn(c, RailX1, RailY(m), x, RailY(m));
    // Continues from the pen position RailLijn left at the phase rail's end, so nothing may move
    // the pen in between.
    c.LineTo(x, RailY(5 + laagste));
    for (int32_t h = 1; h <= 4; ++h)
      if (s.Koppeling[static_cast<size_t>(h - 1)] == m) RailLijn(c, x, RailY(5 + h), RailX1, RailY(5 + h));
  }
  // Here hoogste is the smallest ticked number, the rail highest on the screen. With h2 and h4
  // ticked the vertical at x 35 runs from 195 to 225 and passes h3 without a side line.
  int32_t hoogste = 0, laagste = 0;
  for (int32_t h = 1; h <= 4; ++h)
    if (s.sH[static_cast<size_t>(h - 1)]) {
      if (!hoogste) hoogste = h;
      laagste = h;
    }
  if (hoogste) {
    RailLijn(c, HulpX, RailY(5 + hoogste), HulpX, RailY(5 + laagste));
    for (int32_t h = 1; h <= 4; ++h)
      if (s.sH[static_cast<size_t>(h - 1)]) RailLijn(c, HulpX, RailY(5 + h), RailX1, RailY(5 + h));
  }
  if (s.sNPE) {
    // These points are HulpX, RailX1 and the heights of rails 4 and 5 written out, so they must
    // move along when those change.
    const TPixelPoint pad[4] = {{45, 140}, {35, 140}, {35, 160}, {45, 160}};
    c.Polyline(pad);
  }
  // The columns: cables, then house connections.
  int32_t i = 0;
  for (auto& k : Kabels) {
    k->X1 = 55 + 60 * i++;
    // Cables whose second end is here come down from the top; first ends and house connections
    // come up from below.
    const bool boven = k->ThisSide == 2;
    for (int32_t n = 1; n <= 9; ++n) {
      const TDraad d = KabelDraad(*k, n, s);
      if (!d.Er) continue;
      Draad(c, d, k->X1 + 5 * (n - 1), boven ? 15 : 275, RailY(Kaart(*k, n)), boven);
    }
    c.SetFontColor(clBlack);
    const int32_t y = boven ? 0 : 277;
    c.TextRect({k->X1 - 2, y, k->X1 + 48, y + 15}, k->X1 - 2, y, k->Kabel->Naam);
  }
  for (auto& a : Aansluitingen) {
    a->X1 = 55 + 60 * i++;
    for (int32_t n = 1; n <= 9; ++n) {
      const TDraad d = AansluitingDraad(*a->Aansluiting, n, s);
      if (!d.Er) continue;
      Draad(c, d, a->X1 + 5 * (n - 1), 275, RailY(a->k[static_cast<size_t>(n)]), false);
    }
    c.TextRect({a->X1 - 2, 277, a->X1 + 48, 292}, a->X1 - 2, 277, a->Aansluiting->Naam);
  }
}

// Forgets the previous hit first, so a miss leaves nothing pointed at. The first match wins,
// cables before house connections.
bool TKnooppuntConnecties::Wijs(int32_t x, int32_t y) {
  PointedKabel = nullptr;
  PointedAansluiting = nullptr;
  // A default state will do, since only Er is used and that does not depend on it.
  const TStaat s;
  for (auto& k : Kabels)
    for (int32_t n = 1; n <= 9; ++n) {
      if (!KabelDraad(*k, n, s).Er) continue;
      if (std::abs(x - (k->X1 + 5 * (n - 1))) <= 2 && std::abs(y - RailY(Kaart(*k, n))) <= 2) {
        k->aGeleider = n;
        PointedKabel = k.get();
        return true;
      }
    }
  for (auto& a : Aansluitingen)
    for (int32_t n = 1; n <= 9; ++n) {
      if (!AansluitingDraad(*a->Aansluiting, n, s).Er) continue;
      if (std::abs(x - (a->X1 + 5 * (n - 1))) <= 2 && std::abs(y - RailY(a->k[static_cast<size_t>(n)])) <= 2) {
        a->aGeleider = n;
        PointedAansluiting = a.get();
        return true;
      }
    }
  return false;
}

TKnooppuntConnecties::TMenu TKnooppuntConnecties::Menu(bool laagspanning) const {
  TMenu m;
  int8_t nu = 0;
  if (laagspanning && PointedKabel) {
    const int32_t n = PointedKabel->aGeleider;
    // Neutral and earth of a cable get no menu, so their rail cannot be chosen there.
    if ((n >= 1 && n <= 3) || (n >= 6 && n <= 9)) {
      m.Zichtbaar = true;
      nu = Kaart(*PointedKabel, n);
    }
  } else if (laagspanning && PointedAansluiting) {
    const int32_t n = PointedAansluiting->aGeleider;
    if (n >= 1 && n <= 3) {
      m.Zichtbaar = true;
      nu = PointedAansluiting->k[static_cast<size_t>(n)];
    }
  }
  // A stored map value outside 1..9 leaves the menu without a tick instead of indexing past the
  // array.
  if (m.Zichtbaar && nu >= 1 && nu <= 9) m.Aangevinkt[static_cast<size_t>(nu)] = true;
  return m;
}

void TKnooppuntConnecties::Kies(int32_t code) {
  if (code < 1 || code > 9) return;
  const auto v = static_cast<int8_t>(code);
  if (PointedKabel) {
    // Converted to unsigned, a negative number becomes huge and fails the same test as one above
    // 9; 0 means no conductor was pointed at yet.
    const size_t n = static_cast<size_t>(PointedKabel->aGeleider);
    if (n < 1 || n > 9) return;
    (PointedKabel->ThisSide == 1 ? PointedKabel->First_k : PointedKabel->Sec_k)[n] = v;
  } else if (PointedAansluiting) {
    const size_t n = static_cast<size_t>(PointedAansluiting->aGeleider);
    if (n >= 1 && n <= 3) PointedAansluiting->k[n] = v;
  }
}

void TKnooppuntConnecties::Snoei() {
  const auto kabelGelijk = [](const std::unique_ptr<TKabelKnooppuntConnectie>& c) {
    for (int32_t i = 1; i <= 9; ++i)
      if (c->First_k[static_cast<size_t>(i)] != c->Kabel->First_k[i] || c->Sec_k[static_cast<size_t>(i)] != c->Kabel->Sec_k[i])
        return false;
    return true;
  };
  const auto aansluitingGelijk = [](const std::unique_ptr<TAansluitingKnooppuntConnectie>& c) {
    // Only 1 to 3 exist in the house connection itself; the filled-in 4 to 9 have nothing to be
    // compared with.
    for (int32_t i = 1; i <= 3; ++i)
      if (c->k[static_cast<size_t>(i)] != c->Aansluiting->k[i]) return false;
    return true;
  };
  std::erase_if(Kabels, kabelGelijk);
  std::erase_if(Aansluitingen, aansluitingGelijk);
  // The pointed entry may just have been erased, and its memory with it.
  PointedKabel = nullptr;
  PointedAansluiting = nullptr;
}

void TKnooppuntConnecties::SchrijfTerug(TKnooppunt& knoop, TNetwerk& netwerk, TUndoList& undo) {
  for (auto& c : Kabels) {
    if (c->Knoop != &knoop) continue;
    // An empty undo list has no session 0 to add to. The cable is handed over before its maps are
    // overwritten; the other way round it would go in with the new ones.
    if (!undo.empty()) AddObjectToUndoSession(undo, 0, netwerk, c->Kabel, nullptr);
    for (int32_t i = 1; i <= 9; ++i) {
      c->Kabel->First_k[i] = c->First_k[static_cast<size_t>(i)];
      c->Kabel->Sec_k[i] = c->Sec_k[static_cast<size_t>(i)];
    }
  }
  for (auto& a : Aansluitingen) {
    if (a->Knoop != &knoop) continue;
    if (!undo.empty()) AddObjectToUndoSession(undo, 0, netwerk, a->Aansluiting, nullptr);
    for (int32_t i = 1; i <= 3; ++i) a->Aansluiting->k[i] = a->k[static_cast<size_t>(i)];
  }
  // Entries built for another node go too, unwritten, so they cannot be applied at a later call.
  Kabels.clear();
  Aansluitingen.clear();
  PointedKabel = nullptr;
  PointedAansluiting = nullptr;
}

}  // namespace wexa
