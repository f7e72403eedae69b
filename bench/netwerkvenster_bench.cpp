// One edit's cycle in the network window on a generated sheet of 10,000 nodes (a 100 x 100
// grid, each row a chain of cables): the change dispatcher after a connection change
// (code 8), the ribbon state of the window, and painting the whole sheet on a 1920 x 1080
// QImage through the Qt canvas (aim: the three together under 100 ms); and each alone.
#include <benchmark/benchmark.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <memory>

#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/bladdiensten.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/canvas/qtcanvas.h"

namespace wexa {
namespace {

// 100 rows of 100 nodes, 200 apart, so the last node lies at (19800, 19800).
constexpr int32_t Rijen = 100, Kolommen = 100, Stap = 200;
constexpr int32_t Width = 1920, Height = 1080;

// The window with its generated network, shared by the benchmarks. The globals, run settings and
// program options are set up before the window is created, and the destructor goes the other way:
// first the window, then the options.
struct TBenchVenster {
  std::unique_ptr<TNetwerkVenster> v;
  TBenchVenster() {
    InitializeModelGlobals();
    InitializeCalcRunSettings();
    CreateProgramOptions();
    v = std::make_unique<TNetwerkVenster>();
    v->Blad = StandaardBladDiensten();
    v->SetDrawingSize(Width, Height);
    v->InitNieuwNetwerk();
    TNetwerk& n = *v->Netwerk();
    TSheet* blad = v->ActiveSheet;
    for (int32_t r = 0; r < Rijen; ++r) {
      // Reset for each row, so no cable joins two rows: 99 cables a row, 9,900 in all.
      TKnooppunt* vorige = nullptr;
      for (int32_t c = 0; c < Kolommen; ++c) {
        TKnooppunt* k = CreateNode(&n);
        k->Naam = "K" + std::to_string(r) + "_" + std::to_string(c);
        k->Unom = 0.4;
        AddNodePresentation(k, blad, c * Stap, r * Stap);
        n.KnoopLijst.push_back(k);
        if (vorige) {
          TTak* t = CreateBranch(&n, tkKabel, vorige, k);
          AddCablePart(static_cast<TKabel*>(t), false)->Lengte = 50;
          TTakPresentatie* p = AddBranchPresentation(t, blad);
          // Each node was given exactly one presentation above, so index 0 is the one on this
          // sheet. The cable's ends refer to it.
          p->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(vorige->Presentaties.at(0));
          p->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(k->Presentaties.at(0));
          n.TakLijst.push_back(t);
          // The cable is entered at both nodes as well as in TakLijst: as a first-end branch at
          // the previous node and as a second-end branch at this one.
          vorige->FirstTakken.push_back(t);
          k->SecTakken.push_back(t);
        }
        vorige = k;
      }
    }
    // Processes the finished network once before the zoom, so this first pass is not part of a
    // measurement.
    v->NetworkChanged(8);
    v->MZoomFull();
    // Selects the sixth node of the first row, so the ribbon state and the painting work with a
    // selection present.
    n.KnoopLijst.at(5)->Selected = true;
  }
  ~TBenchVenster() {
    v.reset();
    FreeProgramOptions();
  }
};

TBenchVenster& Venster() {
  static TBenchVenster b;
  return b;
}

// Painter and canvas live for one call only, so painting on the image has ended when it returns.
void Teken(TNetwerkVenster& v, QImage& image) {
  QPainter painter(&image);
  TQtCanvas canvas(painter);
  v.DrawNetwork(canvas);
}

void BM_EditCycle(benchmark::State& state) {
  TNetwerkVenster& v = *Venster().v;
  // Allocated once outside the loop; the iterations measure the painting and not the creation of
  // the image.
  QImage image(Width, Height, QImage::Format_RGB32);
  for (auto _ : state) {
    v.NetworkChanged(8);
    TActieStaatSet s = HideUnusedActions(OntwerpStaat());
    v.RibbonStaat(s);
    benchmark::DoNotOptimize(s);
    Teken(v, image);
  }
  state.counters["nodes"] = double(v.Net().KnoopLijst.size());
  state.counters["branches"] = double(v.Net().TakLijst.size());
}

void BM_NetworkChanged8(benchmark::State& state) {
  TNetwerkVenster& v = *Venster().v;
  for (auto _ : state) v.NetworkChanged(8);
}

// Starts each iteration from a fresh design state, because RibbonStaat changes the set it is
// given.
void BM_RibbonState(benchmark::State& state) {
  TNetwerkVenster& v = *Venster().v;
  for (auto _ : state) {
    TActieStaatSet s = HideUnusedActions(OntwerpStaat());
    v.RibbonStaat(s);
    benchmark::DoNotOptimize(s);
  }
}

void BM_DrawNetwork(benchmark::State& state) {
  TNetwerkVenster& v = *Venster().v;
  QImage image(Width, Height, QImage::Format_RGB32);
  for (auto _ : state) Teken(v, image);
}

BENCHMARK(BM_EditCycle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetworkChanged8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RibbonState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawNetwork)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wexa

int main(int argc, char** argv) {
  // Set before the application object exists, since Qt chooses its platform plugin in that
  // constructor. A value already in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
