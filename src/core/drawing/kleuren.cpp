#include "core/drawing/kleuren.h"

#include "core/editing/geleidereilanden.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

void ClearResultColours(TNetwerk& Netwerk, TBerekening Kind) {
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    node->ResultKleuren[Kind] = 0;
    for (TElement* element : node->ElementLijst)
      if (element != nullptr) element->ResultKleuren[Kind] = 0;
  }
  for (TTak* branch : Netwerk.TakLijst)
    if (branch != nullptr) branch->ResultKleuren[Kind] = 0;
  for (TDwTrafo* transformer : Netwerk.DwTrafoLijst)
    if (transformer != nullptr) transformer->ResultKleuren[Kind] = 0;
  for (TSecundair* secondary : Netwerk.SecundairLijst)
    if (secondary != nullptr) secondary->ResultKleuren[Kind] = 0;
}

void ColourConductorIslands(TNetwerk& Netwerk, TBerekening Kind) {
  const TColor colour = ProgramOptions != nullptr ? ProgramOptions->EilandKleur : 0;
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    if (IsNodeInConductorIsland(*node, false)) node->ResultKleuren[Kind] = colour;
    for (TElement* element : node->ElementLijst)
      if (element != nullptr && IsElementInConductorIsland(*element, false)) element->ResultKleuren[Kind] = colour;
  }
  for (TTak* branch : Netwerk.TakLijst)
    if (branch != nullptr && IsBranchInConductorIsland(*branch, false)) branch->ResultKleuren[Kind] = colour;
  for (TSecundair* secondary : Netwerk.SecundairLijst)
    if (secondary != nullptr && IsSecondaryInConductorIsland(secondary)) secondary->ResultKleuren[Kind] = colour;
}

}  // namespace wexa
