// Redrawing a generated sheet of about 10,000 objects of every kind (121 copies of the
// drawing tests' golden sheet): through the Qt canvas on a 1920 x 1080 QImage, zoomed to the
// whole sheet and zoomed into one corner, and the drawing engine alone on the recording
// canvas. Reports the time per redraw; zoomed in, the time should follow what is visible.
// Laying out the texts of the whole sheet anew, as after an edit or a calculation, is timed
// apart: a redraw of an unchanged sheet reuses its layout. The golden sheet's texts keep the
// places they were given; the same sheet with every text at its default place, where the
// layout places each block clear of the others, is timed as well.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include "core/drawing/goldenblad.h"
#include "core/drawing/tekenblad.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/drawing/tekstposities.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/recordingcanvas.h"

#ifdef WEXA_BENCH_WITH_QT
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "gui/canvas/qtcanvas.h"
#endif

namespace wexa {
namespace {

constexpr int32_t BlockWidth = 2600, BlockHeight = 1600, Blocks = 11;
constexpr int32_t Width = 1920, Height = 1080;

struct TBenchSheet {
  drawing_testnet::TekenNetwerk net;
  size_t objects = 0;
  explicit TBenchSheet(bool atDefaults = false) {
    CreateProgramOptions();
    ProgramOptions->NetdeelgrensSymbool = true;
    for (int32_t i = 0; i < Blocks; ++i)
      for (int32_t j = 0; j < Blocks; ++j) drawing_testnet::AddGoldenBlock(net, i * BlockWidth, j * BlockHeight);
    drawing_testnet::ColourEverything(*net.net, 0x804000);
    drawing_testnet::FillDrawingAttributes(*net.net);
    const TNetwerk& n = *net.net;
    objects = n.KnoopLijst.size() + n.TakLijst.size() + n.DwTrafoLijst.size() + n.SecundairLijst.size() +
              n.TekstLijst.size() + n.KaderLijst.size() + n.LegendaLijst.size();
    for (const TKnooppunt* k : n.KnoopLijst) objects += k->ElementLijst.size();
    if (atDefaults) PutTextsAtDefaults();
  }
  void PutTextsAtDefaults() {
    const TNetwerk& n = *net.net;
    for (TKnooppunt* k : n.KnoopLijst) {
      for (TKardonObjectPresentatie* q : k->Presentaties)
        SetDefaultNodeTextOffsets(*static_cast<TKnooppuntPresentatie*>(q), 0, true);
      for (TElement* e : k->ElementLijst)
        for (TKardonObjectPresentatie* q : e->Presentaties)
          SetDefaultElementTextOffsets(*e, *static_cast<TElementPresentatie*>(q), true);
    }
    for (TTak* b : n.TakLijst)
      for (TKardonObjectPresentatie* q : b->Presentaties)
        SetDefaultBranchTextOffsets(*b, *static_cast<TTakPresentatie*>(q), 0, true);
    for (TSecundair* x : n.SecundairLijst)
      for (TKardonObjectPresentatie* q : x->Presentaties)
        SetDefaultSecondaryTextOffsets(*x, *static_cast<TSecundairPresentatie*>(q), true);
  }
  ~TBenchSheet() { FreeProgramOptions(); }
  // The whole sheet fitted into the picture, or the top-left block at zoom 1.
  TSheetDrawing View(bool whole) const {
    TSheetDrawing d;
    d.Network = net.net;
    d.Sheet = net.sheet;
    const int32_t w = Blocks * BlockWidth, h = Blocks * BlockHeight;
    d.Zoom = whole ? std::min(double(Width) / w, double(Height) / h) : 1.0;
    d.OffsetX = 0;
    d.OffsetY = whole ? 0 : -200;
    d.ViewBox = {-10, -10, int32_t(Width / d.Zoom) + 10, int32_t((Height - d.OffsetY) / d.Zoom) + 10};
    return d;
  }
};

TBenchSheet& Sheet() {
  static TBenchSheet sheet;
  return sheet;
}

TBenchSheet& SheetAtDefaults() {
  static TBenchSheet sheet(true);
  return sheet;
}

void EngineRedraw(benchmark::State& state, bool whole) {
  TBenchSheet& s = Sheet();
  const TSheetDrawing d = s.View(whole);
  TRecordingCanvas canvas(Width, Height);
  size_t calls = 0;
  for (auto _ : state) {
    canvas.Calls.clear();
    DrawSheet(canvas, d);
    calls = canvas.Calls.size();
    benchmark::DoNotOptimize(calls);
  }
  state.counters["objects"] = double(s.objects);
  state.counters["calls"] = double(calls);
}

void BM_EngineWholeSheet(benchmark::State& state) { EngineRedraw(state, true); }
void BM_EngineCorner(benchmark::State& state) { EngineRedraw(state, false); }
BENCHMARK(BM_EngineWholeSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineCorner)->Unit(benchmark::kMillisecond);

void TextLayout(benchmark::State& state, bool resultMode, bool atDefaults = false) {
  TBenchSheet& s = atDefaults ? SheetAtDefaults() : Sheet();
  size_t entries = 0;
  for (auto _ : state) {
    const auto layout = TSheetTextLayout::Make(*s.net.net, s.net.sheet, resultMode);
    entries = layout->Entries.size();
    benchmark::DoNotOptimize(entries);
  }
  state.counters["objects"] = double(s.objects);
  state.counters["laid out"] = double(entries);
}

void BM_TextLayoutEdit(benchmark::State& state) { TextLayout(state, false); }
void BM_TextLayoutResult(benchmark::State& state) { TextLayout(state, true); }
void BM_TextLayoutEditAtDefaults(benchmark::State& state) { TextLayout(state, false, true); }
void BM_TextLayoutResultAtDefaults(benchmark::State& state) { TextLayout(state, true, true); }
BENCHMARK(BM_TextLayoutEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextLayoutResult)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextLayoutEditAtDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextLayoutResultAtDefaults)->Unit(benchmark::kMillisecond);

#ifdef WEXA_BENCH_WITH_QT
void QtRedraw(benchmark::State& state, bool whole) {
  TBenchSheet& s = Sheet();
  const TSheetDrawing d = s.View(whole);
  QImage image(Width, Height, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    DrawSheet(canvas, d);
    painter.end();
  }
  state.counters["objects"] = double(s.objects);
}

void BM_QtWholeSheet(benchmark::State& state) { QtRedraw(state, true); }
void BM_QtCorner(benchmark::State& state) { QtRedraw(state, false); }
BENCHMARK(BM_QtWholeSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtCorner)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace wexa

int main(int argc, char** argv) {
#ifdef WEXA_BENCH_WITH_QT
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
