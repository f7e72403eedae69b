// Sheets as full as a user draws them: two stations on a 10 kV cable, four or six fused feeders
// at the first, an open ring between two feeders, loads and house connections at the feeder
// nodes in the order a user adds them, a node added beside a node in the middle of a feeder
// and a copy of a feeder's end pasted beyond it, all through the window's own clicks and
// commands, at a few node spacings. After every calculation the blocks read as what is drawn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtWidgets/QApplication>
#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "afdrukregels.h"
#include "bladbouw.h"
#include "core/drawing/routering.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/aanmaken.h"
#include "core/model/options.h"
#include "core/model/typecopy.h"
#include "core/typelib/typezoeken.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "leesbaarheid.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace drukkebladen_gui_test {
namespace {

namespace fs = std::filesystem;
using namespace leesbaarheid;
using namespace bladbouw;

// How the network is drawn: the distance between two nodes along a feeder (the rows of the
// feeders lie four fifths of it apart), how many fused feeders the first station has, and the
// seed of the choices a user makes (which nodes get a load, a house connection, in which
// order, the lengths).
struct TVorm {
  int32_t Afstand = 300;
  int32_t Richtingen = 4;
  uint32_t Zaad = 1;
};

class TDrukNet : public TVensterBouw {
 public:
  TDrukNet(TNetwerkVenster& v, const TVorm& vorm) : TVensterBouw(v, {11000, 10800}), vorm_(vorm), kans_(vorm.Zaad) {}

  void Bouw() {
    const int32_t s = vorm_.Afstand, r = SnapToDrawingGrid(s * 4 / 5), x0 = 10000, y0 = 10000;
    const TKabeltype* ms = FindCableTypeByName("3x1x240 Al XLPE 6/10 kV 25 Cu");
    const TKabeltype* hoofd = FindCableTypeByName("4x150 Al XLPE");
    const TKabeltype* streng[2] = {FindCableTypeByName("4x95 Al XLPE"), FindCableTypeByName("4x50 Al XLPE")};
    huis_ = FindCableTypeByName("4x10 Cu XLPE");
    const TTrafotype* trafo[2] = {FindTransformerTypeByName("400 kVA 10/0,4 kV Dyn5"),
                                  FindTransformerTypeByName("160 kVA 10/0,4 kV Dyn5")};
    const char* zekeringen[3] = {"gG 160 A", "gG 250 A", "gG 200 A"};
    ASSERT_TRUE(ms && hoofd && streng[0] && streng[1] && huis_ && trafo[0] && trafo[1]);
    const int32_t knopen = 3 + int32_t(Kies(2));
    const int32_t xs2 = SnapToDrawingGrid(x0 + 3 * s + knopen * s + s);
    const int32_t yls = SnapToDrawingGrid(y0 + r * (vorm_.Richtingen + 1) / 2);
    TKnooppunt* net = Knoop_("Net MS", x0, y0, 10);
    TKnooppunt* ms1 = Knoop_("Station 1 MS", SnapToDrawingGrid(x0 + 2 * s), y0, 10);
    TKnooppunt* ms2 = Knoop_("Station 2 MS", xs2, y0, 10);
    TKnooppunt* ls1 = Knoop_("Station 1 LS", SnapToDrawingGrid(x0 + 2 * s), yls);
    TKnooppunt* ls2 = Knoop_("Station 2 LS", xs2, SnapToDrawingGrid(y0 + 2 * r));
    ASSERT_NO_FATAL_FAILURE(Bron(net));
    Kabel(net, ms1, "Kabel MS1", ms, 1500);
    Kabel(ms1, ms2, "Kabel MS2", ms, 900);
    Trafo(ms1, ls1, "Trafo 1", trafo[0]);
    Trafo(ms2, ls2, "Trafo 2", trafo[1]);
    // The fused feeders of the first station, a row each.
    std::vector<std::vector<TKnooppunt*>> richtingen;
    for (int32_t f = 0; f < vorm_.Richtingen; ++f) {
      const std::string letter(1, char('A' + f));
      std::vector<TKnooppunt*> rij;
      TKnooppunt* vorige = ls1;
      for (int32_t i = 1; i <= knopen; ++i) {
        TKnooppunt* k = Knoop_(letter + std::to_string(i), SnapToDrawingGrid(x0 + 3 * s + (i - 1) * s),
                               SnapToDrawingGrid(y0 + (f + 1) * r));
        if (i == 1) {
          Kabel(vorige, k, "Kabel " + letter + "1", hoofd, 120 + 10 * double(Kies(6)));
          Zekering(ls1, v_.Net().TakLijst.back(), "Zekering " + letter, FindFuseTypeByName(zekeringen[Kies(3)]));
        } else {
          Kabel(vorige, k, vorige->Naam + "-" + k->Naam, streng[Kies(2)], 60 + 10 * double(Kies(7)));
        }
        rij.push_back(k);
        vorige = k;
      }
      richtingen.push_back(rij);
    }
    // The second station's feeder, lettered after the first station's.
    TKnooppunt* vorige = ls2;
    const std::string letter(1, char('A' + vorm_.Richtingen));
    for (int32_t i = 1; i <= 3; ++i) {
      TKnooppunt* k = Knoop_(letter + std::to_string(i), xs2 + i * s, SnapToDrawingGrid(y0 + 2 * r));
      Kabel(vorige, k, i == 1 ? "Kabel " + letter + "1" : vorige->Naam + "-" + k->Naam, i == 1 ? hoofd : streng[1], 100);
      vorige = k;
    }
    // Loads and house connections at the feeder nodes, each added where the user wants one,
    // in his order.
    for (const auto& rij : richtingen)
      for (TKnooppunt* k : rij) Aansluitingen(k);
    Last(ls2, "Last S2");
    // An open ring between the ends of the last two feeders, the load switch at the far end.
    TKnooppunt* c = richtingen[size_t(vorm_.Richtingen - 2)].back();
    TKnooppunt* d = richtingen[size_t(vorm_.Richtingen - 1)].back();
    Kabel(c, d, "Ringkabel " + c->Naam + "-" + d->Naam, streng[1], 60, true);
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, d));
    ASSERT_NO_FATAL_FAILURE(KlikOpTak(v_, v_.Net().TakLijst.back()));
    vul_ = [&](TKardonObject& o) { static_cast<TSecundair&>(o).Naam = "Open punt " + d->Naam; };
    v_.MNieuwSecundair(skLastSchakelaar);
    // A node beside a node in the middle of a feeder, a cable to it and a house connection.
    TKnooppunt* midden = richtingen[Kies(size_t(vorm_.Richtingen))][1];
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, midden));
    const std::string naam = midden->Naam + "b";
    vul_ = [&](TKardonObject& o) { static_cast<TKnooppunt&>(o).Naam = naam; };
    v_.MNieuwKnooppunt(true);
    TKnooppunt* naast = Knoop(v_.Net(), naam);
    ASSERT_NE(naast, nullptr);
    // Its rail, with a grid step of room round it, on no line and against no symbol: on these
    // sheets there is such a place between the rows.
    {
      TRect rail;
      GetNodeSymbolRect(*OpHetBlad(v_, naast), rail);
      const int32_t g = DrawingGridStep;
      const TRect ruimte{rail.Left - g, rail.Top - g, rail.Right + g, rail.Bottom + g};
      for (const TLijn& l : Lijnen(v_.Net(), v_.ActiveSheet))
        EXPECT_FALSE(Raakt(ruimte, l)) << naam << " at " << Tekst(rail) << " against " << l.Wie << " " << Tekst({l.A.X, l.A.Y, l.B.X, l.B.Y});
      for (const TVak& s : Symbolen(v_.Net(), v_.ActiveSheet))
        if (s.Van != naast) EXPECT_FALSE(Overlappen(ruimte, s.R)) << naam << " at " << Tekst(rail) << " on " << s.Wie;
    }
    Kabel(midden, naast, midden->Naam + "-" + naam, streng[1], 30);
    Huis(naast);
    // The end of the second feeder with what hangs at it, copied and pasted beyond it.
    TKnooppunt* eind = richtingen[1].back();
    const TKnooppuntPresentatie* ep = OpHetBlad(v_, eind);
    KlikOpPunt(v_, ep->X + s / 2, ep->Y - r / 2);  // nothing selected
    Band(ep->X - s / 3, ep->Y - r / 3, ep->X + s / 2, ep->Y + r / 2);
    ASSERT_TRUE(eind->Selected);
    v_.MEditCopy();
    KlikOpPunt(v_, ep->X + s, ep->Y);
    v_.MEditPaste(0);
    TKnooppunt* kopie = v_.Net().KnoopLijst.back();
    ASSERT_NE(kopie, eind);
    kopie->Naam = eind->Naam.substr(0, 1) + std::to_string(knopen + 1);
    Kabel(eind, kopie, eind->Naam + "-" + kopie->Naam, streng[1], 50);
    vul_ = nullptr;
    KlikOpPunt(v_, x0 - 1000, y0 - 1000);  // nothing selected, so that a calculation takes all
  }

 private:
  // A choice of n, from the seed.
  size_t Kies(size_t n) { return size_t(kans_() % n); }

  void Last(TKnooppunt* k, const std::string& naam) {
    const double p = 0.003 + 0.001 * double(Kies(8));
    ASSERT_NE(TVensterBouw::Last(k, naam, p / 3, p / 10), nullptr) << naam;
  }
  void Huis(TKnooppunt* k) { ASSERT_NE(HuisAansluiting(k, huis_), nullptr) << k->Naam; }
  // What a user hangs at a feeder node, as often as on the newcomer's sheet (loads at about
  // half the nodes, house connections at two of five): nothing, a load, a house connection, or
  // both in either order.
  void Aansluitingen(TKnooppunt* k) {
    const size_t keuze = Kies(10);
    if (keuze < 3) return;
    if (keuze < 6) return Last(k, "Last " + k->Naam);
    if (keuze < 8) return Huis(k);
    if (keuze == 8) Last(k, "Last " + k->Naam);
    Huis(k);
    if (keuze == 9) Last(k, "Last " + k->Naam);
  }
  // A band dragged with Ctrl from one sheet point to the other.
  void Band(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const double z = v_.ActiveSheet->NetwerkSheet.Z;
    const TPoint o = v_.SheetOffset();
    const auto px = [&](int32_t x, int32_t y) {
      return TPoint{o.X + int32_t(std::lround(z * x)), o.Y + int32_t(std::lround(z * y))};
    };
    const TPoint a = px(x1, y1), b = px(x2, y2);
    v_.FormMouseDown(TMuisKnop::Links, {false, true, false}, a.X, a.Y);
    v_.FormMouseMove({false, true, false}, b.X, b.Y);
    v_.FormMouseUp(TMuisKnop::Links, {false, true, false}, b.X, b.Y);
  }

  TVorm vorm_;
  std::mt19937 kans_;
  const TKabeltype* huis_ = nullptr;
};

class DrukkeBladen : public TBladTest<> {};

// What a reader meets after each calculation, with pictures of the whole sheet and of the
// first station at 100 %. Where the sheet has room (nodes 300 units apart or more, a station
// with four fused cables or with six, whose cables leave its short rail side by side and three
// of them on one point of it, with rows 240 apart or more) no block lies on another block, a
// symbol or a fault mark. Where it is full (nodes 240 units apart), where the one-pass layout
// left some 70 to 80 of those over the four calculations, at most a tenth of that remains. On
// every sheet no node's or element's block stands more than 100 units from its own symbol while
// another of its kind is nearer.
void LeesNaElkeBerekening(const TVorm& vorm, bool ruim, TScriptedUserInterface& ui) {
  TNetwerkForm f(nullptr);
  f.resize(1600, 900);
  f.show();
  TDrukNet net(f.Venster(), vorm);
  ASSERT_NO_FATAL_FAILURE(net.Bouw());
  ui.Asked.clear();
  const std::string stam = "druk_" + std::to_string(vorm.Afstand) + "_" + std::to_string(vorm.Zaad);
  const fs::path plaatjes = test::Schermafdrukken();
  fs::create_directories(plaatjes);
  int32_t fouten = 0;
  std::vector<std::string> wat;
  NaElkeBerekening(f, {{b9LF, "loadflow"}, {bKRT, "kortsluiting"}, {bWexa, "aanraking"}, {bLS, "netbelasting"}},
                   [&](int, const char* berekening) {
                     TNetwerkVenster& v = f.Venster();
                     const TTelling t = Tel(v.Net(), v.ActiveSheet);
                     fouten += t.Botsingen();
                     for (const std::string& w : t.Wat) wat.push_back(std::string(berekening) + ": " + w);
                     if (ruim)
                       EXPECT_EQ(t.Botsingen(), 0) << berekening << ": " << t.Botsingen()
                                                   << " blocks on a block, symbol or mark";
                     EXPECT_EQ(t.VerEnBijAnder, 0) << berekening << ": " << t.VerEnBijAnder
                                                   << " blocks far from their own and nearer another";
                     v.MZoomFull();
                     QCoreApplication::processEvents();
                     EXPECT_TRUE(f.grab().toImage().save(
                         QString::fromStdString((plaatjes / (stam + "_" + berekening + ".png")).string())));
                     const TKnooppuntPresentatie* station = OpHetBlad(v, Knoop(v.Net(), "Station 1 LS"));
                     v.ActiveSheet->NetwerkSheet.M = {station->X + 400, station->Y};
                     v.ZoomBy(1.0 / v.ActiveSheet->NetwerkSheet.Z);
                     QCoreApplication::processEvents();
                     EXPECT_TRUE(f.grab().toImage().save(
                         QString::fromStdString((plaatjes / (stam + "_" + berekening + "_station.png")).string())));
                   });
  if (!ruim) EXPECT_LE(fouten, 5);
  if (testing::Test::HasFailure())
    for (const std::string& w : wat) ADD_FAILURE() << w;
}

TEST_F(DrukkeBladen, EveryBlockReadsAsItsOwnAfterEveryCalculation) {
  ui.Strict = false;  // the calculations report what is unsafe
  const struct {
    TVorm Vorm;
    bool Ruim;
  } bladen[] = {{{240, 4, 1}, false}, {{240, 6, 2}, false}, {{300, 4, 1}, true},
                {{300, 6, 2}, true}, {{400, 6, 2}, true}};
  for (const auto& [vorm, ruim] : bladen) {
    SCOPED_TRACE(std::to_string(vorm.Afstand) + " units apart, " + std::to_string(vorm.Richtingen) +
                 " fused cables, seed " + std::to_string(vorm.Zaad));
    LeesNaElkeBerekening(vorm, ruim, ui);
  }
}

// Two stations on one 10 kV source, each with three feeders of two nodes 220 units apart in
// rows 220 apart (as close as a user draws them), the feeders of the two stations meshed by two
// cross links (one opened at its end), loads at the feeder ends and at the first, house
// connections at the nodes in the middle of the feeders, all added from the ribbon in the order
// a user adds them.
class TMaasNet : public TVensterBouw {
 public:
  explicit TMaasNet(TNetwerkVenster& v) : TVensterBouw(v, {10700, 10700}) {}

  void Bouw() {
    const int32_t s = 220, x0 = 10000, y0 = 10000;
    const TKabeltype* ms = FindCableTypeByName("3x1x240 Al XLPE 6/10 kV 25 Cu");
    const TKabeltype* hoofd = FindCableTypeByName("4x150 Al XLPE");
    const TKabeltype* streng = FindCableTypeByName("4x95 Al XLPE");
    const TKabeltype* huis = FindCableTypeByName("4x150 Al XLPE");
    ASSERT_TRUE(ms && hoofd && streng && huis);
    TKnooppunt* net = Knoop_("Net MS", x0, y0 + 3 * s, 10);
    ASSERT_NO_FATAL_FAILURE(Bron(net));
    std::vector<TKnooppunt*> eerste, tweede;
    for (int32_t station = 0; station < 2; ++station) {
      const std::string nr = std::to_string(station + 1);
      const int32_t y = y0 + (1 + 3 * station) * s;
      TKnooppunt* mv = Knoop_("Station " + nr + " MS", x0 + 2 * s, y, 10);
      TKnooppunt* ls = Knoop_("Station " + nr + " LS", x0 + 3 * s, y);
      Kabel(net, mv, "Kabel MS" + nr, ms, station == 0 ? 1500 : 2200);
      Trafo(mv, ls, "Trafo " + nr,
            FindTransformerTypeByName(station == 0 ? "400 kVA 10/0,4 kV Dyn5" : "160 kVA 10/0,4 kV Dyn5"));
      for (int32_t f = 0; f < 3; ++f) {
        const std::string letter(1, char('A' + 3 * station + f));
        const int32_t yf = y + (f - 1) * s;
        TKnooppunt* k1 = Knoop_(letter + "1", x0 + 4 * s, yf);
        TKnooppunt* k2 = Knoop_(letter + "2", x0 + 5 * s, yf);
        Kabel(ls, k1, "Kabel " + letter + "1", hoofd, 120 + 10 * f);
        Kabel(k1, k2, "Kabel " + letter + "2", streng, 80);
        eerste.push_back(k1);
        tweede.push_back(k2);
      }
    }
    // The cross links between the two stations' nearest feeders: C2 to D2 closed, C1 to D1
    // opened at D1.
    Kabel(tweede[2], tweede[3], "Kabel C2-D2", streng, 90);
    Kabel(eerste[2], eerste[3], "Kabel C1-D1", streng, 90, true);
    const auto last = [&](TKnooppunt* k) { ASSERT_NE(Last(k, "Last " + k->Naam, 0.008, 0.002), nullptr) << k->Naam; };
    for (TKnooppunt* k : tweede) last(k);
    last(eerste[0]);
    last(Knoop(v_.Net(), "Station 2 LS"));
    for (size_t i = 1; i < eerste.size(); ++i) ASSERT_NE(HuisAansluiting(eerste[i], huis), nullptr) << eerste[i]->Naam;
    vul_ = nullptr;
    KlikOpPunt(v_, x0 - 1000, y0 - 1000);  // nothing selected, so that a calculation takes all
  }
};

// After every calculation no block on the sheet runs into another, as the window draws it and
// on every page of the window's PDF: after the short circuit the house connections' blocks,
// which have room between their rows for one of them, do not share it; the other stands where
// it opens with its name beside another element.
TEST_F(DrukkeBladen, NoBlockOnAnotherOnAMeshedSheetAfterEveryCalculation) {
  ui.Strict = false;  // the calculations report what is unsafe
  TNetwerkForm f(nullptr);
  f.resize(1600, 900);
  f.show();
  TMaasNet net(f.Venster());
  ASSERT_NO_FATAL_FAILURE(net.Bouw());
  const fs::path plaatjes = test::Schermafdrukken();
  fs::create_directories(plaatjes);
  NaElkeBerekening(f, {{b9LF, "loadflow"}, {bKRT, "kortsluiting"}, {bWexa, "aanraking"}, {bLS, "netbelasting"}},
                   [&](int, const char* berekening) {
                     TNetwerkVenster& v = f.Venster();
                     const TTelling t = Tel(v.Net(), v.ActiveSheet);
                     EXPECT_EQ(t.TekstTekst, 0) << berekening;
                     if (t.TekstTekst > 0)
                       for (const std::string& w : t.Wat) ADD_FAILURE() << berekening << ": " << w;
                     v.MZoomFull();
                     QCoreApplication::processEvents();
                     EXPECT_TRUE(f.grab().toImage().save(
                         QString::fromStdString((plaatjes / (std::string("maas_") + berekening + ".png")).string())));
                   });
  const fs::path pdf = plaatjes / "maas.pdf";
  ui.AnswerSaveFile(true, pdf.string());
  f.Venster().MPDFNetwerk();
  ASSERT_TRUE(fs::exists(pdf));
  afdrukregels::ControleerRegels(pdf);
  afdrukregels::Render(pdf);
}

// Sheets a new user draws through the window, with room around them for every result text
// however crowded the drawing itself: his street grid of 4 x 4 nodes 200 units apart with two
// house connections at most nodes, four feeders of nodes 200 units apart (300 between feeders)
// with three house connections at every node, and a station's rail with four fused cables
// leaving it side by side. After every calculation no result block lies on another: where the
// layout places them, as the window draws them, and on the page of the window's PDF. The
// pictures of the whole sheet, of it at 100 % and of the page stay under the build folder.
TEST_F(DrukkeBladen, NoBlockOnAnotherWhereTheSheetHasRoom) {
  ui.Strict = false;  // the calculations report what is unsafe
  const fs::path plaatjes = test::Schermafdrukken();
  fs::create_directories(plaatjes);
  OpElkBlad({{"straten", Bouwer<TStraatRaster>()},
             {"strengen", Bouwer<TStrengenNet>(4)},
             {"stationsrail", Bouwer<TStationsRail>()}},
            [&](TNetwerkForm& f, const std::string& naam, const TPoint& midden) {
              NaElkeBerekening(
                  f, {{b9LF, "loadflow"}, {bKRT, "kortsluiting"}, {bWexa, "aanraking"}, {bLS, "netbelasting"}},
                  [&](int, const char* berekening) {
                    TNetwerkVenster& v = f.Venster();
                    for (const std::string& w : BlokkenOpElkaar(v.Net(), v.ActiveSheet))
                      ADD_FAILURE() << berekening << ": " << w;
                    const std::string stam = "ruim_" + naam + "_" + berekening;
                    const fs::path pdf = plaatjes / (stam + ".pdf");
                    afdrukregels::DrukAf(v, pdf);
                    afdrukregels::ControleerRegels(pdf);
                    afdrukregels::Render(pdf);
                    Plaatjes(f, plaatjes, stam, midden);
                  });
            });
}

}  // namespace
}  // namespace drukkebladen_gui_test
}  // namespace wexa
