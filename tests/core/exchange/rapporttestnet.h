// The small network the report and batch tests report on: a transformer station feeding one
// low-voltage cable.
#pragma once

#include "core/calc/lftestnet.h"

namespace wexa::rapport_test {

// "MS-rail" with a source, a transformer to "LS-rail", and the cable named cableName from there
// to endName; returns the cable.
inline TKabel* BuildStationNetwork(lf_test::TLFNet& n, const char* endName, const char* cableName, double length) {
  TKnooppunt* mv = n.Node(10.0);
  mv->Naam = "MS-rail";
  TKnooppunt* lv = n.Node(0.4);
  lv->Naam = "LS-rail";
  TKnooppunt* end = n.Node(0.4);
  end->Naam = endName;
  n.Source(mv, 10.0);
  n.Transformer(mv, lv);
  TKabel* cable = n.Cable(lv, end, length);
  cable->Naam = cableName;
  return cable;
}

}  // namespace wexa::rapport_test
