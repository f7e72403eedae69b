// The protection chart built from a network file of any bytes: the network opened, every
// object selected, the chart set up and its curves built at each voltage of its list, seen
// from there or each at its own, and the axes fitted. Whatever the types hold, the build ends
// with a bounded number of points, every point on the chart's axes a number.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/fileformat/openen.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/protection/beveiligingsgrafiek.h"
#include "fuzzsupport.h"
#include "platform/stringlist.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wexa::fuzzsupport::InitializeProgram();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const auto file = fuzzsupport::ScratchFolder("protection") / "net.wnf";
  fuzzsupport::WriteInput(file, data, size);
  TNetwerk* network = CreateNetwork();
  TStringList messages;
  try {
    if (OpenNetworkFile(*network, file.string(), messages) != OpenNetworkFileRefused && !network->SheetLijst.empty()) {
      ApplyNetworkSetting(*network);
      for (TTak* t : network->TakLijst) t->Selected = true;
      for (TSecundair* s : network->SecundairLijst) s->Selected = true;
      for (TKnooppunt* k : network->KnoopLijst) {
        k->Selected = true;
        for (TElement* e : k->ElementLijst) e->Selected = true;
      }
      TBeveiligingsGrafiek chart;
      Setup(chart, *network, network->SheetLijst.front());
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
    }
  } catch (const std::exception&) {
    // A throw that reaches the caller is shown as an error there: allowed, as long as it is clean.
  }
  ClearNetwork(*network);
  FreeNetwork(network);
  return 0;
}
