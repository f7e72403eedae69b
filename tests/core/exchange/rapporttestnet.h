// The small network the report and batch tests report on: a transformer station feeding one
// low-voltage cable.
#pragma once

#include <string>

#include "core/calc/lftestnet.h"
#include "platform/stringlist.h"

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

// The index of the first line from `from` on that equals text; -1 when none.
inline int FindLine(const TStringList& lines, const std::string& text, int from = 0) {
  for (int i = from; i < lines.Count(); ++i)
    if (lines[i] == text) return i;
  return -1;
}

}  // namespace wexa::rapport_test
