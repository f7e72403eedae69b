// The map's 3D scene on a generated geographic network of 50,000 nodes (cables between
// neighbours of a grid, a house connection and a load with customer counts on every node):
// building the records and buffers, one frame's draw calls, the house-connection areas, and
// with the user interface and an OpenGL display the frames per second of the 3D view at
// 1280 x 800 with the bars (customer counts) and the node labels on. A summary of the figures
// is printed after the table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerkkopie.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenebouw.h"
#include "core/windows/map/vlakken.h"

#ifdef WEXA_BENCH_WITH_QT
#include <QtCore/QElapsedTimer>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>
#include <QtWidgets/QApplication>

#include "gui/map/glkaart.h"
#endif

namespace wexa {
namespace {

// Builds one generated network and one map window on the first call of Kaart() and shares them
// between the benchmarks, so an action ticked or a scene built by one is still there for the next.
// TBenchVenster hands the network and its sheet to the map window; its other overrides answer
// false or bGeen, or do nothing. Each benchmark calls Kaart() before its timed loop, which keeps
// the set-up out of the measurement. Three of them leave figures in gSamenvatting, which main
// prints after the run.
class TBenchVenster : public TKaartNetwerkVenster {
 public:
  explicit TBenchVenster(TNetwerk* n) : n_(n) {}
  TNetwerk* Netwerk() override { return n_; }
  const TSheet* ActiveSheet() const override { return Blad; }
  bool InResultMode() const override { return false; }
  TBerekening ActiveResultaat() const override { return bGeen; }
  bool GeografieExternalToBeChanged(TKardonObject*) override { return false; }
  void GeografieExternalChanged() override {}
  bool ElektroExternalToBeChanged(TKardonObject*) override { return false; }
  void ElektroExternalChanged() override {}
  bool AddOneKardonObject(TKardonObject*, TKardonObjectPresentatie*) override { return false; }
  void SelectedExternalChanged() override {}
  bool GeoGrafischInlussen(TKabel*, double, double, double, TKnooppunt*) override { return false; }
  bool EditOneKardonObject(TKardonObject*, bool) override { return false; }
  bool MOpenNetwerk(const std::string&) override { return false; }
  void ShowSheetByName(const std::string&) override {}
  void MEditUndo() override {}
  void MEditRedo() override {}
  bool CanUndo() const override { return false; }
  bool CanRedo() const override { return false; }
  void Focus() override {}
  const TSheet* Blad = nullptr;

 private:
  TNetwerk* n_;
};

// Owns the network: the constructor fills a square of zijde by zijde nodes and the destructor
// frees it. For the 224 used here that gives 224 x 223 = 49,952 branches along the rows and 56 x
// 223 = 12,488 between them.
struct TNet {
  TNetwerk* n = CreateNetwork();
  // Made from n, and members are initialised in the order they are declared, so this has to stay
  // below n.
  TSheet* blad = CreateSheet(n);
  explicit TNet(int32_t zijde) {
    n->SheetLijst.push_back(blad);
    std::vector<TKnooppunt*> k;
    for (int32_t y = 0; y < zijde; ++y)
      for (int32_t x = 0; x < zijde; ++x) {
        TKnooppunt* kn = CreateNode(n);
        n->KnoopLijst.push_back(kn);
        AddNodePresentation(kn, blad, x * 10, y * 10)->TekenKleur1 = 0x800000;
        kn->GX = 150000 + 12.0 * x, kn->GY = 460000 + 12.0 * y, kn->Unom = 0.4;
        kn->Naam = "K" + std::to_string(x) + "-" + std::to_string(y);
        TBelasting* last = CreateLoad(kn);
        last->ForceUndeleted = true;
        // The counts vary by place, so the bars are not all alike: the node at x = 3, y = 5 gets
        // 10 + 8 = 18, 5 and 15 % 4 = 3.
        last->Kleinverbruikers = 10 + (x + y) % 30, last->Royaalverbruikers = 5, last->Grootverbruikers = (x * y) % 4;
        // Adds the load only when the list does not hold it yet, so it appears once whether or not
        // CreateLoad has already put it there.
        if (std::find(kn->ElementLijst.begin(), kn->ElementLijst.end(), last) == kn->ElementLijst.end())
          kn->ElementLijst.push_back(last);
        {
          TAansluiting* a = CreateHouseConnection(kn);
          a->Knooppunt = kn;
          a->ForceUndeleted = true;
          if (std::find(kn->ElementLijst.begin(), kn->ElementLijst.end(), a) == kn->ElementLijst.end())
            kn->ElementLijst.push_back(a);
          a->GX = kn->GX + 3, a->GY = kn->GY + 3;
        }
        // Has to come before the branches are made, because the indexes below count back from kn
        // as the last entry.
        k.push_back(kn);
        auto tak = [&](TKnooppunt* a, TKnooppunt* b) {
          TTak* t = CreateBranch(n, 2, a, b);
          t->ForceUndeleted = true;
          t->_FirstClosed = t->_SecClosed = true;
          n->TakLijst.push_back(t);
        };
        // With kn last, size - 2 is its left neighbour; the first column has none.
        if (x > 0) tak(k[k.size() - 2], kn);
        // One full row back is the node at the same x in the previous row. Only every fourth
        // column (x = 0, 4, 8 and so on) is joined this way.
        if (y > 0 && x % 4 == 0) tak(k[k.size() - 1 - static_cast<std::size_t>(zijde)], kn);
      }
  }
  // The contents go first, through the network that holds them, then the network itself.
  ~TNet() {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
};

// The member order matters: kaart is constructed with opties and venster with net.n, so each must
// follow what it uses.
struct TKaart {
  TRZOptions opties;
  TKaartVenster kaart{opties};
  TNet net{224};  // 50,176 nodes
  TBenchVenster venster{net.n};
  TKaart() {
    // ActiveSheet returns null until this is set, so it happens before the window is shown.
    venster.Blad = net.blad;
    opties.CoordSysteem = 0;
    opties.KnptTekstView = 1;     // the node names
    opties.TekstZoomLevel = 20;  // labels at every zoom level
    ZetTegelSchema(kaart.Beeld, 0);
    SetMapBounds(kaart.Beeld, opties.MinLat, opties.MaxLat, opties.MinLon, opties.MaxLon);
    // The lambda keeps this object's address, so a TKaart must not be copied or moved; the static
    // in Kaart() stays in one place.
    kaart.NetwerkVensters = [this] { return std::vector<TKaartNetwerkVenster*>{&venster}; };
    kaart.FormShow(1280, 800);
  }
};

TKaart& Kaart() {
  static TKaart k;
  return k;
}

// The figures for the summary: milliseconds per run, frames per second.
struct TSamenvatting {
  // -1 marks a figure that was not measured; main tests for >= 0, so a measured zero would still
  // be printed.
  double BuildSceneMs = -1, VoronoiMs = -1, Fps = -1;
  int32_t Knopen = 0, Aansluitingen = 0, Staven = 0;
} gSamenvatting;

// Taking at least 1 as the divisor avoids dividing by zero when no iteration ran. For example,
// 1200 ms over 4 iterations gives 300.
double MsPerRun(const benchmark::State& state, double ms) { return ms / std::max<double>(1, static_cast<double>(state.iterations())); }

void BM_BuildScene(benchmark::State& state) {
  TKaart& k = Kaart();
  // A clock beside the library's own timing, because the summary needs the figure as a plain
  // number after the run.
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) {
    k.kaart.BuildScene(false);
    benchmark::DoNotOptimize(k.kaart.SceneRecords.TakLines.Count);
  }
  gSamenvatting.BuildSceneMs =
      MsPerRun(state, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
  gSamenvatting.Knopen = static_cast<int32_t>(k.net.n->KnoopLijst.size());
  state.counters["nodes"] = static_cast<double>(k.net.n->KnoopLijst.size());
  state.counters["circles"] = k.kaart.SceneRecords.KnoopCircles.Count;
  state.counters["lines"] = k.kaart.SceneRecords.TakLines.Count;
  state.counters["connections"] = k.kaart.SceneRecords.Aansluitpunten.Count;
}
BENCHMARK(BM_BuildScene)->Unit(benchmark::kMillisecond);

void BM_FrameDrawCalls(benchmark::State& state) {
  TKaart& k = Kaart();
  // Done once outside the loop, so that only BouwFrame is timed.
  k.kaart.BuildScene(false);
  for (auto _ : state) {
    BouwFrame(k.kaart);
    benchmark::DoNotOptimize(k.kaart.SceneRecords.Frame.Oproepen.size());
  }
  state.counters["calls"] = static_cast<double>(k.kaart.SceneRecords.Frame.Oproepen.size());
}
BENCHMARK(BM_FrameDrawCalls)->Unit(benchmark::kMicrosecond);

// The house-connection areas of the network (a mesh of its 50,176 connections and the ring
// around them, every cell as a fan of triangles).
void BM_BuildVoronoi(benchmark::State& state) {
  TKaart& k = Kaart();
  k.kaart.Acties["VlakkenActn"].Enabled = k.kaart.Acties["VlakkenActn"].Checked = true;
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) {
    BuildVoronoi(k.kaart);
    benchmark::DoNotOptimize(k.kaart.SceneRecords.Triangles.Count);
  }
  gSamenvatting.VoronoiMs =
      MsPerRun(state, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
  gSamenvatting.Aansluitingen = k.kaart.SceneRecords.Aansluitpunten.Count;
  state.counters["connections"] = k.kaart.SceneRecords.Aansluitpunten.Count;
  state.counters["triangles"] = k.kaart.SceneRecords.Triangles.Count;
  // The map is shared, so the tick is taken off again for the benchmarks that follow; Enabled
  // stays true.
  k.kaart.Acties["VlakkenActn"].Checked = false;
}
BENCHMARK(BM_BuildVoronoi)->Unit(benchmark::kMillisecond);

#ifdef WEXA_BENCH_WITH_QT
// Frames per second of the 3D view on whatever OpenGL the display offers (Mesa's software
// renderer under a virtual X server); without one the figure is not printed.
void BM_FramesPerSecond(benchmark::State& state) {
  // QApplication keeps a reference to argc and uses argv for as long as it lives, so these are
  // static rather than locals. The application is made once and never deleted, as a process may
  // have only one.
  static int argc = 1;
  static char naam[] = "kaartscene_bench";
  static char* argv[] = {naam, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  TKaart& k = Kaart();
  TGLKaart view(nullptr, k.kaart, [](int32_t) -> const QImage* { return nullptr; });
  // Leaving here keeps Fps at -1 and happens before Scene is set, so the map holds no pointer to
  // the failed view.
  if (!view.Fout().isEmpty()) {
    state.SkipWithError(view.Fout().toStdString().c_str());
    return;
  }
  k.kaart.Scene = &view;
  view.resize(1280, 800);
  view.show();
  // Handles the pending show and resize events before the timing starts.
  QCoreApplication::processEvents();
  // The actions are ticked before BuildScene, so that the scene and the bar count read after it
  // include them.
  k.kaart.Acties["DrieDgrafiekActn"].Enabled = k.kaart.Acties["DrieDgrafiekActn"].Checked = true;
  k.kaart.Acties["NumbCustActn"].Enabled = k.kaart.Acties["NumbCustActn"].Checked = true;
  k.kaart.BuildScene(false);
  gSamenvatting.Staven = k.kaart.SceneRecords.DrieDObjects.Count;
  int64_t frames = 0;
  QElapsedTimer t;
  t.start();
  for (auto _ : state) {
    // repaint draws at once, where update would only queue a paint that could be merged with
    // others.
    view.repaint();
    view.makeCurrent();
    // Waits until OpenGL has finished the frame; without it the loop could time only the handing
    // over of commands. It needs a current context, hence the makeCurrent before it.
    view.context()->functions()->glFinish();
    view.doneCurrent();
    ++frames;
  }
  // elapsed() gives whole milliseconds, so at least 1 is used to avoid dividing by zero. Three
  // frames in 6000 ms give 0.5.
  state.counters["fps"] = frames * 1000.0 / std::max<qint64>(1, t.elapsed());
  state.counters["bars"] = gSamenvatting.Staven;
  gSamenvatting.Fps = frames * 1000.0 / std::max<qint64>(1, t.elapsed());
  // The view is a local and the map outlives it, so the pointer is cleared before the view is
  // destroyed.
  k.kaart.Scene = nullptr;
}
// A few frames: on the software renderer one frame of this scene takes seconds.
BENCHMARK(BM_FramesPerSecond)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

}  // namespace
}  // namespace wexa

int main(int argc, char** argv) {
  // Takes the library's own flags out of argv, so whatever is left is reported as unrecognised and
  // ends the program with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const auto& s = wexa::gSamenvatting;
  std::printf("\nSummary\n");
  if (s.BuildSceneMs >= 0) std::printf("  BuildScene of %d nodes: %.1f ms\n", s.Knopen, s.BuildSceneMs);
  if (s.VoronoiMs >= 0) std::printf("  BuildVoronoi of %d house connections: %.1f ms\n", s.Aansluitingen, s.VoronoiMs);
  // Fps is also still -1 when the frame benchmark was filtered out or built without
  // WEXA_BENCH_WITH_QT, and those runs take the else branch too.
  if (s.Fps >= 0)
    std::printf("  3D view at 1280 x 800, %d bars and the labels on: %.2f frames per second\n", s.Staven, s.Fps);
  else
    std::printf("  3D view: no OpenGL display, no frames measured\n");
  return 0;
}
