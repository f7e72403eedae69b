// The edit grid ("Bewerken individueel") of the low-voltage example with everything on its
// first sheet selected, and any text pasted into any selection of a tab (editgridinvoer.h).
// When OK takes the cells, what it wrote must pass the grid's own checks again (a second OK
// of the grid filled anew changes and refuses nothing), and the network must save and open
// again as it was (fuzzsupport::SavedNetworkReopens).
#include <cstddef>
#include <cstdint>

#include "core/attributes/attributen_catalogus.h"
#include "core/drawing/presentatiekleuren.h"
#include "core/editing/selecteren.h"
#include "core/editing/undo.h"
#include "core/windows/main/bureaubladbestand.h"
#include "editgridinvoer.h"
#include "fuzzsupport.h"

namespace {

const wexa::TAttribuutCatalogus& Catalogue() {
  static const wexa::TAttribuutCatalogus* catalogue = [] {
    auto* c = new wexa::TAttribuutCatalogus;
    wexa::BuildAttributeCatalogue(*c);
    return c;
  }();
  return *catalogue;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wexa::fuzzsupport::InitializeWithExample();
  Catalogue();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  TNetwerk* net = CreateNetwork();
  CopyNetwork(fuzzsupport::ExampleNetwork(), *net, true);
  KleurPresentaties(*net, false, bGeen, gvL, RDisplay{});
  const TSheet* sheet = net->SheetLijst.empty() ? nullptr : net->SheetLijst.front();
  SelectAllOnSheet(*net, sheet);
  TEditGridGegevens grid;
  VulEditGrid(Catalogue(), *net, sheet, grid);
  fuzzsupport::TEditGridInvoer invoer;
  TUndoList undo;
  TCelPlaats fout;
  if (fuzzsupport::LeesEditGridInvoer(data, size, grid, invoer) &&
      PlakCellen(grid.Bladen[invoer.Tab], invoer.Selectie, invoer.Klembord)) {
    BeginUndoSession(undo, uaEditKardonObject, "Bewerken individueel", *net, nullptr, nullptr);
    if (EditGridOK(grid, *net, sheet, undo, fout)) {
      SelectAllOnSheet(*net, sheet);
      VulEditGrid(Catalogue(), *net, sheet, grid);
      TUndoList again;
      BeginUndoSession(again, uaEditKardonObject, "Bewerken individueel", *net, nullptr, nullptr);
      if (!EditGridOK(grid, *net, sheet, again, fout) || !again.front()->UndoObjects.empty()) __builtin_trap();
      fuzzsupport::SavedNetworkReopens(*net, "editgrid");
    }
  }
  undo.clear();
  ClearNetwork(*net);
  FreeNetwork(net);
  return 0;
}
