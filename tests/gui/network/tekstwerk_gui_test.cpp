// The window lays its texts out beside its own thread: a grid mesh drawn through the window's
// commands, with loads at its nodes, after the load flow; a node dragged a grid step.
// While the search of the sheet as it is now is held back the window paints at once, the moved
// node's texts beside it where the finished layout had them, and the finished layout the window
// then shows and prints is the layout made anew.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bladbouw.h"
#include "core/drawing/tekstwerker.h"
#include "core/drawing/tekstwerkhulp.h"
#include "core/model/options.h"
#include "core/model/typecopy.h"
#include "core/typelib/typezoeken.h"
#include "testpaths.h"

namespace wexa {
namespace tekstwerk_gui_test {
namespace {

namespace fs = std::filesystem;
using namespace bladbouw;

// n x n nodes s units apart, 80 m cables between neighbours, a load of 3 kW at every node but
// the corner, which a transformer feeds from a 10 kV source.
class TMaasRaster : public TVensterBouw {
 public:
  explicit TMaasRaster(TNetwerkVenster& v) : TVensterBouw(v, {10100, 10100}) {}

  void Bouw(int32_t n, int32_t s) {
    const TKabeltype* kabel = FindCableTypeByName("4x150 Al XLPE");
    ASSERT_NE(kabel, nullptr);
    TKnooppunt* mv = Knoop_("Net MS", 9800, 10000, 10);
    ASSERT_NO_FATAL_FAILURE(Bron(mv));
    std::vector<TKnooppunt*> knopen;
    for (int32_t j = 0; j < n; ++j)
      for (int32_t i = 0; i < n; ++i)
        knopen.push_back(Knoop_("K" + std::to_string(i + 1) + std::to_string(j + 1), 10000 + i * s, 10000 + j * s));
    Trafo(mv, knopen.front(), "Trafo", FindTransformerTypeByName("1000 kVA 10/0,4 kV Dyn5"));
    const auto at = [&](int32_t i, int32_t j) { return knopen[size_t(j * n + i)]; };
    for (int32_t j = 0; j < n; ++j)
      for (int32_t i = 0; i < n; ++i) {
        if (i + 1 < n) Kabel(at(i, j), at(i + 1, j), "Kabel " + at(i, j)->Naam + "-" + at(i + 1, j)->Naam, kabel, 80);
        if (j + 1 < n) Kabel(at(i, j), at(i, j + 1), "Kabel " + at(i, j)->Naam + "-" + at(i, j + 1)->Naam, kabel, 80);
      }
    for (size_t k = 1; k < knopen.size(); ++k)
      ASSERT_NE(Last(knopen[k], "Last " + knopen[k]->Naam, 0.001, 0.00025), nullptr) << knopen[k]->Naam;
    vul_ = nullptr;
    KlikOpPunt(v_, 9000, 9000);  // nothing selected
    midden_ = at(n / 2, n / 2);
  }
  TKnooppunt* Midden() const { return midden_; }

 private:
  TKnooppunt* midden_ = nullptr;
};

class TekstenNaastHetVenster : public TBladTest<> {};

TEST_F(TekstenNaastHetVenster, ADraggedNodeIsPaintedAtOnceAndTheFinishedLayoutIsTheLayoutMadeAnew) {
  ui.Strict = false;
  const bool slepen = ProgramOptions->SleepVerhindering;
  ProgramOptions->SleepVerhindering = false;
  tekstwerk_test::TGate sluis;
  {
    TNetwerkForm f(nullptr);
    f.resize(1200, 800);
    f.show();
    TNetwerkVenster& v = f.Venster();
    TMaasRaster raster(v);
    ASSERT_NO_FATAL_FAILURE(raster.Bouw(3, 100));
    Bereken(v, b9LF);
    ASSERT_EQ(v.NetwerkMode, nmResult);
    (void)f.Tekening()->grab();  // the window's first paint
    TTextLayouts* teksten = TTextLayouts::Of(v.Net());
    ASSERT_NE(teksten, nullptr);
    const auto voor = TSheetTextLayout::For(v.Net(), v.ActiveSheet, true);
    // No search runs now: the hook may be set.
    teksten->BeforeSearch = [&] { sluis.Pass(); };

    // The middle node dragged a grid step down in two moves, pressed on its rail where no text
    // lies on it.
    TKnooppunt* k = raster.Midden();
    const TKnooppuntPresentatie* p = OpHetBlad(v, k);
    const TSheetTextLayout::TEntry* was = voor->Find(p);
    ASSERT_NE(was, nullptr);
    const int32_t hoogte = p->Y;
    sluis.Hold();
    ASSERT_NO_FATAL_FAILURE(SleepKnoop(v, k, 0, DrawingGridStep, 2));
    ASSERT_EQ(p->Y, hoogte + DrawingGridStep) << "the node was not dragged a grid step";
    // The paint returns while the search waits, with the node's texts where they stood beside it.
    const QImage beeld = f.Tekening()->grab().toImage();
    EXPECT_FALSE(teksten->Ready(v.ActiveSheet, true));
    const auto getoond = TSheetTextLayout::Shown(v.Net(), v.ActiveSheet, true);
    const TSheetTextLayout::TEntry* nu = getoond->Find(p);
    ASSERT_NE(nu, nullptr);
    EXPECT_EQ(nu->Offset[0], was->Offset[0]);
    EXPECT_EQ(nu->Box[0].Top, was->Box[0].Top + DrawingGridStep);
    const fs::path plaatjes = fs::path(testpaths::BinaryDir()) / "screenshots";
    fs::create_directories(plaatjes);
    EXPECT_TRUE(beeld.save(QString::fromStdString((plaatjes / "raster_gesleept_zoekend.png").string())));

    sluis.Open();
    const auto na = TSheetTextLayout::For(v.Net(), v.ActiveSheet, true);
    EXPECT_TRUE(teksten->Ready(v.ActiveSheet, true));
    tekstwerk_test::ExpectSameLayout(*na, *TSheetTextLayout::Make(v.Net(), v.ActiveSheet, true), "after the drag");
    QCoreApplication::processEvents();
    EXPECT_TRUE(
        f.Tekening()->grab().toImage().save(QString::fromStdString((plaatjes / "raster_gesleept_klaar.png").string())));
    teksten->BeforeSearch = nullptr;
  }
  ProgramOptions->SleepVerhindering = slepen;
}

}  // namespace
}  // namespace tekstwerk_gui_test
}  // namespace wexa
