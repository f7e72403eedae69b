// The detail window's logic: which buttons show per page and calculation, the layout
// metrics, the browse lists, and the node page's columns that painting, width and clicks share.
#include <gtest/gtest.h>

#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/testnetwerk.h"
#include "core/windows/detail/detailinfo.h"
#include "platform/errors.h"
#include "platform/recordingcanvas.h"

namespace wexa {
namespace {

using model_testnet::TestNetwerk;

// Runs every row twice on the same object: once with an empty result set, where both buttons must
// be off, and once with just that row's kind included. No result object is attached in either run,
// so the flags come from the page, the object's type, the kind, the sub-result and the set.
TEST(DetailInfo, ResultButtonsPerPageAndKind) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TTak* kabel = t.Branch(tkKabel, a, b);
  TTak* trafo = t.Branch(tkTrafo, a, b);
  TDwTrafo* drie = t.ThreeWinding(a, b, t.Node());
  TElement* e = t.Element(ekBelasting, a);
  struct Geval {
    TDetailPagina pagina;
    TKardonObject* object;
    TBerekening soort;
    TSubBerekening lf;
    bool detail, grafiek;
  };
  using P = TDetailPagina;
  const Geval gevallen[] = {
      {P::Knooppunt, a, bB, sbGeen, true, false},    {P::Knooppunt, a, b9LF, sbGeen, true, true},
      {P::Knooppunt, a, b9H, sbGeen, true, true},    {P::Knooppunt, a, bLF, sbLFp, true, false},
      {P::Knooppunt, a, bLF, sbLF, false, false},    {P::Knooppunt, a, bSV, sbGeen, false, false},
      {P::Knooppunt, a, bFl, sbGeen, false, false},  {P::Tak, kabel, bWexa, sbGeen, true, false},
      {P::Tak, trafo, bWexa, sbGeen, false, false},  {P::Tak, kabel, bKRT, sbGeen, true, true},
      {P::Tak, trafo, bKRT, sbGeen, true, false},    {P::Tak, kabel, b9LF, sbGeen, false, true},
      {P::Tak, drie, bB, sbGeen, true, false},       {P::Tak, drie, b9LF, sbGeen, false, false},
      {P::Element, e, bWexa, sbGeen, true, false},   {P::Element, e, b9LF, sbGeen, false, true},
      {P::Element, e, bLS, sbGeen, true, false},     {P::Secundair, e, bLS, sbGeen, false, false},
  };
  for (const Geval& g : gevallen) {
    g.object->Resultaten.Clear();
    // Both flags start as true, so a path that returns without writing them shows up as a failure.
    bool detail = true, grafiek = true;
    DetailResultaatKnoppen(g.pagina, g.object, g.soort, g.lf, detail, grafiek);
    EXPECT_FALSE(detail || grafiek) << "without results";
    g.object->Resultaten.Include(g.soort);
    DetailResultaatKnoppen(g.pagina, g.object, g.soort, g.lf, detail, grafiek);
    EXPECT_EQ(detail, g.detail) << static_cast<int>(g.pagina) << " kind " << static_cast<int>(g.soort);
    EXPECT_EQ(grafiek, g.grafiek) << static_cast<int>(g.pagina) << " kind " << static_cast<int>(g.soort);
  }
  bool detail = true, grafiek = true;
  DetailResultaatKnoppen(P::Knooppunt, nullptr, bB, sbGeen, detail, grafiek);
  EXPECT_FALSE(detail || grafiek);
}

TEST(DetailInfo, MetricsFollowTheWindowHeight) {
  struct Geval {
    int32_t hoogte, balk, midden, element;
  };
  // In these rows the element line lies 115 below the bar (320 - 205, 400 - 285, 261 - 146), and
  // the branch middle is half of the bar plus 5: 205 gives 105, 285 gives 145, 146 gives 75.5 and
  // so 76.
  for (const Geval& g : {Geval{518, 205, 105, 320}, Geval{700, 285, 145, 400}, Geval{400, 146, 76, 261}}) {
    const TDetailPaintMetrics m = ComputePaintMetrics(g.hoogte, 0);
    EXPECT_EQ(m.NodeBarY, g.balk) << g.hoogte;
    EXPECT_EQ(m.NodeBranchMidY, g.midden) << g.hoogte;
    EXPECT_EQ(m.NodeElementY, g.element) << g.hoogte;
  }
  EXPECT_EQ(ComputePaintMetrics(518, 50).NodeColumnPitch, 170);
  // The point is scaled and then shifted by the origin, and halves round to the even number: 100 +
  // 15 * 2.5 = 137.5 gives 138, while 7 * 1.5 = 10.5 gives 10.
  EXPECT_EQ(ScaleCoord(15, 100, 2.5), 138);
  EXPECT_EQ(ScaleCoord(7, 0, 1.5), 10);
  // The sum of 4,000,000,000 does not fit 32 bits and must throw instead of wrapping to a wrong
  // place.
  EXPECT_THROW(ScaleCoord(2000000000, 2000000000, 1.0), EWexaError);
}

// The options exist from the constructor body until the destructor body. The member d is built
// before that and destroyed after it, so its own construction and destruction run without options.
struct DetailInfoNet : TestNetwerk {
  DetailInfoNet() {
    CreateProgramOptions();
    // With this option set, the edit caption follows Setup's last argument: false gives
    // "Bekijken", true gives "Bewerken".
    ProgramOptions->EditVerhindering = true;
  }
  ~DetailInfoNet() { FreeProgramOptions(); }
  TDetailInfo d;
};

TEST(DetailInfo, SetupChoosesThePageAndBrowsesTheSelection) {
  DetailInfoNet t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TKnooppunt* c = t.Node();
  TTak* kabel = t.Branch(tkKabel, a, b);
  // Nothing selected, nothing given: the node page without a node.
  t.d.Setup(t.net, t.sheet, nullptr, nullptr, nullptr, nullptr, bLF, gvL, false);
  EXPECT_EQ(t.d.Pagina(), TDetailPagina::Knooppunt);
  EXPECT_EQ(t.d.ThisKnooppunt, nullptr);
  EXPECT_FALSE(t.d.Knoppen().EditEnabled);
  EXPECT_FALSE(t.d.Knoppen().DetailZichtbaar || t.d.Knoppen().GrafiekZichtbaar);
  EXPECT_EQ(t.d.EditCaption(), "Bekijken");
  // A node not selected is shown; next goes to the first selected visible one.
  b->Selected = c->Selected = true;
  c->Presentaties[0]->Visible = false;  // selected but not visible: skipped
  kabel->Selected = true;
  t.d.Setup(t.net, t.sheet, a, nullptr, nullptr, nullptr, bLF, gvL, true);
  EXPECT_EQ(t.d.EditCaption(), "Bewerken");
  EXPECT_EQ(t.d.ThisKnooppunt, a);
  EXPECT_EQ(t.d.ThisTakKardonObject, kabel) << "every page gets its current object";
  EXPECT_FALSE(t.d.Knoppen().VorigeEnabled);
  EXPECT_TRUE(t.d.Knoppen().VolgendeEnabled);
  ASSERT_TRUE(t.d.VolgendeSpeedButtonClick());
  EXPECT_EQ(t.d.ThisKnooppunt, b);
  EXPECT_FALSE(t.d.VolgendeSpeedButtonClick()) << "c is not visible on the sheet";
  // Node a was shown without being selected, so it may drop out of the browse list after the step.
  // Then b is alone in the list and there is no previous node to go back to.
  EXPECT_TRUE(t.d.Knoppen().VorigeEnabled || t.d.SelectedKnoopLijst.size() == 1);
  // Nothing given: the first page with a current object.
  a->Selected = b->Selected = false;
  // Node c is still selected here, but its presentation is hidden, so no node qualifies and the
  // selected cable decides the page.
  t.d.Setup(t.net, t.sheet, nullptr, nullptr, nullptr, nullptr, bLF, gvL, false);
  EXPECT_EQ(t.d.Pagina(), TDetailPagina::Tak);
  t.d.FormShow();
  t.d.EditButtonClick();
  EXPECT_EQ(t.d.GetToBeEditedKardonObject(), kabel);
  // Showing the window again must drop the object that the edit button stored, or an old request
  // would survive into the next use.
  t.d.FormShow();
  EXPECT_EQ(t.d.GetToBeEditedKardonObject(), nullptr);
}

TEST(DetailInfo, NodeColumnsServePaintingWidthAndClicks) {
  DetailInfoNet t;
  TKnooppunt* n = t.Node();
  TKnooppunt* b = t.Node();
  TKnooppunt* c = t.Node();
  TKnooppunt* d2 = t.Node();
  TKnooppunt* d3 = t.Node();
  TDwTrafo* drie = t.ThreeWinding(n, d2, d3);
  TTak* k1 = t.Branch(tkKabel, n, b);
  TTak* k2 = t.Branch(tkKabel, n, c);
  TTak* k3 = t.Branch(tkKabel, n, b);
  TTak* k4 = t.Branch(tkKabel, d2, n);  // far end also a node of the transformer: appended
  TElement* weg = t.Element(ekBelasting, n);
  TElement* e2 = t.Element(ekBelasting, n);
  weg->VariantDeleted = true;
  ASSERT_FALSE(IsElementActive(weg));
  t.d.Setup(t.net, t.sheet, n, nullptr, nullptr, nullptr, bLF, gvL, false);
  TRecordingCanvas canvas;
  t.d.PaintNodeResults(canvas, 800, 1.0, 0, 0, 8, true, 0);
  // The three-winding transformer takes two columns, one for each of its other nodes d2 and d3. k3
  // was made after k2 but stands before it, next to k1, because both run to b.
  const std::vector<TKardonObject*> boven = {drie, drie, k4, k1, k3, k2};
  EXPECT_EQ(t.d.TakToOtherKnoopLijst, boven);
  EXPECT_EQ(t.d.OtherKnoopLijst, (std::vector<TKnooppunt*>{d2, d3, d2, b, b, c}));
  EXPECT_EQ(t.d.ElementKolommen, (std::vector<TElement*>{e2}));
  // SecTakken are met first (k4), then FirstTakken grouped by far end.
  EXPECT_EQ(t.d.NodePanelWidth(), 6 * 120 + 150 + 10);
  const TDetailPaintMetrics& m = t.d.DetailPaintMetrics;
  // The first element column holds the active element, not the deleted one before it.
  EXPECT_EQ(t.d.PaintBoxMouseDown(m.NodeElementX, m.NodeBarY + 20), TDetailKlik::Element);
  EXPECT_EQ(t.d.ThisElement, e2);
  EXPECT_EQ(t.d.Pagina(), TDetailPagina::Element);
  // Back on the node: column 4 above the bar is the second cable to b, its name row is b.
  t.d.FillSelectedKnoopLijst(n);
  t.d.PageControlChange(TDetailPagina::Knooppunt);
  EXPECT_EQ(t.d.PaintBoxMouseDown(m.NodeBranchX + 4 * m.NodeColumnPitch, m.NodeBranchMidY), TDetailKlik::Tak);
  EXPECT_EQ(t.d.ThisTakKardonObject, k3);
  t.d.PageControlChange(TDetailPagina::Knooppunt);
  EXPECT_EQ(t.d.PaintBoxMouseDown(m.NodeBranchX + 5 * m.NodeColumnPitch + 50, m.NodeFarEndY), TDetailKlik::Knooppunt);
  EXPECT_EQ(t.d.ThisKnooppunt, c);
  EXPECT_EQ(t.d.PaintBoxMouseDown(5, 5), TDetailKlik::Niets);
}

TEST(DetailInfo, BranchPageClicksAndCharts) {
  DetailInfoNet t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TKnooppunt* c = t.Node();
  TDwTrafo* drie = t.ThreeWinding(a, b, c);
  TTak* kabel = t.Branch(tkKabel, a, b);
  t.d.Setup(t.net, t.sheet, nullptr, drie, nullptr, nullptr, b9LF, gvL, false);
  // A three-winding transformer has its second node at the upper right and its third at the lower
  // right. An ordinary branch has its second node at the lower left, which is why the same point
  // gives b for the cable further down.
  EXPECT_EQ(t.d.PaintBoxMouseDown(50, 330), TDetailKlik::Niets) << "no second end at the lower left";
  EXPECT_EQ(t.d.PaintBoxMouseDown(160, 330), TDetailKlik::Knooppunt);
  EXPECT_EQ(t.d.ThisKnooppunt, c);
  t.d.Setup(t.net, t.sheet, nullptr, drie, nullptr, nullptr, b9LF, gvL, false);
  EXPECT_EQ(t.d.PaintBoxMouseDown(160, 20), TDetailKlik::Knooppunt);
  EXPECT_EQ(t.d.ThisKnooppunt, b);
  kabel->Resultaten.Include(b9LF);
  t.d.Setup(t.net, t.sheet, nullptr, kabel, nullptr, nullptr, b9LF, gvL, false);
  // A cable with this kind of result orders two vector charts, one for each end.
  const std::vector<TDetailGrafiekOpdracht> verwacht = {{TDetailGrafiekSoort::Vector, kabel, 1},
                                                        {TDetailGrafiekSoort::Vector, kabel, 2}};
  EXPECT_EQ(t.d.GrafiekButtonClick(), verwacht);
  EXPECT_EQ(t.d.PaintBoxMouseDown(50, 330), TDetailKlik::Knooppunt);
  EXPECT_EQ(t.d.ThisKnooppunt, b);
}

}  // namespace
}  // namespace wexa
