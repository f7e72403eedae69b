// The matrix entry list of the nine-conductor model: appending beyond any estimate, the
// changes the fault studies make in place, the stamping of a closed protection, and the
// element records each kind keeps.
#include <gtest/gtest.h>

#include "../bench/lfbenchnet.h"
#include "core/calc/lfassemblage.h"
#include "core/calc/model9.h"
#include "core/calc/model9bouw.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "lftestnet.h"

namespace wexa {
namespace {

using lf_test::TLFNet;

bool Same(const TComplex& a, const TComplex& b) { return AreComplexEqual(a, b); }

// The lists are one-based: place 0 is unused and count is the last filled place, so three places
// with count 2 are already full. The exact zero leaves count at 2. The loop then fills places 3 to
// 1002, the last from k = 999, which gives 1.0 + 999 = 1000. The lists therefore need at least
// 1003 places.
TEST(MatrixEntries, AppendingGrowsTheListsAndSkipsExactZeros) {
  TSparseComplexArray values(3);
  TSparseIntegerArray rows(3), cols(3);
  int32_t count = 2;
  AppendSparseEntry(ComplexZero, 1, 2, values, rows, cols, count);
  EXPECT_EQ(count, 2);
  for (int32_t k = 0; k < 1000; ++k) AppendSparseEntry({1.0 + k, -1.0}, 1, 2, values, rows, cols, count);
  EXPECT_EQ(count, 1002);
  ASSERT_GE(values.size(), 1003u);
  EXPECT_TRUE(Same(values[1002], {1000.0, -1.0}));
  EXPECT_EQ(rows[1002], 1);
  EXPECT_EQ(cols[1002], 2);
  // Unlike AppendSparseEntry, this reserves a place even for a zero and returns its index, so that
  // a value can be written there later without searching or growing the lists.
  EXPECT_EQ(AppendSparsePosition(ComplexZero, 2, 1, values, rows, cols, count), 1003);
}

// Places 1 and 2 already hold the diagonals of equations 1 and 2, so the admittance is added there
// in place. The two couplings are appended with the opposite sign, (1,2) at place 3 and (2,1) at
// place 4, which brings count from 2 to 4.
TEST(MatrixEntries, AnAdmittanceBetweenTwoEquations) {
  TSparseComplexArray values(3, ComplexZero);
  TSparseIntegerArray rows{0, 1, 2}, cols{0, 1, 2};
  int32_t count = 2;
  AddComplexToVectors(1, 2, {2, 3}, values, rows, cols, count);
  EXPECT_EQ(count, 4);
  EXPECT_TRUE(Same(values[1], {2, 3}));
  EXPECT_TRUE(Same(values[2], {2, 3}));
  EXPECT_TRUE(Same(values[3], {-2, -3}));
  EXPECT_EQ(rows[3], 1);
  EXPECT_EQ(cols[3], 2);
  EXPECT_EQ(rows[4], 2);
  EXPECT_EQ(cols[4], 1);
  // A zero admittance appends no couplings, so count stays at 4.
  AddComplexToVectors(1, 2, ComplexZero, values, rows, cols, count);
  EXPECT_EQ(count, 4);
}

// Checks the places a protection remembers for its entries: M[c][1] is the coupling from Van to
// Naar and M[c][2] the one back. A trip rewrites the assembled values through these places,
// without building the matrix again.
TEST(MatrixEntries, AClosedFuseJoinsItsSidesAndATripOpensItOnce) {
  TLFNet t;
  TKnooppunt* mv = t.Node(10);
  TKnooppunt* a = t.Node(0.4);
  TKnooppunt* b = t.Node(0.4);
  t.Source(mv, 10);
  t.Transformer(mv, a);
  TKabel* cable = t.Cable(a, b, 100);
  TSmeltVeiligheid* fuse = CreateFuse(t.net, cable, 1);
  t.net->SecundairLijst.push_back(fuse);
  AddSecondaryPresentation(fuse, t.sheet)->KardonObjectPresentatie = cable->Presentaties.at(0);

  int32_t N = 0, NNZ = 0;
  BouwGeleidermodel(*t.net, false, ModelElementsShortCircuit, true, 1.0, N);
  TSparseComplexArray values;
  TSparseIntegerArray rows, cols;
  AssembleAdmittanceMatrixForStudies(*t.net, N, 1, 50, 20, 20, false, false, false, false, true, values, rows, cols,
                                     NNZ);
  const TWexa9Branch* B = BranchModel(cable);
  ASSERT_NE(B, nullptr);
  ASSERT_NE(B->FirstProt, nullptr);
  TWexaProtection& P = *B->FirstProt;
  for (int32_t c = 1; c <= 3; ++c) {
    const int32_t k = P.M[c][1];
    // The first N places are the diagonals, with the equation number as the index, so a coupling
    // must lie beyond N.
    ASSERT_GT(k, N);
    EXPECT_TRUE(Same(values[static_cast<size_t>(k)], -YmaxComplex));
    EXPECT_EQ(rows[static_cast<size_t>(k)], P.Van[c]);
    EXPECT_EQ(cols[static_cast<size_t>(k)], P.Naar[c]);
    EXPECT_EQ(rows[static_cast<size_t>(P.M[c][2])], P.Naar[c]);
  }
  EXPECT_EQ(P.M[0][1], 0);  // no earth-fault function: the neutral passes unswitched

  // Only conductor 2 is tripped. Its diagonal is kept first, because the closed fuse contributes
  // Ymax to it and that share has to disappear along with the two couplings.
  P.Uit[2] = true;
  const TComplex before = values[static_cast<size_t>(P.Van[2])];
  UpdateAllModelProtections(*t.net, values);
  EXPECT_TRUE(Same(values[static_cast<size_t>(P.M[2][1])], ComplexZero));
  EXPECT_TRUE(Same(values[static_cast<size_t>(P.M[2][2])], ComplexZero));
  EXPECT_NEAR(values[static_cast<size_t>(P.Van[2])].re, before.re - Ymax, 1e-6);
  // The couplings are set to zero, but the diagonal is changed by subtraction. A second update
  // with the same trip must therefore leave every value alone, or Ymax would be taken off twice.
  const TSparseComplexArray once = values;
  UpdateAllModelProtections(*t.net, values);
  for (size_t k = 1; k < values.size(); ++k) EXPECT_TRUE(Same(values[k], once[k]));
  EXPECT_TRUE(Same(values[static_cast<size_t>(P.M[1][1])], -YmaxComplex));  // the others stay closed
  VrijGeleidermodel(*t.net);
}

TEST(MatrixEntries, AModelWithoutEquationsIsAnEmptyMatrix) {
  TLFNet t;
  // NNZ starts at -1 so that the 0 expected below shows the assembly wrote it, even with no
  // equations.
  int32_t N = 0, NNZ = -1;
  BouwGeleidermodel(*t.net, false, ModelElementsLoadFlow, false, 1.0, N);
  TSparseComplexArray values;
  TSparseIntegerArray rows, cols;
  BouwAdmittantiematrix(*t.net, N, 1, 50, 20, 20, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, true, false, values, rows, cols, NNZ);
  EXPECT_EQ(N, 0);
  EXPECT_EQ(NNZ, 0);
  VrijGeleidermodel(*t.net);
}

// An element model keeps room only for the records its kind fills: a load none of the
// machine, inverter and battery records, a source its machine, a house connection its
// inverters and battery but no machine. An absent record reads as the cleared one.
TEST(ElementRecords, EachKindKeepsOnlyTheRecordsItFills) {
  lf_bench::TGeneratedNet g(1, false);
  TKnooppunt* node = g.t.net->KnoopLijst.back();
  // This is the only load that gets added by hand; the count of other kinds at the end relies on
  // it.
  g.t.Load(node, bgS, 0.002, 0.0005, 0, 0);
  int32_t N = 0, NNZ = 0;
  BouwGeleidermodel(*g.t.net, false, ModelElementsLoadFlow, false, 1.0, N);
  TSparseComplexArray values;
  TSparseIntegerArray rows, cols;
  BouwAdmittantiematrix(*g.t.net, N, 1, 50, 20, 20, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, true, false, values, rows, cols, NNZ);
  struct TKeeps {
    bool machine, pv, wind, accu, pvPotentieel;
  };
  const auto keeps = [](uint8_t kind) -> TKeeps {
    switch (kind) {
      case ekNetvoeding: return {true, false, false, false, false};
      case ekAansluiting: return {false, true, true, true, true};
      default: return {false, false, false, false, false};
    }
  };
  // Counts the elements met: sources, house connections and the rest.
  int32_t seen[3]{};
  for (TKnooppunt* k : g.t.net->KnoopLijst)
    for (TElement* e : k->ElementLijst) {
      TWexa9Element* E = ElementModel(e);
      ASSERT_NE(E, nullptr);
      const uint8_t kind = GetElementKindCode(e);
      ++seen[kind == ekNetvoeding ? 0 : kind == ekAansluiting ? 1 : 2];
      const TKeeps want = keeps(kind);
      EXPECT_EQ(E->MachineRecord().Present(), want.machine) << int(kind);
      EXPECT_EQ(E->PVRecord().Present(), want.pv) << int(kind);
      EXPECT_EQ(E->WindRecord().Present(), want.wind) << int(kind);
      EXPECT_EQ(E->AccuRecord().Present(), want.accu) << int(kind);
      EXPECT_EQ(E->PVpotentieelRecord().Present(), want.pvPotentieel) << int(kind);
      if (kind != ekBelasting) continue;
      // Read as cleared, and reading makes nothing.
      const TWexa9Element& C = *E;
      EXPECT_EQ(C.PV().InverterRendement, 100.0);
      EXPECT_FALSE(C.PV().aan);
      EXPECT_TRUE(Same(C.Machine().CY44[1][1], ComplexZero));
      EXPECT_EQ(C.Accu().M[4][4], 0);
      // Checked after the reads above, so it would fail if one of them had created the record.
      EXPECT_FALSE(E->PVRecord().Present());
      // The load's own record does hold an admittance, so the cleared values above are not simply
      // those of an unfilled model.
      EXPECT_FALSE(Same(E->Load.CY99[1][1], ComplexZero));
    }
  // Without these counts the loop could pass while a kind was missing from the network.
  EXPECT_EQ(seen[0], 1);
  EXPECT_GT(seen[1], 100);
  EXPECT_EQ(seen[2], 1);
  VrijGeleidermodel(*g.t.net);
}

}  // namespace
}  // namespace wexa
