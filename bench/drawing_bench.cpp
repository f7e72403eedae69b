// Redrawing a generated sheet of about 10,000 objects of every kind (121 copies of the
// drawing tests' golden sheet): through the Qt canvas on a 1920 x 1080 QImage, zoomed to the
// whole sheet and zoomed into one corner, and the drawing engine alone on the recording
// canvas. Reports the time per redraw; zoomed in, the time should follow what is visible.
// Laying out the texts of the whole sheet anew, as after an edit or a calculation, is timed
// apart: a redraw of an unchanged sheet reuses its layout. The golden sheet's texts keep the
// places they were given; the same sheet with every text at its default place, where the
// layout places each block clear of the others, is timed as well.
// And a sheet of about 10,000 objects as users draw them, densely (169 stations of four kinds,
// each with its 10 kV source and four fused feeders of four nodes 300 units apart in rows 240
// apart, an open ring, loads and house connections), with the texts a calculation gives them: its layout in edit
// mode and after the load flow, the short circuit, touch voltage and the loading over a day,
// made anew (BM_StationsLayout) and after one edit, a node moved a grid step
// (BM_StationsAfterEdit, the layout the drawing asks for then, which takes what the layout
// before it kept of the places and costs of the blocks the edit left alone).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cstdio>
#include <cstdlib>

#include "core/drawing/goldenblad.h"
#include "core/drawing/routering.h"
#include "core/editing/standaarden.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/typecopy.h"
#include "core/typelib/typebestanden.h"
#include "core/typelib/typezoeken.h"
#include "core/model/typelists.h"
#include "core/windows/network/bladdiensten.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/uifake.h"
#include "platform/stringlist.h"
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


// ---- A sheet as users draw them ----

// One station as users draw them, on the sheet of a network window. Every station has its own
// 10 kV source, so that all stations of a sheet are alike.
struct TStationBuilder {
  static constexpr int32_t Feeders = 4, Nodes = 4, S = 300, R = 240;
  TNetwerk& net;
  TSheet* sheet;
  std::vector<TKnooppuntPresentatie*> ends;  // the end of the first feeder of each station
  std::vector<std::vector<TKardonObject*>> made;  // per station, what it made, in order

  TKnooppunt* Node(const std::string& name, int32_t x, int32_t y, double unom) {
    TKnooppunt* k = CreateNode(&net);
    k->Naam = name;
    k->Unom = unom;
    TKnooppuntPresentatie* p = AddNodePresentation(k, sheet, x, y);
    ApplyNodePresentationDefaults(*p);
    SetDefaultNodeTextOffsets(*p, 0, true);
    net.KnoopLijst.push_back(k);
    made.back().push_back(k);
    return k;
  }
  TTak* Branch(uint8_t kind, TKnooppunt* a, TKnooppunt* b, const std::string& name) {
    TTak* t = CreateBranch(&net, kind, a, b);
    t->Naam = name;
    TTakPresentatie* p = AddBranchPresentation(t, sheet);
    p->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(a->Presentaties.at(0));
    p->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(b->Presentaties.at(0));
    ApplyBranchPresentationDefaults(*p);
    net.TakLijst.push_back(t);
    a->FirstTakken.push_back(t);
    b->SecTakken.push_back(t);
    RouteBranchPresentation(*t, *p, 0);
    SetDefaultBranchTextOffsets(*t, *p, 0, true);
    made.back().push_back(t);
    return t;
  }
  TTak* Cable(TKnooppunt* a, TKnooppunt* b, const std::string& name, const char* type, double length) {
    TTak* t = Branch(tkKabel, a, b, name);
    TKabeldeel* part = AddCablePart(static_cast<TKabel*>(t), false);
    CopyCableType(*FindCableTypeByName(type), *part->Kabeltype);
    part->Lengte = length;
    return t;
  }
  void Element(TElement* e, TKnooppunt* k, const std::string& name) {
    e->Naam = name;
    TElementPresentatie* p = AddElementPresentation(e, sheet);
    p->KnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(k->Presentaties.at(0));
    ApplyElementPresentationDefaults(*p);
    k->ElementLijst.push_back(e);
    PlaceElementPresentation(*e, *p, 0, 0);
    SetDefaultElementTextOffsets(*e, *p, true);
    made.back().push_back(e);
  }
  void Secondary(uint8_t kind, TTak* carrier, int8_t side, const std::string& name) {
    TSecundair* s = CreateSecondary(&net, kind, carrier, side);
    s->Naam = name;
    TSecundairPresentatie* p = AddSecondaryPresentation(s, sheet);
    p->KardonObjectPresentatie = carrier->Presentaties.at(0);
    ApplySecondaryPresentationDefaults(*p);
    if (kind == skSmeltVeiligheid)
      CopyFuseType(*FindFuseTypeByName("gG 200 A"), *static_cast<TSmeltVeiligheid*>(s)->SmeltveiligheidType);
    net.SecundairLijst.push_back(s);
    SetDefaultSecondaryTextOffsets(*s, *p, true);
    made.back().push_back(s);
  }
  // The station with its sheet origin at (x0, y0); the variant chooses what hangs at its nodes
  // and the lengths of its cables.
  void Station(int32_t x0, int32_t y0, int32_t variant) {
    made.emplace_back();
    TKnooppunt* mv = Node("Station MS", x0 + S, y0, 10);
    auto* source = static_cast<TNetvoeding*>(CreateElement(ekNetvoeding, mv));
    SetDefaultSourceValues(*source);
    source->Sk2nom = 300;
    Element(source, mv, "Net 10 kV");
    TKnooppunt* ms = Node("Station MS 2", x0 + 2 * S, y0, 10);
    Cable(mv, ms, "Kabel MS", "3x1x240 Al XLPE 6/10 kV 25 Cu", 800);
    TKnooppunt* ls = Node("Station LS", x0 + 2 * S, y0 + R * (Feeders + 1) / 2, 0.4);
    auto* trafo = static_cast<TTrafo*>(Branch(tkTrafo, ms, ls, "Trafo"));
    SetDefaultTransformerValues(*trafo);
    CopyTransformerType(*FindTransformerTypeByName("400 kVA 10/0,4 kV Dyn5"), *trafo->TrafoType);
    trafo->s_N_PE = trafo->s_PE_a = true;
    trafo->Ra = 1;
    std::vector<TKnooppunt*> ends;
    for (int32_t f = 0; f < Feeders; ++f) {
      TKnooppunt* previous = ls;
      for (int32_t i = 0; i < Nodes; ++i) {
        const std::string name = char('A' + f) + std::to_string(i + 1);
        TKnooppunt* k = Node(name, x0 + 3 * S + i * S, y0 + (f + 1) * R, 0.4);
        TTak* c = Cable(previous, k, i == 0 ? "Kabel " + name : previous->Naam + "-" + name,
                        i == 0 ? "4x150 Al XLPE" : "4x95 Al XLPE", 60 + 10 * ((f + i + variant) % 5));
        if (i == 0) Secondary(skSmeltVeiligheid, c, 1, std::string("Zekering ") + char('A' + f));
        // A load, a house connection, both or neither, by the node's place.
        const int32_t choice = (f * 3 + i * 5 + 1 + variant * 7) % (4 + variant % 2);
        if (choice == 1 || choice == 3) {
          auto* load = static_cast<TBelasting*>(CreateElement(ekBelasting, k));
          load->GedragSoort = bgS;
          load->Pa = load->Pb = load->Pc = 0.002;
          load->Qa = load->Qb = load->Qc = 0.0005;
          Element(load, k, "Last " + name);
        }
        if (choice == 2 || choice == 3) {
          auto* house = static_cast<TAansluiting*>(CreateElement(ekAansluiting, k));
          SetDefaultConnectionValues(*house);
          house->Lengte = 15;
          CopyCableType(*FindCableTypeByName("4x10 Cu XLPE"), *house->Kabeltype);
          house->Belasting.Aanwezig = true;
          house->Belasting.GedragSoort = bgS;
          house->Belasting.P1 = 0.002;
          Element(house, k, "Huis " + name);
        }
        previous = k;
      }
      ends.push_back(previous);
    }
    TTak* ring = Cable(ends[Feeders - 2], ends[Feeders - 1], "Ringkabel", "4x50 Al XLPE", 60);
    ring->Sec_s_L1 = ring->Sec_s_L2 = ring->Sec_s_L3 = ring->Sec_s_N = false;
    Secondary(skLastSchakelaar, ring, 2, "Open punt");
    this->ends.push_back(static_cast<TKnooppuntPresentatie*>(ends.front()->Presentaties.at(0)));
  }
};

// What the drawing shows of an object in one mode: its label lists and whether a fault is
// marked on it.
struct TLabels {
  std::vector<TStringList> Lists;
  uint8_t Storing = 0;
};

// The label lists of an object, and its fault mark (a switch has none).
void ForLabels(TKardonObject& o, const std::function<void(std::initializer_list<TStringList*>, uint8_t*)>& f) {
  switch (GetObjectKindCode(&o)) {
    case okKnooppunt: {
      auto& k = static_cast<TKnooppunt&>(o);
      return f({&k.EditUpStrings, &k.ResultUpStrings, &k.StoringStrings}, &k.Storing);
    }
    case okElement: {
      auto& e = static_cast<TElement&>(o);
      return f({&e.EditFirstStrings, &e.EditSymStrings, &e.ResultFirstStrings, &e.ResultSymStrings}, &e.Storing);
    }
    case okTak: {
      auto& t = static_cast<TTak&>(o);
      return f({&t.EditFirstStrings, &t.EditSecStrings, &t.EditMidStrings, &t.ResultFirstStrings, &t.ResultSecStrings,
                &t.ResultMidStrings, &t.StoringStrings},
               &t.Storing);
    }
    case okSecundair: {
      auto& s = static_cast<TSecundair&>(o);
      return f({&s.EditStrings, &s.ResultStrings}, nullptr);
    }
    default: return;
  }
}

// 169 stations on one sheet, of four variants, with the texts the calculations give each
// variant calculated in a network window of its own (calculating the whole sheet's short
// circuit would take long).
struct TStationsSheet {
  static constexpr int32_t Variants = 4;
  const int32_t Rows = std::getenv("WEXA_BENCH_SIDE") ? std::atoi(std::getenv("WEXA_BENCH_SIDE")) : 13, Columns = Rows;
  TScriptedUserInterface ui;
  std::unique_ptr<TUserInterfaceScope> scope;
  std::unique_ptr<TNetwerkVenster> all;
  size_t objects = 0;
  std::vector<TKnooppuntPresentatie*> moved;  // the nodes an edit moves, one of them each time
  std::vector<std::vector<TKardonObject*>> stations;  // what each station of the sheet made
  // Per mode and variant, per object a station of the variant made.
  std::vector<std::array<std::vector<TLabels>, Variants>> labels;

  static int32_t VariantOf(size_t station, int32_t columns) {
    return int32_t((station + station / size_t(columns)) % Variants);
  }
  TStationsSheet() {
    ui.Strict = false;
    scope = std::make_unique<TUserInterfaceScope>(ui);
    InitializeModelGlobals();
    InitializeCalcRunSettings();
    CreateProgramOptions();
    TStringList messages;
    LeesTypeBestanden(std::string(WEXA_SOURCE_DIR) + "/examples/Types.xlsx", "", messages);
    const auto window = [] {
      auto v = std::make_unique<TNetwerkVenster>();
      v->Blad = StandaardBladDiensten();
      v->SetDrawingSize(Width, Height);
      v->InitNieuwNetwerk();
      return v;
    };
    labels.resize(5);
    for (int32_t variant = 0; variant < Variants; ++variant) {
      auto one = window();
      TStationBuilder template_{*one->Netwerk(), one->ActiveSheet};
      template_.Station(0, 200, variant);
      one->NetworkChanged(8);
      size_t mode = 0;
      for (const TBerekening kind : {bGeen, b9LF, bKRT, bWexa, bLS}) {
        one->MEditMode();
        if (kind == b9LF) one->MLF9Berekening(true);
        if (kind == bKRT) one->MKortsluitBerekening(true);
        if (kind == bWexa) one->MWexaBerekening(true);
        if (kind == bLS) one->MNetbelastingsBerekening(true);
        std::vector<TLabels>& to = labels[mode++][size_t(variant)];
        for (TKardonObject* o : template_.made.front())
          ForLabels(*o, [&](std::initializer_list<TStringList*> lists, uint8_t* storing) {
            TLabels& l = to.emplace_back();
            for (const TStringList* list : lists) l.Lists.push_back(*list);
            l.Storing = storing != nullptr ? *storing : 0;
          });
      }
    }
    all = window();
    TStationBuilder builder{*all->Netwerk(), all->ActiveSheet};
    for (int32_t row = 0; row < Rows; ++row)
      for (int32_t column = 0; column < Columns; ++column)
        builder.Station(column * 1800, row * 1400 + 200, VariantOf(builder.made.size(), Columns));
    moved = builder.ends;
    stations = builder.made;
    all->NetworkChanged(8);
    const TNetwerk& n = *all->Netwerk();
    objects = n.KnoopLijst.size() + n.TakLijst.size() + n.SecundairLijst.size();
    for (const TKnooppunt* k : n.KnoopLijst) objects += k->ElementLijst.size();
  }
  ~TStationsSheet() {
    all.reset();
    ClearTypeLibrary();
    FreeProgramOptions();
  }

  TNetwerk& Net() { return *all->Netwerk(); }
  const TSheet* Sheet() const { return all->ActiveSheet; }
  // Every station of the sheet showing the texts of the mode.
  void Show(size_t mode) {
    for (size_t s = 0; s < stations.size(); ++s) {
      const std::vector<TLabels>& from = labels.at(mode)[size_t(VariantOf(s, Columns))];
      for (size_t j = 0; j < stations[s].size(); ++j)
        ForLabels(*stations[s][j], [&](std::initializer_list<TStringList*> lists, uint8_t* storing) {
          size_t i = 0;
          for (TStringList* list : lists) *list = from.at(j).Lists.at(i++);
          if (storing != nullptr) *storing = from.at(j).Storing;
        });
    }
  }
};

TStationsSheet& Stations() {
  static TStationsSheet sheet;
  return sheet;
}

const char* const StationModeNames[] = {"edit", "loadflow", "shortcircuit", "touchvoltage", "loadingoverday"};

void BM_StationsLayout(benchmark::State& state) {
  TStationsSheet& s = Stations();
  s.Show(size_t(state.range(0)));
  size_t entries = 0;
  for (auto _ : state) {
    const auto layout = TSheetTextLayout::Make(s.Net(), s.Sheet(), state.range(0) != 0);
    entries = layout->Entries.size();
    benchmark::DoNotOptimize(entries);
  }
  state.SetLabel(StationModeNames[state.range(0)]);
  state.counters["objects"] = double(s.objects);
  state.counters["laid out"] = double(entries);
}

void BM_StationsAfterEdit(benchmark::State& state) {
  TStationsSheet& s = Stations();
  s.Show(size_t(state.range(0)));
  (void)TSheetTextLayout::For(s.Net(), s.Sheet(), state.range(0) != 0);
  // Eight nodes of eight stations, each moved down a grid step and, the next time round, back:
  // no sheet comes back before the layouts kept of the last few are gone, in this run or the
  // next.
  constexpr size_t Moved = 8;
  static bool down[Moved]{};
  static size_t i = 0;
  for (auto _ : state) {
    TKnooppuntPresentatie& p = *s.moved.at(i * 17 % s.moved.size());
    p.Y += down[i] ? -DrawingGridStep : DrawingGridStep;
    down[i] = !down[i];
    i = (i + 1) % Moved;
    const auto layout = TSheetTextLayout::For(s.Net(), s.Sheet(), state.range(0) != 0);
    benchmark::DoNotOptimize(layout.get());
  }
  state.SetLabel(StationModeNames[state.range(0)]);
  state.counters["objects"] = double(s.objects);
}

BENCHMARK(BM_StationsLayout)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StationsAfterEdit)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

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
