// The editors over many objects, on a generated network of about 10,000 low-voltage nodes
// with a house connection at each, everything drawn and selected: the edit grid's fill and its
// OK (every cell checked, nothing to write), the collective element dialog's OK naming every
// house connection (each recorded, checked and stamped), and the large chart of three
// quarter-hour series of a year (35,040 points each) drawn into an image.
// Aim (judgement): each under 1 s.
#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <memory>

#include "core/attributes/attributen_catalogus.h"
#include "core/editing/selecteren.h"
#include "core/editing/undo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/windows/editors/feditgrid.h"
#include "core/windows/editors/fmeditelement.h"
#include "core/windows/editors/fpopfullgrafiek.h"
#include "gui/editors/fpopfullgrafiek.h"
#include "lfbenchnet.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"

namespace wexa {
namespace {

// 80 substations of 125 low-voltage nodes; every presentation drawn, every object selected.
struct TBewerkNet {
  lf_bench::TGeneratedNet g{80, true};
  TNetwerk& n = *g.t.net;
  TSheet* blad = g.t.sheet;
  TBewerkNet() {
    const auto getekend = [](TKardonObject* o) {
      for (TKardonObjectPresentatie* p : o->Presentaties) p->Visible = true;
    };
    for (TKnooppunt* k : n.KnoopLijst) {
      getekend(k);
      for (TElement* e : k->ElementLijst) getekend(e);
    }
    for (TTak* t : n.TakLijst) getekend(t);
    SelectAllOnSheet(n, blad);
  }
};

struct TOmgeving {
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TOmgeving() { ui.Strict = false; }
};

void BM_EditGridVullen(benchmark::State& state) {
  TOmgeving omgeving;
  TBewerkNet net;
  TAttribuutCatalogus catalogus;
  BuildAttributeCatalogue(catalogus);
  for (auto _ : state) {
    TEditGridGegevens grid;
    VulEditGrid(catalogus, net.n, net.blad, grid);
    benchmark::DoNotOptimize(grid);
  }
  state.counters["nodes"] = static_cast<double>(net.n.KnoopLijst.size());
}

void BM_EditGridOK(benchmark::State& state) {
  TOmgeving omgeving;
  TBewerkNet net;
  TAttribuutCatalogus catalogus;
  BuildAttributeCatalogue(catalogus);
  TUndoList undo;
  for (auto _ : state) {
    state.PauseTiming();
    SelectAllOnSheet(net.n, net.blad);
    TEditGridGegevens grid;
    VulEditGrid(catalogus, net.n, net.blad, grid);
    ClearUndoList(undo);
    BeginUndoSession(undo, uaEditKardonObject, "Bewerken individueel", net.n, nullptr, nullptr);
    state.ResumeTiming();
    TCelPlaats fout;
    benchmark::DoNotOptimize(EditGridOK(grid, net.n, net.blad, undo, fout));
  }
  ClearUndoList(undo);
}

void BM_CollectiefElementOK(benchmark::State& state) {
  TOmgeving omgeving;
  TBewerkNet net;
  TMultipleElementEditForm d;
  TUndoList undo;
  TStringList meldingen;
  int64_t aansluitingen = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SelectAllOnSheet(net.n, net.blad);
    ClearUndoList(undo);
    BeginUndoSession(undo, uaEditKardonObject, "Bewerken elementen collectief", net.n, nullptr, nullptr);
    d.Setup(net.n, net.blad, 0, undo, &meldingen);
    d.Toon();
    d.Vink("ElementNaam");
    d.ZetTekst("ElementNaam", "Aansluiting");
    state.ResumeTiming();
    benchmark::DoNotOptimize(d.OK());
    aansluitingen = static_cast<int64_t>(undo.front()->UndoObjects.size());
  }
  state.counters["changed"] = static_cast<double>(aansluitingen);
  ClearUndoList(undo);
}

void BM_GroteGrafiek(benchmark::State& state) {
  TPopfullGrafiekLogica logica;
  for (int s = 0; s < 3; ++s) {
    TProfiel p;
    p.Naam = "I L" + std::to_string(s + 1);
    p.Grootheid = "I";
    p.Eenheid = "A";
    for (int i = 1; i <= 35040; ++i) {
      p.t.push_back(45292 + i / 96.0);
      p.f.push_back(100 + 10 * s + (i * 7919 % 400) / 10.0);
    }
    logica.AddProfiel(p);
  }
  for (auto _ : state) {
    const QImage beeld = TekenProfielGrafiek(logica, QSize(1000, 640));
    benchmark::DoNotOptimize(beeld.constBits());
  }
}

BENCHMARK(BM_EditGridVullen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditGridOK)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectiefElementOK)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroteGrafiek)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wexa

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  wexa::CreateProgramOptions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wexa::FreeProgramOptions();
  return 0;
}
