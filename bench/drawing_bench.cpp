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
// And what the user of a network window waits for and reads, on that sheet, on a new user's
// street grid and long feeders with house connections, and on grid meshes (7 x 7, 12 x 12 and
// 22 x 22 nodes 100 units apart, 10 x 10 at 60 units, 45 x 45 at 150, three loads at every
// node), each in every mode: the paint of the window after its texts changed as a calculation
// changes them, and until the window has painted their finished layout, with the pairs of
// blocks on one another in it; the same after one node moved a grid step; and, while a search
// runs, Beeld > Alles, a load placed from the ribbon and a node added beside a node; and of the
// blocks after the calculation, those that read as another object's (the nearest symbol of their
// kind is another's) without being tied to their own by a leader, those tied, those on a symbol,
// and after the node was dragged a grid step in the window, the blocks that moved (its own left
// out), the largest move and those that moved from more than 20 text sizes from the node. Each
// mode is measured in a process of its own, so that no layout kept from another is taken.
//   drawing_bench [benchmark options]      the benchmarks above
//   drawing_bench --figures <sheet>        those figures of this build (sheets: streets,
//                                          feeders, stations, grid7, grid12, grid22,
//                                          grid10x60, grid45x150)
//   drawing_bench --against <folder> ... [--turns n] [sheet ...]
//                                          the same beside those of the builds of the
//                                          benchmarks in those folders (earlier builds of the
//                                          layout, each built with this file), run in turns,
//                                          the lowest of n turns (3) of each, with the load
//                                          average
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "core/drawing/blokkenopblokken.h"
#include "core/drawing/eigenblok.h"
#include "core/drawing/goldenblad.h"
#include "core/drawing/routering.h"
#include "core/drawing/tekenblad.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/drawing/tekstposities.h"
#include "core/editing/standaarden.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/typelib/typebestanden.h"
#include "core/typelib/typezoeken.h"
#include "core/windows/network/bladdiensten.h"
#include "core/windows/network/netwerkvenster.h"
#include "kindproces.h"
#include "platform/recordingcanvas.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"

#if __has_include("core/drawing/tekstwerker.h")
// The window lays the texts out beside its own thread.
#define WEXA_TEXTS_BESIDE
#endif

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

// Sheets as users draw them, on the sheet of a network window: stations, each with its own
// 10 kV source so that all stations of a sheet are alike, and grid meshes.
struct TSheetBuilder {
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
  void Secondary(uint8_t kind, TTak* carrier, int8_t side, const std::string& name, const char* fuse = "gG 200 A") {
    TSecundair* s = CreateSecondary(&net, kind, carrier, side);
    s->Naam = name;
    TSecundairPresentatie* p = AddSecondaryPresentation(s, sheet);
    p->KardonObjectPresentatie = carrier->Presentaties.at(0);
    ApplySecondaryPresentationDefaults(*p);
    if (kind == skSmeltVeiligheid)
      CopyFuseType(*FindFuseTypeByName(fuse), *static_cast<TSmeltVeiligheid*>(s)->SmeltveiligheidType);
    net.SecundairLijst.push_back(s);
    SetDefaultSecondaryTextOffsets(*s, *p, true);
    made.back().push_back(s);
  }
  // The 10 kV source "Net 10 kV" of 300 MVA at the node.
  void Source(TKnooppunt* k) {
    auto* source = static_cast<TNetvoeding*>(CreateElement(ekNetvoeding, k));
    SetDefaultSourceValues(*source);
    source->Sk2nom = 300;
    Element(source, k, "Net 10 kV");
  }
  // A transformer of the type from a to b, its star point earthed through 1 ohm.
  void Transformer(TKnooppunt* a, TKnooppunt* b, const std::string& name, const char* type) {
    auto* trafo = static_cast<TTrafo*>(Branch(tkTrafo, a, b, name));
    SetDefaultTransformerValues(*trafo);
    CopyTransformerType(*FindTransformerTypeByName(type), *trafo->TrafoType);
    trafo->s_N_PE = trafo->s_PE_a = true;
    trafo->Ra = 1;
  }
  // A load of p MW and q Mvar a phase at the node.
  void Load(TKnooppunt* k, const std::string& name, double p, double q) {
    auto* load = static_cast<TBelasting*>(CreateElement(ekBelasting, k));
    load->GedragSoort = bgS;
    load->Pa = load->Pb = load->Pc = p;
    load->Qa = load->Qb = load->Qc = q;
    Element(load, k, name);
  }
  // A house connection of 15 m of 4x10 Cu with a load of 2 kW at the node, on one phase or on
  // three.
  void House(TKnooppunt* k, const std::string& name, bool threePhase = false) {
    auto* house = static_cast<TAansluiting*>(CreateElement(ekAansluiting, k));
    SetDefaultConnectionValues(*house);
    house->Lengte = 15;
    CopyCableType(*FindCableTypeByName("4x10 Cu XLPE"), *house->Kabeltype);
    house->Belasting.Aanwezig = true;
    house->Belasting.GedragSoort = bgS;
    if (threePhase) {
      house->Fasen = 4;
      house->Belasting.Pa = house->Belasting.Pb = house->Belasting.Pc = 0.0007;
    } else {
      house->Belasting.P1 = 0.002;
    }
    Element(house, k, name);
  }
  // The station with its sheet origin at (x0, y0); the variant chooses what hangs at its nodes
  // and the lengths of its cables.
  void Station(int32_t x0, int32_t y0, int32_t variant) {
    made.emplace_back();
    TKnooppunt* mv = Node("Station MS", x0 + S, y0, 10);
    Source(mv);
    TKnooppunt* ms = Node("Station MS 2", x0 + 2 * S, y0, 10);
    Cable(mv, ms, "Kabel MS", "3x1x240 Al XLPE 6/10 kV 25 Cu", 800);
    TKnooppunt* ls = Node("Station LS", x0 + 2 * S, y0 + R * (Feeders + 1) / 2, 0.4);
    Transformer(ms, ls, "Trafo", "400 kVA 10/0,4 kV Dyn5");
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
        if (choice == 1 || choice == 3) Load(k, "Last " + name, 0.002, 0.0005);
        if (choice == 2 || choice == 3) House(k, "Huis " + name);
        previous = k;
      }
      ends.push_back(previous);
    }
    TTak* ring = Cable(ends[Feeders - 2], ends[Feeders - 1], "Ringkabel", "4x50 Al XLPE", 60);
    ring->Sec_s_L1 = ring->Sec_s_L2 = ring->Sec_s_L3 = ring->Sec_s_N = false;
    Secondary(skLastSchakelaar, ring, 2, "Open punt");
    this->ends.push_back(static_cast<TKnooppuntPresentatie*>(ends.front()->Presentaties.at(0)));
  }
  // A mesh of n x n nodes spacing apart, 80 m cables of 4x150 Al between neighbours, three
  // loads of perPhase MW a phase at every node but the corner, which a 1,000 kVA transformer
  // feeds from a 10 kV source. The middle node is the one an edit moves.
  void Grid(int32_t n, int32_t spacing, double perPhase) {
    made.emplace_back();
    constexpr int32_t x0 = 600, y0 = 400;
    TKnooppunt* mv = Node("Net MS", x0 - 400, y0, 10);
    Source(mv);
    std::vector<TKnooppunt*> nodes;
    for (int32_t j = 0; j < n; ++j)
      for (int32_t i = 0; i < n; ++i)
        nodes.push_back(
            Node("K" + std::to_string(i + 1) + "-" + std::to_string(j + 1), x0 + i * spacing, y0 + j * spacing, 0.4));
    Transformer(mv, nodes.front(), "Trafo", "1000 kVA 10/0,4 kV Dyn5");
    const auto at = [&](int32_t i, int32_t j) { return nodes[size_t(j * n + i)]; };
    for (int32_t j = 0; j < n; ++j)
      for (int32_t i = 0; i < n; ++i) {
        if (i + 1 < n)
          Cable(at(i, j), at(i + 1, j), "Kabel " + at(i, j)->Naam + " " + at(i + 1, j)->Naam, "4x150 Al XLPE", 80);
        if (j + 1 < n)
          Cable(at(i, j), at(i, j + 1), "Kabel " + at(i, j)->Naam + " " + at(i, j + 1)->Naam, "4x150 Al XLPE", 80);
      }
    for (size_t k = 1; k < nodes.size(); ++k)
      for (int32_t l = 1; l <= 3; ++l) Load(nodes[k], "Last " + nodes[k]->Naam + "-" + std::to_string(l), perPhase, perPhase / 4);
    ends.push_back(static_cast<TKnooppuntPresentatie*>(at(n / 2, n / 2)->Presentaties.at(0)));
  }
  // A new user's network: a 10 kV source feeding two stations by two 10 kV cables above a
  // street grid of 4 x 4 nodes (rows A to D, columns 1 to 4) 200 units apart; the first
  // station's rail left of the grid with a fused cable to the first node of every row, the
  // second's right of it with fused cables to A4, B4 and C4; the rows cabled through, the outer
  // columns in pairs (A-B, C-D), two cross links in the middle; two house connections at most
  // nodes, a load at C3 and one at the second station. B2 is the node an edit moves.
  void Streets() {
    made.emplace_back();
    constexpr int32_t s = 200, x0 = 10600, y0 = 10200;
    const char* lv = "4x150 Al XLPE";
    TKnooppunt* net = Node("Net MS", x0 + s + s / 2, y0 - 2 * s, 10);
    TKnooppunt* ms1 = Node("Station 1 MS", x0 - 2 * s, y0 - s, 10);
    TKnooppunt* ms2 = Node("Station 2 MS", x0 + 5 * s, y0 - s, 10);
    TKnooppunt* ls1 = Node("Station 1 LS", x0 - 2 * s, y0 + s + s / 2, 0.4);
    TKnooppunt* ls2 = Node("Station 2 LS", x0 + 5 * s, y0 + s, 0.4);
    Source(net);
    Cable(net, ms1, "Kabel MS1", "3x1x240 Al XLPE 6/10 kV 25 Cu", 1500);
    Cable(net, ms2, "Kabel MS2", "3x1x240 Al XLPE 6/10 kV 25 Cu", 2200);
    Transformer(ms1, ls1, "Trafo 1", "400 kVA 10/0,4 kV Dyn5");
    Transformer(ms2, ls2, "Trafo 2", "250 kVA 10/0,4 kV Dyn5");
    TKnooppunt* k[4][4];
    for (int32_t r = 0; r < 4; ++r)
      for (int32_t c = 0; c < 4; ++c)
        k[r][c] = Node(std::string(1, char('A' + r)) + std::to_string(c + 1), x0 + c * s, y0 + r * s, 0.4);
    for (int32_t r = 0; r < 4; ++r)
      Secondary(skSmeltVeiligheid, Cable(ls1, k[r][0], std::string("Kabel ") + char('A' + r), lv, 150 + 50 * r), 1,
                std::string("Zekering ") + char('A' + r), "gG 63 A");
    for (int32_t r = 0; r < 3; ++r)
      Secondary(skSmeltVeiligheid, Cable(ls2, k[r][3], std::string("Kabel ") + char('E' + r), lv, 200), 1,
                std::string("Zekering ") + char('E' + r), "gG 63 A");
    const auto link = [&](TKnooppunt* a, TKnooppunt* b, const std::string& prefix) {
      Cable(a, b, prefix + a->Naam + "-" + b->Naam, lv, 100);
    };
    for (int32_t r = 0; r < 4; ++r)
      for (int32_t c = 0; c + 1 < 4; ++c) link(k[r][c], k[r][c + 1], "K ");
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{2, 3}})
      for (const int32_t c : {0, 3}) link(k[a][c], k[b][c], "K ");
    for (const int32_t c : {1, 2}) link(k[1][c], k[2][c], "Dwars ");
    for (const char* at : {"A1", "A2", "A3", "B1", "B2", "B3", "B4", "C2", "C3", "C4", "D2", "D3"}) {
      TKnooppunt* node = k[at[0] - 'A'][at[1] - '1'];
      House(node, std::string("Huis ") + at + "a");
      House(node, std::string("Huis ") + at + "b");
    }
    Load(k[2][2], "Last C3", 0.0046, 0.0012);
    Load(ls2, "Last S2", 0.0069, 0.0017);
    ends.push_back(static_cast<TKnooppuntPresentatie*>(k[1][1]->Presentaties.at(0)));
  }
  // Four fused feeders of n nodes drawn small and round, 200 units apart along the feeder and 300
  // between feeders, from a station's rail, with three house connections at every node. The
  // middle node of the second feeder is the one an edit moves. The houses are three-phase.
  void LongFeeders(int32_t n) {
    made.emplace_back();
    constexpr int32_t s = 200, between = 300, x0 = 10600, y0 = 10000;
    TKnooppunt* net = Node("Net MS", x0 - 600, y0 - 300, 10);
    TKnooppunt* ms = Node("Station MS", x0 - 300, y0 - 300, 10);
    TKnooppunt* ls = Node("Station LS", x0 - 300, y0 + between * 3 / 2, 0.4);
    Source(net);
    Cable(net, ms, "Kabel MS", "3x1x240 Al XLPE 6/10 kV 25 Cu", 800);
    Transformer(ms, ls, "Trafo", "630 kVA 10/0,4 kV Dyn5");
    const int32_t symbol = ProgramOptions->DefaultKnoopSymbool, size = ProgramOptions->DefaultKnoopGrootte;
    ProgramOptions->DefaultKnoopSymbool = 11;  // round and small
    ProgramOptions->DefaultKnoopGrootte = 1;
    std::vector<std::vector<TKnooppunt*>> feeders(4);
    for (int32_t f = 0; f < 4; ++f)
      for (int32_t i = 1; i <= n; ++i)
        feeders[size_t(f)].push_back(
            Node("F" + std::to_string(f + 1) + "_" + std::to_string(i), x0 + (i - 1) * s, y0 + f * between, 0.4));
    ProgramOptions->DefaultKnoopSymbool = symbol;
    ProgramOptions->DefaultKnoopGrootte = size;
    for (int32_t f = 0; f < 4; ++f) {
      TKnooppunt* previous = ls;
      for (TKnooppunt* k : feeders[size_t(f)]) {
        TTak* c = Cable(previous, k, "C" + std::to_string(f + 1) + k->Naam.substr(3), "4x150 Al XLPE", 80);
        if (previous == ls) Secondary(skSmeltVeiligheid, c, 1, "Zekering " + std::to_string(f + 1), "gG 250 A");
        previous = k;
      }
    }
    for (const auto& feeder : feeders)
      for (TKnooppunt* k : feeder)
        for (int32_t h = 0; h < 3; ++h) House(k, "L" + k->Naam.substr(1) + "_" + std::to_string(h), true);
    ends.push_back(static_cast<TKnooppuntPresentatie*>(feeders[1][size_t(n / 2)]->Presentaties.at(0)));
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

// What the drawing shows of each of the objects now, and the same put back.
void CaptureLabels(const std::vector<TKardonObject*>& objects, std::vector<TLabels>& to) {
  for (TKardonObject* o : objects)
    ForLabels(*o, [&](std::initializer_list<TStringList*> lists, uint8_t* storing) {
      TLabels& l = to.emplace_back();
      for (const TStringList* list : lists) l.Lists.push_back(*list);
      l.Storing = storing != nullptr ? *storing : 0;
    });
}
void RestoreLabels(const std::vector<TKardonObject*>& objects, const std::vector<TLabels>& from) {
  for (size_t j = 0; j < objects.size(); ++j)
    ForLabels(*objects[j], [&](std::initializer_list<TStringList*> lists, uint8_t* storing) {
      size_t i = 0;
      for (TStringList* list : lists) *list = from.at(j).Lists.at(i++);
      if (storing != nullptr) *storing = from.at(j).Storing;
    });
}

// The calculation of the mode (0 edit, then load flow, short circuit, touch voltage and the
// loading over a day) as the ribbon starts it, from edit mode.
const TBerekening ModeKinds[] = {bGeen, b9LF, bKRT, bWexa, bLS};
void Calculate(TNetwerkVenster& v, size_t mode) {
  v.MEditMode();
  const TBerekening kind = ModeKinds[mode];
  if (kind == b9LF) v.MLF9Berekening(true);
  if (kind == bKRT) v.MKortsluitBerekening(true);
  if (kind == bWexa) v.MWexaBerekening(true);
  if (kind == bLS) v.MNetbelastingsBerekening(true);
}

// A sheet drawn in a network window of its own, as users draw them, with the texts every
// calculation gives its objects kept to be shown again one mode after another. The program's
// globals and the bundled type library are set up for it.
struct TWindowSheet {
  TScriptedUserInterface ui;
  std::unique_ptr<TUserInterfaceScope> scope;
  std::unique_ptr<TNetwerkVenster> all;
  size_t objects = 0;
  std::vector<TKnooppuntPresentatie*> moved;  // the nodes an edit moves, one of them each time

  TWindowSheet() {
    ui.Strict = false;
    scope = std::make_unique<TUserInterfaceScope>(ui);
    InitializeModelGlobals();
    InitializeCalcRunSettings();
    CreateProgramOptions();
    TStringList messages;
    LeesTypeBestanden(std::string(WEXA_SOURCE_DIR) + "/examples/Types.xlsx", "", messages);
  }
  virtual ~TWindowSheet() {
    all.reset();
    ClearTypeLibrary();
    FreeProgramOptions();
  }
  static std::unique_ptr<TNetwerkVenster> Window() {
    auto v = std::make_unique<TNetwerkVenster>();
    v->Blad = StandaardBladDiensten();
    v->SetDrawingSize(Width, Height);
    v->InitNieuwNetwerk();
    return v;
  }
  // The window's sheet, built, is counted and shown whole.
  void Built() {
    all->NetworkChanged(8);
    const TNetwerk& n = *all->Netwerk();
    objects = n.KnoopLijst.size() + n.TakLijst.size() + n.SecundairLijst.size();
    for (const TKnooppunt* k : n.KnoopLijst) objects += k->ElementLijst.size();
    // From the symbols, not the sheet's extent: that would lay the texts out already.
    TRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const TKnooppunt* k : n.KnoopLijst)
      for (const TKardonObjectPresentatie* q : k->Presentaties) {
        const auto* p = static_cast<const TKnooppuntPresentatie*>(q);
        box = {std::min(box.Left, p->X - 200), std::min(box.Top, p->Y - 200), std::max(box.Right, p->X + 400),
               std::max(box.Bottom, p->Y + 200)};
      }
    TNetwerkSheet& view = all->ActiveSheet->NetwerkSheet;
    view.M = {(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2};
    view.Z = float(std::min(double(Width) / (box.Right - box.Left), double(Height) / (box.Bottom - box.Top)));
  }
  TNetwerk& Net() { return *all->Netwerk(); }
  const TSheet* Sheet() const { return all->ActiveSheet; }
  // Every object showing the texts of the mode.
  virtual void Show(size_t mode) = 0;
};

// 169 stations on one sheet, of four variants, with the texts the calculations give each
// variant calculated in a network window of its own (calculating the whole sheet's short
// circuit would take long).
struct TStationsSheet : TWindowSheet {
  static constexpr int32_t Variants = 4;
  const int32_t Rows = std::getenv("WEXA_BENCH_SIDE") ? std::atoi(std::getenv("WEXA_BENCH_SIDE")) : 13, Columns = Rows;
  std::vector<std::vector<TKardonObject*>> stations;  // what each station of the sheet made
  // Per mode and variant, per object a station of the variant made.
  std::vector<std::array<std::vector<TLabels>, Variants>> labels;

  static int32_t VariantOf(size_t station, int32_t columns) {
    return int32_t((station + station / size_t(columns)) % Variants);
  }
  TStationsSheet() {
    labels.resize(std::size(ModeKinds));
    for (int32_t variant = 0; variant < Variants; ++variant) {
      auto one = Window();
      TSheetBuilder template_{*one->Netwerk(), one->ActiveSheet};
      template_.Station(0, 200, variant);
      one->NetworkChanged(8);
      for (size_t mode = 0; mode < std::size(ModeKinds); ++mode) {
        Calculate(*one, mode);
        CaptureLabels(template_.made.front(), labels[mode][size_t(variant)]);
      }
    }
    all = Window();
    TSheetBuilder builder{*all->Netwerk(), all->ActiveSheet};
    for (int32_t row = 0; row < Rows; ++row)
      for (int32_t column = 0; column < Columns; ++column)
        builder.Station(column * 1800, row * 1400 + 200, VariantOf(builder.made.size(), Columns));
    moved = builder.ends;
    stations = builder.made;
    Built();
  }
  void Show(size_t mode) override {
    for (size_t s = 0; s < stations.size(); ++s)
      RestoreLabels(stations[s], labels.at(mode)[size_t(VariantOf(s, Columns))]);
  }
};

TStationsSheet& Stations() {
  static TStationsSheet sheet;
  return sheet;
}

// A sheet of one network, a grid mesh or a new user's, calculated whole in its own window.
struct TGridSheet : TWindowSheet {
  std::vector<TKardonObject*> made;
  std::vector<std::vector<TLabels>> labels;
  explicit TGridSheet(const std::function<void(TSheetBuilder&)>& build) {
    all = Window();
    TSheetBuilder builder{*all->Netwerk(), all->ActiveSheet};
    build(builder);
    made = builder.made.front();
    moved = builder.ends;
    Built();
    labels.resize(std::size(ModeKinds));
    for (size_t mode = 0; mode < std::size(ModeKinds); ++mode) {
      Calculate(*all, mode);
      CaptureLabels(made, labels[mode]);
    }
    all->MEditMode();
  }
  void Show(size_t mode) override { RestoreLabels(made, labels.at(mode)); }
};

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

// ---- The window's paint, after a calculation and after an edit ----

// The sheets of the figures by name: the stations and the grid meshes.
std::unique_ptr<TWindowSheet> SheetNamed(const std::string& name) {
  if (name == "stations") return std::make_unique<TStationsSheet>();
  const auto grid = [](int32_t n, int32_t spacing, double perPhase) {
    return std::make_unique<TGridSheet>([=](TSheetBuilder& b) { b.Grid(n, spacing, perPhase); });
  };
  if (name == "grid7") return grid(7, 100, 0.001);
  if (name == "grid12") return grid(12, 100, 0.00033);
  if (name == "grid10x60") return grid(10, 60, 0.00033);
  if (name == "grid22") return grid(22, 100, 0.0001);
  if (name == "grid45x150") return grid(45, 150, 0.00002);
  if (name == "streets") return std::make_unique<TGridSheet>([](TSheetBuilder& b) { b.Streets(); });
  if (name == "feeders") return std::make_unique<TGridSheet>([](TSheetBuilder& b) { b.LongFeeders(30); });
  return nullptr;
}
const char* const FigureSheets[] = {"streets", "feeders", "stations", "grid7", "grid12", "grid10x60", "grid22", "grid45x150"};

// What the user waits for, in ms, and what he reads: the paint of the window after the texts
// changed as a calculation changes them, and until the sheet shows their finished layout, with
// the pairs of blocks on one another in it; the same after one node moved a grid step; and, with
// the search of a further move running, Beeld > Alles, a load placed from the ribbon at that
// node and a node added beside it, each timed on the window's thread.
struct TPaintFigures {
  double PaintCalc = 0, FinishedCalc = 0, PaintEdit = 0, FinishedEdit = 0;
  double Alles = 0, PlaceElement = 0, PlaceNode = 0, Blocks = 0;
  // Of the result blocks after the calculation, those that read as another object's and are not
  // tied to their own, and those tied; after the node moved a grid step, the blocks that moved
  // (those of the node itself left out), the largest move, and of them those that stood more than
  // 20 text sizes from the node.
  double Another = 0, Tied = 0, Moved = 0, LargestMove = 0, MovedFar = 0, OnSymbol = 0;
  // Of the blocks after the calculation, those away from their objects, untied, opening with their
  // names; and of the leaders, the longest (units, and in text sizes), the pairs that cross and
  // those that run through another block.
  double Away = 0, LongestLeader = 0, LongestLeaderSizes = 0, LeaderPairs = 0, LeadersThroughBlocks = 0;
  double peakMB = 0;
  bool ok = false;
};

double MillisecondsOf(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The node selected with a click as its user does it, at 100 % around it: on its centre, or
// further along its rail where something else answers there.
bool SelectNode(TNetwerkVenster& v, TKnooppuntPresentatie& p) {
  TNetwerkSheet& view = v.ActiveSheet->NetwerkSheet;
  view.M = {p.X, p.Y};
  view.Z = 1;
  TRect symbol;
  GetNodeSymbolRect(p, symbol);
  const TKnooppunt* node = nullptr;
  for (const TKnooppunt* k : v.Netwerk()->KnoopLijst)
    if (std::find(k->Presentaties.begin(), k->Presentaties.end(), &p) != k->Presentaties.end()) node = k;
  for (const double f : {0.5, 0.25, 0.75, 0.1, 0.9}) {
    const TPoint o = v.SheetOffset();
    const int32_t x = p.Symbool == ksHorizontaal ? int32_t(std::lround(symbol.Left + f * (symbol.Right - symbol.Left))) : p.X;
    const int32_t y = p.Symbool == ksHorizontaal ? p.Y : int32_t(std::lround(symbol.Top + f * (symbol.Bottom - symbol.Top)));
    v.FormMouseDown(TMuisKnop::Links, {}, o.X + x, o.Y + y);
    v.FormMouseUp(TMuisKnop::Links, {}, o.X + x, o.Y + y);
    if (node != nullptr && node->Selected) return true;
  }
  return false;
}

// The node dragged by its symbol a grid step down, as its user drags it in the window (its
// elements along, its texts put back at their default places where the options say so), the
// view as it was afterwards; false where no hold of the node was had.
bool DragNodeDown(TNetwerkVenster& v, TKnooppuntPresentatie& p) {
  TNetwerkSheet& view = v.ActiveSheet->NetwerkSheet;
  const TNetwerkSheet was = view;
  view.M = {p.X, p.Y};
  view.Z = 1;
  TRect symbol;
  GetNodeSymbolRect(p, symbol);
  bool dragged = false;
  std::vector<double> grips{0.5, 0.25, 0.75, 0.1, 0.9};
  for (int32_t k = 1; k < 50; k += 2) grips.push_back(k / 50.0);
  for (const double f : grips) {
    const TPoint o = v.SheetOffset();
    const int32_t x =
        o.X + (p.Symbool == ksHorizontaal ? int32_t(std::lround(symbol.Left + f * (symbol.Right - symbol.Left))) : p.X);
    const int32_t y =
        o.Y + (p.Symbool == ksHorizontaal ? p.Y : int32_t(std::lround(symbol.Top + f * (symbol.Bottom - symbol.Top))));
    v.FormMouseDown(TMuisKnop::Links, {}, x, y);
    if (v.Paintmode == pmSleep && v.Active.Presentatie == &p && v.Active.Part == 0) {
      v.FormMouseMove({}, x, y + DrawingGridStep);
      v.FormMouseUp(TMuisKnop::Links, {}, x, y + DrawingGridStep);
      dragged = true;
      break;
    }
    v.FormMouseUp(TMuisKnop::Links, {}, x, y);
  }
  view = was;
  return dragged;
}

TPaintFigures MeasurePaints(TWindowSheet& s, size_t mode) {
  TNetwerkVenster& v = *s.all;
  const bool result = mode != 0;
#ifdef WEXA_TEXTS_BESIDE
  // The window lays its texts out beside its thread, as it does on the screen.
  v.Omgeving.TekstenKlaar = [] {};
#endif
  s.Show(mode);
  v.NetwerkMode = result ? nmResult : nmEdit;
  v.ActiveResultaat = ModeKinds[mode];
#ifdef WEXA_BENCH_WITH_QT
  QImage image(Width, Height, QImage::Format_RGB32);
  const auto paint = [&] {
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    v.DrawNetwork(canvas);
  };
#else
  TRecordingCanvas canvas(Width, Height);
  const auto paint = [&] {
    canvas.Calls.clear();
    v.DrawNetwork(canvas);
  };
#endif
  // Until the finished layout is painted: where the paint draws the last layout while the
  // search runs, the wait for it and the paint that follows.
  const auto finish = [&] {
#ifdef WEXA_TEXTS_BESIDE
    (void)TSheetTextLayout::For(s.Net(), s.Sheet(), result);
    paint();
#endif
  };
  TPaintFigures f;
  f.PaintCalc = MillisecondsOf(paint);
  f.FinishedCalc = f.PaintCalc + MillisecondsOf(finish);
  const auto before = TSheetTextLayout::For(s.Net(), s.Sheet(), result);
  f.Blocks = double(blokken::BlokkenOpBlokken(*before).size());
  for (const eigenblok::TBlok& b : eigenblok::Lees(s.Net(), s.Sheet(), *before)) {
    f.Tied += b.Vast;
    f.Away += b.Weg;
    f.Another += !b.Eigen && !b.Vast && !b.Weg;
    f.OnSymbol += b.OpSymbool;
    if (b.Vast) {
      const eigenblok::TLeider& l = b.Leider;
      const double length = std::hypot(double(l.Bend.X) - l.From.X, double(l.Bend.Y) - l.From.Y) +
                            std::hypot(double(l.To.X) - l.Bend.X, double(l.To.Y) - l.Bend.Y);
      f.LongestLeaderSizes = std::max(f.LongestLeaderSizes, length / std::abs(b.P->TekstGrootte));
    }
  }
  const eigenblok::TLeiders leaders = eigenblok::TelLeiders(*before);
  f.LongestLeader = leaders.Langste;
  f.LeaderPairs = double(leaders.Paren);
  f.LeadersThroughBlocks = double(leaders.DoorBlokken);
  TKnooppuntPresentatie& moved = *s.moved.front();
  TRect node;
  GetNodeSymbolRect(moved, node);
  if (!DragNodeDown(v, moved)) return f;
  f.PaintEdit = MillisecondsOf(paint);
  f.FinishedEdit = f.PaintEdit + MillisecondsOf(finish);
  const double far = 20.0 * std::abs(moved.TekstGrootte);
  for (const eigenblok::TVerplaatst& w :
       eigenblok::Verplaatst(*before, *TSheetTextLayout::For(s.Net(), s.Sheet(), result))) {
    if (w.P == &moved) continue;
    ++f.Moved;
    f.LargestMove = std::max(f.LargestMove, w.Afstand);
    const double dx = std::max({0, node.Left - w.Was.Right, w.Was.Left - node.Right});
    const double dy = std::max({0, node.Top - w.Was.Bottom, w.Was.Top - node.Bottom});
    f.MovedFar += std::hypot(dx, dy) > far;
  }
  // The window's commands while the search of a move runs: the move painted, then the command;
  // the node right, then up twice, so that it stays near where it was and no layout comes back.
  int32_t moves = 0;
  const auto edited = [&] {
    if (moves++ == 0)
      moved.X += DrawingGridStep;
    else
      moved.Y -= DrawingGridStep;
    paint();
  };
  edited();
  f.Alles = MillisecondsOf([&] { v.MZoomFull(); });
  v.Dialogen.EditObject = [](TNetwerk&, TKardonObject& o, TKardonObjectPresentatie*, bool, bool&) {
    if (GetObjectKindCode(&o) == okKnooppunt) {
      static_cast<TKnooppunt&>(o).Naam = "Nieuw";
      static_cast<TKnooppunt&>(o).Unom = 0.4;
    } else if (GetObjectKindCode(&o) == okElement) {
      static_cast<TElement&>(o).Naam = "Last nieuw";
    }
    return mrOk;
  };
  // -1 where the node could not be selected.
  edited();
  f.PlaceElement = SelectNode(v, moved) ? MillisecondsOf([&] { v.MNieuwElement(ekBelasting, true); }) : -1;
  edited();
  f.PlaceNode = SelectNode(v, moved) ? MillisecondsOf([&] { v.MNieuwKnooppunt(true); }) : -1;
  v.Dialogen.EditObject = nullptr;
  f.ok = true;
  return f;
}

// --figures <sheet>: the sheet built and calculated once, each mode's figures taken in a
// process of its own, so that no layout kept from another is taken.
int PrintFigures(const std::string& name) {
  std::unique_ptr<TWindowSheet> s = SheetNamed(name);
  if (!s) return 2;
  for (size_t mode = 0; mode < std::size(ModeKinds); ++mode) {
    const TPaintFigures f = bench::InChild<TPaintFigures>([&] { return MeasurePaints(*s, mode); });
    if (!f.ok) {
      std::fprintf(stderr, "%s %s failed\n", name.c_str(), StationModeNames[mode]);
      continue;
    }
    std::printf(
        "figures %s %s %.1f %.1f %.1f %.1f %.1f %.1f %.1f %.0f %zu %.0f %.0f %.0f %.0f %.0f %.0f %.0f %.0f %.1f %.0f "
        "%.0f\n",
        name.c_str(), StationModeNames[mode], f.PaintCalc, f.FinishedCalc, f.PaintEdit, f.FinishedEdit, f.Alles,
        f.PlaceElement, f.PlaceNode, f.Blocks, s->objects, f.Another, f.Tied, f.Moved, f.LargestMove, f.MovedFar,
        f.OnSymbol, f.Away, f.LongestLeader, f.LongestLeaderSizes, f.LeaderPairs, f.LeadersThroughBlocks);
  }
  return 0;
}

void PrintLoadAverage(const char* when) {
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) != 3) load[0] = load[1] = load[2] = 0;
  std::printf("load average %s: %.1f %.1f %.1f on %ld processors\n", when, load[0], load[1], load[2],
              sysconf(_SC_NPROCESSORS_ONLN));
}

// --against <build folder> ... [--turns n] [sheet ...]: the figures of this build beside those
// of the builds of the benchmarks in the folders (earlier builds of the layout, each built with
// this file), all run in turns, the lowest of the turns of each. A build that takes longer than a quarter of an hour
// over a sheet is left out of that sheet's rows.
int CompareWithBaselines(const std::string& self, const std::vector<std::string>& folders, int32_t turns,
                         std::vector<std::string> sheets) {
  if (sheets.empty()) sheets.assign(std::begin(FigureSheets), std::end(FigureSheets));
  std::vector<std::string> programs;
  for (const std::string& f : folders) programs.push_back(f + "/bench/drawing_bench");
  programs.push_back(self);
  const size_t builds = programs.size();
  // The eight times and pairs of TPaintFigures, the objects, its five counts of whose the blocks
  // read as and how they moved, the blocks on a symbol, those away, and the leaders' four
  // figures. A build that prints fewer (an earlier one) has none of those after its last.
  constexpr size_t Figures = 20;
  // By build, sheet and mode: the lowest of each figure (the count of blocks as it is).
  std::vector<std::map<std::string, std::array<double, Figures>>> best(builds);
  PrintLoadAverage("at the start");
  for (int32_t turn = 0; turn < turns; ++turn)
    for (const std::string& sheet : sheets)
      for (size_t k = 0; k < builds; ++k) {
        const size_t build = (size_t(turn) + k) % builds;  // each first in turn
        const bench::TProgramOutput out = bench::OutputOf({programs[build], "--figures", sheet}, [] { alarm(900); });
        if (!out.ok) {
          std::fprintf(stderr, "%s --figures %s failed or took too long\n", programs[build].c_str(), sheet.c_str());
          continue;
        }
        std::istringstream lines(out.text);
        std::string line;
        while (std::getline(lines, line)) {
          std::istringstream in(line);
          std::string word, name, mode;
          std::array<double, Figures> f{};
          f.fill(-1);
          if (!(in >> word >> name >> mode) || word != "figures") continue;
          for (double& x : f) {
            double v;
            if (!(in >> v)) break;
            x = v;
          }
          auto [it, added] = best[build].try_emplace(name + " " + mode, f);
          for (size_t i = 0; i < 7 && !added; ++i) it->second[i] = std::min(it->second[i], f[i]);
        }
      }
  PrintLoadAverage("at the end");
  std::printf("ms, the lowest of %d turns, of the builds:", turns);
  for (size_t b = 0; b < builds; ++b) std::printf(" [%zu] %s", b, b + 1 < builds ? folders[b].c_str() : "this build");
  std::printf("\n");
  const auto cell = [&](size_t b, const std::string& key, size_t i, const char* format) {
    const auto it = best[b].find(key);
    if (it == best[b].end()) return std::printf("%9s", "-"), 0.0;
    std::printf(format, it->second[i]);
    return it->second[i];
  };
  const struct {
    const char* Title;
    size_t Figure, Base;  // shown, and beside it what (99: the figure alone)
    bool Ratio;           // with this build's second figure over the first build's
  } tables[] = {
      {"pairs of result blocks on one another in the finished layout after the calculation | blocks on a symbol", 7, 14,
       false},
      {"blocks that read as another object's and are not tied to their own | blocks tied by a leader, after the "
       "calculation",
       9, 10, false},
      {"blocks away from their objects, untied, opening with their names | the longest leader, units, after the "
       "calculation",
       15, 16, false},
      {"leaders after the calculation: the longest, in text sizes | pairs of leaders that cross", 17, 18, false},
      {"leaders after the calculation that run through another block", 19, 99, false},
      {"after one node moved a grid step: blocks moved (the node's own left out) | the largest move, units", 11, 12,
       false},
      {"after one node moved a grid step: blocks moved that stood more than 20 text sizes from the node", 13, 99,
       false},
      {"after a calculation: the paint returns | the finished layout is painted (x: this build over [0])", 0, 1, true},
      {"after one node moved a grid step: the paint returns | the finished layout is painted (x: this build over [0])",
       2, 3, true},
      {"Beeld > Alles while the search of a move runs, on the window's thread", 4, 99, false},
      {"a load placed from the ribbon at a node, while the search of a move runs, on the window's thread", 5, 99,
       false},
      {"a node added beside a selected node, while the search of a move runs, on the window's thread", 6, 99, false},
  };
  for (const auto& t : tables) {
    const bool times = t.Figure < 7;
    std::printf("\n%s\n%-10s %-15s %8s |", t.Title, "sheet", "mode", "objects");
    for (size_t b = 0; b < builds; ++b)
      std::printf("  [%zu]%s", b, t.Base == 99 ? "" : times ? "  paint finished" : "       ");
    std::printf("%s\n", t.Ratio ? "      x" : "");
    for (const std::string& sheet : sheets)
      for (const char* mode : StationModeNames) {
        const std::string key = sheet + " " + mode;
        if (best[builds - 1].count(key) == 0) continue;
        std::printf("%-10s %-15s %8.0f |", sheet.c_str(), mode, best[builds - 1][key][8]);
        double first = 0, last = 0;
        for (size_t b = 0; b < builds; ++b) {
          cell(b, key, t.Figure, times ? "%9.1f" : "%9.0f");
          if (t.Base != 99) {
            const double second = cell(b, key, t.Base, times ? "%9.1f" : "%9.0f");
            if (b == 0) first = second;
            last = second;
          }
        }
        if (t.Ratio && first > 0) std::printf(" %6.2f", last / first);
        std::printf("\n");
      }
  }
  return 0;
}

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
  if (argc == 3 && std::string(argv[1]) == "--figures") return wexa::PrintFigures(argv[2]);
  if (argc >= 3 && std::string(argv[1]) == "--against") {
    // The folders, then the turns and the sheets.
    int32_t turns = 3;
    std::vector<std::string> folders, sheets;
    for (int i = 2; i < argc; ++i) {
      const std::string a = argv[i];
      if (a == "--turns" && i + 1 < argc)
        turns = std::max(1, std::atoi(argv[++i]));
      else if (std::filesystem::is_directory(a))
        folders.push_back(a);
      else
        sheets.push_back(a);
    }
    if (folders.empty()) return 2;
    return wexa::CompareWithBaselines(argv[0], folders, turns, sheets);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
