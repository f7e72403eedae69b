// The result charts with every node of a generated network selected: the node chart filled and
// sorted "op resultaat (1)" for 50,000 nodes with per-conductor load-flow results and for 2,000
// nodes with 8,760 hourly network-loading steps, and one paint of a window of rows on an image.
// Aim: a fill under 1 s, a paint under 50 ms. Also the reliability chart window with 5,000
// selected nodes: filled, its series and legend built, and painted once.
#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>

#include <memory>

#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/windows/network/resultaatgrafiek.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/network/fgrafiek.h"
#include "lfbenchnet.h"

namespace wexa {
namespace {

// Substations of 125 nodes each; every node selected with a result of the kind.
struct TGrafiekNet {
  lf_bench::TGeneratedNet g;
  TGrafiekNet(int32_t substations, TBerekening soort, size_t stappen) : g(substations, false) {
    TNetwerk& n = *g.t.net;
    n.Resultaten.Include(soort);
    if (soort == b9LF) {
      n.LF9Result = new TLF9NetwerkResult;
    } else {
      n.LSResult = new TLSNetwerkResult;
      n.LSResult->Berekend.assign(stappen, true);
      n.LSSubResultaat = sbLSperiode;
    }
    int32_t i = 0;
    for (TKnooppunt* k : n.KnoopLijst) {
      k->Naam = "Knoop " + std::to_string(i++);
      k->Selected = true;
      k->Resultaten.Include(soort);
      if (soort == b9LF) {
        k->LF9Result = new TLF9KnoopResult;
        const double u = 225 + (i * 7919 % 100) / 10.0;
        k->LF9Result->Ua.Set(0, {u, 0});
        k->LF9Result->Ub.Set(0, {0, u + 2});
        k->LF9Result->Uc.Set(0, {u - 3, 0});
      } else {
        k->LSResult = new TLSKnoopResult;
        k->LSResult->Umin.resize(stappen);
        k->LSResult->Umax.resize(stappen);
        for (size_t s = 0; s < stappen; ++s) {
          k->LSResult->Umin[s] = static_cast<float>(220 + (s * 31 + i) % 9);
          k->LSResult->Umax[s] = static_cast<float>(230 + (s * 17 + i) % 11);
        }
      }
    }
  }
};

// One application for the painting benchmarks; the window one needs widgets.
void ZorgVoorApplicatie() {
  static int argc = 1;
  static char naam[] = "resultaatgrafiek_bench";
  static char* argv[] = {naam, nullptr};
  static QApplication app(argc, argv);
}

int32_t Maat(const std::string& t) { return static_cast<int32_t>(t.size()) * 6; }

void Vul(benchmark::State& state, int32_t substations, TBerekening soort, size_t stappen) {
  CreateProgramOptions();
  {
    TGrafiekNet net(substations, soort, stappen);
    TGrafiekKeuze keuze;
    keuze.Sortering = 4;  // "op resultaat (1)"
    TResultaatGrafieken g;
    for (auto _ : state) {
      VulGrafieken(*net.g.t.net, net.g.t.sheet, soort, false, keuze, Maat, g);
      benchmark::DoNotOptimize(g);
    }
    state.counters["nodes"] = static_cast<double>(net.g.t.net->KnoopLijst.size());
    state.counters["rows"] = static_cast<double>(g.Knooppunt.Rijen.size());
    state.counters["steps"] = static_cast<double>(stappen);
  }
  FreeProgramOptions();
}

void BM_FillNodeChartPerConductor50000(benchmark::State& state) { Vul(state, 400, b9LF, 0); }
void BM_FillNodeChartNetworkLoading2000x8760(benchmark::State& state) { Vul(state, 16, bLS, 8760); }

// One window of rows as the item view paints it: 50 rows of 15 pixels.
void BM_PaintWindowOfRows(benchmark::State& state) {
  ZorgVoorApplicatie();
  CreateProgramOptions();
  {
    TGrafiekNet net(400, b9LF, 0);
    TGrafiekKeuze keuze;
    TResultaatGrafieken g;
    VulGrafieken(*net.g.t.net, net.g.t.sheet, b9LF, false, keuze, Maat, g);
    QImage image(1268, 50 * GrafiekRijHoogte, QImage::Format_RGB32);
    for (auto _ : state) {
      image.fill(Qt::white);
      QPainter p(&image);
      TQtCanvas c(p);
      c.SetFontName("Tahoma");
      c.SetFontSize(8);
      for (int32_t r = 0; r < 50; ++r)
        TekenGrafiekRij(c, g.Knooppunt, 20000 + r, {0, r * GrafiekRijHoogte, 1268, (r + 1) * GrafiekRijHoogte});
    }
    state.counters["rows"] = 50;
  }
  FreeProgramOptions();
}

// The reliability chart window over 5,000 selected nodes in five result colours, each with a
// reliability result and a remembered one: filled with its series and legend, then painted.
void BM_ReliabilityChart5000(benchmark::State& state) {
  ZorgVoorApplicatie();
  CreateProgramOptions();
  {
    lf_bench::TGeneratedNet g(40, false);
    TNetwerk& n = *g.t.net;
    n.Resultaten.Include(bB);
    n.SaveResultaten.Include(bB);
    int32_t i = 0;
    const TColor kleuren[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0x808080};
    for (TKnooppunt* k : n.KnoopLijst) {
      k->Naam = "Knoop " + std::to_string(i);
      k->Selected = true;
      k->ResultKleur = kleuren[i % 5];
      k->Resultaten.Include(bB);
      k->SaveResultaten.Include(bB);
      k->BetrouwbaarheidResult = new TBetrouwbaarheidResult;
      k->BetrouwbaarheidResult->F = 0.001 * (i * 7919 % 1000);
      k->BetrouwbaarheidResult->D = 30 + (i * 104729 % 1800) / 10.0;
      k->SaveBetrouwbaarheidResult = new TBetrouwbaarheidResult(*k->BetrouwbaarheidResult);
      k->SaveBetrouwbaarheidResult->D += 5;
      ++i;
    }
    TBetrouwbaarheidGrafiekForm f;
    f.SetUp(&n, g.t.sheet, true);
    f.Saved->setChecked(true);
    for (auto _ : state) {
      f.Toon();
      QImage beeld = f.Afbeelding();
      benchmark::DoNotOptimize(beeld);
    }
    state.counters["points"] = static_cast<double>(f.Grafieken().Knooppunt.Huidig.size());
  }
  FreeProgramOptions();
}

BENCHMARK(BM_FillNodeChartPerConductor50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillNodeChartNetworkLoading2000x8760)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintWindowOfRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReliabilityChart5000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace wexa

BENCHMARK_MAIN();
