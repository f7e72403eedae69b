// One hit test under the mouse on a generated sheet of 10,000 objects: a grid of 2,500 nodes
// with their names, a load at every node, cables joining each node to its right and lower
// neighbour where the grid allows (about 4,900), with their names, and 100 free texts. It runs
// on every mouse move: it should stay under a millisecond. "Miss" scans everything; "cable"
// finds a line of the last row, after every text block and every node and element symbol.
// "Result miss" does what "miss" does in result mode, where every node has two lines of
// results and every cable a current at both ends: the end texts of a node's cables share their
// default places, so the drawing moves most of them clear of each other.
#include <benchmark/benchmark.h>

#include <string>

#include "core/model/kardonobject.h"

#include "core/drawing/routering.h"
#include "core/drawing/tekstposities.h"
#include "core/editing/raaktest.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"

namespace {

using namespace wexa;

constexpr int GridSide = 50;
constexpr int Spacing = 200;

struct Sheet10k {
  TNetwerk* net = CreateNetwork();
  TSheet* sheet = CreateSheet(net);
  int objects = 0;

  TKnooppunt* NodeAt(int i, int j) {
    TKnooppunt* n = CreateNode(net);
    n->Naam = std::to_string(net->KnoopLijst.size());
    n->Naam.insert(0, 1, 'K');
    n->EditUpStrings.Add(n->Naam);
    n->ResultUpStrings.Add(n->Naam);
    n->ResultUpStrings.Add("U = 0,400 kV");
    net->KnoopLijst.push_back(n);
    TKnooppuntPresentatie* p = AddNodePresentation(n, sheet, i * Spacing, j * Spacing);
    // Mostly points; every tenth a rail, as in a street network with its cabinets.
    const bool rail = (i + j) % 10 == 0;
    p->Symbool = rail ? ksVerticaal : ksDichteCirkel;
    p->Grootte = rail ? 4 : 1;
    SetDefaultNodeTextOffsets(*p, 0, true);
    ++objects;
    TElement* e = CreateElement(ekBelasting, n);
    e->EditFirstStrings.Add("Belasting");
    n->ElementLijst.push_back(e);
    TElementPresentatie* ep = AddElementPresentation(e, sheet);
    ep->KnooppuntPresentatie = p;
    ep->Grootte = 1;
    PlaceElementPresentation(*e, *ep, 0, 0);
    SetDefaultElementTextOffsets(*e, *ep, true);
    ++objects;
    return n;
  }
  void Cable(TKnooppunt* a, TKnooppunt* b) {
    TTak* c = CreateBranch(net, tkKabel, a, b);
    c->EditMidStrings.Add("Kabel " + std::to_string(net->TakLijst.size()));
    c->ResultMidStrings.Add(c->EditMidStrings[0]);
    c->ResultFirstStrings.Add("I = 100 A");
    c->ResultSecStrings.Add("I = 100 A");
    net->TakLijst.push_back(c);
    a->FirstTakken.push_back(c);
    b->SecTakken.push_back(c);
    TTakPresentatie* p = AddBranchPresentation(c, sheet);
    p->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(a->Presentaties[0]);
    p->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(b->Presentaties[0]);
    RouteBranchPresentation(*c, *p, 0);
    SetDefaultBranchTextOffsets(*c, *p, 0, true);
    ++objects;
  }

  Sheet10k() {
    CreateProgramOptions();
    net->SheetLijst.push_back(sheet);
    TKnooppunt* grid[GridSide][GridSide];
    for (int j = 0; j < GridSide; ++j)
      for (int i = 0; i < GridSide; ++i) grid[i][j] = NodeAt(i, j);
    for (int j = 0; j < GridSide; ++j)
      for (int i = 0; i < GridSide; ++i) {
        if (i + 1 < GridSide) Cable(grid[i][j], grid[i + 1][j]);
        if (j + 1 < GridSide) Cable(grid[i][j], grid[i][j + 1]);
      }
    for (int k = 0; objects < 10000; ++k) {
      TTekst* t = CreateText(net);
      t->Strings.Add("Opmerking " + std::to_string(k));
      net->TekstLijst.push_back(t);
      AddTextPresentation(t, sheet, (k % GridSide) * Spacing + 50, -400 - (k / GridSide) * 50);
      ++objects;
    }
  }
  ~Sheet10k() {
    ClearNetwork(*net);
    FreeNetwork(net);
    FreeProgramOptions();
  }
};

Sheet10k& TheSheet() {
  static Sheet10k sheet;
  return sheet;
}

void Miss(benchmark::State& state, bool resultMode) {
  Sheet10k& s = TheSheet();
  for (auto _ : state) {
    TSheetHit hit = FindObjectAtPoint(*s.net, s.sheet, Spacing / 2 + 7, 1.0f, Spacing / 2 + 3, resultMode);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["objects"] = s.objects;
}

void BM_FindObjectAtPoint_Miss(benchmark::State& state) { Miss(state, false); }
BENCHMARK(BM_FindObjectAtPoint_Miss)->Unit(benchmark::kMicrosecond);
void BM_FindObjectAtPoint_ResultMiss(benchmark::State& state) { Miss(state, true); }
BENCHMARK(BM_FindObjectAtPoint_ResultMiss)->Unit(benchmark::kMicrosecond);

void BM_FindObjectAtPoint_Cable(benchmark::State& state) {
  Sheet10k& s = TheSheet();
  // A fifth along the middle segment of the vertical cable below the top node of the last
  // column but one: clear of its texts, which sit at the segment's middle.
  const TKnooppunt* top = s.net->KnoopLijst[GridSide - 2];
  const auto* cable = static_cast<const TTakPresentatie*>(top->FirstTakken.back()->Presentaties[0]);
  const THoekPunt* a = cable->FirstHoeken.back();
  const THoekPunt* b = cable->SecHoeken.back();
  const int32_t x = a->X + (b->X - a->X) / 5, y = a->Y + (b->Y - a->Y) / 5;
  TSheetHit hit;
  for (auto _ : state) {
    hit = FindObjectAtPoint(*s.net, s.sheet, x, 1.0f, y, false);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit"] = hit.Object != nullptr;
  state.counters["objects"] = s.objects;
}
BENCHMARK(BM_FindObjectAtPoint_Cable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
