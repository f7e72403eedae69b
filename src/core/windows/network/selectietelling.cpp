#include "core/windows/network/selectietelling.h"

#include "core/model/predicaten.h"
#include "core/model/tellen.h"

namespace wexa {

TSelectieTelling TelSelectie(const TNetwerk& n, const TSheet* sheet) {
  TSelectieTelling t;
  if (!sheet) return t;
  int32_t totaal = 0;
  TKnooppunt* k = nullptr;
  TTak* tak = nullptr;
  TDwTrafo* d = nullptr;
  TElement* e = nullptr;
  TSecundair* sec = nullptr;
  TKader* kader = nullptr;
  CountNodesByPredicate(n, sheet, 8, totaal, t.N, k);
  CountBranchesByPredicate(n, sheet, 8, AllBranchKinds, totaal, t.B, tak);
  CountThreeWindingTransformersByPredicate(n, sheet, 8, totaal, t.D, d);
  CountElementsByPredicate(n, sheet, 8, AllElementKinds, totaal, t.E, e);
  CountSecondariesByPredicate(n, sheet, 8, AllSecondaryKinds, totaal, t.S, sec);
  CountTextsByPredicate(n, sheet, 8, totaal, t.T);
  CountFramesByPredicate(n, sheet, 8, totaal, t.F, kader);
  CountLegendsByPredicate(n, sheet, 8, totaal, t.L);
  return t;
}

}  // namespace wexa
