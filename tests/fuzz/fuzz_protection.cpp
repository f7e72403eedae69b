// The protection chart built from a network file of any bytes: the network opened, every
// object selected, the chart set up and its curves built at each voltage of its list, seen
// from there or each at its own, and the axes fitted. Whatever the types hold, the build ends
// with a bounded number of points, every point on the chart's axes a number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/protection/beveiligingsgrafiek.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wexa::fuzzsupport::InitializeProgram();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  fuzzsupport::WithInputNetwork("protection", data, size, [](TNetwerk& network, int32_t code) {
    if (code == OpenNetworkFileRefused || network.SheetLijst.empty()) return;
    ApplyNetworkSetting(network);
    for (TTak* t : network.TakLijst) t->Selected = true;
    for (TSecundair* s : network.SecundairLijst) s->Selected = true;
    for (TKnooppunt* k : network.KnoopLijst) {
      k->Selected = true;
      for (TElement* e : k->ElementLijst) e->Selected = true;
    }
    TBeveiligingsGrafiek chart;
    Setup(chart, network, network.SheetLijst.front());
    TBeveiligingsOpties options;
    BuildCurves(chart, options);
    const std::vector<std::string> voltages = chart.Spanningen;
    for (const std::string& voltage : voltages)
      for (const bool same : {false, true}) {
        options.Spanning = voltage;
        options.ZelfdeSpanning = same;
        BuildCurves(chart, options);
        std::size_t points = 0;
        for (const TGrafiekSerie& s : chart.Series) {
          points += s.Punten.size();
          for (const TStroomTijdPunt& p : s.Punten)
            if (std::isnan(p.I) || std::isnan(p.T)) __builtin_trap();
        }
        if (points > 10000000) __builtin_trap();
      }
  });
  return 0;
}
