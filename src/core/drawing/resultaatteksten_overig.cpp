/*
 * Builds the result texts for three-winding transformers and for secondary objects. Both functions
 * start with descriptive lines governed by the view switches, which stay in place even if
 * ShowsKind then rejects the kind. Past that test they append figures for the kinds handled here,
 * each guarded by a null test on its result pointer. Transformer lines are spread over three end
 * lists and a middle list, while a secondary object has a single list that is cleared on entry.
 */
#include <string>

#include "core/drawing/labelregels.h"
#include "core/drawing/resultaathulp.h"
#include "core/drawing/resultaatteksten.h"
#include "core/drawing/weergave.h"
#include "core/drawing/weergavetekst.h"
#include "core/engineering/beveiligingtekst.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/dwtrafo.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/types.h"
#include "platform/stringlist.h"

namespace wexa {

void BuildThreeWindingResultTexts(TDwTrafo& transformer, const TNetwerk& network, const TView& view,
                                  TBerekening kind) {
  TStringList& mid = transformer.ResultMidStrings;
  AddThreeWindingCommonLines(transformer, network,
                             {view.ResultTakVelden, view.ResultTakNaam, view.ResultTakBijzonderheden, view.ResultTakType,
                              view.ResultTakTrafoTapstand, view.ResultTakTrafoTapOV},
                             transformer.ResultFirstStrings, transformer.ResultSecStrings, transformer.ResultThirdStrings,
                             mid);
  if (!resultaathulp::ShowsKind(transformer, kind)) return;
  if (kind == bMacro && transformer.MacroResult != nullptr) mid.AddStrings(transformer.MacroResult->Strings);
  if (kind == bMon && transformer.MonitorResult != nullptr) {
    const TMonitorDwTrafoResult& m = *transformer.MonitorResult;
    // Writes the three currents of one winding. The labels can be the same for all windings
    // because each has its own list.
    const auto three = [](TStringList& lines, double a, double b, double c) {
      lines.Add("a: " + FormatFloatAuto(a) + " A");
      lines.Add("b: " + FormatFloatAuto(b) + " A");
      lines.Add("c: " + FormatFloatAuto(c) + " A");
    };
    three(transformer.ResultFirstStrings, m.I1a, m.I1b, m.I1c);
    three(transformer.ResultSecStrings, m.I2a, m.I2b, m.I2c);
    three(transformer.ResultThirdStrings, m.I3a, m.I3b, m.I3c);
  }
}

void BuildSecondaryResultTexts(TSecundair& secondary, const TNetwerk& network, const TView& view, TBerekening kind) {
  TStringList& lines = secondary.ResultStrings;
  // Emptied first, so calling again replaces the old lines instead of adding to them.
  lines.Clear();
  if (view.ResultSecundairNaam) AddLabelLine(lines, secondary.Naam);
  if (view.ResultSecundairBijzonderheden) AddParticularsLines(secondary.Bijzonderheden, network.Eigenschappen, lines);
  // These receive the output of SecondaryTypeNames, which is called regardless of the switches;
  // each name line then depends on its own switch.
  std::string typeName, typeShort;
  double typeInom = 0;
  SecondaryTypeNames(secondary, typeName, typeShort, typeInom);
  if (view.ResultSecundairType) AddLabelLine(lines, typeName);
  if (view.ResultSecundairShortType) AddLabelLine(lines, typeShort);
  SecondaryDisplayLines(&secondary, view.ResultSecundairType, view.ResultSecundairShortType,
                        view.ResultSecundairInstelling ? 2 : 0, lines);
  if (!resultaathulp::ShowsKind(secondary, kind)) return;
  if (kind == bMacro && secondary.MacroResult != nullptr) lines.AddStrings(secondary.MacroResult->Strings);
  if (kind == bNT && secondary.NettoetsResult != nullptr) {
    const TNettoetsSecundairResult& t = *secondary.NettoetsResult;
    const std::string a = resultaathulp::FD(0, t.Imin_voor) + " --> " + resultaathulp::FD(0, t.Imin_na) + " A";
    const std::string b = resultaathulp::FD(0, t.Imax_voor) + " --> " + resultaathulp::FD(0, t.Imax_na) + " A";
    lines.Add(a);
    // Compares the rounded texts: 99.8 and 100.2 A both read 100 A, so pairs that differ only in
    // decimals take one line.
    if (b != a) lines.Add(b);
  }
}

}  // namespace wexa
