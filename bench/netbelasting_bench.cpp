// The network loading along a profile on a network of the shape of the European low-voltage
// test feeder: one transformer, about 900 nodes on radial cables and 55 single-phase house
// connections spread over the three phases, 1,440 one-minute steps. Prints the seconds per
// 1,000 steps on one core and on all cores (WEXA_BENCH_WORKERS, at least 3, sets fewer), the parallel efficiency, the bytes of results per
// moment, the peak memory, the projection of a quarter-hourly year of 1,000 objects, and the
// result file written and read back.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../tests/core/calc/lftestnet.h"
#include "core/calc/netbelasting.h"
#include "core/calc/resultaatbestand.h"
#include "core/model/resultaten.h"
#include "platform/datetime.h"
#include "platform/stringlist.h"

namespace wexa::netbelasting_bench {
namespace {

constexpr int32_t Steps = 1440;
constexpr int32_t Houses = 55;

struct TFeeder {
  lf_test::TLFNet t;
  std::vector<TKnooppunt*> nodes;
  int32_t objects = 0;

  TFeeder() {
    TKnooppunt* mv = t.Node(11.0);
    TNetvoeding* s = t.Source(mv, 11.0);
    s->s_N = true;
    mv->s_N_PE = true;
    mv->s_PE_a = true;
    TKnooppunt* bus = t.Node(0.4);
    TTrafo* tr = t.Transformer(mv, bus);
    tr->TrafoType->Snom = 0.8;
    tr->TrafoType->Unom1 = 11;
    tr->s_N_PE = true;
    tr->s_PE_a = true;
    nodes.push_back(bus);
    uint32_t seed = 12345;
    const auto next = [&seed] {
      seed = seed * 1103515245u + 12345u;
      return (seed >> 16) & 0x7fff;
    };
    // A radial tree: mostly a continuation of the last node, now and then a branch from an
    // earlier one, cables of 2 to 9 m.
    for (int32_t i = 1; i < 906; ++i) {
      TKnooppunt* parent = next() % 100 < 85 ? nodes.back() : nodes[next() % nodes.size()];
      TKnooppunt* n = t.Node(0.4);
      t.Cable(parent, n, 2 + next() % 8);
      nodes.push_back(n);
    }
    for (int32_t h = 0; h < Houses; ++h) {
      TKnooppunt* at = nodes[static_cast<std::size_t>(16 * h + 11)];
      TAansluiting* a = t.Add(CreateHouseConnection(at), at);
      a->Naam = "H" + std::to_string(h + 1);
      a->Lengte = 10;
      lf_test::SetLowVoltageCableType(*a->Kabeltype);
      a->Fasen = static_cast<int8_t>(1 + h % 3);
      a->Belasting.Aanwezig = true;
      a->Belasting.GedragSoort = bgS;
      a->Belasting.P1 = 0.003;
      a->Belasting.Q1 = 0.0006;
    }
    objects = static_cast<int32_t>(t.net->KnoopLijst.size() + t.net->TakLijst.size()) + Houses;
  }
};

// One factor column per house, one-minute steps over a day.
std::string WriteProfile() {
  const std::filesystem::path p =
      std::filesystem::temp_directory_path() / ("wexa_netload_bench_" + std::to_string(getpid()) + ".csv");
  std::ofstream out(p, std::ios::binary);
  out << "DATUM;TIJD";
  for (int32_t h = 1; h <= Houses; ++h) out << ";*.H" << h;
  out << "\r\n;";
  for (int32_t h = 0; h < Houses; ++h) out << ";";
  out << "\r\n";
  uint32_t seed = 777;
  for (int32_t i = 1; i <= Steps; ++i) {
    const double m = EncodeDate(2024, 1, 15) + i / 1440.0;
    int y, mo, d, hh, mi, s, ms;
    DecodeDateTime(m, y, mo, d, hh, mi, s, ms);
    out << d << "-" << mo << "-" << y << ";" << hh << ":" << (mi < 10 ? "0" : "") << mi;
    for (int32_t h = 0; h < Houses; ++h) {
      seed = seed * 1103515245u + 12345u;
      const int32_t permille = 150 + static_cast<int32_t>((seed >> 16) % 1200);
      out << ";" << permille / 1000 << "," << (permille % 1000 < 100 ? "0" : "") << (permille % 1000 < 10 ? "0" : "")
          << permille % 1000;
    }
    out << "\r\n";
  }
  return p.string();
}

std::size_t VoltageBytes(const TLSKnoopResult* r) {
  if (r == nullptr) return 0;
  std::size_t n = 0;
  for (const auto* a : {&r->Umin, &r->dUmin, &r->dVmin, &r->Uhmin, &r->Umax, &r->dUmax, &r->dVmax, &r->Uhmax})
    n += a->size() * sizeof(float);
  return n;
}

// The bytes the per-moment arrays of all network-loading results hold (flags as bits).
std::size_t ResultBytes(const TNetwerk& net) {
  std::size_t n = 0;
  for (const TKnooppunt* node : net.KnoopLijst) {
    n += VoltageBytes(node->LSResult);
    for (const TElement* e : node->ElementLijst) {
      const TLSElementResult* r = e->LSResult;
      if (r == nullptr) continue;
      for (const auto* a : {&r->Imax, &r->Ihmax, &r->Pkabelverlies, &r->Paccuinverterverlies, &r->BelastinggraadMax,
                            &r->Imin, &r->Ihmin, &r->BelastinggraadMin, &r->Iaanymax, &r->Ibanymax, &r->Icanymax,
                            &r->SoC})
        n += a->size() * sizeof(float);
      for (const auto* a : {&r->OndervoedMax, &r->OvervoedMax, &r->OndervoedMin, &r->OvervoedMin, &r->InverterUit})
        n += a->size() / 8;
      n += VoltageBytes(r->Uachter);
    }
  }
  for (const TTak* b : net.TakLijst) {
    const TLSTakResult* r = b->LSResult;
    if (r == nullptr) continue;
    for (const auto* a : {&r->I1max, &r->I2max, &r->I1hmax, &r->I2hmax, &r->Smax, &r->Pverlies, &r->Pverlies_laag,
                          &r->BelastinggraadMax, &r->I1min, &r->I2min, &r->I1hmin, &r->I2hmin, &r->Smin,
                          &r->BelastinggraadMin, &r->Iaanymax, &r->Ibanymax, &r->Icanymax})
      n += a->size() * sizeof(float);
    for (const auto* a : {&r->OndervoedMax, &r->OvervoedMax, &r->OndervoedMin, &r->OvervoedMin}) n += a->size() / 8;
    n += r->NieuweTrapstanden.size() * sizeof(TTrapstandPaar);
    n += VoltageBytes(r->U1) + VoltageBytes(r->U2);
  }
  return n;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

struct TFigures {
  double serial = 0, parallel = 0;
  int32_t workers = 0;
  std::size_t bytesPerMoment = 0;
  int32_t objects = 0;
  double save = 0, read = 0;
  std::uintmax_t fileBytes = 0;
};
TFigures figures;

double Run(bool parallel, int32_t processors, TFeeder& feeder, const std::string& profile) {
  TLSControl c;
  c.Soort = sbLSprofiel;
  c.ProfielBestand = profile;
  c.Parallelprocessing = parallel;
  c.PVpotentieelSchalingsPercentage = 100;
  c.LaadpuntpotentieelSchalingsPercentage = 100;
  TStringList errors, warnings, meldingen;
  const TNetbelastingTuning tuning{processors};
  const auto t0 = std::chrono::steady_clock::now();
  const bool ok = BerekenNetbelasting(*feeder.t.net, nullptr, c, lf_test::TestOptions(), errors, warnings, meldingen,
                                      &tuning);
  const double s = Seconds(t0);
  if (!ok || feeder.t.net->LSResult == nullptr || feeder.t.net->LSResult->Berekend.size() != Steps) {
    std::fprintf(stderr, "the run failed: %s\n", errors.Text().c_str());
    std::exit(1);
  }
  return s;
}

void BM_NetbelastingOneCore(benchmark::State& state) {
  TFeeder feeder;
  const std::string profile = WriteProfile();
  for (auto _ : state) {
    figures.serial = Run(false, 1, feeder, profile);
    state.SetIterationTime(figures.serial);
  }
  figures.bytesPerMoment = ResultBytes(*feeder.t.net) / Steps;
  figures.objects = feeder.objects;
  // The result file both ways, streamed.
  const std::filesystem::path file = std::filesystem::path(profile).replace_extension(".wrf");
  auto t0 = std::chrono::steady_clock::now();
  if (!SaveResultFile(*feeder.t.net, file.string())) std::exit(1);
  figures.save = Seconds(t0);
  figures.fileBytes = std::filesystem::file_size(file);
  TStringList errors, messages;
  t0 = std::chrono::steady_clock::now();
  if (ReadResultFile(*feeder.t.net, nullptr, file.string(), errors, messages) != bLS) std::exit(1);
  figures.read = Seconds(t0);
  std::filesystem::remove(file);
  std::filesystem::remove(profile);
  state.counters["s_per_1000_steps"] = figures.serial / Steps * 1000;
}

void BM_NetbelastingAllCores(benchmark::State& state) {
  TFeeder feeder;
  const std::string profile = WriteProfile();
  // WEXA_BENCH_WORKERS sets the workers on a shared machine; by default every core.
  const char* asked = std::getenv("WEXA_BENCH_WORKERS");
  figures.workers = asked != nullptr && std::atoi(asked) >= 3 ? std::atoi(asked) : NetbelastingProcessors(nullptr);
  for (auto _ : state) {
    figures.parallel = Run(true, figures.workers, feeder, profile);
    state.SetIterationTime(figures.parallel);
  }
  std::filesystem::remove(profile);
  state.counters["s_per_1000_steps"] = figures.parallel / Steps * 1000;
  state.counters["workers"] = figures.workers;
}

BENCHMARK(BM_NetbelastingOneCore)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_NetbelastingAllCores)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wexa::netbelasting_bench

int main(int argc, char** argv) {
  using wexa::netbelasting_bench::figures;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double perMomentPerObject = figures.objects > 0 ? double(figures.bytesPerMoment) / figures.objects : 0;
  const double yearBytes = perMomentPerObject * 35040.0 * 1000.0;
  const double filePerMomentPerObject =
      figures.objects > 0 ? double(figures.fileBytes) / wexa::netbelasting_bench::Steps / figures.objects : 0;
  std::printf("objects with results           %d\n", figures.objects);
  if (figures.serial > 0) std::printf("one core                        %.3f s per 1000 steps\n", figures.serial / 1.44);
  if (figures.parallel > 0)
    std::printf("all cores (%2d workers)          %.3f s per 1000 steps\n", figures.workers, figures.parallel / 1.44);
  if (figures.serial > 0 && figures.parallel > 0 && figures.workers > 0)
    std::printf("parallel efficiency             %.2f\n", figures.serial / (figures.parallel * figures.workers));
  std::printf("results per moment              %zu bytes (%.1f per object)\n", figures.bytesPerMoment,
              perMomentPerObject);
  std::printf("peak memory                     %.1f MB\n", usage.ru_maxrss / 1024.0);
  std::printf("quarter-hourly year, 1000 obj.  %.2f GB of results in memory\n", yearBytes / 1e9);
  if (figures.fileBytes > 0) {
    std::printf("result file                     %.1f MB, written in %.2f s, read in %.2f s\n",
                figures.fileBytes / 1e6, figures.save, figures.read);
    std::printf("its year, 1000 objects          %.2f GB of file, streamed both ways\n",
                filePerMomentPerObject * 35040.0 * 1000.0 / 1e9);
  }
  return 0;
}
