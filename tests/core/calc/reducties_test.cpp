/*
 * Checks the functions that reduce a result's series over the moments to a single minimum or
 * maximum, and those that build a list of timed values. A side and a code, or a code alone, pick
 * the series; a series that is empty, absent or not found at that side gives 0. The load flow
 * results (LF) also carry Berekend, which leaves out moments that were not calculated. Most tests
 * fill the records by hand, and one hangs them on a real network to follow who frees them.
 */
#include "core/calc/reducties.h"

#include <gtest/gtest.h>

#include "core/model/aanmaken.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/resultaten.h"
#include "core/model/vrijgeven.h"

namespace wexa {
namespace {

TEST(Reductions, LoadFlowCountsOnlyCalculatedMoments) {
  TLFKnoopResult node;
  // The lowest value, 0.98, sits in the moment that is not calculated, so the minimum has to be
  // 1.02. The comparisons allow a margin because the values are stored as floats.
  node.Umod = {1.02f, 0.98f, 1.05f};
  node.Berekend = {true, false, true};
  EXPECT_NEAR(GetLFNodeVoltageMinimum(node, 0), 1.02, 1e-6);
  EXPECT_NEAR(GetLFNodeVoltageMaximum(node, 0), 1.05, 1e-6);
  EXPECT_EQ(GetLFNodeVoltageMinimum(node, 1), 0);
  node.Berekend = {false, false, false};
  EXPECT_EQ(GetLFNodeVoltageMinimum(node, 0), 0);
  EXPECT_EQ(GetLFNodeVoltageMaximum(node, 0), 0);

  TLFTakResult branch;
  branch.Berekend = {true, true};
  branch.I2 = {4, 9};
  branch.NieuweTrapstand = {-3, 2};
  branch.Pverlies = {0.5f, 0.25f};
  // Code 4 at side 2 reads I2, while codes 7 and 8 read the tap position and the losses, which
  // belong to the branch as a whole and so to side 0.
  EXPECT_EQ(GetLFBranchResultMaximum(branch, 2, 4), 9);
  EXPECT_EQ(GetLFBranchResultMinimum(branch, 0, 7), -3);
  EXPECT_EQ(GetLFBranchResultMinimum(branch, 0, 8), 0.25);
  EXPECT_EQ(GetLFBranchResultMaximum(branch, 1, 4), 0);  // no entries at that end
  EXPECT_EQ(GetLFBranchResultMaximum(branch, 0, 4), 0);  // not a code of side 0
  EXPECT_EQ(GetLFBranchResultMaximum(branch, 3, 4), 0);

  TLFElementResult element;
  element.Berekend = {true, true, false};
  element.S = {3, 1, 0.5f};
  // The 0.5 belongs to the moment left out, so 1 is the lowest.
  EXPECT_EQ(GetLFElementResultMinimum(element, 3), 1);
  EXPECT_EQ(GetLFElementResultMaximum(element, 9), 0);
}

TEST(Reductions, ThreeWindingTransformersAndTransformerLoadsOverCalculatedMoments) {
  TLFDwTrafoResult dw;
  // The second moment holds an extreme in each series (99, 0.1, -40, 0 and 120). Were it counted,
  // one of the two expected values in each row that reads a series would change.
  dw.Berekend = {true, false, true};
  dw.I3 = {7, 99, 5};
  dw.Cos1 = {0.9f, 0.1f, 0.95f};
  dw.NieuweTrapstand = {4, -40, -2};
  dw.Pverlies = {1500, 0, 1200};
  dw.Belastinggraad = {61, 120, 64};
  struct TCase {
    int32_t side, code;
    double minimum, maximum;
  };
  // The rows expecting 0 pair a code with a side that has nothing for it: an empty I2, a current
  // at side 0, a side 4, and a tap position asked of side 1.
  const TCase cases[] = {{3, 4, 5, 7}, {1, 5, 0.9, 0.95}, {0, 7, -2, 4}, {0, 8, 1200, 1500}, {0, 6, 61, 64},
                         {2, 4, 0, 0}, {0, 4, 0, 0},      {4, 4, 0, 0},  {1, 7, 0, 0}};
  for (const TCase& c : cases) {
    EXPECT_NEAR(GetLFThreeWindingResultMinimum(dw, c.side, c.code), c.minimum, 1e-6) << c.side << " " << c.code;
    EXPECT_NEAR(GetLFThreeWindingResultMaximum(dw, c.side, c.code), c.maximum, 1e-6) << c.side << " " << c.code;
  }
  TLFTrafoBelResult load;
  // Here the first moment is left out; its 0.1 would be the lowest voltage and its 9 the highest
  // loss.
  load.Berekend = {false, true, true};
  load.Uls = {0.1f, 0.41f, 0.39f};
  load.Pverlies = {9, 3, 4};
  EXPECT_NEAR(GetLFTransformerLoadResultMinimum(load, 0), 0.39, 1e-6);
  EXPECT_NEAR(GetLFTransformerLoadResultMaximum(load, 0), 0.41, 1e-6);
  EXPECT_EQ(GetLFTransformerLoadResultMaximum(load, 8), 4);
  EXPECT_EQ(GetLFTransformerLoadResultMinimum(load, 1), 0);
  load.Berekend = {false, false, false};
  EXPECT_EQ(GetLFTransformerLoadResultMaximum(load, 0), 0);
}

// The records hang on their objects: a reader finds them there, and freeing the kind's
// results frees them (the sanitizer sees a leak otherwise) while other kinds leave them.
TEST(Reductions, ThreeWindingAndTransformerLoadRecordsHangOnTheirObjects) {
  InitializeModelGlobals();
  TNetwerk* n = CreateNetwork();
  TKnooppunt* a = CreateNode(n);
  TKnooppunt* b = CreateNode(n);
  TKnooppunt* c = CreateNode(n);
  // The test puts the objects in the lists itself. The freeing calls further down receive just the
  // network, so that is where they have to find them.
  n->KnoopLijst = {a, b, c};
  TDwTrafo* d = CreateThreeWindingTransformer(n, a, b, c);
  n->DwTrafoLijst.push_back(d);
  auto* tb = static_cast<TTrafoBel*>(CreateElement(ekTrafoBel, a));
  a->ElementLijst.push_back(tb);
  d->LFResult = new TLFDwTrafoResult();
  d->LFResult->Berekend = {true, true};
  d->LFResult->I3 = {12, 30};
  d->Resultaten.Include(bLF);
  tb->LFTrafoBelResult = new TLFTrafoBelResult();
  tb->LFTrafoBelResult->Berekend = {true, false};
  tb->LFTrafoBelResult->Uls = {0.41f, 0.38f};
  // The saved record is a second, separately owned one: freeing the current results must leave it,
  // and FreeAllSavedResults removes it.
  tb->SaveLFTrafoBelResult = new TLFTrafoBelResult();
  tb->Resultaten.Include(bLF);
  EXPECT_EQ(GetLFThreeWindingResultMaximum(*n->DwTrafoLijst.front()->LFResult, 3, 4), 30);
  EXPECT_NEAR(GetLFTransformerLoadResultMinimum(*tb->LFTrafoBelResult, 0), 0.41, 1e-6);
  // Freeing another kind of calculation must not touch these records.
  FreeAllResults(*n, TBerekeningSet{bLS});
  EXPECT_NE(d->LFResult, nullptr);
  EXPECT_NE(tb->LFTrafoBelResult, nullptr);
  FreeAllResults(*n, TBerekeningSet{bLF});
  EXPECT_EQ(d->LFResult, nullptr);
  EXPECT_EQ(tb->LFTrafoBelResult, nullptr);
  EXPECT_NE(tb->SaveLFTrafoBelResult, nullptr);
  FreeAllSavedResults(*n, TBerekeningSet{bLF});
  EXPECT_EQ(tb->SaveLFTrafoBelResult, nullptr);
  tb->LFTrafoBelResult = new TLFTrafoBelResult();  // freed with its object
  d->LFResult = new TLFDwTrafoResult();
  ClearNetwork(*n);
  FreeNetwork(n);
}

TEST(Reductions, NetworkLoadingByValueAndByMagnitude) {
  TLSElementResult r;
  // By value the extremes are -12 and 5. By magnitude they are -3 and -12, since 3 is the smallest
  // size and 12 the largest; the value returned keeps its sign.
  r.Imin = {-12, 5, -3};
  EXPECT_EQ(GetLSElementResultMinimum(r, 8, false), -12);
  EXPECT_EQ(GetLSElementResultMinimum(r, 8, true), -3);
  EXPECT_EQ(GetLSElementResultMaximum(r, 8, false), 5);
  EXPECT_EQ(GetLSElementResultMaximum(r, 8, true), -12);
  EXPECT_EQ(GetLSElementResultMaximum(r, 9, false), 0);  // an empty array
  EXPECT_EQ(GetLSElementResultMaximum(r, 1, false), 0);  // no voltages behind the connection
  // Code 5 reads the voltages behind the connection, which exist only once Uachter is set. The
  // test frees this record itself and clears the pointer so that none is left dangling.
  r.Uachter = new TLSKnoopResult();
  r.Uachter->dVmax = {2, -4};
  EXPECT_EQ(GetLSElementResultMaximum(r, 5, true), -4);
  delete r.Uachter;
  r.Uachter = nullptr;

  TLSKnoopResult node;
  // The node functions take no magnitude flag and compare by value, so -5 is the minimum although
  // it is larger in size.
  node.Uhmax = {-5, 1};
  EXPECT_EQ(GetLSNodeResultMaximum(node, 7), 1);
  EXPECT_EQ(GetLSNodeResultMinimum(node, 7), -5);
  EXPECT_EQ(GetLSNodeResultMinimum(node, 8), 0);
}

TEST(Reductions, NetworkLoadingFlags) {
  TLSTakResult branch;
  // Flags reduce as 1 and 0: a maximum of 1 means set at some moment, a minimum of 0 means not set
  // at all of them.
  branch.OvervoedMax = {false, true};
  EXPECT_EQ(GetLSBranchResultMaximum(branch, 0, 20, false), 1);
  EXPECT_EQ(GetLSBranchResultMinimum(branch, 0, 20, false), 0);
  EXPECT_EQ(GetLSBranchResultMaximum(branch, 0, 19, false), 0);
  TLSElementResult element;
  element.InverterUit = {false, false};
  EXPECT_EQ(GetLSElementResultMaximum(element, 24, false), 0);
  element.InverterUit.back() = true;
  EXPECT_EQ(GetLSElementResultMaximum(element, 24, false), 1);
}

TEST(Reductions, BranchLossesTapsAndEnds) {
  TLSTakResult r;
  // A zero in the first moment counts as the minimum, as in {0, 4, 2}. A zero in a later moment is
  // passed over, so {3, 0, 2} gives 2.
  r.Pverlies = {0, 4, 2};
  EXPECT_EQ(GetLSBranchResultMinimum(r, 0, 16, false), 0);
  EXPECT_EQ(GetLSBranchResultMaximum(r, 0, 16, false), 4);
  r.Pverlies = {3, 0, 2};
  EXPECT_EQ(GetLSBranchResultMinimum(r, 0, 16, false), 2);
  EXPECT_EQ(GetLSBranchResultMaximum(r, 0, 16, false), 3);
  // For losses the last argument selects the Pverlies_laag series instead of comparing by
  // magnitude.
  r.Pverlies_laag = {1.5f, 7};
  EXPECT_EQ(GetLSBranchResultMinimum(r, 0, 16, true), 1.5);
  EXPECT_EQ(GetLSBranchResultMaximum(r, 0, 16, true), 7);

  TTrapstandPaar a, b;
  a[1] = 3;
  a[2] = 5;
  b[1] = 2;
  b[2] = 4;
  // Each moment holds a pair of tap positions and both take part: from 3, 5, 2 and 4 the extremes
  // are 2 and 5.
  r.NieuweTrapstanden = {a, b};
  EXPECT_EQ(GetLSBranchResultMinimum(r, 0, 23, false), 2);
  EXPECT_EQ(GetLSBranchResultMaximum(r, 0, 23, false), 5);

  r.I2hmax = {1, -8};
  EXPECT_EQ(GetLSBranchResultMaximum(r, 2, 11, true), -8);
  EXPECT_EQ(GetLSBranchResultMaximum(r, 1, 11, true), 0);
  // U1 is still null here, and a missing voltage record gives 0 just as an empty series does.
  EXPECT_EQ(GetLSBranchResultMaximum(r, 1, 0, false), 0);  // no voltage result at that end
  r.U1 = new TLSKnoopResult();
  r.U1->Umax = {230, 236};
  EXPECT_EQ(GetLSBranchResultMaximum(r, 1, 1, false), 236);
  EXPECT_EQ(GetLSBranchResultMaximum(r, 0, 1, false), 0);
  delete r.U1;
  r.U1 = nullptr;
}

TEST(TimeValueArrays, AppendOnlyChanges) {
  TTijdWaardeArray items;
  // The step from 100 to 100.5 is too small to be kept, while 102 is stored as a second item with
  // its own time and a duration of 0.
  AppendTimeValueIfChanged(items, 1, 100);
  AppendTimeValueIfChanged(items, 2, 100.5);
  AppendTimeValueIfChanged(items, 3, 102);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Tijd, 1);
  EXPECT_EQ(items[1].Tijd, 3);
  EXPECT_EQ(items[1].Tijdsduur, 0);
}

TEST(TimeValueArrays, EqualValuesLengthenTheLastItem) {
  TTijdWaardeArray items;
  // Equal values extend the last item, 2 + 3 = 5, and its start time stays 1.
  AddTimeValueIfChanged(items, 1, 5, 2);
  AddTimeValueIfChanged(items, 2, 5, 3);
  EXPECT_EQ(items.back().Tijdsduur, 5);
  // An open duration replaces the 5 gathered so far instead of being added to it.
  AddTimeValueIfChanged(items, 3, 5, OpenTijdsduur);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_DOUBLE_EQ(items[0].Tijdsduur, OpenTijdsduur);
  AddTimeValueIfChanged(items, 4, 5, OpenTijdsduur);
  EXPECT_DOUBLE_EQ(items[0].Tijdsduur, 1999.998);
  EXPECT_EQ(items[0].Tijd, 1);
  // A different value starts a new item with its own duration and leaves the first one as it was.
  AddTimeValueIfChanged(items, 5, 9, 1);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].Tijdsduur, 1);
}

}  // namespace
}  // namespace wexa
