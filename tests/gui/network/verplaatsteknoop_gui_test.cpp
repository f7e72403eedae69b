// A node dragged by its user on a feeder drawn through the window's commands: the cable to it,
// which the drag bends where its straight line had its middle, keeps off the symbols drawn
// beside it, and one undo brings the cable back as it was.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bladbouw.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/model/elementen.h"
#include "core/model/typecopy.h"
#include "core/typelib/typezoeken.h"
#include "leesbaarheid.h"
#include "testmappen.h"

namespace wexa {
namespace verplaatsteknoop_gui_test {
namespace {

namespace fs = std::filesystem;
using namespace leesbaarheid;
using namespace bladbouw;

// A feeder of three nodes 240 units apart, LS, B1 and B2, with a load at B2 from the ribbon and
// a house connection at B1 put by a right click beside B1, below the cable to B2, where its
// symbol covers the middle of that cable's length.
class TVoeding : public TVensterBouw {
 public:
  explicit TVoeding(TNetwerkVenster& v) : TVensterBouw(v, {10300, 10000}) {}

  void Bouw() {
    const TKabeltype* streng = FindCableTypeByName("4x95 Al XLPE");
    const TKabeltype* huis = FindCableTypeByName("4x10 Cu XLPE");
    ASSERT_TRUE(streng && huis);
    TKnooppunt* ls = Knoop_("LS", 10000, 10000);
    TKnooppunt* b1 = Knoop_("B1", 10240, 10000);
    TKnooppunt* b2 = Knoop_("B2", 10480, 10000);
    ASSERT_TRUE(ls && b1 && b2);
    Kabel(ls, b1, "Kabel B1", streng, 80);
    Kabel(b1, b2, "Kabel B2", streng, 80);
    ASSERT_NE(Element(b2, ekBelasting,
                      [](TKardonObject& o) {
                        auto& l = static_cast<TBelasting&>(o);
                        l.Naam = "Last B2";
                        l.GedragSoort = bgS;
                        l.Pa = l.Pb = l.Pc = 0.004 / 3;
                      }),
              nullptr);
    ASSERT_NO_FATAL_FAILURE(KlikOp(v_, b1));
    const TKnooppuntPresentatie* p1 = OpHetBlad(v_, b1);
    const TPoint plek{p1->X + 80, p1->Y + 20};
    const double z = v_.ActiveSheet->NetwerkSheet.Z;
    const TPoint o = v_.SheetOffset();
    const int32_t x = o.X + int32_t(std::lround(z * plek.X)), y = o.Y + int32_t(std::lround(z * plek.Y));
    v_.FormMouseDown(TMuisKnop::Rechts, {}, x, y);
    v_.FormMouseUp(TMuisKnop::Rechts, {}, x, y);
    vul_ = [huis](TKardonObject& o) {
      auto& h = static_cast<TAansluiting&>(o);
      h.Naam = "Huis B1";
      h.Lengte = 15;
      CopyCableType(*huis, *h.Kabeltype);
    };
    const size_t voor = b1->ElementLijst.size();
    v_.MNieuwElement(ekAansluiting, false);
    vul_ = nullptr;
    ASSERT_EQ(b1->ElementLijst.size(), voor + 1);
    KlikOpPunt(v_, 20000, 20000);
  }
};

std::vector<TPoint> Hoeken(const TTak& t) {
  const auto* p = static_cast<const TTakPresentatie*>(t.Presentaties.at(0));
  std::vector<TPoint> r;
  for (const THoekPunt* h : p->FirstHoeken) r.push_back({h->X, h->Y});
  for (auto h = p->SecHoeken.rbegin(); h != p->SecHoeken.rend(); ++h) r.push_back({(*h)->X, (*h)->Y});
  return r;
}

class VerplaatsteKnoop : public TBladTest<> {};

// B2 dragged 60 units right and 40 down, as the newcomer did: the cable from B1 bends where
// its straight line had its middle, which is where Huis B1's symbol stands; it takes a route
// that runs through no symbol, square and from B1's rail to B2's, nor along a symbol's edge.
TEST_F(VerplaatsteKnoop, AMovedNodesCableRunsThroughNoSymbol) {
  TNetwerkForm f(nullptr);
  f.resize(1600, 900);
  f.show();
  TVoeding net(f.Venster());
  ASSERT_NO_FATAL_FAILURE(net.Bouw());
  TNetwerkVenster& v = f.Venster();
  TKnooppunt* b1 = Knoop(v.Net(), "B1");
  TKnooppunt* b2 = Knoop(v.Net(), "B2");
  TTak* kabel = b2->SecTakken.at(0);
  const std::vector<TPoint> voor = Hoeken(*kabel);
  const TPoint van{OpHetBlad(v, b2)->X, OpHetBlad(v, b2)->Y};
  ASSERT_NO_FATAL_FAILURE(SleepKnoop(v, b2, 60, 40));
  ASSERT_EQ(OpHetBlad(v, b2)->X, van.X + 60);
  ASSERT_EQ(OpHetBlad(v, b2)->Y, van.Y + 40);
  const std::vector<TPoint> na = Hoeken(*kabel);
  ASSERT_GE(na.size(), 2u);
  for (size_t i = 1; i < na.size(); ++i)
    EXPECT_TRUE(na[i - 1].X == na[i].X || na[i - 1].Y == na[i].Y) << "piece " << i << " not square";
  TSegment r1, r2;
  GetNodeConnectionRange(*OpHetBlad(v, b1), r1);
  GetNodeConnectionRange(*OpHetBlad(v, b2), r2);
  EXPECT_TRUE(IsPointInRect(na.front().X, na.front().Y, {r1.X1, r1.Y1, r1.X2, r1.Y2}));
  EXPECT_TRUE(IsPointInRect(na.back().X, na.back().Y, {r2.X1, r2.Y1, r2.X2, r2.Y2}));
  for (const TVak& s : Symbolen(v.Net(), v.ActiveSheet)) {
    if (s.Van == b1 || s.Van == b2) continue;
    for (const TLijn& l : Lijnen(v.Net(), v.ActiveSheet))
      if (l.Van == kabel) EXPECT_FALSE(Raakt(s.R, l)) << l.Wie << " through or along " << s.Wie << " " << Tekst(s.R);
  }
  const fs::path plaatjes = test::Schermafdrukken();
  fs::create_directories(plaatjes);
  KlikOpPunt(v, 20000, 20000);
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString((plaatjes / "verplaatsteknoop.png").string())));
  // The drag and the route it took are one step back.
  v.MEditUndo(0);
  EXPECT_EQ(Hoeken(*kabel), voor);
  EXPECT_EQ(OpHetBlad(v, b2)->X, van.X);
}

}  // namespace
}  // namespace verplaatsteknoop_gui_test
}  // namespace wexa
