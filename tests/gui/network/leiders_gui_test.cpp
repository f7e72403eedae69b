// Sheets a new user draws through the window, crowded and roomy. After every calculation each
// result text reads as its own object's (beside its own symbol, or the nearest symbol of its
// kind to it is its own), or is tied to its object by a short leader, light and dashed with a dot
// at the object, on screen and in print; or, where no place near its object is free, it stands
// away from it untied and opens with its object's name, and the status bar says how many do. No
// block lies on another, no leader reaches further than the near reach, and two leaders cross
// only where neither block had a free place with an uncrossed leader. On a roomy sheet no text
// is tied. A node moved a grid step moves only the texts near what moved, each no further than
// the nearest place that serves it from where it stood, and moved back, or the move undone,
// every text stands where it stood.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "afdrukregels.h"
#include "bladbouw.h"
#include "core/drawing/eigenblok.h"
#include "core/drawing/tekenblad.h"
#include "core/drawing/tekstleiders.h"
#include "core/exchange/afdrukken.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "leesbaarheid.h"
#include "testmappen.h"

namespace wexa {
namespace leiders_gui_test {
namespace {

namespace fs = std::filesystem;
using namespace bladbouw;
using namespace leesbaarheid;

// A Qt canvas that notes every straight piece of line it draws, in pixels, with its pen; every
// ellipse with its fill; and every line of text.
class TLijnNoteerder : public TTekstNoteerder {
 public:
  struct TStuk {
    TPixelPoint Van, Naar;
    TColor Kleur;
    int32_t Breedte;
  };
  struct TStip {
    TPixelPoint Midden;
    TColor Kleur;
    bool Gevuld;
  };
  using TTekstNoteerder::TTekstNoteerder;
  // The whole sheet is seen, though painted on a few pixels only: what is dashed is drawn whole.
  TPixelRect VisibleArea() const override { return {-100000, -100000, 100000, 100000}; }
  void LineTo(int32_t x, int32_t y) override {
    Stukken.push_back({PenPos(), {x, y}, PenColor(), PenWidth()});
    TTekstNoteerder::LineTo(x, y);
  }
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    Stippen.push_back({{(x1 + x2) / 2, (y1 + y2) / 2}, BrushColor(), BrushStyle() == bsSolid});
    TTekstNoteerder::Ellipse(x1, y1, x2, y2);
  }
  std::vector<TStuk> Stukken;
  std::vector<TStip> Stippen;
};

// What the drawing draws of the sheet at 100 %, a sheet unit a pixel: as the window paints it on
// screen (DrawSheet, mode 0, the layout it shows), or as every printed page and the PDF paint its
// objects (DrawSheetObjects, in colour, the finished layout).
struct TGetekend {
  std::vector<TLijnNoteerder::TStuk> Stukken;
  std::vector<TLijnNoteerder::TStip> Stippen;
  std::vector<TTekstNoteerder::TRegel> Regels;
  TColor Achtergrond;
};
TGetekend Getekend(TNetwerkVenster& v, bool afdruk) {
  QImage plaatje(8, 8, QImage::Format_RGB32);
  QPainter painter(&plaatje);
  TLijnNoteerder canvas(painter);
  const TRect alles{-100000, -100000, 100000, 100000};
  TColor achtergrond = clWhite;
  if (afdruk) {
    const TDrawContext dc{canvas, alles, 2, 1.0, 0, 0};
    DrawSheetObjects(dc, v.Net(), *v.ActiveSheet, true, true, v.WexaView, TTextsOf::Finished);
  } else {
    TSheetDrawing d;
    d.Network = &v.Net();
    d.Sheet = v.ActiveSheet;
    d.ViewBox = alles;
    d.ResultMode = true;
    d.Background = d.Grids = false;
    DrawSheet(canvas, d);
    achtergrond = v.ActiveSheet->Kleur;
  }
  painter.end();
  return {canvas.Stukken, canvas.Stippen, canvas.Regels, achtergrond};
}

std::string Wie(const eigenblok::TBlok& b) {
  return Naam(*b.Van) + " block " + std::to_string(b.Nr) + " " + Tekst(b.R);
}

// The object whose presentation holds the block (a switch's own, not what it sits on).
const TKardonObject& Eigenaar(const eigenblok::TBlok& b) { return b.Schakelaar != nullptr ? *b.Schakelaar : *b.Van; }

// The gap from the point to the object's own symbol or lines on the sheet.
double TotEigen(const TNetwerk& n, const TSheet* blad, const TKardonObject* van, const TPoint& p) {
  double d = 1e18;
  const TRect punt{p.X, p.Y, p.X, p.Y};
  for (const TVak& s : Symbolen(n, blad))
    if (s.Van == van) d = std::min(d, Afstand(punt, s.R));
  for (const TLijn& l : Lijnen(n, blad))
    if (l.Van == van) d = std::min(d, Afstand(punt, l));
  return d;
}

double Lengte(const eigenblok::TLeider& l) {
  return std::hypot(double(l.Bend.X) - l.From.X, double(l.Bend.Y) - l.From.Y) +
         std::hypot(double(l.To.X) - l.Bend.X, double(l.To.Y) - l.Bend.Y);
}

// Whether two segments cross, each through the other's inside.
bool Kruisen(const TPoint& a1, const TPoint& a2, const TPoint& b1, const TPoint& b2) {
  const auto kant = [](const TPoint& p, const TPoint& q, const TPoint& r) {
    const int64_t v = (int64_t(q.X) - p.X) * (int64_t(r.Y) - p.Y) - (int64_t(q.Y) - p.Y) * (int64_t(r.X) - p.X);
    return v > 0 ? 1 : v < 0 ? -1 : 0;
  };
  return kant(a1, a2, b1) * kant(a1, a2, b2) < 0 && kant(b1, b2, a1) * kant(b1, b2, a2) < 0;
}

// A point of the segment strictly inside the box.
bool Door(const TPoint& a, const TPoint& z, const TRect& r) {
  for (int32_t k = 1; k < 64; ++k) {
    const double x = a.X + (z.X - a.X) * k / 64.0, y = a.Y + (z.Y - a.Y) * k / 64.0;
    if (x > r.Left && x < r.Right && y > r.Top && y < r.Bottom) return true;
  }
  return false;
}

template <class F>
void Stukken(const eigenblok::TLeider& l, F f) {
  if (!(l.Bend == l.From)) f(l.From, l.Bend);
  f(l.Bend, l.To);
}

// What is wrong with how the leader is drawn, or nothing: from its box to its object a light
// dashed line, a pixel wide at 100 %, in its text's colour half way to the background, with a dot
// of that colour at its end.
std::string LeiderFout(const TGetekend& g, const eigenblok::TLeider& l, TColor kleur) {
  const double pixel = 1.5;
  const auto op = [&](const TPixelPoint& p, const TPoint& a, const TPoint& z) {
    const double dx = double(z.X) - a.X, dy = double(z.Y) - a.Y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy)) <= pixel;
  };
  std::string fout;
  Stukken(l, [&](const TPoint& a, const TPoint& z) {
    const double lang = std::hypot(double(z.X) - a.X, double(z.Y) - a.Y);
    double getekend = 0, anders = 0;
    for (const TLijnNoteerder::TStuk& s : g.Stukken)
      if (op(s.Van, a, z) && op(s.Naar, a, z))
        (s.Kleur == kleur && s.Breedte == 1 ? getekend : anders) +=
            std::hypot(double(s.Naar.X) - s.Van.X, double(s.Naar.Y) - s.Van.Y);
    // Dashed: drawn along a good part of its length, and not all of it.
    if (getekend < 0.3 * lang - 2 || (lang > 30 && getekend > 0.85 * lang))
      fout += " drawn " + std::to_string(int(getekend)) + " of " + std::to_string(int(lang)) + " (" +
              std::to_string(int(anders)) + " otherwise)";
  });
  const bool stip = std::any_of(g.Stippen.begin(), g.Stippen.end(), [&](const TLijnNoteerder::TStip& s) {
    return s.Gevuld && s.Kleur == kleur && std::abs(s.Midden.X - l.To.X) <= 1 && std::abs(s.Midden.Y - l.To.Y) <= 1;
  });
  if (!stip) fout += " no dot";
  return fout;
}

// Whether a block tied by a crossing leader had a free place within the near reach (looked at
// every 8 units, on the side of its object it stands on, where it is written alike) that reads
// as its own, or from whose nearest edge a straight leader to where its
// own ends now crosses no other leader and runs through no other block: free of every other
// block, of the symbols and of the marks.
bool VrijeOngekruistePlaats(const eigenblok::TLezing& lezing, const std::vector<eigenblok::TBlok>& blokken,
                            size_t i, const std::vector<TVak>& merken) {
  const eigenblok::TBlok& b = blokken[i];
  const int32_t w = b.R.Right - b.R.Left, h = b.R.Bottom - b.R.Top;
  const double reik = TSheetTextLayout::NearReachSizes * std::abs(b.Grootte);
  const TPoint& doel = b.Leider.To;
  for (int32_t y = int32_t(doel.Y - reik - h); y <= doel.Y + reik; y += 8)
    for (int32_t x = int32_t(doel.X - reik - w); x <= doel.X + reik; x += 8) {
      const TRect p{x, y, x + w, y + h};
      // On the side of where its leader ends that it stands on now, where it is written alike.
      const auto kant = [&](const TRect& r) {
        return std::tuple(r.Left >= doel.X, r.Right <= doel.X, r.Top >= doel.Y, r.Bottom <= doel.Y);
      };
      if (kant(p) != kant(b.R)) continue;
      const TSheetTextLayout::TEntry::TLeader recht = GetStraightTextLeader(p, {doel.X, doel.Y, doel.X, doel.Y});
      if (std::hypot(double(recht.To.X) - recht.From.X, double(recht.To.Y) - recht.From.Y) > reik) continue;
      bool vrij = !lezing.OpSymbool(p) &&
                  std::none_of(merken.begin(), merken.end(), [&](const TVak& m) { return Overlappen(m.R, p); });
      for (size_t j = 0; vrij && j < blokken.size(); ++j)
        if (j != i && Overlappen(blokken[j].R, p)) vrij = false;
      if (!vrij) continue;
      if (lezing.Eigen(b, p)) return true;
      bool ongekruist = true;
      for (size_t j = 0; ongekruist && j < blokken.size(); ++j) {
        if (j == i) continue;
        if (Door(recht.From, recht.To, blokken[j].R)) ongekruist = false;
        if (blokken[j].Vast)
          Stukken(blokken[j].Leider, [&](const TPoint& a, const TPoint& z) {
            ongekruist = ongekruist && !Kruisen(recht.From, recht.To, a, z);
          });
      }
      if (ongekruist) return true;
    }
  return false;
}

// After each calculation every laid out block of the sheet reads as its own, is tied, or stands
// away from its object opening with its name, and one only of these; a tied block's leader runs
// from the edge of its box to its own object's symbol or line, no longer than the near reach, is
// drawn on screen and in print as the leader's look says, and crosses another only where neither
// block had a free place with an uncrossed leader. No block lies on another, and the status bar
// says how many stand away. The window's pictures and its PDF stay under the build folder.
void ElkBlokOpZijnPlaats(TNetwerkForm& f, const std::string& stam, const TPoint& midden) {
  const fs::path plaatjes = test::Schermafdrukken();
  fs::create_directories(plaatjes);
  NaElkeBerekening(
      f, {{b9LF, "loadflow"}, {bKRT, "kortsluiting"}, {bWexa, "aanraking"}, {bLS, "netbelasting"}},
      [&](int, const char* berekening) {
        TNetwerkVenster& v = f.Venster();
        const TNetwerk& n = v.Net();
        const auto laag = TSheetTextLayout::For(n, v.ActiveSheet, true);
        const std::vector<eigenblok::TBlok> blokken = eigenblok::Lees(n, v.ActiveSheet, *laag);
        ASSERT_FALSE(blokken.empty());
        const eigenblok::TLezing lezing(n, v.ActiveSheet);
        const std::vector<TVak> merken = Markeringen(n, v.ActiveSheet);
        const TGetekend scherm = Getekend(v, false), papier = Getekend(v, true);
        int32_t weg = 0;
        for (size_t i = 0; i < blokken.size(); ++i) {
          const eigenblok::TBlok& b = blokken[i];
          EXPECT_EQ(int(b.Eigen && !b.Weg) + int(b.Vast) + int(b.Weg), 1)
              << berekening << ": " << Wie(b) << " reads as its own " << b.Eigen << ", tied " << b.Vast << ", away "
              << b.Weg << ", " << int(b.TotEigen) << " from its own";
          if (b.Weg) {
            ++weg;
            // Its first line, drawn inside its box before any other, names its object.
            const auto eerste = std::find_if(scherm.Regels.begin(), scherm.Regels.end(), [&](const auto& r) {
              return r.R.Left >= b.R.Left - 2 && r.R.Right <= b.R.Right + 2 && r.R.Top >= b.R.Top - 2 &&
                     r.R.Bottom <= b.R.Bottom + 2;
            });
            EXPECT_TRUE(eerste != scherm.Regels.end() && eerste->Tekst == GetAwayBlockName(Eigenaar(b)))
                << berekening << ": " << Wie(b) << " stands away and does not open with "
                << GetAwayBlockName(Eigenaar(b));
          }
          if (!b.Vast) continue;
          const auto& l = b.Leider;
          const TRect& r = b.R;
          const bool opRand =
              (l.From.X == r.Left || l.From.X == r.Right || l.From.Y == r.Top || l.From.Y == r.Bottom) &&
              l.From.X >= r.Left && l.From.X <= r.Right && l.From.Y >= r.Top && l.From.Y <= r.Bottom;
          EXPECT_TRUE(opRand) << berekening << ": the leader of " << Wie(b) << " leaves it inside";
          EXPECT_LE(TotEigen(n, v.ActiveSheet, b.Van, l.To), 1.0)
              << berekening << ": the leader of " << Wie(b) << " ends away from its object";
          EXPECT_LE(Lengte(l), TSheetTextLayout::NearReachSizes * std::abs(b.Grootte) + 1)
              << berekening << ": the leader of " << Wie(b) << " reaches further than the near reach";
          for (const TGetekend* g : {&scherm, &papier})
            EXPECT_EQ(LeiderFout(*g, l, GetTextLeaderColour(b.P->TekenTekstKleur, g->Achtergrond, 0)), "")
                << berekening << ": the leader of " << Wie(b) << " is not drawn light and dashed with its dot "
                << (g == &scherm ? "on screen" : "in print");
          for (size_t j = i + 1; j < blokken.size(); ++j) {
            if (!blokken[j].Vast) continue;
            bool kruist = false;
            Stukken(l, [&](const TPoint& a, const TPoint& z) {
              Stukken(blokken[j].Leider,
                      [&](const TPoint& c, const TPoint& d) { kruist = kruist || Kruisen(a, z, c, d); });
            });
            if (!kruist) continue;
            for (const size_t k : {i, j})
              EXPECT_FALSE(VrijeOngekruistePlaats(lezing, blokken, k, merken))
                  << berekening << ": the leaders of " << Wie(b) << " and " << Wie(blokken[j]) << " cross, though "
                  << Wie(blokken[k]) << " had a free place with an uncrossed leader";
          }
        }
        EXPECT_EQ(laag->BlocksAway(), weg) << berekening;
        for (const std::string& s : BlokkenOpElkaar(n, v.ActiveSheet)) ADD_FAILURE() << berekening << ": " << s;
        // The status bar, once the window painted the finished layout, says how many stand away.
        (void)f.Tekening()->grab();
        TActieStaatSet staat = OntwerpStaat();
        v.RibbonStaat(staat);
        EXPECT_EQ(staat.BlijvendeMelding, TextsAwayText(weg)) << berekening;
        const std::string naam = stam + "_" + berekening;
        if (std::string(berekening) == "loadflow") {
          const fs::path pdf = plaatjes / (naam + ".pdf");
          afdrukregels::DrukAf(v, pdf);
          afdrukregels::Render(pdf);
        }
        Plaatjes(f, plaatjes, naam, midden);
      });
}

class Leiders : public TBladTest<> {};

// A mesh of 4 x 4 nodes 100 units apart with three house connections at every node: crowded,
// many texts cannot stand beside their own objects.
TEST_F(Leiders, EveryBlockReadsAsItsOwnIsTiedNearOrStandsAwayNamed) {
  ui.Strict = false;  // the calculations report what is unsafe
  OpElkBlad({{"maas", Bouwer<TMaasHuizen>(4, 100, 3)}}, [&](TNetwerkForm& f, const std::string& naam, const TPoint& m) {
    ElkBlokOpZijnPlaats(f, "leiders_" + naam, m);
  });
}

// A mesh of 3 x 3 nodes 300 units apart with a house connection at every node: there is room
// beside every object for its texts, and no text is tied or away from its object, nor on another.
TEST_F(Leiders, NoBlockIsTiedOnARoomySheet) {
  ui.Strict = false;
  OpElkBlad({{"maas", Bouwer<TMaasHuizen>(3, 300, 1)}},
            [&](TNetwerkForm& f, const std::string& naam, const TPoint& midden) {
              NaElkeBerekening(
                  f, {{b9LF, "loadflow"}, {bKRT, "kortsluiting"}, {bWexa, "aanraking"}, {bLS, "netbelasting"}},
                  [&](int, const char* berekening) {
                    TNetwerkVenster& v = f.Venster();
                    const auto laag = TSheetTextLayout::For(v.Net(), v.ActiveSheet, true);
                    Plaatjes(f, test::Schermafdrukken(),
                             "leiders_ruim_" + naam + "_" + berekening, midden);
                    for (const eigenblok::TBlok& b : eigenblok::Lees(v.Net(), v.ActiveSheet, *laag)) {
                      EXPECT_FALSE(b.Vast) << berekening << ": " << Wie(b) << " is tied";
                      EXPECT_FALSE(b.Weg) << berekening << ": " << Wie(b) << " stands away from its object";
                      EXPECT_TRUE(b.Eigen) << berekening << ": " << Wie(b) << " reads as another's";
                    }
                    for (const std::string& s : BlokkenOpElkaar(v.Net(), v.ActiveSheet))
                      ADD_FAILURE() << berekening << ": " << s;
                  });
            });
}

// The sheet the builder makes in a window of 1600 x 900 pixels, calculated; then what the test
// does with it and the node the builder gives.
// The street grid built in the window through its commands, and its node B2.
TKnooppunt* StraatKnoop(TNetwerkVenster& v) {
  TStraatRaster net(v);
  net.Bouw();
  return net.K(1, 1);
}

template <class Doe>
void OpBerekendBlad(const std::function<TKnooppunt*(TNetwerkVenster&)>& bouw, TBerekening berekening, Doe doe) {
  TNetwerkForm f(nullptr);
  f.resize(1600, 900);
  f.show();
  TNetwerkVenster& v = f.Venster();
  TKnooppunt* knoop = nullptr;
  ASSERT_NO_FATAL_FAILURE(knoop = bouw(v));
  ASSERT_NE(knoop, nullptr);
  Bereken(v, berekening);
  ASSERT_EQ(v.NetwerkMode, nmResult);
  doe(f, v, knoop);
}

// What a node's drag moves with it: its symbol, its elements' symbols and the lines of its
// cables and elements, where they were and where they are.
struct TBewogen {
  std::vector<TRect> Vakken;
  std::vector<TLijn> Lijnen;
  std::vector<const TKardonObject*> Objecten;  // the node, its elements and its branches
  void Voeg(const TNetwerk& n, const TSheet* blad, const TKnooppunt* k) {
    Objecten.push_back(k);
    for (const TElement* e : k->ElementLijst) Objecten.push_back(e);
    for (const TTak* t : n.TakLijst)
      if (t->FirstKnoop == k || t->SecKnoop == k) Objecten.push_back(t);
    for (const TVak& s : Symbolen(n, blad))
      if (std::find(Objecten.begin(), Objecten.end(), s.Van) != Objecten.end()) Vakken.push_back(s.R);
    for (const TLijn& l : leesbaarheid::Lijnen(n, blad))
      if (std::find(Objecten.begin(), Objecten.end(), l.Van) != Objecten.end()) Lijnen.push_back(l);
  }
  double Afstand(const TRect& r) const {
    double d = 1e18;
    for (const TRect& v : Vakken) d = std::min(d, leesbaarheid::Afstand(r, v));
    for (const TLijn& l : Lijnen) d = std::min(d, leesbaarheid::Afstand(r, l));
    return d;
  }
  bool Van(const TKardonObject* o) const { return std::find(Objecten.begin(), Objecten.end(), o) != Objecten.end(); }
};

// How well a place serves a block that had to leave where it stood, best first: it reads as its
// own clear of symbols and lines (0), with a line through it (1); it does not, clear of symbols
// (2); on a symbol, reading as its own (3) or not (4); on another block (5).
int32_t Klasse(const eigenblok::TLezing& lezing, const std::vector<TVak>& tekst, const std::vector<TVak>& merken,
               const std::vector<TLijn>& lijnen, const eigenblok::TBlok& b, const TRect& r) {
  for (const TVak& t : tekst)
    if (!(t.Van == b.Van && t.Blok == b.Nr) && Overlappen(t.R, r)) return 5;
  const bool symbool = lezing.OpSymbool(r) ||
                       std::any_of(merken.begin(), merken.end(), [&](const TVak& m) { return Overlappen(m.R, r); });
  const bool eigen = lezing.Eigen(b, r);
  if (!eigen) return symbool ? 4 : 2;
  if (symbool) return 3;
  return std::any_of(lijnen.begin(), lijnen.end(), [&](const TLijn& l) { return Doorkruist(r, l); }) ? 1 : 0;
}

// A node dragged a grid step through the window, as its user moves it, on the crowded mesh after
// the load flow, and a node of the street grid dragged 80 units right and 40 down after the
// loading over time, as the newcomer did: a block moves only where it stood within a few text
// sizes of what the drag moved (its node's symbol, its elements and the lines of its cables and
// elements, before or after; a tied block by its leader too), and a block whose own object did
// not move goes no further than the nearest place that serves it as well from where it stood.
TEST_F(Leiders, ADragMovesOnlyTheBlocksNearWhatItMoved) {
  ui.Strict = false;
  const struct {
    const char* Naam;
    TBerekening Berekening;
    TPoint Stap;
    std::function<TKnooppunt*(TNetwerkVenster&)> Bouw;
  } bladen[] = {
      {"maas",
       b9LF,
       {0, DrawingGridStep},
       [](TNetwerkVenster& v) {
         TMaasHuizen net(v, 4, 150, 3);
         net.Bouw();
         return net.K(1, 1);
       }},
      {"straten",
       bLS,
       {80, 40},
       StraatKnoop},
  };
  for (const auto& blad : bladen) {
    SCOPED_TRACE(blad.Naam);
    OpBerekendBlad(blad.Bouw, blad.Berekening, [&](TNetwerkForm&, TNetwerkVenster& v, TKnooppunt* knoop) {
      const TNetwerk& n = v.Net();
      const auto voor = TSheetTextLayout::For(n, v.ActiveSheet, true);
      TBewogen bewogen;
      bewogen.Voeg(n, v.ActiveSheet, knoop);
      ASSERT_NO_FATAL_FAILURE(SleepKnoop(v, knoop, blad.Stap.X, blad.Stap.Y));
      bewogen.Voeg(n, v.ActiveSheet, knoop);
      const auto na = TSheetTextLayout::For(n, v.ActiveSheet, true);
      std::map<std::pair<const TKardonObjectPresentatie*, int32_t>, eigenblok::TBlok> was;
      for (const eigenblok::TBlok& b : eigenblok::Lees(n, v.ActiveSheet, *voor)) was[{b.P, b.Nr}] = b;
      const eigenblok::TLezing lezing(n, v.ActiveSheet);
      const std::vector<TVak> tekst = Tekstvakken(n, v.ActiveSheet), merken = Markeringen(n, v.ActiveSheet);
      const std::vector<TLijn> lijnen = Lijnen(n, v.ActiveSheet);
      const double maat = 5.0 * 10;  // a few text sizes
      for (const eigenblok::TBlok& b : eigenblok::Lees(n, v.ActiveSheet, *na)) {
        const auto w = was.find({b.P, b.Nr});
        if (w == was.end() || w->second.R == b.R) continue;
        const eigenblok::TBlok& oud = w->second;
        double bij = bewogen.Afstand(oud.R);
        if (oud.Vast)
          for (const auto& [a, z] :
               {std::pair{oud.Leider.From, oud.Leider.Bend}, std::pair{oud.Leider.Bend, oud.Leider.To}})
            bij = std::min(bij, bewogen.Afstand(TRect{std::min(a.X, z.X), std::min(a.Y, z.Y), std::max(a.X, z.X),
                                                      std::max(a.Y, z.Y)}));
        EXPECT_TRUE(bewogen.Van(b.Van) || bij <= maat)
            << Wie(oud) << " moved to " << Tekst(b.R) << ", though it stood " << int(bij) << " from what the drag moved";
        if (bewogen.Van(b.Van)) continue;
        // No place as good nearer where it stood, by more than the steps the search takes.
        const int32_t d = std::max(std::abs(b.R.Left - oud.R.Left), std::abs(b.R.Top - oud.R.Top));
        const double regel = TextLineHeightFactor * std::abs(b.P->TekstGrootte);
        const int32_t ruim = int32_t(2 * regel + d / 16.0);
        const int32_t klasse = Klasse(lezing, tekst, merken, lijnen, b, b.R);
        for (int32_t r = 0; r + ruim < d; r += 5)
          for (int32_t dy = -r; dy <= r; dy += 5)
            for (int32_t dx = -r; dx <= r; dx += 5) {
              if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
              const TRect p{oud.R.Left + dx, oud.R.Top + dy, oud.R.Right + dx, oud.R.Bottom + dy};
              const int32_t k = Klasse(lezing, tekst, merken, lijnen, b, p);
              if (k <= klasse) {
                ADD_FAILURE() << Wie(oud) << " went " << d << " to " << Tekst(b.R) << " (a place of class " << klasse
                              << "), passing " << Tekst(p) << " (of class " << k << ") " << r << " from where it stood";
                r = d;
                dy = dx = r + 1;
              }
            }
      }
    });
  }
}


// Every block of the layout with where it stands and how.
std::map<std::pair<const TKardonObjectPresentatie*, int32_t>, eigenblok::TBlok> Staan(const TNetwerkVenster& v) {
  std::map<std::pair<const TKardonObjectPresentatie*, int32_t>, eigenblok::TBlok> staan;
  for (const eigenblok::TBlok& b :
       eigenblok::Lees(v.Net(), v.ActiveSheet, *TSheetTextLayout::For(v.Net(), v.ActiveSheet, true)))
    staan[{b.P, b.Nr}] = b;
  return staan;
}

// The blocks that do not stand where they stood, or not as they stood.
std::vector<std::string> Anders(const std::map<std::pair<const TKardonObjectPresentatie*, int32_t>, eigenblok::TBlok>& was,
                                const std::map<std::pair<const TKardonObjectPresentatie*, int32_t>, eigenblok::TBlok>& is) {
  std::vector<std::string> anders;
  for (const auto& [k, b] : was) {
    const auto i = is.find(k);
    if (i == is.end()) {
      anders.push_back(Wie(b) + " is gone");
    } else if (!(i->second.R == b.R) || i->second.Vast != b.Vast || i->second.Weg != b.Weg) {
      anders.push_back(Wie(b) + (b.Vast ? " tied" : b.Weg ? " away" : "") + " is now at " + Tekst(i->second.R) +
                       (i->second.Vast ? " tied" : i->second.Weg ? " away" : ""));
    }
  }
  return anders;
}

// A node of the crowded mesh after the load flow and of the street grid after the loading over
// time dragged through the window, and the drag undone: every block stands where and as it stood.
// Then the node walked two grid steps out and back in each direction (clear of its neighbours'
// symbols on the crowded mesh), a drag a step, each laid out and painted: every block of what the
// walk did not move stands where it stood before the first, and at most a few of the node's own
// elsewhere.
TEST_F(Leiders, ADragUndoneOrWalkedBackBringsEveryBlockBack) {
  ui.Strict = false;
  const struct {
    const char* Naam;
    TBerekening Berekening;
    std::function<TKnooppunt*(TNetwerkVenster&)> Bouw;
  } bladen[] = {
      {"maas", b9LF,
       [](TNetwerkVenster& v) {
         TMaasHuizen net(v, 4, 100, 3);
         net.Bouw();
         return net.K(0, 0);
       }},
      {"straten", bLS,
       StraatKnoop},
  };
  for (const auto& blad : bladen) {
    SCOPED_TRACE(blad.Naam);
    OpBerekendBlad(blad.Bouw, blad.Berekening, [&](TNetwerkForm& f, TNetwerkVenster& v, TKnooppunt* knoop) {
      const auto voor = Staan(v);
      ASSERT_NO_FATAL_FAILURE(SleepKnoop(v, knoop, 80, 40));
      EXPECT_FALSE(Anders(voor, Staan(v)).empty()) << "the drag moved no block";
      v.MEditUndo(0);
      for (const std::string& s : Anders(voor, Staan(v))) ADD_FAILURE() << "undone: " << s;
      const TPoint richtingen[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
      for (const TPoint& r : richtingen)
        for (const int32_t heen : {1, -1})
          for (int32_t i = 0; i < 2; ++i) {
            ASSERT_NO_FATAL_FAILURE(SleepKnoop(v, knoop, heen * r.X * DrawingGridStep, heen * r.Y * DrawingGridStep));
            (void)f.Tekening()->grab();
            (void)Staan(v);
          }
      // The blocks of what the walk did not move stand where they stood; of the node's own, its
      // elements' and its branches' a few may have found another place as good on the way.
      const auto vreemd = [&](auto staan) {
        std::erase_if(staan, [&](const auto& s) {
          return s.second.Van == knoop || eigenblok::TLezing::StaatBij(s.second.Van, knoop);
        });
        return staan;
      };
      for (const std::string& s : Anders(vreemd(voor), vreemd(Staan(v)))) ADD_FAILURE() << "walked back: " << s;
      const size_t eigen = Anders(voor, Staan(v)).size();
      EXPECT_LE(eigen, 3u) << "walked back, of the node's own blocks elsewhere";
    });
  }
}

}  // namespace
}  // namespace leiders_gui_test
}  // namespace wexa
