// Sheets a new user draws through the window, crowded and roomy: every result text reads as its
// own object's (the nearest symbol of its kind to it is its own) or is tied to its object by a
// leader, drawn on screen and in print in the colour of its text; no text that reads as its own
// is tied, and on a roomy sheet none is. A node moved a grid step moves only the texts near what
// moved, each no further than the nearest place that serves it from where it stood.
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
#include "core/exchange/afdrukken.h"
#include "leesbaarheid.h"
#include "testpaths.h"

namespace wexa {
namespace leiders_gui_test {
namespace {

namespace fs = std::filesystem;
using namespace bladbouw;
using namespace leesbaarheid;

// A Qt canvas that notes every straight piece of line it draws, in pixels, with its pen.
class TLijnNoteerder : public TQtCanvas {
 public:
  struct TStuk {
    TPixelPoint Van, Naar;
    TColor Kleur;
    int32_t Breedte;
  };
  using TQtCanvas::TQtCanvas;
  void LineTo(int32_t x, int32_t y) override {
    Stukken.push_back({PenPos(), {x, y}, PenColor(), PenWidth()});
    TQtCanvas::LineTo(x, y);
  }
  std::vector<TStuk> Stukken;
};

// The pieces the drawing draws of the sheet at 100 %, a sheet unit a pixel: as the window paints
// it on screen (DrawSheet, mode 0, the layout it shows), or as every printed page and the PDF
// paint its objects (DrawSheetObjects, in colour, the finished layout).
std::vector<TLijnNoteerder::TStuk> GetekendeStukken(TNetwerkVenster& v, bool afdruk) {
  QImage plaatje(8, 8, QImage::Format_RGB32);
  QPainter painter(&plaatje);
  TLijnNoteerder canvas(painter);
  const TRect alles{-100000, -100000, 100000, 100000};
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
  }
  painter.end();
  return canvas.Stukken;
}

std::string Wie(const eigenblok::TBlok& b) {
  return Naam(*b.Van) + " block " + std::to_string(b.Nr) + " " + Tekst(b.R);
}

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

// After each calculation every laid out block of the sheet reads as its own or is tied, and none
// that reads as its own is; a tied block's leader runs from the edge of its box to its own
// object's symbol or line, and is drawn on screen and in print in its text's colour, thin. The
// window's pictures and its PDF stay under the build folder.
void ElkBlokEigenOfVast(TNetwerkForm& f, const std::string& stam, const TPoint& midden) {
  const fs::path plaatjes = fs::path(testpaths::BinaryDir()) / "screenshots";
  fs::create_directories(plaatjes);
  NaElkeBerekening(
      f, {{b9LF, "loadflow"}, {bKRT, "kortsluiting"}, {bWexa, "aanraking"}, {bLS, "netbelasting"}},
      [&](int, const char* berekening) {
        TNetwerkVenster& v = f.Venster();
        const TNetwerk& n = v.Net();
        const auto laag = TSheetTextLayout::For(n, v.ActiveSheet, true);
        const std::vector<eigenblok::TBlok> blokken = eigenblok::Lees(n, v.ActiveSheet, *laag);
        ASSERT_FALSE(blokken.empty());
        const auto scherm = GetekendeStukken(v, false), papier = GetekendeStukken(v, true);
        for (const eigenblok::TBlok& b : blokken) {
          EXPECT_TRUE(b.Eigen || b.Vast) << berekening << ": " << Wie(b) << " reads as another's, " << int(b.TotEigen)
                                         << " from its own, and is not tied";
          EXPECT_FALSE(b.Eigen && b.Vast) << berekening << ": " << Wie(b) << " reads as its own and is tied";
          if (!b.Vast) continue;
          const auto& l = b.Leider;
          const TRect& r = b.R;
          const bool opRand =
              (l.From.X == r.Left || l.From.X == r.Right || l.From.Y == r.Top || l.From.Y == r.Bottom) &&
              l.From.X >= r.Left && l.From.X <= r.Right && l.From.Y >= r.Top && l.From.Y <= r.Bottom;
          EXPECT_TRUE(opRand) << berekening << ": the leader of " << Wie(b) << " leaves it inside";
          EXPECT_LE(TotEigen(n, v.ActiveSheet, b.Van, l.To), 1.0)
              << berekening << ": the leader of " << Wie(b) << " ends away from its object";
          const TColor kleur = b.P->TekenTekstKleur;
          const auto getekend = [&](const std::vector<TLijnNoteerder::TStuk>& stukken, const TPoint& a,
                                    const TPoint& z) {
            return std::any_of(stukken.begin(), stukken.end(), [&](const TLijnNoteerder::TStuk& s) {
              return s.Van == TPixelPoint{a.X, a.Y} && s.Naar == TPixelPoint{z.X, z.Y} && s.Kleur == kleur &&
                     s.Breedte == 1;
            });
          };
          for (const auto& [stukken, waar] : {std::pair{&scherm, "on screen"}, std::pair{&papier, "in print"}}) {
            const bool recht = l.Bend == l.From;
            EXPECT_TRUE(recht ? getekend(*stukken, l.From, l.To)
                              : getekend(*stukken, l.From, l.Bend) && getekend(*stukken, l.Bend, l.To))
                << berekening << ": the leader of " << Wie(b) << " is not drawn " << waar;
          }
        }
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

// A mesh of 4 x 4 nodes 150 units apart with three house connections at every node, and the
// new user's street grid: crowded, many texts cannot stand beside their own objects.
TEST_F(Leiders, EveryBlockReadsAsItsOwnOrIsTiedAndItsLeaderIsDrawn) {
  ui.Strict = false;  // the calculations report what is unsafe
  OpElkBlad({{"maas", Bouwer<TMaasHuizen>(4, 150, 3)}, {"straten", Bouwer<TStraatRaster>()}},
            [](TNetwerkForm& f, const std::string& naam, const TPoint& midden) {
              ElkBlokEigenOfVast(f, "leiders_" + naam, midden);
            });
}

// A mesh of 3 x 3 nodes 300 units apart with a house connection at every node: there is room
// beside every object for its texts, and no text is tied.
TEST_F(Leiders, NoBlockIsTiedOnARoomySheet) {
  ui.Strict = false;
  TNetwerkForm f(nullptr);
  f.resize(1600, 900);
  f.show();
  TMaasHuizen net(f.Venster(), 3, 300, 1);
  ASSERT_NO_FATAL_FAILURE(net.Bouw());
  NaElkeBerekening(f, {{b9LF, "loadflow"}, {bKRT, "kortsluiting"}, {bWexa, "aanraking"}, {bLS, "netbelasting"}},
                   [&](int, const char* berekening) {
                     TNetwerkVenster& v = f.Venster();
                     const auto laag = TSheetTextLayout::For(v.Net(), v.ActiveSheet, true);
                     Plaatjes(f, fs::path(testpaths::BinaryDir()) / "screenshots",
                              std::string("leiders_ruim_") + berekening, net.Midden());
                     for (const eigenblok::TBlok& b : eigenblok::Lees(v.Net(), v.ActiveSheet, *laag)) {
                       EXPECT_FALSE(b.Vast) << berekening << ": " << Wie(b) << " is tied";
                       EXPECT_TRUE(b.Eigen) << berekening << ": " << Wie(b) << " reads as another's";
                     }
                   });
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
  const bool eigen = lezing.Eigen(b.Van, b.Soort, r, TextLineHeightFactor * std::abs(b.P->TekstGrootte));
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
       [](TNetwerkVenster& v) {
         TStraatRaster net(v);
         net.Bouw();
         return net.K(1, 1);
       }},
  };
  for (const auto& blad : bladen) {
    SCOPED_TRACE(blad.Naam);
    TNetwerkForm f(nullptr);
    f.resize(1600, 900);
    f.show();
    TNetwerkVenster& v = f.Venster();
    TKnooppunt* knoop = nullptr;
    ASSERT_NO_FATAL_FAILURE(knoop = blad.Bouw(v));
    ASSERT_NE(knoop, nullptr);
    Bereken(v, blad.Berekening);
    ASSERT_EQ(v.NetwerkMode, nmResult);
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
  }
}

}  // namespace
}  // namespace leiders_gui_test
}  // namespace wexa
