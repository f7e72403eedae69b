// Every load-flow result, to the last bit, against files written by the code as it stood
// before the result writing was made leaner: all 28 voltages of every node result (of nodes,
// branch ends, elements and the back, PV and wind nodes of house connections), every current,
// power, loading, loss and flag of elements and branches, the colours and islands the run
// marks and the network's counts. The bundled examples, a generated area as the batch run
// calculates it, and generated networks of house connections, one of them with the
// statistical spread of load types (so the bounds differ from the values).
// Each object is one line holding a hash of all its bits, so a difference names the object.
// WEXA_WRITE_GOLDEN=1 writes the files instead of comparing.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "../bench/lfbenchnet.h"
#include "core/calc/batchnet.h"
#include "core/calc/kortsluittestnet.h"
#include "core/calc/lfassemblage.h"
#include "core/calc/lfresultaten.h"
#include "core/calc/lfspreiding.h"
#include "core/calc/lftestnet.h"
#include "core/calc/lfvelden.h"
#include "core/calc/loadflow.h"
#include "core/calc/model9.h"
#include "core/calc/model9bouw.h"
#include "core/calc/sparselu.h"
#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "goldenbestand.h"
#include "platform/stringlist.h"
#include "rekenomgeving.h"
#include "testpaths.h"

namespace wexa {
namespace lfuitkomsten_test {
namespace {

namespace fs = std::filesystem;

// The bits of the values of one object, hashed as they come.
struct TBits : golden::THash {
  void Flag(bool b) { Int(b ? 1 : 0); }
  void Complex(const TComplex& z) {
    Real(z.re);
    Real(z.im);
  }
  void Value(const TLF9Waarde& w) {
    for (int k = -1; k <= 2; ++k) Complex(w[k]);
  }
  void Band(const TLF9Band& b) {
    for (int k = -1; k <= 1; ++k) Complex(b[k]);
  }
  void RealBand(const TLF9RealBand& b) {
    for (int k = -1; k <= 1; ++k) Real(b[k]);
  }
  // A node result, or its absence.
  void Node(const TLF9KnoopResult* r) {
    Flag(r != nullptr);
    if (r == nullptr) return;
    for (const TLF9NodeQuantity& q : LF9NodeQuantities) Value(r->*q.Field);
    Complex(r->Ie);
  }
  // What the run marks on every object beside its result.
  void Marks(const TKardonObject& o, const TGeleiderArray<bool>& islands) {
    Int(o.ResultKleuren[b9LF]);
    for (int c = 1; c <= 9; ++c) Flag(islands[c]);
    Flag(o.Resultaten.Contains(b9LF));
    Flag(o.Resultaten.Contains(bQ9LF));
  }
};

std::string ElementLine(const TElement& e) {
  TBits b;
  b.Marks(e, e.WexaEiland);
  const TLF9ElementResult* r = e.LF9Result;
  b.Flag(r != nullptr);
  if (r != nullptr) {
    for (auto field : LF9ElementCurrents) b.Value(r->*field);
    b.Complex(r->Ie);
    for (const TLF9KnoopResult* u : {r->U, r->Uachter, r->Upv, r->Uwind}) b.Node(u);
    b.Flag(r->InverterUit);
    b.Real(r->Pkabelverlies);
    b.RealBand(r->Paccuinverterverlies);
    b.Band(r->S);
    b.RealBand(r->Belastinggraad);
    b.Real(r->Slip);
    b.Real(r->PCuRotor);
    b.Flag(r->Starting);
    b.Flag(r->Ondervoed);
    b.Flag(r->Overvoed);
    for (const TComplex* z : {&r->Details.Ian, &r->Details.Ibn, &r->Details.Icn, &r->Details.Iab, &r->Details.Iac,
                              &r->Details.Ibc, &r->Details.AansluitingAccu.S})
      b.Complex(*z);
  }
  b.Flag(e.QuickLF9Result != nullptr);
  return b.Text();
}

std::string BranchLine(const TTak& t) {
  TBits b;
  b.Marks(t, t.WexaEiland);
  const TLF9TakResult* r = t.LF9Result;
  b.Flag(r != nullptr);
  if (r != nullptr) {
    for (auto field : LF9BranchCurrents1) b.Value(r->*field);
    for (auto field : LF9BranchCurrents2) b.Value(r->*field);
    b.Complex(r->Ie);
    b.Node(r->U1);
    b.Node(r->U2);
    b.Band(r->S1);
    b.Band(r->S2);
    b.RealBand(r->S);
    b.Real(r->Pverlies);
    b.RealBand(r->Belastinggraad);
    b.Flag(r->Ondervoed);
    b.Flag(r->Overvoed);
  }
  b.Flag(t.QuickLF9Result != nullptr);
  return b.Text();
}

// One line per node, element and branch in list order, after the network's counts.
std::string ResultLines(const TNetwerk& net) {
  std::ostringstream out;
  if (const TLF9NetwerkResult* n = net.LF9Result)
    out << "N " << n->NOndervoed << ' ' << n->NOvervoed << ' ' << n->NOnderspanning << ' ' << n->NOverspanning << ' '
        << n->NOverbelastingObject << ' ' << n->NUitschakelingBeveiliging << '\n';
  for (const TKnooppunt* k : net.KnoopLijst) {
    TBits b;
    b.Marks(*k, k->WexaEiland);
    b.Node(k->LF9Result);
    b.Flag(k->QuickLF9Result != nullptr);
    out << 'K' << k->Nr << ' ' << b.Text() << '\n';
    int index = 0;
    for (const TElement* e : k->ElementLijst) out << " E" << ++index << ' ' << ElementLine(*e) << '\n';
  }
  for (const TTak* t : net.TakLijst) out << 'T' << t->Nr << ' ' << BranchLine(*t) << '\n';
  return out.str();
}

class LoadFlowResultsAsBefore : public calc_test::TRekenOmgeving {
 protected:

  // The full load flow as the batch run starts it, then the comparison with the file.
  void Check(TNetwerk& net, const std::string& name, const TLF9Control& control,
             const TCalculationOptions& options) {
    TStringList errors, warnings;
    ASSERT_TRUE(BerekenLF9(net, nullptr, control, options, &errors, &warnings)) << errors.Text();
    const std::string text = ResultLines(net);
    const fs::path file = golden::File("lf9-" + name + ".txt");
    if (golden::WrittenOnRequest(file, text)) return;
    const std::string expected = golden::ReadAll(file);
    ASSERT_FALSE(expected.empty()) << file;
    const std::string difference = golden::FirstDifference(text, expected);
    if (!difference.empty()) ADD_FAILURE() << name << ": " << difference;
  }
};

TEST_F(LoadFlowResultsAsBefore, BundledExamples) {
  for (const char* example : {"lv-example", "mv-example", "lv-geo-example"}) {
    const kortsluit_test::TBundledExample x(example);
    Check(*x.net, example, LF9ControlDefaults, ProgramOptions->Calc);
  }
}

// Copies of the examples as they stood when these files were written, which later changes to
// the bundled examples leave alone.
TEST_F(LoadFlowResultsAsBefore, CopiesOfTheExamples) {
  for (const char* copy : {"laagspanning", "middenspanning"}) {
    const kortsluit_test::TBundledExample x(copy, fs::path(testpaths::FixturesDir()) / "vast");
    Check(*x.net, std::string("vast-") + copy, LF9ControlDefaults, ProgramOptions->Calc);
  }
}

TEST_F(LoadFlowResultsAsBefore, GeneratedNetworks) {
  {
    bench::TBatchNet g(1000);
    Check(*g.t.net, "gebied", LF9ControlDefaults, ProgramOptions->Calc);
  }
  // House connections at every node, one in seven of four phases; constant-power loads, or
  // houses of a load type whose spread gives every quantity its own bounds.
  for (const bool loadTypes : {false, true}) {
    lf_bench::TGeneratedNet g(loadTypes ? 1 : 2, loadTypes);
    Check(*g.t.net, loadTypes ? "aansluitingen-spreiding" : "aansluitingen", lf_test::TestControl(),
          lf_test::TestOptions());
  }
}

bool Same(const TComplex& a, const TComplex& b) { return a.re == b.re && a.im == b.im; }

// Without spread the results are finished as they are written and each object's model goes
// at once: afterwards no object holds a model, every modelled object holds its quick result
// with both bounds equal to its value, and freeing the model again is harmless.
TEST(LoadFlowResultsWithoutSpread, EachObjectsModelGoesOnceItsResultsAreWritten) {
  lf_bench::TGeneratedNet g(1, false);
  TNetwerk& net = *g.t.net;
  const TCalculationOptions o = lf_test::TestOptions();
  int32_t N = 0, NNZ = 0;
  BouwGeleidermodel(net, false, ModelElementsLoadFlow, false, o.Wexa_WarmteWeerstand, N);
  ASSERT_GT(N, 0);
  ASSERT_FALSE(HasLF9SpreadGroups(net));
  TSparseComplexArray values;
  TSparseIntegerArray rows, cols;
  BouwAdmittantiematrix(net, N, 1, o.Frequentie, o.GeleiderTemperatuur, o.GeleiderTemperatuur, 1, 1, 1, 0, 0, 0, 0, 0,
                        1, 1, true, false, values, rows, cols, NNZ);
  TNodeComplexArray rhs(static_cast<size_t>(N) + 1), v(rhs.size());
  SetSourceVoltages(net, 0, rhs, 0);
  TSparseMatrix factors;
  ASSERT_EQ(FactoriseerEnLos(factors, N, NNZ, values, rows, cols, rhs, v), SolverOk);
  WriteAndFinishLF9Results(net, 1, v);
  int32_t elements = 0;
  for (const TKnooppunt* k : net.KnoopLijst) {
    EXPECT_EQ(NodeModel(k), nullptr);
    ASSERT_NE(k->QuickLF9Result, nullptr);
    EXPECT_TRUE(Same(k->QuickLF9Result->Uan[1], k->QuickLF9Result->Uan[0]));
    EXPECT_TRUE(Same(k->QuickLF9Result->Uan[-1], k->QuickLF9Result->Uan[0]));
    for (const TElement* e : k->ElementLijst) {
      ++elements;
      EXPECT_EQ(ElementModel(e), nullptr);
      ASSERT_NE(e->QuickLF9Result, nullptr);
      EXPECT_TRUE(Same(e->QuickLF9Result->Ia[1], e->QuickLF9Result->Ia[0]));
      if (GetElementKindCode(e) == ekAansluiting) {
        EXPECT_NE(e->QuickLF9Result->Uachter, nullptr);
      }
    }
  }
  EXPECT_GT(elements, 100);
  for (const TTak* t : net.TakLijst) {
    EXPECT_EQ(BranchModel(t), nullptr);
    ASSERT_NE(t->QuickLF9Result, nullptr);
    EXPECT_TRUE(Same(t->QuickLF9Result->I1a[-1], t->QuickLF9Result->I1a[0]));
    EXPECT_GT(t->QuickLF9Result->Belastinggraad[0], 0.0);
  }
  VrijGeleidermodel(net);
}

}  // namespace
}  // namespace lfuitkomsten_test
}  // namespace wexa
