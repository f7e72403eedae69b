/*
 * Lists the objects whose selection can be changed and applies the choice made from that list.
 * SelecteerbareObjecten builds the rows, and PasKeuzeToe takes indices into those same rows and
 * writes the Selected flags, so the rows must keep their order and their objects must stay alive
 * between the two calls.
 */
#include "core/windows/network/objectkeuze.h"

#include "core/model/kardonobject.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"

namespace wexa {

std::vector<TObjectKeuze> SelecteerbareObjecten(const TNetwerk& network, const TSheet* sheet, bool selecteren,
                                                int32_t scope) {
  std::vector<TObjectKeuze> rows;
  if (scope != 1 && !sheet) return rows;
  std::vector<TKardonObject*> objecten;
  CollectObjectsByPredicate(network, scope == 1 ? nullptr : sheet, scope == 1 ? 7 : 8, !selecteren, true,
                            AllElementKinds, AllBranchKinds, true, AllSecondaryKinds, true, true, true, objecten);
  for (TKardonObject* o : objecten) {
    // When selecting, the collection also holds selected objects, so they are skipped here.
    if (selecteren && o->Selected) continue;
    TObjectKeuze r;
    r.Object = o;
    r.Soort = GetObjectKindWordOf(o);
    r.Naam = DescribeObject(o, 2);
    rows.push_back(std::move(r));
  }
  return rows;
}

bool PasKeuzeToe(const std::vector<TObjectKeuze>& rows, const std::vector<int32_t>& gekozen, bool selecteren) {
  bool veranderd = false;
  for (int32_t i : gekozen) {
    if (i < 0 || static_cast<size_t>(i) >= rows.size()) continue;
    TKardonObject* o = rows[static_cast<size_t>(i)].Object;
    // Compared before the write; an index given twice finds no difference the second time, but
    // veranderd stays true.
    veranderd = veranderd || o->Selected != selecteren;
    o->Selected = selecteren;
  }
  return veranderd;
}

}  // namespace wexa
