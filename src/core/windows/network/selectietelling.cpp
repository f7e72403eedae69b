/*
 * Builds the tally of the selection on one sheet with a counting pass per kind, all using the same
 * predicate, so the numbers can be added up.
 */
#include "core/windows/network/selectietelling.h"

#include "core/model/predicaten.h"
#include "core/model/tellen.h"

namespace wexa {

TSelectieTelling TelSelectie(const TNetwerk& n, const TSheet* sheet) {
  TSelectieTelling t;
  if (!sheet) return t;
  // The counters require this output and kader, but neither is read; the sum comes from Alle().
  int32_t totaal = 0;
  TKader* kader = nullptr;
  CountNodesByPredicate(n, sheet, 8, totaal, t.N, t.Knoop);
  CountBranchesByPredicate(n, sheet, 8, AllBranchKinds, totaal, t.B, t.Tak);
  CountThreeWindingTransformersByPredicate(n, sheet, 8, totaal, t.D, t.Dw);
  CountElementsByPredicate(n, sheet, 8, AllElementKinds, totaal, t.E, t.El);
  CountSecondariesByPredicate(n, sheet, 8, AllSecondaryKinds, totaal, t.S, t.Sec);
  CountTextsByPredicate(n, sheet, 8, totaal, t.T);
  CountFramesByPredicate(n, sheet, 8, totaal, t.F, kader);
  CountLegendsByPredicate(n, sheet, 8, totaal, t.L);
  return t;
}

}  // namespace wexa
